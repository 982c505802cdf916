// The staff platform card of a staff member, opened from the staff list's
// "Persona" link on the demo school and driven through its widgets: the
// actions per person and right, the tabs' data keys and status pictures,
// the benefit tabs sharing one dataset, deleting a plage object through
// job 516, and the print without a notification.

#include "Frmpersonapersoneel.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Frapersonalog.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Peerprocess.h"
#include "Testpaths.h"
#include "db/Serverjobs.h"
#include "persona/Personaverzendjobs.h"
#include "persona/PersonaVragen.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "db/Qumoclientdataset.h"
#include "school/Schooljobs.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Formmanager.h"
#include "widgets/Notifyevents.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fixture of the card tests. Each test opens the real staff list, follows its link to the card and
// works the card's widgets, then compares what the card shows with what stands in the server's
// database. FPeer stays null unless a test calls StartPlatform, so the other tests run without a
// platform to answer them.
class PersonaPersoneelTest : public TModuleTest
{
protected:
    PersonaPersoneelTest() : TModuleTest("PersonaPersoneelTest") {}

    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the modules would be loaded into a fixture that is only half set up.
        if (HasFatalFailure())
            return;
        LoadModule("staffadmin");
        LoadModule("staffgov");
    }

    // The card of a staff member as the staff list's link opens it.
    TPersonaPersoneelForm* OpenCard(int ps, int rights = -1)
    {
        // With rights at -1 the masks stay as the forms set them; another value is put on both the
        // list and the card. The function returns a value, so it cannot use the ASSERT macros: it
        // records a failure and returns null, and callers must check the pointer themselves.
        auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        // OpenFormLink gets no staff id, only the link's name. The list must therefore stand on
        // the wanted row before the link is followed.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("PS_ID"), ps));
        if (rights != -1)
            lijst->SetRightsMask(rights);
        auto* form = dynamic_cast<TPersonaPersoneelForm*>(lijst->OpenFormLink(S("Persona")));
        EXPECT_NE(form, nullptr);
        if (form) {
            if (rights != -1) {
                // The card has already opened its data when its own mask can be set, so the main
                // dataset is closed and opened again to have the card load under the new rights.
                form->SetRightsMask(rights);
                form->CDSPersona()->Close();
                form->CDSPersona()->Open();
            }
            form->show();
        }
        return form;
    }

    // Brings an inner tab to the front, outer page first. A failed ASSERT leaves only this helper,
    // not the calling test, which then goes on with the tab that was active.
    static void ShowSheet(TPersonaPersoneelForm* form, const char* top, const char* inner)
    {
        auto* pcTop = form->PCDetails();
        QWidget* t = form->findChild<QWidget*>(S(top));
        ASSERT_NE(t, nullptr) << top;
        pcTop->setCurrentWidget(t);
        QString innerPc = S(top);
        // The inner tab control is found by swapping the first two letters of the page's name:
        // "TSVoordelen" gives "PCVoordelen". A new page must keep to this naming or the lookup
        // below fails.
        innerPc.replace(0, 2, S("PC"));
        auto* pc = form->findChild<QTabWidget*>(innerPc);
        ASSERT_NE(pc, nullptr) << innerPc.toStdString();
        QWidget* sheet = form->findChild<QWidget*>(S(inner));
        ASSERT_NE(sheet, nullptr) << inner;
        pc->setCurrentWidget(sheet);
        // ActiveSheet gives the inner sheet, not the outer page that holds it.
        ASSERT_EQ(form->ActiveSheet(), sheet);
    }

    // The loopback platform as the address of the environment E2ETEST, the
    // demo school's for these tests.
    bool StartPlatform()
    {
        // The certificate is made anew for the run and serves both ends: the peer presents it, and
        // the server gets the same file as its CA file, so that the https connection to the
        // loopback address can be verified.
        TestCertificate cert;
        QString error;
        if (!TestCertificate::Make(FCerts.path(), S("persona"), cert, &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        // The peer has to run before the settings are written, because its port goes into the
        // address and is only asked for once it has started.
        FPeer = std::make_unique<PeerProcess>(Testpaths::Path(Testpaths::DataDir, "/persona_peer.py"),
                                              QStringList{S("--tls"), cert.CertFile, cert.KeyFile});
        if (!FPeer->Started()) {
            ADD_FAILURE() << FPeer->Error().toStdString();
            return false;
        }
        FServer.Server().SetServerSetting(S("PersonaURL_E2ETEST"), S("https://127.0.0.1:%1").arg(FPeer->Port()));
        FServer.Server().SetServerSetting(S("PersonaCAFile"), cert.CertFile);
        Exec(S("UPDATE DBPARAMS SET DBP_PERSONAOMGEVING = 3 WHERE DBP_CODE = 'DBPAR'"));
        return true;
    }

    // Returns the first column of the first row, or an invalid QVariant when there is no row. With
    // toInt() a missing row and a NULL both read as 0, so an expected status other than 0 also
    // proves that the row exists.
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = FServer.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

    // Members are destroyed in reverse order, so the peer declared below goes before the directory
    // with the certificate files it was started with. Keep this order.
    QTemporaryDir FCerts;
    std::unique_ptr<PeerProcess> FPeer;

    // The three outcomes stay apart: -99 means the sheet was not found, -1 that it has no picture,
    // and a sheet without the property gives 0. A misspelt sheet name can thus not pass for a tab
    // without a picture.
    static int StatusImage(TPersonaPersoneelForm* form, const char* sheet)
    {
        QWidget* w = form->findChild<QWidget*>(S(sheet));
        return w ? w->property("statusImage").toInt() : -99;
    }
};

// The actions that must all be off for an excluded staff member. The death notification and the
// delete actions are left out; they depend on other conditions and are checked by name in the
// tests.
const char* const cMakeActions[] = {"APersonaIDOphalen", "AAanvraagPersoneelsdossier", "APersoonsgegevens",
                                    "AVerblijfplaats", "AStopzettingVerblijfplaats", "ABetalingsgegevens",
                                    "AFiscaleToestand", "AMKaart", "AIGU", "APlage", "AMultimedia",
                                    "ABedrijfswagen", "AHuisbewaarder", "AFietslease"};
const char* const cConsultActions[] = {"ARaadpleegMultimedia", "ARaadpleegHuisbewaarder", "ARaadpleegBedrijfswagen",
                                       "ARaadpleegFietslease"};

TEST_F(PersonaPersoneelTest, TheCardOpensFromTheStaffListWithItsCaptionsAndName)
{
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Steekkaart Persona"));
    EXPECT_EQ(form->TabCaption(), S("Persona"));
    EXPECT_EQ(form->CDSPersona()->FieldByName(S("NaamVoornaam"))->AsString(), S("Van Acker Katrien"));
    // Tags of the tabs: the API type on top, the id type inside.
    EXPECT_EQ(form->findChild<QWidget*>(S("TSAangifte"))->property("tag").toInt(), 2);
    // The same 12 comes back as PVW_IDTYPE when the lease is deleted, so a changed tag would also
    // change what job 516 is told.
    EXPECT_EQ(form->findChild<QWidget*>(S("TSFietslease"))->property("tag").toInt(), 12);
    EXPECT_EQ(form->ActiveSheet(), form->findChild<QWidget*>(S("TSPersoon")));
}

TEST_F(PersonaPersoneelTest, ANotificationMadeElsewhereReloadsTheCardItsOwnDoNot)
{
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    // The empty id is the starting point: the update below goes straight to the database, so the
    // open card keeps showing the old value until something reloads it.
    ASSERT_TRUE(form->CDSPersona()->FieldByName(S("PS_PERSONAID"))->AsString().isEmpty());
    Exec(S("UPDATE PERSONEEL SET PS_PERSONAID = 'p-1' WHERE PS_ID = 1"));
    // The card's own notifications reload it where they are made.
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(0, S("TPersonaMeldingForm"), S("TPersonaPersoneelForm")));
    // SendNotifyEvent returns true in both cases, so its result does not tell whether the card
    // reloaded. The field does: still empty after the card's own name as sender, "p-1" after
    // another form's name.
    EXPECT_TRUE(form->CDSPersona()->FieldByName(S("PS_PERSONAID"))->AsString().isEmpty());
    EXPECT_TRUE(Notifyevents::SendNotifyEvent(0, S("TPersonaMeldingForm"), S("TPSVoordeelAlleAardForm")));
    EXPECT_EQ(form->CDSPersona()->FieldByName(S("PS_PERSONAID"))->AsString(), S("p-1"));
    // With a Persona id the file request is off now.
    EXPECT_FALSE(Enabled(form, "AAanvraagPersoneelsdossier"));
}

