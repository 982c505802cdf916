// The lesson moves of arts-school teachers: their rules, server job 416,
// the teacher's moves opened from the staff list, the 14-day question and
// the whole-group hours, the mail buttons by state, the mails to the pupils
// (with the letter) and to the teacher through the loopback mail server,
// and the lists of the school and the inspection from their menu entries.

#include "Dkolesverplaatsingregels.h"
#include "Frmbrowsebasis.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkolesverplaatsingen.h"
#include "Frmdkoleerlingverificatie.h"
#include "artscourses/Dkolesverplaatsingjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Mailpeer.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace Dkolesverplaatsingregels;

// The SQL in SetUp repeats this number as a literal (DLV_INSTELLING_FK and
// DKB_VESTIGINGSPLAATS_FK), so a change here has to be made there too.
constexpr int cKunstacademie = 7702;
// The PS_ID of the teacher; the insert of move 32701 and the PS_EMAIL query of the refusal test
// write it out as 4.
constexpr int cLeraar = 4;

// Finds a child widget by its object name and type. A miss is a non-fatal failure and still
// returns null, so a caller that uses the result at once reports the name first and then
// dereferences null.
template <class T>
T* Kind(QWidget* form, const char* naam)
{
    auto* kind = form->findChild<T*>(QString::fromLatin1(naam));
    EXPECT_NE(kind, nullptr) << naam;
    return kind;
}

TEST(Dkolesverplaatsingregels, TheLongDateTheChecksAndTheTexts)
{
    // A Monday in the first month and a Sunday in the tenth: a day or month name shifted by one
    // would show at either end of the week. The day number has no leading zero.
    EXPECT_EQ(LangeDatum(QDate(2024, 1, 1)), S("maandag 1 januari 2024"));
    EXPECT_EQ(LangeDatum(QDate(2026, 10, 11)), S("zondag 11 oktober 2026"));
    // The limit is inclusive and works in both directions: 14 days before or after the old date is
    // still inside, 15 days is outside.
    const struct
    {
        int Dagen;
        bool Buiten;
    } dagen[] = {{0, false}, {14, false}, {15, true}, {-14, false}, {-15, true}};
    for (const auto& d : dagen)
        EXPECT_EQ(BuitenVeertienDagen(QDate(2026, 10, 7), QDate(2026, 10, 7).addDays(d.Dagen)), d.Buiten) << d.Dagen;
    // The hours to are summed and must equal the hours from exactly: 1.5 + 0.5 = 2 passes, 1.5 + 1
    // = 2.5 does not.
    EXPECT_TRUE(UrenGelijk(Currency::FromDouble(2), {Currency::FromDouble(1.5), Currency::FromDouble(0.5)}));
    EXPECT_FALSE(UrenGelijk(Currency::FromDouble(2), {Currency::FromDouble(1.5), Currency::FromDouble(1)}));
    // The position in this list is the stored DLV_STATUS, 0 to 3. A number beyond the known
    // states, here 4, gives an empty text and no error.
    EXPECT_EQ((QStringList{StatusTekst(0), StatusTekst(1), StatusTekst(2), StatusTekst(3), StatusTekst(4)}),
              (QStringList{S("Concept"), S("Aangevraagd"), S("Goedgekeurd"), S("Geweigerd"), QString()}));
    // Choice 0 takes the school year around the given date: 30 December 2026 falls in 1 September
    // 2026 to 31 August 2027, both days included. Choice 1 gives an empty filter, which stands for
    // all years.
    const TJaarFilter huidig = JaarFilter(0, QDate(2026, 12, 30));
    EXPECT_EQ(huidig.Filter, S("(DLVD_datum <= '31/08/2027') and ('01/09/2026' <= DLVD_datum)"));
    EXPECT_EQ(huidig.Titel, S("Lesverplaatsingen van 01/09/2026 tot 31/08/2027"));
    EXPECT_EQ(JaarFilter(1, QDate(2026, 12, 30)).Titel, S("Alle lesverplaatsingen"));
    EXPECT_TRUE(JaarFilter(1, QDate(2026, 12, 30)).Filter.isEmpty());
    // An address comes back only when its own flag bit is set: 0x1000000 for the pupil, 0x2000000
    // for the father. With just the father's bit set, the pupil's and the mother's address come
    // back empty although both are filled in.
    EXPECT_EQ(LeerlingEmail(S("a@b"), 0x1000000), S("a@b"));
    EXPECT_EQ(LeerlingEmail(S("a@b"), 0x2000000), QString());
    EXPECT_EQ(VaderEmail(S("v@b"), 0x2000000), S("v@b"));
    EXPECT_EQ(MoederEmail(S("m@b"), 0x2000000), QString());
    EXPECT_EQ(LeerlingOnderwerp(S("Vermeulen"), S("Ella")), S("Lesverplaasting - Vermeulen Ella"));
    // Surname and first name are trimmed before they are joined, so " Vermeulen " and "Ella " end
    // up with a single space between them.
    EXPECT_EQ(LeerlingBody(S(" Vermeulen "), S("Ella ")),
              (QStringList{S("Beste,"), QString(), S("In bijlage de lesverplaatsing voor Vermeulen Ella"), QString()}));
    EXPECT_EQ(PersoneelOnderwerp(S("Beeld"), QDate(2026, 10, 7), QTime(13, 30), QTime(15, 10), lvGeweigerd),
              S("Lesverplaasting Beeld op 07/10/2026 13:30-15:10 geweigerd"));
    EXPECT_EQ(PersoneelBody(S("Beeld"), QDate(2026, 10, 7), QTime(13, 30), QTime(15, 10), lvGeweigerd, S("Geen lokaal")),
              (QStringList{S("Beste,"), QString(), S("De lesverplaatsing van Beeld op 07/10/2026 13:30-15:10 werd geweigerd."),
                           QString(), S("Motivering: Geen lokaal"), QString()}));
    // The reason "x" is passed in but left out for an approved move: four lines remain of the six
    // that a refusal has.
    EXPECT_EQ(PersoneelBody(S("Beeld"), QDate(2026, 10, 7), QTime(13, 30), QTime(15, 10), lvGoedgekeurd, S("x")).size(), 4);
}

