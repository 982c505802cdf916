// The guidance cases of a pupil, opened from the pupil list on Lotte
// Peeters: what is listed, the creator and count lines, the period filter,
// the levels, the involved-person dialog, the mail to the pedagogical team
// and the link to the interventions of a case.

#include "Dlgllopersoon.h"
#include "Dlgmailpedagogischteam.h"
#include "Frmllobegeleiding.h"
#include "Frmllointerventie.h"
#include "Pupilcaretest.h"

#include "Pdftext.h"
#include <QTemporaryDir>

#include "db/Qumoclientdataset.h"
#include "messaging/Messengers.h"
#include "net/Mailer.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// BG_ID values of the three cases the tests find on the pupil. The expected lists further down
// spell the same numbers as text, so a changed id has to be changed in both forms.
constexpr int cRemediering = 13361;
constexpr int cClb = 13362;
constexpr int cTraject = 13363;

// One message as the replaced transport received it. The SMTP settings handed to that transport
// are not kept.
struct TMail
{
    QString To, Subject;
    QStringList Body;
};

// Fixture that keeps mail inside the test: every messenger the manager makes through the factory
// writes to FMails, so a test can read what would have been sent.
class LlobegeleidingTest : public TPupilcareTest
{
protected:
    LlobegeleidingTest() : TPupilcareTest("LlobegeleidingTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        // The factory is called when the code under test asks for a mail messenger, so it has to
        // be in place before a test triggers the mail action. Both lambdas capture the fixture
        // itself.
        MessengerManager().MailMessengerFactory = [this] {
            auto messenger = std::make_unique<TMailMessenger>();
            messenger->Transport = [this](const TSMTPSettings&, const QString& to, const QString& subject,
                                          const QStringList& body) { FMails.append({to, subject, body}); };
            return messenger;
        };
    }

    void TearDown() override
    {
        // The factory holds a pointer to this fixture, which is destroyed after the test. Left in
        // place, a later mail would write to an object that no longer exists.
        MessengerManager().MailMessengerFactory = nullptr;
        TPupilcareTest::TearDown();
    }

    TLLOBegeleidingForm* Open() { return OpenOp<TLLOBegeleidingForm>(Lotte); }

    // Acts on the mail dialog once it shows.
    static void BijMailDialoog(std::function<void(TMailPedagogischTeamForm&)> actie)
    {
        // The zero timer fires once an event loop runs, and here that is the loop of the modal
        // dialog. The call must therefore come before the trigger that opens the dialog, and the
        // action must close the dialog, because the trigger does not return until then. A failing
        // ASSERT leaves the lambda and not the test.
        QTimer::singleShot(0, [actie] {
            auto* dialoog = dynamic_cast<TMailPedagogischTeamForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialoog, nullptr);
            actie(*dialoog);
        });
    }

    QList<TMail> FMails;
};

TEST_F(LlobegeleidingTest, TheCasesWithTheirCreatorAndCountLinesAndThePeriodFilter)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLLOBegeleidingFrame* frame = form->Frame();
    TQumoClientDataSet* cds = frame->CDSLLOLeerlingBegeleiding();
    EXPECT_EQ(frame->RolFilter(), 0x1FFFE);
    // The comparison includes the order of the rows: 13363 comes first, so the list is not sorted
    // by id.
    EXPECT_EQ(Waarden(*cds, "BG_ID"), (QStringList{S("13363"), S("13361"), S("13362")}));
    // Both labels describe the current record, so each check of them follows a Locate.
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cTraject));
    EXPECT_EQ(frame->AangemaaktLabel()->text(), S("Aangemaakt door: QUMOSOFT"));
    EXPECT_EQ(frame->InterventieInfo()->text(), S("Geen interventies"));
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cRemediering));
    EXPECT_EQ(frame->AangemaaktLabel()->text(), S("Aangemaakt door: Sofie Martens"));
    EXPECT_EQ(frame->InterventieInfo()->text(), S("2 interventies tussen 07/10/2026 en 01/12/2026"));
    EXPECT_EQ(cds->FieldByName(S("BG_TYPE"))->AsString(), S("LEER"));
    EXPECT_EQ(cds->FieldByName(S("BG_SUBTYPE"))->AsString(), S("REMED"));
    // The update goes straight to the database, past the rows the data set already holds, so
    // Refresh is needed before the label can show it. Creator 777 leads to the fixed text for a
    // name that cannot be found instead of an empty label.
    Exec(S("UPDATE LEERLINGBEGELEIDING SET BG_AANGEMAAKTDOOR = 777 WHERE BG_ID = 13362"));
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cClb));
    EXPECT_EQ(frame->AangemaaktLabel()->text(), S("Aangemaakt door: !!!Niet beschikbaar!!!"));

    // Work date 17/12/2026: last school year is 01/09/2025 to 30/06/2026.
    Trigger(form, "APeriode2");
    EXPECT_EQ(Waarden(*cds, "BG_ID"), QStringList{S("13363")});
    // The period actions replace each other and do not add up: after the single case of APeriode2
    // this one gives the other two, and APeriode0 brings back all three.
    Trigger(form, "APeriode1");
    EXPECT_EQ(Waarden(*cds, "BG_ID"), (QStringList{S("13361"), S("13362")}));
    Trigger(form, "APeriode0");
    EXPECT_EQ(cds->RecordCount(), 3);
}

