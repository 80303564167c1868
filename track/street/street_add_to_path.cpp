/*
 * Waits in a coroutine, then hands the street component of the same object to the path; without a
 * path it logs an error and ends.
 */
#include "track/street/street_add_to_path.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

void StreetAddToPath::Start() { StartCoroutine(AddAfterFrames()); }

engine::Routine StreetAddToPath::AddAfterFrames() {
    // With frame = 2 this suspends twice; zero or a negative value skips the wait.
    for (int i = 0; i < frame; ++i) co_await engine::WaitForNextFrame();
    PathController* path = PathController::Instance();
    if (!path) {
        engine::Log::Error("StreetAddToPath on '" + gameObject().name() + "': the scene has no path");
        co_return;
    }
    path->AddToPath(GetComponent<StreetController>());
}

void StreetAddToPath::Describe(engine::TypeBuilder<StreetAddToPath>& type) { type.Field("frame", &StreetAddToPath::frame); }
