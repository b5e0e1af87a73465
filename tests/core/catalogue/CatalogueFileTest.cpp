/*
 * Tests how the catalogue file is loaded, checked, exported and written. The file is a header
 * record followed by fixed-size part-number records. Helpers build header and entry bytes in
 * memory and write them into a temporary directory. The fixture's Load then reads them back with a
 * comma locale into a catalogue that already holds sample entries, so a test can tell whether the
 * load gave file entries, the built-in catalogue, or nothing. Read errors and impossible sizes
 * come from a custom stream buffer fed to LoadCatalogueFrom. The export tests check the exact
 * header bytes, that a failed export keeps the old file, and that links and file modes survive.
 */
#include "core/catalogue/CatalogueFile.h"

#include "core/catalogue/DayNumber.h"
#include "tests/support/SystemTexts.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <streambuf>
#include <system_error>

namespace dorvanta {
namespace {

using Outcome = TCatalogueLoad::Outcome;

// Used as header versions: NaN must be rejected, and positive infinity counts as a version of at
// least two.
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInfinity = std::numeric_limits<Real>::infinity();

// Builds one record of zero bytes with the version and date encoded as extended reals at their
// offsets. The replace overwrites exactly as many bytes as the signature has, so the header stays
// kRecordSize long. The defaults give a header the loader accepts.
std::string HeaderBytes(Real version = 2, Real date = 38090,
                        std::string_view signature = kCatalogueSignature) {
    std::string header(kRecordSize, '\0');
    auto* bytes = reinterpret_cast<std::uint8_t*>(header.data());
    EncodeExtended(version, bytes + kHeaderVersionOffset);
    EncodeExtended(date, bytes + kHeaderDateOffset);
    header.replace(kHeaderSignatureOffset, signature.size(), signature);
    return header;
}

// Reserved fields get non-zero values, so an equality check also catches a loader that drops or
// zeroes them.
TPartNoRecord Entry(std::string_view partNumber, Real capacitance) {
    TPartNoRecord entry{};
    entry.PartNumber.assign(partNumber);
    entry.CaseSize.assign("D");
    entry.Capacitance = TExtended::from(capacitance);
    entry.RatedVoltage = TExtended::from(35);
    entry.Reserved2 = TExtended::from(-1); // carried through untouched
    entry.ReservedByte = 0x5A;
    return entry;
}

// The file form of an entry is the record's own in-memory layout, taken as kRecordSize raw bytes.
std::string BytesOf(const TPartNoRecord& entry) {
    return {reinterpret_cast<const char*>(&entry), kRecordSize};
}

std::vector<TPartNoRecord> SampleEntries(std::size_t count) {
    std::vector<TPartNoRecord> entries;
    for (std::size_t i = 0; i < count; ++i) {
        // Each entry differs by its index suffix and its capacitance (index plus 0.5), so lost,
        // reordered or repeated entries fail the comparison.
        entries.push_back(Entry("KELD106*035#" + std::to_string(i), static_cast<Real>(i) + 0.5L));
    }
    return entries;
}

// The header may be empty, which yields only the entries' bytes.
std::string FileBytes(const std::string& header, const std::vector<TPartNoRecord>& entries) {
    std::string bytes = header;
    for (const auto& entry : entries) {
        bytes += BytesOf(entry);
    }
    return bytes;
}

// Copies the built-in span into a vector so it compares directly with the catalogue.
std::vector<TPartNoRecord> BuiltIn() {
    const auto builtIn = BuiltInCatalogue();
    return {builtIn.begin(), builtIn.end()};
}

// A locale with a decimal comma and day.month.year dates.
TLocaleTexts CommaLocale() {
    TLocaleTexts locale;
    locale.DecimalSeparator = ",";
    // Turns the day number into a civil date and prints it zero-padded with dots. This is the date
    // form the caption notes below expect.
    locale.ShortDate = [](Real day) {
        const auto date = CivilDateOf(day);
        char text[16];
        std::snprintf(text, sizeof text, "%02u.%02u.%04d", date->Day, date->Month, date->Year);
        return std::string(text);
    };
    return locale;
}

class CatalogueFileTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    // The loader finds the file by its fixed name inside the directory. Tests create, lock,
    // replace or link this path.
    std::filesystem::path file = directory.path() / kCatalogueFileName;
    // Filled beforehand, so that a load that leaves it empty shows.
    TPartNumbers catalogue = SampleEntries(3);

