// The pharmacy's road into tagging: the case type it records, the pharmacy tags it clears, and the
// tagging window it opens on the admission as the pharmacy, with no computation window to write into.
#include <gtest/gtest.h>

#include <string>

#include "compute/tagging/frmSlashingInfo.h"
#include "compute/tagging/frmSlashingNew.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordStamp.h"
#include "support/ProcSpy.h"
#include "support/WindowFixture.h"

namespace {

using compute::tagging::frmSlashingInfo;
using compute::tagging::frmSlashingNew;

class SlashingInfoTest : public testsupport::WindowFixture<frmSlashingInfo> {
protected:
    frmSlashingInfo& Open(const std::string& idNum) {
        frmSlashingInfo& w = Window();
        w.IdNum = idNum;
        w.Load();
        return w;
    }
    void SeedTags(const std::string& idNum) {
        Seed("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, LocationID, "
             "isCompensable) VALUES ('" +
             idNum + "', 'OTHER', 'MED0102', 'PH', 'PH-1187', '20', 1), ('" + idNum +
             "', 'OTHER', 'LB001', 'LB', 'LB-0431', '30', 1)");
    }
    std::string CaseType(const std::string& idNum) {
        return Scalar("SELECT CaseType FROM tbMedPatientCase WHERE IDNum = '" + idNum + "'");
    }
    std::string Locations(const std::string& idNum) {
        auto rs = conn->engine().Query(
            "SELECT group_concat(LocationID, ',') FROM (SELECT LocationID FROM Medic_DumpCompensable "
            "WHERE IDNum = '" +
            idNum + "' AND UserID = 'OTHER' ORDER BY LocationID)");
        return rs.IsEOF() || rs.Fields(0).IsNull() ? std::string() : rs.Fields(0).Text();
    }

