#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"
#include "foundation/data/ui_data_base.h"

namespace UI {
class GUIManager;
}

// Frees the loaded templates of screens a newly loaded scene does not need and preloads those
// it is known to need.
class GUIMemoryControl : public engine::Component {
    ENGINE_COMPONENT(GUIMemoryControl)
public:
    // Screens listed for one scene.
    struct UIForced {
        std::string sceneName;
        std::vector<int> uiIds;

        static void DescribeRecord(engine::RecordBuilder<UIForced>& record) {
            record.Field("sceneName", &UIForced::sceneName).Field("uiIds", &UIForced::uiIds);
        }
    };

    static void Describe(engine::TypeBuilder<GUIMemoryControl>& type);

    // Unloads the template of every screen record whose id is not in `ignoreIds`, then asks the
    // engine to free what nothing references any more.
    void UnLoadAllUIs(std::span<const int> ignoreIds);
    // Loads the template of every id of the entry, last to first.
    void LoadUIs(const UIForced& uIForced);
    // Unloads every screen record.
    void UnLoadAllUIs();

    // The first entry for the scene (exact name), or null.
    static const UIForced* FirstForScene(std::span<const UIForced> entries, std::string_view sceneName);
    // The open screens plus those the first "ignore" entry of the scene lists.
    static std::vector<int> KeepIds(std::span<const int> stack, std::span<const UIForced> ignoreEntries,
                                    std::string_view sceneName);
    // The ids of an entry in the order they are loaded.
    static std::vector<int> LoadOrder(const UIForced& uIForced);

    void OnSceneLoaded(std::string_view sceneName);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<Tovo::DAO::UIDataBase> m_uiDataBase;
    engine::Ref<UI::GUIManager> m_guiManager;
    std::vector<UIForced> m_forceLoadInterfaces;
    std::vector<UIForced> m_ignoreUnloadInterfaces;
    int m_sceneLoadedHandler = 0;
};
