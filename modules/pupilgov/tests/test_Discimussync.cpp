// The Discimus synchronisation screens from their menu entries on the
// demo school: the fetch checks, job 311's values, the rows of the kinds
// with their call state, sending again, clearing, the call history and the
// boarding screen.

#include "Dlgdepartementcalls.h"
#include "Moduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmdiscimussync.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Frmdiscimussync::TRijSet;

// Controleer is called directly here, without a form or server. It returns an empty text when a
// fetch may go ahead and otherwise the message to show. For kind 5 the school year decides: 2018
// passes and 2019 is refused, whatever the period. For kind 4 the period decides.
TEST(DiscimusSync, TheFetchChecksComeInTheirOrder)
{
    using Frmdiscimussync::Controleer;
    struct TCase
    {
        int Soort, Jaar, Periode;
        bool Fouten;
        const char* Tekst;
    };
    // Period is a position in the month box: -1 means nothing chosen and 0 is the entry that
    // stands for no particular month. So kind 4 with 0 passes while errors only is on, but is
    // refused once it is off, and 2 passes either way. Kind 1 needs no period, hence its -1 is
    // accepted.
    const TCase cases[] = {
        {5, 2018, 0, true, ""},
        {5, 2019, 0, true, "Vanaf schooljaar 2019-2020 worden enkel afwezigheden gesynchroniseerd."},
        {5, 2019, -1, false, "Vanaf schooljaar 2019-2020 worden enkel afwezigheden gesynchroniseerd."},
        {4, 2026, -1, true, "Periode is verplicht bij aan en afwezigheden"},
        {4, 2026, 0, false, "Indien toon enkel fouten uitgevinkt is moet een maand gekozen worden."},
        {4, 2026, 2, false, ""},
        {4, 2026, 0, true, ""},
        {1, 2026, -1, false, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Controleer(c.Soort, c.Jaar, c.Periode, c.Fouten), S(c.Tekst)) << c.Soort << " " << c.Jaar;
    EXPECT_EQ(Frmdiscimussync::Periodes().size(), 11);
    // The position in this list is what job 311 receives as its period, so an entry moved or
    // inserted here would change which month the server gets.
    EXPECT_EQ(Frmdiscimussync::Periodes().at(2), S("oktober"));
    EXPECT_EQ(Frmdiscimussync::SchooljaarTekst(QDate(2026, 9, 1)), S("2026-2027"));
}

// Fixture for the screen tests. A test opens a form through its menu entry, sets the choices,
// clicks the buttons and then checks the form, the recorded dialogs in FDialogs and the tables of
// the test server in FServer.
class DiscimusSyncTest : public TModuleTest
{
protected:
    DiscimusSyncTest() : TModuleTest("DiscimusSyncTest") {}

    // Adds one school year on each side of the limit for kind 5, so that both the accepted and the
    // refused fetch can be made through the screen. The ids 9018 and 9019 come back in the job
    // values test.
    void PrepareServer() override
    {
        FServer.Session()->Exec(
            S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
              "SJ_GELDIGEXT) VALUES (9018, '2018', 'Schooljaar 2018-2019', '2018-2019', '2018-09-01', '2019-06-30', "
              "'2019-08-31'), (9019, '2019', 'Schooljaar 2019-2020', '2019-2020', '2019-09-01', '2020-06-30', "
              "'2020-08-31')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The real job handlers are registered before the module is loaded. A test that wants to
        // see only the job's values registers its own handler for 311 afterwards, which then takes
        // the place of this one.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
    }

    // Finds the form definition by menu path and top menu, then creates the form by class name, as
    // T. The result is null when no definition matches or when the form is of another class, so
    // callers check it before use.
    template <class T>
    T* OpenFromMenu(const QString& path)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        // An EXPECT, because the ASSERT macros of gtest return without a value and cannot be used
        // in a function that returns a pointer. The null check below does the early return
        // instead.
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        if (form)
            form->show();
        return form;
    }

    // Opens the ordinary screen and chooses institution 2. That id returns as the first value of
    // job 311 and as SC_ID=2 in the call history parameters.
    TDiscimusSyncForm* Scherm()
    {
        auto* form = OpenFromMenu<TDiscimusSyncForm>(S("Discimus|Synchronisatie"));
        if (form)
            form->LEInstelling()->SetLookupID(2);
        return form;
    }

    // Selects by the data behind an entry, not by its text or position. With data that is not in
    // the box, findData gives -1 and the box ends up without a selection.
    static void Kies(QComboBox* box, const QVariant& data) { box->setCurrentIndex(box->findData(data)); }
    // Walks the whole dataset and leaves the cursor at the end, so a caller that needs a current
    // row afterwards has to move to one first.
    static QStringList Kolom(TQumoClientDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }
    // Counts the rows a fetch left on the server for this job. Zero after clearing or closing
    // shows that the server side was cleaned too, not just the grid.
    int JobRijen(int job)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 311").arg(job)).toInt();
    }
};

