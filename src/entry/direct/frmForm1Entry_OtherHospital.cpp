// The member's confinements in other hospitals (tab "Conf. in Other Hosp."): the grid geList is the window's
// working copy of the member's numbered list in Medicare..tbPHICOtherHospital. A delete is stored at once;
// every other change is stored by the Claim Form 1 save. The hidden columns 10 and 11 keep the member number
// and order number of each stored row, in step with the table after every delete and save.
#include <cstdio>
#include <exception>
#include <algorithm>
#include <tuple>

#include "app/Shared.h"
#include "entry/common/MemberPanel.h"
#include "entry/direct/frmForm1Entry.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace entry {

namespace {
constexpr int kCols = 12;
constexpr int colPeriod = 1, colHospital = 2, colFirstAmount = 3, colLastAmount = 9, colMember = 10, colOrder = 11;
constexpr const char* kEmptyPeriod = "  /  /    -  /  /    ";

bool AmountColumn(int c) {
    return c >= colFirstAmount && c <= colLastAmount;
}

// A date written MM/DD/YYYY that the calendar has.
bool CalendarDate(const std::string& t, int& y, int& m, int& d) {
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < '0' || t[i] > '9') return false;
    m = std::stoi(t.substr(0, 2));
    d = std::stoi(t.substr(3, 2));
    y = std::stoi(t.substr(6, 4));
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// The amount a clerk typed, as the list keeps it: the number read from the start of the text, two decimals.
std::string AmountText(const std::string& typed) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rt::Val(typed));
    return buf;
}

// A period typed as its sixteen digits takes the separators of the mask.
std::string PeriodText(const std::string& typed) {
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() == 16 && digits.size() == rt::Trim(typed).size())
        return digits.substr(0, 2) + "/" + digits.substr(2, 2) + "/" + digits.substr(4, 4) + "-" + digits.substr(8, 2) +
               "/" + digits.substr(10, 2) + "/" + digits.substr(12, 4);
    return typed;
}
} // namespace

void frmForm1Entry::WireOtherHospital() {
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    geList.KeyPress = [this](int& KeyAscii) {
        const int c = geList.Col();
        if (KeyAscii == ui::vbKeyReturn) {
            const int r = geList.Row();
            if (r < 1 || c < 1 || c > colLastAmount) return;
            // The text typed is in the cell already; Enter formats it, checks a period and moves on.
            if (AmountColumn(c)) geList.TextMatrix(r, c, AmountText(geList.TextMatrix(r, c)));
            if (c == colPeriod) {
                geList.TextMatrix(r, c, PeriodText(geList.TextMatrix(r, c)));
                if (!CheckFormatDate(r)) {
                    ui::MsgBox("Invalid Date Format", ui::vbInformation);
                    geList.Row(r);
                    geList.Col(c);
                    return;
                }
            }
            // A click or Tab that committed the cell goes where it goes, and opens no new line.
            if (geList.ByEnterKey()) MoveToNextCell();
            return;
        }
        if (KeyAscii < ' ') return;
        if (c == colPeriod) {
            if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '/' && KeyAscii != '-') KeyAscii = 0;
        } else if (AmountColumn(c)) {
            if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.') KeyAscii = 0;
        } else {
            common::UpperKey(KeyAscii);
        }
    };
    // Any commit (Enter, another cell, the focus leaving the grid) keeps what was typed, formatted as Enter
    // formats it; an invalid period is kept as typed and refused by the save.
    geList.ValidateCell = [this](int&) {
        const int r = geList.Row(), c = geList.Col();
        if (r < 1 || r >= geList.Rows()) return;
        const std::string text = geList.TextMatrix(r, c);
        if (AmountColumn(c)) {
            const std::string formatted = AmountText(text);
            if (formatted != text) geList.TextMatrix(r, c, formatted);
        } else if (c == colPeriod) {
            const std::string formatted = PeriodText(text);
            if (formatted != text) geList.TextMatrix(r, c, formatted);
        }
    };
}

