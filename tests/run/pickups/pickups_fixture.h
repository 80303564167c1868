#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "character/attachment/character_attachment.h"
#include "engine/physics/capsule_collider.h"
#include "engine/register_engine_types.h"
#include "foundation/register_types.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/collectable_type.h"
#include "run/pickups/collectable.h"
#include "run/rules/game_rules.h"
#include "../runner/runner_fixture.h"
#include "../support/run_services.h"
#include "support/log_capture.h"
#include "../../character/support/message_journal.h"

namespace test {

// Records the pickups' events in order with their payloads: the collectable of a collectable
// event, the kind and seconds of a timer set.
class PickupRecorder {
public:
    struct Entry {
        std::string name;
        const Collectable* collectable = nullptr;
        CollectableType type{};
        float seconds = 0.0f;
    };

    PickupRecorder() {
        using C = TovoEvent::CollectableEvents;
        using P = TovoEvent::PowerUpEvents;
        for (const auto& [id, name] : {std::pair{C::Coin, "Coin"}, {C::Board, "Board"}, {C::Magnet, "Magnet"},
                                       {C::Boots, "Boots"}, {C::Spring, "Spring"}, {C::CoinMultiplier, "CoinMultiplier"},
                                       {C::DistanceMultiplier, "DistanceMultiplier"}, {C::Ticket, "Ticket"}}) {
            Listen<Collectable*>(id, name, [](Entry& entry, Collectable* const& c) { entry.collectable = c; });
        }
        Listen<CollectableType, float>(C::CollectableTimerSet, "TimerSet",
                                       [](Entry& entry, const CollectableType& type, const float& seconds) {
                                           entry.type = type;
                                           entry.seconds = seconds;
                                       });
        for (const auto& [id, name] : {std::pair{P::BootsEquipped, "BootsEquipped"}, {P::BootsOver, "BootsOver"},
                                       {P::MagnetEquipped, "MagnetEquipped"}, {P::MagnetOver, "MagnetOver"}}) {
            Listen<>(id, name, [](Entry&) {});
        }
    }
    ~PickupRecorder() {
        for (const auto& remove : m_cleanup) remove();
    }
    PickupRecorder(const PickupRecorder&) = delete;
    PickupRecorder& operator=(const PickupRecorder&) = delete;

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Entry& entry : m_entries) out.push_back(entry.name);
        return out;
    }
    // "TimerSet" entries as (kind, seconds), in order.
    std::vector<std::pair<CollectableType, float>> timers() const {
        std::vector<std::pair<CollectableType, float>> out;
        for (const Entry& entry : m_entries) {
            if (entry.name == "TimerSet") out.emplace_back(entry.type, entry.seconds);
        }
        return out;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const Entry& entry : m_entries) count += entry.name == name ? 1 : 0;
        return count;
    }
    void Clear() { m_entries.clear(); }

private:
    template <class... Args, class Note>
    void Listen(std::uint32_t id, const char* name, Note note) {
        const std::string* key = &m_keys.emplace_back(name);
        const auto handler = Callback<Args...>::Bind(key, [this, key, note](const Args&... args) {
            Entry& entry = m_entries.emplace_back();
            entry.name = *key;
            note(entry, args...);
        });
        Messenger::AddListener(id, handler);
        m_cleanup.push_back([id, handler] { Messenger::RemoveListener(id, handler); });
    }

    std::deque<std::string> m_keys;
    std::vector<Entry> m_entries;
    std::vector<std::function<void()>> m_cleanup;
};

// A runner on a long straight street, with the base rules current: the smallest run the
// pickups and their handlers work in.
class PickupsTest : public RunnerTest {
protected:
    PickupsTest() : services(world) {
        // The pickup and effect templates carry meshes, animators and particle systems.
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        Street(600.0f);
        // Floor behind the path's start too, so the runner at the start never stands on an edge.
        Box("Apron", {0.0f, -0.1f, -10.0f}, {9.0f, 0.2f, 20.0f}, "Floor");
        SpawnRunner();
        rules = world.CreateGameObject("Rules")->AddComponent<GameRules>();
        rules->Initialize();
        Steps(1);
    }

    template <class T>
    T* Add() {
        return runner->gameObject().AddComponent<T>();
    }
    // A live copy of the template at a world position.
    engine::GameObject* Place(const char* path, const engine::Vector3& position) {
        const engine::GameObject* source = world.resources().LoadTemplate(path);
        EXPECT_NE(source, nullptr) << path;
        return source ? world.Instantiate(*source, position, engine::Quat::identity) : nullptr;
    }
    // The runner's capsule touches the pickup.
    void Touch(engine::GameObject& pickup) const {
        std::vector<Collectable*> collectables;
        pickup.GetComponents(collectables);
        for (Collectable* collectable : collectables) collectable->OnTriggerEnter(*runnerCapsule());
    }
    // An attachment worn on the runner's rig before the props come: notes in `journal` what it
    // hears of the others.
    void WatchRig() {
        engine::RegisterComponent<MessageJournal>();
        engine::GameObject* watcher = world.CreateGameObject("Watcher");
        watcher->AddComponent<MessageJournal>()->journal = &journal;
        ASSERT_TRUE(watcher->AddComponent<ZK::Attachment::CharacterAttachment>()->Attach(runner->armature()));
        journal.clear();
    }
    engine::CapsuleCollider* runnerCapsule() const { return runner->GetComponent<engine::CapsuleCollider>(); }
    // Frames until `done` holds, at most `limit`; the number of frames taken.
    int StepsUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Steps(1);
        }
        return limit;
    }

    RunServices services;
    GameRules* rules = nullptr;
    PickupRecorder recorder;
    LogCapture log;
    std::vector<std::string> journal;
};

}  // namespace test
