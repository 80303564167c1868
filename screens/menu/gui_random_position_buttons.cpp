/*
 * Gives the menu buttons a shuffled order that stays the same between starts. Start reads the
 * remote switch, takes the stored order or draws and stores a new one, then hands the text to
 * ApplyOrder. That text, button names joined by a separator, is all that passes between the steps,
 * and main_menu_analytics.cpp reads the same preference to report button positions.
 */
#include "screens/menu/gui_random_position_buttons.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/string_extensions.h"
#include "platform/remote_config/remote_config_reads.h"
#include "screens/menu/menu_texts.h"

void GUIRandomPositionButtons::Start() {
    if (!platform::RemoteConfigReads::GetValueBool(MenuTexts::kRandomPositionKey)) return;
    std::string order = FilePlayerPrefs::GetString(MenuTexts::kOrderKey, "");
    if (order.empty()) {
        order = DrawOrder();
        FilePlayerPrefs::SetString(MenuTexts::kOrderKey, order);
    }
    ApplyOrder(order);
}

std::string GUIRandomPositionButtons::DrawOrder() const {
    std::vector<const engine::GameObject*> left;
    for (const auto& button : m_menuButtons) {
        if (button) left.push_back(button.Get());
    }
    engine::RandomGenerator& random = gameObject().world().random();
    std::string order;
    while (!left.empty()) {
        // From 0 up to, not including, the last index: the last entry is drawn only when alone.
        const int last = static_cast<int>(left.size()) - 1;
        // With buttons A, B, C, last is 2, so the first draw is A or B. If it is B, A follows and
        // C closes: "B;A;C".
        const int index = last > 0 ? random.Range(0, last) : 0;
        order += left[static_cast<std::size_t>(index)]->name();
        if (last > 0) order += MenuTexts::kOrderSeparator;
        left.erase(left.begin() + index);
    }
    return order;
}

void GUIRandomPositionButtons::ApplyOrder(const std::string_view order) const {
    const std::vector<std::string> names = StringExtensions::Split(order, MenuTexts::kOrderSeparator);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        engine::Transform* const button = FindButton(names[i]);
        if (!button) {
            engine::Log::Warning(engine::FormatText(MenuTexts::kNoButtonNamed, {names[i]}));
            continue;
        }
        // The index is the place in the text, so a name without a button still uses its number: in
        // "A;X;B" without an X, B gets 2.
        button->SetSiblingIndex(static_cast<int>(i));
    }
}

engine::Transform* GUIRandomPositionButtons::FindButton(const std::string_view name) const {
    for (const auto& button : m_menuButtons) {
        if (button && StringExtensions::Contains(button->name(), name, StringComparison::OrdinalIgnoreCase)) {
            return &button->transform();
        }
    }
    return nullptr;
}
