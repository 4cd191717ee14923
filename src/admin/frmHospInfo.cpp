#include "admin/frmHospInfo.h"

#include <cmath>
#include <exception>

#include "app/Settings.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/ListPatients.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/ClaimObject.h"
#include "suite/Components.h"

namespace admin {

namespace {

enum Box {
    HospName,
    Address,
    Accreditation,
    Beds,
    Category,
    Pcf,
    Account,
    AccountName,
    PackageName,
    Package,
    Administrator,
    AdminPosition,
    Mssd
};

// The labels of the boxes and the longest text each takes.
struct BoxDesign {
    const char* label;
    int maxLength;
};
constexpr BoxDesign kBoxes[] = {{"&Hospital Name", 100},
                                {"&Address", 50},
                                {"A&ccreditation #", 20},
                                {"&Beds", 5},
                                {"&Category", 1},
                                {"&PCF", 10},
                                {"Account #", 10},
                                {"", 100},
                                {"", 100},
                                {"Newborn Pack.", 10},
                                {"&Administrator", 50},
                                {"&Admin. Position", 50},
                                {"Medical Social Service Division OIC", 50}};

// A text the server keeps as it was typed, but for its single quotes, which the hospital's records have
// always carried as backquotes.
std::string Backquoted(std::string text) {
    for (char& c : text)
        if (c == '\'') c = '`';
    return text;
}

// A text that is an amount of zero or more as a whole ("1,250.50" is; "12.5x" and "" are not).
bool IsAmount(const std::string& text) {
    try {
        return !text.empty() && rt::CDbl(text) >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The PCF is shown and read at start-up to the centavo: a third decimal would be stored and used as typed
// until the window showed it rounded and a later save stored the rounded figure unsaid. An amount with
// more decimals than centavos is no PCF ("40.120" is 40.12; "40.125" is refused).
bool IsCentavosAmount(const std::string& text) {
    if (!IsAmount(text)) return false;
    const double hundredths = rt::CDbl(text) * 100;
    return std::abs(hundredths - std::round(hundredths)) < 1e-6;
}

// A switch of the row: ticked for any value but 0 (a bit, a number or its text).
bool IsOn(const rt::Value& v) {
    if (v.IsNull()) return false;
    try {
        return rt::CDbl(v) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

frmHospInfo::frmHospInfo() : ui::Form("frmHospInfo") {
    Caption("Hospital Info");
    // Wide enough for the company and package names beside their codes ("PHILIPPINE HEALTH INSURANCE
    // CORPORATION").
    Move(0, 0, 9720, 8400);
    StartUpPosition(2);
    KeyPreview(true);
    fraInfo.Move(120, 60, 9375, 6000);
    for (int i = 0; i < 13; ++i) {
        const int top = 240 + 420 * i;
        lblHospInfo(i).Caption(kBoxes[i].label);
        lblHospInfo(i).Move(120, top + 45, 2900, 255);
        txtHospInfo(i).MaxLength(kBoxes[i].maxLength);
        txtHospInfo(i).Move(3060, top, 5000, 315);
        txtHospInfo(i).GotFocus = [this, i] { txtHospInfo(i).SelectAll(); };
    }
    // The names of the account and of the package stand beside their codes and are read only.
    txtHospInfo(Account).Width(1400);
    txtHospInfo(Package).Width(1400);
    txtHospInfo(Beds).Width(1000);
    txtHospInfo(Category).Width(500);
    txtHospInfo(Category).ToolTipText("1 - Primary; 2 - Secondary; 3 - Tertiary");
    txtHospInfo(AccountName).Move(5040, 240 + 420 * Account, 4200, 315);
    txtHospInfo(PackageName).Move(5040, 240 + 420 * Package, 4200, 315);
    txtHospInfo(AccountName).Locked(true);
    txtHospInfo(PackageName).Locked(true);
    txtHospInfo(AccountName).TabStop(false);
    txtHospInfo(PackageName).TabStop(false);
    lblHospInfo(AccountName).Visible(false);
    lblHospInfo(PackageName).Visible(false);
    upBeds.Move(4080, 240 + 420 * Beds, 255, 315);
    cmdAccountSearch.Caption("...");
    cmdAccountSearch.Move(4500, 240 + 420 * Account, 420, 315);
    cmdNBPSearch.Caption("...");
    cmdNBPSearch.Move(4500, 240 + 420 * Package, 420, 315);
    lblFormsDate.Caption("&Forms Implementation");
    lblFormsDate.Move(120, 5745, 2000, 255);
    dtpFormsDate.Move(2160, 5700, 1500, 315);
    lblBenefitsDate.Caption("&Benefit Package Implementation");
    lblBenefitsDate.Move(3780, 5745, 2700, 255);
    dtpBenefitsDate.Move(6540, 5700, 1500, 315);
    fraInfo.Height(6180);
    fraPhase1.Caption("Activate Phase 1");
    fraPhase1.Move(120, 6300, 4800, 735);
    chkPhase1(0).Caption("Check MDR");
    chkPhase1(0).Move(120, 300, 2000, 255);
    chkPhase1(1).Caption("Generate Tracking Number");
    chkPhase1(1).Move(2280, 300, 2400, 255);
    chkReportDescription.Caption("Show Report Description");
    chkReportDescription.Move(5160, 6500, 3000, 255);
    cmdSave.Caption("&Save");
    cmdSave.Move(6600, 7200, 1335, 420);
    cmdClose.Caption("&Close");
    cmdClose.Move(8040, 7200, 1335, 420);

    for (int i : {Account, AccountName, PackageName, Package})
        txtHospInfo(i).KeyPress = [](int& k) {
            if (k > 0) k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
        };
    txtHospInfo(Account).Validate = [this](bool& cancel) { cancel = !AccountLookup(); };
    txtHospInfo(Package).Validate = [this](bool& cancel) { cancel = !PackageLookup(); };
    upBeds.UpClick = [this] { upBeds_UpClick(); };
    upBeds.DownClick = [this] { upBeds_DownClick(); };
    cmdAccountSearch.Click = [this] { cmdSearch_Click(Account); };
    cmdNBPSearch.Click = [this] { cmdSearch_Click(Package); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

frmHospInfo::~frmHospInfo() = default;

void frmHospInfo::Form_Load() {
    searchMark_ = false;
    auto& s = app::Shared();
    if (s.ClassMedicareObject) {
        const suite::ClaimHospital& h = s.ClassMedicareObject->Hospital;
        txtHospInfo(HospName).Text(h.Name);
        txtHospInfo(Address).Text(h.Street);
        txtHospInfo(Accreditation).Text(h.AccreditationNo);
        txtHospInfo(Beds).Text(h.Beds);
        txtHospInfo(Category).Text(h.Category);
    }
    auto rs = app::Connection().Open(
        "Select IsNull(PCF,0) [PCF], isnull(AccountNum, '') AccountNum, isnull(NewBornPackageID,'') "
        "PackageID, "
        "isnull(Administrator,'') Administrator, isnull(AdminTitle,'') AdminTitle, FormsImplementationDate, "
        "BenefitsImplementationDate, ActivatePhase1,ActivatePhase1_2, isAllowShowReportDescription, MSSD "
        "from "
        "Medicare..tbMedHospital");
    if (!rs.IsEOF()) {
        txtHospInfo(Pcf).Text(rt::Format(rs.Fields("PCF"), "#########0.00"));
        txtHospInfo(Account).Text(rs.Fields("AccountNum").Text());
        txtHospInfo(Package).Text(rs.Fields("PackageID").Text());
        txtHospInfo(Administrator).Text(rs.Fields("Administrator").Text());
        txtHospInfo(AdminPosition).Text(rs.Fields("AdminTitle").Text());
        auto date = [&](const char* column) {
            const rt::Value& v = rs.Fields(column);
            return v.IsNull() ? rt::DateTime::EmptyDate() : v.ToDate();
        };
        dtpFormsDate.Value(date("FormsImplementationDate"));
        dtpBenefitsDate.Value(date("BenefitsImplementationDate"));
        chkPhase1(0).Value(IsOn(rs.Fields("ActivatePhase1")) ? ui::vbChecked : ui::vbUnchecked);
        chkPhase1(1).Value(IsOn(rs.Fields("ActivatePhase1_2")) ? ui::vbChecked : ui::vbUnchecked);
        chkReportDescription.Value(IsOn(rs.Fields("isAllowShowReportDescription")) ? ui::vbChecked
                                                                                   : ui::vbUnchecked);
        txtHospInfo(Mssd).Text(rs.Fields("MSSD").Text());
    }
    // The names beside the stored codes.
    AccountLookup();
    PackageLookup();
}

void frmHospInfo::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == ui::vbKeyEscape) {
        KeyCode = 0;
        Unload();
    }
}

bool frmHospInfo::AccountLookup() {
    bool found = true;
    const std::string code = rt::Trim(txtHospInfo(Account).Text());
    if (!code.empty() || searchMark_) {
        auto& s = app::Shared();
        if (!s.CodeSearch) s.CreateSuiteObjects();
        suite::CodeSearch& search = *s.CodeSearch;
        if (!search.Connection) search.Connection = &app::Connection();
        if (search.SearchListing(searchMark_ ? std::string() : code, 3)) {
            txtHospInfo(Account).Text(search.CompanyRecord.AccountNumber);
            txtHospInfo(AccountName).Text(search.CompanyRecord.CompanyName);
        } else if (!searchMark_) {
            ui::MsgBox("Account Code does not exist...", ui::vbCritical);
            found = false;
        }
    } else {
        txtHospInfo(AccountName).Text("");
    }
    searchMark_ = false;
    return found;
}

bool frmHospInfo::PackageLookup() {
    bool found = true;
    const std::string code = txtHospInfo(Package).Text();
    if (!rt::Trim(code).empty() || searchMark_) {
        if (!packages_) packages_ = std::make_unique<lookup::ListPatients>();
        if (packages_->SearchPackage(searchMark_ ? std::string() : code)) {
            txtHospInfo(Package).Text(packages_->code());
            txtHospInfo(PackageName).Text(packages_->Description());
        } else if (!searchMark_) {
            found = false;
        }
    } else {
        txtHospInfo(PackageName).Text("");
    }
    searchMark_ = false;
    return found;
}

// "...": the look-up of the box runs on leaving it with an empty code, so the clerk picks from the whole
// listing. Closing the listing without a choice keeps the code that was there.
void frmHospInfo::cmdSearch_Click(int box) {
    searchMark_ = true;
    txtHospInfo(box).SetFocus();
    SendKeys("{TAB}");
}

void frmHospInfo::upBeds_UpClick() {
    txtHospInfo(Beds).Text(rt::PlainNumber(rt::Val(txtHospInfo(Beds).Text()) + 1));
}

void frmHospInfo::upBeds_DownClick() {
    const double beds = rt::Val(txtHospInfo(Beds).Text());
    if (beds > 0) txtHospInfo(Beds).Text(rt::PlainNumber(beds - 1));
}

// The values printed on claim forms and used in computations are checked before anything is sent: a
// box that does not hold what it stands for is named and gets the focus.
bool frmHospInfo::CheckEntries() {
    struct Check {
        int box;
        bool ok;
        const char* message;
    };
    const std::string beds = rt::Trim(txtHospInfo(Beds).Text());
    const std::string category = rt::Trim(txtHospInfo(Category).Text());
    const std::string pcf = rt::Trim(txtHospInfo(Pcf).Text());
    const Check checks[] = {
        {Beds,
         beds.empty() || (rt::IsNumeric(beds) && beds.find_first_not_of("0123456789") == std::string::npos),
         "Invalid number of Beds! Please verify."},
        {Category, category.empty() || category == "1" || category == "2" || category == "3",
         "Invalid Category! Please enter 1 - Primary, 2 - Secondary or 3 - Tertiary."},
        {Pcf, IsCentavosAmount(pcf), "Invalid PCF! Please enter an amount."},
    };
    for (const Check& c : checks)
        if (!c.ok) {
            ui::MsgBox(c.message, ui::vbExclamation, "Message");
            txtHospInfo(c.box).SetFocus();
            return false;
        }
    return true;
}

void frmHospInfo::cmdSave_Click() {
    if (!CheckEntries()) return;
    if (!app::ValidatedWhenAsked("Update Hospital Info")) return;
    try {
        Save();
    } catch (const std::exception& e) {
        ui::MsgBox("Error : " + std::string(e.what()), ui::vbCritical, "frmHospInfo.cmdSave_Click");
        return;
    }
    ui::MsgBox(
        "Settings has been successfully saved.  Restart module in order for new settings to take effect.",
        ui::vbOKOnly);
    Unload();
}

void frmHospInfo::Save() {
    auto text = [this](int box) { return txtHospInfo(box).Text(); };
    auto flag = [](const ui::CheckBox& c) { return c.Value() == ui::vbChecked ? "1" : "0"; };
    // The PCF goes in as the number the window reads from it (and keeps as the shared PCF), to the centavo,
    // never as the typed text itself, so that what is stored is what the computations use and the window
    // shows.
    const double pcf = rt::Round(rt::CDbl(rt::Trim(text(Pcf))), 2);
    const std::string sql =
        "Medicare..Medic_UpdateHospitalInfo " + db::Quote(Backquoted(text(HospName))) + "," +
        db::Quote(Backquoted(text(Address))) + "," + db::Quote(Backquoted(text(Accreditation))) + "," +
        db::Quote(Backquoted(text(Beds))) + "," + db::Quote(Backquoted(text(Category))) + "," +
        rt::PlainNumber(pcf) + "," + db::Quote(rt::Trim(text(Account))) + "," +
        db::Quote(rt::Trim(text(Package))) + "," + db::Quote(Backquoted(text(Administrator))) + "," +
        db::Quote(Backquoted(text(AdminPosition))) + "," + db::QuoteDate(dtpFormsDate.Value()) + "," +
        db::QuoteDate(dtpBenefitsDate.Value()) + "," + flag(chkPhase1(0)) + "," + flag(chkPhase1(1)) + "," +
        flag(chkReportDescription) + "," + db::Quote(Backquoted(text(Mssd)));
    auto& s = app::Shared();
    {
        db::Connection& c = app::Connection();
        db::Transaction t(c);
        c.Execute(sql);
        // The window shows the settings as this program read them: refused when another workstation saved
        // them since (the program reads them again when it starts). Without the claim object nothing was
        // read, and the stamp is only counted up for the other workstations.
        const db::StampedRecord settings = db::StampedRecord::HospitalSettings();
        if (s.ClassMedicareObject)
            s.ClassMedicareObject->HospitalStamps->Saved(c, settings);
        else
            db::RecordStamps::CountUp(c, settings);
        t.Commit();
    }
    if (s.ClassMedicareObject) {
        suite::ClaimHospital& h = s.ClassMedicareObject->Hospital;
        h.Name = text(HospName);
        h.Street = text(Address);
        h.AccreditationNo = text(Accreditation);
        h.Beds = text(Beds);
        h.Category = text(Category);
    }
    // The report headings and letters print the new name and address from now on, as the claim forms do.
    s.HospitalName = text(HospName);
    s.HospitalAddress = text(Address);
    s.PCF = pcf;
    s.Administrator = rt::Trim(text(Administrator));
    s.AdminTitle = rt::Trim(text(AdminPosition));
    app::LoadHospitalSettings();
    app::LoadPhaseSettings();
}

} // namespace admin
