// The origin-of-staffing (OOM) rules and the combination tables of reported
// assignments: each OOM rule against a record that fails it and the
// neighbour that passes, the (main structure, office) pair tables, table A
// over the department's rows a fixture holds, table B of the redrawing of
// basic education, and the refusal while table A is not loaded.

#include "staff/Dmperschecks.h"
#include "test_DmperschecksHulp.h"

#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

using namespace Dmperschecks;

namespace {

using namespace Perschecktest;

// A temporary replacement (ATO 1) with the replacement fields given.
#define VERVANGING "ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9;"
// The SJ periods end in a semicolon and are pasted behind a literal that must end in one too:
// "oom=26;" SJ2017 gives "oom=26;OP_BEGINDATUM=2017-09-01;OP_EINDDATUM=2018-06-30;". Without the
// first semicolon the code and the date field would run together into one entry. This period lies
// before 1/9/2018, when OOM 26 and 27 begin, and inside the validity of OOM 20, which ends on
// 31/8/2018.
#define SJ2017 "OP_BEGINDATUM=2017-09-01;OP_EINDDATUM=2018-06-30;"
// Both ends sit on a boundary: 1/9/2021 is the first day on which OOM 34 and 36 are accepted, and
// 30/6/2022 is the last day of OOM 33. Moving either date changes which rule the cases reach.
#define SJ2021 "OP_BEGINDATUM=2021-09-01;OP_EINDDATUM=2022-06-30;"
// Starts on the first day of OOM 38 and ends after 31/12/2022, so the same period lets OOM 38
// through and makes OOM 32 fail with 1061.
#define SJ2022 "OP_BEGINDATUM=2022-09-01;OP_EINDDATUM=2023-06-30;"
// Stops at 31/12/2023 instead of running to the end of June, because OOM 40 is refused with 1070
// once the end date passes that day. The start, 1/9/2023, is the first day for OOM 41 and for OOM
// 40 in main structure 317.
#define SJ2023 "OP_BEGINDATUM=2023-09-01;OP_EINDDATUM=2023-12-31;"
// Adult education: office 208 teaching grade 3 in main structure 317.
#define SVWO "hs=317;ambt=00000208;graad=3;"

// Over the passing record of the fixture (office 100, teaching, main
// structure 311, ATO 2, OOM 0, 1/9/2020 to 30/6/2021); the combination table
// admits each record's own combination here.
const Geval kOOM[] = {
    {"basis passes", "", ""},
    // validity dates
    {"142 OOM 1 from 1/9/2011", "oom=1", "(142) Tivoli (OOM 1) mag niet meer vanaf 01/09/2011"},
    {"21 OOM 1 before 2011 for ATO 2", "oom=1;OP_BEGINDATUM=2010-09-01;OP_EINDDATUM=2011-06-30",
     "(21) Voor administratieve toestand 2 is geen TIVOLI mogelijk voor deze vakken"},
    {"21 not for subject 597 without TAO", "oom=1;vak=0597;OP_BEGINDATUM=2010-09-01;OP_EINDDATUM=2011-06-30", ""},
    {"21 subject 597 with TAO", "oom=1;vak=0597;OP_TAO=+;OP_BEGINDATUM=2010-09-01;OP_EINDDATUM=2011-06-30",
     "(21) Voor administratieve toestand 2 is geen TIVOLI mogelijk voor deze vakken"},
    {"156 OOM 10 from 1/9/2015", "oom=10", "(156) OOM 10 mag niet meer gebruikt worden vanaf 01/09/2015"},
    {"161 OOM 22 before 2016", "oom=22;OP_BEGINDATUM=2015-09-01;OP_EINDDATUM=2015-12-31", "(161) OOM 22 is geldig vanaf 01/01/2016"},
    {"167 OOM 20 after 31/8/2018", "oom=20",
     "(167) OOM 20 is slechts geldig tem 31/08/2018. Vanaf 01/09/2018 worden dit reguliere middelen."},
    {"165 OOM 25 before 1/10/2018", "oom=25;OP_BEGINDATUM=2018-09-30;OP_EINDDATUM=2019-06-30", "(165) OOM 25 is geldig vanaf 01/10/2018"},
    {"166 OOM 26 before 1/9/2018", "oom=26;" SJ2017, "(166) OOM 26 is geldig vanaf 01/09/2018"},
    {"164 OOM 27 before 1/9/2018", "oom=27;" SJ2017, "(164) OOM 27 is geldig vanaf 01/09/2018"},
    {"169 OOM 27 office 236 in nursery", "oom=27;hs=111;ambt=00000236;graad=;ondv=",
     "(169) OOM 27 mag niet voor dit ambt gebruikt worden in het basisonderwijs."},
    {"169 OOM 27 office 236 in secondary", "oom=27;ambt=00000236", ""},
    {"176 OOM 32 before 1/3/2021", "oom=32;OP_BEGINDATUM=2021-02-28;OP_EINDDATUM=2021-06-30", "(176) OOM 32 is geldig vanaf 01/03/2021"},
    {"1061 OOM 32 after 2022", "oom=32;" SJ2022, "(1061) OOM 32 is geldig tot en met 31-12-2022"},
    {"178 OOM 32 with pool 1", "oom=32;pool=1;" SJ2021, "(178) De MLD-opdracht kan alleen met pool/herwaardering 00 gecombineerd worden."},
    {"OOM 32 with pool 0", "oom=32;" SJ2021, ""},
    {"179 OOM 33 before 3/3/2021", "oom=33;OP_BEGINDATUM=2021-03-02;OP_EINDDATUM=2021-06-30", "(179) OOM 33 is geldig vanaf 03/03/2021"},
    {"1060 OOM 33 ending 30/6/2022", "oom=33;" SJ2021, ""},
    {"1060 OOM 33 ending 1/7/2022", "oom=33;ato=4;OP_BEGINDATUM=2021-09-01;OP_EINDDATUM=2022-07-01",
     "(1060) OOM 33 is geldig tot en met 30-06-2022"},
    // the chain
    {"148 OOM 16 tenured", "oom=16;ato=4", "(148) OOM 16 (Personeel werkingsbudget) kan alleen voor ATO 1 of 2"},
    {"OOM 16 temporary, no table", "oom=16", ""},
    {"1072 OOM 7 in secondary", "oom=7", "(1072) OOM 7 mag niet gebruikt worden bij hoofdstructuur 311"},
    {"OOM 7 in primary", "oom=7;hs=211;ondv=", ""},
    {"91 OOM 8 tenured", "oom=8;ambt=00000006;ato=4", "(91) OOM 8 kan alleen met ATO 1 of 2, niet TAO en geen RW"},
    {"91 OOM 8 with TAO", "oom=8;ambt=00000006;OP_TAO=+", "(91) OOM 8 kan alleen met ATO 1 of 2, niet TAO en geen RW"},
    {"91 OOM 8 with RW", "oom=8;ambt=00000006;rw=W", "(91) OOM 8 kan alleen met ATO 1 of 2, niet TAO en geen RW"},
    {"105 OOM 8 for 14 days", VERVANGING "oom=8;ambt=00000006;OP_BEGINDATUM=2020-10-01;OP_EINDDATUM=2020-10-14", ""},
    {"105 OOM 8 for 15 days", VERVANGING "oom=8;ambt=00000006;OP_BEGINDATUM=2020-10-01;OP_EINDDATUM=2020-10-15",
     "(105) OOM 8 kan alleen voor korte vervangingen (maximaal 14 dagen)"},
    {"105 OOM 8 for 15 days from June", VERVANGING "oom=8;ambt=00000006;OP_BEGINDATUM=2021-06-01;OP_EINDDATUM=2021-06-15", ""},
    {"105 not for ATO 2", "oom=8;ambt=00000006", ""},
    {"94 OOM 8 before 1/11/2005", "oom=8;ambt=00000006;OP_BEGINDATUM=2005-10-31;OP_EINDDATUM=2006-06-30",
     "(94) OOM 8 en 9 mogen alleen gebruikt worden na 1/11/2005"},
    {"90 OOM 8 office not in its table", "oom=8", "(90) OOM 8 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 311"},
    {"90 OOM 8 BUSO training form 4 office 7", "oom=8;hs=321;ambt=00000007;oplv=4", ""},
    {"90 OOM 8 BUSO training form 3 office 7", "oom=8;hs=321;ambt=00000007;oplv=3",
     "(90) OOM 8 mag niet gebruikt worden bij ambt 00000007 en hoofdstructuur 321"},
    {"94 OOM 9 before 1/11/2005", "oom=9;ambt=00000025;OP_BEGINDATUM=2005-10-01;OP_EINDDATUM=2006-06-30",
     "(94) OOM 8 en 9 mogen alleen gebruikt worden na 1/11/2005"},
    {"90 OOM 9 office not in its table", "oom=9", "(90) OOM 9 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 311"},
    {"91 OOM 9 tenured", "oom=9;ambt=00000025;ato=4", "(91) OOM 9 kan alleen met ATO 1 of 2 en niet TAO"},
    {"OOM 9 office 164", "oom=9;ambt=00000164", ""},
    {"96 OOM 10 outside adult education", "oom=10;OP_BEGINDATUM=2014-09-01;OP_EINDDATUM=2015-06-30",
     "(96) Terugvordering code 10 kan alleen in hoofdstruktuur 317 en met ambt 208 en vak 186,866 of 867"},
    {"OOM 10 with subject 867", SVWO "oom=10;vak=0867;studiegebied=9;OP_BEGINDATUM=2014-09-01;OP_EINDDATUM=2015-06-30", ""},
    {"159 OOM 20 outside adult education", "oom=20;" SJ2017,
     "(159) OOM 20 (aanvullende leraarsuren NT2 OD XXIV) kan alleen in hoofdstruktuur 317, met ambt 208 en alleen voor ATO 1 of 2"},
    {"160 OOM 20 training 100", SVWO "oom=20;studiegebied=9;opleiding=100;" SJ2017,
     "(160) Combinatie OOM20 met ambt 208 kan enkel voor opleiding 346 \"NT2 richtgraad 1 (t.e.m. 31/08/2015)\"  en opleiding 830 \"Nederlands tweede taal - RG 1\" "},
    {"OOM 20 training 346", SVWO "oom=20;studiegebied=9;opleiding=346;" SJ2017, ""},
    {"155 OOM 21 outside higher vocational", "oom=21",
     "(155) OOM 21 (Overdracht HBO5) kan alleen in hoofdstruktuur 417, met ambt 290, voor alle studiegebieden behalve onderwijs (code 4011) en alleen voor ATO 1 of 2"},
    {"155 OOM 21 study area 4011", "oom=21;hs=417;ambt=00000290;graad=;ondv=;opleiding=7;studiegebied=4011",
     "(155) OOM 21 (Overdracht HBO5) kan alleen in hoofdstruktuur 417, met ambt 290, voor alle studiegebieden behalve onderwijs (code 4011) en alleen voor ATO 1 of 2"},
    {"OOM 21 office 290 in 417, no table", "oom=21;hs=417;ambt=00000290;graad=;ondv=;opleiding=7;studiegebied=9", ""},
    {"157 OOM 22 in secondary", "oom=22",
     "(157) OOM 22 (NT2 asielcrisis) kan alleen in hoofdstructuur 317, met ambt 208 (enkel opleidingen binnen studiegebied NT2),ambt 210, ambt 272, ambt 273 en ambt 274, en alleen voor ATO 1, 2 of 4"},
    {"158 OOM 22 outside NT2", SVWO "oom=22;studiegebied=9",
     "(158) Combinatie OOM22 met ambt 208 kan enkel voor opleidingen binnen het studiegebied NT2"},
    {"OOM 22 study area 340", SVWO "oom=22;studiegebied=340", ""},
    {"134 OOM 13 in secondary", "oom=13", "(134) Terugvordering codes 13 en 14 kunnen alleen bij hoofdstructuur 317, ambt 208"},
    {"136 OOM 14 tenured", SVWO "oom=14;studiegebied=25;ato=4",
     "(136) Vaste benoeming (ATO 4) kan niet bij Terugvordering codes 13 en 14"},
    {"135 OOM 13 study area 9", SVWO "oom=13;studiegebied=9",
     "(135) Terugvordering codes 13 en 14 kunnen alleen opleiding 25 (nederlands 2de taal)"},
    {"OOM 13 study area 341", SVWO "oom=13;studiegebied=341", ""},
    {"90 OOM 31 office 267", "oom=31;ambt=00000267", "(90) OOM 31 mag niet gebruikt worden bij ambt 00000267 en hoofdstructuur 311"},
    {"OOM 31 office 100", "oom=31", ""},
    {"1057 OOM 23 temporary", "oom=23", "(1057) OOM 23  kan enkel in combinatie met ATO 4"},
    {"OOM 23 tenured", "oom=23;ato=4", ""},
    {"1069 OOM 34 before 1/9/2021", "oom=34", "(1069) OOM code 34 kan pas vanaf 01/09/2021"},
    {"90 OOM 34 office 100", "oom=34;" SJ2021, "(90) OOM 34 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 311"},
    {"1062 OOM 34 training 100", SVWO "oom=34;studiegebied=9;opleiding=100;" SJ2021,
     "(1062) EVC traject niet goedgekeurd voor deze opleiding"},
    {"OOM 34 training 993", SVWO "oom=34;studiegebied=9;opleiding=993;" SJ2021, ""},
    {"1070 OOM 35 after 31/8/2022", "oom=35;ato=4;OP_BEGINDATUM=2021-09-01;OP_EINDDATUM=2022-09-01",
     "(1070) OOM code 35 is maar geldig tot 31/08/2022"},
    {"1072 OOM 35 in secondary", "oom=35;" SJ2021, "(1072) OOM 35 mag niet gebruikt worden bij hoofdstructuur 311"},
    {"1072 OOM 35 institution 112516", "oom=35;hs=317;graad=3;ambt=00000323;instelling=112516;" SJ2021,
     "(1072) OOM 35 mag niet gebruikt worden bij hoofdstructuur 317"},
    {"90 OOM 35 office 100", "oom=35;hs=317;graad=3;" SJ2021, "(90) OOM 35 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 317"},
    {"OOM 35 office 323", "oom=35;hs=317;graad=3;ambt=00000323;instelling=112517;" SJ2021, ""},
    {"1069 OOM 36 before 1/9/2021", "oom=36;hs=316;graad=8;ambt=00000007", "(1069) OOM code 36 kan pas vanaf 01/09/2021"},
    {"1072 OOM 36 in secondary", "oom=36;" SJ2021, "(1072) OOM 36 mag niet gebruikt worden bij hoofdstructuur 311"},
    {"90 OOM 36 office 100", "oom=36;hs=316;graad=1;" SJ2021, "(90) OOM 36 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 316"},
    {"1071 OOM 36 office 7 grade 3", "oom=36;hs=316;graad=3;ambt=00000007;" SJ2021,
     "(1071) Voor OOM code 36 mogen enkel eerste t.e.m. vierde graad bij Ambt leraar"},
    {"OOM 36 office 7 grade 8", "oom=36;hs=316;graad=8;ambt=00000007;" SJ2021, ""},
    {"OOM 36 office 8 grade 3", "oom=36;hs=316;graad=3;ambt=00000008;" SJ2021, ""},
    {"1082 OOM 37 tenured", "oom=37;ato=4", "(1082) OOM code 37 kan enkel in combinatie met ATO 1 en ATO 2"},
    {"90 OOM 37 office 100", "oom=37", "(90) OOM 37 mag niet gebruikt worden bij ambt 100 en hoofdstructuur 311"},
    {"OOM 37 office 4", "oom=37;ambt=00000004", ""},
    {"180 OOM 38 before 1/9/2022", "oom=38;hs=121;ambt=00000014", "(180) OOM 38 is geldig vanaf 01/09/2022"},
    {"OOM 38 office 14 in 121", "oom=38;hs=121;ambt=00000014;" SJ2022, ""},
    {"1081 OOM 38 office 14 in 313", "oom=38;hs=313;ondv=BSO;ambt=00000014;" SJ2022,
     "(1081) OOM code 38 is alleen toegelaten in hoofdstructuren 111, 211, 121, 221, 311, 312 en 321 "},
    {"1082 OOM 38 tenured", "oom=38;hs=121;ambt=00000014;ato=4;" SJ2022, "(1082) OOM code 38 kan enkel in combinatie met ATO 1 en ATO 2"},
    {"1083 OOM 38 with RW", "oom=38;hs=121;ambt=00000014;rw=R;" SJ2022, "(1083) Reaffectatie/werdertewerkstelling niet mogelijk bij OOM code 38"},
    {"1084 OOM 38 TADD 4", "oom=38;hs=121;ambt=00000014;tadd=4;" SJ2022, "(1084) Enkel aanstellingscodes 00 en 01 zijn toegelaten bij OOM code 38"},
    {"1085 OOM 38 pool 6", "oom=38;hs=121;ambt=00000014;pool=6;" SJ2022,
     "(1085) Enkel herwaarderingscodes 00, 01 (herintreder) en 04 (werken na pensioen) zijn mogelijk bij OOM code 38"},
    {"90 OOM 38 office 100", "oom=38;" SJ2022, "(90) OOM 38 mag niet gebruikt worden bij ambt 100 en hoofdstructuur 311"},
    {"1082 OOM 39 temporary", "oom=39", "(1082) OOM code 39 kan enkel in combinatie met ATO 4"},
    {"90 OOM 39 office 100", "oom=39;ato=4", "(90) OOM 39 mag niet gebruikt worden bij ambt 100 en hoofdstructuur 311"},
    {"OOM 39 office 97, no table", "oom=39;ato=4;ambt=00000097", ""},
    {"1082 OOM 40 tenured", "oom=40;ato=4;" SJ2023, "(1082) OOM code 40 kan enkel in combinatie met ATO 1 en ATO 2"},
    {"1082 OOM 40 teacher outside 340 and 341", SVWO "oom=40;studiegebied=9;" SJ2023,
     "(1082) OOM code 40 kan enkel in combinatie met studiegebieden 0340 en 0341 bij leraren"},
    {"90 OOM 40 office 100", "oom=40;" SJ2023, "(90) OOM 40 mag niet gebruikt worden bij ambt 100 en hoofdstructuur 311"},
    {"1070 OOM 40 after 2023", SVWO "oom=40;studiegebied=340;OP_BEGINDATUM=2023-09-01;OP_EINDDATUM=2024-01-31",
     "(1070) OOM code 40 is maar geldig tot 31/12/2023"},
    {"1069 OOM 40 in 618 before 1/7/2023", "oom=40;hs=618;ambt=00000070;graad=;ondv=;OP_BEGINDATUM=2023-06-01;OP_EINDDATUM=2023-06-30",
     "(1069) OOM code 40 kan pas vanaf 01/07/2023"},
    {"OOM 40 in 618 from 1/7/2023", "oom=40;hs=618;ambt=00000070;graad=;ondv=;tadd=1;OP_BEGINDATUM=2023-07-01;OP_EINDDATUM=2023-08-31", ""},
    {"1069 OOM 40 in 317 before 1/9/2023", SVWO "oom=40;studiegebied=340;tadd=1;OP_BEGINDATUM=2023-07-01;OP_EINDDATUM=2023-08-31",
     "(1069) OOM code 40 kan pas vanaf 01/09/2023"},
    {"OOM 40 teacher in 317", SVWO "oom=40;studiegebied=340;" SJ2023, ""},
    {"1069 OOM 41 before 1/9/2023", "oom=41", "(1069) OOM code 41 kan pas vanaf 01/09/2023"},
    {"1082 OOM 41 tenured", "oom=41;ato=4;" SJ2023, "(1082) OOM code 41 kan enkel in combinatie met ATO 1 en ATO 2"},
    {"1072 OOM 41 in 317", "oom=41;hs=317;graad=3;" SJ2023, "(1072) OOM 41 mag niet gebruikt worden bij hoofdstructuur 317"},
    {"90 OOM 41 category 3", "oom=41;" SJ2023, "(90) OOM 41 mag niet gebruikt worden bij ambt 00000100 en hoofdstructuur 311"},
    {"OOM 41 category 13 in secondary", "oom=41;cat=13;graad=;ondv=;vaknodig=-;" SJ2023, ""},
    {"OOM 41 category 17 in primary", "oom=41;cat=17;hs=211;ondv=;" SJ2023, ""},
    {"OOM 41 category 7 in special primary", "oom=41;cat=7;hs=221;graad=;ondv=;vaknodig=-;" SJ2023, ""},
    {"90 OOM 41 office 14 in 121", "oom=41;cat=17;hs=121;ambt=00000014;" SJ2023,
     "(90) OOM 41 mag niet gebruikt worden bij ambt 00000014 en hoofdstructuur 121"},
    {"OOM 41 office 344", "oom=41;ambt=00000344;" SJ2023, ""},
    {"1088 OOM 41 subject 699", "oom=41;ambt=00000344;vak=0699;" SJ2023,
     "(1088) OOM code 41 mag niet gebruikt worden in combinatie met vak 699"},
    {"1088 OOM 41 equivalent subject 1746", "oom=41;ambt=00000344;gelijkvak=1746;-gelijkevent;" SJ2023,
     "(1088) OOM code 41 mag niet gebruikt worden in combinatie met vak 1746"},
    {"1088 OOM 41 TADD 4", "oom=41;ambt=00000344;tadd=4;" SJ2023,
     "(1088) OOM code 41 mag niet gebruikt worden in combinatie met aanstellingscode 00, 01(TADD)"},
    {"1088 OOM 41 pool 6", "oom=41;ambt=00000344;pool=6;" SJ2023,
     "(1088) OOM code 41 mag niet gebruikt worden in combinatie met herwaarderingscodes 00, 01(herintreder) en 04(werken na pensioen)"},
    // OOM 42 follows OOM 41; it was refused whatever the assignment.
    {"OOM 42 ATO 1 in secondary", VERVANGING "oom=42", ""},
    {"OOM 42 ATO 1 in primary", VERVANGING "oom=42;hs=211;ondv=", ""},
    {"1082 OOM 42 ATO 2", "oom=42", "(1082) OOM code 42 kan enkel in combinatie met ATO 1"},
    {"1072 OOM 42 in adult education", VERVANGING SVWO "oom=42;studiegebied=9",
     "(1072) OOM 42 mag niet gebruikt worden bij hoofdstructuur 317"},
    // the general alternative
    {"46 OOM 5 not teaching", "oom=5;soort=2;graad=;ondv=;vaknodig=-",
     "(46) Tivoli vlag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"46 OOM 5 not teaching, subject 1365", "oom=5;soort=2;graad=;ondv=;vaknodig=-;vak=1365", ""},
    {"46 OOM 5 not teaching, office 17", "oom=5;soort=2;graad=;ondv=;vaknodig=-;ambt=00000017", ""},
    {"46 exempt office 241", "oom=5;soort=2;graad=;ondv=;vaknodig=-;ambt=00000241", ""},
    {"46 exempt office 32 subject 805", "oom=5;soort=2;graad=;ondv=;vaknodig=-;ambt=00000032;vak=0805", ""},
    {"46 office 32 subject 100", "oom=5;soort=2;graad=;ondv=;vaknodig=-;ambt=00000032",
     "(46) Tivoli vlag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"46 OOM 0 not teaching", "soort=2;graad=;ondv=;vaknodig=-", ""},
    {"OOM not known: neither 21 nor 46", "oom=;soort=2;graad=;ondv=;vaknodig=-", ""},
    // after the chain
    {"139 ICT office without OOM 5", "ambt=00000253;vak=0785", "(139) Bij ambt ICT coordinator (253-257) en vak 785 (ICT) moet OOM 5 zijn"},
    {"139 ICT office with OOM 5", "oom=5;ambt=00000253;vak=0785", ""},
    {"139 ICT office in higher education", "ambt=00000253;vak=0785;hs=417;graad=;ondv=", ""},
    {"139 child care subject 435", "ambt=00000014;vak=0435",
     "(139) Bij ambt kinderverzorging (14) en vak instaplestijden (435) moet OOM 5 zijn"},
};

// Carries no state of its own. The Geval parameter holds a name, the changes to the passing record
// and the expected text, and the test body builds a fresh Opdracht, so cases do not influence each
// other and can be run singly or in another order.
class OOMRegels : public ::testing::TestWithParam<Geval>
{
};

// Check() answers with the text of the rule that refuses, or with an empty string when the record
// passes. A failing case therefore has to satisfy whatever is tested before its own rule, which is
// why many rows set office, grade or study area besides the OOM code. Rule 105 shows how a
// boundary is pinned: 1/10/2020 to 14/10/2020 counts both ends, makes 14 days and passes, while
// one day more is refused; the same 15 days from 1/6/2021 pass again.
TEST_P(OOMRegels, FirstFailingRuleWithItsText)
{
    const Geval& g = GetParam();
    Opdracht op;
    // The passing record goes in first and the case's changes over it. In the other order the
    // basis would overwrite the very fields the case is about, and an empty opzet, as in "basis
    // passes", relies on the basis being complete by itself.
    op.Zet(QLatin1StringView(kBasis));
    op.Zet(S(g.opzet));
    // The whole text is compared, not just the rule number, because numbers are shared: 148 is
    // used for OOM 16 as well as for OOM 15, and 90 writes the office as 00000100 for some codes
    // and as 100 for others. Double spaces, trailing spaces and spelling count too, so a change to
    // a message in the checks has to be repeated in the table.
    EXPECT_EQ(op.Check().toStdString(), std::string(g.verwacht)) << g.naam << ": " << g.opzet;
    // The OOM rules refuse as the other assignment rules do.
    EXPECT_FALSE(op.clientError) << g.naam;
}

// Turns each row of kOOM into a test of its own, so one failing rule does not hide the others and
// a new row needs no further registration.
INSTANTIATE_TEST_SUITE_P(Dmperschecks, OOMRegels, ::testing::ValuesIn(kOOM),
                         [](const ::testing::TestParamInfo<Geval>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name and requires names to be unique. The texts in naam
                             // hold spaces, slashes and a colon, so they cannot be used as they
                             // stand; the row's index is passed along with the text.
                             return GevalNaam(info.param.naam, info.index);
                         });

// Counts the admitted pairs for each OOM code over the whole grid of main structures and offices 0
// to 400, which catches a pair that was dropped or added by accident. Whoever extends a pair table
// on purpose has to adjust the total here.
TEST(DmperschecksOOM, PairTablesHoldEveryPair)
{
    struct
    {
        int oom;
        // The expected total of admitted pairs. For OOM 39 it is written as a product, 15 per main
        // structure, so it grows along when a main structure is added. For OOM 41 it is 0: kOOM
        // does accept office 344 in 311 with that code, so that acceptance does not come from
        // OOMAmbtToegelaten.
        int paren;
    } tabellen[] = {{8, 37}, {9, 43}, {37, 56}, {38, 118}, {40, 38}, {39, 15 * HoofdStructuurCount}, {41, 0}};
    for (const auto& t : tabellen) {
        // Starts at zero again for each code; the expected number of the same name is reached
        // through t.
        int paren = 0;
        // The cast below is sound as long as the THoofdStructuur values run without gaps from 0 to
        // HoofdStructuurCount - 1. The office bound of 400 is part of the count: a pair with a
        // higher office number would not be seen, so the bound has to move along if the tables
        // ever go beyond it.
        for (int hs = 0; hs < HoofdStructuurCount; ++hs)
            for (int ambt = 0; ambt <= 400; ++ambt)
                paren += OOMAmbtToegelaten(t.oom, static_cast<THoofdStructuur>(hs), ambt) ? 1 : 0;
        // A total cannot tell whether one pair was exchanged for another, since the sum stays the
        // same. The single pairs after the loop cover part of that.
        EXPECT_EQ(paren, t.paren) << "OOM " << t.oom;
    }
    // The single pairs are mostly chosen as an admitted one beside a refused one: with OOM 8 in
    // 313, office 8 is in and office 9 is out.
    EXPECT_TRUE(OOMAmbtToegelaten(8, hs313, 8));
    EXPECT_FALSE(OOMAmbtToegelaten(8, hs313, 9));
    EXPECT_TRUE(OOMAmbtToegelaten(9, hs321, 164));
    // Here the office stays the same and the main structure changes: office 29 goes with OOM 37 in
    // 221 but not in 121, so the table cannot be reduced to a list of offices.
    EXPECT_TRUE(OOMAmbtToegelaten(37, hs221, 29));
    EXPECT_FALSE(OOMAmbtToegelaten(37, hs121, 29));
    EXPECT_TRUE(OOMAmbtToegelaten(38, hs211, 325));
    // Main structure 311 is among those that the text of rule 1081 allows for OOM 38, and office
    // 14 passes with it in 121, yet this combination is refused. Both halves being acceptable
    // separately is not enough; the pair itself has to be in the table.
    EXPECT_FALSE(OOMAmbtToegelaten(38, hs311, 14));
    EXPECT_TRUE(OOMAmbtToegelaten(40, hs618, 286));
    // Office 208 is accepted for OOM 40 in main structure 317, as kOOM shows, but not here in 417.
    EXPECT_FALSE(OOMAmbtToegelaten(40, hs417, 208));
    EXPECT_TRUE(OOMAmbtToegelaten(39, hsIA0, 160));
}

// --- combination tables ----------------------------------------------------------

// Table A as the department's rows the fixture file holds.
struct TabelA : ::testing::Test
{
    // Declared before op, which is handed its address in SetUp. Members are destroyed in reverse
    // order, so op goes first and does not outlive the dataset it points to; keep this order.
    TCSVDataset rijen;
    Opdracht op;

    void SetUp() override
    {
        rijen.SetTableName(Testpaths::Path(Testpaths::DataDir, "/perschecks/combinatietabel_a.csv"));
        rijen.Open();
        // Has the record judged by the table set on the next line. The kOOM cases leave this flag
        // alone, which is why their ATO 2 basis passes there, while the same basis is refused with
        // 48 against these rows.
        op.eigenTabelA = true;
        op.dm.SetCombinatieTabelA(&rijen);
        op.Zet(QLatin1StringView(kBasis));
    }

    // Works on the op of the fixture, so changes from an earlier call within the same test remain
    // in force. Tests that run through a list of cases build a new Opdracht for each instead.
    QString Check(const char* opzet)
    {
        Opdracht& o = op;
        o.Zet(S(opzet));
        return o.Check();
    }
};

// Separates the two ways in which table A can refuse: 48 when the combination itself is not found,
// 49 when it is found but not for this main structure. ATO 1 with TAO J and pool 6 shows the
// second: it passes in 121 and gives 49 in 311. The basis, being ATO 2, already ends in 48, so the
// cases that should find their row start with VERVANGING to become ATO 1.
TEST_F(TabelA, RowsFoundNotFoundOrNotForTheMainStructure)
{
    const Geval gevallen[] = {
        {"ATO 1 regular", VERVANGING, ""},
        {"ATO 1 regular in boarding school IB0", VERVANGING "hs=IB0;graad=;ondv=", ""},
        {"49 ATO 1 regular in 618", VERVANGING "hs=618;graad=;ondv=",
         "(49) De combinatie ATO 1, TAO \" \", RW \" \", TADD 0, Tivoli 0, Herwaardering 0 is niet geldig voor hoofdstructuur 618"},
        {"49 OOM 5 in 311", VERVANGING "oom=5",
         "(49) De combinatie ATO 1, TAO \" \", RW \" \", TADD 0, Tivoli 5, Herwaardering 0 is niet geldig voor hoofdstructuur 311"},
        {"OOM 5 in 211", VERVANGING "oom=5;hs=211;ondv=", ""},
        {"48 ATO 2", "", "(48) De combinatie ATO 2, TAO \" \", RW \" \", TADD 0, Tivoli 0, Herwaardering 0 is niet geldig"},
        {"48 with RW", "rw=R", "(48) De combinatie ATO 2, TAO \" \", RW \"R\", TADD 0, Tivoli 0, Herwaardering 0 is niet geldig"},
        {"TAO J pool 6 in 121", VERVANGING "OP_TAO=+;pool=6;hs=121", ""},
        {"49 TAO J pool 6 in 311", VERVANGING "OP_TAO=+;pool=6",
         "(49) De combinatie ATO 1, TAO \"J\", RW \" \", TADD 0, Tivoli 0, Herwaardering 6 is niet geldig voor hoofdstructuur 311"},
        // OOM 10 is looked up as 0 but named as stored.
        {"OOM 10 looked up as 0", VERVANGING SVWO "oom=10;vak=0866;studiegebied=9;OP_BEGINDATUM=2014-09-01;OP_EINDDATUM=2015-06-30", ""},
        {"48 OOM 10 named as stored", SVWO "oom=10;vak=0866;studiegebied=9;OP_BEGINDATUM=2014-09-01;OP_EINDDATUM=2015-06-30",
         "(48) De combinatie ATO 2, TAO \" \", RW \" \", TADD 0, Tivoli 10, Herwaardering 0 is niet geldig"},
        // OOM 2 of office 13 counts as 0 from 25/9/2003 on.
        {"OOM 2 office 13 from 25/9/2003", VERVANGING "oom=2;ambt=00000013;OP_BEGINDATUM=2003-09-25;OP_EINDDATUM=2004-06-30", ""},
        {"48 OOM 2 office 13 before 25/9/2003", VERVANGING "oom=2;ambt=00000013;OP_BEGINDATUM=2003-09-24;OP_EINDDATUM=2004-06-30",
         "(48) De combinatie ATO 1, TAO \" \", RW \" \", TADD 0, Tivoli 2, Herwaardering 0 is niet geldig"},
        {"48 OOM 2 office 100", VERVANGING "oom=2;OP_BEGINDATUM=2003-09-25;OP_EINDDATUM=2004-06-30",
         "(48) De combinatie ATO 1, TAO \" \", RW \" \", TADD 0, Tivoli 2, Herwaardering 0 is niet geldig"},
        // OOM 15 belongs to three institutions in adult education.
        {"OOM 15 institution not known", "oom=15", ""},
        {"147 OOM 15 institution 28431 in 311", "oom=15;instelling=28431", "(147) OOM 15 (Kleuring NT2) kan alleen in hoofstructuur 317"},
        {"OOM 15 institution 46474 in 317", "oom=15;instelling=46474;hs=317;graad=3", ""},
        {"148 OOM 15 other institution", "oom=15;instelling=12345;hs=317;graad=3",
         "(148) OOM 15 (Kleuring NT2) kan alleen in instellingsnummers 028431, 029124 of 046474"},
    };
    for (const Geval& g : gevallen) {
        // A new record for each case, because fields set by one case, such as a main structure or
        // an institution, would otherwise carry over into the next. The dataset is shared, so a
        // search must also succeed after the earlier cases have searched it.
        Opdracht o;
        o.eigenTabelA = true;
        o.dm.SetCombinatieTabelA(&rijen);
        o.Zet(QLatin1StringView(kBasis));
        o.Zet(S(g.opzet));
        EXPECT_EQ(o.Check().toStdString(), std::string(g.verwacht)) << g.naam;
        // An expected text that starts with the terminating zero is empty and means a pass. Unlike
        // the refusals in kOOM, each refusal in this list must also raise clientError, including
        // 147 and 148 for OOM 15.
        EXPECT_EQ(o.clientError, *g.verwacht != 0) << g.naam;
    }
}

// An unloaded table comes in three forms: no dataset at all, an open one without rows, and one
// that was never opened. In each form an assignment that has to be looked up gets the message that
// table A is not loaded, rather than a 48 that would blame the assignment. Assignments decided
// without the table must still pass.
TEST_F(TabelA, NotLoadedRefusesWhatNeedsIt)
{
    TDataSet leeg;
    // Gives the empty dataset the same columns as the real table, so that the missing rows are
    // what makes it count as not loaded, not a missing field. The definitions have to be complete
    // before CreateDataSet builds the dataset from them.
    for (const QString& naam : SCombinatieTabelAVelden())
        leeg.FieldDefs().Add(naam, TFieldType::ftString, 400);
    leeg.CreateDataSet();
    TCSVDataset gesloten;
    // Points to the file that does hold the rows, but Open is not called. Had the check opened the
    // dataset itself, the regular assignment would find its row and pass; the case thus pins that
    // opening the table is left to the caller.
    gesloten.SetTableName(rijen.TableName());

    const struct
    {
        const char* naam;
        const char* opzet;
        // True when the assignment cannot be decided without a row of table A. It drives both
        // expectations below: the message and clientError.
        bool nodig;
    } gevallen[] = {
        {"regular assignment", VERVANGING, true},
        {"offices 236-238 with OOM 7", VERVANGING "oom=7;ambt=00000236;hs=111;ondv=", false},
        {"offices 324, 325 with OOM 4", "oom=4;ambt=00000324", false},
        {"OOM 16", "oom=16", false},
        {"OOM 15 without institution", "oom=15", false},
    };
    // The casts give the three elements one type; a braced list in a range-for needs that, since
    // its element type cannot be deduced from nullptr and two different pointer types.
    for (TDataSet* tabel : {static_cast<TDataSet*>(nullptr), static_cast<TDataSet*>(&leeg),
                            static_cast<TDataSet*>(&gesloten)}) {
        for (const auto& g : gevallen) {
            Opdracht o;
            o.eigenTabelA = true;
            o.dm.SetCombinatieTabelA(tabel);
            o.Zet(QLatin1StringView(kBasis));
            o.Zet(S(g.opzet));
            EXPECT_EQ(o.Check(), g.nodig ? SErrTabelANietGeladen : QString()) << g.naam;
            EXPECT_EQ(o.clientError, g.nodig) << g.naam;
        }
    }
}

// The dataset given to the checks may be the one a screen is showing, so a lookup has to put the
// current row back after searching.
TEST_F(TabelA, SearchLeavesTheScreensRowWhereItWas)
{
    rijen.SetRecNo(3);
    // A regular ATO 1 assignment is used because it does need the table, as the test above shows.
    // With an assignment that skips the lookup, the row number would stay at 3 without proving
    // anything.
    EXPECT_EQ(Check(VERVANGING), QString());
    EXPECT_EQ(rijen.RecNo(), 3);
}

// Table B for the offices of the redrawing of basic education.
TEST_F(TabelA, RedrawingOfBasicEducation)
{
    // The refusal by table A for the unchanged combination of the basis. The cases keep ATO 2 so
    // that table A does not admit them; an empty result for office 239, 251 or 13 therefore comes
    // from table B. An office or subject outside the redrawing gets this text alone, as office 241
    // does.
    const std::string r1 = "(48) De combinatie ATO 2, TAO \" \", RW \" \", TADD 0, Tivoli 0, Herwaardering 0 is niet geldig";
    // Builds the answer for a record that both tables refuse: the refusal of table A first, then
    // that of table B, with the spaces around the line breaks exactly as Check() returns them. It
    // fits cases with OOM 0, since r1 names Tivoli 0; the case with OOM 5 writes its text out in
    // full.
    const auto gecombineerd = [&r1](const std::string& r2) {
        return "Opdracht voldoet niet aan de gewone regels: \r\n" + r1
               + " \r\n en niet aan de regels voor hertekening basisonderwijs:\r\n" + r2;
    };
    // Office 239 with subject 791 walks through the outcomes of table B. In 121 it gives 81, for
    // the main structure. In 111 with the dates of the basis, 2020 to 2021, it gives 84, because
    // the period is 1/9/2003 to 31/8/2005; from 1/9/2004 to 30/6/2005 it passes. With subject 100
    // the combination is unknown and gives 80. A record without a subject appears in the text as
    // vak -1.
    struct
    {
        const char* naam;
        const char* opzet;
        // A std::string instead of the const char* of Geval, because the combined texts are put
        // together at run time and the row has to own them.
        std::string verwacht;
    } gevallen[] = {
        {"81 office 239 subject 791 in 121", "ambt=00000239;vak=0791;hs=121",
         gecombineerd("(81) De combinatie ambt 00000239, vak 791, Tivoli 0, ATO 2  is niet geldig voor hoofdstructuur 121")},
        {"84 office 239 subject 791 in 111 after 2005", "ambt=00000239;vak=0791;hs=111",
         gecombineerd("(84) De combinatie ambt 00000239, vak 791, Tivoli 0, ATO 2  is slechts geldig binnen de periode [1/9/2003 - 31/8/2005]")},
        {"office 239 subject 791 in 111 in its period", "ambt=00000239;vak=0791;hs=111;OP_BEGINDATUM=2004-09-01;OP_EINDDATUM=2005-06-30", ""},
        {"84 begins before the period", "ambt=00000240;vak=0791;hs=111;OP_BEGINDATUM=2002-09-01;OP_EINDDATUM=2003-06-30",
         gecombineerd("(84) De combinatie ambt 00000240, vak 791, Tivoli 0, ATO 2  is slechts geldig binnen de periode [1/9/2003 - 31/8/2005]")},
        {"80 office 239 subject 100", "ambt=00000239",
         gecombineerd("(80) De combinatie ambt 00000239, vak 100, Tivoli 0, ATO 2 is ongeldig")},
        {"80 office 241 is no redrawing office", "ambt=00000241", r1},
        {"office 251 without subject", "ambt=00000251;vak=;vaknodig=-;hs=111", ""},
        {"81 office 252 without subject in 221", "ambt=00000252;vak=;vaknodig=-;hs=221",
         gecombineerd("(81) De combinatie ambt 00000252, vak -1, Tivoli 0, ATO 2  is niet geldig voor hoofdstructuur 221")},
        {"office 13 subject 790 in 211", "ambt=00000013;vak=0790;hs=211;ondv=", ""},
        {"80 office 13 subject 790 with OOM 5", "ambt=00000013;vak=0790;hs=211;ondv=;oom=5",
         "Opdracht voldoet niet aan de gewone regels: \r\n(48) De combinatie ATO 2, TAO \" \", RW \" \", TADD 0, Tivoli 5, "
         "Herwaardering 0 is niet geldig \r\n en niet aan de regels voor hertekening basisonderwijs:\r\n(80) De combinatie ambt "
         "00000013, vak 790, Tivoli 5, ATO 2 is ongeldig"},
        {"office 13 subject 790 in secondary: table A alone", "ambt=00000013;vak=0790", r1},
        {"office 70 subject 805 with OOM 7: no tables", "ambt=00000070;vak=0805;hs=121;oom=7", ""},
        {"office 41 subject 805 with OOM 7", "ambt=00000041;vak=0805;hs=211;ondv=;oom=7", ""},
    };
    for (const auto& g : gevallen) {
        Opdracht o;
        o.eigenTabelA = true;
        o.dm.SetCombinatieTabelA(&rijen);
        o.Zet(QLatin1StringView(kBasis));
        o.Zet(S(g.opzet));
        EXPECT_EQ(o.Check().toStdString(), g.verwacht) << g.naam;
        // A record admitted by table B must leave clientError unset, although table A on its own
        // would have refused it.
        EXPECT_EQ(o.clientError, !g.verwacht.empty()) << g.naam;
    }
}

// The table as the staff screens open it: shipped empty by the embedded
// server, so reported assignments are refused until the school loads the
// department's rows; once loaded, the checks read them through the provider.
TEST(DmperschecksOOM, TableAOnTheServerShipsEmptyAndIsLoadedThroughItsProvider)
{
    Testsupport::EnsureApplication();
    TTestServer server;
    // Has to come before the dataset is opened: tabel names just its provider and is given no
    // server, so it depends on the default one.
    server.MakeDefault();
    TQumoClientDataSet tabel(QStringLiteral("DSPCombinatieTabelA"));
    tabel.Open();
    EXPECT_EQ(tabel.RecordCount(), 0);
    // Checks that the provider delivers each column the checks rely on. The copy loop further down
    // writes to these same names.
    for (const QString& naam : SCombinatieTabelAVelden())
        EXPECT_NE(tabel.FindField(naam), nullptr) << naam.toStdString();

    // Captures the dataset by reference, so the same check can be run before and after loading and
    // sees the current rows each time. A new Opdracht per call keeps the first refusal from
    // influencing the second.
    const auto check = [&tabel] {
        Opdracht o;
        o.eigenTabelA = true;
        o.dm.SetCombinatieTabelA(&tabel);
        o.Zet(QLatin1StringView(kBasis));
        // OOM 5 with ATO 1 in 311 is chosen for its telling answer: 49 requires that the
        // combination is found and that its main structures are read. An unloaded table or a row
        // that is not found would each give a different text.
        o.Zet(QStringLiteral(VERVANGING "oom=5"));
        return o.Check();
    };
    EXPECT_EQ(check(), SErrTabelANietGeladen);

    // The department's rows as the fixture holds them, in their order.
    TCSVDataset rijen;
    rijen.SetTableName(Testpaths::Path(Testpaths::DataDir, "/perschecks/combinatietabel_a.csv"));
    rijen.Open();
    int volgnr = 0;
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        tabel.Append();
        // The sequence number is counted here from 1 in the order of the file instead of being
        // taken from a column of it.
        tabel.FieldByName(QStringLiteral("CA_VOLGNR"))->SetAsInteger(++volgnr);
        for (const QString& naam : SCombinatieTabelAVelden()) {
            const QString waarde = rijen.FieldByName(naam)->AsString();
            // An empty TAO or RW is stored as a single space, the way the refusal texts show an
            // unset value: TAO " ", RW " ". The other columns keep an empty value as it is.
            tabel.FieldByName(naam)->SetAsString(waarde.isEmpty() && (naam == QLatin1StringView("CA_TAO")
                                                                      || naam == QLatin1StringView("CA_RW"))
                                                     ? QStringLiteral(" ")
                                                     : waarde);
        }
        tabel.Post();
    }
    // Closing and opening again fetches the rows through the provider, so the count of 5 shows
    // that the posted records reached the server and are not merely held by this dataset.
    tabel.Close();
    tabel.Open();
    EXPECT_EQ(tabel.RecordCount(), 5);
    // The same assignment that was refused for want of a table is now refused on its content, with
    // the same text that the rows read directly from the file give for it.
    EXPECT_EQ(check(), S("(49) De combinatie ATO 1, TAO \" \", RW \" \", TADD 0, Tivoli 5, Herwaardering 0 is niet geldig "
                         "voor hoofdstructuur 311"));
}

} // namespace
