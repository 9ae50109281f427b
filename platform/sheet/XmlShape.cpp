#include "platform/sheet/XmlShape.h"

#include "platform/sheet/XmlEncoding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace xml_shape_cpp {

constexpr bool IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr bool IsQuote(unsigned char c)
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

// "<?xm" in EBCDIC, whose code page the XML reader takes from the declaration that follows: none
// of its markup is in ASCII.
constexpr std::array<unsigned char, 4> kEbcdic = {0x4C, 0x6F, 0xA7, 0x94};

// The encoding an XML declaration names ("xml version=\"1.0\" encoding=\"UTF-8\"?>"); none when it
// names none or is not written as one, which the XML reader refuses.
std::optional<std::string_view> DeclaredEncoding(std::string_view declaration)
{
    const auto skipSpace = [&](std::size_t at) {
        while (at < declaration.size() && IsSpace(static_cast<unsigned char>(declaration[at])))
            ++at;
        return at;
    };
    for (std::size_t at = skipSpace(3); at < declaration.size();) {
        const std::size_t name = at;
        while (at < declaration.size() && declaration[at] != '=' &&
               !IsSpace(static_cast<unsigned char>(declaration[at])))
            ++at;
        const std::string_view key = declaration.substr(name, at - name);
        at = skipSpace(at);
        if (at == declaration.size() || declaration[at] != '=')
            return std::nullopt;
        at = skipSpace(at + 1);
        if (at == declaration.size() || !IsQuote(static_cast<unsigned char>(declaration[at])))
            return std::nullopt;
        const std::size_t value = at + 1, end = declaration.find(declaration[at], value);
        if (end == std::string_view::npos)
            return std::nullopt;
        if (key == "encoding")
            return declaration.substr(value, end - value);
        at = skipSpace(end + 1);
    }
    return std::nullopt;
}

// The bytes that end a tag's or an attribute's name.
constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> ends{};
    for (const char c : std::string_view(" \t\r\n/>="))
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// libxml2's reader feeds its parser blocks of 512 bytes, and the parser looks through a tag, comment
// or instruction it holds unfinished again for every block: one of n bytes costs about n / 512 looks
// through half of it.
constexpr std::size_t kReaderBlockBytes = 512;

constexpr char kXmlns[] = "xmlns";
constexpr int kXmlnsMatched = 5, kPrefixDeclared = 6, kNoDeclaration = 7;
constexpr char kCData[] = "CDATA[";
constexpr int kCDataMatched = 6;
constexpr char kDoctype[] = "DOCTYPE";
constexpr int kDoctypeMatched = 7;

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
    const auto says = [&](const char8_t* text) { return partName + shape::Utf8(text); };
    switch (m_passed) {
    case Bound::Attributes: return says(u8": 属性が多すぎる要素があります");
    case Bound::Depth: return says(u8": 要素の入れ子が深すぎます");
    case Bound::Declarations: return says(u8": 名前空間の宣言が多すぎます");
    case Bound::Text:
        return partName + ": " + std::to_string(kMaxCellCharacters) + shape::Utf8(u8" 文字より長い文字列があります");
    case Bound::Tag: return says(u8": 長すぎるタグがあります");
    case Bound::Held: return says(u8": 長すぎるコメント、CDATA または処理命令があります");
    case Bound::CommentDashes: return says(u8": コメントの中に -- があります");
    case Bound::DocumentType: return says(u8": 文書型宣言があります");
    case Bound::XmlDeclaration: return says(u8": XML 宣言が長すぎます");
    case Bound::UnknownEncoding: return says(u8": 対応していない文字コードです: ") + m_encoding.substr(0, 40);
    case Bound::OtherEncoding: return says(u8": 宣言と違う文字コードで書かれています: ") + m_encoding.substr(0, 40);
    case Bound::None: break;
    }
    return partName;
}

