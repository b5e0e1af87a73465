#include "ui/widgets/ToolWindowPlacement.h"

#include <algorithm>
#include <array>

namespace dorvanta {
namespace {

// Less than this share of the wanted width (or height) beside the main
// window, and the window is rather cascaded over it at its full size: a
// window shrunk further hides most of its content behind scroll bars.
constexpr double kSmallestShareBeside = 0.75;

enum class TSide { Right, Left, Below, Above };

// The room between the main window's frame and the area's edge on `side`.
int RoomOn(TSide side, const QRect& mainFrame, const QRect& available) {
    switch (side) {
    case TSide::Right:
        return (available.x() + available.width()) - (mainFrame.x() + mainFrame.width());
    case TSide::Left:
        return mainFrame.x() - available.x();
    case TSide::Below:
        return (available.y() + available.height()) - (mainFrame.y() + mainFrame.height());
    case TSide::Above:
        return mainFrame.y() - available.y();
    }
    return 0;
}

bool Horizontal(TSide side) {
    return side == TSide::Right || side == TSide::Left;
}

// `wanted` along the side's axis shortened to `room`.
QSize SizeBeside(TSide side, const QSize& wanted, int room) {
    return Horizontal(side) ? QSize(std::min(wanted.width(), room), wanted.height())
                            : QSize(wanted.width(), std::min(wanted.height(), room));
}

// `value`, moved the least so that [value, value + length) lies in
// [low, low + span); `length` is at most `span`.
int Within(int value, int length, int low, int span) {
    return std::clamp(value, low, low + span - length);
}

QRect PlacedOn(TSide side, const QRect& mainFrame, const QSize& size, const QRect& available) {
    const int alignedX = Within(mainFrame.x(), size.width(), available.x(), available.width());
    const int alignedY = Within(mainFrame.y(), size.height(), available.y(), available.height());
    switch (side) {
    case TSide::Right:
        return {QPoint(mainFrame.x() + mainFrame.width(), alignedY), size};
    case TSide::Left:
        return {QPoint(mainFrame.x() - size.width(), alignedY), size};
    case TSide::Below:
        return {QPoint(alignedX, mainFrame.y() + mainFrame.height()), size};
    case TSide::Above:
        return {QPoint(alignedX, mainFrame.y() - size.height()), size};
    }
    return {};
}

double ShareKept(TSide side, const QSize& wanted, const QSize& kept) {
    return Horizontal(side) ? static_cast<double>(kept.width()) / wanted.width()
                            : static_cast<double>(kept.height()) / wanted.height();
}

} // namespace

QRect ToolWindowGeometry(const QRect& mainFrame, const QSize& wanted, const QRect& available,
                         int cascade) {
    const QSize size = wanted.expandedTo(QSize(1, 1)).boundedTo(available.size());
    constexpr std::array kSides{TSide::Right, TSide::Left, TSide::Below, TSide::Above};
    for (const TSide side : kSides) {
        const int room = RoomOn(side, mainFrame, available);
        if (room >= (Horizontal(side) ? size.width() : size.height())) {
            return PlacedOn(side, mainFrame, size, available);
        }
    }
    // No side has room for all of it: the side that keeps the most of it.
    const TSide* best = nullptr;
    double bestShare = 0.0;
    for (const TSide& side : kSides) {
        const QSize kept = SizeBeside(side, size, RoomOn(side, mainFrame, available));
        const double share = ShareKept(side, size, kept);
        if (share >= kSmallestShareBeside && share > bestShare) {
            best = &side;
            bestShare = share;
        }
    }
    if (best != nullptr) {
        const QSize kept = SizeBeside(*best, size, RoomOn(*best, mainFrame, available));
        return PlacedOn(*best, mainFrame, kept, available);
    }
    const QPoint cascaded = mainFrame.topLeft() + QPoint(cascade, cascade);
    return {QPoint(Within(cascaded.x(), size.width(), available.x(), available.width()),
                   Within(cascaded.y(), size.height(), available.y(), available.height())),
            size};
}

} // namespace dorvanta
