/*
 * Matches ordering codes written in a parts list against catalogue part numbers that carry `*` and
 * `#` placeholders and may end in a four-digit ESR suffix. PartNumberMatches compares one pair as
 * a stem of exact length plus a suffix. TPartIndex groups catalogue stems by length and
 * placeholder positions and hashes each stem with its placeholders masked, so Match probes one key
 * per group and then confirms each hit with PartNumberMatches. FindCatalogueParts tries a
 * whole-number comparison ignoring case first and falls back to a freshly built index.
 * NearMatches, CapacitanceOfCode and CaseOfCode read fixed positions of the ordering-code layout.
 */
#include "core/review/PartMatching.h"

#include "core/record/TextCase.h"

#include <algorithm>

namespace dorvanta {

namespace {

// Digits of the ESR suffix; also the extra length a written number may carry past a catalogue stem
// that has no suffix.
constexpr std::size_t kSuffixLength = 4;

// The layout of a maker's ordering code: series (3), case (1), capacitance
// code (3), tolerance letter, rated-voltage code (3), packaging character,
// then the optional ESR suffix.
constexpr std::size_t kCasePosition = 3;
constexpr std::size_t kCapacitancePosition = 4;
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kTolerancePosition = 7;
constexpr std::size_t kVoltagePosition = 8;
constexpr std::size_t kPackagingPosition = 11;
// 3 series + 1 case + 3 capacitance + 1 tolerance + 3 voltage + 1 packaging = 12.
constexpr std::size_t kOrderingStemLength = 12;

bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) noexcept {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsWildcard(char c) noexcept {
    return c == '*' || c == '#';
}

bool AllDigits(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// The length of a catalogue number without its ESR suffix: four digits right
// after the packaging position `#`.
std::size_t StemLength(std::string_view catalogue) noexcept {
    // A 16-character number with '#' at index 11 and four digits after it gives 12; four trailing
    // digits after any other character stay part of the stem.
    const std::size_t n = catalogue.size();
    if (n > kSuffixLength && catalogue[n - kSuffixLength - 1] == '#' &&
        AllDigits(catalogue.substr(n - kSuffixLength))) {
        return n - kSuffixLength;
    }
    return n;
}

bool CharacterMatches(char pattern, char written) noexcept {
    if (pattern == '#') {
        return true;
    }
    // A '*' facing a written '*' falls through to the plain comparison, so the catalogue's pattern
    // matches itself; facing anything else it needs an ASCII letter.
    if (pattern == '*' && written != '*') {
        return IsLetter(written);
    }
    return AsciiLower(pattern) == AsciiLower(written);
}

bool StemMatches(std::string_view stem, std::string_view written) noexcept {
    // The four-iterator std::equal fails on any length difference, so callers cut `written` to the
    // stem's length first.
    return std::equal(stem.begin(), stem.end(), written.begin(), written.end(), CharacterMatches);
}

// Whether the written text after the stem meets the catalogue's suffix: the
// same digits, or, without one in the catalogue, none or any four digits.
bool SuffixMatches(std::string_view catalogueSuffix, std::string_view written) noexcept {
    if (!catalogueSuffix.empty()) {
        // The catalogue's suffix is digits only, so plain equality needs no case folding.
        return written == catalogueSuffix;
    }
    return written.empty() || (written.size() == kSuffixLength && AllDigits(written));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// A catalogue number of the ordering code's layout: twelve characters, then
// perhaps the four digits of the ESR suffix (after `#` or a fixed packaging
// character).
bool IsOrderingCode(std::string_view catalogue) noexcept {
    // Unlike StemLength, four trailing digits count as a suffix whatever character precedes them.
    return catalogue.size() == kOrderingStemLength ||
           (catalogue.size() == kOrderingStemLength + kSuffixLength &&
            AllDigits(catalogue.substr(kOrderingStemLength)));
}

// Series, case, capacitance code and rated-voltage code.
bool SameCodes(std::string_view catalogue, std::string_view written) noexcept {
    // Positions 0-6 and 8-10; the tolerance at 7 is left out. NearMatches guarantees `written`
    // holds at least 11 characters, so both substr starts lie inside it.
    return SameIgnoringCase(catalogue.substr(0, kTolerancePosition),
                            written.substr(0, kTolerancePosition)) &&
           SameIgnoringCase(catalogue.substr(kVoltagePosition, kCodeLength),
                            written.substr(kVoltagePosition, kCodeLength));
}

TPartNumberDifference DifferenceOf(std::string_view catalogue, std::string_view written) noexcept {
    TPartNumberDifference difference;
    // Index 7 is inside both numbers: NearMatches admits written numbers of 11 characters or more,
    // and IsOrderingCode admits catalogue numbers of 12 or 16.
    difference.Tolerance =
        !CharacterMatches(catalogue[kTolerancePosition], written[kTolerancePosition]);
    // A written number of exactly 11 characters lacks the packaging character and counts as
    // differing there.
    difference.Packaging =
        written.size() <= kPackagingPosition ||
        !CharacterMatches(catalogue[kPackagingPosition], written[kPackagingPosition]);
    // Everything past the twelfth character is compared whole against the catalogue suffix, so two
    // stray characters, or five digits, count as an ESR difference.
    const std::string_view rest = written.size() > kOrderingStemLength
                                      ? written.substr(kOrderingStemLength)
                                      : std::string_view();
    difference.Esr = !SuffixMatches(catalogue.substr(kOrderingStemLength), rest);
    return difference;
}

} // namespace

bool PartNumberMatches(std::string_view catalogue, std::string_view written) noexcept {
    // The stem excludes a suffix that follows '#'; with such a suffix, the written number must
    // carry the same four digits after the stem.
    const std::size_t stemLength = StemLength(catalogue);
    const std::string_view stem = catalogue.substr(0, stemLength);
    // The length check keeps substr inside `written`; a written number shorter than the stem never
    // matches.
    if (written.size() < stemLength || !StemMatches(stem, written.substr(0, stemLength))) {
        return false;
    }
    return SuffixMatches(catalogue.substr(stemLength), written.substr(stemLength));
}

std::vector<TNearMatch> NearMatches(std::span<const TPartNoRecord> catalogue,
                                    std::string_view written) {
    std::vector<TNearMatch> near;
    // 11 = voltage position 8 + code length 3, the shortest text that holds series through
    // rated-voltage code.
    if (written.size() < kVoltagePosition + kCodeLength) {
        return near;
    }
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const std::string_view number = catalogue[i].PartNumber.view();
        if (!IsOrderingCode(number) || !SameCodes(number, written)) {
            continue;
        }
        const TPartNumberDifference difference = DifferenceOf(number, written);
        // An entry with no difference is an exact match and is left out, because this list is for
        // numbers that matched nothing.
        if (difference.Tolerance || difference.Packaging || difference.Esr) {
            near.push_back({i, difference});
        }
    }
    return near;
}

std::optional<Real> CapacitanceOfCode(std::string_view written) noexcept {
    if (written.size() < kCapacitancePosition + kCodeLength) {
        return std::nullopt;
    }
    const std::string_view code = written.substr(kCapacitancePosition, kCodeLength);
    if (!AllDigits(code)) {
        return std::nullopt;
    }
    // Picofarads as an exact integer, so that the one division to µF rounds
    // as the catalogue's decimal text does.
    long long picofarads = (code[0] - '0') * 10 + (code[1] - '0');
    // The third digit is the power of ten: "107" gives 10 × 10^7 = 100000000 pF, which is 100 µF.
    // The largest code, "999", gives 99 × 10^9, well inside long long.
    for (int e = 0; e < code[2] - '0'; ++e) {
        picofarads *= 10;
    }
    constexpr Real kPicofaradsPerMicrofarad = 1000000;
    return static_cast<Real>(picofarads) / kPicofaradsPerMicrofarad;
}

std::string CaseOfCode(std::string_view written) {
    if (written.size() <= kCasePosition) {
        return {};
    }
    const char c = written[kCasePosition];
    // Only ASCII a-z are raised; any other byte is returned as written.
    return {static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)};
}

std::vector<std::size_t> FindCatalogueParts(std::span<const TPartNoRecord> catalogue,
                                            std::string_view written) {
    std::vector<std::size_t> found;
    // The whole-number pass comes first, so a catalogue number that itself holds '*' or '#' is
    // found literally; the pattern index runs only when this pass finds nothing.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (SameIgnoringCase(catalogue[i].PartNumber.view(), written)) {
            found.push_back(i);
        }
    }
    if (found.empty()) {
        // Each call that reaches this line builds the index anew, one pass over the whole
        // catalogue.
        found = TPartIndex(catalogue).Match(written);
    }
    return found;
}

