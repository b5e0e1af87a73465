// The file operations on Windows, through the UTF-16 file functions so that
// any path works: CreateFileW with CREATE_NEW and no sharing for the
// exclusive creation, FlushFileBuffers for the sync, the replaced file's
// attributes (hidden, system, archive, not indexed) handed on through the
// handle, and MoveFileExW with MOVEFILE_REPLACE_EXISTING and
// MOVEFILE_WRITE_THROUGH for the replace: one rename, which fails as a
// whole. (ReplaceFileW makes backup files of its own, which a failed
// replace can leave behind.) Access control lists are not copied: the
// replacement has those that its folder gives every new file.
#include "platform/File.h"

#include "platform/windows/WindowsError.h"

#include <utility>
#include <windows.h>
// windows.h makes ReplaceFile a macro for ReplaceFileW; the name here is
// the platform layer's own.
#undef ReplaceFile

namespace dorvanta::platform {

namespace {

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

Expected<TWritableFile> TWritableFile::CreateNew(const std::filesystem::path& path,
                                                 std::filesystem::perms mode) {
    // Windows files have no mode bits; a file that only its owner may read
    // gets no sharing with other openers until it is closed.
    (void)mode;
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return Unexpected(LastErrorText());
    }
    return TWritableFile(reinterpret_cast<std::intptr_t>(handle));
}

TWritableFile::TWritableFile(TWritableFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)) {
}

TWritableFile& TWritableFile::operator=(TWritableFile&& other) noexcept {
    if (this != &other) {
        (void)Close();
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

TWritableFile::~TWritableFile() {
    (void)Close();
}

Expected<void> TWritableFile::Write(std::string_view bytes) const {
    constexpr std::size_t kLargestWrite = 1U << 30;
    while (!bytes.empty()) {
        const auto chunk =
            static_cast<DWORD>(bytes.size() < kLargestWrite ? bytes.size() : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(Native(handle_), bytes.data(), chunk, &written, nullptr)) {
            return Unexpected(LastErrorText());
        }
        bytes.remove_prefix(written);
    }
    return {};
}

Expected<void> TWritableFile::Sync() const {
    if (!::FlushFileBuffers(Native(handle_))) {
        return Unexpected(LastErrorText());
    }
    return {};
}

Expected<void> TWritableFile::TakeAccessOf(const std::filesystem::path& existing) const {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = ::GetFileAttributesW(existing.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return Unexpected(LastErrorText());
    }
    FILE_BASIC_INFO information{};
    information.FileAttributes =
        (attributes & kKept) != 0 ? attributes & kKept : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(Native(handle_), FileBasicInfo, &information,
                                      sizeof information)) {
        return Unexpected(LastErrorText());
    }
    return {};
}

Expected<void> TWritableFile::Close() {
    if (handle_ == kClosed) {
        return {};
    }
    if (!::CloseHandle(Native(std::exchange(handle_, kClosed)))) {
        return Unexpected(LastErrorText());
    }
    return {};
}

Expected<void> ReplaceFile(const std::filesystem::path& replacement,
                           const std::filesystem::path& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    constexpr DWORD kNeverReplaced = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNeverReplaced) != 0) {
        // A folder in the target's place, or a read-only file, is never
        // replaced, as Windows refuses it (wine's rename would not).
        ::SetLastError(ERROR_ACCESS_DENIED);
        return Unexpected(LastErrorText());
    }
    if (!::MoveFileExW(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return Unexpected(LastErrorText());
    }
    return {};
}

Expected<void> SyncDirectory(const std::filesystem::path& directory) {
    // Windows has no directory sync: MOVEFILE_WRITE_THROUGH and the journal
    // of NTFS make the replace itself durable.
    (void)directory;
    return {};
}

} // namespace dorvanta::platform
