// The screen template: the five operations every record screen shares
// (fill, name, number box, show, data change) and the record operations,
// written once and driven by each screen's field table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "records/record_ops.h"
#include "screens/screen_host.h"
#include "ui/ui.h"

namespace vesk {

// The width of a number box for a four-byte column: any of its values
// ("-2147483648") shows whole. The usual 41 pixels hold any one- or
// two-byte value.
inline constexpr int WideNumberWidth = 72;

// One field of a record panel: its caption label, its control, the column
// behind it and how the value is shown. The table builds the panel, shows
// the record and stores the user's edits. Rows are written with designated
// initialisers, so that a position or width cannot slip into another slot.
struct FieldSpec {
    enum class Type { Number, List };
    std::string_view label;    // caption left of the control; empty for none
    std::string_view control;  // "d_Range"
    const Column* column;
    Type type = Type::Number;
    int left = 0, top = 0, width = 41;  // the control's place in its panel
    int maxLength = 0;                  // characters the user may type; 0 = no limit
    const char* format = "%lld";        // how a number edit shows its value
    int labelWidth = 0;                 // 0: the default width, ending 4 pixels before the control
    std::string_view panel = {};        // empty: the screen's record panel
    bool keyUp = false;                 // stored on key release, not on every change of the text
    // A list field of the screen's own rows (an upgrade): "000 - None", then each
    // row by number and name. Rows are renumbered by Insert and Remove only,
    // so the fill, Insert and Remove rebuild it; a rename, Paste and Move
    // leave its lines as they were until then.
    bool ownRows = false;
};

// A number box with a drop-down list beside it, both naming one row of
// another table (or a value the screen maps to one). Typing clamps the
// number to [0, maxValue], rewriting the box when it clamps, moves the list
// and stores; a choice in the list stores its index and writes it into the
// box. A rule tied to the pair (taking a leader from other units) runs when
// a typed number is committed, and at once for a choice.
struct PairSpec {
    std::string_view label;        // caption left of the box
    std::string_view box;          // "s_tCaptain"
    std::string_view list;         // "s_cCaptain"
    const Column* column = nullptr;  // what the default read and store use
    int maxValue = 0;
    int boxLeft = 0, top = 0, boxWidth = 41;
    int listLeft = 0, listWidth = 150;
    const char* boxFormat = "%03d";
    int labelWidth = 0;
    std::string_view panel = {};
};

// A radio button of a record panel choosing how a record is shown and
// stored (a ship at a base or in a task force...). The buttons of one panel
// form one group; entering one marks a change and its click reaches the
// screen's dataChange, which acts on the mode it stands for.
struct RadioSpec {
    std::string_view control;  // "s_Base"
    std::string_view caption;  // "Base"
    int left = 0, top = 0, width = 60;
    bool checked = false;      // as the panel is built
    std::string_view panel = {};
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
    std::vector<FieldSpec> fields;   // in the order the show writes them and edits are matched
    const RecordKind* records;
    std::vector<PairSpec> pairs = {};
    std::vector<RadioSpec> radios = {};
    // The order Tab walks the controls the table builds (the name edit, the
    // fields, both controls of each pair, the radio buttons), each named
    // once. Empty: the order they are built in, column by column, top to
    // bottom.
    std::vector<std::string_view> tabOrder = {};
};

enum class RecordOp { Insert, Remove, Paste, Move };

class Screen;

// A reference pair on a screen, built from its PairSpec.
class ReferencePair {
public:
    ReferencePair(Screen& screen, const PairSpec& spec, ui::Edit& box, ui::ComboBox& list);

    const PairSpec& spec() const { return spec_; }
    ui::Edit& box() const { return box_; }
    ui::ComboBox& list() const { return list_; }

    // The stored value the pair shows, and how a number is stored. By
    // default the PairSpec's column of the current row; a screen whose pair
    // stores elsewhere (a column chosen by a mode, a base added) replaces
    // them.
    std::function<std::int64_t()> read;
    std::function<void(int)> store;
    // The largest number the box takes: the PairSpec's maxValue, unless the
    // screen makes it depend on a mode (a box naming rows of one table or
    // another).
    std::function<int()> limit;
    // Runs for a committed typed number and for every choice; may be empty.
    std::function<void(int)> rule;
    // What a choice writes into the box; empty: the number in the PairSpec's
    // box format.
    std::function<std::string(int)> choiceText;

    // The user's events; each returns whether sender was this pair's.
    bool typed(ui::Component* sender);
    bool committed(ui::Component* sender);
    bool chosen(ui::Component* sender);
    // Writes the stored value into the box and the list (a display write).
    void show();
    // Writes n into the box as the program's own write.
    void writeBox(std::int64_t n);

private:
    Screen& screen_;
    const PairSpec& spec_;
    ui::Edit& box_;
    ui::ComboBox& list_;
    int typedValue_ = 0;
    bool pending_ = false;  // typed into since the last commit or show
};

class Screen {
public:
    Screen(ScreenHost& host, ScreenSpec spec);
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
    ScreenHost& host() const { return host_; }
    SharedState& st() const;

