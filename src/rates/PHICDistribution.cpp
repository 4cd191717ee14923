/*
 * Spreads a claim's insurer amounts for drugs, X-ray/laboratory/others and operating room over the
 * rows of an item grid, checks the resulting PHIC cells, saves them and prints Parts 3 and 4. The
 * grid carries the state between these steps: row 0 is the heading, the items start at row 1, and
 * both checks and the save read the cells as they stand, typed corrections included.
 * CategoryAmounts keeps each amount twice, as a budget handed to the distribution pass and as a
 * text that the checks compare against. PrintPart34 takes its totals from the database, so the
 * save has to come first.
 */
#include "rates/PHICDistribution.h"

#include <vector>

#include "app/HospitalProfile.h"
#include "app/ListTable.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "claims/ChargeCategory.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "print/ClaimForm2.h"
#include "print/HandOver.h"
#include "print/frmView.h"

namespace rates::distribution {

namespace {

// An unknown code gives an empty string, never a null pointer, so NumberRows can test the first
// character directly.
const char* CategoryLabel(const std::string& code) {
    return code == "2" ? "DRUGS" : code == "3" ? "XLO" : code == "4" ? "OR" : "";
}

// A category whose items hold more than the insurer amount the computation gave it.
std::string MoreThanCategory(const char* code, const CategoryAmounts& amounts) {
    return std::string("Unable to save succesfully! The PHIC amounts of ") + CategoryLabel(code) +
           " are more than its PHIC amount of " + *amounts.TextOf(code) + "!";
}

} // namespace

// The pointer leads into this object and is good only while the object lives. Callers looping over
// "2", "3" and "4" dereference it unchecked; a code read from a grid row has to be tested for
// nullptr first.
const std::string* CategoryAmounts::TextOf(const std::string& code) const {
    if (code == "2") return &drugs;
    if (code == "3") return &others;
    if (code == "4") return &orAmount;
    return nullptr;
}

CategoryAmounts LoadCategoryAmounts(const std::string& idNum) {
    CategoryAmounts a;
    auto rs = app::Connection().Open("Select * from Medicare..tbMedActual where IDNum = " + db::Quote(idNum));
    if (!rs.IsEOF()) {
        // A null column counts as zero here, so CCur is never handed a null.
        auto amount = [&](const char* column) {
            const rt::Value& v = rs.Fields(column);
            return v.IsNull() ? rt::Money() : rt::CCur(v);
        };
        a.budgets.Drugs = amount("MedDrug");
        a.budgets.Others = amount("MedOthers");
        a.budgets.OR = amount("MedOR");
    }
    // The texts are made once, from the full budgets. DistributeGrid is given only the budgets to
    // change, so the later checks, which read these texts back through CellMoney, still measure
    // against the whole category amount.
    a.drugs = rt::Format(a.budgets.Drugs, "#######0.00");
    a.others = rt::Format(a.budgets.Others, "######0.00");
    a.orAmount = rt::Format(a.budgets.OR, "######0.00");
    return a;
}

rt::Money CellMoney(std::string_view text) {
    return rt::IsNumeric(text) ? rt::CCur(text) : rt::Money();
}

void LoadItems(ui::ListGrid& g, const std::string& idNum, const std::string& filter, const std::string& mode) {
    auto rs = app::Connection().Open("Medic_GetCompensablePHIC " + db::Quote(idNum) + "," + db::Quote(filter) + "," +
                                     db::Quote(mode));
    if (rs.IsEOF()) return;
    g.Enabled(true);
    // Cuts the grid back to its heading row before the new answer is bound.
    g.Rows(1);
    g.FixedCols(1);
    g.DataSource(app::ListTable(rs));
}

void NumberRows(ui::ListGrid& g, int colNumber, int colCategory, int colType) {
    for (int r = 1; r < g.Rows(); ++r) {
        g.TextMatrix(r, colNumber, " " + std::to_string(r));
        const char* label = CategoryLabel(g.TextMatrix(r, colCategory));
        // A row with any other category code keeps whatever its type cell already holds.
        if (*label) g.TextMatrix(r, colType, label);
    }
}

// Copies the rows into a list, lets claims::DistributeOverItems settle a share for each, then
// writes the shares back. The list holds one entry per item row in grid order, which is what makes
// row r match entry r - 1; skipping a row in the first loop would shift every later share.
void DistributeGrid(ui::ListGrid& g, const ItemColumns& cols, claims::CategoryBudgets& budgets,
                    bool chargedItemsOnly) {
    std::vector<claims::DistributionItem> items;
    for (int r = 1; r < g.Rows(); ++r) {
        rt::Money amount = CellMoney(g.TextMatrix(r, cols.amount));
        // Only the copy is raised to zero; the amount cell in the grid keeps its negative text.
        if (chargedItemsOnly && amount < rt::Money()) amount = rt::Money();
        items.push_back({claims::CategoryOfCode(g.TextMatrix(r, cols.category)), amount, std::nullopt, false});
    }
    claims::DistributeOverItems(items, budgets);
    for (int r = 1; r < g.Rows(); ++r) {
        const claims::DistributionItem& item = items[static_cast<std::size_t>(r - 1)];
        // No share was settled for this item, so its PHIC cell stays as it was.
        if (!item.share) continue;
        // The amount's own text may be copied only if it says what the share says. An amount of
        // -50.00 raised to zero above would otherwise put "-50.00" into the PHIC cell; it is
        // written as "0.00" instead.
        const bool ownText = item.whole && !(chargedItemsOnly && item.amount == rt::Money());
        g.TextMatrix(r, cols.phic, ownText ? g.TextMatrix(r, cols.amount) : rt::Format(*item.share, "######0.00"));
    }
}

// The category cell must equal the code exactly, with no trimming. The sum is taken from the cells
// at each call, so an amount just typed counts at once.
rt::Money CategoryTotal(const ui::ListGrid& g, const ItemColumns& cols, const std::string& code) {
    rt::Money total;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, cols.category) == code) total += CellMoney(g.TextMatrix(r, cols.phic));
    return total;
}

