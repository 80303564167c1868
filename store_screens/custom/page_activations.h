#pragma once

namespace ZK::UI {

// Tells a store page's activations apart: the first one leaves the work to Start, since the
// page's list is still empty then; every later one is the page shown again.
class PageActivations {
public:
    // Counts this activation; true when it is not the first.
    bool ShownAgain() {
        const bool again = m_activated;
        m_activated = true;
        return again;
    }

private:
    bool m_activated = false;
};

}  // namespace ZK::UI
