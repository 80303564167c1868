/*
 * Finds an object by a linear scan of the records and logs a found one of the wrong type.
 */
#include "gui/widgets/lists/item_list.h"

#include <string>

#include "engine/core/format_text.h"
#include "foundation/util/string_extensions.h"
#include "gui/widgets/widget_texts.h"

engine::Object* ItemList::GetObject(const std::string_view id) const {
    for (const Data& data : m_ListObject) {
        // The first match ends the scan even if its object is gone.
        if (StringExtensions::Equals(data.id, id, StringComparison::OrdinalIgnoreCase)) return data.obj.Get();
    }
    return nullptr;
}

void ItemList::LogWrongType(const std::string_view name) {
    engine::Log::Error(engine::FormatText(WidgetTexts::kItemOfAnotherType, {name}));
}
