// Pupils per institution on a date, opened from the menu "Leerlingen" on
// the demo school beside the statistics overview: the eight counts of
// Sint-Michiels on 17 December 2026, their charts, the school-year id looked
// up once per year, a date without school year refused, the view switch,
// the print parameters and the printed overview.

#include "Frmstatbrowseinstelling.h"
#include "Frmstatllperinst.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Statrijen.h"
#include "types/Dbchecks.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace {

using Statrijen::Bars;
using Statrijen::Rijen;

constexpr int cSintMichiels = 2;

class StatllperinstTest : public TModuleTest
{
protected:
    StatllperinstTest() : TModuleTest("StatllperinstTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("figures");
    }

    TStatLLPerInstellingForm* OpenScherm()
    {
        auto* form = OpenFromMenu<TStatLLPerInstellingForm>();
        if (form)
            form->LEInstelling->SetLookupID(cSintMichiels);
        return form;
    }

    void Ophalen(TStatLLPerInstellingForm* form, const QDate& datum)
    {
        form->DEDatum->SetDate(datum);
        Trigger(form, "AFetch");
    }

    QStringList PrintParams(TStatLLPerInstellingForm* form, const QString& pdf)
    {
        QStringList params;
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        form->ReportExport(S("Statistieken leerlingen"), S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        return params;
    }
};

TEST_F(StatllperinstTest, TheMenuOpensTheScreenBesideTheOverviewOnItsInstitution)
{
    auto* form = OpenFromMenu<TStatLLPerInstellingForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TStatBrowseInstellingenForm"));
    EXPECT_EQ(form->Caption(), S("Stat Leerlingen per instelling"));
    EXPECT_EQ(form->TabCaption(), S("Leerlingstatistieken per instelling"));
    // The overview's first institution (no preferred one), the work date.
    EXPECT_EQ(form->LEInstelling->GetLookupID(), 1);
    EXPECT_EQ(form->ISID(), 1);
    EXPECT_EQ(form->Datum(), QDate(2026, 12, 17));
    EXPECT_EQ(form->MainDataSource(), nullptr);
    EXPECT_TRUE(form->AFetch->isEnabled());
    // Checked at first, and yet the grids show; the box switches the pages.
    EXPECT_TRUE(form->CBGrafisch->isChecked());
    EXPECT_FALSE(form->ChartPageShown());
    form->CBGrafisch->setChecked(false);
    EXPECT_FALSE(form->ChartPageShown());
    form->CBGrafisch->setChecked(true);
    EXPECT_TRUE(form->ChartPageShown());
    // No institution or no date: nothing to fetch.
    form->DEDatum->clear();
    EXPECT_FALSE(form->AFetch->isEnabled());
    form->DEDatum->SetDate(QDate(2026, 12, 17));
    form->LEInstelling->SetLookupID(-1);
    EXPECT_FALSE(form->AFetch->isEnabled());

    // The link "Leerlingen" of the overview opens it on that row.
    auto* gelinkt = OpenFromList<TStatLLPerInstellingForm>("TStatBrowseInstellingenForm", "IS_ID", cSintMichiels);
    ASSERT_NE(gelinkt, nullptr);
    EXPECT_EQ(gelinkt->ISID(), cSintMichiels);
    EXPECT_EQ(gelinkt->LInstellingNaam->text(), S("Sint-Michiels"));
}

TEST_F(StatllperinstTest, EachGroupingCountsThePupilsOfTheInstitutionOnTheDate)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 12, 17));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Rijen(*form->CDSPerKlas, {"THECOUNT", "KL_CODE", "KL_OMSCHRIJVING"}),
              (QStringList{S("6|1A|Eerste jaar A-stroom"), S("4|2A|Tweede jaar A-stroom")}));
    EXPECT_EQ(Rijen(*form->CDSPerGraad, {"THECOUNT", "LB_GRAAD"}), QStringList{S("10|1")});
    EXPECT_EQ(Rijen(*form->CDSPerLeerjaar, {"THECOUNT", "LB_HOOFDSTRUCTUUR", "LB_LEERJAAR"}),
              (QStringList{S("6|311|1"), S("4|315|2")}));
    EXPECT_EQ(Rijen(*form->CDSPerAdmGroep, {"THECOUNT", "AG_CODE"}), QStringList{S("4|315002")});
    EXPECT_EQ(Rijen(*form->CDSPerVP, {"THECOUNT", "VK_CODE"}), QStringList{S("2|1A")});
    EXPECT_EQ(Rijen(*form->CDSPerLeerJaarGraad, {"THECOUNT", "LB_GRAAD", "LB_LEERJAAR"}), (QStringList{S("6|1|1"), S("4|1|2")}));
    EXPECT_EQ(Rijen(*form->CDSPerOnderwijsvorm, {"THECOUNT", "LB_ONDERWIJSVORM"}), QStringList{S("10|")});
    EXPECT_EQ(Rijen(*form->CDSPerGeboorteJaar, {"THECOUNT", "EXTRACT"}), (QStringList{S("3|2012"), S("3|2013"), S("4|2014")}));
    // Each dataset got the parameters it declares.
    EXPECT_EQ(form->CDSPerKlas->ParamByName(S("SJ_ID"))->Value().toInt(), 2);
    EXPECT_EQ(form->CDSPerGraad->FindParam(S("SJ_ID")), nullptr);
    EXPECT_EQ(form->CDSPerVP->ParamByName(S("SJ_ID"))->Value().toInt(), 2);
    EXPECT_EQ(form->CDSPerGraad->ParamByName(S("IS_ID"))->Value().toInt(), cSintMichiels);
    // The grids: the count first, with its label.
    EXPECT_EQ(form->CDSPerKlas->FieldByName(S("THECOUNT"))->DisplayLabel(), S("Aantal"));
    EXPECT_EQ(form->CDSPerKlas->FieldByName(S("KL_OMSCHRIJVING"))->DisplayLabel(), S("Omschrijving"));
    EXPECT_EQ(form->CDSPerGeboorteJaar->FieldByName(S("EXTRACT"))->GridCaption(), S("Geboortejaar"));
    EXPECT_EQ(form->CDSPerOnderwijsvorm->FieldByName(S("LB_ONDERWIJSVORM"))->GridCaption(), S("Onderwijsvorm"));

    // One chart per grouping, its bars in dataset order with the labels of
    // its fields, in blue.
    ASSERT_EQ(form->BarCharts().size(), 8);
    const QStringList captions{S("Leerlingen per klas"), S("Leerlingen per graad"), S("Leerlingen per leerjaar"),
                               S("Leerlingen per administratieve groep"), S("Leerlingen per vakkenpakket"),
                               S("Leerlingen per leerjaar/graad"), S("Leerlingen per onderwijsvorm"),
                               S("Leerlingen per geboortejaar")};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(form->BarCharts()[i]->Caption(), captions[i]);
        EXPECT_EQ(form->BarCharts()[i]->Depth(), 5);
    }
    EXPECT_EQ(Bars(*form->BarCharts()[0]), (QStringList{S("1A=6"), S("2A=4")}));
    EXPECT_EQ(Bars(*form->BarCharts()[2]), (QStringList{S("311 - 1=6"), S("315 - 2=4")}));
    EXPECT_EQ(Bars(*form->BarCharts()[5]), (QStringList{S("1 - 1=6"), S("2 - 1=4")}));
    EXPECT_EQ(Bars(*form->BarCharts()[6]), QStringList{S("=10")});
    EXPECT_EQ(Bars(*form->BarCharts()[7]), (QStringList{S("2012=3"), S("2013=3"), S("2014=4")}));
    EXPECT_EQ(form->BarCharts()[0]->Bar(0).Color, QColor(0, 0, 255));
}

