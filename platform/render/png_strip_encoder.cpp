#include "platform/render/png_strip_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>

#include "platform/resources/png_image.h"

namespace engine {

namespace {

// What the file's reader gets: level and strategy as libpng writes filtered rows.
constexpr int kLevel = 6;
constexpr size_t kWindow = 32768;  // deflate's reach back: what a strip takes from the one above
constexpr int kMinRowsPerStrip = 64;

struct Picture {
    const PngPixels& px;
    size_t pitch;  // bytes of one row

    // Row `y` counted from the top, as the file stores it, in R, G, B, A order.
    void Row(int y, std::uint8_t* out) const {
        const int from = px.order == RowOrder::BottomFirst ? px.height - 1 - y : y;
        std::memcpy(out, px.bytes + pitch * size_t(from), pitch);
        if (px.bgra) {
            for (size_t i = 0; i < pitch; i += 4) std::swap(out[i], out[i + 2]);
        }
        if (px.opaque) {
            for (size_t i = 3; i < pitch; i += 4) out[i] = 255;
        }
    }
};

// How far a filtered row is from all zeros, as libpng judges it: bytes taken as signed.
unsigned Cost(const std::uint8_t* row, size_t n) {
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const int v = std::int8_t(row[i]);
        sum += unsigned(v < 0 ? -v : v);
    }
    return sum;
}

// Writes the filter byte and the filtered row to `out` (1 + n bytes): of the five filters the
// one whose bytes are smallest, as libpng picks for RGBA pictures. `prior` is the row above
// (zeros above the first). Plain loops, one per filter, so the compiler vectorises them.
void FilterRow(const std::uint8_t* row, const std::uint8_t* prior, size_t n, std::uint8_t* out,
               std::array<std::vector<std::uint8_t>, 4>& trial) {
    constexpr size_t bpp = 4;
    for (auto& t : trial) t.resize(n);
    std::uint8_t* sub = trial[0].data();
    std::uint8_t* up = trial[1].data();
    std::uint8_t* avg = trial[2].data();
    std::uint8_t* paeth = trial[3].data();
    // The first pixel has nothing to its left: Sub keeps it, Paeth predicts the byte above.
    for (size_t i = 0; i < bpp && i < n; ++i) {
        sub[i] = row[i];
        avg[i] = std::uint8_t(row[i] - (prior[i] >> 1));
        paeth[i] = std::uint8_t(row[i] - prior[i]);
    }
    for (size_t i = 0; i < n; ++i) up[i] = std::uint8_t(row[i] - prior[i]);
    for (size_t i = bpp; i < n; ++i) sub[i] = std::uint8_t(row[i] - row[i - bpp]);
    for (size_t i = bpp; i < n; ++i)
        avg[i] = std::uint8_t(row[i] - ((int(row[i - bpp]) + int(prior[i])) >> 1));
    for (size_t i = bpp; i < n; ++i) {
        const int a = row[i - bpp], b = prior[i], c = prior[i - bpp];
        // |p - a|, |p - b|, |p - c| with p = a + b - c.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        paeth[i] = std::uint8_t(row[i] - predicted);
    }
    const std::uint8_t* best = row;
    std::uint8_t type = 0;
    unsigned bestCost = Cost(row, n);
    for (std::uint8_t t = 0; t < 4; ++t) {
        const unsigned cost = Cost(trial[t].data(), n);
        if (cost < bestCost) {
            bestCost = cost;
            best = trial[t].data();
            type = std::uint8_t(t + 1);
        }
    }
    out[0] = type;
    std::memcpy(out + 1, best, n);
}

// One strip's part of the zlib stream: rows [first, last) filtered and deflated, after the
// filtered rows above it that fit in deflate's window, which the stream holds already.
struct Strip {
    int first = 0, last = 0;
    bool final = false;
    std::vector<std::uint8_t> deflated;
    uLong adler = 1;
    size_t filteredBytes = 0;
    bool ok = false;

