// Room voice: the Opus encode and decode of one 20 ms frame (goal: under
// 1 ms a pair), and the room server's CPU share while 8 talkers each send a
// frame every 20 ms to 7 listeners (goal: under 25 % of one core).
// scripts/bench.sh starts the server and sets ORVEX_BENCH_ROOM_SERVER and
// ORVEX_BENCH_ROOM_SERVER_PID.
#include <benchmark/benchmark.h>

#include "bench/support/ServerCpu.h"

#include "engine/audio/OpusCodec.h"
#include "engine/services/NetworkRoomClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kTalkers = 8;
constexpr int kFrame = engine::OpusVoiceEncoder::kFrameSamples;

// Something like a voice: a few partials with a slow swell and a little noise.
std::vector<float> VoiceLike(int frame)
{
    std::vector<float> out(kFrame);
    // Seeded by the frame number, so a given frame has the same noise on every run.
    unsigned noise = 12345u + static_cast<unsigned>(frame);
    for (int i = 0; i < kFrame; ++i) {
        // Time runs on across frames, so the partials join without a jump at each frame's edge.
        const double t = static_cast<double>(frame * kFrame + i) / 48000;
        // Swings between 0.2 and 1.0, three times a second.
        const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 3 * t);
        double v = 0.3 * std::sin(2 * std::numbers::pi * 180 * t) + 0.15 * std::sin(2 * std::numbers::pi * 360 * t) +
                   0.08 * std::sin(2 * std::numbers::pi * 1250 * t);
        noise = noise * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which the division maps to 0 up to just under 1, so the noise
        // stays within 0.01 either way. With the partials' 0.3 + 0.15 + 0.08 the sum cannot pass
        // 0.54, well inside the -1 to 1 range of float audio.
        v += 0.02 * (static_cast<double>(noise >> 8) / (1 << 24) - 0.5);
        out[i] = static_cast<float>(swell * v);
    }
    return out;
}

void BM_OpusVoiceFramePair(benchmark::State& state)
{
    engine::OpusVoiceEncoder encoder;
    engine::OpusVoiceDecoder decoder;
    std::vector<std::vector<float>> frames;
    // Built ahead so that the synthesis is not timed. Fifty frames of 20 ms make one second, in
    // which the swell and all three partials complete whole cycles, so going from frame 49 back to
    // frame 0 continues the tones smoothly.
    for (int f = 0; f < 50; ++f) frames.push_back(VoiceLike(f));
    std::vector<float> out(kFrame);
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        // One encoder and one decoder serve the whole run, since Opus carries state from frame to
        // frame; the frames therefore go through in order.
        const auto packet = encoder.Encode(frames[static_cast<std::size_t>(n++ % 50)]);
        bytes += packet.size();
        benchmark::DoNotOptimize(decoder.Decode(packet, out));
    }
    state.counters["bytes_per_frame"] = n ? static_cast<double>(bytes) / n : 0;
}
BENCHMARK(BM_OpusVoiceFramePair)->Unit(benchmark::kMillisecond);

using benchsupport::ServerCpuSeconds;

void BM_VoiceRelay8Talkers7ListenersEach(benchmark::State& state)
{
    const char* address = std::getenv("ORVEX_BENCH_ROOM_SERVER");
    if (!address) {
        state.SkipWithError("no room server: run through scripts/bench.sh");
        return;
    }
    std::vector<std::unique_ptr<engine::NetworkRoomClient>> clients;
    std::vector<int> heard(kTalkers, 0);
    for (int i = 0; i < kTalkers; ++i) {
        auto c = std::make_unique<engine::NetworkRoomClient>(address);
        c->SetUserId("voice-" + std::to_string(i));
        // Takes i by value, as the loop variable changes, but heard by reference; heard already
        // has its full size, so its elements do not move.
        c->SetMessageHandler("vf", [&heard, i](const json&) { ++heard[i]; });
        c->ConnectUsingSettings();
        clients.push_back(std::move(c));
    }
    // Dispatches every client before each test, and gives up with false after 60 seconds.
    auto wait = [&](auto done) {
        const auto until = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < until) {
            for (auto& c : clients) c->DispatchCallbacks();
            if (done()) return true;
            std::this_thread::yield();
        }
        return false;
    };
    auto all = [&](auto test) { return std::all_of(clients.begin(), clients.end(), test); };
    if (!wait([&] { return all([](auto& c) { return c->isConnected(); }); })) {
        state.SkipWithError("the clients did not connect");
        return;
    }
    clients[0]->CreateRoom("bench-voice");
    if (!wait([&] { return clients[0]->inRoom(); })) return state.SkipWithError("no room");
    for (int i = 1; i < kTalkers; ++i) clients[i]->JoinRoom("bench-voice");
    if (!wait([&] { return all([](auto& c) { return c->inRoom() && c->currentRoom()->playerCount() == kTalkers; }); }))
        return state.SkipWithError("the room did not fill");
    for (auto& c : clients) c->SendMessage("vjoin", true);

    // Real frames, one packet each, sent round.
    engine::OpusVoiceEncoder encoder;
    std::vector<json> packets;
    // Encoded once, in order, before the clock starts, so the paced loop only has to send.
    for (int f = 0; f < 50; ++f) packets.push_back(json::binary(encoder.Encode(VoiceLike(f))));

    std::uint32_t sequence = 0;
    int ticks = 0;
    const double cpuBefore = ServerCpuSeconds();
    const auto start = Clock::now();
    auto next = start;
    for (auto _ : state) {
        // Every 20 ms each talker sends one frame, as live voice does.
        next += std::chrono::milliseconds(20);
        // All talkers share the tick's sequence number and packet; sequence 53, for instance,
        // sends packet 3.
        for (auto& c : clients) c->SendMessage("vf", json::array({sequence, packets[sequence % packets.size()]}));
        ++sequence;
        ++ticks;
        while (Clock::now() < next) {
            for (auto& c : clients) c->DispatchCallbacks();
            // The short sleep keeps this process from spinning through the whole tick and taking
            // CPU from a server on the same machine.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Frames due at each listener, from the 7 others: 500 ticks make 3500, or 28000 over the room.
    const int expected = ticks * (kTalkers - 1);
    // Lets the last frames arrive. Wall time and CPU are both read after this, so they cover the
    // same span.
    wait([&] { return std::all_of(heard.begin(), heard.end(), [&](int h) { return h >= expected; }); });
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = ServerCpuSeconds() - cpuBefore;
    int delivered = 0;
    for (int h : heard) delivered += h;
    state.counters["server_cpu_share_pct"] = wall > 0 ? cpu / wall * 100 : 0;
    state.counters["delivered_share"] = expected ? static_cast<double>(delivered) / (expected * kTalkers) : 0;
}
// Each iteration lasts about its 20 ms tick, so 500 of them are ten seconds of talk and the
// counters hold the findings.
BENCHMARK(BM_VoiceRelay8Talkers7ListenersEach)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
