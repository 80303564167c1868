#pragma once

#include <string>

// The app's native language bridge. While a bridge object lives it is the one GetInstance()
// gives (the earliest made when there are several); the platform layer makes one at start-up.
class KxNativeLanguage {
public:
    // The live bridge; null when none exists yet.
    static KxNativeLanguage* GetInstance();

    virtual ~KxNativeLanguage();
    KxNativeLanguage(const KxNativeLanguage&) = delete;
    KxNativeLanguage& operator=(const KxNativeLanguage&) = delete;

    // The app's language code as the native layer answers it: an ISO 639 code such as "en".
    virtual std::string GetApplicationLanguage() = 0;

protected:
    KxNativeLanguage();
};
