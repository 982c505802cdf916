-- The screens that prepare department submission files (their institutions
-- are those of DSPSelectInstellingSchool): the main structures an
-- institution sends under, and the Zerozu folders of an institution or a
-- school group.

-- The main structures an institution sends under: the rows of its own
-- code table "HOOF" (the code of the main structure and its description),
-- so that an institution of nursery and primary classes, or of full-time
-- and part-time secondary education, names each.
-- provider: DSPSelectISHoof
-- params: IS_ID integer default -1
-- rights: *
SELECT IP_CODE AS P_CODE, IP_EXTRA AS P_EXTRA, IP_ID AS P_ID, IP_OMSCHRIJVING AS P_OMSCHRIJVING
FROM INSTELLINGPARMTAB
WHERE IP_INSTELLING_FK = :IS_ID AND IP_TYPE = 'HOOF'
ORDER BY IP_CODE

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
