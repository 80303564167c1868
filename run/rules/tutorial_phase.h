#pragma once

// The phases of the basic tutorial, saved as their numbers; MovementTutorial is the last one,
// so a saved phase below it means the tutorial is still pending.
enum class TutorialPhase : int {
    Crouch = 0,
    Jump = 1,
    MoveLeft = 2,
    MoveRight = 3,
    Board = 4,
    MovementTutorial = 5,
};

