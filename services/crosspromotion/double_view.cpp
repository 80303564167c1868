#include "services/crosspromotion/double_view.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "platform/remote_config/remote_config_reads.h"

namespace {
constexpr std::string_view kRemoteActive = "double_crosspromotion_active";
}

void DoubleView::Describe(engine::TypeBuilder<DoubleView>& type) {
    type.Field("m_continueButton", &DoubleView::m_continueButton)
        .Field("m_infoPanel", &DoubleView::m_infoPanel)
        .Method("CloseOnClick", &DoubleView::CloseOnClick)
        .Method("ContinueOnClick", &DoubleView::ContinueOnClick);
}

bool DoubleView::IsDoubleCrosspromotionActive() { return platform::RemoteConfigReads::GetValueBool(kRemoteActive); }

void DoubleView::ShowContinueButton() const {
    if (engine::GameObject* const button = m_continueButton.Get()) button->SetActive(true);
}

bool DoubleView::IsInfoPanelActive() const {
    const engine::GameObject* const panel = m_infoPanel.Get();
    return panel && panel->activeSelf();
}

void DoubleView::CloseOnClick() { Finish(onClose); }

void DoubleView::ContinueOnClick() { Finish(onContinue); }

void DoubleView::Finish(const std::function<void()>& action) {
    // The action may replace this view's actions: run a copy, then go.
    const std::function<void()> run = action;
    gameObject().world().Destroy(&gameObject());
    if (run) run();
}