TEST_F(StatllperinstTest, ChartsGrowThirtySixPixelsABarAndNeverShrink)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    TBarChart* klassen = form->BarCharts()[0];
    TBarChart* jaren = form->BarCharts()[7];
    TBarChart* pakketten = form->BarCharts()[4];
    klassen->SetChartHeight(50);
    jaren->SetChartHeight(400);
    const int standaard = pakketten->ChartHeight();
    Ophalen(form, QDate(2026, 12, 17));
    EXPECT_EQ(klassen->ChartHeight(), 72);
    EXPECT_EQ(jaren->ChartHeight(), 400);
    EXPECT_EQ(pakketten->ChartHeight(), standaard);
    // A grouping without rows: an empty chart that keeps its height.
    Ophalen(form, QDate(2026, 8, 15));
    EXPECT_EQ(form->CDSPerKlas->RecordCount(), 0);
    EXPECT_EQ(klassen->BarCount(), 0);
    EXPECT_EQ(klassen->ChartHeight(), 72);

    // Twelve classes more, each with a line of Ella Vermeulen: 14 bars.
    for (int i = 1; i <= 12; ++i) {
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) "
               "VALUES (%1, 2, 2, 'X%2', 'Extra klas %2')").arg(99100 + i).arg(i, 2, 10, QLatin1Char('0')));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE) VALUES (%1, %1, 'X')").arg(99100 + i));
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
               "VALUES (%1, 13, '2026-12-01', '2026-12-31', '-', %1)").arg(99100 + i));
    }
    Ophalen(form, QDate(2026, 12, 17));
    EXPECT_EQ(klassen->BarCount(), 14);
    EXPECT_EQ(klassen->ChartHeight(), 14 * 36);
    EXPECT_EQ(klassen->minimumHeight(), 14 * 36);
    EXPECT_EQ(klassen->Bar(13).Label, S("X12"));
}

