/*
 * Unloads a record's listed fields in reverse: {&a, &b} unloads b, then a.
 */
#include "foundation/data/a_data.h"

#include <iterator>

namespace DAO {

void AData::UnloadLastToFirst(std::initializer_list<Asset*> fields) {
    for (auto field = std::rbegin(fields); field != std::rend(fields); ++field) (*field)->Unload();
}

}  // namespace DAO
