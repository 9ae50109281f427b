/*
 * Reads a zip held whole in memory. Open finds the end record by scanning back from the file's
 * end. It returns nothing for bytes that are no zip, zip64 archives or split archives. It also
 * checks that the end record's two entry counts agree and that the directory ends exactly where
 * the end record begins. ReadDirectory then walks the entries in order through ReadEntry, which
 * moves the cursor past each one and checks that its local header and data lie before the
 * directory. Entries are keyed by their case-folded name, and Find folds the same way. Packed
 * returns a slice of the file's own bytes, and every contradiction is raised through
 * workbook_read::Damage.
 */
#include "platform/sheet/ZipPackage.h"

#include <zlib.h>

#include <string>
#include <utility>

namespace zip_package_cpp {

using workbook_read::Damage;

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDirectoryHeader = 0x02014b50;
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
// The fixed parts of the end record, a directory header and a local header; each is followed by
// its variable name, extra field and comment.
constexpr std::uint64_t kEndRecordSize = 22, kDirectoryHeaderSize = 46, kLocalHeaderSize = 30;

// Builds the value from the last byte down, shifting each earlier byte in below it: bytes 50 4b 03
// 04 give 0x04034b50. The caller must keep at + size within the bytes.
std::uint32_t Le(std::string_view bytes, std::uint64_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + std::uint64_t(i)]);
    return v;
}

// The end record's offset, searched back over the longest comment it can have; -1 when none.
long long FindEndRecord(std::string_view bytes)
{
    const long long last = static_cast<long long>(bytes.size()) - static_cast<long long>(kEndRecordSize);
    // The comment length is a two-byte field, so the record starts at most 65535 bytes before the
    // last place it fits. A file shorter than 22 bytes makes last negative, and it yields -1.
    for (long long at = last; at >= 0 && at >= last - 65535; --at)
        if (Le(bytes, std::uint64_t(at), 4) == kEndRecord)
            return at;
    return -1;
}

// A part name as the package format compares it: without ASCII case.
std::string Folded(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

} // namespace zip_package_cpp

std::optional<ZipPackage> ZipPackage::Open(std::string_view bytes)
{
    using namespace zip_package_cpp;
    const long long end = FindEndRecord(bytes);
    // A zip that begins as one and has lost its end was cut short.
    if (end < 0 && bytes.size() >= 4 && Le(bytes, 0, 4) == kLocalHeader)
        workbook_read::Damage("zip が途中で切れています");
    if (end < 0)
        return std::nullopt;
    const std::uint64_t at = std::uint64_t(end);
    const std::uint32_t disk = Le(bytes, at + 4, 2), directoryDisk = Le(bytes, at + 6, 2);
    const std::uint32_t onDisk = Le(bytes, at + 8, 2), count = Le(bytes, at + 10, 2);
    const std::uint32_t size = Le(bytes, at + 12, 4), offset = Le(bytes, at + 16, 4);
    // All-ones counts, sizes and offsets only mark values kept in zip64 records, and the zip64
    // locator takes the 20 bytes just before the end record.
    const bool zip64 = count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF ||
                       (at >= 20 && Le(bytes, at - 20, 4) == kZip64Locator);
    if (zip64 || disk != 0 || directoryDisk != 0)
        return std::nullopt;
    if (onDisk != count)
        workbook_read::Damage("zip の終端レコードが二つの異なる項目数を示しています");
    // The directory ends where the end record begins: what lies between would be read by no one.
    if (std::uint64_t(offset) + size != at)
        workbook_read::Damage("zip のディレクトリが終端レコードの示す位置にありません");
    ZipPackage package(bytes);
    package.ReadDirectory(offset, size, count);
    return package;
}

