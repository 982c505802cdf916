-- The official-table screens: the department's code tables with the
-- school's own rows beside them. Rows of record type "O" (and "W" for the
-- modular tables) are the department's: the scopes below keep users who
-- are no administrator from changing them (administrators may: the
-- imports write the official rows).

-- The concordances of official subjects: old subject, old equated subject
-- and new subject.
-- provider: DSPOfficieelVakConcordantie
-- table: OFFICIEELVAKCONCORDANTIE   key: OVC_ID   generator: GEN_OFFICIEELVAKCONCORDANTIE   rights: TOffVakConcordantiesForm
SELECT OVC_ID, OVC_OUDVAK_FK, OVC_OUDVAKGELIJK_FK, OVC_NIEUWVAK_FK, OVC_CONCORDANTIETYPE_FKP, OVC_VERANDERDDOOR,
       OVC_VERANDERDOP
FROM OFFICIEELVAKCONCORDANTIE
ORDER BY OVC_OUDVAK_FK, OVC_ID

-- The offices with the main structures they are allowed for (one row per
-- office and control row; an office without control rows once, with an
-- empty main structure).
-- provider: DSPSelectAmbtHoofd
-- rights: *
SELECT AM_ID, AM_CODE, AM_OMSCHRIJVING, AC_HOOFDSTRUCTUUR_FKP
FROM AMBT
LEFT JOIN AMBTCONTROLE ON AC_AMBT_FK = AM_ID
ORDER BY AM_CODE, AM_ID

-- The school's external addresses (companies, drivers, ...); P_CODE is the
-- address type's code.
-- provider: DSPExternAdres
-- table: EXTERNADRES   key: EA_ID   generator: GEN_EXTERNADRES   rights: TExterneAdressenForm
-- fields: P_CODE varchar(20) readonly
SELECT EA_ID, EA_TPAD_FKP, EA_NAAM, EA_AANSPREKING_FKP, EA_STRAAT, EA_STRAATNR, EA_STRAATBUS, EA_GEMEENTE_FK,
       EA_TELEFOON, EA_FAX, EA_GSM, EA_EMAIL, EA_WWW, EA_VRIJEPARAM1_FKP, EA_VRIJEPARAM2_FKP, EA_VRIJEPARAM3_FKP,
       EA_VRIJVELD1, EA_VRIJVELD2, EA_VRIJVELD3, EA_FLAGS, EA_VERANDERDDOOR, EA_VERANDERDOP, P.P_CODE AS P_CODE
FROM EXTERNADRES LEFT JOIN PARMTAB P ON P.P_ID = EA_TPAD_FKP
ORDER BY EA_NAAM, EA_ID

-- provider: DSPBarema
-- table: BAREMA   key: BA_ID   generator: GEN_BAREMA   rights: TBaremaForm
SELECT BA_ID, BA_CODE, BA_MINIMUMLEEFTIJD, BA_OMSCHRIJVING, BA_VERANDERDDOOR, BA_VERANDERDOP
FROM BAREMA
ORDER BY BA_CODE, BA_ID

-- provider: DSPBekwaamheidsBewijzen
-- table: BEKWAAMHEIDSBEWIJS   key: BB_ID   generator: GEN_BEKWAAMHEIDSBEWIJS   rights: TBekwaamheidsBewijzenForm
SELECT BB_ID, BB_CODE, BB_OMSCHRIJVING, BB_NIVEAU_FKP, BB_VERANDERDDOOR, BB_VERANDERDOP
FROM BEKWAAMHEIDSBEWIJS
ORDER BY BB_CODE, BB_ID

-- The permitted means, read only.
-- provider: DSPMiddelenToegelaten
-- rights: TOfficieleMiddelenForm
SELECT MT_ID, MT_CODE, MT_OMSCHRIJVING, MT_AANTALDECIMALEN, MT_OVERDRACHT, MT_EENHEID_FKP, MT_GELDIGVAN,
       MT_GELDIGTOT
FROM MIDDELTOEGELATEN
ORDER BY MT_CODE, MT_ID

