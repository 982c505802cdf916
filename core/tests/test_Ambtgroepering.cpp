// Function and training groups: which group each function code lands in,
// the second-key lists, the interruptions added to the groups, the missing
// merged functions and the weightings per school community.

#include "staff/Ambtgroepering.h"
#include "staff/Ancientimeline.h"

#include "comn/Qumoperiodes.h"
#include "db/Db.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Appends one assignment that runs from 1 September 2021 to 30 June 2022 and hands back the
// pointer, so a test can set further fields on the object the list holds. The id is the position
// counted from 1: the first call on an empty list gives id 1, the next id 2.
TPeriodeOpdracht* Opdracht(TQumoPeriodeList& list, int ambt, int ambtCode, int hs = 311, int ov = 1)
{
    // AddPeriode returns the general period type and static_cast checks nothing at run time, so
    // the list must have been made with Of<TPeriodeOpdracht>().
    auto* a = static_cast<TPeriodeOpdracht*>(
        list.AddPeriode(QDate(2021, 9, 1), QDate(2022, 6, 30), list.GetCount() + 1));
    // Ambt is the record id and AmbtCode the function code. The two are kept apart because plain
    // groups are keyed by the id while the grouping rules look at the code: ids 50 and codes 5
    // give a group with key 50.
    a->Ambt = ambt;
    a->AmbtCode = ambtCode;
    a->HS = hs;
    a->OV = ov;
    // Van and Tot repeat the period's own bounds, the same state the loader leaves behind for a
    // freshly read assignment.
    a->Van = a->GetStart();
    a->Tot = a->GetEnd();
    return a;
}

// Record ids of the merged functions: the code times 1000.
void ZetAmbtIds(TAmbtList& ambten)
{
    // Thousands keep the merged keys apart from the small record ids the tests use, so a key such
    // as 242000 shows at once that an assignment went to a merged group and not to one under its
    // own id.
    ambten.SetAmbtId(ac4, 4000);
    ambten.SetAmbtId(ac7, 7000);
    ambten.SetAmbtId(ac98, 98000);
    ambten.SetAmbtId(ac236, 236000);
    ambten.SetAmbtId(ac242, 242000);
    ambten.SetAmbtId(ac251, 251000);
    ambten.SetAmbtId(ac253, 253000);
    ambten.SetAmbtId(ac272, 272000);
    ambten.SetAmbtId(ac25, 25000);
    ambten.SetAmbtId(ac164, 164000);
}

} // namespace

