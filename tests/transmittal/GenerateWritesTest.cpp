// What a generation from the transmittal window writes, on both backends, for a transmittal of several
// claims: each listed claim's transmittal columns (number, day, tag, view code, batch letter, clerk, index
// number), its changed-since-read stamp counted up once, its work-list row gone, the letter's hand-over rows
// while the letter is shown, and the counter; for a new transmittal, a refiled one, one generated again
// with a claim that lost its number, and every member type's letter (which records nothing). The refusals
// (a claim on another transmittal, a claim saved elsewhere since it was listed) leave every row as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Shared.h"
#include "print/frmView.h"
#include "support/ServerProgram.h"
#include "transmittal/TransmittalRoad.h"

namespace {

using transmittal::frmTransmittalReport;

// The listed claims of the cases: three SSS claims.
const char* const kClaims = "('11000234', '23004410', '24000061')";

// Seeds claims that wait for a transmittal, then reads the tables back as lines of text, so a case
// compares whole rows and not single columns. The readers query the database through conn and not
// through the window, so they show what was really stored. ThreeClaimsWait has to run before the
// window reads its work list.
class GenerateWritesFixture : public transmittaltest::TransmittalRoad {
protected:
    void SetUp() override {
        TransmittalRoad::SetUp();
        // The folder is set on the class and not on one window, so it outlives the test; TearDown
        // puts it back before the base class takes the rest down.
        print::frmView::SetProgramFolder(MEDICARE_SOURCE_DIR);
        app::Shared().IsAllowIndexNumber = true;
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        TransmittalRoad::TearDown();
    }

    // The SSS fee-for-service work list of 03/15/2024 holds the three claims. Refiled: the three, first
    // filed on T2023-0012 of 10/20/2023, are the refiled batch of 03/15/2024 still without its number, and
    // wait on the refiled work list too.
    void ThreeClaimsWait(bool refiled) {
        // The refiled branch keeps a full first filing (T2023-0012, 10/20/2023) beside an empty
        // RefiledNum, so a generation that wrote into the wrong set of columns would show. The
        // other branch clears only the first filing's number, date and tag.
        if (refiled)
            Seed("UPDATE tbMedPatient SET TransmittalNum = 'T2023-0012', TransDate = '2023-10-20 09:00:00', "
                 "TagTransmittal = 1, TransBatch = 1, BatchType = 'O', MemberType = '1', RefiledNum = NULL, "
                 "RefiledDate = '2024-03-15 09:00:00', TagRefiled = 1, RefiledBatch = 1 WHERE IDNum IN " +
                 std::string(kClaims));
        else
            Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, TransDate = NULL, TagTransmittal = 0 WHERE IDNum IN " +
                 std::string(kClaims));
        // The old rows go first, otherwise a claim already waiting would stand on the work list
        // twice. Rows of other claims stay, and the cases later expect exactly those to be left.
        Seed("DELETE FROM Medic_DumpTransmittal WHERE IDNum IN " + std::string(kClaims));
        for (const char* id : {"11000234", "23004410", "24000061"})
            Seed(std::string("INSERT INTO Medic_DumpTransmittal (IDNum, PatientName, MemberName, PackageID, "
                             "TrackingNumber, isRefiled, MemberType) VALUES ('") +
                 id + "', 'X', '', '1', '', '" + (refiled ? "1" : "0") + "', '1')");
    }

