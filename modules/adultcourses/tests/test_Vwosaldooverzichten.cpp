// The balance overviews on the demo centre (CVO Zonnedal), opened as their
// menu entries open them: the open balances with the school year, location
// and date filters, the maximum-invoice adjustments and the check job 318
// runs per ticked enrolment, and the amounts due under one accounting
// reference typed as a structured payment number; both prints by their
// text.

#include "Frmvwoopvolgingexporttallix.h"
#include "Frmvwosaldooverzichten.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "adultcourses/Vwosaldojobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The print tests repeat this number as text, "IS_ID=7701", so a change here has to be made in
// those strings too.
constexpr int cCentrum = 7701;
// The location tests compare the filter text with "VP_ID = 97401", written out there. The same
// number also turns up as a training and as an enrolment in the job parameters, which has nothing
// to do with this location.
constexpr int cFiliaal = 97401;

// The fixture puts recording wrappers around two server jobs. The wrappers note what arrives and
// then call the real handlers, so a test can check both the parameters sent and the rows really
// changed in the database.
class VwosaldooverzichtenTest : public TModuleTest
{
protected:
    VwosaldooverzichtenTest() : TModuleTest("VwosaldooverzichtenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The jobs have to be registered first: the lines below look up their handlers in order to
        // wrap them.
        Vwosaldojobs::RegisterVwosaldoJobs(FServer.Server());
        // Every check the screen asks for, as the server got it.
        const TServerJobHandler echt = FServer.Server().JobHandler(Vwosaldojobs::JobMaximumFactuur);
        // A copy of the whole handler, so the callbacks that are not replaced here stay as they
        // were. The wrapper captures the original by value, because the local is gone once SetUp
        // returns while the server still runs the lambda.
        TServerJobHandler opgenomen = echt;
        opgenomen.Execute = [this, echt](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Noted before the failure check, so a call that fails is counted as well. With
            // FFaalBij = 1 the first call makes the size 1, matches and raises; the list then
            // holds exactly that one call.
            FJobs << data.toList();
            if (FFaalBij > 0 && FJobs.size() == FFaalBij)
                Qumoutils::RaiseServerError(S("Controle mislukt"));
            return echt.Execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vwosaldojobs::JobMaximumFactuur, opgenomen);
        // The follow-up job: what it was given, and the ticks it found.
        const TServerJobHandler opvolging = FServer.Server().JobHandler(Vwosaldojobs::JobOpvolgingExport);
        TServerJobHandler gevolgd = opvolging;
        // Prepare, Execute and Clean are wrapped separately, because the tests count them
        // separately: a fetch prepares, processing executes, and clearing or closing cleans.
        gevolgd.Prepare = [this, opvolging](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FVoorbereid << data.toList();
            FJobIDs << jobID;
            opvolging.Prepare(session, jobID, data);
        };
        gevolgd.Execute = [this, opvolging](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FUitgevoerd << data.toList();
            // The ticks are read before the real handler runs, so they show what the client had
            // stored by the moment the job started. Sorting on J_INTEGER1 makes the result
            // independent of the order of ticking, for example "98301,98302".
            QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :J AND J_BOOLEAN1 = '+' "
                                         "ORDER BY J_INTEGER1"),
                                       {{S("J"), jobID}});
            QStringList ids;
            while (q.next())
                ids << q.value(0).toString();
            // One joined text per run, also when nothing was ticked (then an empty text), so this
            // list keeps the same length as FUitgevoerd.
            FAangevinkt << ids.join(u',');
            return opvolging.Execute(session, jobID, data);
        };
        gevolgd.Clean = [this, opvolging](TEmbeddedSession& session, int jobID, const QVariant& data) {
            ++FOpgeruimd;
            opvolging.Clean(session, jobID, data);
        };
        // Registering under the same job number puts the wrapper in the place of the handler
        // fetched above.
        FServer.Server().RegisterJobHandler(Vwosaldojobs::JobOpvolgingExport, gevolgd);
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // The open forms are first copied into guarded pointers. Deleting one form can take
        // another with it; its QPointer is then null and the delete does nothing, where a plain
        // pointer would be deleted twice.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The base class comes last, after the forms are gone, the reverse of the order in SetUp.
        TModuleTest::TearDown();
    }

    // The screen picked from the program's menu, as the user picks it, its
    // master on the centre.
    template <class T>
    T* Open()
    {
        // Can return null, which is why the tests begin with ASSERT_NE on the result. An ASSERT
        // inside this function is not possible, since those macros return without a value.
        auto* scherm = OpenFromMenu<T>();
        // The reference screen has no master browser and skips this step; the other screens are
        // placed on the centre, so that their lists belong to it.
        if (scherm && scherm->MasterBrowserSource()) {
            EXPECT_TRUE(scherm->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        }
        return scherm;
    }

    // Walks the rows in the order of the dataset and within its filter, and keeps duplicates:
    // somebody with two rows is listed twice. It moves the cursor and leaves it on the first row,
    // so a Locate has to come after this call, not before.
    static QStringList Namen(TDataSet& ds)
    {
        QStringList namen;
        for (ds.First(); !ds.Eof(); ds.Next())
            namen << ds.FieldByName(S("LL_NAAM"))->AsString();
        ds.First();
        return namen;
    }

    // The type 8 rows of one enrolment, each as "amount|VTB_VWOLOOPBAAN_FK", for example
    // "-30|97414". Comparing the whole list also shows whether a second discount row was added
    // beside the first.
    QStringList Kortingen(int vwi)
    {
        return Rows(S("SELECT VTB_BEDRAG, VTB_VWOLOOPBAAN_FK FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = %1 "
                      "AND VTB_TYPE = 8 ORDER BY VTB_ID")
                        .arg(vwi));
    }

    // Counts the work rows a job id holds on the server; the tests expect 0 after a clean.
    int JobRijen(int jobID) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(); }

    // One entry per check requested, in the order of arrival; a check made to fail is included.
    QList<QVariantList> FJobs;
    // Counts from 1: the number of the check that has to fail. At 0 the checks run undisturbed.
    int FFaalBij = 0;
    // Positions as the tests read them: 0 centre, 1 location (-1 when none is chosen), 2 and 3 the
    // period, 4 state code, 5 renumbering, 6 state index, 7 kind (0 amounts due, 1 payments, 2 the
    // lock), 8 the box for payments without reference.
    QList<QVariantList> FVoorbereid;
    QList<QVariantList> FUitgevoerd;
    // Filled by Prepare alone, so its length is the number of fetches that reached the server.
    QList<int> FJobIDs;
    QStringList FAangevinkt;
    int FOpgeruimd = 0;
};

