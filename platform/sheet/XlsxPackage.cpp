#include "platform/sheet/XlsxPackage.h"

#include "platform/sheet/Workbook.h"

#include <QUrl>

#include <algorithm>
#include <set>
#include <utility>

namespace xlsx_package_cpp {

using namespace workbook_read;

// liborcus keeps the results of an array formula as a matrix of its whole range, 24 bytes a cell.
constexpr long long kMaxArrayFormulaCells = 1LL << 20;

const char* const kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const kDocumentRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Relationship
{
    std::string type, target;
    bool external = false;
};
using Relationships = std::map<std::string, Relationship>;

// The part holding the relationships of `part` ("" for the package's own).
std::string RelationshipsPart(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return part.substr(0, name) + "_rels/" + part.substr(name) + ".rels";
}

// A relationship's target as a part name, resolved against the part that names it: absolute from
// the package root, else from the source part's folder. Damage when it names no part of the package
// (another scheme, or a path above the root).
std::string ResolveTarget(const std::string& source, const Relationship& relationship)
{
    const std::string target = QUrl::fromPercentEncoding(QByteArray::fromStdString(relationship.target)).toStdString();
    const std::size_t colon = target.find(':');
    if (relationship.external || (colon != std::string::npos && colon < target.find('/')))
        Damage(relationship.target + ": outside the package");
    std::string path = target.substr(0, target.find('#'));
    if (path.rfind('/', 0) != 0)
        path = source.substr(0, source.rfind('/') + 1) + path;
    std::vector<std::string> segments;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string segment = path.substr(at, end - at);
        at = end + 1;
        if (segment == "..") {
            if (segments.empty())
                Damage(relationship.target + ": outside the package");
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
    }
    std::string part;
    for (const std::string& segment : segments)
        part += (part.empty() ? "" : "/") + segment;
    return part;
}

const ZipPackage::Entry& PartEntry(const ZipPackage& zip, const std::string& name)
{
    const ZipPackage::Entry* entry = zip.Find(name);
    if (!entry)
        Damage(name + ": not in the package");
    return *entry;
}

// The named part, unpacked, with no text in it longer than a cell holds.
Part TextPart(const ZipPackage& zip, const std::string& name)
{
    Part part = zip.Unpack(PartEntry(zip, name));
    CheckTextRuns(part, name);
    return part;
}

// The relationships of a part by id; none when the part has no relationships part.
Relationships ReadRelationships(const ZipPackage& zip, const std::string& source)
{
    Relationships relationships;
    const std::string name = RelationshipsPart(source);
    if (!zip.Find(name))
        return relationships;
    const Part part = TextPart(zip, name);
    PartXmlReader xml(part);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship" ||
            xml.namespaceUri() != QLatin1String(kRelationshipsNs))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        Relationship relationship{attributes.value("Type").toString().toStdString(),
                                  attributes.value("Target").toString().toStdString(),
                                  attributes.value("TargetMode") == u"External"};
        if (!relationships.emplace(attributes.value("Id").toString().toStdString(), std::move(relationship)).second)
            Damage(name + ": two relationships have one id");
    }
    CheckXml(xml, name);
    return relationships;
}

// The first relationship of the type (by id); the end when there is none.
Relationships::const_iterator FirstOfType(const Relationships& relationships, std::string_view type)
{
    return std::find_if(relationships.begin(), relationships.end(),
                        [&](const auto& relationship) { return EndsWith(relationship.second.type, type); });
}

struct SheetEntry
{
    std::string name, id;
};

// The sheets the workbook part lists: name and relationship id. Not a workbook when the part is
// another office document.
std::vector<SheetEntry> WorkbookSheets(const Part& part, const std::string& name)
{
    std::vector<SheetEntry> sheets;
    std::set<std::string> names;
    PartXmlReader xml(part);
    if (xml.readNextStartElement() && xml.name() != u"workbook")
        throw Refused{Refusal::NotWorkbook, {}};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
            continue;
        SheetEntry sheet;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == u"name" && attribute.namespaceUri().isEmpty())
                sheet.name = attribute.value().toString().toStdString();
            else if (attribute.name() == u"id" && attribute.namespaceUri() == QLatin1String(kDocumentRelationships))
                sheet.id = attribute.value().toString().toStdString();
        }
        if (!names.insert(sheet.name).second)
            Damage(name + ": two sheets named " + sheet.name);
        sheets.push_back(std::move(sheet));
    }
    CheckXml(xml, name);
    if (sheets.empty())
        Damage("no sheet");
    return sheets;
}

