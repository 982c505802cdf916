// Assignment and interruption records and their splits over the period lists.

#include "staff/Opdrachten.h"
#include "staff/Ancienperiodes.h"

#include "comn/Idlist.h"
#include "db/Db.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

using Opdrachten::TOpdracht;

namespace {

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

using Row = std::vector<std::pair<const char*, QVariant>>;

// Columns the row does not name get no value, which is how the tests build records with empty
// fields. The cursor moves along with the added records, so a test goes back with First before it
// loads.
void AppendRow(TDataSet& ds, const Row& row)
{
    ds.Append();
    for (const auto& [name, value] : row)
        ds.FieldByName(QLatin1StringView(name))->SetValue(value);
    ds.Post();
}

// The optional columns are the record id and the two for an equivalent subject. The structure is
// made from the definitions, so CreateDataSet has to come after the last of them.
void DefineOpdrachtFields(TDataSet& ds, bool withOptional)
{
    auto& defs = ds.FieldDefs();
    defs.Add(QStringLiteral("OP_BEGINDATUM"), TFieldType::ftDate);
    defs.Add(QStringLiteral("OP_EINDDATUM"), TFieldType::ftDate);
    defs.Add(QStringLiteral("OP_AANTALUREN"), TFieldType::ftFloat);
    defs.Add(QStringLiteral("OP_VOLLEDIGEUREN"), TFieldType::ftFloat);
    for (const char* n : {"OP_AMBT_FK", "OP_VAK_FK", "SC_INRICHTENDEMACHT_FK", "SC_SCHOLENGEMEENSCHAP_FK", "SC_ID",
                          "IS_ID"})
        defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
    for (const char* n : {"AM_CODE", "OP_VAKCODE", "OP_ADMTOESTAND", "OP_VEVO"})
        defs.Add(QLatin1StringView(n), TFieldType::ftString, 10);
    if (withOptional) {
        defs.Add(QStringLiteral("OP_ID"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OP_GELIJKSTELVAK_FK"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OP_GELIJKSTELVAKCODE"), TFieldType::ftString, 10);
    }
    ds.CreateDataSet();
}

// The keys follow from the id, so expected values can be read off: id 2 gives function 102 with
// code 2 and subject 202 with code 52. The default hours, 11 of 22, are a load of 0.5. The record
// is handed to the list; the tests use the returned pointer to change it and do not delete it.
TOpdracht* Op(TOpdrachtList& list, int id, QDate van, QDate tot, double uren = 11, double totaal = 22)
{
    auto* op = list.Add(new TOpdracht);
    op->ID = id;
    op->Van = van;
    op->Tot = tot;
    op->Uren = uren;
    op->TotaalUren = totaal;
    op->ATO = 1;
    op->Ambt = 100 + id;
    op->AmbtCode = id;
    op->Vak = 200 + id;
    op->VakCode = 50 + id;
    op->IM = 10;
    op->SG = 3;
    op->Vevo = true;
    return op;
}

// An opID of 0 means that the interruption covers all service; otherwise it belongs to the
// assignment with that id. Here uren is a fraction of a full load, such as 0.25, whereas Op takes
// hours.
TDienstOnderbreking* DO(TDienstOnderbrekingList& list, int id, QDate van, QDate tot, int code, int opID = 0,
                        double uren = 0.0)
{
    auto* onderbreking = list.Add(new TDienstOnderbreking);
    onderbreking->ID = id;
    onderbreking->Van = van;
    onderbreking->Tot = tot;
    onderbreking->Code = code;
    onderbreking->OPID = opID;
    onderbreking->Uren = uren;
    return onderbreking;
}

// The id lists record what fed each period, and the factory makes each new list a pension list.
// Both are set before the first split fills the collection. The caller owns the result.
TPeriodeCollection* PensioenCollection()
{
    auto* pc = new TPeriodeCollection;
    pc->SetUseIDList(true);
    pc->SetPeriodeListClass([] { return std::make_unique<TPensioenPeriodeList>(); });
    return pc;
}

// The cast is unchecked: it holds only for a collection from PensioenCollection, whose factory
// makes this type. The id must be present, since the found item is used without a test.
TPensioenPeriodeList& Lijst(TPeriodeCollection& pc, int id)
{
    return *static_cast<TPensioenPeriodeList*>(pc.FindItemWithID(id)->List());
}

} // namespace

