/*
 * Edits the maternity record of one admission number and opens a print view after each successful
 * save. The constructor places the controls and attaches their handlers; opening the window loads
 * the patient header and the stored record, then gives the current date or time to the pickers the
 * load did not reach. Saving runs the other way: the controls become 31 texts, which are quoted
 * into one statement and executed in a transaction that also checks the stamps read by the load.
 * Repeated text boxes travel as one text with ";" between elements, repeated check boxes as a row
 * of 1 and 0 characters. loadIncomplete_ ties the two halves together, since a load that failed
 * part way makes the save ask first.
 */
#include "entry/direct/frmMaternity.h"

#include <exception>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/Components.h"
#include "app/Queries.h"
#include "app/Shared.h"
#include "app/frmTransaction_UserValidation.h"
#include "entry/common/EntryLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/Quote.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "suite/Components.h"
#include "suite/Patient.h"
#include "print/HandOver.h"
#include "print/frmView2.h"

namespace entry {

using common::ArrangeTabOrder;
using common::DateFormat;
using common::Elements;
using common::kField;
using common::kOption;
using common::LayButtons;
using common::LayChoices;

namespace {

// What a visit date box can read when nothing was typed: the slashes of its mask with blanks for
// the digits. SaveMaternity stores such a box as an empty element.
constexpr const char* kEmptyVisitDate = "  /  /  ";

std::string Trimmed(const ui::TextBox& box) {
    return rt::Trim(box.Text());
}

// A list's elements joined by ";" (N elements, N - 1 separators).
std::string JoinList(const std::vector<std::string>& elements) {
    // Empty elements keep their place: "A", "" and "C" give "A;;C". SplitList relies on this,
    // because an element is known only by its position.
    std::string text;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        text += elements[i];
        if (i + 1 < elements.size()) text += ";";
    }
    return text;
}

// A stored list of n elements; a list with fewer separators than it needs cannot be read.
std::vector<std::string> SplitList(std::string s, int n, const char* column) {
    // s is a private copy that is eaten from the front, one element and its separator at a time,
    // so the caller's text is untouched.
    std::vector<std::string> elements;
    for (int i = 0; i < n; ++i) {
        // The last element takes all that is left, further separators included: with n = 3,
        // "a;b;c;d" gives "a", "b" and "c;d". Only too few separators is an error, not too many.
        if (i == n - 1) {
            elements.push_back(s);
            break;
        }
        const auto p = s.find(';');
        if (p == std::string::npos)
            throw std::runtime_error(std::string("The stored ") + column + " has fewer entries than the window.");
        elements.push_back(s.substr(0, p));
        s.erase(0, p + 1);
    }
    return elements;
}

// The column's text; a null cannot be shown.
std::string Column(db::Recordset& rs, const char* name) {
    const auto& f = rs.Fields(name);
    // Only a null is refused here; an empty text is a normal value and is returned as it is. The
    // throw ends the load in LoadMaternityInfo, which shows this message.
    if (f.IsNull()) throw std::runtime_error(std::string("The stored ") + name + " is empty.");
    return f.Text();
}

rt::DateTime DateColumn(db::Recordset& rs, const char* name) {
    const auto& f = rs.Fields(name);
    // Same rule as Column: a picker has to show some date, so a null ends the load instead of
    // being turned into one.
    if (f.IsNull()) throw std::runtime_error(std::string("The stored ") + name + " is empty.");
    return f.ToDate();
}

std::string Flag(int checkValue) {
    // Any state other than checked counts as "0".
    return checkValue == ui::vbChecked ? "1" : "0";
}

} // namespace

frmMaternity::frmMaternity() : ui::Form("frmMaternity") {
    DesignLayout();
    Wire();
}

// ---- Layout -------------------------------------------------------------------------------------------------

