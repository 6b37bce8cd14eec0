#include "data/state.h"

namespace vesk {

SharedState& state() {
    // Built on first use, so the 7 MB of tables are allocated when the main
    // form first asks for them rather than during static initialisation.
    static SharedState instance;
    return instance;
}

}  // namespace vesk
