"""The list reports of the viewers' catalogues: file names, parameters, data and columns.

A column is (caption, column of the query, width weight, kind, totalled): kind "text", "date", "money"
or "int". Periods are compared on the day: from the start date to the end of the end date.
"""

PN = "isnull(C.LastName + ', ' + C.FirstName, C.IDNum)"
HC = "(isnull(A.MedRoomBoard, 0) + isnull(A.MedDrug, 0) + isnull(A.MedOthers, 0) + isnull(A.MedOR, 0))"
PF = "isnull((select sum(D.MedicarePF) from Medicare..tbMedDoctors D where D.IDNum = C.IDNum), 0)"
PAID = "isnull((select sum(Y.Amount) from Medicare..tbMedPayment Y where Y.IdNum = C.IDNum), 0)"
MT = "isnull(T.Name, 'OTHERS')"
JOIN = ("left join {table Actual} A on A.IDNum = C.IDNum\n"
        "left join Medicare..tbMedType T on T.Code = C.MemberType")
CLAIM_TABLES = [("Claim", "Medicare.dbo.tbMedPatient"), ("Actual", "Medicare.dbo.tbMedActual")]
PAY_TABLES = [("Payment", "Medicare.dbo.tbMedPayment")]
HOSP = ("(select max(Company) from Patient_Data..tbHospitalInfo) as HospitalName, "
        "(select max(Address1) from Patient_Data..tbHospitalInfo) as HospitalAddress")


def period(col, s="@STARTDATE", e="@ENDDATE"):
    return f"{col} >= {{?{s}}} and {col} < dateadd(day, 1, {{?{e}}})"


def member(p, agency=None):
    # Empty, "0" and "ALL" mean every member type; so does an agency of "ALL", whatever type the opener
    # still holds from its (disabled) list.
    every = f"upper(isnull({{?{agency}}}, '')) = 'ALL' or " if agency else ""
    return f"({every}{{?{p}}} is null or {{?{p}}} = '' or {{?{p}}} = '0' or upper({{?{p}}}) = 'ALL' or C.MemberType = {{?{p}}})"


def claim_list(where, order="C.DcrDate, 2", extra="", hosp=False):
    return f"""select C.IDNum, {PN} as PatientName, C.AdmDate, C.DcrDate, {MT} as MemberTypeName,
       {HC} as HospitalClaim, {PF} as ProfessionalFee, {HC} + {PF} as TotalClaim,
       {PAID} as Payments, {HC} + {PF} - {PAID} as Balance,
       isnull(C.TransmittalNum, '') as TransmittalNum, C.TransDate{extra}{', ' + HOSP if hosp else ''}
from {{table Claim}} C
{JOIN}
where {where}
order by {order}"""


CLAIM_COLS = [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 22, "text", False),
              ("ADMITTED", "AdmDate", 9, "date", False), ("DISCHARGED", "DcrDate", 9, "date", False),
              ("HOSPITAL", "HospitalClaim", 10, "money", True), ("PROF. FEE", "ProfessionalFee", 10, "money", True),
              ("TOTAL", "TotalClaim", 10, "money", True)]
BALANCE_COLS = [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 22, "text", False),
                ("DISCHARGED", "DcrDate", 9, "date", False), ("CLAIM", "TotalClaim", 10, "money", True),
                ("PAID", "Payments", 10, "money", True), ("BALANCE", "Balance", 10, "money", True)]


def payment_list(where, order="Y.DatePaid, Y.ORNumber, 2", hosp=False, extra=""):
    return f"""select Y.IdNum as IDNum, isnull(C.LastName + ', ' + C.FirstName, Y.IdNum) as PatientName, Y.ORNumber, Y.DatePaid,
       {MT} as MemberTypeName, isnull(Y.APVNum, '') as APVNum, Y.Amount, isnull(Y.Tax, 0) as Tax,
       Y.Amount - isnull(Y.Tax, 0) as Net, isnull(Y.RefundAmount, 0) as RefundAmount, Y.RefundDate,
       isnull(Y.RoomBoardAmt, 0) + isnull(Y.DrugAmt, 0) + isnull(Y.OthersAmt, 0) + isnull(Y.ORAmt, 0) as HospitalShare{extra}{', ' + HOSP if hosp else ''}
from {{table Payment}} Y
left join Medicare..tbMedPatient C on C.IDNum = Y.IdNum
left join Medicare..tbMedType T on T.Code = C.MemberType
where {where}
order by {order}"""


PAY_COLS = [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 22, "text", False),
            ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
            ("AMOUNT", "Amount", 10, "money", True), ("TAX", "Tax", 8, "money", True), ("NET", "Net", 10, "money", True)]


def doctor_list(where, order="DoctorName, 3", extra_where=""):
    return f"""select isnull(D.DoctorName, isnull(B.LastName + ', ' + B.FirstName, D.DocCode)) as DoctorName, D.DocCode,
       C.IDNum, {PN} as PatientName, C.DcrDate, isnull(D.ServicePerformed, '') as ServicePerformed,
       isnull(D.ActualPF, 0) as ActualPF, isnull(D.MedicarePF, 0) as MedicarePF, isnull(D.Payment, 0) as Payment,
       D.DatePaid, isnull(D.OrNumber, '') as ORNumber, Medicare.dbo.fn_DoctorFeeTax(D.Payment, D.Net) as Tax,
       Medicare.dbo.fn_DoctorFeeNet(D.Payment, D.Net) as NetPaid
from {{table Doctor}} D
join Medicare..tbMedPatient C on C.IDNum = D.IDNum
left join Build_File..tbcoDoctor B on B.DoctorID = D.DocCode
where {where}{extra_where}
order by {order}"""


DOCTOR_TABLES = [("Doctor", "Medicare.dbo.tbMedDoctors")]

R = []


def add(files, title, about, params, query, columns, **kw):
    r = {"files": files if isinstance(files, list) else [files], "title": title, "about": about,
         "params": params, "query": query, "columns": columns}
    r.update(kw)
    R.append(r)


P_SE = [("@STARTDATE", "text"), ("@ENDDATE", "text")]
P_STRSE = [("@STRSTARTDATE", "text"), ("@STRENDDATE", "text")]
SUB_SE = "Period: {?@STARTDATE} to {?@ENDDATE}"
SUB_STRSE = "Period: {?@STRSTARTDATE} to {?@STRENDDATE}"

# ---------------- the main viewer, 6 to 36 ----------------

# The hospitals name the period differently: both names are declared, and a period not given is open.
LOGBOOK_PARAMS = [("@USERID", "text", ""), ("MONTH", "text", ""), ("StartCount", "number", "1"),
                  ("@StartDate", "text", "01/01/1900"), ("@EndDate", "text", "12/31/2099"),
                  ("STARTDATE", "text", "01/01/1900"), ("ENDDATE", "text", "12/31/2099")]
# The case's number within the period: the cases discharged before it, and itself.
def logbook_period(a):
    return (f"{a}.DcrDate >= {{?@StartDate}} and {a}.DcrDate >= {{?STARTDATE}} and {a}.DcrDate < dateadd(day, 1, {{?@EndDate}}) "
            f"and {a}.DcrDate < dateadd(day, 1, {{?ENDDATE}})")


CASE_RANK = (f"(select count(*) from Medicare..tbMedPatient X where {logbook_period('X')} and (X.DcrDate < C.DcrDate "
             f"or (X.DcrDate = C.DcrDate and X.IDNum <= C.IDNum)))")
add("LogBook.rpt", "PHILHEALTH LOGBOOK (FIRST PART)",
    "The PhilHealth logbook of the claims discharged in a period: patient, member and confinement, numbered on from the starting case.",
    LOGBOOK_PARAMS,
    f"""select isnull({{?StartCount}}, 1) - 1 + {CASE_RANK} as CaseNo,
       C.IDNum, {PN} as PatientName, isnull(C.MemberNumber, '') as MemberNumber, {MT} as MemberTypeName,
       C.AdmDate, C.DcrDate, isnull(C.AdmDiagnosis, '') as Diagnosis, isnull(C.PatientDays, 0) as Days, {HOSP}
from {{table Claim}} C
left join Medicare..tbMedType T on T.Code = C.MemberType
where {logbook_period('C')}
order by C.DcrDate, C.IDNum""",
    [("NO.", "CaseNo", 4, "int", False), ("ADMISSION NO.", "IDNum", 8, "text", False),
     ("PATIENT", "PatientName", 18, "text", False), ("MEMBER NO.", "MemberNumber", 10, "text", False),
     ("MEMBER TYPE", "MemberTypeName", 9, "text", False), ("ADMITTED", "AdmDate", 8, "date", False),
     ("DISCHARGED", "DcrDate", 8, "date", False), ("DIAGNOSIS", "Diagnosis", 22, "text", False),
     ("DAYS", "Days", 4, "int", True)],
    tables=[("Claim", "Medicare.dbo.tbMedPatient")], landscape=True, subtitle="{?MONTH}", header="query",
    subtitle2="Discharged {?@StartDate} to {?@EndDate} ({?STARTDATE} to {?ENDDATE})", noun="case(s)")
add("LogBook2.rpt", "PHILHEALTH LOGBOOK (SECOND PART)",
    "The second part of the PhilHealth logbook: the claim amounts of the same cases, numbered alike.",
    LOGBOOK_PARAMS,
    f"""select isnull({{?StartCount}}, 1) - 1 + {CASE_RANK} as CaseNo,
       C.IDNum, {PN} as PatientName, {HC} as HospitalClaim, {PF} as ProfessionalFee, {HC} + {PF} as TotalClaim,
       isnull(C.TransmittalNum, '') as TransmittalNum, C.TransDate, {HOSP}
from {{table Claim}} C
{JOIN}
where {logbook_period('C')}
order by C.DcrDate, C.IDNum""",
    [("NO.", "CaseNo", 4, "int", False), ("ADMISSION NO.", "IDNum", 9, "text", False),
     ("PATIENT", "PatientName", 20, "text", False), ("HOSPITAL", "HospitalClaim", 10, "money", True),
     ("PROF. FEE", "ProfessionalFee", 10, "money", True), ("TOTAL", "TotalClaim", 10, "money", True),
     ("TRANSMITTAL", "TransmittalNum", 10, "text", False), ("TRANSMITTED", "TransDate", 9, "date", False)],
    tables=CLAIM_TABLES, header="query", subtitle="{?MONTH}", subtitle2="Discharged {?@StartDate} to {?@EndDate} ({?STARTDATE} to {?ENDDATE})",
    noun="case(s)")

DEPT_PARAMS = [("USERID", "text"), ("STARTCOUNT", "number", "1"), ("ENTER MONTH & YEAR", "text", ""),
               ("STARTDATE", "text", "01/01/1900"), ("@STARTDATE", "text", "01/01/1900"),
               ("ENDDATE", "text", "12/31/2099"), ("@ENDDATE", "text", "12/31/2099")]


def dept_period(a):
    return (f"{a}.TransDate >= {{?@STARTDATE}} and {a}.TransDate >= {{?STARTDATE}} and {a}.TransDate < dateadd(day, 1, {{?@ENDDATE}}) "
            f"and {a}.TransDate < dateadd(day, 1, {{?ENDDATE}})")


