#pragma once
// The diagnosis grid geDx of an entry window: the clerk's checks while moving through it, the ICD-10
// confirmation, the medical-records fill and its text splitters, the saved diagnoses and their save;
// also the claim's case type and the RVS and case-rate code boxes of the same page. Templated on the
// window: it reads and writes geDx, txtPatInfo, txtRVS, txtIllnessCode, txtICDFirst, txtICDSecond and the
// grid's state (DiagnosisHasCodes, claimPTB_, checkingDiagnosis_, dxEntered_, dxEnteredPassed_).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/HospitalProfile.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/AdmissionNumber.h"
#include "entry/common/EntryLayout.h"
#include "lookup/frmDiagnosis.h"
#include "lookup/frmProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace entry::common {

constexpr int kLatFirst = 6, kLatLast = 9; // Left, Right, Both, None
inline constexpr const char* kLateralityCodes[] = {"L", "R", "B", "N"};

// A field's text, "" for NULL.
std::string fieldText(const db::Recordset& rs, const char* name);
// Position of the first `ch` in s at or after `from` (0-based), npos when absent.
std::size_t findFrom(const std::string& s, char ch, std::size_t from = 0);
// Sets the row count of geDx; rows added after a numbered row carry the next number in column 0, so
// that the save keys them as the opening keys rows 1 to 25.
void setDxRows(ui::EditGrid& g, int n);
// Grows geDx to n rows; a grid with more rows keeps them all (and what they hold).
void growDxRows(ui::EditGrid& g, int n);
// Grows geDx so that row r exists: no write goes past the last row.
void ensureDxRow(ui::EditGrid& g, int r);
// The splitters' end, with the last of n pieces written to row r: the grid holds the pieces and at least
// five rows, and the current row is the last of them.
void endDxPieces(ui::EditGrid& g, int r, int n);
// The number of ";"-separated pieces as the splitters count them: a trailing ";" adds none, ";;" an
// empty one. Also answers whether some piece carries "(" and ")".
int countPieces(std::string copy, bool* carriesCodes = nullptr);
// One diagnosis of a written final diagnosis, "TEXT (CODE)", as its text and code: the code stands between
// the first "(" and the ")" after it (or the end, when none closes it); no "(" is a diagnosis without a
// code, and "()" carries none either.
void splitCodedDiagnosis(const std::string& segment, std::string& diagnosis, std::string& code);

// ---- The clerk in the grid ------------------------------------------------------------------------------

// The chosen laterality column toggles between "X" and empty and the three others are emptied; the
// current column ends on "None".
template <class Window> void ToggleLaterality(Window& w, int row, int col) {
    for (int k = kLatFirst; k <= kLatLast; ++k) {
        w.geDx.Col(k);
        const bool mark = k == col && w.geDx.TextMatrix(row, k) != "X";
        w.geDx.TextMatrix(row, k, mark ? "X" : "");
    }
}

