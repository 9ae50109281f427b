// The shape of XML followed as its bytes pass: every bound met exactly, markup that only looks like
// tags (in values, comments, CDATA, instructions, a document type) not counted, and the same
// answer whatever blocks the bytes come in and whatever encoding of XML they are in.
#include "tests/excel/HandMadeWorkbooks.h"

#include "platform/sheet/XmlShape.h"
#include "platform/sheet/ZipPartDevice.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_shape_test {

using namespace hand_made_workbooks;
using workbook_read::XmlShape;

// Attributes named from `name` and a number: " a0=\"1\" a1=\"1\"".
std::string Attributes(const std::string& name, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += " " + name + std::to_string(i) + "=\"1\"";
    return out;
}

std::string Nested(const std::string& start, const std::string& end, int depth)
{
    return Repeat(start, depth) + Repeat(end, depth);
}

// The XML in UTF-16 or UTF-32, with or without a byte-order mark.
std::string Encoded(const std::string& xml, QStringConverter::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return QByteArray(encoder.encode(QString::fromStdString(xml))).toStdString();
}

struct Followed
{
    bool ok;
    long long elements, attributes, work;
    std::string reason;
};

// The XML followed in blocks ending at the given offsets, the last at the end of the XML.
Followed Follow(const std::string& xml, std::vector<std::size_t> ends)
{
    ends.push_back(xml.size());
    XmlShape shape;
    const auto* bytes = reinterpret_cast<const unsigned char*>(xml.data());
    bool ok = true;
    std::size_t at = 0;
    for (std::size_t end : ends) {
        ok = shape.Follow(bytes + at, end - at) && ok;
        at = end;
    }
    // Once past a bound, the shape stays refused.
    EXPECT_TRUE(ok || !shape.Follow(reinterpret_cast<const unsigned char*>("<r/>"), 4));
    return {ok, shape.Elements(), shape.Attributes(), shape.Work(), ok ? std::string() : shape.Reason("p.xml")};
}

// The XML followed whole, and the same answer when it is split anywhere or given byte by byte.
Followed FollowedInAnyBlocks(const char* name, const std::string& xml)
{
    const Followed whole = Follow(xml, {});
    std::vector<std::size_t> bytes;
    for (std::size_t at = 1; at < xml.size(); ++at) {
        bytes.push_back(at);
        const Followed split = Follow(xml, {at});
        if (split.ok != whole.ok || split.reason != whole.reason ||
            (whole.ok && (split.elements != whole.elements || split.attributes != whole.attributes))) {
            ADD_FAILURE() << name << ": another answer when split at " << at;
            break;
        }
    }
    const Followed byByte = Follow(xml, bytes);
    EXPECT_EQ(byByte.ok, whole.ok) << name << " byte by byte";
    EXPECT_EQ(byByte.reason, whole.reason) << name << " byte by byte";
    EXPECT_EQ(byByte.elements, whole.elements) << name << " byte by byte";
    EXPECT_EQ(byByte.attributes, whole.attributes) << name << " byte by byte";
    return whole;
}

