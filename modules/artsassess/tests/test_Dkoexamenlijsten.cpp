// The exam lists: the ordering rules of the participants as tables, and
// the screen from its menu entry on the demo school: adding pupils with
// their numbers and times, the ordering questions, the jury, the room
// check, the pupil filter and the participant changes kept when closing
// fails.

#include "Artsassesstest.h"

#include "exams/Dkoexamenlijst.h"
#include "exams/Frmdkoexamenlijsten.h"

#include "comn/Idlist.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "Modaldialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using Dkoexamenlijst::TDeelnemer;

namespace {

// "number@hh:mm" per participant, in list order.
QStringList Tekst(const QList<TDeelnemer>& lijst)
{
    QStringList result;
    for (const TDeelnemer& d : lijst)
        result << S("%1@%2").arg(d.Volgnummer).arg(d.Tijd.toString(S("hh:mm")));
    return result;
}

// Participants 1.. with the given times; ids are 101, 102, ...
QList<TDeelnemer> Lijst(const QStringList& tijden)
{
    // Ids start at 101 so that they cannot be mistaken for numbers: 103 in the tests below is the
    // participant with number 3.
    QList<TDeelnemer> lijst;
    for (int i = 0; i < tijden.size(); ++i)
        lijst << TDeelnemer{101 + i, i + 1, QTime::fromString(tijden.at(i), S("hh:mm"))};
    return lijst;
}

} // namespace

TEST(DkoexamenlijstRegels, AddedParticipantsTakeTheNextNumberAndTime)
{
    // Numbers and times go on from the highest number and the latest time, wherever these stand in
    // the list: 14:40 before 14:20 with interval 5 gives 14:45. On an empty list the first one
    // added gets the begin hour itself. When the existing times are all 00:00, the begin hour
    // takes the place of the latest time, so the first one added comes an interval later, at
    // 14:10.
    struct TGeval
    {
        const char* Naam;
        QStringList Bestaand;
        int Interval;
        QStringList Verwacht; // the three added
    } const gevallen[] = {
        {"empty list from the begin hour", {}, 10, {S("1@14:00"), S("2@14:10"), S("3@14:20")}},
        {"interval 0 keeps the latest time", {S("14:00"), S("14:30")}, 0, {S("3@14:30"), S("4@14:30"), S("5@14:30")}},
        {"after the latest time", {S("14:40"), S("14:20")}, 5, {S("3@14:45"), S("4@14:50"), S("5@14:55")}},
        {"times all 00:00 start from the begin hour", {S("00:00"), S("00:00")}, 10,
         {S("3@14:10"), S("4@14:20"), S("5@14:30")}},
    };
    for (const TGeval& g : gevallen) {
        Dkoexamenlijst::TToevoeger toevoeger(Lijst(g.Bestaand), QTime(14, 0), g.Interval);
        QList<TDeelnemer> nieuw;
        // The adder keeps count of what it handed out: the second and third call build on the call
        // before.
        for (int i = 0; i < 3; ++i)
            nieuw << toevoeger.Volgende();
        EXPECT_EQ(Tekst(nieuw), g.Verwacht) << g.Naam;
    }
    EXPECT_EQ(Dkoexamenlijst::MaxTijdstip({}, QTime(9, 30)), QTime(9, 30));
    EXPECT_EQ(Dkoexamenlijst::MaxVolgnr({}), 0);
}

