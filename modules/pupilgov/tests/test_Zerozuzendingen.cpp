// The seven Zerozu pupil submissions on the demo school, driven through
// their widgets from the menu: preparing (job 16, then the member's job),
// the ticks, creating and saving as each member saves, the failures and
// the prints.

#include "Adminprefs.h"
#include "Frazerozuzending.h"
#include "Frmerrorlist.h"
#include "Medzendingtreeview.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Zerozuzending.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "department/Leerlingzendingjobs.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "comn/Qumoutils.h"
#include "widgets/Qumodlg.h"
#include "school/Schooljobs.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmllzerozuzendingen.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// Fixture for the submission forms: on top of the module harness it gives them an own work date
// and own folders, opens a form the way the program does and can log the job calls that reach the
// embedded server. Tests set the work date, change the database and install recorders first, then
// open a form and click. What a click did is read back from the logged runs, the dialogs, the
// files and the tables.
class ZendingTest : public TModuleTest
{
protected:
    ZendingTest() : TModuleTest("LeerlingZendingTest") {}

    // The base set-up runs first because the lines after it use FServer and FConfig. The work date
    // and both folders are process-wide settings of Adminprefs, so they are set anew here for each
    // test, whatever an earlier test left in them.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // Default work date of the tests. It comes back in expected values, such as the date
        // 20260302 in references and file names, so changing it breaks those. A test that needs
        // another day must set it before it opens the form.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        Adminprefs::ZerozuMap() = FConfig.path() + S("/zerozu/");
        // The backup folder is only named here, not made. The test with a failing backup relies on
        // that: it puts a plain file under this name, which it could not open for writing if a
        // folder already stood there.
        Adminprefs::BackupZerozuMap() = FConfig.path() + S("/backup/");
        // Two shipment folders are made in advance. The backup folder is left out on purpose of
        // the tests below, see the setting above.
        QDir().mkpath(Adminprefs::ZerozuMap() + S("SMZ/ZEND"));
        QDir().mkpath(Adminprefs::ZerozuMap() + S("BAZ/ZEND"));
    }

    // Every run of a job, with its id first, before the server's own handler.
    void RecordJob(int jobType)
    {
        // The handler is taken out, wrapped and registered again, so the server runs its own code
        // behind the recorder. A second call for the same job type would wrap the wrapper and log
        // a run twice. A test that replaces a handler must therefore mind the order: a replacement
        // registered after this call drops the recording.
        TServerJobHandler handler = FServer.Server().JobHandler(jobType);
        // One run becomes a flat list: job type, kind, job id, then the values of the data. Data
        // that holds no list adds nothing, so job 181 for document 123 is logged as 181,
        // "execute", 123.
        const auto record = [this, jobType](const char* kind, int jobID, const QVariant& data) {
            QVariantList run{jobType, S(kind), jobID};
            run << data.toList();
            FRuns << run;
        };
        // Only a part that exists is wrapped. A wrapper around an empty handler would make the job
        // look as if it had that part, and calling it would fail. The original is captured in
        // "own" before the member is overwritten, otherwise the wrapper would call itself.
        if (handler.Prepare)
            handler.Prepare = [record, own = handler.Prepare](TEmbeddedSession& s, int id, const QVariant& data) {
                // Logged before the server's handler runs, so a run that ends in an exception is
                // still in the list.
                record("prepare", id, data);
                own(s, id, data);
            };
        // Same as for preparing, but the result has to be passed back, since the form builds on
        // what the job returns.
        if (handler.Execute)
            handler.Execute = [record, own = handler.Execute](TEmbeddedSession& s, int id, const QVariant& data) {
                record("execute", id, data);
                return own(s, id, data);
            };
        // The parts that are not wrapped, such as Clean, go back unchanged with the handler.
        FServer.Server().RegisterJobHandler(jobType, std::move(handler));
    }

    // The screen of the menu entry, as the program opens it: with its
    // institution list, on the list's row of the institution.
    template <class T>
    T* OpenFromMenu(const QString& path, int isID)
    {
        // Finds the form definition by its menu path under the top menu "Leerlingen" and leaves
        // the opening to Open. The loop does not stop at a match, so with two entries on one path
        // the last one would be used.
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == path && d->TopMenu == S("Leerlingen"))
                def = d;
        // A gtest ASSERT cannot be used in a function that returns a value. Hence EXPECT followed
        // by an explicit nullptr, which callers test with their own ASSERT_NE.
        EXPECT_NE(def, nullptr) << path.toStdString();
        if (!def)
            return nullptr;
        return Open<T>(def->ClassName(), isID);
    }

    // De Zonnebloem is in none of the submission lists of the demo school
    // (no Zerozu school): its screens open without a list, on every
    // institution.
    template <class T>
    T* Open(const QString& className, int isID)
    {
        // Institution 1 takes the way without a list, other ids the way with one. A class name
        // that is unknown or belongs to another type than T ends as nullptr and a failed
        // expectation.
        auto* form = dynamic_cast<T*>(isID == 1 ? Mgrdock::NewQumoForm(nullptr, className)
                                                : Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr) << className.toStdString();
        if (!form)
            return nullptr;
        // The list is put on the institution's row before the form is shown. Without a list of
        // this type, or with an id of 0 or less, the step is skipped and the institution is not
        // looked up.
        if (auto* list = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm()); list && isID > 0) {
            EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), isID));
        }
        form->show();
        // Sets the institution on the form itself as well, which is the only choice made when
        // there is no list.
        if (isID > 0)
            form->LEinstelling()->SetLookupID(isID);
        // Together with the date this makes the moment the jobs receive: 2 March 2026 with 10:15
        // gives the 2026-03-02 10:15 that the first test expects as third value.
        form->METime()->setText(S("10:15"));
        // The contact person must exist at the chosen institution: "Smets" at 2, "De Wilde"
        // otherwise. The name and its telephone number travel on to the create job as its last
        // values in the first test.
        if (isID > 0)
            form->LEContactPersoon()->LookupText(isID == 2 ? S("Smets") : S("De Wilde"));
        // The test has no server of the community education network.
        form->CBGOZending()->setChecked(false);
        return form;
    }

    // Prepares and creates as the user does.
    template <class T>
    void Maak(T& form)
    {
        // For forms with two buttons; the internship form creates with BPrepare alone and needs a
        // queued question instead. A failing ASSERT leaves only this helper, not the test, so
        // callers still have to test what they use afterwards. The dialog texts are printed
        // because they tell why a button stayed disabled.
        ASSERT_TRUE(form.BPrepare()->isEnabled()) << FDialogs.Texts().join(S("|")).toStdString();
        form.BPrepare()->click();
        ASSERT_TRUE(form.BExecute()->isEnabled()) << FDialogs.Texts().join(S("|")).toStdString();
        form.BExecute()->click();
    }

    // Gives the logged runs of one job and kind in the order they ran.
    QList<QVariantList> Runs(int jobType, const char* kind) const
    {
        QList<QVariantList> runs;
        // Type and kind are cut off, so a returned run starts with the job id: index 0 is the id,
        // index 1 the first value of the data.
        for (const QVariantList& run : FRuns)
            if (run.at(0).toInt() == jobType && run.at(1).toString() == S(kind))
                runs << run.mid(2);
        return runs;
    }

    // Reads a whole file as raw bytes, without any text conversion. A file that is absent or
    // cannot be opened gives an empty array, just like an empty file, so a comparison of two
    // results proves little unless one of them is known to have content.
    static QByteArray Bytes(const QString& fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every line of a submission file: 210 characters ended by CR LF.
    static void ExpectLines(const QByteArray& bytes)
    {
        // Emptiness is tested first, since an unreadable file also arrives here as an empty array.
        ASSERT_FALSE(bytes.isEmpty());
        const QList<QByteArray> lines = bytes.split('\n');
        // Splitting after a closing LF leaves one empty piece at the end. If it is not empty, the
        // last line was not ended.
        ASSERT_TRUE(lines.last().isEmpty());
        // The empty last piece is left out of the loop. The split removes only the LF, so a
        // correct line still has its CR: 210 characters and 1 make 211.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines.at(i).size(), 211) << i;
            EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
        }
    }

    // The raw mark of the document: "+" once it is marked as sent, "-" as long as it is not.
    QString Sent(int docID)
    {
        return Value(S("SELECT DC_VERZONDEN FROM INSTELLINGDOCUMENT WHERE DC_ID = %1").arg(docID)).toString();
    }

    // School years before the demo's.
    void Schooljaren()
    {
        // One row per year with the next free id. For 2023 that is code "2023", name "2023-2024",
        // valid from 2023-09-01 to 2024-06-30 and extended to 2024-08-31. Meant to be called once
        // per test and before a form opens, because the forms look the years up by code.
        for (int jaar : {2023, 2024})
            Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_GELDIGEXT) "
                   "SELECT MAX(SJ_ID) + 1, '%1', '%1-%2', '%1-09-01', '%2-06-30', '%2-08-31' FROM SCHOOLJAAR")
                     .arg(jaar)
                     .arg(jaar + 1));
    }

    // The department's codes on the career lines of De Zonnebloem's pupils,
    // as the school fills them for its counts: the group of their class,
    // fundable, no choice of philosophy course, external, French as second
    // language in their subject package; and a register number for every
    // enrolment without one.
    void CodesDeZonnebloem()
    {
        // This code must exist before the next statement looks it up. The other way round the
        // subject package would get NULL instead of the language.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
               "SELECT MAX(P_ID) + 1, 'TWTL', '2', 'Frans' FROM PARMTAB"));
        Exec(S("UPDATE VAKKENPAKKET SET VK_TWTL_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TWTL' AND P_CODE = '2') "
               "WHERE VK_ID = 2101"));
        // Class group 1 gets department group 9701, any other class 9702. The hospital count shows
        // them in the file as 211005 and 211006. Only career lines of enrolments at school 1 are
        // touched.
        Exec(S("UPDATE LOOPBAAN SET LB_ADMGROEP_FK = CASE LB_KLASGROEP_FK WHEN 1 THEN 9701 ELSE 9702 END, "
               "LB_FINANCIEERBAARHEID_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'FINS' AND P_CODE = '01'), "
               "LB_LEVENSBESCHOUWING_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'LVBS' AND P_CODE = '9999'), "
               "LB_VERBLIJFSREGELING_FKP = (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'VBLR' AND P_CODE = '00') "
               "WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = 1)"));
        // Builds a seven-digit number from the enrolment id: id 1 becomes 2500001, id 12 becomes
        // 2500012. The file pads it to nine digits, 002500001, and the hospital test finds its
        // records that way. There is no condition on the school, so the other schools are filled
        // as well, but numbers that exist stay.
        Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '25' || substr('00000' || IU_ID, -5) "
               "WHERE IU_STAMBOEKNUMMER IS NULL"));
    }

    // The logged job calls in the order the server got them, each as type, kind, job id and data.
    // The list only grows; a test with several cases empties it between them, otherwise counts of
    // one run would not hold.
    QList<QVariantList> FRuns;
};

