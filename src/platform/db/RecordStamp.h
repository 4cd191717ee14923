#pragma once
// Several workstations on one data folder: "changed since this window read it", one rule for every save.
//
// Each record a window edits has a stamp that every save of it counts up. The window takes the stamp when it
// reads the record (before the record itself, so a save landing in between is seen as a change); its save,
// inside the save's transaction (which holds the write lock from its start), checks that the stamp is still
// the one taken and counts it up. A stamp that moved means another workstation saved the record meanwhile:
// the save throws ChangedElsewhere, its transaction rolls back, and the window shows the message and keeps
// what the clerk typed.
//
//   db::RecordStamps stamps_;                                   // a member of the window
//   stamps_.Read(c, db::StampedRecord::Payment(id, order, orNumber)); // at opening, before the record
//   ... db::Transaction t(c); <writes>; stamps_.Saved(c, record); t.Commit();
//
// Most records keep their stamp in tbRecordStamp (Medicare), keyed by kind and key; a claim keeps its own
// in tbMedPatient.LastSavedStamp, a Claim Form 1 in tbMedForm1.SavedStamp, and their deletions keep theirs
// in tbRecordStamp (Deleting), so that a save from a window opened before a deletion never makes the record
// again unseen.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Error.h"

namespace db {

class Connection;
class Engine;

// One record a window edits, as the save names it to the clerk.
struct StampedRecord {
    std::string kind;  // the stamp's kind: "claim", "payment", "member", "user rights", ...
    std::string key;   // the record's key within its kind
    std::string noun;  // what the clerk opens again: "claim", "payment", ...
    std::string name;  // the record as the message names it: "This payment under OR # 900101 of claim 24000701"
    std::string how;   // what another workstation did: "was saved" ("was saved or deleted", "were saved")
    // When this workstation read it, and what the clerk does to see the other save; empty: "after you opened
    // it" and "Close the window, open the <noun> again".
    std::string since;
    std::string again;

    static StampedRecord Claim(const std::string& idNum);
    // The claim's own stamp, as a window listing many claims (a transmittal) names the one that moved.
    static StampedRecord ListedClaim(const std::string& idNum, const std::string& noun);
    static StampedRecord Form1(const std::string& idNum);
    static StampedRecord Form4(const std::string& idNum);
    static StampedRecord PettyCash(const std::string& idNum);
    static StampedRecord Payment(const std::string& idNum, long paymentOrder, const std::string& orNumber);
    static StampedRecord DoctorPayments(const std::string& idNum);
    static StampedRecord Refund(const std::string& idNum);
    static StampedRecord Denial(const std::string& idNum);
    static StampedRecord Maternity(const std::string& idNum);
    static StampedRecord Received(const std::string& idNum); // the insurer's date received
    static StampedRecord UnderpaymentLetter(const std::string& idNum);
    static StampedRecord Signatory(const std::string& code);
    static StampedRecord DoctorAccreditation(const std::string& doctorCode);
    static StampedRecord Member(const std::string& memberNumber);
    // The member's numbered list of confinements in other hospitals.
    static StampedRecord OtherHospitals(const std::string& memberNumber);
    static StampedRecord UserRights(const std::string& employeeCode);
    // A transmitted claim's return to the hospital, its date and remarks: part of its denial record.
    static StampedRecord ReturnedToHospital(const std::string& idNum);
    // A shared letter format of the underpayment letters.
    static StampedRecord LetterFormat(const std::string& code);
    // The claim's mark for purging.
    static StampedRecord PurgingMark(const std::string& idNum);
    // The hospital's settings row, which a workstation reads when it starts.
    static StampedRecord HospitalSettings();
    // The admitting member type the entry windows and Claim Form 1 keep for an admission apart from its claim.
    static StampedRecord AdmittingMemberType(const std::string& idNum);
    // The doctors' dates of service of a claim ("LIST OF DAILY DISCHARGES").
    static StampedRecord DailyDischarges(const std::string& idNum);
    // A period's saved statistics report (the mandatory report's lines), by its first and last day.
    static StampedRecord StatisticsReport(const std::string& startDate, const std::string& endDate);
    // The tagging of a claim's charges by one user (each user tags in lines of his own, and a computation is
    // made from its clerk's): the tagging windows, the over-medication editors and the computation windows.
    static StampedRecord ChargeTagging(const std::string& idNum, const std::string& user);
    // Any other record: its kind, key and how the clerk calls it.
    static StampedRecord Of(std::string kind, std::string key, std::string noun, std::string name);
};

// The record was saved on another workstation after this window read it. what() is the clerk's message.
class ChangedElsewhere : public Error {
public:
    // `deleted`: the record was deleted since (a claim purged), which the message names.
    explicit ChangedElsewhere(const StampedRecord& record, bool deleted = false);
    bool Deleted() const { return deleted_; }

private:
    bool deleted_ = false;
};

// The stamps one window (or one workstation) took of the records it reads.
class RecordStamps {
public:
    RecordStamps() = default;
    RecordStamps(const RecordStamps&) = delete;
    RecordStamps& operator=(const RecordStamps&) = delete;

