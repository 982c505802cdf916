// Export of a calculated grade spreadsheet into report datasets: the per-row
// export of the report card, the class overview, and the stored maps.
#include "Rekenbladexport.h"
#include "Testhulp.h"
#include "test_RekenbladHulp.h"

#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "script/Scriptexec.h"

#include <QBuffer>

#include <gtest/gtest.h>


namespace {

// Rows: 0 column header, 1 subject Wiskunde (10), 2 its part Algebra (21),
// 3 block (5), 4 subject Frans (11), 5 its part Meetkunde (22). Columns:
// 0 row header, 1 period P1 with the pupil's Wiskunde grade plus the row,
// 2 remarks. Cells of column 1 use style 1 (fiVak); row 4 is short.
struct TExportBlad
{
    // Declared before Blad because the sheet is given its address: members are destroyed in
    // reverse order, so the grades outlive the sheet that points to them.
    TKlasPunten Punten;
    TRekenBlad Blad;

    // Sets up the rows, columns and formulas first and compiles last. A test that changes a
    // formula afterwards has to compile the sheet again.
    TExportBlad()
    {
        RekenbladHulp::VulKlas(Punten);
        RekenbladHulp::MaakBlad(Blad, 3, 6);
        Blad.SetPunten(&Punten);
        // The ids matter to the export: subjects have 10 and 11, parts 21 and 22, and the tests
        // look up a part's subject and teacher by the part's id.
        const struct
        {
            TRowType Type;
            int ID;
            const char* Code;
            const char* Naam;
        } rows[] = {{rtColHeader, -1, "", ""},        {rtVakTotaal, 10, "WIS", "Wiskunde"},
                    {rtVakOnderdeel, 21, "ALG", "Algebra"}, {rtBlokTotaal, 5, "BL", "Blok"},
                    {rtVakTotaal, 11, "FR", "Frans"},     {rtVakOnderdeel, 22, "MEET", "Meetkunde"}};
        for (int r = 0; r < 6; ++r) {
            TRowInfoItem* row = Blad.RowInfo().Items(r);
            row->SetRowType(rows[r].Type);
            row->SetID(rows[r].ID);
            row->SetCode(S(rows[r].Code));
            row->SetOmschrijving(S(rows[r].Naam));
        }
        const struct
        {
            TColType Type;
            int ID;
            const char* Code;
        } cols[] = {{ctRowHeader, -1, "NAAM"}, {ctPeriode, 1, "P1"}, {ctOpmerking, -1, "OPM"}};
        for (int c = 0; c < 3; ++c) {
            Blad.ColInfo().Items(c)->SetColType(cols[c].Type);
            Blad.ColInfo().Items(c)->SetID(cols[c].ID);
            Blad.ColInfo().Items(c)->SetCode(S(cols[c].Code));
        }
        for (int r = 0; r < 6; ++r) {
            TCell* cell = Blad.GetCell(1, r);
            // Adding the row number makes each value show where it came from: for pupil 101, with
            // grade 7500, row 4 gives 7504, and for pupil 102, with 4000, it gives 4004.
            cell->SetCode(Sysutils::Format(S("Punt('WIS','P1') + %d"), {r}));
            cell->SetStyleCode(S("fiVak"));
            // Without decimals the exported text is the plain whole number, which the tests
            // compare literally.
            cell->Formatting().SetDecimals(0);
            // The inner quotes make this a text literal in the script, so the cell's value is opm.
            Blad.GetCell(2, r)->SetCode(S("'opm'"));
        }
        // The shortage condition is the constant True, so row 4 is short whatever the grade, and
        // its value is written with the mark in front: "*7504".
        TCell* kort = Blad.GetCell(1, 4);
        kort->SetTekortCode(S("True"));
        kort->Formatting().SetShowShortage(true);
        kort->Formatting().SetShortageCharBefore(S("*"));
        RekenbladHulp::CompileerEnLaad(Blad);
    }
};

// The first two pupils of the fixture class.
void VulLeerlingen(TQumoClientDataSet& leerlingen)
{
    // The definitions have to be complete before CreateDataSet, which makes the fields that the
    // loop below fills.
    leerlingen.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("LB_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("IU_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 50);
    leerlingen.FieldDefs().Add(S("LL_VOORNAAM"), TFieldType::ftString, 30);
    leerlingen.FieldDefs().Add(S("LB_KLASNUMMER"), TFieldType::ftInteger);
    leerlingen.CreateDataSet();
    const struct
    {
        int LL;
        const char* Naam;
        const char* Voornaam;
    } rows[] = {{101, "Peeters", "An"}, {102, "Maes", "Bart"}};
    // Pupil i gets LB_ID 200 + i, IU_ID 300 + i and class number i + 1, so the ids of the two
    // pupils cannot be mixed up unnoticed. The LL_ID values are those of the class grade matrix,
    // so the formulas find grades for them.
    for (int i = 0; i < 2; ++i) {
        leerlingen.Append();
        leerlingen.FieldByName(S("LL_ID"))->SetAsInteger(rows[i].LL);
        leerlingen.FieldByName(S("LB_ID"))->SetAsInteger(200 + i);
        leerlingen.FieldByName(S("IU_ID"))->SetAsInteger(300 + i);
        leerlingen.FieldByName(S("LL_NAAM"))->SetAsString(S(rows[i].Naam));
        leerlingen.FieldByName(S("LL_VOORNAAM"))->SetAsString(S(rows[i].Voornaam));
        leerlingen.FieldByName(S("LB_KLASNUMMER"))->SetAsInteger(i + 1);
        leerlingen.Post();
    }
}

// Builds the set with one bit per row type, at the position of the type's ordinal value. Order and
// repeats in the list make no difference.
TRowTypes Types(std::initializer_list<TRowType> types)
{
    TRowTypes result;
    for (TRowType t : types)
        result.set(size_t(t));
    return result;
}

// Returns exactly what the options write to a stream, so two maps can be compared byte for byte,
// including parts that have no getter in the test.
template <class T>
QByteArray MapBytes(const T& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    options.SaveToStream(buffer);
    return bytes;
}

// The bytes come in by value because QBuffer needs a modifiable array to work on; the caller's
// copy stays as it was. Loading goes into the given object, so a test can set values beforehand
// and see whether the stream replaces them.
template <class T>
void LaadMap(T& options, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    options.LoadFromStream(buffer);
}

// Writes each definition as name:type:size, with :R behind a required field, so one list
// comparison covers the names, order, types, sizes and required flags. A required integer field
// thus ends in ":0:R".
QStringList Velddefinities(const TFieldDefs& defs)
{
    QStringList result;
    for (const TFieldDef& def : defs.List()) {
        result.append(def.Name + QLatin1Char(':') + QString::number(int(def.DataType)) + QLatin1Char(':') +
                      QString::number(def.Size) + (def.Required ? S(":R") : QString()));
    }
    return result;
}

QString T(const TDataSet& data, const char* field)
{
    return data.FieldByName(S(field))->AsString();
}

// A null field gives -99 and not -1, because -1 is a value the export itself writes for an id it
// does not have.
int I(const TDataSet& data, const char* field)
{
    const TField* f = data.FieldByName(S(field));
    return f->IsNull() ? -99 : f->AsInteger();
}

// A per-row exporter over the fixture with the columns: P1, remarks, none.
void MaakRijExport(TRekenBladExport& export_, TExportBlad& blad, TQumoClientDataSet& leerlingen)
{
    // The exporter works with pointers to the sheet and the pupils. The callers declare both
    // before the exporter, so they are still there when it is destroyed.
    export_.SetRekenblad(&blad.Blad);
    export_.SetLeerlingen(&leerlingen);
    TRekenBladExportOptions& options = export_.Options();
    // Selects rows 1, 2, 4 and 5 of the fixture; the column header and the block fall outside
    // these types.
    options.SetRowTypes(Types({rtVakTotaal, rtVakOnderdeel}));
    options.ExportCols().Add()->AssignCol(blad.Blad.ColInfo().Items(1));
    options.ExportCols().Add()->AssignCol(blad.Blad.ColInfo().Items(2));
    // Without AssignCol this column has nothing to bind to, but it still gets its fields KOLOM3
    // and STIJL3.
    options.ExportCols().Add();
}

} // namespace

