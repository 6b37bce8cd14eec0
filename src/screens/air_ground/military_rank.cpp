/*
 * Builds the one rank item list that every rank drop-down shares. Its 53 lines are numbered 00 to
 * 52 in service blocks (IJA, IJN, USN, Allied Army, ComWealth Air), so an item's position is the
 * stored rank and the count matches MilitaryRankCount.
 */
#include "screens/air_ground/military_rank.h"

#include <string>
#include <vector>

namespace vesk {

// The list is a function-local static, so it is made on the first call, and that initialization is
// thread-safe from C++11 on. Each later call returns the same shared pointer; for example, index
// 23 is where the USN ranks begin.
const std::shared_ptr<ui::ItemList>& MilitaryRank() {
    // The last seven are written without a blank before the second hyphen,
    // as the game's own lists have them.
    static const auto items = std::make_shared<ui::ItemList>(std::vector<std::string>{
        "00 - WO - IJA",          "01 - 2LT - IJA",         "02 - 1LT - IJA",         "03 - CPT - IJA",
        "04 - MAJ - IJA",         "05 - LTC - IJA",         "06 - COL - IJA",         "07 - MGEN - IJA",
        "08 - LGEN - IJA",        "09 - GEN - IJA",         "10 - PO2 - IJN",         "11 - PO1 - IJN",
        "12 - CPO - IJN",         "13 - WO - IJN",          "14 - ENS - IJN",         "15 - LTJG - IJN",
        "16 - LT - IJN",          "17 - LCDR - IJN",        "18 - CDR - IJN",         "19 - CPT - IJN",
        "20 - RADM - IJN",        "21 - VADM - IJN",        "22 - ADM - IJN",         "23 - ENS - USN",
        "24 - LTJG - USN",        "25 - LT - USN",          "26 - LCDR - USN",        "27 - CDR - USN",
        "28 - CPT - USN",         "29 - RADM - USN",        "30 - VADM - USN",        "31 - ADM - USN",
        "32 - FO - Allied Army",  "33 - 2LT - Allied Army", "34 - 1LT - Allied Army", "35 - CPT - Allied Army",
        "36 - MAJ - Allied Army", "37 - LTC - Allied Army", "38 - COL - Allied Army", "39 - BGEN - Allied Army",
        "40 - MGEN - Allied Army", "41 - LGEN - Allied Army", "42 - GEN - Allied Army", "43 - PO - ComWealth Air",
        "44 - FO - ComWealth Air", "45 - FLT - ComWealth Air", "46 - SLDR- ComWealth Air", "47 - WCDR- ComWealth Air",
        "48 - GCPT- ComWealth Air", "49 - ACOM- ComWealth Air", "50 - AVM- ComWealth Air", "51 - AM- ComWealth Air",
        "52 - ACM- ComWealth Air",
    });
    // This returns a reference to the static itself. A caller that copies it shares ownership of
    // the one ItemList and does not build its own.
    return items;
}

}  // namespace vesk