// --- the menus

TEST_F(VwosaldooverzichtenTest, TheThreeScreensAreInTheirMenus)
{
    QStringList menus;
    for (const char* klasse :
         {"TVWOCursistenMetSaldoForm", "TVWOCursistenMetAanpassingForm", "TVWOOverzichtTeBetalenOpReferentienrForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(klasse));
        // Fatal on purpose, since the definition is dereferenced on the next line.
        ASSERT_NE(def, nullptr) << klasse;
        menus << def->MenuPath + u'|' + def->TopMenu;
    }
    EXPECT_EQ(menus, (QStringList{S("Cursisten|Met openstaand saldo|VWO"),
                                  S("Hulpschermen|Financieel|VWO cursisten met aanpassing te betalen door maximumfactuur|VWO"),
                                  S("Hulpschermen|Export Tallix|Overzicht te betalen per referentienummer|VWO")}));
}

// --- open balances

TEST_F(VwosaldooverzichtenTest, OpenBalancesFollowTheSchoolYearOfTheWorkDateOrTheOneChosen)
{
    auto* form = Open<TVWOCursistenMetSaldoForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO: Cursisten met open saldo"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOCursInstellingForm"));
    // Nothing has been chosen yet at this point: the period comes from the work date, which lies
    // in the school year 2026-2027.
    EXPECT_EQ(form->BeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(form->EindDatum(), QDate(2027, 8, 31));
    // The school year whose start is the period's.
    EXPECT_EQ(form->Schooljaar()->GetLookupID(), 2);
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Active());
    // The centre goes into a parameter named SC_ID here, while the screen's location list takes
    // the same value as IS_ID.
    EXPECT_EQ(ds->ParamByName(S("SC_ID"))->Value().toInt(), cCentrum);
    EXPECT_EQ(ds->ParamByName(S("BEGINDATUM"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("EINDDATUM"))->Value().toDate(), QDate(2027, 8, 31));
    // Jonckheere paid in full; Lenaerts, Nijs and Michiels paid part or nothing.
    const QStringList namen = Namen(*ds);
    EXPECT_FALSE(namen.contains(S("Jonckheere"))) << namen.join(u',').toStdString();
    // Checks presence only, so further participants with a balance in the demo data do not break
    // the test.
    for (const char* naam : {"Ceulemans", "Nijs", "Lenaerts", "Michiels", "Quintelier"})
        EXPECT_TRUE(namen.contains(S(naam))) << naam;
    ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S("Nijs")));
    // The three amounts belong together: 70 due minus 30 paid leaves the balance of 40.
    EXPECT_DOUBLE_EQ(ds->FieldByName(S("VWI_TEBETALEN"))->AsFloat(), 70.0);
    EXPECT_DOUBLE_EQ(ds->FieldByName(S("VWI_BETAALD"))->AsFloat(), 30.0);
    EXPECT_DOUBLE_EQ(ds->FieldByName(S("VWI_SALDO"))->AsFloat(), 40.0);
    EXPECT_EQ(ds->FieldByName(S("VOO_CODE"))->AsString(), S("SPA1"));
    // A list to read.
    for (const char* actie : {"ANieuw", "AWijzigen", "AVerwijderen"})
        EXPECT_FALSE(form->RecordAction(S(actie))->isEnabled()) << actie;

    // 2025-2026: only Quintelier's enrolment runs on then with a balance.
    form->Schooljaar()->SetLookupID(1);
    // Choosing a school year is enough: the period, the query parameters and the rows follow at
    // once, without a separate fetch button.
    EXPECT_EQ(form->BeginDatum(), QDate(2025, 9, 1));
    EXPECT_EQ(form->EindDatum(), QDate(2026, 8, 31));
    EXPECT_EQ(ds->ParamByName(S("BEGINDATUM"))->Value().toDate(), QDate(2025, 9, 1));
    // Compares the complete list, so a second row for the same person would fail here too.
    EXPECT_EQ(Namen(*ds), QStringList{S("Quintelier")});
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());
}