// One character of the markup; false when it ends the state it stands in and is read again in
// the next one. A character the markup does not allow where it stands (which every XML reader
// refuses at that very character) moves to the nearest state that keeps the lexer in step.
bool XmlShape::Step(unsigned char c)
{
    switch (m_state) {
    case State::Text:
        if (c == '<')
            m_state = State::Markup;
        break;
    case State::Markup:
        if (c == '/') {
            m_state = State::EndTag;
        } else if (c == '?') {
            m_state = State::Instruction;
            m_run = 0;
            m_instruction.clear();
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
            m_state = State::DoctypeOpen;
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
        // "--" ends a comment and stands nowhere else in it. The XML reader refuses a part with
        // such a pair anyway, but only at the comment's end, after reporting each pair, at a cost
        // that grows faster than the dashes.
        if (m_run == 2) {
            if (c != '>') {
                m_passed = Bound::CommentDashes;
                break;
            }
            m_state = State::Text;
        }
        m_run = c == '-' ? m_run + 1 : 0;
        break;
    case State::CDataOpen:
        if (c != static_cast<unsigned char>(shape::kCData[m_run])) {
            m_state = State::Text;
            return false;
        }
        if (++m_run == shape::kCDataMatched) {
            m_state = State::CData;
            m_run = 0;
        }
        break;
    case State::CData:
        if (c == '>' && m_run >= 2)
            m_state = State::Text;
        m_run = c == ']' ? m_run + 1 : 0;
        break;
    case State::DoctypeOpen:
        // No spreadsheet part has a document type, whose declarations the XML reader would parse
        // whole before it hands on the node.
        if (c != static_cast<unsigned char>(shape::kDoctype[m_run])) {
            m_state = State::Text;
            return false;
        }
        if (++m_run == shape::kDoctypeMatched)
            m_passed = Bound::DocumentType;
        break;
    case State::Instruction:
        if (m_instruction.size() <= kMaxXmlDeclarationBytes)
            m_instruction += char(c);
        if (c == '>' && m_run > 0)
            EndInstruction();
        m_run = c == '?';
        break;
    }
    return true;
}

// UTF-16 and UTF-32 are told by their byte-order mark or by how the first '<' is written, as XML
// readers tell them; any other part is followed a byte at a time (UTF-8, and every encoding that
// writes ASCII as it stands, until a declaration names a two-byte one), but for one that writes
// none of its markup in ASCII.
void XmlShape::TellEncoding()
{
    m_unitBytes = 1;
    if (m_held == shape::kEbcdic) {
        m_passed = Bound::UnknownEncoding;
        m_encoding = "EBCDIC";
        return;
    }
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
    if (m_unitBytes != 1) {
        FollowUnits(bytes, size);
        return;
    }
    // A declaration of a two-byte encoding ends where the XML reader begins decoding by it.
    const std::size_t followed = m_pairs ? 0 : FollowBytes(bytes, size);
    if (m_pairs)
        FollowPairs(bytes + followed, size - followed);
}

// The bytes followed, all of them but where a declaration names a two-byte encoding.
std::size_t XmlShape::FollowBytes(const unsigned char* bytes, std::size_t size)
{
    const unsigned char* at = bytes;
    const unsigned char* const end = bytes + size;
    while (at != end && m_passed == Bound::None) {
        const unsigned char* const stop = Pass(at, end);
        if (stop != at) {
            Extend(std::size_t(stop - at));
            if (stop == end || m_passed != Bound::None)
                break;
            at = stop;
        }
        Take(*at++, 1);
        if (m_pairs)
            break;
    }
    return std::size_t(at - bytes);
}

// A two-byte encoding's characters: a lead byte and the byte after it are one character that is
// no markup, whatever ASCII the second byte is; a lead byte cut by the end of a block waits for
// the next one.
void XmlShape::FollowPairs(const unsigned char* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size && m_passed == Bound::None; ++i) {
        const unsigned char c = bytes[i];
        if (m_lead) {
            m_lead = false;
            if (!m_pairs->trails[c]) {
                m_passed = Bound::OtherEncoding;
                return;
            }
            Take(0x80, 2);
        } else if (m_pairs->leads[c]) {
            m_lead = true;
        } else {
            Take(c, 1);
        }
    }
}

