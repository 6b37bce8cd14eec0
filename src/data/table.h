// One table of the scenario database: a fixed-size block of bytes laid out
// column by column, which is also, byte for byte, the table's data file.
#pragma once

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
std::int64_t truncateToColumn(const Column& c, std::int64_t value);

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
    std::uint8_t* at(const Column& c, int row, int j = 0);
    const std::uint8_t* at(const Column& c, int row, int j = 0) const;

    // The value as the column's signedness reads it.
    std::int64_t get(const Column& c, int row, int j = 0) const;
    // Stores `value` truncated to the column's width.
    void set(const Column& c, int row, std::int64_t value, int j = 0);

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
