#include "platform/sheet/WorkbookReadGuards.h"

#include "platform/sheet/Workbook.h"

#include <cctype>
#include <utility>

namespace workbook_read_guards_cpp {

using namespace workbook_read;

// What the cells read may cost, far more than any workbook of this program needs: a few bytes of
// XML can ask for much more (repetitions, one long text in many cells) and would take gigabytes.
constexpr long long kMaxCellBytes = 256LL << 20;
// A cell as the sheet keeps it (value and map node), and the text beyond what fits in the value.
constexpr long long kCellBytes = 96;
// The longest run of XML a cell's text can take (each character written as a character reference).
constexpr std::size_t kMaxTextRunBytes = 10 * kMaxCellCharacters;
// Parts up to this size are read whole to see that their XML is complete.
constexpr std::size_t kReadWholeBytes = 1 << 20;

void CheckWholeXml(const Part& part, const std::string& name)
{
    PartXmlReader xml(part);
    while (!xml.atEnd())
        xml.readNext();
    CheckXml(xml, name);
}

// True when the part ends with its document element's end tag, as a part that was not cut does.
bool EndsWithRootEndTag(const Part& part)
{
    const std::string_view xml(reinterpret_cast<const char*>(part.data()), part.size());
    std::size_t at = 0;
    // The first start tag: past the declaration, processing instructions, comments and the DTD.
    while ((at = xml.find('<', at)) != std::string_view::npos && at + 1 < xml.size() &&
           (xml[at + 1] == '?' || xml[at + 1] == '!'))
        ++at;
    if (at == std::string_view::npos || at + 1 >= xml.size())
        return false;
    const std::size_t nameEnd = xml.find_first_of(" \t\r\n/>", at + 1);
    if (nameEnd == std::string_view::npos)
        return false;
    const std::string_view root = xml.substr(at + 1, nameEnd - at - 1);
    std::string_view rest = xml.substr(nameEnd);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
    if (rest.size() < 1 || rest.back() != '>')
        return false;
    rest.remove_suffix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
    const std::string endTag = "</" + std::string(root);
    return rest.size() >= endTag.size() && rest.substr(rest.size() - endTag.size()) == endTag;
}

} // namespace workbook_read_guards_cpp

namespace workbook_read {

namespace guards = workbook_read_guards_cpp;

void Damage(std::string detail)
{
    throw Refused{Refusal::Damaged, std::move(detail)};
}

void TooLarge(std::string detail)
{
    throw Refused{Refusal::TooLarge, std::move(detail)};
}

PartBuffer::PartBuffer(const Part& part)
    : m_bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(part.data()), qsizetype(part.size())))
{
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
}

std::string CellText(std::string_view utf8)
{
    if (utf8.size() > kMaxCellCharacters) {
        std::size_t characters = 0;
        for (unsigned char c : utf8)
            characters += (c & 0xC0) != 0x80;
        if (characters > kMaxCellCharacters)
            Damage("a cell's text is longer than " + std::to_string(kMaxCellCharacters) + " characters");
    }
    return std::string(utf8);
}

void AppendCellText(std::string& text, const QString& run)
{
    text += run.toStdString();
    if (text.size() > 4 * kMaxCellCharacters)
        CellText(text);
}

void CellBudget::Spend(long long cells, std::size_t textBytes)
{
    m_bytes += cells * (guards::kCellBytes + (textBytes > 15 ? static_cast<long long>(textBytes) + 1 : 0));
    if (m_bytes > guards::kMaxCellBytes)
        TooLarge();
}

void PlaceCell(SheetWorksheet& sheet, CellBudget& budget, long long row, long long col, SheetValue value)
{
    if (row < 0 || col < 0 || row >= kSheetMaxRows || col >= kSheetMaxColumns)
        Damage("a cell outside the sheet");
    budget.Spend(1, value.GetText().size());
    sheet.SetCell(int(row), int(col), std::move(value));
}

std::tuple<int, int, int, int> ReferenceArea(std::string_view reference)
{
    std::string plain;
    const std::size_t bang = reference.rfind('!');
    for (char ch : reference.substr(bang == std::string_view::npos ? 0 : bang + 1))
        if (ch != '$')
            plain += ch;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!ParseSheetAddress(plain, top, left, bottom, right))
        Damage("a reference outside the sheet: " + std::string(reference.substr(0, 40)));
    return {top, left, bottom, right};
}

bool TextRuns::Follow(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        m_run = bytes[i] == '<' || bytes[i] == '>' ? 0 : m_run + 1;
        if (m_run > guards::kMaxTextRunBytes)
            return false;
    }
    return true;
}

std::string TextRuns::Reason(const std::string& name)
{
    return name + ": a text longer than " + std::to_string(kMaxCellCharacters) + " characters";
}

void CheckTextRuns(const Part& part, const std::string& name)
{
    if (!TextRuns().Follow(part.data(), part.size()))
        Damage(TextRuns::Reason(name));
}

void CheckXml(const QXmlStreamReader& xml, const std::string& name)
{
    if (xml.hasError())
        Damage(name + ": " + xml.errorString().toStdString());
}

// A part of the size only sheets and string tables reach is read whole only when the cheap check
// of its end cannot tell (Qt's reader takes a second for 30 MB).
void CheckComplete(const Part& part, const std::string& name)
{
    if (part.size() <= guards::kReadWholeBytes || !guards::EndsWithRootEndTag(part))
        guards::CheckWholeXml(part, name);
}

} // namespace workbook_read
