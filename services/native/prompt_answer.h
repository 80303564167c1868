#pragma once

#include <functional>
#include <string_view>

namespace NativeBridges {

using PromptCallback = std::function<void(bool)>;

// A prompt's answer from the Java side: "True" or "False" in any case, blanks around allowed.
// Calls `callback` (when one is kept) with it; an answer that is not a truth value is a format
// error, logged with `owner`, and the callback is not called.
void AnswerPrompt(const PromptCallback& callback, std::string_view answer, std::string_view owner);

}  // namespace NativeBridges
