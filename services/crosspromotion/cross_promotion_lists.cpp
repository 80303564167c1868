/*
 * Turns two text formats into pairs of links and reports a bad list as an error text instead of an
 * exception. Both readers test each part before they use it, and give up on the first fault with a
 * fresh result that holds no links.
 */
#include "services/crosspromotion/cross_promotion_lists.h"

#include <charconv>
#include <string>

#include "engine/core/json.h"
#include "foundation/util/string_extensions.h"
#include "services/crosspromotion/cross_promotion_texts.h"

namespace CrossPromotionLists {

namespace T = CrossPromotionTexts;

namespace {
Result Failure(std::string error) { return {{}, std::move(error)}; }
}  // namespace

Result ParseAndroidList(const std::string_view text) {
    const std::vector<std::string> fields = StringExtensions::Split(text, std::string_view(&T::kAndroidSeparator, 1));
    const std::string& countText = fields.front();
    int count = 0;
    const auto [end, code] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // The whole field must be digits with at most a leading minus: "2x" stops early, " 2" and "+2"
    // fail, and a number too big for int sets the code.
    if (code != std::errc() || end != countText.data() + countText.size()) {
        return Failure("the count \"" + countText + "\" is not a number");
    }
    if (count < 0) return Failure("the count " + countText + " is negative");
    const std::size_t needed = 2 * static_cast<std::size_t>(count);
    // Checked before the reserve, so a huge count cannot ask for memory the list does not back up.
    // "2#a#b#c#d" needs 4 links and has 4.
    if (fields.size() - 1 < needed) {
        return Failure("the count " + countText + " needs " + std::to_string(needed) + " links, the list has " +
                       std::to_string(fields.size() - 1));
    }
    Result result;
    result.links.reserve(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        // For i = 1 these are fields 3 and 4, the second pair behind the count.
        result.links.push_back({fields[1 + 2 * i], fields[2 + 2 * i]});
    }
    return result;
}

Result ParseInterstitialList(const std::string_view text) {
    const engine::Json json = engine::Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Failure("not JSON");
    if (!json.is_object() || !json.contains(std::string(T::kJsonList))) return Failure("no member \"" + std::string(T::kJsonList) + "\"");
    const engine::Json& list = json.at(std::string(T::kJsonList));
    if (!list.is_array()) return Failure("\"" + std::string(T::kJsonList) + "\" is not an array");
    Result result;
    for (const engine::Json& element : list) {
        const auto url = element.is_object() ? element.find(std::string(T::kJsonUrl)) : element.end();
        const auto imageUrl = element.is_object() ? element.find(std::string(T::kJsonImageUrl)) : element.end();
        // A non-object element leaves both iterators at end, and the end tests run before either
        // is dereferenced.
        if (url == element.end() || imageUrl == element.end() || !url->is_string() || !imageUrl->is_string()) {
            return Failure("an element without its two links");
        }
        result.links.push_back({url->get<std::string>(), imageUrl->get<std::string>()});
    }
    return result;
}

}  // namespace CrossPromotionLists