void frmForm1Entry::InitOtherHospitalGrid() {
    // The caption row gives ten columns; the two hidden key columns follow.
    geList.FormatString("|^Confinement Period |^Hospital Name |^Room and Board|^Drugs and Medicine |^Xray/Labs/Others "
                        "|^O.R. Fee |^Physician Fee |^Surgeon Fee |^Anes Fee");
    geList.Cols(kCols);
    geList.Rows(2);
    geList.FixedRows(1);
    geList.FixedCols(1);
    const int widths[kCols] = {300, 2500, 3500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < kCols; ++c)
        geList.ColWidth(c, widths[c]);
    geList.ColLocked(colMember, true);
    geList.ColLocked(colOrder, true);
    geList.ColMaxLength(colPeriod, 21);
    geList.ColMaxLength(colHospital, 100);
    for (int c = colFirstAmount; c <= colLastAmount; ++c) {
        geList.ColType(c, 3);
        geList.ColMaxLength(c, 15);
    }
    for (int r = 1; r < geList.Rows(); ++r)
        for (int c = 1; c < kCols; ++c)
            geList.TextMatrix(r, c, "");
}

// ---- Loading ----------------------------------------------------------------------------------------

void frmForm1Entry::LoadOtherHospitalConfinements() {
    const std::string member = txtMemNumber.Text();
    // The list's stamp before the list: a save landing in between is taken for a change.
    otherHospitalStamps_.Forget();
    otherHospitalStamps_.Read(app::Connection(), db::StampedRecord::OtherHospitals(member));
    db::Recordset rs = app::Connection().Open("Select * from Medicare..tbPHICOtherHospital where MemberNumber = " +
                                              db::Quote(member) + " order by OrderNum");
    InitOtherHospitalGrid();
    rowAsLoaded_.assign(2, std::nullopt);
    gridMember_ = member;
    if (rs.IsEOF()) {
        ui::SetMousePointer(ui::vbDefault);
        return;
    }
    geList.Rows(static_cast<int>(rs.RecordCount()) + 1);
    rowAsLoaded_.assign(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    auto text = [&](const char* column, const char* nullText) {
        const rt::Value& v = rs.Fields(column);
        return v.IsNull() ? std::string(nullText) : v.Text();
    };
    int i = 1;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++i) {
        geList.TextMatrix(i, 0, std::to_string(i));
        geList.TextMatrix(i, 1, text("ConfinementPeriod", ""));
        geList.TextMatrix(i, 2, text("HospitalName", ""));
        geList.TextMatrix(i, 3, text("RoomAndBoard", ""));
        geList.TextMatrix(i, 4, text("Drugs", ""));
        geList.TextMatrix(i, 5, text("Others", ""));
        geList.TextMatrix(i, 6, text("ORFee", ""));
        geList.TextMatrix(i, 7, text("PhysicianFee", "0"));
        geList.TextMatrix(i, 8, text("SurgeonFee", "0"));
        geList.TextMatrix(i, 9, text("AnesFee", "0"));
        geList.TextMatrix(i, colMember, text("MemberNumber", ""));
        const rt::Value& order = rs.Fields("OrderNum");
        geList.TextMatrix(i, colOrder, order.IsNull() ? std::to_string(i) : rt::PlainNumber(order.ToDouble()));
        std::vector<std::string> cells;
        for (int c = 1; c <= colLastAmount; ++c)
            cells.push_back(geList.TextMatrix(i, c));
        rowAsLoaded_[static_cast<std::size_t>(i)] = cells;
    }
    geList.Enabled(true);
    ui::SetMousePointer(ui::vbDefault);
}

bool frmForm1Entry::SettleMemberNumber() {
    if (txtMemNumber.Text() == gridMember_) return true;
    if (OtherHospitalChanged() &&
        ui::MsgBox("The confinements in other hospitals typed for member " + rt::Trim(gridMember_) +
                       " are not saved yet. Change the member number and drop them?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Medicare") != ui::vbYes) {
        settlingMember_ = true;
        txtMemNumber.Text(gridMember_);
        settlingMember_ = false;
        return false;
    }
    LoadOtherHospitalConfinements();
    return true;
}

