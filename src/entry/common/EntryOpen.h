#pragma once
// Opening, closing and the patient's own boxes, as every entry window has them: the opening as one step
// that either fills the whole window or closes it, the write of a save or print with its failure told,
// the typing rules of the patient boxes, the tab pages' focus rule and the option groups as the claim's
// codes. Templated on the window.
#include <exception>
#include <string>

#include "app/Queries.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "entry/common/ClaimSave.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "platform/ui/Ui.h"

namespace entry::common {

// A flag that is up for as long as a step runs.
class FlagUp {
public:
    explicit FlagUp(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagUp() { flag_ = false; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;

private:
    bool& flag_;
};

// What the opening's read of the claim came to: the saved claim or the admission's record found, neither
// found, or nothing known because the read did not get through (a claim that exists is not "not found").
enum class ClaimRecord { Unread, Found, NotFound };

// What the clerk reads when the opening of the claim `idNum` failed with `e`. Another workstation's save
// that outlasted the wait is no fault of this claim: the clerk opens it again a moment later.
std::string OpeningFailure(const std::string& idNum, const std::exception& e);

// Runs `run`, an opening; when it fails the clerk is told why (once any read snapshot is let go) and the
// window closes without asking: a half-filled window would let a save write the half over the claim.
template <class Window, class Run> void RunOpeningOrClose(Window& w, bool& closeWithoutAsking, Run&& run) {
    try {
        run();
    } catch (const std::exception& e) {
        ui::MsgBox(OpeningFailure(w.IdNum(), e), ui::vbOKOnly | ui::vbCritical, "Medicare");
        closeWithoutAsking = true;
        w.Unload();
    }
}

// The opening `open`, over one state of the claim though another workstation may be saving it meanwhile.
template <class Window, class Open> void OpenOrClose(Window& w, bool& closeWithoutAsking, Open&& open) {
    RunOpeningOrClose(w, closeWithoutAsking, [&] {
        app::ReadSnapshot snapshot;
        open();
    });
}

// The same, with `opening` up while it runs: the handlers that write at once on a click (the filed mark)
// leave alone what the opening only shows.
template <class Window, class Open>
void OpenOrClose(Window& w, bool& closeWithoutAsking, bool& opening, Open&& open) {
    OpenOrClose(w, closeWithoutAsking, [&] {
        FlagUp up(opening);
        open();
    });
}

// The same for an opening that fills work tables first (`prepare`). They are written before the read
// snapshot, in a short save of their own that waits for another workstation's save as every save does: a
// write inside the snapshot could not wait (the engine refuses it at once while another workstation holds
// the write lock), and the opening would fail whenever anyone saved.
template <class Window, class Prepare, class Open>
void OpenOrClose(Window& w, bool& closeWithoutAsking, bool& opening, Prepare&& prepare, Open&& open) {
    RunOpeningOrClose(w, closeWithoutAsking, [&] {
        FlagUp up(opening);
        {
            db::Transaction write(app::Connection());
            prepare();
            write.Commit();
        }
        app::ReadSnapshot snapshot;
        open();
    });
}

// The claim's admission number as a window's property with no storage of its own: setting it writes the
// shared current admission number, and reading it returns what that holds at the moment.
struct SharedAdmissionNumber {
    std::string IdNum() const { return app::Shared().CurrentIDNum; }
    void IdNum(const std::string& value) { app::Shared().CurrentIDNum = value; }
};

// The write of a save or a print, `write`. True when it went through (the busy pointer stays for what
// follows). When it failed nothing of it was
// kept (the transaction rolled back): the clerk sees why and keeps everything typed, to correct it and try
// again.
template <class Window, class Write> bool WriteOrReport(Window& w, Write&& write) {
    try {
        write();
    } catch (const std::exception& e) {
        w.lblStatus.Caption("");
        ui::SetMousePointer(ui::vbDefault);
        ReportWriteFailure(w, e);
        return false;
    }
    return true;
}

// ---- The patient's own boxes ---------------------------------------------------------------------------

// Upper case as typed, by the one rule of every text (ñ to Ñ); Enter in the zip code brings its province
// and moves on, or opens the zip picker for a code the file does not hold.
template <class Window> void txtPatInfo_KeyPress(Window& w, int Index, int& KeyAscii) {
    if (KeyAscii != ui::vbKeyReturn) {
        if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
        return;
    }
    if (Index != 5) return;
    if (rt::Trim(w.txtPatInfo(5).Text()).empty()) {
        w.cmdFindZip_Click();
        return;
    }
    w.txtPatInfo(5).Commit();
    // A province brought (by the code or the picker): over the picker button to the field after it.
    if (Zip().FindZip(w.txtPatInfo(5).Text())) w.SendKeys("{TAB}");
}

template <class Window> void txtPatInfo_Change(Window& w, int Index) {
    if (Index != 5) return;
    auto& zip = app::Shared().ZipCodes;
    if (zip && zip->FindZip(w.txtPatInfo(5).Text())) w.txtPatInfo(6).Text(zip->Province);
    if (w.txtPatInfo(5).Text().empty()) w.txtPatInfo(6).Text("");
}

template <class Window> void UpDownAge_Change(Window& w, int step) {
    const double age = rt::Val(w.txtPatInfo(7).Text());
    if (step < 0 && age <= 0) return;
    w.txtPatInfo(7).Text(rt::PlainNumber(age + step));
}

// ---- Pages ------------------------------------------------------------------------------------------------

// Only the page shown takes the focus.
template <class Window> void ShowCurrentPage(Window& w) {
    for (int k = 0; k < w.frmMain.Count(); ++k)
        w.frmMain(k).Enabled(k == w.stMed.Tab());
}

// The first field of the page shown takes the focus, when it can.
template <class Window> void FocusPageField(Window& w) {
    ui::Control* first[] = {&w.txtMemNumber, &w.txtAdmDx, &w.geCharges, &w.geDoctors};
    const int tab = w.stMed.Tab();
    if (tab < 0 || tab > 3) return;
    if (first[tab]->Enabled()) w.MoveFocus(first[tab]);
}

// A tab page's first field takes the focus, except at the opening's first tab event (`skip`).
template <class Window> void stMed_GotFocus(Window& w, bool& skip) {
    if (skip) {
        skip = false;
        return;
    }
    FocusPageField(w);
}

template <class Window> void stMed_Click(Window& w, bool& skip) {
    ShowCurrentPage(w);
    stMed_GotFocus(w, skip);
}

// ---- Option groups as the claim's codes ------------------------------------------------------------------

template <class Window> std::string SexCode(const Window& w) {
    return w.optPatFemale.Value() ? "F" : "M";
}

template <class Window> std::string RelationshipCode(const Window& w) {
    if (w.optRel(1).Value()) return "S";
    if (w.optRel(2).Value()) return "C";
    if (w.optRel(3).Value()) return "P";
    return "";
}

template <class Window> std::string ConditionCode(const Window& w) {
    if (w.optCondition(0).Value()) return "D";
    if (w.optCondition(1).Value()) return "E";
    return "";
}

template <class Window> std::string CaseCode(const Window& w) {
    const char* letters[] = {"O", "I", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (w.optCase(i).Value()) return letters[i];
    return "";
}

// The case letter as Claim Form 2 writes it.
std::string CaseString(const std::string& letter);

// ---- Services of the opening --------------------------------------------------------------------------

// Whether the claim carries the filed mark; no claim row is not filed. A failure to read it is no answer
// ("not filed" would show a filed claim unfiled): it stops the opening.
bool IsClaimFiled(const std::string& idNum);
// Whether medical records hold diagnoses for the admission.
bool HasRecordsDiagnosis(const std::string& idNum);

// The case type the entry window opened with, beside the one the claim's computation held then. The
// computation's case type is the claim's (the computation may be saved again after the entry, under
// another case): the window shows it, and its save writes the case type into the computation only when the
// clerk changed it, or where the computation holds none yet.
struct CaseAtOpening {
    std::string computed; // the computation row's case type ("" without a row or a case type in it)
    std::string shown;    // the case the options showed once the window was filled
    bool Writes(const std::string& chosen) const { return computed.empty() || chosen != shown; }
};

// The option groups as codes, for the windows that read them (LoadSaveInfo, the prints): a window inherits
// them and declares again only what it reads otherwise.
template <class Window> class ClaimCodes {
public:
    std::string GetSex() const { return SexCode(self()); }                   // "F" or "M"
    std::string GetRelationship() const { return RelationshipCode(self()); } // "", "S", "C", "P"
    std::string GetCondition() const { return ConditionCode(self()); }       // "D", "E", "" when neither
    std::string GetCase() const { return CaseCode(self()); }                 // "O", "I", "C", "D", ""
    bool GetPTB() const { return self().optPTBYes.Value(); }
    static std::string GetCaseString(const std::string& letter) { return CaseString(letter); } // "A".."D", ""
    // Medical records hold diagnoses for the admission.
    static bool GetDiagnosis(const std::string& idNum) { return HasRecordsDiagnosis(idNum); }
    static std::string GetRelString(const std::string& code) {
        if (code == "S") return "Spouse";
        if (code == "C") return "Child";
        if (code == "P") return "Parent";
        return "";
    }

private:
    const Window& self() const { return static_cast<const Window&>(*this); }
};

// The admitting member type recorded for the admission, into txtMedCode and txtMedDescription.
template <class Window> void LoadAdmMedicareType(Window& w) {
    const std::string idNum = rt::Trim(w.IdNum());
    w.admittingTypeStamps_.Read(app::Connection(), db::StampedRecord::AdmittingMemberType(idNum));
    db::Recordset rs = app::Connection().Open("Medicare..Medic_GetAdmMedicareType " + db::Quote(idNum) + " ");
    w.txtMedCode.Text(rs.IsEOF() ? std::string() : rs.Fields("code").Text());
    w.txtMedDescription.Text(rs.IsEOF() ? std::string() : rs.Fields("Description").Text());
}

} // namespace entry::common
