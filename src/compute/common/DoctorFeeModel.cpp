// The doctors' fee rules that need no window: the role codes with what each requires, the share from the
// case shares, the surgeons' and anesthesiologists' shares from the amount of the RUV, and what the case
// rates' professional fees give to the doctors.
#include "compute/common/DoctorFeeModel.h"

#include <algorithm>

#include "compute/common/ComputationModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace compute::common {

namespace {

rt::Money MoneyOfDoctorCell(const std::string& text) {
    return rt::Money::FromDouble(rt::AmountOrZero(text));
}

rt::Money Cents(rt::Money m) {
    return m.Rounded(2, rt::Money::Halves::AwayFromZero);
}

std::string Shown(rt::Money m) {
    return rt::Format(m, "###,###,##0.00");
}

// The share of a doctor whose share is his case shares, in the form the sum has always been written.
std::string DoctorCaseSharesSum(const DoctorFeeModel::Cells& cells) {
    return rt::Format(rt::AmountOrZero(cells[DoctorFeeModel::SecondCase]) +
                          rt::AmountOrZero(cells[DoctorFeeModel::FirstCase]),
                      "#######0.00");
}

// The RVU rule's caps of a row without an actual fee: what is left of the surgeons' 16000, the 5000 of an
// anesthesiologist.
constexpr double kSurgeonLimit = 16000;
constexpr double kAnesthesiologistLimit = 5000;

// A cell changed outside the rule that wrote the share: the share stands as shown until that rule runs
// again (the case shares are summed on Enter, the RVU rule runs on its own gestures).
void ShareLeftAsShown(DoctorFeeModel::ShareSource& source, DoctorFeeModel::Cell changed) {
    using S = DoctorFeeModel::ShareSource;
    using C = DoctorFeeModel::Cell;
    const bool caseShare = changed == C::FirstCase || changed == C::SecondCase;
    const bool rvuInput = changed == C::Actual || changed == C::Role || changed == C::Name;
    if ((source == S::CaseShares && caseShare) || (source == S::Rvu && rvuInput) || changed == C::Share)
        source = S::Shown;
}

// The role changed outside the menu: the fee the hospital pays the role given before goes with it, and a
// share that fee wrote stands as shown.
void ForgetRoleFee(std::optional<rt::Money>& roleFee, DoctorFeeModel::ShareSource& source) {
    roleFee.reset();
    if (source == DoctorFeeModel::ShareSource::RoleFee) source = DoctorFeeModel::ShareSource::Shown;
}

} // namespace

const std::vector<RoleRule>& RoleRules() {
    static const std::vector<RoleRule> rules = {
        {"P", {}, nullptr, "This item is already tagged!"},
        {"S", {}, nullptr, "This item is already tagged!"},
        {"C", {}, nullptr, "This item is already tagged!"},
        {"A", {}, nullptr, "This item is already tag!"},
        {"P2", {"P"}, "P", "Physician is still available!"},
        {"S2", {"S"}, "S", "Surgeon is still available!"},
        {"C2", {"C"}, "C", "Cardiologist is still available!"},
        {"A2", {"A"}, nullptr, "Anesthesiologist is still available!"},
        {"P3", {"P", "P2"}, nullptr, "Physician/Physician2 is  still available!"},
        {"S3", {"S", "S2"}, nullptr, "Surgeon/Surgeon2 is still Available!"},
        {"C3", {"C", "C2"}, nullptr, "Cardiologist/Cardiologist2 is  still available!"},
        {"A3", {"A", "A2"}, nullptr, "Anesthesiologist/Anesthesiologist2 is still available!"},
        {"P4", {"P", "P2", "P3"}, nullptr, nullptr},
        {"S4", {"S", "S2", "S3"}, nullptr, nullptr},
        {"C4", {"C", "C2", "C3"}, nullptr, nullptr},
        {"A4", {"A", "A2", "A3"}, nullptr, nullptr},
        {"P5", {"P", "P2", "P3", "P4"}, nullptr, nullptr},
        {"S5", {"S", "S2", "S3", "S4"}, nullptr, nullptr},
        {"A5", {"A", "A2", "A3", "A4"}, nullptr, nullptr},
    };
    return rules;
}

