/*
 * Drives four small widgets in a bare world: the info panel's choice of text and its back key, the
 * drag log of MoveArea, the distance label and the colour group. Private fields are filled by name
 * through test::SetField. Results are read from the text, the colours, the log or a reference that
 * has gone empty, with a world step where the effect needs a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/language/device_language.h"
#include "gui/register_types.h"
#include "gui/widgets/panels/info_panel_controller.h"
#include "gui/widgets/panels/move_area.h"
#include "gui/widgets/progress/canvas_group_graphics.h"
#include "gui/widgets/progress/distance_label.h"
#include "support/component_fields.h"
#include "support/log_capture.h"

namespace {

using Language::SystemLanguage;
using TextLanguage = InfoPanelController::TextLanguage;

// An info panel with a Spanish, an English and a French text, on a device of the test's language.
class InfoPanelTest : public ::testing::Test {
protected:
    InfoPanelTest() { RegisterGuiTypes(); }
    // The device language is set through a static call and would carry over into later tests.
    ~InfoPanelTest() override { Language::DeviceLanguage::Set(SystemLanguage::Unknown); }

    // Builds a new panel on each call and points `text` at its label, so a test that opens several
    // reads the newest one.
    InfoPanelController* Open(const SystemLanguage device, std::vector<TextLanguage> texts) {
        Language::DeviceLanguage::Set(device);
        engine::GameObject* const object = world.CreateGameObject("Info");
        // The object stays inactive until both fields are set, so the panel does not wake without
        // its label and texts.
        object->SetActive(false);
        text = object->AddComponent<engine::ui::Text>();
        // A marker that differs from the offered texts, to tell "left alone" from "replaced".
        text->text = "typed";
        auto* const panel = object->AddComponent<InfoPanelController>();
        test::SetField(*panel, "m_KelvoText", engine::Ref<engine::ui::Text>(text));
        test::SetField(*panel, "m_TextLanguages", std::move(texts));
        object->SetActive(true);
        world.Step();
        return panel;
    }

    // Two English entries, so that taking the first ("Hello") can be told from taking the last
    // ("Hi").
    static std::vector<TextLanguage> Texts() {
        return {{SystemLanguage::Spanish, "Hola"}, {SystemLanguage::English, "Hello"}, {SystemLanguage::French, "Salut"},
                {SystemLanguage::English, "Hi"}};
    }

    engine::World world;
    engine::ui::Text* text = nullptr;
};

TEST_F(InfoPanelTest, ShowsTheDeviceLanguageElseTheFirstEnglishText) {
    const struct {
        SystemLanguage device;
        const char* shown;
    } cases[] = {{SystemLanguage::French, "Salut"}, {SystemLanguage::Spanish, "Hola"},
                 {SystemLanguage::German, "Hello"}, {SystemLanguage::English, "Hello"}};
    // German has no entry and falls back to "Hello"; English finds "Hello" directly and must not
    // go on to "Hi".
    for (const auto& c : cases) {
        Open(c.device, Texts());
        EXPECT_EQ(text->text, c.shown) << static_cast<int>(c.device);
    }
}

TEST_F(InfoPanelTest, WithNeitherTheDeviceLanguageNorEnglishTheTextStaysAndTheGapIsLogged) {
    // The capture has to exist before Open, because the panel picks its text and logs while
    // opening.
    test::LogCapture log;
    Open(SystemLanguage::German, {{SystemLanguage::Spanish, "Hola"}});
    EXPECT_EQ(text->text, "typed");
    EXPECT_TRUE(log.Contains("no text in the device language nor in English"));
}

TEST_F(InfoPanelTest, TheBackKeyClosesThePanel) {
    engine::ScriptedInput input(world);
    // The Ref turns false once the panel is destroyed, which a raw pointer could not show.
    const engine::Ref<InfoPanelController> panel = Open(SystemLanguage::English, Texts());
    // Idle frames first, so that the closing below can only come from the key.
    input.Step(2);
    EXPECT_TRUE(panel);
    input.Back();
    input.Step();
    EXPECT_FALSE(panel);
}

TEST(MoveArea, LogsTheFirstDragEventOfEachDragToFourDecimals) {
    engine::World world;
    auto* const area = world.CreateGameObject("Area")->AddComponent<MoveArea>();
    test::LogCapture log;
    engine::ui::PointerEventData drag;
    drag.dragging = true;
    // Rounded to four decimals, 12.345678 becomes 12.3457.
    drag.delta = {12.345678f, 3.0f};
    area->OnDrag(drag);
    drag.delta = {99.0f, 0.0f};
    area->OnDrag(drag);
    EXPECT_TRUE(log.Contains("MoveArea drag x: 12.3457"));
    EXPECT_FALSE(log.Contains("99.0000"));
    // Ending the drag arms the log again, so the next drag's first event, -0.5, is written as
    // well.
    area->OnDragEnded(drag);
    drag.dragging = false;
    area->OnDrag(drag);
    EXPECT_FALSE(area->moved()) << "a pointer that is not dragging starts nothing";
    drag.dragging = true;
    drag.delta = {-0.5f, 0.0f};
    area->OnDrag(drag);
    EXPECT_TRUE(log.Contains("MoveArea drag x: -0.5000"));
}

TEST(DistanceLabel, ShowsTheDistanceWithGroupSeparatorsOnlyWhileEnabled) {
    engine::World world;
    engine::GameObject* const object = world.CreateGameObject("Distance");
    auto* const text = object->AddComponent<engine::ui::Text>();
    // The object is active, so the label already listens when the broadcast follows, with no frame
    // in between.
    object->AddComponent<DistanceLabel>();
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 12345.4f);
    EXPECT_EQ(text->text, "12,345");
    // An inactive label misses 77 and keeps its old text; it is not brought up to date on waking
    // but waits for the next broadcast.
    object->SetActive(false);
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 77.0f);
    EXPECT_EQ(text->text, "12,345");
    object->SetActive(true);
    Messenger::Broadcast<float>(TovoEvent::CharacterEvents::DistanceUpdated, 0.4f);
    EXPECT_EQ(text->text, "0");
}

TEST(CanvasGroupGraphics, AChangedColourReachesEveryGraphicByTheEndOfTheFrame) {
    RegisterGuiTypes();
    engine::World world;
    auto* const first = world.CreateGameObject("A")->AddComponent<engine::ui::Image>();
    auto* const second = world.CreateGameObject("B")->AddComponent<engine::ui::Text>();
    auto* const group = world.CreateGameObject("Group")->AddComponent<CanvasGroupGraphics>();
    // One Image and one Text, to show that the group works through their common Graphic base.
    test::SetField(*group, "m_graphics",
                   std::vector<engine::Ref<engine::ui::Graphic>>{engine::Ref<engine::ui::Graphic>(first), second});
    const engine::Color red{1.0f, 0.0f, 0.0f, 0.5f};
    group->SetColor(red);
    world.Step();
    EXPECT_EQ(first->color, red);
    EXPECT_EQ(second->color, red);
    // Changed behind the group's back: a group that pushed its colour on each frame would turn it
    // red again.
    second->color = engine::Color::white();
    world.Step();
    EXPECT_EQ(second->color, engine::Color::white()) << "an unchanged colour is not pushed again";
    // Unlike SetColor, this call writes the colour at once, so no step follows.
    group->UpdateGrapichColor(engine::Color::black());
    EXPECT_EQ(first->color, engine::Color::black());
}

}  // namespace
