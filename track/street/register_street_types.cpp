/*
 * Registers the street components in one call; RegisterComponent works per type, so a further
 * component needs a line of its own.
 */
#include "track/street/register_street_types.h"

#include "engine/core/type_registry.h"
#include "track/street/street_add_to_path.h"
#include "track/street/street_controller.h"
#include "track/street/street_curve_changer.h"

void RegisterTrackStreetTypes() {
    engine::RegisterComponent<StreetController>();
    engine::RegisterComponent<StreetCurveChanger>();
    engine::RegisterComponent<StreetAddToPath>();
}