TEST_F(DiscimusSyncTest, TheScreenOpensOnTheInstitutionWithTheKindsAndTheWorkYear)
{
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Discimus Synchronisatie"));
    EXPECT_EQ(form->DefaultBrowserFilters(), (QStringList{S("HideInternaat")}));
    QStringList soorten;
    for (int i = 0; i < form->CBControle()->count(); ++i)
        soorten << form->CBControle()->itemText(i);
    EXPECT_EQ(soorten, (QStringList{S("Geregistreerd persoon"), S("Inschrijving"), S("Loopbaan - Inschrijving adm"),
                                    S("GOK - Leerlingkenmerken"), S("Afwezigheden"),
                                    S("Aanwezigheden niet-leerplichtige kleuters"), S("Tuchtmeldingen"),
                                    S("Ondersteuning"), S("Weigeringen")}));
    EXPECT_EQ(form->CBControle()->currentIndex(), 0);
    EXPECT_TRUE(form->CBEnkelFouten()->isChecked());
    EXPECT_EQ(form->CBSchooljaar()->currentData().toInt(), 2);
    EXPECT_EQ(form->SchoolID(), 2);
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->BOpnieuw()->isEnabled());
    // isVisibleTo asks whether the box would show if the form itself were shown, so the answer
    // does not depend on the state of the window. The period box is hidden for kind 0 and appears
    // for kind 4.
    EXPECT_FALSE(form->CBPeriode()->isVisibleTo(form));
    Kies(form->CBControle(), 4);
    EXPECT_TRUE(form->CBPeriode()->isVisibleTo(form));
    form->BVerberg()->click();
    EXPECT_FALSE(form->PNSelectie()->isVisibleTo(form));
    EXPECT_EQ(form->BVerberg()->text(), S("Toon Selectie"));
    form->BVerberg()->click();
    EXPECT_EQ(form->BVerberg()->text(), S("Verberg Selectie"));
}

