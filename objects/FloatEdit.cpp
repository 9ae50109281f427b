/*
 * Wraps a Qt plain-text editor as an edit control that floats over a drawing, and speaks in the
 * program's code-page byte terms. Text leaves the widget with CR LF line ends and enters it with
 * plain line feeds. Selections are given and taken as byte offsets into that CR LF text, and
 * ByteOffsets and CharPosition translate between those offsets and the widget's character
 * positions. Find and replace run on the CR LF text, select their hits through the same offsets,
 * and beep when nothing is found.
 */
#include "objects/FloatEdit.h"

#include "foundation/TextFunctions.h"
#include "platform/afx/Cp932.h"
#include "platform/afx/MessageSink.h"
#include "platform/gdi/FontMapper.h"
#include "platform/ui/Ime.h"
#include "platform/ui/PlainTextEdit.h"
#include "platform/ui/UserMessages.h"
#include "platform/ui/WinApp.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CFloatEdit, CEdit)

namespace floatedit {

// The byte offset in the kept text of every character position of the widget's text (one entry
// more than characters). The widget's line feed is a CR LF pair there.
std::vector<int> ByteOffsets(const QString& text)
{
    // The view reads the widget's UTF-16 units one per character position, so its indexes line up
    // with the widget's positions.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    // Each UTF-16 unit becomes one character of the code page, an unmappable one '?'.
    const std::string bytes = Utf16ToCp932(units);
    // One entry per character plus one for the end, so a selection ending at the very end of the
    // text still has an offset.
    std::vector<int> offsets(std::size_t(text.size()) + 1);
    std::size_t at = 0;
    int offset = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        offsets[std::size_t(i)] = offset;
        // Once the converted bytes run out, each remaining character counts as one byte instead of
        // reading past the string.
        const std::size_t length = at < bytes.size() ? Cp932CharLength(bytes, at) : 1;
        at += length;
        // Example: for "a", a line feed and a character two code-page bytes long, the entries are
        // 0, 1, 3 and the end entry is 5. The line feed takes two bytes because GetText writes it
        // as CR LF.
        offset += text[i] == QLatin1Char('\n') ? 2 : int(length);
    }
    offsets.back() = offset;
    return offsets;
}

// The character position of a byte offset; inside a character, the next one.
int CharPosition(const std::vector<int>& offsets, int byte)
{
    // lower_bound gives the first position at or after the byte. With offsets 0, 1, 3, 5, byte 2
    // falls inside the CR LF pair and yields position 2. Byte 9 lies past the end and is clamped
    // to the last position, 3.
    const auto it = std::lower_bound(offsets.begin(), offsets.end(), byte);
    return int(std::min(it - offsets.begin(), std::ptrdiff_t(offsets.size() - 1)));
}