// Fills a message text of the form itself, so the expected dialog follows the form's wording and
// only the numbers are fixed in the test.
QString Tekst(const QString& format, std::initializer_list<Sysutils::FormatArg> values)
{
    return Sysutils::Format(format, values);
}

// The zip stands beside the plain file and differs in the last extension only:
// 023456-20260302-000000123.paf gives 023456-20260302-000000123.zip.
QString ZipVan(const QString& file)
{
    return QFileInfo(file).path() + S("/") + QFileInfo(file).completeBaseName() + S(".zip");
}

// --- problematic absences: the whole way, as the user goes it

TEST_F(ZendingTest, AWarningsOnlyShipmentIsSavedSentBackedUpAndItsJobCleaned)
{
    // The recorders go in before the first click. Three jobs matter here: 16 runs first and hands
    // over the job id, 15 prepares and creates this shipment, 181 marks the document as sent.
    RecordJob(16);
    RecordJob(15);
    RecordJob(181);
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Zerozu Zending tuchtmaatregelen"));
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 3, 2));
    EXPECT_TRUE(form->DEZending()->isEnabled());
    // Without a job the first tab keeps the user.
    form->PCZending()->setCurrentWidget(form->TSSelectie());
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSZending());

    form->BPrepare()->click();
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSSelectie());
    EXPECT_EQ(form->PCZending()->tabText(form->PCZending()->indexOf(form->TSSelectie())), S("Leerlingen met melding"));
    ASSERT_EQ(form->CDSSelectie()->RecordCount(), 1);
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("J_LONGTEXT1"))->AsString(), S("De Backer"));
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("J_BOOLEAN1"))->DisplayLabel(), S("Zenden"));
    // This member lets the user leave pupils out, so the tick column is shown. The members that
    // send whoever was prepared hide the same column.
    EXPECT_TRUE(form->CDSSelectie()->FieldByName(S("J_BOOLEAN1"))->Visible());
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("J_SHORTTEXT3"))->DisplayLabel(), S("Afwezigheidscode"));
    form->BExecute()->click();

    // Job 16 first, then the member's job with its values in order.
    ASSERT_GE(FRuns.size(), 3);
    EXPECT_EQ(FRuns.at(0).at(0).toInt(), 16);
    // The id found in the first run is the thread through the test: preparing, creating and the
    // rows in JOBDATA must use the same one.
    const int jobID = FRuns.at(0).at(2).toInt();
    ASSERT_EQ(Runs(15, "prepare").size(), 1);
    // Preparing needs three values here: the job id, the institution and the moment made of the
    // form's date and time.
    EXPECT_EQ(Runs(15, "prepare").first(), (QVariantList{jobID, 2, QDateTime(QDate(2026, 3, 2), QTime(10, 15))}));
    ASSERT_EQ(Runs(15, "execute").size(), 1);
    const QVariantList create = Runs(15, "execute").first();
    // Creating gets the three values of the preparation and then the document's. The order is
    // fixed between form and server, so a value added in the middle shifts the ones behind it.
    ASSERT_EQ(create.size(), 10);
    EXPECT_EQ(create.at(0).toInt(), jobID);
    EXPECT_EQ(create.at(1).toInt(), 2);
    EXPECT_EQ(create.at(2).toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 15)));
    EXPECT_EQ(create.at(3).toInt(), form->DocID());
    EXPECT_EQ(create.at(4).toString(), S("023456"));
    // The reference is the date, the document id in nine digits and the member's suffix. Document
    // 123 on this date gives 20260302000000123paf.
    EXPECT_EQ(create.at(5).toString(), S("20260302%1paf").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    EXPECT_FALSE(create.at(6).toBool());
    EXPECT_EQ(create.at(7).toInt(), int(hs311));
    EXPECT_EQ(create.at(8).toString(), S("Smets"));
    EXPECT_EQ(create.at(9).toString(), S("09 230 22 22"));
    // The document sent: job 181 under the document's id, without data.
    ASSERT_EQ(Runs(181, "execute").size(), 1);
    EXPECT_EQ(Runs(181, "execute").first(), (QVariantList{form->DocID()}));
    EXPECT_EQ(Sent(form->DocID()), S("+"));
    // Not only the document but also the absence report itself changes: the report that carries
    // this reference gets the sending status with code V.
    EXPECT_EQ(Value(S("SELECT P_CODE FROM LEERLINGPROBAFW JOIN PARMTAB ON P_ID = LP_STATUSVERZENDING_FKP "
                      "WHERE LP_REFERTEZENDING = '%1'")
                        .arg(form->Referentie()))
                  .toString(),
              S("V"));

    const QString file = form->Filename();
    // One dialog for the whole way from preparing to saving: a finding that does not block must
    // not raise a message of its own.
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Last().Text, Tekst(Frmzerozuzending::sZonderErrors(), {1, 1, 1, file}));
    // The file name is built from the same parts as the reference, with the institution number in
    // front and hyphens between: 023456-20260302-000000123.paf.
    EXPECT_EQ(QFileInfo(file).fileName(), S("023456-20260302-%1.paf").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    ExpectLines(Bytes(file));
    // Plain file and backup, no zip.
    EXPECT_EQ(Bytes(Adminprefs::BackupZerozuMap() + QFileInfo(file).fileName()), Bytes(file));
    EXPECT_FALSE(QFile::exists(ZipVan(file)));
    // The job's rows are gone.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 15").arg(jobID)).toInt(), 0);

    // The result tab with the shipment's tree; the rows follow the pupil.
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResultaat());
    EXPECT_EQ(form->PCZending()->tabText(form->PCZending()->indexOf(form->TSResultaat())), S("&Resultaat"));
    EXPECT_EQ(form->ZendingFrame()->ZendingOmschrijving(),
              S("Telling problematische afwezigheden - Instelling SMZ, hoofdstructuur 311 voor telling van "));
    EXPECT_GT(form->ZendingFrame()->TVZending()->topLevelItemCount(), 0);
    ASSERT_TRUE(form->CDSZending()->Active());
    // EZ_PRIVATE1 of a line holds the pupil's id, so the row found with 16 has to show pupil 16
    // and his name.
    ASSERT_TRUE(form->CDSZending()->Locate(S("EZ_PRIVATE1"), 16));
    EXPECT_EQ(form->CDSZending()->FieldByName(S("LL_ID"))->AsInteger(), 16);
    EXPECT_EQ(form->CDSZending()->FieldByName(S("LL_NAAM"))->AsString(), S("De Backer"));
    EXPECT_EQ(form->CDSZending()->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Rune"));
    // Leaving the result tab closes its rows.
    form->PCZending()->setCurrentWidget(form->TSZending());
    // The rows belong to the result tab: they are open while it is shown and closed on leaving it,
    // so code outside that tab cannot count on them.
    EXPECT_FALSE(form->CDSZending()->Active());
    FDialogs.Clear();
}

TEST_F(ZendingTest, OneErrorBlocksTheFileAndTheMessageCountsTheFindings)
{
    // Recorded only to prove that it does not run: a blocked shipment may not be marked as sent.
    RecordJob(181);
    // Without an address the pupil's identification is refused.
    Exec(S("DELETE FROM LEERLINGADRES WHERE LA_LEERLING_FK = 16"));
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_EQ(FDialogs.Count(), 1);
    ASSERT_NE(form->Zending(), nullptr);
    // The counts are taken from the shipment instead of being fixed, because one missing address
    // may lead to more than one finding. At least one error is required, or the test would not
    // test blocking.
    const int fouten = form->Zending()->CheckErrorCount();
    EXPECT_GE(fouten, 1);
    EXPECT_EQ(FDialogs.Last().Text,
              Tekst(Frmzerozuzending::sMetErrors(), {1, 1, fouten, form->Zending()->CheckWarningCount()}));
    // With an error there is no file and no sent mark. The document row does exist by then, as its
    // mark reads "-".
    EXPECT_FALSE(QFile::exists(form->Filename()));
    EXPECT_TRUE(Runs(181, "execute").isEmpty());
    EXPECT_EQ(Sent(form->DocID()), S("-"));
    // The findings can be viewed and printed.
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResultaat());
    // Printing stays possible for a blocked shipment, since the list of errors is what the user
    // needs then.
    ASSERT_TRUE(form->AllowsPrint());
    const QString pdf = FConfig.path() + S("/fouten.pdf");
    form->ReportExport(S("Foutenlijst"), S("PDF"), pdf, false);
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("FoutenLijst Telling problematische afwezigheden - Instelling SMZ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(S("Geen officieel adres gevonden"))) << text.toStdString();
    FDialogs.Clear();
}

