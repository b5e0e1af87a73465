/*
 * Parses a circuit value cell such as "4,7 kohm" or "10mA" into a plain number in the requested
 * unit. SplitNumber takes the sign, mantissa and any exponent from the front. SplitSuffix reads
 * what is left as a unit, a prefix, or a prefix followed by a unit. ParseCircuitValue joins the
 * mantissa and the summed exponents into one text for ParseGeneral. Failures come back as phrases
 * such as "is not a number" or "is in V, not A".
 */
#include "core/review/CircuitValueText.h"

#include "core/display/NumberText.h"
#include "core/record/TextCase.h"
#include "core/review/PartsListText.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace dorvanta {

namespace {

struct TPrefix {
    std::string_view Text;
    int Exponent;
};

// Prefixes match case-sensitively through starts_with, so "m" is milli and "M" is mega; "u" and
// both micro signs give -6.
constexpr std::array<TPrefix, 8> kPrefixes = {{{"p", -12},
                                               {"n", -9},
                                               {"u", -6},
                                               {"\xC2\xB5", -6}, // µ, micro sign
                                               {"\xCE\xBC", -6}, // μ, Greek mu
                                               {"m", -3},
                                               {"k", 3},
                                               {"M", 6}}};

struct TUnitName {
    std::string_view Text;
    TCircuitUnit Unit;
};

// Unit names compare case-insensitively, so "v", "OHM" and "r" are accepted too.
constexpr std::array<TUnitName, 7> kUnitNames = {{{"V", TCircuitUnit::Volt},
                                                  {"A", TCircuitUnit::Ampere},
                                                  {"ohms", TCircuitUnit::Ohm},
                                                  {"ohm", TCircuitUnit::Ohm},
                                                  {"\xCE\xA9", TCircuitUnit::Ohm},     // Ω
                                                  {"\xE2\x84\xA6", TCircuitUnit::Ohm}, // Ω
                                                  {"R", TCircuitUnit::Ohm}}};

std::string_view UnitSymbol(TCircuitUnit unit) noexcept {
    switch (unit) {
    case TCircuitUnit::Volt:
        return "V";
    case TCircuitUnit::Ampere:
        return "A";
    case TCircuitUnit::Ohm:
        return "ohm";
    }
    return "";
}

std::optional<TCircuitUnit> UnitOf(std::string_view text) noexcept {
    for (const TUnitName& name : kUnitNames) {
        if (EqualsIgnoringCase(text, name.Text)) {
            return name.Unit;
        }
    }
    return std::nullopt;
}

bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// The number at the front of `text`: sign, digits with one '.' or ',', an
// exponent only where digits follow its letter.
struct TNumberPart {
    std::string_view Mantissa;
    int Exponent = 0;
    std::string_view Rest;
};

std::optional<TNumberPart> SplitNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool digits = false;
    bool separator = false;
    // Only the first '.' or ',' joins the mantissa. A second one ends it, so "1.2.3" leaves ".3"
    // as a suffix, which then fails.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if ((text[i] == '.' || text[i] == ',') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    TNumberPart part{text.substr(0, i), 0, {}};
    // The exponent is taken only when a digit follows the 'e' and its optional sign. Otherwise the
    // "e" stays in the rest, so "5e" fails as a suffix.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            std::size_t end = j;
            while (end < text.size() && IsDigit(text[end])) {
                ++end;
            }
            // std::from_chars for int rejects a leading '+', so it is skipped here. text[i + 1] is
            // in range because j, which is at least i + 1, was checked against the size.
            const char* first = text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0);
            const auto [last, error] = std::from_chars(first, text.data() + end, part.Exponent);
            constexpr int kMaxExponent = 100000; // far beyond Real, safe to add to
            if (error != std::errc() || last != text.data() + end || part.Exponent > kMaxExponent ||
                part.Exponent < -kMaxExponent) {
                return std::nullopt;
            }
            i = end;
        }
    }
    part.Rest = TrimWhiteSpace(text.substr(i));
    return part;
}

struct TSuffix {
    int Exponent = 0;
    std::optional<TCircuitUnit> Unit;
};

// "mA" as milli and ampere, "k" as kilo alone, "V" as volt alone.
std::optional<TSuffix> SplitSuffix(std::string_view rest) {
    if (rest.empty()) {
        return TSuffix{};
    }
    // A whole unit is tried before the prefixes, so "A" or "ohm" alone gives exponent 0.
    if (const auto unit = UnitOf(rest)) {
        return TSuffix{0, unit};
    }
    for (const TPrefix& prefix : kPrefixes) {
        if (!rest.starts_with(prefix.Text)) {
            continue;
        }
        const std::string_view unitText = TrimWhiteSpace(rest.substr(prefix.Text.size()));
        // A prefix with nothing after it, as in "2k", gives its exponent with no unit.
        if (unitText.empty()) {
            return TSuffix{prefix.Exponent, std::nullopt};
        }
        if (const auto unit = UnitOf(unitText)) {
            return TSuffix{prefix.Exponent, unit};
        }
    }
    // Anything else after the number, including an unknown unit, makes the cell not a number.
    return std::nullopt;
}

} // namespace

Expected<Real> ParseCircuitValue(std::string_view cell, TCircuitUnit unit) {
    const std::string notANumber = "is not a number";
    const auto number = SplitNumber(TrimWhiteSpace(cell));
    if (!number) {
        return Unexpected(notANumber);
    }
    const auto suffix = SplitSuffix(number->Rest);
    if (!suffix) {
        return Unexpected(notANumber);
    }
    // A stated unit must be the requested one, so "5 A" given for a voltage fails with "is in A,
    // not V".
    if (suffix->Unit && *suffix->Unit != unit) {
        return Unexpected("is in " + std::string(UnitSymbol(*suffix->Unit)) + ", not " +
                          std::string(UnitSymbol(unit)));
    }
    // A prefix without its unit only for resistances, where "2k" is the
    // common way to write one.
    if (!suffix->Unit && suffix->Exponent != 0 && unit != TCircuitUnit::Ohm) {
        return Unexpected(notANumber);
    }
    std::string text(number->Mantissa);
    // The suffix exponent adds to the written one: "4,7 kohm" becomes "4,7E3", and "10mA" for
    // amperes becomes "10E-3", that is 0.01.
    const int exponent = number->Exponent + suffix->Exponent;
    if (exponent != 0) {
        text += "E" + std::to_string(exponent);
    }
    // A comma in the mantissa tells ParseGeneral to read it as the decimal separator; SplitNumber
    // lets at most one of '.' or ',' through.
    const bool comma = text.find(',') != std::string::npos;
    const auto value = ParseGeneral(text, comma ? "," : ".");
    if (!value) {
        return Unexpected(notANumber);
    }
    return *value;
}

} // namespace dorvanta
