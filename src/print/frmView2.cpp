#include "print/frmView2.h"

#include <string>

#include "platform/runtime/Value.h"

namespace print {

namespace {

const std::map<int, frmView::Entry>& Catalogue() {
    static const std::map<int, frmView::Entry> table{
        {13, Report13_TBDotsTransmittalLetter},
    };
    return table;
}

} // namespace

frmView2::frmView2() : frmView("frmView2", Catalogue()) {}

bool frmView2::HasEntry(int whatReport) {
    return Catalogue().count(whatReport) > 0;
}

// ---- 13: the TB-DOTS transmittal letter ----

void Report13_TBDotsTransmittalLetter(frmView& v) {
    v.Caption("TRANSMITTAL REPORT");
    v.OpenReportFile("TransmittalTBDots.rpt");
    v.SetHeaderTexts();
    frmView::FillParameters(*v.Report, [&](const std::string& name, report::ParameterFieldDefinition& p) {
        if (name == "TITLE") p.SetCurrentValue(rt::Value(v.Title));
        if (name == "SIGNATORY") p.SetCurrentValue(rt::Value(v.Signatory));
        if (name == "OFFICIALCAPACITY") p.SetCurrentValue(rt::Value(v.OffCap));
        if (name == "@STRUSERID") p.SetCurrentValue(rt::Value(v.UserID));
    });
}

} // namespace print
