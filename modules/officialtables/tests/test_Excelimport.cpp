// The Excel import underneath the concordance, over workbooks written by
// another writer (tests/data/excel, made with openpyxl): rows into a local
// dataset by a column map, the key that decides between adding and
// editing, skipped unchanged rows, the errors, the worksheet choice and the
// export script.

#include "Concordantieimport.h"
#include "Dlgexportdata.h"
#include "Excelimport.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include "Modaldialogs.h"
#include "Qtprint.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Selectitemform.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name is relative to the excel folder under the test data directory, so a case gives only the
// file name.
QString Fixture(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/excel/") + S(name);
}

// An empty in-memory dataset with only the two text fields the column maps fill. The caller owns
// it and must keep it alive during the import, which gets a bare pointer to it.
std::unique_ptr<TQumoClientDataSet> Codes()
{
    auto dataSet = std::make_unique<TQumoClientDataSet>();
    dataSet->FieldDefs().Add(S("CODE"), TFieldType::ftString, 10);
    dataSet->FieldDefs().Add(S("NAAM"), TFieldType::ftString, 40);
    dataSet->CreateDataSet();
    return dataSet;
}

// Gives each record as CODE|NAAM in dataset order, so one comparison covers content and order. It
// walks the dataset's own cursor and leaves it at the end, so a caller can't count on the current
// record afterwards.
QStringList Rows(TDataSet& dataSet)
{
    QStringList rows;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        rows << dataSet.FieldByName(S("CODE"))->AsString() + S("|") + dataSet.FieldByName(S("NAAM"))->AsString();
    return rows;
}

TEST(ExcelImport, RowsGoIntoTheDatasetByTheColumnMap)
{
    struct TCase
    {
        const char* Sheet;
        // Counted from zero: 0 takes the sheet's first row too, 1 passes over it.
        int StartAtRow;
        bool Key;
        bool OnlyChanged;
        QStringList Rows;
        int Imported, Added, Edited;
    };
    // In the second case the start at row 1 passes over "A1 Eerste", so the later "A1 Eerste bis"
    // finds no stored A1 and is added: 4 added, 0 edited. Its sheet name in small letters still
    // finds "Codes".
    const QList<TCase> cases = {
        // Without a key every row is added, the first one too.
        {"Codes", 0, false, false,
         {S("A1|Eerste"), S("b2|Tweede"), S("3|Derde"), S("4|Vierde"), S("A1|Eerste bis")}, 5, 5, 0},
        // The key (any case) edits the row of the same code.
        {"codes", 1, true, false, {S("b2|Tweede"), S("3|Derde"), S("4|Vierde"), S("A1|Eerste bis")}, 4, 4, 0},
        // A sheet that ends before the first row imports nothing.
        {"Kort", 5, false, false, {}, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sheet);
        // A new dataset for each case, because rows left by the previous one would change both the
        // key matches and the row list.
        auto dataSet = Codes();
        TExcelImport import;
        import.SetFileName(Fixture("basis.xlsx"));
        import.SetWorkSheet(S(c.Sheet));
        import.SetDataset(dataSet.get());
        import.SetStartAtRow(c.StartAtRow);
        import.SetOnlyChangedRows(c.OnlyChanged);
        import.FieldMap().AddMapItem(S("CODE"), 0, c.Key);
        import.FieldMap().AddMapItem(S("NAAM"), 1, false);
        // Counts the progress calls. The check at the end expects one for each imported row, so
        // none when the sheet ends before the start row.
        int progress = 0;
        import.OnProgress = [&](TExcelImport&) { ++progress; };
        import.Import();
        EXPECT_EQ(Rows(*dataSet), c.Rows);
        EXPECT_EQ(import.ImportCount(), c.Imported);
        EXPECT_EQ(import.AddCount(), c.Added);
        EXPECT_EQ(import.EditCount(), c.Edited);
        EXPECT_EQ(import.ErrorCount(), 0);
        EXPECT_TRUE(import.Log().isEmpty());
        // The busy state has to be gone once Import returns, since the setters refuse changes
        // while it is on.
        EXPECT_FALSE(import.Busy());
        EXPECT_EQ(progress, c.Imported);
    }
}

