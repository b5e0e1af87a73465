/*
 * Tests SweepPart, which evaluates one catalogue entry in a circuit at evenly spaced applied
 * voltages. For each point it reports derating, application surge, a recommendation and
 * per-temperature values, and for the sweep it reports the voltages at which the derating and
 * surge rules stop accepting. The helpers re-run EvaluatePart at each point's voltage, so every
 * point is compared with a fresh evaluation. Each limit is checked as the last voltage accepted:
 * the rule passes at the limit and fails at the next representable value above it. Further cases
 * cover one entry per series, the KMD derating notes, records rebuilt from search results, and
 * absurd inputs that must be refused with a reason or give finite curves.
 */
#include "core/engine/Curve.h"

#include "core/catalogue/Catalogue.h"
#include "core/engine/Evaluation.h"
#include "core/engine/ResultList.h"
#include "core/engine/Search.h"
#include "tests/support/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace dorvanta {
namespace {

using testing::Entry;
using testing::KELD106;
using testing::KMDB157;

// Rs 0.1 ohm, Rl 0.01 ohm, a 100 A supply; Va is left at 0 because Evaluated and each sweep set
// their own voltage.
constexpr TCircuit kCircuit{.Rs = 0.1L, .Rl = 0.01L, .Imax = 100, .Va = 0};

// Works on a copy of the circuit so the caller's Va is untouched. A failed evaluation is recorded
// as a test failure, but the part is still returned so the caller's checks go on.
TPartNoInfo Evaluated(const TPartNoRecord& entry, const TCircuit& circuit, Real va) {
    TVstupniUdaje data;
    TCircuit at = circuit;
    at.Va = va;
    SetCircuit(data, at);
    TPartNoInfo part;
    EXPECT_TRUE(EvaluatePart(entry, part, data)) << entry.PartNumber.view() << " at " << va;
    return part;
}

// The caption index (-55, 25, 40, 85, 105, 125, 175) under which each value
// index's value is exported, for a series whose top temperature is `top`.
std::map<std::size_t, std::size_t> CaptionOfValue(int top) {
    // Value indices 0 to 3 keep their own captions (-55, 25, 40, 85 °C). Index 5, the top
    // temperature, goes to caption 4 for a 105 °C series, 6 for 175 °C and 5 otherwise. For
    // example, top 175 gives {5, 6}. Index 4 has no caption, so it is never compared.
    const std::size_t topCaption = top == 105 ? 4 : top == 175 ? 6 : 5;
    return {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, topCaption}};
}

// Whether `values` holds `array` under the export captions, with nothing
// where `shown` says a value index has none.
void ExpectValues(const TCurveValues& values, const TTemperatureValues& array, int top,
                  const std::map<std::size_t, bool>& shown, const char* what) {
    const auto captions = CaptionOfValue(top);
    // A caption that no shown value index maps to must be empty; with top 105, captions 5 and 6
    // are always expected empty.
    for (std::size_t caption = 0; caption < kTemperatureCount; ++caption) {
        std::optional<Real> expected;
        for (const auto& [t, c] : captions) {
            // shown.at throws on a missing key, so shown must hold every value index
            // CaptionOfValue lists.
            if (c == caption && shown.at(t)) {
                expected = array[t];
            }
        }
        EXPECT_EQ(values[caption], expected) << what << " at caption " << caption;
    }
}

// Every point equals a fresh evaluation at its voltage.
void ExpectPointsAreEvaluations(const TPartNoRecord& entry, const TPartCurve& curve) {
    const TTypVyrobku series = SeriesOf(entry.PartNumber.view());
    const int top = TopTemperature(series);
    for (const TCurvePoint& point : curve.Points) {
        const TPartNoInfo part = Evaluated(entry, kCircuit, point.Va);
        const TPocitaneInfo& p = part.Pocitane;
        EXPECT_EQ(point.Derating, p.Derating);
        EXPECT_EQ(point.AppSurge, p.AppSurge);
        // Recommended only when Va is at most 82.5 % of the rated voltage (a 10 V part up to 8.25
        // V) and the application surge does not exceed the test surge.
        EXPECT_EQ(point.Recommended,
                  part.RatedVoltage >= point.Va / 0.825L && p.AppSurge <= p.TestSurge);
        // KMD and KYD: no 85 °C values below 50 % derating, none at the
        // top temperature below 80 %.
        const bool noted = series == tvKMD || series == tvKYD;
        // Derating values in the comparisons below are percentages: 50 means Va is half the rated
        // voltage.
        const std::map<std::size_t, bool> shown = {{0, true},
                                                   {1, true},
                                                   {2, true},
                                                   {3, !noted || p.Derating >= 50},
                                                   {5, !noted || p.Derating >= 80}};
        ExpectValues(point.FIT, p.FIT, top, shown, "FIT");
        ExpectValues(point.FailureRate, p.FailureRate, top, shown, "failure rate");
        ExpectValues(point.MTBF, p.MTBF, top, shown, "MTBF");
        ExpectValues(point.DCL, p.DCL, top, shown, "DCL");
    }
}