TEST_F(LlobegeleidingTest, AFollowerSeesOnlyTheCasesOfHisRolesAndLevels)
{
    // The data set is opened on the teacher's own connection without a form, so the rows missing
    // here were not hidden by screen code.
    auto verbinding = Leerkracht("TLLOBegeleidingForm");

    TQumoClientDataSet cds(S("DSPLLOLeerlingBegeleiding"), verbinding);
    cds.ParamByName(S("LL_ID"))->SetValue(Lotte);
    cds.Open();
    // Role 1 only: the care case (type of role 3) is not his to read.
    EXPECT_EQ(Waarden(cds, "BG_ID"), (QStringList{S("13363"), S("13361")}));
    // 13361 was readable a moment ago and nothing but BG_READONLY changes, so the level alone
    // removes it from the list. It limits reading, not just editing.
    Exec(S("UPDATE LEERLINGBEGELEIDING SET BG_READONLY = 3 WHERE BG_ID = 13361"));
    cds.Refresh();
    EXPECT_EQ(Waarden(cds, "BG_ID"), QStringList{S("13363")});
}

TEST_F(LlobegeleidingTest, NewCasesTakeTheUsersLevelsAndAHigherOneIsCapped)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingBegeleiding();
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("BG_NIVEAU"))->AsInteger(), 4);
    EXPECT_EQ(cds->FieldByName(S("BG_READONLY"))->AsInteger(), 5);
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOONTYPE2"))->AsInteger(), 0);
    // A level above the user's own is brought back to it: 99 typed in the edit leaves 4 in the
    // field, the same value the new record started with.
    Tik(Control<QLineEdit>(form, "EMachtigingsNiveau"), S("99"));
    EXPECT_EQ(cds->FieldByName(S("BG_NIVEAU"))->AsInteger(), 4);
    cds->FieldByName(S("BG_TYPE_FK"))->SetAsInteger(3);
    cds->FieldByName(S("BG_OMSCHRIJVING"))->SetAsString(S("Nieuwe begeleiding"));
    ASSERT_TRUE(form->PostRecord()) << FDialogs.Texts().join(S("|")).toStdString();
    // Read back from the database to see what was really stored. The pupil key 1 was never set by
    // the test, so it comes from the form. The creator is compared as positive only, which keeps
    // the test free of a fixed user id.
    EXPECT_EQ(Rows(S("SELECT BG_NIVEAU, BG_READONLY, BG_LEERLING_FK, CASE WHEN BG_AANGEMAAKTDOOR > 0 THEN 1 ELSE 0 END FROM LEERLINGBEGELEIDING "
                     "WHERE BG_OMSCHRIJVING = 'Nieuwe begeleiding'")),
              QStringList{S("4|5|1|1")});
    // A type whose subtypes exclude the chosen one clears it.
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cRemediering));
    // This case has subtype REMED, which belongs to type LEER. Moving it to type 4 has to empty
    // the subtype at once, before any post, or a type could be stored with a subtype of another
    // type.
    ASSERT_TRUE(form->EditRecord());
    cds->FieldByName(S("BG_TYPE_FK"))->SetAsInteger(4);
    EXPECT_TRUE(cds->FieldByName(S("BG_SUBTYPE_FK"))->IsNull());
    ASSERT_TRUE(form->CancelRecord());
}

TEST_F(LlobegeleidingTest, ThePersonDialogOffersOnlyExternalAddressesWithoutSchool)
{
    TLLOBegFicheSelectPersoonForm zonder;
    // -1 stands for no school, which leaves one kind of person to choose from.
    zonder.SetSC_ID(-1);
    EXPECT_EQ(zonder.CBTypePersoon()->count(), 1);
    EXPECT_EQ(zonder.CBTypePersoon()->itemText(0), S("Externe adressen"));
    // A kind that is not offered falls back to one that is: 3 becomes 1, the external addresses.
    zonder.SetTYPE(3);
    EXPECT_EQ(zonder.TYPE(), 1);

    TLLOBegFicheSelectPersoonForm met;
    met.SetSC_ID(1);
    ASSERT_EQ(met.CBTypePersoon()->count(), 3);
    // Type 0 is what a record without an involved person holds. With a school the dialog turns it
    // into 3, so the fallback depends on whether there is a school.
    met.SetTYPE(0);
    EXPECT_EQ(met.TYPE(), 3);
    // The key has a meaning only within the kind set before it: key 1 under type 3 is a person,
    // while the last test of these cases gets a bus company for key 1 under type 1.
    met.SetPTR(1);
    EXPECT_EQ(met.PTR(), 1);
    EXPECT_EQ(met.TEXT(), S("Van Acker Katrien"));
    met.SetTYPE(1);
    met.SetPTR(2);
    EXPECT_EQ(met.PTR(), 2);
}

