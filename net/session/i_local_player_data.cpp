/*
 * Keeps a plain, non-owning pointer to the installed reader; Current falls back to the constant
 * default while it is null.
 */
#include "net/session/i_local_player_data.h"

namespace LocalPlayerData {

namespace {

const DefaultLocalPlayerData kDefault;
const ILocalPlayerData* g_installed = nullptr;

}  // namespace

void Install(const ILocalPlayerData* const reader) { g_installed = reader; }

const ILocalPlayerData& Current() { return g_installed != nullptr ? *g_installed : kDefault; }

}  // namespace LocalPlayerData
