// "Update Order" from the first-period entry window: the order window stores the doctors' types at once, so
// it writes only while the grid shows the doctors the claim stores; a grid changed since is saved first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/first/OldEntryFixture.h"
#include "lookup/frmDoctorType.h"

namespace oldentrytest {
namespace {

class OldEntryUpdateOrder : public OldEntryFromMain {
protected:
    // The claim's stored physicians 2 and 3 (row 4 and row 7 of this grid).
    std::vector<std::string> StoredSecondAndThird() {
        auto codes = [this](const char* type) {
            std::string all;
            auto rs = conn->Open(std::string("select DocCode from Medicare..tbMedDoctors where IDNum = '11000361' "
                                             "and DocType = '") +
                                 type + "' order by DocCode");
            for (; !rs.IsEOF(); rs.MoveNext())
                all += (all.empty() ? "" : ",") + rs.Fields("DocCode").Text();
            return all;
        };
        return {codes("P2"), codes("P3")};
    }
};

// Gives each listed doctor the order of the other: `a` takes `b`'s and `b` takes `a`'s.
void SwapOrders(lookup::frmDoctorType& f, const std::string& a, const std::string& b) {
    ui::ListGrid& g = f.grdOrder;
    int ra = 0, rb = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, lookup::frmDoctorType::colDoctorID) == a) ra = r;
        if (g.TextMatrix(r, lookup::frmDoctorType::colDoctorID) == b) rb = r;
    }
    ASSERT_GT(ra, 0) << a << " is listed";
    ASSERT_GT(rb, 0) << b << " is listed";
    const std::string orderA = g.TextMatrix(ra, lookup::frmDoctorType::colOrder);
    g.TextMatrix(ra, lookup::frmDoctorType::colOrder, g.TextMatrix(rb, lookup::frmDoctorType::colOrder));
    g.TextMatrix(rb, lookup::frmDoctorType::colOrder, orderA);
}

// The case that lost a doctor: physician 2 typed over, physician 3 given order 4, the window then closed
// without a save. The order window refuses and stores nothing; the claim reopens as it was stored.
TEST_F(OldEntryUpdateOrder, AGridChangedSinceTheSaveIsNotReorderedInTheStore) {
    ASSERT_EQ(StoredSecondAndThird(), (std::vector<std::string>{"D006", "D005"}));
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        ASSERT_TRUE(w.geDoctors.UserEditCell(4, 1, "D008"));
        ASSERT_EQ(w.geDoctors.TextMatrix(4, 1), "D008");
        bool refused = false;
        desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&](lookup::frmDoctorType& f) {
            SwapOrders(f, "D008", "D005");
            desk.ExpectMsgBox("Save the claim first, then update the order.", ui::vbOK, "MESSAGE");
            ASSERT_TRUE(f.cmdUpdate.UserClick());
            refused = f.IsLoaded();
            ASSERT_TRUE(f.cmdCancel.UserClick());
        });
        ASSERT_TRUE(w.cmdOrder.UserClick());
        EXPECT_TRUE(refused) << "the order window stays open after the refusal";
        EXPECT_EQ(w.geDoctors.TextMatrix(4, 1), "D008") << "the grid keeps what the clerk typed";
        EXPECT_EQ(w.geDoctors.TextMatrix(7, 1), "D005");
        EXPECT_EQ(StoredSecondAndThird(), (std::vector<std::string>{"D006", "D005"})) << "nothing written";
        desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
        w.PressKey(ui::vbKeyEscape);
    }));
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        EXPECT_EQ(w.geDoctors.TextMatrix(4, 1), "D006");
        EXPECT_EQ(w.geDoctors.TextMatrix(7, 1), "D005");
        CloseQuietly(w);
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// A grid as stored is reordered in the grid and in the store alike: closed without a save, the claim reopens
// in the new order, every doctor in his row.
TEST_F(OldEntryUpdateOrder, AGridAsStoredIsReorderedInTheGridAndTheStoreAlike) {
    std::vector<std::string> row4, row7;
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        row4 = entry::common::DoctorRowCells(w, 4);
        row7 = entry::common::DoctorRowCells(w, 7);
        desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&](lookup::frmDoctorType& f) {
            SwapOrders(f, "D006", "D005");
            ASSERT_TRUE(f.cmdUpdate.UserClick());
            EXPECT_FALSE(f.IsLoaded());
        });
        ASSERT_TRUE(w.cmdOrder.UserClick());
        EXPECT_EQ(entry::common::DoctorRowCells(w, 4), row7);
        EXPECT_EQ(entry::common::DoctorRowCells(w, 7), row4);
        desk.ExpectMsgBox("Are you sure to exit?", ui::vbYes, "Medicare");
        w.PressKey(ui::vbKeyEscape);
    }));
    EXPECT_EQ(StoredSecondAndThird(), (std::vector<std::string>{"D005", "D006"}));
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmOldEntry& w) {
        EXPECT_EQ(w.geDoctors.TextMatrix(4, 1), "D005");
        EXPECT_EQ(w.geDoctors.TextMatrix(7, 1), "D006");
        CloseQuietly(w);
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
} // namespace oldentrytest
