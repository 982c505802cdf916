-- The Zerozu folders of a school group, as the institutions have them:
-- where its submission files are written and where the structured and
-- readable return shipments arrive (relative folders lie under the
-- workstation's Zerozu folder).

ALTER TABLE SCHOLENGEMEENSCHAP ADD COLUMN SG_ZEROZUTOSEND VARCHAR(80);
ALTER TABLE SCHOLENGEMEENSCHAP ADD COLUMN SG_ZEROZURECEIVEG VARCHAR(80);
ALTER TABLE SCHOLENGEMEENSCHAP ADD COLUMN SG_ZEROZURECEIVEL VARCHAR(80);
