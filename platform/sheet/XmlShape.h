// The shape of a part's XML followed byte by byte as it passes, before any XML reader parses it:
// the XML reader compares each attribute of a tag with every earlier one, and resolves each name
// through the namespace declarations in scope, so a tag of 30,000 attributes or 100,000 nested
// declarations costs seconds inside the reader, before it hands us a single token. It holds a tag,
// a comment or an instruction whole and looks for its end again for every block it is given, and it
// parses a document type's declarations whole before it hands on the node. The markup is lexed only
// as far as its shape needs (tags, attribute names and quoted values, comments, CDATA, processing
// instructions, the XML declaration's encoding), one block after another, and what it saw is
// counted for the reader's work budget. Parts in UTF-16 or UTF-32 are followed by their code units,
// and parts declared in a two-byte encoding (Shift_JIS, GBK, Big5) by their characters of one byte
// or two, whose second byte may be one of markup's ASCII bytes. A UTF-8 byte-order mark before such
// a declaration changes nothing: the XML reader this is built with (libxml2 2.9.14) lets the
// declaration win over the mark and decodes the part by the declared encoding, and so the shape
// follows it (the workbook tests read a Shift_JIS part behind a mark, which a reader that let the
// mark win would refuse as bad UTF-8). A comment is refused at its first pair of dashes that does
// not end it, which the XML reader would report and read on from.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace workbook_read {

struct TwoByteCode;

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
    // The bytes of a run of text (with the '<' that ends it), and of a tag (quoted values included),
    // a comment, a CDATA section or an instruction (after the bytes that open it, with those that
    // end it): the most a cell's text takes, each character written as a character reference. The
    // XML reader builds a longer text whole, and holds the others whole: 127 MB of them took
    // seconds and twice their size in memory before any budget saw a step.
    static constexpr std::size_t kMaxRunBytes = 10 * kMaxCellCharacters;
    // An XML declaration names its version, encoding and whether it stands alone: a few dozen bytes.
    static constexpr std::size_t kMaxXmlDeclarationBytes = 256;

    // False once the bytes given so far pass a bound of the shape; stays false. A part's first four
    // bytes are held until they tell its encoding.
    bool Follow(const unsigned char* bytes, std::size_t size);
    // Why the named part was refused, in the user's language (UTF-8).
    std::string Reason(const std::string& partName) const;
    // Start tags and attributes seen so far.
    long long Elements() const { return m_elements; }
    long long Attributes() const { return m_attributes; }
    // What the XML reader does for the markup seen so far beyond reading it, in steps of the reader
    // (a node, about a hundred nanoseconds): an attribute (a quarter of a step), its comparisons
    // with the earlier attributes of its tag, the look-ups of names among the declarations in scope,
    // each a comparison of two pointers, and the bytes of held markup it looks through again (a
    // hundred a step). A spreadsheet program's content part declares 35 prefixes on its root, which
    // every name of its million cells is looked up among.
    long long Work() const { return m_attributes / 4 + m_comparisons / 4 + m_lookups / 64 + m_rescannedBytes / 100; }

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
        DoctypeOpen,   // after "<!", matching "DOCTYPE"
        Instruction,   // "<?" up to "?>"
    };
    enum class Bound : std::uint8_t {
        None,
        Attributes,
        Depth,
        Declarations,
        Text,
        Tag,
        Held,
        CommentDashes,
        DocumentType,
        XmlDeclaration,
        UnknownEncoding,
        OtherEncoding,
    };

    void TellEncoding();
    void FollowEncoded(const unsigned char* bytes, std::size_t size);
    std::size_t FollowBytes(const unsigned char* bytes, std::size_t size);
    void FollowPairs(const unsigned char* bytes, std::size_t size);
    void FollowUnits(const unsigned char* bytes, std::size_t size);
    // Inline: called for most bytes of a part, where a call costs what the work does (the library
    // is built position-independent, so a function that is not inline is not inlined).
    inline const unsigned char* Pass(const unsigned char* at, const unsigned char* end) const;
    inline void Take(unsigned char c, std::size_t bytes);
    inline void Extend(std::size_t bytes);
    inline void BeginRun();
    inline bool Step(unsigned char c);
    void StartTag();
    void StartAttribute(unsigned char c);
    void MatchDeclaration(unsigned char c);
    void EndAttributeName();
    void OpenElement();
    void CloseElement();
    void EndInstruction();

    // Bytes of a code unit: 0 until the part's first four bytes have told it, then 1, 2 or 4.
    int m_unitBytes = 0;
    bool m_bigEndian = false;
    // The lead and trail bytes of the two-byte encoding the part declared; whether the last byte
    // followed is a lead byte whose trail byte is still to come.
    const TwoByteCode* m_pairs = nullptr;
    bool m_lead = false;
    // The first bytes until they tell the encoding, then those of a code unit cut by a block.
    std::array<unsigned char, 4> m_held{};
    std::size_t m_heldSize = 0;
    State m_state = State::Text;
    Bound m_passed = Bound::None;
    unsigned char m_quote = 0;
    // Within a state: the run of '-', ']' or '?' that may end it, or the characters of "CDATA[",
    // "DOCTYPE" or "xmlns" matched.
    int m_run = 0;
    // The bytes of the run of text or markup the state is in.
    std::size_t m_runBytes = 0;
    int m_tagAttributes = 0;
    int m_tagDeclarations = 0;
    int m_inScope = 0;
    int m_depth = 0;
    // The declarations of each open element, which leave scope with it.
    std::array<std::uint8_t, kMaxDepth> m_declared{};
    // The instruction the state is in, as far as an XML declaration goes; the encoding declared.
    std::string m_instruction;
    std::string m_encoding;
    long long m_elements = 0;
    long long m_attributes = 0;
    long long m_comparisons = 0;
    long long m_lookups = 0;
    long long m_rescannedBytes = 0;
};

} // namespace workbook_read
