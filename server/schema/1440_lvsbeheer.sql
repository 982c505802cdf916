-- The maintenance of pupil tracking's roles and types: the switches of a
-- role (LVR_FLAGS bit 0 deliberation, bit 1 shown to the parents' web
-- platform), the labels a guidance type gives its intervention types and
-- an intervention type its motives and statuses, and a child listed once
-- per parent among the combinations.
ALTER TABLE LVSROL ADD COLUMN LVR_FLAGS INTEGER NOT NULL DEFAULT 0;
ALTER TABLE LVSTYPE ADD COLUMN LVT_ALTTYPE VARCHAR(50);
ALTER TABLE LVSTYPE ADD COLUMN LVT_ALTMOTIEF VARCHAR(50);
ALTER TABLE LVSTYPE ADD COLUMN LVT_ALTSTATUS VARCHAR(50);
CREATE UNIQUE INDEX LVSTYPECOMBINATIE_KIND ON LVSTYPECOMBINATIE (LVC_TYPERECORD, LVC_PARENT_FK, LVC_CHILD_FK);
