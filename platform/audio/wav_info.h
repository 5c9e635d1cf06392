#pragma once
// The length of a WAV file from its header alone, so the silent backend knows how long a
// sound "plays" without decoding it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// None for anything that is not a readable PCM-style RIFF WAVE file (the reason in `why`).
// A data chunk that claims more bytes than the file holds counts what is there.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* why = nullptr);

}  // namespace engine
