/*
 * Exercises the effects that a character's set and animation events trigger: sounds, hiding the
 * rig, particles and objects hung on bones or the camera. Effects form a chain through
 * SetNextEffect, and Execute, Stop and Destroy each travel along it, so NotingEffect links write a
 * journal that shows how far a call got and in what order. An effect that is skipped on Execute
 * also holds back what follows it. The last fixture drives the same effects through
 * AnimatorEvents, which looks them up by name in the list of the worn set. Private settings are
 * written through the type registry, which is why types are registered before anything else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/effects/animator_events.h"
#include "character/effects/effect_disappear.h"
#include "character/effects/effect_gameobject.h"
#include "character/effects/effect_particles_on_camera.h"
#include "character/effects/effect_particles_on_character.h"
#include "character/effects/effect_sound.h"
#include "character/register_types.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/core/call_by_name.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "foundation/sound/audio_id.h"
#include "../../run/sound/run_sound_fixture.h"

namespace {

// An effect that notes its name in a shared journal, then runs the rest of its chain.
class NotingEffect : public ZK::Effect {
    ENGINE_COMPONENT_NAMED(NotingEffect, "test.EffectNotingEffect")
public:
    static void Describe(engine::TypeBuilder<NotingEffect>& type) { type.Base<ZK::Effect>(); }
    // The note is written before the base call passes control on, so the journal lists links from
    // the head of the chain to its tail. Without the base call the chain would end here.
    void Execute(ZorvikCharacter& character) override {
        journal->push_back("Execute " + gameObject().name());
        Effect::Execute(character);
    }
    void Stop() override {
        journal->push_back("Stop " + gameObject().name());
        Effect::Stop();
    }
    void Destroy() override {
        journal->push_back("Destroy " + gameObject().name());
        Effect::Destroy();
    }
    // Must be set before the first Execute, Stop or Destroy, since those write through it without
    // a null check. Noting() does this.
    std::vector<std::string>* journal = nullptr;
};

class EffectComponentsTest : public test::RunSoundTest {
protected:
    EffectComponentsTest() {
        RegisterCharacterTypes();
        // The character types do not include this test-only component, so it is registered
        // separately.
        engine::RegisterComponent<NotingEffect>();
    }

    template <class T>
    T& MakeEffect(const std::string& name) {
        return *world.CreateGameObject(name)->AddComponent<T>();
    }
    NotingEffect& Noting(const std::string& name) {
        NotingEffect& effect = MakeEffect<NotingEffect>(name);
        effect.journal = &journal;
        return effect;
    }
    // A template whose root carries a particle system that waits to be played.
    engine::GameObject& ParticlesTemplate(const std::string& name) {
        engine::GameObject* source = world.CreateGameObject(name);
        // With play on awake left on, a fresh instance could be playing by itself, and isPlaying()
        // would no longer show that the effect started it.
        source->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        return *source;
    }
    void SetBoardWeight(const float weight) const {
        engine::Animator* const animator = runner->armature()->animator();
        // The layer is found by its name, so the test does not depend on the order of layers in
        // the controller.
        animator->SetLayerWeight(animator->GetLayerIndex(ZK::EffectSound::kBoardLayer), weight);
    }
    static void SetSoundId(ZK::EffectSound& sound, const int id, const bool playOnBoard) {
        const engine::TypeInfo* const info = engine::TypeRegistry::Instance().Get<ZK::EffectSound>();
        // The any must hold exactly the field's type, which is why the parameters are int and bool
        // and are not converted here.
        info->FindField("soundId")->set(sound, std::any(id));
        info->FindField("playOnBoard")->set(sound, std::any(playOnBoard));
    }
    template <class T, class Value>
    static void SetField(T& effect, const char* name, Value value) {
        // The value is wrapped with the type the caller passes, so a float field needs 0.3f and
        // not 0.3. A failed ASSERT returns from this helper only; the test itself goes on with the
        // field unchanged.
        ASSERT_TRUE(engine::TypeRegistry::Instance().Get<T>()->FindField(name)->set(effect, std::any(value))) << name;
    }
    engine::Transform& Bone(const engine::HumanBodyBones bone) const { return *ZK::BoneOf(*runner, bone); }
    static int JumpSound() { return static_cast<int>(ZK::AudioID::Sound::Character::Jump.mID()); }

    std::vector<std::string> journal;
};

// The chain is A, then the sound B, then C. B leaves no journal entry, so its part is read from
// the sound recorder and from whether C was reached.
TEST_F(EffectComponentsTest, AChainRunsInOrderAndABoardSkippedSoundEndsIt) {
    NotingEffect& a = Noting("A");
    NotingEffect& c = Noting("C");
    auto& b = MakeEffect<ZK::EffectSound>("B");
    SetSoundId(b, JumpSound(), false);
    a.SetNextEffect(&b);
    b.SetNextEffect(&c);

    SetBoardWeight(0.0f);
    a.Execute(*runner);
    EXPECT_EQ(journal, (std::vector<std::string>{"Execute A", "Execute C"}));
    EXPECT_EQ(AllPlayed(), std::vector<std::string>{"SFX:Jump"});

    journal.clear();
    // Played sounds pile up in the recorder, so the jump from the first run must be cleared before
    // the second run can be checked for silence.
    recorder().Clear();
    SetBoardWeight(1.0f);
    a.Execute(*runner);
    EXPECT_EQ(journal, std::vector<std::string>{"Execute A"}) << "neither the sound nor what follows it";
    EXPECT_TRUE(AllPlayed().empty());

    journal.clear();
    // The board weight is still 1 here. Stop and Destroy pass through the sound to C all the same;
    // the skip applies to Execute alone.
    a.Stop();
    a.Destroy();
    EXPECT_EQ(journal, (std::vector<std::string>{"Stop A", "Stop C", "Destroy A", "Destroy C"}));
}

TEST_F(EffectComponentsTest, TheSoundIsSkippedOnlyAtFullBoardWeightWhenNotMeantForBoards) {
    struct Case {
        float weight;
        bool playOnBoard;
        bool plays;
    };
    auto& sound = MakeEffect<ZK::EffectSound>("Sound");
    // The limit is the full weight itself: at 0.99, while the board layer is still blending, the
    // sound plays. At 1 it plays only with playOnBoard set.
    for (const Case& c : {Case{1.0f, false, false}, Case{0.99f, false, true}, Case{1.0f, true, true}, Case{0.0f, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.weight << " " << c.playOnBoard);
        recorder().Clear();
        SetSoundId(sound, JumpSound(), c.playOnBoard);
        SetBoardWeight(c.weight);
        sound.Execute(*runner);
        EXPECT_EQ(AllPlayed().size(), c.plays ? 1u : 0u);
    }
}

// The rig is hidden by scaling it to zero rather than by deactivating it, and it comes back by
// itself without a Stop call.
TEST_F(EffectComponentsTest, DisappearHidesTheRigForItsDurationAndShowsItAtFullScale) {
    auto& disappear = MakeEffect<ZK::EffectDisappear>("Disappear");
    SetField(disappear, "effectDuration", 0.3f);
    NotingEffect& next = Noting("Next");
    disappear.SetNextEffect(&next);
    engine::Transform& rig = runner->armature()->transform();

    disappear.Execute(*runner);
    EXPECT_EQ(rig.localScale(), engine::Vector3(0.0f));
    // The next effect runs at once, in the same call, and does not wait for the rig to come back.
    EXPECT_EQ(journal, std::vector<std::string>{"Execute Next"});
    Steps(13);  // 0.26 s
    EXPECT_EQ(rig.localScale(), engine::Vector3(0.0f)) << "still hidden before 0.3 s";
    // 18 steps of 0.02 s make 0.36 s, past the duration of 0.3 s with some room for the step on
    // which the timer runs out.
    Steps(5);
    EXPECT_EQ(rig.localScale(), engine::Vector3(1.0f));
}

// Follows one instance through its life: made on the first Execute, silenced but kept by Stop,
// played again by the next Execute, and removed by Destroy.
TEST_F(EffectComponentsTest, ParticlesOnTheCharacterReuseOneInstanceOnTheBone) {
    auto& effect = MakeEffect<ZK::EffectParticlesOnCharacter>("Sparks");
    effect.SetTemplate(&ParticlesTemplate("SparksTemplate"));
    SetField(effect, "bone", engine::HumanBodyBones::Head);
    SetField(effect, "localPosition", engine::Vector3{0.0f, 0.5f, 0.0f});
    SetField(effect, "localScale", engine::Vector3(2.0f));

    effect.Execute(*runner);
    engine::GameObject* const made = effect.instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().parent(), &Bone(engine::HumanBodyBones::Head));
    EXPECT_EQ(made->transform().localPosition(), (engine::Vector3{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(made->transform().localScale(), engine::Vector3(2.0f));
    // The layer comes from the bone and not from the template, so the particles are drawn by the
    // same cameras as the character.
    EXPECT_EQ(made->layer(), Bone(engine::HumanBodyBones::Head).gameObject().layer());
    ASSERT_NE(effect.particles(), nullptr);
    EXPECT_TRUE(effect.particles()->isPlaying());

    effect.Stop();
    EXPECT_TRUE(effect.particles()->isStopped());
    effect.Execute(*runner);
    EXPECT_EQ(effect.instance(), made) << "the same instance plays again";
    EXPECT_TRUE(effect.particles()->isPlaying());

    // The raw pointer cannot tell whether its object still exists. The Ref turns false once the
    // object is destroyed, so it has to be taken before Destroy.
    const engine::Ref<engine::GameObject> kept(made);
    effect.Destroy();
    EXPECT_FALSE(kept);
    EXPECT_EQ(effect.instance(), nullptr);
}

// Each flag excuses its own equipment only. With the jetpack on and playOnJetPack set the effect
// runs; with neither item equipped it runs whatever the flags say. A skipped effect makes no
// instance and does not call the next one.
TEST_F(EffectComponentsTest, ParticlesOnTheCharacterSkipTheWholeChainUnderAJetpackOrABoard) {
    struct Case {
        bool jetpack;
        bool board;
        bool playOnJetPack;
        bool playOnBoard;
        bool runs;
    };
    for (const Case& c : {Case{true, false, false, false, false}, Case{false, true, false, false, false},
                          Case{true, false, true, false, true}, Case{false, true, false, true, true},
                          Case{false, false, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.jetpack << c.board << c.playOnJetPack << c.playOnBoard);
        journal.clear();
        // A new effect for every case starts without an instance, so a non-null instance
        // afterwards can only come from this case's Execute.
        auto& effect = MakeEffect<ZK::EffectParticlesOnCharacter>("Sparks");
        effect.SetTemplate(&ParticlesTemplate("SparksTemplate"));
        SetField(effect, "playOnJetPack", c.playOnJetPack);
        SetField(effect, "playOnBoard", c.playOnBoard);
        effect.SetNextEffect(&Noting("Next"));
        // Both states are written every time because the runner is shared by all cases and would
        // otherwise keep the equipment of the case before.
        runner->SetIsJetPackEquipped(c.jetpack);
        runner->SetIsBoardEquipped(c.board);
        effect.Execute(*runner);
        EXPECT_EQ(effect.instance() != nullptr, c.runs);
        EXPECT_EQ(journal.size(), c.runs ? 1u : 0u);
    }
}

TEST_F(EffectComponentsTest, AnObjectOnABoneIsMadeOnceAndStopTakesItAway) {
    auto& effect = MakeEffect<ZK::EffectGameobject>("Hat");
    effect.SetTemplate(world.CreateGameObject("HatTemplate"));
    SetField(effect, "bone", engine::HumanBodyBones::Head);
    SetField(effect, "localRotation", engine::Vector3{0.0f, 90.0f, 0.0f});

    effect.Execute(*runner);
    effect.Execute(*runner);
    // Taken after the second Execute, so it refers to whatever the effect holds then; the count
    // below shows that no other copy was left on the bone.
    const engine::Ref<engine::GameObject> first(effect.instance());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &Bone(engine::HumanBodyBones::Head));
    EXPECT_NEAR(first->transform().localEulerAngles().y, 90.0f, 1e-3f);
    int instances = 0;
    for (const engine::Transform* child : Bone(engine::HumanBodyBones::Head).children()) {
        // Compared with the instance's own name rather than a literal, so the count does not
        // depend on how instances are named.
        instances += child->gameObject().name() == first->name() ? 1 : 0;
    }
    EXPECT_EQ(instances, 1) << "made once";

    // Unlike the particle effect on the character, which keeps its instance when stopped, this one
    // destroys the object, and the next Execute has to make another.
    effect.Stop();
    EXPECT_FALSE(first) << "destroyed at once";
    effect.Execute(*runner);
    EXPECT_NE(effect.instance(), nullptr) << "the next run makes a new one";
}

// A set taken off destroys its effects: the object on the bone goes with it, after the chain.
TEST_F(EffectComponentsTest, DestroyTakesTheObjectOffTheBoneAndDestroysTheChain) {
    auto& effect = MakeEffect<ZK::EffectGameobject>("Halo");
    effect.SetTemplate(world.CreateGameObject("HaloTemplate"));
    SetField(effect, "bone", engine::HumanBodyBones::Head);
    effect.SetNextEffect(&Noting("After"));
    effect.Execute(*runner);
    const engine::Ref<engine::GameObject> shown(effect.instance());
    ASSERT_TRUE(shown);

    // Execute has already put "Execute After" in the journal; clearing it leaves just what Destroy
    // causes.
    journal.clear();
    effect.Destroy();
    EXPECT_FALSE(shown) << "destroyed at once";
    EXPECT_EQ(journal, std::vector<std::string>{"Destroy After"});
    effect.Destroy();  // nothing left to destroy
    EXPECT_EQ(effect.instance(), nullptr);
}

TEST_F(EffectComponentsTest, ParticlesOnTheCameraHangUnderTheMainCamera) {
    engine::GameObject* const eye = world.CreateGameObject("Eye");
    // The effect is handed no camera. It finds the main one by this tag, so the tag must be set
    // before Execute.
    eye->SetTag(engine::Camera::kMainCameraTag);
    // A layer other than the default shows that the instance takes its layer from the camera
    // object.
    eye->SetLayer(5);
    eye->AddComponent<engine::Camera>();
    auto& effect = MakeEffect<ZK::EffectParticlesOnCamera>("Rain");
    effect.SetTemplate(&ParticlesTemplate("RainTemplate"));

    effect.Execute(*runner);
    ASSERT_NE(effect.instance(), nullptr);
    EXPECT_EQ(effect.instance()->transform().parent(), &eye->transform());
    EXPECT_EQ(effect.instance()->layer(), 5);
    EXPECT_TRUE(effect.particles()->isPlaying());
    const engine::Ref<engine::GameObject> made(effect.instance());
    effect.Destroy();
    EXPECT_FALSE(made);

    // A template without a particle system stays when destroyed.
    auto& plain = MakeEffect<ZK::EffectParticlesOnCamera>("Plain");
    plain.SetTemplate(world.CreateGameObject("PlainTemplate"));
    plain.Execute(*runner);
    const engine::Ref<engine::GameObject> kept(plain.instance());
    plain.Destroy();
    EXPECT_TRUE(kept);
}

}  // namespace

namespace {

class AnimatorEventsTest : public EffectComponentsTest {
protected:
    // Dereferences the result directly, so the rig must carry the component; the test asserts that
    // before its first use.
    ZK::AnimatorEvents& Events() const { return *runner->armature()->GetComponent<ZK::AnimatorEvents>(); }
    // A set instance whose effects are the named noting effects, in order.
    ZK::SetController& SetWithEffects(const std::vector<std::pair<std::string, NotingEffect*>>& named) {
        auto* set = world.CreateGameObject("Set")->AddComponent<ZK::SetController>();
        std::vector<ZK::FX> effects;
        // The order of the list matters, because the first entry with a matching name is the one
        // that runs.
        for (const auto& [id, effect] : named) effects.push_back({id, effect});
        SetField(*set, "effects", effects);
        return *set;
    }
    void PlayByClipEvent(const std::string& id) {
        const std::string types[] = {"string"};
        const std::any argument = id;
        // Goes through the call by name that a clip event uses, with the parameter type given as
        // text and the argument as an any holding a std::string. A true result means the method
        // was found and called, not that an effect ran: it is also expected when no set is worn.
        EXPECT_TRUE(engine::CallByName(Events(), ZK::AnimatorEvents::kPlayEffect, types, engine::MethodSearch::TypeAndBases,
                                       std::span<const std::any>(&argument, 1)));
    }
};

TEST_F(AnimatorEventsTest, TheWornSetsFirstEffectOfTheNameRunsAndItsListIsRemembered) {
    ASSERT_NE(runner->armature()->GetComponent<ZK::AnimatorEvents>(), nullptr) << "on the runner's rig";
    PlayByClipEvent("Smoke");
    EXPECT_TRUE(journal.empty()) << "no set worn yet: nothing";

    // Two entries share the name Smoke, so the journal tells which one is picked. "Second" must
    // never appear in it.
    ZK::SetController& set = SetWithEffects({{"Smoke", &Noting("First")}, {"Smoke", &Noting("Second")}, {"Sparks", &Noting("Third")}});
    runner->setCustomization()->SetCurrentSetObj(&set);
    PlayByClipEvent("Smoke");
    // Names are matched with regard to case, so this call runs nothing and adds no entry between
    // First and Third.
    PlayByClipEvent("smoke");
    PlayByClipEvent("Sparks");
    EXPECT_EQ(journal, (std::vector<std::string>{"Execute First", "Execute Third"}));

    journal.clear();
    // Taking the set off does not empty the list held by AnimatorEvents, so an event that fires
    // afterwards still finds its effect.
    runner->setCustomization()->SetCurrentSetObj(nullptr);
    PlayByClipEvent("Sparks");
    EXPECT_EQ(journal, std::vector<std::string>{"Execute Third"}) << "the list last taken from a set";
}

}  // namespace