template <class Window> bool CheckDiagnosisCell(Window& w, bool toggleLaterality = false) {
    if (w.checkingDiagnosis_) return false;
    w.checkingDiagnosis_ = true;
    struct Guard {
        bool& b;
        ~Guard() { b = false; }
    } guard{w.checkingDiagnosis_};

    const int r = w.geDx.Row(), c = w.geDx.Col();
    auto say = [](const char* text) { ui::MsgBox(text, ui::vbOKOnly); };
    auto focus = [&w] { w.geDx.SetFocus(); };

    if (r != 1 && r - 1 >= 1) {
        const int p = r - 1;
        auto E = [&](int col) { return w.geDx.TextMatrix(p, col).empty(); };
        auto F = [&](int col) { return !E(col); };
        const bool anyLatEmpty = E(6) || E(7) || E(8) || E(9);
        const bool anyLatFilled = F(6) || F(7) || F(8) || F(9);
        if (E(1) && E(2) && E(3) && E(4) && E(5) && anyLatEmpty) {
            say("Please complete the list above to proceed.");
            w.geDx.Row(p);
            focus();
            return false;
        }
        if ((E(1) || E(2)) && !anyLatFilled && F(3) && F(4) && F(5)) {
            say("No Laterality. Please do not leave it blank else select NONE");
            w.geDx.Row(p);
            focus();
            return false;
        }
        if (E(1) && F(2) && F(3) && F(4) && F(5) && anyLatFilled) {
            say("No Final Diagnosis. Please do not leave it blank else type N/A");
            w.geDx.Col(2);
            w.geDx.Row(p);
            focus();
            return false;
        }
        if (F(1) && E(2) && (anyLatFilled || E(3) || E(4) || E(5))) {
            say("No ICD10-Code. Please do not leave it blank else type N/A");
            w.geDx.Row(p);
            w.geDx.Col(2);
            focus();
            return false;
        }
        if (F(3) && E(4) && E(5) && (F(1) || F(2)) && anyLatEmpty) {
            say("Incomplete Procedure details. Please do not leave these blank else type N/A");
            w.geDx.Row(p);
            focus();
            return false;
        }
    }

    auto E = [&](int col) { return w.geDx.TextMatrix(r, col).empty(); };
    switch (c) {
    case 1:
    case 2:
    case 3:
        if (r != 1 && r - 1 >= 1) {
            const int p = r - 1;
            if (w.geDx.TextMatrix(p, 1).empty() && w.geDx.TextMatrix(p, 2).empty() &&
                w.geDx.TextMatrix(p, 3).empty()) {
                say("You can't proceed on the next line if the ICD-10 or RVS code is blank!");
                w.geDx.Row(p);
                focus();
            }
        }
        break;
    case 4:
        if (E(3)) {
            say("You can't proceed if the RVS is blank!");
            w.geDx.Col(3);
            focus();
        }
        break;
    case 5:
        if (E(4)) {
            say("You can't proceed if the Procedure is blank!");
            w.geDx.Col(4);
            focus();
        } else {
            w.geDx.Col(5);
        }
        break;
    case 6:
    case 7:
    case 8:
    case 9: {
        if (!E(4) && !E(5) && E(3)) {
            say("You can't proceed if the RVS is blank.");
            w.geDx.Col(3);
            focus();
        } else if (!E(3) && !E(5) && E(4)) {
            say("You can't proceed if the Procedure is blank.");
            w.geDx.Col(4);
            focus();
        } else if (!E(3) && !E(4) && E(5)) {
            say("You can't proceed if Date of procedure is blank.");
            w.geDx.Col(5);
            focus();
        } else if (E(3) + E(4) + E(5) >= 2) {
            say("You can't proceed if one of the following are blank: RVS/Procedure/Date of Procedure.");
        } else {
            if (toggleLaterality) ToggleLaterality(w, r, c);
            return true;
        }
        return false;
    }
    default:
        break;
    }
    return true;
}

template <class Window> void SplitDiagnosisText(Window& w, std::string& text) {
    const int n = countPieces(text);
    int r = 1;
    while (!text.empty()) {
        auto s = text.find(';');
        ensureDxRow(w.geDx, r);
        if (s != std::string::npos) {
            w.geDx.TextMatrix(r, 1, rt::Trim(text.substr(0, s)));
            text = rt::Trim(text.substr(s + 1));
            if (r == n - 1) growDxRows(w.geDx, n + 1);
            ++r;
        } else {
            w.geDx.TextMatrix(r, 1, text);
            endDxPieces(w.geDx, r, n);
            text.clear();
        }
    }
    if (w.geDx.Rows() < 6) setDxRows(w.geDx, 6);
}

// A written final diagnosis of medical records into rows of text and ICD-10 code: a diagnosis may carry
// its code in parentheses ("PNEUMONIA (J18.9); ANEMIA"). Only a diagnosis that carries a code writes the
// code column; the others leave the code their row holds. DiagnosisHasCodes answers whether any diagnosis
// of this text carried one (the patient-history fill adds the coded diagnoses of medical records only
// when none did).
template <class Window> void SplitDiagnosisWithCodes(Window& w, std::string& text) {
    const int n = countPieces(text);
    w.DiagnosisHasCodes = false;
    int r = 1;
    while (!text.empty()) {
        auto s = text.find(';');
        ensureDxRow(w.geDx, r);
        const bool last = s == std::string::npos;
        const std::string seg = rt::Trim(last ? text : text.substr(0, s));
        std::string diagnosis, code;
        splitCodedDiagnosis(seg, diagnosis, code);
        if (!code.empty()) {
            w.geDx.TextMatrix(r, 2, code);
            w.DiagnosisHasCodes = true;
        }
        // The last diagnosis keeps its text as written (a blank before its code stays).
        if (last) diagnosis = seg.find('(') == std::string::npos ? text : seg.substr(0, seg.find('('));
        w.geDx.TextMatrix(r, 1, diagnosis);
        if (!last) {
            text = rt::Trim(text.substr(s + 1));
            if (r == n - 1) growDxRows(w.geDx, n + 1);
            ++r;
        } else {
            endDxPieces(w.geDx, r, n);
            text.clear();
        }
    }
    if (w.geDx.Rows() < 6) setDxRows(w.geDx, 6);
}