// A recording handler replaces job 311, so the test sees exactly what the screen sends. It adds no
// rows, therefore the button keeps fetching and the next case can click it again without clearing
// first.
TEST_F(DiscimusSyncTest, JobValuesAsTheServerRecordsThem)
{
    QList<QVariantList> ontvangen;
    TServerJobHandler opname;
    opname.RightsKey = S("*");
    opname.Prepare = [&ontvangen](TEmbeddedSession&, int, const QVariant& data) { ontvangen << data.toList(); };
    FServer.Server().RegisterJobHandler(311, opname);
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        int Soort;
        int SJ;
        int Periode;
        bool Fouten;
        bool Aanvaard;
    };
    // The three refused cases are kind 5 from 2019 on, kind 4 without a period, and kind 4 at
    // period 0 with errors only off. The others must reach the server.
    const TCase cases[] = {
        {5, 9018, 0, true, true},  {5, 9019, 0, true, false}, {4, 2, -1, true, false},
        {4, 2, 0, false, false},   {4, 2, 2, false, true},    {0, 2, -1, true, true},
    };
    for (const TCase& c : cases) {
        // Kind and period in one number for the failure text: kind 4 with period 2 gives 402, kind
        // 4 with period -1 gives 399.
        SCOPED_TRACE(c.Soort * 100 + c.Periode);
        // Dialogs and recorded jobs pile up over the loop. Emptying both makes the counts below
        // belong to this case alone.
        FDialogs.Clear();
        ontvangen.clear();
        Kies(form->CBSchooljaar(), c.SJ);
        Kies(form->CBControle(), c.Soort);
        form->CBPeriode()->setCurrentIndex(c.Periode);
        form->CBEnkelFouten()->setChecked(c.Fouten);
        form->BOphalen()->click();
        // A refused choice must stop before the job is sent: nothing recorded and one dialog. An
        // accepted one sends the job once.
        ASSERT_EQ(ontvangen.size(), c.Aanvaard ? 1 : 0) << FDialogs.Texts().join(S("|")).toStdString();
        if (!c.Aanvaard) {
            EXPECT_EQ(FDialogs.Texts().size(), 1);
            continue;
        }
        const QVariantList& v = ontvangen.first();
        // The order of these eight values is the contract with the server's handler. The first
        // case gives 2, 0, 5, 2018-09-01, 2019-06-30, true, 0, 9018.
        ASSERT_EQ(v.size(), 8);
        EXPECT_EQ(v.at(0).toInt(), 2);
        EXPECT_EQ(v.at(1).toInt(), 0);
        EXPECT_EQ(v.at(2).toInt(), c.Soort);
        EXPECT_EQ(v.at(3).toDate(), c.SJ == 9018 ? QDate(2018, 9, 1) : QDate(2026, 9, 1));
        // The end date is SJ_GELDIGTOT, not the later SJ_GELDIGEXT: for 9018 it is 30 June 2019
        // and not 31 August.
        EXPECT_EQ(v.at(4).toDate(), c.SJ == 9018 ? QDate(2019, 6, 30) : QDate(2027, 6, 30));
        EXPECT_EQ(v.at(5).toBool(), c.Fouten);
        EXPECT_EQ(v.at(6).toInt(), c.Periode);
        EXPECT_EQ(v.at(7).toInt(), c.SJ);
    }
}

