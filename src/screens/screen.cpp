/*
 * Builds a record screen from its ScreenSpec and drives it. The constructor creates the panels,
 * captions and controls, wraps each number box and list in a ReferencePair, and applies any tab
 * order. The host's control events reach dataChange, keyUpChange, commit and selectList, which
 * match the sender against the field controls and pairs and store into the screen's table at
 * currentRow, selection + 1. fill and showRecord write the current row back into the controls
 * under a DisplayGuard. The record operations call the shared engine with the kind's RecordKind,
 * then refresh the list, the own-row lists and the selection. Free helpers build "NNN- name"
 * lines, reference lists, a list cache keyed on the name block, and the Find search.
 */
#include "screens/screen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "data/numtext.h"

namespace vesk {

namespace {

// Every edit, list and radio button is this tall; addCaption puts its 16-pixel label 3 pixels
// lower so the caption lines up with the control's text.
constexpr int ControlHeight = 21;
// Pixels between a caption's right edge and the left edge of its control.
constexpr int LabelGap = 4;
constexpr int DefaultLabelWidth = 70;

// The number box text, zero-padded to three digits: 7 gives "007"; 1234 prints whole.
std::string rowText(int row) { return format("%03d", row); }

}  // namespace

// ---- ReferencePair ----------------------------------------------------------

ReferencePair::ReferencePair(Screen& screen, const PairSpec& spec, ui::Edit& box, ui::ComboBox& list)
    : screen_(screen), spec_(spec), box_(box), list_(list) {
    // The defaults read and store the PairSpec's column at the current row. With no column, or a
    // row the column doesn't hold, reading gives 0 and storing does nothing. The lambdas capture
    // this, which stays put because each pair lives behind a unique_ptr.
    read = [this] {
        const int row = screen_.currentRow();
        return spec_.column && screen_.table().contains(*spec_.column, row) ? screen_.table().get(*spec_.column, row)
                                                                            : 0;
    };
    limit = [this] { return spec_.maxValue; };
    store = [this](int n) {
        const int row = screen_.currentRow();
        if (spec_.column && screen_.table().contains(*spec_.column, row))
            storeValue(screen_.st(), screen_.table(), *spec_.column, row, n);
    };
}

void ReferencePair::writeBox(std::int64_t n) {
    // The guard lasts only for the setText, marking this as the program's own write rather than
    // the user's.
    DisplayGuard guard(screen_.host());
    box_.setText(format(spec_.boxFormat, int(n)));
}

// Worked case with maxValue 200: typing 350 clamps n to 200, rewrites the box as "200", moves the
// list to item 200 and stores 200. The rule waits for the commit. A negative entry becomes 0 the
// same way.
bool ReferencePair::typed(ui::Component* sender) {
    if (sender != &box_) return false;
    int n = textToNumber(box_.text());
    // The clamped bound replaces what was typed; its own change event then
    // stores the same number again, which changes nothing.
    if (n < 0) {
        n = 0;
        box_.setText("0");
    } else if (const int max = limit(); n > max) {
        n = max;
        box_.setText(format("%d", n));
    }
    // The number doubles as the list's item index.
    list_.setItemIndex(n);
    store(n);
    // Remembered so that committed runs the rule once, with the final number, instead of on every
    // keystroke.
    typedValue_ = n;
    pending_ = true;
    return true;
}

bool ReferencePair::committed(ui::Component* sender) {
    if (sender != &box_) return false;
    // A commit with nothing typed since the last show or choice runs no rule.
    if (pending_ && rule) rule(typedValue_);
    pending_ = false;
    return true;
}

bool ReferencePair::chosen(ui::Component* sender) {
    if (sender != &list_) return false;
    const int i = list_.itemIndex();
    // No item chosen: nothing is stored, but the event still counts as this pair's.
    if (i < 0) return true;
    store(i);
    if (choiceText) {
        DisplayGuard guard(screen_.host());
        box_.setText(choiceText(i));
    } else {
        writeBox(i);
    }
    // The choice replaces any typed number not yet committed, so a later commit runs no second
    // rule.
    pending_ = false;
    if (rule) rule(i);
    return true;
}

// Called by showFields, which fill and showRecord run under their DisplayGuard. itemIndexOf maps a
// negative or oversized value to -1, leaving the list with no item.
void ReferencePair::show() {
    const std::int64_t v = read();
    box_.setText(format(spec_.boxFormat, int(v)));
    list_.setItemIndex(itemIndexOf(v));
    pending_ = false;
}

// ---- Screen -------------------------------------------------------------------

Screen::Screen(ScreenHost& host, ScreenSpec spec) : host_(host), spec_(std::move(spec)) { buildPanel(); }

Screen::~Screen() = default;

SharedState& Screen::st() const { return host_.state(); }
Table& Screen::table() const { return st().db.table(spec_.kind); }
// The selection lives in SharedState, reached through the spec's pointer to member, so it outlasts
// this Screen object.
int& Screen::selection() const { return st().*spec_.selection; }

// An empty name stands for the screen's own record panel.
ui::Panel& Screen::panel(std::string_view name) const {
    return host_.form().find<ui::Panel>(std::string(name.empty() ? spec_.panel : name));
}

// Builds everything in a fixed order. First the panels, then the name edit, then the fields, pairs
// and radios sorted into visual order. The member vectors are re-sorted into spec order last,
// because dataChange, showFields and pair(i) index them by spec position.
void Screen::buildPanel() {
    ui::Form& form = host_.form();
    // Every panel the table names is a record panel of this screen.
    auto ensurePanel = [&](std::string_view name) {
        // A panel named by several specs is added once, since the second lookup finds it.
        if (!name.empty() && !form.tryFind<ui::Panel>(std::string(name))) host_.addRecordPanel(std::string(name));
    };
    ensurePanel(spec_.panel);
    for (const FieldSpec& f : spec_.fields) ensurePanel(f.panel);
    for (const PairSpec& p : spec_.pairs) ensurePanel(p.panel);
    for (const RadioSpec& r : spec_.radios) ensurePanel(r.panel);

    auto label = [&](ui::Panel& on, std::string_view text, int controlLeft, int top, int width) {
        if (!text.empty()) addCaption(on, text, controlLeft, top, width);
    };
    ui::Panel& main = panel({});
    // The name's caption takes all the room left of its edit.
    label(main, spec_.nameLabel, spec_.nameLeft, spec_.nameTop, spec_.nameLeft - LabelGap - 2);
    nameEdit_ = &form.add<ui::Edit>(&main, std::string(spec_.nameEdit), spec_.nameLeft, spec_.nameTop,
                                    spec_.nameWidth, ControlHeight);
    // Limited to NameLength characters, the width of a row's name in the table.
    nameEdit_->setMaxLength(NameLength);
    host_.bind(*nameEdit_, ScreenHost::Binding::Name);

    // Created column by column, top to bottom, which is also the tab order
    // unless the table names one; a pair is placed by its box.
    // Panels in the order the table first names them, the record panel first.
    std::vector<std::string_view> panelOrder{std::string_view{}};
    // The record panel ranks 0 whether named or left empty; other panels rank by first mention.
    // Fields on "A", then a pair on "B", give A rank 1 and B rank 2.
    auto panelRank = [&](std::string_view name) {
        const std::string_view key = name == spec_.panel ? std::string_view{} : name;
        auto it = std::find(panelOrder.begin(), panelOrder.end(), key);
        if (it != panelOrder.end()) return int(it - panelOrder.begin());
        panelOrder.push_back(key);
        return int(panelOrder.size()) - 1;
    };
    struct Placed {
        std::string_view panel;
        int rank, left, top;
        const FieldSpec* field;
        const PairSpec* pair;
        const RadioSpec* radio;
    };
    std::vector<Placed> visual;
    for (const FieldSpec& f : spec_.fields)
        visual.push_back({f.panel, panelRank(f.panel), f.left, f.top, &f, nullptr, nullptr});
    for (const PairSpec& p : spec_.pairs)
        visual.push_back({p.panel, panelRank(p.panel), p.boxLeft, p.top, nullptr, &p, nullptr});
    for (const RadioSpec& r : spec_.radios)
        visual.push_back({r.panel, panelRank(r.panel), r.left, r.top, nullptr, nullptr, &r});
    // Panels by rank, then columns left to right, each top to bottom. The sort is stable, so
    // controls at the very same spot keep the order fields, pairs, radios.
    std::stable_sort(visual.begin(), visual.end(), [](const Placed& a, const Placed& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.left != b.left ? a.left < b.left : a.top < b.top;
    });
    auto addList = [&](ui::Panel& on, std::string_view name, int left, int top, int width) -> ui::ComboBox& {
        auto& c = form.add<ui::ComboBox>(&on, std::string(name), left, top, width, ControlHeight);
        c.setDropDownCount(12);
        host_.bind(c, ScreenHost::Binding::List);
        return c;
    };
    auto addEdit = [&](ui::Panel& on, std::string_view name, int left, int top, int width,
                       bool keyUp = false) -> ui::Edit& {
        auto& e = form.add<ui::Edit>(&on, std::string(name), left, top, width, ControlHeight);
        // keyUp edits get their own binding, so keyUpChange stores them on key release while
        // dataChange skips them.
        host_.bind(e, keyUp ? ScreenHost::Binding::KeyUpField : ScreenHost::Binding::Field);
        return e;
    };
    for (const Placed& p : visual) {
        ui::Panel& on = panel(p.panel);
        if (const FieldSpec* f = p.field) {
            label(on, f->label, f->left, f->top, f->labelWidth);
            // A list field's stored value is shown and stored as its item index; a number field is
            // an edit capped at maxLength.
            if (f->type == FieldSpec::Type::List)
                addList(on, f->control, f->left, f->top, f->width);
            else
                addEdit(on, f->control, f->left, f->top, f->width, f->keyUp).setMaxLength(f->maxLength);
        } else if (const RadioSpec* r = p.radio) {
            auto& button = form.add<ui::RadioButton>(&on, std::string(r->control), r->left, r->top, r->width,
                                                     ControlHeight);
            button.setCaption(std::string(r->caption));
            // Built before any handler can hear it: checking raises nothing yet.
            if (r->checked) button.setChecked(true);
            host_.bind(button, ScreenHost::Binding::ModeRadio);
        } else {
            const PairSpec& s = *p.pair;
            label(on, s.label, s.boxLeft, s.top, s.labelWidth);
            ui::Edit& box = addEdit(on, s.box, s.boxLeft, s.top, s.boxWidth);
            ui::ComboBox& list = addList(on, s.list, s.listLeft, s.top, s.listWidth);
            // The list is created right after its box, so the two are neighbours in the default
            // tab order.
            pairs_.push_back(std::make_unique<ReferencePair>(*this, s, box, list));
        }
    }
    // Pairs in the order of ScreenSpec::pairs, whatever their places.
    std::vector<std::unique_ptr<ReferencePair>> ordered;
    // Moves each pair back to its ScreenSpec position so pair(i) matches pairs[i]. Slots already
    // moved from are null, which is why p is tested.
    for (const PairSpec& s : spec_.pairs)
        for (auto& p : pairs_)
            if (p && &p->spec() == &s) ordered.push_back(std::move(p));
    pairs_ = std::move(ordered);
    // Looked up by name in spec order, so controls_[i] belongs to fields[i] whatever the visual
    // order was.
    for (const FieldSpec& f : spec_.fields) controls_.push_back(&form.find<ui::Control>(std::string(f.control)));
    for (const RadioSpec& r : spec_.radios) radios_.push_back(&form.find<ui::RadioButton>(std::string(r.control)));
    if (!spec_.tabOrder.empty()) applyTabOrder();
}

// The spec's tabOrder must be a permutation of every built control name: name edit, fields, each
// pair's box and list, and radios. A missing, extra or repeated name throws logic_error, which
// fails the Screen's construction.
void Screen::applyTabOrder() {
    std::vector<std::string_view> built{spec_.nameEdit};
    for (const FieldSpec& f : spec_.fields) built.push_back(f.control);
    for (const PairSpec& p : spec_.pairs) built.insert(built.end(), {p.box, p.list});
    for (const RadioSpec& r : spec_.radios) built.push_back(r.control);
    // A control left out would keep its creation place among the others
    // and turn up somewhere in the middle of the walk.
    if (!std::is_permutation(built.begin(), built.end(), spec_.tabOrder.begin(), spec_.tabOrder.end()))
        throw std::logic_error("screen " + std::string(spec_.caption) +
                               ": the tab order must name each control of its panel once");
    std::vector<ui::Control*> order;
    for (std::string_view name : spec_.tabOrder) order.push_back(&host_.form().find<ui::Control>(std::string(name)));
    host_.form().setTabOrder(order);
}

ui::Label& Screen::addCaption(ui::Panel& on, std::string_view text, int controlLeft, int top, int width) const {
    // The label's right edge ends LabelGap pixels before the control. A control at x 120 with the
    // default width gets a label from 46 to 116.
    const int w = width ? width : DefaultLabelWidth;
    auto& l = host_.form().add<ui::Label>(&on, "", controlLeft - LabelGap - w, top + 3, w, 16);
    l.setCaption(std::string(text));
    l.setAlignment(ui::Alignment::Right);
    return l;
}

void Screen::showPanels() { panel({}).show(); }

// Judged by the main record panel's visibility alone.
bool Screen::isShowing() const { return panel({}).visible(); }

std::string Screen::listLine(int row) const { return rowLine(table(), row); }

// Negative numbers go through printf, e.g. -5 with three digits gives "-05- ". Otherwise digits
// are collected in reverse until the value is used up and at least min(minDigits, 10) are written.
// So 7 gives "007- ", 12345 gives "12345- ", and 0 gives "000- ". Ten digits cover any unsigned
// value, so the 12-byte buffer is enough. The name is cut at its first NUL or at NameLength
// characters.
std::string rowLine(int number, std::string_view name, int minDigits) {
    if (number < 0) return format("%0*d- %.20s", minDigits, number, std::string(name).c_str());
    char digits[12];
    int n = 0;
    for (unsigned v = unsigned(number); v != 0 || n < std::min(minDigits, 10); v /= 10) digits[n++] = char('0' + v % 10);
    std::string line;
    line.reserve(std::size_t(n) + 2 + NameLength);
    while (n > 0) line.push_back(digits[--n]);
    line += "- ";
    line += name.substr(0, std::min(name.find('\0'), std::size_t(NameLength)));
    return line;
}

std::string rowLine(const Table& table, int row, int minDigits) {
    // Names form one block at the start of the table's data, NameLength bytes per row. strnlen
    // stops at a NUL or at NameLength, so an unterminated name is read whole and no further.
    const char* name = reinterpret_cast<const char*>(table.data() + std::size_t(NameLength) * std::size_t(row));
    return rowLine(row, std::string_view(name, strnlen(name, NameLength)), minDigits);
}

std::string Screen::findText(int row) const { return table().name(row); }

// The first pass saves every row's text and returns at once on an exact match; only if none
// matches does the second pass look for a substring. With rows "Yamato" and "Yama", searching
// "Yama" gives row 1, not row 0. With no rows the result is -1.
int findRow(const Screen& screen, const std::string& text) {
    const int rows = screen.rows();
    std::vector<std::string> texts;
    texts.reserve(std::size_t(rows));
    for (int row = 0; row < rows; ++row) {
        texts.push_back(screen.findText(row));
        if (texts.back() == text) return row;
    }
    for (int row = 0; row < rows; ++row)
        if (texts[std::size_t(row)].find(text) != std::string::npos) return row;
    return -1;
}

// Row 0 is never given a line; its place is taken by `none`, so item k is row k. With rows 1 or
// fewer the list holds only `none`.
std::shared_ptr<ui::ItemList> rowList(std::string none, int rows, const std::function<std::string(int)>& line) {
    std::vector<std::string> items;
    items.reserve(std::size_t(rows));
    items.push_back(std::move(none));
    for (int row = 1; row < rows; ++row) items.push_back(line(row));
    return std::make_shared<ui::ItemList>(std::move(items));
}

std::shared_ptr<ui::ItemList> rowList(std::string none, const Table& table) {
    return rowList(std::move(none), table.rows(), [&](int row) { return rowLine(table, row); });
}

// Keeps a copy of the whole name block. Any changed name byte, or a different row count (the
// lengths then differ), makes the four-iterator std::equal fail and rebuilds the list. Otherwise
// the same list object is returned, untouched. Changes outside the names never rebuild it, since
// its lines show only numbers and names.
const std::shared_ptr<ui::ItemList>& RowListCache::of(const Table& table) {
    // The names are the first 20 bytes of every row, one block at offset 0.
    const std::uint8_t* names = table.data();
    const std::size_t size = std::size_t(NameLength) * std::size_t(table.rows());
    if (!list_ || !std::equal(names_.begin(), names_.end(), names, names + size)) {
        names_.assign(names, names + size);
        list_ = rowList(none_, table.rows(), [&](int row) { return rowLine(table, row, digits_); });
    }
    return list_;
}

std::shared_ptr<ui::ItemList> referenceList(const Table& table) { return rowList("000 - None", table); }

// The record list has no none line, so line k is row k + 1, which is why currentRow is selection +
// 1.
void fillRecordList(ui::ListBox& list, int rows, const std::function<std::string(int)>& line) {
    list.beginUpdate();
    list.clear();
    list.lines().reserve(rows - 1);
    for (int row = 1; row < rows; ++row) list.add(line(row));
    list.endUpdate();
}

void Screen::refillRecordList() {
    fillRecordList(host_.recordList(), rows(), [this](int row) { return listLine(row); });
}

// Each ownRows field must have been built as a List, since its control is treated here as a combo
// box.
void Screen::rebuildOwnRowLists(bool reselect) {
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if (!f.ownRows) continue;
        auto& list = static_cast<ui::ComboBox&>(*controls_[i]);
        list.clear();
        list.setItems(referenceList(table()));
        if (reselect) list.setItemIndex(itemIndexOf(table().get(*f.column, currentRow())));
    }
}

