// Any bytes, every screen: tables full of random or edge values, then every
// control a user can reach on every registered screen is used — lists
// opened and picked at both ends, boxes typed with values around their
// bounds, every button pressed, every page turned, the record operations at
// the first, a middle and the last row — and the tools run. Nothing may read
// or write outside a table or an item list; the sanitizer build of CI makes
// such a slip visible. VESK_FUZZ_SEEDS raises the number of seeds for a
// longer local run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/find_form.h"
#include "app_fixture.h"
#include "data/sample_slot.h"
#include "screens/screen.h"
#include "screens/screen_table.h"

namespace vesk::apptest {
namespace {

int seedCount() {
    if (const char* n = std::getenv("VESK_FUZZ_SEEDS")) return std::max(1, std::atoi(n));
    return 3;
}

// Odd seeds fill every byte at random; even seeds put into every element of
// every column a value picked from the edges that index arithmetic trips on.
void fillTables(Database& db, std::uint64_t seed) {
    SampleRandom rnd(seed);
    if (seed % 2 == 1) {
        for (Kind k : FileOrder)
            for (auto& b : db.table(k).bytes()) b = std::uint8_t(rnd.next());
        return;
    }
    for (Kind k : FileOrder) {
        Table& t = db.table(k);
        const std::int64_t n = t.rows();
        const std::int64_t edges[] = {0, -1, n, n + 1, n - 1, 0x7FFF, 0xFFFF, 4000, 4000 + n, 1000, 250, 255, 121};
        for (const Column& c : t.layout().columns) {
            if (c.isText) continue;
            for (int row = 0; row < t.rows(); ++row)
                for (int j = 0; j < c.perRow; ++j)
                    t.set(c, row, rnd.chance(70) ? edges[rnd.range(0, 12)] : std::int64_t(rnd.next() % 70000), j);
        }
    }
}

class ScreenFuzz : public AppTest, public ::testing::WithParamInterface<ScreenEntry> {
protected:
    // Every control a user can reach now: showing and enabled.
    template <class T>
    std::vector<T*> reachable() {
        std::vector<T*> found;
        for (ui::Control* c : main().controls())
            if (auto* t = dynamic_cast<T*>(c); t && t->isShowing() && t->isEnabledInTree()) found.push_back(t);
        return found;
    }

    // Questions (the Update commands, the sort) are answered Yes.
    void answerAll() {
        while (messages().pendingAnswers() < 8) messages().answerYes();
    }

    void useEveryControl(SampleRandom& rnd) {
        for (ui::ComboBox* c : reachable<ui::ComboBox>()) {
            if (!c->isShowing()) continue;
            c->openList();
            c->closeList();
            if (c->count() > 0) {
                c->pick(c->count() - 1);
                c->pick(0);
            }
        }
        for (ui::Edit* e : reachable<ui::Edit>()) {
            if (!e->isShowing() || e == &box()) continue;
            for (const char* text : {"-1", "0", "255", "4000", "65536", "2147483648", "-99999999999"}) {
                e->userSetText(text);
                if (!e->isShowing()) break;
            }
            e->userSetText(std::to_string(rnd.range(0, 20000)));
            e->pressKey(13);
        }
        for (ui::RadioButton* r : reachable<ui::RadioButton>()) r->click();
    }

    // The buttons of the record and weapons panels (page buttons, per-type
    // updates, formations), each twice so that pages come back.
    void pressPanelButtons() {
        for (ui::Button* b : reachable<ui::Button>()) {
            if (!b->parent() && b->name() != "bFormation" && b->name() != "bFormationAll") continue;
            answerAll();
            b->click();
            b->click();
        }
    }
};

TEST_P(ScreenFuzz, AnyTableContentsSurviveEveryControlAndRecordOperation) {
    const int seeds = seedCount();
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = 1000 + std::uint64_t(s) * 7 + std::uint64_t(GetParam().number);
        SCOPED_TRACE("seed " + std::to_string(seed));
        loadSlot();
        fillTables(st.db, seed);
        SampleRandom rnd(seed);
        showScreen(GetParam().button);
        Screen& screen = *main().screen(GetParam().number);
        const int last = screen.rows() - 1;
        for (int row : {1, last, rnd.range(1, last), 0}) {
            box().userSetText(std::to_string(row));
            list().focus();
            useEveryControl(rnd);
            pressPanelButtons();
        }
        for (int row : {1, last / 2, last}) {
            for (const char* op : {"bCopy", "bInsert", "bPaste", "bMove", "bRemove", "bCopy", "bRemove", "bMove"}) {
                select(row);
                find<ui::Button>(op).click();
            }
        }
        // With no line selected.
        box().userSetText("0");
        for (const char* op : {"bCopy", "bPaste", "bInsert", "bRemove", "bMove"}) find<ui::Button>(op).click();

        // The tools over the same tables.
        main().find<ui::Button>("bFindItem").click();
        auto& search = program->FFind->find<ui::Edit>("SearchItem");
        std::string random;
        for (int i = 0; i < 40; ++i) random += char(rnd.range(1, 255));
        for (const std::string& text : {std::string(), std::string(40, 'x'), random}) search.userSetText(text);
        program->FFind->close();
        for (const char* item : {"UpdateAllAircraft1", "UpdateAllShipWeapons1", "AirGroups1"}) {
            if (!main().tryFind<ui::MenuItem>(item)) continue;
            answerAll();
            if (auto& click = main().find<ui::MenuItem>(item).onClick) click(nullptr);
        }
        messages().clear();
        // Every screen again over what the tools left.
        for (const ScreenEntry& e : screenTable()) showScreen(e.button);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenFuzz, ::testing::ValuesIn(screenTable().begin(), screenTable().end()),
                         screenTestName);

}  // namespace
}  // namespace vesk::apptest