TEST_F(ZendingTest, AnEmptyShipmentIsAnInternalErrorAndShowsNoResult)
{
    // A server that writes no lines.
    TServerJobHandler leeg = FServer.Server().JobHandler(15);
    // Only the execute part is replaced; the copy keeps the server's preparation, so the form gets
    // as far as creating before it meets the empty result.
    leeg.Execute = [](TEmbeddedSession&, int, const QVariant&) { return TJobResult{}; };
    FServer.Server().RegisterJobHandler(15, std::move(leeg));
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: De server gaf een lege zending terug."));
    // After the internal error the form holds no shipment and the result tab stays hidden, so
    // nothing can be shown or printed from a half-made one.
    EXPECT_FALSE(form->PCZending()->isTabVisible(form->PCZending()->indexOf(form->TSResultaat())));
    EXPECT_EQ(form->Zending(), nullptr);
    FDialogs.Clear();
}

TEST_F(ZendingTest, UntickedPupilsStayOutOfTheShipment)
{
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    form->BPrepare()->click();
    ASSERT_EQ(form->CDSSelectie()->RecordCount(), 1);
    // The row is changed but not posted. The click on BExecute comes while it is still being
    // edited, as with a user who unticks and goes straight to the button, and the change must
    // count all the same.
    form->CDSSelectie()->Edit();
    form->CDSSelectie()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    form->BExecute()->click();
    // No line for pupil 16, yet lines for the document. The second count is needed because the
    // first would also be 0 if nothing had been written.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 AND EZ_PRIVATE1 = 16")
                        .arg(form->DocID()))
                  .toInt(),
              0);
    EXPECT_GT(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1").arg(form->DocID())).toInt(),
              0);
    FDialogs.Clear();
}

TEST_F(ZendingTest, AFailingBackupIsShownAndTheSaveGoesOn)
{
    RecordJob(181);
    // The backup folder cannot be made: a file has its name.
    QFile blokkade(FConfig.path() + S("/backup"));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    // Two dialogs in this order: first the failed backup, then the normal success. The backup is
    // thus not a condition for the file or for marking it as sent.
    ASSERT_EQ(FDialogs.Count(), 2) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(FDialogs.Records().at(0).Text.startsWith(
        S("Er is een fout opgetreden bij het maken van de reservekopij van de zending:\r\n")));
    // The fixed text with its line end is 77 characters long, so more than 80 means that the
    // reason of the failure follows it.
    EXPECT_GT(FDialogs.Records().at(0).Text.size(), 80);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("De zending werd met success aangemaakt.")));
    EXPECT_TRUE(QFile::exists(form->Filename()));
    EXPECT_EQ(Runs(181, "execute").size(), 1);
    FDialogs.Clear();
}

TEST_F(ZendingTest, AFailingCleanIsReportedAsTheSentStatusAfterTheFileIsWritten)
{
    RecordJob(181);
    // The server's preparing and creating are kept; only cleaning up the job's rows is made to
    // fail.
    TServerJobHandler job = FServer.Server().JobHandler(15);
    job.Clean = [](TEmbeddedSession&, int, const QVariant&) { Qumoutils::RaiseServerError(S("kapot")); };
    FServer.Server().RegisterJobHandler(15, std::move(job));
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    // Only the first dialog is fixed, not the number of them. The failed clean is reported with
    // the text about the sent status, while the file stands and job 181 has run once: the error
    // comes after both.
    ASSERT_GE(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Records().at(0).Text,
              S("Er is een fout opgetreden bij het zetten van de status op \"verzonden\"."));
    EXPECT_TRUE(QFile::exists(form->Filename()));
    EXPECT_EQ(Runs(181, "execute").size(), 1);
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheErrorListIsWrittenAsUnicodeTextEvenWhenEmptyAndTheShipmentPrints)
{
    // With a national number the shipment has no findings at all.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '13032300120' WHERE LL_ID = 16"));
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_NE(form->Zending(), nullptr);
    QStringList alle;
    // The list must be empty here, else the file examined below would not show the empty case.
    form->ZendingFrame()->GetMediator()->GetAllErrors(alle, true);
    ASSERT_TRUE(alle.isEmpty()) << alle.join(S("|")).toStdString();
    QStringList sent;
    // The form's own handler is kept and called first, so the report still gets its parameters;
    // the wrapper only takes a copy of them. It holds a reference to the local "sent", which is
    // why the own handler is put back at the end of the test.
    const auto own = form->OnGetPrintParams;
    form->OnGetPrintParams = [&sent, own](TQumoForm& sender, QStringList& params) {
        own(sender, params);
        sent = params;
    };
    form->ReportExport(S("Foutenlijst"), S("PDF"), FConfig.path() + S("/leeg.pdf"), false);
    const QString fouten = QDir(Printmanager::PrintManager()->TempDirectory()).filePath(S("Fouten.txt"));
    // FF FE is the byte order mark of UTF-16 little-endian. For an empty list the file consists of
    // these two bytes and nothing else, so it exists and can still be opened as Unicode text.
    EXPECT_EQ(Bytes(fouten), QByteArray("\xFF\xFE", 2));
    // Parameters are plain "name=value" strings. The report finds its data through them: the file
    // with the errors, the title, the document, the reference and the job.
    EXPECT_TRUE(sent.contains(S("foutenfilename=") + fouten)) << sent.join(S(", ")).toStdString();
    EXPECT_TRUE(sent.contains(S("Titel=FoutenLijst ") + form->ZendingFrame()->ZendingOmschrijving()));
    EXPECT_TRUE(sent.contains(S("DC_ID=%1").arg(form->DocID())));
    EXPECT_TRUE(sent.contains(S("Referentie=") + form->Referentie()));
    EXPECT_TRUE(sent.contains(S("JobID=%1").arg(form->JobID())));
    // The shipment's report: the lines of the document as a list.
    const QString zending = FConfig.path() + S("/zending.pdf");
    form->ReportExport(S("Zending"), S("PDF"), zending, false);
    const QString text = Pdftext::Text(zending);
    EXPECT_TRUE(text.contains(S("LL Zerozu Zending tuchtmaatregelen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("De Backer"))) << text.toStdString();
    // Put back before "sent" goes out of scope.
    form->OnGetPrintParams = own;
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheErrorListWithFindingsReadsBackAsUtf16)
{
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    form->ReportExport(S("Foutenlijst"), S("PDF"), FConfig.path() + S("/f.pdf"), false);
    const QString fouten = QDir(Printmanager::PrintManager()->TempDirectory()).filePath(S("Fouten.txt"));
    EXPECT_EQ(Bytes(fouten).left(2), QByteArray("\xFF\xFE", 2));
    // The dialogs are cleared here and not at the end, because GTEST_SKIP returns from the test.
    FDialogs.Clear();
    if (QStandardPaths::findExecutable(S("iconv")).isEmpty())
        GTEST_SKIP() << "iconv is not installed";
    QProcess iconv;
    // Told only "UTF-16", iconv takes the byte order from the mark at the start. A file whose mark
    // and contents disagree would not give the expected sentence.
    iconv.start(S("iconv"), {S("-f"), S("UTF-16"), S("-t"), S("UTF-8"), fouten});
    ASSERT_TRUE(iconv.waitForFinished(60000));
    EXPECT_EQ(iconv.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(iconv.readAllStandardOutput()).contains(S("Rijksregisternummer of bisnummer ontbreekt")));
}

// --- home education

TEST_F(ZendingTest, HomeEducationWritesOnlyTheZipAndTakesANewDocumentAfterASave)
{
    RecordJob(196);
    auto* form = OpenFromMenu<TOnderwijsAanHuisZendingForm>(S("Zerozu|Onderwijs aan huis"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("De zending werd met success aangemaakt.")));
    const QString file = form->Filename();
    const QString zip = ZipVan(file);
    // Filename still names the plain file although only the zip is on disk, so code that wants the
    // real file has to derive the zip's name from it.
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(QFile::exists(zip));
    EXPECT_EQ(Sent(form->DocID()), S("+"));
    ASSERT_EQ(Runs(196, "execute").size(), 1);
    const QVariantList create = Runs(196, "execute").first();
    // Two values more than the ten of the problematic absences: a flag that is true here and the
    // name of the file without its folder.
    ASSERT_EQ(create.size(), 12);
    EXPECT_TRUE(create.at(10).toBool());
    EXPECT_EQ(create.at(11).toString(), QFileInfo(file).fileName());
    // The contents are examined only where unzip is installed. The first call tests the archive,
    // the second writes the one entry to standard output.
    if (!QStandardPaths::findExecutable(S("unzip")).isEmpty()) {
        QProcess test;
        test.start(S("unzip"), {S("-tq"), zip});
        ASSERT_TRUE(test.waitForFinished(60000));
        EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();
        QProcess inhoud;
        inhoud.start(S("unzip"), {S("-p"), zip, QFileInfo(file).fileName()});
        ASSERT_TRUE(inhoud.waitForFinished(60000));
        const QByteArray bytes = inhoud.readAllStandardOutput();
        ExpectLines(bytes);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The shipment still held by the form, written to memory, must give the same bytes as the
        // entry in the zip.
        form->Zending()->SaveToStream(buffer);
        EXPECT_EQ(bytes, buffer.data());
    }
    const int eerste = form->DocID();
    const QString referentie = form->Referentie();
    FDialogs.Clear();
    // A saved document is finished. Preparing again takes a new document id, and as reference and
    // file name are built from the id they change too; reusing them would overwrite the earlier
    // shipment.
    form->PCZending()->setCurrentWidget(form->TSZending());
    form->BPrepare()->click();
    EXPECT_NE(form->DocID(), eerste);
    EXPECT_GT(form->DocID(), 0);
    EXPECT_NE(form->Referentie(), referentie);
    EXPECT_NE(form->Filename(), file);
    FDialogs.Clear();
}

// --- internships

TEST_F(ZendingTest, TheStageCountIsMadeByItsOneButtonOnTheLastOfAugust)
{
    // Adds the year with code 2024 that is chosen further on. It must be there before the form
    // opens its list of years.
    Schooljaren();
    // Job 16 is recorded to show that it stays out: this form has no preparation.
    RecordJob(16);
    RecordJob(149);
    auto* form = OpenFromMenu<TTellingStagesZendingForm>(S("Zerozu|Secundair onderwijs|Telling Stages"), 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BPrepare()->text(), S("&Aanmaken"));
    // This member has no selection tab at all, so the pointer is null. Shared code has to reckon
    // with that before it uses the tab.
    EXPECT_EQ(form->TSSelectie(), nullptr);
    EXPECT_FALSE(form->DEZending()->isEnabled());
    const QVariant sj2024 = form->LESchooljaar()->LookupDataSet()->Lookup(S("SJ_CODE"), S("2024"), S("SJ_ID"));
    // Lookup gives a null value when no year has the code; without this stop the form would go on
    // with id 0.
    ASSERT_FALSE(sj2024.isNull());
    form->LESchooljaar()->SetLookupID(sj2024.toLongLong());
    // Code 2024 stands for the year 2024-2025, so its last day of August falls in 2025. The date
    // follows from the year, which is why its field is disabled.
    EXPECT_EQ(form->DEZending()->Date(), QDate(2025, 8, 31));
    ASSERT_TRUE(form->BPrepare()->isEnabled());
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    FDialogs.ExpectQuestion(mrOk, S("De zending werd met success aangemaakt."));
    form->BPrepare()->click();
    EXPECT_EQ(form->Referentie(), S("20250831%1sta").arg(form->DocID(), 9, 10, QLatin1Char('0')));
    // No preparation: the stage job runs under job id 0.
    ASSERT_EQ(Runs(149, "execute").size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Runs(149, "execute").first().at(0).toInt(), 0);
    // A QDateTime made with a null time starts at midnight. The 10:15 filled in on the form does
    // not reach this job.
    EXPECT_EQ(Runs(149, "execute").first().at(2).toDateTime(), QDateTime(QDate(2025, 8, 31), QTime()));
    EXPECT_TRUE(Runs(16, "execute").isEmpty());
    EXPECT_TRUE(Runs(149, "prepare").isEmpty());
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSResultaat()) << FDialogs.Texts().join(S("|")).toStdString();
    // Like home education, this count leaves the zip only.
    EXPECT_TRUE(QFile::exists(ZipVan(form->Filename())));
    EXPECT_FALSE(QFile::exists(form->Filename()));

    // Cancel on the result text goes back to the first tab.
    FDialogs.Clear();
    form->PCZending()->setCurrentWidget(form->TSZending());
    FDialogs.ExpectQuestion(mrCancel);
    form->BPrepare()->click();
    EXPECT_EQ(form->PCZending()->currentWidget(), form->TSZending());
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheStageRowsCarryTheFindingsOfTheirLineAndTheInstitution)
{
    // Nore's internship without health supervision: one error on its line.
    Exec(S("UPDATE LEERLINGCONTRACT SET LC_GEZONDHEIDSTOEZICHT_FKP = NULL WHERE LC_ID = 4"));
    auto* form = OpenFromMenu<TTellingStagesZendingForm>(S("Zerozu|Secundair onderwijs|Telling Stages"), 2);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S("311")));
    // With an error the same button asks its question with another text. It is answered with OK so
    // that the form goes on to the result.
    FDialogs.ExpectQuestion(mrOk, S("De zending kon niet aangemaakt worden."));
    form->BPrepare()->click();
    ASSERT_NE(form->Zending(), nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_FALSE(QFile::exists(ZipVan(form->Filename())));
    TQumoClientDataSet* rows = form->CDSZending();
    ASSERT_TRUE(rows->Active());
    EXPECT_EQ(rows->FieldByName(S("Warnings"))->DisplayLabel(), S("Waarschuwingen"));
    // The shipment's header is line 0, the message's header line 1.
    ASSERT_TRUE(rows->Locate(S("EZ_VOLGNUMMER"), 1));
    EXPECT_TRUE(rows->FieldByName(S("EZ_LIJN"))->AsString().startsWith(S("0005")));
    ASSERT_TRUE(rows->Locate(S("EZ_VOLGNUMMER"), 0));
    // The header line belongs to no pupil; it carries the institution and the SC_ID of the form
    // instead.
    EXPECT_EQ(rows->FieldByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_EQ(rows->FieldByName(S("SC_ID"))->AsInteger(), form->SCID());
    // Remembers that an internship line was met. Without it the expectations in the loop would be
    // skipped unnoticed if there were no 0330 line.
    bool stage = false;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString lijn = rows->FieldByName(S("EZ_LIJN"))->AsString();
        if (lijn.startsWith(S("0330"))) {
            stage = true;
            // The one missing value is counted on the line it belongs to, and the line still
            // points to its pupil, here 15.
            EXPECT_EQ(rows->FieldByName(S("Fouten"))->AsInteger(), 1);
            EXPECT_EQ(rows->FieldByName(S("EZ_PRIVATE1"))->AsInteger(), 15);
        } else if (lijn.startsWith(S("9995"))) {
            // A count of zero is left empty in the grid, so code that reads these fields must
            // expect null and not 0.
            EXPECT_TRUE(rows->FieldByName(S("Fouten"))->IsNull()) << "empty when there are none";
            EXPECT_TRUE(rows->FieldByName(S("Warnings"))->IsNull());
        }
    }
    EXPECT_TRUE(stage);
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheStageButtonStaysDisabledForPrimaryEducation)
{
    auto* form = OpenFromMenu<TTellingStagesZendingForm>(S("Zerozu|Secundair onderwijs|Telling Stages"), 1);
    ASSERT_NE(form, nullptr);
    // The filter is taken off so that 211 can be picked at all, whatever the form would normally
    // leave in the list.
    form->CDSSelectHoofdStructuur()->SetFiltered(false);
    ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S("211")));
    // Rules out another cause: with the contact person filled in, a missing contact cannot be what
    // keeps the button disabled.
    ASSERT_FALSE(form->LEContactPersoon()->Text().isEmpty());
    EXPECT_FALSE(form->BPrepare()->isEnabled());
    EXPECT_FALSE(form->AExecute()->isEnabled());
    FDialogs.Clear();
}