void Screen::enablePasteMove() {
    // Both buttons follow the kind's copy buffer: enabled only while its full flag is 1.
    const bool full = st().copy(spec_.kind).full == 1;
    host_.pasteButton().setEnabled(full);
    host_.moveButton().setEnabled(full);
}

// Everything runs under one guard, so none of these writes counts as the user's. The own-row and
// reference lists are refilled before the fields are shown, so each setItemIndex finds its items.
void Screen::fill() {
    DisplayGuard guard(host_);
    st().CurrentScreen = spec_.number;
    host_.screenLabel().setCaption(std::string(spec_.caption));
    enablePasteMove();
    // No reselect here: showFields below sets every list field's item anyway.
    rebuildOwnRowLists(false);
    fillReferenceLists();
    refillRecordList();
    // The list takes the selection; the number box shows the row, selection + 1.
    host_.recordList().setItemIndex(selection());
    host_.numberBox().setText(rowText(selection() + 1));
    nameEdit_->setText(table().name(currentRow()));
    showFields();
    showExtras();
}

// Reads the selection back from the record list, so a click or a number typed in the box moves the
// shared selection before the row is shown.
void Screen::showRecord(ui::Component*) {
    DisplayGuard guard(host_);
    selection() = host_.recordList().itemIndex();
    // Left alone while the host reports manual entry.
    if (!host_.manualEntry()) host_.numberBox().setText(rowText(currentRow()));
    nameEdit_->setText(table().name(currentRow()));
    showFields();
    showExtras();
}

