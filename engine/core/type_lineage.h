#pragma once

#include <typeinfo>
#include <vector>

namespace engine {

// The classes an object of one most-derived class can be used as: itself and every base it
// reaches through public inheritance. Built once per class from its run-time type information,
// so a component lookup tests a class by comparing addresses instead of walking the type
// information (and comparing type names) as dynamic_cast does. The game's classes all live in
// this program's statically linked libraries, so each has exactly one type_info object.
class TypeLineage {
public:
    explicit TypeLineage(const std::type_info& type);

    bool Contains(const std::type_info& type) const {
        for (const std::type_info* const own : m_types) {
            if (own == &type) return true;
        }
        return false;
    }

private:
    void Add(const std::type_info& type);

    std::vector<const std::type_info*> m_types;
};

// The lineage of class T, built on first use and constant after that.
template <class T>
const TypeLineage& LineageOf() {
    static const TypeLineage lineage(typeid(T));
    return lineage;
}

}  // namespace engine
