/*
 * Spends frame time on repeated scene searches, counting the successful ones.
 */
#include "devtools/utilities/fps_killer.h"

#include "engine/core/object_api.h"

void FPSKiller::Update() {
    for (int i = 0; i < timesPerFrame; ++i) {
        if (engine::FindObjectOfType<FPSKiller>()) ++searches;
    }
}
