#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "foundation/keys/board_type.h"
#include "foundation/keys/character_type.h"
#include "net/records/network_player_info.h"

// The random make-up of a bot of a local race, drawn from the engine's shared random stream.
struct BotProfile {
    static constexpr std::array<CharacterType, 4> kCharacters{CharacterType::Ruv, CharacterType::Verir,
                                                              CharacterType::Daruru, CharacterType::Dori};
    // Outfit codes of Ruv and Daruru, and of Verir and Dori.
    static constexpr std::array<std::string_view, 8> kOutfitsRuvDaruru{"005", "006", "009", "010",
                                                                       "011", "015", "017", "021"};
    static constexpr std::array<std::string_view, 7> kOutfitsVerirDori{"007", "008", "012", "013",
                                                                       "014", "016", "018"};
    // A draw of at least this gives every part its own outfit code.
    static constexpr float kMixedOutfitChance = 0.7f;
    static constexpr int kIdNumbers = 1000;
    static constexpr int kBoardTypes = 13;
    // Spain, Argentina, Chile, the Philippines, Poland, Turkey, Brazil, Colombia, France, the
    // United States, Pakistan, Peru, Russia, Mexico, Greece, India, and none.
    static constexpr std::array<std::string_view, 17> kCountries{"es", "ar", "cl", "ph", "pl", "tr", "br", "co", "fr",
                                                                 "us", "pk", "pe", "ru", "mx", "gr", "in", "default"};

    CharacterType character = CharacterType::Ruv;
    std::string customization;
    std::string nickname;
    std::string id;
    BoardType board{};
    std::string country;
    NetworkPlayerInfo::Pickups pickups{};

    // Draws character, outfit, nickname (none when the table is empty), id, board, country
    // and pickups, in that order.
    static BotProfile Draw(std::span<const std::string> nicknames);
    // "H{0}C{1}L{2}B{3}" with one code for all four parts, or one code each.
    static std::string DrawCustomization(CharacterType character);
    // "bot" followed by a number in 0..999.
    static std::string DrawId();
};
