/*
 * Shows one part's properties as a ruled table of caption, value and unit rows, built from a fixed
 * list that ties each row's control names to a field described by FieldDisplay. ShowPartValues
 * fills the non-temperature rows at kTemperature25. ShowTemperatureValues fills the temperature
 * rows from one element of each computed array, and SetTemperatureCaptions rewrites the
 * temperature named in their captions. Every change goes through SetValue or SetCaption, which
 * keep each value's accessible name current; SetValue also shrinks overflowing values. The FIT
 * caption carries a small child label as an exponent, and paintEvent draws the rules between
 * cells.
 */
#include "ui/mainwindow/DetailsPanel.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/widgets/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace dorvanta {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kRule(150, 150, 190);
constexpr int kRowHeight = 18;
constexpr int kValueWidth = 60;
constexpr int kUnitWidth = 70;
constexpr int kFitRow = 12;

// A row's controls are named label_<stem>, label<stem>Data, label<stem>Units;
// the caption, unit and number text are the core's for the row's field.
struct TRowSpec {
    const char* Stem;
    TField Field;
};

// The order here is the grid's row order, and indices such as kFitRow (12, the FIT row) and
// kTemperatureCaptionRows count positions in this list.
const std::array<TRowSpec, TDetailsPanel::kRowCount> kRows = {{
    {"Dimension", TField::Dimension},
    {"CaseSize", TField::CaseSize},
    {"Capacitance", TField::Capacitance},
    {"RatedVoltage", TField::RatedVoltage},
    {"VoltageDerating", TField::Derating},
    {"DF", TField::DF},
    {"ESRmax", TField::ESRmax},
    {"DCLmax", TField::DCLmax},
    {"DCLtypical", TField::DCLtypical},
    {"Irms", TField::Irms},
    {"Vrms", TField::Vrms},
    {"FailureRate", TField::FailureRate},
    {"FIT", TField::FIT},
    {"MTBF", TField::MTBF},
    {"ApplicationSurge", TField::AppSurge},
    {"MoltrenTestSurge", TField::TestSurge},
}};

// Rows 9 to 14: the array of the computed values.
struct TTemperatureRow {
    // This is a pointer to a member array of TPocitaneInfo; ShowTemperatureValues picks one
    // element of that array by the temperature index.
    TTemperatureValues TPocitaneInfo::*Values;
    TField Field;
};

const std::array<TTemperatureRow, 6> kTemperatureRows = {{
    {&TPocitaneInfo::DCL, TField::DCLtypical},
    {&TPocitaneInfo::Irms, TField::Irms},
    {&TPocitaneInfo::Vrms, TField::Vrms},
    {&TPocitaneInfo::FailureRate, TField::FailureRate},
    {&TPocitaneInfo::FIT, TField::FIT},
    {&TPocitaneInfo::MTBF, TField::MTBF},
}};

// The captions that name the temperature: Irms, Vrms, Failure Rate, FIT, MTBF.
constexpr std::array<int, 5> kTemperatureCaptionRows = {9, 10, 11, 12, 13};

// Where row 13's raised "9" stands.
const QString kFitBase = QStringLiteral("Failures in Time (10");

// A cell of the table: plain text in `colour`, centred on its line.
QLabel* CreateCell(QWidget* parent, const QString& name, const QString& text,
                   const QColor& colour) {
    QLabel* label = CreateLabel(parent, name, text);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(4, 0, 4, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColour(*label, colour);
    return label;
}

QString Name(const char* prefix, const char* stem, const char* suffix) {
    // Builds control names: ("label", "DF", "Data") gives labelDFData.
    return QString::fromLatin1(prefix) + QString::fromLatin1(stem) + QString::fromLatin1(suffix);
}

} // namespace

QString SpokenValue(const QString& caption, const QString& value, const QString& unit) {
    QString spoken = ToQString(PlainCaption(caption.toStdString()));
    // With an empty value only the plain caption is returned. Otherwise a trailing colon is
    // dropped before ": " is added, so a plain caption "DF:" with value "8" and no unit gives "DF:
    // 8".
    if (value.isEmpty()) {
        return spoken;
    }
    if (spoken.endsWith(QLatin1Char(':'))) {
        spoken.chop(1);
    }
    spoken += QStringLiteral(": ") + value;
    if (!unit.isEmpty()) {
        spoken += QLatin1Char(' ') + unit;
    }
    return spoken;
}

