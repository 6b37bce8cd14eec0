/*
 * Builds the shared nationality item list once, on the first call. It adds one rowLine line per
 * NationalityNames entry, so each item index equals the stored value.
 */
#include "screens/nationality_names.h"

#include <string>
#include <vector>

#include "screens/screen.h"

namespace vesk {

const std::shared_ptr<ui::ItemList>& nationalityItems() {
    static const auto items = [] {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < NationalityNames.size(); ++i)
            lines.push_back(rowLine(int(i), NationalityNames[i]));
        return std::make_shared<ui::ItemList>(std::move(lines));
    }();
    return items;
}

}  // namespace vesk
