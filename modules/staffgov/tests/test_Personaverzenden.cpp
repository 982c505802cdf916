// Sending the Persona notifications of the demo school from the four level
// screens, driven through their widgets: job 508's calls as the server
// received them, the send run against a loopback HTTPS stand-in of the
// platform, the result message and colours, and what the institutions'
// settings ask after a run (prints, mails, signing).

#include "Frapersonaversturensettings.h"
#include "Frmpersonaversturen.h"
#include "Frmpersonapersoneel.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Mailpeer.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "net/Secrets.h"
#include "persona/PersonaJobdata.h"
#include "persona/PersonaVragen.h"
#include "persona/Personaverzendjobs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"
#include "net/Massmailer.h"
#include "comn/Cliconf.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTabWidget>
#include <QTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The search by object name covers the whole widget tree under the parent. A miss is recorded as a
// failure and null comes back, since googletest's ASSERT macros only work in functions that return
// void. Many tests call straight through the result, so renaming a widget in a screen has to be
// followed here too.
template <class T> T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// One recorded call of job 508. Step is "prepare", "execute" or "clean", and Request is the parsed
// JSON of the call. Request stays an empty object when the call came with no data.
struct TJobCall
{
    QString Step;
    int JobID = 0;
    QJsonObject Request;
};

// Fixture for the four sending screens. It wraps job 508 on the embedded server so that each call
// lands in FCalls before the real step runs, and it offers a loopback platform and mail server to
// the tests that need them. A test usually inserts its notifications first, then opens a screen,
// picks a type, ticks rows and triggers ASend, and afterwards reads the database, the dialogs and
// FCalls.
class PersonaVerzendenTest : public TModuleTest
{
protected:
    PersonaVerzendenTest() : TModuleTest("PersonaVerzendenTest") {}

