// The store's set and runner pages as a player reaches them: from the main menu into the
// customisation store, a tab, and swipes along the cards until the set is tried on the preview
// runner or the runner is shown, bought and then runs.
#include <SDL.h>

#include <string>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/sets/set_customization.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "foundation/keys/currency_type.h"
#include "run/rules/game_rules.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/custom/gui_character_selection.h"
#include "store_screens/custom/gui_set_custom.h"
#include "store_screens/custom/store_custom_list.h"
#include "store_screens/custom/store_custom_preview_stage.h"
#include "game_window.h"
#include "support/log_capture.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

// Drives the whole game through clicks and mouse events. A failed ASSERT inside a helper leaves
// only that helper, so the tests ask HasFatalFailure() after calling one and stop there.
class StoreSetsWindow : public GameWindowTest {
protected:
    // From the main menu into the customisation store, past the offer it may show over itself.
    void OpenCustomStore() {
        ASSERT_TRUE(ClickInto("BtnCustom", ConstGUI::customizerStore)) << TopScreen();
        Frames(40);
        if (TopScreen() == ConstGUI::push) {
            // The name is read while the offer is still on top, and it limits the click to the
            // offer's own close button.
            const std::string offer = Manager()->currentGUI()->gameObject().name();
            ASSERT_TRUE(Click("CloseButton", offer));
            ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::customizerStore; }, 5.0)) << TopScreen();
            Frames(20);
        }
    }
    // Swipes the list left, one card at a time, until the card at `index` is centred.
    void SwipeTo(const HorizontalScrollSnap& list, const int index) {
        // The swipes all start from this one point on the list itself, not on a card that moves
        // away.
        const glm::ivec2 at = WindowPointOf(list.gameObject());
        // At most one swipe per item, so a list that does not react cannot loop for ever. Swipes
        // only go forward: from page 0 to index 3 takes three when each moves one card, while an
        // index behind the current page gets no swipe and fails the check below.
        for (int swipe = 0; swipe < list.itemCount() && list.currentPage() < index; ++swipe) {
            PushMouse(SDL_MOUSEMOTION, at.x, at.y);
            PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
            Frames(1);
            // The drag is split into three moves with a frame after each, so the list sees a
            // pointer travelling 150 pixels and not a single jump.
            for (const int dx : {50, 100, 150}) {
                PushMouse(SDL_MOUSEMOTION, at.x - dx, at.y);
                Frames(1);
            }
            PushMouse(SDL_MOUSEBUTTONUP, at.x - 150, at.y);
            // The list needs time to snap to a card before the loop reads currentPage() again.
            Frames(60);
        }
        ASSERT_EQ(list.currentPage(), index);
    }
    // The sets tab, then the set's card centred and its parts tried on.
    void TryOnSet(const CharacterCustomizationSet set) {
        ASSERT_TRUE(Click("TabSets"));
        Frames(60);
        const auto* const page = world->FindObjectOfType<ZK::UI::GUISetCustom>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->horizontal(), nullptr);
        const int index = page->GetIndexbyId(set);
        // Caught here because SwipeTo would make no swipe for a negative index and fail with a
        // less clear message.
        ASSERT_GE(index, 0) << "the store lists the set";
        SwipeTo(*page->horizontal(), index);
        Frames(30);
    }
    // The middle of the named button on the list's centred card.
    static glm::ivec2 OnCentredCard(const HorizontalScrollSnap& list, const std::string& button) {
        // The page number is used directly as the child's position, so the list must hold one
        // child per page in page order.
        const engine::GameObject* const card = list.ChildObjects()[static_cast<std::size_t>(list.currentPage())];
        const engine::Transform* const found = card->transform().Find(button);
        // A missing button gives a point outside the window, and the checks after the click then
        // show the failure.
        return found ? WindowPointOf(found->gameObject()) : glm::ivec2{-1, -1};
    }
    // Looked up anew on each call, so a runner swapped by the page is picked up and no old pointer
    // is kept. It can be null, and the tests assert it before use.
    ZorvikCharacter* Preview() const { return ZK::UI::StoreCustomPreviewStage::Of(*world).zorvikCharacterInstance.Get(); }
    // Looks at direct children only and returns the first match, or null.
    static const engine::GameObject* ChildNamed(const engine::Transform& parent, const std::string& name) {
        for (const engine::Transform* const child : parent.children()) {
            if (child->gameObject().name() == name) return &child->gameObject();
        }
        return nullptr;
    }
    const engine::GameObject* OnBone(const engine::HumanBodyBones bone, const std::string& name) const {
        // Finds an item hung directly on the bone. Preview() must not be null here.
        return ChildNamed(*Preview()->armature()->animator()->GetBoneTransform(bone), name);
    }
    // Pixels of the preview runner's area that pass the colour test.
    template <class Match>
    static int InPreview(const engine::RgbaImage& frame, Match match) {
        return Count(frame, {520, 80}, {760, 420}, match);
    }
};

