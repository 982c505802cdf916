// The deliveries through a card reader on the demo school, from the menu
// entry: the refectory reader's registrations of 7 and 8 December 2026, the
// checks of "&Voorbereiden" in their order, job 219's values, the persons
// the server prepares, the delivery lines it makes and the report of what
// it did, and the prepared list offered once more when the screen closes.

#include "Moduletest.h"
#include "deliveries/Frmlevcard.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

// Lists of texts compared as one readable text.
#define EXPECT_TEXTS(actual, expected) \
    EXPECT_EQ(QStringList(actual).join(QLatin1Char('\n')).toStdString(), \
              QStringList(expected).join(QLatin1Char('\n')).toStdString())

namespace {

// VangJob registers its handler under this number over the one from PrepareServer. JobRijen has
// the same number written out in its SQL, so the two must change together.
constexpr int cJob = 219;

// The screen works in two steps. BTVoorbereiden checks the parameters, asks a question and has the
// server prepare a list of persons; BTStart turns that list into delivery lines and BTAnnuleren
// drops it. Tests follow this with Open and Vul, then read the list with Overzicht, the lines with
// Lijnen and the prepared rows in the database with JobRijen.
class KaartleveringenTest : public TModuleTest
{
protected:
    KaartleveringenTest() : TModuleTest("KaartleveringenTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    // gtest calls just this override, so the base set-up has to be called here, before the modules
    // are loaded.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The screen from its menu entry, under the books of main group 1.
    TLevCardForm* Open()
    {
        // Null when the factory gives no form or one of another class. A function with a return
        // value cannot use ASSERT, so the failure is reported here and each caller asserts on the
        // pointer.
        auto* form = dynamic_cast<TLevCardForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, TLevCardForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // Two levels up is the browse of the main groups. Its current row determines the books
        // offered, so it is put on group 1 before a lookup is filled.
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        return form;
    }

    // The refectory reader, 7 and 8 December from 12:00 to 13:30, the book,
    // account period SJ2627, the article and December 2026.
    void Vul(TLevCardForm* form, const char* boek, const char* artikel = "WARM")
    {
        // An ASSERT in this helper leaves Vul but not the test that called it; later failures can
        // then be a consequence of the first.
        ASSERT_TRUE(form->LUKaartlezer->LookupText(S("REFTER")));
        form->DEVanaf->setDate(QDate(2026, 12, 7));
        form->DETot->setDate(QDate(2026, 12, 8));
        form->EDVanafTijd->setText(S("12:00"));
        form->EDTotTijd->setText(S("13:30"));
        // Emptied first, so that each call chooses the book anew, also when it is the one already
        // shown.
        form->LUDetailboek->SetLookupID(-1);
        ASSERT_TRUE(form->LUDetailboek->LookupText(S(boek))) << boek;
        ASSERT_TRUE(form->LURekeningperiode->LookupText(S("SJ2627")));
        ASSERT_TRUE(form->LUArtikel->LookupText(S(artikel))) << artikel;
        // Year and month are set on every call, so a closed month typed by an earlier case does
        // not linger. The institutions, activity, regime and two yes/no choices are left as they
        // were.
        form->EDJaar->setText(S("2026"));
        form->EDMaand->setText(S("12"));
    }

    // The values the server's job gets at each step, caught instead of handled.
    void VangJob()
    {
        // Prepare and Execute are the server's side of BTVoorbereiden and BTStart. Each has its
        // own counter, so a test can show that a refused check reached neither. Only the values of
        // the last Prepare are kept, and no rows are prepared in the database.
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Prepare = [this](TEmbeddedSession&, int, const QVariant& data) {
            FJobData = data.toList();
            ++FVoorbereid;
        };
        handler.Execute = [this](TEmbeddedSession&, int, const QVariant&) {
            ++FUitgevoerd;
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(cJob, std::move(handler));
    }

    // Reads the data set the screen currently shows, which differs between pupils and staff.
    // DisplayText gives the total as the user sees it, "8,20", where the other fields give their
    // plain value.
    QStringList Overzicht(TLevCardForm* form)
    {
        QStringList rijen;
        TQumoClientDataSet* overzicht = form->Overzicht();
        for (overzicht->First(); !overzicht->Eof(); overzicht->Next())
            rijen << overzicht->FieldByName(S("NAAM"))->AsString() + S(" ") +
                         overzicht->FieldByName(S("VOORNAAM"))->AsString() + S(" ") +
                         overzicht->FieldByName(S("AANTAL"))->AsString() + S(" ") +
                         overzicht->FieldByName(S("TOTAAL"))->DisplayText();
        return rijen;
    }

    // The lines of the article in the book made from the registrations.
    QStringList Lijnen(int boek = 1, int artikel = 4)
    {
        // Each text holds person, type, year, month, quantity, price, amount and delivery date,
        // the numbers in ten-thousandths: 41000 is 4.10. The defaults are book L1 and article
        // WARM. Only 7 and 8 December count, which keeps older deliveries of the same article out.
        return Rows(S("SELECT D.CD_IDEN_FK || '|' || D.CD_TYPEIDEN || '|' || D.CD_YEAR || '|' || D.CD_MONTH || '|' || "
                      "L.CDD_QTY || '|' || L.CDD_PRICE || '|' || L.CDD_AMOUNT || '|' || L.CDD_DATEDELIVERY "
                      "FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                      "WHERE D.CD_DETAILBOOK_FK = %1 AND L.CDD_ARTICLE_FK = %2 "
                      "AND L.CDD_DATEDELIVERY IN ('2026-12-07', '2026-12-08') "
                      "ORDER BY D.CD_IDEN_FK, L.CDD_DATEDELIVERY, L.CDD_SERIAL")
                        .arg(boek)
                        .arg(artikel));
    }

    // The prepared rows wait in JOBDATA under the job number of the screen. There must be none
    // left once the list has been cancelled, processed or refused on closing.
    int JobRijen(TLevCardForm* form)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 219 AND J_JOBID = %1").arg(form->JobId())).toInt();
    }

    QVariantList FJobData;
    int FVoorbereid = 0;
    int FUitgevoerd = 0;
};

TEST_F(KaartleveringenTest, OpensFromItsMenuUnderItsBookBrowse)
{
    const TQumoFormDef* def = FormManager().FindFormDef(S("TLevCardForm"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->MenuPath, S("Leveringen|Groepsgewijs|Aanmaak via kaartlezer"));
    const TQumoFormDef* browseDef = FormManager().FindFormDef(S("ToDetailboekSelCardForm"));
    // The book browse is registered without a menu path: it is reached through the screen and has
    // no entry of its own.
    ASSERT_NE(browseDef, nullptr);
    EXPECT_TRUE(browseDef->MenuPath.isEmpty());
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Leveringen-Groepsgewijs-Aanmaak via kaartlezer : Aanmaak"));
    EXPECT_EQ(form->TabCaption(), S("Aanmaak"));
    EXPECT_EQ(form->Group(), S("Aanmaak via kaartlezer"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("ToDetailboekSelCardForm"));
    auto* boeken = dynamic_cast<ToDetailboekSelCardForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->Caption(), S("Fact : Leveringen-Groepsgewijs-Aanmaak via kaartlezer : Detailboeken"));
    EXPECT_EQ(boeken->TabCaption(), S("Detailboeken"));
    QStringList codes;
    for (boeken->CDSDetailboeken->First(); !boeken->CDSDetailboeken->Eof(); boeken->CDSDetailboeken->Next())
        codes << boeken->CDSDetailboeken->FieldByName(S("DB_CODE"))->AsString();
    EXPECT_TEXTS(codes, (QStringList{S("L1"), S("L2")}));
    // These columns serve the code and not the user. A column that is absent passes too, as there
    // is nothing to hide.
    for (const char* veld : {"BF_ACCOUNT", "TYPEDETAILBOEK", "DB_TYPEIDEN", "DSA_CODE"})
        if (const TField* f = boeken->CDSDetailboeken->FindField(S(veld))) {
            EXPECT_FALSE(f->Visible()) << veld;
        }
    QStringList paginas;
    for (int i = 0; i < form->PCMain->count(); ++i)
        paginas << form->PCMain->tabText(i);
    EXPECT_TEXTS(paginas, (QStringList{S("Aanmaak"), S("Overzicht"), S("Meldingen")}));
    // The work date's month; one line per person, no duplicates.
    EXPECT_EQ(form->EDJaar->text(), S("2026"));
    EXPECT_EQ(form->EDMaand->text(), S("12"));
    EXPECT_EQ(form->CBRegistratie->currentText(), S("Nee"));
    EXPECT_EQ(form->CBDubbels->currentText(), S("Nee"));
    ASSERT_TRUE(form->LUKaartlezer->LookupText(S("REFTER")));
    EXPECT_EQ(form->LBKaartlezer->text(), S("Kaartlezer refter"));
    // The lookup also puts its data set on the chosen reader, so the fields of that row, such as
    // the building, can be read directly.
    EXPECT_EQ(form->CDSKaartlezers->FieldByName(S("GK_CODE"))->AsString(), S("A001"));
    EXPECT_EQ(form->CDSKaartlezers->FieldByName(S("GB_NAAM"))->AsString(), S("Blok A"));
    // A reader alone is not enough to prepare, and without a prepared list there is nothing to
    // start or cancel.
    EXPECT_FALSE(form->BTVoorbereiden->isEnabled());
    EXPECT_FALSE(form->BTStart->isEnabled());
    EXPECT_FALSE(form->BTAnnuleren->isEnabled());
    EXPECT_TRUE(FDialogs.Records().isEmpty());
}

TEST_F(KaartleveringenTest, PreparingIsEnabledOnlyWithEveryParameter)
{
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    EXPECT_TRUE(form->BTVoorbereiden->isEnabled());
    // Each function spoils exactly one parameter. "12:" is an unfinished time and "25:00" an hour
    // that does not exist; both block the button just as an empty field does.
    const std::function<void()> leeg[] = {
        [form] { form->LUKaartlezer->SetLookupID(-1); },
        [form] { form->LUArtikel->SetLookupID(-1); },
        [form] { form->LURekeningperiode->SetLookupID(-1); },
        [form] { form->EDVanafTijd->setText(S("12:")); },
        [form] { form->EDTotTijd->setText(S("25:00")); },
        [form] { form->EDJaar->clear(); },
        [form] { form->EDMaand->clear(); },
    };
    for (size_t i = 0; i < std::size(leeg); ++i) {
        SCOPED_TRACE(i);
        // Filling everything in again before each case makes sure that the button is off because
        // of this one parameter and not a previous one.
        Vul(form, "L1");
        leeg[i]();
        EXPECT_FALSE(form->BTVoorbereiden->isEnabled());
    }
    Vul(form, "L1");
    form->LUDetailboek->SetLookupID(-1);
    EXPECT_FALSE(form->BTVoorbereiden->isEnabled());
}

// The book's type decides the kind of activities, the persons listed and whether a regime can be
// chosen. The test starts with a pupil book and full choices, so that the switch to staff has
// something to clear.
TEST_F(KaartleveringenTest, AStaffBookUsesStaffActivitiesWithoutRegimes)
{
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    EXPECT_EQ(form->ActiviteitType(), S("LAVC"));
    EXPECT_TRUE(form->LUInstelling2->isEnabled());
    // The institution comes before its regime, and the other institution before the activity,
    // since those lists depend on it.
    ASSERT_TRUE(form->LUInstelling2->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LURegime->LookupText(S("01")));
    ASSERT_TRUE(form->LUInstelling1->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Naschoolse opvang")));

    // Vul does not touch the institutions, regime or activity, so what is cleared below is the
    // work of the screen itself on the change of book.
    Vul(form, "L2");
    EXPECT_EQ(form->TypeIden(), S("P"));
    EXPECT_EQ(form->ActiviteitType(), S("PAVC"));
    EXPECT_FALSE(form->LUInstelling2->isEnabled());
    EXPECT_FALSE(form->LURegime->isEnabled());
    EXPECT_EQ(form->LUInstelling2->GetLookupID(), -1);
    EXPECT_EQ(form->LURegime->GetLookupID(), -1);
    // The activities of the staff, the chosen one cleared.
    EXPECT_EQ(form->LUActiviteit->GetLookupID(), -1);
    // The activities were loaded again for staff without choosing the institution anew. One
    // remains, and the pupils' "Naschoolse opvang" can no longer be found.
    ASSERT_TRUE(form->CDSActiviteiten->Active());
    EXPECT_EQ(form->CDSActiviteiten->RecordCount(), 1);
    EXPECT_FALSE(form->LUActiviteit->LookupText(S("Naschoolse opvang")));
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Middagmaal")));
    EXPECT_EQ(form->LBActiviteit->text(), S("AVC01"));

    // The answer must be ready before the click, because the question appears while the click is
    // being handled. The text given is the part the question has to contain.
    FDialogs.ExpectQuestion(mrYes, S("laatste leveringsdatum"));
    form->BTVoorbereiden->click();
    EXPECT_TRUE(form->Voorbereid());
    // For staff the overview is another data set, fed by its own provider on the server.
    EXPECT_EQ(form->Overzicht(), form->CDSPersoneel);
    EXPECT_EQ(form->Overzicht()->ProvName(), S("DSPSelectLevCardPersoneel"));
    EXPECT_EQ(form->PCMain->currentIndex(), TLevCardForm::pOverzicht);
    // No staff member has the flag yet.
    EXPECT_TRUE(Overzicht(form).isEmpty());
    // An empty list counts as prepared, so it can be cancelled, but there is nothing to start.
    EXPECT_FALSE(form->BTStart->isEnabled());
    form->BTAnnuleren->click();

    // The chosen activity has code AVC01, thus number 1, and now two contracts carry that value.
    // The same preparation then finds Bart and Katrien with one registration each.
    Exec(S("UPDATE DIENSTVERBAND SET DV_ACTIVITEITEN = 1 WHERE DV_ID IN (1, 3)"));
    FDialogs.ExpectQuestion(mrYes, S("laatste leveringsdatum"));
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(Overzicht(form), (QStringList{S("De Wilde Bart 1 4,10"), S("Van Acker Katrien 1 4,10")}));
    // The parameters wait while the list is prepared; the regime stays off.
    for (QWidget* control : std::initializer_list<QWidget*>{form->LUKaartlezer, form->DEVanaf, form->EDTotTijd,
                                                            form->LUDetailboek, form->EDJaar, form->LUArtikel,
                                                            form->LUActiviteit, form->CBDubbels})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    form->BTAnnuleren->click();
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(form->PCMain->currentIndex(), TLevCardForm::pAanmaak);
    EXPECT_TRUE(form->LUKaartlezer->isEnabled());
    // Cancelling does not simply enable everything: the institution of the regime stays off,
    // because the book is still a staff book.
    EXPECT_FALSE(form->LUInstelling2->isEnabled());
    EXPECT_EQ(JobRijen(form), 0);
}

// Order shown here: type of book, period, closed month, and last the question. The job is caught,
// so FVoorbereid proves that nothing was sent.
TEST_F(KaartleveringenTest, TheChecksComeInOrderAndSendNothing)
{
    VangJob();
    // An extra book L3 in main group 1, whose type is changed for each case, so that L1 and L2
    // keep their own.
    Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
           "DB_MAINGROUP_FK, DB_PARTACC_FK, DB_NUMBER) VALUES (18711, 'L3', 'Leveringen cursisten', "
           "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '3'), 'O', 'C', 1, 1, 0)"));
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    for (const auto& [type, tekst] : {std::pair{"O", "Nog niet beschikbaar mbt CVO"},
                                      std::pair{"V", "Nog niet beschikbaar mbt VWO"},
                                      std::pair{"D", "Nog niet beschikbaar mbt DKO"}}) {
        SCOPED_TRACE(type);
        Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = '%1' WHERE DB_ID = 18711").arg(S(type)));
        // Without the refresh the browse would still hold the previous type, or not know the new
        // book at all.
        dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Refresh();
        FDialogs.Clear();
        Vul(form, "L3");
        // Even a reversed period and a closed month wait for the type.
        form->DETot->setDate(QDate(2026, 12, 6));
        // The button looks at whether each field is filled in, not at whether the values agree: a
        // reversed period is refused only after the click.
        ASSERT_TRUE(form->BTVoorbereiden->isEnabled());
        form->BTVoorbereiden->click();
        EXPECT_TEXTS(FDialogs.Texts(), QStringList{S(tekst)});
        EXPECT_FALSE(form->Voorbereid());
    }
    FDialogs.Clear();
    Vul(form, "L1");
    // The end, 6 December, is one day before the start that Vul put at the 7th.
    form->DETot->setDate(QDate(2026, 12, 6));
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("Einddatum is kleiner dan begindatum")});
    // The cursor goes to the field to correct. Focus can be observed only in an active window, so
    // the check passes when the window is not active.
    EXPECT_TRUE(form->DETot->hasFocus() || !form->isActiveWindow());
    // L1 is closed up to January 2026: that month refused, February on.
    FDialogs.Clear();
    Vul(form, "L1");
    form->EDMaand->setText(S("1"));
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("Er is een periode gekozen die reeds is afgesloten")});
    FDialogs.Clear();
    // December 2025 has a higher month number than the limit of January 2026 but lies before it,
    // so this case fails if months are compared without their year.
    form->EDJaar->setText(S("2025"));
    form->EDMaand->setText(S("12"));
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("Er is een periode gekozen die reeds is afgesloten")});
    EXPECT_EQ(FVoorbereid, 0);
    // The next month goes on to the question; No stops there.
    FDialogs.Clear();
    form->EDJaar->setText(S("2026"));
    form->EDMaand->setText(S("2"));
    FDialogs.ExpectQuestion(mrNo, S("Verder ?"));
    form->BTVoorbereiden->click();
    // The question is the single dialog: February passed the check of the closed month without a
    // message, and No is not followed by another text.
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FVoorbereid, 0);
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_TRUE(form->LUKaartlezer->isEnabled());
}