// --- records -----------------------------------------------------------------------------

TEST(Opdrachten, AssignmentTests)
{
    TOpdracht op;
    op.Van = D(2022, 11, 1);
    op.Tot = D(2023, 8, 31);
    op.IM = 10;
    EXPECT_TRUE(op.BevatDatum(D(2022, 11, 1)));
    EXPECT_FALSE(op.BevatDatum(D(2022, 10, 31)));
    EXPECT_TRUE(op.InJaar(2022));
    EXPECT_FALSE(op.InJaar(2021));
    EXPECT_FALSE(op.InJaar(2023)); // July and August belong to no school year's days
    // The date is first turned into its school year: 1 March 2023 falls in the year that began in
    // September 2022.
    EXPECT_TRUE(op.InJaarMetDatum(D(2023, 3, 1)));
    // The argument is compared with IM, here 10: equal gives 55 and different gives 60. With -1
    // the answer is 55 although it differs from IM.
    EXPECT_EQ(op.GetTantieme(-1), 55);
    EXPECT_EQ(op.GetTantieme(10), 55);
    EXPECT_EQ(op.GetTantieme(11), 60);
    op.ATO = 4;
    EXPECT_TRUE(op.VastBenoemd());
    EXPECT_FALSE(op.InADD(op.SG, {}, D(2023, 6, 30)));
}

TEST(Opdrachten, Texts)
{
    TOpdracht op;
    op.Van = D(2022, 9, 1);
    op.Tot = D(2023, 6, 30);
    op.Uren = 11;
    op.TotaalUren = 22;
    op.AmbtCode = 102;
    op.VakCode = 7;
    op.ATO = 1;
    op.School = 1;
    op.Inst = 2;
    op.IM = 3;
    op.SG = 4;
    EXPECT_EQ(op.AsString(),
              QStringLiteral("[2022-09-01-2023-06-30 - 11,00/22,00] Ambt 102 (Vak 7) ATO 1(1/2/3/4) Geen VEVO"));
    op.Vevo = true;
    // The closing bracket is needed in the expected ending, because the negative text Geen VEVO
    // ends in VEVO as well.
    EXPECT_TRUE(op.AsString().endsWith(QStringLiteral(") VEVO")));

    TDienstOnderbreking onderbreking;
    onderbreking.Van = D(2022, 10, 1);
    onderbreking.Tot = D(2022, 10, 31);
    onderbreking.Code = 11;
    EXPECT_EQ(onderbreking.AsString(), QStringLiteral("[2022-10-01 - 2022-10-31] 11"));
}

// --- loading ---------------------------------------------------------------------------------