void frmMaternity::DesignLayout() {
    Caption("Maternity Care Package");
    Width(14600);
    Height(10000);
    StartUpPosition(2);

    fraPatInfo.Caption("Patient Information");
    fraPatInfo.Move(60, 0, 14340, 900);
    const char* heads[] = {"Name", "Admission Date", "Discharge Date", "Adm. #"};
    // The positions follow the order of heads, not the reading order: index 3, the admission
    // number, sits at the top right above index 2. LoadHeader has to pass the labels with this
    // numbering in mind.
    const int placeLabel[][2] = {{120, 260}, {120, 560}, {5200, 560}, {5200, 260}};
    for (int i = 0; i < 4; ++i) {
        lblHeading(i).Caption(heads[i]);
        lblHeading(i).Move(placeLabel[i][0], placeLabel[i][1], 1300, kOption);
        // The value starts 1350 to the right of its heading, which is 1300 wide, so 50 stays free
        // between them: the discharge date's heading is at 5200 and its value at 6550.
        lblPatInfo(i).Move(placeLabel[i][0] + 1350, placeLabel[i][1], 3600, kOption);
        lblPatInfo(i).BorderStyle(1);
        lblPatInfo(i).Caption("");
    }

    SSTab1.Move(60, 960, 14340, 7900);
    // The four page frames share one position because each lies on its own tab page.
    fraPrenatal.Move(60, 380, 14200, 7400);
    fraPrenatal.BorderStyle(0);
    FraPrenatal2.Move(60, 380, 14200, 7400);
    FraPrenatal2.Caption("Follow-up Prenatal Consultation");
    Frame2.Move(60, 380, 14200, 7400);
    Frame2.BorderStyle(0);
    Frame3.Move(60, 380, 14200, 7400);
    Frame3.BorderStyle(0);

    // Page 1.
    auto label = [](ui::Label& l, const char* caption, int x, int y, int w) {
        l.Caption(caption);
        // The caption is put 30 lower than asked, so a call can pass the same y as the box beside
        // it: "LMP" and its picker are both given 1320.
        l.Move(x, y + 30, w, kOption);
    };
    label(lblPrenatal(0), "1. Initial Prenatal Consultation", 120, 60, 3000);
    dtpPrenatalDate.Move(3200, 60, 1700, kField);
    label(lblPrenatal(1), "2. Clinical History and Physical Examiniation", 120, 440, 4500);
    chkVitalSigns.Caption("a. Vital signs are normal");
    chkVitalSigns.Move(360, 760, 3600, kOption);
    chkAscertain.Caption("b. Ascertain the present Pregnancy is low-Risk");
    chkAscertain.Move(360, 1040, 4500, kOption);
    label(lblPrenatal(2), "c. Menstrual History", 360, 1320, 1900);
    label(lblPrenatal(3), "LMP", 2300, 1320, 500);
    dtpLMPDate.Move(2800, 1320, 1700, kField);
    label(lblPrenatal(4), "Age of Menarche", 4700, 1320, 1500);
    txtMenarcheAge.Move(6250, 1320, 700, kField);
    label(lblPrenatal(5), "d. Obstetric History", 360, 1700, 1900);
    const char* obLetters[] = {"G", "P", "(", ",", ",", ","};
    for (int i = 0; i < 6; ++i) {
        // Six boxes in steps of 750, from 2600 to 6350. Their index is also the element's position
        // in the stored ObstetricHist list, so a change of order here changes what old records
        // mean.
        txtObstetricHist(i).Move(2600 + i * 750, 1700, 450, kField);
        txtObstetricHist(i).MaxLength(3);
    }
    label(lblPrenatal(6), "G     P     (T,    P,    A,    L)", 2300, 2030, 4500);
    (void)obLetters;

    label(lblPrenatal(7), "3. Obstetric risk factors", 120, 2380, 3000);
    // Box i is saved as character i of the ObstetricRisk text. Reordering the captions, or putting
    // a new one in the middle, would make stored records show other risks than were ticked.
    LayChoices(Elements(chkObstetric, 9),
               {"a. Multiple pregnancy", "b. Ovarian cyst", "c. Myoma uteri", "d. Placenta previa",
                "e. History of 3 miscarriages", "f. History of stillbirth", "g. History of pre-eclampsia",
                "h. History of eclampsia", "i. Premature contraction"},
               {360, 2680, 3300, 280, 3, 3200, kOption, true});
    label(lblPrenatal(8), "4. Medical/Surgical risk factors", 120, 3560, 3000);
    // The same rule holds for these eleven and the MedSurgRisk text. Three captions also occur in
    // the list above, but they are separate boxes with their own flags.
    LayChoices(Elements(chkMedSurg, 11),
               {"a. Hypertension", "b. Heart Disease", "c. Diabetes", "d. Thyroid Disorder", "e. Obesity",
                "f. Moderate to severe asthma", "g. History of pre-eclampsia", "h. History of eclampsia",
                "i. Premature contraction", "j. History of previous cesarian section",
                "k. History of uterine myomectomy"},
               {360, 3860, 3400, 280, 3, 3350, kOption, true});
    label(lblPrenatal(9), "5. Admitting Diagnosis", 120, 4780, 3000);
    txtAdmDiagnosis.MultiLine(true);
    txtAdmDiagnosis.Move(360, 5080, 9000, 700);
    label(lblPrenatal(10), "6. Delivery Plan", 120, 5880, 3000);
    label(lblPrenatal(11), "a. Orientation to MCP/Availment of Benefits", 360, 6180, 4200);
    // The two option buttons have a frame of their own, so that they form one group in which
    // choosing one clears the other.
    fraYesNo.BorderStyle(0);
    fraYesNo.Caption("");
    fraYesNo.Move(4600, 6150, 2000, 330);
    optYesNo(0).Caption("Yes");
    optYesNo(0).Move(0, 30, 800, kOption);
    optYesNo(1).Caption("No");
    optYesNo(1).Move(900, 30, 800, kOption);
    label(lblPrenatal(12), "b. Expected Date of delivery", 360, 6560, 3000);
    dtpExpectedDeliveryDate.Move(3400, 6560, 1700, kField);

    // Page 2: eleven visits across, the measures down.
    label(lblMeasure(0), "a. Prenatal Consultation No.", 120, 120, 2900);
    for (int k = 0; k < 11; ++k) {
        // The first visit is on page 1, so column 0 is headed "2nd" and column 10 "12th". Only 2
        // and 3 need a suffix of their own in this range.
        const int n = k + 2;
        const std::string suffix = n == 2 ? "nd" : n == 3 ? "rd" : "th";
        lblVisit(k).Caption(std::to_string(n) + suffix);
        lblVisit(k).Move(3100 + k * 980, 150, 900, kOption);
        lblVisit(k).Alignment(2);
    }
    const char* measures[] = {"b. Date of visit (mm/dd/yy)", "c. AOG in weeks", "d. Weight && Vital signs:",
                              "d.1. Weight",  "d.2. Cardiac Rate", "d.3. Respiratory Rate",
                              "d.4. Blood Pressure", "d.5. Temperature"};
    const int measureRow[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 8; ++i)
        label(lblMeasure(i + 1), measures[i], 120, 520 + measureRow[i] * 420 + (i >= 3 ? 0 : 0), 2950);
    std::vector<ui::ControlArray<ui::TextBox>*> rows{&txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature};
    for (int k = 0; k < 11; ++k) {
        txtVisitDate(k).Mask("##/##/##");
        txtVisitDate(k).Format("MM/dd/yy");
        // With a blank as the prompt character an untouched box holds blanks between the slashes,
        // which is the form kEmptyVisitDate is compared with. Another prompt character or mask
        // needs that constant changed too.
        txtVisitDate(k).PromptChar(" ");
        txtVisitDate(k).Text("");
        txtVisitDate(k).Move(3100 + k * 980, 520, 900, kField);
        // The row of each entry of rows, counted as in the captions at the left. Row 0 is the
        // visit date placed above and row 2 is a heading without boxes, so both are left out: the
        // weight boxes are in row 3, at 520 + 3 * 420 = 1780.
        const int rowOf[] = {1, 3, 4, 5, 6, 7};
        for (std::size_t m = 0; m < rows.size(); ++m)
            (*rows[m])(k).Move(3100 + k * 980, 520 + rowOf[m] * 420, 900, kField);
    }

    // Page 3.
    struct Field {
        // The index into lblDelivery. The box may be null, for a caption that has no input of its
        // own.
        int label;
        const char* caption;
        ui::Control* box;
        int x, y, w;
    };
    label(lblDelivery(0), "8. Date and Time of Delivery", 120, 120, 3000);
    label(lblDelivery(1), "Date", 360, 440, 600);
    dtpDeliveryDate.Move(1000, 440, 1700, kField);
    label(lblDelivery(2), "(mm/dd/yyyy)", 2800, 440, 1200);
    label(lblDelivery(3), "Time", 4200, 440, 600);
    dtpDeliveryTime.Move(4800, 440, 1500, kField);
    label(lblDelivery(4), "(hh:mm)", 6400, 440, 1000);
    label(lblDelivery(5), "9. Maternal Outcome:", 120, 880, 3000);
    const Field maternal[] = {{6, "Obstetric Index", &txtObstetricIndex, 360, 1200, 2500},
                              {7, "Pregnancy Uterine,", nullptr, 3000, 1200, 1800},
                              {8, "AOG by LMP", &txtAOGbyLMP, 4900, 1200, 1800},
                              {9, "Manner of Delivery", &txtDeliveryManner, 6800, 1200, 3000},
                              {10, "Presentation", &txtPresentation, 9900, 1200, 2500}};
    for (const Field& f : maternal) {
        // On this part of the page the caption goes under its box: a box at 1200 has its caption
        // at 1200 + 340, plus the 30 that label adds, so 1570.
        label(lblDelivery(f.label), f.caption, f.x, f.y + 340, f.w);
        // The "Pregnancy Uterine," entry has no box, so the pointer must be tested before it is
        // used.
        if (f.box) f.box->Move(f.x, f.y, f.w, kField);
    }
    label(lblDelivery(11), "10. Birth Outcome:", 120, 1960, 3000);
    const Field birth[] = {{12, "Fetal Outcome", &txtfetalOutcome, 360, 2280, 2500},
                           {13, "Sex", &txtSex, 3000, 2280, 1200},
                           {14, "Birth Weight (gms)", &txtBirthWeight, 4400, 2280, 1800},
                           {15, "APGAR Score", &txtAPGARScore, 6400, 2280, 1800}};
    for (const Field& f : birth) {
        label(lblDelivery(f.label), f.caption, f.x, f.y + 340, f.w);
        // No test for null here: each entry of birth names a box. An entry without one would need
        // the test used for maternal.
        f.box->Move(f.x, f.y, f.w, kField);
    }
    label(lblDelivery(16), "11. Scheduled Postpartum follow-up consultation 1 week after delivery", 120, 3100, 6500);
    dtpPostpartumDate.Move(6700, 3100, 1700, kField);
    label(lblDelivery(17), "(mm/dd/yyyy)", 8500, 3100, 1200);
    label(lblDelivery(18), "12. Date and Time of Discharge", 120, 3560, 3000);
    // "Date" and "Time" each beside its own box (one caption padded with blanks between them ran under the
    // date box).
    label(lblDelivery(19), "Date", 360, 3880, 600);
    label(lblDelivery(20), "Time", 4200, 3880, 550);
    dtpDcrDate.Move(1000, 3880, 1700, kField);
    dtpDcrTime.Move(4800, 3880, 1500, kField);

    for (ui::DatePicker* d : {&dtpPrenatalDate, &dtpLMPDate, &dtpExpectedDeliveryDate, &dtpDeliveryDate,
                              &dtpPostpartumDate, &dtpDcrDate})
        DateFormat(*d, "MM/dd/yyyy");
    // The time of day with its half of the day: 02:30 at night and in the afternoon must look different.
    DateFormat(dtpDeliveryTime, "hh:mm tt");
    DateFormat(dtpDcrTime, "hh:mm tt");

    // Page 4.
    label(lblPostpartum(0), "done", 240, 60, 600);
    label(lblPostpartum(1), "Remarks", 7400, 60, 1500);
    label(lblPostpartum(2), "15. Counselling and Education", 840, 1060, 5000);
    const char* items[] = {"13. Perineal wound care",
                           "14. Signs of Maternal Postpartum Complications",
                           "a. Breastfeeding and Nutrition",
                           "b. Family Planning",
                           "16. Provided family planning service to patient",
                           "17. Referred to partner physician for Voluntary Surgical Sterilization",
                           "18. Schedule the next postartum follow-up"};
    // The wider step from 720 to 1380 leaves room for heading 15, placed at 1060. Items 2 and 3
    // belong to that heading and are indented to its x, 240 + 600 = 840.
    const int itemY[] = {380, 720, 1380, 1720, 2060, 2400, 2740};
    for (int i = 0; i < 7; ++i) {
        // The index is again the position in storage: box i is character i of PostpartumCare, and
        // remark i is element i of the list of remarks.
        chkPostPartum(i).Caption(items[i]);
        chkPostPartum(i).Move(240 + (i == 2 || i == 3 ? 600 : 0), itemY[i], 6800, kOption);
        txtPostPartumRemarks(i).Move(7400, itemY[i] - 30, 6500, kField);
    }
    // Each "done" box is followed by its remark.
    std::vector<ui::Control*> order;
    for (int i = 0; i < 7; ++i) {
        order.push_back(&chkPostPartum(i));
        order.push_back(&txtPostPartumRemarks(i));
    }
    ArrangeTabOrder(order);

    LayButtons(8960, 1700, 450, {{cmdSave, "Save And Print", 10700}, {cmdExit, "Exit", 12600}});
}

