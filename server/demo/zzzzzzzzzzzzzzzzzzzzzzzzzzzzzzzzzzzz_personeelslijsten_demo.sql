-- Sint-Michiels belongs to the staff partition of the secondary schools of
-- Zonnedal, the partition its seniority lines already name.

UPDATE INSTELLING SET IS_PARTITIE_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ISPA' AND P_CODE = 'P1')
 WHERE IS_ID = 2;