TEST_F(VwosaldooverzichtenTest, OpenBalancesFilterOnLocationAndEnrolmentDatesAndLeegmakenResetsAll)
{
    // Spanish in 2026-2027 is taught at the second location.
    Exec(S("UPDATE VWOKLAS SET VWK_VESTIGINGSPLAATS_FK = %1 WHERE VWK_ID = 7704").arg(cFiliaal));
    // The class was moved to the other location before the screen opens, because the rows are
    // already loaded when Open returns.
    auto* form = Open<TVWOCursistenMetSaldoForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSCursisten();
    // The number of unfiltered rows of the period, kept as the reference for the date filter (one
    // fewer) and for the reset (the same again).
    const int alle = ds->RecordCount();
    EXPECT_EQ(form->CDSVestigingen()->ParamByName(S("IS_ID"))->Value().toInt(), cCentrum);
    // The school year of the work date is chosen.
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());

    form->Vestiging()->SetLookupID(cFiliaal);
    // The location filters the rows already loaded through the Filter text; a part that stands
    // alone gets no extra brackets.
    EXPECT_EQ(ds->Filter(), S("VP_ID = 97401"));
    // Declercq's Spanish line stopped early and got part of its fee back.
    EXPECT_EQ(Namen(*ds), (QStringList{S("Declercq"), S("Lenaerts"), S("Nijs")}));
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());

    // Both dates: the two parts joined; Quintelier enrolled in 2025.
    form->Vestiging()->SetLookupID(-1);
    // The dates are typed day first, and the filter text uses that same notation.
    Typing::Type(form->Van(), S("01/01/2026"));
    Typing::Type(form->Tot(), S("31/12/2026"));
    EXPECT_EQ(ds->Filter(), S("((VWI_INSCHRIJVINGOP >= '01/01/2026') AND (VWI_INSCHRIJVINGOP <= '31/12/2026'))"));
    // Exactly one row drops out. Counting as well as looking for the name shows that the filter
    // removed nothing else.
    EXPECT_EQ(ds->RecordCount(), alle - 1);
    EXPECT_FALSE(Namen(*ds).contains(S("Quintelier")));
    form->Vestiging()->SetLookupID(cFiliaal);
    // When both parts are present each gets a pair of brackets of its own and they are joined with
    // a lower-case "and". The date part already has its own brackets, hence the three closing ones
    // at the end.
    EXPECT_EQ(ds->Filter(), S("(VP_ID = 97401) and (((VWI_INSCHRIJVINGOP >= '01/01/2026') AND "
                              "(VWI_INSCHRIJVINGOP <= '31/12/2026')))"));
    // Clearing the location keeps the date part alone.
    form->Vestiging()->SetLookupID(-1);
    EXPECT_EQ(ds->Filter(), S("((VWI_INSCHRIJVINGOP >= '01/01/2026') AND (VWI_INSCHRIJVINGOP <= '31/12/2026'))"));

    // Reversed dates are refused; the filter stays as it was.
    FDialogs.Clear();
    // "Van" becomes 1 February 2027 while "tot" is still 31 December 2026. The dialogs were
    // cleared just before, so the message found below comes from this input.
    Typing::Type(form->Van(), S("01/02/2027"));
    EXPECT_TRUE(FDialogs.Texts().contains(S("De \"van\" datum moet voor \"tot\" datum liggen")))
        << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(ds->Filter(), S("((VWI_INSCHRIJVINGOP >= '01/01/2026') AND (VWI_INSCHRIJVINGOP <= '31/12/2026'))"));

    // "&Leegmaken": no school year, location or dates, the period of the
    // work date again and every row.
    form->Schooljaar()->SetLookupID(1);
    // The school year was set to 1 first, so that the reset has something to undo: the period has
    // to go from 2025-2026 back to 2026-2027.
    form->BLeegmaken()->click();
    // After the reset no school year is chosen (-1), although the screen opened with number 2
    // selected. The period is nevertheless the same, since without a choice it follows the work
    // date.
    EXPECT_EQ(form->Schooljaar()->GetLookupID(), -1);
    EXPECT_EQ(form->Vestiging()->GetLookupID(), -1);
    // An emptied date field gives an invalid QDate, not some default day.
    EXPECT_FALSE(form->Van()->Date().isValid());
    EXPECT_FALSE(form->Tot()->Date().isValid());
    EXPECT_EQ(form->BeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(form->EindDatum(), QDate(2027, 8, 31));
    EXPECT_TRUE(ds->Filter().isEmpty());
    EXPECT_EQ(ds->RecordCount(), alle);
    // Nothing is left to clear. Right after opening the button was enabled, because the
    // preselected school year counts as a choice.
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());
}

TEST_F(VwosaldooverzichtenTest, TheOpenBalancePrintListsTheRowsOfThePeriod)
{
    auto* form = Open<TVWOCursistenMetSaldoForm>();
    ASSERT_NE(form, nullptr);
    // The directory and the PDF in it disappear when this object goes out of scope, so the text
    // has to be read before the test ends.
    QTemporaryDir dir;
    QStringList params;
    // The hook copies the parameter list as the report gets it. It writes to a local through a
    // reference and is therefore taken off again after the export; the form itself lives on until
    // TearDown.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("saldo.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("IS_ID=7701"))) << params.join(u',').toStdString();
    // Both notations of the begin date are accepted, with and without a time, as long as the day
    // comes first.
    EXPECT_TRUE(params.contains(S("Begindatum=01/09/2026 0:00:00")) || params.contains(S("Begindatum=01/09/2026")))
        << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Cursisten met open saldo", "Nijs", "Michiels", "Quintelier", "Saldo"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("Jonckheere")));
}

// --- maximum-invoice adjustments