void ZipPackage::ReadDirectory(std::uint64_t offset, std::uint64_t size, std::uint32_t count)
{
    std::uint64_t at = offset;
    std::uint32_t found = 0;
    // ReadEntry advances at. The check after it refuses an entry whose name, extra field or
    // comment runs past the directory's recorded end.
    while (at < offset + size) {
        Entry entry = ReadEntry(at, offset);
        if (at > offset + size)
            workbook_read::Damage("zip のディレクトリが終わりを越えています");
        const std::string name = entry.name;
        // Names that differ only in case name one part; which of the two is meant cannot be told.
        if (!m_entries.emplace(zip_package_cpp::Folded(name), std::move(entry)).second)
            workbook_read::Damage(name + ": zip に二度あります");
        ++found;
    }
    if (found != count)
        workbook_read::Damage("zip の終端レコードは項目を " + std::to_string(count) + " 個、ディレクトリは " +
                              std::to_string(found) + " 個としています");
}

// The directory entry at `at`, moved past it; its local header and data must lie before the
// directory, where an unpacker would find them.
ZipPackage::Entry ZipPackage::ReadEntry(std::uint64_t& at, std::uint64_t directoryOffset) const
{
    using namespace zip_package_cpp;
    if (at + kDirectoryHeaderSize > m_bytes.size() || Le(m_bytes, at, 4) != kDirectoryHeader)
        workbook_read::Damage("zip のディレクトリ項目が壊れています");
    Entry entry;
    // Directory header fields: flags at 8, method at 10, CRC at 16, sizes at 20 and 24, name,
    // extra and comment lengths at 28, 30 and 32, local header offset at 42.
    const std::uint32_t flags = Le(m_bytes, at + 8, 2);
    entry.method = std::uint16_t(Le(m_bytes, at + 10, 2));
    entry.crc = Le(m_bytes, at + 16, 4);
    entry.packed = Le(m_bytes, at + 20, 4);
    entry.unpacked = Le(m_bytes, at + 24, 4);
    const std::uint32_t nameLength = Le(m_bytes, at + 28, 2);
    const std::uint32_t extra = Le(m_bytes, at + 30, 2), comment = Le(m_bytes, at + 32, 2);
    const std::uint64_t local = Le(m_bytes, at + 42, 4);
    if (at + kDirectoryHeaderSize + nameLength > m_bytes.size())
        workbook_read::Damage("zip のディレクトリ項目が壊れています");
    entry.name.assign(m_bytes.substr(at + kDirectoryHeaderSize, nameLength));
    at += kDirectoryHeaderSize + nameLength + extra + comment;
    // All ones means the real sizes are kept in a zip64 extra field, and this reader does not read
    // it.
    if (entry.packed == 0xFFFFFFFF || entry.unpacked == 0xFFFFFFFF)
        workbook_read::Damage(entry.name + ": zip64 の項目です");
    if (flags & 1)
        workbook_read::Damage(entry.name + ": 暗号化されています");
    if (entry.method != kStored && entry.method != kDeflated)
        workbook_read::Damage(entry.name + ": ワークブックにない方式で圧縮されています");
    // The local header's fixed part must end at or before the directory.
    if (local + kLocalHeaderSize > directoryOffset || Le(m_bytes, local, 4) != kLocalHeader)
        workbook_read::Damage(entry.name + ": ローカルヘッダーがありません");
    const std::uint32_t localName = Le(m_bytes, local + 26, 2), localExtra = Le(m_bytes, local + 28, 2);
    if (m_bytes.substr(local + kLocalHeaderSize, localName) != entry.name)
        workbook_read::Damage(entry.name + ": ローカルヘッダーが別の部品を示しています");
    // The data follows the local header's own name and extra field, whose length may differ from
    // the directory's.
    entry.data = local + kLocalHeaderSize + localName + localExtra;
    if (entry.data + entry.packed > directoryOffset)
        workbook_read::Damage(entry.name + ": ファイルの終わりを越えています");
    return entry;
}

const ZipPackage::Entry* ZipPackage::Find(const std::string& name) const
{
    const auto entry = m_entries.find(zip_package_cpp::Folded(name));
    return entry == m_entries.end() ? nullptr : &entry->second;
}

std::string_view ZipPackage::Packed(const Entry& entry) const
{
    // A stored part's bytes are its content, so both of its sizes must match.
    if (entry.method == kStored && entry.packed != entry.unpacked)
        workbook_read::Damage(entry.name + ": zip のディレクトリが示す大きさではありません");
    return m_bytes.substr(entry.data, entry.packed);
}