// Number edits use the field's printf format with a long long; list fields show the item that
// equals the stored value.
void Screen::showFields() {
    const int row = currentRow();
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        const std::int64_t value = table().get(*f.column, row);
        if (f.type == FieldSpec::Type::List) {
            // A value without an item shows no item (and stays as it is).
            static_cast<ui::ComboBox*>(controls_[i])->setItemIndex(itemIndexOf(value));
        } else {
            static_cast<ui::Edit*>(controls_[i])->setText(format(f.format, static_cast<long long>(value)));
        }
    }
    for (auto& p : pairs_) p->show();
}

// Empty text clears only the name's first byte, leaving the rest. UnsavedChanges is set only if
// the stored bytes differ from before, so text that stores the same bytes leaves the flag as it
// was. The record list line is then rewritten: an empty name shows as "NNN- ".
void Screen::nameChanged() {
    const int row = currentRow();
    if (row < 0 || row >= rows()) return;
    const std::string text = nameEdit_->text();
    std::uint8_t before[NameLength];
    std::memcpy(before, table().data() + std::size_t(NameLength) * std::size_t(row), NameLength);
    if (text.empty())
        table().clearNameFirstByte(row);
    else
        table().setName(row, text);
    if (std::memcmp(before, table().data() + std::size_t(NameLength) * std::size_t(row), NameLength) != 0)
        st().UnsavedChanges = true;
    const int line = host_.recordList().itemIndex();
    if (line >= 0) host_.recordList().setLine(line, text.empty() ? format("%03d- ", row) : listLine(row));
}

