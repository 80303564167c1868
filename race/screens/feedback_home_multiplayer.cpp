/*
 * Shows or hides the hints of the race home screen by testing each hint's list of conditions.
 * PrepareAnimationsFeedback walks the configured phases, asks Holds about their conditions and
 * shows the hints that pass. When a named kind fails, EndFeedback hides it and saves a flag in the
 * player preferences, which the Pressed condition reads on later passes. The number of completed
 * matches is read once in Start, before the first pass, and kept for the comparisons.
 */
#include "race/screens/feedback_home_multiplayer.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/ui/image.h"
#include "foundation/prefs/file_player_prefs.h"
#include "race/screens/gui_multiplayer_home.h"
#include "race/screens/race_screens_texts.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;

// These names form the front part of saved preference keys, so changing one makes flags stored
// under the old name unreachable.
std::string_view FeedbackName(const FeedbackHomeMultiplayer::Feedback type) {
    using Feedback = FeedbackHomeMultiplayer::Feedback;
    switch (type) {
        case Feedback::QuickMatch: return "QuickMatch";
        case Feedback::UserName: return "UserName";
        case Feedback::PickupSlots: return "PickupSlots";
        case Feedback::PickUpBoxes: return "PickUpBoxes";
        case Feedback::None: return "None";
    }
    return {};
}

// The fraction is dropped, so a stock of 2.9 counts as 2; a missing inventory or product counts as
// 0.
int FeedbackBoxStock() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const box = inventory ? inventory->GetConsumableProduct(ConsumableType::PickupBox) : nullptr;
    return box ? static_cast<int>(std::trunc(box->stock())) : 0;
}

void Tint(const FeedbackHomeMultiplayer::PhaseConditions& phase, const engine::Color& color) {
    const engine::Animation* const animation = phase.m_animation.Get();
    if (!animation) return;
    if (engine::ui::Image* const image = animation->gameObject().GetComponent<engine::ui::Image>()) image->color = color;
}

}  // namespace

void FeedbackHomeMultiplayer::Describe(engine::TypeBuilder<FeedbackHomeMultiplayer>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_PhaseCondition", &FeedbackHomeMultiplayer::m_PhaseCondition)
        .Field("m_outOfBoxesColor", &FeedbackHomeMultiplayer::m_outOfBoxesColor);
}

std::string FeedbackHomeMultiplayer::PressedKey(const Feedback type) {
    return std::string(FeedbackName(type)) + std::string(Texts::kPressedSuffix);
}

// The base's start is left out: it would switch off the input of the home screen it shares its
// object with, and only the home is focused again.
void FeedbackHomeMultiplayer::Start() {
    m_multiplayerPartiesPlayed = FilePlayerPrefs::GetInt(Texts::kMatchesCompletedKey, 0);
    PrepareAnimationsFeedback(Feedback::None);
}

void FeedbackHomeMultiplayer::PrepareAnimationsFeedback(const Feedback type) {
    for (const PhaseConditions& phase : m_PhaseCondition) {
        // None lets every phase through, but then a failing hint is neither hidden nor flagged as
        // ended; that happens for a named kind only.
        if (type != Feedback::None && phase.m_feedback != type) continue;
        bool holds = true;
        // All conditions must hold, and an empty list passes. Testing stops at the first failure,
        // so a Pickups condition behind a failing one does not run and leaves its tint as it was.
        for (const Conditions& condition : phase.m_conditions) {
            if (!Holds(phase, condition)) {
                holds = false;
                break;
            }
        }
        if (holds) {
            Show(phase, true);
        } else if (type != Feedback::None) {
            EndFeedback(type);
        }
    }
}

bool FeedbackHomeMultiplayer::Holds(const PhaseConditions& phase, const Conditions& condition) const {
    switch (condition.m_compareMethod) {
        case Condition::Equal: return m_multiplayerPartiesPlayed == condition.m_value;
        case Condition::Upper: return m_multiplayerPartiesPlayed > condition.m_value;
        case Condition::Lower: return m_multiplayerPartiesPlayed < condition.m_value;
        // A key that was never written reads as 0, so the hint counts as not yet ended until
        // EndFeedback stores 1.
        case Condition::Pressed: return FilePlayerPrefs::GetInt(PressedKey(phase.m_feedback), 0) == 0;
        case Condition::Pickups: return PickupsHold(phase);
        case Condition::None: return true;
    }
    return true;
}

// Two pickups or fewer satisfy the condition whatever the box stock; from three on, or without a
// home component on this object, at least one box is needed. Each path also sets the tint, so
// asking the question changes the picture.
bool FeedbackHomeMultiplayer::PickupsHold(const PhaseConditions& phase) const {
    const Multiplayer::GUIMultiplayerHome* const home = gameObject().GetComponent<Multiplayer::GUIMultiplayerHome>();
    if (home && home->PickupsTotalStock() <= 2) {
        Tint(phase, engine::Color::white());
        return true;
    }
    const bool boxes = FeedbackBoxStock() > 0;
    Tint(phase, boxes ? m_outOfBoxesColor : engine::Color::white());
    return boxes;
}

void FeedbackHomeMultiplayer::EndFeedback(const Feedback type) {
    for (auto phase = m_PhaseCondition.rbegin(); phase != m_PhaseCondition.rend(); ++phase) {
        if (phase->m_feedback != type) continue;
        Show(*phase, false);
        FilePlayerPrefs::SetInt(PressedKey(type), 1);
        return;
    }
}

void FeedbackHomeMultiplayer::Show(const PhaseConditions& phase, const bool visible) {
    for (const auto& object : phase.m_animationObj) {
        if (object) object->SetActive(visible);
    }
    if (engine::Animation* const animation = phase.m_animation.Get()) animation->SetEnabled(visible);
}

}  // namespace ZK::UI
