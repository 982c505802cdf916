// The payment overviews of the arts school opened from their menu entries
// on the demo school and its payments: the cash report and its
// period, the pupils with a balance, the refunds of job 247 and the
// training-voucher statement of job 234; and their rules.

#include "Dkobetalingsoverzichtregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkobrowsestructuur.h"
#include "Frmdkokasverslag.h"
#include "Frmdkosaldoleerlingen.h"
#include "Frmdkoterugtebetalen.h"
#include "Frmdkoverzamelstaatopleidingscheques.h"
#include "artscourses/Dkobetalingsoverzichtjobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Dkobetalingsoverzichtregels;

// The tests expect this one number both as IS_ID and as SC_ID: the institution chosen in the
// preferences and the school under it share it on the demo data.
constexpr int cKunstacademie = 7702;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkobetalingsoverzichtregels, ThePeriodMayBeOneDayButNotEndBeforeItBegins)
{
    // Ophalen says whether fetching is allowed, Fout whether the period gives an error text, and
    // the two are separate rules. From 2 to 1 September fetching is allowed and the text is given,
    // so the screen can explain the refusal after a click. A missing date or institution only
    // blocks fetching and gives no text.
    const struct
    {
        QDate Begin, Eind;
        bool Instelling, Ophalen;
        bool Fout;
    } gevallen[] = {
        {QDate(2026, 9, 1), QDate(2026, 9, 30), true, true, false},
        {QDate(2026, 9, 1), QDate(2026, 9, 1), true, true, false},
        {QDate(2026, 9, 2), QDate(2026, 9, 1), true, true, true},
        {QDate(2026, 9, 1), QDate(), true, false, false},
        {QDate(), QDate(2026, 9, 1), true, false, false},
        {QDate(2026, 9, 1), QDate(2026, 9, 30), false, false, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(KanOphalen(g.Instelling, g.Begin, g.Eind), g.Ophalen) << g.Begin.toString().toStdString();
        // In Qt a null QString equals an empty one, so the valid periods pass with either as the
        // result.
        EXPECT_EQ(PeriodeFout(g.Begin, g.Eind),
                  g.Fout ? S("Einddatum dient minstens even groot te zijn dan begindatum") : QString());
    }
}

TEST(Dkobetalingsoverzichtregels, TheReportGetsASortNameAndMapsItToItsOwnOrder)
{
    EXPECT_EQ(SorteringNaam(TKasSortering::DatumNaam), S("datum"));
    EXPECT_EQ(SorteringNaam(TKasSortering::NaamDatum), S("naam"));
    // Both orders begin with OIP DESC, which puts W before L whichever name is chosen. Only the
    // date and name fields behind it change places.
    EXPECT_EQ(SorteringVelden(S("datum")), S("OIP DESC;DIB_BETAALDOP;U_NAAMVOLLEDIG"));
    EXPECT_EQ(SorteringVelden(S("naam")), S("OIP DESC;U_NAAMVOLLEDIG;DIB_BETAALDOP"));
    // Whatever else a caller passes never reaches a query: it sorts by date.
    EXPECT_EQ(SorteringVelden(S("LL_NAAM; DROP TABLE DKOBETALING")), S("OIP DESC;DIB_BETAALDOP;U_NAAMVOLLEDIG"));
    // The list is read by position: institution, school, school year, work date. The year comes in
    // as text and goes out as a number.
    EXPECT_EQ(OpleidingschequesData(5, 7, S("2026"), QDate(2026, 12, 17)),
              (QVariantList{5, 7, 2026, QDate(2026, 12, 17)}));
    // A year that is not a number becomes 0 instead of raising an error.
    EXPECT_EQ(OpleidingschequesData(5, 7, S("geen"), QDate(2026, 12, 17)).at(2).toInt(), 0);
}

// --- the screens -------------------------------------------------------------------------

class DkobetalingsoverzichtenTest : public TModuleTest
{
protected:
    DkobetalingsoverzichtenTest() : TModuleTest("DkobetalingsoverzichtenTest") {}

    // The base must run first, because the next steps use its FServer. The preferred institution
    // and the jobs are in place before a test opens a screen, since some screens prepare a job
    // while they open.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkobetalingsoverzichtjobs::RegisterDkobetalingsoverzichtJobs(FServer.Server());
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are copied into guarded pointers before the first delete. If deleting one
        // form takes another along, its QPointer turns null and deleting null does nothing. All of
        // this happens before the base takes its part of the fixture down.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The screen from its menu entry, beside the institution list on the
    // arts school.
    template <class T>
    T* Open()
    {
        // A null result is passed on, so each test asserts on the form before it uses it.
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        // This function returns a value, and the ASSERT macros of gtest can only leave a void
        // function. Hence EXPECT, followed by a check of the pointer before the list is placed on
        // the school.
        EXPECT_NE(instellingen, nullptr);
        if (instellingen)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return form;
    }

    template <class T>
    static T* Control(QWidget* form, const char* naam)
    {
        // The search is by Qt object name and goes through nested children. A widget with the
        // right name but another class also counts as not found.
        auto* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // Reads the whole dataset as text, one line per row with the fields joined by a bar. It uses
    // DisplayText, so expected values are written as a user sees them, such as 25,00 or
    // 17/12/2026. The cursor moves during the walk and is put back on the first row; an empty
    // dataset gives an empty list.
    static QStringList Rijen(TDataSet& ds, const QStringList& velden)
    {
        QStringList rijen;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList waarden;
            for (const QString& veld : velden)
                waarden << ds.FieldByName(veld)->DisplayText();
            rijen << waarden.join(u'|');
        }
        ds.First();
        return rijen;
    }

    // Counts the data rows of a job type over all its job ids, so it also sees rows that an
    // earlier job left behind.
    int JobRijen(int jobType)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(jobType)).toInt();
    }

    // Exports a report and returns its text. The temporary folder goes away with this function, so
    // the text is taken out before returning. The export also calls OnGetPrintParams, which is how
    // the tests get hold of the parameters.
    QString Pdf(TQumoForm* form, const QString& rapport)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(S("rapport.pdf"));
        form->ReportExport(rapport, S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }
};

