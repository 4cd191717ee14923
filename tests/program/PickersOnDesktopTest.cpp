// The pickers and the entry window's closing question on the Qt desktop, with keys pressed on the drawn
// widgets as a clerk presses them: Esc closes a picker without a choice, typing searches, Enter takes the
// selected row; closing the entry window with changes asks with No as the default button.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDate>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "OnDesktop.h"
#include "ProgramApplication.h"
#include "accounts/frmSearchOR.h"
#include "app/Components.h"
#include "entry/acr/frmEntryACR.h"
#include "lookup/ListPatients.h"
#include "lookup/frmMedType.h"
#include "lookup/frmRVS.h"
#include "lookup/frmSearch.h"
#include "lookup/frmSearcher.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtDesktop.h"
#include "suite/Components.h"
#include "rates/CaseRateWindow.h"
#include "rates/frmLookUp.h"
#include "support/WindowFixture.h"

namespace {

using testprogram::OnDesktop;
using testprogram::QuestionBox;

using MedTypeOnDesktop = OnDesktop<lookup::frmMedType>;

TEST_F(MedTypeOnDesktop, EscClosesWithoutAChoiceTypingSearchesAndEnterTakesTheRow) {
    struct Case {
        const char* name;
        std::function<void(MedTypeOnDesktop&, qtui::FormWindow&, lookup::frmMedType&)> act;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"Esc", [](auto&, qtui::FormWindow& w, lookup::frmMedType&) { Key(w, Qt::Key_Escape); }, ""},
        {"typed, then Enter",
         [](auto&, qtui::FormWindow& w, lookup::frmMedType& f) {
             Typed(w, f.txtSearch, "self");
             Key(w, Qt::Key_Return);
         },
         "SELF"},
        {"down the list, then Enter",
         [](auto&, qtui::FormWindow& w, lookup::frmMedType& f) {
             Typed(w, f.txtSearch, "");
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Return);
         },
         "GSIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = this->Window();
        EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) { c.act(*this, w, f); }));
        EXPECT_EQ(f.PHICCode(), c.code);
    }
    EXPECT_TRUE(boxes.empty());
}

using PackagesOnDesktop = OnDesktop<lookup::frmSearcher>;

TEST_F(PackagesOnDesktop, TypingSearchesEnterTakesTheFoundRowAndEscTakesNothing) {
    auto& f = this->Window();
    f.Query("Patient_Data..sp_Adm_SearchPackage '##'");
    f.Criteria("");
    f.SearchCaption("Type of Package");
    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) {
        auto* edit = qobject_cast<QLineEdit*>(w.WidgetFor(f.txtSearchStr));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "ncp-");
        Key(w, Qt::Key_Return);
    }));
    EXPECT_TRUE(f.Valid());
    EXPECT_EQ(f.code(), "NCP-NBS");

    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) { Key(w, Qt::Key_Escape); }));
    EXPECT_FALSE(f.Valid());
}

using PatientSearchOnDesktop = OnDesktop<lookup::frmSearch>;

TEST_F(PatientSearchOnDesktop, EscClosesTheSearchWithoutAChoice) {
    app::Shared().Form1Key = "OLDKEY";
    auto& f = this->Window();
    f.Search("ZZZ");
    EXPECT_TRUE(ShowModal(f, [&](qtui::FormWindow& w) {
        Typed(w, f.txtSearch, "");
        Key(w, Qt::Key_Escape);
    }));
    EXPECT_EQ(app::Shared().Form1Key, "OLDKEY");
}

// ---- Every picker from the keyboard alone ------------------------------------------------------------

// A computation window as the case-rate picker sees it, which keeps the code of the case rate chosen.
class ChosenCaseRate : public rates::CaseRateWindow {
public:
    std::string code;
    rates::CaseRateAdmission PickerAdmission() const override { return {"", "03/20/2024", "P24000999", "40", ""}; }
    std::string PickerPatientType() const override { return "OUTPATIENT"; }
    std::string CaseRateDescription(int) const override { return "NONE"; }
    void CaseRateMultiplier(int, std::int16_t) override {}
    void ShowCaseRate(int, const std::string&, const std::string& chosen, const std::string&) override {
        code = chosen;
    }
    void ComputePackage(std::int16_t, const std::string&) override {}
    std::string CaseRatePF(int) const override { return "0"; }
    void CaseRatePF(int, const std::string&) override {}
    void TotalPF(const std::string&) override {}
    void EnableCaseRateSearch(int, bool) override {}
    void EnableManual(bool) override {}
    void EnableManualAllocate(bool) override {}
    void EnableSave(bool) override {}
};

