#pragma once

#include "engine/core/game_object.h"
#include "foundation/data/sound_data_base.h"

// What the run reads of a complete outfit set worn by a runner: its music, none when the set
// has none; whether the runner's jetpack prop is hidden while it wears the set, its magnet prop
// template and whether it brings its own animator controller (a set without them answers false,
// none and false).
class ISetController {
public:
    virtual const Tovo::DAO::SoundDataBase* musicDatabase() const = 0;
    virtual bool hideJetPack() const { return false; }
    virtual engine::GameObject* magnetAttachment() const { return nullptr; }
    virtual bool hasAnimatorOverride() const { return false; }

protected:
    ~ISetController() = default;
};
