// The consultation per subject and per period, the score distribution, the
// points and shortage lists and the remarks per class, on the demo school:
// class 6A (class 5) has points model PM6 of the current kind with its
// grades collected; remark type "ALG" (1481) and print model "OPM" (700)
// print its remarks.

#include "consult/Frarekenblad.h"
#include "consult/Frmconsultatiepervak.h"
#include "consult/Frmconsultatiespreiding.h"
#include "consult/Frmpuntenlijst.h"
#include "pointsmodel/Guireportspreadsheet.h"
#include "printing/Frmmemoperklas.h"
#include "rtl/Literal.h"

#include "Guirekenblad.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "Rapporten.h"
#include "Repsheet.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "script/Scriptvalue.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// ------------------------------------------------------------------ distribution

struct TBandGeval
{
    // Passed to every check of the case as its failure message, because all cases run in one loop.
    const char* Naam;
    TScriptValue Waarde;
    // Kept apart from Band because the two can differ: 10500 is counted here as 1 while it falls
    // in no band.
    int Aantal; // counted as a result
    int Band;   // 0: in no band
};

// Grades run from 0 to 10000 and a band is 1000 wide with its upper edge included, so the band is
// the grade divided by 1000, rounded up: 1000 gives 1, 1001 gives 2 and 2000.5 gives 3. Zero would
// round to band 0 and is expected in band 1 instead.
TEST(Spreiding, ResultsFallInTheirBandOfTenPercentAndTheRestIsNotCounted)
{
    const TBandGeval gevallen[] = {
        {"1000 is the top of band 1", TScriptValue(1000), 1, 1},
        {"1001 begins band 2", TScriptValue(1001), 1, 2},
        {"0 is band 1", TScriptValue(0), 1, 1},
        {"10000 is band 10", TScriptValue(10000), 1, 10},
        {"10500 is a result in no band", TScriptValue(10500.0), 1, 0},
        {"11500 is a result in no band", TScriptValue(11500), 1, 0},
        {"a fraction goes up", TScriptValue(2000.5), 1, 3},
        {"null is skipped", TScriptValue::Null(), 0, 0},
        {"empty is no result", TScriptValue(), 0, 0},
        {"the empty grade -1 is no result", TScriptValue(-1), 0, 0},
        {"-500 is no result", TScriptValue(-500), 0, 0},
        {"-1500 is no result", TScriptValue(-1500.0), 0, 0},
        {"a text is skipped", TScriptValue(S("AB")), 0, 0},
        {"a boolean is skipped", TScriptValue(true), 0, 0},
    };
    // A new TSpreiding per case keeps the counters of one value out of the next, so an expected
    // count is 0 or 1.
    for (const TBandGeval& g : gevallen) {
        TSpreiding s;
        s.Tel(g.Waarde);
        EXPECT_EQ(s.Aantal, g.Aantal) << g.Naam;
        // All ten bands are checked, not just the expected one, so a value counted twice shows up.
        // A case with Band 0 equals no k and so demands ten zeros.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(s.Hist[size_t(k - 1)], k == g.Band ? 1 : 0) << g.Naam << " band " << k;
    }
}

// Cumul(k) adds bands 1 to k. Here 0, 450 and 1000 are in band 1, 3333 in band 4, 5000 in 5, 7200
// in 8, and 9999 and 10000 in 10.
TEST(Spreiding, TheRunningTotalOfTheLastBandIsTheCountWithinTheScale)
{
    TSpreiding s;
    for (int x : {0, 450, 1000, 3333, 5000, 7200, 9999, 10000})
        s.Tel(TScriptValue(x));
    // The null comes on top of the eight grades and must leave the count at 8.
    s.Tel(TScriptValue::Null());
    EXPECT_EQ(s.Aantal, 8);
    // This equality needs grades within the scale: a 10500 would raise Aantal without entering a
    // band, and Cumul(10) would stay behind.
    EXPECT_EQ(s.Cumul(10), s.Aantal);
    EXPECT_EQ(s.Cumul(1), 3);
    // Bands 2 and 3 are empty, so from band 1 to band 4 the total only grows by the 3333.
    EXPECT_EQ(s.Cumul(4), 4);
}

// ------------------------------------------------------------------ lists

TEST(Puntenlijst, OptionsHoldTheOrderInTheLowByteAndTheDecimalsAbove)
{
    // An order of -1 fills the low byte with 255 and one decimal adds 256, together 511. In the
    // same way 2 and 2 give 2 * 256 + 2 = 514 below.
    EXPECT_EQ(TLijstPerKlasForm::Opties(-1, 1), 511);
    EXPECT_EQ(TLijstPerKlasForm::Opties(0, 0), 0);
    EXPECT_EQ(TLijstPerKlasForm::Opties(2, 2), 514);
}

// The sign of the number carries the kind of scale: 20 stays positive for a relative scale and
// becomes -20 for an absolute one, so one integer holds both.
TEST(Puntenlijst, TheScaleIsNegatedUnlessItIsRelative)
{
    EXPECT_EQ(TPuntenLijstForm::GetekendeSchaal(20, S("-")), -20);
    EXPECT_EQ(TPuntenLijstForm::GetekendeSchaal(20, S("+")), 20);
    // Only "+" means relative, as everywhere else.
    EXPECT_EQ(TPuntenLijstForm::GetekendeSchaal(20, QString()), -20);
}

