#include "platform/ui/WholeLineMessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace whole_line_message_box_cpp {

// Where a line may break without splitting a word: after the end of a sentence or a clause, a
// path's separator, a space, or what joins the words of a file's name ("_", "-", ".").
bool BreaksAfter(QChar c)
{
    return c == QChar(u'。') || c == QChar(u'、') || c == u'/' || c == u'\\' || c == u' ' || c == u'_' || c == u'-' ||
           c == u'.';
}

// The line in pieces no wider than `width`, each ending where a line may break; where no such
// place fits (a name of one word wider than the screen), the piece ends where the width does.
QStringList BreakLine(QString line, const QFontMetrics& metrics, int width)
{
    QStringList pieces;
    while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
        qsizetype fits = 1;
        while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= width)
            ++fits;
        if (fits < line.size() && line[fits].isLowSurrogate() && fits > 1)
            --fits;
        qsizetype cut = fits;
        while (cut > 0 && !BreaksAfter(line[cut - 1]))
            --cut;
        if (cut == 0)
            cut = fits;
        pieces << line.left(cut);
        line.remove(0, cut);
    }
    pieces << line;
    return pieces;
}

} // namespace whole_line_message_box_cpp

void WholeLineMessageBox::showEvent(QShowEvent* event)
{
    BreakLongLines();
    QMessageBox::showEvent(event);
    KeepLinesWhole();
}

bool WholeLineMessageBox::event(QEvent* event)
{
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        KeepLinesWhole();
    return handled;
}

QLabel* WholeLineMessageBox::Label() const
{
    return findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

QPoint WholeLineMessageBox::Middle() const
{
    if (const QWidget* parent = parentWidget())
        return parent->window()->frameGeometry().center();
    const QScreen* shown = screen() ? screen() : QApplication::primaryScreen();
    return shown ? shown->availableGeometry().center() : frameGeometry().center();
}

int WholeLineMessageBox::WidestBox() const
{
    const QScreen* shown = screen() ? screen() : QApplication::primaryScreen();
    return shown ? shown->availableGeometry().width() * 9 / 10 : 640;
}

void WholeLineMessageBox::BreakLongLines()
{
    QLabel* label = Label();
    if (!label || !layout())
        return;
    label->setWordWrap(false);
    const int widest = WidestBox();
    const int boxWidth = layout()->totalMinimumSize().width();
    if (boxWidth <= widest)
        return;
    // The text is what makes the box this wide; the rest (icon, margins) stays as it is.
    const int labelWidth = std::max(widest - (boxWidth - label->minimumSizeHint().width()), 1);
    QStringList lines;
    for (const QString& line : text().split(QLatin1Char('\n')))
        lines << whole_line_message_box_cpp::BreakLine(line, label->fontMetrics(), labelWidth);
    setText(lines.join(QLatin1Char('\n')));
}

void WholeLineMessageBox::KeepLinesWhole()
{
    QLabel* label = Label();
    if (!label || !layout() || !label->wordWrap())
        return;
    label->setWordWrap(false);
    layout()->activate();
    const QSize needed = layout()->totalMinimumSize();
    setFixedSize(std::max(needed.width(), width()), needed.height());
    // The box's own layout request from the change is answered here.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    // Centred again as QDialog centres a box it shows: the place it had is the narrow box's, and
    // under a window manager it may not be known yet.
    QRect after(Middle() - QPoint(width() / 2, height() / 2), size());
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const int lastLeft = room.x() + room.width() - after.width(),
                  lastTop = room.y() + room.height() - after.height();
        after.moveTopLeft({std::clamp(after.left(), room.left(), std::max(room.left(), lastLeft)),
                           std::clamp(after.top(), room.top(), std::max(room.top(), lastTop))});
    }
    move(after.topLeft());
}
