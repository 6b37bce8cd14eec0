#include "app/title_picture.h"

namespace vesk {

namespace {

// A warship's silhouette on the horizon line, facing left; x is its bow.
void ship(ui::Picture& p, int x, int waterline, int length, ui::Color c) {
    const int h = length / 9;
    p.polygon({{x, waterline - h}, {x + length / 12, waterline}, {x + length - length / 14, waterline},
               {x + length, waterline - h}},
              c);
    p.fillRect(x + length / 4, waterline - h - h / 2, length / 2, h / 2 + 1, c);          // deck house
    p.fillRect(x + length * 2 / 5, waterline - h * 3, length / 8, h * 2, c);              // bridge
    p.fillRect(x + length * 11 / 20, waterline - h * 2 - h / 2, length / 14, h * 2, c);   // funnel
    p.line(x + length * 9 / 20, waterline - h * 3, x + length * 9 / 20, waterline - h * 5, c, 2);  // mast
    p.fillRect(x + length / 8, waterline - h - h / 3, length / 10, h / 3, c);            // fore turret
    p.line(x + length / 8, waterline - h - h / 5, x + length / 20, waterline - h - h / 4, c, 2);
    p.fillRect(x + length * 3 / 4, waterline - h - h / 3, length / 10, h / 3, c);        // aft turret
}

}  // namespace

ui::Picture titlePicture(int width, int height) {
    ui::Picture p;
    p.width = width;
    p.height = height;
    const int horizon = height * 62 / 100;
    p.verticalGradient(0, 0, width, horizon, 0x1B2A4A, 0xC9925A);       // dusk sky
    p.fillEllipse(width * 70 / 100, horizon - 70, 120, 120, 0xF2C14E);  // low sun
    p.verticalGradient(0, horizon, width, height - horizon, 0x24415E, 0x0B1726);  // sea
    for (int i = 0; i < 9; ++i)  // glitter under the sun
        p.fillRect(width * 70 / 100 + 20 - i * 3, horizon + 8 + i * 14, 80 + i * 6, 2, 0xD9A441);
    ship(p, width * 8 / 100, horizon + 4, 260, 0x111820);
    ship(p, width * 45 / 100, horizon + 2, 150, 0x1A222C);
    ship(p, width * 86 / 100, horizon + 1, 80, 0x222A33);
    // A flight of aircraft high over the fleet.
    for (int i = 0; i < 3; ++i) {
        const int x = width * 30 / 100 + i * 34, y = height * 14 / 100 + (i % 2) * 14;
        p.line(x, y, x + 24, y, 0x151B24, 2);
        p.line(x + 9, y - 5, x + 13, y + 5, 0x151B24, 2);
    }
    return p;
}

}  // namespace vesk
