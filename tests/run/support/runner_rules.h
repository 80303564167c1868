#pragma once

#include "engine/core/object.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

namespace test {

// Stand-in rules that only name their runner, for tests of what reads the current rules' runner.
class RunnerRules : public GameRules {
public:
    engine::Ref<ZorvikCharacter> runner;
    ZorvikCharacter* character() const override { return runner.Get(); }
};

}  // namespace test
