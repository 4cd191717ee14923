// Sections 3 and 4 of the computation windows: the patient's hospital number and room the viewer gets
// are read from the generation's patient table, so an out-patient generation finds its patient in the
// out-patient table (the out-patient department stands for the room) and the in-patient window keeps reading the in-patient one.
//
// Demo patients: in-patient 24000123 (hospital number 000101, room 301-A), out-patient 24000501B
// (000109).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compute/ComputeFixture.h"
#include "compute/acr/frmMedComputationOPACR.h"
#include "compute/common/Print.h"
#include "platform/db/Connection.h"
#include "app/Shared.h"
#include "print/frmView.h"

namespace computetest {
namespace {

constexpr compute::common::Generation kOutPatientGeneration = compute::frmMedComputationOPACR::kGeneration;

struct PatientRowCase {
    const char* name;
    const compute::common::Generation* generation;
    const char* admission;
    const char* hospNum;
    const char* roomID;
};

class Part34PatientRow : public ComputeFixture, public ::testing::WithParamInterface<PatientRowCase> {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        // The report files of the source tree.
        print::frmView::SetProgramFolder(
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string());
    }
    void TearDown() override {
        print::frmView::SetProgramFolder("");
        ComputeFixture::TearDown();
    }
};

TEST_P(Part34PatientRow, ViewerGetsTheGenerationsPatientRow) {
    const PatientRowCase& c = GetParam();
    std::string hospNum = "unset", roomID = "unset";
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        hospNum = v.HospNum;
        roomID = v.RoomID;
        v.Unload();
    });
    compute::common::PrintPart34({c.admission, c.admission, "PATIENT"}, *c.generation);
    EXPECT_EQ(hospNum, c.hospNum);
    EXPECT_EQ(roomID, c.roomID);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Part34PatientRow,
    ::testing::Values(
        PatientRowCase{"InPatient", &frmMedComputationACR::kGeneration, "24000123", "000101", "301-A"},
        PatientRowCase{"OutPatient", &kOutPatientGeneration, "24000501B", "000109", "OPD"},
        // An in-patient number is not in the out-patient table: nothing is found rather than the wrong row.
        PatientRowCase{"InPatientNumberInOutPatientTable", &kOutPatientGeneration, "24000123", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// "Tentative Part 3 and 4" of the in-patient window: the screen's amounts go to the clerk's work row and
// the tentative report opens, nothing saved, and the window stays open for the next save.
TEST_F(Part34PatientRow, InPatientTentativePrintsTheScreen) {
    auto& w = OpenOn("24000123");
    int report = 0;
    desk.OnModal<print::frmView>("frmView", [&](print::frmView& v) {
        report = v.WhatReport;
        v.Unload();
    });
    w.cmdTentative.Enabled(true);
    w.cmdTentative.UserClick();
    EXPECT_TRUE(desk.Done()) << desk.Pending();
    EXPECT_EQ(report, 44);
    EXPECT_FALSE(w.CloseAfterSave);
    auto rs = app::Connection().Open("Select count(*) N from Medicare..Medic_DumpActual where IDNum = '24000123'");
    EXPECT_EQ(rs.Fields("N").Text(), "1");
}

} // namespace
} // namespace computetest
