// The OLAP cube: a fixture of pupils pivoted by class and sex with counts
// and sums checked cell by cell, totals, filters, collapsed members, the
// layout saved and read back, an unreadable layout giving the default and
// its notice, and the frame's print and preview of the shown slice.
#include "widgets/Fraolap.h"
#include "widgets/Qumoolap.h"

#include "Pdftext.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "reportview/Reportpreview.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pupils: class, sex, birth date, hours and a number.
void FillLeerlingen(TDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("KL_CODE"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("LL_GESLACHT"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("LL_GEBOORTEDATUM"), TFieldType::ftDate);
    ds.FieldDefs().Add(QStringLiteral("UREN"), TFieldType::ftFloat);
    ds.FieldDefs().Add(QStringLiteral("PUNTEN"), TFieldType::ftInteger);
    ds.CreateDataSet();
    // The order and gaps matter to the tests: 2A comes before 1B, so sorted members can't be an
    // accident of input order, and one pupil has an empty sex. No pupil is 1B with M, which gives
    // an empty cell. The hours add up to 12.25 and the points to 31.
    const struct
    {
        const char* Klas;
        const char* Geslacht;
        QDate Geboren;
        double Uren;
        int Punten;
    } rows[] = {
        {"1A", "M", QDate(2013, 3, 1), 1.5, 10}, {"1A", "V", QDate(2013, 5, 2), 2.25, 7},
        {"1A", "M", QDate(2012, 1, 9), 1.0, 3},  {"2A", "V", QDate(2012, 7, 4), 4.0, 8},
        {"1B", "V", QDate(2013, 2, 2), 0.5, 1},  {"2A", "", QDate(2011, 9, 9), 3.0, 2},
    };
    for (const auto& row : rows) {
        ds.Append();
        ds.FieldByName(QStringLiteral("KL_CODE"))->SetAsString(QString::fromLatin1(row.Klas));
        ds.FieldByName(QStringLiteral("LL_GESLACHT"))->SetAsString(QString::fromLatin1(row.Geslacht));
        ds.FieldByName(QStringLiteral("LL_GEBOORTEDATUM"))->SetAsDate(row.Geboren);
        ds.FieldByName(QStringLiteral("UREN"))->SetAsFloat(row.Uren);
        ds.FieldByName(QStringLiteral("PUNTEN"))->SetAsInteger(row.Punten);
        ds.Post();
    }
    // Only the two dimension fields get a label of their own. The others keep their field name,
    // which is why the tests expect headings such as "Som UREN" and "LL_GEBOORTEDATUM".
    ds.FieldByName(QStringLiteral("KL_CODE"))->SetDisplayLabel(QStringLiteral("Klas"));
    ds.FieldByName(QStringLiteral("LL_GESLACHT"))->SetDisplayLabel(QStringLiteral("Geslacht"));
}

// Base layout that the tests copy and change. The count needs no field, so its name is empty. The
// order of the measures fixes their index in a slice: 0 is the count, 1 the sum of the hours.
TOLAPDefinition KlasPerGeslacht()
{
    TOLAPDefinition def;
    def.Rows = {QStringLiteral("KL_CODE")};
    def.Columns = {QStringLiteral("LL_GESLACHT")};
    def.Measures = {{TOLAPMeasureKind::mkCount, QString()}, {TOLAPMeasureKind::mkSum, QStringLiteral("UREN")}};
    return def;
}

// Every cell of a slice as "row|column: texts of the measures".
QStringList Cells(const TOLAPSlice& slice)
{
    QStringList cells;
    // Index -1 stands for the total in both directions, so starting there lists the total row
    // first and, in each row, the total column first.
    for (int r = -1; r < slice.RowCount(); ++r)
        for (int c = -1; c < slice.ColumnCount(); ++c) {
            if (!slice.HasData(r, c))
                continue;
            QStringList values;
            for (int m = 0; m < slice.Measures.size(); ++m)
                values << slice.Text(r, c, m);
            // A slice without column dimensions still has one column, whose member list is empty.
            // It joins to an empty text, giving lines such as "1A|: 1 2,25" beside "1A|Totaal: 1
            // 2,25".
            cells << (r < 0 ? QStringLiteral("Totaal") : slice.RowMembers[r].join(u'/')) + u'|'
                         + (c < 0 ? QStringLiteral("Totaal") : slice.ColumnMembers[c].join(u'/')) + QStringLiteral(": ")
                         + values.join(u' ');
        }
    return cells;
}

} // namespace