// With 11 columns and column 8 editable, column 3 leads to column 8 of the same row. From column 8
// the loop finds only locked columns 9 and 10, so the position becomes column 8 of the next row,
// or stays put on the last row. Column 10 leads to column 0 of the same row.
void NextEntryCell(ui::ListGrid& g, int editable) {
    const int last = g.Cols() - 1;
    if (g.Col() >= last) {
        g.Col(0);
        return;
    }
    bool passedLocked = false;
    for (int c = g.Col() + 1; c <= last; ++c) {
        if (c == editable) {
            g.Col(c);
            return;
        }
        passedLocked = true;
    }
    if (passedLocked) {
        g.Col(editable);
        if (g.Row() < g.Rows() - 1) g.Row(g.Row() + 1);
    }
}

bool TakePHICEntry(ui::ListGrid& g, int col, ui::TextBox& editor) {
    const std::string entry = rt::Trim(editor.Text());
    if (!entry.empty() && !rt::IsNumeric(entry)) {
        ui::MsgBox("Invalid amount! Please enter a number.", ui::vbInformation, "MESSAGE");
        editor.SelectAll();
        editor.SetFocus();
        return false;
    }
    // An empty entry passes the test above and is written as the number zero, not as a blank cell.
    g.TextMatrix(g.Row(), col, rt::PlainNumber(CellMoney(entry)));
    return true;
}

std::optional<std::string> OverDistribution(const ui::ListGrid& g, const ItemColumns& cols,
                                            const CategoryAmounts& amounts) {
    // Each row is held to its own amount first, whatever its category code; the category sums are
    // looked at only when every row passes. The first breach found is the one reported.
    for (int r = 1; r < g.Rows(); ++r) {
        const rt::Money phic = CellMoney(g.TextMatrix(r, cols.phic));
        if (phic < rt::Money() || phic > CellMoney(g.TextMatrix(r, cols.amount)))
            return "Unable to save succesfully! The PHIC amount of item " + rt::Trim(g.TextMatrix(r, cols.itemID)) +
                   " must be between 0.00 and its amount!";
    }
    for (const char* code : {"2", "3", "4"}) {
        const rt::Money budget = CellMoney(*amounts.TextOf(code));
        if (CategoryTotal(g, cols, code) > budget) return MoreThanCategory(code, amounts);
    }
    return std::nullopt;
}

// Example: a budget of 500 with items of 200 and 100, both filled, leaves 200 but no room, so the
// category passes. If the second item holds only 60, 240 is left and that item could take more, so
// the save is refused.
std::optional<std::string> IncompleteDistribution(const ui::ListGrid& g, const ItemColumns& cols,
                                                  const CategoryAmounts& amounts) {
    for (const char* code : {"2", "3", "4"}) {
        bool listed = false, canTakeMore = false;
        rt::Money held;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, cols.category) == code) {
                listed = true;
                const rt::Money phic = CellMoney(g.TextMatrix(r, cols.phic));
                held += phic;
                if (phic < CellMoney(g.TextMatrix(r, cols.amount))) canTakeMore = true;
            }
        // A category without rows in the grid is passed over, even when its budget is not zero.
        if (!listed) continue;
        const rt::Money left = CellMoney(*amounts.TextOf(code)) - held;
        if (left < rt::Money()) return MoreThanCategory(code, amounts);
        if (left > rt::Money() && canTakeMore)
            return std::string("Unable to save succesfully! Please distribute the remaining amount left!");
    }
    return std::nullopt;
}