// The group key and the group's function code for each function code.
TEST(Ambtgroepering, GroupKeyTable)
{
    // One row of the table: the fields of a single assignment, the two switches of the group list,
    // and the key and function code expected for the group it lands in.
    struct Geval
    {
        int ambtCode;
        int hs;
        int ov;
        // Matters in the rows for function 7: with gebruik4Voor7 on, subject code 187 moves the
        // assignment to group 4000, while 188 leaves it under its own key 8.
        int vakCode;
        // Splits the merged support groups by main structure. Function 306 with structure 321 gets
        // -25000 when this is on and 25000 when it is off; with structure 311 it stays at 25000
        // either way.
        bool ondersteunendPerHS;
        bool gebruik4Voor7;
        // The sign is part of the key. Function 4 has record id 5 here, so structure 321 in form 2
        // gives -5, while form 4 of the same structure gives 5 again.
        int sleutel; // 0: no group
        int groepCode;
    };
    // The function record id of an assignment is its code + 1 (negated
    // for a separate group of the same function).
    const std::vector<Geval> gevallen = {
        {4, 311, 1, 0, false, false, 5, 4},
        {4, 321, 2, 0, false, false, -5, 4},
        {4, 321, 4, 0, false, false, 5, 4},
        {6, 321, 3, 0, false, false, -7, 6},
        {5, 311, 2, 0, false, false, 6, 5},
        {5, 311, 3, 0, false, false, 6, 5},
        {5, 311, 4, 0, false, false, 0, 0},
        {7, 311, 1, 187, false, true, 4000, 4},
        {7, 311, 1, 187, false, false, 8, 7},
        {7, 311, 1, 188, false, true, 8, 7},
        {18, 416, 1, 0, false, false, 98000, 98},
        {18, 316, 1, 0, false, false, 98000, 98},
        {18, 311, 1, 0, false, false, 19, 18},
        {25, 311, 1, 0, false, false, 25000, 25},
        {306, 321, 1, 0, false, false, 25000, 25},
        {306, 321, 1, 0, true, false, -25000, 25},
        {306, 311, 1, 0, true, false, 25000, 25},
        {309, 321, 1, 0, true, false, -164000, 164},
        {164, 311, 1, 0, true, false, 164000, 164},
        {237, 311, 1, 0, false, false, 236000, 236},
        {238, 311, 1, 0, false, false, 236000, 236},
        {243, 311, 1, 0, false, false, 242000, 242},
        {245, 311, 1, 0, false, false, 242000, 242},
        {252, 311, 1, 0, false, false, 251000, 251},
        {257, 311, 1, 0, false, false, 253000, 253},
        {274, 311, 1, 0, false, false, 272000, 272},
        {99, 311, 1, 0, false, false, 100, 99},
    };
    for (const Geval& g : gevallen) {
        // Names the row in a failure message, since all rows share the same expectations below.
        SCOPED_TRACE(testing::Message() << "ambt " << g.ambtCode << " hs " << g.hs << " ov " << g.ov);
        // Each row gets its own assignment list and group list, so the count of one below cannot
        // be met by a group left from an earlier row.
        TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
        TPeriodeOpdracht* a = Opdracht(opdrachten, g.ambtCode + 1, g.ambtCode, g.hs, g.ov);
        a->VakCode = g.vakCode;
        // Type 1 keeps the function 6 row down to one group. Under type 2 the same assignment
        // would also be placed with the teachers, and the count below would be two.
        a->IMtype = 1;
        TAmbtList ambten;
        // Ids and switches are in place before the assignment is added, because the key it should
        // get depends on them.
        ZetAmbtIds(ambten);
        ambten.SetOndersteunendPerHS(g.ondersteunendPerHS);
        ambten.SetGebruik4Voor7NCZ(g.gebruik4Voor7);
        ambten.AddOpdracht(*a);
        if (g.sleutel == 0) {
            EXPECT_EQ(ambten.Count(), 0);
            // Without a group there is no index 0 to look at, so the remaining checks are skipped
            // for this row.
            continue;
        }
        // ASSERT leaves the whole test function, so a wrong count here also stops the rows that
        // follow; it guards the index 0 reads below.
        ASSERT_EQ(ambten.Count(), 1);
        EXPECT_EQ(ambten.GetID(0), g.sleutel);
        EXPECT_EQ(ambten.AmbtCode(0), g.groepCode);
        ASSERT_EQ(ambten.Opdrachten(0)->GetCount(), 1);
        // Compares pointers: the group refers to the very assignment that was added, not to a
        // copy, so later changes to it are visible through the group.
        EXPECT_EQ(ambten.Opdrachten(0)->GetPeriode(0), a);
    }
}

// Five assignments give five groups, but not one each: 243 and 245 share 242000, the two 306
// assignments split into -25000 and 25000, and the religion assignment appears twice, under 6 and
// under 7000.
TEST(Ambtgroepering, MergedAndSeparateGroupsTogether)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* g243 = Opdracht(opdrachten, 243, 243);
    TPeriodeOpdracht* g245 = Opdracht(opdrachten, 245, 245);
    TPeriodeOpdracht* hs321 = Opdracht(opdrachten, 306, 306, 321);
    TPeriodeOpdracht* hs311 = Opdracht(opdrachten, 306, 306, 311);
    // Religion under a governing body of type 2: also under teacher (7).
    TPeriodeOpdracht* godsd = Opdracht(opdrachten, 6, 6);
    godsd->IMtype = 2;
    TAmbtList ambten;
    ZetAmbtIds(ambten);
    ambten.SetOndersteunendPerHS(true);
    Ambtgroepering::SplitOpdrPerAmbt(opdrachten, ambten);
    ASSERT_EQ(ambten.Count(), 5);
    // Groups are looked up by key, so the test does not depend on their order. IndexOf gives a
    // negative number when the key is absent, hence the check before it is used as an index.
    const int i242 = ambten.IndexOf(242000);
    ASSERT_GE(i242, 0);
    EXPECT_EQ(ambten.AmbtCode(i242), 242);
    ASSERT_EQ(ambten.Opdrachten(i242)->GetCount(), 2);
    EXPECT_EQ(ambten.Opdrachten(i242)->GetPeriode(0), g243);
    EXPECT_EQ(ambten.Opdrachten(i242)->GetPeriode(1), g245);
    EXPECT_EQ(ambten.Opdrachten(ambten.IndexOf(-25000))->GetPeriode(0), hs321);
    EXPECT_EQ(ambten.Opdrachten(ambten.IndexOf(25000))->GetPeriode(0), hs311);
    const int i6 = ambten.IndexOf(6);
    // The extra teacher group uses the id registered for function 7, whereas group 6 uses the
    // assignment's own record id.
    const int i7 = ambten.IndexOf(7000);
    ASSERT_GE(i6, 0);
    ASSERT_GE(i7, 0);
    EXPECT_EQ(ambten.AmbtCode(i6), 6);
    EXPECT_EQ(ambten.AmbtCode(i7), 7);
    EXPECT_EQ(ambten.Opdrachten(i7)->GetPeriode(0), godsd);

    // Without the switch, religion stays in its own group only.
    TAmbtList alleen;
    ZetAmbtIds(alleen);
    // The first list never touched this switch and still made the teacher group, so it is on by
    // default. The assignment keeps type 2, which leaves the switch as the one reason for the
    // different outcome.
    alleen.SetGodsdOokAlsLeraar(false);
    alleen.AddOpdracht(*godsd);
    EXPECT_EQ(alleen.Count(), 1);
}

