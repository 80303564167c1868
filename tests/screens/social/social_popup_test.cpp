/*
 * Covers the pages of the Facebook popup: the invitation to connect, the reward for connecting and
 * the feed post. The outfit table and the photo form are checked directly, without a world. The
 * other tests open a page through the fixture, press a button by its object name, step some frames
 * and then look at which screen is on top, what was saved and which share results were broadcast.
 * Logins and posts fail here, so it is the failure paths that run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/animation.h"
#include "engine/io/png_image.h"
#include "engine/rendering/texture_2d.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "run/runner/zorvik_character.h"
#include "screens/social/gui_connect_levels.h"
#include "screens/social/gui_connected.h"
#include "screens/social/gui_share_feed.h"
#include "screens/support/popup_screens_world.h"

namespace {

using UI::ConstGUI;
using ZK::UI::GUIConnected;

TEST(GUIConnectedOutfit, EachRunnerGetsItsGiftOutfit) {
    struct Case {
        CharacterType character;
        std::optional<std::string_view> outfit;
    };
    // The value 64 lies outside the table and must give no outfit at all rather than a default
    // one, because the use button then has nothing to write.
    const Case cases[] = {
        {CharacterType::Ruv, "H015C015L015B015"},   {CharacterType::Daruru, "H015C015L015B015"},
        {CharacterType::Zudi, "H015C015L015B015"},  {CharacterType::Verir, "H016C016L016B016"},
        {CharacterType::Dori, "H016C016L016B016"},  {CharacterType::Vuv, "H016C016L016B016"},
        {static_cast<CharacterType>(64), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.character));
        EXPECT_EQ(GUIConnected::GiftOutfit(c.character), c.outfit);
    }
}

TEST(GUIShareFeedPhoto, ThePhotoFormHoldsThePictureAsAPngFile) {
    engine::Texture2D picture(3, 2);
    // Texture rows count from the bottom, so in a picture two pixels high y = 1 is the top row.
    // PNG rows start at the top, which makes this red pixel the first one decoded.
    picture.SetPixel(0, 1, engine::Color{1, 0, 0, 1});
    const std::optional<platform::MultipartForm> form = ZK::UI::GUIShareFeed::PhotoForm(picture);
    ASSERT_TRUE(form.has_value());
    ASSERT_EQ(form->fields().size(), 1u);
    const platform::MultipartForm::BinaryField& field = form->fields()[0];
    EXPECT_EQ(field.name, "image");
    EXPECT_EQ(field.fileName, "Zorvik2.png");
    EXPECT_EQ(field.mimeType, "image/png");
    const std::optional<engine::RgbaImage> decoded = engine::DecodePng(field.contents, "Zorvik2.png");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    // Eight bytes are the first two RGBA pixels: the red one, then its untouched neighbour, which
    // is transparent black.
    EXPECT_EQ((std::vector<std::uint8_t>(decoded->pixels.begin(), decoded->pixels.begin() + 8)),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0})) << "the top row first";
}

class SocialPopupTest : public test::PopupScreensWorld {
protected:
    // The constructor body runs after the members are initialised, so the callback is already
    // bound when it is registered.
    SocialPopupTest() { Messenger::AddListener(TovoEvent::FacebookEvents::Share, m_onShare); }
    // The callback captures this fixture, and the messenger is reached through static calls that
    // outlive it. Without the removal, a broadcast in a later test would call into a destroyed
    // object.
    ~SocialPopupTest() override { Messenger::RemoveListener(TovoEvent::FacebookEvents::Share, m_onShare); }

    // Opens the page with `extras` put on the page itself, as the openers do.
    UI::GUIBase* OpenPage(const int page, const UI::ExtraPairs& extras = {}) {
        manager->ShowPopup(ConstGUI::facebook, UI::ExtraPairs{"index", page});
        // The extras go on before any frame passes, so page code that runs during the steps finds
        // them.
        if (!extras.empty()) UI::GUISubGUIBase::PutExtra(manager->currentGUI(), extras);
        Steps(5);
        return TopPage();
    }

    // One entry for each broadcast, in order. Comparing the whole vector checks both the outcome
    // and that it was sent exactly once.
    std::vector<bool> shares;

private:
    // Declared after the vector it writes to, so the vector is constructed first and destroyed
    // last.
    Callback<bool> m_onShare = Callback<bool>::Bind(this, [this](const bool& success) { shares.push_back(success); });
};

TEST_F(SocialPopupTest, TheRewardPageShowsItsRigAndRevealsTheUseButtonAfterTheTickets) {
    auto* const page = dynamic_cast<GUIConnected*>(OpenPage(ConstGUI::Facebook::connected));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->characterCameraInstance(), nullptr);
    const glm::vec3 at = page->characterCameraInstance()->transform().position();
    EXPECT_FLOAT_EQ(at.x, -200.0f);
    EXPECT_FLOAT_EQ(at.y, 1100.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_TRUE(Part(*page, "TicketsContainer")->activeSelf());
    EXPECT_FALSE(Part(*page, "UseButton")->activeSelf());
    // With the five frames OpenPage has already run, this makes 105. The tickets must still be up
    // here and be gone by frame 125, so a change to the reveal delay has to keep the swap between
    // those two points or move both.
    Steps(100);  // 1.7 s
    EXPECT_TRUE(Part(*page, "TicketsContainer")->activeSelf());
    EXPECT_FALSE(Part(*page, "UseButton")->activeSelf());
    Steps(20);  // 0.25 s more
    EXPECT_FALSE(Part(*page, "TicketsContainer")->activeSelf());
    EXPECT_TRUE(Part(*page, "UseButton")->activeSelf());
    const ZorvikCharacter* const runner = page->characterCameraInstance()->GetComponentInChildren<ZorvikCharacter>(true);
    ASSERT_NE(runner, nullptr);
    // Measured after the frames above, so a runner that drifts away over time fails as well as one
    // built in the wrong place.
    EXPECT_NEAR(glm::distance(runner->transform().position(), at), 0.0f, 1e-3f) << "the rig's runner stays on the rig";
}

TEST_F(SocialPopupTest, UseDressesTheSelectedRunnerSavesAndCloses) {
    // Verir belongs to the second outfit group, so the string expected below differs from the one
    // for Ruv, Daruru and Zudi.
    inventory->SetSelectedCharacter(CharacterType::Verir);
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::connected);
    ASSERT_NE(page, nullptr);
    const engine::Ref<engine::GameObject> rig(dynamic_cast<GUIConnected*>(page)->characterCameraInstance());
    ASSERT_NE(rig.Get(), nullptr);
    Press(*page, "UseButton");
    // No frame runs between the press and this check, so the outfit has to be written by the click
    // itself.
    EXPECT_EQ(FilePlayerPrefs::GetString("VerirCustomization", ""), "H016C016L016B016");
    Steps(10);
    EXPECT_NE(Top(), ConstGUI::facebook);
    EXPECT_EQ(rig.Get(), nullptr) << "the rig goes with the page";
    // Drops the values held in memory, so the next read shows what reached the file. An outfit
    // that was set but not saved would come back as the empty default.
    FilePlayerPrefs::ResetFilePrefs();
    EXPECT_EQ(FilePlayerPrefs::GetString("VerirCustomization", ""), "H016C016L016B016") << "saved at once";
}

TEST_F(SocialPopupTest, UseWithAnUnknownRunnerWritesNothingButStillCloses) {
    inventory->SetSelectedCharacter(static_cast<CharacterType>(64));
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::connected);
    ASSERT_NE(page, nullptr);
    // Taken after the page is open, so customization keys that already exist by then are not
    // blamed on the button.
    const std::vector<std::string> before = FilePlayerPrefs::GetAllKeys();
    Press(*page, "UseButton");
    Steps(10);
    EXPECT_NE(Top(), ConstGUI::facebook);
    for (const std::string& key : FilePlayerPrefs::GetAllKeys()) {
        // A key passes if it has nothing to do with customization or was there before the press;
        // what fails is a customization key that the press added.
        EXPECT_EQ(key.find("Customization") == std::string::npos ||
                      std::find(before.begin(), before.end(), key) != before.end(),
                  true)
            << key;
    }
}

TEST_F(SocialPopupTest, AFailedLoginClosesTheInvitation) {
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::connectLevels);
    ASSERT_NE(page, nullptr);
    Press(*page, "ConnectButton");
    // Input must go off within the press, before a frame has run, so that the button cannot be
    // pressed again while the login is being handled.
    EXPECT_FALSE(page->inputActive());
    Steps(10);
    EXPECT_NE(Top(), ConstGUI::facebook);
}

TEST_F(SocialPopupTest, BackOnTheInvitationRunsTheMapsCallback) {
    int called = 0;
    // The lambda refers to the local counter, so the page has to close before the test body ends.
    // The steps below see to that.
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::connectLevels, {"callback", UI::Action([&called] { ++called; })});
    ASSERT_NE(page, nullptr);
    page->OnCancel();
    Steps(10);
    EXPECT_NE(Top(), ConstGUI::facebook);
    EXPECT_EQ(called, 1);
}

TEST_F(SocialPopupTest, AFailedFeedPostClosesThePageBroadcastsAndShowsTheFailure) {
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::shareFeed);
    ASSERT_NE(page, nullptr);
    Press(*page, "ShareButton");
    Steps(10);
    EXPECT_EQ(shares, std::vector<bool>{false});
    // Stops the test if another popup is on top, since the checks below read the page of this one.
    ASSERT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPageIndex(), ConstGUI::PopupGeneric::acceptNoTitleFacebook);
    EXPECT_EQ(TopPage()->GetStringExtra("descriptionId", ""), "shared_facebook_failed_lbl");
}

// No "texture" extra is given, so there is nothing to post. The press must leave the page as it
// was: no broadcast, no closing and input still on.
TEST_F(SocialPopupTest, TheImageButtonWithoutATextureDoesNothing) {
    UI::GUIBase* const page = OpenPage(ConstGUI::Facebook::shareFeed);
    ASSERT_NE(page, nullptr);
    Press(*page, "ShareImageButton");
    Steps(10);
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(Top(), ConstGUI::facebook);
    EXPECT_TRUE(page->inputActive());
}

TEST_F(SocialPopupTest, AFailedPhotoPostBroadcastsAndShowsTheFailure) {
    engine::Texture2D picture(64, 32);
    // The page keeps the picture by address, as the comparison below shows, so the picture has to
    // live until the page has closed.
    auto* const page = dynamic_cast<ZK::UI::GUIShareFeed*>(
        OpenPage(ConstGUI::Facebook::shareFeed, {"texture", &picture}));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->texture(), &picture);
    ASSERT_NE(page->imageSprite(), nullptr);
    // Both sprites cover the whole 64 x 32 picture; the width is read from one and the height from
    // the other.
    EXPECT_FLOAT_EQ(page->imageSprite()->rect().width, 64.0f);
    EXPECT_FLOAT_EQ(page->imageSprite()->pivot().x, 0.0f);
    ASSERT_NE(page->backgroundSprite(), nullptr);
    EXPECT_FLOAT_EQ(page->backgroundSprite()->rect().height, 32.0f);
    Press(*page, "ShareImageButton");
    EXPECT_FALSE(page->inputActive());
    Steps(10);
    EXPECT_EQ(shares, std::vector<bool>{false});
    ASSERT_EQ(Top(), ConstGUI::popupGeneric);
    EXPECT_EQ(TopPage()->GetStringExtra("descriptionId", ""), "shared_facebook_failed_lbl");
}

}  // namespace
