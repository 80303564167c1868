#pragma once

#include <string>
#include <string_view>

#include "gui/language/kx_native_language.h"

// The offline stand-in for the native language bridge: answers the code it was given.
class LocalNativeLanguage final : public KxNativeLanguage {
public:
    explicit LocalNativeLanguage(std::string_view applicationLanguage) : m_applicationLanguage(applicationLanguage) {}

    std::string GetApplicationLanguage() override { return m_applicationLanguage; }
    void SetApplicationLanguage(std::string_view code) { m_applicationLanguage = code; }

private:
    std::string m_applicationLanguage;
};