TEST(DkoexamenlijstRegels, OrderingChangesOnlyTheParticipantsItConcerns)
{
    const QStringList vijf{S("14:00"), S("14:10"), S("14:20"), S("14:20"), S("14:40")};
    // The rows come back in their old list order with new numbers and times. Moving 5 before 2
    // gives it number 2 and the 14:10 of that place; 2, 3 and 4 go up one number and 10 minutes,
    // to 14:20, 14:30 and 14:30. Moving 2 after 4 works the other way: it takes number 4 at 14:20,
    // while 3 and 4 go down one number and 10 minutes. A swap exchanges number and time together.
    // A target number nobody holds leaves the list as it was.
    struct TGeval
    {
        const char* Naam;
        std::function<QList<TDeelnemer>(const QList<TDeelnemer>&)> Doe;
        QStringList Verwacht;
    } const gevallen[] = {
        {"shift -15 from the third, equal times included",
         [](const auto& l) { return Dkoexamenlijst::Verschuif(l, 103, -15); },
         {S("1@14:00"), S("2@14:10"), S("3@14:05"), S("4@14:05"), S("5@14:25")}},
        {"shift past midnight keeps the time of day",
         [](const auto& l) { return Dkoexamenlijst::Verschuif(l, 105, 10 * 60); },
         {S("1@14:00"), S("2@14:10"), S("3@14:20"), S("4@14:20"), S("5@00:40")}},
        {"move 5 before 2 with interval 10",
         [](const auto& l) { return Dkoexamenlijst::Verplaats(l, 105, 2, 10); },
         {S("1@14:00"), S("3@14:20"), S("4@14:30"), S("5@14:30"), S("2@14:10")}},
        {"move 2 after 4 without interval",
         [](const auto& l) { return Dkoexamenlijst::Verplaats(l, 102, 4, 0); },
         {S("1@14:00"), S("4@14:20"), S("2@14:20"), S("3@14:20"), S("5@14:40")}},
        {"move 2 after 4 with interval 10",
         [](const auto& l) { return Dkoexamenlijst::Verplaats(l, 102, 4, 10); },
         {S("1@14:00"), S("4@14:20"), S("2@14:10"), S("3@14:10"), S("5@14:40")}},
        {"move to a number nobody holds", [](const auto& l) { return Dkoexamenlijst::Verplaats(l, 105, 9, 10); },
         {S("1@14:00"), S("2@14:10"), S("3@14:20"), S("4@14:20"), S("5@14:40")}},
        {"swap 1 with 5", [](const auto& l) { return Dkoexamenlijst::Verwissel(l, 101, 5); },
         {S("5@14:40"), S("2@14:10"), S("3@14:20"), S("4@14:20"), S("1@14:00")}},
        {"swap with a number nobody holds", [](const auto& l) { return Dkoexamenlijst::Verwissel(l, 101, 7); },
         {S("1@14:00"), S("2@14:10"), S("3@14:20"), S("4@14:20"), S("5@14:40")}},
    };
    for (const TGeval& g : gevallen)
        EXPECT_EQ(Tekst(g.Doe(Lijst(vijf))), g.Verwacht) << g.Naam;
}

TEST(DkoexamenlijstRegels, RenumberingFollowsTheTimes)
{
    // Renumbering ranks by time but leaves the rows and their times in place. The two at 14:00
    // keep their order, so participant 2 gets number 1 and participant 4 number 2; 14:30 becomes 3
    // and 15:00 becomes 4.
    QList<TDeelnemer> lijst{{1, 1, QTime(15, 0)}, {2, 2, QTime(14, 0)}, {3, 3, QTime(14, 30)}, {4, 4, QTime(14, 0)}};
    EXPECT_EQ(Tekst(Dkoexamenlijst::Hernummer(lijst)),
              (QStringList{S("4@15:00"), S("1@14:00"), S("3@14:30"), S("2@14:00")}));
}

