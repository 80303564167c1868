/*
 * Runs each enabled lookup through the same timing loop and logs the time taken with a running
 * average. The lookups differ only in how much work they repeat per read. All of them share one
 * count and one sum, so an average belongs to a single lookup only while the others stay off.
 */
#include "devtools/utilities/transform_get_ref_test.h"

#include <string>

#include "devtools/utilities/game_object_with_transform_getter.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace {
constexpr std::string_view kTook = "Took {0}, average {1}";
}  // namespace

void TransformGetRefTest::Describe(engine::TypeBuilder<TransformGetRefTest>& type) {
    type.Field("otherGO", &TransformGetRefTest::otherGO)
        .Field("otherGOTransform", &TransformGetRefTest::otherGOTransform)
        .Field("otherGOGetter", &TransformGetRefTest::otherGOGetter)
        .Field("testGOdotTransform", &TransformGetRefTest::testGOdotTransform)
        .Field("testDirectTransformRef", &TransformGetRefTest::testDirectTransformRef)
        .Field("testTransformGetter", &TransformGetRefTest::testTransformGetter)
        .Field("times", &TransformGetRefTest::times);
}

void TransformGetRefTest::Update() {
    if (testGOdotTransform) {
        Measure([this]() -> const engine::Transform* {
            const engine::GameObject* const go = otherGO.Get();
            return go ? &go->transform() : nullptr;
        });
    }
    if (testDirectTransformRef) {
        // Resolved once, outside the timed loop, so that the loop measures only the use of a ready
        // pointer.
        const engine::GameObject* const held = otherGOTransform.Get();
        const engine::Transform* const direct = held ? &held->transform() : nullptr;
        Measure([direct] { return direct; });
    }
    if (testTransformGetter) {
        Measure([this]() -> const engine::Transform* {
            const GameObjectWithTransformGetter* const getter = otherGOGetter.Get();
            return getter ? getter->getTransform() : nullptr;
        });
    }
    // The average restarts only when all three switches are off; changing from one test to another
    // without such a frame mixes their times.
    if (!testGOdotTransform && !testDirectTransformRef && !testTransformGetter) {
        m_iterations = 0;
        m_sum = 0.0;
    }
}

// Each call counts as one iteration, whatever `times` is: runs of 0.002 s and 0.004 s log an
// average of 0.003 s. The cost of calling through std::function is part of every reading.
void TransformGetRefTest::Measure(const std::function<const engine::Transform*()>& lookup) {
    ++m_iterations;
    const double start = engine::Time::realtimeSinceStartup();
    engine::Vector3 last(0.0f);
    for (int i = 0; i < times; ++i) {
        const engine::Transform* const target = lookup();
        if (!target) break;
        last = target->position();
    }
    static_cast<void>(last);
    const double took = engine::Time::realtimeSinceStartup() - start;
    m_sum += took;
    engine::Log::Info(engine::FormatText(kTook, {std::to_string(took), std::to_string(m_sum / m_iterations)}));
}
