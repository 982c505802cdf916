// Deliveries per identification on the demo school, from the menu entry
// down the chain of the delivery books, the identifications of a book and
// the deliveries of one of them: the identification list per kind of book,
// the lines job 211 loads for an account period, editing them with the
// line-type rules, saving them to the server and the total, the question
// when the identification changes during editing, and the invoiced and
// closed lines the screen and the server refuse.

#include "Moduletest.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "books/Frmodbk.h"
#include "deliveries/Frmidenlevsc.h"
#include "deliveries/Frmoidenlevdbk.h"
#include "deliveries/Frmoidenlevsc.h"
#include "jobs/billing/Leveringidentificatiejobs.h"
#include "jobs/school/Schooljobs.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Settingsframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The helpers go down the screens one level at a time: Leveringen calls Identificaties, which
// calls Boeken. A screen that can't be opened is recorded as a failure and comes back as nullptr,
// so a test asserts on the pointer before using it. A failed lookup is recorded too, but the
// screen is still returned.
class LeveringenIdentificatieTest : public TModuleTest
{
protected:
    LeveringenIdentificatieTest() : TModuleTest("LeveringenIdentificatieTest") {}
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // This flag lives in a namespace, not in a screen, so it outlasts the screens of one test.
        // It is put back before and after each test here, or quick entry from one test would
        // change the columns and provider seen in the next.
        Frmoidenlevdbk::DetailboekSnelingave = false;
    }
    void TearDown() override
    {
        Frmoidenlevdbk::DetailboekSnelingave = false;
        TModuleTest::TearDown();
    }

    // The book list of the menu on a main group, on one book.
    ToIdenLevDbkSCForm* Boeken(int hoofdgroep, const char* boek)
    {
        auto* boeken = dynamic_cast<ToIdenLevDbkSCForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, ToIdenLevDbkSCForm::StaticClassName()));
        EXPECT_NE(boeken, nullptr);
        if (!boeken)
            return nullptr;
        boeken->show();
        // The main group comes first because the book list follows the master browser's current
        // row. A master browser of another class skips this step without a failure of its own;
        // then only the book lookup below can show it.
        if (auto* groepen = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        EXPECT_TRUE(boeken->CDSDetailboeken->Locate(S("DB_CODE"), S(boek))) << boek;
        return boeken;
    }

    // `snel`: quick entry as the book list's tab sets it.
    ToIdenLevSCForm* Identificaties(int hoofdgroep, const char* boek, bool snel = false)
    {
        ToIdenLevDbkSCForm* boeken = Boeken(hoofdgroep, boek);
        if (!boeken)
            return nullptr;
        // Set after the book list is open, since opening that list reads the stored choice back
        // into the flag, and before the link, since the identification screen takes its quick
        // entry from it.
        Frmoidenlevdbk::DetailboekSnelingave = snel;
        auto* idens = dynamic_cast<ToIdenLevSCForm*>(boeken->OpenFormLink(S("Identificaties")));
        EXPECT_NE(idens, nullptr);
        return idens;
    }

    // The deliveries of an identification of a book in an account period
    // of the school year 2025.
    TIdenLevSCForm* Leveringen(int hoofdgroep, const char* boek, qint64 iden, const char* rekening)
    {
        ToIdenLevSCForm* idens = Identificaties(hoofdgroep, boek);
        if (!idens)
            return nullptr;
        // Index 1 is "Nee", which switches off the filter on career dates. The identification can
        // then be found even when its career doesn't cover the work date.
        idens->CBWerkdatum->setCurrentIndex(1);
        EXPECT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), iden)) << iden;
        auto* lev = dynamic_cast<TIdenLevSCForm*>(idens->OpenFormLink(S("Leveringen")));
        EXPECT_NE(lev, nullptr);
        if (!lev)
            return nullptr;
        // The screen starts on the school year of the work date, 2026, so 2025 is typed before one
        // of its account periods is looked up.
        Typing::Type(lev->EDSchooljaar, S("2025"));
        // Passing nullptr leaves the screen without an account period, and then no lines are
        // loaded.
        if (rekening) {
            EXPECT_TRUE(lev->LURekeningperiode->LookupText(S(rekening))) << rekening;
        }
        return lev;
    }

    // The line type combo is set by parameter id while the dataset shows the code in TYPE, so a
    // test translates a code such as "2" into its P_ID here.
    qint64 TypeID(const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '%1'").arg(S(code))).toLongLong();
    }

    static QString Veld(TDataSet* dataSet, const char* veld) { return dataSet->FieldByName(S(veld))->AsString(); }

    // Closes every screen as the user does, the newest first.
    void CloseAll()
    {
        // Guarded pointers, because closing one screen may take another with it; such a pointer
        // turns null and is skipped. Prepending reverses the list: books, identifications,
        // deliveries becomes deliveries, identifications, books.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* screen : FormManager().OpenForms())
            open.prepend(screen);
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            if (screen)
                screen->close();
    }
};

