// Workbooks written byte by byte for the import tests: zips of stored or deflated parts, and the
// smallest .xlsx and .ods packages around sheet XML of the test's own.
#pragma once

#include "platform/storage/CompoundFileWriter.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <zlib.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hand_made_workbooks {

inline std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The headers of a zip of parts in the order they are added, each part's bytes as its writer
// packed them.
class ZipWriter
{
public:
    std::string Finish()
    {
        const auto directoryOffset = std::uint32_t(m_zip.size()), count = std::uint32_t(m_count);
        m_zip += m_directory;
        Put(m_zip, {{kEndRecord, 4},
                    {0, 2},
                    {0, 2},
                    {count, 2},
                    {count, 2},
                    {std::uint32_t(m_directory.size()), 4},
                    {directoryOffset, 4},
                    {0, 2}});
        return m_zip;
    }

protected:
    static constexpr std::uint32_t kStored = 0, kDeflated = 8;

    // `method` 0 stored, 8 deflated; `crc` and `size` those of the unpacked bytes.
    void AddPacked(std::string_view name, std::uint32_t method, std::uint32_t crc, std::uint32_t size,
                   std::string_view packed)
    {
        const auto offset = std::uint32_t(m_zip.size()), packedSize = std::uint32_t(packed.size()),
                   nameLength = std::uint32_t(name.size());
        // Version 2.0, no flags, no time; the sizes and CRC-32 written before the data.
        Put(m_zip, {{kLocalHeader, 4},
                    {20, 2},
                    {0, 2},
                    {method, 2},
                    {0, 4},
                    {crc, 4},
                    {packedSize, 4},
                    {size, 4},
                    {nameLength, 2},
                    {0, 2}});
        m_zip += name;
        m_zip += packed;
        Put(m_directory, {{kDirectoryHeader, 4},
                          {20, 2},
                          {20, 2},
                          {0, 2},
                          {method, 2},
                          {0, 4},
                          {crc, 4},
                          {packedSize, 4},
                          {size, 4},
                          {nameLength, 2},
                          {0, 2},
                          {0, 2},
                          {0, 2},
                          {0, 2},
                          {0, 4},
                          {offset, 4}});
        m_directory += name;
        ++m_count;
    }

    static std::uint32_t Crc(std::uint32_t crc, std::string_view data)
    {
        return std::uint32_t(crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
    }

private:
    static constexpr std::uint32_t kLocalHeader = 0x04034b50, kDirectoryHeader = 0x02014b50, kEndRecord = 0x06054b50;

    // Each value little-endian in its number of bytes.
    static void Put(std::string& out, std::initializer_list<std::pair<std::uint32_t, int>> fields)
    {
        for (const auto& [value, size] : fields)
            for (int i = 0; i < size; ++i)
                out += char((value >> (8 * i)) & 0xFF);
    }

    std::string m_zip, m_directory;
    std::size_t m_count = 0;
};

// Builds a zip of stored (uncompressed) parts.
class StoredZipWriter : public ZipWriter
{
public:
    void Add(std::string_view name, std::string_view data)
    {
        AddPacked(name, kStored, Crc(0, data), std::uint32_t(data.size()), data);
    }
};

// Builds a zip of deflated parts, each given in pieces so that a part of hundreds of MB packed to
// a few hundred KB is never held whole.
class DeflatedZipWriter : public ZipWriter
{
public:
    // `next` sets its argument to the next piece of the part and returns false after the last.
    template <typename NextPiece>
    void Add(std::string_view name, NextPiece next)
    {
        z_stream stream{};
        // Raw deflate: the zip holds no zlib header or checksum of its own.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        std::string packed, piece;
        std::uint32_t crc = Crc(0, {});
        std::uint64_t size = 0;
        bool more = true;
        while (more) {
            piece.clear();
            more = next(piece);
            crc = Crc(crc, piece);
            size += piece.size();
            Deflate(stream, piece, more ? Z_NO_FLUSH : Z_FINISH, packed);
        }
        deflateEnd(&stream);
        AddPacked(name, kDeflated, crc, std::uint32_t(size), packed);
    }

