// The authored skate parks ridden from entry to their end: the controls block and the finish
// line on the park's street, the run camera's chest view, the prize box rising and opening, the
// prizes paid and the section ended; in the tutorial park the points start every step in order.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_currency.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/keys/currency_type.h"
#include "run/camera/camera_controller.h"
#include "track/bonus/skatepark_finish_line.h"
#include "track/obstacles/obstacle_module.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/spawners/bonus_spawner.h"
#include "track/tutorial/skate_park_tutorial_point.h"
#include "skate_park_fixture.h"

namespace test {
namespace {

// What the player owns of everything a prize can pay.
struct Stocks {
    // Four plain sums, used both for what is owned and for what the box shows, so that a payment
    // can be compared field by field.
    float coins = 0.0f;
    float premium = 0.0f;
    float boards = 0.0f;
    float pickups = 0.0f;
};

// The run camera follows the runner; the park is the authored one.
class SkateParkRide : public SkateParkTest {
protected:
    SkateParkRide() {
        const engine::GameObject* rigSource = world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig");
        camera = world.Instantiate(*rigSource)->GetComponent<CameraController>();
        // The runner was made before this camera, so its arrival is announced again by hand; the
        // rig has to exist first to hear it.
        Messenger::Broadcast<ZorvikCharacter*>(TovoEvent::GameStateEvents::CharacterInstanceChanged, runner);
        Messenger::AddListener(TovoEvent::TutorialEvents::SkateParkPhaseStarted, OnStarted());
        Steps(1);
    }
    // The listener points into this object and the messenger is shared by the tests, so it has to
    // be removed before the object goes.
    ~SkateParkRide() override { Messenger::RemoveListener(TovoEvent::TutorialEvents::SkateParkPhaseStarted, OnStarted()); }

