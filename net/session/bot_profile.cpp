/*
 * Makes up a bot by drawing each of its properties from a fixed table, a number range or the given
 * nicknames. The draws share one random stream, so their order decides which bot a given stream
 * yields.
 */
#include "net/session/bot_profile.h"

#include "engine/core/format_text.h"
#include "engine/core/random.h"
#include "net/session/session_texts.h"

namespace {

constexpr std::string_view kCustomizationPattern = "H{0}C{1}L{2}B{3}";
// A pickup kind from Mine to UltimateOrb.
constexpr int kFirstPickup = static_cast<int>(MultiplayerConsumableType::Mine);
constexpr int kPickupsEnd = static_cast<int>(MultiplayerConsumableType::Max);

// The table must not be empty, as there would be no valid index; the upper bound of Range is
// exclusive.
template <class Table>
auto Pick(const Table& table) {
    return table[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

BotProfile BotProfile::Draw(const std::span<const std::string> nicknames) {
    BotProfile profile;
    profile.character = Pick(kCharacters);
    // The outfit depends on the character, which therefore has to be drawn first.
    profile.customization = DrawCustomization(profile.character);
    // An empty table takes no draw, which shifts the draws after it.
    if (!nicknames.empty()) profile.nickname = Pick(nicknames);
    profile.id = DrawId();
    profile.board = static_cast<BoardType>(engine::Random::Range(0, kBoardTypes));
    profile.country = Pick(kCountries);
    for (MultiplayerConsumableType& pickup : profile.pickups) {
        // Slots are drawn independently, so a kind can appear twice.
        pickup = static_cast<MultiplayerConsumableType>(engine::Random::Range(kFirstPickup, kPickupsEnd));
    }
    return profile;
}

std::string BotProfile::DrawCustomization(const CharacterType character) {
    const bool ruvOrDaruru = character == CharacterType::Ruv || character == CharacterType::Daruru;
    const auto code = [ruvOrDaruru] { return ruvOrDaruru ? Pick(kOutfitsRuvDaruru) : Pick(kOutfitsVerirDori); };
    // A draw of 0.65 dresses all parts in one code; 0.7 draws four times, and parts may still
    // match by chance.
    if (engine::Random::value() >= kMixedOutfitChance) {
        const std::string_view head = code();
        const std::string_view chest = code();
        const std::string_view legs = code();
        const std::string_view boots = code();
        return engine::FormatText(kCustomizationPattern, {head, chest, legs, boots});
    }
    const std::string_view all = code();
    return engine::FormatText(kCustomizationPattern, {all, all, all, all});
}

std::string BotProfile::DrawId() {
    return std::string(SessionTexts::kBot) + std::to_string(engine::Random::Range(0, kIdNumbers));
}
