// The words on the store's and the popups' buttons sit in the middle of their buttons, as on
// every other screen, rather than in the top left corner.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include <glm/vec2.hpp>

#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

class ButtonLabelsWindow : public GameWindowTest {
protected:
    // The middle of the label's light pixels inside the named button, as a fraction of the
    // button from its middle (0 is centred, 0.5 is on its edge); a large value without letters.
    glm::vec2 LabelOffset(const std::string& name, const std::string& under) const {
        const engine::ui::Button* const button = FindButton(name, under);
        if (!button) return glm::vec2(9.0f);
        const auto* const rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
        std::array<glm::vec3, 4> corners{};
        rect->GetWorldCorners(corners);
        const glm::ivec2 from{static_cast<int>(corners[0].x), windowtest::kHeight - static_cast<int>(corners[2].y)};
        const glm::ivec2 to{static_cast<int>(corners[2].x), windowtest::kHeight - static_cast<int>(corners[0].y)};
        const engine::RgbaImage frame = backend->Capture();
        glm::vec2 sum(0.0f);
        int count = 0;
        for (int y = std::max(0, from.y); y < std::min(windowtest::kHeight, to.y); ++y) {
            for (int x = std::max(0, from.x); x < std::min(windowtest::kWidth, to.x); ++x) {
                const glm::ivec3 p = Pixel(frame, {x, y});
                if (p.r > 215 && p.g > 215 && p.b > 215) {
                    sum += glm::vec2(static_cast<float>(x), static_cast<float>(y));
                    ++count;
                }
            }
        }
        if (count < 10) return glm::vec2(9.0f);
        const glm::vec2 middle = glm::vec2(from + to) * 0.5f;
        return (sum / static_cast<float>(count) - middle) / glm::vec2(to - from);
    }
    void ExpectCentred(const std::string& name, const std::string& under) const {
        const glm::vec2 offset = LabelOffset(name, under);
        EXPECT_LT(std::abs(offset.x), 0.12f) << name << " under " << under << ": " << offset.x << ", " << offset.y;
        EXPECT_LT(std::abs(offset.y), 0.12f) << name << " under " << under << ": " << offset.x << ", " << offset.y;
    }
};

TEST_F(ButtonLabelsWindow, TheUpgradesStoreAndTheNotEnoughGemsPopupCentreTheirButtonsWords) {
    ASSERT_TRUE(UntilMainMenu());
    ASSERT_TRUE(ClickInto("BtnConsumables", ConstGUI::consumableShop)) << TopScreen();
    // The first visit slides the lists past their cards; a tap ends that.
    Frames(40);
    if (FindButton("ConsumableShowcase")) {
        ASSERT_TRUE(Click("ConsumableShowcase"));
    }
    Frames(60);
    Shot("button_labels_upgrades");
    ExpectCentred("BackButton", "");
    ExpectCentred("BuyButton", "Magnet");
    ExpectCentred("BuyButton", "Jetpack");
    ASSERT_TRUE(ClickInto("BackButton", ConstGUI::mainMenu)) << TopScreen();
    Frames(60);

    // A revive asked with no gems opens the popup that sends the player to the store.
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    ASSERT_TRUE(StepsUntil([this] { return TopScreen() == ConstGUI::revive; }, 150.0)) << TopScreen();
    Frames(10);
    ASSERT_TRUE(Click("CoinsButton"));
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::noCoins; }, 2.0)) << TopScreen();
    Frames(30);
    Shot("button_labels_no_gems");
    ExpectCentred("StoreBigButton", "NoAvailableGems");
    ExpectCentred("CloseButton", "NoAvailableGems");
}

}  // namespace
