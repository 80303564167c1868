/*
 * Assembles a GUI manager template with a canvas and a content child, wires its two references,
 * and returns the manager of a live copy.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/ui_data_base.h"
#include "gui/screens/gui_manager.h"
#include "support/component_fields.h"

namespace test {

// A screen manager over the game's screen database on a canvas of its own, not yet started.
inline UI::GUIManager* MakeScreenManager(engine::World& world) {
    engine::GameObject* const source = world.CreateTemplateObject("GUI Manager");
    source->AddComponent<engine::ui::RectTransform>();
    source->AddComponent<engine::ui::Canvas>();
    engine::GameObject* const content = world.CreateTemplateObject("Content");
    content->transform().SetParent(&source->transform(), false);
    auto* const contentRect = content->AddComponent<engine::ui::RectTransform>();
    auto* const guiManager = source->AddComponent<UI::GUIManager>();
    // Both fields must be set before Instantiate, or the copy would be created without its content
    // root and screen table.
    SetField(*guiManager, "m_content", engine::Ref<engine::ui::RectTransform>(contentRect));
    SetField(*guiManager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(
                                               world.resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase")));
    // No frame is stepped here, so the caller decides when the manager starts. The world owns the
    // returned component's object.
    return world.Instantiate(*source)->GetComponent<UI::GUIManager>();
}

}  // namespace test
