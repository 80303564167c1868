/*
 * Keeps streets laid end to end and converts between global distance, street, lane and world
 * point. m_startDistance is the global start of the oldest kept street and m_maxLength the global
 * end of the newest, and their difference is the sum of the kept lengths; every change to the list
 * has to preserve that. Distance queries go through Locate or StartOf, while queries by world
 * point first find the street with a downward cast onto the Floor layer. Removing old streets
 * raises m_startDistance, so distances already handed out stay valid.
 */
#include "track/path/path_controller.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "track/street/street_controller.h"

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;

// Casts start at this height whatever the point's own y, so floor above it is not met.
constexpr float kProbeHeight = 1000.0f;
constexpr float kProbeSphereRadius = 100.0f;
constexpr float kPullBackStep = 0.1f;
// Together with the step of 0.1, this limits the pull back to about 10 units.
constexpr int kPullBackSteps = 100;

// A street without a curve (bad data) falls back to its own origin and forward axis.
Vector3 DirectionOf(const StreetController* street, float t) {
    if (!street) return Vec3::zero;
    const engine::BezierSplineComponent* curve = street->pathCurve();
    return curve ? curve->GetDirection(t) : street->thisTransform().forward();
}

// Sets both outputs in every case: zero vectors without a street, and the street's own origin and
// forward axis, whatever t is, without a curve.
void FrameOf(const StreetController* street, float t, Vector3& point, Vector3& direction) {
    if (!street) {
        point = direction = Vec3::zero;
    } else if (const engine::BezierSplineComponent* curve = street->pathCurve()) {
        curve->GetPointAndDirection(t, point, direction);
    } else {
        point = street->thisTransform().position();
        direction = street->thisTransform().forward();
    }
}

// A street of length 0 gives 0 instead of a division by zero. The result is not clamped: 30 on a
// street of 120 gives 0.25, and 150 gives 1.25.
float Parameter(float local, float length) { return length > 0.0f ? local / length : 0.0f; }

// The collider may sit on a child of the street object. A street that is inactive or disabled
// counts as no street.
StreetController* StreetOf(const engine::Collider& collider) {
    StreetController* street = collider.gameObject().GetComponentInParent<StreetController>();
    return street && street->isActiveAndEnabled() ? street : nullptr;
}

// The mask of the "Floor" layer, looked up again only after the layer names changed: the
// street look-ups run many times a frame.
int FloorMask() {
    static unsigned version = ~0u;
    static int mask = 0;
    if (version != engine::Layers::Version()) {
        mask = engine::Layers::GetMask("Floor");
        version = engine::Layers::Version();
    }
    return mask;
}

// The floor probe's hit list, one per world, so that a probe allocates only while it grows.
struct FloorProbeHits {
    std::vector<engine::RaycastHit> hits;
};

}  // namespace

// An explicit specialization of an engine template cannot stand inside the unnamed namespace, so
// that is closed here and reopened below; it also has to come before the first Get of this type.
template <>
struct engine::ServiceDefault<FloorProbeHits> {
    using type = FloorProbeHits;
};

namespace {

// The probe's colliders from a new cast; false when the ray met more than it keeps.
bool Refill(engine::Physics& physics, const Vector3& point, bool trySphere, int floor, StreetProbe& probe) {
    // Cleared first, so a refill that gives up leaves a probe that matches no physics and is
    // filled again next time.
    probe.physics = nullptr;
    probe.count = 0;
    const Vector3 origin(point.x, kProbeHeight, point.z);
    std::vector<engine::RaycastHit>& hits = engine::Services().Get<FloorProbeHits>().hits;
    if (physics.RaycastAll(origin, Vec3::down, hits, engine::Physics::kInfinity, floor) > 0) {
        // The probe's storage is fixed, and a partial list could miss the street, so the caller
        // does an uncached look-up instead.
        if (hits.size() > probe.hits.size()) return false;
        // The order of the cast is kept, so FirstStreet picks the same street as the uncached
        // look-up.
        for (const engine::RaycastHit& hit : hits) probe.hits[probe.count++] = hit.collider;
    } else if (trySphere) {
        engine::RaycastHit hit;
        if (physics.SphereCast(origin, kProbeSphereRadius, Vec3::down, hit, engine::Physics::kInfinity, floor)) {
            probe.hits[probe.count++] = hit.collider;
        }
    }
    // Recorded even when nothing was hit, so a miss is remembered too. The point's y is left out
    // because the cast does not depend on it; the caller adds the layer version.
    probe.physics = &physics;
    probe.mask = floor;
    probe.x = point.x;
    probe.z = point.z;
    probe.trySphere = trySphere;
    return true;
}

// The street GetStreetAt reads from the colliders the probe met.
StreetController* FirstStreet(const StreetProbe& probe) {
    for (std::size_t i = 0; i < probe.count; ++i) {
        // The street is resolved from the collider on each call, so enabling or disabling a street
        // takes effect without a new cast.
        if (StreetController* street = StreetOf(*probe.hits[i])) return street;
    }
    return nullptr;
}

}  // namespace