TEST(XmlShape, BoundsAreMetExactlyAndOnlyMarkupCountsWhateverTheBlocks)
{
    // U+4E3C and U+223E are written in UTF-16 with the bytes of '<', '>' and '"'.
    const std::string sheet =
        reinterpret_cast<const char*>(u8"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                      "<worksheet xmlns=\"urn:main\" xmlns:r=\"urn:r\"><sheetData><row r=\"1\">"
                                      "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>丼∾ &lt; 3</v></c></row>"
                                      "<row r=\"2\" x=\"丼∾\"/></sheetData></worksheet>");
    // Markup inside values, comments, CDATA, instructions and a document type, which must not count.
    const std::string tags = "<e xmlns:p=\"u\" a=\"1\"><x/></e> = > <";
    const struct
    {
        const char* name;
        std::string xml;
        bool ok;
        long long elements, attributes; // when read whole
    } cases[] = {
        {"sheet", sheet, true, 8, 8},
        {"sheet in UTF-16, little-endian with a byte-order mark", Encoded(sheet, QStringConverter::Utf16LE, true), true,
         8, 8},
        {"sheet in UTF-32, big-endian", Encoded(sheet, QStringConverter::Utf32BE, false), true, 8, 8},
        {"256 attributes", "<c" + Attributes("a", 256) + "/>", true, 1, 256},
        {"257 attributes", "<c" + Attributes("a", 257) + "/>", false, 0, 0},
        {"attributes counted per tag", "<r><c" + Attributes("a", 200) + "/><c" + Attributes("a", 200) + "></c></r>",
         true, 3, 400},
        {"depth 256", Nested("<e>", "</e>", 256), true, 256, 0},
        {"depth 257", Nested("<e>", "</e>", 257), false, 0, 0},
        {"empty element at depth 257", Repeat("<e>", 256) + "<e/>", false, 0, 0},
        {"depth 255 twice", "<r>" + Nested("<e>", "</e>", 255) + Nested("<e\n>", "</e >", 255) + "</r>", true, 511, 0},
        {"64 declarations on one element", "<r xmlns=\"u\"" + Attributes("xmlns:p", 63) + "/>", true, 1, 64},
        {"65 declarations on one element", "<r xmlns=\"u\"" + Attributes("xmlns:p", 64) + "/>", false, 0, 0},
        {"64 declarations nested", Nested("<e xmlns:p=\"u\">", "</e>", 64), true, 64, 64},
        {"65 declarations nested", Nested("<e xmlns:p=\"u\">", "</e>", 65), false, 0, 0},
        {"65 declarations nested in UTF-16, big-endian",
         Encoded(Nested("<e xmlns:p=\"u\">", "</e>", 65), QStringConverter::Utf16BE, false), false, 0, 0},
        {"declarations leave scope with their element",
         "<r" + Attributes("xmlns:r", 60) + ">" + Repeat("<e xmlns=\"u\" xmlns:p=\"u\"><f xmlns:q=\"u\"/></e>", 65) +
             "</r>",
         true, 131, 255},
        {"names that only begin like declarations", "<r" + Attributes("xmlns", 100) + Attributes("xmlns_", 100) + "/>",
         true, 1, 200},
        {"markup in values", "<c a=\"x>y<z\" b='\"/>' c=\"=<e>\" d='" + tags + "'/>", true, 1, 4},
        {"markup in comments, CDATA and instructions",
         "<?xml version=\"1.0\"?><?pi ? > " + tags + " ?><!-- -> - > " + tags + " --><r><!---->" +
             "<![CDATA[ ]> ]] > " + tags + " ]]]><c/><?x?></r><!--" + tags + "-->",
         true, 2, 0},
        // "--" ends a comment and stands nowhere else in it: a comment is refused at the first pair
        // of dashes that does not end it.
        {"dashes alone in comments", "<r><!---a-b- - --><!--- -->" + Repeat("<!---->", 3) + "<c/></r>", true, 2, 0},
        {"dashes in a comment", "<r><!-- a -- b --></r>", false, 0, 0},
        {"three dashes before a comment's end", "<r><!-- a ---></r>", false, 0, 0},
        {"a comment of dashes", "<r><!--" + std::string(300, '-') + "></r>", false, 0, 0},
        {"dashes in a comment in UTF-16", Encoded("<r><!-- -- --></r>", QStringConverter::Utf16BE, true), false, 0, 0},
        // A document type is refused at its first bytes, before the XML reader parses its declarations.
        {"a document type with an internal subset",
         "<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY e ']> " + tags + "'><!ATTLIST r a CDATA '>'>]><r a=\"&e;\"><c/></r>",
         false, 0, 0},
        {"a document type cut after its name", "<?xml version=\"1.0\"?>\n<!DOCTYPE", false, 0, 0},
        {"space wherever a tag allows it", "<r\n a = \"1\"\tb\r\n=\n'2' ><c\n/><c ></c\n></r\t>", true, 3, 2},
        // Not XML: the XML reader refuses these; the shape only keeps its footing.
        {"stray end tags", "</a></b><r/>", true, 1, 0},
        {"a cut tag", "<r a=\"1", true, 1, 1},
        {"declarations that are no document type", "<r><!DOCTYPO r><!X><![CDATA<c/></r>", true, 2, 0},
    };
    for (const auto& c : cases) {
        const Followed whole = FollowedInAnyBlocks(c.name, c.xml);
        EXPECT_EQ(whole.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(whole.elements, c.elements) << c.name;
            EXPECT_EQ(whole.attributes, c.attributes) << c.name;
        }
    }
}