TEST(ExcelImport, AKeyEditsTheRowAndAnUnchangedRowIsSkippedButCounted)
{
    auto dataSet = Codes();
    // One stored row that differs from the sheet in code case and name, and one that matches the
    // sheet once its code is in capitals.
    for (const auto& [code, naam] : {std::pair{"a1", "Oud"}, std::pair{"B2", "Tweede"}}) {
        dataSet->Append();
        dataSet->FieldByName(S("CODE"))->SetAsString(S(code));
        dataSet->FieldByName(S("NAAM"))->SetAsString(S(naam));
        dataSet->Post();
    }
    TExcelImport import;
    import.SetFileName(Fixture("basis.xlsx"));
    import.SetWorkSheet(S("Codes"));
    import.SetDataset(dataSet.get());
    import.SetOnlyChangedRows(true);
    import.FieldMap().AddMapItem(S("CODE"), 0, true);
    import.FieldMap().AddMapItem(S("NAAM"), 1, false);
    // The codes are read in capitals: "A1 Eerste" edits "a1 Oud" (the code's
    // case differs), "B2 Tweede" equals the stored row and is skipped, the
    // last "A1" edits again.
    import.FieldMap()[0]->OnGetCellValue = [](TColFieldMapItem&, TField*, QString& text) { text = text.toUpper(); };
    import.Import();
    // An edit writes the key field as well: "a1|Oud" becomes "A1|Eerste" and then "A1|Eerste bis".
    // It keeps its place in front, and the new codes 3 and 4 come after the stored rows.
    EXPECT_EQ(Rows(*dataSet), (QStringList{S("A1|Eerste bis"), S("B2|Tweede"), S("3|Derde"), S("4|Vierde")}));
    // The skipped row counts as imported too: 2 added, 2 edited and 1 skipped make 5.
    EXPECT_EQ(import.ImportCount(), 5);
    EXPECT_EQ(import.AddCount(), 2);
    EXPECT_EQ(import.EditCount(), 2); // A1 twice; B2 skipped
}

TEST(ExcelImport, OnlyTheLastUniqueItemIsTheKey)
{
    TColFieldMapItems items;
    TColFieldMapItem* a = items.AddMapItem(S("CODE"), 0, true);
    TColFieldMapItem* b = items.AddMapItem(S("NAAM"), 1, true);
    // Adding the second unique item took the mark away from the first: a list keeps one key at
    // most. The first pointer is still used here, so adding an item must not move the earlier
    // ones.
    EXPECT_FALSE(a->Unique());
    EXPECT_TRUE(b->Unique());
    // Assign copies the field name, the column and the key mark. As the mark can sit on one item
    // only, the source loses it, although the rest of the source is just read.
    a->Assign(*b);
    EXPECT_TRUE(a->Unique());
    EXPECT_FALSE(b->Unique());
    EXPECT_EQ(a->FieldName(), S("NAAM"));
    EXPECT_EQ(a->Column(), 1);
}

