// Service and screen pieces placed in the real first scenes and the main menu: found on the
// game's real path once the start-up chain has reached the menu, and doing their part there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_base.h"
#include "gui/widgets/input/custom_standalone_input_module.h"
#include "platform/prefs/file_platform_prefs.h"
#include "screens/support/game_start_world.h"
#include "services/ads/ad_network_ids.h"
#include "services/social/gpgs_authentication.h"

namespace {

// Adds a reader for the main menu's labels, which the language tests below share.
class StartUpPlacements : public test::GameStartWorld {
protected:
    // The label text at `path` under the main menu.
    std::string MenuText(const std::string& path) const {
        const UI::GUIBase* const menu = Manager() ? Manager()->currentGUI() : nullptr;
        const engine::Transform* const found = menu ? menu->transform().Find(path) : nullptr;
        const auto* const text = found ? found->gameObject().GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : "<none>";
    }
};

// Covers three separate pieces with one start-up: input, ad ids and sign-in.
TEST_F(StartUpPlacements, TheFirstScenesHoldTheInputModuleTheAdIdsAndTheSignInPieces) {
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());

    const auto* const module = m_world.FindObjectOfType<CustomStandaloneInputModule>();
    ASSERT_NE(module, nullptr) << "the game's input module drives the kept event system";
    // Being present is not enough: a disabled module, or one on an inactive object, would not be
    // updated.
    EXPECT_TRUE(module->isActiveAndEnabled());

    const auto* const ids = m_world.FindObjectOfType<KxLib::Ads::AdNetworkIds>();
    ASSERT_NE(ids, nullptr);
    // The leading 3 matches the three groups that follow, each with a kind, a 1, the network and
    // the placement's id. The text is compared as a whole, so the order of the groups counts too.
    EXPECT_EQ(ids->SerializeAdPlacements(),
              "3#Banner#1#admob#local_banner#Interstitial#1#admob#local_interstitial#Rewarded#1#admob#local_rewarded");

    const auto* const signIn = m_world.FindObjectOfType<ZK::GPGS::GPGSAuthentication>();
    ASSERT_NE(signIn, nullptr);
    // The service is checked first, so that a failure on the next line points to the component and
    // not to the sign-in itself.
    EXPECT_TRUE(m_games.signedIn());
    EXPECT_TRUE(signIn->authenticated()) << "it reads the games service the game signed in to";
    EXPECT_EQ(m_world.FindObjectOfType<ZK::GPGS::InstantiateICloud>(), nullptr) << "removed as soon as it was created";
}

// The system's language code and the four labels expected for it; race is the text on the
// multiplayer button.
struct MenuLanguageCase {
    const char* system;
    const char* play;
    const char* race;
    const char* store;
    const char* settings;
};

// Each test starts from the placement helpers and one language case.
class MenuLanguage : public StartUpPlacements, public ::testing::WithParamInterface<MenuLanguageCase> {
protected:
    // Run on both sides of a test, so a language stored by an earlier test does not decide the
    // labels and this one's does not stay behind.
    MenuLanguage() { Forget(); }
    ~MenuLanguage() override { Forget(); }
    // No language chosen yet, as on a first start.
    static void Forget() {
        // Clears the language held in memory as well as the stored one, so that the start has to
        // take the system's.
        Language::LanguageSettings::Shutdown();
        platform::FilePlatformPrefs::Default().DeleteAll();
    }
};

TEST_P(MenuLanguage, TheMenusModeAndBottomLabelsShowTheStartLanguage) {
    // Set before the start, because the language is chosen during it.
    m_bridge.SetSystemLanguage(GetParam().system);
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());
    Steps(2);  // the menu's labels start
    EXPECT_EQ(MenuText("Buttons/BtnModeEndless/Label"), GetParam().play);
    EXPECT_EQ(MenuText("Buttons/BtnModeMultiplayer/Label"), GetParam().race);
    EXPECT_EQ(MenuText("BottomBar/BtnShop/Label"), GetParam().store);
    EXPECT_EQ(MenuText("BottomBar/BtnConfig/Label"), GetParam().settings);
}

// The two languages differ in all four labels. A label that ignored the language and kept a fixed
// text would therefore fail in at least one of the cases.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLanguage,
                         ::testing::Values(MenuLanguageCase{"es", "JUGAR", "CARRERA", "Tienda", "Ajustes"},
                                           MenuLanguageCase{"en", "PLAY", "RACE", "Store", "Settings"}));

}  // namespace
