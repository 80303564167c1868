#pragma once

#include <string_view>

// How the not-enough-currency pages open the pack store over themselves.
namespace PackStoreRoute {

// The pack store is open.
bool StoreOpen();
// The pack store as a popup, focused on the first premium pack, without the panels named in
// `removeChilds`.
void ShowStore(std::string_view removeChilds, bool hideRewarded);
// Closes the top screen.
void Close();

}  // namespace PackStoreRoute