    void PrepareServer() override
    {
        // The school's jobs are registered before the handler of job 508 is looked up, since the
        // recorder below wraps the handler found at that moment.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        // Within the plage period: every kind is listed.
        FServer.Server().SetServerDateTime(QDateTime(QDate(2025, 10, 6), QTime(9, 0)));
        // The handler is held twice: "real" stays as it was and is what the wrappers call, while
        // "recorded" starts as its copy, so whatever is not replaced below keeps working
        // unchanged.
        TServerJobHandler real = FServer.Server().JobHandler(Personaverzendjobs::JobPersonaMeldingenVerzenden);
        TServerJobHandler recorded = real;
        // The request is the first value of the job data, as JSON text. An empty list, which a
        // clean may come with, must not reach at(0), hence the empty object. The lambda holds the
        // fixture's pointer because it appends to FCalls.
        const auto record = [this](const char* step, int id, const QVariant& data) {
            const QVariantList values = data.toList();
            FCalls.append({S(step), id,
                           values.isEmpty() ? QJsonObject()
                                            : QJsonDocument::fromJson(values.at(0).toString().toUtf8()).object()});
        };
        // The wrappers capture record and real by value: the server keeps them long after the
        // locals of PrepareServer are gone. Recording comes before the real call, so a step that
        // throws is still in the list.
        recorded.Prepare = [record, real](TEmbeddedSession& s, int id, const QVariant& data) {
            record("prepare", id, data);
            real.Prepare(s, id, data);
        };
        // The real result is handed back unchanged, as the caller works with the text that the
        // execute step returns.
        recorded.Execute = [record, real](TEmbeddedSession& s, int id, const QVariant& data) {
            record("execute", id, data);
            return real.Execute(s, id, data);
        };
        recorded.Clean = [record, real](TEmbeddedSession& s, int id, const QVariant& data) {
            record("clean", id, data);
            real.Clean(s, id, data);
        };
        // Registering under the same job number puts the recording handler in the place of the
        // real one. Without this line FCalls would stay empty and the tests on the calls would
        // fail.
        FServer.Server().RegisterJobHandler(Personaverzendjobs::JobPersonaMeldingenVerzenden, recorded);
    }

    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function, not this one, so it is
        // asked for explicitly before any module is loaded.
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
        // The browsers of the institution group and governing body levels.
        LoadModule("staffadmin");
    }

    // Looks up the form class behind a path under the Personeel menu. The first match wins, and an
    // unknown path gives an empty string, which OpenFromMenu reports as a failure.
    QString MenuClass(const QString& path)
    {
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.TopMenu == S("Personeel") && item.MenuPath == path)
                return item.FormClassName;
        return QString();
    }

    // The screen from its menu entry, as the main window opens it.
    TPersonaVersturenMeldingenBaseForm* OpenFromMenu(const char* path = "Persona|Verzenden meldingen|Instelling")
    {
        // The screen is made together with its browser, which supplies the unit to show, so the
        // form normally comes back with its rows already prepared. A class that is not one of the
        // sending screens makes the cast give null; the tests assert on that before they go on.
        const QString className = MenuClass(S(path));
        EXPECT_FALSE(className.isEmpty()) << path;
        auto* form =
            dynamic_cast<TPersonaVersturenMeldingenBaseForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, className));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // The look-up of the unit whose notifications are shown. Its id is what the prepare request
    // carries as MeldingenVanID, and -1 means that no unit is chosen.
    static TQumoLookupEdit* Lookup(QWidget* form) { return Child<TQumoLookupEdit>(form, "LEMeldingenVan"); }

    // Reads one field of the rows in the order in which the dataset shows them, so comparing with
    // a list also checks the sorting. It moves the cursor and leaves it on the first row, whatever
    // row was current before.
    static QStringList Column(TQumoClientDataSet* ds, const char* field)
    {
        QStringList values;
        for (ds->First(); !ds->Eof(); ds->Next())
            values << ds->FieldByName(S(field))->AsString();
        ds->First();
        return values;
    }

    // Writes the tick of every row, not just of the named ones: with rows 201 and 202, a call with
    // {201} gives "+" and "-". An id that is not among the rows goes unnoticed, which is why most
    // tests check the record count before they tick.
    static void Tick(TQumoClientDataSet* ds, const QList<int>& pemIDs)
    {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            ds->Edit();
            ds->FieldByName(S("J_BOOLEAN1"))
                ->SetAsString(pemIDs.contains(ds->FieldByName(S("PEM_ID"))->AsInteger()) ? S("+") : S("-"));
            ds->Post();
        }
        ds->First();
    }

    // The recorded calls of one step, in the order in which they came. The list is a copy and may
    // be empty, so a test should check that before it takes first() or last().
    QList<TJobCall> Calls(const char* step) const
    {
        QList<TJobCall> calls;
        for (const TJobCall& c : FCalls)
            if (c.Step == S(step))
                calls << c;
        return calls;
    }

    // A stored request for the M-card of a staff member, as job 507 keeps it.
    void MKaartMelding(int pemID, int psID, int omgeving, int isID = 1)
    {
        // The row gets type 7, method 1 and status 0, the state in which a notification waits to
        // be sent. The environment numbers used in these tests are 1 for PROD, 2 for E2EPROD, 3
        // for E2ETEST and 4 for Acceptatie; each is tied to its own PersonaURL setting.
        TMeldingMKaartAanvraag vraag;
        vraag.Setm_kaart(true);
        FServer.Session()->Exec(
            S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
              "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_AANGEMAAKTOP, PEM_REQUESTDATA) "
              "VALUES (:ID, :PS, :IS, 7, 1, 0, 0, :ENV, '2025-10-02T10:00:00.000', :REQ)"),
            {{S("ID"), pemID},
             {S("PS"), psID},
             {S("IS"), isID},
             {S("ENV"), omgeving},
             {S("REQ"), vraag.ToJsonString(true)}});
    }

    // The loopback platform, reached for the environment E2ETEST.
    bool StartPlatform()
    {
        // A certificate is made for this run and the peer serves HTTPS with it. Every failure on
        // the way is recorded with its reason and returns false, so callers can stop with
        // ASSERT_TRUE or a plain return.
        TestCertificate cert;
        QString error;
        if (!TestCertificate::Make(FCerts.path(), S("persona"), cert, &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        // The peer is a script run as a process of its own, started with the certificate and key
        // just made. It reports the requests it received as lines of JSON, which the tests fetch
        // with ReadLine.
        FPeer = std::make_unique<PeerProcess>(Testpaths::Path(Testpaths::DataDir, "/persona_peer.py"),
                                              QStringList{S("--tls"), cert.CertFile, cert.KeyFile});
        if (!FPeer->Started()) {
            ADD_FAILURE() << FPeer->Error().toStdString();
            return false;
        }
        // The port is known only once the peer runs, so the address can be set no earlier than
        // here. Just E2ETEST gets one: a notification for another environment stays without an
        // address unless the test sets it.
        FServer.Server().SetServerSetting(S("PersonaURL_E2ETEST"), S("https://127.0.0.1:%1").arg(FPeer->Port()));
        // The peer's own certificate serves as the authority file. Without it the server would
        // have no reason to accept a certificate that no known authority signed.
        FServer.Server().SetServerSetting(S("PersonaCAFile"), cert.CertFile);
        return true;
    }

    // A loopback mail server as the program's mail server; its mails land
    // in the peer's folder as JSON files.
    bool StartMailServer() { return FMail.Start(S("secretariaat@zonnebloem.test"), S("Zonnebloem-Geheim-3141")); }

    QList<QJsonObject> Mails(int count) { return FMail.Mails(count); }

    // The file names of a mail's attachments in the order of the mail. A mail without attachments
    // gives an empty list, so a comparison with one expected name also proves that nothing else
    // was attached.
    static QStringList AttachmentNames(const QJsonObject& mail)
    {
        QStringList names;
        for (const QJsonValue& a : mail.value(S("attachments")).toArray())
            names << a.toObject().value(S("filename")).toString();
        return names;
    }

    // Three M-card notifications sent from the institution group: two of De
    // Zonnebloem, which prints them in two copies and mails them, one of
    // Sint-Michiels, which prints one copy and mails nothing.
    TPersonaVersturenMeldingenBaseForm* SentFromTheGroup(const QString& pdf)
    {
        if (!StartPlatform())
            return nullptr;
        // The Persona id becomes part of the path of the request. Staff members 5 and 3 are given
        // one here; member 2, the subject of notification 301, is left as the demo data has him.
        Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = '5a000000-0000-4000-8000-000000000005' WHERE PS_ID = 5"));
        Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = '3a000000-0000-4000-8000-000000000003' WHERE PS_ID = 3"));
        // The print setting decides the number of copies: 64 + 128 gives two for these M-card
        // notifications, 64 alone gives one. The mail setting of 64 switches mailing on for them,
        // and 0 switches it off. The mail text mixes the case of its placeholders on purpose of
        // the check on the mail's body.
        Exec(S("UPDATE INSTELLING SET IS_PERSONASENDMELDINGPRINT = 64 + 128, IS_PERSONASENDMELDINGMAIL = 64, "
               "IS_PERSONASENDMELDINGDOCSIGN = 0, IS_PERSONAMAILTEKST = 'Dag {ps_voornaam} {PS_NAAM}, zie bijlage.' "
               "WHERE IS_ID = 1"));
        Exec(S("UPDATE INSTELLING SET IS_PERSONASENDMELDINGPRINT = 64, IS_PERSONASENDMELDINGMAIL = 0 WHERE IS_ID = 2"));
        // Notifications 301 and 302 belong to institution 1 and 303 to institution 2, so one run
        // from the group has to follow two different settings. All three go to environment 3,
        // which StartPlatform has given its address.
        MKaartMelding(301, 2, 3, 1);
        MKaartMelding(302, 5, 3, 1);
        MKaartMelding(303, 3, 3, 2);
        TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu("Persona|Verzenden meldingen|Instellingsgroep");
        if (!form)
            return nullptr;
        // The index in the combo is the type's number, so 7 leaves the M-card notifications and
        // drops those of the demo data. Choosing a type prepares the rows anew, so the ticks have
        // to come after it.
        Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(7);
        EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 3);
        Tick(form->CDSMeldingen(), {301, 302, 303});
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        // The options are pushed so that the file name holds for this run alone. The trigger must
        // stay between push and pop, because the prints are made during the send run and would
        // otherwise not go to the given file.
        pm->PushPrintOptions(true);
        pm->Options().OutputFileName = pdf;
        Trigger(form, "ASend");
        pm->PopPrintOptions();
        return form;
    }

    // Filled by the wrapped handler of job 508 from the moment a screen opens. Tests clear it just
    // before the action they look at, so that earlier calls do not count.
    QList<TJobCall> FCalls;
    // Holds the certificate and key of the loopback platform. It is declared before FPeer and so
    // destroyed after it, which keeps the files in place for as long as the peer runs.
    QTemporaryDir FCerts;
    std::unique_ptr<PeerProcess> FPeer;
    TMailPeer FMail;
};

