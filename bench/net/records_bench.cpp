/*
 * Measures writing one multiplayer player record to bytes and reading it back, once with the
 * All103 flags and once with Status. Both benchmarks share one helper, which reports the record's
 * size and the allocations per round trip beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "net/records/network_player_info.h"
#include "support/allocation_counter.h"

namespace {

using Flags = NetworkPlayerDataFlags;

NetworkPlayerInfo TypicalRecord() {
    NetworkPlayerInfo record("K", "RooftopRunner42", BoardType{7}, CharacterType::Verir,
                             std::vector{MultiplayerConsumableType::Bubble, MultiplayerConsumableType::Bazooka,
                                         MultiplayerConsumableType::UltimateOrb},
                             "H007C008L012B013");
    record.SetPlayerIndex(1);
    record.SetStatus(NetworkPlayerStatus::LoadedGameMap);
    record.SetClientSessionId("psess-7e2b1c9a-41f0-4b7e-9a55-3f1c2d8e6b10");
    record.SetCountry("ar");
    record.SetGameVersion(103);
    return record;
}

// One record written with the given flags into a reused buffer and read back by the safe reader.
void RoundTrip(benchmark::State& state, const Flags flags) {
    const NetworkPlayerInfo source = TypicalRecord();
    // Filled like the source, so the reads go into a record that already has its strings and
    // consumables.
    NetworkPlayerInfo target = TypicalRecord();
    std::vector<std::uint8_t> buffer;
    buffer.reserve(256);
    // Read after the records and the buffer exist, so building them is not counted.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // Keeps the capacity, so a record of up to 256 bytes needs no new buffer storage.
        buffer.clear();
        source.SerializeTo(flags, buffer);
        benchmark::DoNotOptimize(target.DeserializeSafe(flags, buffer));
        benchmark::ClobberMemory();
    }
    // The buffer is cleared at the start of each pass, so this is the size of one record, not a
    // sum.
    state.counters["bytes"] = static_cast<double>(buffer.size());
    state.counters["allocs_per_round_trip"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

void BM_PlayerRecordAll103RoundTrip(benchmark::State& state) { RoundTrip(state, Flags::All103); }
void BM_PlayerRecordStatusRoundTrip(benchmark::State& state) { RoundTrip(state, Flags::Status); }

BENCHMARK(BM_PlayerRecordAll103RoundTrip);
BENCHMARK(BM_PlayerRecordStatusRoundTrip);

}  // namespace
