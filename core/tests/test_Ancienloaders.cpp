// Assignment, interruption and sickness-insurance loaders over small
// in-memory datasets, and the evaluations that exclude assignments.

#include "staff/Ancienloaders.h"
#include "staff/Ancientimeline.h"

#include "classes/Classes.h"
#include "comn/Qumoperiodes.h"
#include "db/Db.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Rij = QMap<QString, QVariant>;

// Name and type of one column, from which Vul builds the field definitions of a dataset.
struct Kolom
{
    const char* naam;
    TFieldType type;
};

// Every column LoadOpdrachten reads, school-community and partition columns
// both.
const std::vector<Kolom>& OpdrachtKolommen()
{
    // Built once and shared by the tests. A test that needs extra columns copies the list first,
    // as the shared one is const.
    static const std::vector<Kolom> kolommen = {
        {"OP_ID", TFieldType::ftInteger},
        {"OP_BEGINDATUM", TFieldType::ftDate},
        {"OP_EINDDATUM", TFieldType::ftDate},
        {"OP_AANTALUREN", TFieldType::ftFloat},
        {"OP_VOLLEDIGEUREN", TFieldType::ftFloat},
        {"OP_AMBT_FK", TFieldType::ftInteger},
        {"AM_CODE", TFieldType::ftString},
        {"OP_VAK_FK", TFieldType::ftInteger},
        {"OP_VAKCODE", TFieldType::ftString},
        {"OP_VakOmschrijving", TFieldType::ftString},
        {"OP_GELIJKSTELVAK_FK", TFieldType::ftInteger},
        {"OP_GELIJKSTELVAKCODE", TFieldType::ftString},
        {"OP_GelijkstelVakOmschr", TFieldType::ftString},
        {"SC_INRICHTENDEMACHT_FK", TFieldType::ftInteger},
        {"IM_Code", TFieldType::ftString},
        {"IM_Type", TFieldType::ftString},
        {"IS_PARTITIE_FKP", TFieldType::ftInteger},
        {"IS_PARTITIE", TFieldType::ftString},
        {"SC_SCHOLENGEMEENSCHAP_FK", TFieldType::ftInteger},
        {"SG_Nummer", TFieldType::ftString},
        {"AC_VakVerplicht", TFieldType::ftString},
        {"IM_FLAGS", TFieldType::ftInteger},
        {"SC_ID", TFieldType::ftInteger},
        {"SC_instellingsnummer", TFieldType::ftString},
        {"IS_ID", TFieldType::ftInteger},
        {"IS_Code", TFieldType::ftString},
        {"OP_ADMTOESTAND", TFieldType::ftString},
        {"OP_VEVO", TFieldType::ftString},
        {"OP_Hoofdstructuur", TFieldType::ftString},
        {"OP_OV", TFieldType::ftString},
        {"AM_PERSONEELSCATEGORIE", TFieldType::ftString},
        {"OP_OFFOSPOpleiding_FK", TFieldType::ftInteger},
        {"OP_VWOModule_FK", TFieldType::ftInteger},
        {"AM_ANCIENNITEITSAMBT", TFieldType::ftInteger},
        {"DV_ID", TFieldType::ftInteger},
    };
    return kolommen;
}

// A one-year full-time assignment of function 4 in school community 10.
Rij Standaard(int id)
{
    // The equated-subject columns and the compulsory mark are left out on purpose: they stay empty
    // in the record, so the assignment's own subject applies and it is not compulsory. Codes are
    // given as text, as the columns require, and read back as numbers.
    return {
        {"OP_ID", id},
        {"OP_BEGINDATUM", QDate(2021, 9, 1)},
        {"OP_EINDDATUM", QDate(2022, 6, 30)},
        {"OP_AANTALUREN", 22.0},
        {"OP_VOLLEDIGEUREN", 22.0},
        {"OP_AMBT_FK", 40},
        {"AM_CODE", "4"},
        {"OP_VAK_FK", 500},
        {"OP_VAKCODE", "55"},
        {"OP_VakOmschrijving", "Wiskunde"},
        {"SC_INRICHTENDEMACHT_FK", 3},
        {"IM_Code", "IM3"},
        {"IM_Type", "2"},
        {"IS_PARTITIE_FKP", 77},
        {"IS_PARTITIE", "P77"},
        {"SC_SCHOLENGEMEENSCHAP_FK", 10},
        {"SG_Nummer", "SG10"},
        {"IM_FLAGS", 0},
        {"SC_ID", 1},
        {"SC_instellingsnummer", "12345"},
        {"IS_ID", 2},
        {"IS_Code", "A"},
        {"OP_ADMTOESTAND", "1"},
        {"OP_VEVO", "VO"},
        {"OP_Hoofdstructuur", "311"},
        {"OP_OV", "1"},
        {"AM_PERSONEELSCATEGORIE", "03"},
        {"OP_OFFOSPOpleiding_FK", 0},
        {"OP_VWOModule_FK", 0},
        {"AM_ANCIENNITEITSAMBT", 4},
        {"DV_ID", 8},
    };
}

