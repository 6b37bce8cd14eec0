// One table of the scenario database: a fixed-size block of bytes laid out
// column by column, which is also, byte for byte, the table's data file.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// Describes one column of a column-wise table. Row r, element j of a column
// of element width w with k elements per row lies at
//   offset + k * w * r + w * j.
struct Column {
    std::string_view name;     // "DeviceTable.Range"
    std::uint32_t offset = 0;  // byte offset of row 0, element 0
    std::uint8_t width = 1;    // bytes per element: 1, 2 or 4 (20 for a name)
    bool isSigned = false;
    std::uint16_t perRow = 1;  // elements per row (20 for a slot array)
    bool isText = false;       // the 20-byte name column

    constexpr std::uint32_t bytesPerRow() const { return std::uint32_t(width) * perRow; }
    // Bytes the column occupies in a table of `rows` rows.
    constexpr std::uint32_t span(int rows) const { return bytesPerRow() * std::uint32_t(rows); }
};

// A range of bytes that no column names; kept as loaded and never touched.
struct OpaqueRange {
    std::uint32_t offset = 0;
    std::uint32_t bytesPerRow = 0;
};

inline constexpr int NameLength = 20;

inline constexpr Column nameColumn(std::string_view name) {
    return Column{name, 0, NameLength, false, 1, true};
}

// The static description of a table: its rows, bytes per row, file stem,
// columns and opaque ranges.
struct TableLayout {
    std::string_view name;  // "DeviceTable"
    int rows = 0;
    int bytesPerRow = 0;
    std::string_view stem;  // "tqd"
    std::span<const Column> columns;
    std::span<const OpaqueRange> opaque;

    constexpr std::size_t blockSize() const { return std::size_t(rows) * std::size_t(bytesPerRow); }
};

// Storing keeps the low bytes of the 32-bit two's-complement value that fit
// the width; reading interprets the stored bits by the column's signedness.
inline std::int64_t truncateToColumn(const Column& c, std::int64_t value) {
    const auto bits = std::uint32_t(value);  // wraps modulo 2^32
    switch (c.width) {
    case 1: return c.isSigned ? std::int64_t(std::int8_t(bits)) : std::int64_t(std::uint8_t(bits));
    case 2: return c.isSigned ? std::int64_t(std::int16_t(bits)) : std::int64_t(std::uint16_t(bits));
    default: return c.isSigned ? std::int64_t(std::int32_t(bits)) : std::int64_t(bits);
    }
}

class Table {
public:
    explicit Table(const TableLayout& layout);

    const TableLayout& layout() const { return *layout_; }
    int rows() const { return layout_->rows; }
    std::size_t size() const { return bytes_.size(); }
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::span<std::uint8_t> bytes() { return bytes_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    // True when (row, j) lies inside the table for this column.
    bool contains(const Column& c, int row, int j = 0) const {
        return row >= 0 && row < rows() && j >= 0 && j < c.perRow;
    }

    // Address of element j of `row` in column c. The row and element must be
    // inside the table (checked in debug builds).
    // Inline: the fix-ups and searches call these for every row of a table.
    std::uint8_t* at(const Column& c, int row, int j = 0) {
        assert(contains(c, row, j));
        return bytes_.data() + c.offset + std::size_t(c.bytesPerRow()) * std::size_t(row) +
               std::size_t(c.width) * std::size_t(j);
    }
    const std::uint8_t* at(const Column& c, int row, int j = 0) const {
        return const_cast<Table*>(this)->at(c, row, j);
    }

    // The value as the column's signedness reads it.
    std::int64_t get(const Column& c, int row, int j = 0) const {
        const std::uint8_t* p = at(c, row, j);
        std::uint32_t bits = 0;
        for (int b = c.width - 1; b >= 0; --b) bits = (bits << 8) | p[b];  // little-endian
        return truncateToColumn(c, std::int64_t(bits));
    }
    // Stores `value` truncated to the column's width.
    void set(const Column& c, int row, std::int64_t value, int j = 0) {
        std::uint8_t* p = at(c, row, j);
        auto bits = std::uint32_t(value);
        for (int b = 0; b < c.width; ++b, bits >>= 8) p[b] = std::uint8_t(bits & 0xFF);
    }

    // The row's name: at most 20 characters, ended by the first zero byte.
    std::string name(int row) const;
    // Writes the first 20 characters of `text`, zero-filled to 20 bytes.
    void setName(int row, std::string_view text);
    // An empty name: only byte 0 becomes zero, the other 19 keep their values.
    void clearNameFirstByte(int row);

    void fill(std::uint8_t byte);

    // Exchanges the contents of two blocks of the same layout without
    // copying them: a load reads into fresh blocks and swaps them in only
    // once every file has been read.
    void swapBytes(Table& other);

private:
    const TableLayout* layout_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace vesk
