#pragma once
// Decides whether an existing preference file can be used, before anything writes to it: a
// damaged file must be set aside exactly as it was, with the log files SQLite keeps beside it.
#include <filesystem>
#include <string>

namespace engine {

enum class PrefsFileVerdict {
    Missing,     // nothing there yet: a fresh store will be made
    Healthy,     // an SQLite file with our table (or none yet), intact
    Damaged,     // not SQLite, damaged pages, or a table of another shape: set it aside
    Unreadable,  // cannot even be looked at (not a file, locked, I/O error): leave it alone
};

struct PrefsFileCheck {
    PrefsFileVerdict verdict;
    std::string reason;
};

// Reads only: a read-only connection that never checkpoints, so the file and its sidecars stay
// byte-for-byte as they were.
PrefsFileCheck CheckPrefsFile(const std::filesystem::path& file);

// SQLite result codes that mean the bytes themselves are bad, as opposed to the file being
// out of reach.
bool IsDamageCode(int sqliteResult);

}  // namespace engine
