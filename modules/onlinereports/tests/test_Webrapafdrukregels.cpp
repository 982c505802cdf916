// The rules of the web-report print screens without a screen: job 488's
// values, the date check, the names of the print jobs, the print
// parameters and the passes over the prepared rows.
#include "Webrapafdrukregels.h"

#include "Dmafdrukken.h"
#include "Qtprint.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Webrapafdrukregels;

namespace {

// Feeds fixed values and small in-memory data sets to the print rules and compares whole results.
// Rijen and Modellen build those data sets, the rules under test change the rows in place, and
// Kolom reads one column back in row order. Fout runs an action and gives the text of an
// EQumoError, or a null string when nothing was thrown, so accepted and refused input fit one
// comparison; other exceptions pass through. In the tests on prepared rows each call works on what
// the previous one left, so their steps cannot be reordered.
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QString();
}

// One prepared row in short form. Selected holds "+" or "-", the two marks that the selection
// tests compare.
struct TRij
{
    const char* Selected;
    int RVM;
    int RA;          // -1: none
    const char* Code;
    const char* Klas;
};

// Prepared rows as the selection provider gives them.
std::unique_ptr<TQumoClientDataSet> Rijen(const QList<TRij>& rijen)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(S("SELECTED"), TFieldType::ftString, 1);
    ds->FieldDefs().Add(S("RVM_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("RA_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("RA_CODE"), TFieldType::ftString, 50);
    ds->FieldDefs().Add(S("KL_CODE"), TFieldType::ftString, 10);
    ds->CreateDataSet();
    for (const TRij& rij : rijen) {
        ds->Append();
        ds->FieldByName(S("SELECTED"))->SetAsString(S(rij.Selected));
        ds->FieldByName(S("RVM_ID"))->SetValue(rij.RVM);
        // The field is left unset for -1, so a row without a print model has no RA_ID instead of a
        // wrong number.
        if (rij.RA > 0)
            ds->FieldByName(S("RA_ID"))->SetValue(rij.RA);
        ds->FieldByName(S("RA_CODE"))->SetAsString(S(rij.Code));
        ds->FieldByName(S("KL_CODE"))->SetAsString(S(rij.Klas));
        ds->Post();
    }
    return ds;
}

// Print models: id, code, subject model.
std::unique_ptr<TQumoClientDataSet> Modellen(const QList<std::tuple<int, const char*, int>>& modellen)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(S("RA_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("RA_CODE"), TFieldType::ftString, 10);
    ds->FieldDefs().Add(S("RA_RAPPORTVAKKENMODEL_FK"), TFieldType::ftInteger);
    ds->CreateDataSet();
    for (const auto& [id, code, rvm] : modellen) {
        ds->Append();
        ds->FieldByName(S("RA_ID"))->SetValue(id);
        ds->FieldByName(S("RA_CODE"))->SetAsString(S(code));
        ds->FieldByName(S("RA_RAPPORTVAKKENMODEL_FK"))->SetValue(rvm);
        ds->Post();
    }
    return ds;
}

// Moves the cursor and leaves it past the last row. A caller that needs a certain row afterwards
// has to position the data set again.
QStringList Kolom(TDataSet& ds, const char* veld)
{
    QStringList waarden;
    for (ds.First(); !ds.Eof(); ds.Next())
        waarden << ds.FieldByName(S(veld))->AsString();
    return waarden;
}

} // namespace

TEST(Webrapafdrukregels, TheSevenJobValuesFollowTheScreen)
{
    const QDate datum(2026, 12, 17);
    struct TGeval
    {
        int Bron, Niveau, Sortering;
        bool Entiteit;
        int Klasgroep;
        QVariantList Verwacht;
    };
    // With a valid date and an invalid time QDateTime takes midnight, so the expected class date
    // is the start of that day.
    const QDateTime tijd(datum, QTime());
    // The expected list is in the order source, level, date, website, sort field, entity flag,
    // class group. Per class group gives level 2 and per pupil level 4; sorting 0 gives
    // LL_NAAMSORT and 1 gives LB_KLASNUMMER. So source 2, per pupil, sorting 0, no entity and
    // group 2101 give 2, 4, the date, 9, LL_NAAMSORT, 0, 2101.
    const QList<TGeval> gevallen = {
        {1480, AfdrukPerKlasgroep, 0, true, 0, {1480, 2, tijd, 9, S("LL_NAAMSORT"), 1, 0}},
        {2, AfdrukPerKlasgroep, 1, false, 0, {2, 2, tijd, 9, S("LB_KLASNUMMER"), 0, 0}},
        {1480, AfdrukPerLeerling, 1, true, 6, {1480, 4, tijd, 9, S("LB_KLASNUMMER"), 1, 6}},
        {2, AfdrukPerLeerling, 0, false, 2101, {2, 4, tijd, 9, S("LL_NAAMSORT"), 0, 2101}},
        // A class group left over on a screen per class group is not sent.
        {2, AfdrukPerKlasgroep, 0, false, 6, {2, 2, tijd, 9, S("LL_NAAMSORT"), 0, 0}},
    };
    for (const TGeval& g : gevallen) {
        TJobGegevens gegevens;
        gegevens.Bron = g.Bron;
        gegevens.Niveau = g.Niveau;
        gegevens.Klasdatum = datum;
        gegevens.Website = 9;
        gegevens.Sortering = g.Sortering;
        gegevens.Entiteit = g.Entiteit;
        gegevens.Klasgroep = g.Klasgroep;
        EXPECT_EQ(JobData(gegevens), g.Verwacht) << g.Bron << " " << g.Niveau;
    }
}

