#include "platform/resources/decode_worker.h"

#include <algorithm>
#include <filesystem>

#include "platform/resources/resource_path.h"

namespace engine {

int DecodeWorker::ThreadCount() {
    // One core is the main thread's; a town's three big pictures (its page and two wallpapers)
    // decode side by side where there are cores for them.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 2, 3);
}

DecodeWorker::DecodeWorker(std::filesystem::path root) : root_(std::move(root)) {
    const int threads = ThreadCount();
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void DecodeWorker::Push(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<DecodeWorker::Result> DecodeWorker::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void DecodeWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void DecodeWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        Result result;
        result.id = job.id;
        result.path = job.path;
        result.kind = job.loader;
        result.outcome = ReadAndDecode(root_, job.path, *job.loader, *job.kinds);
        std::vector<FollowUp> planned = PlanFollowUps(job, result);
        lock.lock();
        --busy_;
        // Queued before the result is out, so that waiting for idle covers them too.
        StartFollowUps(std::move(planned), result);
        results_.push_back(std::move(result));
        if (jobs_.empty() && busy_ == 0) {
            followed_.clear();
            idle_.notify_all();
        }
    }
}

std::vector<DecodeWorker::FollowUp> DecodeWorker::PlanFollowUps(const Job& job,
                                                                const Result& result) const {
    std::vector<FollowUp> cheap;
    std::vector<std::pair<std::uintmax_t, FollowUp>> pictures;
    if (result.outcome.status != LoadOutcome::Status::Decoded) return cheap;
    auto plan = [&](const std::vector<std::string>& paths,
                    const std::shared_ptr<const LoaderEntry>& kind, bool page) {
        if (!kind) return;
        for (const std::string& path : paths) {
            // A path that leaves the folder is never read; the catalogue says why.
            if (!CheckResourcePath(path).empty()) continue;
            // What a follow-up names is followed in turn: a sprite's page.
            FollowUp next{Job{0, path, kind, noKinds_, nullptr, job.pages}, page};
            // A file of the kind's first extension (a picture of its own) is a real decode;
            // anything else (a sprite's settings naming its page) is read in no time and may
            // lead to a page, the biggest decode of all.
            std::error_code ec;
            const std::uintmax_t bytes =
                kind->extensions.empty()
                    ? 0
                    : std::filesystem::file_size(root_ / (path + kind->extensions.front()), ec);
            if (ec || bytes == 0) {
                cheap.push_back(std::move(next));
            } else {
                pictures.emplace_back(bytes, std::move(next));
            }
        }
    };
    plan(result.outcome.prefetch, job.prefetch, false);
    plan(result.outcome.pages, job.pages, true);
    // The biggest pictures first: the threads are done soonest that way. But a page, the
    // biggest decode of all, is only known once a sprite's settings are read, so the cheap
    // reads go ahead of the pictures (each a tenth of a millisecond; the first that names a
    // page puts it at the front of the queue), all but the biggest picture, which another
    // thread starts on at once.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<FollowUp> order;
    order.reserve(cheap.size() + pictures.size());
    auto picture = pictures.begin();
    auto read = cheap.begin();
    if (read != cheap.end()) order.push_back(std::move(*read++));
    if (picture != pictures.end()) order.push_back(std::move((picture++)->second));
    for (; read != cheap.end(); ++read) order.push_back(std::move(*read));
    for (; picture != pictures.end(); ++picture) order.push_back(std::move(picture->second));
    return order;
}

void DecodeWorker::StartFollowUps(std::vector<FollowUp> planned, Result& result) {
    std::vector<Job> next;
    for (FollowUp& f : planned) {
        if (!followed_.emplace(f.job.loader.get(), f.job.path).second) continue;
        (f.page ? result.startedPages : result.startedPrefetch).push_back(f.job.path);
        next.push_back(std::move(f.job));
    }
    // Ahead of the queue, in the planned order: the rest of what the waiting load needs first.
    for (auto it = next.rbegin(); it != next.rend(); ++it) jobs_.push_front(std::move(*it));
    if (!next.empty()) wake_.notify_all();
}

}  // namespace engine
