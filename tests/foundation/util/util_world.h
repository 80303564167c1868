#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/rendering/register_rendering_types.h"
#include "foundation/register_types.h"

namespace util_test {

// A headless world with the foundation and rendering component types registered.
class UtilWorld : public ::testing::Test {
protected:
    UtilWorld() {
        engine::RegisterRenderingTypes();
        RegisterFoundationTypes();
    }

    engine::World world;
};

}  // namespace util_test