// Takes the record by value, so the caller's record stays as it was. A named column is
// overwritten, or added when the record does not have it yet.
Rij Met(Rij rij, std::initializer_list<std::pair<const char*, QVariant>> wijzigingen)
{
    for (const auto& [naam, waarde] : wijzigingen)
        rij[QString::fromLatin1(naam)] = waarde;
    return rij;
}

// Builds a dataset with the given columns minus those in zonder, fills it and leaves the cursor in
// a deliberately awkward place for the loader under test.
void Vul(TDataSet& ds, const std::vector<Kolom>& kolommen, const std::vector<Rij>& rijen,
         const QStringList& zonder = {})
{
    for (const Kolom& k : kolommen) {
        const QString naam = QString::fromLatin1(k.naam);
        // Dropping the column here, not just its value, lets a test check how a loader reacts to a
        // dataset that lacks it.
        if (!zonder.contains(naam))
            ds.FieldDefs().Add(naam, k.type, k.type == TFieldType::ftString ? 60 : 0);
    }
    ds.CreateDataSet();
    for (const Rij& rij : rijen) {
        ds.Append();
        for (auto it = rij.begin(); it != rij.end(); ++it) {
            // A record may hold values for columns that were left out, such as a standard record
            // without IM_FLAGS in the dataset. FindField gives null for those and the value is
            // skipped.
            if (TField* f = ds.FindField(it.key()))
                f->SetValue(it.value());
        }
        ds.Post();
    }
    // The loaders start at the first record themselves.
    ds.First();
    // Moving on to the second record means a loader that forgot to rewind would miss the first
    // one. With a single record the cursor ends past it; an empty dataset is left alone.
    if (!ds.Eof())
        ds.Next();
}

// Holds what LoadOpdrachten fills and what it consults. The lists outlive each call to Laad, so
// several loads can be stacked. Evaluations have to be added before Laad, since the exclusions are
// worked out during loading.
struct Lijsten
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TBeoordelingsDictionary beoordelingen;

    TPeriodeOpdracht* Opdracht(int index) { return opdrachten.PeriodeAs<TPeriodeOpdracht>(index); }
    // The dataset lives for this call alone, while the loaded assignments stay in the list. Errors
    // thrown by the loader pass straight through to the test.
    void Laad(const std::vector<Rij>& rijen, bool partitie = false, const QStringList& zonder = {})
    {
        TDataSet ds;
        Vul(ds, OpdrachtKolommen(), rijen, zonder);
        Ancienloaders::LoadOpdrachten(ds, opdrachten, beoordelingen, partitie);
    }
    // Copies the evaluations into a new list and moves that list into the dictionary under the
    // seniority function code. One call per code: the dictionary refuses a code it already has.
    void Beoordeel(int ancAmbt, std::initializer_list<TBeoordeling> lijst)
    {
        auto l = std::make_unique<TBeoordelingList>();
        for (const TBeoordeling& b : lijst)
            l->Add(std::make_unique<TBeoordeling>(b));
        beoordelingen.AddBeoordelingsList(ancAmbt, std::move(l));
    }
};

} // namespace

