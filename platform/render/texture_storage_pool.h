#pragma once
// GPU storage of released pictures, kept a while to be filled by the next picture of the same
// size. Making storage is most of what a new texture costs on Mesa's software GL (fresh memory
// is faulted in and zero-filled: 6 ms for 2048 x 1024, against 1 ms to fill it with rows), and a
// town's wallpapers and tiles are the sizes of the town before's. Bounded in bytes and in time,
// so the memory goes back when nothing asks for it. Main thread only, as every GPU change is.
#include <cstddef>
#include <vector>

struct SDL_Texture;

namespace engine {

class TextureStoragePool {
public:
    // A town and a half of pictures: the last town's, and pages no later town matched.
    static constexpr std::size_t kMaxBytes = 12u << 20;
    static constexpr double kMaxIdleSeconds = 20.0;

    TextureStoragePool() = default;
    TextureStoragePool(std::size_t maxBytes, double maxIdleSeconds)
        : maxBytes_(maxBytes), maxIdleSeconds_(maxIdleSeconds) {}
    ~TextureStoragePool() { Clear(); }
    TextureStoragePool(const TextureStoragePool&) = delete;
    TextureStoragePool& operator=(const TextureStoragePool&) = delete;

    // The clock the limits are kept by, in seconds.
    static double Now();

    // Kept storage of a static RGBA picture of this size, now the caller's; null when none.
    SDL_Texture* Take(int width, int height);
    bool Has(int width, int height) const;
    // Keeps the storage of a released static RGBA picture (`now` in seconds). When over the
    // byte limit, what was kept longest goes first.
    void Give(SDL_Texture* texture, int width, int height, double now);
    // Destroys what has been kept longer than the idle limit.
    void Trim(double now);
    // Destroys everything kept: before the SDL renderer that made it goes.
    void Clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return kept_.size(); }

private:
    struct Kept {
        SDL_Texture* texture;
        int width;
        int height;
        double since;
    };
    static std::size_t BytesOf(int width, int height);
    void DestroyOldest();

    std::vector<Kept> kept_;  // oldest first
    std::size_t bytes_ = 0;
    std::size_t maxBytes_ = kMaxBytes;
    double maxIdleSeconds_ = kMaxIdleSeconds;
};

}  // namespace engine
