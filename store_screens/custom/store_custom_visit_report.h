#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/keys/board_type.h"

namespace ZK::Store {
class TovoInventory;
}

namespace ZK::UI {

// One select-content report: a category ("Boards", "Sets", "Shoes", "Hair", "Pants", "Shirts")
// and the item's name or id.
struct StoreCustomReport {
    std::string category;
    std::string item;

    bool operator==(const StoreCustomReport&) const = default;
};

// What the customisation store reports of a visit, in sending order: the board when it changed;
// then, when the saved customisation changed, one "Sets" report when every changed part and every
// worn part belong to one set, else one report per changed part from the last changed (chest)
// to the first (boots). Tokens naming no part product take no part in the report.
std::vector<StoreCustomReport> StoreCustomVisitReports(const Store::TovoInventory& inventory, BoardType boardInitial,
                                                       BoardType boardNow, std::string_view customInitial,
                                                       std::string_view customNow);

// Sends each report as the analytics service's select-content event.
void SendStoreCustomReports(const std::vector<StoreCustomReport>& reports);

}  // namespace ZK::UI