TEST_F(LlobegeleidingTest, TheTeamMailGoesToTheTickedMembersWithTheCasesText)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingBegeleiding();
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cClb));
    BijMailDialoog([](TMailPedagogischTeamForm& dialoog) {
        EXPECT_EQ(dialoog.Ontvangers()->count(), 1);
        EXPECT_EQ(dialoog.Ontvangers()->item(0)->text(), S("SMA - Martens Sofie - sofie.martens@zonnedal.be -  "));
        // The test ticks nobody and still expects a mail, so a member with an address has to be
        // ticked when the dialog opens.
        dialoog.SetBerichtOntvangers({S("Graag opvolgen")});
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
    });
    // Returns after the dialog has closed, so the message and the mail can be checked directly.
    Trigger(form, "AMailPedagogischTeam");
    EXPECT_EQ(FDialogs.Last().Text, S("Bericht verzonden..."));
    // ASSERT and not EXPECT, because first() may not be called on an empty list.
    ASSERT_EQ(FMails.size(), 1);
    EXPECT_EQ(FMails.first().To, S("sofie.martens@zonnedal.be"));
    EXPECT_EQ(FMails.first().Subject, S("LLVolg begeleiding: Lotte Peeters - 6A - Socio-emotionele begeleiding"));
    // The typed message comes first, then a separator, then one block for each part of the case.
    // Values carry a leading space and blank lines are a single space, except the truly empty
    // string after the pupil's name. The comparison is exact, so a change in spacing fails here.
    EXPECT_EQ(FMails.first().Body,
              (QStringList{S("Bericht aan ontvanger(s):"), S(" "), S("Graag opvolgen"), S(" "), S(" ----- ----- ----- "),
                           S(" "), S("- Leerling:"), S(" Lotte Peeters"), QString(),
                           S("- Omschrijving begeleiding:"), S(" Gesprek met het CLB"), S(" "),
                           S("- Achterliggend probleem:"), S(" Zorgen over het welbevinden thuis."), S(" "),
                           S("- Besluit:"), S(" Opvolging door de zorgcoördinator."), S(" ")}));
}

TEST_F(LlobegeleidingTest, AMemberWithoutAddressIsNeverTickedAndATeamWithoutStaffIsRefused)
{
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = 3"));
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    BijMailDialoog([](TMailPedagogischTeamForm& dialoog) {
        ASSERT_EQ(dialoog.Ontvangers()->count(), 1);
        EXPECT_EQ(dialoog.Ontvangers()->item(0)->checkState(), Qt::Unchecked);
        // Selecting all has to skip a member without an address too, which leaves nobody ticked
        // and so keeps the OK button disabled.
        dialoog.SelectieAlles();
        EXPECT_EQ(dialoog.Ontvangers()->item(0)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(dialoog.findChild<QPushButton*>(S("BOK"))->isEnabled());
        dialoog.reject();
    });
    Trigger(form, "AMailPedagogischTeam");
    EXPECT_TRUE(FMails.isEmpty());

    // Without a link to a user the staff member is no longer found for the team. The form has
    // stayed open, so the team must be read again at each trigger. No dialog action is queued this
    // time, as the message is expected in place of the dialog.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 3"));
    Trigger(form, "AMailPedagogischTeam");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen data voor personen pedagogisch team"));
    EXPECT_TRUE(FMails.isEmpty());
}

TEST_F(LlobegeleidingTest, TheLinkOpensTheInterventionsOfTheCase)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->SetCheckAangemaaktDoor(false);
    ASSERT_TRUE(form->Frame()->CDSLLOLeerlingBegeleiding()->Locate(S("BG_ID"), cRemediering));
    // Starts as null, so a link that opens nothing fails at the ASSERT below: dynamic_cast of null
    // gives null.
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = form->OpenFormLink(S("Interventies")); });
    auto* interventies = dynamic_cast<TLLOInterventiePerBGForm*>(geopend);
    ASSERT_NE(interventies, nullptr);
    // These are the two interventions that the info line counts for the same case in the first
    // test.
    EXPECT_EQ(Waarden(*interventies->Frame()->CDSLLOLeerlingInterventie(), "LI_ID"),
              (QStringList{S("13371"), S("13374")}));
    // The new intervention must take its case and school from the link it was opened through,
    // since the test fills in neither.
    ASSERT_TRUE(interventies->InsertRecord());
    EXPECT_EQ(interventies->Frame()->CDSLLOLeerlingInterventie()->FieldByName(S("LI_BEGELEIDING_FK"))->AsInteger(),
              cRemediering);
    EXPECT_EQ(interventies->Frame()->CDSLLOLeerlingInterventie()->FieldByName(S("LI_SCHOOL_FK"))->AsInteger(), 1);
    ASSERT_TRUE(interventies->CancelRecord());
}

} // namespace

