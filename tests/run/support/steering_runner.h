#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "run/runner/balance_start.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/character_balance_input.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"

namespace test {

// Plays a run through the screen as a careful player would: once a frame it looks down the
// three lanes ahead of the runner (the streets run along world z, lanes 3 apart), swipes into
// a free lane before a wall, jumps low obstacles, ducks under high ones, steps onto the plank of a
// balance section ahead, steers into the targets it is told to seek, taps the runner upright on a balance section and makes the one gesture a
// frozen tutorial step allows. Call Frame() before each world step.
class SteeringRunner {
public:
    using Flag = ReadControls::InputFlag;
    // Where the things to steer into are (springs; vehicles, to dodge them at the last moment),
    // and how near the runner keeps steering toward one (0: into it).
    struct Seek {
        std::function<void(std::vector<glm::vec3>&)> positions;
        float until = 0.0f;
        // What to keep out of the lane of (the bonus spring when the skate park would only lose time).
        std::function<void(std::vector<glm::vec3>&)> avoid = {};
    };

    explicit SteeringRunner(engine::World& world) : m_world(world) {}
    SteeringRunner(engine::World& world, Seek seek) : m_world(world), m_seek(std::move(seek)) {}

    void Frame(ZorvikCharacter* runner) {
        if (ContinueGesture()) return;
        if (m_cooldown > 0) --m_cooldown;
        if (!runner || runner->isDead()) return;
        const Flag mask = ReadControls::InputCheck();
        if (mask == Flag::None) return;
        if (mask != ReadControls::kAllGestures) {
            Swipe(mask);
            return;
        }
        if (Balance(*runner)) return;
        if (m_cooldown > 0) return;
        Steer(*runner);
    }

    int gestures() const { return m_gestures; }

private:
    static constexpr int kLanes[] = {-1, 0, 1};
    static constexpr float kLaneWidth = 3.0f;
    static constexpr float kHalfBody = 0.9f;
    static constexpr float kLookAhead = 40.0f;
    static constexpr float kWallAhead = 26.0f;
    static constexpr float kJumpableTop = 1.3f;
    static constexpr float kDuckableBottom = 1.2f;

    // The nearest obstacles of one lane ahead of the runner, by the distance to their near side.
    struct Lane {
        float wall = std::numeric_limits<float>::infinity();
        float low = std::numeric_limits<float>::infinity();
        float high = std::numeric_limits<float>::infinity();
        // Something beside the runner: a lane change into this lane would scrape it.
        bool beside = false;
    };

    void Steer(const ZorvikCharacter& runner) {
        const glm::vec3 at = runner.transform().position();
        if (runner.motor() && runner.motor()->isGrounded()) m_ground = at.y;
        Lane lanes[3];
        Scan(at, lanes);
        const int current = Clamp(static_cast<int>(std::lround(runner.currentLane())));
        const Lane& here = lanes[current + 1];
        const float speed = std::max(runner.currentSpeed(), 1.0f);
        if (here.low < std::min(here.wall, here.high) && here.low < speed * 0.22f && here.low > speed * 0.02f) {
            Swipe(Flag::Up);
            return;
        }
        if (here.high < std::min(here.wall, here.low) && here.high < speed * 0.3f) {
            Swipe(Flag::Down);
            return;
        }
        const int wanted = WantedLane(at, lanes, current);
        if (wanted < current && !lanes[current].beside) Swipe(Flag::Left);
        if (wanted > current && !lanes[current + 2].beside) Swipe(Flag::Right);
    }

    int WantedLane(const glm::vec3& at, const Lane (&lanes)[3], const int current) {
        if (lanes[current + 1].wall < kWallAhead) {
            int best = current;
            for (const int lane : kLanes) {
                if (std::abs(lane - current) != 1) continue;
                if (lanes[lane + 1].wall > lanes[best + 1].wall) best = lane;
            }
            return best;
        }
        if (const std::optional<int> free = AwayFromAvoided(at, lanes, current)) return *free;
        std::optional<glm::vec3> target = PlankAhead(at);
        if (!target) target = Sought(at);
        if (!target) return current;
        const int lane = Clamp(static_cast<int>(std::lround(target->x / kLaneWidth)));
        const int step = lane > current ? current + 1 : (lane < current ? current - 1 : current);
        // A vehicle sought is itself the wall of its lane.
        const bool open = lanes[step + 1].wall > std::min(target->z - at.z - 4.0f, kLookAhead);
        return open && !lanes[step + 1].beside ? step : current;
    }

    void Scan(const glm::vec3& at, Lane (&lanes)[3]) {
        m_colliders.clear();
        m_world.FindObjectsOfType(m_colliders);
        const int obstacleLayer = engine::Layers::NameToLayer("Obstacle");
        for (const engine::Collider* collider : m_colliders) {
            if (collider->isTrigger() || !collider->enabled() || !collider->gameObject().activeInHierarchy()) continue;
            if (collider->gameObject().layer() != obstacleLayer) continue;
            const engine::Bounds bounds = collider->bounds();
            const glm::vec3 low = bounds.min();
            const glm::vec3 high = bounds.max();
            if (high.z < at.z - 1.0f || low.z > at.z + kLookAhead) continue;
            for (const int lane : kLanes) {
                const float x = static_cast<float>(lane) * kLaneWidth;
                if (high.x < x - kHalfBody || low.x > x + kHalfBody) continue;
                Lane& seen = lanes[lane + 1];
                if (low.z < at.z + 2.5f) seen.beside = true;
                const float ahead = low.z - at.z - 0.4f;
                if (ahead < -0.5f) continue;
                if (high.y - m_ground < kJumpableTop) {
                    seen.low = std::min(seen.low, ahead);
                } else if (low.y - m_ground > kDuckableBottom) {
                    seen.high = std::min(seen.high, ahead);
                } else {
                    seen.wall = std::min(seen.wall, std::max(ahead, 0.0f));
                }
            }
        }
    }

