// The window, its opening, the filters and the two sources of its list.
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmXML.h"

#include <cmath>

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "claims/TransmittalCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"
#include "transmittal/TakeOff.h"

namespace transmittal {

namespace profile = app::profile;

// The filters' state is kept in this run-wide object rather than in the form. The accessor hands
// out a reference, so what optTransType_Click writes there is what the next Reload reads back.
TransmittalFlags& Flags() {
    return app::RunObject<TransmittalFlags>();
}

// Builds the fixed layout first, then sets the default options and attaches the handlers last.
// Nothing is read from the database here; Form_Load fills the member types, and LayOut moves or
// hides what the hospital's profile asks for.
frmTransmittalReport::frmTransmittalReport() : ui::Form("frmTransmittalReport") {
    Caption("Transmittal Report");
    // The list as wide as the longest patient's and member's names side by side, the options to its right.
    Width(13560);
    Height(9465);
    StartUpPosition(2);
    KeyPreview(true);
    EscCloses(true);

    Frame1.Caption("&1. Admission No. Entry");
    Frame1.Move(120, 60, 4095, 1095);
    txtAdmNum.Move(120, 360, 2535, 375);
    cmdAdd.Caption("&Add");
    cmdAdd.Move(2760, 330, 1215, 435);
    Frame2.Caption("&3. Transmittal Date");
    Frame2.Move(4320, 60, 2295, 1095);
    dpTransDate.Move(120, 360, 2055, 375);
    Frame3.Caption("&4. Medicare Type");
    Frame3.Move(6720, 60, 6615, 1095);
    chkAllMedType.Caption("All");
    chkAllMedType.Move(120, 390, 735, 315);
    cmbType.Move(900, 360, 3180, 375);
    // Out of view below the window unless a hospital brings it up.
    Frame5.Caption("SSS -Type");
    Frame5.Move(120, 10500, 6495, 495);
    optOptions(0).Caption("Employed");
    optOptions(0).Move(120, 180, 1695, 255);
    optOptions(1).Caption("Pensioner");
    optOptions(1).Move(2040, 180, 1695, 255);
    optOptions(2).Caption("Self Employed");
    optOptions(2).Move(3960, 180, 2055, 255);

    Frame4.Caption("&2. Claims for Transmittal");
    Frame4.Move(120, 1200, 13215, 6255);
    flexMSHEntry.Move(120, 300, 10215, 5775);
    Frame8.Caption("Select Case Type ");
    Frame8.Move(10440, 240, 2655, 1995);
    frmTransmit.Move(120, 240, 2415, 375);
    chkNewTransmit.Caption("New Transmit");
    chkNewTransmit.Move(60, 60, 2055, 255);
    chkRefiled.Caption("Refiled");
    chkRefiled.Move(120, 660, 1215, 255);
    cmdForTransmittal.Caption("View Patient List For Transmittal ");
    // Its caption takes two lines in the frame's width: the button is as high as they need.
    cmdForTransmittal.Move(120, 1440, 2415, 525);
    chkVoluntary.Caption("Voluntary");
    chkVoluntary.Move(10560, 2280, 1935, 255);
    Frame6.Move(10440, 2520, 2655, 855);
    chkHemo.Caption("Hemodialysis");
    chkHemo.Move(120, 180, 1935, 255);
    chkEClaims.Caption("E-Claims");
    chkEClaims.Move(120, 480, 1935, 255);
    const char* cancer[] = {"Hemo", "Radio Therapy", "Chemo", "Other", "TP"};
    // The five options fill two columns, i % 2 giving the column and i / 2 the row. Option 3 lands
    // at left 10560 + 1260 = 11820 and top 3420 + 300 = 3720; option 4 starts a third row at
    // 10560, 4020.
    for (int i = 0; i < 5; ++i) {
        OptCancer(i).Caption(cancer[i]);
        OptCancer(i).Move(10560 + (i % 2) * 1260, 3420 + (i / 2) * 300, 1215, 255);
    }
    chkDirect.Caption("Direct Filing");
    chkDirect.Move(10560, 4320, 2295, 255);
    chkAlphabetically.Caption("Alphabetically Arranged");
    chkAlphabetically.Move(10560, 4620, 2535, 255);
    chkTransmitted.Caption("Show Transmitted Claims");
    chkTransmitted.Move(10560, 4920, 2535, 255);
    chkOutRight.Caption("Outright Deduction");
    chkOutRight.Move(10560, 5220, 2535, 255);
    fraGEBA.Move(10440, 5520, 2655, 135);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(10440, 5580, 855, 330);
    cmdClear.Caption("&Clear");
    cmdClear.Move(11340, 5580, 855, 330);
    cmdReprint.Caption("Reprint Transmittal");
    cmdReprint.Move(10440, 5940, 1755, 300); // inside the frame, whose lower edge is at 6255

    cmdGenerateNew.Caption("&Tentative Transmittal Report");
    cmdGenerateNew.Move(120, 10260, 3255, 375);
    cmdGenerate.Caption("&Generate Transmittal Report");
    cmdGenerate.Move(120, 7560, 3255, 435);
    cmdGenerateXML.Caption("Generate &XML");
    cmdGenerateXML.Move(3480, 7560, 1935, 435);
    cmdClose.Caption("&Close");
    cmdClose.Move(11880, 7560, 1455, 435);
    optTransType(1).Caption("Fee For Service");
    optTransType(1).Move(120, 930, 2055, 255);
    optTransType(2).Caption("Case Rate");
    optTransType(2).Move(120, 1185, 2055, 255);
    optTransType(5).Caption("View Transmitted");
    optTransType(5).Move(5520, 7620, 1935, 315);
    Frame7.Caption("View List");
    Frame7.Move(120, 8040, 13215, 1335);
    const char* views[] = {"&All", "&I.P.", "&O.P.", "&Case Rate", "Fee For Service"};
    for (int i = 0; i < 5; ++i) {
        optAll(i).Caption(views[i]);
        optAll(i).Move(120 + i * 2040, 360, 1935, 255);
    }

    // Selected in the design: view "All" and the sub-type "Employed".
    optAll(0).Value(true);
    // Both defaults are set before the Click handlers are attached further down, so choosing them
    // starts no load while the window is still being built.
    optOptions(0).Value(true);

    // The tentative letter is a hospital's choice.
    cmdGenerateNew.Visible(false);
    cmdForTransmittal.Click = [this] { cmdForTransmittal_Click(); };

    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClear.Click = [this] { cmdClear_Click(); };
    cmdClose.Click = [this] { Unload(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdGenerateNew.Click = [this] { cmdGenerateNew_Click(); };
    cmdReprint.Click = [this] { cmdReprint_Click(); };
    // The eClaims file of a transmittal of the member type and date chosen here (the list position as it
    // stands: the XML window adds one).
    cmdGenerateXML.Click = [this] { OpenXMLWindow(static_cast<std::int16_t>(cmbType.ListIndex()), dpTransDate.Text()); };
    txtAdmNum.Change = [this] { txtAdmNum_Change(); };
    txtAdmNum.KeyPress = [this](int& k) { txtAdmNum_KeyPress(k); };
    dpTransDate.Change = [this] { Reload(); };
    cmbType.Change = [this] { Reload(); };
    cmbType.Click = [this] { cmbType_Click(); };
    for (ui::CheckBox* c : {&chkAllMedType, &chkAlphabetically, &chkVoluntary, &chkHemo, &chkEClaims})
        c->Click = [this] { Reload(); };
    OptCancer.On(&ui::OptionButton::Click, [this](int) { Reload(); });
    optTransType.On(&ui::OptionButton::Click, [this](int Index) { optTransType_Click(Index); });
    optAll.On(&ui::OptionButton::Click, [this](int Index) { optAll_Click(Index); });
    // The work list statement in optTransType_Click takes no sub-type, so a change of sub-type
    // goes straight to LoadList, which passes the letter on where the profile groups by member
    // category.
    optOptions.On(&ui::OptionButton::Click, [this](int) {
        LoadList(dpTransDate.Value(), MemberTypeCode(), chkRefiled.Value() == ui::vbChecked);
    });
    chkNewTransmit.Click = [this] { chkNewTransmit_Click(); };
    chkRefiled.Click = [this] { chkRefiled_Click(); };
    chkTransmitted.Click = [this] { chkTransmitted_Click(); };
    // A plain click passes false and so does not enable the button on a filled line; entering a
    // cell or giving the list the focus does. LeaveCell takes off the selection colour that
    // ListSelectionMoved puts on.
    flexMSHEntry.Click = [this] { ListSelectionMoved(false); };
    flexMSHEntry.EnterCell = [this] { ListSelectionMoved(true); };
    flexMSHEntry.GotFocus = [this] { ListSelectionMoved(true); };
    flexMSHEntry.LeaveCell = [this] { app::SetGridSelectionColor(flexMSHEntry, false, ui::vbWindowText); };
}

// ---- Opening and closing --------------------------------------------------------------------------------

void frmTransmittalReport::Form_Load() {
    auto& s = app::Shared();
    chkAllMedType.Enabled(optTransType(5).Value());
    cmdDelete.Enabled(s.RightDeleteTransmittal);
    Frame3.Caption(profile::ListsTransmittalsByCaseType() ? "&4. Case Type" : "&4. Medicare Type");
    fraGEBA.Visible(profile::MarksHemodialysisTransmittals());
    // Set before the date and the types are filled in below: a Change or Click they raise goes
    // through Reload, which takes its type from this flag. Otherwise the type left from an earlier
    // opening would decide the first list.
    Flags().TransmittalTransType = ViewTransmitted;
    const rt::DateTime now = rt::DateTime::Now();
    const rt::DateTime today = rt::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    // The limit is midnight of the current day, built from its parts without the time, so no later
    // day can be chosen for a transmittal.
    dpTransDate.MaxDate(today);
    dpTransDate.Value(today);
    LoadTypes();
    txtAdmNum.Text("");
    // Cleared after LoadTypes, because a reload raised while the combo box is filled writes "NEW"
    // into strListMode.
    strListMode.clear();
    strIndexNumber.clear();
    LayOut();
}

void frmTransmittalReport::LoadTypes() {
    cmbType.Clear();
    if (profile::ListsTransmittalsByCaseType()) {
        for (auto rs = app::Connection().Open("Select Code,Name from tbCaseType"); !rs.IsEOF(); rs.MoveNext())
            cmbType.AddItem(rs.Fields("Name").Text());
        cmbType.Text("Medical");
        return;
    }
    const auto& s = app::Shared();
    if (!s.MedicareTypeList) return;
    const suite::MemberTypeList& types = s.MedicareTypeList->MemberTypes();
    // MemberTypeCode gets the code back from the list position, so the types must be added in this
    // order with none left out: Item(3) stands at position 2 and gives code "3".
    for (int k = 1; k <= types.Count(); ++k)
        cmbType.AddItem(types.Item(k).TypeName);
    // With no types there is no Item(1) to ask for, and the combo box stays empty.
    if (types.Count() == 0) return;
    cmbType.Text(types.Item(1).TypeName);
    cmbType.ListIndex(0);
}

// Fits the window to the hospital's profile. Positions are set from fixed numbers and never added
// to the current ones, so running it again at another opening does not push the frames further
// down.
void frmTransmittalReport::LayOut() {
    const auto& s = app::Shared();
    cmdGenerateNew.Visible(s.isAllowTentativeTransmittal);
    // The tentative letter's button takes the free place in the row of Generate and Close, so that nothing
    // lies over the claims frame or "View List" and the window keeps its height.
    if (s.isAllowTentativeTransmittal) cmdGenerateNew.Move(7560, 7560, 3255, 435);
    Height(9465);
    // Where not every batch is offered, only options 0 and 2 stay in view. They keep their rows
    // and get new left edges, 10530 and 11580.
    if (!profile::OffersEveryTransmittalBatch()) {
        for (int i : {3, 1, 4})
            OptCancer(i).Visible(false);
        OptCancer(0).Left(90 + 10440);
        OptCancer(2).Left(1140 + 10440);
    }
    if (profile::GroupsTransmittalsByMemberCategory()) {
        // The sub-type frame in a band of its own under the top frames: the claims frame, the buttons and
        // "View List" move down by its height, and the window grows by as much. The Hemodialysis/E-Claims
        // frame and the view options keep their places within their frames.
        constexpr int band = 540;
        // Frame5 is 495 high and the band 540, so it ends at 1695 and the claims frame starts at
        // 1740. That frame then ends at 7995, above the buttons at 8100. A change to the band or
        // to one of these heights has to keep that order.
        Frame5.Top(1200);
        Frame4.Top(1200 + band);
        for (ui::CommandButton* b : {&cmdGenerate, &cmdGenerateXML, &cmdGenerateNew, &cmdClose})
            b->Top(7560 + band);
        optTransType(5).Top(7620 + band);
        Frame7.Top(8040 + band);
        // "View List" now ends at 8580 + 1335 = 9915 and the window is 10005 high, the same 90
        // below the frame as without the band.
        Height(9465 + band);
    }
    frmTransmit.Visible(profile::OffersNewTransmit());
}

// A non-zero Cancel keeps the window open. On "Yes" the value is left as it came in, so the
// closing goes on.
void frmTransmittalReport::Form_QueryUnload(int& Cancel, int) {
    if (ui::MsgBox("Are sure to close Transmittal Report windows?", ui::vbYesNo | ui::vbQuestion, "MESSAGE") ==
        ui::vbNo)
        Cancel = 1;
}

// ---- Codes of the filters -----------------------------------------------------------------------------

std::string frmTransmittalReport::MemberTypeCode() const {
    // The code is the list position plus one, as text, and depends on the order in which LoadTypes
    // filled the combo box. Position 2 gives "3", the value optTransType_Click tests for.
    return rt::PlainNumber(cmbType.ListIndex() + 1);
}

// An option of -1 stands for none selected. The member type's text goes along with the option
// because the same option carries another meaning under another type: the third is "Self Employed"
// for SSS and "Indigent" for GSIS.
std::string frmTransmittalReport::MemberSubTypeLetter() const {
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (optOptions(i).Value()) option = i;
    return claims::MemberSubTypeLetter(cmbType.Text(), option);
}

// Direct filing and the batch option are handed over together, and claims::BatchLetter decides
// between them. The option is -1 when none of the five is selected.
std::string frmTransmittalReport::BatchLetter() const {
    int option = -1;
    for (int i = 0; i < 5; ++i)
        if (OptCancer(i).Value()) option = i;
    return claims::BatchLetter(chkDirect.Value() == ui::vbChecked, option);
}

// Returns the index of the selected view, 0 to 4, or -1 when none is. The -1 can occur, since
// optTransType_Click switches views off, and ViewCode passes it on unchanged.
int frmTransmittalReport::SelectedView() const {
    for (int i = 0; i < 5; ++i)
        if (optAll(i).Value()) return i;
    return -1;
}

int frmTransmittalReport::ViewCode() const {
    return claims::ViewCode(SelectedView());
}

// ---- Handlers of the filters --------------------------------------------------------------------------

void frmTransmittalReport::Reload() {
    // Runs the type handler again with the type last stored, not with the option button now
    // selected. A changed filter therefore rebuilds the list from the same source as before.
    optTransType_Click(Flags().TransmittalTransType);
}

void frmTransmittalReport::cmbType_Click() {
    Reload();
    if (profile::GroupsTransmittalsByMemberCategory()) ShowSubTypeFrame();
    // Has to follow Reload, which disables this button when the transmitted claims are shown. With
    // "New Transmit" ticked it must stay usable after a change of type.
    if (chkNewTransmit.Value() == ui::vbChecked) cmdForTransmittal.Enabled(true);
}

// Shows the sub-type frame for SSS and GSIS alone. The first two options keep their captions for
// both; the third is renamed.
void frmTransmittalReport::ShowSubTypeFrame() {
    const std::string type = cmbType.Text();
    if (type != "SSS" && type != "GSIS") {
        Frame5.Visible(false);
        return;
    }
    Frame5.Visible(true);
    Frame5.Caption(type == "SSS" ? "SSS-Type" : "GSIS-Type");
    optOptions(2).Caption(type == "SSS" ? "Self Employed" : "Indigent");
}

void frmTransmittalReport::optAll_Click(int Index) {
    // Where all batches are offered, the I.P. and O.P. views belong with batch option 3. Selecting
    // that option raises its own Click, which reloads, so returning here avoids a second load.
    if (profile::OffersEveryTransmittalBatch() && (Index == 1 || Index == 2)) {
        // Selecting "Other" reloads; when it is selected already, the view change still must.
        if (!OptCancer(3).Value()) {
            OptCancer(3).Value(true);
            return;
        }
    }
    Reload();
}

// Unticking only disables the patient list button; the view and the type stay as they are. Ticking
// selects views and a type one after another, and each selection that changes something runs its
// handler and may rebuild the list.
void frmTransmittalReport::chkNewTransmit_Click() {
    if (chkNewTransmit.Value() != ui::vbChecked) {
        cmdForTransmittal.Enabled(false);
        return;
    }
    optAll(3).Value(true);
    Flags().TransmittalCaseRateMode = true;
    cmdForTransmittal.Enabled(true);
    optAll(0).Value(true);
    // Selected last, so that the list ends on the Case Rate type whatever the view changes before
    // it loaded.
    optTransType(2).Value(true);
}

void frmTransmittalReport::chkRefiled_Click() {
    const bool on = chkRefiled.Value() == ui::vbChecked;
    // Must be stored before Reload, because optTransType_Click chooses its condition by this flag
    // as well as by the box.
    Flags().TransmittalRefiledMode = on;
    // The list follows the box: ordinary claims left on screen would be generated as refiled ones.
    Reload();
    // Comes after Reload, which sets the same button by type and view and would otherwise overrule
    // the box.
    cmdForTransmittal.Enabled(on);
    Frame1.Enabled(true);
}

// Reloads only when the box gets ticked while the transmitted claims are the current type.
// Unticking it leaves the list as it stands.
void frmTransmittalReport::chkTransmitted_Click() {
    if (Flags().TransmittalTransType == ViewTransmitted && chkTransmitted.Value() == ui::vbChecked)
        LoadList(dpTransDate.Value(), MemberTypeCode(), chkRefiled.Value() == ui::vbChecked);
}

void frmTransmittalReport::txtAdmNum_Change() {
    // One button serves for adding and for changing, told apart by its caption. While it says
    // "&Change", the text box does not touch its state; ListSelectionMoved looks after it.
    if (cmdAdd.Caption() == "&Add") cmdAdd.Enabled(!txtAdmNum.Text().empty());
}

void frmTransmittalReport::txtAdmNum_KeyPress(int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
        // Enter adds: a claim typed while a line is selected goes below the list, never over that line.
        KeyAscii = 0;
        AddTyped(false);
        return;
    }
    // Turns typed small letters into capitals by the distance between the two ranges: 'b', 98,
    // becomes 66, 'B'. SearchFromList compares character by character, so case matters there.
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
}

// The last row is taken as the blank entry line that LoadList appends. On it the button adds and
// needs a typed number; on a row above it the button changes that row, and is enabled only when
// the caller asks for it.
void frmTransmittalReport::ListSelectionMoved(bool enable) {
    if (flexMSHEntry.Row() == flexMSHEntry.Rows() - 1) {
        cmdAdd.Caption("&Add");
        cmdAdd.Enabled(!txtAdmNum.Text().empty());
    } else {
        cmdAdd.Caption("&Change");
        if (enable) cmdAdd.Enabled(true);
    }
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
}

// ---- The list ---------------------------------------------------------------------------------------------

void frmTransmittalReport::ClearGrid() {
    flexMSHEntry.Clear();
    // Leaves the heading and one blank row, which is what the window shows when a load finds
    // nothing.
    flexMSHEntry.Rows(2);
    flexMSHEntry.FixedRows(1);
    flexMSHEntry.FixedCols(1);
    flexMSHEntry.FormatString("># |<Adm. # |<Patient Name |<Member Name |<Case Type |<Tracking No.");
    // The format string names six columns; the seventh is added here because the width loop below
    // runs to column 6.
    flexMSHEntry.Cols(7);
    // The columns share the list's width, the names the most.
    const int w = static_cast<int>(std::lround(flexMSHEntry.Width() / 20.0));
    // The parts add up to 20, the divisor of w. At a width of 10215, w is 511 and the visible
    // columns take 511, 1533, 4088 and 4088. Columns 4 to 6 exist with width 0.
    const int widths[] = {w, 3 * w, 8 * w, 8 * w, 0, 0, 0};
    for (int c = 0; c < 7; ++c)
        flexMSHEntry.ColWidth(c, widths[c]);
    RowNumber();
}

// The layout LoadList uses where the profile shows claim amounts. Admission number, patient and
// member stay in columns 1 to 3 as in ClearGrid, since SearchFromList and ThereAreEntries read
// column 1 under either layout.
void frmTransmittalReport::ClearGridNew() {
    flexMSHEntry.Clear();
    flexMSHEntry.Rows(2);
    flexMSHEntry.FixedRows(1);
    flexMSHEntry.FixedCols(1);
    flexMSHEntry.FormatString(
        "># |<Adm. # |<Patient Name |<Member Name |< |<Confinement Date |< Claims");
    flexMSHEntry.Cols(7);
    // The columns share the list's width.
    const int w = static_cast<int>(std::lround(flexMSHEntry.Width() / 20.0));
    const int widths[] = {w, 2 * w, 5 * w, 5 * w, 0, 4 * w, 3 * w};
    for (int c = 0; c < 7; ++c)
        flexMSHEntry.ColWidth(c, widths[c]);
    RowNumber();
}

// Numbers the rows from 1, leaving out the heading. It has to run again after rows are loaded,
// because the numbers are plain text in column 0 and do not follow the rows.
void frmTransmittalReport::RowNumber() {
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        flexMSHEntry.TextMatrix(r, 0, std::to_string(r));
}

// Returns the first row with this admission number, or 0, which cannot be mistaken for a hit
// because row 0 is the heading. Blanks at either end are ignored on both sides. An empty number
// matches the blank entry line, so callers must rule it out first.
std::int16_t frmTransmittalReport::SearchFromList(const std::string& idNum) const {
    const std::string wanted = rt::Trim(idNum);
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (rt::Trim(flexMSHEntry.TextMatrix(r, 1)) == wanted) return static_cast<std::int16_t>(r);
    return 0;
}

// Tells a filled list from one holding only the heading and the blank line, which the row count
// alone cannot do.
bool frmTransmittalReport::ThereAreEntries() const {
    for (int r = 1; r < flexMSHEntry.Rows(); ++r)
        if (!flexMSHEntry.TextMatrix(r, 1).empty()) return true;
    return false;
}

// Rebuilds the list for type T, called by the option buttons and by Reload. It clears the grid,
// derives a condition from type, profile and boxes, and then takes one of two sources: LoadList
// for the transmitted claims and the fee-for-service view, or the work list table queried below.
void frmTransmittalReport::optTransType_Click(int T) {
    auto& flags = Flags();
    strListMode = "NEW";
    ClearGrid();
    cmdGenerate.Enabled(true);
    // Stored before the views are changed further down. Selecting a view raises optAll_Click and
    // through it Reload, which must find the new type here; with the old one the nested call would
    // rebuild the wrong list.
    flags.TransmittalTransType = static_cast<std::int16_t>(T);
    chkAllMedType.Enabled(optTransType(5).Value());
    // Ticking "All" locks the member type, since a single type then has no meaning.
    cmbType.Enabled(chkAllMedType.Value() != ui::vbChecked);

    const std::string n = MemberTypeCode();
    const std::string r = chkRefiled.Value() == ui::vbChecked ? "1" : "0";
    const bool eClaims = chkEClaims.Value() == ui::vbChecked;
    // Builds the part the four conditions share. The first argument chooses fee for service or
    // package claims, the second those with or without a tracking number; isnull makes a missing
    // number count as an empty one.
    auto tail = [&](bool ffs, bool tracked) {
        return claims::FeeForServicePackageCondition("A.packageid", ffs) +
               (tracked ? " and isnull(A.TrackingNumber,'') <> ''" : " and isnull(A.TrackingNumber,'') = ''") +
               " and A.MemberType = " + db::Quote(n);
    };
    const std::string ffsTracked = tail(true, true) + " and A.isRefiled = " + db::Quote(r);
    const std::string crTracked = tail(false, true) + " and A.isRefiled = " + db::Quote(r);
    const std::string ffsUntracked = tail(true, false) + " and A.isRefiled = " + db::Quote(r);
    // A claim whose tag was never written is not on a transmittal either.
    const std::string crUntracked =
        tail(false, false) + (profile::MarksHemodialysisTransmittals() ? " and A.isRefiled = " + db::Quote(r)
                                                                        : " and isnull(B.TagTransmittal,0) = '0'");

    std::string condition;
    // Each clerk's own work list, and the claims that waited before work lists had a clerk.
    const std::string mine =
        " and (A.UserID = " + db::Quote(rt::Trim(app::EmployeeCode())) + " or isnull(A.UserID,'') = '')";
    // The order of the tests matters: E-Claims comes before refiled mode, and refiled mode before
    // the type. A type that fits no branch leaves the condition empty.
    if (!profile::MarksHemodialysisTransmittals()) {
        if (eClaims) {
            if (T == FeeForService) {
                optAll(3).Value(false);
                condition = ffsTracked;
            } else if (T == CaseRate) {
                optAll(3).Value(true);
                condition = crTracked;
            }
        } else if (flags.TransmittalRefiledMode) {
            condition = ffsUntracked;
        } else if (T == FeeForService) {
            optAll(3).Value(false);
            optAll(4).Value(true);
            cmdForTransmittal.Enabled(true);
            condition = ffsUntracked;
        } else if (T == CaseRate) {
            optAll(3).Value(true);
            flags.TransmittalCaseRateMode = true;
            cmdForTransmittal.Enabled(true);
            condition = crUntracked;
        }
    } else if (MemberTypeCode() != "3") {
        if (T == FeeForService) optAll(3).Value(false);
        if (T == CaseRate) optAll(3).Value(true);
        if (T == FeeForService) condition = eClaims ? ffsTracked : ffsUntracked;
        if (T == CaseRate) condition = eClaims ? crTracked : crUntracked;
    } else {
        // For member type "3" the type option does not split the claims: the fee-for-service
        // condition is used for each T, and the "Case Rate" view is switched off.
        optAll(3).Value(false);
        condition = eClaims ? ffsTracked : ffsUntracked;
    }

    // Tested before T, so the "Fee For Service" view goes to LoadList whichever type is current.
    // The fee-for-service branch for ordinary claims selects this view itself and so ends here.
    if (optAll(4).Value()) {
        cmdForTransmittal.Enabled(true);
        LoadList(dpTransDate.Value(), MemberTypeCode(), chkRefiled.Value() == ui::vbChecked);
        return;
    }
    if (T == ViewTransmitted) {
        cmdForTransmittal.Enabled(false);
        LoadList(dpTransDate.Value(), MemberTypeCode(), chkRefiled.Value() == ui::vbChecked);
        return;
    }
    // Must stand before the clerk's part is added: that part begins with "and", so on an empty
    // condition it would give a broken statement and hide that nothing was chosen. The list stays
    // cleared.
    if (condition.empty()) return;
    condition += mine;
    std::string sql = std::string("Select ") + (profile::LimitsTransmittalWorkList() ? "top 10 " : "") +
                      "A.IdNum [Adm. #],A.PatientName [Patient Name],A.MemberName [Member Name],A.PackageID,"
                      "A.TrackingNumber,A.isRefiled, A.MemberType from Medicare..Medic_DumpTransmittal A Left Outer "
                      "Join Medicare..tbMedPatient B on A.idnum = B.idnum where " +
                      condition;
    // An unticked box asks for the claims that are not hemodialysis, not for both kinds.
    if (profile::MarksHemodialysisTransmittals())
        sql += chkHemo.Value() == ui::vbChecked ? " and ishemo = 1 " : " and ishemo = 0 ";
    // Where the statement is limited to ten rows, sorting also decides which ten: the first by
    // name rather than any ten.
    if (chkAlphabetically.Value() == ui::vbChecked) sql += " order by PatientName";
    auto rs = app::Connection().Open(sql);
    // With no rows the blank line from ClearGrid is kept.
    if (!rs.IsEOF()) flexMSHEntry.DataSource(app::ListTable(rs));
    // The query returns seven fields, so the grid can be wider after the load than ClearGrid left
    // it. The widths are therefore set now, up to the actual column count, hiding all that follows
    // the member's name.
    for (int c = 4; c < flexMSHEntry.Cols(); ++c)
        flexMSHEntry.ColWidth(c, 0);
    RowNumber();
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
    flexMSHEntry.Redraw(true);
}

// Fills the list from a stored procedure chosen by profile, boxes and views, then reads the stamps
// of the claims listed. Afterwards strListMode is empty when claims were found and "NEW" when
// there were none.
void frmTransmittalReport::LoadList(const rt::DateTime& transDate, const std::string& memberType, bool refiled) {
    const std::string subType = MemberSubTypeLetter();
    const std::string batch = BatchLetter();
    // The argument runs opposite to the box: "0" asks for alphabetical order, "1" for the ordinary
    // one.
    const std::string order = chkAlphabetically.Value() == ui::vbChecked ? "0" : "1";
    const int view = ViewCode();

    flexMSHEntry.Redraw(false);
    if (profile::ShowsTransmittalClaimAmounts())
        ClearGridNew();
    else
        ClearGrid();

    std::string proc;
    // The first match wins. With the Case Rate type and the view "All", for instance, the Case
    // Rate procedure runs, because its test comes before the views. Each name ends in a space so
    // that the first argument can follow directly.
    if (profile::ListsTransmittalsByCaseType())
        proc = refiled ? "MedicTransmittalRefiled_List_New " : "MedicTransmittal_List_New ";
    else if (profile::GroupsTransmittalsByMemberCategory())
        proc = refiled ? "MedicTransmittalRefiled_List " : "MedicTransmittal_List ";
    else if (refiled)
        proc = "MedicTransmittalRefiled_List ";
    else if (optAll(4).Value())
        proc = "MedicTransmittal_List_FeeService ";
    else if (optTransType(2).Value())
        proc = "MedicTransmittal_List_CaseRate ";
    else if (optAll(0).Value())
        proc = "MedicTransmittal_List_All ";
    else if (optAll(1).Value())
        proc = "MedicTransmittal_List_IN ";
    else if (optAll(2).Value())
        proc = "MedicTransmittal_List_Out ";
    else
        proc = "MedicTransmittal_List ";
    std::string sql = proc + db::QuoteDate(transDate) + "," + db::Quote(memberType) + ", " + db::Quote(order) +
                      ", " + rt::PlainNumber(view) + ", " + db::Quote(batch);
    // The procedures take five arguments; a sixth is added in two cases that exclude each other,
    // as the fee-for-service name is never chosen under grouping by category. The comparison
    // includes the name's trailing space, so both texts must be changed together.
    if (profile::GroupsTransmittalsByMemberCategory()) sql += "," + db::Quote(subType);
    // The fee-for-service list also shows the claims waiting on this clerk's work list.
    else if (proc == "MedicTransmittal_List_FeeService ") sql += "," + db::Quote(rt::Trim(app::EmployeeCode()));

    ui::SetMousePointer(ui::vbHourglass);
    db::Recordset rs;
    // The list and its claims' stamps of one moment: a claim transmitted elsewhere after it is seen by the
    // generation.
    app::ReadSnapshot snapshot;
    try {
        rs = app::Connection().Open(sql);
    } catch (...) {
        // The pointer and the drawing are restored before the error goes on; otherwise the window
        // would stay frozen under an hourglass.
        ui::SetMousePointer(ui::vbDefault);
        flexMSHEntry.Redraw(true);
        throw;
    }
    // Dropped even when the new list turns out empty, so that no stamp outlives the claims it was
    // read for.
    stamps_.Forget();
    if (rs.IsEOF()) {
        flexMSHEntry.TextMatrix(1, 0, "1");
        strListMode = "NEW";
    } else {
        flexMSHEntry.DataSource(app::ListTable(rs));
        // Appends the blank entry line below the claims, the row ListSelectionMoved recognises as
        // the place to add.
        flexMSHEntry.AddItem("");
        flexMSHEntry.Cols(5);
        flexMSHEntry.ColWidth(4, 0);
        strListMode.clear();
        // Needs the filled grid, from which ListedClaims takes the claims, and must run before the
        // snapshot ends.
        ReadTransmittalClaims(stamps_, ListedClaims());
    }
    snapshot.End();
    RowNumber();
    // Selects the last row, the blank one, so a number typed next is meant as an addition. The
    // caption is set back to "&Add" below to match, since txtAdmNum_Change goes by it.
    flexMSHEntry.Row(flexMSHEntry.Rows() - 1);
    app::SetGridSelectionColor(flexMSHEntry, true, ui::vbWindowText);
    flexMSHEntry.Redraw(true);
    cmdAdd.Caption("&Add");
    ui::SetMousePointer(ui::vbDefault);
}

} // namespace transmittal
