/*
 * Works the graph's settings pop-up inside the real debug menu and checks the path of a value from
 * control to stored key to graph. Controls write their key as soon as they change, while the graph
 * object is made when the whole menu closes and takes its settings a frame later. The tests
 * therefore open the menu, then the pop-up, and read the preferences at once but the graph after a
 * step.
 */
#include "devtools/debug_menu/fps_popup.h"

#include <gtest/gtest.h>

#include "devtools/debug_menu/debug_menu_world.h"
#include "devtools/tools/performance_graph.h"
#include "engine/core/transform.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"

namespace {

using KxDebug::DebugManager;

class FPSPopupTest : public test::DebugMenuWorld {
protected:
    // Gives null both for an unknown name and for an object without that component.
    template <class T>
    T* Control(DebugManager& menu, const std::string& name) const {
        const engine::Transform* const found = menu.transform().Find("MenuContent/FPSPopup/" + name);
        return found ? found->gameObject().GetComponent<T>() : nullptr;
    }
};

// Merely showing the pop-up stores all seven keys. The switch held 2, which reads as off and is
// stored back as 0; the advanced position was absent and becomes its default of 3. Reading with a
// fallback of -1 tells a written zero from a missing key.
TEST_F(FPSPopupTest, ShowingThePopupSetsEachControlFromItsKeyAndWritesItBack) {
    Prefs().SetInt("fps_actived", 2);
    Prefs().SetInt("fps_ram_module", 2);
    DebugManager& menu = *MakeMenu();
    menu.ChangeShowButtonState();
    menu.ChangeFpsSettings();
    EXPECT_FALSE(Control<engine::ui::Toggle>(menu, "FpsActived")->isOn());
    EXPECT_EQ(Control<engine::ui::Dropdown>(menu, "RamModule")->value(), 2);
    EXPECT_EQ(Control<engine::ui::Dropdown>(menu, "AdvancePosition")->value(), 3);
    // Written back as the tables' defaults and the switch as 0 or 1.
    EXPECT_EQ(Prefs().GetInt("fps_actived", -1), 0);
    EXPECT_EQ(Prefs().GetInt("fps_graph_position", -1), 0);
    EXPECT_EQ(Prefs().GetInt("fps_fps_module", -1), 0);
    EXPECT_EQ(Prefs().GetInt("fps_audio_module", -1), 0);
    EXPECT_EQ(Prefs().GetInt("fps_ram_module", -1), 2);
    EXPECT_EQ(Prefs().GetInt("fps_advanced_position", -1), 3);
    EXPECT_EQ(Prefs().GetInt("fps_advanced_module", -1), 0);
}

// Each chosen value differs from the one shown at the start, 3 for the advanced position and 0 for
// the others, so every SetValue() is a real change.
TEST_F(FPSPopupTest, EveryControlStoresItsValueAtOnceAndTheGraphFollowsWhenTheMenuCloses) {
    DebugManager& menu = *MakeMenu();
    menu.ChangeShowButtonState();
    menu.ChangeFpsSettings();
    struct Case {
        const char* control;
        const char* key;
        int value;
    };
    for (const Case c : {Case{"GraphPosition", "fps_graph_position", 4}, Case{"FpsModule", "fps_fps_module", 1},
                         Case{"AudioModule", "fps_audio_module", 2}, Case{"RamModule", "fps_ram_module", 3},
                         Case{"AdvancePosition", "fps_advanced_position", 0}, Case{"AdvanceModule", "fps_advanced_module", 4}}) {
        engine::ui::Dropdown* const dropdown = Control<engine::ui::Dropdown>(menu, c.control);
        ASSERT_NE(dropdown, nullptr) << c.control;
        dropdown->SetValue(c.value);
        EXPECT_EQ(Prefs().GetInt(c.key, -1), c.value) << c.control;
        EXPECT_EQ(dropdown->value(), c.value);
    }
    Control<engine::ui::Toggle>(menu, "FpsActived")->SetIsOn(true);
    EXPECT_EQ(Prefs().GetInt("fps_actived", 0), 1);

    // Closing the pop-up refreshes the button's label, but the menu is still open, so there is no
    // graph yet.
    menu.CloseFpsSettings();
    const engine::Transform* const label = menu.transform().Find("MenuContent/ButtonContent/FPS/Label");
    EXPECT_EQ(label->gameObject().GetComponent<engine::ui::MeshText>()->text, "FPS\n(on)");
    EXPECT_EQ(menu.fpsInstance(), nullptr);
    menu.ChangeShowButtonState();
    ASSERT_NE(menu.fpsInstance(), nullptr);
    // The graph takes its settings one frame after it is made; comparing sooner would find them
    // not yet applied.
    Steps(1);
    const auto* const graph = menu.fpsInstance()->GetComponent<KxDebug::PerformanceGraph>();
    EXPECT_EQ(graph->settings(), (KxDebug::PerformanceGraph::Settings{4, 1, 2, 3, 0, 4}));
}

// From the last index, 4 of five options, a click goes to 0. It must store the key and change the
// caption just as SetValue() does.
TEST_F(FPSPopupTest, TheDropdownStepsThroughItsOptionsAndWraps) {
    DebugManager& menu = *MakeMenu();
    menu.ChangeShowButtonState();
    menu.ChangeFpsSettings();
    engine::ui::Dropdown* const corner = Control<engine::ui::Dropdown>(menu, "GraphPosition");
    ASSERT_EQ(corner->options.size(), 5u);
    corner->SetValue(4);
    engine::ui::PointerEventData click(nullptr);
    corner->OnPointerClick(click);
    EXPECT_EQ(corner->value(), 0);
    EXPECT_EQ(Prefs().GetInt("fps_graph_position", -1), 0);
    EXPECT_EQ(corner->captionText->text, "top right");
}

}  // namespace
