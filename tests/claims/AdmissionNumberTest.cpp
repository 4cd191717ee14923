// The kind of an admission number, and the single tests some callers make.
#include <gtest/gtest.h>

#include "claims/AdmissionNumber.h"

namespace {

using claims::AdmissionKind;

TEST(AdmissionNumberTest, KindAndSingleTestsByTheNumbersForm) {
    struct Case {
        const char* idNum;
        AdmissionKind kind;
        bool allDigits, endsInB, directFiler;
    } cases[] = {
        {"24000001", AdmissionKind::InPatient, true, false, false},
        {"88000501B", AdmissionKind::OutPatient, false, true, false},
        {"P24002", AdmissionKind::OutPatient, false, false, false},
        {"24000070D", AdmissionKind::DirectFiler, false, false, true},
        // "B" and "D" are tested before "P".
        {"P24002D", AdmissionKind::DirectFiler, false, false, true},
        {"P24002B", AdmissionKind::OutPatient, false, true, false},
        {"NEW", AdmissionKind::New, false, false, false},
        // Case-sensitive, and blanks are the caller's to trim.
        {"p24002", AdmissionKind::Unknown, false, false, false},
        {"24000070d", AdmissionKind::Unknown, false, false, false},
        {"24000070D ", AdmissionKind::Unknown, false, false, false},
        {"", AdmissionKind::Unknown, false, false, false},
        // Reads as a number without being digits only: the whole rule and the digits test differ here.
        {"1,234", AdmissionKind::InPatient, false, false, false},
        {"12.5", AdmissionKind::InPatient, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.idNum + "\"");
        EXPECT_EQ(claims::KindOfAdmission(c.idNum), c.kind);
        EXPECT_EQ(claims::IsAllDigitsNumber(c.idNum), c.allDigits);
        EXPECT_EQ(claims::EndsInOutPatientLetter(c.idNum), c.endsInB);
        EXPECT_EQ(claims::IsDirectFilerNumber(c.idNum), c.directFiler);
    }
}

// What a list's search box takes for a claim number rather than a name, whole or partly typed.
TEST(AdmissionNumber, ASearchBeginsAsAClaimNumberInEitherForm) {
    const struct {
        const char* typed;
        bool byNumber;
    } cases[] = {
        {"24000001", true},  {"2", true},      {" 2400002", true}, {"P24000521", true}, {"P2", true},
        {"p2400052", true},  {" P24", true},   {"P", false},       {"PEREZ", false},   {"P-24", false},
        {"CRUZ", false},     {"", false},      {"  ", false},      {" C", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        EXPECT_EQ(claims::BeginsAsClaimNumber(c.typed), c.byNumber);
    }
}

} // namespace