TEST(Olap, TwoDimensionsCountAndSumEveryCellWithTotals)
{
    TDataSet ds;
    FillLeerlingen(ds);
    // Puts the cursor on record 6 first, so that a pivot that walked the records and left the
    // cursor elsewhere would be noticed.
    ds.Last();
    const TOLAPSlice slice = Qumoolap::Pivot(ds, KlasPerGeslacht());
    EXPECT_EQ(ds.RecNo(), 6); // the cursor stays
    EXPECT_EQ(slice.RowMembers, (QList<QStringList>{{"1A"}, {"1B"}, {"2A"}}));
    EXPECT_EQ(slice.ColumnMembers, (QList<QStringList>{{"(leeg)"}, {"M"}, {"V"}}));
    EXPECT_EQ(slice.MeasureLabels, (QStringList{"Aantal", "Som UREN"}));
    // Traced for M: the two pupils of 1A have 1.5 and 1.0 hours, so the cell is "2 2,50". Down the
    // columns 3.00 + 2.50 + 6.75 gives the grand total of 12.25. There is no line for 1A with an
    // empty sex, nor for 1B with M.
    EXPECT_EQ(Cells(slice), (QStringList{
                                "Totaal|Totaal: 6 12,25", "Totaal|(leeg): 1 3,00", "Totaal|M: 2 2,50",
                                "Totaal|V: 3 6,75", "1A|Totaal: 3 4,75", "1A|M: 2 2,50", "1A|V: 1 2,25",
                                "1B|Totaal: 1 0,50", "1B|V: 1 0,50", "2A|Totaal: 2 7,00", "2A|(leeg): 1 3,00",
                                "2A|V: 1 4,00",
                            }));
    // Empty cells show nothing, and count as 0.
    EXPECT_EQ(slice.Text(1, 1, 0), QString());
    EXPECT_EQ(slice.Value(1, 1, 0), 0);
    // The table the grid and the print show.
    EXPECT_EQ(slice.Header(), (QStringList{"Klas", "(leeg) - Aantal", "(leeg) - Som UREN", "M - Aantal", "M - Som UREN",
                                           "V - Aantal", "V - Som UREN", "Totaal - Aantal", "Totaal - Som UREN"}));
    // Lines puts the total row last, after the three classes, though its index in the slice is -1.
    // The measures lie side by side per column member, so 1B has four empty texts before its count
    // under V.
    const QList<QStringList> lines = slice.Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], (QStringList{"1B", "", "", "", "", "1", "0,50", "1", "0,50"}));
    EXPECT_EQ(lines[3], (QStringList{"Totaal", "1", "3,00", "2", "2,50", "3", "6,75", "6", "12,25"}));

    // A sum of integers has no decimals; dates are members as the user
    // writes them, in the order of the dates.
    TOLAPDefinition perDatum;
    perDatum.Rows = {QStringLiteral("LL_GEBOORTEDATUM")};
    perDatum.Measures = {{TOLAPMeasureKind::mkSum, QStringLiteral("PUNTEN")}};
    const TOLAPSlice datums = Qumoolap::Pivot(ds, perDatum);
    ASSERT_EQ(datums.RowCount(), 6);
    // Sorted as text, 01/03/2013 would come first and 09/09/2011 last; the order of the dates puts
    // 2011 first.
    EXPECT_EQ(datums.RowMembers.first(), QStringList{"09/09/2011"});
    EXPECT_EQ(datums.RowMembers.last(), QStringList{"02/05/2013"});
    EXPECT_EQ(datums.Text(-1, 0, 0), QStringLiteral("31"));
    EXPECT_EQ(datums.Header(), (QStringList{"LL_GEBOORTEDATUM", "Som PUNTEN"}));
}

