/*
 * Records the order in which a component's hooks reach it, for tests to compare. Recorders given
 * the same journal interleave their entries, and the label tells them apart.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace test {

// Appends "<label>.<Hook>" to a shared journal for every hook it receives; optional actions
// run inside Update.
class HookRecorder : public engine::Component {
    ENGINE_COMPONENT(HookRecorder)
public:
    std::string label = "r";
    // Not owned; null records nothing. It must outlive the component, since OnDestroy writes to it
    // too.
    std::vector<std::string>* journal = nullptr;
    std::function<void(HookRecorder&)> onUpdate;

    static void Describe(engine::TypeBuilder<HookRecorder>& type) { type.Field("label", &HookRecorder::label); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        // Noted before the action runs, so entries the action causes follow "r.Update".
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + "." + hook);
    }
};

}  // namespace test
