/*
 * Decides where the game keeps its data, cache and pictures, and creates folders on request. The
 * constructor settles the three paths from an override or from a FolderEnvironment, a snapshot of
 * environment values, and creates nothing itself; EnsureExists has to run before a folder is
 * written to. Without an override, an unusable XDG value falls back to a place under the home
 * folder.
 */
#include "platform/storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/app.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFromPasswordEntry() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 with a null result means the user has no entry, so both are tested. pw_dir
    // points into the local buffer; the returned string is a copy that outlives it.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

// The XDG rules ignore relative values: they would move with the working directory.
std::optional<fs::path> AbsoluteOrNone(const std::string& value) {
    if (value.empty()) return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

fs::path ResolveHome(const FolderEnvironment& env) {
    if (auto home = AbsoluteOrNone(env.home)) return *home;
    // No usable home: keep the game running with folders that at least exist somewhere.
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    LogWarning("no home folder known; keeping game data under " + tmp.string());
    return tmp;
}

// The desktop's own pictures folder, as written by xdg-user-dirs: lines such as
// XDG_PICTURES_DIR="$HOME/Bilder". Only "$HOME/..." and absolute values are allowed there.
std::optional<fs::path> PicturesFromUserDirs(const fs::path& configHome, const fs::path& home) {
    std::ifstream in(configHome / "user-dirs.dirs");
    if (!in) return std::nullopt;
    const std::string prefix = "XDG_PICTURES_DIR=";
    std::string line;
    while (std::getline(in, line)) {
        // The first line that starts with the prefix decides: if its value is unusable the search
        // ends without trying later lines. Lines commented out with # do not match.
        if (line.rfind(prefix, 0) != 0) continue;
        std::string value = line.substr(prefix.size());
        // The length test keeps a lone quote character from passing as both the opening and the
        // closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
        value = value.substr(1, value.size() - 2);
        fs::path result;
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // With home /home/ann, $HOME/Bilder leaves /Bilder and gives /home/ann/Bilder;
            // $HOMEWORK/x leaves WORK/x and is refused.
            if (!rest.empty() && rest.front() != '/') return std::nullopt;
            result = home.string() + rest;
        } else if (!value.empty() && value.front() == '/') {
            result = value;
        } else {
            return std::nullopt;
        }
        // "$HOME" alone means the user switched the folder off: fall back to our default.
        if (result.lexically_normal() == home.lexically_normal() ||
            result.lexically_normal() == (home / "").lexically_normal()) {
            return std::nullopt;
        }
        return result.lexically_normal();
    }
    return std::nullopt;
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess() {
    FolderEnvironment env;
    env.home = EnvOrEmpty("HOME");
    if (env.home.empty()) env.home = HomeFromPasswordEntry();
    env.xdgDataHome = EnvOrEmpty("XDG_DATA_HOME");
    env.xdgCacheHome = EnvOrEmpty("XDG_CACHE_HOME");
    env.xdgConfigHome = EnvOrEmpty("XDG_CONFIG_HOME");
    env.xdgPicturesDir = EnvOrEmpty("XDG_PICTURES_DIR");
    return env;
}

Folders::Folders(std::optional<fs::path> dataDirOverride)
    : Folders(FolderEnvironment::FromProcess(), std::move(dataDirOverride)) {}

Folders::Folders(const FolderEnvironment& env, std::optional<fs::path> dataDirOverride) {
    // An override keeps all three folders under one root and skips the environment; an empty one
    // counts as none. For instance /srv/a/../t gives /srv/t/data, /srv/t/cache and
    // /srv/t/pictures.
    if (dataDirOverride && !dataDirOverride->empty()) {
        // Made absolute now so a later change of working directory cannot move the data.
        std::error_code ec;
        fs::path root = fs::absolute(*dataDirOverride, ec);
        if (ec) root = *dataDirOverride;
        root = root.lexically_normal();
        persistentData_ = root / "data";
        temporaryCache_ = root / "cache";
        pictures_ = root / "pictures";
        return;
    }
    fs::path home = ResolveHome(env);
    // The app folder name is appended to whichever base is chosen, so a shared XDG folder still
    // gets a subfolder for this game.
    persistentData_ =
        AbsoluteOrNone(env.xdgDataHome).value_or(home / ".local" / "share") / kAppFolderName;
    temporaryCache_ = AbsoluteOrNone(env.xdgCacheHome).value_or(home / ".cache") / kAppFolderName;
    fs::path configHome = AbsoluteOrNone(env.xdgConfigHome).value_or(home / ".config");
    // The environment value wins, then the desktop's own file, then Pictures under home. Unlike
    // data and cache, no app folder name is appended.
    if (auto pictures = AbsoluteOrNone(env.xdgPicturesDir)) {
        pictures_ = *pictures;
    } else if (auto fromDesktop = PicturesFromUserDirs(configHome, home)) {
        pictures_ = *fromDesktop;
    } else {
        pictures_ = home / "Pictures";
    }
}

bool Folders::EnsureExists(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Creates missing parents too and sets ec afresh, so whatever the check above left in it does
    // not matter.
    fs::create_directories(folder, ec);
    // create_directories reports success for an existing non-folder on some libraries; ask again.
    if (!ec && fs::is_directory(folder, ec)) return true;
    LogError("cannot create folder " + folder.string() +
             (ec ? ": " + ec.message() : ": something else is in the way"));
    return false;
}

Folders* Folders::Current() {
    App* app = App::TryCurrent();
    return app ? app->Get<Folders>() : nullptr;
}

}  // namespace engine
