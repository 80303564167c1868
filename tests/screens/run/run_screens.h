#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/ui_data_base.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/native/local_native_bridge.h"
#include "services/ads/kx_ads.h"
#include "support/component_fields.h"

namespace test {

// The screen manager of a run, kept across scene loads, over the real in-run, revive and
// countdown layouts. The screens they open that are built elsewhere (pause, tutorial, results,
// loading, daily gift, popups) are plain stand-ins unless the test asks for the game's layouts:
// a screen for each, a page container for the popups, so that the tests read which opened and
// with what extras. Also the ad front-end over the native ad
// layer's stand-in (rewarded videos available and watched unless the test says otherwise).
class RunScreens {
public:
    static constexpr int kStandInScreens[] = {UI::ConstGUI::pauseEndless,    UI::ConstGUI::pauseMissions,
                                              UI::ConstGUI::basicTutorialIngame, UI::ConstGUI::gameoverEndless,
                                              UI::ConstGUI::gameoverMissions, UI::ConstGUI::highScore,
                                              UI::ConstGUI::loadingIngame,   UI::ConstGUI::dailyGift,
                                              UI::ConstGUI::skateParkTutorial};
    static constexpr int kStandInPopups[] = {UI::ConstGUI::noCoins, UI::ConstGUI::popupGeneric, UI::ConstGUI::facebook,
                                             UI::ConstGUI::shareScreenshot, UI::ConstGUI::push};

    explicit RunScreens(engine::World& world)
        : m_world(world), m_bridgeScope(world.services().Install<platform::NativeBridge>(m_bridge)) {
        engine::GameObject* const ads = world.CreateGameObject("KxAds");
        ads->AddComponent<KxLib::KxAds>();
        AddStandIn(kScreenPath, false);
        AddStandIn(kPopupPath, true);
        m_database = Tovo::DAO::UIDataBase::FromText("DAO/UIDataBase", DatabaseText());
        engine::GameObject* const root = world.CreateGameObject("GUI");
        world.DontDestroyOnLoad(*root);
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        root->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
        engine::GameObject* const content = world.CreateGameObject("Content");
        auto* const contentRect = content->AddComponent<engine::ui::RectTransform>();
        contentRect->SetAnchorMin({0.0f, 0.0f});
        contentRect->SetAnchorMax({1.0f, 1.0f});
        contentRect->SetSizeDelta({0.0f, 0.0f});
        content->transform().SetParent(&root->transform(), false);
        root->SetActive(false);
        m_manager = root->AddComponent<UI::GUIManager>();
        SetField(*m_manager, "m_content", engine::Ref<engine::ui::RectTransform>(contentRect));
        SetField(*m_manager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(m_database.get()));
        root->SetActive(true);
    }
    RunScreens(const RunScreens&) = delete;
    RunScreens& operator=(const RunScreens&) = delete;

    // From now on the screens `ids` open from the game's own layouts instead of stand-ins; call
    // before any of them opens.
    void UseGameLayouts(const std::vector<int>& ids) {
        m_gameLayouts = ids;
        m_database = Tovo::DAO::UIDataBase::FromText("DAO/UIDataBase", DatabaseText());
        SetField(*m_manager, "m_guiDataBase", engine::Ref<Tovo::DAO::UIDataBase>(m_database.get()));
    }

    UI::GUIManager& manager() const { return *m_manager; }
    platform::LocalNativeAdLayer& adLayer() { return m_bridge.adLayer(); }
    int top() const { return m_manager->currentGUIId(); }
    UI::GUIBase* topScreen() const { return m_manager->currentGUI(); }
    // The top screen as T, or null.
    template <class T>
    T* Top() const {
        UI::GUIBase* const screen = topScreen();
        return screen ? engine::ComponentAs<T>(*screen) : nullptr;
    }
    // The current page of the top screen when it is a container, as T.
    template <class T>
    T* TopPage() const {
        auto* const container = Top<UI::GUISubGUIBase>();
        UI::GUIBase* const page = container ? container->currentGUI() : nullptr;
        return page ? engine::ComponentAs<T>(*page) : nullptr;
    }
    // The extras of the current page of the top popup container.
    UI::Extras TopPageExtras() const {
        UI::GUIBase* const page = TopPage<UI::GUIBase>();
        return page ? page->datasExtra() : nullptr;
    }

private:
    static constexpr const char* kScreenPath = "Tests/StandInScreen";
    static constexpr const char* kPopupPath = "Tests/StandInPopup";

