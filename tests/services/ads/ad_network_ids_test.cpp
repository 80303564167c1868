/*
 * Checks the flat text into which ad placements and test devices are written, and that placements
 * can be loaded from a JSON template. Placements start with their count; each then gives its type,
 * its number of networks and a name and id per network, all joined by '#'. The device list is
 * joined the same way but carries no count.
 */
#include "services/ads/ad_network_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"

namespace {

using KxLib::Ads::AdNetworkIds;
using KxLib::Ads::AdProviders;
using KxLib::Ads::AdType;

// One placement list and its exact text; the name only labels a failure.
struct PlacementsCase {
    const char* name;
    std::vector<AdNetworkIds::AdPlacement> placements;
    const char* expected;
};

// Two networks on one interstitial read as 1 placement, Interstitial, 2 networks, then admob,
// ca-1, vungle, v-2. An id "a#b" therefore adds a field: six instead of five.
TEST(AdNetworkIds, PlacementsAreWrittenAsHashJoinedFieldsInListOrder) {
    const std::vector<PlacementsCase> cases = {
        {"no placements", {}, "0"},
        {"placement without networks", {{AdType::Banner, {}}}, "1#Banner#0"},
        {"one interstitial on two networks",
         {{AdType::Interstitial, {{AdProviders::admob, "ca-1"}, {AdProviders::vungle, "v-2"}}}},
         "1#Interstitial#2#admob#ca-1#vungle#v-2"},
        {"several placements keep their order",
         {{AdType::Native, {{AdProviders::facebook, "fb"}}}, {AdType::Rewarded, {{AdProviders::applovin, "al"}}}},
         "2#Native#1#facebook#fb#Rewarded#1#applovin#al"},
        {"an empty id is an empty field", {{AdType::Rewarded, {{AdProviders::adcolony, ""}}}}, "1#Rewarded#1#adcolony#"},
        {"a hash in an id is not escaped", {{AdType::Banner, {{AdProviders::inmobi, "a#b"}}}}, "1#Banner#1#inmobi#a#b"},
        {"values outside the enumerations as numbers", {{static_cast<AdType>(9), {{static_cast<AdProviders>(40), "x"}}}},
         "1#9#1#40#x"},
    };
    engine::World world;
    auto* const ids = world.CreateGameObject("Ids")->AddComponent<AdNetworkIds>();
    for (const PlacementsCase& c : cases) {
        // One component serves all rows, so this must replace the previous list: the count goes
        // back from 2 to 1 after the row with two placements.
        ids->SetPlacements(c.placements);
        EXPECT_EQ(ids->SerializeAdPlacements(), c.expected) << c.name;
    }
}

// An empty first device still takes its place, which gives the leading '#' in "#x".
TEST(AdNetworkIds, TestDevicesAreJoinedInOrder) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, ""},
        {{"device-1"}, "device-1"},
        {{"a", "b", "c"}, "a#b#c"},
        {{"", "x"}, "#x"},
    };
    for (const auto& [devices, expected] : cases) EXPECT_EQ(AdNetworkIds::SerializeTestDevices(devices), expected);
}

// The data holds enumerations as numbers: placement 4 comes out as Rewarded, 2 as Banner and
// network 6 as vungle. Renumbering them would change the meaning of stored data.
TEST(AdNetworkIds, PlacementsComeFromTheEditorData) {
    // Makes the type name in the JSON known before the template that uses it is loaded.
    engine::RegisterComponent<AdNetworkIds>();
    test::DataFolder data;
    data.Write("Prefabs/AdIds.json", R"({"name": "AdIds", "components": [{"type": "KxLib.Ads.AdNetworkIds", "fields": {
        "m_placements": [{"m_placementId": 4, "m_networks": [{"m_name": 6, "m_id": "rw-1"}]},
                         {"m_placementId": 2, "m_networks": []}]}}]})");
    engine::World world;
    const engine::GameObject* const ids = world.resources().LoadTemplate("Prefabs/AdIds");
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->GetComponent<AdNetworkIds>()->SerializeAdPlacements(), "2#Rewarded#1#vungle#rw-1#Banner#0");
}

}  // namespace
