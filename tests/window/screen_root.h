#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/ui_data_base.h"
#include "gui/screens/gui_manager.h"
#include "support/component_fields.h"

namespace windowtest {

// A screen manager over the game's screen table on a 1280 x 720 canvas, kept across scene loads
// as the game's screen root is.
inline UI::GUIManager* MakeScreenManager(engine::World& world) {
    engine::GameObject* const source = world.CreateTemplateObject("GUI Manager");
    source->AddComponent<engine::ui::RectTransform>();
    source->AddComponent<engine::ui::Canvas>();
    source->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
    engine::GameObject* const content = world.CreateTemplateObject("Content");
    content->transform().SetParent(&source->transform(), false);
    auto* const contentRect = content->AddComponent<engine::ui::RectTransform>();
    contentRect->SetAnchorMin({0.0f, 0.0f});
    contentRect->SetAnchorMax({1.0f, 1.0f});
    contentRect->SetSizeDelta({0.0f, 0.0f});
    auto* const manager = source->AddComponent<UI::GUIManager>();
    test::SetField(*manager, "m_content", engine::Ref<engine::ui::RectTransform>(contentRect));
    test::SetField(*manager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(
                                                  world.resources().Load<Tovo::DAO::UIDataBase>("DAO/UIDataBase")));
    engine::GameObject* const root = world.Instantiate(*source);
    world.DontDestroyOnLoad(*root);
    return root->GetComponent<UI::GUIManager>();
}

}  // namespace windowtest