TEST_F(VwosaldooverzichtenTest, TheCheckRunsJob318PerTickedEnrolmentInOrderAndRefusesToCloseMeanwhile)
{
    // A low ceiling, so that every check finds a discount.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) "
           "SELECT MAX(P_ID) + 1, 'DBPAR', 'MAXFACT', 'Maximumfactuur', '50' FROM PARMTAB"));
    auto* form = Open<TVWOCursistenMetAanpassingForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    TQumoClientDataSet* ds = form->CDSCursisten();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2027, 8, 31));
    // The order matters here, not just the names: the checks are expected in the order of these
    // rows.
    EXPECT_EQ(Namen(*ds), (QStringList{S("Lenaerts"), S("Michiels"), S("Nijs")}));

    form->BAlles()->click();
    EXPECT_EQ(ds->GetCheckedCount(), 3);
    // These three lists are filled while the loop is running. The bar, the cursor and the busy
    // state are restored by the time the click returns, so they can be observed only from inside
    // the hook.
    QList<bool> sluiten;
    QList<int> balk;
    QList<int> cursor;
    form->OnVoorJob = [&](int) {
        // Tries to close the screen in the middle of the work. It has to answer false; the loop
        // still needs the form and its rows for the checks that follow.
        sluiten << form->CloseForm();
        balk << form->Voortgang()->value();
        cursor << Qumostatus::CursorDepth();
        EXPECT_TRUE(form->Busy());
        EXPECT_FALSE(form->Voortgang()->isHidden());
    };
    // Measured beforehand, so that the comparison does not depend on how deep the cursor stack
    // already was.
    const int diepte = Qumostatus::CursorDepth();
    // The click returns once the whole loop has finished, so the results can be checked directly
    // after it without waiting.
    form->BNagaan()->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Fatal, because the three entries are indexed below.
    ASSERT_EQ(FJobs.size(), 3);
    // Begin of the list's period, training, participant, school, enrolment.
    EXPECT_EQ(FJobs[0], (QVariantList{QDate(2026, 9, 1), 97402, 97412, cCentrum, 97412}));
    EXPECT_EQ(FJobs[1], (QVariantList{QDate(2026, 9, 1), 97401, 97413, cCentrum, 97413}));
    EXPECT_EQ(FJobs[2], (QVariantList{QDate(2026, 9, 1), 97402, 97414, cCentrum, 97414}));
    EXPECT_EQ(sluiten, (QList<bool>{false, false, false}));
    // The bar already counts the check about to start: it stands at 1 before the first and at 3
    // before the last.
    EXPECT_EQ(balk, (QList<int>{1, 2, 3}));
    // One level above the start for all three checks: the wait cursor is set once around the loop
    // and does not pile up per check.
    EXPECT_EQ(cursor, (QList<int>{diepte + 1, diepte + 1, diepte + 1}));
    EXPECT_FALSE(form->Busy());
    EXPECT_TRUE(form->Voortgang()->isHidden());
    EXPECT_EQ(Qumostatus::CursorDepth(), diepte);
    // What lies above the ceiling of 50 is the discount now.
    EXPECT_EQ(Kortingen(97414), QStringList{S("-30|97414")});
    EXPECT_EQ(Kortingen(97412), QStringList{S("-45|97412")});
    EXPECT_EQ(Kortingen(97413), QStringList{S("-45|97413")});
}

TEST_F(VwosaldooverzichtenTest, AFailingCheckStopsTheLoopAndRestoresBarCursorAndBusyState)
{
    auto* form = Open<TVWOCursistenMetAanpassingForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSCursisten();
    // Only two ticked: Michiels and Nijs (in the order of the rows).
    for (const char* naam : {"Michiels", "Nijs"}) {
        // Ticking by hand comes down to putting "+" in IU_SELECTED of the row. Edit and Post are
        // needed around it, since the field can be changed only while the row is being edited.
        ASSERT_TRUE(ds->Locate(S("LL_NAAM"), S(naam)));
        ds->Edit();
        ds->FieldByName(S("IU_SELECTED"))->SetAsString(S("+"));
        ds->Post();
    }
    // The first check fails, so the second ticked enrolment shows whether the loop goes on.
    FFaalBij = 1;
    const int diepte = Qumostatus::CursorDepth();
    form->BNagaan()->click();
    // One call although two rows were ticked: after the error Nijs is not checked any more.
    ASSERT_EQ(FJobs.size(), 1);
    // Position 4 is the enrolment; 97413 is that of Michiels, the first ticked row.
    EXPECT_EQ(FJobs[0].value(4).toInt(), 97413);
    // The server's error reaches the user as a dialog and does not escape from the click, which
    // lets the checks below run.
    EXPECT_TRUE(FDialogs.Texts().join(u'|').contains(S("Controle mislukt"))) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_FALSE(form->Busy());
    EXPECT_TRUE(form->Voortgang()->isHidden());
    EXPECT_EQ(Qumostatus::CursorDepth(), diepte);
    EXPECT_TRUE(form->BNagaan()->isEnabled());
    // Nothing changed at the server; the screen closes again.
    EXPECT_EQ(Kortingen(97414), QStringList{S("-10|97414")});
    // The counterpart of the refusal during the loop: a busy state left behind after the error
    // would keep the screen open.
    EXPECT_TRUE(form->CloseForm());
}

