#pragma once

#include <vector>

#include "gui/widgets/scroll/object_pool.h"

// Lists of T lent out for a moment instead of made anew; a list comes back cleared.
// Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T>* Get() { return s_ListPool().Get(); }
    static void Release(std::vector<T>* list) { s_ListPool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& s_ListPool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};