    // The transmittal columns of the three claims, one line each.
    std::vector<std::string> Claims() {
        // Each column goes through isnull because one NULL would turn the whole joined line into
        // NULL. A missing value therefore reads the same as an empty text or a 0. The line runs
        // number, refiled number, date, refiled date, the two tags, the two batches, batch type,
        // user, index: "11000234:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1" has number 16 and
        // neither a refiled number nor a refiled date.
        std::vector<std::string> out;
        auto rs = conn->Open(
            "SELECT IDNum, isnull(TransmittalNum,'') + '|' + isnull(RefiledNum,'') + '|' + "
            "isnull(convert(varchar(10), TransDate, 101),'') + '|' + isnull(convert(varchar(10), RefiledDate, 101),'') "
            "+ '|' + convert(varchar, isnull(TagTransmittal,0)) + '|' + convert(varchar, isnull(TagRefiled,0)) + '|' + "
            "convert(varchar, isnull(TransBatch,0)) + '|' + convert(varchar, isnull(RefiledBatch,0)) + '|' + "
            "isnull(BatchType,'') + '|' + isnull(TransUserID,'') + '|' + isnull(IndexNumber,'') AS Line "
            "FROM tbMedPatient WHERE IDNum IN " + std::string(kClaims) + " ORDER BY IDNum");
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text() + ":" + rs.Fields(1).Text());
        return out;
    }
    std::map<std::string, long> Stamps() {
        // A claim without a stamp counts as 0, so its first generation is expected to give 1.
        // Keyed by claim, so two readings can be compared claim by claim.
        std::map<std::string, long> out;
        auto rs = conn->Open("SELECT IDNum, isnull(LastSavedStamp,0) FROM tbMedPatient WHERE IDNum IN " +
                             std::string(kClaims));
        for (; !rs.IsEOF(); rs.MoveNext())
            out[rs.Fields(0).Text()] = static_cast<long>(rs.Fields(1).ToDouble());
        return out;
    }
    std::vector<std::string> WorkList() {
        // Reads the whole table and not just the three claims, so a generation that removed
        // another claim's row would be noticed.
        std::vector<std::string> out;
        for (auto rs = conn->Open("SELECT IDNum, isRefiled FROM Medic_DumpTransmittal ORDER BY IDNum, isRefiled");
             !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text() + "/" + rs.Fields(1).Text());
        return out;
    }
    std::vector<std::string> Letter() {
        // Every row of the table is read, whoever it belongs to, so rows left behind by an earlier
        // letter would show up here as well.
        std::vector<std::string> out;
        for (auto rs = conn->Open("SELECT UserID + '|' + convert(varchar(10), TransDate, 101) + '|' + "
                                  "isnull(TransmittalNum,'') + '|' + IDNum + '|' + isnull(PatientName,'') + '|' + "
                                  "isnull(MemberName,'') + '|' + isnull(PackageID,'') + '|' + isnull(isRefiled,'') "
                                  "FROM tbMedTransmittalLetter ORDER BY IDNum");
             !rs.IsEOF(); rs.MoveNext())
            out.push_back(rs.Fields(0).Text());
        return out;
    }
    // This is the counter of first filings only; a refiled transmittal takes its number from a
    // series of its own, which this does not read.
    std::string Counter() { return Scalar("SELECT convert(varchar, TransNum) FROM tbMedIndexNumber"); }

    // Everything a generation may write, for the refusals.
    std::string Everything() {
        // Each part comes in a fixed order (sorted by the queries, or by the map's key), so
        // unchanged rows always give the same text and one comparison covers them all.
        std::string s;
        for (const auto& l : Claims())
            s += l + "\n";
        for (const auto& [id, stamp] : Stamps())
            s += id + "#" + std::to_string(stamp) + "\n";
        for (const auto& l : WorkList())
            s += l + "\n";
        for (const auto& l : Letter())
            s += l + "\n";
        return s + Counter();
    }

    // Generates from the window; the letter's hand-over rows as the letter shows them.
    std::vector<std::string> GenerateReadingLetter(frmTransmittalReport& w) {
        std::vector<std::string> letter;
        // The handler has to be in place before the click, because the letter opens while the
        // click is still running. The rows are read inside it since they are gone once the letter
        // closes, and Unload lets the click return. If no letter is shown, the result stays empty.
        desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
            letter = Letter();
            v.Unload();
        });
        w.cmdGenerate.UserClick();
        return letter;
    }
    static std::vector<std::string> Listed(const frmTransmittalReport& w) {
        std::vector<std::string> ids;
        // Row 0 is the heading, and a row without a claim number is blank filling, so neither is
        // counted.
        for (int r = 1; r < w.flexMSHEntry.Rows(); ++r)
            if (!w.flexMSHEntry.TextMatrix(r, 1).empty()) ids.push_back(w.flexMSHEntry.TextMatrix(r, 1));
        return ids;
    }
};

class GenerateWrites : public testsupport::OnBothBackends<GenerateWritesFixture> {};

// The same claims as kClaims, and the two must be changed together. The order matters too: the
// window's list is compared with this one element by element.
const std::vector<std::string> kThree{"11000234", "23004410", "24000061"};

