// The doctors page of the middle-period entry window: the fee rule and the share arithmetic as the clerk
// presses Enter, the doctors' rows entered, saved and loaded back (the claim object's rows and the rows
// the window's own savers write), a "Date Performed" that is no date refused in every row a saver writes,
// and the cardiologists an opening proposes asked about before a save stores them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiddleEntryFixture.h"
#include "app/Components.h"
#include "lookup/frmDoctorServices.h"
#include "lookup/frmDoctorType.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "suite/Components.h"

namespace {

using middletest::frmEntry;
using middletest::kNewIn;
using middletest::kSavedIn;
using Rows = std::vector<std::vector<std::string>>;

class MiddleEntryDoctors : public middletest::MiddleEntryFixture {
protected:
    ui::EditGrid& g(frmEntry& w) { return w.geDoctors; }
    // Enter (or another key) in a cell, as the grid raises it.
    void Key(frmEntry& w, int row, int col, int key = 13) {
        g(w).Row(row);
        g(w).Col(col);
        g(w).KeyPress(key);
    }
    void SelectCase(frmEntry& w, int index) {
        for (int i = 0; i < 4; ++i)
            w.optCase(i).Value(false);
        if (index >= 0) w.optCase(index).Value(true);
    }
    std::vector<std::string> Cells(frmEntry& w, int row) {
        std::vector<std::string> v;
        for (int c = 1; c <= 7; ++c)
            v.push_back(g(w).TextMatrix(row, c));
        return v;
    }
    // The claim's stored doctors: type, code, fees, services and date, by type.
    Rows Stored(const std::string& id) {
        auto rs = conn->Open("select DocType, DocCode, ActualPF, MedicarePF, PatientPF, ServicePerformed, "
                             "DatePerformed from Medicare..tbMedDoctors where IDNum = '" +
                             id + "' and isnull(DocCode, '') <> '' order by DocType");
        Rows rows;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<std::string> row;
            for (int c = 0; c < 5; ++c)
                row.push_back(c < 2 ? rs.Fields(c).Text() : rt::PlainNumber(rs.Fields(c).ToDouble()));
            row.push_back(rs.Fields(5).IsNull() ? "" : rs.Fields(5).Text());
            row.push_back(rs.Fields(6).IsNull() ? "" : rt::Format(rs.Fields(6).ToDate(), "mm/dd/yyyy"));
            rows.push_back(row);
        }
        return rows;
    }
    std::string Name(const std::string& code) {
        EXPECT_TRUE(app::DoctorObject().LoadDoctor(code)) << code;
        return app::DoctorObject().DoctorName;
    }
};

TEST_F(MiddleEntryDoctors, TheGridHasARowForEachRoleAndNumber) {
    // A hospital that shows no date performed, then the demo, which shows it.
    for (bool showDate : {false, true}) {
        SCOPED_TRACE(showDate ? "date performed shown" : "no date performed");
        app::Shared().IsAllowShowPerformedDate = showDate;
        frmEntry& w = OpenOn(kSavedIn);
        const char* captions[] = {"Physician 1", "Surgeon 1 ", "Cardiologist 1", "Anesthesiologist 1",
                                  "Physician 2", "Surgeon 2",  "Cardiologist 2", "Anesthesiologist 2",
                                  "Physician 3", "Surgeon 3",  "Cardiologist 3", "Anesthesiologist 3",
                                  "Physician 4", "Surgeon 4",  "Cardiologist 4", "Anesthesiologist 4"};
        ASSERT_EQ(g(w).Rows(), 17);
        ASSERT_EQ(g(w).Cols(), 8);
        for (int r = 1; r <= 16; ++r)
            EXPECT_EQ(g(w).TextMatrix(r, 0), captions[r - 1]);
        EXPECT_TRUE(g(w).ColLocked(2));
        // Without the setting the column is hidden and locked; with it, typed like the others.
        EXPECT_EQ(g(w).ColLocked(7), !showDate);
        EXPECT_EQ(g(w).ColWidth(7) == 0, !showDate);
        CloseQuietly(w);
    }
}

