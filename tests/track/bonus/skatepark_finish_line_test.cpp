// The skate park's finish line: braking the runner, the camera hand-off, the prize box's rise,
// the draw of a prize table and the payment of its prizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_currency.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/keys/currency_type.h"
#include "track/bonus/prize_payment.h"
#include "track/bonus/skatepark_finish_line.h"
#include "track/bonus/skate_park_fixture.h"

namespace test {
namespace {

// Prize tables are walked from the last to the first, summing their chances.
TEST(PrizeTableDraw, TheFirstTableFromTheEndWhoseRunningSumCoversTheDrawIsChosen) {
    struct Case {
        std::vector<float> chances;
        float r;
        // The index of the table, or nullopt when the sum of all chances stays below r.
        std::optional<std::size_t> chosen;
    };
    // With chances 0.5 and 0.5, a draw of 0.3 is covered by the last table's 0.5, giving index 1;
    // 0.7 needs the sum of 1.0 and gives index 0. A sum equal to the draw covers it, as r = 0.5
    // shows. Chances of 0.2 and 0.3 add up to 0.5, so a draw of 0.6 finds no table.
    const Case cases[] = {
        {{0.5f, 0.5f}, 0.0f, 1},   {{0.5f, 0.5f}, 0.3f, 1},    {{0.5f, 0.5f}, 0.5f, 1},
        {{0.5f, 0.5f}, 0.7f, 0},   {{0.5f, 0.5f}, 1.0f, 0},    {{0.2f, 0.3f}, 0.6f, std::nullopt},
        {{0.2f, 0.3f}, 0.5f, 0},   {{0.9f, 0.1f}, 0.05f, 1},   {{}, 0.0f, std::nullopt},
        {{0.0f, 0.0f}, 0.1f, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<PrizesChances> tables;
        for (const float chance : c.chances) tables.push_back({chance, {}});
        EXPECT_EQ(PrizePayment::ChooseTable(tables, c.r), c.chosen) << "r = " << c.r << " over " << c.chances.size();
    }
}

// The test stands in for the camera. Crossing the line broadcasts BonusChest with a callback,
// which the listener here stores in rise; calling it starts the prize box's rise. A test can thus
// look at the time between the crossing and the rise, and decide how long it lasts.
class SkateparkFinishLineTest : public SkateParkTest {
protected:
    SkateparkFinishLineTest() {
        Enter();
        box = world.CreateGameObject("PrizeBox");
        box->transform().SetPosition({0, 0, 0});
        finish = world.CreateGameObject("Finish")->AddComponent<SkateparkFinishLine>();
        finish->SetBonusBox(box);
        Messenger::AddListener(TovoEvent::BonusEvents::BonusChest, OnChest());
    }
    // OnChest() builds a new callback for each call, so removal depends on the two comparing
    // equal; both are bound to &chestOffsets. It must happen before the members are destroyed,
    // because the callback writes to them.
    ~SkateparkFinishLineTest() override { Messenger::RemoveListener(TovoEvent::BonusEvents::BonusChest, OnChest()); }

    engine::Collider& RunnerCollider() const { return *runner->gameObject().GetComponentInChildren<engine::CapsuleCollider>(); }
    void Cross() { finish->OnTriggerEnter(RunnerCollider()); }
    // Builds an entry equal to the one the finish line puts in the runner's speed chain, so that
    // Contains can find it. It is bound to the current finish, and a test that replaces finish
    // gets a different entry.
    SpeedMultiplierEntry Braking() const { return SpeedMultiplierEntry::Bind<&SkateparkFinishLine::GetSpeedMultiplier>(finish); }
    // A slot of the box: a sprite and a label under the box.
    GUIPrizeObjects Slot(const char* name) {
        engine::GameObject* sprite = world.CreateGameObject(std::string(name) + "Sprite");
        engine::GameObject* label = world.CreateGameObject(std::string(name) + "Label");
        return {sprite->AddComponent<engine::SpriteRenderer>(), label->AddComponent<engine::TextMesh>()};
    }
    // Looks through the whole list, so it stays true whatever is logged after the win.
    bool Won() {
        const std::vector<std::string> events = AnalyticsEvents();
        return std::find(events.begin(), events.end(), "bonus_win") != events.end();
    }
    float Coins() const { return inventory->GetCurrency(CurrencyType::virtualCoin)->stock(); }
    float Consumable(ConsumableType type) const { return inventory->GetConsumableProduct(type)->stock(); }

    engine::GameObject* box = nullptr;
    SkateparkFinishLine* finish = nullptr;
    std::vector<float> chestOffsets;
    // Empty until the line is crossed; a test must call Cross() before it dereferences this.
    std::optional<Callback<>> rise;

private:
    Callback<Callback<>, float> OnChest() {
        return Callback<Callback<>, float>::Bind(&chestOffsets, [this](const Callback<>& action, float offset) {
            chestOffsets.push_back(offset);
            rise = action;
        });
    }
};

TEST_F(SkateparkFinishLineTest, CrossingHidesThePauseButtonAndAsksTheCameraForTheChestView) {
    // The entrance may have shown or hidden the button already; with the list cleared, the
    // comparison covers the crossing alone.
    pause.shown.clear();
    Cross();
    EXPECT_EQ(pause.shown, std::vector<bool>{false});
    EXPECT_EQ(chestOffsets, std::vector<float>{1.0f});
    EXPECT_EQ(finish->character(), runner);
    EXPECT_FLOAT_EQ(finish->currentSpeed(), 10.0f) << "the park's speed at the crossing";
}

TEST_F(SkateparkFinishLineTest, OnlyThePlayerCrossesTheLine) {
    engine::GameObject* other = world.CreateGameObject("Ball");
    other->SetTag("Obstacle");
    engine::Collider& collider = *other->AddComponent<engine::BoxCollider>();
    const std::size_t chain = runner->SpeedGetter().size();
    finish->OnTriggerEnter(collider);
    // The exit is tried as well, without a crossing before it: it must leave the speed chain alone
    // for a stranger too.
    finish->OnTriggerExit(collider);
    Steps(2);
    EXPECT_TRUE(chestOffsets.empty());
    EXPECT_EQ(finish->character(), nullptr);
    EXPECT_EQ(runner->SpeedGetter().size(), chain);
    EXPECT_FALSE(runner->SpeedGetter().Contains(Braking()));
}

TEST_F(SkateparkFinishLineTest, TheRunnerSlowsLinearlyToAStandstillInOneSecondWithOnlyTheBrakeInItsChain) {
    // Read before the crossing, because the brake scales down from this speed and the checks below
    // need the unbraked value.
    const float start = runner->currentSpeed();
    ASSERT_GT(start, 0.0f);
    Cross();
    const float step = engine::Time::fixedDeltaTime();
    float before = finish->time();
    // The frames must add up to more than the one second of braking; the checks after the loop
    // rely on the runner having come to rest.
    for (int frame = 0; frame < 90; ++frame) {
        Steps(1);
        // Reading the speed counts the frame's time when no physics step did; reading it
        // again changes nothing.
        const float speed = runner->currentSpeed();
        EXPECT_FLOAT_EQ(runner->currentSpeed(), speed);
        // time() goes on past 1 while the speed stays at 0, so it is clamped before it enters the
        // formula.
        const float t = std::min(finish->time(), 1.0f);
        EXPECT_GT(finish->time(), before) << "frame " << frame;
        // The speed is read by the physics step and by the test in the same frame. If each reading
        // added the frame's time, the clock would move by two steps here and the runner would stop
        // too early.
        EXPECT_LE(finish->time() - before, step + 1e-5f) << "a frame counts its time once, frame " << frame;
        before = finish->time();
        // A start of 10 gives 7.5 at t = 0.25 and 0 at t = 1.
        EXPECT_NEAR(speed, start * (1.0f - t), 1e-4f) << "frame " << frame;
        // What the chain holds is checked only while the brake is still at work.
        if (t < 1.0f) {
            EXPECT_EQ(runner->SpeedGetter().size(), 1u) << "the whole chain is the brake";
            EXPECT_TRUE(runner->SpeedGetter().Contains(Braking()));
        }
    }
    EXPECT_GE(finish->time(), 1.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 0.0f);
}

TEST_F(SkateparkFinishLineTest, ARunnerThatIsNotMovingForwardGetsNoBrake) {
    runner->StopMovement();
    Steps(2);
    // A precondition of the test: the line looks at the runner's forward velocity, so that must be
    // gone before the crossing.
    ASSERT_LE(runner->velocity().z, 0.0f);
    const std::size_t chain = runner->SpeedGetter().size();
    Cross();
    Steps(3);
    EXPECT_FALSE(runner->SpeedGetter().Contains(Braking()));
    EXPECT_EQ(runner->SpeedGetter().size(), chain);
    // Without a brake nobody reads its speed, so its clock has not started.
    EXPECT_EQ(finish->time(), 0.0f);
}

TEST_F(SkateparkFinishLineTest, LeavingTheLineStopsTheRunnerAndGivesBackItsChain) {
    // The crossing swaps the whole chain for the brake. The length is noted here so that the exit
    // can be seen to bring the earlier entries back, and not just to take the brake out.
    const std::size_t chain = runner->SpeedGetter().size();
    Cross();
    Steps(5);
    ASSERT_TRUE(runner->SpeedGetter().Contains(Braking()));
    finish->OnTriggerExit(RunnerCollider());
    EXPECT_FALSE(runner->SpeedGetter().Contains(Braking()));
    EXPECT_EQ(runner->SpeedGetter().size(), chain);
    Steps(2);
    EXPECT_FLOAT_EQ(runner->velocity().z, 0.0f) << "the motor is stopped";
}

TEST_F(SkateparkFinishLineTest, TheBoxFadesInFromItsFadeHeightAndOpensAboveItsTarget) {
    struct Case {
        float height;
        bool fading;
        bool open;
    };
    // The box fades in from 9 up to and including 13 and opens strictly above 13. The cases sit on
    // both edges: 8.99 rises without a fade, 9 fades, 13 still rises, 20 is open.
    const Case cases[] = {{20.0f, false, true}, {13.0f, true, false}, {10.0f, true, false},
                          {9.0f, true, false},  {8.99f, false, false}, {0.0f, false, false}};
    for (const Case& c : cases) {
        // Each case gets a finish line of its own, since the fade and the drawn prizes are kept in
        // it and would carry over from one height to the next.
        finish = world.CreateGameObject("Finish")->AddComponent<SkateparkFinishLine>();
        finish->SetBonusBox(box);
        // One table with a chance of 1 covers every draw from 0 to 1, so the draw is certain to
        // succeed. The table has no prizes, and the save callback is set all the same.
        finish->SetPrizesData({{1.0f, {}}});
        box->transform().SetPosition({0, c.height, 0});
        Steps(1);
        // One step of the rise: true means that the box is open and no longer moves, false that it
        // went up and needs another step.
        const bool open = finish->RiseStep();
        EXPECT_EQ(open, c.open) << "height " << c.height;
        EXPECT_EQ(finish->isFadingIn(), c.fading) << "height " << c.height;
        EXPECT_EQ(finish->hasSaveCallback(), c.open) << "the prizes are drawn when it opens";
        if (c.open) {
            EXPECT_FLOAT_EQ(box->transform().position().y, c.height) << "an open box stays";
        } else {
            EXPECT_GT(box->transform().position().y, c.height) << "it rises";
        }
    }
}

TEST_F(SkateparkFinishLineTest, TheCameraStartsTheRiseAndFiveRealSecondsAfterOpeningThePrizesArePaid) {
    finish->SetPrizesData({{1.0f, {{"Sprites/Coins", PrizeType::VirtualCoin, 100}}}});
    finish->SetObjectPrizes({Slot("Slot0")});
    // Just under the opening height of 13, so a short rise is enough once the camera calls back.
    box->transform().SetPosition({0, 12.9f, 0});
    const float coins = Coins();
    Cross();
    ASSERT_TRUE(rise.has_value());
    Steps(30);
    EXPECT_FLOAT_EQ(box->transform().position().y, 12.9f) << "nothing rises before the camera calls back";
    (*rise)();
    ASSERT_TRUE(StepUntil([this] { return finish->hasSaveCallback(); })) << "the box opens";
    // Slowed down only after the box has opened. A wait in scaled time would now last four times
    // as long, 20 real seconds instead of 5.
    engine::Time::SetTimeScale(0.25f);
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++frames;
        return Won();
    }));
    // kStep is the real length of a frame, so the count should be near 5 / kStep, with three
    // frames of leeway.
    EXPECT_NEAR(static_cast<float>(frames), 5.0f / kStep, 3.0f) << "five seconds of real time, whatever the time scale";
    EXPECT_FLOAT_EQ(Coins(), coins + 100.0f);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); })) << "the section ends";
}

