// Taking a claim off its transmittal, on every road that offers it, from the main window: the transmittal
// window's "&Delete", the batch window's exclusion (through "Reprint Transmittal") and the TB-DOTS window's
// "&Delete". Each asks for the right to delete transmittals, a supervisor's validation and the clerk's
// confirmation, and leaves its row in the transmittal log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "support/ServerProgram.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalBatch.h"

namespace {

using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;
using transmittal::frmTransmittalTBDots;

constexpr const char* kNoRight = "You have no right to take a claim off a transmittal.";

class TakeOff : public transmittaltest::TransmittalRoad {
protected:
    void SetUp() override {
        TransmittalRoad::SetUp();
        app::Shared().IsAllowDeleteTransmittal = true; // the batch window's exclusion is on
        // 11000234 went on the TB-DOTS transmittal of 03/15/2024.
        Seed("UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-03-15 10:00:00', TransBatch = 1, "
             "BatchType = 'O' WHERE IDNum = '11000234'");
    }
    // The claim's transmittal as stored: its number, its day and its tag.
    std::string Stored(const std::string& id) {
        return Scalar("SELECT isnull(TransmittalNum,'') + '|' + isnull(convert(varchar(10), TransDate, 101),'') + "
                      "'|' + convert(varchar, isnull(TagTransmittal,0)) FROM tbMedPatient WHERE IDNum = '" + id + "'");
    }
    std::string TransmittalLog(const std::string& id) {
        return Scalar("SELECT UserID + '|' + Remarks FROM tbMedTransmittalLogs WHERE IDNum = '" + id + "'");
    }
};

// A road: opens its window from the main window on the claim, lets the test script what comes, and
// makes the gesture that takes the claim off.
struct Road {
    const char* name;
    const char* claim;
    const char* storedBefore;
    const char* question;
    const char* title;
    bool saysNoRight; // false: the road is not offered without the right (its button is off)
    std::function<void(TakeOff&, const std::function<void()>&)> go;
};

// Each road on the embedded demo and on a database server holding it.
class EveryRoad : public testsupport::CasesOnBothBackends<TakeOff, Road> {
protected:
    void Go(const std::function<void()>& script) { Case().go(*this, script); }
    // Public for the roads.
public:
    void OnTransmittalWindow(const std::function<void(frmTransmittalReport&)>& work) { Transmittal(work); }
    void OnTBDots(const std::function<void(frmTransmittalTBDots&)>& work) { TBDots(work); }
    ui::ScriptedDesktop& Desk() { return desk; }
};

const Road kRoads[] = {
    {"TransmittalWindowDelete", "23004410", "T2023-0012|10/20/2023|1", "Are you sure to delete?", "MESSAGE", false,
     [](TakeOff& t, const std::function<void()>& script) {
         static_cast<EveryRoad&>(t).OnTransmittalWindow([&](frmTransmittalReport& w) {
             ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
             ASSERT_TRUE(w.cmbType.UserSelect(0));
             ASSERT_EQ(w.flexMSHEntry.TextMatrix(1, 1), "23004410");
             ASSERT_TRUE(w.flexMSHEntry.UserClickCell(1, 1));
             script();
             EXPECT_EQ(w.cmdDelete.Enabled(), app::Shared().RightDeleteTransmittal);
             w.cmdDelete.UserClick();
         });
     }},
    {"BatchExclusion", "23004410", "T2023-0012|10/20/2023|1", "Are you sure you want to exclude this patient?",
     "WARNING", true,
     [](TakeOff& t, const std::function<void()>& script) {
         auto& road = static_cast<EveryRoad&>(t);
         road.OnTransmittalWindow([&](frmTransmittalReport& w) {
             road.Desk().OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
                 ASSERT_TRUE(b.optAll(0).UserClick()); // every patient type: the fee-for-service claims too
                 ASSERT_TRUE(b.cmbType.UserSelect(0));
                 ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
                 ASSERT_EQ(b.grdTransmittalList.TextMatrix(1, 1), "23004410");
                 script();
                 ASSERT_TRUE(b.grdTransmittalList.UserClickCell(1, 1));
                 b.cmdClose.UserClick();
             });
             w.cmdReprint.UserClick();
         });
     }},
    {"TBDotsDelete", "11000234", "|03/15/2024|1", "Are you sure to delete?", "MESSAGE", true,
     [](TakeOff& t, const std::function<void()>& script) {
         static_cast<EveryRoad&>(t).OnTBDots([&](frmTransmittalTBDots& w) {
             ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
             ASSERT_EQ(w.flexMSHEntry.TextMatrix(1, 1), "11000234");
             ASSERT_TRUE(w.flexMSHEntry.UserClickCell(1, 1));
             script();
             w.cmdDelete.UserClick();
         });
     }},
};

TEST_P(EveryRoad, WithoutTheRightNothingIsTakenOff) {
    const Road& r = Case();
    app::Shared().RightDeleteTransmittal = false;
    ASSERT_EQ(Stored(r.claim), r.storedBefore);
    Go([&] {
        if (r.saysNoRight) desk.ExpectMsgBox(kNoRight, ui::vbOK, "MESSAGE");
    });
    EXPECT_EQ(Stored(r.claim), r.storedBefore);
    EXPECT_EQ(TransmittalLog(r.claim), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(EveryRoad, ARefusedValidationOrAnswerNoTakesNothingOff) {
    const Road& r = Case();
    app::Shared().RightDeleteTransmittal = true;
    Go([&] { desk.OnModal("frmTransaction_UserValidation", [](ui::Form& f) { f.Unload(); }); });
    EXPECT_EQ(Stored(r.claim), r.storedBefore);
    Go([&] {
        SupervisorValidates();
        desk.ExpectMsgBox(r.question, ui::vbNo, r.title);
    });
    EXPECT_EQ(Stored(r.claim), r.storedBefore);
    EXPECT_EQ(TransmittalLog(r.claim), "");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(EveryRoad, WithTheRightASupervisorAndYesTheClaimComesOffWithItsLogRow) {
    const Road& r = Case();
    app::Shared().RightDeleteTransmittal = true;
    Go([&] {
        SupervisorValidates();
        desk.ExpectMsgBox(r.question, ui::vbYes, r.title);
    });
    EXPECT_EQ(Stored(r.claim), "||0");
    EXPECT_EQ(TransmittalLog(r.claim), "CLERK|Deleted from transmittal");
    // The supervisor's validation is in the audit log under the claim.
    bool validated = false;
    for (const auto& row : Logs())
        if (row.size() == 3 && row[0] == "SUPER" && row[2] == r.claim) validated = true;
    EXPECT_TRUE(validated);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

INSTANTIATE_TEST_SUITE_P(Roads, EveryRoad, ::testing::Combine(dbtest::Backends(), ::testing::ValuesIn(kRoads)),
                         testsupport::RowOnBackendName<Road>([](const Road& r) { return std::string(r.name); }));

} // namespace
