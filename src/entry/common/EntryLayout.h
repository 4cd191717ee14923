#pragma once
// The layout pieces the entry windows share: the sizes of one line of fields, columns of captioned fields,
// choices set in a grid inside their frame, the date and time pickers' formats, rows of buttons and the
// Tab order of one area. Each window keeps its own numbers (where a column or a frame stands) as data;
// these pieces only lay the controls out as every window lays them.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace entry::common {

constexpr int kRow = 360;    // one line of fields
constexpr int kField = 315;  // height of a text box, list or picker
constexpr int kOption = 255; // height of an option, check box or label

// The caption of any control that shows one (label, button, option, check box, frame).
void SetCaption(ui::Control& c, const std::string& caption);

// Frames, their caption and place.
void LayFrame(ui::Frame& frame, const std::string& caption, int left, int top, int width, int height);

// A column of captioned fields: the label stands `labelDrop` below the field's top, so that their texts
// line up.
struct Column {
    int labelLeft, labelWidth, boxLeft, boxWidth;
    int row = kRow;
    int labelDrop = 30;
};
struct Field {
    ui::Control& label;
    std::string caption;
    ui::Control& box;
    int boxWidth = 0; // 0: the column's
};
// Lays the fields down from `top`, one a line; answers the top of the line after the last.
int LayFields(const Column& column, int top, std::initializer_list<Field> fields);

// Captioned choices (options, check boxes) in a grid: choice i stands in column i % perRow, row
// i / perRow; or, running down the columns, in row i % perRow of column i / perRow.
struct Grid {
    int left, top, colStep, rowStep, perRow, width;
    int height = kOption;
    bool down = false;
};
void LayChoices(const std::vector<ui::Control*>& choices, const std::vector<std::string>& captions,
                const Grid& grid);
// The elements 0..captions.size()-1 of a control array.
template <class T> std::vector<ui::Control*> Elements(ui::ControlArray<T>& array, int count) {
    std::vector<ui::Control*> out;
    for (int i = 0; i < count; ++i)
        out.push_back(&array(i));
    return out;
}

// A picker showing `format` ("MM/dd/yyyy", "hh:mm tt", ...).
void DateFormat(ui::DatePicker& picker, const std::string& format);
// A grid's shape: `cols` columns and `rows` rows, the first of each fixed, under the header `header`.
void ShapeGrid(ui::EditGrid& grid, int cols, int rows, const std::string& header);

// The admission and discharge lines: a date and its time on each, with their labels.
struct DateTimeLine {
    ui::Label& dateLabel;
    const char* dateCaption;
    ui::DatePicker& date;
    ui::Label& timeLabel;
    const char* timeCaption;
    ui::DatePicker& time;
};
struct DateTimeColumns {
    int dateLabelLeft, dateLabelWidth, dateLeft, dateWidth;
    int timeLabelLeft, timeLabelWidth, timeLeft, timeWidth;
};
int LayDateTimeLines(const DateTimeColumns& columns, int top, std::initializer_list<DateTimeLine> lines);

// A row of buttons at one height.
struct Button {
    ui::CommandButton& button;
    const char* caption;
    int left;
    const char* toolTip = nullptr;
    int width = 0; // 0: the row's
};
void LayButtons(int top, int width, int height, std::initializer_list<Button> buttons);

// Rearranges the Tab order of `order` among the places those controls already hold, so the controls of
// one area follow each other as listed while the rest of the window keeps its order.
void ArrangeTabOrder(const std::vector<ui::Control*>& order);

// A frame holding one control (a grid, a text box) that fills it below its caption.
void LayFramed(ui::Frame& frame, const std::string& caption, int left, int top, int width, int height,
               ui::Control& inner, int innerTop = 250);

// ---- Regions of the Claim Form 2 windows, templated on the window (they read its controls by name) ----

