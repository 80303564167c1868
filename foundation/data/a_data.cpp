#include "foundation/data/a_data.h"

#include <ranges>

namespace DAO {

void AData::UnloadLastToFirst(std::initializer_list<Asset*> fields) {
    for (Asset* field : std::views::reverse(fields)) field->Unload();
}

}  // namespace DAO