TEST_F(SkateparkFinishLineTest, WithNoTableDrawnNothingIsShownOrPaidYetTheParkEndsAsAWin) {
    // A chance of 0 can only be drawn by r = 0 exactly.
    finish->SetPrizesData({{0.0f, {{"Sprites/Coins", PrizeType::VirtualCoin, 100}}}});
    const GUIPrizeObjects slot = Slot("Slot0");
    finish->SetObjectPrizes({slot});
    // Already above the opening height, so the box opens on the first step of the rise and the
    // draw takes place at once.
    box->transform().SetPosition({0, 20.0f, 0});
    const float coins = Coins();
    Cross();
    (*rise)();
    EXPECT_FALSE(finish->hasSaveCallback());
    EXPECT_EQ(slot.elemText->text, "");
    EXPECT_EQ(slot.elemSprite->sprite, "");
    // The win does not depend on a payment: it is still reached when no save callback was set.
    ASSERT_TRUE(StepUntil([this] { return Won(); }));
    EXPECT_FLOAT_EQ(Coins(), coins);
}

TEST_F(SkateparkFinishLineTest, TheDrawnTableFillsTheSlotsItHasPrizesFor) {
    // The chance of 1 makes the draw certain, so the test can name the sprites and amounts it
    // expects.
    finish->SetPrizesData({{1.0f,
                            {{"Sprites/Coins", PrizeType::VirtualCoin, 250},
                             {"Sprites/Board", PrizeType::Board, 2}}}});
    const std::vector<GUIPrizeObjects> slots = {Slot("Slot0"), Slot("Slot1"), Slot("Slot2")};
    // Slots and prizes are paired by index: three slots against two prizes leave the last slot
    // untouched.
    finish->SetObjectPrizes(slots);
    // Called directly, so the prizes are drawn without a crossing or a rise.
    finish->SetPrizes();
    EXPECT_EQ(slots[0].elemSprite->sprite, "Sprites/Coins");
    EXPECT_EQ(slots[0].elemText->text, "250");
    EXPECT_EQ(slots[1].elemSprite->sprite, "Sprites/Board");
    EXPECT_EQ(slots[1].elemText->text, "2");
    EXPECT_EQ(slots[2].elemSprite->sprite, "") << "a slot without a prize stays empty";
    EXPECT_EQ(slots[2].elemText->text, "");
    EXPECT_TRUE(finish->hasSaveCallback());
}

