/*
 * Places copies of the `items` templates along a path and parents them to the decorator. A spline
 * gets `frequency` passes over the whole item list, while a curve gets `frequency` copies of the
 * first item alone. Both callers check for a positive frequency and a non-empty list first, and
 * the placing methods rely on that for their divisions and for `items.front()`.
 */
#include "foundation/util/spline_decorator.h"

#include "engine/components/bezier_spline_codec.h"
#include "engine/core/world.h"

void SplineDecorator::Describe(engine::TypeBuilder<SplineDecorator>& type) {
    type.Field("spline", &SplineDecorator::spline)
        .Field("curve", &SplineDecorator::curve)
        .Field("frequency", &SplineDecorator::frequency)
        .Field("lookForward", &SplineDecorator::lookForward)
        .Field("spawnstuff", &SplineDecorator::spawnstuff)
        .Field("items", &SplineDecorator::items);
}

void SplineDecorator::Awake() {
    if (frequency <= 0 || items.empty()) return;
    if (spline) PlaceOnSpline(*spline);
    if (curve) PlaceOnCurve(*curve);
}

void SplineDecorator::Update() {
    if (!spawnstuff) return;
    // Cleared before the other conditions are tested, so a request that cannot be met is dropped,
    // not retried next frame.
    spawnstuff = false;
    if (frequency > 0 && !items.empty() && curve) PlaceOnCurve(*curve);
}

void SplineDecorator::PlaceOnSpline(const engine::BezierSpline& path) {
    const engine::Matrix4x4 toWorld = transform().localToWorldMatrix();
    const int count = frequency * static_cast<int>(items.size());
    // With 2 passes over 3 items, an open spline steps by 1/5 so the sixth copy lands on t = 1. A
    // loop steps by 1/6, since t = 1 would meet the first copy again. A single copy takes the
    // first branch to avoid dividing by zero.
    const float step = (path.loop() || count == 1) ? 1.0f / static_cast<float>(count) : 1.0f / static_cast<float>(count - 1);
    int placed = 0;
    for (int pass = 0; pass < frequency; ++pass) {
        for (const engine::Ref<engine::GameObject>& item : items) {
            // The counter advances for a null item too, leaving a gap and keeping the others in
            // place.
            const float t = static_cast<float>(placed++) * step;
            if (item) Place(*item, path.GetPoint(t, toWorld), path.GetDirection(t, toWorld));
        }
    }
}

void SplineDecorator::PlaceOnCurve(const engine::BezierCurve& path) {
    const engine::GameObject* item = items.front().Get();
    if (!item) return;
    const engine::Matrix4x4 toWorld = transform().localToWorldMatrix();
    for (int i = 0; i < frequency; ++i) {
        // Dividing by the full frequency leaves the end of the curve free: 4 copies sit at 0,
        // 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(i) / static_cast<float>(frequency);
        Place(*item, path.GetPoint(t, toWorld), path.GetDirection(t, toWorld));
    }
}

void SplineDecorator::Place(const engine::GameObject& item, const engine::Vector3& position,
                            const engine::Vector3& direction) {
    engine::Transform& copy = gameObject().world().Instantiate(item)->transform();
    copy.SetPosition(position);
    if (lookForward) copy.LookAt(position + direction);
    copy.SetParent(&transform());
}
