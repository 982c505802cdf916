// The service-interruption checks: each of the rules in their order against
// a minimal record that fails it and the neighbour that passes, the code
// from P_CODE, the delivery-date switch of September 2021, the strike
// durations, the validity table of codes 1 to 183 and the maternity-leave
// day counts.

#include "staff/Dmperschecks.h"
#include "test_DmperschecksHulp.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace Dmperschecks;

namespace {

using namespace Perschecktest;

// One interruption record, the validity of its code's table row, and the
// checks module.
struct Onderbreking
{
    // Holds one row, the interruption under check. Zet changes it in place, so successive calls
    // build on one another.
    TDataSet ds;
    // A separate one-row dataset, because the check takes the validity bounds as field pointers
    // next to the record. The fields belong to this dataset, so it has to exist for as long as
    // Check uses them.
    TDataSet codeRij;
    // Each fixture has its own module, so a ZerozuSinds set by one case does not carry over to the
    // next.
    TPersChecksDataModule dm;
    // The code handed to the check. A non-zero value wins over P_CODE, so code=1 passes even with
    // P_CODE "4x". 0 makes the check read P_CODE instead.
    int doCode = 1;
    // The event code handed to the check. The default 0 triggers no comparison with the
    // interruption code. With code 45, event 1045 is accepted and 1046 gives 1001.
    int gebeurtenis = 0;

    // With metPCode false the record has no P_CODE field at all, which is a different situation
    // from an empty P_CODE: the empty field gives 1000, the absent one gives the internal error
    // with number -1. A setup text for such a record must not name P_CODE.
    explicit Onderbreking(bool metPCode = true)
    {
        auto& defs = ds.FieldDefs();
        // The ftDateTime type matters to ZetVeld, which looks at it to decide whether a case's
        // text is to be read as an ISO date.
        for (const char* n : {"DO_BEGINDATUM", "DO_EINDDATUM", "DO_ARBEIDSONGEVALDATUM", "DO_BEVALLINGVERMOEDELIJK",
                              "DO_BEVALLINGWERKELIJK", "DO_MISKRAAMDATUM"})
            defs.Add(QLatin1StringView(n), TFieldType::ftDateTime);
        // The cases leave DO_CODE_FKP null; the code under test comes from doCode or P_CODE, not
        // from this key.
        for (const char* n : {"DO_CODE_FKP", "DO_PERSONEEL_FK", "DO_AANTALKINDEREN", "DO_MISKRAAM"})
            defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
        // DO_BEVALLINGPRESTATIE holds J or N. It can also hold a single space, which the cases
        // expect to be treated like a missing value (1064).
        for (const char* n : {"DO_INPERS", "DO_INRL", "DO_BEVALLINGPRESTATIE"})
            defs.Add(QLatin1StringView(n), TFieldType::ftString, 1);
        defs.Add(QStringLiteral("DO_OPMERKING"), TFieldType::ftString, 200);
        defs.Add(QStringLiteral("DO_OPDRACHTGEVER"), TFieldType::ftString, 60);
        // The durations are fractional and are filled from text with a decimal comma, such as
        // "0,5", so a case must not write "0.5".
        defs.Add(QStringLiteral("DO_STAKINGSDAGEN"), TFieldType::ftFloat);
        defs.Add(QStringLiteral("DO_STAKINGSUREN"), TFieldType::ftFloat);
        // P_CODE is text and wider than a code, so that a case can store padded or malformed
        // values such as " 45 " and "4x".
        if (metPCode)
            defs.Add(QStringLiteral("P_CODE"), TFieldType::ftString, 10);
        ds.CreateDataSet();
        // The text expected for 1032 calls this field "Stakingsuren", which is this label and not
        // the field name.
        ds.FieldByName(QStringLiteral("DO_STAKINGSUREN"))->SetDisplayLabel(QStringLiteral("Stakingsuren"));
        // The row is posted empty, so that Zet has a current record to edit and any field a case
        // does not mention stays null.
        ds.Append();
        ds.Post();

        // Both bounds start as null, and then no 1058 is raised whatever the begin date is. A case
        // has to give both van= and tot= to bring the rule into play; van= alone still passes.
        codeRij.FieldDefs().Add(QStringLiteral("P_GELDIGVAN"), TFieldType::ftDateTime);
        codeRij.FieldDefs().Add(QStringLiteral("P_GELDIGTOT"), TFieldType::ftDateTime);
        codeRij.CreateDataSet();
        codeRij.Append();
        codeRij.Post();
    }