// ---- Events -------------------------------------------------------------------------------------------------

bool frmMaternity::IsListBox(const ui::Control& c) const {
    // The test goes by control name, so a new array that is saved as a ";" list has to be added
    // here. Otherwise a ";" typed into it would move the later elements by one place at the next
    // load.
    const std::string& n = c.Name();
    return n == "txtObstetricHist" || n == "txtVisitDate" || n == "txtAOG" || n == "txtWeight" || n == "txtCR" ||
           n == "txtRR" || n == "txtBP" || n == "txtTemperature" || n == "txtPostPartumRemarks";
}

void frmMaternity::Wire() {
    // Every text box: Enter moves on (the key itself goes on to the box), any other character in upper
    // case. A ";" separates the elements of a stored list, so the boxes of a list refuse it as typed and
    // have it replaced when it arrives pasted: it would split the element at the next opening.
    for (ui::Control* c : Controls()) {
        // Labels, pickers, check boxes and buttons keep their own key handling.
        if (c->Kind() != ui::ControlKind::TextBox && c->Kind() != ui::ControlKind::MaskEdBox) continue;
        const bool list = IsListBox(*c);
        c->KeyPress = [this, list](int& KeyAscii) {
            if (KeyAscii == ui::vbKeyReturn) {
                SendKeys("{TAB}");
                return;
            }
            if (list && KeyAscii == ';') {
                // Setting the key to 0 drops the character before it reaches the box.
                KeyAscii = 0;
                return;
            }
            if (KeyAscii > 0) KeyAscii = static_cast<int>(rt::utf8::Upper(static_cast<char32_t>(KeyAscii)));
        };
        // The visit dates are list boxes as well, but they are masked edit boxes and not text
        // boxes, so they get only the key filter above and not this replacement.
        if (list && c->Kind() == ui::ControlKind::TextBox) {
            auto* box = static_cast<ui::TextBox*>(c);
            box->Change = [box] {
                const std::string& t = box->Text();
                // This test also ends the chain if setting the text below raises Change again: the
                // second pass finds no ";" and returns.
                if (t.find(';') == std::string::npos) return;
                // t refers to the box's own text, so the change is made in a copy: a pasted "A;B"
                // becomes "A,B" and stays one element.
                std::string fixed = t;
                for (char& ch : fixed)
                    if (ch == ';') ch = ',';
                box->Text(fixed);
            };
        }
    }
    cmdSave.Click = [this] { cmdSave_Click(); };
    // Leaves without asking; entries that were not saved are dropped.
    cmdExit.Click = [this] { Unload(); };
}

