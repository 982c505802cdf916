-- The arts school's pupil selection and export (institution 7702): the memo
-- type of the saved list layouts with one layout, the fiscal-attest mail,
-- one enrolment made on the website and not yet approved, and the arts
-- school's website with the mail server of its lesson-move mails. The
-- families' mail choices stay as the other arts-school screens show them.
INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (36001, 'ISMM', 'DKOSAP', 'DKO selectie afdrukprofiel');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

INSERT INTO INSTELLINGMEMO (IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_TYPE_FKP, IE_SCHOOLJAAR_FK, IE_VERANDERDDOOR) VALUES
    (36001, 0, 7702, '"Subject=Fiscaal attest van [:LL_VOORNAAM:] [:LL_NAAM:]","Body=Beste ouders, in bijlage vindt u het fiscaal attest voor de kinderopvang van [:LL_VOORNAAM:]."',
     'Fiscaal attest ouders', 9480, NULL, 'demo'),
    (36002, 0, 7702, 'LL_NAAM;LL_VOORNAAM;AG_CODE;KL_CODE;PS_NAAM', 'Klaslijst met leerkracht', 36001, NULL, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(IE_ID) FROM INSTELLINGMEMO)
 WHERE GEN_NAAM = 'GEN_INSTELLINGMEMO' AND GEN_WAARDE < (SELECT MAX(IE_ID) FROM INSTELLINGMEMO);

-- Warre's dance enrolment came in through the website.
UPDATE DKOVERIFICATIE SET DKV_FLAGS = 48 WHERE DKV_ID = 14002;

INSERT INTO WEBSITE (WW_ID, WW_DNS, WW_TYPESITE, WW_CONFIG, WW_VERANDERDDOOR) VALUES
    (36001, 'kunstacademie.demoschool.be', 4,
     '[lesverplaatsing]
smtpserver=smtp.demoschool.be
smtpusername=kunstacademie@demoschool.be
smtptls=587
smtpdisplayname=Kunstacademie Zonnedal
smtpbcc=
', 'demo');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WW_ID) FROM WEBSITE) WHERE GEN_NAAM = 'GEN_WEBSITE';
