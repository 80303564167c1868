#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "foundation/config/configuration.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "platform/analytics/recording_analytics_service.h"
#include "run/rules/i_pause_button.h"
#include "run/runner/read_controls.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "run/rules/offline_rules_fixture.h"

namespace test {

// The in-run screen's pause button: the visibility it was given, in order.
class RecordingPauseButton final : public IPauseButton {
public:
    void SetPauseButtonVisible(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
};

// A single-player run whose setting enters a skate park: the park's own rules, animations and
// sounds as authored for the game, and a spawner whose last street is a long park street made
// here and which carries the intro cut-scene (the authored 2 s one) with its final camera. The
// world has the sound manager, the swipe reader, the pause button and the analytics sender; the skate-park
// tutorial is finished unless a test says otherwise.
class SkateParkTest : public OfflineRulesTest {
protected:
    static constexpr float kParkLength = 400.0f;
    using Phase = SkateParkTutorialPhase;
    using Flag = ReadControls::InputFlag;

    SkateParkTest() {
        RegisterServicesTypes();
        services.SetRemoteValues({{"firebase_analytics_enabled", "1"}});
        world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        SetSkateParkPhase(Phase::Completed);
        // The runner's sounds and the music that the park swaps.
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Sound/SoundManager"));
        MakeRules();
        world.CreateGameObject("Controls")->AddComponent<ReadControls>();
        Steps(2);
        analytics.WaitForWorkers();
        Steps(1);
        analytics.ClearRecords();
        parkStreet = Street(kParkLength);
        setting = MakeSetting();
        for (const auto& [id, name] : {std::pair{TovoEvent::BonusEvents::EnterBonus, "EnterBonus"},
                                        {TovoEvent::BonusEvents::ExitBonus, "ExitBonus"}}) {
            events.Watch(id, name);
        }
        Messenger::AddListener(TovoEvent::TutorialEvents::SkateParkPhaseCompleted, OnCompleted());
        events.Clear();
    }
    ~SkateParkTest() override {
        Messenger::RemoveListener(TovoEvent::TutorialEvents::SkateParkPhaseCompleted, OnCompleted());
        engine::Time::SetTimeScale(1.0f);
        analytics.WaitForWorkers();
    }

    static void SetSkateParkPhase(Phase phase) { Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(phase)); }
    static int SavedPhase() { return Configuration::lastCompletedSkateParkTutorialPhase(); }
    static Flag Mask() { return ReadControls::InputCheck(); }
    float TimeScale() const { return static_cast<float>(world.time().timeScale); }
    // Whether the runner's capsule collides (it is a trigger while collisions are off).
    bool Solid() const {
        const auto* capsule = runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>();
        return capsule && !capsule->isTrigger();
    }
    SkateParkBonusRules* park() const { return dynamic_cast<SkateParkBonusRules*>(rules->bonusRules()); }

    // Frames until `done` holds; false when it does not within 20 s.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // Into the park, until the cut-scene has ended and, with the tutorial finished, the intro
    // has handed over the controls.
    void Enter() {
        rules->ActiveBonus(setting);
        ASSERT_NE(park(), nullptr);
        ASSERT_TRUE(StepUntil([this] { return IntroObject() == nullptr; })) << "the cut-scene ends";
        if (SavedPhase() < static_cast<int>(Phase::Completed)) return;
        ASSERT_TRUE(StepUntil([] { return Mask() == ReadControls::kAllGestures; })) << "the intro ends";
    }
    // The intro cut-scene's holder under the running spawner, while it exists.
    engine::Transform* IntroObject() const {
        const Spawner* spawner = rules->spawnerInstance();
        return spawner ? spawner->transform().Find("Intro") : nullptr;
    }
    // Times the park's rules tried to show the tutorial overlay (no screen manager here).
    int OverlayInserts() const {
        int count = 0;
        for (const LogCapture::Line& line : log.lines()) count += line.text.find("tutorial overlay") != std::string::npos;
        return count;
    }
    std::vector<std::string> AnalyticsEvents() {
        analytics.WaitForWorkers();
        std::vector<std::string> names;
        for (const platform::RecordingAnalyticsService::Record& record : analytics.events()) names.push_back(record.name);
        return names;
    }

    // A finger down, moved by `travel` over one frame and lifted.
    void Swipe(glm::vec2 travel) {
        engine::Input& input = world.input();
        const glm::vec2 from{360.0f, 640.0f};
        input.BeginTouch(0, from);
        Steps(1);
        input.MoveTouch(0, from + travel);
        Steps(1);
        input.EndTouch(0);
        Steps(1);
    }
    void SwipeFor(Flag gesture) {
        switch (gesture) {
            case Flag::Up: Swipe({0.0f, 200.0f}); break;
            case Flag::Down: Swipe({0.0f, -200.0f}); break;
            case Flag::Left: Swipe({-200.0f, 0.0f}); break;
            case Flag::Right: Swipe({200.0f, 0.0f}); break;
            default: break;
        }
    }

    const std::vector<Phase>& completed() const { return m_completed; }
    // The cut-scene's holder in the spawner template.
    engine::GameObject* IntroTemplate() const { return m_introTemplate; }

    RecordingPauseButton pause;
    engine::ServiceRegistry::Scope<IPauseButton> pauseScope = world.services().Install<IPauseButton>(pause);
    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        world.services().Install<platform::AnalyticsService>(analytics);
    StreetController* parkStreet = nullptr;
    SkateParkBonusSetting* setting = nullptr;

private:
    SkateParkBonusSetting* MakeSetting() {
        engine::GameObject* spawnerRoot = world.CreateTemplateObject("ParkSpawner");
        auto* parkSpawner = spawnerRoot->AddComponent<TestSpawner>();
        parkSpawner->street = parkStreet;
        engine::GameObject* intro = TemplateChild("Intro", *spawnerRoot);
        m_introTemplate = intro;
        TemplateChild("Director", *intro)
            ->AddComponent<engine::PlayableDirector>()
            ->SetPlayableAsset(world.resources().Load<engine::TimelineAsset>("Timelines/SkateParkIntro"));
        TemplateChild("CM vcam PositionFinalCamera", *intro);
        auto* made = world.CreateTemplateObject("ParkSetting")->AddComponent<SkateParkBonusSetting>();
        made->SetSpawner(parkSpawner);
        made->SetBonusRules(world.CreateTemplateObject("ParkRules")->AddComponent<SkateParkBonusRules>());
        made->SetSpeedCurve(engine::AnimationCurve::Constant(0.0f, 10000.0f, 10.0f));
        made->SetPlayerAnimator(world.resources().Load<engine::AnimatorController>("Animators/SkatePark"));
        made->SetPlayerSoundDataBase(world.resources().Load<Tovo::DAO::SoundDataBase>("DAO/SkatePark/PlayerSounds"));
        made->SetMusicDataBase(world.resources().Load<Tovo::DAO::SoundDataBase>("DAO/SkatePark/Music"));
        return made;
    }
    engine::GameObject* TemplateChild(const char* name, engine::GameObject& parent) {
        engine::GameObject* child = world.CreateTemplateObject(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
    Callback<Phase> OnCompleted() {
        return Callback<Phase>::Bind(&m_completed, [this](Phase phase) { m_completed.push_back(phase); });
    }

    std::vector<Phase> m_completed;
    engine::GameObject* m_introTemplate = nullptr;
};

}  // namespace test