const std::vector<RoleRule>& OutPatientRoleRules() {
    static const std::vector<RoleRule> rules = {
        {"P", {}, nullptr, "This item is already tag!"},
        {"S", {}, nullptr, "This item is already tag!"},
        {"C", {}, nullptr, "This item is already tag!"},
        {"A", {}, nullptr, "This item is already tag!"},
        {"P2", {"P"}, "P", "Physician is still available!"},
        {"S2", {"S"}, "S", "Surgeon is still available!"},
        {"C2", {"C"}, "C", "Cardiologist is still available!"},
        {"A2", {"A"}, "A", "Anesthesiologist is still available!"},
    };
    return rules;
}

const RoleRule* FindRoleRule(const std::vector<RoleRule>& rules, const std::string& code) {
    for (const RoleRule& r : rules)
        if (code == r.code) return &r;
    return nullptr;
}

const RoleRule* FindRoleRule(const std::string& code) {
    return FindRoleRule(RoleRules(), code);
}

// ---- Data ------------------------------------------------------------------------------------------------

void DoctorFeeModel::Reset() {
    rows_.assign(1, Row{});
    fees_ = {};
    held_ = {};
    chosen_ = {true, true};
    Derive();
}

void DoctorFeeModel::Ensure(int row) {
    if (row >= 1 && row > Rows()) rows_.resize(static_cast<std::size_t>(row));
}

DoctorFeeModel::Row& DoctorFeeModel::At(int row) {
    Ensure(row);
    return rows_[static_cast<std::size_t>(row - 1)];
}

void DoctorFeeModel::TakeShown(const std::vector<Cells>& rows) {
    rows_.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Row& row = rows_[r];
        for (int c = 0; c < kCells; ++c)
            if (row.cells[static_cast<std::size_t>(c)] != rows[r][static_cast<std::size_t>(c)])
                ShareLeftAsShown(row.source, static_cast<Cell>(c));
        // A split typed into a row waiting for one is the clerk's.
        if (row.cells[FirstCase] != rows[r][FirstCase] || row.cells[SecondCase] != rows[r][SecondCase])
            row.awaitsSplit.reset();
        if (row.cells[Role] != rows[r][Role]) {
            row.roleGiven = false;
            ForgetRoleFee(row.roleFee, row.source);
        }
        row.cells = rows[r];
    }
    Derive();
    Checked();
}

void DoctorFeeModel::SplitNotRecorded(int row, rt::Money saved) {
    if (row < 1) return;
    At(row).awaitsSplit = saved;
    Derive();
    Checked();
}

bool DoctorFeeModel::AwaitsSplit(int row) const {
    return row >= 1 && row <= Rows() && rows_[static_cast<std::size_t>(row - 1)].awaitsSplit.has_value();
}

bool DoctorFeeModel::AnyAwaitingSplit() const {
    for (int r = 1; r <= Rows(); ++r)
        if (IsDoctor(r) && AwaitsSplit(r)) return true;
    return false;
}

void DoctorFeeModel::SplitUnrecordedShares() {
    if (!SharesAreCaseShares() || !AnyAwaitingSplit()) return;
    // What the first case rate's fee leaves to the rows waiting: its fee less the recorded first-case parts.
    rt::Money left = chosen_[0] ? FeeLeftToDoctors(0) : rt::Money();
    for (int r = 1; r <= Rows(); ++r)
        if (IsDoctor(r) && !AwaitsSplit(r)) left -= Amount(r, FirstCase);
    for (int r = 1; r <= Rows(); ++r) {
        Row& row = rows_[static_cast<std::size_t>(r - 1)];
        if (!row.awaitsSplit) continue;
        const rt::Money share = std::max(rt::Money(), Cents(*row.awaitsSplit));
        row.awaitsSplit.reset();
        if (!IsDoctor(r)) continue;
        rt::Money first = share;
        if (!chosen_[0])
            first = rt::Money();
        else if (chosen_[1])
            first = std::min(share, std::max(rt::Money(), Cents(left)));
        left -= first;
        row.cells[FirstCase] = rt::Format(first, kDoctorFeeShown);
        row.cells[SecondCase] = rt::Format(share - first, kDoctorFeeShown);
    }
    Derive();
    Checked();
}

