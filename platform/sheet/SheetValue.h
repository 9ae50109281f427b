// The value of one cell: nothing, a number, a truth value, or a text held as UTF-8 (the file's
// encoding). A value takes 24 bytes: a text of up to 22 bytes is held in it, a longer one in a
// block that every copy of the value shares, so a text shown by many cells is held once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class SheetValue
{
public:
    enum class Kind : unsigned char { Empty, Number, Boolean, Text };

    SheetValue() = default;
    SheetValue(const SheetValue& other);
    SheetValue(SheetValue&& other) noexcept;
    SheetValue& operator=(const SheetValue& other);
    SheetValue& operator=(SheetValue&& other) noexcept;
    ~SheetValue();

    static SheetValue Number(double value);
    static SheetValue Boolean(bool value);
    static SheetValue Text(std::string_view utf8);

    Kind GetKind() const { return Kind(m_data[kKindAt]); }
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    // A truth value is 1 or 0 here.
    double GetNumber() const;
    std::string_view GetText() const;
    // The bytes the value keeps outside itself: a long text's block as the allocator keeps it,
    // shared by its copies.
    std::size_t SharedBytes() const;

    friend bool operator==(const SheetValue& a, const SheetValue& b);

private:
    struct Block;
    static constexpr std::size_t kKindAt = 0, kLengthAt = 1, kCharsAt = 2, kWordAt = 8, kSize = 24;
    static constexpr std::size_t kMostHeld = kSize - kCharsAt;
    // The length byte of a text held in a block.
    static constexpr unsigned char kInBlock = 0xFF;

    bool InBlock() const;
    Block* GetBlock() const;
    void Release();

    // The kind; for a text held here its length and bytes; a number, or a long text's block, in the
    // word at kWordAt. Raw bytes, so that a short text can take the room the others leave.
    alignas(8) unsigned char m_data[kSize] = {};
};
