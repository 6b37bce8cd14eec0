#include "app_fixture.h"

#include <unistd.h>

#include "data/sample_slot.h"
#include "data/slot_files.h"

namespace vesk::apptest {

const std::filesystem::path& sampleDirectory() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vesk-app-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        EXPECT_TRUE(writeSampleSlot(d.string(), 30, 30, "Sample campaign thirty"));
        EXPECT_TRUE(writeSampleSlot(d.string(), 31, 31, "Sample campaign thirty-one"));
        return d;
    }();
    return dir;
}

namespace {
struct CleanUp {
    ~CleanUp() {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("vesk-app-tests-" + std::to_string(::getpid())),
                                    ec);
    }
} cleanUp;
}  // namespace

AppTest::AppTest() { program = std::make_unique<Program>(st); }

AppTest::~AppTest() = default;

void AppTest::loadSlot(int slot) {
    st.DataDirectory = sampleDirectory().string();
    st.CurrentSlot = slot;
    MessageBoxFileMessages errors(main());
    ASSERT_TRUE(LoadAllData(st, errors, [&] { main().afterLoad(); }));
    main().hideTitleScreen();
    main().enablePageButtonOnTwentySlotScreens();
}

void AppTest::showScreen(const std::string& button) { find<ui::Button>(button).click(); }

std::vector<std::uint8_t> AppTest::snapshot() const {
    std::vector<std::uint8_t> all;
    for (Kind k : FileOrder) {
        auto b = st.db.table(k).bytes();
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

}  // namespace vesk::apptest