TEST(Webrapafdrukregels, ADateOutsideTheChosenSchoolYearIsRefusedByName)
{
    // School year 2026 runs from 1 September 2026 up to and including 31 August 2027. The cases
    // sit on both borders and one day outside them, and an invalid date is refused as well.
    const struct
    {
        QDate Datum;
        bool Goed;
    } gevallen[] = {
        {QDate(2026, 9, 1), true},   {QDate(2027, 6, 30), true}, {QDate(2027, 8, 31), true},
        {QDate(2026, 8, 31), false}, {QDate(2027, 9, 1), false}, {QDate(), false},
    };
    for (const auto& g : gevallen) {
        // The third argument becomes the start of the message, which lets the user see which of
        // several date fields is meant.
        const QString fout = Fout([&] { ControleerDatum(g.Datum, 2026, S("Afwezigheden van")); });
        EXPECT_EQ(fout, g.Goed ? QString() : S("Afwezigheden van valt niet binnen het gekozen schooljaar"))
            << g.Datum.toString(Qt::ISODate).toStdString();
    }
}

TEST(Webrapafdrukregels, JobNamesAndExportFiles)
{
    // The year in the name is the start of the school year, not the calendar year: 1 February 2027
    // still belongs to 2026.
    EXPECT_EQ(Omschrijving(S("WEBRAP"), S("1A"), S("KERST"), QDate(2027, 2, 1)), S("Rapport-WEBRAP-1A-KERST-2026.pdf"));
    EXPECT_EQ(ExportBestand(S("/tmp/export"), S("1A"), S("1AL"), S("KERST")), S("/tmp/export/Rapport-1A-1AL-KERST.pdf"));
    // A folder that already ends in a slash gives the same kind of path as one without, with no
    // double slash.
    EXPECT_EQ(ExportBestand(S("/tmp/export/"), S("6A"), S("6A"), S("PER1")), S("/tmp/export/Rapport-6A-6A-PER1.pdf"));
}