// Walks the chain by hand rather than through Leveringen, which would already have typed a school
// year and changed the work date choice, while this test checks the untouched starting state.
TEST_F(LeveringenIdentificatieTest, TheChainOpensFromItsMenuWithItsCaptionsAndTheDeliveryBooks)
{
    EXPECT_EQ(FormManager().FindFormDef(S("ToIdenLevDbkSCForm"))->MenuPath, S("Leveringen|Per identificatie"));
    ToIdenLevDbkSCForm* boeken = Boeken(1, "L1");
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->Caption(), S("Fact : Leveringen-Per identificatie : overzicht detailboeken"));
    EXPECT_EQ(boeken->TabCaption(), S("Detailboeken"));
    EXPECT_EQ(boeken->Group(), S("Leveringen per identificatie"));
    // Only the delivery books of the main group.
    QStringList codes;
    for (boeken->CDSDetailboeken->First(); !boeken->CDSDetailboeken->Eof(); boeken->CDSDetailboeken->Next())
        codes << Veld(boeken->CDSDetailboeken, "DB_CODE");
    EXPECT_EQ(codes, (QStringList{S("L1"), S("L2")}));
    // The loop above ended past the last book, so L1 is made current again before the link, which
    // opens on the current book.
    boeken->CDSDetailboeken->Locate(S("DB_CODE"), S("L1"));
    auto* idens = dynamic_cast<ToIdenLevSCForm*>(boeken->OpenFormLink(S("Identificaties")));
    ASSERT_NE(idens, nullptr);
    EXPECT_EQ(idens->Caption(), S("Fact : Leveringen-Per identificatie : identificaties"));
    EXPECT_EQ(idens->TabCaption(), S("Identificaties"));
    EXPECT_EQ(idens->Group(), S("Leveringen per leerling"));
    EXPECT_EQ(idens->DefaultBrowserForm(), S("ToIdenLevDbkSCForm"));
    ASSERT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), 1));
    auto* lev = dynamic_cast<TIdenLevSCForm*>(idens->OpenFormLink(S("Leveringen")));
    ASSERT_NE(lev, nullptr);
    EXPECT_EQ(lev->Caption(), S("Fact : Leveringen-Per identificatie : leveringen"));
    EXPECT_EQ(lev->TabCaption(), S("Leveringen"));
    EXPECT_EQ(lev->DefaultBrowserForm(), S("ToIdenLevSCForm"));
    // The dossier uses article target groups.
    EXPECT_TRUE(lev->UseTargetGroupAR());
    // The school year of the work date; no account period, nothing loaded.
    EXPECT_EQ(lev->EDSchooljaar->text(), S("2026"));
    EXPECT_EQ(lev->SavRekId(), 0);
    EXPECT_FALSE(lev->BTBewerken->isEnabled());
    EXPECT_FALSE(lev->BTAnnuleren->isVisibleTo(lev));
    EXPECT_TRUE(lev->CDSLijnen->IsEmpty());
    // Index 5 is the step of the job, where the save step goes as well. value() gives an invalid
    // QVariant for a list that is too short, so this holds when no job data has been made yet.
    EXPECT_EQ(lev->JobData().value(5), QVariant());
}