    // Stores a case's text in a field according to the field's type. It is static because it
    // serves the fields of both datasets; the dataset that owns the field must already be in edit
    // mode.
    static void ZetVeld(TField* f, const QString& waarde)
    {
        // Empty text means null, not zero or a blank. "DO_AANTALKINDEREN=" therefore leads to 1011
        // (required), while "DO_STAKINGSDAGEN=0" stores a real 0 and leads to 1031 (must be
        // positive).
        if (waarde.isEmpty())
            f->Clear();
        else if (f->DataType() == TFieldType::ftDateTime)
            f->SetAsDateTime(Sysutils::QDateTimeToDateTime(DT(waarde)));
        else
            f->SetAsString(waarde);
    }

    // "NAAM=waarde;...": DO_ and P_ fields of the record; code= the code the
    // screen passes (0: from P_CODE), gebeurtenis= the event code, van= and
    // tot= the validity of the code's row, zerozu= ZerozuSinds.
    void Zet(const QString& opzet)
    {
        // Both datasets go into edit mode before the loop, because the parts may address either of
        // them in any order.
        ds.Edit();
        codeRij.Edit();
        // Parts are applied from left to right, so a later one replaces an earlier one. BEVALLING
        // followed by DO_EINDDATUM=2022-01-14 ends on 14 January 2022, not on the 31 December that
        // the macro sets. Skipping empty parts lets a text end in ";", as the macros do, and makes
        // the empty text a setup that changes nothing.
        for (const QString& deel : opzet.split(u';', Qt::SkipEmptyParts)) {
            const QString naam = deel.section(u'=', 0, 0);
            // Takes everything after the first "=", spaces included, so "P_CODE= 45 " keeps its
            // padding and the check itself has to trim it.
            const QString waarde = deel.section(u'=', 1);
            // The fixture's own names are tried first; a name that matches none of them is taken
            // as a field of the interruption record. Text that is not a number becomes 0 here,
            // which means "read P_CODE".
            if (naam == QLatin1StringView("code"))
                doCode = waarde.toInt();
            else if (naam == QLatin1StringView("gebeurtenis"))
                gebeurtenis = waarde.toInt();
            else if (naam == QLatin1StringView("van"))
                ZetVeld(codeRij.FieldByName(QStringLiteral("P_GELDIGVAN")), waarde);
            else if (naam == QLatin1StringView("tot"))
                ZetVeld(codeRij.FieldByName(QStringLiteral("P_GELDIGTOT")), waarde);
            else if (naam == QLatin1StringView("zerozu"))
                dm.SetZerozuSinds(DT(waarde));
            else
                ZetVeld(ds.FieldByName(naam), waarde);
        }
        // The changes are posted before any check runs, so the check sees stored values and the
        // next Zet can start a new edit.
        ds.Post();
        codeRij.Post();
    }

