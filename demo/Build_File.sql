-- Demo master files: settings row, doctors, revenue centres, a few exams and ICD-10 codes.

-- Guarded actions go on without supervisor validation. Set 1 to try the validation window.
INSERT INTO tbcoBuildFileSetting (isAllowUserVerification) VALUES (0);

-- Accreditation dates are kept as MM/dd/yyyy texts.
INSERT INTO tbcoDoctor (DoctorID, PhilHealthNum, PMCC, PHICValidFrom, PHICExpireDate, PHICClaimGroup, taxwithheld, LastName,
                        FirstName, MiddleName, Specialization) VALUES
    ('D001', '1100-0123456-7', '1100-0123456-7', '01/01/2024', '12/31/2026', '', 10, 'DELA CRUZ', 'JUAN', 'MERCADO',
     'INTERNAL MEDICINE'),
    ('D002', '1100-0234567-8', '1100-0234567-8', '01/01/2024', '12/31/2025', '', 10, 'SANTOS', 'ANA', 'LIM', 'ANESTHESIOLOGY'),
    ('D003', '1100-0345678-9', '1100-0345678-9', '01/01/2023', '12/31/2025', '', 15, 'O''NEIL-PEÑA', 'RAMON', 'GARCIA',
     'GENERAL SURGERY');

INSERT INTO tbcoRevenueCode (RevenueID, ItemName, LocationID, LGRP) VALUES
    ('RA', 'ROOM AND BOARD', '10', 'R'),
    ('PH', 'PHARMACY', '20', 'D'),
    ('LB', 'LABORATORY', '30', 'L'),
    ('XR', 'X-RAY', '40', 'X'),
    ('OR', 'OPERATING ROOM', '50', 'O'),
    ('MD', 'MEDICAL SUPPLIES', '20', 'S');

INSERT INTO tbCoSection (SectionID, SectionName, RevenueID) VALUES
    ('OR1', 'MAJOR OPERATING ROOM', 'OR');

INSERT INTO tbCoLabExam (LabExamID, MedicareType, Description, RevenueID) VALUES
    ('LB001', '2', 'COMPLETE BLOOD COUNT', 'LB'),
    ('LB002', '2', 'URINALYSIS', 'LB'),
    ('XR001', '2', 'CHEST X-RAY PA VIEW', 'XR');

INSERT INTO tbIcdDiagMain (Code, Description) VALUES
    ('J18.9', 'PNEUMONIA, UNSPECIFIED ORGANISM'),
    ('K35.8', 'ACUTE APPENDICITIS, OTHER AND UNSPECIFIED'),
    ('A09', 'DIARRHOEA AND GASTROENTERITIS OF PRESUMED INFECTIOUS ORIGIN');

INSERT INTO tbcoDoctor (DoctorID, PhilHealthNum, PMCC, PHICValidFrom, PHICExpireDate, PHICClaimGroup, taxwithheld, LastName,
                        FirstName, MiddleName, Specialization) VALUES
    ('D004', '1100-0456789-0', '1100-0456789-0', '01/01/2024', '12/31/2026', '', 10, 'VILLAREAL', 'CARMELITA', 'IBAÑEZ',
     'PEDIATRICS'),
    ('D005', '1100-0567890-1', '1100-0567890-1', '01/01/2024', '12/31/2026', '', 10, 'MAGSAYSAY', 'ROLANDO', 'D''CRUZ',
     'ONCOLOGY');