// Follows one fetch of the enrolments from start to end: the state of the buttons, the call state
// on the rows, the history of a row, sending a ticked row again, and the cleared screen after
// that.
TEST_F(DiscimusSyncTest, TheEnrolmentsWithTheirCallStateAndSendingAgain)
{
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    Kies(form->CBControle(), 1);
    form->CBEnkelFouten()->setChecked(false);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->Actief();
    EXPECT_EQ(ds, form->RijSet(TRijSet::rsInschrijvingen));
    ASSERT_TRUE(ds->Active());
    ASSERT_FALSE(ds->IsEmpty());
    // Kept aside because the rows of this job are counted again at the end, when the screen has
    // been cleared.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    // After a fetch with rows: the choices are disabled, the button clears.
    EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
    EXPECT_FALSE(form->CBControle()->isEnabled());
    EXPECT_FALSE(form->CBEnkelFouten()->isEnabled());
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->CBSchooljaar()->isEnabled());
    EXPECT_TRUE(form->BSelecteerAlles()->isEnabled());
    EXPECT_TRUE(form->BOpnieuw()->isEnabled());

    ASSERT_TRUE(ds->Locate(S("IU_ID"), 15));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("V"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("F"));
    EXPECT_EQ(ds->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), S("Ongeldige inschrijvingsdatum"));
    // The memo follows the current row: moving the cursor with Locate is enough to show the long
    // error text of enrolment 15.
    EXPECT_EQ(form->MMemo()->toPlainText(), S("De inschrijvingsdatum ligt voor de start van het schooljaar."));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT1"))->AsString(), S("2A"));
    EXPECT_EQ(ds->FieldByName(S("J_SHORTTEXT2"))->DisplayLabel(), S("Call status"));
    EXPECT_EQ(ds->FieldByName(S("J_DATE5"))->DisplayLabel(), S("Datum aanmelding"));
    EXPECT_EQ(form->Grid()->palette().color(QPalette::Highlight), QColor(192, 192, 192));
    // The enrolment that is not reported is drawn in red.
    ASSERT_TRUE(ds->Locate(S("IU_ID"), 16));
    EXPECT_EQ(ds->FieldByName(S("J_BOOLEAN5"))->AsString(), S("-"));
    // RecNo counts from 1 and the rows of the grid's model from 0, so record 3 is row 2. This
    // holds as long as the grid shows the records in the dataset's order.
    const int rij = ds->RecNo() - 1;
    const QVariant kleur = form->Grid()->model()->data(form->Grid()->model()->index(rij, 1), Qt::BackgroundRole);
    EXPECT_EQ(kleur.value<QBrush>().color(), QColor(Qt::red));

    // The call history of the row.
    const Frmdiscimussync::THistoriek h = form->Historiek();
    EXPECT_EQ(h.Provider, S("DSPDiscimusLL"));
    EXPECT_EQ(h.Params, S("LL_ID=16,SC_ID=2"));
    EXPECT_TRUE(h.Header.startsWith(S("Discimus communicatie voor leerling ")));

    // Tick pupil 15's enrolment and send it again.
    ASSERT_TRUE(ds->Locate(S("IU_ID"), 15));
    // The tick is the value + in J_BOOLEAN4. It has to be posted before the click, so that the
    // button finds it in the dataset and not in an open edit.
    ds->Edit();
    ds->FieldByName(S("J_BOOLEAN4"))->SetValue(S("+"));
    ds->Post();
    form->BOpnieuw()->click();
    // Status and error code joined. XX is the state of a call waiting to be sent, so call 8302 is
    // queued again. Call 8303 keeps its VD, which shows that sending again does not touch calls
    // outside the ticked row.
    EXPECT_EQ(Value(S("SELECT WC_CALLSTATUS || WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = 8302")).toString(),
              S("XX"));
    EXPECT_EQ(Value(S("SELECT WC_CALLSTATUS || WC_CALLFOUTCODE FROM WEBSERVICECALL WHERE WC_ID = 8303")).toString(),
              S("VD"));
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("De gegevens van de aangevinkte leerlingen \r\nzullen opnieuw verstuurd worden naar Discimus")))
        << FDialogs.Texts().join(S("|")).toStdString();
    // Sending again also clears the screen: the dataset closes, the choices open up and the job's
    // rows disappear from the server.
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->CBControle()->isEnabled());
    EXPECT_EQ(JobRijen(job), 0);
}

