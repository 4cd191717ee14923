// The diagnosis grid geDx of "Medicare Data Entry": the clerk's checks while moving through it, the
// ICD-10 confirmation, the medical-records fill and its text splitters, and the save of the diagnoses;
// also the claim's case type and the RVS and case-rate code boxes of the same tab.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/suite/Components.h"

namespace entry {

namespace {

constexpr int kLatFirst = 6, kLatLast = 9; // Left, Right, Both, None
const char* const kLateralityCodes[] = {"L", "R", "B", "N"};

std::string fieldText(const db::Recordset& rs, const char* name) {
    const auto& v = rs.Fields(name);
    return v.IsNull() ? std::string() : v.Text();
}

// Position of the first `ch` in s at or after `from` (0-based), npos when absent.
std::size_t findFrom(const std::string& s, char ch, std::size_t from = 0) {
    return from >= s.size() ? std::string::npos : s.find(ch, from);
}

} // namespace

// ---- The grid's rows -------------------------------------------------------------------------------

namespace {

// Sets the row count of geDx; rows added after a numbered row carry the next number in column 0, so
// that the save keys them as the opening keys rows 1 to 25.
void setDxRows(ui::EditGrid& g, int n) {
    int old = g.Rows();
    g.Rows(n);
    for (int r = std::max(old, 1); r < n; ++r) {
        const std::string& prev = g.TextMatrix(r - 1, 0);
        if (r == 1)
            g.TextMatrix(r, 0, "1");
        else if (!prev.empty() && rt::IsNumeric(prev))
            g.TextMatrix(r, 0, std::to_string(static_cast<long>(rt::Val(prev)) + 1));
    }
}

// Grows geDx to n rows; a grid with more rows keeps them all (and what they hold).
void growDxRows(ui::EditGrid& g, int n) {
    if (n > g.Rows()) setDxRows(g, n);
}

// Grows geDx so that row r exists: no write goes past the last row.
void ensureDxRow(ui::EditGrid& g, int r) {
    if (r >= g.Rows()) setDxRows(g, r + 1);
}

// The number of ";"-separated pieces as the splitters count them: a trailing ";" adds none, ";;" an
// empty one. Also answers whether some piece carries "(" and ")".
int countPieces(std::string copy, bool* carriesCodes = nullptr) {
    int n = 0;
    while (!copy.empty()) {
        ++n;
        if (carriesCodes && copy.find('(') != std::string::npos && copy.find(')') != std::string::npos)
            *carriesCodes = true;
        auto s = copy.find(';');
        copy = s == std::string::npos ? std::string() : rt::Trim(copy.substr(s + 1));
    }
    return n;
}

} // namespace

void frmEntryACR::SplitDiagnosisText(std::string& text) {
    const int n = countPieces(text);
    int r = 1;
    while (!text.empty()) {
        auto s = text.find(';');
        ensureDxRow(geDx, r);
        if (s != std::string::npos) {
            geDx.TextMatrix(r, 1, rt::Trim(text.substr(0, s)));
            text = rt::Trim(text.substr(s + 1));
            if (r == n - 1) growDxRows(geDx, n + 1);
            ++r;
        } else {
            geDx.TextMatrix(r, 1, text);
            geDx.Row(r);
            // The grid only ever grows: rows below the pieces keep what the clerk or the claim put there.
            growDxRows(geDx, std::max(n + 1, 6));
            geDx.Row(std::max(n + 1, 6) - 1);
            text.clear();
        }
    }
    if (geDx.Rows() < 6) setDxRows(geDx, 6);
}

void frmEntryACR::SplitDiagnosisWithCodes(std::string& text) {
    const int n = countPieces(text, &DiagnosisHasCodes);
    int r = 1;
    while (!text.empty()) {
        auto s = text.find(';');
        ensureDxRow(geDx, r);
        if (s != std::string::npos) {
            std::string seg = rt::Trim(text.substr(0, s));
            auto a = seg.find('(');
            auto b = findFrom(seg, ')', a == std::string::npos ? 0 : a + 1);
            std::string code;
            if (b != std::string::npos) {
                auto from = a == std::string::npos ? 0 : a + 1;
                code = rt::Trim(seg.substr(from, b - from));
                DiagnosisHasCodes = true;
            } else {
                code = a == std::string::npos ? std::string() : rt::Trim(seg.substr(a + 1));
                DiagnosisHasCodes = false;
            }
            geDx.TextMatrix(r, 2, code);
            if (DiagnosisHasCodes)
                geDx.TextMatrix(r, 1, a == std::string::npos ? std::string() : rt::Trim(seg.substr(0, a)));
            else
                geDx.TextMatrix(r, 1, seg);
            text = rt::Trim(text.substr(s + 1));
            if (r == n - 1) growDxRows(geDx, n + 1);
            ++r;
        } else {
            std::string seg = rt::Trim(text);
            if (!seg.empty() && seg.find(')') == std::string::npos && seg.find('(') != std::string::npos)
                seg += ")";
            auto a = seg.find('(');
            auto b = findFrom(seg, ')', a == std::string::npos ? 0 : a + 1);
            if (a != std::string::npos) {
                geDx.TextMatrix(r, 2,
                                b != std::string::npos ? rt::Trim(seg.substr(a + 1, b - a - 1))
                                                       : seg.substr(a + 1));
                DiagnosisHasCodes = true;
                geDx.TextMatrix(r, 1, seg.substr(0, a));
            } else {
                geDx.TextMatrix(r, 1, text);
            }
            geDx.Row(r);
            // The grid only ever grows: rows below the pieces keep what the clerk or the claim put there.
            growDxRows(geDx, std::max(n + 1, 6));
            geDx.Row(std::max(n + 1, 6) - 1);
            text.clear();
        }
    }
    if (geDx.Rows() < 6) setDxRows(geDx, 6);
}

bool frmEntryACR::WithICDCode() {
    for (int i = 1; i < geDx.Rows(); ++i)
        if (!geDx.TextMatrix(i, 2).empty()) return true;
    return false;
}

std::string frmEntryACR::GetDiagnosisLaterality(const std::string& id, const std::string& diagId, int row) {
    auto rs = app::Connection().Open(
        "Select isnull(Laterality,'') Laterality, isnull(RVSCode,'') RVSCode, "
        "isnull(RelatedOperation,'') RelatedOperation,  isnull(DateOfOperation,'') DateOfOperation "
        "from Medicare..tbMedDiagnosis  where IDNum = " +
        db::Quote(rt::Trim(id)) + " and DiagID = " + db::Quote(diagId));
    if (rs.IsEOF()) return {};
    ensureDxRow(geDx, row);
    geDx.TextMatrix(row, 3, fieldText(rs, "RVSCode"));
    geDx.TextMatrix(row, 4, fieldText(rs, "RelatedOperation"));
    geDx.TextMatrix(row, 5, fieldText(rs, "DateOfOperation"));
    const std::string lat = fieldText(rs, "Laterality");
    for (int k = 0; k < 4; ++k)
        if (lat == kLateralityCodes[k]) geDx.TextMatrix(row, kLatFirst + k, "X");
    return {};
}

// ---- Medical records, case type, code boxes ------------------------------------------------------------

void frmEntryACR::GetPatientHistory() {
    const std::string a = rt::Trim(IdNum());
    const std::string& client = app::Shared().ClientName;
    if (client != "KUV") {
        std::string sql;
        if (claims::EndsInOutPatientLetter(a))
            sql = "Select Cast(isnull(Findings,'') As Varchar(250)) + '' + (Case When "
                  "IsNull(DiagnosisID1,'') = '' "
                  "then '' Else '(' + DiagnosisID1 + ')' End) as FinalDiagnosis from "
                  "Patient_Data..tbOutPatientHistory where IDNum = " +
                  db::Quote(a);
        else
            sql = "Select isnull(FinalDiagnosis,'') as FinalDiagnosis from Patient_Data..tbPatientHistory "
                  "where IDNum = " +
                  db::Quote(a);
        auto rs = app::Connection().Open(sql);
        if (!rs.IsEOF()) {
            std::string text = fieldText(rs, "FinalDiagnosis");
            if (client == "PWB")
                SplitDiagnosisWithCodes(text);
            else
                SplitDiagnosisText(text);
        }
    }
    if (!DiagnosisHasCodes) {
        auto rs = app::Connection().Open("Medic_GetDiagnosisNew " + db::Quote(a));
        int i = 1;
        for (; !rs.IsEOF(); rs.MoveNext(), ++i) {
            if (i >= geDx.Rows()) setDxRows(geDx, i + 1);
            geDx.TextMatrix(i, 2, rt::Trim(fieldText(rs, "ICDCode")));
        }
    }
}

std::string frmEntryACR::GetCaseType() {
    auto rs = app::Connection().Open(
        "Select Isnull(CaseType,'') CaseType, isnull(isPTB,'Y') isPTB from Medicare..tbMedActual "
        "where IDNum = " +
        db::Quote(IdNum()));
    std::string caseType;
    if (!rs.IsEOF()) {
        caseType = fieldText(rs, "CaseType");
        claimPTB_ = fieldText(rs, "isPTB");
    }
    return caseType.empty() ? "O" : caseType;
}

void frmEntryACR::GetRVSInfo(bool& found) {
    const std::string a = db::Quote(rt::Trim(IdNum()));
    auto rs =
        found ? app::Connection().Open("Select isnull(IllnessCode,'') IllnessCode, isnull(RVS,'') RVS From "
                                       "Medicare..tbMedPatient where IDNum = " +
                                       a)
              : app::Connection().Open("Select isnull(RVS,'') RVS From Medicare..tbMedActual where IDNum = " +
                                       a);
    if (rs.IsEOF()) return;
    txtRVS.Text(rt::Trim(fieldText(rs, "RVS")));
    if (found) txtIllnessCode.Text(fieldText(rs, "IllnessCode"));
}

void frmEntryACR::GetICDRVSInfo() {
    auto rs = app::Connection().Open(
        "Select isnull(FirstICDRVS,'') FirstICDRVS, isnull(SecondICDRVS,'') SecondICDRVS From "
        "Medicare..tbMedPatient where IDNum = " +
        db::Quote(rt::Trim(IdNum())));
    if (rs.IsEOF()) return;
    txtICDFirst.Text(rt::Trim(fieldText(rs, "FirstICDRVS")));
    txtICDSecond.Text(rt::Trim(fieldText(rs, "SecondICDRVS")));
}

// ---- The save --------------------------------------------------------------------------------------------

void frmEntryACR::SaveDiagnosis() {
    auto& shared = app::Shared();
    const std::string a = rt::Trim(txtPatInfo(0).Text());
    for (int r = 6; r <= 20; ++r) {
        const int k = r - 5;
        const bool has = geDx.Rows() > r;
        shared.Form2Diagnosis[k] = has ? geDx.TextMatrix(r, 1) : std::string();
        shared.Form2ICDCode[k] = has ? geDx.TextMatrix(r, 2) : std::string();
    }
    std::string call = "Medicare..Medic_SaveDiagnosis " + db::Quote(a);
    auto add = [&](const std::string* values, int from, int to) {
        for (int k = from; k <= to; ++k)
            call += "," + db::Quote(values[k]);
    };
    add(shared.Form2Diagnosis, 1, 10);
    add(shared.Form2ICDCode, 1, 10);
    add(shared.Form2Diagnosis, 11, 15);
    add(shared.Form2ICDCode, 11, 15);
    app::Connection().Execute(call);

    for (int r = 1; r < geDx.Rows(); ++r) {
        std::string lat;
        for (int c = kLatFirst; c <= kLatLast; ++c)
            if (geDx.TextMatrix(r, c) == "X") {
                lat = kLateralityCodes[c - kLatFirst];
                break;
            }
        bool filled = false;
        for (int c = 1; c <= 4; ++c)
            filled = filled || !geDx.TextMatrix(r, c).empty();
        // A row beyond the numbered ones is keyed by its row number, as it is inserted, so that a second
        // save updates it instead of adding it again.
        const std::string diagId = geDx.TextMatrix(r, 0).empty() ? std::to_string(r) : geDx.TextMatrix(r, 0);
        if (!filled) {
            // A row the clerk emptied takes its stored procedure, date and laterality with it; otherwise
            // they would come back at the next opening.
            if (app::DiagnosisExists(a, diagId))
                app::Connection().Execute("Delete from Medicare..tbMedDiagnosis where IdNum = " +
                                          db::Quote(a) + " and DiagID = " + db::Quote(diagId));
            continue;
        }
        const bool anyRows = rt::Val(app::GetDiagnosisCount(a)) > 0;
        const bool exists = app::DiagnosisExists(a, diagId);
        if (anyRows && exists) {
            app::Connection().Execute(
                "Update Medicare..tbMedDiagnosis set RVSCode = " + db::Quote(geDx.TextMatrix(r, 3)) + ",  " +
                "RelatedOperation = " + db::Quote(geDx.TextMatrix(r, 4)) + ", DateOfOperation = " +
                db::Quote(geDx.TextMatrix(r, 5)) + ",  Laterality = " + db::Quote(lat) +
                " where IdNum = " + db::Quote(txtPatInfo(0).Text()) + " and DiagID = " + db::Quote(diagId));
        } else {
            // The date goes in as typed: a blank before it would come back on the next load.
            app::Connection().Execute(
                "Insert into MEDICARE..tbMedDiagnosis  (DiagID, RVSCode, RelatedOperation, DateOfOperation, "
                "Laterality, IdNum)  Values  (" +
                db::Quote(diagId) + ", " + db::Quote(geDx.TextMatrix(r, 3)) + ", " +
                db::Quote(geDx.TextMatrix(r, 4)) + ", " + db::Quote(geDx.TextMatrix(r, 5)) + ", " +
                db::Quote(lat) + ", " + db::Quote(a) + ") ");
        }
    }
}

// ---- The clerk in the grid
// ---------------------------------------------------------------------------------

void frmEntryACR::geDx_KeyPress(int& KeyAscii) {
    // The written diagnosis is kept in upper case as typed, by the rule of every text (ñ to Ñ).
    if (geDx.Col() == 1 && KeyAscii > 0 && KeyAscii != 13)
        KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
    if (KeyAscii == 13 && geDx.Col() == 2) {
        const int r = geDx.Row();
        if (rt::Trim(geDx.TextMatrix(r, 1)).empty() && !rt::Trim(geDx.TextMatrix(r, 2)).empty()) {
            auto& icd = *app::Shared().ICDSearch;
            if (icd.ValidateICDCode(rt::UCase(geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection())) {
                geDx.TextMatrix(r, 1, icd.clsICD.Description);
                geDx.Text(rt::UCase(rt::Trim(geDx.Text())));
            }
        }
    }
    dxEntered_ = false;
    // The space bar is the keyboard's click on a laterality cell.
    CheckDiagnosisCell(KeyAscii == ' ');
}

void frmEntryACR::geDx_ValidateCell(int&) {
    // A diagnosis handed over whole (pasted, or from an editor that raised no keys) is upper-cased too.
    if (geDx.Col() == 1) {
        const std::string upper = rt::UCase(geDx.Text());
        if (upper != geDx.Text()) geDx.Text(upper);
        return;
    }
    if (geDx.Col() != 2) return;
    const int r = geDx.Row();
    if (!rt::Trim(geDx.TextMatrix(r, 1)).empty() || rt::Trim(geDx.TextMatrix(r, 2)).empty()) return;
    auto& icd = *app::Shared().ICDSearch;
    if (icd.ValidateICDCode(rt::UCase(geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection()))
        geDx.TextMatrix(r, 1, icd.clsICD.Description);
}

void frmEntryACR::geDx_EnterCell() {
    // Moving through the grid checks the cell but never changes a laterality.
    dxEnteredPassed_ = CheckDiagnosisCell();
    dxEntered_ = true;
}

void frmEntryACR::geDx_Click() {
    const bool entered = std::exchange(dxEntered_, false);
    const int c = geDx.Col();
    if (c < kLatFirst || c > kLatLast) return;
    // A click that moved into the cell had its checks run by the move: only the mark is left to set.
    if (!entered) {
        CheckDiagnosisCell(true);
    } else if (dxEnteredPassed_) {
        ToggleLaterality(geDx.Row(), c);
    }
}

// The chosen laterality column toggles between "X" and empty and the three others are emptied; the
// current column ends on "None".
void frmEntryACR::ToggleLaterality(int row, int col) {
    for (int k = kLatFirst; k <= kLatLast; ++k) {
        geDx.Col(k);
        const bool mark = k == col && geDx.TextMatrix(row, k) != "X";
        geDx.TextMatrix(row, k, mark ? "X" : "");
    }
}

bool frmEntryACR::CheckDiagnosisCell(bool toggleLaterality) {
    if (checkingDiagnosis_) return false;
    checkingDiagnosis_ = true;
    struct Guard {
        bool& b;
        ~Guard() { b = false; }
    } guard{checkingDiagnosis_};

    const int r = geDx.Row(), c = geDx.Col();
    auto say = [](const char* text) { ui::MsgBox(text, ui::vbOKOnly); };
    auto focus = [this] { geDx.SetFocus(); };

    if (r != 1 && r - 1 >= 1) {
        const int p = r - 1;
        auto E = [&](int col) { return geDx.TextMatrix(p, col).empty(); };
        auto F = [&](int col) { return !E(col); };
        const bool anyLatEmpty = E(6) || E(7) || E(8) || E(9);
        const bool anyLatFilled = F(6) || F(7) || F(8) || F(9);
        if (E(1) && E(2) && E(3) && E(4) && E(5) && anyLatEmpty) {
            say("Please complete the list above to proceed.");
            geDx.Row(p);
            focus();
            return false;
        }
        if ((E(1) || E(2)) && !anyLatFilled && F(3) && F(4) && F(5)) {
            say("No Laterality. Please do not leave it blank else select NONE");
            geDx.Row(p);
            focus();
            return false;
        }
        if (E(1) && F(2) && F(3) && F(4) && F(5) && anyLatFilled) {
            say("No Final Diagnosis. Please do not leave it blank else type N/A");
            geDx.Col(2);
            geDx.Row(p);
            focus();
            return false;
        }
        if (F(1) && E(2) && (anyLatFilled || E(3) || E(4) || E(5))) {
            say("No ICD10-Code. Please do not leave it blank else type N/A");
            geDx.Row(p);
            geDx.Col(2);
            focus();
            return false;
        }
        if (F(3) && E(4) && E(5) && (F(1) || F(2)) && anyLatEmpty) {
            say("Incomplete Procedure details. Please do not leave these blank else type N/A");
            geDx.Row(p);
            focus();
            return false;
        }
    }

    auto E = [&](int col) { return geDx.TextMatrix(r, col).empty(); };
    switch (c) {
    case 1:
    case 2:
    case 3:
        if (r != 1 && r - 1 >= 1) {
            const int p = r - 1;
            if (geDx.TextMatrix(p, 1).empty() && geDx.TextMatrix(p, 2).empty() &&
                geDx.TextMatrix(p, 3).empty()) {
                say("You can't proceed on the next line if the ICD-10 or RVS code is blank!");
                geDx.Row(p);
                focus();
            }
        }
        break;
    case 4:
        if (E(3)) {
            say("You can't proceed if the RVS is blank!");
            geDx.Col(3);
            focus();
        }
        break;
    case 5:
        if (E(4)) {
            say("You can't proceed if the Procedure is blank!");
            geDx.Col(4);
            focus();
        } else {
            geDx.Col(5);
        }
        break;
    case 6:
    case 7:
    case 8:
    case 9: {
        if (!E(4) && !E(5) && E(3)) {
            say("You can't proceed if the RVS is blank.");
            geDx.Col(3);
            focus();
        } else if (!E(3) && !E(5) && E(4)) {
            say("You can't proceed if the Procedure is blank.");
            geDx.Col(4);
            focus();
        } else if (!E(3) && !E(4) && E(5)) {
            say("You can't proceed if Date of procedure is blank.");
            geDx.Col(5);
            focus();
        } else if (E(3) + E(4) + E(5) >= 2) {
            say("You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.");
        } else {
            if (toggleLaterality) ToggleLaterality(r, c);
            return true;
        }
        return false;
    }
    default:
        break;
    }
    return true;
}

} // namespace entry
