-- Stock cards.
-- Numbered steps below: a data folder runs only the steps it has not run yet, so it upgrades in place.

-- step 1

CREATE TABLE IF NOT EXISTS tbInvStockCard (
    IDNUM      TEXT COLLATE SQLSRV,
    Quantity   FLOAT,
    LocationID TEXT COLLATE SQLSRV,
    PackageID  TEXT COLLATE SQLSRV,
    Status     TEXT COLLATE SQLSRV,
    RefNum     TEXT COLLATE SQLSRV,
    RevenueID  TEXT COLLATE SQLSRV,
    ItemID     TEXT COLLATE SQLSRV,
    TransDate  DATETIME
);
CREATE INDEX IF NOT EXISTS ix_tbInvStockCard ON tbInvStockCard (IDNUM);
