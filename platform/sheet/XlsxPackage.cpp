#include "platform/sheet/XlsxPackage.h"

#include "platform/sheet/PartReader.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace xlsx_package_cpp {

using namespace workbook_read;

constexpr std::string_view kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
// The namespace of a document's relationships, which is also where their types are named: as
// transitional packages name it, and as strict ones do.
constexpr std::array<std::string_view, 2> kDocumentRelationships = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships",
};

// Whether the relationship type is the document relationship of that name ("worksheet").
bool IsType(std::string_view type, std::string_view name)
{
    return std::any_of(kDocumentRelationships.begin(), kDocumentRelationships.end(), [&](std::string_view ns) {
        return type.size() == ns.size() + 1 + name.size() && type.starts_with(ns) && type[ns.size()] == '/' &&
               type.ends_with(name);
    });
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
        Damage(relationship.target + ": パッケージの外を指しています");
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
                Damage(relationship.target + ": パッケージの外を指しています");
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
        Damage(name + ": パッケージにありません");
    return *entry;
}

// The relationships of a part by id; none when the part has no relationships part.
Relationships ReadRelationships(const ZipPackage& zip, const std::string& source, ReadBudget& budget)
{
    Relationships relationships;
    const ZipPackage::Entry* part = zip.Find(RelationshipsPart(source));
    if (!part)
        return relationships;
    PartReader reader(zip, *part, budget);
    while (reader.Next()) {
        if (!reader.AtStart("Relationship") || reader.NamespaceUri() != kRelationshipsNs)
            continue;
        Relationship relationship{reader.Attribute("Type").value_or(""), reader.Attribute("Target").value_or(""),
                                  reader.Attribute("TargetMode") == "External"};
        if (!relationships.emplace(reader.Attribute("Id").value_or(""), std::move(relationship)).second)
            Damage(reader.Name() + ": 一つの番号の関係が二つあります");
    }
    reader.Finish();
    return relationships;
}

// The first relationship of the type (by id); the end when there is none.
Relationships::const_iterator FirstOfType(const Relationships& relationships, std::string_view type)
{
    return std::find_if(relationships.begin(), relationships.end(),
                        [&](const auto& relationship) { return IsType(relationship.second.type, type); });
}

// The relationship id of the workbook's sheet the reader stands on, in either namespace.
std::string SheetRelationshipId(PartReader& reader)
{
    for (const std::string_view ns : kDocumentRelationships)
        if (std::optional<std::string> id = reader.Attribute("id", ns))
            return *id;
    return {};
}

struct SheetEntry
{
    std::string name, id;
};

// The sheets the workbook part lists: name and relationship id. Not a workbook when the part is
// another office document.
std::vector<SheetEntry> WorkbookSheets(const ZipPackage& zip, const ZipPackage::Entry& part, ReadBudget& budget)
{
    std::vector<SheetEntry> sheets;
    std::set<std::string> names;
    PartReader reader(zip, part, budget);
    bool first = true;
    while (reader.Next()) {
        if (reader.Kind() != PartReader::Node::Start)
            continue;
        if (std::exchange(first, false) && reader.LocalName() != "workbook")
            throw Refused{Refusal::NotWorkbook, {}};
        if (reader.LocalName() != "sheet")
            continue;
        SheetEntry sheet{reader.Attribute("name").value_or(""), SheetRelationshipId(reader)};
        if (!names.insert(sheet.name).second)
            Damage(reader.Name() + ": 同じ名前のシートが二つあります: " + sheet.name);
        // Every sheet is kept and read: a few bytes must not make millions of them.
        budget.SpendSheet();
        sheets.push_back(std::move(sheet));
    }
    reader.Finish();
    if (sheets.empty())
        Damage(reader.Name() + ": シートがありません");
    return sheets;
}

} // namespace xlsx_package_cpp

bool XlsxPackage::IsPackage(const ZipPackage& zip)
{
    for (const char* part : {"_rels/.rels", "[Content_Types].xml", "xl/workbook.xml"})
        if (zip.Find(part))
            return true;
    return false;
}

XlsxPackage XlsxPackage::Find(const ZipPackage& zip, workbook_read::ReadBudget& budget)
{
    using namespace xlsx_package_cpp;
    // A package whose own relationships part is missing has lost the way to its workbook.
    PartEntry(zip, RelationshipsPart(""));
    const Relationships packageRelationships = ReadRelationships(zip, "", budget);
    const auto document = FirstOfType(packageRelationships, "officeDocument");
    if (document == packageRelationships.end())
        throw Refused{Refusal::NotWorkbook, {}};
    const std::string workbookName = ResolveTarget("", document->second);
    const std::vector<SheetEntry> sheets = WorkbookSheets(zip, PartEntry(zip, workbookName), budget);
    const Relationships relationships = ReadRelationships(zip, workbookName, budget);

    XlsxPackage package;
    std::set<const ZipPackage::Entry*> read;
    for (const SheetEntry& sheet : sheets) {
        const auto relationship = relationships.find(sheet.id);
        if (relationship == relationships.end())
            Damage(sheet.name + ": ブックがこのシートの部品を示していません");
        const ZipPackage::Entry& part = PartEntry(zip, ResolveTarget(workbookName, relationship->second));
        // Chart and dialog sheets hold no cells.
        const bool worksheet = IsType(relationship->second.type, "worksheet");
        // One part read for many sheets would cost its reading as many times.
        if (worksheet && !read.insert(&part).second)
            Damage(part.name + ": 二つのシートの部品です");
        package.sheets.push_back({sheet.name, worksheet ? &part : nullptr});
    }
    const auto strings = FirstOfType(relationships, "sharedStrings");
    if (strings != relationships.end())
        package.strings = &PartEntry(zip, ResolveTarget(workbookName, strings->second));
    return package;
}