TEST(Curve, PointsAreTheEvaluationOfEverySeries) {
    // try_emplace keeps the first entry of each series in catalogue order and ignores the rest.
    std::map<TTypVyrobku, const TPartNoRecord*> onePerSeries;
    for (const TPartNoRecord& entry : BuiltInCatalogue()) {
        onePerSeries.try_emplace(SeriesOf(entry.PartNumber.view()), &entry);
    }
    EXPECT_GE(onePerSeries.size(), 15U);
    for (const auto& [series, entry] : onePerSeries) {
        SCOPED_TRACE(std::string(entry->PartNumber.view()));
        // A sweep of 21 points checks every series while keeping the evaluation count small.
        const auto curve = SweepPart(*entry, kCircuit, 21);
        ASSERT_TRUE(curve) << curve.error();
        ASSERT_EQ(curve->Points.size(), 21U);
        ExpectPointsAreEvaluations(*entry, *curve);
    }
}

TEST(Curve, KmdPartAcrossItsDeratingNote) {
    const TPartNoRecord entry = KMDB157();
    // 101 points from 1 % to 100 % of Vr give roughly a one-percent step, so points fall on both
    // sides of the 50 % and 80 % derating notes.
    const auto curve = SweepPart(entry, kCircuit, 101);
    ASSERT_TRUE(curve) << curve.error();
    ExpectPointsAreEvaluations(entry, *curve);
    // Both sides of both notes are swept: 85 °C from 50 %, 125 °C from 80 %.
    int with85 = 0;
    int withTop = 0;
    for (const TCurvePoint& point : curve->Points) {
        with85 += point.FIT[3].has_value() ? 1 : 0;
        withTop += point.FIT[5].has_value() ? 1 : 0;
    }
    // Fewer points carry top-temperature values than 85 °C values, so some points lie between the
    // two thresholds. withTop above 0 shows a point past 80 %, and with85 below 101 shows a point
    // under 50 %.
    EXPECT_GT(with85, withTop);
    EXPECT_GT(withTop, 0);
    EXPECT_LT(with85, 101);
}

TEST(Curve, VoltagesRunFromAHundredthOfVrToVrEvenly) {
    // With no count given the sweep has 101 points: Va runs from 35/100 = 0.35 V to 35 V in steps
    // of (35 - 0.35) / 100 = 0.3465 V.
    const auto curve = SweepPart(KELD106(), kCircuit);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->Points.size(), 101U);
    EXPECT_EQ(curve->Points.front().Va, 35.0L / 100);
    EXPECT_EQ(curve->Points.back().Va, 35.0L);
    const Real step = (35.0L - 0.35L) / 100;
    for (std::size_t i = 1; i < curve->Points.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(curve->Points[i].Va - curve->Points[i - 1].Va),
                    static_cast<double>(step), 1e-12);
    }
    EXPECT_EQ(curve->RatedVoltage, 35.0L);
    // ESR comes back as the catalogue's figure, 300, which the surge test elsewhere treats as 0.3
    // ohm.
    EXPECT_EQ(curve->ESR, 300.0L);
}

TEST(Curve, DeratingLimitIsTheLastVoltageTheRuleAccepts) {
    // The small ratings 1.8 and 2.5 V check that the limit stays at Vr × 0.825 within 1e-12 for
    // any voltage.
    for (const char* voltage : {"10", "6.3", "35", "2.5", "1.8", "50"}) {
        const TPartNoRecord entry =
            Entry("KELD106*035#0300", "D", "10", voltage, "3.5", "6", "300");
        const auto curve = SweepPart(entry, kCircuit);
        ASSERT_TRUE(curve);
        ASSERT_TRUE(curve->Limits.DeratingVa);
        const Real vr = entry.RatedVoltage.value();
        const Real limit = *curve->Limits.DeratingVa;
        EXPECT_TRUE(MeetsVoltageRule(vr, MinimumRatedVoltage(limit))) << voltage;
        // nextafter toward infinity gives the next representable Real, so the limit must be exact
        // to the last bit, not just close.
        const Real above = std::nextafter(limit, std::numeric_limits<Real>::infinity());
        EXPECT_FALSE(MeetsVoltageRule(vr, MinimumRatedVoltage(above))) << voltage;
        EXPECT_NEAR(static_cast<double>(limit), static_cast<double>(vr * 0.825L), 1e-12);
    }
    // The rule's own example: 8.25 V is accepted for a 10 V part.
    const auto ten =
        SweepPart(Entry("KELD106*035#0300", "D", "10", "10", "3.5", "6", "300"), kCircuit);
    ASSERT_TRUE(ten);
    // 10 × 0.825 = 8.25 V must itself be accepted, so rounding must not put the limit below it.
    EXPECT_GE(*ten->Limits.DeratingVa, 8.25L);
}

