#include "platform/db/RecordStamp.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Text.h"

namespace db {

constexpr long kNoRecordStamp = -1;

namespace {

const char* const kClaimKind = "claim";
const char* const kForm1Kind = "claim form 1";

// The records that keep their stamp in a column of their own row (no row: no record, stamp -1).
//
// Such a record may be deleted (a claim purged) and made again by a save of a window that read it before.
// Its deletion keeps the stamp it stood at, counted up, in tbRecordStamp under the record's own kind (the
// "kept" stamp K, 0 when it never was deleted), and the record's stamp is read as K + its row's stamp, or
// -1 - K while it has no row: a window that read the record before its deletion sees the stamp moved, even
// when its own save makes the row again, while one that opened it after reads the deletion as "no record
// yet" and saves as on a record never made.
struct OwnColumn {
    const char* kind;
    const char* table;
    const char* key;
    const char* stamp;
    const char* engineTable; // as the engine's routines name it
};
constexpr OwnColumn kOwnColumns[] = {
    {kClaimKind, "Medicare..tbMedPatient", "IDNum", "LastSavedStamp", "main.tbMedPatient"},
    {kForm1Kind, "Medicare..tbMedForm1", "Idnum", "SavedStamp", "main.tbMedForm1"},
};

const OwnColumn* OwnColumnOf(const StampedRecord& r) {
    for (const OwnColumn& o : kOwnColumns)
        if (r.kind == o.kind) return &o;
    return nullptr;
}

// The statement that reads a record's stamp, and the one that counts it up (given the stamp it stands at).
std::string StampSelect(const StampedRecord& r) {
    if (const OwnColumn* o = OwnColumnOf(r))
        return std::string("Select ") + o->stamp + " from " + o->table + " where " + o->key + " = " + Quote(r.key);
    return "Select Stamp from Medicare..tbRecordStamp where RecordKind = " + Quote(r.kind) +
           " and RecordKey = " + Quote(r.key);
}

// The stamp kept of an own-column record's deletions.
std::string KeptSelect(const StampedRecord& r) {
    return "Select Stamp from Medicare..tbRecordStamp where RecordKind = " + Quote(r.kind) + " and RecordKey = " +
           Quote(r.key);
}

std::string StampCountUp(const StampedRecord& r, long now) {
    if (const OwnColumn* o = OwnColumnOf(r))
        return std::string("Update ") + o->table + " set " + o->stamp + " = isnull(" + o->stamp + ", 0) + 1 where " +
               o->key + " = " + Quote(r.key);
    if (now <= 0)
        return "Insert into Medicare..tbRecordStamp (RecordKind, RecordKey, Stamp) values (" + Quote(r.kind) +
               ", " + Quote(r.key) + ", 1)";
    return "Update Medicare..tbRecordStamp set Stamp = Stamp + 1 where RecordKind = " + Quote(r.kind) +
           " and RecordKey = " + Quote(r.key);
}

// Whether a stamp read as `read` has moved to `now`. A record that had no row when it was read (-1 - K) may
// have one now, made by this very save (at stamp K + 0): any other workstation's save would have counted it
// up, and a deletion would have counted K up.
bool Moved(long read, long now) {
    return now != read && !(read <= kNoRecordStamp && now == kNoRecordStamp - read);
}

long KeptStamp(Connection& c, const StampedRecord& r) {
    auto rs = c.Open(KeptSelect(r));
    return rs.IsEOF() || rs.Fields(0).IsNull() ? 0 : static_cast<long>(rs.Fields(0).ToDouble());
}

// Whether the record read at `read` was deleted since: its kept stamp went past what was read.
bool DeletedSince(Connection& c, const StampedRecord& r, long read) {
    if (!OwnColumnOf(r)) return false;
    const long kept = KeptStamp(c, r);
    return read >= 0 ? kept > read : kept > kNoRecordStamp - read;
}

// The refusal of a save over a record whose stamp moved: it names a deletion as one.
[[noreturn]] void Refuse(Connection& c, const StampedRecord& r, long read) {
    if (!DeletedSince(c, r, read)) throw ChangedElsewhere(r);
    StampedRecord deleted = r;
    deleted.how = "was saved or deleted";
    throw ChangedElsewhere(deleted, true);
}

} // namespace

StampedRecord StampedRecord::Of(std::string kind, std::string key, std::string noun, std::string name) {
    StampedRecord r;
    r.kind = std::move(kind);
    r.key = rt::Trim(key);
    r.noun = std::move(noun);
    r.name = std::move(name);
    r.how = "was saved";
    return r;
}

StampedRecord StampedRecord::Form1(const std::string& idNum) {
    StampedRecord r = Of(kForm1Kind, idNum, "form", "This Claim Form 1");
    r.how = "was saved or deleted";
    return r;
}

StampedRecord StampedRecord::Form4(const std::string& idNum) {
    StampedRecord r = Of("claim form 4", idNum, "Claim Form 4 entries",
                         "The Claim Form 4 entries of " + rt::Trim(idNum));
    r.how = "were saved";
    return r;
}

StampedRecord StampedRecord::PettyCash(const std::string& idNum) {
    StampedRecord r = Of("petty cash", idNum, "claim", "The petty cash vouchers of claim " + rt::Trim(idNum));
    r.how = "were saved or deleted";
    return r;
}

StampedRecord StampedRecord::Claim(const std::string& idNum) {
    return Of(kClaimKind, idNum, "claim", "This claim");
}

StampedRecord StampedRecord::ListedClaim(const std::string& idNum, const std::string& noun) {
    return Of(kClaimKind, idNum, noun, "Claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::Payment(const std::string& idNum, long paymentOrder, const std::string& orNumber) {
    return Of("payment", rt::Trim(idNum) + "/" + std::to_string(paymentOrder), "payment",
              "This payment under OR # " + rt::Trim(orNumber) + " of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::DoctorPayments(const std::string& idNum) {
    StampedRecord r = Of("doctors' payments", idNum, "doctors' payments",
              "The doctors' payments of claim " + rt::Trim(idNum));
    r.how = "were saved";
    return r;
}

StampedRecord StampedRecord::Refund(const std::string& idNum) {
    return Of("refund", idNum, "claim", "The refund of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::Denial(const std::string& idNum) {
    return Of("denial", idNum, "claim", "The denial record of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::Maternity(const std::string& idNum) {
    return Of("maternity", idNum, "claim", "The maternity record of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::Received(const std::string& idNum) {
    return Of("date received", idNum, "claim", "The date received of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::UnderpaymentLetter(const std::string& idNum) {
    return Of("underpayment letter", idNum, "claim", "The letter of underpayment of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::Signatory(const std::string& code) {
    return Of("signatory", code, "signatory", "Signatory " + rt::Trim(code));
}

StampedRecord StampedRecord::DoctorAccreditation(const std::string& doctorCode) {
    return Of("doctor accreditation", doctorCode, "doctor", "The accreditation of Dr. " + rt::Trim(doctorCode));
}

StampedRecord StampedRecord::Member(const std::string& memberNumber) {
    return Of("member", memberNumber, "claim", "The record of member " + rt::Trim(memberNumber));
}

StampedRecord StampedRecord::OtherHospitals(const std::string& memberNumber) {
    StampedRecord r = Of("other hospitals", memberNumber, "claim",
                         "The confinements in other hospitals of member " + rt::Trim(memberNumber));
    r.how = "were saved";
    return r;
}

StampedRecord StampedRecord::UserRights(const std::string& employeeCode) {
    StampedRecord r = Of("user rights", employeeCode, "user's rights", "The rights of user " + rt::Trim(employeeCode));
    r.how = "were saved";
    return r;
}

StampedRecord StampedRecord::ReturnedToHospital(const std::string& idNum) {
    // Part of the claim's denial record, which the denial window edits too: one stamp for both.
    return Of(Denial(idNum).kind, idNum, "claim", "The return to the hospital of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::LetterFormat(const std::string& code) {
    return Of("letter format", code, "letter format", "The letter format " + rt::Trim(code));
}

StampedRecord StampedRecord::PurgingMark(const std::string& idNum) {
    return Of("purging mark", idNum, "list", "The mark for purging of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::HospitalSettings() {
    StampedRecord r = Of("hospital settings", "hospital", "settings", "The hospital settings");
    r.how = "were saved";
    // The program reads them once, when it starts: only a new start shows the other save.
    r.since = "after this program read them";
    r.again = "Close the program, start it again";
    return r;
}

StampedRecord StampedRecord::AdmittingMemberType(const std::string& idNum) {
    return Of("admitting member type", idNum, "claim", "The admitting member type of admission " + rt::Trim(idNum));
}

StampedRecord StampedRecord::DailyDischarges(const std::string& idNum) {
    return Of("daily discharges", idNum, "list of daily discharges",
              "The list of daily discharges of claim " + rt::Trim(idNum));
}

StampedRecord StampedRecord::StatisticsReport(const std::string& startDate, const std::string& endDate) {
    const std::string period = rt::Trim(startDate) + " - " + rt::Trim(endDate);
    return Of("statistics report", period, "report", "The saved statistics report of " + period);
}

StampedRecord StampedRecord::ChargeTagging(const std::string& idNum, const std::string& user) {
    return Of("charge tagging", rt::Trim(idNum) + "/" + rt::Trim(user), "claim",
              "The tagging of the charges of claim " + rt::Trim(idNum));
}

ChangedElsewhere::ChangedElsewhere(const StampedRecord& r, bool deleted)
    : Error(r.name + " " + r.how + " on another workstation " + (r.since.empty() ? "after you opened it" : r.since) +
                ", and nothing of your save was kept. " +
                (r.again.empty() ? "Close the window, open the " + r.noun + " again" : r.again) +
                " to see that save, and enter your changes again.",
            StampSelect(r)),
      deleted_(deleted) {}

long RecordStamps::Current(Connection& c, const StampedRecord& r) {
    auto rs = c.Open(StampSelect(r));
    const bool own = OwnColumnOf(r) != nullptr;
    const long kept = own ? KeptStamp(c, r) : 0;
    if (rs.IsEOF()) return own ? kNoRecordStamp - kept : 0;
    const rt::Value& v = rs.Fields(0);
    return kept + (v.IsNull() ? 0 : static_cast<long>(v.ToDouble()));
}

void RecordStamps::ClaimDeleting(Engine& e, const std::string& idNum) {
    const std::string id = rt::Trim(idNum);
    // The claim's own records kept in tbRecordStamp under its number, or under its number and a part
    // ("24000704/1", a payment): counted up where they have a stamp, made at 1 where they have none yet.
    const StampedRecord claimRecords[] = {StampedRecord::PettyCash(id),
                                          StampedRecord::DoctorPayments(id),
                                          StampedRecord::Refund(id),
                                          StampedRecord::Denial(id),
                                          StampedRecord::Maternity(id),
                                          StampedRecord::Received(id),
                                          StampedRecord::UnderpaymentLetter(id),
                                          StampedRecord::PurgingMark(id),
                                          StampedRecord::AdmittingMemberType(id),
                                          StampedRecord::DailyDischarges(id)};
    e.Exec("UPDATE main.tbRecordStamp SET Stamp = Stamp + 1 WHERE RecordKind NOT IN (?3, ?4) AND (RecordKey = ?1 OR " +
               e.dialect().Like("RecordKey", "?2") + ")",
           {rt::Value(id), rt::Value(id + "/%"), rt::Value(std::string(kClaimKind)), rt::Value(std::string(kForm1Kind))});
    for (const StampedRecord& r : claimRecords)
        e.Exec("INSERT INTO main.tbRecordStamp (RecordKind, RecordKey, Stamp) SELECT ?1, ?2, 1 WHERE NOT EXISTS "
               "(SELECT 1 FROM main.tbRecordStamp WHERE RecordKind = ?1 AND RecordKey = ?2)",
               {rt::Value(r.kind), rt::Value(r.key)});
    Deleting(e, StampedRecord::Claim(id));
    Deleting(e, StampedRecord::Form1(id));
}

void RecordStamps::Deleting(Engine& e, const StampedRecord& r) {
    const OwnColumn* o = OwnColumnOf(r);
    if (!o) return;
    const rt::Value key(r.key);
    auto row = e.Query(std::string("SELECT ") + o->stamp + " FROM " + o->engineTable + " WHERE " + o->key + " = ?1",
                       {key});
    if (row.IsEOF()) return;
    const long stamp = row.Fields(0).IsNull() ? 0 : static_cast<long>(row.Fields(0).ToDouble());
    const rt::Value kind(std::string(o->kind));
    auto kept = e.Query("SELECT Stamp FROM main.tbRecordStamp WHERE RecordKind = ?1 AND RecordKey = ?2", {kind, key});
    if (kept.IsEOF())
        e.Exec("INSERT INTO main.tbRecordStamp (RecordKind, RecordKey, Stamp) VALUES (?1, ?2, ?3)",
               {kind, key, rt::Value(static_cast<std::int64_t>(stamp + 1))});
    else
        e.Exec("UPDATE main.tbRecordStamp SET Stamp = Stamp + ?3 WHERE RecordKind = ?1 AND RecordKey = ?2",
               {kind, key, rt::Value(static_cast<std::int64_t>(stamp + 1))});
}

void RecordStamps::Read(Connection& c, const StampedRecord& r) {
    read_[{r.kind, r.key}] = Current(c, r);
}

namespace {

// A record's key as the tables compare it: case and trailing blanks aside.
std::string KeyOf(const std::string& key) {
    return rt::UCase(rt::Trim(key));
}

// Lists longer than this are read by their whole kind: one statement spelling out tens of thousands of keys
// would cost more than the rows it spares.
constexpr std::size_t kKeysSpelledOut = 5000;

// The stamps now standing of the records of one kind, by KeyOf; a record without a row is not in the map.
std::map<std::string, long> StampsOfKind(Connection& c, const StampedRecord& kind,
                                         const std::vector<const StampedRecord*>& records) {
    const OwnColumn* o = OwnColumnOf(kind);
    std::string sql = o ? std::string("Select ") + o->key + ", " + o->stamp + " from " + o->table
                        : "Select RecordKey, Stamp from Medicare..tbRecordStamp where RecordKind = " + Quote(kind.kind);
    if (records.size() <= kKeysSpelledOut) {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const StampedRecord* r : records)
            keys.push_back(r->key);
        sql += std::string(o ? " where " : " and ") + (o ? o->key : "RecordKey") + " in (" + QuoteList(keys) + ")";
    }
    std::map<std::string, long> out;
    for (auto rs = c.Open(sql); !rs.IsEOF(); rs.MoveNext()) {
        const rt::Value& v = rs.Fields(1);
        out[KeyOf(rs.Fields(0).Text())] = v.IsNull() ? 0 : static_cast<long>(v.ToDouble());
    }
    if (!o) return out;
    // The stamps kept of deleted rows: added to a row's, or read as "no record yet" (-1 - K) without one.
    std::string kept = "Select RecordKey, Stamp from Medicare..tbRecordStamp where RecordKind = " + Quote(kind.kind);
    if (records.size() <= kKeysSpelledOut) {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const StampedRecord* r : records)
            keys.push_back(r->key);
        kept += " and RecordKey in (" + QuoteList(keys) + ")";
    }
    for (auto rs = c.Open(kept); !rs.IsEOF(); rs.MoveNext()) {
        const long k = rs.Fields(1).IsNull() ? 0 : static_cast<long>(rs.Fields(1).ToDouble());
        const std::string key = KeyOf(rs.Fields(0).Text());
        if (const auto at = out.find(key); at != out.end())
            at->second += k;
        else
            out[key] = kNoRecordStamp - k;
    }
    return out;
}

// The records by kind, each key once, in the order of the list.
std::vector<std::vector<const StampedRecord*>> ByKind(const std::vector<StampedRecord>& records) {
    std::vector<std::vector<const StampedRecord*>> kinds;
    std::map<std::string, std::size_t> kindAt;
    std::set<std::pair<std::string, std::string>> seen;
    for (const StampedRecord& r : records) {
        if (!seen.insert({r.kind, KeyOf(r.key)}).second) continue;
        auto at = kindAt.find(r.kind);
        if (at == kindAt.end()) {
            at = kindAt.emplace(r.kind, kinds.size()).first;
            kinds.emplace_back();
        }
        kinds[at->second].push_back(&r);
    }
    return kinds;
}

} // namespace

void RecordStamps::Read(Connection& c, const std::vector<StampedRecord>& records) {
    std::map<std::string, std::map<std::string, long>> byKind; // kind -> KeyOf(key) -> stamp
    for (const auto& kind : ByKind(records))
        byKind[kind.front()->kind] = StampsOfKind(c, *kind.front(), kind);
    for (const StampedRecord& r : records) {
        const auto& now = byKind[r.kind];
        const auto at = now.find(KeyOf(r.key));
        read_[{r.kind, r.key}] = at != now.end() ? at->second : OwnColumnOf(r) ? kNoRecordStamp : 0;
    }
}

void RecordStamps::CountUp(Connection& c, const StampedRecord& r) {
    c.Execute(StampCountUp(r, Current(c, r)));
}

bool RecordStamps::Holds(const StampedRecord& r) const {
    return read_.count({r.kind, r.key}) != 0;
}

void RecordStamps::Unchanged(Connection& c, const StampedRecord& r) const {
    const auto it = read_.find({r.kind, r.key});
    if (it == read_.end()) return;
    if (Moved(it->second, Current(c, r))) Refuse(c, r, it->second);
}

void RecordStamps::NotDeleted(Connection& c, const StampedRecord& r) const {
    const auto it = read_.find({r.kind, r.key});
    if (it == read_.end()) return;
    const long now = Current(c, r);
    const bool gone = it->second >= 0 ? now < 0 : false;
    if (gone || DeletedSince(c, r, it->second)) {
        StampedRecord deleted = r;
        deleted.how = "was saved or deleted";
        throw ChangedElsewhere(deleted, true);
    }
}

void RecordStamps::Saved(Connection& c, const std::vector<StampedRecord>& records) {
    for (const auto& kind : ByKind(records)) {
        const OwnColumn* o = OwnColumnOf(*kind.front());
        // The stamps kept in tbRecordStamp are made on their first save: one by one, as Saved makes them.
        if (!o) {
            for (const StampedRecord* r : kind)
                Saved(c, *r);
            continue;
        }
        const std::map<std::string, long> now = StampsOfKind(c, *kind.front(), kind);
        for (const StampedRecord* r : kind) {
            const auto it = read_.find({r->kind, r->key});
            const auto at = now.find(KeyOf(r->key));
            if (it != read_.end() && Moved(it->second, at != now.end() ? at->second : kNoRecordStamp))
                Refuse(c, *r, it->second);
        }
        std::vector<std::string> keys;
        keys.reserve(kind.size());
        for (const StampedRecord* r : kind)
            keys.push_back(r->key);
        // Counted up on their rows, spelled out (a list too long to spell out is counted up in parts).
        for (std::size_t from = 0; from < keys.size(); from += kKeysSpelledOut) {
            const std::vector<std::string> part(keys.begin() + static_cast<std::ptrdiff_t>(from),
                                                keys.begin() + static_cast<std::ptrdiff_t>(
                                                                   std::min(keys.size(), from + kKeysSpelledOut)));
            c.Execute(std::string("Update ") + o->table + " set " + o->stamp + " = isnull(" + o->stamp +
                      ", 0) + 1 where " + o->key + " in (" + QuoteList(part) + ")");
        }
        // The stamps as this save leaves them; records without a row are not remembered.
        const std::map<std::string, long> saved = StampsOfKind(c, *kind.front(), kind);
        std::vector<std::pair<std::pair<std::string, std::string>, long>> kept;
        for (const StampedRecord* r : kind)
            if (const auto at = saved.find(KeyOf(r->key)); at != saved.end() && at->second >= 0)
                kept.push_back({{r->kind, r->key}, at->second});
        std::weak_ptr<int> alive = alive_;
        c.OnCommit([this, alive, kept = std::move(kept)] {
            if (alive.expired()) return;
            for (const auto& [key, stamp] : kept)
                read_[key] = stamp;
        });
    }
}

void RecordStamps::Saved(Connection& c, const StampedRecord& r) {
    const long now = Current(c, r);
    const auto key = std::make_pair(r.kind, r.key);
    auto it = read_.find(key);
    if (it != read_.end() && Moved(it->second, now)) Refuse(c, r, it->second);
    c.Execute(StampCountUp(r, now));
    // Counted up on a row this save did not make: nothing to remember.
    if (now < 0 && Current(c, r) < 0) return;
    const long saved = Current(c, r);
    // The stamps outlive the save only when it is kept; `alive` keeps a closed window's hook harmless.
    std::weak_ptr<int> alive = alive_;
    c.OnCommit([this, alive, key, saved] {
        if (!alive.expired()) read_[key] = saved;
    });
}

} // namespace db
