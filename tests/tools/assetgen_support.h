#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen_test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the tool with the arguments; returns its exit code.
int runAssetgen(const std::string& args);

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);
// Every regular file below root, as sorted relative paths.
std::vector<std::string> listFiles(const std::filesystem::path& root);

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // first channel, -1..1
    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }
};
// Parses a PCM WAV file; fails the current test (and returns an empty Wav) when it is malformed.
Wav readWav(const std::filesystem::path& file);

// Resource paths (`ui/...`, `loading/...`) listed in the tool's README.
std::vector<std::string> documentedImagePaths();
// Every sprite and menu picture path the avatar resource sets in `out` list, sorted.
std::vector<std::string> avatarSetImagePaths(const std::filesystem::path& out);

}  // namespace assetgen_test