    // The record's stamp as it now stands (none saved yet: 0; a claim without a row: -1).
    static long Current(Connection& c, const StampedRecord& record);

    // Takes the record's stamp; call it before reading the record.
    void Read(Connection& c, const StampedRecord& record);
    // Takes the stamps of a list's records, one statement per kind: a long list reads them at once.
    void Read(Connection& c, const std::vector<StampedRecord>& records);
    // Inside the save's transaction: throws ChangedElsewhere when the record's stamp moved since Read, else
    // counts it up; the new stamp is kept once the transaction commits (a rolled-back save keeps the old one,
    // so its next try is not taken for another workstation's). A record never read here is counted up
    // without a check (a save that did not read what it writes).
    void Saved(Connection& c, const StampedRecord& record);
    // Saved for every record of a list that one save writes, in a few statements per kind however long the
    // list: the first record (in the list's order) whose stamp moved refuses the save, else each is counted up
    // once (a record listed twice too) and the new stamps are kept once the transaction commits.
    void Saved(Connection& c, const std::vector<StampedRecord>& records);
    // Inside a save that writes what follows from a record it read, but not the record itself: throws
    // ChangedElsewhere when the record's stamp moved since Read (a record never read here passes), and
    // counts nothing up, so that the windows editing the record go on.
    void Unchanged(Connection& c, const StampedRecord& record) const;
    // Inside a save that writes a record other windows read without having read it itself: counts its stamp
    // up, so that their saves are refused.
    static void CountUp(Connection& c, const StampedRecord& record);
    // Inside the transaction of an engine routine that deletes a record keeping its stamp in its own row (a
    // claim, a Claim Form 1), before the row goes: keeps its stamp, counted up, so that a window that read the
    // record before is refused its save, even a save that would make the row again. Other records: nothing.
    static void Deleting(Engine& e, const StampedRecord& record);
    // Inside the engine routine that removes a claim whole (the purge), before its rows go: Deleting for the
    // claim and its Claim Form 1, and every other record of the claim (its payments, vouchers, refund,
    // denial, ...) counted up, so that a window that read any of them before is refused its save.
    static void ClaimDeleting(Engine& e, const std::string& idNum);
    // Inside a save that writes rows of a record it does not save itself (a payment of a claim): throws
    // ChangedElsewhere, naming a deletion, when the record was deleted since Read (a claim purged), even
    // when something has made its row again; other saves of the record pass. A record never read passes.
    void NotDeleted(Connection& c, const StampedRecord& record) const;
    // Whether Read took this record.
    bool Holds(const StampedRecord& record) const;
    void Forget() { read_.clear(); }

private:
    std::map<std::pair<std::string, std::string>, long> read_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // tells a commit hook this object still exists
};

} // namespace db
