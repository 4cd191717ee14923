#pragma once
// The figures of the monthly summary of activities, as its window writes them before it prints: texts,
// each as the clerk typed it. One shared instance for the run; empty until a summary is entered.
#include <string>

namespace reports {

class clsSummary {
public:
    std::string Month;
    std::string PrevMonth;
    std::string Admitted;
    std::string NHIP;
    std::string Discharged;
    std::string Remaining;
    std::string Director;
    std::string TotalDischarges;
};

// The shared instance, made on first use.
clsSummary& SummaryObject();

} // namespace reports
