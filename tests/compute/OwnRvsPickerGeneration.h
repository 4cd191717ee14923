#pragma once
// A generation without case rates whose doctors' grid is the in-patient one without case shares: a doctor's
// share is what the look-up, the RUV, the role or the clerk gave it, and nothing sums case columns back
// into it. It picks the RVS with its own picker (the suite's RVS list, through PickRvs) rather than the RVS
// window, and prices the surgeons' and anesthesiologists' units by Medic_GetRVUPts.
#include "OneFrameGeneration.h"

namespace computetest {

class frmOwnRvsPickerComputation : public TestGeneration<frmOwnRvsPickerComputation> {
public:
    static constexpr common::Generation kGeneration = TestGenerationOf(0, 0);
    static constexpr common::DoctorGridRules kDoctorGrid{
        "PhilHealth Acrreditation License for Dr. ", &common::RoleRules, /*blankBeforeRvs*/ true,
        /*adoptsShareAsFee*/ true, /*findsCodeOnValidate*/ true, /*removesRvsOnClick*/ false,
        /*rvuSharesPerRow*/ false, /*rvuProcedure*/ "Medic_GetRVUPts", /*caseShares*/ false};

    frmOwnRvsPickerComputation() : TestGeneration("frmOwnRvsPickerComputation") {
        geDoctor.Width(10075); // its design width: the layout divides it among the columns
        Wire();
        common::WireDoctorGrid(*this);
    }

    ui::Frame fraDocSpec{Frame3, "fraDocSpec"};
    ui::Label lblDocSpec{fraDocSpec, "lblDocSpec"};
    ui::CommandButton cmdRUV{Frame3, "cmdRUV"};
    ui::Menu mnuDoctors{*this, "mnuDoctors"};
    ui::Menu mnuBlank{mnuDoctors, "mnuBlank"};
    ui::Menu mnuPhysician{mnuDoctors, "mnuPhysician"};
    ui::Menu mnuSurgeon{mnuDoctors, "mnuSurgeon"};
    ui::Menu mnuCardio{mnuDoctors, "mnuCardio"};
    ui::Menu mnuAnes{mnuDoctors, "mnuAnes"};
    ui::Menu mnuPhysician2{mnuDoctors, "mnuPhysician2"};
    ui::Menu mnuSurgeon2{mnuDoctors, "mnuSurgeon2"};
    ui::Menu mnuCardio2{mnuDoctors, "mnuCardio2"};
    ui::Menu mnuAnes2{mnuDoctors, "mnuAnes2"};
    double AdoptedActualPF[31] = {};

    // Its own picker: the suite's RVS list.
    common::PickedRvs PickRvs() { return common::PickFromSuiteRvsList(); }
};

} // namespace computetest