TEST_F(StatllperinstTest, TheSchoolYearIdIsLookedUpOncePerYearAndAYearWithoutRecordIsRefused)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 12, 17));
    EXPECT_EQ(form->LastSchooljaar(), S("2026"));
    EXPECT_EQ(form->SchooljaarId(), 2);
    // Without the session's school years a look-up finds nothing: a second
    // fetch in the same school year does not look.
    TDataSet* schooljaren = Dbchecks::CDSSchooljaar();
    Dbchecks::SetCDSSchooljaar(nullptr);
    Ophalen(form, QDate(2027, 3, 1));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(form->CDSPerKlas->Active());
    Dbchecks::SetCDSSchooljaar(schooljaren);

    // A date whose school year has no record: the text, and nothing open.
    FDialogs.Clear();
    Ophalen(form, QDate(2030, 1, 15));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Kon de id van schooljaar 2029 niet bepalen")});
    for (TQumoClientDataSet* dataSet : form->Datasets())
        EXPECT_FALSE(dataSet->Active()) << dataSet->Name().toStdString();
    EXPECT_EQ(form->LastSchooljaar(), S("2029"));
    EXPECT_EQ(form->SchooljaarId(), -1);
}

TEST_F(StatllperinstTest, ThePrintTakesTheParametersOfTheLastFetchAndListsEveryGrouping)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultReportName(), S("Statistieken leerlingen"));
    EXPECT_TRUE(form->SaveOnPrint());
    // Before any fetch the parameters of the class counts are empty.
    const QStringList voor = PrintParams(form, dir.filePath(S("voor.pdf")));
    EXPECT_TRUE(voor.contains(S("Werkdatum=17/12/2026"))) << voor.join(u',').toStdString();
    EXPECT_TRUE(voor.contains(S("IS_ID="))) << voor.join(u',').toStdString();
    EXPECT_TRUE(voor.contains(S("SJ_ID="))) << voor.join(u',').toStdString();

    Ophalen(form, QDate(2026, 12, 17));
    // Another institution chosen since: the print keeps the fetched one.
    form->LEInstelling->SetLookupID(1);
    const QString pdf = dir.filePath(S("na.pdf"));
    const QStringList na = PrintParams(form, pdf);
    EXPECT_TRUE(na.contains(S("IS_ID=2"))) << na.join(u',').toStdString();
    EXPECT_TRUE(na.contains(S("SJ_ID=2"))) << na.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Statistieken leerlingen", "Ingeschreven op 17/12/2026", "Per klas", "Eerste jaar A-stroom",
                                 "Tweede jaar A-stroom", "Per administratieve groep", "315002", "Per geboortejaar", "2014"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace
