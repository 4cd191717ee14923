#pragma once
// A parameter window of the receivable reports over the demo hospital: the report fixture, with the
// report statements the window sends recorded (procedure calls only, as sent).
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "reports/ReportFixture.h"

namespace reportstest {

template <class W> class ParamWindowFixture : public ReportFixture<W> {
protected:
    void SetUp() override {
        ReportFixture<W>::SetUp();
        this->conn->SetStatementObserver([this](std::string_view s) {
            const std::string text(s);
            for (const char* start : {"MedicRep_", "Medicare..MedicRep_", "Patient_Data..sp_", "Medic_Get"})
                if (text.rfind(start, 0) == 0) sent.push_back(text);
        });
    }
    void TearDown() override {
        this->conn->SetStatementObserver(nullptr);
        ReportFixture<W>::TearDown();
    }

    static rt::DateTime Day(int y, int m, int d) { return rt::DateTime::FromParts(y, m, d); }

    // The rows a work table holds for a user.
    int Rows(const std::string& table, const std::string& user) {
        return std::stoi(this->Scalar("SELECT count(*) FROM " + table + " WHERE UserID = '" + user + "'"));
    }

    std::vector<std::string> sent;
};

} // namespace reportstest