    // A screen template, or a container of five pages for the popups.
    void AddStandIn(const char* path, const bool pages) {
        engine::GameObject* const root = m_world.CreateTemplateObject(path);
        root->AddComponent<engine::ui::RectTransform>();
        if (!pages) {
            root->AddComponent<UI::GUIBase>();
        } else {
            auto* const container = root->AddComponent<UI::GUISubGUIBase>();
            std::vector<engine::Ref<UI::GUIBase>> list;
            for (int i = 0; i < 5; ++i) {
                engine::GameObject* const page = m_world.CreateTemplateObject("Page" + std::to_string(i));
                page->AddComponent<engine::ui::RectTransform>();
                list.emplace_back(page->AddComponent<UI::GUIBase>());
                page->transform().SetParent(&root->transform(), false);
            }
            SetField(*container, "m_subGuis", list);
        }
        m_world.resources().AddTemplate(path, *root);
    }

    std::string DatabaseText() const {
        std::string records = R"({"id": 15, "m_ui": "Prefabs/GUI/GUI_Revive"},
            {"id": 21, "m_ui": "Prefabs/GUI/GUI_IngameEndless"}, {"id": 22, "m_ui": "Prefabs/GUI/GUI_IngameMissions"},
            {"id": 33, "m_ui": "Prefabs/GUI/GUI_CounterDown"},
            {"id": 42, "m_ui": "Prefabs/GUI/GUI_TutorialPopUpLvls"}, {"id": 43, "m_ui": "Prefabs/GUI/GUI_TutorialPopUpMP"})";
        for (const int id : kStandInScreens) records += ", " + Record(id, GameLayout(id).value_or(kScreenPath));
        for (const int id : kStandInPopups) records += ", " + Record(id, kPopupPath);
        return R"({"m_data": [)" + records + "]}";
    }
    // The game's layout of a stand-in screen when the test asked for it.
    std::optional<const char*> GameLayout(const int id) const {
        static const std::map<int, const char*> kLayouts = {
            {UI::ConstGUI::pauseEndless, "Prefabs/GUI/GUI_PauseEndless"},
            {UI::ConstGUI::pauseMissions, "Prefabs/GUI/GUI_PauseMissions"},
            {UI::ConstGUI::basicTutorialIngame, "Prefabs/GUI/GUI_TutorialEndless"},
            {UI::ConstGUI::gameoverEndless, "Prefabs/GUI/GUI_GameOverEndless"},
            {UI::ConstGUI::gameoverMissions, "Prefabs/GUI/GUI_GameOverMissions"},
            {UI::ConstGUI::highScore, "Prefabs/GUI/GUI_HighScore"},
            {UI::ConstGUI::skateParkTutorial, "Prefabs/GUI/GUI_TutorialSkatePark"}};
        if (std::find(m_gameLayouts.begin(), m_gameLayouts.end(), id) == m_gameLayouts.end()) return std::nullopt;
        return kLayouts.at(id);
    }
    static std::string Record(const int id, const char* path) {
        return R"({"id": )" + std::to_string(id) + R"(, "m_ui": ")" + path + R"("})";
    }

    engine::World& m_world;
    platform::LocalNativeBridge m_bridge;
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope;
    std::unique_ptr<Tovo::DAO::UIDataBase> m_database;
    UI::GUIManager* m_manager = nullptr;
    std::vector<int> m_gameLayouts;
};

}  // namespace test