// Errors only is on when the screen opens, so the first loop sees the rows with errors for four
// kinds. The second part turns it off to reach the history of kinds 3 and 6 and the rule for
// ticking all rows.
TEST_F(DiscimusSyncTest, ErrorsOnlyAndTheOtherViews)
{
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    struct TCase
    {
        int Soort;
        TRijSet Set;
        const char* Veld;
        QStringList Waarden;
    };
    // Kinds 0 and 1 share one dataset but not the same rows: kind 0 finds only pupil 16, kind 1
    // finds three enrolments. Each kind is checked on the column that holds its own key.
    const TCase cases[] = {
        {0, TRijSet::rsInschrijvingen, "LL_ID", {S("16")}},
        // Warre's enrolment (14) is known to Discimus too (the GOK demo).
        {1, TRijSet::rsInschrijvingen, "IU_ID", {S("14"), S("15"), S("16")}},
        {4, TRijSet::rsAfwezigheden, "J_BIGINT1", {S("8301")}},
        {7, TRijSet::rsOndersteuning, "J_INTEGER5", {S("8301")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Soort);
        Kies(form->CBControle(), c.Soort);
        // Only kind 4 needs a period. Without one its fetch would be refused and the dataset would
        // stay closed.
        form->CBPeriode()->setCurrentIndex(c.Soort == 4 ? 2 : -1);
        form->BOphalen()->click();
        EXPECT_EQ(form->Actief(), form->RijSet(c.Set));
        ASSERT_TRUE(form->Actief()->Active()) << FDialogs.Texts().join(S("|")).toStdString();
        QStringList w = Kolom(form->Actief(), c.Veld);
        // Sorted as text on both sides, so the test does not depend on the order in which the
        // server returns the rows.
        w.sort();
        EXPECT_EQ(w, c.Waarden);
        // Kolom left the cursor at the end, while the history and the memo need a current row.
        form->Actief()->First();
        const Frmdiscimussync::THistoriek h = form->Historiek();
        if (c.Soort == 4) {
            EXPECT_EQ(h.Header, S("Overzicht discimus communicatie voor afwezigheid"));
            EXPECT_EQ(h.Provider, S("DSPAanwezigheidsDiscimusCalls"));
            EXPECT_EQ(h.Params, S("LA_ID=8301,SC_ID=2"));
            EXPECT_EQ(form->MMemo()->toPlainText(), S("De afwezigheidscode is niet gekend op die dag."));
        } else if (c.Soort == 7) {
            EXPECT_EQ(h.Header, S("Discimus communicatie voor ondersteuning in 2026-2027"));
            EXPECT_EQ(h.Provider, S("DSPDiscimusLLOndersteuning"));
            EXPECT_EQ(h.Params, S("SC_ID=2,LL_ID=15,SJ_ID=2"));
        }
        // "Selecteer alles" only for the first three kinds or errors only.
        EXPECT_TRUE(form->BSelecteerAlles()->isEnabled());
        // Needed before the next kind: after a fetch with rows the choices are disabled and the
        // fetch button would clear instead of fetch.
        form->BLeegmaken()->click();
    }
    // The call history of the other two views, with every row.
    form->CBEnkelFouten()->setChecked(false);
    struct THist
    {
        int Soort;
        const char* Header;
        const char* Provider;
    };
    for (const THist& c : {THist{3, "Overzicht discimus communicatie over leerlingkenmerken voor ",
                                 "DSPDiscimusLLKenmerk"},
                           THist{6, "Discimus communicatie voor tuchtmeldingen in 2026-2027", "DSPDiscimusTucht"}}) {
        SCOPED_TRACE(c.Soort);
        Kies(form->CBControle(), c.Soort);
        form->BOphalen()->click();
        ASSERT_TRUE(form->Actief()->Active());
        // Without rows there is no history to ask for. The clearing click below is skipped too,
        // since only a fetch with rows turns the button into one that clears.
        if (form->Actief()->IsEmpty())
            continue;
        form->Actief()->First();
        const Frmdiscimussync::THistoriek h = form->Historiek();
        EXPECT_TRUE(h.Header.startsWith(S(c.Header))) << h.Header.toStdString();
        EXPECT_EQ(h.Provider, S(c.Provider));
        const QString ll = form->Actief()->FieldByName(S("LL_ID"))->AsString();
        // Kind 3 asks for one pupil characteristic and takes its key from J_INTEGER5. Kind 6 asks
        // for the pupil's whole school year, so it sends SJ_ID instead.
        EXPECT_EQ(h.Params, c.Soort == 3 ? S("SC_ID=2,LL_ID=%1,LLK_ID=%2")
                                               .arg(ll, form->Actief()->FieldByName(S("J_INTEGER5"))->AsString())
                                         : S("SC_ID=2,LL_ID=%1,SJ_ID=2").arg(ll));
        // Only the enrolment and absence views draw selected cells on silver.
        EXPECT_NE(form->Grid()->palette().color(QPalette::Highlight), QColor(192, 192, 192));
        form->BOphalen()->click();
    }
    form->CBEnkelFouten()->setChecked(true);

    // Without errors only, a later kind cannot tick all.
    form->CBEnkelFouten()->setChecked(false);
    // In the first loop this same kind could tick all rows with errors only on, so it is the check
    // box that makes the difference here. Unticking stays possible.
    Kies(form->CBControle(), 7);
    form->BOphalen()->click();
    ASSERT_TRUE(form->Actief()->Active());
    EXPECT_FALSE(form->BSelecteerAlles()->isEnabled());
    EXPECT_TRUE(form->BSelecteerNiets()->isEnabled());
}

TEST_F(DiscimusSyncTest, TheCallHistoryDialogOpensWithItsHeaderAndCalls)
{
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    Kies(form->CBControle(), 1);
    form->BOphalen()->click();
    ASSERT_TRUE(form->Actief()->Locate(S("IU_ID"), 15));
    QString header;
    bool gevonden = false;
    // ToonHistoriek returns only after the dialog is closed. The timer therefore fires from the
    // dialog's own event loop, reads what is needed and closes it; without that close the test
    // would wait forever.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<TDepartementCallsDialog*>(widget); dialog && dialog->isVisible()) {
                header = dialog->Header();
                // Reads the calls while the dialog is still open. Both results keep their empty
                // start values if no dialog appears, and then the checks after the call fail.
                gevonden = dialog->CDSCalls()->Active() && dialog->CDSCalls()->Locate(S("WC_ID"), 8302);
                dialog->close();
            }
    });
    form->ToonHistoriek();
    EXPECT_TRUE(header.startsWith(S("Discimus communicatie voor leerling "))) << header.toStdString();
    EXPECT_TRUE(gevonden);
}

