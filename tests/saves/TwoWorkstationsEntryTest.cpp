// The entry windows and the windows they open on two workstations: the member a clerk types into an entry
// window, the waiver, the admitting member type, the doctors' dates of service and their order, and Claim
// Form 1's delete and admitting member type; and the saved mandatory report. The other workstation saves
// first; this one saves last, is refused with the message naming the record, keeps what was typed, and the
// other's save is what the folder holds. Then two workstations saving a claim's waiver, and a period's
// mandatory report, at will.
#include "SavesFixture.h"

#include <functional>
#include <string>

#include "entry/acr/frmEntryACR.h"
#include "lookup/frmDoctorServices.h"
#include "lookup/frmDoctorType.h"
#include "print/frmView.h"
#include "print/frmViewExport.h"
#include "platform/runtime/Text.h"
#include "statistics/frmMandatory.h"

namespace savestest {
namespace {

// "Medicare Data Entry" on the row the clerk selected; `work` runs in the entry window, which is closed after
// without a question.
void DataEntryOnSelectedRow(AllSaves& t, const std::function<void(entry::frmEntryACR&)>& work) {
    bool opened = false;
    t.desk.OnModal<entry::frmEntryACR>("frmEntryACR", [&](entry::frmEntryACR& w) {
        opened = true;
        work(w);
        if (w.IsLoaded()) {
            w.CloseWithoutAsking = true;
            w.Unload();
        }
    });
    ASSERT_TRUE(t.Main().mnuMedicareDataEntry.UserClick());
    EXPECT_TRUE(opened) << "the entry window was not opened";
}

// The entry window of MAGBANUA's computed claim 24000888 (the Computed list).
void Entry888(AllSaves& t, const std::function<void(entry::frmEntryACR&)>& work) {
    testsupport::SelectOnComputedList(t.Main(), "MAGBANUA", "24000888");
    if (::testing::Test::HasFatalFailure()) return;
    DataEntryOnSelectedRow(t, work);
}

// The entry window of the direct filer ABAD's claim 24000001D (the Posted list's direct filers).
void Entry001D(AllSaves& t, const std::function<void(entry::frmEntryACR&)>& work) {
    auto& f = t.Main();
    ASSERT_TRUE(f.ssTabMed.UserSelectTab(4));
    ASSERT_TRUE(f.optPT(2).UserClick());
    ASSERT_TRUE(f.txtSearch(4).UserSetText("ABAD"));
    if (f.cmdSearch(4).Enabled()) {
        ASSERT_TRUE(f.cmdSearch(4).UserClick());
    }
    auto& g = f.flexMSHList(4);
    int row = -1;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (rt::Trim(g.TextMatrix(r, 4)) == "24000001D") row = r;
    ASSERT_GE(row, 0) << "ABAD is not on the Posted list";
    ASSERT_TRUE(g.UserClickCell(row, 4));
    DataEntryOnSelectedRow(t, work);
}

// Types `text` into `box` over what it holds, as the clerk does.
void TypeOverInEntry(ui::Form& w, ui::TextBox& box, const std::string& text) {
    box.SetFocus();
    box.SelectAll();
    w.Type(text);
}

const char* const kMember861Changed =
    "ERROR : The record of member 19-000861002-7 was saved on another workstation after you opened it, and "
    "nothing of your save was kept. Close the window, open the claim again to see that save, and enter your "
    "changes again.";
const char* const kClaimChangedInEntry =
    "ERROR : This claim was saved on another workstation after you opened it, and nothing of your save was kept. "
    "Close the window, open the claim again to see that save, and enter your changes again.";
const char* const kForm1861Changed =
    "This Claim Form 1 was saved or deleted on another workstation after you opened it, and nothing of your save "
    "was kept. Close the window, open the form again to see that save, and enter your changes again.";

// D'SOUZA-PEÑA's Claim Form 1 (26000861) saved with her husband's street changed.
void SaveStreetOnForm1(AllSaves& t, const std::function<void()>& beforeSave) {
    t.Form1("D'SOUZA", [&](entry::frmForm1Entry& w) {
        ASSERT_EQ(rt::Trim(w.txtMemNumber.Text()), "19-000861002-7");
        ASSERT_TRUE(w.txtMember(11).UserSetText("99 NEW STREET"));
        beforeSave();
        t.desk.ExpectMsgBox("Form 1 entry has been successfully saved..", ui::vbOK);
        SaveAs(t, Role::First, w, w.cmdCheckMDR, "", "Medicare");
    });
}

void ExpectStreetSavedOnForm1(AllSaves& t) {
    EXPECT_EQ(t.Scalar("SELECT Street FROM tbMedMember WHERE MemberNumber = '19-000861002-7'"), "99 NEW STREET")
        << "the street saved on the other workstation was put back";
}

// The entry window of MAGBANUA's claim gets the member number of D'SOUZA-PEÑA's husband typed (and his
// record looked up by Enter); meanwhile the other workstation saves his street in her Claim Form 1. The entry
// window's save would write his record back as it read it.
TwoWorkstationCase MemberTypedCase() {
    return {"MemberNumberTyped", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First) {
                    SaveStreetOnForm1(t, beforeSave);
                    return;
                }
                Entry888(t, [&](entry::frmEntryACR& w) {
                    TypeOverInEntry(w, w.txtMemNumber, "19-000861002-7\r");
                    ASSERT_EQ(w.txtMember(1).Text(), "14 STO. NIÑO ST.") << "the member was not looked up";
                    beforeSave();
                    t.desk.ExpectMsgBox(kMember861Changed, ui::vbOK);
                    ASSERT_TRUE(w.cmdSave.UserClick());
                    EXPECT_TRUE(w.IsLoaded()) << "the refused window closed";
                    EXPECT_EQ(rt::Trim(w.txtMemNumber.Text()), "19-000861002-7");
                });
            },
            [](AllSaves& t) {
                ExpectStreetSavedOnForm1(t);
                EXPECT_EQ(t.Scalar("SELECT MemberNumber FROM tbMedPatient WHERE IDNum = '24000888'"), "19-000200888-4")
                    << "the refused claim was kept";
            }};
}

