/*
 * Counts requests in an atomic, so calls and reads may come from different threads.
 */
#include "engine/resources/unused_assets.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_requests{0};
}  // namespace

void UnloadUnusedAssets() { ++g_requests; }

int UnloadUnusedAssetsRequests() { return g_requests.load(); }

}  // namespace engine
