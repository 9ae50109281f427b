// One XML part of a workbook, read node by node with libxml2's reader as the part is unpacked,
// every node a step of the workbook's read budget. A part is read whole or refused: damage in its
// bytes (size, CRC-32, a text longer than a cell holds, a shape past the bounds), XML that is not
// well-formed or cut short, an encoding that is not one of a spreadsheet's, and a document type
// (whose entities would expand, reach outside the file, or leave cells empty without a word).
// An empty element (<a/>) gives its end like any other.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"
#include "platform/sheet/ZipPackage.h"
#include "platform/sheet/ZipPartDevice.h"

#include <optional>
#include <string>
#include <string_view>

struct _xmlTextReader;

class PartReader
{
public:
    enum class Node { Start, End, Text, Other };

    PartReader(const ZipPackage& zip, const ZipPackage::Entry& entry, workbook_read::ReadBudget& budget);
    ~PartReader();
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    const std::string& Name() const { return m_part.Name(); }
    // The next node, counted; false past the last one, or once the part was found damaged.
    bool Next();
    Node Kind() const { return m_kind; }
    // The local name and namespace of the element the reader stands on (its start or end).
    std::string_view LocalName() const;
    std::string_view NamespaceUri() const;
    // Whether the element the reader stands on has that local name; cheaper than comparing
    // LocalName(), which measures the name first.
    bool IsNamed(std::string_view localName) const;
    // Whether the reader stands on the start of an element of that local name.
    bool AtStart(std::string_view localName) const { return m_kind == Node::Start && IsNamed(localName); }
    // The value of the start tag's attribute of that local name and namespace (none for an
    // attribute without a prefix).
    std::optional<std::string> Attribute(std::string_view localName, std::string_view namespaceUri = {}) const;
    // The text of the text node the reader stands on.
    std::string_view Text() const;
    // Past the end of the element the reader stands on.
    void Skip();
    // The text of the element the reader stands on, to its end, added to `text`; the texts of
    // elements inside it count too. Throws Refused once the text is longer than a cell holds with
    // its escapes ("_x000D_") decoded.
    void AppendText(std::string& text);
    // Reads what is left and throws Refused unless the part was whole and well-formed.
    void Finish();

private:
    static int ReadBytes(void* reader, char* buffer, int size);

    ZipPartDevice m_part;
    workbook_read::ReadBudget& m_budget;
    _xmlTextReader* m_reader = nullptr;
    Node m_kind = Node::Other;
    // An empty element's end is given after its start.
    bool m_emptyEnd = false;
    std::string m_error;
    long long m_chargedMarkupWork = 0;
};