// The direct filer's waiver of 24000001D ("Waiver", then "&Save / Print"): its O.R. number typed.
void SaveWaiver(AllSaves& t, entry::frmEntryACR& w, Role role, const std::string& orNumber,
                const std::function<void()>& beforeSave) {
    ASSERT_TRUE(w.stMed.UserSelectTab(1));
    ASSERT_TRUE(w.cmdWaiver.UserClick());
    TypeOverInEntry(w, w.txtMember(9), "PAID IN CASH");
    TypeOverInEntry(w, w.txtWaiverORNumber, orNumber);
    TypeOverInEntry(w, w.txtWaiverORAmount, "1,500.00");
    beforeSave();
    if (role == Role::Second)
        t.desk.ExpectMsgBox(kClaimChangedInEntry, ui::vbOK);
    else
        t.desk.OnModal<print::frmViewExport>("frmViewExport", [](print::frmViewExport& v) { v.Unload(); });
    ASSERT_TRUE(w.cmdSaveWaiver.UserClick());
}

TwoWorkstationCase WaiverCase() {
    return {"Waiver", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                Entry001D(t, [&](entry::frmEntryACR& w) {
                    SaveWaiver(t, w, role, role == Role::First ? "OR-1001" : "OR-2002", beforeSave);
                    if (role == Role::Second) {
                        EXPECT_EQ(w.txtWaiverORNumber.Text(), "OR-2002");
                    }
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT WaiverORnumber FROM tbMedPatient WHERE IDNum = '24000001D'"), "OR-1001");
            }};
}

// The admitting member type of 24000888 set in its entry window on both workstations.
TwoWorkstationCase AdmittingTypeCase() {
    return {"AdmittingType", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                Entry888(t, [&](entry::frmEntryACR& w) {
                    ASSERT_TRUE(w.txtMedCode.UserSetText(role == Role::First ? "GSIS" : "OWWA"));
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
                    else
                        t.desk.ExpectMsgBox("ERROR : The admitting member type of admission 24000888 was saved on "
                                            "another workstation after you opened it, and nothing of your save was "
                                            "kept. Close the window, open the claim again to see that save, and "
                                            "enter your changes again.",
                                            ui::vbOK);
                    ASSERT_TRUE(w.cmdUpdateMedicare.UserClick());
                    EXPECT_EQ(w.txtMedCode.Text(), role == Role::First ? "GSIS" : "OWWA");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT MemberType FROM tbMedAdmMedicareType WHERE IDNum = '24000888'"), "GSIS");
            }};
}

// The admitting member type of D'SOUZA-PEÑA's admission set in her Claim Form 1 on both workstations (each
// also types her husband's barangay, left unsaved).
TwoWorkstationCase Form1AdmittingTypeCase() {
    return {"Form1AdmittingType", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                t.Form1("D'SOUZA", [&](entry::frmForm1Entry& w) {
                    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
                    ASSERT_TRUE(w.txtMedCode.UserSetText(role == Role::First ? "GSIS" : "OWWA"));
                    beforeSave();
                    if (role == Role::First)
                        t.desk.ExpectMsgBox("Membership updated.", ui::vbOK, "MESSAGE");
                    else
                        t.desk.ExpectMsgBox("The admitting member type of admission 26000861 was saved on another "
                                            "workstation after you opened it, and nothing of your save was kept. "
                                            "Close the window, open the claim again to see that save, and enter "
                                            "your changes again.",
                                            ui::vbOK, "Medicare");
                    ASSERT_TRUE(w.cmdUpdateMedicare.UserClick());
                    EXPECT_EQ(w.txtMedCode.Text(), role == Role::First ? "GSIS" : "OWWA");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT MemberType FROM tbMedAdmMedicareType WHERE IDNum = '26000861'"), "GSIS");
            }};
}

// D'SOUZA-PEÑA's Claim Form 1 saved on one workstation, deleted ("Refresh") on the other, which had read it
// before (and typed the barangay since).
TwoWorkstationCase Form1DeletedCase() {
    return {"Form1SavedThenDeleted", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                if (role == Role::First) {
                    SaveStreetOnForm1(t, beforeSave);
                    return;
                }
                t.Form1("D'SOUZA", [&](entry::frmForm1Entry& w) {
                    ASSERT_TRUE(w.txtMember(10).UserSetText("BALUT"));
                    beforeSave();
                    t.desk.ExpectMsgBox("Delete the Claim Form 1 of admission 26000861?", ui::vbYes, "WARNING");
                    t.desk.ExpectMsgBox(kForm1861Changed, ui::vbOK, "Medicare");
                    ASSERT_TRUE(w.btnRefresh.UserClick());
                    EXPECT_TRUE(w.IsLoaded()) << "the refused window closed";
                    EXPECT_EQ(w.txtMember(10).Text(), "BALUT");
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedForm1 WHERE Idnum = '26000861'"), "1")
                    << "a form saved elsewhere was deleted unseen";
                ExpectStreetSavedOnForm1(t);
            }};
}

// Dr. Dela Cruz attends MAGBANUA's claim as its physician.
const char* const kDoctorOn888 =
    "INSERT INTO tbMedDoctors (IDNum, DocCode, DocType, ActualPF, MedicarePF, PatientPF, ServicePerformed, "
    "DoctorName) VALUES ('24000888', 'D001', 'P', 3000, 1200, 1800, 'DAILY VISIT', 'DELA CRUZ, JUAN M.');"
    "INSERT INTO tbMedActualDoctor (IDNum, DoctorID, ActualPF, UserID, DocType) VALUES "
    "('24000888', 'D001', 3000, 'CLERK', 'P')";

// The doctor's dates of service on 24000888 ("Services" in its entry window): one date typed on each
// workstation.
TwoWorkstationCase DailyDischargesCase() {
    return {"DailyDischarges", kDoctorOn888,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                Entry888(t, [&](entry::frmEntryACR& w) {
                    bool opened = false;
                    t.desk.OnModal<lookup::frmDoctorServices>("frmDoctorServices", [&](lookup::frmDoctorServices& s) {
                        opened = true;
                        ASSERT_TRUE(s.grdDoctor(0).UserClickCell(1, 1));
                        s.Type(role == Role::First ? "05/21/2024" : "05/22/2024");
                        beforeSave();
                        if (role == Role::Second)
                            t.desk.ExpectMsgBox("ERROR : The list of daily discharges of claim 24000888 was saved on "
                                                "another workstation after you opened it, and nothing of your save "
                                                "was kept. Close the window, open the list of daily discharges "
                                                "again to see that save, and enter your changes again.",
                                                ui::vbOK);
                        ASSERT_TRUE(s.cmdSave.UserClick());
                        EXPECT_EQ(s.IsLoaded(), role == Role::Second);
                        if (s.IsLoaded()) {
                            EXPECT_EQ(s.grdDoctor(0).TextMatrix(1, 1), "05/22/2024");
                            s.Unload();
                        }
                    });
                    ASSERT_TRUE(w.stMed.UserSelectTab(3));
                    ASSERT_TRUE(w.cmdServicesEntry.UserClick());
                    EXPECT_TRUE(opened) << "the services window was not opened";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT count(*) FROM tbMedicOutDischarges WHERE IDNum = '24000888'"), "1");
                EXPECT_EQ(t.Scalar("SELECT DateDischarges FROM tbMedicOutDischarges WHERE IDNum = '24000888'"),
                          "5/21/2024");
            }};
}

// Dr. Dela Cruz's order on 24000888 ("Update Order" in its entry window) renumbered on this workstation;
// the other one saved the claim from its entry window meanwhile.
TwoWorkstationCase DoctorOrderCase() {
    return {"DoctorOrder", kDoctorOn888,
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                Entry888(t, [&](entry::frmEntryACR& w) {
                    if (role == Role::First) {
                        TypeOverInEntry(w, w.txtAdmDx, "PREGNANCY UTERINE, 40 WEEKS AOG, IN LABOR");
                        beforeSave();
                        ASSERT_TRUE(w.cmdSave.UserClick());
                        EXPECT_FALSE(w.IsLoaded()) << "the other workstation's save was not kept";
                        return;
                    }
                    bool opened = false;
                    t.desk.OnModal<lookup::frmDoctorType>("frmDoctorType", [&](lookup::frmDoctorType& o) {
                        opened = true;
                        ASSERT_TRUE(o.grdOrder.UserClickCell(1, 5));
                        o.Type("4\r");
                        ASSERT_EQ(o.grdOrder.TextMatrix(1, 5), "4");
                        beforeSave();
                        t.desk.ExpectMsgBox(kClaimChangedInEntry, ui::vbOK);
                        ASSERT_TRUE(o.cmdUpdate.UserClick());
                        EXPECT_TRUE(o.IsLoaded()) << "the refused window closed";
                        EXPECT_EQ(o.grdOrder.TextMatrix(1, 5), "4");
                        o.Unload();
                    });
                    ASSERT_TRUE(w.stMed.UserSelectTab(3));
                    ASSERT_TRUE(w.cmdOrder.UserClick());
                    EXPECT_TRUE(opened) << "the order window was not opened";
                });
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT DocType FROM tbMedDoctors WHERE IDNum = '24000888' AND DocCode = 'D001'"), "P");
                EXPECT_EQ(t.Scalar("SELECT AdmDiagnosis FROM tbMedPatient WHERE IDNum = '24000888'"),
                          "PREGNANCY UTERINE, 40 WEEKS AOG, IN LABOR");
            }};
}

// "Mandatory Monthly  Report Hospital" over October 2021 on both workstations: a third referral typed, then
// "Generate &Front Part", which saves the period's report before it prints.
TwoWorkstationCase StatisticsReportCase() {
    return {"StatisticsReport", "",
            [](AllSaves& t, Role role, const std::function<void()>& beforeSave) {
                bool opened = false;
                t.desk.OnModal<statistics::frmMandatory>("frmMandatory", [&](statistics::frmMandatory& w) {
                    opened = true;
                    ASSERT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2021, 10, 1)));
                    ASSERT_TRUE(w.dpEndDate.UserSetValue(rt::DateTime::FromParts(2021, 10, 31)));
                    ASSERT_TRUE(w.cmdSearch.UserClick());
                    const char* referral = role == Role::First ? "NO ICU BED" : "NO NICU BED";
                    ASSERT_TRUE(w.geReferrals.UserEditCell(3, 1, referral));
                    beforeSave();
                    if (role == Role::First)
                        t.desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
                    else
                        t.desk.ExpectMsgBox(std::string(statistics::frmMandatory::kFailurePrefix) +
                                                "The saved statistics report of 10/01/2021 - 10/31/2021 was saved "
                                                "on another workstation after you opened it, and nothing of your "
                                                "save was kept. Close the window, open the report again to see "
                                                "that save, and enter your changes again.",
                                            ui::vbOK, "MANDATORY REPORT");
                    ASSERT_TRUE(w.cmdFront.UserClick());
                    EXPECT_EQ(w.geReferrals.TextMatrix(3, 1), referral);
                    ASSERT_TRUE(w.cmdClose.UserClick());
                });
                ASSERT_TRUE(t.Main().mnuMMHR.UserClick());
                EXPECT_TRUE(opened) << "the mandatory report was not opened";
            },
            [](AllSaves& t) {
                EXPECT_EQ(t.Scalar("SELECT Description FROM tbMedStatisticsReport WHERE StartDate = "
                                   "'2021-10-01 00:00:00.000' AND TransType = 'G' AND LineNumber = 3"),
                          "NO ICU BED");
            }};
}

// Each save on the embedded engine and on a database server the two workstations share.
class TwoWorkstationsEntry : public TwoWorkstationsOnBoth {};

TEST_P(TwoWorkstationsEntry, TheLaterSaveIsRefusedKeepsWhatWasTypedAndTheEarlierStands) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(EverySave, TwoWorkstationsEntry,
                         ::testing::Combine(dbtest::Backends(),
                                            ::testing::Values(MemberTypedCase(), WaiverCase(), AdmittingTypeCase(),
                                                              Form1AdmittingTypeCase(), Form1DeletedCase(),
                                                              DailyDischargesCase(), DoctorOrderCase(),
                                                              StatisticsReportCase())),
                         testsupport::RowOnBackendName<TwoWorkstationCase>(
                             [](const TwoWorkstationCase& c) { return std::string(c.name); }));

// ---- Two workstations saving at will --------------------------------------------------------------------

// On a data folder and on one server database.
class SavingEntryAtWill : public SavingOneRecordAtWill, public ::testing::WithParamInterface<dbtest::Backend> {};

// Both workstations save the direct filer's waiver of 24000001D over and over, each from a fresh opening of
// the entry window and with an O.R. number of its own ("W<workstation>-<i>").
TEST_P(SavingEntryAtWill, TwoWorkstationsOnOneClaimsWaiverLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        // The viewer a kept save shows is scripted once and taken by the next kept save.
        bool viewerScripted = false;
        return SaveAtWill(kTimes, kClaimChangedInEntry, {}, workstation, [&](int i, int pause) -> KeptSave {
            KeptSave kept;
            Entry001D(*this, [&](entry::frmEntryACR& w) {
                const std::string read = w.txtWaiverORNumber.Text();
                const std::string mark = "W" + std::to_string(workstation) + "-" + std::to_string(i);
                ASSERT_TRUE(w.stMed.UserSelectTab(1));
                ASSERT_TRUE(w.cmdWaiver.UserClick());
                TypeOverInEntry(w, w.txtWaiverORNumber, mark);
                TypeOverInEntry(w, w.txtWaiverORAmount, "1,500.00");
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                if (!viewerScripted)
                    desk.OnModal<print::frmViewExport>("frmViewExport", [](print::frmViewExport& v) { v.Unload(); });
                viewerScripted = true;
                const std::size_t shown = desk.ModalShown().size();
                w.cmdSaveWaiver.UserClick();
                // A save kept shows the waiver; a refused or busy one only tells.
                if (desk.ModalShown().size() > shown) {
                    viewerScripted = false;
                    kept = std::make_pair(read, mark);
                }
            });
            return kept;
        });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs, Scalar("SELECT WaiverORnumber FROM tbMedPatient WHERE IDNum = '24000001D'"));
    EXPECT_EQ(Scalar("SELECT WaiverORAmount FROM tbMedPatient WHERE IDNum = '24000001D'"), "1500");
    EXPECT_EQ(Scalar("SELECT LastSavedStamp FROM tbMedPatient WHERE IDNum = '24000001D'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one claim's waiver (entry window)", kTimes, mine, theirs);
}

const char* const kOctoberSavedElsewhere =
    "The saved statistics report of 10/01/2021 - 10/31/2021 was saved on another workstation after you opened "
    "it, and nothing of your save was kept. Close the window, open the report again to see that save, and enter "
    "your changes again.";

// Both workstations print the front part of October 2021's mandatory report over and over, each from a fresh
// search (which loads the report saved before) and with a third referral of its own ("R<workstation>-<i>").
TEST_P(SavingEntryAtWill, TwoWorkstationsOnOnePeriodsMandatoryReportLoseNothing) {
    constexpr int kTimes = 10;
    const auto store = SharedStore(GetParam());
    if (!store) GTEST_SKIP() << testsupport::PgCluster::WhyNot();
    const testsupport::SharedFolder& folder = *store;
    const auto run = [&](int workstation) {
        bool viewerScripted = false;
        return SaveAtWill(
            kTimes, std::string(statistics::frmMandatory::kFailurePrefix) + kOctoberSavedElsewhere,
            {{"A previous record for Top 10 Procedures has already been generated for 10/01/2021 - 10/31/2021. Do "
              "you want to generate a new record?",
              ui::vbNo}},
            workstation, [&](int i, int pause) -> KeptSave {
                KeptSave kept;
                desk.OnModal<statistics::frmMandatory>("frmMandatory", [&](statistics::frmMandatory& w) {
                    EXPECT_TRUE(w.dpStart.UserSetValue(rt::DateTime::FromParts(2021, 10, 1)));
                    EXPECT_TRUE(w.dpEndDate.UserSetValue(rt::DateTime::FromParts(2021, 10, 31)));
                    EXPECT_TRUE(w.cmdSearch.UserClick());
                    const std::string read = w.geReferrals.TextMatrix(3, 1);
                    const std::string mark = "R" + std::to_string(workstation) + "-" + std::to_string(i);
                    EXPECT_TRUE(w.geReferrals.UserEditCell(3, 1, mark));
                    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                    if (!viewerScripted)
                        desk.OnModal<print::frmView>("frmView", [](print::frmView& v) { v.Unload(); });
                    viewerScripted = true;
                    const std::size_t shown = desk.ModalShown().size();
                    w.cmdFront.UserClick();
                    // A save kept shows the printed part; a refused or busy one only tells.
                    if (desk.ModalShown().size() > shown) {
                        viewerScripted = false;
                        kept = std::make_pair(read, mark);
                    }
                    w.cmdClose.UserClick();
                });
                EXPECT_TRUE(Main().mnuMMHR.UserClick());
                return kept;
            });
    };
    const auto [mine, theirs] = BothAtWill(folder, run);
    ExpectOneChain(mine, theirs,
                   Scalar("SELECT Description FROM tbMedStatisticsReport WHERE StartDate = '2021-10-01 00:00:00.000' "
                          "AND TransType = 'G' AND LineNumber = 3"));
    EXPECT_EQ(Scalar("SELECT count(*) FROM tbMedStatisticsReport WHERE StartDate = '2021-10-01 00:00:00.000' AND "
                     "TransType = 'G'"),
              "5")
        << "the referrals of two saves, or of none";
    EXPECT_EQ(Scalar("SELECT Stamp FROM tbRecordStamp WHERE RecordKind = 'statistics report' AND RecordKey = "
                     "'10/01/2021 - 10/31/2021'"),
              std::to_string(mine.saved + theirs.saved));
    Report("one period's mandatory report", kTimes, mine, theirs);
}

INSTANTIATE_TEST_SUITE_P(Backends, SavingEntryAtWill, dbtest::Backends(), dbtest::BackendName);

} // namespace
} // namespace savestest
