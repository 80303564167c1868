#pragma once

namespace engine {

// Asks the engine to release loaded assets that nothing references any more. Headless,
// assets carry no sample or pixel data, so there is nothing to free; the requests are counted
// so callers can be checked.
void UnloadUnusedAssets();
int UnloadUnusedAssetsRequests();

}  // namespace engine
