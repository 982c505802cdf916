-- The department's tables of allowed combinations of the resources-used and
-- transfer shipments, in the order they were loaded (the check reads them
-- from the last row back). The official-tables import writes them.

-- provider: DSPMiddelenCombinaties
-- rights: *
-- table: MIDDELENCOMBINATIE   key: MC_ID   generator: GEN_MIDDELENCOMBINATIE   owner: TImportOffTabellenForm
SELECT MC_ID, MC_TOEPASSING, MC_SOORT, MC_VANSCHOOLJAAR, MC_TOTSCHOOLJAAR, MC_VERANDERDDOOR, MC_VERANDERDOP
FROM MIDDELENCOMBINATIE
ORDER BY MC_ID

-- provider: DSPOverdrachtCombinaties
-- rights: *
-- table: OVERDRACHTCOMBINATIE   key: OC_ID   generator: GEN_OVERDRACHTCOMBINATIE   owner: TImportOffTabellenForm
SELECT OC_ID, OC_TOEPASSING, OC_SOORT, OC_NAARTOEPASSING, OC_NAARSOORT, OC_VOLGENDJAAR, OC_SCHOOLJAAR,
       OC_NAARSCHOOLJAAR, OC_VERANDERDDOOR, OC_VERANDERDOP
FROM OVERDRACHTCOMBINATIE
ORDER BY OC_ID