// Each row changes book 7 (A3) and the dossier on the server, opens new screens on them and
// compares the list with the row.
TEST_F(LeveringenIdentificatieTest, TheIdentificationListFollowsTheKindOfTheBook)
{
    // The first three fields are the input: kind of book, target groups and quick entry. The rest
    // is expected. In these rows the work date choice goes with kinds L and D, and the address
    // columns show exactly when quick entry is off.
    const struct
    {
        const char* Type;
        const char* Doelgroepen;
        bool Snel;
        const char* Provider;
        bool Keuze;
        bool Adres, Klasgroep, Moeder, Inschrijving;
    } cases[] = {
        {"L", "+", false, "DSPAIdenDoc", true, true, true, true, true},
        {"L", "-", true, "DSPAIdenDoc4", true, false, true, true, true},
        {"P", "+", false, "DSPAIdenDoc5", false, true, false, false, false},
        {"P", "-", true, "DSPAIdenDoc8", false, false, false, false, false},
        {"O", "-", false, "DSPAIdenDoc15", false, true, true, false, false},
        {"V", "+", false, "DSPAIdenDoc18", false, true, true, false, true},
        {"V", "-", false, "DSPAIdenDoc19", false, true, true, false, true},
        {"D", "-", true, "DSPAIdenDoc25", true, false, true, true, true},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, for example "L- snel" for the second one.
        SCOPED_TRACE(std::string(c.Type) + c.Doelgroepen + (c.Snel ? " snel" : ""));
        Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = '%1' WHERE DB_ID = 7").arg(S(c.Type)));
        Exec(S("UPDATE FACTDOSSIER SET DS_USETARGETGROUPIG = '%1'").arg(S(c.Doelgroepen)));
        ToIdenLevSCForm* idens = Identificaties(0, "A3", c.Snel);
        ASSERT_NE(idens, nullptr);
        EXPECT_EQ(idens->TypeIden(), S(c.Type));
        EXPECT_EQ(idens->Snelingave(), c.Snel);
        EXPECT_EQ(idens->CDSIdentificaties->ProvName(), S(c.Provider));
        EXPECT_EQ(idens->CBWerkdatum->isVisibleTo(idens), c.Keuze);
        // The choice starts on "Ja", so wherever it is shown the filter is already on; where it is
        // hidden no filter may be left behind.
        EXPECT_EQ(idens->CDSIdentificaties->Filtered(), c.Keuze);
        TDataSet* ds = idens->CDSIdentificaties;
        ASSERT_TRUE(ds->Active());
        EXPECT_EQ(ds->FieldByName(S("AD_STREET"))->Visible(), c.Adres);
        EXPECT_EQ(ds->FieldByName(S("TW_MUNICIPALITY"))->Visible(), c.Adres);
        EXPECT_EQ(ds->FieldByName(S("IG_CODE"))->Visible(), c.Klasgroep);
        EXPECT_EQ(ds->FieldByName(S("LL_MOEDERNAAM"))->Visible(), c.Moeder);
        EXPECT_EQ(ds->FieldByName(S("LB_VAN"))->Visible(), c.Inschrijving);
        EXPECT_EQ(ds->FieldByName(S("LB_TOT"))->DisplayLabel(), S("Tot"));
        EXPECT_EQ(ds->FieldByName(S("ID_CODE"))->DisplayLabel(), S("CompNr"));
        // The school year of the work date only for pupils, CVO and DKO
        // pupils without target groups.
        const bool schooljaar = std::string(c.Doelgroepen) == "-" && std::string("LOD").find(c.Type[0]) != std::string::npos;
        EXPECT_EQ(idens->CDSIdentificaties->ParamByName(S("KL_SCHOOLJAAR_FK"))->Value().toInt(), schooljaar ? 2 : -1);
        const QDate w1 = idens->CDSIdentificaties->ParamByName(S("WERKDATUM1"))->Value().toDate();
        const QDate w2 = idens->CDSIdentificaties->ParamByName(S("WERKDATUM2"))->Value().toDate();
        // Date 1 gets the end of the year and date 2 its start, the order an overlap needs: begun
        // by 30 June 2027 and not ended before 1 September 2026. With twice the same day it comes
        // down to being enrolled on that day.
        if (std::string(c.Type) == "V" && std::string(c.Doelgroepen) == "-") {
            // Enrolled at some time in the school year of the work date.
            EXPECT_EQ(w1, QDate(2027, 6, 30));
            EXPECT_EQ(w2, QDate(2026, 9, 1));
        } else {
            // These rows pass today's real date, not the demo work date of 17 December 2026.
            EXPECT_EQ(w1, QDate::currentDate());
            EXPECT_EQ(w2, QDate::currentDate());
        }
        // The next row needs new screens, because the kind of the book and the target groups are
        // changed on the server behind the open ones.
        CloseAll();
    }
}