TEST_F(DkobetalingsoverzichtenTest, TheCashReportRefusesAnEndBeforeTheBeginAndListsOneDay)
{
    auto* form = Open<TDKOKasverslagForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Kasverslag"));
    EXPECT_EQ(form->Instelling()->GetLookupID(), cKunstacademie);
    EXPECT_EQ(form->SCID(), 7702);
    QPushButton* ophalen = form->BOphalen();
    // Both dates start on the work date: one day is a period.
    EXPECT_TRUE(ophalen->isEnabled());
    form->EindDatum()->SetDate(QDate());
    EXPECT_FALSE(ophalen->isEnabled());

    // Both dates are filled, so the button is enabled again and the click reaches the check on the
    // period. The refusal leaves the dataset closed and the button text unchanged.
    form->BeginDatum()->SetDate(QDate(2026, 12, 18));
    form->EindDatum()->SetDate(QDate(2026, 12, 17));
    ophalen->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Einddatum dient minstens even groot te zijn dan begindatum"));
    EXPECT_FALSE(form->CDSKasverslag()->Active());
    EXPECT_EQ(ophalen->text(), S("&Ophalen"));

    // Only the begin date moves. The end date is still 17 December, so this is a period of one
    // day.
    form->BeginDatum()->SetDate(QDate(2026, 12, 17));
    ophalen->click();
    ASSERT_TRUE(form->CDSKasverslag()->Active());
    EXPECT_EQ(Rijen(*form->CDSKasverslag(), {S("DIB_BETAALDOP"), S("U_NAAMVOLLEDIG"), S("DIB_BETAALWIJZE"),
                                              S("TOTBEDRAG"), S("OIP")}),
              QStringList{S("17/12/2026|Tweede secretariaat|Bancontact|25,00|L")});
    EXPECT_EQ(ophalen->text(), S("&Leegmaken"));
    // While rows are shown the choices are locked, so they stay the ones the rows were fetched
    // with. The same button now empties the list and, on the second click, unlocks them.
    EXPECT_FALSE(form->Instelling()->isEnabled());
    EXPECT_FALSE(form->BeginDatum()->isEnabled());
    EXPECT_FALSE(form->EindDatum()->isEnabled());

    ophalen->click();
    EXPECT_FALSE(form->CDSKasverslag()->Active());
    EXPECT_EQ(ophalen->text(), S("&Ophalen"));
    EXPECT_TRUE(form->Instelling()->isEnabled());
    EXPECT_TRUE(form->EindDatum()->isEnabled());
}

