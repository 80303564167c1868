/*
 * Checks one screen without a manager: the extras passed to it, its input switch, its transition
 * and its place among other screens. Extras form a map from text keys to typed values, filled
 * singly, from a pair list or by sharing the opener's map. The input switch works on the raycast
 * targets of the graphics below the screen and remembers which ones it turned off.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_transition_default.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

class GUIBaseTest : public ScreensTest {
protected:
    GUIBaseTest() {
        engine::GameObject* object = world.CreateGameObject("Screen");
        screen = object->AddComponent<UI::GUIBase>();
        // The order matters to the tests: images[0] is the button and images[1] the decoration.
        for (const char* name : {"Button", "Decoration"}) {
            engine::GameObject* child = world.CreateGameObject(name);
            child->transform().SetParent(&object->transform(), false);
            images.push_back(child->AddComponent<engine::ui::Image>());
        }
    }
    UI::GUIBase* screen = nullptr;
    std::vector<engine::ui::Image*> images;
};

TEST_F(GUIBaseTest, TypedGettersCheckTheExactTypeAndFallBackToTheDefault) {
    screen->PutExtra("int", 3);
    screen->PutExtra("text", "hello");
    screen->PutExtra("absent", nullptr);
    screen->PutExtra("flag", true);
    screen->PutExtra("short", static_cast<short>(4));
    screen->PutExtra("real", 2.5f);
    // No conversion takes place: 3 is stored as an int, so asking for a float gives the default
    // 1.5, and asking for a short gives 9.
    EXPECT_EQ(screen->GetFloatExtra("int", 1.5f), 1.5f);
    EXPECT_EQ(screen->GetIntExtra("int", 0), 3);
    EXPECT_EQ(screen->GetShortExtra("int", 9), 9);
    EXPECT_EQ(screen->GetShortExtra("short", 9), 4);
    EXPECT_EQ(screen->GetFloatExtra("real", 0.0f), 2.5f);
    EXPECT_EQ(screen->GetStringExtra("text", "d"), "hello");
    EXPECT_EQ(screen->GetStringExtra("absent", "d"), "d");
    EXPECT_EQ(screen->GetStringExtra("missing", "d"), "d");
    EXPECT_TRUE(screen->GetBoolExtra("flag", false));
    // The object getter tells a stored null from a missing key: "absent" returns the empty value,
    // while "missing" returns the default 5. The string getter above gives the default for both.
    EXPECT_FALSE(screen->GetObjectExtra("absent", UI::ExtraValue(5)).HasValue());
    EXPECT_EQ(*screen->GetObjectExtra("missing", UI::ExtraValue(5)).As<int>(), 5);
}

TEST_F(GUIBaseTest, DuplicateKeyIsLoggedAndKeepsTheFirstValue) {
    EXPECT_TRUE(screen->PutExtra("index", 1));
    EXPECT_FALSE(screen->PutExtra("index", 2));
    EXPECT_TRUE(log.Contains("Key index Has already been sent"));
    EXPECT_EQ(screen->GetIntExtra("index", 0), 1);
}

TEST_F(GUIBaseTest, ExtrasAreSharedWithTheOpenerAndReplacedAsAWhole) {
    // Five items make two pairs; the last key, "odd", has no value and is dropped.
    const UI::Extras opener = UI::MakeExtras(UI::ExtraPairs{"a", 1, "b", 2, "odd"});
    EXPECT_EQ(opener->size(), 2u);
    // A null map is refused, so the screen is not left without extras.
    EXPECT_FALSE(screen->PutExtra(UI::Extras()));
    EXPECT_TRUE(screen->PutExtra(opener));
    (*opener)["c"] = 3;
    // The key was added through the opener's pointer after the hand-over; the screen sees it
    // because both hold the same map.
    EXPECT_EQ(screen->GetIntExtra("c", 0), 3);
    EXPECT_EQ(screen->datasExtra(), opener);
}

TEST_F(GUIBaseTest, PairListWithARepeatedOrNonTextKeyKeepsTheFirstValueAndLogs) {
    // Of the three pairs, the second repeats "a" and the third has the number 5 as its key, so one
    // entry remains.
    const UI::Extras extras = UI::MakeExtras(UI::ExtraPairs{"a", 1, "a", 2, 5, 6});
    EXPECT_EQ(extras->size(), 1u);
    EXPECT_EQ(*extras->at("a").As<int>(), 1);
    EXPECT_TRUE(log.Contains("key a is given twice"));
    EXPECT_TRUE(log.Contains("is not a text"));
}

TEST_F(GUIBaseTest, CallablesAreStoredAsActions) {
    int calls = 0;
    // Each lambda has its own type. Since getters match the exact type, it must be stored as
    // Action or BoolAction to be found below; the calls add 1 and 10.
    screen->PutExtra("callback", [&calls] { ++calls; });
    screen->PutExtra("answer", [&calls](bool yes) { calls += yes ? 10 : 0; });
    screen->GetObjectExtra<UI::Action>("callback", nullptr)();
    screen->GetObjectExtra<UI::BoolAction>("answer", nullptr)(true);
    EXPECT_EQ(calls, 11);
}

TEST_F(GUIBaseTest, InputOffTouchesOnlyGraphicsThatWereOnAndOnRestoresThoseThatStillExist) {
    // This graphic is off beforehand, so switching input on again must not turn it on.
    images[1]->raycastTarget = false;
    screen->SetInputActive(false);
    EXPECT_FALSE(images[0]->raycastTarget);
    // If a second call recorded afresh, it would find images[0] already off and forget that it has
    // to be restored.
    screen->SetInputActive(false);  // nothing new to record
    screen->SetInputActive(true);
    EXPECT_TRUE(images[0]->raycastTarget);
    EXPECT_FALSE(images[1]->raycastTarget);

    screen->SetInputActive(false);
    // A graphic recorded as switched off is destroyed before input returns; restoring must skip it
    // and still finish.
    world.DestroyImmediate(&images[0]->gameObject());
    screen->SetInputActive(true);
    EXPECT_TRUE(screen->inputActive());
}

TEST_F(GUIBaseTest, MissingTransitionIsAnInstantOneAddedOnceAndFocusBroadcastsOnce) {
    // The screen has no transition component, so the first request adds the default one and the
    // next returns the same object.
    UI::GUITransitionBase* transition = screen->guiTransition();
    EXPECT_NE(dynamic_cast<UI::GUITransitionDefault*>(transition), nullptr);
    EXPECT_EQ(screen->guiTransition(), transition);
    bool called = false;
    // False goes with a transition that has already ended: the callback has run before the call
    // returns.
    EXPECT_FALSE(screen->BeginTransition(true, [&called] { called = true; }));
    EXPECT_TRUE(called);

    std::vector<UI::GUIBase*> focused;
    // The callback is kept in a variable because the same one must be removed again; it refers to
    // a local list that ends with the test.
    const auto onFocus = Callback<UI::GUIBase*>::Bind(&focused, [&focused](UI::GUIBase* const& s) { focused.push_back(s); });
    Messenger::AddListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);
    screen->Focus();
    Messenger::RemoveListener(TovoEvent::GUIManagerEvents::FocusUI, onFocus);
    EXPECT_EQ(focused, (std::vector<UI::GUIBase*>{screen}));
    EXPECT_TRUE(screen->inputActive());
}

TEST_F(GUIBaseTest, StartSwitchesInputOffAndParentIsTheNearestScreenAbove) {
    world.Step();
    EXPECT_FALSE(images[0]->raycastTarget);
    engine::GameObject* inner = world.CreateGameObject("Inner");
    // The inner screen hangs below an image, so the search for its parent has to climb past an
    // object that is no screen.
    inner->transform().SetParent(&images[0]->transform(), false);
    auto* child = inner->AddComponent<UI::GUIBase>();
    EXPECT_EQ(child->guiParent(), screen);
    EXPECT_EQ(screen->guiParent(), nullptr);
}

}  // namespace
}  // namespace screentest
