#pragma once
// The reports window over the demo hospital, with the program's windows registered and a stand-in under
// each name of a report window that is not built into this program yet: the stand-in keeps what its
// opener set, by property name, so a test can check what a command asked for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "print/frmForm2.h"
#include "reports/ReportFixture.h"
#include "reports/frmReportList.h"
#include "shell/WindowCatalogue.h"

namespace reportstest {

inline const char* const kStandInNames[] = {
    "frmReport",          "frmReportNew",      "frmReportWPatienttype", "frmReportOthersNew", "frmReportCompany",
    "frmReportMonthMember", "frmReportByYear", "frmReportByYearNew",    "frmReportAllYear",   "frmReportByMonth",
    "frmReportDate",      "frmReportOR",       "frmReportRangeWithDoc", "frmReportLog",       "frmReportLogNew",
    "frmReportLogOthers", "frmReportLogYQB",   "frmGenerateQO",         "frmMonthlySummary"};
inline const char* const kStandInProperties[] = {"DescriptionType", "ReportType", "isUpdated", "PatientType"};

template <int N> class StandIn : public ui::Form {
public:
    StandIn() : ui::Form(kStandInNames[N]) { Caption(kStandInNames[N]); }
    std::map<std::string, std::string> Props;
    ui::CheckBox chkViewAll{*this, "chkViewAll"};
};

template <int N> void RegisterStandIn() {
    const std::string name = kStandInNames[N];
    if (shell::WindowCatalogue::IsRegistered(name)) return;
    shell::WindowOf<StandIn<N>> w(name);
    for (const char* p : kStandInProperties) {
        const std::string prop = p;
        w.Let(prop, [prop](StandIn<N>& f, const rt::Value& v) { f.Props[prop] = v.Text(); });
        w.Get(prop, [prop](StandIn<N>& f) { return rt::Value(f.Props.count(prop) ? f.Props[prop] : std::string()); });
    }
    shell::WindowCatalogue::Register(w);
}

template <int... N> void RegisterStandIns(std::integer_sequence<int, N...>) {
    (RegisterStandIn<N>(), ...);
}

class ReportListTest : public ReportFixture<reports::frmReportList> {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        shell::RegisterWindows(); // the fixture emptied the catalogue
        print::InstallClaimForm2Windows();
        RegisterStandIns(std::make_integer_sequence<int, std::size(kStandInNames)>());
    }
    void TearDown() override {
        reports::frmReportList::SetMenuRights(nullptr);
        ReportFixture::TearDown();
    }
};

} // namespace reportstest
