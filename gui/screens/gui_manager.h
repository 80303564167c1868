#pragma once

#include <concepts>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/extras.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Tovo::DAO {
class UIDataBase;
}

namespace UI {

class GUIBase;

// The single scene component through which screens are opened and closed. Screens are made
// from their templates by id, kept in an instance map and a stack of ids, and shown and hidden
// one operation at a time by routines that run their first step inside the call. The back key
// reaches the top screen's OnCancel while nothing holds the lock.
class GUIManager : public engine::Component {
    ENGINE_COMPONENT_NAMED(GUIManager, "UI.GUIManager")
public:
    static void Describe(engine::TypeBuilder<GUIManager>& type);

    // The live manager, or null.
    static GUIManager* instance();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The top id, -1 with an empty stack.
    int currentGUIId() const;
    // The top screen, or null.
    GUIBase* currentGUI() const;
    const std::vector<int>& guiStack() const { return m_guiStack; }
    // The back lock (read-only).
    bool lockBack() const { return m_lockBack; }
    // True from the creation of a loading screen until its destruction, in the live manager's
    // world; false without a manager.
    static bool LoadingActive();
    void SetLoadingActive(bool active) { m_loadingActive = active; }

    // Hides and destroys every stacked screen, then shows uiId.
    void ReplaceUI(int uiId, bool lockbackNewUI, float delayShowNewUI, Action callbackHide, Action callbackShow,
                   Extras datas);
    void ReplaceUI(int uiId);
    void ReplaceUI(int uiId, Action callbackHide, Action callbackShow);
    void ReplaceUI(int uiId, Action callbackShow);
    void ReplaceUI(int uiId, Action callbackHide, Action callbackShow, const ExtraPairs& pairs);
    void ReplaceUI(int uiId, Action callbackShow, const ExtraPairs& pairs);
    template <std::same_as<bool> Lock>
    void ReplaceUI(int uiId, Action callbackHide, Action callbackShow, Lock lockBackNewUI) {
        ReplaceUI(uiId, lockBackNewUI, 0.0f, std::move(callbackHide), std::move(callbackShow), nullptr);
    }
    template <std::same_as<bool> Lock>
    void ReplaceUI(int uiId, Action callbackShow, Lock lockBackNewUI) {
        ReplaceUI(uiId, lockBackNewUI, 0.0f, nullptr, std::move(callbackShow), nullptr);
    }
    void ReplaceUI(int uiId, float delayShowNewUI);
    void ReplaceUI(int uiId, float delayShowNewUI, const ExtraPairs& pairs);
    void ReplaceUI(int uiId, const ExtraPairs& pairs);

    // Replaces the top screen only; refused while an operation is recorded.
    void ChangeUI(int uiId, bool lockbackNewUI, float delayShowNewUI, Action callback, Extras datas);
    void ChangeUI(int uiId);
    void ChangeUI(int uiId, const ExtraPairs& pairs);

    // Covers the top screen (deactivated, kept) with uiId; refused while an operation is recorded.
    void PushUI(int uiId, bool lockbackNewUI, float delayShowNewUI, Action callback, Extras datas);
    void PushUI(int uiId);

    // Opens uiId over the top screen, which stays visible without input. Never refused.
    void ShowPopup(int uiId);
    void ShowPopup(int uiId, const ExtraPairs& pairs);
    void ShowPopup(int uiId, Extras datas);
    void ShowPopup(int uiId, float delayShowNewUI, Action callback, Extras datas);

    // Shows uiId inside the top screen, outside the map and the stack, at once.
    void InsertIntoUI(int uiId);
    void InsertIntoUI(int uiId, float delayShowNewUI, Action callback, Extras datas);

    // Shows uiId above the stacked screens, outside the map and the stack. Never refused.
    void ShowGUIIndependent(int uiId, Action callback, Extras datas);

    // Closes the top screen; refused while locked or an operation is recorded, unless ignoreLockBack.
    void BackUI(Action callback = nullptr, bool ignoreLockBack = false);
    // Closes the top screen at once: no transition, no lock, nothing focused.
    void BackUIWithNoTransition();
    // Closes screens from the top down to the target, which is shown again and focused.
    void DestroyUntilUI(int targetGUIId, Action callback = nullptr, bool ignoreLockBack = false);
    void DestroyGUI(int id);
    void DestroyAllGUIs();
    bool Contains(int id) const { return m_guiInstances.contains(id); }
    // Whether the screen table has a template for the id.
    bool HasTemplate(int uiId) const;

    // A copy of uiId's template under parent (the content node in the short form): no map, no
    // stack, no activation. Null when the id has no template.
    GUIBase* GetInstanceUI(int id, engine::Transform* parent);
    GUIBase* GetInstanceUI(int id);

private:
    enum class ReplaceKind { Plain, Continue, Revert };

    // Steps.
    engine::Routine ShowNewGui(int uiId, Extras datas, engine::Transform* parent, bool addIntoList);
    engine::Routine HideAndDestroyLastGUI();
    engine::Routine HideAndDestroyLastGUIs();
    engine::Routine RevertLastGUI();
    // Operations.
    engine::Routine ReplaceRoutine(ReplaceKind kind, int uiId, bool lockbackNewUI, float delay, Action callbackHide,
                                   Action callbackShow, Extras datas);
    engine::Routine ChangeRoutine(int uiId, bool lockbackNewUI, float delay, Action callback, Extras datas);
    engine::Routine PushRoutine(int uiId, bool lockbackNewUI, float delay, Action callback, Extras datas);
    engine::Routine PopupRoutine(int uiId, float delay, Action callback, Extras datas);
    engine::Routine IndependentRoutine(int uiId, Action callback, Extras datas);
    engine::Routine BackRoutine(Action callback);
    engine::Routine DestroyUntilRoutine(int targetGUIId, Action callback);

    bool IsOperationRecorded() const { return m_operation.IsRunning(); }
    bool IsHideRunning() const { return m_runningHide.IsRunning(); }
    bool IsShowRunning() const { return m_runningShow.IsRunning(); }
    void Record(const engine::Coroutine& operation);
    // Every operation ends here: nothing recorded, the lock released.
    void EndOperation();
    // The template of uiId instantiated under parent; null (logged) when the id has none.
    GUIBase* Instantiate(int uiId, engine::Transform* parent) const;
    engine::Transform* contentTransform() const;
    // CloseGUI, then the screen leaves the map and the stack and its object is destroyed.
    void CloseAndRemove(int id, const engine::Ref<GUIBase>& screen);
    // Completion of a hide in the hide-all step.
    void DestroyHidden();

    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<Tovo::DAO::UIDataBase> m_guiDataBase;
    std::map<int, engine::Ref<GUIBase>> m_guiInstances;
    std::vector<int> m_guiStack;
    engine::Coroutine m_operation;
    engine::Coroutine m_runningShow;
    engine::Coroutine m_runningHide;
    engine::Ref<GUIBase> m_hiding;
    bool m_lockBack = false;
    bool m_loadingActive = false;
};

}  // namespace UI
