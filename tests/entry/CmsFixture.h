#pragma once
// The entry window over the demo hospital for the charges, member and status tests: a signed-in clerk, the
// suite components connected, the window shown (modeless, so that focus moves can be watched) on the
// discharged admission 24000098 of PEÑARANDA, and the report viewer pointed at the project's Reports/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/runtime/DateTime.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Components.h"
#include "platform/suite/Patient.h"
#include "platform/suite/Pickers.h"
#include "platform/ui/Ui.h"
#include "print/frmView.h"
#include "support/ProcSpy.h"

namespace cmstest {

// The source tree (this header lives in tests/entry/).
inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

class CmsTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        auto& s = app::Shared();
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        s.ClientName = "DEMO";
        s.ACRFormsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        s.BenefitsImplementationDate = rt::DateTime::FromParts(2014, 1, 1);
        print::frmView::SetProgramFolder(SourceRoot().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        AppTest::TearDown();
    }

    // The window, opened on the admission at first use.
    entry::frmEntryACR& w() {
        auto& f = ui::Forms::Get<entry::frmEntryACR>();
        if (!f.IsLoaded()) {
            f.IdNum(idNum);
            f.Show();
        }
        return f;
    }

    // The first row's column of a query on the demo database ("" for null or no row).
    std::string Scalar(const std::string& sql) {
        auto rs = conn->Open(sql);
        if (rs.IsEOF() || rs.Fields(0).IsNull()) return "";
        return rs.Fields(0).Text();
    }

    std::string idNum = "24000098";
};

using testsupport::ProcSpy;

} // namespace cmstest
