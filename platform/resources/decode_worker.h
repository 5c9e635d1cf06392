#pragma once
// The catalogue's worker threads: read and decode queued loads while the main thread runs
// frames. Two or three of them, so a town's pictures decode side by side while the frames go
// on (a decode shares nothing but its own job). Jobs go in and results come out through
// mutex-guarded queues; nothing else is shared. Destroying the worker drops unstarted jobs and
// joins the threads.
//
// A decode that names further resources the catalogue will load next (the pictures of a data
// asset, the atlas page of a sprite) starts those at once, here, rather than after a trip
// through the main thread: a frame drawn by the software rasteriser can take 15-25 ms, and a
// set, its sprites and their pages would otherwise wait for one each. Such a follow-up comes
// back as a result of its own (id 0, with its path and kind); the result that started it
// lists it first, so the catalogue knows to wait for it instead of asking again.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/resources/asset_reading.h"

namespace engine {

class DecodeWorker {
public:
    struct Job {
        std::uint64_t id = 0;  // 0: a follow-up the worker started itself
        std::string path;
        std::shared_ptr<const LoaderEntry> loader;
        std::shared_ptr<const LoaderList> kinds;
        // The kinds the resources named by the decode load as: `prefetch` for the paths a
        // data asset names, `pages` for the pages of a picture cut from one. Null: not
        // followed here.
        std::shared_ptr<const LoaderEntry> prefetch;
        std::shared_ptr<const LoaderEntry> pages;
    };
    struct Result {
        std::uint64_t id = 0;
        std::string path;  // with `kind`, what a follow-up (id 0) decoded
        std::shared_ptr<const LoaderEntry> kind;
        LoadOutcome outcome;
        // Paths of outcome.prefetch and outcome.pages whose decodes this result started;
        // each comes back later as a follow-up result.
        std::vector<std::string> startedPrefetch;
        std::vector<std::string> startedPages;
    };

    // Decoding threads: two, or three where the machine has four cores or more.
    static int ThreadCount();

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
    struct FollowUp {
        Job job;
        bool page = false;  // named as a page (else as a data asset's resource)
    };
    // The follow-ups of what `result` names, in the order they had best be decoded (outside
    // the lock: it looks at the files).
    std::vector<FollowUp> PlanFollowUps(const Job& job, const Result& result) const;
    // Queues those not started already (under the lock), noting them on `result`.
    void StartFollowUps(std::vector<FollowUp> planned, Result& result);

    const std::filesystem::path root_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    // Follow-ups started since the worker was last idle, so that a page named by many sprites
    // is decoded once: kind and path.
    std::set<std::pair<const LoaderEntry*, std::string>> followed_;
    const std::shared_ptr<const LoaderList> noKinds_ = std::make_shared<const LoaderList>();
    int busy_ = 0;  // threads decoding a job now
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: started once everything above exists
};

}  // namespace engine
