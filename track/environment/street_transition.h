#pragma once

#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "track/environment/enviroment_type.h"
#include "track/environment/game_mode_flags.h"

class StreetController;

// A street that joins two environment types, with the score by which the spawn script picks
// the narrowest transition that fits. Authored data; "none" is a null transition.
class StreetTransition {
public:
    EnviromentType typesInEnv;   // the street the transition follows
    EnviromentType typesOutEnv;  // the street that follows the transition
    engine::Ref<StreetController> streetController;
    bool bothWays = false;  // may also be used from out to in
    GameModeFlags gameModeFlags = GameModeFlags::None;

    // 0 when it does not join in to out; otherwise the set bits of both its own types.
    int Match(const EnviromentType& in, const EnviromentType& out) const;

    // None equals only none; otherwise both type pairs, the street template, bothWays and the
    // game modes agree.
    static bool Equals(const StreetTransition* a, const StreetTransition* b);
    // The transition's street, or none for none.
    static StreetController* ToStreetController(const StreetTransition* transition);

    static void DescribeRecord(engine::RecordBuilder<StreetTransition>& record);
};
