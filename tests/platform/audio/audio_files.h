#pragma once
// A temporary resource folder of WAV files and an audio configuration, made per test.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// 16-bit PCM bytes of `seconds` of silence.
std::vector<uint8_t> WavBytes(double seconds, int sampleRate = 8000, int channels = 1);

class AudioFolder {
public:
    AudioFolder();
    ~AudioFolder();
    AudioFolder(const AudioFolder&) = delete;
    AudioFolder& operator=(const AudioFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path config() const { return root_ / "audio.json"; }
    void Write(const std::string& file, const std::vector<uint8_t>& bytes) const;
    void WriteText(const std::string& file, const std::string& text) const;
    // audio/NAME.wav of that length, for an item of the configuration.
    void Sound(const std::string& name, double seconds) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine::test
