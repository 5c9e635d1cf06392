// A writer killed without warning in the middle of a burst of writes. A child process writes,
// reporting each call that has returned through a pipe; the parent kills it with SIGKILL after
// a seeded number of reports and a seeded pause, then checks that every write that returned
// is on disk and that nothing holds anything but a whole old or whole new value.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "platform/storage/atomic_file.h"
#include "platform/storage/sqlite_pref_store.h"
#include "storage_test_support.h"

using namespace engine;
using namespace storage_test;

namespace {

constexpr int kRounds = 10;
constexpr uint32_t kSeed = 20240611;

struct Report {
    int32_t key;
    int32_t generation;
};

// Forks a child that runs `work(reportFd)` and never returns; the parent reads reports until it
// has `killAfter` of them, waits `pause`, kills the child and returns every report it sent.
template <class Work>
std::vector<Report> RunAndKill(Work work, int killAfter, std::chrono::microseconds pause) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(0);  // ran out of work before being killed; the parent reports it
    }
    close(fds[1]);
    std::vector<Report> reports;
    auto readOne = [&] {
        Report r;
        size_t got = 0;
        while (got < sizeof r) {
            ssize_t n = read(fds[0], reinterpret_cast<char*>(&r) + got, sizeof r - got);
            if (n <= 0) return false;
            got += static_cast<size_t>(n);
        }
        reports.push_back(r);
        return true;
    };
    while (static_cast<int>(reports.size()) < killAfter && readOne()) {
    }
    std::this_thread::sleep_for(pause);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child should still have been writing when killed";
    while (readOne()) {
    }
    close(fds[0]);
    return reports;
}

void SendReport(int fd, int key, int generation) {
    Report r{key, generation};
    if (write(fd, &r, sizeof r) != sizeof r) _exit(3);
}

// Long, recognisable values: several database pages each, so a torn write would show.
constexpr int kKeys = 24;
std::string KeyName(int k) {
    return "burst key " + std::to_string(k);
}
std::string ValueFor(int k, int generation) {
    std::string v = "key=" + std::to_string(k) + ";gen=" + std::to_string(generation) + ";";
    for (int i = 0; v.size() < 9000; ++i)
        v += static_cast<char>('A' + (k * 7 + generation + i) % 26);
    return v + ";end";
}
std::optional<int> GenerationOf(int k, const std::string& value) {
    std::string prefix = "key=" + std::to_string(k) + ";gen=";
    if (value.rfind(prefix, 0) != 0) return std::nullopt;
    int generation = std::atoi(value.c_str() + prefix.size());
    if (value != ValueFor(k, generation)) return std::nullopt;
    return generation;
}

std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return verdict;
}

TEST(CrashDuringWrites, PrefStoreKeepsEveryReturnedWriteAndNoHalfValues) {
    TempFolder folder;
    LoggedApp logged;
    const fs::path data = folder.path() / "data";
    std::map<int, int> expected;  // key -> generation known to be stored
    {
        SqlitePrefStore store(data);
        for (int k = 0; k < kKeys; ++k) {
            store.SetString(KeyName(k), ValueFor(k, 0));
            expected[k] = 0;
        }
    }
    std::mt19937 rng(kSeed);
    for (int round = 0; round < kRounds; ++round) {
        const int base = (round + 1) * 1000;
        auto writer = [&](int fd) {
            // The parent's connection was closed before the fork; this one is the child's own.
            SqlitePrefStore store(data);
            for (int pass = 0; pass < 500; ++pass) {
                for (int k = 0; k < kKeys; ++k) {
                    store.SetString(KeyName(k), ValueFor(k, base + pass));
                    SendReport(fd, k, base + pass);
                }
            }
        };
        int killAfter = std::uniform_int_distribution<int>(3, 3 * kKeys)(rng);
        auto pause = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
        auto reports = RunAndKill(writer, killAfter, pause);
        ASSERT_GE(static_cast<int>(reports.size()), killAfter) << "round " << round;

        // The one write that may have committed without being reported is the next in order.
        const Report last = reports.back();
        const int inFlightKey = (last.key + 1) % kKeys;
        const int inFlightGeneration =
            last.key + 1 == kKeys ? last.generation + 1 : last.generation;
        for (auto& r : reports) expected[r.key] = r.generation;

        logged.sink->Clear();
        ASSERT_EQ(IntegrityOf(data / SqlitePrefStore::kFileName), "ok") << "round " << round;
        SqlitePrefStore store(data);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(logged.Errors(), 0) << "round " << round << "\n" << logged.AllText();
        EXPECT_FALSE(fs::exists(data / "prefs.sqlite3.corrupt-1"));
        for (int k = 0; k < kKeys; ++k) {
            auto generation = GenerationOf(k, store.GetString(KeyName(k)));
            ASSERT_TRUE(generation.has_value()) << "round " << round << ": key " << k << " garbled";
            if (k == inFlightKey && *generation == inFlightGeneration) {
                expected[k] = inFlightGeneration;
            }
            EXPECT_EQ(*generation, expected[k]) << "round " << round << ": key " << k;
        }
    }
}

// Byte patterns whose length changes with the generation, so a torn or truncated file shows.
std::vector<uint8_t> FileFor(int generation) {
    std::vector<uint8_t> bytes(65536 + (generation % 7) * 40000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(generation * 13 + i);
    return bytes;
}

TEST(CrashDuringWrites, AtomicFileHoldsAWholeOldOrNewVersion) {
    TempFolder folder;
    LoggedApp logged;
    const fs::path file = folder.path() / "snapshot.png";
    ASSERT_TRUE(WriteFileAtomic(file, FileFor(0)));
    int known = 0;
    std::mt19937 rng(kSeed + 1);
    for (int round = 0; round < kRounds; ++round) {
        const int base = (round + 1) * 1000;
        auto writer = [&](int fd) {
            for (int g = base; g < base + 5000; ++g) {
                if (!WriteFileAtomic(file, FileFor(g))) _exit(4);
                SendReport(fd, 0, g);
            }
        };
        int killAfter = std::uniform_int_distribution<int>(1, 40)(rng);
        auto pause = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
        auto reports = RunAndKill(writer, killAfter, pause);
        ASSERT_GE(static_cast<int>(reports.size()), killAfter) << "round " << round;
        known = reports.back().generation;

        auto content = ReadBytes(file);
        bool isKnown = content == FileFor(known);
        bool isNext = content == FileFor(known + 1);
        ASSERT_TRUE(isKnown || isNext) << "round " << round << ": " << content.size() << " bytes";
        if (isNext) ++known;
    }
}

}  // namespace
