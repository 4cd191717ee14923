// Two clerks on one claim: the one who saves second is told that the claim was saved on another workstation
// after it was opened, nothing of that save is kept, and the window keeps what was typed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EntryFixture.h"
#include "platform/db/RecordStamp.h"
#include "platform/runtime/Convert.h"

namespace {

using entrytest::EntryFixture;
using entrytest::frmEntryACR;
using rt::DateTime;

using entrytest::kSavedClaim;
const std::string kSavedElsewhere =
    "ERROR : This claim was saved on another workstation after you opened it, and nothing of your save was "
    "kept. Close the window, open the claim again to see that save, and enter your changes again.";

class TwoClerks : public EntryFixture {
protected:
    frmEntryACR& OpenAndType(const std::string& illnessCode) {
        frmEntryACR& w = OpenOn(kSavedClaim);
        w.dtpAdm.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dpAdmTime.Value(DateTime::FromParts(2024, 2, 10, 14, 15));
        w.dtpDcr.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.dpDcrTime.Value(DateTime::FromParts(2024, 2, 14, 10, 0));
        w.txtDays.Text("4");
        w.optRel(1).Value(true);
        w.optCondition(0).Value(true);
        w.optCase(1).Value(true);
        w.optPTBNo.Value(true);
        w.cmbType.ListIndex(1);
        w.txtMemNumber.Text("19-000765432-1");
        w.txtAdmDx.Text("ACUTE APPENDICITIS");
        w.txtIllnessCode.Text(illnessCode);
        return w;
    }
    std::string Claim(const std::string& column) {
        return Scalar("select " + column + " from Medicare..tbMedPatient where IDNum = '" + kSavedClaim +
                      "'");
    }
};

TEST_F(TwoClerks, TheSecondSaveIsRefusedWithAMessageAndKeepsWhatWasTyped) {
    frmEntryACR& w = OpenAndType("K35");
    // Meanwhile another workstation saved the claim (its save counted the stamp up).
    conn->Execute(
        "Update Medicare..tbMedPatient set IllnessCode = 'J18', LastSavedStamp = LastSavedStamp + 1 "
        "where IDNum = '24000098'");
    const auto logs = Logs().size();
    desk.ExpectMsgBox(kSavedElsewhere, ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded()) << "the window closed and took what was typed with it";
    EXPECT_EQ(w.txtIllnessCode.Text(), "K35");
    EXPECT_EQ(Claim("IllnessCode"), "J18") << "the other workstation's save was overwritten";
    EXPECT_EQ(Claim("LastSavedStamp"), "1");
    EXPECT_EQ(Logs().size(), logs) << "audit rows of a save that was not kept";
}

// The member's record is shared by his claims: a Claim Form 1 of another claim of his saved the member's
// street (and counted the member's stamp up) after this window opened; this save, which writes the member
// record back as it read it, is refused and puts nothing back.
TEST_F(TwoClerks, AMemberSavedElsewhereSinceTheOpeningIsNotPutBack) {
    frmEntryACR& w = OpenAndType("K35");
    conn->Execute("Update Medicare..tbMedMember set Street = '99 NEW STREET' where MemberNumber = '19-000765432-1'");
    db::RecordStamps::CountUp(*conn, db::StampedRecord::Member("19-000765432-1"));
    desk.ExpectMsgBox("ERROR : The record of member 19-000765432-1 was saved on another workstation after you "
                      "opened it, and nothing of your save was kept. Close the window, open the claim again to see "
                      "that save, and enter your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.txtIllnessCode.Text(), "K35");
    EXPECT_EQ(Scalar("select Street from Medicare..tbMedMember where MemberNumber = '19-000765432-1'"),
              "99 NEW STREET")
        << "the member's street saved elsewhere was put back";
    EXPECT_EQ(Claim("LastSavedStamp"), "0") << "the claim of a refused save was kept";
    // Opened again, the window reads the member as stored and saves.
    w.CloseWithoutAsking = true;
    w.Unload();
    frmEntryACR& again = OpenAndType("K35");
    ASSERT_TRUE(again.cmdSave.UserClick());
    EXPECT_FALSE(again.IsLoaded());
    EXPECT_EQ(Claim("IllnessCode"), "K35");
}

// A claim not saved yet takes its member from the admission: the member's stamp is taken as the window reads
// him, so a save of his record elsewhere since refuses the claim's first save instead of being put back.
TEST_F(TwoClerks, TheFirstSaveOfANewClaimDoesNotPutBackItsMemberSavedElsewhere) {
    Seed("DELETE FROM tbMedPatient WHERE IDNum = '24000180'");
    frmEntryACR& w = OpenOn("24000180");
    ASSERT_EQ(w.txtMemNumber.Text(), "19-000300180-1");
    ASSERT_EQ(w.txtMember(1).Text(), "9 P. NOVAL ST.");
    conn->Execute("Update Medicare..tbMedMember set Street = '99 NEW STREET' where MemberNumber = '19-000300180-1'");
    db::RecordStamps::CountUp(*conn, db::StampedRecord::Member("19-000300180-1"));
    desk.answer = [](const std::string& text) -> std::optional<int> {
        // The questions a first save asks before it writes are answered as a clerk would.
        if (text.find("another workstation") == std::string::npos) return ui::vbYes;
        return std::nullopt;
    };
    desk.ExpectMsgBox("ERROR : The record of member 19-000300180-1 was saved on another workstation after you "
                      "opened it, and nothing of your save was kept. Close the window, open the claim again to see "
                      "that save, and enter your changes again.",
                      ui::vbOK);
    ASSERT_TRUE(w.cmdSave.UserClick());
    desk.answer = nullptr;
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Scalar("select Street from Medicare..tbMedMember where MemberNumber = '19-000300180-1'"),
              "99 NEW STREET")
        << "the member's street saved elsewhere was put back";
    EXPECT_EQ(Scalar("select count(*) from Medicare..tbMedPatient where IDNum = '24000180'"), "0")
        << "the claim of a refused save was kept";
}

TEST_F(TwoClerks, SavesOneAfterAnotherEachFromAFreshOpeningGoThrough) {
    for (const char* code : {"K35", "K36", "K37"}) {
        frmEntryACR& w = OpenAndType(code);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << code;
        EXPECT_EQ(Claim("IllnessCode"), code);
    }
    EXPECT_EQ(Claim("LastSavedStamp"), "3");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

} // namespace
