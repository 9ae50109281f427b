#include "platform/sheet/ZipPackage.h"

#include <zlib.h>

#include <new>
#include <string>
#include <utility>

namespace zip_package_cpp {

using workbook_read::Damage;

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint64_t kEndRecordSize = 22, kDirectoryHeaderSize = 46, kLocalHeaderSize = 30;

std::uint32_t Le(std::string_view bytes, std::uint64_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + std::uint64_t(i)]);
    return v;
}

void Put(std::string& out, std::uint32_t v, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

// The end record's offset, searched back over the longest comment it can have; -1 when none.
long long FindEndRecord(std::string_view bytes)
{
    const long long last = static_cast<long long>(bytes.size()) - static_cast<long long>(kEndRecordSize);
    for (long long at = last; at >= 0 && at >= last - 65535; --at)
        if (Le(bytes, std::uint64_t(at), 4) == kEndRecord)
            return at;
    return -1;
}

workbook_read::Part Inflate(std::string_view packed, std::uint32_t unpacked, const std::string& name)
{
    workbook_read::Part part(unpacked);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = part.data();
    stream.avail_out = uInt(part.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    inflateEnd(&stream);
    // Data that goes on past the size the directory gives ends in Z_BUF_ERROR with no room left.
    if (result != Z_STREAM_END || written != unpacked)
        Damage(name + ": not of the size the zip directory gives");
    return part;
}

} // namespace zip_package_cpp

std::optional<ZipPackage> ZipPackage::Open(std::string_view bytes)
{
    using namespace zip_package_cpp;
    const long long end = FindEndRecord(bytes);
    if (end < 0)
        return std::nullopt;
    const std::uint64_t at = std::uint64_t(end);
    const std::uint32_t disk = Le(bytes, at + 4, 2), directoryDisk = Le(bytes, at + 6, 2);
    const std::uint32_t onDisk = Le(bytes, at + 8, 2), count = Le(bytes, at + 10, 2);
    const std::uint32_t size = Le(bytes, at + 12, 4), offset = Le(bytes, at + 16, 4);
    const bool zip64 = count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF ||
                       (at >= 20 && Le(bytes, at - 20, 4) == kZip64Locator);
    if (zip64 || disk != 0 || directoryDisk != 0)
        return std::nullopt;
    if (onDisk != count)
        workbook_read::Damage("the zip's end record counts its entries twice differently");
    // The directory ends where the end record begins: what lies between would be read by no one.
    if (std::uint64_t(offset) + size != at)
        workbook_read::Damage("the zip directory is not where its end record says");
    ZipPackage package(bytes);
    package.ReadDirectory(offset, size, count);
    return package;
}

void ZipPackage::ReadDirectory(std::uint64_t offset, std::uint64_t size, std::uint32_t count)
{
    std::uint64_t at = offset;
    std::uint32_t found = 0;
    while (at < offset + size) {
        Entry entry = ReadEntry(at, offset);
        if (at > offset + size)
            workbook_read::Damage("the zip directory runs past its end");
        const std::string name = entry.name;
        if (!m_entries.emplace(name, std::move(entry)).second)
            workbook_read::Damage(name + ": twice in the zip");
        ++found;
    }
    if (found != count)
        workbook_read::Damage("the zip's end record counts " + std::to_string(count) +
                              " entries, its directory holds " + std::to_string(found));
}

// The directory entry at `at`, moved past it; its local header and data must lie before the
// directory, where an unpacker would find them.
ZipPackage::Entry ZipPackage::ReadEntry(std::uint64_t& at, std::uint64_t directoryOffset) const
{
    using namespace zip_package_cpp;
    if (at + kDirectoryHeaderSize > m_bytes.size() || Le(m_bytes, at, 4) != kDirectoryHeader)
        workbook_read::Damage("a zip directory entry is damaged");
    Entry entry;
    const std::uint32_t flags = Le(m_bytes, at + 8, 2);
    entry.method = std::uint16_t(Le(m_bytes, at + 10, 2));
    entry.crc = Le(m_bytes, at + 16, 4);
    entry.packed = Le(m_bytes, at + 20, 4);
    entry.unpacked = Le(m_bytes, at + 24, 4);
    const std::uint32_t nameLength = Le(m_bytes, at + 28, 2);
    const std::uint32_t extra = Le(m_bytes, at + 30, 2), comment = Le(m_bytes, at + 32, 2);
    const std::uint64_t local = Le(m_bytes, at + 42, 4);
    if (at + kDirectoryHeaderSize + nameLength > m_bytes.size())
        workbook_read::Damage("a zip directory entry is damaged");
    entry.name.assign(m_bytes.substr(at + kDirectoryHeaderSize, nameLength));
    at += kDirectoryHeaderSize + nameLength + extra + comment;
    if (entry.packed == 0xFFFFFFFF || entry.unpacked == 0xFFFFFFFF)
        workbook_read::Damage(entry.name + ": a zip64 entry");
    if (flags & 1)
        workbook_read::Damage(entry.name + ": encrypted");
    if (entry.method != kStored && entry.method != kDeflated)
        workbook_read::Damage(entry.name + ": packed in a way no workbook is");
    if (local + kLocalHeaderSize > directoryOffset || Le(m_bytes, local, 4) != kLocalHeader)
        workbook_read::Damage(entry.name + ": no local header");
    const std::uint32_t localName = Le(m_bytes, local + 26, 2), localExtra = Le(m_bytes, local + 28, 2);
    if (m_bytes.substr(local + kLocalHeaderSize, localName) != entry.name)
        workbook_read::Damage(entry.name + ": its local header names another part");
    entry.data = local + kLocalHeaderSize + localName + localExtra;
    if (entry.data + entry.packed > directoryOffset)
        workbook_read::Damage(entry.name + ": runs past the end of the file");
    return entry;
}

const ZipPackage::Entry* ZipPackage::Find(const std::string& name) const
{
    const auto entry = m_entries.find(name);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

std::string_view ZipPackage::Packed(const Entry& entry) const
{
    if (entry.method == kStored && entry.packed != entry.unpacked)
        workbook_read::Damage(entry.name + ": not of the size the zip directory gives");
    return m_bytes.substr(entry.data, entry.packed);
}

workbook_read::Part ZipPackage::Unpack(const Entry& entry) const
{
    using namespace zip_package_cpp;
    const std::string_view packed = Packed(entry);
    workbook_read::Part part = entry.method == kStored ? workbook_read::Part(packed.begin(), packed.end())
                                                       : Inflate(packed, entry.unpacked, entry.name);
    if (crc32(0, part.data(), uInt(part.size())) != entry.crc)
        workbook_read::Damage(entry.name + ": CRC-32 mismatch");
    return part;
}

void StoredZipWriter::Add(std::string_view name, std::string_view data)
{
    using zip_package_cpp::Put;
    const auto offset = std::uint32_t(m_zip.size());
    const auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
    const auto size = std::uint32_t(data.size()), nameLength = std::uint32_t(name.size());
    // Version 2.0, no flags, stored, no time; the sizes and CRC-32 written before the data.
    Put(m_zip, zip_package_cpp::kLocalHeader, 4);
    Put(m_zip, 20, 2), Put(m_zip, 0, 2), Put(m_zip, 0, 2), Put(m_zip, 0, 4);
    Put(m_zip, crc, 4), Put(m_zip, size, 4), Put(m_zip, size, 4), Put(m_zip, nameLength, 2), Put(m_zip, 0, 2);
    m_zip += name;
    m_zip += data;
    Put(m_directory, zip_package_cpp::kDirectoryHeader, 4);
    Put(m_directory, 20, 2), Put(m_directory, 20, 2), Put(m_directory, 0, 2), Put(m_directory, 0, 2);
    Put(m_directory, 0, 4), Put(m_directory, crc, 4), Put(m_directory, size, 4), Put(m_directory, size, 4);
    Put(m_directory, nameLength, 2), Put(m_directory, 0, 2), Put(m_directory, 0, 2), Put(m_directory, 0, 2);
    Put(m_directory, 0, 2), Put(m_directory, 0, 4), Put(m_directory, offset, 4);
    m_directory += name;
    ++m_count;
}

std::string StoredZipWriter::Finish()
{
    using zip_package_cpp::Put;
    const auto directoryOffset = std::uint32_t(m_zip.size());
    m_zip += m_directory;
    Put(m_zip, zip_package_cpp::kEndRecord, 4);
    Put(m_zip, 0, 2), Put(m_zip, 0, 2), Put(m_zip, std::uint32_t(m_count), 2), Put(m_zip, std::uint32_t(m_count), 2);
    Put(m_zip, std::uint32_t(m_directory.size()), 4), Put(m_zip, directoryOffset, 4), Put(m_zip, 0, 2);
    std::string zip = std::move(m_zip);
    *this = StoredZipWriter();
    return zip;
}