TEST_F(PersonaPersoneelTest, AnExcludedStaffMemberCanMakeAndConsultNothingButPlageDeletionFollowsRowsAndRight)
{
    // Ann Smets is kept out of the platform; her plage assignment is known.
    TPersonaPersoneelForm* form = OpenCard(5);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSAangifte", "TSPlage");
    // The row must be there first. The deletion action depends on rows as well as on the right, so
    // without it the check on APlageVerwijderen would fail for another reason than the exclusion.
    ASSERT_EQ(form->CDSPlage()->RecordCount(), 1);
    for (const char* a : cMakeActions)
        EXPECT_FALSE(Enabled(form, a)) << a;
    for (const char* a : cConsultActions)
        EXPECT_FALSE(Enabled(form, a)) << a;
    EXPECT_TRUE(Enabled(form, "APlageVerwijderen"));

    // Without the delete right the plage deletion is off.
    TPersonaPersoneelForm* reader = OpenCard(5, TQumoDBForm::RightsAll & ~TQumoDBForm::RightDelete);
    // The mask keeps every right but the delete right, so the difference with the card opened
    // above comes from that one bit.
    ASSERT_NE(reader, nullptr);
    ShowSheet(reader, "TSAangifte", "TSPlage");
    EXPECT_FALSE(Enabled(reader, "APlageVerwijderen"));
    // Bart De Wilde has no plage rows: nothing to delete.
    TPersonaPersoneelForm* bart = OpenCard(2);
    ASSERT_NE(bart, nullptr);
    ShowSheet(bart, "TSAangifte", "TSPlage");
    EXPECT_TRUE(bart->CDSPlage()->IsEmpty());
    EXPECT_FALSE(Enabled(bart, "APlageVerwijderen"));
    // Making a plage is still allowed here, which shows that only the missing rows turn the
    // deletion off and not an exclusion of the person.
    EXPECT_TRUE(Enabled(bart, "APlage"));
}