-- The school holidays of one school year. An official row ("O") is
-- changed only by administrators.
-- provider: DSPSchoolVakantie
-- params: SJ_ID integer default -1
-- table: SCHOOLVAKANTIE   key: VA_ID   generator: GEN_SCHOOLVAKANTIE   rights: TSchoolVakantiesForm
-- owner: TSchoolVakantiesForm
-- scope: COALESCE(SVA_TYPERECORD, '') <> 'O' OR :QUMO_ADMIN = 1
-- fields: VA_ID integer column SVA_ID, VA_SCHOOLJAAR_FK integer column SVA_SCHOOLJAAR_FK, VA_VAN date column SVA_VAN, VA_VANUUR integer column SVA_VANUUR, VA_TOT date column SVA_TOT, VA_TOTUUR integer column SVA_TOTUUR, VA_OMSCHRIJVING varchar(80) column SVA_OMSCHRIJVING, VA_FLAGS integer column SVA_FLAGS, VA_TYPERECORD char(1) column SVA_TYPERECORD
SELECT SVA_ID AS VA_ID, SVA_SCHOOLJAAR_FK AS VA_SCHOOLJAAR_FK, SVA_VAN AS VA_VAN, SVA_VANUUR AS VA_VANUUR,
       SVA_TOT AS VA_TOT, SVA_TOTUUR AS VA_TOTUUR, SVA_OMSCHRIJVING AS VA_OMSCHRIJVING, SVA_FLAGS AS VA_FLAGS,
       SVA_TYPERECORD AS VA_TYPERECORD
FROM SCHOOLVAKANTIE
WHERE SVA_SCHOOLJAAR_FK = :SJ_ID
ORDER BY SVA_VAN, SVA_TOT

-- Modules (MO_TYPE 1) and modular trainings (MO_TYPE 2); MO_TYPE -1 gives
-- both. A row of record type "O" or "W" is changed only by administrators.
-- provider: DSPModules
-- params: MO_TYPE integer default -1
-- table: MODULE   key: MO_ID   generator: GEN_MODULE   rights: TModulesForm|TOpleidingenModulairForm
-- owner: TModulesForm|TOpleidingenModulairForm
-- scope: COALESCE(MO_RECORDTYPE, '') NOT IN ('O', 'W') OR :QUMO_ADMIN = 1
SELECT MO_ID, MO_CODE, MO_OMSCHRIJVING, MO_AFKORTING, MO_TYPE, MO_RECORDTYPE, MO_BEGINDATUM, MO_EINDDATUM,
       MO_VERANDERDDOOR, MO_VERANDERDOP
FROM MODULE
WHERE :MO_TYPE = -1 OR MO_TYPE = :MO_TYPE
ORDER BY MO_OMSCHRIJVING, MO_ID

-- The clusters of modular education.
-- provider: DSPClusters
-- table: OFFCLUSTER   key: OCL_ID   generator: GEN_OFFCLUSTER   rights: TOffClustersForm
SELECT OCL_ID, OCL_CODE, OCL_OMSCHRIJVING, OCL_RECORDTYPE, OCL_BEGINDATUM, OCL_EINDDATUM, OCL_VERANDERDDOOR,
       OCL_VERANDERDOP
FROM OFFCLUSTER
ORDER BY OCL_CODE, OCL_OMSCHRIJVING

-- provider: DSPSelectClusters
-- rights: *
SELECT OCL_ID, OCL_CODE, OCL_OMSCHRIJVING, OCL_BEGINDATUM, OCL_EINDDATUM
FROM OFFCLUSTER
ORDER BY OCL_CODE, OCL_ID

-- The competences of modular education.
-- provider: DSPOffCompetenties
-- table: OFFCOMPETENTIE   key: OCO_ID   generator: GEN_OFFCOMPETENTIE   rights: TOffCompetentiesForm
SELECT OCO_ID, OCO_CODE, OCO_OMSCHRIJVING, OCO_RECORDTYPE, OCO_BEGINDATUM, OCO_EINDDATUM, OCO_VERANDERDDOOR,
       OCO_VERANDERDOP
