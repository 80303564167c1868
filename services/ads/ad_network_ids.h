#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"
#include "services/ads/ad_enums.h"

namespace KxLib::Ads {

// Per ad placement kind, the networks that serve it and each network's id for it (editor data),
// written as one "#"-joined text for the native ad layer.
class AdNetworkIds : public engine::Component {
    ENGINE_COMPONENT_NAMED(AdNetworkIds, "KxLib.Ads.AdNetworkIds")

public:
    struct AdNetwork {
        AdProviders m_name = AdProviders::adcolony;
        std::string m_id;

        AdProviders name() const { return m_name; }
        const std::string& id() const { return m_id; }
        static void DescribeRecord(engine::RecordBuilder<AdNetwork>& record);
    };

    struct AdPlacement {
        AdType m_placementId = AdType::Banner;
        std::vector<AdNetwork> m_networks;

        AdType placementId() const { return m_placementId; }
        const std::vector<AdNetwork>& networks() const { return m_networks; }
        static void DescribeRecord(engine::RecordBuilder<AdPlacement>& record);
    };

    const std::vector<AdPlacement>& placements() const { return m_placements; }
    void SetPlacements(std::vector<AdPlacement> placements) { m_placements = std::move(placements); }

    // The number of placements, then per placement its kind's name, its number of networks and
    // per network its name and id, joined with "#". Nothing is escaped: an id holding "#" splits
    // into more fields.
    std::string SerializeAdPlacements() const;
    // The texts in order joined with "#"; none gives "".
    static std::string SerializeTestDevices(std::span<const std::string> testDevices);

    static void Describe(engine::TypeBuilder<AdNetworkIds>& type);

private:
    std::vector<AdPlacement> m_placements;
};

}  // namespace KxLib::Ads
