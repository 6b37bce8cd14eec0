/*
 * Gives every record screen its shared behaviour, driven by the ScreenSpec field table it is built
 * with. The constructor builds the panel once, and controls_ keeps the field controls in table
 * order, so index i in showFields, dataChange and selectList names spec_.fields[i]. The selected
 * list index lives in SharedState and the current row is that index plus one, because the list
 * starts at row 1. fill redraws the whole screen, showRecord redraws after a new selection, and
 * each record operation ends in refresh.
 */
#include "screens/naval/screen.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "app/main_form.h"
#include "data/numtext.h"

namespace vesk {

namespace {

constexpr int ControlHeight = 21;
constexpr int LabelGap = 4;
constexpr int DefaultLabelWidth = 70;

// Three digits with leading zeros: row 7 gives 007.
std::string rowText(int row) { return format("%03d", row); }

}  // namespace

// The panel is built here, before any derived constructor body runs, so those bodies can find the
// controls by name.
Screen::Screen(TFMain& form, ScreenSpec spec) : form_(form), spec_(std::move(spec)) { buildPanel(); }

Screen::~Screen() = default;

SharedState& Screen::st() const { return form_.st; }
Table& Screen::table() const { return form_.st.db.table(spec_.kind); }
int& Screen::selection() const { return form_.st.*spec_.selection; }

void Screen::buildPanel() {
    auto& panel = form_.find<ui::Panel>(std::string(spec_.panel));
    auto label = [&](std::string_view text, int controlLeft, int top, int width) {
        if (text.empty()) return;
        const int w = width ? width : DefaultLabelWidth;
        // The label ends LabelGap pixels left of its control and sits 3 pixels lower: a control at
        // left 75 with the default width gets a label from 1 to 71.
        auto& l = form_.add<ui::Label>(&panel, "", controlLeft - LabelGap - w, top + 3, w, 16);
        l.setCaption(std::string(text));
        l.setAlignment(ui::Alignment::Right);
    };
    // The name's caption takes all the room left of its edit.
    label(spec_.nameLabel, spec_.nameLeft, spec_.nameTop, spec_.nameLeft - LabelGap - 2);
    // The name label above takes all the room left of this edit: with nameLeft 85 it is 79 pixels
    // wide and starts at 2.
    nameEdit_ = &form_.add<ui::Edit>(&panel, std::string(spec_.nameEdit), spec_.nameLeft, spec_.nameTop,
                                     spec_.nameWidth, ControlHeight);
    nameEdit_->setMaxLength(NameLength);

    // Created column by column, top to bottom, which is also the tab order.
    std::vector<const FieldSpec*> visual;
    for (const FieldSpec& f : spec_.fields) visual.push_back(&f);
    std::stable_sort(visual.begin(), visual.end(), [](const FieldSpec* a, const FieldSpec* b) {
        return a->left != b->left ? a->left < b->left : a->top < b->top;
    });
    for (const FieldSpec* f : visual) {
        label(f->label, f->left, f->top, f->labelWidth);
        const std::string name(f->control);
        if (f->type == FieldSpec::Type::List) {
            auto& c = form_.add<ui::ComboBox>(&panel, name, f->left, f->top, f->width, ControlHeight);
            c.setDropDownCount(12);
        } else {
            auto& e = form_.add<ui::Edit>(&panel, name, f->left, f->top, f->width, ControlHeight);
            e.setMaxLength(f->maxLength);
        }
    }
    // Looked up again in the table's own order, not the sorted one, so controls_[i] matches
    // fields[i].
    for (const FieldSpec& f : spec_.fields) controls_.push_back(&form_.find<ui::Control>(std::string(f.control)));
}

// Names are cut at 20 characters: row 5 named Gun gives 005- Gun.
std::string Screen::listLine(int row) const { return format("%03d- %.20s", row, table().name(row).c_str()); }

void fillRecordList(ui::ListBox& list, int rows, const std::function<std::string(int)>& line) {
    list.beginUpdate();
    list.clear();
    list.lines().reserve(rows - 1);
    // Row 0 is never listed, so list line i holds row i + 1.
    for (int row = 1; row < rows; ++row) list.add(line(row));
    list.endUpdate();
}

void Screen::refillRecordList() {
    fillRecordList(form_.ListBox, rows(), [this](int row) { return listLine(row); });
}

void Screen::enablePasteMove() {
    // Paste and Move are enabled only while this kind's copy slot reports full as 1.
    const bool full = st().copy(spec_.kind).full == 1;
    form_.bPaste.setEnabled(full);
    form_.bMove.setEnabled(full);
}

void Screen::fill() {
    TFMain::DisplayGuard guard(form_);
    st().CurrentScreen = spec_.number;
    form_.ScreenLabel.setCaption(std::string(spec_.caption));
    enablePasteMove();
    // Reference lists are filled before the fields are shown, so the drop-downs have their items
    // when showFields selects one.
    fillReferenceLists();
    refillRecordList();
    form_.ListBox.setItemIndex(selection());
    form_.ListBoxText.setText(rowText(selection() + 1));
    nameEdit_->setText(table().name(currentRow()));
    showFields();
    showExtras();
}

void Screen::showRecord(ui::Component*) {
    TFMain::DisplayGuard guard(form_);
    selection() = form_.ListBox.itemIndex();
    // While ManualEntry is set the number box is left as typed.
    if (!form_.ManualEntry) form_.ListBoxText.setText(rowText(currentRow()));
    nameEdit_->setText(table().name(currentRow()));
    showFields();
    showExtras();
}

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
}

