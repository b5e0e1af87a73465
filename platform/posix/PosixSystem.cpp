// The system queries on POSIX systems: the program file through
// /proc/self/exe, the memory through sysconf, huge pages through madvise.
#include "platform/System.h"

#include <sys/mman.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <system_error>
#include <unistd.h>

namespace dorvanta::platform {

// errno 0 gets the io_error text, since the system category would describe 0 as success.
std::string SystemErrorText(int error) {
    if (error == 0) {
        return std::make_error_code(std::errc::io_error).message();
    }
    return std::system_category().message(error);
}

// argv[0] is skipped when present; with argc 0 the range is empty. The bytes are kept as given,
// without conversion.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void UseBinaryStandardStreams() noexcept {
    // POSIX streams have no text mode.
}

// /proc/self/exe exists on Linux. Otherwise argv0 is made absolute against the current directory,
// so a bare name gives the current directory itself.
std::filesystem::path ProgramDirectory(std::string_view argv0) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return program.parent_path();
    }
    const auto given = std::filesystem::absolute(std::filesystem::path(argv0), error);
    return error ? std::filesystem::path(".") : given.parent_path();
}

// Page count times page size, both from sysconf; a failing or non-positive answer gives none.
std::optional<std::uint64_t> PhysicalMemoryBytes() {
#if defined(_SC_PHYS_PAGES)
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
#else
    return std::nullopt;
#endif
}

// madvise's result is ignored, as the advice may be declined.
void AdviseHugePages(void* start, std::size_t size) noexcept {
#if defined(MADV_HUGEPAGE)
    (void)::madvise(start, size, MADV_HUGEPAGE);
#else
    (void)start;
    (void)size;
#endif
}

// malloc_trim(0) hands glibc's free heap memory back; with other C libraries nothing happens.
void ReturnFreeMemory() noexcept {
#if defined(__GLIBC__)
    (void)::malloc_trim(0);
#endif
}

} // namespace dorvanta::platform
