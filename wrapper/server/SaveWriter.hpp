#pragma once

#include "server/SaveFile.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace corvantis {

// Writes save records on a thread of its own, so that the threads serving
// connections never wait for the disk. One write at a time; while it is
// under way newer records wait, and only the newest of them is written
// next. Each record is the page's whole save, so the newest holds all that
// the ones it replaces held: their senders are told its outcome, once it is
// on disk or has failed.
class SaveWriter {
public:
    using Write = std::function<Result<void, SaveError>(std::string_view record)>;
    // Called on the writer's thread.
    using Done = std::move_only_function<void(const Result<void, SaveError>& outcome)>;

    explicit SaveWriter(Write write);
    // Writes what is still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void write(std::string record, Done done);

    // As the destructor; later writes are refused with SaveError::write.
    void finish();

private:
    void run();
    Result<void, SaveError> writeOnce(std::string_view record);

    Write write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> next_;
    std::vector<Done> waiting_;
    bool ending_ = false;
    std::thread thread_;
};

}  // namespace corvantis