// A run of text is built whole by the XML reader, and a tag, a comment, a CDATA section or an
// instruction held whole: each may take as many bytes as a cell's text written as character
// references, in whatever encoding, and '>' inside a text or a quoted value ends nothing. Split
// once in the middle (every split of these is too long for the table above).
TEST(XmlShape, RunsOfTextAndMarkupAreBoundInBytes)
{
    constexpr std::size_t kMax = XmlShape::kMaxRunBytes;
    // A tag's bytes after its '<': "c a=\"", the value, "\"/>".
    const std::string longestValue = Repeat("a>", int(kMax - 8) / 2);
    const std::string longestUtf16Text((kMax - 2) / 2, 'x');
    const struct
    {
        const char* name;
        std::string xml;
        bool ok;
        long long elements; // when read whole
    } cases[] = {
        {"the longest comment", "<r><!--" + std::string(kMax - 3, 'x') + "--></r>", true, 1},
        {"a comment too long", "<r><!--" + std::string(kMax - 2, 'x') + "--></r>", false, 0},
        {"CDATA too long", "<r><![CDATA[" + std::string(kMax, 'x') + "]]></r>", false, 0},
        {"an instruction too long", "<?pi " + std::string(kMax, 'x') + "?><r/>", false, 0},
        {"the longest CDATA twice",
         "<r><![CDATA[" + std::string(kMax - 3, 'x') + "]]><![CDATA[" + std::string(kMax - 3, 'x') + "]]></r>", true,
         1},
        // A text's bytes with the '<' that ends it.
        {"the longest text", "<r>" + std::string(kMax - 1, 'x') + "</r>", true, 1},
        {"a text too long", "<r>" + std::string(kMax, 'x') + "</r>", false, 0},
        {"a text too long between '>'", "<r>" + Repeat("x>", int(kMax) / 2) + "</r>", false, 0},
        {"a text too long at the end", "<r/>" + std::string(kMax + 1, ' '), false, 0},
        {"the longest tag", "<c a=\"" + longestValue + "\"/>", true, 1},
        {"a tag too long", "<c a=\"" + longestValue + "a\"/>", false, 0},
        {"a tag too long in single quotes", "<c a='" + longestValue + "a'/>", false, 0},
        {"an end tag too long", "<r></r" + std::string(kMax, ' ') + ">", false, 0},
        {"the longest text in UTF-16", Encoded("<r>" + longestUtf16Text + "</r>", QStringConverter::Utf16LE, false),
         true, 1},
        {"a text too long in UTF-16", Encoded("<r>" + longestUtf16Text + "x</r>", QStringConverter::Utf16LE, false),
         false, 0},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::size_t>& ends : {std::vector<std::size_t>{}, {c.xml.size() / 2}}) {
            const Followed followed = Follow(c.xml, ends);
            EXPECT_EQ(followed.ok, c.ok) << c.name;
            if (c.ok) {
                EXPECT_EQ(followed.elements, c.elements) << c.name;
            }
        }
    }
}

TEST(XmlShape, AReasonNamesThePartAndTheBoundInJapanese)
{
    const std::string longValue(XmlShape::kMaxRunBytes, 'a');
    const struct
    {
        std::string xml;
        const char8_t* reason;
    } cases[] = {
        {Nested("<e>", "</e>", 300), u8"xl/表1.xml: 要素の入れ子が深すぎます"},
        {"<c" + Attributes("a", 300) + "/>", u8"xl/表1.xml: 属性が多すぎる要素があります"},
        {Nested("<e xmlns:p=\"u\">", "</e>", 70), u8"xl/表1.xml: 名前空間の宣言が多すぎます"},
        {"<r>" + longValue + "</r>", u8"xl/表1.xml: 32767 文字より長い文字列があります"},
        {"<r a=\"" + longValue + "\"/>", u8"xl/表1.xml: 長すぎるタグがあります"},
        {"<!--" + longValue + "-->", u8"xl/表1.xml: 長すぎるコメント、CDATA または処理命令があります"},
        {"<r><!-- -- --></r>", u8"xl/表1.xml: コメントの中に -- があります"},
        {"<!DOCTYPE r><r/>", u8"xl/表1.xml: 文書型宣言があります"},
        {"<?xml version=\"1.0\" encoding=\"UTF-7\"?><r/>", u8"xl/表1.xml: 対応していない文字コードです: UTF-7"},
        {"<?xml version=\"1.0\" encoding=\"UTF-16LE\"?><r/>",
         u8"xl/表1.xml: 宣言と違う文字コードで書かれています: UTF-16LE"},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\x81<r/></r>",
         u8"xl/表1.xml: 宣言と違う文字コードで書かれています: Shift_JIS"},
        {"\x4C\x6F\xA7\x94", u8"xl/表1.xml: 対応していない文字コードです: EBCDIC"},
        {"<?xml version=\"1.0\"" + std::string(300, ' ') + "?><r/>", u8"xl/表1.xml: XML 宣言が長すぎます"},
    };
    for (const auto& c : cases) {
        XmlShape shape;
        EXPECT_FALSE(shape.Follow(reinterpret_cast<const unsigned char*>(c.xml.data()), c.xml.size()));
        EXPECT_EQ(shape.Reason("xl/表1.xml"), reinterpret_cast<const char*>(c.reason));
    }
}

