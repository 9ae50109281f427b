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
    long long elements, attributes;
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
    return {ok, shape.Elements(), shape.Attributes()};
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
        {"a document type with an internal subset",
         "<!DOCTYPE r [<!ELEMENT r ANY><!ENTITY e ']> " + tags + "'><!ATTLIST r a CDATA '>'>]><r a=\"&e;\"><c/></r>",
         true, 2, 1},
        {"space wherever a tag allows it", "<r\n a = \"1\"\tb\r\n=\n'2' ><c\n/><c ></c\n></r\t>", true, 3, 2},
        // Not XML: the XML reader refuses these; the shape only keeps its footing.
        {"stray end tags", "</a></b><r/>", true, 1, 0},
        {"a cut tag", "<r a=\"1", true, 1, 1},
    };
    for (const auto& c : cases) {
        const Followed whole = Follow(c.xml, {});
        EXPECT_EQ(whole.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(whole.elements, c.elements) << c.name;
            EXPECT_EQ(whole.attributes, c.attributes) << c.name;
        }
        std::vector<std::size_t> bytes;
        for (std::size_t at = 1; at < c.xml.size(); ++at) {
            bytes.push_back(at);
            const Followed split = Follow(c.xml, {at});
            if (split.ok != c.ok ||
                (c.ok && (split.elements != whole.elements || split.attributes != whole.attributes))) {
                ADD_FAILURE() << c.name << ": another answer when split at " << at;
                break;
            }
        }
        const Followed byByte = Follow(c.xml, bytes);
        EXPECT_EQ(byByte.ok, c.ok) << c.name << " byte by byte";
        EXPECT_EQ(byByte.elements, whole.elements) << c.name << " byte by byte";
        EXPECT_EQ(byByte.attributes, whole.attributes) << c.name << " byte by byte";
    }
}

// A comment, CDATA section or instruction is held whole by the XML reader: its text and its end may
// take as many bytes as a run of text. Split once in the middle (every split of these is too long
// for the table above).
TEST(XmlShape, CommentsCDataAndInstructionsAreBoundLikeRunsOfText)
{
    const struct
    {
        const char* name;
        std::string xml;
        bool ok;
        long long elements; // when read whole
    } cases[] = {
        {"the longest comment", "<r><!--" + std::string(XmlShape::kMaxHeldBytes - 3, 'x') + "--></r>", true, 1},
        {"a comment too long", "<r><!--" + std::string(XmlShape::kMaxHeldBytes - 2, 'x') + "--></r>", false, 0},
        {"CDATA too long", "<r><![CDATA[" + std::string(XmlShape::kMaxHeldBytes, 'x') + "]]></r>", false, 0},
        {"an instruction too long", "<?pi " + std::string(XmlShape::kMaxHeldBytes, 'x') + "?><r/>", false, 0},
        {"the longest CDATA twice",
         "<r><![CDATA[" + std::string(XmlShape::kMaxHeldBytes - 3, 'x') + "]]><![CDATA[" +
             std::string(XmlShape::kMaxHeldBytes - 3, 'x') + "]]></r>",
         true, 1},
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
    const std::string xml = Nested("<e>", "</e>", 300);
    XmlShape shape;
    EXPECT_FALSE(shape.Follow(reinterpret_cast<const unsigned char*>(xml.data()), xml.size()));
    EXPECT_EQ(shape.Reason("xl/表1.xml"), reinterpret_cast<const char*>(u8"xl/表1.xml: 要素の入れ子が深すぎます"));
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
    EXPECT_EQ(device.NameWork(), 40000 / 4 + 20000 / 4);
}

} // namespace xml_shape_test