// --- the dates of the members

struct TDatumGeval
{
    const char* Klasse;
    const char* Naam;
    // Put in Adminprefs before the form opens, since the form derives its first date from it.
    QDate Werkdatum;
    int Schooljaar; // 0: the work year
    QDate Datum;    // set by the user; none: left
    QDate Verwacht;
    // Whether BPrepare is enabled once the year and date of the case are set.
    bool VoorbereidenMag;
};

TEST_F(ZendingTest, TheDateRulesOfTheMembers)
{
    // Each case shows one rule. Toddlers: 30 June of the work year, and a day earlier disables the
    // button. Hospital in year 2023: work date 15 April gives 1 February 2024, 15 May gives 1
    // October 2023. GON: 1 October of the chosen year. Certificates: 10 January leads to 31
    // January, 20 June to 30 June. Disciplinary measures simply take the work date.
    const TDatumGeval gevallen[] = {
        {"TKleuterAanwezighedenZendingForm", "kleuters 30 juni", QDate(2026, 3, 2), 0, QDate(), QDate(2026, 6, 30), true},
        {"TKleuterAanwezighedenZendingForm", "kleuters 29 juni", QDate(2026, 3, 2), 0, QDate(2026, 6, 29),
         QDate(2026, 6, 29), false},
        {"TTellingZiekenhuisZendingForm", "ziekenhuis 15 april", QDate(2024, 4, 15), 2023, QDate(), QDate(2024, 2, 1),
         true},
        {"TTellingZiekenhuisZendingForm", "ziekenhuis 15 mei", QDate(2024, 5, 15), 2023, QDate(), QDate(2023, 10, 1),
         true},
        {"TTellingGONZendingForm", "GON", QDate(2026, 3, 2), 2024, QDate(), QDate(2024, 10, 1), false},
        {"TStudiebewijzenZendingForm", "studiebewijzen 10 januari", QDate(2026, 1, 10), 0, QDate(), QDate(2026, 1, 31),
         true},
        {"TStudiebewijzenZendingForm", "studiebewijzen 20 juni", QDate(2026, 6, 20), 0, QDate(), QDate(2026, 6, 30),
         true},
        {"TProbAfwZendingForm", "tuchtmaatregelen", QDate(2026, 3, 2), 0, QDate(), QDate(2026, 3, 2), true},
    };
    // Once, before the loop: repeating it per case would add the same years again.
    Schooljaren();
    for (const TDatumGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        Adminprefs::WerkDatum() = QDateTime(geval.Werkdatum, QTime(8, 0));
        // The two members for primary education are opened on institution 1, the others on
        // institution 2.
        const bool basis = S(geval.Klasse) == S("TKleuterAanwezighedenZendingForm") ||
                           S(geval.Klasse) == S("TTellingZiekenhuisZendingForm");
        auto* form = Open<TLLZerozuZendingForm>(S(geval.Klasse), basis ? 1 : 2);
        ASSERT_NE(form, nullptr);
        if (geval.Schooljaar > 0) {
            // A cast to a reference, so it throws when the member has no school year. A case may
            // therefore fill in Schooljaar only for a class derived from TLLSchooljaarZendingForm.
            auto& jaarForm = dynamic_cast<TLLSchooljaarZendingForm&>(*form);
            const QVariant id = jaarForm.LESchooljaar()->LookupDataSet()->Lookup(
                S("SJ_CODE"), QString::number(geval.Schooljaar), S("SJ_ID"));
            ASSERT_FALSE(id.isNull());
            jaarForm.LESchooljaar()->SetLookupID(id.toLongLong());
        }
        // An invalid date means that the user leaves the field alone, and the date proposed by the
        // form is what is compared.
        if (geval.Datum.isValid())
            form->DEZending()->SetDate(geval.Datum);
        EXPECT_EQ(form->DEZending()->Date(), geval.Verwacht);
        EXPECT_EQ(form->BPrepare()->isEnabled(), geval.VoorbereidenMag);
        // The form is gone before the next case changes the work date.
        delete form;
    }
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheHospitalCountChoosesItsCountFromTheWorkDate)
{
    // The work dates of this test lie in the school year 2023-2024, which is one of the two added
    // here.
    Schooljaren();
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 4, 15), QTime(8, 0));
    auto* form =
        OpenFromMenu<TTellingZiekenhuisZendingForm>(S("Zerozu|Basisonderwijs|Telling voor het ziekenhuis"), 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->RBFebruari()->isChecked());
    EXPECT_FALSE(form->DEZending()->isEnabled());
    EXPECT_EQ(form->DEZending()->Date(), QDate(2024, 2, 1));
    // Choosing October moves the date back, not forward: both counts belong to the same school
    // year, so 1 February 2024 becomes 1 October 2023.
    form->RBOktober()->setChecked(true);
    EXPECT_EQ(form->DEZending()->Date(), QDate(2023, 10, 1));
    // The choice between the counts is made when the form opens, so the second work date needs a
    // new form.
    delete form;
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 5, 15), QTime(8, 0));
    form = OpenFromMenu<TTellingZiekenhuisZendingForm>(S("Zerozu|Basisonderwijs|Telling voor het ziekenhuis"), 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->RBOktober()->isChecked());
    EXPECT_EQ(form->DEZending()->Date(), QDate(2023, 10, 1));
    FDialogs.Clear();
}

