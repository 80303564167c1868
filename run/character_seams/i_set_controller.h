#pragma once

#include "foundation/data/sound_data_base.h"

// What the run reads of a complete outfit set worn by a runner: its music, none when the set
// has none.
class ISetController {
public:
    virtual const Tovo::DAO::SoundDataBase* musicDatabase() const = 0;

protected:
    ~ISetController() = default;
};
