// The late-arrival desk on the demo school, opened from its menu entry: a
// fixture identity card put in and taken out of the reader, each handled
// once; the half days an absence covers; the absence stored with code,
// half day and reason; the text message to the flagged parents through a
// recording gateway; the note printed with its parameters; and what a
// failing store, an unknown code or an unknown card leave.

#include "Frmtelaatregistratie.h"
#include "Kaartregels.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "messaging/Messengers.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Lotte Peeters (pupil 1, enrolment 1 in 6A of the primary school): both
// parents receive text messages.
constexpr auto cLotte = "14031200246";
// Enrolment id used as AF_INUIT_FK. The SQL strings below repeat it as a literal 1, so both have
// to change together.
constexpr int cLotteIU = 1;
// The id expected in AF_CODE_FKP when the desk stores its preselected code L. It is also the value
// put back into the look-up after a bad code was typed.
constexpr int cLCode = 15;
// Lars Jacobs (pupil 4): no text messages.
constexpr auto cLars = "14013000111";
// The one day on which the form's clock runs. The queries and the expected rows spell it out as
// '2026-12-17', so moving this date means moving those literals too.
const QDate cDag(2026, 12, 17);

// Writes each message as "number|lines" to a list owned by the fixture, so a test can compare the
// exact texts and their order. The list must outlive the messenger.
class TRecordingSMS : public TSMSMessenger
{
public:
    explicit TRecordingSMS(QStringList* sent) : FSent(sent) {}
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override
    {
        // A number starting with 000 plays the part of a gateway failure. The exception comes
        // before the append, so a message that failed is never in the list.
        if (recipient.GetAddress().startsWith(QLatin1String("000")))
            throw Exception(S("Onbereikbaar nummer"));
        *FSent << recipient.GetAddress() + S("|") + lines.join(S("/"));
        return msSent;
    }

private:
    QStringList* FSent;
};

// Puts a file-driven card reader and a recording gateway in place of the configured ones for the
// length of one test. A test drives the desk by changing the card file, setting the clock and
// calling Tik itself, instead of waiting for the timer.
class TelaatTest : public TModuleTest
{
protected:
    TelaatTest() : TModuleTest("TelaatTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        LoadModule("badges");
        // The fixture and Eidcard share this one reader, so a later SetFileName acts as putting in
        // or taking out a card. The empty name means no card.
        FLezer = std::make_shared<TEIDFileReader>(QString());
        Eidcard::SetReader(FLezer);
        // The list has to be taken before Clear, because TearDown registers these definitions
        // again.
        FGateways = MessengerManager().Definitions();
        MessengerManager().Clear();
        // The factory captures the fixture and makes a new messenger on each call. All of them
        // write to the same FSms, so messages from several sends end up in one list.
        MessengerManager().RegisterMessenger({S("Opname"), mtSMSTools, S("Opnemende SMS-dienst"), TMessageKind::mkSMS,
                                              {}, [this] { return std::make_unique<TRecordingSMS>(&FSms); }});
    }

    void TearDown() override
    {
        // Drops the recording definition first, since its factory points at this fixture, and then
        // restores the saved gateways.
        MessengerManager().Clear();
        for (const TMessengerDefinition& definition : FGateways)
            MessengerManager().RegisterMessenger(definition);
        Eidcard::SetReader(nullptr);
        TModuleTest::TearDown();
    }

    // Opens the desk with a fixed clock, by default in the morning. The clock belongs to the form,
    // so it can only be set once the form exists. The result may be null, which the callers check
    // with ASSERT_NE.
    TTelaatRegistratieForm* Open(const QTime& tijd = QTime(9, 10))
    {
        auto* form = OpenFromMenu<TTelaatRegistratieForm>(true);
        if (form)
            Zet(form, tijd);
        return form;
    }

    // Can be called again on an open form to move the time on. The date stays cDag, so a test can
    // pass noon but not midnight.
    static void Zet(TTelaatRegistratieForm* form, const QTime& tijd)
    {
        form->Klok = [tijd] { return QDateTime(cDag, tijd); };
    }