TEST_F(PersonaPersoneelTest, AnInszWithoutPersonaIdAllowsTheFileRequestAPersonaIdDisablesIt)
{
    struct TCase
    {
        int PS;
        bool FileRequest;
    };
    // Staff member 1 has no Persona id yet and 2 has one. Only the file request differs between
    // them; fetching the id, the personal data and consulting stay possible for both.
    for (const TCase& c : {TCase{1, true}, TCase{2, false}}) {
        TPersonaPersoneelForm* form = OpenCard(c.PS);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(Enabled(form, "APersonaIDOphalen")) << c.PS;
        EXPECT_EQ(Enabled(form, "AAanvraagPersoneelsdossier"), c.FileRequest) << c.PS;
        EXPECT_TRUE(Enabled(form, "APersoonsgegevens")) << c.PS;
        EXPECT_TRUE(Enabled(form, "ARaadpleegFietslease")) << c.PS;
        // No date of death: no death notification.
        EXPECT_FALSE(Enabled(form, "AOverlijdensdatum")) << c.PS;
    }
    // Without the make right nothing can be made.
    TPersonaPersoneelForm* reader = OpenCard(1, TQumoDBForm::RightRead);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(Enabled(reader, "APersonaIDOphalen"));
    // Consulting is tied to the make right too: the read right alone is not enough.
    EXPECT_FALSE(Enabled(reader, "ARaadpleegMultimedia"));
}

