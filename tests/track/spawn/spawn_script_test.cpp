/*
 * Checks how a SpawnScript chooses streets and obstacles while it walks through its elements. A
 * test makes templates, passes them to MakeRegistry and creates the script afterwards, because the
 * script takes its lists from the registry of the rules when it is instantiated. It then calls
 * GetNextStreet, often through Next, and reads currentElement after each call. The cases cover
 * counts and cycles, transitions, jetpack flights, list updates, pass conditions, obstacles, and
 * what is answered and logged when no street can be found. Several of them seed the world's random
 * generator to make their draws repeatable.
 */
#include <set>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "track/spawn/last_street_type_condition.h"
#include "track/spawn/spawn_script_condition.h"
#include "track/spawn/spawn_script_fixture.h"

namespace {

using test::Generic;
using test::SpawnScriptTest;

// The answers of a script split into runs of one element each.
struct ElementRun {
    int element;
    std::vector<StreetController*> streets;
};

class SpawnScriptCycles : public test::SpawnScriptTest {
protected:
    // Calls until `count` runs have begun; the last one is still open.
    static std::vector<ElementRun> Runs(SpawnScript& script, std::size_t count) {
        std::vector<ElementRun> runs;
        // Goes on until count + 1 runs exist, since the first street of the following run proves
        // that the last wanted one is complete. The limit of 1000 calls ends the loop for a script
        // that stays on one element.
        for (int call = 0; call < 1000 && runs.size() <= count; ++call) {
            StreetController* street = script.GetNextStreet();
            // The element is read after GetNextStreet, which may have moved on, so a transition is
            // counted in the run of the element it leads to. A run ends when the index changes; an
            // element that follows itself would give one long run.
            if (runs.empty() || runs.back().element != script.currentElement()) runs.push_back({script.currentElement(), {}});
            runs.back().streets.push_back(street);
        }
        // Cuts off the extra run. If the call limit was hit first, this pads the result with runs
        // of element 0 that have no streets, which the callers' checks of counts would show.
        runs.resize(count);
        return runs;
    }
};

TEST_F(SpawnScriptCycles, TwoFullCyclesPlaceEachElementsCountAndEnterTheOnceOnlyElementOnce) {
    StreetController* c1 = City("c1");
    StreetController* c2 = City("c2");
    StreetController* b1 = Beach("b1");
    StreetController* b2 = Beach("b2");
    // City streets allow only city streets after them, so the way to the beach needs this joint.
    // Beach streets allow both types, so the way back needs none.
    StreetController* joint = StreetTemplate("joint", cityOrBeach, beach);
    MakeRegistry({.streets = {c1, c2, b1, b2}, .transitions = {Transition(city, beach, joint)}});
    SpawnScriptElement intro = Element(city, 1, 1);
    // Takes the element out of later cycles: the walk goes 0, 1, 2 and then 1, 2 again.
    intro.dontLoop = true;
    world.random().InitState(11);
    SpawnScript* script = Script({intro, Element(city, 2, 4), Element(beach, 1, 3)});

    const std::vector<ElementRun> runs = Runs(*script, 5);
    ASSERT_EQ(runs.size(), 5u);
    const int expectedElements[] = {0, 1, 2, 1, 2};
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].element, expectedElements[i]) << "run " << i;
    EXPECT_EQ(runs[0].streets.size(), 1u);

    const std::set<StreetController*> cityStreets{c1, c2};
    const std::set<StreetController*> beachStreets{b1, b2};
    // Carried over from run to run, so a repeat across the border between the intro and the next
    // city element is caught too.
    StreetController* previous = runs[0].streets[0];
    for (std::size_t i = 1; i < runs.size(); ++i) {
        // A copy, because the joint is taken off its front before counting: a transition does not
        // use up the element's count. A beach run with a count of 3 therefore has 4 streets.
        std::vector<StreetController*> counted = runs[i].streets;
        if (runs[i].element == 2) {
            ASSERT_EQ(counted.front(), joint) << "the city street does not allow a beach street: transition first";
            previous = joint;
            counted.erase(counted.begin());
        }
        const auto& fitting = runs[i].element == 1 ? cityStreets : beachStreets;
        const int min = runs[i].element == 1 ? 2 : 1;
        const int max = runs[i].element == 1 ? 4 : 3;
        EXPECT_GE(static_cast<int>(counted.size()), min) << "run " << i;
        EXPECT_LE(static_cast<int>(counted.size()), max) << "run " << i;
        for (StreetController* street : counted) {
            EXPECT_EQ(fitting.count(street), 1u) << "run " << i;
            EXPECT_NE(street, previous) << "no template twice in a row without allowRepe";
            previous = street;
        }
    }
}

