-- SEPA creditors and their mandates: the creditors with their address and
-- reference pattern, the identifiers and names a creditor has carried, one
-- mandate with its debtor's name and account, and the look-ups of the
-- mandate fiche (debtor by code, Dom'80 numbers, other mandates,
-- addresses).

-- The creditors, with the postal code and town of their municipality; every
-- user reads them (a detail book names the creditor it collects for), the
-- creditors' screen writes them.
-- provider: DSPSchuldeiser
-- table: SCHULDEISER   key: SH_ID   generator: GEN_SCHULDEISER   rights: *   owner: TfSchuldeiserForm
-- fields: Postnummer varchar(10) readonly, Gemeente varchar(80) readonly
SELECT SH_ID, SH_IDENTIFICATIE, SH_NAAM, SH_STRAAT, SH_STRAATNR, SH_STRAATBUS, SH_GEMEENTE_FK, GM_POSTNUMMER AS Postnummer,
       GM_DEELGEMEENTE AS Gemeente, SH_IDENTIFICATIEDOM80, SH_EERSTEMANDAAT, SH_VERANDERDDOOR, SH_VERANDERDOP
FROM SCHULDEISER
LEFT JOIN GEMEENTE ON GM_ID = SH_GEMEENTE_FK
ORDER BY SH_IDENTIFICATIE, SH_ID