    // Into the authored park until the first park street lies on the path.
    void EnterAuthoredPark() {
        auto* authored =
            world.resources().LoadTemplate("Prefabs/Track/Bonus/SkateParkSetting")->GetComponent<SkateParkBonusSetting>();
        ASSERT_NE(authored, nullptr);
        rules->ActiveBonus(authored);
        ASSERT_NE(dynamic_cast<BonusSpawner*>(rules->spawnerInstance()), nullptr);
        // The first streets on the path may still be the run's own, so frames are run until one of
        // the park's is laid; `parkStreet` and `finish` are set from it.
        ASSERT_TRUE(StepUntil([this] { return FirstParkStreet() != nullptr; }));
        parkStreet = FirstParkStreet();
        finish = parkStreet->gameObject().GetComponentInChildren<SkateparkFinishLine>();
        ASSERT_NE(finish, nullptr) << parkStreet->streetId() << " ends at a finish line";
    }
    // The first street of the bonus spawner on the path.
    StreetController* FirstParkStreet() const {
        std::vector<StreetController*> streets;
        world.FindObjectsOfType(streets);
        StreetController* first = nullptr;
        for (StreetController* street : streets) {
            const int index = path->GetStreetIndex(street);
            // A negative index means the street is not on the path. The prefix fits both
            // SkateParkStreet and SkateParkTutorialStreet and leaves out the run's own streets.
            if (index < 0 || street->streetId().rfind("SkatePark", 0) != 0) continue;
            // The search promises no order along the path, so the lowest index decides: of park
            // streets at 4 and 2, the one at 2 is kept.
            if (!first || index < path->GetStreetIndex(first)) first = street;
        }
        return first;
    }
    // Nobody steers round the random module's obstacles here: the module goes.
    void RemoveModules() {
        std::vector<ObstacleModule*> modules;
        world.FindObjectsOfType(modules);
        // Removed at once and not at the end of the frame, so the next step already runs without
        // their colliders.
        for (ObstacleModule* module : modules) world.DestroyImmediate(&module->gameObject());
    }
    // The obstacles of the first park street go too: only the points and the finish stay.
    void RemoveStreetObstacles() {
        // Looks under `parkStreet` alone, so EnterAuthoredPark() has to run first, and obstacles
        // on other streets stay.
        std::vector<ObstacleController*> obstacles;
        parkStreet->gameObject().GetComponentsInChildren(obstacles);
        for (ObstacleController* obstacle : obstacles) world.DestroyImmediate(&obstacle->gameObject());
    }
    engine::GameObject* Box() const {
        // Null when the street has no box at this path; the caller checks that before it reads the
        // slots.
        engine::Transform* box = parkStreet->transform().Find("Finish/PrizeBox");
        return box ? &box->gameObject() : nullptr;
    }
    // Positions are compared as distances along the path, the same measure as the tutorial points'
    // pointDistance().
    float DistanceOf(const engine::Transform& t) const { return path->GetDistance(t.position()); }
    bool Won() {
        // AnalyticsEvents() waits for the sender's workers before it lists the names, so a win
        // already handed to them is not missed.
        const std::vector<std::string> names = AnalyticsEvents();
        return std::find(names.begin(), names.end(), "bonus_win") != names.end();
    }
    Stocks Owned() const {
        return {inventory->GetCurrency(CurrencyType::virtualCoin)->stock(), inventory->GetCurrency(CurrencyType::premiumCoin)->stock(),
                inventory->GetConsumableProduct(ConsumableType::Board)->stock(),
                inventory->GetConsumableProduct(ConsumableType::PickupBox)->stock()};
    }
    // What the box's slots show, added up by the stock their sprite stands for.
    Stocks Shown() const {
        Stocks shown;
        // Each sprite leads to a pointer to the member it adds to, so one loop can fill all four
        // sums.
        const std::map<std::string, float Stocks::*> stockOfSprite = {{"UI/DailyGift/DayIconCoins", &Stocks::coins},
                                                                      {"UI/Icons/Currency/premiumCoin", &Stocks::premium},
                                                                      {"UI/DailyGift/DayIconBoard", &Stocks::boards},
                                                                      {"UI/DailyGift/DayIconGift", &Stocks::pickups}};
        std::vector<engine::SpriteRenderer*> icons;
        Box()->GetComponentsInChildren(icons);
        for (const engine::SpriteRenderer* icon : icons) {
            const auto stock = stockOfSprite.find(icon->sprite);
            // An unknown sprite is reported without leaving the loop; the check two lines on then
            // keeps the end iterator from being read.
            EXPECT_NE(stock, stockOfSprite.end()) << "slot sprite '" << icon->sprite << "'";
            // The amount is a text beside the icon under the same parent, so the search goes up
            // one level first.
            const auto* amount = icon->transform().parent()->Find("Amount")->gameObject().GetComponent<engine::TextMesh>();
            // Slots of the same kind add up: coin texts of "50" and "100" show 150 coins.
            if (stock != stockOfSprite.end() && amount) shown.*(stock->second) += std::strtof(amount->text.c_str(), nullptr);
        }
        return shown;
    }

    const std::vector<Phase>& started() const { return m_started; }