// Base of the form tests that follow. It loads the module, opens a screen together with its
// browser and offers small helpers that turn combos and datasets into string lists, so a whole
// selection can be compared in one check.
class SnedeTest : public TModuleTest
{
protected:
    SnedeTest() : TModuleTest("SnedeTest") {}

    void SetUp() override
    {
        // The base class sets up first, since loading the module builds on what it prepares.
        TModuleTest::SetUp();
        LoadModule("reportcards");
    }

    // Several screens tested here have their work done by a server job and read the result back by
    // job number, so the jobs have to be known to the test server.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // The form is made by its class name, together with the browser it depends on, and then cast
    // to T. A failed creation or cast gives a null pointer and not a fatal failure, so a caller
    // has to assert the result before using it.
    template <typename T>
    T* Open()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        EXPECT_NE(form, nullptr);
        // A dynamic_cast of a null pointer gives null again, so this is well defined even when the
        // check above has failed.
        auto* scherm = dynamic_cast<T*>(form);
        if (!scherm)
            return nullptr;
        scherm->SetRightsMask(TQumoDBForm::RightsAll);
        scherm->show();
        return scherm;
    }

    // A current-kind sheet that begins with a column-code and a column-name
    // row and has a report total.
    static void NieuwBlad(TRekenBlad& blad)
    {
        // The place in this list is the row number, counted from 0: codes 0, namen 1, Totaal 2,
        // Wiskunde 3 and Meetkunde 4. The tests expect these numbers in the combo texts and field
        // names, so inserting a row shifts them.
        const std::pair<TRowType, const char*> rijen[] = {{rtColCode, "codes"},
                                                          {rtColHeader, "namen"},
                                                          {rtRapportTotaal, "Totaal"},
                                                          {rtVakTotaal, "Wiskunde"},
                                                          {rtVakOnderdeel, "Meetkunde"}};
        for (const auto& [type, naam] : rijen) {
            TRowInfoItem* r = blad.RowInfo().Add();
            r->SetRowType(type);
            r->SetOmschrijving(S(naam));
        }
        // Columns are numbered from 0 as well: [P1] is 2, [T] is 4, Opm 5 and Extra 6. A scaled
        // column directly follows its plain one, which lets the tests see that the scaled one of
        // the two is taken.
        const std::pair<TColType, const char*> kolommen[] = {
            {ctRowHeader, "Vak"}, {ctPeriode, "P1"},      {ctScaledPeriode, "[P1]"}, {ctTotaal, "T"},
            {ctScaledTotaal, "[T]"}, {ctOpmerking, "Opm"}, {ctCustom, "Extra"},     {ctRowCode, "Code"}};
        for (const auto& [type, naam] : kolommen) {
            TColInfoItem* c = blad.ColInfo().Add();
            c->SetColType(type);
            c->SetOmschrijving(S(naam));
        }
    }

    // Reads the entries in display order, so a comparison with a list checks their texts, number
    // and order at once.
    static QStringList Teksten(QComboBox* combo)
    {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    }

    // Gives "name=label" for the fields from index vanaf on. The tests pass 7 to step over the
    // fixed fields about the pupil, such as LL_ID and LB_KLASNUMMER, and keep the ones made from
    // the sheet.
    static QStringList Labels(TDataSet& d, int vanaf)
    {
        QStringList t;
        for (int i = vanaf; i < d.FieldCount(); ++i)
            t << d.Fields(i)->FieldName() + S("=") + d.Fields(i)->DisplayLabel();
        return t;
    }
};

// Of the eight columns the row header, the plain P1 and T and the row code get no field. The
// remark and the extra column do, and the field names keep the sheet's column numbers, hence the
// gap between Field2 and Field4.
TEST_F(SnedeTest, PerSubjectListsTheScaledColumnsAndPreselectsTheReportTotal)
{
    auto* form = Open<TConsultatiePerVakForm>();
    ASSERT_NE(form, nullptr);
    // The sheet is filled by hand and the table and the choice list are built from it directly, so
    // no class has to be fetched. The argument true stands for a sheet of the current kind; the
    // older kind is built with false.
    NieuwBlad(form->NieuwBlad());
    form->BouwTabel(true);
    form->VulKeuze();
    EXPECT_EQ(Labels(form->Punten(), 7),
              (QStringList{S("Field2=[P1]"), S("Field4=[T]"), S("Field5=Opm"), S("Field6=Extra")}));
    // The fixed fields get their captions from BouwTabel too, and the key of the pupil is present
    // but hidden.
    EXPECT_EQ(form->Punten().FieldByName(S("LB_KLASNUMMER"))->DisplayLabel(), S("Nr."));
    EXPECT_FALSE(form->Punten().FieldByName(S("LL_ID"))->Visible());
    EXPECT_EQ(Teksten(form->CBVak), (QStringList{S("Rij 2 (Totaal): Totaal "), S("Rij 3 (Vak): Wiskunde "),
                                                 S("Rij 4 (Ond.): Meetkunde ")}));
    // Combo index and sheet row are different numbers: the codes and names rows are not offered,
    // so entry 1 is row 3. Code that needs the row has to ask CurrentRow().
    EXPECT_EQ(form->CBVak->currentIndex(), 1);
    EXPECT_EQ(form->CurrentRow(), 3);
    // isVisibleTo(form) asks whether the control would show with its form, so the answer doesn't
    // depend on what is really on screen.
    EXPECT_TRUE(form->CBTekorten->isVisibleTo(form));
    EXPECT_FALSE(form->CBDecimalen->isVisibleTo(form));
}