TEST_F(VwosaldooverzichtenTest, TheAdjustmentFilterAndPrint)
{
    auto* form = Open<TVWOCursistenMetAanpassingForm>();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ds = form->CDSCursisten();
    EXPECT_FALSE(form->BFilterToepassen()->isEnabled());
    EXPECT_FALSE(form->BFilterLeegmaken()->isEnabled());
    Typing::Type(form->Vanaf(), S("02/09/2026"));
    // Fatal, since a click on a disabled button does nothing and the checks after it would then
    // say little.
    ASSERT_TRUE(form->BFilterToepassen()->isEnabled());
    form->BFilterToepassen()->click();
    // Typing a date merely enables the button; the rows change on the click. From 2 September 2026
    // none of the three rows remains, so the filter visibly works.
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_TRUE(form->BFilterLeegmaken()->isEnabled());
    form->BFilterLeegmaken()->click();
    EXPECT_EQ(ds->RecordCount(), 3);
    // Clearing empties the input as well, not just the filter on the rows.
    EXPECT_FALSE(form->Vanaf()->Date().isValid());

    QTemporaryDir dir;
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("max.pdf"));
    form->ReportExport(S("Overzicht"), S("PDF"), pdf, false);
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("IS_ID=7701"))) << params.join(u',').toStdString();
    // The dates go to the report day first and, unlike in the open balance print, are expected
    // here without a time.
    EXPECT_TRUE(params.contains(S("BeginDatum=01/09/2026"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("EindDatum=31/08/2027")));
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"maximumfactuur", "Nijs", "Lenaerts", "Michiels", "Spaans richtgraad 1"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

// --- amounts per reference

TEST_F(VwosaldooverzichtenTest, AReferenceWithItsCheckDigitsOpensItsRowsWithOrWithoutLeadingZeros)
{
    auto* form = Open<TVWOOverzichtTeBetalenOpReferentienrForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Overzicht te betalen op referentienummer"));
    EXPECT_EQ(form->MasterBrowserSource(), nullptr);
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    // Reference 124, check digits 124 mod 97 = 27.
    for (const char* invoer : {"12427", "000000012427"}) {
        Typing::Type(form->Referentie(), S(invoer));
        // In the second round the list of the first is still open and the button reads
        // "&Leegmaken". Typing has to close it, otherwise the next click would clear the list
        // instead of fetching.
        EXPECT_FALSE(ds->Active());
        ASSERT_TRUE(form->BOphalen()->isEnabled());
        form->BOphalen()->click();
        ASSERT_TRUE(ds->Active()) << invoer << FDialogs.Texts().join(u'|').toStdString();
        // The last two digits are split off as check digits before the query: 12427 becomes 124
        // with 27, and 124 - 97 = 27. The leading zeros of the twelve-digit form drop out in the
        // conversion to a number.
        EXPECT_EQ(ds->ParamByName(S("REFTX"))->Value().toLongLong(), 124);
        // Geerts's exported fee carries reference 124 too.
        EXPECT_EQ(ds->RecordCount(), 4) << invoer;
        EXPECT_EQ(form->BOphalen()->text(), S("&Leegmaken"));
        // The total is shown with a decimal comma and two decimals, and returns to "0,00" when the
        // list closes.
        EXPECT_EQ(form->Totaal()->text(), S("233,00"));
    }
    // A change of the text closes the list.
    Typing::Type(form->Referentie(), S("12a4"));
    // The letter is refused while typing and the digits around it stay, so "12a4" ends as "124".
    EXPECT_EQ(form->Referentie()->text(), S("124"));
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_EQ(form->Totaal()->text(), S("0,00"));

    // Wrong check digits.
    FDialogs.Clear();
    Typing::Type(form->Referentie(), S("12428"));
    // The button accepts the click; the check digits are judged only then. 124 requires 27 and the
    // input ends in 28, so a message follows and no list is opened.
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen geldig OGM nummer")});
    EXPECT_FALSE(ds->Active());
}

TEST_F(VwosaldooverzichtenTest, AReferenceBeyondThe32BitRangeOpensItsRows)
{
    // 5000000000 mod 97 = 73: twelve digits.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
           "VTB_FLAGS, VTB_EXPORTFLAG, VTB_REFERENTIETALLIX, VTB_BETAALDOP) VALUES "
           "(99991, 97410, 97410, 2, 12.5, 0, 0, 5000000000, '2026-10-01T10:00:00.000')"));
    auto* form = Open<TVWOOverzichtTeBetalenOpReferentienrForm>();
    ASSERT_NE(form, nullptr);
    // The reference 5000000000 followed by its check digits 73 fills the twelve positions exactly,
    // so no leading zeros are needed.
    Typing::Type(form->Referentie(), S("500000000073"));
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(u'|').toStdString();
    // Read as a 64-bit number: the largest signed 32-bit value is 2147483647, so the reference
    // would not survive a conversion to int anywhere on its way to the query.
    EXPECT_EQ(ds->ParamByName(S("REFTX"))->Value().toLongLong(), 5000000000LL);
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(S("VTB_ID"))->AsInteger(), 99991);
    // The inserted 12.5 is filled up to two decimals.
    EXPECT_EQ(form->Totaal()->text(), S("12,50"));
}

TEST_F(VwosaldooverzichtenTest, TypesDetailsAndTheLockOfExportedRows)
{
    struct TGeval
    {
        int Type;
        const char* Tekst;
    };
    // Types 8 and 9 have no text on this screen. The follow-up screen does have one for type 8, so
    // the two TypeTekst functions are not interchangeable.
    for (const TGeval& g : {TGeval{0, "Officieel Inschrijvingsgeld"}, TGeval{1, "Aankoop materialen"},
                            TGeval{2, "Extra Inschrijvingsgeld"}, TGeval{3, "Teruggave Officieel Inschrijvingsgeld"},
                            TGeval{4, "Teruggave Materiaal"}, TGeval{5, "Teruggave Extra Inschrijvingsgeld"},
                            TGeval{6, "Korting Officieel Inschrijvingsgeld"},
                            TGeval{7, "Administratieve kost bij uitschrijving"}, TGeval{8, ""}, TGeval{9, ""}})
        EXPECT_EQ(TVWOOverzichtTeBetalenOpReferentienrForm::TypeTekst(g.Type), S(g.Tekst)) << g.Type;

    auto* form = Open<TVWOOverzichtTeBetalenOpReferentienrForm>();
    ASSERT_NE(form, nullptr);
    Typing::Type(form->Referentie(), S("12427"));
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    ASSERT_TRUE(ds->Active());
    // The fee: class and module; a material: its description.
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98311));
    // The description, details and participant are composed from several values. A fee reads
    // "period in class - module", while a material reads "period - description", without "in".
    EXPECT_EQ(ds->FieldByName(S("VTB_TypeBeschrijving"))->AsString(), S("Officieel Inschrijvingsgeld"));
    EXPECT_EQ(ds->FieldByName(S("VTB_details"))->AsString(),
              S("07/09/2026 - 25/01/2027 in NT2-A1-MA - NT2-A1.1 Nederlands tweede taal A1 breakthrough"));
    EXPECT_EQ(ds->FieldByName(S("VTB_cursist"))->AsString(), S("Quintelier Amber"));
    EXPECT_EQ(ds->FieldByName(S("VTB_GEEXPORTEERD"))->AsString(), S("+"));
    // Exported: no change, no deletion; never a new row.
    EXPECT_FALSE(form->RecordAction(S("AWijzigen"))->isEnabled());
    EXPECT_FALSE(form->RecordAction(S("AVerwijderen"))->isEnabled());
    EXPECT_FALSE(form->RecordAction(S("ANieuw"))->isEnabled());
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98313));
    EXPECT_EQ(ds->FieldByName(S("VTB_details"))->AsString(), S("08/09/2025 - 26/01/2026 - Werkboek NT2 A1"));
    EXPECT_EQ(ds->FieldByName(S("VTB_NIETVERWERKT"))->AsString(), S("+"));
    EXPECT_TRUE(form->RecordAction(S("AWijzigen"))->isEnabled());
    EXPECT_TRUE(form->RecordAction(S("AVerwijderen"))->isEnabled());
    EXPECT_FALSE(form->RecordAction(S("ANieuw"))->isEnabled());
}