// Needs no fixture: the two functions are static and work on their arguments alone.
TEST(StudiebewijzenSoort, FollowsTheWorkDate)
{
    // The dates stand on both sides of the changes. 10 December gives kind 2, 20 December and 10
    // January give 1, 20 January gives 2 again. June and July give 0 as deferred, August and
    // September 0 without it. The exact day on which a kind changes lies between two of these
    // dates and is not fixed here.
    struct
    {
        QDate Datum;
        int Soort;
        bool Uitgesteld;
    } const gevallen[] = {
        {QDate(2026, 1, 10), 1, false}, {QDate(2026, 1, 20), 2, false}, {QDate(2025, 12, 20), 1, false},
        {QDate(2025, 12, 10), 2, false}, {QDate(2026, 6, 5), 0, true},   {QDate(2026, 7, 5), 0, true},
        {QDate(2026, 8, 5), 0, false},  {QDate(2025, 9, 5), 0, false},  {QDate(2026, 3, 2), 2, false},
    };
    for (const auto& geval : gevallen) {
        // Starts as the opposite of what is expected, so a function that forgets to write the
        // result is caught.
        bool uitgesteld = !geval.Uitgesteld;
        EXPECT_EQ(TStudiebewijzenZendingForm::SoortVoor(geval.Datum, &uitgesteld), geval.Soort)
            << geval.Datum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(uitgesteld, geval.Uitgesteld) << geval.Datum.toString(Qt::ISODate).toStdString();
    }
    // The year is that in which the school year starts, so 2025 with kind 0 ends on 30 June 2026
    // and with kind 1 on 31 January 2026. Kind 2 has no date of its own: the invalid result leaves
    // the date to the user.
    EXPECT_EQ(TStudiebewijzenZendingForm::Datum(2025, 0), QDate(2026, 6, 30));
    EXPECT_EQ(TStudiebewijzenZendingForm::Datum(2025, 1), QDate(2026, 1, 31));
    EXPECT_FALSE(TStudiebewijzenZendingForm::Datum(2025, 2).isValid());
}

TEST_F(ZendingTest, TheCertificateKindDecidesWhichOfDateAndSchoolYearIsTheUsers)
{
    // On 20 January the form opens with kind 2, the starting point for the switches below.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 1, 20), QTime(8, 0));
    auto* form = Open<TStudiebewijzenZendingForm>(S("TStudiebewijzenZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Soort(), 2);
    EXPECT_TRUE(form->DEZending()->isEnabled());
    EXPECT_FALSE(form->LESchooljaar()->isEnabled());
    // Date and school year are never both the user's. With kind 0 the year is chosen and the date
    // follows from it; with kinds 2 and 3 the date can be edited.
    form->CBSoort()->setCurrentIndex(0);
    EXPECT_FALSE(form->DEZending()->isEnabled());
    EXPECT_TRUE(form->LESchooljaar()->isEnabled());
    EXPECT_EQ(form->DEZending()->Date(), QDate(2026, 6, 30));
    form->CBSoort()->setCurrentIndex(3);
    EXPECT_TRUE(form->DEZending()->isEnabled());

    // "Doe controle": job 86 under job id -1, apart from the submission.
    RecordJob(86);
    form->CBZonderIsUitgesteld()->setChecked(true);
    form->DEZending()->SetDate(QDate(2026, 1, 20));
    form->BControle()->click();
    ASSERT_EQ(Runs(86, "execute").size(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    // The values after the fixed id: institution, date without a time, the tick as "+" and the
    // kind 3. No document is involved, so the control can run without a submission being started.
    EXPECT_EQ(Runs(86, "execute").first(), (QVariantList{-1, 2, QDate(2026, 1, 20), S("+"), 3}));
    FDialogs.Clear();
}

// --- the members that send every prepared pupil

struct TLid
{
    const char* Klasse;
    int Instelling;
    const char* HoofdStructuur;
    int Job;
    int Waarden;        // of the create job, its id first
    bool Voorbereiding; // the prepare job gets the create data
    // Which files are left after saving: the GON and hospital counts leave both, the toddlers and
    // the certificates only the plain file.
    bool Bestand;
    bool Zip;
};

TEST_F(ZendingTest, EachMemberPreparesCreatesAndSavesAsItsTableSays)
{
    // A toddler at De Zonnebloem and an integrated-education structure at
    // Sint-Michiels, for this test only.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2022-05-01' WHERE LL_ID = (SELECT MIN(IU_LEERLING_FK) FROM INUIT "
           "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 1))"));
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "SELECT MAX(IP_ID) + 1, 2, 'HOOF', '321', 'Buitengewoon secundair onderwijs' FROM INSTELLINGPARMTAB"));
    // Every pupil with a register number and the codes of his enrolment
    // record, so that the files are written.
    CodesDeZonnebloem();
    // Outside the loop on purpose. Within it, job 181 would get one more recorder per case and its
    // runs would be counted double.
    RecordJob(181);
    const TLid leden[] = {
        {"TTellingGONZendingForm", 2, "321", 133, 12, true, true, true},
        {"TTellingZiekenhuisZendingForm", 1, "211", 26, 13, true, true, true},
        {"TKleuterAanwezighedenZendingForm", 1, "111", 197, 10, false, true, false},
        {"TStudiebewijzenZendingForm", 2, "311", 295, 11, true, true, false},
    };
    for (const TLid& lid : leden) {
        SCOPED_TRACE(lid.Klasse);
        // Emptied per case, because the counts below expect exactly one run of a job.
        FRuns.clear();
        FDialogs.Clear();
        RecordJob(lid.Job);
        // The toddler count can be prepared on 30 June, not on the day before, so it needs its own
        // work date.
        Adminprefs::WerkDatum() = QDateTime(lid.Job == 197 ? QDate(2026, 6, 30) : QDate(2026, 3, 2), QTime(8, 0));
        auto* form = Open<TLLZerozuZendingForm>(S(lid.Klasse), lid.Instelling);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S(lid.HoofdStructuur)));
        if (auto* studiebewijzen = dynamic_cast<TStudiebewijzenZendingForm*>(form))
        {
            // A kind during the school year: the date is the user's.
            studiebewijzen->CBSoort()->setCurrentIndex(2);
            form->DEZending()->SetDate(QDate(2026, 3, 2));
        }
        ASSERT_TRUE(form->BPrepare()->isEnabled());
        form->BPrepare()->click();
        ASSERT_GT(form->CDSSelectie()->RecordCount(), 0) << FDialogs.Texts().join(S("|")).toStdString();
        // No ticks for these members: whoever was prepared is sent, and the user cannot leave a
        // pupil out.
        EXPECT_FALSE(form->CDSSelectie()->FieldByName(S("J_BOOLEAN1"))->Visible());
        if (form->Opties().ToonAantal) {
            EXPECT_EQ(form->LAantal()->text(), S("Aantal leerlingen: %1").arg(form->CDSSelectie()->RecordCount()));
        }
        ASSERT_EQ(Runs(lid.Job, "prepare").size(), 1);
        // Three values are the job id, the institution and the date. The others already get the
        // full set for creating, and then both runs must be equal, job id included.
        EXPECT_EQ(Runs(lid.Job, "prepare").first().size(), lid.Voorbereiding ? lid.Waarden : 3);
        form->BExecute()->click();
        ASSERT_EQ(Runs(lid.Job, "execute").size(), 1);
        const QVariantList create = Runs(lid.Job, "execute").first();
        EXPECT_EQ(create.size(), lid.Waarden);
        if (lid.Voorbereiding) {
            EXPECT_EQ(Runs(lid.Job, "prepare").first(), create);
        }
        ASSERT_NE(form->Zending(), nullptr);
        QStringList alle;
        form->ZendingFrame()->GetMediator()->GetAllErrors(alle, false);
        ASSERT_EQ(form->Zending()->CheckErrorCount(), 0) << alle.join(S("|")).toStdString();
        const QString file = form->Filename();
        EXPECT_EQ(QFile::exists(file), lid.Bestand);
        EXPECT_EQ(QFile::exists(ZipVan(file)), lid.Zip);
        // The backup has the name of the plain file for these members, also when a zip is made.
        EXPECT_TRUE(QFile::exists(Adminprefs::BackupZerozuMap() + QFileInfo(file).fileName()));
        EXPECT_EQ(Runs(181, "execute").size(), 1);
        EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("De zending werd met success aangemaakt.")))
            << FDialogs.Texts().join(S("|")).toStdString();
        // The caption differs only in its accelerator: with one for job 197, without for the other
        // three.
        EXPECT_EQ(form->PCZending()->tabText(form->PCZending()->indexOf(form->TSResultaat())),
                  lid.Job == 197 ? S("&Resultaat") : S("Resultaat"));
        delete form;
    }
    FDialogs.Clear();
}

