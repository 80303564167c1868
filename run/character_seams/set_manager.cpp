/*
 * Keeps one unowned pointer to the installed set manager; Current returns null until Install sets
 * it.
 */
#include "run/character_seams/set_manager.h"

namespace {

const ISetManager* g_installed = nullptr;

}  // namespace

namespace SetManagerSeam {

void Install(const ISetManager* manager) { g_installed = manager; }

const ISetManager* Current() { return g_installed; }

}  // namespace SetManagerSeam
