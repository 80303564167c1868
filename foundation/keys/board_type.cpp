/*
 * Turns a board value into its name through an array kept in enumerator order.
 */
#include "foundation/keys/board_type.h"

#include <array>
#include <cstddef>

std::string_view BoardTypeName(const BoardType board) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "Tron", "Tiki", "Tape", "Soda", "Hover", "HotRod", "Gummy", "Carpet", "Skate00", "Skate01", "DefaultBoard",
        "SuperBoard", "SkateBoard"};
    // A negative value becomes a huge index and fails the check below.
    const auto index = static_cast<std::size_t>(board);
    return index < kNames.size() ? kNames[index] : std::string_view();
}
