/*
 * Passes records to one writer thread through a single slot, next_, and a list of callbacks,
 * waiting_, both guarded by mutex_.
 */
#include "server/SaveWriter.hpp"

namespace corvantis {

// thread_ is declared last, so the mutex, the condition and the slot exist before run uses them.
SaveWriter::SaveWriter(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() { finish(); }

void SaveWriter::finish() {
    {
        std::lock_guard lock(mutex_);
        if (ending_) return;
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::write(std::string record, Done done) {
    {
        std::unique_lock lock(mutex_);
        if (!ending_) {
            next_ = std::move(record);
            waiting_.push_back(std::move(done));
            lock.unlock();
            wake_.notify_one();
            return;
        }
    }
    // A refused callback runs on the caller's thread, with the lock already released.
    done(fail(SaveError::write, "the launcher is ending"));
}

Result<void, SaveError> SaveWriter::writeOnce(std::string_view record) {
    // Nothing may escape this thread; whoever waits must hear an outcome.
    try {
        return write_(record);
    } catch (const std::exception& error) {
        return fail(SaveError::write, error.what());
    }
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return next_ || ending_; });
        // Testing the slot and not ending_ lets a record that is waiting at the end still be
        // written.
        if (!next_) return;
        auto record = std::move(*next_);
        next_.reset();
        auto told = std::move(waiting_);
        waiting_.clear();
        lock.unlock();
        auto outcome = writeOnce(record);
        for (auto& done : told) done(outcome);
        // Destroys the callbacks and what they captured before the lock is taken again.
        told.clear();
        lock.lock();
    }
}

}  // namespace corvantis
