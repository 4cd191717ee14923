/*
 * Supplies groups of controls that report windows assemble. Constructors set captions and fixed
 * behaviour, the Lay methods place the controls, and Fill or Start gives them their first
 * contents, so a window calls those after construction. Inside a block, positions count from its
 * frame, not from the window. The rules for member types and periods come from
 * ReportParameterFrame, which these blocks only pass their controls to.
 */
#include "reports/ReportBlocks.h"

#include "reports/ReportParameterFrame.h"

namespace reports {

MemberTypeBlock::MemberTypeBlock(ui::Container& form, const char* frameName) : Frame(form, frameName) {
    // A member type is picked from the list: typed text would name none.
    ReportParameterFrame::PickOnly(cmbType);
}

void MemberTypeBlock::Lay(Box frame, int comboLeft, int comboWidth) {
    Frame.Caption("Type");
    Frame.Move(frame.left, frame.top, frame.width, frame.height);
    cmbType.Move(comboLeft, 300, comboWidth, 315);
}

void MemberTypeBlock::Fill() {
    ReportParameterFrame::FillMemberTypes(cmbType);
}

std::string MemberTypeBlock::Number() const {
    return ReportParameterFrame::MemberTypeNumber(cmbType);
}

std::string MemberTypeBlock::Name() const {
    return ReportParameterFrame::MemberTypeName(cmbType);
}

ViewAllCheck::ViewAllCheck(ui::Container& form) : chkViewAll(form, "chkViewAll") {
    chkViewAll.Caption("View All Member Type");
    chkViewAll.ForeColor(0x0000FF);
}

// The lock ties the check box of one base to the frame of the other, so it is set in the body,
// when both bases exist.
ViewAllTypeBlock::ViewAllTypeBlock(ui::Container& form) : ViewAllCheck(form), MemberTypeBlock(form, "Frame1") {
    ReportParameterFrame::LockTypeWhileViewAll(chkViewAll, Frame);
}

void ViewAllTypeBlock::Lay(int checkLeft, int checkTop, Box frame, int comboLeft, int comboWidth) {
    chkViewAll.Move(checkLeft, checkTop, 2895, 255);
    // The base must be named, since this class's own Lay hides the inherited one.
    MemberTypeBlock::Lay(frame, comboLeft, comboWidth);
}

PeriodBlock::PeriodBlock(ui::Container& form) : Period(form, "Period") {
    Label1.Caption("From");
    Label2.Caption("To");
}

// The two rows are 360 apart, with each label 60 below the top of its picker. The lower picker
// ends at 630 + 315 = 945, so a frame less high than that cuts it off.
void PeriodBlock::Lay(const char* caption, Box frame, int labelLeft, int labelWidth, int pickerLeft,
                      int pickerWidth) {
    Period.Caption(caption);
    Period.Move(frame.left, frame.top, frame.width, frame.height);
    Label1.Move(labelLeft, 330, labelWidth, 255);
    dpStart.Move(pickerLeft, 270, pickerWidth, 315);
    Label2.Move(labelLeft, 690, labelWidth, 255);
    dpEnd.Move(pickerLeft, 630, pickerWidth, 315);
}

void PeriodBlock::Start(bool noLaterThanToday) {
    ReportParameterFrame::StartPeriod(dpStart, dpEnd, noLaterThanToday);
}

bool PeriodBlock::IsSound() const {
    return ReportParameterFrame::PeriodIsSound(dpStart, dpEnd);
}

std::string PeriodBlock::StartText() const {
    return ReportParameterFrame::DateText(dpStart);
}

std::string PeriodBlock::EndText() const {
    return ReportParameterFrame::DateText(dpEnd);
}

YearBlock::YearBlock(ui::Container& form) : Frame2(form, "Frame2") {
    Frame2.Caption("Period");
    // The custom format takes effect only with this setting. The picker then shows just the year,
    // while its value remains a full date.
    dpYear.Format(ui::dtpCustom);
    dpYear.CustomFormat("yyyy");
}

void YearBlock::Lay(Box frame) {
    Frame2.Move(frame.left, frame.top, frame.width, frame.height);
    dpYear.Move(240, 300, 1335, 315);
}

// The given date is both the latest that can be picked and the one shown first.
void YearBlock::Start(rt::DateTime last) {
    dpYear.MaxDate(last);
    dpYear.Value(last);
}

DescriptionBlock::DescriptionBlock(ui::Container& form) : frmDescription(form, "frmDescription") {
    frmDescription.Caption("Report Name");
    txtDescription.MultiLine(true);
    txtDescription.Locked(true);
}

void DescriptionBlock::Lay(Box frame) {
    frmDescription.Move(frame.left, frame.top, frame.width, frame.height);
    // Leaves 120 at the left, right and bottom and 240 at the top for the frame's caption: a frame
    // of 3000 by 1500 gets a box of 2760 by 1140.
    txtDescription.Move(120, 240, frame.width - 240, frame.height - 360);
}

GenerateButtons::GenerateButtons(ui::Form& form) : cmdGenerate(form, "cmdGenerate"), cmdClose(form, "cmdClose") {
    cmdClose.Caption("&Close");
    // The form is held by reference, so it must outlive the button. Only Close gets its handler
    // here; the Generate button is given none.
    cmdClose.Click = [&form] { form.Unload(); };
}

GenerateBlock::GenerateBlock(ui::Form& form) : GenerateButtons(form), DescriptionBlock(form) {}

void GenerateBlock::Lay(const char* generateCaption, Box generate, Box close, Box description) {
    cmdGenerate.Caption(generateCaption);
    cmdGenerate.Move(generate.left, generate.top, generate.width, generate.height);
    cmdClose.Move(close.left, close.top, close.width, close.height);
    DescriptionBlock::Lay(description);
}

} // namespace reports