// Whether a sheet part must be read through: it may hold inline strings or array formulas, or
// write names and values in ways a look at its bytes cannot see through.
bool NeedsScan(const Part& part)
{
    const std::string_view xml(reinterpret_cast<const char*>(part.data()), part.size());
    for (std::string_view mark : {"inlineStr", "array", "&#", "<!"})
        if (xml.find(mark) != std::string_view::npos)
            return true;
    return false;
}

// The inline-string cells of one sheet part: <c t="inlineStr"><is><t>..</t></is></c>, the text
// possibly in runs (<r><t>..</t></r>); phonetic runs (<rPh>) are not part of the text. Rows and
// cells without a reference follow the one before them. The ranges of its array formulas are
// added to `arrayCells`; throws Refused when they are more than can be read.
std::vector<XlsxPackage::InlineCell> ScanSheetPart(const Part& part, const std::string& name, long long& arrayCells)
{
    std::vector<XlsxPackage::InlineCell> cells;
    PartXmlReader xml(part);
    long long row = -1, column = -1;
    bool inInline = false;
    int phonetic = 0;
    std::string text;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto local = xml.name();
            if (local == u"row") {
                bool ok = false;
                const int r = xml.attributes().value("r").toInt(&ok);
                row = ok && r >= 1 ? r - 1 : row + 1;
                column = -1;
            } else if (local == u"c") {
                const QString reference = xml.attributes().value("r").toString();
                if (reference.isEmpty()) {
                    ++column;
                } else {
                    const auto [top, left, bottom, right] = ReferenceArea(reference.toStdString());
                    row = top;
                    column = left;
                }
                inInline = xml.attributes().value("t") == u"inlineStr";
                text.clear();
            } else if (local == u"f" && xml.attributes().value("t") == u"array") {
                const auto [top, left, bottom, right] =
                    ReferenceArea(xml.attributes().value("ref").toString().toStdString());
                arrayCells += static_cast<long long>(bottom - top + 1) * (right - left + 1);
                if (arrayCells > kMaxArrayFormulaCells)
                    TooLarge(name + ": array formulas over too many cells");
            } else if (inInline && local == u"rPh") {
                ++phonetic;
            } else if (inInline && phonetic == 0 && local == u"t") {
                AppendCellText(text, xml.readElementText());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const auto local = xml.name();
            if (local == u"rPh" && phonetic > 0) {
                --phonetic;
            } else if (local == u"c" && inInline) {
                if (row < 0 || column < 0 || row >= kSheetMaxRows || column >= kSheetMaxColumns)
                    Damage(name + ": a cell outside the sheet");
                cells.push_back({int(row), int(column), CellText(text)});
                inInline = false;
            }
        }
    }
    CheckXml(xml, name);
    return cells;
}

std::string Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

std::string RelationshipXml(const std::string& id, const char* type, const std::string& target)
{
    return "<Relationship Id=\"" + Escaped(id) + "\" Type=\"" + kDocumentRelationships + "/" + type + "\" Target=\"" +
           target + "\"/>";
}

std::string OverrideXml(const std::string& part, const char* type)
{
    return "<Override PartName=\"/" + part + "\" ContentType=\"application/vnd.openxmlformats-officedocument." + type +
           "\"/>";
}

