// Renders the main window with Qt (offscreen) to PNG files, to be looked at:
// the title screen and each built screen over a generated slot. The files
// go where pngPath puts them (pictures/ in the build directory).
#include <filesystem>

#include "app_fixture.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using Screenshots = AppTest;

TEST_F(Screenshots, MainWindowRendersToPng) {
    main().show();
    const std::string title = pngPath("title");
    ASSERT_TRUE(ui::renderToPng(main(), title));
    EXPECT_GT(std::filesystem::file_size(title), 1000u);

    loadSlot();
    struct Shot {
        const char* button;
        const char* name;
    };
    for (const Shot& s : {Shot{"bDevice", "devices"}, Shot{"bClasses", "classes"}}) {
        auto* button = main().tryFind<ui::Button>(s.button);
        if (!button || !button->visible()) continue;
        button->click();
        main().ListBox.click(11);
        const std::string path = pngPath(s.name);
        ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
}

}  // namespace
}  // namespace vesk::apptest
