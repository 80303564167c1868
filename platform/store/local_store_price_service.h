#pragma once

#include <optional>
#include <string_view>

#include "platform/store/store_price_service.h"
#include "platform/store/store_price_table.h"

namespace platform {

// The offline price list: the table at kTablePath under the data folder, read on the first
// query of the world and kept. Queries are answered during the call. A missing or unreadable
// table, or a refused entry, is logged; the ids it does not price are left out of answers.
class LocalStorePriceService final : public StorePriceService {
public:
    static constexpr std::string_view kTablePath = "Store/PriceTable";

    void QueryPrices(std::span<const std::string> productIds, PricesCallback done) override;

private:
    const StorePriceTable& Table();

    std::optional<StorePriceTable> m_table;
};

}  // namespace platform
