/*
 * Checks how a visit to the store is turned into report lines from the board and part strings
 * before and after it. Each case feeds one such pair to StoreCustomVisitReports and compares the
 * whole list, so a missing line, an extra one or a wrong order fails.
 */
#include "store_screens/custom/store_custom_visit_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/support/sets_world.h"

namespace {

using ZK::UI::StoreCustomReport;
using ZK::UI::StoreCustomVisitReports;

class StoreCustomVisitReport : public test::SetsWorld {
protected:
    StoreCustomVisitReport() { Start(); }
};

TEST_F(StoreCustomVisitReport, ReportsWhatChangedInTheOrderTheStoreSendsIt) {
    // The board before the visit is DefaultBoard in each case, so boardNow alone decides whether a
    // Boards line comes. Four parts going from 001 to 019 give one line, Sets Ninja; with the
    // boots left at B001 the other three changes give three part lines.
    const struct Case {
        const char* name;
        BoardType boardNow;
        const char* initial;
        const char* now;
        std::vector<StoreCustomReport> expected;
    } cases[] = {
        {"nothing changed", BoardType::DefaultBoard, "H001C001L001B001", "H001C001L001B001", {}},
        {"only the board", BoardType::HotRod, "H001C001L001B001", "H001C001L001B001", {{"Boards", "HotRod"}}},
        {"board and two parts, last changed first", BoardType::Tiki, "H001C001L001B001", "H002C002L001B001",
         {{"Boards", "Tiki"}, {"Shirts", "C002"}, {"Hair", "H002"}}},
        {"every part", BoardType::DefaultBoard, "H001C001L001B001", "H002C002L002B002",
         {{"Shirts", "C002"}, {"Pants", "L002"}, {"Hair", "H002"}, {"Shoes", "B002"}}},
        {"a whole set", BoardType::DefaultBoard, "H001C001L001B001", "H019C019L019B019", {{"Sets", "Ninja"}}},
        {"the last part of a set worn already", BoardType::DefaultBoard, "H001C019L019B019", "H019C019L019B019",
         {{"Sets", "Ninja"}}},
        {"set parts over a worn part of no set", BoardType::DefaultBoard, "H001C001L001B001", "H019C019L019B001",
         {{"Shirts", "C019"}, {"Pants", "L019"}, {"Hair", "H019"}}},
        {"a hat of one set among parts of another", BoardType::DefaultBoard, "H001C018L018B018", "H019C018L018B018",
         {{"Hair", "H019"}}},
        {"tokens naming no part take no part", BoardType::DefaultBoard, "H000C000L000B000", "H001C000L000B000",
         {{"Hair", "H001"}}},
    };
    for (const Case& c : cases) {
        // EXPECT lets the remaining cases run after a failure.
        EXPECT_EQ(StoreCustomVisitReports(*inventory, BoardType::DefaultBoard, c.boardNow, c.initial, c.now), c.expected)
            << c.name;
    }
}

}  // namespace