    // A card with the national number in the reader.
    void Kaart(const char* rijksregisternummer)
    {
        // One file per national number, so different cards do not overwrite each other. The chip
        // number and surname are the same on every card: only the national number tells the pupils
        // apart.
        const QString file = FDir.filePath(S("kaart_%1.json").arg(S(rijksregisternummer)));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(QJsonObject{{S("id"), QJsonObject{{S("NationalNumber"), S(rijksregisternummer)},
                                                                  {S("ChipNumber"), S("534C494E0000AA01")},
                                                                  {S("Surname"), S("Leerling")}}}})
                      .toJson());
        // Closing flushes the JSON to disk before the reader is told about the file; otherwise it
        // could read an incomplete card.
        out.close();
        FLezer->SetFileName(file);
    }
    void GeenKaart() { FLezer->SetFileName(QString()); }

    // Today's absences of one enrolment, a row per string with the columns joined by "|". The
    // filter is on the start date, so an absence that began yesterday and still runs is not in the
    // result.
    QStringList Afwezigheden(int iu = cLotteIU)
    {
        return Rows(S("SELECT AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_VANWEEKDAG, AF_COMMENTAAR "
                      "FROM AFWEZIGHEID WHERE AF_INUIT_FK = %1 AND AF_VAN = '2026-12-17' ORDER BY AF_ID")
                        .arg(iu));
    }

    std::shared_ptr<TEIDFileReader> FLezer;
    QList<TMessengerDefinition> FGateways;
    QStringList FSms;
    QTemporaryDir FDir;
};

