// The fixture of the safe writer's tests: a scratch folder with the target
// in it, and the check that no temporary file stays behind.
#pragma once

#include "core/record/Expected.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace dorvanta {

class SafeFileWriterTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    std::filesystem::path target = directory.path() / "out.dat";

    // Only `names` are left in the directory: no temporary file stays.
    void ExpectOnly(std::initializer_list<std::filesystem::path> names) const {
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            EXPECT_NE(std::find(names.begin(), names.end(), entry.path().filename()), names.end())
                << entry.path();
            ++files;
        }
        EXPECT_EQ(files, names.size());
    }
    void ExpectOnlyTheTarget() const { ExpectOnly({target.filename()}); }
};

inline std::string ErrorOf(const Expected<void>& result) {
    return result ? std::string("no error") : result.error();
}

} // namespace dorvanta
