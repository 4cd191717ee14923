/*
 * Collects a month's patient counts from a stored procedure, lets the clerk correct some of them
 * and hands the figures to a printed summary. GenerateData fills the boxes; changes to them run
 * Total and Remaining, which keep the two computed boxes in step. The shared flag filling_
 * silences Remaining while code, not the clerk, writes the boxes, so the server's remaining count
 * survives the fill. Print is turned on after a completed Generate and off again when the date
 * changes.
 */
#include "statistics/frmMonthlySummary.h"

#include "app/Components.h"
#include "app/HospitalProfile.h"
#include "app/Shared.h"
#include "app/SummaryObject.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/frmView.h"
#include "statistics/CountBox.h"

namespace statistics {

namespace {
const char* const kPrevCaption = "Number of Patients Remaining Forwarded From Previous month";
const char* const kNhipCaption = "A. NHIP";
const char* const kNonNhipCaption = "B. NON - NHIP";
} // namespace

frmMonthlySummary::frmMonthlySummary() : ReportParameterFrame("frmMonthlySummary") {
    Caption("");
    Width(8400);
    Height(6600);
    StartUpPosition(2);
    struct Row {
        ui::Label* label;
        const char* caption;
        ui::TextBox* box;
        int top;
    };
    lblTitle.Caption("Summary of Activities for the Month");
    lblTitle.Move(240, 240, 4300, 315);
    dtdate.Move(4680, 180, 2400, 375);
    dtdate.Format(ui::dtpCustom);
    dtdate.CustomFormat("MMMM dd, yyyy");
    const Row rows[] = {{&lblFirst, "Number of Patients Remaining Forwarded From Previous month :", &txtPrevMo, 840},
                        {&Label2, "Number of Patients Admitted For The Month:", &txtAdmitted, 1320},
                        {&Label3, "Number of Patients Discharge For The Month:", nullptr, 1800},
                        {&Label4, "A. NHIP ", &txtNHIP, 2160},
                        {&Label6, "B. NON - NHIP", &txtDischaged, 2520},
                        {&Label7, "Number of Patients Discharge For The Month:", &txtTotalDischaged, 2880},
                        {&Label9, "Number of Patients Remaining To Be Forwarded To The Succceeding Month :",
                         &txtRemaining, 3360},
                        {&Label8, "Medical Director:", &txtDirector, 4080}};
    for (const Row& r : rows) {
        r.label->Caption(r.caption);
        const bool sub = r.box == &txtNHIP || r.box == &txtDischaged;
        r.label->Move(sub ? 720 : 240, r.top + 60, r.box == &txtRemaining ? 5900 : 5000, 255);
        if (r.box) r.box->Move(r.box == &txtDirector ? 2400 : 6240, r.top, r.box == &txtDirector ? 5640 : 1800, 315);
    }
    // Replaces the place the loop gave this label: a height of 495 instead of 255 leaves room for
    // its long caption.
    Label9.Move(240, 3360, 5900, 495);
    Label5.Caption("TOTAL");
    Label5.Move(5520, 2940, 600, 255);
    for (ui::TextBox* b : {&txtPrevMo, &txtAdmitted, &txtNHIP, &txtDischaged, &txtTotalDischaged, &txtRemaining})
        b->Alignment(ui::vbRightJustify);
    for (ui::TextBox* b : {&txtAdmitted, &txtTotalDischaged, &txtRemaining})
        b->Locked(true);
    progBar1.Move(240, 4680, 7800, 255);
    cmdGenerate.Caption("&Generate");
    cmdGenerate.Move(3240, 5160, 1500, 495);
    cmdPrint.Caption("&Print");
    cmdPrint.Move(4860, 5160, 1500, 495);
    cmdExit.Caption("E&xit");
    cmdExit.Move(6480, 5160, 1500, 495);

    for (ui::TextBox* b : {&txtNHIP, &txtDischaged})
        TakeDigitsOnly(*b);
    txtPrevMo.KeyPress = [this](int& KeyAscii) { txtPrevMo_KeyPress(KeyAscii); };
    txtPrevMo.Change = [this] { Remaining(); };
    for (ui::TextBox* b : {&txtNHIP, &txtDischaged})
        b->Change = [this] {
            // Total goes first, because Remaining subtracts the box that Total writes.
            Total();
            Remaining();
        };
    dtdate.Change = [this] { dtdate_Change(); };
    cmdGenerate.Click = [this] { cmdGenerate_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdExit.Click = [this] { Unload(); };
}

void frmMonthlySummary::Form_Load() {
    filling_ = true;
    dtdate.Value(rt::DateTime::Now());
    ClearText();
    filling_ = false;
    if (app::Shared().ClientName == "FIMB") Label8.Caption("Hospital Administrator:");
    cmdPrint.Enabled(false);
    progBar1.Value(0);
}

void frmMonthlySummary::ClearText() {
    // The earlier value of filling_ is put back, not false, because Form_Load calls this with the
    // flag already set and clears it itself.
    const bool was = filling_;
    filling_ = true;
    for (ui::TextBox* b : {&txtPrevMo, &txtAdmitted, &txtNHIP, &txtDischaged, &txtTotalDischaged, &txtRemaining})
        b->Text("0");
    filling_ = was;
}

void frmMonthlySummary::dtdate_Change() {
    ClearText();
    cmdPrint.Enabled(false);
    progBar1.Value(0);
}

// Asks one stored procedure five times, with modes 1 to 5, and spreads the answers over the boxes.
// Returns whether mode 1 gave a row; the other modes do not affect the result.
bool frmMonthlySummary::GenerateData(const std::string& date) {
    db::Connection& c = app::Connection();
    auto run = [&](const char* mode) {
        return c.Open("Medicare.dbo.MedicRep_MonthlySummaryActivity " + db::Quote(date) + ", " + db::Quote(mode));
    };
    auto text = [](const rt::Value& v) { return v.IsNull() ? std::string() : rt::Format(v); };
    bool found = false;
    filling_ = true;
    try {
        // One snapshot of the month for the five counts.
        db::Transaction t(c);
        auto rs = run("1");
        if (!rs.IsEOF()) {
            progBar1.Max(rs.RecordCount());
            // Each row overwrites txtNHIP, so the last row's PHICBenefit is what stays; with three
            // rows the bar goes 1, 2, 3.
            for (int k = 1; !rs.IsEOF(); rs.MoveNext(), ++k) {
                progBar1.Value(k);
                txtNHIP.Text(text(rs.Fields("PHICBenefit")));
            }
            progBar1.Value(progBar1.Max());
            found = true;
        }
        // Each mode's box pairs by position with a name in columns: k = 1 runs mode 3 and puts
        // "No. Discharge" into txtDischaged, the NON - NHIP count, not the total.
        const std::pair<const char*, ui::TextBox*> others[] = {{"2", &txtAdmitted}, {"3", &txtDischaged},
                                                                {"4", &txtRemaining}, {"5", &txtPrevMo}};
        const char* columns[] = {"No. Admitted", "No. Discharge", "No. Remaining", "No. PrevMonth"};
        for (int k = 0; k < 4; ++k) {
            auto r = run(others[k].first);
            if (!r.IsEOF()) others[k].second->Text(text(r.Fields(columns[k])));
        }
        t.Commit();
    } catch (...) {
        // The flag must not stay set after a failure, or Remaining would keep returning early and
        // the clerk's corrections would no longer reach its box.
        filling_ = false;
        throw;
    }
    // The total always adds up; the server's remaining count stands until the clerk corrects a count.
    Total();
    filling_ = false;
    return found;
}

void frmMonthlySummary::cmdGenerate_Click() {
    ClearText();
    // Print comes back only with a Generate that ran to its end.
    cmdPrint.Enabled(false);
    // This steers the message alone; Print is turned on after a completed run even when mode 1
    // returned no row.
    bool found = false;
    const bool done = Generate({&cmdGenerate, &cmdPrint, &cmdExit},
                               [&] { found = GenerateData(rt::Format(dtdate.Value(), "MM/dd/yyyy")); });
    if (!done) return;
    cmdPrint.Enabled(true);
    if (found) ui::MsgBox("Finished Processing...", ui::vbOKOnly | ui::vbInformation, "Message");
}

// Setting KeyAscii to 0 swallows the key. Digits and backspace go through to the box; Enter is
// swallowed too and instead checks the count and recomputes the remaining one.
void frmMonthlySummary::txtPrevMo_KeyPress(int& KeyAscii) {
    if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != ui::vbKeyBack && KeyAscii != ui::vbKeyReturn) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != ui::vbKeyReturn) return;
    KeyAscii = 0;
    if (TypedCount(txtPrevMo, kPrevCaption)) Remaining();
}