TEST(Ancienloaders, LoadOpdrachtenFillsEveryField)
{
    Lijsten l;
    // Three records: the standard one, one that changes nearly everything with a special reading,
    // and one whose qualification is "B".
    l.Laad({Standaard(1),
            Met(Standaard(2), {{"OP_GELIJKSTELVAK_FK", 600}, {"OP_GELIJKSTELVAKCODE", "66"},
                               {"OP_GelijkstelVakOmschr", "Fysica"}, {"AC_VakVerplicht", "+"}, {"IM_FLAGS", 3},
                               {"OP_VEVO", ""}, {"AM_CODE", "x"}, {"OP_ADMTOESTAND", "?"},
                               {"OP_OFFOSPOpleiding_FK", 5}, {"OP_VWOModule_FK", 6}}),
            Met(Standaard(3), {{"OP_VEVO", "B"}})});
    ASSERT_EQ(l.opdrachten.GetCount(), 3);
    TPeriodeOpdracht* a = l.Opdracht(0);
    EXPECT_EQ(a->GetID(), 1);
    EXPECT_EQ(a->GetStart(), QDate(2021, 9, 1));
    EXPECT_EQ(a->GetEnd(), QDate(2022, 6, 30));
    EXPECT_EQ(a->Van, QDate(2021, 9, 1));
    EXPECT_EQ(a->Tot, QDate(2022, 6, 30));
    EXPECT_DOUBLE_EQ(a->Uren, 22.0);
    EXPECT_DOUBLE_EQ(a->TotaalUren, 22.0);
    EXPECT_EQ(a->Ambt, 40);
    // The record id 40 and the code "4" come from separate columns; the code is turned from text
    // into a number.
    EXPECT_EQ(a->AmbtCode, 4);
    EXPECT_EQ(a->Vak, 500);
    EXPECT_EQ(a->VakCode, 55);
    EXPECT_EQ(a->VakOmschrijving, QStringLiteral("Wiskunde"));
    EXPECT_FALSE(a->VakVerplicht);
    EXPECT_FALSE(a->Ambt5OV23Samen);
    EXPECT_EQ(a->IM, 3);
    EXPECT_EQ(a->IMCode, QStringLiteral("IM3"));
    EXPECT_EQ(a->IMtype, 2);
    EXPECT_EQ(a->School, 1);
    EXPECT_EQ(a->SCCode, QStringLiteral("12345"));
    EXPECT_EQ(a->Inst, 2);
    EXPECT_EQ(a->ISCode, QStringLiteral("A"));
    EXPECT_EQ(a->SG, 10);
    EXPECT_EQ(a->SGCode, QStringLiteral("SG10"));
    EXPECT_EQ(a->ATO, 1);
    EXPECT_EQ(a->HS, 311);
    EXPECT_EQ(a->OV, 1);
    EXPECT_EQ(a->PersoneelsCategorie, QStringLiteral("03"));
    EXPECT_EQ(a->bekwaamheidsbewijs, QStringLiteral("VO"));
    // "VO" sets all three marks. An empty qualification, read as "VE", sets Vevo but not VO, and
    // "B" does not set Vevo.
    EXPECT_TRUE(a->Vevo);
    EXPECT_TRUE(a->VO);
    EXPECT_TRUE(a->IsVOVak);
    EXPECT_FALSE(a->VevoATeltMee);
    EXPECT_EQ(a->DVID, 8);
    EXPECT_EQ(a->AncAmbt, 4);
    EXPECT_FALSE(a->UitsluitingAmbt);
    // Without "SC_Naam" the school description stays empty.
    EXPECT_TRUE(a->SchoolOmschrijving.isEmpty());

    TPeriodeOpdracht* b = l.Opdracht(1);
    // A filled equated subject replaces id, code and description of the assignment's own subject
    // together, so 500, 55 and mathematics give way to 600, 66 and physics.
    EXPECT_EQ(b->Vak, 600);
    EXPECT_EQ(b->VakCode, 66);
    EXPECT_EQ(b->VakOmschrijving, QStringLiteral("Fysica"));
    EXPECT_TRUE(b->VakVerplicht);
    // Comes from IM_FLAGS: the value 3 turns it on here, while the standard record's 0 leaves it
    // off.
    EXPECT_TRUE(b->Ambt5OV23Samen);
    // An empty qualification counts as "VE".
    EXPECT_EQ(b->bekwaamheidsbewijs, QStringLiteral("VE"));
    EXPECT_TRUE(b->Vevo);
    EXPECT_FALSE(b->VO);
    // "x" as function code and "?" as administrative status are no numbers; both read as 0 without
    // an error.
    EXPECT_EQ(b->AmbtCode, 0);
    EXPECT_EQ(b->ATO, 0);
    EXPECT_EQ(b->Opleiding, 5);
    EXPECT_EQ(b->Module, 6);

    EXPECT_FALSE(l.Opdracht(2)->Vevo);

    // The partition columns instead of the school community's; a list is
    // appended to, not cleared.
    l.Laad({Standaard(4)}, true);
    ASSERT_EQ(l.opdrachten.GetCount(), 4);
    // The standard record carries both pairs, community 10 and partition 77, so this value shows
    // which pair was read.
    EXPECT_EQ(l.Opdracht(3)->SG, 77);
    EXPECT_EQ(l.Opdracht(3)->SGCode, QStringLiteral("P77"));
}