TEST_F(KaartleveringenTest, TheQuestionsNameTheLastDeliveryOrTheFirstUse)
{
    VangJob();
    // A new article that has no delivery in any book, which leads to the question about first use.
    Exec(S("INSERT INTO ARTIKEL (AR_ID, AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK, AR_PRICE) VALUES "
           "(18711, 'FRUIT', 'Fruit', 2, 5000)"));
    // The last delivery date is taken from the database, so the expected text follows the demo
    // data. Book 1 and article 4 are L1 and WARM.
    const QString laatste = Value(S("SELECT MAX(CDD_DATEDELIVERY) FROM COMMDET JOIN COMMDOC ON CD_ID = "
                                    "CDD_COMMDOCUMENT_FK WHERE CD_DETAILBOOK_FK = 1 AND CDD_ARTICLE_FK = 4"))
                                .toString();
    ASSERT_FALSE(laatste.isEmpty());
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1", "FRUIT");
    FDialogs.ExpectQuestion(mrNo);
    form->BTVoorbereiden->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Het artikel FRUIT wordt voor de eerste maal gebruikt in het detailboek L1. Verder ? ")});
    // A confirmation with two buttons; only the positive answer leads to the job.
    EXPECT_EQ(FDialogs.Last().Type, mtConfirmation);
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 2);

    FDialogs.Clear();
    Vul(form, "L1", "WARM");
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    // The database gives the date in ISO form, possibly with a time behind it. The first ten
    // characters are converted to day/month/year, as in the question.
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("In het detailboek L1 is de laatste leveringsdatum van het artikel WARM "
                                              "%1. Verder ? ")
                                                .arg(QDate::fromString(laatste.left(10), Qt::ISODate)
                                                         .toString(S("dd/MM/yyyy")))});
    // One preparation after two clicks: the No for FRUIT sent nothing, the Yes for WARM did.
    EXPECT_EQ(FVoorbereid, 1);
}

