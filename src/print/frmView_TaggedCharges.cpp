// The main viewer's tagged charges (60): the lines of an admission's tagging with their tags and allowances,
// printed from the pharmacy's tagging window.
#include "platform/runtime/Text.h"
#include "print/frmViewCatalogue.h"

namespace print {

void Report60_TaggedCharges(frmView& v) {
    v.Caption("Tagged Charges");
    v.OpenReportFile("TaggedCharges.rpt");
    v.SetHeaderTexts();
    frmView::SetParameter(*v.Report, "@IDNUM", rt::Value(rt::Trim(v.IdNum)));
}

void RegisterTaggedChargesEntries() {
    frmView::RegisterEntry(60, Report60_TaggedCharges);
}

} // namespace print