    struct Handed {
        std::string IdNum, CaseType, MedType, PatientType, Department;
        bool Refreshed = false;
        bool HasCaller = true;
    };
    // The next showing of the tagging window records what it was given and closes it.
    void ExpectTagging(Handed& seen) {
        desk.OnModal("frmSlashingNew", [&seen](ui::Form& f) {
            auto& t = static_cast<frmSlashingNew&>(f);
            seen = {t.IdNum,      t.CaseType,  t.MedType,          t.PatientType,
                    t.Department, t.Refreshed, t.Caller != nullptr};
            f.Unload();
        });
    }
};

TEST_F(SlashingInfoTest, SlashingRecordsTheCaseClearsPharmacyTagsAndOpensTaggingAsThePharmacy) {
    Seed("UPDATE tbMedPatient SET MemberType = 3 WHERE IDNum = '24000098'");
    SeedTags("24000098");
    frmSlashingInfo& w = Open("24000098");
    EXPECT_EQ(w.lblPatInfo(3).Caption(), " 24000098");
    // The header as the entry windows show it.
    EXPECT_EQ(w.lblPatInfo(0).Caption(), " PEÑARANDA, MA. LOURDES SANTOS");
    EXPECT_EQ(w.lblPatInfo(1).Caption(), " 02/10/2024");
    EXPECT_EQ(w.lblPatInfo(2).Caption(), " 02/14/2024");
    EXPECT_EQ(w.lblPatInfo(4).Caption(), " 000102");
    EXPECT_EQ(w.cmbType.ListIndex(), 2);
    EXPECT_TRUE(w.optOrdinary.Value());
    w.optCatastrophic.Value(true);
    w.chkRecompute.Value(1);
    Handed seen;
    ExpectTagging(seen);
    testsupport::ProcSpy fresh("Medic_GetNewCompensable");
    // A computation window open on the claim elsewhere read the case type this replaces.
    db::RecordStamps computation;
    computation.Read(*conn, db::StampedRecord::Claim("24000098"));

    w.cmdSlashing.Click();
    {
        db::Transaction save(*conn);
        EXPECT_THROW(computation.Saved(*conn, db::StampedRecord::Claim("24000098")), db::ChangedElsewhere);
    }

    EXPECT_EQ(seen.IdNum, "24000098");
    EXPECT_EQ(seen.CaseType, "C");
    EXPECT_EQ(seen.MedType, " 3");
    EXPECT_EQ(seen.PatientType, "INPATIENT");
    EXPECT_EQ(seen.Department, "PHARMA");
    // Loaded afresh for the pharmacy; the tagging window forgets the refresh once it has loaded.
    ASSERT_EQ(fresh.calls.size(), 1u);
    EXPECT_EQ(fresh.calls[0][1].Text(), "2");
    EXPECT_FALSE(seen.HasCaller);
    EXPECT_EQ(CaseType("24000098"), "C");
    EXPECT_EQ(Locations("24000098"), "30");
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(SlashingInfoTest, UntickedRefreshKeepsEveryTag) {
    SeedTags("24000098");
    frmSlashingInfo& w = Open("24000098");
    Handed seen;
    ExpectTagging(seen);
    testsupport::ProcSpy fresh("Medic_GetNewCompensable");
    w.cmdSlashing.Click();
    EXPECT_TRUE(fresh.calls.empty());
    EXPECT_EQ(seen.CaseType, "O");
    EXPECT_EQ(Locations("24000098"), "20,30");
}

// The stored case type selects its option; anything but I, C and D (none, null, A, B) is ordinary.
TEST_F(SlashingInfoTest, StoredCaseTypeSelectsItsOption) {
    struct Case {
        const char* stored; // nullptr: no row; "NULL": a null CaseType
        const char* sent;
    };
    const Case cases[] = {{nullptr, "O"}, {"NULL", "O"}, {"'A'", "O"}, {"'B'", "O"},
                          {"'I'", "I"},   {"'C'", "C"},  {"'D'", "D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no row");
        Seed("DELETE FROM tbMedPatientCase WHERE IDNum = '24000098'");
        if (c.stored)
            Seed(std::string("INSERT INTO tbMedPatientCase (IDNum, CaseType) VALUES ('24000098', ") +
                 c.stored + ")");
        frmSlashingInfo& w = Open("24000098");
        Handed seen;
        ExpectTagging(seen);
        w.cmdSlashing.Click();
        EXPECT_EQ(seen.CaseType, c.sent);
        EXPECT_EQ(CaseType("24000098"), c.sent);
        w.Unload();
    }
}

TEST_F(SlashingInfoTest, AMemberTypeOutsideTheListSelectsTheFirst) {
    Seed("UPDATE tbMedPatient SET MemberType = 99 WHERE IDNum = '24000098'");
    frmSlashingInfo& w = Open("24000098");
    EXPECT_EQ(w.cmbType.ListIndex(), 0);
}

// A number the patient records lack: the header stays blank and the typed number (trimmed) is what the
// case, the refresh and the tagging window get.
TEST_F(SlashingInfoTest, AnAdmissionNotFoundIsHandedOnAsGiven) {
    SeedTags("24990999");
    frmSlashingInfo& w = Open(" 24990999 ");
    EXPECT_EQ(w.lblPatInfo(0).Caption(), "");
    w.chkRecompute.Value(1);
    Handed seen;
    ExpectTagging(seen);
    w.cmdSlashing.Click();
    EXPECT_EQ(seen.IdNum, "24990999");
    EXPECT_EQ(CaseType("24990999"), "O");
    EXPECT_EQ(Locations("24990999"), "30");
}

TEST_F(SlashingInfoTest, AFailedRefreshKeepsTheOldCaseTypeAndOpensNoTagging) {
    Seed("INSERT INTO tbMedPatientCase (IDNum, CaseType) VALUES ('24000098', 'I')");
    SeedTags("24000098");
    Seed("CREATE TRIGGER no_delete BEFORE DELETE ON Medic_DumpCompensable BEGIN SELECT RAISE(ABORT, "
         "'locked'); "
         "END");
    frmSlashingInfo& w = Open("24000098");
    w.optD.Value(true);
    w.chkRecompute.Value(1);
    EXPECT_THROW(w.cmdSlashing.Click(), db::Error);
    EXPECT_EQ(CaseType("24000098"), "I");
    EXPECT_EQ(Locations("24000098"), "20,30");
    EXPECT_TRUE(desk.ModalShown().empty());
}

} // namespace