// --- the accounting export follow-up

using TOpvolgingForm = TVWOOpvolgingExportTallixForm;

TEST_F(VwosaldooverzichtenTest, TheFollowUpStartsChoosingOnTheMastersInstitution)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TVWOOpvolgingExportTallixForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath + u'|' + def->TopMenu, S("Hulpschermen|Export Tallix|Opvolging export Tallix|VWO"));
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Opvolging export Tallix"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    // -1 means that no job id has been requested yet; the first fetch gets one.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->Instelling()->GetLookupID(), cCentrum);
    EXPECT_EQ(form->CDSVestigingen()->ParamByName(S("IS_ID"))->Value().toInt(), cCentrum);
    // Amounts due and payments each have a dataset of their own. ActiveCDS and the grid have to
    // point to the same one, and both change with the kind chosen.
    EXPECT_EQ(form->ActiveCDS(), form->CDSTeBetalen());
    EXPECT_EQ(form->Grid()->DataSet(), form->CDSTeBetalen());
    EXPECT_TRUE(form->Toon(0)->isChecked());
    EXPECT_TRUE(form->Hernummering(0)->isChecked());
    EXPECT_TRUE(form->Opvolging(0)->isChecked());
    // Toon(3) and the box exist for payments; with amounts due they are visible but cannot be
    // chosen.
    EXPECT_FALSE(form->Toon(3)->isEnabled());
    EXPECT_FALSE(form->ZonderReferentie()->isEnabled());
    EXPECT_FALSE(form->HernummeringBox()->isHidden());
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_FALSE(form->BLeegmaken()->isEnabled());

    // Payments: the box and the lock; the payment view; no renumbering.
    form->Opvolging(1)->click();
    EXPECT_TRUE(form->ZonderReferentie()->isEnabled());
    EXPECT_TRUE(form->Toon(3)->isEnabled());
    EXPECT_TRUE(form->HernummeringBox()->isHidden());
    EXPECT_EQ(form->Grid()->DataSet(), form->CDSBetalingen());
    // Both payment choices are set first, so that going back to amounts due has something to undo.
    // Otherwise a disabled but still ticked choice could remain in force.
    form->Toon(3)->click();
    form->ZonderReferentie()->setChecked(true);
    // Back to amounts due: the box unticked, the lock given up.
    form->Opvolging(0)->click();
    EXPECT_FALSE(form->ZonderReferentie()->isChecked());
    EXPECT_FALSE(form->ZonderReferentie()->isEnabled());
    EXPECT_FALSE(form->Toon(3)->isChecked());
    EXPECT_FALSE(form->Toon(3)->isEnabled());
    // Since Toon(3) disappears as a choice, the first state takes over, so that one state stays
    // selected.
    EXPECT_TRUE(form->Toon(0)->isChecked());
    EXPECT_EQ(form->Grid()->DataSet(), form->CDSTeBetalen());
    // Renumbering only for amounts still to export.
    form->Toon(1)->click();
    EXPECT_TRUE(form->HernummeringBox()->isHidden());
    form->Toon(0)->click();
    EXPECT_FALSE(form->HernummeringBox()->isHidden());
}

TEST_F(VwosaldooverzichtenTest, ThePeriodIsCheckedBeforeAnyServerCall)
{
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    // Which text appears depends on the state shown: this one for amounts still to export, the
    // next one for exported rows, where the rules are stricter.
    const QString eerste = S("Geregistreerd tussen moet aan volgende voorwaarden voldoen:\r\n - Beide ingevuld of beide "
                             "leeg\r\n - Van datum moet kleiner zijn dan of gelijk zijn aan de tot datum.");
    const QString tweede = S("Geregistreerd tussen moet aan volgende voorwaarden voldoen voor geëxporteerde "
                             "records:\r\n - Beide datums moeten ingevuld zijn.\r\n - Van datum moet kleiner zijn dan "
                             "of gelijk zijn aan de tot datum\r\n - Van en tot datum moeten in hetzelfde kalenderjaar "
                             "vallen.");
    struct TGeval
    {
        int Toon;
        const char* Van;
        const char* Tot;
        bool Eerste;
    };
    // The fourth case is in the right order but runs from 2026 into 2027, which is refused for
    // exported rows. The last one shows the other difference: two empty dates are allowed for rows
    // still to export, but not here.
    for (const TGeval& g : {TGeval{0, "", "31/12/2026", true}, TGeval{0, "01/09/2026", "", true},
                            TGeval{0, "01/10/2026", "01/09/2026", true}, TGeval{2, "01/12/2026", "31/01/2027", false},
                            TGeval{2, "", "", false}}) {
        form->Toon(g.Toon)->click();
        Typing::Type(form->Van(), S(g.Van));
        Typing::Type(form->Tot(), S(g.Tot));
        // Cleared after the typing and just before the click, so that the comparison holds the
        // message of the button alone.
        FDialogs.Clear();
        form->BOphalen()->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{g.Eerste ? eerste : tweede}) << g.Van << "-" << g.Tot;
        EXPECT_FALSE(form->ActiveCDS()->Active());
        EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
        EXPECT_TRUE(form->Instelling()->isEnabled());
    }
    EXPECT_EQ(form->JobID(), -1);
    // Together with the job id of -1 this shows that a refused period neither requests an id nor
    // prepares rows.
    EXPECT_TRUE(FVoorbereid.isEmpty());
}

