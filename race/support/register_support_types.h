/*
 * Declares the registration call for the race's obstacle component.
 */
#pragma once

void RegisterRaceSupportTypes();
