// A workbook's zip as the reader takes it: the central directory walked whole by its recorded
// offset and size, every count and position checked against the others, and each part unpacked
// only to the size and CRC-32 the directory gives. Nothing else reads the file, so what the
// reader checked is what it reads. Also writes the stored (uncompressed) zip the reader hands on.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZipPackage
{
public:
    static constexpr std::uint16_t kStored = 0, kDeflated = 8;

    struct Entry
    {
        std::string name;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        std::uint32_t packed = 0;
        std::uint32_t unpacked = 0;
        std::uint64_t data = 0; // offset of the packed bytes
    };

    // The package over the file's bytes, which must outlive it; nothing when the bytes are no zip
    // this reader takes (zip64 and split archives included: no workbook needs them). Throws
    // workbook_read::Refused when the directory contradicts itself or the file.
    static std::optional<ZipPackage> Open(std::string_view bytes);

    const std::map<std::string, Entry>& Entries() const { return m_entries; }
    const Entry* Find(const std::string& name) const;
    // The whole part, exactly of the size and CRC-32 the directory gives; throws Refused.
    workbook_read::Part Unpack(const Entry& entry) const;
    // The part's bytes as they lie in the zip; throws Refused when a stored part's two sizes differ.
    std::string_view Packed(const Entry& entry) const;

private:
    explicit ZipPackage(std::string_view bytes) : m_bytes(bytes) {}
    void ReadDirectory(std::uint64_t offset, std::uint64_t size, std::uint32_t count);
    Entry ReadEntry(std::uint64_t& at, std::uint64_t directoryOffset) const;

    std::string_view m_bytes;
    std::map<std::string, Entry> m_entries;
};

// Builds a zip of stored parts, in the order they are added, without a second copy of them.
class StoredZipWriter
{
public:
    void Add(std::string_view name, std::string_view data);
    std::size_t Count() const { return m_count; }
    // The whole zip; the writer is left empty.
    std::string Finish();

private:
    std::string m_zip, m_directory;
    std::size_t m_count = 0;
};
