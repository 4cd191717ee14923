// "Update Order" from the middle-period entry window on a claim not saved yet: the order window stores the
// types over the doctors the computation lists, so it writes only while the grid shows those doctors.
#include <gtest/gtest.h>

#include <string>

#include "entry/middle/MiddleEntryFixture.h"
#include "lookup/frmDoctorType.h"

namespace middletest {
namespace {

using MiddleEntryUpdateOrder = MiddleEntryFromMain;

TEST_F(MiddleEntryUpdateOrder, TheListedDoctorsAreReorderedOnlyWhileTheGridShowsThem) {
    struct Case {
        const char* name;
        const char* typedOverAnesthesiologist; // "" leaves the grid as the opening filled it
        bool refused;
    } cases[] = {{"as listed", "", false}, {"anesthesiologist typed over", "D008", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("UPDATE tbMedActualDoctor SET DocType = 'P' WHERE IDNum = '13000612' AND DoctorID = 'D001'");
        ASSERT_TRUE(OpenFromComputedList(kNewIn, [&](frmEntry& w) {
            ASSERT_TRUE(w.stMed.UserSelectTab(3));
            ASSERT_EQ(w.geDoctors.TextMatrix(1, 1), "D001");
            ASSERT_EQ(w.geDoctors.TextMatrix(4, 1), "D002");
            if (*c.typedOverAnesthesiologist) {
                ASSERT_TRUE(w.geDoctors.UserEditCell(4, 1, c.typedOverAnesthesiologist));
                ASSERT_EQ(w.geDoctors.TextMatrix(4, 1), c.typedOverAnesthesiologist);
            }
            desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&](lookup::frmDoctorType& f) {
                ui::ListGrid& g = f.grdOrder;
                ASSERT_EQ(g.TextMatrix(1, lookup::frmDoctorType::colDoctorID), "D001");
                g.TextMatrix(1, lookup::frmDoctorType::colOrder, "4"); // physician 1 becomes physician 2
                if (c.refused)
                    desk.ExpectMsgBox("Save the claim first, then update the order.", ui::vbOK, "MESSAGE");
                ASSERT_TRUE(f.cmdUpdate.UserClick());
                EXPECT_EQ(f.IsLoaded(), c.refused);
                if (f.IsLoaded()) {
                    ASSERT_TRUE(f.cmdCancel.UserClick());
                }
            });
            ASSERT_TRUE(w.cmdOrder.UserClick());
            EXPECT_EQ(w.geDoctors.TextMatrix(c.refused ? 1 : 5, 1), "D001");
            CloseQuietly(w);
        }));
        EXPECT_EQ(Scalar("select DocType from Medicare..tbMedActualDoctor where IDNum = '13000612' and DoctorID = "
                         "'D001'"),
                  c.refused ? "P" : "P2");
        EXPECT_EQ(Scalar("select DocType from Medicare..tbMedActualDoctor where IDNum = '13000612' and DoctorID = "
                         "'D002'"),
                  "A");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
    }
}

} // namespace
} // namespace middletest
