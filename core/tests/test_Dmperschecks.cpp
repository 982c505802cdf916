// The staff assignment checks: every numbered rule against a minimal failing
// record and its passing neighbour, the order of the rule families, the
// replacement and pension rules, the hour norms and the description lines.

#include "staff/Dmperschecks.h"
#include "test_DmperschecksHulp.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

using namespace Dmperschecks;

namespace {

using namespace Perschecktest;

// A row holds a test name, the settings laid over the base record and the exact text of the first
// refusal; an empty text means the record passes. As checking stops at the first failing rule, a
// neighbour row can prove that a rule lets a record through by expecting a later one: mandate 5
// with end date 31/08 expects (1098), so the end date rules accepted it. Limits are tested on both
// sides: with 20 full hours, 29 hours is exactly 145% and passes, while 29,01 is refused, although
// its text shows it rounded to 29,0.
const Geval kGevallen[] = {
    {"basis passes", "", ""},
    // general rules
    {"0 end before begin", "OP_EINDDATUM=2020-08-31", "(0) Begindatum opdracht (01/09/2020) ligt na einddatum (31/08/2020)"},
    {"1 hours zero", "OP_AANTALUREN=0", "(1) Veld Aantal uren moet een positieve waarde hebben"},
    {"1 hours empty", "OP_AANTALUREN=", "(1) Veld Aantal uren moet een positieve waarde hebben"},
    {"2 full hours negative", "OP_VOLLEDIGEUREN=-1", "(2) Veld OP_VOLLEDIGEUREN moet een positieve waarde hebben"},
    {"114 exactly 145% passes", "OP_AANTALUREN=29", ""},
    {"114 146% refused", "OP_AANTALUREN=29,2",
     "(114) Een niet-vastbenoemde opdracht wordt maximaal voor 145% bezoldigd. 29,2 uren is meer dan 145% van 20,0"},
    {"114 ATO not known", "ato=;-atoevent;OP_AANTALUREN=29,01",
     "(114) Een niet-vastbenoemde opdracht wordt maximaal voor 145% bezoldigd. 29,0 uren is meer dan 145% van 20,0"},
    {"114 not for other payment", "OP_AANTALUREN=40;OP_SCHAAL=3;OP_FLAGS=131072;studiegebied=9", "(120) Studiegebied VWO is slechts toegestaan in hoofdstructuren 317 en 417"},
    {"3 tenured above full", "ato=4;OP_AANTALUREN=21", "(3) Aantal uren (21,0) is groter dan het totaal aantal uren (20,0)"},
    {"3 tenured at full", "ato=4", ""},
    {"109 not subsidised reported", "OP_FLAGS=2048;OP_INPERS=+", "(109) Een niet-gesubsidieerde opdracht mag niet met zerozu gemeld worden"},
    {"110 not subsidised listed", "OP_FLAGS=2048;OP_INRL=;OP_INPERS=+", "(110) Een niet-gesubsidieerde opdracht mag niet op een pers vermeld worden"},
    {"109 before every reporting rule", "OP_FLAGS=2048;vak=0789;mandaat=1", "(109) Een niet-gesubsidieerde opdracht mag niet met zerozu gemeld worden"},
    {"not reported: general rules only", "OP_INRL=-;vak=0789;mandaat=1;OP_VERVANGTDO_FK=4", ""},
    // ATO not known
    {"52 ATO not known", "ato=", "(52) Om een opdracht te melden met zerozu moet de administratieve toestand ingevuld zijn"},
    {"52 ATO not numeric", "ato=X", "(52) Om een opdracht te melden met zerozu moet de administratieve toestand ingevuld zijn"},
    {"no ATO event: only mandates", "ato=;-atoevent;vak=0789", ""},
    {"no ATO event: mandate rules run", "ato=;-atoevent;mandaat=1;oom=5", "(1095) Mandaatcode mag niet bij deze oorsprong omkadering"},
    // step 1, 2
    {"51 ATO 1 without replacement", "ato=1", "(51) Velden voor vervanger moet ingevuld zijn bij administratieve toestand 1 en 8"},
    {"51 ATO 1 with replacement", "ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9", ""},
    {"95 tenured in subject 698", "ato=4;vak=0698", "(95) In vak 698 mag niet vast benoemd worden"},
    {"95 tenured in subject 699", "ato=4;vak=0699", ""},
    {"86 payment kind 1", "OP_SCHAAL=1", "(86) De betaling van de opdracht moet periodisch zijn voor een zerozu melding"},
    {"106 yearly not tenured", "OP_SCHAAL=2", "(106) Bij betaling op jaarbasis kunnen alleen vastbenoemde opdrachten worden gemeld met zerozu"},
    {"106 yearly tenured goes on", "OP_SCHAAL=2;ato=4", "(132) bij een modulaire opdracht mag geen vak ingevuld worden (behalve vakken 785,886,972,973,977,978,1746,1777, 1778)"},
    {"107 tenured kind 3", "OP_SCHAAL=3;ato=4", "(107) ATO 4 kan alleen jaarlijks betaald worden"},
    // step 3, 4
    {"53 office needs subject", "vak=", "(53) Bij ambt 00000100 moet een vak of module worden ingevuld"},
    {"53 office without subject", "vak=;vaknodig=-", ""},
    {"58 subject 690", "hs=321;vak=0690;oplv=2", "(58) Officieel vak 690 mag alleen in hoofdstructuur 321, leerjaar 1 en opleidingsvorm 3"},
    {"58 subject 690 allowed", "hs=321;vak=0690;oplv=3;leerjaar=1;ambt=00000005", ""},
    {"97 subject 867", "vak=0867", "(97) Terugvordering code 10 is verplicht bij vak 867 of vak gelijkstelling 867"},
    {"97 subject 867 with OOM 10: on to the OOM rules", "vak=0867;oom=10", "(156) OOM 10 mag niet meer gebruikt worden vanaf 01/09/2015"},
    {"1087 subject 789", "vak=0789", "(1087) Voor dit ambt mag geen vak meer doorgestuurd worden."},
    {"153 CLIL", "vak=1351;clil=-", "(153) Uw instelling mag geen CLIL vakken aanbieden"},
    {"153 CLIL allowed", "vak=1351;clil=+", ""},
    {"71 hours above 168", "OP_AANTALUREN=168,5;OP_VOLLEDIGEUREN=200", "(71) Aantal uren mag niet groter dan 168 zijn"},
    {"71 hours 168", "OP_AANTALUREN=168;OP_VOLLEDIGEUREN=200", ""},
    // step 5
    {"10 end 01/09", "OP_EINDDATUM=2021-09-01", "(10) Einddatum tijdelijke opdracht moet binnen schooljaar liggen"},
    {"10 end 31/08, limit 30/06", "OP_EINDDATUM=2021-08-31", "(64) Einddatum (31/08/2021) moet gelijk zijn aan 30/06/2021"},
    {"10 TADD 1 stops", "OP_EINDDATUM=2021-09-01;tadd=1", ""},
    {"10 begin in spring", "OP_BEGINDATUM=2021-03-01;OP_EINDDATUM=2021-09-01", "(10) Einddatum tijdelijke opdracht moet binnen schooljaar liggen"},
    {"64 ATO 1 text", "ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9;OP_EINDDATUM=2021-07-01",
     "(64) Einddatum (01/07/2021) mag maximaal tot 30/06/2021 liggen"},
    {"64 not for tenured", "ato=4;OP_EINDDATUM=2021-07-01", ""},
    {"62 TAO to 31/08", "OP_TAO=+;OP_EINDDATUM=2021-08-31", ""},
    {"63 RW to 31/08", "rw=W;OP_EINDDATUM=2021-08-31", ""},
    {"69 mandate 5 to 31/08", "mandaat=5;OP_EINDDATUM=2021-08-31", "(1098) Mandaatcode 05-Zomeraanbod mag enkel in hoofdstructuur 317"},
    {"61 category 1 to 31/08", "regl=1;OP_EINDDATUM=2021-08-31", ""},
    {"67 category 6", "regl=6;OP_EINDDATUM=2021-07-01", "(67) Einddatum (01/07/2021) moet gelijk zijn aan 30/06/2021"},
    {"68 category 7 office 273", "regl=7;ambt=00000273;OP_EINDDATUM=2021-08-31", ""},
    {"65 category 6 TAO", "regl=6;OP_TAO=+;OP_EINDDATUM=2021-08-31", ""},
    {"other kind: no limit", "regl=6;soort=2;graad=;ondv=;vaknodig=-;OP_EINDDATUM=2021-08-31", ""},
    {"boarding school: no limit", "hs=IA0;OP_EINDDATUM=2021-08-31", ""},
    {"before 2000 in secondary: no limit", "OP_BEGINDATUM=1999-09-01;OP_EINDDATUM=2000-08-31", ""},
    // step 6
    {"55 needs equivalent", "oplv=0;gelijknodig=+", "(55) Bij vak 0100 moet een gelijkgesteld vak (of module voor modulaire opdracht) ingevuld zijn"},
    {"55 homogeneous", "oplv=0;gelijknodig=+;homogeen=+", ""},
    {"56 equivalent not allowed", "oplv=0;gelijkvak=0200", "(56) Bij vak 0100 mag geen gelijkgesteld vak ingevuld worden"},
    {"57 equivalent needs one", "oplv=0;gelijknodig=+;gelijkvak=0200;gggelijknodig=+",
     "(57) Een vak (0100) mag niet gelijkgesteld worden met een vak (0200) dat gelijkgesteld moet worden"},
    {"57 equivalent given", "oplv=0;gelijknodig=+;gelijkvak=0200", ""},
    {"60 office 34", "hs=211;ambt=00000034;vak=0597;gelijkvak=0100;-gelijkevent",
     "(60) Bij ambt 34 en vak 597 of 598 moet gelijkgesteld vak een van 135,136,140,194,225 of 418 zijn"},
    {"60 office 34 allowed", "hs=211;ambt=00000034;vak=0597;gelijkvak=0418;-gelijkevent", ""},
    {"74 equivalent without subject", "vak=;vaknodig=-;gelijkvak=0200;-gelijkevent", "(74) Vak gelijkstelling kan maar ingevuld worden indien vak ingevuld is"},
    {"97 equivalent 867", "gelijkvak=0867;-gelijkevent", "(97) Terugvordering code 10 is verplicht bij vak 867 of vak gelijkstelling 867"},
    // step 7
    {"13 RW with tenured", "rw=R;ato=4", "(13) Reaffectatie of wedertewerkstelling kan alleen bij Administratieve toestand 1 of 2"},
    {"103 RW with TADD 1", "rw=W;tadd=1", "(103) Melding R/W mag niet samen met TADD gemeld worden"},
    {"103 RW with TADD not known", "rw=R;tadd=", "(103) Melding R/W mag niet samen met TADD gemeld worden"},
    {"111 office 165 without W", "ambt=00000165", "(111) Ambt 165 moet met wedertewerkstelling gemeld worden"},
    {"111 office 165 with W", "ambt=00000165;rw=W", ""},
    // step 8
    {"146 trainee before 2007", "tadd=4;OP_BEGINDATUM=2006-09-01;OP_EINDDATUM=2007-06-30", "(146) Leraar in opleiding kan maar na 01/09/2007"},
    {"143 trainee tenured", "tadd=4;ato=4", "(143) Leraar in opleiding kan maar met adm. toestand 1 of 2"},
    {"145 trainee in 317", "tadd=4;hs=317", "(145) Leraar in opleiding kan niet in deze hoofdstructuur"},
    {"144 trainee not teaching", "tadd=4;soort=2", "(144) Leraar in opleiding kan enkel voor onderwijzend personeel"},
    {"trainee passes", "tadd=4", ""},
    {"170 transition before 2019", "tadd=8;OP_BEGINDATUM=2018-09-01;OP_EINDDATUM=2019-06-30", "(170) Overgangsmaatregel lector naar leraar SVWO is geldig vanaf 01/09/2019"},
    {"171 transition not tenured", "tadd=8", "(171) Overgangsmaatregel lector naar leraar SVWO kan alleen met ATO 4"},
    {"172 transition outside 317", "tadd=8;ato=4", "(172) Overgangsmaatregel lector naar leraar SVWO kan alleen in hoofdstructuur 317."},
    {"173 transition office", "tadd=8;ato=4;hs=317", "(173) Overgangsmaatregel lector naar leraar SVWO kan alleen met ambt 208 (leraar SVWO)."},
    {"174 transition pool", "tadd=8;ato=4;hs=317;ambt=00000208;pool=2", "(174) Overgangsmaatregel lector naar leraar SVWO kan alleen met pool/herwaardering 00, 01, 04 of 05."},
    {"175 transition OOM", "tadd=8;ato=4;hs=317;ambt=00000208;oom=1", "(175) Overgangsmaatregel lector naar leraar SVWO kan alleen met OOM 00, 05, 16, 22, 23 of 27."},
    {"transition passes", "tadd=8;ato=4;hs=317;ambt=00000208;studiegebied=9", ""},
    // step 9
    {"35 grade not teaching", "soort=2", "(35) Graad mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"35 category 17 teaches", "cat=17", ""},
    {"30 grade 5 in 311", "graad=5", "(30) Ongeldige combinatie graad (5) / hoofdstructuur (311)"},
    {"30 grade h in 312", "hs=312;graad=h;ondv=BSO", ""},
    {"30 grade 2 in 316", "hs=316;graad=2", "(30) Ongeldige combinatie graad (2) / hoofdstructuur (316)"},
    {"30 grade 1 in 317", "hs=317;graad=1", "(30) Ongeldige combinatie graad (1) / hoofdstructuur (317)"},
    {"68 starter with grade 2", "ambt=00000166;graad=2", "(68) Bij een startbaner (Ambt 166) mag geen graad worden opgegeven"},
    {"68 starter without grade", "ambt=00000166;graad=;soort=2;ondv=", ""},
    {"37 no grade in 311", "graad=", "(37) Bij hoofdstructuren 311, 312, 316 en 317 is de graad verplicht in te vullen"},
    {"72 no grade, office needs subject", "graad=;soort=2;ondv=", "(72) Graad is veplicht bij hoofdstcutuur 311 of 312 en niet startbaner met verplicht vak"},
    {"73 no grade in BUSO training form 4", "hs=321;graad=;soort=2;ondv=;oplv=4", "(73) Graad is verplicht bij hoofdstructuur 321, opleidingsvorm 4 indien vak verplicht"},
    {"no grade, no subject needed", "graad=;soort=2;ondv=;vaknodig=-", ""},
    // step 10, 11
    {"98 guide grade not teaching", "richtgraad=1;graad=;soort=2;ondv=;vaknodig=-", "(98) Richtgraad mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"99 guide grade outside 317", "richtgraad=1", "(99) Richtgraad mag alleen ingevuld zijn in hoofdstructuur 317 en ambt 208"},
    {"100 guide grade 1 grade 3", "hs=317;ambt=00000208;richtgraad=1;graad=3;studiegebied=9", "(100) Richtgraad 1 kan enkel in 2 ASO"},
    {"100 guide grade 3 grade 3", "hs=317;ambt=00000208;richtgraad=3;graad=3;studiegebied=9", ""},
    {"76 school year before 2000", "leerjaar=1;OP_BEGINDATUM=1999-09-01;OP_EINDDATUM=2000-06-30", "(76) Leerjaar mag niet ingevuld bij hoofdstructuur 311,312 voor 1/9/2000"},
    {"77 school year 2", "leerjaar=2", "(77) Leerjaar mag slechts leeg zijn of de waarde 1 bevatten"},
    {"79 school year 1 outside BUSO", "leerjaar=1", "(79) Leerjaar kan enkel 01 zijn bij hoofdstructuur 321, opleidingsvorm 3, ambt 5 (leraar BGV)"},
    // step 12 to 17
    {"12 TAO tenured", "OP_TAO=+;ato=4", "(12) Tijdelijk andere opdracht kan alleen bij Administratieve toestand 1 of 2"},
    {"38 TAO with RW", "OP_TAO=+;rw=R", "(38) Tijdelijk andere opdracht mag niet bij melding RW"},
    {"104 TAO with TADD", "OP_TAO=+;tadd=1", "(104) TAO en TADD mogen niet samen gemeld worden"},
    {"104 TAO with TADD and OOM 25", "OP_TAO=+;tadd=1;oom=25", ""},
    {"138 office 106 without TAO", "ambt=00000106;ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9",
     "(138) Bij Ambt 106 en ATO 1 moet TAO \"J\" zijn"},
    {"14 no candidate VE/VO", "OP_GEENKANDIDAATVEVO=+;ato=4", "(14) Geen kandidaat VE/VO kan alleen bij administratieve toestand 1,2,8 of 9"},
    {"40 language before 2009", "OP_GEENKANDIDAATTAAL=+;cat=4;graad=;ondv=;vaknodig=-;OP_BEGINDATUM=2008-09-01;OP_EINDDATUM=2009-06-30",
     "(40) Geen kandidaat taal alleen bij personeelscategorie 3 of 6"},
    {"15 language tenured", "OP_GEENKANDIDAATTAAL=+;ato=4", "(15) Geen kandidaat met vereiste taalkennis kan alleen bij administratieve toestand 1,2,8 of 9"},
    {"16 full year", "OP_VOLLEDIGJAAR=+;ato=4", "(16) Aanstelling volledig jaar alleen bij administratieve toestand 1,2 of 3"},
    {"17 main office", "OP_GEENKANDIDAATHOOFDAMBT=+;ato=4", "(17) Geen kandidaat met vereiste taalkennis kan alleen bij administratieve toestand 1,2,8 of 9"},
    {"18 TBSOB not tenured", "OP_TBSOB=2", "(18) TBSOB uren kunnen alleen bij administratieve toestand 4"},
    {"50 TBSOB above hours", "ato=4;OP_TBSOB=21", "(50) Aantal uren TBSOB mag niet groter zijn dan aantal uren van de opdracht"},
    {"TBSOB with OOM 39", "ato=4;OP_TBSOB=2;oom=39", " Er mogen geen TBSOB uren ingevuld worden in combinatie met OOM-Code 39. "},
    {"19 distance without TBSOB", "OP_TBSOBAFSTAND=1", "(19) Afstand TBSOB uren kan alleen indien TBSOB uren is ingevuld"},
    {"20 distance above TBSOB", "ato=4;OP_TBSOB=2;OP_TBSOBAFSTAND=3", "(20) Afstand TBSOB uren moet kleiner zijn dan TBSOB uren"},
    {"20 distance equal TBSOB", "ato=4;OP_TBSOB=2;OP_TBSOBAFSTAND=2", ""},
    // step 19
    {"168 pool 6 before 10/2018", "pool=6;OP_BEGINDATUM=2018-09-01;OP_EINDDATUM=2019-06-30", "(168) Herwaarderingscode is slechts geldig vanaf 01/10/2018"},
    {"151 pool 5 before 2014", "pool=5;OP_BEGINDATUM=2013-09-01;OP_EINDDATUM=2014-06-30", "(151) Pool/herwaardering 05 (professionaliseringstraject) is alleen geldig na 01/09/2014"},
    {"152 pool 5 not tenured", "pool=5", "(152) Pool/herwaardering 05 (professionaliseringstraject) kan alleen bij ATO4"},
    {"1077 pool 5 in 311", "pool=5;ato=4", "(1077) Pool/herwaardering 05 (professionaliseringstraject) kan alleen bij hoofdstructuur 317 en 417"},
    {"1079 pool 5 OOM", "pool=5;ato=4;hs=317;oom=31", "(1079) Deze terugvorderingscode is niet toegelaten bij Pool/herwaardering 05 (professionaliseringstraject)"},
    {"1080 pool 5 TADD", "pool=5;ato=4;hs=317;tadd=1", "(1080) Enkel aanstellingscode 00 en 08 zijn toegelaten bij Pool/herwaardering 05 (professionaliseringstraject)"},
    {"150 pool 5 without TBSOB", "pool=5;ato=4;hs=317", "(150) Bij pool/herwaardering 05 (professionaliseringstraject) moet het aantal TBSOB uren ingevuld zijn"},
    {"pool 5 passes", "pool=5;ato=4;hs=317;OP_TBSOB=2", ""},
    {"87 pool 3 after 2005", "pool=3", "(87) Vervangingspool wordt afgeschaft vanaf 1/9/2005, alleen 00, 01, 04 en 06 zijn mogelijk"},
    {"69 subject 693 pool 0", "vak=0693", "(69) Bij vak 693 moet herwaardering (pool) de waarde 2 hebben"},
    {"70 pool 2 subject 100", "pool=2;OP_BEGINDATUM=2004-09-01;OP_EINDDATUM=2005-06-30", "(70) Bij herwaardering=2 moet het vak gelijk zijn aan 693"},
    {"82 pool 2 before 10/2003", "pool=2;vak=0693;OP_BEGINDATUM=2003-09-01;OP_EINDDATUM=2004-06-30", "(82) Anker en PKV opdrachten hebben als geldigheidsdatum ten vroegste 07/10/2003"},
    {"115 pool 4 before 2009", "pool=4;OP_BEGINDATUM=2008-09-01;OP_EINDDATUM=2009-06-30", "(115) Werken na pensioen kan maar vanaf  1 september 2009"},
    // step 20, 21
    {"44 training form not teaching", "oplv=3;graad=;soort=2;ondv=;vaknodig=-", "(44) Opleidingsvorm alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"45 training form in 311", "oplv=3", "(45) Opleidingsvorm alleen bij hoofdstructuur 321 (BUSO)"},
    {"75 BUSO without training form", "hs=321", "(75) Opleidingsvorm is verplicht bij Hoofdstructuur 321 en soort ambt niet gelijk aan 3"},
    {"75 BUSO ICT office", "hs=321;ambt=00000253", ""},
    {"85 equivalent form without subject", "ondvgelijk=TSO", "(85) Gelijkgestelde onderwijsvorm mag alleen indien vak gelijkstelling is ingevuld"},
    {"36 form not teaching", "graad=;soort=2;vaknodig=-", "(36) Onderwijsvorm mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)"},
    {"31 ASO in 312", "hs=312;graad=2", "(31) Ongeldige combinatie onderwijsvorm (ASO) / hoofdstructuur (312)"},
    {"31 TSO grade 4 in 317", "hs=317;graad=4;ondv=tso", "(31) Ongeldige combinatie onderwijsvorm (TSO) / hoofdstructuur (317)"},
    {"31 NVT is no form", "hs=312;graad=2;ondv=nvt", ""},
    {"31 equivalent form", "gelijkvak=0200;ondvgelijk=XSO;-gelijkevent", "(31) Ongeldige combinatie onderwijsvorm (XSO) / hoofdstructuur (311)"},
    // step 22
    {"pension date on begin", "pensioen=2020-09-01",
     "Begindatum van de opdracht (01/09/2020) valt op of na de pensioendatum (01/09/2020) en de pool/herwaardering is niet 'Werken na pensioen'"},
    {"pension date after begin", "pensioen=2020-09-02", ""},
    {"pension date, pool 4", "pensioen=2020-09-01;pool=4", ""},
    {"67 with pension date", "pensioen=2025-01-01;geboorte=1953-09-01",
     "Begindatum van de opdracht (01/09/2020) valt op of na de 67e verjaardag (01/09/2020) en de pool/herwaardering is niet 'Werken na pensioen'"},
    {"67 without pension date, temporary", "geboorte=1953-09-01", ""},
    {"67 without pension date, ATO 3", "geboorte=1953-09-01;ato=3",
     "Begindatum van de opdracht (01/09/2020) valt op of na de 67e verjaardag (01/09/2020) en de pool/herwaardering is niet 'Werken na pensioen'"},
    {"67 one day early", "geboorte=1953-09-02;ato=3", ""},
    {"67 birth date not known", "ato=3;pensioen=2030-01-01", ""},
    // step 24
    {"126 office 208 without subject", "ambt=00000208;vak=;vaknodig=-", "(126) Bij ambt 208 moet een vak of een module ingevuld worden"},
    {"140 office 291 ATO 2", "ambt=00000291", "(140) Ambt 291, 292 kan alleen gecombineerd worden met adm. toestand 1 en 4"},
    {"141 office 292 ATO 1 without TAO", "ambt=00000292;ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9",
     "(141) Bij ambten 291 en 292 in combinatie met adm. toestand 1 is TAO verplicht"},
    {"1073 office 324 OOM 5", "ambt=00000324;oom=5", "(1073) Ambt 324, 325 mag enkel met OOM codes 0,4,7,16,23,38,41"},
    {"140 office 325 ATO 5", "ambt=00000325;ato=5", "(140) Ambt 324, 325 kan alleen gecombineerd worden met adm. toestand 1,2,3 en 4"},
    {"office rules end before 9/2010", "ambt=00000325;ato=5;OP_BEGINDATUM=2009-09-01;OP_EINDDATUM=2010-06-30", ""},
    {"132 modular with subject", "OP_SCHAAL=3", "(132) bij een modulaire opdracht mag geen vak ingevuld worden (behalve vakken 785,886,972,973,977,978,1746,1777, 1778)"},
    {"132 ICT subject allowed", "OP_SCHAAL=3;vak=0785", "(131) bij een modulaire opdracht moet een studiegebied ingevuld worden"},
    {"116 office 209", "ambt=00000209", "(116) Ambt 209 kan maar tot 31/8/2010 gebruikt worden"},
    {"117 module in 311", "module=5", "(117) Module VWO is slechts toegestaan in hoofdstructuren 317 en 417"},
    {"118 training in 311", "opleiding=7", "(118) Opleiding VWO is slechts toegestaan in hoofdstructuren 317 en 417"},
    {"119 office 290 without training", "ambt=00000290;hs=317;graad=3", "(119) Opleiding VWO is verplicht bij ambt 290 (Lector HBO/SLO)"},
    {"122 office 290 with module", "ambt=00000290;hs=317;graad=3;opleiding=7;module=5", "(122) Module VWO mag niet bij ambt 290 (Lector HBO/SLO)"},
    {"162 homogeneous with module", "hs=317;graad=3;homogeen=+;module=5", "(162) Module mag niet ingevuld zijn bij homogene opleidingen"},
    {"129 module linear", "hs=317;graad=3;module=5", "(129) bij een lineaire opdracht mag geen module ingevuld worden"},
    {"123 module with training", "hs=317;graad=3;module=5;OP_SCHAAL=3;vak=;vaknodig=-;opleiding=7;allowMO=-",
     "(123) de combinatie Module VWO (5) en Opleiding VWO (7) is niet toegestaan"},
    {"124 module with study area", "hs=317;graad=3;module=5;OP_SCHAAL=3;vak=;vaknodig=-;studiegebied=9;allowMS=-",
     "(124) de combinatie Module VWO (5) en Studiegebied VWO (9) is niet toegestaan"},
    {"133 module with grade", "hs=317;graad=3;module=5;OP_SCHAAL=3;vak=;vaknodig=-;studiegebied=9",
     "(133) Module mag niet samen ingevuld worden met graad, onderwijsvorm, vakcode gelijkstelling, onderwijsvorm gelijkstelling of richtgraad"},
    {"modular passes", "hs=317;graad=;soort=2;ondv=;module=5;OP_SCHAAL=3;vak=;vaknodig=-;studiegebied=9;opleiding=7", ""},
    {"130 modular without module", "hs=317;graad=3;OP_SCHAAL=3;vak=;vaknodig=-", "(130) bij een modulaire opdracht moet een module ingevuld worden"},
    {"125 study area with training", "hs=317;graad=3;studiegebied=9;opleiding=7;allowSO=-",
     "(125) de combinatie Studiegebied VWO (9) en Opleiding VWO (7) is niet toegestaan op de begindatum van de opdracht"},
    {"128 office 208 module with subject", "ambt=00000208;hs=317;graad=;soort=2;ondv=;module=5;OP_SCHAAL=3;OP_FLAGS=131072;vaknodig=-;studiegebied=9",
     "(128) bij ambt 208 mag slechts een van (vak, graad, onderwijsvorm) of (module, opleiding) ingevuld worden, geen combinatie"},
    {"120 study area in 311", "studiegebied=9", "(120) Studiegebied VWO is slechts toegestaan in hoofdstructuren 317 en 417"},
    {"121 office 208 without study area", "ambt=00000208", "(121) Studiegebied VWO is verplicht bij ambten 208 (Leraar SVWO) of 290 (Lector HBO/SLO)"},
    {"131 modular without study area", "OP_SCHAAL=3;OP_FLAGS=131072", "(131) bij een modulaire opdracht moet een studiegebied ingevuld worden"},
    // step 25
    {"1089 mandate in 316", "mandaat=1;hs=316;graad=1", "(1089) Mandaatcode mag niet in deze hoofdstructuur"},
    {"1090 mandate regulatory category", "mandaat=1;regl=4", "(1090) Mandaatcode mag enkel voor ambtcategorie bestuurs- en onderwijzend personeel of ambt 165"},
    {"1091 mandate office kind", "mandaat=1;soort=2;graad=;ondv=;vaknodig=-", "(1091) Mandaatcode mag enkel bij wervingsambt"},
    {"1092 mandate ATO 3", "mandaat=1;ato=3", "(1092) Mandaatcode mag enkel bij ATO 1,2 en 4"},
    {"1093 mandate with TBSOB", "mandaat=1;ato=4;OP_TBSOB=2", "(1093) Mandaatcode mag niet indien er TBSOB uren zijn"},
    {"1094 mandate subject 699", "mandaat=1;vak=0699", "(1094) Mandaatcode mag niet bij vak 699 en 805"},
    {"1095 mandate OOM not known", "mandaat=1;oom=", "(1095) Mandaatcode mag niet bij deze oorsprong omkadering"},
    {"1096 mandate pool 6", "mandaat=1;pool=6", "(1096) Mandaatcode mag niet bij deze pool / herwaardering"},
    {"1097 mandate TADD 2", "mandaat=1;tadd=2", "(1097) Mandaatcode mag niet bij deze TADD"},
    {"1099 summer mandate office", "mandaat=5;hs=317;graad=3", "(1099) Mandaatcode 05-Zomeraanbod mag enkel voor ambt 208"},
    {"summer mandate passes", "mandaat=5;hs=317;graad=3;ambt=00000208;studiegebied=9", ""},
    {"mandate passes", "mandaat=1", ""},
};

// The fixture has no members, so nothing passes from one row to the next: the test body builds its
// own record and takes the row from GetParam().
class Regels : public ::testing::TestWithParam<Geval>
{
};

// Comparing the complete text tests the order of the rules as well as the rules themselves. A
// record that breaks several must give the earliest: OP_FLAGS=2048 with vak=0789 and mandaat=1 has
// to stop at (109), although subject 789 alone gives (1087). Moving a rule forward in the checks
// can therefore break rows that belong to other rules.
TEST_P(Regels, FirstFailingRuleWithItsText)
{
    const Geval& g = GetParam();
    Opdracht op;
    // The base goes in first so that the row's settings replace its values. The other way round,
    // the base would overwrite the very field the row wants to test.
    op.Zet(QLatin1StringView(kBasis));
    op.Zet(S(g.opzet));
    // As std::string both sides are compared by content and printed as plain text when they
    // differ. The settings are added to the failure message because the generated test name alone
    // does not show which record was checked.
    EXPECT_EQ(op.Check().toStdString(), std::string(g.verwacht)) << g.naam << ": " << g.opzet;
}

// Without this instantiation the TEST_P above has no parameters to run with. ValuesIn makes one
// test per table row, so a new row becomes a new test with no change here.
INSTANTIATE_TEST_SUITE_P(Dmperschecks, Regels, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<Geval>& info) {
                             // Google Test wants unique test names made of letters, digits and
                             // underscores, while the row names hold spaces, slashes and percent
                             // signs, as in "114 exactly 145% passes". The index goes along with
                             // the text so that a name can be kept apart from a similar one.
                             return GevalNaam(info.param.naam, info.index);
                         });

// Reads back what the module holds after a check: dates, codes turned into numbers and the modular
// state. Other code can then use these values without parsing the record again, so a changed
// conversion shows up here even if no rule text changes.
TEST(Dmperschecks, DerivedValuesAreReadable)
{
    Opdracht op;
    op.Zet(QLatin1StringView(kBasis));
    // These settings move several values away from the base record, so that the expectations below
    // don't just repeat its defaults: an equivalent subject, ATO 4 and a flag value that the table
    // also uses for its modular rows.
    op.Zet(QStringLiteral("OP_FLAGS=131072;gelijkvak=0200;oplv=0;ato=4;OP_SCHAAL=2;studiegebied=9"));
    // The resulting text is dropped on purpose of this test's scope: what counts is the state left
    // in the module, which is read after the run and not before it.
    op.Check();
    // Reading through a const reference makes the compiler confirm that these accessors can be
    // called on a module that may not be changed.
    const TPersChecksDataModule& dm = op.dm;
    EXPECT_EQ(dm.Begindatum(), DT(QStringLiteral("2020-09-01")));
    EXPECT_EQ(dm.Einddatum(), DT(QStringLiteral("2021-06-30")));
    // Codes lose their leading zeros when they become numbers: the base record's subject 0100
    // gives 100, gelijkvak=0200 gives 200 and office 00000100 gives 100. The rules' messages print
    // the subject in its text form, for example "Bij vak 0100".
    EXPECT_EQ(dm.OffVakNr(), 100);
    EXPECT_EQ(dm.OffVakGelijkNr(), 200);
    EXPECT_EQ(dm.AmbtNr(), 100);
    EXPECT_EQ(dm.Hoofdstructuur(), hs311);
    EXPECT_EQ(dm.ATO(), 4);
    EXPECT_EQ(dm.TADD(), 0);
    EXPECT_EQ(dm.Opleidingsvorm(), 0);
    EXPECT_EQ(dm.Leerjaar(), 0);
    EXPECT_EQ(dm.AmbtCategorie(), 3);
    EXPECT_TRUE(dm.VoorlopigModulair());
}

// The event is a hook for an extra subject check. It can refuse by raising the same kind of error
// as the built-in rules, and its text must come out of Check unchanged, without a rule number
// added.
TEST(Dmperschecks, CheckOVGetsTheSubjectFieldsAndMayRefuse)
{
    Opdracht op;
    op.Zet(QLatin1StringView(kBasis));
    QStringList gezien;
    // The handler copies the field names into a list, so the comparison after the check doesn't
    // depend on the field pointers. The names are stored before the error is raised, because
    // nothing after the raise would run.
    op.dm.OnCheckOV = [&](TDataSet&, TField* ov, TField* ovg, TField* ambt, TField* module) {
        gezien = {ov->FieldName(), ovg->FieldName(), ambt->FieldName(), module->FieldName()};
        Qumoutils::RaiseQumoError(QStringLiteral("eigen vakcontrole"));
    };
    EXPECT_EQ(op.Check(), QStringLiteral("eigen vakcontrole"));
    // The order of the arguments is part of the contract: subject, equivalent subject, office,
    // module. All four are fields of the same type, so the compiler would not notice a swap; this
    // comparison does.
    EXPECT_EQ(gezien, QStringList({QStringLiteral("OP_VAK_FK"), QStringLiteral("OP_GELIJKSTELVAK_FK"),
                                   QStringLiteral("OP_AMBT_FK"), QStringLiteral("OP_VWOMODULE_FK")}));
}

// --- replacements -------------------------------------------------------------

struct Vervanging : ::testing::Test
{
    // Google Test builds a new fixture for each TEST_F, so a test may change the record, the dates
    // and the counter without putting them back.
    std::unique_ptr<Opdracht> op = std::make_unique<Opdracht>();
    // The first pair is the period of the interruption to be replaced, the second that of the
    // assignment to be replaced. All default to the base record's own period, 01/09/2020 to
    // 30/06/2021, so the overlap rules pass until a test moves a date.
    QDateTime doBegin = DT(QStringLiteral("2020-09-01")), doEind = DT(QStringLiteral("2021-06-30"));
    QDateTime opBegin = DT(QStringLiteral("2020-09-01")), opEind = DT(QStringLiteral("2021-06-30"));
    // Counts how often the screen's own validation is called. This shows whether a check stopped
    // before it or got that far, which the returned text alone can't tell.
    int validaties = 0;

    // Takes the record as a parameter because one test wires a second record besides the fixture's
    // own. The base has to be applied before the replacement settings, which change its ATO to 1
    // and fill the three replacement fields with different keys, so that a mix-up between them can
    // be seen.
    void Wire(Opdracht& o)
    {
        o.Zet(QLatin1StringView(kBasis));
        o.Zet(QStringLiteral("ato=1;OP_VERVANGTPERSONEEL_FK=7;OP_VERVANGTDO_FK=8;OP_VERVANGTOPDRACHT_FK=9"));
        // The handler captures the fixture and reads its members when it is called, not when it is
        // wired. A test can therefore move the dates between two checks without wiring again, but
        // the fixture must outlive the record.
        o.dm.OnGetVervangDates = [this](TField*, TField*, QDateTime& db, QDateTime& de, QDateTime& ob, QDateTime& oe) {
            db = doBegin;
            de = doEind;
            ob = opBegin;
            oe = opEind;
        };
        // Stands in for the screen's check and accepts whatever it gets. The key 7 belongs to the
        // staff member, 8 and 9 to the interruption and the assignment, so the expectation fails
        // if the fields arrive in another order.
        o.dm.OnValidateVervanging = [this](TDataSet&, TField* vPers, TField*, TField*) {
            ++validaties;
            EXPECT_EQ(vPers->AsInteger(), 7);
        };
    }
    // Runs before each test body, so a test starts with a complete replacement that passes and
    // states only what it changes.
    void SetUp() override { Wire(*op); }
};

// The record runs from 01/09/2020 to 30/06/2021. The interruption is compared first: where both
// periods miss the record, (8) is reported and not (9). The bounds are inclusive: an interruption
// starting on 30/06/2021 shares one day with the record and gets past (8), after which an
// assignment starting on 01/07/2021 gives (9). In the last row both periods overlap the record,
// but 30/09 and 01/10 don't meet, which gives (7).
TEST_F(Vervanging, OverlapRulesThenTheScreensCheck)
{
    struct
    {
        const char *doB, *doE, *opB, *opE, *verwacht;
    } gevallen[] = {
        {"2020-09-01", "2021-06-30", "2020-09-01", "2021-06-30", ""},
        {"2021-07-01", "2021-08-31", "2021-07-01", "2021-08-31", "(8) Periode opdracht ligt niet in periode te vervangen dienstonderbreking"},
        {"2020-01-01", "2020-08-31", "2020-01-01", "2020-08-31", "(8) Periode opdracht ligt niet in periode te vervangen dienstonderbreking"},
        {"2021-06-30", "2021-08-31", "2021-07-01", "2021-08-31", "(9) Periode opdracht ligt niet in periode te vervangen opdracht"},
        {"2020-09-01", "2020-09-30", "2020-10-01", "2021-06-30", "(7) Te vervanging dienstonderbreking en opdracht overlappen niet"},
    };
    for (const auto& g : gevallen) {
        doBegin = DT(S(g.doB));
        doEind = DT(S(g.doE));
        opBegin = DT(S(g.opB));
        opEind = DT(S(g.opE));
        // The record and the counter are shared by all rows. Without this reset the call counted
        // for the first row would make the second fail, since that one expects none.
        validaties = 0;
        EXPECT_EQ(op->Check().toStdString(), std::string(g.verwacht)) << g.doB << " " << g.opB;
        // The first character of an empty string is the terminating zero, so the condition is
        // false for a row that must pass. Such a row expects one call of the screen's check; a
        // refused row expects none, as that check comes after the overlap rules.
        EXPECT_EQ(validaties, *g.verwacht ? 0 : 1);
    }
}

// A set with one of the three fields missing gives (6), unlike the table row with ATO 1 and no
// replacement settings, which gives (51). The second half checks the same incomplete record again
// with the replacement checks switched off.
TEST_F(Vervanging, AllThreeOrNone)
{
    op->Zet(QStringLiteral("OP_VERVANGTDO_FK="));
    EXPECT_EQ(op->Check(), S("(6) Bij een vervanging dienen zowel personeelslid, dienstonderbreking als opdracht gegeven te worden"));
    // The switch is set on the module after a refusal, which shows that it acts on the next check
    // without a new record. The record is still incomplete, so passing can only come from the
    // switch.
    op->dm.SetSkipVervangingChecks(true);
    EXPECT_EQ(op->Check(), QString());
    // The counter was not reset between the two checks, so zero covers both: the screen's check is
    // reached neither after refusal (6) nor while the replacement checks are skipped.
    EXPECT_EQ(validaties, 0);
}

// Someone can't replace themselves, unless the assignment is that of a returner. Key 7 is also the
// replaced staff member set in Wire, so giving the record the same key triggers (32), and pool=1
// lifts it again.
TEST_F(Vervanging, SameStaffMemberOnlyForReturner)
{
    op->Zet(QStringLiteral("OP_PERSONEEL_FK=7"));
    EXPECT_EQ(op->Check(), S("(32) Personeelslid en te vervangen personeelslid moeten verschillend zijn tenzij bij herintreder (Herwaardering=01)"));
    op->Zet(QStringLiteral("pool=1"));
    EXPECT_EQ(op->Check(), QString());

    // This record keeps its staff member in DV_PERSONEEL_FK instead of OP_PERSONEEL_FK. The rule
    // has to find the key there too, otherwise the comparison would be skipped or made with the
    // wrong field.
    Opdracht dv(true);
    // SetUp wires only the fixture's own record, so a second one needs its own call before any
    // settings of this test are added.
    Wire(dv);
    dv.Zet(QStringLiteral("DV_PERSONEEL_FK=7"));
    // The number is enough here, as the full text was already compared for the first record.
    EXPECT_EQ(dv.Check().left(4), QStringLiteral("(32)"));
}

// If nobody supplies the dates, the rules that lie around them are left out as well, including the
// one on the same staff member. The screen's check still runs, so it is then the one remaining
// guard on the replacement.
TEST_F(Vervanging, WithoutTheDateEventOnlyTheScreensCheck)
{
    op->dm.OnGetVervangDates = nullptr;
    // This key would give (32) in a wired record. That the check passes shows that the rule is not
    // reached without the date event.
    op->Zet(QStringLiteral("OP_PERSONEEL_FK=7"));
    // The interruption now lies ten years before the record and would give (8) if these dates were
    // used. They serve as a trap: passing proves that nothing reads them.
    doBegin = DT(QStringLiteral("2010-01-01"));
    doEind = DT(QStringLiteral("2010-02-01"));
    EXPECT_EQ(op->Check(), QString());
    // One call, although no dates were available: the screen's check does not depend on the date
    // event.
    EXPECT_EQ(validaties, 1);
}

// ValidateVervanging is called here without a Check before it, so it can't rely on dates that an
// earlier run left in the module. It has to take the period from the dataset it is given;
// otherwise the comparison with an interruption from 01/07/2021 would have no valid period to work
// with.
TEST_F(Vervanging, CalledDirectlyReadsTheRecordsDates)
{
    doBegin = DT(QStringLiteral("2021-07-01"));
    doEind = DT(QStringLiteral("2021-08-31"));
    try {
        // The last field is null, and the overlap rule for the interruption must still be reached
        // and refuse. The record ends on 30/06/2021, one day before the interruption starts, so
        // (8) is the expected outcome.
        op->dm.ValidateVervanging(op->ds, op->Veld("OP_VERVANGTPERSONEEL_FK"), op->Veld("OP_VERVANGTDO_FK"), nullptr);
        // FAIL records a failure and leaves the test. Without it, a call that raises nothing would
        // skip the catch block and the test would pass without having checked anything.
        FAIL() << "no refusal";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message().left(3), QStringLiteral("(8)"));
    }
}

// --- pension ----------------------------------------------------------------------

TEST(Dmperschecks, PensionWarningInsteadOfRefusal)
{
    // The warning is for a temporary assignment that starts on or after the 67th birthday with no
    // pension date known. Born on 01/09/1953, the staff member turns 67 on 01/09/2020, the day the
    // record begins, so it is set; born a day later, it is not. Pool 4 and ATO 4 prevent it, and
    // it does not need the pension event. The table shows the stricter side: the same birth date
    // with ATO 3 is refused.
    struct
    {
        const char *opzet;
        bool waarschuwing;
    } gevallen[] = {
        {"geboorte=1953-09-01", true},
        {"geboorte=1953-09-02", false},
        {"geboorte=1953-09-01;pool=4", false},
        {"geboorte=1953-09-01;ato=4", false},
        {"geboorte=1953-09-01;-pensioenevent", true},
        {"", false}, // birth date not known
    };
    // Each row gets a new record and module, so a warning set by one row can't still be standing
    // in the next.
    for (const auto& g : gevallen) {
        Opdracht op;
        op.Zet(QLatin1StringView(kBasis));
        op.Zet(S(g.opzet));
        // The text must be empty even where the warning is expected: the warning lets the
        // assignment through and leaves it to the caller to ask NeedPensioenWarning.
        EXPECT_EQ(op.Check(), QString()) << g.opzet;
        // Read after Check, because the run of the rules decides whether the warning is needed.
        EXPECT_EQ(op.dm.NeedPensioenWarning(), g.waarschuwing) << g.opzet;
    }
}

// Tests the pension rule on its own, with begin date, pension date, birth date and pool as plain
// values. It either returns true or raises an error, and a null QDateTime stands for a date that
// is not known.
TEST(Dmperschecks, GetPensioenRefusesOnTheDayItself)
{
    const QDateTime begin = DT(QStringLiteral("2020-09-01"));
    // Turns both outcomes into a text that can be compared: the message after a refusal, an empty
    // string otherwise. The return type is deduced, so both return statements have to give a
    // QString.
    const auto tekst = [](const QDateTime& b, const QDateTime& p, const QDateTime& g, int pool) {
        try {
            // When no error is raised the result has to be true as well. Without this expectation
            // a returned false would look the same as a pass, since both end in the empty string.
            EXPECT_TRUE(GetPensioen(b, p, g, pool));
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    };
    // The limit is inclusive: a begin date equal to the pension date is refused. The two calls
    // below show the ways out, which are pool 4 on the same day, or a pension date one day later.
    EXPECT_EQ(tekst(begin, begin, QDateTime(), 0),
              S("Begindatum van de opdracht (01/09/2020) valt op of na de pensioendatum (01/09/2020) en de "
                "pool/herwaardering is niet 'Werken na pensioen'"));
    EXPECT_EQ(tekst(begin, begin, QDateTime(), 4), QString());
    EXPECT_EQ(tekst(begin, DT(QStringLiteral("2020-09-02")), QDateTime(), 0), QString());
    // The pension date of 01/01/2021 is after the begin date and would pass by itself. The refusal
    // must come from the birthday: 01/09/1953 plus 67 years is 01/09/2020, the begin date.
    EXPECT_TRUE(tekst(begin, DT(QStringLiteral("2021-01-01")), DT(QStringLiteral("1953-09-01")), 0)
                    .contains(QStringLiteral("67e verjaardag (01/09/2020)")));
    // Without a pension date nothing is refused.
    EXPECT_EQ(tekst(begin, QDateTime(), DT(QStringLiteral("1950-01-01")), 0), QString());
}

// --- PosField, SGI, messages ----------------------------------------------------------

TEST(Dmperschecks, PosFieldNamesTheFieldOrTheDescription)
{
    // The base record is not applied, so the hours field is still empty. The module is a separate
    // one that has run no check, which shows that PosField needs nothing but the field it is
    // given.
    Opdracht op;
    TPersChecksDataModule dm;
    TField* uren = op.Veld("OP_AANTALUREN");
    EXPECT_THROW(dm.PosField(1031, *uren), EQumoError); // empty reads as 0
    try {
        // The third argument takes the place of the field's own name in the text, while the first
        // becomes the number in brackets. This suits a field whose name would mean little to the
        // user.
        dm.PosField(1032, *uren, QStringLiteral("Stakingsuren"));
        // ADD_FAILURE records the failure but lets the test go on, so the positive value below is
        // still tried. FAIL would leave the test here.
        ADD_FAILURE() << "an empty field passed";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("(1032) Veld Stakingsuren moet een positieve waarde hebben"));
    }
    // A hundredth of an hour is enough to count as positive, so the value may not be rounded to
    // whole hours before the comparison. The comma is the decimal sign in these settings.
    op.Zet(QStringLiteral("OP_AANTALUREN=0,01"));
    EXPECT_NO_THROW(dm.PosField(1, *uren));
}

// The exact size makes this test fail when a text is added or dropped, so the count has to be
// changed along with the table. Size and uniqueness are tested apart, because a text lost and
// another one doubled would leave the size the same.
TEST(Dmperschecks, MessageTableHoldsEveryTextOnce)
{
    const QStringList& tabel = MessageTable();
    // The department's 229 texts, the unnumbered text of code 165 and the
    // refusal while combination table A is not loaded.
    EXPECT_EQ(tabel.size(), 231);
    EXPECT_TRUE(tabel.contains(SDO165NietMeerGeldig) && tabel.contains(SErrTabelANietGeladen));
    // A QSet drops duplicates, so it is as large as the list only if no text occurs twice.
    EXPECT_EQ(QSet<QString>(tabel.begin(), tabel.end()).size(), tabel.size());
    // Both constants carry rule number 91, so the number can't serve as a unique key to the table;
    // each of the two texts has to be present in its own right.
    EXPECT_TRUE(tabel.contains(SErr91OOM8) && tabel.contains(SErr91OOM9));
    // Line breaks and quotes have to be escaped in a string literal and are easily lost when a
    // text is edited. The counts here and below catch that without repeating the long texts.
    EXPECT_EQ(SHertekeningBasisonderwijs.count(QStringLiteral("\r\n")), 3);
    EXPECT_EQ(SErr1064.count(u'"'), 2);
}

TEST(Dmperschecks, SGIChecksPassAndOOM36Grades)
{
    Opdracht op;
    op.Zet(QLatin1StringView(kBasis));
    // The base record must get through these checks without an error. CheckSGI takes the dataset
    // directly, so no Check is needed first.
    EXPECT_NO_THROW(op.dm.CheckSGI(op.ds));
    // The grade is passed as a character, not as a number: u'8' is accepted and u'2' is not. The
    // function is static and needs no module or record.
    EXPECT_TRUE(TPersChecksDataModule::DkoOom36Graden(u'8'));
    EXPECT_FALSE(TPersChecksDataModule::DkoOom36Graden(u'2'));
}

// --- hour norms and descriptions ---------------------------------------------------------

TEST(Dmperschecks, GetUren)
{
    // The norm depends on the office and the main structure, and for some offices also on grade
    // and subject kind. Office 6 in 311, grade 2, gives 29 hours for vrPV but 21 for vrAV. The
    // same office can differ between structures: 143 has 36 hours in 221 and 32 in 321. Office 1
    // shows the norm without a special case: 22 in 311, 312, 317, 321 and 221, but 24 in 111 and
    // 211. A change to one branch should leave the other rows as they are.
    struct
    {
        int ambt, hoof;
        const char* graad;
        TVakRubricering vak;
        int uren;
    } gevallen[] = {
        {14, 321, "", vrUnknown, 32},   {164, 111, "", vrUnknown, 38},  {239, 311, "", vrUnknown, 36},
        {311, 14, "", vrUnknown, 22},   {15, 221, "", vrUnknown, 32},   {17, 221, "", vrUnknown, 30},
        {30, 221, "", vrUnknown, 40},   {143, 221, "", vrUnknown, 36},  {1, 221, "", vrUnknown, 22},
        {6, 311, "2", vrPV, 29},        {6, 311, "2", vrAV, 21},        {4, 311, "3", vrAV, 20},
        {7, 311, "1", vrAV, 22},        {134, 311, "", vrUnknown, 30},  {12, 311, "", vrUnknown, 10},
        {307, 311, "", vrUnknown, 36},  {1, 311, "", vrUnknown, 22},    {7, 312, "", vrPV, 29},
        {7, 312, "", vrTV, 20},         {13, 312, "", vrUnknown, 10},   {1, 312, "", vrUnknown, 22},
        {7, 321, "", vrBG, 24},         {7, 321, "", vrKV, 22},         {17, 321, "", vrUnknown, 30},
        {11, 321, "", vrUnknown, 10},   {143, 321, "", vrUnknown, 32},  {82, 321, "", vrUnknown, 36},
        {1, 321, "", vrUnknown, 22},    {1, 111, "", vrUnknown, 24},    {1, 211, "", vrUnknown, 24},
        {1, 317, "", vrUnknown, 22},
    };
    // A failure names office and structure but not the grade or subject kind. Office 6 in 311 and
    // several others occur twice, and there the expected number tells the rows apart.
    for (const auto& g : gevallen)
        EXPECT_EQ(TPersChecksDataModule::GetUren(g.ambt, g.hoof, S(g.graad), g.vak), Currency(g.uren))
            << g.ambt << "/" << g.hoof;
}

// The match is exact, on two capital letters. Lower case and the enumerator's own name both give
// vrUnknown, without an error, so a mistyped code goes on as an unknown kind and callers have to
// allow for that value.
TEST(Dmperschecks, StringToTVakRubricering)
{
    EXPECT_EQ(TPersChecksDataModule::StringToTVakRubricering(QStringLiteral("PV")), vrPV);
    EXPECT_EQ(TPersChecksDataModule::StringToTVakRubricering(QStringLiteral("BG")), vrBG);
    EXPECT_EQ(TPersChecksDataModule::StringToTVakRubricering(QStringLiteral("pv")), vrUnknown);
    EXPECT_EQ(TPersChecksDataModule::StringToTVakRubricering(QStringLiteral("vrAV")), vrUnknown);
}

// Builds a dataset of one row with a text column for each key in the map. A key that is left out
// gives no column at all, which differs from an empty value; the tests below use this to see how
// the description functions deal with missing fields.
std::unique_ptr<TDataSet> Tekstrij(const QMap<QString, QString>& waarden)
{
    auto ds = std::make_unique<TDataSet>();
    // The columns have to be defined before CreateDataSet, which builds the fields from these
    // definitions. Values are therefore filled in by a second loop, after the row exists.
    for (auto it = waarden.begin(); it != waarden.end(); ++it)
        ds->FieldDefs().Add(it.key(), TFieldType::ftString, 60);
    ds->CreateDataSet();
    // Fields can be assigned only while the dataset is inserting or editing. Append opens that
    // state and Post below ends it, leaving the new row as the current one for the function under
    // test.
    ds->Append();
    for (auto it = waarden.begin(); it != waarden.end(); ++it)
        ds->FieldByName(it.key())->SetAsString(it.value());
    ds->Post();
    return ds;
}

// The lines are compared down to the last space, as separators and spacing are part of the result.
// Three records are used: a full one in structure 417, a variant in 311 and one with little more
// than dates and hours.
TEST(Dmperschecks, OpdrDescription)
{
    // Every value is text, including dates and hours, so the line shows them as given here and no
    // number or date format plays a part. OG_OMSCHRIJVING is left out for now and added in the
    // variant below.
    const QMap<QString, QString> vol = {
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("012345")},
        {QStringLiteral("OP_BEGINDATUM"), QStringLiteral("01/09/2020")},
        {QStringLiteral("OP_EINDDATUM"), QStringLiteral("30/06/2021")},
        {QStringLiteral("OP_AANTALUREN"), QStringLiteral("12")},
        {QStringLiteral("OP_VOLLEDIGEUREN"), QStringLiteral("20")},
        {QStringLiteral("OP_GRAAD"), QStringLiteral("2")},
        {QStringLiteral("OP_OPLEIDINGSVORM"), QStringLiteral("0")},
        {QStringLiteral("OP_HOOFDSTRUCTUUR"), QStringLiteral("417")},
        {QStringLiteral("OP_RICHTGRAAD"), QStringLiteral("1")},
        {QStringLiteral("VOM_OMSCHRIJVING"), QStringLiteral("Mod")},
        {QStringLiteral("OO_OMSCHRIJVING"), QStringLiteral("Opl")},
        {QStringLiteral("OP_ONDERWIJSVORM"), QStringLiteral("ASO")},
        {QStringLiteral("OV_RUBRICERING"), QStringLiteral("AV")},
        {QStringLiteral("OV_OMSCHRIJVING"), QStringLiteral("Wiskunde")},
        {QStringLiteral("OG_RUBRICERING"), QStringLiteral("KV")},
        {QStringLiteral("OOM_CODE"), QStringLiteral("05")},
        {QStringLiteral("OP_ADMTOESTAND"), QStringLiteral("2")},
        {QStringLiteral("AM_OMSCHRIJVING"), QStringLiteral("Leraar")},
    };
    const auto ds = Tekstrij(vol);
    // With both flags set the line starts with the institution number and holds "OOM:05"; the call
    // with the defaults leaves both out, although the fields are filled. The hours come out as
    // hours over full hours, "u:12/20", and training form 0 is not printed.
    EXPECT_EQ(GetOpdrDescription(*ds, true, true),
              S("012345 01/09/2020 - 30/06/2021 u:12/20 gr:2 -  richtgr:1 mod:Mod Opl:Opl ASO - AV Wiskunde (KV OOM:05"
                " ATO 2 Leraar 417"));
    EXPECT_EQ(GetOpdrDescription(*ds),
              S("01/09/2020 - 30/06/2021 u:12/20 gr:2 -  richtgr:1 mod:Mod Opl:Opl ASO - AV Wiskunde (KV ATO 2 Leraar 417"));

    // Works on a copy, so the full record stays as it was. With structure 311 the guide grade,
    // module and training disappear from the line although their fields are still filled, and
    // training form 3 now appears as "oplv: 3". The closing bracket comes with the description of
    // the equivalent subject, "(KV Fysica)".
    auto ander = vol;
    ander[QStringLiteral("OP_HOOFDSTRUCTUUR")] = QStringLiteral("311");
    ander[QStringLiteral("OP_OPLEIDINGSVORM")] = QStringLiteral("3");
    ander[QStringLiteral("OG_OMSCHRIJVING")] = QStringLiteral("Fysica");
    // The dataset is a temporary, which lives until the end of the full expression, so it is still
    // there while the description is being made.
    EXPECT_EQ(GetOpdrDescription(*Tekstrij(ander), false),
              S("01/09/2020 - 30/06/2021 u:12/20 gr:2 oplv: 3 -  ASO - AV Wiskunde (KV Fysica) ATO 2 Leraar 311"));

    // Without institution, OOM or most other fields: dates, hours and " ATO ".
    const auto kaal = Tekstrij({{QStringLiteral("OP_BEGINDATUM"), QStringLiteral("01/09/2020")},
                                {QStringLiteral("OP_EINDDATUM"), QStringLiteral("30/06/2021")},
                                {QStringLiteral("OP_AANTALUREN"), QStringLiteral("12")}});
    // Both flags are set, yet missing columns add nothing and raise no error. Without full hours
    // the slash goes too, giving "u:12", while the fixed dashes, spaces and "ATO" remain.
    EXPECT_EQ(GetOpdrDescription(*kaal, true, true), S("01/09/2020 - 30/06/2021 u:12 -  -  ATO   "));
}

TEST(Dmperschecks, SchoolAndInterruptionDescriptions)
{
    // The long form puts code, number, main structure and name in that order, separated by spaces.
    // With the second argument set to true, only the name is left.
    const auto school = Tekstrij({{QStringLiteral("IS_CODE"), QStringLiteral("GO")},
                                  {QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("012345")},
                                  {QStringLiteral("SC_HOOFDSTRUCTUUR"), QStringLiteral("311")},
                                  {QStringLiteral("SC_NAAM"), QStringLiteral("Atheneum")}});
    EXPECT_EQ(GetSchoolDescription(*school), S("GO 012345 311 Atheneum"));
    EXPECT_EQ(GetSchoolDescription(*school, true), S("Atheneum"));
    // With a user name present the line holds the number and that name, and SC_NAAM no longer
    // appears although it is filled. The space at the end is part of the expected text.
    const auto gebruiker = Tekstrij({{QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("012345")},
                                     {QStringLiteral("IS_NAAMGEBRUIKER"), QStringLiteral("Campus")},
                                     {QStringLiteral("SC_NAAM"), QStringLiteral("Atheneum")}});
    EXPECT_EQ(GetSchoolDescription(*gebruiker), S("012345 Campus "));
    // A row without text for this description gives an empty string and no error.
    EXPECT_EQ(GetDienstVerbandDescription(*school, true), QString());

    // An interruption is described by its period, then a colon, then the code and its description
    // joined by a dash. The dates are text columns here, so they appear exactly as entered.
    const auto onderbreking = Tekstrij({{QStringLiteral("DO_BEGINDATUM"), QStringLiteral("01/10/2020")},
                                        {QStringLiteral("DO_EINDDATUM"), QStringLiteral("31/10/2020")},
                                        {QStringLiteral("P_CODE"), QStringLiteral("03")},
                                        {QStringLiteral("P_OMSCHRIJVING"), QStringLiteral("Bevallingsverlof")}});
    EXPECT_EQ(GetDODescription(*onderbreking), S("01/10/2020 - 31/10/2020 : 03 - Bevallingsverlof"));
}

} // namespace
