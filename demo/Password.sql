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