FROM OFFCOMPETENTIE
ORDER BY OCO_CODE, OCO_ID

-- provider: DSPSelectOffCompetenties
-- rights: *
SELECT OCO_ID, OCO_CODE, OCO_OMSCHRIJVING, OCO_BEGINDATUM, OCO_EINDDATUM
FROM OFFCOMPETENTIE
ORDER BY OCO_CODE, OCO_ID

-- The competences of one cluster (OCL_ID), linked and unlinked from the
-- clusters screen.
-- provider: DSPOffClusterCompetenties
-- params: OCL_ID integer default -1
-- table: OFFCLUSTERCOMPETENTIE   key: OCC_ID   generator: GEN_OFFCLUSTERCOMPETENTIE   rights: TOffClustersForm
-- fields: OCO_CODE varchar(20) readonly, OCO_OMSCHRIJVING varchar(255) readonly
SELECT OCC_ID, OCC_CLUSTER_FK, OCC_COMPETENTIE_FK, OCO_CODE, OCO_OMSCHRIJVING, OCC_VERANDERDDOOR, OCC_VERANDERDOP
FROM OFFCLUSTERCOMPETENTIE
JOIN OFFCOMPETENTIE ON OCO_ID = OCC_COMPETENTIE_FK
WHERE OCC_CLUSTER_FK = :OCL_ID
ORDER BY OCO_CODE, OCC_ID

-- The clusters of one module (MO_ID), linked and unlinked from the modules
-- screen.
-- provider: DSPOffModuleClusters
-- params: MO_ID integer default -1
-- table: OFFMODULECLUSTER   key: OMC_ID   generator: GEN_OFFMODULECLUSTER   rights: TModulesForm
-- fields: OCL_CODE varchar(20) readonly, OCL_OMSCHRIJVING varchar(200) readonly
SELECT OMC_ID, OMC_MODULE_FK, OMC_CLUSTER_FK, OCL_CODE, OCL_OMSCHRIJVING, OMC_VERANDERDDOOR, OMC_VERANDERDOP
FROM OFFMODULECLUSTER
JOIN OFFCLUSTER ON OCL_ID = OMC_CLUSTER_FK
WHERE OMC_MODULE_FK = :MO_ID
ORDER BY OCL_CODE, OMC_ID

-- The qualifications of one standard trajectory (DT_ID; -1 gives all).
-- provider: DSPKwalificatiesPerTraject
-- params: DT_ID integer default -1
-- table: DUAALKWALIFICATIE   key: KW_ID   generator: GEN_DUAALKWALIFICATIE   rights: TOffDuaalKwalificatiesForm|TImportOffTabellenForm
-- owner: TImportOffTabellenForm
-- scope: KW_ID IS NOT NULL
SELECT KW_ID, KW_CODE, KW_OMSCHRIJVING, KW_BOVENLIGGEND_FK, KW_DUAALTRAJECT_FK, KW_GELDIGVAN, KW_GELDIGTOT,
       KW_NIVEAU, KW_RECORDTYPE, KW_SOORTKWALIFICATIE, KW_FLAGS, KW_STRUCTONDNR, KW_VERANDERDDOOR, KW_VERANDERDOP
FROM DUAALKWALIFICATIE
WHERE :DT_ID = -1 OR KW_DUAALTRAJECT_FK = :DT_ID
ORDER BY KW_CODE, KW_ID

-- The standard trajectories, to pick one for an administrative group.
-- provider: DSPSelectTraject
-- rights: *
SELECT DT_ID, DT_CODE, DT_OMSCHRIJVING
FROM DUAALTRAJECT
ORDER BY DT_CODE, DT_ID

-- The structure parts, to pick one for an administrative group of
-- part-time arts education.
-- provider: DSPDKOSelectStructuurOnderdeel
-- rights: *
SELECT SRO_ID, SRO_STRUCTUURONDERDEELNUMMER, SRO_OMSCHRIJVING
FROM STRUCTUURONDERDEEL
ORDER BY SRO_STRUCTUURONDERDEELNUMMER, SRO_ID
