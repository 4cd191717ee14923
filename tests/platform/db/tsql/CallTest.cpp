/*
 * Checks how the translator reads a procedure call: the statement becomes a Call holding the bare
 * procedure name and its arguments as typed values, or is refused with db::Error when the argument
 * list is malformed. Both tests look only at what translate returns or throws.
 */
#include <gtest/gtest.h>

#include "TsqlFixture.h"

namespace tsqltest {

namespace {

class CallTest : public TsqlFixture {};

TEST_F(CallTest, ProcedureCallFormsGiveNameAndTypedArguments) {
    using V = rt::Value;
    // A database or owner prefix and a leading exec are dropped from the expected name. Quoted
    // text stays text even when it looks like a date, while 12.5, 3, False and Null become a
    // double, an integer, a bool and an empty value.
    struct Case {
        const char* text;
        const char* procedure;
        std::vector<V> args;
    } cases[] = {
        {"Medicare..Medic_GetMemberType '123'", "Medic_GetMemberType", {V("123")}},
        {"Medicare.dbo.Medic_SaveCM 'A1',12.5,0,3,'x','u'",
         "Medic_SaveCM",
         {V("A1"), V(12.5), V(std::int64_t{0}), V(std::int64_t{3}), V("x"), V("u")}},
        {"Medic_GetDeductionAndPF 'X'", "Medic_GetDeductionAndPF", {V("X")}},
        {"exec Medic_X 'a'", "Medic_X", {V("a")}},
        {"Medic_CheckRTHClaims", "Medic_CheckRTHClaims", {}},
        {"Medicare..Medic_CheckRTHClaims  ", "Medic_CheckRTHClaims", {}},
        {"Medic_InsertTransmittal_Reprint'1', '2'", "Medic_InsertTransmittal_Reprint", {V("1"), V("2")}},
        {"Medic_SaveDoctorPFPayment  'a',  'b' ,'c' ", "Medic_SaveDoctorPFPayment", {V("a"), V("b"), V("c")}},
        {"Medic_UpdateTransmittal 'id','e','01/02/2024',False,1,'O'",
         "Medic_UpdateTransmittal",
         {V("id"), V("e"), V("01/02/2024"), V(false), V(std::int64_t{1}), V("O")}},
        {"Med_ListRVSTree 1", "Med_ListRVSTree", {V(std::int64_t{1})}},
        {"Medic_X '', True, -2, .5, Null", "Medic_X", {V(""), V(true), V(std::int64_t{-2}), V(0.5), V()}},
        {"Medic_X 'O''Brien'", "Medic_X", {V("O'Brien")}},
        {"BILLING..sp_VORA_LoadSOA 'A','','N','E'", "sp_VORA_LoadSOA", {V("A"), V(""), V("N"), V("E")}},
    };
    for (auto& c : cases) {
        auto t = translate(c.text);
        ASSERT_EQ(t->kind, Translation::Kind::Call) << c.text;
        EXPECT_EQ(t->procedure, c.procedure) << c.text;
        EXPECT_EQ(t->arguments, c.args) << c.text;
    }
}

// The four texts have a trailing comma, a missing comma, an unclosed quote and a leading comma.
TEST_F(CallTest, MalformedCallsFail) {
    for (const char* s : {"Medic_X 'a',", "Medic_X 'a' 'b'", "Medic_X 'a", "Medic_X ,'a'"})
        EXPECT_THROW(translate(s), db::Error) << s;
}

} // namespace
} // namespace tsqltest
