// The save-file parser on arbitrary bytes: it must never crash, and whatever it accepts must
// be written back to text that reads back to the same table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/prefs/save_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto model = SaveFileFormat::Parse(text)) {
        const std::string written = SaveFileFormat::Serialize(*model);
        const auto again = SaveFileFormat::Parse(written);
        if (!again || !(again->data() == model->data()) || SaveFileFormat::Serialize(*again) != written) {
            __builtin_trap();
        }
    }
    // Any bytes stored as a key or text must be written so that the file still parses.
    FilePlayerPrefs::FilePlayerPrefsModel model;
    model.Set(text, std::string(text));
    if (!SaveFileFormat::Parse(SaveFileFormat::Serialize(model))) __builtin_trap();
    return 0;
}
