/*
 * Runs the end of a skate park as a chain of callbacks. Crossing the trigger records the runner's
 * speed and speed getter, starts the braking routine and broadcasts an event carrying
 * StartBoxRise, so the box rises when that callback is invoked. The rise runs in physics steps
 * until the box is above its target height, then draws the prizes, plays the opening and schedules
 * OnPrizesShown, which hands the payment callback to the park's rules. The speed getter is shared
 * between entry and exit: entry saves it before braking replaces it, and exit puts it back.
 */
#include "track/bonus/skatepark_finish_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/rules/game_rules.h"
#include "run/rules/i_pause_button.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/bonus/bonus_texts.h"
#include "track/bonus/prize_payment.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/track_texts.h"

void SkateparkFinishLine::Describe(engine::TypeBuilder<SkateparkFinishLine>& type) {
    type.Field("m_bonusBox", &SkateparkFinishLine::m_bonusBox)
        .Field("m_moveBoxSpeed", &SkateparkFinishLine::m_moveBoxSpeed)
        .Field("offset", &SkateparkFinishLine::m_offset)
        .Field("m_targetHeightBox", &SkateparkFinishLine::m_targetHeightBox)
        .Field("m_beginFadeBg", &SkateparkFinishLine::m_beginFadeBg)
        .Field("m_prizesData", &SkateparkFinishLine::m_prizesData)
        .Field("m_objectPrizes", &SkateparkFinishLine::m_objectPrizes)
        .Field("m_timeExitPrizes", &SkateparkFinishLine::m_timeExitPrizes)
        .Field("m_openBoxAnim", &SkateparkFinishLine::m_openBoxAnim)
        .Field("m_fadeInAnim", &SkateparkFinishLine::m_fadeInAnim);
}

void SkateparkFinishLine::SetAnimationStates(std::string openBox, std::string fadeIn) {
    m_openBoxAnim = std::move(openBox);
    m_fadeInAnim = std::move(fadeIn);
}

// ---- Crossing and braking -------------------------------------------------------------------

void SkateparkFinishLine::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    const GameRules* rules = GameRules::current();
    ZorvikCharacter* runner = rules ? rules->character() : nullptr;
    // Checked before anything changes, so without a runner or motor the pause button is left alone
    // and neither braking nor the box rise starts.
    if (!runner || !runner->motor()) {
        engine::Log::Warning(BonusTexts::kFinishWithoutRunner);
        return;
    }
    m_character = runner;
    if (IPauseButton* pause = gameObject().world().services().Find<IPauseButton>()) pause->SetPauseButtonVisible(false);
    m_boxAnimator = m_bonusBox ? m_bonusBox->GetComponentInChildren<engine::Animator>() : nullptr;
    // The speed at the line is kept as the start of the braking ramp; GetSpeedMultiplier scales
    // down from it.
    m_currentSpeed = runner->currentSpeed();
    Messenger::Broadcast<Callback<>, float>(TovoEvent::BonusEvents::BonusChest,
                                            Callback<>::Bind<&SkateparkFinishLine::StartBoxRise>(this), m_offset);
    // Saved before the routine starts, because BrakeRoutine replaces the runner's getter and
    // OnTriggerExit has to restore the one from before braking.
    m_lastSpeedMultiplier = runner->SpeedGetter();
    StartCoroutine(BrakeRoutine());
}

void SkateparkFinishLine::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TrackTexts::kPlayerTag)) return;
    ZorvikCharacter* runner = m_character.Get();
    if (!runner) return;
    runner->StopMovement();
    runner->SetSpeedGetter(m_lastSpeedMultiplier);
}

engine::Routine SkateparkFinishLine::BrakeRoutine() {
    for (;;) {
        const GameRules* rules = GameRules::current();
        ZorvikCharacter* runner = rules ? rules->character() : nullptr;
        if (!runner || !runner->motor() || runner->velocity().z <= 0.0f) co_return;
        // A fresh delegate on each pass holds a single entry; adding to the runner's existing one
        // would stack a further entry per physics step.
        GetSpeedMultiplierDelegate braking;
        braking += SpeedMultiplierEntry::Bind<&SkateparkFinishLine::GetSpeedMultiplier>(this);
        runner->SetSpeedGetter(braking);
        co_await engine::WaitForFixedUpdate();
    }
}

