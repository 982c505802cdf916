// The model of one weekly timetable import on datasets of its own: the
// look-ups by code, name and set of keys, the staff groups, the walk over a
// distribution with its substitutions, the agenda points and the log of the
// loaders.

#include "import/Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

using namespace Importlesverdelingtijden;

namespace {

// A dataset from column names ("NAME:i" integer, ":f" decimal, ":d"
// date-time, text otherwise) and rows of values.
std::unique_ptr<TQumoClientDataSet> Tabel(const QStringList& kolommen, const QList<QVariantList>& rijen)
{
    // The caller owns the dataset and must keep it until the loader that reads it has returned.
    auto data = std::make_unique<TQumoClientDataSet>();
    QStringList namen;
    for (const QString& kolom : kolommen) {
        const QStringList delen = kolom.split(QLatin1Char(':'));
        // Without a colon there is no second part; value(1) then gives an empty string instead of
        // failing, and the column stays text.
        const QString soort = delen.value(1);
        TFieldType type = TFieldType::ftString;
        if (soort == S("i"))
            type = TFieldType::ftLargeint;
        else if (soort == S("f"))
            type = TFieldType::ftFloat;
        else if (soort == S("d"))
            type = TFieldType::ftDateTime;
        // Only text columns need a size, here 80 characters; the other types take 0.
        data->FieldDefs().Add(delen.at(0), type, type == TFieldType::ftString ? 80 : 0);
        namen << delen.at(0);
    }
    // The columns must be complete before this call, as it builds the dataset from the
    // definitions.
    data->CreateDataSet();
    for (const QVariantList& rij : rijen) {
        data->Append();
        // Values go to columns by position, so a row may not have more values than there are
        // columns. An empty QVariant stands for a database null, such as a line without
        // substitution.
        for (int i = 0; i < rij.size(); ++i)
            data->FieldByName(namen.at(i))->SetValue(rij.at(i));
        data->Post();
    }
    return data;
}

// Two institutions (1 SMZ, 2 BAZ) that both have a class 1A; 2A of SMZ with
// a class group and the lesson units DU and SP of partition TAAL; four staff
// members, three of them with an agenda; two rooms.
class ImportModel : public ::testing::Test
{
protected:
    // Only connects the log. Each test loads the school itself, so it can choose when to clear the
    // log and which kind of file to expect.
    void SetUp() override
    {
        FRun.SetLogger([this](const QString& text) { FLog << text; });
    }

    void LaadSchool(bool edt = true) { LaadSchool(FRun, edt); }

