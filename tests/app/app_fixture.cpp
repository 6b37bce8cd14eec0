/*
 * Builds the headless program that each app test drives, plus the checks those tests share. A
 * per-process temporary directory gets sample slots 30 and 31 on first use, and a static object
 * removes it at exit. loadSlot points the shared state at that directory and loads the slot as the
 * dialog would. Layout checks measure captions through a QApplication on the offscreen platform.
 * The save check writes into two sibling directories and compares them byte for byte, while
 * snapshot joins every table's bytes in FileOrder so a test can detect any stored change.
 */
#include "app_fixture.h"

#include <cstdlib>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {

const std::filesystem::path& sampleDirectory() {
    // The function-local static builds the directory once per process, and the process id in its
    // name gives separate processes separate directories. A failed sample write is reported as a
    // test failure, but the path is still returned.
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
// The destructor runs at program exit and removes the sample directory. It rebuilds the path
// instead of calling sampleDirectory, so it does not depend on the destruction order of the two
// statics. The error_code overload keeps a missing directory from throwing.
struct CleanUp {
    ~CleanUp() {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("vesk-app-tests-" + std::to_string(::getpid())),
                                    ec);
    }
} cleanUp;
}  // namespace

// The header declares state and st before program, so st is already initialised when the program
// is built from it.
AppTest::AppTest() { program = std::make_unique<Program>(st); }

AppTest::~AppTest() = default;

void AppTest::loadSlot(int slot) {
    st.DataDirectory = sampleDirectory().string();
    st.CurrentSlot = slot;
    // Problems met while loading are reported as message boxes on the main form.
    MessageBoxFileMessages errors(main());
    // afterLoad runs as the load's completion callback; if loading fails, ASSERT ends the test
    // before the title screen is hidden.
    ASSERT_TRUE(LoadAllData(st, errors, [&] { main().afterLoad(); }));
    main().hideTitleScreen();
    main().enablePageButtonOnTwentySlotScreens();
}

void AppTest::showScreen(const std::string& button) { find<ui::Button>(button).click(); }

// Text is measured as the window draws it: the application's font on the
// offscreen platform.
void ensureQApplication() {
    // argc and argv are static because QApplication requires them to stay valid for its whole
    // life.
    static int argc = 1;
    static char name[] = "vesk-app-tests";
    static char* argv[] = {name, nullptr};
    // The platform variable only has an effect before the first QApplication is built, so an
    // existing instance is reused as it is; the font is applied on every call.
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    ui::QtRenderer::applyApplicationFont();
}

namespace {

// The width a caption takes in the application's font.
int textWidth(const ui::Control& c, const std::string& text) {
    ensureQApplication();
    QFont font = QApplication::font();
    // A pixel size of zero or less keeps the application font's size, while boldness is always
    // taken from the control.
    if (c.font().pixelSize > 0) font.setPixelSize(c.font().pixelSize);
    font.setBold(c.font().bold);
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

bool showsWhole(const ui::Edit& box, const std::string& text) {
    ensureQApplication();
    return ui::QtRenderer::showsWhole(box, text);
}

void AppTest::expectTidyPanel(const std::string& panelName) {
    const auto& panel = find<ui::Panel>(panelName);
    std::vector<const ui::Control*> controls;
    // Only direct children of the panel are collected; controls nested inside a child panel are
    // not checked.
    for (const ui::Control* c : main().controls())
        if (c->parent() == &panel) controls.push_back(c);
    ASSERT_FALSE(controls.empty()) << panelName;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::Control& a = *controls[i];
        EXPECT_GE(a.left(), 0) << a.name();
        EXPECT_LE(a.left() + a.width(), panel.width()) << a.name();
        EXPECT_LE(a.top() + a.height(), panel.height()) << a.name();
        if (auto* label = dynamic_cast<const ui::Label*>(&a)) {
            EXPECT_LE(textWidth(a, label->caption()), a.width()) << panelName << ": '" << label->caption() << "'";
        }
        for (std::size_t k = i + 1; k < controls.size(); ++k) {
            const ui::Control& b = *controls[k];
            // Each pair is compared once, since k starts after i. Two rectangles are apart when
            // one lies wholly left of, right of, above or below the other. Shared edges count as
            // apart, e.g. a at left 0 with width 50 and b at left 50.
            const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                               a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
            EXPECT_TRUE(apart) << panelName << ": '" << a.name() << "' and '" << b.name() << "' at " << a.left()
                               << "," << a.top() << " / " << b.left() << "," << b.top();
        }
    }
}

void AppTest::expectBrowsingSavesTheSameFiles(const std::function<void()>& browse) {
    namespace fs = std::filesystem;
    // This is a sibling of the sample directory, per process: first receives the save made before
    // browsing, second the save made after it.
    const fs::path dir = fs::temp_directory_path() / ("vesk-browse-" + std::to_string(::getpid()));
    const fs::path first = dir / "first", second = dir / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    MessageBoxFileMessages errors(main());
    st.DataDirectory = first.string();
    ASSERT_TRUE(SaveAllData(st, errors));

    // Clearing the flag makes any change that browse marks show up in the check below.
    st.UnsavedChanges = false;
    browse();
    EXPECT_FALSE(st.UnsavedChanges);
    st.DataDirectory = second.string();
    ASSERT_TRUE(SaveAllData(st, errors));
    // Only files found in first are compared. An empty file in first fails, and a file missing
    // from second reads as empty and so differs.
    for (const auto& file : fs::directory_iterator(first)) {
        SCOPED_TRACE(file.path().filename().string());
        std::ifstream a(file.path(), std::ios::binary), b(second / file.path().filename(), std::ios::binary);
        const std::string bytesA{std::istreambuf_iterator<char>(a), {}}, bytesB{std::istreambuf_iterator<char>(b), {}};
        EXPECT_FALSE(bytesA.empty());
        EXPECT_TRUE(bytesA == bytesB);
    }
    fs::remove_all(dir);
}

// Keeps only letters and digits, e.g. the caption "Ship Classes" gives ShipClasses; the unsigned
// char cast keeps isalnum defined for bytes above 127.
std::string screenTestName(const ::testing::TestParamInfo<ScreenEntry>& info) {
    std::string name;
    for (char c : std::string(info.param.caption))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// Tables are appended in FileOrder with no separators, so a snapshot is only comparable with
// another taken from the same database.
std::vector<std::uint8_t> AppTest::snapshot() const {
    std::vector<std::uint8_t> all;
    for (Kind k : FileOrder) {
        auto b = st.db.table(k).bytes();
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

void AppTest::expectTypedFields(Table& table, int row, std::span<const FieldCase> cases) {
    select(row);
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.control);
        find<ui::Edit>(c.control).userSetText(c.typed);
        EXPECT_EQ(table.get(*c.column, row), c.stored);
    }
    // Showing another row and then row again makes the edits be rewritten from the stored values,
    // so shown checks the round trip and not the typed text.
    select(row + 1);
    select(row);
    for (const FieldCase& c : cases) EXPECT_EQ(find<ui::Edit>(c.control).text(), c.shown) << c.control;
}

}  // namespace vesk::apptest