    void Add(std::string_view name, std::string_view data)
    {
        Add(name, [&](std::string& piece) {
            piece = data;
            return false;
        });
    }

private:
    static void Deflate(z_stream& stream, std::string& piece, int flush, std::string& packed)
    {
        stream.next_in = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_in = uInt(piece.size());
        char out[1 << 16];
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
};

inline QByteArray StoredZip(const std::vector<std::pair<std::string, QByteArray>>& parts)
{
    StoredZipWriter zip;
    for (const auto& [name, data] : parts)
        zip.Add(name, std::string_view(data.constData(), std::size_t(data.size())));
    return QByteArray::fromStdString(zip.Finish());
}

// The parts of an .xlsx of two sheets around the given <sheetData> contents of the first (the
// second empty), with the shared strings given.
inline std::vector<std::pair<std::string, QByteArray>> XlsxParts(const std::string& sheetData,
                                                                 const std::vector<std::string>& sharedStrings = {})
{
    const char* ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string sst = std::string("<sst xmlns=\"") + ns + "\">";
    for (const std::string& text : sharedStrings)
        sst += "<si><t>" + text + "</t></si>";
    sst += "</sst>";
    auto sheet = [&](const std::string& data) {
        return QByteArray::fromStdString(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"") +
                                         ns + "\"><sheetData>" + data + "</sheetData></worksheet>");
    };
    return {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet2.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
         "</Types>"},
        {"_rels/.rels", QByteArray::fromStdString(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"" +
                            rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")},
        {"xl/workbook.xml", QByteArray::fromStdString(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                                  "<workbook xmlns=\"") +
                                                      ns + "\" xmlns:r=\"" + rel +
                                                      "\"><sheets><sheet name=\"Files\" sheetId=\"1\" r:id=\"rId1\"/>"
                                                      "<sheet name=\"Items\" sheetId=\"2\" r:id=\"rId2\"/>"
                                                      "</sheets></workbook>")},
        {"xl/_rels/workbook.xml.rels",
         QByteArray::fromStdString(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"" +
             rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
             "/worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/><Relationship Id=\"rId3\" Type=\"" + rel +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>")},
        {"xl/worksheets/sheet1.xml", sheet(sheetData)},
        {"xl/worksheets/sheet2.xml", sheet("")},
        {"xl/sharedStrings.xml", QByteArray::fromStdString(sst)},
    };
}

using Parts = std::vector<std::pair<std::string, QByteArray>>;

// The package with parts renamed, and texts replaced in every part (the references to them).
inline Parts Edited(Parts parts, const std::vector<std::pair<std::string, std::string>>& renamed,
                    const std::vector<std::pair<std::string, std::string>>& replaced = {})
{
    for (auto& [part, data] : parts) {
        for (const auto& [from, to] : renamed)
            if (part == from)
                part = to;
        for (const auto& [from, to] : replaced)
            data.replace(QByteArray::fromStdString(from), QByteArray::fromStdString(to));
    }
    return parts;
}

inline QByteArray Xlsx(const std::string& sheetData, const std::vector<std::string>& sharedStrings = {})
{
    return StoredZip(XlsxParts(sheetData, sharedStrings));
}

// What surrounds the tables in an .ods's content.xml.
inline const std::string kOdsContentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.2\">"
    "<office:body><office:spreadsheet>";
inline const std::string kOdsContentEnd = "</office:spreadsheet></office:body></office:document-content>";

// The parts of an .ods around its content.xml.
inline Parts OdsPackage(const QByteArray& content)
{
    return {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
         "manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
        {"content.xml", content},
    };
}

// The parts of an .ods of two tables around the given <table:table-row> rows of the first (the
// second empty).
inline Parts OdsParts(const std::string& rows)
{
    return OdsPackage(QByteArray::fromStdString(
        kOdsContentStart + "<table:table table:name=\"Files\">" + rows +
        "</table:table><table:table table:name=\"Items\"><table:table-row><table:table-cell/></table:table-row>"
        "</table:table>" +
        kOdsContentEnd));
}

inline QByteArray Ods(const std::string& rows)
{
    return StoredZip(OdsParts(rows));
}

// A compound file of the given streams (bytes of no meaning), as spreadsheet programs write their
// older and their encrypted workbooks.
inline QByteArray CompoundFile(const std::vector<std::string>& streams)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    CompoundFileWriter writer(file.handle());
    for (const std::string& stream : streams)
        writer.WriteStream(stream, QByteArray(512, 'z'));
    writer.Close();
    QFile written(file.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

// An .xlsx saved with a password: the package encrypted whole in a compound file, beside the
// parameters of its encryption.
inline QByteArray PasswordProtectedXlsx()
{
    return CompoundFile({"EncryptionInfo", "EncryptedPackage"});
}

// An .ods saved with a password: its manifest gives the content the data it was encrypted with.
inline Parts PasswordProtectedOdsParts()
{
    Parts parts = OdsParts("");
    for (auto& [name, data] : parts) {
        if (name == "META-INF/manifest.xml")
            data.replace("manifest:media-type=\"text/xml\"/>",
                         "manifest:media-type=\"text/xml\"><manifest:encryption-data "
                         "manifest:checksum-type=\"SHA1/1K\" manifest:checksum=\"AAAA\"/></manifest:file-entry>");
        else if (name == "content.xml")
            data = QByteArray(256, '\x9C');
    }
    return parts;
}

inline QByteArray PasswordProtectedOds()
{
    return StoredZip(PasswordProtectedOdsParts());
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hand_made_workbooks
