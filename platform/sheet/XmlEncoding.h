// The encodings an XML declaration may name for a part, with how their bytes write markup: the XML
// reader decodes the rest of the part by the name, and the shape that follows the part's bytes
// before it must see markup exactly where the reader will. Only encodings whose markup characters
// are their ASCII bytes (or UTF-16 code units) are listed; the two-byte encodings with the bytes
// that begin a character of two and those that may end one, some of which are ASCII (Shift_JIS
// writes "ソ" as 0x83 0x5C, and many a character ends in ']'). Encodings that write characters with
// ASCII bytes in any other way (ISO-2022, UTF-7, HZ, JOHAB, EBCDIC) are not listed: their markup
// cannot be told from their bytes alone.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace workbook_read {

// The bytes of a two-byte encoding: a lead byte begins a character of two, whose second byte is
// a trail byte; any other byte is a character of its own. A lead byte before a byte that cannot
// trail it is no character the XML reader decodes.
struct TwoByteCode
{
    std::array<bool, 256> leads;
    std::array<bool, 256> trails;
};

struct XmlEncoding
{
    // Lower case; names compare without case, as the XML reader compares them.
    std::string_view name;
    // The code units the part must be written in: 0 any (the XML reader goes on in those the
    // part's first bytes told), 1 bytes, 2 UTF-16.
    int unitBytes;
    // UTF-16's byte order: -1 either, 0 little-endian, 1 big-endian.
    int bigEndian;
    // Null where every byte below 0x80 is the ASCII character it stands for, and no byte of a
    // character of several bytes is below 0x80 (UTF-8, single-byte encodings, EUC).
    const TwoByteCode* pairs;
};

// The encoding of that name, or null where the shape does not follow it.
const XmlEncoding* FindXmlEncoding(std::string_view name);
// Every encoding listed.
std::span<const XmlEncoding> XmlEncodings();

// Has the XML reader decode every Shift_JIS name as code page 932, once for the process and before
// any part is read (the reader's table of names is shared without a lock). The C library's
// Shift_JIS reads 0x5C as a yen sign and 0x7E as an overline, where the writers of Shift_JIS mean
// a backslash and a tilde, as Windows and the spreadsheet programs read them. Code page 932 writes
// its characters of two bytes with the same lead and trail bytes, so the shape follows both alike.
void DecodeShiftJisAsCp932();

} // namespace workbook_read
