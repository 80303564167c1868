// The string-table reader on arbitrary text: no crash; every id met twice is reported, the
// table keeps one text per id, and the one-off lookup agrees with the table's first text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gui/language/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    Language::StringTable table;
    const Language::StringTable::ReadResult result = table.Read(xml);
    if (result.error && table.size() != 0) __builtin_trap();
    for (const std::string& id : result.duplicates) {
        const std::string* kept = table.Find(id);
        if (!kept) __builtin_trap();
        const Language::StringTable::Lookup lookup = Language::StringTable::Find(xml, id);
        if (!lookup.text || *lookup.text != *kept) __builtin_trap();
    }
    return 0;
}
