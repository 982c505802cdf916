// The registrations at the card readers of Sint-Michiels on the demo
// school, from their menu entries: the period's rules and questions, the
// providers of all readers or one, the end minute up to its 59th second,
// the context menu, the per-pupil screen through its link, and the
// management screen's count, delete and the server's refusal without the
// right.

#include "Frmtijdsregistraties.h"
#include "Kaartregels.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives the values of one column as a list in dataset order, one entry per record. Comparing such
// a list therefore checks the sorting and the duplicates as well.
const auto Column = Datasetkolom::Waarden;
// The IS_ID of the school whose readers and registrations these tests use.
constexpr int cSintMichiels = 2;

// Opens the screens from their menu entries with the master browser on one school, and fills in
// the period the way a user would.
class TijdsregistratiesTest : public TModuleTest
{
protected:
    TijdsregistratiesTest() : TModuleTest("TijdsregistratiesTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        LoadModule("staffadmin");
        LoadModule("badges");
    }

    template <class T>
    T* Open()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
        // master is moved first and then set again, so that the form takes its readers from the
        // school located here.
        EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cSintMichiels));
        // The readers follow the institution the user is on.
        form->SetMasterBrowser(form->MasterBrowserSource());
        return form;
    }

    // Writes all four fields each time. A call without times therefore clears those left by an
    // earlier call, and a test can set one period after another.
    static void Periode(TTijdsregistratieBrowseForm* form, const QDate& van, const QDate& tot,
                        const QString& tijdVan = QString(), const QString& tijdTot = QString())
    {
        form->DEBegin()->SetDate(van);
        form->DEEinde()->SetDate(tot);
        form->ETijdBegin()->setText(tijdVan);
        form->ETijdEinde()->setText(tijdTot);
    }

    static QStringList Rijen(TTijdsregistratieBrowseForm* form, const char* naam = "LL_VOORNAAM")
    {
        QStringList rijen;
        TQumoClientDataSet* data = form->CDSData();
        for (data->First(); !data->Eof(); data->Next())
            rijen << data->FieldByName(S(naam))->AsString() + S("|")
                    + data->FieldByName(S("CT_VERANDERDOP"))->DisplayText();
        return rijen;
    }
};

TEST(Kaartregels, ThePeriodOfABrowse)
{
    const QDate dag(2026, 12, 17);
    const struct
    {
        // The end date is given as a number of days after the start; -1 puts the end before the
        // start.
        int Dagen;
        const char* Van;
        const char* Tot;
        bool PerPersoon;
        bool Geldig;
    } gevallen[] = {{0, "", "", false, true},         {0, "08:00", "", false, true},    {0, "12:00", "08:00", false, false},
                    {0, "25:00", "", false, false},   {-1, "", "", false, false},       {-1, "", "", true, false},
                    {1, "23:00", "01:00", true, true}};
    // An earlier end time is wrong only on the same day: 12:00 to 08:00 is refused with 0 days,
    // while 23:00 to 01:00 is fine with 1 day. A time such as 25:00 makes the whole period
    // invalid.
    for (const auto& g : gevallen) {
        const Kaartregels::TPeriode p = Kaartregels::Periode(dag, S(g.Van), dag.addDays(g.Dagen), S(g.Tot), g.PerPersoon);
        EXPECT_EQ(p.Geldig, g.Geldig) << g.Dagen << g.Van << g.Tot;
    }
    // An empty start time means midnight. The end minute counts in full, so 12:00 becomes
    // 12:00:59, and an empty end time becomes 23:59:59.
    const Kaartregels::TPeriode p = Kaartregels::Periode(dag, QString(), dag, S("12:00"), false);
    EXPECT_EQ(p.Start, QDateTime(dag, QTime(0, 0, 0)));
    EXPECT_EQ(p.Stop, QDateTime(dag, QTime(12, 0, 59)));
    EXPECT_EQ(Kaartregels::Periode(dag, QString(), dag, QString(), false).Stop, QDateTime(dag, QTime(23, 59, 59)));
    // The last argument picks the limit: true allows 7 days, false 30. The difference between the
    // dates counts, so 17 to 24 December passes without a question and 25 December asks.
    EXPECT_TRUE(Kaartregels::PeriodeVraag(dag, dag.addDays(7), true).isEmpty());
    EXPECT_TRUE(Kaartregels::PeriodeVraag(dag, dag.addDays(8), true).startsWith(S("Periode is groter dan 1 week!")));
    EXPECT_TRUE(Kaartregels::PeriodeVraag(dag, dag.addDays(30), false).isEmpty());
    EXPECT_TRUE(Kaartregels::PeriodeVraag(dag, dag.addDays(31), false).startsWith(S("Periode is groter dan 1 maand!")));
    EXPECT_EQ(Kaartregels::VorigSchooljaar(dag), (std::pair{QDate(2025, 9, 1), QDate(2026, 6, 30)}));
    // March 2027 and December 2026 lie in the same school year, 2026-2027, so both give the year
    // before it.
    EXPECT_EQ(Kaartregels::VorigSchooljaar(QDate(2027, 3, 1)), (std::pair{QDate(2025, 9, 1), QDate(2026, 6, 30)}));
}

