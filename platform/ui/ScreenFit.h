// Where a top-level window goes so that all of it, the frame the window manager draws around it
// included, lies on a screen's available area (the screen less its panels and docks).
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace ScreenFit {

// The frame assumed around a window whose frame is not known yet (one never shown: the window
// manager adds it when the window maps): a little more than the usual borders, title bar and
// bottom handle.
constexpr QMargins kUnknownFrame{8, 40, 8, 8};

// The client rectangle that puts the window, with its frame, inside the available area: a window
// that fits is left as it is; one that does not is made smaller where it is larger than the area
// and then moved in by no more than it must. Never smaller than one pixel each way.
QRect FitClient(const QRect& client, const QMargins& frame, const QRect& available);

// The frame around a shown top-level window, kUnknownFrame before it has one.
QMargins FrameOf(const QWidget& window);

// The available area of the screen under the point, or of the primary screen when no screen is
// there (a screen since removed); empty when there is no screen at all.
QRect AvailableAreaAt(const QPoint& point);

} // namespace ScreenFit
