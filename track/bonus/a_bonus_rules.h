#pragma once

#include "engine/core/component.h"

class ABonusSetting;
class GameRules;

// The rules of a bonus section, created from its setting when the section starts and destroyed
// when the exit fade ends. The run rules call the stages in order: Initialize, OnPrepareEnter
// (screen black), OnStartBonus (fade over), then OnPrepareExit (black again) and OnExitBonus.
class ABonusRules : public engine::Component {
    ENGINE_COMPONENT(ABonusRules)
public:
    virtual void Initialize(GameRules* /*gameRules*/, ABonusSetting* /*bonusSetting*/) {}
    // Broadcasts BonusEvents.PrepareEnter.
    virtual void OnPrepareEnter();
    virtual void OnStartBonus() {}
    // Broadcasts BonusEvents.PrepareExit.
    virtual void OnPrepareExit();
    virtual void OnExitBonus() {}
};