void DoctorFeeModel::SetSharesDivideFirstFee(bool divide) {
    sharesDivideFirstFee_ = divide;
    Derive();
}

void DoctorFeeModel::SetSharesAreCaseShares(bool are) {
    if (sharesAreCaseShares_ == are) return;
    sharesAreCaseShares_ = are;
    Derive();
    Checked();
}

void DoctorFeeModel::SetCaseRateFee(int index, rt::Money fee) {
    if (index < 0 || index > 1) return;
    fees_[static_cast<std::size_t>(index)] = fee;
    Derive();
    Checked();
}

void DoctorFeeModel::SetFeeHeldByHospital(int index, rt::Money held) {
    if (index < 0 || index > 1) return;
    held_[static_cast<std::size_t>(index)] = std::max(rt::Money(), held);
}

rt::Money DoctorFeeModel::OwnFee(rt::Money actual, rt::Money share) {
    if (share > rt::Money() && actual >= share) return actual - share;
    return actual;
}

rt::Money DoctorFeeModel::FeeLeftToDoctors(int index) const {
    return std::max(rt::Money(), CaseRateFee(index) - FeeHeldByHospital(index));
}

void DoctorFeeModel::SetCaseRateChosen(int index, bool chosen) {
    if (index < 0 || index > 1) return;
    chosen_[static_cast<std::size_t>(index)] = chosen;
}

// ---- Gestures ----------------------------------------------------------------------------------------------

void DoctorFeeModel::FillDoctor(int row, const std::string& code, const std::string& name,
                                const std::string& actual, const std::string& share, bool copyActual) {
    if (row < 1) return;
    Row& r = At(row);
    r.cells[Code] = code;
    r.cells[Name] = name;
    r.cells[Actual] = actual;
    r.cells[Share] = share;
    r.source = ShareSource::LookedUp;
    r.awaitsSplit.reset();
    if (copyActual) r.cells[ActualCopy] = actual;
    Derive();
    Checked();
}

void DoctorFeeModel::ClearDoctor(int row) {
    if (row < 1 || row > Rows()) return;
    Row& r = At(row);
    const std::string code = r.cells[Code];
    r = Row{};
    r.cells[Code] = code;
    Derive();
    Checked();
}

void DoctorFeeModel::AddRow() {
    rows_.emplace_back();
    Derive();
    Checked();
}

void DoctorFeeModel::TypeCell(int row, Cell cell, const std::string& text) {
    if (row < 1) return;
    Row& r = At(row);
    if (r.cells[cell] != text) ShareLeftAsShown(r.source, cell);
    if (cell == Role && r.cells[Role] != text) ForgetRoleFee(r.roleFee, r.source);
    r.cells[cell] = text;
    if (cell == Role) r.roleGiven = false;
    if ((cell == FirstCase || cell == SecondCase) && !text.empty()) r.awaitsSplit.reset();
    Derive();
    Checked();
}

void DoctorFeeModel::SumShares(int row) {
    if (row < 1 || row > Rows()) return;
    Row& r = At(row);
    // Without a case rate only a split the clerk gave (or the claim saved) makes the share: with nothing in
    // either case column the sum would replace a share from the look-up, the RUV or a role with 0.00.
    if (!SharesAreCaseShares() && rt::Val(r.cells[FirstCase]) == 0 && rt::Val(r.cells[SecondCase]) == 0) return;
    r.cells[Share] = DoctorCaseSharesSum(r.cells);
    r.source = ShareSource::CaseShares;
    Derive();
    Checked();
}

