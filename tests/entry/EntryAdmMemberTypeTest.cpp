// The admitting member type beside the claim's member type: shown when the window opens, written at once
// (with its audit row) by "Update", by a pick from the member-type picker, or by Enter on a known code.
#include "entry/EntryFixture.h"

#include "lookup/frmMedType.h"
#include "platform/db/Error.h"

namespace entrytest {
namespace {

// Exercises the admitting member type boxes of the entry window along the ways a type gets
// written: a pick in the picker, Enter in the code box and the update button. Each test compares
// the boxes with the row in tbMedAdmMedicareType, and some also with the audit rows in the log.
// Dialogs and message boxes are queued on desk before the click or key that raises them, and
// desk.Done() afterwards shows whether any is still waiting.
class AdmMemberType : public EntryShown {
protected:
    std::string Stored(const std::string& id) {
        return Scalar("Select MemberType from Medicare..tbMedAdmMedicareType where IDNum = '" + id + "'");
    }
    // Keeps only log rows whose text begins with the prefix (rfind from position 0 can match
    // nowhere else) and mentions MedicareType, so other entries logged by the window do not upset
    // the exact comparisons.
    std::vector<std::string> Remarks() {
        std::vector<std::string> out;
        for (const auto& row : Logs())
            if (row[1].rfind("Data Entry: Update ", 0) == 0 &&
                row[1].find("MedicareType") != std::string::npos)
                out.push_back(row[0] + "|" + row[1] + "|" + row[2]);
        return out;
    }
    void ExpectUpdated() { desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE"); }
    // The picker, shown by the window: `act` runs in it.
    void InPicker(const std::function<void(lookup::frmMedType&)>& act) {
        desk.OnModal<lookup::frmMedType>("frmMedType", act);
    }
};

TEST_F(AdmMemberType, OpeningShowsTheStoredTypeOrNothing) {
    struct Case {
        const char* id;
        const char* code;
        const char* description;
    };
    // The second admission has no stored type, so its boxes must come up empty rather than with
    // what the first one showed.
    for (const Case& c : {Case{"24000150", "SSS", "EMPLOYED PRIVATE"}, Case{"24000098", "", ""}}) {
        SCOPED_TRACE(c.id);
        idNum = c.id;
        auto& f = w();
        EXPECT_EQ(f.txtMedCode.Text(), c.code);
        EXPECT_EQ(f.txtMedDescription.Text(), c.description);
        // The window has to be gone before the next pass, which opens it for another admission;
        // the flag lets it unload without a question.
        f.CloseWithoutAsking = true;
        f.Unload();
    }
}

TEST_F(AdmMemberType, APickIsWrittenLoggedConfirmedAndShownAsStored) {
    auto& f = w();
    InPicker([](lookup::frmMedType& p) {
        // The search text matches the description, not the code, so finding OWWA stored shows that
        // the picked row's code was written.
        p.txtSearch.Text("OVERSEAS");
        p.cmdSelect.UserClick();
    });
    ExpectUpdated();
    ASSERT_TRUE(f.cmdHelp.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000098"), "OWWA");
    EXPECT_EQ(f.txtMedCode.Text(), "OWWA");
    EXPECT_EQ(f.txtMedDescription.Text(), "OVERSEAS WORKER");
    EXPECT_EQ(Remarks(),
              std::vector<std::string>{"CLERK|Data Entry: Update 24000098 MedicareType to OWWA|24000098"});
}

TEST_F(AdmMemberType, ACancelledPickChangesNothing) {
    auto& f = w();
    // These texts differ from the stored type, which is none, so a cancel that cleared or reloaded
    // the boxes would show.
    f.txtMedCode.Text("GSIS");
    f.txtMedDescription.Text("TYPED");
    InPicker([](lookup::frmMedType& p) { p.cmdCancel.UserClick(); });
    ASSERT_TRUE(f.cmdHelp.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(f.txtMedCode.Text(), "GSIS");
    EXPECT_EQ(f.txtMedDescription.Text(), "TYPED");
    EXPECT_EQ(Stored("24000098"), "");
    EXPECT_TRUE(Remarks().empty());
}

TEST_F(AdmMemberType, EnterWritesAKnownCodeInCapitalsAndOpensThePickerForAnyOther) {
    struct Case {
        const char* typed;
        bool known;
        const char* stored;
    };
    // Enter does not trim: " SSS " opens the picker although SSS is a known code, while the update
    // button accepts " gsis ".
    for (const Case& c : {Case{"owwa", true, "OWWA"}, Case{"XYZ", false, ""}, Case{" SSS ", false, ""}}) {
        SCOPED_TRACE(c.typed);
        // The first pass stores OWWA; left in place, it would make the later passes find a type
        // where they expect none.
        Seed("DELETE FROM tbMedAdmMedicareType WHERE IDNum = '24000098'");
        auto& f = w();
        f.txtMedCode.Text(c.typed);
        if (c.known)
            ExpectUpdated();
        else
            InPicker([](lookup::frmMedType& p) { p.cmdCancel.UserClick(); });
        f.txtMedCode.SetFocus();
        f.Type("\r");
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored("24000098"), c.stored);
    }
}

TEST_F(AdmMemberType, UpdateStoresAKnownCodeTrimmedInCapitalsAndPicksForAnyOther) {
    auto& f = w();
    f.txtMedCode.Text(" gsis ");
    ExpectUpdated();
    ASSERT_TRUE(f.cmdUpdateMedicare.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000098"), "GSIS");
    // An empty box or an unknown code would wipe the stored type: the picker opens, and its cancel
    // leaves the type as stored.
    for (const char* typed : {"", "XYZ"}) {
        SCOPED_TRACE(typed);
        f.txtMedCode.Text(typed);
        InPicker([](lookup::frmMedType& p) { p.cmdCancel.UserClick(); });
        ASSERT_TRUE(f.cmdUpdateMedicare.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_EQ(Stored("24000098"), "GSIS");
    }
    // Three clicks leave one audit row, because the two cancelled picks log nothing.
    EXPECT_EQ(Remarks(),
              std::vector<std::string>{"CLERK|Data Entry: Update 24000098 MedicareType to GSIS|24000098"});
}

TEST_F(AdmMemberType, TheTypeIsNotWrittenWhenItsAuditRowCannotBe) {
    auto& f = w();
    // Without the log table the audit insert fails, and the type must then stay unwritten too,
    // while the box keeps the typed code.
    Seed("DROP TABLE tbMedLogs");
    f.txtMedCode.Text("GSIS");
    desk.ExpectMsgBox("ERROR : Invalid object name 'Medicare..tbMedLogs'.", ui::vbOK);
    ASSERT_TRUE(f.cmdUpdateMedicare.UserClick());
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(Stored("24000098"), "");
    EXPECT_EQ(f.txtMedCode.Text(), "GSIS");
}

} // namespace
} // namespace entrytest
