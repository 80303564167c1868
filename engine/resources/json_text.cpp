/*
 * Turns JSON text into a document without letting a parse exception reach the caller; `path`
 * serves only to label the log line.
 */
#include "engine/resources/json_text.h"

#include "engine/core/log.h"

namespace engine {

std::optional<Json> ParseJsonText(std::string_view path, std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        Log::Error(std::string(path) + ": malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace engine