// Whether the surge rule accepts `entry` at `va` in `circuit`.
bool SurgeAccepted(const TPartNoRecord& entry, const TCircuit& circuit, Real va,
                   bool closestMatch) {
    const TPartNoInfo part = Evaluated(entry, circuit, va);
    return MeetsSurgeRule(part.Pocitane.AppSurge, part.Pocitane.TestSurge, closestMatch);
}

TEST(Curve, SurgeLimitsAreTheLastVoltagesTheRuleAccepts) {
    // KELD106*035#0300: test surge 51.333 A, ESR 0.3 ohm, so the application
    // surge reaches it at 15.4 V and 115 % of it at 17.71 V.
    const TPartNoRecord entry = KELD106();
    const auto curve = SweepPart(entry, kCircuit);
    ASSERT_TRUE(curve);
    EXPECT_NEAR(static_cast<double>(curve->TestSurge), 51.333, 0.0005);
    const struct {
        std::optional<Real> limit;
        bool closestMatch;
        double expected;
    } cases[] = {{curve->Limits.SurgeVa, false, 15.4}, {curve->Limits.ClosestMatchVa, true, 17.71}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.limit);
        EXPECT_NEAR(static_cast<double>(*c.limit), c.expected, 0.0005);
        EXPECT_TRUE(SurgeAccepted(entry, kCircuit, *c.limit, c.closestMatch));
        const Real above = std::nextafter(*c.limit, std::numeric_limits<Real>::infinity());
        EXPECT_FALSE(SurgeAccepted(entry, kCircuit, above, c.closestMatch));
    }
    // Past the surge limit the part is no longer recommended.
    for (const TCurvePoint& point : curve->Points) {
        // For this 35 V part the derating limit is 35 × 0.825 = 28.875 V, above 15.4 V, so the
        // surge limit alone decides the recommendation.
        EXPECT_EQ(point.Recommended, point.Va <= *curve->Limits.SurgeVa) << point.Va;
    }
}

TEST(Curve, NoSurgeLimitWhereTheSupplyCannotReachTheTestSurge) {
    // Imax 10 A is below the test surge; 55 A is above it but below 115 %.
    TCircuit small = kCircuit;
    small.Imax = 10;
    const auto none = SweepPart(KELD106(), small);
    ASSERT_TRUE(none);
    // 10 A never reaches 51.333 A, so neither surge limit exists.
    EXPECT_FALSE(none->Limits.SurgeVa);
    EXPECT_FALSE(none->Limits.ClosestMatchVa);
    TCircuit between = kCircuit;
    between.Imax = 55;
    const auto one = SweepPart(KELD106(), between);
    ASSERT_TRUE(one);
    // 55 A exceeds 51.333 A but stays under 1.15 × 51.333 ≈ 59.03 A, so only the plain surge limit
    // exists.
    EXPECT_TRUE(one->Limits.SurgeVa);
    EXPECT_FALSE(one->Limits.ClosestMatchVa);
}

TEST(Curve, AListedPartSweepsAsItsCatalogueEntry) {
    // A search keeps compact records; the curves of a listed part are those
    // of the catalogue entry it came from, doubled part numbers included.
    TVstupniUdaje data = testing::Application(0.11L, 10, 5);
    TResultList list;
    TRejectReasons reasons;
    const auto catalogue = BuiltInCatalogue();
    FindParts(catalogue, data, list, reasons, false);
    ASSERT_GT(list.size(), 100U);
    std::size_t checked = 0;
    for (const TResultLine& line : list) {
        // Rebuilds the compact record a result line holds, which is what gets swept when a listed
        // part is shown.
        const TPartNoRecord record = CandidateRecord(line.PartNumber(), CandidateInfo(line));
        for (const TPartNoRecord& entry : catalogue) {
            // A doubled part number has several entries; only the one with the record's ESR is its
            // source.
            if (entry.PartNumber.view() != line.PartNumber() ||
                entry.ESRmax.value() != record.ESRmax.value()) {
                continue;
            }
            const auto fromLine = SweepPart(record, kCircuit, 11);
            const auto fromEntry = SweepPart(entry, kCircuit, 11);
            ASSERT_TRUE(fromLine && fromEntry);
            ASSERT_EQ(fromLine->Points.size(), fromEntry->Points.size());
            for (std::size_t i = 0; i < fromLine->Points.size(); ++i) {
                EXPECT_EQ(fromLine->Points[i].FIT, fromEntry->Points[i].FIT);
                EXPECT_EQ(fromLine->Points[i].DCL, fromEntry->Points[i].DCL);
                EXPECT_EQ(fromLine->Points[i].AppSurge, fromEntry->Points[i].AppSurge);
            }
            EXPECT_EQ(fromLine->Limits.SurgeVa, fromEntry->Limits.SurgeVa);
            ++checked;
        }
    }
    // Each line must meet at least one entry, so checked is at least the number of lines; equal
    // part number and ESR on two entries would count more.
    EXPECT_GE(checked, list.size());
}

