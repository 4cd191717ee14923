#pragma once
// The follow-up windows of a transmitted claim over the demo hospital: a window of the accounts area
// reached through the registry, the main window for the clerk's roads, and readers of what was stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "print/frmViewCatalogue.h"
#include "shell/UserSetting.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "support/WindowFixture.h"

namespace accountstest {

// The lists of the main window.
enum Tab { kInPatient = 0, kOutPatient = 1, kDischarge = 2, kComputed = 3, kPosted = 4 };

template <class W> class FollowUpFixture : public testsupport::WindowFixture<W> {
protected:
    using Base = testsupport::WindowFixture<W>;
    void SetUp() override {
        Base::SetUp();
        app::Shared().UserValidated = true;
        shell::RegisterWindows(); // the fixture emptied the catalogue
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        Base::TearDown();
    }

    // The main window loaded with the signed-in clerk's rights, as start-up leaves it.
    shell::frmMedicare& Main() {
        // The main window's load (the rights touch it first) runs the nearly-elapsed check where the hospital
        // has it, as the demo does, which reads the server's day: the case keeps its own clock.
        const rt::DateTime clock = app::Shared().ServerDate;
        shell::UserSettings().Load_UserSetting();
        auto& f = ui::Forms::Get<shell::frmMedicare>();
        f.Load();
        app::Shared().ServerDate = clock;
        return f;
    }

    // The clerk goes to a list, types the search text and searches; then clicks the row of `idNum` (in
    // the list's admission-number column).
    void FindRow(shell::frmMedicare& f, Tab tab, const std::string& text, const std::string& idNum) {
        ASSERT_TRUE(f.ssTabMed.UserSelectTab(tab));
        ASSERT_TRUE(f.txtSearch(tab).UserSetText(text));
        if (f.cmdSearch(tab).Enabled()) {
            ASSERT_TRUE(f.cmdSearch(tab).UserClick());
        }
        ui::ListGrid& g = f.flexMSHList(tab);
        const int col = tab == kPosted || tab == kInPatient ? 4 : 1;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (rt::Trim(g.TextMatrix(r, col)) == idNum) {
                g.Row(r);
                return;
            }
        FAIL() << idNum << " is not on list " << tab;
    }

    // Whether the main viewer knows the report number (else its opening says it cannot open it).
    static bool ViewerKnows(int whatReport) {
        print::RegisterCatalogue();
        return print::frmView::HasEntry(whatReport);
    }
    // The main viewer's next opening: what it was handed is recorded and it closes; when it does not know
    // the number, its message is expected instead.
    void ExpectViewer(int whatReport, std::function<void(print::frmView&)> read) {
        if (ViewerKnows(whatReport))
            this->desk.template OnModal<print::frmView>("frmView", [read](print::frmView& v) {
                read(v);
                v.Unload();
            });
        else
            this->desk.ExpectMsgBox(print::frmView::OpenFailureText);
    }

    // The supervisor's validation: the next one records its remarks and passes or refuses.
    void Validation(bool pass, std::string* remarks = nullptr) {
        app::Shared().isAllowUserVerification = true;
        this->desk.OnModal("frmTransaction_UserValidation", [pass, remarks](ui::Form& f) {
            auto& v = static_cast<app::frmTransaction_UserValidation&>(f);
            if (remarks) *remarks = v.Remarks;
            if (pass) {
                v.txtUserID.Text("SUPER");
                v.txtAccessCode.Text("super");
                v.cmdOK.Click();
            } else {
                f.Unload();
            }
        });
    }

    // The first column of the first row of an SQLite query on the demo database ("" for null or no row).
    std::string Sql(const std::string& sql) {
        auto rs = this->conn->engine().Query(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }

    // The audit rows whose remarks contain `part`, as "user: remarks [idnum]".
    std::vector<std::string> Logged(const std::string& part) {
        std::vector<std::string> out;
        for (const auto& row : this->Logs())
            if (row[1].find(part) != std::string::npos) out.push_back(row[0] + ": " + row[1] + " [" + row[2] + "]");
        return out;
    }
};

} // namespace accountstest
