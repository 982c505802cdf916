-- Mail templates of the demo school: the memo types and two templates of
-- the mails to the families of the primary school (institution 1).

INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES
    (9480, 'ISMM', 'DFAM', 'Mail aan de familie'),
    (9481, 'ISMM', 'DLES', 'Mail lesverplaatsing');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(P_ID) FROM PARMTAB)
 WHERE GEN_NAAM = 'GEN_PARMTAB' AND GEN_WAARDE < (SELECT MAX(P_ID) FROM PARMTAB);

-- The demo bodies are one line each: a line break in IE_MEMO is CR LF, which
-- no string literal writes the same way in both databases.
INSERT INTO INSTELLINGMEMO (IE_ID, IE_FLAGS, IE_INSTELLING_FK, IE_MEMO, IE_OMSCHRIJVING, IE_TYPE_FKP, IE_VERANDERDDOOR) VALUES
    (1, 0, 1, 'subject=Oudercontact,"body=Beste ouders van [:LL_VOORNAAM:] [:LL_NAAM:], graag nodigen we u uit op het oudercontact."',
     'Uitnodiging oudercontact', 9480, 'demo'),
    (2, 0, 1, '"subject=Afwezigheid van [:LL_VOORNAAM:]","body=Beste ouders, [:LL_VOORNAAM:] was vandaag afwezig. Wilt u ons een briefje bezorgen?"',
     'Melding afwezigheid', 9480, 'demo');
UPDATE GENERATORS SET GEN_WAARDE = 2 WHERE GEN_NAAM = 'GEN_INSTELLINGMEMO';