    // Static and with the run as parameter, so that a test can load the same school into several
    // runs of its own.
    static void LaadSchool(TTijdenImport& run, bool edt)
    {
        // Set before loading, because it decides how the keys of lesson groups look: with EDT a
        // lesson unit is "2A^TAAL^DU", without it "2A^DU". ReadLesgroepen gets the opposite value
        // as its second argument.
        run.SetEDT(edt);
        // Chosen for the look-up by name: 1 and 8 have no call name, 4 and 7 have one that differs
        // from the first name, and both 7 and 8 can be called Jan Peeters. The code "pco" is in
        // lower case to test the comparison of codes.
        auto personeel = Tabel({S("PS_ID:i"), S("PS_ROEPNAAM"), S("PS_VOORNAAM"), S("PS_NAAM"), S("PS_CODE")},
                               {{1, QString(), S("Katrien"), S("Van Acker"), S("KVA")},
                                {4, S("Piet"), S("Pieter"), S("Coppens"), S("pco")},
                                {7, S("Jan"), S("Johannes"), S("Peeters"), S("JPE")},
                                {8, QString(), S("Jan"), S("Peeters"), S("JAP")}});
        // Staff member 8 is left out on purpose; he is loaded with agenda key 0 and mentioned in
        // the log.
        auto agendas = Tabel({S("A_ID:i"), S("PS_ID:i")}, {{21, 1}, {24, 4}, {27, 7}});
        auto vakken = Tabel({S("IV_ID:i"), S("IV_CODE"), S("IS_ID:i"), S("IS_CODE"), S("IV_NAAMGEBRUIKER")},
                            {{31, S("WISK"), 1, S("SMZ"), S("Wiskunde")}, {32, S("NED"), 1, S("SMZ"), S("Nederlands")}});
        auto lokalen = Tabel({S("IS_ID:i"), S("IS_CODE"), S("LK_ID:i"), S("LK_CODE"), S("LK_AGENDA_FK:i"),
                              S("LK_OMSCHRIJVING")},
                             {{1, S("SMZ"), 41, S("A101"), 0, S("Lokaal A101")},
                              {2, S("BAZ"), 42, S("A101"), 0, S("Klas A101")}});
        // The order of the rows matters: both institutions have a 1A, and a look-up by the bare
        // code gives the one loaded last, that of BAZ.
        auto klassen = Tabel({S("IS_ID:i"), S("IS_CODE"), S("KL_ID:i"), S("KL_CODE"), S("KL_AGENDA_FK:i")},
                             {{1, S("SMZ"), 1, S("1A"), 51}, {2, S("BAZ"), 2, S("1A"), 52}, {1, S("SMZ"), 3, S("2A"), 53}});
        // The second row belongs to class 9, which does not exist. Such a row is logged and
        // skipped; the last row of the lesson units does the same.
        auto klasgroepen = Tabel({S("KL_ID:i"), S("KG_ID:i"), S("KG_CODE"), S("KG_AGENDA_FK:i"), S("IS_ID:i")},
                                 {{3, 13, S("2A"), 0, 1}, {9, 19, S("9Z"), 0, 1}});
        auto leseenheden = Tabel({S("KL_ID:i"), S("KR_CODE"), S("LE_CODE"), S("LE_ID:i"), S("LE_AGENDA_FK:i"),
                                  S("IS_ID:i")},
                                 {{3, S("TAAL"), S("DU"), 61, 0, 1}, {3, S("TAAL"), S("SP"), 62, 0, 1},
                                  {9, S("TAAL"), S("IT"), 69, 0, 1}});
        // Rows with the same LG_ID form one lesson group, so these five rows give two groups.
        // LSD_TYPEGROEPDEEL tells what LSD_GROEPDEEL_FK refers to: 0 a class, 1 a class group, 2 a
        // lesson unit.
        auto lesgroepen = Tabel({S("LG_ID:i"), S("LSD_TYPEGROEPDEEL:i"), S("LSD_GROEPDEEL_FK:i"), S("KL_ID:i"),
                                 S("KR_CODE"), S("CODE"), S("KL_CODE"), S("LG_OMSCHRIJVING"), S("IS_ID:i")},
                                {{71, 0, 1, 1, QString(), QString(), S("1A"), S("Talen 1A en 2A"), 1},
                                 {71, 2, 61, 3, S("TAAL"), S("DU"), S("2A"), S("Talen 1A en 2A"), 1},
                                 {71, 2, 62, 3, S("TAAL"), S("SP"), S("2A"), S("Talen 1A en 2A"), 1},
                                 {72, 1, 13, 3, QString(), S("2A"), S("2A"), S("2A met 1A"), 1},
                                 {72, 0, 1, 1, QString(), QString(), S("1A"), S("2A met 1A"), 1}});
        // The order is required: class groups and lesson units look up their class, and lesson
        // groups refer to the objects of the three loads before them.
        run.ReadPersoneel(*personeel, *agendas);
        run.ReadVakken(*vakken);
        run.ReadLokalen(*lokalen);
        run.ReadKlassen(*klassen);
        run.ReadKlasgroepen(*klasgroepen);
        run.ReadLeseenheden(*leseenheden);
        run.ReadLesgroepen(*lesgroepen, !edt);
    }

