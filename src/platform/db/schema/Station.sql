-- Nursing station records.
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

CREATE TABLE IF NOT EXISTS tbNurseDischargeNotice (
    IDNum         TEXT COLLATE SQLSRV,
    OperationDate DATETIME,
    PRIMARY KEY (IDNum)
);

CREATE TABLE IF NOT EXISTS tbORMasterFile (
    IdNum         TEXT COLLATE SQLSRV,
    OperationDate DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbORMasterFile ON tbORMasterFile (IdNum);