TPartIndex::TPartIndex(std::span<const TPartNoRecord> catalogue) : catalogue_(catalogue) {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const std::string_view number = catalogue[i].PartNumber.view();
        // The stem leaves out a suffix that follows '#', so suffixed and unsuffixed numbers of one
        // layout share a group.
        const std::string_view stem = number.substr(0, StemLength(number));
        std::vector<std::size_t> wildcards;
        for (std::size_t p = 0; p < stem.size(); ++p) {
            if (IsWildcard(stem[p])) {
                wildcards.push_back(p);
            }
        }
        // Groups are found by linear search; there are as many as distinct stem layouts, not as
        // many as entries.
        auto group = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
            return g.StemLength == stem.size() && g.Wildcards == wildcards;
        });
        if (group == groups_.end()) {
            group = groups_.insert(groups_.end(), Group{stem.size(), std::move(wildcards), {}});
        }
        // Indices are pushed in ascending order, so each key's list is in catalogue order.
        group->Entries[Key(stem, *group)].push_back(i);
    }
}

// The key is the stem in lower case with every wildcard position overwritten by '#', so a written
// number and a catalogue stem hash alike whatever they hold there: catalogue "ab*c" and written
// "ABxC" both give "ab#c".
std::string TPartIndex::Key(std::string_view stem, const Group& group) {
    std::string key(stem);
    for (char& c : key) {
        c = AsciiLower(c);
    }
    for (const std::size_t p : group.Wildcards) {
        key[p] = '#';
    }
    return key;
}

std::vector<std::size_t> TPartIndex::Match(std::string_view written) const {
    std::vector<std::size_t> found;
    for (const Group& group : groups_) {
        // Only the stem's length, or the stem plus four ESR digits, can match an entry of this
        // group.
        if (written.size() != group.StemLength &&
            written.size() != group.StemLength + kSuffixLength) {
            continue;
        }
        const auto entries = group.Entries.find(Key(written.substr(0, group.StemLength), group));
        if (entries == group.Entries.end()) {
            continue;
        }
        for (const std::size_t i : entries->second) {
            // The key ignores what stands at wildcard positions; PartNumberMatches rechecks that a
            // '*' faces a letter and that any suffix agrees.
            if (PartNumberMatches(catalogue_[i].PartNumber.view(), written)) {
                found.push_back(i);
            }
        }
    }
    // Groups are visited in creation order, not catalogue order, so the hits are sorted. Each
    // entry sits in one group, so no duplicates arise.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace dorvanta