// Function 5 in forms 2 and 3: two groups unless the governing body counts
// them together; counted together, no subject is compulsory.
TEST(Ambtgroepering, Function5FormsTwoAndThree)
{
    // The same three assignments are run with the flag off and on; forms 2 and 3 give two groups
    // in the first round and one in the second.
    for (bool samen : {false, true}) {
        SCOPED_TRACE(samen ? "samen" : "apart");
        TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
        TPeriodeOpdracht* ov2 = Opdracht(opdrachten, 50, 5, 311, 2);
        TPeriodeOpdracht* ov3 = Opdracht(opdrachten, 50, 5, 311, 3);
        // Form 4 of function 5 gets no group, so it must not raise the counts checked below.
        Opdracht(opdrachten, 50, 5, 311, 4);
        for (TPeriodeOpdracht* a : {ov2, ov3}) {
            a->Ambt5OV23Samen = samen;
            a->VakVerplicht = true;
        }
        // The form 4 assignment is the last one of function 5 in the list, so it carries the same
        // flag as the others; the outcome then does not hang on which of the three is read last.
        opdrachten.PeriodeAs<TPeriodeOpdracht>(2)->Ambt5OV23Samen = samen;
        TAmbtList ambten;
        Ambtgroepering::SplitOpdrPerAmbt(opdrachten, ambten);
        EXPECT_TRUE(ambten.Ambt5OV2en3());
        EXPECT_EQ(ambten.Ambt5Samen(), samen);
        EXPECT_EQ(ambten.Count(), samen ? 1 : 2);
        // Both assignments started out compulsory. Counting them together clears the mark on the
        // assignment itself, so SplitOpdrPerAmbt changes its input and a caller sees that
        // afterwards.
        EXPECT_EQ(ov2->VakVerplicht, !samen);
        if (!samen) {
            // The second group takes the negated record id. AddOpdracht by itself gives both forms
            // the plain id, as the key table shows; the split appears when SplitOpdrPerAmbt has
            // seen both forms in the list.
            EXPECT_GE(ambten.IndexOf(-50), 0);
        }
    }
    // Only form 2: one group under the plain id. The last function-5
    // assignment gives the "together" flag; without any it stays true.
    TQumoPeriodeList enkel = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    // Three assignments with conflicting flags: true on the first of function 5, untouched on the
    // second, true on one of function 6. The result below is false, so the second overrules the
    // first and function 6 has no say.
    Opdracht(enkel, 50, 5, 311, 2)->Ambt5OV23Samen = true;
    Opdracht(enkel, 50, 5, 311, 2);
    Opdracht(enkel, 60, 6, 311, 2)->Ambt5OV23Samen = true;
    TAmbtList ambten;
    Ambtgroepering::SplitOpdrPerAmbt(enkel, ambten);
    EXPECT_FALSE(ambten.Ambt5OV2en3());
    EXPECT_FALSE(ambten.Ambt5Samen());
    // Key 50 holds the two function 5 assignments and function 6 has its own group, which makes
    // two.
    ASSERT_EQ(ambten.Count(), 2);
    EXPECT_EQ(ambten.GetID(0), 50);
    EXPECT_EQ(ambten.Opdrachten(0)->GetCount(), 2);

    TQumoPeriodeList zonder5 = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    Opdracht(zonder5, 60, 6, 311, 2);
    TAmbtList andere;
    Ambtgroepering::SplitOpdrPerAmbt(zonder5, andere);
    EXPECT_TRUE(andere.Ambt5Samen());
}