TEST_F(PersonaPersoneelTest, TheResidenceNotificationsDataKeyIsTheCurrentResidence)
{
    // Katrien's two residences of the platform.
    Exec(S("INSERT INTO PERSONEELADRES (PA_ID, PA_PERSONEEL_FK, PA_STRAAT, PA_STRAATNR, PA_STRAATBUS, PA_GEMEENTE_FK, "
           "PA_VAN, PA_TOT) VALUES (41, 1, 'Kerkstraat', '5', NULL, 1, '2010-01-01', '2019-12-31'), "
           "(42, 1, 'Molenweg', '17', 'B', 2, '2020-01-01', NULL)"));
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSPersonalia", "TSVerblijfplaats");
    TQumoClientDataSet* vp = form->CDSVerblijfplaats();
    // The demo data may hold residences of its own, so the count is a lower bound and the rows are
    // found by their key.
    ASSERT_GE(vp->RecordCount(), 2);
    EXPECT_TRUE(Enabled(form, "AVerblijfplaats"));
    // The key follows the row the dataset stands on, not the dates: 42 is the open residence and
    // 41 ended in 2019, yet each is returned when it is the current row. The argument 2 is the id
    // type of the residence.
    ASSERT_TRUE(vp->Locate(S("PA_ID"), 42));
    EXPECT_EQ(form->CurrentDataKey(2), 42);
    ASSERT_TRUE(vp->Locate(S("PA_ID"), 41));
    EXPECT_EQ(form->CurrentDataKey(2), 41);
    // Staff members without residences cannot report one.
    TPersonaPersoneelForm* bart = OpenCard(4);
    ASSERT_NE(bart, nullptr);
    ShowSheet(bart, "TSPersonalia", "TSVerblijfplaats");
    EXPECT_FALSE(Enabled(bart, "AVerblijfplaats"));
    EXPECT_FALSE(Enabled(bart, "AStopzettingVerblijfplaats"));
}

TEST_F(PersonaPersoneelTest, SwitchingBetweenTheBenefitTabsOnlyRefiltersTheOneDataset)
{
    // Katrien gets Bart's company car and caretaker's housing besides her laptop.
    Exec(S("UPDATE VOORDEELALLEAARD SET VAA_DIENSTVERBAND_FK = 1 WHERE VAA_ID IN (2, 3)"));
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSVoordelen", "TSMultimedia");
    TQumoClientDataSet* vaa = form->CDSVoordelen();
    // The count is taken after the first benefit tab has been shown, so that opening the dataset
    // for that tab is already included. From here on it may not rise.
    const int opened = form->VoordelenOpenCount();
    ASSERT_GE(opened, 1);
    struct TCase
    {
        const char* Sheet;
        int IdType;
        int VaaID;
    };
    // Katrien now has three benefits, and each tab must leave exactly one of them: id type 10
    // leaves row 2, for example. The first tab comes back at the end to show that a filter
    // replaces the previous one instead of being added to it.
    for (const TCase& c : {TCase{"TSMultimedia", 9, 1}, TCase{"TSBedrijfswagen", 10, 2},
                           TCase{"TSHuisbewaarder", 11, 3}, TCase{"TSMultimedia", 9, 1}}) {
        ShowSheet(form, "TSVoordelen", c.Sheet);
        EXPECT_EQ(form->FilterVoordeelID(), c.IdType) << c.Sheet;
        ASSERT_EQ(vaa->RecordCount(), 1) << c.Sheet;
        EXPECT_EQ(vaa->FieldByName(S("VAA_ID"))->AsInteger(), c.VaaID) << c.Sheet;
        EXPECT_EQ(form->CurrentDataKey(c.IdType), c.VaaID) << c.Sheet;
    }
    // Four tab changes later the count is the same, so the rows came from the filter and not from
    // a new query.
    EXPECT_EQ(form->VoordelenOpenCount(), opened);
    // The laptop is known to the platform: it can be deleted there; the
    // company car is not.
    ShowSheet(form, "TSVoordelen", "TSMultimedia");
    EXPECT_TRUE(Enabled(form, "AVerwijderenMultimedia"));
    ShowSheet(form, "TSVoordelen", "TSBedrijfswagen");
    EXPECT_FALSE(Enabled(form, "AVerwijderenBedrijfswagen"));
    EXPECT_EQ(vaa->FieldByName(S("VAA_NUMMERPLAAT"))->AsString(), S("1-ABC-123"));
    ShowSheet(form, "TSVoordelen", "TSFietslease");
    // The lease does not share the benefits' dataset but has its own, so the filter on the
    // benefits plays no part here.
    ASSERT_EQ(form->CDSFietsLease()->RecordCount(), 1);
    EXPECT_EQ(form->CDSFietsLease()->FieldByName(S("PID_STATUSDESC"))->AsString(), S("Fout"));
    // An object whose last status is an error is still known to the platform and can be deleted
    // there.
    EXPECT_TRUE(Enabled(form, "AVerwijderenFietslease"));
}