TEST_F(PersonaVerzendenTest, TheFourLevelsOpenFromTheirMenuEntriesOnTheDemoSchool)
{
    // Level is used in two ways: as the number that MeldingenVan() must give, and as the index of
    // the name expected in the request. Level 1, for example, stands for mvInstellingGroep.
    const struct
    {
        const char* Path;
        const char* Class;
        const char* Caption;
        const char* Label;
        int Level;
    } levels[] = {
        {"Persona|Verzenden meldingen|Instelling", "TPSPersonaVersturenMeldingenPerISForm",
         "PS Persona versturen meldingen per instelling", "Instelling", 0},
        {"Persona|Verzenden meldingen|Instellingsgroep", "TPSPersonaVersturenMeldingenPerIGForm",
         "PS Persona versturen meldingen per instellingsgroep", "Instellingsgroep", 1},
        {"Persona|Verzenden meldingen|Scholengemeenschap", "TPSPersonaVersturenMeldingenPerSGForm",
         "PS Persona versturen meldingen per scholengemeenschap", "Scholengemeenschap", 2},
        {"Persona|Verzenden meldingen|Inrichtende Macht", "TPSPersonaVersturenMeldingenPerIMForm",
         "PS Persona versturen meldingen per inrichtende macht", "Inrichtende Macht", 3},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.Path);
        // Cleared for each screen, so that the last prepare found below is surely from this level
        // and not left over from the one before.
        FCalls.clear();
        EXPECT_EQ(MenuClass(S(l.Path)), S(l.Class));
        TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu(l.Path);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S(l.Caption));
        EXPECT_EQ(form->TabCaption(), S("Persona meldingen"));
        EXPECT_EQ(int(form->MeldingenVan()), l.Level);
        EXPECT_EQ(Child<QLabel>(form, "LLevel")->text(), S(l.Label));
        // The browser's first unit holds De Zonnebloem's notifications.
        ASSERT_NE(Lookup(form)->GetLookupID(), -1);
        ASSERT_TRUE(form->CDSMeldingen()->Active());
        // Asserted first, because last() on an empty list is not allowed.
        ASSERT_FALSE(Calls("prepare").isEmpty());
        const QJsonObject request = Calls("prepare").last().Request;
        EXPECT_EQ(request.value(S("MeldingenVan")).toString(),
                  QStringList({S("mvInstelling"), S("mvInstellingGroep"), S("mvScholenGemeenschap"),
                               S("mvInrichtendeMacht")})
                      .at(l.Level));
        EXPECT_EQ(request.value(S("MeldingenVanID")).toInt(), Lookup(form)->GetLookupID());
        // The order counts as well as the ids. The institution itself shows five notifications,
        // while the three wider levels add 132 between 124 and 121.
        EXPECT_EQ(Column(form->CDSMeldingen(), "PEM_ID"),
                  l.Level == 0 ? (QStringList{S("122"), S("124"), S("121"), S("123"), S("125")})
                               : (QStringList{S("122"), S("124"), S("132"), S("121"), S("123"), S("125")}));
        form->close();
    }
}

TEST_F(PersonaVerzendenTest, ARowShowsItsTypeWithTheMethodLabelItsEnvironmentAndStatus)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // The expected rows below are those of institution 1, so the test stops here if the browser
    // starts on another unit.
    ASSERT_EQ(Lookup(form)->GetLookupID(), 1);
    TQumoClientDataSet* rows = form->CDSMeldingen();
    QStringList shown;
    // Each row is folded into one text of id, type, environment and status, such as "122:Melden
    // plage:E2ETEST:Te verzenden", so a single comparison covers the four fields and the order of
    // the rows.
    for (rows->First(); !rows->Eof(); rows->Next())
        shown << rows->FieldByName(S("PEM_ID"))->AsString() + S(":") + rows->FieldByName(S("Meldingtype"))->AsString() +
                     S(":") + rows->FieldByName(S("Omgeving"))->AsString() + S(":") +
                     rows->FieldByName(S("Status"))->AsString();
    EXPECT_EQ(shown, (QStringList{S("122:Melden plage:E2ETEST:Te verzenden"),
                                  S("124:Verwijdere bedrijfswagen:E2ETEST:Te verzenden"),
                                  S("121:Wijzigen verblijfplaats:E2ETEST:Te verzenden"),
                                  S("123:Ophalen multimedia:E2ETEST:Te verzenden"),
                                  S("125:Wijzigen persoonsgegevens:E2ETEST:Te verzenden")}));
    // The table of the labels: a method shows only for the types that have it.
    const struct
    {
        int Type, Method;
        const char* Text;
    } cases[] = {{10, 0, "Melden plage"},          {11, 1, "Wijzigen multimedia"},
                 {12, 2, "Ophalen bedrijfswagen"}, {14, 3, "Verwijdere fietslease"},
                 {3, 1, "Wijzigen verblijfplaats"}, {1, 0, "Aanvraag tot aanmaken personeelsdossier"}};
    // Type 12 with method 2 gets the verb "Ophalen" in front of its name. Type 3 with method 1
    // stays "Wijzigen verblijfplaats", the same text that the combo's label shows for it, so no
    // second verb is added.
    for (const auto& c : cases)
        EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::MeldingtypeText(c.Type, c.Method), S(c.Text));
}

