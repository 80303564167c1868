#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// A row of stars, shown plainly or one after another, each waiting for its animation.
class StarsController : public engine::Component {
    ENGINE_COMPONENT(StarsController)
public:
    static void Describe(engine::TypeBuilder<StarsController>& type);

    // Hides every star and takes their animation components.
    void Awake() override;

    // Hides every star and shows the first `quantity`.
    void SetStars(int quantity);
    // Animates stars 0 .. quantity − 1 in turn, each once the one before has stopped playing.
    engine::Coroutine SetStarsAnimated(int quantity);
    void ActiveStar(int number) const;
    // Shows the star, plays its default clip and, when asked, the show-star sound.
    void AnimateActiveStar(int number) const;
    void DisableAllStars();

private:
    engine::Routine AnimateStars(int quantity);
    engine::GameObject* Star(int number) const;
    engine::Animation* StarAnimation(int number) const;
    int StarCount() const { return static_cast<int>(m_stars.size()); }

    std::vector<engine::Ref<engine::GameObject>> m_stars;
    bool m_playSound = false;
    std::vector<engine::Ref<engine::Animation>> m_animationStars;
};