    // ---- the template operations ----
    virtual void fill();                                 // Show<Kinds>Screen
    void nameChanged();                                  // <Kind>NameChanged
    void listTextChanged();                              // <Kind>ListTextChanged
    void showRecord(ui::Component* sender);              // Show<Kind>Record
    virtual void dataChange(ui::Component* sender);      // <Kind>DataChange
    virtual void deviceChange(ui::Component* sender) { (void)sender; }
    virtual void selectWeaponsData(ui::Component* sender) { (void)sender; }
    // A choice in one of this screen's drop-down lists: a field list stores
    // its item index into its column of the current row, a pair's list
    // stores through the pair. A screen whose list needs more overrides
    // this. Returns whether sender was one of the screen's lists.
    virtual bool selectList(ui::Component* sender);
    // A field edit committed (Enter, or the focus leaving it).
    virtual void commit(ui::Component* sender);
    // A key released in a field stored on key release; returns whether
    // sender was this screen's.
    virtual bool keyUpChange(ui::Component* sender);

    // ---- hooks of the main window ----
    // At program start: what the screen's controls show before any load.
    virtual void reset() {}
    // After the fill of a screen switch: shows the screen's panels (and
    // the weapons panel where it has one).
    virtual void showPanels();
    // Whether one of the screen's record panels is showing.
    virtual bool isShowing() const;
    // The weapons page button was pressed while this screen is current
    // (the page itself has turned already).
    virtual void pageTurned(ui::Component* sender) { (void)sender; }
    // Whether the screen has twenty weapon slots on two pages.
    virtual bool twentySlots() const { return false; }

    // ---- the record operations ----
    void insert(ui::Component* sender);
    void remove(ui::Component* sender);
    void copy(ui::Component* sender);
    void paste(ui::Component* sender);
    void move(ui::Component* sender);

    // The record list's line of a row.
    virtual std::string listLine(int row) const;
    // The text the Find dialog matches a row by: its name.
    virtual std::string findText(int row) const;
    // The controls of the field table, in its order.
    ui::Control& fieldControl(std::size_t i) const { return *controls_[i]; }
    ReferencePair& pair(std::size_t i) const { return *pairs_[i]; }
    ui::RadioButton& radio(std::size_t i) const { return *radios_[i]; }
    ui::Edit& nameEdit() const { return *nameEdit_; }

    // A caption right-aligned left of a control at controlLeft, as the
    // field table places them (width 0: the default width).
    ui::Label& addCaption(ui::Panel& on, std::string_view text, int controlLeft, int top, int width = 0) const;

protected:
    // Rebuilds the drop-down lists that list rows (step 4 of the fill).
    virtual void fillReferenceLists() {}
    // Writes the fields and pairs of the current row (after the name).
    virtual void showFields();
    // What a screen shows beyond its field table (labels, slots...).
    virtual void showExtras() {}
    // Field i of the table has just stored the user's edit or choice.
    virtual void fieldStored(std::size_t i) { (void)i; }
    // Called by the refresh after a record operation, after the list refill
    // and before the list is reselected.
    virtual void afterRecordOp(RecordOp op) { (void)op; }

    void refillRecordList();
    // Rebuilds the field lists of the screen's own rows; with `reselect`
    // each then shows the current row's value.
    void rebuildOwnRowLists(bool reselect);
    void enablePasteMove();
    ui::Panel& panel(std::string_view name) const;

private:
    void buildPanel();
    void applyTabOrder();
    void refresh(ui::Component* sender, RecordOp op);

    ScreenHost& host_;
    ScreenSpec spec_;
    ui::Edit* nameEdit_ = nullptr;
    std::vector<ui::Control*> controls_;
    std::vector<std::unique_ptr<ReferencePair>> pairs_;
    std::vector<ui::RadioButton*> radios_;
};

// Refills a record list with the lines of rows 1 to rows - 1, telling its
// renderer once.
void fillRecordList(ui::ListBox& list, int rows, const std::function<std::string(int)>& line);

// "%03d- %.20s" of a number and a name: the line of a record list and of a
// reference list ("%04d- %.20s" with minDigits 4). Written without printf,
// since a fill writes tens of thousands of them.
std::string rowLine(int number, std::string_view name, int minDigits = 3);
// The same for a row of a table and its stored name.
std::string rowLine(const Table& table, int row, int minDigits = 3);

// A reference list: `none` as item 0, then line(row) for rows 1 to rows - 1.
// A fresh list, so that a renderer swaps one model rather than hearing of
// every line.
std::shared_ptr<ui::ItemList> rowList(std::string none, int rows, const std::function<std::string(int)>& line);
// The common one: rowLine of each row.
std::shared_ptr<ui::ItemList> rowList(std::string none, const Table& table);
// What a reference to a table's rows is chosen from (an upgrade, an air
// group's aircraft type): "000 - None", then rows 1 to rows - 1 as above.
std::shared_ptr<ui::ItemList> referenceList(const Table& table);

// The first row whose find text equals `text`, else the first whose find
// text contains it (both case-sensitive, rows from 0 up); -1 for none.
int findRow(const Screen& screen, const std::string& text);

// A reference list that every fill refreshes, built again only when the
// table's names have changed since the last build: the 20,000 leaders or
// 10,000 ships seldom change between two visits of a screen, and an
// unchanged list stays in its drop-downs without a reset.
class RowListCache {
public:
    // Rows are listed as rowLine with at least `digits` digits of row number.
    RowListCache(std::string none, int digits) : none_(std::move(none)), digits_(digits) {}
    const std::shared_ptr<ui::ItemList>& of(const Table& table);

private:
    std::string none_;
    int digits_;
    std::vector<std::uint8_t> names_;  // the name block the list was built from
    std::shared_ptr<ui::ItemList> list_;
};

// The drop-down item that shows a stored value; -1 (no item) for a value
// that cannot be an item index.
int itemIndexOf(std::int64_t value);

}  // namespace vesk
