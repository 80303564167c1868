#pragma once

#include <string>
#include <vector>

#include "economy/offers/weekend_offer_packs.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"

namespace engine::ui {
class Text;
}

// One line of a weekend pack's panel: "VirtualCoin", "PremiumCoin" or a content key, and the
// localised text that shows its amount.
struct WeekendOfferItem {
    std::string key;
    engine::Ref<StringTMSettings> text;

    static void DescribeRecord(engine::RecordBuilder<WeekendOfferItem>& record) {
        record.Field("key", &WeekendOfferItem::key).Field("text", &WeekendOfferItem::text);
    }
};

// The panel of one weekend pack on the weekend offer page: what the pack holds and its discount.
// An item without a value to show (a key the content lacks, a pack without that coin entry) and
// a badge without a discount are hidden.
class GUIWeekendOfferRewards : public engine::Component {
    ENGINE_COMPONENT(GUIWeekendOfferRewards)
public:
    static void Describe(engine::TypeBuilder<GUIWeekendOfferRewards>& type);

    void Activate();
    void Deactivate();

    WeekendOfferPacks pack() const { return weekendOfferPack; }

private:
    WeekendOfferPacks weekendOfferPack = WeekendOfferPacks::Empty;
    std::vector<WeekendOfferItem> weekendOfferItems;
    engine::Ref<engine::ui::Text> m_discountBadge;
};