// The patient's street, barangay, zip code with its picker and province, and age (with its buttons where
// the window has them), from `top`; answers the top of the age line.
struct AddressLabels {
    int street, barangay, zip, age; // indexes into lblPatInfo
};
template <class W>
int LayPatientAddress(W& w, const Column& c, int top, int zipWidth, AddressLabels labels) {
    top = LayFields(c, top, {{w.lblPatInfo(labels.street), "&Street", w.txtPatInfo(3)},
                             {w.lblPatInfo(labels.barangay), "&Barangay", w.txtPatInfo(4)}});
    const int button = c.boxLeft + zipWidth + 20, province = button + 380;
    LayFields(c, top, {{w.lblPatInfo(labels.zip), "&Zip Code", w.txtPatInfo(5), zipWidth}});
    w.txtPatInfo(5).MaxLength(4);
    w.cmdFindZip.Caption("...");
    w.cmdFindZip.Move(button, top, 360, kField);
    w.txtPatInfo(6).Move(province, top, c.boxLeft + c.boxWidth - province, kField);
    w.txtPatInfo(6).Enabled(false);
    top += c.row;
    LayFields(c, top, {{w.lblPatInfo(labels.age), "A&ge", w.txtPatInfo(7), zipWidth}});
    w.txtPatInfo(7).MaxLength(3);
    if constexpr (requires { w.UpDownAge; }) {
        w.UpDownAge.Move(button, top, 255, kField);
        w.UpDownAge.Visible(false);
    }
    // Tab as the lines read: the zip code's picker follows the zip code, the age comes after both.
    ArrangeTabOrder({&w.txtPatInfo(5), &w.cmdFindZip, &w.txtPatInfo(7)});
    return top;
}

// The patient-information frame's caption and place, and its first column: the admission and hospital
// numbers (read-only, at most 10 characters each), the names, the patient's PIN where the window has one,
// and the member-type list.
template <class W>
void LayPatientNames(W& w, int frameTop, int frameWidth, int frameHeight, const Column& c, bool pin = false) {
    w.fraPatInfo.Caption("&Patient Information");
    w.fraPatInfo.Move(60, frameTop, frameWidth, frameHeight);
    int top = LayFields(c, 260,
                        {{w.lblPatInfo(0), "&Admission No.", w.txtPatInfo(0)},
                         {w.lblPatInfo(1), "&Hospital No.", w.txtPatInfo(1)},
                         {w.lblPatInfo(2), "&Last Name", w.txtPatInfo(2)},
                         {w.lblPatInfo(10), "&First Name", w.txtPatInfo(8)},
                         {w.lblPatInfo(11), "&Middle Name", w.txtPatInfo(9)}});
    if (pin) top = LayFields(c, top, {{w.lblPatInfo(18), "Patient PIN ", w.txtPatInfo(10)}});
    LayFields(c, top, {{w.lblPatInfo(9), "T&ype", w.cmbType}});
    w.cmbType.Style(ui::vbComboDropdownList);
    for (int i : {0, 1}) {
        w.txtPatInfo(i).Locked(true);
        w.txtPatInfo(i).MaxLength(10);
    }
}

// The option frames of the patient frame's third column: sex, condition and case in one column,
// relationship and PTB in the next, then the confinement days.
struct PatientOptionsPlace {
    int left, width;       // the sex, condition and case frames
    int relLeft, relWidth; // the relationship and PTB frames
    int daysLeft;          // the confinement-days frame
    int femaleLeft, femaleWidth, dischargedWidth, expiredLeft, expiredWidth;
    int caseStep, caseWidth, relStep, relChoiceWidth;
};
template <class W> void LayPatientOptions(W& w, const PatientOptionsPlace& p) {
    LayFrame(w.fraPatSex, "Sex", p.left, 200, p.width, 620);
    LayChoices({&w.optPatMale}, {"Male"}, {120, 260, 0, 0, 1, 950});
    LayChoices({&w.optPatFemale}, {"Female"}, {p.femaleLeft, 260, 0, 0, 1, p.femaleWidth});
    LayFrame(w.fraCondition, "&Condition", p.left, 880, p.width, 620);
    LayChoices({&w.optCondition(0)}, {"Discharged"}, {120, 260, 0, 0, 1, p.dischargedWidth});
    LayChoices({&w.optCondition(1)}, {"Expired"}, {p.expiredLeft, 260, 0, 0, 1, p.expiredWidth});
    LayFrame(w.fraCase, "Cas&e", p.left, 1560, p.width, 620);
    LayChoices(Elements(w.optCase, 4), {"A", "B", "C", "D"}, {120, 260, p.caseStep, 0, 4, p.caseWidth});
    LayFrame(w.fraRelationship, "&Relationship", p.relLeft, 200, p.relWidth, 960);
    LayChoices(Elements(w.optRel, 4), {"Self", "Spouse", "Child", "Parent"},
               {120, 260, p.relStep, 330, 2, p.relChoiceWidth});
    LayFrame(w.fraPTB, "&PTB", p.relLeft, 1220, p.relWidth, 960);
    LayChoices({&w.optPTBYes, &w.optPTBNo}, {"Yes", "No"}, {120, 250, 880, 0, 2, 800});
    LayChoices({&w.chkCashMeds}, {"Cash Meds."}, {120, 580, 0, 0, 1, 1500});
    w.Frame3.Move(p.daysLeft, 200, 1500, 620);
    w.txtDays.Move(120, 240, 700, kField);
    w.lblPatInfo(14).Caption("Days");
    w.lblPatInfo(14).Move(860, 270, 560, kOption);
}

