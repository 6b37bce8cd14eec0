// The screen template: the five operations every record screen shares
// (fill, name, number box, show, data change) and the record operations,
// written once and driven by each screen's field table.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "screens/naval/record_ops.h"
#include "ui/ui.h"

namespace vesk {

class TFMain;

// One field of a record panel: its caption label, its control, the column
// behind it and how the value is shown. The table builds the panel, shows
// the record and stores the user's edits.
struct FieldSpec {
    enum class Type { Number, List };
    std::string_view label;    // caption left of the control; empty for none
    std::string_view control;  // "d_Range"
    const Column* column;
    Type type = Type::Number;
    int left = 0, top = 0, width = 41;  // the control's place in its panel
    int maxLength = 0;                  // characters the user may type; 0 = no limit
    const char* format = "%lld";        // how a number edit shows its value
    int labelWidth = 0;                 // 0: the label ends 4 pixels before the control
};

struct ScreenSpec {
    int number;                      // CurrentScreen value
    std::string_view caption;        // ScreenLabel
    Kind kind;
    int SharedState::*selection;     // the screen's selected list index
    std::string_view panel;          // the record panel
    std::string_view nameLabel;      // "Device name:"
    std::string_view nameEdit;       // "tDeviceName"
    int nameLeft = 75, nameTop = 5, nameWidth = 140;
    std::vector<FieldSpec> fields;   // in the order the show writes them
    const RecordKind* records;
};

enum class RecordOp { Insert, Remove, Paste, Move };

class Screen {
public:
    Screen(TFMain& form, ScreenSpec spec);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const ScreenSpec& spec() const { return spec_; }
    int number() const { return spec_.number; }
    Table& table() const;
    int rows() const { return table().rows(); }
    // The selected list index, and the current row (selection + 1).
    int& selection() const;
    int currentRow() const { return selection() + 1; }

    // ---- the template operations ----
    virtual void fill();                                 // Show<Kinds>Screen
    void nameChanged();                                  // <Kind>NameChanged
    void listTextChanged();                              // <Kind>ListTextChanged
    void showRecord(ui::Component* sender);              // Show<Kind>Record
    virtual void dataChange(ui::Component* sender);      // <Kind>DataChange
    virtual void deviceChange(ui::Component* sender) { (void)sender; }
    virtual void selectWeaponsData(ui::Component* sender) { (void)sender; }
    // A choice in one of this screen's field drop-down lists: the item
    // index is stored into the list's column of the current row. A screen
    // whose list needs more (a reference with its number box...) overrides
    // this. Returns whether sender was one of the screen's lists.
    virtual bool selectList(ui::Component* sender);

    // ---- the record operations ----
    void insert(ui::Component* sender);
    void remove(ui::Component* sender);
    void copy(ui::Component* sender);
    void paste(ui::Component* sender);
    void move(ui::Component* sender);

    // The record list's line of a row.
    virtual std::string listLine(int row) const;

protected:
    TFMain& form() const { return form_; }
    SharedState& st() const;
    // Rebuilds the drop-down lists that list rows (step 4 of the fill).
    virtual void fillReferenceLists() {}
    // Writes the fields of the current row (after the name).
    virtual void showFields();
    // What a screen shows beyond its field table (labels, slots...).
    virtual void showExtras() {}
    // Called by the refresh after a record operation, after the list refill
    // and before the list is reselected.
    virtual void afterRecordOp(RecordOp op) { (void)op; }

    void refillRecordList();
    void enablePasteMove();

private:
    void buildPanel();
    void refresh(ui::Component* sender, RecordOp op);

    TFMain& form_;
    ScreenSpec spec_;
    ui::Edit* nameEdit_ = nullptr;
    // Controls of the field table, in its order.
    std::vector<ui::Control*> controls_;
};

// Refills a record list with the lines of rows 1 to rows - 1, telling its
// renderer once.
void fillRecordList(ui::ListBox& list, int rows, const std::function<std::string(int)>& line);

// The drop-down item that shows a stored value; -1 (no item) for a value
// that cannot be an item index.
int itemIndexOf(std::int64_t value);

// The screen of number n, or nullptr for a screen not built.
std::unique_ptr<Screen> makeScreen(int n, TFMain& form);

}  // namespace vesk
