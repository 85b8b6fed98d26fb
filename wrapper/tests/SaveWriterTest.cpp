/*
 * Checks how SaveWriter merges records that arrive during a write, and that each sender is told an
 * outcome. HeldDisk blocks the first write until release, which gives the test a fixed moment to
 * queue more records; Outcomes hands out one Done per record and collects the answers in sending
 * order. The order in the tests is therefore send, wait until the disk has the first record, send
 * the rest, release, and only then compare.
 */
#include "server/SaveWriter.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace corvantis {
namespace {

using namespace std::chrono_literals;

// A disk that holds the first write until released, records what reaches
// it, and fails the records it is told to.
class HeldDisk {
public:
    Result<void, SaveError> write(std::string_view record) {
        std::unique_lock lock(mutex_);
        written_.emplace_back(record);
        // The record is listed before the write blocks, so waitForWrites can see a write that is
        // still under way. Both kinds of waiter share changed_, hence notify_all and a predicate
        // on each wait.
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        if (record.find("bad") != std::string_view::npos) return fail(SaveError::write, "disk full");
        return {};
    }

    void waitForWrites(std::size_t count) {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(changed_.wait_for(lock, 10s, [&] { return written_.size() >= count; }));
    }

    void release() {
        std::lock_guard lock(mutex_);
        // Stays true from here on, so only writes that come before the release are held.
        released_ = true;
        changed_.notify_all();
    }

    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> written_;
    bool released_ = false;
};

struct Outcomes {
    std::vector<std::future<std::string>> told;

    // Done for one record: its outcome as text ("ok" or the error's words).
    SaveWriter::Done next() {
        std::promise<std::string> promise;
        told.push_back(promise.get_future());
        // The promise moves into the closure, which makes it move-only, and set_value needs it
        // mutable. A second call for the same record would throw, as a promise can be set only
        // once.
        return [promise = std::move(promise)](const Result<void, SaveError>& outcome) mutable {
            promise.set_value(outcome ? "ok" : message(outcome.error()));
        };
    }

    // Call this once per Outcomes: get() empties each future, and an emptied one must not be
    // waited on again. The time limit turns a forgotten sender into "never told" instead of a
    // hang.
    std::vector<std::string> all() {
        std::vector<std::string> texts;
        for (auto& future : told) {
            if (future.wait_for(10s) != std::future_status::ready) {
                texts.emplace_back("never told");
                continue;
            }
            texts.push_back(future.get());
        }
        return texts;
    }
};

TEST(SaveWriter, WhileOneWriteIsUnderWayOnlyTheNewestWaitingRecordFollows) {
    struct Case {
        const char* name;
        std::vector<std::string> records;  // the first is under way while the rest arrive
        std::vector<std::string> written;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"newest follows",
         {"{1}", "{2}", "{3}", "{4}"},
         {"{1}", "{4}"},
         {"ok", "ok", "ok", "ok"}},
        {"the newest failing fails those it replaced",
         {"{1}", "{2}", "{3 bad}"},
         {"{1}", "{3 bad}"},
         {"ok", "cannot write the save: disk full", "cannot write the save: disk full"}},
        {"a failure under way does not touch the next",
         {"{1 bad}", "{2}"},
         {"{1 bad}", "{2}"},
         {"cannot write the save: disk full", "ok"}},
        {"one alone", {"{1}"}, {"{1}"}, {"ok"}},
    };
    for (const auto& c : cases) {
        HeldDisk disk;
        Outcomes outcomes;
        SaveWriter writer([&disk](std::string_view record) { return disk.write(record); });
        writer.write(c.records.front(), outcomes.next());
        // Without this wait the first record could still be queued when the others arrive and be
        // replaced by them. With it, {1} is on the disk, {4} replaces {2} and {3}, and all four
        // senders hear "ok".
        disk.waitForWrites(1);
        for (std::size_t i = 1; i < c.records.size(); ++i) writer.write(c.records[i], outcomes.next());
        disk.release();
        // Waiting for every outcome comes first; the list of written records is complete only
        // after that.
        EXPECT_EQ(outcomes.all(), c.told) << c.name;
        EXPECT_EQ(disk.written(), c.written) << c.name;
    }
}

TEST(SaveWriter, RecordsStillWaitingAreWrittenBeforeItEnds) {
    HeldDisk disk;
    Outcomes outcomes;
    {
        SaveWriter writer([&disk](std::string_view record) { return disk.write(record); });
        writer.write("{1}", outcomes.next());
        disk.waitForWrites(1);
        writer.write("{2}", outcomes.next());
        // Must come before the closing brace: the writer finishes its waiting records as it is
        // destroyed, and a held disk would block it there.
        disk.release();
    }
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"{1}", "{2}"}));
    EXPECT_EQ(outcomes.all(), (std::vector<std::string>{"ok", "ok"}));
}

TEST(SaveWriter, AWriteThatThrowsIsAFailureToldToItsSender) {
    Outcomes outcomes;
    SaveWriter writer([](std::string_view) -> Result<void, SaveError> { throw std::runtime_error("out of memory"); });
    writer.write("{1}", outcomes.next());
    // After finish a record is no longer written, but its sender still gets an answer, with a
    // reason of its own.
    writer.finish();
    writer.write("{2}", outcomes.next());
    EXPECT_EQ(outcomes.all(),
              (std::vector<std::string>{"cannot write the save: out of memory",
                                        "cannot write the save: the launcher is ending"}));
}

}  // namespace
}  // namespace corvantis
