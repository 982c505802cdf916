-- The screens that prepare department submission files (their institutions
-- are those of DSPSelectInstellingSchool): the main structures an
-- institution sends under, and the Zerozu folders of an institution or a
-- school group.

-- The main structures (codes of "HOOF") of an institution: its school's own
-- and those it was given besides.
-- provider: DSPSelectISHoof
-- params: IS_ID integer default -1
-- rights: *
SELECT P_CODE, P_EXTRA, P_ID, P_OMSCHRIJVING
FROM PARMTAB
WHERE P_TYPE = 'HOOF'
  AND (P_ID IN (SELECT IH_HOOFDSTRUCTUUR_FKP FROM INSTELLINGHOOFDSTRUCTUUR WHERE IH_INSTELLING_FK = :IS_ID)
       OR P_ID IN (SELECT SC_HOOFDSTRUCTUUR_FKP FROM SCHOOL JOIN INSTELLING ON IS_SCHOOL_FK = SC_ID
                   WHERE IS_ID = :IS_ID))
ORDER BY P_CODE

-- The Zerozu folders of an institution, or with SG_ID (-1: none) of a
-- school group: where submission files are written and where the
-- structured and readable return shipments arrive. Relative folders lie
-- under the workstation's Zerozu folder.
-- provider: DSPSelectZerozuMap
-- params: IS_ID integer default -1, SG_ID integer default -1
-- rights: *
-- fields: IS_ZEROZURECEIVEG varchar(80) readonly, IS_ZEROZURECEIVEL varchar(80) readonly, IS_ZEROZUTOSEND varchar(80) readonly
SELECT IS_ZEROZURECEIVEG, IS_ZEROZURECEIVEL, IS_ZEROZUTOSEND
FROM INSTELLING
WHERE :SG_ID = -1 AND IS_ID = :IS_ID
UNION ALL
SELECT SG_ZEROZURECEIVEG AS IS_ZEROZURECEIVEG, SG_ZEROZURECEIVEL AS IS_ZEROZURECEIVEL,
       SG_ZEROZUTOSEND AS IS_ZEROZUTOSEND
FROM SCHOLENGEMEENSCHAP
WHERE :SG_ID <> -1 AND SG_ID = :SG_ID
