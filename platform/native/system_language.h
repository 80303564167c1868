#pragma once

#include <string>
#include <string_view>

namespace platform {

// The ISO 639 code ("es") of a POSIX locale name ("es_ES.UTF-8", "pt_BR@euro"); empty for the
// neutral "C" and "POSIX" locales and for a name whose language part is not two or three letters.
std::string LanguageCodeOfLocale(std::string_view locale);

// The language the desktop's user runs in: the code of the first locale variable that is set,
// in the order the C library reads them for messages (LC_ALL, LC_MESSAGES, LANG); empty when none
// names a language.
std::string SystemLanguageCode();

}  // namespace platform