void SkateparkFinishLine::GetSpeedMultiplier(float& speed) {
    const long long frame = engine::Time::frameCount();
    // Several calls can fall in one frame; counting the frame time for just the first keeps the
    // ramp at one second instead of shortening it.
    if (m_frames >= frame) return;
    m_frames = frame;
    m_time += engine::Time::deltaTime();
    // With a start speed of 12 and m_time at 0.25 this gives 12 - 12 x 0.25 = 9; from one second
    // on the clamp holds it at 0.
    speed = m_currentSpeed + (0.0f - m_currentSpeed) * std::clamp(m_time, 0.0f, 1.0f);
}

// ---- The box --------------------------------------------------------------------------------

void SkateparkFinishLine::StartBoxRise() { StartCoroutine(RiseRoutine()); }

engine::Routine SkateparkFinishLine::RiseRoutine() {
    while (!RiseStep()) co_await engine::WaitForFixedUpdate();
}

bool SkateparkFinishLine::RiseStep() {
    engine::GameObject* box = m_bonusBox.Get();
    // Returning true ends RiseRoutine, so without a box no prizes are drawn and no payment is
    // scheduled.
    if (!box) {
        engine::Log::Warning(BonusTexts::kNoPrizeBox);
        return true;
    }
    engine::Transform& boxTransform = box->transform();
    const float height = boxTransform.position().y;
    if (height <= m_targetHeightBox) {
        // The flag keeps the fade from restarting on each step between the two heights, 9 and 13
        // by default.
        if (height >= m_beginFadeBg && !m_isFadingIn) {
            m_isFadingIn = true;
            PlayBoxState(m_fadeInAnim);
        }
        // For small frame times the sine is nearly the time itself: 0.02 s at speed 1 lifts the
        // box by about 0.02.
        const float step = m_moveBoxSpeed * std::clamp(std::sin(engine::Time::deltaTime()), 0.0f, 1.0f);
        boxTransform.SetPosition(boxTransform.position() + engine::Vector3(0.0f, step, 0.0f));
        return false;
    }
    // Drawn first, so the slots are filled before the opening plays and the save callback is set
    // before OnPrizesShown passes it on.
    SetPrizes();
    PlayBoxState(m_openBoxAnim);
    ExtensionMethods::WaitAndCall(*this, Callback<>::Bind<&SkateparkFinishLine::OnPrizesShown>(this), m_timeExitPrizes,
                                  true);
    return true;
}

void SkateparkFinishLine::PlayBoxState(const std::string& state) const {
    if (engine::Animator* animator = m_boxAnimator.Get()) animator->Play(state);
}

void SkateparkFinishLine::OnPrizesShown() {
    ZK::OfflineGameRules* rules = ZK::OfflineGameRules::current();
    auto* park = rules ? dynamic_cast<SkateParkBonusRules*>(rules->bonusRules()) : nullptr;
    if (!park) {
        engine::Log::Warning(BonusTexts::kFinishWithoutPark);
        return;
    }
    // The callback is still empty here when no table was drawn; the park is told either way.
    park->OnCharacterChestAcquired(m_saveCallback);
}

// ---- Prizes ---------------------------------------------------------------------------------

void SkateparkFinishLine::SetPrizes() {
    const float r = gameObject().world().random().value();
    const std::optional<std::size_t> chosen = PrizePayment::ChooseTable(m_prizesData, r);
    if (!chosen) return;
    const std::vector<BoxPrizes>& prizes = m_prizesData[*chosen].m_prizes;
    // A table with fewer prizes than slots fills only the slots it has prizes for.
    for (std::size_t i = std::min(m_objectPrizes.size(), prizes.size()); i-- > 0;) {
        const GUIPrizeObjects& slot = m_objectPrizes[i];
        if (engine::SpriteRenderer* sprite = slot.elemSprite.Get()) sprite->sprite = prizes[i].m_sprite;
        if (engine::TextMesh* text = slot.elemText.Get()) text->text = std::to_string(prizes[i].m_amount);
    }
    // Captures the table's index, so the prizes are read when payment runs. The whole table is
    // paid, including prizes beyond the number of slots.
    m_saveCallback = Callback<>::Bind(this, [table = *chosen, this] { SavePrizeData(m_prizesData[table].m_prizes); });
}

void SkateparkFinishLine::SavePrizeData(const std::vector<BoxPrizes>& prizes) {
    ZK::Store::TovoInventory* inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) {
        engine::Log::Warning(BonusTexts::kNoInventory);
        return;
    }
    PrizePayment::PayAll(prizes, *inventory);
}
