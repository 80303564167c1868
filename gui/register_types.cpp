#include "gui/register_types.h"

#include "engine/core/type_registry.h"
#include "gui/language/components/gui_language_update.h"
#include "gui/language/components/language_getter.h"
#include "gui/language/components/rect_transform_language_settings.h"
#include "gui/language/components/string_language_settings.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/components/test_change_language.h"
#include "gui/language/components/text_language_settings.h"
#include "gui/language/components/tm_settings.h"
#include "gui/language/initialize_language.h"
#include "gui/language/language_settings.h"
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
#include "gui/widgets/gui_animation_sequence.h"
#include "gui/widgets/gui_gradient.h"
#include "gui/widgets/nickname_validation.h"
#include "gui/widgets/input/canvas_renderer_3d.h"
#include "gui/widgets/input/click_event_trigger.h"
#include "gui/widgets/input/clickable_3d.h"
#include "gui/widgets/input/custom_standalone_input_module.h"
#include "gui/widgets/lists/item_list.h"
#include "gui/widgets/lists/item_list_container.h"
#include "gui/widgets/lists/pickup_prize.h"
#include "gui/widgets/lists/random_pickups_game_over.h"
#include "gui/widgets/menu/change_state_menu_button.h"
#include "gui/widgets/menu/gui_order_buttons.h"
#include "gui/widgets/panels/info_panel_controller.h"
#include "gui/widgets/panels/move_area.h"
#include "gui/widgets/progress/canvas_group_graphics.h"
#include "gui/widgets/progress/distance_label.h"
#include "gui/widgets/progress/progress_controller.h"
#include "gui/widgets/progress/slider_controller.h"
#include "gui/widgets/progress/stars_controller.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "gui/widgets/scroll/scroll_infinity.h"
#include "gui/widgets/scroll/scroll_snap_to_grid.h"
#include "gui/widgets/scroll/scroll_view_controller.h"

void RegisterGuiTypes() {
    engine::RegisterComponent<Language::LanguageSettings>();
    engine::RegisterComponent<Language::InitializeLanguage>();
    engine::RegisterComponent<TextLanguageSettings>();
    engine::RegisterComponent<StringLanguageSettings>();
    engine::RegisterComponent<TMSettings>();
    engine::RegisterComponent<StringTMSettings>();
    engine::RegisterComponent<RectTransformLanguageSettings>();
    engine::RegisterComponent<LanguageGetter>();
    engine::RegisterComponent<GuiLanguageUpdate>();
    engine::RegisterComponent<TestChangeLanguage>();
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
    engine::RegisterComponent<GUIMemoryControl>();
    engine::RegisterComponent<GUIGradient>();
    engine::RegisterComponent<GUIAnimationSequence>();
    engine::RegisterComponent<NicknameValidation>();
    engine::RegisterComponent<CustomStandaloneInputModule>();
    engine::RegisterComponent<ClickEventTrigger>();
    engine::RegisterComponent<Clickable3D>();
    engine::RegisterComponent<CanvasRenderer3d>();
    engine::RegisterComponent<HorizontalScrollSnap>();
    engine::RegisterComponent<ScrollInfinity>();
    engine::RegisterComponent<ScrollSnapToGrid>();
    engine::RegisterComponent<ScrollViewController>();
    engine::RegisterComponent<SliderController>();
    engine::RegisterComponent<StarsController>();
    engine::RegisterComponent<ProgressController>();
    engine::RegisterComponent<CanvasGroupGraphics>();
    engine::RegisterComponent<DistanceLabel>();
    engine::RegisterComponent<ItemList>();
    engine::RegisterComponent<ItemListContainer>();
    engine::RegisterComponent<RandomPickupsGameOver>();
    engine::RegisterComponent<PickupPrize>();
    engine::RegisterComponent<ChangeStateMenuButton>();
    engine::RegisterComponent<GUIOrderButtons>();
    engine::RegisterComponent<InfoPanelController>();
    engine::RegisterComponent<MoveArea>();
}
