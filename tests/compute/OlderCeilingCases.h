#pragma once
// The older schedule's ceilings worked by hand, as a table of the clerk's choices, played on any window that
// computes on the older schedule (the test generation of OlderCeilingsTest, the older-schedule window).
//
// The demo's older schedule (demo/README.md): room per day / drugs / others, flat O.R. of cases 1-4
//   type 1 SSS:      O 300/2700/1800, I 400/4000/3000, C 500/8000/6000; O.R. 1000/2000/4000/8000
//   type 2 GSIS:     O 350/3000/2000, I 450/4500/3500, C 550/9000/7000; O.R. 1200/2400/4800/9600
//   type 4 INDIGENT: O 250/2000/1500, I 350/3500/2500, C 450/7000/5000; no flat O.R. rates
//   type 7:          no schedule
//   D (every type):  1100 a day, drugs 40000, others 28000
//   O.R. brackets by case number: 0-30, 31-80, 81-200, 201-500 units; case 1 1200/2500/5000/10000, case 2
//   1500/3000/6000/12000, case 3 2000/4000/8000/16000, case 4 2500/5000/10000/20000.
// The claim: 3 days, no member type stored (type 1), Ordinary at the opening; bill room and board 3000, drugs
// 4000, laboratory 2500, O.R. 5000 (ComputeShared.h, TestAdmissionRows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/Ui.h"

namespace computetest {

struct OlderCeilingCase {
    const char* caseLetter;
    int memberType; // chosen in the list
    const char* days;
    std::vector<double> tagged; // room, drugs, others, O.R.
    const char* ruv;
    std::vector<double> insurer; // worked by hand
    const char* why;
};

inline constexpr const char* kType4FlatNotice =
    "The older schedule of member type 4 has no flat O.R. rates. The O.R. Medicare amount was not changed.";

// Each share is the lowest of its ceiling, what is tagged and the bill; room and board is the days times
// the daily rate. The clerk opens the claim (case A, type 1: the O.R. at case 1's flat 1000 within what is
// tagged), chooses the case type, then the member type in the list, then the days; a member type without
// flat O.R. rates (4) leaves the O.R. share of the case type chosen before (type 1's).
inline const std::vector<OlderCeilingCase>& OlderCeilingCases() {
    static const std::vector<OlderCeilingCase> cases = {
        {"O", 1, "3", {3000, 4000, 2500, 5000}, "", {900, 2700, 1800, 1000},
         "3 x 300; 2700 < 4000; 1800 < 2500; flat 1000"},
        {"I", 1, "5", {1500, 3500, 2500, 5000}, "", {1500, 3500, 2500, 2000},
         "5 x 400 = 2000 > tagged 1500; 4000 > 3500; 3000 > 2500; flat 2000"},
        {"C", 2, "10", {3000, 4000, 2500, 5000}, "", {3000, 4000, 2500, 4800},
         "10 x 550 = 5500 > bill 3000; 9000 > 4000; 7000 > 2500; flat 4800 < 5000"},
        {"D", 2, "4", {3000, 4000, 2500, 5000}, "", {3000, 4000, 2500, 5000},
         "4 x 1100 = 4400 > 3000; 40000 > 4000; 28000 > 2500; flat 9600 > 5000"},
        {"O", 2, "2", {800, 1200, 600, 300}, "", {700, 1200, 600, 300},
         "2 x 350 = 700 < tagged 800; 3000 > 1200; 2000 > 600; flat 1200 > tagged 300"},
        {"I", 4, "3", {3000, 4000, 2500, 5000}, "", {1050, 3500, 2500, 2000},
         "3 x 350; 3500 < 4000; 2500 = 2500; no flat O.R.: type 1's case 2 flat 2000 stands"},
        {"O", 4, "0", {3000, 4000, 2500, 5000}, "", {0, 2000, 1500, 1000},
         "0 days; 2000; 1500; no flat O.R.: the opening's 1000 stands"},
        {"C", 1, "3", {3000, 4000, 2500, 5000}, "45", {1500, 4000, 2500, 4000},
         "3 x 500; 8000 > 4000; 6000 > 2500; 45 units in case 3's 31-80: 4000"},
        {"I", 2, "6", {3000, 4000, 2500, 5000}, "12.6", {2700, 4000, 2500, 1500},
         "6 x 450; 4500 > 4000; 3500 > 2500; 12.6 units in case 2's 0-30: 1500"},
        {"D", 1, "2", {3000, 3000, 2000, 1000}, "250", {2200, 3000, 2000, 1000},
         "2 x 1100; 40000 > 3000; 28000 > 2000; 250 units in case 4's 201-500: 20000 > tagged 1000"},
    };
    return cases;
}

inline std::string Describe(const OlderCeilingCase& c) {
    return std::string(c.caseLetter) + ", type " + std::to_string(c.memberType) + ", " + c.days + " days, RUV '" +
           c.ruv + "': " + c.why;
}

// The clerk's choices of a case on window W, opened on the claim with its tagging: the RUV shown, the case
// type, the member type in the list, the days; `sound(after)` checks the computation after each gesture.
template <class W, class Sound>
void PlayOlderCeilingCase(W& w, ui::ScriptedDesktop& desk, const OlderCeilingCase& c, Sound sound) {
    ASSERT_EQ(w.GetCase(), "O");
    ASSERT_EQ(w.cmbType.ListIndex(), 0);
    sound("the opening");
    w.lblRUV.Caption(c.ruv);
    const std::string letter = c.caseLetter;
    if (letter != "O") {
        ui::OptionButton& option = letter == "I" ? w.optIntensive : letter == "C" ? w.optCatastrophic : w.optD;
        ASSERT_TRUE(option.UserClick());
        sound("the case type");
    }
    if (c.memberType != 1) {
        if (c.memberType == 4) desk.ExpectMsgBox(kType4FlatNotice, ui::vbOK, "Message");
        ASSERT_TRUE(w.cmbType.UserSelect(c.memberType - 1));
        sound("the member type");
    }
    if (w.txtDays.Text() != c.days) {
        ASSERT_TRUE(w.txtDays.UserSetText(c.days));
        sound("the days");
    }
}

} // namespace computetest