TEST(Ancienloaders, SchoolDescriptionOnlyWithSchoolName)
{
    // A copy, because the shared list must not gain these two columns for the other tests.
    std::vector<Kolom> kolommen = OpdrachtKolommen();
    kolommen.push_back({"SC_Naam", TFieldType::ftString});
    kolommen.push_back({"IS_NAAMGEBRUIKER", TFieldType::ftString});
    TDataSet ds;
    // "SC_INSTELLINGSNUMMER" is the same column as "SC_instellingsnummer".
    Vul(ds, kolommen,
        {Met(Standaard(1), {{"SC_Naam", "Sint-Jan"}, {"IS_NAAMGEBRUIKER", "Campus Noord"}}),
         Met(Standaard(2), {{"SC_Naam", "Sint-Jan"}, {"IS_Code", ""}})});
    Lijsten l;
    Ancienloaders::LoadOpdrachten(ds, l.opdrachten, l.beoordelingen, false);
    // The school number comes first, followed by a name. The first record has a user's name for
    // the establishment and uses it; the second has neither that nor an establishment code and
    // falls back on the school's name.
    EXPECT_EQ(l.Opdracht(0)->SchoolOmschrijving, QStringLiteral("12345 Campus Noord"));
    EXPECT_EQ(l.Opdracht(1)->SchoolOmschrijving, QStringLiteral("12345 Sint-Jan"));

    // With "SC_Naam", the user's name of the establishment is required.
    kolommen.pop_back();
    TDataSet zonder;
    Vul(zonder, kolommen, {Met(Standaard(1), {{"SC_Naam", "Sint-Jan"}})});
    EXPECT_THROW(Ancienloaders::LoadOpdrachten(zonder, l.opdrachten, l.beoordelingen, false), EDatabaseError);
}

// A required column that is missing fails before any record is read.
TEST(Ancienloaders, MissingRequiredColumnFailsBeforeAnyRecord)
{
    // Each column is left out in turn from an otherwise complete dataset, so a failure can be
    // traced to that one name.
    for (const char* kolom : {"OP_ID", "DV_ID", "AM_ANCIENNITEITSAMBT", "OP_GelijkstelVakOmschr", "IM_FLAGS"}) {
        SCOPED_TRACE(kolom);
        Lijsten l;
        EXPECT_THROW(l.Laad({Standaard(1), Standaard(2)}, false, {QString::fromLatin1(kolom)}), EDatabaseError);
        // Two good records were waiting, yet nothing was added: the columns are looked up before
        // the first record is read, so a failed load does not leave a half-filled list.
        EXPECT_EQ(l.opdrachten.GetCount(), 0);
    }
    // Each flag needs its own pair of columns only.
    Lijsten l;
    EXPECT_NO_THROW(l.Laad({Standaard(1)}, false, {QStringLiteral("IS_PARTITIE_FKP"), QStringLiteral("IS_PARTITIE")}));
    EXPECT_THROW(l.Laad({Standaard(1)}, true, {QStringLiteral("IS_PARTITIE")}), EDatabaseError);
    EXPECT_NO_THROW(l.Laad({Standaard(1)}, true, {QStringLiteral("SG_Nummer")}));
    // One assignment from each of the two loads that succeeded; the failed load between them added
    // none.
    EXPECT_EQ(l.opdrachten.GetCount(), 2);
}

// "A" counts with the secondary subject of the same function and description,
// only when both kinds occur among the records loaded.
TEST(Ancienloaders, QualificationRuleForASubjects)
{
    // Record 2 matches record 1 on function 40 and on the description apart from case. Record 3
    // differs in description and record 4 in function, so each shows one condition failing.
    Lijsten l;
    l.Laad({Met(Standaard(1), {{"OP_VEVO", "OMVO"}}),
            Met(Standaard(2), {{"OP_VEVO", "A"}, {"OP_VakOmschrijving", "WISKUNDE"}}),
            Met(Standaard(3), {{"OP_VEVO", "A"}, {"OP_VakOmschrijving", "Fysica"}}),
            Met(Standaard(4), {{"OP_VEVO", "A"}, {"OP_AMBT_FK", 41}}),
            Met(Standaard(5), {{"OP_VEVO", "VE"}})});
    EXPECT_FALSE(l.Opdracht(0)->VevoATeltMee);
    EXPECT_TRUE(l.Opdracht(1)->VevoATeltMee);
    EXPECT_FALSE(l.Opdracht(2)->VevoATeltMee); // another subject
    EXPECT_FALSE(l.Opdracht(3)->VevoATeltMee); // another function
    EXPECT_FALSE(l.Opdracht(4)->VevoATeltMee); // not "A"

    // "A" without any "VO" or "OMVO" record: the rule does not run.
    Lijsten zonderVO;
    zonderVO.Laad({Met(Standaard(1), {{"OP_VEVO", "A"}}), Met(Standaard(2), {{"OP_VEVO", "VE"}})});
    EXPECT_FALSE(zonderVO.Opdracht(0)->VevoATeltMee);
}

