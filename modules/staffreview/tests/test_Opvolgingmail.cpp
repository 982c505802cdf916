// The invitation to a follow-up conversation: the calendar file byte for
// byte (the fixture the distribution's calendar library reads, see
// data/check_uitnodiging.py), the default subject and text, and the mail
// from Sofie Martens' demo conversation through a recording messenger: the
// check of the hours first, the boxes of the dialog, who is mailed and who
// attends, the attachments, and no file left behind.

#include "Frmpersoneelopvolging.h"
#include "Frmpsevaluatieoverzicht.h"
#include "Frmpsevaluatoringroep.h"
#include "Opvolgingmail.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Testpaths.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "messaging/Messengers.h"
#include "widgets/Dockform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>

namespace {

// The staff member comes first, which the tests rely on when they take Item(0). With false,
// evaluator 1 keeps the name but has an empty address.
TPersoonDatas Personen(bool evaluator1Mail = true)
{
    TPersoonDatas personen;
    const struct
    {
        int ID;
        const char* Naam;
        const char* Voornaam;
        const char* Email;
        TPersoonType Type;
    } rijen[] = {{3, "Martens", "Sofie", "sofie.martens@zonnedal.be", TPersoonType::ptPersoneelslid},
                 {1, "Van Acker", "Katrien", evaluator1Mail ? "katrien.vanacker@zonnedal.be" : "",
                  TPersoonType::ptEvaluator1},
                 {5, "Smets", "Ann", "ann.smets@zonnedal.be", TPersoonType::ptEvaluator2}};
    for (const auto& r : rijen) {
        TPersoonData& persoon = personen.Add();
        persoon.PS_ID = r.ID;
        persoon.Naam = S(r.Naam);
        persoon.Voornaam = S(r.Voornaam);
        persoon.Email = S(r.Email);
        persoon.PersoonType = r.Type;
    }
    return personen;
}

// Date and hours are held twice, as values and as display text. The default subject and text are
// checked against the display texts, so a test that wants a date or hour left out clears the text
// and not the value.
Opvolgingmail::TGesprek Gesprek()
{
    Opvolgingmail::TGesprek gesprek;
    gesprek.EV_ID = 180001;
    gesprek.TypeGevonden = true;
    gesprek.TypeOmschrijving = S("Functioneringsgesprek");
    gesprek.Gepland = QDate(2026, 11, 16);
    gesprek.VanUur = QTime(14, 0);
    gesprek.TotUur = QTime(15, 0);
    gesprek.GeplandTekst = S("16/11/2026");
    gesprek.VanUurTekst = S("14:00");
    gesprek.TotUurTekst = S("15:00");
    gesprek.PeriodeVanTekst = S("1/09/2025");
    gesprek.PeriodeTotTekst = S("31/08/2026");
    gesprek.Functie = S("Leraar secundair onderwijs");
    // A comma, a semicolon, an accented letter and a line break in one subject, so that the
    // fixture covers the characters that need care in a calendar file.
    gesprek.Onderwerp = S("Functioneren, wiskunde; één\r\nvervolg");
    return gesprek;
}

// In this calendar file a property name and its value are on separate lines, the value on a
// continuation line that starts with a space. The tests therefore look up a name and read the line
// after it. A file that ends with CR LF gives an empty last element.
QStringList Lijnen(const QByteArray& bestand)
{
    return QString::fromUtf8(bestand).split(S("\r\n"));
}

struct TMail
{
    QString To;
    QString Subject;
    QStringList Body;
    QList<TMailAttachment> Bijlagen;
};

class OpvolgingMailTest : public TModuleTest
{
protected:
    OpvolgingMailTest() : TModuleTest("OpvolgingMailTest") {}

    void PrepareServer() override { Exec(S("UPDATE DIENSTVERBAND SET DV_FLAGS = 1 WHERE DV_ID IN (2, 6)")); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffadmin");
        LoadModule("staffreview");
        // Every messenger made during the test gets a Transport that records the mail instead of
        // sending it. The lambda holds a plain pointer because the unique_ptr is moved out on
        // return; the object stays where it is, and the Transport is part of it.
        MessengerManager().MailMessengerFactory = [this] {
            auto messenger = std::make_unique<TMailMessenger>();
            TMailMessenger* m = messenger.get();
            messenger->Transport = [this, m](const TSMTPSettings&, const QString& to, const QString& subject,
                                             const QStringList& body) {
                // The attachments are stored along with the mail, so the tests can look at them
                // after the temporary files are gone.
                FMails.append({to, subject, body, m->Attachments()});
            };
            return messenger;
        };
        // A snapshot to compare with afterwards. The temporary directory is shared, so leftovers
        // of another run may be there and an empty list can't be expected.
        FVoor = Tijdelijk();
    }