TEST(Opdrachten, LoadAssignmentsFromTheCurrentRecord)
{
    TDataSet ds;
    DefineOpdrachtFields(ds, true);
    const Row common{{"OP_BEGINDATUM", D(2022, 9, 1)}, {"OP_EINDDATUM", D(2023, 6, 30)}, {"OP_AANTALUREN", 11.0},
                     {"OP_VOLLEDIGEUREN", 22.0}, {"OP_AMBT_FK", 5}, {"OP_VAK_FK", 6}, {"SC_INRICHTENDEMACHT_FK", 7},
                     {"SC_SCHOLENGEMEENSCHAP_FK", 8}, {"SC_ID", 9}, {"IS_ID", 10}};
    struct Case
    {
        Row extra;
        int vak, ambtCode, vakCode, ato;
        bool vevo;
    };
    // A filled equivalent subject replaces both the subject key and its code, so the second record
    // gives 16 and 44 instead of 6 and 33. Codes that are empty or not a number read as 0. VE and
    // A count as qualified, X does not.
    const std::vector<Case> cases{
        {{{"OP_ID", 1}, {"AM_CODE", "102"}, {"OP_VAKCODE", "33"}, {"OP_ADMTOESTAND", "4"}, {"OP_VEVO", "VE"}},
         6, 102, 33, 4, true},
        {{{"OP_ID", 2}, {"OP_GELIJKSTELVAK_FK", 16}, {"OP_GELIJKSTELVAKCODE", "44"}, {"OP_VAKCODE", "33"},
          {"AM_CODE", "x"}, {"OP_VEVO", "A"}},
         16, 0, 44, 0, true},
        {{{"OP_ID", 3}, {"OP_VEVO", "X"}, {"OP_ADMTOESTAND", "?"}}, 6, 0, 0, 0, false},
        {{{"OP_ID", 4}}, 6, 0, 0, 0, false}, // an empty qualification does not count
    };
    // A record before the current one is not read.
    AppendRow(ds, common);
    for (const Case& c : cases) {
        Row row = common;
        row.insert(row.end(), c.extra.begin(), c.extra.end());
        AppendRow(ds, row);
    }
    // Loading starts at the cursor and does not rewind. The table holds five records, and standing
    // on the second leaves four to read.
    ds.First();
    ds.Next();

    TOpdrachtList list;
    // This entry must be gone after loading: the list is replaced and not extended, otherwise the
    // count would be 5.
    list.Add(new TOpdracht);
    ASSERT_EQ(list.LoadFromDataset(ds), 4);
    ASSERT_EQ(list.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TOpdracht* op = list.GetOpdracht(i);
        const Case& c = cases[size_t(i)];
        EXPECT_EQ(op->ID, i + 1);
        EXPECT_EQ(op->Van, D(2022, 9, 1));
        EXPECT_EQ(op->Tot, D(2023, 6, 30));
        EXPECT_DOUBLE_EQ(op->Uren, 11.0);
        EXPECT_DOUBLE_EQ(op->TotaalUren, 22.0);
        EXPECT_EQ(op->Ambt, 5);
        EXPECT_EQ(op->Vak, c.vak) << i;
        EXPECT_EQ(op->AmbtCode, c.ambtCode) << i;
        EXPECT_EQ(op->VakCode, c.vakCode) << i;
        EXPECT_EQ(op->ATO, c.ato) << i;
        EXPECT_EQ(op->Vevo, c.vevo) << i;
        EXPECT_EQ(op->IM, 7);
        EXPECT_EQ(op->SG, 8);
        EXPECT_EQ(op->School, 9);
        EXPECT_EQ(op->Inst, 10);
    }
}

TEST(Opdrachten, LoadAssignmentsNeedsTheRequiredColumns)
{
    TDataSet zonderOptioneel;
    DefineOpdrachtFields(zonderOptioneel, false);
    AppendRow(zonderOptioneel, {{"OP_BEGINDATUM", D(2022, 9, 1)}, {"OP_EINDDATUM", D(2023, 6, 30)}});
    zonderOptioneel.First();
    TOpdrachtList list;
    EXPECT_EQ(list.LoadFromDataset(zonderOptioneel), 1);
    // Without the id column the record still loads, with id 0.
    EXPECT_EQ(list.GetOpdracht(0)->ID, 0);

    TDataSet zonderVevo;
    auto& defs = zonderVevo.FieldDefs();
    defs.Add(QStringLiteral("OP_BEGINDATUM"), TFieldType::ftDate);
    defs.Add(QStringLiteral("OP_EINDDATUM"), TFieldType::ftDate);
    zonderVevo.CreateDataSet();
    // The failure has to come before the list is cleared: the one record from the load above must
    // still be there.
    EXPECT_THROW(list.LoadFromDataset(zonderVevo), EDatabaseError);
    EXPECT_EQ(list.Count(), 1); // nothing lost
}

