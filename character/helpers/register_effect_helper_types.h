#pragma once

// The trail, particle and small effect helper components, and the animator helper behaviours.
void RegisterEffectHelperTypes();