    // Passes the directory rather than the file, so the lookup by name is part of what is tested.
    TCatalogueLoad Load() { return LoadCatalogue(directory.path(), CommaLocale(), catalogue); }

    // The built-in fallback: result Internal, the internal-database note, the given start message,
    // and a catalogue equal to the built-in one.
    void ExpectBuiltIn(const TCatalogueLoad& load, std::string_view message) const {
        EXPECT_EQ(load.Result, Outcome::Internal);
        EXPECT_EQ(load.CaptionNote, " - [using internal database]");
        EXPECT_EQ(load.StartMessage, message);
        EXPECT_EQ(catalogue, BuiltIn());
    }

    // A failure leaves no note and no start message. It also empties the catalogue, which the
    // pre-filled fixture catalogue makes visible.
    void ExpectFailure(const TCatalogueLoad& load, Outcome outcome, std::string_view text) const {
        EXPECT_EQ(load.Result, outcome);
        EXPECT_EQ(load.ErrorText, text);
        EXPECT_TRUE(load.CaptionNote.empty());
        EXPECT_TRUE(load.StartMessage.empty());
        EXPECT_TRUE(catalogue.empty());
    }
};

// A missing file is not an error. The load falls back silently, and CheckCatalogueFile succeeds
// but reports the file as not valid.
TEST_F(CatalogueFileTest, NoFileLoadsTheBuiltInCatalogueSilently) {
    ExpectBuiltIn(Load(), "");
    const auto check = CheckCatalogueFile(file);
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->Valid);
    EXPECT_TRUE(check->StartMessage.empty());
}

// A directory at the file's path is treated like a missing file, not as a read failure.
TEST_F(CatalogueFileTest, ADirectoryIsNoCatalogueFile) {
    std::filesystem::create_directory(file);
    ExpectBuiltIn(Load(), "");
}

// A header with no entries still counts as an external catalogue. The note shows the header's
// version and date even though there is nothing to load.
TEST_F(CatalogueFileTest, AHeaderAloneLoadsAnEmptyExternalCatalogueWithTheNote) {
    WriteBytes(file, HeaderBytes());
    const auto load = Load();
    EXPECT_EQ(load.Result, Outcome::External);
    EXPECT_EQ(load.CaptionNote, " - [using external database, version 2, date: 13.04.2004]");
    EXPECT_TRUE(load.StartMessage.empty());
    EXPECT_TRUE(catalogue.empty());
}

TEST_F(CatalogueFileTest, LoadsWholeRecordsAndIgnoresTrailingBytes) {
    // The entries are read in blocks of 4096: counts at and across the
    // blocks' edges too.
    for (const std::size_t records : {1u, 2u, 5u, 4097u, 4098u, 8194u}) {
        // The count includes the header, so records - 1 entries are written. For example, 4097
        // records are 4096 entries, exactly one block, and 8194 records are 8193 entries, two
        // blocks plus one.
        const auto entries = SampleEntries(records - 1);
        // Fifty trailing bytes are less than one record and must be dropped rather than read as a
        // partial entry.
        WriteBytes(file, FileBytes(HeaderBytes(), entries) + std::string(50, '\x7F'));
        ASSERT_EQ(std::filesystem::file_size(file), kRecordSize * records + 50);
        EXPECT_EQ(Load().Result, Outcome::External);
        EXPECT_EQ(catalogue, entries) << records << " records";
    }
}