def dept_logbook(file, title, about, revenue):
    add(file, title, about, DEPT_PARAMS,
        f"""select isnull({{?STARTCOUNT}}, 1) - 1 + (select count(*) from Billing..tbBillDailyBill X where X.RevenueID in ({revenue})
         and {dept_period('X')}
         and (X.TransDate < B.TransDate or (X.TransDate = B.TransDate and X.IDNum < B.IDNum)
              or (X.TransDate = B.TransDate and X.IDNum = B.IDNum and X.ItemID <= B.ItemID))) as LineNo,
       B.TransDate, B.IDNum, isnull(M.LastName + ', ' + M.FirstName, B.IDNum) as PatientName,
       coalesce((select L.Description from Build_File..tbCoLabExam L where L.LabExamID = B.ItemID),
                (select S.SectionName from Build_File..tbCoSection S where S.SectionID = B.ItemID), B.ItemID) as ItemName,
       isnull(B.Quantity, 0) as Quantity, isnull(B.Amount, 0) as Amount,
       case when C.IDNum is null then 'NON-PHIC' else 'PHIC' end as Coverage
from Billing..tbBillDailyBill B
left join Patient_Data..tbPatient P on P.IDNum = B.IDNum
left join Patient_Data..tbMaster M on M.HospNum = P.HospNum
left join Medicare..tbMedPatient C on C.IDNum = B.IDNum
where B.RevenueID in ({revenue}) and {dept_period('B')}
order by B.TransDate, B.IDNum, B.ItemID""",
        [("NO.", "LineNo", 4, "int", False), ("DATE", "TransDate", 8, "date", False),
         ("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
         ("EXAMINATION", "ItemName", 20, "text", False), ("QTY", "Quantity", 4, "int", True),
         ("AMOUNT", "Amount", 10, "money", True), ("COVERAGE", "Coverage", 7, "text", False)],
        subtitle="{?ENTER MONTH & YEAR}",
        subtitle2="From {?STARTDATE} to {?ENDDATE}", noun="examination(s)",
        prepared="{?USERID}")


dept_logbook("LabLogBook.rpt", "LABORATORY LOGBOOK", "The laboratory's examinations of a period, numbered on.", "'LB'")
dept_logbook("XrayLogBook.rpt", "X-RAY LOGBOOK", "The X-ray examinations of a period, numbered on.", "'XR'")
dept_logbook("ORLogBook.rpt", "OPERATING ROOM LOGBOOK", "The operating room's charges of a period, numbered on.", "'OR'")
dept_logbook("OPDCensusRTPCR.rpt", "OPD CENSUS (RT-PCR)",
             "The laboratory examinations of out-patients and admissions of a period (the RT-PCR census).", "'LB'")

add("AgingReportAllByRange.rpt", "PHILHEALTH AGING REPORT",
    "Unpaid balances of the claims transmitted in a period, aged by days since transmittal as of the period's end.",
    P_SE,
    f"""select Z.*, case when Z.Days <= 30 then Z.Balance else 0 end as Days30,
       case when Z.Days > 30 and Z.Days <= 60 then Z.Balance else 0 end as Days60,
       case when Z.Days > 60 and Z.Days <= 90 then Z.Balance else 0 end as Days90,
       case when Z.Days > 90 then Z.Balance else 0 end as Over90
from (select C.IDNum, {PN} as PatientName, C.TransDate, {MT} as MemberTypeName,
             {HC} + {PF} - {PAID} as Balance, datediff(day, C.TransDate, {{?@ENDDATE}}) as Days
      from {{table Claim}} C
      {JOIN}
      where {period('C.TransDate')}) Z
where Z.Balance > 0
order by Z.MemberTypeName, Z.TransDate, Z.PatientName""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTED", "TransDate", 9, "date", False), ("BALANCE", "Balance", 10, "money", True),
     ("0-30 DAYS", "Days30", 9, "money", True), ("31-60 DAYS", "Days60", 9, "money", True),
     ("61-90 DAYS", "Days90", 9, "money", True), ("OVER 90", "Over90", 9, "money", True)],
    tables=CLAIM_TABLES, group="MemberTypeName", subtitle="Transmitted " + SUB_SE[8:], noun="claim(s)",
    landscape=True)


def aging_year(file, title, about, by_trans, grouped, summary, member_param=None):
    col = "C.TransDate" if by_trans else "C.DcrDate"
    params = ([(member_param, "text")] if member_param else []) + [("@INTYEAR", "number")]
    where = f"year({col}) = {{?@INTYEAR}}" + (f" and {member(member_param)}" if member_param else "")
    cols = [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
            ("DISCHARGED" if not by_trans else "TRANSMITTED", "RefDate", 9, "date", False),
            ("CLAIM", "TotalClaim", 10, "money", True), ("PAID", "Payments", 10, "money", True),
            ("BALANCE", "Balance", 10, "money", True), ("DAYS", "Days", 5, "int", False)]
    if summary:
        cols = [("MONTH", "MonthNo", 12, "int", False), ("CLAIMS", "Claims", 6, "int", True),
                ("CLAIM", "TotalClaim", 10, "money", True), ("PAID", "Payments", 10, "money", True),
                ("BALANCE", "Balance", 10, "money", True)]
        query = f"""select month({col}) as MonthNo, count(*) as Claims,
       sum({HC} + {PF}) as TotalClaim, sum({PAID}) as Payments, sum({HC} + {PF} - {PAID}) as Balance,
       {MT} as MemberTypeName
from {{table Claim}} C
{JOIN}
where {where}
group by {MT}, month({col})
order by 6, 1"""
    else:
        query = f"""select C.IDNum, {PN} as PatientName, {col} as RefDate, {MT} as MemberTypeName,
       {HC} + {PF} as TotalClaim, {PAID} as Payments, {HC} + {PF} - {PAID} as Balance,
       datediff(day, {col}, getdate()) as Days
from {{table Claim}} C
{JOIN}
where {where}
order by {'4, ' if grouped else ''}3, 2"""
    add(file, title, about, params, query, cols, tables=CLAIM_TABLES,
        group="MemberTypeName" if (grouped or summary) else None,
        subtitle="Year {?@INTYEAR}" + (" - member type {?" + member_param + "}" if member_param else ""),
        noun="claim(s)" if not summary else "month(s)")


aging_year("AgingReportAllByYear.rpt", "PHILHEALTH AGING REPORT BY YEAR",
           "Balances of the claims discharged in a year, each with its days since discharge.", False, False, False)
aging_year("AgingReportAllByYearGrouped.rpt", "PHILHEALTH AGING REPORT BY YEAR (BY MEMBER TYPE)",
           "Balances of the claims discharged in a year, grouped by member type.", False, True, False)
aging_year("AgingReportAllByYearGroupedSummary.rpt", "PHILHEALTH AGING SUMMARY BY YEAR",
           "The claims discharged in a year, month by month within each member type.", False, True, True)
aging_year("AgingReportAllByTransYear.rpt", "PHILHEALTH AGING REPORT BY TRANSMITTAL YEAR",
           "Balances of the claims transmitted in a year.", True, False, False)
aging_year("AgingRepAllByTransYearGrouped.rpt", "PHILHEALTH AGING BY TRANSMITTAL YEAR (BY MEMBER TYPE)",
           "Balances of the claims transmitted in a year, grouped by member type.", True, True, False)
aging_year("AgingRepAllByTransYearGroupedSummary.rpt", "PHILHEALTH AGING SUMMARY BY TRANSMITTAL YEAR",
           "The claims transmitted in a year, month by month within each member type.", True, True, True)
aging_year("AgingReportByYearORIG.rpt", "PHILHEALTH AGING REPORT BY YEAR AND MEMBER TYPE",
           "Balances of one member type's claims discharged in a year.", False, True, False, "@STRMEMBERTYPE")
aging_year("AgingReportByTransYear.rpt", "PHILHEALTH AGING REPORT BY TRANSMITTAL YEAR AND MEMBER TYPE",
           "Balances of one member type's claims transmitted in a year.", True, True, False, "@STRMEMBERTYPE")
aging_year("AgingReportByYear.rpt", "AGING BY YEAR",
           "Balances of one member type's claims discharged in a year (the third viewer's yearly aging).",
           False, True, False, "@STRMEMBERTYPE")

add("DailyMedicareActual.rpt", "DAILY MEDICARE DEDUCTIONS",
    "The insurer's deductions of the claims computed in a period, by category.",
    [("USERID", "text"), ("STARTDATE", "text"), ("ENDDATE", "text")],
    f"""select C.IDNum, {PN} as PatientName, C.DcrDate, isnull(A.MedRoomBoard, 0) as RoomBoard,
       isnull(A.MedDrug, 0) as Drugs, isnull(A.MedOthers, 0) as Others, isnull(A.MedOR, 0) as ORFee,
       {PF} as ProfessionalFee, {HC} + {PF} as TotalClaim, {MT} as MemberTypeName
from {{table Claim}} C
join {{table Actual}} A on A.IDNum = C.IDNum
left join Medicare..tbMedType T on T.Code = C.MemberType
where {period('C.DcrDate', 'STARTDATE', 'ENDDATE')}
order by C.DcrDate, 2""",
    [("ADMISSION NO.", "IDNum", 8, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("DISCHARGED", "DcrDate", 8, "date", False), ("ROOM & BOARD", "RoomBoard", 9, "money", True),
     ("DRUGS", "Drugs", 9, "money", True), ("OTHERS", "Others", 9, "money", True), ("O.R.", "ORFee", 8, "money", True),
     ("PROF. FEE", "ProfessionalFee", 9, "money", True), ("TOTAL", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, landscape=True, subtitle="Period: {?STARTDATE} to {?ENDDATE}", noun="claim(s)",
    prepared="{?USERID}")

MANDATORY_FRONT_PARAMS = [("@STARTDATE", "date"), ("ENCODER", "text"), ("SIGNATORY", "text"), ("MONTH", "text"),
                          ("ACCREDITATIONNO", "text"), ("HOSPITALNAME", "text"), ("STREET", "text"),
                          ("MUNICIPALITY", "text"), ("PROVINCE", "text"), ("ZIPCODE", "text"), ("REGION", "text"),
                          ("CATEGORY", "text"), ("DOHAUTHORIZEDBEDS", "text"), ("PHICACCREDITEDBEDS", "text")]
for file, about in (("MandatoryReportNewFront.rpt", "The front portion of the mandatory monthly hospital report."),
                    ("MandatoryReportNewFrontNew.rpt",
                     "The front portion of the mandatory monthly hospital report, newer layout.")):
    add(file, "MANDATORY MONTHLY HOSPITAL REPORT", about + " The month's claims by member type.",
        MANDATORY_FRONT_PARAMS,
        f"""select {MT} as MemberTypeName, count(*) as Claims, sum(isnull(C.PatientDays, 0)) as Days,
       sum({HC}) as HospitalClaim, sum({PF}) as ProfessionalFee, sum({HC} + {PF}) as TotalClaim
from {{table Claim}} C
{JOIN}
where year(C.DcrDate) = year({{?@STARTDATE}}) and month(C.DcrDate) = month({{?@STARTDATE}})
group by {MT}
order by 1""",
        [("MEMBER TYPE", "MemberTypeName", 20, "text", False), ("CLAIMS", "Claims", 7, "int", True),
         ("DAYS", "Days", 7, "int", True), ("HOSPITAL", "HospitalClaim", 11, "money", True),
         ("PROF. FEE", "ProfessionalFee", 11, "money", True), ("TOTAL", "TotalClaim", 11, "money", True)],
        tables=CLAIM_TABLES, header=("HOSPITALNAME", "STREET"),
        subtitle="Accreditation No. {?ACCREDITATIONNO} - {?CATEGORY} - Region {?REGION} - {?MUNICIPALITY}, {?PROVINCE} {?ZIPCODE}",
        subtitle2="Month of {?MONTH} - DOH authorized beds {?DOHAUTHORIZEDBEDS}, PhilHealth accredited beds {?PHICACCREDITEDBEDS}",
        noun="member type(s)", prepared="{?ENCODER}", checked="{?SIGNATORY}",
        signers=("Encoder", "Hospital Signatory"))


def top_sub(name, title, query, cols):
    body = [f'begin subreport "{name}"', '  parameter @STARTDATE text', '  parameter @ENDDATE text', '  query',
            "  " + query.strip().replace("\n", "\n  "), '  end query',
            '  section reportheader height=16', f'    text "{title}" x=0 y=2 w=540 bold size=9',
            '  section detail height=12']
    x = 0
    for caption, field, w, kind in cols:
        fmt = ' align=right format="###,###,##0.00"' if kind == "money" else (' align=right' if kind == "int" else '')
        body.append(f'    field {field} x={x} y=0 w={w - 2}{fmt}')
        x += w
    body.append('end subreport')
    return "\n".join(body)


TOP_DX = f"""select top 10 isnull(C.AdmDiagnosis, 'NOT GIVEN') as Item, count(*) as Cases
from Medicare..tbMedPatient C where {period('C.DcrDate')}
group by isnull(C.AdmDiagnosis, 'NOT GIVEN') order by 2 desc, 1"""
TOP_PROC = f"""select top 10 isnull(D.ServicePerformed, D.DocCode) as Item, count(*) as Cases
from Medicare..tbMedDoctors D join Medicare..tbMedPatient C on C.IDNum = D.IDNum
where D.DocType in ('S', 'S2') and {period('C.DcrDate')}
group by isnull(D.ServicePerformed, D.DocCode) order by 2 desc, 1"""


def keyword_sub(words):
    cond = " or ".join(f"upper(isnull(D.ServicePerformed, '')) like '%{w}%'" for w in words)
    return f"""select isnull(D.ServicePerformed, '') as Item, count(*) as Cases
from Medicare..tbMedDoctors D join Medicare..tbMedPatient C on C.IDNum = D.IDNum
where ({cond}) and {period('C.DcrDate')}
group by isnull(D.ServicePerformed, '') order by 2 desc, 1"""


MORTALITY = f"""select {MT} as Item, count(*) as Cases
from Medicare..tbMedPatient C left join Medicare..tbMedType T on T.Code = C.MemberType
where C.PatientCondition = 'E' and {period('C.DcrDate')} group by {MT} order by 1"""
REFERRALS = f"""select top 5 isnull(O.HospitalName, 'NOT GIVEN') as Item, count(*) as Cases
from Medicare..tbPHICOtherHospital O join Medicare..tbMedPatient C on C.MemberNumber = O.MemberNumber
where {period('C.DcrDate')} group by isnull(O.HospitalName, 'NOT GIVEN') order by 2 desc, 1"""
SUBCOLS = [("", "Item", 440, "text"), ("", "Cases", 100, "int")]
back_subs = [top_sub("Top10CausesofConfinemet.rpt", "TEN LEADING CAUSES OF CONFINEMENT", TOP_DX, SUBCOLS),
             top_sub("Top10Procedures.rpt", "TEN LEADING PROCEDURES", TOP_PROC, SUBCOLS),
             top_sub("SurgicalSterilization.rpt", "SURGICAL STERILIZATION", keyword_sub(["LIGATION", "VASECTOMY"]), SUBCOLS),
             top_sub("ObstetricalProcedure.rpt", "OBSTETRICAL PROCEDURES", keyword_sub(["DELIVERY", "DILATATION"]), SUBCOLS),
             top_sub("CeasarianSection.rpt", "CAESAREAN SECTIONS", keyword_sub(["CESAREAN", "CAESAREAN", "CEASARIAN"]), SUBCOLS),
             top_sub("MortalityCensus.rpt", "MORTALITY CENSUS", MORTALITY, SUBCOLS),
             top_sub("Top5Referrals.rpt", "FIVE LEADING REFERRALS", REFERRALS, SUBCOLS)]
PERIOD_LINKS = "link=@STARTDATE:?@STARTDATE link=@ENDDATE:?@ENDDATE"
back_slots = [(n, PERIOD_LINKS)
              for n in ["Top10CausesofConfinemet.rpt", "Top10Procedures.rpt", "SurgicalSterilization.rpt",
                        "ObstetricalProcedure.rpt", "CeasarianSection.rpt", "MortalityCensus.rpt", "Top5Referrals.rpt"]]
add("MandatoryReportBackNEW.rpt", "MANDATORY MONTHLY HOSPITAL REPORT (BACK PORTION)",
    "The back portion of the mandatory monthly hospital report: the month's discharges by member type, then the "
    "leading causes, procedures, sterilizations, obstetrical procedures, caesarean sections, deaths and referrals.",
    P_SE + [("ADMINISTRATOR", "text"), ("PREPAREDBY", "text")],
    f"""select {MT} as MemberTypeName, count(*) as Discharges, sum(isnull(C.PatientDays, 0)) as Days
from {{table Claim}} C
{JOIN}
where {period('C.DcrDate')}
group by {MT}
order by 1""",
    [("MEMBER TYPE", "MemberTypeName", 30, "text", False), ("DISCHARGES", "Discharges", 10, "int", True),
     ("PATIENT DAYS", "Days", 10, "int", True)],
    tables=CLAIM_TABLES, subtitle=SUB_SE, noun="member type(s)", prepared="{?PREPAREDBY}",
    checked="{?ADMINISTRATOR}", signers=("Prepared by", "Hospital Administrator"),
    subreports=back_subs, footer_subreports=back_slots)

for file, title, about in (
        ("ReportPHICPatientsWithClaims.rpt", "PATIENTS WITH PHILHEALTH CLAIMS (DAILY DISCHARGES)",
         "The patients discharged in a period who have a claim, with its amounts."),
        ("ReportPHICPatientsWithClaims_Formated.rpt", "PATIENTS WITH PHILHEALTH CLAIMS (DAILY DISCHARGES)",
         "The patients discharged in a period who have a claim, day by day.")):
    add(file, title, about, P_SE,
        claim_list(period("C.DcrDate"), order=("5, C.DcrDate, 2" if "Formated" in file else "C.DcrDate, 2")),
        CLAIM_COLS, tables=CLAIM_TABLES, subtitle=SUB_SE, noun="patient(s)",
        group="MemberTypeName" if "Formated" in file else None)


def refundable(file, title, about, key_param, key_col, refunded):
    # Refunds still due are those of the payments of the period; refunds made, those made in the period.
    where = f"{period('Y.RefundDate' if refunded else 'Y.DatePaid')} and ({{?{key_param}}} is null or {{?{key_param}}} = '' or {key_col} = {{?{key_param}}})"
    where += " and isnull(Y.RefundAmount, 0) > 0" + (" and Y.RefundDate is not null" if refunded else "")
    add(file, title, about,
        P_SE + [(key_param, "text"), ("COMPANY", "text"), ("PREPAREDBY", "text"), ("CHECKEDBY", "text")],
        payment_list(where),
        [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
         ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
         ("PAID", "Amount", 10, "money", True), ("REFUNDABLE", "RefundAmount", 10, "money", True)]
        + ([("REFUNDED", "RefundDate", 9, "date", False)] if refunded else []),
        tables=PAY_TABLES, subtitle="{?COMPANY}", subtitle2=SUB_SE, noun="payment(s)", prepared="{?PREPAREDBY}",
        checked="{?CHECKEDBY}", signers=("Prepared by", "Checked by"))


refundable("ReportRefundablePerCompany.rpt", "REFUNDABLE PER COMPANY",
           "Over-payments of the insurer still to be refunded, for the patients of a company.", "@ACCOUNTNUM",
           "(select E.EmployerNum from Medicare..tbMedMember E where E.MemberNumber = C.MemberNumber)", False)
refundable("ReportRefundablePerCompanyRefunded.rpt", "REFUNDED PER COMPANY",
           "Over-payments of the insurer already refunded, for the patients of a company.", "@ACCOUNTNUM",
           "(select E.EmployerNum from Medicare..tbMedMember E where E.MemberNumber = C.MemberNumber)", True)
refundable("ReportRefundablePersonal.rpt", "REFUNDABLE PERSONAL",
           "Over-payments of the insurer still to be refunded to a patient.", "@HOSPNUM", "C.HospNum", False)
refundable("ReportRefundablePersonalRefunded.rpt", "REFUNDED PERSONAL",
           "Over-payments of the insurer already refunded to a patient.", "@HOSPNUM", "C.HospNum", True)

add("MedicareYearlyClassification.rpt", "DOH REPORT: PHILHEALTH CLAIMS BY CLASSIFICATION",
    "The year's claims by member type and case type, for the Department of Health.",
    P_SE + [("PREPAREDBY", "text")],
    f"""select {MT} as MemberTypeName, isnull(C.CaseType, 'O') as CaseType, count(*) as Claims,
       sum({HC}) as HospitalClaim, sum({PF}) as ProfessionalFee, sum({HC} + {PF}) as TotalClaim
from {{table Claim}} C
{JOIN}
where {period('C.DcrDate')}
group by {MT}, isnull(C.CaseType, 'O')
order by 1, 2""",
    [("MEMBER TYPE", "MemberTypeName", 18, "text", False), ("CASE TYPE", "CaseType", 8, "text", False),
     ("CLAIMS", "Claims", 7, "int", True), ("HOSPITAL", "HospitalClaim", 11, "money", True),
     ("PROF. FEE", "ProfessionalFee", 11, "money", True), ("TOTAL", "TotalClaim", 11, "money", True)],
    tables=CLAIM_TABLES, group="MemberTypeName", subtitle=SUB_SE, noun="classification(s)", prepared="{?PREPAREDBY}")

add("UnpaidPHICUnderPayment.rpt", "PHIC UNDERPAYMENT",
    "Claims of a period paid less than claimed, for a company (or every one).",
    [("@ACCOUNTNUM", "text")] + P_SE + [("ADDRESS", "text"), ("COMPANYNAME", "text"), ("USER", "text"),
                                        ("COLLECTIONOFFICER", "text")],
    f"""select * from ({claim_list(period('C.DcrDate'), order='C.DcrDate').replace(chr(10) + 'order by C.DcrDate', '')}
  and ({{?@ACCOUNTNUM}} is null or {{?@ACCOUNTNUM}} = '' or C.HospNum = {{?@ACCOUNTNUM}}
       or (select E.EmployerNum from Medicare..tbMedMember E where E.MemberNumber = C.MemberNumber) = {{?@ACCOUNTNUM}})
) U where U.Balance > 0
order by U.DcrDate, U.PatientName""",
    BALANCE_COLS, tables=CLAIM_TABLES, subtitle="{?COMPANYNAME}", subtitle2=SUB_SE, noun="claim(s)",
    prepared="{?USER}", checked="{?COLLECTIONOFFICER}", signers=("Prepared by", "Collection Officer"))

R.append({"files": ["ReportReasonUnderpayment.rpt"], "text": """# The underpayment letter of one claim: what was claimed, what the insurer paid and why it is short.
report "Underpayment letter"
page size=letter margin=0.75in
font family=Times size=11

parameter ADMNUMBER text

table Claim Medicare.dbo.tbMedPatient
query
select C.IDNum, isnull(C.LastName + ', ' + C.FirstName, C.IDNum) as PatientName, C.AdmDate, C.DcrDate,
       isnull(C.MemberNumber, '') as MemberNumber, isnull(C.TransmittalNum, '') as TransmittalNum,
       isnull(A.MedRoomBoard, 0) + isnull(A.MedDrug, 0) + isnull(A.MedOthers, 0) + isnull(A.MedOR, 0)
         + isnull((select sum(D.MedicarePF) from Medicare..tbMedDoctors D where D.IDNum = C.IDNum), 0) as Claimed,
       isnull((select sum(Y.Amount) from Medicare..tbMedPayment Y where Y.IdNum = C.IDNum), 0) as Paid,
       isnull((select max(L.Document) from Medicare..tbMedLetterOfUnderpaid L where L.Idnum = C.IDNum), '') as Reason,
       (select max(Company) from Patient_Data..tbHospitalInfo) as HospitalName,
       (select max(Address1) from Patient_Data..tbHospitalInfo) as HospitalAddress
from {table Claim} C
left join Medicare..tbMedActual A on A.IDNum = C.IDNum
where C.IDNum = {?ADMNUMBER}
end query

section reportheader height=60
  field HospitalName x=0 y=0 w=504 size=14 bold align=center
  field HospitalAddress x=0 y=18 w=504 size=9 align=center
  text "{#printdate|mmmm d, yyyy}" x=0 y=44 w=504

section detail height=300
  text "PHILHEALTH REGIONAL OFFICE" x=0 y=0 w=504 bold
  text "Re: Underpayment of the claim of {PatientName} (admission {IDNum}, member no. {MemberNumber})" x=0 y=30 w=504 grow
  text "Dear Sir/Madam:" x=0 y=60 w=504
  text "We respectfully ask for the re-evaluation of the above claim, confined from {AdmDate|MM/dd/yyyy} to {DcrDate|MM/dd/yyyy} and transmitted under {TransmittalNum}." x=0 y=84 w=504 grow
  text "Amount claimed:" x=40 y=130 w=150
  field Claimed x=200 y=130 w=100 align=right format="###,###,##0.00"
  text "Amount paid:" x=40 y=146 w=150
  field Paid x=200 y=146 w=100 align=right format="###,###,##0.00"
  text "Difference:" x=40 y=162 w=150 bold
  text "{Claimed}" x=200 y=162 w=100 align=right bold
  text "Reason given: {Reason}" x=0 y=190 w=504 grow
  text "Very truly yours," x=300 y=240 w=204
  line x=300 y=280 w=204 width=0.5
  text "Claims Section" x=300 y=283 w=204 align=center

section pagefooter height=14
  text "Page {#page} of {#pages}" x=304 y=3 w=200 size=7 align=right
"""})

for file, title, about, params, where, order in (
        ("RefundablePerOR.rpt", "MEDICARE REFUNDABLE PER O.R.",
         "Over-payments still to be refunded of one official receipt.",
         [("@MEMBERTYPE", "text"), ("TITLE", "text"), ("@ORNUMBER", "text"), ("HOSPITALNAME", "text"),
          ("HOSPITALADDRESS", "text")],
         f"Y.ORNumber = {{?@ORNUMBER}} and isnull(Y.RefundAmount, 0) > 0 and {member('@MEMBERTYPE')}", None),
        ("PaymentRegisterByDate.rpt", "PAYMENT REGISTER", "The insurer's payments received in a period.",
         [("@MEMBERTYPE", "text"), ("TITLE", "text")] + P_SE + [("HOSPITALNAME", "text"), ("HOSPITALADDRESS", "text")],
         f"{period('Y.DatePaid')} and {member('@MEMBERTYPE')}", None),
        ("PaymentRegister.rpt", "PAYMENT REGISTER", "The insurer's payments of one official receipt.",
         [("@MEMBERTYPE", "text"), ("TITLE", "text"), ("@ORNUMBER", "text"), ("HOSPITALNAME", "text"),
          ("HOSPITALADDRESS", "text")],
         f"Y.ORNumber = {{?@ORNUMBER}} and {member('@MEMBERTYPE')}", None),
        ("PaymentRegisterAll.rpt", "PAYMENT REGISTER (ALL MEMBER TYPES)",
         "The insurer's payments of one official receipt, every member type.",
         [("TITLE", "text"), ("@ORNUMBER", "text"), ("HOSPITALNAME", "text"), ("HOSPITALADDRESS", "text")],
         "Y.ORNumber = {?@ORNUMBER}", None)):
    add(file, title, about, params, payment_list(where), PAY_COLS, tables=PAY_TABLES,
        header=("HOSPITALNAME", "HOSPITALADDRESS"), subtitle="{?TITLE}",
        subtitle2=(SUB_SE if "ByDate" in file else "O.R. No. {?@ORNUMBER}"), noun="payment(s)",
        group="MemberTypeName")

add("ScheduleOfUnderPaymentPerOR.rpt", "SCHEDULE OF UNDERPAYMENT PER O.R.",
    "The claims of one official receipt that the insurer paid short, with the difference.",
    [("@ORNUMBER", "text"), ("@MEMBERTYPE", "text"), ("TITLE", "text"), ("HOSPITALNAME", "text"),
     ("HOSPITALADDRESS", "text")],
    f"""select * from ({claim_list(f"C.IDNum in (select Y.IdNum from Medicare..tbMedPayment Y where Y.ORNumber = {{?@ORNUMBER}}) and {member('@MEMBERTYPE')}").replace(chr(10) + 'order by C.DcrDate, 2', '')}) U
where U.Balance > 0 order by U.PatientName""",
    BALANCE_COLS, tables=CLAIM_TABLES, header=("HOSPITALNAME", "HOSPITALADDRESS"), subtitle="{?TITLE}",
    subtitle2="O.R. No. {?@ORNUMBER}", noun="claim(s)")

add("Summary_LogBook.rpt", "SUMMARY LOGBOOK",
    "The month's PhilHealth cases by member type, counted on from the starting case and the previous month's count.",
    [("STARTCOUNT", "number"), ("@STARTDATE", "text"), ("@ENDDATE", "text"), ("PREVIOUSMONTH", "number"),
     ("@USERID", "text", ""), ("SIGNATORY", "text", ""), ("CURRENTDISCH", "number", "0")],
    f"""select {MT} as MemberTypeName, count(*) as Cases, sum(isnull(C.PatientDays, 0)) as Days,
       min(isnull({{?STARTCOUNT}}, 1)) as FirstCase, min(isnull({{?PREVIOUSMONTH}}, 0)) as PreviousMonth,
       {HOSP}
from {{table Claim}} C
{JOIN}
where {period('C.DcrDate')}
group by {MT}
order by 1""",
    [("MEMBER TYPE", "MemberTypeName", 30, "text", False), ("CASES", "Cases", 10, "int", True),
     ("PATIENT DAYS", "Days", 10, "int", True)],
    tables=CLAIM_TABLES, header="query", subtitle=SUB_SE,
    subtitle2="Cases numbered from {?STARTCOUNT}; previous month {?PREVIOUSMONTH}", noun="member type(s)",
    checked="{?SIGNATORY}", signers=("Claims Section", "Signatory"))

add("MedicarePaymentReportDetails.rpt", "MEDICARE PAYMENT REPORT",
    "The details of one official receipt of the insurer: the claims it paid and the split by category.",
    [("@ORNUMBER", "text"), ("@ORDATE", "text")],
    payment_list("Y.ORNumber = {?@ORNUMBER} and ({?@ORDATE} is null or {?@ORDATE} = '' or "
                 "(Y.DatePaid >= {?@ORDATE} and Y.DatePaid < dateadd(day, 1, {?@ORDATE})))"),
    PAY_COLS, tables=PAY_TABLES, subtitle="O.R. No. {?@ORNUMBER} of {?@ORDATE}", noun="payment(s)")
add("MedicarePaymentReportDetails_byDateRange.rpt", "LIST OF PAYMENT BY DATE",
    "The insurer's payments received in a period, receipt by receipt.", P_SE,
    payment_list(period("Y.DatePaid"), order="Y.ORNumber, Y.DatePaid, 2"), PAY_COLS, tables=PAY_TABLES,
    subtitle=SUB_SE, group="ORNumber", noun="payment(s)")

add("DoctorsPatientWithPhilhealth.rpt", "DOCTORS' PATIENTS WITH PHILHEALTH",
    "Each doctor's patients discharged in a period with a claim, and the fees claimed.", P_SE,
    doctor_list(period("C.DcrDate")),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("SERVICE", "ServicePerformed", 20, "text", False),
     ("ACTUAL PF", "ActualPF", 10, "money", True), ("PHIC PF", "MedicarePF", 10, "money", True)],
    tables=DOCTOR_TABLES, group="DoctorName", subtitle=SUB_SE, noun="patient(s)", landscape=True)
add("DoctorsPatientWithPhilhealthPerDoctor.rpt", "DOCTOR'S PATIENTS WITH PHILHEALTH",
    "One doctor's patients discharged in a period with a claim, and the fees claimed.",
    P_SE + [("@DOCTORID", "text")],
    doctor_list(period("C.DcrDate"), extra_where=" and D.DocCode = {?@DOCTORID}"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("SERVICE", "ServicePerformed", 20, "text", False),
     ("ACTUAL PF", "ActualPF", 10, "money", True), ("PHIC PF", "MedicarePF", 10, "money", True)],
    tables=DOCTOR_TABLES, group="DoctorName", subtitle=SUB_SE, noun="patient(s)", landscape=True)

DAILY_COLS = [("ADMISSION NO.", "IDNum", 8, "text", False), ("PATIENT", "PatientName", 18, "text", False),
              ("DISCHARGED", "DcrDate", 8, "date", False), ("MEMBER TYPE", "MemberTypeName", 10, "text", False),
              ("HOSPITAL", "HospitalClaim", 10, "money", True), ("PROF. FEE", "ProfessionalFee", 10, "money", True),
              ("TOTAL", "TotalClaim", 10, "money", True)]
add("DailyMedicare.rpt", "MEDICARE DEDUCTIONS / CLAIMS REPORT",
    "The claims discharged in a period, each with its deductions.",
    [("@STRUSERID", "text")] + P_SE, claim_list(period("C.DcrDate"), hosp=True), DAILY_COLS, tables=CLAIM_TABLES,
    header="query", subtitle=SUB_SE, noun="claim(s)", prepared="{?@STRUSERID}")
add("Summary_DailyMedicare.rpt", "MEDICARE DEDUCTIONS / CLAIMS SUMMARY",
    "The claims discharged in a period, summed by member type.",
    [("USERID", "text"), ("STARTDATE", "text"), ("ENDDATE", "text")],
    f"""select {MT} as MemberTypeName, count(*) as Claims, sum({HC}) as HospitalClaim, sum({PF}) as ProfessionalFee,
       sum({HC} + {PF}) as TotalClaim, {HOSP}
from {{table Claim}} C
{JOIN}
where {period('C.DcrDate', 'STARTDATE', 'ENDDATE')}
group by {MT}
order by 1""",
    [("MEMBER TYPE", "MemberTypeName", 20, "text", False), ("CLAIMS", "Claims", 7, "int", True),
     ("HOSPITAL", "HospitalClaim", 11, "money", True), ("PROF. FEE", "ProfessionalFee", 11, "money", True),
     ("TOTAL", "TotalClaim", 11, "money", True)],
    tables=CLAIM_TABLES, header="query", subtitle="Period: {?STARTDATE} to {?ENDDATE}", noun="member type(s)",
    prepared="{?USERID}")

add("ListOfHospiltalConsultants.rpt", "LIST OF HOSPITAL CONSULTANTS",
    "The hospital's doctors with their PhilHealth accreditation.", [],
    """select isnull(B.LastName, '') + ', ' + isnull(B.FirstName, '') as DoctorName, B.DoctorID,
       isnull(B.PhilHealthNum, '') as PhilHealthNum, isnull(B.PHICValidFrom, '') as ValidFrom,
       isnull(B.PHICExpireDate, '') as ValidUntil, isnull(B.TIN, '') as TIN
from Build_File..tbcoDoctor B
order by 1""",
    [("DOCTOR", "DoctorName", 24, "text", False), ("CODE", "DoctorID", 6, "text", False),
     ("ACCREDITATION NO.", "PhilHealthNum", 14, "text", False), ("VALID FROM", "ValidFrom", 10, "text", False),
     ("VALID UNTIL", "ValidUntil", 10, "text", False), ("TIN", "TIN", 12, "text", False)],
    noun="consultant(s)")

licensing_sub = top_sub("LicensingServices", "SERVICES RENDERED TO PHILHEALTH PATIENTS", f"""select isnull(D.ServicePerformed, 'NOT GIVEN') as Item, count(*) as Cases
from Medicare..tbMedDoctors D join Medicare..tbMedPatient C on C.IDNum = D.IDNum
where {period('C.DcrDate')} group by isnull(D.ServicePerformed, 'NOT GIVEN') order by 2 desc, 1""", SUBCOLS)
add("PHICLicensingReport.rpt", "PHIC LICENSING REPORT",
    "The period's PhilHealth discharges by member type, with the services rendered, for the hospital's licensing.",
    P_SE + [("PREPAREDBY", "text")],
    f"""select {MT} as MemberTypeName, count(*) as Discharges, sum(isnull(C.PatientDays, 0)) as Days,
       sum({HC} + {PF}) as TotalClaim
from {{table Claim}} C
{JOIN}
where {period('C.DcrDate')}
group by {MT}
order by 1""",
    [("MEMBER TYPE", "MemberTypeName", 24, "text", False), ("DISCHARGES", "Discharges", 9, "int", True),
     ("PATIENT DAYS", "Days", 9, "int", True), ("CLAIMED", "TotalClaim", 11, "money", True)],
    tables=CLAIM_TABLES, subtitle=SUB_SE, noun="member type(s)", prepared="{?PREPAREDBY}",
    subreports=[licensing_sub], footer_subreports=[("LicensingServices", PERIOD_LINKS)])

add("ReportPHICPaymentSummary.rpt", "PHIC PAYMENT SUMMARY",
    "The insurer's payments received in a period, summed by member type.", P_SE,
    f"""select {MT} as MemberTypeName, count(*) as Payments, sum(Y.Amount) as Amount, sum(isnull(Y.Tax, 0)) as Tax,
       sum(Y.Amount - isnull(Y.Tax, 0)) as Net
from {{table Payment}} Y
left join Medicare..tbMedPatient C on C.IDNum = Y.IdNum
left join Medicare..tbMedType T on T.Code = C.MemberType
where {period('Y.DatePaid')}
group by {MT}
order by 1""",
    [("MEMBER TYPE", "MemberTypeName", 24, "text", False), ("PAYMENTS", "Payments", 8, "int", True),
     ("AMOUNT", "Amount", 11, "money", True), ("TAX", "Tax", 10, "money", True), ("NET", "Net", 11, "money", True)],
    tables=PAY_TABLES, subtitle=SUB_SE, noun="member type(s)")

ADM_COLS = [("NO.", "CaseNo", 4, "int", False), ("ADMISSION NO.", "IDNum", 9, "text", False),
            ("PATIENT", "PatientName", 20, "text", False), ("ADMITTED", "AdmDate", 9, "date", False),
            ("MEMBER NO.", "MemberNumber", 11, "text", False), ("MEMBER TYPE", "MemberTypeName", 10, "text", False)]


def adm_logbook(file, title, about, where, start="1", params=P_SE, tables=None):
    add(file, title, about, params,
        f"""select {start} + (select count(*) from Medicare..tbMedPatient X where {where.replace('C.', 'X.')}
         and (X.AdmDate < C.AdmDate or (X.AdmDate = C.AdmDate and X.IDNum <= C.IDNum))) as CaseNo, C.IDNum, {PN} as PatientName,
       C.AdmDate, isnull(C.MemberNumber, '') as MemberNumber, {MT} as MemberTypeName
from Medicare..tbMedPatient C
left join Medicare..tbMedType T on T.Code = C.MemberType
where {where}
order by C.AdmDate, C.IDNum""", ADM_COLS, tables=tables or [], subtitle=SUB_SE, noun="admission(s)")


adm_logbook("PHICLogbook_Admission.rpt", "ADMISSION LOGBOOK (PHILHEALTH)",
            "The PhilHealth admissions of a period.", f"{period('C.AdmDate')} and C.IDNum not like '%B'", "0")
adm_logbook("PHICLogbook_EmergencyRoom.rpt", "EMERGENCY ROOM LOGBOOK (PHILHEALTH)",
            "The PhilHealth patients of a period who came through the emergency room.",
            f"{period('C.AdmDate')} and C.IDNum in (select O.IDNum from Patient_Data..tbOutPatient O where isnull(O.ERNum, '') <> '')",
            "0")
add("DailyAdmissionLogbook.rpt", "DAILY ADMISSION LOGBOOK",
    "The PhilHealth admissions of a period, numbered on from the starting case and page.",
    P_SE + [("PAGESTART", "number"), ("CASESTART", "number")],
    f"""select isnull({{?CASESTART}}, 0) + (select count(*) from Medicare..tbMedPatient X where {period('X.AdmDate')}
         and (X.AdmDate < C.AdmDate or (X.AdmDate = C.AdmDate and X.IDNum <= C.IDNum))) as CaseNo, C.IDNum,
       {PN} as PatientName, C.AdmDate, isnull(C.MemberNumber, '') as MemberNumber, {MT} as MemberTypeName
from {{table Claim}} C
left join Medicare..tbMedType T on T.Code = C.MemberType
where {period('C.AdmDate')}
order by C.AdmDate, C.IDNum""", ADM_COLS, tables=[("Claim", "Medicare.dbo.tbMedPatient")], subtitle=SUB_SE,
    subtitle2="Pages numbered on from {?PAGESTART}", noun="admission(s)")

R.append({"files": ["SummaryOfActivitiesForTheMonth.rpt"], "text": """# The claims office's summary of activities for a month: the figures its window collects, as typed.
report "Summary of activities for the month"
page size=letter margin=0.75in
font family=Helvetica size=10

parameter MONTH text
parameter PREVMONTH text
parameter ADMITTED text
parameter NHIP text
parameter DISCHARGED text
parameter REMAINING text
parameter DIRECTOR text
parameter TOTALDISCHARGES text

section reportheader height=70
  field #title x=0 y=0 w=504 size=13 bold align=center
  field #comments x=0 y=16 w=504 size=8 align=center
  text "SUMMARY OF ACTIVITIES FOR THE MONTH" x=0 y=34 w=504 size=11 bold align=center
  text "{?MONTH}" x=0 y=50 w=504 align=center

section detail height=200
  box x=60 y=0 w=384 h=150 width=0.5
  text "PhilHealth patients remaining from the previous month" x=70 y=10 w=280
  text "{?PREVMONTH}" x=354 y=10 w=80 align=right
  text "Admitted this month" x=70 y=30 w=280
  text "{?ADMITTED}" x=354 y=30 w=80 align=right
  text "PhilHealth (NHIP) patients" x=70 y=50 w=280
  text "{?NHIP}" x=354 y=50 w=80 align=right
  text "Discharged this month" x=70 y=70 w=280
  text "{?DISCHARGED}" x=354 y=70 w=80 align=right
  text "Remaining at the end of the month" x=70 y=90 w=280
  text "{?REMAINING}" x=354 y=90 w=80 align=right
  line x=70 y=110 w=364 width=0.5
  text "TOTAL DISCHARGES" x=70 y=120 w=280 bold
  text "{?TOTALDISCHARGES}" x=354 y=120 w=80 align=right bold

section reportfooter height=80
  text "Noted by:" x=280 y=10 w=100
  text "{?DIRECTOR}" x=280 y=45 w=224 align=center bold
  line x=280 y=58 w=224 width=0.5
  text "Medical Director" x=280 y=61 w=224 align=center

section pagefooter height=14
  text "Page {#page} of {#pages}" x=304 y=3 w=200 size=7 align=right
"""})

add("rptQualityObjective.rpt", "PHILHEALTH QUALITY OBJECTIVE REPORT",
    "The claims of a period with the days from discharge to Claim Form 1, computation and transmittal.", P_SE,
    f"""select Q.IDNum, {PN} as PatientName, C.DcrDate, Q.Form1Date, Q.ComputeDate, Q.TransmittalDate,
       datediff(day, C.DcrDate, Q.TransmittalDate) as DaysToTransmit,
       case when datediff(day, C.DcrDate, Q.TransmittalDate) <= 60 then 1 else 0 end as WithinTarget
from {{table Quality}} Q
join Medicare..tbMedPatient C on C.IDNum = Q.IDNum
where {period('C.DcrDate')}
order by C.DcrDate, 2""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("FORM 1", "Form1Date", 9, "date", False),
     ("COMPUTED", "ComputeDate", 9, "date", False), ("TRANSMITTED", "TransmittalDate", 9, "date", False),
     ("DAYS", "DaysToTransmit", 5, "int", False), ("WITHIN TARGET", "WithinTarget", 7, "int", True)],
    tables=[("Quality", "Medicare.dbo.tbQualityObjective")], subtitle=SUB_SE, noun="claim(s)", landscape=True)