TEST_F(PersonaPersoneelTest, TabsShowTheImageOfStatusTwoAndThreeOnly)
{
    // Katrien: plage waiting (3), the lease in error (2), the laptop OK (1).
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(StatusImage(form, "TSPlage"), 3);
    EXPECT_EQ(StatusImage(form, "TSFietslease"), 2);
    // Both a status of 1 and a tab without any object end up as -1, so the absence of a picture
    // does not tell whether something was reported.
    EXPECT_EQ(StatusImage(form, "TSMultimedia"), -1);
    EXPECT_EQ(StatusImage(form, "TSHuisbewaarder"), -1);
    // An outer page takes over the picture of a tab inside it: the 3 comes from the plage, the 2
    // below from the lease.
    EXPECT_EQ(StatusImage(form, "TSAangifte"), 3);
    EXPECT_EQ(StatusImage(form, "TSVoordelen"), 2);
    // Ann's plage id is OK: no picture.
    TPersonaPersoneelForm* ann = OpenCard(5);
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(StatusImage(ann, "TSPlage"), -1);
}

TEST_F(PersonaPersoneelTest, PrintingWithAnEmptyLogSaysNoNotificationIsSelected)
{
    Exec(S("DELETE FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 4"));
    TPersonaPersoneelForm* form = OpenCard(4);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LogFrame()->CDSMeldingen()->IsEmpty());
    // An empty log does not turn printing off beforehand; the refusal only comes from Print
    // itself.
    EXPECT_TRUE(form->AllowsPrint());
    QString message;
    // The message may arrive as an exception or as a dialog caught by the fixture. Both ways are
    // accepted, as only the text matters here.
    try {
        form->Print();
    } catch (const Exception& e) {
        message = e.Message();
    }
    if (message.isEmpty() && FDialogs.Count() > 0)
        message = FDialogs.Last().Text;
    EXPECT_EQ(message, S("Geem melding geslecteerd"));
    FDialogs.Clear();
}

TEST_F(PersonaPersoneelTest, TheFicheIsPrintableForAMadeNotificationOnly)
{
    Exec(S("DELETE FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 4"));
    struct TCase
    {
        int Method;
        bool Printable;
    };
    // A notification about Pieter Coppens's person (id type 1, key PS_ID).
    Exec(S("INSERT INTO PERSONAID (PID_ID, PID_PERSONEEL_FK, PID_INSTELLING_FK, PID_TYPE, PID_DATA_FK, PID_STATUS) "
           "VALUES (9401, 4, 2, 1, 4, 1)"));
    // Methods 0 and 1 can be printed, 2 and 3 cannot. Method 3 is the one the deletion tests below
    // find in the log.
    for (const TCase& c : {TCase{0, true}, TCase{1, true}, TCase{2, false}, TCase{3, false}}) {
        // Each round inserts the same PEM_ID again, so the previous row has to go first. It also
        // keeps the log at one row, which makes that row the notification being judged.
        Exec(S("DELETE FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 4"));
        Exec(S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
               "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_AANGEMAAKTOP, PEM_REQUESTDATA, PEM_PERSONAID_FK) "
               "VALUES (9401, 4, 2, 2, %1, 0, 0, 3, '2026-10-01T10:00:00.000', '{}', 9401)")
                 .arg(c.Method));
        TPersonaPersoneelForm* form = OpenCard(4);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->LogFrame()->CDSMeldingen()->RecordCount(), 1) << c.Method;
        EXPECT_EQ(form->AllowsPrint(), c.Printable) << c.Method;
        form->close();
    }
}