// The table is turned round compared with the list per subject: a column is chosen in the combo
// and the sheet's rows 2 to 4 become Field2 to Field4. The remark column, 5, is missing from the
// choice, although the list per subject does show it.
TEST_F(SnedeTest, PerPeriodOffersOnlyScaledAndExtraColumnsAndListsTheRows)
{
    auto* form = Open<TConsultatiePerPeriodeForm>();
    ASSERT_NE(form, nullptr);
    NieuwBlad(form->NieuwBlad());
    form->BouwTabel(true);
    form->VulKeuze();
    EXPECT_EQ(Teksten(form->CBPeriode), (QStringList{S("Kolom 2: [P1] "), S("Kolom 4: [T] "), S("Kolom 6: Extra ")}));
    // Nothing was picked, so the first entry counts, and CurrentCol() gives its sheet column and
    // not its index 0.
    EXPECT_EQ(form->CurrentCol(), 2);
    EXPECT_EQ(Labels(form->Punten(), 7), (QStringList{S("Field2=Totaal : Totaal"), S("Field3=Vak : Wiskunde"),
                                                      S("Field4=Ond. : Meetkunde")}));
}

TEST_F(SnedeTest, TheDemoClassFillsClassNumbersAndPlainValuesWithoutShortages)
{
    // Gives each pupil of class 5 a class number, with the record's key as a handy non-null value.
    // Without it the check on LB_KLASNUMMER below would depend on the demo data.
    Exec(S("UPDATE LOOPBAAN SET LB_KLASNUMMER = LB_ID WHERE LB_KLASGROEP_FK = 5"));
    auto* form = Open<TConsultatiePerVakForm>();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    Trigger(form, "AFetch");
    // Verify() returns a text about dialogs that did not go as expected. The empty string means
    // that the fetch ran without an unforeseen message.
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // The branch depends on the class's points model. The rest of the test reads the sheet of the
    // current kind, so it stops here if the other kind was chosen.
    ASSERT_TRUE(form->NieuwModel());
    EXPECT_FALSE(Enabled(form, "AFetch"));
    TDataSet& d = form->Punten();
    ASSERT_TRUE(d.Active());
    // The loops below would pass without checking anything on an empty table or an empty map,
    // hence the two fatal checks first.
    ASSERT_GT(d.RecordCount(), 0);
    ASSERT_FALSE(form->Map().isEmpty());
    for (d.First(); !d.Eof(); d.Next())
        EXPECT_FALSE(d.FieldByName(S("LB_KLASNUMMER"))->IsNull());
    // Cleared before the cells are read, so that the fields hold the plain values that the sheet
    // is asked for below.
    form->CBTekorten->setChecked(false);
    d.First();
    const int ll = d.FieldByName(S("LL_ID"))->AsInteger();
    // The sheet calculates for one current pupil at a time. It has to be set to the pupil of the
    // first record, or the expected texts would belong to someone else.
    form->NieuwBlad().Punten()->SetCurrentLeerlingID(ll);
    // An entry of Map() ties a dataset field to a sheet column. The expected text is calculated
    // again from that column and the chosen row, so the test needs no fixed grades.
    for (const auto& item : form->Map())
        EXPECT_EQ(d.FieldByName(item.Field)->AsString(),
                  form->NieuwBlad().CalcCellAsString(item.Index, form->CurrentRow(), false, true))
            << item.Field.toStdString();
}

// Sheets of the older kind have no column type to go by here, so the choice rests on position: of
// columns 1 to 7 the even ones 2, 4 and 6 are offered.
TEST_F(SnedeTest, TheOlderKindDistributionTakesEverySecondColumn)
{
    auto* form = Open<TConsultatieSpreidingForm>();
    ASSERT_NE(form, nullptr);
    Repsheet::TReportSpreadSheet& blad = form->OudBlad();
    for (int c = 1; c <= 7; ++c) {
        blad.AddCell(c, 1)->SetCodeText(S("1"));
        Repsheet::TColInfoItem* info = blad.ColInfo().Add();
        // Locations are set explicitly and start at 1, unlike in the sheet of the current kind,
        // where the order of adding decides.
        info->SetLocation(c);
        info->SetOmschrijving(QStringLiteral("K%1").arg(c));
    }
    form->BouwTabel(false);
    EXPECT_EQ(Teksten(form->CBPeriode), (QStringList{S("Kolom 2: K2 "), S("Kolom 4: K4 "), S("Kolom 6: K6 ")}));
    EXPECT_EQ(form->CurrentCol(), 2);
    // The third entry, index 2, is column 6: the selection has to be translated through the entry
    // and can't be used as a column number.
    form->CBPeriode->setCurrentIndex(2);
    EXPECT_EQ(form->CurrentCol(), 6);
    TDataSet& d = form->Spreiding();
    // Band 3 holds the grades above 2000 up to 3000, shown as the percentages 21 to 30. The
    // running total HISTC3 starts at 0 because it also takes in bands 1 and 2.
    EXPECT_EQ(d.FieldByName(S("HIST3"))->DisplayLabel(), S("[21-30]"));
    EXPECT_EQ(d.FieldByName(S("HISTC3"))->DisplayLabel(), S("[0-30]"));
}

