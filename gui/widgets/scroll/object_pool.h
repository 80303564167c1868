#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "gui/widgets/scroll/scroll_texts.h"

// Spare instances of T kept for reuse. The pool owns every instance it made; Get lends one out,
// Release takes it back. An optional action runs on every instance lent and on every one given
// back.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Instances ever made, those waiting in the pool, and those lent out.
    int countAll() const { return static_cast<int>(m_instances.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        T* element = nullptr;
        if (m_Stack.empty()) {
            m_instances.push_back(std::make_unique<T>());
            element = m_instances.back().get();
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // Giving back the instance that was given back last is refused with an error, so that it
    // cannot be lent out twice.
    void Release(T* element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Log::Error(ScrollTexts::kPoolDoubleRelease);
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

private:
    std::vector<T*> m_Stack;
    std::vector<std::unique_ptr<T>> m_instances;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};
