// What every part of the workbook reader holds to: the limits of what a workbook may cost, the
// refusals it throws while reading, and the checks of texts, cells and XML parts that keep a
// hostile file from costing gigabytes or being read in part.
#pragma once

#include "platform/sheet/SheetValue.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class SheetWorksheet;

namespace workbook_read {

// Limits far above any workbook this program writes or reads, far below what hurts the machine.
inline constexpr std::int64_t kMaxFileBytes = 64LL << 20;
inline constexpr std::uint64_t kMaxPartBytes = 128ULL << 20;
inline constexpr std::uint64_t kMaxUnpackedBytes = 256ULL << 20;
// The most characters a spreadsheet cell holds; a longer text comes from no spreadsheet program.
inline constexpr std::size_t kMaxCellCharacters = 32767;

enum class Refusal { NotWorkbook, TooLarge, Damaged };

// The reader's own reasons to refuse, thrown while reading and turned into the user's message.
struct Refused
{
    Refusal why;
    std::string detail;
};

[[noreturn]] void Damage(std::string detail);
[[noreturn]] void TooLarge(std::string detail = {});

using Part = std::vector<unsigned char>;

// A reader of a part's XML that decodes it a block at a time: given all the bytes at once, Qt's
// reader first decodes them whole, at twice their size.
class PartBuffer
{
protected:
    explicit PartBuffer(const Part& part);
    QByteArray m_bytes;
    QBuffer m_buffer;
};

class PartXmlReader : private PartBuffer, public QXmlStreamReader
{
public:
    explicit PartXmlReader(const Part& part) : PartBuffer(part), QXmlStreamReader(&m_buffer) {}
};

// A text for a cell; throws Refused when it is longer than a cell holds.
std::string CellText(std::string_view utf8);
// Appends a run of a cell's text; throws Refused as soon as the text is longer than a cell holds.
void AppendCellText(std::string& text, const QString& run);

// What the cells read so far cost; throws Refused once that passes what a workbook may cost.
class CellBudget
{
public:
    void Spend(long long cells, std::size_t textBytes);

private:
    long long m_bytes = 0;
};

// Puts a value read into the sheet; a cell outside the sheet is damage.
void PlaceCell(SheetWorksheet& sheet, CellBudget& budget, long long row, long long col, SheetValue value);

// The area of a reference as the sheet parts write it ("Sheet1!$A$1:$B$2"), 0-based top, left,
// bottom, right; a malformed one, or one outside the sheet, is damage.
std::tuple<int, int, int, int> ReferenceArea(std::string_view reference);

// A run of XML between markup longer than any cell's text is damage; found before any XML reader
// builds it (a 100 MB text would take seconds and a gigabyte).
class TextRuns
{
public:
    // False once a run of the bytes given so far is longer than any cell's text can take.
    bool Follow(const unsigned char* bytes, std::size_t size);
    static std::string Reason(const std::string& name);

private:
    std::size_t m_run = 0;
};
void CheckTextRuns(const Part& part, const std::string& name);
// The reader's error, if any, as damage in the named part.
void CheckXml(const QXmlStreamReader& xml, const std::string& name);
// A part cut short (its end tags missing) or otherwise not well-formed is damage: liborcus would
// read what stands before the cut without a word.
void CheckComplete(const Part& part, const std::string& name);

} // namespace workbook_read
