#pragma once
// The catalogue's one worker thread: reads and decodes queued loads while the main thread
// runs frames. Jobs go in and results come out through mutex-guarded queues; nothing else is
// shared. Destroying the worker drops unstarted jobs and joins the thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/resources/asset_reading.h"

namespace engine {

class DecodeWorker {
public:
    struct Job {
        std::uint64_t id = 0;
        std::string path;
        std::shared_ptr<const LoaderEntry> loader;
        std::shared_ptr<const LoaderList> kinds;
    };
    struct Result {
        std::uint64_t id = 0;
        LoadOutcome outcome;
    };

    explicit DecodeWorker(std::filesystem::path root);
    ~DecodeWorker();
    DecodeWorker(const DecodeWorker&) = delete;
    DecodeWorker& operator=(const DecodeWorker&) = delete;

    void Push(Job job);
    // Finished results since the last call, in finishing order.
    std::vector<Result> TakeResults();
    // Blocks until every pushed job has a result waiting.
    void WaitUntilIdle();

private:
    void Run();

    const std::filesystem::path root_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
