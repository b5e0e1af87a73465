// The system queries on Windows: error texts through FormatMessageW, the
// arguments through GetCommandLineW, the program file through
// GetModuleFileNameW, the memory through GlobalMemoryStatusEx. Windows gives huge pages only to
// privileged processes, so their advice does nothing here.
#include "platform/System.h"

#include "platform/windows/WindowsError.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <system_error>
#include <vector>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace dorvanta::platform {

namespace {

// Converts UTF-16 text to UTF-8 in two passes. The first call, with no output buffer, returns the
// byte count. The second call fills a string of exactly that size. A failed size query (0) gives
// an empty string, and empty input returns before any call.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        (void)::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    utf8.data(), size, nullptr, nullptr);
    }
    return utf8;
}

} // namespace

std::string LastErrorText() {
    // The code is read first, before any later call can overwrite the thread's last error.
    const DWORD error = ::GetLastError();
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // FormatMessageW allocated the buffer itself, so it is copied and then released with
    // LocalFree. With no message for the code, the text is just the number.
    if (length == 0 || buffer == nullptr) {
        return "Windows error " + std::to_string(error);
    }
    std::wstring text(buffer, length);
    ::LocalFree(buffer);
    // Trims the trailing period, line break and blanks of system messages, so "Access is
    // denied.\r\n" becomes "Access is denied".
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                             text.back() == L'.')) {
        text.pop_back();
    }
    const std::string utf8 = Utf8(text);
    return utf8.empty() ? "Windows error " + std::to_string(error) : utf8;
}

std::string SystemErrorText(int error) {
    // Zero is mapped to the generic I/O error text rather than to the text for success.
    if (error == 0) {
        return std::make_error_code(std::errc::io_error).message();
    }
    return std::generic_category().message(error);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    // Re-reads the arguments from the wide command line, so that non-ASCII arguments reach the
    // program as UTF-8. Word 0, the program, is skipped. If parsing fails, argv is used without
    // argv[0], and argc 0 gives an empty list.
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) {
        return {argv + (argc > 0 ? 1 : 0), argv + argc};
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8(words[i]));
    }
    ::LocalFree(words);
    return arguments;
}

// Takes stdout and stderr out of text mode, so a written "\n" is not turned into "\r\n".
void UseBinaryStandardStreams() noexcept {
    (void)::_setmode(::_fileno(stdout), _O_BINARY);
    (void)::_setmode(::_fileno(stderr), _O_BINARY);
}

std::filesystem::path ProgramDirectory(std::string_view argv0) {
    std::vector<wchar_t> name(MAX_PATH);
    // GetModuleFileNameW returns the full buffer size when it truncated the name, so the buffer
    // doubles from MAX_PATH until the length fits. If the call fails, argv0 is made absolute
    // instead, and "." is used if that fails too.
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            break;
        }
        if (length < name.size()) {
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        }
        name.resize(name.size() * 2);
    }
    std::error_code error;
    const auto given = std::filesystem::absolute(std::filesystem::path(argv0), error);
    return error ? std::filesystem::path(".") : given.parent_path();
}

std::optional<std::uint64_t> PhysicalMemoryBytes() {
    MEMORYSTATUSEX status{};
    // dwLength must be set before the call. A failed call gives no value.
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) {
        return std::nullopt;
    }
    return status.ullTotalPhys;
}

void AdviseHugePages(void* start, std::size_t size) noexcept {
    (void)start;
    (void)size;
}

// Does nothing on Windows.
void ReturnFreeMemory() noexcept {
}

} // namespace dorvanta::platform