    // Lines 10 (Katrien Van Acker, 1A of SMZ, 4 hours, 1.5 taken over by
    // Jan Peeters), 11 (her again, 2.5 hours, no substitution), 12 (Piet
    // Coppens co-teaching, class group 2A, 3.5 hours as the last line), a
    // row without titular and rows whose pupils or staff member are unknown.
    void LaadLesverdeling()
    {
        // The amounts end in .5 to show the rounding. Row 13 has staff key 0, row 14 a lesson
        // group that does not exist and row 15 an unknown staff member; none of these three may
        // give a detail. Needs LaadSchool first, since the keys are looked up in its lists.
        auto rijen = Tabel({S("COOPDRACHT"), S("PS_ID:i"), S("VERV_ID:i"), S("IV_ID:i"), S("IV_CODE"),
                            S("LTD_GROEPTYPE:i"), S("LTD_GROEP_FK:i"), S("LTD_UREN:f"), S("LTV_AANTALUREN:f"),
                            S("LTD_ID:i"), S("IS_ID:i")},
                           {{S("-"), 1, 8, 31, S("WISK"), 0, 1, 4.0, 1.5, 10, 1},
                            {S("-"), 1, QVariant(), 31, S("wisk"), 0, 1, 2.5, QVariant(), 11, 1},
                            {S("-"), 0, QVariant(), 31, S("WISK"), 0, 1, 5.0, QVariant(), 13, 1},
                            {S("-"), 1, QVariant(), 31, S("WISK"), 3, 999, 1.0, QVariant(), 14, 1},
                            {S("-"), 55, QVariant(), 31, S("WISK"), 0, 1, 1.0, QVariant(), 15, 1},
                            {S("+"), 4, QVariant(), 32, S("NED"), 1, 13, 3.5, QVariant(), 12, 1}});
        FRun.ReadLesverdeling(*rijen);
    }

    TTijdenImport FRun;
    QStringList FLog;
};

} // namespace

TEST(ImportModelBasics, WeekTypesHoursAndImpossibleLessonData)
{
    // Bit 0x1000 goes before the others: 0x1C00 is irregular although its A/B bits are set.
    // Without it, 0x0400 says that the weeks alternate and 0x0800 then picks B; 0x0800 alone still
    // means every week.
    const struct
    {
        int Flags;
        TWeektype Week;
    } weken[] = {{0x0001, TWeektype::weekAB}, {0x0800, TWeektype::weekAB}, {0x0401, TWeektype::weekA},
                 {0x0C01, TWeektype::weekB}, {0x1000, TWeektype::weekWillekeur}, {0x1C00, TWeektype::weekWillekeur}};
    for (const auto& c : weken)
        EXPECT_EQ(GetWeekTypeFromFlags(c.Flags), c.Week) << c.Flags;

    // A remainder of 35 minutes counts as a lesson hour.
    const struct
    {
        // Full hours are 50 minutes, and only the remainder is tested against 35: 84 is 50 + 34
        // and stays 1, 85 is 50 + 35 and becomes 2.
        int Minuten;
        int Uren;
    } uren[] = {{0, 0}, {30, 0}, {34, 0}, {35, 1}, {50, 1}, {84, 1}, {85, 2}, {100, 2}};
    for (const auto& c : uren)
        EXPECT_EQ(LesurenVoorMinuten(c.Minuten), c.Uren) << c.Minuten;

    TLesDataList lesdata;
    TPersoneelGroep groep;
    TPersoneel ps;
    TVak vak;
    TKlas klas;
    // Caught by hand instead of with EXPECT_THROW, because the text of the message is checked too.
    // ADD_FAILURE reports the missing exception and lets the test go on.
    try {
        lesdata.Add(1, &groep, &ps, &vak, &klas, nullptr);
        ADD_FAILURE() << "both a staff group and a staff member";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Personeelgroep en personeel kunnen niet samen"));
    }
    try {
        // The parameter for the pupils accepts a subject as far as the compiler is concerned, so
        // the kind is tested at run time and the message names the class.
        lesdata.Add(2, nullptr, &ps, &vak, &vak, nullptr);
        ADD_FAILURE() << "a subject as group";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("niet ondersteunde groep type : TVak"));
    }
    // Both calls threw before anything was stored, so a refused record leaves no trace in the
    // list.
    EXPECT_EQ(lesdata.Count(), 0);
    TLesData* ld = lesdata.Add(3, nullptr, &ps, &vak, &klas, nullptr);
    // 0 is the type of a class. It is derived from the object passed, not given by the caller.
    EXPECT_EQ(ld->FGroeptype, 0);
    EXPECT_EQ(lesdata.FindLesdata(nullptr, &ps, &vak, &klas, nullptr), ld);
    TLokaal lk;
    // The room must be equal as well: a record without room is not found when a room is asked for.
    EXPECT_EQ(lesdata.FindLesdata(nullptr, &ps, &vak, &klas, &lk), nullptr);

    // An empty group can still be described, so log lines need no test for it first.
    TLeerlingGroep leeg;
    EXPECT_FALSE(leeg.IsIngevuld());
    EXPECT_EQ(leeg.Omschrijving(), S("-geen-"));
}