// --- the records of each member's pupils, read back from the written file

// A field of a record: its 1-based position and the text it must hold.
struct TVeldWaarde
{
    int Positie;
    // The length of this text is also the length of the comparison, so padding belongs in it. Text
    // that runs past the end of a line never matches.
    const char* Tekst;
};

// Expected fields of one record type. Only the first record of that type in the file is compared.
struct TRecordGeval
{
    const char* Record; // the record type, "0230"
    std::initializer_list<TVeldWaarde> Velden;
};

// One member with the way to open it, the choices to make and the file expected from it. Records
// may name fewer types than Volgorde; the order of types is compared in full, the fields only
// where given.
struct TLidRecords
{
    // Also names the case in failure messages, and opens the form when Menu is empty.
    const char* Klasse;
    const char* Menu; // empty: opened by class name
    int Instelling;
    const char* HoofdStructuur;
    QDate Werkdatum;
    int Schooljaar; // 0: the work year
    // The record types of the file after the shipment's header line, in order.
    std::initializer_list<const char*> Volgorde;
    std::initializer_list<TRecordGeval> Records;
};

TEST_F(ZendingTest, EachMemberWritesTheRecordsOfItsPupilsIntoTheFile)
{
    Schooljaren();
    Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
           "SELECT MAX(IP_ID) + 1, 2, 'HOOF', '321', 'Buitengewoon secundair onderwijs' FROM INSTELLINGPARMTAB"));
    // A toddler at De Zonnebloem, 212 half days present.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2022-05-01' WHERE LL_ID = (SELECT MIN(IU_LEERLING_FK) FROM INUIT "
           "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 1))"));
    Exec(S("UPDATE LOOPBAAN SET LB_AANWEZIGHEDEN = 212 WHERE LB_INUIT_FK = (SELECT MIN(IU_ID) FROM INUIT "
           "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 1))"));
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '25' || substr('00000' || IU_ID, -5) WHERE IU_STAMBOEKNUMMER IS NULL"));
    // A separate variable, because the table keeps only the pointer from c_str(); the string must
    // live as long as the table. From position 114 these 97 blanks reach 210, the end of the
    // record, so nothing may stand behind the last field.
    const std::string cBlanco97(97, ' ');
    // Positions count from 1 and fields can be checked against their neighbours: twenty zeros from
    // 47 end at 66 and the next field starts at 67; the postal code padded to eight from 155 ends
    // at 162 and the next starts at 163.
    const TLidRecords leden[] = {
        // Rune De Backer's report: his secondary enrolment (establishment 10,
        // group 311001, fundable, no philosophy choice, the first language
        // regime, no foreign-language subject, no top sport, not inclusive,
        // no reception class, ordinary education, external, no previous
        // main structure, not unenrolled, no equal-opportunity data), causes
        // and parties (secondary: J/N flags, parties 18 to 25 N),
        // counsellors, the responsible person in Gent.
        {"TProbAfwZendingForm", "", 2, "311", QDate(2026, 3, 2), 0,
         {"0005", "0211", "0251", "0230", "0231", "0232", "9995"},
         {{"0251", {{5, "07"}, {13, "023456"}, {19, "311"}, {31, "010"}, {34, "311001"}, {40, "01"}, {42, "9999"},
                    {46, "1"}, {47, "00000000000000000000"}, {67, " 00"}, {70, "N N"}, {73, "00"}, {75, "00"},
                    {78, "999"}, {91, " 00"}, {94, "NNN"}, {97, "                "}, {114, cBlanco97.c_str()}}},
          {"0230", {{5, "04"}, {31, "T"}, {32, "000"}, {35, "14.10.2026"}, {65, "NNNNNNNNNNNNNNNNNNNN"},
                    {115, "JNNNNNNNNNNNNNNNNNNNNNNNN"}, {170, "N"}}},
          {"0231", {{31, "Smets Ann"}, {61, "09 230 22 22"}, {76, "Wuyts Karen"}, {121, "20.10.2026"}}},
          {"0232", {{31, "De Backer"}, {81, "Luc"}, {111, "M"}, {112, "Kerkstraat"}, {145, "0012"},
                    {155, "9000    "}, {163, "00150"}}}}},
        // Hanne Verstraete in integrated education, type 9, in ordinary
        // secondary education.
        {"TTellingGONZendingForm", "", 2, "321", QDate(2026, 3, 2), 0,
         {"0005", "0211", "0300", "9995"},
         {{"0300", {{37, "311"}, {40, " "}, {41, "09"}, {43, "00"}, {45, "G"}, {46, "P"}, {47, " "}, {48, "G"},
                    {49, "20"}}}}},
        // Nore Aerts's internship at Bakkerij De Korenaar this spring (not
        // fundable: 02).
        {"TTellingStagesZendingForm", "Zerozu|Secundair onderwijs|Telling Stages", 2, "311", QDate(2026, 3, 2), 2025,
         {"0005", "0211", "0330", "9995"},
         {{"0330", {{5, "03"}, {37, "02"}, {39, "0412345678"}, {49, "Bakkerij De Korenaar"}, {142, "9000    "},
                    {150, "00150"}, {155, "118   "}, {169, "20.04.2026"}, {179, "08.05.2026"}, {189, "B"},
                    {190, "020"}, {203, "G"}, {204, "J"}}}}},
        // Rune taught at home: a new period, kind CZ, four hours, at home.
        {"TOnderwijsAanHuisZendingForm", "Zerozu|Onderwijs aan huis", 2, "311", QDate(2026, 3, 2), 0,
         {"0005", "0211", "0400", "9995"},
         {{"0400", {{31, "01.09.2025"}, {41, "30.06.2026"}, {51, "N"}, {52, "CZ"}, {54, "4"}, {55, "1"},
                    {112, "005"}}}}},
        {"TKleuterAanwezighedenZendingForm",
         "Zerozu|Basisonderwijs|Telling Aanwezigheden niet-leerplichtige kleuters", 1, "111", QDate(2026, 6, 30), 0,
         {"0005", "0211", "0350", "9995"},
         {{"0350", {{31, "212"}, {34, "   "}}}}},
        // Nore Aerts: decision deferred, certificate 16, no nursing diploma.
        {"TStudiebewijzenZendingForm", "", 2, "311", QDate(2026, 3, 2), 0,
         {"0005", "0211", "0260", "9995"},
         {{"0260", {{40, "02"}, {42, "1"}, {43, "0"}, {44, "16"}, {46, "N"}, {47, " "}}}}},
    };
    for (const TLidRecords& lid : leden) {
        SCOPED_TRACE(lid.Klasse);
        FDialogs.Clear();
        Adminprefs::WerkDatum() = QDateTime(lid.Werkdatum, QTime(8, 0));
        auto* form = *lid.Menu ? OpenFromMenu<TLLZerozuZendingForm>(S(lid.Menu), lid.Instelling)
                               : Open<TLLZerozuZendingForm>(S(lid.Klasse), lid.Instelling);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S(lid.HoofdStructuur)));
        // Kind 2 leaves the date to the user, so the date of the case can be set.
        if (auto* studiebewijzen = dynamic_cast<TStudiebewijzenZendingForm*>(form)) {
            studiebewijzen->CBSoort()->setCurrentIndex(2);
            form->DEZending()->SetDate(lid.Werkdatum);
        }
        // A filled school year also selects the one-button way: the answer is queued and BPrepare
        // creates at once. Only the internship count has this form, and the ASSERT stops a case
        // that gives a year to another member.
        if (lid.Schooljaar) {
            auto* stages = dynamic_cast<TTellingStagesZendingForm*>(form);
            ASSERT_NE(stages, nullptr);
            const QVariant sj = stages->LESchooljaar()->LookupDataSet()->Lookup(
                S("SJ_CODE"), QString::number(lid.Schooljaar), S("SJ_ID"));
            ASSERT_FALSE(sj.isNull());
            stages->LESchooljaar()->SetLookupID(sj.toLongLong());
            FDialogs.ExpectQuestion(mrOk, S("De zending werd met success aangemaakt."));
            form->BPrepare()->click();
        } else {
            Maak(*form);
        }
        ASSERT_NE(form->Zending(), nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        QStringList alle;
        form->ZendingFrame()->GetMediator()->GetAllErrors(alle, false);
        ASSERT_EQ(form->Zending()->CheckErrorCount(), 0) << alle.join(S("|")).toStdString();

        // The file as written: the plain file, or the one inside the zip.
        QByteArray bytes = Bytes(form->Filename());
        // No plain file means a member that leaves only a zip, and then the entry is read from
        // there.
        if (bytes.isEmpty() && !QStandardPaths::findExecutable(S("unzip")).isEmpty()) {
            QProcess inhoud;
            inhoud.start(S("unzip"), {S("-p"), ZipVan(form->Filename()), QFileInfo(form->Filename()).fileName()});
            ASSERT_TRUE(inhoud.waitForFinished(60000));
            bytes = inhoud.readAllStandardOutput();
        }
        if (bytes.isEmpty()) {
            delete form;
            continue; // a zip-only member without unzip
        }
        ExpectLines(bytes);
        // Latin-1 turns one byte into one character, so the positions of the record stay valid.
        // The empty piece after the last line end is skipped.
        const QStringList lijnen = QString::fromLatin1(bytes).split(S("\r\n"), Qt::SkipEmptyParts);
        QStringList soorten;
        // The shipment's header is left out, so entry i here belongs to line i + 1 of the file.
        for (const QString& lijn : lijnen.mid(1))
            soorten << lijn.left(4);
        QStringList verwacht;
        for (const char* soort : lid.Volgorde)
            verwacht << S(soort);
        EXPECT_EQ(soorten, verwacht);
        for (const TRecordGeval& record : lid.Records) {
            // Adds back the header that was left out. A type that is not found gives -1 + 1 = 0,
            // which the next line rejects before it could be taken for the header.
            const int index = soorten.indexOf(S(record.Record)) + 1;
            ASSERT_GE(index, 1) << record.Record;
            const QString& lijn = lijnen.at(index);
            // The pupil's register number in the common head.
            EXPECT_EQ(lijn.mid(24, 6), lijnen.at(index - 1).mid(24, 6)) << record.Record;
            // Positions count from 1 and mid counts from 0, hence the minus one.
            for (const TVeldWaarde& veld : record.Velden) {
                const QString tekst = S(veld.Tekst);
                EXPECT_EQ(lijn.mid(veld.Positie - 1, tekst.size()), tekst) << record.Record << " @" << veld.Positie;
            }
        }
        // Every record of the pupil carries his ids.
        const int llID = Value(S("SELECT EZ_PRIVATE1 FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 "
                                 "AND EZ_LIJN LIKE '0211%'")
                                   .arg(form->DocID()))
                             .toInt();
        EXPECT_GT(llID, 0);
        // The two types that do not belong to a pupil are the message's header 0005 and the
        // closing 9995. For the first member that leaves 7 - 2 = 5 lines, for the others 4 - 2 =
        // 2.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 AND EZ_PRIVATE1 = %2")
                            .arg(form->DocID())
                            .arg(llID))
                      .toInt(),
                  int(lid.Volgorde.size()) - 2);
        // ... the same enrolment and career line as his identification.
        EXPECT_EQ(Value(S("SELECT COUNT(DISTINCT COALESCE(EZ_PRIVATE2, -9) || '/' || COALESCE(EZ_PRIVATE3, -9)) "
                          "FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 AND EZ_PRIVATE1 = %2")
                            .arg(form->DocID())
                            .arg(llID))
                      .toInt(),
                  1);
        delete form;
    }
    FDialogs.Clear();
}

