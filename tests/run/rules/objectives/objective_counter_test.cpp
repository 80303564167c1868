#include "run/rules/objectives/objective_counter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/rules/objectives/conditional_objective_counter.h"

namespace {

enum class Op { Add, Set, AddOne, Force, Enter, Exit, Start, Stop, Update };

struct Step {
    Op op;
    float value;
    float expected;  // the quantity after the step
};

void Apply(ObjectiveCounter& counter, const Step& step) {
    auto* const conditional = dynamic_cast<ConditionalObjectiveCounter*>(&counter);
    switch (step.op) {
        case Op::Add: counter.AddQuantity(step.value); break;
        case Op::Set: counter.SetQuantity(step.value); break;
        case Op::AddOne: counter.AddOne(); break;
        case Op::Force: counter.ForceQuantity(step.value); break;
        case Op::Enter: Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus); break;
        case Op::Exit: Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus); break;
        case Op::Start: conditional->StartCounting(); break;
        case Op::Stop: conditional->StopCounting(); break;
        case Op::Update: conditional->UpdateQuantity(step.value); break;
    }
}

class Counters : public ::testing::Test {
protected:
    Counters() { RegisterRunTypes(); }

    template <class T>
    void Run(const std::vector<std::vector<Step>>& cases) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            T* const counter = world.CreateGameObject("Counter")->AddComponent<T>();
            for (std::size_t s = 0; s < cases[i].size(); ++s) {
                Apply(*counter, cases[i][s]);
                EXPECT_FLOAT_EQ(counter->quantity(), cases[i][s].expected) << "case " << i << " step " << s;
            }
            world.DestroyImmediate(&counter->gameObject());
        }
    }

    engine::World world;
};

TEST_F(Counters, BonusSectionsFreezeCountingAndCorrectRunningTotals) {
    Run<ObjectiveCounter>({
        // 100 before the section, 180 at the first report after it: later totals lose 80.
        {{Op::Set, 100, 100}, {Op::Enter, 0, 100}, {Op::Set, 150, 100}, {Op::Exit, 0, 100}, {Op::Set, 180, 100},
         {Op::Set, 200, 120}},
        // Adds while frozen are lost.
        {{Op::AddOne, 0, 1}, {Op::Enter, 0, 1}, {Op::Add, 5, 1}, {Op::AddOne, 0, 1}, {Op::Exit, 0, 1}, {Op::Add, 2.5f, 3.5f}},
        // Forcing works while frozen and drops the correction.
        {{Op::Set, 100, 100}, {Op::Enter, 0, 100}, {Op::Force, 7, 7}, {Op::Exit, 0, 7}, {Op::Set, 180, 100},
         {Op::Force, 50, 50}, {Op::Set, 200, 200}},
        // Two sections in a row before the next report: the correction is taken once.
        {{Op::Set, 10, 10}, {Op::Enter, 0, 10}, {Op::Exit, 0, 10}, {Op::Enter, 0, 10}, {Op::Exit, 0, 10},
         {Op::Set, 30, 10}, {Op::Set, 35, 15}},
    });
}

TEST_F(Counters, ConditionalCountersAddOnlyWhatGrowsWhileCounting) {
    Run<ConditionalObjectiveCounter>({
        // Totals 50, 60, 75 with counting switched on between 60 and 75 gain 15.
        {{Op::Update, 50, 0}, {Op::Update, 60, 0}, {Op::Start, 0, 0}, {Op::Update, 75, 15}},
        // Adds outside counting still move the last total.
        {{Op::Start, 0, 0}, {Op::Add, 5, 5}, {Op::Stop, 0, 5}, {Op::Add, 3, 5}, {Op::Start, 0, 5}, {Op::Update, 10, 7}},
        // A bonus entry switches counting off for good; starting while frozen does nothing.
        {{Op::Start, 0, 0}, {Op::Enter, 0, 0}, {Op::Start, 0, 0}, {Op::Exit, 0, 0}, {Op::Update, 10, 0},
         {Op::Start, 0, 0}, {Op::Update, 20, 10}},
        // A set is a running total for the base and the last total alike.
        {{Op::Set, 40, 40}, {Op::Start, 0, 40}, {Op::Update, 50, 50}, {Op::AddOne, 0, 51}},
        // Frozen: updates are lost, and do not move the last total.
        {{Op::Start, 0, 0}, {Op::Update, 10, 10}, {Op::Enter, 0, 10}, {Op::Update, 30, 10}, {Op::Exit, 0, 10},
         {Op::Start, 0, 10}, {Op::Update, 35, 35}},
    });
}

TEST_F(Counters, EveryChangeCallsTheCallbackAndFrozenStepsDoNot) {
    int calls = 0;
    auto* const counter = world.CreateGameObject("Counter")->AddComponent<ObjectiveCounter>();
    counter->SetOnQuantityUpdated(Callback<>::Bind(&calls, [&calls] { ++calls; }));
    counter->AddOne();
    counter->SetQuantity(4);
    Messenger::Broadcast<>(TovoEvent::BonusEvents::EnterBonus);
    counter->AddOne();
    counter->SetQuantity(5.0f);
    EXPECT_EQ(calls, 2);
    counter->ForceQuantity(9);
    EXPECT_EQ(calls, 3);
}

}  // namespace
