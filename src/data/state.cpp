#include "data/state.h"

namespace vesk {

bool storeValue(SharedState& st, Table& table, const Column& column, int row, std::int64_t value, int j) {
    if (!table.contains(column, row, j) || table.get(column, row, j) == truncateToColumn(column, value)) return false;
    table.set(column, row, value, j);
    st.UnsavedChanges = true;
    return true;
}

SharedState& state() {
    // Built on first use, so the 7 MB of tables are allocated when the main
    // form first asks for them rather than during static initialisation.
    static SharedState instance;
    return instance;
}

}  // namespace vesk
