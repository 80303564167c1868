#pragma once

#include "character/attachment/character_attachment.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

// A live copy of the prop template `source`, unparented, for the caller to attach to a runner's
// rig. Null when the template carries no CharacterAttachment: the copy is destroyed and the
// fault logged.
ZK::Attachment::CharacterAttachment* InstantiateProp(engine::World& world, const engine::GameObject& source);
