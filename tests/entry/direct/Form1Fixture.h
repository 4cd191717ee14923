#pragma once
// Claim Form 1 over the demo hospital: the window reached as the main window's command reaches it (the
// shared hand-over, then loading), or the main window itself with its Claim Form 1 command. The demo's own
// Claim Form 1 patients: 26000861 D'SOUZA-PEÑA (a saved form, her husband's membership, doctor D008) and
// 26000862 MAÑALAC (no form yet); their members 19-000861002-7 (two confinements in other hospitals) and
// 19-000862003-4 (three).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Shared.h"
#include "entry/direct/frmForm1Entry.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "suite/Pickers.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/MainWindowRoads.h"
#include "support/WindowFixture.h"

namespace form1test {

inline constexpr const char* kSaved = "26000861";   // D'SOUZA-PEÑA, Claim Form 1 saved
inline constexpr const char* kUnsaved = "26000862"; // MAÑALAC, no Claim Form 1
inline constexpr const char* kSavedMember = "19-000861002-7";
inline constexpr const char* kUnsavedMember = "19-000862003-4";

class Form1Fixture : public testsupport::WindowFixture<entry::frmForm1Entry> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A hospital without the attending doctor's accreditation check (Save on from the start); the
        // doctor-check cases walk the demo's, which has it.
        app::Shared().EnablePFPHICValidCF1 = false;
        shell::RegisterWindows();
    }

    // The window loaded on an admission as the main window's command hands it over.
    entry::frmForm1Entry& OpenOnAdmission(const std::string& idNum) {
        auto& s = app::Shared();
        s.Form1IdNum = idNum;
        s.Form1Key = idNum;
        auto& w = Window();
        w.Show();
        return w;
    }

    // A date `days` from today, as the doctors' file keeps it ("MM/dd/yyyy").
    static std::string Day(int days) { return rt::Format(rt::Today().AddDays(days), "mm/dd/yyyy"); }

    // Doctor `code` with the validity period given ("" for none) and an accreditation number.
    void Doctor(const std::string& code, const std::string& from, const std::string& to, bool accredited = true) {
        Seed("DELETE FROM build_file.tbcoDoctor WHERE DoctorID = '" + code + "'");
        Seed("INSERT INTO build_file.tbcoDoctor (DoctorID, PhilHealthNum, PHICValidFrom, PHICExpireDate, LastName, "
             "FirstName, MiddleName) VALUES ('" +
             code + "', '" + (accredited ? "1100-0999999-9" : "") + "', " + (from.empty() ? "NULL" : "'" + from + "'") +
             ", " + (to.empty() ? "NULL" : "'" + to + "'") + ", 'TESTDOC', '" + code + "', 'X')");
    }

    // The admission date of `idNum`, `days` from today.
    void AdmittedOn(const std::string& idNum, int days) {
        Seed("UPDATE patient_data.tbPatient SET AdmDate = '" + rt::Format(rt::Today().AddDays(days), "yyyy-mm-dd") +
             " 08:00:00' WHERE IDNum = '" + idNum + "'");
    }

    // The doctor picker answers with `code` ("" closes it without a choice).
    void DoctorPickerAnswers(const std::string& code) {
        desk.OnModal<suite::frmDoctorList>("frmDoctorList", [code](suite::frmDoctorList& f) { Choose(f, code); });
    }
    void MemberPickerAnswers(const std::string& code) {
        desk.OnModal<suite::frmMemberList>("frmMemberList", [code](suite::frmMemberList& f) { Choose(f, code); });
    }
    void EmployerPickerAnswers(const std::string& code) {
        desk.OnModal<suite::frmEmployerList>("frmEmployerList", [code](suite::frmEmployerList& f) { Choose(f, code); });
    }
    static void Choose(suite::frmPickList& f, const std::string& code) {
        if (code.empty()) {
            f.cmdCancel.Click();
            return;
        }
        f.txtSearch.Text("");
        for (int r = f.grdList.FixedRows(); r < f.grdList.Rows(); ++r)
            if (f.grdList.TextMatrix(r, 0) == code) {
                f.grdList.Row(r);
                f.cmdOK.Click();
                return;
            }
        ADD_FAILURE() << code << " not in the list of " << f.Name();
        f.cmdCancel.Click();
    }

    // The grid's data rows, columns 1..11.
    std::vector<std::vector<std::string>> GridRows() {
        std::vector<std::vector<std::string>> rows;
        auto& g = Window().geList;
        for (int r = 1; r < g.Rows(); ++r) {
            std::vector<std::string> row;
            for (int c = 1; c <= 11; ++c)
                row.push_back(g.TextMatrix(r, c));
            rows.push_back(row);
        }
        return rows;
    }
    // The member's stored rows: order, period, hospital.
    std::vector<std::string> Stored(const std::string& member) {
        std::vector<std::string> out;
        auto rs = conn->Open("SELECT OrderNum, ConfinementPeriod, HospitalName FROM tbPHICOtherHospital WHERE "
                             "MemberNumber = '" + member + "' ORDER BY OrderNum");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text() + " " + rs.Fields(1).Text() + " " + rs.Fields(2).Text());
        return out;
    }
};

// The main window with its Claim Form 1 command.
class Form1FromMain : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        shell::UserSettings().Load_UserSetting();
        Main().Load();
    }
    shell::frmMedicare& Main() { return ui::Forms::Get<shell::frmMedicare>(); }
    // The clerk finds the patient on the In-Patient list, selects the row and chooses Claim Form 1.
    entry::frmForm1Entry& OpenFromMain(const std::string& name) {
        testsupport::Form1FromInPatientList(Main(), name);
        return Window();
    }
};

} // namespace form1test
