/*
 * Checks the sounds of pickups, of single events and of vehicle horns by reading what the audio
 * recorder noted. A pickup sound must outlive its pickup: one kind plays on a detached copy of its
 * carrier object, the attachable kind detaches the carrier itself, and either goes away one second
 * after its clip. Event sounds follow broadcasts as long as their component exists, and horns play
 * one clip at a time. The fixture steps past the start of the shared throttle and empties the
 * record, and tests that count several rounds clear it again in between.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/sound/attachable_collectable_sound.h"
#include "run/sound/collectable_sound.h"
#include "run/sound/sound_event.h"
#include "run/sound/tovo_sound.h"
#include "run_sound_fixture.h"

namespace {

using test::RunSoundTest;
using Strings = std::vector<std::string>;

class PickupSoundTest : public RunSoundTest {
protected:
    PickupSoundTest() {
        // Past the first 0.05 s of game time, where the shared throttle starts.
        Steps(5);
        recorder().Clear();
    }

    engine::AudioClip* Clip(const char* path) { return world.resources().Load<engine::AudioClip>(path); }

    // A pickup with its sound on a child object of its own, as the templates have it.
    template <class T>
    T& MakePickup(const engine::Vector3& position = {0, 1, 5}) {
        engine::GameObject* object = world.CreateGameObject("Pickup");
        object->transform().SetPosition(position);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        engine::GameObject* carrier = world.CreateGameObject("PickupSound");
        // False keeps the local values instead of the world position; the offset set next is then
        // relative to the pickup.
        carrier->transform().SetParent(&object->transform(), false);
        carrier->transform().SetLocalPosition({0, 0.5f, 0});
        auto* source = carrier->AddComponent<engine::AudioSource>();
        source->SetClip(Clip("Sounds/Pickups/Coin"));
        T* pickup = object->AddComponent<T>();
        pickup->SetCollectableEventId(TovoEvent::CollectableEvents::Coin);
        SetField(*pickup, "m_audioSource", engine::Ref<engine::AudioSource>(source));
        return *pickup;
    }
    template <class T, class V>
    static void SetField(T& component, const char* name, V value) {
        const engine::FieldInfo* field = engine::TypeRegistry::Instance().Get<T>()->FindField(name);
        ASSERT_NE(field, nullptr) << name;
        field->set(component, std::any(value));
    }
    // Looks at Play events alone; one-shots are recorded as a kind of their own and do not appear
    // here.
    static std::vector<engine::AudioEvent> Plays(std::string_view clip) {
        std::vector<engine::AudioEvent> found;
        for (const engine::AudioEvent& event : recorder().Find(engine::AudioEventKind::Play)) {
            if (event.clip == clip) found.push_back(event);
        }
        return found;
    }
    engine::Collider& PlayerCollider() const { return *runner->GetComponent<engine::CapsuleCollider>(); }
    // Having no parent is part of the search, which tells a detached sound from one still hanging
    // under its pickup. Gives null when there is no match.
    engine::GameObject* FindRoot(const std::string& name) const {
        engine::GameObject* found = nullptr;
        world.ForEachLiveObject([&](engine::GameObject& object) {
            if (object.name() == name && !object.transform().parent()) found = &object;
            // Returning false ends the walk, so the first match is kept.
            return !found;
        });
        return found;
    }
};

// Two different pickups are used, so the throttle has to be shared between them and not kept per
// object. With a step of 0.05 s, a gap of 0.03 s gives one sound and 0.06 s gives two.
TEST_F(PickupSoundTest, PickupSoundsCloserThanAThrottleStepAreHeardAsOne) {
    struct Case {
        double gap;
        std::size_t heard;
    };
    for (const Case c : {Case{0.03, 1}, Case{0.06, 2}}) {
        // Moves past the throttle left by the case before, so the first sound of this case is
        // heard.
        Steps(10);
        recorder().Clear();
        MakePickup<CollectableSound>().PlaySound();
        world.Step(c.gap);
        MakePickup<CollectableSound>().PlaySound();
        EXPECT_EQ(Plays("Coin").size(), c.heard) << "gap " << c.gap;
    }
}

TEST_F(PickupSoundTest, ThePickupSoundPlaysOnADetachedCopyThatOutlivesThePickup) {
    CollectableSound& pickup = MakePickup<CollectableSound>({1, 1, 5});
    pickup.OnTriggerEnter(PlayerCollider());
    engine::GameObject* const copy = FindRoot("PickupSound(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(pickup.transform().Find("PickupSound"), nullptr) << "the pickup keeps its own";
    // The pickup is at (1, 1, 5) and its carrier 0.5 above it, so the copy has to keep the world
    // position (1, 1.5, 5) although it has lost its parent.
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 1.5f, 5}));
    ASSERT_EQ(Plays("Coin").size(), 1U);
    // Both sources hold the same clip, so the emitter's id is what proves that the copy played and
    // not the original.
    EXPECT_EQ(Plays("Coin")[0].emitterId, copy->GetComponent<engine::AudioSource>()->GetInstanceID());
    // The pickup goes at once; its sound's copy lasts the clip (0.3 s) and 1 s more of game time.
    world.Destroy(&pickup.gameObject());
    // A Ref reads as null once its object is destroyed, which makes it possible to ask later
    // whether the copy still exists; the raw pointer could not tell.
    const engine::Ref<engine::GameObject> alive = copy;
    // Clip and extra second make 1.3 s, or 65 steps of 0.02 s. The copy must still exist after 64
    // steps and be gone after 66, which leaves one step of slack on either side.
    Steps(64);
    EXPECT_NE(alive.Get(), nullptr);
    Steps(2);
    EXPECT_EQ(alive.Get(), nullptr);
}

// The sound must not replace the collecting: the runner's contact both plays the clip and
// broadcasts the pickup. The crate's contact does neither, as the list ends up holding one entry.
TEST_F(PickupSoundTest, OnlyTheRunnersContactPlaysAndThePickupIsStillCollected) {
    std::vector<const Collectable*> coins;
    const auto handler = Callback<Collectable*>::Bind(&coins, [&coins](Collectable* c) { coins.push_back(c); });
    Messenger::AddListener(TovoEvent::CollectableEvents::Coin, handler);
    CollectableSound& pickup = MakePickup<CollectableSound>();
    engine::GameObject* crate = Box("Crate", {0, 0, 30}, {1, 1, 1});
    pickup.OnTriggerEnter(*crate->GetComponent<engine::Collider>());
    EXPECT_TRUE(Plays("Coin").empty());
    pickup.OnTriggerEnter(PlayerCollider());
    // Removed before the checks, because the handler writes to a local vector that ends with this
    // test.
    Messenger::RemoveListener(TovoEvent::CollectableEvents::Coin, handler);
    EXPECT_EQ(Plays("Coin").size(), 1U);
    EXPECT_EQ(coins, (std::vector<const Collectable*>{&pickup}));
}

// Unlike the plain pickup, no copy is made: the carrier itself loses its parent and plays. The
// pickup can then be destroyed without taking the sound along, and the carrier lives for the same
// 1.3 s.
TEST_F(PickupSoundTest, AnAttachablePickupsSoundLeavesItPlaysOnceAndDiesAfterItsClip) {
    auto& pickup = MakePickup<AttachableCollectableSound>();
    // Taken before the contact, since afterwards the carrier is no longer a child and Find would
    // not reach it.
    engine::GameObject* const carrier = &pickup.transform().Find("PickupSound")->gameObject();
    pickup.OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(carrier->transform().parent(), nullptr);
    EXPECT_EQ(pickup.character(), runner);
    ASSERT_EQ(Plays("Coin").size(), 1U);
    EXPECT_EQ(Plays("Coin")[0].emitterId, carrier->GetComponent<engine::AudioSource>()->GetInstanceID());
    const engine::Ref<engine::GameObject> alive = carrier;
    world.Destroy(&pickup.gameObject());
    Steps(64);
    EXPECT_NE(alive.Get(), nullptr);
    Steps(2);
    EXPECT_EQ(alive.Get(), nullptr);
}

// The power-up pickups as authored: taking one plays its pickup sound from the carrier that leaves
// it, while the power-up itself is still collected.
TEST_F(PickupSoundTest, ThePowerUpTemplatesPlayTheirPickupSoundWhenTaken) {
    for (const char* const name : {"Prefabs/Pickups/MagnetPickup", "Prefabs/Pickups/BootsPickup"}) {
        // Both templates play the same clip, so without clearing, the second round would count the
        // first one's sound as well.
        recorder().Clear();
        const engine::GameObject* const source = world.resources().LoadTemplate(name);
        ASSERT_NE(source, nullptr) << name;
        engine::GameObject* const object = world.Instantiate(*source, {0, 0, 5}, engine::Quat::identity);
        auto* const pickup = object->GetComponent<AttachableCollectableSound>();
        ASSERT_NE(pickup, nullptr) << name;
        engine::GameObject* const carrier = &object->transform().Find("PickupSound")->gameObject();
        pickup->OnTriggerEnter(PlayerCollider());
        EXPECT_EQ(carrier->transform().parent(), nullptr) << name;
        ASSERT_EQ(Plays("PowerUp").size(), 1U) << name;
        EXPECT_EQ(Plays("PowerUp")[0].emitterId, carrier->GetComponent<engine::AudioSource>()->GetInstanceID());
        EXPECT_EQ(pickup->character(), runner) << "collected as before";
        // The clip lasts 0.5 s; its carrier 1 s more.
        const engine::Ref<engine::GameObject> alive = carrier;
        // 1.5 s are 75 steps of 0.02 s, so the carrier is checked one step before that and one
        // step after.
        Steps(74);
        EXPECT_NE(alive.Get(), nullptr) << name;
        Steps(2);
        EXPECT_EQ(alive.Get(), nullptr) << name;
    }
}

class EventSoundTest : public PickupSoundTest {
protected:
    // The audio source is added before the sound that plays through it. A null clip leaves the
    // field unset, which gives a component that listens but has nothing to play.
    SoundEvent& MakeEventSound(std::uint32_t eventId, const char* clip) {
        engine::GameObject* object = world.CreateGameObject("EventSound");
        object->AddComponent<engine::AudioSource>();
        auto* sound = object->AddComponent<SoundEvent>();
        SetField(*sound, "m_eventID", eventId);
        if (clip) SetField(*sound, "m_audio", engine::Ref<engine::AudioClip>(Clip(clip)));
        return *sound;
    }
};

// Two listeners and two broadcasts would make four sounds, but the one without a clip stays quiet,
// so two are expected. Once both objects are destroyed and a step has passed, the same broadcast
// must play nothing.
TEST_F(EventSoundTest, TheClipPlaysOnEachBroadcastOfItsEventAndNotAfterwards) {
    SoundEvent& sound = MakeEventSound(TovoEvent::CollectableEvents::Magnet, "Sounds/UI/ShowStar");
    SoundEvent& silent = MakeEventSound(TovoEvent::CollectableEvents::Magnet, nullptr);
    Steps(1);
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Magnet, nullptr);
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Magnet, nullptr);
    const auto played = recorder().Find(engine::AudioEventKind::PlayOneShot, "EventSound");
    ASSERT_EQ(played.size(), 2U);
    EXPECT_EQ(played[0].clip, "ShowStar");
    EXPECT_EQ(played[0].emitterId, sound.gameObject().GetComponent<engine::AudioSource>()->GetInstanceID());
    world.Destroy(&sound.gameObject());
    world.Destroy(&silent.gameObject());
    // The destruction takes effect with this step; the record is cleared after it, so just the
    // last broadcast is judged.
    Steps(1);
    recorder().Clear();
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Magnet, nullptr);
    EXPECT_TRUE(recorder().Find(engine::AudioEventKind::PlayOneShot).empty());
}

// The counting handler is added first and fixes Jumped as an event without payload. The sound then
// subscribes with a pickup as payload during the next step and is turned away, with an error that
// names both the event and the component.
TEST_F(EventSoundTest, AnEventOfAnotherPayloadIsRefusedAtSubscription) {
    // Jumped carries no payload: the dispatcher already holds handlers of that kind for it.
    int jumps = 0;
    const auto jumped = Callback<>::Bind(&jumps, [&jumps] { ++jumps; });
    Messenger::AddListener(TovoEvent::CharacterEvents::Jumped, jumped);
    SoundEvent& sound = MakeEventSound(TovoEvent::CharacterEvents::Jumped, "Sounds/UI/ShowStar");
    Steps(1);
    EXPECT_TRUE(log.Contains("inconsistent signature")) << "the dispatcher's error";
    EXPECT_TRUE(log.Contains("Jumped"));
    EXPECT_TRUE(log.Contains("SoundEvent on 'EventSound'"));
    // Nothing of it stays behind: the event works, and the component goes quietly.
    EXPECT_NO_THROW(Messenger::Broadcast<>(TovoEvent::CharacterEvents::Jumped));
    EXPECT_EQ(jumps, 1);
    // Emptied so that the check below sees just what the removal logs: a component that was
    // refused has no subscription to take back.
    log.Clear();
    world.Destroy(&sound.gameObject());
    Steps(1);
    EXPECT_FALSE(log.Contains("failed"));
    Messenger::RemoveListener(TovoEvent::CharacterEvents::Jumped, jumped);
}

class HornTest : public PickupSoundTest {
protected:
    // The clips go into the field as one vector of Refs, the type the field holds. An empty list
    // is allowed and gives a vehicle without a horn.
    TovoSound& MakeHorn(const std::vector<const char*>& clips) {
        engine::GameObject* object = world.CreateGameObject("Horn");
        auto* source = object->AddComponent<engine::AudioSource>();
        auto* horn = object->AddComponent<TovoSound>();
        std::vector<engine::Ref<engine::AudioClip>> refs;
        for (const char* clip : clips) refs.emplace_back(Clip(clip));
        SetField(*horn, "m_audioHorn", refs);
        SetField(*horn, "m_audioSource", engine::Ref<engine::AudioSource>(source));
        return *horn;
    }
};

// A horn asks its source whether it is playing. The second PlayHorn finds it busy and adds no
// record, and the second StopHorn finds it idle and adds none either. After the stop the horn can
// sound again.
TEST_F(HornTest, AHornSoundsOnlyWhileTheSourceIsIdleAndStops) {
    TovoSound& horn = MakeHorn({"Sounds/Character/Jump"});
    horn.PlayHorn();
    horn.PlayHorn();
    EXPECT_EQ(recorder().Find(engine::AudioEventKind::Play, "Horn").size(), 1U);
    horn.StopHorn();
    EXPECT_EQ(recorder().Find(engine::AudioEventKind::Stop, "Horn").size(), 1U);
    horn.StopHorn();
    EXPECT_EQ(recorder().Find(engine::AudioEventKind::Stop, "Horn").size(), 1U) << "an idle horn is not stopped";
    horn.PlayHorn();
    EXPECT_EQ(recorder().Find(engine::AudioEventKind::Play, "Horn").size(), 2U);
}

TEST_F(HornTest, EveryHornClipIsDrawnAndAVehicleWithoutClipsStaysSilent) {
    TovoSound& horn = MakeHorn({"Sounds/Character/Jump", "Sounds/Character/Revive", "Sounds/Character/MoveSide"});
    std::set<std::string> drawn;
    // With even draws among three clips, the chance that one is missing after 60 rounds is about 3
    // * (2/3)^60, less than one in a billion. The stop in each round is needed, because a horn
    // still playing would not draw again.
    for (int i = 0; i < 60; ++i) {
        horn.PlayHorn();
        horn.StopHorn();
    }
    for (const engine::AudioEvent& event : recorder().Find(engine::AudioEventKind::Play, "Horn")) drawn.insert(event.clip);
    EXPECT_EQ(drawn, (std::set<std::string>{"Jump", "Revive", "MoveSide"}));

    // Both horns are named "Horn", so the first one's records have to go before the silent one is
    // checked.
    recorder().Clear();
    TovoSound& empty = MakeHorn({});
    empty.PlayHorn();
    EXPECT_TRUE(recorder().Find(engine::AudioEventKind::Play, "Horn").empty());
}

// A horn may choose its clips at random, but not from the world's generator: a single draw from it
// would change what the rest of the run gets for the same seed.
TEST_F(HornTest, AHornDrawsItsClipWithoutShiftingTheRunsRandomStream) {
    TovoSound& horn = MakeHorn({"Sounds/Character/Jump", "Sounds/Character/Revive"});
    // A copy by value, taken before the horn sounds. It stays at the old position in the sequence,
    // so the next numbers match only if the world's generator has not moved.
    engine::RandomGenerator expected = world.random();
    for (int i = 0; i < 5; ++i) {
        horn.PlayHorn();
        horn.StopHorn();
    }
    EXPECT_EQ(world.random().NextUInt(), expected.NextUInt()) << "the run draws what it would have drawn";
}

}  // namespace