TEST(Opdrachten, LoadInterruptions)
{
    TDataSet ds;
    auto& defs = ds.FieldDefs();
    for (const char* n : {"DO_BEGINDATUM", "DO_EINDDATUM", "OD_EINDDATUM"})
        defs.Add(QLatin1StringView(n), TFieldType::ftDate);
    defs.Add(QStringLiteral("DO_CODE"), TFieldType::ftString, 5);
    defs.Add(QStringLiteral("DO_ID"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("OP_ID"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("OP_VOLLEDIGEUREN"), TFieldType::ftFloat);
    defs.Add(QStringLiteral("OD_UREN"), TFieldType::ftFloat);
    ds.CreateDataSet();
    // Of all service: no assignment.
    AppendRow(ds, {{"DO_ID", 1}, {"DO_BEGINDATUM", D(2022, 10, 1)}, {"DO_EINDDATUM", D(2022, 10, 31)},
                   {"DO_CODE", "11"}, {"OD_EINDDATUM", D(2022, 10, 15)}, {"OP_VOLLEDIGEUREN", 22.0},
                   {"OD_UREN", 11.0}});
    // Of one assignment: its own end and load.
    AppendRow(ds, {{"DO_ID", 2}, {"DO_BEGINDATUM", D(2022, 11, 1)}, {"DO_EINDDATUM", D(2022, 12, 31)},
                   {"DO_CODE", "A"}, {"OP_ID", 40}, {"OD_EINDDATUM", D(2022, 11, 30)}, {"OP_VOLLEDIGEUREN", 20.0},
                   {"OD_UREN", 5.0}});
    // An assignment without full-time hours has no load fraction.
    AppendRow(ds, {{"DO_ID", 3}, {"DO_BEGINDATUM", D(2023, 1, 1)}, {"DO_EINDDATUM", D(2023, 1, 31)},
                   {"DO_CODE", "5"}, {"OP_ID", 41}, {"OD_EINDDATUM", D(2023, 1, 31)}, {"OP_VOLLEDIGEUREN", 0.0},
                   {"OD_UREN", 5.0}});
    ds.First();

    TDienstOnderbrekingList list;
    ASSERT_EQ(list.LoadFromDataset(ds), 3);
    // Without an assignment the interruption's own end counts, 31 October and not 15 October, and
    // the hours 11 of 22 on the record are ignored.
    const TDienstOnderbreking* alles = list.GetDO(0);
    EXPECT_EQ(alles->ID, 1);
    EXPECT_EQ(alles->Code, 11);
    EXPECT_EQ(alles->OPID, 0);
    EXPECT_EQ(alles->Tot, D(2022, 10, 31));
    EXPECT_DOUBLE_EQ(alles->Uren, 0.0);
    // The assignment's end, 30 November, replaces the interruption's 31 December, and the load is
    // 5 / 20 = 0.25. A code that is not a number becomes -1 here, while the codes of an assignment
    // become 0.
    const TDienstOnderbreking* deel = list.GetDO(1);
    EXPECT_EQ(deel->Code, -1);
    EXPECT_EQ(deel->OPID, 40);
    EXPECT_EQ(deel->Tot, D(2022, 11, 30));
    EXPECT_DOUBLE_EQ(deel->Uren, 0.25);
    EXPECT_DOUBLE_EQ(list.GetDO(2)->Uren, 0.0);

    // With an assignment column, its end and hours are required too.
    TDataSet onvolledig;
    for (const char* n : {"DO_BEGINDATUM", "DO_EINDDATUM"})
        onvolledig.FieldDefs().Add(QLatin1StringView(n), TFieldType::ftDate);
    onvolledig.FieldDefs().Add(QStringLiteral("DO_CODE"), TFieldType::ftString, 5);
    onvolledig.FieldDefs().Add(QStringLiteral("OP_ID"), TFieldType::ftInteger);
    onvolledig.CreateDataSet();
    // As with assignments, a missing column must be noticed before anything is cleared, so the
    // three loaded records remain.
    EXPECT_THROW(list.LoadFromDataset(onvolledig), EDatabaseError);
    EXPECT_EQ(list.Count(), 3);
}

// --- splits --------------------------------------------------------------------------------------

// The reference date 15 January 2023 ends its school year on 30 June 2023.
TEST(Opdrachten, ReferenceDateCutsPerSplit)
{
    TOpdrachtList list;
    Op(list, 1, D(2022, 9, 1), D(2023, 3, 31));  // inside the year
    Op(list, 2, D(2022, 9, 1), D(2023, 8, 31));  // ends after the year
    Op(list, 3, D(2023, 9, 1), D(2024, 6, 30));  // starts after the year
    const QDate d = D(2023, 1, 15);
    const QDate e = D(2023, 6, 30);
    const QDate gebDat = D(1990, 5, 5);

    TPeriodeList reaffectatie;
    // The result is the number of assignments that took part, not of periods: the third starts
    // after 30 June 2023 and is left out.
    EXPECT_EQ(list.SplitReaffectatieVrij(3, d, reaffectatie), 2);
    TPeriodeList tbs;
    EXPECT_EQ(list.SplitTBS(3, d, tbs, gebDat), 2);
    // Both splits stop at the end of the school year, so the last period ends on 30 June although
    // the second assignment runs to 31 August 2023.
    for (TPeriodeList* cut : {&reaffectatie, &tbs}) {
        ASSERT_GT(cut->Count(), 0);
        EXPECT_EQ(cut->GetBasePeriode(cut->Count() - 1)->Tot, e);
    }

    TPeriodeCollection ambt;
    TPeriodeCollection vak;
    // This split leaves out the third assignment as well, but does not cut the second: its period
    // keeps the end of 31 August. One collection is keyed by function, the other by subject with
    // the function as second key, so the second assignment is found as 202 with 102.
    EXPECT_EQ(list.SplitAdd(3, d, ambt, vak), 2);
    EXPECT_EQ(ambt.IndexOfID(103), -1);
    EXPECT_EQ(ambt.FindItemWithID(102)->List()->GetBasePeriode(0)->Tot, D(2023, 8, 31));
    EXPECT_EQ(vak.IndexOfID2(202, 102), 1);

    TPeriodeCollection vb;
    EXPECT_EQ(list.SplitVB(3, d, vb), 2);
    // Here the second key is IM, which is 10 for these records, and the end is again left uncut.
    EXPECT_EQ(vb.IndexOfID2(102, 10), 1);
    EXPECT_EQ(vb.FindItemWithID(102)->List()->GetBasePeriode(0)->Tot, D(2023, 8, 31));

    // Another school community, a tenured assignment, no qualification.
    EXPECT_EQ(list.SplitAdd(4, d, ambt, vak), 0);
    // With one assignment tenured and the other without qualification, each of the two splits
    // below drops from two assignments to one.
    list.GetOpdracht(0)->ATO = 4;
    list.GetOpdracht(1)->Vevo = false;
    TPeriodeCollection vb2;
    EXPECT_EQ(list.SplitVB(3, d, vb2), 1);
    TPeriodeList tbs2;
    EXPECT_EQ(list.SplitTBS(3, d, tbs2, gebDat), 1);
}

TEST(Opdrachten, TbsCountsFromThe24thBirthday)
{
    TOpdrachtList list;
    // The first assignment ends the day before the birthday, the second on the day itself. Only
    // the second counts, so an end on the birthday is enough.
    Op(list, 1, D(2023, 9, 1), D(2024, 2, 28));
    Op(list, 2, D(2023, 9, 1), D(2024, 2, 29));
    TPeriodeList tbs;
    // Born on 29 February: the 24th birthday is 29 February again.
    EXPECT_EQ(list.SplitTBS(0, D(2024, 1, 1), tbs, D(2000, 2, 29)), 1);
    EXPECT_EQ(tbs.GetBasePeriode(0)->Tot, D(2024, 2, 29));
}

TEST(Opdrachten, FunctionCode6AlsoCountsAsFunction7)
{
    TOpdrachtList list;
    // The list gets the key of function 7 here, before the splits run; the second item of each
    // function collection below carries it.
    list.SetAmbt7ID(77);
    TOpdracht* op = Op(list, 6, D(2022, 9, 1), D(2023, 6, 30));
    TPeriodeCollection ambt;
    TPeriodeCollection vak;
    // The result stays 1 although two function items arise, because it counts assignments. The
    // extra item has the same load, 11 / 22 = 0.5, and the subject collection is not doubled.
    EXPECT_EQ(list.SplitAdd(3, D(2023, 1, 1), ambt, vak), 1);
    ASSERT_EQ(ambt.Count(), 2);
    EXPECT_EQ(ambt.Items(0)->ID(), op->Ambt);
    EXPECT_EQ(ambt.Items(0)->Code(), QStringLiteral("6"));
    EXPECT_EQ(ambt.Items(1)->ID(), 77);
    EXPECT_EQ(ambt.Items(1)->Code(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(ambt.GetPeriodeList(1)->GetBasePeriode(0)->Uren, 0.5);
    ASSERT_EQ(vak.Count(), 1);
    EXPECT_EQ(vak.Items(0)->ID(), op->Vak);
    EXPECT_EQ(vak.Items(0)->ID2(), op->Ambt);
    EXPECT_EQ(vak.Items(0)->Code(), QStringLiteral("56"));

    TPeriodeCollection vb;
    EXPECT_EQ(list.SplitVB(3, D(2023, 1, 1), vb), 1);
    EXPECT_EQ(vb.IndexOfID2(77, 10), 1);
    EXPECT_EQ(vb.Items(1)->Code(), QStringLiteral("7"));
}

TEST(Opdrachten, PensionTantiemesAndCutOff)
{
    TOpdrachtList list;
    Op(list, 1, D(2020, 9, 1), D(2021, 6, 30));
    TOpdracht* ander = Op(list, 2, D(2020, 9, 1), D(2023, 6, 30));
    ander->IM = 20;
    Op(list, 3, D(2023, 9, 1), D(2024, 6, 30)); // after the pension date: visited, adds nothing

    std::unique_ptr<TPeriodeCollection> pc(PensioenCollection());
    // Assignments are counted when visited, so the third adds to the result of 3 without adding a
    // period. IM 10 equals the argument and goes to list 55; IM 20 differs and goes to list 60.
    EXPECT_EQ(list.SplitRustPensioen(10, *pc, D(2022, 12, 31)), 3);
    EXPECT_EQ(Lijst(*pc, 55).Count(), 1);
    EXPECT_EQ(Lijst(*pc, 60).Count(), 1);
    EXPECT_EQ(pc->FindItemWithID(60)->Code(), QStringLiteral("60"));
    EXPECT_EQ(Lijst(*pc, 60).GetBasePeriode(0)->Tot, D(2022, 12, 31));
    EXPECT_DOUBLE_EQ(Lijst(*pc, 60).GetPeriode(0)->Factor, 1.2);

    std::unique_ptr<TPeriodeCollection> alle55(PensioenCollection());
    // With -1 both assignments go to list 55. They overlap from 1 September 2020, so the list is
    // cut at 30 June 2021, where the first ends, and holds two periods.
    list.SplitRustPensioen(-1, *alle55, D(2022, 12, 31));
    EXPECT_EQ(alle55->Count(), 1);
    EXPECT_EQ(Lijst(*alle55, 55).Count(), 2);

    TPeriodeCollection wacht;
    // Unlike the pension split, this one makes a single list here although IM differs. Up to 31
    // March 2021 both assignments run, so their loads add up to 0.5 + 0.5 = 1.0.
    EXPECT_EQ(list.SplitWachtGeld(10, wacht, D(2021, 3, 31)), 3);
    ASSERT_EQ(wacht.Count(), 1);
    EXPECT_EQ(wacht.Items(0)->Code(), QStringLiteral("55"));
    EXPECT_EQ(wacht.GetPeriodeList(0)->GetBasePeriode(0)->Tot, D(2021, 3, 31));
    EXPECT_DOUBLE_EQ(wacht.GetPeriodeList(0)->GetBasePeriode(0)->Uren, 1.0);
}

TEST(Opdrachten, InterruptionsReachOnlyTheListsTheirAssignmentFed)
{
    TOpdrachtList opdrachten;
    Op(opdrachten, 1, D(2020, 9, 1), D(2020, 12, 31));
    TOpdracht* ander = Op(opdrachten, 2, D(2021, 3, 1), D(2021, 6, 30));
    ander->IM = 20;
    std::unique_ptr<TPeriodeCollection> pc(PensioenCollection());
    // The assignments must be split first: interruptions cut and mark periods that are already in
    // the lists and add none outside them.
    opdrachten.SplitRustPensioen(10, *pc, D(2030, 1, 1));

    TDienstOnderbrekingList onderbrekingen;
    DO(onderbrekingen, 1, D(2021, 4, 1), D(2021, 4, 30), 5, 2, 0.25);  // of the 60 assignment
    DO(onderbrekingen, 2, D(2020, 11, 1), D(2021, 5, 31), 5);         // of all service
    DO(onderbrekingen, 3, D(2031, 1, 1), D(2031, 1, 31), 5);          // after the reference date
    // The third interruption is counted as visited but changes nothing, as it starts after the
    // reference date.
    EXPECT_EQ(onderbrekingen.SplitRustPensioen(*pc, D(2030, 1, 1)), 3);

    // The 55 list: only the all-service interruption, only where it has periods.
    const TPensioenPeriodeList& l55 = Lijst(*pc, 55);
    // The all-service interruption runs to 31 May 2021, but this list ends on 31 December 2020. It
    // only cuts that one period at 1 November, and no period is made for the months that follow.
    ASSERT_EQ(l55.Count(), 2);
    EXPECT_EQ(l55.GetBasePeriode(0)->Tot, D(2020, 10, 31));
    EXPECT_FALSE(l55.GetBasePeriode(0)->NietGepresteerd);
    EXPECT_EQ(l55.GetBasePeriode(1)->Van, D(2020, 11, 1));
    EXPECT_EQ(l55.GetBasePeriode(1)->Tot, D(2020, 12, 31));
    EXPECT_TRUE(l55.GetBasePeriode(1)->NietGepresteerd);
    EXPECT_TRUE(l55.GetPeriode(1)->VolledigeDo);
    EXPECT_DOUBLE_EQ(l55.GetPeriode(1)->UrenDO, 0.0);

    // The 60 list: both interruptions.
    const TPensioenPeriodeList& l60 = Lijst(*pc, 60);
    // The two interruptions cut the assignment at 1 April, 1 May and 1 June, which gives four
    // periods. In April the partial one lowers the load from 0.5 to 0.25.
    ASSERT_EQ(l60.Count(), 4);
    EXPECT_EQ(l60.GetBasePeriode(0)->Van, D(2021, 3, 1));
    EXPECT_EQ(l60.GetBasePeriode(1)->Van, D(2021, 4, 1));
    EXPECT_DOUBLE_EQ(l60.GetBasePeriode(1)->Uren, 0.25);
    EXPECT_DOUBLE_EQ(l60.GetPeriode(1)->UrenDO, 0.25);
    EXPECT_TRUE(l60.GetBasePeriode(1)->NietGepresteerd); // the all-service one covers it too
    EXPECT_EQ(l60.GetBasePeriode(3)->Van, D(2021, 6, 1));
    EXPECT_FALSE(l60.GetBasePeriode(3)->NietGepresteerd);
    // An interruption is entered in the id list as its id times 4 plus 1, so number 1 shows as 5.
    // It must be in the 60 list, which its assignment fed, and not in the 55 list.
    EXPECT_TRUE(l60.GetBasePeriode(1)->IDList()->Contains(1 * 4 + 1));
    EXPECT_FALSE(l55.GetBasePeriode(1)->IDList()->Contains(1 * 4 + 1));
}

TEST(Opdrachten, InterruptionCodesMarkPensionPeriods)
{
    struct Case
    {
        int code;
        int opID;
        double uren;
        bool pensioenNietGepresteerd;
        bool loopbaanKrediet;
        bool wachtgeldNietGepresteerd;
    };
    // A load of 0.25 takes only part of the assignment's 0.5, so those periods still count as
    // worked in both calculations. Code 11 marks the career credit even when partial, but only for
    // the pension.
    const std::vector<Case> cases{
        {3, 0, 0.0, false, false, true},   // code 3 of all service is still worked for the pension
        {5, 0, 0.0, true, false, true},
        {11, 0, 0.0, true, true, true},    // a career break
        {11, 1, 0.25, false, true, false}, // a partial career break
        {122, 0, 0.0, true, true, true},
        {13, 1, 0.25, false, false, false},
    };
    for (const Case& c : cases) {
        TOpdrachtList opdrachten;
        Op(opdrachten, 1, D(2022, 9, 1), D(2023, 6, 30));
        TDienstOnderbrekingList onderbrekingen;
        DO(onderbrekingen, 9, D(2022, 10, 1), D(2022, 10, 31), c.code, c.opID, c.uren);

        std::unique_ptr<TPeriodeCollection> pc(PensioenCollection());
        opdrachten.SplitRustPensioen(10, *pc, D(2030, 1, 1));
        onderbrekingen.SplitRustPensioen(*pc, D(2030, 1, 1));
        // The interruption cuts the year into September, October and the rest, so index 1 is
        // October. The ASSERT below stops the test if the cut falls elsewhere.
        const TBasePeriode* oktober = Lijst(*pc, 55).GetBasePeriode(1);
        ASSERT_EQ(oktober->Van, D(2022, 10, 1)) << c.code;
        EXPECT_EQ(oktober->NietGepresteerd, c.pensioenNietGepresteerd) << c.code;
        EXPECT_EQ(oktober->LoopbaanKrediet, c.loopbaanKrediet) << c.code;

        TPeriodeCollection wacht;
        wacht.SetUseIDList(true);
        opdrachten.SplitWachtGeld(10, wacht, D(2030, 1, 1));
        onderbrekingen.SplitWachtgeld(wacht, D(2030, 1, 1));
        const TBasePeriode* wachtOktober = wacht.GetPeriodeList(0)->GetBasePeriode(1);
        EXPECT_EQ(wachtOktober->NietGepresteerd, c.wachtgeldNietGepresteerd) << c.code;
        EXPECT_FALSE(wachtOktober->LoopbaanKrediet) << c.code;
    }
}

TEST(Opdrachten, PersoneelAncienniteitOK)
{
    TOpdrachtList list;
    EXPECT_FALSE(list.PersoneelAncienniteitOK(D(2023, 1, 1))); // no assignment
    Op(list, 1, D(2022, 9, 1), D(2023, 6, 30));
    Op(list, 2, D(2022, 9, 1), D(2022, 12, 31));
    EXPECT_TRUE(list.PersoneelAncienniteitOK(D(2023, 1, 1)));
    // 1 January 2021 falls in school year 2020, in which neither assignment runs.
    EXPECT_FALSE(list.PersoneelAncienniteitOK(D(2021, 1, 1))); // none in that year
    TOpdracht* vast = Op(list, 3, D(2022, 11, 1), D(2023, 6, 30));
    // One tenured assignment in the year is enough to turn the answer to false, even with the two
    // others still there.
    vast->ATO = 4;
    EXPECT_FALSE(list.PersoneelAncienniteitOK(D(2023, 1, 1)));
}

// A record without full-time hours has load 0: it adds no hours, and
// nothing divides by zero.
TEST(Opdrachten, ZeroFullTimeHoursAddNoHours)
{
    TOpdrachtList list;
    Op(list, 1, D(2022, 9, 1), D(2023, 6, 30), 11, 22);
    // Full-time hours of 0 give load 0, yet the dates still cut the other assignment: September to
    // October, November to January and February to June, each with load 0.5.
    Op(list, 2, D(2022, 11, 1), D(2023, 1, 31), 5, 0);
    EXPECT_DOUBLE_EQ(list.GetOpdracht(1)->Breuk(), 0.0);

    std::unique_ptr<TPeriodeCollection> pc(PensioenCollection());
    EXPECT_EQ(list.SplitRustPensioen(10, *pc, D(2030, 1, 1)), 2);
    const TPensioenPeriodeList& l55 = Lijst(*pc, 55);
    ASSERT_EQ(l55.Count(), 3);
    for (int i = 0; i < l55.Count(); ++i)
        EXPECT_DOUBLE_EQ(l55.GetBasePeriode(i)->Uren, 0.5) << i;

    // Alone, it leaves its list empty: no period counts days for it.
    TOpdrachtList alleen;
    Op(alleen, 2, D(2022, 11, 1), D(2023, 1, 31), 5, 0);
    TPeriodeList reaffectatie;
    alleen.SplitReaffectatieVrij(0, D(2023, 1, 1), reaffectatie);
    EXPECT_EQ(reaffectatie.Count(), 0);
    TYearDaysList dagen;
    // Loading from an empty list must work and give a total of zero days.
    dagen.LoadFromPeriode(reaffectatie);
    EXPECT_EQ(dagen.TotalFullDays(), Currency());
}
