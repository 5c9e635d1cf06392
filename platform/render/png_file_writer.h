#pragma once
// Encodes pictures to PNG files on a worker thread of its own (which deflates a big picture in
// strips with a few helpers), so that a capture costs its frame only the read-back. Files are written atomically (temporary file, fsync, rename): a
// failed or interrupted write leaves no half file. Each write's `done` runs on the main
// thread, from Deliver, once the file is there (true) or could not be written (false).
// Destroying the writer finishes every queued write first: a capture asked for is never lost.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/png_codec.h"

namespace engine {

class PngFileWriter {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, unless `shared` holds them
        // Pixels the writer only reads (width * height * 4 bytes), kept alive through their
        // owner by this pointer: handing over a picture then costs its frame no copy. The
        // owner must not change them until the write has finished.
        std::shared_ptr<const std::uint8_t> shared;
        RowOrder order = RowOrder::TopFirst;
        bool opaque = false;  // alpha is set to 255 before encoding (a capture of the screen)
        bool bgra = false;    // bytes come B, G, R, A (the GL read-back's own order)
    };

    PngFileWriter();
    ~PngFileWriter();
    PngFileWriter(const PngFileWriter&) = delete;
    PngFileWriter& operator=(const PngFileWriter&) = delete;

    void Write(std::string path, Picture picture, std::function<void(bool written)> done);
    // Main thread: runs `done` of every finished write, in finishing order.
    void Deliver();
    // Blocks until every queued write has finished (its `done` still waits for Deliver).
    void WaitUntilIdle();
    bool idle();

    // Any thread: encode and write one picture now. False when it could not be written.
    static bool EncodeAndWrite(const std::string& path, Picture& picture);

private:
    struct Job {
        std::string path;
        Picture picture;
        std::function<void(bool)> done;
    };
    struct Finished {
        std::function<void(bool)> done;
        bool written = false;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace engine
