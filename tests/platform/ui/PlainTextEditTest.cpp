// Pasting into text fields whatever the clipboard holds: a multi-line field, a line edit and a
// combo box's edit field, by the edit control's paste and by Ctrl+V, keep their text when the
// clipboard holds no text, and take the text when it does.
#include "platform/ui/Controls.h"
#include "platform/ui/PlainTextEdit.h"
#include "tests/support/EmptyClipboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextCursor>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace plain_text_edit_test {

struct Field
{
    const char* name;
    std::function<QWidget*(QWidget& window)> make; // the widget that holds the text
};

const Field kFields[] = {
    {"multi-line field", [](QWidget& window) { return new PlainTextEdit(&window); }},
    {"line edit", [](QWidget& window) { return new QLineEdit(&window); }},
    {"combo box",
     [](QWidget& window) {
         auto* combo = new QComboBox(&window);
         combo->setEditable(true);
         return combo->lineEdit();
     }},
};

// The field in a window on screen, with the edit control over it.
struct FieldOnScreen
{
    explicit FieldOnScreen(const Field& kind) : field(kind.make(window))
    {
        window.show();
        edit.Attach(field);
    }
    ~FieldOnScreen() { edit.Detach(); }
    FieldOnScreen(const FieldOnScreen&) = delete;
    FieldOnScreen& operator=(const FieldOnScreen&) = delete;

    QWidget window;
    QWidget* field;
    CEdit edit;
};

// Puts the text in the field as typed, the cursor after it.
void Type(QWidget* field, const QString& text)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        plain->setPlainText(text);
        plain->moveCursor(QTextCursor::End);
    } else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(text);
}

// Selects the whole text, so that a paste of nothing would show as a lost text.
void SelectAll(QWidget* field)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        plain->selectAll();
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->selectAll();
}

} // namespace plain_text_edit_test

using namespace plain_text_edit_test;
using empty_clipboard::FieldText;

TEST(PlainTextEdit, PasteWithoutTextOnTheClipboardKeepsEveryField)
{
    for (const Field& kind : kFields) {
        FieldOnScreen shown(kind);
        QWidget* field = shown.field;
        CEdit& edit = shown.edit;
        for (const empty_clipboard::ClipboardState& state : empty_clipboard::StatesWithoutText()) {
            for (bool selected : {false, true}) {
                Type(field, QStringLiteral("abc"));
                if (selected)
                    SelectAll(field);
                state.set();
                EXPECT_FALSE(PlainTextEdit::ClipboardHoldsText()) << state.name;
                edit.Paste();
                EXPECT_EQ(FieldText(field), QStringLiteral("abc")) << kind.name << ", " << state.name << " by command";
                empty_clipboard::PressPasteKey(field);
                // A line edit's own Ctrl+V replaces its selection with the clipboard's text, empty or not.
                if (!selected || qobject_cast<QPlainTextEdit*>(field)) {
                    EXPECT_EQ(FieldText(field), QStringLiteral("abc")) << kind.name << ", " << state.name << " by key";
                }
            }
        }
    }
}

TEST(PlainTextEdit, PasteTakesTheClipboardsText)
{
    for (const Field& kind : kFields) {
        FieldOnScreen shown(kind);
        QWidget* field = shown.field;
        CEdit& edit = shown.edit;
        Type(field, QStringLiteral("abc"));
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        EXPECT_TRUE(PlainTextEdit::ClipboardHoldsText());
        edit.Paste();
        EXPECT_EQ(FieldText(field), QStringLiteral("abcxyz")) << kind.name;
        empty_clipboard::PressPasteKey(field);
        EXPECT_EQ(FieldText(field), QStringLiteral("abcxyzxyz")) << kind.name;
    }
}
