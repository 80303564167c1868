#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

class Level;

// Words the current level's objective for a while: when it starts (10 s) and on each progress
// update (5 s), with "#" standing for the quantity of the next star. Each clearing is its own;
// a later message does not cancel an earlier clearing.
class GUIMissions : public engine::Component {
    ENGINE_COMPONENT(GUIMissions)
public:
    static void Describe(engine::TypeBuilder<GUIMissions>& type);

    void Start() override;

    void OnLevelProgressUpdated(Level* level);
    void ClearText() const;

    // The objective's line of the language table with `quantity` for {0}; without such a line
    // the level's description with every "#" replaced by `quantity`.
    static std::string Wording(const Level& level, int quantity);
    // The quantity of the star a progress works toward: first below 1, second below 2, else third.
    static int NextStarQuantity(const Level& level, float progress);

private:
    void Show(const Level& level, int quantity, float seconds);

    engine::Ref<engine::ui::Text> objectiveText;
};