TEST_F(ImportModel, LooksUpClassesRoomsAndStaffAsTheFileNamesThem)
{
    LaadSchool();
    const struct
    {
        const char* Code;
        qint64 Klas; // -1: none
    } klassen[] = {
        {"1A", 2},      // the bare code: the class loaded last
        {"SMZ 1A", 1},  // institution code, space and code: the named one
        {"smz 1a", 1},  // in any case
        {"BAZ 1A", 2},
        {"1a", -1},     // the bare code counts case
        {"2A", 3},
        {"BAZ 2A", -1},
    };
    for (const auto& c : klassen) {
        TKlas* k = FRun.klas.FindCode(S(c.Code));
        EXPECT_EQ(k ? k->FID : -1, c.Klas) << c.Code;
    }
    // With the institution's key the class loaded first is found again, and here case is ignored,
    // unlike with the bare code.
    EXPECT_EQ(FRun.klas.FindISCode(1, S("1a"))->FID, 1);
    // Rooms follow the same rule as classes: the bare code gives the A101 loaded last, the key of
    // the institution gives its own.
    EXPECT_EQ(FRun.lokaal.FindCode(S("A101"))->FID, 42);
    EXPECT_EQ(FRun.lokaal.FindISCode(1, S("a101"))->FID, 41);

    // Surnames and first names are compared ignoring case. Call names go first over the whole
    // staff: "Jan" finds 7 by his call name, although it is the first name of 8.
    const struct
    {
        const char* Voornaam;
        const char* Naam;
        qint64 PS; // -1: none
    } namen[] = {
        {"Katrien", "van acker", 1}, // no call name: the first name
        {"Piet", "Coppens", 4},      // the call name
        {"pieter", "COPPENS", 4},    // the first name still finds him
        {"Jan", "Peeters", 7},       // a call name goes before another's first name
        {"Johannes", "Peeters", 7},
        {"Katrien", "Coppens", -1},
    };
    for (const auto& c : namen) {
        TPersoneel* ps = FRun.pers.FindPersoneel(S(c.Voornaam), S(c.Naam));
        EXPECT_EQ(ps ? ps->FID : -1, c.PS) << c.Voornaam << " " << c.Naam;
    }
    EXPECT_EQ(FRun.pers.FindID(1)->volledigenaam(), S("Katrien Van Acker"));
    EXPECT_EQ(FRun.pers.FindID(4)->GetOmschrijving(), S("Piet Coppens"));
    EXPECT_EQ(FRun.pers.FindCode(S("pco"))->FID, 4);
    // Staff codes count case here, while the search for a staff group by codes further on ignores
    // it.
    EXPECT_EQ(FRun.pers.FindCode(S("PCO")), nullptr);
    // 0 means no agenda; the person is loaded all the same.
    EXPECT_EQ(FRun.pers.FindID(8)->FAgendaFK, 0);
    EXPECT_EQ(FRun.pers.FindID(4)->FAgendaFK, 24);

    // The class code followed by the group's own code, which happen to be equal here. A lesson
    // unit also shows its partition in between.
    EXPECT_EQ(FRun.klasgroep.FindID(13)->GetOmschrijving(), S("2A 2A"));
    EXPECT_EQ(FRun.leseenheid.FindID(61)->GetOmschrijving(), S("2A TAAL DU"));
    EXPECT_EQ(FRun.vak.FindCode(S("NED"))->GetOmschrijving(), S("Nederlands"));
}

