#pragma once

#include "foundation/data/sound_data_base.h"

// What the run reads of a complete outfit set worn by a runner: its music, none when the set
// has none, and whether the runner's jetpack prop is hidden while it wears the set.
class ISetController {
public:
    virtual const Tovo::DAO::SoundDataBase* musicDatabase() const = 0;
    virtual bool hideJetPack() const = 0;

protected:
    ~ISetController() = default;
};
