/*
 * Lists each bridge in its constructor and removes it in its destructor; when the front one dies,
 * the next oldest answers.
 */
#include "gui/language/kx_native_language.h"

#include <algorithm>
#include <vector>

namespace {

// Live bridges in creation order; main thread only.
std::vector<KxNativeLanguage*>& LiveBridges() {
    // Built on the first call, so a bridge made during static initialisation still finds the list
    // ready.
    static std::vector<KxNativeLanguage*> bridges;
    return bridges;
}

}  // namespace

KxNativeLanguage* KxNativeLanguage::GetInstance() {
    const std::vector<KxNativeLanguage*>& bridges = LiveBridges();
    return bridges.empty() ? nullptr : bridges.front();
}

KxNativeLanguage::KxNativeLanguage() { LiveBridges().push_back(this); }

KxNativeLanguage::~KxNativeLanguage() {
    std::vector<KxNativeLanguage*>& bridges = LiveBridges();
    bridges.erase(std::remove(bridges.begin(), bridges.end(), this), bridges.end());
}
