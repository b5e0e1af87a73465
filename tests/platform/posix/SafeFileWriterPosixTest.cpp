// The safe writer on a POSIX system: modes, owners, symbolic links, a write
// that the system refuses part way.
#include "platform/SafeFileWriter.h"

#include "tests/platform/SafeFileWriterFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace dorvanta {
namespace {

namespace fs = std::filesystem;

// Masks the status down to its permission bits, so the result compares equal to modes such as 0640
// built from fs::perms.
fs::perms PermissionsOf(const fs::path& file) {
    return fs::status(file).permissions() & fs::perms::mask;
}

// Ignoring SIGXFSZ turns a write past the file-size limit into a failed write with EFBIG;
// otherwise the signal's default action would end the process. The soft limit drops to 4096 bytes,
// so the 1 MiB write (1 << 20) fails part way. Limit and handler are restored before any check
// runs, so later tests write without the limit.
TEST_F(SafeFileWriterTest, AWriteTheSystemRefusesKeepsTheOldFile) {
    WriteBytes(target, "good");
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousAction {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction), 0);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = WriteFileSafely(target, std::string(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);
    EXPECT_EQ(ErrorOf(result), std::system_category().message(EFBIG));
    EXPECT_EQ(ReadBytes(target), "good");
    ExpectOnlyTheTarget();
}

// A path whose folder does not exist fails with the system's text for ENOENT.
TEST_F(SafeFileWriterTest, AMissingDirectoryGivesTheSystemsText) {
    const auto result = WriteFileSafely(directory.path() / "missing" / "out.dat", "x");
    EXPECT_EQ(ErrorOf(result), std::system_category().message(ENOENT));
}

TEST_F(SafeFileWriterTest, AReadOnlyDirectoryKeepsTheExistingFile) {
    WriteBytes(target, "good");
    // Owner read and search only: the existing file can still be read, but no new entry, such as a
    // temporary file, can be created beside it.
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // A user who can create files here anyway, such as the superuser, would make the write
    // succeed, so the test is skipped for them.
    if (CanCreateFileIn(directory.path())) {
        GTEST_SKIP() << "this user writes into read-only directories";
    }
    EXPECT_EQ(ErrorOf(WriteFileSafely(target, "new")), std::system_category().message(EACCES));
    EXPECT_EQ(ReadBytes(target), "good");
}

// The modes include 0462, where the owner cannot write the file, yet the replacement must still
// carry that mode.
TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsPermissions) {
    using P = fs::perms;
    const P cases[] = {
        P::owner_read | P::owner_write,                                   // 0600
        P::owner_read | P::owner_write | P::group_read,                   // 0640
        P::owner_all | P::group_read | P::group_exec | P::others_read |   //
            P::others_exec,                                               // 0755
        P::owner_read | P::group_read | P::group_write | P::others_write, // 0462
    };
    for (const P mode : cases) {
        WriteBytes(target, "old");
        fs::permissions(target, mode);
        ASSERT_TRUE(WriteFileSafely(target, "new"));
        EXPECT_EQ(PermissionsOf(target), mode) << std::oct << static_cast<unsigned>(mode);
        EXPECT_EQ(ReadBytes(target), "new");
        // Back to 0600, so that WriteBytes can overwrite the target in the next round; under 0462
        // the owner has no write permission.
        fs::permissions(target, P::owner_read | P::owner_write);
    }
}

TEST_F(SafeFileWriterTest, ANewFileGetsTheRequestedPermissionsLessTheUmask) {
    using P = fs::perms;
    // With umask 022 the default new-file mode 0666 comes out as 0644. The previous mask is
    // restored at the end.
    const mode_t previous = ::umask(022);
    EXPECT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_EQ(PermissionsOf(target),
              P::owner_read | P::owner_write | P::group_read | P::others_read); // 0666 less 022
    const fs::path privateFile = directory.path() / "private.pdf";
    TWriteOptions options;
    // Asked for 0600, the new file gets exactly that, since 022 removes none of its bits.
    options.NewFilePermissions = P::owner_read | P::owner_write;
    EXPECT_TRUE(WriteFileSafely(privateFile, "secret", options));
    EXPECT_EQ(PermissionsOf(privateFile), P::owner_read | P::owner_write);
    // Replaced, it stays as private as it was, whatever the new file's mode.
    EXPECT_TRUE(WriteFileSafely(privateFile, "secret again"));
    EXPECT_EQ(PermissionsOf(privateFile), P::owner_read | P::owner_write);
    ::umask(previous);
}

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsOwnerWhereTheWriterMayGiveItAway) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser gives files away";
    }
    constexpr uid_t kOtherUser = 65534;
    constexpr gid_t kOtherGroup = 65534;
    WriteBytes(target, "old");
    // The old file belongs to another user and group; after the replace, the target must still
    // have that owner and group.
    ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherGroup), 0);
    ASSERT_TRUE(WriteFileSafely(target, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kOtherUser);
    EXPECT_EQ(status.st_gid, kOtherGroup);
}

// chain.dat points to out.dat, which points to data/real.dat. The writer follows both links and
// replaces real.dat inside data, and both links stay as they were.
TEST_F(SafeFileWriterTest, ASymbolicLinkStaysALinkAndItsFileIsReplaced) {
    const fs::path subdirectory = directory.path() / "data";
    fs::create_directory(subdirectory);
    const fs::path file = subdirectory / "real.dat";
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("data/real.dat", target); // relative to the link's folder
    const fs::path chain = directory.path() / "chain.dat";
    fs::create_symlink(target, chain);

    ASSERT_TRUE(WriteFileSafely(chain, "new"));
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(fs::read_symlink(target), "data/real.dat");
    EXPECT_EQ(ReadBytes(file), "new");
    // real.dat keeps its 0600 mode after being replaced through the links.
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    ExpectOnly({"out.dat", "chain.dat", "data"});
    // Only real.dat is in data, so no temporary file stays there either.
    EXPECT_EQ(std::distance(fs::directory_iterator(subdirectory), fs::directory_iterator()), 1);
}

// A link whose target does not exist yet: the file is created where the link points, relative to
// the link's folder, and the link itself stays.
TEST_F(SafeFileWriterTest, ALinkToNothingYetCreatesTheFileItPointsTo) {
    fs::create_symlink("later.dat", target);
    ASSERT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(ReadBytes(directory.path() / "later.dat"), "new");
}

// Two links that name each other cannot be resolved. The writer reports ELOOP in the system's text
// and leaves nothing beside them.
TEST_F(SafeFileWriterTest, ALoopOfLinksIsAFailure) {
    fs::create_symlink("b.dat", directory.path() / "a.dat");
    fs::create_symlink("a.dat", directory.path() / "b.dat");
    EXPECT_EQ(ErrorOf(WriteFileSafely(directory.path() / "a.dat", "new")),
              std::system_category().message(ELOOP));
    ExpectOnly({"a.dat", "b.dat"});
}

} // namespace
} // namespace dorvanta