TEST_F(StoreSetsWindow, PelminAndBrujaAreTriedOnInTheStoresSetPage) {
    // Made before the game is played, so it also holds what is logged while the parts load; it is
    // read at the very end.
    const test::LogCapture log;
    ASSERT_TRUE(UntilMainMenu());
    OpenCustomStore();
    ASSERT_FALSE(HasFatalFailure());
    // The baseline before any set is tried on. Later counts must exceed its counts by a margin, so
    // colours already in the preview area do not pass for the set's.
    const engine::RgbaImage plain = backend->Capture();

    using Set = CharacterCustomizationSet;
    using Bone = engine::HumanBodyBones;
    // Green must lie more than 50 below red, which keeps yellow out: (200, 100, 30) passes, (200,
    // 160, 30) does not.
    const auto orange = [](const glm::ivec3 p) { return p.r > 150 && p.g > 60 && p.g < p.r - 50 && p.b < 60; };
    const auto black = [](const glm::ivec3 p) { return p.r < 45 && p.g < 45 && p.b < 50; };
    const auto white = [](const glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // Red and blue must both stand clear of green, so greys fail: (120, 60, 110) passes, (110,
    // 110, 110) does not.
    const auto purple = [](const glm::ivec3 p) { return p.b > 50 && p.r > p.g + 25 && p.b > p.g + 30 && p.r < 200; };

    TryOnSet(Set::Pelmin);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Preview(), nullptr);
    // Four part ids joined without a separator, H020, C020, L020 and B020, so the whole set is
    // worn and not just some of its parts.
    EXPECT_EQ(Preview()->customization()->currentPlayerCustomizationSettings(), "H020C020L020B020");
    EXPECT_EQ(Preview()->setCustomization()->currentSetType(), Set::Pelmin);
    EXPECT_NE(OnBone(Bone::RightUpperArm, "PelminFish(Clone)"), nullptr) << "the set's item";
    const engine::RgbaImage pelmin = backend->Capture();
    Shot("store_set_pelmin");
    EXPECT_GT(InPreview(pelmin, orange), InPreview(plain, orange) + 150) << "the beak";
    EXPECT_GT(InPreview(pelmin, black), InPreview(plain, black) + 5000) << "the black hood, body and legs";
    EXPECT_GT(InPreview(pelmin, white), InPreview(plain, white) + 2000) << "the white face and belly";

    // The witch's set is for the girls: the player buys Verir with coins and wears her.
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, 100000.0f);
    ASSERT_TRUE(Click("TabRunners"));
    Frames(60);
    const auto* const runners = world->FindObjectOfType<ZK::UI::GUICharacterSelection>();
    ASSERT_NE(runners, nullptr);
    const HorizontalScrollSnap& list = *runners->horizontal();
    const int verir = ZK::UI::StoreCustomList::IndexOfId(&list, "charVerir");
    ASSERT_GE(verir, 0);
    SwipeTo(list, verir);
    ASSERT_FALSE(HasFatalFailure());
    ClickAt(OnCentredCard(list, "BuyButton"));
    Frames(30);
    // Buying also selects the runner. This has to hold before the next set is tried on, as the
    // preview is then expected to be her.
    ASSERT_EQ(inventory->selectedCharacter(), CharacterType::Verir);

    TryOnSet(Set::Bruja);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Verir);
    EXPECT_EQ(Preview()->customization()->currentPlayerCustomizationSettings(), "H022C022L022B022");
    EXPECT_EQ(Preview()->setCustomization()->currentSetType(), Set::Bruja);
    EXPECT_NE(OnBone(Bone::Chest, "BrujaBroom(Clone)"), nullptr) << "the set's item";
    const engine::RgbaImage bruja = backend->Capture();
    Shot("store_set_bruja");
    // The baseline still shows the first runner, so this margin spans the change of runner as well
    // as the set.
    EXPECT_GT(InPreview(bruja, purple), InPreview(plain, purple) + 4000) << "the hat, the dress and the skirt";

    // Bought with gems through the set's card and the set screen's buy page.
    inventory->AddCurrencyStock(CurrencyType::premiumCoin, 1000.0f);
    const auto* const sets = world->FindObjectOfType<ZK::UI::GUISetCustom>();
    // The set is still the centred card after TryOnSet, so its button opens the buying screen for
    // that set.
    ClickAt(OnCentredCard(*sets->horizontal(), "SetButton"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::sets; }, 5.0)) << TopScreen();
    Frames(30);
    Shot("store_set_bruja_buy");
    ASSERT_TRUE(Click("BuyButton", "BuyCustomSet"));
    Frames(60);
    Shot("store_set_bruja_bought");
    // Buying the set is seen in the stock of its four parts, each of which must be owned.
    for (const char* id : {"H022", "C022", "L022", "B022"}) {
        EXPECT_GE(inventory->GetCharacterCustomizationPartById(id)->stock(), 1.0f) << id;
    }
    EXPECT_FALSE(log.Contains("Resource not found: Customization/")) << "every part tried on loads";
}

