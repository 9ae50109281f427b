// Each encoding the shape follows, checked against the XML reader's own decoder for it: where the
// shape sees a markup character the decoder gives that character, and where the shape sees a
// character of one or two bytes that is no markup the decoder gives no markup either: every byte
// above ASCII before every ASCII byte, and every lead byte before every byte.
#include "platform/sheet/XmlEncoding.h"

#include <libxml/encoding.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace xml_encoding_test {

using workbook_read::XmlEncoding;

// Bytes as markup reads them: each printable ASCII character as itself (a backslash and a tilde
// too, which every encoding followed decodes as ASCII), each run of other characters as one '#'.
// Control characters are no markup: XML refuses them wherever they stand.
void Read(std::string& reading, bool ascii, unsigned char c)
{
    const bool markup = ascii && ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r');
    if (markup)
        reading += char(c);
    else if (reading.empty() || reading.back() != '#')
        reading += '#';
}

// How the shape reads the bytes; none where it refuses them (a lead byte before one that cannot
// trail it).
std::optional<std::string> ShapeReading(const XmlEncoding& encoding, std::span<const unsigned char> bytes)
{
    std::string reading;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (encoding.pairs && encoding.pairs->leads[bytes[i]]) {
            if (i + 1 == bytes.size() || !encoding.pairs->trails[bytes[i + 1]])
                return std::nullopt;
            Read(reading, false, 0);
            ++i;
        } else {
            Read(reading, bytes[i] < 0x80, bytes[i]);
        }
    }
    return reading;
}

struct Decoded
{
    std::string reading;
    bool whole;
    // The bytes decoded before the decoder stopped.
    std::size_t taken;
};

// The XML reader's decoder for one encoding, as the workbook reader has it decode the encoding;
// it says nothing of the bytes it refuses.
class Decoder
{
public:
    explicit Decoder(std::string_view name)
        : m_name(name), m_error(xmlGenericError), m_errorContext(xmlGenericErrorContext)
    {
        workbook_read::DecodeShiftJisAsCp932();
        xmlSetGenericErrorFunc(nullptr, &Decoder::Silent);
        Open();
    }
    ~Decoder()
    {
        Close();
        xmlBufferFree(m_in);
        xmlBufferFree(m_out);
        xmlSetGenericErrorFunc(m_errorContext, m_error);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool Found() const { return m_handler != nullptr; }

    // The reading of what the decoder gave before it stopped, and whether it took every byte.
    Decoded Decode(std::span<const unsigned char> bytes)
    {
        xmlBufferEmpty(m_in);
        xmlBufferEmpty(m_out);
        xmlBufferAdd(m_in, bytes.data(), int(bytes.size()));
        const bool whole = xmlCharEncInFunc(m_handler, m_out, m_in) >= 0 && xmlBufferLength(m_in) == 0;
        Decoded decoded{{}, whole, bytes.size() - std::size_t(xmlBufferLength(m_in))};
        for (int i = 0; i < xmlBufferLength(m_out); ++i)
            Read(decoded.reading, xmlBufferContent(m_out)[i] < 0x80, xmlBufferContent(m_out)[i]);
        // iconv's decoders keep nothing of bytes they refuse; ICU's (which the XML reader falls
        // back on for names iconv does not know) may.
        if (!whole && !m_handler->iconv_in) {
            Close();
            Open();
        }
        return decoded;
    }

private:
    static void Silent(void*, const char*, ...) {}
    void Open() { m_handler = xmlFindCharEncodingHandler(m_name.c_str()); }
    void Close()
    {
        if (m_handler)
            xmlCharEncCloseFunc(m_handler);
        m_handler = nullptr;
    }

    std::string m_name;
    xmlGenericErrorFunc m_error;
    void* m_errorContext;
    xmlCharEncodingHandlerPtr m_handler = nullptr;
    xmlBufferPtr m_in = xmlBufferCreate();
    xmlBufferPtr m_out = xmlBufferCreate();
};

// The shape and the decoder read each piece of three bytes alike, as far as the decoder goes
// before it refuses one (where the XML reader stops). The pieces are decoded back to back, each
// ending in '<' so that no run of characters goes on into the next, and after a piece refused from
// the one after it.
void ExpectSameReadings(const XmlEncoding& encoding, Decoder& decoder, const std::vector<unsigned char>& pieces)
{
    for (std::size_t from = 0; from < pieces.size();) {
        const Decoded decoded = decoder.Decode(std::span(pieces).subspan(from));
        const std::size_t to =
            decoded.whole ? pieces.size() : std::min(pieces.size(), from + decoded.taken / 3 * 3 + 3);
        const std::string shape =
            ShapeReading(encoding, std::span(pieces).subspan(from, to - from)).value_or("refused");
        const std::string at =
            std::string(encoding.name) + ": " + std::to_string(pieces[to - 3]) + " " + std::to_string(pieces[to - 2]);
        if (decoded.whole) {
            EXPECT_EQ(decoded.reading, shape) << at;
        } else {
            EXPECT_EQ(shape.compare(0, decoded.reading.size(), decoded.reading), 0)
                << at << " decoded " << decoded.reading << ", the shape read " << shape;
        }
        from = to;
    }
}

// The pieces the shape reads after a byte above ASCII: the byte, any ASCII byte or (after a lead
// byte) any byte that may trail it, and '<'.
std::vector<unsigned char> PiecesAfter(const XmlEncoding& encoding, int b)
{
    const bool lead = encoding.pairs && encoding.pairs->leads[std::size_t(b)];
    std::vector<unsigned char> pieces;
    for (int t = 0; t < (lead ? 0x100 : 0x80); ++t) {
        if (!lead || encoding.pairs->trails[std::size_t(t)])
            pieces.insert(pieces.end(), {static_cast<unsigned char>(b), static_cast<unsigned char>(t), '<'});
    }
    return pieces;
}

} // namespace xml_encoding_test

