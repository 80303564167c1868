/*
 * Accumulates step count and step time, and once more than one second has gathered writes their
 * quotient to the text component and starts a new window.
 */
#include "devtools/utilities/fixed_update_frame_test.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/time.h"
#include "engine/ui/mesh_text.h"

namespace {
constexpr std::string_view kText = "Fixed FPS: {0}\nElapsed: {1}\nLast FixedDeltaTime: {2}";
}  // namespace

void FixedUpdateFrameTest::Awake() { m_text = GetComponent<engine::ui::MeshText>(); }

void FixedUpdateFrameTest::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    m_elapsed += step;
    ++m_steps;
    if (m_elapsed <= 1.0f) return;
    if (engine::ui::MeshText* const text = m_text.Get()) {
        text->text = engine::FormatText(kText, {std::to_string(static_cast<float>(m_steps) / m_elapsed),
                                                std::to_string(m_elapsed), std::to_string(step)});
    }
    // Both restart together because the rate is their quotient: five steps of 0.25 s give 5 / 1.25
    // = 4.
    m_elapsed = 0.0f;
    m_steps = 0;
}
