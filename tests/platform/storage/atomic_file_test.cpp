// Replacing files whole: results on success, and on failure nothing changed and nothing left.
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "storage_test_support.h"

using namespace engine;
using namespace storage_test;

namespace {

// Runs WriteFileAtomic on real files and judges it by what the folder holds afterwards. The
// parameterised cases send one shared body the old and new content of a target, while the single
// tests set up a link, a missing folder, a folder at the target and leftovers named after process
// ids. Tests that check the log declare their LoggedApp before the write, so that the errors are
// there to be counted.
struct WriteCase {
    const char* name;
    // No value means that no file is made beforehand; an empty vector would instead put an empty
    // file at the target first.
    std::optional<std::vector<uint8_t>> existing;
    std::vector<uint8_t> written;
};
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class AtomicFileWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(AtomicFileWrites, LeaveExactlyTheNewContent) {
    const auto& c = GetParam();
    TempFolder folder;
    LoggedApp logged;
    fs::path file = folder.path() / "share.png";
    if (c.existing) WriteBytes(file, *c.existing);
    ASSERT_TRUE(WriteFileAtomic(file, c.written));
    EXPECT_EQ(ReadBytes(file), c.written);
    // Compares the whole listing, dot names included, so a leftover such as .share.png.tmp-12-1
    // would fail here.
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"share.png"}) << "temporaries left";
    EXPECT_EQ(logged.Errors(), 0) << logged.AllText();
}

// Byte i is i * 7 cut to eight bits: index 37 gives 259, stored as 3. The sequence repeats only
// after 256 bytes.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7);
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AtomicFileWrites,
    testing::Values(WriteCase{"NewFile", std::nullopt, Bytes("fresh")},
                    // A shorter file must not keep the tail of the longer one.
                    WriteCase{"ShorterReplacesLonger", Pattern(100000), Bytes("short")},
                    WriteCase{"LongerReplacesShorter", Bytes("short"), Pattern(300000)},
                    WriteCase{"EmptyContent", Bytes("something"), {}},
                    WriteCase{"BinaryWithZeros", std::nullopt, {0, 1, 0, 255, 0, 0}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// A link at the target is replaced as a name; the file it pointed at is not written through.
TEST(AtomicFile, ReplacesALinkWithoutWritingThroughIt) {
    TempFolder folder;
    fs::path elsewhere = folder.path() / "elsewhere.txt";
    WriteBytes(elsewhere, Bytes("do not touch"));
    fs::path file = folder.path() / "snapshot.png";
    fs::create_symlink(elsewhere, file);
    ASSERT_TRUE(WriteFileAtomic(file, Bytes("new")));
    // Reading follows links, so the content check alone would also pass if the write had gone
    // through the link; this looks at the name itself.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(file), Bytes("new"));
    EXPECT_EQ(ReadBytes(elsewhere), Bytes("do not touch"));
}

TEST(AtomicFile, MissingFolderFailsAndCreatesNothing) {
    TempFolder folder;
    LoggedApp logged;
    EXPECT_FALSE(WriteFileAtomic(folder.path() / "absent" / "x.png", Bytes("data")));
    EXPECT_TRUE(logged.ErrorMentions("absent/x.png")) << logged.AllText();
    EXPECT_TRUE(Listing(folder.path()).empty());
}

TEST(AtomicFile, FolderAtTheTargetFailsAndIsLeftAsItWas) {
    TempFolder folder;
    LoggedApp logged;
    fs::path target = folder.path() / "album";
    fs::create_directories(target);
    WriteBytes(target / "inside.png", Bytes("kept"));
    EXPECT_FALSE(WriteFileAtomic(target, Bytes("data")));
    EXPECT_EQ(logged.Errors(), 1) << logged.AllText();
    EXPECT_EQ(Listing(folder.path()), std::vector<std::string>{"album"}) << "temporaries left";
    EXPECT_EQ(ReadBytes(target / "inside.png"), Bytes("kept"));
}

// A process id that has just ended: a child that exits at once, reaped.
pid_t DeadPid() {
    pid_t pid = fork();
    // _exit skips exit handlers and stream flushing, which belong to the parent test process.
    if (pid == 0) _exit(0);
    // Until it is reaped, an ended child still occupies its process id and could pass for a
    // running writer.
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST(AtomicFile, SuccessRemovesOnlyTheTemporariesOfDeadWritersOfThatFile) {
    TempFolder folder;
    const std::string dead = std::to_string(DeadPid());
    const std::string alive = std::to_string(getppid());
    const std::vector<std::string> kept = {
        ".avatar_3.png.tmp-" + alive + "-17",  // a writer still running
        ".avatar_4.png.tmp-" + dead + "-17",   // another file's: not this write's business
        ".avatar_3.png.tmp-notapid",           // not a name this writer makes
        ".avatar_3.png.tmp-" + std::to_string(getpid()) + "-5",  // this process's own
    };
    for (const std::string& name : kept) WriteBytes(folder.path() / name, Bytes("x"));
    // The one leftover that has to go: it names this target and a writer that has ended.
    WriteBytes(folder.path() / (".avatar_3.png.tmp-" + dead + "-99"), Bytes("half"));

    ASSERT_TRUE(WriteFileAtomic(folder.path() / "avatar_3.png", Bytes("new")));
    std::vector<std::string> expected = kept;
    expected.push_back("avatar_3.png");
    // The order of the names depends on the digits of the process ids, so it can't be written down
    // in advance.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(folder.path()), expected);
}

}  // namespace
