/*
 * Turns the Java side's textual prompt answer into a bool for the kept callback, or into a logged
 * error.
 */
#include "services/native/prompt_answer.h"

#include <optional>
#include <string>

#include "economy/store/entry_text.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "services/native/native_bridge_texts.h"

namespace NativeBridges {

void AnswerPrompt(const PromptCallback& callback, const std::string_view answer, const std::string_view owner) {
    const std::optional<bool> accepted = KxLib::Store::EntryText::ParseBool(answer);
    // An empty optional means unreadable text; a readable "False" passes and reaches the callback
    // as false.
    if (!accepted) {
        engine::Log::Error(engine::FormatText(NativeBridgeTexts::kBadPromptAnswer, {owner, answer}));
        return;
    }
    if (callback) callback(*accepted);
}

}  // namespace NativeBridges
