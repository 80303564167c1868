#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/currency_type.h"

namespace ZK::UI {

// The daily gift's prize model: the five days' prize sets and the day to give next. The
// currencies, product ids and alternative currencies are template data; the quantities and
// board flags of a cycle come from remote configuration when its first model is created and are
// then kept in the preference store until the cycle ends. Made by instantiating its template.
class DailyGiftPrize : public engine::Component {
    ENGINE_COMPONENT_NAMED(DailyGiftPrize, "ZK.UI.DailyGiftPrize")
public:
    static constexpr int kDays = 5;

    struct CurrencyPrize {
        CurrencyType currency = CurrencyType::virtualCoin;
        float quantity = 0.0f;

        static void DescribeRecord(engine::RecordBuilder<CurrencyPrize>& record) {
            record.Field("currency", &CurrencyPrize::currency).Field("quantity", &CurrencyPrize::quantity);
        }
    };
    struct ProductPrize {
        std::string productId;
        float quantity = 0.0f;

        static void DescribeRecord(engine::RecordBuilder<ProductPrize>& record) {
            record.Field("productId", &ProductPrize::productId).Field("quantity", &ProductPrize::quantity);
        }
    };
    // A board the player does not own, or the alternative when every board is owned.
    struct BoardRandomPrize {
        bool active = false;
        std::string boardId;
        CurrencyPrize prizeAlternative;

        static void DescribeRecord(engine::RecordBuilder<BoardRandomPrize>& record) {
            record.Field("active", &BoardRandomPrize::active)
                .Field("boardId", &BoardRandomPrize::boardId)
                .Field("prizeAlternative", &BoardRandomPrize::prizeAlternative);
        }
    };
    // One day's prizes. The text form has six ";" fields: currency 0, products 0 to 2, the
    // board flag ("1" active) and the alternative's quantity.
    struct Prize {
        std::vector<CurrencyPrize> currencyPrize;
        std::vector<ProductPrize> products;
        BoardRandomPrize boardRandom;

        std::string Serialize() const;
        // Nothing changes unless there are exactly six fields; empty fields keep their values,
        // an empty board flag ends the reading. A field that is not a number is logged and kept.
        void Deserialize(std::string_view data);
        // The board choice: the remembered board, else an unowned one drawn and remembered,
        // else none (the alternative). Nothing for an inactive board prize.
        void Init(engine::RandomGenerator& random);
        // At least one board of the inventory is not owned.
        static bool IsBoardAvailable();
        // Forgets the remembered board.
        static void Claimed();

        static void DescribeRecord(engine::RecordBuilder<Prize>& record) {
            record.Field("currencyPrize", &Prize::currencyPrize)
                .Field("products", &Prize::products)
                .Field("boardRandom", &Prize::boardRandom);
        }
    };

    static void Describe(engine::TypeBuilder<DailyGiftPrize>& type);

    // Reads the day to give and the cycle's prize sets, loading them from remote configuration
    // (and storing them) when the cycle has none stored.
    void Awake() override;

    // The day to give, 0 to 4; a stored value outside that range reads as 0.
    int currentDay() const { return m_currentDay; }
    Prize& GetPrize() { return m_prize[static_cast<std::size_t>(m_currentDay)]; }
    // Null for a day outside 0..4 or missing from the template.
    Prize* GetPrize(int day);

    static bool IsPrizesSaving();
    // Applies the stored day texts; a missing one leaves its day at the template values.
    void LoadDayPrizeInDisk();
    // Applies the remote day texts.
    void LoadFromCloud();
    // Stores the five day texts and saves the preference file.
    void SaveDayPrizeInDisk() const;
    // Stores the next day (after the fifth: 0, and the stored prize sets are dropped) and saves
    // the preference file; the in-memory day stays.
    void SetNextDay() const;
    // Claims the current day: SetNextDay, Give, then the day's Claimed.
    void Claimed();
    // Gives the current day's prizes into the inventory and saves the inventory.
    void Give();

private:
    void ApplyDayTexts(const std::vector<std::string>& texts);

    std::vector<Prize> m_prize;
    int m_currentDay = 0;
};

}  // namespace ZK::UI
