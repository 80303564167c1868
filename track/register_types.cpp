#include "track/register_types.h"

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/path/path_controller.h"
#include "track/street/street_add_to_path.h"
#include "track/street/street_controller.h"
#include "track/street/street_curve_changer.h"

void RegisterTrackTypes() {
    engine::RegisterComponent<engine::BezierSplineComponent>();
    engine::RegisterComponent<StreetController>();
    engine::RegisterComponent<StreetCurveChanger>();
    engine::RegisterComponent<StreetAddToPath>();
    engine::RegisterComponent<PathController>();
    engine::RegisterComponent<CoinSpawnerManager>();
}
