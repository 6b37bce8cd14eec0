/*
 * Maps typed characters to the virtual key codes of Key and back: virtualKeyFor gives the key
 * whose press produces a character, characterFor the character that a few keys produce on their
 * own.
 */
#include "ui/component.h"

namespace vesk::ui {

int virtualKeyFor(char c) {
    // Lower-case letters share the upper-case key: 'a' (97) - 'a' + 'A' gives 65, the code of 'A'.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    switch (c) {
    case '\b': return Key::Backspace;
    case '\t': return Key::Tab;
    case '\r':
    case '\n': return Key::Enter;
    case 27: return Key::Escape;
    case ' ': return Key::Space;
    // Shifted digits share the digit's key.
    case ')': return '0';
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    // Punctuation keys of a US layout.
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
    // Other characters map to their unsigned byte value, so a negative char never gives a negative
    // key.
    default: return static_cast<unsigned char>(c);
    }
}

char characterFor(int key) {
    switch (key) {
    case Key::Backspace: return '\b';
    case Key::Enter: return '\r';
    case Key::Escape: return 27;
    case Key::Space: return ' ';
    // Tab, arrows, Delete and all other keys give 0.
    default: return 0;
    }
}

}  // namespace vesk::ui