TEST(DkoexamenlijstRegels, AnswersNumbersFilterAgeAndCertificates)
{
    // Text that is no whole number gives 0, just like a typed 0, so a caller cannot tell them
    // apart; the screen refuses both with one message. Surrounding spaces are ignored, and "1,5"
    // is not cut off to 1.
    for (const auto& [antwoord, getal] : {std::pair{"12", 12}, std::pair{" -15 ", -15}, std::pair{"0", 0},
                                          std::pair{"abc", 0}, std::pair{"", 0}, std::pair{"1,5", 0}})
        EXPECT_EQ(Dkoexamenlijst::Getal(S(antwoord)), getal) << antwoord;

    // -1 stands for no choice. Its term is left out, also between two others, so no stray AND
    // remains.
    EXPECT_EQ(Dkoexamenlijst::LeerlingFilter({{S("A"), -1}, {S("B"), -1}}), QString());
    EXPECT_EQ(Dkoexamenlijst::LeerlingFilter({{S("A"), 7}}), S("(A=7)"));
    EXPECT_EQ(Dkoexamenlijst::LeerlingFilter({{S("A"), 7}, {S("B"), -1}, {S("C"), 9}, {S("D"), 3}}),
              S("(A=7) AND (C=9) AND (D=3)"));

    // The age is the difference between the calendar years, whatever the day: one day apart over
    // New Year already gives 2016 - 2015 = 1.
    EXPECT_EQ(Dkoexamenlijst::Leeftijd(QDate(2015, 12, 31), QDate(2016, 1, 1)), 1);
    EXPECT_EQ(Dkoexamenlijst::Leeftijd(QDate(2015, 1, 1), QDate(2026, 12, 31)), 11);

    // The set remembers which ids have had their certificate, so a second request for id 5 gives
    // nothing. The first two calls must not record the id, or the third would come back empty as
    // well; the order of the calls therefore matters.
    QSet<qint64> gedrukt;
    EXPECT_EQ(Dkoexamenlijst::Studiebewijs(false, S("a.arf"), 5, gedrukt), QString());
    EXPECT_EQ(Dkoexamenlijst::Studiebewijs(true, QString(), 5, gedrukt), QString());
    EXPECT_EQ(Dkoexamenlijst::Studiebewijs(true, S("a.arf"), 5, gedrukt), S("a.arf"));
    EXPECT_EQ(Dkoexamenlijst::Studiebewijs(true, S("a.arf"), 5, gedrukt), QString());
    EXPECT_EQ(Dkoexamenlijst::Studiebewijs(true, S("b.arf"), 6, gedrukt), S("b.arf"));
}

// ----------------------------------------------------------- the screen

class ExamenlijstenTest : public ArtsassessTest
{
protected:
    static constexpr int cJuni = 221101;
    static constexpr int cSeptember = 221102;

    ExamenlijstenTest() : ArtsassessTest("DkoExamenlijstenTest") {}

    TDKOExamenLijstenForm* Open(int lijst)
    {
        // The result is null when the screen did not open, so a test has to check it before using
        // the form. A list that is not found is reported without stopping the test.
        auto* form = OpenFromMenu<TDKOExamenLijstenForm>();
        if (form)
            EXPECT_TRUE(form->CDSExamenlijst()->LocateID(lijst));
        return form;
    }

    static void Pagina(TDKOExamenLijstenForm* form, int pagina, int sub = -1)
    {
        form->PCExamenlijst()->setCurrentIndex(pagina);
        // Page 1 has the jury tabs; another page with a sub tab is taken to be the pupil page. A
        // sub of -1 leaves the inner tabs as they are.
        if (sub >= 0)
            (pagina == 1 ? form->PCJury() : form->PCLeerlingen())->setCurrentIndex(sub);
    }

    // Ticks the pupils of these sheets in the pupil grid, in this order.
    static void Vink(TDKOExamenLijstenForm* form, std::initializer_list<int> fiches)
    {
        auto* grid = form->findChild<TQumoDBgrid*>(S("DBGLeerlingen"));
        ASSERT_NE(grid, nullptr);
        TDataSet& ds = *form->CDSLeerlingen();
        for (const int fiche : fiches) {
            ASSERT_TRUE(ds.Locate(S("DEF_ID"), fiche)) << fiche;
            // RecNo counts from 1, the rows of the grid model from 0.
            grid->Model().SetRowChecked(ds.RecNo() - 1, true);
        }
    }

    // "number|time|sheet" of the list's participants on the server.
    QStringList OpServer(int lijst)
    {
        // This reads the database instead of the dataset of the screen, so it shows what has been
        // stored. The id settles the order of equal numbers.
        return Rows(S("SELECT DXL_VOLGNUMMER, DXL_TIJD, DXL_EVALUATIEFICHE_FK FROM DKOEXAMENLIJSTLEERLING "
                      "WHERE DXL_EXAMENLIJST_FK = %1 ORDER BY DXL_VOLGNUMMER, DXL_ID")
                        .arg(lijst));
    }

