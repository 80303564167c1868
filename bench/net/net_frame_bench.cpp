/*
 * Measures the cost of network frames: the codec alone, then a host relaying frames between two
 * clients, over an in-process transport and over ENet. RelaySetup starts the host, connects two
 * BareClient sockets and pumps all three until both clients have received their ids. After that
 * the sender sends one prepared frame repeatedly, the host hands it to CountingEntity and relays
 * it, and the receiver drains it. Everything is pumped by explicit calls, so a frame moves on only
 * when the host's Update and the client's Drain are called.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "net/codec/binary_reader.h"
#include "net/entity/i_network_entity.h"
#include "net/transport/frame.h"
#include "net/transport/net_ids.h"
#include "net/transport/unetwork.h"
#include "platform/net/enet_transport.h"
#include "platform/net/latency_transport.h"
#include "platform/net/loopback_transport.h"
#include "support/allocation_counter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kPayloadSize = 36;
constexpr const char* kMessageId = "positionSyncA";

void ReportAllocations(benchmark::State& state, const std::size_t before) {
    // Divides by hand, so the counter already holds a per-iteration value and needs no averaging
    // flag.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

// Counts the frames the host hands it.
class CountingEntity final : public KxMultiplayer::INetworkEntity {
public:
    std::string_view sharedMessageId() const override { return kMessageId; }
    bool FilterNetworkMessage(std::string_view messageId, std::string_view) override { return messageId == kMessageId; }
    // Adds up payload bytes: each benchmark frame contributes 36. The ENet benchmark watches this
    // sum to learn that a frame has arrived.
    void OnNetworkMessageReceived(std::string_view, std::span<const std::uint8_t> data) override { bytes += data.size(); }
    void OnNetworkConnected(std::string_view) override {}
    void OnNetworkDisconnected(std::string_view) override {}
    std::size_t bytes = 0;
};

// A bare client socket: sends prepared frames and drains what the host relays.
class BareClient {
public:
    BareClient(platform::INetTransport& transport, const int port) : m_transport(transport) {
        platform::NetTopology topology;
        // The order of these calls matters, because Send refers to a channel by its number.
        topology.config.AddChannel(platform::NetQos::Reliable);
        topology.config.AddChannel(platform::NetQos::Unreliable);
        topology.bindAddress = "127.0.0.1";
        m_socket = m_transport.AddHost(topology, -1, {});
        platform::NetError error = platform::NetError::Ok;
        m_connection = m_transport.Connect(m_socket, "127.0.0.1", port, error);
    }
    // Takes waiting events; returns the number of data events and keeps the id the host gave.
    int Drain() {
        int frames = 0;
        for (platform::NetEvent event = m_transport.Receive(m_socket, m_buffer);
             event.type != platform::NetEventType::Nothing; event = m_transport.Receive(m_socket, m_buffer)) {
            if (event.type != platform::NetEventType::Data) continue;
            ++frames;
            // The decoded frame is read before the next Receive, which reuses the same buffer. The
            // id is kept as a string of its own, so it survives that.
            const auto decoded = KxMultiplayer::DecodeFrame(std::span<const std::uint8_t>(m_buffer).first(event.size));
            if (decoded.frame.messageId == KxMultiplayer::NetIds::kSendClientId) {
                id = KxMultiplayer::BinaryReader(decoded.frame.payload).ReadString();
            }
        }
        return frames;
    }
    // Channel 1 is the second one added in the constructor, the unreliable one.
    void Send(const Bytes& frame) { m_transport.Send(m_socket, m_connection, 1, frame); }

    std::string id;

private:
    platform::INetTransport& m_transport;
    // Allocated once at the largest frame size, so draining needs no new receive buffer. The
    // parentheses matter: braces would mean a list of elements instead of a size.
    Bytes m_buffer = Bytes(KxMultiplayer::Frame::kMaxSize);
    int m_socket = -1;
    int m_connection = -1;
};

// Encodes a broadcast in the name of sender, whose id must be known by then. One encoded frame is
// reused for every send, so encoding is not part of the relay figures.
Bytes MakeFrame(const std::string& sender) {
    const Bytes payload(kPayloadSize, 0x2D);
    Bytes frame;
    KxMultiplayer::EncodeFrame({sender, KxMultiplayer::NetIds::kBroadcast, kMessageId, payload}, frame);
    return frame;
}

// A dedicated host with two clients; the host relays every frame of the first to the second.
struct RelaySetup {
    engine::World world;
    UNetwork* host = nullptr;
    CountingEntity entity;
    std::unique_ptr<BareClient> sender;
    std::unique_ptr<BareClient> receiver;
    Bytes frame;

    // The transport and host options are set before Init and OpenSocket. The clients keep a
    // reference to the clients transport, so it has to outlive this object; the benchmarks declare
    // it first for that reason.
    void Start(std::unique_ptr<platform::INetTransport> hostTransport, platform::INetTransport& clients,
               const bool latency, const std::function<void()>& wait) {
        host = world.CreateGameObject("Network")->AddComponent<UNetwork>();
        host->SetTransport(std::move(hostTransport));
        host->SetIsHost(true);
        host->SetSimulateLatency(latency);
        host->SetBindAddress("127.0.0.1");
        host->Init();
        host->OpenSocket(0);
        host->AddListener(entity);
        // The socket was opened with port 0, so the port to connect to has to be asked from the
        // transport.
        const int port = host->transport().HostPort(host->socketId());
        sender = std::make_unique<BareClient>(clients, port);
        receiver = std::make_unique<BareClient>(clients, port);
        // Ids arrive only after several exchanges, so host and clients are pumped in turn until
        // both have one. The limit of 2,000 rounds ends the loop if a connection fails, and the id
        // then stays empty.
        for (int round = 0; round < 2000 && (sender->id.empty() || receiver->id.empty()); ++round) {
            host->Update();
            sender->Drain();
            receiver->Drain();
            wait();
        }
        frame = MakeFrame(sender->id);
    }
};

void Quiet() {
    // A static local is initialized once, so repeated calls from the benchmarks do not set the
    // sink again.
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    benchmark::DoNotOptimize(silenced);
}

// Encoding and decoding one frame with a 36-byte payload into a reused buffer.
void BM_FrameEncodeDecode36(benchmark::State& state) {
    const Bytes payload(kPayloadSize, 0x2D);
    Bytes out;
    out.reserve(KxMultiplayer::Frame::kMaxSize);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // clear keeps the reserved capacity, so encoding into the buffer again does not have to
        // grow it.
        out.clear();
        KxMultiplayer::EncodeFrame({"A", "broadcast", kMessageId, payload}, out);
        const KxMultiplayer::FrameDecode decoded = KxMultiplayer::DecodeFrame(out);
        benchmark::DoNotOptimize(decoded.frame.payload.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameEncodeDecode36);

// The host's pump over the in-process transport: one received frame per iteration, handed
// to the host's entity and relayed to the other client. Argument 1 adds the latency layer.
void BM_HostPumpRelayLoopback(benchmark::State& state) {
    Quiet();
    const bool latency = state.range(0) == 1;
    auto medium = std::make_shared<platform::LoopbackNetwork>();
    platform::LoopbackTransport clients(medium);
    clients.Init();
    // A simulated clock, advanced by the loops below instead of by real time. The transport's
    // lambda holds it by reference, so it is declared before setup and outlives the host.
    std::int64_t now = 0;
    auto transport = std::make_unique<platform::LatencyTransport>(std::make_unique<platform::LoopbackTransport>(medium),
                                                                  [&now] { return now; }, 1);
    RelaySetup setup;
    setup.Start(std::move(transport), clients, latency, [&now] { now += 1; });

    // Carries one frame through the relay and moves the clock by one unit. With latency on, the
    // receiver may drain a frame sent in an earlier call.
    const auto relayOne = [&] {
        setup.sender->Send(setup.frame);
        setup.host->Update();
        ++now;
        setup.receiver->Drain();
    };
    // A long warm-up lets queues and buffers reach their working size before allocations are
    // counted.
    for (int i = 0; i < 20000; ++i) relayOne();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) relayOne();
    ReportAllocations(state, before);
    // Includes the warm-up: 20,000 frames of 36 bytes make 720,000 bytes if all of them arrive.
    state.counters["entity_bytes"] = static_cast<double>(setup.entity.bytes);
}
BENCHMARK(BM_HostPumpRelayLoopback)->Arg(0)->Arg(1);

// The host's cost of relaying one frame over real ENet on 127.0.0.1: only the host's pump
// calls are timed. core_percent_at_1000_per_s is that cost for 1,000 frames a second.
void BM_HostRelayEnet(benchmark::State& state) {
    Quiet();
    platform::EnetTransport clients;
    clients.Init();
    RelaySetup setup;
    // Real sockets need real time to deliver, so each round of the handshake sleeps for 200
    // microseconds.
    setup.Start(std::make_unique<platform::EnetTransport>(), clients, false,
                [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); });
    if (setup.sender->id.empty() || setup.receiver->id.empty()) {
        state.SkipWithError("the clients did not get their ids");
        return;
    }

    double hostSeconds = 0.0;
    double totalHostSeconds = 0.0;
    std::size_t hostAllocations = 0;
    int relayed = 0;
    for (auto _ : state) {
        setup.sender->Send(setup.frame);
        // The entity's sum changes only inside the host's Update, so it can be read after Send
        // without missing the new frame.
        const std::size_t expected = setup.entity.bytes + kPayloadSize;
        // Polls until the frame reaches the entity. Polls that find nothing are added to the cost
        // too, and the limit keeps a lost frame on the unreliable channel from hanging the run.
        for (int poll = 0; poll < 100000 && setup.entity.bytes < expected; ++poll) {
            const std::size_t allocationsBefore = bench::Allocations();
            const auto start = std::chrono::steady_clock::now();
            setup.host->Update();
            const auto end = std::chrono::steady_clock::now();
            hostAllocations += bench::Allocations() - allocationsBefore;
            hostSeconds += std::chrono::duration<double>(end - start).count();
        }
        // Takes whatever has arrived so far without waiting. A late frame is counted in a later
        // iteration, so the total can fall short of the iteration count.
        relayed += setup.receiver->Drain();
        state.SetIterationTime(hostSeconds);
        totalHostSeconds += hostSeconds;
        hostSeconds = 0.0;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["relayed"] = relayed;
    state.counters["host_allocs_per_frame"] = static_cast<double>(hostAllocations) / iterations;
    // Seconds per frame times 1,000 frames, as a percentage of one second: 5 microseconds per
    // frame gives 0.5.
    state.counters["core_percent_at_1000_per_s"] = totalHostSeconds / iterations * 1000.0 * 100.0;
}
// With manual time the library reports the values given to SetIterationTime, which leaves out
// sending and draining by the clients.
BENCHMARK(BM_HostRelayEnet)->UseManualTime();

}  // namespace