    void TearDown() override
    {
        // The factory captures this fixture and the manager is reached through a global call, so
        // it must let go of the factory before the fixture is destroyed.
        MessengerManager().MailMessengerFactory = nullptr;
        TModuleTest::TearDown();
    }

    static QStringList Tijdelijk()
    {
        return QDir(QDir::tempPath()).entryList({S("qumo-opvolging-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Walks the way a user would: from the evaluators' form to its master browser, from record 2
    // there to the staff list, and from employment 4 to the follow-up form, placed on conversation
    // 180001. Null is returned when a form on the way didn't open, so callers have to check.
    TPersoneelOpvolgingForm* Open()
    {
        auto* evaluatoren = OpenFromMenu<TPSEvaluatorInGroepISForm>();
        if (!evaluatoren)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(evaluatoren->GetMasterBrowserForm());
        EXPECT_TRUE(instellingen && instellingen->MainDataSet()->Locate(S("IS_ID"), 2));
        QPointer<TQumoForm> lijst;
        Qumodlg::RunAction([&] { lijst = instellingen->OpenDefaultFormLink(); });
        auto* personeel = dynamic_cast<TQumoDBForm*>(lijst.data());
        EXPECT_TRUE(personeel && personeel->MainDataSet()->Locate(S("DV_ID"), 4));
        if (!personeel)
            return nullptr;
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = personeel->OpenFormLink(S("Opvolging")); });
        auto* opvolging = dynamic_cast<TPersoneelOpvolgingForm*>(form.data());
        EXPECT_NE(opvolging, nullptr);
        if (opvolging) {
            Mgrdock::ShowQumoForm(*opvolging);
            EXPECT_TRUE(opvolging->CDSGesprekken()->Locate(S("EV_ID"), 180001));
        }
        return opvolging;
    }

    QList<TMail> FMails;
    QStringList FVoor;
};

} // namespace

TEST(Opvolgingmail, TheCalendarFileIsTheFixtureByteForByte)
{
    QFile fixture(Testpaths::Path(Testpaths::DataDir, "/opvolging_uitnodiging.vcs"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The time stamp has a fixed offset of 3600 seconds, one hour ahead of UTC, so the bytes don't
    // depend on the time zone of the machine.
    const QByteArray bestand =
        Opvolgingmail::KalenderBestand(Gesprek(), Personen(), S("Functioneringsgesprek op 16/11/2026 : Functioneren, "
                                                                 "wiskunde; één"),
                                       true, false, QDateTime(QDate(2026, 11, 10), QTime(9, 30), QTimeZone(3600)));
    EXPECT_EQ(bestand.toStdString(), fixture.readAll().toStdString());
}

TEST(Opvolgingmail, OrganizerAttendeesAndDescriptionByWhoIsMailed)
{
    Opvolgingmail::TGesprek gesprek = Gesprek();
    gesprek.TypeGevonden = false;
    gesprek.Onderwerp.clear();
    // The two booleans say whether evaluator 1 and evaluator 2 are mailed. Without a found type
    // the description falls back to the word "gesprek", and without a subject nothing follows it.
    const QStringList lijnen = Lijnen(Opvolgingmail::KalenderBestand(gesprek, Personen(false), S("x"), false, true,
                                                                     QDateTime::currentDateTimeUtc()));
    EXPECT_FALSE(lijnen.contains(S("ORGANIZER"))) << "no organizer without an address";
    EXPECT_EQ(lijnen.at(lijnen.indexOf(S("DESCRIPTION")) + 1), S(" :Personeel opvolging: gesprek"));
    // The staff member and evaluator 2 attend, evaluator 1 (not mailed) not.
    EXPECT_EQ(lijnen.count(S("ATTENDEE")), 2);
    EXPECT_TRUE(lijnen.contains(S(" ;CN=\"Ann Smets\"")));
    EXPECT_FALSE(lijnen.contains(S(" ;CN=\"Katrien Van Acker\"")));
    EXPECT_TRUE(lijnen.last().isEmpty()) << "the last line ends with CR LF too";
}

TEST(Opvolgingmail, TheDefaultSubjectAndText)
{
    const TPersoonDatas personen = Personen();
    Opvolgingmail::TGesprek gesprek = Gesprek();
    // A subject without special characters, as this test is about how the parts are put together.
    gesprek.Onderwerp = S("Functioneren");
    EXPECT_EQ(Opvolgingmail::StandaardOnderwerp(gesprek), S("Functioneringsgesprek op 16/11/2026 : Functioneren"));
    // The lines are compared exactly, spacing included: "Datum:" has no space after the colon
    // while the others do.
    EXPECT_EQ(Opvolgingmail::StandaardTekst(gesprek, personen),
              (QStringList{S("Data gesprek:"), QString(), S("Personeelslid : Sofie Martens"), S("Datum:16/11/2026"),
                           S("Van uur: 14:00"), S("tot uur: 15:00"), S("Functie: Leraar secundair onderwijs"),
                           S("Onderwerp: Functioneren"), S("Over periode van 1/09/2025 tot 31/08/2026"),
                           S("Evaluator1 : Katrien Van Acker"), S("Evaluator2 : Ann Smets")}));
    gesprek.TypeGevonden = false;
    gesprek.GeplandTekst.clear();
    gesprek.Onderwerp.clear();
    EXPECT_EQ(Opvolgingmail::StandaardOnderwerp(gesprek), S("Personeel opvolging gesprek"));
    TPersoonDatas zonderEvaluatoren;
    // Only the staff member is left, so the evaluator lines drop out and the period becomes the
    // last line.
    zonderEvaluatoren.Add() = personen.Item(0);
    gesprek.VanUurTekst.clear();
    const QStringList tekst = Opvolgingmail::StandaardTekst(gesprek, zonderEvaluatoren);
    EXPECT_FALSE(tekst.contains(S("Van uur: "))) << "only a filled hour";
    EXPECT_EQ(tekst.last(), S("Over periode van 1/09/2025 tot 31/08/2026"));
    // Types from the ids, in the order staff member, evaluator 1, 2.
    EXPECT_EQ(Opvolgingmail::TypeVan(3, 3, 1, 5), TPersoonType::ptPersoneelslid);
    EXPECT_EQ(Opvolgingmail::TypeVan(1, 3, 1, 5), TPersoonType::ptEvaluator1);
    EXPECT_EQ(Opvolgingmail::TypeVan(5, 3, 1, 5), TPersoonType::ptEvaluator2);
    // Person 1 is both evaluators here. The first match in the order decides, so the result is
    // evaluator 1.
    EXPECT_EQ(Opvolgingmail::TypeVan(1, 3, 1, 1), TPersoonType::ptEvaluator1);
}

TEST_F(OpvolgingMailTest, WithoutHoursNothingIsReadNorShown)
{
    Exec(S("UPDATE PERSONEELEVALUATIE SET EV_VANUUR = NULL WHERE EV_ID = 180001"));
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    bool getoond = false;
    // Fires inside the event loop of a modal dialog, should one open, and rejects it; otherwise
    // the test would hang in the trigger below. When no dialog opens it fires in processEvents,
    // finds no modal widget and leaves getoond false.
    QTimer::singleShot(0, form, [&getoond] {
        if (auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            getoond = true;
            dialoog->reject();
        }
    });
    form->AMail()->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen uren van/tot ingevuld. Gelieve eerst de uren in te vullen.")});
    QCoreApplication::processEvents();
    EXPECT_FALSE(getoond);
    EXPECT_TRUE(FMails.isEmpty());
}

TEST_F(OpvolgingMailTest, TheInvitationGoesToTheTickedAddresseesWithItsCalendarFileAndDescription)
{
    // Person 1 is evaluator 1, Katrien Van Acker. The address is removed before the form opens,
    // which should leave her box without an address and disabled.
    Exec(S("UPDATE PERSONEEL SET PS_EMAIL = NULL WHERE PS_ID = 1"));
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Taken from the field as the screen shows it, so the expected subject follows the date format
    // in use.
    const QString datum = form->CDSGesprekken()->FieldByName(S("EV_DATUMGEPLAND"))->DisplayText();
    QStringList tekst;
    Modaldialogs::OnModal<TOpvolgingMailForm>([&](TOpvolgingMailForm& dialoog) {
        QCheckBox* ps = dialoog.CBPersoon(TPersoonType::ptPersoneelslid);
        QCheckBox* ev1 = dialoog.CBPersoon(TPersoonType::ptEvaluator1);
        QCheckBox* ev2 = dialoog.CBPersoon(TPersoonType::ptEvaluator2);
        EXPECT_EQ(ps->text(), S("&Personeelslid Sofie Martens (sofie.martens@zonnedal.be)"));
        EXPECT_TRUE(ps->isEnabled() && ps->isChecked());
        EXPECT_EQ(ev1->text(), S("Evaluator &1 Katrien Van Acker"));
        EXPECT_FALSE(ev1->isEnabled()) << "no e-mail address";
        EXPECT_TRUE(ev2->isEnabled() && ev2->isChecked());
        EXPECT_TRUE(dialoog.CBPersoon(TPersoonType::ptIMCP)->isHidden());
        EXPECT_TRUE(dialoog.CBPDF()->isChecked());
        EXPECT_EQ(dialoog.EDOnderwerp()->text(),
                  S("Functioneringsgesprek op %1 : Functioneren schooljaar 2025-2026").arg(datum));
        // Evaluator 2 has an address and starts ticked. Unticking leaves the staff member as the
        // only one to mail.
        ev2->setChecked(false);
        // The text is read before accept, while the dialog still exists, and must come back
        // unchanged as the body of the mail.
        tekst = dialoog.Lijnen();
        dialoog.accept();
    });
    form->AMail()->trigger();
    EXPECT_EQ(FDialogs.Texts().join(u'|').toStdString(), "");
    ASSERT_EQ(FMails.size(), 1);
    const TMail& mail = FMails.first();
    EXPECT_EQ(mail.To, S("sofie.martens@zonnedal.be"));
    EXPECT_EQ(mail.Subject, S("Functioneringsgesprek op %1 : Functioneren schooljaar 2025-2026").arg(datum));
    EXPECT_EQ(mail.Body, tekst);
    EXPECT_EQ(tekst.first(), S("Data gesprek:"));
    // The text names evaluator 1 although no mail goes there; being mailed counts for the
    // attendees in the calendar file, not for this text.
    EXPECT_TRUE(tekst.contains(S("Evaluator1 : Katrien Van Acker")));
    // The calendar file comes first, then the PDF that goes along because its box was ticked. The
    // size is asserted because both are read by index.
    ASSERT_EQ(mail.Bijlagen.size(), 2);
    EXPECT_EQ(mail.Bijlagen.at(0).FileName, S("ICalEntry.vcs"));
    EXPECT_EQ(mail.Bijlagen.at(1).FileName, S("GepersFuncBeschr.pdf"));
    EXPECT_TRUE(mail.Bijlagen.at(1).Data.startsWith("%PDF"));
    const QStringList ical = Lijnen(mail.Bijlagen.at(0).Data);
    EXPECT_EQ(ical.at(ical.indexOf(S("UID")) + 1), S(" :PERSONEELEVALUATIE-180001"));
    // Date and time of the conversation as local time, without the Z that would mark UTC: 14:00
    // becomes 140000.
    EXPECT_EQ(ical.at(ical.indexOf(S("DTSTART")) + 1), S(" :20261116T140000"));
    EXPECT_EQ(ical.at(ical.indexOf(S("DTEND")) + 1), S(" :20261116T150000"));
    EXPECT_FALSE(ical.contains(S("ORGANIZER")));
    EXPECT_EQ(ical.count(S("ATTENDEE")), 1) << "evaluator 2 unticked, evaluator 1 not mailed";
    EXPECT_TRUE(ical.contains(S(" ;CN=\"Sofie Martens\"")));
    // The file holds a backslash and the letter n between type and subject, not a real line break,
    // which would split the value over two lines.
    EXPECT_EQ(ical.at(ical.indexOf(S("DESCRIPTION")) + 1),
              S(" :Personeel opvolging: Functioneringsgesprek\\nFunctioneren schooljaar 2025-2026"));
    EXPECT_EQ(Tijdelijk(), FVoor) << "the temporary files went with the hand-over";
}

TEST_F(OpvolgingMailTest, CancellingSendsNothingAndLeavesNoFile)
{
    TPersoneelOpvolgingForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The dialog is closed without accepting. The snapshot below then shows that no temporary file
    // of this run is left either.
    Modaldialogs::OnModal<TOpvolgingMailForm>([](TOpvolgingMailForm& dialoog) { dialoog.reject(); });
    form->AMail()->trigger();
    EXPECT_TRUE(FMails.isEmpty());
    EXPECT_EQ(Tijdelijk(), FVoor);
}
