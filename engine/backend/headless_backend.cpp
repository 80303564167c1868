#include "engine/backend/headless_backend.h"

#include "engine/core/world.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const std::int32_t seed) : Backend(seed) {}

int HeadlessBackend::Run(const int frames) {
    world().StepFrames(frames);
    return 0;
}

}  // namespace engine