TEST(Rekenbladexport, FieldDefinitionsOfThePerRowExport)
{
    TExportBlad blad;
    TQumoClientDataSet leerlingen;
    TRekenBladExport export_;
    MaakRijExport(export_, blad, leerlingen);
    // Binding links the stored columns to those of the sheet, and the widths below follow from it:
    // 30 for the period, 255 for the remarks and 1 for the column without a link.
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());

    TFieldDefs defs;
    // The second argument decides how remarks are stored: false gives a text field of 255
    // characters, true a memo field, as checked at the end.
    export_.InitFieldDefs(defs, false);
    const int i = int(TFieldType::ftInteger);
    const int s = int(TFieldType::ftString);
    // The fixed fields come first, followed by a pair KOLOMn and STIJLn for each export column,
    // numbered from 1. The style is required, the value is not.
    const QStringList expected = {
        S("LL_ID:%1:0:R").arg(i),   S("LB_ID:%1:0:R").arg(i),    S("IU_ID:%1:0:R").arg(i),
        S("LIJNTYPE:%1:0:R").arg(i), S("VOLGORDE:%1:0:R").arg(i), S("RIJ:%1:0:R").arg(i),
        S("VAK:%1:128").arg(s),     S("VAKCODE:%1:10").arg(s),   S("VAKID:%1:0").arg(i),
        S("MA_ID:%1:0").arg(i),     S("MN_ID:%1:0").arg(i),      S("PS_ID:%1:0").arg(i),
        S("PS_CODE:%1:5").arg(s),   S("PS_NAAM:%1:50").arg(s),   S("PS_VOORNAAM:%1:50").arg(s),
        S("KOLOM1:%1:30").arg(s),   S("STIJL1:%1:0:R").arg(i),   S("KOLOM2:%1:255").arg(s),
        S("STIJL2:%1:0:R").arg(i),  S("KOLOM3:%1:1").arg(s),     S("STIJL3:%1:0:R").arg(i),
    };
    EXPECT_EQ(Velddefinities(defs), expected);

    TFieldDefs memo;
    export_.InitFieldDefs(memo, true);
    EXPECT_EQ(memo.Items(memo.IndexOf(S("KOLOM2"))).DataType, TFieldType::ftMemo);
}