TEST_F(ImportModel, StaffGroupsAreDescribedByCodeAndFoundAsASet)
{
    LaadSchool();
    TPersoneel* kva = FRun.pers.FindID(1);
    TPersoneel* pco = FRun.pers.FindID(4);
    TPersoneel* jpe = FRun.pers.FindID(7);
    TPersoneelGroep* groep = FRun.PersGroepen.Add(5, QString());
    groep->Add(pco);
    groep->Add(jpe);
    groep->Add(kva);
    // To be called after the members are added, as it builds the text from those present at that
    // moment. They went in as 4, 7, 1, so the expected order comes from the sort.
    groep->MakeOmschrijving();
    // JPE, KVA, pco: sorted by staff code ignoring case.
    EXPECT_EQ(groep->FOmschrijving, S("Jan Peeters, Katrien Van Acker, Piet Coppens"));

    // The same three people in another order. Every search for this set now has two candidates,
    // which shows that order does not matter and that the first group wins.
    TPersoneelGroep* tweede = FRun.PersGroepen.Add(6, S("tweede"));
    tweede->Add(kva);
    tweede->Add(pco);
    tweede->Add(jpe);
    TIDList ids;
    ids.Add(4);
    ids.Add(1);
    ids.Add(7);
    // find scans from the first group to the last.
    EXPECT_EQ(FRun.PersGroepen.find(ids), groep);
    EXPECT_EQ(FRun.PersGroepen.find(std::vector<TPersoneel*>{jpe, kva, pco}), groep);
    EXPECT_EQ(FRun.PersGroepen.find(QStringList{S("kva"), S("PCO"), S("jpe")}), groep);
    // The sets must be equal: two of the three members are not enough, and with 8 added below
    // there is one too many.
    EXPECT_EQ(FRun.PersGroepen.find(std::vector<TPersoneel*>{kva, pco}), nullptr);
    ids.Add(8);
    EXPECT_EQ(FRun.PersGroepen.find(ids), nullptr);
    EXPECT_EQ(FRun.PersGroepen.FindID(6), tweede);

    // Without staff-group datasets a new group is made from the known ids.
    TIDList nieuw;
    nieuw.Add(4);
    nieuw.Add(1);
    nieuw.Add(99);
    FLog.clear();
    TPersoneelGroep* gemaakt = FRun.FindPersoneelGroep(nieuw);
    // As with new hours, -1 means that there is no key in the database yet. The unknown member is
    // logged and left out, and the others still form a group.
    EXPECT_EQ(gemaakt->FID, -1);
    EXPECT_EQ(gemaakt->FOmschrijving, S("Katrien Van Acker, Piet Coppens"));
    EXPECT_EQ(FLog, QStringList{S("Personeelslid met ID 99 niet teruggevonden in lesverdeling, maar zit in te "
                                  "importeren personeelgroep")});
}

TEST_F(ImportModel, LessonGroupsMatchTheirKeysAsASet)
{
    // A key is the class code, followed after "^" by a class group or by partition and lesson
    // unit. The whole set must fit: group 71 has three keys and is not found with two of them or
    // with a fourth one added.
    const struct
    {
        bool EDT;
        QStringList Keys;
        qint64 Groep; // -1: none
    } cases[] = {
        {true, {S("1A"), S("2A^TAAL^DU"), S("2A^TAAL^SP")}, 71},
        {true, {S("2A^TAAL^SP"), S("1A"), S("2a^taal^du")}, 71},         // any order, any case
        {true, {S("1A"), S("2A^TAAL^DU")}, -1},                          // one key less
        {true, {S("1A"), S("2A^TAAL^DU"), S("2A^TAAL^SP"), S("2A")}, -1}, // one key more
        {true, {S("1A"), S("2A^2A")}, 72},
        {false, {S("1A"), S("2A^DU"), S("2A^SP")}, 71}, // GP-Untis: no partition in the key
        {false, {S("1A"), S("2A^TAAL^DU"), S("2A^TAAL^SP")}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys.join(S(",")).toStdString());
        // A run for each case, because the keys are made while loading and depend on the EDT
        // setting.
        TTijdenImport run;
        LaadSchool(run, c.EDT);
        TLesGroep* groep = run.lesgroep.FindGroep(c.Keys);
        EXPECT_EQ(groep ? groep->FID : -1, c.Groep);
    }
    LaadSchool();
    TLesGroep* talen = FRun.lesgroep.FindID(71);
    ASSERT_NE(talen, nullptr);
    // The parts are the very objects of the class and lesson-unit lists, in the order of the rows,
    // and not copies.
    EXPECT_EQ(talen->LeerlingObjecten.at(0), FRun.klas.FindID(1));
    EXPECT_EQ(talen->LeerlingObjecten.at(2), FRun.leseenheid.FindID(62));
    EXPECT_EQ(talen->FISID, 1);
}

