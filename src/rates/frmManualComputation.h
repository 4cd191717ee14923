#pragma once
// "Manual Computation": the clerk allocates a package's (or the case rates') hospital amount by hand to the
// charge items of an admission, revenue centre by revenue centre. Each allocated item is one row of the
// insurer's statement of account (medicare..tbmedsoa), addressed by admission, revenue centre, item and
// location. No store may take the admission's allocations above the amount given, and no item gets more
// than its own charge.
//
// The computation windows set IdNum, PatientType, PackageID, PackageIDSecondary (only with a second case
// rate), Package and PackageAmount, and show it modally; afterwards they rebuild their amounts from the
// database. Nothing is written back into the opener.
#include <string>

#include "platform/db/RecordStamp.h"
#include "platform/runtime/Money.h"
#include "platform/ui/Ui.h"

namespace rates {

class frmManualComputation : public ui::Form {
public:
    frmManualComputation();

    std::string IdNum;
    std::string PatientType;
    std::string PackageID;
    std::string PackageIDSecondary;
    std::string Package;
    double PackageAmount = 0;

    // The package and what is left of it.
    ui::Label lblPackageCaption{*this, "lblPackageCaption"};
    ui::Label lblPackageName{*this, "lblPackageName"};
    ui::Label lblPackageAmountCaption{*this, "lblPackageAmountCaption"};
    ui::Label lblPackageAmount{*this, "lblPackageAmount"};
    ui::Label lblAllocatableCaption{*this, "lblAllocatableCaption"};
    ui::Label lblAllocatableAmount{*this, "lblAllocatableAmount"};
    ui::Label lblSenior{*this, "lblSenior"};

    // The revenue centres, the items of the chosen one, and the edit box over a PHIC Amount cell.
    ui::ListGrid grdRevenueCenters{*this, "grdRevenueCenters"};
    ui::ListGrid grdManualAllocation{*this, "grdManualAllocation"};
    ui::TextBox txtPHICAmount{*this, "txtPHICAmount"};
    ui::Label lblTotal{*this, "lblTotal"};
    ui::Label lblTotalAmount{*this, "lblTotalAmount"};

    // Legend of the senior-citizen marks.
    ui::Label lblLegend{*this, "lblLegend"};
    ui::Image ImgSenior{*this, "ImgSenior"};
    ui::Label lblLegendSenior{*this, "lblLegendSenior"};
    ui::Image imgEmpty{*this, "imgEmpty"};
    ui::Label lblLegendEmpty{*this, "lblLegendEmpty"};

    ui::CommandButton cmdAutoAllocate{*this, "cmdAutoAllocate"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdRecompute{*this, "cmdRecompute"};
    ui::CommandButton cmdExit{*this, "cmdExit"};

    // Item grid columns.
    static constexpr int colMark = 0, colItemID = 1, colDescription = 2, colPHIC = 3, colLocation = 4,
                         colAmount = 5, colGross = 6, colTemp = 7, colSenior = 8, colInitialSenior = 9;

    void cmdAutoAllocate_Click();
    void cmdSave_Click();
    void cmdRecompute_Click();
    void cmdExit_Click();

protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void Form_Load() override;
    void grdRevenueCenters_Click();
    void grdManualAllocation_Click();
    void grdManualAllocation_LeaveCell();
    void grdManualAllocation_DblClick();
    void txtPHICAmount_Change();
    void txtPHICAmount_KeyDown(int& KeyCode, int Shift);
    void txtPHICAmount_KeyPress(int& KeyAscii);
    void txtPHICAmount_Committed(bool& Cancel);

    void FormatAllocationGrids();
    void LoadRevenueItems(const std::string& revenueID);
    void ShowAmountEditor();
    void CheckPackageChanged();
    void GetSOAAllocatedTotal();
    // Stores the current item row; false when refused (its cell back at the stored amount) or failed.
    bool SaveManualAllocation();
    // Stores the given item rows of the centre as one unit, measured against the package with everything
    // stored outside them; false when refused or failed (nothing stored).
    bool StoreRows(const std::vector<int>& rows);
    // The item rows whose amount differs from what was read or last stored.
    std::vector<int> ChangedRows() const;
    // Before the centre's items leave the screen: changed rows are stored or dropped as the clerk says;
    // false when the clerk's store was refused (the items stay).
    bool SettleChanges();
    // What each item row held when read or last stored.
    void KeepStored();

    // The sum of the PHIC Amount column, re-rounded to centavos after every row.
    rt::Money GetAllocationGridTotal() const;
    // What the admission's statement of account holds outside the given items of the current centre.
    rt::Money AllocatedOutside(const std::vector<int>& rows) const;
    // What it holds for the item of one row ("0" when nothing).
    std::string StoredAmount(int row) const;
    // The revenue centre whose items the grid shows.
    std::string CurrentRevenue() const;
    // The package amount every store is measured against.
    rt::Money PackageLimit() const;
    // Column 3 of the row at most the item's charge; empty reads "0.00".
    void CapToCharge(int row);
    // The statement-of-account key of an item row.
    std::string KeyOf(int row) const;
    void SetMark(int row, bool senior);

    bool filling_ = false; // the grids are being filled: their cell events change nothing
    std::string revenueShown_;
    int revenueRow_ = 0;                // the row of the centre shown
    std::vector<rt::Money> storedPHIC_; // per item row (from row 1)
    db::RecordStamps stamps_;           // of the admission's allocations, as the opening read them
    bool closingAnswered_ = false;      // the window closes with nothing left to settle
};

} // namespace rates