TEST_F(DkobetalingsoverzichtenTest, TheCashReportPutsWebPaymentsFirstAndPrintsInTheChosenOrder)
{
    auto* form = Open<TDKOKasverslagForm>();
    ASSERT_NE(form, nullptr);
    form->BeginDatum()->SetDate(QDate(2026, 8, 1));
    form->EindDatum()->SetDate(QDate(2026, 12, 31));
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSKasverslag()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    const QStringList rijen =
        Rijen(*form->CDSKasverslag(), {S("OIP"), S("DIB_BETAALDOP"), S("U_NAAMVOLLEDIG"), S("TOTBEDRAG")});
    ASSERT_EQ(rijen.size(), 8) << rijen.join(u'\n').toStdString();
    // The web payment of 27 August stands above the L rows although one of those dates from 25
    // August: OIP sorts before the date.
    EXPECT_EQ(rijen.first(), S("W|27/08/2026|beheerder|20,00"));
    EXPECT_TRUE(rijen.last().startsWith(S("L|"))) << rijen.last().toStdString();

    // The rows as the report reads them, in the order it prints.
    QStringList params;
    QStringList gedrukt;
    // The handler runs during the export, while the dataset has the order of the report, so it
    // must read the rows there and not afterwards. It stays installed, and each later export
    // overwrites both lists.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& list) {
        params = list;
        gedrukt = Rijen(*form->CDSKasverslag(), {S("OIP"), S("DIB_BETAALDOP"), S("U_NAAMVOLLEDIG")});
    };
    const QString naam = Pdf(form, S("Kasverslag sortering naam/datum"));
    EXPECT_TRUE(params.contains(S("Sortering=naam"))) << params.join(u'|').toStdString();
    for (const char* param : {"IS_ID=7702", "SC_ID=7702", "BeginDatum=01/08/2026", "EindDatum=31/12/2026"})
        EXPECT_TRUE(params.contains(S(param))) << param;
    for (const char* tekst : {"Kasverslag", "sortering naam", "Tweede secretariaat", "beheerder", "Totaal ontvangen"})
        EXPECT_TRUE(naam.contains(S(tekst))) << tekst << ": " << naam.toStdString();
    // After the W row the names decide and then the dates, so 15 October of beheerder comes before
    // 26 August of Tweede secretariaat. The small b sorts ahead of the capital T, which plain
    // character codes would not do.
    EXPECT_EQ(gedrukt, (QStringList{S("W|27/08/2026|beheerder"), S("L|25/08/2026|beheerder"), S("L|27/08/2026|beheerder"),
                                    S("L|01/10/2026|beheerder"), S("L|15/10/2026|beheerder"),
                                    S("L|26/08/2026|Tweede secretariaat"), S("L|02/11/2026|Tweede secretariaat"),
                                    S("L|17/12/2026|Tweede secretariaat")}));
    Pdf(form, S("Kasverslag sortering datum/naam"));
    EXPECT_TRUE(params.contains(S("Sortering=datum")));
    // Now the date decides first, so the two names alternate on 25, 26 and 27 August.
    EXPECT_EQ(gedrukt.mid(0, 4), (QStringList{S("W|27/08/2026|beheerder"), S("L|25/08/2026|beheerder"),
                                              S("L|26/08/2026|Tweede secretariaat"), S("L|27/08/2026|beheerder")}));
    // The list on the screen is back in its own order.
    EXPECT_EQ(Rijen(*form->CDSKasverslag(), {S("OIP"), S("DIB_BETAALDOP"), S("U_NAAMVOLLEDIG"), S("TOTBEDRAG")}), rijen);

    const QString details = Pdf(form, S("Kasverslag details"));
    for (const char* tekst : {"Kasverslag details", "Vermeulen", "Van den Broeck", "OC-2026-0031"})
        EXPECT_TRUE(details.contains(S(tekst))) << tekst << ": " << details.toStdString();
    const QString perWijze = Pdf(form, S("Kasverslag per betaalwijze"));
    for (const char* tekst : {"Kasverslag per betaalwijze", "Betaalwijze: Bancontact", "Totaal betaalwijze"})
        EXPECT_TRUE(perWijze.contains(S(tekst))) << tekst << ": " << perWijze.toStdString();
    const QString detailWijze = Pdf(form, S("Kasverslag betaalwijze detail"));
    EXPECT_TRUE(detailWijze.contains(S("OC-2026-0001"))) << detailWijze.toStdString();
}

