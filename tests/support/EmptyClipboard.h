// The clipboard states a paste into a text field must survive, and a paste by Ctrl+V into every
// text field of a window. A desktop clipboard that nobody owns hands over data with no format at
// all; on the X desktop an emptied clipboard is that, on the offscreen platform a formatless data
// object set on the clipboard stands in for it.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace empty_clipboard {

struct ClipboardState
{
    const char* name;
    std::function<void()> set;
};

// Every state in which the clipboard holds no text.
inline std::vector<ClipboardState> StatesWithoutText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return {
        {"emptied",
         [clipboard] {
             clipboard->setText(QStringLiteral("x"));
             clipboard->clear();
         }},
        {"data without formats", [clipboard] { clipboard->setMimeData(new QMimeData); }},
        {"drawing objects only",
         [clipboard] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("application/x-zivra-draw-object"), QByteArray(16, '\0'));
             clipboard->setMimeData(data);
         }},
    };
}

inline void PressPasteKey(QWidget* field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(field, &release);
}

inline QString FieldText(const QWidget* field)
{
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        return plain->toPlainText();
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    return {};
}

// The window's multi-line fields, line edits and combo boxes' edit fields that take typing.
inline std::vector<QWidget*> TextFields(const QWidget& window)
{
    std::vector<QWidget*> fields;
    for (QPlainTextEdit* plain : window.findChildren<QPlainTextEdit*>())
        if (!plain->isReadOnly())
            fields.push_back(plain);
    for (QLineEdit* line : window.findChildren<QLineEdit*>())
        if (!line->isReadOnly())
            fields.push_back(line);
    return fields;
}

// Ctrl+V into every text field of the window under every clipboard state without text: each
// field keeps its text. Returns how many fields were tried.
inline int ExpectPasteKeyLeavesEveryField(const QWidget& window)
{
    const std::vector<QWidget*> fields = TextFields(window);
    for (const ClipboardState& state : StatesWithoutText()) {
        for (QWidget* field : fields) {
            state.set();
            const QString before = FieldText(field);
            PressPasteKey(field);
            EXPECT_EQ(FieldText(field), before) << state.name << " into " << field->metaObject()->className();
        }
    }
    return int(fields.size());
}

} // namespace empty_clipboard