TEST(Rekenbladexport, PerRowExportForEveryPupil)
{
    TExportBlad blad;
    TQumoClientDataSet leerlingen;
    VulLeerlingen(leerlingen);
    TIDMapList vakken;
    // Maps part 21 to its subject 10. Part 22 is left out of this map and of the teacher map on
    // purpose, to cover a row without either.
    vakken.Add(21, 10);
    TPersoneelMap leerkrachten;
    leerkrachten.AddMap(21, TPersoneelData{7, S("JAN"), S("Janssens"), S("Jan")});
    // This exporter walks through the pupils dataset and selects each pupil itself, unlike
    // TRekenBladExport, which the tests below give the ids of a single pupil.
    TLeerlingRekenBladExport export_;
    MaakRijExport(export_, blad, leerlingen);
    export_.SetVakIDMap(&vakken);
    export_.SetPersoneelMap(&leerkrachten);
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());

    TQumoClientDataSet data;
    export_.InitFieldDefs(data.FieldDefs(), true);
    data.CreateDataSet();
    export_.ExportToDataset(data);

    // Rows 1, 2, 4 and 5 per pupil, in sheet order, the numbering running on.
    ASSERT_EQ(data.RecordCount(), 8);
    const int rijen[] = {1, 2, 4, 5};
    const int grades[] = {7500, 4000};
    data.First();
    // Record n belongs to pupil n / 4 and to entry n % 4 of the rows. For n = 6 that is the second
    // pupil and row 4, so KOLOM1 must be "*4004" and VOLGORDE 7.
    for (int n = 0; n < 8; ++n, data.Next()) {
        const int l = n / 4;
        const int r = rijen[n % 4];
        SCOPED_TRACE(n);
        EXPECT_EQ(I(data, "VOLGORDE"), n + 1);
        EXPECT_EQ(I(data, "LL_ID"), 101 + l);
        EXPECT_EQ(I(data, "LB_ID"), 200 + l);
        EXPECT_EQ(I(data, "IU_ID"), 300 + l);
        // Every row names its pupil, for the report card's heading.
        EXPECT_EQ(T(data, "Naam"), l == 0 ? S("Peeters") : S("Maes"));
        EXPECT_EQ(T(data, "Voornaam"), l == 0 ? S("An") : S("Bart"));
        EXPECT_EQ(I(data, "Klasnummer"), l + 1);
        EXPECT_EQ(I(data, "RIJ"), r);
        // The row's own properties are compared with the sheet and not with literals, so they
        // follow the fixture when it changes.
        EXPECT_EQ(I(data, "LIJNTYPE"), int(blad.Blad.RowInfo().Items(r)->RowType()));
        EXPECT_EQ(T(data, "VAK"), blad.Blad.RowInfo().Items(r)->Omschrijving());
        EXPECT_EQ(T(data, "VAKCODE"), blad.Blad.RowInfo().Items(r)->Code());
        EXPECT_EQ(I(data, "VAKID"), blad.Blad.RowInfo().Items(r)->ID());
        const QString waarde = QString::number(grades[l] + r);
        // Row 4 is the row with the shortage mark, and the mark is part of the exported text.
        EXPECT_EQ(T(data, "KOLOM1"), r == 4 ? S("*") + waarde : waarde);
        EXPECT_EQ(I(data, "STIJL1"), Rekenblad::fiVak);
        EXPECT_EQ(T(data, "KOLOM2"), S("opm"));
        // The unbound column: empty, style 3.
        EXPECT_EQ(T(data, "KOLOM3"), QString());
        EXPECT_EQ(I(data, "STIJL3"), 3);
    }

    // Subject rows: MA_ID the row's id. Parts: the subject from the map (-1
    // when it has none) and the part's teacher.
    const struct
    {
        int RecNo;
        int MA;
        int MN;
        int PS;
        const char* Code;
        const char* Naam;
    } ids[] = {{1, 10, -1, -1, "", ""}, {2, 10, 21, 7, "JAN", "Janssens"}, {3, 11, -1, -1, "", ""},
               {4, -1, 22, -1, "", ""}};
    for (const auto& e : ids) {
        // Record numbers count from 1, so records 1 to 4 are the first pupil's rows 1, 2, 4 and 5.
        data.SetRecNo(e.RecNo);
        SCOPED_TRACE(e.RecNo);
        EXPECT_EQ(I(data, "MA_ID"), e.MA);
        EXPECT_EQ(I(data, "MN_ID"), e.MN);
        EXPECT_EQ(I(data, "PS_ID"), e.PS);
        EXPECT_EQ(T(data, "PS_CODE"), S(e.Code));
        EXPECT_EQ(T(data, "PS_NAAM"), S(e.Naam));
    }
    data.SetRecNo(2);
    EXPECT_EQ(T(data, "PS_VOORNAAM"), S("Jan"));
}

