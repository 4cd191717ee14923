-- Demo users. Passwords are stored enciphered with the cipher of the suite (key QUILLMONTBARD),
-- the plain texts are in demo/README.md.
-- Department 8 is the claims office. Rights A and S let a user validate guarded actions,
-- department 46 is the one the reprint password prompt accepts.

INSERT INTO tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, Right_Code2, LastName) VALUES
    ('CLERK', '5BEF 927D5 D', '8', '', '', 'O''BRIEN'),
    ('SUPER', '5B9F40F913C9', '8', 'A', 'S', 'PEÑARANDA'),
    ('AUDIT', '5BED36D371A9', '46', 'A', 'S', 'VILLANUEVA');

INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES
    ('CLERK', 'O''BRIEN', 'JOSEFINA', 'M'),
    ('SUPER', 'PEÑARANDA', 'MARIA ROSARIO', 'L'),
    ('AUDIT', 'VILLANUEVA', 'RAMON', 'S');

-- Users whose rights differ, for the rights editor (their rights are in Medicare.sql): an encoder of the
-- claims office (data entry only), a billing clerk of department 00 (reports only), a trainee who has no
-- rights yet, and a nurse, whose department the editor does not list. Passwords: the user code in lower case.
INSERT INTO tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, Right_Code2, LastName) VALUES
    ('ENCODER', '5B9155F12DDD ECF', '8', '', '', 'REYES'),
    ('BILLER', '5BEC 326DE 837', '00', '', '', 'LIM'),
    ('TRAINEE', '5B9E44EC1AC46783', '8', '', '', 'GO'),
    ('NURSE', '5B985B84BB6D', '12', '', '', 'DIZON');

INSERT INTO tbPasswordMaster (EmployeeID, LastName, FirstName, Initial) VALUES
    ('ENCODER', 'REYES', 'ANA', 'P'),
    ('BILLER', 'LIM', 'TERESA', 'C'),
    ('TRAINEE', 'GO', 'MARK', 'A'),
    ('NURSE', 'DIZON', 'CARMELA', 'B');
