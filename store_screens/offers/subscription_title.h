#pragma once

#include <map>
#include <string>

class StringTMSettings;

// The remote title of the subscription offer: the current language's entry of the title map,
// else the English one shown in the English style. A non-empty title replaces the label's
// text; otherwise the label keeps its own.
namespace SubscriptionTitle {

void Apply(StringTMSettings* label, const std::map<std::string, std::string>& titles);

}  // namespace SubscriptionTitle