// The three assignments share record id 40 and so form one group. They differ in subject,
// compulsory mark and governing body, so each way of splitting inside the group gives a different
// result.
TEST(Ambtgroepering, SecondKeys)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* wis = Opdracht(opdrachten, 40, 4);
    wis->VakOmschrijving = QStringLiteral("Wiskunde");
    wis->Vevo = true;
    wis->VakVerplicht = true;
    wis->IM = 3;
    TPeriodeOpdracht* wis2 = Opdracht(opdrachten, 40, 4);
    // Differs from the first description in case alone; both must end up under one second key.
    wis2->VakOmschrijving = QStringLiteral("WISKUNDE");
    wis2->Vevo = true;
    wis2->VakVerplicht = true;
    wis2->IM = 4;
    TPeriodeOpdracht* vrij = Opdracht(opdrachten, 40, 4);
    vrij->VakOmschrijving = QStringLiteral("Latijn");
    // Set as on the other two, so that the missing compulsory mark is what keeps this subject out
    // of the second list.
    vrij->Vevo = true;
    vrij->IM = 3;

    TAmbtList vakken;
    vakken.SetSplitsInSecond(SplitVakken);
    Ambtgroepering::SplitOpdrPerAmbt(opdrachten, vakken);
    ASSERT_EQ(vakken.Count(), 1);
    TSecondList* second = vakken.SecondList(0);
    ASSERT_NE(second, nullptr);
    // Case-insensitive keys; a subject that is not compulsory has none.
    ASSERT_EQ(second->Count(), 1);
    EXPECT_EQ(second->Opdrachten(0)->GetCount(), 2);
    EXPECT_EQ(second->IndexOf(QStringLiteral("wiskunde")), 0);
    // GetSecondID still gives the description for a subject that is not compulsory. Having a
    // second key therefore does not prove that the second list contains it.
    EXPECT_EQ(vakken.GetSecondID(*vrij), QStringLiteral("Latijn"));

    TAmbtList im;
    im.SetSplitsInSecond(SplitInrichtMacht);
    Ambtgroepering::SplitOpdrPerAmbt(opdrachten, im);
    // Governing bodies 3 and 4 give two keys. Key "3" holds the first mathematics assignment and
    // the Latin one, so the compulsory mark plays no part in this split.
    ASSERT_EQ(im.SecondList(0)->Count(), 2);
    EXPECT_EQ(im.SecondList(0)->Strings(0), QStringLiteral("3"));
    EXPECT_EQ(im.SecondList(0)->Opdrachten(0)->GetCount(), 2);

    TAmbtList geen;
    Ambtgroepering::SplitOpdrPerAmbt(opdrachten, geen);
    // Without a chosen split there is no second list at all, so a null pointer has to be expected
    // here rather than an empty list.
    EXPECT_EQ(geen.SecondList(0), nullptr);
    EXPECT_TRUE(geen.GetSecondID(*wis).isEmpty());
}