template <class Window> bool WithICDCode(Window& w) {
    for (int i = 1; i < w.geDx.Rows(); ++i)
        if (!w.geDx.TextMatrix(i, 2).empty()) return true;
    return false;
}

template <class Window>
std::string GetDiagnosisLaterality(Window& w, const std::string& id, const std::string& diagId, int row) {
    auto rs = app::Connection().Open(
        "Select isnull(Laterality,'') Laterality, isnull(RVSCode,'') RVSCode, "
        "isnull(RelatedOperation,'') RelatedOperation,  isnull(DateOfOperation,'') DateOfOperation "
        "from Medicare..tbMedDiagnosis  where IDNum = " +
        db::Quote(rt::Trim(id)) + " and DiagID = " + db::Quote(diagId));
    if (rs.IsEOF()) return {};
    ensureDxRow(w.geDx, row);
    w.geDx.TextMatrix(row, 3, fieldText(rs, "RVSCode"));
    w.geDx.TextMatrix(row, 4, fieldText(rs, "RelatedOperation"));
    w.geDx.TextMatrix(row, 5, fieldText(rs, "DateOfOperation"));
    const std::string lat = fieldText(rs, "Laterality");
    for (int k = 0; k < 4; ++k)
        if (lat == kLateralityCodes[k]) w.geDx.TextMatrix(row, kLatFirst + k, "X");
    return {};
}

template <class Window> void GetPatientHistory(Window& w) {
    const std::string a = rt::Trim(w.IdNum());
    if (app::profile::ReadsRecordsDiagnosis()) {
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
            if (app::profile::ReadsRecordsDiagnosisCodes())
                w.SplitDiagnosisWithCodes(text);
            else
                w.SplitDiagnosisText(text);
        }
    }
    if (!w.DiagnosisHasCodes) {
        auto rs = app::Connection().Open("Medic_GetDiagnosisNew " + db::Quote(a));
        int i = 1;
        for (; !rs.IsEOF(); rs.MoveNext(), ++i) {
            if (i >= w.geDx.Rows()) setDxRows(w.geDx, i + 1);
            w.geDx.TextMatrix(i, 2, rt::Trim(fieldText(rs, "ICDCode")));
        }
    }
}

// ---- The look-ups of the page ---------------------------------------------------------------------------

// The ICD-10 description of a code as the database has it (blanks around the code do not count); "" when
// the database has none.
std::string GetICDDescription(const std::string& code);

// "&ICD10 Search Diagnosis": the code chosen in the suite's ICD-10 search goes into the current row, and
// its description (the database's, else the search's own) into the row's diagnosis when that is still
// empty: a diagnosis the clerk or medical records wrote is never replaced, and never by an empty text. The
// cursor stays on the row that got the code. Closing the search without a choice changes nothing.
template <class Window> void IcdSearchIntoGrid(Window& w) {
    auto& icd = *app::Shared().ICDSearch;
    if (!icd.ValidateICDCode("", "Diagnosis", &app::Connection())) return;
    // With the title row current (no data row chosen yet) the code goes into the first row, never
    // among the column titles.
    const int r = std::max(w.geDx.Row(), 1);
    ensureDxRow(w.geDx, r);
    const std::string code = icd.clsICD.ICDCode;
    w.geDx.TextMatrix(r, 2, code);
    if (rt::Trim(w.geDx.TextMatrix(r, 1)).empty()) {
        std::string description = w.GetICDDescription(code);
        if (rt::Trim(description).empty()) description = icd.clsICD.Description;
        if (!rt::Trim(description).empty()) w.geDx.TextMatrix(r, 1, description);
    }
    w.geDx.Row(r);
}