TDetailsPanel::TDetailsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("panelDetails"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette palette = this->palette();
    // WindowText colours the panel's box line in the rule colour; each cell sets its own text
    // colour.
    palette.setColor(QPalette::WindowText, kRule);
    setPalette(palette);
    Grid = new QGridLayout(this);
    Grid->setContentsMargins(1, 1, 1, 1);
    Grid->setSpacing(0);
    // Column 0 takes the spare width, while the value and unit columns keep at least 60 and 70
    // pixels.
    Grid->setColumnStretch(0, 1);
    Grid->setColumnMinimumWidth(1, kValueWidth);
    Grid->setColumnMinimumWidth(2, kUnitWidth);
    // FitValue starts from this unreduced face every time and compares its result against it.
    ValueFont = font();
    for (int row = 0; row < kRowCount; ++row) {
        CreateRow(row);
    }

    QLabel* fit = Captions[kFitRow];
    // The exponent label is a child of the FIT caption, so it moves with it; PlaceFitExponent
    // positions it within that caption.
    label_FITexp = CreateCell(fit, QStringLiteral("label_FITexp"), QStringLiteral("9"), kNavy);
    label_FITexp->setContentsMargins(0, 0, 0, 0);
    QFont small = fit->font();
    // The exponent uses three quarters of the caption's point size.
    small.setPointSizeF(small.pointSizeF() * 0.75);
    label_FITexp->setFont(small);
    label_FITexp->adjustSize();
    // Part of the caption for a screen reader, which reads it from there.
    label_FITexp->setAccessibleName(QString());
}

void TDetailsPanel::CreateRow(int row) {
    const TRowSpec& definition = kRows[static_cast<std::size_t>(row)];
    const auto i = static_cast<std::size_t>(row);
    const TFieldDisplay& display = FieldDisplay(definition.Field);
    Captions[i] =
        CreateCell(this, Name("label_", definition.Stem, ""), ToQString(display.Caption), kNavy);
    Values[i] = CreateCell(this, Name("label", definition.Stem, "Data"), QString(), kBlue);
    Values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Every row is at least 18 pixels high.
    Grid->setRowMinimumHeight(row, kRowHeight);
    if (row == 0) {
        // The dimensions start right after the short caption and span the
        // caption and value columns.
        auto* cell = new QHBoxLayout;
        cell->setSpacing(0);
        Captions[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        cell->addWidget(Captions[i]);
        cell->addWidget(Values[i], 1);
        Grid->addLayout(cell, row, 0, 1, 2);
    } else {
        Grid->addWidget(Captions[i], row, 0);
        // Values in other rows are fixed at 60 pixels, so only a text change can make them
        // overflow.
        Values[i]->setFixedWidth(kValueWidth);
        Grid->addWidget(Values[i], row, 1);
    }
    // A row whose field has no unit gets no unit label, and its Units entry stays null;
    // UpdateSpokenRow checks for that.
    if (!display.Unit.empty()) {
        Units[i] = CreateCell(this, Name("label", definition.Stem, "Units"),
                              ToQString(display.Unit), kNavy);
        Units[i]->setFixedWidth(kUnitWidth);
        Grid->addWidget(Units[i], row, 2);
    }
    // The accessible name is set now, so the caption alone is read before any value arrives.
    UpdateSpokenRow(row);
}

void TDetailsPanel::SetValue(int row, const QString& text) {
    Values[static_cast<std::size_t>(row)]->setText(text);
    // Fitting changes only the font and tooltip, so the spoken name still carries the full text.
    FitValue(row);
    UpdateSpokenRow(row);
}

void TDetailsPanel::SetCaption(int row, const QString& text) {
    Captions[static_cast<std::size_t>(row)]->setText(text);
    UpdateSpokenRow(row);
}

// The value is read with its caption and unit ("Capacitance @ 25°C, 120 Hz:
// 100 µF"); an empty value leaves the caption alone.
void TDetailsPanel::UpdateSpokenRow(int row) {
    const auto i = static_cast<std::size_t>(row);
    Values[i]->setAccessibleName(SpokenValue(Captions[i]->text(), Values[i]->text(),
                                             Units[i] != nullptr ? Units[i]->text() : QString()));
}

// A value wider than its column steps down in size, then closes up its
// letters, until it fits; it never goes below the smallest face, and its
// whole text is its tooltip whenever it is drawn smaller.
void TDetailsPanel::FitValue(int row) {
    QLabel* label = Values[static_cast<std::size_t>(row)];
    const QString text = label->text();
    const int room = label->contentsRect().width();
    // Starting from ValueFont each time lets a shorter value return to full size and lose its
    // tooltip.
    QFont face = ValueFont;
    const auto fits = [&face, &text, room] {
        return QFontMetrics(face).horizontalAdvance(text) <= room;
    };
    // The size drops in 0.5-point steps while the next step stays at or above kSmallestPointSize;
    // from 9 it would try 8.5, then 8, and so on.
    while (!fits() && face.pointSizeF() - 0.5 >= kSmallestPointSize) {
        face.setPointSizeF(face.pointSizeF() - 0.5);
    }
    // After that, letter spacing goes from 98% down to 80% in steps of 2, at most ten tries, at
    // the size already reached. The text can still overflow after 80%.
    for (int spacing = 98; !fits() && spacing >= 80; spacing -= 2) {
        face.setLetterSpacing(QFont::PercentageSpacing, spacing);
    }
    label->setFont(face);
    // The fonts compare equal only when neither loop changed anything, so any reduced value shows
    // its text as a tooltip.
    label->setToolTip(face == ValueFont ? QString() : text);
}

void TDetailsPanel::ClearPartValues() {
    // This clears every row, the temperature rows included.
    for (int row = 0; row < kRowCount; ++row) {
        SetValue(row, QString());
    }
}

void TDetailsPanel::ClearTemperatureValues() {
    for (int row = kFirstTemperatureRow; row <= kLastTemperatureRow; ++row) {
        SetValue(row, QString());
    }
}

void TDetailsPanel::ShowPartValues(const TPartNoInfo& part, TTypVyrobku series) {
    const std::string separator = LocaleDecimalSeparator();
    for (int row = 0; row < kRowCount; ++row) {
        // Temperature rows are left as they are; ShowTemperatureValues fills them.
        if (row < kFirstTemperatureRow || row > kLastTemperatureRow) {
            const TField field = kRows[static_cast<std::size_t>(row)].Field;
            SetValue(row, ToQString(FieldText(field, part, series, kTemperature25, separator)));
        }
    }
}

void TDetailsPanel::ShowTemperatureValues(const TPocitaneInfo& values, int temperatureIndex) {
    // One index picks the same element from each of the six arrays, and the results go to
    // consecutive rows from kFirstTemperatureRow on.
    const auto t = static_cast<std::size_t>(temperatureIndex);
    const std::string separator = LocaleDecimalSeparator();
    for (std::size_t i = 0; i < kTemperatureRows.size(); ++i) {
        const TTemperatureRow& row = kTemperatureRows[i];
        SetValue(kFirstTemperatureRow + static_cast<int>(i),
                 ToQString(FieldPatternText(row.Field, (values.*row.Values)[t], separator)));
    }
}

void TDetailsPanel::SetTemperatureCaptions(const QString& text, int temperatureIndex) {
    // The captions name 105 or 175 only for the top temperature of the WIR
    // and KWG series; otherwise they name the current index's caption.
    const QString irms = Captions[static_cast<std::size_t>(kTemperatureCaptionRows[0])]->text();
    QString shown = ToQString(TemperatureCaptions[static_cast<std::size_t>(temperatureIndex)]);
    for (const int index : {kTemperature105, kTemperature175}) {
        const QString top = ToQString(TemperatureCaptions[static_cast<std::size_t>(index)]);
        // The match needs a leading space and a trailing °C, so a top caption that only appears
        // inside a longer number is not taken.
        if (irms.contains(QString(QLatin1Char(' ') + top + QStringLiteral("°C")))) {
            shown = top;
            break;
        }
    }
    for (const int row : kTemperatureCaptionRows) {
        QString caption = Captions[static_cast<std::size_t>(row)]->text();
        const auto at = caption.indexOf(shown);
        if (at >= 0) {
            // Only the first occurrence in each caption is replaced, and a caption without it is
            // left unchanged; SetCaption also refreshes the spoken name.
            SetCaption(row, caption.replace(at, shown.size(), text));
        }
    }
}

void TDetailsPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The exponent is placed again after each resize, because the caption's geometry may have
    // changed.
    PlaceFitExponent();
    // The dimensions take the width the layout leaves them.
    FitValue(0);
}

