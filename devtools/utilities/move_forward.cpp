/*
 * Sums the steps taken instead of measuring the distance from the start, and jumps back once that
 * sum exceeds maxDistance.
 */
#include "devtools/utilities/move_forward.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void MoveForward::Start() { m_start = transform().position(); }

void MoveForward::Update() {
    const float step = speed * engine::Time::deltaTime();
    transform().SetPosition(transform().position() + transform().forward() * step);
    m_travelled += step;
    if (m_travelled <= maxDistance) return;
    transform().SetPosition(m_start);
    m_travelled = 0.0f;
}