// An XML declaration may name the encoding the XML reader decodes the rest of the part by, which
// the shape must follow too: only encodings that keep markup in ASCII bytes or in UTF-16 code units
// (those the first bytes told), and two-byte encodings, followed by their characters, pass. An
// encoding the reader keeps whatever is declared (UTF-8) passes.
TEST(XmlShape, APartIsFollowedOnlyInTheEncodingItDeclares)
{
    const auto declared = [](const std::string& encoding, const std::string& body = "<r/>") {
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\" standalone=\"yes\"?>" + body;
    };
    // Characters whose second byte is '\\' or ']' in a value, a text, a comment and CDATA.
    const auto twoBytes = [](const std::string& backslash, const std::string& bracket) {
        return "<r a=\"" + backslash + bracket + "\">" + backslash + "<!--" + bracket + "--><![CDATA[" + bracket +
               "]>]]>" + bracket + "</r>";
    };
    const std::string shiftJis = twoBytes("\x83\x5C", "\x81\x5D");
    const struct
    {
        const char* name;
        std::string xml;
        bool ok;
    } cases[] = {
        {"UTF-8", declared("UTF-8"), true},
        {"Shift_JIS, in any case", declared("shift_JIS", shiftJis), true},
        {"SJIS", declared("SJIS", shiftJis), true},
        {"x-sjis", declared("x-sjis", shiftJis), true},
        {"MS_Kanji", declared("MS_Kanji", shiftJis), true},
        {"cp932", declared("cp932", shiftJis), true},
        {"windows-31j", declared("windows-31j", shiftJis), true},
        {"GBK", declared("GBK", twoBytes("\x95\x5C", "\x81\x5D")), true},
        {"GB18030, four bytes", declared("GB18030", "<r a=\"\x81\x30\x81\x30\">\x81\x5D</r>"), true},
        {"Big5", declared("Big5", twoBytes("\xA5\x5C", "\xA1\x5D")), true},
        {"UHC", declared("UHC", "<r>\x81\x41</r>"), true},
        {"EUC-JP", declared("EUC-JP", "<r a=\"\xA4\xA2\">\x8F\xA1\xA1</r>"), true},
        {"lxml's ASCII", "<?xml version='1.0' encoding='ASCII'?><r/>", true},
        {"US-ASCII", declared("US-ASCII"), true},
        {"ISO-8859-15", declared("ISO-8859-15", "<r>\xA4</r>"), true},
        {"windows-1251", declared("windows-1251", "<r>\xC0</r>"), true},
        {"windows-1252", declared("windows-1252"), true},
        {"KOI8-R", declared("KOI8-R", "<r>\xC1</r>"), true},
        {"a declaration after the first",
         declared("Shift_JIS", "<r><?xml version=\"1.0\" encoding=\"UTF-8\"?>\x81\x5D</r>"), true},
        {"a lead byte before one that cannot trail it", declared("Shift_JIS", "<r>\x81<r/></r>"), false},
        {"ISO-2022-JP, whose ASCII bytes write kanji", declared("ISO-2022-JP"), false},
        {"HZ, likewise", declared("HZ-GB-2312"), false},
        {"JOHAB, whose second bytes may be '<'", declared("JOHAB"), false},
        {"windows-1258, whose letters combine with the accents after them", declared("windows-1258"), false},
        {"no encoding", "<?xml version=\"1.0\"?><r/>", true},
        {"no declaration", "<r/>", true},
        {"an instruction named like a declaration", "<?xml-stylesheet encoding=\"UTF-7\"?><r/>", true},
        {"spaces and single quotes", "<?xml version = '1.0'\n encoding = 'UTF-7' ?><r/>", false},
        {"UTF-7", declared("UTF-7"), false},
        {"an EBCDIC code page", declared("IBM037"), false},
        {"a name unknown", declared("X-NO-SUCH-ENCODING"), false},
        {"UTF-16 in bytes", declared("UTF-16"), false},
        {"UTF-16", Encoded(declared("UTF-16"), QStringConverter::Utf16LE, true), true},
        {"UTF-16BE", Encoded(declared("UTF-16BE"), QStringConverter::Utf16BE, false), true},
        {"UTF16", Encoded(declared("UTF16"), QStringConverter::Utf16LE, true), true},
        {"UTF-8 in UTF-16", Encoded(declared("UTF-8"), QStringConverter::Utf16BE, true), true},
        {"UTF-16LE in big-endian UTF-16", Encoded(declared("UTF-16LE"), QStringConverter::Utf16BE, true), false},
        {"Shift_JIS in UTF-16", Encoded(declared("Shift_JIS"), QStringConverter::Utf16LE, true), false},
        {"UTF-16 in UTF-32", Encoded(declared("UTF-16"), QStringConverter::Utf32LE, false), false},
        {"EBCDIC", "\x4C\x6F\xA7\x94\x40\xA5\x85\x99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FollowedInAnyBlocks(c.name, c.xml).ok, c.ok) << c.name;
}

// A Shift_JIS character whose second byte is ']' (0x81 0x5D) before "]>" ends no CDATA section,
// so no comment begins at the "<!--" that follows: the elements up to the "-->" in a quoted value
// are the XML reader's and are counted, whatever blocks the bytes come in.
TEST(XmlShape, AMarkupByteEndingATwoByteCharacterIsNoMarkup)
{
    const auto part = [](const std::string& encoding, const std::string& attributes) {
        return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?><r><![CDATA[\x81\x5D]><!--]]><e" + attributes +
               "/><f x=\"-->\"/></r>";
    };
    const Followed read = FollowedInAnyBlocks("Shift_JIS", part("Shift_JIS", Attributes("a", 3)));
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.elements, 3);
    EXPECT_EQ(read.attributes, 4);
    const Followed refused = FollowedInAnyBlocks("Shift_JIS, many attributes", part("Shift_JIS", Attributes("a", 300)));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, reinterpret_cast<const char*>(u8"p.xml: 属性が多すぎる要素があります"));
}