TEST_F(PersonaPersoneelTest, TheFichePrintsTheLogsNotificationAndItsDataFileGoesWithTheCard)
{
    Exec(S("DELETE FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 4"));
    Exec(S("INSERT INTO PERSONAID (PID_ID, PID_PERSONEEL_FK, PID_INSTELLING_FK, PID_TYPE, PID_DATA_FK, PID_STATUS) "
           "VALUES (9402, 4, 2, 1, 4, 1)"));
    // The request is built with the real class so that the stored JSON has content for the fiche
    // to print. It is bound as a parameter, which keeps its quotes out of the SQL text.
    TMeldingMKaartAanvraag vraag;
    vraag.Setm_kaart(true);
    FServer.Session()->Exec(
        S("INSERT INTO PERSONAMELDING (PEM_ID, PEM_PERSONEEL_FK, PEM_INSTELLING_FK, PEM_TYPEMELDING, PEM_METHOD, "
          "PEM_STATUS, PEM_FLAGS, PEM_OMGEVING, PEM_AANGEMAAKTOP, PEM_REQUESTDATA, PEM_PERSONAID_FK) "
          "VALUES (9402, 4, 2, 7, 1, 0, 0, 3, '2026-10-01T10:00:00.000', :REQ, 9402)"),
        {{S("REQ"), vraag.ToJsonString(true)}});
    QPointer<TPersonaPersoneelForm> form = OpenCard(4);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->LogFrame()->CDSMeldingen()->RecordCount(), 1);
    ASSERT_TRUE(form->AllowsPrint());
    QTemporaryDir out;
    const QString pdf = out.filePath(S("fiche.pdf"));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    // The output file is set on a pushed copy of the options and popped right after printing, so
    // that it does not carry over to later prints.
    pm->PushPrintOptions(true);
    pm->Options().OutputFileName = pdf;
    form->Print(S("Melding fiche"));
    pm->PopPrintOptions();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Fiche Persona melding 9402"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Wijziging M-kaart:"))) << text.toStdString();
    // The name is copied before the card is deleted, since the form can no longer be asked for it
    // afterwards.
    const QString data = form->ReportDataFileName();
    ASSERT_FALSE(data.isEmpty());
    EXPECT_TRUE(QFile::exists(data));
    // A plain delete runs the destructor at once, so the file can be checked on the next line. The
    // QPointer becomes null by itself and leaves nothing dangling.
    delete form.data();
    EXPECT_FALSE(QFile::exists(data));
}

TEST_F(PersonaPersoneelTest, DeletingAPlageObjectIsRecordedByJob516AndTheLogReloaded)
{
    TPersonaPersoneelForm* form = OpenCard(5);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSAangifte", "TSPlage");
    ASSERT_TRUE(Enabled(form, "APlageVerwijderen"));
    FDialogs.Clear();
    // No platform is started in this test, so it looks only at the recorded deletion and at the
    // log being open again, not at a notification's status.
    Trigger(form, "APlageVerwijderen");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // Institution, staff member, the plage row and its id type; the
    // session's platform text is not kept.
    EXPECT_EQ(Rows(S("SELECT PVW_INSTELLING_FK, PVW_PERSONEEL_FK, PVW_DATA_FK, PVW_IDTYPE FROM PERSONAVERWIJDERING")),
              QStringList{S("2|5|2|8")});
    EXPECT_TRUE(form->LogFrame()->CDSMeldingen()->Active());
}

TEST_F(PersonaPersoneelTest, DeletingABenefitOrLeaseSendsItsKindAndKeyToJob516)
{
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSVoordelen", "TSMultimedia");
    Trigger(form, "AVerwijderenMultimedia");
    ShowSheet(form, "TSVoordelen", "TSFietslease");
    Trigger(form, "AVerwijderenFietslease");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // Both objects have key 1, so only the id type, 9 or 12, tells them apart. Ordering by PVW_ID
    // gives the rows in the order of the two clicks.
    EXPECT_EQ(Rows(S("SELECT PVW_INSTELLING_FK, PVW_PERSONEEL_FK, PVW_DATA_FK, PVW_IDTYPE FROM PERSONAVERWIJDERING "
                     "ORDER BY PVW_ID")),
              (QStringList{S("1|1|1|9"), S("1|1|1|12")}));
    // The tab's rows were read again.
    EXPECT_TRUE(form->CDSFietsLease()->Active());
}

