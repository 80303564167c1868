#pragma once

#include <functional>
#include <vector>

namespace engine {

// A background operation (scene load or unload) that completes over frames.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // A load stops at 0.9 until activation is allowed.
    bool allowSceneActivation = true;
    int priority = 0;

    void OnCompleted(std::function<void(AsyncOperation&)> callback) { m_completed.push_back(std::move(callback)); }

    void SetProgress(float progress) { m_progress = progress; }
    void Complete() {
        m_progress = 1.0f;
        m_done = true;
        auto callbacks = std::move(m_completed);
        for (auto& callback : callbacks) callback(*this);
    }

private:
    float m_progress = 0.0f;
    bool m_done = false;
    std::vector<std::function<void(AsyncOperation&)>> m_completed;
};

}  // namespace engine
