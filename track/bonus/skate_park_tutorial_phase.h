#pragma once

// The steps of the skate-park tutorial, saved as their numbers. A tutorial point starts each
// step; Completed gives the controls back, and a saved step at Completed or above means the
// tutorial is finished.
enum class SkateParkTutorialPhase : int {
    Step0 = -1,
    JumpStep1 = 0,
    CrouchStep2 = 1,
    JumpStep3 = 2,
    CrouchStep4 = 3,
    JumpStep5 = 4,
    MoveRightStep6 = 5,
    JumpStep7 = 6,
    MoveLeftStep8 = 7,
    JumpStep9 = 8,
    JumpStep10 = 9,
    MoveRightStep11 = 10,
    Completed = 11,
};
