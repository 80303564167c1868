/*
 * Passes the component classes of the widget folders to engine::RegisterComponent, one call per
 * class, all from a single function. The includes bring in the full definition of each class,
 * which the template calls are instantiated with.
 */
#include "gui/widgets/register_widgets_types.h"

#include "engine/core/type_registry.h"
#include "gui/widgets/gui_animation_sequence.h"
#include "gui/widgets/gui_gradient.h"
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
#include "gui/widgets/nickname_validation.h"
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

// A new widget component joins the others with two edits: its header above and a line here. Plain
// helper types from the same folders, such as ScrollIcon, ObjectPool and ListPool, do not derive
// from engine::Component and so have no line.
void RegisterGuiWidgetsTypes() {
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
    // ProgressController refers to the two types registered just above it and drives both at run
    // time.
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