TEST_F(TijdsregistratiesTest, ThePupilsRegistrationsOfAPeriodAtAllReadersOrOne)
{
    auto* form = Open<TBrowseLeerlingCardReaderDataForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TAfwBrowseInstellingenForm"));
    // The readers must be those of the located school only; they also fill the choice in the
    // reader look-up.
    EXPECT_EQ(Column(*form->CDSReaders(), "RC_CODE"), (QStringList{S("INKOM"), S("POORT")}));
    const QDate dag(2026, 12, 17);
    Periode(form, dag, dag);
    ASSERT_TRUE(form->BOphalen()->isEnabled());
    form->BOphalen()->click();
    // The pupils only (not the teacher), at both readers, with their room.
    EXPECT_EQ(Column(*form->CDSData(), "LL_VOORNAAM"),
              (QStringList{S("Marie"), S("Arthur"), S("Louise"), S("Elise"), S("Jules"), S("Louise")}));
    EXPECT_TRUE(form->CDSData()->FieldByName(S("RC_CODE"))->Visible());
    EXPECT_EQ(form->CDSData()->ProvName(), S("DSPBrowseLeerlingReaderDataByIS"));
    // With no reader chosen, RC_ID goes to the server as -1 and the provider that works by
    // institution is used.
    EXPECT_EQ(form->CDSData()->ParamByName(S("RC_ID"))->Value().toInt(), -1);
    EXPECT_EQ(form->CDSData()->FieldByName(S("RC_KAARTOMSCHRIJVING"))->AsString(), S("Chip identiteitskaart"));

    // An end before the start: nothing to fetch.
    Periode(form, dag, dag, S("09:00"), S("08:00"));
    // An invalid period is stopped at the button, so no request with a start after its end is
    // made.
    EXPECT_FALSE(form->BOphalen()->isEnabled());

    // All readers: 7 days without a question, 8 with one; no stops.
    Periode(form, dag.addDays(-7), dag);
    form->BOphalen()->click();
    // From seven days back up to today is a difference of 7, just within the limit for all
    // readers, which is why no dialog may have appeared.
    EXPECT_EQ(form->CDSData()->RecordCount(), 8);
    EXPECT_EQ(FDialogs.Count(), 0);
    Periode(form, dag.addDays(-8), dag.addDays(-7));
    // The answer is prepared before the click, because the question comes up while the click is
    // being handled.
    FDialogs.ExpectQuestion(mrNo, S("Periode is groter dan 1 week!"));
    Periode(form, dag.addDays(-8), dag);
    form->BOphalen()->click();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Periode is groter dan 1 week!\r\nDe gevraagde data kan zeer veel zijn.\r\nVerder opvragen van data?"));
    EXPECT_EQ(form->CDSData()->RecordCount(), 8);
    // After No nothing may be touched: the records and the parameters are still those of the
    // previous fetch, which began 7 days back and not 8.
    EXPECT_EQ(form->CDSData()->ParamByName(S("Start"))->Value().toDateTime(), QDateTime(dag.addDays(-7), QTime(0, 0)));

    // One reader: 30 days without a question, 31 with one; the reader's
    // columns go.
    ASSERT_TRUE(form->LUKaartlezer()->LookupText(S("POORT")));
    Periode(form, dag.addDays(-30), dag);
    form->BOphalen()->click();
    // Choosing a reader switches to another provider, and with it the limit goes from a week to 30
    // days.
    EXPECT_EQ(form->CDSData()->ProvName(), S("DSPBrowseLeerlingReaderDataByCard"));
    EXPECT_EQ(Column(*form->CDSData(), "LL_VOORNAAM"), (QStringList{S("Arthur"), S("Louise")}));
    // All rows now come from the same reader, so its columns would only repeat one value.
    EXPECT_FALSE(form->CDSData()->FieldByName(S("RC_CODE"))->Visible());
    FDialogs.ExpectQuestion(mrYes, S("Periode is groter dan 1 maand!"));
    Periode(form, dag.addDays(-31), dag);
    form->BOphalen()->click();
    // The question was answered with Yes, so the fetch did run; the extra day simply holds no
    // registration at this reader.
    EXPECT_EQ(form->CDSData()->RecordCount(), 2);

    // An end at twelve reaches 12:00:59.
    Periode(form, QDate(2026, 12, 10), QDate(2026, 12, 10), QString(), S("12:00"));
    form->BOphalen()->click();
    EXPECT_EQ(Column(*form->CDSData(), "LL_VOORNAAM"), (QStringList{S("Arthur")}));
    EXPECT_EQ(form->CDSData()->ParamByName(S("Stop"))->Value().toDateTime(),
              QDateTime(QDate(2026, 12, 10), QTime(12, 0, 59)));
    // One minute less ends the period at 11:59:59 and loses Arthur. His registration lies within
    // the minute of 12:00, so it is found only because that minute counts up to its last second.
    Periode(form, QDate(2026, 12, 10), QDate(2026, 12, 10), QString(), S("11:59"));
    form->BOphalen()->click();
    EXPECT_TRUE(Column(*form->CDSData(), "LL_VOORNAAM").isEmpty());
}

