// The batch window's reprint ("Reprint Transmittal" of the transmittal window, from the main window) prints
// the claims on the transmittal's number as they are when it prints: a claim another workstation took off
// the transmittal since the list was read refuses the reprint, nothing is handed to the letter, and the list
// is read again, so the next reprint prints the claims still on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "print/frmView.h"
#include "transmittal/TransmittalRoad.h"
#include "transmittal/frmTransmittalBatch.h"

namespace {

using transmittal::frmTransmittalByBatch;
using transmittal::frmTransmittalReport;

class BatchReprint : public transmittaltest::TransmittalRoad {
protected:
    void SetUp() override {
        TransmittalRoad::SetUp();
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR); // the letter's report definition
        // The SSS transmittal T2023-0012 of 10/20/2023 holds 23004410 and, here, 24000061.
        Seed("UPDATE tbMedPatient SET TransDate = '2023-10-20 09:00:00', TagTransmittal = 1, TransBatch = 1, "
             "BatchType = 'O', MemberType = '1', TransmittalNum = 'T2023-0012' WHERE IDNum = '24000061'");
    }

    void TearDown() override {
        print::frmView::SetProgramFolder("");
        TransmittalRoad::TearDown();
    }

    // "Reprint Transmittal" of the transmittal window opened from the main window; in the batch window the
    // clerk lists every patient type of SSS on 10/20/2023, then `work` runs there.
    void InBatchWindow(const std::function<void(frmTransmittalByBatch&)>& work) {
        bool opened = false;
        Transmittal([&](frmTransmittalReport& w) {
            desk.OnModal<frmTransmittalByBatch>("frmTransmittalByBatch", [&](frmTransmittalByBatch& b) {
                opened = true;
                ASSERT_TRUE(b.optAll(0).UserClick());
                ASSERT_TRUE(b.cmbType.UserSelect(0));
                ASSERT_TRUE(b.dpTransDate.UserSetValue(rt::DateTime::FromParts(2023, 10, 20)));
                work(b);
                b.cmdClose.UserClick();
            });
            ASSERT_TRUE(w.cmdReprint.UserClick());
        });
        EXPECT_TRUE(opened) << "the batch window was not opened";
    }

    static std::vector<std::string> Listed(const frmTransmittalByBatch& b) {
        std::vector<std::string> v;
        for (int r = 1; r < b.grdTransmittalList.Rows(); ++r)
            if (!b.grdTransmittalList.TextMatrix(r, 1).empty()) v.push_back(b.grdTransmittalList.TextMatrix(r, 1));
        return v;
    }

    // What a letter shows when the viewer opens: its number, its count and the claims handed to it.
    struct Letter {
        std::string number, count;
        std::vector<std::string> claims;
        bool operator==(const Letter&) const = default;
    };
    void KeepLetter(std::vector<Letter>& letters) {
        desk.OnModal<print::frmView>("frmView", [this, &letters](print::frmView& v) {
            Letter l{v.TransmittalNum, v.StartCount, {}};
            auto rs = conn->engine().Query("SELECT IDNum FROM main.tbMedTransmittalLetter WHERE UserID = 'CLERK' "
                                           "ORDER BY IDNum");
            for (; !rs.IsEOF(); rs.MoveNext())
                l.claims.push_back(rs.Fields(0).Text());
            letters.push_back(l);
            v.Unload();
        });
    }
};