TEST_F(PersonaVerzendenTest, WithoutAUnitNothingIsPreparedAndTheActionsStayOff)
{
    // Made through the form manager directly and not with a browser, so nothing hands the screen a
    // unit: the look-up stays at -1 and the job number at 0.
    auto* form = dynamic_cast<TPersonaVersturenMeldingenBaseForm*>(
        FormManager().CreateForm(nullptr, S("TPSPersonaVersturenMeldingenPerIGForm")));
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(Lookup(form)->GetLookupID(), -1);
    EXPECT_EQ(form->JobID(), 0);
    EXPECT_TRUE(Calls("prepare").isEmpty());
    EXPECT_FALSE(form->CDSMeldingen()->Active());
    for (const char* a : {"ASelectAll", "ASelectNone", "ASend"})
        EXPECT_FALSE(Enabled(form, a)) << a;
    // Closing cleans job 508 all the same.
    form->close();
    ASSERT_FALSE(Calls("clean").isEmpty());
}

TEST_F(PersonaVerzendenTest, AnotherTypeCleansAndPreparesAgainAndEscapeMeansAllTypes)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    // With no type chosen the request carries -1. It cannot be 0, since 0 is the number of a type
    // of its own.
    EXPECT_EQ(Calls("prepare").last().Request.value(S("TypeMelding")).toInt(), -1);
    FCalls.clear();
    auto* combo = Child<QComboBox>(form, "cbTypeMelding");
    // Fifteen entries, so the types run from index 0 to 14.
    EXPECT_EQ(combo->count(), 15);
    combo->setCurrentIndex(3);
    EXPECT_EQ(Child<QLabel>(form, "AleTypeMelding")->text(), S("Wijzigen verblijfplaats"));
    // Exactly two calls, clean before prepare. Both carry the same job number, so the old rows
    // have to be gone before the new ones are stored under it.
    ASSERT_EQ(FCalls.size(), 2);
    EXPECT_EQ(FCalls.at(0).Step, S("clean"));
    EXPECT_EQ(FCalls.at(1).Step, S("prepare"));
    EXPECT_EQ(FCalls.at(1).JobID, jobID) << "the screen keeps its job";
    const QJsonObject request = FCalls.at(1).Request;
    EXPECT_EQ(request.value(S("TypeMelding")).toInt(), 3);
    EXPECT_EQ(request.value(S("MeldingenVan")).toString(), S("mvInstelling"));
    EXPECT_EQ(request.value(S("MeldingenVanID")).toInt(), 1);
    // JID and PEMID name a single row and are 0 when a whole list is prepared. The execute calls
    // of a send run fill them in.
    EXPECT_EQ(request.value(S("JID")).toInt(), 0);
    EXPECT_EQ(request.value(S("PEMID")).toInt(), 0);
    EXPECT_TRUE(request.value(S("NeedBatch")).toBool());
    EXPECT_EQ(request.value(S("DatabaseRegName")).toString(), FDM->DatabaseName());
    EXPECT_EQ(Column(form->CDSMeldingen(), "PEM_ID"), QStringList{S("121")});

    FCalls.clear();
    combo->setFocus();
    // The key event is sent straight to the combo, so the test does not depend on the window
    // really having the keyboard focus. sendEvent returns after the event is handled, and the
    // result can be checked at once.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(combo, &escape);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(Child<QLabel>(form, "AleTypeMelding")->text().isEmpty());
    ASSERT_EQ(Calls("prepare").size(), 1);
    EXPECT_EQ(Calls("prepare").first().Request.value(S("TypeMelding")).toInt(), -1);
    // Back to the five rows that the institution shows without a type filter.
    EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 5);
}

TEST_F(PersonaVerzendenTest, PlageNotificationsAreListedOnlyInThePlagePeriod)
{
    // The date is moved before the screen opens, because the rows are prepared on opening. 20
    // November lies after the last day of the period, 15 November, so plage notification 122 drops
    // out and four of the five rows remain.
    FServer.Server().SetServerDateTime(QDateTime(QDate(2025, 11, 20), QTime(9, 0)));
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Column(form->CDSMeldingen(), "PEM_ID").contains(S("122")));
    EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 4);
    EXPECT_EQ(Child<QLabel>(form, "LPlage")->text(),
              S("Meldingen van het type plage worden pas getoond in de periode 01/09 t.e.m. 15/11"));
}

TEST_F(PersonaVerzendenTest, ARunWithNoRowTickedSendsNothingAndSaysZonder)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // Ticking all first shows that ASelectNone really clears ticks, and does not just find none
    // set.
    Trigger(form, "ASelectAll");
    EXPECT_EQ(Column(form->CDSMeldingen(), "J_BOOLEAN1"), QStringList(5, S("+")));
    Trigger(form, "ASelectNone");
    FCalls.clear();
    FDialogs.Clear();
    Trigger(form, "ASend");
    // No row means no execute call, so this test needs no platform. The closing message still
    // comes, and "zonder" is right as nothing failed.
    EXPECT_TRUE(Calls("execute").isEmpty());
    ASSERT_EQ(FDialogs.Count(), 1) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(FDialogs.Last().Text, S("Versturen meldingen beëindigd zonder fouten."));
    EXPECT_EQ(FDialogs.Last().Type, mtInformation);
    // The result: the check column gone, no row (none was ticked), the
    // actions off until the choice changes.
    EXPECT_TRUE(form->SendingModus());
    EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 0);
    for (const char* a : {"ASelectAll", "ASelectNone", "ASend"})
        EXPECT_FALSE(Enabled(form, a)) << a;
    // Any change of the choice ends the result view and prepares again. Index 10 is the plage
    // type, which has a row on the fixture's date of 6 October, so sending is possible again.
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(10);
    EXPECT_FALSE(form->SendingModus());
    EXPECT_TRUE(Enabled(form, "ASend"));
}