// The windows' reading of the stamp and the check in SaveItems both build their record here, so
// the two name the same claim in the same way.
db::StampedRecord Distribution(const std::string& idNum) {
    db::StampedRecord r = db::StampedRecord::Of("phic distribution", idNum, "claim",
                                                "The PHIC amounts of the items of claim " + rt::Trim(idNum));
    r.how = "were saved";
    return r;
}

void SaveItems(const std::string& idNum, const ui::ListGrid& g, const ItemColumns& cols, bool byLocation,
               db::RecordStamps& stamps_) {
    db::Connection& c = app::Connection();
    // The row updates, the statement of account and the stamp share this transaction. Saved must
    // stay ahead of Commit: when it throws because another workstation saved first, nothing
    // written here is committed.
    db::Transaction transaction(c);
    for (int r = 1; r < g.Rows(); ++r) {
        std::string sql = "Update Medicare..Medic_Compensable set PHICAmount = " +
                          rt::PlainNumber(CellMoney(g.TextMatrix(r, cols.phic))) + ", " +
                          "isDistribute = 1 where IDNum = " + db::Quote(idNum) +
                          " and Code = " + db::Quote(rt::Trim(g.TextMatrix(r, cols.itemID))) + " " +
                          "and RevenueID = " + db::Quote(rt::Trim(g.TextMatrix(r, cols.revenue))) +
                          " and isCompensable = 0";
        // Two lines of one item under the same revenue differ only by location. With 40 and 60 in
        // their cells, leaving this condition out would let the second update put 60 on both.
        if (byLocation) sql += "  and  Locationid = " + db::Quote(g.TextMatrix(r, cols.location));
        c.Execute(sql);
    }
    // Runs after all the row updates, so the procedure finds the new PHIC amounts.
    c.Execute("Medic_SavePHICSOANew " + db::Quote(idNum) + "," + db::Quote(app::EmployeeCode()));
    stamps_.Saved(c, Distribution(idNum));
    transaction.Commit();
}

void PrintPart34(const std::string& idNum, const std::string& patientName, bool distributedVariantForAll) {
    app::SharedState& s = app::Shared();
    auto rs = app::Connection().Open("Medic_GetDeductionAndPF " + db::Quote(idNum));
    // Both texts stay empty when the server answers no row or the total is zero, so no "0.00" is
    // handed to the print.
    std::string deduction, fee;
    if (!rs.IsEOF()) {
        const rt::Money totalMedicare = rt::CCur(rs.Fields("TotalMedicare"));
        const rt::Money totalPF = rt::CCur(rs.Fields("TotalPF"));
        if (totalMedicare != rt::Money()) deduction = rt::Format(totalMedicare, "###,###,##0.00");
        if (totalPF != rt::Money()) fee = rt::Format(totalPF, "###,###,##0.00");
    }
    auto& view = print::HandOver();
    view.PatientName = patientName;
    view.TotalDeduction = deduction;
    view.TotalPF = fee;
    if (!s.isAllowDistributeSlashing) {
        view.WhatReport = 2;
    } else if (app::profile::ChoosesPart34ByFirstCaseRate()) {
        if (app::GetFirstICDRVS(idNum) == "4") {
            view.WhatReport = 2;
            view.ReportType = 1;
        } else {
            view.WhatReport = 61;
        }
    } else {
        // The hospital profile is asked only when the window does not already allow the variant,
        // and the claim's distributed state only when the variant is allowed. Layout 61 needs
        // both; otherwise layout 2 is used.
        const bool variant = distributedVariantForAll || app::profile::PrintsDistributedPart34();
        view.WhatReport = variant && app::IsCompensableDistributed(idNum) ? 61 : 2;
    }
    // The distributed layout reads the hospital charges from the print's work rows of this admission and
    // clerk: prepared here, as the computation windows' print prepares them, or the report would find no
    // work table at all, or another print's charges.
    if (view.WhatReport == 61) print::PrepareParts34Charges(idNum, app::EmployeeCode());
    view.UserID = app::EmployeeCode();
    view.IdNum = idNum;
    // Everything the viewer needs is set before this call, because a modal window holds the caller
    // here until it closes.
    view.Show(ui::vbModal);
}

} // namespace rates::distribution