TEST_F(LeveringenIdentificatieTest, PupilsOnTheWorkDateUnlessTheChoiceSaysNo)
{
    // Lotte's only career line starts today, after yesterday's work date.
    const QDate vandaag = QDate::currentDate();
    // WerkDatum() gives a reference, so this assignment moves the shared work date itself. It has
    // to come before the screen opens, which puts that date in its filter.
    Adminprefs::WerkDatum() = QDateTime(vandaag.addDays(-1), QTime(8, 0));
    // Any other career line of hers that covered yesterday would keep her in the list and hide
    // what is tested.
    Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = 1 AND LB_ID <> 21"));
    // The far end date leaves only the start to decide. With today 10 March and work date 9 March,
    // LB_Van <= 09/03 fails for a start on 10/03, so she drops out.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '%1', LB_TOT = '2999-06-30' WHERE LB_ID = 21")
             .arg(vandaag.toString(Qt::ISODate)));
    ToIdenLevSCForm* idens = Identificaties(0, "A3");
    ASSERT_NE(idens, nullptr);
    EXPECT_EQ(idens->LBWerkdatum->text(), S("Leerlingen op werkdatum"));
    EXPECT_EQ(idens->CBWerkdatum->toolTip(), S("Indien nee  : leerlingen van schooljaar werkdatum"));
    EXPECT_EQ(idens->CBWerkdatum->currentText(), S("Ja"));
    const QString datum = vandaag.addDays(-1).toString(S("dd/MM/yyyy"));
    // One arg() fills both places of %1: the same day is tested against the start and the end.
    EXPECT_EQ(idens->InschrijvingFilter(), S("LB_Van <= '%1' and LB_Tot >= '%1'").arg(datum));
    EXPECT_TRUE(idens->CDSIdentificaties->Filtered());
    EXPECT_FALSE(idens->CDSIdentificaties->Locate(S("ID_ID"), 1));
    idens->CBWerkdatum->setCurrentIndex(1);
    EXPECT_FALSE(idens->CDSIdentificaties->Filtered());
    EXPECT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), 1));
    // Back to "Ja" must hide her again, so the filter is switched on and off and not just dropped
    // at the first change.
    idens->CBWerkdatum->setCurrentIndex(0);
    EXPECT_FALSE(idens->CDSIdentificaties->Locate(S("ID_ID"), 1));
}