// The tick's own column goes while the run's result shows and comes back
// after; the other columns keep their order both times.
TEST_F(PersonaVerzendenTest, TheSendingModeDropsTheTickColumnAndKeepsTheColumnOrder)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    auto* grid = Child<TQumoDBgrid>(form, "GMeldingen");
    ASSERT_NE(grid, nullptr);
    // The ten columns that must stay in this order. With the tick column in front there are
    // eleven, hence the 11 and 10 in the checks below.
    const QStringList volgorde{S("PS_NAAM"),  S("PS_VOORNAAM"),      S("PS_STAMBOEKNUMMER"), S("PS_CODE"),
                               S("Meldingtype"), S("IS_CODE"),       S("PEM_AANGEMAAKTOP"),  S("AANGEMAAKTDOOR"),
                               S("Omgeving"),    S("Status")};
    // Gives the first n visible columns in upper case. Columns further to the right are not
    // compared; a tick column that stayed would still show, as it would stand first among the ten.
    auto eerste = [grid](int n) {
        QStringList kolommen;
        for (const QString& veld : grid->VisibleColumns())
            kolommen << veld.toUpper();
        return kolommen.mid(0, n);
    };
    // The expected names are raised to upper case as well, so the comparison does not depend on
    // how the grid spells a field name.
    auto hoofd = [](const QStringList& namen) {
        QStringList result;
        for (const QString& naam : namen)
            result << naam.toUpper();
        return result;
    };
    EXPECT_EQ(eerste(11), hoofd(QStringList{S("J_BOOLEAN1")} + volgorde));
    // Without ticks the run sends nothing, so the result view is reached without a platform.
    Trigger(form, "ASelectNone");
    FDialogs.Clear();
    Trigger(form, "ASend");
    ASSERT_TRUE(form->SendingModus());
    EXPECT_EQ(eerste(10), hoofd(volgorde));
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(10);
    ASSERT_FALSE(form->SendingModus());
    EXPECT_EQ(eerste(11), hoofd(QStringList{S("J_BOOLEAN1")} + volgorde));
}

TEST_F(PersonaVerzendenTest, ASendRunReachesThePlatformAndShowsEachOutcome)
{
    ASSERT_TRUE(StartPlatform());
    // Bart De Wilde is known at the platform; Katrien Van Acker's id is
    // refused; Sofie Martens' notification goes to an environment whose
    // address answers nothing; Pieter Coppens' to one without an address.
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'weiger00-0000-4000-8000-000000000001' WHERE PS_ID = 1"));
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'kapot000-0000-4000-8000-000000000003' WHERE PS_ID = 3"));
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'pc000000-0000-4000-8000-000000000004' WHERE PS_ID = 4"));
    // The first three rows go to environment 3, the loopback platform, and 204 to environment 4,
    // for which no address is set. Each belongs to another staff member, so the peer can choose
    // its answer by the Persona id in the path.
    MKaartMelding(201, 2, 3);
    MKaartMelding(202, 1, 3);
    MKaartMelding(203, 3, 3);
    MKaartMelding(204, 4, 4);
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(7);
    ASSERT_EQ(form->CDSMeldingen()->RecordCount(), 4);
    // Taken before the run, to be compared afterwards with the PEM_BATCHID that is stored with the
    // notifications.
    const int batch = form->CDSMeldingen()->FieldByName(S("BATCHID"))->AsInteger();
    Tick(form->CDSMeldingen(), {201, 202, 203, 204});
    FCalls.clear();
    FDialogs.Clear();
    Trigger(form, "ASend");

    // One execute per ticked row, with the row's ids.
    const QList<TJobCall> executes = Calls("execute");
    // One call for each of the four rows, also for 204: that it has no address comes out while the
    // job runs, not on the screen.
    ASSERT_EQ(executes.size(), 4);
    QList<int> sent;
    for (const TJobCall& c : executes) {
        EXPECT_EQ(c.JobID, form->JobID());
        EXPECT_GT(c.Request.value(S("JID")).toInt(), 0);
        // The execute request names its row by JID and PEMID. The type is left at 0 there,
        // although type 7 is chosen on the screen.
        EXPECT_EQ(c.Request.value(S("TypeMelding")).toInt(), 0);
        sent << c.Request.value(S("PEMID")).toInt();
    }
    // Sorted, as the test is about which rows are sent and not about their order.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (QList<int>{201, 202, 203, 204}));

    // The outcomes are read from the table and not from the screen, so they show what the server
    // has stored.
    const auto status = [this](int pemID) {
        return Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = %1").arg(pemID)).toInt();
    };
    const auto response = [this](int pemID) {
        return Value(S("SELECT PEM_RESPONSE FROM PERSONAMELDING WHERE PEM_ID = %1").arg(pemID)).toString();
    };
    // Four outcomes from one run: 2 for the accepted request, 4 for the refused one with the
    // platform's reason in the response, 5 for 203, whose request did arrive but got no usable
    // result, and 3 for 204, which could not be sent. One failing row does not stop the others.
    EXPECT_EQ(status(201), 2) << response(201).toStdString();
    EXPECT_EQ(status(202), 4) << response(202).toStdString();
    EXPECT_TRUE(response(202).contains(S("De M-kaart is niet gekend"))) << response(202).toStdString();
    EXPECT_EQ(status(203), 5) << response(203).toStdString();
    EXPECT_EQ(status(204), 3);
    EXPECT_TRUE(response(204).contains(S("PersonaURL_Acceptatie"))) << response(204).toStdString();
    // The batch number is stored with failed notifications too, not just with the accepted one.
    for (int id : {201, 202, 203, 204})
        EXPECT_EQ(Value(S("SELECT PEM_BATCHID FROM PERSONAMELDING WHERE PEM_ID = %1").arg(id)).toInt(), batch);

    // The platform got the request class's body on its path.
    QStringList paths;
    // Three requests for four rows, because 204 never leaves the server. The body is checked for
    // the accepted request, which is recognised by the start of its Persona id.
    for (int i = 0; i < 3; ++i) {
        const QJsonObject r = QJsonDocument::fromJson(FPeer->ReadLine()).object();
        paths << r.value(S("method")).toString() + S(" ") + r.value(S("path")).toString();
        if (r.value(S("path")).toString().contains(S("6c2f0d7e"))) {
            EXPECT_EQ(QJsonDocument::fromJson(r.value(S("body")).toString().toUtf8()).object().value(S("m_kaart")),
                      QJsonValue(true));
        }
    }
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (QStringList{S("PUT /personalia/v3/persoon/6c2f0d7e-3b91-4f1a-9b43-0e5d2a7c8f10/m_kaart"),
                                  S("PUT /personalia/v3/persoon/kapot000-0000-4000-8000-000000000003/m_kaart"),
                                  S("PUT /personalia/v3/persoon/weiger00-0000-4000-8000-000000000001/m_kaart")}));

    // The result: errors, so "met" as a warning; the rows coloured by status.
    ASSERT_FALSE(FDialogs.Records().isEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Versturen meldingen beëindigd met fouten."));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(form->CDSMeldingen()->RecordCount(), 4);
    // Status 4 and status 0 have a colour of their own. Status 9, which no row here has, gets the
    // same green as 2, so an unknown status falls back to that colour.
    EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::StatusColor(4), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::StatusColor(0), QColor(0xFF, 0x96, 0x64));
    EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::StatusColor(2), QColor(0xB7, 0xFC, 0x96));
    EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::StatusColor(9), QColor(0xB7, 0xFC, 0x96));
}

