// The cloud-save reader on arbitrary bytes: no crash, no read past the blob, and whatever it
// accepts is an entry of the table with the kind the table lists.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "services/social/cloud_restore.h"
#include "services/social/cloud_save_table.h"

namespace {

bool HasListedKind(const CloudRestore::Entry& entry) {
    switch (CloudSaveTable::Rows()[entry.row].kind) {
        case CloudSaveTable::Kind::Int: return std::holds_alternative<std::int32_t>(entry.value);
        case CloudSaveTable::Kind::Float: return std::holds_alternative<float>(entry.value);
        case CloudSaveTable::Kind::Text: return std::holds_alternative<std::string>(entry.value);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::variant<CloudRestore, std::string> decoded = CloudRestore::Decode(std::span(data, size));
    const auto* const restore = std::get_if<CloudRestore>(&decoded);
    if (!restore) return 0;
    for (const CloudRestore::Entry& entry : restore->entries()) {
        if (entry.row >= CloudSaveTable::Rows().size() || !HasListedKind(entry)) __builtin_trap();
    }
    return 0;
}