// What the clerk does in one window, by keys only: the text typed where the focus is, then the keys pressed.
struct Keystrokes {
    QString typed;
    std::vector<QKeyCombination> keys;
};

// A picker as its opener shows it, answering what was chosen ("" for nothing), and the clerk's keys in each
// window that opens (the RVS picker lists what its search finds in a window of its own).
struct PickerCase {
    const char* name;
    std::function<std::string()> open;
    std::map<std::string, std::string> focusedBox; // window -> the control the window opens focused
    std::map<std::string, Keystrokes> keys;       // window -> what the clerk types there
    std::string chosen;
};

class PickersByKeys : public OnDesktop<lookup::frmMedType> {
protected:
    void SetUp() override {
        OnDesktop::SetUp();
        app::Shared().isAllowNewSearchingCaseRate = true; // as the settings loader leaves it
    }

    // Opens the picker; in every window that opens the focus is checked and the keys go to the widget that
    // has the focus, never to one the test chose.
    std::string Play(const PickerCase& c) {
        qt->ModalHook = [&](ui::Form& shown) {
            qtui::FormWindow* w = Drawn(shown);
            if (!w) return;
            SCOPED_TRACE(shown.Name());
            if (auto box = c.focusedBox.find(shown.Name()); box != c.focusedBox.end()) {
                ui::Control* active = shown.ActiveControl();
                EXPECT_EQ(active ? active->Name() : "(none)", box->second);
                QWidget* focused = QApplication::focusWidget();
                EXPECT_TRUE(active && focused && (w->WidgetFor(*active) == focused ||
                                                  w->WidgetFor(*active)->isAncestorOf(focused)))
                    << "Qt's focus is not on " << box->second;
            }
            auto keys = c.keys.find(shown.Name());
            if (keys == c.keys.end()) {
                ADD_FAILURE() << "unexpected window " << shown.Name();
                shown.Unload();
                return;
            }
            if (!keys->second.typed.isEmpty()) {
                QWidget* target = QApplication::focusWidget();
                if (!target || target->window() != w) target = w;
                QTest::keyClicks(target, keys->second.typed);
            }
            for (QKeyCombination k : keys->second.keys) {
                if (!shown.IsLoaded() || !shown.Visible()) break;
                QWidget* target = QApplication::focusWidget();
                if (!target || target->window() != w) target = w;
                QTest::keyClick(target, k.key(), k.keyboardModifiers());
                // An access key clicks its button the way a person sees it, a moment later.
                if (k.keyboardModifiers() & Qt::AltModifier) QTest::qWait(250);
                QCoreApplication::processEvents();
            }
            if (shown.IsLoaded() && shown.Visible()) {
                ADD_FAILURE() << shown.Name() << " is still open after the keys";
                shown.Unload();
            }
        };
        std::string chosen = c.open();
        qt->ModalHook = nullptr;
        return chosen;
    }
};

