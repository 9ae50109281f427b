/*
 * Serves one part's content to a Qt reader as a read-only device without a buffer. Stored bytes
 * are copied and deflated ones are inflated raw with zlib. Each block is checked as it passes
 * against the directory's size, a running CRC-32 and the XmlShape bounds. Failures are kept, first
 * only, and readData answers -1. Check raises the kept reason through Damage after the reader
 * stops. A read that yields nothing finally compares the totals.
 */
#include "platform/sheet/ZipPartDevice.h"

#include <algorithm>
#include <new>
#include <utility>

ZipPartDevice::ZipPartDevice(const ZipPackage& zip, const ZipPackage::Entry& entry)
    : m_entry(entry), m_packed(zip.Packed(entry))
{
    if (entry.method != ZipPackage::kStored) {
        // Negative window bits select raw deflate, without the zlib header, as zip entries hold
        // it.
        if (inflateInit2(&m_stream, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
        m_inflating = true;
        // zlib's input pointer is not const; inflate only reads through it.
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_packed.data()));
        m_stream.avail_in = uInt(m_packed.size());
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipPartDevice::~ZipPartDevice()
{
    if (m_inflating)
        inflateEnd(&m_stream);
}

void ZipPartDevice::Check() const
{
    if (!m_failure.empty())
        workbook_read::Damage(m_failure);
}

void ZipPartDevice::Fail(const char* why)
{
    Refuse(m_entry.name + ": " + why);
}

void ZipPartDevice::Refuse(std::string reason)
{
    // Only the first reason is kept, since later ones follow from it.
    if (m_failure.empty())
        m_failure = std::move(reason);
}

qint64 ZipPartDevice::readData(char* data, qint64 maxSize)
{
    if (!m_failure.empty())
        return -1;
    if (maxSize <= 0)
        return 0;
    const qint64 size = Unpack(data, maxSize);
    if (size < 0)
        return -1;
    m_unpacked += std::uint64_t(size);
    if (m_unpacked > m_entry.unpacked) {
        Fail("zip のディレクトリが示す大きさではありません");
        return -1;
    }
    m_crc = crc32(m_crc, reinterpret_cast<const Bytef*>(data), uInt(size));
    if (!m_shape.Follow(reinterpret_cast<const unsigned char*>(data), std::size_t(size))) {
        Refuse(m_shape.Reason(m_entry.name));
        return -1;
    }
    if (size == 0 && !m_ended) {
        // The reader asked past the last byte: the whole part has passed.
        if (m_unpacked != m_entry.unpacked)
            Fail("zip のディレクトリが示す大きさではありません");
        else if (m_crc != m_entry.crc)
            Fail("CRC-32 が一致しません");
        // Once ended, later reads return 0 without checking again.
        m_ended = m_failure.empty();
        return m_ended ? 0 : -1;
    }
    return size;
}

// The next bytes of the part, at most as many as the directory gives it; -1 on damage.
qint64 ZipPartDevice::Unpack(char* data, qint64 maxSize)
{
    const std::uint64_t left = m_entry.unpacked - std::min<std::uint64_t>(m_unpacked, m_entry.unpacked);
    // Room stays at least 1 after the last due byte, so an extra byte is still read and refused.
    // With 10 declared and 10 read, room is 1, and a further byte makes m_unpacked 11.
    const auto room = std::size_t(std::min<std::uint64_t>(std::uint64_t(maxSize), std::max<std::uint64_t>(left, 1)));
    if (!m_inflating) {
        const std::size_t size = std::min<std::size_t>(room, m_packed.size() - m_unpacked);
        std::copy_n(m_packed.data() + m_unpacked, size, data);
        return qint64(size);
    }
    m_stream.next_out = reinterpret_cast<Bytef*>(data);
    m_stream.avail_out = uInt(room);
    // A call may read a block's header and give nothing yet.
    int result = Z_OK;
    while (result == Z_OK && m_stream.avail_out == room)
        result = inflate(&m_stream, Z_NO_FLUSH);
    // Z_STREAM_END with nothing written returns 0, which readData takes as the end.
    if (result == Z_OK || result == Z_STREAM_END)
        return qint64(room - m_stream.avail_out);
    // The data ends before the stream does, or is no deflate stream.
    Fail("展開できません");
    return -1;
}