TEST(Rekenbladexport, RowPositionsNarrowTheSelectedTypes)
{
    struct TCase
    {
        QList<int> Posities;
        QList<int> Rijen;
    };
    // Positions and row types must both agree. {2, 5} are two parts and both stay, {2, 3} loses
    // row 3 because a block is not a selected type, and {0, 3} leaves nothing, which gives an
    // empty dataset and no error. In the other tests the list of positions is empty, and then the
    // types alone decide.
    const TCase cases[] = {{{2, 5}, {2, 5}}, {{2, 3}, {2}}, {{0, 3}, {}}};
    for (const TCase& c : cases) {
        TExportBlad blad;
        TQumoClientDataSet leerlingen;
        TRekenBladExport export_;
        MaakRijExport(export_, blad, leerlingen);
        for (int p : c.Posities)
            export_.Options().RowIDs().Add(p);
        // The plain exporter takes its pupil from these three ids; the pupils dataset stays empty
        // here. The grade 4000 in the values below shows that pupil 102 was used for the
        // calculation.
        export_.SetLLID(102);
        export_.SetLBID(201);
        export_.SetIUID(301);
        export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
        TQumoClientDataSet data;
        export_.InitFieldDefs(data.FieldDefs(), false);
        data.CreateDataSet();
        export_.ExportToDataset(data);

        QList<int> rijen;
        for (data.First(); !data.Eof(); data.Next()) {
            rijen.append(I(data, "RIJ"));
            EXPECT_EQ(I(data, "LL_ID"), 102);
            // Rows 2 and 5 must give 4002 and 4005; the one row with a shortage mark is in none of
            // the cases.
            EXPECT_EQ(T(data, "KOLOM1"), QString::number(4000 + I(data, "RIJ")));
        }
        EXPECT_EQ(rijen, c.Rijen) << c.Posities.size();
    }
}