// The first byte from `at` that the state steps on: text, quoted values, end tags and the names of
// tags and attributes, most of a part's bytes, are passed over to the byte that ends them, which
// is what stepping on each would come to.
const unsigned char* XmlShape::Pass(const unsigned char* at, const unsigned char* end) const
{
    const auto find = [&](unsigned char c) {
        const auto* found = static_cast<const unsigned char*>(std::memchr(at, c, std::size_t(end - at)));
        return found ? found : end;
    };
    switch (m_state) {
    case State::Text: return find('<');
    case State::Value: return find(m_quote);
    case State::EndTag: return find('>');
    case State::AttributeName:
        // The first bytes of an attribute's name are matched against "xmlns:".
        if (m_run != shape::kPrefixDeclared && m_run != shape::kNoDeclaration)
            return at;
        [[fallthrough]];
    case State::StartName:
        while (at != end && !shape::kEndsName[*at])
            ++at;
        return at;
    default: return at;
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
        Take(unit < 0x80 ? static_cast<unsigned char>(unit) : 0x80, std::size_t(m_unitBytes));
    }
}

// A character of `bytes` bytes: it belongs to the run its state stands in, and a state it opens
// begins the next run.
void XmlShape::Take(unsigned char c, std::size_t bytes)
{
    Extend(bytes);
    if (m_passed != Bound::None)
        return;
    const State before = m_state;
    while (!Step(c)) {
    }
    if (m_state != before)
        BeginRun();
}

void XmlShape::Extend(std::size_t bytes)
{
    m_runBytes += bytes;
    if (m_runBytes <= kMaxRunBytes)
        return;
    switch (m_state) {
    case State::Text: m_passed = Bound::Text; break;
    case State::Comment:
    case State::CData:
    case State::Instruction: m_passed = Bound::Held; break;
    default: m_passed = Bound::Tag; break;
    }
}

// Text begins after markup, and markup after '<'; a comment, CDATA section or instruction after
// the bytes that open it. The markup just ended was held whole by the XML reader.
void XmlShape::BeginRun()
{
    switch (m_state) {
    case State::Text:
        m_rescannedBytes += static_cast<long long>(m_runBytes / shape::kReaderBlockBytes * (m_runBytes / 2));
        m_runBytes = 0;
        break;
    case State::Markup:
    case State::Comment:
    case State::CData:
    case State::Instruction: m_runBytes = 0; break;
    default: break;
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

// The XML declaration ("<?xml version=...?>") may name the encoding the XML reader decodes the rest
// of the part by: it must be one whose markup the shape follows, in the code units it has followed.
// Only the declaration's target is "xml" and a space.
void XmlShape::EndInstruction()
{
    m_state = State::Text;
    if (m_instruction.size() < 4 || m_instruction.compare(0, 3, "xml") != 0 ||
        !shape::IsSpace(static_cast<unsigned char>(m_instruction[3])))
        return;
    if (m_instruction.size() > kMaxXmlDeclarationBytes) {
        m_passed = Bound::XmlDeclaration;
        return;
    }
    const std::optional<std::string_view> declared = shape::DeclaredEncoding(m_instruction);
    if (!declared)
        return;
    const XmlEncoding* encoding = FindXmlEncoding(*declared);
    const bool followed =
        encoding &&
        (encoding->unitBytes == 0 ||
         (encoding->unitBytes == m_unitBytes && (encoding->bigEndian < 0 || encoding->bigEndian == int(m_bigEndian))));
    if (!followed) {
        m_passed = encoding ? Bound::OtherEncoding : Bound::UnknownEncoding;
        m_encoding = *declared;
    } else if (!m_pairs && encoding->pairs) {
        // A part followed in a two-byte encoding stays so: the XML reader refuses a declaration
        // anywhere but at the start.
        m_pairs = encoding->pairs;
        m_encoding = *declared;
    }
}

} // namespace workbook_read
