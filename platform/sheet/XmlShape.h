// The shape of a part's XML followed byte by byte as it passes, before any XML reader parses it:
// the XML reader compares each attribute of a tag with every earlier one, and resolves each name
// through the namespace declarations in scope, so a tag of 30,000 attributes or 100,000 nested
// declarations costs seconds inside the reader, before it hands us a single token. The markup is
// lexed only as far as its shape needs (tags, attribute names and quoted values, comments, CDATA,
// processing instructions, a document type skipped whole), one block after another, and what it
// saw is counted for the reader's work budget. Parts in UTF-16 or UTF-32 are followed by their
// code units.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace workbook_read {

class XmlShape
{
public:
    // Far above what any writer puts on one element (a spreadsheet program's root carries a few
    // dozen namespace declarations and attributes, a cell a handful), far below the thousands at
    // which the XML reader takes noticeable time comparing them.
    static constexpr int kMaxAttributes = 256;
    // Sheets nest a dozen or two levels (rows in groups, rich text in a cell).
    static constexpr int kMaxDepth = 256;
    // Declarations in scope at once: a spreadsheet program's content part declares 35 on its root,
    // and its other elements declare none of their own.
    static constexpr int kMaxDeclarations = 64;
    // The XML reader holds a comment, a CDATA section or a processing instruction whole before
    // it hands it on as one node: 127 MB of them took seconds and twice their size in memory before
    // any budget saw a step. Their text and end may take as many bytes as a run of text.
    static constexpr std::size_t kMaxHeldBytes = 10 * kMaxCellCharacters;

    // False once the bytes given so far pass a bound of the shape; stays false. A part's first four
    // bytes are held until they tell its encoding.
    bool Follow(const unsigned char* bytes, std::size_t size);
    // Why the named part was refused, in the user's language (UTF-8).
    std::string Reason(const std::string& partName) const;
    // Start tags and attributes seen so far.
    long long Elements() const { return m_elements; }
    long long Attributes() const { return m_attributes; }
    // What the XML reader does for the names seen so far beyond reading them, in steps of the
    // reader (a node, about a hundred nanoseconds): an attribute (a quarter of a step), its
    // comparisons with the earlier attributes of its tag, and the look-ups of names among the
    // declarations in scope, each a comparison of two pointers. A spreadsheet program's content part declares 35 prefixes on its
    // root, which every name of its million cells is looked up among.
    long long NameWork() const { return m_attributes / 4 + m_comparisons / 4 + m_lookups / 64; }

private:
    enum class State : std::uint8_t {
        Text,
        Markup,        // after '<'
        StartName,     // the name of a start tag
        InTag,         // between a start tag's attributes
        AttributeName, //
        BeforeValue,   // after '='
        Value,         // inside a quoted value
        EmptyEnd,      // after '/' in a start tag
        EndTag,        // "</" up to '>'
        Bang,          // after "<!"
        CommentOpen,   // after "<!-"
        Comment,       //
        CDataOpen,     // after "<![", matching "CDATA["
        CData,         //
        Instruction,   // "<?" up to "?>"
        Doctype,       // "<!DOCTYPE" up to its '>', over a bracketed internal subset
        DoctypeQuoted, // a quoted literal in the document type
    };
    enum class Bound : std::uint8_t { None, Attributes, Depth, Declarations, Held };

    void TellEncoding();
    void FollowEncoded(const unsigned char* bytes, std::size_t size);
    void FollowBytes(const unsigned char* bytes, std::size_t size);
    void FollowUnits(const unsigned char* bytes, std::size_t size);
    bool Step(unsigned char c);
    void StartTag();
    void StartAttribute(unsigned char c);
    void MatchDeclaration(unsigned char c);
    void EndAttributeName();
    void OpenElement();
    void CloseElement();

    // Bytes of a code unit: 0 until the part's first four bytes have told it, then 1, 2 or 4.
    int m_unitBytes = 0;
    bool m_bigEndian = false;
    // The first bytes until they tell the encoding, then those of a code unit cut by a block.
    std::array<unsigned char, 4> m_held{};
    std::size_t m_heldSize = 0;
    State m_state = State::Text;
    Bound m_passed = Bound::None;
    unsigned char m_quote = 0;
    // Within a state: the run of '-', ']' or '?' that may end it, the characters of "CDATA[" or
    // "xmlns" matched, or the depth of brackets in a document type.
    int m_run = 0;
    // The bytes of the comment, CDATA section or instruction the state is in.
    std::size_t m_heldBytes = 0;
    int m_tagAttributes = 0;
    int m_tagDeclarations = 0;
    int m_inScope = 0;
    int m_depth = 0;
    // The declarations of each open element, which leave scope with it.
    std::array<std::uint8_t, kMaxDepth> m_declared{};
    long long m_elements = 0;
    long long m_attributes = 0;
    long long m_comparisons = 0;
    long long m_lookups = 0;
};

} // namespace workbook_read
