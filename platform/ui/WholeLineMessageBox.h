// The program's message box: a QMessageBox whose lines break only where a reader breaks them.
// Japanese runs on without spaces, and QMessageBox, whenever it is shown or lays itself out again,
// wraps a text wider than half a small screen (500 px) at any character, splitting a word
// ("読み込めませ" / "ん。"), whatever word wrap was set before. This box widens toward the screen's
// width instead, and a line wider than that breaks after a sentence's "。", a path's "/", a space or
// the "_", "-" or "." between the words of a name (where none fits, where the width ends).
#pragma once

#include <QMessageBox>
#include <QPoint>

class QLabel;

class WholeLineMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* Label() const;
    // The middle of the box's parent window, else of its screen: where QDialog centres it.
    QPoint Middle() const;
    // The widest the box may be: most of its screen.
    int WidestBox() const;
    // Breaks the text's lines that would make the box wider than WidestBox().
    void BreakLongLines();
    // Undoes QMessageBox's wrapping: the label unwrapped, the box as wide as its lines, centred
    // on Middle() and kept on the screen.
    void KeepLinesWhole();
};
