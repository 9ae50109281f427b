#include "platform/ui/FileDialog.h"

#include "platform/ui/Wnd.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <cstddef>

namespace FileDialogImpl {

CFileDialog::Hook& CurrentHook()
{
    static CFileDialog::Hook hook;
    return hook;
}

QString& LastFolder()
{
    static QString folder;
    return folder;
}

// The patterns as Qt reads them: separated by spaces, and "*" for every file, as "*.*" means to
// the system (here it would leave out names without a dot).
QString QtPatterns(const CString& patterns)
{
    QStringList each = ToQString(patterns).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    for (QString& pattern : each)
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    return each.join(QLatin1Char(' '));
}

// What the dialog shows for a filter: its name as the system wrote it, which usually ends in its
// patterns ("ﾜｰｸﾌﾞｯｸ (*.xlsx;*.ods)"); a name without them gets them once.
QString ShownName(const CString& name, const CString& patterns)
{
    const QString text = ToQString(name).trimmed();
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (text.endsWith(QLatin1Char(')')) && open >= 0 && text.indexOf(QLatin1Char('*'), open) >= 0)
        return text;
    return text + QStringLiteral(" (") + QtPatterns(patterns) + QLatin1Char(')');
}

// Qt filters by the patterns in a filter's last parentheses and, with the details hidden, shows
// what stands before them: the shown name.
QString FilterText(const CString& name, const CString& patterns)
{
    return ShownName(name, patterns) + QStringLiteral(" (") + QtPatterns(patterns) + QLatin1Char(')');
}

// The filter chosen, 1-based; Qt gives it as shown or as the whole filter.
int ChosenFilter(const QString& chosen, const std::vector<std::pair<CString, CString>>& filters)
{
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const auto& [name, patterns] = filters[i];
        if (chosen == ShownName(name, patterns) || chosen == FilterText(name, patterns))
            return int(i) + 1;
    }
    return 0;
}

int Remember(int result, const CString& chosen)
{
    if (result == IDOK)
        LastFolder() = QFileInfo(ToQString(chosen)).absolutePath();
    return result;
}

} // namespace FileDialogImpl

CFileDialog::CFileDialog(BOOL openDialog, DWORD flags, CWnd* parent)
    : m_dwFlags(flags), m_bOpen(openDialog), m_pParent(parent)
{
}

CFileDialog::Hook CFileDialog::SetHook(Hook hook)
{
    return std::exchange(FileDialogImpl::CurrentHook(), std::move(hook));
}

int CFileDialog::DoModal()
{
    if (const Hook& hook = FileDialogImpl::CurrentHook())
        return FileDialogImpl::Remember(hook(*this), m_strFileName);
    QFileDialog dialog(m_pParent ? m_pParent->GetSafeHwnd() : nullptr, ToQString(m_strTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const auto& [name, pattern] : m_filters)
        filters << FileDialogImpl::FilterText(name, pattern);
    dialog.setNameFilters(filters);
    if (m_nFilterIndex >= 1 && m_nFilterIndex <= filters.size())
        dialog.selectNameFilter(filters[m_nFilterIndex - 1]);
    if (!m_strDefExt.IsEmpty())
        dialog.setDefaultSuffix(ToQString(m_strDefExt));
    dialog.setDirectory(ToQString(StartFolder()));
    if (!m_strFileName.IsEmpty())
        dialog.selectFile(ToQString(m_strFileName));
    QCheckBox* readOnly = nullptr;
    if (m_bOpen && !(m_dwFlags & OFN_HIDEREADONLY)) {
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            readOnly = new QCheckBox(QStringLiteral("読み取り専用ファイルとして開く(&R)"), &dialog);
            readOnly->setChecked((m_dwFlags & OFN_READONLY) != 0);
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_strFileName = FromQString(dialog.selectedFiles().first());
    FileDialogImpl::Remember(IDOK, m_strFileName);
    m_nFilterIndex = FileDialogImpl::ChosenFilter(dialog.selectedNameFilter(), m_filters);
    if (readOnly)
        m_dwFlags = readOnly->isChecked() ? (m_dwFlags | OFN_READONLY) : (m_dwFlags & ~OFN_READONLY);
    return IDOK;
}

CString CFileDialog::StartFolder() const
{
    if (!m_strInitialDir.IsEmpty())
        return m_strInitialDir;
    const QFileInfo proposed(ToQString(m_strFileName));
    if (!m_strFileName.IsEmpty() && !proposed.isRelative())
        return FromQString(proposed.absolutePath());
    if (!FileDialogImpl::LastFolder().isEmpty())
        return FromQString(FileDialogImpl::LastFolder());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FromQString(QDir(documents).exists() ? documents : QDir::homePath());
}
