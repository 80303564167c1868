/*
 * Keeps a single program-wide language value, which reads Unknown until Set replaces it.
 */
#include "gui/language/device_language.h"

namespace Language::DeviceLanguage {

namespace {
SystemLanguage s_language = SystemLanguage::Unknown;
}  // namespace

SystemLanguage Get() { return s_language; }

void Set(SystemLanguage language) { s_language = language; }

}  // namespace Language::DeviceLanguage
