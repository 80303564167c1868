#pragma once

// The pause button of the single-player in-run screen, which the screen installs in its
// world's services; the run hides it while a bonus section starts.
class IPauseButton {
public:
    virtual void SetPauseButtonVisible(bool visible) = 0;

protected:
    ~IPauseButton() = default;
};
