/*
 * Gives the level tests a headless world and a recorder for mission events. LevelTest registers
 * the component types, lets a test choose remote values, and turns a level template into a live
 * copy whose counter hears broadcasts such as Distance. MissionEvents subscribes on construction
 * and unsubscribes on destruction, so it has to exist before the broadcasts it should hear.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "run/rules/levels/level.h"
#include "run/support/run_services.h"
#include "support/log_capture.h"
#include "track/register_types.h"

namespace test {

// Records the mission events with the level they carry, in order, while it lives.
class MissionEvents {
public:
    MissionEvents() {
        using M = TovoEvent::MissionModeEvents;
        Listen(M::MissionProgressUpdated, "Progress");
        Listen(M::MissionStarsUpdated, "Stars");
        Listen(M::MissionCompleted, "Completed");
        Listen(M::MissionUnlocked, "Unlocked");
    }
    ~MissionEvents() {
        for (const auto& [id, handler] : m_handlers) Messenger::RemoveListener(id, handler);
    }
    // The handlers capture this, so a copy would hold callbacks that still write into the source
    // object, and both destructors would remove the same listeners.
    MissionEvents(const MissionEvents&) = delete;
    MissionEvents& operator=(const MissionEvents&) = delete;

    const std::vector<std::string>& heard() const { return m_heard; }
    const std::vector<Level*>& levels() const { return m_levels; }
    void Clear() {
        m_heard.clear();
        m_levels.clear();
    }

private:
    void Listen(std::uint32_t id, const char* label) {
        // Both lists grow in the same call, so entry i of heard() belongs to entry i of levels().
        const auto handler = Callback<Level*>::Bind(label, [this, label](Level* level) {
            m_heard.emplace_back(label);
            m_levels.push_back(level);
        });
        Messenger::AddListener(id, handler);
        m_handlers.emplace_back(id, handler);
    }

    // Kept so that the destructor can hand RemoveListener the same id and callback that were
    // added.
    std::vector<std::pair<std::uint32_t, Callback<Level*>>> m_handlers;
    std::vector<std::string> m_heard;
    std::vector<Level*> m_levels;
};

// A headless world reading the game's level templates, with an empty save store and remote
// values the test chooses.
class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        engine::RegisterPhysicsTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
    }

    // Call it before the level is loaded, because loading is when a level takes its remote values.
    void SetRemote(std::map<std::string, std::string> values) { services.SetRemoteValues(std::move(values)); }
    // A live copy of the level template at the path; the first frame starts its subscribers.
    Level* LiveLevel(const std::string& path) {
        Level* const level = Level::Load(path);
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is noted here
        // and callers assert on the null result.
        EXPECT_NE(level, nullptr) << path;
        if (!level) return nullptr;
        Level* const live = world.Instantiate(level->gameObject())->GetComponent<Level>();
        world.Step();
        return live;
    }
    static void Distance(float total) { Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, total); }

    // Declared before services, which is built from it; members are destroyed in reverse order, so
    // the world outlives them.
    engine::World world;
    RunServices services{world};
    LogCapture log;
};

}  // namespace test