// One menu action with two meanings: with all readers shown it narrows to the reader of the
// current row, and with one reader chosen it opens the screen of that row's pupil.
TEST_F(TijdsregistratiesTest, TheContextMenuNarrowsToTheReaderThenOpensThePupil)
{
    auto* form = Open<TBrowseLeerlingCardReaderDataForm>();
    ASSERT_NE(form, nullptr);
    const QDate dag(2026, 12, 17);
    Periode(form, dag, dag);
    form->BOphalen()->click();
    EXPECT_EQ(form->AAlleenDit()->text(), S("Alleen gegevens voor deze kaartlezer tonen"));
    // The action works on the current record, so the cursor has to be on a row of the wanted
    // reader before it is triggered.
    ASSERT_TRUE(form->CDSData()->Locate(S("RC_CODE"), S("POORT")));
    form->AAlleenDit()->trigger();
    EXPECT_EQ(form->LUKaartlezer()->Text(), S("POORT"));
    // The narrowed list is there without a click on the fetch button: the action fetches by
    // itself.
    EXPECT_EQ(Column(*form->CDSData(), "LL_VOORNAAM"), (QStringList{S("Louise")}));
    EXPECT_EQ(form->AAlleenDit()->text(), S("Alleen gegevens voor deze leerling tonen"));
    // With one reader: the pupil's own registrations, through "Leerling records".
    const int voor = FormManager().OpenForms().size();
    form->AAlleenDit()->trigger();
    // When no form was opened, the dialogs shown so far are printed, as they may hold the reason.
    ASSERT_EQ(FormManager().OpenForms().size(), voor + 1) << FDialogs.Texts().join(u'|').toStdString();
    auto* leerling = dynamic_cast<TBrowseLeerlingTimeDataForm*>(FormManager().OpenForms().last());
    ASSERT_NE(leerling, nullptr);
    // The period is filled in again because this is a separate form with its own fields.
    Periode(leerling, dag, dag);
    leerling->BOphalen()->click();
    EXPECT_EQ(leerling->CDSData()->ParamByName(S("LL_ID"))->Value().toInt(), 11);
    // Both of Louise's registrations of the day, although the first screen was narrowed to POORT:
    // the pupil's screen is not bound to one reader.
    EXPECT_EQ(Column(*leerling->CDSData(), "RC_CODE"), (QStringList{S("POORT"), S("INKOM")}));
}

TEST_F(TijdsregistratiesTest, TheStaffRegistrationsFromTheirMenu)
{
    auto* form = Open<TBrowsePersCardReaderDataForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TPSBrowseInstellingenForm"));
    Periode(form, QDate(2026, 12, 17), QDate(2026, 12, 17));
    form->BOphalen()->click();
    // The same day that gives six pupil registrations gives a single one here, as this screen
    // lists staff only.
    EXPECT_EQ(Column(*form->CDSData(), "PS_NAAM"), (QStringList{S("Martens")}));
}