TEST_F(PersonaVerzendenTest, EachSentNotificationIsPrintedAndMailedAsItsOwnInstitutionAsks)
{
    // The mail server has to be known before the run, since the mails go out during it.
    ASSERT_TRUE(StartMailServer());
    QTemporaryDir out;
    // The answer is set up before the run too, because the question comes up while ASend is still
    // busy.
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    TPersonaVersturenMeldingenBaseForm* form = SentFromTheGroup(out.filePath(S("fiche.pdf")));
    ASSERT_NE(form, nullptr);
    for (int id : {301, 302, 303})
        EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = %1").arg(id)).toInt(), 2) << id;
    // Two copies for De Zonnebloem's, one for Sint-Michiels'; no dialog.
    EXPECT_EQ(form->PrintedCopies(), (QList<int>{20, 20, 10}));
    // The fiches are printed under one file name. The text is checked for 303, the notification of
    // Sint-Michiels and the last in the list of prints.
    const QString text = Pdftext::Text(out.filePath(S("fiche.pdf")));
    EXPECT_TRUE(text.contains(S("Fiche Persona melding 303"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Wijziging M-kaart:"))) << text.toStdString();
    // De Zonnebloem's two notifications are mailed, each with its own fiche.
    const QList<QJsonObject> mails = Mails(2);
    ASSERT_EQ(mails.size(), 2);
    QStringList seen;
    for (const QJsonObject& mail : mails) {
        const QString to = mail.value(S("to")).toString();
        // Keeps the part of the address before the @. From "Ann <ann.smets@host>" the first
        // section leaves "Ann <ann.smets" and the second "ann.smets"; an address without angle
        // brackets passes the second step unchanged.
        seen << to.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('<'), -1);
        // The mails may come in either order, so the recipient decides which fiche is expected:
        // 301 for Bart De Wilde, 302 for the other.
        if (to.contains(S("bart.dewilde"))) {
            EXPECT_EQ(mail.value(S("subject")).toString(), S("Persona melding Wijziging M-Kaart - Bart De Wilde"));
            EXPECT_TRUE(mail.value(S("plain")).toString().startsWith(S("Dag Bart De Wilde, zie bijlage.")))
                << mail.value(S("plain")).toString().toStdString();
            EXPECT_EQ(AttachmentNames(mail), QStringList{S("PersonaMelding_301.pdf")});
        } else {
            EXPECT_EQ(AttachmentNames(mail), QStringList{S("PersonaMelding_302.pdf")});
        }
    }
    seen.sort();
    EXPECT_EQ(seen, (QStringList{S("ann.smets"), S("bart.dewilde")}));
    const QStringList texts = FDialogs.Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.startsWith(S("Afdruk Persona meldingen_")); }))
        << texts.join(S(" / ")).toStdString();
    EXPECT_EQ(texts.last(), S("Versturen meldingen beëindigd zonder fouten."));
}