// One header version and whether the loader should accept it.
struct VersionCase {
    Real version;
    bool accepted;
};

// Versions of two and above are accepted. The value 1.9999999 checks that nothing rounds it up to
// 2, and negative infinity and NaN fall back with the invalid-version message.
TEST_F(CatalogueFileTest, AcceptsVersionsFromTwoOn) {
    const VersionCase cases[] = {
        {2, true},           {7.5L, true}, {kInfinity, true},   {1.9L, false},
        {1.9999999L, false}, {0, false},   {-kInfinity, false}, {kNaN, false},
    };
    const auto entries = SampleEntries(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.version));
        WriteBytes(file, FileBytes(HeaderBytes(c.version), entries));
        const auto load = Load();
        if (c.accepted) {
            EXPECT_EQ(load.Result, Outcome::External);
            EXPECT_EQ(catalogue, entries);
        } else {
            ExpectBuiltIn(load, kCatalogueInvalidVersionMessage);
        }
    }
}

// Every signature differs from the valid one by case, by its last character, by its first byte, or
// by being all zeros. Even with the valid version 2, each gives the not-correct message and never
// the invalid-version one, so the signature is judged first.
TEST_F(CatalogueFileTest, ComparesTheSignatureByteForByteBeforeTheVersion) {
    const std::string signatures[] = {
        "\x1B"
        "data file of common version",
        "\x1B"
        "Data File of Common Versio!",
        "\x1A"
        "Data File of Common Version",
        std::string(28, '\0'),
    };
    for (const auto& signature : signatures) {
        for (const Real version : {2.0L, 1.0L, kNaN}) {
            WriteBytes(file, FileBytes(HeaderBytes(version, 38090, signature), SampleEntries(1)));
            ExpectBuiltIn(Load(), kCatalogueNotCorrectMessage);
        }
    }
}

TEST_F(CatalogueFileTest, BytesWithoutMeaningHaveNoEffect) {
    std::string header = HeaderBytes(7.5L);
    // Overwrites everything before the version, and everything after the signature up to the
    // record's end, with non-zero filler.
    std::fill_n(header.begin(), kHeaderVersionOffset, '\xFF');
    std::fill(header.begin() + kHeaderSignatureOffset + kCatalogueSignature.size(), header.end(),
              '\xEE');
    const auto entries = SampleEntries(3);
    WriteBytes(file, FileBytes(header, entries));
    const auto load = Load();
    EXPECT_EQ(load.Result, Outcome::External);
    // The version 7.5 comes through as 7,5 because the note uses the locale's decimal comma.
    EXPECT_EQ(load.CaptionNote, " - [using external database, version 7,5, date: 13.04.2004]");
    EXPECT_EQ(catalogue, entries); // reserved fields of the entries included
}

// Byte 0 is the part number's length byte and byte 17 the case size's. Setting them to 0xFF and
// 0xC8 must clamp each to its field: all 16 characters of the part number, and both bytes of the
// case size, "D" plus its zero padding.
TEST_F(CatalogueFileTest, ClampsAnEntrysLengthByteToItsField) {
    std::string entry = BytesOf(Entry("KELD106*035#0300", 10));
    entry[0] = '\xFF';
    entry[17] = '\xC8';
    WriteBytes(file, HeaderBytes() + entry);
    ASSERT_EQ(Load().Result, Outcome::External);
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].PartNumber.view(), "KELD106*035#0300");
    EXPECT_EQ(catalogue[0].CaseSize.view(), std::string_view("D\0", 2));
}

