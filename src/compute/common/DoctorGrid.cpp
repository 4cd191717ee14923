// The fee rules of the doctors' grid that need no window: the role codes with what each requires, and the
// surgeons' and anesthesiologists' shares from the amount of the RUV.
#include "compute/common/DoctorGrid.h"

#include "app/Utilities.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

namespace compute::common {

// Each entry gives a code, the codes that other rows must already hold, a code the row itself may
// not hold, and the refusal text. P3, for example, needs P and P2 on other rows. A null text makes
// the menu handler refuse without a message box.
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

// Stops at the second doctor of each role, so a lookup of P3 in this table finds nothing and the
// menu handler gives no role.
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

// The match is exact and case-sensitive. The result points into the caller's vector, so it is
// valid only as long as that vector; the two tables above are static and outlive their callers.
const RoleRule* FindRoleRule(const std::vector<RoleRule>& rules, const std::string& code) {
    for (const RoleRule& r : rules)
        if (code == r.code) return &r;
    return nullptr;
}

const RoleRule* FindRoleRule(const std::string& code) {
    return FindRoleRule(RoleRules(), code);
}

// Row 0 is the heading. The given row is left out so that a doctor's own role does not block
// giving it to him again.
bool IsDoctorRoleTaken(const ui::EditGrid& grid, const std::string& code, int row) {
    for (int r = 1; r < grid.Rows(); ++r)
        if (r != row && grid.TextMatrix(r, colSpec) == code) return true;
    return false;
}

// Three tests must hold: no other row has the code, other rows hold each prerequisite, and this
// row does not hold the excluded code.
bool RoleMayBeGiven(const ui::EditGrid& grid, const RoleRule& rule, int row) {
    bool allowed = !IsDoctorRoleTaken(grid, rule.code, row);
    for (const char* before : rule.taken)
        allowed = allowed && IsDoctorRoleTaken(grid, before, row);
    // Matters when a prerequisite stands on two rows: with P on rows 1 and 2, the test above lets
    // row 1 become P2, and this one refuses it.
    if (rule.ownNot && grid.TextMatrix(row, colSpec) == rule.ownNot) allowed = false;
    return allowed;
}

// The running total passes through two-decimal text at each row, so binary fractions do not build
// up over the rows.
double SumDoctorPF(const ui::EditGrid& grid) {
    double total = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        total = rt::AmountOrZero(
            rt::Format(total + rt::AmountOrZero(grid.TextMatrix(r, colPhilHealth)), "#######0.00"));
    return total;
}

void SumDoctorShares(ui::EditGrid& grid, int row) {
    // Only a split the clerk gave (or the claim saved) makes the share: with nothing in either case
    // column the sum would replace a share from the look-up, the RUV or a role with 0.00.
    if (rt::Val(grid.TextMatrix(row, colFirstCase)) == 0 && rt::Val(grid.TextMatrix(row, colSecondCase)) == 0)
        return;
    // One filled case column is enough, as the empty one adds 0: 1200 and an empty cell give
    // "1200.00".
    grid.TextMatrix(row, colPhilHealth,
                    rt::Format(rt::AmountOrZero(grid.TextMatrix(row, colSecondCase)) +
                                   rt::AmountOrZero(grid.TextMatrix(row, colFirstCase)),
                               "#######0.00"));
}

// Starts at the name, so the code cell keeps its text, and runs through the last column, so the
// kept copy of the fee goes too.
void ClearDoctorRow(ui::EditGrid& grid, int row) {
    for (int c = colName; c < grid.Cols(); ++c)
        grid.TextMatrix(row, c, "");
    grid.Col(colName);
}

// Rows are worked from the top, and their order matters: a row with an actual fee lowers the limit
// for later rows of its role, one without a fee does not. With 10000, a surgeon whose fee is 8000
// gets 8000 and leaves 8000 of 16000; a next surgeon without a fee then gets 8000.00.
void ApplyRVUShares(ui::EditGrid& grid, double surgeonAmount, const RvuShareRules& rules) {
    // Whether the amount may be written over the share the row holds now.
    auto mayWrite = [&](int r) {
        // Under keepEmptyShares this refuses every row, filled or not. The fee copy and the
        // rest-of-limit write below do not ask it.
        return !rules.keepEmptyShares &&
               (rules.replaceShares || rt::AmountOrZero(grid.TextMatrix(r, colPhilHealth)) <= 0);
    };
    const double anesthesiologistAmount = surgeonAmount * 0.3;
    double surgeonLimit = 16000;
    double anesthesiologistLimit = 5000;
    for (int r = 1; r < grid.Rows(); ++r) {
        const std::string role = grid.TextMatrix(r, colSpec);
        if (role.empty() || grid.TextMatrix(r, colName).empty()) continue;
        // The first letter decides, so S2 to S5 count as surgeons and A2 to A5 as
        // anesthesiologists; P and C rows are left alone.
        if (role[0] != 'S' && role[0] != 'A') continue;
        if (rules.firstDoctorsOnly && role.size() > 1) continue;
        const bool surgeon = role[0] == 'S';
        // Each role draws on its own amount and its own running limit.
        const double amount = surgeon ? surgeonAmount : anesthesiologistAmount;
        // A reference, so that the subtractions below reach the running limit and not a copy.
        double& limit = surgeon ? surgeonLimit : anesthesiologistLimit;
        const char* amountPattern = surgeon ? "##########0.00" : "########0.00";
        const double actual = rt::AmountOrZero(grid.TextMatrix(r, colActual));
        if (actual > 0) {
            if (rules.keepRowsWithActual) continue;
            // A share already above what is left stays as it is, and the row takes nothing from
            // the limit.
            if (rt::AmountOrZero(grid.TextMatrix(r, colPhilHealth)) > limit) continue;
            if (actual < amount) {
                // The share never exceeds the fee here: a fee of 8000 against an amount of 10000
                // replaces whatever share the row held.
                grid.TextMatrix(r, colPhilHealth, grid.TextMatrix(r, colActual));
                limit -= actual;
            } else {
                if (!rules.keepShareAtFee && mayWrite(r))
                    grid.TextMatrix(r, colPhilHealth, rt::Format(amount, amountPattern));
                // Lowered even when the share was kept, and it may go negative: an amount of 20000
                // against a fee of 25000 leaves -4000.
                limit -= amount;
            }
        } else if (amount > limit) {
            // What is left of the limit, which a large fee above may have overdrawn: never below 0.
            grid.TextMatrix(r, colPhilHealth, rt::Format(limit > 0 ? limit : 0.0, "########0.00"));
        } else if (mayWrite(r)) {
            grid.TextMatrix(r, colPhilHealth, rt::Format(amount, amountPattern));
        }
    }
}

// Stops at the first cell refused, so the clerk sees one message at a time.
bool DoctorSharesAreValid(ui::EditGrid& g) {
    for (int r = 1; r < g.Rows(); ++r) {
        const std::string code = rt::Trim(g.TextMatrix(r, colCode));
        if (code.empty()) continue;
        // Runs before the comparisons, because AmountOrZero would read a text that is no amount as
        // 0 and let it pass.
        if (!app::GridAmountsAreValid(g, r, r, colActual, colSecondCase)) return false;
        const double actual = rt::AmountOrZero(g.TextMatrix(r, colActual));
        for (int c : {colFirstCase, colSecondCase}) {
            const std::string text = g.TextMatrix(r, c);
            // With no actual fee only a negative share is refused. Otherwise half a centavo of
            // slack absorbs rounding: against 1000, 1000.004 passes and 1000.01 does not.
            const double share = rt::AmountOrZero(text);
            std::string refusal;
            if (share < 0)
                refusal = "\" is below 0.";
            else if (actual > 0 && share > actual + 0.005)
                refusal = "\" is more than the doctor's actual fee of " +
                          rt::Format(actual, "###,###,##0.00") + ".";
            if (refusal.empty()) continue;
            // Makes the refused cell current before the message, so the clerk returns to it.
            g.Row(r);
            g.Col(c);
            ui::MsgBox(rt::Trim(g.TextMatrix(0, c)) + " of " + code + ": \"" + text + refusal,
                       ui::vbInformation);
            return false;
        }
    }
    return true;
}

} // namespace compute::common