TEST(XmlEncoding, EachEncodingFollowedReadsMarkupWhereTheXmlReadersDecoderDoes)
{
    using namespace xml_encoding_test;
    for (const XmlEncoding& encoding : workbook_read::XmlEncodings()) {
        if (encoding.unitBytes != 1)
            continue;
        Decoder decoder(encoding.name);
        ASSERT_TRUE(decoder.Found()) << encoding.name;
        // Every byte that may be markup stands for itself, a character of its own.
        for (int b = 0; b < 0x80; ++b) {
            const std::array<unsigned char, 1> alone{static_cast<unsigned char>(b)};
            if (ShapeReading(encoding, alone) != "#") {
                const Decoded decoded = decoder.Decode(alone);
                EXPECT_TRUE(decoded.whole) << encoding.name << ": " << b;
                EXPECT_EQ(decoded.reading, std::string(1, char(b))) << encoding.name << ": " << b;
            }
        }
        // Every other byte before any ASCII byte, and a lead byte before any byte.
        for (int b = 0x80; b < 0x100; ++b)
            ExpectSameReadings(encoding, decoder, PiecesAfter(encoding, b));
        if (::testing::Test::HasFailure())
            return;
    }
}

// GB18030 writes characters of four bytes, the second and fourth an ASCII digit: the shape reads
// them as two characters of two bytes, neither of them markup.
TEST(XmlEncoding, FourBytesOfGb18030AreNoMarkup)
{
    using namespace xml_encoding_test;
    const XmlEncoding* gb18030 = workbook_read::FindXmlEncoding("GB18030");
    ASSERT_NE(gb18030, nullptr);
    Decoder decoder(gb18030->name);
    for (const unsigned char first : {0x81, 0x84, 0x90, 0xE3, 0xFE}) {
        for (unsigned char second = 0x30; second <= 0x39; ++second) {
            for (const unsigned char third : {0x81, 0xA0, 0xFE}) {
                for (int fourth = 0; fourth < 0x100; ++fourth) {
                    const std::array<unsigned char, 5> bytes{first, second, third, static_cast<unsigned char>(fourth),
                                                             '<'};
                    const std::optional<std::string> shape = ShapeReading(*gb18030, bytes);
                    const Decoded decoded = decoder.Decode(bytes);
                    if (shape && decoded.whole) {
                        EXPECT_EQ(decoded.reading, *shape) << int(first) << " " << int(second) << " " << fourth;
                    }
                }
            }
        }
    }
    EXPECT_EQ(decoder.Decode(std::array<unsigned char, 5>{0x81, 0x30, 0x81, 0x30, '<'}).reading, "#<");
}