// The patient-information frame of the first- and middle-period windows, where its columns stand.
struct PatientFramePlace {
    int top, height;             // the frame, as wide as the window's tab control
    Column names;                // numbers, names, member type
    Column address;              // address and age, then the admission and discharge lines
    DateTimeColumns dates;
    PatientOptionsPlace options; // the option frames and the confinement days
    const char* daysCaption;     // the confinement days' frame
    Grid filed;                  // "Already Filed", red
};
template <class W> void LayPatientFrame(W& w, int width, const PatientFramePlace& p) {
    LayPatientNames(w, p.top, width, p.height, p.names);
    const int age = LayPatientAddress(w, p.address, 260, 800, {3, 4, 5, 8});
    LayDateTimeLines(p.dates, age + kRow,
                     {{w.lblDateAdmitted, "Date Admi&tted", w.dtpAdm, w.lblTimeAdmitted, "T&ime Admitted", w.dpAdmTime},
                      {w.lblDateDischarged, "Date &Discharged", w.dtpDcr, w.lblTimeDischarged, "Tim&e Discharged",
                       w.dpDcrTime}});
    LayPatientOptions(w, p.options);
    w.Frame3.Caption(p.daysCaption);
    w.txtDays.Alignment(ui::vbCenter);
    w.txtDays.MaxLength(20);
    w.chkFiled.ForeColor(ui::vbRed);
    LayChoices({&w.chkFiled}, {"Already Filed"}, p.filed);
}

// The member frame's number with its picker, the member's names and address, the zip code with its
// picker and province, the sex (where the window asks it) and the birth date; answers the top of the
// birth-date line.
template <class W> int LayMemberFrame(W& w, int width, int height) {
    LayFrame(w.fraMember, "&Member Information", 60, 0, width, height);
    const Column c{120, 1200, 1380, 3020};
    LayFields(c, 260, {{w.lblMemNum, "Philhealth #", w.txtMemNumber, 2640}});
    w.txtMemNumber.MaxLength(20);
    LayButtons(260, 360, kField, {{w.cmdMemberList, "...", 4040}});
    int y = LayFields(c, 260 + kRow,
                      {{w.lblMember(0), "Last Name", w.txtMember(0)},
                       {w.lblMember(7), "First Name", w.txtMember(7)},
                       {w.lblMember(8), "Middle Name", w.txtMember(8)},
                       {w.lblMember(1), "Street", w.txtMember(1)},
                       {w.lblMember(2), "Barangay", w.txtMember(2)},
                       {w.lblMember(3), "ZipCode", w.txtMember(3), 800}});
    for (int i : {0, 7, 8, 1, 2})
        w.txtMember(i).MaxLength(60);
    y -= kRow;
    w.txtMember(3).MaxLength(4);
    LayButtons(y, 360, kField, {{w.cmdMemFindZip, "...", 2200}});
    w.txtMember(4).Move(2580, y, 1820, kField);
    w.txtMember(4).Enabled(false);
    y += kRow;
    if constexpr (requires { w.optPat; }) {
        w.lblMember(20).Caption("Sex");
        w.lblMember(20).Move(120, y + 30, 1200, kOption);
        LayChoices({&w.optPat(0)}, {"Male"}, {1380, y + 30, 0, 0, 1, 900});
        LayChoices({&w.optPat(1)}, {"Female"}, {2400, y + 30, 0, 0, 1, 1000});
        y += kRow;
    }
    LayFields(c, y, {{w.lblBday, "Birthdate", w.dtpBday, 1700}});
    DateFormat(w.dtpBday, "MM/dd/yyyy");
    return y;
}

