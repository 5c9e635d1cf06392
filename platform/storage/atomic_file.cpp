#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void LogFailure(const std::string& what, const fs::path& path, int err) {
    LogError("cannot write " + path.string() + ": " + what + " failed: " + std::strerror(err));
}

std::string TemporaryPrefix(const fs::path& name) {
    return "." + name.string() + ".tmp-";
}

// Open a new, uniquely named file beside the target. O_EXCL guarantees we never reuse (and
// truncate) someone else's file; the mode lets the umask decide, as for any normal file.
int CreateTemporary(const fs::path& folder, const fs::path& name, fs::path& out) {
    std::random_device seed;
    std::mt19937_64 rng(seed());
    for (int attempt = 0; attempt < 64; ++attempt) {
        out = folder / (TemporaryPrefix(name) + std::to_string(getpid()) + "-" +
                        std::to_string(rng() % 1000000000ULL));
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Some filesystems cannot sync a folder and say EINVAL;
// there is nothing more to do on those.
bool SyncFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int rc = fsync(fd);
    int err = errno;
    close(fd);
    errno = err;
    return rc == 0 || err == EINVAL;
}

// Removes the temporaries of this file that writers killed mid-way left behind: those whose
// process no longer exists. Live writers (this one included) keep theirs.
void RemoveAbandonedTemporaries(const fs::path& folder, const fs::path& name) {
    const std::string prefix = TemporaryPrefix(name);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string entryName = entry.path().filename().string();
        if (entryName.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = entryName.substr(prefix.size());
        const size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos) continue;
        if (rest.find_first_not_of("0123456789") != dash) continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid <= 0 || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        fs::remove(entry.path(), removeError);
    }
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::span<const uint8_t> bytes) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (!file.has_filename()) {
        LogFailure("naming the file", file, EISDIR);
        return false;
    }

    fs::path temporary;
    int fd = CreateTemporary(folder, file.filename(), temporary);
    if (fd < 0) {
        LogFailure("creating a temporary file", file, errno);
        return false;
    }
    auto abandon = [&](const char* what) {
        int err = errno;
        close(fd);
        unlink(temporary.c_str());
        LogFailure(what, file, err);
        return false;
    };
    if (!WriteAll(fd, bytes)) return abandon("writing");
    if (fsync(fd) != 0) return abandon("flushing");
    if (close(fd) != 0) {
        int err = errno;
        unlink(temporary.c_str());
        LogFailure("closing", file, err);
        return false;
    }
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        int err = errno;
        unlink(temporary.c_str());
        LogFailure("renaming into place", file, err);
        return false;
    }
    RemoveAbandonedTemporaries(folder, file.filename());
    if (!SyncFolder(folder)) {
        // The new content is in place; only its survival across a power cut is in doubt.
        LogFailure("flushing the folder", file, errno);
        return false;
    }
    return true;
}

}  // namespace engine