// Gives the tests one approved move, 32701, with a single "naar" moment and one pupil to mail.
// Open() brings its form up the way a user does and leaves it on that move; tests that need
// another state change it with ZetStatus.
class DkolesverplaatsingenTest : public TModuleTest
{
protected:
    DkolesverplaatsingenTest() : TModuleTest("DkolesverplaatsingenTest") {}

    // The base SetUp goes first, because the rest uses its server and database. The rows are
    // inserted before a form opens, so the datasets find them when they load.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // This working date lies in school year 2026-2027. The year filter the form starts with
        // therefore keeps the move of 7 October 2026 in view, and the expected year title depends
        // on it too.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 30), QTime(9, 0));
        // The mail tests need the handler of job 416 on the test's own server; AMailen gets its
        // list of pupils through that job.
        Dkolesverplaatsingjobs::RegisterDkolesverplaatsingJobs(FServer.Server());
        // A move of the teacher's Wednesday lesson of the visual-arts class
        // (13:30-15:10, two periods), which Ella follows, with one "naar"
        // moment; Ella's and her mother's addresses chosen for mail.
        Exec(S("INSERT INTO DKOLESVERPLAATSING (DLV_ID, DLV_PERSONEEL_FK, DLV_INSTELLING_FK, DLV_SCHOOLJAAR_FK, "
               "DLV_INGVAK_FK, DLV_MOTIVERING, DLV_STATUS, DLV_WEIGERING, DLV_FLAGS, DLV_AANVRAAGOP, DLV_VANDATUM, "
               "DLV_VANUUR, DLV_TOTUUR, DLV_LESUREN) VALUES (32701, 4, 7702, 2, 17601, 'Tentoonstelling', 2, "
               "'Geen lokaal vrij', 0, '2026-09-20', '2026-10-07', '1899-12-30T13:30:00.000', "
               "'1899-12-30T15:10:00.000', 20000)"));
        // Hours are stored in ten-thousandths, so 15000 is 1.5 periods. The times carry the day
        // 1899-12-30, the zero day of this date type, and only their time of day counts.
        Exec(S("INSERT INTO DKOLESVERPLAATSINGDETAIL (DLVD_ID, DLVD_DKOLESVERPLAATSING_FK, DLVD_DATUM, DLVD_VANUUR, "
               "DLVD_TOTUUR, DLVD_LESUREN, DLVD_TYPE, DLVD_FLAGS) VALUES (32701, 32701, '2026-10-10', "
               "'1899-12-30T10:00:00.000', '1899-12-30T11:30:00.000', 15000, 1, 0)"));
        // Ties verification 14001 to subject 17601, the same DLV_INGVAK_FK as the move, over a
        // period that includes 7 October 2026. The mail test counts on exactly one pupil being
        // found this way.
        Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_INGERICHTVAK_FK, "
               "DKB_KLAS_FK, DKB_VESTIGINGSPLAATS_FK, DKB_FLAGS) VALUES (32701, 14001, '2026-09-01', '2027-06-30', "
               "17601, 17601, 7702, 16)"));
        // The pupil's and the mother's bits are set and the father's is not, while the father does
        // have an address. The mail test can so show that an address that was not chosen stays
        // out.
        Exec(S("UPDATE LEERLING SET LL_EMAIL = 'ella@leerling.test', LL_MOEDEREMAIL = 'mama.ella@ouder.test', "
               "LL_VADEREMAIL = 'papa.ella@ouder.test', LL_FLAGS = %1 WHERE LL_ID = 13")
                 .arg(0x1000000 | 0x4000000));
        // Raises the key counters above the fixed numbers used here (32701, 32711, 32713), so that
        // a row added through the form cannot collide with one of them.
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 32800 WHERE GEN_NAAM IN ('GEN_DKOLESVERPLAATSING', "
               "'GEN_DKOLESVERPLAATSINGDETAIL')"));
        // The staff list that Open() starts from belongs to this module. Both modules must be
        // loaded before Open() builds the main menu, or their entries are missing from it.
        LoadModule("staffadmin");
        LoadModule("artscourses");
    }

    // Closes the forms while the server and its connection still exist, and only then lets the
    // base class clean up.
    void TearDown() override
    {
        // The open forms are collected first, because deleting them changes the manager's own
        // list. Should deleting one form take another with it, its QPointer becomes null and the
        // delete does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // Puts blank mail settings back, so that the test without a mail server gives the same
        // result whether or not a mailing test ran before it.
        Screenmailer::SaveSettings(TSMTPSettings());
        TModuleTest::TearDown();
    }

    // The teacher's moves opened from the staff list of "Personeel" (the
    // staff in service of the institution), on the teacher's row.
    TDKOLesverplaatsingenForm* Open()
    {
        // The main form is built on the first call and kept for later ones. Its menu is made from
        // what the loaded modules registered, hence after SetUp.
        if (!FMain) {
            FMain = std::make_unique<TQumoMainForm>();
            FMain->SetConnection(FServer.Connection());
            FMain->ConstructMenu(FormManager().CreateMenuItems());
        }
        QAction* entry = FMain->FindScreenAction(S("TPersoneelPerInstellingForm"));
        // EXPECT with an explicit return, here and below: the ASSERT macros return void and do not
        // compile in a function that returns a pointer. Callers check the result for null
        // themselves.
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        entry->trigger();
        auto* list = dynamic_cast<TBrowseBasisForm*>(FMain->GetCurrentForm());
        EXPECT_NE(list, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!list)
            return nullptr;
        // The link passes on the current row of the list, so the teacher has to be located before
        // it is opened; on another row the form would show someone else's moves.
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("PS_ID"), cLeraar));
        auto* form = dynamic_cast<TDKOLesverplaatsingenForm*>(list->OpenFormLink(S("DKO Lesverplaatsingen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (form)
            EXPECT_TRUE(form->CDSLesverplaatsingen()->Locate(S("DLV_ID"), 32701));
        return form;
    }

    // Changes the state through the form's dataset and not with SQL, so that the form notices it
    // and sets its mail buttons again. Post also writes the new state to the database.
    void ZetStatus(TDKOLesverplaatsingenForm* form, int status)
    {
        TQumoClientDataSet& moves = *form->CDSLesverplaatsingen();
        moves.Edit();
        moves.FieldByName(S("DLV_STATUS"))->SetAsInteger(status);
        moves.Post();
    }
};

TEST_F(DkolesverplaatsingenTest, TheTeachersMovesFromTheStaffListWithTheMailButtonsByState)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Personeel lesverplaatsingen"));
    EXPECT_EQ(form->PSID(), cLeraar);
    TQumoClientDataSet& moves = *form->CDSLesverplaatsingen();
    // Calculated fields: the text of state 2 and the long form of DLV_VANDATUM, 7 October, not of
    // the "naar" moment on 10 October.
    EXPECT_EQ(moves.FieldByName(S("DLV_STATUS_OMSCHRIJVING"))->AsString(), S("Goedgekeurd"));
    EXPECT_EQ(moves.FieldByName(S("DLVD_LANGEDATUM"))->AsString(), S("woensdag 7 oktober 2026"));
    EXPECT_EQ(form->JaarTitel()->text(), S("Lesverplaatsingen van 01/09/2026 tot 31/08/2027"));
    // Pupils are mailed about an approved move only; the teacher hears of an approval and of a
    // refusal. A concept or a request still under way enables neither button.
    const struct
    {
        int Status;
        bool Leerlingen;
        bool Personeel;
    } cases[] = {{lvConcept, false, false}, {lvAangevraagd, false, false}, {lvGoedgekeurd, true, true},
                 {lvGeweigerd, false, true}};
    for (const auto& c : cases) {
        ZetStatus(form, c.Status);
        EXPECT_EQ(form->AMailen()->isEnabled(), c.Leerlingen) << c.Status;
        EXPECT_EQ(form->AMailenPersoneel()->isEnabled(), c.Personeel) << c.Status;
    }
    // The loop ends with the refused state, and this reads it back from the database; another
    // order of the cases changes the expected value.
    EXPECT_EQ(Value(S("SELECT DLV_STATUS FROM DKOLESVERPLAATSING WHERE DLV_ID = 32701")).toInt(), lvGeweigerd);
    // A new move: the teacher's, a concept of today.
    ASSERT_NO_THROW(moves.Append());
    // The test sets none of these fields itself: the form fills them in when the record is
    // appended.
    EXPECT_EQ(moves.FieldByName(S("DLV_PERSONEEL_FK"))->AsInteger(), cLeraar);
    EXPECT_EQ(moves.FieldByName(S("DLV_STATUS"))->AsInteger(), lvConcept);
    // The request date follows the system clock and not the working date of 30 December 2026 from
    // SetUp.
    EXPECT_EQ(moves.FieldByName(S("DLV_AANVRAAGOP"))->AsDate(), QDate::currentDate());
    // Drops the unsaved concept, so that no open record is in the way when the year filter changes
    // next.
    ASSERT_NO_THROW(moves.Cancel());
    // All years: the filter goes.
    ASSERT_NO_THROW(form->AAlleJaren()->trigger());
    EXPECT_EQ(form->JaarTitel()->text(), S("Alle lesverplaatsingen"));
    EXPECT_FALSE(moves.Filtered());

    // The request form of the move.
    ASSERT_TRUE(moves.Locate(S("DLV_ID"), 32701));
    EXPECT_EQ(form->CDSNaar()->RecordCount(), 1);
    QStringList params;
    // Catches the parameters the form hands to the report; the hook runs during ReportExport, so
    // it has to be in place before that call.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("aanvraag.pdf"));
    form->ReportExport(S("Aanvraagformulier"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The last text comes from the "naar" moment and the others from the move itself, so the form
    // must have printed both master and detail.
    for (const char* verwacht : {"Aanvraag lesverplaatsing", "Lesverplaatsing 32701", "woensdag 7 oktober 2026",
                                 "Tentoonstelling", "zaterdag 10 oktober 2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("dlv_id=32701"))) << params.join(u'|').toStdString();
}

TEST_F(DkolesverplaatsingenTest, TheNaarMomentsAskBeyondFourteenDaysAndAWholeGroupNeedsAllHours)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->Tabs()->setCurrentIndex(1);
    TQumoClientDataSet& naar = *form->CDSNaar();
    ASSERT_EQ(naar.RecordCount(), 1);
    // The total is a display text with a decimal comma: the stored 15000 becomes "1,5".
    EXPECT_EQ(form->NaarTotaal(), S("1,5"));
    // Goes through Edit and Post, because the 14-day check runs when the record is posted.
    const auto datum = [&](const QDate& d) {
        naar.Edit();
        naar.FieldByName(S("DLVD_DATUM"))->SetValue(d);
        naar.Post();
    };
    // 14 days later: no question.
    datum(QDate(2026, 10, 21));
    // From 7 to 21 October is exactly 14 days, the last distance that passes without a question.
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Value(S("SELECT DLVD_DATUM FROM DKOLESVERPLAATSINGDETAIL WHERE DLVD_ID = 32701")).toString().left(10),
              S("2026-10-21"));
    // 15 days: asked; no keeps what was stored, silently.
    const QString vraag = S("Opgelet! Nieuwe datum valt niet binnen een periode van 14 dagen ten opzichte van oude "
                            "datum.\r\nWijzigingen bewaren?");
    // The answer has to be prepared before the Post that asks the question. The test declines
    // here: 22 October is 15 days away.
    FDialogs.ExpectQuestion(mrNo, vraag);
    naar.Edit();
    naar.FieldByName(S("DLVD_DATUM"))->SetValue(QDate(2026, 10, 22));
    // EAbort is the silent exception: it stops the Post without a message of its own. The record
    // stays in edit with the refused date, so the Cancel that follows is needed to get back to the
    // stored 21 October.
    EXPECT_THROW(naar.Post(), EAbort);
    naar.Cancel();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Value(S("SELECT DLVD_DATUM FROM DKOLESVERPLAATSINGDETAIL WHERE DLVD_ID = 32701")).toString().left(10),
              S("2026-10-21"));

    // The whole group: 1.5 + 0.5 makes the two periods, 1.5 + 1 does not.
    ASSERT_TRUE(form->AToevoegen()->isEnabled());
    form->AToevoegen()->trigger();
    // 14 October lies within the 14 days, so that the check on the hours is the only one that can
    // stop this record.
    naar.FieldByName(S("DLVD_DATUM"))->SetValue(QDate(2026, 10, 14));
    naar.FieldByName(S("DLVD_LESUREN"))->SetAsCurrency(Currency::FromDouble(1));
    // Flag 1 marks the moment as meant for the whole group, and that turns on the comparison of
    // the hours.
    naar.FieldByName(S("DLVD_FLAGS"))->SetAsInteger(1);
    // The sum is 1.5 + 1 = 2.5 against the 2 periods of the move. The message is compared in full,
    // so a failure for another reason does not pass.
    try {
        naar.Post();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Totaal aantal lesuren naar is verschillend van totaal aantal lesuren van.");
    }
    // The refused Post left the new record open with its other values, so correcting the hours to
    // 0.5 is enough to post it.
    naar.FieldByName(S("DLVD_LESUREN"))->SetAsCurrency(Currency::FromDouble(0.5));
    naar.Post();
    // Sorted by date, the new moment of 14 October comes before the one of 21 October; 0.5 and 1.5
    // periods read as 5000 and 15000. The form supplied the DLVD_TYPE of 1, as the test never sets
    // it.
    EXPECT_EQ(Rows(S("SELECT DLVD_LESUREN, DLVD_FLAGS, DLVD_TYPE FROM DKOLESVERPLAATSINGDETAIL "
                     "WHERE DLVD_DKOLESVERPLAATSING_FK = 32701 ORDER BY DLVD_DATUM")),
              (QStringList{S("5000|1|1"), S("15000|0|1")}));
    EXPECT_EQ(form->NaarTotaal(), S("2"));
}

// A move without "naar" moments: typing into the editors makes the first,
// after which more can be added.
TEST_F(DkolesverplaatsingenTest, TypingIntoTheEmptyNaarListMakesTheFirstMoment)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& moves = *form->CDSLesverplaatsingen();
    ASSERT_TRUE(moves.Locate(S("DLV_ID"), 32711)); // the demo's concept of 13 January
    form->Tabs()->setCurrentIndex(1);
    // A change of tab can be refused by the form, so the index is checked before anything is
    // typed.
    ASSERT_EQ(form->Tabs()->currentIndex(), 1);
    EXPECT_EQ(form->CDSNaar()->RecordCount(), 0);
    // Adding is off while the list is empty; the first moment comes from typing, which puts the
    // dataset in insert by itself.
    EXPECT_FALSE(form->AToevoegen()->isEnabled());
    Typing::Type(Kind<QLineEdit>(form, "ENaarDatum"), S("20/01/2027"));
    Typing::Type(Kind<QLineEdit>(form, "ENaarLesuren"), S("2"));
    EXPECT_TRUE(form->AToevoegen()->isEnabled());
    // Leaving with a date a month off, the question declined: the user stays
    // with the moment as typed; confirmed, it is saved.
    Typing::Type(Kind<QLineEdit>(form, "ENaarDatum"), S("12/02/2027"));
    FDialogs.ExpectQuestion(mrNo, QString());
    // Leaving the tab posts the open moment. 12 February is 30 days after 13 January, so the
    // question comes, and with "no" the form returns to tab 1 with the record still in insert.
    form->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(form->Tabs()->currentIndex(), 1);
    EXPECT_EQ(form->CDSNaar()->State(), TDataSetState::dsInsert);
    // 20 January is 7 days after the move's date, so this time the moment is saved without a
    // question.
    Typing::Type(Kind<QLineEdit>(form, "ENaarDatum"), S("20/01/2027"));
    form->Tabs()->setCurrentIndex(0); // back to the move: the moment is saved
    EXPECT_EQ(form->Tabs()->currentIndex(), 0);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(FDialogs.Count(), 1); // the one question, nothing else
    // The substr cuts the time off the stored date; the typed "2" is stored as 20000.
    EXPECT_EQ(Rows(S("SELECT substr(DLVD_DATUM, 1, 10), DLVD_LESUREN, DLVD_TYPE FROM DKOLESVERPLAATSINGDETAIL "
                     "WHERE DLVD_DKOLESVERPLAATSING_FK = 32711")),
              QStringList{S("2027-01-20|20000|1")});
    EXPECT_TRUE(form->AToevoegen()->isEnabled());
}