// The groups are built first and the interruptions added afterwards, because each interruption is
// matched against assignments that are already grouped.
TEST(Ambtgroepering, InterruptionsJoinTheGroupsTheyOverlap)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* leraar = Opdracht(opdrachten, 70, 7);
    leraar->VakOmschrijving = QStringLiteral("Frans");
    leraar->IM = 3;
    TPeriodeOpdracht* ander = Opdracht(opdrachten, 40, 4);
    ander->IM = 4;
    TAmbtList ambten;
    ambten.SetSplitsInSecond(SplitInrichtMacht);
    Ambtgroepering::SplitOpdrPerAmbt(opdrachten, ambten);
    const int i7 = ambten.IndexOf(70);
    const int i4 = ambten.IndexOf(40);

    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    // Limited to function 7: not in the function 4 group.
    auto* alleen7 = new TPeriodeDienstOnderbreking(QDate(2021, 10, 1), QDate(2021, 10, 31), 1);
    alleen7->AlleenAmbt = 7;
    dos.AddPeriode(alleen7);
    // Every function, but outside every assignment.
    auto* buiten = new TPeriodeDienstOnderbreking(QDate(2022, 7, 1), QDate(2022, 7, 31), 2);
    dos.AddPeriode(buiten);
    // Every function, touching the last day.
    auto* rand = new TPeriodeDienstOnderbreking(QDate(2022, 6, 30), QDate(2022, 7, 31), 3);
    dos.AddPeriode(rand);
    // Part of the function 4 assignment; one without an assignment is ignored.
    auto* deel = new TPeriodeDOOP(QDate(2021, 11, 1), QDate(2021, 11, 30), 4);
    deel->Opdracht = ander;
    dos.AddPeriode(deel);
    dos.AddPeriode(new TPeriodeDOOP(QDate(2021, 11, 1), QDate(2021, 11, 30), 5));
    ambten.AddDienstonderbrekingen(dos);

    const TQumoPeriodeList* groep7 = ambten.Opdrachten(i7);
    const TQumoPeriodeList* groep4 = ambten.Opdrachten(i4);
    // One assignment plus two interruptions. The assignment keeps index 0 and the interruptions
    // follow in the order of the list they came from.
    ASSERT_EQ(groep7->GetCount(), 3);
    EXPECT_EQ(groep7->GetPeriode(1), alleen7);
    EXPECT_EQ(groep7->GetPeriode(2), rand);
    ASSERT_EQ(groep4->GetCount(), 3);
    EXPECT_EQ(groep4->GetPeriode(1), rand);
    EXPECT_EQ(groep4->GetPeriode(2), deel);
    // The second-key lists too.
    EXPECT_EQ(ambten.SecondList(i7)->Opdrachten(0)->GetCount(), 3);
    // Still one key: the added interruptions join the list of the existing governing body and do
    // not open a key of their own.
    ASSERT_EQ(ambten.SecondList(i4)->Count(), 1);
    EXPECT_EQ(ambten.SecondList(i4)->Opdrachten(0)->GetCount(), 3);

    // Only interruptions may be added.
    TQumoPeriodeList gemengd = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    Opdracht(gemengd, 1, 1);
    EXPECT_ANY_THROW(ambten.AddDienstonderbrekingen(gemengd));
}

// A merged function counts as missing when its id is -1. A new list on which no id was set reports
// nothing.
TEST(Ambtgroepering, CheckAmbtIds)
{
    TAmbtList ambten;
    EXPECT_TRUE(ambten.CheckAmbtIds().isEmpty());
    ZetAmbtIds(ambten);
    ambten.SetAmbtId(ac98, -1);
    ambten.SetAmbtId(ac164, -1);
    EXPECT_EQ(ambten.CheckAmbtIds(), QStringLiteral("98,164"));
    ambten.SetAmbtId(ac4, -1);
    // Function 4 was marked last but is listed first, so the order is not the one in which the ids
    // were set. The codes are joined by commas without spaces.
    EXPECT_EQ(ambten.CheckAmbtIds(), QStringLiteral("4,98,164"));
}

