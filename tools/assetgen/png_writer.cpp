/*
 * Encodes a cairo image surface as a PNG held in memory. The pixels pass through three stages:
 * straightRgba undoes the premultiplied alpha and spreads colour into transparent borders,
 * filterRows picks a prediction filter for each row, and zlib compresses the result. encodePng
 * runs these in order and wraps the output in length-prefixed, checksummed chunks.
 */
#include "tools/assetgen/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

// PNG stores integers with the high byte first, whatever the host's order: 300 becomes 00 00 01
// 2C.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void chunk(std::vector<std::uint8_t>& out, const char type[4],
           const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written. An empty chunk still gets a checksum over its four type bytes.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

// Straight-alpha RGBA rows, with colour bled into the transparent pixels that touch visible ones.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* surface, int w, int h) {
    // Cairo may hold pending drawing; it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride in bytes, which may be larger than w * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            o[3] = static_cast<std::uint8_t>(a);
            // Avoids dividing by zero below, and the zero colour marks the pixel as not yet filled
            // for the bleeding passes.
            if (a == 0) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (p >> (16 - 8 * c)) & 0xff;
                // Divides by alpha with rounding: v = 64 at a = 128 gives (16320 + 64) / 128 =
                // 128. The cap keeps a colour value above its alpha from wrapping round.
                o[c] = static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
            }
        }
    }
    // Two rings of bleeding are enough for bilinear sampling at moderate down-scaling.
    for (int pass = 0; pass < 2; ++pass) {
        // Reads come from rgba and writes go to next, so colour moves one pixel per pass; writing
        // in place would smear it along the scan direction.
        std::vector<std::uint8_t> next = rgba;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* o = &next[(static_cast<std::size_t>(y) * w + x) * 4];
                if (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) continue;
                const std::uint8_t* self = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                if (self[0] | self[1] | self[2]) continue;  // already bled
                unsigned sum[3] = {0, 0, 0};
                unsigned n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::uint8_t* q = &rgba[(static_cast<std::size_t>(ny) * w + nx) * 4];
                        // Skips pixels that have no colour yet, but counts visible black ones,
                        // since their alpha is not zero.
                        if (q[3] == 0 && !(q[0] | q[1] | q[2])) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += q[c];
                        ++n;
                    }
                }
                if (n == 0) continue;
                // The mean of the coloured neighbours: 200 and 100 give 150. Alpha stays 0, so the
                // pixel remains invisible.
                for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[c] / n);
            }
        }
        rgba.swap(next);
    }
    return rgba;
}

// Returns the neighbour nearest to a + b - c. For a = 10, b = 20, c = 15 the estimate is 15, so c
// wins. Ties must go to a, then b, because a decoder repeats the same choice.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Per row, the filter with the smallest sum of absolute signed bytes (the usual heuristic).
std::vector<std::uint8_t> filterRows(const std::vector<std::uint8_t>& rgba, int w, int h) {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((rowBytes + 1) * h);
    const std::vector<std::uint8_t> zero(rowBytes, 0);
    std::array<std::vector<std::uint8_t>, 5> candidates;
    for (auto& c : candidates) c.resize(rowBytes);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* cur = &rgba[y * rowBytes];
        // The first row has no row above it, and PNG predicts it from zeros.
        const std::uint8_t* up = y > 0 ? &rgba[(y - 1) * rowBytes] : zero.data();
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Four bytes back is the same channel of the pixel to the left. Predictions use the
            // unfiltered bytes, which a decoder has already rebuilt by then.
            const int a = i >= 4 ? cur[i - 4] : 0;
            const int b = up[i];
            const int c = i >= 4 ? up[i - 4] : 0;
            candidates[0][i] = cur[i];
            // Differences wrap modulo 256, and decoding wraps back: 5 - 10 is stored as 251.
            candidates[1][i] = static_cast<std::uint8_t>(cur[i] - a);
            candidates[2][i] = static_cast<std::uint8_t>(cur[i] - b);
            candidates[3][i] = static_cast<std::uint8_t>(cur[i] - (a + b) / 2);
            candidates[4][i] = static_cast<std::uint8_t>(cur[i] - paeth(a, b, c));
        }
        int best = 0;
        long bestSum = -1;
        for (int f = 0; f < 5; ++f) {
            long sum = 0;
            // Scores a byte by its distance from zero as a signed value, so 251 counts as 5.
            for (std::uint8_t v : candidates[f]) sum += v < 128 ? v : 256 - v;
            // The strict comparison leaves ties with the lower filter number.
            if (bestSum < 0 || sum < bestSum) {
                bestSum = sum;
                best = f;
            }
        }
        // Each row starts with its filter number, hence rowBytes + 1 in the reserve.
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), candidates[best].begin(), candidates[best].end());
    }
    return out;
}

}  // namespace

// The surface must be a 32-bit ARGB image surface, because straightRgba reads its memory as such.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const std::vector<std::uint8_t> raw = filterRows(straightRgba(surface, w, h), w, h);

    // Level 6: level 9 took three times as long for files no smaller (measured on the avatar
    // parts), and the asset step runs on every clean build.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    // Sized for the worst case; compress2 then sets packedSize to the length really used, and the
    // resize below cuts off the rest.
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        throw std::runtime_error("zlib compression failed");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(w));
    put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

}  // namespace assetgen
