#pragma once

// Registers the component types of every library the runner links, so scenes and templates
// can name them.
void RegisterAllTypes();

// Registers the types the dedicated race server's content names: the run's runner, streets and
// pickups, the network and the race. A server shows no screen, so the menus, the minigame and the
// developer tools stay out, and with them their code's pages out of the server's memory.
void RegisterRaceServerTypes();
