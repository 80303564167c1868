#pragma once

#include "gui/language/system_language.h"

namespace Language {

// The device's language as the platform reports it. The desktop and headless backends have no
// system language to ask, so it is a setting: Unknown until the backend (or a test) sets it.
namespace DeviceLanguage {

SystemLanguage Get();
void Set(SystemLanguage language);

}  // namespace DeviceLanguage
}  // namespace Language
