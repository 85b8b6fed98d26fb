#include "ws/PeerThreads.hpp"

namespace corvantis::ws {

void PeerThreads::start(std::move_only_function<void()> work) {
    std::list<Entry> ended;
    {
        std::lock_guard lock(mutex_);
        for (auto at = entries_.begin(); at != entries_.end();) {
            auto next = std::next(at);
            if (at->done.load()) ended.splice(ended.end(), entries_, at);
            at = next;
        }
        auto& entry = entries_.emplace_back();
        entry.thread = std::thread([&done = entry.done, work = std::move(work)]() mutable {
            work();
            done.store(true);
        });
    }
    for (auto& entry : ended) entry.thread.join();
}

void PeerThreads::joinAll() {
    std::list<Entry> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(entries_);
    }
    for (auto& entry : all)
        if (entry.thread.joinable()) entry.thread.join();
}

}  // namespace corvantis::ws
