-- The hospital bill (billing module of the suite).
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

CREATE TABLE IF NOT EXISTS tbBillDailyBill (
    IDNum      TEXT COLLATE SQLSRV,
    RevenueID  TEXT COLLATE SQLSRV,
    ItemID     TEXT COLLATE SQLSRV,
    Amount     MONEY,
    Quantity   FLOAT,
    RefNum     TEXT COLLATE SQLSRV,
    TransDate  DATETIME,
    LocationID TEXT COLLATE SQLSRV,
    UserID     TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbBillDailyBill ON tbBillDailyBill (IDNum);

CREATE TABLE IF NOT EXISTS tbBillExamListing (
    ItemID          TEXT COLLATE SQLSRV,
    RevenueID       TEXT COLLATE SQLSRV,
    NM_MedicareType TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbBillExamListing ON tbBillExamListing (ItemID, RevenueID);

CREATE TABLE IF NOT EXISTS tbBillHMOChargesDetailed (
    IDNum     TEXT COLLATE SQLSRV,
    ItemID    TEXT COLLATE SQLSRV,
    RevenueID TEXT COLLATE SQLSRV,
    HMO       MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbBillHMOChargesDetailed ON tbBillHMOChargesDetailed (IDNum);

CREATE TABLE IF NOT EXISTS tbBillOPDailyOut (
    IDNum      TEXT COLLATE SQLSRV,
    RevenueID  TEXT COLLATE SQLSRV,
    ItemID     TEXT COLLATE SQLSRV,
    Amount     MONEY,
    Quantity   FLOAT,
    RefNum     TEXT COLLATE SQLSRV,
    TransDate  DATETIME,
    LocationID TEXT COLLATE SQLSRV,
    UserID     TEXT COLLATE SQLSRV
);
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut ON tbBillOPDailyOut (IDNum);

CREATE TABLE IF NOT EXISTS tbCashLumpSum (
    RefNum TEXT COLLATE SQLSRV,
    PRIMARY KEY (RefNum)
);

CREATE TABLE IF NOT EXISTS tbCashORMaster (
    RefNum      TEXT COLLATE SQLSRV,
    RevenueID   TEXT COLLATE SQLSRV,
    IDNum       TEXT COLLATE SQLSRV,
    CheckAmount MONEY,
    PRIMARY KEY (RefNum)
);

-- Work tables of the procedures and reports.

-- Statement-of-account rows, per admission and user.
CREATE TABLE IF NOT EXISTS tbBillRepSOA (
    IDNum       TEXT COLLATE SQLSRV,
    UserID      TEXT COLLATE SQLSRV,
    LineNum     INTEGER,
    RevenueID   TEXT COLLATE SQLSRV,
    Description TEXT COLLATE SQLSRV,
    Amount      MONEY,
    Discount    MONEY,
    PHIC        MONEY,
    HMO         MONEY,
    Excess      MONEY
);
CREATE INDEX IF NOT EXISTS ix_tbBillRepSOA ON tbBillRepSOA (IDNum, UserID);

-- step 2

-- The claims the billing module computed itself, with the late-submission decision it took; the claims
-- office leaves their late-submission box alone.
CREATE TABLE IF NOT EXISTS tbBillPHICComputation (
    IDNum          TEXT COLLATE SQLSRV,
    LateSubmission INTEGER,
    UserID         TEXT COLLATE SQLSRV,
    TransDate      DATETIME,
    PRIMARY KEY (IDNum)
);

-- step 50
-- The cashier's receipts as the claims office looks them up: the receipt's amount (and date) on the receipt
-- master and the lump-sum receipts; the cashier lines found by receipt number.
ALTER TABLE tbCashORMaster ADD COLUMN Amount MONEY;
ALTER TABLE tbCashORMaster ADD COLUMN TransDate DATETIME;
ALTER TABLE tbCashLumpSum ADD COLUMN Amount MONEY;
CREATE INDEX IF NOT EXISTS ix_tbBillOPDailyOut_Ref ON tbBillOPDailyOut (RefNum);
