/*
 * Keeps the number of stars chosen and picks the next page from it. The rate button stays hidden
 * until a star is pressed; each press stores the count and recolours the whole row, so a later
 * press can raise or lower it. Accepting compares the count with a remote minimum and has the
 * parent popup switch page.
 */
#include "gui/screens/rate/gui_rate_stars.h"

#include "gui/screens/const_gui.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/rate_texts.h"
#include "platform/remote_config/remote_config_reads.h"

namespace ZK::UI {

void GUIRateStars::Describe(engine::TypeBuilder<GUIRateStars>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_buttons", &GUIRateStars::m_buttons)
        .Field("m_buttonRate", &GUIRateStars::m_buttonRate)
        .Field("m_normal", &GUIRateStars::m_normal)
        .Field("m_colorDisable", &GUIRateStars::m_colorDisable)
        .Method("StarButtonOnClick", &GUIRateStars::StarButtonOnClick)
        .Method("AcceptButtonOnClick", &GUIRateStars::AcceptButtonOnClick)
        .Method("CloseButtonOnClick", &GUIRateStars::CloseButtonOnClick);
}

void GUIRateStars::Start() {
    GUIBase::Start();
    if (engine::GameObject* const button = m_buttonRate.Get()) button->SetActive(false);
    SetStar(0);
}

void GUIRateStars::OnCancel() {
    GUIBase::OnCancel();
    CloseButtonOnClick();
}

void GUIRateStars::StarButtonOnClick(const int star) {
    GUIRate::PlayButtonSound();
    engine::GameObject* const button = m_buttonRate.Get();
    if (button && !button->activeSelf()) button->SetActive(true);
    m_star = star;
    SetStar(star);
}

void GUIRateStars::SetStar(const int quantity) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        engine::ui::Image* const image = m_buttons[i].Get();
        // Indexes start at 0, so a quantity of 3 lights images 0, 1 and 2, and a quantity of 0
        // lights none.
        if (image) image->color = static_cast<int>(i) < quantity ? m_normal : m_colorDisable;
    }
}

void GUIRateStars::AcceptButtonOnClick() {
    if (!inputActive()) return;
    GUIRate::PlayButtonSound();
    // Without this test a minimum of 0 would send a press with no star chosen to the store page.
    if (m_star == 0) return;
    using Rate = ::UI::ConstGUI::Rate;
    const int minStars = platform::RemoteConfigReads::GetIntProperty(RateTexts::kMinStars);
    // With a minimum of 4, four stars lead to the store page and three to the thanks page.
    const int page = m_star >= minStars ? Rate::rateGooglePlay : Rate::thanksFeedback;
    // Switches directly because GUIRate::ShowPage would play the button sound a second time.
    if (auto* const popup = dynamic_cast<::UI::GUISubGUIBase*>(guiParent())) popup->ShowSubGui(page);
}

void GUIRateStars::CloseButtonOnClick() { GUIRate::CloseButtonOnClick(); }

}  // namespace ZK::UI
