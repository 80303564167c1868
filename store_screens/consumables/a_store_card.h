#pragma once

#include <string_view>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/extras.h"

// What the consumable and upgrade cards share: the information button that shows only while the
// card sits at the list's centre marker, its panel opened and closed by clips in real time, and
// the way a failed purchase opens the coins page of the not-enough-currency popup.
class AStoreCard : public engine::Component {
    ENGINE_COMPONENT(AStoreCard)
public:
    static void Describe(engine::TypeBuilder<AStoreCard>& type);

    // Takes the card's own animation player.
    void Start() override;
    // Shows the information button near the centre, closes and hides it away from it.
    void Update() override;

    void ButtonInformationOnClick();

    bool isShowInformation() const { return m_isShowInformation; }
    bool isPlayAnimation() const { return m_isPlayAnimation; }

protected:
    // Screen 9 on page 0 over the top screen.
    static void ShowNoCoins();
    static void PlayBuyComplete();

    // The marker at the centre of the list.
    engine::Ref<engine::GameObject> m_ScreenOfCenter;
    engine::Ref<engine::GameObject> m_buttonInformation;
    engine::Ref<engine::Animation> m_animation;
    bool m_isPlayAnimation = false;
    bool m_isShowInformation = false;

private:
    // The card's x minus the centre marker's, or none without a marker.
    bool OffsetFromCenter(float& offset) const;
    void PlayAnimation(std::string_view clip, UI::Action onComplete);
    engine::Routine PlayClip(std::string clip, UI::Action onComplete);
};