// The values are checked by position, because the job receives a plain list: a value inserted or
// moved shifts all that follow.
TEST_F(KaartleveringenTest, Job219GetsItsThirteenValues)
{
    VangJob();
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    ASSERT_TRUE(form->LUInstelling1->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Naschoolse opvang")));
    ASSERT_TRUE(form->LUInstelling2->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LURegime->LookupText(S("01")));
    EXPECT_EQ(form->LBRegime->text(), S("Voltijds"));
    // Index 0 is the choice opposite to "Nee", which stands at index 1 and is the default.
    form->CBRegistratie->setCurrentIndex(0);
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    ASSERT_EQ(FVoorbereid, 1);
    ASSERT_EQ(FJobData.size(), 13);
    EXPECT_EQ(FJobData.at(0).toLongLong(), 1);
    EXPECT_EQ(FJobData.at(1).toDateTime(), QDateTime(QDate(2026, 12, 7), QTime(12, 0, 0)));
    // The last minute counts in full: 13:30 on the screen is sent as 13:30:59, while the start
    // stays at 12:00:00.
    EXPECT_EQ(FJobData.at(2).toDateTime(), QDateTime(QDate(2026, 12, 8), QTime(13, 30, 59)));
    EXPECT_EQ(FJobData.at(3).toLongLong(), 4);
    EXPECT_EQ(FJobData.at(4).toLongLong(), 1);
    EXPECT_EQ(FJobData.at(5).toInt(), 2026);
    EXPECT_EQ(FJobData.at(6).toInt(), 12);
    // The account period SJ2627, by its number in the database.
    EXPECT_EQ(FJobData.at(7).toLongLong(), 1891);
    EXPECT_EQ(FJobData.at(8).toInt(), 0);
    EXPECT_EQ(FJobData.at(9).toInt(), 2);
    // The activity goes as the number at the end of its code: AVC02 gives 2.
    EXPECT_EQ(FJobData.at(10).toString(), S("01"));
    // The regime goes as its code in text, so the leading zero is kept.
    EXPECT_EQ(FJobData.at(11).toInt(), 1);
    EXPECT_EQ(FJobData.at(12).toInt(), 1);
    // Needed before the next change: the parameters are locked as long as a list is prepared.
    form->BTAnnuleren->click();

    // No activity chosen, or one whose code ends in no number: -1.
    form->LUActiviteit->SetLookupID(-1);
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    EXPECT_EQ(FJobData.at(9).toInt(), -1);
    form->BTAnnuleren->click();
    Exec(S("UPDATE INSTELLINGPARMTAB SET IP_CODE = 'AVCX' WHERE IP_TYPE = 'LAVC' AND IP_CODE = 'AVC02'"));
    // The activities were loaded with the old code. Clearing the institution and choosing it again
    // reads them anew, so that the screen sees AVCX, which has no number at its end.
    form->LUInstelling1->SetLookupID(-1);
    ASSERT_TRUE(form->LUInstelling1->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Naschoolse opvang")));
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    EXPECT_EQ(FJobData.at(9).toInt(), -1);
    // Preparing and cancelling three times never led to the execution of the job.
    EXPECT_EQ(FUitgevoerd, 0);
}

// The server's own job runs here, first with the default choices and then with both opposite ones,
// on the same registrations and with the lines of the first run in place.
TEST_F(KaartleveringenTest, PreparedPersonsBecomeDeliveryLines)
{
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    FDialogs.ExpectQuestion(mrYes, S("laatste leveringsdatum"));
    form->BTVoorbereiden->click();
    // Wout's second swipe on Monday is a duplicate; Noor's swipe of Tuesday
    // falls after 13:30:59.
    EXPECT_TEXTS(Overzicht(form), (QStringList{S("Janssens Wout 2 8,20"), S("Maes Noor 1 4,10"), S("Peeters Lotte 1 4,10")}));
    EXPECT_TRUE(form->BTStart->isEnabled());
    // Preparing makes no delivery line; that happens at BTStart.
    EXPECT_TRUE(Lijnen().isEmpty());

    FDialogs.Clear();
    form->BTStart->click();
    // Four registrations become three lines, because without a line per registration Wout's two
    // are added together.
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("Detailboek L1\nAantal personen : 3\nAantal verwerkte registraties : 4\n"
                                              "Aantal aangemaakte detaillijnen : 3\n"
                                              "Aantal registraties reeds geleverd : 0\n")});
    // Wout's single line has quantity 2 and amount 2 x 4.10 = 8.20, and carries the last of his
    // dates, 8 December. Noor has just her Monday.
    EXPECT_TEXTS(Lijnen(), (QStringList{S("1|L|2026|12|10000|41000|41000|2026-12-08"),
                                     S("2|L|2026|12|20000|41000|82000|2026-12-08"),
                                     S("3|L|2026|12|10000|41000|41000|2026-12-07")}));
    EXPECT_TRUE(form->MEMeldingen->toPlainText().isEmpty());
    // After processing, the screen is back at its start: first page, parameters free, and no
    // prepared rows left in the database.
    EXPECT_FALSE(form->Voorbereid());
    EXPECT_EQ(form->PCMain->currentIndex(), TLevCardForm::pAanmaak);
    EXPECT_TRUE(form->LUKaartlezer->isEnabled());
    EXPECT_EQ(JobRijen(form), 0);

    // A second run with a line per registration and the duplicates, after
    // Noor's line went: Wout's two swipes of Monday become two lines and
    // Noor's one; the Tuesday of Wout and Lotte, delivered already, is
    // skipped and told per person.
    Exec(S("DELETE FROM COMMDET WHERE CDD_ARTICLE_FK = 4 AND CDD_DATEDELIVERY = '2026-12-07' AND "
           "CDD_COMMDOCUMENT_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 1 AND CD_IDEN_FK = 3)"));
    form->CBRegistratie->setCurrentIndex(0);
    form->CBDubbels->setCurrentIndex(0);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("laatste leveringsdatum"));
    form->BTVoorbereiden->click();
    // With duplicates Wout has 3 x 4.10 = 12.30. The list still shows registrations already
    // delivered; these drop out when the lines are made.
    EXPECT_TEXTS(Overzicht(form), (QStringList{S("Janssens Wout 3 12,30"), S("Maes Noor 1 4,10"), S("Peeters Lotte 1 4,10")}));
    FDialogs.Clear();
    form->BTStart->click();
    // Of the five registrations listed, Wout's two of Monday and Noor's one are processed. The
    // Tuesdays of Wout and Lotte are refused, so Lotte does not count among the persons.
    EXPECT_TEXTS(FDialogs.Texts(), QStringList{S("Detailboek L1\nAantal personen : 2\nAantal verwerkte registraties : 3\n"
                                              "Aantal aangemaakte detaillijnen : 3\n"
                                              "Aantal registraties reeds geleverd : 2\n"
                                              "\n\nZie ook detail op tabblad Meldingen")});
    EXPECT_EQ(form->MEMeldingen->toPlainText().toStdString(), std::string("- Peeters Lotte : reeds geleverd op 08/12/2026\n"
                                                  "- Janssens Wout : reeds geleverd op 08/12/2026"));
    // Whether something was delivered is judged by the date of the line. The first run put Wout's
    // Monday and Tuesday on one line dated the 8th, so his Monday does not count as delivered and
    // gets two new lines of one piece.
    EXPECT_TEXTS(Lijnen(), (QStringList{S("1|L|2026|12|10000|41000|41000|2026-12-08"),
                                     S("2|L|2026|12|10000|41000|41000|2026-12-07"),
                                     S("2|L|2026|12|10000|41000|41000|2026-12-07"),
                                     S("2|L|2026|12|20000|41000|82000|2026-12-08"),
                                     S("3|L|2026|12|10000|41000|41000|2026-12-07")}));
    // The documents' totals follow their lines.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC D WHERE CD_DETAILBOOK_FK = 1 AND CD_SUMTOTAL <> "
                      "(SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = D.CD_ID)"))
                  .toInt(),
              0);
}