TEST_F(TijdsregistratiesTest, TheManagementCountsInclusiveEndsAndDeletes)
{
    auto* form = OpenFromMenu<TBeheerCarddataForm>();
    ASSERT_NE(form, nullptr);
    // The school year before the work date's.
    EXPECT_EQ(form->DEVan()->Date(), QDate(2025, 9, 1));
    // The proposed dates are those of VorigSchooljaar for a work date in 2026-2027.
    EXPECT_EQ(form->DETot()->Date(), QDate(2026, 6, 30));
    // The institution can be chosen only for type 1, and its two dates only once an institution is
    // chosen.
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
    EXPECT_FALSE(form->DEInstVan()->isEnabled());
    ASSERT_TRUE(form->BUitvoeren()->isEnabled());
    form->BUitvoeren()->click();
    // With a count of zero the form reports this and stops, without asking whether to delete.
    EXPECT_EQ(FDialogs.Last().Text, S("Geen tijdsregistraties gevonden."));

    // 10 December: two registrations of pupils, the end day counted.
    form->DEVan()->SetDate(QDate(2026, 12, 10));
    // Start and end are the same day, so a count of 2 is possible only if the end day is included.
    form->DETot()->SetDate(QDate(2026, 12, 10));
    form->CBType()->setCurrentIndex(1);
    EXPECT_TRUE(form->LUInstelling()->isEnabled());
    EXPECT_EQ(form->Aantal(), 2);
    form->CBType()->setCurrentIndex(2);
    EXPECT_EQ(form->Aantal(), 0);
    form->CBType()->setCurrentIndex(1);
    // The question repeats the count, so the user confirms the same number that Aantal gave.
    FDialogs.ExpectQuestion(mrYes, S("Aantal tijdsregistraties: 2"));
    form->BUitvoeren()->click();
    // Takes the last two dialogs, as the earlier message that nothing was found is still in the
    // list. The deletion is reported only after the Yes.
    EXPECT_EQ(FDialogs.Texts().mid(FDialogs.Count() - 2),
              (QStringList{S("Aantal tijdsregistraties: 2\r\n \r\nData verwijderen?"), S("Tijdsregistraties zijn verwijderd.")}));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDATA WHERE CT_ID IN (1508, 1509)")).toInt(), 0);
    // A registration outside the selection must survive, which shows that the delete used the same
    // limits as the count.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDATA WHERE CT_ID = 1501")).toInt(), 1);
}

TEST_F(TijdsregistratiesTest, OnlyTheUnenrolledPupilsOfAnInstitution)
{
    // Marie left the school on 12 December.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-12-12' WHERE IU_ID = 21"));
    auto* form = OpenFromMenu<TBeheerCarddataForm>();
    ASSERT_NE(form, nullptr);
    form->DEVan()->SetDate(QDate(2026, 12, 1));
    form->DETot()->SetDate(QDate(2026, 12, 31));
    form->CBType()->setCurrentIndex(1);
    // The look-up is keyed by the school's id and not by IS_ID, so the key is fetched first.
    const QString school = Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2")).toString();
    form->LUInstelling()->SetLookupID(school.toLongLong());
    EXPECT_TRUE(form->DEInstVan()->isEnabled());
    // Once an institution is chosen, the form also needs the period in which the pupils left, and
    // the button waits for both dates.
    EXPECT_FALSE(form->BUitvoeren()->isEnabled());
    form->DEInstVan()->SetDate(QDate(2026, 12, 1));
    form->DEInstTot()->SetDate(QDate(2026, 12, 12));
    ASSERT_TRUE(form->BUitvoeren()->isEnabled());
    // Her two registrations (10 and 17 December), no one else's.
    EXPECT_EQ(form->Aantal(), 2);
    // Marie left on the 12th. A period that ends on the 12th includes her and one that ends on the
    // 11th does not. Her registration of the 17th did count before, because the leaving dates
    // select the pupil and not the registrations.
    form->DEInstTot()->SetDate(QDate(2026, 12, 11));
    EXPECT_EQ(form->Aantal(), 0);
    // Another type lets go of the institution.
    form->CBType()->setCurrentIndex(2);
    // Changing the type empties the look-up as well as locking it, so an institution chosen
    // earlier cannot go on limiting the count unseen.
    EXPECT_EQ(form->LUInstelling()->GetLookupID(), -1);
    EXPECT_FALSE(form->LUInstelling()->isEnabled());
}

TEST_F(TijdsregistratiesTest, TheServerRefusesTheDeleteWithoutTheRight)
{
    // This user does have an entry for the management form, with value 1, and is still refused the
    // delete.
    FServer.CreateUser(S("secretariaat"), {{S("TBeheerCarddataForm"), 1}});
    auto connection = FServer.Login(S("secretariaat"));
    // Sent straight to the server, past the form and its buttons, so the refusal has to come from
    // the server itself.
    const TParamValues params = {{S("RC_ID"), -1},
                                 {S("SourceType"), -1},
                                 {S("BeginDatum"), QDate(2026, 12, 1)},
                                 {S("EindDatum"), QDate(2027, 1, 1)}};
    EXPECT_THROW(connection->Server().ExecuteCommand(S("DSPDeleteCardData"), params), EQumoError);
    // Nine rows must remain. This relies on a fresh database for each test, since the management
    // test above deletes 1508 and 1509.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CARDDATA WHERE CT_ID >= 1501")).toInt(), 9);
    // A second user without any entry for the form must get the same refusal.
    FServer.CreateUser(S("leerkracht"));
    EXPECT_THROW(FServer.Login(S("leerkracht"))
                     ->Server()
                     .ExecuteCommand(S("DSPDeleteCardData"), params),
                 EQumoError);
}

} // namespace
