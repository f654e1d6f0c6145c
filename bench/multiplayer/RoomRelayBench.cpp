// The room server's relay for a room of 8: an event's fan-out, from the
// raise until every one of the 8 players (the sender's echo among them) has
// it (p50, p99), the server's CPU per relayed event, and 8 players each
// streaming 4 components at 10 Hz. Goals: p99 under 5 ms on loopback, under
// 1 ms of server CPU per event. scripts/bench.sh starts the server and sets
// ORVEX_BENCH_ROOM_SERVER (host:port) and ORVEX_BENCH_ROOM_SERVER_PID.
#include <benchmark/benchmark.h>

#include "bench/support/ServerCpu.h"

#include "engine/services/NetworkRoomClient.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Sizes the room and the counter array, and enters every expected delivery count below.
constexpr int kPlayers = 8;

// The counts are plain ints without a lock, so the callbacks have to run on the thread that reads
// them; Wait dispatches there before it tests its condition.
struct Counter : engine::RoomCallbacks {
    int events = 0;
    int streams = 0;
    void OnEvent(const engine::RoomEvent&) override { ++events; }
    void OnStream(int, int, const json&) override { ++streams; }
};

using benchsupport::ServerCpuSeconds;

// Fills a room in stages, each waiting for the one before: all connect, player 0 creates the room,
// the others join. Any stage that fails leaves ready false, so callers must test it before they
// touch clients, which is empty when no server address is set.
class Room8 {
public:
    explicit Room8(const std::string& name)
    {
        const char* address = std::getenv("ORVEX_BENCH_ROOM_SERVER");
        if (!address) return;
        for (int i = 0; i < kPlayers; ++i) {
            auto c = std::make_unique<engine::NetworkRoomClient>(address);
            c->SetUserId("bench-" + std::to_string(i));
            c->AddCallbackTarget(&counters[i]);
            c->ConnectUsingSettings();
            clients.push_back(std::move(c));
        }
        if (!Wait(
                [&] { return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->isConnected(); }); }))
            return;
        clients[0]->CreateRoom(name);
        // The room has to exist before the other seven ask to join it by name.
        if (!Wait([&] { return clients[0]->inRoom(); })) return;
        for (int i = 1; i < kPlayers; ++i) clients[i]->JoinRoom(name);
        // Being in the room is not enough: each client must also see all 8 players, so that the
        // first measured event already has its full audience.
        ready = Wait([&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](auto& c) { return c->inRoom() && c->currentRoom()->playerCount() == kPlayers; });
        });
    }

    // Polls on the calling thread: every pass dispatches the callbacks of all clients, then tests
    // done, so done sees what has just arrived. It may be called many times and must not rely on
    // running once. Returns false if the timeout passes first.
    template <typename F>
    bool Wait(F done, std::chrono::seconds timeout = std::chrono::seconds(60))
    {
        auto until = Clock::now() + timeout;
        while (Clock::now() < until) {
            for (auto& c : clients) c->DispatchCallbacks();
            if (done()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    std::vector<std::unique_ptr<engine::NetworkRoomClient>> clients;
    // Each client was given a pointer into this array, so a Room8 must stay where it was built.
    Counter counters[kPlayers];
    bool ready = false;
};

// Takes its own copy because it sorts. The index is cut down to a whole number without
// interpolation: for 2000 samples, p = 0.99 gives 0.99 * 1999 = 1979.01, so element 1979. An empty
// list gives 0.
double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_RoomEventFanOut(benchmark::State& state)
{
    Room8 room("bench-echo");
    if (!room.ready) {
        state.SkipWithError("no room server: run through scripts/bench.sh");
        return;
    }
    json payload = json::array({"Lantern Run", 3, 2, 1, 0, 5, 1, false, true, 2, 1, true, 0, false, "Kelvo"});
    std::vector<double> ms;
    const auto delivered = [&] {
        int sum = 0;
        for (const auto& c : room.counters) sum += c.events;
        return sum;
    };
    // Read after the room is set up, so that nothing from connecting and joining enters the event
    // count or the CPU figure.
    const int deliveredBefore = delivered();
    int expected = 0;
    const double cpuBefore = ServerCpuSeconds();
    for (auto _ : state) {
        // Kept per player and taken before the raise. A bare total could be met by two deliveries
        // to one player while another got none.
        int before[kPlayers];
        for (int i = 0; i < kPlayers; ++i) before[i] = room.counters[i].events;
        auto start = Clock::now();
        room.clients[0]->RaiseEvent(40, payload, engine::ReceiverGroup::All, true);
        // Full fan-out: the round ends when the last of the 8 has the event.
        if (!room.Wait([&] {
                for (int i = 0; i < kPlayers; ++i)
                    if (room.counters[i].events <= before[i]) return false;
                return true;
            })) {
            state.SkipWithError("an event never reached every player");
            return;
        }
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Only the span from raise to last delivery is reported, which leaves the bookkeeping
        // around it out of the time.
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
        // The sender's echo counts too, so 2000 rounds expect 16000 deliveries; 15999 would show
        // as a share just under 1.
        expected += kPlayers;
    }
    const double cpu = ServerCpuSeconds() - cpuBefore;
    const int deliveries = delivered() - deliveredBefore;
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    // One raised event, relayed to the room's 8 players.
    state.counters["server_cpu_ms_per_event"] = ms.empty() ? 0 : cpu * 1000 / static_cast<double>(ms.size());
    // Counted at the players, not added up: a lost or doubled delivery shows.
    state.counters["delivered_share"] = expected > 0 ? static_cast<double>(deliveries) / expected : 0;
    state.counters["deliveries"] = deliveries;
}
BENCHMARK(BM_RoomEventFanOut)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_RoomStreams8Players4ComponentsAt10Hz(benchmark::State& state)
{
    Room8 room("bench-streams");
    if (!room.ready) {
        state.SkipWithError("no room server: run through scripts/bench.sh");
        return;
    }
    std::vector<int> views;
    // views[i] is the id returned to client i, so the sends below must pair the two by the same
    // index.
    for (auto& c : room.clients) views.push_back(c->Instantiate("Avatar", nullptr, 4));
    // Streaming starts once every client knows all 8 avatars, one from each player.
    if (!room.Wait([&] {
            return std::all_of(room.clients.begin(), room.clients.end(),
                               [](auto& c) { return c->objects().size() == static_cast<std::size_t>(kPlayers); });
        })) {
        state.SkipWithError("the objects never arrived");
        return;
    }
    std::vector<engine::RoomStream> segments(4);
    for (auto& s : segments) {
        for (int i = 0; i < 7; ++i) s.SendNext(0.25 * i);  // a pose: position and rotation
    }
    const double cpuBefore = ServerCpuSeconds();
    double wall = 0;
    int expected = 0;
    for (auto _ : state) {
        // One second of play: 10 sends from each player, 100 ms apart.
        auto start = Clock::now();
        for (int send = 0; send < 10; ++send) {
            for (int i = 0; i < kPlayers; ++i) room.clients[i]->SendStream(views[i], segments);
            // A sender gets no echo of its own stream, hence 8 * 7 = 56 per send. That makes 560 a
            // round and 1680 over the three rounds.
            expected += kPlayers * (kPlayers - 1);
            // Worked out from the round's start and not from the last send, so a late send does
            // not push back the ones after it.
            auto next = start + std::chrono::milliseconds(100 * (send + 1));
            // Wait serves as the pause here: it keeps dispatching incoming streams until the next
            // send is due.
            room.Wait([&] { return Clock::now() >= next; });
        }
        wall += std::chrono::duration<double>(Clock::now() - start).count();
    }
    int received = 0;
    // The last sends may still be on their way when the loop ends. The sum restarts at 0 on each
    // poll because the counters are running totals. The result is not checked: after a timeout,
    // the delivered share shows what is absent.
    room.Wait([&] {
        received = 0;
        for (auto& c : room.counters) received += c.streams;
        return received >= expected;
    });
    const double cpu = ServerCpuSeconds() - cpuBefore;
    state.counters["server_cpu_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["delivered_share"] = expected > 0 ? static_cast<double>(received) / expected : 0;
}
// A round is paced to about one second whatever the server's load, so the counters carry the
// result, not the time.
BENCHMARK(BM_RoomStreams8Players4ComponentsAt10Hz)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
