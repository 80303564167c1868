/*
 * Cuts a text into lines and keeps the non-empty ones as nicknames.
 */
#include "net/session/bot_nicknames.h"

#include <string_view>

#include "engine/core/log.h"

std::unique_ptr<BotNicknames> BotNicknames::FromText(const std::string& path, std::string text) {
    std::vector<std::string> nicknames;
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        // The last line needs no line end: without a further newline, end is the text's size,
        // start moves one past it and the loop stops.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) nicknames.emplace_back(line);
        start = end + 1;
    }
    if (nicknames.empty()) {
        engine::Log::Error("The bot nickname table " + path + " holds no nickname");
        return nullptr;
    }
    return std::make_unique<BotNicknames>(std::move(nicknames));
}
