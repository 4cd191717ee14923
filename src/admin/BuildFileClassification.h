#pragma once
// The classification of the charge master for the insurer: one tab per section, each with a search box and
// a list of the section's items marked M or NM, with a type (RB, PH, OT, OR) and a category. A click on a
// mark stores the new classification at once and logs it. The newer window (frmBuildFilesNew) and the
// older one (frmBuildFiles) are this window with their own columns and click rules.
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace admin {

class BuildFileClassification : public ui::Form {
public:
    static constexpr int kTabs = 13;
    static constexpr int kOthersTab = 9;

    ui::TabControl sstabBF{*this,
                           "sstabBF",
                           {"&A. CT-Scan", "&B. Drugs", "&C. HeartStation", "&D. Laboratory",
                            "&E. Nuclear Med", "&F. Physical Therapy", "&G. Respiratory", "&H. Xray",
                            "&I. Ultrasound", "&J. Others", "&K. Revenue Centers", "&M.Operating Room",
                            "&N. Supplies"}};
    ui::ControlArray<ui::Frame> fraSearch{*this, "fraSearch", 13,
                                          [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::TextBox> txtSearch{*this, "txtSearch", 13,
                                            [this](int i) -> ui::Container& { return fraSearch(i); }};
    ui::ControlArray<ui::CommandButton> cmdSearch{*this, "cmdSearch", 13,
                                                  [this](int i) -> ui::Container& { return fraSearch(i); }};
    ui::ControlArray<ui::Frame> fraList{*this, "fraList", 13,
                                        [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::ListGrid> flexMSHList{*this, "flexMSHList", 13,
                                               [this](int i) -> ui::Container& { return fraList(i); }};
    ui::CheckBox chkAutoLoad{*this, "chkAutoLoad"};

    // Refills the grid of a tab from its source with the text of its search box.
    void LoadList(int tab);
    // Writes the change-log row of the current row of the current tab: value "1".."4" or "A".."D",
    // coverage "M" or "N".
    void InsertLogs(const std::string& value, const std::string& coverage);
    // The section an item of the others section belongs to ("" when it has none).
    static std::string GetSectionID(const std::string& itemCode);

protected:
    BuildFileClassification(const char* formName, const char* header);

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // What the two windows do differently.
    virtual void SetColumnWidths(int tab, int gridWidth) = 0;
    // The classification click on column c of the current row of a tab's grid (c is 2 to 11).
    virtual void Classify(int tab, int c) = 0;

    // Sends the store of the tab for an item: the Medicare mark through the build-file component, the
    // non-Medicare one through the tab's procedure.
    void StoreMark(int tab, const std::string& code, bool medicare, const std::string& value);
    // Puts the row's type and category marks (columns 4 to lastColumn) as the section now keeps them.
    void RefreshRow(int tab, int row, int lastColumn);
    // The screen's marks of a row, to put back when a store fails.
    std::vector<std::string> RowMarks(int tab, int row) const;
    void PutRowMarks(int tab, int row, const std::vector<std::string>& marks);
    // The type value of the row's marked type column ("" when none).
    std::string TypeOfRow(int tab, int row) const;

private:
    void chkAutoLoad_Click();
    void sstabBF_Click(int previousTab);
    void flexMSHList_Click(int tab);
    std::string header_;
};

} // namespace admin
