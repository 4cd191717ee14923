-- Users of the suite.
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

-- Sign-in records. Password holds the enciphered text.
CREATE TABLE IF NOT EXISTS tbPasswordMain (
    EmployeeID   TEXT COLLATE SQLSRV,
    Password     TEXT COLLATE SQLSRV,
    DepartmentID TEXT COLLATE SQLSRV,
    Right_Code1  TEXT COLLATE SQLSRV,
    Right_Code2  TEXT COLLATE SQLSRV,
    LastName     TEXT COLLATE SQLSRV,
    PRIMARY KEY (EmployeeID)
);

CREATE TABLE IF NOT EXISTS tbPasswordMaster (
    EmployeeID   TEXT COLLATE SQLSRV,
    LastName     TEXT COLLATE SQLSRV,
    FirstName    TEXT COLLATE SQLSRV,
    Initial      TEXT COLLATE SQLSRV,
    PRIMARY KEY (EmployeeID)
);
-- step 128
-- The users whose names were written since the claims program last kept its lists (by any program: the
-- suite's user module writes here), noted by this file's own triggers, so that the Computed list's "Computed
-- by" follows them; removed once followed. A server keeps its lists by triggers of its own: empty there.
CREATE TABLE IF NOT EXISTS tbWrittenUsers (
    EmployeeID TEXT COLLATE SQLSRV
);