// Markup the XML reader holds unfinished is looked through again for every block it is given: a
// long tag, comment or instruction costs the square of its bytes, where a text of the same bytes,
// and short markup, cost nothing beyond their names.
TEST(XmlShape, MarkupHeldAcrossTheReadersBlocksIsCountedAsWork)
{
    const std::string value = Repeat("a>", 80000);
    const struct
    {
        const char* name;
        std::string xml;
        long long least, most;
    } cases[] = {
        {"short tags", "<r>" + Repeat("<c a=\"" + std::string(400, 'a') + "\"/>", 500) + "</r>", 500 / 4, 500 / 4},
        {"a long text", "<r>" + value + "</r>", 0, 0},
        // About what the reader takes for them, in steps of a tenth of a microsecond.
        {"a long tag", "<r a=\"" + value + "\"/>", 150000, 400000},
        {"a long comment", "<!--" + value + "--><r/>", 150000, 400000},
        {"a tag twice as long", "<r a=\"" + value + value + "\"/>", 700000, 1600000},
    };
    for (const auto& c : cases) {
        const long long work = Follow(c.xml, {}).work;
        EXPECT_GE(work, c.least) << c.name;
        EXPECT_LE(work, c.most) << c.name;
    }
}

// The part's device follows every block it hands the XML reader, not only the first, and counts
// the reader's work on names.
TEST(XmlShape, APartsDeviceCountsEveryBlockThatPasses)
{
    const std::string xml = "<r>" + Repeat("<c a=\"1\" b=\"2\"/>", 20000) + "</r>";
    StoredZipWriter writer;
    writer.Add("content.xml", xml);
    const std::string zip = writer.Finish();
    const auto package = ZipPackage::Open(zip);
    ASSERT_TRUE(package);
    ZipPartDevice device(*package, *package->Find("content.xml"));
    QXmlStreamReader reader(&device);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_TRUE(device.Ended());
    // 40,000 attributes, and 20,000 comparisons of each cell's second attribute with its first.
    EXPECT_EQ(device.MarkupWork(), 40000 / 4 + 20000 / 4);
}

} // namespace xml_shape_test
