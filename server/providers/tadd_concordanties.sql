-- The TADD assessments and the individual concordances of a staff member.

-- The assessments of a staff member: those of his contracts (a new one
-- belongs to him through the contract it names).
-- provider: DSPBeoordelingADD
-- params: PS_ID integer default -1
-- table: BEOORDELINGADD   key: BAD_ID   generator: GEN_BEOORDELINGADD   rights: TPersoneelTADDBeoordelingForm
SELECT BAD_ID, BAD_DIENSTVERBAND_FK, BAD_AMBT_FK, BAD_BEOORDELING_FKP, BAD_VAK_FK, BAD_GELDIGOP,
       BAD_VERANDERDDOOR, BAD_VERANDERDOP
FROM BEOORDELINGADD
WHERE BAD_DIENSTVERBAND_FK IN (SELECT DV_ID FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = :PS_ID)
ORDER BY BAD_GELDIGOP, BAD_ID

-- The concordances between old and new official subjects (the same list
-- for every institution).
-- provider: DSPSelectOffVakConcordanties
-- params: IS_ID integer default -1
-- rights: *
-- fields: OVC_OUDVAKCODE varchar(8), OVC_OUDVAKOMS varchar(80), OVC_OUDVAKGELIJKCODE varchar(8), OVC_OUDVAKGELIJKOMS varchar(80), OVC_NIEUWVAKCODE varchar(8), OVC_NIEUWVAKOMS varchar(80)
SELECT OVC_ID, O.OV_CODE AS OVC_OUDVAKCODE, O.OV_OMSCHRIJVING AS OVC_OUDVAKOMS,
       G.OV_CODE AS OVC_OUDVAKGELIJKCODE, G.OV_OMSCHRIJVING AS OVC_OUDVAKGELIJKOMS,
       N.OV_CODE AS OVC_NIEUWVAKCODE, N.OV_OMSCHRIJVING AS OVC_NIEUWVAKOMS
FROM OFFICIEELVAKCONCORDANTIE
JOIN OFFICIEELVAK O ON O.OV_ID = OVC_OUDVAK_FK
LEFT JOIN OFFICIEELVAK G ON G.OV_ID = OVC_OUDVAKGELIJK_FK
JOIN OFFICIEELVAK N ON N.OV_ID = OVC_NIEUWVAK_FK
WHERE COALESCE(:IS_ID, -1) = COALESCE(:IS_ID, -1)
ORDER BY O.OV_CODE, OVC_ID

-- The individual concordances of a staff member; a new one belongs to the
-- staff member of the parameter.
-- provider: DSPOfficieelVakIndConcordantie
-- params: PS_ID integer default -1
-- table: OFFICIEELVAKINDCONCORDANTIE   key: OVI_ID   generator: GEN_OFFICIEELVAKINDCONCORDANTIE   rights: TIndividueleConcordantiesForm
SELECT OVI_ID, OVI_PERSONEEL_FK, OVI_CONCORDANTIE_FK, OVI_DIPLOMA_FKP, OVI_VERANDERDDOOR, OVI_VERANDERDOP
FROM OFFICIEELVAKINDCONCORDANTIE
WHERE OVI_PERSONEEL_FK = :PS_ID
ORDER BY OVI_CONCORDANTIE_FK, OVI_ID