// Clamps the typed number to 0..rows - 1 and rewrites the box when it clamps. With 500 rows,
// typing 750 gives box "499" and list index 498, which is row 499. Typing 0 asks for index -1, no
// line. The selection is read back from the list, so it holds whatever index the list accepted.
void Screen::listTextChanged() {
    int n = textToNumber(host_.numberBox().text());
    if (n < 0) {
        host_.numberBox().setText("0");
        n = 0;
    } else if (n > rows() - 1) {
        host_.numberBox().setText(format("%d", rows() - 1));
        n = rows() - 1;
    }
    host_.recordList().setItemIndex(n - 1);
    selection() = host_.recordList().itemIndex();
    showRecord(nullptr);
}

// Only non-keyUp number fields store here; list fields store through selectList. The first
// matching field wins, and only if no field matched are the pairs asked whether this was a typed
// number.
void Screen::dataChange(ui::Component* sender) {
    const int row = currentRow();
    if (row < 0 || row >= rows()) return;
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if (f.type != FieldSpec::Type::Number || f.keyUp || sender != controls_[i]) continue;
        storeValue(st(), table(), *f.column, row, textToNumber(static_cast<ui::Edit*>(controls_[i])->text()));
        fieldStored(i);
        return;
    }
    for (auto& p : pairs_)
        if (p->typed(sender)) return;
}