TEST(Webrapafdrukregels, TheReportFilterHoldsNumbersOnly)
{
    // Per pupil the filter is an "in" list even for a single id, while per class group a single id
    // becomes an equality. Without ids there is no condition at all, and text that fails the
    // number check is dropped whole: the leading 11 is not kept.
    const struct
    {
        const char* Ids;
        int Niveau;
        const char* Verwacht;
    } gevallen[] = {
        {"11,12,13", AfdrukPerLeerling, "AND (LL_ID in ( 11,12,13))"},
        {"11", AfdrukPerLeerling, "AND (LL_ID in ( 11))"},
        {"11", AfdrukPerKlasgroep, "AND (LL_ID = 11)"},
        {"", AfdrukPerKlasgroep, ""},
        {"", AfdrukPerLeerling, ""},
        // Text that is no list of numbers never reaches the templates' selects.
        {"11) OR (1=1", AfdrukPerLeerling, ""},
        {"11;DELETE FROM LEERLING", AfdrukPerKlasgroep, ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(RapportFilter(S(g.Ids), g.Niveau), S(g.Verwacht)) << g.Ids;
}

TEST(Webrapafdrukregels, ThePrintParametersOfAJobUnderADutchLocale)
{
    // The default locale holds for the whole process. This copy is put back at the end; the checks
    // in between are EXPECTs, which do not leave the test early.
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    TWebAfdrukModellen modellen;
    TAfdrukModel* model = modellen.AddModel();
    model->SetID(1481);
    model->SetMemoID(7);
    TReportPrintJob job;
    job.SetKlas(6);
    job.SetModelID(1481);
    job.SetLLIDS(S("3,5,8"));
    job.SetSortField(S("LL_NAAMSORT,LL_VOORNAAMSORT"));
    job.SetAfdrukModel(model);
    TAfdrukInstellingen instellingen;
    instellingen.Klasdatum = QDate(2026, 12, 17);
    instellingen.Niveau = AfdrukPerLeerling;
    instellingen.Afwezigheden = true;
    instellingen.AfwezigVan = QDate(2026, 9, 30);
    instellingen.AfwezigTot = QDate(2026, 12, 5);
    // The list is compared in order. Dates for display are day first and those for SQL month
    // first, whatever the locale: 30 September 2026 becomes 30/09/2026 and 09/30/2026.
    EXPECT_EQ(PrintParams(job, instellingen),
              (QStringList{S("KL_ID=6"), S("werkdatum=17/12/2026"), S("RapportFilter=AND (LL_ID in ( 3,5,8))"),
                           S("RapportOrderBy=LL_NAAMSORT,LL_VOORNAAMSORT"), S("RA_ID=1481"),
                           S("PrintRapportOpmerking=1"), S("TPLBMID=7"), S("PrintAfwezigheden=1"),
                           S("PrintAfwezighedenVanaf=30/09/2026"), S("PrintAfwezighedenTot=05/12/2026"),
                           S("SQLPrintAfwezighedenVanaf=09/30/2026"), S("SQLPrintAfwezighedenTot=12/05/2026")}));

    // Per class group, without pupils, remark type or absences.
    model->SetMemoID(-1);
    // The job refers to the model object itself, so the changed remark id shows up without setting
    // the model on the job again.
    job.SetLLIDS(QString());
    instellingen.Niveau = AfdrukPerKlasgroep;
    instellingen.Afwezigheden = false;
    const QStringList params = PrintParams(job, instellingen);
    // The search is for a complete entry, so this matches only when nothing follows the equals
    // sign.
    EXPECT_TRUE(params.contains(S("RapportFilter="))) << params.join(S("|")).toStdString();
    EXPECT_TRUE(params.contains(S("PrintRapportOpmerking=0"))) << params.join(S("|")).toStdString();
    EXPECT_TRUE(params.contains(S("TPLBMID=-1"))) << params.join(S("|")).toStdString();
    EXPECT_TRUE(params.contains(S("PrintAfwezigheden=0"))) << params.join(S("|")).toStdString();
    QLocale::setDefault(vorige);
}

TEST(Webrapafdrukregels, AModelCodeIsSpreadOverTheRowsWhoseSubjectModelHasIt)
{
    // Code X exists for subject models 1 (id 10) and 2 (id 20), but not for 3. The rows for 5A and
    // 5B therefore get 10, the one for 1A gets 20, 2A keeps Z, and 1B already has the code.
    auto rijen = Rijen({{"-", 1, -1, "", "5A"},
                        {"-", 1, 11, "Y", "5B"},
                        {"-", 2, -1, "", "1A"},
                        {"-", 3, 30, "Z", "2A"},
                        {"-", 2, 20, "x", "1B"}});
    auto modellen = Modellen({{10, "X", 1}, {11, "Y", 1}, {20, "X", 2}, {21, "x", 2}, {30, "Z", 3}});
    // The result counts the rows that were changed, not those that carry the code afterwards: 5A,
    // 5B and 1A make 3.
    EXPECT_EQ(SpreidAfdrukmodel(*rijen, *modellen, S("X")), 3);
    EXPECT_EQ(Kolom(*rijen, "RA_ID"), (QStringList{S("10"), S("10"), S("20"), S("30"), S("20")}));
    // The row that had the code already (in another case) keeps its model.
    EXPECT_EQ(Kolom(*rijen, "RA_CODE"), (QStringList{S("X"), S("X"), S("X"), S("Z"), S("x")}));
    // The models are left unfiltered.
    EXPECT_FALSE(modellen->Filtered());
    EXPECT_EQ(modellen->RecordCount(), 5);
}

TEST(Webrapafdrukregels, SelectAllSkipsRowsWithoutAModelAndExecuteNamesTheFirstSuch)
{
    auto rijen = Rijen({{"-", 1, 10, "X", "5A"}, {"-", 1, -1, "", "5B"}, {"+", 2, 20, "X", "1A"}});
    // One row changes: 5A. The row for 5B has no model and 1A was selected already, so neither is
    // counted.
    EXPECT_EQ(Selecteer(*rijen, true), 1);
    EXPECT_EQ(Kolom(*rijen, "SELECTED"), (QStringList{S("+"), S("-"), S("+")}));
    EXPECT_EQ(KlasZonderAfdrukmodel(*rijen), QString());

    // Kolom left the cursor at the end, so go back to the start and on to the second row, 5B,
    // which is then selected by hand despite having no model.
    rijen->First();
    rijen->Next();
    rijen->Edit();
    rijen->FieldByName(S("SELECTED"))->SetAsString(S("+"));
    rijen->Post();
    EXPECT_EQ(KlasZonderAfdrukmodel(*rijen), S("5B"));

    // Deselecting does not look at the model. All three rows were "+" by now, so all three count
    // as changed.
    EXPECT_EQ(Selecteer(*rijen, false), 3);
    EXPECT_EQ(Kolom(*rijen, "SELECTED"), (QStringList{S("-"), S("-"), S("-")}));
    EXPECT_EQ(KlasZonderAfdrukmodel(*rijen), QString());
}