// --- the enrolment record of the hospital count, pupil by pupil

struct TInschrijvingGeval
{
    // Also the key to the record in the file, through the register number derived from it.
    int Inschrijving; // IU_ID
    const char* Waarom;
    std::initializer_list<TVeldWaarde> Velden;
};

TEST_F(ZendingTest, TheHospitalCountWritesEachPupilsPrimaryEnrolmentRecord)
{
    // Must come first: it gives the enrolments their register numbers and the current career lines
    // their groups, and the rows added below should keep their own.
    CodesDeZonnebloem();
    // Wout Janssens was in the fifth year here last school year.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_ADMGROEP_FK) "
           "SELECT MAX(LB_ID) + 1, 2, '2024-09-01', '2025-06-30', 9701 FROM LOOPBAAN"));
    // Noor Maes's career line names her last year's, at Sint-Michiels in a
    // sixth year; a later line of hers elsewhere does not count.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "SELECT MAX(IU_ID) + 1, 3, 2, '2024-09-01', '2025-06-30' FROM INUIT"));
    // MAX(IU_ID) is the enrolment added just above, so this statement has to follow it directly.
    // Group 9702 is the one the file shows as 211006.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_ADMGROEP_FK) "
           "SELECT MAX(LB_ID) + 1, (SELECT MAX(IU_ID) FROM INUIT), '2024-09-01', '2025-06-30', 9702 FROM LOOPBAAN"));
    // Links to the career line just added, again through MAX. It must stay before the next insert,
    // which would become the new maximum and so the wrong line.
    Exec(S("UPDATE LOOPBAAN SET LB_VORIGJAARLOOPBAAN_FK = (SELECT MAX(LB_ID) FROM LOOPBAAN) WHERE LB_ID = 3"));
    // A decoy: also a line of last school year and with a higher id, but not the one named. If it
    // were taken, the record would show 211005 instead of 211006.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_ADMGROEP_FK) "
           "SELECT MAX(LB_ID) + 1, 3, '2024-09-01', '2025-06-30', 9701 FROM LOOPBAAN"));
    // Lars Jacobs's equal-opportunity data: available, his mother speaks
    // Dutch with him, her education level is 2.
    Exec(S("UPDATE LEERLING SET LL_GOK = 1 + 32 + 4194304 WHERE LL_ID = 4"));
    // Fien Mertens follows a French language initiation, with another
    // language (department code 70) beside it.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
           "SELECT MAX(P_ID) + 1, 'TIAT', '70', 'Taal 70' FROM PARMTAB"));
    // Gives "1" in field 64 for French and the other language's code 70 in four digits, "0070",
    // from position 65.
    Exec(S("UPDATE LOOPBAAN SET LB_TAALINITIATIEFRANS = '+', LB_TAALINITIATIEANDERE_FKP = "
           "(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TIAT' AND P_CODE = '70') WHERE LB_ID = 5"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    auto* form = OpenFromMenu<TTellingZiekenhuisZendingForm>(S("Zerozu|Basisonderwijs|Telling voor het ziekenhuis"), 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S("211")));
    Maak(*form);
    ASSERT_NE(form->Zending(), nullptr) << FDialogs.Texts().join(S("|")).toStdString();
    QStringList alle;
    form->ZendingFrame()->GetMediator()->GetAllErrors(alle, true);
    EXPECT_EQ(form->Zending()->CheckErrorCount(), 0) << alle.join(S("|")).toStdString();
    const QByteArray bytes = Bytes(form->Filename());
    ExpectLines(bytes);
    const QStringList lijnen = QString::fromLatin1(bytes).split(S("\r\n"), Qt::SkipEmptyParts);
    // Every pupil: his identification, then his enrolment.
    int leerlingen = 0;
    // Starts after the shipment's header. The ASSERT on i + 1 keeps an identification on the last
    // line from reading past the list.
    for (int i = 1; i < lijnen.size(); ++i)
        if (lijnen.at(i).startsWith(S("0211"))) {
            ++leerlingen;
            ASSERT_LT(i + 1, lijnen.size());
            EXPECT_EQ(lijnen.at(i + 1).left(4), S("0250")) << i;
            // Characters 22 to 30 are the register number; equal numbers show that the enrolment
            // belongs to the identification above it.
            EXPECT_EQ(lijnen.at(i + 1).mid(21, 9), lijnen.at(i).mid(21, 9)) << i;
        }
    // Also proves that the loop found identifications at all.
    EXPECT_EQ(leerlingen, 12);

    // 122 blanks from position 89 run to 210, the end of the record. Kept in a variable because
    // the table stores only its pointer.
    const std::string cBlanco122(122, ' ');
    // The first case covers nearly the whole record, the others only what their data changes.
    // Without an earlier career the previous group and school are 999999; with one they show its
    // group and institution, such as 211005 and 012345.
    const TInschrijvingGeval gevallen[] = {
        {1, "no earlier career: none as previous school and group",
         {{5, "03"}, {13, "012345"}, {19, "211"}, {31, "030"}, {34, "1"}, {35, "211005"}, {41, "01"}, {43, "9999"},
          {47, "2"}, {48, "00"}, {50, "0"}, {51, "0"}, {52, "999999"}, {58, "999999"}, {64, "0"}, {65, "9999"},
          {69, "NNN"}, {72, "                "}, {89, cBlanco122.c_str()}}},
        {2, "last year's career line here", {{52, "211005"}, {58, "012345"}}},
        {3, "the career line named as last year's", {{52, "211006"}, {58, "023456"}}},
        {4, "equal-opportunity data", {{69, "NNJ"}, {72, "JNNNNNNNNNNNNNNN"}, {88, "2"}}},
        {5, "French initiation with another language", {{64, "1"}, {65, "0070"}}},
        {7, "the sixth year", {{31, "030"}, {35, "211006"}, {52, "999999"}}},
    };
    for (const TInschrijvingGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Waarom);
        // Repeats the sum of the database: enrolment 1 gives 2500001, in nine digits 002500001.
        const QString stamboek = S("%1").arg(2500000 + geval.Inschrijving, 9, 10, QLatin1Char('0'));
        QString lijn;
        for (const QString& l : lijnen)
            if (l.startsWith(S("0250")) && l.mid(21, 9) == stamboek)
                lijn = l;
        ASSERT_FALSE(lijn.isEmpty()) << stamboek.toStdString();
        for (const TVeldWaarde& veld : geval.Velden) {
            const QString tekst = S(veld.Tekst);
            EXPECT_EQ(lijn.mid(veld.Positie - 1, tekst.size()), tekst) << " @" << veld.Positie;
        }
    }
    // The record carries the pupil, enrolment and career line.
    EXPECT_EQ(Value(S("SELECT EZ_PRIVATE1 || '/' || EZ_PRIVATE2 || '/' || EZ_PRIVATE3 FROM ZEROZUZENDINGLIJN "
                      "WHERE EZ_DOCUMENT_FK = %1 AND EZ_LIJN LIKE '0250%' AND substr(EZ_LIJN, 22, 9) = '002500001'")
                        .arg(form->DocID()))
                  .toString(),
              S("1/1/1"));
    FDialogs.Clear();
}

