#pragma once
// The doctors' professional fees of one claim's computation, as the doctors' grid of every computation
// window shows them: per doctor the code, name, actual fee, the insurer's (PhilHealth) share, the parts of
// that share taken from the first and the second case rate, the role, and the hidden copy of the actual
// fee; beside them the professional fee of each chosen case rate, which the doctors' case shares divide.
//
// The cells are kept as the grid shows them (each writer has its own number form, and a share copied from
// the actual fee keeps that cell's text), and every rule that writes them is a gesture here: the doctor
// looked up, the row emptied, the role given, the case shares summed into the share, the surgeons' and
// anesthesiologists' RVU shares, the share taken over as the actual fee. The grid draws from the model
// (DoctorGrid.h). Derive() works out the totals and what the case rates' fees give to no doctor;
// Violations() lists every broken rule, and every gesture reports them through the computation's reporter.
// No database and no window here.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Money.h"

namespace compute::common {

// The amount form of the fee and share cells, as a looked-up or computed fee is written ("10500.00"): no
// grouping, so a cell reads back as the number it shows.
inline constexpr const char* kDoctorFeeShown = "########0.00";

// A role code of the pop-up menu: the codes that must already stand on other rows, the code the row itself
// must not carry, and what a refusal shows (nothing for the fourth and fifth levels). The code itself must
// not stand on another row.
struct RoleRule {
    const char* code;
    std::vector<const char*> taken;
    const char* ownNot;
    const char* refusal;
};
const std::vector<RoleRule>& RoleRules();
// The out-patient window's roles: four and their second doctors, one refusal for every first role.
const std::vector<RoleRule>& OutPatientRoleRules();
const RoleRule* FindRoleRule(const std::string& code); // null for a code that is no role
const RoleRule* FindRoleRule(const std::vector<RoleRule>& rules, const std::string& code);

// How the shares of the surgeons and anesthesiologists follow the RUV amount.
struct RvuShareRules {
    bool keepEmptyShares = false;    // a share the clerk left empty stays so rather than take the amount
    bool replaceShares = false;      // the amount replaces the share a row holds, not only an empty one
    bool keepShareAtFee = false;     // a row whose actual fee reaches the amount keeps its share
    bool keepRowsWithActual = false; // rows with an actual fee never change
    bool firstDoctorsOnly = false;   // only "S" and "A" rows, not the second surgeon or anesthesiologist
};

class DoctorFeeModel {
public:
    // The cells of a doctor, in the grid's column order.
    enum Cell : int { Code = 0, Name, Actual, Share, FirstCase, SecondCase, Role, ActualCopy };
    static constexpr int kCells = 8;
    using Cells = std::array<std::string, kCells>;

    // Where a doctor's share came from: the rule that wrote it last.
    enum class ShareSource { Shown, LookedUp, CaseShares, Rvu, RoleFee };

    // What the doctors' case shares give of a case rate's professional fee.
    enum class FeeGiven {
        NoFee,    // no professional fee to give (no case rate, or a package of no fee nobody holds a share of)
        NotSplit, // no doctor holds a share of this case rate: the split was not made here
        Whole,    // the shares make the fee (what the hospital's share leaves of it)
        Short,    // part of the fee is given to no doctor
        Over,     // the shares are more than the fee (what the hospital's share leaves of it)
    };

    // A cell the save refuses: its row (from 1), its cell, and why (the text after the cell's name).
    struct Refusal {
        int row = 0;
        Cell cell = Code;
        std::string why;
    };

    DoctorFeeModel() { Reset(); }

    // A fresh claim: one empty doctor row, no case-rate fee.
    void Reset();

    // ---- Data the window loads ----------------------------------------------------------------------------

