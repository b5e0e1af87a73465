/*
 * Factories that create push buttons and labels as children of a parent widget and set their
 * object names from Latin-1 names. Buttons also get an accessible name with the accelerator marks
 * stripped. CreateNote builds on CreateLabel and SetTextColour to make a wrapped, coloured, hidden
 * label that keeps its space in the layout.
 */
#include "ui/widgets/Controls.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace dorvanta {

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                          TDefaultButton role) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    QString spoken = caption;
    // The escaped "&&" is parked as \x01 so that removing every single '&' spares it; "E&xit &&
    // quit" becomes "Exit \x01 quit", then "Exit & quit" on the next line.
    spoken.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    button->setAccessibleName(spoken.replace(QLatin1Char('\x01'), QLatin1Char('&')));
    if (role == TDefaultButton::Never) {
        button->setAutoDefault(false);
    }
    return button;
}

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text) {
    return CreateLabel(parent, QString::fromLatin1(name), text);
}

QLabel* CreateNote(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
    QLabel* note = CreateLabel(parent, name, text);
    note->setWordWrap(true);
    SetTextColour(*note, colour);
    QSizePolicy policy = note->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    note->setSizePolicy(policy);
    note->hide();
    return note;
}

void SetTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace dorvanta
