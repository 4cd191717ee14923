#pragma once
// Every list of the main window filled as the clerk fills it (its tab, its filters, its search box), on a
// connection of the test's: what each shows, row by row with its marks, to compare one fill with another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/WindowCatalogue.h"
#include "shell/frmMedicare.h"
#include "suite/Components.h"
#include "support/DemoDatabase.h"

namespace testsupport {

using shell::frmMedicare;

// One fill: the list's every cell row by row ("a|b|c"), and the back colour of its first cell (the marks).
struct ListFill {
    std::string what;
    std::vector<std::string> rows;
    std::vector<std::optional<ui::Color>> marks;
};

struct FillCase {
    const char* what;
    int tab;
    std::function<void(frmMedicare&)> set;
};

inline const std::vector<FillCase>& FillCases() {
    static const std::vector<FillCase> cases = {
        {"in-patients", 0, [](frmMedicare&) {}},
        {"in-patients by name", 0, [](frmMedicare& f) { f.txtSearch(0).Text("C"); }},
        {"out-patients", 1, [](frmMedicare&) {}},
        {"past out-patients, men", 1, [](frmMedicare& f) { f.optPast.Value(true); f.optMale(0).Value(true); }},
        {"discharged", 2, [](frmMedicare&) {}},
        {"discharged women", 2, [](frmMedicare& f) { f.optFemale(1).Value(true); }},
        {"computed today", 3, [](frmMedicare&) {}},
        {"computed, every kind and day",
         3,
         [](frmMedicare& f) {
             f.chkRecent.Value(ui::vbUnchecked);
             f.optInOut(0).Value(false);
             f.optInOut(1).Value(false);
         }},
        {"computed by name",
         3,
         [](frmMedicare& f) {
             f.chkRecent.Value(ui::vbUnchecked);
             f.txtSearch(3).Text("A");
         }},
        {"posted", 4, [](frmMedicare&) {}},
        {"posted, every kind",
         4,
         [](frmMedicare& f) {
             f.optPT(0).Value(false);
             f.optPT(1).Value(false);
             f.optPT(2).Value(false);
         }},
    };
    return cases;
}

// Signs the clerk in on `conn`, opens the main window and fills every case's list as the window does.
inline std::vector<ListFill> FillEveryList(const std::shared_ptr<db::Connection>& conn) {
    ui::ScriptedDesktop desk;
    ui::Forms::Reset();
    app::ResetShared();
    shell::WindowCatalogue::Reset();
    struct Reset {
        ~Reset() {
            ui::Forms::Reset();
            app::ResetShared();
            shell::WindowCatalogue::Reset();
        }
    } reset;
    testsupport::ConnectionSourceScope source(conn);
    auto& s = app::Shared();
    s.CurrentUser = testsupport::SignedInUser(conn, "CLERK", "clerk");
    s.ClassMedicareObject = std::make_unique<suite::ClaimObject>();
    EXPECT_TRUE(s.ClassMedicareObject->Connect(conn->ConnectionString()));
    s.MedicareTypeList = std::make_unique<suite::MedicareType>();
    EXPECT_TRUE(s.MedicareTypeList->Connect(conn->ConnectionString()));
    auto& frm = ui::Forms::Get<frmMedicare>();
    frm.Show();
    ui::StyledButton* tabs[] = {&frm.vkCommand1, &frm.vkCommand2, &frm.vkCommand3, &frm.vkCommand4,
                                &frm.vkCommand5};
    std::vector<ListFill> fills;
    for (const auto& k : FillCases()) {
        ListFill fill{k.what, {}, {}};
        try {
            EXPECT_TRUE(tabs[k.tab]->UserClick()) << k.what;
            k.set(frm);
            frm.LoadLists(k.tab);
        } catch (const db::Error& e) {
            ADD_FAILURE() << k.what << " on " << conn->ConnectionString() << ": " << e.what() << "\n"
                          << e.Statement();
            fills.push_back(std::move(fill));
            continue;
        }
        const auto& g = frm.flexMSHList(k.tab);
        for (int r = 0; r < g.Rows(); ++r) {
            std::string row;
            for (int c = 0; c < g.Cols(); ++c)
                row += g.TextMatrix(r, c) + "|";
            fill.rows.push_back(row);
            fill.marks.push_back(g.Cell(r, 0).backColor);
        }
        fills.push_back(std::move(fill));
    }
    return fills;
}

} // namespace testsupport
