// Screens: closing (three-valued), settings per screen in the settings ini,
// server jobs cleaned on close, the master chain, form links, rights,
// printing (generic list, layouts, preview, export), user actions and
// scheduled-job dialogs.

#include "Testserver.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Formmanager.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumoshortcuts.h"
#include "widgets/Scheduledjobform.h"
#include "widgets/Scripteddialogs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "reportview/Reportpreview.h"
#include "rtl/Inifiles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

constexpr int JobKlassen = 14; // the class selection list of the embedded server

// Pumps the event loop until the condition holds and returns false once five seconds have passed.
// The condition is tested before the deadline, so one that already holds returns without pumping,
// and one that comes true during the last round still counts.
bool WaitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents leaves deferred deletes alone when no outer event loop is running, as in a
        // test body. Without this line a screen with WA_DeleteOnClose would stay alive, and a wait
        // for its QPointer to clear would run into the deadline.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Keeps a filter and a column choice of its own besides the window size.
class TSettingsProbeForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSettingsProbeForm)
public:
    explicit TSettingsProbeForm(QWidget* parent = nullptr)
        : TQumoForm(parent)
    {
        Filter = new QLineEdit(this);
        Filter->setObjectName(QStringLiteral("EDFilter"));
    }
    QLineEdit* Filter;

protected:
    // The base class goes first and writes the window size. The filter then goes into the same
    // section, so everything one screen keeps sits together under the section name it was handed.
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override
    {
        TQumoForm::DoSaveQumoFormSettings(ini, section);
        ini.WriteString(section, QStringLiteral("Filter"), Filter->text());
    }
    // A missing key reads as an empty string, so a screen without stored settings opens with an
    // empty filter instead of failing.
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override
    {
        TQumoForm::DoRestoreQumoFormSettings(ini, section);
        Filter->setText(ini.ReadString(section, QStringLiteral("Filter"), QString()));
    }
};

// Inherits all behaviour and differs only in its class name. As the section is named after the
// class, this is enough to show that two screens writing the same keys do not overwrite each
// other.
class TOtherSettingsForm : public TSettingsProbeForm
{
    QUMO_FORM_CLASS(TOtherSettingsForm)
public:
    using TSettingsProbeForm::TSettingsProbeForm;
};

// A data screen on the classes of an institution.
class TKlassenProbeForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlassenProbeForm)
public:
    explicit TKlassenProbeForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        // RefreshParam sets the parameter and leaves the dataset open with its rows, so the tests
        // can call Locate on a new screen straight away without opening anything.
        Klassen.RefreshParam(QStringLiteral("IS_ID"), 2);
        SetMainDataSource(&DSKlassen);
    }
    // Klassen has to stay above DSKlassen: the source is built with a pointer to the dataset, and
    // members are destroyed in reverse order, so the source goes before the dataset it points to.
    TQumoClientDataSet Klassen{QStringLiteral("DSPKlassen")};
    TDataSource DSKlassen{&Klassen};
};

// Has no dataset of its own, so whatever a test reads from it, such as the master source or the
// rights, was put there by the link that opened it.
class TDetailProbeForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDetailProbeForm)
public:
    using TQumoDBForm::TQumoDBForm;
};

// An in-memory dataset with the given integer fields.
std::unique_ptr<TDataSet> MakeDataSet(const QStringList& fields)
{
    // The fields have to be defined before CreateDataSet builds the dataset from them. The caller
    // owns the result, while a TDataSource gets only the bare pointer, so the dataset must outlive
    // the sources made on it.
    auto dataSet = std::make_unique<TDataSet>();
    for (const QString& field : fields)
        dataSet->FieldDefs().Add(field, TFieldType::ftInteger);
    dataSet->CreateDataSet();
    return dataSet;
}

