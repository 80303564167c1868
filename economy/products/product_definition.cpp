/*
 * Maps authored catalogue data onto ProductDefinition. DescribeRecord lists the keys of all
 * product families in one flat record, and the codec below reads the store ids nested under
 * iapIdProvider, where the keys differ in kind: one per store.
 */
#include "economy/products/product_definition.h"

namespace ZK::Store {

// Each key is a string given apart from its member pointer, so renaming a member leaves the data
// format alone, while changing a string alters it. A new member needs an entry here as well as in
// the struct.
void ProductDefinition::DescribeRecord(engine::RecordBuilder<ProductDefinition>& record) {
    record.Field("id", &ProductDefinition::id)
        .Field("name", &ProductDefinition::name)
        .Field("description", &ProductDefinition::description)
        .Field("stock", &ProductDefinition::stock)
        .Field("equipped", &ProductDefinition::equipped)
        .Field("m_MultiplierVarName", &ProductDefinition::m_MultiplierVarName)
        .Field("m_priceDefinitions", &ProductDefinition::m_priceDefinitions)
        .Field("m_maxStock", &ProductDefinition::m_maxStock)
        .Field("facebookGift", &ProductDefinition::facebookGift)
        .Field("unlockOnPurchase", &ProductDefinition::unlockOnPurchase)
        .Field("m_type", &ProductDefinition::m_type)
        .Field("set", &ProductDefinition::set)
        .Field("characterType", &ProductDefinition::characterType)
        .Field("customizationPart", &ProductDefinition::customizationPart)
        .Field("m_currencies", &ProductDefinition::m_currencies)
        .Field("m_products", &ProductDefinition::m_products)
        .Field("iapType", &ProductDefinition::iapType)
        .Field("iapIdProvider", &ProductDefinition::iapIdProvider)
        .Field("hours", &ProductDefinition::hours)
        .Field("activationTime", &ProductDefinition::activationTime)
        .Field("m_quantityCoins", &ProductDefinition::m_quantityCoins)
        .Field("m_icon", &ProductDefinition::m_icon)
        .Field("m_offerId", &ProductDefinition::m_offerId)
        .Field("iapIds", &ProductDefinition::iapIds)
        .Field("productIdsDaily", &ProductDefinition::productIdsDaily);
}

}  // namespace ZK::Store

// Fills out in place: an absent store keeps the id it already held, and after a failure the stores
// read earlier stay written.
bool engine::FieldCodec<KxLib::IAP::IAPIdProvider>::Read(KxLib::IAP::IAPIdProvider& out, const Json& json,
                                                        TreeBuilder& builder, std::string& error) {
    // The comma expression stores the message, then yields false as the result.
    if (!json.is_object()) return (error = "expected an object"), false;
    const std::pair<const char*, std::string*> members[] = {{"googlePlay", &out.googlePlay},
                                                            {"itunes", &out.itunes},
                                                            {"amazon", &out.amazon},
                                                            {"samsung", &out.samsung},
                                                            {"windowsStore", &out.windowsStore}};
    for (const auto& [name, member] : members) {
        const auto found = json.find(name);
        if (found == json.end()) continue;
        // Puts the store's key before the inner message, so a bad itunes value reports "itunes: "
        // followed by the string codec's own text.
        if (!FieldCodec<std::string>::Read(*member, *found, builder, error)) return (error = std::string(name) + ": " + error), false;
    }
    return true;
}
