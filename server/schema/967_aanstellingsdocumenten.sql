-- When the appointment document of a confirmed RL 1 was sent to the staff
-- member (mailed or marked "not to be sent"): job 459 lists only the RL 1
-- documents without it, and records it for the rows the screens marked
-- handled.
ALTER TABLE RLPERPERSONEEL ADD COLUMN RL_AANSTELLINGSDOCVERSTUURD TIMESTAMP;
