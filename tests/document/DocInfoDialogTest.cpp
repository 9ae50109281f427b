// The document-information dialog driven through its modal hook.
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/EmptyClipboard.h"
#include "tests/support/MessageScript.h"

#include "document/DocInfoDlg.h"

#include <QDialog>
#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

namespace DocInfoTestImpl {

// Looks the control up by its dialog id and casts its widget; the result is null when that control
// is not a line edit.
QLineEdit* Field(CDialog& dialog, int id)
{
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
}

} // namespace DocInfoTestImpl

using DocInfoTestImpl::Field;

class DocInfoDialog : public ::testing::Test
{
protected:
    // The hook runs once the dialog goes modal, with the lambda acting as the user. It captures
    // user by reference, which is valid only during OnDocumentInfo, so it is cleared right
    // afterwards.
    void Run(const std::function<void(CDialog&)>& user)
    {
        CDialog::SetModalHook([&](CDialog& dialog) { user(dialog); });
        m_doc.OnDocumentInfo();
        CDialog::SetModalHook(nullptr);
    }

    TestApp m_app;
    TestDoc m_doc;
};

TEST_F(DocInfoDialog, OkRightAfterOpeningAsksAndStoresNothing)
{
    m_doc.SetAuthorName("yamada");
    // The document starts unmodified, so the check at the end shows whether OK stored anything.
    m_doc.SetModifiedFlag(FALSE);
    MessageScript script;
    // The script answers the confirmation box that OK raises.
    script.Answer(IDYES);
    Run([](CDialog& d) {
        EXPECT_EQ(Field(d, 1020)->text(), QStringLiteral("yamada"));
        // The created-year field is filled in when the dialog opens, with a year no earlier than
        // 2020.
        EXPECT_TRUE(Field(d, 1143)->text().toInt() >= 2020);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    // The confirmation is asked even when nothing was edited, yet the document stays unmodified.
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"変更をﾄﾞｷｭﾒﾝﾄに更新しますか。"}));
    EXPECT_FALSE(m_doc.IsModified());
}

// Ctrl+V with no text on the clipboard, into every field (the remarks among them), changes
// nothing and ends nothing.
TEST_F(DocInfoDialog, PasteWithoutTextOnTheClipboardKeepsEveryField)
{
    int fields = 0;
    Run([&](CDialog& d) {
        // The widget is shown so that the simulated key presses reach its fields.
        d.GetDialogWidget()->show();
        fields = empty_clipboard::ExpectPasteKeyLeavesEveryField(*d.GetDialogWidget());
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_GE(fields, 5);
}

TEST_F(DocInfoDialog, CreatedDatesAreCheckedAgainstTheirMonth)
{
    struct Case
    {
        const char* year;
        const char* month;
        const char* day;
        const char* refusal; // null: accepted
        int field;           // the edit that gets the focus
    };
    // The cases cover a non-leap and a leap February 29, a year and a month out of range, a 30-day
    // month, the last day of a year and a day that is not a number. Each refusal names the field
    // that gets the focus.
    const Case cases[] = {
        {"2011", "2", "29", "指定されている年月では指定可能な日ではありません。", 1145},
        {"2012", "2", "29", nullptr, 0},
        {"2037", "1", "1", "年は1970～2036の間で指定してください。", 1143},
        {"2012", "13", "1", "月は1～12の間で指定してください。", 1144},
        {"2012", "4", "31", "指定されている年月では指定可能な日ではありません。", 1145},
        {"2012", "12", "31", nullptr, 0},
        {"2012", "12", "x", "日は1～31の間で指定してください。", 1145},
    };
    for (const Case& c : cases) {
        MessageScript script;
        // Each case needs a fresh script, because the confirmation comes first and the refusal, if
        // any, follows it.
        script.Answer(IDYES);
        Run([&](CDialog& d) {
            Field(d, 1143)->setText(QString::fromUtf8(c.year));
            Field(d, 1144)->setText(QString::fromUtf8(c.month));
            Field(d, 1145)->setText(QString::fromUtf8(c.day));
            d.SendMessage(WM_COMMAND, IDOK);
            if (c.refusal) {
                // On a refusal the dialog stays open with the whole text of the offending field
                // selected.
                EXPECT_EQ(Field(d, c.field)->selectedText(), Field(d, c.field)->text());
            }
        });
        std::vector<std::string> expected{"変更をﾄﾞｷｭﾒﾝﾄに更新しますか。"};
        if (c.refusal)
            expected.push_back(c.refusal);
        EXPECT_EQ(script.Texts(), expected) << c.year << "-" << c.month << "-" << c.day;
        if (!c.refusal) {
            // An accepted date is stored with the day that was typed.
            EXPECT_EQ(m_doc.GetCreatedDate().GetDay(), QString::fromUtf8(c.day).toInt());
            EXPECT_TRUE(m_doc.IsModified());
        }
    }
}

TEST_F(DocInfoDialog, ChangedTextsAndTimesAreStoredWithoutStampingTheUpdatedDate)
{
    m_doc.SetModifiedFlag(FALSE);
    MessageScript script;
    script.Answer(IDYES);
    const std::string author(40, 'a'); // the dialog's limit, longer than the header object's
    Run([&](CDialog& d) {
        Field(d, 1020)->setText(QString::fromStdString(author));
        Field(d, 1024)->setText(QStringLiteral("title"));
        Field(d, 1149)->setText(QStringLiteral("2001"));
        Field(d, 1152)->setText(QStringLiteral("7"));
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(std::string(m_doc.GetAuthorName()), author);
    EXPECT_EQ(m_doc.GetHeaderTitle(), "title");
    // A year and hour typed into the dialog are kept, although SetModified alone would stamp the
    // updated date with the current time.
    EXPECT_EQ(m_doc.GetUpdatedDate().GetYear(), 2001); // not stamped with today
    EXPECT_EQ(m_doc.GetUpdatedDate().GetHour(), 7);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(DocInfoDialog, ReadOnlyDocumentCannotBeChanged)
{
    m_doc.SetReadOnly(TRUE);
    Run([](CDialog& d) {
        EXPECT_TRUE(Field(d, 1020)->isReadOnly());
        EXPECT_TRUE(Field(d, 1154)->isReadOnly());
        // A read-only document gets read-only fields and a disabled OK button.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        CString name;
        d.GetDlgItemText(1018, name);
        EXPECT_TRUE(name.IsEmpty()); // never saved: no file name
    });
}