void TDetailsPanel::PlaceFitExponent() {
    const QLabel* fit = Captions[kFitRow];
    const QFontMetrics metrics = fit->fontMetrics();
    const QRect text = fit->contentsRect();
    // The exponent starts 2 pixels after the width of kFitBase in the caption's font, and sits 2
    // pixels above the top of the vertically centred text line.
    const int x = text.left() + metrics.horizontalAdvance(kFitBase) + 2;
    const int textTop = text.top() + (text.height() - metrics.height()) / 2;
    label_FITexp->move(x, textTop - 2);
}

void TDetailsPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kRule);
    const int left = contentsRect().left();
    const int right = contentsRect().right();
    for (int row = 0; row < kRowCount; ++row) {
        // Cells are read from the live layout, so the rules follow whatever sizes it has given the
        // rows and columns.
        const QRect caption = Grid->cellRect(row, 0);
        const QRect value = Grid->cellRect(row, 1);
        const QRect unit = Grid->cellRect(row, 2);
        if (row + 1 < kRowCount) {
            // There is a line under every row but the last, across the whole content width.
            painter.drawLine(left, caption.bottom() + 1, right, caption.bottom() + 1);
        }
        // Row 0 spans the caption and value columns, so it gets no line between them.
        if (row > 0) {
            painter.drawLine(value.left(), caption.top(), value.left(), caption.bottom() + 1);
        }
        // The unit column's left edge is ruled on every row, whether or not the row has a unit.
        painter.drawLine(unit.left(), caption.top(), unit.left(), caption.bottom() + 1);
    }
}

} // namespace dorvanta
