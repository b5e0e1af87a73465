// Where a tool window opens, for screens set here: beside the main window
// (right, then left, below, above), shrunk to the roomiest side when it
// keeps at least three quarters, otherwise cascaded over it; always within
// the area.
#include "ui/widgets/ToolWindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// gtest prints a failing QRect through a PrintTo found by argument-dependent lookup, so it is
// declared in Qt's own namespace, and the frame reads as (x,y wxh).
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height()
         << ')';
}
QT_END_NAMESPACE

namespace dorvanta {
namespace {

// The cascade offset from the main window's top left corner. In "cascade kept on the screen", the
// main window at (100,150) gives (130,180). A 500-pixel-high frame at 180 would end at 680, past
// the 600-pixel area, so the expected y is raised to 100.
constexpr int kCascade = 30;

// One placement: the usable screen area, the main window's frame, the size the tool window asks
// for, and the frame it must get.
struct TPlacementCase {
    const char* Name;
    QRect Available;
    QRect MainFrame;
    QSize Wanted;
    QRect Expected;
};

// Traced examples. In "main window centred", each side has 560 of the wanted 600 pixels, and the
// right side wins the tie. In "1000 pixels high", 350 of 456 pixels remain below the main window,
// enough to shorten; with 300 in the next case it is cascaded instead. In "screen left of the
// primary one", the 380 pixels on the right are enough to narrow the frame, while the 284 pixels
// below are not.
const TPlacementCase kCases[] = {
    // 1920 x 1080 with a 40-pixel panel at the bottom.
    {"main window left: right of it",
     {0, 0, 1920, 1040},
     {0, 0, 800, 600},
     {600, 400},
     {800, 0, 600, 400}},
    {"main window right: left of it",
     {0, 0, 1920, 1040},
     {1120, 0, 800, 600},
     {600, 400},
     {520, 0, 600, 400}},
    {"main window low: raised to stay on the screen",
     {0, 0, 1920, 1040},
     {100, 700, 800, 300},
     {600, 500},
     {900, 540, 600, 500}},
    {"main window partly off the left edge",
     {0, 0, 1920, 1040},
     {-300, 100, 800, 600},
     {600, 400},
     {500, 100, 600, 400}},
    {"main window wide: below it",
     {0, 0, 1920, 1040},
     {0, 0, 1900, 500},
     {700, 456},
     {0, 500, 700, 456}},
    {"main window at the bottom: above it",
     {0, 0, 1920, 1040},
     {0, 540, 1900, 500},
     {700, 456},
     {0, 84, 700, 456}},
    // No side has room for all of it.
    {"main window centred: narrowed beside it",
     {0, 0, 1920, 1040},
     {560, 200, 800, 600},
     {600, 400},
     {1360, 200, 560, 400}},
    {"1000 pixels high: below the main window, shortened",
     {0, 0, 1280, 1000},
     {0, 0, 1000, 650},
     {700, 456},
     {0, 650, 700, 350}},
    {"too little room below: cascaded at full size",
     {0, 0, 1280, 1000},
     {0, 0, 1000, 700},
     {700, 456},
     {30, 30, 700, 456}},
    {"small screen filled by the main window: cascaded",
     {0, 0, 800, 600},
     {0, 0, 800, 600},
     {600, 400},
     {30, 30, 600, 400}},
    {"cascade kept on the screen",
     {0, 0, 800, 600},
     {100, 150, 700, 450},
     {600, 500},
     {130, 100, 600, 500}},
    {"larger than the screen: the whole area at most",
     {0, 0, 1024, 768},
     {0, 0, 1024, 768},
     {2000, 900},
     {0, 0, 1024, 768}},
    // Screens beside the primary one.
    {"second screen to the right",
     {1920, 0, 1280, 1024},
     {2000, 100, 800, 600},
     {400, 300},
     {2800, 100, 400, 300}},
    {"screen left of the primary one",
     {-1280, 0, 1280, 984},
     {-1280, 0, 900, 700},
     {500, 400},
     {-380, 0, 380, 400}},
    {"screen above the primary one",
     {0, -1080, 1920, 1040},
     {1120, -1080, 800, 600},
     {600, 400},
     {520, -1080, 600, 400}},
};

// Each entry of kCases runs as its own test.
class ToolWindowPlacementTest : public testing::TestWithParam<TPlacementCase> {};

TEST_P(ToolWindowPlacementTest, OpensBesideTheMainWindowWithinTheArea) {
    const TPlacementCase& c = GetParam();
    // Arguments go in this order: main frame, wanted size, area, cascade offset.
    const QRect placed = ToolWindowGeometry(c.MainFrame, c.Wanted, c.Available, kCascade);
    EXPECT_EQ(placed, c.Expected);
    // QRect::contains with a rectangle needs the whole frame inside, so this guards every case
    // beyond the exact match.
    EXPECT_TRUE(c.Available.contains(placed));
}

// gtest parameter names allow only letters, digits and underscores, so the descriptive Name with
// its spaces cannot serve, and cases are named by index.
INSTANTIATE_TEST_SUITE_P(Screens, ToolWindowPlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TPlacementCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// Whatever the main window and the wanted size, the frame lies on the area,
// and off the main window wherever a side has room for it.
TEST(ToolWindowPlacement, NeverOffTheAreaNorOverTheMainWindowWithRoomBeside) {
    // The loops try 17 x positions, 10 y positions and 3 sizes, so 510 placements in all. They
    // include main windows partly off the left and top edges and ones starting past the right and
    // bottom ones.
    const QRect available(0, 0, 1366, 728);
    for (int x = -200; x <= 1366; x += 97) {
        for (int y = -50; y <= 728; y += 83) {
            // 1590 is wider than the 1366-pixel area, so the wanted size gets bounded.
            for (const QSize wanted : {QSize(300, 200), QSize(700, 456), QSize(1590, 500)}) {
                const QRect main(x, y, 640, 480);
                const QRect placed = ToolWindowGeometry(main, wanted, available, kCascade);
                SCOPED_TRACE(testing::Message() << "main at " << x << ", " << y << ", wanted "
                                                << wanted.width() << "x" << wanted.height());
                EXPECT_TRUE(available.contains(placed));
                EXPECT_GT(placed.width(), 0);
                // No side can give more than the area itself, so room is judged against the wanted
                // size bounded to the area.
                const QSize size = wanted.boundedTo(available.size());
                // QRect's right() and bottom() are each one less than the edge, and the two
                // offsets cancel in each difference. The result is the exact count of pixels
                // between the two frames.
                const bool roomBeside = available.right() - main.right() >= size.width() ||
                                        main.left() - available.left() >= size.width() ||
                                        available.bottom() - main.bottom() >= size.height() ||
                                        main.top() - available.top() >= size.height();
                // Without a side that holds the whole bounded size, the frame may be shrunk or
                // cascaded over the main window, so only this case requires no overlap and the
                // full size.
                if (roomBeside) {
                    EXPECT_FALSE(placed.intersects(main));
                    EXPECT_EQ(placed.size(), size);
                }
            }
        }
    }
}

} // namespace
} // namespace dorvanta