// The running total up to band 10 equals the number of results as long as no grade lies above the
// scale, which holds for the demo's grades.
TEST_F(SnedeTest, TheDemoClassDistributionCountsEveryPupilOfTheFirstPeriod)
{
    auto* form = Open<TConsultatieSpreidingForm>();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    Trigger(form, "AFetch");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    TDataSet& d = form->Spreiding();
    ASSERT_TRUE(d.Active());
    ASSERT_GT(d.RecordCount(), 0);
    for (d.First(); !d.Eof(); d.Next()) {
        EXPECT_EQ(d.FieldByName(S("HISTC10"))->AsInteger(), d.FieldByName(S("Aantal"))->AsInteger());
        // A pupil adds at most one result to a row. Pupils without a grade are not counted, so the
        // number may be lower than the size of the class.
        EXPECT_LE(d.FieldByName(S("Aantal"))->AsInteger(), form->CDSLeerlingen->RecordCount());
    }
}

// Three levels are linked here: the screen depends on a class browser and that one on a browser of
// institutions. The test walks up both links to reach another institution.
TEST_F(SnedeTest, TheDemoOlderKindClassShowsItsRowsPerPupil)
{
    auto* form = Open<TConsultatiePerVakForm>();
    ASSERT_NE(form, nullptr);
    // Class 2A of Sint-Michiels.
    auto* klassen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(klassen, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // Moving the institution comes before choosing the class: class 7 belongs to institution 2,
    // and the class list follows the institution that is current.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), QVariant(2)));
    form->LEKlas->SetLookupID(7);
    Trigger(form, "AFetch");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // The class has a model of the older kind, so the controls swap: the decimals box shows and
    // the shortage box hides, the reverse of the current kind.
    ASSERT_FALSE(form->NieuwModel());
    EXPECT_TRUE(form->CBDecimalen->isVisibleTo(form));
    EXPECT_FALSE(form->CBTekorten->isVisibleTo(form));
    // Rows of the older kind are numbered from 1 and carry no kind such as "(Vak)" in their text.
    EXPECT_EQ(Teksten(form->CBVak), (QStringList{S("Rij 1: Getallenkennis "), S("Rij 2: Meetkunde "),
                                                 S("Rij 3: Lezen "), S("Rij 4: Gemiddelde ")}));
    // With a report-total row the second entry is chosen.
    EXPECT_EQ(form->CurrentRow(), 2);
    EXPECT_EQ(Labels(form->Punten(), 7).first(), S("Field1=T1 %"));
    TDataSet& d = form->Punten();
    ASSERT_GT(d.RecordCount(), 0);
    ASSERT_FALSE(form->Map().isEmpty());
    // The values of all pupils are put together and only have to be non-blank as a whole, so
    // single empty cells are allowed.
    QStringList waarden;
    for (d.First(); !d.Eof(); d.Next())
        for (const auto& item : form->Map())
            waarden << d.FieldByName(item.Field)->AsString();
    EXPECT_FALSE(waarden.join(QString()).trimmed().isEmpty());
}

// ------------------------------------------------------------------ lists on the demo school

class LijstTest : public SnedeTest
{
protected:
    // Counts the rows that the job left in the database, whatever their PL_TYPE. The dataset on
    // screen holds the pupils' rows alone, so the two numbers need not agree.
    int JobRijen(int jobID) { return Value(QStringLiteral("SELECT COUNT(*) FROM PUNTENLIJST WHERE PL_JOBID = %1").arg(jobID)).toInt(); }

    // Keeps the generic value columns and drops the descriptive ones. Used on the grid and not on
    // the dataset, it shows which of the columns the form made visible.
    static QStringList ZichtbareKolommen(TQumoDBgrid* grid)
    {
        QStringList t;
        for (const QString& k : grid->VisibleColumns())
            if (k.startsWith(S("PL_KOLOM")))
                t << k;
        return t;
    }
};

// The nine parts get orders 11 to 19 within subject 110, behind its two existing ones. The columns
// are then WIS1, the second part, X1 to X9 in 3 to 11, and NED1 in 12.
TEST_F(LijstTest, APointsListCaptionsItsColumnsFromTheHeaderAndCleansOnCancelAndClose)
{
    // Nine more subject parts: twelve columns.
    for (int i = 1; i <= 9; ++i)
        Exec(QStringLiteral("INSERT INTO VAKONDERDEEL (MN_ID, MN_VAK_FK, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE) "
                            "VALUES (%1, 110, 'X%2', 'Extra %2', %3)")
                 .arg(900 + i)
                 .arg(i)
                 .arg(10 + i));
    auto* form = Open<TPuntenLijstForm>();
    ASSERT_NE(form, nullptr);
    // A class and a period are both needed: the action is disabled on the empty form and enabled
    // once the two have been chosen.
    EXPECT_FALSE(Enabled(form, "AExecute"));
    form->LEKlas->SetLookupID(5);
    // The total (type 2) is not offered.
    ASSERT_TRUE(form->CDSBrowsePeriodesPerKlas->Active());
    EXPECT_FALSE(form->CDSBrowsePeriodesPerKlas->Locate(S("PE_ID"), QVariant(3)));
    form->LEperiode->SetLookupID(1);
    // One decimal is asked for so that the values contain a decimal point, which is checked for
    // each pupil below.
    form->SEDecimalen->setValue(1);
    ASSERT_TRUE(Enabled(form, "AExecute"));
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Kept from before the cancel, to find the rows of this run afterwards and to see whether the
    // next run uses the same number.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    EXPECT_GT(JobRijen(job), 1);
    const QStringList kolommen = ZichtbareKolommen(form->GLijst);
    ASSERT_EQ(kolommen.size(), 12) << kolommen.join(S(",")).toStdString();
    EXPECT_EQ(kolommen.first(), S("PL_KOLOM01"));
    EXPECT_EQ(kolommen.last(), S("PL_KOLOM12"));
    // The grid's columns have fixed names, so the part's code can only reach the user through the
    // display label.
    EXPECT_EQ(form->CDSLijst->FieldByName(S("PL_KOLOM01"))->DisplayLabel(), S("WIS1"));
    // Subject parts in the model's order: Wiskunde's, then Nederlands.
    EXPECT_EQ(form->CDSLijst->FieldByName(S("PL_KOLOM03"))->DisplayLabel(), S("X1"));
    EXPECT_EQ(form->CDSLijst->FieldByName(S("PL_KOLOM12"))->DisplayLabel(), S("NED1"));
    // Only the pupils' rows, with a grade of the first trimester on 100.
    TDataSet& d = *form->CDSLijst;
    // One row per pupil of the class is expected, which also proves that the other rows of the job
    // stay out of the list.
    EXPECT_EQ(d.RecordCount(), Value(S("SELECT COUNT(*) FROM LOOPBAAN WHERE LB_KLASGROEP_FK = 5")).toInt());
    for (d.First(); !d.Eof(); d.Next()) {
        EXPECT_EQ(d.FieldByName(S("PL_TYPE"))->AsInteger(), 1);
        EXPECT_FALSE(d.FieldByName(S("LL_NAAM"))->AsString().isEmpty());
        bool getal = false;
        const double punt = d.FieldByName(S("PL_KOLOM01"))->AsString().toDouble(&getal);
        EXPECT_TRUE(getal && punt >= 50 && punt <= 100) << d.FieldByName(S("PL_KOLOM01"))->AsString().toStdString();
        EXPECT_TRUE(d.FieldByName(S("PL_KOLOM01"))->AsString().contains(QLatin1Char('.')));
    }

    // Cancelling removes the job's rows, closes the list and empties the class, but the job number
    // stays with the form.
    Trigger(form, "ACancel");
    EXPECT_EQ(JobRijen(job), 0);
    EXPECT_FALSE(d.Active());
    EXPECT_EQ(form->KlasID(), -1);
    EXPECT_EQ(form->JobID(), job);

    form->LEKlas->SetLookupID(5);
    form->LEperiode->SetLookupID(1);
    Trigger(form, "AExecute");
    // A second run on the same form writes under the old job number again. That works because the
    // cancel has cleared the rows of the first run.
    EXPECT_EQ(form->JobID(), job);
    EXPECT_GT(JobRijen(job), 0);
    // Closing has to clean up just like cancelling does, since the rows are in a database table
    // and would outlive the form.
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRijen(job), 0);
}

