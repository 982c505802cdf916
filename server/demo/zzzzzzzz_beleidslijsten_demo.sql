-- The policy lists on the demo school: the VKA points of both institutions
-- in both school years (Sofie Martens' replacement in Sint-Michiels uses
-- some), and the socio-economic indicators of a few pupils of each school.
INSERT INTO VKACONTINGENT (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_PUNTEN) VALUES
    (1, 1, 1, 40),
    (2, 2, 1, 120),
    (3, 1, 2, 45),
    (4, 2, 2, 130);
UPDATE GENERATORS SET GEN_WAARDE = 4 WHERE GEN_NAAM = 'GEN_VKACONTINGENT';

INSERT INTO LEERLINGSES (LSE_ID, LSE_LEERLING_FK, LSE_OPLMOEDERLAAG, LSE_NIETNEDERLANDS, LSE_SCHOOLTOELAGE) VALUES
    (1, 1, '+', '-', '+'),
    (2, 2, '-', '+', '-'),
    (3, 3, '+', '+', '+'),
    (4, 7, '-', '-', '+'),
    (5, 8, '+', '+', '-'),
    (6, 13, '-', '-', '+');
UPDATE GENERATORS SET GEN_WAARDE = 6 WHERE GEN_NAAM = 'GEN_LEERLINGSES';
