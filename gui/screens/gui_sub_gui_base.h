#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace UI {

// A screen made of pages (screens themselves) of which one is shown at a time. The opener
// picks the page with the extra "index"; code may switch pages while the container is open.
// Focus, input, hooks and the back key go on to the current page; the container's own
// transition plays together with the page's.
class GUISubGUIBase : public GUIBase {
    ENGINE_COMPONENT_NAMED(GUISubGUIBase, "UI.GUISubGUIBase")
public:
    static void Describe(engine::TypeBuilder<GUISubGUIBase>& type);

    // Every page starts inactive.
    void Awake() override;
    // Input off, then the page from the extras.
    void Start() override;

    // Switches to page `index` (nothing when it is the current one). The shorter forms call the
    // full one.
    virtual void ShowSubGui(int index);
    virtual void ShowSubGui(int index, Extras datas);
    virtual void ShowSubGui(int index, Action callback);
    virtual void ShowSubGui(int index, Action callback, Extras datas);
    // While no page is chosen, takes "index" from the extras.
    virtual void UpdateCurrentIndex();

    // Records every graphic of the frame (the children that are not pages) whatever its flag.
    bool inputActive() const override { return m_inputActive; }
    void SetInputActive(bool value) override;
    void OnCancel() override;
    void LostFocus() override;
    void Focus() override;
    void CloseGUI() override;
    void OpenGUI() override;
    // Plays the container's own transition and the current page's together.
    engine::Coroutine BeginTransition(bool activeState, Action callback) override;
    engine::Coroutine GetTransition() const override { return m_containerRoutine; }
    // A container reverts nothing.
    engine::Coroutine RevertTransition() override { return {}; }

    const std::vector<engine::Ref<GUIBase>>& subGuis() const { return m_subGuis; }
    GUIBase* GetSubGUI(int id) const;
    int currentIndex() const { return m_currentIndex; }
    GUIBase* currentGUI() const { return GetSubGUI(m_currentIndex); }

    using GUIBase::PutExtra;
    // The pairs replace the extras of page `index` of `gui`, when `gui` is a container.
    static void PutExtra(GUIBase* gui, int index, const ExtraPairs& datas);
    // The same for the current page.
    static void PutExtra(GUIBase* gui, const ExtraPairs& datas);

private:
    engine::Routine ContainerTransition(bool activeState, Action callback);
    engine::Routine PlainSwitch(int last, int next, Action callback, Extras datas);
    engine::Routine RevertingSwitch(int last, int next, Extras datas);
    engine::Routine PageHide(engine::Ref<GUIBase> page);
    engine::Routine PageShow(engine::Ref<GUIBase> page);
    engine::Routine PageRevert(engine::Ref<GUIBase> page);
    void GiveExtras(int index, Extras datas) const;

    std::vector<engine::Ref<GUIBase>> m_subGuis;
    int m_currentIndex = -1;
    engine::Coroutine m_ownTransition;
    engine::Coroutine m_containerRoutine;
    engine::Coroutine m_runningPageHide;
    engine::Coroutine m_runningPageShow;
};

}  // namespace UI