// An evaluation on the assignment's end date excludes it; one a day later
// does not. Only "NEGATIEF" and "WERK" of the same service relation and
// school community count.
TEST(Ancienloaders, EvaluationsWithinTheAssignmentExcludeIt)
{
    // One evaluation set against the standard assignment, which has service relation 8 and
    // community 10 and runs from 1 September 2021 to 30 June 2022. Rows change one condition at a
    // time to show which of them blocks the exclusion.
    struct Geval
    {
        QDate datum;
        const char* uitkomst;
        int dv;
        int sg;
        bool uitgesloten;
    };
    const std::vector<Geval> gevallen = {
        {QDate(2022, 6, 30), "NEGATIEF", 8, 10, true},
        {QDate(2022, 7, 1), "NEGATIEF", 8, 10, false},
        {QDate(2021, 9, 1), "WERK", 8, 10, true},
        {QDate(2021, 8, 31), "WERK", 8, 10, false},
        {QDate(2022, 1, 1), "POSITIEF", 8, 10, false},
        {QDate(2022, 1, 1), "NEGATIEF", 9, 10, false},
        {QDate(2022, 1, 1), "NEGATIEF", 8, 11, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.uitkomst << " " << g.datum.toString().toStdString());
        Lijsten l;
        // Stored under 4, the seniority function of the standard assignment. It must be there
        // before Laad, which sets the exclusion while loading.
        l.Beoordeel(4, {TBeoordeling(1, g.dv, 40, 4, g.sg, g.datum, QString::fromLatin1(g.uitkomst))});
        l.Laad({Standaard(1)});
        EXPECT_EQ(l.Opdracht(0)->UitsluitingAmbt, g.uitgesloten);
    }
    // Another seniority function's evaluations do not count.
    Lijsten ander;
    // Date, service relation and community all match. Just the key 5 differs from the assignment's
    // seniority function 4, so the list is not consulted.
    ander.Beoordeel(5, {TBeoordeling(1, 8, 40, 5, 10, QDate(2022, 1, 1), QStringLiteral("NEGATIEF"))});
    ander.Laad({Standaard(1)});
    EXPECT_FALSE(ander.Opdracht(0)->UitsluitingAmbt);
}

// Pass 1 spreads an exclusion back within the school year; pass 2 lifts it
// when a later school year holds an assignment that is not excluded.
TEST(Ancienloaders, ExclusionPasses)
{
    // Shared by the cases below. 15 March 2022 falls inside an assignment that starts on 1 March
    // 2022, and after one that ended in December 2021.
    const TBeoordeling negatiefMaart(1, 8, 40, 4, 10, QDate(2022, 3, 15), QStringLiteral("NEGATIEF"));

    // The later one (March - June) is excluded; the earlier one (September -
    // December) of the same school year becomes excluded too.
    Lijsten zelfdeJaar;
    zelfdeJaar.Beoordeel(4, {negatiefMaart});
    // Record 1 ends before the evaluation and would not be excluded by itself; it takes the flag
    // over from record 2. Record 3 has the same dates as record 1 but service relation 9, so the
    // flag does not reach it.
    zelfdeJaar.Laad({Met(Standaard(1), {{"OP_EINDDATUM", QDate(2021, 12, 31)}}),
                     Met(Standaard(2), {{"OP_BEGINDATUM", QDate(2022, 3, 1)}}),
                     Met(Standaard(3), {{"DV_ID", 9}, {"OP_EINDDATUM", QDate(2021, 12, 31)}})});
    EXPECT_TRUE(zelfdeJaar.Opdracht(0)->UitsluitingAmbt);
    EXPECT_TRUE(zelfdeJaar.Opdracht(1)->UitsluitingAmbt);
    EXPECT_FALSE(zelfdeJaar.Opdracht(2)->UitsluitingAmbt); // another service relation

    // A later, not excluded assignment in the next school year lifts the
    // exclusion of an earlier one.
    Lijsten volgendJaar;
    volgendJaar.Beoordeel(4, {negatiefMaart});
    // Record 1 contains the evaluation and is excluded at first. Record 2 runs from September 2022
    // to June 2023 without an evaluation of its own, and its clear flag lifts the one on record 1.
    volgendJaar.Laad({Met(Standaard(1), {{"OP_BEGINDATUM", QDate(2022, 3, 1)}}),
                      Met(Standaard(2), {{"OP_BEGINDATUM", QDate(2022, 9, 1)}, {"OP_EINDDATUM", QDate(2023, 6, 30)}})});
    EXPECT_FALSE(volgendJaar.Opdracht(0)->UitsluitingAmbt);
    EXPECT_FALSE(volgendJaar.Opdracht(1)->UitsluitingAmbt);

    // The later one excluded itself: nothing lifts the earlier one's.
    Lijsten beide;
    // The second evaluation, on 1 January 2023, falls in the later assignment. That one is now
    // excluded too and can no longer lift the exclusion of the earlier one.
    beide.Beoordeel(4, {negatiefMaart, TBeoordeling(1, 8, 40, 4, 10, QDate(2023, 1, 1), QStringLiteral("WERK"))});
    beide.Laad({Met(Standaard(1), {{"OP_BEGINDATUM", QDate(2022, 3, 1)}}),
                Met(Standaard(2), {{"OP_BEGINDATUM", QDate(2022, 9, 1)}, {"OP_EINDDATUM", QDate(2023, 6, 30)}})});
    EXPECT_TRUE(beide.Opdracht(0)->UitsluitingAmbt);
    EXPECT_TRUE(beide.Opdracht(1)->UitsluitingAmbt);

    // Pass 1 copies the flag as it stands: an earlier excluded assignment
    // with a later, not excluded one of the same school year is cleared.
    Lijsten gewist;
    // The evaluation of 1 October 2021 lies in the first assignment. The one from March 2022 is
    // free of it, and its false flag overwrites the true one, so copying back can clear an
    // exclusion as well as spread it.
    gewist.Beoordeel(4, {TBeoordeling(1, 8, 40, 4, 10, QDate(2021, 10, 1), QStringLiteral("NEGATIEF"))});
    gewist.Laad({Met(Standaard(1), {{"OP_EINDDATUM", QDate(2021, 12, 31)}}),
                 Met(Standaard(2), {{"OP_BEGINDATUM", QDate(2022, 3, 1)}})});
    EXPECT_FALSE(gewist.Opdracht(0)->UitsluitingAmbt);
}