REPORTS = R

# ---------------- the second viewer ----------------

HOSPNAME_PARAMS = [("HOSPNAME", "text"), ("HOSPADD", "text")]
TRANSMITTED = "isnull(C.TransmittalNum, '') <> ''"
NOT_TRANSMITTED = "isnull(C.TransmittalNum, '') = ''"


def blank_form(file, title, about, boxes):
    body = [f"# {about}", f'report "{title}"', "page size=letter margin=0.5in", "font family=Helvetica size=9", "",
            "section reportheader height=60",
            "  field #title x=0 y=0 w=540 size=12 bold align=center",
            "  field #comments x=0 y=15 w=540 size=8 align=center",
            f'  text "{title.upper()}" x=0 y=34 w=540 size=11 bold align=center', "",
            f"section detail height={40 + 34 * len(boxes)}"]
    y = 0
    for label in boxes:
        body.append(f'  box x=0 y={y} w=540 h=30 width=0.5')
        body.append(f'  text "{label}" x=4 y={y + 2} w=530 size=7')
        y += 34
    body += ["", "section pagefooter height=14", '  text "Page {#page} of {#pages}" x=340 y=3 w=200 size=7 align=right']
    R.append({"files": [file], "text": "\n".join(body) + "\n"})


blank_form("ClaimForm1.rpt", "PhilHealth Claim Form 1", "The new-format Claim Form 1, blank, to be filled by hand.",
           ["1. PhilHealth Identification Number of the member", "2. Name of member (last, first, middle)",
            "3. Mailing address", "4. Date of birth and sex", "5. Patient's name and relationship to the member",
            "6. Member's signature or thumbmark and date", "7. Employer's certification (for employed members)"])
