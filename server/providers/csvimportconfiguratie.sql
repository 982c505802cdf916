-- The saved configurations of the extended pupil import and their links.
-- Reading and writing need the rights of the extended import screen. Every
-- user reads the configurations of all users; a user writes only his own,
-- so a row inserted for another user, or another user's configuration
-- renamed or deleted, or its links changed, is refused.

-- The configurations of an institution, of every user, with the owner's
-- name.
-- provider: DSPCSVImportConfiguratie
-- params: IS_ID integer default -1
-- table: CSVIMPORTCONFIGURATIE   key: CSV_ID   generator: GEN_CSVIMPORTCONFIGURATIE   rights: TImportLeerlingenUitgebreidForm
-- fields: U_NAAM varchar(30) readonly
-- scope: CSV_USER_FK = :QUMO_USERID
SELECT CSV_ID, CSV_VERANDERDDOOR, CSV_VERANDERDOP, CSV_USER_FK, CSV_INSTELLING_FK, CSV_OMSCHRIJVING,
       (SELECT GB_NAAM FROM GEBRUIKER WHERE GB_ID = CSV_USER_FK) AS U_NAAM
FROM CSVIMPORTCONFIGURATIE
WHERE CSV_INSTELLING_FK = :IS_ID
ORDER BY CSV_OMSCHRIJVING, CSV_ID

-- The links of one configuration.
-- provider: DSPCSVImportConfiguratieDetails
-- params: CSV_ID integer default -1
-- table: CSVIMPORTCONFIGURATIEDETAIL   key: CSD_ID   generator: GEN_CSVIMPORTCONFIGURATIEDETAIL   rights: TImportLeerlingenUitgebreidForm
-- scope: CSD_CSVIMPORTCONFIGURATIE_FK IN (SELECT CSV_ID FROM CSVIMPORTCONFIGURATIE WHERE CSV_USER_FK = :QUMO_USERID)
SELECT CSD_ID, CSD_VERANDERDDOOR, CSD_VERANDERDOP, CSD_CSVIMPORTCONFIGURATIE_FK, CSD_CSVFIELDNAME,
       CSD_QUMOFIELDINDEX
FROM CSVIMPORTCONFIGURATIEDETAIL
WHERE CSD_CSVIMPORTCONFIGURATIE_FK = :CSV_ID
ORDER BY CSD_ID
