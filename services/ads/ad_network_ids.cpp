/*
 * Describes the placement data to the engine and flattens it, or a list of test devices, into one
 * separated text.
 */
#include "services/ads/ad_network_ids.h"

#include <string_view>

namespace KxLib::Ads {

namespace {

constexpr std::string_view kSeparator = "#";

std::string Joined(const std::span<const std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        // Comparing addresses finds the first field, so a separator precedes every later one even
        // when a field is empty: "a", "", "b" gives "a##b".
        if (&field != fields.data()) text.append(kSeparator);
        text.append(field);
    }
    return text;
}

}  // namespace

void AdNetworkIds::AdNetwork::DescribeRecord(engine::RecordBuilder<AdNetwork>& record) {
    record.Field("m_name", &AdNetwork::m_name).Field("m_id", &AdNetwork::m_id);
}

void AdNetworkIds::AdPlacement::DescribeRecord(engine::RecordBuilder<AdPlacement>& record) {
    record.Field("m_placementId", &AdPlacement::m_placementId).Field("m_networks", &AdPlacement::m_networks);
}

void AdNetworkIds::Describe(engine::TypeBuilder<AdNetworkIds>& type) {
    type.Field("m_placements", &AdNetworkIds::m_placements);
}

std::string AdNetworkIds::SerializeAdPlacements() const {
    // The counts tell a reader where each list ends, as all levels share one separator. One
    // Rewarded placement with admob and id "x" gives "1#Rewarded#1#admob#x"; no placements give
    // "0".
    std::vector<std::string> fields{std::to_string(m_placements.size())};
    for (const AdPlacement& placement : m_placements) {
        fields.push_back(AdTypeName(placement.m_placementId));
        fields.push_back(std::to_string(placement.m_networks.size()));
        for (const AdNetwork& network : placement.m_networks) {
            fields.push_back(AdProvidersName(network.m_name));
            fields.push_back(network.m_id);
        }
    }
    return Joined(fields);
}

std::string AdNetworkIds::SerializeTestDevices(const std::span<const std::string> testDevices) {
    return Joined(testDevices);
}

}  // namespace KxLib::Ads