TEST_F(PersonaVerzendenTest, ThePrintDialogShowsBeforeTheFirstPrintOnly)
{
    QTemporaryDir out;
    // The dialog, when it shows, is closed at once: that print is cancelled.
    QTimer closer;
    // The print dialog runs its own event loop inside the trigger, and the timer keeps firing in
    // it. Without this the run would wait for a user. A modal widget that is not a QDialog is left
    // alone.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
    });
    closer.start(50);
    // The kept setting asks for the dialog.
    TPersonaVersturenMeldingenBaseForm* probe = OpenFromMenu("Persona|Verzenden meldingen|Instellingsgroep");
    ASSERT_NE(probe, nullptr);
    // The setting is stored by one screen, which is then deleted, and read by the next. It
    // therefore has to pass through the kept settings and cannot come from the same object.
    probe->SetShowPrintDialog(true);
    probe->SaveFormSettings();
    delete probe;
    TPersonaVersturenMeldingenBaseForm* form = SentFromTheGroup(out.filePath(S("fiche.pdf")));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ShowPrintDialog());
    // The size is asserted before the entries are read by index. A cancelled first print is
    // counted as well, so there are still three.
    ASSERT_EQ(form->PrintedCopies().size(), 3);
    // An entry is ten times the number of copies, plus one when the dialog was shown: 20 is two
    // copies without the dialog, 21 the same with it. The remainder by ten is therefore the
    // dialog's part.
    EXPECT_EQ(form->PrintedCopies().at(0) % 10, 1) << "the dialog before the first print";
    EXPECT_EQ(form->PrintedCopies().at(1) % 10, 0);
    EXPECT_EQ(form->PrintedCopies().at(2) % 10, 0);
}

TEST_F(PersonaVerzendenTest, ATokenEnvironmentSendsTheSealedTokenAndKeepsItOutOfTheNotification)
{
    ASSERT_TRUE(StartPlatform());
    // The token in plain text, used for the checks below. The setting holds it in sealed form, and
    // the server has to unseal it for the request's header.
    const QString token = S("persona-toegang-2718281828");
    FServer.Server().SetServerSetting(S("PersonaURL_PROD"), S("https://127.0.0.1:%1").arg(FPeer->Port()));
    FServer.Server().SetServerSetting(S("PersonaToken_PROD"), Secrets::Seal(token));
    MKaartMelding(401, 2, 1);
    // E2EPROD uses a token too, and has none: the reason names the setting.
    FServer.Server().SetServerSetting(S("PersonaURL_E2EPROD"), S("https://127.0.0.1:%1").arg(FPeer->Port()));
    MKaartMelding(402, 2, 2);
    // Moved to staff member 1, so that the two notifications belong to different people; that
    // member then gets a Persona id of his own.
    Exec(S("UPDATE PERSONAMELDING SET PEM_PERSONEEL_FK = 1 WHERE PEM_ID = 402"));
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'ab000000-0000-4000-8000-000000000001' WHERE PS_ID = 1"));
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(7);
    Tick(form->CDSMeldingen(), {401, 402});
    FDialogs.Clear();
    Trigger(form, "ASend");
    // One line is enough: 401 is the notification that reaches the peer, while 402 stops on the
    // server for lack of a token.
    const QJsonObject received = QJsonDocument::fromJson(FPeer->ReadLine()).object();
    EXPECT_EQ(received.value(S("authorization")).toString(), S("Bearer ") + token);
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = 401")).toInt(), 2);
    // The same status as a missing address: the server's settings kept the notification from being
    // sent.
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = 402")).toInt(), 3);
    EXPECT_TRUE(Value(S("SELECT PEM_RESPONSE FROM PERSONAMELDING WHERE PEM_ID = 402"))
                    .toString()
                    .contains(S("PersonaToken_E2EPROD")));
    // Searching for the first part of the token also finds a shortened copy. Both stored texts are
    // covered, the request and the response, and the dialogs are checked after this.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONAMELDING WHERE PEM_RESPONSE LIKE '%persona-toegang%' "
                      "OR PEM_REQUESTDATA LIKE '%persona-toegang%'"))
                  .toInt(),
              0);
    EXPECT_FALSE(FDialogs.Texts().join(S("|")).contains(token));
}

TEST_F(PersonaVerzendenTest, AnIdConsultationStoresThePersonaIdOfTheStaffMember)
{
    ASSERT_TRUE(StartPlatform());
    // The Persona id is emptied first, so that the value found at the end can only come from this
    // run.
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = NULL WHERE PS_ID = 3"));
    // The object that the notification refers to through PEM_PERSONAID_FK goes in before it. Its
    // status starts at 3, so the 1 at the end shows that the run changed it.
    Exec(S("INSERT INTO PERSONAID (PID_ID, PID_PERSONEEL_FK, PID_TYPE, PID_DATA_FK, PID_STATUS) "
           "VALUES (601, 3, 1, 3, 3)"));
    Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
           "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_PERSONAID_FK, PEM_REQUESTDATA) "
           "VALUES (601, 3, 1, 0, 2, 0, 0, 3, 601, '{}')"));
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // Index 0 is a real type, the consultation of an id, and not the choice for all types, which
    // is -1.
    Child<QComboBox>(form, "cbTypeMelding")->setCurrentIndex(0);
    ASSERT_EQ(form->CDSMeldingen()->RecordCount(), 1);
    Tick(form->CDSMeldingen(), {601});
    Trigger(form, "ASend");
    const QJsonObject received = QJsonDocument::fromJson(FPeer->ReadLine()).object();
    // Method 2 of the notification becomes a GET. As the staff member has no Persona id yet, the
    // path carries another number of the person and ends in /id.
    EXPECT_EQ(received.value(S("method")).toString(), S("GET"));
    EXPECT_EQ(received.value(S("path")).toString(), S("/personalia/v3/persoon/88022712367/id"));
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = 601")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT PS_PERSONAID FROM PERSONEEL WHERE PS_ID = 3")).toString(),
              S("9d3a0000-0000-4000-8000-880227123670"));
    // The object's status: known at the platform.
    EXPECT_EQ(Value(S("SELECT PID_STATUS FROM PERSONAID WHERE PID_ID = 601")).toInt(), 1);
}

