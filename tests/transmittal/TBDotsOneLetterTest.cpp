// A claim the TB-DOTS window put on a day's transmittal (the day and the tag, no number) goes out on that
// letter only: the ordinary transmittal window of the day and the claim's member type neither lists nor
// numbers it, the batch window offers it to no batch, and the TB-DOTS window generates its day again without
// refusing the claim it listed itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/frmView.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalBatch.h"

namespace {

using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;
using transmittal::frmTransmittalTBDots;

class TBDotsOneLetter : public transmittaltest::TransmittalRoad {
protected:
    void SetUp() override {
        TransmittalRoad::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // the letters' report definitions
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        TransmittalRoad::TearDown();
    }
    // The claim's transmittal as stored: its number, its day and its tag.
    std::string Stored(const std::string& id) {
        return Scalar("SELECT isnull(TransmittalNum,'') + '|' + isnull(convert(varchar(10), TransDate, 101),'') + "
                      "'|' + convert(varchar, isnull(TagTransmittal,0)) FROM tbMedPatient WHERE IDNum = '" + id + "'");
    }
    static std::vector<std::string> Listed(const ui::ListGrid& g) {
        std::vector<std::string> v;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).empty()) v.push_back(g.TextMatrix(r, 1));
        return v;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    }
    // The TB-DOTS window on 03/15/2024; Generate with the letter closed unread; nothing refused.
    void TBDotsGenerates(const std::string& typed) {
        TBDots([&](frmTransmittalTBDots& w) {
            ASSERT_TRUE(w.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
            if (!typed.empty()) {
                ASSERT_TRUE(w.txtAdmNum.SetFocus());
                w.Type(typed + "\r");
            }
            ASSERT_TRUE(Has(Listed(w.flexMSHEntry), "11000234"));
            desk.OnModal("frmView2", [](ui::Form& f) { f.Unload(); });
            ASSERT_TRUE(w.cmdGenerate.UserClick());
        });
    }
};

TEST_F(TBDotsOneLetter, TheOrdinaryWindowsLeaveAClaimOnTheTBDotsTransmittalAlone) {
    TBDotsGenerates("11000234");
    ASSERT_EQ(Stored("11000234"), "|03/15/2024|1");

    // The SSS fee-for-service transmittal of 03/15/2024 (11000234 is an SSS fee-for-service claim).
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        const auto listed = Listed(w.flexMSHEntry);
        ASSERT_TRUE(Has(listed, "24000061"));
        EXPECT_FALSE(Has(listed, "11000234")) << "listed on the ordinary letter";
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
        ASSERT_TRUE(w.cmdGenerate.UserClick());
        // The day's transmitted claims, listed again after the letter.
        EXPECT_FALSE(Has(Listed(w.flexMSHEntry), "11000234"));

        // The batch window: no batch of the day, nor the claims waiting for a batch's number, holds it.
        desk.OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
            ASSERT_TRUE(b.optAll(0).UserClick());
            ASSERT_TRUE(b.cmbType.UserSelect(0));
            ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2024, 3, 15)));
            for (int r = 1; r < b.grdBatch.Rows(); ++r) {
                if (b.grdBatch.TextMatrix(r, 1).empty()) continue;
                ASSERT_TRUE(b.grdBatch.UserClickCell(r, 1));
                EXPECT_FALSE(Has(Listed(b.grdTransmittalList), "11000234")) << "batch " << b.grdBatch.TextMatrix(r, 1);
            }
            EXPECT_FALSE(Has(Listed(b.grdTransmittalList2), "11000234")) << "offered a batch's number";
            b.cmdClose.UserClick();
        });
        ASSERT_TRUE(w.cmdReprint.UserClick());
    });
    EXPECT_EQ(Stored("24000061"), "16|03/15/2024|1");
    EXPECT_EQ(Stored("11000234"), "|03/15/2024|1") << "numbered onto the ordinary letter";

    // The TB-DOTS window's own day, generated again: the claim it lists is not refused.
    TBDotsGenerates("");
    EXPECT_EQ(Stored("11000234"), "|03/15/2024|1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim the TB-DOTS window lists on its day with a number an ordinary letter gave it earlier is still its
// own: generating the day does not refuse it.
TEST_F(TBDotsOneLetter, TheTBDotsWindowDoesNotRefuseAClaimItListsWithANumber) {
    Seed("UPDATE tbMedPatient SET TagTransmittal = 1, TransDate = '2024-03-15 10:00:00', TransBatch = 1, "
         "BatchType = 'O', TransmittalNum = '16' WHERE IDNum = '11000234'");
    TBDotsGenerates("");
    EXPECT_EQ(Stored("11000234"), "16|03/15/2024|1");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