// Assignments are grouped by training and, within it, by module. The third has no training and
// must not create a group of its own, which is why one group is expected.
TEST(Ambtgroepering, TrainingGroupsPerModule)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* m1 = Opdracht(opdrachten, 40, 4);
    m1->Opleiding = 9;
    m1->Module = 1;
    TPeriodeOpdracht* m2 = Opdracht(opdrachten, 40, 4);
    m2->Opleiding = 9;
    m2->Module = 2;
    TPeriodeOpdracht* geen = Opdracht(opdrachten, 40, 4);
    TOpleidingList opleidingen;
    Ambtgroepering::SplitOpdrPerOpleiding(opdrachten, opleidingen);
    ASSERT_EQ(opleidingen.Count(), 1);
    EXPECT_EQ(opleidingen.GetID(0), 9);
    EXPECT_EQ(opleidingen.Opdrachten(0)->GetCount(), 2);
    EXPECT_EQ(opleidingen.ModuleList(0)->Count(), 2);
    // Module numbers become text keys in the inner list, so module 2 is found as the string "2".
    EXPECT_EQ(opleidingen.ModuleList(0)->Strings(1), QStringLiteral("2"));
    EXPECT_EQ(opleidingen.OpleidingCode(0), 0);

    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    auto* geheel = new TPeriodeDienstOnderbreking(QDate(2021, 10, 1), QDate(2021, 10, 31), 1);
    geheel->AlleenAmbt = 7; // no function filter for trainings
    dos.AddPeriode(geheel);
    auto* deel = new TPeriodeDOOP(QDate(2021, 11, 1), QDate(2021, 11, 30), 2);
    deel->Opdracht = m2;
    dos.AddPeriode(deel);
    auto* zonderOpleiding = new TPeriodeDOOP(QDate(2021, 11, 1), QDate(2021, 11, 30), 3);
    zonderOpleiding->Opdracht = geen;
    dos.AddPeriode(zonderOpleiding);
    opleidingen.AddDienstonderbrekingen(dos);
    EXPECT_EQ(opleidingen.Count(), 1);
    // Two assignments, the whole interruption and the partial one linked to module 2 make four.
    // The partial one whose assignment has no training is dropped.
    EXPECT_EQ(opleidingen.Opdrachten(0)->GetCount(), 4);
    // Module 1 holds its assignment and the whole interruption. Module 2 also gets the partial
    // one, because that follows its own assignment, and so reaches three.
    EXPECT_EQ(opleidingen.ModuleList(0)->Opdrachten(0)->GetCount(), 2);
    EXPECT_EQ(opleidingen.ModuleList(0)->Opdrachten(1)->GetCount(), 3);
}

TEST(Ambtgroepering, Weightings)
{
    TPonderaties ponderaties;
    ponderaties.AddPG(10, Currency::FromDouble(1.5));
    ponderaties.AddPG(11, Currency(2));
    TPonderatieItem* later = ponderaties.AddPG(10, Currency::FromDouble(0.75));
    // The same community may be added twice, and the later entry wins: 10 sits at index 0 and at
    // index 2, and the search answers 2.
    EXPECT_EQ(ponderaties.IndexOfSG(10), 2);
    EXPECT_EQ(ponderaties.FindBySG(10), later);
    EXPECT_EQ(ponderaties.IndexOfSG(12), -1);
    EXPECT_EQ(ponderaties.FindBySG(12), nullptr);
    // An entry added by hand has no database record behind it, which -1 marks.
    EXPECT_EQ(later->RecordID(), -1);

    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ANP_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("ANP_PONDERATIE"), TFieldType::ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("ANP_SCHOLENGEMEENSCHAP_FK"), TFieldType::ftInteger);
    ds.CreateDataSet();
    for (int i = 0; i < 3; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ANP_ID"))->SetAsInteger(100 + i);
        // The raw amounts differ by one unit, so a loss in the last digit while loading would show
        // in the comparison.
        ds.FieldByName(QStringLiteral("ANP_PONDERATIE"))->SetAsCurrency(Currency::FromRaw(12345 + i));
        ds.FieldByName(QStringLiteral("ANP_SCHOLENGEMEENSCHAP_FK"))->SetAsInteger(20 + i);
        ds.Post();
    }
    // From the current record on, appended to what is there.
    ds.First();
    // The cursor now stands on record 101. Loading does not rewind, so record 100 is left out and
    // the three existing entries grow to five, with the new ones at 3 and 4.
    ds.Next();
    ponderaties.LoadFromDataset(ds);
    ASSERT_EQ(ponderaties.Count(), 5);
    EXPECT_EQ(ponderaties.Ponderatie(3)->RecordID(), 101);
    EXPECT_EQ(ponderaties.Ponderatie(3)->SGID(), 21);
    EXPECT_EQ(ponderaties.Ponderatie(3)->Ponderatie(), Currency::FromRaw(12346));
    EXPECT_EQ(ponderaties.Ponderatie(4)->RecordID(), 102);

    TDataSet zonder;
    zonder.FieldDefs().Add(QStringLiteral("ANP_ID"), TFieldType::ftInteger);
    zonder.FieldDefs().Add(QStringLiteral("ANP_PONDERATIE"), TFieldType::ftCurrency);
    zonder.CreateDataSet();
    // The community column is absent and the dataset holds no records: building the field map
    // already fails, before a row is read.
    EXPECT_THROW(TPonderatieFieldMap map(&zonder), EDatabaseError);
}
