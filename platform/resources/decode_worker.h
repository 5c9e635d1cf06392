#pragma once
// The catalogue's worker threads: read and decode queued loads while the main thread runs
// frames. Two of them, so a town's pictures decode side by side while the frames go on (a
// decode shares nothing but its own job). Jobs go in and results come out through
// mutex-guarded queues; nothing else is shared. Destroying the worker drops unstarted jobs and
// joins the threads.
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

    static constexpr int kThreads = 2;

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
    int busy_ = 0;  // threads decoding a job now
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: started once everything above exists
};

}  // namespace engine