TEST(Olap, FiltersAndCollapsedMembersCutTheSlice)
{
    TDataSet ds;
    FillLeerlingen(ds);
    TOLAPDefinition def = KlasPerGeslacht();
    def.MoveField(QStringLiteral("LL_GESLACHT"), TOLAPArea::oaFilter);
    // Filters.first() exists only because MoveField has just put the sex there; the move also took
    // it out of the columns.
    def.Filters.first().Values = {QStringLiteral("V")};
    TOLAPSlice slice = Qumoolap::Pivot(ds, def);
    // Three pupils have V: 2.25, 4.0 and 0.5 hours, together 6.75.
    EXPECT_EQ(slice.RecordCount, 3);
    EXPECT_EQ(slice.ColumnDepth, 0);
    EXPECT_EQ(Cells(slice), (QStringList{"Totaal|Totaal: 3 6,75", "Totaal|: 3 6,75", "1A|Totaal: 1 2,25", "1A|: 1 2,25",
                                         "1B|Totaal: 1 0,50", "1B|: 1 0,50", "2A|Totaal: 1 4,00", "2A|: 1 4,00"}));
    EXPECT_EQ(slice.Header(), (QStringList{"Klas", "Aantal", "Som UREN"}));

    // Two row dimensions; class 1A collapsed to its subtotal, then expanded.
    def = KlasPerGeslacht();
    def.MoveField(QStringLiteral("LL_GESLACHT"), TOLAPArea::oaRows);
    EXPECT_EQ(def.Rows, (QStringList{"KL_CODE", "LL_GESLACHT"}));
    slice = Qumoolap::Pivot(ds, def);
    EXPECT_EQ(slice.RowCount(), 5);
    // A row is named by its path from the outer level. The path {1A} stands for the whole class,
    // so its two rows become one and 5 rows become 4. The same call again undoes it.
    def.ToggleRow({QStringLiteral("1A")});
    slice = Qumoolap::Pivot(ds, def);
    EXPECT_EQ(slice.RowMembers, (QList<QStringList>{{"1A"}, {"1B", "V"}, {"2A", "(leeg)"}, {"2A", "V"}}));
    EXPECT_TRUE(slice.RowCollapsed(0));
    EXPECT_FALSE(slice.RowCollapsed(1));
    EXPECT_EQ(slice.Text(0, 0, 0), QStringLiteral("3"));
    EXPECT_EQ(slice.Text(0, 0, 1), QStringLiteral("4,75"));
    // A collapsed row has no member at the inner level; its place stays as an empty text so that
    // the measures keep their column.
    EXPECT_EQ(slice.Lines().first(), (QStringList{"1A", "", "3", "4,75"}));
    def.ToggleRow({QStringLiteral("1A")});
    EXPECT_EQ(Qumoolap::Pivot(ds, def).RowCount(), 5);
}

