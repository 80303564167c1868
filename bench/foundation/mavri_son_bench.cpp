/*
 * Measures the MavriSON text format on four inputs: a message of fixed length, a single pair, a
 * long reply with a nested session, and an encode and decode round trip. Results are kept from
 * being optimised away but are not checked for correctness.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/util/mavri_son.h"

namespace {

// A 64-character report of the native ad layer: four pairs, one of them a bracketed value.
const std::string kMessage = "network=6,placement=5,loaded=true,extra=[a=1,b=2,c=3],data=abcde";

void BM_ParseMessageOf64Characters(benchmark::State& state) {
    // The benchmark's name promises 64 characters, so an edited message of another length reports
    // an error instead of a misleading time.
    if (kMessage.size() != 64) {
        state.SkipWithError("the message must be 64 characters");
        return;
    }
    for (auto _ : state) {
        KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(kMessage);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ParseMessageOf64Characters);

void BM_ParseShortReport(benchmark::State& state) {
    const std::string report = "network=0";
    for (auto _ : state) {
        KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(report);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ParseShortReport);

// A successful matchmaking reply of 300 characters: the pairs read, then the player session's
// inner map.
std::string SuccessfulReply() {
    std::string reply =
        "result=true,player_session=[[ip_address=127.0.0.1,port=7777,"
        "session_id=psess-0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d,"
        "game_session_id=arn:aws:gamelift:us-east-1::gamesession/fleet-1234/gsess-5678,"
        "fleet_id=fleet-0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d,player_data=";
    // The fixed text is 256 characters, so 42 fillers and the two closing brackets make 300. It
    // must not exceed 298, because the unsigned subtraction would wrap.
    reply.append(300 - reply.size() - 2, 'd');
    return reply + "]]";
}

void BM_ParseSuccessfulReplyAndDescapsulate(benchmark::State& state) {
    const std::string reply = SuccessfulReply();
    for (auto _ : state) {
        // Both steps are timed: the whole reply, then the bracketed value found in it.
        const KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(reply);
        KxLib::MavriSON::Dictionary session = KxLib::MavriSON::Descapsulate(values.at("player_session"));
        benchmark::DoNotOptimize(session);
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ParseSuccessfulReplyAndDescapsulate);

void BM_EncodeAndDecode(benchmark::State& state) {
    // The value contains brackets, commas and equals signs, the characters that structure the
    // messages above.
    const std::string value = "name=[a,b],mode=race,region=us-east-1";
    for (auto _ : state) {
        std::string round = KxLib::MavriSON::Decode(KxLib::MavriSON::Encode(value));
        benchmark::DoNotOptimize(round);
    }
}
BENCHMARK(BM_EncodeAndDecode);

}  // namespace
