/*
 * Makes silent WAV files and puts them in a temporary folder that lasts as long as the object
 * owning it. WavBytes writes a 44-byte header field by field and then zero samples; Sound hands
 * those bytes to Write, through which text files go as well. Failing to make the folder or write a
 * file throws, so a test does not go on with half its input, while errors during removal are
 * ignored.
 */
#include "tests/platform/audio/audio_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine::test {
namespace {

// Lowest byte first, as RIFF files need: 0x01020304 is stored as 04 03 02 01 on any machine.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

}  // namespace

std::vector<uint8_t> WavBytes(double seconds, int sampleRate, int channels) {
    // Rounded to whole frames: 0.5 s at 8000 Hz gives 4000 frames, or 8000 bytes for one 16-bit
    // channel.
    const uint32_t frames = uint32_t(std::lround(seconds * sampleRate));
    const uint32_t dataBytes = frames * channels * 2;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: 8036 for
    // 8000 bytes of data.
    Put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, uint16_t(channels));
    Put32(b, uint32_t(sampleRate));
    // Bytes per second, then bytes per frame: 16000 and 2 for 8000 Hz mono.
    Put32(b, uint32_t(sampleRate * channels * 2));
    Put16(b, uint16_t(channels * 2));
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

AudioFolder::AudioFolder() {
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / "tavo_audio_XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and pattern
    // holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    // Resolves links, so root() is a real path even where the temporary directory is itself
    // reached through one.
    root_ = std::filesystem::canonical(pattern);
}

AudioFolder::~AudioFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(root_, ec);
}

void AudioFolder::Write(const std::string& file, const std::vector<uint8_t>& bytes) const {
    auto full = root_ / file;
    // Lets a file such as "audio/x.wav" be written before its folder exists.
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + full.string());
}

void AudioFolder::WriteText(const std::string& file, const std::string& text) const {
    Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

void AudioFolder::Sound(const std::string& name, double seconds) const {
    Write("audio/" + name + ".wav", WavBytes(seconds));
}

}  // namespace engine::test