// The diagnosis texts and codes of the grid (columns 1 and 2), its row count and current row: what a fill
// from medical records may change.
struct DxTexts {
    int rows = 0, row = 0;
    std::vector<std::pair<std::string, std::string>> cells;
    bool hasCodes = false;
};
template <class Window> DxTexts SnapDxTexts(Window& w) {
    DxTexts t{w.geDx.Rows(), w.geDx.Row(), {}, w.DiagnosisHasCodes};
    for (int r = 0; r < t.rows; ++r)
        t.cells.push_back({w.geDx.TextMatrix(r, 1), w.geDx.TextMatrix(r, 2)});
    return t;
}
template <class Window> void RestoreDxTexts(Window& w, const DxTexts& t) {
    if (w.geDx.Rows() > t.rows) w.geDx.Rows(t.rows);
    for (int r = 1; r < t.rows; ++r) {
        w.geDx.TextMatrix(r, 1, t.cells[static_cast<std::size_t>(r)].first);
        w.geDx.TextMatrix(r, 2, t.cells[static_cast<std::size_t>(r)].second);
    }
    w.geDx.Row(t.row);
    w.DiagnosisHasCodes = t.hasCodes;
}
// Whether a fill changed a diagnosis or code the grid already held (filling empty cells changes none).
template <class Window> bool DxTextsReplaced(Window& w, const DxTexts& before) {
    for (int r = 1; r < before.rows && r < w.geDx.Rows(); ++r) {
        const auto& [text, code] = before.cells[static_cast<std::size_t>(r)];
        if ((!rt::Trim(text).empty() && w.geDx.TextMatrix(r, 1) != text) ||
            (!rt::Trim(code).empty() && w.geDx.TextMatrix(r, 2) != code))
            return true;
    }
    return false;
}

// "&Medical Records Diagnosis": shows what medical records recorded; a grid without any ICD-10 code takes
// their first five codes in rows 1 to 5; the written final diagnosis is split into the grid (with its
// codes in parentheses where the hospital writes them so), unless the hospital keeps it out. The split
// fills empty rows freely; over diagnoses the grid already holds (the claim's saved ones, the clerk's) it
// writes only when the clerk agrees, and No leaves them as they were.
template <class Window> void MedicalRecordsDiagnosis(Window& w) {
    auto& records = ui::Forms::Get<lookup::frmDiagnosis>();
    records.IdNum(w.IdNum());
    records.Show(ui::vbModal);
    // Codes and texts of medical records may replace each other row for row (the written diagnosis's own
    // codes over the coded ones); what counts is what the grid held before the button.
    const DxTexts held = SnapDxTexts(w);
    if (!w.WithICDCode()) {
        for (int r = 1; r <= 5; ++r) {
            ensureDxRow(w.geDx, r);
            w.geDx.TextMatrix(r, 2, records.ICD[r]);
        }
    }
    if (app::profile::ReadsRecordsDiagnosis()) {
        std::string text = records.Diag1();
        const DxTexts before = SnapDxTexts(w);
        if (app::profile::ReadsRecordsDiagnosisCodes())
            w.SplitDiagnosisWithCodes(text);
        else
            w.SplitDiagnosisText(text);
        if (DxTextsReplaced(w, held) &&
            ui::MsgBox("The diagnosis grid already holds final diagnoses. Replace them with the final "
                       "diagnosis written by medical records?",
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                       "Medical Records Diagnosis") != ui::vbYes) {
            RestoreDxTexts(w, before);
            return;
        }
    }
    if (app::profile::RereadsHistoryAfterRecordsDiagnosis()) w.GetPatientHistory();
}

// "&Medical Records Procedures": the procedures medical records recorded, shown only.
template <class Window> void ShowMedicalRecordsProcedures(Window& w) {
    auto& procedures = ui::Forms::Get<lookup::frmProcedures>();
    procedures.IdNum(w.IdNum());
    procedures.Show(ui::vbModal);
}

template <class Window> std::string GetCaseType(Window& w) {
    auto rs = app::Connection().Open(
        "Select Isnull(CaseType,'') CaseType, isnull(isPTB,'Y') isPTB from Medicare..tbMedActual "
        "where IDNum = " +
        db::Quote(w.IdNum()));
    std::string caseType;
    // A claim without a computation row has no PTB answer: not the one of the claim read before it.
    w.claimPTB_.clear();
    if (!rs.IsEOF()) {
        caseType = fieldText(rs, "CaseType");
        w.claimPTB_ = fieldText(rs, "isPTB");
    }
    return caseType.empty() ? "O" : caseType;
}

