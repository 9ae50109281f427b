// A workbook's zip as the reader takes it: the central directory walked whole by its recorded
// offset and size, every count and position checked against the others; each part is unpacked
// (ZipPartDevice) only to the size and CRC-32 the directory gives. Part names are looked up
// without ASCII case, as the package format compares them.
#pragma once

#include "platform/sheet/WorkbookReadGuards.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
    // workbook_read::Refused when the directory contradicts itself or the file, or the zip was cut
    // short.
    static std::optional<ZipPackage> Open(std::string_view bytes);

    const Entry* Find(const std::string& name) const;
    // The part's bytes as they lie in the zip; throws Refused when a stored part's two sizes differ.
    std::string_view Packed(const Entry& entry) const;

private:
    explicit ZipPackage(std::string_view bytes) : m_bytes(bytes) {}
    void ReadDirectory(std::uint64_t offset, std::uint64_t size, std::uint32_t count);
    Entry ReadEntry(std::uint64_t& at, std::uint64_t directoryOffset) const;

    std::string_view m_bytes;
    std::map<std::string, Entry> m_entries;
};