namespace {

TEST_F(LlobegeleidingTest, TheGuidancePrintsShowTheCasesAndTheirInterventions)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Frame()->CDSLLOLeerlingBegeleiding()->Locate(S("BG_ID"), cRemediering));
    QTemporaryDir dir;
    QStringList params;
    // Each call overwrites the list, so the checks at the end see the parameters of the last call,
    // made for the third report.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // Exports to a PDF in the temporary directory and reads its text back, so the checks cover the
    // printed result and not just the data behind it.
    const auto tekst = [&](const char* report) {
        const QString pdf = dir.filePath(S(report) + S(".pdf"));
        form->ReportExport(S(report), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    };
    const QString fiche = tekst("Fiche begeleiding");
    // The decision about the care coordinator belongs to the CLB case, not to the one located
    // above. The sheet therefore covers the pupil's cases and not just the current record.
    for (const char* s : {"Fiche begeleiding", "Lotte Peeters", "Remediëring rekenen", "Lotte mist de basis van de breuken.",
                          "Traject studiekeuze", "Opvolging door de zorgcoördinator."})
        EXPECT_TRUE(fiche.contains(S(s))) << s << "\n" << fiche.toStdString();
    const QString perCase = tekst("Interventies per begeleiding");
    EXPECT_TRUE(perCase.contains(S("Eerste remediëringsles"))) << perCase.toStdString();
    EXPECT_TRUE(perCase.contains(S("Evaluatie remediëring")));
    // The absent text matters as much as the two present ones: this report must stay limited to
    // the interventions of the located case.
    EXPECT_FALSE(perCase.contains(S("Oudercontact")));
    const QString alles = tekst("Alle begeleidingen en interventies");
    for (const char* s : {"Alle begeleidingen en interventies", "Gesprek met het CLB", "Eerste remediëringsles", "07/10/2026"})
        EXPECT_TRUE(alles.contains(S(s))) << s << "\n" << alles.toStdString();
    // The lambda refers to the local list, so it must not stay on the form beyond this test.
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("AangemaaktDoor=-1"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("LL_ID=1"))) << params.join(u',').toStdString();
}

} // namespace

namespace {

TEST_F(LlobegeleidingTest, TheInvolvedPersonComesFromTheDialogAndGoesWithItsName)
{
    TLLOBegeleidingForm* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* cds = form->Frame()->CDSLLOLeerlingBegeleiding();
    ASSERT_TRUE(cds->Locate(S("BG_ID"), cClb));
    // Queued before the click below, which blocks while the dialog is open. OK is pressed without
    // choosing anyone, so the person checked afterwards is the one the dialog starts on.
    QTimer::singleShot(0, [] {
        auto* dialoog = dynamic_cast<TLLOBegFicheSelectPersoonForm*>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        // The list has no school: only external addresses.
        EXPECT_EQ(dialoog->CBTypePersoon()->count(), 1);
        dialoog->findChild<QPushButton*>(S("BOK"))->click();
    });
    Control<QToolButton>(form, "BBetrokkenPersoon2")->click();
    // Nothing called EditRecord: taking over a person puts the data set in edit state by itself.
    EXPECT_EQ(cds->State(), TDataSetState::dsEdit);
    // Type, key and name are filled together, because the key alone does not say which kind of
    // person it refers to.
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOONTYPE2"))->AsInteger(), 1);
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOON2_FK"))->AsInteger(), 1);
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOON2"))->AsString(), S("Busbedrijf De Lijn-Oost"));
    // Emptying the name lets go of the person.
    cds->FieldByName(S("BG_BETROKKENPERSOON2"))->SetAsString(QString());
    // Type and key go back to 0 together, as in a new record, so no person stays linked behind an
    // empty name.
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOONTYPE2"))->AsInteger(), 0);
    EXPECT_EQ(cds->FieldByName(S("BG_BETROKKENPERSOON2_FK"))->AsInteger(), 0);
    ASSERT_TRUE(form->CancelRecord());
}

} // namespace
