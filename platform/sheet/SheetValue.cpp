/*
 * Implements the 24-byte cell value, whose kind sits in byte 0. Numbers and truth values keep a
 * double in the word at kWordAt, and texts of up to kMostHeld bytes sit inline after a length
 * byte. Longer texts go to one malloc'd Block that all copies share through its count of holders.
 * Copying adds a holder, moving hands the bytes over and marks the source Empty, and Release frees
 * the block when its last holder lets go.
 */
#include "platform/sheet/SheetValue.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

// The reader's budget counts a cell as its position and a value of this size.
static_assert(sizeof(SheetValue) == 24);

// A long text and the number of values that hold it; its bytes follow it.
struct SheetValue::Block
{
    // Added to with relaxed order, since a copier already holds the block; dropped with
    // acquire-release, so the thread that frees the block sees every other holder's use as
    // finished.
    std::atomic<std::uint32_t> holders;
    std::uint32_t size;

    // The bytes start right after the header, where Text copies them to block + 1.
    const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
};

SheetValue::SheetValue(const SheetValue& other)
{
    // The block pointer is copied with the raw bytes, so the new holder is counted.
    std::memcpy(m_data, other.m_data, kSize);
    if (InBlock())
        GetBlock()->holders.fetch_add(1, std::memory_order_relaxed);
}

SheetValue::SheetValue(SheetValue&& other) noexcept
{
    std::memcpy(m_data, other.m_data, kSize);
    // The source turns Empty, so its destructor releases nothing; the stale pointer in its bytes
    // is never read, because InBlock checks the kind first.
    other.m_data[kKindAt] = static_cast<unsigned char>(Kind::Empty);
}

SheetValue& SheetValue::operator=(const SheetValue& other)
{
    // Copying before assigning means the count is raised before Release drops it, so
    // self-assignment or assigning a value that shares the same block cannot free a block still in
    // use.
    return *this = SheetValue(other);
}

SheetValue& SheetValue::operator=(SheetValue&& other) noexcept
{
    if (this != &other) {
        Release();
        std::memcpy(m_data, other.m_data, kSize);
        other.m_data[kKindAt] = static_cast<unsigned char>(Kind::Empty);
    }
    return *this;
}

SheetValue::~SheetValue()
{
    Release();
}

SheetValue SheetValue::Number(double value)
{
    SheetValue v;
    v.m_data[kKindAt] = static_cast<unsigned char>(Kind::Number);
    std::memcpy(v.m_data + kWordAt, &value, sizeof value);
    return v;
}

SheetValue SheetValue::Boolean(bool value)
{
    // Stored as the double 1 or 0, so GetNumber and == treat it as they treat a number.
    SheetValue v = Number(value ? 1 : 0);
    v.m_data[kKindAt] = static_cast<unsigned char>(Kind::Boolean);
    return v;
}

SheetValue SheetValue::Text(std::string_view utf8)
{
    SheetValue v;
    // An empty text stays Kind::Empty, so SetCell takes it as removing the cell.
    if (utf8.empty())
        return v; // an empty text is no cell at all
    v.m_data[kKindAt] = static_cast<unsigned char>(Kind::Text);
    // A text of up to 22 bytes fills bytes 2 to 23, and its length byte never reaches kInBlock.
    if (utf8.size() <= kMostHeld) {
        v.m_data[kLengthAt] = static_cast<unsigned char>(utf8.size());
        std::memcpy(v.m_data + kCharsAt, utf8.data(), utf8.size());
        return v;
    }
    if (utf8.size() > UINT32_MAX)
        throw std::length_error("a cell's text is longer than a value holds");
    void* memory = std::malloc(sizeof(Block) + utf8.size());
    if (!memory)
        throw std::bad_alloc();
    // Its holder count starts at 1, for v.
    Block* block = new (memory) Block{{1}, std::uint32_t(utf8.size())};
    std::memcpy(reinterpret_cast<char*>(block + 1), utf8.data(), utf8.size());
    v.m_data[kLengthAt] = kInBlock;
    std::memcpy(v.m_data + kWordAt, &block, sizeof block);
    return v;
}

double SheetValue::GetNumber() const
{
    double value = 0;
    if (GetKind() == Kind::Number || GetKind() == Kind::Boolean)
        std::memcpy(&value, m_data + kWordAt, sizeof value);
    return value;
}

std::string_view SheetValue::GetText() const
{
    if (GetKind() != Kind::Text)
        return {};
    if (InBlock()) {
        const Block* block = GetBlock();
        return {block->Chars(), block->size};
    }
    return {reinterpret_cast<const char*>(m_data + kCharsAt), m_data[kLengthAt]};
}

std::size_t SheetValue::SharedBytes() const
{
    // The block as glibc's allocator keeps it: the bytes it rounded the request up to
    // (malloc_usable_size), and the word before them in which it records their size.
    return InBlock() ? malloc_usable_size(GetBlock()) + sizeof(std::size_t) : 0;
}

bool operator==(const SheetValue& a, const SheetValue& b)
{
    // Kinds must match first, so Number 1 and Boolean true are unequal.
    if (a.GetKind() != b.GetKind())
        return false;
    switch (a.GetKind()) {
    case SheetValue::Kind::Number:
    case SheetValue::Kind::Boolean: return a.GetNumber() == b.GetNumber();
    case SheetValue::Kind::Text: return a.GetText() == b.GetText();
    case SheetValue::Kind::Empty: break;
    }
    return true;
}

bool SheetValue::InBlock() const
{
    // The kind is checked first, because byte 1 means a length only for a text.
    return GetKind() == Kind::Text && m_data[kLengthAt] == kInBlock;
}

SheetValue::Block* SheetValue::GetBlock() const
{
    Block* block = nullptr;
    std::memcpy(&block, m_data + kWordAt, sizeof block);
    return block;
}

void SheetValue::Release()
{
    if (!InBlock())
        return;
    Block* block = GetBlock();
    // The kind turns Empty before any free, so the value never goes on pointing at a freed block.
    m_data[kKindAt] = static_cast<unsigned char>(Kind::Empty);
    // fetch_sub returns the count as it was before the drop: 1 means this value was the last
    // holder.
    if (block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        std::free(block);
    }
}