    // "number@hh:mm" of the participants as the screen holds them.
    static QStringList OpScherm(TDKOExamenLijstenForm* form)
    {
        QStringList rijen;
        // The loop moves the cursor of the dataset and leaves it at the end. A test must read the
        // current row before calling this, and locate a row again before an action that works on
        // the current one.
        TDataSet& ds = *form->CDSSelectedLeerlingen();
        for (ds.First(); !ds.Eof(); ds.Next())
            rijen << S("%1@%2|%3")
                         .arg(ds.FieldByName(S("DXL_VOLGNUMMER"))->AsInteger())
                         .arg(ds.FieldByName(S("DXL_TIJD"))->Value().toDateTime().time().toString(S("hh:mm")))
                         .arg(ds.FieldByName(S("DXL_EVALUATIEFICHE_FK"))->AsInteger());
        return rijen;
    }

    static void Trigger(TDKOExamenLijstenForm* form, const char* actie)
    {
        QAction* a = form->Actie(actie);
        ASSERT_NE(a, nullptr) << actie;
        // A disabled QAction ignores trigger(), which would make a test fail later and less
        // clearly, so this is checked first.
        ASSERT_TRUE(a->isEnabled()) << actie;
        a->trigger();
    }
};

TEST_F(ExamenlijstenTest, TheListsOfTheWorkYearOpenWithTheirCaptionsFromTheMenu)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSExamenlijst()->RecordCount(), 2);
    form->LaadCaptions();
    EXPECT_EQ(form->CBVlag(1)->text(), S("Openbaar"));
    EXPECT_EQ(form->CBVlag(10)->text(), S("Vlag 10"));
    EXPECT_EQ(form->LBVrijVeld(1)->text(), S("Programma"));
    EXPECT_EQ(form->LBVrijVeld(4)->text(), S("Soort examen"));
    EXPECT_EQ(form->Actie("AAddLeerling")->icon().isNull(), false);

    // With the row gone the second call ends in a message, which shows that the captions are read
    // again and not kept from the first call.
    Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_TYPE = 'ELVVC' AND IP_CODE = 'PARM2'"));
    Doe([&] { form->LaadCaptions(); });
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: geen caption voor PARM2"));
}

TEST_F(ExamenlijstenTest, ThreePupilsAddedFromTheBeginHourAreStoredOnThePageChangeAndNotAddedTwice)
{
    auto* form = Open(cSeptember);
    ASSERT_NE(form, nullptr);
    Pagina(form, 2, 1);
    ASSERT_TRUE(form->CDSLeerlingen()->Active());
    EXPECT_EQ(form->CDSLeerlingen()->RecordCount(), 3);
    // The interval must be set before the adding, which works out the times: 18:00 for the first
    // and 10 minutes more for each of the next two. The numbers follow the order of ticking, so
    // sheet 30303 comes first.
    form->SEInterval()->setValue(10);
    Vink(form, {30303, 30301, 30302});
    Trigger(form, "AAddLeerling");
    EXPECT_EQ(OpScherm(form), (QStringList{S("1@18:00|30303"), S("2@18:10|30301"), S("3@18:20|30302")}));
    EXPECT_EQ(form->MaxVolgnr(), 3);
    EXPECT_EQ(form->MaxTijdstip(), QTime(18, 20));
    EXPECT_TRUE(form->GeselecteerdeLeerlingen()->IsEmpty());
    // Nothing is stored before the list closes.
    EXPECT_TRUE(OpServer(cSeptember).isEmpty());

    // Leaving the pupil page stores the participants. The times come back as date and time, with
    // 1899-12-30 as the date.
    Pagina(form, 0);
    EXPECT_EQ(OpServer(cSeptember), (QStringList{S("1|1899-12-30T18:00:00.000|30303"),
                                                 S("2|1899-12-30T18:10:00.000|30301"),
                                                 S("3|1899-12-30T18:20:00.000|30302")}));

    // The same pupils again: nothing new, silently.
    Pagina(form, 2, 1);
    Trigger(form, "AAddAllLeerlingen");
    EXPECT_EQ(form->CDSSelectedLeerlingen()->RecordCount(), 3);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(ExamenlijstenTest, NoPageChangeWithoutAnExamList)
{
    // The lists are deleted before the screen opens, so it starts without a current one. The
    // request for page 2 then ends on page 0.
    Exec(S("DELETE FROM DKOEXAMENLIJST"));
    auto* form = OpenFromMenu<TDKOExamenLijstenForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSExamenlijst()->IsEmpty());
    Pagina(form, 2);
    EXPECT_EQ(form->PCExamenlijst()->currentIndex(), 0);
}

