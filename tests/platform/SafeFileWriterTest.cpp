/*
 * Checks, on every system, that WriteFileSafely either puts the whole new content in the target's
 * place or leaves the old file as it was. Content with a NUL byte and content longer than a stream
 * buffer must arrive whole and in order. A failing stream, an injected failure at any of the four
 * steps, or a directory in the target's place must each keep what was there.
 * TWriteOptions::InjectedFailure is called with each TWriteStep and returns an errno value, or
 * zero to let the step run, so the tests can both record the order of the steps and stop the
 * writer at one of them.
 */
#include "platform/SafeFileWriter.h"

#include "tests/platform/SafeFileWriterFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace dorvanta {
namespace {

namespace fs = std::filesystem;

// The cases every system shares; the system's own are in posix/ and
// windows/. Injected failures read as the standard texts of their errno
// values on every system.
TEST_F(SafeFileWriterTest, ReplacesTheTargetWithTheWholeContent) {
    WriteBytes(target, "old content that is longer");
    // The string_view with length 9 keeps the embedded NUL, where a plain literal would stop after
    // "new". The old content is longer than the new, so this also shows the target is not
    // overwritten in place with a leftover tail.
    EXPECT_TRUE(WriteFileSafely(target, std::string_view("new\0bytes", 9)));
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));
    ExpectOnlyTheTarget();
}

TEST_F(SafeFileWriterTest, WritesContentLargerThanItsBufferInOrder) {
    std::string content;
    for (int i = 0; i < 100'000; ++i) {
        content += std::to_string(i) + ",";
    }
    // The callback writes with operator<<, write and put in turn, so the file must hold all three
    // in the order they were issued.
    EXPECT_TRUE(WriteFileSafely(target, [&content](std::ostream& out) {
        out << "head:";
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        for (char c = 'a'; c <= 'z'; ++c) {
            out.put(c);
        }
    }));
    std::string expected = "head:" + content;
    for (char c = 'a'; c <= 'z'; ++c) {
        expected += c;
    }
    EXPECT_EQ(ReadBytes(target), expected);
}

TEST_F(SafeFileWriterTest, AFailedStreamLeavesTheTargetUntouched) {
    WriteBytes(target, "good");
    const auto result = WriteFileSafely(target, [](std::ostream& out) {
        out << "half of it";
        // The writer turns the stream's failure into a text through errno, so errno is set before
        // badbit is raised.
        errno = ENOSPC;
        out.setstate(std::ios::badbit);
    });
    EXPECT_EQ(ErrorOf(result), std::generic_category().message(ENOSPC));
    EXPECT_EQ(ReadBytes(target), "good");
    ExpectOnlyTheTarget();
}

// A failure at any step keeps the old file and leaves no temporary file.

TEST_F(SafeFileWriterTest, AFailureAtEachStepKeepsTheOldFile) {
    const struct {
        TWriteStep step;
        int error;
    } cases[] = {
        {TWriteStep::Create, EACCES},
        {TWriteStep::Write, ENOSPC},
        {TWriteStep::Sync, EIO},
        {TWriteStep::Rename, EXDEV},
    };
    for (const auto& c : cases) {
        WriteBytes(target, "good");
        std::vector<TWriteStep> steps;
        TWriteOptions options;
        options.InjectedFailure = [&](TWriteStep step) {
            steps.push_back(step);
            return step == c.step ? c.error : 0;
        };
        const auto result = WriteFileSafely(target, "new", options);
        EXPECT_EQ(ErrorOf(result), std::generic_category().message(c.error))
            << static_cast<int>(c.step);
        // The recorded steps end at the failed one, so the writer stopped there.
        EXPECT_EQ(steps.back(), c.step) << "no step runs after the failed one";
        EXPECT_EQ(ReadBytes(target), "good") << static_cast<int>(c.step);
        ExpectOnlyTheTarget();
    }
}

// A real failure of the system's write: files may not grow beyond 4 KiB, so
// the write fails part way as on a full disk.

TEST_F(SafeFileWriterTest, RunsTheStepsInTheirOrder) {
    std::vector<TWriteStep> steps;
    TWriteOptions options;
    // Returning zero for every step lets each one run while the lambda records the order.
    options.InjectedFailure = [&steps](TWriteStep step) {
        steps.push_back(step);
        return 0;
    };
    EXPECT_TRUE(WriteFileSafely(target, "new", options));
    EXPECT_EQ(steps, (std::vector{TWriteStep::Create, TWriteStep::Write, TWriteStep::Sync,
                                  TWriteStep::Rename}));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(SafeFileWriterTest, ADirectoryInTheTargetsPlaceIsNotReplaced) {
    fs::create_directory(target);
    EXPECT_FALSE(WriteFileSafely(target, "new"));
    EXPECT_TRUE(fs::is_directory(target));
    ExpectOnlyTheTarget();
}

TEST(SystemErrorText, ReadsAStreamFailureWithoutSystemErrorAsAnInputOutputError) {
    // A stream failure that sets no errno (0) still reads as an input/output error.
    EXPECT_EQ(SystemErrorText(0), std::generic_category().message(EIO));
    EXPECT_EQ(SystemErrorText(EACCES), std::generic_category().message(EACCES));
}

} // namespace
} // namespace dorvanta