TEST_F(LijstTest, AShortageListShowsEveryRowBelowTheMinimum)
{
    // One pupil falls below half in Meetkunde in the first trimester.
    Exec(S("UPDATE LEERLINGPUNT SET LP_PUNT1 = 3000 WHERE LP_ID = (SELECT MIN(LP_ID) FROM LEERLINGPUNT "
           "WHERE LP_KLAS_FK = 5 AND LP_VAKONDERDEEL_FK = 112)"));
    // The grade of 3000 set above is 30 percent of 10000 and so below half. MIN(LP_ID) limits the
    // change to one record, which is why one row is expected.
    auto* form = Open<TTekortenLijstForm>();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    // The list of models belongs to the class, so it has to be open before a model can be picked
    // from it.
    ASSERT_TRUE(form->CDSBrowseTekortenPerKlas->Active());
    form->LEModel->SetLookupID(1);
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Here the columns are the periods and not the subject parts. Three of them are shown even
    // though the shortage is in the first one only.
    EXPECT_EQ(ZichtbareKolommen(form->GLijst), (QStringList{S("PL_KOLOM01"), S("PL_KOLOM02"), S("PL_KOLOM03")}));
    EXPECT_EQ(form->CDSLijst->FieldByName(S("PL_KOLOM02"))->DisplayLabel(), S("P2"));
    TDataSet& d = *form->CDSLijst;
    ASSERT_EQ(d.RecordCount(), 1);
    d.First();
    EXPECT_NE(d.FieldByName(S("PL_TYPE"))->AsInteger(), 0);
    EXPECT_EQ(d.FieldByName(S("MN_OMSCHRIJVING"))->AsString(), S("Meetkunde"));
    EXPECT_EQ(d.FieldByName(S("MA_OMSCHRIJVING"))->DisplayLabel(), S("Vak"));
    // The shortage appears on a scale of 100 and without decimals: 3000 of 10000 becomes "30".
    EXPECT_EQ(d.FieldByName(S("PL_KOLOM01"))->AsString(), S("30"));
}

