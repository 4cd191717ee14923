/*
 * Declares a form whose controls are public members, so a test can set and read them directly.
 * Each control receives its parent in its initializer, which makes the order of declaration the
 * order in which the window is put together. Patients and Session supply the data from outside,
 * before or after loading, while the private handlers answer the controls and record what happened
 * in the public counters and LastAction.
 */
#pragma once
// A window with one of every control kind, for the renderer's tests. It is an ordinary window of the
// windows layer: nothing in it knows Qt.
#include "platform/ui/Ui.h"

namespace qttest {

class frmSample : public ui::Form {
public:
    frmSample();

    // The patients list (the demo hospital's patients, or any table with HospNum, LastName, FirstName).
    void Patients(const ui::Table& table);
    // What the status bar's server, user and date panels say.
    void Session(const std::string& server, const std::string& user);

    // Menus.
    ui::Menu mnuFile{*this, "mnuFile"};
    // Members are constructed in the order declared, and this one takes a reference to mnuFile, so
    // a parent must stand above its children throughout the class.
    ui::Menu mnuNew{mnuFile, "mnuNew"};
    ui::Menu mnuPrinterSetup{mnuFile, "mnuPrinterSetup"};
    ui::Menu mnuSep1{mnuFile, "mnuSep1"};
    ui::Menu mnuExit{mnuFile, "mnuExit"};
    ui::Menu mnuView{*this, "mnuView"};
    ui::Menu mnuAutoSearch{mnuView, "mnuAutoSearch"};
    ui::Menu mnuRefresh{mnuView, "mnuRefresh"};
    ui::Menu mnuDataEntry{*this, "mnuDataEntry"}; // hidden: the patients list's pop-up menu
    ui::Menu mnuPopOpen{mnuDataEntry, "mnuPopOpen"};
    ui::Menu mnuPopDelete{mnuDataEntry, "mnuPopDelete"};

    // The toolbar is given a pointer to this list. Declared first, the list is destroyed after the
    // toolbar.
    ui::ImageList ilsSample{*this, "ilsSample"};
    ui::Toolbar tbSample{*this, "tbSample"};

    // Patient.
    ui::Frame fraPatient{*this, "fraPatient"};
    ui::Label lblHospNum{fraPatient, "lblHospNum"};
    ui::TextBox txtHospNum{fraPatient, "txtHospNum"};
    ui::Label lblLastName{fraPatient, "lblLastName"};
    ui::TextBox txtLastName{fraPatient, "txtLastName"};
    ui::Label lblFirstName{fraPatient, "lblFirstName"};
    ui::TextBox txtFirstName{fraPatient, "txtFirstName"};
    ui::Label lblBirthDate{fraPatient, "lblBirthDate"};
    ui::DatePicker dtpBirthDate{fraPatient, "dtpBirthDate"};
    ui::Label lblAdmDate{fraPatient, "lblAdmDate"};
    ui::MaskEdBox mskAdmDate{fraPatient, "mskAdmDate"};
    ui::Label lblMemberType{fraPatient, "lblMemberType"};
    ui::ComboBox cmbMemberType{fraPatient, "cmbMemberType"};
    ui::Label lblDays{fraPatient, "lblDays"};
    ui::TextBox txtDays{fraPatient, "txtDays"};
    ui::UpDown UpDown{fraPatient, "UpDown"};
    ui::CheckBox chkSenior{fraPatient, "chkSenior"};
    ui::CheckBox chkFiled{fraPatient, "chkFiled"};

    // Case type.
    ui::Frame fraCase{*this, "fraCase"};
    // Four buttons, numbered 0 to 3; the constructor's loop and its array of captions rely on that
    // count.
    ui::ControlArray<ui::OptionButton> optCase{fraCase, "optCase", 4};

    // Pages.
    ui::TabControl tabSample{*this, "tabSample", {"Patients", "Charges", "Procedures", "Letter", "Payments"}};
    // Pages are counted from 0 in the order of the names above, so moving a name means renumbering
    // the Pages calls and the Tab(0) in tbSample_ButtonClick.
    ui::ListGrid flexMSHPatients{tabSample.Pages(0), "flexMSHPatients"};
    ui::Label lblCount{tabSample.Pages(0), "lblCount"};
    ui::EditGrid geCharges{tabSample.Pages(1), "geCharges"};
    ui::Label lblTotalCaption{tabSample.Pages(1), "lblTotalCaption"};
    ui::Label lblTotal{tabSample.Pages(1), "lblTotal"};
    ui::TreeView tvRVS{tabSample.Pages(2), "tvRVS"};
    ui::RichTextBox txtLetter{tabSample.Pages(3), "txtLetter"};
    ui::PictureBox picBanner{tabSample.Pages(3), "picBanner"};
    // Sits inside picBanner rather than directly on the page, so it depends on the banner being
    // declared first.
    ui::Image imgPrint{picBanner, "imgPrint"};
    ui::Label lblBanner{picBanner, "lblBanner"};
    ui::ListView lvPayment{tabSample.Pages(4), "lvPayment"};
    ui::ListBox lstTransDates{tabSample.Pages(4), "lstTransDates"};

    ui::Line Line1{*this, "Line1"};
    ui::ProgressBar pbSample{*this, "pbSample"};
    ui::Animation Animation1{*this, "Animation1"};
    ui::CommandButton cmdSave{*this, "cmdSave"};
    ui::CommandButton cmdClear{*this, "cmdClear"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // Panels are counted from 1: messages, server, user, then date and time.
    ui::StatusBar sbSample{*this, "sbSample", 4, -1};
    ui::Timer tmrClock{*this, "tmrClock"};
    ui::CommonDialog cdSample{*this, "cdSample"};

    // What happened, for the tests and the status bar.
    int Saves = 0;
    int Ticks = 0;
    // Holds only the latest action, such as "case 2" or "print letter"; each new one replaces it.
    std::string LastAction;
    // Set to false to let the window close without the message box in Form_QueryUnload.
    bool AskOnClose = true;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void cmdSave_Click();
    void cmdClear_Click();
    void txtLastName_KeyPress(int& KeyAscii);
    void flexMSHPatients_Click();
    void flexMSHPatients_MouseUp(int Button);
    void geCharges_AfterEdit();
    void tbSample_ButtonClick(ui::ToolbarButton& Button);
    void tmrClock_Timer();
    // The last table given, kept so that Form_Load and the Refresh menu can show it again.
    ui::Table patients_;
    // Shown in the status bar when Session was not called before the form loads.
    std::string server_ = "(local)", user_ = "ADMIN";
};

} // namespace qttest