void DoctorFeeModel::GiveRole(int row, const std::string& code, std::optional<rt::Money> fee) {
    if (row < 1) return;
    Row& r = At(row);
    // A share the RVU rule gave the row's former role is no longer that rule's: it stands as shown until
    // the rule, run again for the new role, writes it (a surgeon's share made a physician's is no
    // surgeon's share above an anesthesiologist's limit).
    if (r.cells[Role] != code && r.source == ShareSource::Rvu) r.source = ShareSource::Shown;
    r.cells[Role] = code;
    r.roleGiven = !code.empty();
    r.roleFee.reset();
    if (fee) {
        // A fee below nothing (days or an RUV that are no number) pays nothing.
        r.roleFee = Cents(std::max(rt::Money(), *fee));
        r.cells[Share] = rt::Format(*r.roleFee, "0.00");
        r.source = ShareSource::RoleFee;
    }
    Derive();
    Checked();
}

void DoctorFeeModel::ApplyRvuShares(double surgeonAmount, const RvuShareRules& rules) {
    // Whether the amount may be written over the share the row holds now.
    auto mayWrite = [&](const Row& row) {
        return !rules.keepEmptyShares &&
               (rules.replaceShares || rt::AmountOrZero(row.cells[Share]) <= 0);
    };
    auto write = [](Row& row, const std::string& text) {
        row.cells[Share] = text;
        row.source = ShareSource::Rvu;
    };
    const double anesthesiologistAmount = surgeonAmount * 0.3;
    double surgeonLimit = kSurgeonLimit;
    double anesthesiologistLimit = kAnesthesiologistLimit;
    for (Row& row : rows_) {
        const std::string& role = row.cells[Role];
        if (role.empty() || row.cells[Name].empty()) continue;
        if (role[0] != 'S' && role[0] != 'A') continue;
        if (rules.firstDoctorsOnly && role.size() > 1) continue;
        const bool surgeon = role[0] == 'S';
        // Each role draws on its own amount and its own running limit.
        const double amount = surgeon ? surgeonAmount : anesthesiologistAmount;
        double& limit = surgeon ? surgeonLimit : anesthesiologistLimit;
        const char* amountPattern = surgeon ? "##########0.00" : kDoctorFeeShown;
        const double actual = rt::AmountOrZero(row.cells[Actual]);
        if (actual > 0) {
            if (rules.keepRowsWithActual) continue;
            if (rt::AmountOrZero(row.cells[Share]) > limit) continue;
            if (actual < amount) {
                write(row, row.cells[Actual]);
                limit -= actual;
            } else {
                if (!rules.keepShareAtFee && mayWrite(row)) write(row, rt::Format(amount, amountPattern));
                limit -= amount;
            }
        } else if (amount > limit) {
            // What is left of the limit, which a large fee above may have overdrawn: never below 0.
            write(row, rt::Format(limit > 0 ? limit : 0.0, kDoctorFeeShown));
        } else if (mayWrite(row)) {
            write(row, rt::Format(amount, amountPattern));
        }
    }
    Derive();
    Checked();
}

// ---- What the window shows ------------------------------------------------------------------------------------

rt::Money DoctorFeeModel::Amount(int row, Cell cell) const {
    return MoneyOfDoctorCell(CellAt(row, cell));
}

bool DoctorFeeModel::IsDoctor(int row) const {
    return row >= 1 && row <= Rows() && !rt::Trim(CellAt(row, Code)).empty();
}

bool DoctorFeeModel::IsRoleTaken(const std::string& code, int row) const {
    for (int r = 1; r <= Rows(); ++r)
        if (r != row && CellAt(r, Role) == code) return true;
    return false;
}

bool DoctorFeeModel::RoleMayBeGiven(const RoleRule& rule, int row) const {
    bool allowed = !IsRoleTaken(rule.code, row);
    for (const char* before : rule.taken)
        allowed = allowed && IsRoleTaken(before, row);
    if (rule.ownNot && row >= 1 && row <= Rows() && CellAt(row, Role) == rule.ownNot) allowed = false;
    return allowed;
}