    // The rows as the window shows them (the saved doctors at the opening, or cells written outside a
    // gesture: the clerk's typing, a credit memo). A cell that changed takes the shown text; a share that
    // changed is the shown one.
    void TakeShown(const std::vector<Cells>& rows);
    // The professional fee of a chosen case rate (index 0 first, 1 second); 0 without one.
    void SetCaseRateFee(int index, rt::Money fee);
    // The part of a case rate's fee the hospital's own share holds (where the hospital claims the doctors'
    // part with its own): the doctors' case shares divide the rest. 0 unless told.
    void SetFeeHeldByHospital(int index, rt::Money held);
    // Whether a case rate is chosen in that place (index 0 first, 1 second): a doctor's share of a case
    // rate not chosen is refused by a save. Until told, the model takes both as chosen.
    void SetCaseRateChosen(int index, bool chosen);
    // A grid without case columns: the doctors' shares themselves divide the first case rate's fee (a
    // package's doctors' part). Kept across Reset.
    void SetSharesDivideFirstFee(bool divide);
    // A case rate is chosen (and no credit memo holds the shares): each doctor's share is then what his
    // case shares give, 0 included, whatever the look-up, the RUV or a role wrote; the case rates pay the
    // doctors nothing else. Off, a share stands until a gesture sums it (SumShares). Kept across Reset.
    void SetSharesAreCaseShares(bool are);
    bool SharesAreCaseShares() const { return sharesAreCaseShares_ && !sharesDivideFirstFee_; }

    // A saved doctor whose share (`saved`) was stored without its split over the case rates (saved by the
    // claim entry, or by a computation before the split was stored): until the split is made
    // (SplitUnrecordedShares) the row's share is not summed from its empty case cells. A split typed into
    // the row, or another doctor in it, ends the wait.
    void SplitNotRecorded(int row, rt::Money saved);
    bool AwaitsSplit(int row) const;
    bool AnyAwaitingSplit() const;

    // ---- Gestures -----------------------------------------------------------------------------------------

    // The split of each row waiting for one, once the case rates are chosen and their fees known (the shares
    // are the case shares): the first case rate takes the saved share up to what its professional fee leaves
    // (after the doctors whose split is recorded, then the waiting rows in grid order), the second the rest;
    // without a second case rate the first takes it whole, without a first the second. So a reopened claim
    // shows never more under the first case rate than its fee, and the share the claim saved stays whole
    // (a share another rule wrote meanwhile, as the RVU's before any case rate, is not the claim's).
    void SplitUnrecordedShares();

    // A doctor found for the row: code and name, the actual fee and share as the look-up gives them (and the
    // hidden copy of the fee when `copyActual`).
    void FillDoctor(int row, const std::string& code, const std::string& name, const std::string& actual,
                    const std::string& share, bool copyActual);
    // Everything of the row but its code.
    void ClearDoctor(int row);
    // A row after the last.
    void AddRow();
    // A cell the clerk typed or a rule of the window wrote as text (code, actual fee, case shares, the copy).
    void TypeCell(int row, Cell cell, const std::string& text);
    // Share := 1st + 2nd case, when either holds an amount (a share from the look-up, the RVU or a role is
    // not replaced by 0.00 when neither does); while the shares are the case shares, always.
    void SumShares(int row);
    // The role code on the row ("" for none), as the menu gives it; the rules are the caller's to ask
    // (RoleMayBeGiven). A fee the hospital gives the role with it (`fee`) becomes the row's share, and is
    // the role's fee while the role stands.
    void GiveRole(int row, const std::string& code, std::optional<rt::Money> fee = std::nullopt);
    // The surgeons' and anesthesiologists' shares from the amount of the RUV, within their running limits.
    void ApplyRvuShares(double surgeonAmount, const RvuShareRules& rules);

    // The doctor's own fee, where the hospital adds the PhilHealth share to it (FENRAX), of a fee and share
    // read together from the claim: a fee that holds at least the share was saved with the share added, so
    // the own fee is the fee less the share; a smaller fee never had it added and is the own fee whole.
    // Adding the share to what this gives, the saved fee comes back as it was: reopening a claim never
    // grows it.
    static rt::Money OwnFee(rt::Money actual, rt::Money share);