PathController* PathController::Instance() { return engine::SceneService<PathController>::Current(); }

void PathController::SetInstance(PathController& path) { engine::SceneService<PathController>::Register(path); }

void PathController::Awake() { SetInstance(*this); }

StreetController* PathController::lastStreet() const {
    return m_streetList.empty() ? nullptr : m_streetList.back().street.Get();
}

bool PathController::Empty(const char* operation) const {
    if (!m_streetList.empty()) return false;
    // Warns once per empty spell; AddToPath clears the flag, so a path that runs empty again warns
    // again.
    if (!m_emptyLogged) engine::Log::Warning(std::string("PathController: ") + operation + " on a path without streets");
    m_emptyLogged = true;
    return true;
}

// ---- Building the chain ---------------------------------------------------------------------

void PathController::AddToPath(StreetController* newStreet) {
    if (!newStreet) {
        engine::Log::Error("PathController: AddToPath without a street");
        return;
    }
    const float length = newStreet->streetLength();
    // A NaN, infinite or negative length would spoil m_maxLength and with it the distances of
    // later streets.
    if (!std::isfinite(length) || length < 0.0f) {
        engine::Log::Error("PathController: street '" + newStreet->gameObject().name() + "' has length " +
                           std::to_string(length) + "; it is not added");
        return;
    }
    if (length == 0.0f) engine::Log::Warning("PathController: street '" + newStreet->gameObject().name() + "' has length 0");
    engine::Transform& placed = newStreet->thisTransform();
    if (m_streetList.empty()) {
        placed.SetRotation(engine::Quat::LookRotation(Vec3::forward));
        placed.SetPosition(Vec3::zero);
    } else {
        // The new street takes its pose from the end of the chain. This must come before the push
        // and the new m_maxLength, or the look-up would land on the street being placed.
        placed.SetRotation(engine::Quat::LookRotation(GetDirection(m_maxLength)));
        // Overflow is allowed so that a rounding error at the very end gives a point next to it
        // rather than the zero vector.
        placed.SetPosition(GetPosition(m_maxLength, 0.0f, true, false));
    }
    // The length is stored with the entry, so the sums stay consistent even if the street later
    // reports another length.
    m_streetList.push_back({newStreet, length});
    m_maxLength += length;
    m_emptyLogged = false;
    placed.SetParent(&transform(), true);
}

void PathController::DestroyStreetObject(std::size_t index) {
    // Destroys the object but leaves the list entry, which callers have to remove along with its
    // length.
    if (StreetController* street = m_streetList[index].street.Get()) gameObject().world().Destroy(&street->gameObject());
}

void PathController::ChangeLastStreet(StreetController* newStreet) {
    if (m_streetList.empty()) return;
    // With streets of 100 and 80, replacing the last by one of 50 takes m_maxLength from 180 to
    // 100 and then to 150, so the new street begins where the old one did. If AddToPath refuses
    // the new street, the chain stays one street shorter.
    m_maxLength -= m_streetList.back().length;
    DestroyStreetObject(m_streetList.size() - 1);
    m_streetList.pop_back();
    AddToPath(newStreet);
}

void PathController::Reset() {
    for (std::size_t i = 0; i < m_streetList.size(); ++i) DestroyStreetObject(i);
    m_streetList.clear();
    // Both ends return to 0, so the next street starts at distance 0 and at the world origin.
    m_maxLength = 0.0f;
    m_startDistance = 0.0f;
}

// Walks from the newest street back to the first one that ends before the distance, then drops it
// and everything older. With three streets of 100 and a distance of 250, the second ends at 200,
// so two go and m_startDistance becomes 200. A street ending exactly at the distance is kept.
void PathController::DestroyBehind(float distance) {
    float end = m_maxLength;
    for (std::size_t i = m_streetList.size(); i-- > 0;) {
        if (end < distance) {
            for (std::size_t j = i + 1; j-- > 0;) {
                // The lengths are added up while the entries still exist; m_maxLength stays as it
                // is, because global distances do not shift.
                m_startDistance += m_streetList[j].length;
                DestroyStreetObject(j);
            }
            m_streetList.erase(m_streetList.begin(), m_streetList.begin() + static_cast<std::ptrdiff_t>(i + 1));
            return;
        }
        end -= m_streetList[i].length;
    }
}