TEST_F(ImportModel, ResolvesTheKeysOfALineOrSaysWhatIsMissing)
{
    LaadSchool();
    // Type is 0 for a class, 1 for a class group, 2 for a lesson unit and 3 for a lesson group.
    // One key gives one of the first three; several keys always need an existing lesson group. The
    // log must be empty when the keys are resolved and must name the part that is missing when
    // they are not.
    const struct
    {
        QStringList Keys;
        int Type; // -1: unresolved
        qint64 ID;
        QStringList Log;
    } cases[] = {
        {{S("SMZ 1A")}, 0, 1, {}},
        {{S("4A")}, -1, 0, {S("Lijn nr 7: Klas \"4A\" niet gevonden in lesverdeling")}},
        {{S("2A^2A")}, 1, 13, {}},
        {{S("2A^sp")}, 2, 62, {}}, // one "^": a lesson unit of any partition
        {{S("2A^FR")}, -1, 0, {S("Lijn nr 7: Klasgroep of leseenheid \"FR\" in klas \"2A\" niet gevonden")}},
        {{S("2A^TAAL^DU")}, 2, 61, {}},
        {{S("2A^LB^DU")}, -1, 0, {S("Lijn nr 7: Leseenheid \"DU\" van partitie \"LB\" in klas \"2A\" niet gevonden")}},
        {{S("2A^2A"), S("1A")}, 3, 72, {}},
        {{S("1A"), S("2A^TAAL^DU")},
         -1,
         0,
         {S("Lijn nr 7: Geen bestaande lesgroep gevonden"), S("   Onderdelen lesgroep: "), S("      1A"),
          S("      2A / TAAL / DU")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys.join(S(",")).toStdString());
        // Cleared for each case, otherwise the log of the loaders or of the case before would be
        // compared too.
        FLog.clear();
        // No staff and no times: resolving the pupils uses only the keys, and the number set below
        // is what the log shows.
        TRoosterLijn* lijn = FRun.rooster.Add(nullptr, nullptr, false, S("WISK"), c.Keys, TWeektype::weekAB, 1, 0, 0);
        lijn->FNr = S("7");
        const bool opgelost = FRun.ConvertLeerlingGroep(*lijn);
        EXPECT_EQ(opgelost, c.Type >= 0);
        if (opgelost) {
            EXPECT_EQ(lijn->FLLGroep.FGroepType, c.Type);
            // FItem is read only after a successful conversion; an unresolved line has no object
            // to compare.
            EXPECT_EQ(lijn->FLLGroep.FItem->FID, c.ID);
        }
        EXPECT_EQ(FLog, c.Log);
        // Takes the line out of the list, so lijn may not be used after this.
        FRun.rooster.Remove(lijn);
    }
    EXPECT_EQ(FRun.rooster.Count(), 0);
}

TEST_F(ImportModel, TheDistributionGivesEachStaffMemberTheHoursLeftToHim)
{
    LaadSchool();
    FLog.clear();
    LaadLesverdeling();
    // The row without titular is passed over in silence; only the unknown lesson group and the
    // unknown staff member are reported.
    EXPECT_EQ(FLog, (QStringList{S("Inlezen lesverdeling"), S("Leerlingengroep type 3 met ID 999 niet gevonden"),
                                 S("Personeelslid met ID 55 niet gevonden"), S("Lesverdeling ingelezen"), QString()}));

    TPersoneel* kva = FRun.pers.FindID(1);
    TPersoneel* jap = FRun.pers.FindID(8);
    TPersoneel* pco = FRun.pers.FindID(4);
    // Built anew here, so FindDetail must compare the class or class group inside and not the
    // address of the TLeerlingGroep.
    TLeerlingGroep klas1A;
    klas1A.setklas(FRun.klas.FindID(1));
    TLeerlingGroep groep2A;
    groep2A.setKlasgroep(FRun.klasgroep.FindID(13));

    // The subject compares ignoring case: lines 10 and 11 share one detail.
    TDetail* titularis = FRun.lesverdeling.FindDetail(kva, false, S("Wisk"), klas1A);
    ASSERT_NE(titularis, nullptr);
    ASSERT_EQ(titularis->FUren.Count(), 2);
    const struct
    {
        TDetail* Detail;
        qint64 LTD;
        int Aantal;
        bool Vervanging;
    } uren[] = {
        {titularis, 10, 2, false}, // 4 hours, 1.5 (as 2, half to even) taken over
        {titularis, 11, 2, false}, // 2.5 hours as 2
        {FRun.lesverdeling.FindDetail(jap, false, S("WISK"), klas1A), 10, 2, true},
        {FRun.lesverdeling.FindDetail(pco, true, S("NED"), groep2A), 12, 4, false}, // the last line: 3.5 as 4
    };
    for (const auto& c : uren) {
        SCOPED_TRACE(c.LTD);
        ASSERT_NE(c.Detail, nullptr);
        TUur* uur = c.Detail->FUren.findUur(c.LTD);
        ASSERT_NE(uur, nullptr);
        EXPECT_EQ(uur->FAantal, c.Aantal);
        EXPECT_EQ(uur->FVervanging, c.Vervanging);
        // No agenda points are loaded yet, so the free hours equal the full number.
        EXPECT_EQ(uur->vrijeuren(), c.Aantal);
    }
    // Co-teaching is part of the look-up: the same person, subject and pupils without it find
    // nothing.
    EXPECT_EQ(FRun.lesverdeling.FindDetail(pco, false, S("NED"), groep2A), nullptr);
    // The second argument is the staff member's key, needed because a substituted line exists for
    // two people.
    EXPECT_EQ(FRun.lesverdeling.FindUurFromLTD(12, 4)->FVak, 32);
    EXPECT_EQ(FRun.lesverdeling.FindUurFromLTD(13, 1), nullptr); // the row without titular
    EXPECT_EQ(FRun.lesverdeling.Count(), 3);
}

TEST_F(ImportModel, AgendaPointsGoToTheirLineOrAreListedWhenItIsGone)
{
    LaadSchool();
    LaadLesverdeling();
    // The group types in this table are one higher than in the model: 1 is a class (0) and 4 a
    // lesson group (3). Record 83 refers to a group that does not exist and 84 to an unknown
    // subject; both are logged and not stored.
    auto lesdata = Tabel({S("ALD_ID:i"), S("ALD_GROEPTYPE:i"), S("ALD_GROEP_FK:i"), S("ALD_PERSONEELTYPE:i"),
                          S("ALD_PERSONEEL_FK:i"), S("ALD_LOKAAL_FK:i"), S("ALD_VAK_FK:i")},
                         {{81, 1, 1, 0, 1, 41, 31},
                          {82, 4, 71, 0, 4, QVariant(), 32},
                          {83, 2, 999, 0, 1, QVariant(), 31},
                          {84, 1, 1, 0, 1, QVariant(), 99}});
    FLog.clear();
    FRun.ReadAgendaLesdata(*lesdata);
    EXPECT_EQ(FLog, (QStringList{S("Inlezen agendalesdata"), S("foutieve agendalesdata voor ALD_ID=83"),
                                 S("foutieve agendalesdata voor ALD_ID=84"), S("2 lesdata records ingelezen"),
                                 QString()}));
    EXPECT_EQ(FRun.Lesdata.FindID(82)->FGroeptype, 3);
    // These records have one staff member each, and only lesson data of a staff group belongs in
    // this list.
    EXPECT_TRUE(FRun.MultiPersoneel.empty());

    // Dates in September 2026, where the 7th is a Monday. Only the weekday and the time survive
    // loading: the 7th becomes day 1, the 9th day 3 and the 11th day 5.
    const auto tijd = [](int d, int h, int m) {
        return QDateTime(QDate(2026, 9, d), QTime(h, m));
    };
    auto punten = Tabel({S("APU_ID:i"), S("APU_AGENDALESDATA_FK:i"), S("APU_FLAGS:i"), S("APU_VAN:d"),
                         S("APU_TOT:d"), S("APU_BRON_FK:i")},
                        {{101, 81, 0x0001, tijd(7, 8, 25), tijd(7, 9, 15), 10},
                         {102, 81, 0x0C01, tijd(9, 10, 20), tijd(9, 11, 10), 99},
                         {103, 77, 0x0001, tijd(8, 8, 25), tijd(8, 9, 15), 10},
                         {104, 82, 0x1401, tijd(11, 13, 0), tijd(11, 13, 50), 12}});
    FLog.clear();
    FRun.ReadAgendaPunten(*punten);
    // Point 102 is counted although its line is gone, because its lesson data still holds it.
    // Point 103 has nowhere to go and is left out, which makes 3 of the 4.
    EXPECT_EQ(FLog, (QStringList{S("Inlezen agendapunten"),
                                 S("ALD_ID:81: Lesverdeling detail ID 99 niet gevonden voor Katrien Van Acker (ID 1)"),
                                 S("AgendaLesdata ID 77 niet gevonden"), S("3 agendapunten ingelezen"), QString()}));

    TUur* lijn10 = FRun.lesverdeling.FindUurFromLTD(10, 1);
    ASSERT_EQ(lijn10->FLesuren.Count(), 1);
    const TLesuur* uur = lijn10->FLesuren.Items(0);
    EXPECT_EQ(uur->FID, 101);
    EXPECT_EQ(uur->FDag, 1);
    // Compared as times of day, so that the date of the point does not matter.
    EXPECT_EQ(Sysutils::DateTimeToQTime(uur->FBegin), QTime(8, 25));
    EXPECT_EQ(Sysutils::DateTimeToQTime(uur->FEind), QTime(9, 15));
    EXPECT_TRUE(uur->FQUMO);
    EXPECT_FALSE(uur->FImport);
    // The point has no room column; the room comes from lesson data 81, whose key 41 is the A101
    // of SMZ.
    EXPECT_EQ(uur->lokaalCode(), S("A101"));
    EXPECT_EQ(uur->FWeek, TWeektype::weekAB);

    // The point of a line that is gone stays with its lesson data and is listed.
    TLesData* ld81 = FRun.Lesdata.FindID(81);
    ASSERT_EQ(ld81->FLesuren.Count(), 1);
    EXPECT_EQ(ld81->FLesuren.Items(0)->FDag, 3);
    EXPECT_EQ(ld81->FLesuren.Items(0)->FWeek, TWeektype::weekB);
    ASSERT_EQ(FRun.FouteAgendapuntenIDs->Count(), 1);
    EXPECT_EQ(FRun.FouteAgendapuntenIDs->GetID(0), 102);
    // The lesson data goes along as object, because the preview needs it to describe the point it
    // is going to delete.
    EXPECT_EQ(FRun.FouteAgendapuntenIDs->GetObject(0), ld81);

    // The irregular bit does not count here: A weeks.
    TUur* lijn12 = FRun.lesverdeling.FindUurFromLTD(12, 4);
    ASSERT_EQ(lijn12->FLesuren.Count(), 1);
    EXPECT_EQ(lijn12->FLesuren.Items(0)->FWeek, TWeektype::weekA);
    EXPECT_EQ(lijn12->FLesuren.Items(0)->FDag, 5);
}

TEST_F(ImportModel, TheLoadersLogWhatTheyRead)
{
    LaadSchool();
    // The blocks follow the order of loading in LaadSchool, each with a heading, a count and an
    // empty line. The counts leave out skipped rows: 1 class group of 2 and 2 lesson units of 3. A
    // staff member without agenda is reported but still counted, so there are 4.
    EXPECT_EQ(FLog, (QStringList{
                        S("Inlezen personeel"),
                        S("Geen agenda gevonden voor Jan Peeters"),
                        S("4 personeelsleden ingelezen"),
                        QString(),
                        S("Inlezen vakken"),
                        S("2 vakken ingelezen"),
                        QString(),
                        S("Inlezen lokalen"),
                        S("2 lokalen ingelezen"),
                        QString(),
                        S("Inlezen klassen"),
                        S("3 klassen ingelezen"),
                        QString(),
                        S("inlezen klasgroepen"),
                        S("Klas met ID 9 niet gevonden bij inlezen klasgroep met ID 19"),
                        S("1 klasgroepen ingelezen"),
                        QString(),
                        S("Inlezen leseenheden"),
                        S("Klas met ID 9 niet gevonden bij inlezen leseenheid met ID 69"),
                        S("2 leseenheden ingelezen"),
                        QString(),
                        S("Inlezen lesgroepen"),
                        S("2 lesgroepen ingelezen"),
                        QString(),
                    }));
}