TEST(Telaatregels, TheHalfDaysAnAbsenceCovers)
{
    const QDate d = cDag;
    const struct
    {
        // The half days are 1 for the morning and 2 for the afternoon, and both ends count. VanUur
        // matters only on the first day and TotUur only on the last: a span from two days ago,
        // half 2, to two days ahead, half 1, still covers this morning.
        QDate Van;
        int VanUur;
        QDate Tot;
        int TotUur;
        int Dagdeel;
        bool Gedekt;
    } gevallen[] = {
        // yesterday until this morning: the morning, not the afternoon
        {d.addDays(-1), 1, d, 1, 1, true},
        {d.addDays(-1), 1, d, 1, 2, false},
        // from this afternoon on: not the morning
        {d, 2, d.addDays(3), 2, 1, false},
        {d, 2, d.addDays(3), 2, 2, true},
        // today only, one half day or both
        {d, 1, d, 1, 1, true},
        {d, 1, d, 1, 2, false},
        {d, 2, d, 2, 1, false},
        {d, 1, d, 2, 2, true},
        // a span around today, and one that ended yesterday
        {d.addDays(-2), 2, d.addDays(2), 1, 1, true},
        {d.addDays(-3), 1, d.addDays(-1), 2, 1, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Kaartregels::DektDagdeel(g.Van, g.VanUur, g.Tot, g.TotUur, d, g.Dagdeel), g.Gedekt)
            << g.Van.toString(Qt::ISODate).toStdString() << " " << g.VanUur << " " << g.Tot.toString(Qt::ISODate).toStdString()
            << " " << g.TotUur << " dagdeel " << g.Dagdeel;

    // Noon itself belongs to the afternoon: one second earlier is still half day 1.
    EXPECT_EQ(Kaartregels::Dagdeel(QTime(11, 59, 59)), 1);
    EXPECT_EQ(Kaartregels::Dagdeel(QTime(12, 0)), 2);
    // The seconds are cut off, not rounded, and the trailing space lets the user type the reason
    // straight after the time.
    EXPECT_EQ(Kaartregels::RedenBegin(QTime(8, 5, 40)), S("08:05 "));
}

TEST(Telaatregels, TheTextMessageAndItsRecipients)
{
    EXPECT_EQ(Kaartregels::TelaatSms(S("Peeters"), S("Lotte"), S("  08:40 bus  ")), S("Te laat: Peeters Lotte, reden: 08:40 bus"));
    // The fixed part "Te laat: Peeters Lotte, reden: " takes 31 characters, so 129 of the 200 x's
    // remain in a message of 160.
    const QString lang = Kaartregels::TelaatSms(S("Peeters"), S("Lotte"), QString(200, QLatin1Char('x')));
    EXPECT_EQ(lang.size(), 160);
    EXPECT_TRUE(lang.startsWith(S("Te laat: Peeters Lotte, reden: xxx")));

    const struct
    {
        // As the rows show, 0x100000 selects the father's number and 0x200000 the mother's. A
        // blank number is dropped without falling back on the other parent, and the bits of
        // 0x16000000 select nobody.
        int Vlaggen;
        const char* Vader;
        const char* Moeder;
        QStringList Nummers;
    } gevallen[] = {
        {0x300000, "0471 12 34 56", "0472 65 43 21", {S("0471 12 34 56"), S("0472 65 43 21")}},
        {0x200000, "0471 12 34 56", "0472 65 43 21", {S("0472 65 43 21")}},
        {0x200000, "0471 12 34 56", "   ", {}},
        {0x100000, "", "0472 65 43 21", {}},
        {0x16000000, "0475 12 34 56", "0476 65 43 21", {}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Kaartregels::SmsOntvangers(g.Vlaggen, S(g.Vader), S(g.Moeder)), g.Nummers) << g.Vlaggen;
        // Looks at the flags alone. With 0x200000 and a blank number a message is possible
        // although the list of recipients is empty.
        EXPECT_EQ(Kaartregels::SmsMogelijk(g.Vlaggen), (g.Vlaggen & 0x300000) != 0) << g.Vlaggen;
    }
}

TEST_F(TelaatTest, ACardIsHandledOnceAndTheLateArrivalIsStoredWithItsMessageAndNote)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LBStatus()->text(), S("Geen kaart"));
    EXPECT_TRUE(form->Timer()->isActive());
    // The tests call Tik directly, so the interval is checked here and no step depends on half a
    // second passing.
    EXPECT_EQ(form->Timer()->interval(), 500);
    for (QWidget* w : {static_cast<QWidget*>(form->LEInschrijving()), static_cast<QWidget*>(form->LECode()),
                       static_cast<QWidget*>(form->EReden()), static_cast<QWidget*>(form->BVerwerken())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The frame stays centred.
    form->resize(900, 500);
    EXPECT_EQ(form->Kaart()->x(), (form->width() - form->Kaart()->width()) / 2);

    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), S("Geen kaart"));
    Kaart(cLotte);
    form->Tik();
    // The timer must go on while a card is in, because a tick is also how the form notices that
    // the card was taken out.
    EXPECT_TRUE(form->Timer()->isActive());
    EXPECT_EQ(form->LBStatus()->text(), QString());
    EXPECT_EQ(form->LEInschrijving()->Text(), S("6A"));
    EXPECT_TRUE(form->LEInschrijving()->isEnabled());
    EXPECT_EQ(form->LECode()->Text(), S("L"));
    EXPECT_EQ(form->EReden()->text(), S("09:10 "));
    EXPECT_TRUE(form->BVerwerken()->isEnabled());
    EXPECT_TRUE(form->CBSms()->isEnabled());
    EXPECT_EQ(form->LBDatum()->text(), S("17/12/2026"));
    EXPECT_EQ(form->LBDagdeel()->text(), S("Voormiddag"));

    // The card stays in: nothing happens again.
    Typing::Type(form->EReden(), S("09:10 bus te laat"));
    // A tick that handled the card anew would put the reason back to "09:10 " and lose what the
    // user typed.
    form->Tik();
    form->Tik();
    EXPECT_EQ(form->EReden()->text(), S("09:10 bus te laat"));

    // The note's parameters and text.
    const QString pdf = FDir.filePath(S("briefje.pdf"));
    // Exported before the button is clicked, so the note has to get its values from the form and
    // not from a stored absence.
    form->ReportExport(S("Afwezigheidsbriefje"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"Lotte Peeters", "6A", "17/12/2026", "dagdeel 1", "Afwezigheidscode: L", "09:10 bus te laat"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();

    QStringList gedrukt;
    QStringList parameters;
    // Keeps the name of the report and returns false. The lambda refers to a local list, so it
    // must not be called after this test has ended.
    form->OnBeforePrint = [&gedrukt](TQumoForm&, const QString& rapport) {
        gedrukt << rapport;
        return false;
    };
    form->CBBriefje()->setChecked(true);
    form->CBSms()->setChecked(true);
    form->BVerwerken()->click();
    EXPECT_EQ(gedrukt, QStringList{S("Afwezigheidsbriefje")});
    EXPECT_EQ(FSms, (QStringList{S("0471 12 34 56|Te laat: Peeters Lotte, reden: 09:10 bus te laat"),
                                 S("0472 65 43 21|Te laat: Peeters Lotte, reden: 09:10 bus te laat")}));
    // Reads as code 15, from 17 December half day 1 until the same half day, weekday 0, then the
    // reason. A late arrival covers just the half day in which the card was put in.
    EXPECT_EQ(Afwezigheden(), QStringList{S("%1|2026-12-17|1|2026-12-17|1|0|09:10 bus te laat").arg(cLCode)});
    // Checks only that a user was recorded with the row, not which one.
    EXPECT_FALSE(Value(S("SELECT AF_VERANDERDDOOR FROM AFWEZIGHEID WHERE AF_INUIT_FK = 1 AND AF_VAN = '2026-12-17'"))
                     .toString()
                     .isEmpty());
    // Back to waiting, the card still in.
    EXPECT_EQ(form->LBStatus()->text(), S("Geen kaart"));
    EXPECT_FALSE(form->CDSInstelling()->Active());
    EXPECT_FALSE(form->LEInschrijving()->isEnabled());
    EXPECT_EQ(form->LEInschrijving()->GetLookupID(), -1);
    EXPECT_TRUE(form->EReden()->text().isEmpty());
    EXPECT_FALSE(form->LECode()->isEnabled());
    // The form has let go of the card's data although the reader still holds the card. That
    // difference is what the next tick must not mistake for a new insertion.
    EXPECT_FALSE(form->Kaart()->HaveCard());
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), S("Geen kaart")) << "the same insertion is not handled twice";

    // Taken out, put in again: now the morning is taken.
    GeenKaart();
    // This tick is needed: the form learns of the removal only when it looks. Without it the same
    // card would seem never to have left.
    form->Tik();
    Kaart(cLotte);
    form->Tik();
    // The row stored above now covers the morning. Its code and reason are shown, but the fields
    // stay locked so that no second absence can be made.
    EXPECT_EQ(form->LBStatus()->text(), S("Er is reeds een afwezigheid (L) geregistreerd."));
    EXPECT_EQ(form->EReden()->text(), S("09:10 bus te laat"));
    EXPECT_FALSE(form->EReden()->isEnabled());
    EXPECT_FALSE(form->BVerwerken()->isEnabled());
    EXPECT_EQ(FSms.size(), 2);
}

