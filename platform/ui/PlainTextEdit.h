// PlainTextEdit: the multi-line text field of the dialogs and the in-place label editor. It takes
// from a paste, a drop or the X selection only data that holds text. Qt's text control reads the
// first format of whatever data it is handed, and a desktop clipboard that nobody owns hands over
// data with no format at all: a paste then ended the program.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

class PlainTextEdit : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Whether the data holds text that a text field can take.
    static bool HoldsText(const QMimeData* source);
    // Whether the clipboard holds such text: what a paste into a text field would insert.
    static bool ClipboardHoldsText();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
