/*
 * Answers price queries from a table that is loaded once and cached in m_table. QueryPrices gets
 * it through Table(), whose first call reads the file and logs its errors; later calls return the
 * cached table without logging again.
 */
#include "platform/store/local_store_price_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"

namespace platform {

namespace {

constexpr std::string_view kLogPrefix = "LocalStorePriceService - ";

}  // namespace

const StorePriceTable& LocalStorePriceService::Table() {
    if (m_table) return *m_table;
    const std::optional<engine::Json> json = engine::World::Current().resources().ReadJson(kTablePath);
    m_table = json ? StorePriceTable::FromJson(*json) : std::nullopt;
    if (!m_table) {
        engine::Log::Error(std::string(kLogPrefix) + "no price table at " + std::string(kTablePath));
        // Caching an empty table after a failed load keeps later queries from repeating the read
        // and its error.
        m_table.emplace();
    }
    for (const std::string& error : m_table->errors) engine::Log::Error(std::string(kLogPrefix) + error);
    return *m_table;
}

void LocalStorePriceService::QueryPrices(const std::span<const std::string> productIds, const PricesCallback done) {
    const StorePriceTable& table = Table();
    std::vector<StorePrice> answer;
    answer.reserve(productIds.size());
    for (const std::string& id : productIds) {
        const auto found = std::find_if(table.prices.begin(), table.prices.end(),
                                        [&id](const StorePrice& price) { return price.productId == id; });
        if (found != table.prices.end()) answer.push_back(*found);
    }
    // The span points into the local vector, so a callback that keeps prices must copy them.
    if (done) done(answer);
}

}  // namespace platform