// ------------------------------------------------------------------ remarks

class MemoTest : public SnedeTest
{
protected:
    // Opens the remarks screen and checks which browser it was linked to. The inner test is needed
    // because Open() can return null; callers still have to assert the result.
    TMemoPerKlasForm* OpenMemo()
    {
        auto* form = Open<TMemoPerKlasForm>();
        if (form) {
            EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseKlassenMetRapportForm"));
        }
        return form;
    }

    // Reads the remark of type 1481 straight from the table, so a test sees what was really stored
    // and not what the form's dataset holds.
    QString Opmerking(int lbID)
    {
        return Value(QStringLiteral("SELECT RO_OPMERKING FROM RAPPORTOPMERKING WHERE RO_TYPE_FKP = 1481 AND "
                                    "RO_LOOPBAAN_FK = %1")
                         .arg(lbID))
            .toString();
    }

    // Types a remark as a user would, in row rij counted from 1. Post() only puts it in the form's
    // dataset; it reaches RAPPORTOPMERKING when AExecute runs.
    static void ZetOpmerking(TMemoPerKlasForm* form, int rij, const QString& tekst)
    {
        TDataSet& d = *form->CDSKlasMemo;
        d.SetRecNo(rij);
        d.Edit();
        d.FieldByName(S("J_MEMO"))->SetValue(tekst);
        d.Post();
    }
};

// Walks through the whole sequence: choose class and print model, prepare, type, store, clear. The
// order matters, as the form unlocks its actions step by step.
TEST_F(MemoTest, PreparedRemarksAreStoredAndAllAreDeletedAfterYes)
{
    auto* form = OpenMemo();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    EXPECT_TRUE(form->LERapport->isEnabled());
    // Only the print model that prints a remark type is offered.
    ASSERT_TRUE(form->CDSRapporten->Active());
    EXPECT_EQ(form->CDSRapporten->RecordCount(), 1);
    EXPECT_EQ(form->CDSRapporten->FieldByName(S("MR_CODE"))->AsString(), S("OPM"));
    EXPECT_TRUE(form->LETypeMemo->isEnabled());
    // Print model 700 prints remark type 1481, so choosing it fills in the type and locks the
    // edit. Without a print model the type can be chosen by hand.
    form->LERapport->SetLookupID(700);
    EXPECT_EQ(form->TPID(), 1481);
    EXPECT_EQ(form->LETypeMemo->GetLookupID(), 1481);
    EXPECT_FALSE(form->LETypeMemo->isEnabled());

    Trigger(form, "APrepare");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // One button serves two steps. After preparing, its default action changes from preparing to
    // storing.
    EXPECT_EQ(form->BExecute->defaultAction(), form->AExecute);
    TDataSet& d = *form->CDSKlasMemo;
    ASSERT_GE(d.RecordCount(), 3);
    // The demo's two remarks of the type.
    int demo = 0;
    for (d.First(); !d.Eof(); d.Next())
        demo += d.FieldByName(S("J_MEMO"))->AsString() == S("Werkt ijverig en helpt graag anderen.") ? 1 : 0;
    EXPECT_EQ(demo, 2);
    // The loop above ended behind the last record. The spreadsheet follows the current pupil, so
    // the dataset goes back to a real record first.
    d.First();
    // The spreadsheet beside the list: the print model's columns for the
    // current pupil.
    EXPECT_TRUE(form->FRRekenBlad->isVisibleTo(form));
    EXPECT_EQ(form->FRRekenBlad->CurrentleerlingID(), d.FieldByName(S("J_INTEGER4"))->AsInteger());
    EXPECT_LT(form->FRRekenBlad->ColMap().size(), form->RekenBlad().ColCount() + 1);
    // Preparing alone changes nothing, so there is nothing to store yet; the edits below enable
    // the action.
    EXPECT_FALSE(Enabled(form, "AExecute"));

    // Longer than the 100 characters that J_MEMOSTRING shows in the list, so the test can tell the
    // shortened copy from the full text, which must be stored whole.
    const QString lang = QString(150, QLatin1Char('x'));
    ZetOpmerking(form, 2, lang);
    ZetOpmerking(form, 3, S("Mag meer oefenen."));
    // The short copy follows the remark on posting. ZetOpmerking leaves row 3 current, so this
    // reads the second edit.
    EXPECT_EQ(d.FieldByName(S("J_MEMOSTRING"))->AsString(), S("Mag meer oefenen."));
    d.SetRecNo(2);
    EXPECT_EQ(d.FieldByName(S("J_MEMOSTRING"))->AsString(), lang.left(100));
    // J_INTEGER1 links a row to the pupil's record in LOOPBAAN and is the key under which the
    // remark is looked up later. J_INTEGER4, used above, identifies the pupil.
    const int lb2 = d.FieldByName(S("J_INTEGER1"))->AsInteger();
    d.SetRecNo(3);
    const int lb3 = d.FieldByName(S("J_INTEGER1"))->AsInteger();
    ASSERT_TRUE(Enabled(form, "AExecute"));
    Trigger(form, "AExecute");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Opmerking(lb2), lang);
    EXPECT_EQ(Opmerking(lb3), S("Mag meer oefenen."));
    // Storing leaves the list open, so the user can go on typing without preparing again.
    EXPECT_TRUE(d.Active());

    // "No" keeps them, "Yes" deletes every remark of the class.
    FDialogs.ExpectQuestion(mrNo, S("onherroepelijk"));
    // The answer has been lined up just before, because the question comes up while the action
    // runs.
    Trigger(form, "AClear");
    EXPECT_EQ(Opmerking(lb2), lang);
    FDialogs.ExpectQuestion(mrYes, S("onherroepelijk"));
    Trigger(form, "AClear");
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Counts without a condition on the type, so the two demo remarks must be gone as well as the
    // two typed here.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RAPPORTOPMERKING JOIN LOOPBAAN ON LB_ID = RO_LOOPBAAN_FK "
                      "WHERE LB_KLASGROEP_FK = 5")).toInt(), 0);
}