blank_form("BlankNewClaimForm2.rpt", "PhilHealth Claim Form 2", "The new-format Claim Form 2, blank, to be filled by hand.",
           ["Part I - Health care institution: accreditation number, name and address",
            "Part II - Patient: name, age, sex, admission and discharge date and time, admitting diagnosis",
            "Part III - Hospital charges: room and board, drugs and medicines, X-ray/laboratory/others, operating room",
            "Part IV - Professional fees: accreditation number, name, services, fees",
            "Part V - Certification of the health care institution and the member"])
blank_form("ClaimNewPart5.rpt", "Claim Form 2 - Part V", "Part V of the new-format Claim Form 2, blank.",
           ["Certification of the health care institution: name and signature of the authorized representative",
            "Official capacity and date signed", "Consent to access the patient's record: member or representative",
            "Relationship of the representative to the member and reason for signing on the member's behalf"])
blank_form("BlankNewClaimForm2ForHemo.rpt", "PhilHealth Claim Form 2 (Hemodialysis)",
           "The new-format Claim Form 2 for hemodialysis sessions, blank.",
           ["Part I - Health care institution", "Part II - Patient and the dates of the sessions",
            "Part III - Charges per session", "Part IV - Nephrologist's professional fee per session",
            "Part V - Certification"])

