// The member's birth date box of the all-case-rate entry window, drawn on the Qt desktop, for a member the
// member file does not hold: the box stands empty (it once showed today's date, or the birth date of the
// member of the claim opened before, either of which a clerk could take for this member's) until the clerk
// types the date, and the date typed is the one stored and shown at the next opening.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QDateTimeEdit>

#include "OnDesktop.h"
#include "RoadOnDesktop.h"
#include "entry/acr/frmEntryACR.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace {

using entry::frmEntryACR;

// 24000098: PEÑARANDA, claimed under her husband's membership; 24000150: CASTRO, a member on file.
constexpr const char* kUnrecordedClaim = "24000098";
constexpr const char* kUnrecordedMember = "19-000765432-1";
constexpr const char* kRecordedClaim = "24000150";

class EntryBirthDateOnDesktop : public testprogram::OnDesktop<frmEntryACR> {
protected:
    std::string StoredBirthDate() {
        return Scalar("Select isnull(Convert(Varchar(10), BirthDate, 101), 'none') from Medicare..tbMedMember "
                      "where MemberNumber = '" + std::string(kUnrecordedMember) + "'");
    }
    std::string MemberRows() {
        return Scalar("Select count(*) from Medicare..tbMedMember where MemberNumber = '" +
                      std::string(kUnrecordedMember) + "'");
    }
    // Opens the window on `idNum` as the main window does; `act` runs on the drawn window.
    void OpenModal(const std::string& idNum, const std::function<void(frmEntryACR&, qtui::FormWindow&)>& act) {
        frmEntryACR& f = Window();
        f.IdNum(idNum);
        ShowModal(f, [&](qtui::FormWindow& w) { act(f, w); });
    }
    static std::string Shown(frmEntryACR& f, qtui::FormWindow& w) {
        auto* edit = qobject_cast<QDateTimeEdit*>(w.WidgetFor(f.dtpBday));
        if (!edit) {
            ADD_FAILURE() << "the birth date box is not drawn";
            return "?";
        }
        return edit->text().trimmed().toStdString();
    }
};

TEST_F(EntryBirthDateOnDesktop, AMemberNobodyRecordedShowsNoBirthDateUntilTheClerkTypesIt) {
    Seed(std::string("DELETE FROM tbMedMember WHERE MemberNumber = '") + kUnrecordedMember + "'");
    const std::string today = rt::Format(rt::Today(), "mm/dd/yyyy");

    // First the claim of a member on file: its birth date fills the box.
    std::string recordedShown;
    answers.push_back(QMessageBox::Yes); // "Are you sure to close this form?" as it is left unsaved
    OpenModal(kRecordedClaim, [&](frmEntryACR& f, qtui::FormWindow& w) {
        EXPECT_FALSE(f.dtpBday.IsBlank());
        recordedShown = Shown(f, w);
    });
    ASSERT_FALSE(recordedShown.empty());

    // Then a claim whose member nobody recorded: nothing shown, neither today nor the other member's date;
    // saved as it stands, no birth date is stored for him.
    OpenModal(kUnrecordedClaim, [&](frmEntryACR& f, qtui::FormWindow& w) {
        f.stMed.Tab(0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.dtpBday.IsBlank());
        const std::string shown = Shown(f, w);
        EXPECT_EQ(shown, "") << "today is " << today << ", the member opened before was born " << recordedShown;
        testprogram::ClickDrawn(w, f.cmdSave);
    });
    EXPECT_FALSE(Window().IsLoaded()) << "the save closes the window";
    ASSERT_EQ(MemberRows(), "1") << "the save records the member";
    EXPECT_EQ(StoredBirthDate(), "none");

    // Opened again (a second clerk's turn): still empty; the clerk types the date and saves.
    OpenModal(kUnrecordedClaim, [&](frmEntryACR& f, qtui::FormWindow& w) {
        f.stMed.Tab(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(f, w), "");
        auto* edit = qobject_cast<QDateTimeEdit*>(w.WidgetFor(f.dtpBday));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, "03041990");
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(f, w), "03/04/1990");
        testprogram::ClickDrawn(w, f.cmdSave);
    });
    EXPECT_EQ(StoredBirthDate(), "03/04/1990");

    // And the third opening shows the date as stored.
    answers.push_back(QMessageBox::Yes);
    OpenModal(kUnrecordedClaim, [&](frmEntryACR& f, qtui::FormWindow& w) {
        f.stMed.Tab(0);
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.dtpBday.IsBlank());
        EXPECT_EQ(Shown(f, w), "03/04/1990");
    });
    ASSERT_EQ(boxes.size(), 2u) << "only the two questions on closing unsaved";
    for (const testprogram::QuestionBox& b : boxes)
        EXPECT_EQ(b.text, "Are you sure to close this form?");
}

} // namespace