TEST_F(DkobetalingsoverzichtenTest, TheBalanceBoxesReopenTheListOfPupilsThatOweOrPaidTooMuch)
{
    auto* form = Open<TDKOSaldoLeerlingenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerlingen met saldo"));
    TDataSet& lijst = *form->CDSLeerlingen();
    const QStringList velden{S("LL_NAAM"), S("DIU_TEBETALEN"), S("DIU_BETAALD"), S("DIU_SALDO")};
    // Warre still owes 10.00; Ella paid 45.00 too much.
    EXPECT_EQ(Rijen(lijst, velden), QStringList{S("Van den Broeck|149,00|139,00|10,00")});
    // The balance is the amount due less the amount paid: 104,00 less 149,00 gives -45,00. An
    // overpayment is therefore negative and appears only once this box is on.
    form->CBNegatief()->click();
    EXPECT_EQ(Rijen(lijst, velden),
              (QStringList{S("Van den Broeck|149,00|139,00|10,00"), S("Vermeulen|104,00|149,00|-45,00")}));
    // The positive box was on when the screen opened, so this click turns it off and only the
    // overpayment remains.
    form->CBPositief()->click();
    EXPECT_EQ(Rijen(lijst, velden), QStringList{S("Vermeulen|104,00|149,00|-45,00")});
    EXPECT_EQ(form->CDSLeerlingen()->ParamByName(S("Werkdatum"))->Value().toDate(), QDate(2026, 12, 17));

    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString tekst = Pdf(form, S("Leerlingen met saldo"));
    for (const char* param : {"SC_ID=7702", "Werkdatum=17/12/2026", "NEGATIEF=1", "POSITIEF=0"})
        EXPECT_TRUE(params.contains(S(param))) << param << " in " << params.join(u'|').toStdString();
    for (const char* t : {"Leerlingen met saldo", "Vermeulen", "-45,00"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << ": " << tekst.toStdString();
    // The owing pupil is missing from the print as well, so the report follows the boxes and not
    // just the screen.
    EXPECT_FALSE(tekst.contains(S("Van den Broeck")));
}

TEST_F(DkobetalingsoverzichtenTest, TheRefundsKeepOnePreparedJobAndPrintTheMarkedRows)
{
    auto* form = Open<TDKOTerugTeBetalenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Terug te betalen bedragen"));
    // Opening the screen has already prepared a job. Its id is kept to follow what happens to its
    // rows after a reopen.
    const int eerste = form->JobID();
    EXPECT_GT(eerste, 0);
    TDataSet& lijst = *form->CDSDKOVerschuldigdeBedragen();
    // The refund is 149,00 paid less 104,00 due, so 45,00. J_BOOLEAN1 shows as + for a marked row,
    // and a new row starts out marked.
    EXPECT_EQ(Rijen(lijst, {S("NAAM"), S("INSCHRIJVINGSGELD"), S("BETAALD"), S("TEBETALEN"), S("TERUGTEBETALEN"),
                            S("J_BOOLEAN1")}),
              QStringList{S("Vermeulen|104,00|149,00|104,00|45,00|+")});
    EXPECT_EQ(JobRijen(Dkobetalingsoverzichtjobs::JobDKOVerschuldigdeBedragen), 1);

    // Reopened: the job of before is cleaned, a new one prepared.
    form->Openen();
    EXPECT_NE(form->JobID(), eerste);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(eerste)).toInt(), 0);
    EXPECT_EQ(JobRijen(Dkobetalingsoverzichtjobs::JobDKOVerschuldigdeBedragen), 1);

    Control<QPushButton>(form, "BNiets")->click();
    // The mark is read from the table and not from the screen's dataset, so the click must already
    // have stored it. The print that follows leaves the unmarked row out.
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1").arg(form->JobID())).toString(), S("-"));
    EXPECT_FALSE(Pdf(form, S("Terug te betalen")).contains(S("Vermeulen")));
    Control<QPushButton>(form, "BAlles")->click();
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString tekst = Pdf(form, S("Terug te betalen"));
    for (const char* t : {"Terug te betalen", "Vermeulen", "45,00"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << ": " << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("J_JOBID=%1").arg(form->JobID())));
    EXPECT_TRUE(params.contains(S("SC_ID=7702")));

    form->close();
    // The form outlives close and is deleted by hand, so that the cleaned job can be counted
    // before TearDown.
    delete form;
    EXPECT_EQ(JobRijen(Dkobetalingsoverzichtjobs::JobDKOVerschuldigdeBedragen), 0);
}

