-- Two logins of the demo school: Sofie Martens's, linked to her staff file
-- (the "Login informatie" tab shows it), and a user no staff member has yet
-- (the link screen offers it). Neither has a password: no hash matches
-- any, so nobody signs in with them until an administrator sets one with
-- "Wachtwoord opnieuw instellen" on the login tab of the staff member the
-- login is linked to. Sofie must change hers at her first login (flag
-- bit 11).
-- Their ids stay clear of the small user ids other demo rows refer to.
INSERT INTO GEBRUIKER (GB_ID, GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_ACTIEF, GB_NAAMVOLLEDIG, GB_EMAIL,
                       GB_KANVERANDERPASW, GB_APPFLAGS, GB_VERANDERDDOOR, GB_VERANDERDOP) VALUES
    (901, 'smartens', '', '', 0, '-', '+', 'Sofie Martens', 'sofie.martens@zonnedal.be', '+', 2048, 'demo',
     '2026-08-25 09:00:00'),
    (902, 'secretariaat2', '', '', 0, '-', '+', 'Tweede secretariaat', 'secretariaat@zonnedal.be', '+', 0, 'demo',
     '2026-08-25 09:00:00');

UPDATE PERSONEEL SET PS_USER_FK = 901
WHERE PS_ID = 3;
