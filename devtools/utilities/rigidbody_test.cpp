/*
 * Polls two switches each frame and turns them into velocity changes on the cached rigid body;
 * without a body the switches stay set.
 */
#include "devtools/utilities/rigidbody_test.h"

#include <cmath>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

void RigidbodyTest::Start() { m_body = GetComponent<engine::Rigidbody>(); }

// From v^2 = 2 g h: a height of 5 under gravity -10 gives sqrt(100) = 10.
float RigidbodyTest::JumpSpeed(const float height, const float gravityY) { return std::sqrt(-2.0f * height * gravityY); }

void RigidbodyTest::Update() {
    engine::Rigidbody* const body = m_body.Get();
    if (!body) return;
    if (setVelocity) {
        setVelocity = false;
        body->SetVelocity(velocityToSet);
    }
    if (tryJumpToHeight) {
        // Cleared before the speed is checked, so a refused jump is not retried and does not warn
        // every frame.
        tryJumpToHeight = false;
        const float speed = JumpSpeed(desiredHeight, engine::Physics::Current().gravity().y);
        if (std::isnan(speed)) {
            // No height can be reached without gravity pulling down; the velocity stays.
            engine::Log::Warning("RigidbodyTest: gravity does not pull down; no jump");
            return;
        }
        // Only the vertical part is replaced; the horizontal motion carries on.
        const engine::Vector3 velocity(body->velocity().x, speed, body->velocity().z);
        body->SetVelocity(velocity);
        engine::Log::Info(engine::FormatText("({0}, {1}, {2})", {std::to_string(velocity.x), std::to_string(velocity.y),
                                                                   std::to_string(velocity.z)}));
    }
}