    // Returns the text of the rule that refused the record, or an empty string when it passes. A
    // rule refuses by throwing, which ends the check, so there is at most one text even when a
    // record breaks several rules.
    QString Check()
    {
        // Only EQumoError counts as a refusal. An unrelated exception is not turned into a text;
        // it leaves this method and fails the test.
        try {
            dm.CheckDienstOnderbrekingRecord(ds, doCode, gebeurtenis, codeRij.FieldByName(QStringLiteral("P_GELDIGVAN")),
                                             codeRij.FieldByName(QStringLiteral("P_GELDIGTOT")));
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    }
};

// An ordinary interruption with code 1 in October 2020.
const char* const kBasisDO = "DO_BEGINDATUM=2020-10-01;DO_EINDDATUM=2020-10-31;code=1";
// A maternity leave for one child after the switch of September 2021,
// without delivery yet (92 days).
#define BEVALLING "code=3;DO_BEGINDATUM=2021-10-01;DO_EINDDATUM=2021-12-31;DO_BEVALLINGVERMOEDELIJK=2021-10-20;DO_AANTALKINDEREN=1;"
// Code 4 while it was valid.
#define CODE4 "code=4;DO_BEGINDATUM=2003-10-01;DO_EINDDATUM=2003-10-31;"

// Each case is laid over kBasisDO and must get past the earlier rules to reach its own, so code 45
// cases carry a duration (else 1022) and code 4 cases use dates before July 2004. Leave lengths
// include both end days: 1/10/2021 to 13/1/2022 is 31+30+31+13 = 105 and passes, one day more
// gives 1037. Likewise 1/10/2020 to 17/3/2021 is 168 days, exactly 24 weeks. The 7 days of 1039
// are a plain difference instead: 8 October is 7 days after 1 October and passes, 7 October is 6
// and fails.
const Geval kDO[] = {
    {"basis passes", "", ""},
    // 1, 2: the code
    {"P_CODE \" 45 \" reads as 45", "code=0;P_CODE= 45 ;DO_STAKINGSDAGEN=1", ""},
    {"1000 P_CODE not a number", "code=0;P_CODE=4x", "(1000) Ongeldige code dienstonderbreking (4x)"},
    {"1000 P_CODE empty", "code=0;P_CODE=", "(1000) Ongeldige code dienstonderbreking ()"},
    {"the screen's code before P_CODE", "code=1;P_CODE=4x", ""},
    {"1001 event 1045 with code 45", "code=45;gebeurtenis=1045;DO_STAKINGSDAGEN=1", ""},
    {"1001 event 1046 with code 45", "code=45;gebeurtenis=1046;DO_STAKINGSDAGEN=1",
     "(1001) Gebeurteniscode 1046 stemt niet overeen met code dienstonderbreking 45"},
    // 3, 4, 5: dates
    {"1002 open end with code 1", "DO_EINDDATUM=2999-12-31", "(1002) Einddatum 31/12/2999 kan alleen bij codes 3,17,18,33,50,53,67"},
    {"1002 open end with code 17", "code=17;DO_EINDDATUM=2999-12-31", ""},
    {"1002 open end with code 67", "code=67;DO_EINDDATUM=2999-12-31", ""},
    {"1003 begin after end", "DO_EINDDATUM=2020-09-30", "(1003) Einddatum dienstonderbreking (30/09/2020) ligt voor begindatum (01/10/2020)"},
    {"1004 end before the reporting school year", "zerozu=2020-10-15;DO_BEGINDATUM=2020-08-01;DO_EINDDATUM=2020-08-31",
     "(1004) Einddatum moet na 31/08/2020 liggen"},
    {"1004 end on its first day", "zerozu=2020-10-15;DO_BEGINDATUM=2020-08-01;DO_EINDDATUM=2020-09-01", ""},
    {"1004 reporting from spring", "zerozu=2021-03-01;DO_BEGINDATUM=2020-08-01;DO_EINDDATUM=2020-08-31",
     "(1004) Einddatum moet na 31/08/2020 liggen"},
    // 6, 7, 8: delivery dates
    {"1005 expected date with code 1", "DO_BEVALLINGVERMOEDELIJK=2020-10-20", "(1005) Vermoedelijke bevallingsdatum kan alleen bij code 3"},
    {"1006 expected date before begin", BEVALLING "DO_BEVALLINGVERMOEDELIJK=2021-09-30",
     "(1006) Vermoedelijke bevallingsdatum moet strict na begindatum dienstonderbreking liggen"},
    {"maternity leave passes", BEVALLING, ""},
    {"1007 actual date with code 1", "DO_BEVALLINGWERKELIJK=2020-10-10", "(1007) Werkelijke bevallingsdatum kan alleen bij code 3"},
    {"1008 actual date before begin, old rules", CODE4 "DO_BEVALLINGWERKELIJK=2003-09-30",
     "(1008) Werkelijke bevallingsdatum mag niet voor begindatum dienstonderbreking liggen"},
    {"code 4 old rules without worked flag", CODE4 "DO_BEVALLINGWERKELIJK=2003-10-02", ""},
    {"1008 up to 31/8/2021", BEVALLING "DO_BEGINDATUM=2021-08-31;DO_BEVALLINGWERKELIJK=2021-08-30",
     "(1008) Werkelijke bevallingsdatum mag niet voor begindatum dienstonderbreking liggen"},
    {"1064 from 1/9/2021 without worked flag", BEVALLING "DO_BEVALLINGWERKELIJK=2021-10-02",
     "(1064) Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve bevallingsdatum\" ingevuld zijn."},
    {"1064 worked flag blank", BEVALLING "DO_BEVALLINGWERKELIJK=2021-10-02;DO_BEVALLINGPRESTATIE= ",
     "(1064) Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve bevallingsdatum\" ingevuld zijn."},
    {"1008 not worked, delivered before begin", BEVALLING "DO_BEVALLINGWERKELIJK=2021-09-30;DO_BEVALLINGPRESTATIE=N",
     "(1008) Werkelijke bevallingsdatum mag niet voor begindatum dienstonderbreking liggen"},
    {"not worked, delivered after begin", BEVALLING "DO_BEVALLINGWERKELIJK=2021-10-02;DO_BEVALLINGPRESTATIE=N", ""},
    {"1066 worked, leave not the day after", BEVALLING "DO_BEVALLINGWERKELIJK=2021-10-02;DO_BEVALLINGPRESTATIE=J",
     "(1066) Bij prestatie op de effectieve bevallingsdatum moet de effectieve bevallingsdatum verplicht gelijk zijn aan de begindatum van de bevallingsrust min 1 dag."},
    {"worked, leave the day after", BEVALLING "DO_BEVALLINGWERKELIJK=2021-09-30;DO_BEVALLINGPRESTATIE=J", ""},
    {"1034 delivered on the last day", BEVALLING "DO_BEVALLINGWERKELIJK=2021-12-31;DO_BEVALLINGPRESTATIE=N",
     "(1034) Werkelijke bevallingsdatum moet voor einde dienstonderbreking liggen"},
    {"1065 worked flag with code 1", "DO_BEVALLINGPRESTATIE=J", "(1065) Prestatie op effectieve bevallingsdatum kan alleen bij code 3"},
    // 9: validity of the chosen code
    {"1058 begin before the code's validity", "van=2021-01-01;tot=2021-12-31",
     "(1058) De begindatum van de ingegeven dienstonderbreking (01/10/2020)\r\nvalt niet tussen de geldigheid van de geselecteerde dienstonderbreking (01/01/2021 - 31/12/2021)"},
    {"1058 begin on the last valid day", "van=2020-01-01;tot=2020-10-01", ""},
    {"1058 only one bound given", "van=2021-01-01", ""},
    // 10, 11: code 4 and maternity leave
    {"1009 code 4 without actual date", CODE4, "(1009) Bij code 4 moet de werkelijke bevallingsdatum ingevuld zijn"},
    {"1010 maternity without expected date", BEVALLING "DO_BEVALLINGVERMOEDELIJK=",
     "(1010) Bij code 3 moet vermoedelijke bevallingsdatum ingevuld zijn"},
    {"1011 maternity without children", BEVALLING "DO_AANTALKINDEREN=", "(1011) Aantal kinderen is verplicht bij code 3"},
    {"1063 ten children", BEVALLING "DO_AANTALKINDEREN=10", "(1063) Teveel kinderen bij bevalling."},
    {"1039 expected 6 days after begin", BEVALLING "DO_BEVALLINGVERMOEDELIJK=2021-10-07",
     "(1039) De vermoedelijke bevallingsdatum moet minstens 7 dagen na de begindatum liggen"},
    {"1039 expected 7 days after begin", BEVALLING "DO_BEVALLINGVERMOEDELIJK=2021-10-08", ""},
    // 12, 13, 14: miscarriage
    {"1013 miscarriage day with code 1", "DO_MISKRAAM=200", "(1013) Dag miskraam kan alleen bij code 3"},
    {"1014 miscarriage day 180", BEVALLING "DO_MISKRAAM=180;DO_MISKRAAMDATUM=2021-10-02", "(1014) Dag miskraam moet groter zijn dan 180"},
    {"1015 miscarriage date with code 1", "DO_MISKRAAMDATUM=2020-10-02", "(1015) Datum miskraam kan alleen bij code 3"},
    {"1016 miscarriage date not the delivery", BEVALLING "DO_MISKRAAM=181;DO_MISKRAAMDATUM=2021-10-03;DO_BEVALLINGWERKELIJK=2021-10-02;DO_BEVALLINGPRESTATIE=N",
     "(1016) datum miskraam moet gelijk zijn aan werkelijke bevallingsdatum"},
    {"1017 miscarriage day without date", BEVALLING "DO_MISKRAAM=181", "(1017) Dag en datum miskraam moeten samen ingevuld zijn"},
    {"miscarriage day and date", BEVALLING "DO_MISKRAAM=181;DO_MISKRAAMDATUM=2021-10-02", ""},
    // 15: work accident
    {"1018 work accident with code 1", "DO_ARBEIDSONGEVALDATUM=2020-09-15", "(1018) Datum arbeidsongeval alleen bij code 8"},
    {"1018 work accident with code 4", CODE4 "DO_BEVALLINGWERKELIJK=2003-10-02;DO_ARBEIDSONGEVALDATUM=2003-09-15",
     "(1018) Datum arbeidsongeval alleen bij code 8"},
    {"work accident with code 8", "code=8;DO_ARBEIDSONGEVALDATUM=2020-09-15", ""},
    {"1019 code 8 without accident date", "code=8", "(1019) Bij code 8 is datum arbeidsongeval verplicht"},
    // 16, 17, 18: strikes
    {"strike days 0.5", "code=45;DO_STAKINGSDAGEN=0,5", ""},
    {"strike days 1", "code=45;DO_STAKINGSDAGEN=1", ""},
    {"1031 strike days 0", "code=45;DO_STAKINGSDAGEN=0", "(1031) Veld Duur in dagen moet een positieve waarde hebben"},
    {"1029 strike days 0.7", "code=45;DO_STAKINGSDAGEN=0,7", "(1029) Dagelijkse duur staking in dagen kan maar 0 1 of 0,5 zijn"},
    {"1029 code 144 days 0.7", "code=144;DO_STAKINGSDAGEN=0,7", "(1029) Dagelijkse duur in dagen kan maar 0 1 of 0,5 zijn"},
    {"1020 days with code 1", "DO_STAKINGSDAGEN=1", "(1020) Duur in dagen alleen bij code 45 en 144"},
    {"strike hours 4", "code=45;DO_STAKINGSUREN=4", ""},
    {"1031 strike hours 5", "code=45;DO_STAKINGSUREN=5", "(1031) Dagelijkse duur staking in uren mag enkel 1 uur, 4 uur of 8 uur bedragen"},
    {"1030 strike hours 9", "code=45;DO_STAKINGSUREN=9", "(1030) Dagelijkse duur staking in uren is maximaal 8"},
    {"1032 strike hours 0", "code=45;DO_STAKINGSUREN=0", "(1032) Veld Stakingsuren moet een positieve waarde hebben"},
    {"1021 hours with code 144", "code=144;DO_STAKINGSUREN=4", "(1021) Stakingsuren alleen bij code 45"},
    {"1022 strike without duration", "code=45", "(1022) Bij code 45 moet aantal stakingsdagen of uren ingevuld zijn"},
    {"1023 strike days and hours", "code=45;DO_STAKINGSDAGEN=1;DO_STAKINGSUREN=4",
     "(1023) Slechts een van aantal dagen staking of aantal uren staking mag ingevuld zijn"},
    // 19, 20, 21
    {"1024 contractor with code 1", "DO_OPDRACHTGEVER=Firma", "(1024) Opdrachtgever slechts toegestaan bij codes 17,18,25 en 31"},
    {"contractor with code 31", "code=31;DO_OPDRACHTGEVER=Firma", ""},
    {"1048 code 149", "code=149", "(1048) Dienstonderbreking code 149 mag niet gemeld worden. Geen officiële code"},
    {"1067 code 150 from 1/9/2021", "code=150;DO_BEGINDATUM=2021-09-01;DO_EINDDATUM=2021-09-01",
     "(1067) Verlenging bevallingsverlof 1 dag is niet meer geldig voor bevallingsverlof met begindatum vanaf 01/09/2021. Hiervoor moet je het veld \"prestatie op effectieve bevallingsdatum\" invullen bij het bevallingsverlof zelf."},
    {"code 150 on 31/8/2021", "code=150;DO_BEGINDATUM=2021-08-31;DO_EINDDATUM=2021-08-31", ""},
    // 22: validity of codes 1 to 183
    {"1000 code 52 never valid", "code=52", "(1000) Ongeldige code dienstonderbreking (52)"},
    {"1000 code 181 never valid", "code=181", "(1000) Ongeldige code dienstonderbreking (181)"},
    {"1040 code 86 before 1/9/1991", "code=86;DO_BEGINDATUM=1991-08-31;DO_EINDDATUM=1991-09-30",
     "(1040) Dienstonderbreking code 86 kan slechts vanaf 1/9/1991"},
    {"1040 code 183 before 1/9/2012", "code=183;DO_BEGINDATUM=2012-08-31;DO_EINDDATUM=2012-09-30",
     "(1040) Dienstonderbreking code 183 kan slechts vanaf 1/9/2012"},
    {"1041 code 4 after 30/6/2004", "code=4;DO_BEGINDATUM=2004-06-01;DO_EINDDATUM=2004-07-01;DO_BEVALLINGWERKELIJK=2004-06-02",
     "(1041) Dienstonderbreking code 4 kan slechts tot 30/6/2004"},
    {"1040 code 146 before 1/9/2009", "code=146;DO_BEGINDATUM=2009-08-31;DO_EINDDATUM=2009-09-30",
     "(1040) Dienstonderbreking code 146 kan slechts vanaf 1/9/2009"},
    {"1041 code 146 after 31/8/2011", "code=146;DO_BEGINDATUM=2011-08-01;DO_EINDDATUM=2011-09-01",
     "(1041) Dienstonderbreking code 146 kan slechts tot 31/8/2011"},
    {"code 146 within its period", "code=146;DO_BEGINDATUM=2010-08-01;DO_EINDDATUM=2011-08-31", ""},
    {"code 184 is not in the table", "code=184;DO_BEGINDATUM=1950-01-01;DO_EINDDATUM=1950-01-31", ""},
    {"code 1 in 1950", "DO_BEGINDATUM=1950-01-01;DO_EINDDATUM=1950-01-31", ""},
    // 23: maternity day counts
    {"1037 105 days for one child", BEVALLING "DO_EINDDATUM=2022-01-13", ""},
    {"1037 106 days for one child", BEVALLING "DO_EINDDATUM=2022-01-14",
     "(1037) Aantal dagen dienstonderbreking (106) is groter dan maximaal aantal dagen voor 1 kind (105)"},
    {"1038 133 days for twins", BEVALLING "DO_AANTALKINDEREN=2;DO_EINDDATUM=2022-02-10", ""},
    {"1038 134 days for twins", BEVALLING "DO_AANTALKINDEREN=2;DO_EINDDATUM=2022-02-11",
     "(1038) Aantal dagen dienstonderbreking (134) is groter dan maximaal aantal dagen voor meerdere kinderen (133)"},
    {"after the delivery no day count", BEVALLING "DO_EINDDATUM=2022-02-11;DO_BEVALLINGWERKELIJK=2021-10-02;DO_BEVALLINGPRESTATIE=N", ""},
    // 24, 25, 26
    {"1043 code 118 for 168 days", "code=118;DO_BEGINDATUM=2020-10-01;DO_EINDDATUM=2021-03-17", ""},
    {"1043 code 118 for 169 days", "code=118;DO_BEGINDATUM=2020-10-01;DO_EINDDATUM=2021-03-18",
     "(1043) Dienstonderbreking 118 is maximaal 24 weken"},
    {"1055 code 151 after 1/9/2016", "code=151;DO_BEGINDATUM=2016-09-02;DO_EINDDATUM=2016-09-30",
     "(1055) Dienstonderbreking 151 kan niet meer starten na 1/9/2016, gebruik een zorgkrediet code (197 tot 211)"},
    {"1055 code 151 on 1/9/2016", "code=151;DO_BEGINDATUM=2016-09-01;DO_EINDDATUM=2016-09-30", ""},
    {"1055 code 188 after 1/9/2016", "code=188",
     "(1055) Dienstonderbreking 188 kan niet meer starten na 1/9/2016, gebruik een zorgkrediet code (197 tot 211)"},
    {"code 165 from 1/9/2017", "code=165;DO_BEGINDATUM=2017-09-01;DO_EINDDATUM=2017-09-30", "DO 165 is niet meer geldig."},
    {"code 165 before 1/9/2017", "code=165;DO_BEGINDATUM=2017-08-31;DO_EINDDATUM=2017-09-30", ""},
};

// Has no members, because each test builds its own Onderbreking. It exists to carry the Geval
// parameter.
class DORegels : public ::testing::TestWithParam<Geval>
{
};

// Compares the whole text, not just the number, so a case also fails when another rule fires
// first. Moving a rule in the check can therefore change the outcome of cases that belong to other
// rules.
TEST_P(DORegels, FirstFailingRuleWithItsText)
{
    const Geval& g = GetParam();
    Onderbreking o;
    // The basis must go in first: the case's own text then overrides only the fields it names. In
    // the opposite order the basis would put back its dates and code 1.
    o.Zet(QLatin1StringView(kBasisDO));
    o.Zet(S(g.opzet));
    // Both sides are compared as std::string, in UTF-8 for the message, so accented text such as
    // "officiële" in 1048 has to match byte for byte. An empty expected text means the record
    // passes.
    EXPECT_EQ(o.Check().toStdString(), std::string(g.verwacht)) << g.naam << ": " << g.opzet;
}

INSTANTIATE_TEST_SUITE_P(Dmperschecks, DORegels, ::testing::ValuesIn(kDO),
                         [](const ::testing::TestParamInfo<Geval>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the description is converted and the index added:
                             // "basis passes" at index 0 becomes "basis_passes_0". Inserting a
                             // case shifts the numbers of the names after it.
                             return GevalNaam(info.param.naam, info.index);
                         });

TEST(DmperschecksDO, WithoutPCodeTheScreenMustNameTheCode)
{
    // Leaves P_CODE out of the record, so doCode is the only source of the code.
    Onderbreking o(false);
    o.Zet(QLatin1StringView(kBasisDO));
    EXPECT_EQ(o.Check(), QString());
    // Changes only doCode from 1 to 0; the dates set before remain. The different outcome is thus
    // due to the missing code alone.
    o.Zet(QStringLiteral("code=0"));
    EXPECT_EQ(o.Check(), S("(-1) Interne fout: geen code diensnderbreking beschikbaar"));
}

// Here the field pointers themselves are null, whereas the table's cases without van= and tot=
// pass existing fields that hold null. The check has to accept both forms.
TEST(DmperschecksDO, NoValidityFieldsMeansNoValidityRule)
{
    Onderbreking o;
    o.Zet(QLatin1StringView(kBasisDO));
    // Calls the module directly, because Check() always passes the fields of codeRij. Code 1 and
    // event 0 are the values the basis case uses too.
    EXPECT_NO_THROW(o.dm.CheckDienstOnderbrekingRecord(o.ds, 1, 0, nullptr, nullptr));
}

// Tests the message constants themselves, without running a check. Whoever changes the codes a
// rule admits has to change its text and this test along with it.
TEST(DmperschecksDO, MendedTextsNameWhatTheRulesAdmit)
{
    // The open end also admits code 67, and the work-accident date goes with
    // code 8; both texts say so. "DO 165" is a message like the others.
    EXPECT_TRUE(SErr1002.endsWith(QStringLiteral("3,17,18,33,50,53,67")));
    EXPECT_TRUE(SErr1018.endsWith(QStringLiteral("code 8")));
    // This text has no number in parentheses, unlike the other refusals in kDO, so its presence in
    // the message table is checked explicitly.
    EXPECT_TRUE(MessageTable().contains(SDO165NietMeerGeldig));
}

} // namespace
