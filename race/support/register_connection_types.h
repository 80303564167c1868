/*
 * Declares the registration call for the race's connectivity component.
 */
#pragma once

void RegisterRaceConnectionTypes();