TEST_F(VwosaldooverzichtenTest, EmptyDatesGoAsTheWidestPeriodAndTheFetchLocksTheChoices)
{
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    form->BOphalen()->click();
    ASSERT_TRUE(form->CDSTeBetalen()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(FVoorbereid.size(), 1);
    // With both dates empty the period runs from 1899 to 2999, so the server gets two real dates.
    // The other values are the defaults: no location, state code 1, no renumbering, state index 0,
    // amounts due, box unticked.
    EXPECT_EQ(FVoorbereid[0],
              (QVariantList{cCentrum, -1, QDate(1899, 1, 1), QDate(2999, 12, 31), 1, 0, 0, 0, false}));
    EXPECT_NE(form->JobID(), -1);
    // The rows are prepared under the id the form keeps, and the query below selects on that same
    // id; with another id the list would stay empty.
    EXPECT_EQ(FJobIDs, QList<int>{form->JobID()});
    EXPECT_EQ(form->CDSTeBetalen()->ParamByName(S("J_JOBID"))->Value().toInt(), form->JobID());
    // The amounts neither ready nor exported; the exported fee of
    // Quintelier is not among them.
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    EXPECT_GT(ds->RecordCount(), 0);
    EXPECT_FALSE(ds->Locate(S("VTB_ID"), 98311));
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98312));
    // The number is filled up with zeros to twelve digits and split into 3, 4 and 5: 12427 becomes
    // 000, 0000 and 12427.
    EXPECT_EQ(ds->FieldByName(S("VTB_OGM"))->AsString(), S("+++000/0000/12427+++"));
    EXPECT_EQ(ds->FieldByName(S("VTB_TYPEBESCHRIJVING"))->AsString(), S("Aankoop materialen"));
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98303));
    // This amount has no reference yet (-1 in the table), and then the text stays empty instead of
    // showing a number made of -1.
    EXPECT_EQ(ds->FieldByName(S("VTB_OGM"))->AsString(), QString());
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98325));
    EXPECT_EQ(ds->FieldByName(S("VTB_TYPEBESCHRIJVING"))->AsString(), S("Korting door plafond"));
    // The choices are locked; renumbering stays open.
    EXPECT_FALSE(form->Instelling()->isEnabled());
    EXPECT_FALSE(form->Vestiging()->isEnabled());
    EXPECT_FALSE(form->Van()->isEnabled());
    EXPECT_FALSE(form->Tot()->isEnabled());
    EXPECT_FALSE(form->Toon(0)->isEnabled());
    EXPECT_FALSE(form->Opvolging(1)->isEnabled());
    EXPECT_TRUE(form->Hernummering(1)->isEnabled());
    // The same button has two tasks: it fetches while choosing and processes once there are rows
    // to tick. Its text shows which of the two the next click does.
    EXPECT_EQ(form->BOphalen()->text(), S("Verwerken"));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_TRUE(form->BAlles()->isEnabled());
    EXPECT_TRUE(form->BLeegmaken()->isEnabled());

    // "&Leegmaken": back to choosing, the job's rows cleaned.
    const int job = form->JobID();
    form->BLeegmaken()->click();
    EXPECT_FALSE(ds->Active());
    // Exactly one: the first fetch had nothing to clean, so this comes from the clear button.
    EXPECT_EQ(FOpgeruimd, 1);
    EXPECT_EQ(JobRijen(job), 0);
    EXPECT_TRUE(form->Instelling()->isEnabled());
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));

    // Types 0 to 8 have a text and 9 has none.
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(TOpvolgingForm::TypeTekst(type).isEmpty(), type == 9) << type;
    EXPECT_EQ(TOpvolgingForm::TypeTekst(7), S("Administratieve kost bij uitschrijving"));
}

TEST_F(VwosaldooverzichtenTest, TicksGoToTheServerBeforeTheJobRenumbersAndSetsThemReady)
{
    // Ceulemans's woordenlijst got a reference of its own.
    Exec(S("UPDATE VWOTEBETALEN SET VTB_REFERENTIETALLIX = 130 WHERE VTB_ID = 98302"));
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    Typing::Type(form->Van(), S("01/09/2026"));
    Typing::Type(form->Tot(), S("30/09/2026"));
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FVoorbereid[0].value(2).toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(FVoorbereid[0].value(3).toDate(), QDate(2026, 9, 30));
    for (int id : {98301, 98302}) {
        // The ticks are posted in the client's dataset. That they reached the server in time is
        // shown by FAangevinkt, which is read from JOBDATA at the start of the job.
        ASSERT_TRUE(ds->Locate(S("VTB_ID"), id));
        ds->Edit();
        ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        ds->Post();
    }
    // Renumbering chosen after the fetch counts.
    form->Hernummering(1)->click();
    // Kept for after the processing, to see that the rows under this id are gone and that the next
    // fetch uses the same id.
    const int job = form->JobID();
    form->BOphalen()->click();
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(FUitgevoerd.size(), 1);
    // Position 5 is the renumbering. The parameters for the processing are thus made up at the
    // click and are not those remembered from the fetch.
    EXPECT_EQ(FUitgevoerd[0].value(5).toInt(), 1);
    EXPECT_EQ(FAangevinkt, QStringList{S("98301,98302")});
    // The two ticked rows now share reference 123, where 98302 had 130 before, and have export
    // flag 1. The unticked 98303 keeps -1 and 0, so the job keeps to the ticks.
    EXPECT_EQ(Rows(S("SELECT VTB_ID, VTB_REFERENTIETALLIX, VTB_EXPORTFLAG FROM VWOTEBETALEN "
                     "WHERE VTB_ID IN (98301, 98302, 98303) ORDER BY VTB_ID")),
              (QStringList{S("98301|123|1"), S("98302|123|1"), S("98303|-1|0")}));
    // Back to choosing, the job's rows cleaned.
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(JobRijen(job), 0);
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_TRUE(form->Toon(0)->isEnabled());

    // A second fetch keeps the job id and cleans before it prepares again.
    const int opgeruimd = FOpgeruimd;
    form->BOphalen()->click();
    ASSERT_TRUE(ds->Active());
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(FJobIDs, (QList<int>{job, job}));
    EXPECT_EQ(FOpgeruimd, opgeruimd + 1);
    // One work row per row in the list: leftovers of the first fetch under the same id would make
    // this count higher.
    EXPECT_EQ(JobRijen(job), ds->RecordCount());
    // The two are ready now, no longer to export.
    EXPECT_FALSE(ds->Locate(S("VTB_ID"), 98301));
}