// ---- Distances ------------------------------------------------------------------------------

std::optional<PathController::Located> PathController::Locate(float distance) const {
    // Walks back from the end, since each street's start follows from the lengths after it. With
    // streets of 100 and 80, distance 130 gives index 1, local 30 and t 0.375.
    float start = m_maxLength;
    for (std::size_t i = m_streetList.size(); i-- > 0;) {
        start -= m_streetList[i].length;
        // At a joint the later street wins with local 0. A distance past the end gives the last
        // street with t above 1, and one before the first street gives nothing.
        if (distance >= start) return Located{i, distance - start, Parameter(distance - start, m_streetList[i].length)};
    }
    return std::nullopt;
}

StreetController* PathController::GetStreetAt(float distance) const {
    const std::optional<Located> located = Locate(distance);
    return located ? m_streetList[located->index].street.Get() : nullptr;
}

// Counts from the oldest kept street, so the same street gets a lower index after DestroyBehind.
StreetController* PathController::GetStreetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_streetList.size())) return nullptr;
    return m_streetList[static_cast<std::size_t>(index)].street.Get();
}

int PathController::GetStreetIndex(const StreetController* street) const {
    for (std::size_t i = 0; i < m_streetList.size(); ++i) {
        if (street && m_streetList[i].street.Address() == street) return static_cast<int>(i);
    }
    return -1;
}

bool PathController::IsLastStreet(const StreetController* street) const {
    return !m_streetList.empty() && street && m_streetList.back().street.Address() == street;
}

float PathController::GetLocalDistance(float globalDistance) const {
    // Past the end the result is 0, as it is before the first street, so 0 does not tell a caller
    // that the distance lies at a street's start.
    if (globalDistance > m_maxLength) return 0.0f;
    const std::optional<Located> located = Locate(globalDistance);
    return located ? located->local : 0.0f;
}

// Adds lengths forward from m_startDistance. With a start of 200 and streets of 100 and 80, the
// second starts at 300. A null street or one not on the path gives no value.
std::optional<float> PathController::StartOf(const StreetController* street) const {
    float start = m_startDistance;
    for (const Kept& kept : m_streetList) {
        if (street && kept.street.Address() == street) return start;
        start += kept.length;
    }
    return std::nullopt;
}

float PathController::GetGlobalDistance(const StreetController* street, float localDistance) const {
    const std::optional<float> start = StartOf(street);
    // Returns 0 for a street that is not on the path, the same value as the very beginning of the
    // path.
    return start ? *start + localDistance : 0.0f;
}

// The result does not depend on the order of the arguments. With streets of 100, 50 and 80, from
// 70 on the first to 20 on the third is 30 + 50 + 20 = 100. A street that is not on the path gives
// -1, which no pair of points within their streets can produce.
float PathController::GetDistanceBetween(const StreetController* street1, float point1, const StreetController* street2,
                                         float point2) const {
    const int first = GetStreetIndex(street1);
    const int second = GetStreetIndex(street2);
    if (first < 0 || second < 0) {
        engine::Log::Warning("PathController: GetDistanceBetween with a street that is not on the path");
        return -1.0f;
    }
    if (first == second) return std::fabs(point1 - point2);
    const bool ordered = first < second;
    const auto earlier = static_cast<std::size_t>(ordered ? first : second);
    const auto later = static_cast<std::size_t>(ordered ? second : first);
    float between = 0.0f;
    for (std::size_t i = earlier + 1; i < later; ++i) between += m_streetList[i].length;
    // What remains of the earlier street after its point; the later street adds its own local
    // distance.
    const float rest = m_streetList[earlier].length - (ordered ? point1 : point2);
    return rest + between + (ordered ? point2 : point1);
}

// ---- Geometry -------------------------------------------------------------------------------

Vector3 PathController::GetDirection(float distance) const {
    if (Empty("GetDirection")) return Vec3::zero;
    // Before the chain begins, the first street's starting direction holds, matching the straight
    // extension in BasePoint.
    if (distance <= m_startDistance) return DirectionOf(m_streetList.front().street.Get(), 0.0f);
    const std::optional<Located> located = Locate(distance);
    if (!located) return Vec3::zero;
    return DirectionOf(m_streetList[located->index].street.Get(), located->t);
}