    void Encode(const Picture& picture) {
        const size_t line = picture.pitch + 1;
        // Rows above that reach into the window: filtered again here rather than waited for.
        const int before =
            first == 0 ? 0 : int(std::min<size_t>(first, (kWindow + line - 1) / line));
        const int from = first - before;
        std::vector<std::uint8_t> filtered(line * size_t(last - from));
        std::vector<std::uint8_t> row(picture.pitch), prior(picture.pitch, 0);
        std::array<std::vector<std::uint8_t>, 4> trial;
        if (from > 0) picture.Row(from - 1, prior.data());
        for (int y = from; y < last; ++y) {
            picture.Row(y, row.data());
            FilterRow(row.data(), prior.data(), picture.pitch, &filtered[line * size_t(y - from)],
                      trial);
            std::swap(row, prior);
        }
        const std::uint8_t* mine = filtered.data() + line * size_t(before);
        filteredBytes = line * size_t(last - first);
        adler = adler32_z(1, mine, filteredBytes);

        z_stream z{};
        if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) return;
        const size_t window = std::min(kWindow, line * size_t(before));
        if (window > 0 && deflateSetDictionary(&z, mine - window, uInt(window)) != Z_OK) {
            deflateEnd(&z);
            return;
        }
        // Room for all of it at once, plus the flush marker that ends a strip on a byte; more
        // is made if deflate should still want it.
        deflated.resize(deflateBound(&z, uLong(filteredBytes)) + 16);
        z.next_in = const_cast<Bytef*>(mine);
        z.avail_in = uInt(filteredBytes);
        size_t done = 0;
        const int flush = final ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            z.next_out = deflated.data() + done;
            z.avail_out = uInt(deflated.size() - done);
            const int result = deflate(&z, flush);
            done = deflated.size() - z.avail_out;
            if (result == Z_STREAM_END ||
                (result == Z_OK && !final && z.avail_in == 0 && z.avail_out > 0)) {
                ok = true;
                break;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) break;
            deflated.resize(deflated.size() * 2);
        }
        deflated.resize(done);
        deflateEnd(&z);
    }
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    const std::uint8_t b[4] = {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8),
                               std::uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              std::initializer_list<std::pair<const std::uint8_t*, size_t>> parts) {
    size_t length = 0;
    for (const auto& part : parts) length += part.second;
    Put32(out, std::uint32_t(length));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    for (const auto& part : parts) out.insert(out.end(), part.first, part.first + part.second);
    Put32(out, std::uint32_t(crc32_z(0, out.data() + start, out.size() - start)));
}

}  // namespace

std::vector<std::uint8_t> EncodePNGInStrips(const PngPixels& px, int threads) {
    std::vector<std::uint8_t> out;
    if (!px.bytes || px.width <= 0 || px.height <= 0 || px.width > kMaxImageSide ||
        px.height > kMaxImageSide)
        return out;
    const Picture picture{px, size_t(px.width) * 4};

    const int count = std::clamp(std::min(threads, px.height / kMinRowsPerStrip), 1, 16);
    std::vector<Strip> strips(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        strips[size_t(i)].first = int(std::int64_t(px.height) * i / count);
        strips[size_t(i)].last = int(std::int64_t(px.height) * (i + 1) / count);
    }
    strips.back().final = true;
    // The strips below the first on threads of their own; the first here.
    auto encode = [&picture](Strip& strip) {
        try {
            strip.Encode(picture);
        } catch (const std::exception&) {
            strip.ok = false;  // out of memory: the picture is not written
        }
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < strips.size(); ++i) {
        try {
            helpers.emplace_back(encode, std::ref(strips[i]));
        } catch (const std::exception&) {
            encode(strips[i]);  // no thread to spare: encoded here, in turn
        }
    }
    encode(strips.front());
    for (auto& helper : helpers) helper.join();

    size_t total = 64;
    uLong adler = 1;
    for (const Strip& strip : strips) {
        if (!strip.ok) return {};
        total += strip.deflated.size() + 12;
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.filteredBytes));
    }
    out.reserve(total);
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    out.insert(out.end(), kSignature, kSignature + 8);
    std::vector<std::uint8_t> header;
    Put32(header, std::uint32_t(px.width));
    Put32(header, std::uint32_t(px.height));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", {{header.data(), header.size()}});
    // zlib's header: deflate with a 32 KB window, default level; its check value at the end.
    static const std::uint8_t kZlibHeader[2] = {0x78, 0x9C};
    const std::uint8_t check[4] = {std::uint8_t(adler >> 24), std::uint8_t(adler >> 16),
                                   std::uint8_t(adler >> 8), std::uint8_t(adler)};
    for (size_t i = 0; i < strips.size(); ++i) {
        const Strip& strip = strips[i];
        const bool first = i == 0, last = i + 1 == strips.size();
        PutChunk(out, "IDAT",
                 {{kZlibHeader, first ? 2u : 0u},
                  {strip.deflated.data(), strip.deflated.size()},
                  {check, last ? 4u : 0u}});
    }
    PutChunk(out, "IEND", {});
    return out;
}

int PngEncodeThreads() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, 3);
}

}  // namespace engine
