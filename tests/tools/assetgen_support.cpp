/*
 * Runs the asset tool through the shell, then reads its output back from disk for tests to check.
 * The readers build on one another: readWav walks the bytes that readBytes loads and picks numbers
 * out of them with le. Malformed sound files are reported as gtest failures, so readWav belongs
 * inside a running test. The functions that gather paths sort them, so results don't depend on the
 * order in which the file system or the README gives them.
 */
#include "tests/tools/assetgen_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace assetgen_test {

TempDir::TempDir() {
    // mkdtemp overwrites the XXXXXX in place, so the pattern has to be a writable string; after
    // success it holds the real folder name.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "assetgen_test_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor; a folder
    // that cannot be removed is left behind.
    std::filesystem::remove_all(path_, ignored);
}

int runAssetgen(const std::string& args) {
    // The program path is quoted so that spaces in it survive. The arguments go to the shell as
    // they are, so a caller must quote its own paths.
    const std::string command = std::string("\"") + ASSETGEN_PATH + "\" " + args;
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which cannot be mistaken for an exit code,
    // since those are 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty vector, not as an error.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> listFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// Reads a little-endian number from its highest byte down: the bytes 0x44 0xAC give 0xAC, then
// 0xAC44, which is 44100. It checks no bounds, so all the bytes must lie inside b.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

}  // namespace

Wav readWav(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> b = readBytes(file);
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        ADD_FAILURE() << file << " is not a RIFF/WAVE file";
        return {};
    }
    // The RIFF size leaves out its own 8-byte header. A mismatch fails the test, but parsing goes
    // on.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8) << file << ": RIFF size does not match the file";
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes; a shorter tail ends the walk.
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) {
            ADD_FAILURE() << file << ": chunk " << id << " runs past the end of the file";
            return {};
        }
        if (id == "fmt ") {
            EXPECT_EQ(le(b, body, 2), 1u) << file << ": not PCM";
            wav.channels = static_cast<int>(le(b, body + 2, 2));
            wav.sampleRate = static_cast<int>(le(b, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(le(b, body + 14, 2));
            EXPECT_EQ(le(b, body + 12, 2), std::uint32_t(wav.channels * 2)) << file;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || wav.channels <= 0 || wav.bitsPerSample != 16) {
                ADD_FAILURE() << file << ": data before a 16-bit fmt chunk";
                return {};
            }
            EXPECT_EQ(size % (2 * wav.channels), 0u) << file << ": partial sample frame";
            // Steps a whole frame at a time but reads only its first two bytes, the first channel.
            // In stereo, i moves by 4 and the second channel is skipped.
            for (std::size_t i = body; i + 1 < body + size; i += 2 * wav.channels) {
                const auto v = static_cast<std::int16_t>(le(b, i, 2));
                // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
                wav.samples.push_back(v / 32768.0f);
            }
            return wav;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5 is
        // followed by the next one 6 bytes after its body starts.
        at = body + size + (size & 1);
    }
    ADD_FAILURE() << file << ": no data chunk";
    return {};
}

std::vector<std::string> documentedImagePaths() {
    std::ifstream in(ASSETGEN_README);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // The closing backtick must follow the name directly, so a path with a further slash or a file
    // extension does not match. The group leaves the backticks out.
    const std::regex path("`((?:ui|loading)/[A-Za-z0-9_]+)`");
    std::vector<std::string> paths;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), path); it != std::sregex_iterator();
         ++it) {
        paths.push_back((*it)[1]);
    }
    std::sort(paths.begin(), paths.end());
    // unique drops only neighbouring repeats, so it relies on the sort before it.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::vector<std::string> avatarSetImagePaths(const std::filesystem::path& out) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("res_avatar_") || !name.ends_with(".asset.json")) continue;
        std::ifstream in(entry.path());
        const nlohmann::json set = nlohmann::json::parse(in);
        for (const auto& group : set.at("m_spriteParts")) {
            // Groups may be null, lack either list, or hold entries that are not strings; each of
            // these is passed over without failing.
            if (group.is_null()) continue;
            for (const char* list : {"m_sprits", "m_thumbnails"}) {
                if (!group.contains(list)) continue;
                for (const auto& path : group[list]) {
                    if (path.is_string()) paths.push_back(path);
                }
            }
        }
    }
    // Repeats stay in, unlike in documentedImagePaths, so a path listed by two sets appears twice.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace assetgen_test