TEST_F(KaartleveringenTest, ActivityRegimeAndCardLimitThePersons)
{
    // Wout has the noon meal; Noor follows regime 01 of De Zonnebloem; a
    // swipe without person finds Lars through his card, an unknown card
    // counts for no one.
    Exec(S("UPDATE INUIT SET IU_ACTIVITEITEN = 1 WHERE IU_ID = 2"));
    Exec(S("UPDATE LOOPBAAN SET LB_REGIME_FKP = (SELECT IP_ID FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 1 AND "
           "IP_TYPE = 'REGI' AND IP_CODE = '01') WHERE LB_INUIT_FK = 3"));
    // Ties the card to person 4, so that a swipe that has only a card number can lead to Lars.
    Exec(S("INSERT INTO CARDDEF (CE_ID, CE_CARDTYPE, CE_CARDID, CE_SOURCETYPE, CE_SOURCE_FK) VALUES "
           "(18711, 1, '0A000004', 1, 4)"));
    // Both swipes have no person and fall within the chosen hours. The one difference is that the
    // second card is not in CARDDEF.
    Exec(S("INSERT INTO CARDDATA (CT_ID, CT_CARDREADER_FK, CT_CARDTYPE, CT_CARDID, CT_SOURCETYPE, CT_SOURCE_FK, "
           "CT_VERANDERDOP) VALUES (18711, 1, 1, '0A000004', 0, NULL, '2026-12-08T12:01:00.000'), "
           "(18712, 1, 1, 'FFFFFFFF', 0, NULL, '2026-12-08T12:02:00.000')"));
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    // Without activity or regime no one is left out: Lars appears through his card, and the
    // unknown card adds no row.
    EXPECT_TEXTS(Overzicht(form), (QStringList{S("Jacobs Lars 1 4,10"), S("Janssens Wout 2 8,20"), S("Maes Noor 1 4,10"),
                                            S("Peeters Lotte 1 4,10")}));
    form->BTAnnuleren->click();

    ASSERT_TRUE(form->LUInstelling1->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LUActiviteit->LookupText(S("Middagmaal")));
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(Overzicht(form), QStringList{S("Janssens Wout 2 8,20")});
    form->BTAnnuleren->click();

    // The activity is cleared first, so that the regime alone limits the list; otherwise both
    // conditions would apply to Noor.
    form->LUActiviteit->SetLookupID(-1);
    ASSERT_TRUE(form->LUInstelling2->LookupText(S("BAZ")));
    ASSERT_TRUE(form->LURegime->LookupText(S("01")));
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    EXPECT_TEXTS(Overzicht(form), QStringList{S("Maes Noor 1 4,10")});
}