TEST(Rekenbladexport, FormattingAndShortagesFollowTheMap)
{
    TExportBlad blad;
    TQumoClientDataSet leerlingen;
    TRekenBladExport export_;
    MaakRijExport(export_, blad, leerlingen);
    // Position 4 is the row with a shortage. With shortages switched off in the map its value is
    // "7504", where the export for every pupil writes "*7504".
    export_.Options().SetApplyTekorten(false);
    export_.Options().RowIDs().Add(4);
    export_.SetLLID(101);
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
    TQumoClientDataSet data;
    export_.InitFieldDefs(data.FieldDefs(), false);
    data.CreateDataSet();
    export_.ExportToDataset(data);
    ASSERT_EQ(data.RecordCount(), 1);
    EXPECT_EQ(T(data, "KOLOM1"), S("7504"));
}

TEST(Rekenbladexport, AFailingValueCancelsItsRecord)
{
    TExportBlad blad;
    // Row 4 is the third selected row, so two records are stored before the division by zero
    // occurs.
    blad.Blad.GetCell(1, 4)->SetCode(S("1 div 0"));
    // The fixture was already compiled with the old formula, so the new one needs a second
    // compilation.
    RekenbladHulp::CompileerEnLaad(blad.Blad);
    TQumoClientDataSet leerlingen;
    VulLeerlingen(leerlingen);
    TLeerlingRekenBladExport export_;
    MaakRijExport(export_, blad, leerlingen);
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
    TQumoClientDataSet data;
    export_.InitFieldDefs(data.FieldDefs(), false);
    data.CreateDataSet();
    EXPECT_THROW(export_.ExportToDataset(data), Exception);
    // Rows 1 and 2 of the first pupil are in; the failing row is not.
    EXPECT_EQ(data.State(), dsBrowse);
    EXPECT_EQ(data.RecordCount(), 2);
    data.Last();
    EXPECT_EQ(I(data, "RIJ"), 2);

    // With calculation errors ignored the value is empty and the export runs.
    blad.Blad.SetIgnoreCalcErrors(true);
    TQumoClientDataSet all;
    export_.InitFieldDefs(all.FieldDefs(), false);
    all.CreateDataSet();
    // The same exporter and bindings are used again with a new dataset; the failed run leaves
    // nothing behind that stops this one.
    export_.ExportToDataset(all);
    EXPECT_EQ(all.RecordCount(), 8);
}

TEST(Rekenbladexport, AFormulaThatDoesNotEndStopsTheExportWithItsCell)
{
    // The budget every script runs under, made small for the test.
    const qint64 saved = TScriptExec::DefaultInstructionBudget();
    // Has to be set before the fixture is built and compiled. The default goes back right after
    // the compilation, and the message still speaks of 100.000 steps, so the sheet keeps the
    // budget it got in between.
    TScriptExec::SetDefaultInstructionBudget(100000);
    TExportBlad blad;
    // Result goes from 0 to 1, 2 and on to 7, and then 7 mod 7 + 1 gives 1 again. It stays between
    // 1 and 7, so the condition holds forever without an overflow that could end the loop.
    blad.Blad.GetCell(1, 4)->SetCode(S("Begin\n  Result := 0;\n  while Result >= 0 do\n    Result := Result mod 7 + 1;\nEnd;"));
    RekenbladHulp::CompileerEnLaad(blad.Blad);
    TScriptExec::SetDefaultInstructionBudget(saved);
    TQumoClientDataSet leerlingen;
    VulLeerlingen(leerlingen);
    TLeerlingRekenBladExport export_;
    MaakRijExport(export_, blad, leerlingen);
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
    // Ignoring calculation errors does not hide a formula that does not end.
    blad.Blad.SetIgnoreCalcErrors(true);
    // B5 is column 1, row 4, counted from zero. The line number in the message is not fixed here:
    // the check takes the text before the percent sign as the beginning and the last sentence as
    // the end.
    const QString expected = S("De berekening van cel B5 is gestopt: ze duurde langer dan 100.000 stappen (in B5, regel %1). "
                               "Kijk na of elke lus in de formules eindigt.");
    // The second round uses the same compiled sheet with a new dataset, to see that the stop is
    // remembered between exports.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TQumoClientDataSet data;
        export_.InitFieldDefs(data.FieldDefs(), false);
        data.CreateDataSet();
        try {
            export_.ExportToDataset(data);
            ADD_FAILURE() << "no error";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().startsWith(expected.section(QLatin1Char('%'), 0, 0))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(S("Kijk na of elke lus in de formules eindigt."))) << e.Message().toStdString();
        }
        // The rows before the cell are in; a second export stops at once,
        // before spending the budget again.
        EXPECT_EQ(data.RecordCount(), attempt == 0 ? 2 : 0);
    }
    // The formula put right and compiled again, the export runs.
    blad.Blad.GetCell(1, 4)->SetCode(S("40"));
    // Compiling again also lifts the remembered stop; with the constant 40 in the cell all eight
    // records come through.
    RekenbladHulp::CompileerEnLaad(blad.Blad);
    TQumoClientDataSet all;
    export_.InitFieldDefs(all.FieldDefs(), false);
    all.CreateDataSet();
    export_.ExportToDataset(all);
    EXPECT_EQ(all.RecordCount(), 8);
}

