#pragma once
// What the tagging windows share about their items grid. The loading procedures (Medic_GetNewCompensable,
// Medic_GetCompensable(New), Medic_GetLoadCompensable, Medic_GetSearchCompensable) return 13 fields by
// position; a grid bound to such a result shows them from column 1, column 0 carrying the mark picture.
// A window whose grid holds the fields elsewhere passes its own TaggingColumns.
//
// Tag flag: "1" tagged not compensable (isCompensable = 1 in Medicare..Medic_DumpCompensable), "0"
// compensable. Amounts and quantities are read from the whole cell ("1,500.00" is 1500), blank = 0.
#include <functional>
#include <string>
#include <vector>

#include "app/QueriesRecords.h"
#include "compute/tagging/TaggingCaller.h"
#include "platform/db/RecordStamp.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace compute::tagging {

// Where a grid holds each field; the defaults are the 13 fields from column 1.
struct TaggingColumns {
    int code = 1;
    int description = 2;
    int amount = 3;
    int revenueId = 4;
    int quantity = 5;
    int position = 6;
    int tag = 7;
    int insertValue = 8; // passed back to the insert procedure as it came
    int qtyAllowed = 9;  // what the over-medication editor allows of the line
    int location = 10;   // "20" the pharmacy
    int refNum = 11;
    int amountAllowed = 12;
    int owner = 13; // the user a drug line's working row belongs to; may be empty
    int mark = 0;   // the column of the mark picture
};

inline constexpr int kTaggingFields = 13;
inline constexpr const char* kPharmacyLocation = "20";

// The mark pictures of a compensable line (a check) and of a line tagged not compensable (a cross).
inline constexpr const char* kCompensablePicture = "mc.check";
inline constexpr const char* kNotCompensablePicture = "mc.cross";

// Back colours of a line: not compensable light green, compensable white.
inline constexpr ui::Color kNotCompensableColor = ui::Rgb(192, 255, 192);
inline constexpr ui::Color kCompensableColor = ui::vbWhite;

// One line of the grid, its texts as the grid holds them, its numbers read from the whole cell.
struct TaggingLine {
    std::string code, description, revenueId, position, tag, insertValue, location, refNum, owner;
    double quantity = 0;
    rt::Money amount;
    // What the insurer allows of a compensable line (the over-medication editor may allow part of it);
    // the whole amount when the grid holds no allowance.
    rt::Money amountAllowed;
    bool NotCompensable() const { return tag == "1"; }
    // The line's key among the admission's lines: one drug charged twice is two lines.
    std::string Key() const { return code + "\x1f" + revenueId + "\x1f" + refNum; }
    // Only drug and "X-ray, laboratory and others" lines can be tagged; room and board ("1") and the
    // operating room ("4") are shown only.
    bool Taggable() const { return position != "1" && position != "4"; }
};

// A cell read as an amount: the whole text, thousands separators allowed, blank or no number = 0.
rt::Money CellAmount(const ui::ListGrid& g, int r, int c);
// The text of a cell, "" when the grid has no such column.
std::string CellText(const ui::ListGrid& g, int r, int c);

TaggingLine ReadLine(const ui::ListGrid& g, int r, const TaggingColumns& cols = {});

// Binds the grid to a list the loading procedures returned (fields from column 1). True when it has rows;
// with none the grid keeps its header and one empty row.
bool BindTaggingList(ui::ListGrid& g, const db::Recordset& rs);

// An item row: inside the rows after the header and holding a line (a code or a revenue ID, and a tag
// "0" or "1"). The header row and the one empty row of an empty list are none.
bool IsItemRow(const ui::ListGrid& g, int r, const TaggingColumns& cols = {});
// The grid's current row when it is an item row, else 0.
int CurrentItemRow(const ui::ListGrid& g, const TaggingColumns& cols = {});
// The number of item rows (0 for an empty list).
int ItemRowCount(const ui::ListGrid& g, const TaggingColumns& cols = {});

// The mark pictures of the window (its imgCheck and imgCross).
struct TaggingMarks {
    ui::Picture compensable, notCompensable;
};

// Mark picture in the mark column and back colour in the columns after it. The current cell is kept.
void MarkRow(ui::ListGrid& g, int r, bool notCompensable, const TaggingMarks& marks,
             const TaggingColumns& cols = {});
// Marks every item row by its tag. tagsHeld false (the list user has no working rows yet): every line
// shows as compensable whatever its tag says. Redrawing is off meanwhile.
void MarkRows(ui::ListGrid& g, bool tagsHeld, const TaggingMarks& marks, const TaggingColumns& cols = {});

// Running totals over every item row (hidden ones included). A line tagged not compensable counts whole
// as not compensable; a compensable line counts what is allowed of it as compensable and the rest as not
// compensable, so the two always add up to the bill.
struct TaggingTotals {
    rt::Money compensable, notCompensable;
    void Add(const TaggingLine& line);
};
// Which lines count in a window's totals (all when empty).
using CountedLine = std::function<bool(const TaggingLine&)>;
TaggingTotals SumTotals(const ui::ListGrid& g, const TaggingColumns& cols = {},
                        const CountedLine& counted = {});