// Both answers are tried. No drops the list together with its prepared rows and Yes makes the
// lines as BTStart would; the screen closes in either case.
TEST_F(KaartleveringenTest, ClosingWithAPreparedListOffersTheCreation)
{
    {
        TLevCardForm* form = Open();
        ASSERT_NE(form, nullptr);
        Vul(form, "L1");
        FDialogs.ExpectQuestion(mrYes);
        form->BTVoorbereiden->click();
        ASSERT_FALSE(Overzicht(form).isEmpty());
        // The job number is read while the list exists, as the rows are looked up by it after the
        // screen has closed.
        const int job = form->JobId();
        EXPECT_GT(JobRijen(form), 0);
        FDialogs.ExpectQuestion(mrNo, S("De selectie is nog niet verwerkt. Nu Verwerken?"));
        EXPECT_TRUE(form->close());
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 219 AND J_JOBID = %1").arg(job)).toInt(), 0);
        EXPECT_TRUE(Lijnen().isEmpty());
        // Deleted before the second part, so that the next screen starts on its own.
        delete form;
    }
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, "L1");
    FDialogs.ExpectQuestion(mrYes);
    form->BTVoorbereiden->click();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("De selectie is nog niet verwerkt. Nu Verwerken?"));
    EXPECT_TRUE(form->close());
    // The report comes up during closing as the last dialog. Its first 13 characters are the line
    // with the book.
    EXPECT_EQ(FDialogs.Last().Text.left(13), S("Detailboek L1"));
    EXPECT_EQ(Lijnen().size(), 3);
}