TEST_F(VwosaldooverzichtenTest, PaymentsWithoutReferenceCanOnlyBeLockedAndTheLockSetsBitOne)
{
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    form->Opvolging(1)->click();
    form->ZonderReferentie()->setChecked(true);
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSBetalingen();
    ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->ActiveCDS(), ds);
    // Kind 1 with the box ticked: payments without a reference, with the widest period again.
    EXPECT_EQ(FVoorbereid.last(),
              (QVariantList{cCentrum, -1, QDate(1899, 1, 1), QDate(2999, 12, 31), 1, 0, 0, 1, true}));
    ASSERT_TRUE(ds->Locate(S("VWB_ID"), 98723));
    EXPECT_EQ(ds->FieldByName(S("VWB_OGM"))->AsString(), QString());
    // Nothing to process: the button stays "&Ophalen", disabled.
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->BAlles()->isEnabled());
    EXPECT_FALSE(form->BNiets()->isEnabled());
    // It is enough that one of the two is false; together they decide whether ticking and
    // processing are offered.
    EXPECT_FALSE(form->KanAanvinken() && form->KanVerwerken());
    // Back to choosing first, because after a fetch the state and the dates are locked and the
    // choices below would have no effect.
    form->BLeegmaken()->click();

    // The lock without export: kind 2, state code 2, state index 2.
    form->Toon(3)->click();
    EXPECT_EQ(form->Grid()->DataSet(), ds);
    Typing::Type(form->Van(), S("01/09/2026"));
    Typing::Type(form->Tot(), S("31/12/2026"));
    form->BOphalen()->click();
    ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(u'|').toStdString();
    // The last value is still true: the box was not touched, and clearing the list leaves it
    // ticked.
    EXPECT_EQ(FVoorbereid.last(),
              (QVariantList{cCentrum, -1, QDate(2026, 9, 1), QDate(2026, 12, 31), 2, 0, 2, 2, true}));
    EXPECT_EQ(form->BOphalen()->text(), S("Verwerken"));
    EXPECT_TRUE(form->BOphalen()->isEnabled());
    EXPECT_TRUE(form->BAlles()->isEnabled());
    EXPECT_TRUE(form->BNiets()->isEnabled());
    form->BAlles()->click();
    EXPECT_EQ(ds->GetCheckedCount(), ds->RecordCount());
    // Takes the ticks of all rows away again, so that the single row ticked below is the only one
    // the job finds.
    form->BNiets()->click();
    EXPECT_EQ(ds->GetCheckedCount(), 0);
    ASSERT_TRUE(ds->Locate(S("VWB_ID"), 98723));
    ds->Edit();
    ds->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    ds->Post();
    form->BOphalen()->click();
    EXPECT_EQ(FAangevinkt.last(), S("98723"));
    EXPECT_EQ(FUitgevoerd.last().value(7).toInt(), 2);
    // Flag 2 is bit one on its own, different from the 1 that processing gives an amount due.
    // Payment 98711 was not ticked and stays at 0.
    EXPECT_EQ(Value(S("SELECT VWB_EXPORTFLAG FROM VWOBETALING WHERE VWB_ID = 98723")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT VWB_EXPORTFLAG FROM VWOBETALING WHERE VWB_ID = 98711")).toInt(), 0);
    EXPECT_FALSE(ds->Active());
    // Back to choosing with payments still selected as the kind, so the box is available again.
    EXPECT_TRUE(form->ZonderReferentie()->isEnabled());
}

TEST_F(VwosaldooverzichtenTest, ExportedRowsAreShownButNotTicked)
{
    auto* form = Open<TOpvolgingForm>();
    ASSERT_NE(form, nullptr);
    form->Toon(2)->click();
    Typing::Type(form->Van(), S("01/01/2026"));
    Typing::Type(form->Tot(), S("31/12/2026"));
    form->BOphalen()->click();
    TQumoClientDataSet* ds = form->CDSTeBetalen();
    ASSERT_TRUE(ds->Active()) << FDialogs.Texts().join(u'|').toStdString();
    // State code 2 and state index 2, as with the lock, but kind 0: it is the kind that tells the
    // two requests apart.
    EXPECT_EQ(FVoorbereid.last(),
              (QVariantList{cCentrum, -1, QDate(2026, 1, 1), QDate(2026, 12, 31), 2, 0, 2, 0, false}));
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98311));
    EXPECT_EQ(form->BOphalen()->text(), S("&Ophalen"));
    // Exported rows offer nothing to process, so after the fetch the button does not change to
    // "Verwerken" but is disabled.
    EXPECT_FALSE(form->BOphalen()->isEnabled());
    EXPECT_FALSE(form->KanAanvinken());
    EXPECT_FALSE(form->RecordAction(S("AWijzigen"))->isEnabled());
    // Closing cleans the job's rows.
    const int job = form->JobID();
    // First shows that there are rows, otherwise the 0 after closing would prove nothing.
    EXPECT_GT(JobRijen(job), 0);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(JobRijen(job), 0);
}

} // namespace