    CameraController* camera = nullptr;
    // Hides the fixture's member of the same name. That one is the street built in code; this one
    // is the authored street on the path, null until EnterAuthoredPark() has run.
    StreetController* parkStreet = nullptr;
    SkateparkFinishLine* finish = nullptr;

private:
    Callback<Phase> OnStarted() {
        // Each call makes a new callback. The address of `m_started` is the same in all of them,
        // which lets the removal in the destructor match the listener added in the constructor.
        return Callback<Phase>::Bind(&m_started, [this](Phase phase) { m_started.push_back(phase); });
    }
    std::vector<Phase> m_started;
};

TEST_F(SkateParkRide, TheParkEndsAtItsFinishLineWhereTheBoxOpensAndPaysItsPrizes) {
    EnterAuthoredPark();
    EXPECT_EQ(parkStreet->streetId(), "SkateParkStreet");
    ASSERT_TRUE(StepUntil([] { return Mask() == ReadControls::kAllGestures; })) << "the intro hands over the controls";
    RemoveModules();
    const engine::Transform* block = parkStreet->transform().Find("Finish/BlockControls");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(Box(), nullptr);
    // Measured once while the street lies on the path, then used as the fixed mark for where the
    // block stands and where the runner stops.
    const float finishAt = DistanceOf(finish->transform());
    EXPECT_GT(DistanceOf(*block), DistanceOf(parkStreet->transform()) + 150.0f) << "a park of some length first";
    EXPECT_LT(DistanceOf(*block), finishAt) << "the controls go before the line";
    EXPECT_LT(finishAt, DistanceOf(parkStreet->transform()) + parkStreet->streetLength());

    // The ride starts in the left lane, so that the centre lane found after the block is the
    // result of steering and not where the runner already was.
    SwipeFor(Flag::Left);
    ASSERT_TRUE(StepUntil([this] { return runner->transform().position().x < -2.9f; })) << "riding the left lane";
    // One unit past the block, so the runner has surely gone through it when the mask and lane are
    // read.
    ASSERT_TRUE(StepUntil([&] { return DistanceOf(runner->transform()) > DistanceOf(*block) + 1.0f; }));
    EXPECT_EQ(Mask(), Flag::None) << "no swipes before the finish";
    EXPECT_FLOAT_EQ(runner->currentLane(), 0.0f) << "steered to the centre lane";

    // Taken shortly before the line, so that anything gained earlier on the ride is not mistaken
    // for a prize.
    const Stocks before = Owned();
    ASSERT_TRUE(StepUntil([this] { return finish->character() != nullptr; })) << "the runner crosses the line";
    EXPECT_NEAR(runner->transform().position().x, 0.0f, 0.05f);
    EXPECT_EQ(camera->currentIndex(), CameraController::kBonusChestPreset);
    // Counts frames from the crossing; at 0.02 s each, the 1.1 s allowed are about 55 of them,
    // with the lambda's first check included.
    int brakingFrames = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++brakingFrames;
        return runner->velocity().z <= 0.0f;
    }));
    EXPECT_LE(brakingFrames * kStep, 1.1f) << "a stop within a second";
    EXPECT_LT(DistanceOf(runner->transform()), finishAt + 14.0f) << "it stands on the line's zone";
    EXPECT_FALSE(runner->isDead());

    ASSERT_TRUE(StepUntil([this] { return finish->isFadingIn(); })) << "the camera starts the rise";
    // From here until the win the prizes are drawn and visible but not yet paid, so this is the
    // moment to read the slots and confirm that the coins have not moved.
    ASSERT_TRUE(StepUntil([this] { return finish->hasSaveCallback(); })) << "the box opens";
    EXPECT_GT(Box()->transform().position().y, 13.0f);
    const Stocks shown = Shown();
    EXPECT_GT(shown.coins + shown.premium + shown.boards + shown.pickups, 0.0f) << "every authored table pays something";
    EXPECT_EQ(Owned().coins, before.coins) << "nothing is paid while the box shows the prizes";

    ASSERT_TRUE(StepUntil([this] { return Won(); }));
    const Stocks after = Owned();
    // Each stock must grow by exactly what its slots showed, and one with no slot must not change:
    // with coins alone in the box, the other three differences are 0.
    EXPECT_FLOAT_EQ(after.coins - before.coins, shown.coins);
    EXPECT_FLOAT_EQ(after.premium - before.premium, shown.premium);
    EXPECT_FLOAT_EQ(after.boards - before.boards, shown.boards);
    EXPECT_FLOAT_EQ(after.pickups - before.pickups, shown.pickups);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); })) << "the section ends";
    EXPECT_NE(dynamic_cast<TestSpawner*>(rules->spawnerInstance()), nullptr) << "back on the run's spawner";
    EXPECT_NE(std::find(events.heard().begin(), events.heard().end(), "ExitBonus"), events.heard().end());
    EXPECT_FALSE(runner->isDead());
    Seconds(1.0f);
    EXPECT_GT(runner->velocity().z, 0.0f) << "the run goes on";
    // The listener has been on since the constructor, so an empty list covers the whole ride and
    // not just its end.
    EXPECT_TRUE(started().empty()) << "the finished tutorial's park has no tutorial points";
}