// The order in the list decides, not the date or the severity: the search takes the first entry of
// the community and ignores later ones.
TEST(Ancienloaders, GetBeoordelingFirstOfTheSchoolCommunityDecides)
{
    TBeoordelingList lijst;
    // Belongs to community 11 and comes first in the list, so a search that ignored the community
    // would return it for 10 as well.
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 11, QDate(2020, 1, 1), QStringLiteral("NEGATIEF")));
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 10, QDate(2021, 5, 3), QStringLiteral("WERK")));
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 10, QDate(2022, 1, 1), QStringLiteral("NEGATIEF")));
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 12, QDate(2022, 1, 1), QStringLiteral("POSITIEF")));
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 13, QDate(2022, 1, 1), QStringLiteral("ANDERS")));
    lijst.Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 13, QDate(2022, 1, 1), QStringLiteral("NEGATIEF")));

    QDate datum(1999, 1, 1);
    // Community 10 has "WERK" first and "NEGATIEF" after it; the answer is the first, and the date
    // argument receives that entry's date.
    EXPECT_EQ(lijst.GetBeoordeling(10, datum), eWerkpunten);
    EXPECT_EQ(datum, QDate(2021, 5, 3));
    // Put back to a date that no evaluation has, so the check after the next four calls can show
    // whether any of them wrote to it.
    datum = QDate(1999, 1, 1);
    EXPECT_EQ(lijst.GetBeoordeling(11, datum), eNegatief);
    EXPECT_EQ(lijst.GetBeoordeling(12, datum), ePositief);
    // Community 13 starts with an unknown outcome. That already settles the answer as none, and
    // the "NEGATIEF" behind it is not reached. Community 14 has no entry and gives none too.
    EXPECT_EQ(lijst.GetBeoordeling(13, datum), eNone);
    EXPECT_EQ(lijst.GetBeoordeling(14, datum), eNone);
    // None of the four calls touched the date, not even the one that found "NEGATIEF". A caller
    // cannot rely on the argument being filled whenever an evaluation is found.
    EXPECT_EQ(datum, QDate(1999, 1, 1));

    TBeoordelingsDictionary dict;
    auto eigen = std::make_unique<TBeoordelingList>();
    eigen->Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 10, QDate(2021, 5, 3), QStringLiteral("WERK")));
    dict.AddBeoordelingsList(4, std::move(eigen));
    EXPECT_EQ(dict.GetBeoordeling(10, 4, datum), eWerkpunten);
    // No list is stored under 5, and a missing list reads as no evaluation rather than as an
    // error.
    EXPECT_EQ(dict.GetBeoordeling(10, 5, datum), eNone);
    // A range of one day that equals the evaluation's date still matches, so both bounds are
    // inclusive.
    EXPECT_TRUE(dict.heeftNegOfWerkBeoordeling(10, 8, 4, QDate(2021, 5, 3), QDate(2021, 5, 3)));
    EXPECT_FALSE(dict.heeftNegOfWerkBeoordeling(10, 8, 5, QDate(2021, 1, 1), QDate(2021, 12, 31)));
    // A code already present is refused.
    EXPECT_THROW(dict.AddBeoordelingsList(4, std::make_unique<TBeoordelingList>()), EListError);
    // The refused call leaves the dictionary as it was: one code, still with the original list and
    // its single evaluation.
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict.FindList(4)->Count(), 1);
}

