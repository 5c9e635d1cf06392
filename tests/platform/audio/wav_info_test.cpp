// WAV lengths from headers, and every way a file can fail to be one.
#include "platform/audio/wav_info.h"

#include <gtest/gtest.h>

#include "tests/platform/audio/audio_files.h"

namespace engine::test {
namespace {

// Takes the bytes by value and returns the changed copy. Only the low byte of size is written to
// the chunk header, so size must stay below 256.
std::vector<uint8_t> WithChunkBeforeData(std::vector<uint8_t> wav, uint32_t size) {
    // A LIST chunk between fmt and data; odd sizes are padded to even.
    std::vector<uint8_t> chunk = {'L', 'I', 'S', 'T', uint8_t(size), 0, 0, 0};
    // Size 3 gives 8 + 3 + 1 = 12 bytes and size 4 gives 8 + 4 + 0 = 12. A reader that forgets the
    // pad byte would look for the data chunk one byte early.
    chunk.resize(chunk.size() + size + (size & 1), 'x');
    // Offset 36 is the end of the 12-byte RIFF header plus the 24-byte fmt chunk.
    wav.insert(wav.begin() + 36, chunk.begin(), chunk.end());
    return wav;
}

TEST(WavInfo, LengthsOfReadableFiles) {
    AudioFolder folder;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        double seconds;
    };
    auto truncated = WavBytes(1.0);
    // The data chunk's header still claims the full second, so the expected 0.5 shows that the
    // length comes from the bytes present.
    truncated.resize(truncated.size() - 8000);  // half the data gone
    const Case cases[] = {
        {"mono", WavBytes(0.5), 0.5},
        {"stereo 44k", WavBytes(0.25, 44100, 2), 0.25},
        {"extra chunk, odd size", WithChunkBeforeData(WavBytes(0.75), 3), 0.75},
        {"extra chunk, even size", WithChunkBeforeData(WavBytes(0.75), 4), 0.75},
        {"data cut short", truncated, 0.5},
    };
    for (auto& c : cases) {
        folder.Write("a.wav", c.bytes);
        std::string why;
        auto info = ReadWavInfo(folder.root() / "a.wav", &why);
        ASSERT_TRUE(info.has_value()) << c.name << ": " << why;
        EXPECT_NEAR(info->seconds, c.seconds, 1e-9) << c.name;
    }
}

TEST(WavInfo, UnreadableFilesAreRefusedWithAReason) {
    AudioFolder folder;
    auto notWave = WavBytes(0.5);
    // Bytes 8 to 11 hold the form type, which now reads "AAVE".
    notWave[8] = 'A';
    auto dataFirst = WavBytes(0.5);
    // Offset 12 is the id of the fmt chunk, so the reader now meets data with no format known.
    std::copy_n("data", 4, dataFirst.begin() + 12);
    auto zeroRate = WavBytes(0.5);
    // Bytes 24 to 27 are the sample rate, which a length calculation would divide by.
    std::fill_n(zeroRate.begin() + 24, 4, 0);
    auto noData = WavBytes(0.5);
    // The file now ends right after the fmt chunk.
    noData.resize(36);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},           {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"not WAVE", notWave},   {"data before fmt", dataFirst},
        {"zero rate", zeroRate}, {"no data chunk", noData},
    };
    for (auto& [name, bytes] : cases) {
        folder.Write("bad.wav", bytes);
        std::string why;
        EXPECT_FALSE(ReadWavInfo(folder.root() / "bad.wav", &why).has_value()) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
    // The reason argument is left out here, so failing must also work without it.
    EXPECT_FALSE(ReadWavInfo(folder.root() / "missing.wav").has_value());
}

}  // namespace
}  // namespace engine::test
