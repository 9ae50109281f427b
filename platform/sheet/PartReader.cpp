#include "platform/sheet/PartReader.h"

#include "platform/sheet/XmlEncoding.h"

#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <cstring>
#include <new>

namespace part_reader_cpp {

inline std::string_view View(const xmlChar* text)
{
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// Whether the text is the name, without measuring the text first: a sheet's millions of names are
// compared a few times each.
inline bool Equals(const xmlChar* text, std::string_view name)
{
    const auto* chars = reinterpret_cast<const char*>(text);
    return chars && std::strncmp(chars, name.data(), name.size()) == 0 && chars[name.size()] == '\0';
}

inline std::string_view Uri(const xmlNs* ns)
{
    return ns ? View(ns->href) : std::string_view();
}

// An attribute's value: its text nodes (a part has no entities that would stand among them).
std::string Value(const xmlAttr& attribute)
{
    std::string value;
    for (const xmlNode* child = attribute.children; child; child = child->next)
        value += View(child->content);
    return value;
}

// Keeps the part's first error (not its warnings) in the user's language: an encoding the reader
// does not know by its name, anything else by the line it stands on (the reader's own texts are
// English).
void KeepError(void* error, xmlErrorPtr report)
{
    auto& kept = *static_cast<std::string*>(error);
    if (!report || report->level < XML_ERR_ERROR || !kept.empty())
        return;
    if (report->code == XML_ERR_UNSUPPORTED_ENCODING)
        kept = "対応していない文字コードです: " +
               std::string(View(reinterpret_cast<const xmlChar*>(report->str1)).substr(0, 40));
    else
        kept = "XML が正しくありません (" + std::to_string(report->line) + " 行目)";
}

} // namespace part_reader_cpp

PartReader::PartReader(const ZipPackage& zip, const ZipPackage::Entry& entry, workbook_read::ReadBudget& budget)
    : m_part(zip, entry), m_budget(budget)
{
    workbook_read::DecodeShiftJisAsCp932();
    // No network, no external document type, no entities expanded: a part is read by itself.
    m_reader = xmlReaderForIO(&PartReader::ReadBytes, nullptr, this, nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
    if (!m_reader)
        throw std::bad_alloc();
    xmlTextReaderSetStructuredErrorHandler(m_reader, &part_reader_cpp::KeepError, &m_error);
}

PartReader::~PartReader()
{
    xmlFreeTextReader(m_reader);
}

int PartReader::ReadBytes(void* reader, char* buffer, int size)
{
    return int(static_cast<PartReader*>(reader)->m_part.read(buffer, size));
}

bool PartReader::Next()
{
    if (m_emptyEnd) {
        m_emptyEnd = false;
        m_kind = Node::End;
        return true;
    }
    if (!m_error.empty())
        return false;
    const int read = xmlTextReaderRead(m_reader);
    if (read != 1) {
        if (read < 0 && m_error.empty())
            m_error = "XML が正しくありません";
        m_kind = Node::Other;
        return false;
    }
    const int type = xmlTextReaderNodeType(m_reader);
    // Space between elements (a writer's indentation) costs its bytes, not a step of its own.
    const bool space = type == XML_READER_TYPE_WHITESPACE || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
    const long long markupWork = m_part.MarkupWork();
    m_budget.Step(m_part.Unpacked(), (space ? 0 : 1) + markupWork - m_chargedMarkupWork);
    m_chargedMarkupWork = markupWork;
    switch (type) {
    case XML_READER_TYPE_ELEMENT:
        m_kind = Node::Start;
        m_emptyEnd = xmlTextReaderIsEmptyElement(m_reader) == 1;
        break;
    case XML_READER_TYPE_END_ELEMENT: m_kind = Node::End; break;
    case XML_READER_TYPE_TEXT:
    case XML_READER_TYPE_CDATA:
    case XML_READER_TYPE_WHITESPACE:
    case XML_READER_TYPE_SIGNIFICANT_WHITESPACE: m_kind = Node::Text; break;
    case XML_READER_TYPE_DOCUMENT_TYPE:
        // The shape refuses a document type at its first bytes; a reader that saw one anyway must
        // not read on, as its entities would expand, reach outside the file, or leave cells empty.
        workbook_read::Damage(Name() + ": 文書型宣言があります");
    case XML_READER_TYPE_ENTITY_REFERENCE: workbook_read::Damage(Name() + ": 定義されていない実体参照があります");
    default: m_kind = Node::Other; break;
    }
    return true;
}

std::string_view PartReader::LocalName() const
{
    return part_reader_cpp::View(xmlTextReaderConstLocalName(m_reader));
}

bool PartReader::IsNamed(std::string_view localName) const
{
    return part_reader_cpp::Equals(xmlTextReaderConstLocalName(m_reader), localName);
}

// Read from the element's node: the reader's own accessor looks every URI up in its dictionary
// first, which took a third of an .ods file's reading.
std::string_view PartReader::NamespaceUri() const
{
    const xmlNode* node = xmlTextReaderCurrentNode(m_reader);
    return node ? part_reader_cpp::Uri(node->ns) : std::string_view();
}

std::optional<std::string> PartReader::Attribute(std::string_view localName, std::string_view namespaceUri) const
{
    using namespace part_reader_cpp;
    if (m_kind != Node::Start)
        return std::nullopt;
    // The local name first: most attributes are told from the one asked for by it alone.
    for (const xmlAttr* attribute = xmlTextReaderCurrentNode(m_reader)->properties; attribute;
         attribute = attribute->next) {
        if (Equals(attribute->name, localName) &&
            (namespaceUri.empty() ? attribute->ns == nullptr : Uri(attribute->ns) == namespaceUri))
            return Value(*attribute);
    }
    return std::nullopt;
}

std::string_view PartReader::Text() const
{
    return part_reader_cpp::View(xmlTextReaderConstValue(m_reader));
}

void PartReader::Skip()
{
    for (int depth = 1; depth > 0 && Next();) {
        if (m_kind == Node::Start)
            ++depth;
        else if (m_kind == Node::End)
            --depth;
    }
}

void PartReader::AppendText(std::string& text)
{
    for (int depth = 1; depth > 0 && Next();) {
        if (m_kind == Node::Text) {
            text += Text();
            // No character takes more than seven bytes (an escape), so a text this long is longer
            // than a cell holds; a shorter one is checked once its escapes are decoded.
            if (text.size() > 7 * workbook_read::kMaxCellCharacters)
                workbook_read::CellText(workbook_read::DecodeEscapes(text));
        } else if (m_kind == Node::End) {
            --depth;
        } else if (m_kind == Node::Start) {
            ++depth;
        }
    }
}

void PartReader::Finish()
{
    while (Next()) {
    }
    // The part's own damage first: the XML reader sees only that its input ended early.
    m_part.Check();
    if (!m_error.empty())
        workbook_read::Damage(Name() + ": " + m_error);
    if (!m_part.Ended())
        workbook_read::Damage(Name() + ": 最後まで読めません");
    m_budget.EndPart(m_part.Unpacked());
}