void Screen::nameChanged() {
    const int row = currentRow();
    if (row < 0 || row >= rows()) return;
    const std::string text = nameEdit_->text();
    // A snapshot of the row's NameLength bytes, so UnsavedChanges is set only when the stored name
    // really changes, not when the same text is typed again.
    std::uint8_t before[NameLength];
    std::memcpy(before, table().data() + std::size_t(NameLength) * std::size_t(row), NameLength);
    if (text.empty())
        table().clearNameFirstByte(row);
    else
        table().setName(row, text);
    if (std::memcmp(before, table().data() + std::size_t(NameLength) * std::size_t(row), NameLength) != 0)
        st().UnsavedChanges = true;
    const int line = form_.ListBox.itemIndex();
    // An empty name leaves only the row number on its line, as 005- for row 5.
    if (line >= 0) form_.ListBox.setLine(line, text.empty() ? format("%03d- ", row) : listLine(row));
}

void Screen::listTextChanged() {
    int n = textToNumber(form_.ListBoxText.text());
    if (n < 0) {
        form_.ListBoxText.setText("0");
        n = 0;
    } else if (n > rows() - 1) {
        form_.ListBoxText.setText(format("%d", rows() - 1));
        n = rows() - 1;
    }
    form_.ListBox.setItemIndex(n - 1);
    selection() = form_.ListBox.itemIndex();
    showRecord(nullptr);
}

void Screen::dataChange(ui::Component* sender) {
    const int row = currentRow();
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        // Only a number field's own control is stored; any other sender is ignored.
        if (f.type != FieldSpec::Type::Number || sender != controls_[i]) continue;
        storeValue(st(), table(), *f.column, row, textToNumber(static_cast<ui::Edit*>(controls_[i])->text()));
        return;
    }
}

bool Screen::selectList(ui::Component* sender) {
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if (f.type != FieldSpec::Type::List || sender != controls_[i]) continue;
        storeValue(st(), table(), *f.column, currentRow(), static_cast<ui::ComboBox*>(controls_[i])->itemIndex());
        return true;
    }
    return false;
}

int itemIndexOf(std::int64_t value) { return value >= 0 && value <= INT_MAX ? int(value) : -1; }

// ---- record operations ----------------------------------------------------------

void Screen::insert(ui::Component* sender) {
    std::string refusal;
    switch (insertRows(st(), *spec_.records, currentRow(), &refusal)) {
    case InsertResult::NothingSelected: return;
    case InsertResult::WouldDropRow:
        form_.messageBox(refusal, "Insert Error [99]", ui::MessageStyle::Error);
        return;
    case InsertResult::Inserted: refresh(sender, RecordOp::Insert); return;
    }
}

void Screen::remove(ui::Component* sender) {
    // The screen is redrawn only when removeRows reports a change.
    if (removeRows(st(), *spec_.records, currentRow())) refresh(sender, RecordOp::Remove);
}

void Screen::copy(ui::Component*) {
    copyRow(st(), *spec_.records, currentRow());
    // The copy can change the slot's full state, so Paste and Move are checked again.
    enablePasteMove();
}

void Screen::paste(ui::Component* sender) {
    if (st().copy(spec_.kind).full != 1) return;
    pasteRow(st(), *spec_.records, currentRow());
    refresh(sender, RecordOp::Paste);
}

void Screen::move(ui::Component* sender) {
    if (moveRow(st(), *spec_.records, currentRow())) refresh(sender, RecordOp::Move);
}

void Screen::refresh(ui::Component* sender, RecordOp op) {
    showRecord(sender);
    {
        // showRecord above takes its own guard; this second one covers the list refill, the
        // afterRecordOp hook and the reselection, which must follow the refill because the refill
        // clears the list.
        TFMain::DisplayGuard guard(form_);
        refillRecordList();
        afterRecordOp(op);
        form_.ListBox.setItemIndex(selection());
        form_.ListBoxText.setText(rowText(currentRow()));
        if (op == RecordOp::Move) enablePasteMove();
    }
    form_.ListBox.focus();
}

}  // namespace vesk
