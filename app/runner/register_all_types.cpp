/*
 * Lists the type registrations for two programs: the full game, and a race server that takes a
 * smaller gameplay set plus the network and race types.
 */
#include "register_all_types.h"

#include "devtools/register_types.h"
#include "minigame/register_types.h"
#include "net/register_types.h"
#include "race/register_types.h"
#include "run/register_types.h"
#include "screens/register_types.h"
#include "testing/register_testing_types.h"

void RegisterAllTypes() {
    RegisterGameTypes();
    net::RegisterTypes();
    RegisterRaceTypes();
    RegisterMiniGameTypes();
    RegisterTestingTypes();
    RegisterDevtoolsTypes();
}

void RegisterRaceServerTypes() {
    RegisterGameplayTypes();
    net::RegisterTypes();
    RegisterRaceTypes();
}
