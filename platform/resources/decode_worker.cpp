#include "platform/resources/decode_worker.h"

namespace engine {

DecodeWorker::DecodeWorker(std::filesystem::path root) : root_(std::move(root)) {
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Run(); });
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
        Result result{job.id, ReadAndDecode(root_, job.path, *job.loader, *job.kinds)};
        lock.lock();
        --busy_;
        results_.push_back(std::move(result));
        if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace engine