DoctorFeeModel::FeeGiven DoctorFeeModel::Given(int index) const {
    const std::size_t i = static_cast<std::size_t>(index);
    // A chosen package without a professional fee pays its doctors nothing: a share given under it is more
    // than it pays, as above any other package's fee.
    if (Cents(fees_[i]) <= rt::Money()) {
        const bool packageWithoutFee = sharesDivideFirstFee_ && index == 0 && chosen_[i];
        return packageWithoutFee && split_[i] && Cents(caseShares_[i]) > rt::Money() ? FeeGiven::Over
                                                                                    : FeeGiven::NoFee;
    }
    if (!split_[i]) return FeeGiven::NotSplit;
    const rt::Money shares = Cents(caseShares_[i]), fee = Cents(FeeLeftToDoctors(index));
    if (shares == fee) return FeeGiven::Whole;
    return shares < fee ? FeeGiven::Short : FeeGiven::Over;
}

std::vector<DoctorFeeModel::DoctorPart> DoctorFeeModel::PartsOf(int index) const {
    std::vector<DoctorPart> parts;
    const Cell cell = index == 0 ? (sharesDivideFirstFee_ ? Share : FirstCase) : SecondCase;
    for (int r = 1; r <= Rows(); ++r)
        if (IsDoctor(r)) parts.push_back({r, Amount(r, cell)});
    return parts;
}

std::optional<DoctorFeeModel::Refusal> DoctorFeeModel::Refused() const {
    for (int r = 1; r <= Rows(); ++r) {
        if (!IsDoctor(r)) continue;
        const double actual = rt::AmountOrZero(CellAt(r, Actual));
        const std::string aboveFee =
            "\" is more than the doctor's actual fee of " + rt::Format(actual, "###,###,##0.00") + ".";
        for (Cell c : {FirstCase, SecondCase}) {
            const double share = rt::AmountOrZero(CellAt(r, c));
            if (share < 0) return Refusal{r, c, "\" is below 0."};
            // A share of a case rate not chosen would be paid by no case rate the claim makes.
            const std::size_t i = c == FirstCase ? 0 : 1;
            if (!sharesDivideFirstFee_ && !chosen_[i] && share != 0)
                return Refusal{r, c,
                               std::string("\" is a share of the ") + (i == 0 ? "first" : "second") +
                                   " case rate, and none is chosen."};
            if (actual > 0 && share > actual + 0.005) return Refusal{r, c, aboveFee};
        }
        // The insurer pays a doctor no more than his fee, whatever the parts the share is made of.
        if (actual > 0 && rt::AmountOrZero(CellAt(r, Share)) > actual + 0.005) return Refusal{r, Share, aboveFee};
    }
    return std::nullopt;
}

std::optional<rt::Money> DoctorFeeModel::RoleFee(int row) const {
    if (row < 1 || row > Rows()) return std::nullopt;
    return rows_[static_cast<std::size_t>(row - 1)].roleFee;
}

std::vector<DoctorFeeModel::AboveRoleFee> DoctorFeeModel::SharesAboveRoleFees() const {
    std::vector<AboveRoleFee> above;
    for (int r = 1; r <= Rows(); ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r - 1)];
        if (!IsDoctor(r) || !row.roleFee || row.source != ShareSource::CaseShares) continue;
        const rt::Money share = Cents(Amount(r, Share));
        if (share > *row.roleFee) above.push_back({r, share, *row.roleFee});
    }
    return above;
}

void DoctorFeeModel::Derive() {
    if (SharesAreCaseShares()) {
        for (int r = 1; r <= Rows(); ++r) {
            if (!IsDoctor(r)) continue;
            Row& row = rows_[static_cast<std::size_t>(r - 1)];
            // A share saved without its split stands until the split is made.
            if (row.awaitsSplit) continue;
            const std::string sum = DoctorCaseSharesSum(row.cells);
            if (row.cells[Share] != sum) row.cells[Share] = sum;
            row.source = ShareSource::CaseShares;
        }
    }
    double total = 0;
    caseShares_ = {};
    split_ = {};
    for (int r = 1; r <= Rows(); ++r) {
        // Kept to two decimals at each step, as the total has always been shown.
        total = rt::AmountOrZero(rt::Format(total + rt::AmountOrZero(CellAt(r, Share)), "#######0.00"));
        if (!IsDoctor(r)) continue;
        for (std::size_t i = 0; i < 2; ++i) {
            const Cell first = sharesDivideFirstFee_ ? Share : FirstCase;
            const rt::Money part = Amount(r, i == 0 ? first : SecondCase);
            caseShares_[i] += part;
            split_[i] = split_[i] || part != rt::Money();
        }
    }
    totalShare_ = rt::Money::FromDouble(total);
}