// Which enrolment record follows a reported pupil's identification: the
// main structure of the report decides.
TEST_F(ZendingTest, TheMainStructureOfTheReportChoosesItsEnrolmentRecord)
{
    // Adds two main structures to institution 2 so that the form can choose them. MAX(IP_ID) + 1
    // is worked out again per insert, so the ids do not clash.
    for (const char* hs : {"321", "316"})
        Exec(S("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
               "SELECT MAX(IP_ID) + 1, 2, 'HOOF', '%1', '%1' FROM INSTELLINGPARMTAB")
                 .arg(S(hs)));
    // The structures 211 and 111 lead to 0250, the 31x and 321 cases to 0251. The exception is
    // 316, where the report record 0230 follows the identification at once.
    const struct
    {
        int Instelling;
        const char* HoofdStructuur;
        const char* Record; // the record after the identification
    } gevallen[] = {
        {1, "211", "0250"}, {1, "111", "0250"}, {2, "311", "0251"}, {2, "312", "0251"}, {2, "321", "0251"},
        {2, "316", "0230"},
    };
    // The cases share one report, LP_ID 1, which is moved to enrolment 16 or 1 and set back to
    // status X each time, because a shipment that goes through changes that status to V.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.HoofdStructuur);
        FDialogs.Clear();
        // Rune's report, or the same report of Lotte Peeters at De Zonnebloem,
        // not sent yet.
        Exec(S("UPDATE LEERLINGPROBAFW SET LP_INUIT_FK = %1, LP_STATUSVERZENDING_FKP = "
               "(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'EDST' AND P_CODE = 'X') WHERE LP_ID = 1")
                 .arg(geval.Instelling == 2 ? 16 : 1));
        auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), geval.Instelling);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S(geval.HoofdStructuur)));
        // Without the institution list the screen has no work date to start from.
        if (!form->DEZending()->Date().isValid())
            form->DEZending()->SetDate(QDate(2026, 3, 2));
        Maak(*form);
        // Read from the table and not from the file, so the order can be compared even when
        // findings keep the file back.
        const QStringList soorten = Rows(
            S("SELECT substr(EZ_LIJN, 1, 4) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 ORDER BY EZ_VOLGNUMMER")
                .arg(form->DocID()));
        // The shipment's header, the message's, then the pupil.
        ASSERT_GE(soorten.size(), 4);
        EXPECT_EQ(soorten.at(2), S("0211"));
        EXPECT_EQ(soorten.at(3), S(geval.Record)) << soorten.join(S(",")).toStdString();
        // The two enrolment records exclude each other: together they occur once, or not at all
        // when 0230 follows directly.
        EXPECT_EQ(soorten.count(S("0250")) + soorten.count(S("0251")), S(geval.Record) == S("0230") ? 0 : 1);
        delete form;
    }
    FDialogs.Clear();
}

// A career line that lacks the department's codes keeps the file back: the
// secretary sees what to fill in. (A missing group is written as 000000,
// which the check reads back as a group it does not know.)
TEST_F(ZendingTest, AnEnrolmentWithoutTheDepartmentsCodesBlocksTheReport)
{
    // Three values are emptied on one pupil's enrolment and career line, and three errors are
    // expected. A missing philosophy course is written as 0000 and reported with that code.
    Exec(S("UPDATE LOOPBAAN SET LB_LEVENSBESCHOUWING_FKP = NULL, LB_ION_FKP = NULL WHERE LB_ID = 16"));
    Exec(S("UPDATE INUIT SET IU_TAALREGIME = NULL WHERE IU_ID = 16"));
    auto* form = Open<TProbAfwZendingForm>(S("TProbAfwZendingForm"), 2);
    ASSERT_NE(form, nullptr);
    Maak(*form);
    ASSERT_NE(form->Zending(), nullptr);
    QStringList fouten;
    form->ZendingFrame()->GetMediator()->GetAllErrors(fouten, false);
    const QString tekst = fouten.join(S("|"));
    EXPECT_EQ(form->Zending()->CheckErrorCount(), 3) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Levensbeschouwing: 0000"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Inclusief onderwijs is niet ingevuld"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("taalregime"))) << tekst.toStdString();
    EXPECT_FALSE(QFile::exists(form->Filename()));
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheNurseryAbsencesSetTheHalfDaysPresent)
{
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '2022-05-01' WHERE LL_ID = (SELECT MIN(IU_LEERLING_FK) FROM INUIT "
           "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 1))"));
    // 30 June is the day on which this count may be prepared.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 6, 30), QTime(8, 0));
    auto* form = OpenFromMenu<TKleuterAanwezighedenZendingForm>(
        S("Zerozu|Basisonderwijs|Telling Aanwezigheden niet-leerplichtige kleuters"), 1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LEHoofdStructuur()->LookupText(S("111")));
    form->BPrepare()->click();
    ASSERT_GT(form->CDSSelectie()->RecordCount(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("J_INTEGER4"))->DisplayLabel(), S("Aantal Aanwezigheden"));
    form->CDSSelectie()->Edit();
    // Changes J_INTEGER6 and leaves J_INTEGER4, the number present, to be worked out: it must
    // become J_INTEGER5 less this number. With 200 in J_INTEGER5 it would be 160.
    form->CDSSelectie()->FieldByName(S("J_INTEGER6"))->SetAsInteger(40);
    // Posted before the result is read, so that the comparison is with the stored row.
    form->CDSSelectie()->Post();
    const int aanwezig = form->CDSSelectie()->FieldByName(S("J_INTEGER5"))->AsInteger() - 40;
    EXPECT_EQ(form->CDSSelectie()->FieldByName(S("J_INTEGER4"))->AsInteger(), aanwezig);
    // The changed number is what the shipment reports for the toddler.
    const int llID = form->CDSSelectie()->FieldByName(S("J_INTEGER1"))->AsInteger();
    form->BExecute()->click();
    // Takes the three characters from position 31 of his 0350 record, padded with zeros: 95 half
    // days would read 095.
    EXPECT_EQ(Value(S("SELECT substr(EZ_LIJN, 31, 3) FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = %1 "
                      "AND EZ_PRIVATE1 = %2 AND EZ_LIJN LIKE '0350%'")
                        .arg(form->DocID())
                        .arg(llID))
                  .toString(),
              S("%1").arg(aanwezig, 3, 10, QLatin1Char('0')));
    FDialogs.Clear();
}

TEST_F(ZendingTest, TheServerChecksTheScreensRightsOnItsJobs)
{
    // A document of the hospital count and one of the means information.
    Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_TYPE_FKP, DC_REFERENTIE) VALUES "
           "(970001, 1, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'TLB'), 'x'), "
           "(970002, 1, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'ZJM'), 'y')"));
    TEmbeddedServer& server = FServer.Server();
    // An ordinary user with rights on one form only, so a refusal below can be traced to the form
    // that he lacks.
    server.CreateUser(S("kleuters"), S("wachtwoord-kleuters"), false);
    server.SetUserRights(S("kleuters"), S("TKleuterAanwezighedenZendingForm"), urRead | urEdit);
    auto session = server.NewSession();
    ASSERT_TRUE(session->ValidateUser(S("kleuters"), S("wachtwoord-kleuters")).Valid);
    // Turns a call into text: the message when it throws, an empty string when it succeeds. An
    // empty result below therefore means that the call was allowed.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // His own screen's job, not another's.
    const int job = int(session->GetNewID(S("GEN_JOBID")));
    // The same user, job id and values for both calls; only the job type differs. So the refusal
    // of job 15 comes from the rights on its form and not from the data.
    EXPECT_EQ(fout([&] { session->PrepareJob(197, job, QVariantList{1, QDate(2026, 6, 30)}); }), QString());
    EXPECT_TRUE(fout([&] { session->PrepareJob(15, job, QVariantList{1, QDate(2026, 6, 30)}); })
                    .contains(S("Onvoldoende rechten")));
    // Marking sent: only documents of a screen he has.
    EXPECT_TRUE(fout([&] { session->ExecuteJob(181, 970001, QVariant()); }).contains(S("Onvoldoende rechten")));
    // Job 181 is shared by the forms, so the right depends on the type of the document. Both
    // documents are refused as long as he has neither form.
    EXPECT_TRUE(fout([&] { session->ExecuteJob(181, 970002, QVariant()); }).contains(S("Onvoldoende rechten")));
    // A refused call must leave the mark as it was, so the check has to come before the update.
    EXPECT_EQ(Sent(970001), S("-"));
    // The right is given while his session is open and counts at the next call: rights are looked
    // up per job and not kept from the logon.
    server.SetUserRights(S("kleuters"), S("TTellingZiekenhuisZendingForm"), urEdit);
    EXPECT_EQ(fout([&] { session->ExecuteJob(181, 970001, QVariant()); }), QString());
    EXPECT_EQ(Sent(970001), S("+"));
    // An unknown job says so.
    EXPECT_TRUE(fout([&] { FServer.Session()->ExecuteJob(9999, 0, QVariant()); }).contains(S("Onbekende serverjob 9999")));
}

} // namespace
