#pragma once
// What the diagnosis and doctors tests share: the entry window opened on a discharged demo admission
// with the suite components connected, and a spy on a stored procedure that records the arguments of
// each call (quoted texts arrive as text, bare numbers as numbers) before running the procedure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/Shared.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/db/Engine.h"
#include "platform/suite/ClaimObject.h"
#include "platform/suite/Components.h"
#include "platform/suite/Patient.h"
#include "platform/ui/Ui.h"
#include "support/ProcSpy.h"

namespace dxdoctest {

class DxDocTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        auto& s = app::Shared();
        ASSERT_TRUE(apptest::ConnectSuiteComponents());
        s.CurrentIDNum = kIdNum;
    }

    // The window, opened on the admission at first use.
    entry::frmEntryACR& w() {
        auto& f = ui::Forms::Get<entry::frmEntryACR>();
        if (!opened_) {
            opened_ = true;
            f.IdNum(kIdNum);
            f.Load();
        }
        return f;
    }

    static constexpr const char* kIdNum = "24000098";

private:
    bool opened_ = false;
};

using testsupport::ProcSpy;

} // namespace dxdoctest