TEST_F(LeveringenIdentificatieTest, AnAccountPeriodLoadsTheDeliveriesThroughTheJobWithTheirTotal)
{
    TIdenLevSCForm* lev = Leveringen(0, "A3", 1, "ALG2526");
    ASSERT_NE(lev, nullptr);
    EXPECT_EQ(lev->SavRekId(), 3);
    // In order: identification, kind of participant, book, account period, work date and the step,
    // here 1 for loading.
    EXPECT_EQ(lev->JobData(), (QVariantList{1, S("L"), 7, 3, QDate(2026, 12, 17), 1}));
    ASSERT_EQ(lev->CDSLijnen->RecordCount(), 1);
    TDataSet* lijn = lev->CDSLijnen;
    // J_INTEGER1 is the id of the line and J_INTEGER2 that of its document. They happen to be
    // equal in this demo row; the refusal test has a document 3 with two lines.
    EXPECT_EQ(Veld(lijn, "J_INTEGER1"), S("301"));
    EXPECT_EQ(Veld(lijn, "J_INTEGER2"), S("301"));
    EXPECT_EQ(Veld(lijn, "TYPE"), S("2"));
    // J_CURRENCY4 is the quantity, J_CURRENCY2 the price, J_CURRENCY3 the reduction in percent and
    // J_CURRENCY1 the amount. Here 10 meals make 45, so a meal costs 4.50.
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency(10));
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(45));
    EXPECT_EQ(Veld(lijn, "J_LONGTEXT1"), S("Middagmalen februari"));
    // These two flags drive the status label: both "-" leaves it empty, both "+" gives the text
    // for invoiced and closed.
    EXPECT_EQ(Veld(lijn, "J_BOOLEAN1"), S("-"));
    EXPECT_EQ(Veld(lijn, "J_BOOLEAN3"), S("-"));
    EXPECT_EQ(lijn->FieldByName(S("J_LONGTEXT1"))->GridCaption(), S("Bijkomende omschrijving"));
    EXPECT_EQ(lijn->FieldByName(S("TYPE"))->GridCaption(), S("T"));
    EXPECT_TRUE(lev->LBStatus->text().isEmpty());
    // The expected text goes through the same formatter as a currency, so the test doesn't depend
    // on the regional settings.
    EXPECT_EQ(lev->LBTotaal->text(), Sysutils::CurrToStrF(Currency(45), Sysutils::ffCurrency, 2));
    EXPECT_TRUE(lev->BTBewerken->isEnabled());
    // Not editing: the lines stay as they are.
    EXPECT_FALSE(lev->EDAantal->isEnabled());
    // The dataset itself refuses, not just the disabled edits, so a line can't be opened from the
    // grid or from code either.
    EXPECT_THROW(lev->CDSLijnen->Edit(), EAbort);
    EXPECT_THROW(lev->CDSLijnen->Append(), EAbort);
    // Clearing the account period loads nothing.
    lev->LURekeningperiode->SetLookupID(-1);
    EXPECT_EQ(lev->SavRekId(), 0);
    EXPECT_TRUE(lev->CDSLijnen->IsEmpty());
    EXPECT_FALSE(lev->BTBewerken->isEnabled());
    const int job = lev->JobId();
    ASSERT_TRUE(lev->LURekeningperiode->LookupText(S("ALG2526")));
    // The same job has now loaded this line twice. One row shows that loading replaces the job's
    // rows instead of adding to them.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 1);
    // Closing cleans the job's rows.
    ASSERT_TRUE(lev->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// The three other kinds are sent and stored as "L". L itself runs last as the plain case.
TEST_F(LeveringenIdentificatieTest, CvoVwoAndDkoBooksSendTheirParticipantsAsPupils)
{
    for (const char* type : {"O", "V", "D", "L"}) {
        SCOPED_TRACE(type);
        Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = '%1' WHERE DB_ID = 7").arg(S(type)));
        TIdenLevSCForm* lev = Leveringen(0, "A3", 1, "ALG2526");
        ASSERT_NE(lev, nullptr);
        EXPECT_EQ(lev->JobData().value(1), QVariant(S("L")));
        // The demo line was stored under "L", so finding it for each kind shows that the
        // translated kind reaches the server.
        EXPECT_EQ(lev->CDSLijnen->RecordCount(), 1);
        CloseAll();
    }
}

TEST_F(LeveringenIdentificatieTest, EditingAddsAndChangesLinesThatBewarenStoresWithTheTotal)
{
    TIdenLevSCForm* lev = Leveringen(0, "A3", 1, "ALG2526");
    ASSERT_NE(lev, nullptr);
    // One button does both: the first click starts editing, the next one saves and ends it.
    lev->BTBewerken->click();
    EXPECT_TRUE(lev->ToestandBewerken());
    EXPECT_EQ(lev->BTBewerken->text(), S("Bewaren"));
    EXPECT_TRUE(lev->BTAnnuleren->isVisibleTo(lev));
    // A new line: the work date, type "6", quantity 1.
    lev->BTNieuw->click();
    TDataSet* lijn = lev->CDSLijnen;
    EXPECT_EQ(lijn->State(), TDataSetState::dsInsert);
    EXPECT_EQ(lijn->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_EQ(Veld(lijn, "TYPE"), S("6"));
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency(1));
    // Type "6" takes its text from an article, so the article is open and the description closed.
    // Type "2" below is the reverse.
    EXPECT_TRUE(lev->LUArtikel->isEnabled());
    EXPECT_FALSE(lev->EDOmschrijving->isEnabled());
    // Type "2": quantity 1, and a quantity of 0 becomes 1 again.
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    EXPECT_EQ(Veld(lijn, "TYPE"), S("2"));
    EXPECT_FALSE(lev->LUArtikel->isEnabled());
    EXPECT_TRUE(lev->EDOmschrijving->isEnabled());
    // The rule acts when the field is set, before the line is posted, so the very next read
    // already gives 1.
    lijn->FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency());
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency(1));
    lijn->FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(3));
    lijn->FieldByName(S("J_CURRENCY2"))->SetAsCurrency(Currency::FromDouble(2.5));
    // The amount follows each change at once: 3 x 2.50 = 7.50, and with the 10 percent reduction
    // below 7.50 - 0.75 = 6.75.
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency::FromDouble(7.5));
    lijn->FieldByName(S("J_CURRENCY3"))->SetAsCurrency(Currency(10));
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency::FromDouble(6.75));
    lijn->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Opvang december"));
    // Type "4": no quantity, price nor reduction.
    lev->BTNieuw->click();
    // The previous line was still open when the new one was asked for; it is kept, and the new
    // line takes over its type and reduction.
    EXPECT_EQ(Veld(lijn, "TYPE"), S("2"));
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY3"))->AsCurrency(), Currency(10));
    lev->CBTypeLijn->SetLookupID(TypeID("4"));
    // Choosing type "4" has to clear the quantity and also the 10 percent just taken over, or a
    // text line would carry figures.
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency());
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY3"))->AsCurrency(), Currency());
    EXPECT_FALSE(lev->EDAantal->isEnabled());
    EXPECT_FALSE(lev->EDPrijs->isEnabled());
    lijn->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Tekstlijn"));
    // The demo line of February: 12 meals now.
    ASSERT_TRUE(lijn->Locate(S("J_INTEGER1"), 301));
    // Moving to this line leaves the text line, which was still being inserted; it is kept and
    // reaches the server with the others.
    lijn->Edit();
    lijn->FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(12));
    // 12 meals at the 4.50 of the loaded line.
    EXPECT_EQ(lijn->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(54));
    // The second click: the job gets all the rows together, stores them and loads the lines again.
    lev->BTBewerken->click();
    EXPECT_FALSE(lev->ToestandBewerken());
    EXPECT_EQ(lev->BTBewerken->text(), S("Bewerken"));
    EXPECT_FALSE(lev->BTAnnuleren->isVisibleTo(lev));

    // On the server: the February line changed, the new ones in a new
    // document of December of the account period.
    EXPECT_EQ(Rows(S("SELECT CDD_QTY, CDD_AMOUNT FROM COMMDET WHERE CDD_ID = 301")), QStringList{S("120000|540000")});
    EXPECT_EQ(Value(S("SELECT CD_SUMTOTAL FROM COMMDOC WHERE CD_ID = 301")).toLongLong(), 540000);
    // Both new lines fall in December and share one document. It is dated on the last day of the
    // month while the lines keep 17 December, and its total is 6.75 plus nothing for the text
    // line.
    EXPECT_EQ(Rows(S("SELECT CD_YEAR, CD_MONTH, CD_DATE, CD_ACCOUNT_FK, CD_SUMTOTAL, ID_NAME, CD_TYPEIDEN FROM COMMDOC "
                     "WHERE CD_DETAILBOOK_FK = 7 AND CD_IDEN_FK = 1 AND CD_ID <> 301")),
              QStringList{S("2026|12|2026-12-31|3|67500|Peeters|L")});
    // Serials go up by 100 in the order of entry. The text line is stored with zeros in its
    // figures.
    EXPECT_EQ(Rows(S("SELECT L.CDD_SERIAL, L.CDT_DESCRIPTION, L.CDD_QTY, L.CDD_REDUCTION, L.CDD_AMOUNT, L.CDD_DATEDELIVERY "
                     "FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE D.CD_DETAILBOOK_FK = 7 "
                     "AND D.CD_IDEN_FK = 1 AND D.CD_ID <> 301 ORDER BY L.CDD_SERIAL")),
              (QStringList{S("100|Opvang december|30000|100000|67500|2026-12-17"),
                           S("200|Tekstlijn|0|0|0|2026-12-17")}));
    // Loaded again, with the total of the three lines.
    EXPECT_EQ(lev->CDSLijnen->RecordCount(), 3);
    // 54 for the meals, 6.75 for the care and 0 for the text line.
    EXPECT_EQ(lev->LBTotaal->text(), Sysutils::CurrToStrF(Currency::FromDouble(60.75), Sysutils::ffCurrency, 2));

    // Removing a line removes it on the server.
    lev->BTBewerken->click();
    ASSERT_TRUE(lev->CDSLijnen->Locate(S("J_LONGTEXT1"), S("Tekstlijn")));
    lev->BTVerwijderen->click();
    // The line is gone from the screen already, but the server drops it only at this save, where a
    // row missing from the job means a removed line.
    lev->BTBewerken->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDT_DESCRIPTION = 'Tekstlijn'")).toInt(), 0);
    EXPECT_EQ(lev->CDSLijnen->RecordCount(), 2);
    // "Annuleren" drops what was typed.
    lev->BTBewerken->click();
    ASSERT_TRUE(lev->CDSLijnen->Locate(S("J_INTEGER1"), 301));
    lev->CDSLijnen->Edit();
    lev->CDSLijnen->FieldByName(S("J_CURRENCY4"))->SetAsCurrency(Currency(1));
    lev->BTAnnuleren->click();
    EXPECT_FALSE(lev->ToestandBewerken());
    EXPECT_EQ(Value(S("SELECT CDD_QTY FROM COMMDET WHERE CDD_ID = 301")).toLongLong(), 120000);
    // Adding, changing, removing and cancelling went by without a single dialog.
    EXPECT_EQ(FDialogs.Texts(), QStringList()) << FDialogs.Texts().join(S("\n")).toStdString();
}