TEST_F(MiddleEntryDoctors, TheInsurersShareFollowsTheFeeTheDaysAndTheCase) {
    struct Case {
        int caseOption; // -1: none selected
        const char* days;
        const char* actual;
        const char* share;
    } cases[] = {{0, "3", "1800", "1500.00"},  {0, "5", "3000", "2000.00"},  {1, "10", "2500", "2500.00"},
                 {2, "8", "9000", "5600.00"},  {3, "12", "10000", "8000.00"}, {-1, "12", "10000", "8000.00"},
                 {-1, "1", "500", "500.00"},   {0, "", "2500", "0.00"},       {1, "4", "", "0.00"}};
    frmEntry& w = OpenOn(kSavedIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " days, " + c.actual);
        SelectCase(w, c.caseOption);
        w.txtDays.Text(c.days);
        for (int row : {1, 3, 9, 16}) { // one rule for every role
            g(w).TextMatrix(row, 3, c.actual);
            g(w).TextMatrix(row, 5, "KEEP");
            Key(w, row, 3);
            EXPECT_EQ(g(w).TextMatrix(row, 4), c.share) << "row " << row;
            EXPECT_EQ(g(w).TextMatrix(row, 5), "KEEP") << "the patient's share is not touched";
        }
    }
    CloseQuietly(w);
}

TEST_F(MiddleEntryDoctors, EnterInAShareWorksOutTheOtherColumn) {
    struct Case {
        const char* client;
        int col;
        const char* actual;
        const char* medicare;
        const char* patient;
        std::vector<std::string> after; // Actual, Medicare, Patient
    } cases[] = {
        {"DEMO", 4, "1500", "1700", "", {"1500", "1700", "-200.00"}},
        {"DEMO", 5, "", "1500", "300", {"1800.00", "1500", "300"}},
        {"DEMO", 4, "", "100", "", {"", "100", "-100.00"}},
        // One hospital keeps the actual fee the sum of the two shares.
        {"KUV", 4, "", "100", "", {"0.00", "100", "-100.00"}},
        {"KUV", 5, "900", "1,200.00", "300", {"1500.00", "1,200.00", "300"}},
    };
    frmEntry& w = OpenOn(kSavedIn);
    g(w).TextMatrix(6, 1, "D003"); // a row's fees are its doctor's
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " column " + std::to_string(c.col));
        app::Shared().ClientName = c.client;
        g(w).TextMatrix(6, 3, c.actual);
        g(w).TextMatrix(6, 4, c.medicare);
        g(w).TextMatrix(6, 5, c.patient);
        Key(w, 6, c.col);
        EXPECT_EQ((std::vector<std::string>{g(w).TextMatrix(6, 3), g(w).TextMatrix(6, 4), g(w).TextMatrix(6, 5)}),
                  c.after);
    }
    // Other keys and other columns leave the amounts alone.
    Key(w, 6, 4, 'a');
    Key(w, 6, 6);
    EXPECT_EQ(g(w).TextMatrix(6, 3), "1500.00");
    CloseQuietly(w);
}

// The clerk enters a third physician and a cardiologist on a claim opened from the main window's
// data-entry command, saves, and the next opening shows the same rows, with the claim's own physician.
class MiddleEntryDoctorsRoad : public middletest::MiddleEntryFromMain {
protected:
    std::vector<std::string> Cells(frmEntry& w, int row) {
        std::vector<std::string> v;
        for (int c = 1; c <= 7; ++c)
            v.push_back(w.geDoctors.TextMatrix(row, c));
        return v;
    }
    std::string Name(const std::string& code) {
        EXPECT_TRUE(app::DoctorObject().LoadDoctor(code)) << code;
        return app::DoctorObject().DoctorName;
    }
};

