#include "records/nearest_base.h"

#include <cmath>
#include <cstdlib>

#include "data/layouts.h"

namespace vesk {

namespace {

// floor(sqrt(n)) exactly, for the sums of two squares of 16-bit differences.
std::int64_t isqrt(std::int64_t n) {
    auto r = std::int64_t(std::sqrt(double(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

}  // namespace

int HexDistance(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (x1 < 1 || y1 < 1 || x2 < 1 || y2 < 1) return OffMapDistance;
    const std::int64_t dx = std::llabs(x1 - x2), dy = std::llabs(y1 - y2);
    return int(isqrt(dx * dx + dy * dy));
}

bool isBaseType(std::int64_t type) { return type == 1 || type == 5 || type == 6; }

int FindNearestBase(const Table& location, int row) {
    using L = LocationTable;
    if (row < 0 || row >= location.rows()) return -1;
    const std::int64_t x = location.get(L::LocX, row), y = location.get(L::LocY, row);
    // Ties are decided on the truncated distance, as the screen shows it:
    // the lower row wins when two bases lie within the same whole hex count.
    int best = NearBaseLimit, found = -1;
    for (int r = 0; r < location.rows(); ++r) {
        if (r == row || !isBaseType(location.get(L::Type, r))) continue;
        const std::int64_t bx = location.get(L::LocX, r), by = location.get(L::LocY, r);
        if (bx < 1 || by < 1) continue;
        const int d = HexDistance(x, y, bx, by);
        if (d < best) {
            best = d;
            found = r;
        }
    }
    return found;
}

}  // namespace vesk
