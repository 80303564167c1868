/*
 * Scores how a transition street fits between two environments and compares transitions by value.
 * The score counts the bits the transition itself names, so a lower non-zero result means a
 * narrower fit, while the requested types only decide whether it fits.
 */
#include "track/environment/street_transition.h"

#include <bit>

#include "track/street/street_controller.h"

namespace {

// Two Generic styles, one Rio style and one lane layout count as 4.
int SetBits(const EnviromentType& type) {
    return std::popcount(Bits(type.style()[EnviromentCity::Generic])) + std::popcount(Bits(type.style()[EnviromentCity::Rio])) +
           std::popcount(Bits(type.lanes()));
}

}  // namespace

int StreetTransition::Match(const EnviromentType& in, const EnviromentType& out) const {
    const bool forward = typesInEnv.Contains(in) && typesOutEnv.Contains(out);
    // The same test with the ends swapped. A fit in either direction gets the same score, as the
    // sum covers both ends.
    const bool backward = bothWays && typesInEnv.Contains(out) && typesOutEnv.Contains(in);
    if (!forward && !backward) return 0;
    return SetBits(typesInEnv) + SetBits(typesOutEnv);
}

bool StreetTransition::Equals(const StreetTransition* a, const StreetTransition* b) {
    // With a null on either side, the pointers are equal only when both are null.
    if (!a || !b) return a == b;
    return a->typesInEnv.Equals(b->typesInEnv) && a->typesOutEnv.Equals(b->typesOutEnv) &&
           a->streetController.Address() == b->streetController.Address() && a->bothWays == b->bothWays &&
           a->gameModeFlags == b->gameModeFlags;
}

StreetController* StreetTransition::ToStreetController(const StreetTransition* transition) {
    return transition ? transition->streetController.Get() : nullptr;
}

void StreetTransition::DescribeRecord(engine::RecordBuilder<StreetTransition>& record) {
    record.Field("typesInEnv", &StreetTransition::typesInEnv)
        .Field("typesOutEnv", &StreetTransition::typesOutEnv)
        .Field("streetController", &StreetTransition::streetController)
        .Field("bothWays", &StreetTransition::bothWays)
        .Field("gameModeFlags", &StreetTransition::gameModeFlags);
}