    // A neighbouring lane without a wall when something to avoid lies ahead in the runner's lane.
    std::optional<int> AwayFromAvoided(const glm::vec3& at, const Lane (&lanes)[3], const int current) {
        if (!m_seek.avoid) return std::nullopt;
        m_targets.clear();
        m_seek.avoid(m_targets);
        const bool ahead = std::any_of(m_targets.begin(), m_targets.end(), [&](const glm::vec3& p) {
            return p.z > at.z && p.z < at.z + kLookAhead && std::lround(p.x / kLaneWidth) == current;
        });
        if (!ahead) return std::nullopt;
        for (const int lane : kLanes) {
            if (std::abs(lane - current) == 1 && lanes[lane + 1].wall > kWallAhead && !lanes[lane + 1].beside) return lane;
        }
        return std::nullopt;
    }

    // The middle of the nearest balance section ahead, where its plank runs.
    std::optional<glm::vec3> PlankAhead(const glm::vec3& at) {
        m_balances.clear();
        m_world.FindObjectsOfType(m_balances);
        std::optional<glm::vec3> nearest;
        for (const BalanceStart* balance : m_balances) {
            const engine::Collider* area = balance->gameObject().GetComponent<engine::Collider>();
            if (!area || !balance->gameObject().activeInHierarchy()) continue;
            const engine::Bounds bounds = area->bounds();
            if (bounds.max().z < at.z || bounds.min().z > at.z + kLookAhead) continue;
            if (!nearest || bounds.center.z < nearest->z) nearest = bounds.center;
        }
        return nearest;
    }

    // The nearest target ahead that is still far enough to steer toward.
    std::optional<glm::vec3> Sought(const glm::vec3& at) {
        if (!m_seek.positions) return std::nullopt;
        m_targets.clear();
        m_seek.positions(m_targets);
        std::optional<glm::vec3> nearest;
        for (const glm::vec3& p : m_targets) {
            if (p.z < at.z + std::max(m_seek.until, 1.0f) || p.z > at.z + 90.0f) continue;
            if (!nearest || p.z < nearest->z) nearest = p;
        }
        return nearest;
    }

    // Taps the side the runner must lean to, once the tilt leaves upright.
    bool Balance(const ZorvikCharacter& runner) {
        const engine::Transform* input = runner.transform().Find("BalanceInput");
        const auto* balance = input ? input->gameObject().GetComponent<CharacterBalanceInput>() : nullptr;
        if (!balance) return false;
        if (m_cooldown == 0 && std::abs(balance->balanceTilt) > 0.15f) {
            const float width = static_cast<float>(engine::Screen::width());
            const float y = static_cast<float>(engine::Screen::height()) * 0.5f;
            Tap({balance->balanceTilt > 0.0f ? width * 0.25f : width * 0.75f, y});
        }
        return true;
    }

    static int Clamp(const int lane) { return std::clamp(lane, -1, 1); }

    // A finger down, moved and lifted over three frames.
    void Swipe(const Flag gesture) {
        glm::vec2 travel{0.0f};
        if (gesture == Flag::Up) travel = {0.0f, 200.0f};
        else if (gesture == Flag::Down) travel = {0.0f, -200.0f};
        else if (gesture == Flag::Left) travel = {-200.0f, 0.0f};
        else if (gesture == Flag::Right) travel = {200.0f, 0.0f};
        else return;
        const glm::vec2 from{static_cast<float>(engine::Screen::width()) * 0.5f,
                             static_cast<float>(engine::Screen::height()) * 0.5f};
        m_world.input().BeginTouch(0, from);
        m_to = from + travel;
        m_phase = 1;
        m_cooldown = 8;
        ++m_gestures;
    }
    void Tap(const glm::vec2 at) {
        m_world.input().BeginTouch(0, at);
        m_to.reset();
        m_phase = 2;
        m_cooldown = 24;
    }
    bool ContinueGesture() {
        if (m_phase == 0) return false;
        if (m_phase == 1 && m_to) {
            m_world.input().MoveTouch(0, *m_to);
            m_phase = 2;
            return true;
        }
        m_world.input().EndTouch(0);
        m_phase = 0;
        return true;
    }

    engine::World& m_world;
    Seek m_seek;
    std::vector<engine::Collider*> m_colliders;
    std::vector<glm::vec3> m_targets;
    std::vector<BalanceStart*> m_balances;
    float m_ground = 0.0f;
    int m_phase = 0;
    std::optional<glm::vec2> m_to;
    int m_cooldown = 0;
    int m_gestures = 0;
};

}  // namespace test
