#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/record_codec.h"
#include "engine/ui/rect_transform.h"
#include "services/crosspromotion/acp_view.h"

// The two-game splash shown while the game loads: two fixed games named by the remote codes
// "games_in_double_ad", each a button stretched over its place. A tap opens the game's store page,
// reports the click and closes the splash (onClose); the Continue button, shown when the loading
// screen asks, or the back key while it is shown and no info panel is, closes it too (onContinue).
class DoubleView : public ACPView {
    ENGINE_COMPONENT(DoubleView)
public:
    // One game the splash can show.
    struct DoubleSetting {
        std::string id;
        std::string gameName;
        std::string fileName;
        std::string url;
        std::string ios_url;
        engine::Ref<engine::GameObject> buttonTemplate;

        static void DescribeRecord(engine::RecordBuilder<DoubleSetting>& record);
    };

    static void Describe(engine::TypeBuilder<DoubleView>& type);

    // The remote switch "double_crosspromotion_active".
    static bool IsDoubleCrosspromotionActive();

    void Start() override;
    void Update() override;

    void ShowContinueButton() const;
    bool IsContinueButtonActive() const;
    void ContinueButtonOnClick();
    void Promotion1OnClick();
    void Promotion2OnClick();
    void ClosePromotion();
    // Opens the splash's own info panel, whose "Panel/CloseButton" closes it.
    void ShowInfoPanel();
    void CloseInfoPanelButtonOnClick();
    bool IsInfoPanelActive() const;

    // The setting placed in the first or second place, if any.
    const DoubleSetting* placed(int place) const;

    std::function<void()> onClose;
    std::function<void()> onContinue;

private:
    void Place(const std::string& code, int place);
    void AdClicked(const DoubleSetting& setting);
    // Runs the action after the splash is gone; the action may replace this view's actions.
    void Finish(const std::function<void()>& action);

    engine::Ref<engine::ui::RectTransform> m_Position1;
    engine::Ref<engine::ui::RectTransform> m_Position2;
    engine::Ref<engine::GameObject> m_ContinueButton;
    std::vector<DoubleSetting> m_DoubleSettings;
    std::array<std::optional<DoubleSetting>, 2> m_DoubleSetting;
    engine::Ref<engine::GameObject> m_InfoPanel;
    engine::Ref<engine::GameObject> m_InfoPanelInstance;
};