TEST_F(MiddleEntryDoctorsRoad, DoctorsEnteredAreSavedAndLoadedBack) {
    app::Shared().IsAllowShowPerformedDate = true;
    const std::string d3 = Name("D003"), d5 = Name("D005"), d1 = Name("D001");
    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& w) {
        ASSERT_TRUE(w.stMed.UserSelectTab(3));
        ui::EditGrid& g = w.geDoctors;
        const struct {
            int row, col;
            const char* text;
        } typed[] = {{9, 1, "D003"}, {9, 3, "1000"},           {9, 4, "800"},       {9, 5, "200"},
                     {9, 6, "SECOND OPINION"}, {9, 7, "05/08/2013"}, {3, 1, "D005"}, {3, 3, "1500"},
                     {3, 4, "1500"}, {3, 5, "0"},        {3, 6, "ECG"},       {3, 7, "05/07/2013"}};
        for (const auto& t : typed)
            ASSERT_TRUE(g.UserEditCell(t.row, t.col, t.text)) << t.row << "," << t.col;
        EXPECT_EQ(g.TextMatrix(9, 2), d3);
        EXPECT_EQ(g.TextMatrix(3, 2), d5);
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_FALSE(w.IsLoaded()) << "the save closes the window";
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();

    auto stored = conn->Open("select DocType, DocCode, ActualPF, MedicarePF, PatientPF, ServicePerformed from "
                             "Medicare..tbMedDoctors where IDNum = '13000610' and isnull(DocCode, '') <> '' "
                             "order by DocType");
    Rows rows;
    for (; !stored.IsEOF(); stored.MoveNext())
        rows.push_back({stored.Fields(0).Text(), stored.Fields(1).Text(),
                        rt::PlainNumber(stored.Fields(2).ToDouble()), rt::PlainNumber(stored.Fields(3).ToDouble()),
                        rt::PlainNumber(stored.Fields(4).ToDouble()), stored.Fields(5).Text()});
    EXPECT_EQ(rows, (Rows{{"C", "D005", "1500", "1500", "0", "ECG"},
                          {"P", "D001", "2400", "1200", "1200", "DAILY VISIT 05/06/2013-05/10/2013"},
                          {"P3", "D003", "1000", "800", "200", "SECOND OPINION"}}));

    ASSERT_TRUE(OpenFromComputedList(kSavedIn, [&](frmEntry& again) {
        EXPECT_EQ(Cells(again, 1), (std::vector<std::string>{"D001", d1, "2400.00", "1200.00", "1200.00",
                                                             "DAILY VISIT 05/06/2013-05/10/2013", "05/10/2013"}));
        EXPECT_EQ(Cells(again, 3),
                  (std::vector<std::string>{"D005", d5, "1500.00", "1500.00", "0.00", "ECG", "05/07/2013"}));
        EXPECT_EQ(Cells(again, 9), (std::vector<std::string>{"D003", d3, "1000.00", "800.00", "200.00",
                                                             "SECOND OPINION", "05/08/2013"}));
        CloseQuietly(again);
    }));
    EXPECT_TRUE(desk.Done()) << desk.Pending();
}