TEST_F(SkateparkFinishLineTest, EachPrizeTypeAddsItsAmountToItsStock) {
    // The last four fields are the increase expected in each stock, not its final value.
    struct Case {
        PrizeType type;
        int amount;
        float coins;
        float premium;
        float boards;
        float pickups;
    };
    // Jetpack and Board both add to the Board stock, and MultiplayerPickup adds to PickupBox. The
    // number 9 matches none of the paid types and must change nothing.
    const Case cases[] = {
        {PrizeType::VirtualCoin, 100, 100, 0, 0, 0}, {PrizeType::PremiumCoin, 5, 0, 5, 0, 0},
        {PrizeType::Jetpack, 2, 0, 0, 2, 0},         {PrizeType::Board, 3, 0, 0, 3, 0},
        {PrizeType::MultiplayerPickup, 4, 0, 0, 0, 4}, {static_cast<PrizeType>(9), 7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Stock the player already has is kept.
        inventory->GetConsumableProduct(ConsumableType::Board)->SetStock(1.0f);
        inventory->GetConsumableProduct(ConsumableType::PickupBox)->SetStock(1.0f);
        // Coins and premium coins pile up from case to case, so they are compared as differences.
        // The two consumables are set back to 1 each round and can be compared with 1 plus the
        // amount.
        const float coins = Coins();
        const float premium = inventory->GetCurrency(CurrencyType::premiumCoin)->stock();
        // Static and given its list directly, so the payment is tested without a box, a draw or a
        // wait. The empty sprite name plays no part in it.
        SkateparkFinishLine::SavePrizeData({{"", c.type, c.amount}});
        EXPECT_FLOAT_EQ(Coins() - coins, c.coins) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(inventory->GetCurrency(CurrencyType::premiumCoin)->stock() - premium, c.premium)
            << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(Consumable(ConsumableType::Board), 1.0f + c.boards) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(Consumable(ConsumableType::PickupBox), 1.0f + c.pickups) << static_cast<int>(c.type);
    }
}

TEST_F(SkateparkFinishLineTest, ATableOfSeveralPrizesPaysThemAll) {
    const float coins = Coins();
    inventory->GetConsumableProduct(ConsumableType::Board)->SetStock(0.0f);
    // The coin prize appears twice, on both sides of another type: 40 and 60 must add up to 100,
    // so a later entry neither replaces an earlier one nor is skipped.
    SkateparkFinishLine::SavePrizeData({{"", PrizeType::VirtualCoin, 40},
                                        {"", PrizeType::Board, 1},
                                        {"", PrizeType::VirtualCoin, 60}});
    EXPECT_FLOAT_EQ(Coins(), coins + 100.0f);
    EXPECT_FLOAT_EQ(Consumable(ConsumableType::Board), 1.0f);
}

}  // namespace
}  // namespace test
