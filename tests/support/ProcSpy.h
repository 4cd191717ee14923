#pragma once
// Records the arguments of every call of a stored procedure, then runs the real one (or fails the call
// with the given text). The procedure as it was is put back when the spy goes.
#include <string>
#include <vector>

#include "platform/db/Engine.h"
#include "platform/db/Error.h"

namespace testsupport {

class ProcSpy {
public:
    explicit ProcSpy(std::string name, std::string failWith = {})
        : name_(std::move(name)), fail_(std::move(failWith)) {
        if (const db::Procedure* p = db::FindProcedure(name_)) original_ = *p;
        db::RegisterProcedure(name_, [this](db::Engine& e, const db::ProcArgs& a) {
            calls.push_back(a);
            if (!fail_.empty()) throw db::Error(fail_, name_);
            return original_ ? original_(e, a) : db::Recordset();
        });
    }
    ~ProcSpy() {
        if (original_)
            db::RegisterProcedure(name_, original_);
        else
            db::UnregisterProcedure(name_);
    }
    ProcSpy(const ProcSpy&) = delete;
    ProcSpy& operator=(const ProcSpy&) = delete;

    // The first argument of each call, as text.
    std::vector<std::string> FirstArguments() const {
        std::vector<std::string> out;
        for (const auto& a : calls)
            out.push_back(a.empty() ? std::string() : a[0].Text());
        return out;
    }

    std::vector<db::ProcArgs> calls;

private:
    std::string name_;
    std::string fail_;
    db::Procedure original_;
};

} // namespace testsupport