// "Update Admitting Medicare Type", the SSS transmittal category (hidden) and the tracking number's
// label (hidden), beside the member's boxes.
template <class W>
void LayMemberTypeFrames(W& w, int left, int width, int categoryStep, int categoryWidth, int trackingTop) {
    LayFrame(w.Frame1, "Update Admitting Medicare Type", left, 200, width, 1020);
    w.txtMedCode.Move(120, 260, 800, kField);
    LayButtons(260, 360, kField, {{w.cmdHelp, "...", 940}});
    LayButtons(250, 1000, 340, {{w.cmdUpdateMedicare, "Update", 1360}});
    w.txtMedDescription.Move(120, 620, width - 240, kField);
    w.txtMedDescription.Locked(true);
    LayFrame(w.fraTrans, "SSS -Transmittal Category", left, 1300, width, 640);
    LayChoices(Elements(w.optOptions, 3), {"Employed", "Pensioner", "Self Employed"},
               {120, 260, categoryStep, 0, 3, categoryWidth});
    w.fraTrans.Visible(false);
    if constexpr (requires { w.lblTrackingNumber; }) {
        w.lblTrackingNumber.Caption("Tracking Number");
        w.lblTrackingNumber.Move(left, trackingTop, width, kOption);
        w.lblTrackingNumber.Visible(false);
    }
}

// The employer frame: number with its picker, name and address.
template <class W> void LayEmployerFrame(W& w, int top, int width, int height, int boxWidth) {
    LayFrame(w.fraEmployer, "&Employer Information", 60, top, width, height);
    LayFields({120, 1200, 1380, boxWidth}, 260, {{w.lblEmplrNumber, "Employer #", w.txtEmplrNumber, 2640}});
    w.txtEmplrNumber.MaxLength(20);
    LayButtons(260, 360, kField, {{w.cmdEmployerList, "...", 4040}});
    LayFields({120, 1200, 1380, boxWidth}, 620,
              {{w.lblMember(5), "Employer", w.txtMember(5)}, {w.lblMember(6), "Address", w.txtMember(6)}});
    w.txtMember(5).MaxLength(60);
}

// The pay-to choice (hidden): "Pay to the Doctor" (chosen) or "Pay to the Chief".
template <class W>
void LayPayTo(W& w, int left, int top, int width, int height, int firstTop, int step, int choiceWidth) {
    LayFrame(w.GEBA(1), "", left, top, width, height);
    LayChoices(Elements(w.optDC, 2), {"Pay to the Doctor", "Pay to the Chief"},
               {120, firstTop, 0, step, 1, choiceWidth});
    w.optDC(0).Value(true);
    w.GEBA(1).Visible(false);
}

// The client hospital's "pay or service" choice (hidden), PAY chosen.
template <class W>
void LayPayOrService(W& w, int left, int top, int width, int height, const Grid& choices, int serviceWidth) {
    LayFrame(w.GEBA(0), "", left, top, width, height);
    LayChoices(Elements(w.optPS, 2), {"PAY", "SERVICE"}, choices);
    w.optPS(1).Width(serviceWidth);
    w.optPS(0).Value(true);
    w.GEBA(0).Visible(false);
}

// The frame shown while the on-line member check waits for the insurer (hidden).
template <class W> void LayWait(W& w, int labelLeft, int labelWidth) {
    LayFrame(w.fraWait, "", 2730, 2940, 6000, 1200);
    LayChoices({&w.lblWait}, {"Please Wait... Connecting to internet database."}, {labelLeft, 450, 0, 0, 1, labelWidth});
    w.fraWait.Visible(false);
}