TEST_F(BatchReprint, TheListedClaimsAreReprintedWhileTheyAreOnTheTransmittal) {
    std::vector<Letter> letters;
    InBatchWindow([&](frmTransmittalByBatch& b) {
        ASSERT_EQ(b.grdBatch.TextMatrix(1, 1), "T2023-0012");
        ASSERT_EQ(Listed(b), (std::vector<std::string>{"24000061", "23004410"}));
        KeepLetter(letters);
        ASSERT_TRUE(b.cmdGenerate.UserClick());
    });
    EXPECT_EQ(letters, (std::vector<Letter>{{"T2023-0012", "2", {"23004410", "24000061"}}}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// 23004410 is taken off the transmittal on another workstation while the clerk's list still shows it: the
// reprint says so and hands nothing to the letter; the list, read again, shows 24000061 alone, and the
// reprint then prints it alone.
TEST_F(BatchReprint, AClaimTakenOffElsewhereIsNotPrintedOnTheLetter) {
    std::vector<Letter> letters;
    InBatchWindow([&](frmTransmittalByBatch& b) {
        ASSERT_EQ(Listed(b), (std::vector<std::string>{"24000061", "23004410"}));
        conn->Execute("Medicare..Medic_DeleteTransmittal '23004410', 0"); // the other workstation
        desk.ExpectMsgBox("These claims are no longer on transmittal T2023-0012: 23004410. Nothing was reprinted; "
                          "the list now shows the claims on it.");
        ASSERT_TRUE(b.cmdGenerate.UserClick());
        EXPECT_TRUE(letters.empty()) << "no letter was shown";
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter WHERE UserID = 'CLERK'"), "0");
        EXPECT_EQ(Listed(b), (std::vector<std::string>{"24000061"}));

        KeepLetter(letters);
        ASSERT_TRUE(b.cmdGenerate.UserClick());
    });
    EXPECT_EQ(letters, (std::vector<Letter>{{"T2023-0012", "1", {"24000061"}}}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim moved to another number elsewhere is no longer on this one either.
TEST_F(BatchReprint, AClaimRenumberedElsewhereIsNotPrintedOnTheLetter) {
    std::vector<Letter> letters;
    InBatchWindow([&](frmTransmittalByBatch& b) {
        ASSERT_EQ(Listed(b), (std::vector<std::string>{"24000061", "23004410"}));
        Seed("UPDATE tbMedPatient SET TransmittalNum = 'T2023-0013' WHERE IDNum = '24000061'");
        desk.ExpectMsgBox("These claims are no longer on transmittal T2023-0012: 24000061. Nothing was reprinted; "
                          "the list now shows the claims on it.");
        ASSERT_TRUE(b.cmdGenerate.UserClick());
        EXPECT_EQ(Listed(b), (std::vector<std::string>{"23004410"}));
    });
    EXPECT_TRUE(letters.empty());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A claim put on the same number elsewhere while the clerk's list does not show it: the reprint says so and
// hands nothing to the letter, the list is read again, and the next reprint prints every claim on the number
// with their count.
TEST_F(BatchReprint, AClaimPutOnTheNumberElsewhereRefusesTheReprintUntilItIsListed) {
    std::vector<Letter> letters;
    InBatchWindow([&](frmTransmittalByBatch& b) {
        ASSERT_EQ(Listed(b), (std::vector<std::string>{"24000061", "23004410"}));
        Seed("UPDATE tbMedPatient SET TransDate = '2023-10-20 15:00:00', TagTransmittal = 1, TransBatch = 1, "
             "BatchType = 'O', MemberType = '1', TransmittalNum = 'T2023-0012' WHERE IDNum = '24000704'");
        desk.ExpectMsgBox("These claims were put on transmittal T2023-0012 since the list was read: 24000704. "
                          "Nothing was reprinted; the list now shows the claims on it.");
        ASSERT_TRUE(b.cmdGenerate.UserClick());
        EXPECT_TRUE(letters.empty()) << "no letter was shown";
        EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedTransmittalLetter WHERE UserID = 'CLERK'"), "0");
        std::vector<std::string> listed = Listed(b);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"23004410", "24000061", "24000704"}));

        KeepLetter(letters);
        ASSERT_TRUE(b.cmdGenerate.UserClick());
    });
    EXPECT_EQ(letters, (std::vector<Letter>{{"T2023-0012", "3", {"23004410", "24000061", "24000704"}}}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Taken off and put on at once: both are named in one message.
TEST_F(BatchReprint, AClaimTakenOffAndAnotherPutOnAreNamedTogether) {
    InBatchWindow([&](frmTransmittalByBatch& b) {
        ASSERT_EQ(Listed(b), (std::vector<std::string>{"24000061", "23004410"}));
        Seed("UPDATE tbMedPatient SET TransmittalNum = 'T2023-0013' WHERE IDNum = '24000061'");
        Seed("UPDATE tbMedPatient SET TransDate = '2023-10-20 15:00:00', TagTransmittal = 1, TransBatch = 1, "
             "BatchType = 'O', MemberType = '1', TransmittalNum = 'T2023-0012' WHERE IDNum = '24000704'");
        desk.ExpectMsgBox("These claims are no longer on transmittal T2023-0012: 24000061. These claims were put on "
                          "transmittal T2023-0012 since the list was read: 24000704. Nothing was reprinted; the "
                          "list now shows the claims on it.");
        ASSERT_TRUE(b.cmdGenerate.UserClick());
        std::vector<std::string> listed = Listed(b);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"23004410", "24000704"}));
    });
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
