// The tagging lines a clerk starts from: the admission's hospital charges, never a doctor's fee line.
#include <gtest/gtest.h>

#include <string>

#include "app/Shared.h"
#include "compute/tagging/TaggedItems.h"
#include "compute/tagging/frmSlashingNew.h"
#include "support/WindowFixture.h"

namespace {

class TaggedItemsTest : public testsupport::WindowFixture<compute::tagging::frmSlashingNew> {};

// MD and FD are fee centres whatever the build files group them as (the demo master calls MD
// supplies); PF is a centre of the fee group F.
TEST_F(TaggedItemsTest, FeeLinesAreLeftOutOfTheTagging) {
    Seed("INSERT INTO build_file.tbcoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PF', 'FEES', 'F');"
         "INSERT INTO billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Quantity) VALUES "
         "('24990701', 'PH', 'MED1', 120, 1), ('24990701', 'MD', 'D001', 1000, 1), "
         "('24990701', 'FD', 'D002', 800, 1), ('24990701', 'PF', 'D003', 600, 1), "
         "('24990701', 'LB', 'LB001', 350, 1)");
    compute::tagging::PrepareTaggedItems("24990701", app::EmployeeCode());
    auto rs = conn->engine().Query(
        "SELECT group_concat(Code, ',') FROM (SELECT Code FROM Medic_DumpCompensable WHERE IDNum = '24990701' "
        "ORDER BY Code)");
    EXPECT_EQ(rs.Fields(0).Text(), "LB001,MED1");
}

} // namespace
