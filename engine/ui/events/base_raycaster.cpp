#include "engine/ui/events/base_raycaster.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

namespace {

std::vector<BaseRaycaster*>& EnabledRaycasters() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

void BaseRaycaster::OnEnable() { EnabledRaycasters().push_back(this); }

void BaseRaycaster::OnDisable() {
    auto& raycasters = EnabledRaycasters();
    raycasters.erase(std::remove(raycasters.begin(), raycasters.end(), this), raycasters.end());
}

int BaseRaycaster::sortOrderPriority() const { return std::numeric_limits<int>::min(); }

int BaseRaycaster::renderOrderPriority() const { return std::numeric_limits<int>::min(); }

std::span<BaseRaycaster* const> BaseRaycaster::all() { return EnabledRaycasters(); }

}  // namespace engine::ui
