#include "platform/sheet/XmlShape.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace xml_shape_cpp {

bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsQuote(unsigned char c)
{
    return c == '"' || c == '\'';
}

// The reasons are UTF-8, as the reader's other reasons are.
std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// How a part's first four bytes tell UTF-32 and UTF-16, big- or little-endian (-1: any byte).
struct Signature
{
    int bytes[4];
    int unitBytes;
    bool bigEndian;
};
constexpr Signature kSignatures[] = {
    {{0, 0, 0xFE, 0xFF}, 4, true},    // UTF-32 with its byte-order mark
    {{0xFF, 0xFE, 0, 0}, 4, false},   //
    {{0, 0, 0, '<'}, 4, true},        // UTF-32 without
    {{'<', 0, 0, 0}, 4, false},       //
    {{0xFE, 0xFF, -1, -1}, 2, true},  // UTF-16 with its byte-order mark
    {{0xFF, 0xFE, -1, -1}, 2, false}, //
    {{0, '<', -1, -1}, 2, true},      // UTF-16 without
    {{'<', 0, -1, -1}, 2, false},     //
};

constexpr char kXmlns[] = "xmlns";
constexpr int kXmlnsMatched = 5, kPrefixDeclared = 6, kNoDeclaration = 7;
constexpr char kCData[] = "CDATA[";
constexpr int kCDataMatched = 6;

} // namespace xml_shape_cpp

namespace workbook_read {

namespace shape = xml_shape_cpp;

bool XmlShape::Follow(const unsigned char* bytes, std::size_t size)
{
    if (m_unitBytes == 0) {
        const std::size_t taken = std::min(size, m_held.size() - m_heldSize);
        std::copy_n(bytes, taken, m_held.begin() + std::ptrdiff_t(m_heldSize));
        m_heldSize += taken;
        if (m_heldSize < m_held.size())
            return true;
        TellEncoding();
        const auto head = m_held;
        m_heldSize = 0;
        FollowEncoded(head.data(), head.size());
        bytes += taken;
        size -= taken;
    }
    FollowEncoded(bytes, size);
    return m_passed == Bound::None;
}

std::string XmlShape::Reason(const std::string& partName) const
{
    switch (m_passed) {
    case Bound::Attributes: return partName + shape::Utf8(u8": 属性が多すぎる要素があります");
    case Bound::Depth: return partName + shape::Utf8(u8": 要素の入れ子が深すぎます");
    case Bound::Declarations: return partName + shape::Utf8(u8": 名前空間の宣言が多すぎます");
    case Bound::Held: return partName + shape::Utf8(u8": 長すぎるコメント、CDATA または処理命令があります");
    case Bound::None: break;
    }
    return partName;
}

// One byte of the markup; false when the byte ends the state it stands in and is read again in
// the next one. A byte the markup does not allow where it stands (which every XML reader refuses
// at that very byte) moves to the nearest state that keeps the lexer in step.
bool XmlShape::Step(unsigned char c)
{
    if ((m_state == State::Comment || m_state == State::CData || m_state == State::Instruction) &&
        ++m_heldBytes > kMaxHeldBytes) {
        m_passed = Bound::Held;
        return true;
    }
    switch (m_state) {
    case State::Text:
        if (c == '<')
            m_state = State::Markup;
        break;
    case State::Markup:
        m_heldBytes = 0;
        if (c == '/') {
            m_state = State::EndTag;
        } else if (c == '?') {
            m_state = State::Instruction;
            m_run = 0;
        } else if (c == '!') {
            m_state = State::Bang;
        } else {
            StartTag();
        }
        break;
    case State::StartName:
        if (shape::IsSpace(c))
            m_state = State::InTag;
        else if (c == '/')
            m_state = State::EmptyEnd;
        else if (c == '>')
            OpenElement();
        break;
    case State::InTag:
        if (c == '/') {
            m_state = State::EmptyEnd;
        } else if (c == '>') {
            OpenElement();
        } else if (c == '=') {
            m_state = State::BeforeValue;
        } else if (shape::IsQuote(c)) {
            m_state = State::Value;
            m_quote = c;
        } else if (!shape::IsSpace(c)) {
            StartAttribute(c);
        }
        break;
    case State::AttributeName:
        if (!shape::IsSpace(c) && c != '=' && c != '/' && c != '>') {
            MatchDeclaration(c);
            break;
        }
        EndAttributeName();
        m_state = State::InTag;
        return false;
    case State::BeforeValue:
        if (shape::IsQuote(c)) {
            m_state = State::Value;
            m_quote = c;
        } else if (!shape::IsSpace(c)) {
            m_state = State::InTag;
            return false;
        }
        break;
    case State::Value:
        if (c == m_quote)
            m_state = State::InTag;
        break;
    case State::EmptyEnd:
        if (c == '>') {
            // The element ends where it starts: its declarations leave scope with it.
            m_inScope -= m_tagDeclarations;
            m_state = State::Text;
        } else {
            m_state = State::InTag;
            return false;
        }
        break;
    case State::EndTag:
        if (c == '>')
            CloseElement();
        break;
    case State::Bang:
        if (c == '-') {
            m_state = State::CommentOpen;
        } else if (c == '[') {
            m_state = State::CDataOpen;
            m_run = 0;
        } else {
            m_state = State::Doctype;
            m_run = 0;
            return false;
        }
        break;
    case State::CommentOpen:
        m_state = State::Comment;
        m_run = 0;
        if (c != '-')
            return false;
        break;
    case State::Comment:
        if (c == '>' && m_run >= 2)
            m_state = State::Text;
        m_run = c == '-' ? m_run + 1 : 0;
        break;
    case State::CDataOpen:
        if (c == static_cast<unsigned char>(shape::kCData[m_run])) {
            if (++m_run == shape::kCDataMatched) {
                m_state = State::CData;
                m_run = 0;
            }
        } else {
            m_state = State::Doctype;
            m_run = 0;
            return false;
        }
        break;
    case State::CData:
        if (c == '>' && m_run >= 2)
            m_state = State::Text;
        m_run = c == ']' ? m_run + 1 : 0;
        break;
    case State::Instruction:
        if (c == '>' && m_run > 0)
            m_state = State::Text;
        m_run = c == '?';
        break;
    case State::Doctype:
        // The internal subset's declarations end in '>' inside its brackets; quoted literals may
        // hold any bracket. A comment in the subset is not followed: every reader refuses a
        // document type before it reads an element.
        if (shape::IsQuote(c)) {
            m_state = State::DoctypeQuoted;
            m_quote = c;
        } else if (c == '[') {
            ++m_run;
        } else if (c == ']' && m_run > 0) {
            --m_run;
        } else if (c == '>' && m_run == 0) {
            m_state = State::Text;
        }
        break;
    case State::DoctypeQuoted:
        if (c == m_quote)
            m_state = State::Doctype;
        break;
    }
    return true;
}

// UTF-16 and UTF-32 are told by their byte-order mark or by how the first '<' is written, as XML
// readers tell them; any other part is followed a byte at a time (UTF-8, and every encoding that
// writes ASCII as it stands).
void XmlShape::TellEncoding()
{
    m_unitBytes = 1;
    for (const auto& signature : shape::kSignatures) {
        if (std::equal(m_held.begin(), m_held.end(), std::begin(signature.bytes),
                       [](unsigned char held, int expected) { return expected < 0 || held == expected; })) {
            m_unitBytes = signature.unitBytes;
            m_bigEndian = signature.bigEndian;
            return;
        }
    }
}

void XmlShape::FollowEncoded(const unsigned char* bytes, std::size_t size)
{
    if (m_unitBytes == 1)
        FollowBytes(bytes, size);
    else
        FollowUnits(bytes, size);
}

void XmlShape::FollowBytes(const unsigned char* bytes, std::size_t size)
{
    const unsigned char* at = bytes;
    const unsigned char* const end = bytes + size;
    while (at != end && m_passed == Bound::None) {
        // Text and quoted values, most of a part's bytes, are passed over to the byte that ends them.
        if (m_state == State::Text || m_state == State::Value) {
            at = static_cast<const unsigned char*>(
                std::memchr(at, m_state == State::Text ? '<' : m_quote, std::size_t(end - at)));
            if (!at)
                return;
        }
        if (Step(*at))
            ++at;
    }
}

// Code units of two or four bytes, a unit cut by the end of a block held until its last byte.
void XmlShape::FollowUnits(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size && m_passed == Bound::None; ++i) {
        m_held[m_heldSize++] = bytes[i];
        if (m_heldSize < std::size_t(m_unitBytes))
            continue;
        m_heldSize = 0;
        std::uint32_t unit = 0;
        for (int b = 0; b < m_unitBytes; ++b)
            unit |= std::uint32_t(m_held[std::size_t(b)]) << (8 * (m_bigEndian ? m_unitBytes - 1 - b : b));
        // All markup is ASCII: any other character stands where a name's or a text's would.
        const unsigned char c = unit < 0x80 ? static_cast<unsigned char>(unit) : 0x80;
        while (!Step(c)) {
        }
    }
}

