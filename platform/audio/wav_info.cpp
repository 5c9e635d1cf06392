/*
 * Walks the chunks of a RIFF file from byte 12, keeping the format fields until the data chunk
 * arrives, then divides the data bytes by the byte rate to get seconds. The format chunk must come
 * first, since it supplies that rate. Every failure leaves through Fail, which fills the optional
 * reason and returns nothing.
 */
#include "platform/audio/wav_info.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

uint32_t U32(const unsigned char* p) {
    // Low byte first, whatever the host's byte order: 22 56 00 00 in hex gives 0x5622, or 22050.
    // Widening before the shift keeps a high top byte from overflowing a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

std::optional<WavInfo> Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* why) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing.
    const auto fileSize = std::filesystem::file_size(file, ec);
    if (ec) return Fail(why, "cannot read the file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(why, "cannot open the file");

    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()))
        return Fail(why, "shorter than a WAV header");
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return Fail(why, "not a RIFF WAVE file");

    std::optional<WavInfo> info;
    uint32_t byteRate = 0;
    uint64_t offset = 12;
    // Continues only while a whole 8-byte chunk header fits, which also guarantees body <=
    // fileSize below.
    while (offset + 8 <= fileSize) {
        std::array<unsigned char, 8> header{};
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) break;
        const uint32_t size = U32(header.data() + 4);
        const uint64_t body = offset + 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            // Longer format chunks are accepted: only the first 16 bytes are read, and the next
            // seek skips the rest.
            if (size < 16) return Fail(why, "format chunk too short");
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return Fail(why, "format chunk cut off");
            WavInfo w;
            w.channels = U16(fmt.data() + 2);
            w.sampleRate = static_cast<int>(U32(fmt.data() + 4));
            byteRate = U32(fmt.data() + 8);
            w.bitsPerSample = U16(fmt.data() + 14);
            if (w.channels == 0 || w.sampleRate == 0 || byteRate == 0)
                return Fail(why, "format chunk with zero channels, rate or byte rate");
            info = w;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!info) return Fail(why, "data before the format chunk");
            // The subtraction cannot wrap, and byteRate was checked as nonzero when info was set.
            // 44100 bytes at 22050 bytes per second give 2.0 seconds.
            const uint64_t present = std::min<uint64_t>(size, fileSize - body);
            info->seconds = static_cast<double>(present) / byteRate;
            return info;
        }
        // A 5-byte chunk advances by 6. The 64-bit offset holds even the largest 32-bit size
        // without wrapping.
        offset = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(why, info ? "no data chunk" : "no format chunk");
}

}  // namespace engine
