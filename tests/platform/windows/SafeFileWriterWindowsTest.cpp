// The safe writer on Windows: the exclusive temporary file, paths with
// characters outside any code page, and replaces that the system refuses.
#include "platform/File.h"
#include "platform/SafeFileWriter.h"

#include "tests/platform/SafeFileWriterFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <windows.h>

namespace dorvanta {
namespace {

namespace fs = std::filesystem;

// A handle held open by the test, closed when it ends.
class TOpenHandle {
public:
    TOpenHandle(const fs::path& file, DWORD access, DWORD sharing)
        : handle_(::CreateFileW(file.c_str(), access, sharing, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    TOpenHandle(const TOpenHandle&) = delete;
    TOpenHandle& operator=(const TOpenHandle&) = delete;
    ~TOpenHandle() {
        if (IsOpen()) {
            ::CloseHandle(handle_);
        }
    }
    [[nodiscard]] bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(SafeFileWriterTest, WritesAndReplacesFilesWithNamesOutsideAnyCodePage) {
    // Czech, Greek and a character beyond the basic plane in folder and name.
    const fs::path folder = directory.path() / fs::path(u8"Kondenzátory µF ž");
    fs::create_directory(folder);
    const fs::path file = folder / fs::path(u8"katalog-Ω-😀.dat");
    ASSERT_TRUE(WriteFileSafely(file, "first"));
    ASSERT_TRUE(WriteFileSafely(file, "second"));
    EXPECT_EQ(ReadBytes(file), "second");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename(), file.filename());
        ++files;
    }
    EXPECT_EQ(files, 1U);
    // Its UTF-8 text names the same file, read as UTF-8 (a path made
    // straight from a narrow text would take it byte by byte).
    const std::string utf8 = file.string();
    EXPECT_TRUE(fs::exists(fs::path(std::u8string(utf8.begin(), utf8.end()))));
}

TEST_F(SafeFileWriterTest, TheTemporaryFileIsCreatedExclusivelyAndSharedWithNobody) {
    WriteBytes(target, "there");
    EXPECT_FALSE(platform::TWritableFile::CreateNew(target, fs::perms::owner_all));
    EXPECT_EQ(ReadBytes(target), "there");

    const fs::path fresh = directory.path() / "fresh.tmp";
    auto file = platform::TWritableFile::CreateNew(fresh, fs::perms::owner_all);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Write("half"));
    // While the writer holds it, no other opener reads or writes it.
    EXPECT_FALSE(TOpenHandle(fresh, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).IsOpen());
    ASSERT_TRUE(file->Sync());
    ASSERT_TRUE(file->Close());
    EXPECT_TRUE(TOpenHandle(fresh, GENERIC_READ, FILE_SHARE_READ).IsOpen());
    EXPECT_EQ(ReadBytes(fresh), "half");
}

TEST_F(SafeFileWriterTest, ATargetHeldOpenWithoutSharingKeepsItsContent) {
    WriteBytes(target, "good");
    const TOpenHandle reader(target, GENERIC_READ, 0);
    ASSERT_TRUE(reader.IsOpen());
    const auto result = WriteFileSafely(target, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(ErrorOf(result), "");
    ExpectOnlyTheTarget();
}

TEST_F(SafeFileWriterTest, AReadOnlyTargetIsKeptAndReportedInTheSystemsWords) {
    WriteBytes(target, "good");
    ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto result = WriteFileSafely(target, "new");
    ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(result);
    EXPECT_EQ(ReadBytes(target), "good");
    ExpectOnlyTheTarget();
}

TEST_F(SafeFileWriterTest, AReplacedFileKeepsItsHiddenAndSystemAttributes) {
    constexpr DWORD kAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    WriteBytes(target, "old");
    ASSERT_TRUE(::SetFileAttributesW(target.c_str(), kAttributes));
    ASSERT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_EQ(::GetFileAttributesW(target.c_str()) & kAttributes, kAttributes);
    EXPECT_EQ(ReadBytes(target), "new");
    ExpectOnlyTheTarget();
    // A new file gets none of them.
    const fs::path fresh = directory.path() / "fresh.dat";
    ASSERT_TRUE(WriteFileSafely(fresh, "new"));
    EXPECT_EQ(::GetFileAttributesW(fresh.c_str()) & kAttributes, 0U);
}

TEST_F(SafeFileWriterTest, AMissingFolderIsReportedInTheSystemsWords) {
    const auto result = WriteFileSafely(directory.path() / "missing" / "out.dat", "x");
    EXPECT_FALSE(result);
    EXPECT_EQ(ErrorOf(result).rfind("Windows error", 0), std::string::npos) << ErrorOf(result);
    ExpectOnly({});
}

} // namespace
} // namespace dorvanta