TEST_F(DiscimusSyncTest, ChangingTheInstitutionClearsTheRowsAndCleansTheJob)
{
    TDiscimusSyncForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    Kies(form->CBControle(), 1);
    form->CBEnkelFouten()->setChecked(false);
    form->BOphalen()->click();
    ASSERT_TRUE(form->Actief()->Active());
    const int job = form->JobID();
    ASSERT_GT(JobRijen(job), 0);
    // Another institution makes the fetched rows out of date. The change alone must close the
    // dataset, delete the job's rows on the server and give the button its fetch text back.
    form->LEInstelling()->SetLookupID(1);
    EXPECT_FALSE(form->Actief()->Active());
    EXPECT_EQ(JobRijen(job), 0);
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    // The next fetch keeps the job id.
    form->BOphalen()->click();
    EXPECT_EQ(form->JobID(), job);
    // Closing the form is the second way the rows are cleaned up. The job id was copied earlier,
    // so the count does not need the form any more.
    form->CloseForm();
    EXPECT_EQ(JobRijen(job), 0);
}

TEST_F(DiscimusSyncTest, TheBoardingScreenSendsPeriodZeroAndShowsEnrolments)
{
    QList<QVariantList> ontvangen;
    TServerJobHandler opname;
    opname.RightsKey = S("*");
    opname.Prepare = [&ontvangen](TEmbeddedSession&, int, const QVariant& data) { ontvangen << data.toList(); };
    FServer.Server().RegisterJobHandler(311, opname);
    // Sint-Michiels as a boarding school, so the list shows it.
    Exec(S("UPDATE INSTELLING SET IS_HOOFDSTRUCTUUR = 'I' WHERE IS_ID = 2"));
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = NULL WHERE SC_ID = 2"));
    auto* form = OpenFromMenu<TDiscimusSyncInternaatForm>(S("Discimus|Synchronisatie internaat"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultBrowserFilters(), (QStringList{S("OnlyInternaat")}));
    form->LEInstelling()->SetLookupID(2);
    EXPECT_TRUE(form->RBKeuze(0)->isChecked());
    EXPECT_EQ(form->RBKeuze(0)->text(), S("Geregistreerd persoon"));
    EXPECT_EQ(form->RBKeuze(1)->text(), S("Internaatinschrijvingen"));
    // The number of the radio button is not the kind that is sent: button 0 sends kind 0, button 1
    // sends kind 8. Both send period 0, where the ordinary screen passes -1 when no period is
    // chosen.
    for (int keuze : {0, 1}) {
        ontvangen.clear();
        form->RBKeuze(keuze)->setChecked(true);
        form->BOphalen()->click();
        ASSERT_EQ(ontvangen.size(), 1);
        EXPECT_EQ(ontvangen.first().at(2).toInt(), keuze == 0 ? 0 : 8);
        EXPECT_EQ(ontvangen.first().at(6).toInt(), 0);
        EXPECT_EQ(form->Actief(), form->RijSet(TRijSet::rsInschrijvingen));
    }
    // The second choice is still active after the loop. The same column J_DATE5 is labelled Datum
    // aanmelding on the ordinary screen, so the label depends on the screen.
    EXPECT_EQ(form->Actief()->FieldByName(S("J_DATE5"))->DisplayLabel(), S("Datum ondertekening"));
}

} // namespace