// Gives each test its own settings folder, application key and embedded server with a default
// connection. The environment variable, the key and the registered forms belong to the whole
// process, so TearDown has to undo them or they would carry over into the next test.
class QumoFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConfigDir.isValid());
        qputenv("QUMO_CONFIG_DIR", ConfigDir.path().toLocal8Bit());
        // The key is process-wide, so the former one is kept here before it is replaced, for
        // TearDown to put back.
        FormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("QumoFormTest"));
        Server.MakeDefault();
        // Only TDetailProbeForm is registered here. TKlassenProbeForm is left out on purpose of
        // the link tests: they rely on it being unknown to the form manager when they check the
        // error for an unregistered class.
        FormManager().RegisterModuleForm(FormClass<TDetailProbeForm>(), Module, QString(), QString());
    }
    void TearDown() override
    {
        // Unloads by module name, so a class that a test registers under Module in addition is
        // covered by the same call.
        FormManager().UnloadModule(Module);
        Mgrapp::ApplicationManager().SetApplicationKey(FormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
        // Checked last, when the test body has run, so the dialogs the test scripted are compared
        // with what happened over the whole test.
        EXPECT_EQ(Dialogs.Verify(), "");
    }

    // Makes a new dataset for each call, so the count comes from the server at that moment and not
    // from rows fetched earlier.
    int JobRowCount(int jobID)
    {
        TQumoClientDataSet rows(QStringLiteral("DSPJobData"));
        rows.RefreshParam(QStringLiteral("J_JOBID"), jobID);
        return rows.RecordCount();
    }

    // Reads the description through a dataset of its own, so it shows what the server holds and
    // not an edit still pending in a screen. EXPECT is used because ASSERT cannot be used in a
    // function that returns a value.
    QString Omschrijving(const QString& klas)
    {
        TQumoClientDataSet klassen(QStringLiteral("DSPKlassen"));
        klassen.RefreshParam(QStringLiteral("IS_ID"), 2);
        EXPECT_TRUE(klassen.Locate(QStringLiteral("KL_CODE"), klas));
        return klassen.FieldByName(QStringLiteral("KL_OMSCHRIJVING"))->AsString();
    }

    const QString Module = QStringLiteral("qumoformtest");
    QTemporaryDir ConfigDir;
    QString FormerKey;
    TTestServer Server;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(QumoFormTest, ScreensKeepTheirSettingsInTheirOwnSection)
{
    auto form = std::make_unique<TSettingsProbeForm>();
    form->resize(640, 480);
    form->Filter->setText(QStringLiteral("KL_CODE = '1A'"));
    int saved = 0;
    // The handler gets the same section as the form's own override, so a value written here ends
    // up next to Width, Height and Filter. The counter shows that one close saves exactly once.
    form->OnSaveSettings = [&](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        ++saved;
        ini.WriteInteger(section, QStringLiteral("Kolom"), 3);
    };
    auto other = std::make_unique<TOtherSettingsForm>();
    other->Filter->setText(QStringLiteral("anders"));
    other->resize(300, 200);
    // The other screen saves before the first one closes, so the later save has to leave the
    // section already in the file untouched.
    other->SaveFormSettings();
    form->show();
    EXPECT_TRUE(form->CloseForm()); // closing saves
    EXPECT_EQ(saved, 1);

    // Opened only after both saves, so the values checked below come from the file and not from an
    // object the screens wrote to.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_TRUE(Cliconf::GetSettingsIniFileName().startsWith(ConfigDir.path()));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TSettingsProbeForm"), QStringLiteral("Width"), 0), 640);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TSettingsProbeForm"), QStringLiteral("Height"), 0), 480);
    EXPECT_EQ(ini.ReadString(QStringLiteral("TSettingsProbeForm"), QStringLiteral("Filter"), QString()),
              QStringLiteral("KL_CODE = '1A'"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TSettingsProbeForm"), QStringLiteral("Kolom"), 0), 3);
    EXPECT_EQ(ini.ReadString(QStringLiteral("TOtherSettingsForm"), QStringLiteral("Filter"), QString()),
              QStringLiteral("anders"));

    // A new screen of the class reads them back when it is created.
    auto again = std::make_unique<TSettingsProbeForm>();
    int restoredKolom = 0;
    // The handler has to be attached before InitializeForm, because that call does the restoring.
    // This screen is never shown, so the size checked below comes from the settings alone.
    again->OnRestoreSettings = [&](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        restoredKolom = ini.ReadInteger(section, QStringLiteral("Kolom"), 0);
    };
    again->InitializeForm();
    EXPECT_EQ(again->Filter->text(), QStringLiteral("KL_CODE = '1A'"));
    EXPECT_EQ(again->size(), QSize(640, 480));
    EXPECT_EQ(restoredKolom, 3);
}

TEST_F(QumoFormTest, OldSharedSettingsAreMovedOnceAndOnlyWhereTheScreenHasNone)
{
    const QString oud = QStringLiteral("Settings");
    const QString eigen = QStringLiteral("TSettingsProbeForm");
    // The values are first put in this object only. It is MoveOldSettings that brings them to
    // disk, which the second TMemIniFile further down checks.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    ini.WriteString(oud, QStringLiteral("Periode"), QStringLiteral("opHuidig"));
    ini.WriteString(oud, QStringLiteral("Klas"), QStringLiteral("5A"));
    ini.WriteString(oud, QStringLiteral("Ander"), QStringLiteral("van een ander scherm"));
    ini.WriteString(eigen, QStringLiteral("Klas"), QStringLiteral("6A"));

    // Each key stands for one case: Periode exists only in the old section and moves, Klas exists
    // in both and stays in both, Ontbreekt exists in neither and is not created. Ander is left out
    // of the list, so it has to stay where it is.
    const QStringList keys{QStringLiteral("Periode"), QStringLiteral("Klas"), QStringLiteral("Ontbreekt")};
    EXPECT_TRUE(TQumoForm::MoveOldSettings(ini, oud, eigen, keys));
    EXPECT_EQ(ini.ReadString(eigen, QStringLiteral("Periode"), QString()), QStringLiteral("opHuidig"));
    EXPECT_FALSE(ini.ValueExists(oud, QStringLiteral("Periode")));
    // The screen's own value wins; the old one may be another screen's.
    EXPECT_EQ(ini.ReadString(eigen, QStringLiteral("Klas"), QString()), QStringLiteral("6A"));
    EXPECT_EQ(ini.ReadString(oud, QStringLiteral("Klas"), QString()), QStringLiteral("5A"));
    EXPECT_FALSE(ini.ValueExists(eigen, QStringLiteral("Ontbreekt")));
    EXPECT_EQ(ini.ReadString(oud, QStringLiteral("Ander"), QString()), QStringLiteral("van een ander scherm"));

    // Written at once: the file has it, and a second run moves nothing.
    TMemIniFile file(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(file.ReadString(eigen, QStringLiteral("Periode"), QString()), QStringLiteral("opHuidig"));
    EXPECT_FALSE(file.ValueExists(oud, QStringLiteral("Periode")));
    // Nothing qualifies any more: Periode has left the old section, Klas still has a value of the
    // screen's own, and Ontbreekt was never there. The result says whether something moved, so it
    // is false.
    EXPECT_FALSE(TQumoForm::MoveOldSettings(ini, oud, eigen, keys));
    EXPECT_FALSE(TQumoForm::MoveOldSettings(ini, eigen, eigen, keys)) << "a section onto itself";

    // An old section left empty goes.
    ini.DeleteKey(oud, QStringLiteral("Ander"));
    ini.DeleteKey(eigen, QStringLiteral("Klas"));
    EXPECT_TRUE(TQumoForm::MoveOldSettings(ini, oud, eigen, keys));
    EXPECT_FALSE(ini.SectionExists(oud));
    EXPECT_EQ(ini.ReadString(eigen, QStringLiteral("Klas"), QString()), QStringLiteral("5A"));
}

TEST_F(QumoFormTest, AScreenOpensWithItsDefaultsWithoutASettingsFile)
{
    // The empty application key replaces the one from SetUp and leaves the screen without a
    // settings file to read. InitializeForm still has to finish and mark the screen as
    // initialized.
    Mgrapp::ApplicationManager().SetApplicationKey(QString());
    TSettingsProbeForm form;
    form.InitializeForm();
    EXPECT_TRUE(form.Filter->text().isEmpty());
    EXPECT_TRUE(form.Initialized());
}

TEST_F(QumoFormTest, AJobTakenByTheScreenIsCleanedWhenItCloses)
{
    // Allocated with new and never deleted by the test, since WA_DeleteOnClose makes the screen
    // delete itself after closing. The QPointer turns null at that moment and so shows that it
    // really happened.
    auto* form = new TQumoForm;
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TQumoForm> watch(form);
    // CreateJobData packs the braced values into one variant list, the form in which a job handler
    // receives its data. With these values a prepared job has two rows, the number the checks
    // below count on.
    const QVariant data = TQumoForm::CreateJobData({2, QDate(2025, 10, 1), 0, QStringLiteral("-")});

    // Asking the screen for the id is what makes the job the screen's. Preparing a job through the
    // screen is not enough, as the id obtained from Serverjobs further down shows.
    const int taken = form->GetJobID();
    form->PrepareJob(JobKlassen, taken, data);
    ASSERT_EQ(JobRowCount(taken), 2);

    // A job the screen cleaned itself is not cleaned twice; one it did not
    // take (an id from elsewhere) is left alone.
    const int cleanedEarly = form->GetJobID();
    form->PrepareJob(JobKlassen, cleanedEarly, data);
    form->CleanJob(JobKlassen, cleanedEarly);
    EXPECT_EQ(JobRowCount(cleanedEarly), 0);
    const int foreign = Serverjobs::GetJobID(*Server.Connection());
    form->PrepareJob(JobKlassen, foreign, data);
    ASSERT_EQ(JobRowCount(foreign), 2);

    form->show();
    EXPECT_TRUE(form->CloseForm());
    // Checked right after CloseForm and before waiting for the deletion: the cleaning belongs to
    // closing and does not depend on the destructor running later.
    EXPECT_EQ(JobRowCount(taken), 0);
    EXPECT_EQ(JobRowCount(foreign), 2);
    EXPECT_TRUE(WaitFor([&] { return watch.isNull(); }));
    // The screen left this job alone, so the test that took the id has to clean it.
    Serverjobs::CleanJob(*Server.Connection(), JobKlassen, foreign);
}

// A job id the server handed the screen, and a job whose clean needs its
// data, are cleaned when the screen closes, with that data, once.
TEST_F(QumoFormTest, AnAdoptedJobIsCleanedWithItsDataWhenTheScreenCloses)
{
    constexpr int cJob = 990017;
    QStringList cleaned;
    TServerJobHandler handler;
    handler.RightsKey = QStringLiteral("*");
    // Preparing does nothing here, because the test follows only the cleaning.
    handler.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    // Logs each clean as the job id, a colon and the data joined by commas. The data {7, "x"}
    // gives "id:7,x" and a null variant gives "id:", so the log shows both which job was cleaned
    // and with what.
    handler.Clean = [&cleaned](TEmbeddedSession&, int jobID, const QVariant& data) {
        QStringList values;
        for (const QVariant& value : data.toList())
            values << value.toString();
        cleaned << QStringLiteral("%1:%2").arg(jobID).arg(values.join(QLatin1Char(',')));
    };
    Server.Server().RegisterJobHandler(cJob, handler);

    auto* form = new TQumoForm;
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TQumoForm> watch(form);
    const int handed = Serverjobs::GetJobID(*Server.Connection());
    // Makes a job the screen's although its id came straight from the server. No data is given, so
    // its clean is expected to log an empty list.
    form->AdoptJob(cJob, handed);
    const int taken = form->GetJobID();
    form->PrepareJob(cJob, taken, QVariant());
    // This job is already the screen's through GetJobID and was prepared with no data. Adopting it
    // again adds the data for its clean without creating a second entry: it is expected once in
    // the log, as "id:7,x".
    form->AdoptJob(cJob, taken, TQumoForm::CreateJobData({7, QStringLiteral("x")}));
    const int early = Serverjobs::GetJobID(*Server.Connection());
    form->AdoptJob(cJob, early);
    // Cleaned by the screen before closing, which also takes it off the screen's list. If it
    // stayed there, the final log would hold this id twice.
    form->CleanJob(cJob, early);
    ASSERT_EQ(cleaned, QStringList{QStringLiteral("%1:").arg(early)});

    form->show();
    EXPECT_TRUE(form->CloseForm());
    // Both lists are sorted because the order in which a closing screen cleans its jobs is not
    // part of what is tested. Duplicates survive sorting, so a job cleaned twice would still fail.
    cleaned.sort();
    QStringList expected{QStringLiteral("%1:").arg(early), QStringLiteral("%1:").arg(handed),
                         QStringLiteral("%1:7,x").arg(taken)};
    expected.sort();
    EXPECT_EQ(cleaned, expected);
    EXPECT_TRUE(WaitFor([&] { return watch.isNull(); }));
}

TEST_F(QumoFormTest, ServerFailuresOfJobsRaise)
{
    TQumoForm form;
    const int jobID = form.GetJobID();
    // No handler is registered here for this job number. The server's refusal has to reach the
    // caller as an exception and not be swallowed by the screen.
    EXPECT_THROW(form.ExecuteJob(999999, jobID, QVariant()), EServerError);
    EXPECT_EQ(form.GetUID(), Server.Connection()->GetUID());
}

TEST_F(QumoFormTest, CloseQueryOffersSaveDiscardOrCancel)
{
    auto form = std::make_unique<TKlassenProbeForm>();
    form->show();
    // Leaves the dataset in edit state with a changed field and does not post, which is the
    // pending change the close question is about. A failing ASSERT leaves only this lambda, not
    // the test around it.
    const auto edit = [&](const QString& text) {
        ASSERT_TRUE(form->Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1A")));
        form->Klassen.Edit();
        form->Klassen.FieldByName(QStringLiteral("KL_OMSCHRIJVING"))->SetAsString(text);
    };
    // Read before the first edit, so the discard step can prove that the server text did not
    // change.
    const QString original = Omschrijving(QStringLiteral("1A"));

    // Cancel: the screen stays open, still editing.
    edit(QStringLiteral("Eerste A"));
    // The answer has to be scripted before CloseForm, because the question is asked during that
    // call.
    Dialogs.ExpectQuestion(mrCancel, QStringLiteral("Wijzigingen bewaren?"));
    EXPECT_FALSE(form->CloseForm());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Klassen.State(), dsEdit);

    // Discard: closes, the server keeps the old text.
    Dialogs.ExpectQuestion(mrNo);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(form->Klassen.State(), dsBrowse);
    EXPECT_EQ(Omschrijving(QStringLiteral("1A")), original);

    // Save: closes, the server has the new text.
    form->show();
    edit(QStringLiteral("Eerste A"));
    Dialogs.ExpectQuestion(mrYes);
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Omschrijving(QStringLiteral("1A")), QStringLiteral("Eerste A"));

    // Nothing pending: no question at all.
    form->show();
    EXPECT_TRUE(form->CloseForm());
    // Three questions for four closes that succeed or are refused with a change: cancel, discard
    // and save each asked once, and the last close, with nothing pending, added none.
    EXPECT_EQ(Dialogs.Count(), 3);
}

TEST_F(QumoFormTest, FindDataSourceWithFieldWalksTheMasterChain)
{
    const auto school = MakeDataSet({QStringLiteral("IS_ID")});
    const auto klas = MakeDataSet({QStringLiteral("KL_ID"), QStringLiteral("KL_INSTELLING_FK")});
    const auto leerling = MakeDataSet({QStringLiteral("LL_ID"), QStringLiteral("LL_KL_FK")});
    TDataSource dsSchool(school.get()), dsKlas(klas.get()), dsLeerling(leerling.get());
    // Links the sources into a chain from pupil to class to school. A lookup can climb it from
    // detail to master.
    klas->SetMasterSource(&dsSchool);
    leerling->SetMasterSource(&dsKlas);
    TDataSource empty;

    TQumoDBForm form;
    // The search tries the start source first and then each master above it. Looking for IS_ID
    // from dsLeerling passes dsKlas and ends at dsSchool; looking for LL_ID from dsKlas finds
    // nothing, since it does not go down to details. Case is ignored, and a null source or one
    // without a dataset gives null instead of failing.
    const struct
    {
        TDataSource* Start;
        QString Field;
        TDataSource* Found;
    } cases[] = {
        {&dsLeerling, QStringLiteral("LL_ID"), &dsLeerling},
        {&dsLeerling, QStringLiteral("kl_id"), &dsKlas},
        {&dsLeerling, QStringLiteral("IS_ID"), &dsSchool},
        {&dsKlas, QStringLiteral("LL_ID"), nullptr},
        {&dsLeerling, QStringLiteral("SC_ID"), nullptr},
        {nullptr, QStringLiteral("IS_ID"), nullptr},
        {&empty, QStringLiteral("IS_ID"), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(form.FindDataSourceWithField(c.Start, c.Field), c.Found) << qPrintable(c.Field);

    // A detail screen opened on a row of a list finds the list's fields
    // through its master browser, unless told to stay on its own chain.
    TQumoDBForm browser;
    browser.SetMainDataSource(&dsKlas);
    const auto own = MakeDataSet({QStringLiteral("LB_ID")});
    TDataSource dsOwn(own.get());
    TQumoDBForm detail;
    detail.SetMainDataSource(&dsOwn);
    // The detail gets both the browser screen and the source it was opened from. dsOwn has no
    // IS_ID and no master, so the search goes on at dsKlas, which lacks the field too, and ends at
    // its master dsSchool. With false as last argument it stops after dsOwn.
    detail.SetMasterBrowserForm(&browser);
    detail.SetMasterBrowser(&dsKlas);
    EXPECT_EQ(detail.FindDataSourceWithField(&dsOwn, QStringLiteral("IS_ID")), &dsSchool);
    EXPECT_EQ(detail.FindDataSourceWithField(&dsOwn, QStringLiteral("IS_ID"), false), nullptr);
    // Resolves a parameter to the dataset that can supply it: KL_ID is not in the detail's own
    // dataset but is in the browser's.
    EXPECT_EQ(detail.GetDatasetForParam(QStringLiteral("KL_ID")), klas.get());
    EXPECT_EQ(detail.GetDatasetForParam(QStringLiteral("XX_ID")), nullptr);
}

TEST_F(QumoFormTest, FormLinksOpenDetailScreensOnTheCurrentRow)
{
    TKlassenProbeForm browser;
    browser.AddFormLink(QStringLiteral("Fiche"), QStringLiteral("&Fiche"), QStringLiteral("TKlassenProbeForm"));
    // The last argument makes this link the default, so being added second does not matter. Names
    // are looked up without regard to case, and an unknown name gives null.
    browser.AddFormLink(QStringLiteral("Detail"), QStringLiteral("&Detail"), QStringLiteral("TDetailProbeForm"), true);
    EXPECT_EQ(browser.DefaultFormLink()->Name, QStringLiteral("Detail"));
    EXPECT_EQ(browser.FormLinkByName(QStringLiteral("fiche"))->FormClassName, QStringLiteral("TKlassenProbeForm"));
    EXPECT_EQ(browser.FormLinkByName(QStringLiteral("Geen")), nullptr);
    // A mask that is neither full nor read only, so finding it on the detail below shows that the
    // link passed it on and that it is not a default.
    browser.SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightEdit);

    QList<TQumoForm*> shown;
    FormManager().SetShowFormHandler([&](TQumoForm& form) { shown.append(&form); });
    // Held in a QPointer because a screen opened through a link can have the browser as its
    // parent, and would then be deleted with it.
    QPointer<TQumoForm> opened = browser.OpenDefaultFormLink();
    // The handler captures the local list by reference, so it has to be taken off again before
    // that list goes out of scope.
    FormManager().SetShowFormHandler({});

    auto* detail = dynamic_cast<TDetailProbeForm*>(opened.data());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(shown, QList<TQumoForm*>{detail});
    EXPECT_EQ(detail->MasterBrowserSource(), &browser.DSKlassen);
    EXPECT_EQ(detail->GetMasterBrowserForm(), &browser);
    EXPECT_EQ(detail->RightsMask(), TQumoDBForm::RightRead | TQumoDBForm::RightEdit);
    // The link to a class nobody registered fails as opening it by name does.
    try {
        browser.OpenFormLink(QStringLiteral("Fiche"));
        ADD_FAILURE() << "no error";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Scherm TKlassenProbeForm is niet geregistreerd"));
    }
    delete opened.data();
}

TEST_F(QumoFormTest, ALinkHasItsMasterSourceHooksAroundItAndHidesAnUnregisteredClass)
{
    TKlassenProbeForm browser;
    // A second source of the screen: the link opens on its row.
    TQumoClientDataSet andere(QStringLiteral("DSPKlassen"));
    andere.RefreshParam(QStringLiteral("IS_ID"), 2);
    // Puts the second source on its last row, apart from the position of the screen's own dataset.
    andere.Last();
    TDataSource andereBron(&andere);
    browser.AddFormLink(QStringLiteral("Fiche"), QStringLiteral("&Fiche"), QStringLiteral("TOnbekendForm"), true);
    browser.AddFormLink(QStringLiteral("Detail"), QStringLiteral("&Detail"), QStringLiteral("TDetailProbeForm"));
    // Takes the place of the screen's main source for this link only. The detail must then report
    // andereBron as its master and not DSKlassen.
    browser.FindFormLink(QStringLiteral("Detail"))->MasterSource = &andereBron;

    // The link to a class no module registered is hidden, also as default.
    QStringList visible;
    for (const TQumoFormLink* link : browser.OfferedFormLinks())
        visible << link->Name;
    EXPECT_EQ(visible, QStringList{QStringLiteral("Detail")});
    // The default link is not offered, so opening it gives null and raises nothing, and no other
    // link is opened in its place. Opening an unregistered class by link name does raise.
    EXPECT_EQ(browser.OpenDefaultFormLink(), nullptr);

    QStringList heard;
    // Logs how many screens are open when the hook runs. The same count is taken just before the
    // link is opened, so if the two are equal the detail did not exist yet. The hook after
    // creation gets the screen itself and logs its class.
    browser.OnBeforeCreateLinkForm = [&](TQumoDBForm&, const TQumoFormLink& link) {
        heard << QStringLiteral("voor ") + link.Name + QStringLiteral(" ") + QString::number(FormManager().OpenForms().size());
    };
    browser.OnCreateLinkForm = [&](TQumoDBForm&, TQumoForm& form, const TQumoFormLink& link) {
        heard << QStringLiteral("na ") + link.Name + QStringLiteral(" ") + form.ClassName();
    };
    FormManager().SetShowFormHandler([](TQumoForm&) {});
    const int open = int(FormManager().OpenForms().size());
    QPointer<TQumoForm> opened = browser.OpenFormLink(QStringLiteral("Detail"));
    FormManager().SetShowFormHandler({});
    auto* detail = dynamic_cast<TDetailProbeForm*>(opened.data());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->MasterBrowserSource(), &andereBron);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("voor Detail %1").arg(open), QStringLiteral("na Detail TDetailProbeForm")}));
    delete opened.data();
}