TEST_F(LeveringenIdentificatieTest, AStaffMembersDeliveriesGoIntoADocumentInHisName)
{
    // A3 as a staff book without documents yet.
    Exec(S("DELETE FROM COMMDET WHERE CDD_COMMDOCUMENT_FK IN (SELECT CD_ID FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7)"));
    // After the lines, whose own delete finds them through these documents; the other way round it
    // would find none.
    Exec(S("DELETE FROM COMMDOC WHERE CD_DETAILBOOK_FK = 7"));
    Exec(S("UPDATE DETAILBOEK SET DB_TYPEIDEN = 'P' WHERE DB_ID = 7"));
    TIdenLevSCForm* lev = Leveringen(0, "A3", 1, "ALG2526");
    ASSERT_NE(lev, nullptr);
    EXPECT_EQ(lev->JobData().value(1), QVariant(S("P")));
    EXPECT_TRUE(lev->CDSLijnen->IsEmpty());
    lev->BTBewerken->click();
    lev->BTNieuw->click();
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    // Type "2" has already set the quantity to 1, so a price of 4 gives an amount of 4, stored as
    // 40000.
    lev->CDSLijnen->FieldByName(S("J_CURRENCY2"))->SetAsCurrency(Currency(4));
    lev->CDSLijnen->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Koffie"));
    lev->BTBewerken->click();
    // Number 1 is a pupil as well as a staff member, so the kind decides whose name is stored. The
    // expected name is read from PERSONEEL and joined with the "|" that Rows puts between columns.
    EXPECT_EQ(Rows(S("SELECT D.ID_NAME, D.ID_FIRSTNAME, D.CD_TYPEIDEN, D.CD_SUMTOTAL FROM COMMDET L JOIN COMMDOC D "
                     "ON D.CD_ID = L.CDD_COMMDOCUMENT_FK WHERE L.CDT_DESCRIPTION = 'Koffie'")),
              QStringList{S("%1|P|40000").arg(Rows(S("SELECT PS_NAAM || '|' || PS_VOORNAAM FROM PERSONEEL WHERE PS_ID = 1")).value(0))});
    EXPECT_EQ(lev->LBTotaal->text(), Sysutils::CurrToStrF(Currency(4), Sysutils::ffCurrency, 2));
}