// Needs at least one street; the public methods test Empty before calling it. It returns the
// centre line's point with its direction, from which they work out the lane offset.
PathController::Base PathController::BasePoint(float distance, bool allowOverflow) const {
    const auto at = [](const StreetController* street, float t) {
        Base base{Vec3::zero, Vec3::zero, street};
        FrameOf(street, t, base.point, base.direction);
        return base;
    };
    const StreetController* first = m_streetList.front().street.Get();
    if (distance == m_startDistance) return at(first, 0.0f);
    if (distance < m_startDistance) {
        Base base = at(first, 0.0f);
        // Extends the first street backwards in a straight line. Without overflow the point is the
        // zero vector, although the direction is still filled in.
        base.point = allowOverflow ? base.point - base.direction * (m_startDistance - distance) : Vec3::zero;
        return base;
    }
    const std::optional<Located> located = Locate(distance);
    // Rounding may leave a sliver just past the start that no street covers.
    if (!located) return at(first, 0.0f);
    const Kept& kept = m_streetList[located->index];
    const StreetController* street = kept.street.Get();
    if (located->local <= kept.length) return at(street, located->t);
    if (!allowOverflow) return {Vec3::zero, DirectionOf(street, 0.0f), street};
    Base base = at(street, 1.0f);
    // Continues straight on from the end: with the path ending at 180, distance 190 gives a point
    // 10 beyond it along the last direction.
    base.point += base.direction * (distance - m_maxLength);
    return base;
}

// Here lane is an offset in world units, unlike the index GetPositionLaneIndex takes.
Vector3 PathController::GetPosition(float distance, float lane, bool allowOverflow, bool trySphere) const {
    if (Empty("GetPosition")) return Vec3::zero;
    const Base base = BasePoint(distance, allowOverflow);
    if (lane == 0.0f) return base.point;
    // A path direction of (0, 0, 1) gives (1, 0, 0), so positive lanes lie toward positive x
    // there.
    const Vector3 side = engine::Cross(Vec3::up, base.direction);
    Vector3 point = base.point + side * lane;
    // An extended path has no floor to test against, so the pull back is left out.
    if (allowOverflow) return point;
    const Vector3 inward = side * (lane > 0.0f ? -kPullBackStep : kPullBackStep);
    // Moves the point toward the centre line until a street is found under it. A lane of 3 over
    // floor that reaches to 2.5 ends close to 2.5. Each step costs a cast, and after the last step
    // the point is returned even if no street was found.
    for (int step = 0; step < kPullBackSteps && !GetStreetAt(point, trySphere); ++step) point += inward;
    return point;
}

Vector3 PathController::GetPositionLaneIndex(float distance, int lane, bool allowOverflow) const {
    if (Empty("GetPositionLaneIndex")) return Vec3::zero;
    const Base base = BasePoint(distance, allowOverflow);
    if (lane == 0 || !base.street) return base.point;
    const Vector3 side = engine::Cross(Vec3::up, base.direction);
    // The index is multiplied by the street's lane spacing, so lane -1 with a spacing of 3 lies 3
    // units to the negative side.
    return base.point + side * base.street->laneDistance() * static_cast<float>(lane);
}

int PathController::GetNearestLane(float worldDistance, const Vector3& point) const {
    if (Empty("GetNearestLane")) return 0;
    const StreetController* street = GetStreetAt(worldDistance);
    // The spacing is the divisor below, so zero and non-finite values are turned away, with lane 0
    // as the answer.
    if (!street || street->laneDistance() == 0.0f || !std::isfinite(street->laneDistance())) {
        engine::Log::Warning("PathController: GetNearestLane at " + std::to_string(worldDistance) +
                             " has no street with a lane distance");
        return 0;
    }
    const Vector3 axis = engine::Normalize(engine::Cross(Vec3::up, GetDirection(worldDistance)));
    const Vector3 center = GetPosition(worldDistance, 0.0f, true, false);
    // Measures the point's sideways offset from the centre line in lanes: 4 units at a spacing of
    // 3 is 1.33 and rounds to lane 1. The result is not limited to the lanes a street has.
    return engine::Mathf::RoundToInt(engine::Dot(point - center, axis) / street->laneDistance());
}

// ---- World points ---------------------------------------------------------------------------