// ---- Opening ------------------------------------------------------------------------------------------------

void frmMaternity::Form_Load() {
    // The load only sets this flag and only adds to the set of pickers, so both are reset here
    // first. Otherwise a failure or a filled picker from an earlier opening would still count.
    loadIncomplete_ = false;
    loadedPickers_.clear();
    LoadHeader();
    if (!LoadMaternityInfo()) {
        // A new record, or one that could not be read whole: the pickers that the load did not reach show
        // today and now; what did load stays as it was read.
        const rt::DateTime now = rt::Now();
        // Date pickers get the date alone; the two time pickers below get the full current moment,
        // of which the save uses only the time of day.
        for (ui::DatePicker* d : {&dtpPrenatalDate, &dtpLMPDate, &dtpExpectedDeliveryDate, &dtpDeliveryDate,
                                  &dtpPostpartumDate, &dtpDcrDate})
            if (!loadedPickers_.count(d)) d->Value(now.DatePart());
        for (ui::DatePicker* d : {&dtpDeliveryTime, &dtpDcrTime})
            if (!loadedPickers_.count(d)) d->Value(now);
    }
}

void frmMaternity::LoadHeader() {
    // The labels are passed as name, admission number, admission date, discharge date, which is
    // why index 3 comes second.
    app::FillPatientHeader(IdNum(), {lblPatInfo(0), lblPatInfo(3), lblPatInfo(1), lblPatInfo(2)});
}