TEST_F(LeveringenIdentificatieTest, AnotherIdentificationWhileEditingAsksAndNoDiscards)
{
    TIdenLevSCForm* lev = Leveringen(0, "A3", 1, "ALG2526");
    ASSERT_NE(lev, nullptr);
    auto* idens = dynamic_cast<ToIdenLevSCForm*>(lev->GetMasterBrowserForm());
    ASSERT_NE(idens, nullptr);
    lev->BTBewerken->click();
    lev->BTNieuw->click();
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    lev->CDSLijnen->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Niet bewaren"));
    // The answer is queued before the move that raises the question, because the question comes up
    // inside Locate.
    FDialogs.ExpectQuestion(mrNo, S("Wenst u niet eerst de gegevens te bewaren ?"));
    ASSERT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), 2));
    // An empty result means that the queued question was really asked.
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_FALSE(lev->ToestandBewerken());
    // After "Nee" the screen goes on to the new identification, outside editing, and the job data
    // follow it.
    EXPECT_EQ(lev->IdenId(), 2);
    EXPECT_EQ(lev->JobData().value(0), QVariant(2));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDT_DESCRIPTION = 'Niet bewaren'")).toInt(), 0);
    // Wout's February meals.
    ASSERT_EQ(lev->CDSLijnen->RecordCount(), 1);
    EXPECT_EQ(Veld(lev->CDSLijnen, "J_INTEGER1"), S("302"));

    // Yes saves first; so does closing the screen.
    lev->BTBewerken->click();
    lev->BTNieuw->click();
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    lev->CDSLijnen->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Wel bewaren"));
    FDialogs.ExpectQuestion(mrYes, S("Wenst u niet eerst de gegevens te bewaren ?"));
    ASSERT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), 1));
    // The line belongs to identification 2, where it was typed, and not to 1, where the list was
    // moving: saving comes before the switch.
    EXPECT_EQ(Value(S("SELECT D.CD_IDEN_FK FROM COMMDET L JOIN COMMDOC D ON D.CD_ID = L.CDD_COMMDOCUMENT_FK "
                      "WHERE L.CDT_DESCRIPTION = 'Wel bewaren'")).toInt(), 2);
    lev->BTBewerken->click();
    lev->BTNieuw->click();
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    lev->CDSLijnen->FieldByName(S("J_LONGTEXT1"))->SetValue(S("Bij sluiten"));
    FDialogs.ExpectQuestion(mrYes, S("Wenst u niet eerst de gegevens te bewaren ?"));
    ASSERT_TRUE(lev->close());
    // A refused close would have failed the assert above, so the line was stored by the close
    // itself.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDT_DESCRIPTION = 'Bij sluiten'")).toInt(), 1);
    // The list scrolls on without the closed screen.
    EXPECT_TRUE(idens->CDSIdentificaties->Locate(S("ID_ID"), 2));
}

