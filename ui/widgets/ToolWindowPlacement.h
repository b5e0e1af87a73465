// Where a tool window opens: beside the main window, within the screen's
// available area. A pure function of the three rectangles, so that the
// placement can be checked for any screen without one.
#pragma once

#include <QRect>
#include <QSize>

namespace dorvanta {

// The frame (title bar and borders included) of a tool window that wants
// `wanted` (frame included) beside a main window framed by `mainFrame`, on a
// screen whose available area is `available`. The frame is never larger than
// the area and never partly off it. Tried in turn: right of the main window,
// left of it, below it, above it; the first side with room for the whole
// width (or height) wins, the window aligned with the main window's top (or
// left) edge as far as the area allows. Where no side has room, the side
// with the most room is taken and the window shrunk to it when that keeps at
// least three quarters of what it wants; otherwise the window is cascaded from the main
// window's corner by `cascade` pixels (the title bar's height).
[[nodiscard]] QRect ToolWindowGeometry(const QRect& mainFrame, const QSize& wanted,
                                       const QRect& available, int cascade);

} // namespace dorvanta