TEST(Rekenbladexport, OverviewRecords)
{
    TExportBlad blad;
    TQumoClientDataSet leerlingen;
    VulLeerlingen(leerlingen);
    TOverzichtRekenBladExport export_;
    export_.SetRekenblad(&blad.Blad);
    export_.SetLeerlingen(&leerlingen);
    TOverzichtRekenBladExportOptions& options = export_.Options();
    // Pairs of column and row. In the overview each chosen cell becomes a field, so KOLOM1 is the
    // period's value in row 1 and KOLOM2 the one in row 2.
    const std::pair<int, int> cells[] = {{1, 1}, {1, 2}};
    for (const auto& [c, r] : cells) {
        TExportCell* cell = options.ExportCells().Add();
        cell->AssignCol(blad.Blad.ColInfo().Items(c));
        cell->AssignRow(blad.Blad.RowInfo().Items(r));
    }
    // One summary cell against two export cells: it lands in KOLOM1 because the two lists are
    // matched by position.
    TExportCell* som = options.SummaryCells().Add();
    som->AssignCol(blad.Blad.ColInfo().Items(1));
    som->AssignRow(blad.Blad.RowInfo().Items(5));
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());

    TQumoClientDataSet data;
    export_.InitFieldDefs(data.FieldDefs(), false);
    // In the overview the pupil's class number and names stand before the value fields; these four
    // checks pin where the one group ends and the other begins.
    EXPECT_EQ(data.FieldDefs().Items(5).Name, S("Klasnummer"));
    EXPECT_EQ(data.FieldDefs().Items(6).Name, S("Naam"));
    EXPECT_EQ(data.FieldDefs().Items(7).Name, S("Voornaam"));
    EXPECT_EQ(data.FieldDefs().Items(8).Name, S("KOLOM1"));
    data.CreateDataSet();
    export_.ExportToDataset(data);

    // Two heading records, one record per pupil and one for the summary.
    ASSERT_EQ(data.RecordCount(), 5);
    const struct
    {
        int Type;
        int LL;
        const char* K1;
        const char* K2;
        int S1;
        int S2;
        const char* Naam;
    } expected[] = {
        {0, -1, "P1", "P1", 4, 4, ""},
        {1, -1, "WIS", "ALG", 4, 4, ""},
        {2, 101, "7501", "7502", 1, 1, "Peeters"},
        {2, 102, "4001", "4002", 1, 1, "Maes"},
        // The summary: the last pupil's ids; the second field has no
        // summary cell and holds what an unbound cell writes.
        {3, 102, "4005", "", 1, 3, ""},
    };
    data.First();
    for (int n = 0; n < 5; ++n, data.Next()) {
        SCOPED_TRACE(n);
        EXPECT_EQ(I(data, "LIJNTYPE"), expected[n].Type);
        EXPECT_EQ(I(data, "VOLGORDE"), n + 1);
        EXPECT_EQ(I(data, "LL_ID"), expected[n].LL);
        EXPECT_EQ(T(data, "KOLOM1"), S(expected[n].K1));
        EXPECT_EQ(T(data, "KOLOM2"), S(expected[n].K2));
        EXPECT_EQ(I(data, "STIJL1"), expected[n].S1);
        EXPECT_EQ(I(data, "STIJL2"), expected[n].S2);
        EXPECT_EQ(T(data, "Naam"), S(expected[n].Naam));
    }
    data.SetRecNo(4);
    EXPECT_EQ(T(data, "Voornaam"), S("Bart"));
    EXPECT_EQ(I(data, "Klasnummer"), 2);
    EXPECT_EQ(I(data, "LB_ID"), 201);

    // More summary cells than export cells: the summary has no field.
    options.SummaryCells().Add();
    options.SummaryCells().Add();
    TQumoClientDataSet short_;
    export_.InitFieldDefs(short_.FieldDefs(), false);
    short_.CreateDataSet();
    EXPECT_THROW(export_.ExportToDataset(short_), EDatabaseError);
}