TEST_F(PersonaPersoneelTest, APlageDeletionIsSentToThePlatformAtOnceAndTheCardShowsItsStatus)
{
    ASSERT_TRUE(StartPlatform());
    TPersonaPersoneelForm* form = OpenCard(5);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSAangifte", "TSPlage");
    // Counted before the click, because the demo data may already hold notifications for this
    // person.
    const int before = form->LogFrame()->CDSMeldingen()->RecordCount();
    FDialogs.Clear();
    Trigger(form, "APlageVerwijderen");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    // The platform got the DELETE on the plage object's own path.
    const QJsonObject call = QJsonDocument::fromJson(FPeer->ReadLine()).object();
    EXPECT_EQ(call.value(S("method")).toString(), S("DELETE"));
    EXPECT_TRUE(call.value(S("path")).toString().endsWith(S("/plage/plage-5-2026"))) << call.value(S("path")).toString().toStdString();
    const int pem = Value(S("SELECT MAX(PEM_ID) FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 5")).toInt();
    // Kind 10 is the plage, method 3 the deletion, status 2 the result of an accepted call. On
    // failure the platform's stored answer is printed with it.
    EXPECT_EQ(TModuleTest::Rows(S("SELECT PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS, PEM_INSTELLING_FK FROM PERSONAMELDING "
                                  "WHERE PEM_ID = %1").arg(pem)),
              QStringList{S("10|3|2|2")})
        << Value(S("SELECT PEM_RESPONSE FROM PERSONAMELDING WHERE PEM_ID = %1").arg(pem)).toString().toStdString();
    EXPECT_EQ(Value(S("SELECT PID_STATUS FROM PERSONAID WHERE PID_PERSONAID = 'plage-5-2026'")).toInt(), 4);
    // The card read its log and rows again: the deletion is in the log, the
    // plage row shows its new status.
    EXPECT_EQ(form->LogFrame()->CDSMeldingen()->RecordCount(), before + 1);
    EXPECT_TRUE(form->LogFrame()->CDSMeldingen()->Locate(S("PEM_ID"), pem));
    // The object's row is not removed from the card: it stays and carries status 4, shown as
    // "Verwijderd".
    ASSERT_TRUE(form->CDSPlage()->Locate(S("PP_ID"), 2));
    EXPECT_EQ(form->CDSPlage()->FieldByName(S("Status"))->AsString(), S("Verwijderd"));
    // After an accepted deletion the log stays on its first tab; a refused one moves to the
    // details, as the next test shows.
    EXPECT_EQ(form->LogFrame()->PCLog()->currentIndex(), 0);
}

TEST_F(PersonaPersoneelTest, ARefusedDeletionShowsItsNotificationOnTheLogsDetailsTab)
{
    ASSERT_TRUE(StartPlatform());
    // The platform id is the only thing changed about the lease, and it is what the loopback
    // platform gets to see in the request. It must be changed before the card loads its rows.
    Exec(S("UPDATE PERSONAID SET PID_PERSONAID = 'weiger-fl-1' WHERE PID_PERSONAID = 'fl-1'"));
    TPersonaPersoneelForm* form = OpenCard(1);
    ASSERT_NE(form, nullptr);
    ShowSheet(form, "TSVoordelen", "TSFietslease");
    Trigger(form, "AVerwijderenFietslease");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("|")).toStdString();
    const int pem = Value(S("SELECT MAX(PEM_ID) FROM PERSONAMELDING WHERE PEM_PERSONEEL_FK = 1")).toInt();
    // Kind 14 is the lease. Status 4 marks a refusal by the platform, against 2 for an accepted
    // call and 3 in the last test, where no address is set.
    EXPECT_EQ(TModuleTest::Rows(S("SELECT PEM_TYPEMELDING, PEM_METHOD, PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = %1")
                                    .arg(pem)),
              QStringList{S("14|3|4")})
        << Value(S("SELECT PEM_RESPONSE FROM PERSONAMELDING WHERE PEM_ID = %1").arg(pem)).toString().toStdString();
    EXPECT_EQ(form->LogFrame()->PCLog()->currentIndex(), 1);
    // No Locate is done here: the card itself must have put the log on the new notification,
    // otherwise the details tab would describe another one.
    EXPECT_EQ(form->LogFrame()->CDSMeldingen()->FieldByName(S("PEM_ID"))->AsInteger(), pem);
    // The object stays known to the platform, with its error.
    EXPECT_EQ(Value(S("SELECT PID_STATUS FROM PERSONAID WHERE PID_PERSONAID = 'weiger-fl-1'")).toInt(), 2);
}

