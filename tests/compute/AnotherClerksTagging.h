#pragma once
// A claim whose computation another clerk saved, as the tagging windows meet it: every row of the claim's
// tagging and distribution, and every change a tagging window offers, tried.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Connection.h"
#include "support/WindowFixture.h"

namespace computetest {

// The claim's compensable items, tagging lines and dumped charges (and `more` tables), row by row.
inline std::string TaggingRowsOf(db::Connection& conn, const std::string& idNum,
                                 std::initializer_list<const char*> more = {}) {
    std::string all;
    auto add = [&](const char* t) {
        auto rs = conn.Open(std::string("select * from Medicare..") + t + " where IDNum = '" + idNum + "'");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            all += t;
            for (int i = 0; i < rs.FieldCount(); ++i)
                all += "|" + (rs.Fields(i).IsNull() ? std::string("null") : rs.Fields(i).Text());
            all += "\n";
        }
    };
    for (const char* t : {"Medic_Compensable", "Medic_DumpCompensable", "Medic_DumpCharges"})
        add(t);
    for (const char* t : more)
        add(t);
    return all;
}

// Every change the tagging window offers, tried on a window showing another clerk's items: Activate, a tag
// (whose refusal is the only thing said), Update Charges, Close.
template <class T> void TryToChangeTheTagging(T& t, testsupport::WindowDesktop& desk) {
    EXPECT_TRUE(t.ViewingOnly);
    t.cmdActivate.Click();
    desk.ExpectMsgBox("You are not allowed to slash! This is a Viewing Only!", ui::vbOK, "Slashing Message");
    t.grdCompensable.Row(t.grdCompensable.Rows() > 1 ? 1 : 0);
    t.grdCompensable.DblClick();
    if constexpr (std::is_same_v<T, compute::tagging::frmSlashingNew>)
        desk.OnModal("frmOverMedication", [](ui::Form& f) { f.Unload(); });
    t.cmdUpdate.Click();
    t.cmdExit.Click();
}

} // namespace computetest