add("ClaimMaternity.rpt", "MATERNITY CARE PACKAGE",
    "The maternity care package record of one admission: the prenatal visit, the menstrual and obstetric history and risks.",
    [("@IDNUM", "text")],
    f"""select C.IDNum, {PN} as PatientName, C.AdmDate, C.DcrDate, isnull(C.MemberNumber, '') as MemberNumber,
       M.PrenatalDate, M.MenstrualHistLMP, isnull(M.ObstetricHist, '') as ObstetricHist,
       isnull(M.ObstetricRisk, '') as ObstetricRisk, M.ExpectedDeliveryDate, {HOSP}
from {{table Claim}} C
left join Medicare..tbMedMaternity M on M.IDNum = C.IDNum
where C.IDNum = {{?@IDNUM}}""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("MEMBER NO.", "MemberNumber", 11, "text", False), ("PRENATAL VISIT", "PrenatalDate", 9, "date", False),
     ("LMP", "MenstrualHistLMP", 9, "date", False), ("OBSTETRIC HISTORY", "ObstetricHist", 12, "text", False),
     ("RISK", "ObstetricRisk", 10, "text", False), ("EXPECTED DELIVERY", "ExpectedDeliveryDate", 9, "date", False)],
    tables=[("Claim", "Medicare.dbo.tbMedPatient")], header="query", landscape=True, noun="record(s)")

add("UnreceivedClaims.rpt", "UNRECEIVED CLAIMS",
    "Claims transmitted in a period that the insurer has not yet acknowledged receiving.", P_SE,
    claim_list(f"{period('C.TransDate')} and C.PHICReceived is null", order="C.TransDate, 2"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTAL", "TransmittalNum", 10, "text", False), ("TRANSMITTED", "TransDate", 9, "date", False),
     ("MEMBER TYPE", "MemberTypeName", 10, "text", False), ("CLAIM", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, subtitle="Transmitted " + SUB_SE[8:], noun="claim(s)")

UNPAID_PARAMS = [("STARTDATE", "text", ""), ("ENDDATE", "text", ""), ("PREPAREDBY", "text"), ("STRUSERID", "text"),
                 ("@STRSTARTDATE", "text"), ("@STRENDDATE", "text"), ("@STRMEDTYPE", "text")]
add("UnpaidReport.rpt", "UNPAID CLAIMS", "Claims transmitted in a period that the insurer has not paid at all.",
    UNPAID_PARAMS + [("@AGENCY", "text"), ("REPORTTYPE", "text", "")],
    claim_list(f"{period('C.TransDate', '@STRSTARTDATE', '@STRENDDATE')} and {TRANSMITTED} and {PAID} = 0 and {member('@STRMEDTYPE', '@AGENCY')}",
               order="5, C.TransDate, 2"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("TRANSMITTED", "TransDate", 9, "date", False),
     ("TRANSMITTAL", "TransmittalNum", 10, "text", False), ("CLAIM", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, group="MemberTypeName", subtitle="{?@AGENCY}", subtitle2=SUB_STRSE, noun="claim(s)",
    prepared="{?PREPAREDBY}")
for file, title in (("UnderPaidReportAll.rpt", "PAYMENT COLLECTION RECEIVED (ALL MEMBER TYPES)"),
                    ("UnderPaidReport.rpt", "PAYMENT COLLECTION RECEIVED")):
    add(file, title, "The insurer's payments received in a period against the claims, with what each claim still lacks.",
        [("AGENCY", "text"), ("@STRSTARTDATE", "text"), ("@STRENDDATE", "text"), ("@STRMEDTYPE", "text")],
        payment_list(f"{period('Y.DatePaid', '@STRSTARTDATE', '@STRENDDATE')} and {member('@STRMEDTYPE', 'AGENCY')}",
                     order="5, Y.DatePaid, 2", extra=f", {HC.replace('A.', 'A.')} as HospitalClaim")
        .replace("left join Medicare..tbMedType T on T.Code = C.MemberType",
                 "left join Medicare..tbMedType T on T.Code = C.MemberType\nleft join Medicare..tbMedActual A on A.IDNum = Y.IdNum"),
        [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
         ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
         ("HOSPITAL CLAIM", "HospitalClaim", 10, "money", True), ("PAID", "Amount", 10, "money", True)],
        tables=PAY_TABLES, group="MemberTypeName", subtitle="{?AGENCY}", subtitle2=SUB_STRSE, noun="payment(s)")
add("ClaimsInProgress.rpt", "CLAIMS IN PROGRESS",
    "Claims of the patients discharged in a period that are not yet transmitted to the insurer.",
    UNPAID_PARAMS + [("AGENCY", "text")],
    claim_list(f"{period('C.DcrDate', '@STRSTARTDATE', '@STRENDDATE')} and {NOT_TRANSMITTED} and {member('@STRMEDTYPE', 'AGENCY')}",
               order="5, C.DcrDate, 2"),
    CLAIM_COLS, tables=CLAIM_TABLES, group="MemberTypeName", subtitle="{?AGENCY}", subtitle2=SUB_STRSE,
    noun="claim(s)", prepared="{?PREPAREDBY}")
add("PaymentAging.rpt", "CLAIMS PAYMENT PERFORMANCE",
    "The insurer's payments received in a period with the days each claim waited from its transmittal.",
    P_STRSE + [("PREPAREDBY", "text")],
    payment_list(period("Y.DatePaid", "@STRSTARTDATE", "@STRENDDATE"),
                 extra=", C.TransDate, datediff(day, C.TransDate, Y.DatePaid) as DaysToPay"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTED", "TransDate", 9, "date", False), ("DATE PAID", "DatePaid", 9, "date", False),
     ("DAYS", "DaysToPay", 5, "int", False), ("AMOUNT", "Amount", 10, "money", True)],
    tables=PAY_TABLES, subtitle=SUB_STRSE, noun="payment(s)", prepared="{?PREPAREDBY}")
add("UnPaidByDcrDate.rpt", "UNPAID REPORT BY DISCHARGED DATE",
    "Claims of the patients discharged in a period that the insurer has not paid.", P_SE,
    claim_list(f"{period('C.DcrDate')} and {PAID} = 0"), BALANCE_COLS, tables=CLAIM_TABLES, subtitle=SUB_SE,
    noun="claim(s)")
add("UnderPaidByDcrDate.rpt", "UNDERPAID REPORT BY DISCHARGED DATE",
    "Claims of the patients discharged in a period that the insurer paid less than claimed.", P_SE,
    claim_list(f"{period('C.DcrDate')} and {PAID} > 0 and {PAID} < {HC} + {PF}"), BALANCE_COLS, tables=CLAIM_TABLES,
    subtitle=SUB_SE, noun="claim(s)")
add("UnAllocatedPayment.rpt", "UNALLOCATED PAYMENT REPORT",
    "The insurer's payments of a period not yet split over the charge categories.", P_SE,
    payment_list(f"{period('Y.DatePaid')} and isnull(Y.RoomBoardAmt, 0) + isnull(Y.DrugAmt, 0) + isnull(Y.OthersAmt, 0) + isnull(Y.ORAmt, 0) < Y.Amount"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
     ("AMOUNT", "Amount", 10, "money", True), ("ALLOCATED", "HospitalShare", 10, "money", True)],
    tables=PAY_TABLES, subtitle=SUB_SE, noun="payment(s)")


def by_member_summary(file, title, about, params, where, sub, date_col="C.DcrDate"):
    add(file, title, about, params,
        f"""select {MT} as MemberTypeName, count(*) as Claims, sum({HC}) as HospitalClaim, sum({PF}) as ProfessionalFee,
       sum({HC} + {PF}) as TotalClaim, sum({PAID}) as Payments, sum({HC} + {PF} - {PAID}) as Balance
from {{table Claim}} C
{JOIN}
where {where}
group by {MT}
order by 1""",
        [("MEMBER TYPE", "MemberTypeName", 18, "text", False), ("CLAIMS", "Claims", 6, "int", True),
         ("HOSPITAL", "HospitalClaim", 10, "money", True), ("PROF. FEE", "ProfessionalFee", 10, "money", True),
         ("TOTAL", "TotalClaim", 10, "money", True), ("PAID", "Payments", 10, "money", True),
         ("BALANCE", "Balance", 10, "money", True)],
        tables=CLAIM_TABLES, subtitle=sub, noun="member type(s)", landscape=True)


by_member_summary("MonthlyPHICReport.rpt", "MONTHLY PHIC REPORT",
                  "The claims of the patients discharged in a period, by member type, with what the insurer paid.",
                  P_SE, period("C.DcrDate"), SUB_SE)
by_member_summary("DeductionAndPaymentSummary.rpt", "MONTHLY SUMMARY REPORT OF PHIC DEDUCTION AND PAYMENT",
                  "The month's deductions and the insurer's payments against them, by member type.",
                  P_SE, period("C.DcrDate"), SUB_SE)
add("PaymentORSummary.rpt", "PAYMENT SUMMARY BY O.R. NUMBER",
    "The claims one official receipt of the insurer paid.", [("@ORNUMBER", "text")],
    payment_list("Y.ORNumber = {?@ORNUMBER}"), PAY_COLS, tables=PAY_TABLES, subtitle="O.R. No. {?@ORNUMBER}",
    noun="payment(s)")
MONTH_NO = "year(C.DcrDate) * 100 + month(C.DcrDate)"


def month_of(p):
    return f"cast(right({{?{p}}}, 4) as int) * 100 + cast(left({{?{p}}}, 2) as int)"


add("ClaimsRegisterSummary.rpt", "CLAIMS REGISTER SUMMARY",
    "The claims of the patients discharged from one month to another, month by month.",
    [("@STARTMONTH", "text"), ("@ENDMONTH", "text"), ("@MEMBERTYPE", "text"), ("TITLE", "text"),
     ("HOSPITALNAME", "text"), ("HOSPITALADDRESS", "text")],
    f"""select {MONTH_NO} as MonthNo, count(*) as Claims, sum({HC}) as HospitalClaim, sum({PF}) as ProfessionalFee,
       sum({HC} + {PF}) as TotalClaim, sum({PAID}) as Payments
from {{table Claim}} C
{JOIN}
where {MONTH_NO} >= {month_of('@STARTMONTH')} and {MONTH_NO} <= {month_of('@ENDMONTH')} and {member('@MEMBERTYPE')}
group by {MONTH_NO}
order by 1""",
    [("MONTH (YYYYMM)", "MonthNo", 10, "int", False), ("CLAIMS", "Claims", 6, "int", True),
     ("HOSPITAL", "HospitalClaim", 10, "money", True), ("PROF. FEE", "ProfessionalFee", 10, "money", True),
     ("TOTAL", "TotalClaim", 10, "money", True), ("PAID", "Payments", 10, "money", True)],
    tables=CLAIM_TABLES, header=("HOSPITALNAME", "HOSPITALADDRESS"), subtitle="{?TITLE}",
    subtitle2="From {?@STARTMONTH} to {?@ENDMONTH}", noun="month(s)")
add("CEWSPatientList.rpt", "PATIENT LIST WITH TRACKING NUMBER",
    "The patients discharged in a period whose membership the insurer's on-line check confirmed, with its tracking number.",
    P_SE + [("@MEMBERTYPE", "text"), ("AGENCY", "text")],
    claim_list(f"{period('C.DcrDate')} and isnull(C.TrackingNumber, '') <> '' and {member('@MEMBERTYPE', 'AGENCY')}",
               extra=", C.TrackingNumber, isnull(C.MemberNumber, '') as MemberNumber"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("MEMBER NO.", "MemberNumber", 11, "text", False), ("DISCHARGED", "DcrDate", 9, "date", False),
     ("TRACKING NO.", "TrackingNumber", 12, "text", False)],
    tables=CLAIM_TABLES, subtitle="{?AGENCY}", subtitle2=SUB_SE, noun="patient(s)")
add("RUR.rpt", "REPORT ON UNCLAIMED REFUNDS",
    "Over-payments of the insurer received in a period that no one has claimed back yet.",
    P_STRSE + [("@MEMBERTYPE", "text")],
    payment_list(f"{period('Y.DatePaid', '@STRSTARTDATE', '@STRENDDATE')} and isnull(Y.RefundAmount, 0) > 0 and Y.RefundDate is null and {member('@MEMBERTYPE')}"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
     ("PAID", "Amount", 10, "money", True), ("UNCLAIMED", "RefundAmount", 10, "money", True)],
    tables=PAY_TABLES, subtitle=SUB_STRSE, noun="refund(s)")
add("MedicHemoReport.rpt", "HEMODIALYSIS PATIENT LEDGER",
    "A hemodialysis patient's sessions of a period, each with what the insurer's computation covers.",
    [("@IDNUM", "text"), ("@TYPE", "text"), ("@STARTDATE", "text"), ("@ENDDATE", "text")],
    f"""select O.IDNum, isnull(M.LastName + ', ' + M.FirstName, O.IDNum) as PatientName, O.AdmDate,
       isnull(A.MedDrug, 0) as Drugs, isnull(A.MedOthers, 0) as Others, isnull(A.MedOR, 0) as Procedures,
       isnull(A.MedDrug, 0) + isnull(A.MedOthers, 0) + isnull(A.MedOR, 0) as Covered,
       isnull((select sum(Y.Amount) from Medicare..tbMedPayment Y where Y.IdNum = O.IDNum), 0) as Paid
from Patient_Data..tbOutPatient O
left join Patient_Data..tbMaster M on M.HospNum = O.HospNum
left join {{table Actual}} A on A.IDNum = O.IDNum
where O.HospNum = (select X.HospNum from Patient_Data..tbOutPatient X where X.IDNum = {{?@IDNUM}})
  and isnull(O.IsHemodialysis, 0) = 1 and {period('O.AdmDate')}
order by O.AdmDate""",
    [("SESSION", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DATE", "AdmDate", 9, "date", False), ("DRUGS", "Drugs", 9, "money", True), ("OTHERS", "Others", 9, "money", True),
     ("PROCEDURE", "Procedures", 9, "money", True), ("COVERED", "Covered", 10, "money", True),
     ("PAID", "Paid", 9, "money", True)],
    tables=[("Actual", "Medicare.dbo.tbMedActual")], subtitle=SUB_SE, noun="session(s)", landscape=True)

PACKAGE = "isnull(A.PackageID, '1') not in ('', '0', '1')"
add("PFCollectionPackage.rpt", "PROFESSIONAL FEE COLLECTION REPORT (PACKAGE)",
    "The doctors' fees of the package claims of the patients discharged in a period, and what was paid them.", P_SE,
    doctor_list(f"{period('C.DcrDate')} and C.IDNum in (select A.IDNum from Medicare..tbMedActual A where {PACKAGE})"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("PHIC PF", "MedicarePF", 10, "money", True),
     ("PAID", "Payment", 10, "money", True), ("TAX", "Tax", 8, "money", True), ("NET", "NetPaid", 10, "money", True)],
    tables=DOCTOR_TABLES, group="DoctorName", subtitle=SUB_SE, noun="fee(s)", landscape=True)
PKG_PARAMS = [("@STRMEMBERTYPE", "text"), ("@STRSTARTDATE", "text"), ("@STRENDDATE", "text")]
PKG_COLS = [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
            ("DISCHARGED", "DcrDate", 9, "date", False), ("PACKAGE CLAIM", "TotalClaim", 10, "money", True),
            ("PAID", "Payments", 10, "money", True)]
for file, title, about, cond, last in (
        ("BreakDownOverPayment.rpt", "PACKAGE OVERPAYMENT",
         "Package claims of a period the insurer paid more than claimed, with the excess.",
         f"{PAID} > {HC} + {PF}", ("OVERPAID", "Overpaid")),
        ("BreakDownPackage.rpt", "PACKAGE PAYMENT", "Package claims of a period with what the insurer paid on them.",
         "1 = 1", ("BALANCE", "Balance")),
        ("BreakDownDifferenceOnPackage.rpt", "RECEIVABLE DIFFERENCE ON PACKAGE",
         "Package claims of a period the insurer paid less than claimed, with the difference still receivable.",
         f"{PAID} < {HC} + {PF}", ("DIFFERENCE", "Balance"))):
    add(file, title, about, PKG_PARAMS,
        claim_list(f"{period('C.DcrDate', '@STRSTARTDATE', '@STRENDDATE')} and {PACKAGE} and {cond} and {member('@STRMEMBERTYPE')}",
                   extra=f", {PAID} - {HC} - {PF} as Overpaid"),
        PKG_COLS + [(last[0], last[1], 10, "money", True)], tables=CLAIM_TABLES, subtitle=SUB_STRSE, noun="claim(s)")
add("BreakDownWithHoldingTax.rpt", "BREAKDOWN OF WITHHOLDING TAX",
    "The tax the insurer withheld from its payments of a period, payment by payment.",
    PKG_PARAMS + [("@AGENCY", "text")],
    payment_list(f"{period('Y.DatePaid', '@STRSTARTDATE', '@STRENDDATE')} and {member('@STRMEMBERTYPE', '@AGENCY')}"),
    PAY_COLS, tables=PAY_TABLES, subtitle="{?@AGENCY}", subtitle2=SUB_STRSE, noun="payment(s)")
add("NoCF2.rpt", "UNPRINTED CLAIM FORM 2",
    "Claims of the patients discharged in a period whose Claim Form 2 was never printed.", P_STRSE,
    claim_list(f"{period('C.DcrDate', '@STRSTARTDATE', '@STRENDDATE')} and isnull(C.isForm2Printed, 0) = 0"),
    CLAIM_COLS, tables=CLAIM_TABLES, subtitle=SUB_STRSE, noun="claim(s)")
add("ClaimsWithoutPayments.rpt", "CLAIMS WITHOUT PAYMENTS",
    "Every transmitted claim the insurer has not paid at all, oldest transmittal first.", [],
    claim_list(f"{TRANSMITTED} and {PAID} = 0", order="C.TransDate, 2", extra=", datediff(day, C.TransDate, getdate()) as Days"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTAL", "TransmittalNum", 10, "text", False), ("TRANSMITTED", "TransDate", 9, "date", False),
     ("DAYS", "Days", 5, "int", False), ("CLAIM", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, subtitle="As of {#printdate|MM/dd/yyyy}", noun="claim(s)")


def letter(file, title, about, body_lines):
    body = "\n".join(f'  text "{t}" x=0 y={y} w=504 grow' for y, t in body_lines)
    R.append({"files": [file], "text": f"""# {about}
report "{title}"
page size=letter margin=0.75in
font family=Times size=11

parameter @STRIDNO text
parameter USER text

table Claim Medicare.dbo.tbMedPatient
query
select C.IDNum, isnull(C.LastName + ', ' + C.FirstName, C.IDNum) as PatientName, C.AdmDate, C.DcrDate,
       isnull(C.MemberNumber, '') as MemberNumber, isnull(C.TransmittalNum, '') as TransmittalNum,
       isnull(C.RTHRemarks, '') as RTHRemarks, C.RTHDate, isnull(C.ReasonDenied, '') as ReasonDenied, C.DateDenied
from {{table Claim}} C
where C.IDNum = {{?@STRIDNO}}
end query

section reportheader height=60
  field #title x=0 y=0 w=504 size=14 bold align=center
  field #comments x=0 y=18 w=504 size=9 align=center
  text "{{#printdate|mmmm d, yyyy}}" x=0 y=44 w=504

section detail height=320
{body}
  text "Very truly yours," x=300 y=250 w=204
  text "{{?USER}}" x=300 y=282 w=204 align=center bold
  line x=300 y=294 w=204 width=0.5
  text "Claims Section" x=300 y=297 w=204 align=center

section pagefooter height=14
  text "Page {{#page}} of {{#pages}}" x=304 y=3 w=200 size=7 align=right
"""})


letter("RTHLetter.rpt", "Return to hospital letter",
       "The letter answering the insurer's return of one claim to the hospital.",
       [(0, "PHILHEALTH REGIONAL OFFICE"),
        (30, "Re: Claim of {PatientName} (admission {IDNum}, member no. {MemberNumber}) returned on {RTHDate|MM/dd/yyyy}"),
        (70, "We return the above claim, confined from {AdmDate|MM/dd/yyyy} to {DcrDate|MM/dd/yyyy}, with what was asked: {RTHRemarks}."),
        (120, "We trust the claim is now complete for processing.")])
letter("DeniedLetter.rpt", "Denied claim letter",
       "The letter asking the insurer to reconsider one denied claim.",
       [(0, "PHILHEALTH REGIONAL OFFICE"),
        (30, "Re: Denied claim of {PatientName} (admission {IDNum}, member no. {MemberNumber}), denied on {DateDenied|MM/dd/yyyy}"),
        (70, "The claim, confined from {AdmDate|MM/dd/yyyy} to {DcrDate|MM/dd/yyyy} and transmitted under {TransmittalNum}, was denied for: {ReasonDenied}."),
        (120, "We respectfully ask for its reconsideration and enclose the documents that answer the reason given.")])

R.append({"files": ["PettyCash.rpt"], "text": """# The petty-cash voucher of a refund of the insurer's over-payment, as the refund window holds it.
report "Petty cash voucher"
page size=letter margin=0.5in
font family=Helvetica size=10

parameter PATIENT text
parameter PAYFOR text
parameter DATENOW text
parameter AMOUNT number
parameter ENTRY text
parameter OR_DATE text
parameter DATEPRINT text

section reportheader height=40
  text "PETTY CASH VOUCHER" x=0 y=0 w=540 size=14 bold align=center
  text "Date: {?DATEPRINT}" x=380 y=22 w=160 align=right

section detail height=220
  box x=0 y=0 w=540 h=170 width=0.5
  text "Paid to:" x=8 y=10 w=90 bold
  text "{?PATIENT}" x=100 y=10 w=430
  text "For:" x=8 y=30 w=90 bold
  text "{?PAYFOR}" x=100 y=30 w=430 grow
  text "Amount:" x=8 y=60 w=90 bold
  field ?AMOUNT x=100 y=60 w=140 format="###,###,##0.00" bold
  text "Date of payment:" x=260 y=60 w=100 bold
  text "{?DATENOW}" x=360 y=60 w=170
  text "O.R. and date:" x=8 y=80 w=90 bold
  text "{?OR_DATE}" x=100 y=80 w=430
  text "Entry:" x=8 y=100 w=90 bold
  text "{?ENTRY}" x=100 y=100 w=430 grow
  text "Approved by:" x=8 y=140 w=100
  line x=100 y=160 w=160 width=0.5
  text "Received by:" x=290 y=140 w=100
  line x=370 y=160 w=160 width=0.5
"""})

add("PaymentSummaryReportForDoctorsHemo.rpt", "MACHINE FEE REPORT",
    "The hemodialysis sessions of a period with the machine fee the insurer's computation covers.",
    [("USERID", "text"), ("STARTDATE", "text"), ("ENDDATE", "text")],
    f"""select O.IDNum, isnull(M.LastName + ', ' + M.FirstName, O.IDNum) as PatientName, O.AdmDate,
       isnull(A.MedOR, 0) as MachineFee, isnull(A.MedDrug, 0) + isnull(A.MedOthers, 0) as OtherCovered
from Patient_Data..tbOutPatient O
left join Patient_Data..tbMaster M on M.HospNum = O.HospNum
join {{table Actual}} A on A.IDNum = O.IDNum
where isnull(O.IsHemodialysis, 0) = 1 and {period('O.AdmDate', 'STARTDATE', 'ENDDATE')}
order by O.AdmDate, 2""",
    [("SESSION", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DATE", "AdmDate", 9, "date", False), ("MACHINE FEE", "MachineFee", 10, "money", True),
     ("OTHER COVERED", "OtherCovered", 10, "money", True)],
    tables=[("Actual", "Medicare.dbo.tbMedActual")], subtitle="Period: {?STARTDATE} to {?ENDDATE}",
    noun="session(s)", prepared="{?USERID}")
add("ReportRefundablePatient.rpt", "LIST OF REFUNDABLE PATIENTS",
    "The patients the insurer over-paid in a period, with what is to be refunded.", P_SE,
    payment_list(f"{period('Y.DatePaid')} and isnull(Y.RefundAmount, 0) > 0"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
     ("PAID", "Amount", 10, "money", True), ("REFUNDABLE", "RefundAmount", 10, "money", True),
     ("REFUNDED", "RefundDate", 9, "date", False)],
    tables=PAY_TABLES, subtitle=SUB_SE, noun="patient(s)")
add("ListofOverpayment.rpt", "LIST OF OVER PAYMENT",
    "The insurer's payments of a period that exceed the claim, with the excess.", P_SE,
    f"""select * from ({payment_list(period('Y.DatePaid'), order='2').replace(chr(10) + 'order by 2', '')
                       .replace('Y.RefundDate', f'Y.RefundDate, {HC} + {PF} as TotalClaim')
                       .replace('left join Medicare..tbMedType T on T.Code = C.MemberType', 'left join Medicare..tbMedType T on T.Code = C.MemberType' + chr(10) + 'left join Medicare..tbMedActual A on A.IDNum = Y.IdNum')}) O
where O.Amount > O.TotalClaim
order by O.DatePaid, O.PatientName""".replace("{PF}", PF),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("O.R. NO.", "ORNumber", 10, "text", False), ("DATE PAID", "DatePaid", 9, "date", False),
     ("CLAIM", "TotalClaim", 10, "money", True), ("PAID", "Amount", 10, "money", True)],
    tables=PAY_TABLES, subtitle=SUB_SE, noun="payment(s)")


def refnum_list(file, title, about, over):
    add(file, title, about, [("@REFNUM", "text")],
        doctor_list("(D.OrNumber = {?@REFNUM} or C.IDNum in (select Y.IdNum from Medicare..tbMedPayment Y where Y.ORNumber = {?@REFNUM}))"
                    + (" and isnull(D.Payment, 0) > isnull(D.MedicarePF, 0)" if over else "")),
        [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
         ("SERVICE", "ServicePerformed", 16, "text", False), ("PHIC PF", "MedicarePF", 10, "money", True),
         ("PAID", "Payment", 10, "money", True), ("TAX", "Tax", 8, "money", True), ("NET", "NetPaid", 10, "money", True)],
        tables=DOCTOR_TABLES, group="DoctorName", subtitle="Reference / O.R. No. {?@REFNUM}", noun="fee(s)",
        landscape=True)


refnum_list("PFCollectionPackage_CaseRate.rpt", "LIST OF DOCTOR PAYMENT CASE RATE",
            "The doctors' case-rate fees of the claims one reference number (or official receipt) paid.", False)
refnum_list("ListofOverpayment_byRefnum.rpt", "LIST OF DOCTOR OVER PAYMENT BY REFERENCE NUMBER",
            "The doctors paid more than their case-rate share under one reference number (or official receipt).", True)
add("UntransmittedClaims.rpt", "LIST OF UNTRANSMITTED CLAIMS",
    "Claims of the patients discharged in a period not yet transmitted, in-patients (A), out-patients (B) or all (C).",
    P_SE + [("@TYPE", "text")],
    claim_list(f"{period('C.DcrDate')} and {NOT_TRANSMITTED} and ({{?@TYPE}} is null or {{?@TYPE}} not in ('A', 'B') "
               f"or ({{?@TYPE}} = 'A' and C.IDNum not like '%B' and C.IDNum not like 'P%') "
               f"or ({{?@TYPE}} = 'B' and (C.IDNum like '%B' or C.IDNum like 'P%')))"),
    CLAIM_COLS, tables=CLAIM_TABLES, subtitle=SUB_SE, noun="claim(s)")
add("AgingReport.rpt", "AGING REPORT BY DATE",
    "Unpaid balances of the claims transmitted in a period for a member type, aged by days since transmittal.",
    P_STRSE + [("@STRMEMBERTYPE", "text"), ("@STRMEMBERNAME", "text")] + HOSPNAME_PARAMS,
    f"""select Z.*, case when Z.Days <= 60 then Z.Balance else 0 end as Days60,
       case when Z.Days > 60 and Z.Days <= 120 then Z.Balance else 0 end as Days120,
       case when Z.Days > 120 then Z.Balance else 0 end as Over120
from (select C.IDNum, {PN} as PatientName, C.TransDate, {MT} as MemberTypeName,
             {HC} + {PF} - {PAID} as Balance, datediff(day, C.TransDate, {{?@STRENDDATE}}) as Days
      from {{table Claim}} C
      {JOIN}
      where {period('C.TransDate', '@STRSTARTDATE', '@STRENDDATE')} and {member('@STRMEMBERTYPE')}) Z
where Z.Balance > 0
order by Z.TransDate, Z.PatientName""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTED", "TransDate", 9, "date", False), ("BALANCE", "Balance", 10, "money", True),
     ("0-60 DAYS", "Days60", 9, "money", True), ("61-120 DAYS", "Days120", 9, "money", True),
     ("OVER 120", "Over120", 9, "money", True)],
    tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle="{?@STRMEMBERNAME}", subtitle2=SUB_STRSE,
    noun="claim(s)", landscape=True)
