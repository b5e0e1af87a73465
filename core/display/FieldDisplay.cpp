/*
 * Holds the display row of every field and turns a part's stored values into captions and text.
 * FieldText first returns the text fields as they are. For the others, FieldValue reads either a
 * per-temperature array (ArrayOf) or a single value (ScalarOf). The row's Format then picks a
 * dash, the general number text, or the pattern text after Scale. Captions come from the same
 * rows, with the FIT exponent written in and a temperature row's 25°C replaced. The index helpers
 * translate between caption indices and array indices, where kTemperatureTop stands for a
 * temperature that depends on the series.
 */
#include "core/display/FieldDisplay.h"

#include "core/catalogue/untKonstanty.h"

namespace dorvanta {

namespace {

using enum TField;
using enum TFieldFormat;
using enum TNumberPattern;

// ESR is stored in milliohm and shown in ohm: a stored 150 becomes 0.15, and ThreeDecimals with
// trailing zeros trimmed writes "0.15".
constexpr Real kOhmPerMilliohm = 0.001L;
// The blanks of the FIT caption that its raised "9" stands over.
constexpr std::string_view kExponentBlanks = "10   hrs";
// The FIT row's caption in FieldDisplays holds kExponentBlanks exactly, so PlainCaption finds and
// replaces them only while the two stay alike.
constexpr std::string_view kExponentWritten = "10⁹ hrs";
// How a temperature caption names its temperature.
constexpr std::string_view kAt25 = "25°C";

// Only the first match is replaced; without a match the text stays unchanged.
void ReplaceFirst(std::string& text, std::string_view what, std::string_view with) {
    const auto at = text.find(what);
    if (at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
}

// nullptr for every field without a per-temperature array, which sends FieldValue to ScalarOf. The
// six fields handled here are the same six that are marked ByTemperature in the table.
const TTemperatureValues* ArrayOf(TField field, const TPocitaneInfo& values) noexcept {
    switch (field) {
    case DCLtypical:
        return &values.DCL;
    case Irms:
        return &values.Irms;
    case Vrms:
        return &values.Vrms;
    case FailureRate:
        return &values.FailureRate;
    case FIT:
        return &values.FIT;
    case MTBF:
        return &values.MTBF;
    default:
        return nullptr;
    }
}

Real SurgeMarginOf(const TPocitaneInfo& values) noexcept {
    // A test surge of 0 gives 0 instead of a division by zero. For example, AppSurge 4 and
    // TestSurge 5 give (1 - 0.8) × 100 = 20, while AppSurge 6 gives -20.
    return values.TestSurge == 0 ? 0 : (1 - values.AppSurge / values.TestSurge) * 100;
}

// Text fields and temperature fields fall to 0 here; FieldText returns text fields earlier, and
// ArrayOf has already taken the temperature fields.
Real ScalarOf(TField field, const TPartNoInfo& part) noexcept {
    switch (field) {
    case Capacitance:
        return part.Capacitance;
    case RatedVoltage:
        return part.RatedVoltage;
    case Derating:
        return part.Pocitane.Derating;
    case DF:
        return part.DF;
    case ESRmax:
        return part.ESRmax;
    case DCLmax:
        return part.DCLmax;
    case AppSurge:
        return part.Pocitane.AppSurge;
    case TestSurge:
        return part.Pocitane.TestSurge;
    case SurgeMargin:
        return SurgeMarginOf(part.Pocitane);
    default:
        return 0;
    }
}

} // namespace

// clang-format off
const std::array<TFieldDisplay, kAllFieldCount> FieldDisplays = {{
    {Dimension,    "",             "LxWxH:",                              "mm",         Text,    Integer,       1,               false, "mm"},
    {CaseSize,     "case_size",    "Case Size",                           "",           Text,    Integer,       1,               false, ""},
    {Capacitance,  "capacitance",  "Capacitance @ 25°C, 120 Hz",          "µF",         General, Integer,       1,               false, "µF"},
    {RatedVoltage, "rated_voltage","Rated Voltage",                       "V",          General, Integer,       1,               false, "V"},
    {Derating,     "derating",     "Applicable Voltage Derating",         "%",          Pattern, OneDecimal,    1,               false, "%"},
    {DF,           "df",           "DF @ 25°C, 120 Hz",                   "%",          DashOr,  Integer,       1,               false, "%"},
    {ESRmax,       "esr_max",      "ESR Max. @ 25°C, 100 kHz",            "Ohm",        Pattern, ThreeDecimals, kOhmPerMilliohm, false, "milliohm"},
    {DCLmax,       "dcl_max",      "DCL Max. @ 25°C, 3 min.",             "µA",         Pattern, OneDecimal,    1,               false, "µA"},
    {DCLtypical,   "dcl",          "DCL Typical @ App. Voltage",          "µA",         Pattern, TwoDecimals,   1,               true,  "µA"},
    {Irms,         "irms",         "Irms 25°C @ 100 kHz",                 "mA",         Pattern, Integer,       1,               true,  "mA"},
    {Vrms,         "vrms",         "Vrms 25°C @ 100 kHz",                 "mV",         Pattern, Integer,       1,               true,  "mV"},
    {FailureRate,  "failure_rate", "Failure Rate @ 25°C",                 "%/1000 hrs", Pattern, Scientific,    1,               true,  "%/1000 hrs"},
    {FIT,          "fit",          "Failures in Time (10   hrs) @ 25°C",  "FITs",       Pattern, TwoDecimals,   1,               true,  "FITs"},
    {MTBF,         "mtbf",         "MTBF @ 25°C",                         "years",      Pattern, Integer,       1,               true,  "years"},
    {AppSurge,     "app_surge",    "Application Surge",                   "A",          Pattern, OneDecimal,    1,               false, "A"},
    {TestSurge,    "test_surge",   "Moltren Test Surge",                  "A",          Pattern, OneDecimal,    1,               false, "A"},
    {SurgeMargin,  "surge_margin", "Surge Margin",                        "%",          Pattern, OneDecimal,    1,               false, "%"},
}};
// clang-format on

const TFieldDisplay& FieldDisplay(TField field) noexcept {
    // Indexed by the enum's value, so the rows of FieldDisplays must stay in TField order.
    return FieldDisplays[static_cast<std::size_t>(field)];
}

Real FieldValue(TField field, const TPartNoInfo& part, std::size_t t) noexcept {
    const TTemperatureValues* values = ArrayOf(field, part.Pocitane);
    // For a temperature field, `t` must be a valid index into its array.
    return values != nullptr ? (*values)[t] : ScalarOf(field, part);
}

std::string FieldPatternText(TField field, Real value, std::string_view separator) {
    const TFieldDisplay& display = FieldDisplay(field);
    return FormatPattern(value * display.Scale, display.Pattern, separator);
}

std::string FieldText(TField field, const TPartNoInfo& part, TTypVyrobku series, std::size_t t,
                      std::string_view separator) {
    // Text fields return before any number lookup, and Dimension stays empty without a case size.
    if (field == CaseSize) {
        return part.CaseSize;
    }
    if (field == Dimension) {
        return part.CaseSize.empty() ? std::string()
                                     : std::string(CaseDimensions(series, part.CaseSize));
    }
    const Real value = FieldValue(field, part, t);
    switch (FieldDisplay(field).Format) {
    case DashOr:
        // A DF of 0 stands for no value and prints "-".
        return value == 0 ? std::string("-") : FormatGeneral(value, separator);
    case General:
        return FormatGeneral(value, separator);
    default:
        // For example, a derating of 33.333 with OneDecimal becomes "33.3".
        return FieldPatternText(field, value, separator);
    }
}

std::string PlainCaption(std::string_view caption) {
    std::string text(caption);
    ReplaceFirst(text, kExponentBlanks, kExponentWritten);
    return text;
}

std::string FieldCaption(TField field, std::string_view temperature) {
    const TFieldDisplay& display = FieldDisplay(field);
    std::string text = PlainCaption(display.Caption);
    // Only temperature rows swap their 25°C: Irms with "85" reads "Irms 85°C @ 100 kHz".
    if (display.ByTemperature) {
        ReplaceFirst(text, kAt25, std::string(temperature) + "°C");
    }
    // Only Dimension's "LxWxH:" ends in a colon, so it becomes "LxWxH".
    if (text.ends_with(':')) {
        text.pop_back();
    }
    return text;
}

std::string_view TopTemperatureCaption(TTypVyrobku series) noexcept {
    return TemperatureCaptions[static_cast<std::size_t>(TopTemperatureCaptionIndex(series))];
}

std::size_t CaptionIndexOf(TTypVyrobku series, std::size_t t) noexcept {
    // Only the top index is remapped; every other index names its own caption.
    return t == kTemperatureTop ? static_cast<std::size_t>(TopTemperatureCaptionIndex(series)) : t;
}

std::size_t ValueIndexAt(TTypVyrobku series, std::size_t caption) noexcept {
    const auto top = static_cast<std::size_t>(TopTemperatureCaptionIndex(series));
    // The series' own top caption is checked first, so the filter below does not drop it.
    if (caption == top) {
        return kTemperatureTop;
    }
    // The 105, top and 175 captions that are not this series' top have no values. For a WIR part,
    // kTemperature105 maps to kTemperatureTop, while kTemperature175 maps to kTemperatureCount.
    const bool onlyACaption =
        caption == kTemperature105 || caption == kTemperatureTop || caption == kTemperature175;
    return onlyACaption ? kTemperatureCount : caption;
}

Real PrintedTestSurge(TTypVyrobku series, const TPocitaneInfo& values) noexcept {
    // For a WIR part with an application surge of 10 A this prints 11 A, whatever TestSurge holds.
    return series == tvWIR ? values.AppSurge * 1.1L : values.TestSurge;
}

} // namespace dorvanta
