#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kinds of sales pop-up; the value is the page of the offer pop-up that shows it, and the
// names of the first two are the starter packs' product and offer ids.
enum class PushType { starterpack1 = 0, starterpack2 = 1, coinspack = 2 };

namespace PushTypes {

std::string_view NameOf(PushType type);
// A name (exact case, blanks around it ignored) or a decimal number taken as that value;
// nullopt for anything else.
std::optional<PushType> Parse(std::string_view piece);
// The pieces of a ";"-separated order; a piece that names no kind is logged and left out.
std::vector<PushType> ParseOrder(std::string_view order);

}  // namespace PushTypes
