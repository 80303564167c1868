#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/service_registry.h"

namespace platform {

// The price of one real-money product as the app store shows it.
struct StorePrice {
    std::string productId;
    float price = 0.0F;
    std::string currencyCode;

    bool operator==(const StorePrice&) const = default;
};

// The app store's price list of the real-money products. `done` runs once, on the main thread
// (possibly during the call), with the prices of the asked ids the store knows, in the order
// asked; unknown ids are left out.
class StorePriceService {
public:
    using PricesCallback = std::function<void(std::span<const StorePrice>)>;

    virtual ~StorePriceService() = default;

    virtual void QueryPrices(std::span<const std::string> productIds, PricesCallback done) = 0;

    // The service the current world talks to: the one installed in its service registry, else
    // the world's own local stand-in. Main thread only.
    static StorePriceService& Current();
};

class LocalStorePriceService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::StorePriceService> {
    using type = platform::LocalStorePriceService;
};
