#pragma once

#include "gui/screens/share/prefabs_list_share.h"
#include "track/environment/enviroment_type.h"

// The share screen's background chooser over the track's environment tags.
using PrefabsListShare = UI::PrefabsListShareOf<EnviromentType>;
