// What the Windows build puts into its program files and how its reals
// behave there: the version resource that the about window and the report
// read, and the x87 extended format of every computation.
#include "ProgramVersion.h"
#include "core/display/VersionText.h"
#include "core/record/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace dorvanta {
namespace {

// The catalogue file's 10-byte reals are long double itself here.
static_assert(extended_detail::kNative);

// A string of the program file's version resource; none when missing.
std::optional<std::wstring> VersionString(const std::filesystem::path& file,
                                          const std::wstring& name) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<char> block(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        return std::nullopt;
    }
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(block.data(), name.c_str(), &value, &length) || length == 0) {
        return std::nullopt;
    }
    return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(VersionResource, TheCompanionCarriesTheFileVersionInTheCzechTable) {
    const std::string cli = DORVANTA_CLI_EXE;
    const std::filesystem::path file(std::u8string(cli.begin(), cli.end()));
    const auto version = VersionString(file, L"\\StringFileInfo\\040504E2\\FileVersion");
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(*version, L"6.1.7.1");
    const std::string narrow(version->begin(), version->end());
    EXPECT_EQ(narrow, kFileVersion);
    EXPECT_EQ(VersionText(narrow), "Version: 6.1");
    EXPECT_EQ(VersionString(file, L"\\StringFileInfo\\040504E2\\OriginalFilename"),
              L"dorvanta-cli.exe");
}

TEST(ExtendedReals, ComputeWithTheirSixtyFourBitsAtRunTime) {
    // The x87 unit rounds to 64 bits, not to a double's 53: the C runtime
    // of MinGW-w64 sets it so at start.
    volatile long double one = 1;
    volatile long double epsilon = LDBL_EPSILON;
    EXPECT_NE(one + epsilon, one);
    EXPECT_EQ(LDBL_MANT_DIG, 64);
    volatile long double third = one / 3;
    EXPECT_NE(static_cast<long double>(static_cast<double>(third)), third);
}

} // namespace
} // namespace dorvanta
