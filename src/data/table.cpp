/*
 * Implements the Table members that touch names or the whole block. Name code assumes the name
 * column starts at byte 0, so row r's name is the 20 bytes from 20 × r.
 */
#include "data/table.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vesk {

Table::Table(const TableLayout& layout) : layout_(&layout), bytes_(layout.blockSize(), 0) {}

std::string Table::name(int row) const {
    const char* p = reinterpret_cast<const char*>(bytes_.data() + std::size_t(NameLength) * std::size_t(row));
    assert(row >= 0 && row < rows());
    // strnlen stops at 20, so a name that fills all 20 bytes with no zero byte is still read
    // whole.
    return std::string(p, strnlen(p, NameLength));
}

void Table::setName(int row, std::string_view text) {
    assert(row >= 0 && row < rows());
    std::uint8_t* p = bytes_.data() + std::size_t(NameLength) * std::size_t(row);
    // Longer text is cut to 20 bytes. A 5-character name copies 5 bytes and zeroes the other 15.
    const std::size_t n = std::min<std::size_t>(text.size(), NameLength);
    std::memcpy(p, text.data(), n);
    std::memset(p + n, 0, NameLength - n);
}

void Table::clearNameFirstByte(int row) {
    assert(row >= 0 && row < rows());
    bytes_[std::size_t(NameLength) * std::size_t(row)] = 0;
}

void Table::fill(std::uint8_t byte) { std::fill(bytes_.begin(), bytes_.end(), byte); }

void Table::swapBytes(Table& other) {
    // Each table keeps its own layout pointer while the bytes move, so the two layouts must match.
    assert(layout_ == other.layout_);
    bytes_.swap(other.bytes_);
}

}  // namespace vesk
