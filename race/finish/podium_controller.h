#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

class ItemList;
class NetworkPlayerInfo;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The podium of a finished race: a copy of each finished player's runner on the pivot of its
// place with its name and flag, playing the place animation. Players still running are added
// on the first frame after they finish.
class PodiumController : public engine::Component {
    ENGINE_COMPONENT(PodiumController)
public:
    static void Describe(engine::TypeBuilder<PodiumController>& type);

    void Start() override;

    // The place a record stands on: its race position, clamped to the pivots.
    int PlaceOf(const NetworkPlayerInfo& record) const;

private:
    engine::Routine PodiumRoutine();
    void Show(const NetworkPlayerInfo& record);

    std::vector<engine::Ref<engine::GameObject>> m_characterPivots;
    std::vector<engine::Ref<engine::ui::Text>> m_playerNames;
    std::vector<engine::Ref<engine::ui::Image>> m_flagIcon;
    engine::Ref<ItemList> m_FlagList;
};