TEST(ExcelImport, ErrorsBeforeTheRowsEndTheImportAndRowErrorsAreCounted)
{
    auto dataSet = Codes();
    // Runs an import that is valid except for what the case spoils, and gives the text of the
    // error. Each call has its own import, so one broken setting can't reach the next case.
    const auto message = [&](const std::function<void(TExcelImport&)>& prepare) {
        TExcelImport import;
        import.SetDataset(dataSet.get());
        import.SetFileName(Fixture("basis.xlsx"));
        import.FieldMap().AddMapItem(S("CODE"), 0, false);
        // Comes after the valid settings, so that the case overrides them.
        prepare(import);
        try {
            import.Import();
        } catch (const Exception& e) {
            // An import that ends in an exception must release the busy state as well, or the
            // object could not be set up again.
            EXPECT_FALSE(import.Busy());
            return e.Message();
        }
        // Empty means that nothing was raised, which is why the case without a fixed text checks
        // for a message that is not empty.
        return QString();
    };
    EXPECT_EQ(message([](TExcelImport& i) { i.SetFileName(QString()); }), S("No filename set to import data from "));
    EXPECT_EQ(message([](TExcelImport& i) { i.SetDataset(nullptr); }), S("No dataset to import data to"));
    EXPECT_EQ(message([](TExcelImport& i) { i.SetWorkSheet(S("Bestaat niet")); }),
              S("No such worksheet in spreadsheet: Bestaat niet"));
    EXPECT_TRUE(message([](TExcelImport& i) { i.FieldMap().AddMapItem(S("GEEN_VELD"), 1, false); }).contains(S("GEEN_VELD")));
    // A file that is no workbook is refused before any row.
    EXPECT_FALSE(message([](TExcelImport& i) { i.SetFileName(Fixture("maak_fixtures.py")); }).isEmpty());
    // The cases above share this dataset, so one count shows that none of them wrote a row before
    // its error.
    EXPECT_EQ(dataSet->RecordCount(), 0);

    // A row that fails is logged, counted and cancelled; the others follow.
    TExcelImport import;
    import.SetFileName(Fixture("basis.xlsx"));
    import.SetWorkSheet(S("Codes"));
    import.SetDataset(dataSet.get());
    import.FieldMap().AddMapItem(S("CODE"), 0, false);
    TColFieldMapItem* naam = import.FieldMap().AddMapItem(S("NAAM"), 1, false);
    // The handler takes over the storing of the value and so has to set the field itself. Raising
    // for one name makes exactly one row of the sheet fail.
    naam->OnGetFieldValue = [](TColFieldMapItem&, TField* field, const QString& text) {
        if (text == S("Derde"))
            Qumoutils::RaiseQumoError(S("geen derde"));
        field->SetAsString(text);
    };
    import.OnImportRow = [](TExcelImport& sender) {
        // Changing the file while busy is refused.
        EXPECT_THROW(sender.SetFileName(S("x.xlsx")), Exception);
    };
    import.Import();
    EXPECT_EQ(import.ErrorCount(), 1);
    // The row number in the log counts from zero: A1 is row 0, b2 is row 1 and "Derde" is row 2.
    EXPECT_EQ(import.Log(), QStringList{S("An error occurred when importing row 2: geen derde")});
    EXPECT_EQ(import.AddCount(), 4);
    // The failed row is part of the import count: 4 added and 1 failed make 5. The dataset holds
    // only the 4, so the cancelled row left nothing behind.
    EXPECT_EQ(import.ImportCount(), 5);
    EXPECT_EQ(dataSet->RecordCount(), 4);
    try {
        // The lookup answers -1 for a code it does not know, and GetIDFromCode turns that into an
        // error naming both the code and the field.
        TExcelImport::GetIDFromCode(S("X9"), S("CODE"), [](const QString&) { return qint64(-1); });
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("\"X9\" is not a valid code for field CODE"));
    }
}

TEST(ExcelImport, TheWorksheetChoice)
{
    // A proposed sheet that exists is taken without asking, in any case.
    EXPECT_EQ(Excelwerkblad::SelectWorkSheet(nullptr, Fixture("basis.xlsx"), S("codes"), false), S("Codes"));
    // Another one asks, with every sheet in workbook order; cancel gives "".
    QStringList lines;
    // The first function opens the modal dialog and waits in it, the second works the dialog. It
    // has to press a button, because the first one returns only when the dialog closes.
    EXPECT_TRUE(Modaldialogs::Answer<TSelectItemForm>(
        [&] { EXPECT_EQ(Excelwerkblad::SelectWorkSheet(nullptr, Fixture("basis.xlsx"), S("Elders"), false), QString()); },
        [&](TSelectItemForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), S("Selecteer een werkblad"));
            for (int i = 0; i < dialog.Items()->count(); ++i)
                lines << dialog.Items()->item(i)->text();
            dialog.BCancel()->click();
        }));
    EXPECT_EQ(lines, (QStringList{S("Info"), S("Codes"), S("Kort")}));
    // Asking is forced: the proposed one is chosen and OK takes it.
    EXPECT_TRUE(Modaldialogs::Answer<TSelectItemForm>(
        [&] { EXPECT_EQ(Excelwerkblad::SelectWorkSheet(nullptr, Fixture("basis.xlsx"), S("Kort"), true), S("Kort")); },
        [&](TSelectItemForm& dialog) {
            // Counted from zero in workbook order: Info is 0, Codes is 1, Kort is 2.
            EXPECT_EQ(dialog.ItemIndex(), 2);
            dialog.BOK()->click();
        }));
}

