/*
 * Turns one resource path into a decoded intermediate, or into a reason ready for the log.
 * ReadAndDecode probes the asked kind's extensions in order, reads the first file found and then
 * its companions, and hands the bytes to the loader's Decode. Only when no main file exists does
 * it probe the other kinds, to tell a wrong-kind request from a missing file. The functions keep
 * no state of their own, so several workers can run them at once.
 */
#include "platform/resources/asset_reading.h"

#include <fstream>

#include "platform/resources/resource_path.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& path) {
    return "resource '" + path + "'";
}

LoadOutcome Failure(std::string error) {
    LoadOutcome out;
    out.status = LoadOutcome::Status::Failed;
    out.error = std::move(error);
    return out;
}

// Explains a probe that found something unusable; empty for Absent/Present.
std::string ProbeError(FileProbe probe, const std::string& path, const std::string& ext) {
    switch (probe) {
        case FileProbe::Outside:
            return Quoted(path) + " refused: " + path + ext + " leaves the resource folder";
        case FileProbe::NotAFile:
            return Quoted(path) + ": " + path + ext + " is not a regular file";
        default:
            return {};
    }
}

bool ReadWholeFile(const fs::path& file, Bytes& bytes, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.filename().string();
        return false;
    }
    // A file of exactly the limit is accepted: 64 << 20 is 67108864 bytes, and shifting back by 20
    // prints it as 64.
    if (size > kMaxResourceFileBytes) {
        error = file.filename().string() + " is larger than " +
                std::to_string(kMaxResourceFileBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(size_t(size));
    // A file that could not be opened, or that shrank after its size was taken, also ends up here,
    // because the read then fails.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        error = "cannot read " + file.filename().string();
        return false;
    }
    return true;
}

}  // namespace

FileProbe ProbeFile(const fs::path& root, const std::string& path, const std::string& ext) {
    fs::path file = root / (path + ext);
    std::error_code ec;
    // Looks at the link itself, not its target, so a dangling link goes on to the folder check
    // instead of passing for absent.
    auto linkStatus = fs::symlink_status(file, ec);
    if (ec || !fs::exists(linkStatus)) return FileProbe::Absent;
    // Resolves every symlink on the way, the file's own and its folders'.
    if (!IsInsideFolder(root, file)) return FileProbe::Outside;
    if (!fs::is_regular_file(fs::status(file, ec))) return FileProbe::NotAFile;
    return FileProbe::Present;
}

LoadOutcome ReadAndDecode(const fs::path& root, const std::string& path, const LoaderEntry& asked,
                          const LoaderList& kinds) {
    AssetFiles files;
    files.path = path;
    for (const auto& ext : asked.extensions) {
        FileProbe probe = ProbeFile(root, path, ext);
        if (probe == FileProbe::Absent) continue;
        // An unusable file of a preferred extension ends the load; later extensions are not tried
        // in its place.
        if (probe != FileProbe::Present) return Failure(ProbeError(probe, path, ext));
        files.extension = ext;
        break;
    }

    if (files.extension.empty()) {
        for (const auto& other : kinds) {
            // Entries that share the asked kind's name are skipped, or the message would ask for
            // and find the same kind.
            if (other.get() == &asked || other->kindName == asked.kindName) continue;
            for (const auto& ext : other->extensions) {
                if (ProbeFile(root, path, ext) != FileProbe::Present) continue;
                return Failure(Quoted(path) + ": asked for " + asked.kindName + ", found " +
                               other->kindName + " " + path + ext);
            }
        }
        // A default outcome has status Missing and no error text.
        return {};
    }

    std::string error;
    if (!ReadWholeFile(root / (path + files.extension), files.bytes, error)) {
        return Failure(Quoted(path) + ": " + error);
    }
    // Companions are optional only by being absent: one that exists but is unusable or unreadable
    // fails the whole load.
    for (const auto& ext : asked.companions) {
        FileProbe probe = ProbeFile(root, path, ext);
        if (probe == FileProbe::Absent) continue;
        if (probe != FileProbe::Present) return Failure(ProbeError(probe, path, ext));
        Bytes bytes;
        if (!ReadWholeFile(root / (path + ext), bytes, error)) {
            return Failure(Quoted(path) + ": " + error);
        }
        files.companions.emplace(ext, std::move(bytes));
    }

    // Decode may run on the worker, where an escaping exception would end the game.
    DecodeResult result;
    try {
        result = asked.loader->Decode(files);
    } catch (const std::exception& e) {
        result = DecodeResult::Fail(e.what());
    }
    if (!result.decoded) {
        return Failure(Quoted(path) + ": " + path + files.extension + ": " +
                       (result.error.empty() ? "cannot be decoded" : result.error));
    }
    LoadOutcome out;
    out.status = LoadOutcome::Status::Decoded;
    out.decoded = std::move(result.decoded);
    out.prefetch = std::move(result.prefetch);
    out.pages = std::move(result.pages);
    out.finishCost = result.finishCost;
    return out;
}

}  // namespace engine