const char* const kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// Builds the package for liborcus from the checked parts, under the names it reads.
class CheckedPackage
{
public:
    explicit CheckedPackage(const Part& workbook)
        : m_types(OverrideXml("xl/workbook.xml", "spreadsheetml.sheet.main+xml"))
    {
        m_zip.Add("xl/workbook.xml", AsText(workbook));
        m_zip.Add("_rels/.rels", std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelationshipsNs + "\">" +
                                     RelationshipXml("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>");
    }

    void AddSheet(const std::string& id, const Part& part)
    {
        const std::string name = "worksheets/sheet" + std::to_string(++m_sheets) + ".xml";
        Add(id, "worksheet", name, "spreadsheetml.worksheet+xml", part);
    }

    void AddSharedStrings(const std::string& id, const Part& part)
    {
        Add(id, "sharedStrings", "sharedStrings.xml", "spreadsheetml.sharedStrings+xml", part);
    }

    std::string Finish()
    {
        m_zip.Add("xl/_rels/workbook.xml.rels", std::string(kXmlDeclaration) + "<Relationships xmlns=\"" +
                                                    kRelationshipsNs + "\">" + m_relationships + "</Relationships>");
        m_zip.Add(
            "[Content_Types].xml",
            std::string(kXmlDeclaration) +
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
                m_types + "</Types>");
        // The end record counts entries in 16 bits.
        if (m_zip.Count() > 0xFFFF)
            TooLarge("too many parts");
        return m_zip.Finish();
    }

private:
    static std::string_view AsText(const Part& part)
    {
        return {reinterpret_cast<const char*>(part.data()), part.size()};
    }

    void Add(const std::string& id, const char* type, const std::string& name, const char* contentType,
             const Part& part)
    {
        m_zip.Add("xl/" + name, AsText(part));
        m_relationships += RelationshipXml(id, type, name);
        m_types += OverrideXml("xl/" + name, contentType);
    }

    StoredZipWriter m_zip;
    std::string m_relationships, m_types;
    int m_sheets = 0;
};

} // namespace xlsx_package_cpp

bool XlsxPackage::IsPackage(const ZipPackage& zip)
{
    for (const char* part : {"_rels/.rels", "[Content_Types].xml", "xl/workbook.xml"})
        if (zip.Find(part))
            return true;
    return false;
}

XlsxPackage XlsxPackage::Check(const ZipPackage& zip)
{
    using namespace xlsx_package_cpp;
    // A package whose own relationships part is missing has lost the way to its workbook.
    PartEntry(zip, RelationshipsPart(""));
    const Relationships packageRelationships = ReadRelationships(zip, "");
    const auto document = FirstOfType(packageRelationships, "/officeDocument");
    if (document == packageRelationships.end())
        throw Refused{Refusal::NotWorkbook, {}};
    const std::string workbookName = ResolveTarget("", document->second);
    const Part workbook = TextPart(zip, workbookName);
    const std::vector<SheetEntry> sheets = WorkbookSheets(workbook, workbookName);
    const Relationships relationships = ReadRelationships(zip, workbookName);

    XlsxPackage result;
    CheckedPackage package(workbook);
    std::set<std::string> read;
    long long arrayCells = 0;
    for (const SheetEntry& sheet : sheets) {
        const auto relationship = relationships.find(sheet.id);
        if (relationship == relationships.end())
            Damage(sheet.name + ": the workbook names no part for this sheet");
        const std::string name = ResolveTarget(workbookName, relationship->second);
        PartEntry(zip, name);
        // Chart and dialog sheets hold no cells.
        if (!EndsWith(relationship->second.type, "/worksheet"))
            continue;
        // One part read for many sheets would cost its reading as many times.
        if (!read.insert(name).second)
            Damage(name + ": the part of two sheets");
        const Part part = TextPart(zip, name);
        if (NeedsScan(part)) {
            auto cells = ScanSheetPart(part, name, arrayCells);
            if (!cells.empty())
                result.inlineCells.emplace(sheet.name, std::move(cells));
        } else {
            CheckComplete(part, name);
        }
        package.AddSheet(sheet.id, part);
    }
    const auto strings = FirstOfType(relationships, "/sharedStrings");
    if (strings != relationships.end()) {
        const std::string name = ResolveTarget(workbookName, strings->second);
        const Part part = TextPart(zip, name);
        CheckComplete(part, name);
        package.AddSharedStrings(strings->first, part);
    }
    result.package = package.Finish();
    return result;
}