template <class Window> void GetRVSInfo(Window& w, bool& found) {
    const std::string a = db::Quote(rt::Trim(w.IdNum()));
    auto rs =
        found ? app::Connection().Open("Select isnull(IllnessCode,'') IllnessCode, isnull(RVS,'') RVS From "
                                       "Medicare..tbMedPatient where IDNum = " +
                                       a)
              : app::Connection().Open("Select isnull(RVS,'') RVS From Medicare..tbMedActual where IDNum = " +
                                       a);
    if (rs.IsEOF()) return;
    w.txtRVS.Text(rt::Trim(fieldText(rs, "RVS")));
    if (found) w.txtIllnessCode.Text(fieldText(rs, "IllnessCode"));
}

template <class Window> void GetICDRVSInfo(Window& w) {
    auto rs = app::Connection().Open(
        "Select isnull(FirstICDRVS,'') FirstICDRVS, isnull(SecondICDRVS,'') SecondICDRVS From "
        "Medicare..tbMedPatient where IDNum = " +
        db::Quote(rt::Trim(w.IdNum())));
    if (rs.IsEOF()) return;
    w.txtICDFirst.Text(rt::Trim(fieldText(rs, "FirstICDRVS")));
    w.txtICDSecond.Text(rt::Trim(fieldText(rs, "SecondICDRVS")));
}

// Rows 6 to 20 of the grid, which the claim object does not carry, by their stored procedure; also the
// shared values Claim Form 2 prints them from.
template <class Window> void SaveExtraDiagnoses(Window& w) {
    auto& shared = app::Shared();
    const std::string a = rt::Trim(w.txtPatInfo(0).Text());
    for (int r = 6; r <= 20; ++r) {
        const int k = r - 5;
        const bool has = w.geDx.Rows() > r;
        shared.Form2Diagnosis[k] = has ? w.geDx.TextMatrix(r, 1) : std::string();
        shared.Form2ICDCode[k] = has ? w.geDx.TextMatrix(r, 2) : std::string();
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
}

// The extra diagnoses, then the procedure details and laterality of every row.
template <class Window> void SaveDiagnosis(Window& w) {
    SaveExtraDiagnoses(w);
    const std::string a = rt::Trim(w.txtPatInfo(0).Text());
    for (int r = 1; r < w.geDx.Rows(); ++r) {
        std::string lat;
        for (int c = kLatFirst; c <= kLatLast; ++c)
            if (w.geDx.TextMatrix(r, c) == "X") {
                lat = kLateralityCodes[c - kLatFirst];
                break;
            }
        bool filled = false;
        for (int c = 1; c <= 4; ++c)
            filled = filled || !w.geDx.TextMatrix(r, c).empty();
        // A row beyond the numbered ones is keyed by its row number, as it is inserted, so that a second
        // save updates it instead of adding it again.
        const std::string diagId =
            w.geDx.TextMatrix(r, 0).empty() ? std::to_string(r) : w.geDx.TextMatrix(r, 0);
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
                "Update Medicare..tbMedDiagnosis set RVSCode = " + db::Quote(w.geDx.TextMatrix(r, 3)) +
                ",  " + "RelatedOperation = " + db::Quote(w.geDx.TextMatrix(r, 4)) + ", DateOfOperation = " +
                db::Quote(w.geDx.TextMatrix(r, 5)) + ",  Laterality = " + db::Quote(lat) +
                " where IdNum = " + db::Quote(w.txtPatInfo(0).Text()) + " and DiagID = " + db::Quote(diagId));
        } else {
            // The date goes in as typed: a blank before it would come back on the next load.
            app::Connection().Execute(
                "Insert into MEDICARE..tbMedDiagnosis  (DiagID, RVSCode, RelatedOperation, DateOfOperation, "
                "Laterality, IdNum)  Values  (" +
                db::Quote(diagId) + ", " + db::Quote(w.geDx.TextMatrix(r, 3)) + ", " +
                db::Quote(w.geDx.TextMatrix(r, 4)) + ", " + db::Quote(w.geDx.TextMatrix(r, 5)) + ", " +
                db::Quote(lat) + ", " + db::Quote(a) + ") ");
        }
    }
}