std::vector<std::string> DoctorFeeModel::Violations() const {
    std::vector<std::string> v;
    for (int r = 1; r <= Rows(); ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r - 1)];
        const std::string who = "doctor row " + std::to_string(r) +
                                (row.cells[Code].empty() ? std::string() : " (" + row.cells[Code] + ")");
        const rt::Money share = Amount(r, Share), actual = Amount(r, Actual);
        switch (row.source) {
        case ShareSource::CaseShares: {
            const rt::Money parts = Cents(Amount(r, FirstCase) + Amount(r, SecondCase));
            if (Cents(share) != parts)
                v.push_back(who + ": share " + Shown(share) + " is not its case shares " + Shown(parts));
            break;
        }
        case ShareSource::Rvu: {
            if (share < rt::Money()) v.push_back(who + ": RVU share " + Shown(share) + " below nothing");
            const bool surgeon = !row.cells[Role].empty() && row.cells[Role][0] == 'S';
            const rt::Money cap =
                actual > rt::Money() ? actual
                                     : rt::Money::FromDouble(surgeon ? kSurgeonLimit : kAnesthesiologistLimit);
            if (Cents(share) > Cents(cap))
                v.push_back(who + ": RVU share " + Shown(share) + " above " +
                            (actual > rt::Money() ? "the actual fee " : "the role's limit ") + Shown(cap));
            break;
        }
        case ShareSource::RoleFee:
            if (share < rt::Money()) v.push_back(who + ": the role's fee " + Shown(share) + " below nothing");
            if (!row.roleFee || Cents(share) != *row.roleFee)
                v.push_back(who + ": share " + Shown(share) + " is not the fee of its role " +
                            (row.roleFee ? Shown(*row.roleFee) : std::string("(none)")));
            break;
        default:
            break;
        }
        if (row.roleFee && (*row.roleFee < rt::Money() || row.cells[Role].empty()))
            v.push_back(who + ": a role fee " + Shown(*row.roleFee) + " without a role, or below nothing");
        // A role the menu gave stands on one row only.
        if (row.roleGiven && !row.cells[Role].empty()) {
            if (IsRoleTaken(row.cells[Role], r)) v.push_back(who + ": role " + row.cells[Role] + " on another row too");
        }
    }
    // Under a chosen case rate every doctor's share is his case shares: no share the case rates do not pay.
    if (SharesAreCaseShares())
        for (int r = 1; r <= Rows(); ++r)
            if (IsDoctor(r) && !AwaitsSplit(r) &&
                Cents(Amount(r, Share)) != Cents(Amount(r, FirstCase) + Amount(r, SecondCase)))
                v.push_back("doctor row " + std::to_string(r) + " (" + CellAt(r, Code) + "): share " +
                            Shown(Amount(r, Share)) + " under a chosen case rate is not its case shares " +
                            Shown(Amount(r, FirstCase) + Amount(r, SecondCase)));
    // The totals are the sums of the rows as they stand.
    rt::Money first, second;
    for (int r = 1; r <= Rows(); ++r)
        if (IsDoctor(r)) {
            first += Amount(r, sharesDivideFirstFee_ ? Share : FirstCase);
            second += Amount(r, SecondCase);
        }
    if (first != caseShares_[0] || second != caseShares_[1])
        v.push_back("the case shares' totals are not the sums of the doctors' case shares");
    return v;
}

void DoctorFeeModel::Checked() const {
    ComputationModel::Report(Violations());
}

} // namespace compute::common
