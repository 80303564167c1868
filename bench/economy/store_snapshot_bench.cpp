/*
 * Times a store inventory's snapshot in both directions: filled serializer to bytes, store items
 * to bytes, and bytes back into a serializer. The first and last share one generated inventory,
 * while the middle one builds real product and currency objects in the same numbers. Each
 * benchmark finishes its setup, reads the allocation count, runs the loop and passes that earlier
 * count to a common reporting function. Reading the count any sooner would charge the setup to the
 * iterations.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/store/currency.h"
#include "economy/store/iap_product.h"
#include "economy/store/store_inventory_serializer.h"
#include "support/allocation_counter.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::StoreInventorySerializer;

// A game inventory's snapshot: 300 products with three or four entries each (a subscription
// product every tenth carries "extradata") and 8 currencies.
StoreInventorySerializer InventorySnapshot() {
    StoreInventorySerializer serializer;
    for (int index = 0; index < 300; ++index) {
        // The remainders mix the values without randomness, so every run gets the same data.
        // Product 30 has Stock "2", Equipped "True", activationtime "0" and, as a multiple of ten,
        // the extra entry; product 31 has "3", "False" and the long time value.
        EntryMap map{{"Stock", std::to_string(index % 7)},
                     {"Equipped", index % 5 == 0 ? "True" : "False"},
                     {"activationtime", index % 3 == 0 ? "0" : "638412345678901234"}};
        if (index % 10 == 0) map.Set("extradata", R"({"days":7,"claimed":["2024-01-01"]})");
        serializer.SetProduct("product_" + std::to_string(index), std::move(map));
    }
    for (int index = 0; index < 8; ++index) {
        // Stocks rise in steps of 1250, from "0" for the first currency to "8750" for the eighth.
        serializer.SetCurrency("currency_" + std::to_string(index), {{"Stock", std::to_string(index * 1250)}});
    }
    return serializer;
}

// Call it after the timed loop, when the iteration count is final. `before` is the allocation
// count read just ahead of that loop: 5000 new allocations over 10 iterations give 500 per
// iteration. `bytes` is the size of one snapshot, not a total.
void ReportAllocations(benchmark::State& state, const std::size_t before, const std::size_t bytes) {
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
}

void BM_SerializeSnapshot(benchmark::State& state) {
    const StoreInventorySerializer serializer = InventorySnapshot();
    std::size_t bytes = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // The vector is created and freed inside the loop, so its memory handling counts towards
        // both the time and the allocations.
        const std::vector<std::uint8_t> snapshot = serializer.SerializeToByteArray();
        bytes = snapshot.size();
        benchmark::DoNotOptimize(snapshot.data());
    }
    ReportAllocations(state, before, bytes);
}
BENCHMARK(BM_SerializeSnapshot)->Unit(benchmark::kMicrosecond);

// The whole save path: every item's entry map into a fresh serializer, then the bytes.
void BM_SerializeSnapshotFromItems(benchmark::State& state) {
    std::vector<std::unique_ptr<KxLib::IAP::IAPProduct>> products;
    // The items are built once, outside the loop; only turning them into entry maps and bytes is
    // timed.
    for (int index = 0; index < 300; ++index) {
        products.push_back(std::make_unique<KxLib::IAP::IAPProduct>("product_" + std::to_string(index), "", "",
                                                                    static_cast<float>(index % 7),
                                                                    KxLib::IAP::IAPType::NonConsumable,
                                                                    KxLib::IAP::IAPIdProvider{}));
    }
    std::vector<std::unique_ptr<KxLib::Store::Currency>> currencies;
    for (int index = 0; index < 8; ++index) {
        currencies.push_back(std::make_unique<KxLib::Store::Currency>("currency_" + std::to_string(index),
                                                                      static_cast<float>(index * 1250), ""));
    }
    std::size_t bytes = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // A new serializer each time makes every iteration start empty and pay for filling and
        // destroying it, where BM_SerializeSnapshot reuses a filled one.
        StoreInventorySerializer serializer;
        for (const auto& product : products) serializer.SetProduct(product->id(), product->Serialize());
        for (const auto& currency : currencies) serializer.SetCurrency(currency->id(), currency->Serialize());
        const std::vector<std::uint8_t> snapshot = serializer.SerializeToByteArray();
        bytes = snapshot.size();
        benchmark::DoNotOptimize(snapshot.data());
    }
    ReportAllocations(state, before, bytes);
}
BENCHMARK(BM_SerializeSnapshotFromItems)->Unit(benchmark::kMicrosecond);

// Reading into a fresh serializer, as a cloud restore does.
void BM_ReadSnapshot(benchmark::State& state) {
    // The serializer is a temporary that is gone after this statement; the loop works from the
    // bytes alone.
    const std::vector<std::uint8_t> snapshot = InventorySnapshot().SerializeToByteArray();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        StoreInventorySerializer serializer;
        // value() unwraps the result into a plain bool, which gives DoNotOptimize something to
        // keep the read alive with.
        const bool read = serializer.DeserializeFromByteArray(snapshot).value();
        benchmark::DoNotOptimize(read);
    }
    ReportAllocations(state, before, snapshot.size());
}
BENCHMARK(BM_ReadSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