TEST(Rekenbladexport, MapStreamsRoundTrip)
{
    TExportBlad blad;
    TRekenBladExportOptions rij;
    // The settings are given values that can be told apart after loading, so that a field skipped
    // by the stream shows up.
    rij.SetApplyFormatting(false);
    rij.SetApplyTekorten(false);
    rij.SetAlternateStyles(true);
    TFontDef font;
    font.SetName(S("Verdana"));
    // Switching on the own styles above is what makes the list exist; with the switch off Styles()
    // is null.
    rij.Styles()->AddDef(font)->SetName(S("Eigen"));
    rij.SetRowTypes(Types({rtUnknown, rtVakOnderdeel}));
    rij.RowIDs().Add(2);
    rij.RowIDs().Add(5);
    rij.ExportCols().Add()->AssignCol(blad.Blad.ColInfo().Items(2));
    // A column without a link must survive as well, and comes back with index -1.
    rij.ExportCols().Add();

    const QByteArray bytes = MapBytes(rij);
    TRekenBladExportOptions terug;
    LaadMap(terug, bytes);
    EXPECT_FALSE(terug.ApplyFormatting());
    EXPECT_FALSE(terug.ApplyTekorten());
    // Fatal on purpose: without own styles the next line would go through a null pointer.
    ASSERT_TRUE(terug.AlternateStyles());
    EXPECT_EQ(terug.Styles()->Items(0)->Name(), S("Eigen"));
    EXPECT_EQ(terug.RowTypes(), rij.RowTypes());
    EXPECT_EQ(terug.RowIDs().GetAsString(), S("2,5"));
    ASSERT_EQ(terug.ExportCols().Count(), 2);
    EXPECT_EQ(terug.ExportCols().Items(0)->ColIndex(), 2);
    EXPECT_EQ(terug.ExportCols().Items(0)->ColCode(), S("OPM"));
    EXPECT_EQ(terug.ExportCols().Items(1)->ColIndex(), -1);
    // Saving the loaded map again must give the same bytes, which also covers what the checks
    // above do not look at.
    EXPECT_EQ(MapBytes(terug), bytes);
    // The row-type byte: rtUnknown in bit 7, rtVakOnderdeel (5) in bit 2.
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("84000000")));

    // Switching the own styles off drops the list from the stream.
    terug.SetAlternateStyles(false);
    EXPECT_EQ(terug.Styles(), nullptr);
    TRekenBladExportOptions zonder;
    LaadMap(zonder, MapBytes(terug));
    EXPECT_FALSE(zonder.AlternateStyles());

    TOverzichtRekenBladExportOptions overzicht;
    TExportCell* cell = overzicht.ExportCells().Add();
    cell->AssignCol(blad.Blad.ColInfo().Items(1));
    cell->AssignRow(blad.Blad.RowInfo().Items(4));
    // Just the column is assigned, so the row index of this summary cell must come back as -1.
    overzicht.SummaryCells().Add()->AssignCol(blad.Blad.ColInfo().Items(1));
    const QByteArray overzichtBytes = MapBytes(overzicht);
    TOverzichtRekenBladExportOptions overzichtTerug;
    LaadMap(overzichtTerug, overzichtBytes);
    ASSERT_EQ(overzichtTerug.ExportCells().Count(), 1);
    EXPECT_EQ(overzichtTerug.ExportCells().Items(0)->RowIndex(), 4);
    EXPECT_EQ(overzichtTerug.ExportCells().Items(0)->RowCode(), S("FR"));
    EXPECT_EQ(overzichtTerug.ExportCells().Items(0)->RowID(), 11);
    EXPECT_EQ(overzichtTerug.SummaryCells().Items(0)->RowIndex(), -1);
    EXPECT_EQ(MapBytes(overzichtTerug), overzichtBytes);

    // Through a blob.
    TQumoClientDataSet data;
    data.FieldDefs().Add(S("MR_DEFINITIE"), TFieldType::ftBlob);
    data.CreateDataSet();
    data.Append();
    // The field is written while the appended record is still open; Post stores it before it is
    // read back.
    rij.SaveToBlobField(*data.FieldByName(S("MR_DEFINITIE")));
    data.Post();
    TRekenBladExportOptions uitBlob;
    uitBlob.LoadFromBlobField(*data.FieldByName(S("MR_DEFINITIE")));
    // The map in rij has not changed since its bytes were taken, so the way through the blob must
    // give the same stream.
    EXPECT_EQ(MapBytes(uitBlob), bytes);
}