std::vector<std::string> frmForm1Entry::StoredOtherHospital(const std::string& member) {
    std::vector<std::string> rows;
    db::Recordset rs = app::Connection().Open(
        "Select OrderNum, isnull(ConfinementPeriod,'') ConfinementPeriod from Medicare..tbPHICOtherHospital where "
        "MemberNumber = " +
        db::Quote(member) + " order by OrderNum");
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.Fields("OrderNum").Text() + "|" + rs.Fields("ConfinementPeriod").Text());
    return rows;
}

// ---- What changed -----------------------------------------------------------------------------------

bool frmForm1Entry::RowChanged(int row) const {
    if (row < 1 || row >= geList.Rows()) return false;
    const auto& loaded =
        static_cast<std::size_t>(row) < rowAsLoaded_.size() ? rowAsLoaded_[static_cast<std::size_t>(row)] : std::nullopt;
    for (int c = 1; c <= colLastAmount; ++c) {
        const std::string cell = geList.TextMatrix(row, c);
        if (loaded) {
            if (cell != (*loaded)[static_cast<std::size_t>(c - 1)]) return true;
        } else if (!rt::Trim(cell).empty() && cell != kEmptyPeriod) {
            return true;
        }
    }
    return false;
}

bool frmForm1Entry::OtherHospitalChanged() const {
    for (int r = 1; r < geList.Rows(); ++r)
        if (RowChanged(r)) return true;
    return false;
}

int frmForm1Entry::InvalidChangedRow() const {
    for (int r = 1; r < geList.Rows(); ++r)
        if (!rt::Trim(geList.TextMatrix(r, colHospital)).empty() && RowChanged(r) &&
            !const_cast<frmForm1Entry*>(this)->CheckFormatDate(r))
            return r;
    return 0;
}

// ---- Checks and moving on ---------------------------------------------------------------------------

bool frmForm1Entry::CheckFormatDate(int row) {
    const std::string period = rt::Trim(geList.TextMatrix(row, colPeriod));
    if (period.size() < 20) return false;
    int y1, m1, d1, y2, m2, d2;
    if (!CalendarDate(period.substr(0, 10), y1, m1, d1) ||
        !CalendarDate(period.substr(period.size() - 10), y2, m2, d2))
        return false;
    return std::tie(y1, m1, d1) <= std::tie(y2, m2, d2);
}

bool frmForm1Entry::CompleteRow(int row) {
    const int last = geList.Rows() - 1;
    if (row < last) return !rt::Trim(geList.TextMatrix(row, colHospital)).empty();
    return row == last;
}

void frmForm1Entry::MoveToNextCell() {
    const int row = geList.Row();
    const int col = geList.Col();
    int target = col;
    bool finished = false;
    if (!geList.TextMatrix(row, colHospital).empty() || col == colPeriod) {
        target = col + 1;
        if (target > colLastAmount) finished = true;
    }
    int nextRow = row;
    if (finished) {
        target = colPeriod;
        if (CompleteRow(row + 1)) {
            nextRow = row + 1;
        } else {
            geList.Rows(geList.Rows() + 1);
            nextRow = geList.Rows() - 1;
            geList.TextMatrix(nextRow, 0, std::to_string(nextRow));
            rowAsLoaded_.resize(static_cast<std::size_t>(geList.Rows()), std::nullopt);
        }
    }
    geList.Row(nextRow);
    geList.Col(target);
}

// ---- Deleting ---------------------------------------------------------------------------------------

bool frmForm1Entry::CheckConfinementOtherHospital() {
    const int r = geList.Row();
    if (r < 1) return false;
    const std::string member = rt::Trim(geList.TextMatrix(r, colMember));
    const std::string order = rt::Trim(geList.TextMatrix(r, colOrder));
    if (member.empty() || order.empty()) return false;
    db::Recordset rs = app::Connection().Open("Select * from Medicare..tbPHICOtherHospital where membernumber = " +
                                              db::Quote(member) + " and Ordernum = " + db::Quote(order));
    return !rs.IsEOF();
}

