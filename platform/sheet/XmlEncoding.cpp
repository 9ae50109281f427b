/*
 * Lists the encodings an XML declaration may name, with their code units, byte order and, for
 * two-byte encodings, their lead and trail byte sets, and looks one up by name without regard to
 * case. The byte sets are built at compile time from inclusive ranges by Bytes.
 * DecodeShiftJisAsCp932 registers each Shift_JIS name of the table, once per process, as an alias
 * that the XML reader resolves to CP932.
 */
#include "platform/sheet/XmlEncoding.h"

#include <libxml/encoding.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace xml_encoding_cpp {

using workbook_read::TwoByteCode;
using workbook_read::XmlEncoding;

using ByteRanges = std::initializer_list<std::pair<int, int>>;

// Builds a 256-entry membership table in which each inclusive pair [first, last] marks its bytes
// true; for example, {{0x40, 0x7E}} marks the 63 bytes from 0x40 to 0x7E. Overlapping pairs simply
// mark a byte twice.
constexpr std::array<bool, 256> Bytes(ByteRanges ranges)
{
    std::array<bool, 256> in{};
    for (const auto& [first, last] : ranges) {
        for (int b = first; b <= last; ++b)
            in[std::size_t(b)] = true;
    }
    return in;
}

// Shift_JIS and Microsoft's code page 932 (the second byte of "ソ", 0x83 0x5C, is '\').
constexpr TwoByteCode kShiftJis{Bytes({{0x81, 0x9F}, {0xE0, 0xFC}}), Bytes({{0x40, 0x7E}, {0x80, 0xFC}})};
// GBK (code page 936).
constexpr TwoByteCode kGbk{Bytes({{0x81, 0xFE}}), Bytes({{0x40, 0x7E}, {0x80, 0xFE}})};
// GB18030 as pairs: a character of four bytes is two of them, its second and fourth an ASCII
// digit, which no markup is made of.
constexpr TwoByteCode kGb18030{Bytes({{0x81, 0xFE}}), Bytes({{0x30, 0x39}, {0x40, 0x7E}, {0x80, 0xFE}})};
// Big5 and its Hong Kong supplement.
constexpr TwoByteCode kBig5{Bytes({{0x81, 0xFE}}), Bytes({{0x40, 0x7E}, {0xA1, 0xFE}})};
// Korean Unified Hangul Code (code page 949), whose trail bytes below 0x80 are letters.
constexpr TwoByteCode kUhc{Bytes({{0x81, 0xFE}}), Bytes({{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}})};

// Names are stored in lower case because FindXmlEncoding compares a lowered name with them
// exactly. Several aliases of one encoding share one TwoByteCode, so comparing against that
// pointer finds all of them.
constexpr XmlEncoding kEncodings[] = {
    {"utf-8", 0, -1, nullptr},
    {"utf8", 0, -1, nullptr},
    {"utf-16", 2, -1, nullptr},
    {"utf16", 2, -1, nullptr},
    {"utf-16le", 2, 0, nullptr},
    {"utf-16be", 2, 1, nullptr},
    {"ascii", 1, -1, nullptr},
    {"us-ascii", 1, -1, nullptr},
    {"iso-8859-1", 1, -1, nullptr},
    {"iso_8859-1", 1, -1, nullptr},
    {"iso8859-1", 1, -1, nullptr},
    {"latin1", 1, -1, nullptr},
    {"iso-8859-2", 1, -1, nullptr},
    {"iso-8859-3", 1, -1, nullptr},
    {"iso-8859-4", 1, -1, nullptr},
    {"iso-8859-5", 1, -1, nullptr},
    {"iso-8859-6", 1, -1, nullptr},
    {"iso-8859-7", 1, -1, nullptr},
    {"iso-8859-8", 1, -1, nullptr},
    {"iso-8859-9", 1, -1, nullptr},
    {"iso-8859-10", 1, -1, nullptr},
    {"iso-8859-11", 1, -1, nullptr},
    {"iso-8859-13", 1, -1, nullptr},
    {"iso-8859-14", 1, -1, nullptr},
    {"iso-8859-15", 1, -1, nullptr},
    {"iso-8859-16", 1, -1, nullptr},
    {"windows-1250", 1, -1, nullptr},
    {"windows-1251", 1, -1, nullptr},
    {"windows-1252", 1, -1, nullptr},
    {"windows-1253", 1, -1, nullptr},
    {"windows-1254", 1, -1, nullptr},
    {"windows-1255", 1, -1, nullptr},
    {"windows-1256", 1, -1, nullptr},
    {"windows-1257", 1, -1, nullptr},
    {"cp1250", 1, -1, nullptr},
    {"cp1251", 1, -1, nullptr},
    {"cp1252", 1, -1, nullptr},
    {"koi8-r", 1, -1, nullptr},
    {"koi8-u", 1, -1, nullptr},
    {"euc-jp", 1, -1, nullptr},
    {"euc-kr", 1, -1, nullptr},
    {"euc-cn", 1, -1, nullptr},
    {"gb2312", 1, -1, nullptr},
    {"shift_jis", 1, -1, &kShiftJis},
    {"shift-jis", 1, -1, &kShiftJis},
    {"sjis", 1, -1, &kShiftJis},
    {"x-sjis", 1, -1, &kShiftJis},
    {"ms_kanji", 1, -1, &kShiftJis},
    {"csshiftjis", 1, -1, &kShiftJis},
    {"cp932", 1, -1, &kShiftJis},
    {"ms932", 1, -1, &kShiftJis},
    {"windows-31j", 1, -1, &kShiftJis},
    {"gbk", 1, -1, &kGbk},
    {"cp936", 1, -1, &kGbk},
    {"ms936", 1, -1, &kGbk},
    {"windows-936", 1, -1, &kGbk},
    {"gb18030", 1, -1, &kGb18030},
    {"big5", 1, -1, &kBig5},
    {"big5-hkscs", 1, -1, &kBig5},
    {"uhc", 1, -1, &kUhc},
    {"cp949", 1, -1, &kUhc},
};

} // namespace xml_encoding_cpp

namespace workbook_read {

const XmlEncoding* FindXmlEncoding(std::string_view name)
{
    std::string lower(name);
    // Lowers the name byte by byte through unsigned char, so bytes above 0x7F never reach tolower
    // as negative values; for example, "Shift_JIS" becomes "shift_jis" and matches.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto& all = xml_encoding_cpp::kEncodings;
    const auto* found = std::find_if(std::begin(all), std::end(all),
                                     [&](const XmlEncoding& encoding) { return encoding.name == lower; });
    // A name absent from the table, the empty name included, gives null.
    return found == std::end(all) ? nullptr : found;
}

std::span<const XmlEncoding> XmlEncodings()
{
    return xml_encoding_cpp::kEncodings;
}

void DecodeShiftJisAsCp932()
{
    static std::once_flag once;
    // call_once makes a second call, or a concurrent one, wait for the first and then do nothing,
    // so the reader's shared table of aliases is written only once.
    std::call_once(once, [] {
        // Every entry pointing at kShiftJis is mapped to CP932; the name is copied into a
        // std::string because xmlAddEncodingAlias takes a C string and a string_view does not
        // promise a terminating null.
        for (const XmlEncoding& encoding : xml_encoding_cpp::kEncodings)
            if (encoding.pairs == &xml_encoding_cpp::kShiftJis)
                xmlAddEncodingAlias("CP932", std::string(encoding.name).c_str());
    });
}

} // namespace workbook_read
