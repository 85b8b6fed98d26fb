/*
 * Checks which connection the registry closes when one more arrives than its limit allows.
 * Connections with a chosen stage and starting time stand in for real ones and count how often
 * they are told to close. Starting times are set in the past, so long waits are compared without
 * sleeping.
 */
#include "server/Connections.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace corvantis {
namespace {

using namespace std::chrono_literals;
using Stage = Connection::Stage;

// A connection in a given stage since a given time, that remembers being
// told to close.
class StagedConnection final : public Connection {
public:
    StagedConnection(Connections& registry, Stage stage, std::chrono::steady_clock::time_point since)
        : registry_(registry) {
        enter(stage, since);
    }
    // Leaving the registry happens here, so a registry must outlive its connections; the tests
    // declare it first for that reason.
    ~StagedConnection() override { registry_.remove(this); }

    // Only counts, so a connection told to close stays alive until its test lets go of it, and
    // being chosen twice would show as 2.
    void shut() override { ++shut_; }
    int timesShut() const { return shut_; }

private:
    Connections& registry_;
    int shut_ = 0;
};

struct Filler {
    Stage stage;
    std::chrono::seconds waited;  // in that stage, before the new one comes
};

struct RankCase {
    const char* name;
    std::vector<Filler> open;
    int closed;  // index into `open`, -1 for none
};

TEST(Connections, PastTheLimitTheOneWaitingLongestOnItsClientMakesRoom) {
    constexpr auto idle = Stage::idle;
    constexpr auto reading = Stage::reading;
    constexpr auto answering = Stage::answering;
    // The limit below is 3, so two open connections leave room for the newcomer and three force
    // one out. Idle and reading compete on time alone: of idle 3 s, reading 9 s and reading 2 s,
    // the one at 9 s goes. Answering ranks behind both, so idle 1 s goes before answers of 25 s
    // and 29 s.
    const RankCase cases[] = {
        {"under the limit nothing closes", {{idle, 50s}, {idle, 40s}}, -1},
        {"the one idle longest", {{idle, 3s}, {idle, 50s}, {idle, 20s}}, 1},
        {"an upload stalled longer than the page's idle call", {{idle, 3s}, {reading, 9s}, {reading, 2s}}, 1},
        {"an attacker idle longer than a stalled upload", {{reading, 9s}, {idle, 59s}, {idle, 1s}}, 1},
        {"answers under way go last", {{answering, 25s}, {answering, 29s}, {idle, 1s}}, 2},
        {"all being answered: the oldest answer", {{answering, 25s}, {answering, 29s}, {answering, 1s}}, 1},
    };
    const auto now = std::chrono::steady_clock::now();
    for (const auto& c : cases) {
        Connections registry(3);
        std::vector<std::shared_ptr<StagedConnection>> open;
        for (const auto& filler : c.open) {
            open.push_back(std::make_shared<StagedConnection>(registry, filler.stage, now - filler.waited));
            registry.add(open.back());
        }
        auto newcomer = std::make_shared<StagedConnection>(registry, idle, now);
        registry.add(newcomer);
        for (std::size_t i = 0; i < c.open.size(); ++i)
            EXPECT_EQ(open[i]->timesShut(), int(i) == c.closed ? 1 : 0) << c.name << ": connection " << i;
        EXPECT_EQ(newcomer->timesShut(), 0) << c.name;
        // With three open and a newcomer four objects are alive, yet 3 is expected: one told to
        // close stops counting at once.
        EXPECT_EQ(registry.open(), std::min<std::size_t>(c.open.size() + 1, 3)) << c.name;
    }
}

TEST(Connections, OneAlreadyClosingIsNotChosenAgain) {
    const auto now = std::chrono::steady_clock::now();
    Connections registry(2);
    auto oldest = std::make_shared<StagedConnection>(registry, Stage::idle, now - 50s);
    auto older = std::make_shared<StagedConnection>(registry, Stage::idle, now - 40s);
    registry.add(oldest);
    registry.add(older);
    // Two arrive before the first one chosen has gone.
    auto first = std::make_shared<StagedConnection>(registry, Stage::idle, now);
    auto second = std::make_shared<StagedConnection>(registry, Stage::idle, now);
    // With a limit of 2, this closes the one idle for 50 s. The next add must pass over it, though
    // it is still alive, and take the one at 40 s.
    registry.add(first);
    registry.add(second);
    EXPECT_EQ(oldest->timesShut(), 1);
    EXPECT_EQ(older->timesShut(), 1);
    EXPECT_EQ(registry.open(), 2u);
    oldest.reset();
    older.reset();
    EXPECT_EQ(registry.open(), 2u) << "closed ones leave the count when they end";
}

}  // namespace
}  // namespace corvantis