void frmForm1Entry::cmdDelete_Click() {
    const int r = geList.Row();
    if (r < 1 || r >= geList.Rows()) return;
    geList.EndEdit();
    if (CheckConfinementOtherHospital()) {
        const std::string member = rt::Trim(geList.TextMatrix(r, colMember));
        const std::string order = rt::Trim(geList.TextMatrix(r, colOrder));
        try {
            // The row goes and the member's rows behind it move up by one, together or not at all; refused
            // when another workstation saved the list since this window read it.
            db::Transaction tx(app::Connection());
            otherHospitalStamps_.Saved(app::Connection(), db::StampedRecord::OtherHospitals(member));
            app::Connection().Execute("Delete Medicare..tbPHICOtherHospital where membernumber = " + db::Quote(member) +
                                      " and OrderNum = " + db::Quote(order));
            app::Connection().Execute("Update Medicare..tbPHICOtherHospital set OrderNum = OrderNum - 1 where "
                                      "membernumber = " +
                                      db::Quote(member) + " and OrderNum > " + rt::PlainNumber(rt::Val(order)));
            tx.Commit();
        } catch (const db::ChangedElsewhere& e) {
            ui::MsgBox(e.what(), ui::vbExclamation, "Medicare");
            return;
        } catch (const std::exception& e) {
            ui::MsgBox(std::string("ERROR : ") + e.what(), ui::vbCritical);
            return;
        }
        // The grid's stored rows behind it keep their keys in step with the table.
        const double deleted = rt::Val(order);
        for (int i = r + 1; i < geList.Rows(); ++i) {
            const std::string o = rt::Trim(geList.TextMatrix(i, colOrder));
            if (o.empty() || rt::Trim(geList.TextMatrix(i, colMember)) != member || rt::Val(o) <= deleted) continue;
            geList.TextMatrix(i, colOrder, rt::PlainNumber(rt::Val(o) - 1));
        }
    }
    rowAsLoaded_.resize(static_cast<std::size_t>(geList.Rows()), std::nullopt);
    if (geList.Rows() <= 2) {
        for (int c = 1; c < kCols; ++c)
            geList.TextMatrix(1, c, "");
        rowAsLoaded_[1] = std::nullopt;
        return;
    }
    geList.DeleteRow(r);
    rowAsLoaded_.erase(rowAsLoaded_.begin() + r);
    for (int i = r; i < geList.Rows(); ++i)
        geList.TextMatrix(i, 0, std::to_string(i));
    if (geList.Row() >= geList.Rows()) geList.Row(geList.Rows() - 1);
}

// ---- Saving -----------------------------------------------------------------------------------------

void frmForm1Entry::SaveOtherInfo() {
    auto& c = app::Connection();
    const std::string member = rt::Trim(txtMemNumber.Text());
    // The list belongs to the member, whose forms may be open on other workstations (the save checks the
    // list's stamp): a row added here takes the next order number free now.
    const std::vector<std::string> stored = StoredOtherHospital(member);
    long next = 0;
    for (const std::string& row : stored)
        next = std::max(next, static_cast<long>(rt::Val(row)));
    pendingOrders_.clear();
    for (int i = 1; i < geList.Rows(); ++i) {
        if (rt::Trim(geList.TextMatrix(i, colHospital)).empty()) continue;
        const std::string hidden = rt::Trim(geList.TextMatrix(i, colOrder));
        long order = 0;
        if (!hidden.empty() && rt::Trim(geList.TextMatrix(i, colMember)) == member) {
            order = static_cast<long>(rt::Val(hidden));
        } else {
            order = ++next;
            pendingOrders_.push_back({i, order});
        }
        auto cell = [&](int col) { return db::Quote(rt::Trim(geList.TextMatrix(i, col))); };
        c.Execute("Medicare..sp_PHIC_OtherHospital " + db::Quote(member) + "," + cell(1) + "," + cell(2) + "," +
                  cell(3) + "," + cell(4) + "," + cell(5) + "," + cell(6) + "," + rt::PlainNumber(static_cast<double>(order)) +
                  ", " + cell(7) + "," + cell(8) + "," + cell(9));
    }
}

} // namespace entry