TEST(Ancienloaders, LoadDienstonderbrekingenWholeAndPartial)
{
    Lijsten l;
    // The assignments are loaded first, because a partial interruption is linked by looking up its
    // OP_ID among them.
    l.Laad({Standaard(1), Standaard(2)});
    const std::vector<Kolom> kolommen = {
        {"DO_ID", TFieldType::ftInteger},          {"DO_BEGINDATUM", TFieldType::ftDate},
        {"DO_EINDDATUM", TFieldType::ftDate},      {"DO_CODE", TFieldType::ftString},
        {"DO_Omschrijving", TFieldType::ftString}, {"AM_Code", TFieldType::ftString},
        {"OP_ID", TFieldType::ftInteger},          {"OP_VOLLEDIGEUREN", TFieldType::ftFloat},
        {"OD_UREN", TFieldType::ftFloat},          {"OD_EINDDATUM", TFieldType::ftDate},
    };
    // The interruption ends on 31 December and its part for the assignment on 30 November, so the
    // end date of a loaded period tells which column was used. The function code stays empty
    // unless it is given.
    auto rij = [](int id, const char* code, const QVariant& opID, const QVariant& amCode = QVariant()) {
        return Rij{{"DO_ID", id},
                   {"DO_BEGINDATUM", QDate(2021, 10, 1)},
                   {"DO_EINDDATUM", QDate(2021, 12, 31)},
                   {"DO_CODE", code},
                   {"DO_Omschrijving", "Verlof"},
                   {"AM_Code", amCode},
                   {"OP_ID", opID},
                   {"OP_VOLLEDIGEUREN", 22.0},
                   {"OD_UREN", 6.0},
                   {"OD_EINDDATUM", QDate(2021, 11, 30)}};
    };
    TDataSet ds;
    // The rows cover a whole interruption, the codes 113 and 109 with an assignment, a partial one
    // for assignment 2, and one that names assignment 99, which is not in the list.
    Vul(ds, kolommen,
        {rij(100, "5", QVariant(), "7"), rij(101, "113", 1), rij(102, "109", 1), rij(103, "5", 2),
         rij(104, "5?", 99)});
    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    // The loader returns the dataset it was given, compared here by address.
    EXPECT_EQ(&Ancienloaders::LoadDienstonderbrekingen(ds, dos, l.opdrachten), &ds);
    ASSERT_EQ(dos.GetCount(), 5);

    // No assignment: whole, limited to function 7.
    auto* geheel = dos.PeriodeAs<TPeriodeDienstOnderbreking>(0);
    // The cast gives null when the period is not a partial interruption; this is how the test
    // tells the two kinds apart in one list.
    EXPECT_EQ(dynamic_cast<TPeriodeDOOP*>(geheel), nullptr);
    EXPECT_EQ(geheel->GetID(), 100);
    EXPECT_EQ(geheel->GetEnd(), QDate(2021, 12, 31));
    EXPECT_EQ(geheel->Code, 5);
    EXPECT_EQ(geheel->Omschrijving, QStringLiteral("Verlof"));
    EXPECT_EQ(geheel->AlleenAmbt, 7);
    // Codes 113 and 109 are whole even with an assignment.
    for (int i : {1, 2}) {
        EXPECT_EQ(dynamic_cast<TPeriodeDOOP*>(dos.GetPeriode(i)), nullptr);
        EXPECT_EQ(dos.GetPeriode(i)->GetEnd(), QDate(2021, 12, 31));
        // An empty function code reads as 0, which means no limit to one function.
        EXPECT_EQ(dos.PeriodeAs<TPeriodeDienstOnderbreking>(i)->AlleenAmbt, 0);
    }
    // Rows 101 and 102 name assignment 1, but as whole interruptions they are not linked to it.
    EXPECT_EQ(l.Opdracht(0)->GetItemCount(), 0);
    // Partial: ends on "OD_EINDDATUM", linked to assignment 2.
    auto* deel = dynamic_cast<TPeriodeDOOP*>(dos.GetPeriode(3));
    // Stops the test before the null pointer would be used in the checks below.
    ASSERT_NE(deel, nullptr);
    EXPECT_EQ(deel->GetEnd(), QDate(2021, 11, 30));
    EXPECT_DOUBLE_EQ(deel->Uren, 6.0);
    EXPECT_EQ(deel->Opdracht, l.Opdracht(1));
    ASSERT_EQ(l.Opdracht(1)->GetItemCount(), 1);
    // The link runs both ways: the interruption points to the assignment, and the assignment lists
    // the same interruption object.
    EXPECT_EQ(l.Opdracht(1)->Dienstonderbreking(0), deel);
    // Partial with an assignment that was not loaded: added all the same; a
    // code that is no number reads -1.
    auto* los = dynamic_cast<TPeriodeDOOP*>(dos.GetPeriode(4));
    ASSERT_NE(los, nullptr);
    EXPECT_EQ(los->Opdracht, nullptr);
    // Unlike the function code of an assignment, where unreadable text gives 0, an interruption
    // code gives -1.
    EXPECT_EQ(los->Code, -1);
}

