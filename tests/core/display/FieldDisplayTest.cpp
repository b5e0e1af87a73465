/*
 * Tests the table of how each detail field is shown, and the texts built from it. The first test
 * checks every field's caption, unit, export name and format against a literal table; pattern
 * texts are mapped through PatternFromText. Later tests send a part with chosen values through
 * FieldText with a comma separator, check the surge margin's arithmetic, and check how each series
 * maps display columns to temperature value indexes.
 */
#include "core/display/FieldDisplay.h"

#include "core/catalogue/untKonstanty.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace dorvanta {
namespace {

// Every shown field once: its caption and unit as the details panel names
// them, its number text (written as the pattern's own text) and its name in
// the exports, typed from the published table of the details panel.
TEST(FieldDisplay, EveryFieldsCaptionUnitPatternAndName) {
    const struct {
        TField field;
        std::string_view caption;
        std::string_view unit;
        std::string_view shown; // a pattern such as "0.##", or "general", "dash", "text"
        std::string_view name;
    } expected[] = {
        {TField::Dimension, "LxWxH:", "mm", "text", ""},
        {TField::CaseSize, "Case Size", "", "text", "case_size"},
        {TField::Capacitance, "Capacitance @ 25°C, 120 Hz", "µF", "general", "capacitance"},
        {TField::RatedVoltage, "Rated Voltage", "V", "general", "rated_voltage"},
        {TField::Derating, "Applicable Voltage Derating", "%", "0.#", "derating"},
        {TField::DF, "DF @ 25°C, 120 Hz", "%", "dash", "df"},
        {TField::ESRmax, "ESR Max. @ 25°C, 100 kHz", "Ohm", "0.###", "esr_max"},
        {TField::DCLmax, "DCL Max. @ 25°C, 3 min.", "µA", "0.#", "dcl_max"},
        {TField::DCLtypical, "DCL Typical @ App. Voltage", "µA", "0.##", "dcl"},
        {TField::Irms, "Irms 25°C @ 100 kHz", "mA", "0", "irms"},
        {TField::Vrms, "Vrms 25°C @ 100 kHz", "mV", "0", "vrms"},
        {TField::FailureRate, "Failure Rate @ 25°C", "%/1000 hrs", "0.0e-0", "failure_rate"},
        {TField::FIT, "Failures in Time (10   hrs) @ 25°C", "FITs", "0.##", "fit"},
        {TField::MTBF, "MTBF @ 25°C", "years", "0", "mtbf"},
        {TField::AppSurge, "Application Surge", "A", "0.#", "app_surge"},
        {TField::TestSurge, "Moltren Test Surge", "A", "0.#", "test_surge"},
    };
    // The table must cover kFieldCount entries, so a field added without a row here fails the
    // test.
    ASSERT_EQ(std::size(expected), kFieldCount);
    for (const auto& e : expected) {
        const TFieldDisplay& display = FieldDisplay(e.field);
        SCOPED_TRACE(std::string(e.caption));
        EXPECT_EQ(display.Field, e.field);
        EXPECT_EQ(display.Caption, e.caption);
        EXPECT_EQ(display.Unit, e.unit);
        EXPECT_EQ(display.Name, e.name);
        // The words general, dash and text pick a non-pattern format. Any other entry is read as a
        // number pattern.
        if (e.shown == "general") {
            EXPECT_EQ(display.Format, TFieldFormat::General);
        } else if (e.shown == "dash") {
            EXPECT_EQ(display.Format, TFieldFormat::DashOr);
        } else if (e.shown == "text") {
            EXPECT_EQ(display.Format, TFieldFormat::Text);
        } else {
            EXPECT_EQ(display.Format, TFieldFormat::Pattern);
            EXPECT_EQ(PatternFromText(e.shown), display.Pattern);
        }
    }
}

// The values sit on rounding edges. DCLmax 47.25 under 0.# rounds half away to 47,3, Derating
// 42.857… gives 42,9, and TestSurge 0.67 gives 0,7.
TEST(FieldDisplay, TextsOfAPartAsTheDetailsPanelShowsThem) {
    TPartNoInfo part;
    part.CaseSize = "D";
    part.Capacitance = 10;
    part.RatedVoltage = 6.3L;
    // DF of zero is shown as a dash, while any other value is printed, as DF 6 shows below.
    part.DF = 0;
    // ESRmax 25 is shown as 0,025, so its text divides the stored value by 1000 before applying
    // the 0.### pattern.
    part.ESRmax = 25;
    part.DCLmax = 47.25L;
    part.Pocitane.Derating = 42.857142857L;
    part.Pocitane.TestSurge = 0.67L;
    part.Pocitane.AppSurge = 2;
    part.Pocitane.FIT[kTemperature25] = 0.34L;
    part.Pocitane.FailureRate[kTemperature25] = 0.000123L;
    part.Pocitane.DCL[kTemperatureTop] = 1.8125L;
    part.Pocitane.Irms[kTemperature25] = 707.1067L;
    const struct {
        TField field;
        // The temperature index picks the value for array fields; scalar fields are passed 1.
        std::size_t t;
        std::string_view text;
    } expected[] = {
        {TField::CaseSize, 1, "D"},
        {TField::Capacitance, 1, "10"},
        {TField::RatedVoltage, 1, "6,3"},
        {TField::DF, 1, "-"},
        {TField::ESRmax, 1, "0,025"},
        {TField::DCLmax, 1, "47,3"},
        {TField::Derating, 1, "42,9"},
        {TField::TestSurge, 1, "0,7"},
        {TField::AppSurge, 1, "2"},
        {TField::FIT, kTemperature25, "0,34"},
        {TField::FailureRate, kTemperature25, "1,2e-4"},
        {TField::DCLtypical, kTemperatureTop, "1,81"},
        {TField::Irms, kTemperature25, "707"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(FieldText(e.field, part, tvKEL, e.t, ","), e.text) << e.text;
    }
    part.DF = 6;
    EXPECT_EQ(FieldText(TField::DF, part, tvKEL, 1, ","), "6");
    // The dimension text comes from CaseDimensions for the series and case size, and an empty case
    // size yields empty text.
    EXPECT_EQ(FieldText(TField::Dimension, part, tvKEL, 1), CaseDimensions(tvKEL, "D"));
    part.CaseSize.clear();
    EXPECT_EQ(FieldText(TField::Dimension, part, tvKEL, 1), "");
}

// The surge margin: the share of the test surge that the application surge
// leaves, in %, negative where the application surge exceeds it (a closest
// match), shown as "0.#" like the review's margin.
TEST(FieldDisplay, SurgeMarginIsTheShareOfTheTestSurgeLeft) {
    const TFieldDisplay& display = FieldDisplay(TField::SurgeMargin);
    EXPECT_EQ(display.Name, "surge_margin");
    EXPECT_EQ(display.Unit, "%");
    // The caption ignores the temperature text it is given.
    EXPECT_EQ(FieldCaption(TField::SurgeMargin, "85"), "Surge Margin");
    const struct {
        Real appSurge, testSurge;
        std::string_view text;
    } cases[] = {
        {10, 51.333L, "80,5"}, // KELD106*035#0300 at 0.11 ohm, 10 A
        {2, 2, "0"},           {1.1L, 1, "-10"},
        {0, 4, "100"},         {3, 0, "0"}, // no test surge: no margin to show
    };
    for (const auto& c : cases) {
        TPartNoInfo part;
        part.Pocitane.AppSurge = c.appSurge;
        part.Pocitane.TestSurge = c.testSurge;
        EXPECT_EQ(FieldText(TField::SurgeMargin, part, tvKEL, 1, ","), c.text) << c.text;
    }
}

TEST(FieldDisplay, TheTopTemperatureOfEachSeries) {
    EXPECT_EQ(TopTemperatureCaption(tvWIR), "105");
    EXPECT_EQ(TopTemperatureCaption(tvKWG), "175");
    for (const TTypVyrobku series : {tvAll, tvKEL, tvKMD, tvKYD}) {
        EXPECT_EQ(TopTemperatureCaption(series), "125");
    }
    // Index 5 holds the top values; 4 and 6 are captions only.
    const struct {
        TTypVyrobku series;
        std::size_t at105, at125, at175;
    } cases[] = {{tvWIR, 5, 7, 7}, {tvKWG, 7, 7, 5}, {tvKEL, 7, 5, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(ValueIndexAt(c.series, 4), c.at105);
        EXPECT_EQ(ValueIndexAt(c.series, 5), c.at125);
        EXPECT_EQ(ValueIndexAt(c.series, 6), c.at175);
        for (std::size_t t = 0; t < 4; ++t) {
            EXPECT_EQ(ValueIndexAt(c.series, t), t);
        }
    }
    // CaptionIndexOf goes the other way: value index 5 maps to the display column of the series'
    // top temperature.
    EXPECT_EQ(CaptionIndexOf(tvWIR, 5), 4U);
    EXPECT_EQ(CaptionIndexOf(tvKWG, 5), 6U);
    EXPECT_EQ(CaptionIndexOf(tvKEL, 5), 5U);
}

} // namespace
} // namespace dorvanta
