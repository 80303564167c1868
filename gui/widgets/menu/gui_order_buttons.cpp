/*
 * Waits a frame, then gathers the buttons below this object, drops those at -1 and moves the rest
 * by position.
 */
#include "gui/widgets/menu/gui_order_buttons.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gui/widgets/menu/change_state_menu_button.h"

void GUIOrderButtons::Start() { StartCoroutine(OrderNextFrame()); }

engine::Routine GUIOrderButtons::OrderNextFrame() {
    co_await engine::WaitForNextFrame();
    Order();
}

void GUIOrderButtons::Order() const {
    std::vector<ChangeStateMenuButton*> buttons;
    gameObject().GetComponentsInChildren(buttons, true);
    std::erase_if(buttons, [](const ChangeStateMenuButton* button) { return button->serverPos == -1; });
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const ChangeStateMenuButton* a, const ChangeStateMenuButton* b) { return a->serverPos < b->serverPos; });
    // A child without a position makes the counts differ, and then nothing moves: of three
    // children at 2, 0 and -1, two buttons remain.
    if (static_cast<int>(buttons.size()) != transform().childCount()) return;
    // Lowest first, so that with positions 0 to n-1 each move leaves the children already placed
    // where they are.
    for (ChangeStateMenuButton* const button : buttons) button->transform().SetSiblingIndex(button->serverPos);
}
