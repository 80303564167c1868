/*
 * Saves and restores a subscription's extra state as one JSON text inside the product's entry map.
 * Serialize adds that text to the base class's entries; Deserialize lets the base read first, then
 * parses the text into a fresh record that replaces the held one only if all of it was readable.
 * Absent members keep their defaults, while members of the wrong type refuse the whole text. The
 * count of daily products given is not written here.
 */
#include "economy/products/tovo_subscription_product.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "economy/products/product_texts.h"
#include "economy/store/entry_text.h"

namespace ZK::Store {

namespace {

using Json = nlohmann::ordered_json;
namespace Texts = ProductTexts;

// Returns true for an absent member too and leaves out as it was; false means the member is
// present but has the wrong type or range. Any T that is not a bool, integer or floating-point
// type is read as a string.
template <class T>
bool ReadMember(const Json& object, const std::string_view name, T& out) {
    const auto found = object.find(std::string(name));
    if (found == object.end()) return true;
    // Tested before the integers because bool is an integral type as well, and the integer branch
    // would refuse a JSON true.
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        // A number written as 5.0 is held as floating point and refused here.
        if (!found->is_number_integer()) return false;
        // Whole numbers beyond the signed range read as unsigned: refuse them, not wrap them.
        if (found->is_number_unsigned() && found->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<T>::max()}) {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!found->is_number()) return false;
        const double value = found->get<double>();
        // Compared as double before narrowing: 1e39 is finite as a double but lies above the
        // largest float, about 3.4e38.
        if (!std::isfinite(value) || std::fabs(value) > double{std::numeric_limits<T>::max()}) return false;
    } else {
        if (!found->is_string()) return false;
    }
    out = found->get<T>();
    return true;
}

}  // namespace

std::string TovoSubscriptionProduct::ExtraData::ToJson() const {
    Json states = Json::array();
    for (const ProductIapState& state : lastProductIapState) {
        // The ordered Json type keeps insertion order, so the order of these assignments is the
        // order in the text.
        Json item = Json::object();
        item[std::string(Texts::kStateId)] = state.id;
        // The float is widened to double: 0.1F is written as 0.10000000149011612 and narrows back
        // to the same float.
        item[std::string(Texts::kStateStock)] = state.stock;
        item[std::string(Texts::kStateActivationTime)] = state.activationTime;
        states.push_back(std::move(item));
    }
    Json object = Json::object();
    object[std::string(Texts::kLastProductIapState)] = std::move(states);
    object[std::string(Texts::kIsGivePrice)] = isGivePrice;
    object[std::string(Texts::kLastGiveTicks)] = lastGiveTicks;
    return object.dump();
}

std::optional<TovoSubscriptionProduct::ExtraData> TovoSubscriptionProduct::ExtraData::FromJson(const std::string_view text) {
    // With exceptions off, bad syntax yields a discarded value. That is not an object either, so
    // the next check covers both cases.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    ExtraData data;
    if (!ReadMember(object, Texts::kIsGivePrice, data.isGivePrice)) return std::nullopt;
    if (!ReadMember(object, Texts::kLastGiveTicks, data.lastGiveTicks)) return std::nullopt;
    const auto states = object.find(std::string(Texts::kLastProductIapState));
    if (states == object.end()) return data;
    if (!states->is_array()) return std::nullopt;
    for (const Json& item : *states) {
        if (!item.is_object()) return std::nullopt;
        ProductIapState state;
        // One unreadable item refuses the whole text, so a partial list never reaches the caller.
        if (!ReadMember(item, Texts::kStateId, state.id) || !ReadMember(item, Texts::kStateStock, state.stock) ||
            !ReadMember(item, Texts::kStateActivationTime, state.activationTime)) {
            return std::nullopt;
        }
        data.lastProductIapState.push_back(std::move(state));
    }
    return data;
}

KxLib::Store::EntryMap TovoSubscriptionProduct::Serialize() const {
    KxLib::Store::EntryMap map = TovoIAPProduct::Serialize();
    map.Set(std::string(Texts::kExtraData), m_ExtraData.ToJson());
    return map;
}

KxLib::Store::ReadResult TovoSubscriptionProduct::Deserialize(const KxLib::Store::EntryMap* const map) {
    KxLib::Store::ReadResult result = TovoIAPProduct::Deserialize(map);
    // A format error from the base wins, and its answer for a missing map is passed on unchanged.
    if (!map || result.IsFormatError()) return result;
    const std::string* const text = map->Find(Texts::kExtraData);
    if (!text || text->empty()) return KxLib::Store::ReadResult::Done(true);
    std::optional<ExtraData> parsed = ExtraData::FromJson(*text);
    // m_ExtraData has not been touched yet, so a refused text leaves the previous extra state in
    // place.
    if (!parsed) return KxLib::Store::ReadResult::FormatError(KxLib::Store::EntryText::UnreadableEntry(Texts::kExtraData, *text));
    m_ExtraData = std::move(*parsed);
    return KxLib::Store::ReadResult::Done(true);
}

}  // namespace ZK::Store
