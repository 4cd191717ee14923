/*
 * Lists members or employers that match the typed text and deletes the selected one, provided that
 * the tables checked here hold no record with its number. DeleteType picks one of two fixed sets
 * of texts, table and key; it must be set before the form loads, since the captions are chosen
 * then. A search reads the list and, for members, their stamps; the deletion checks the member's
 * stamp in the same transaction that counts the references and removes the record.
 */
#include "admin/frmDeleteMember.h"

#include <vector>

#include "app/AuditLog.h"
#include "app/ReadSnapshot.h"
#include "app/Shared.h"
#include "app/Utilities.h"
#include "app/frmTransaction_UserValidation.h"
#include "lookup/GridRows.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace admin {

namespace {

// The two sets below are filled by position, so a new field must go in the same place in both. The
// search text ends with a space because the quoted argument is appended to it. Table and key go
// into the SQL unquoted and must stay constants.
struct Texts {
    const char* caption;
    const char* frame1;
    const char* frame2;
    const char* headings;
    const char* search;
    const char* question;
    const char* remark;
    const char* table;
    const char* key;
};
constexpr Texts kMember = {
    "Delete Member",
    "1. Type few letters of the number, first name or last name of the PhilHealth member.",
    "2. Select the PhilHealth member you want to delete then click delete.",
    "Member # |<Name of Member",
    "Medicare..Medic_MembersList ",
    "Are you sure you want to delete this PhilHealth member?",
    "Delete Member",
    "Medicare..tbMedMember",
    "MemberNumber"};
constexpr Texts kEmployer = {"Delete Employer",
                             "1. Type few letters of the number or name of the employer.",
                             "2. Select the employer you want to delete then click delete.",
                             "Employer # |<Name of Employer",
                             "Medicare..Medic_EmployersList ",
                             "Are you sure you want to delete this employer?",
                             "Delete Employer",
                             "Medicare..tbMedEmployer",
                             "EmployerNum"};

// A listed member's record, as the message names it to the clerk of this list.
db::StampedRecord ListedMember(const std::string& number) {
    // The record is the one Member gives; only the wording of the message is changed. Search and
    // cmdDelete_Click both build it here, so the stamp read and the stamp checked belong to the
    // same record.
    db::StampedRecord r = db::StampedRecord::Member(number);
    r.noun = "list";
    r.how = "was saved or deleted";
    return r;
}

// Expects a query whose first column is a number; no row or a null counts as 0.
int CountOf(const std::string& sql) {
    auto rs = app::Connection().Open(sql);
    return rs.IsEOF() || rs.Fields(0).IsNull() ? 0 : static_cast<int>(rs.Fields(0).ToLong());
}

} // namespace

frmDeleteMember::frmDeleteMember() : ui::Form("frmDeleteMember") {
    Caption("Delete Member");
    Move(0, 0, 8400, 6900);
    StartUpPosition(2);
    Frame1.Move(120, 60, 8055, 855);
    txtSearch.Move(120, 360, 7815, 315);
    Frame2.Move(120, 1020, 8055, 4800);
    flexMSHList.Move(120, 300, 7815, 4380);
    flexMSHList.SelectionMode(1);
    cmdDelete.Caption("&Delete");
    cmdDelete.Move(5460, 6000, 1275, 420);
    cmdClose.Caption("&Close");
    cmdClose.Move(6900, 6000, 1275, 420);

    txtSearch.Change = [this] { Search(); };
    txtSearch.KeyPress = [](int& k) {
        if (k > 0) k = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(k)));
    };
    // The Down key moves from the search box into the list only if the first row has both a number
    // and a name, so an empty list does not take the focus.
    txtSearch.KeyDown = [this](int& k, int) {
        if (k != ui::vbKeyDown || flexMSHList.Rows() < 2 || flexMSHList.Cols() < 2) return;
        if (!rt::Trim(flexMSHList.TextMatrix(1, 0)).empty() &&
            !rt::Trim(flexMSHList.TextMatrix(1, 1)).empty())
            flexMSHList.SetFocus();
    };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdClose.Click = [this] { Unload(); };
}

void frmDeleteMember::Form_Load() {
    const Texts& t = DeleteType ? kMember : kEmployer;
    Caption(t.caption);
    Frame1.Caption(t.frame1);
    Frame2.Caption(t.frame2);
}