CString WithCrLf(const CString& text)
{
    std::string out;
    out.reserve(std::size_t(text.GetLength()));
    for (char c : std::string_view(text.GetString(), std::size_t(text.GetLength()))) {
        // Every line feed gets a CR before it, giving the CR LF form that ByteOffsets counts.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return CString(std::move(out));
}

Qt::Alignment ToQtAlignment(int alignment)
{
    // ALIGN_CENTER and ALIGN_RIGHT map across; every other value, unknown ones included, gives
    // left alignment.
    switch (alignment) {
    case CFloatEdit::ALIGN_CENTER: return Qt::AlignHCenter;
    case CFloatEdit::ALIGN_RIGHT: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

LRESULT Beep()
{
    // UINT(-1) asks for the simple beep. The 0 result lets the message handlers return this call
    // directly as their not-found answer.
    MessageBeep(UINT(-1));
    return 0;
}

} // namespace floatedit

CFloatEdit::CFloatEdit(int alignment, const CRect& deviceRect, CWnd* parent, UINT controlId, BOOL multiLine,
                       BOOL border)
{
    auto* editor = new PlainTextEdit(parent ? parent->GetSafeHwnd() : nullptr);
    // The corners are sorted so that a rectangle given with right left of left, or bottom above
    // top, still yields a positive width and height.
    const CRect rect(std::min(deviceRect.left, deviceRect.right), std::min(deviceRect.top, deviceRect.bottom),
                     std::max(deviceRect.left, deviceRect.right), std::max(deviceRect.top, deviceRect.bottom));
    editor->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (!border)
        editor->setFrameShape(QFrame::NoFrame);
    // An edit control scrolls its text without scroll bars and keeps only a thin margin: over a
    // small cell (a file's number at 100 %) bars or a wide margin would leave no room for the text.
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->document()->setDocumentMargin(1);
    QTextOption option = editor->document()->defaultTextOption();
    option.setAlignment(floatedit::ToQtAlignment(alignment));
    editor->document()->setDefaultTextOption(option);
    // A single-line edit does not wrap, and Tab moves the focus instead of inserting a tab
    // character.
    if (!multiLine) {
        editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        editor->setTabChangesFocus(true);
    }
    // Japanese text is typed through the input method.
    SetWidgetInputMethodOpen(editor, true);
    Attach(editor, TRUE);
    SetDlgCtrlID(int(controlId));
    editor->show();
}

CFloatEdit::~CFloatEdit()
{
    // The edit usually ends inside a mouse or key event that Qt is still delivering, to the widget
    // or beside it: the widget goes once that event is done.
    if (QWidget* widget = Detach()) {
        // Hiding takes the widget off screen at once, although its deletion waits for the event
        // loop.
        widget->hide();
        widget->deleteLater();
    }
}

QPlainTextEdit* CFloatEdit::Editor() const
{
    // The cast gives null when no widget is attached or it is not a plain-text editor; every
    // method below checks for that null.
    return qobject_cast<QPlainTextEdit*>(GetSafeHwnd());
}

BOOL CFloatEdit::SetEditFont(const LOGFONT& font)
{
    QPlainTextEdit* editor = Editor();
    // A zero height is refused with FALSE; a negative height is used by its absolute value.
    if (!editor || font.lfHeight == 0)
        return FALSE;
    editor->setFont(FontMapper::ToQFont(font, std::abs(font.lfHeight)));
    return TRUE;
}

CString CFloatEdit::GetText() const
{
    const QPlainTextEdit* editor = Editor();
    // The CR LF form is the same string whose bytes GetSelBytes and SetSelBytes count.
    return editor ? floatedit::WithCrLf(FromQString(editor->toPlainText())) : CString();
}

void CFloatEdit::SetText(const CString& text)
{
    QPlainTextEdit* editor = Editor();
    if (!editor)
        return;
    // The widget holds line feeds only. Clearing the modified flag last means GetModify reports
    // only edits made after this call.
    editor->setPlainText(ToQString(ConvertCrLfToLf(text)));
    editor->moveCursor(QTextCursor::End);
    editor->document()->setModified(false);
}

BOOL CFloatEdit::GetModify() const
{
    const QPlainTextEdit* editor = Editor();
    return editor && editor->document()->isModified();
}

BOOL CFloatEdit::CanUndo() const
{
    const QPlainTextEdit* editor = Editor();
    return editor && editor->document()->isUndoAvailable();
}

void CFloatEdit::GetSelBytes(int& start, int& end) const
{
    start = end = 0;
    const QPlainTextEdit* editor = Editor();
    if (!editor)
        return;
    // Offsets are rebuilt from the current text on each call, since any edit can shift them.
    const std::vector<int> offsets = floatedit::ByteOffsets(editor->toPlainText());
    const QTextCursor cursor = editor->textCursor();
    start = offsets[std::size_t(cursor.selectionStart())];
    end = offsets[std::size_t(cursor.selectionEnd())];
}

void CFloatEdit::SetSelBytes(int start, int end)
{
    QPlainTextEdit* editor = Editor();
    if (!editor)
        return;
    const std::vector<int> offsets = floatedit::ByteOffsets(editor->toPlainText());
    QTextCursor cursor = editor->textCursor();
    // The first call sets anchor and cursor together; the second moves only the cursor, so the
    // anchor stays at start.
    cursor.setPosition(floatedit::CharPosition(offsets, start));
    cursor.setPosition(floatedit::CharPosition(offsets, end), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // With the scroll bars off, this is what brings the selection into view.
    editor->ensureCursorVisible();
}

// --- Find and replace inside the text ------------------------------------------------------------

BOOL TakeFindTexts(UINT message, WPARAM wParam, LPARAM lParam, CString& find, CString& replacement, BOOL& matchCase)
{
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(message, wParam, lParam);
    const FindTextServices* texts = GetFindTextServices();
    if (!texts)
        return FALSE;
    find = texts->GetFindText();
    replacement = texts->GetReplaceText();
    matchCase = texts->GetMatchCase();
    // An empty search text counts as failure, so the caller beeps.
    return !find.IsEmpty();
}

LRESULT CFloatEdit::SelectNext(const CString& text, const CString& find, int from)
{
    // The search starts at byte offset from and does not wrap round: a miss gives the beep and 0.
    const int at = text.Find(find, from);
    if (at < 0)
        return floatedit::Beep();
    SetSelBytes(at, at + find.GetLength());
    return 1;
}

LRESULT CFloatEdit::OnFindNext(WPARAM wParam, LPARAM lParam)
{
    CString text = GetText();
    CString find, replacement;
    BOOL matchCase = FALSE;
    if (text.IsEmpty() || !TakeFindTexts(UM_FIND_NEXT, wParam, lParam, find, replacement, matchCase))
        return floatedit::Beep();
    if (!matchCase) {
        find.MakeUpper();
        text.MakeUpper();
    }
    int start, end;
    GetSelBytes(start, end);
    // Searching from the selection's end makes a repeated Find Next step past the current hit.
    return SelectNext(text, find, end);
}

LRESULT CFloatEdit::OnReplace(WPARAM wParam, LPARAM lParam)
{
    CString text = GetText();
    CString find, replacement;
    BOOL matchCase = FALSE;
    if (text.IsEmpty() || !TakeFindTexts(UM_REPLACE, wParam, lParam, find, replacement, matchCase))
        return floatedit::Beep();
    const int growth = replacement.GetLength() - find.GetLength();
    if (!matchCase) {
        find.MakeUpper();
        text.MakeUpper();
    }
    int start, end;
    GetSelBytes(start, end);
    // Example: a two-byte selection at 4 to 6 replaced by three bytes gives growth 1, so the
    // search resumes at 7, just past the inserted 4 to 7.
    int from = end;
    // Only a selection equal to the search text, under the same case rule, is replaced; otherwise
    // the call just finds the next hit.
    if (start < end && text.Mid(start, end - start) == find) {
        ReplaceSel(replacement, TRUE);
        // The text is read again because the replacement shifted everything after it.
        text = GetText();
        if (!matchCase)
            text.MakeUpper();
        // Continue after the inserted text, not inside it.
        from += growth;
    }
    return SelectNext(text, find, from);
}

const MessageMap* CFloatEdit::GetMessageMap() const
{
    // The map is built once and chains to CEdit's, so messages other than these two go on to the
    // base edit's handlers.
    static const MessageMap map{CEdit::GetMessageMap(),
                                {
                                    MapMessage(UM_FIND_NEXT, &CFloatEdit::OnFindNext),
                                    MapMessage(UM_REPLACE, &CFloatEdit::OnReplace),
                                }};
    return &map;
}