TEST_F(TelaatTest, TheHalfDayIsTakenAtTheInsertionAndCoveringAbsencesBlockIt)
{
    // Yesterday until this morning, with a code the desk does not list.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_COMMENTAAR) "
           "SELECT 95001, 1, MIN(AC_ID), '2026-12-16', 1, '2026-12-17', 1, 0, 0, 'ziek' FROM ABSENTIECODE "
           "WHERE AC_INSTELLING_FK = 1 AND AC_ZEROZU <> 'L'"));
    // 08:30 falls in half day 1, the last one covered by the absence inserted above, so the desk
    // must refuse.
    auto* form = Open(QTime(8, 30));
    ASSERT_NE(form, nullptr);
    Kaart(cLotte);
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), S("Er is reeds een ongekende afwezigheid geregistreerd."));
    EXPECT_EQ(form->EReden()->text(), S("ziek"));
    EXPECT_FALSE(form->BVerwerken()->isEnabled());

    // The screen stays open past noon: the next card is an afternoon one.
    GeenKaart();
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), S("Geen kaart"));
    // The half day follows from the clock at the tick that finds the card. 13:05 gives half day 2,
    // which the absence ending this morning no longer covers.
    Zet(form, QTime(13, 5));
    Kaart(cLotte);
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), QString());
    EXPECT_EQ(form->LBDagdeel()->text(), S("Namiddag"));
    EXPECT_EQ(form->EReden()->text(), S("13:05 "));
    form->BVerwerken()->click();
    // Only the new row is listed, since the inserted absence starts on the 16th. The reason is the
    // untouched "13:05 " with its trailing space.
    EXPECT_EQ(Afwezigheden(), (QStringList{S("%1|2026-12-17|2|2026-12-17|2|0|13:05 ").arg(cLCode)}));
    EXPECT_TRUE(FSms.isEmpty()) << "not asked";
}