TEST_F(PersonaVerzendenTest, JobFiveOhEightSendsOnlyForAUserWithASendingScreensRight)
{
    MKaartMelding(501, 2, 3);
    // The first user may use a Persona screen, but not one of the four that send. The second has
    // no more than the right to read one sending screen, and that is enough for the job.
    FServer.CreateUser(S("zonder"), {{S("TPersonaMeldingForm"), TQumoDBForm::RightRead | 4}});
    FServer.CreateUser(S("verzender"), {{S("TPSPersonaVersturenMeldingenPerSGForm"), TQumoDBForm::RightRead}});
    TPersonaSendMeldingenJobDataRequest request;
    // Just the notification's id is filled in, as no screen has prepared rows here. The same data
    // is used for the three calls below.
    request.SetPEMID(501);
    const QVariant data = Serverjobs::CreateJobData({request.ToJsonString(true)});
    const auto zonder = FServer.Login(S("zonder"));
    EXPECT_THROW(Serverjobs::ExecuteJob(*zonder, 508, -1, data), Exception);
    // The refusal comes before anything is changed: the notification still waits and can be sent
    // by the second user.
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = 501")).toInt(), 0);
    const auto verzender = FServer.Login(S("verzender"));
    // No address on this server: processed, and refused for that reason.
    const QString result = Serverjobs::ExecuteJob(*verzender, 508, -1, data);
    // A notification that cannot be sent is no exception: the job returns a text with the reason
    // and stores status 3. An exception is kept for a call that the job does not accept.
    EXPECT_TRUE(result.startsWith(S("Persona melding 501 kon niet verzonden worden: Qumo fout"))) << result.toStdString();
    EXPECT_TRUE(result.contains(S("PersonaURL_E2ETEST"))) << result.toStdString();
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = 501")).toInt(), 3);
    // Once processed it is no longer waiting: a second send is refused.
    EXPECT_THROW(Serverjobs::ExecuteJob(*verzender, 508, -1, data), Exception);
}

TEST_F(PersonaVerzendenTest, TheDetailsTabShowsTheCurrentNotification)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    // The row is made current while the Selectie tab still shows, so the label may not fill yet.
    // It does so when the Details tab opens.
    ASSERT_TRUE(form->CDSMeldingen()->Locate(S("PEM_ID"), 121));
    auto* tabs = Child<QTabWidget>(form, "PCMeldingen");
    EXPECT_EQ(tabs->tabText(0), S("Selectie"));
    EXPECT_EQ(tabs->tabText(1), S("Details"));
    EXPECT_TRUE(Child<QLabel>(form, "LDetails")->text().isEmpty());
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>(form, "LDetails")->text(), S("De Wilde Bart: Wijzigen verblijfplaats"));
    // The cursor moves while the Details tab is open, and the label has to follow without a change
    // of tab.
    ASSERT_TRUE(form->CDSMeldingen()->Locate(S("PEM_ID"), 122));
    EXPECT_EQ(Child<QLabel>(form, "LDetails")->text(), S("Claes Lies: Melden plage"));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(Child<QLabel>(form, "LDetails")->text().isEmpty());
}

TEST_F(PersonaVerzendenTest, TheMailBodyFillsThePlaceholdersWhateverTheirCase)
{
    // MailBody is static, so no screen is needed. A text that is empty or holds nothing but white
    // space gives the standard text with the type's name in it; any other text is kept as it is,
    // line breaks included, with each placeholder filled.
    const struct
    {
        const char* Text;
        const char* Body;
    } cases[] = {
        {"Beste {ps_voornaam} {PS_NAAM},\r\nzie bijlage", "Beste Bart De Wilde,\r\nzie bijlage"},
        {"{Ps_Naam} en {PS_NAAM}", "De Wilde en De Wilde"},
        {"", "Beste,\r\n\r\nGelieve in bijlage de Persona melding plage te vinden"},
        {"  \r\n ", "Beste,\r\n\r\nGelieve in bijlage de Persona melding plage te vinden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPersonaVersturenMeldingenBaseForm::MailBody(S(c.Text), S("plage"), S("De Wilde"), S("Bart")),
                  S(c.Body))
            << c.Text;
}

TEST_F(PersonaVerzendenTest, TheSettingsPageKeepsWhetherThePrintDialogShows)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ShowPrintDialog());
    TPersonaVersturenMeldingenSettingsFrame frame;
    // The frame needs its form before Load, as it takes the current values from it and later saves
    // to it.
    frame.SetForm(form);
    EXPECT_EQ(frame.GetTabCaption(), S("Persona versturen meldingen"));
    frame.Load();
    auto* box = Child<QCheckBox>(&frame, "CBShowPrintDialog");
    EXPECT_EQ(box->text(), S("Printdialoog tonen voor afdrukken"));
    // Loading sets the box but must not count as a change by the user.
    EXPECT_FALSE(frame.Modified());
    box->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    // Save hands the value to the open form. It is SaveFormSettings that keeps it for later
    // screens, which the reopened one proves.
    frame.Save();
    EXPECT_TRUE(form->ShowPrintDialog());
    form->SaveFormSettings();
    delete form;
    TPersonaVersturenMeldingenBaseForm* again = OpenFromMenu();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ShowPrintDialog());
}

} // namespace

TEST_F(PersonaVerzendenTest, TheStaffLinkOpensThePersonaCardOfTheRowsStaffMember)
{
    TPersonaVersturenMeldingenBaseForm* form = OpenFromMenu();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rows = form->CDSMeldingen();
    // The link works on the current row, so 121, a notification of Bart De Wilde, is made current
    // first.
    ASSERT_TRUE(rows->Locate(S("PEM_ID"), 121));
    auto* card = dynamic_cast<TPersonaPersoneelForm*>(form->OpenFormLink(S("Personeel Persona")));
    ASSERT_NE(card, nullptr);
    // The card must open on the staff member, id 2, and not on the notification's own id, 121.
    EXPECT_EQ(card->CDSPersona()->FieldByName(S("PS_ID"))->AsInteger(), 2);
    EXPECT_EQ(card->CDSPersona()->FieldByName(S("NaamVoornaam"))->AsString(), S("De Wilde Bart"));
}
