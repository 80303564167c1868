#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "run/missions/tovo_prize.h"

namespace ZK::UI {

// The daily gift's display records by store id: each names the 3D object shown for a prize and
// how it sits under the camera rig's pivot.
class DailyGiftObjectPrize : public engine::Component {
    ENGINE_COMPONENT_NAMED(DailyGiftObjectPrize, "ZK.UI.DailyGiftObjectPrize")
public:
    static void Describe(engine::TypeBuilder<DailyGiftObjectPrize>& type);

    // The first record with that store id; null when none.
    TovoPrize* GetPrize(std::string_view id) const;

private:
    std::vector<engine::Ref<TovoPrize>> m_tovoPrizes;
};

}  // namespace ZK::UI
