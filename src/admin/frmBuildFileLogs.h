#pragma once
// "Build File Logs": the classification's change log, read tab by tab (the sections of the classification
// window), for one day or for one employee. The window only reads.
#include <string>

#include "platform/ui/Ui.h"

namespace admin {

class frmBuildFileLogs : public ui::Form {
public:
    static constexpr int kTabs = 11;

    frmBuildFileLogs();

    ui::TabControl sstabBF{*this,
                           "sstabBF",
                           {"&A. CT-Scan", "&B. Drugs", "&C. HeartStation", "&D. Laboratory",
                            "&E. Nuclear Med", "&F. Physical Therapy", "&G. Respiratory", "&H. Xray",
                            "&I. Ultrasound", "&J. Others", "&K. Revenue Centers"}};
    ui::ControlArray<ui::CheckBox> chkDate{*this, "chkDate", 11,
                                           [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::Frame> fraDate{*this, "fraDate", 11,
                                        [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::DatePicker> dtpDate{*this, "dtpDate", 11,
                                             [this](int i) -> ui::Container& { return fraDate(i); }};
    ui::ControlArray<ui::CommandButton> cmdDate{*this, "cmdDate", 11,
                                                [this](int i) -> ui::Container& { return fraDate(i); }};
    ui::ControlArray<ui::CheckBox> chkEmp{*this, "chkEmp", 11,
                                          [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::Frame> fraSearch{*this, "fraSearch", 11,
                                          [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::TextBox> txtSearch{*this, "txtSearch", 11,
                                            [this](int i) -> ui::Container& { return fraSearch(i); }};
    ui::ControlArray<ui::CommandButton> cmdSearch{*this, "cmdSearch", 11,
                                                  [this](int i) -> ui::Container& { return fraSearch(i); }};
    ui::ControlArray<ui::Frame> fraList{*this, "fraList", 11,
                                        [this](int i) -> ui::Container& { return sstabBF.Pages(i); }};
    ui::ControlArray<ui::ListGrid> flexMSHList{*this, "flexMSHList", 11,
                                               [this](int i) -> ui::Container& { return fraList(i); }};

    // Fetches and shows the log rows of a tab; Grid_Init gives its grid the log's columns.
    void LoadBuildFileLog(int tab);
    void Grid_Init(int tab);
    // The section code a tab asks the log for.
    static const char* SectionCode(int tab);

private:
    void Search(int tab);
    void chkDate_Click(int tab);
    void chkEmp_Click(int tab);
};

} // namespace admin