// A detail screen on the class groups of the class it is given.
class TKlasgroepProbeForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasgroepProbeForm)
public:
    explicit TKlasgroepProbeForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        // The dataset is only created here and not opened, because the constructor does not know
        // yet which class the screen is for.
        Groepen = CreateClientDataSet(QStringLiteral("DSPKGFichePerKlas"));
        SetMainDataSource(CreateDataSource(Groepen));
    }
    TQumoClientDataSet* Groepen = nullptr;

protected:
    // By now the link has passed the row's KL_ID as a parameter, so opening here fetches the
    // groups of that class. Opening in the constructor would run without it.
    void InitDataModule() override { Groepen->Open(); }
};

TEST_F(QumoFormTest, LinksCanBeReadOnlyOrUnavailableAndPassFieldsAsParameters)
{
    FormManager().RegisterModuleForm(FormClass<TKlasgroepProbeForm>(), Module, QString(), QString());
    TKlassenProbeForm browser;
    browser.AddFormLink(QStringLiteral("Detail"), QStringLiteral("&Detail"), QStringLiteral("TDetailProbeForm"), true);
    browser.AddFormLink(QStringLiteral("Groepen"), QStringLiteral("&Groepen"), QStringLiteral("TKlasgroepProbeForm"));
    EXPECT_EQ(browser.DefaultLink(), QStringLiteral("Detail"));
    // There is one default at a time: setting it clears the flag on Detail. The name is matched
    // without regard to case but kept as the link spells it, so "groepen" reads back as "Groepen".
    // An unknown name raises.
    browser.SetDefaultLink(QStringLiteral("groepen"));
    EXPECT_EQ(browser.DefaultLink(), QStringLiteral("Groepen"));
    EXPECT_FALSE(browser.FormLinkByName(QStringLiteral("Detail"))->IsDefault);
    EXPECT_THROW(browser.SetDefaultLink(QStringLiteral("Geen")), EClientError);
    // Full rights on the browser, so that the detail not being editable further down can come only
    // from the ReadOnly flag of the link.
    browser.SetRightsMask(TQumoDBForm::RightsAll);

    FormManager().SetShowFormHandler([](TQumoForm&) {});
    // The detail's datasets take the current row's KL_ID as their parameter.
    browser.SetFieldsToParams({QStringLiteral("KL_ID")});
    ASSERT_TRUE(browser.Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1B")));
    // Kept before the link opens, so the detail's parameter is compared with the row that was
    // current at that moment.
    const int klas = browser.Klassen.FieldByName(QStringLiteral("KL_ID"))->AsInteger();
    browser.FindFormLink(QStringLiteral("Groepen"))->ReadOnly = true;
    QPointer<TQumoForm> opened = browser.OpenDefaultFormLink();
    auto* groepen = dynamic_cast<TKlasgroepProbeForm*>(opened.data());
    ASSERT_NE(groepen, nullptr);
    EXPECT_EQ(groepen->Groepen->ParamByName(QStringLiteral("KL_ID"))->Value().toInt(), klas);
    ASSERT_EQ(groepen->Groepen->RecordCount(), 1);
    EXPECT_EQ(groepen->Groepen->FieldByName(QStringLiteral("KG_CODE"))->AsString(), QStringLiteral("1B"));
    EXPECT_TRUE(groepen->ReadOnly());
    EXPECT_FALSE(groepen->CanEdit());
    delete opened.data();

    // A link that is not available does not open.
    browser.FindFormLink(QStringLiteral("Detail"))->Available = false;
    try {
        browser.OpenFormLink(QStringLiteral("Detail"));
        ADD_FAILURE() << "opened";
    } catch (const EClientError& e) {
        // The message names the link by its caption, ampersand included, and not by its name.
        EXPECT_EQ(e.Message(), QStringLiteral("Koppeling &Detail is niet beschikbaar"));
    }
    FormManager().SetShowFormHandler({});
}

TEST_F(QumoFormTest, HiddenSnapshotAndModalLinks)
{
    FormManager().RegisterModuleForm(FormClass<TKlasgroepProbeForm>(), Module, QString(), QString());
    auto browser = std::make_unique<TKlassenProbeForm>();
    browser->AddFormLink(QStringLiteral("Detail"), QStringLiteral("&Detail"), QStringLiteral("TDetailProbeForm"));
    browser->AddFormLink(QStringLiteral("Groepen"), QStringLiteral("&Groepen"), QStringLiteral("TKlasgroepProbeForm"), true);
    browser->AddFormLink(QStringLiteral("Weg"), QStringLiteral("&Weg"), QStringLiteral("TDetailProbeForm"));
    browser->SetFieldsToParams({QStringLiteral("KL_ID")});
    FormManager().SetShowFormHandler([](TQumoForm&) {});

    // Hidden: not offered, still the default a double click opens.
    browser->FindFormLink(QStringLiteral("Groepen"))->Hidden = true;
    // Two flags that both keep a link out of the offered list but differ otherwise: a hidden link
    // can still be opened, as is done next, while one that is not available refuses to open.
    browser->FindFormLink(QStringLiteral("Weg"))->Available = false;
    QStringList offered;
    for (const TQumoFormLink* link : browser->OfferedFormLinks())
        offered << link->Name;
    EXPECT_EQ(offered, QStringList{QStringLiteral("Detail")});
    QPointer<TQumoForm> groepen = browser->OpenDefaultFormLink();
    ASSERT_TRUE(groepen);
    // An ordinary link makes the browser the parent of the detail, which would therefore go when
    // the browser goes. The snapshot below has no parent.
    EXPECT_EQ(groepen->parent(), browser.get());
    delete groepen.data();

    // Snapshot: the row's values, no master, no owner; it outlives the list.
    browser->FindFormLink(QStringLiteral("Groepen"))->Snapshot = true;
    ASSERT_TRUE(browser->Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1B")));
    const int klas = browser->Klassen.FieldByName(QStringLiteral("KL_ID"))->AsInteger();
    QPointer<TQumoForm> snapshot = browser->OpenFormLink(QStringLiteral("Groepen"));
    auto* probe = dynamic_cast<TKlasgroepProbeForm*>(snapshot.data());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->parent(), nullptr);
    EXPECT_EQ(probe->MasterBrowserSource(), nullptr);
    EXPECT_EQ(probe->Groepen->ParamByName(QStringLiteral("KL_ID"))->Value().toInt(), klas);
    // Moves the list to another position. The snapshot has no master source to follow, so its
    // parameter keeps the value of the row it was opened on.
    browser->Klassen.First();
    EXPECT_EQ(probe->Groepen->ParamByName(QStringLiteral("KL_ID"))->Value().toInt(), klas);
    // Destroys the list while the snapshot is open. The QPointer would be null if the browser
    // still owned it, so the test has to delete it by itself afterwards.
    browser.reset();
    EXPECT_TRUE(snapshot);
    delete snapshot.data();

    // Modal: shown modally, and the call returns when it is closed.
    browser = std::make_unique<TKlassenProbeForm>();
    browser->AddFormLink(QStringLiteral("Detail"), QStringLiteral("&Detail"), QStringLiteral("TDetailProbeForm"));
    browser->FindFormLink(QStringLiteral("Detail"))->Modal = true;
    bool modal = false;
    // Has to be queued before the link is opened: that call blocks in its own event loop until the
    // dialog closes, and only this timer closes it. It looks for the dialog among the top-level
    // windows because the test has no pointer to it yet.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TDetailProbeForm*>(w); d && d->isVisible()) {
                modal = d->isModal();
                d->close();
            }
    });
    QPointer<TQumoForm> closed = browser->OpenFormLink(QStringLiteral("Detail"));
    EXPECT_TRUE(modal);
    // The call may return a screen that is already deleted or one that is merely hidden, and both
    // count as closed. Deleting the null pointer in the first case does nothing.
    EXPECT_TRUE(closed.isNull() || !closed->isVisible());
    delete closed.data();
    FormManager().SetShowFormHandler({});
}