TEST_F(DkobetalingsoverzichtenTest, TheDemosOverpaidEnrolmentOf2024IsARefundOnItsWorkDate)
{
    // The work date is set before the screen opens, because the list is prepared during opening.
    // Nothing was due and 15,00 was paid, so the whole amount comes back.
    Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    auto* form = Open<TDKOTerugTeBetalenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Rijen(*form->CDSDKOVerschuldigdeBedragen(), {S("NAAM"), S("BETAALD"), S("TEBETALEN"), S("TERUGTEBETALEN")}),
              QStringList{S("Van den Broeck|15,00|0,00|15,00")});
}

TEST_F(DkobetalingsoverzichtenTest, RefundsWithoutASchoolInTheMasterAreRefused)
{
    // The form is made directly and not from the menu, so it has no institution list beside it and
    // the test can hand it a master of its own.
    auto* form = dynamic_cast<TDKOTerugTeBetalenForm*>(Mgrdock::NewQumoForm(nullptr, TDKOTerugTeBetalenForm::StaticClassName()));
    ASSERT_NE(form, nullptr);
    TDataSet geenSchool;
    // The master has a single field, KL_ID, and so nothing that tells the school.
    geenSchool.FieldDefs().Add(S("KL_ID"), TFieldType::ftInteger);
    geenSchool.CreateDataSet();
    TDataSource bron;
    bron.SetDataSet(&geenSchool);
    EXPECT_THROW(form->SetMasterBrowser(&bron), EClientError);
    // The id is still -1, so the refusal came before any job was prepared.
    EXPECT_EQ(form->JobID(), -1);
    // Deleted here while bron and geenSchool still exist; TearDown would come after these locals
    // are gone.
    delete form;
}