TEST_F(ExamenlijstenTest, TheOrderingQuestionsRefuseNoNumberAndChangeTheRowsOnce)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    Pagina(form, 2, 1);
    ASSERT_EQ(OpScherm(form), (QStringList{S("1@14:00|30301"), S("2@14:20|30302"), S("3@14:40|30303")}));

    for (const char* antwoord : {"0", "abc"}) {
        FDialogs.ExpectInput(S(antwoord), S("Geef het aantal minuten in om te verschuiven:"));
        Trigger(form, "AShuffle");
        EXPECT_EQ(FDialogs.Last().Text, S("Opgegeven waarde bevat geen getal.")) << antwoord;
    }
    // Cancelling must leave the rows alone; the table after the next shift shows it, as it still
    // builds on the starting times.
    FDialogs.ExpectInputCancel(S("Leerling met volgnummer:"));
    Trigger(form, "AVerwissel");

    // From the second on, 20 minutes later.
    ASSERT_TRUE(form->CDSSelectedLeerlingen()->Locate(S("DXL_VOLGNUMMER"), 2));
    // The answer is queued before the action, because the question is asked while trigger() runs.
    // 14:20 becomes 14:40 and 14:40 becomes 15:00; the first participant is earlier and stays.
    FDialogs.ExpectInput(S("20"), S("Geef het aantal minuten in om te verschuiven:"));
    Trigger(form, "AShuffle");
    // This has to come before OpScherm, which moves the cursor: the shift must leave the pupil it
    // started from current.
    EXPECT_EQ(form->CDSSelectedLeerlingen()->FieldByName(S("DXL_VOLGNUMMER"))->AsInteger(), 2);
    EXPECT_EQ(OpScherm(form), (QStringList{S("1@14:00|30301"), S("2@14:40|30302"), S("3@15:00|30303")}));

    // The third moves before the first, 10 minutes apart.
    form->SEInterval()->setValue(10);
    ASSERT_TRUE(form->CDSSelectedLeerlingen()->Locate(S("DXL_VOLGNUMMER"), 3));
    // The third takes number 1 at 14:00. The other two go up one number and 10 minutes: 14:00 to
    // 14:10 and 14:40 to 14:50.
    FDialogs.ExpectInput(S("1"), S("Geselecteerd leerling verschuiven voor volgnummer:"));
    Trigger(form, "AInsert");
    EXPECT_EQ(OpScherm(form), (QStringList{S("1@14:00|30303"), S("2@14:10|30301"), S("3@14:50|30302")}));

    // Swapping the first with the third; a shift back puts the third first
    // in time, renumbering follows the times.
    ASSERT_TRUE(form->CDSSelectedLeerlingen()->Locate(S("DXL_VOLGNUMMER"), 1));
    FDialogs.ExpectInput(S("3"), S("Leerling met volgnummer:"));
    Trigger(form, "AVerwissel");
    EXPECT_EQ(OpScherm(form), (QStringList{S("1@14:00|30302"), S("2@14:10|30301"), S("3@14:50|30303")}));
    ASSERT_TRUE(form->CDSSelectedLeerlingen()->Locate(S("DXL_VOLGNUMMER"), 3));
    // The other two are earlier than 14:50, so the third alone goes back, to 13:50. The times are
    // then 14:00, 14:10 and 13:50, and renumbering makes the third the first.
    FDialogs.ExpectInput(S("-60"), S("Geef het aantal minuten in om te verschuiven:"));
    Trigger(form, "AShuffle");
    Trigger(form, "AHernummer");
    EXPECT_EQ(OpScherm(form), (QStringList{S("1@13:50|30303"), S("2@14:00|30302"), S("3@14:10|30301")}));

    ASSERT_TRUE(form->close());
    EXPECT_EQ(OpServer(cJuni), (QStringList{S("1|1899-12-30T13:50:00.000|30303"),
                                            S("2|1899-12-30T14:00:00.000|30302"),
                                            S("3|1899-12-30T14:10:00.000|30301")}));
}

