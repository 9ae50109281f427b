// The program's message boxes: the icon each box type asks for, and a run nobody watches, whose
// messages go to standard error without a box.
#include "platform/afx/MessageSink.h"
#include "platform/ui/QtMessageSink.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The program's sinks for the test's life; the test's own script comes back afterwards.
class ProgramSinks
{
public:
    ProgramSinks() : m_message(SetMessageSink({})), m_beep(SetBeepSink({})) { InstallQtMessageSink(); }
    ~ProgramSinks()
    {
        SetMessageSink(std::move(m_message));
        SetBeepSink(std::move(m_beep));
    }
    ProgramSinks(const ProgramSinks&) = delete;
    ProgramSinks& operator=(const ProgramSinks&) = delete;

private:
    MessageSink m_message;
    BeepSink m_beep;
};

struct ShownBox
{
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool wraps = false;
    // The label's text and each line's width as shown, the width its lines have, and the room the
    // box had on its screen.
    QString text;
    std::vector<int> lineWidths;
    int labelWidth = 0;
    QRect box, screen;
};

// Shows a message through the program's sink and closes the box with its default button as soon
// as it is up; what the box looked like.
ShownBox ShowAndClose(UINT type, const CString& text = CString("text"))
{
    ShownBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.shown = true;
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        seen.wraps = label && label->wordWrap();
        if (label) {
            seen.text = label->text();
            for (const QString& line : seen.text.split('\n'))
                seen.lineWidths.push_back(label->fontMetrics().horizontalAdvance(line));
            seen.labelWidth = label->contentsRect().width();
        }
        seen.box = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        box->defaultButton()->click();
    });
    poll.start(5);
    AfxMessageBox(text, type);
    return seen;
}

// What a call writes to standard error.
template <typename Call>
std::string StandardErrorOf(Call call)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "<no capture file>";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    capture.seek(0);
    return capture.readAll().toStdString();
}

} // namespace

TEST(QtMessageSink, TheBoxShowsTheIconItWasAskedForAndNoneWhereNoneWasAsked)
{
    const ProgramSinks sinks;
    const struct
    {
        UINT type;
        QMessageBox::Icon icon;
        int buttons;
    } cases[] = {
        {MB_OK, QMessageBox::NoIcon, 1},
        {MB_OKCANCEL, QMessageBox::NoIcon, 2},
        {MB_YESNO, QMessageBox::NoIcon, 2},
        {MB_YESNOCANCEL, QMessageBox::NoIcon, 3},
        {MB_OK | MB_ICONHAND, QMessageBox::Critical, 1},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, 2},
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, 1},
        {MB_OKCANCEL | MB_ICONASTERISK, QMessageBox::Information, 2},
    };
    for (const auto& c : cases) {
        const ShownBox box = ShowAndClose(c.type);
        ASSERT_TRUE(box.shown) << std::hex << c.type;
        EXPECT_EQ(box.icon, c.icon) << std::hex << c.type;
        EXPECT_EQ(box.buttons, c.buttons) << std::hex << c.type;
    }
}

