// A top-level window lies on the screen's available area with its frame: the first main window on a
// small screen, and a placement kept from a larger screen or from one no longer there. A window
// that fits stays exactly as it was.
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Rectangles in failure output as x, y, width and height.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace screen_fit_test {

TEST(ScreenFit, TheWindowWithItsFrameComesOntoTheAvailableAreaMovedAndShrunkNoMoreThanItMust)
{
    const QMargins frame(1, 24, 1, 1);
    const QRect small(0, 0, 1024, 768), panelled(0, 28, 1024, 740), right(1920, 0, 1280, 1024);
    const struct
    {
        const char* what;
        QRect client, available, fitted;
    } cases[] = {
        {"a window on a large screen", {100, 100, 1024, 768}, {0, 0, 1920, 1080}, {100, 100, 1024, 768}},
        {"a placement that fits", {1, 24, 1022, 743}, small, {1, 24, 1022, 743}},
        {"the first window on a screen of its size", {0, 0, 1024, 768}, small, {1, 24, 1022, 743}},
        {"under a top panel", {0, 0, 1024, 768}, panelled, {1, 52, 1022, 715}},
        {"too far right and down, small enough", {600, 400, 500, 300}, small, {523, 400, 500, 300}},
        {"left of and above the screen", {-300, -50, 500, 300}, small, {1, 24, 500, 300}},
        {"kept from a screen no longer there", {2000, 100, 1200, 900}, small, {1, 24, 1022, 743}},
        {"on the right of two screens", {2000, 100, 1000, 700}, right, {2000, 100, 1000, 700}},
        {"larger than the right screen", {2000, 100, 1400, 1100}, right, {1921, 24, 1278, 999}},
        {"a screen smaller than the frame", {0, 0, 1024, 768}, {0, 0, 20, 20}, {1, 24, 18, 1}},
        {"no screen at all", {5000, 5000, 1024, 768}, {}, {5000, 5000, 1024, 768}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFit::FitClient(c.client, frame, c.available), c.fitted) << c.what;
}

class ScreenFitWindow : public ::testing::Test
{
protected:
    ~ScreenFitWindow() override
    {
        m_frame->DestroyWindow();
        QApplication::processEvents();
    }
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The window's client rectangle grown by the frame assumed before the window manager adds one.
    QRect Framed() const { return m_frame->GetSafeHwnd()->geometry().marginsAdded(ScreenFit::kUnknownFrame); }

    CFrameWnd* m_frame = new CFrameWnd;
};

// The screen of the tests is smaller than the frame's first size: a real main window comes up inside
// it, and a placement kept from elsewhere is brought onto it.
TEST_F(ScreenFitWindow, TheFirstMainWindowAndAPlacementFromAScreenGoneComeOntoTheScreen)
{
    ASSERT_LT(Available().width(), 1024 + ScreenFit::kUnknownFrame.left() + ScreenFit::kUnknownFrame.right());
    ASSERT_TRUE(m_frame->LoadFrame(9201, WS_OVERLAPPEDWINDOW));
    const QMargins frame = ScreenFit::kUnknownFrame;
    EXPECT_EQ(m_frame->GetSafeHwnd()->size(),
              QSize(std::min(1024, Available().width() - frame.left() - frame.right()),
                    std::min(768, Available().height() - frame.top() - frame.bottom())));
    WINDOWPLACEMENT placement;
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = RECT{5000, 3000, 5000 + 300, 3000 + 200};
    ASSERT_TRUE(m_frame->SetWindowPlacement(&placement));
    EXPECT_TRUE(Available().contains(Framed())) << Framed().x() << "," << Framed().y();
    EXPECT_EQ(m_frame->GetSafeHwnd()->size(), QSize(300, 200));
}

} // namespace screen_fit_test