TEST_F(PickersByKeys, EveryPickerSearchesMovesAndChoosesFromTheKeyboard) {
    ChosenCaseRate computation;
    auto caseRate = [&computation] {
        computation.code.clear();
        computation.ServeCaseRatePicker();
        auto& p = ui::Forms::Get<rates::frmLookUp>();
        p.strCase = "1";
        p.strPatType = "OUTPATIENT";
        p.Show(ui::vbModal);
        return computation.code;
    };
    auto doctor = [] { return app::DoctorSearch().PickDoctor(""); };
    auto zip = [] { return app::ZipCodeList().PickZip(""); };
    auto member = [] { return app::MemberSearch().PickMember("", ""); };
    auto icd = [] {
        suite::IcdSearch search;
        return search.ValidateICDCode("", "Diagnosis", &app::Connection()) ? search.clsICD.ICDCode : std::string();
    };
    auto rvsList = [] { return app::RVSObject().PickRVS("") ? app::RVSObject().RVSCode() : std::string(); };
    auto rvs = [] {
        auto& f = ui::Forms::Get<lookup::frmRVS>();
        f.RVSCode.clear();
        f.Show(ui::vbModal);
        return f.RVSCode;
    };
    auto medType = [] {
        auto& f = ui::Forms::Get<lookup::frmMedType>();
        f.Show(ui::vbModal);
        return f.PHICCode();
    };
    auto patient = [] {
        app::Shared().Form1Key.clear();
        auto& f = ui::Forms::Get<lookup::frmSearch>();
        f.Search("");
        f.Show(ui::vbModal);
        return app::Shared().Form1Key;
    };
    auto discharged = [] {
        lookup::ListPatients list;
        return list.ShowList("", "");
    };
    auto package = [] {
        auto& f = ui::Forms::Get<lookup::frmSearcher>();
        f.Query("Patient_Data..sp_Adm_SearchPackage '##'");
        f.Criteria("");
        f.SearchCaption("Type of Package");
        f.Show(ui::vbModal);
        return f.Valid() ? f.code() : std::string();
    };
    // Two of the insurer's receipts today, the day the receipt list opens on.
    const std::string today = QDate::currentDate().toString("yyyy-MM-dd").toStdString();
    for (const char* receipt : {"OR-0001", "OR-0002"})
        Seed(std::string("INSERT INTO tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Quantity, RefNum, "
                         "TransDate, LocationID, UserID) VALUES ('PHIC', 'CP', '', 1000, 1, '") +
             receipt + "', '" + today + " 09:00:00', '', 'CLERK')");
    auto receipt = [] {
        auto& f = ui::Forms::Get<accounts::frmSearchOR>();
        f.ORNumber.clear();
        f.Load();
        EXPECT_GE(f.grdOR.Rows(), 3) << "today's receipts are listed";
        f.Show(ui::vbModal);
        return f.OK ? f.ORNumber : std::string();
    };
    const std::vector<PickerCase> cases = {
        {"case rate typed", caseRate, {{"frmLookUp", "txtSearch"}}, {{"frmLookUp", {"DIARR", {Qt::Key_Return}}}},
         "A09"},
        {"case rate, Down", caseRate, {{"frmLookUp", "txtSearch"}},
         {{"frmLookUp", {"A", {Qt::Key_Down, Qt::Key_Return}}}}, "J45.9"},
        {"case rate, Esc", caseRate, {{"frmLookUp", "txtSearch"}}, {{"frmLookUp", {"DIARR", {Qt::Key_Escape}}}}, ""},
        {"doctor typed", doctor, {{"frmDoctorList", "txtSearch"}}, {{"frmDoctorList", {"vill", {Qt::Key_Return}}}},
         "D004"},
        {"doctor, Down and Up", doctor, {{"frmDoctorList", "txtSearch"}},
         {{"frmDoctorList", {"MA", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}}}}, "D005"},
        {"doctor, Esc", doctor, {{"frmDoctorList", "txtSearch"}}, {{"frmDoctorList", {"vill", {Qt::Key_Escape}}}},
         ""},
        {"zip, Down", zip, {{"frmZipCodeList", "txtSearch"}},
         {{"frmZipCodeList", {"100", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}}}}, "1002"},
        {"zip, Esc", zip, {{"frmZipCodeList", "txtSearch"}}, {{"frmZipCodeList", {"100", {Qt::Key_Escape}}}}, ""},
        {"member typed", member, {{"frmMemberList", "txtSearch"}},
         {{"frmMemberList", {"villarom", {Qt::Key_Return}}}}, "19-000300160-1"},
        {"member, Esc", member, {{"frmMemberList", "txtSearch"}}, {{"frmMemberList", {"villar", {Qt::Key_Escape}}}},
         ""},
        {"ICD-10, Down", icd, {{"frmICDSearch", "txtSearch"}},
         {{"frmICDSearch", {"A0", {Qt::Key_Down, Qt::Key_Return}}}}, "A01.0"},
        {"ICD-10, Esc", icd, {{"frmICDSearch", "txtSearch"}}, {{"frmICDSearch", {"A0", {Qt::Key_Escape}}}}, ""},
        {"RVS list typed", rvsList, {{"frmRVSList", "txtSearch"}}, {{"frmRVSList", {"4756", {Qt::Key_Return}}}},
         "47562"},
        {"RVS list, Esc", rvsList, {{"frmRVSList", "txtSearch"}}, {{"frmRVSList", {"4756", {Qt::Key_Escape}}}}, ""},
        {"member type, Down", medType, {{"frmMedType", "txtSearch"}},
         {{"frmMedType", {"", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}}}}, "GSIS"},
        {"member type, Esc", medType, {{"frmMedType", "txtSearch"}}, {{"frmMedType", {"self", {Qt::Key_Escape}}}},
         ""},
        // The RVS scale: the search typed and Enter list what it finds; Enter there shows the code in the
        // tree, "&OK" takes it.
        {"RVS scale typed", rvs, {{"frmRVS", "txtSearch"}, {"frmRVSSearch", "flexMSH"}},
         {{"frmRVS", {"4756", {Qt::Key_Return, Qt::ALT | Qt::Key_O}}}, {"frmRVSSearch", {"", {Qt::Key_Return}}}},
         "47562"},
        {"RVS scale, Esc", rvs, {{"frmRVS", "txtSearch"}}, {{"frmRVS", {"4756", {Qt::Key_Escape}}}}, ""},
        {"patient typed", patient, {{"frmSearch", "txtSearch"}},
         {{"frmSearch", {"galvez", {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}}}}, "24000180"},
        {"patient, Esc", patient, {{"frmSearch", "txtSearch"}}, {{"frmSearch", {"galvez", {Qt::Key_Escape}}}}, ""},
        {"discharged patients, Esc", discharged, {{"frmListPatients", "txtSearch"}},
         {{"frmListPatients", {"GALV", {Qt::Key_Escape}}}}, ""},
        {"package typed", package, {{"frmSearcher", "txtSearchStr"}},
         {{"frmSearcher", {"ncp-", {Qt::Key_Return}}}}, "NCP-NBS"},
        {"package, Esc", package, {{"frmSearcher", "txtSearchStr"}}, {{"frmSearcher", {"ncp-", {Qt::Key_Escape}}}},
         ""},
        {"receipt, Down", receipt, {{"frmSearchOR", "grdOR"}}, {{"frmSearchOR", {"", {Qt::Key_Down, Qt::Key_Return}}}},
         "OR-0002"},
        {"receipt, Esc", receipt, {{"frmSearchOR", "grdOR"}}, {{"frmSearchOR", {"", {Qt::Key_Escape}}}}, ""},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Play(c), c.chosen);
    }
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