TEST_F(ExamenlijstenTest, AFailedStoreOnClosingKeepsTheChangesAndTheScreen)
{
    auto* form = Open(cSeptember);
    ASSERT_NE(form, nullptr);
    Pagina(form, 2, 1);
    Vink(form, {30301});
    Trigger(form, "AAddLeerling");
    // Someone else put the same sheet on the list meanwhile.
    Exec(S("INSERT INTO DKOEXAMENLIJSTLEERLING (DXL_ID, DXL_EXAMENLIJST_FK, DXL_INUIT_FK, DXL_EVALUATIEFICHE_FK, "
           "DXL_VOLGNUMMER) VALUES (229999, %1, 14001, 30301, 9)")
             .arg(cSeptember));
    // The added pupil is still only in the dataset, so the clash with the other row shows up on
    // closing. close() then returns false, and the dataset stays open with its pending changes.
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_TRUE(form->CDSSelectedLeerlingen()->Active());
    EXPECT_EQ(form->CDSSelectedLeerlingen()->ChangeCount() > 0, true);

    Exec(S("DELETE FROM DKOEXAMENLIJSTLEERLING WHERE DXL_ID = 229999"));
    FDialogs.Clear();
    // With the clashing row removed, the second close stores the same change. The number is still
    // 1, as it was given before the row with number 9 appeared.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(OpServer(cSeptember), (QStringList{S("1|1899-12-30T18:00:00.000|30301")}));
}

TEST_F(ExamenlijstenTest, ADuplicateJuryMemberIsRefusedAndTheTypeFiltersTheContacts)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    Pagina(form, 1, 1);
    ASSERT_EQ(form->CDSSelectedJury()->RecordCount(), 2);
    EXPECT_EQ(form->CDSExamenlijstJury()->RecordCount(), 2);
    // The action adds the contact the cursor is on. This one is on the list already, so the
    // refusal names it and the count on the server stays 2.
    ASSERT_TRUE(form->CDSJury()->Locate(S("IC_ID"), 221051));
    Trigger(form, "AAddJurylid");
    EXPECT_EQ(FDialogs.Last().Text, S("Claeys Hilde hangt reeds aan examenlijst"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEXAMENLIJSTJURY WHERE DXJ_DKOEXAMENLIJST_FK = %1").arg(cJuni)).toInt(), 2);

    ASSERT_TRUE(form->CDSJury()->Locate(S("IC_ID"), 221053));
    // A jury member is on the server straight after the action, whereas added pupils wait for a
    // page change or for closing.
    Trigger(form, "AAddJurylid");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOEXAMENLIJSTJURY WHERE DXJ_DKOEXAMENLIJST_FK = %1").arg(cJuni)).toInt(), 3);

    form->LUTypeJury()->SetLookupID(221002);
    EXPECT_EQ(form->CDSJury()->RecordCount(), 1);
    form->LUTypeJury()->SetLookupID(-1);
    EXPECT_EQ(form->CDSJury()->RecordCount(), 3);
}

TEST_F(ExamenlijstenTest, SavingSetsTheSchoolYearAndClearsARoomTheLocationLacks)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijst = *form->CDSExamenlijst();
    lijst.Edit();
    // Only the name of the room is set; posting finds the id that goes with it and stores that.
    lijst.FieldByName(S("DX_LOKAAL"))->SetAsString(S("Concertzaal"));
    lijst.Post();
    EXPECT_EQ(Value(S("SELECT DX_LOKAAL_FK FROM DKOEXAMENLIJST WHERE DX_ID = %1").arg(cJuni)).toInt(), 221061);

    lijst.Edit();
    lijst.FieldByName(S("DX_LOKAAL"))->SetAsString(S("Turnzaal"));
    // Year 1 is put in by hand to show that posting replaces it with the year that 12 June 2027
    // belongs to. The room id found by the previous post is cleared rather than kept.
    lijst.FieldByName(S("DX_SCHOOLJAAR_FK"))->SetAsInteger(1);
    lijst.Post();
    EXPECT_TRUE(Value(S("SELECT DX_LOKAAL_FK FROM DKOEXAMENLIJST WHERE DX_ID = %1").arg(cJuni)).isNull());
    EXPECT_EQ(Value(S("SELECT DX_SCHOOLJAAR_FK FROM DKOEXAMENLIJST WHERE DX_ID = %1").arg(cJuni)).toInt(),
              Dbchecks::GetSchooljaarIDFrom(QDate(2027, 6, 12)));
}

