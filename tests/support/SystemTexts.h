// The system's own texts that the tests expect where they differ between
// systems: a file created in a folder that does not exist fails with
// ENOENT on POSIX and ERROR_PATH_NOT_FOUND on Windows.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include "platform/windows/WindowsError.h"

#include <windows.h>
#endif

namespace dorvanta {

inline std::string MissingFolderText() {
#ifdef _WIN32
    ::SetLastError(ERROR_PATH_NOT_FOUND);
    return platform::LastErrorText();
#else
    return std::generic_category().message(ENOENT);
#endif
}

} // namespace dorvanta