StreetController* PathController::GetStreetAt(const Vector3& point, bool trySphere) {
    engine::Physics& physics = engine::Physics::Current();
    const Vector3 origin(point.x, kProbeHeight, point.z);
    const int floor = FloorMask();
    // The list is shared with Refill and overwritten by the next probe, so its contents must not
    // be kept across calls.
    std::vector<engine::RaycastHit>& hits = engine::Services().Get<FloorProbeHits>().hits;
    if (physics.RaycastAll(origin, Vec3::down, hits, engine::Physics::kInfinity, floor) > 0) {
        for (const engine::RaycastHit& hit : hits) {
            if (StreetController* street = StreetOf(*hit.collider)) return street;
        }
        // Floor without a street under the point ends the search; the sphere is for rays that met
        // no floor at all.
        return nullptr;
    }
    if (!trySphere) return nullptr;
    engine::RaycastHit hit;
    if (!physics.SphereCast(origin, kProbeSphereRadius, Vec3::down, hit, engine::Physics::kInfinity, floor)) return nullptr;
    return StreetOf(*hit.collider);
}

StreetController* PathController::GetStreetAt(const Vector3& point, bool trySphere, StreetProbe& probe) {
    engine::Physics& physics = engine::Physics::Current();
    const int floor = FloorMask();
    // The stored colliders count as long as the physics, the floor layer's version, the mask, x, z
    // and the sphere choice are exactly the same. Any movement of the point in x or z brings a new
    // cast.
    const bool holds = probe.physics == &physics && probe.version == physics.LayersVersion(floor) && probe.mask == floor &&
                       probe.x == point.x && probe.z == point.z && probe.trySphere == trySphere;
    if (!holds) {
        if (!Refill(physics, point, trySphere, floor, probe)) return GetStreetAt(point, trySphere);
        // Read after the casts: the moves they synced are counted in it.
        probe.version = physics.LayersVersion(floor);
    }
    return FirstStreet(probe);
}

float PathController::DistanceOn(const StreetController& street, const Vector3& point, float start) const {
    const engine::BezierSplineComponent* curve = street.pathCurve();
    // A street without a curve counts as being at its start.
    const float t = curve ? curve->GetClosestParam(point) : 0.0f;
    return start + t * street.streetLength();
}

float PathController::GetDistance(const Vector3& point) const {
    const StreetController* street = GetStreetAt(point, true);
    const std::optional<float> start = StartOf(street);
    // StartOf gives no value for a null street, so the street can be dereferenced whenever a start
    // exists. A point off the path gets 0.
    return start ? DistanceOn(*street, point, *start) : 0.0f;
}

bool PathController::IsDistanceBelow(const Vector3& point, float distance) const {
    return IsDistanceBelowOn(GetStreetAt(point, true), point, distance);
}

bool PathController::IsDistanceBelow(const Vector3& point, float distance, StreetProbe& probe) const {
    return IsDistanceBelowOn(GetStreetAt(point, true, probe), point, distance);
}

bool PathController::IsDistanceBelowOn(const StreetController* street, const Vector3& point, float distance) const {
    const std::optional<float> start = StartOf(street);
    // GetDistance would give 0 here, and this answer agrees with it.
    if (!start) return 0.0f < distance;
    // The curve parameter lies in 0..1 and rounding is monotonic, so the distance on this
    // street lies between start and start + length.
    const float length = street->streetLength();
    // Saves the search for the closest curve point when the street's ends already decide. For a
    // street from 100 to 150, a distance of 90 is false and 160 is true, while 120 needs the
    // search. The bounds do not hold for a negative or non-finite length.
    if (length >= 0.0f && std::isfinite(length)) {
        if (*start >= distance) return false;
        if (*start + length < distance) return true;
    }
    return DistanceOn(*street, point, *start) < distance;
}

float PathController::GetLocalTimeAt(const Vector3& point) {
    const StreetController* street = GetStreetAt(point, true);
    // -1 lies outside the curve's range of 0 to 1 and so marks a point without a street, while a
    // street without a curve gives 0.
    if (!street) return -1.0f;
    const engine::BezierSplineComponent* curve = street->pathCurve();
    return curve ? curve->GetClosestParam(point) : 0.0f;
}

Vector3 PathController::GetNearestPoint(const Vector3& point) const {
    const StreetController* street = GetStreetAt(point, true);
    // With no street under it the point comes back unchanged, so a caller cannot tell this from a
    // point already on the curve.
    if (!street) return point;
    const engine::BezierSplineComponent* curve = street->pathCurve();
    return curve ? curve->GetClosestPoint(point) : street->thisTransform().position();
}
