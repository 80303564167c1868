#pragma once

// Registers the character presentation's components and animator state behaviours.
void RegisterCharacterTypes();