bool frmMaternity::LoadMaternityInfo() {
    statement_ = "Medicare..Medic_GetMaternityInfo " + db::Quote(rt::Trim(IdNum()));
    try {
        // Another workstation may save this record while it is on screen: its save is told apart.
        stamps_.Forget();
        // The stamps are read before the record on purpose. If another save falls between the two
        // reads, the stamp is older than the data and the later save is refused; the other way
        // round, old data would carry a new stamp and could overwrite that save.
        stamps_.Read(app::Connection(), db::StampedRecord::Maternity(IdNum()));
        auto rs = app::Connection().Open(statement_);
        // No row means a new record. This returns false like a failure does, but leaves
        // loadIncomplete_ unset, and that is how the save tells the two apart.
        if (rs.IsEOF()) return false;
        auto date = [&](ui::DatePicker& d, const char* column) {
            // A null throws before the picker is entered in loadedPickers_, so Form_Load still
            // gives that picker a default.
            d.Value(DateColumn(rs, column).DatePart());
            loadedPickers_.insert(&d);
        };
        auto dateTime = [&](ui::DatePicker& d, ui::DatePicker& t, const char* column) {
            // One stored moment feeds two pickers: the first takes the date, the second the whole
            // value, of which it displays the time. Both are entered as loaded, so neither is
            // overwritten with the current moment.
            const rt::DateTime v = DateColumn(rs, column);
            d.Value(v.DatePart());
            loadedPickers_.insert(&d);
            t.Value(v);
            loadedPickers_.insert(&t);
        };
        auto check = [&](ui::CheckBox& box, const char* column) {
            box.Value(rs.Fields(column).ToBool() ? ui::vbChecked : ui::vbUnchecked);
        };
        auto text = [&](ui::TextBox& box, const char* column) { box.Text(rt::Trim(Column(rs, column))); };
        auto list = [&](ui::ControlArray<ui::TextBox>& boxes, int n, const char* column) {
            // The whole list is split before the first box is filled, so a list that is too short
            // leaves all its boxes as they were.
            const auto elements = SplitList(Column(rs, column), n, column);
            for (int i = 0; i < n; ++i)
                boxes(i).Text(elements[static_cast<std::size_t>(i)]);
        };
        auto flags = [&](ui::ControlArray<ui::CheckBox>& boxes, int n, const char* column) {
            const std::string s = Column(rs, column);
            // The length is checked before any box changes. A longer text passes and its extra
            // characters are ignored; a character other than '1' clears the box.
            if (static_cast<int>(s.size()) < n)
                throw std::runtime_error(std::string("The stored ") + column + " is too short.");
            for (int i = 0; i < n; ++i)
                boxes(i).Value(s[static_cast<std::size_t>(i)] == '1' ? ui::vbChecked : ui::vbUnchecked);
        };

        // The columns are read one after another and the first that fails ends the load. What was
        // read before it stays on screen and the rest is left alone, which is the partial state
        // that loadIncomplete_ reports.
        date(dtpPrenatalDate, "PrenatalDate");
        check(chkVitalSigns, "PrenatalVitalSigns");
        check(chkAscertain, "PrenatalAscertain");
        date(dtpLMPDate, "MenstrualHistLMP");
        text(txtMenarcheAge, "MenarcheAge");
        text(txtAdmDiagnosis, "AdmDiagnosis");
        // Unlike the other columns, a null is accepted here and shown as "No".
        if (!rs.Fields("BenefitsAvailment").IsNull() && rs.Fields("BenefitsAvailment").ToBool())
            optYesNo(0).Value(true);
        else
            optYesNo(1).Value(true);
        date(dtpExpectedDeliveryDate, "ExpectedDeliveryDate");
        dateTime(dtpDeliveryDate, dtpDeliveryTime, "DeliveryDate");
        text(txtObstetricIndex, "ObstetricIndex");
        text(txtAOGbyLMP, "AOGbyLMP");
        text(txtDeliveryManner, "DeliveryManner");
        text(txtPresentation, "Presentation");
        text(txtfetalOutcome, "FetalOutcome");
        text(txtSex, "Sex");
        text(txtBirthWeight, "BirthWeight");
        text(txtAPGARScore, "APGARScore");
        date(dtpPostpartumDate, "PostpartumDate");
        dateTime(dtpDcrDate, dtpDcrTime, "DCRDate");
        list(txtObstetricHist, 6, "ObstetricHist");
        flags(chkObstetric, 9, "ObstetricRisk");
        flags(chkMedSurg, 11, "MedSurgRisk");
        // The list helper above takes arrays of text boxes, and these are masked edit boxes, so
        // the split is written out.
        const auto visits = SplitList(Column(rs, "VisitDate"), 11, "VisitDate");
        for (int i = 0; i < 11; ++i) {
            const std::string& v = visits[static_cast<std::size_t>(i)];
            txtVisitDate(i).Text(v.empty() ? std::string() : v);
        }
        list(txtAOG, 11, "AOG");
        list(txtWeight, 11, "Weight");
        list(txtCR, 11, "CR");
        list(txtRR, 11, "RR");
        list(txtBP, 11, "BP");
        list(txtTemperature, 11, "Temperature");
        flags(chkPostPartum, 7, "PostpartumCare");
        list(txtPostPartumRemarks, 7, "PospartumRemarks");
        return true;
    } catch (const std::exception& e) {
        // Set for any exception, from a lost connection to a single null column. Form_Load then
        // fills the remaining pickers, and the save asks before it replaces the stored record.
        loadIncomplete_ = true;
        ui::MsgBox(e.what(), ui::vbOKOnly, "ERROR");
        return false;
    }
}

