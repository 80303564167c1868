/*
 * Shows silhouettes of the selected character and the monkey while a scene loads, then removes
 * itself. Awake and OnDestroy raise and lower the manager's loading flag, and OnEnable and
 * OnDisable build and destroy the two rigs. Start reads the scene name and the next screen from
 * the extras, and must run before Focus starts LoadGame, which uses them.
 */
#include "screens/loading/gui_loading_ingame.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/loading/loading_silhouettes.h"
#include "screens/loading/loading_texts.h"

namespace ZK::UI {

namespace T = LoadingTexts;

void GUILoadingIngame::Describe(engine::TypeBuilder<GUILoadingIngame>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_CharacterCameraRender", &GUILoadingIngame::m_CharacterCameraRender)
        .Field("m_MonkeyCameraRender", &GUILoadingIngame::m_MonkeyCameraRender)
        .Field("m_flatMaterial", &GUILoadingIngame::m_flatMaterial)
        .Field("m_Monkey", &GUILoadingIngame::m_Monkey);
}

bool GUILoadingIngame::LoadingActive() { return ::UI::GUIManager::LoadingActive(); }

void GUILoadingIngame::Awake() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->SetLoadingActive(true);
}

void GUILoadingIngame::OnDestroy() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->SetLoadingActive(false);
}

void GUILoadingIngame::Start() {
    ::UI::GUIBase::Start();
    // Each member is passed as its own default, so an extra that was not given leaves the value as
    // it is.
    m_sceneName = GetObjectExtra<std::string>(std::string(T::kSceneNameKey), m_sceneName);
    m_guiId = GetObjectExtra<int>(std::string(T::kGuiKey), m_guiId);
    m_replaceBeforeChangeScene = GetObjectExtra<bool>(std::string(T::kReplaceBeforeKey), m_replaceBeforeChangeScene);
    m_dataNewGui = GetObjectExtra<::UI::Extras>(std::string(T::kDataNewGuiKey), m_dataNewGui);
}

void GUILoadingIngame::OnEnable() {
    // The pause button sets the time scale to 0, so a load begun from a paused run would otherwise
    // keep scaled time standing still.
    engine::Time::SetTimeScale(1.0f);
    if (!m_CharacterRenderCameraInstance) BuildCharacterRig();
    if (!m_MonkeyRenderCameraInstance) BuildMonkeyRig();
}

void GUILoadingIngame::OnDisable() {
    engine::World& world = gameObject().world();
    if (engine::GameObject* const rig = m_CharacterRenderCameraInstance.Get()) world.Destroy(rig);
    if (engine::GameObject* const rig = m_MonkeyRenderCameraInstance.Get()) world.Destroy(rig);
    // Cleared so that the next OnEnable builds the rigs again.
    m_CharacterRenderCameraInstance = nullptr;
    m_MonkeyRenderCameraInstance = nullptr;
}

void GUILoadingIngame::BuildCharacterRig() {
    engine::World& world = gameObject().world();
    engine::GameObject* const rig = LoadingSilhouettes::InstantiateRig(world, m_CharacterCameraRender.Get(),
                                                                       kCharacterRigPosition, kCharacterPivotPosition);
    // Stored before the pivot is tested, so that OnDisable also destroys a rig that has no pivot.
    m_CharacterRenderCameraInstance = rig;
    engine::Transform* const pivot = rig ? LoadingSilhouettes::PivotOf(*rig) : nullptr;
    if (!pivot) return;
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const CharacterType selected = inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
    LoadingSilhouettes::AddCharacter(world, *pivot, selected, m_flatMaterial.Get());
}

void GUILoadingIngame::BuildMonkeyRig() {
    engine::World& world = gameObject().world();
    engine::GameObject* const rig =
        LoadingSilhouettes::InstantiateRig(world, m_MonkeyCameraRender.Get(), kMonkeyRigPosition, kMonkeyPivotPosition);
    m_MonkeyRenderCameraInstance = rig;
    engine::Transform* const pivot = rig ? LoadingSilhouettes::PivotOf(*rig) : nullptr;
    const engine::GameObject* const monkey = m_Monkey.Get();
    if (pivot && monkey) LoadingSilhouettes::AddMonkey(world, *pivot, *monkey, m_flatMaterial.Get());
}

void GUILoadingIngame::Focus() {
    ::UI::GUIBase::Focus();
    // Focus can come more than once; the stored routine keeps a later one from starting a second
    // load.
    if (m_loading) {
        engine::Log::Error(T::kLoadTwice);
        return;
    }
    m_loading = StartCoroutine(LoadGame());
}

void GUILoadingIngame::OpenNextScreen() const {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // An id of -1 means that no screen was chosen and leads to the main menu; other ids also
    // receive the extras meant for the new screen.
    if (m_guiId == -1) {
        manager->ReplaceUI(::UI::ConstGUI::mainMenu);
        return;
    }
    manager->ReplaceUI(m_guiId, true, 0.0f, nullptr, nullptr, m_dataNewGui);
}

engine::Routine GUILoadingIngame::LoadGame() {
    // The flag picks one of two moments for the next screen: here, before the load begins, or
    // below, once the scene is ready.
    if (m_replaceBeforeChangeScene) OpenNextScreen();
    const std::shared_ptr<engine::AsyncOperation> load = gameObject().world().LoadSceneAsync(m_sceneName);
    while (!load->isDone()) co_await engine::WaitForNextFrame();
    if (!m_replaceBeforeChangeScene) OpenNextScreen();
    const engine::Ref<GUILoadingIngame> self(this);
    // The object is destroyed only when the transition reports back, and only if it still exists;
    // its OnDestroy then lowers the loading flag.
    BeginTransition(false, [self] {
        if (GUILoadingIngame* const screen = self.Get()) screen->gameObject().world().Destroy(&screen->gameObject());
    });
}

}  // namespace ZK::UI