// Returns true for this screen's keyUp field even when the row is out of range and nothing is
// stored, so the event stops here.
bool Screen::keyUpChange(ui::Component* sender) {
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if (!f.keyUp || sender != controls_[i]) continue;
        const int row = currentRow();
        if (row < 0 || row >= rows()) return true;
        storeValue(st(), table(), *f.column, row, textToNumber(static_cast<ui::Edit*>(controls_[i])->text()));
        fieldStored(i);
        return true;
    }
    return false;
}

// Fields are stored as they change, so a commit matters only to the pairs and their rules.
void Screen::commit(ui::Component* sender) {
    for (auto& p : pairs_)
        if (p->committed(sender)) return;
}

bool Screen::selectList(ui::Component* sender) {
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if (f.type != FieldSpec::Type::List || sender != controls_[i]) continue;
        storeValue(st(), table(), *f.column, currentRow(), static_cast<ui::ComboBox*>(controls_[i])->itemIndex());
        fieldStored(i);
        return true;
    }
    for (auto& p : pairs_)
        if (p->chosen(sender)) return true;
    return false;
}

// For example, 5 gives 5, while -1 and 3000000000 give -1.
int itemIndexOf(std::int64_t value) { return value >= 0 && value <= INT_MAX ? int(value) : -1; }