TEST_F(CatalogueFileTest, AFileShorterThanOneRecordIsAnInputOutputFailure) {
    // Sizes 0, 50 and 100 bytes are all short of one full header record.
    for (const std::size_t size : {0u, 50u, 100u}) {
        // Refilled on each pass, because every failed load empties the catalogue.
        catalogue = SampleEntries(1);
        WriteBytes(file, HeaderBytes().substr(0, size));
        ExpectFailure(Load(), Outcome::IoFailure, std::generic_category().message(EIO));
        // CheckCatalogueFile reports the short file as an error with the same EIO text, not as an
        // invalid file.
        const auto check = CheckCatalogueFile(file);
        ASSERT_FALSE(check);
        EXPECT_EQ(check.error(), std::generic_category().message(EIO));
    }
}

TEST_F(CatalogueFileTest, AFileThatCannotBeOpenedIsAnInputOutputFailure) {
    WriteBytes(file, HeaderBytes());
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // A user who can still open a file with no permissions cannot produce the failure, so the test
    // is skipped for them.
    if (std::ifstream(file).is_open()) {
        GTEST_SKIP() << "this user reads files without read permission";
    }
    ExpectFailure(Load(), Outcome::IoFailure, std::generic_category().message(EACCES));
}

// A stream over `bytes` that claims to be `claimedSize` bytes long and fails
// with `error` when a read reaches `failAt`.
class FailingBuffer : public std::streambuf {
public:
    // failAt is clamped to the byte count, so reads never index past bytes_.
    FailingBuffer(std::string bytes, std::uint64_t claimedSize, std::size_t failAt, int error)
        : bytes_(std::move(bytes)), claimedSize_(claimedSize),
          failAt_(std::min(failAt, bytes_.size())), error_(error) {}

protected:
    // The end of the stream is claimedSize_, not the real byte count. This lets a test claim any
    // file size. Positions are not bounded, so seeking beyond the bytes only matters once a read
    // reaches failAt_.
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode) override {
        const auto base = from == std::ios::beg   ? 0
                          : from == std::ios::cur ? static_cast<off_type>(position_)
                                                  : static_cast<off_type>(claimedSize_);
        position_ = static_cast<std::uint64_t>(base + offset);
        return static_cast<off_type>(position_);
    }
    pos_type seekpos(pos_type position, std::ios::openmode which) override {
        return seekoff(position, std::ios::beg, which);
    }
    // Copies until count bytes are done or failAt_ is reached. On a short read it sets errno to
    // the chosen error before returning the short count, so the loader can report that error's
    // text.
    std::streamsize xsgetn(char* out, std::streamsize count) override {
        std::streamsize done = 0;
        for (; done < count && position_ < failAt_; ++done) {
            out[done] = bytes_[position_++];
        }
        if (done < count) {
            errno = error_;
        }
        return done;
    }
    // Single-character reads always fail with the chosen error, so only bulk reads through xsgetn
    // deliver data.
    int_type underflow() override {
        errno = error_;
        return traits_type::eof();
    }

private:
    std::string bytes_;
    std::uint64_t claimedSize_;
    std::size_t failAt_;
    int error_;
    std::uint64_t position_ = 0;
};

TEST_F(CatalogueFileTest, AReadFailurePartWayLeavesTheCatalogueEmpty) {
    // In the first block of entries, and in a later one after whole blocks
    // were read.
    for (const std::size_t failingRecord : {2u, 4500u}) {
        // Refilled so that the emptying on failure shows on every pass.
        catalogue = SampleEntries(3);
        const std::string bytes = FileBytes(HeaderBytes(), SampleEntries(5000));
        // The claimed size equals the real size, so the loader expects all 5000 entries. The read
        // stops 30 bytes into the chosen record, which is inside the first 4096-entry block for 2
        // and after it for 4500.
        FailingBuffer buffer(bytes, bytes.size(), failingRecord * kRecordSize + 30, ENXIO);
        std::istream in(&buffer);
        const auto load = LoadCatalogueFrom(in, CommaLocale(), catalogue);
        SCOPED_TRACE(failingRecord);
        ExpectFailure(load, Outcome::IoFailure, std::generic_category().message(ENXIO));
    }
}