// Job 516 on the server: the right per kind of object, the staff member's
// own record, nothing kept of the session text, and an object the platform
// does not know.
TEST_F(PersonaPersoneelTest, Job516ChecksItsRightsAndRecordsOnTheServer)
{
    const QString geheim = S("sessie-geheim-42");
    // Passes only if the call throws and the message contains the fragment, so a refusal for
    // another reason counts as a failure too.
    const auto refused = [](const std::function<void()>& call, const char* fragment) {
        try {
            call();
            ADD_FAILURE() << "not refused: " << fragment;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(S(fragment))) << e.Message().toStdString();
        }
    };
    // The job data are, in order: institution, staff member, key of the row, id type and the
    // session text. So {2, 5, 2, 8, ...} is plage row 2 of staff member 5 in institution 2.
    const auto run = [](const std::shared_ptr<TCustomQumoConnection>& c, const QVariantList& data) {
        return Serverjobs::ExecuteJob(*c, Personaverzendjobs::JobPersonaVerwijdering, -1, Serverjobs::CreateJobData(data));
    };
    FServer.CreateUser(S("lezer"), {{S("TPSFietsLeaseForm"), TQumoDBForm::RightRead}});
    FServer.CreateUser(S("beheer"), {{S("TPSFietsLeaseForm"), TQumoDBForm::RightsAll}});
    FServer.CreateUser(S("kaartlezer"), {{S("TPersonaPersoneelForm"), TQumoDBForm::RightRead | 2 | 4}});
    FServer.CreateUser(S("voordelen"), {{S("TPSVoordeelAlleAardForm"), TQumoDBForm::RightsAll}});
    FServer.CreateUser(S("kaart"), {{S("TPersonaPersoneelForm"), TQumoDBForm::RightsAll}});
    const auto lezer = FServer.Login(S("lezer"));
    const auto beheer = FServer.Login(S("beheer"));
    refused([&] { run(lezer, {1, 1, 1, 12, geheim}); }, "Onvoldoende rechten");
    // The benefits need their own right; another staff member's lease is refused.
    refused([&] { run(beheer, {1, 1, 1, 9, geheim}); }, "Onvoldoende rechten");
    // This user does have the right for leases, so the refusal comes from the record check: lease
    // 1 belongs to staff member 1, not 2.
    refused([&] { run(beheer, {1, 2, 1, 12, geheim}); }, "onbekend record");
    // The card's plage delete needs the card's delete right, not the benefits'.
    refused([&] { run(FServer.Login(S("kaartlezer")), {2, 5, 2, 8, geheim}); }, "Onvoldoende rechten");
    refused([&] { run(FServer.Login(S("voordelen")), {2, 5, 2, 8, geheim}); }, "Onvoldoende rechten");
    const auto kaart = FServer.Login(S("kaart"));
    // Full rights on the card do not help either when the plage row is someone else's: row 2
    // belongs to staff member 5.
    refused([&] { run(kaart, {2, 1, 2, 8, geheim}); }, "onbekend record");
    // All refusals come before anything is written, so none of the calls above may have left a
    // row.
    EXPECT_TRUE(TModuleTest::Rows(S("SELECT * FROM PERSONAVERWIJDERING")).isEmpty());

    // Katrien's plage object was never reported: recorded, nothing sent.
    TQumoCreateMeldingResult result;
    result.FromJsonString(run(kaart, {1, 1, 1, 8, geheim}));
    // A PEMID of -1 means that no notification was made. The deletion itself is still recorded, as
    // the rows below show, and the reason is in VraagErrors.
    EXPECT_EQ(result.PEMID(), -1);
    EXPECT_FALSE(result.SuccesSend());
    EXPECT_TRUE(result.VraagErrors()->HasErrors());
    // Without a platform address the lease's notification is made and
    // fails with our own error.
    TQumoCreateMeldingResult lease;
    lease.FromJsonString(run(beheer, {1, 1, 1, 12, geheim}));
    EXPECT_FALSE(lease.SuccesSend());
    ASSERT_NE(lease.PEMID(), -1);
    EXPECT_EQ(Value(S("SELECT PEM_STATUS FROM PERSONAMELDING WHERE PEM_ID = %1").arg(lease.PEMID())).toInt(), 3);
    // Only the two accepted calls are recorded, each under the name of the user who logged in.
    const QStringList rows = TModuleTest::Rows(
        S("SELECT PVW_INSTELLING_FK, PVW_PERSONEEL_FK, PVW_DATA_FK, PVW_IDTYPE, PVW_VERANDERDDOOR FROM PERSONAVERWIJDERING "
          "ORDER BY PVW_ID"));
    EXPECT_EQ(rows, (QStringList{S("1|1|1|8|kaart"), S("1|1|1|12|beheer")}));
    // The two tables are joined without a condition, so the count runs over all pairs of rows.
    // Both hold rows by now, as checked above, so 0 really means that the session text is in
    // neither column.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PERSONAVERWIJDERING, PERSONAMELDING "
                      "WHERE PVW_VERANDERDDOOR LIKE '%geheim%' OR PEM_REQUESTDATA LIKE '%geheim%'"))
                  .toInt(),
              0);
}

} // namespace