TEST_F(SkateParkRide, TheTutorialParkStartsEveryStepInOrderAndEndsAtItsFinishLine) {
    // Saved before entry, because the choice between the two parks depends on it: any phase below
    // Completed leads to the tutorial street.
    SetSkateParkPhase(Phase::Step0);
    EnterAuthoredPark();
    EXPECT_EQ(parkStreet->streetId(), "SkateParkTutorialStreet");
    Steps(1);
    RemoveStreetObstacles();
    std::vector<SkateParkTutorialPoint*> points;
    parkStreet->gameObject().GetComponentsInChildren(points);
    // Eleven points ask for a move and the twelfth marks the tutorial as completed.
    ASSERT_EQ(points.size(), 12u) << "one point per step";
    // Starts at 1 because each point is compared with the one before it. A phase difference of
    // exactly 1 rules out a gap or a repeat, and the growing distance means the runner meets them
    // in that order.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_EQ(static_cast<int>(points[i]->tutorialPhase()), static_cast<int>(points[i - 1]->tutorialPhase()) + 1);
        EXPECT_GT(points[i]->pointDistance(), points[i - 1]->pointDistance()) << "in step order along the track";
    }
    EXPECT_LT(points.back()->pointDistance(), DistanceOf(finish->transform()));

    // Each step: wait for it to start and for time to stand still, then make its move.
    struct Move {
        Phase step;
        Flag gesture;
    };
    // Serves twice: it drives the ride below and, with Completed added, is the list that the
    // recorded phases must equal.
    const Move moves[] = {
        {Phase::JumpStep1, Flag::Up},     {Phase::CrouchStep2, Flag::Down},   {Phase::JumpStep3, Flag::Up},
        {Phase::CrouchStep4, Flag::Down}, {Phase::JumpStep5, Flag::Up},       {Phase::MoveRightStep6, Flag::Right},
        {Phase::JumpStep7, Flag::Up},     {Phase::MoveLeftStep8, Flag::Left}, {Phase::JumpStep9, Flag::Up},
        {Phase::JumpStep10, Flag::Up},    {Phase::MoveRightStep11, Flag::Right},
    };
    for (const Move& move : moves) {
        // The rules are looked up again at every check and tested for null first, since park()
        // gives null when the running rules are not the skate park's.
        ASSERT_TRUE(StepUntil([&] { return park() && park()->tutorialPhase() == move.step; }))
            << "step " << static_cast<int>(move.step) << " starts";
        // The mask must equal the one gesture, not merely contain it, so a step that also lets
        // other swipes through fails here.
        ASSERT_TRUE(StepUntil([&] { return Mask() == move.gesture; }));
        // Waited for separately, as the mask and the halt need not come in the same frame. Steps
        // still run at a time scale of 0, which is what lets the swipe be read.
        ASSERT_TRUE(StepUntil([this] { return TimeScale() == 0.0f; }));
        SwipeFor(move.gesture);
        // Stops at the first death and names its step; going on would only make the later waits
        // run out.
        ASSERT_FALSE(runner->isDead()) << "step " << static_cast<int>(move.step);
    }
    ASSERT_TRUE(StepUntil([this] { return park() && park()->tutorialPhase() == Phase::Completed; }));
    // The end of the tutorial is saved as well as held by the rules, so it counts as finished
    // after this park is gone.
    EXPECT_EQ(SavedPhase(), static_cast<int>(Phase::Completed));
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);

    ASSERT_TRUE(StepUntil([this] { return finish->character() != nullptr; })) << "the move obstacles were all cleared";
    ASSERT_TRUE(StepUntil([this] { return Won(); }));
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    EXPECT_FALSE(runner->isDead());
    Seconds(1.0f);
    EXPECT_GT(runner->velocity().z, 0.0f) << "the run goes on";
    // Compares order and number together: eleven moves and Completed make 12 entries, so a point
    // that fired twice would give 13 and fail.
    std::vector<Phase> expected;
    for (const Move& move : moves) expected.push_back(move.step);
    expected.push_back(Phase::Completed);
    EXPECT_EQ(started(), expected) << "every point fires once, in step order";
}

}  // namespace
}  // namespace test
