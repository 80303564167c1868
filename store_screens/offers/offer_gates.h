#pragma once

// The progress tests that open the offers.
namespace OfferGates {

// The mission level "City1/Level" followed by the number has a best progress of at least one
// star; false for a level that does not load.
bool LevelHasStar(int levelNumber);

}  // namespace OfferGates