TEST_F(DkobetalingsoverzichtenTest, TheVoucherStatementPreparesExecutesAndCleansJob234)
{
    auto* form = Open<TDKOVerzamelstaatOpleidingschequesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO verzamelstaat opleidingscheques"));
    EXPECT_EQ(form->Schooljaar()->Text(), S("2026"));
    // One button does two steps: it first prepares the details and then, under another text,
    // executes the statement.
    QPushButton* knop = form->BVoorbereiden();
    EXPECT_EQ(knop->text(), S("&Voorbereiden"));
    ASSERT_TRUE(knop->isEnabled());
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());

    // Without details the print is refused and the details tab stays.
    EXPECT_THROW(form->ReportExport(S("Verzamelstaat opleidingscheques"), S("PDF"), S("/tmp/niets.pdf"), false),
                 EClientError);
    // Without prepared details the change of tab is turned back, so the index is 0 again at once.
    form->Paginas()->setCurrentIndex(1);
    EXPECT_EQ(form->Paginas()->currentIndex(), 0);

    knop->click();
    ASSERT_TRUE(form->CDSCheques()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    // These are the values of OpleidingschequesData in the same order, with the year text 2026 as
    // a number.
    EXPECT_EQ(form->JobData(), (QVariantList{7702, 7702, 2026, QDate(2026, 12, 17)}));
    EXPECT_FALSE(form->Instelling()->isEnabled());
    EXPECT_FALSE(form->Schooljaar()->isEnabled());
    EXPECT_EQ(knop->text(), S("&Uitvoeren"));
    // J_INTEGER3 is the number of vouchers and J_CURRENCY1 the value of one. Together that is 2 +
    // 1 + 1 = 4 vouchers, worth 20,00 + 10,00 + 20,00 = 50,00.
    EXPECT_EQ(Rijen(*form->CDSCheques(), {S("J_LONGTEXT1"), S("J_LONGTEXT2"), S("J_TEXT1"), S("J_INTEGER3"),
                                          S("J_CURRENCY1")}),
              (QStringList{S("Van den Broeck|Warre|OC-2026-0001|2|10,00"), S("Van den Broeck|Warre|OC-2026-0017|1|10,00"),
                           S("Vermeulen|Ella|OC-2026-0031|1|20,00")}));
    // The totals have one row per voucher value: three of 10,00 make 30,00 and one of 20,00 makes
    // 20,00.
    EXPECT_EQ(Rijen(*form->CDSTotalen(), {S("J_CURRENCY1"), S("J_INTEGER1"), S("J_CURRENCY2")}),
              (QStringList{S("10,00|3|30,00"), S("20,00|1|20,00")}));
    form->Paginas()->setCurrentIndex(1);
    EXPECT_EQ(form->Paginas()->currentIndex(), 1);
    form->Paginas()->setCurrentIndex(0);

    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString staat = Pdf(form, S("Verzamelstaat opleidingscheques"));
    for (const char* t : {"Verzamelstaat opleidingscheques", "OC-2026-0031", "Opleidingscode", "50,00"})
        EXPECT_TRUE(staat.contains(S(t))) << t << ": " << staat.toStdString();
    // SJ_ID is the key of the school year from the lookup, not the 2026 shown on the screen.
    for (const QString& p : {S("IS_ID=7702"), S("SC_ID=7702"), S("JobID=%1").arg(form->JobID()),
                             S("SJ_ID=%1").arg(form->Schooljaar()->GetLookupID())})
        EXPECT_TRUE(params.contains(p)) << p.toStdString();
    const QString totalen = Pdf(form, S("Totalen volgens model"));
    EXPECT_TRUE(totalen.contains(S("Totale waarde"))) << totalen.toStdString();

    // The second click executes and writes one statement with the 4 vouchers. The total of 50,00
    // is stored as 500000, so the column holds ten thousandths.
    knop->click();
    EXPECT_EQ(Rows(S("SELECT DVS_INSTELLING_FK, DVS_SCHOOL_FK, SJ_CODE, DVS_DATUM, DVS_AANTAL, DVS_TOTAAL, "
                     "DVS_AANGEMAAKTDOOR FROM DKOVERZAMELSTAAT JOIN SCHOOLJAAR ON SJ_ID = DVS_SCHOOLJAAR_FK")),
              QStringList{S("7702|7702|2026|2026-12-17|4|500000|beheerder")});
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("4 opleidingscheques"))) << FDialogs.Last().Text.toStdString();
    // Executing leaves the job rows in place; only emptying the screen removes them. The id is
    // kept beforehand so the count after that still looks at this job.
    const int job = form->JobID();
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);

    form->BLeegmaken()->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_FALSE(form->CDSCheques()->Active());
    EXPECT_TRUE(form->Instelling()->isEnabled());
    EXPECT_EQ(knop->text(), S("&Voorbereiden"));
}

} // namespace