// The edits that choose the class and the type guard the same unsaved remark. Each is tried with
// "No", then the type once more with "Yes".
TEST_F(MemoTest, ChangingClassOrTypeWithUnsavedRemarksAsksFirst)
{
    auto* form = OpenMemo();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    // Chosen without a print model, so the type edit stays enabled and can be changed again
    // further on.
    form->LETypeMemo->SetLookupID(1481);
    EXPECT_EQ(form->TPID(), 1481);
    Trigger(form, "APrepare");
    // This edit makes the difference: from here on there is an unsaved remark that a change of
    // class or type would lose.
    ZetOpmerking(form, 1, S("Nieuw"));
    // Read now, because the test needs the number after the change has been accepted and the list
    // is closed.
    const int job = form->JobID();

    // No: the class and the remark stay.
    FDialogs.ExpectQuestion(mrNo, S("verloren"));
    form->LEKlas->SetLookupID(2);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // The refusal has to restore two things: the form's own class and the lookup edit, which
    // already held 2 when the question came up.
    EXPECT_EQ(form->KLID(), 5);
    EXPECT_EQ(form->LEKlas->GetLookupID(), 5);
    ASSERT_TRUE(form->CDSKlasMemo->Active());
    form->CDSKlasMemo->First();
    EXPECT_EQ(form->CDSKlasMemo->FieldByName(S("J_MEMO"))->AsString(), S("Nieuw"));

    // The type too.
    FDialogs.ExpectQuestion(mrNo, S("verloren"));
    // An id of -1 empties the lookup, which counts as a change of type just like picking another
    // one.
    form->LETypeMemo->SetLookupID(-1);
    EXPECT_EQ(form->TPID(), 1481);
    EXPECT_TRUE(form->CDSKlasMemo->Active());

    // Yes: nothing stored, the job table gone, back to preparing.
    FDialogs.ExpectQuestion(mrYes, S("verloren"));
    form->LETypeMemo->SetLookupID(-1);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_FALSE(form->CDSKlasMemo->Active());
    // The button returns to its first step, so a new list has to be prepared before anything can
    // be stored.
    EXPECT_EQ(form->BExecute->defaultAction(), form->APrepare);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM RAPPORTOPMERKING WHERE RO_OPMERKING = 'Nieuw'")).toInt(), 0);
}

// The form's own class list is replaced by a small dataset made here, since MU_ID has to be empty
// for a class that does have a model in the demo.
TEST_F(MemoTest, AClassWithoutPointsModelDisablesThePrintModels)
{
    auto* form = OpenMemo();
    ASSERT_NE(form, nullptr);
    // A class list whose class has no points model.
    TQumoClientDataSet klassen;
    klassen.FieldDefs().Add(S("KL_ID"), TFieldType::ftInteger);
    klassen.FieldDefs().Add(S("KL_CODE"), TFieldType::ftString, 10);
    klassen.FieldDefs().Add(S("MU_ID"), TFieldType::ftInteger);
    klassen.CreateDataSet();
    klassen.Append();
    klassen.FieldByName(S("KL_ID"))->SetValue(5);
    klassen.FieldByName(S("KL_CODE"))->SetValue(S("6A"));
    // MU_ID is not given a value before the post and so stays null; the form turns that into a
    // model id of -1.
    klassen.Post();
    form->LEKlas->SetLookupDataSet(&klassen, S("KL_ID"), S("KL_CODE"));
    form->LEKlas->SetLookupID(5);
    EXPECT_EQ(form->MUID(), -1);
    EXPECT_FALSE(form->LERapport->isEnabled());
    EXPECT_TRUE(form->LETypeMemo->isEnabled());
    // The class alone is not enough: without a print model to supply the type, one has to be
    // chosen by hand before preparing is possible.
    EXPECT_FALSE(Enabled(form, "APrepare"));
    form->LETypeMemo->SetLookupID(1481);
    EXPECT_TRUE(Enabled(form, "APrepare"));
}