// A catalogue of several megabytes takes the storage aligned for huge pages;
// it is read whole, and given back when a small catalogue replaces it.
TEST_F(CatalogueFileTest, ALargeFileIsReadWholeIntoItsStorage) {
    const std::vector<TPartNoRecord> entries = SampleEntries(60'000); // 6 MB
    std::istringstream in(FileBytes(HeaderBytes(), entries));
    const auto load = LoadCatalogueFrom(in, CommaLocale(), catalogue);
    EXPECT_EQ(load.Result, Outcome::External);
    EXPECT_EQ(catalogue, entries);
    // The assignment replaces the large storage with two entries, and the catalogue must still
    // work afterwards.
    catalogue = SampleEntries(2);
    EXPECT_EQ(catalogue.size(), 2U);
}

TEST_F(CatalogueFileTest, NotEnoughMemoryLeavesTheCatalogueEmptyWithoutNote) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer ends the program instead of failing the allocation";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer ends the program instead of failing the allocation";
#endif
#endif
    const std::string header = HeaderBytes();
    // The header reads normally, but the claimed size of 2^62 bytes makes the loader ask for
    // storage it cannot get. That must be reported as OutOfMemory with its fixed text, not as a
    // read error.
    FailingBuffer buffer(header, std::uint64_t{1} << 62, header.size(), EIO);
    std::istream in(&buffer);
    ExpectFailure(LoadCatalogueFrom(in, CommaLocale(), catalogue), Outcome::OutOfMemory,
                  "There is not enough free memory in the system to allocate dynamic data.");
}

TEST(CatalogueNote, UsesTheCallersSeparatorAndDateFormat) {
    // Day 38090.25 yields the same date text as day 38090 in the load tests, so the fraction of
    // the day is dropped. The version shows with the caller's comma.
    EXPECT_EQ(ExternalCatalogueNote(7.5L, 38090.25L, CommaLocale()),
              " - [using external database, version 7,5, date: 13.04.2004]");
    // Default locale texts give a decimal point and a year-month-day date.
    EXPECT_EQ(ExternalCatalogueNote(2, 38090, TLocaleTexts{}),
              " - [using external database, version 2, date: 2004-04-13]");
}

TEST_F(CatalogueFileTest, ExportWritesTheHeaderAndTheBuiltInEntries) {
    ASSERT_TRUE(ExportCatalogue(file));
    const std::string bytes = ReadBytes(file);
    const auto builtIn = BuiltInCatalogue();
    // The output is one header record plus one record for each built-in entry, with nothing in
    // between or after.
    ASSERT_EQ(bytes.size(), (builtIn.size() + 1) * kRecordSize);

    // The expected header is spelled out byte for byte, so any change to the layout or to the
    // extended-real encoding shows here and not only in a round trip.
    std::string header = std::string("\x10"
                                     "Data File of Com") +
                         std::string(33, '\0') + std::string("\0\0\0\0\0\0\0\x80\0\x40", 10) + // 2
                         std::string("\0\0\0\0\0\0\xCA\x94\x0E\x40", 10) + // 38090
                         std::string(kCatalogueSignature) + std::string(3, '\0');
    EXPECT_EQ(bytes.substr(0, kRecordSize), header);
    // The entries must equal the built-in storage's raw bytes.
    EXPECT_EQ(std::memcmp(bytes.data() + kRecordSize, builtIn.data(), builtIn.size_bytes()), 0);
}

// Exporting over a loaded version-3 file replaces it: reloading shows the export's version 2 and
// the built-in entries.
TEST_F(CatalogueFileTest, AnExportedFileLoadsAsTheBuiltInCatalogue) {
    WriteBytes(file, FileBytes(HeaderBytes(3), SampleEntries(2)));
    ASSERT_EQ(Load().Result, Outcome::External);
    ASSERT_TRUE(ExportCatalogue(file)); // replaces the loaded file
    const auto load = Load();
    EXPECT_EQ(load.Result, Outcome::External);
    EXPECT_EQ(load.CaptionNote, " - [using external database, version 2, date: 13.04.2004]");
    EXPECT_EQ(catalogue, BuiltIn());
}

