#include "platform/render/png_file_writer.h"

#include <exception>
#include <utility>

#include "platform/render/png_strip_encoder.h"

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
    // Shared pixels are read only, and need not be copied: the encoder reads each row into
    // place (top row first, in R, G, B, A order, opaque when asked) as it filters it.
    const std::uint8_t* pixels = nullptr;
    if (picture.shared && picture.rgba.empty()) {
        pixels = picture.shared.get();
    } else if (picture.rgba.size() >= bytes) {
        pixels = picture.rgba.data();
    } else {
        return false;
    }
    PngPixels source;
    source.width = picture.width;
    source.height = picture.height;
    source.bytes = pixels;
    source.order = picture.order;
    source.bgra = picture.bgra;
    source.opaque = picture.opaque;
    auto png = EncodePNGInStrips(source, PngEncodeThreads());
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