// ---- record operations ----------------------------------------------------------

void Screen::insert(ui::Component* sender) {
    // The engine writes its reason into refusal when it declines. An insert with nothing selected
    // is dropped without a message.
    std::string refusal;
    switch (insertRows(st(), *spec_.records, currentRow(), &refusal)) {
    case InsertResult::NothingSelected: return;
    case InsertResult::WouldDropRow:
        host_.form().messageBox(refusal, "Insert Error [99]", ui::MessageStyle::Error);
        return;
    case InsertResult::Inserted: refresh(sender, RecordOp::Insert); return;
    }
}

void Screen::remove(ui::Component* sender) {
    // Refreshes only when the engine reports that rows changed.
    if (removeRows(st(), *spec_.records, currentRow())) refresh(sender, RecordOp::Remove);
}

void Screen::copy(ui::Component*) {
    // Copying changes no row, so only the Paste and Move buttons are updated.
    copyRow(st(), *spec_.records, currentRow());
    enablePasteMove();
}

void Screen::paste(ui::Component* sender) {
    // Does nothing while the copy buffer is not full, matching the disabled Paste button.
    if (st().copy(spec_.kind).full != 1) return;
    pasteRow(st(), *spec_.records, currentRow());
    refresh(sender, RecordOp::Paste);
}

void Screen::move(ui::Component* sender) {
    if (moveRow(st(), *spec_.records, currentRow())) refresh(sender, RecordOp::Move);
}

// showRecord first re-reads the selection from the list and shows the row now at that place. The
// refill, under its own guard, then rebuilds the list lines, so the selection is written back to
// the list afterwards.
void Screen::refresh(ui::Component* sender, RecordOp op) {
    showRecord(sender);
    {
        DisplayGuard guard(host_);
        refillRecordList();
        // Own-row lists are rebuilt only here, since only Insert and Remove renumber rows.
        if (op == RecordOp::Insert || op == RecordOp::Remove) rebuildOwnRowLists(true);
        afterRecordOp(op);
        host_.recordList().setItemIndex(selection());
        host_.numberBox().setText(rowText(currentRow()));
        // After Move, the Paste and Move buttons are re-read from the copy buffer.
        if (op == RecordOp::Move) enablePasteMove();
    }
    // Focus returns to the record list after the guard has been released.
    host_.recordList().focus();
}

}  // namespace vesk