TEST_F(CatalogueFileTest, AFailedExportKeepsTheExistingFile) {
    const std::string good = FileBytes(HeaderBytes(), SampleEntries(2));
    WriteBytes(file, good);
    // The directory becomes read-only, so nothing new can be created in it while the old file
    // stays readable.
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
    // A user who can still create files in a read-only directory cannot produce the failure.
    if (CanCreateFileIn(directory.path())) {
        GTEST_SKIP() << "this user writes into read-only directories";
    }
    const auto exported = ExportCatalogue(file);
    ASSERT_FALSE(exported);
    EXPECT_EQ(exported.error(), std::generic_category().message(EACCES));
    // The old file must still hold exactly its earlier bytes after the failed export.
    EXPECT_EQ(ReadBytes(file), good);
}

TEST_F(CatalogueFileTest, ExportIntoAMissingDirectoryGivesTheSystemsText) {
    // The error must be the system's own text for a missing folder, not a generic one.
    const auto exported = ExportCatalogue(directory.path() / "missing" / kCatalogueFileName);
    ASSERT_FALSE(exported);
    EXPECT_EQ(exported.error(), MissingFolderText());
}

TEST_F(CatalogueFileTest, AnExportOverAPrivateFileOrALinkKeepsTheModeAndTheLink) {
    using P = std::filesystem::perms;
    WriteBytes(file, FileBytes(HeaderBytes(3), SampleEntries(2)));
    // The target gets owner-only read and write before the export, to see that the mode survives.
    std::filesystem::permissions(file, P::owner_read | P::owner_write);
    const auto link = directory.path() / "link.dat";
    std::error_code linked;
    // The link target is a relative name, so the link resolves to the catalogue file within the
    // same directory.
    std::filesystem::create_symlink(kCatalogueFileName, link, linked);
    if (linked) {
        GTEST_SKIP() << "this system makes no symbolic links here: " << linked.message();
    }
    // Export goes through the link. Afterwards the link must still be a link, the target must keep
    // its mode, and the target must load as the built-in catalogue.
    ASSERT_TRUE(ExportCatalogue(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::status(file).permissions() & P::mask,
              P::owner_read | P::owner_write);
    EXPECT_EQ(Load().Result, Outcome::External);
    EXPECT_EQ(catalogue, BuiltIn());
}

TEST_F(CatalogueFileTest, WritesAnyEntriesWithTheGivenVersionAndDate) {
    const auto entries = SampleEntries(3);
    // Writes arbitrary entries with a version and date other than the export's own.
    ASSERT_TRUE(WriteCatalogueFile(file, entries, 7.5L, 46000));
    const std::string bytes = ReadBytes(file);
    EXPECT_EQ(bytes.substr(kRecordSize), FileBytes("", entries));
    // The header is the export's but for the version and the date.
    ASSERT_TRUE(ExportCatalogue(directory.path() / "exported.dat"));
    std::string header = ReadBytes(directory.path() / "exported.dat").substr(0, kRecordSize);
    EncodeExtended(7.5L, reinterpret_cast<std::uint8_t*>(header.data()) + kHeaderVersionOffset);
    EncodeExtended(46000, reinterpret_cast<std::uint8_t*>(header.data()) + kHeaderDateOffset);
    EXPECT_EQ(bytes.substr(0, kRecordSize), header);
    const auto load = Load();
    EXPECT_EQ(load.Result, Outcome::External);
    EXPECT_EQ(load.CaptionNote, " - [using external database, version 7,5, date: 09.12.2025]");
    EXPECT_EQ(catalogue, entries);
}

} // namespace
} // namespace dorvanta
