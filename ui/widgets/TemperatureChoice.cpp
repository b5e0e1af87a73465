/*
 * A group box of five radio buttons, each tagged with its temperature in degrees.
 * TemperatureIndexOfTag maps a tag to a temperature index, and ButtonOf maps an index back to a
 * button. Checking a button emits Chosen with its index, except where signals are blocked, as at
 * construction and in ShowFor. TopTemperatureTexts builds the top button's caption from the series
 * shown, and CreateDeratingNote makes a hidden red note through CreateNote.
 */
#include "ui/widgets/TemperatureChoice.h"

#include "core/catalogue/untKonstanty.h"
#include "core/display/FieldDisplay.h"
#include "ui/desktop/LocaleTexts.h"
#include "ui/widgets/Controls.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dorvanta {
namespace {

// Each button's tag is the temperature it names, as in the design; the top
// button's is 125 whatever series it names.
constexpr const char* kTagProperty = "tag";

// Any tag other than -55, 40, 85 and 125 falls to the 25 °C index, so 25 itself needs no case.
int TemperatureIndexOfTag(int tag) {
    switch (tag) {
    case -55:
        return kTemperature55;
    case 40:
        return kTemperature40;
    case 85:
        return kTemperature85;
    case 125:
        return kTemperatureTop;
    default:
        return kTemperature25;
    }
}

} // namespace

TTemperatureChoice::TTemperatureChoice(QWidget* parent)
    : QGroupBox(QStringLiteral(" Temperature [°C] "), parent) {
    setObjectName(QStringLiteral("groupboxTemperature"));
    // The title without the blanks that keep it clear of the frame.
    setAccessibleName(QStringLiteral("Temperature [°C]"));
    // Five buttons in the width of the results tree: a narrow gap beside
    // each circle.
    setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 2, 2);
    row->setSpacing(0);
    const auto create = [this, row](const char* name, int tag) {
        auto* button = new QRadioButton(QString::number(tag), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty(kTagProperty, tag);
        const int temperatureIndex = TemperatureIndexOfTag(tag);
        // A style sheet does not hand the window's face down by itself.
        button->setFont(font());
        row->addWidget(button);
        // Each button captures its own index; the button unchecked by the same switch also
        // toggles, but with checked false it emits nothing.
        connect(button, &QRadioButton::toggled, this, [this, temperatureIndex](bool checked) {
            if (checked) {
                emit Chosen(temperatureIndex);
            }
        });
        return button;
    };
    radiobutton55stupnu = create("radiobutton55stupnu", -55);
    radiobutton25stupnu = create("radiobutton25stupnu", 25);
    radiobutton40stupnu = create("radiobutton40stupnu", 40);
    radiobutton85stupnu = create("radiobutton85stupnu", 85);
    radiobutton125stupnu = create("radiobutton125stupnu", 125);
    // Checked at start without a signal: what the buttons choose from
    // already stands at 25 °C.
    const QSignalBlocker blocker(radiobutton25stupnu);
    radiobutton25stupnu->setChecked(true);
}

QRadioButton* TTemperatureChoice::ButtonOf(int temperatureIndex) const {
    switch (temperatureIndex) {
    case kTemperature55:
        return radiobutton55stupnu;
    case kTemperature40:
        return radiobutton40stupnu;
    case kTemperature85:
        return radiobutton85stupnu;
    case kTemperatureTop:
        return radiobutton125stupnu;
    default:
        return radiobutton25stupnu;
    }
}

// Returns the index of the first checked button's tag, and the 25 °C index where no button is
// checked.
int TTemperatureChoice::TemperatureIndex() const {
    for (const QRadioButton* button :
         {radiobutton55stupnu, radiobutton25stupnu, radiobutton40stupnu, radiobutton85stupnu,
          radiobutton125stupnu}) {
        if (button->isChecked()) {
            return TemperatureIndexOfTag(button->property(kTagProperty).toInt());
        }
    }
    return kTemperature25;
}

void TTemperatureChoice::SetTemperatureIndex(int temperatureIndex) {
    // An index with no button of its own checks the 25 °C button through ButtonOf's default.
    ButtonOf(temperatureIndex)->setChecked(true);
}

void TTemperatureChoice::SetTopText(const QString& text) {
    radiobutton125stupnu->setText(text);
}

QString TTemperatureChoice::CheckedText() const {
    // Reads the checked button's current caption, so for the top button it is whatever SetTopText
    // last set.
    return ButtonOf(TemperatureIndex())->text();
}

void TTemperatureChoice::ShowFor(std::span<const TTypVyrobku> series, int temperatureIndex) {
    SetTopText(TopTemperatureTexts(series));
    // Blocks the group box, not the buttons: the buttons still toggle and run their handlers, but
    // the Chosen those handlers emit from this object is suppressed for this change.
    const QSignalBlocker blocker(this);
    SetTemperatureIndex(temperatureIndex);
}

QLabel* CreateDeratingNote(QWidget* parent) {
    return CreateNote(
        parent, "labelPoznamkaDerating",
        QStringLiteral("KMD and KYD series are defined by 0.5 Vr @ 85°C and 0.2 Vr @ 125°C."),
        QColor(255, 0, 0));
}

// Collects each series' top caption once, then sorts and joins them with '/'; captions 125, 175
// and 125 give "125/175". An empty span gives the caption for tvAll.
QString TopTemperatureTexts(std::span<const TTypVyrobku> series) {
    QStringList tops;
    for (const TTypVyrobku one : series) {
        const QString top = ToQString(TopTemperatureCaption(one));
        if (!tops.contains(top)) {
            tops.append(top);
        }
    }
    tops.sort();
    return tops.isEmpty() ? ToQString(TopTemperatureCaption(tvAll)) : tops.join(QLatin1Char('/'));
}

} // namespace dorvanta