TEST(Olap, ALayoutIsSavedAndReadBackAndAnUnreadableOneGivesTheDefault)
{
    TDataSet ds;
    FillLeerlingen(ds);
    TOLAPDefinition def = KlasPerGeslacht();
    def.MoveField(QStringLiteral("LL_GEBOORTEDATUM"), TOLAPArea::oaFilter);
    def.Filters.first().Values = {QStringLiteral("01/03/2013")};
    // Position 0 puts the sex before the class. It is now the outer level, which is why the path
    // toggled next is {M} and not a class.
    def.MoveField(QStringLiteral("LL_GESLACHT"), TOLAPArea::oaRows, 0);
    def.ToggleRow({QStringLiteral("M")});
    TOLAPDefinition back;
    back.LoadFromBytes(def.SaveToBytes());
    EXPECT_EQ(back, def);
    EXPECT_TRUE(back.Notice().isEmpty());

    // Through a blob field, as the layouts are stored.
    TDataSet blob;
    blob.FieldDefs().Add(QStringLiteral("L_DEFINITIE"), TFieldType::ftBlob);
    blob.CreateDataSet();
    blob.Append();
    def.SaveToBlobField(blob.FieldByName(QStringLiteral("L_DEFINITIE")));
    blob.Post();
    TOLAPDefinition fromField;
    fromField.LoadFromBlobField(blob.FieldByName(QStringLiteral("L_DEFINITIE")));
    EXPECT_EQ(fromField, def);

    // An empty blob: the default layout, no notice.
    TOLAPDefinition leeg;
    leeg.LoadFromBytes(QByteArray());
    EXPECT_TRUE(leeg.IsEmpty());
    EXPECT_TRUE(leeg.Notice().isEmpty());
    // Fit turns an empty layout into the default for this dataset: class against sex, a count,
    // then a sum for each of the two number fields. The birth date stays unused.
    leeg.Fit(ds);
    EXPECT_EQ(leeg.Rows, QStringList{"KL_CODE"});
    EXPECT_EQ(leeg.Columns, QStringList{"LL_GESLACHT"});
    EXPECT_EQ(leeg.Measures, (QList<TOLAPMeasure>{{TOLAPMeasureKind::mkCount, QString()},
                                                  {TOLAPMeasureKind::mkSum, QStringLiteral("UREN")},
                                                  {TOLAPMeasureKind::mkSum, QStringLiteral("PUNTEN")}}));

    // What the layout names and the data lacks goes; the rest stays.
    TOLAPDefinition ander;
    // KL_ID isn't in the data and is dropped; kl_code is found regardless of case and gets the
    // spelling of the dataset.
    ander.Rows = {QStringLiteral("KL_ID"), QStringLiteral("kl_code")};
    // A text field can't be summed, so this measure goes. No measure would be left then, and the
    // count takes its place.
    ander.Measures = {{TOLAPMeasureKind::mkSum, QStringLiteral("KL_CODE")}};
    ander.Fit(ds);
    EXPECT_EQ(ander.Rows, QStringList{"KL_CODE"});
    EXPECT_EQ(ander.Measures, (QList<TOLAPMeasure>{{TOLAPMeasureKind::mkCount, QString()}}));

    // Blobs of another program, broken JSON, JSON of another kind.
    for (const QByteArray& onleesbaar : {QByteArray("TPF0\x0bTCubeLayout\x00\x01", 17), QByteArray("{\"formaat\":"),
                                         QByteArray("{\"formaat\":\"ANDER\",\"rijen\":[\"KL_CODE\"]}"),
                                         QByteArray("[1,2]")}) {
        // Starts from a filled layout, so that IsEmpty proves a failed load throws the old
        // settings away instead of keeping them.
        TOLAPDefinition kapot = KlasPerGeslacht();
        kapot.LoadFromBytes(onleesbaar);
        EXPECT_TRUE(kapot.IsEmpty()) << onleesbaar.toStdString();
        EXPECT_EQ(kapot.Notice(),
                  QStringLiteral("De opgeslagen indeling van deze kubus kan niet gelezen worden; de "
                                 "standaardindeling wordt getoond."));
    }
}

