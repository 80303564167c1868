#include <optional>

#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "platform/consent/local_consent_service.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The first scene of the game in the window, with the consent service asking for the CCPA
// choice, and the platform store in a temporary folder.
class ConsentPopupWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterServicesTypes();
        platform::FilePlatformPrefs::Default().SetPath(m_folder.path() / "platform_prefs.json");
        m_consent.SetScript({platform::ConsentShouldShow::True, platform::PrivacyZone::CCPA, std::nullopt, true});
        m_consentScope.emplace(world->services().Install<platform::ConsentService>(m_consent));
    }
    void TearDown() override {
        m_consentScope.reset();
        platform::FilePlatformPrefs::Default().SetPath({});
    }

    test::TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};
    platform::LocalConsentService m_consent;
    std::optional<engine::ServiceRegistry::Scope<platform::ConsentService>> m_consentScope;
};

TEST_F(ConsentPopupWindow, ShowsTheCcpaChoiceOverTheFirstScene) {
    world->LoadScene("Launcher");
    Frames(20);
    const engine::GameObject* popup = world->Find("Canvas/CCPA");
    ASSERT_NE(popup, nullptr);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("consent_popup")));
    // The accept button (green) left and the decline button (red) right of the panel's middle.
    const glm::ivec3 accept = Pixel(frame, {380, 440});
    EXPECT_GT(accept.g, accept.r + 40);
    EXPECT_GT(accept.g, accept.b + 40);
    const glm::ivec3 decline = Pixel(frame, {900, 440});
    EXPECT_GT(decline.r, decline.g + 60);
    // The panel is dark blue.
    const glm::ivec3 panel = Pixel(frame, {270, 580});
    EXPECT_GT(panel.b, panel.r);
}

}  // namespace
