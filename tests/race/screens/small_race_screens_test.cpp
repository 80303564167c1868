/*
 * Drives the smaller race screens through their click methods and checks what each leaves behind:
 * saved preferences, string ids on labels, the screen on top and objects in the world. A screen
 * test sets the stocks, remote values or preferences it depends on first, opens the screen, lets
 * frames pass and then finds the screen or its parts by type or path. The nickname and connection
 * page tests run from case tables; the ban list and region code checks call static functions and
 * need no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/widgets/input_field.h"
#include "gui/widgets/nickname_validation.h"
#include "race/screens/feedback_home_multiplayer.h"
#include "gui/language/components/string_tm_settings.h"
#include "race/screens/gui_error_pickups_no_selected.h"
#include "race/screens/gui_multiplayer_tutorial.h"
#include "race/screens/gui_nick_name_multiplayer.h"
#include "race/screens/gui_select_server_region.h"
#include "race_screens_fixture.h"
#include "support/refused_port.h"
#include "support/remote_values_fixture.h"

namespace {

using test::RaceScreensTest;
using ZK::UI::GUINickNameMultiplayer;

// The nickname screen's rules: the length, the remote list (any case) and the document's list
// (upper case as stored).
struct NicknameCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the suite.
    const char* name;
    const char* nickname;
    // Entries are separated by semicolons; empty entries are allowed and match nothing.
    const char* remoteList;
    bool accepted;
};

class NicknameTest : public RaceScreensTest, public ::testing::WithParamInterface<NicknameCase> {};

// An accepted name is saved, runs the callback once and closes the screen. A refused one leaves
// the old name, never runs the callback and puts the generic popup on top.
TEST_P(NicknameTest, ContinueSavesOnlyAnAcceptedNickname) {
    const NicknameCase& c = GetParam();
    SetRemote({{"Multiplayer_nickname_banned", c.remoteList}});
    // A known earlier name lets the refused cases prove that nothing was saved.
    Configuration::SetNicknameUser("Before1");
    int changed = 0;
    Popup(UI::ConstGUI::nicknameMultiplayer,
          {std::string("changeUserNameCallback"), UI::Action([&changed] { ++changed; })});
    auto* const screen = TopScreen<GUINickNameMultiplayer>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(NicknameValidation::data(), nullptr) << "the document's list is loaded";
    // Found by type in the whole world, so it has to be the nickname screen's own field; the
    // nickName check below confirms that the two are connected.
    auto* const input = world->FindObjectOfType<engine::ui::InputField>();
    ASSERT_NE(input, nullptr);
    input->SetText(c.nickname);
    EXPECT_EQ(screen->nickName(), c.nickname);
    screen->ContinueButtonOnClick();
    Frames();
    EXPECT_EQ(Configuration::nicknameUser(), c.accepted ? c.nickname : "Before1");
    EXPECT_EQ(changed, c.accepted ? 1 : 0);
    if (c.accepted) {
        EXPECT_NE(Top(), UI::ConstGUI::nicknameMultiplayer);
    } else {
        EXPECT_EQ(Top(), UI::ConstGUI::popupGeneric);
        auto* const page = TopPage();
        ASSERT_NE(page, nullptr);
        // The reason is read from the page's extras as a string id, so the check does not depend
        // on the language.
        EXPECT_EQ(page->GetStringExtra("descriptionId", ""), "guinicknamebaned_lbl");
    }
}

// Three characters are refused and four accepted, which fixes the minimum length. "xxbadwordxx" is
// refused because it contains BADWORD in another case. The list ";;;" holds only empty entries;
// since an empty string is found in every name, matching one would refuse "runner". "the_admin" is
// refused with an empty remote list, so the refusal comes from the document's list.
INSTANTIATE_TEST_SUITE_P(
    Rules, NicknameTest,
    ::testing::Values(NicknameCase{"ThreeCharacters", "abc", "", false},
                      NicknameCase{"ExactlyFour", "abcd", "", true},
                      NicknameCase{"RemoteEntryInCapitals", "xxbadwordxx", "foo;BADWORD", false},
                      NicknameCase{"OnlySeparators", "runner", ";;;", true},
                      NicknameCase{"DocumentEntry", "the_admin", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry matches anywhere inside the name: "bad" is found in "MyBadName". The lists also cover
// an empty entry at the start, at the end and on its own.
TEST(NicknameRemoteList, EntriesAreMatchedWithoutCaseAndEmptyOnesSkipped) {
    EXPECT_TRUE(GUINickNameMultiplayer::InRemoteBanList("MyBadName", "x;bad;"));
    EXPECT_TRUE(GUINickNameMultiplayer::InRemoteBanList("mybadname", ";BAD"));
    EXPECT_FALSE(GUINickNameMultiplayer::InRemoteBanList("runner", ";;"));
    EXPECT_FALSE(GUINickNameMultiplayer::InRemoteBanList("runner", ""));
}

// The connection page's text and its first press.
struct ErrorTextCase {
    const char* name;
    // Null means that no message is put on the page at all.
    const char* message;
    const char* textId;
};

class ErrorTextTest : public RaceScreensTest, public ::testing::WithParamInterface<ErrorTextCase> {};

TEST_P(ErrorTextTest, TheDescriptionFollowsTheMessage) {
    manager->ShowPopup(UI::ConstGUI::error, UI::ExtraPairs{std::string("index"), UI::ConstGUI::Error::ConnectionError});
    if (GetParam().message) {
        // The message is added after the popup is asked for but before any further frame, so the
        // description checked after Frames() has to take it into account.
        UI::GUISubGUIBase::PutExtra(manager->currentGUI(), UI::ConstGUI::Error::ConnectionError,
                                    {std::string("errorMessage"), std::string(GetParam().message),
                                     std::string("isTimeScale0"), false});
    }
    Frames();
    auto* const label = world->Find("GUI Manager(Clone)/Content/GUI_ErrorMultiplayer(Clone)/ConnectionError/Panel/Description");
    ASSERT_NE(label, nullptr);
    // The string id is compared rather than the shown text, which would change with the language.
    const auto* const text = label->GetComponent<StringTMSettings>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->stringId(), GetParam().textId);
}

// Only the message that mentions GameVersion selects the version text. Any other message and a
// missing one share the general description.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorTextTest,
    ::testing::Values(ErrorTextCase{"WrongVersion", "join refused: wrong GameVersion 3", "guiconnectionerror_gameVersion_description_lbl"},
                      ErrorTextCase{"OtherMessage", "timeout", "guiconnectionerror_description_lbl"},
                      ErrorTextCase{"NoMessage", nullptr, "guiconnectionerror_description_lbl"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceScreensTest, ThePickupsInsufficientPageOffersToOpenOrToBuy) {
    // With no boxes in stock the button offers to buy; with 2 it offers to open one.
    for (const auto& [boxes, textId] : {std::pair{0.0f, "global_buy_btn"}, std::pair{2.0f, "global_open_btn"}}) {
        Box()->SetStock(boxes);
        Popup(UI::ConstGUI::error, {std::string("index"), UI::ConstGUI::Error::pickupsInsufficient});
        auto* const label = world->Find(
            "GUI Manager(Clone)/Content/GUI_ErrorMultiplayer(Clone)/PickupsInsufficient/Panel/OpenButton/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<StringTMSettings>()->stringId(), textId);
        // Closes the popup so that the next pass opens it again with the new stock.
        manager->BackUIWithNoTransition();
        Frames();
    }
}

TEST_F(RaceScreensTest, TheEquipPageEquipsRandomPickupsOnTheHomeAndCloses) {
    // Bubble is the only kind in stock, so the random choice has one possible result: three
    // bubbles fill the three slots.
    SetPickups({0, 3, 0, 0, 0});
    FilePlayerPrefs::SetInt("firstEntryToMultiplayer", 1);
    OpenHome();
    Popup(UI::ConstGUI::error, {std::string("index"), UI::ConstGUI::Error::pickupNoSelected});
    // The equip button belongs to the page inside the error popup, hence TopPage rather than
    // TopScreen.
    auto* const page = TopPage<ZK::UI::GUIErrorPickupsNoSelected>();
    ASSERT_NE(page, nullptr);
    page->EquipButtonOnClick();
    Frames();
    EXPECT_EQ(Top(), kHome);
    EXPECT_EQ(Slots(), (TovoInventory::Slots{Kind::Bubble, Kind::Bubble, Kind::Bubble}));
}

TEST_F(RaceScreensTest, TheTutorialCountsItsOwnFirstTapAndItsLastTapOpensTheLobby) {
    // A failed search shows the connection page instead of loading the fallback scenes; the
    // search goes to a port that refuses it.
    const test::RefusedPort stopped;
    // Port 0 would mean the helper obtained no port, and the search address below would be
    // useless.
    ASSERT_GT(stopped.port(), 0);
    SetRemote({{"use_connection_multiplayer_offline", "0"},
               {"multiplayer_matchmaking_url", stopped.HttpsUrl("/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx")}});
    Popup(UI::ConstGUI::multiplayerTutorial);
    auto* const tutorial = TopScreen<ZK::UI::GUIMultiplayerTutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->numberTaps(), 1) << "its start runs tap 0";
    // Frames pass between the taps so that the tutorial can finish one step before the next click.
    Frames(60);
    tutorial->FinishTutorialOnClick();
    Frames(60);
    EXPECT_EQ(tutorial->numberTaps(), 2);
    // The count was 1 after the start and 2 after the first click, so this second click is the
    // last tap.
    tutorial->FinishTutorialOnClick();
    Frames();
    // The lobby's search may already have failed and put the connection page over it.
    EXPECT_TRUE(manager->Contains(UI::ConstGUI::multiplayerLobby));
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::multiplayerTutorial));
}

TEST_F(RaceScreensTest, TheTutorialsSceneDrawsIntoThePicturesOfItsPanelAndGoesWithTheScreen) {
    Popup(UI::ConstGUI::multiplayerTutorial);
    auto* const tutorial = TopScreen<ZK::UI::GUIMultiplayerTutorial>();
    ASSERT_NE(tutorial, nullptr);
    // A Ref does not keep the object alive: Get() gives null once the scene is destroyed, which
    // the end of this test relies on.
    const engine::Ref<engine::GameObject> scene(tutorial->sceneInstance());
    ASSERT_NE(scene.Get(), nullptr);
    EXPECT_EQ(scene->transform().position(), glm::vec3(0.0f, 1000.0f, 0.0f));
    const auto* const camera = scene->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr) << "the scene carries the camera that draws it";
    const engine::Transform* const view = tutorial->transform().Find("Panel/SceneView");
    ASSERT_NE(view, nullptr);
    const auto* const picture = view->gameObject().GetComponent<engine::ui::RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(camera->targetTexture.Get(), nullptr);
    // Both sides must hold the same texture object. A second texture of equal size would leave the
    // picture without the camera's image.
    EXPECT_EQ(picture->renderTexture.Get(), camera->targetTexture.Get());
    EXPECT_EQ(camera->targetTexture->width(), 440);
    EXPECT_EQ(camera->targetTexture->height(), 180);
    // What it shows is on the layer the camera draws.
    int drawn = 0;
    for (const engine::Transform* const child : scene->transform().children()) {
        if (child->gameObject().GetComponent<engine::Camera>()) continue;
        // The mask has one bit per layer: an object on layer 5 is drawn only if bit 1 << 5 = 32 is
        // set.
        EXPECT_NE(camera->cullingMask & (1 << child->gameObject().layer()), 0) << child->gameObject().name();
        ++drawn;
    }
    EXPECT_GE(drawn, 4) << "the box and the three pickups it holds";

    // Only the screen is destroyed here. The scene has to follow by itself within the two frames,
    // since it is not removed by the test.
    world->Destroy(&tutorial->gameObject());
    Frames(2);
    EXPECT_EQ(scene.Get(), nullptr) << "the scene goes with the screen";
}

TEST_F(RaceScreensTest, TheRegionListSavesAndHighlightsOneRegion) {
    engine::GameObject* const source = world->resources().LoadTemplate("Prefabs/GUI/GUI_SelectServerRegion");
    ASSERT_NE(source, nullptr);
    // Stored before the list is created, so the first highlight can only come from the saved
    // region.
    FilePlayerPrefs::SetInt("id_server_region", 3);
    auto* const list = world->Instantiate(*source)->GetComponent<ZK::UI::GUISelectServerRegion>();
    Frames(2);
    // Collects the index of every row whose highlight is active. Comparing the whole list with
    // {11} proves both that row 11 is lit and that row 3 went dark.
    const auto glowing = [&] {
        std::vector<int> on;
        const engine::Transform* const rows = list->transform().Find("Panel/Regions");
        for (int i = 0; i < rows->childCount(); ++i) {
            if (rows->GetChild(i)->Find("BGRegionSelected")->gameObject().activeSelf()) on.push_back(i);
        }
        return on;
    };
    EXPECT_EQ(glowing(), std::vector<int>{3});
    list->SelectRegionOnClick(11);
    EXPECT_EQ(glowing(), std::vector<int>{11});
    EXPECT_EQ(FilePlayerPrefs::GetInt("id_server_region", 0), 11);
}

// The code follows the enumerator's value, not its name: eu_ohio gives "us-east-2". asia_munbai
// and the value 14 give an empty string, so callers have to expect one.
TEST(ServerRegion, CodesByValue) {
    using Region = ZK::UI::GUISelectServerRegion::ServerRegion;
    EXPECT_EQ(ZK::UI::GUISelectServerRegion::GetRegionName(Region::eu_ohio), "us-east-2");
    EXPECT_EQ(ZK::UI::GUISelectServerRegion::GetRegionName(Region::eu_virginia), "us-east-1");
    EXPECT_EQ(ZK::UI::GUISelectServerRegion::GetRegionName(Region::asia_munbai), "");
    EXPECT_EQ(ZK::UI::GUISelectServerRegion::GetRegionName(Region::southamerica_saopaulo), "sa-east-1");
    EXPECT_EQ(ZK::UI::GUISelectServerRegion::GetRegionName(static_cast<Region>(14)), "");
}

TEST_F(RaceScreensTest, EndingAHintOfAKindWithNoEntryStoresNoFlag) {
    OpenHome();
    auto* const hints = world->FindObjectOfType<ZK::UI::FeedbackHomeMultiplayer>();
    ASSERT_NE(hints, nullptr);
    using Feedback = ZK::UI::FeedbackHomeMultiplayer::Feedback;
    // The preference key is the kind's name followed by "FeedbackPressed". None must leave no key
    // behind, while UserName stores 1 under "UserNameFeedbackPressed".
    hints->EndFeedback(Feedback::None);
    EXPECT_FALSE(FilePlayerPrefs::HasKey("NoneFeedbackPressed"));
    hints->EndFeedback(Feedback::UserName);
    EXPECT_EQ(FilePlayerPrefs::GetInt("UserNameFeedbackPressed", 0), 1);
}

}  // namespace