TEST(Olap, TheFrameShowsPivotsPrintsAndPreviewsTheSlice)
{
    // Must be in place before ShowCube, which shows the notice about the unreadable layout; the
    // scripted handler records it instead of opening a box.
    TScriptedDialogs dialogs;
    TDataSet ds;
    FillLeerlingen(ds);
    TOLAPFrame frame;
    frame.SetTitle(QStringLiteral("Leerlingen per klas"));
    frame.Definition().LoadFromBytes(QByteArray("niet te lezen"));
    frame.SetDataset(&ds);
    frame.ShowCube();
    // The notice once, and the default layout.
    EXPECT_EQ(dialogs.Texts(), QStringList{"De opgeslagen indeling van deze kubus kan niet gelezen worden; de "
                                           "standaardindeling wordt getoond."});
    EXPECT_TRUE(frame.CubeShown());
    EXPECT_EQ(frame.Definition().Rows, QStringList{"KL_CODE"});
    EXPECT_EQ(frame.LBRijen->count(), 1);
    EXPECT_EQ(frame.LBRijen->item(0)->text(), QStringLiteral("Klas"));
    EXPECT_EQ(frame.LBKolommen->item(0)->text(), QStringLiteral("Geslacht"));
    EXPECT_EQ(frame.LBVelden->count(), 1); // the birth date
    // Three measures: the count and two sums. The grid has one row per class plus the total, and 1
    // column for the class, 3 sexes times 3 measures and 3 totals, so 13.
    EXPECT_EQ(frame.LBMaten->count(), 3);
    EXPECT_EQ(frame.GRKubus->rowCount(), 4);
    EXPECT_EQ(frame.GRKubus->columnCount(), 1 + 3 * 3 + 3);

    // A drag: the sex to the filter, then its member "V" chosen.
    frame.LBKolommen->takeItem(0);
    auto* item = new QListWidgetItem(QStringLiteral("Geslacht"));
    // The text is only what the user sees; the field name that the frame goes by travels in the
    // user role.
    item->setData(Qt::UserRole, QStringLiteral("LL_GESLACHT"));
    frame.LBFilter->addItem(item);
    QApplication::processEvents();
    EXPECT_EQ(frame.Definition().AreaOf(QStringLiteral("LL_GESLACHT")), TOLAPArea::oaFilter);
    frame.LBFilter->setCurrentRow(0);
    ASSERT_EQ(frame.CBFilterWaarde->count(), 4);
    EXPECT_EQ(frame.CBFilterWaarde->itemText(0), QStringLiteral("(Alle)"));
    // The entries are "(Alle)", "(leeg)", M and V, so index 3 is V. Setting the index from code
    // doesn't emit activated, which Qt keeps for a choice by the user, so the test emits it
    // itself.
    frame.CBFilterWaarde->setCurrentIndex(3);
    emit frame.CBFilterWaarde->activated(3);
    EXPECT_EQ(frame.Slice().RecordCount, 3);
    // The sum of the points off, by its tick.
    frame.LBMaten->item(2)->setCheckState(Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_EQ(frame.Slice().MeasureLabels, (QStringList{"Aantal", "Som UREN"}));
    EXPECT_EQ(frame.GRKubus->item(0, 0)->text(), QStringLiteral("1A"));
    EXPECT_EQ(frame.GRKubus->item(0, 2)->text(), QStringLiteral("2,25"));
    EXPECT_EQ(frame.GRKubus->item(3, 0)->text(), QStringLiteral("Totaal"));

    // Preview and print show the slice.
    auto* preview = dynamic_cast<TReportPreviewForm*>(frame.PreviewCube());
    ASSERT_NE(preview, nullptr);
    const QStringList texts = preview->Report().PageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Leerlingen per klas"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Som UREN")));
    EXPECT_TRUE(texts.contains(QStringLiteral("6,75")));
    delete preview;

    QTemporaryDir dir;
    Appqumoglue::MaybeInitAppPrint();
    const QString file = dir.filePath(QStringLiteral("printer.pdf"));
    Printmanager::PrintManager()->Options().OutputFileName = file;
    frame.PrintCube();
    // Cleared at once, so that a later print doesn't go to a file in the temporary folder.
    Printmanager::PrintManager()->Options().OutputFileName.clear();
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Leerlingen per klas"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Totaal"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4,00"))) << text.toStdString();

    frame.CloseCube();
    EXPECT_FALSE(frame.CubeShown());
    EXPECT_EQ(frame.GRKubus->rowCount(), 0);
    EXPECT_EQ(frame.LBRijen->count(), 0);
    try {
        frame.PrintCube();
        ADD_FAILURE() << "printed without a cube";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Er is geen kubus om af te drukken."));
    }
    EXPECT_EQ(dialogs.Verify(), "");
}