// The lines as the box shows them are the message's own, broken (where the screen is too narrow)
// only after a sentence's "。", a path's "/", a space or the "_", "-" or "." of a name: no word is
// split, but in a line that has no such place at all; every line fits the label unwrapped, and the
// box stays centred on the screen.
TEST(QtMessageSink, NoWordIsSplitAcrossLinesAndTheBoxStaysOnTheScreen)
{
    const ProgramSinks sinks;
    const auto refusal = [](const char8_t* path) {
        return CString(u8"ﾌｧｲﾙ \"") + CString(path) + CString(u8"\" は壊れているため読み込めません。\n") +
               CString(u8"(xl/worksheets/sheet2.xml: パッケージにありません)");
    };
    CString endless;
    for (int i = 0; i < 100; ++i)
        endless += CString(u8"読み込めません。");
    const CString messages[] = {
        refusal(u8"/tmp/更新.xlsx"),
        // Paths of 30, 60 and 120 characters.
        refusal(u8"/home/user/ドキュメント/構造図/更新.xlsx"),
        refusal(u8"/home/user/ドキュメント/設計資料/二〇二四年度/販売管理システム/構造図/概念属性更新用ﾜｰｸﾌﾞｯｸ.xlsx"),
        refusal(u8"/home/yamada/ドキュメント/設計資料/二〇二四年度/販売管理システム/第三次開発/構造図/DBｲﾝﾀﾌｪｰｽ/"
                u8"物理属性/レビュー済み/最終版/物理属性更新用ﾜｰｸﾌﾞｯｸ_2024年12月12日_山田確認済み.xlsx"),
        endless,
        // Names of 145 characters without a space or a slash, and without any place to break.
        refusal(
            u8"販売管理システム_第三次開発_構造図_DBｲﾝﾀﾌｪｰｽ_物理属性_レビュー済み_最終版2_物理属性更新用ﾜｰｸﾌﾞｯｸ_2024年12月12日"
            u8"_山田確認済み-再提出-第二版_概念属性更新用ﾜｰｸﾌﾞｯｸ_論理ﾃﾞｰﾀﾓﾃﾞﾙ_顧客管理-受注管理-在庫管理_最終確認版_改訂第三版.xlsx"),
        refusal(
            u8"販売管理システム第三次開発構造図DBｲﾝﾀﾌｪｰｽ物理属性レビュー済み最終版物理属性更新用ﾜｰｸﾌﾞｯｸ2024年12月12日山田確認済み再提出"
            u8"第二版概念属性更新用ﾜｰｸﾌﾞｯｸ論理ﾃﾞｰﾀﾓﾃﾞﾙ顧客管理受注管理在庫管理最終確認版改訂第三版物理属性更新用ﾜｰｸﾌﾞｯｸ販売管理システム最終"),
    };
    for (const CString& message : messages) {
        const ShownBox box = ShowAndClose(MB_OK | MB_ICONEXCLAMATION, message);
        const QString given = ToQString(message);
        ASSERT_TRUE(box.shown) << given.toStdString();
        EXPECT_FALSE(box.wraps) << given.toStdString();
        for (std::size_t i = 0; i < box.lineWidths.size(); ++i)
            EXPECT_LE(box.lineWidths[i], box.labelWidth) << box.text.split('\n')[qsizetype(i)].toStdString();
        EXPECT_TRUE(box.screen.contains(box.box)) << given.toStdString();
        // Widened about the centre Qt gave it (the screen's, without a main window), give or take
        // the pixels of Qt's own rounding.
        EXPECT_NEAR(box.box.center().x(), box.screen.center().x(), 5) << given.toStdString();
        // Walk the shown text against the message: a break the message does not have follows a
        // place a line may break, or ends a line that has none.
        const QString breaksAfter = QStringLiteral(u"。、/\\ _-.");
        const auto hasBreak = [&](const QString& line) {
            return std::any_of(line.begin(), line.end(), [&](QChar c) { return breaksAfter.contains(c); });
        };
        qsizetype at = 0;
        for (qsizetype i = 0; i < box.text.size(); ++i) {
            if (at < given.size() && box.text[i] == given[at]) {
                ++at;
                continue;
            }
            ASSERT_EQ(box.text[i], QChar('\n')) << box.text.toStdString();
            const qsizetype lineStart = box.text.lastIndexOf(QChar('\n'), i - 1) + 1;
            EXPECT_TRUE(i > lineStart &&
                        (breaksAfter.contains(box.text[i - 1]) || !hasBreak(box.text.mid(lineStart, i - lineStart))))
                << box.text.left(i).toStdString() << " | " << box.text.mid(i + 1).toStdString();
        }
        EXPECT_EQ(at, given.size()) << box.text.toStdString();
    }
}

TEST(QtMessageSink, ARunNobodyWatchesWritesTheTextToStandardErrorAndAnswersWithTheDefaultButton)
{
    const ProgramSinks sinks;
    int answer = 0;
    bool boxShown = false;
    QTimer poll; // a box would stay up: close it and fail
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->defaultButton()->click();
        }
    });
    poll.start(5);
    const std::string written = StandardErrorOf([&] {
        const UnattendedRun run;
        {
            const UnattendedRun nested; // ending an inner run leaves the outer one
        }
        EXPECT_TRUE(IsUnattendedRun());
        answer =
            AfxMessageBox(CString(u8"印刷できるプリンタがありません。"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION);
    });
    EXPECT_FALSE(IsUnattendedRun());
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(written, "印刷できるプリンタがありません。\n");
}