// The documents of a move, in the screen's cabinet "DKOLV": the demo's
// confirmation of the approved museum visit, none on another move until one
// is added.
TEST_F(DkolesverplaatsingenTest, TheDocumentsTabShowsTheMovesOwnDocuments)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& moves = *form->CDSLesverplaatsingen();
    auto* documenten = Kind<TDocumentsFrame>(form, "FRDocumenten");
    ASSERT_TRUE(moves.Locate(S("DLV_ID"), 32713));
    form->Tabs()->setCurrentIndex(3);
    ASSERT_EQ(form->Tabs()->currentIndex(), 3);
    ASSERT_EQ(documenten->Count(), 1);
    EXPECT_EQ(documenten->Document(0)->GetNaam(), S("Bevestiging museumbezoek"));
    EXPECT_TRUE(documenten->AllowAdd());

    // The move is changed on the first tab and the documents tab opened again. The count of 0
    // shows that the frame follows the move and does not keep the previous list.
    form->Tabs()->setCurrentIndex(0);
    ASSERT_TRUE(moves.Locate(S("DLV_ID"), 32711));
    form->Tabs()->setCurrentIndex(3);
    EXPECT_EQ(documenten->Count(), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("uitnodiging.pdf"));
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // A header and an end marker are enough, since the file is stored but not printed or read
    // here. It is closed before AddFile so that its bytes are on disk.
    bestand.write(QByteArrayLiteral("%PDF-1.4\n%%EOF\n"));
    bestand.close();
    documenten->AddFile(pdf, S("Uitnodiging nascholing"));
    EXPECT_EQ(documenten->Count(), 1);
    // D_KAST_FK 32701 is the number of the cabinet, not of the move with the same number; the move
    // is in D_BRON_FK.
    EXPECT_EQ(Rows(S("SELECT D_BRON_FK, D_OMSCHRIJVING FROM DOCUMENTEN WHERE D_KAST_FK = 32701 ORDER BY D_ID")),
              (QStringList{S("32713|Bevestiging van het museum"), S("32711|Uitnodiging nascholing")}));
}