add("MedicarePatientsWithNoTransmittal.rpt", "MEDICARE PATIENTS WITH NO TRANSMITTAL",
    "Claims of the patients discharged in a period that are on no transmittal.", P_SE + HOSPNAME_PARAMS,
    claim_list(f"{period('C.DcrDate')} and {NOT_TRANSMITTED}"), CLAIM_COLS, tables=CLAIM_TABLES,
    header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE, noun="claim(s)")
add("rptListOfForm1Entry.rpt", "LIST OF CLAIM FORM 1 ENTRIES",
    "The Claim Form 1 entries made in a period.", P_SE + HOSPNAME_PARAMS,
    f"""select F.Idnum as IDNum, isnull(M.LastName + ', ' + M.FirstName, F.Idnum) as PatientName,
       isnull(F.MemberNumber, '') as MemberNumber, {MT} as MemberTypeName, F.Form1date as Form1Date,
       isnull(F.Form1User, '') as Form1User, isnull(F.Cancelled, '') as Cancelled
from {{table Form1}} F
left join Patient_Data..tbPatient P on P.IDNum = F.Idnum
left join Patient_Data..tbMaster M on M.HospNum = P.HospNum
left join Medicare..tbMedType T on T.Code = F.MemberType
where {period('F.Form1date')}
order by F.Form1date, 2""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("MEMBER NO.", "MemberNumber", 11, "text", False), ("MEMBER TYPE", "MemberTypeName", 10, "text", False),
     ("ENTERED", "Form1Date", 9, "date", False), ("BY", "Form1User", 7, "text", False)],
    tables=[("Form1", "Medicare.dbo.tbMedForm1")], header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE, noun="entry(ies)")
add("SummaryofActivities.rpt", "SUMMARY OF ACTIVITIES",
    "The claims office's work of a period by user: computations saved and their amounts.", P_SE + HOSPNAME_PARAMS,
    f"""select isnull(L.UserID, '') as UserID, count(*) as Computations, sum({HC}) as HospitalClaim
from {{table Computed}} L
left join Medicare..tbMedActual A on A.IDNum = L.IDNum
where {period('L.TransDate')}
group by isnull(L.UserID, '')
order by 1""",
    [("USER", "UserID", 20, "text", False), ("COMPUTATIONS", "Computations", 10, "int", True),
     ("HOSPITAL CLAIM", "HospitalClaim", 12, "money", True)],
    tables=[("Computed", "Medicare.dbo.tbMedComputedLog")], header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE,
    noun="user(s)")
add("MonthlyTransmittalRepDetails_Refiled.rpt", "LIST OF TRANSMITTAL REFILED",
    "Claims refiled to the insurer in a period, with their first and refiled transmittals.", P_SE + HOSPNAME_PARAMS,
    claim_list(f"{period('C.RefiledDate')}", order="C.RefiledDate, 2",
               extra=", isnull(C.RefiledNum, '') as RefiledNum, C.RefiledDate"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("TRANSMITTAL", "TransmittalNum", 10, "text", False), ("REFILED AS", "RefiledNum", 10, "text", False),
     ("REFILED", "RefiledDate", 9, "date", False), ("CLAIM", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE, noun="claim(s)")
add("HMOPhilhealthPerCompany.rpt", "HMO - PHILHEALTH PER COMPANY",
    "The PhilHealth claims of a period by the member's employer.", P_SE + HOSPNAME_PARAMS,
    claim_list(period("C.DcrDate"), order="13, C.DcrDate, 2",
               extra=", isnull((select E.EmployerName from Medicare..tbMedMember B join Medicare..tbMedEmployer E on E.EmployerNum = B.EmployerNum where B.MemberNumber = C.MemberNumber), 'NO EMPLOYER') as Company"),
    CLAIM_COLS, tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), group="Company", subtitle=SUB_SE, noun="claim(s)")

# ---------------- the third viewer ----------------

DIRECT = "C.IDNum like '%D'"
add("NotYetTransmittedDirectFiler.rpt", "LIST OF UNTRANSMITTED CLAIMS (DIRECT FILERS)",
    "Direct filers' claims of the patients discharged in a period not yet transmitted, by their last day of submission.",
    P_SE,
    claim_list(f"{period('C.DcrDate')} and {DIRECT} and {NOT_TRANSMITTED}", hosp=True,
               extra=", dateadd(day, 60, C.DcrDate) as LastDay"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("DISCHARGED", "DcrDate", 9, "date", False), ("LAST DAY", "LastDay", 9, "date", False),
     ("CLAIM", "TotalClaim", 10, "money", True)],
    tables=CLAIM_TABLES, header="query", subtitle=SUB_SE, noun="claim(s)")
add("CMReport.rpt", "SUMMARY OF CREDIT MEMO",
    "The credit memos of the claims of the patients discharged in a period, by category.", P_SE,
    f"""select M.IDNum, {PN} as PatientName, C.DcrDate, isnull(M.CMNumber, '') as CMNumber,
       isnull(M.RoomBoard, 0) as RoomBoard, isnull(M.Drugs, 0) as Drugs, isnull(M.Others, 0) as Others,
       isnull(M.ORFee, 0) as ORFee,
       isnull(M.RoomBoard, 0) + isnull(M.Drugs, 0) + isnull(M.Others, 0) + isnull(M.ORFee, 0) as Total, {HOSP}
from {{table CM}} M
left join Medicare..tbMedPatient C on C.IDNum = M.IDNum
left join Patient_Data..tbOutPatient O on O.IDNum = M.IDNum
where {period('isnull(C.DcrDate, O.DcrDate)')}
order by 4""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 16, "text", False),
     ("C.M. NO.", "CMNumber", 8, "text", False), ("ROOM & BOARD", "RoomBoard", 9, "money", True),
     ("DRUGS", "Drugs", 9, "money", True), ("OTHERS", "Others", 9, "money", True), ("O.R.", "ORFee", 8, "money", True),
     ("TOTAL", "Total", 10, "money", True)],
    tables=[("CM", "Medicare.dbo.tbMedCM")], header="query", subtitle=SUB_SE, noun="credit memo(s)", landscape=True)
