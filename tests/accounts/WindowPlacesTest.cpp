// Every control of an accounts window has its place and size: the desktop lays a window out as designed
// only when all its controls do, and otherwise stacks its label and value pairs one under another, as the
// refund window once showed them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/frmBatchUpdateDeniedClaims.h"
#include "accounts/frmCancellation.h"
#include "accounts/frmDeferredClaims.h"
#include "accounts/frmDenied.h"
#include "accounts/frmDoctorListPatient.h"
#include "accounts/frmMedPaymentByPatient.h"
#include "accounts/frmMemberAccount.h"
#include "accounts/frmNearlyElapsedClaims.h"
#include "accounts/frmORList.h"
#include "accounts/frmPHICReceived.h"
#include "accounts/frmPatientAccount.h"
#include "accounts/frmPayment.h"
#include "accounts/frmPaymentBatchEntry.h"
#include "accounts/frmPaymentList.h"
#include "accounts/frmPettyCash.h"
#include "accounts/frmReason.h"
#include "accounts/frmSearchOR.h"
#include "accounts/frmStatusofClaims.h"
#include "support/ControlPlaces.h"
#include "support/WindowFixture.h"

namespace {

template <class W> class AccountsWindowPlaces : public testsupport::WindowFixture<W> {};

using Windows = ::testing::Types<
    accounts::frmBatchUpdateDeniedClaims, accounts::frmCancellation, accounts::frmDeferredClaims,
    accounts::frmDenied, accounts::frmDoctorListPatient, accounts::frmMedPaymentByPatient,
    accounts::frmMemberAccount, accounts::frmNearlyElapsedClaims, accounts::frmORList, accounts::frmOREntry,
    accounts::frmPHICReceived, accounts::frmPatientAccount, accounts::frmPayment, accounts::frmPaymentBatchEntry,
    accounts::frmPaymentList, accounts::frmPettyCash, accounts::frmReason, accounts::frmSearchOR,
    accounts::frmStatusofClaims>;
TYPED_TEST_SUITE(AccountsWindowPlaces, Windows);

TYPED_TEST(AccountsWindowPlaces, EveryControlHasItsPlace) {
    TypeParam w; // as built, before any opening
    std::vector<std::string> unplaced;
    testsupport::Unplaced(w, "form", unplaced);
    EXPECT_TRUE(unplaced.empty()) << testing::PrintToString(unplaced);
}

} // namespace