TEST_F(QumoFormTest, TheStatusBarDescribesTheCurrentRowOfTheScreenWithTheFocus)
{
    TScriptedStatus status;
    TKlassenProbeForm browser;
    // The text joins the values of the listed fields with spaces and skips a field the dataset
    // lacks. On a row with KL_CODE 1B and KL_ID 12 it would read "1B 12", with no gap for
    // GEEN_VELD. A closed dataset gives an empty text.
    browser.SetStatusFields({QStringLiteral("KL_CODE"), QStringLiteral("GEEN_VELD"), QStringLiteral("KL_ID")});
    browser.Klassen.Close();
    EXPECT_EQ(browser.StatusText(), QString());
    browser.Klassen.Open();
    ASSERT_TRUE(browser.Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1B")));
    const QString eenB = QStringLiteral("1B %1").arg(browser.Klassen.FieldByName(QStringLiteral("KL_ID"))->AsInteger());
    EXPECT_EQ(browser.StatusText(), eenB);
    // Scrolling a screen without the focus says nothing.
    browser.Klassen.First();
    EXPECT_TRUE(status.Texts().isEmpty());

    // A child control with the focus is enough for its screen to count as the one with the focus.
    auto* edit = new QLineEdit(&browser);
    browser.show();
    browser.activateWindow();
    edit->setFocus();
    // Activation and focus arrive as events, so they have to be processed before the focus can be
    // checked. A platform that gives no focus skips the rest, as the checks below would mean
    // nothing there.
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    // With the focus on the screen, each move shows the row.
    if (!browser.Klassen.Active())
        browser.Klassen.Open();
    // Going to the last row first ensures that at least one real move ends on 1B, whichever row
    // the list was on. The last text must then be that of 1B.
    browser.Klassen.Last();
    ASSERT_TRUE(browser.Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1B")));
    ASSERT_FALSE(status.Texts().isEmpty());
    EXPECT_EQ(status.Texts().last(), eenB);
}

TEST_F(QumoFormTest, NotificationsReachEveryScreenOldestFirst)
{
    QStringList heard;
    TDetailProbeForm first;
    TDetailProbeForm second;
    // The two handlers log different parts of the event, the first its key and the second its
    // sender. The combined list so shows the order of the screens as well as that the texts arrive
    // as they were sent, in lower case.
    first.OnNotifyEvent = [&heard](TQumoForm&, TQumoNotifyEvent& event) {
        heard << QStringLiteral("first:") + event.Key;
    };
    second.OnNotifyEvent = [&heard](TQumoForm&, TQumoNotifyEvent& event) {
        heard << QStringLiteral("second:") + event.Sender;
        // Only the second screen marks the event as handled, and only when it matches.
        // SendNotifyEvent returns that mark, which is how the sender learns whether a screen took
        // the event.
        if (event.Matches(Notifyevents::WerkDatum()))
            event.Handled = true;
    };
    // Sender and key match without regard to case.
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(3, QStringLiteral("mainform"), QStringLiteral("werkdatum")));
    EXPECT_EQ(heard, (QStringList{"first:werkdatum", "second:mainform"}));
    heard.clear();
    // The key matches but the sender does not, so nobody handles it and the result is false. Both
    // screens still hear it.
    EXPECT_FALSE(Notifyevents::SendNotifyEvent(3, QStringLiteral("Ander"), QStringLiteral("WerkDatum")));
    EXPECT_EQ(heard.size(), 2);
    EXPECT_FALSE(Notifyevents::SendNotifyEvent(0, QStringLiteral("MainForm"), QStringLiteral("WerkDatum")))
        << "another type is another event";
}

TEST_F(QumoFormTest, TheRefreshKeyAndTheShortcutTable)
{
    EXPECT_EQ(Qumoshortcuts::RefreshShortCut(), QKeySequence(Qt::Key_F5));
    // Entries count from 1. Entry 1 is Ctrl+A, 18 is Ctrl+R, as R is the eighteenth letter, and 27
    // is F1. Zero and one past the size of the table give an empty key sequence instead of reading
    // outside it.
    EXPECT_EQ(Qumoshortcuts::ShortCutEntry(1), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(Qumoshortcuts::ShortCutEntry(18), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(Qumoshortcuts::ShortCutEntry(27), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Qumoshortcuts::ShortCutEntry(0), QKeySequence());
    EXPECT_EQ(Qumoshortcuts::ShortCutEntry(Qumoshortcuts::ShortCutTable().size() + 1), QKeySequence());
    const QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    const QKeyEvent ctrlR(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier);
    const QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier);
    EXPECT_TRUE(Qumoshortcuts::IsRefreshKey(f5));
    // Ctrl+R refreshes as well as F5, although RefreshShortCut names only F5. A plain R does not,
    // or typing that letter would refresh.
    EXPECT_TRUE(Qumoshortcuts::IsRefreshKey(ctrlR));
    EXPECT_FALSE(Qumoshortcuts::IsRefreshKey(r));
    TKlassenProbeForm form;
    EXPECT_EQ(form.RecordAction(QStringLiteral("AVernieuwen"))->shortcut(), Qumoshortcuts::RefreshShortCut());
}

TEST_F(QumoFormTest, RightsReadOnlyAndHandlersDecideWhatTheUserMayDo)
{
    TKlassenProbeForm form;
    // The administrator may do everything until told otherwise.
    EXPECT_EQ(form.RightsMask(), TQumoDBForm::RightsAll);
    EXPECT_TRUE(form.CanEdit() && form.CanInsert() && form.CanDelete());

    // A handler can take away one action while the mask still allows it, and the other actions are
    // not affected.
    form.OnCanDelete = [](TQumoDBForm&) { return false; };
    EXPECT_FALSE(form.CanDelete());
    EXPECT_TRUE(form.CanEdit());

    form.SetRightsMask(TQumoDBForm::RightRead | TQumoDBForm::RightInsert);
    EXPECT_FALSE(form.CanEdit());
    EXPECT_TRUE(form.CanInsert());

    // Read only wins over the insert right in the mask and is passed on to the screen's dataset.
    // Switching it off has to release the dataset too.
    form.SetReadOnly(true);
    EXPECT_FALSE(form.CanInsert());
    EXPECT_TRUE(form.Klassen.ReadOnly());
    form.SetReadOnly(false);
    EXPECT_FALSE(form.Klassen.ReadOnly());

    // The session module's resolver answers for screens without a mask.
    TQumoDBForm::SetRightsResolver([](const TQumoDBForm& f) {
        return f.ClassName() == QStringLiteral("TKlassenProbeForm") ? TQumoDBForm::RightRead : 0;
    });
    TKlassenProbeForm second;
    EXPECT_EQ(second.RightsMask(), TQumoDBForm::RightRead);
    EXPECT_FALSE(second.CanEdit());
    TQumoDBForm::SetRightsResolver({});

    // Another user gets read only by default.
    Server.CreateUser(QStringLiteral("leerkracht"));
    // Screens take their user from the default connection, so the third one is created after the
    // switch. The default is put back at the end for whatever still uses it.
    Connection::SetDefault(Server.Login(QStringLiteral("leerkracht")));
    TKlassenProbeForm third;
    EXPECT_EQ(third.RightsMask(), TQumoDBForm::RightRead);
    Server.MakeDefault();
}

TEST_F(QumoFormTest, PrintingRunsItsHooksThenRendersTheScreensReport)
{
    TKlassenProbeForm form;
    // The layout written further down refers to its data by this name, in DataSetName and in the
    // field expression. Without it the layout would find no rows.
    form.Klassen.SetName(QStringLiteral("Klassen"));
    form.SetCaption(QStringLiteral("Klassen van de school"));
    form.AddReportDef(QStringLiteral("Klaslijst"), QStringLiteral("Klaslijst.arf"));
    form.AddReportDef(QStringLiteral("Etiketten"), QStringLiteral("Etiket.arf"), true);
    EXPECT_EQ(form.DefaultReportDef()->FileName, QStringLiteral("Etiket.arf"));
    QStringList calls;
    // The result decides whether the print goes on. For "Geweigerd" it is false, so the log must
    // hold this one entry and none from the parameter, file name or after hooks.
    form.OnBeforePrint = [&](TQumoForm&, const QString& report) {
        calls << QStringLiteral("before ") + report;
        return report != QStringLiteral("Geweigerd");
    };
    form.OnGetPrintParams = [&](TQumoForm&, QStringList& params) {
        params << QStringLiteral("IS_ID=2");
        calls << QStringLiteral("params");
    };
    form.OnGetReportFileName = [&](TQumoForm&, QString& fileName) { calls << QStringLiteral("file ") + fileName; };
    form.OnAfterPrint = [&](TQumoForm&, const QString& report) { calls << QStringLiteral("after ") + report; };

    // A print the screen refuses does nothing, silently.
    EXPECT_NO_THROW(form.Print(QStringLiteral("Geweigerd")));
    EXPECT_EQ(calls, QStringList{QStringLiteral("before Geweigerd")});

    // Returns the message of a client error, or an empty text when nothing was raised, so a
    // missing error shows up as a failed comparison. Other exceptions pass through and fail the
    // test.
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const EClientError& e) {
            return e.Message();
        }
        return QString();
    };
    // Runs the pdftotext program, with "-" to write to standard output, and so needs it on the
    // machine. If it cannot start, the text is empty and the checks on it fail.
    const auto pdfText = [](const QString& fileName) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());

    // Without a layout the screen's list is printed: captions and rows.
    calls.clear();
    const QString list = out.filePath(QStringLiteral("lijst.pdf"));
    form.ReportExport(QStringLiteral("Klaslijst"), QStringLiteral("PDF"), list, false);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("before Klaslijst"), QStringLiteral("params"),
                                  QStringLiteral("file Klaslijst.arf"), QStringLiteral("after Klaslijst")}));
    QString text = pdfText(list);
    EXPECT_TRUE(text.contains(QStringLiteral("Klassen van de school"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("KL_CODE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1B"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pagina 1 van 1"))) << text.toStdString();

    // A layout in the report folder is filled from the screen's data and parameters.
    QDir(ConfigDir.path()).mkpath(QStringLiteral("reports"));
    QFile layout(ConfigDir.filePath(QStringLiteral("reports/Klaslijst.arf")));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    // The entity &#34; is the double quote around the field name, which cannot stand as such
    // inside the attribute. The expression in brackets is filled per row and IS_ID comes from the
    // parameter hook, so the row of 1B prints "Klas 1B van instelling 2".
    layout.write(R"(<TfrxReport><TfrxReportPage Name="P">
        <TfrxMasterData Name="MasterData1" Height="18" DataSetName="Klassen">
          <TfrxMemoView Name="M" Width="400" Height="18" Text="Klas [Klassen.&#34;KL_CODE&#34;] van instelling [IS_ID]"/>
        </TfrxMasterData></TfrxReportPage></TfrxReport>)");
    layout.close();
    const QString filled = out.filePath(QStringLiteral("klaslijst.pdf"));
    form.ReportExport(QStringLiteral("Klaslijst"), QStringLiteral("pdf"), filled, false);
    text = pdfText(filled);
    EXPECT_TRUE(text.contains(QStringLiteral("Klas 1B van instelling 2"))) << text.toStdString();

    // Preview opens the preview window over the screen.
    form.Preview(QStringLiteral("Klaslijst"));
    // Found as a child of the form, so the preview belongs to the screen it was opened from.
    auto* preview = form.findChild<TReportPreviewForm*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_GE(preview->PageCount(), 1);
    preview->close();

    EXPECT_EQ(message([&] { form.ReportExport(QStringLiteral("Klaslijst"), QStringLiteral("XLS"), list, false); }),
              QStringLiteral("Exporteren naar 'XLS' is niet mogelijk; kies PDF."));
    EXPECT_EQ(message([&] { form.ReportExport(QStringLiteral("Klaslijst"), QStringLiteral("PDF"), QString(), false); }),
              QStringLiteral("Er is geen bestandsnaam opgegeven voor de PDF-export."));
    // A plain screen without data, layout or report definition. The file name in the message is
    // then made from the report name: "Geen" becomes "Geen.arf".
    TQumoForm bare;
    EXPECT_EQ(message([&] { bare.Preview(QStringLiteral("Geen")); }),
              QStringLiteral("Er is geen lay-out 'Geen.arf' en geen lijst om af te drukken."));

    // With SaveOnPrint the row being edited is posted first, also when the
    // print itself fails (here: no printer).
    form.SetSaveOnPrint(true);
    ASSERT_TRUE(form.Klassen.Locate(QStringLiteral("KL_CODE"), QStringLiteral("1B")));
    form.Klassen.Edit();
    form.Klassen.FieldByName(QStringLiteral("KL_OMSCHRIJVING"))->SetAsString(QStringLiteral("Eerste B"));
    // The print manager has to be set up before its options can be reached on the next line.
    Appqumoglue::MaybeInitAppPrint();
    Printmanager::PrintManager()->Options().PrinterName = QStringLiteral("Geen printer");
    EXPECT_EQ(message([&] { form.Print(QStringLiteral("Klaslijst")); }),
              QStringLiteral("De printer 'Geen printer' is niet beschikbaar."));
    // Back in browse state although the print failed, and the next check finds the new text on the
    // server: the post came before the printing and is not undone by the error.
    EXPECT_EQ(form.Klassen.State(), dsBrowse);
    EXPECT_EQ(Omschrijving(QStringLiteral("1B")), QStringLiteral("Eerste B"));
    // The manager is shared by the process and now holds a printer that does not exist, so it is
    // released to keep that option away from later prints.
    Printmanager::FreePrintManager();
}

TEST_F(QumoFormTest, UserActionsShowWhatTheyThrow)
{
    int after = 0;
    // Guarded only wraps the action and runs nothing until it is called. The error ends the action
    // before the counter is raised, and its text goes to a dialog instead of to the caller.
    const auto failing = TQumoForm::Guarded([&] {
        Qumoutils::RaiseClientError(QStringLiteral("Kies eerst een klas"));
        ++after;
    });
    failing();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Dialogs.Texts(), QStringList{QStringLiteral("Kies eerst een klas")});

    // EAbort stops the action without a word.
    EXPECT_FALSE(TQumoForm::RunUserAction([] { throw EAbort(QStringLiteral("stil")); }));
    EXPECT_TRUE(TQumoForm::RunUserAction([&] { ++after; }));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Dialogs.Count(), 1);
}

TEST_F(QumoFormTest, ShowModalReturnsTheModalResult)
{
    TQumoForm dialog;
    // Queued before ShowModal, because that call returns only when the dialog has ended and
    // nothing after it could end it. Setting a result closes the dialog.
    QTimer::singleShot(0, &dialog, [&] { dialog.SetModalResult(mrOk); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.isVisible());

    // The same dialog is used again, so the result of the first round has to be cleared: closing
    // without choosing must give mrNone and not the earlier mrOk.
    QTimer::singleShot(0, &dialog, [&] { dialog.CloseForm(); });
    EXPECT_EQ(dialog.ShowModal(), mrNone);
}

TEST_F(QumoFormTest, GroupCaptionAndTabCaption)
{
    TQumoForm form;
    int changes = 0;
    form.OnChangeGroup = [&](TQumoForm&) { ++changes; };
    form.SetGroup(QStringLiteral("Leerlingen"));
    // Setting the same group again is no change and must not fire the handler, hence one change
    // for two calls.
    form.SetGroup(QStringLiteral("Leerlingen"));
    EXPECT_EQ(changes, 1);
    form.SetCaption(QStringLiteral("Klassen van de school"));
    // Until a tab caption is set, the tab uses the caption of the screen.
    EXPECT_EQ(form.TabCaption(), QStringLiteral("Klassen van de school"));
    form.SetTabCaption(QStringLiteral("Klassen"));
    EXPECT_EQ(form.TabCaption(), QStringLiteral("Klassen"));
    EXPECT_EQ(form.ClassName(), QStringLiteral("TQumoForm"));
}

TEST_F(QumoFormTest, ScheduledJobDialogsHandOverTheirConfiguration)
{
    TQumoScheduledJobForm dialog;
    dialog.SetJobNumber(511);
    // Without handlers the configuration is what was set.
    EXPECT_TRUE(dialog.GetExecuteConfigData().isNull());
    dialog.SetPrepareConfigData(QVariantList{1});
    dialog.SetCleanConfigData(QVariantList{3});
    EXPECT_EQ(dialog.GetPrepareConfigData().toList(), QVariantList{1});
    EXPECT_EQ(dialog.GetCleanConfigData().toList(), QVariantList{3});
    EXPECT_FALSE(dialog.CanUseDefault());

    // The dialog's handlers show stored data and build it from the screen.
    bool ticked = false;
    // Called when stored data is set, to show it on the screen. Null is ignored, so passing an
    // empty variant further down leaves the tick as it was.
    dialog.OnSetExecuteConfig = [&](TQumoScheduledJobForm&, const QVariant& data) {
        if (!data.isNull())
            ticked = data.toList().value(0).toBool();
    };
    // With this handler the data is built from what the screen shows now, not from what was last
    // set. That is why it still gives true after null was set.
    dialog.OnGetExecuteConfig = [&](TQumoScheduledJobForm&) { return TQumoForm::CreateJobData({ticked}); };
    dialog.OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    dialog.SetExecuteConfigData(TQumoForm::CreateJobData({true}));
    EXPECT_TRUE(ticked);
    dialog.SetExecuteConfigData(QVariant());
    EXPECT_TRUE(ticked);
    EXPECT_EQ(dialog.GetExecuteConfigData().toList(), QVariantList{true});
    EXPECT_TRUE(dialog.CanUseDefault());

    dialog.SetOptions(5);
    dialog.SetScheduler(QStringLiteral("dagelijks 02:00"));
    EXPECT_EQ(dialog.GetOptions(), 5);
    EXPECT_EQ(dialog.GetScheduler().toString(), QStringLiteral("dagelijks 02:00"));
    EXPECT_EQ(dialog.JobNumber(), 511);
}
