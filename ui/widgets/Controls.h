// How the windows make their controls: every push button and label by one
// factory each, named after the design's control names, read by a screen
// reader as a sighted user reads them.
#pragma once

#include <QString>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace dorvanta {

enum class TDefaultButton {
    Never,  // Enter in the window never presses it (tool windows)
    Allowed // a dialog's button that Enter may press
};

// A push button named `name` showing `caption` (its accelerator marked
// with "&"), read as the caption without the accelerator.
[[nodiscard]] QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                                        TDefaultButton role = TDefaultButton::Never);

// A label named `name` showing `text`.
[[nodiscard]] QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& text);
[[nodiscard]] QLabel* CreateLabel(QWidget* parent, const char* name, const QString& text);

// A note in `colour`, wrapped, hidden at first; a hidden note keeps its
// line, so that nothing moves when it shows.
[[nodiscard]] QLabel* CreateNote(QWidget* parent, const char* name, const QString& text,
                                 const QColor& colour);

// The colour of a label's text.
void SetTextColour(QLabel& label, const QColor& colour);

} // namespace dorvanta
