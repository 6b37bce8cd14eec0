#include "data/table.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vesk {

std::int64_t truncateToColumn(const Column& c, std::int64_t value) {
    const auto bits = std::uint32_t(value);  // wraps modulo 2^32
    switch (c.width) {
    case 1: return c.isSigned ? std::int64_t(std::int8_t(bits)) : std::int64_t(std::uint8_t(bits));
    case 2: return c.isSigned ? std::int64_t(std::int16_t(bits)) : std::int64_t(std::uint16_t(bits));
    default: return c.isSigned ? std::int64_t(std::int32_t(bits)) : std::int64_t(bits);
    }
}

Table::Table(const TableLayout& layout) : layout_(&layout), bytes_(layout.blockSize(), 0) {}

std::uint8_t* Table::at(const Column& c, int row, int j) {
    assert(contains(c, row, j));
    return bytes_.data() + c.offset + std::size_t(c.bytesPerRow()) * std::size_t(row) +
           std::size_t(c.width) * std::size_t(j);
}

const std::uint8_t* Table::at(const Column& c, int row, int j) const {
    return const_cast<Table*>(this)->at(c, row, j);
}

std::int64_t Table::get(const Column& c, int row, int j) const {
    const std::uint8_t* p = at(c, row, j);
    std::uint32_t bits = 0;
    for (int b = c.width - 1; b >= 0; --b) bits = (bits << 8) | p[b];  // little-endian
    return truncateToColumn(c, std::int64_t(bits));
}

void Table::set(const Column& c, int row, std::int64_t value, int j) {
    std::uint8_t* p = at(c, row, j);
    auto bits = std::uint32_t(value);
    for (int b = 0; b < c.width; ++b, bits >>= 8) p[b] = std::uint8_t(bits & 0xFF);
}

std::string Table::name(int row) const {
    const char* p = reinterpret_cast<const char*>(bytes_.data() + std::size_t(NameLength) * std::size_t(row));
    assert(row >= 0 && row < rows());
    return std::string(p, strnlen(p, NameLength));
}

void Table::setName(int row, std::string_view text) {
    assert(row >= 0 && row < rows());
    std::uint8_t* p = bytes_.data() + std::size_t(NameLength) * std::size_t(row);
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
    assert(layout_ == other.layout_);
    bytes_.swap(other.bytes_);
}

}  // namespace vesk
