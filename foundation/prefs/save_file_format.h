#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/prefs/file_player_prefs_model.h"

// The plain text of the save file: {"data":{...}}, compact, members in table order.
// Integers are JSON integers; reals always carry a decimal point or an exponent and read back
// to the same double; non-finite reals are the strings "NaN", "Infinity" and "-Infinity".
class SaveFileFormat {
public:
    // Nullopt for anything but one object whose only member "data" is an object of integers
    // (64-bit), reals, bools and strings. Such a file is not ours to rewrite, so nothing in it
    // is dropped or converted.
    static std::optional<FilePlayerPrefs::FilePlayerPrefsModel> Parse(std::string_view text);

    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes, so the
    // file always parses again.
    static std::string Serialize(const FilePlayerPrefs::FilePlayerPrefsModel& model);

    // The non-finite real that a text of the file stands for ("NaN", "Infinity", "-Infinity"),
    // or nullopt for any other text.
    static std::optional<double> NonFiniteReal(std::string_view text);
};