    // ---- What the window shows ------------------------------------------------------------------------------

    int Rows() const { return static_cast<int>(rows_.size()); } // doctor rows, numbered from 1
    const Cells& RowAt(int row) const { return rows_[static_cast<std::size_t>(row - 1)].cells; }
    const std::string& CellAt(int row, Cell cell) const { return RowAt(row)[cell]; }
    // A cell read as an amount (a cell that is no amount counts 0).
    rt::Money Amount(int row, Cell cell) const;
    ShareSource SourceOf(int row) const { return rows_[static_cast<std::size_t>(row - 1)].source; }
    bool IsDoctor(int row) const; // the row has a code
    // Whether a row other than `row` holds exactly this role code.
    bool IsRoleTaken(const std::string& code, int row) const;
    bool RoleMayBeGiven(const RoleRule& rule, int row) const;

    // The total of the shares, kept to two decimals at each step.
    rt::Money TotalShare() const { return totalShare_; }
    // The doctors' shares of a case rate (index 0 the first case column, 1 the second).
    rt::Money CaseShares(int index) const { return caseShares_[static_cast<std::size_t>(index)]; }
    rt::Money CaseRateFee(int index) const { return fees_[static_cast<std::size_t>(index)]; }
    rt::Money FeeHeldByHospital(int index) const { return held_[static_cast<std::size_t>(index)]; }
    // What the doctors' case shares of a case rate may come to: its fee less what the hospital holds of it.
    rt::Money FeeLeftToDoctors(int index) const;
    FeeGiven Given(int index) const;
    // Each doctor's part of a case rate's fee (index 0 the first case column, or the share where the shares
    // divide the first fee; 1 the second), in grid order, 0 included: the doctors a question names.
    struct DoctorPart {
        int row = 0;
        rt::Money part;
    };
    std::vector<DoctorPart> PartsOf(int index) const;
    // The part of the case rate's fee given to no doctor (negative: given beyond the fee).
    rt::Money Ungiven(int index) const { return FeeLeftToDoctors(index) - CaseShares(index); }
    // The first cell a save refuses: on a doctor row, a case share below 0, of a case rate not chosen or
    // above the actual fee, or the whole share above the actual fee.
    std::optional<Refusal> Refused() const;
    // The fee the hospital pays the row's role, as the role was given here (none for a role loaded or
    // typed, or one the hospital pays no fee).
    std::optional<rt::Money> RoleFee(int row) const;
    // A doctor whose case shares, summed into the share, come to more than the fee of the doctor's role:
    // the clerk's split stands (the share is its case shares) and the save tells the clerk.
    struct AboveRoleFee {
        int row = 0;
        rt::Money share, fee;
    };
    std::vector<AboveRoleFee> SharesAboveRoleFees() const;

    // Works out the totals from the rows. Every gesture calls it.
    void Derive();
    // The rules the doctors' fees must keep, as readable texts; empty when sound.
    std::vector<std::string> Violations() const;

private:
    struct Row {
        Cells cells;
        ShareSource source = ShareSource::Shown;
        bool roleGiven = false; // the role came from the menu here, not loaded
        std::optional<rt::Money> roleFee; // the fee the hospital pays the role given here
        std::optional<rt::Money> awaitsSplit; // the share saved without its split (SplitNotRecorded)
    };
    Row& At(int row);
    void Ensure(int row);
    void Checked() const;

    std::vector<Row> rows_;
    std::array<rt::Money, 2> fees_{};
    std::array<rt::Money, 2> held_{};
    rt::Money totalShare_;
    std::array<rt::Money, 2> caseShares_{};
    std::array<bool, 2> split_{};
    std::array<bool, 2> chosen_{true, true};
    bool sharesDivideFirstFee_ = false;
    bool sharesAreCaseShares_ = false;
};

} // namespace compute::common