// The three claims share one number: the counter gives 16 and then stands at 17, so it moves once
// for the transmittal and not once for each claim.
TEST_P(GenerateWrites, ANewTransmittalRecordsNumbersAndHandsOverEveryListedClaim) {
    ThreeClaimsWait(false);
    const auto before = Stamps();
    std::vector<std::string> letter;
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        // A failed ASSERT leaves only this lambda. The checks after Transmittal still run, and
        // then report an empty letter and unchanged claims as well.
        ASSERT_EQ(Listed(w), kThree);
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        letter = GenerateReadingLetter(w);
    });
    EXPECT_EQ(Claims(), (std::vector<std::string>{
                            "11000234:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                            "23004410:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                            "24000061:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                        }));
    EXPECT_EQ(letter, (std::vector<std::string>{
                          "CLERK|03/15/2024|16|11000234|SALAZAR, DANILO GUEVARRA|SALAZAR, DANILO GUEVARRA|1|0",
                          "CLERK|03/15/2024|16|23004410|PASCUAL, RODOLFO ENRIQUEZ|PASCUAL, RODOLFO ENRIQUEZ|1|0",
                          "CLERK|03/15/2024|16|24000061|FERNANDEZ, MIGUEL ROSALES|FERNANDEZ, MIGUEL ROSALES|1|0",
                      }));
    for (const auto& [id, stamp] : Stamps())
        EXPECT_EQ(stamp, before.at(id) + 1) << id;
    // The two rows left belong to claims that were not listed.
    EXPECT_EQ(WorkList(), (std::vector<std::string>{"24000520B/0", "P24000521/0"}));
    EXPECT_TRUE(Letter().empty()) << "the hand-over is emptied once the letter was shown";
    EXPECT_EQ(Counter(), "17");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The new number and day go to RefiledNum and RefiledDate, while T2023-0012 and 10/20/2023 stay
// where they were. The letter carries the refiled number 1, and its last field is 1 instead of 0.
TEST_P(GenerateWrites, ARefiledTransmittalRecordsTheRefiledColumnsAndKeepsTheFirstFiling) {
    ThreeClaimsWait(true);
    const auto before = Stamps();
    std::vector<std::string> letter;
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        ASSERT_TRUE(w.chkRefiled.UserClick());
        ASSERT_EQ(Listed(w), kThree);
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        // The refiled transmittals' own series: the demo's counter stands at 0, which gives 1, never a
        // transmittal numbered 0.
        letter = GenerateReadingLetter(w);
    });
    EXPECT_EQ(Claims(), (std::vector<std::string>{
                            "11000234:T2023-0012|1|10/20/2023|03/15/2024|1|1|1|1|O|CLERK|20240315-1",
                            "23004410:T2023-0012|1|10/20/2023|03/15/2024|1|1|1|1|O|CLERK|20240315-1",
                            "24000061:T2023-0012|1|10/20/2023|03/15/2024|1|1|1|1|O|CLERK|20240315-1",
                        }));
    EXPECT_EQ(letter, (std::vector<std::string>{
                          "CLERK|03/15/2024|1|11000234|SALAZAR, DANILO GUEVARRA|SALAZAR, DANILO GUEVARRA|1|1",
                          "CLERK|03/15/2024|1|23004410|PASCUAL, RODOLFO ENRIQUEZ|PASCUAL, RODOLFO ENRIQUEZ|1|1",
                          "CLERK|03/15/2024|1|24000061|FERNANDEZ, MIGUEL ROSALES|FERNANDEZ, MIGUEL ROSALES|1|1",
                      }));
    for (const auto& [id, stamp] : Stamps())
        EXPECT_EQ(stamp, before.at(id) + 1) << id;
    EXPECT_EQ(WorkList(), (std::vector<std::string>{"24000520B/0", "P24000521/0"}));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(GenerateWrites, GeneratedAgainAClaimWithoutANumberTakesTheTransmittalsNumberAndIndex) {
    ThreeClaimsWait(false);
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        // This first generation only sets the stage, so its letter is not looked at.
        GenerateReadingLetter(w);
        // One claim of the day's transmittal lost its number and index; the day's transmittal is listed again.
        Seed("UPDATE tbMedPatient SET TransmittalNum = NULL, IndexNumber = NULL WHERE IDNum = '11000234'");
        ASSERT_TRUE(w.cmbType.UserSelect(0));
        ASSERT_EQ(Listed(w), kThree);
        // Taken after the first generation and after the seeding, so the one step expected below
        // is the second generation's alone.
        const auto before = Stamps();
        const auto letter = GenerateReadingLetter(w);
        EXPECT_EQ(letter, (std::vector<std::string>{
                              "CLERK|03/15/2024|16|11000234|SALAZAR, DANILO GUEVARRA|SALAZAR, DANILO GUEVARRA|1|0",
                              "CLERK|03/15/2024|16|23004410|PASCUAL, RODOLFO ENRIQUEZ|PASCUAL, RODOLFO ENRIQUEZ|1|0",
                              "CLERK|03/15/2024|16|24000061|FERNANDEZ, MIGUEL ROSALES|FERNANDEZ, MIGUEL ROSALES|1|0",
                          }));
        for (const auto& [id, stamp] : Stamps())
            EXPECT_EQ(stamp, before.at(id) + 1) << id;
    });
    // The claim gets back 16 and 20240315-1, the values the other two still hold. A number taken
    // afresh from the counter would have been 17.
    EXPECT_EQ(Claims(), (std::vector<std::string>{
                            "11000234:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                            "23004410:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                            "24000061:16||03/15/2024||1|0|1|0|O|CLERK|20240315-1",
                        }));
    EXPECT_EQ(Counter(), "17") << "generated again, the transmittal takes no new number";
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_P(GenerateWrites, EveryMemberTypesLetterRecordsNothingOnTheClaims) {
    ThreeClaimsWait(false);
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        GenerateReadingLetter(w);
        ASSERT_TRUE(w.optTransType(5).UserClick());
        ASSERT_TRUE(w.chkAllMedType.UserClick());
        const std::vector<std::string> listed = Listed(w);
        // With an empty list the size comparison below would hold for an empty letter, 0 against
        // 0, and say nothing about the hand-over.
        ASSERT_FALSE(listed.empty());
        // Read after the first generation, so the claims already carry number 16 and any second
        // recording would at least raise their stamps.
        const auto claims = Claims();
        const auto stamps = Stamps();
        const auto letter = GenerateReadingLetter(w);
        EXPECT_EQ(letter.size(), listed.size());
        for (const std::string& id : kThree) {
            bool handed = false;
            // A letter line has the transmittal number directly before the claim, so
            // "|16|11000234|" ties the two together. The closing bar keeps a longer claim number
            // with the same beginning from matching.
            for (const std::string& l : letter)
                handed = handed || l.find("|16|" + id + "|") != std::string::npos;
            EXPECT_TRUE(handed) << id;
        }
        EXPECT_EQ(Claims(), claims);
        EXPECT_EQ(Stamps(), stamps);
    });
    EXPECT_EQ(Counter(), "17");
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// The refusals: each leaves every row as it was, with the clerk told which claim.
struct GenerateRefusal {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* meanwhile; // what another workstation did after the list was read
    const char* message;
};

