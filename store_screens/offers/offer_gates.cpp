/*
 * Loads a level by its built path, such as "City1/Level3" for 3, and tests its maximum progress
 * against 1.0.
 */
#include "store_screens/offers/offer_gates.h"

#include <string>

#include "run/rules/levels/level.h"
#include "store_screens/offers/offer_texts.h"

namespace OfferGates {

bool LevelHasStar(const int levelNumber) {
    Level* const level = Level::Load(std::string(OfferTexts::kLevelPathStart) + std::to_string(levelNumber));
    return level && level->maxProgress() >= 1.0F;
}

}  // namespace OfferGates