void frmDeleteMember::Search() {
    const Texts& t = DeleteType ? kMember : kEmployer;
    MousePointer(ui::vbHourglass);
    flexMSHList.Clear();
    flexMSHList.FixedCols(0);
    if (!txtSearch.Text().empty()) flexMSHList.FormatString(t.headings);
    flexMSHList.Cols(2);
    // The number gets a third of the width and the name two thirds: 2605 and 5210 of 7815.
    flexMSHList.ColWidth(0, flexMSHList.Width() / 3);
    flexMSHList.ColWidth(1, static_cast<int>(flexMSHList.Width() / 1.5));
    flexMSHList.Rows(2);
    // This is a reference, so the assignment below replaces the application's shared recordset
    // itself, and other code that uses it will find this result there.
    auto& shared = app::Shared().SharedRecordset2;
    // The list and the stamps of its members, as of one moment.
    app::ReadSnapshot snapshot;
    shared = app::Connection().Open(t.search + db::Quote(txtSearch.Text()));
    if (!shared.IsEOF()) {
        lookup::BindRows(flexMSHList, shared);
        cmdDelete.Enabled(true);
    } else {
        cmdDelete.Enabled(false);
    }
    // Stamps of the previous list are dropped first. Only members are stamped, so the deletion of
    // an employer has no such check.
    stamps_.Forget();
    if (DeleteType) {
        // Collects the members from the grid as it is shown. Row 0 holds the headings, and rows
        // without a number, as in an empty list, are passed over.
        std::vector<db::StampedRecord> listed;
        for (int r = 1; r < flexMSHList.Rows(); ++r)
            if (const std::string number = rt::Trim(flexMSHList.TextMatrix(r, 0)); !number.empty())
                listed.push_back(ListedMember(number));
        stamps_.Read(app::Connection(), listed);
    }
    // The snapshot may end only now. A member saved elsewhere between the two reads would
    // otherwise be listed with his old data under a new stamp, and the check before the deletion
    // would let him through.
    snapshot.End();
    MousePointer(ui::vbDefault);
    app::SetGridSelectionColor(flexMSHList, true, ui::vbInfoBackground);
}

// Returns the total and a text for the message: two claims and one form give 3 and "2 claim(s), 1
// Claim Form 1". Tables with no matching record are left out of the text.
frmDeleteMember::References frmDeleteMember::Referrers(bool member, const std::string& number) {
    const std::string n = db::Quote(number);
    References refs;
    auto add = [&](int count, const char* what) {
        if (count == 0) return;
        refs.count += count;
        if (!refs.what.empty()) refs.what += ", ";
        refs.what += std::to_string(count) + " " + what;
    };
    if (member) {
        add(CountOf("Select count(*) from Medicare..tbMedPatient where MemberNumber = " + n), "claim(s)");
        add(CountOf("Select count(*) from Medicare..tbMedForm1 where MemberNumber = " + n), "Claim Form 1");
        add(CountOf("Select count(*) from Medicare..tbMedRelationship where Membernumber = " + n),
            "relationship record(s)");
    } else {
        // Employer numbers are compared without their dashes, as the Claim Form 1 window compares them.
        const std::string bare = "replace(" + n + ", '-', '')";
        // Dashes are removed on both sides, so 12-345 and 12345 count as the same employer. A null
        // number is compared as empty text.
        add(CountOf("Select count(*) from Medicare..tbMedMember where replace(isnull(EmployerNum, ''), '-', "
                    "'') = " +
                    bare),
            "member(s)");
        add(CountOf("Select count(*) from Medicare..tbMedForm1 where replace(isnull(employernum, ''), '-', "
                    "'') = " +
                    bare),
            "Claim Form 1");
    }
    return refs;
}

void frmDeleteMember::cmdDelete_Click() {
    const Texts& t = DeleteType ? kMember : kEmployer;
    if (!app::ValidatedWhenAsked(t.remark)) return;
    // Row 0 holds the headings, so only a later row of a two-column grid counts as a choice.
    // Otherwise the number stays empty and the message below asks for one.
    const int r = flexMSHList.Row();
    const bool onRow = r >= 1 && r < flexMSHList.Rows() && flexMSHList.Cols() >= 2;
    const std::string number = onRow ? flexMSHList.TextMatrix(r, 0) : std::string();
    if (rt::Trim(number).empty()) {
        ui::MsgBox("Select a patient first!", ui::vbInformation | ui::vbOKOnly);
        return;
    }
    // The question names the record: the list changes under the clerk's typing.
    const std::string name = rt::Trim(flexMSHList.TextMatrix(r, 1));
    if (ui::MsgBox(std::string(t.question) + "\n\n" + number + "  " + name, ui::vbYesNo | ui::vbCritical,
                   "WARNING") != ui::vbYes)
        return;
    db::Connection& c = app::Connection();
    // Declared outside the try block because the message after it needs the result.
    References refs;
    try {
        // The count and the deletion share one transaction, which lives only inside the try block.
        // It is over before a message box opens, so no lock waits for the clerk's answer.
        db::Transaction tr(c);
        refs = Referrers(DeleteType, number);
        // When something still uses the number, nothing is deleted, logged or committed, and the
        // message below names what was found.
        if (refs.count == 0) {
            c.Execute(std::string("Delete From ") + t.table + " Where " + t.key + " = " + db::Quote(number));
            // A member saved on another workstation since the list was read is not deleted unseen; a form
            // open elsewhere on him is refused its save instead of bringing him back.
            if (DeleteType) stamps_.Saved(c, ListedMember(number));
            // Logged before the commit: an exception here leaves the block without committing the
            // deletion.
            app::InsertLog(app::EmployeeCode(), std::string(t.remark) + " " + number, "");
            tr.Commit();
        }
    } catch (const db::ChangedElsewhere& e) {
        ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical, "WARNING");
        return;
    }
    if (refs.count > 0) {
        ui::MsgBox("Unable to delete " + number + ": " + std::to_string(refs.count) +
                       " record(s) still use the number (" + refs.what + ").",
                   ui::vbExclamation, "WARNING");
        return;
    }
    // The same search text is used again, which takes the deleted record off the list and reads
    // new stamps for the members that remain.
    Search();
}

} // namespace admin
