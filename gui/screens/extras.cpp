/*
 * Builds the shared dictionary of a screen's extras from a flat key, value list.
 */
#include "gui/screens/extras.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "gui/screens/screens_texts.h"

namespace UI {

Extras MakeExtras(std::span<const ExtraValue> pairs) {
    auto extras = std::make_shared<ExtrasDictionary>();
    // Testing i + 1 also covers an empty list; with five elements the pairs at 0 and 2 are read
    // and element 4 is left out.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const std::string* key = pairs[i].As<std::string>();
        if (!key) {
            engine::Log::Error(engine::FormatText(ScreensTexts::kPairKeyNotText, {std::to_string(i)}));
            continue;
        }
        if (!extras->try_emplace(*key, pairs[i + 1]).second) {
            engine::Log::Error(engine::FormatText(ScreensTexts::kPairKeyTwice, {*key}));
        }
    }
    return extras;
}

}  // namespace UI
