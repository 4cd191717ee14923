// The transmittals of a day by batch: the lists and their ticks, the reprint of a batch's letter, taking a
// patient out of a batch and giving claims without a number the number of a batch.
#include "transmittal/WindowHelpers.h"
#include "transmittal/frmTransmittalBatch.h"

#include <algorithm>

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"
#include "print/HandOver.h"
#include "print/frmView.h"
#include "transmittal/TakeOff.h"

namespace transmittal {

namespace profile = app::profile;

namespace {

// The format names two columns, the marker and the number; LayoutBatch adds a third of width 0,
// which holds the tick flag.
constexpr const char* kBatchFormat = "|^Batch #";
// Column order is the field order of the list procedures, since Bind writes field 0 to column 1,
// field 1 to column 2 and so on. Column 6 is the case type, column 7 the tracking number and
// column 8 the voluntary field.
constexpr const char* kListFormat =
    "|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |<Tracking Number|<Voluntary";
constexpr const char* kList2Format =
    "|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |<Tracking No.|<Voluntary";
// The patient lists keep their tick in column 6, the column that Bind fills with the case type.
// The first Tick on a row overwrites that value, so code that needs it must read it after Bind and
// before Grid_InitTransmittal or Init_Grid2.
constexpr int kListFlag = 6;
// Column 2 is free for the flag because the batch statement gives two fields and Bind skips the
// first, so only column 1 receives data.
constexpr int kBatchFlag = 2;

// The admission numbers of a list's rows (its first field), the list left at its first row again.
std::vector<std::string> BatchListIds(db::Recordset& rs) {
    std::vector<std::string> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rt::Trim(rs.Fields(0).Text()));
    // The callers go on to test IsEOF and bind this same recordset. Left at its end, a full batch
    // would look like an empty one.
    rs.MoveFirst();
    return ids;
}

// Widths are applied by position from column 0, and a column past the end of the list is not
// touched. A width of 0 hides a column from the user while its text can still be read and written
// through TextMatrix.
void Layout(ui::ListGrid& g, const char* format, int cols, std::initializer_list<int> widths) {
    g.FormatString(format); // sets the columns it names; the hidden ones follow
    g.Cols(cols);
    int c = 0;
    for (int w : widths)
        g.ColWidth(c++, w);
}

void LayoutList(ui::ListGrid& g, const char* format) {
    // The two zeros hide columns 6 and 7. LoadTransmittalList still reads them to set the Package
    // and E-Claims boxes, so they must stay in the grid.
    Layout(g, format, 9, {300, 1000, 4500, 2000, 1500, 2500, 0, 0});
}

void LayoutBatch(ui::ListGrid& g, int numberWidth) {
    Layout(g, kBatchFormat, 3, {300, numberWidth, 0});
}

// Puts the rows of a result into a grid from column 1 on, after the row numbers; `skip` leading fields are
// left out (the batch statement's empty first column).
void Bind(ui::ListGrid& g, db::Recordset& rs, int skip) {
    // For the batch statement, two columns less a skip of 1 leave one field, which goes to column
    // 1. For a patient list the skip is 0 and every field is shown from column 1 on.
    const int fields = static_cast<int>(rs.Columns().size()) - skip;
    // The grid has a data row while its fixed row and column are set, then drops to the header
    // alone. This removes the rows of the earlier list together with their tick flags, so new rows
    // start with no flag.
    g.Rows(2);
    g.FixedRows(1);
    g.FixedCols(1);
    g.Rows(1);
    if (g.Cols() < fields + 1) g.Cols(fields + 1);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        g.AddItem("");
        // AddItem appends at the end, so the new row is the last one. With only the header present
        // the count becomes 2 and the first record lands in row 1.
        const int r = g.Rows() - 1;
        for (int f = 0; f < fields; ++f)
            g.TextMatrix(r, f + 1, rs.Fields(f + skip).Text());
    }
}

// Empties the grid's cells and numbers its rows, keeping how many there are.
void Empty(ui::ListGrid& g) {
    // Clear wipes the tick flags along with the texts. The callers lay the grid out again straight
    // after, which puts the headings back.
    g.Clear();
    for (int r = 1; r < g.Rows(); ++r)
        g.TextMatrix(r, 0, std::to_string(r));
}

// Leaves the grid with a header and no rows: nothing of an earlier list can be chosen.
void NoRows(ui::ListGrid& g) {
    g.Clear();
    g.Rows(2);
    g.FixedRows(1);
    g.FixedCols(1);
    g.Rows(1);
}

} // namespace

