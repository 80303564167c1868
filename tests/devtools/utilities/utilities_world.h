#pragma once

#include <gtest/gtest.h>

#include "devtools/register_types.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "support/log_capture.h"

namespace test {

// A headless world with the engine's and the developer tools' types, stepped at 1/60 s.
class UtilitiesWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    UtilitiesWorld() {
        engine::RegisterEngineTypes();
        RegisterDevtoolsTypes();
    }
    ~UtilitiesWorld() override { engine::Time::SetTimeScale(1.0f); }

    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    engine::GameObject& Make(const char* name) { return *world.CreateGameObject(name); }

    engine::World world;
    engine::World::Scope scope{world};
    LogCapture log;
};

}  // namespace test
