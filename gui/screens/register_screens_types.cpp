/*
 * Hands the component classes of the screens to the engine's type registry in one function, one
 * template call for each class.
 */
#include "gui/screens/register_screens_types.h"

#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/gui_transition_animation.h"
#include "gui/screens/gui_transition_animator.h"
#include "gui/screens/gui_transition_default.h"
#include "gui/screens/memory/gui_memory_control.h"
#include "gui/screens/popups/gui_accept_info.h"
#include "gui/screens/popups/gui_popup_generic_notification.h"
#include "gui/screens/popups/gui_popup_generic_yes_no.h"
#include "gui/screens/popups/gui_popups_generics.h"
#include "gui/screens/popups/gui_popups_processing_purchase.h"
#include "gui/screens/popups/tutorial_popup_control.h"
#include "gui/screens/rate/gui_rate.h"
#include "gui/screens/rate/gui_rate_feedback.h"
#include "gui/screens/rate/gui_rate_google_play.h"
#include "gui/screens/rate/gui_rate_stars.h"
#include "gui/screens/rate/gui_thanks_feedback.h"

// The function is global, so UI:: here means the framework's namespace and ZK::UI:: the one nested
// in ZK; inside ZK, a bare UI:: would find ZK::UI first, which is why GUIThanksFeedback writes its
// base as ::UI::GUIBase.
void RegisterGuiScreensTypes() {
    // GUIBase stands ahead of GUIThanksFeedback, whose Describe names it as its base; a screen
    // appended at the end of the list keeps the base first.
    engine::RegisterComponent<UI::GUIBase>();
    engine::RegisterComponent<UI::GUISubGUIBase>();
    engine::RegisterComponent<UI::GUITransitionDefault>();
    engine::RegisterComponent<UI::GUITransitionAnimation>();
    engine::RegisterComponent<UI::GUITransitionAnimator>();
    engine::RegisterComponent<UI::GUIManager>();
    engine::RegisterComponent<ZK::UI::GUIPopupsGenerics>();
    engine::RegisterComponent<ZK::UI::GUIAcceptInfo>();
    engine::RegisterComponent<ZK::UI::GUIPopupGenericYesNo>();
    engine::RegisterComponent<ZK::UI::GUIPopupGenericNotification>();
    engine::RegisterComponent<ZK::UI::GUIPopupsProcessingPurchase>();
    engine::RegisterComponent<TutorialPopupControl>();
    engine::RegisterComponent<ZK::UI::GUIRate>();
    engine::RegisterComponent<ZK::UI::GUIRateStars>();
    engine::RegisterComponent<ZK::UI::GUIRateFeedback>();
    engine::RegisterComponent<ZK::UI::GUIRateGooglePlay>();
    engine::RegisterComponent<ZK::UI::GUIThanksFeedback>();
    // Like TutorialPopupControl, this class is in the global namespace, so it carries no prefix.
    engine::RegisterComponent<GUIMemoryControl>();
}