TEST_F(SpawnScriptCycles, ElementCountsCoverMinToMaxInclusive) {
    MakeRegistry({.streets = {City("c1"), City("c2"), Beach("b1")},
                  .transitions = {Transition(city, beach, StreetTemplate("joint", cityOrBeach, beach))}});
    world.random().InitState(3);
    // The two elements alternate, so 60 runs give element 0 thirty draws from 2, 3 and 4. Beach
    // streets allow city streets, so no transition is mixed into its runs and their size is the
    // drawn count.
    SpawnScript* script = Script({Element(city, 2, 4), Element(beach, 1, 1)});
    std::set<std::size_t> counts;
    for (const ElementRun& run : Runs(*script, 60)) {
        if (run.element == 0) counts.insert(run.streets.size());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(SpawnScriptTest, TheLowerScoringTransitionGoesFirstAndTheCandidateFollowsOnTheNextCall) {
    StreetController* c = City("c");
    StreetController* b = Beach("b");
    StreetController* narrow = StreetTemplate("narrow", cityOrBeach, beach);
    StreetController* wide = StreetTemplate("wide", cityOrBeach, beach);
    // City to beach scores 2 + 2 = 4; the mixed types score 3 + 3 = 6.
    MakeRegistry({.streets = {c, b},
                  .transitions = {Transition(city, beach, narrow), Transition(cityOrBeach, cityOrBeach, wide)}});
    SpawnScript* script = Script({Element(city, 1, 1), Element(beach, 1, 1)});
    const auto placed = Next(*script, 3);
    EXPECT_EQ(placed[0].street, c);
    // The city street does not allow b, so b is held back and a transition is placed instead;
    // narrow wins with 4 against 6.
    EXPECT_EQ(placed[1].street, narrow);
    EXPECT_EQ(placed[1].element, 1) << "placed for the beach element";
    EXPECT_EQ(placed[2].street, b) << "the buffered candidate, without a new element";
    EXPECT_EQ(script->lastStreet(), b);
}

TEST_F(SpawnScriptTest, TransitionChoiceTakesTheLowestPositiveScoreAndTheLaterOfEqualScores) {
    StreetController* first = StreetTemplate("first", cityOrBeach, beach);
    StreetController* second = StreetTemplate("second", cityOrBeach, beach);
    StreetController* third = StreetTemplate("third", cityOrBeach, beach);
    // In the row "no street" the transition with the lowest score has a null street, and null is
    // the answer although third could be placed at a score of 6. The rows "one way only" and "both
    // ways" ask for beach to city, against the authored direction, which is open only with
    // bothWays.
    const struct {
        const char* name;
        std::vector<StreetTransition> transitions;
        EnviromentType in, out;
        StreetController* expected;
    } cases[] = {
        {"6 then 4", {Transition(cityOrBeach, cityOrBeach, first), Transition(city, beach, second)}, city, beach, second},
        {"4 then 6", {Transition(city, beach, first), Transition(cityOrBeach, cityOrBeach, second)}, city, beach, first},
        {"tie: the later", {Transition(city, beach, first), Transition(city, beach, second)}, city, beach, second},
        {"one way only", {Transition(city, beach, first)}, beach, city, nullptr},
        {"both ways", {Transition(city, beach, first, true)}, beach, city, first},
        {"no street", {Transition(city, beach, nullptr), Transition(cityOrBeach, cityOrBeach, third)}, city, beach, nullptr},
        {"none", {}, city, beach, nullptr},
    };
    // Each row needs its own registry and a script made after it, as the script takes over the
    // transitions when it is created.
    for (const auto& c : cases) {
        MakeRegistry({.streets = {City("c")}, .transitions = c.transitions});
        SpawnScript* script = Script({Element(city, 1, 1)});
        EXPECT_EQ(script->GetTransitionStreet(c.in, c.out), c.expected) << c.name;
    }
}

TEST_F(SpawnScriptTest, WithoutATransitionTheCandidateIsPlacedAndTheGapLogged) {
    StreetController* c = City("c");
    StreetController* b = Beach("b");
    // The city street does not allow a beach street and no transition is given, so nothing can
    // join the two.
    MakeRegistry({.streets = {c, b}});
    SpawnScript* script = Script({Element(city, 1, 1), Element(beach, 1, 1)});
    test::LogCapture log;
    const auto placed = Next(*script, 2);
    // The candidate comes on the second call itself; no call is spent on answering null for the
    // absent transition.
    EXPECT_EQ(placed[1].street, b);
    EXPECT_TRUE(log.Contains("SpawnScript Pasando sin transicion!"));
}

TEST_F(SpawnScriptTest, WithoutAllowRepeATemplateNeverFollowsItselfUnlessItIsTheOnlyOne) {
    StreetController* c1 = City("c1");
    StreetController* c2 = City("c2");
    MakeRegistry({.streets = {c1, c2}});
    world.random().InitState(5);
    // Minimum and maximum are equal, so the count is 40 and all the calls stay within one element.
    SpawnScript* strict = Script({Element(city, 40, 40)});
    const auto placed = Next(*strict, 40);
    for (std::size_t i = 1; i < placed.size(); ++i) EXPECT_NE(placed[i].street, placed[i - 1].street) << i;

    SpawnScriptElement repeating = Element(city, 40, 40);
    repeating.allowRepe = true;
    SpawnScript* loose = Script({repeating});
    const auto free = Next(*loose, 40);
    bool repeated = false;
    // If both templates are equally likely, 40 picks without any repeat have a chance of 1 in
    // 2^39, so a single repeat is a reliable sign.
    for (std::size_t i = 1; i < free.size(); ++i) repeated = repeated || free[i].street == free[i - 1].street;
    EXPECT_TRUE(repeated) << "with allowRepe a template may follow itself";

    // The bar on repeats gives way when there is no other template, so c1 is answered three times
    // instead of null.
    MakeRegistry({.streets = {c1}});
    SpawnScript* single = Script({Element(city, 3, 3)});
    for (const auto& one : Next(*single, 3)) EXPECT_EQ(one.street, c1) << "the second try takes the only template";
}

TEST_F(SpawnScriptTest, AJetpackFlightTakesItsStreetsOutAndTheEndPutsThemBack) {
    StreetController* kept = City("kept");
    StreetController* grounded = City("grounded", JetpackInteraction::DontSpawnWhileOnJetpack);
    StreetController* beachGrounded = Beach("beachGrounded", JetpackInteraction::DontSpawnWhileOnJetpack);
    StreetController* groundedJoint = StreetTemplate("groundedJoint", cityOrBeach, beach, JetpackInteraction::DontSpawnWhileOnJetpack);
    StreetController* joint = StreetTemplate("joint", cityOrBeach, beach);
    // Of the five templates only kept and joint may appear during a flight; the other three are
    // marked DontSpawnWhileOnJetpack.
    PrefabManager* registry = MakeRegistry({.streets = {kept, grounded, beachGrounded},
                                            .transitions = {Transition(city, beach, groundedJoint), Transition(city, beach, joint)}});
    world.random().InitState(9);
    SpawnScript* script = Script({Element(city, 1, 1), Element(beach, 1, 1)});
    ASSERT_EQ(script->streetList().groups().size(), 2u);
    ASSERT_EQ(script->usableTransitions().size(), 2u);

    // Filters the script's own lists: the city group shrinks from two streets to one, the beach
    // group empties, and one of the two transitions goes.
    script->OnJetpackEnabled();
    EXPECT_TRUE(script->jetpackMode());
    ASSERT_EQ(script->streetList().groups().size(), 1u) << "the emptied beach type is dropped";
    ASSERT_EQ(script->streetList().groups()[0].streets.size(), 1u);
    ASSERT_EQ(script->usableTransitions().size(), 1u);
    EXPECT_EQ(script->usableTransitions()[0].streetController.Get(), joint);
    // With a count of 1 the script would try the beach element from the second call on. Finding no
    // street for it, the walk comes back to element 0 each time, and kept follows itself as the
    // only city street left.
    for (const auto& placed : Next(*script, 30)) {
        EXPECT_EQ(placed.street, kept);
        EXPECT_EQ(placed.element, 0) << "the beach element cannot find a street during the flight";
    }
    EXPECT_EQ(registry->streetList().groups().size(), 2u) << "the registry keeps its lists";
    EXPECT_EQ(registry->streetList().groups()[0].streets.size(), 2u);

    script->OnJetpackOver();
    EXPECT_FALSE(script->jetpackMode());
    EXPECT_EQ(script->streetList().groups().size(), 2u);
    EXPECT_EQ(script->usableTransitions().size(), 2u);
    std::set<StreetController*> seen;
    for (const auto& placed : Next(*script, 40)) seen.insert(placed.street);
    // groundedJoint is usable again but missing here: it scores 2 + 2 = 4 just like joint, and the
    // later of equal scores is taken.
    EXPECT_EQ(seen, (std::set<StreetController*>{kept, grounded, beachGrounded, joint}));
}

TEST_F(SpawnScriptTest, SetJetpackModeSwitchesBothWays) {
    StreetController* grounded = City("grounded", JetpackInteraction::DontSpawnWhileOnJetpack);
    // The street named kept holds the city group open during the flight, so groups()[0] exists in
    // both modes.
    MakeRegistry({.streets = {City("kept"), grounded}});
    SpawnScript* script = Script({Element(city, 1, 1)});
    // Has the same effect as OnJetpackEnabled, and false the same as OnJetpackOver: the group goes
    // from two streets to one and back.
    script->SetJetpackMode(true);
    EXPECT_EQ(script->streetList().groups()[0].streets.size(), 1u);
    script->SetJetpackMode(false);
    EXPECT_EQ(script->streetList().groups()[0].streets.size(), 2u);
}

TEST_F(SpawnScriptTest, UpdateStreetListAddsOnlyToExistingTypesAndDropsTheTransitionsOfRemovedStreets) {
    StreetController* c = City("c");
    StreetController* joint = StreetTemplate("joint", cityOrBeach, beach);
    MakeRegistry({.streets = {c}, .transitions = {Transition(city, beach, joint)}});
    SpawnScript* script = Script({Element(city, 1, 1)});
    StreetController* extraCity = City("extraCity");
    StreetController* extraBeach = Beach("extraBeach");
    StreetController* const added[] = {extraCity, extraBeach};
    StreetController* const removed[] = {joint};
    // The first list is added and the second removed. extraCity joins the existing city group
    // behind c.
    script->UpdateStreetList(added, removed);
    ASSERT_EQ(script->streetList().groups().size(), 1u) << "no key for the beach type: not added";
    ASSERT_EQ(script->streetList().groups()[0].streets.size(), 2u);
    EXPECT_EQ(script->streetList().groups()[0].streets[1].Get(), extraCity);
    // joint stands in no street group; naming it as removed takes away the transition that would
    // place it.
    EXPECT_TRUE(script->usableTransitions().empty());
}

TEST_F(SpawnScriptTest, AnElementWithoutCountPassesAtOnce) {
    StreetController* b = Beach("b");
    MakeRegistry({.streets = {City("c"), b}});
    // A count of 0 is reached before any street is placed, so the first call already moves on to
    // the beach element. There is no last street yet, so no transition comes before b.
    SpawnScript* script = Script({Element(city, 0, 0), Element(beach, 1, 1)});
    const auto placed = Next(*script, 1);
    EXPECT_EQ(placed[0].street, b);
    EXPECT_EQ(placed[0].element, 1);
}

TEST_F(SpawnScriptTest, AnOpenCountPassesEarlyOnlyWithAComplyingCondition) {
    StreetController* c = City("c");
    StreetController* b = Beach("b");
    // Both kinds allow each other, so no transition is needed.
    c->SetAllowedNextEnviromentTypes(cityOrBeach);
    MakeRegistry({.streets = {c, b}});
    auto* untilBeach = ScriptSource().AddComponent<LastStreetTypeCondition>();
    untilBeach->SetEnviromentTypeMask(beach);
    // The count of 50 is higher than the 40 calls made below, so if the script leaves this
    // element, the condition caused it.
    SpawnScriptElement mixed = Element(cityOrBeach, 50, 50);
    // Lets several city streets come before the first beach street; without it the two templates
    // would have to alternate.
    mixed.allowRepe = true;
    mixed.passOn = untilBeach;
    world.random().InitState(2);
    SpawnScript* script = Script({mixed, Element(city, 50, 50)});

    const auto placed = Next(*script, 40);
    std::size_t firstBeach = 0;
    while (firstBeach < placed.size() && placed[firstBeach].street != b) ++firstBeach;
    // The entry after the first beach street is read below, so it has to exist.
    ASSERT_LT(firstBeach + 1, placed.size());
    // The condition looks at the last street, so it holds only once b has been placed. b itself
    // still belongs to element 0, and the change shows one call later.
    for (std::size_t i = 0; i <= firstBeach; ++i) EXPECT_EQ(placed[i].element, 0) << i;
    EXPECT_EQ(placed[firstBeach + 1].element, 1) << "the element ended with its first beach street";
}

TEST_F(SpawnScriptTest, ConditionsAnswerForTheScriptsLastStreetAndTheBaseOneAlways) {
    StreetController* c = City("c");
    MakeRegistry({.streets = {c}});
    auto* always = ScriptSource().AddComponent<SpawnScriptCondition>();
    auto* untilCity = ScriptSource().AddComponent<LastStreetTypeCondition>();
    untilCity->SetEnviromentTypeMask(city);
    // Ten streets are not reached in this test, so it is the condition that ends this element.
    SpawnScriptElement skipped = Element(city, 10, 10);
    skipped.passOn = always;
    SpawnScript* script = Script({skipped, Element(city, 10, 10)});
    // Taken from the instance and not from the source template, so the test asks the conditions
    // that belong to this script.
    const auto* condition = script->gameObject().GetComponent<LastStreetTypeCondition>();
    EXPECT_FALSE(condition->ConditionComplies(*script)) << "no last street yet";
    EXPECT_TRUE(script->gameObject().GetComponent<SpawnScriptCondition>()->ConditionComplies(*script));

    const auto placed = Next(*script, 1);
    // The same condition object now answers true, because c has become the last street and its
    // type fits the mask.
    EXPECT_TRUE(condition->ConditionComplies(*script));
    EXPECT_EQ(placed[0].element, 1) << "the walk passes on over an element whose condition holds on entry";
}

TEST_F(SpawnScriptTest, ScriptOfOnlyOnceOnlyElementsLogsTheTriesErrorOnceAllAreUsed) {
    StreetController* c = City("c");
    MakeRegistry({.streets = {c}});
    SpawnScriptElement first = Element(city, 1, 1);
    first.dontLoop = true;
    // Copied after dontLoop was set, so both elements are once-only.
    SpawnScriptElement second = first;
    SpawnScript* script = Script({first, second});
    test::LogCapture log;
    // Each of the two calls still has an unused element to enter, so no error is due yet.
    Next(*script, 2);
    EXPECT_FALSE(log.Contains("tries"));
    EXPECT_TRUE(script->elements()[0].used);
    EXPECT_TRUE(script->elements()[1].used);
    const auto placed = Next(*script, 1);
    EXPECT_EQ(placed[0].street, c) << "a street is still placed";
    // Counts whole lines that match, which shows that the error is logged once for the call and
    // not once for each try.
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.text == "SpawnScript: no street found after 1000 tries" ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

TEST_F(SpawnScriptTest, AnElementThatFindsNoStreetAnswersNoneWithAnError) {
    StreetController* grounded = City("grounded", JetpackInteraction::DontSpawnWhileOnJetpack);
    MakeRegistry({.streets = {grounded}});
    SpawnScript* script = Script({Element(city, 5, 5)});
    // Placed before the flight, so the script stands on element 0 with its count still open when
    // its only street is taken out.
    ASSERT_EQ(script->GetNextStreet(), grounded);
    script->OnJetpackEnabled();
    test::LogCapture log;
    EXPECT_EQ(script->GetNextStreet(), nullptr);
    // Names an element that was already entered and ran out of templates. The message further down
    // is for a script that cannot enter any element.
    EXPECT_TRUE(log.Contains("element 0 finds no street template"));
    EXPECT_EQ(script->lastStreet(), grounded) << "nothing was placed";

    // A new script over the same registry, which holds no beach street for its single element.
    SpawnScript* unmatched = Script({Element(beach, 1, 1)});
    // Drops the earlier lines, so the next match has to come from the new script.
    log.Clear();
    EXPECT_EQ(unmatched->GetNextStreet(), nullptr) << "the first element matches no template";
    EXPECT_TRUE(log.Contains("no element can place a street"));
}

TEST_F(SpawnScriptTest, WithoutARegistryTheScriptLogsAndPlacesNothing) {
    // Capturing starts before Script() because the missing registry is logged while the script is
    // instantiated.
    test::LogCapture log;
    SpawnScript* script = Script({Element(city, 1, 1)});
    EXPECT_TRUE(log.Contains("the current rules have no track registry"));
    EXPECT_TRUE(script->streetList().empty());
    EXPECT_FALSE(script->CheckIfPass()) << "never with an empty street dictionary";
    EXPECT_EQ(script->GetNextStreet(), nullptr);
    EXPECT_EQ(script->GetNextObstacle(), nullptr);
}

TEST_F(SpawnScriptTest, ObstaclesFitTheLastStreetAndSkipElementsWithoutObstaclesButNotTheirTransitions) {
    StreetController* c = City("c");
    StreetController* b = Beach("b");
    // The joint has the city type, so city modules fit it although it leads to the beach.
    StreetController* joint = StreetTemplate("joint", city, beach);
    ObstacleModule* cityModule = ModuleTemplate("cityModule", city);
    ObstacleModule* beachModule = ModuleTemplate("beachModule", beach);
    ObstacleModule* cityLanding = ModuleTemplate("cityLanding", city);
    MakeRegistry({.streets = {c, b},
                  .transitions = {Transition(city, beach, joint)},
                  .obstacles = {cityModule, beachModule},
                  .landing = {cityLanding}});
    SpawnScriptElement quiet = Element(beach, 1, 1);
    quiet.dontSpawnObstacles = true;
    SpawnScript* script = Script({Element(city, 1, 1), quiet});
    EXPECT_EQ(script->GetNextObstacle(), nullptr) << "no last street";
    EXPECT_EQ(script->GetLandingObstacle(), nullptr);

    ASSERT_EQ(script->GetNextStreet(), c);
    EXPECT_EQ(script->GetNextObstacle(), cityModule);
    EXPECT_EQ(script->GetLandingObstacle(), cityLanding);
    ASSERT_EQ(script->GetNextStreet(), joint);
    // The script already stands on the quiet element here, but its ban on obstacles does not cover
    // the transition placed ahead of b.
    EXPECT_EQ(script->GetNextObstacle(), cityModule) << "the transition gets one while its candidate waits";
    ASSERT_EQ(script->GetNextStreet(), b);
    // beachModule would fit b, so this null comes from dontSpawnObstacles; the landing answer
    // below is null because no type fits.
    EXPECT_EQ(script->GetNextObstacle(), nullptr);
    EXPECT_EQ(script->GetLandingObstacle(), nullptr) << "no landing module fits a beach street";
}

TEST_F(SpawnScriptTest, TheObstacleListIsRebuiltFromTheRegistryWhenAnElementStarts) {
    ObstacleModule* first = ModuleTemplate("first", city);
    ObstacleModule* second = ModuleTemplate("second", city);
    // first is listed twice, so the list still holds one of it after a single removal.
    MakeRegistry({.streets = {City("c")}, .obstacles = {first, second, first}});
    SpawnScript* script = Script({Element(city, 1, 1), Element(city, 1, 1)});
    script->GetNextStreet();
    ObstacleModule* const removed[] = {first, second};
    // Leaves one entry out of first, second, first. The next pick is therefore certain, whatever
    // the seed.
    script->UpdateObstacleList({}, removed);
    world.random().InitState(1);
    EXPECT_EQ(script->GetNextObstacle(), first) << "only the first of two occurrences was removed";

    // Starts the second element, which brings back all three entries of the registry and undoes
    // the removals above.
    script->GetNextStreet();
    std::set<ObstacleModule*> seen;
    // second is one of three entries; with even draws it would be missed in 30 picks with a chance
    // of (2/3)^30, about 1 in 190,000.
    for (int i = 0; i < 30; ++i) seen.insert(script->GetNextObstacle());
    EXPECT_EQ(seen, (std::set<ObstacleModule*>{first, second}));
}

}  // namespace