// Places the controls and connects their events. No claim data is read here: that waits for
// Form_Load, when the opener's properties such as BatchType and MedicType are used.
frmTransmittalByBatch::frmTransmittalByBatch() : ui::Form("frmTransmittalByBatch") {
    Caption("Transmittal by Batch");
    Width(11400);
    Height(8200);
    StartUpPosition(2);
    Label1.Caption("Transmittal Date");
    Label1.Move(120, 120, 1500, 255);
    dpTransDate.Move(120, 380, 1935, 375);
    Label2.Caption("Medicare Type");
    Label2.Move(2160, 120, 1500, 255);
    cmbType.Move(2160, 380, 3000, 375);
    Frame2.Caption("Patient Type");
    // Room for the four captions, "Package" the longest.
    Frame2.Move(5280, 60, 3300, 735);
    const char* kinds[] = {"&All", "&I.P.", "&O.P.", "&Package"};
    // The step is 700, so the fourth button starts at 120 + 3 * 700 = 2220 and, being 1000 wide,
    // ends at 3220, just inside the frame's 3300. A longer caption needs a wider frame too.
    for (int i = 0; i < 4; ++i) {
        optAll(i).Caption(kinds[i]);
        optAll(i).Move(120 + i * 700, 300, i == 3 ? 1000 : 680, 255);
    }
    Frame1.Move(8700, 60, 1215, 735);
    chkRefile.Caption("Refiled");
    chkRefile.Move(120, 300, 1000, 255);
    Frame3.Move(120, 840, 5055, 615);
    const char* cancer[] = {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
    // The fifth button starts at 120 + 4 * 990 = 4080 and ends at 5040, inside the frame's 5055.
    for (int i = 0; i < 5; ++i) {
        OptCancer(i).Caption(cancer[i]);
        OptCancer(i).Move(120 + i * 990, 300, 960, 255);
    }
    fraGEBA.Move(5280, 840, 3000, 615);
    chkHemo.Caption("Hemodialysis");
    chkHemo.Move(120, 300, 1400, 255);
    chkVoluntary.Caption("Voluntary");
    chkVoluntary.Move(1560, 300, 1300, 255);
    chkEClaims.Caption("E-Claims");
    chkEClaims.Move(8700, 1080, 1215, 255);
    tabTransmittal.Move(120, 1560, 11055, 5535);
    fraBatch.Caption("Batch Number");
    fraBatch.Move(120, 420, 2295, 4935);
    grdBatch.Move(120, 240, 2055, 4575);
    fraList.Caption("Transmittal List");
    fraList.Move(2520, 420, 8415, 4935);
    grdTransmittalList.Move(120, 240, 8175, 4575);
    Frame5.Caption("Transmittal Number");
    Frame5.Move(120, 420, 2055, 4335);
    grdBatch2.Move(120, 240, 1815, 3975);
    Frame4.Caption("Transmittal List");
    Frame4.Move(2280, 420, 8655, 4335);
    grdTransmittalList2.Move(120, 240, 8415, 3975);
    Label3.Caption("Mark check the batch number and the patient if you want to allocate patient's transmittal # "
                   "then click UPDATE Button...");
    Label3.Move(120, 4860, 8500, 495);
    cmdUpdate.Caption("&Update");
    cmdUpdate.Move(9480, 4860, 1455, 435);
    cmdGenerate.Caption("&Generate Transmittal Report");
    cmdGenerate.Move(120, 7200, 3255, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(9720, 7200, 1455, 435);
    // These legend pictures are also the row markers: Tick copies picture 2 into a ticked row and
    // picture 0 into an unticked one, so both must be loaded before a grid is marked.
    imgLegend(0).Picture(ui::LoadPicture("mc.rowempty"));
    imgLegend(2).Picture(ui::LoadPicture("mc.rowprint"));
    imgLegend(0).Move(3480, 7260, 240, 240);
    imgLegend(2).Move(3780, 7260, 240, 240);

    dpTransDate.Change = [this] { DateChanged(); };
    // A change of type goes straight to Reload because the date and the refiled state have not
    // changed; LoadGrid reads the new member type number from the box itself.
    cmbType.Click = [this] { Reload(); };
    // The refiled box changes which lists apply, so it reloads as a new date does.
    chkRefile.Click = [this] { DateChanged(); };
    grdBatch.Click = [this] { grdBatch_Click(); };
    grdTransmittalList.Click = [this] { grdTransmittalList_Click(); };
    grdBatch2.Click = [this] { grdBatch2_Click(); };
    grdTransmittalList2.Click = [this] { grdTransmittalList2_Click(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

// ---- Opening and reloading ------------------------------------------------------------------------------

void frmTransmittalByBatch::Form_Load() {
    const auto& s = app::Shared();
    const rt::DateTime server = s.ServerDate;
    // Today comes from the server's date, cut to midnight, so the clock of the workstation plays
    // no part. The same value is the picker's upper limit, which keeps future days out.
    const rt::DateTime today = rt::DateTime::FromParts(server.Year(), server.Month(), server.Day());
    loading_ = true; // the member-type selection below reloads once, with everything in place
    dpTransDate.MaxDate(today);
    dpTransDate.Value(today);
    fraGEBA.Visible(profile::MarksHemodialysisTransmittals());
    cmbType.Clear();
    if (profile::ListsTransmittalsByCaseType()) {
        Label2.Caption("Case Type");
        LoadCaseTypes();
        cmbType.Text("Medical");
    } else if (s.MedicareTypeList) {
        // The collection counts from 1 and the box from 0, so type k sits at position k - 1.
        // MemberTypeNumber and the "+ 1" in the statements undo that shift.
        const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
        for (int k = 1; k <= types.Count(); ++k)
            cmbType.AddItem(types.Item(k).TypeName);
        if (types.Count() > 0) cmbType.Text(types.Item(1).TypeName);
    }
    // Where not every batch is offered, only options 0 and 2 stay visible, and they are moved to
    // fill the gap left by the others.
    if (!profile::OffersEveryTransmittalBatch()) {
        for (int i : {3, 1, 4})
            OptCancer(i).Visible(false);
        OptCancer(0).Move(1100, 300, 960, 255);
        OptCancer(2).Move(2395, 300, 960, 255);
    }
    OptCancer(rt::Trim(BatchType) == "H" ? 0 : rt::Trim(BatchType) == "R" ? 2 : 3).Value(true);
    loading_ = false;
    // The opener's choice must be saved before DateChanged, because Reload copies the box's
    // position into CaseType or MedicType. Opened with MedicType 2 while the box stands at 0, the
    // property becomes 0, but position still holds 2 and is selected afterwards.
    const int position = profile::ListsTransmittalsByCaseType() ? CaseType : MedicType;
    DateChanged();
    if (position >= 0 && position < cmbType.ListCount()) cmbType.ListIndex(position);
    optAll(3).Value(true);
}

// Only the names go into the box. The window then works with the position of an entry, and the
// list procedures receive that position plus 1, so the order of the entries carries meaning and
// must not be changed for display.
void frmTransmittalByBatch::LoadCaseTypes() {
    for (auto rs = app::Connection().Open("Select Code,Name from tbCaseType"); !rs.IsEOF(); rs.MoveNext())
        cmbType.AddItem(rs.Fields("Name").Text());
}

// Turns the position in the box into the number the statements use: the first entry gives 1, the
// third gives 3, and 0 means that nothing is selected.
int frmTransmittalByBatch::MemberTypeNumber() const {
    return cmbType.ListIndex() >= 0 ? cmbType.ListIndex() + 1 : 0;
}

// Copies the refiled box, the date and the member type into the fields that the statements read,
// and only then reloads. Reloading first would list the batches of the previous date or state.
void frmTransmittalByBatch::DateChanged() {
    if (loading_) return;
    Refiled = chkRefile.Value() == ui::vbChecked ? 1 : 0;
    TransDate = dpTransDate.Value();
    memberTypeNumber_ = MemberTypeNumber();
    Reload();
}

void frmTransmittalByBatch::Reload() {
    if (loading_) return;
    // Every list and the renumbering follow the member type (case type) chosen in the box: the properties
    // that name it are kept in step with the box.
    if (cmbType.ListIndex() >= 0) {
        if (profile::ListsTransmittalsByCaseType())
            CaseType = cmbType.ListIndex();
        else
            MedicType = cmbType.ListIndex();
    }
    // The order matters from here on. The batches must be in their grid before LoadTransmittalList
    // looks for one, and Grid_InitTransmittal must follow that load because its ticks overwrite
    // the case type the load reads.
    ClearGrid();
    ClearGrid_Transnum();
    LoadGrid();
    LoadTransmittalList();
    Init_Grid();
    Grid_InitTransmittal();
    LoadTransmittalList2();
    Init_Grid2();
}

void frmTransmittalByBatch::ClearGrid() {
    Empty(grdTransmittalList);
    LayoutList(grdTransmittalList, kListFormat);
}

void frmTransmittalByBatch::ClearGrid_Transnum() {
    Empty(grdBatch);
    LayoutBatch(grdBatch, 1800);
}

// ---- Ticks --------------------------------------------------------------------------------------------

bool frmTransmittalByBatch::Ticked(const ui::ListGrid& g, int row, int flagColumn) {
    // The header and rows outside the grid count as not ticked, so callers need no range check of
    // their own. A cell that was never marked is empty and also reads as not ticked.
    return row >= g.FixedRows() && row < g.Rows() && g.TextMatrix(row, flagColumn) == "1";
}

// Sets both halves of a tick, the hidden flag that the code reads and the picture that the user
// sees. Changing one without the other would let the screen and the data disagree.
void frmTransmittalByBatch::Tick(ui::ListGrid& g, int row, int flagColumn, bool on) {
    // CellPicture works on the current cell, so the row has to be made current for a moment.
    // Restoring the old position keeps a loop over all rows from moving the user's selection to
    // the last one.
    const int keepRow = g.Row(), keepCol = g.Col();
    g.TextMatrix(row, flagColumn, on ? "1" : "0");
    g.Row(row);
    g.Col(0);
    g.CellPicture(imgLegend(on ? 2 : 0).Picture());
    g.Row(keepRow);
    g.Col(keepCol);
}

void frmTransmittalByBatch::Init_Grid() {
    LayoutBatch(grdBatch, 1800);
    grdBatch.Redraw(false);
    // Exactly one batch is ticked after a load, the first. LoadTransmittalList and the reprint
    // both take the batch number from the ticked row.
    for (int r = 1; r < grdBatch.Rows(); ++r)
        Tick(grdBatch, r, kBatchFlag, r == 1);
    if (grdBatch.Rows() > 1) grdBatch.Row(1);
    grdBatch.Redraw(true);
}

void frmTransmittalByBatch::Grid_InitTransmittal() {
    LayoutList(grdTransmittalList, kListFormat);
    grdTransmittalList.Redraw(false);
    // Each listed patient starts ticked because the list is the content of the batch. Unticking
    // one is how a patient is excluded, see grdTransmittalList_Click.
    for (int r = 1; r < grdTransmittalList.Rows(); ++r)
        Tick(grdTransmittalList, r, kListFlag, true);
    if (grdTransmittalList.Rows() > 1) grdTransmittalList.Row(1);
    grdTransmittalList.Redraw(true);
}

// Nothing starts ticked on the renumbering page, because cmdUpdate_Click writes to the ticked
// claims: the user has to choose both the number and the patients.
void frmTransmittalByBatch::Init_Grid2() {
    LayoutBatch(grdBatch2, 1500);
    grdBatch2.Redraw(false);
    for (int r = 1; r < grdBatch2.Rows(); ++r)
        Tick(grdBatch2, r, kBatchFlag, false);
    grdBatch2.Redraw(true);
    LayoutList(grdTransmittalList2, kList2Format);
    grdTransmittalList2.Redraw(false);
    for (int r = 1; r < grdTransmittalList2.Rows(); ++r)
        Tick(grdTransmittalList2, r, kListFlag, false);
    if (grdTransmittalList2.Rows() > 1) grdTransmittalList2.Row(1);
    grdTransmittalList2.Redraw(true);
}

// ---- The batch list -----------------------------------------------------------------------------------

std::string frmTransmittalByBatch::BatchStatement() const {
    // The whole day: from its midnight up to the next one.
    const auto day = [](const std::string& column, const rt::DateTime& d) {
        const rt::DateTime start = rt::DateTime::FromParts(d.Year(), d.Month(), d.Day());
        // The upper bound is exclusive, so a claim stamped at 23:59:59 is still on this day and
        // one stamped exactly at the next midnight belongs to the next.
        return column + " >= " + db::QuoteDate(start) + " and " + column + " < " + db::QuoteDate(start.AddDays(1));
    };
    const std::string from = " from Medicare..tbMedPatient A left outer join Medicare..tbMedClaim C on A.idnum = "
                             "C.idnum left outer join medicare..tbmedactual b on b.idnum = A.idnum where ";
    const std::string operated =
        "(exists (Select * from Station..tbORMasterFile where IdNum = A.IdNum) or C.ActualOR > 0)";
    // The outer join gives a null ActualOR to a patient without a claim row. Comparing null with 0
    // is not true in SQL, so without isnull such a patient would drop out of the unoperated group.
    const std::string notOperated =
        "(not exists (Select * from Station..tbORMasterFile where IdNum = A.IdNum) and isnull(C.ActualOR,0) = 0)";
    // A claim's series by the one rule of its package (a blank package is a case rate).
    const auto feeForService = [](bool ffs) { return claims::FeeForServicePackageCondition("b.packageid", ffs); };
    // Member type 5 is split by package: its fee-for-service claims are listed under CaseType 2,
    // the rest under CaseType 1. Other member types pass this condition whatever their package,
    // and the package choice is applied to them separately.
    const std::string group2 = " and (a.membertype <> '5' or (" + feeForService(false) + " and a.membertype = '5'))";
    const bool package = optAll(3).Value();
    const std::string n = rt::PlainNumber(memberTypeNumber_);
    if (app::Shared().isAllowNewTransmital) {
        if (Refiled == 0) {
            const std::string head = "Select '', isnull(TransmittalNum,'') TransmittalNum" + from;
            const std::string on = day("A.TransDate", listDate_);
            // Claims with a null or blank number are not on a transmittal yet, so they are kept
            // from forming a batch without a number.
            const std::string numbered = " and not isnull(TransmittalNum,'') = ''";
            if (CaseType == 2)
                return head + on + " and " + operated + numbered +
                       " and " + feeForService(true) + " and a.membertype = '5' group by TransmittalNum";
            if (CaseType == 1)
                return head + on + " and " + operated + numbered + group2 + " and " + feeForService(!package) +
                       " group by TransmittalNum";
            if (!package && chkRefile.Value() == ui::vbChecked)
                return "Select '', isnull(TransmittalNum,'') TransmittalNum" + from + day("A.RefiledDate", listDate_) +
                       " and A.Membertype = " + db::Quote(n) +
                       " and TagRefiled = 1 and not isnull(TransmittalNum,'') = '' group by TransmittalNum";
            return head + on + " and A.Membertype = " + db::Quote(n) + numbered + " group by TransmittalNum";
        }
        // A refiled batch is its refiled number.
        const std::string head = "Select '', isnull(RefiledNum,'') RefiledNum" + from;
        const std::string on = day("A.RefiledDate", TransDate);
        const std::string numbered = " and not isnull(RefiledNum,'') = ''";
        if (CaseType == 2)
            return head + on + " and " + operated + numbered +
                   " and " + feeForService(true) + " and a.membertype = '5' group by RefiledNum";
        if (CaseType == 1)
            return head + on + " and " + operated + numbered + group2 + " and " + feeForService(!package) +
                   " group by RefiledNum";
        return head + on + " and " + notOperated + numbered + " and " + feeForService(!package) + " group by RefiledNum";
    }
    // Under this rule only Package and All have a batch list. With I.P. or O.P. chosen no
    // statement is built and both batch grids end up empty.
    if (!package && !optAll(0).Value()) return "";
    // One column name serves the select, the filter and the grouping, and the date column is
    // chosen by the same test. The two must change together, or refiled numbers would be looked up
    // by the first transmittal's date.
    const std::string column = Refiled == 0 ? "TransmittalNum" : "RefiledNum";
    std::string sql = "Select '', isnull(A." + column + ",'') " + column +
                      " from Medicare..tbMedPatient A left outer join medicare..tbmedactual b on A.idnum = b.idnum "
                      "where " + day(Refiled == 0 ? "A.TransDate" : "A.RefiledDate", TransDate) +
                      " and A.MemberType = " + db::Quote(rt::PlainNumber(MedicType + 1)) +
                      " and not isnull(A." + column + ",'') = '' and " + feeForService(!package);
    // A member type without categories (no sub-type letter) takes its claims of every category.
    if (profile::GroupsTransmittalsByMemberCategory() && !rt::Trim(TransMemType).empty())
        sql += " and A.TransMemberType = " + db::Quote(rt::Trim(TransMemType));
    return sql + " Group by A." + column;
}

void frmTransmittalByBatch::LoadGrid() {
    listDate_ = dpTransDate.Value();
    memberTypeNumber_ = MemberTypeNumber();
    const std::string sql = BatchStatement();
    db::Recordset rs;
    // With no statement the recordset is never opened, which is why the next test checks the
    // statement again before asking for IsEOF.
    if (!sql.empty()) rs = app::Connection().Open(sql);
    if (!sql.empty() && !rs.IsEOF()) {
        grdBatch.Enabled(true);
        Bind(grdBatch, rs, 1);
        // The first Bind leaves the recordset at its end, so it is rewound to fill the second
        // grid. Both grids hold the same numbers in the same rows, and cmdUpdate_Click relies on
        // that.
        rs.MoveFirst();
        grdBatch2.Enabled(true);
        Bind(grdBatch2, rs, 1);
    } else {
        // No batch that day: neither grid offers one of an earlier list.
        NoRows(grdBatch);
        NoRows(grdBatch2);
    }
}

// ---- The patients of the ticked batch -------------------------------------------------------------------

void frmTransmittalByBatch::LoadTransmittalList() {
    std::string batch;
    for (int r = 1; r < grdBatch.Rows(); ++r)
        if (Ticked(grdBatch, r, kBatchFlag)) batch = rt::Trim(grdBatch.TextMatrix(r, 1));
    // Straight after a reload the batch rows carry no flags yet, so the grid's current row stands
    // in for the ticked one.
    if (batch.empty() && grdBatch.Rows() > 1 && grdBatch.Row() >= 1)
        batch = rt::Trim(grdBatch.TextMatrix(grdBatch.Row(), 1));
    // Three ways of listing share one call. By case type, the _New procedure gets CaseType + 1; by
    // member category, the plain one gets MedicType + 1 and a last argument for the category;
    // otherwise the refiled box chooses between the plain and the _Refile procedure.
    std::string proc = "Medic_TransmittalListByBatch";
    std::string a1 = db::QuoteDate(TransDate), a2 = rt::PlainNumber(MedicType + 1);
    if (profile::ListsTransmittalsByCaseType()) {
        proc = "Medic_TransmittalListByBatch_New";
        a2 = rt::PlainNumber(CaseType + 1);
    } else if (!profile::GroupsTransmittalsByMemberCategory()) {
        if (chkRefile.Value() == ui::vbChecked) proc = "Medic_TransmittalListByBatch_Refile";
        a1 = db::QuoteDate(dpTransDate.Value());
        a2 = rt::PlainNumber(memberTypeNumber_);
    }
    std::string sql = "Medicare.." + proc + " " + a1 + "," + db::Quote(a2) + "," + rt::PlainNumber(PatientType) +
                      "," + db::Quote(rt::Trim(BatchType)) + "," + db::Quote(batch) + "," + rt::PlainNumber(Refiled);
    if (profile::GroupsTransmittalsByMemberCategory()) sql += "," + db::Quote(rt::Trim(TransMemType));
    // Kept word for word so that cmdGenerate_Click can run the same query again and compare its
    // claims with those on the screen.
    patientListStatement_ = sql;
    app::ReadSnapshot snapshot; // the list and its claims' stamps of one moment
    auto rs = app::Connection().Open(sql);
    if (!rs.IsEOF()) ReadTransmittalClaims(stamps_, BatchListIds(rs));
    snapshot.End();
    if (rs.IsEOF()) {
        Init_Grid();
        // The patients of the batch shown before must not stay to be reprinted under this one.
        NoRows(grdTransmittalList);
        LayoutList(grdTransmittalList, kListFormat);
        grdTransmittalList.Enabled(false);
        return;
    }
    grdTransmittalList.Enabled(true);
    Bind(grdTransmittalList, rs, 0);
    if (profile::GroupsTransmittalsByMemberCategory()) return;
    const int first = 1, last = grdTransmittalList.Rows() - 1;
    // Must run before the ticks are drawn: column 6 still holds the case type here, and a "1"
    // turns Package off. Once Grid_InitTransmittal has run, each row would read "1".
    optAll(3).Value(grdTransmittalList.TextMatrix(first, 6) != "1");
    chkEClaims.Value(grdTransmittalList.TextMatrix(first, 7).empty() ? ui::vbUnchecked : ui::vbChecked);
    if (profile::MarksHemodialysisTransmittals()) {
        // These two boxes follow the last row of the list, while Package and E-Claims above follow
        // the first.
        chkVoluntary.Value(grdTransmittalList.TextMatrix(last, 8) == "5" ? ui::vbChecked : ui::vbUnchecked);
        chkHemo.Value(app::IsHemodialysisPatient(grdTransmittalList.TextMatrix(last, 1)) ? ui::vbChecked
                                                                                         : ui::vbUnchecked);
    }
}

void frmTransmittalByBatch::grdBatch_Click() {
    const int row = grdBatch.Row();
    if (row < 1 || row >= grdBatch.Rows()) return;
    // A click on the batch already ticked leaves the tick alone and only reads its patients again.
    // Otherwise the tick moves first, because LoadTransmittalList takes the number from the ticked
    // row.
    if (!Ticked(grdBatch, row, kBatchFlag))
        for (int r = 1; r < grdBatch.Rows(); ++r)
            Tick(grdBatch, r, kBatchFlag, r == row);
    grdBatch.Row(row);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

// ---- Reprint --------------------------------------------------------------------------------------------

std::vector<std::string> frmTransmittalByBatch::ListedClaims() const {
    std::vector<std::string> ids;
    for (int r = 1; r < grdTransmittalList.Rows(); ++r) {
        std::string id = rt::Trim(grdTransmittalList.TextMatrix(r, 1));
        if (!id.empty()) ids.push_back(std::move(id));
    }
    return ids;
}

// Gives 2 for I.P., 3 for O.P. and 4 for Package; All, or no choice, gives 1. The code goes both
// into the reprint record and to the viewer.
int frmTransmittalByBatch::ViewCode() const {
    for (int i = 1; i < 4; ++i)
        if (optAll(i).Value()) return i + 1;
    return 1;
}

// Records one claim of a reprint. cmdGenerate_Click calls it inside its transaction, so the
// records of a batch are committed together.
void frmTransmittalByBatch::InsertTransmittal(const std::string& strId, const std::string& strUserID,
                                              const std::string& datTransDate, bool blnRefiled, int BatchTrans) {
    app::Connection().Execute("Medic_InsertTransmittal_Reprint" + db::Quote(strId) + ", " + db::Quote(strUserID) +
                              ", " + db::Quote(datTransDate) + ", " + (blnRefiled ? "1" : "0") + "," +
                              rt::PlainNumber(BatchTrans));
}

// Reprints the ticked batch in three stages: it checks that the list is still current and records
// each claim in one transaction, hands the letter's values to the viewer, and after the viewer
// closes records the quality objective where the hospital keeps one.
void frmTransmittalByBatch::cmdGenerate_Click() {
    std::string batch;
    for (int r = 1; r < grdBatch.Rows(); ++r)
        if (Ticked(grdBatch, r, kBatchFlag)) batch = rt::Trim(grdBatch.TextMatrix(r, 1));
    const std::vector<std::string> ids = ListedClaims();
    if (batch.empty() || ids.empty()) {
        ui::MsgBox("No transmittal to reprint.", ui::vbInformation);
        return;
    }
    const auto& s = app::Shared();
    const std::string user = app::EmployeeCode();
    const std::string date = rt::UsDate(dpTransDate.Value());
    // Loads the chosen member type so that the letter's addresses and type name, taken from this
    // same object further down, belong to it.
    if (!profile::ListsTransmittalsByCaseType() && s.MedicareTypeList)
        s.MedicareTypeList->LoadType(rt::PlainNumber(MemberTypeNumber()));
    app::ClaimObject().PrepareTransmittal(user, date);
    const int view = ViewCode();
    // A batch filed directly is reprinted on the direct-filing letter, as it was first printed: its claims
    // were stored with the direct-filing batch letter.
    bool direct = DirectFile;
    std::string gone;  // listed claims another workstation took off this transmittal since the list was read
    std::string added; // claims put on it elsewhere since then, which the list does not show
    try {
        db::Transaction t(app::Connection());
        // The letter of a number lists the claims on that number now: a claim taken off it (or moved to
        // another), or put on it, since the list was read refuses the reprint, as the first print refuses a
        // claim already on another transmittal, and nothing is recorded.
        std::vector<std::string> onIt;
        if (!patientListStatement_.empty()) {
            auto rs = app::Connection().Open(patientListStatement_);
            onIt = BatchListIds(rs);
        }
        // Lists the ids of the first set that the second lacks, and is called both ways round.
        // With 101 and 102 on the screen and 102 and 103 in the database, gone is "101" and added
        // is "103".
        auto missing = [](const std::vector<std::string>& from, const std::vector<std::string>& in) {
            std::string list;
            for (const std::string& id : from)
                if (std::find(in.begin(), in.end(), id) == in.end()) list += (list.empty() ? "" : ", ") + id;
            return list;
        };
        gone = missing(ids, onIt);
        added = missing(onIt, ids);
        const bool changed = !gone.empty() || !added.empty();
        std::size_t done = 0;
        bool everyDirect = true;
        for (const std::string& id : ids) {
            if (changed) break;
            auto rs = app::Connection().Open("Select isnull(BatchType,'O') BatchType from Medicare..tbMedPatient "
                                             "where IDNum = " + db::Quote(id));
            // One claim that cannot be found, or that has another batch letter, is enough to make
            // this false. The list cannot be empty here, so the starting value of true is always
            // tested against at least one claim.
            everyDirect = everyDirect && !rs.IsEOF() &&
                          rt::UCase(rt::Trim(rs.Fields("BatchType").Text())) ==
                              claims::BatchLetter(true, -1);
            InsertTransmittal(id, user, date, Refiled != 0, view);
            // Progress is shown after each 25 claims, so 60 claims report at 25 and 50. The ids
            // were copied from the grid beforehand, so events handled here cannot change which
            // claims are recorded.
            if (++done % 25 == 0) {
                Status("Reprinting transmittal: " + std::to_string(done) + " of " + std::to_string(ids.size()));
                ui::DoEvents();
            }
        }
        // When the claims have changed, the loop above stopped before its first insert and the
        // transaction is left uncommitted.
        if (!changed) t.Commit();
        direct = direct || everyDirect;
    } catch (const std::exception& e) {
        Status("");
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    Status("");
    if (!gone.empty() || !added.empty()) {
        std::string said;
        if (!gone.empty()) said += "These claims are no longer on transmittal " + batch + ": " + gone + ". ";
        if (!added.empty())
            said += "These claims were put on transmittal " + batch + " since the list was read: " + added + ". ";
        ui::MsgBox(said + "Nothing was reprinted; the list now shows the claims on it.", ui::vbExclamation);
        // Reads the batch again so that a second attempt compares against the current claims and
        // can go through.
        LoadTransmittalList();
        Grid_InitTransmittal();
        return;
    }

    auto& v = print::HandOver();
    int chosen = -1;
    for (int i = 0; i < 4; ++i)
        if (optAll(i).Value()) chosen = i;
    if (chosen >= 0) v.ReportOption = rt::PlainNumber(chosen);
    v.WhatReport = 3;
    int count = 0;
    // All counts every claim, I.P. those whose number is all digits, and O.P. the others. With one
    // claim of each kind the count is 2, 1 and 1; with Package it stays 0.
    for (const std::string& id : ids) {
        const bool in = claims::IsAllDigitsNumber(id);
        if (chosen == 0 || (chosen == 1 && in) || (chosen == 2 && !in)) ++count;
    }
    v.StartCount = rt::PlainNumber(count);
    if (!profile::ListsTransmittalsByCaseType()) {
        if (s.MedicareTypeList) {
            v.Address1 = s.MedicareTypeList->LetterAddress1();
            v.Address2 = s.MedicareTypeList->LetterAddress2();
            v.MedicType = rt::Trim(s.MedicareTypeList->LetterTypeName());
            v.Title = "Transmittal Letter (" + rt::Trim(s.MedicareTypeList->LetterTypeName()) + " Members)";
        }
    } else {
        v.CaseTypeName = cmbType.Text();
        v.isVoluntary = chkVoluntary.Value() == ui::vbChecked;
        v.isHemo = chkHemo.Value() == ui::vbChecked;
    }
    // Comes after the member type's name has been stored, because for these two treatments the
    // heading replaces it.
    if (profile::NamesTransmittalTreatment()) {
        if (OptCancer(0).Value())
            v.MedicType = "HEMODIALYSIS";
        else if (OptCancer(2).Value())
            v.MedicType = "CHEMOTHERAPY";
    }
    // The first claim decides the caption for the whole letter. Taking the front is possible
    // because an empty list was refused at the start.
    v.CaptionName = OutRightDeduction ? "Outright Deduction"
                                      : (claims::IsAllDigitsNumber(ids.front()) ? "" : "OUTPATIENT");
    v.UserName = s.CurrentEmployeeName;
    v.UserID = user;
    const suite::ClaimObject& claim = app::ClaimObject();
    v.Signatory = rt::UCase(claim.Signatory.SignatoryName);
    v.OffCap = claim.Signatory.OfficialCapacity;
    v.DateSigned = date;
    // Every value the letter reads is given: the viewer keeps what its last opener left.
    v.TransDate = date;
    v.PrintAllMedtype = false;
    v.Direct = direct;
    v.Refiled = Refiled == 1;
    v.PatientType = rt::PlainNumber(view);
    v.TransmittalNum = batch;
    v.TrackingNumber = chkEClaims.Value() == ui::vbChecked ? "True" : "False";
    // Prepares the transmittal again when the function is left, also when the viewer or the
    // updates after it throw. The destructor swallows errors because an exception leaving it would
    // end the program. It holds references, so user and date must be declared before it.
    struct After {
        const std::string& user;
        const std::string& date;
        ~After() {
            try {
                app::ClaimObject().PrepareTransmittal(user, date);
            } catch (...) {
            }
        }
    } after{user, date};
    // The modal call returns when the viewer is closed, so the updates below run after the letter
    // has been shown.
    v.Show(ui::vbModal);
    if (profile::RecordsTransmittalQualityObjective()) {
        const std::string name = app::GetUserName(user);
        db::Transaction t(app::Connection());
        for (const std::string& id : ids)
            app::Connection().Execute("sp_Medic_UpdateQOTransmittal " + db::Quote(id) + "," + db::Quote(name) + "," +
                                      db::QuoteDate(dpTransDate.Value()));
        t.Commit();
    }
}

// ---- Exclusion ------------------------------------------------------------------------------------------

void frmTransmittalByBatch::grdTransmittalList_Click() {
    if (!app::Shared().IsAllowDeleteTransmittal) return;
    const int row = grdTransmittalList.Row();
    if (row < 1 || row >= grdTransmittalList.Rows()) return;
    const std::string id = rt::Trim(grdTransmittalList.TextMatrix(row, 1));
    // An emptied row holds no claim: there is nobody to exclude.
    if (id.empty()) return;
    // The tick goes off before the question is asked, so the row already shows what is about to
    // happen; a refusal below puts it back.
    if (Ticked(grdTransmittalList, row, kListFlag)) Tick(grdTransmittalList, row, kListFlag, false);
    // As every road that takes a claim off a transmittal: the right, the supervisor and the log row. A
    // refiled batch gives up its refiled transmittal; the claim's first transmittal stays.
    TakeOffRequest off;
    off.idNum = id;
    off.refiled = Refiled == 1;
    off.remarks = "Excluded patient from transmittal";
    off.question = "Are you sure you want to exclude this patient?";
    off.title = "WARNING";
    // These are the stamps stored when the list was read, passed on so that the removal can be
    // judged against the claim as the user saw it.
    off.stamps = &stamps_;
    if (!TakeOffTransmittal(off)) {
        Tick(grdTransmittalList, row, kListFlag, true);
        return;
    }
    // Row 1 is emptied and stays in the grid, while later rows are removed. The loop starts at
    // column 1 and so clears the hidden flag as well, and ListedClaims passes over the blank
    // number.
    if (row == 1) {
        for (int c = 1; c < grdTransmittalList.Cols(); ++c)
            grdTransmittalList.TextMatrix(1, c, "");
    } else {
        grdTransmittalList.RemoveItem(row);
    }
}

// ---- Renumbering ----------------------------------------------------------------------------------------

void frmTransmittalByBatch::LoadTransmittalList2() {
    const std::string a2 =
        rt::PlainNumber(profile::ListsTransmittalsByCaseType() ? CaseType + 1 : MedicType + 1);
    app::ReadSnapshot snapshot;
    auto rs = app::Connection().Open("Medicare..Medic_TransmittalListByBatch " + db::QuoteDate(TransDate) + "," +
                                     db::Quote(a2) + "," + rt::PlainNumber(PatientType) + "," +
                                     db::Quote(rt::Trim(BatchType)) + ",''," + rt::PlainNumber(Refiled));
    // Stores the state of these claims as read, in the same snapshot as the list. cmdUpdate_Click
    // checks each ticked claim against it before writing.
    if (!rs.IsEOF()) ReadTransmittalClaims(stamps_, BatchListIds(rs));
    snapshot.End();
    if (!rs.IsEOF()) {
        grdTransmittalList2.Enabled(true);
        Bind(grdTransmittalList2, rs, 0);
        // The page is enabled before it is brought forward, and in the other branch it is left
        // before it is disabled, so the page on view is not a disabled one.
        tabTransmittal.TabEnabled(1, true);
        tabTransmittal.Tab(1);
    } else {
        NoRows(grdTransmittalList2);
        tabTransmittal.Tab(0);
        tabTransmittal.TabEnabled(1, false);
    }
}

void frmTransmittalByBatch::grdBatch2_Click() {
    const int row = grdBatch2.Row();
    if (row < 1 || row >= grdBatch2.Rows()) return;
    grdBatch2.Redraw(false);
    const bool wasTicked = Ticked(grdBatch2, row, kBatchFlag);
    // At most one number can be the target. Clicking another row moves the tick, and clicking the
    // ticked row again clears it, which leaves no target and makes Update ask for one.
    for (int r = 1; r < grdBatch2.Rows(); ++r)
        Tick(grdBatch2, r, kBatchFlag, !wasTicked && r == row);
    grdBatch2.Row(row);
    grdBatch2.Redraw(true);
}

void frmTransmittalByBatch::grdTransmittalList2_Click() {
    const int row = grdTransmittalList2.Row();
    if (row < 1 || row >= grdTransmittalList2.Rows()) return;
    // Each patient is ticked independently of the others, so one update can number several claims.
    Tick(grdTransmittalList2, row, kListFlag, !Ticked(grdTransmittalList2, row, kListFlag));
}

// Gives the ticked claims the ticked batch number in one transaction, then reloads both pages.
// Claims that already have a number are left as they are and named at the end.
void frmTransmittalByBatch::cmdUpdate_Click() {
    // Row 0 is the header, so 0 can stand for no batch ticked.
    int target = 0;
    for (int r = 1; r < grdBatch2.Rows(); ++r)
        if (Ticked(grdBatch2, r, kBatchFlag)) target = r;
    const std::string number = target ? rt::Trim(grdBatch2.TextMatrix(target, 1)) : std::string();
    if (number.empty()) {
        ui::MsgBox("Tick a batch number first.", ui::vbInformation);
        return;
    }
    const std::string column = Refiled == 1 ? "RefiledNum" : "TransmittalNum";
    db::Connection& c = app::Connection();
    std::string unchanged;
    try {
        db::Transaction t(c);
        for (int r = 1; r < grdTransmittalList2.Rows(); ++r) {
            if (!Ticked(grdTransmittalList2, r, kListFlag)) continue;
            const std::string id = rt::Trim(grdTransmittalList2.TextMatrix(r, 1));
            if (id.empty()) continue;
            // A claim numbered or transmitted on another workstation since the list was read refuses the
            // whole save.
            stamps_.Saved(c, TransmittalClaim(id));
            // A claim numbered by someone else since the list was read keeps its number.
            auto rs = c.Open("Select IDNum from Medicare..tbMedPatient where IDNum = " + db::Quote(id) +
                             " and isnull(" + column + ",'') = ''");
            // A claim that already has a number does not stop the others: it is noted for the
            // closing message and the loop goes on.
            if (rs.IsEOF()) {
                unchanged += (unchanged.empty() ? "" : ", ") + id;
                continue;
            }
            // The update repeats the test for an empty number, so a number written between the
            // query above and this statement is not overwritten.
            c.Execute("Update Medicare..tbMedPatient set " + column + " = " + db::Quote(number) +
                      " where IDNum = " + db::Quote(id) + " and isnull(" + column + ",'') = ''");
        }
        t.Commit();
    } catch (const std::exception& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    // The row found in the second grid is used in the first as well. This works because LoadGrid
    // fills both from the same result, so a number has the same row in each.
    for (int r = 1; r < grdBatch.Rows(); ++r)
        Tick(grdBatch, r, kBatchFlag, r == target);
    if (target < grdBatch.Rows()) grdBatch.Row(target);
    // The first page is reloaded after its tick has moved, so it shows the batch that just grew.
    // Init_Grid2 comes last and clears the choices, so a second click on Update needs a new
    // selection.
    LoadTransmittalList2();
    LoadTransmittalList();
    Grid_InitTransmittal();
    Init_Grid2();
    if (!unchanged.empty())
        ui::MsgBox("These claims already have a transmittal number and were not changed: " + unchanged + ".",
                   ui::vbInformation);
}

} // namespace transmittal