// An empty optional counts as finite. The test surge, all three limits, each point's scalars and
// each temperature value of FIT, failure rate, MTBF and DCL must all be finite.
bool AllFinite(const TPartCurve& curve) {
    const auto finite = [](const std::optional<Real>& x) {
        return !x || std::isfinite(x.value());
    };
    bool ok = std::isfinite(curve.TestSurge) && finite(curve.Limits.DeratingVa) &&
              finite(curve.Limits.SurgeVa) && finite(curve.Limits.ClosestMatchVa);
    for (const TCurvePoint& p : curve.Points) {
        ok = ok && std::isfinite(p.Va) && std::isfinite(p.Derating) && std::isfinite(p.AppSurge);
        for (const auto* values : {&p.FIT, &p.FailureRate, &p.MTBF, &p.DCL}) {
            for (const auto& v : *values) {
                ok = ok && finite(v);
            }
        }
    }
    return ok;
}

// Cases that must not sweep: Imax infinite, NaN or zero, a negative Rs, Rs and Rl at the largest
// Real, one point or more than kMaximumCurvePoints, zero rated voltage, and zero ESR. The rest use
// extreme but positive values and may either sweep with finite numbers or fail with a reason.
TEST(Curve, AbsurdValuesGiveAReasonOrFiniteCurves) {
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real huge = std::numeric_limits<Real>::max();
    const struct {
        TPartNoRecord entry;
        TCircuit circuit;
        std::size_t points;
        bool sweeps;
    } cases[] = {
        {KELD106(), {0.1L, 0.01L, inf, 0}, 101, false},
        {KELD106(), {0.1L, 0.01L, nan, 0}, 101, false},
        {KELD106(), {0.1L, 0.01L, 0, 0}, 101, false},
        {KELD106(), {-1, 0.01L, 10, 0}, 101, false},
        {KELD106(), {huge, huge, 10, 0}, 101, false},
        {KELD106(), {0.1L, 0.01L, 10, 0}, 1, false},
        {KELD106(), {0.1L, 0.01L, 10, 0}, kMaximumCurvePoints + 1, false},
        {Entry("KELD106*035#", "D", "10", "0", "3.5", "6", "300"), kCircuit, 101, false},
        {Entry("KELD106*035#", "D", "10", "35", "3.5", "6", "0"), kCircuit, 101, false},
        {KELD106(), {0.1L, 0.01L, huge, 0}, 101, true},
        {KELD106(), {0.1L, 0.01L, 1e300L, 0}, 101, true},
        {Entry("KELD106*035#", "D", "10", "1E4000", "3.5", "6", "300"), kCircuit, 101, true},
        {Entry("KELD106*035#", "D", "10", "1E-4000", "3.5", "6", "300"), kCircuit, 101, true},
        {Entry("KELD106*035#", "D", "10", "35", "3.5", "6", "1E-4000"), kCircuit, 101, true},
        {Entry("KELD106*035#", "D", "10", "35", "1E4000", "6", "1E4000"), kCircuit, 11, true},
    };
    for (const auto& c : cases) {
        const auto curve = SweepPart(c.entry, c.circuit, c.points);
        if (!c.sweeps) {
            // ASSERT_FALSE ends the whole test at the first case that sweeps when it should not.
            ASSERT_FALSE(curve) << c.entry.RatedVoltage.value() << " " << c.circuit.Imax;
            EXPECT_FALSE(curve.error().empty());
            continue;
        }
        if (curve) {
            EXPECT_TRUE(AllFinite(*curve)) << c.entry.RatedVoltage.value();
        } else {
            EXPECT_FALSE(curve.error().empty());
        }
    }
}

} // namespace
} // namespace dorvanta
