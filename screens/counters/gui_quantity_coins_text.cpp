/*
 * Writes the configured coin count into the object's text once, on Awake, if it has one.
 */
#include "screens/counters/gui_quantity_coins_text.h"

#include <string>

#include "engine/ui/text.h"
#include "foundation/config/configuration.h"

void GUIQuantityCoinsText::Awake() {
    if (engine::ui::Text* const text = GetComponent<engine::ui::Text>()) {
        text->text = std::to_string(Configuration::numberCoins());
    }
}
