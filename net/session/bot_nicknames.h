#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/asset.h"

// The authored table of bot nicknames: a text resource with one nickname a line.
class BotNicknames final : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "Multiplayer/BotNicknames";

    explicit BotNicknames(std::vector<std::string> nicknames) : m_nicknames(std::move(nicknames)) {}

    // Blank lines are skipped and line ends may be "\r\n"; null when no nickname is left.
    static std::unique_ptr<BotNicknames> FromText(const std::string& path, std::string text);

    const std::vector<std::string>& nicknames() const { return m_nicknames; }

private:
    std::vector<std::string> m_nicknames;
};