TEST_F(KaartleveringenTest, TheChoicesAreKeptUnderCard)
{
    {
        TLevCardForm* form = Open();
        ASSERT_NE(form, nullptr);
        Vul(form, "L1");
        ASSERT_TRUE(form->LUInstelling1->LookupText(S("BAZ")));
        form->CBRegistratie->setCurrentIndex(0);
        form->SaveFormSettings();
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        // The question mark as default tells a key that is missing apart from one that was saved
        // empty.
        const auto lees = [&ini](const char* key) { return ini.ReadString(S("Card"), S(key), S("?")); };
        EXPECT_EQ(lees("Kaartlezer"), S("1"));
        EXPECT_EQ(lees("VanafDatum"), S("07/12/2026"));
        EXPECT_EQ(lees("TotDatum"), S("08/12/2026"));
        EXPECT_EQ(lees("VanafTijd"), S("12:00"));
        EXPECT_EQ(lees("TotTijd"), S("13:30"));
        EXPECT_EQ(lees("Artikel"), S("4"));
        EXPECT_EQ(lees("Detailboek"), S("1"));
        EXPECT_EQ(lees("Rekening"), S("1891"));
        EXPECT_EQ(lees("Instelling 1"), S("1"));
        // A lookup without a choice is saved as -1, so that the next screen leaves it empty as
        // well.
        EXPECT_EQ(lees("Instelling 2"), S("-1"));
        EXPECT_EQ(lees("Schooljaar"), S("2026"));
        // The yes/no choices are kept by their position in the list and not their text: 0 is the
        // changed one, 1 the default "Nee".
        EXPECT_EQ(lees("Registratie"), S("0"));
        EXPECT_EQ(lees("Dubbels"), S("1"));
        delete form;
    }
    TLevCardForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUKaartlezer->GetLookupID(), 1);
    EXPECT_EQ(form->DEVanaf->date(), QDate(2026, 12, 7));
    EXPECT_EQ(form->EDTotTijd->text(), S("13:30"));
    EXPECT_EQ(form->LUDetailboek->GetLookupID(), 1);
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), 1891);
    EXPECT_EQ(form->LUArtikel->GetLookupID(), 4);
    EXPECT_EQ(form->LUInstelling1->GetLookupID(), 1);
    // Restoring the institution also loads its activities, so one can be chosen at once.
    EXPECT_TRUE(form->CDSActiviteiten->Active());
    EXPECT_EQ(form->CBRegistratie->currentIndex(), 0);
    EXPECT_EQ(form->CBDubbels->currentIndex(), 1);
    // Everything the button needs is there again without typing: the saved choices, plus year and
    // month, which a new screen takes from the work date.
    EXPECT_TRUE(form->BTVoorbereiden->isEnabled());
}

} // namespace