TEST(Rekenbladexport, Version1MapKeepsShortagesOn)
{
    TRekenBladExportOptions map;
    // Switched off first, so that the check below proves that loading an old map switches
    // shortages on, and not that the value was left alone.
    map.SetApplyTekorten(false);
    LaadMap(map, LeesHexFixture(S("export/map_v1.hex")));
    EXPECT_TRUE(map.ApplyTekorten());
    EXPECT_FALSE(map.ApplyFormatting());
    EXPECT_FALSE(map.AlternateStyles());
    EXPECT_EQ(map.RowTypes(), Types({rtVakTotaal, rtVakOnderdeel}));
    EXPECT_EQ(map.RowIDs().GetAsString(), S("2,5"));
    ASSERT_EQ(map.ExportCols().Count(), 2);
    // The first column was stored with its position, id and code; the second has no link, hence
    // the index -1.
    EXPECT_EQ(map.ExportCols().Items(0)->ColIndex(), 1);
    EXPECT_EQ(map.ExportCols().Items(0)->ColID(), 1);
    EXPECT_EQ(map.ExportCols().Items(0)->ColCode(), S("P1"));
    EXPECT_EQ(map.ExportCols().Items(1)->ColIndex(), -1);

    // A version this program does not know is refused.
    QByteArray newer = LeesHexFixture(S("export/map_v1.hex"));
    // The version is in the first byte of the stream, so changing that byte alone is enough to
    // have the whole map refused.
    newer[0] = 3;
    TRekenBladExportOptions other;
    EXPECT_THROW(LaadMap(other, newer), ERapporten);
}

TEST(Rekenbladexport, BindingByPositionOrCode)
{
    TExportBlad blad;
    TRekenBladExport export_;
    export_.SetRekenblad(&blad.Blad);
    TExportCol* byCode = export_.Options().ExportCols().Add();
    // A column without a position is found by its code, and upper and lower case do not matter:
    // "opm" finds the column with code "OPM".
    byCode->SetColCode(S("opm"));
    TExportCol* byPosition = export_.Options().ExportCols().Add();
    // Position and code disagree here: position 1 is the period, the code belongs to column 2. The
    // position wins.
    byPosition->SetColIndex(1);
    byPosition->SetColCode(S("OPM"));
    export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
    EXPECT_EQ(byCode->Col(), blad.Blad.ColInfo().Items(2));
    EXPECT_EQ(byPosition->Col(), blad.Blad.ColInfo().Items(1));

    // A stored position beyond the sheet raises the list's index error.
    byPosition->SetColIndex(3);
    try {
        export_.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo());
        FAIL() << "gebonden";
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: index 3 ligt buiten de lijst van 3 elementen."));
    }
    TOverzichtRekenBladExport overzicht;
    TExportCell* cell = overzicht.Options().ExportCells().Add();
    // Rows are checked in the same way: the sheet has rows 0 to 5. Binding uses the lists passed
    // in, so this exporter needs no sheet of its own.
    cell->SetRowIndex(6);
    EXPECT_THROW(overzicht.BindCells(blad.Blad.ColInfo(), blad.Blad.RowInfo()), ERapporten);
}

TEST(Rekenbladexport, TeacherMapKeepsItsRecords)
{
    TPersoneelMap map;
    map.AddMap(21, TPersoneelData{7, S("JAN"), S("Janssens"), S("Jan")});
    // The same part a second time replaces the teacher and adds no second record, so the count
    // stays at 1.
    map.AddMap(21, TPersoneelData{8, S("PIET"), S("Pieters"), S("Piet")});
    EXPECT_EQ(map.Count(), 1);
    // Fatal on purpose, since the next line reads through this pointer. A part that is not in the
    // map gives a null pointer, so a caller has to test for it.
    ASSERT_NE(map.GetPersoneelData(21), nullptr);
    EXPECT_EQ(map.GetPersoneelData(21)->Code, S("PIET"));
    EXPECT_EQ(map.GetPersoneelData(22), nullptr);
    map.Clear();
    EXPECT_EQ(map.GetPersoneelData(21), nullptr);
}