void XmlShape::StartTag()
{
    ++m_elements;
    // The reader looks the element's name up among the declarations in scope.
    m_lookups += m_inScope;
    if (m_depth >= kMaxDepth)
        m_passed = Bound::Depth;
    m_tagAttributes = 0;
    m_tagDeclarations = 0;
    m_state = State::StartName;
}

void XmlShape::StartAttribute(unsigned char c)
{
    ++m_attributes;
    // The reader compares each attribute with every earlier one of its tag, and looks its name up.
    m_comparisons += m_tagAttributes;
    m_lookups += m_inScope;
    if (++m_tagAttributes > kMaxAttributes)
        m_passed = Bound::Attributes;
    m_run = 0;
    m_state = State::AttributeName;
    MatchDeclaration(c);
}

// Follows the attribute's name against "xmlns" and "xmlns:".
void XmlShape::MatchDeclaration(unsigned char c)
{
    if (m_run == shape::kPrefixDeclared || m_run == shape::kNoDeclaration)
        return;
    if (m_run < shape::kXmlnsMatched && c == static_cast<unsigned char>(shape::kXmlns[m_run]))
        ++m_run;
    else if (m_run == shape::kXmlnsMatched && c == ':')
        m_run = shape::kPrefixDeclared;
    else
        m_run = shape::kNoDeclaration;
}

void XmlShape::EndAttributeName()
{
    if (m_run != shape::kXmlnsMatched && m_run != shape::kPrefixDeclared)
        return;
    ++m_tagDeclarations;
    if (++m_inScope > kMaxDeclarations)
        m_passed = Bound::Declarations;
}

void XmlShape::OpenElement()
{
    m_declared[std::size_t(m_depth++)] = std::uint8_t(m_tagDeclarations);
    m_state = State::Text;
}

// An end tag without a start tag is left to the XML reader, which refuses it.
void XmlShape::CloseElement()
{
    if (m_depth > 0)
        m_inScope -= m_declared[std::size_t(--m_depth)];
    m_state = State::Text;
}

} // namespace workbook_read
