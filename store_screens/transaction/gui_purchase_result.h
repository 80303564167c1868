#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_base.h"

// A purchase result page: keeps the opener's "callbackOnClose" and runs it once the popup has
// closed.
class GUIPurchaseResult : public UI::GUIBase {
    ENGINE_COMPONENT(GUIPurchaseResult)
public:
    static void Describe(engine::TypeBuilder<GUIPurchaseResult>& type);

    void Start() override;
    // The button sound, then the popup closes and the kept handler runs.
    void OnCancel() override;

    // The handler from the extras, none when absent or not a handler.
    static UI::Action CallbackOnClose(const UI::GUIBase& page);

private:
    UI::Action m_callbackOnClose;
};

class GUIPurchaseFailed : public GUIPurchaseResult {
    ENGINE_COMPONENT(GUIPurchaseFailed)
public:
    static void Describe(engine::TypeBuilder<GUIPurchaseFailed>& type) { type.Base<GUIPurchaseResult>(); }
};

class GUIPurchaseSuccess : public GUIPurchaseResult {
    ENGINE_COMPONENT(GUIPurchaseSuccess)
public:
    static void Describe(engine::TypeBuilder<GUIPurchaseSuccess>& type) { type.Base<GUIPurchaseResult>(); }
};
