// A part of a zip read as a device, unpacked a block at a time as its reader asks, so a reader that
// stops early (a budget spent, damage found) never unpacks the rest, and memory stays a block. The
// size and CRC-32 the directory gives are checked at the end of the data; markup of a shape no
// writer writes (see XmlShape) as it passes, before the XML reader sees it: the device then ends,
// and Check() throws the refusal.
#pragma once

#include "platform/sheet/XmlShape.h"
#include "platform/sheet/ZipPackage.h"

#include <QIODevice>

#include <zlib.h>

#include <string>
#include <string_view>

class ZipPartDevice : public QIODevice
{
public:
    // Throws workbook_read::Refused when the part's sizes contradict each other.
    ZipPartDevice(const ZipPackage& zip, const ZipPackage::Entry& entry);
    ~ZipPartDevice() override;
    ZipPartDevice(const ZipPartDevice&) = delete;
    ZipPartDevice& operator=(const ZipPartDevice&) = delete;

    bool isSequential() const override { return true; }
    // Throws workbook_read::Refused when the part was found damaged.
    void Check() const;
    // Whether the whole part was read, of the right size and CRC-32.
    bool Ended() const { return m_ended; }
    // The bytes unpacked so far.
    std::uint64_t Unpacked() const { return m_unpacked; }
    // What the XML reader does for the markup that has passed beyond reading it, in reader steps.
    long long MarkupWork() const { return m_shape.Work(); }
    const std::string& Name() const { return m_entry.name; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Unpack(char* data, qint64 maxSize);
    // The part's own damage, named after the part.
    void Fail(const char* why);
    // Keeps the first reason the part is refused for, which names the part.
    void Refuse(std::string reason);

    const ZipPackage::Entry& m_entry;
    std::string_view m_packed;
    z_stream m_stream{};
    bool m_inflating = false;
    bool m_ended = false;
    uLong m_crc = 0;
    std::uint64_t m_unpacked = 0;
    workbook_read::XmlShape m_shape;
    std::string m_failure;
};
