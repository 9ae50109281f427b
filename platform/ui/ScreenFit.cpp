/*
 * FitClient fits each axis in turn with FitSpan. FrameOf measures a shown window's frame from the
 * difference of its two geometries, and AvailableAreaAt picks the screen.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace screen_fit_cpp {

// The start and length along one axis that put [start - before, start + length + after) inside
// [areaStart, areaStart + areaLength).
void FitSpan(int& start, int& length, int before, int after, int areaStart, int areaLength)
{
    // Shrinks first, then pulls back from the far edge, then from the near one. Example: area
    // 0..800, before 8, after 8, start 700, length 300. The length stays 300, and since 700 + 300
    // + 8 > 800 the start becomes 492, whose 484 left edge is inside.
    length = std::max(1, std::min(length, areaLength - before - after));
    const int areaEnd = areaStart + areaLength;
    if (start + length + after > areaEnd)
        start = areaEnd - after - length;
    if (start - before < areaStart)
        start = areaStart + before;
}

} // namespace screen_fit_cpp

namespace ScreenFit {

QRect FitClient(const QRect& client, const QMargins& frame, const QRect& available)
{
    using namespace screen_fit_cpp;
    // An empty area means no screen is known, and the rectangle is returned unchanged.
    if (available.isEmpty() || available.contains(client.marginsAdded(frame)))
        return client;
    int x = client.x(), y = client.y(), width = client.width(), height = client.height();
    FitSpan(x, width, frame.left(), frame.right(), available.x(), available.width());
    FitSpan(y, height, frame.top(), frame.bottom(), available.y(), available.height());
    return {x, y, width, height};
}

QMargins FrameOf(const QWidget& window)
{
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    if (!window.isVisible() || inner == outer)
        return kUnknownFrame;
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect AvailableAreaAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace ScreenFit