// ------------------------------------------------------------------ prints

class AfdrukTest : public MemoTest
{
protected:
    // Print tests need report folders of their own. They are pointed at a temporary directory, so
    // a test neither reads nor writes the folders of a real installation.
    void SetUp() override
    {
        MemoTest::SetUp();
        ASSERT_TRUE(FMappen.isValid());
        // Comes before the print manager is fetched, because it is used without a null check on
        // the lines below.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        pm->SetReportDir(FMappen.filePath(S("centraal")));
        pm->SetLocalReportDir(FMappen.filePath(S("lokaal")));
        pm->SetDataDir(FMappen.filePath(S("data")));
        pm->SetExportDir(FMappen.filePath(S("export")));
        for (const char* map : {"centraal", "lokaal", "data", "export"})
            QDir().mkpath(FMappen.filePath(S(map)));
    }

    // The print manager outlives the test while the temporary directory does not. The folders are
    // reset so that a later test isn't left with paths that no longer exist.
    void TearDown() override
    {
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->SetReportDir(QString());
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
            pm->SetExportDir(QString());
        }
        MemoTest::TearDown();
    }

    // Deleted with its contents when the fixture is destroyed, which happens after TearDown has
    // run.
    QTemporaryDir FMappen;
};

// Three screens print to PDF in turn, and the text is read back from the file. That shows that the
// rows reached the paper, beyond the mere existence of a file.
TEST_F(AfdrukTest, TheListsAndRemarksPrintTheirRowsAsPdf)
{
    // One pupil of the class gets a distinctive name, so that finding it in the PDF can't be a
    // chance match with a heading or label.
    Exec(S("UPDATE LEERLING SET LL_NAAM = 'Vandenbroucke' WHERE LL_ID = (SELECT MIN(IU_LEERLING_FK) FROM LOOPBAAN "
           "JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE LB_KLASGROEP_FK = 5)"));
    const QString vak = FMappen.filePath(S("vak.pdf"));
    auto* perVak = Open<TConsultatiePerVakForm>();
    ASSERT_NE(perVak, nullptr);
    perVak->LEKlas->SetLookupID(5);
    Trigger(perVak, "AFetch");
    // The print is chosen by its title and the output by format and path. The data has to be
    // fetched first, since it prints what the form holds.
    perVak->ReportExport(S("Afdruk"), S("PDF"), vak, false);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_TRUE(QFile::exists(vak));
    EXPECT_TRUE(Pdftext::Text(vak).contains(S("Vandenbroucke")));

    const QString lijst = FMappen.filePath(S("lijst.pdf"));
    auto* punten = Open<TPuntenLijstForm>();
    ASSERT_NE(punten, nullptr);
    punten->LEKlas->SetLookupID(5);
    punten->LEperiode->SetLookupID(1);
    Trigger(punten, "AExecute");
    punten->ReportExport(S("Overzicht periode (25 kolommen, normaal)"), S("PDF"), lijst, false);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_TRUE(QFile::exists(lijst));
    EXPECT_TRUE(Pdftext::Text(lijst).contains(S("Vandenbroucke")));

    const QString memo = FMappen.filePath(S("memo.pdf"));
    auto* form = OpenMemo();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    form->LETypeMemo->SetLookupID(1481);
    // Nothing prepared: nothing printed.
    form->ReportExport(S("Overzicht opmerkingen"), S("PDF"), memo, false);
    // The same call succeeds a few lines down, after APrepare, so the missing file is due to the
    // empty list and not to a wrong title or path.
    EXPECT_FALSE(QFile::exists(memo));
    Trigger(form, "APrepare");
    form->ReportExport(S("Overzicht opmerkingen"), S("PDF"), memo, false);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_TRUE(QFile::exists(memo));
    EXPECT_TRUE(Pdftext::Text(memo).contains(S("Werkt ijverig")));
}

// The filter text is built by a static function and needs no form. The date is written day first,
// as 17/12/2026, and both ends of the validity count, so a model is still offered on its last day.
TEST(MemoFilter, ThePrintModelFilterComparesTheWorkDateWithTheValidity)
{
    EXPECT_EQ(TMemoPerKlasForm::RapportFilter(1, QDate(2026, 12, 17)),
              S("(MR_PUNTENMODEL_FK=1) AND (NOT MR_RAPPORTMEMOTYPE_FKP IS NULL) AND ('17/12/2026' >= MR_VAN) AND "
                "('17/12/2026' <= MR_TOT)"));
}

} // namespace