// Daruru, dark-skinned in orange sleeves, swiped to on the runners page, shows on the preview in
// place of Ruv, is bought with coins and runs the next endless run as himself.
TEST_F(StoreSetsWindow, ARunnerBoughtOnTheRunnersPageIsPreviewedAndRunsTheNextRun) {
    ASSERT_TRUE(UntilMainMenu());
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, 100000.0f);
    OpenCustomStore();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Click("TabRunners"));
    Frames(60);
    // Narrower than a plain orange test, with red more than 60 above green: (220, 120, 40) passes,
    // (200, 150, 60) does not.
    const auto orange = [](const glm::ivec3 p) { return p.r > 150 && p.g > p.b + 40 && p.r > p.g + 60 && p.b < 70; };
    // Taken before the swipe, as the baseline for the sleeves' colour.
    const engine::RgbaImage ruv = backend->Capture();
    Shot("store_runners_ruv");
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Ruv);

    const auto* const runners = world->FindObjectOfType<ZK::UI::GUICharacterSelection>();
    ASSERT_NE(runners, nullptr);
    const HorizontalScrollSnap& list = *runners->horizontal();
    SwipeTo(list, ZK::UI::StoreCustomList::IndexOfId(&list, "charDaruru"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->characterType(), CharacterType::Daruru) << "the centred runner on the preview";
    const engine::RgbaImage daruru = backend->Capture();
    Shot("store_runners_daruru");
    EXPECT_GT(InPreview(daruru, orange), InPreview(ruv, orange) + 300) << "Daruru's sleeves";
    ClickAt(OnCentredCard(list, "BuyButton"));
    Frames(30);
    ASSERT_EQ(inventory->selectedCharacter(), CharacterType::Daruru);

    ASSERT_TRUE(ClickInto("BackButton", ConstGUI::mainMenu)) << TopScreen();
    Frames(60);
    ASSERT_TRUE(Click("BtnModeEndless"));
    // Both conditions are awaited, because the screen being on top does not by itself mean that
    // there is a runner to read.
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::ingameEndless && Runner() != nullptr; }, 30.0))
        << TopScreen();
    Frames(90);
    ZorvikCharacter* const runner = Runner();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->characterType(), CharacterType::Daruru);
    // The type alone could be right with another runner's outfit, so the customisation is checked
    // too.
    EXPECT_EQ(runner->customization()->customizationId(), "DaruruCustomization");
    const engine::RgbaImage run = backend->Capture();
    Shot("store_runners_daruru_runs");
    // The runner moves, so the place to look is projected from a point 1.2 units above his
    // position instead of being a fixed rectangle.
    const glm::ivec2 at = Project(*engine::Camera::main(), runner->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f));
    EXPECT_GT(CountNear(run, at, 80, orange), 100) << "the orange sleeves on the run";
}

}  // namespace
