#include "platform/render/png_file_writer.h"

#include <cstring>
#include <exception>
#include <utility>

namespace engine {

PngFileWriter::PngFileWriter() : thread_([this] { Run(); }) {}

PngFileWriter::~PngFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PngFileWriter::Write(std::string path, Picture picture, std::function<void(bool)> done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(picture), std::move(done)});
    }
    wake_.notify_one();
}

void PngFileWriter::Deliver() {
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        finished = std::exchange(finished_, {});
    }
    for (auto& f : finished) {
        if (f.done) f.done(f.written);
    }
}

void PngFileWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool PngFileWriter::idle() {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_;
}

bool PngFileWriter::EncodeAndWrite(const std::string& path, Picture& picture) {
    const size_t bytes = size_t(picture.width) * size_t(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0) return false;
    if (picture.shared && picture.rgba.empty()) {
        // Shared pixels are read only: the encoder takes them as they are, or a copy made
        // here, on the writer's thread, is changed instead.
        if (!picture.bgra && !picture.opaque) {
            auto png = EncodePNG(picture.width, picture.height, {picture.shared.get(), bytes},
                                 picture.order);
            return !png.empty() && WriteFileAtomically(path, png);
        }
        // One pass: each row copied to its place top row first (the encoder's order, so it
        // flips nothing) and its bytes fixed while they are in the cache.
        const size_t pitch = size_t(picture.width) * 4;
        picture.rgba.resize(bytes);
        for (int y = 0; y < picture.height; ++y) {
            const int from = picture.order == RowOrder::BottomFirst ? picture.height - 1 - y : y;
            std::uint8_t* row = picture.rgba.data() + pitch * size_t(y);
            std::memcpy(row, picture.shared.get() + pitch * size_t(from), pitch);
            for (size_t i = 0; i < pitch; i += 4) {
                if (picture.bgra) std::swap(row[i], row[i + 2]);
                if (picture.opaque) row[i + 3] = 255;
            }
        }
        picture.order = RowOrder::TopFirst;
        picture.bgra = picture.opaque = false;
    }
    if (picture.rgba.size() < bytes) return false;
    std::uint8_t* px = picture.rgba.data();
    if (picture.bgra) {
        for (size_t i = 0; i < bytes; i += 4) std::swap(px[i], px[i + 2]);
    }
    if (picture.opaque) {
        for (size_t i = 3; i < bytes; i += 4) px[i] = 255;
    }
    auto png = EncodePNG(picture.width, picture.height, picture.rgba, picture.order);
    return !png.empty() && WriteFileAtomically(path, png);
}

void PngFileWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping still drains the queue: every capture asked for reaches its file.
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        bool written = false;
        try {
            written = EncodeAndWrite(job.path, job.picture);
        } catch (const std::exception&) {
            written = false;  // out of memory for the encode: reported, not fatal
        }
        job.picture = {};
        lock.lock();
        busy_ = false;
        finished_.push_back({std::move(job.done), written});
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
