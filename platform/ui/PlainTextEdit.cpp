/*
 * Sends every paste and drop through HoldsText, so data without text reaches neither Qt's check
 * nor its insertion. ClipboardHoldsText applies the same test to the clipboard.
 */
#include "platform/ui/PlainTextEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool PlainTextEdit::HoldsText(const QMimeData* source)
{
    return source && source->hasText();
}

bool PlainTextEdit::ClipboardHoldsText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && HoldsText(clipboard->mimeData());
}

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Both tests must pass, and ours runs first, so Qt's check never sees data without text.
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
