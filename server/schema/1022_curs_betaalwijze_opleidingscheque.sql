-- The payment methods ("BETW") of the older course-participant module have
-- the training voucher "OPLCHK" as their default entry: a payment of the
-- older module in that method is a voucher payment, checked against the
-- face values of the vouchers. A database without that code keeps its
-- methods as they are.
UPDATE PARMTAB SET P_STANDAARD = '+'
 WHERE P_TYPE = 'BETW' AND P_CODE = 'OPLCHK'
   AND NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_STANDAARD = '+');
