#pragma once

#include "engine/core/component.h"

// The common base of the runner's alternative inputs (tilt and keys).
class CharacterInput : public engine::Component {};