TEST(ExcelImport, TheExportDialogAndTheScript)
{
    TExportDialogForm dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Export data"));
    dialog.Init(true);
    // When updating is forced the choice is on and locked; otherwise it starts off and the user
    // may change it. The second Init shows that the same dialog can be set up again.
    EXPECT_TRUE(dialog.Update());
    EXPECT_FALSE(dialog.CBupdate->isEnabled());
    dialog.Init(false);
    EXPECT_FALSE(dialog.Update());
    EXPECT_TRUE(dialog.CBupdate->isEnabled());

    // The codes carry a space on both sides and the first value holds a quote, so the first line
    // shows the trimming and the doubling of quotes: 00'12 becomes 00''12.
    QList<Concordantie::TPaar> paren;
    for (int i = 0; i < 250; ++i)
        paren.append({S(" 0000%1 ").arg(i, 4, 10, QLatin1Char('0')), i == 0 ? S("00'12") : S("000123")});
    const QByteArray script = Concordantie::ExportScript(paren);
    // Lines end in CR LF, so splitting on the line feed leaves the CR at the end of each expected
    // line.
    const QList<QByteArray> lines = script.split('\n');
    EXPECT_TRUE(script.endsWith("\r\n"));
    EXPECT_EQ(lines.first(), QByteArray("EXECUTE PROCEDURE IMPORTEENHVWOMODULECONCORDANTIE('00000000', '00''12');\r"));
    EXPECT_EQ(lines.at(100), QByteArray("Display Concordantie VWO Module / Eenheid aanpassen (100);\r"));
    EXPECT_EQ(lines.at(201), QByteArray("Display Concordantie VWO Module / Eenheid aanpassen (200);\r"));
    EXPECT_EQ(script.count("Display"), 2);
    EXPECT_TRUE(Concordantie::ExportScript({}).isEmpty());
}

TEST(ExcelImport, TheConversionsOfTheConcordance)
{
    struct TCase
    {
        const char* Cel;
        const char* Vier;
    };
    // A whole number is filled up to four digits and a longer one is kept. Text, an empty cell and
    // a decimal count as -1, which with four digits is written "-0001".
    for (const TCase& c : {TCase{"123", "0123"}, TCase{"45", "0045"}, TCase{"12345", "12345"}, TCase{"abc", "-0001"},
                           TCase{"", "-0001"}, TCase{"4,5", "-0001"}})
        EXPECT_EQ(Concordantie::VierCijfers(S(c.Cel)), S(c.Vier)) << c.Cel;
    EXPECT_EQ(Concordantie::Opvullen(S("0123"), 6), S("000123"));
    EXPECT_EQ(Concordantie::Opvullen(S("0045"), 8), S("00000045"));
    EXPECT_EQ(Concordantie::SoortVanAntwoord(S("J")), 1);
    EXPECT_EQ(Concordantie::SoortVanAntwoord(S("n")), 2);
    try {
        // The whole answer has to be J or N; a word that merely starts with the letter is refused.
        Concordantie::SoortVanAntwoord(S("ja"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Geen geldig antwoord. Enkel J of N"));
    }
}

} // namespace