template <class Window> void geDx_KeyPress(Window& w, int& KeyAscii) {
    // The written diagnosis is kept in upper case as typed, by the rule of every text (ñ to Ñ).
    if (w.geDx.Col() == 1 && KeyAscii > 0 && KeyAscii != 13)
        KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
    if (KeyAscii == 13 && w.geDx.Col() == 2) {
        const int r = w.geDx.Row();
        if (rt::Trim(w.geDx.TextMatrix(r, 1)).empty() && !rt::Trim(w.geDx.TextMatrix(r, 2)).empty()) {
            auto& icd = *app::Shared().ICDSearch;
            if (icd.ValidateICDCode(rt::UCase(w.geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection())) {
                w.geDx.TextMatrix(r, 1, icd.clsICD.Description);
                w.geDx.Text(rt::UCase(rt::Trim(w.geDx.Text())));
            }
        }
    }
    w.dxEntered_ = false;
    // The space bar is the keyboard's click on a laterality cell.
    CheckDiagnosisCell(w, KeyAscii == ' ');
}

template <class Window> void geDx_ValidateCell(Window& w, int&) {
    // A diagnosis handed over whole (pasted, or from an editor that raised no keys) is upper-cased too.
    if (w.geDx.Col() == 1) {
        const std::string upper = rt::UCase(w.geDx.Text());
        if (upper != w.geDx.Text()) w.geDx.Text(upper);
        return;
    }
    if (w.geDx.Col() != 2) return;
    const int r = w.geDx.Row();
    if (!rt::Trim(w.geDx.TextMatrix(r, 1)).empty() || rt::Trim(w.geDx.TextMatrix(r, 2)).empty()) return;
    auto& icd = *app::Shared().ICDSearch;
    if (icd.ValidateICDCode(rt::UCase(w.geDx.TextMatrix(r, 2)), "Diagnosis", &app::Connection()))
        w.geDx.TextMatrix(r, 1, icd.clsICD.Description);
}

template <class Window> void geDx_EnterCell(Window& w) {
    // Moving through the grid checks the cell but never changes a laterality.
    w.dxEnteredPassed_ = CheckDiagnosisCell(w);
    w.dxEntered_ = true;
}

template <class Window> void geDx_Click(Window& w) {
    const bool entered = std::exchange(w.dxEntered_, false);
    const int c = w.geDx.Col();
    if (c < kLatFirst || c > kLatLast) return;
    // A click that moved into the cell had its checks run by the move: only the mark is left to set.
    if (!entered) {
        CheckDiagnosisCell(w, true);
    } else if (w.dxEnteredPassed_) {
        ToggleLaterality(w, w.geDx.Row(), c);
    }
}

template <class Window> void InitDiagnosisGrid(Window& w) {
    ShapeGrid(w.geDx, 9, 30,
              "<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures |<Date of Operation "
              "|<Left |<Right |<Both |<None");
    const int widths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700, 700};
    for (int c = 0; c < 10; ++c)
        w.geDx.ColWidth(c, widths[c]);
    for (int r = 1; r <= 25 && r < w.geDx.Rows(); ++r)
        w.geDx.TextMatrix(r, 0, std::to_string(r));
    for (int c = 1; c <= 5; ++c)
        w.geDx.TextMatrix(w.geDx.Row(), c, "");
    for (int c = 6; c <= 9; ++c)
        w.geDx.ColLocked(c, true);
    w.geDx.ColMaxLength(1, 250);
    w.geDx.ColType(1, 0);
}

// Shows the first `limit` of a claim's diagnoses in rows 1.. of the diagnosis grid, then calls
// `each(row, item)`. More diagnoses than the grid has rows: the grid grows, numbering its new rows, since
// the save writes the grid back and a diagnosis left out of it would be dropped from the claim.
template <class Each>
void ShowDiagnosisRows(ui::EditGrid& grid, const suite::ClaimDiagnoses& diagnoses, int limit, Each each) {
    const int count = std::min(limit, diagnoses.Count());
    for (int i = 1; i <= count; ++i) {
        const auto& item = diagnoses.Item(i);
        if (i >= grid.Rows()) {
            grid.Rows(i + 1);
            grid.TextMatrix(i, 0, std::to_string(i));
        }
        grid.TextMatrix(i, 1, item.DiagnosisText);
        grid.TextMatrix(i, 2, item.ICDCode);
        each(i, item);
    }
}

template <class Window> void LoadSavedDiagnoses(Window& w, int limit) {
    ShowDiagnosisRows(w.geDx, app::Shared().ClassMedicareObject->History.Diagnoses, limit,
                      [&w](int row, const suite::ClaimDiagnosis& item) {
                          w.GetDiagnosisLaterality(w.txtPatInfo(0).Text(), std::to_string(item.DiagID), row);
                      });
}

} // namespace entry::common
