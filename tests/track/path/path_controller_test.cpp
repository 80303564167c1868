/*
 * Checks a path made of streets laid end to end: how streets are added, replaced and dropped, and
 * how distances, lanes and world points are turned into each other. Most tests share a path of two
 * straight streets, 50 and 80 long, and two further fixtures build on it with bends and loose
 * floors. Look-ups by distance go through the path's own list, while look-ups by world point go
 * through the floor colliders and so also find streets that were never added. Two groups compare a
 * quicker or kept look-up with the plain one instead of with fixed numbers. Removed streets vanish
 * from the world only after a step, so several tests step before they look again.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/layers.h"
#include "support/log_capture.h"
#include "track/track_fixture.h"

namespace {

using engine::Vector3;

// Compares each component by itself, so the tolerance is not a limit on the distance between the
// points. A tolerance of 0 asks for exact values.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Streets of 50 and 80 appended to an empty path.
class Path : public test::TrackTest {
protected:
    // The order of the calls sets the distances: the first street covers 0 to 50 and the second 50
    // to 130.
    Path() {
        first = Street(50, "first");
        second = Street(80, "second");
        path->AddToPath(first);
        path->AddToPath(second);
    }
    StreetController* first = nullptr;
    StreetController* second = nullptr;
};

TEST_F(Path, AppendsStreetsEndToEndUnderThePath) {
    EXPECT_FLOAT_EQ(path->maxLength(), 130.0f);
    EXPECT_EQ(path->lastStreet(), second);
    EXPECT_TRUE(path->IsLastStreet(second));
    EXPECT_FALSE(path->IsLastStreet(first));
    ExpectNear(first->transform().position(), {0, 0, 0}, 1e-5f);
    ExpectNear(second->transform().position(), {0, 0, 50}, 1e-4f);
    EXPECT_EQ(second->transform().parent(), &path->transform());
    EXPECT_EQ(path->GetStreetAt(0), first);
    EXPECT_EQ(path->GetStreetAt(1), second);
    EXPECT_EQ(path->GetStreetAt(2), nullptr);
    EXPECT_EQ(path->GetStreetIndex(second), 1);
}

TEST_F(Path, DistancesFollowTheLaterStreetAtABoundary) {
    struct Case {
        float distance;
        const char* street;
        float local;
    };
    // A shared boundary belongs to the street that begins there, so 50 is local 0 of the second.
    // The path's very end has no later street and stays local 80. Past the end the last street is
    // still returned, but with local distance 0.
    const Case cases[] = {{0.0f, "first", 0.0f}, {49.9f, "first", 49.9f}, {50.0f, "second", 0.0f},
                          {129.9f, "second", 79.9f}, {130.0f, "second", 80.0f}, {200.0f, "second", 0.0f}};
    for (const Case& c : cases) {
        ASSERT_NE(path->GetStreetAt(c.distance), nullptr) << c.distance;
        EXPECT_EQ(path->GetStreetAt(c.distance)->gameObject().name(), c.street) << c.distance;
        EXPECT_NEAR(path->GetLocalDistance(c.distance), c.local, 1e-4f) << c.distance;
    }
    EXPECT_EQ(path->GetStreetAt(-1.0f), nullptr);
    EXPECT_FLOAT_EQ(path->GetGlobalDistance(second, 10), 60.0f);
    EXPECT_FLOAT_EQ(path->GetGlobalDistance(first, 10), 10.0f);
    // A street that is not on the path gives 0, the same value as the path's start.
    EXPECT_FLOAT_EQ(path->GetGlobalDistance(Street(10, "elsewhere"), 10), 0.0f);
}

TEST_F(Path, DestroyBehindDropsStreetsEndingStrictlyBefore) {
    path->DestroyBehind(50);
    EXPECT_EQ(path->GetStreetIndex(first), 0) << "its end 50 is not before 50";
    path->DestroyBehind(51);
    EXPECT_EQ(path->GetStreetIndex(first), -1);
    // Indices move up when a street is dropped, but distances do not: the second street becomes
    // index 0 and still starts at 50, so 40 now finds nothing.
    EXPECT_EQ(path->GetStreetAt(0), second);
    EXPECT_EQ(path->GetStreetAt(40.0f), nullptr);
    EXPECT_EQ(path->GetStreetAt(50.0f), second);
    EXPECT_FLOAT_EQ(path->GetGlobalDistance(second, 10), 60.0f) << "distances keep their scale";
    EXPECT_FLOAT_EQ(path->maxLength(), 130.0f);
    // Taken while the object still exists, because the step below destroys it. The reference then
    // reads as empty, where the plain pointer would dangle.
    const engine::Ref<engine::GameObject> dropped(&first->gameObject());
    world.Step();
    EXPECT_FALSE(dropped) << "destroyed at the end of the frame";
    ExpectNear(path->GetPosition(50.0f, 0, false, false), {0, 0, 50}, 1e-4f);
}

TEST_F(Path, PositionsOnAndBeyondThePath) {
    ExpectNear(path->GetPosition(0, 0, false, false), {0, 0, 0}, 1e-5f);
    ExpectNear(path->GetPosition(75, 0, false, false), {0, 0, 75}, 1e-3f);
    // Without overflow a distance off the path gives exactly the origin, which cannot be told from
    // a real position at the start.
    ExpectNear(path->GetPosition(200, 0, false, false), {0, 0, 0}, 0.0f, "beyond the end, no overflow");
    ExpectNear(path->GetPosition(200, 0, true, false), {0, 0, 200}, 1e-3f, "continued along the end");
    ExpectNear(path->GetPosition(200, 1.5f, true, false), {1.5f, 0, 200}, 1e-3f);
    // Leaves a path that begins at 50, so distance 40 lies 10 units back from its start.
    path->DestroyBehind(60);
    ExpectNear(path->GetPosition(40, 0, false, false), {0, 0, 0}, 0.0f, "before the start, no overflow");
    ExpectNear(path->GetPosition(40, 0, true, false), {0, 0, 40}, 1e-3f, "back along the start");
    ExpectNear(path->GetDirection(40), {0, 0, 1}, 1e-5f);
    ExpectNear(path->GetDirection(300), {0, 0, 1}, 1e-5f);
}

TEST_F(Path, LanesLieToTheRightOfTheDirection) {
    ExpectNear(path->GetPosition(60, 2, true, false), {2, 0, 60}, 1e-3f);
    ExpectNear(path->GetPosition(60, -2, false, false), {-2, 0, 60}, 1e-3f, "on the floor: no pull-back");
    ExpectNear(path->GetPositionLaneIndex(60, 1, false), {3, 0, 60}, 1e-3f);
    // Lanes are 3 units apart, so index -2 gives -6. That is beyond the floor's edge at -3, and it
    // is still not pulled back.
    ExpectNear(path->GetPositionLaneIndex(60, -2, false), {-6, 0, 60}, 1e-3f, "no floor check");
}

TEST_F(Path, PointsOffTheFloorArePulledBackUnlessTheSphereFindsTheStreet) {
    const Vector3 pulled = path->GetPosition(60, 4, false, false);
    // The point moves inwards in steps of 0.1, so it may stop up to one step inside the edge, and
    // the next check keeps it from stopping outside.
    EXPECT_NEAR(pulled.x, 3.0f, 0.11f) << "back over the floor's edge";
    EXPECT_LE(pulled.x, 3.0f + 1e-4f);
    const Vector3 left = path->GetPosition(60, -4, false, false);
    EXPECT_NEAR(left.x, -3.0f, 0.11f);
    ExpectNear(path->GetPosition(60, 4, false, true), {4, 0, 60}, 1e-3f, "the sphere finds the street at once");
    const Vector3 far = path->GetPosition(60, 50, false, false);
    // The steps run out before the floor is reached: 50 - 100 * 0.1 = 40, which is returned
    // although it is still off the floor.
    EXPECT_NEAR(far.x, 40.0f, 1e-2f) << "at most 100 steps of 0.1";
}

TEST_F(Path, NearestLaneRoundsHalvesToEven) {
    struct Case {
        float x;
        int lane;
    };
    // The sideways offset is divided by the lane width of 3: 4.5 gives 1.5 and rounds to 2, while
    // 7.5 gives 2.5 and also rounds to 2. -1.5 gives -0.5 and rounds to 0.
    for (const Case& c : {Case{4.5f, 2}, Case{7.5f, 2}, Case{-1.5f, 0}, Case{1.4f, 0}, Case{-3.1f, -1}, Case{10.6f, 4}}) {
        EXPECT_EQ(path->GetNearestLane(60, {c.x, 0.5f, 61}), c.lane) << c.x;
    }
}

TEST_F(Path, WorldPointsMapToStreetsDistancesAndCurveParameters) {
    EXPECT_EQ(PathController::GetStreetAt({1, 0.5f, 60}, false), second);
    EXPECT_EQ(PathController::GetStreetAt({1, -30, 10}, false), first) << "the point's height is ignored";
    EXPECT_EQ(PathController::GetStreetAt({20, 0, 60}, false), nullptr);
    EXPECT_EQ(PathController::GetStreetAt({20, 0, 60}, true), second) << "found by the sphere";
    EXPECT_EQ(PathController::GetStreetAt({500, 0, 60}, true), nullptr);
    EXPECT_NEAR(path->GetDistance({1, 0.5f, 60}), 60.0f, 1e-2f);
    // The point is 10 units into a street of 80, and 10 / 80 = 0.125.
    EXPECT_NEAR(PathController::GetLocalTimeAt({1, 0.5f, 60}), 0.125f, 1e-4f);
    ExpectNear(path->GetNearestPoint({1, 0.5f, 60}), {0, 0, 60}, 1e-2f);
    // A point with no street near it gives distance 0, curve parameter -1 and itself as the
    // nearest point. Only the -1 cannot be mistaken for a real answer.
    EXPECT_FLOAT_EQ(path->GetDistance({500, 0, 60}), 0.0f);
    EXPECT_FLOAT_EQ(PathController::GetLocalTimeAt({500, 0, 60}), -1.0f);
    ExpectNear(path->GetNearestPoint({500, 0, 60}), {500, 0, 60}, 0.0f);
}

TEST_F(Path, InactiveOrDisabledStreetsAreNotFoundUnderAPoint) {
    second->SetEnabled(false);
    // The sphere is allowed here, yet the look-up does not pass on to the first street, whose
    // floor ends 10 units away.
    EXPECT_EQ(PathController::GetStreetAt({1, 0, 60}, true), nullptr);
    second->SetEnabled(true);
    StreetController* above = Street(20, "overpass");
    // Covers z 55 to 75 at height 5, right above the point at z 60. It is not on the path, which
    // the look-up by point does not ask for.
    above->transform().SetPosition({0, 5, 55});
    EXPECT_EQ(PathController::GetStreetAt({1, 0, 60}, false), above) << "the topmost floor comes first";
    above->gameObject().SetActive(false);
    EXPECT_EQ(PathController::GetStreetAt({1, 0, 60}, false), second);
}

// A look-up kept in a probe across frames must answer as a fresh one through every change of
// the floors, the streets and the point, one after another on the same probe.
TEST_F(Path, AKeptStreetLookUpAnswersAsAFreshOneThroughEveryChange) {
    StreetController* above = Street(20, "overpass");
    above->transform().SetPosition({0, 5, 55});
    engine::GameObject* overpassFloor = &above->transform().children().front()->gameObject();
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 point;
        const char* street;  // none: whatever the fresh look-up finds
    };
    // Each step works on the state the earlier ones left behind, so their order matters. The patch
    // and the four decks, for example, put five floors over the same point.
    const Step steps[] = {
        {"the first look-up", [] {}, {1, 0, 60}, "overpass"},
        {"the same again", [] {}, {1, 0, 60}, "overpass"},
        {"the overpass moves away", [&] { above->transform().SetPosition({40, 5, 55}); }, {1, 0, 60}, "second"},
        {"it comes back above", [&] { above->transform().SetPosition({0, 5, 55}); }, {1, 0, 60}, "overpass"},
        {"its street is disabled", [&] { above->SetEnabled(false); }, {1, 0, 60}, "second"},
        {"and enabled again", [&] { above->SetEnabled(true); }, {1, 0, 60}, "overpass"},
        {"its floor goes over to the first street where it is",
         [&] { overpassFloor->transform().SetParent(&first->transform(), true); }, {1, 0, 60}, "first"},
        {"the point moves", [] {}, {1, 0, 10}, "first"},
        {"the point moves a little", [] {}, {1.5f, 0, 10}, "first"},
        {"the point leaves every floor", [] {}, {20, 0, 10}, nullptr},
        {"a floor appears under it", [&] { Street(10, "patch")->transform().SetPosition({20, 0, 5}); }, {20, 0, 10}, "patch"},
        {"more floors are stacked over it than a probe keeps",
         [&] {
             for (int i = 1; i <= 4; ++i) Street(10, "deck")->transform().SetPosition({20, static_cast<float>(i), 5});
         },
         {20, 0, 10}, "deck"},
        {"the floor layer's name moves to another layer",
         [] {
             engine::Layers::SetLayerName(8, "Old");
             engine::Layers::SetLayerName(9, "Floor");
         },
         {1, 0, 10}, nullptr},
        {"and comes back", [] { engine::Layers::ResetToDefaults(); }, {1, 0, 10}, "first"},
        {"the second street is deactivated", [&] { second->gameObject().SetActive(false); }, {1, 0, 100}, nullptr},
    };
    // Declared outside the loop on purpose: a new probe for each step would have nothing kept to
    // go stale.
    StreetProbe probe;
    for (const Step& step : steps) {
        step.change();
        const StreetController* kept = PathController::GetStreetAt(step.point, true, probe);
        // The kept answer is taken first and then held against one made without a probe, which
        // also covers the steps that name no street.
        EXPECT_EQ(kept, PathController::GetStreetAt(step.point, true)) << step.what;
        if (step.street) {
            ASSERT_NE(kept, nullptr) << step.what;
            EXPECT_EQ(kept->gameObject().name(), step.street) << step.what;
        }
    }
}

// IsDistanceBelow must answer GetDistance(point) < distance for every point and distance,
// above all at the distance itself, one float either side of it and at the street bounds.
class DistanceBelow : public Path {
protected:
    // The spline is set before the bend is added, because the next street is placed and turned by
    // the bend's end. The loose street stays off the path, so the grid also meets points over a
    // street the path does not know.
    DistanceBelow() {
        StreetController* bend = Street(31.4f, "bend");
        bend->pathCurve()->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 11.05f}, {8.95f, 0, 20}, {20, 0, 20}}));
        path->AddToPath(bend);
        path->AddToPath(Street(50, "after"));
        Street(40, "loose")->transform().SetPosition({40, 0, 20});
    }

    void ExpectSameAnswers(const std::string& what) {
        const float inf = std::numeric_limits<float>::infinity();
        // No number is below NaN, so the answer for it must be false at each point. The other
        // three lie at, under and far over the path's range.
        std::vector<float> bounds{0.0f, -1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
        for (int i = 0; i < 5; ++i) {
            // The path holds at most four streets here, and an index past the last one gives null
            // and is skipped.
            if (const StreetController* street = path->GetStreetAt(i)) {
                const float start = path->GetGlobalDistance(street, 0.0f);
                // The floats right next to each start and end catch a comparison that uses <=
                // where < is needed, or a bound that was rounded.
                bounds.insert(bounds.end(), {start, std::nextafter(start, inf), start + street->streetLength(),
                                             std::nextafter(start + street->streetLength(), -inf)});
            }
        }
        int checked = 0;
        // Steps of 2.5 are exact in a float, so the grid is 41 by 71, or 2911 points. It reaches
        // past the floors on each side, so points without a street are tried as well.
        for (float x = -25.0f; x <= 75.0f; x += 2.5f) {
            for (float z = -5.0f; z <= 170.0f; z += 2.5f) {
                const Vector3 point(x, 0.5f, z);
                const float distance = path->GetDistance(point);
                std::vector<float> tried = bounds;
                // Against the distance itself the answer must be false, and against the next float
                // above it true. The offsets of 7.3 try values away from the edge.
                tried.insert(tried.end(), {distance, std::nextafter(distance, inf), std::nextafter(distance, -inf),
                                           distance + 7.3f, distance - 7.3f});
                for (const float against : tried) {
                    ASSERT_EQ(path->IsDistanceBelow(point, against), distance < against)
                        << what << ": point (" << x << ", " << z << "), distance " << distance << " against " << against;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0);
    }
};

TEST_F(DistanceBelow, AgreesWithGetDistanceOnStraightAndBentStreets) { ExpectSameAnswers("whole path"); }

TEST_F(DistanceBelow, AgreesOnceStreetsBehindAreDropped) {
    path->DestroyBehind(60.0f);
    // Lets the dropped street really go, so that its floor is no longer found under the points.
    world.Step();
    ExpectSameAnswers("first street dropped");
}

TEST_F(DistanceBelow, AgreesWhenAStreetLengthChangesAfterItWasAdded) {
    const struct {
        float length;
        // The lengths the path noted when the street was added no longer match the street's own.
        // With -5 the street even ends before it starts, at 50 - 5 = 45, so a test against its
        // bounds alone could go wrong.
        const char* what;
    } cases[] = {{0.0f, "zero"}, {200.0f, "longer"}, {-5.0f, "negative"}, {std::numeric_limits<float>::infinity(), "infinite"}};
    for (const auto& c : cases) {
        SetLength(*second, c.length);
        ExpectSameAnswers(c.what);
    }
}

TEST_F(DistanceBelow, AgreesWithoutACurve) {
    second->SetPathCurve(nullptr);
    ExpectSameAnswers("second street without a curve");
}

TEST_F(Path, DistanceBetweenStreetLocalPoints) {
    StreetController* third = Street(30, "third");
    path->AddToPath(third);
    EXPECT_FLOAT_EQ(path->GetDistanceBetween(second, 10, second, 70), 60.0f);
    // The rest of the first street, 50 - 40 = 10, plus the whole second street and 5 units of the
    // third.
    EXPECT_FLOAT_EQ(path->GetDistanceBetween(first, 40, third, 5), 10.0f + 80.0f + 5.0f);
    EXPECT_FLOAT_EQ(path->GetDistanceBetween(third, 5, first, 40), 95.0f) << "order of the arguments does not matter";
    test::LogCapture log;
    // -1 marks a street that is not on the path, since a real distance between two points is never
    // negative.
    EXPECT_FLOAT_EQ(path->GetDistanceBetween(first, 0, Street(5, "loose"), 0), -1.0f);
    EXPECT_TRUE(log.Contains("not on the path"));
}

TEST_F(Path, TurningStreetsHandTheirEndDirectionOn) {
    path->Reset();
    // Clears the two straight streets out of the world before the new ones are laid over the same
    // ground, where their floors could still be found.
    world.Step();
    // A quarter turn to the right of radius 20 (length ~ 31.4).
    StreetController* bend = Street(31.4f, "bend");
    // The usual cubic approximation of a quarter circle: the handles are 0.5523 * 20 = 11.05 long,
    // which puts the third point at x 20 - 11.05 = 8.95.
    bend->pathCurve()->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 11.05f}, {8.95f, 0, 20}, {20, 0, 20}}));
    StreetController* after = Street(50, "after");
    path->AddToPath(bend);
    path->AddToPath(after);
    ExpectNear(after->transform().position(), {20, 0, 20}, 1e-3f);
    ExpectNear(after->transform().forward(), {1, 0, 0}, 1e-4f, "turned before it was placed");
    // The bend ends at (20, 0, 20) facing +x, and 10 units further on is x 30.
    ExpectNear(path->GetPosition(31.4f + 10, 0, false, false), {30, 0, 20}, 1e-3f);
    ExpectNear(path->GetPosition(31.4f + 10, 2, false, false), {30, 0, 18}, 1e-3f, "right of +x is -z");
    ExpectNear(path->GetDirection(31.4f + 10), {1, 0, 0}, 1e-4f);
}

TEST_F(Path, ChangeLastStreetReplacesItInPlace) {
    const engine::Ref<engine::GameObject> kept(&first->gameObject());
    StreetController* replacement = Street(20, "landing");
    path->ChangeLastStreet(replacement);
    // The old street's 80 units come off before the new 20 go on: 130 - 80 + 20 = 70.
    EXPECT_FLOAT_EQ(path->maxLength(), 70.0f);
    EXPECT_EQ(path->lastStreet(), replacement);
    ExpectNear(replacement->transform().position(), {0, 0, 50}, 1e-4f);
    path->Reset();
    EXPECT_FLOAT_EQ(path->maxLength(), 0.0f);
    path->ChangeLastStreet(Street(10, "ignored"));
    EXPECT_EQ(path->lastStreet(), nullptr) << "an empty path takes no replacement";
    world.Step();
    EXPECT_FALSE(kept) << "Reset destroyed the kept streets";
}

class EmptyPath : public test::TrackTest {};

TEST_F(EmptyPath, QueriesGiveNoneZeroOrTheOriginAndLogOnce) {
    test::LogCapture log;
    EXPECT_EQ(path->lastStreet(), nullptr);
    EXPECT_EQ(path->GetStreetAt(10.0f), nullptr);
    EXPECT_EQ(path->GetStreetAt(0), nullptr);
    EXPECT_EQ(path->GetPosition(10, 1, true, false), Vector3(0.0f));
    EXPECT_EQ(path->GetPositionLaneIndex(10, 1, true), Vector3(0.0f));
    EXPECT_EQ(path->GetDirection(10), Vector3(0.0f));
    EXPECT_EQ(path->GetNearestLane(10, {1, 0, 1}), 0);
    EXPECT_FLOAT_EQ(path->GetLocalDistance(10), 0.0f);
    path->DestroyBehind(10);
    // The row of queries above leaves one message between them, so a caller that asks each frame
    // does not flood the log.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("without streets"));
}

TEST_F(EmptyPath, ZeroLengthStreetsNeverDivideByZeroAndBadLengthsAreRefused) {
    test::LogCapture log;
    StreetController* flat = Street(0, "flat");
    // A length of 0 is reported but accepted, and the street can be found at distance 0 although
    // it starts and ends there. A negative length is refused, and the street gets no index.
    path->AddToPath(flat);
    EXPECT_TRUE(log.Contains("'flat' has length 0"));
    const Vector3 at = path->GetPosition(0, 1, false, false);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_EQ(path->GetStreetAt(0.0f), flat);
    StreetController* broken = Street(10, "broken");
    // Set after the street is built with a valid length, so the bad value is first met by
    // AddToPath.
    SetLength(*broken, -5.0f);
    path->AddToPath(broken);
    EXPECT_TRUE(log.Contains("'broken' has length"));
    EXPECT_EQ(path->GetStreetIndex(broken), -1);
    path->AddToPath(nullptr);
    EXPECT_FLOAT_EQ(path->maxLength(), 0.0f);
}

TEST_F(EmptyPath, InstanceIsTheNewestPathAndReadsNoneOnceDestroyed) {
    EXPECT_EQ(PathController::Instance(), path);
    auto* other = world.CreateGameObject("Other path")->AddComponent<PathController>();
    EXPECT_EQ(PathController::Instance(), other);
    world.DestroyImmediate(&other->gameObject());
    // The older path still exists but does not take over again, so code that asks for the instance
    // has to expect null.
    EXPECT_EQ(PathController::Instance(), nullptr);
}

}  // namespace

// The street under a point is found through the few floor colliders of the floor layer, one by
// one; the same lookup must give the same answers once the floor layer holds so many colliders
// that the physics walks its broadphase tree instead.
class StreetUnderAPoint : public Path {
protected:
    StreetUnderAPoint() {
        StreetController* bend = Street(31.4f, "bend");
        bend->pathCurve()->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 11.05f}, {8.95f, 0, 20}, {20, 0, 20}}));
        path->AddToPath(bend);
        // A gap of 10 after the bend, then a street whose floor overlaps the next one's by 2.
        StreetController* gapped = Street(30, "gapped");
        // Turned by 90 degrees, the street runs along +x from 30 to 60, and the bend before it
        // ends at x 20. The next one starts at 58 and lies 0.05 higher, so between 58 and 60 one
        // floor is clearly on top.
        gapped->transform().SetPosition({30, 0, 150});
        gapped->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
        StreetController* joined = Street(30, "joined");
        joined->transform().SetPosition({58, 0.05f, 150});
        joined->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
        // A raised floor of the first street reaching over the second one's start, and a floor
        // that belongs to no street.
        Floor(first->transform(), {0, 1, 52}, {4, 0.2f, 8});
        engine::GameObject* roof = world.CreateGameObject("roof");
        roof->transform().SetPosition({-1, 2, 100});
        Floor(roof->transform(), {0, 0, 0}, {2, 0.2f, 6});
    }

    void Floor(engine::Transform& parent, const Vector3& at, const Vector3& size) {
        engine::GameObject* floor = world.CreateGameObject("Floor");
        // The layer is what makes the collider count as a floor for the look-up. The position is
        // local to the parent, so the floor follows its street's place and turn.
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        floor->transform().SetParent(&parent, false);
        floor->transform().SetLocalPosition(at);
        floor->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    struct Answer {
        const StreetController* withSphere;
        const StreetController* rayOnly;
        float distance;
    };

    std::vector<Answer> AnswersOnAGrid() const {
        std::vector<Answer> answers;
        for (float x = -130.0f; x <= 130.0f; x += 1.0f) {
            // Steps of 1 give 261 by 201, or 52461 points, each asked in three ways.
            for (float z = -10.0f; z <= 190.0f; z += 1.0f) {
                const Vector3 point(x, 0.5f, z);
                answers.push_back({PathController::GetStreetAt(point, true), PathController::GetStreetAt(point, false),
                                   path->GetDistance(point)});
            }
        }
        return answers;
    }
};

TEST_F(StreetUnderAPoint, IsTheSameWhetherTheFloorLayerHoldsFewOrManyColliders) {
    const std::vector<Answer> few = AnswersOnAGrid();
    // Far from every point looked at, out of reach of the sphere.
    engine::GameObject* far = world.CreateGameObject("far");
    far->transform().SetPosition({5000, 0, 0});
    // Forty more floors in the same layer are meant to tip the physics over to its tree. They
    // stand near x 5000 while the grid ends at 130, so they cannot be an answer themselves.
    for (int i = 0; i < 40; ++i) Floor(far->transform(), {0, 0, static_cast<float>(i) * 3.0f}, {1, 0.2f, 1});
    const std::vector<Answer> many = AnswersOnAGrid();
    ASSERT_EQ(few.size(), many.size());
    int onStreets = 0;
    int bySphere = 0;
    int onNone = 0;
    for (std::size_t i = 0; i < few.size(); ++i) {
        ASSERT_EQ(few[i].withSphere, many[i].withSphere) << "point " << i;
        ASSERT_EQ(few[i].rayOnly, many[i].rayOnly) << "point " << i;
        // Distances are compared exactly and not within a tolerance, since both ways must end at
        // the same street and the same calculation.
        ASSERT_EQ(few[i].distance, many[i].distance) << "point " << i;
        // Sorts each point by how it was answered: by the ray, by the sphere where the ray found
        // nothing, or not at all. The limits below make sure the grid met each kind often enough
        // for the comparison to mean something.
        onStreets += few[i].rayOnly ? 1 : 0;
        bySphere += !few[i].rayOnly && few[i].withSphere ? 1 : 0;
        onNone += few[i].withSphere ? 0 : 1;
    }
    EXPECT_GT(onStreets, 1000);
    EXPECT_GT(bySphere, 1000);
    EXPECT_GT(onNone, 1000);
}