TEST_F(DkolesverplaatsingenTest, TheApprovedMoveIsMailedToThePupilsChosenAddressesWithTheLetter)
{
    // The mail server has to run before AMailen is triggered, because the form refuses to mail
    // without one.
    TMailPeer mail;
    ASSERT_TRUE(mail.Start(S("secretariaat@zonnedal.test"), S("Zonnedal-Geheim-1414")));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->AMailen()->isEnabled());
    form->AMailen()->trigger();
    // The parameters of the job go by position: the institution at 0, the date at 3, the start and
    // end time at 4 and 5, and an empty value at 6.
    EXPECT_EQ(form->JobData().size(), 7);
    EXPECT_EQ(form->JobData().at(0), QVariant(cKunstacademie));
    EXPECT_EQ(form->JobData().at(3).toDate(), QDate(2026, 10, 7));
    // Times travel as a fraction of a day: 13:30 is 13.5 / 24 = 0.5625. The small tolerance
    // absorbs the rounding of such fractions.
    EXPECT_NEAR(form->JobData().at(4).toDouble(), 13.5 / 24, 1e-9);
    EXPECT_NEAR(form->JobData().at(5).toDouble(), (15 + 10 / 60.0) / 24, 1e-9);
    EXPECT_FALSE(form->JobData().at(6).isValid());
    ASSERT_TRUE(form->CDSMail()->Active()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Tabs()->currentIndex(), 2);
    // One row per pupil and not per address: Ella has two chosen addresses but a single row, which
    // later gives two mails.
    ASSERT_EQ(form->CDSMail()->RecordCount(), 1);
    EXPECT_EQ(form->CDSMail()->FieldByName(S("LLEMAIL"))->AsString(), S("ella@leerling.test"));
    EXPECT_EQ(form->CDSMail()->FieldByName(S("LLVADEREMAIL"))->AsString(), QString());
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    form->AVerzenden()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Einde versturen lesverplaatsingen"));
    const QList<QJsonObject> mails = mail.Mails(2);
    ASSERT_EQ(mails.size(), 2);
    QStringList aan;
    for (const QJsonObject& m : mails) {
        aan << m.value(S("to")).toString();
        EXPECT_EQ(m.value(S("subject")).toString(), S("Lesverplaasting - Vermeulen Ella"));
        EXPECT_TRUE(m.value(S("plain")).toString().contains(S("In bijlage de lesverplaatsing voor Vermeulen Ella")));
        EXPECT_EQ(TMailPeer::Attachments(m), QStringList{S("Lesverplaatsing.pdf")});
    }
    aan.sort();
    EXPECT_TRUE(aan.join(u' ').contains(S("ella@leerling.test")));
    EXPECT_TRUE(aan.join(u' ').contains(S("mama.ella@ouder.test")));
    QTemporaryDir dir;
    QFile pdf(dir.filePath(S("brief.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // The attachment arrives as base64 text in JSON. It is decoded into a file because the PDF
    // text reader takes a file name.
    pdf.write(QByteArray::fromBase64(
        mails.first().value(S("attachments")).toArray().first().toObject().value(S("data")).toString().toLatin1()));
    pdf.close();
    const QString tekst = Pdftext::Text(pdf.fileName());
    for (const char* verwacht : {"Lesverplaatsing", "woensdag 7 oktober 2026", "Tentoonstelling"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The reset: back on the details, the job cleaned.
    EXPECT_EQ(form->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(form->CDSMail()->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 416")).toInt(), 0);

    // Nobody selected: nothing sent, and still the end.
    form->AMailen()->trigger();
    ASSERT_TRUE(form->CDSMail()->Active());
    form->findChild<QAction*>(S("ASelNiets"))->trigger();
    // Both runs end with the same message, so the first one is cleared to be sure that the text
    // below comes from this run.
    FDialogs.Clear();
    form->AVerzenden()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Einde versturen lesverplaatsingen"));
    EXPECT_TRUE(mail.Mails(1).isEmpty());
}

TEST_F(DkolesverplaatsingenTest, TheRefusedMovesTeacherMailCarriesTheMotivation)
{
    TMailPeer mail;
    ASSERT_TRUE(mail.Start(S("secretariaat@zonnedal.test"), S("Zonnedal-Geheim-1414")));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // SetUp leaves the move approved; the subject and the motivation line follow the state, so it
    // is refused first.
    ZetStatus(form, lvGeweigerd);
    ASSERT_TRUE(form->AMailenPersoneel()->isEnabled());
    FDialogs.ExpectQuestion(mrYes, S("Deze mail versturen?"));
    form->AMailenPersoneel()->trigger();
    const QList<QJsonObject> mails = mail.Mails(1);
    ASSERT_EQ(mails.size(), 1);
    // The address is read from the demo data and not written out, so the test keeps up with that
    // data.
    const QString adres = Value(S("SELECT PS_EMAIL FROM PERSONEEL WHERE PS_ID = 4")).toString();
    EXPECT_TRUE(mails.first().value(S("to")).toString().contains(adres)) << adres.toStdString();
    EXPECT_TRUE(mails.first().value(S("subject")).toString().startsWith(S("Lesverplaasting ")));
    EXPECT_TRUE(mails.first().value(S("subject")).toString().endsWith(S(" op 07/10/2026 13:30-15:10 geweigerd")));
    // This is DLV_WEIGERING, the school's reason for refusing, not the teacher's own
    // DLV_MOTIVERING ("Tentoonstelling").
    EXPECT_TRUE(mails.first().value(S("plain")).toString().contains(S("Motivering: Geen lokaal vrij")));
}

TEST_F(DkolesverplaatsingenTest, AMasterWithoutAStaffMemberIsRefused)
{
    // A dataset of school years has no staff member in it, so the form cannot tell whose moves to
    // show and must stop while it is being created.
    TQumoClientDataSet jaren(S("DSPSelectSJ"), FServer.Connection());
    jaren.Open();
    TDataSource bron(&jaren);
    try {
        Mgrdock::NewQumoForm(nullptr, TDKOLesverplaatsingenForm::StaticClassName(), &bron);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Personeelslid niet gevonden");
    }
}

TEST_F(DkolesverplaatsingenTest, WithoutAMailServerNothingIsSent)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->AMailen()->trigger();
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Elektronisch versturen van lesverplaatsingen kan enkel via")))
        << FDialogs.Last().Text.toStdString();
    // The refusal comes before the list of pupils is fetched, so the mail dataset stays closed.
    EXPECT_FALSE(form->CDSMail()->Active());
}

TEST_F(DkolesverplaatsingenTest, TheListsOfTheSchoolAndTheInspectionFromTheirMenus)
{
    auto* school = OpenFromMenu<TDKOBrowseLesverplaatsingenForm>();
    ASSERT_NE(school, nullptr);
    EXPECT_EQ(school->Caption(), S("DKO Hulpschermen lesverplaatsingen"));
    EXPECT_NE(dynamic_cast<TDKOBrowseSelectieInstellingenForm*>(school->GetMasterBrowserForm()), nullptr);
    // Fetching needs a chosen institution; setting it by ID stands for picking it in the list.
    school->LEInstelling()->SetLookupID(cKunstacademie);
    ASSERT_TRUE(school->AOphalen()->isEnabled());
    school->AOphalen()->trigger();
    ASSERT_TRUE(school->CDSLesverplaatsingen()->Active());
    // The demo's four moves of Pieter, one in each state, and this one.
    QStringList staten;
    TDataSet& lijst = *school->CDSLesverplaatsingen();
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        staten << lijst.FieldByName(S("DLV_STATUS_OMSCHRIJVING"))->AsString();
    staten.sort();
    // The order of the rows is not part of the test, so the states are sorted first. "Goedgekeurd"
    // is there twice: once from the demo and once from move 32701.
    EXPECT_EQ(staten, (QStringList{S("Aangevraagd"), S("Concept"), S("Geweigerd"), S("Goedgekeurd"), S("Goedgekeurd")}));
    ASSERT_TRUE(lijst.Locate(S("DLV_ID"), 32701));
    ASSERT_TRUE(school->CDSDetails()->Active());
    EXPECT_EQ(school->CDSDetails()->RecordCount(), 1);
    // The institution is locked while its list is shown, so the choice and the rows cannot drift
    // apart; ALeegmaken closes the list and unlocks it.
    EXPECT_FALSE(school->LEInstelling()->isEnabled());
    school->ALeegmaken()->trigger();
    EXPECT_FALSE(school->CDSLesverplaatsingen()->Active());
    EXPECT_TRUE(school->LEInstelling()->isEnabled());

    auto* inspectie = OpenFromMenu<TDKOBrowseLesverplaatsingenVerificatieForm>();
    ASSERT_NE(inspectie, nullptr);
    EXPECT_EQ(inspectie->Caption(), S("DKO Inspectie lesverplaatsingen"));
    EXPECT_NE(dynamic_cast<TDKOBrowseVerificatieInstellingenForm*>(inspectie->GetMasterBrowserForm()), nullptr);
}

} // namespace