TEST_F(ExamenlijstenTest, ARoomIsPickedInTheLookUpOfTheListsLocation)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    // The handler is set before the action, because the look-up is modal and would otherwise wait
    // for a user inside trigger(). The start of the name is enough to find "Dansstudio 1".
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        EXPECT_TRUE(dialog.Search(S("Dansstudio")));
        dialog.OkButton()->click();
    });
    Trigger(form, "ASelectLocatie");
    TQumoClientDataSet& lijst = *form->CDSExamenlijst();
    EXPECT_EQ(lijst.FieldByName(S("DX_LOKAAL"))->AsString(), S("Dansstudio 1"));
    EXPECT_EQ(lijst.FieldByName(S("DX_LOKAAL_FK"))->AsInteger(), 221062);
    EXPECT_FALSE(form->CDSSelectLocatie()->Active());
    // The pick has only filled name and id in the row being edited; posting writes them to the
    // server.
    lijst.Post();
    EXPECT_EQ(Value(S("SELECT DX_LOKAAL_FK FROM DKOEXAMENLIJST WHERE DX_ID = %1").arg(cJuni)).toInt(), 221062);
}

TEST_F(ExamenlijstenTest, ThePupilFilterJoinsTheChosenLookUpsInItsOrder)
{
    auto* form = Open(cSeptember);
    ASSERT_NE(form, nullptr);
    Pagina(form, 2, 1);
    EXPECT_EQ(form->LeerlingFilter(), QString());
    // LUVak is set before LUVestiging, yet the filter names the location first: its order does not
    // depend on the order of choosing.
    form->LUVak()->SetLookupID(7701);
    form->LUVestiging()->SetLookupID(7702);
    EXPECT_EQ(form->LeerlingFilter(), S("(DKB_VESTIGINGSPLAATS_FK=7702) AND (DKB_INGERICHTVAK_FK=7701)"));
    // One of the three pupils is left, so the filter is applied to the dataset and not only built
    // as text.
    EXPECT_EQ(form->CDSLeerlingen()->RecordCount(), 1);
    EXPECT_EQ(form->CDSLeerlingen()->FieldByName(S("DEF_ID"))->AsInteger(), 30301);
}

TEST_F(ExamenlijstenTest, BothPrintsCarryTheListItsJuryAndParticipants)
{
    auto* form = Open(cJuni);
    ASSERT_NE(form, nullptr);
    // The first print hands back its parameters through this list; the second is checked on its
    // text alone and passes no list.
    QStringList params;
    const QString details = Afdruk(form, "Details examenlijst", &params);
    EXPECT_TRUE(details.contains(S("Examen piano en dans juni"))) << details.toStdString();
    EXPECT_TRUE(details.contains(S("Claeys Hilde"))) << details.toStdString();
    EXPECT_TRUE(details.contains(S("Vermeulen"))) << details.toStdString();
    EXPECT_TRUE(params.contains(S("DX_ID=%1").arg(cJuni)));
    EXPECT_TRUE(params.contains(S("IS_ID=%1").arg(cZonnedal)));
    const QString punten = Afdruk(form, "Puntenlijst op max 100");
    EXPECT_TRUE(punten.contains(S("Puntenlijst op max 100"))) << punten.toStdString();
    EXPECT_TRUE(punten.contains(S("Van den Broeck"))) << punten.toStdString();
}