class GenerateRefused : public testsupport::CasesOnBothBackends<GenerateWritesFixture, GenerateRefusal> {};

TEST_P(GenerateRefused, LeavesEveryRowAsItWas) {
    ThreeClaimsWait(false);
    std::string before;
    Transmittal([&](frmTransmittalReport& w) {
        OnWorkList(w);
        ASSERT_EQ(Listed(w), kThree);
        // The order is what makes the case. The change comes after the window has read its list,
        // so the window still works from the old rows, and before the snapshot, so the other
        // workstation's change counts as part of what must be kept.
        Seed(Case().meanwhile);
        before = Everything();
        desk.ExpectMsgBox("Do you want to create Transmittal Number?", ui::vbYes);
        desk.ExpectMsgBox(Case().message);
        // Clicked directly, without a handler for the letter, since a refused generation shows
        // none. The two boxes queued above are the question and then the refusal.
        w.cmdGenerate.UserClick();
    });
    EXPECT_EQ(Everything(), before);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

// Both refusals run on each backend. In each, 11000234 is left untouched by the other workstation,
// and it must stay unwritten too: one refused claim stops the whole transmittal. The first message
// names both claims concerned, the second only 23004410. The coalesce is needed because NULL + 1
// is still NULL, which would leave an unstamped claim looking unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateRefused,
    ::testing::Combine(
        dbtest::Backends(),
        ::testing::Values(
            GenerateRefusal{"OnAnotherTransmittal",
                    "UPDATE tbMedPatient SET TransmittalNum = '17', TransDate = '2024-03-14 10:00:00', "
                    "TagTransmittal = 1 WHERE IDNum IN ('23004410', '24000061')",
                    "ERROR : These claims are already on a transmittal: 23004410, 24000061."},
            GenerateRefusal{"SavedElsewhere", "UPDATE tbMedPatient SET LastSavedStamp = coalesce(LastSavedStamp, 0) + 1 WHERE "
                                      "IDNum IN ('23004410', '24000061')",
                    "ERROR : Claim 23004410 was saved on another workstation after you opened it, and nothing of "
                    "your save was kept. Close the window, open the transmittal again to see that save, and enter "
                    "your changes again."})),
    testsupport::RowOnBackendName<GenerateRefusal>([](const GenerateRefusal& r) { return std::string(r.name); }));

// These cases take the backend as their only parameter, unlike the refusals, which pair it with a
// row.
INSTANTIATE_TEST_SUITE_P(Backends, GenerateWrites, dbtest::Backends(), dbtest::BackendName);

} // namespace
