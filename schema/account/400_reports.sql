-- The report manager's tables. Empty texts of descriptions, save paths and date formats are kept
-- as one blank; every reader trims. Names are matched without regard to letter case, so the
-- unique indexes compare them upper-cased.

-- One row per report and area: its group, its name (the sheet of its template book), the book,
-- and the values the generate and consolidation pages start from.
CREATE TABLE ReportDef (
    ID {{AUTOID}},
    ClassName VARCHAR(100) NOT NULL,
    ReportName VARCHAR(100) NOT NULL,
    MoldBook VARCHAR(260),
    MoldDescribe VARCHAR(255),
    ReportSave VARCHAR(260),
    DateFormat VARCHAR(50),
    ReportDate TIMESTAMP,
    ReportQuShu SMALLINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX ReportDef_Report ON ReportDef (upper(ClassName), upper(ReportName), ReportQuShu);

-- The parameter rows of a report: one worksheet of one unit's report file each.
CREATE TABLE ReportDefChild (
    ID {{AUTOID}},
    ClassName VARCHAR(100) NOT NULL,
    ReportName VARCHAR(100) NOT NULL,
    val0 VARCHAR(100),
    val1 VARCHAR(260),
    val2 VARCHAR(200),
    val3 VARCHAR(100),
    ReportQuShu SMALLINT
);
CREATE INDEX ReportDefChild_Report ON ReportDefChild (ClassName, ReportName);

-- The stored template books, keyed by the book's full path; ModiUser holds the editing lock.
CREATE TABLE ReportMold (
    MoldBook VARCHAR(260) NOT NULL PRIMARY KEY,
    MoldExcelFile {{BLOB}},
    ModiUser VARCHAR(60)
);

-- The register of template books and their templates, one row per template, upper-cased.
CREATE TABLE mold (
    ID {{AUTOID}},
    模板册名 VARCHAR(100),
    模板册路径 VARCHAR(260),
    模板名 VARCHAR(100)
);

-- The reporting units: a tree by PathName (the node key of the unit above) and DeptName.
CREATE TABLE DeptDef (
    ID {{AUTOID}},
    Code VARCHAR(50),
    PathName VARCHAR(400) NOT NULL,
    DeptName VARCHAR(100) NOT NULL,
    ReportHead VARCHAR(100),
    DateFormat VARCHAR(50),
    ReportSave VARCHAR(260),
    ReportDate TIMESTAMP
);
CREATE UNIQUE INDEX DeptDef_Unit ON DeptDef (upper(PathName), upper(DeptName));