// The totals of the whole bill while the grid shows one search or filter of it: every line of `whole` (the
// window's list of all the admission's lines, as its loading procedures return them), a line the grid
// shows counted with the grid's tag and allowance, which may not be written yet.
TaggingTotals WholeBillTotals(const ui::ListGrid& shown, const db::Recordset& whole,
                              const CountedLine& counted = {});
// Every item row of the grid, in its order.
std::vector<TaggingLine> ReadLines(const ui::ListGrid& g, const TaggingColumns& cols = {});
// The lines the grid shows otherwise than `now` (the same list read again) holds them: tagged the other way,
// or allowed another amount. Each as the clerk knows it: its code and description, and what it now is
// ("now compensable", "now not compensable", "now allowed 500.00 of 800.00"). Lines on one side only are
// the bill's changes, told elsewhere.
std::vector<std::string> LinesChangedSince(const ui::ListGrid& shown, const db::Recordset& now,
                                           const TaggingColumns& cols = {});
// The same for lines as a window last read them (a window that holds tags unsaved compares what it read,
// not what the clerk then typed).
std::vector<std::string> LinesChangedSince(const std::vector<TaggingLine>& shown, const db::Recordset& now);
// At a tagging window's Close: when another workstation changed lines the grid shows since `stamps` took the
// clerk's tagging stamp of the claim (the grid against `listed`, the statement of the window's list, read
// again), the stamp is taken again, the window shows its list again (`relist`) and the clerk is told which
// lines changed. True when it told (the window stays for the clerk to see them).
bool TellLinesChangedElsewhere(db::RecordStamps& stamps, const std::string& idNum, const ui::ListGrid& shown,
                               const std::string& listed, const std::function<void()>& relist);
// The same where the window's lines as it read them are `shown` (its tags not saved are the clerk's own, and
// given up once the clerk declined to save them).
bool TellLinesChangedElsewhere(db::RecordStamps& stamps, const std::string& idNum,
                               const std::vector<TaggingLine>& shown, const std::string& listed,
                               const std::function<void()>& relist);
// What a tagging window tells its clerk of such lines: another workstation changed them while the window
// showed them, and the computation takes them as they now stand.
std::string LinesChangedMessage(const std::string& idNum, const std::vector<std::string>& lines);

// After a toggle: a line tagged not compensable is allowed nothing, one put back is allowed whole (as the
// tag statements write them).
void SetAllowance(ui::ListGrid& g, int r, bool notCompensable, const TaggingColumns& cols = {});
// The grid's amount column shows amounts as "###,###,##0.00".
void FormatAmounts(ui::ListGrid& g, const TaggingColumns& cols = {});
// A total as the labels show it ("###,##0.00").
std::string TotalText(rt::Money m);

// Hides (row height 0) the rows of the other department: for "PHARMA" every line not charged at the
// pharmacy, otherwise the pharmacy's lines.
void HideOtherDepartmentRows(ui::ListGrid& g, const std::string& department, const TaggingColumns& cols = {});

// ---- the working table -------------------------------------------------------------------------------

// Anyone has working rows for the admission.
using app::HasDumpCompensable;
// The user has working rows (Medicare..Medic_DumpCompensable) for the admission.
bool HasTaggingRows(const std::string& idNum, const std::string& user);

// The insert of one line into the working table: procedure "Medicare..Medic_InsertCompensable" or
// "Medicare..Medic_InsertCompensableNew" with its 13 arguments; texts quoted (the description without
// apostrophes, as the procedures expect it), quantity and amount plain numbers.
std::string InsertLineStatement(const std::string& procedure, const TaggingLine& line,
                                const std::string& idNum, const std::string& owner,
                                const std::string& caseType, const std::string& medType);
// "Medicare..Medic_InsertCompensableLines" with every line of an activation (each with the user whose line
// it is), the same values as InsertLineStatement gives one line: one statement for the whole bill.
struct OwnedLine {
    TaggingLine line;
    std::string owner;
};
std::string InsertLinesStatement(const std::vector<OwnedLine>& lines, const std::string& idNum,
                                 const std::string& caseType, const std::string& medType);

// ---- write-back to the opener ---------------------------------------------------------------------------

// The insurer's amount of one charge position over the admission's dumped charges (sum of PHICAmount2;
// 0 when none).
rt::Money DumpedPositionTotal(const std::string& idNum, const std::string& position);
// After a tag: the position's insurer amount to the opener. Only positions "2" and "3" are posted; no
// opener (the pharmacy's road): nothing.
void PostPosition(TaggingCaller* caller, const std::string& idNum, const std::string& position);
// Tagging closes: viewing mode -> the opener's save, distribute and print stay off; otherwise the opener
// takes its totals. No opener: nothing.
void EndTagging(TaggingCaller* caller, bool viewingOnly);
// The claim has a computation row posted by `postedBy`, who is not the signed-in user, and the clerk was
// asked whether to view the items: whether the window goes into viewing mode. It does when the clerk said
// Yes, and also after a No whenever the row names a clerk (the clerk is told so), from whichever window
// the tagging was opened (a computation window, the pharmacy's, or none): a tag or an activation rebuilds
// the claim's compensable items and would undo that clerk's saved distribution unseen. A row that names
// nobody holds no computation yet: the answer stands.
bool OnlyViewing(bool answeredView, const std::string& postedBy);

} // namespace compute::tagging