// First the screen's own refusals, then the same job called around the screen, and last a new line
// that is fine by itself but falls in a locked month.
TEST_F(LeveringenIdentificatieTest, InvoicedAndClosedLinesAreRefusedOnTheScreenAndAtTheServer)
{
    // Lotte's delivery of October 2025 in L1 went into an invoice, and L1 is
    // locked up to January 2026.
    TIdenLevSCForm* lev = Leveringen(1, "L1", 1, "SJ2526");
    ASSERT_NE(lev, nullptr);
    // Both lines of that document.
    ASSERT_EQ(lev->CDSLijnen->RecordCount(), 2);
    EXPECT_EQ(Veld(lev->CDSLijnen, "J_INTEGER2"), S("3"));
    EXPECT_EQ(Veld(lev->CDSLijnen, "J_BOOLEAN1"), S("+"));
    EXPECT_EQ(Veld(lev->CDSLijnen, "J_BOOLEAN3"), S("+"));
    EXPECT_EQ(lev->LBStatus->text(), S("GEFACTUREERD EN AFGESLOTEN"));
    lev->BTBewerken->click();
    // Editing can be started, as new lines may still be added; it is the current line that stays
    // shut.
    EXPECT_FALSE(lev->EDAantal->isEnabled());
    EXPECT_FALSE(lev->BTVerwijderen->isEnabled());
    EXPECT_THROW(lev->CDSLijnen->Edit(), EAbort);
    EXPECT_THROW(lev->CDSLijnen->Delete(), EAbort);
    EXPECT_FALSE(Enabled(lev, "AWijzigen"));

    // The server refuses the same, whatever the rows say.
    const int job = lev->JobId();
    QVariantList data = lev->JobData();
    // Only the step changes, so the save runs for the same identification, book and account period
    // as the screen loaded.
    data[5] = Leveringidentificatiejobs::StapBewaren;
    // Changes the rows straight in the job table, which the refusals of the dataset can't prevent.
    Exec(S("UPDATE JOBDATA SET J_CURRENCY4 = 0, J_CURRENCY1 = 0 WHERE J_JOBID = %1").arg(job));
    try {
        FServer.Session()->ExecuteJob(Leveringidentificatiejobs::JobLeveringenIdentificatie, job, data);
        ADD_FAILURE() << "not refused";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S(Leveringidentificatiejobs::LijnVastRefused));
    }
    // Without rows the save would mean that both lines were removed, so this tries deletion after
    // the change tried above.
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = %1").arg(job));
    EXPECT_THROW(FServer.Session()->ExecuteJob(Leveringidentificatiejobs::JobLeveringenIdentificatie, job, data),
                 std::exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = 3")).toInt(), 2);
    // A new line in a locked month is refused, and the lines stay.
    lev->BTAnnuleren->click();
    // The job's rows were deleted above, so two lines can only come from loading again from the
    // documents.
    ASSERT_EQ(lev->CDSLijnen->RecordCount(), 2);
    lev->BTBewerken->click();
    lev->BTNieuw->click();
    lev->CBTypeLijn->SetLookupID(TypeID("2"));
    // January 2026 is the last locked month, the edge of the rule: the lock includes the month it
    // names.
    lev->CDSLijnen->FieldByName(S("J_DATE1"))->SetValue(QDate(2026, 1, 20));
    lev->BTBewerken->click();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S(Leveringidentificatiejobs::PeriodeRefused))) << FDialogs.Last().Text.toStdString();
    // Still just the October document, so the refused save left no empty document for January.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM COMMDOC WHERE CD_DETAILBOOK_FK = 1 AND CD_IDEN_FK = 1")).toInt(), 1);
}

TEST_F(LeveringenIdentificatieTest, QuickEntryIsKeptOnTheSharedTabOfTheBookList)
{
    ToIdenLevDbkSCForm* boeken = Boeken(0, "A3");
    ASSERT_NE(boeken, nullptr);
    // Made without a parent, so the unique_ptr is the frame's only owner.
    std::unique_ptr<TSettingsFrame> frame(boeken->SettingsFrameClass().Create(nullptr));
    auto* prefs = dynamic_cast<TDetailboekPrefsFrame*>(frame.get());
    ASSERT_NE(prefs, nullptr);
    // The frame needs its form before Init and Load, since the form decides which of the two quick
    // entry flags it reads and saves.
    prefs->SetForm(boeken);
    prefs->Init();
    prefs->Load();
    EXPECT_FALSE(prefs->CBSnelingave->isChecked());
    prefs->CBSnelingave->setChecked(true);
    prefs->Save();
    EXPECT_TRUE(Frmoidenlevdbk::DetailboekSnelingave);
    // The same frame serves another book list with a flag of the same name; saving here must leave
    // that one alone.
    EXPECT_FALSE(Frmodbk::DetailboekSnelingave);
    // The frame knows the book list, so it goes before that screen is closed.
    frame.reset();
    auto* idens = dynamic_cast<ToIdenLevSCForm*>(boeken->OpenFormLink(S("Identificaties")));
    ASSERT_NE(idens, nullptr);
    EXPECT_TRUE(idens->Snelingave());
    EXPECT_FALSE(idens->CDSIdentificaties->FieldByName(S("AD_STREET"))->Visible());
    // The list must be closed while the flag is still true, since closing writes it. The flag is
    // then cleared by hand, so the true found at the end can only come from the stored setting.
    CloseAll();
    // Closing the book list wrote it; the next one reads it back.
    Frmoidenlevdbk::DetailboekSnelingave = false;
    ASSERT_NE(Boeken(0, "A3"), nullptr);
    EXPECT_TRUE(Frmoidenlevdbk::DetailboekSnelingave);
}

} // namespace
