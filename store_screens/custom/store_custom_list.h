#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

namespace ZK::UI::StoreCustomList {

void LogNoProduct(std::string_view id);

// The inventory's product of that id as a P; null (logged) when there is none.
template <class P>
P* ProductOf(std::string_view id) {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    P* const product = inventory ? inventory->FindProduct<P>(id) : nullptr;
    if (!product) LogNoProduct(id);
    return product;
}

// Position among the list's children of the first item button with that id; -1 when none.
int IndexOfId(const HorizontalScrollSnap* list, std::string_view id);
// Glides the list to the first item with that id, or to the first item when none has it.
void ScrollToId(HorizontalScrollSnap* list, std::string_view id);
// Takes every item out of the list and destroys it.
void Clear(engine::World& world, HorizontalScrollSnap& list);

// An active clone of the button template, appended to the list.
template <class B>
B* AddClone(engine::World& world, const B& source, HorizontalScrollSnap& list) {
    engine::GameObject* const made = world.Instantiate(source.gameObject());
    made->SetActive(true);
    list.AddChild(made);
    return made->GetComponent<B>();
}

// The id of the button at index; empty outside the list.
template <class B>
std::string IdAt(const std::vector<engine::Ref<B>>& buttons, const int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return {};
    const B* const button = buttons[static_cast<std::size_t>(index)].Get();
    return button ? button->id() : std::string();
}

// Every button's state, the button of that id shown as worn.
template <class B>
void UpdateAll(const std::vector<engine::Ref<B>>& buttons, std::string_view id) {
    for (const engine::Ref<B>& button : buttons) {
        if (button) button->UpdateGui(button->id() == id);
    }
}

}  // namespace ZK::UI::StoreCustomList