TEST_F(MiddleEntryDoctors, ADatePerformedThatIsNoDateIsRefusedInEveryRowASaverWrites) {
    app::Shared().IsAllowShowPerformedDate = true;
    const Rows before = Stored(kSavedIn);
    struct Case {
        int row;
        const char* code; // "" a row without a doctor: its saver still writes its date
    } cases[] = {{1, "D003"}, {5, "D003"}, {2, "D003"}, {16, "D003"}, {3, "D003"},  {7, "D003"},
                 {9, "D003"}, {11, "D003"}, {13, "D003"}, {15, "D003"}, {13, ""}, {15, ""}};
    for (const Case& c : cases) {
        frmEntry& w = OpenOn(kSavedIn);
        const std::string doctor = rt::Trim(g(w).TextMatrix(c.row, 0));
        SCOPED_TRACE(doctor + " [" + c.code + "]");
        g(w).TextMatrix(c.row, 1, c.code);
        g(w).TextMatrix(c.row, 7, "05/32/2013");
        // The rows of a saver of their own are checked with the doctor's code; every row again before
        // the write.
        const bool ownSaver = *c.code && (c.row % 4 == 3 || c.row == 9 || c.row == 13);
        desk.ExpectMsgBox(ownSaver ? "Date Performed of " + doctor + ": \"05/32/2013\" is not a date (MM/DD/YYYY)."
                                   : "Date Performed of " + doctor + " is not a date: 05/32/2013",
                          ui::vbOK, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(g(w).Row(), c.row) << "the cell named is the current one";
        EXPECT_EQ(g(w).Col(), 7);
        EXPECT_EQ(Stored(kSavedIn), before) << "nothing was written";
        CloseQuietly(w);
    }
}

// A "Date Performed" of blanks alone is no date, as the check before the write reads it: the save goes
// through without a word and stores the doctor without a date (it failed with a bare "Type mismatch" for
// the rows the claim object writes). Every row the savers write, with and without a doctor.
TEST_F(MiddleEntryDoctors, ABlankDatePerformedIsNoDateInEveryRow) {
    app::Shared().IsAllowShowPerformedDate = true;
    for (int row : {1, 2, 3, 4, 5, 9, 13, 15, 16}) {
        for (const char* code : {"D003", ""}) {
            SCOPED_TRACE("row " + std::to_string(row) + " [" + code + "]");
            frmEntry& w = OpenOn(kSavedIn);
            w.Show();
            g(w).TextMatrix(row, 1, code);
            // A row emptied of its doctor is emptied of his fees too, as the clerk's "clear the row" does:
            // a fee left without a doctor is refused by the save.
            if (!*code)
                for (int c = 3; c <= 5; ++c) g(w).TextMatrix(row, c, "");
            g(w).TextMatrix(row, 7, "   ");
            ASSERT_TRUE(w.cmdSave.UserClick());
            EXPECT_TRUE(desk.Done()) << desk.Pending();
            EXPECT_FALSE(w.IsLoaded()) << "saved and closed";
            if (*code) {
                bool found = false;
                for (const auto& stored : Stored(kSavedIn))
                    if (stored[1] == code) {
                        found = true;
                        EXPECT_TRUE(stored[6].empty() || stored[6] == "01/01/1900" || stored[6] == "12/30/1899")
                            << stored[0] << " " << stored[6];
                    }
                EXPECT_TRUE(found);
            }
            CloseQuietly(w);
        }
    }
}

// A saved claim without saved doctors is offered the cardiologist its computation recorded. Left as
// proposed, he is stored only when the clerk says so; a row the clerk changed is the clerk's.
TEST_F(MiddleEntryDoctors, AProposedCardiologistIsStoredOnlyWhenTheClerkSaysSo) {
    struct Case {
        const char* name;
        int answer; // 0: the clerk changed the row, nothing is asked
        bool stored;
    } cases[] = {{"No", ui::vbNo, false}, {"Yes", ui::vbYes, true}, {"Changed", 0, true}};
    const std::string d5 = Name("D005");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed("DELETE FROM tbMedDoctors WHERE IDNum = '13000610'");
        Seed("DELETE FROM tbMedActualDoctor WHERE IDNum = '13000610'");
        Seed("INSERT INTO tbMedActualDoctor (IDNum, DoctorID, DocType) VALUES ('13000610', 'D005', 'C')");
        frmEntry& w = OpenOn(kSavedIn);
        ASSERT_EQ(g(w).TextMatrix(3, 1), "D005") << "proposed in the first cardiologist row";
        if (c.answer == 0)
            g(w).TextMatrix(3, 6, "2D ECHO");
        else
            desk.ExpectMsgBox("Cardiologist 1 " + d5 +
                                  " was proposed from the admission's doctors: save them with the claim?",
                              c.answer, "MESSAGE");
        ASSERT_TRUE(w.cmdSave.UserClick());
        EXPECT_TRUE(desk.Done()) << desk.Pending();
        ASSERT_FALSE(w.IsLoaded());
        const std::string stored =
            Scalar("select count(*) from tbMedDoctors where IDNum = '13000610' and DocCode = 'D005'");
        EXPECT_EQ(stored, c.stored ? "1" : "0");
    }
}

} // namespace

namespace {

// "Update Order" and "Services" hand the grid as the clerk typed it to their windows; the order moves the
// typed rows to their new places and nothing recorded elsewhere comes over them.
TEST_F(MiddleEntryDoctors, UpdateOrderAndServicesWorkOnTheGridAsTyped) {
    frmEntry& w = OpenOn(kSavedIn);
    ASSERT_TRUE(w.stMed.UserSelectTab(3));
    const std::vector<std::string> physician = Cells(w, 1);
    ASSERT_EQ(physician[0], "D001");
    w.geDoctors.TextMatrix(1, 6, "TYPED, NOT SAVED");
    bool listed = false;
    desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&](lookup::frmDoctorType& f) {
        listed = f.grdOrder.Rows() == 2 && f.grdOrder.TextMatrix(1, 1) == "D001";
        f.cmdUpdate.Click();
    });
    ASSERT_TRUE(w.cmdOrder.UserClick());
    EXPECT_TRUE(listed);
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 1), "D001");
    EXPECT_EQ(w.geDoctors.TextMatrix(1, 6), "TYPED, NOT SAVED");

    bool services = false;
    desk.OnModal<lookup::frmDoctorServices>("frmDoctorServices", [&](lookup::frmDoctorServices& f) {
        services = f.IdNum == kSavedIn && f.GrdDoctors == &w.geDoctors;
        f.Unload();
    });
    ASSERT_TRUE(w.cmdServicesEntry.UserClick());
    EXPECT_TRUE(services);
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    CloseQuietly(w);
}

} // namespace