TEST_F(TelaatTest, NoMessageWithoutAFlaggedNumberAndNoneForAPupilWithoutFlags)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kaart(cLars);
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), QString());
    EXPECT_FALSE(form->CBSms()->isEnabled());

    // Only the mother flagged, her number blank: enabled and ticked, nothing sent.
    GeenKaart();
    form->Tik();
    // 2097152 is 0x200000, the mother's flag. The pupil is changed while no card is in, so the
    // next insertion reads the new values.
    Exec(S("UPDATE LEERLING SET LL_FLAGS = 2097152, LL_MOEDERGSM = '   ' WHERE LL_ID = 1"));
    Kaart(cLotte);
    form->Tik();
    ASSERT_TRUE(form->CBSms()->isEnabled());
    form->CBSms()->setChecked(true);
    form->BVerwerken()->click();
    EXPECT_TRUE(FSms.isEmpty());
    EXPECT_EQ(Afwezigheden().size(), 1);

    // A message that cannot leave: the absence is stored all the same and
    // the user hears of it.
    Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_INUIT_FK = 1 AND AF_VAN = '2026-12-17'"));
    // The number is not blank, so it counts as a recipient, and its 000 prefix makes the recording
    // gateway throw. The delete above frees the morning, which would otherwise block the card.
    Exec(S("UPDATE LEERLING SET LL_MOEDERGSM = '000 11' WHERE LL_ID = 1"));
    GeenKaart();
    form->Tik();
    Kaart(cLotte);
    form->Tik();
    form->CBSms()->setChecked(true);
    form->BVerwerken()->click();
    EXPECT_EQ(Afwezigheden().size(), 1);
    // The text of the gateway's exception is added to the fixed sentence, so the user sees both
    // that the absence was kept and why the message failed.
    EXPECT_EQ(FDialogs.Last().Text, S("De afwezigheid is geregistreerd, maar de SMS kon niet verzonden worden: Onbereikbaar nummer"));
}

TEST_F(TelaatTest, AnUnknownCardAnUnknownCodeAndAFailingStoreLeaveNothingBehind)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kaart("99010100155");
    form->Tik();
    EXPECT_EQ(form->LBStatus()->text(), S("Geen leerling of inschrijving gevonden."));
    EXPECT_FALSE(form->LEInschrijving()->isEnabled());
    EXPECT_FALSE(form->BVerwerken()->isEnabled());

    GeenKaart();
    form->Tik();
    Kaart(cLotte);
    form->Tik();
    QStringList gedrukt;
    form->OnBeforePrint = [&gedrukt](TQumoForm&, const QString& rapport) {
        gedrukt << rapport;
        return false;
    };
    form->CBBriefje()->setChecked(true);
    form->CBSms()->setChecked(true);
    // A code the institution does not list cannot be chosen: the look-up
    // is left empty.
    Typing::Type(form->LECode()->Editor(), S("XX"));
    EXPECT_EQ(form->LECode()->GetLookupID(), -1);
    form->BVerwerken()->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Afwezigheidscode %1 niet gevonden").arg(form->LECode()->Text()));
    // The code has to be checked before the note and the message, because neither can be taken
    // back once it is out.
    EXPECT_TRUE(gedrukt.isEmpty());
    EXPECT_TRUE(FSms.isEmpty());
    EXPECT_TRUE(Afwezigheden().isEmpty());

    // The server refuses the absence: the new row goes, the card's data
    // stay, the note and the message are out already.
    FServer.Server().RegisterWriteGuard(S("AFWEZIGHEID"), [](TEmbeddedSession&, const QVariant&, const QVariantHash&) {
        // From here on a write to AFWEZIGHEID fails on the server, after the form has passed its
        // own checks.
        Qumoutils::RaiseServerError(S("Afwezigheden zijn vergrendeld"));
    });
    // The same card can be used again: a rejected code does not end its handling, so no new
    // insertion is needed.
    form->LECode()->SetLookupID(cLCode);
    form->BVerwerken()->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("Afwezigheden zijn vergrendeld"))) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(gedrukt, QStringList{S("Afwezigheidsbriefje")});
    // Two messages, one for each parent, although the store fails: printing and sending come
    // before the absence is saved.
    EXPECT_EQ(FSms.size(), 2);
    EXPECT_TRUE(Afwezigheden().isEmpty());
    // Browse state shows that the refused row was cancelled and is not left waiting in the
    // dataset, so the user can try again with the same card data.
    EXPECT_EQ(form->CDSAfwezigheden()->State(), dsBrowse);
    EXPECT_EQ(form->LEInschrijving()->Text(), S("6A"));
    EXPECT_TRUE(form->BVerwerken()->isEnabled());
    EXPECT_TRUE(form->Kaart()->HaveCard());
}

} // namespace