// Runs during a fill as well, unlike Remaining, so the total follows both of its parts: 20 and 5
// give 25.
void frmMonthlySummary::Total() {
    const bool was = filling_;
    filling_ = true;
    txtTotalDischaged.Text(std::to_string(FilledCount(txtNHIP) + FilledCount(txtDischaged)));
    filling_ = was;
}

// Computes previous plus admitted minus total discharged: 12 + 30 - 25 gives 17. Returns at once
// while filling_ is set, which leaves a fetched count untouched.
void frmMonthlySummary::Remaining() {
    if (filling_) return;
    filling_ = true;
    txtRemaining.Text(
        std::to_string(FilledCount(txtPrevMo) + FilledCount(txtAdmitted) - FilledCount(txtTotalDischaged)));
    filling_ = false;
}

// Stops at the first count that fails, so the later boxes are not checked then. The three are the
// counts a clerk can type in; the locked boxes are left out.
bool frmMonthlySummary::TypedCountsSound() {
    return TypedCount(txtPrevMo, kPrevCaption) && TypedCount(txtNHIP, kNhipCaption) &&
           TypedCount(txtDischaged, kNonNhipCaption);
}

void frmMonthlySummary::cmdPrint_Click() {
    if (!TypedCountsSound()) return;
    // The total is refreshed here but the remaining count is not: it goes out as it stands in its
    // box, either the server's figure or the last one recomputed.
    Total();
    app::clsSummary& s = app::SummaryObject();
    s.Month = rt::UCase(rt::Format(dtdate.Value(), "MMMM")) + " " + rt::Format(dtdate.Value(), "yyyy");
    s.PrevMonth = txtPrevMo.Text();
    s.Admitted = txtAdmitted.Text();
    s.NHIP = txtNHIP.Text();
    s.Discharged = txtDischaged.Text();
    s.Remaining = txtRemaining.Text();
    s.Director = txtDirector.Text();
    s.TotalDischarges = txtTotalDischaged.Text();
    Generate({&cmdGenerate, &cmdPrint, &cmdExit}, [this] { ShowReport<print::frmView>(35); });
}

} // namespace statistics