// ---- Saving -------------------------------------------------------------------------------------------------

void frmMaternity::ClearMaternityFields() {
    // Resets the argument texts only; the controls on screen keep their contents. The 31 must
    // agree with the list built in SaveMaternity.
    args_.assign(31, std::string());
    counter_ = 0;
}

bool frmMaternity::SaveMaternity() {
    try {
        ClearMaternityFields();
        // rt::Format is given the month as lower-case mm, while the pickers are set up with MM.
        // The two notations are not interchangeable.
        auto date = [](const ui::DatePicker& d) { return rt::Format(d.Value(), "mm/dd/yyyy"); };
        auto dateTime = [](const ui::DatePicker& d, const ui::DatePicker& t) {
            // The date comes from one picker and the time from the other, joined by a blank; the
            // date held inside the time picker is ignored. Seconds are saved too, although the
            // picker shows only hours and minutes.
            return rt::Format(d.Value(), "mm/dd/yyyy") + " " + rt::Format(t.Value(), "hh:mm:ss");
        };
        // Empty boxes are kept as empty elements: six boxes with 2, 1, 1, blank, blank and 1 give
        // "2;1;1;;;1". SplitList needs these five separators to read the list back.
        auto list = [](ui::ControlArray<ui::TextBox>& boxes, int n) {
            std::vector<std::string> elements;
            for (int i = 0; i < n; ++i)
                elements.push_back(Trimmed(boxes(i)));
            return JoinList(elements);
        };
        // One character for each box, in index order: of nine boxes with the first and fourth
        // ticked the result is "100100000".
        auto flags = [](ui::ControlArray<ui::CheckBox>& boxes, int n) {
            std::string s;
            for (int i = 0; i < n; ++i)
                s += Flag(boxes(i).Value());
            return s;
        };
        std::vector<std::string> visits;
        for (int i = 0; i < 11; ++i) {
            const std::string& t = txtVisitDate(i).Text();
            // An untouched box is stored as an empty element and not as its mask. Anything else is
            // stored just as the box shows it.
            visits.push_back(t == kEmptyVisitDate || rt::Trim(t).empty() ? std::string() : t);
        }
        // The statement passes these by position and without names, so their order is the order
        // the procedure expects. A field added, removed or moved here needs the same change in the
        // procedure, and a new count in ClearMaternityFields.
        args_ = {date(dtpPrenatalDate),
                 Flag(chkVitalSigns.Value()),
                 Flag(chkAscertain.Value()),
                 date(dtpLMPDate),
                 Trimmed(txtMenarcheAge),
                 list(txtObstetricHist, 6),
                 flags(chkObstetric, 9),
                 flags(chkMedSurg, 11),
                 Trimmed(txtAdmDiagnosis),
                 optYesNo(0).Value() ? "1" : "0",
                 date(dtpExpectedDeliveryDate),
                 JoinList(visits),
                 list(txtAOG, 11),
                 list(txtWeight, 11),
                 list(txtCR, 11),
                 list(txtRR, 11),
                 list(txtBP, 11),
                 list(txtTemperature, 11),
                 dateTime(dtpDeliveryDate, dtpDeliveryTime),
                 Trimmed(txtObstetricIndex),
                 Trimmed(txtAOGbyLMP),
                 Trimmed(txtDeliveryManner),
                 Trimmed(txtPresentation),
                 Trimmed(txtfetalOutcome),
                 Trimmed(txtSex),
                 Trimmed(txtBirthWeight),
                 Trimmed(txtAPGARScore),
                 date(dtpPostpartumDate),
                 dateTime(dtpDcrDate, dtpDcrTime),
                 flags(chkPostPartum, 7),
                 list(txtPostPartumRemarks, 7)};
        counter_ = static_cast<int>(args_.size());
        // The admission number goes first, followed by the 31 texts. Every value is quoted, dates
        // and flags included, so a quote mark typed into a remark has to be handled by db::Quote.
        statement_ = "Medicare..Medic_SaveMaternity " + db::Quote(IdNum());
        for (const std::string& v : args_)
            statement_ += "," + db::Quote(v);
        // The save and the stamp check share one transaction. If Execute or Saved throws, control
        // goes to the catch before Commit is reached.
        db::Transaction t(app::Connection());
        app::Connection().Execute(statement_);
        // Refused when another workstation saved the record since this window read it.
        stamps_.Saved(app::Connection(), db::StampedRecord::Maternity(IdNum()));
        t.Commit();
        return true;
    } catch (const std::exception& e) {
        // The window stays open with its contents, so the user can try again. args_ and statement_
        // keep whatever was built before the failure.
        ui::MsgBox(e.what(), ui::vbOKOnly, "ERROR");
        return false;
    }
}

