// What the program asks of the system beyond files: the text of a system
// error, the program's arguments and standard streams, the directory of the
// program file, the machine's physical memory and the advice to back large
// allocations with huge pages. One
// implementation per system (posix/, windows/), chosen by the build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvanta::platform {

// The system's text for the failure `error` (an errno value). 0, which a
// stream failure without a system error leaves, reads as an input/output
// error.
[[nodiscard]] std::string SystemErrorText(int error);

// The program's arguments after its name, as UTF-8 texts, from `main`'s
// arguments. On Windows they are read from the UTF-16 command line, so that
// any path arrives whatever the code page. A std::filesystem::path made of
// such a text names that file (the C++ library takes narrow paths as UTF-8
// on Windows too).
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard output and error write the bytes as given: no line end is turned
// into another, so the output is the same on every system.
void UseBinaryStandardStreams() noexcept;

// The directory that holds the running program's file; where the system
// cannot tell, that of `argv0`, else the current directory.
[[nodiscard]] std::filesystem::path ProgramDirectory(std::string_view argv0);

// The machine's total physical memory in bytes; none when it cannot be
// asked.
[[nodiscard]] std::optional<std::uint64_t> PhysicalMemoryBytes();

// Advises the system to back the memory at `start` (aligned to the huge
// page size) with huge pages. Only advice: where the system has none, or
// declines, nothing changes.
void AdviseHugePages(void* start, std::size_t size) noexcept;

// Hands the memory that the allocator holds free back to the system, where
// the allocator can; so that the next allocation touches fresh pages.
void ReturnFreeMemory() noexcept;

} // namespace dorvanta::platform