add("ReportDeductionsAndPayment.rpt", "REPORT OF DEDUCTIONS AND PAYMENTS",
    "Each claim of the patients discharged in a period with its deduction and the insurer's payments.", P_SE,
    claim_list(period("C.DcrDate"), hosp=True), BALANCE_COLS, tables=CLAIM_TABLES, header="query", subtitle=SUB_SE,
    noun="claim(s)")
add("ReportOnAdjustment.rpt", "REPORT OF PHILHEALTH ADJUSTMENT",
    "Claims of the patients discharged in a period whose payment differs from the claim: the adjustment to book.",
    P_SE,
    claim_list(f"{period('C.DcrDate')} and {PAID} > 0 and {PAID} <> {HC} + {PF}", hosp=True,
               extra=f", {PAID} - {HC} - {PF} as Adjustment"),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 20, "text", False),
     ("CLAIM", "TotalClaim", 10, "money", True), ("PAID", "Payments", 10, "money", True),
     ("ADJUSTMENT", "Adjustment", 10, "money", True)],
    tables=CLAIM_TABLES, header="query", subtitle=SUB_SE, noun="claim(s)")
add("OR_Report.rpt", "SUMMARY OF PATIENTS WITH OPERATIONS",
    "Claims of the patients discharged in a period who had an operation, with the surgeon and the operating room fee.",
    P_SE,
    f"""select C.IDNum, {PN} as PatientName, C.DcrDate, isnull(D.DoctorName, D.DocCode) as Surgeon,
       isnull(D.ServicePerformed, '') as Operation, isnull(A.ActualOR, 0) as ActualOR, isnull(A.MedOR, 0) as MedOR, {HOSP}
from {{table Claim}} C
join Medicare..tbMedDoctors D on D.IDNum = C.IDNum and D.DocType in ('S', 'S2')
left join Medicare..tbMedActual A on A.IDNum = C.IDNum
where {period('C.DcrDate')}
order by C.DcrDate, 2""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 16, "text", False),
     ("DISCHARGED", "DcrDate", 8, "date", False), ("SURGEON", "Surgeon", 14, "text", False),
     ("OPERATION", "Operation", 16, "text", False), ("O.R. ACTUAL", "ActualOR", 9, "money", True),
     ("O.R. BENEFIT", "MedOR", 9, "money", True)],
    tables=[("Claim", "Medicare.dbo.tbMedPatient")], header="query", subtitle=SUB_SE, noun="patient(s)", landscape=True)

MEMBERSHIP_WHERE = f"{period('C.DcrDate')} and ({{?@TYPE}} is null or {{?@TYPE}} = 0 or C.MemberType = {{?@TYPE}})"
member_summary_sub = top_sub("MemberSummary", "SUMMARY BY MEMBERSHIP CATEGORY", f"""select {MT} as Item, count(*) as Cases
from Medicare..tbMedPatient C left join Medicare..tbMedType T on T.Code = C.MemberType
where {MEMBERSHIP_WHERE} group by {MT} order by 1""", SUBCOLS).replace("  parameter @ENDDATE text", "  parameter @ENDDATE text\n  parameter @TYPE number")
for file, title, about, summary in (
        ("Membership.rpt", "PHIC PATIENTS BY MEMBERSHIP CATEGORY",
         "The PhilHealth patients discharged in a period by membership category, with the summary.", True),
        ("MembershipDetails.rpt", "PHIC PATIENTS BY MEMBERSHIP CATEGORY (DETAILS)",
         "The PhilHealth patients discharged in a period by membership category.", False)):
    add(file, title, about, P_SE + [("@TYPE", "number")],
        claim_list(MEMBERSHIP_WHERE, order="5, C.DcrDate, 2", hosp=True), CLAIM_COLS, tables=CLAIM_TABLES,
        header="query", group="MemberTypeName", subtitle=SUB_SE, noun="patient(s)",
        subreports=[member_summary_sub] if summary else [],
        footer_subreports=[("MemberSummary", PERIOD_LINKS + " link=@TYPE:?@TYPE")] if summary else [])
add("MembershipSumm.rpt", "PHIC PATIENTS BY MEMBERSHIP CATEGORY (SUMMARY)",
    "The PhilHealth patients discharged in a period, counted by membership category.", P_SE + [("@TYPE", "number")],
    f"""select {MT} as MemberTypeName, count(*) as Patients, sum({HC} + {PF}) as TotalClaim, {HOSP}
from {{table Claim}} C
{JOIN}
where {MEMBERSHIP_WHERE}
group by {MT}
order by 1""",
    [("MEMBERSHIP CATEGORY", "MemberTypeName", 24, "text", False), ("PATIENTS", "Patients", 8, "int", True),
     ("CLAIMED", "TotalClaim", 11, "money", True)],
    tables=CLAIM_TABLES, header="query", subtitle=SUB_SE, noun="categories")
add("PaymentsPerAPVPosted.rpt", "DETAILED PAYMENT PER APV",
    "The insurer's payments of a period by accounts-payable voucher.", P_STRSE,
    payment_list(period("Y.DatePaid", "@STRSTARTDATE", "@STRENDDATE"), order="6, Y.DatePaid, 2"),
    PAY_COLS, tables=PAY_TABLES, group="APVNum", subtitle=SUB_STRSE, noun="payment(s)")
add("UnderNEW.rpt", "UNPAID CLAIMS REPORT (NEW FORMAT)",
    "Claims of the patients discharged in a period still not fully paid, with the balance.", P_SE,
    f"""select * from ({claim_list(period('C.DcrDate')).replace(chr(10) + 'order by C.DcrDate, 2', '')}) U
where U.Balance > 0 order by U.DcrDate, U.PatientName""",
    BALANCE_COLS, tables=CLAIM_TABLES, subtitle=SUB_SE, noun="claim(s)")
add("ServicePatients.rpt", "SERVICE PATIENTS",
    "The service (charity) patients whose claims the insurer paid on one day.", [("@PAYMENTDATE", "text")],
    payment_list(period("Y.DatePaid", "@PAYMENTDATE", "@PAYMENTDATE")), PAY_COLS, tables=PAY_TABLES,
    subtitle="Paid on {?@PAYMENTDATE}", noun="patient(s)")
R.append({"files": ["CoverLetterServicePatient.rpt"], "text": """# The cover letter of the list of service patients sent to the medical social service.
report "Cover letter of service patients"
page size=letter margin=0.75in
font family=Times size=11

parameter DATEHEADING text
parameter MSSD text

section reportheader height=60
  field #title x=0 y=0 w=504 size=14 bold align=center
  field #comments x=0 y=18 w=504 size=9 align=center
  text "{?DATEHEADING}" x=0 y=44 w=504

section detail height=260
  text "{?MSSD}" x=0 y=0 w=504 bold
  text "Medical Social Service Department" x=0 y=14 w=504
  text "Dear Sir/Madam:" x=0 y=44 w=504
  text "Attached is the list of our service patients whose PhilHealth claims were paid, for your records and the updating of their accounts." x=0 y=68 w=504 grow
  text "Very truly yours," x=300 y=170 w=204
  line x=300 y=210 w=204 width=0.5
  text "Claims Section" x=300 y=213 w=204 align=center

section pagefooter height=14
  text "Page {#page} of {#pages}" x=304 y=3 w=200 size=7 align=right
"""})


def waiver(file, title, about, extra_params, extra_lines):
    params = "\n".join(f"parameter {n} {k}" for n, k in extra_params)
    R.append({"files": [file], "text": f"""# {about}
report "{title}"
page size=letter margin=0.75in
font family=Times size=11

parameter DATEHEADING text
parameter @STRIDNUM text
parameter @WAIVERTYPE text
parameter @ISSINGLEOR boolean
parameter AMOUNTVARIOUSOR number
parameter REFNUM text
parameter TRANSDATE text
{params}

table Claim Medicare.dbo.tbMedPatient
query
select C.IDNum, isnull(C.LastName + ', ' + C.FirstName, C.IDNum) as PatientName, isnull(C.MemberNumber, '') as MemberNumber
from {{table Claim}} C
where C.IDNum = {{?@STRIDNUM}}
end query

section reportheader height=60
  field #title x=0 y=0 w=504 size=14 bold align=center
  field #comments x=0 y=18 w=504 size=9 align=center
  text "{{?DATEHEADING}}" x=0 y=44 w=504

section detail height=300
  text "{title.upper()}" x=0 y=0 w=504 size=12 bold align=center
  text "I, {{PatientName}} (PhilHealth no. {{MemberNumber}}), waive the deduction of the PhilHealth benefit from my hospital bill for {{?TRANSDATE}} ({{?@WAIVERTYPE}}), and file my claim directly with PhilHealth." x=0 y=30 w=504 grow
  text "Paid under O.R. {{?REFNUM}}, amount {{?AMOUNTVARIOUSOR|###,###,##0.00}}." x=0 y=90 w=504
{extra_lines}
  text "Signature over printed name" x=0 y=230 w=220 align=center
  line x=0 y=226 w=220 width=0.5
  text "Witness" x=284 y=230 w=220 align=center
  line x=284 y=226 w=220 width=0.5

section pagefooter height=14
  text "Page {{#page}} of {{#pages}}" x=304 y=3 w=200 size=7 align=right
"""})


waiver("WaiverConfinement.rpt", "Confinement waiver", "The direct filer's waiver of the deduction for a confinement.", [], "")
waiver("WaiverCHEMO.rpt", "Chemotherapy waiver", "The direct filer's waiver of the deduction for chemotherapy sessions.", [], "")
waiver("WaiverCAPD.rpt", "CAPD waiver", "The direct filer's waiver of the deduction for peritoneal dialysis sessions.",
       [("SESSION", "text")], '  text "Number of sessions: {?SESSION}" x=0 y=110 w=504')
waiver("WaiverOPD.rpt", "OPD waiver", "The direct filer's waiver of the deduction for out-patient examinations or an operation.",
       [("EXAMNAMEVARIOUS", "text")], '  text "Examinations: {?EXAMNAMEVARIOUS}" x=0 y=110 w=504 grow')

add("PatientAccount.rpt", "PATIENT ACCOUNT",
    "A patient's claims from a date on, with the insurer's payments and the balances.",
    [("@STARTDATE", "text"), ("@HOSPNUM", "text")],
    claim_list("C.HospNum = {?@HOSPNUM} and C.AdmDate >= {?@STARTDATE}", order="C.AdmDate"),
    BALANCE_COLS, tables=CLAIM_TABLES, subtitle="Hospital no. {?@HOSPNUM}, from {?@STARTDATE}", noun="claim(s)")
add("SummaryOfPhilhealthPayment.rpt", "SUMMARY OF PHILHEALTH PAYMENT",
    "The claims one official receipt of the insurer paid, for one member type or all.",
    P_SE + [("@STRORNUMBER", "text"), ("@MEMBERTYPE", "text"), ("TOTALORAMOUNT", "number")],
    payment_list(f"Y.ORNumber = {{?@STRORNUMBER}} and {period('Y.DatePaid')} and {member('@MEMBERTYPE')}"),
    PAY_COLS, tables=PAY_TABLES, subtitle="O.R. No. {?@STRORNUMBER} of {?@STARTDATE}",
    subtitle2="O.R. amount {?TOTALORAMOUNT|###,###,##0.00}", noun="payment(s)")
add("CMFormNew.rpt", "CREDIT MEMO",
    "The credit memo of one claim: the insurer's benefit by category, to be credited to the patient's account.",
    [("@IDNUM", "text"), ("USERNAME", "text"), ("CATEGORY", "text")],
    f"""select M.IDNum, {PN} as PatientName, isnull(M.CMNumber, '') as CMNumber, 'Room and Board' as Item, isnull(M.RoomBoard, 0) as Amount, {HOSP}
from {{table CM}} M left join Medicare..tbMedPatient C on C.IDNum = M.IDNum where M.IDNum = {{?@IDNUM}}
union all
select M.IDNum, {PN}, isnull(M.CMNumber, ''), 'Drugs and Medicines', isnull(M.Drugs, 0), {HOSP}
from {{table CM}} M left join Medicare..tbMedPatient C on C.IDNum = M.IDNum where M.IDNum = {{?@IDNUM}}
union all
select M.IDNum, {PN}, isnull(M.CMNumber, ''), 'X-ray, Laboratory and Others', isnull(M.Others, 0), {HOSP}
from {{table CM}} M left join Medicare..tbMedPatient C on C.IDNum = M.IDNum where M.IDNum = {{?@IDNUM}}
union all
select M.IDNum, {PN}, isnull(M.CMNumber, ''), 'Operating Room Fee', isnull(M.ORFee, 0), {HOSP}
from {{table CM}} M left join Medicare..tbMedPatient C on C.IDNum = M.IDNum where M.IDNum = {{?@IDNUM}}""",
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("C.M. NO.", "CMNumber", 8, "text", False), ("CATEGORY", "Item", 16, "text", False),
     ("AMOUNT", "Amount", 10, "money", True)],
    tables=[("CM", "Medicare.dbo.tbMedCM")], header="query", subtitle="Category: {?CATEGORY}",
    noun="line(s)", prepared="{?USERNAME}")
add("ListOfPatientsPerAvailment.rpt", "AVAILMENTS PER PATIENT TYPE",
    "The claims of a period of one kind: case rate (1), direct filer (2), Z-benefit (3), emergency room (4), hemodialysis (5).",
    P_SE + [("@TYPE", "text")],
    claim_list(f"{period('C.DcrDate')} and ({{?@TYPE}} is null or {{?@TYPE}} not in ('2', '4', '5') "
               f"or ({{?@TYPE}} = '2' and C.IDNum like '%D') "
               f"or ({{?@TYPE}} = '4' and C.IDNum in (select O.IDNum from Patient_Data..tbOutPatient O where isnull(O.ERNum, '') <> '')) "
               f"or ({{?@TYPE}} = '5' and C.IDNum in (select O.IDNum from Patient_Data..tbOutPatient O where isnull(O.IsHemodialysis, 0) = 1)))"),
    CLAIM_COLS, tables=CLAIM_TABLES, subtitle=SUB_SE, noun="claim(s)")

# ---------------- the export viewer ----------------

add("PFCollection_byDateRange.rpt", "LIST OF PAYMENT OF DOCTORS BY DATE",
    "The doctors' fees the insurer paid in a period.", P_SE,
    doctor_list(period("D.DatePaid")),
    [("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("DATE PAID", "DatePaid", 9, "date", False), ("O.R. NO.", "ORNumber", 9, "text", False),
     ("PAID", "Payment", 10, "money", True), ("TAX", "Tax", 8, "money", True), ("NET", "NetPaid", 10, "money", True)],
    tables=DOCTOR_TABLES, group="DoctorName", subtitle=SUB_SE, noun="payment(s)", landscape=True)
add("PHICAccountReport.rpt", "PHIC ACCOUNTS REPORT",
    "The insurer's account of a period, claim by claim: what was claimed, paid and is still due.",
    P_SE + HOSPNAME_PARAMS, claim_list(period("C.DcrDate")), BALANCE_COLS, tables=CLAIM_TABLES,
    header=("HOSPNAME", "HOSPADD"), group="MemberTypeName", subtitle=SUB_SE, noun="claim(s)")
add("ScheduleOfUnderPaymentPerOR_ALL.rpt", "SCHEDULE OF UNDERPAYMENT PER O.R. (ALL MEMBER TYPES)",
    "The claims of one official receipt that the insurer paid short, every member type.",
    [("@ORNUMBER", "text")] + HOSPNAME_PARAMS,
    f"""select * from ({claim_list("C.IDNum in (select Y.IdNum from Medicare..tbMedPayment Y where Y.ORNumber = {?@ORNUMBER})").replace(chr(10) + 'order by C.DcrDate, 2', '')}) U
where U.Balance > 0 order by U.MemberTypeName, U.PatientName""",
    BALANCE_COLS, tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle="O.R. No. {?@ORNUMBER}",
    noun="claim(s)", group="MemberTypeName")
add("General_Ledger_All.rpt", "GENERAL LEDGER BY DATE RANGE",
    "The insurer's receivable of a period: each claim's debit as it was transmitted and each payment's credit.",
    P_SE + HOSPNAME_PARAMS,
    f"""select C.TransDate as EntryDate, 'Claim ' + isnull(C.TransmittalNum, '') as Reference, C.IDNum, {PN} as PatientName,
       {HC} + {PF} as Debit, 0 as Credit
from {{table Claim}} C
{JOIN}
where {period('C.TransDate')}
union all
select Y.DatePaid, 'Payment O.R. ' + Y.ORNumber, Y.IdNum, isnull(C.LastName + ', ' + C.FirstName, Y.IdNum), 0, Y.Amount
from Medicare..tbMedPayment Y
left join Medicare..tbMedPatient C on C.IDNum = Y.IdNum
where {period('Y.DatePaid')}
order by 1, 3""",
    [("DATE", "EntryDate", 9, "date", False), ("REFERENCE", "Reference", 16, "text", False),
     ("ADMISSION NO.", "IDNum", 9, "text", False), ("PATIENT", "PatientName", 18, "text", False),
     ("DEBIT", "Debit", 10, "money", True), ("CREDIT", "Credit", 10, "money", True)],
    tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE, noun="entry(ies)", landscape=True)
add("PHICOutStandingBalance.rpt", "PHIC OUTSTANDING BALANCE",
    "The claims transmitted in a period with a balance still due from the insurer.", P_SE + HOSPNAME_PARAMS,
    f"""select * from ({claim_list(f"{period('C.TransDate')} and {TRANSMITTED}").replace(chr(10) + 'order by C.DcrDate, 2', '')}) U
where U.Balance > 0 order by U.TransDate, U.PatientName""",
    BALANCE_COLS, tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle="Transmitted " + SUB_SE[8:],
    noun="claim(s)")
add("DirectFiling.rpt", "DIRECT FILING REPORT",
    "The direct filers' claims of the patients discharged in a period.", P_SE + HOSPNAME_PARAMS,
    claim_list(f"{period('C.DcrDate')} and {DIRECT}"), CLAIM_COLS + [("TRANSMITTAL", "TransmittalNum", 9, "text", False)],
    tables=CLAIM_TABLES, header=("HOSPNAME", "HOSPADD"), subtitle=SUB_SE, noun="claim(s)", landscape=True)

REPORTS = R
