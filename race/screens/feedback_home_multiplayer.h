#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"
#include "engine/core/color_codec.h"
#include "engine/math/color.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The race home's animated hints (quick match, nickname, slots, boxes), each shown while its
// conditions hold: on the number of races completed, on whether it was ended before, and on the
// player's pickups and boxes.
class FeedbackHomeMultiplayer : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(FeedbackHomeMultiplayer, "ZK.UI.FeedbackHomeMultiplayer")
public:
    enum class Feedback : int { QuickMatch = 0, UserName = 1, PickupSlots = 2, PickUpBoxes = 3, None = 4 };
    enum class Condition : int { Equal = 0, Upper = 1, Lower = 2, Pressed = 3, Pickups = 4, None = 5 };

    struct Conditions {
        Condition m_compareMethod = Condition::None;
        int m_value = 0;

        static void DescribeRecord(engine::RecordBuilder<Conditions>& record) {
            record.Field("m_compareMethod", &Conditions::m_compareMethod).Field("m_value", &Conditions::m_value);
        }
    };
    struct PhaseConditions {
        Feedback m_feedback = Feedback::None;
        std::vector<engine::Ref<engine::GameObject>> m_animationObj;
        engine::Ref<engine::Animation> m_animation;
        std::vector<Conditions> m_conditions;
        bool m_pressed = false;

        bool pressed() const { return m_pressed; }
        void SetPressed(const bool value) { m_pressed = value; }

        static void DescribeRecord(engine::RecordBuilder<PhaseConditions>& record) {
            record.Field("m_feedback", &PhaseConditions::m_feedback)
                .Field("m_animationObj", &PhaseConditions::m_animationObj)
                .Field("m_animation", &PhaseConditions::m_animation)
                .Field("m_conditions", &PhaseConditions::m_conditions);
        }
    };

    static void Describe(engine::TypeBuilder<FeedbackHomeMultiplayer>& type);

    void Start() override;

    // Shows the hints of that kind (every hint for None) whose conditions hold; a failing hint
    // of a named kind is ended.
    void PrepareAnimationsFeedback(Feedback type);
    // Hides the last hint of that kind and saves it as ended; nothing when there is none.
    void EndFeedback(Feedback type);

    // The saved key of a hint's ended flag.
    static std::string PressedKey(Feedback type);
    const std::vector<PhaseConditions>& phaseConditions() const { return m_PhaseCondition; }

private:
    bool Holds(const PhaseConditions& phase, const Conditions& condition) const;
    bool PickupsHold(const PhaseConditions& phase) const;
    static void Show(const PhaseConditions& phase, bool visible);

    std::vector<PhaseConditions> m_PhaseCondition;
    engine::Color m_outOfBoxesColor = engine::Color::white();
    int m_multiplayerPartiesPlayed = 0;
};

}  // namespace ZK::UI
