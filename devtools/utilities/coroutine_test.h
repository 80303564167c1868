#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// A test of the safe routine helpers: one-shot switches start and stop a routine that logs
// every frame; every frame the component logs whether the routine runs.
class CoroutineTest : public engine::Component {
    ENGINE_COMPONENT(CoroutineTest)
public:
    static void Describe(engine::TypeBuilder<CoroutineTest>& type) {
        type.Field("startACoroutine", &CoroutineTest::startACoroutine)
            .Field("stopACoroutine", &CoroutineTest::stopACoroutine);
    }

    void Update() override;

    bool running() const { return m_routine.IsRunning(); }

    bool startACoroutine = false;
    bool stopACoroutine = false;

private:
    engine::Routine Running();

    engine::Coroutine m_routine;
};