// Which columns are needed depends on the dataset: a short one is accepted, but once OP_ID is
// present more columns become compulsory.
TEST(Ancienloaders, LoadDienstonderbrekingenColumns)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    // Only the three required columns: whole interruptions with id 0.
    TDataSet kort;
    Vul(kort, {{"DO_BEGINDATUM", TFieldType::ftDate}, {"DO_EINDDATUM", TFieldType::ftDate}, {"DO_CODE", TFieldType::ftString}},
        {Rij{{"DO_BEGINDATUM", QDate(2021, 1, 1)}, {"DO_EINDDATUM", QDate(2021, 1, 31)}, {"DO_CODE", "61"}}});
    Ancienloaders::LoadDienstonderbrekingen(kort, dos, opdrachten);
    ASSERT_EQ(dos.GetCount(), 1);
    // Without a DO_ID column the id falls back to 0, so ids are not unique for such a dataset. The
    // missing description likewise becomes empty text.
    EXPECT_EQ(dos.GetPeriode(0)->GetID(), 0);
    EXPECT_EQ(dos.PeriodeAs<TPeriodeDienstOnderbreking>(0)->Code, 61);
    EXPECT_TRUE(dos.PeriodeAs<TPeriodeDienstOnderbreking>(0)->Omschrijving.isEmpty());

    // "OP_ID" brings the partial interruption's columns with it.
    TDataSet half;
    // OP_ID is there but OP_VOLLEDIGEUREN is not. The one record has no assignment filled in, so
    // it is the presence of the column, not its value, that makes the load fail.
    Vul(half, {{"DO_BEGINDATUM", TFieldType::ftDate}, {"DO_EINDDATUM", TFieldType::ftDate},
               {"DO_CODE", TFieldType::ftString}, {"OP_ID", TFieldType::ftInteger}, {"OD_UREN", TFieldType::ftFloat},
               {"OD_EINDDATUM", TFieldType::ftDate}},
        {Rij{{"DO_BEGINDATUM", QDate(2021, 1, 1)}, {"DO_EINDDATUM", QDate(2021, 1, 31)}, {"DO_CODE", "5"}}});
    EXPECT_THROW(Ancienloaders::LoadDienstonderbrekingen(half, dos, opdrachten), EDatabaseError);
    // Still the one interruption from the first dataset; the failed load added nothing.
    EXPECT_EQ(dos.GetCount(), 1);
}

TEST(Ancienloaders, LoadInMutualiteit)
{
    TDataSet ds;
    const std::vector<Kolom> kolommen = {{"DO_ID", TFieldType::ftInteger},
                                         {"DO_StartMutualiteit", TFieldType::ftDate},
                                         {"DO_Einddatum", TFieldType::ftDate}};
    // Two records again, so the rewind at the start of the loader is tested as well.
    Vul(ds, kolommen,
        {Rij{{"DO_ID", 5}, {"DO_StartMutualiteit", QDate(2021, 3, 1)}, {"DO_Einddatum", QDate(2021, 5, 31)}},
         Rij{{"DO_ID", 6}, {"DO_StartMutualiteit", QDate(2022, 3, 1)}, {"DO_Einddatum", QDate(2022, 3, 31)}}});
    TQumoPeriodeList lijst = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    Ancienloaders::LoadInMutualiteit(ds, lijst);
    ASSERT_EQ(lijst.GetCount(), 2);
    auto* d = lijst.PeriodeAs<TPeriodeDienstOnderbreking>(0);
    EXPECT_EQ(d->GetID(), 5);
    // The period starts on the date the insurance took over, taken from DO_StartMutualiteit, and
    // ends with the interruption itself.
    EXPECT_EQ(d->GetStart(), QDate(2021, 3, 1));
    EXPECT_EQ(d->GetEnd(), QDate(2021, 5, 31));
    EXPECT_TRUE(d->InMutualiteit);
    EXPECT_TRUE(lijst.PeriodeAs<TPeriodeDienstOnderbreking>(1)->InMutualiteit);

    TDataSet zonder;
    // Keeps the id and the end date and leaves out the start column. There are no records either,
    // so the error comes from the column check alone.
    Vul(zonder, {kolommen[0], kolommen[2]}, {});
    EXPECT_THROW(Ancienloaders::LoadInMutualiteit(zonder, lijst), EDatabaseError);
}