void frmMaternity::cmdSave_Click() {
    auto& s = app::Shared();
    // The user check comes before anything is read from the controls or written, so a refusal
    // leaves both the record and the window as they were.
    if (s.isAllowUserVerification) {
        auto& validation = ui::Forms::Get<app::frmTransaction_UserValidation>();
        validation.Remarks = "Maternity Data Entry- Save";
        // Being modal, Show returns only when that window is closed, so UserValidated is read
        // after the user has answered.
        validation.Show(ui::vbModal);
        if (!s.UserValidated) return;
    }
    // The stored record could not be read whole: the window shows only part of it, and a save would replace
    // the rest with what the window holds instead.
    if (loadIncomplete_ &&
        ui::MsgBox("The stored maternity record of " + rt::Trim(IdNum()) +
                       " could not be read completely. Replace it with what this window shows?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Medicare") != ui::vbYes)
        return;
    // On failure SaveMaternity has already shown the reason. Nothing is printed and
    // loadIncomplete_ stays set, so the next try asks again.
    if (!SaveMaternity()) return;
    // The stored record now holds what this window shows, so a second save from the same window
    // needs no question.
    loadIncomplete_ = false;
    ui::MsgBox("Saved successfully!", ui::vbOKOnly);
    auto& view = print::HandOver<print::frmView2>();
    // The report choice and the admission number must be set before Show, because the modal call
    // does not return until the view is closed.
    view.WhatReport = 4;
    view.IdNum = IdNum();
    view.Show(ui::vbModal);
}

} // namespace entry