using EntryOnDesktop = OnDesktop<entry::frmEntryACR>;

// With changes typed, Esc asks "Are you sure to close this form?" with No as the default button: Enter
// keeps the window and what was typed; Yes closes it.
TEST_F(EntryOnDesktop, TheCloseQuestionHasNoAsItsDefaultButton) {
    auto& f = this->Window();
    f.IdNum("24000098");
    bool keptByEnter = false;
    ShowModal(f, [&](qtui::FormWindow& w) {
        f.txtPatInfo(2).Text("CHANGED");
        QCoreApplication::processEvents();
        Key(w, Qt::Key_Escape); // answered with the default button, as a hurried Enter would
        QCoreApplication::processEvents();
        keptByEnter = f.IsLoaded() && f.Visible() && f.txtPatInfo(2).Text() == "CHANGED";
        answers = {QMessageBox::Yes};
        Key(w, Qt::Key_Escape);
    });
    EXPECT_TRUE(keptByEnter);
    EXPECT_FALSE(f.IsLoaded());
    ASSERT_EQ(boxes.size(), 2u);
    for (const QuestionBox& b : boxes) {
        EXPECT_EQ(b.text, "Are you sure to close this form?");
        EXPECT_EQ(b.defaultButton, QMessageBox::No);
    }
}

} // namespace
