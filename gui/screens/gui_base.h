#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/extras.h"
#include "gui/screens/i_gui_transition.h"

namespace engine::ui {
class Graphic;
}

namespace UI {

class GUITransitionBase;

// Base of every screen and popup: lives on the root of a screen template that the screen
// manager instantiates by id. Switches its input, takes and loses focus, forwards its
// transition to the transition component on its object and holds the extras its opener gave.
class GUIBase : public engine::Component, public IGUITransition {
    ENGINE_COMPONENT_NAMED(GUIBase, "UI.GUIBase")
public:
    static void Describe(engine::TypeBuilder<GUIBase>& type);

    // Input comes back with Focus.
    void Start() override;

    // Off: switches the pointer-hit flag off on every graphic of the screen (its object and
    // active descendants) that has it on, and remembers them. On: switches back the remembered
    // graphics that still exist. Graphics that were off already are never touched.
    virtual bool inputActive() const { return m_inputActive; }
    virtual void SetInputActive(bool value);
    // The back key reached this screen (it is on top).
    virtual void OnCancel() {}
    virtual void LostFocus();
    // Input on, then FocusUI with this screen.
    virtual void Focus();
    virtual void TransitionStart() {}
    virtual void TransitionFinish() {}
    // Just before the manager destroys the screen.
    virtual void CloseGUI() {}
    // After the show transition has ended and the screen has been focused.
    virtual void OpenGUI() {}
    bool isTransition() const override;
    engine::Coroutine BeginTransition(bool activeState, Action callback) override;
    engine::Coroutine GetTransition() const override;
    engine::Coroutine RevertTransition() override;
    // The "purchase in progress" popup: opened over the top screen, closed through its page.
    virtual void ShowProcessingPurchaseAlert();
    virtual void HideProcessingPurchaseAlert();

    // The transition component of the object; an instant one is added when there is none.
    GUITransitionBase* guiTransition() const;
    // The nearest screen above this one's object, or null.
    GUIBase* guiParent() const;

    // The extras dictionary itself (shared with the opener).
    const Extras& datasExtra() const { return m_objsExtras; }
    // Adds the pair; a key present already is logged and nothing changes (false).
    bool PutExtra(const std::string& key, ExtraValue data);
    // The extras become `datas` itself; false and no change for none.
    bool PutExtra(Extras datas);

    // The stored value (even an absent one) when the key is present, else `defaultValue`.
    ExtraValue GetObjectExtra(const std::string& key, ExtraValue defaultValue) const;
    // The stored value when present and exactly of type T, else `defaultValue`.
    template <class T>
    T GetObjectExtra(const std::string& key, T defaultValue) const {
        const auto found = m_objsExtras->find(key);
        if (found == m_objsExtras->end()) return defaultValue;
        const T* typed = found->second.template As<T>();
        return typed ? *typed : defaultValue;
    }
    std::string GetStringExtra(const std::string& key, std::string defaultValue) const;
    int GetIntExtra(const std::string& key, int defaultValue) const;
    short GetShortExtra(const std::string& key, short defaultValue) const;
    float GetFloatExtra(const std::string& key, float defaultValue) const;
    bool GetBoolExtra(const std::string& key, bool defaultValue) const;

protected:
    // Switches the flag back on for every remembered graphic that still exists and forgets them.
    void RestoreRecordedGraphics();
    // A copy of one of the screen's own objects under `parent`. A graphic copied from one that the
    // screen switched off is remembered with it, so that the copy takes pointer hits once input
    // comes back.
    engine::GameObject* InstantiateOwn(const engine::GameObject& source, engine::Transform& parent);

    std::vector<engine::Ref<engine::ui::Graphic>> m_grapichsDisabled;
    bool m_inputActive = false;

private:
    mutable engine::Ref<GUITransitionBase> m_guiTransition;
    mutable engine::Ref<GUIBase> m_guiParent;
    Extras m_objsExtras = std::make_shared<ExtrasDictionary>();
};

}  // namespace UI