// The RVS and illness-code boxes and the two look-up buttons of the diagnosis page.
template <class W> void LayDiagnosisLookUps(W& w, int buttonsLeft, int buttonsWidth) {
    LayButtons(60, buttonsWidth, 500, {{w.cmdICDSearch, "&ICD10 Search Diagnosis", buttonsLeft}});
    LayButtons(620, buttonsWidth, 500, {{w.cmdMedDiag, "&Medical Records Diagnosis", buttonsLeft}});
}

// The footer remark, its label above it.
template <class W> void LayFooter(W& w, int top, int width) {
    w.lblMember(11).Caption("Footer Remarks");
    w.lblMember(11).Move(60, top, 2000, kOption);
    w.txtFooter.Move(60, top + 280, width, 900);
    w.txtFooter.MultiLine(true);
}

// The print panel's form choice ("Printed" chosen), hemodialysis sheet (#1 chosen), tracking-number and
// hide-doctor marks (both ticked) and its two buttons.
struct PrintMarks {
    int top, hideDoctorLeft, trackingLeft;
};
template <class W> void LayPrintChoices(W& w, const Grid& form, const Grid& sheet, const PrintMarks& marks) {
    LayChoices(Elements(w.OptPrint, 2), {"Pre-printed", "Printed"}, form);
    w.OptPrint(1).Width(1400);
    w.OptPrint(1).Value(true);
    LayChoices(Elements(w.optHemo, 3), {"#1", "#2", "#3"}, sheet);
    w.optHemo(0).Value(true);
    LayChoices({&w.chkHideDoctor}, {"Hide Doctor"}, {marks.hideDoctorLeft, marks.top, 0, 0, 1, 2000});
    w.chkHideDoctor.Value(ui::vbChecked);
    LayChoices({&w.chkprintTrackingNumberForm2}, {"w/ Tracking Number"}, {marks.trackingLeft, marks.top, 0, 0, 1, 2600});
    w.chkprintTrackingNumberForm2.Value(ui::vbChecked);
    LayButtons(1900, 1600, 480, {{w.cmdPrint, "&Print", 3700}, {w.Command3, "&Cancel", 5400}});
    w.fraPrint.Visible(false);
}

// Where a first- or middle-period window stands and what its tab control covers.
struct EntryWindowPlace {
    int width, height;                    // the window
    int tabsWidth;                        // the patient frame and the tab control below it
    PatientFramePlace patient;            // across the top
    int tabsTop, tabsHeight, pageHeight;  // the tab control and the frames of its pages
    int chargesWidth;                     // the charges grid and the footer remark below it
};

// A first- or middle-period window: its caption and size (it sees the keys first: Esc closes it, Enter
// moves on), the patient frame, the tab control with the frames that fill its four pages, the charges page;
// the rest of the patient frame, the other pages, the bottom bar and the controls hidden at opening (where
// it has any) as the window lays them out.
template <class W> void LayEntryWindow(W& w, const EntryWindowPlace& p) {
    w.Caption("Medicare Data Entry");
    w.Width(p.width);
    w.Height(p.height);
    w.KeyPreview(true);
    LayPatientFrame(w, p.tabsWidth, p.patient);
    w.DesignPatientFrame();
    w.stMed.Move(60, p.tabsTop, p.tabsWidth, p.tabsHeight);
    for (int page = 0; page < 4; ++page) {
        w.frmMain(page).BorderStyle(0);
        w.frmMain(page).Caption("");
        w.frmMain(page).Move(0, 0, p.tabsWidth - 100, p.pageHeight);
    }
    w.DesignMemberPage();
    w.DesignDiagnosisPage();
    LayFramed(w.fraCharges, "&Actual Charges and Medicare Claim Entry", 60, 0, p.chargesWidth, 3000, w.geCharges);
    LayFooter(w, 3100, p.chargesWidth);
    w.txtFooter.BackColor(ui::vbInfoBackground);
    w.DesignDoctorsPage();
    w.DesignButtonBar();
    if constexpr (requires { w.DesignHiddenControls(); }) w.DesignHiddenControls();
}

} // namespace entry::common
