#include "register_all_types.h"

#include "economy/register_types.h"
#include "engine/register_engine_types.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "minigame/register_types.h"
#include "net/register_types.h"
#include "run/register_types.h"
#include "screens/register_types.h"
#include "services/register_types.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

void RegisterAllTypes() {
    engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGuiTypes();
    RegisterEconomyTypes();
    RegisterServicesTypes();
    RegisterRunTypes();
    RegisterTrackTypes();
    RegisterScreensTypes();
    net::RegisterTypes();
    RegisterMiniGameTypes();
    RegisterTestingTypes();
}
