/*
 * Shows claims by transmittal in two modes and, in tagging mode, writes the date the insurer
 * received the marked ones. The lists come from one stored procedure, called through Claims with a
 * mode digit, and are bound to grids whose cells then serve as the working data. In tagging mode
 * ListReceived fills the grid and notes the listed day and the record stamps; Grid_Init must
 * follow it to set headings, hidden rows and cleared marks. cmdSave_Click reads those marks back
 * from the grid, checks each claim against the listed day and its stamp, and commits all the
 * updates or none.
 */
#include "transmittal/frmViewTransmittal.h"

#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "claims/ReceivedDate.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "app/ListTable.h"
#include "transmittal/WindowHelpers.h"

namespace transmittal {

namespace {

// Six headings for columns 0 to 5, matching the six widths Grid_Init gives both claim lists.
constexpr const char* kTransmittedFormat = "<Adm. # |<Patient Name |< Member Name |< Member Number |<Date "
                                           "Transmitted |< Member Type";
// Eight headings for columns 0 to 7. The blank first one stands over the picture column, so the
// admission number is in column 1 here but in column 0 of the other two lists.
constexpr const char* kReceivedFormat = " |<Adm. # |<Patient Name |< Member Name |< Member Number |<Date "
                                        "Transmitted |< Member Type |< PHIC Received";
// The first column past the eight headings. It is filled by the bound answer and given width 0, so
// the code can test it without the clerk seeing it.
constexpr int kReceivedMark = 8;  // "1": received already (from the list)
// The form's own column, not part of the headings and also of width 0. MarkRow writes "1" or "0"
// here, and Save goes by this text, not by the row's colour or picture.
constexpr int kSelectedMark = 9;  // "1": selected by the clerk

// The headings and alignments of a format text ("|" between columns, "<" left, "^" centre, ">" right).
void Headings(ui::ListGrid& g, const std::string& format) {
    // Walks the text one bar at a time. For " |<Adm. # |..." the first part is a single blank with
    // no alignment sign, so column 0 gets the general alignment; start moves to 2 and "<Adm. # "
    // gives column 1 the heading "Adm. # ", aligned left. The loop ends at the last heading or the
    // last column, whichever comes first, so columns beyond the text stay untouched.
    std::size_t start = 0;
    for (int c = 0; c < g.Cols(); ++c) {
        const std::size_t bar = format.find('|', start);
        std::string part = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int align = ui::flexAlignGeneral;
        if (!part.empty() && (part[0] == '<' || part[0] == '^' || part[0] == '>')) {
            align = part[0] == '<' ? ui::flexAlignLeft : part[0] == '^' ? ui::flexAlignCenter : ui::flexAlignRight;
            part.erase(0, 1);
        }
        g.TextMatrix(0, c, part);
        g.ColAlignment(c, align);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

} // namespace

// Lays out the three tabs and wires the handlers, once for the instance. Whatever depends on the
// mode or the day is left to Form_Load.
frmViewTransmittal::frmViewTransmittal() : ui::Form("frmViewTransmittal") {
    Caption("Un/Transmitted Claims");
    Width(11910);
    Height(7650);
    StartUpPosition(2);
    tabTransmittal.Move(120, 120, 11595, 7005);

    // The transmitted and untransmitted tabs share one layout, so a change of position here moves
    // the controls on both.
    auto page = [](ui::ComboBox& type, ui::DatePicker& from, ui::DatePicker& to, ui::CommandButton& search,
                   ui::ListGrid& grid, ui::Label& label, ui::TextBox& text, ui::CommandButton& exit) {
        type.Move(120, 480, 3015, 315);
        from.Move(3240, 480, 1575, 315);
        to.Move(4920, 480, 1575, 315);
        search.Caption("Search");
        search.Move(6600, 450, 1215, 375);
        grid.Move(120, 960, 11295, 5295);
        label.Caption("Search:");
        label.Move(120, 6420, 735, 255);
        text.Move(900, 6360, 3615, 315);
        exit.Caption("Exit");
        exit.Move(10200, 6330, 1215, 375);
    };
    // The period of the first tab runs from dtpDate1 to dtpDate5, that of the second from dtpDate2
    // to dtpDate4. dtpDate3 is the single day of the received tab.
    page(cmbMedType, dtpDate1, dtpDate5, cmdSearch, grdTransmit, Label1, txtSearch, cmdExit);
    page(cmbMedType2, dtpDate2, dtpDate4, cmdSearch2, grdUntransmit, Label2, txtSearch2, cmdExit2);
    // The two claim lists have no row-heading column: the answer's first column, the admission number,
    // goes under the first heading, each value under its own.
    grdTransmit.FixedCols(0);
    grdUntransmit.FixedCols(0);

    Label3.Caption("Search:");
    Label3.Move(120, 540, 735, 255);
    txtSearch3.Move(900, 480, 2895, 315);
    dtpDate3.Move(3960, 480, 1575, 315);
    cmbMedType3.Move(5640, 480, 3015, 315);
    cmdSearch3.Caption("...");
    cmdSearch3.Move(8760, 450, 495, 375);
    grdPHICReceived.Move(120, 960, 11295, 5295);
    chkSelectAll.Caption("Select All");
    chkSelectAll.Move(120, 6390, 1335, 255);
    chkShow.Caption("Show Already Received");
    chkShow.Move(1560, 6390, 2295, 255);
    Label4.Caption("Date Received:");
    Label4.Move(4080, 6420, 1335, 255);
    dtpReceived.Move(5460, 6360, 1575, 315);
    cmdSave.Caption("Save");
    cmdSave.Move(8880, 6330, 1215, 375);
    cmdExit3.Caption("Exit");
    cmdExit3.Move(10200, 6330, 1215, 375);
    for (ui::DatePicker* d : {&dtpDate1, &dtpDate2, &dtpDate3, &dtpDate4, &dtpDate5, &dtpReceived}) {
        d->Format(ui::dtpCustom);
        d->CustomFormat("MM/dd/yyyy");
    }
    // These two images are never shown themselves; MarkRow copies their pictures into the first
    // cell of a row.
    imgPrint.Picture(ui::LoadPicture("mc.rowprint"));
    imgPrint.Visible(false);
    imgEmpty.Picture(ui::LoadPicture("mc.rowempty"));
    imgEmpty.Visible(false);

    cmdSearch.Click = [this] { cmdSearch_Click(); };
    cmdSearch2.Click = [this] { cmdSearch2_Click(); };
    cmdSearch3.Click = [this] { cmdSearch3_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    chkSelectAll.Click = [this] { chkSelectAll_Click(); };
    chkShow.Click = [this] { chkShow_Click(); };
    grdPHICReceived.Click = [this] { grdPHICReceived_Click(); };
    for (ui::CommandButton* b : {&cmdExit, &cmdExit2, &cmdExit3})
        b->Click = [this] { Unload(); };
    // Raises a to z only, so 'a' (97) becomes 'A' (65) and other keys pass unchanged. SearchByName
    // compares case, so the typed text has to match the case of the names in the list.
    auto upper = [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    txtSearch.KeyPress = upper;
    txtSearch2.KeyPress = upper;
    // The patient's name is in column 1 of the two claim lists and in column 2 of the received
    // list, where the picture column comes first.
    txtSearch.Change = [this] { SearchByName(grdTransmit, 1, txtSearch.Text()); };
    txtSearch2.Change = [this] { SearchByName(grdUntransmit, 1, txtSearch2.Text()); };
    txtSearch3.Change = [this] { SearchByName(grdPHICReceived, 2, txtSearch3.Text()); };
}

// ---- Opening -----------------------------------------------------------------------------------------

void frmViewTransmittal::Form_Load() {
    // GetMemberType has to run before the queries, because it sets the date pickers they read.
    // Grid_Init comes last, because it marks and hides rows that must already be in the grid.
    const bool view = ViewType == "View";
    GetMemberType();
    if (view) {
        tabTransmittal.TabVisible(2, false);
        tabTransmittal.TabEnabled(2, false);
        tabTransmittal.Tab(0);
        txtSearch.TabIndex(0);
        if (cmbMedType.ListCount() > 0) cmbMedType.ListIndex(0);
        if (cmbMedType2.ListCount() > 0) cmbMedType2.ListIndex(0);
        auto transmitted = Claims(dtpDate1.Value(), dtpDate5.Value(), "1", "");
        if (!transmitted.IsEOF()) {
            grdTransmit.Enabled(true);
            grdTransmit.DataSource(app::ListTable(transmitted));
        }
        auto untransmitted = Claims(dtpDate2.Value(), dtpDate5.Value(), "2", "");
        if (!untransmitted.IsEOF()) {
            grdUntransmit.Enabled(true);
            grdUntransmit.DataSource(app::ListTable(untransmitted));
        }
    } else {
        for (int t : {0, 1}) {
            tabTransmittal.TabVisible(t, false);
            tabTransmittal.TabEnabled(t, false);
        }
        tabTransmittal.Tab(2);
        txtSearch3.TabIndex(0);
        if (cmbMedType3.ListCount() > 0) cmbMedType3.ListIndex(0);
        // dtpDate1 is on a tab hidden in this mode, but GetMemberType has just given it the same
        // day as dtpDate3, so the list agrees with the date the clerk sees.
        ListReceived(dtpDate1.Value(), " 0");
    }
    Grid_Init();
}

// Loads the rows and stamps only. Both callers run Grid_Init afterwards, which resets the marks
// and hides the claims already received.
void frmViewTransmittal::ListReceived(const rt::DateTime& day, const std::string& memberType) {
    // Cut to the day because TransmittalShown compares it with dates that are cut the same way.
    // Save judges claims by this day, even if the clerk has since moved dtpDate3 without
    // searching.
    listedDay_ = day.DatePart();
    // The list and the stamps of one moment: a receipt saved elsewhere after it is seen by the save.
    app::ReadSnapshot snapshot;
    auto rs = Claims(day, day, "5", memberType);
    // A date without transmitted claims shows none: the rows of the date before must not stay under it,
    // where a save would stamp them.
    if (!rs.IsEOF()) {
        grdPHICReceived.Enabled(true);
        grdPHICReceived.DataSource(app::ListTable(rs));
    } else {
        EmptyReceivedList();
    }
    // Stamps of the former list are dropped first, so that a save is checked only against what
    // this reading found. Rows without an admission number get no stamp, and Save skips them too.
    stamps_.Forget();
    db::Connection& c = app::Connection();
    for (int r = 1; r < grdPHICReceived.Rows(); ++r)
        if (const std::string id = rt::Trim(grdPHICReceived.TextMatrix(r, 1)); !id.empty())
            stamps_.Read(c, db::StampedRecord::Received(id));
}

// Clearing first matters because the form is reused: without it, each opening would add the member
// types a second time. Opening also puts all six dates back to today.
void frmViewTransmittal::GetMemberType() {
    for (ui::ComboBox* c : {&cmbMedType, &cmbMedType2, &cmbMedType3})
        c->Clear();
    for (auto rs = app::Connection().Open("Select * from Medicare..tbMedType"); !rs.IsEOF(); rs.MoveNext())
        for (ui::ComboBox* c : {&cmbMedType, &cmbMedType2, &cmbMedType3})
            c->AddItem(rs.Fields("Name").Text());
    const rt::DateTime today = Today();
    for (ui::DatePicker* d : {&dtpDate1, &dtpDate2, &dtpDate3, &dtpDate4, &dtpDate5, &dtpReceived})
        d->Value(today);
}

// The one place where the list statement is built. Modes "1" and "2" fill the two claim lists on
// opening, "3" and "4" are their searches by member type, and "5" is the received list, for which
// start and end are the same day.
db::Recordset frmViewTransmittal::Claims(const rt::DateTime& start, const rt::DateTime& end, const char* mode,
                                         const std::string& memberType) {
    return app::Connection().Open("Medicare..Medic_GetClaimsTransmitted " + db::QuoteDate(start) + "," +
                                  db::QuoteDate(end) + "," + db::Quote(mode) + "," + db::Quote(memberType));
}

// The code is the position in the list plus one, so the first entry gives "1" and the third "3".
// It is not read from the table, so sorting or filtering the lists in GetMemberType would change
// the codes sent.
std::string frmViewTransmittal::TypeCode(const ui::ComboBox& list) const {
    return rt::PlainNumber(list.ListIndex() + 1);
}

// Leaves the heading row and one blank row. CompleteRow is false for the blank one, so it cannot
// be selected.
void frmViewTransmittal::EmptyReceivedList() {
    grdPHICReceived.Clear();
    grdPHICReceived.Rows(2);
}

// ---- The lists' layout and the received list's marks ----------------------------------------------------

void frmViewTransmittal::Grid_Init() {
    const int listWidths[] = {800, 2500, 2500, 1500, 1500, 1500};
    for (ui::ListGrid* g : {&grdTransmit, &grdUntransmit}) {
        g->FormatString(kTransmittedFormat);
        g->Cols(6);
        for (int c = 0; c < 6; ++c)
            g->ColWidth(c, listWidths[c]);
    }
    ui::ListGrid& g = grdPHICReceived;
    // The headings go on without the format text's column count: the received mark is a bound column
    // beyond the last heading.
    g.Cols(10);
    // Headings stops at the grid's column count, so the ten columns must be set before this call.
    Headings(g, kReceivedFormat);
    const int widths[] = {300, 800, 2500, 2500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c)
        g.ColWidth(c, widths[c]);
    const bool showReceived = chkShow.Value() == ui::vbChecked;
    for (int r = 1; r < g.Rows(); ++r) {
        // Sets every row's mark to "0" after a load. The click handler selects a row only when it
        // finds exactly "0" there.
        MarkRow(r, false);
        // Height 0 is how a row is hidden throughout this form: Select All and Save both test it
        // to pass over claims the clerk cannot see.
        if (!showReceived) g.RowHeight(r, g.TextMatrix(r, kReceivedMark) == "1" ? 0 : kRowHeight);
    }
    // When the last claim is already received, and so possibly hidden, a blank row is added after
    // it. Having neither number nor name, it cannot be selected.
    if (g.Rows() > 1 && g.TextMatrix(g.Rows() - 1, kReceivedMark) == "1") g.AddItem("");
    // The rows come unmarked: "Select All" says what the rows are, never what the rows before them were.
    if (chkSelectAll.Value() != ui::vbUnchecked) chkSelectAll.Value(ui::vbUnchecked);
}

// Picture and colour apply to the grid's current cell, so the method moves the current cell along
// the row and then puts it back. Without that, marking rows in a loop would move the clerk's
// position to the last one.
void frmViewTransmittal::MarkRow(int row, bool selected) {
    ui::ListGrid& g = grdPHICReceived;
    g.TextMatrix(row, kSelectedMark, selected ? "1" : "0");
    const int keepRow = g.Row(), keepCol = g.Col();
    g.Row(row);
    for (int c = 0; c < g.Cols(); ++c) {
        g.Col(c);
        if (c == 0) g.CellPicture(selected ? imgPrint.Picture() : imgEmpty.Picture());
        g.CellBackColor(selected ? kSelectedColor : ui::vbWindowBackground);
    }
    g.Row(keepRow);
    g.Col(keepCol);
}

bool frmViewTransmittal::CompleteRow(int row) const {
    const ui::ListGrid& g = grdPHICReceived;
    // Row 0 holds the headings and is never a claim. The column test guards the reading of columns
    // 1 and 2 while the grid is still narrower than that.
    if (row < 1 || row >= g.Rows() || g.Cols() < 3) return false;
    return !(rt::Trim(g.TextMatrix(row, 1)).empty() && rt::Trim(g.TextMatrix(row, 2)).empty());
}

// ---- Searching --------------------------------------------------------------------------------------------

void frmViewTransmittal::cmdSearch_Click() {
    auto rs = Claims(dtpDate1.Value(), dtpDate5.Value(), "3", TypeCode(cmbMedType));
    if (!rs.IsEOF()) grdTransmit.Enabled(true);
    // An empty answer is bound too, so the rows of the search before do not pass for the result of
    // this one.
    grdTransmit.DataSource(app::ListTable(rs));
}

void frmViewTransmittal::cmdSearch2_Click() {
    auto rs = Claims(dtpDate2.Value(), dtpDate4.Value(), "4", TypeCode(cmbMedType2));
    if (!rs.IsEOF()) grdUntransmit.Enabled(true);
    grdUntransmit.DataSource(app::ListTable(rs));
}

void frmViewTransmittal::cmdSearch3_Click() {
    ListReceived(dtpDate3.Value(), TypeCode(cmbMedType3));
    // Grid_Init touches every cell of every row, so drawing is held until it is done.
    grdPHICReceived.Redraw(false);
    Grid_Init();
    grdPHICReceived.Redraw(true);
}

// Goes to the first row whose name begins with the text and scrolls it to the top. Empty text
// matches at row 1, so clearing the box returns to the start of the list; text without a match
// leaves the position as it was.
void frmViewTransmittal::SearchByName(ui::ListGrid& grid, int column, const std::string& text) {
    if (grid.Cols() <= column) return;
    const std::string wanted = text;
    grid.Redraw(false);
    for (int r = 1; r < grid.Rows(); ++r) {
        const std::string name = grid.TextMatrix(r, column);
        if (name.size() >= wanted.size() && name.compare(0, wanted.size(), wanted) == 0) {
            grid.Row(r);
            grid.TopRow(r);
            break;
        }
    }
    grid.Redraw(true);
}

// ---- Selecting ------------------------------------------------------------------------------------------

void frmViewTransmittal::chkShow_Click() {
    // Changes heights only, so a marked claim that gets hidden keeps its mark. Save skips it while
    // it is hidden and takes it again once it is shown.
    ui::ListGrid& g = grdPHICReceived;
    const bool show = chkShow.Value() == ui::vbChecked;
    g.Redraw(false);
    for (int r = 1; r < g.Rows(); ++r)
        if (g.Cols() > kReceivedMark && g.TextMatrix(r, kReceivedMark) == "1") g.RowHeight(r, show ? kRowHeight : 0);
    g.Redraw(true);
}

void frmViewTransmittal::chkSelectAll_Click() {
    ui::ListGrid& g = grdPHICReceived;
    const bool on = chkSelectAll.Value() == ui::vbChecked;
    g.Redraw(false);
    // Every claim the clerk can see, the last one included; hidden received claims keep their date.
    for (int r = 1; r < g.Rows(); ++r) {
        // The conditions hold only for selecting. Clearing goes through all rows, so no mark stays
        // behind on a hidden one.
        if (on && (!CompleteRow(r) || g.RowHeight(r) == 0)) continue;
        MarkRow(r, on);
    }
    g.Redraw(true);
}

void frmViewTransmittal::grdPHICReceived_Click() {
    const int r = grdPHICReceived.Row();
    if (r < 1 || !CompleteRow(r)) return;
    MarkRow(r, grdPHICReceived.TextMatrix(r, kSelectedMark) == "0");
}

// ---- Saving -------------------------------------------------------------------------------------------------

std::optional<frmViewTransmittal::ShownTransmittal> frmViewTransmittal::TransmittalShown(const std::string& idNum) {
    // Read from the database at the time of saving, not from the grid, so a claim taken off the
    // transmittal since the list was loaded is noticed.
    auto rs = app::Connection().Open("Select isnull(TagTransmittal,0) TagTransmittal, TransDate, isnull(TagRefiled,0) "
                                     "TagRefiled, RefiledDate from Medicare..tbMedPatient where IDNum = " +
                                     db::Quote(idNum));
    if (rs.IsEOF()) return std::nullopt;
    // Gives the day only when the tag is set, the date is present and it falls on the listed day.
    // Any time of day is cut off before comparing.
    auto on = [&](const char* tag, const char* date) -> std::optional<rt::DateTime> {
        const rt::Value& d = rs.Fields(date);
        if (!rs.Fields(tag).ToBool() || d.IsNull()) return std::nullopt;
        const rt::DateTime day = d.ToDate().DatePart();
        if (day != listedDay_) return std::nullopt;
        return day;
    };
    // The refiled transmittal is tried first and wins when both fall on the listed day. A claim
    // transmitted on the 3rd and refiled on the 10th counts as refiled in the list of the 10th and
    // as ordinary in the list of the 3rd.
    if (auto d = on("TagRefiled", "RefiledDate")) return ShownTransmittal{true, *d};
    if (auto d = on("TagTransmittal", "TransDate")) return ShownTransmittal{false, *d};
    return std::nullopt;
}

bool frmViewTransmittal::GetReceivedStatus(const std::string& idNum) {
    const auto shown = TransmittalShown(idNum);
    // False also covers a claim that is on no transmittal of the listed day, or not on record at
    // all.
    return shown && shown->refiled;
}

void frmViewTransmittal::cmdSave_Click() {
    ui::ListGrid& g = grdPHICReceived;
    const rt::DateTime d = dtpReceived.Value().DatePart();
    claims::ReceivedDateFacts facts{d, app::Shared().ServerDate, std::nullopt, std::nullopt};
    // Only a date after today can be judged for all claims at once. The check against the
    // transmittal needs the claim's own record and waits for the loop.
    if (claims::CheckReceivedDate(facts) == claims::ReceivedDateFault::AfterToday) {
        ui::MsgBox(claims::ReceivedDateRefusal(claims::ReceivedDateFault::AfterToday, facts), ui::vbExclamation);
        return;
    }
    // A Save with no claim marked stores nothing, and says so rather than passing for a save.
    bool anyMarked = false;
    // Uses the same conditions as the saving loop below; the two must stay alike, or a save could
    // pass this test and then find nothing to write.
    for (int r = 1; r < g.Rows() && !anyMarked; ++r)
        anyMarked = g.Cols() > kSelectedMark && g.TextMatrix(r, kSelectedMark) == "1" && g.RowHeight(r) != 0 &&
                    !rt::Trim(g.TextMatrix(r, 1)).empty();
    if (!anyMarked) {
        ui::MsgBox("No claim is marked. Click the claims the insurer received (or tick \"Select All\"), then Save.",
                   ui::vbExclamation);
        return;
    }
    int tagged = 0;
    std::string early, gone; // claims refused: received before their transmittal; no longer on it
    claims::ReceivedDateFacts refused = facts; // what the last early claim was checked against
    try {
        // Commit is reached only when no claim was refused. With claims 101 good, 102 gone and 103
        // early, the update of 101 has already run, but without the commit it does not last.
        db::Transaction t(app::Connection());
        // Each claim gets the received date of the transmittal it is listed for, and the insurer cannot have
        // received a claim before it was transmitted: one claim refused leaves every claim unwritten.
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.Cols() <= kSelectedMark || g.TextMatrix(r, kSelectedMark) != "1") continue;
            if (g.RowHeight(r) == 0) continue; // a claim the clerk cannot see keeps its date
            const std::string id = rt::Trim(g.TextMatrix(r, 1));
            if (id.empty()) continue;
            const auto shown = TransmittalShown(id);
            if (!shown) {
                // The loop goes on after a refusal so that the message can name all the claims
                // concerned, not just the first.
                gone += (gone.empty() ? "" : ", ") + id;
                continue;
            }
            // TransmittalShown returns only dates equal to the listed day, so all claims in one
            // save are checked against the same transmittal date.
            facts.transmitted = shown->date;
            if (claims::CheckReceivedDate(facts) != claims::ReceivedDateFault::None) {
                early += (early.empty() ? "" : ", ") + id;
                refused = facts;
                continue;
            }
            // A claim has two received dates, one for each kind of transmittal. Writing the other
            // one would record a receipt for a transmittal the clerk was not looking at.
            if (shown->refiled)
                app::Connection().Execute("Update Medicare..tbMedPatient set PHICRefiledReceived = " +
                                          db::QuoteDate(d) + " where IDNum = " + db::Quote(id));
            else
                app::Connection().Execute("Update Medicare..tbMedPatient set PHICReceived = " +
                                          db::QuoteDateTime(d) + " where IDNum = " + db::Quote(id));
            // Refused when the claim's receipt was saved elsewhere since the list was read.
            stamps_.Saved(app::Connection(), db::StampedRecord::Received(id));
            ++tagged;
        }
        if (gone.empty() && early.empty()) t.Commit();
    } catch (const db::Error& e) {
        // The list and its marks stay as they were. A claim refused because its stamp is out of
        // date needs a new search, since only ListReceived reads the stamps again.
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
        return;
    }
    // Handled before the early claims, so when both kinds occur only the missing ones are
    // reported. The message is shown before the new search, which overwrites listedDay_.
    if (!gone.empty()) {
        ui::MsgBox("These claims are no longer on a transmittal of " + rt::UsDate(listedDay_) + ": " + gone +
                       ". Nothing was saved.",
                   ui::vbExclamation);
        cmdSearch3_Click();
        return;
    }
    // No new search here: the marks are kept, so the clerk can correct the received date and save
    // again.
    if (!early.empty()) {
        ui::MsgBox(claims::ReceivedDateRefusal(claims::CheckReceivedDate(refused), refused, early),
                   ui::vbExclamation);
        return;
    }
    if (tagged > 0)
        ui::MsgBox(std::to_string(tagged) + " claim(s) tagged received on " + rt::UsDate(d) + ".", ui::vbInformation);
    // Reads rows and stamps afresh, so a later save is compared with the receipts just written. It
    // goes by the date and member type now chosen on the tab.
    cmdSearch3_Click();
}

} // namespace transmittal
