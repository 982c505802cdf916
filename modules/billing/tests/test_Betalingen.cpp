// Booking payments on the demo school, from "Betalingen|Per betaling": the
// chain lands on the fiche of the last document once; a new document's
// number, date and the lock of its period (on screen and on the server);
// and the lines screen allocating payments to invoices by number, by the
// search dialog and among a party's open invoices.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Typing.h"
#include "Zonderleveringendemo.h"
#include "books/Frmodbk.h"
#include "payments/Frmfin.h"
#include "payments/Frmopvraging.h"
#include "reminders/Frmzoekfactuur.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Mainform.h"
#include "widgets/Selectitemform.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Calls the functions of Betalingregels directly, without the fixture below, so a failure here
// points at the rules themselves and not at the demo data, the server or a form.
TEST(Betalingregels, NumbersAndTheQuestionOfSeveralInvoices)
{
    // The first argument tells whether the period already has a document. With false the count
    // starts at 1 and the second argument plays no part; with true the result is the highest
    // number plus one, so 7 gives 8.
    EXPECT_EQ(Betalingregels::VolgendNummer(false, 0), 1);
    EXPECT_EQ(Betalingregels::VolgendNummer(true, 7), 8);
    const struct
    {
        // A typed text and the invoice number expected from it. Blanks around the digits are
        // dropped but leading zeros stay, so " 00123 " becomes "00123". One letter is enough to
        // make a text no number: "12a" doesn't yield 12.
        const char* Tekst;
        const char* Nummer;
    } gevallen[] = {{" 00123 ", "00123"}, {"1234567", "1234567"}, {"Peeters", ""}, {"12a", ""}, {"", ""}, {"-5", ""}};
    for (const auto& g : gevallen)
        EXPECT_EQ(Betalingregels::Factuurnummer(S(g.Tekst)), S(g.Nummer)) << g.Tekst;
    // The month is padded to two digits, so 2025 and 3 appear as "2025-03". The tests on the lines
    // screen announce their questions with the beginning of this sentence, so a change of wording
    // here touches them too.
    EXPECT_EQ(Betalingregels::MeerdereVraag(S("D1"), 2025, 3, 555, S("Peeters"), S("Lotte")),
              S("Er zijn meerdere documenten gevonden met een zelfde factuurnummer. \r\n\r\nWenst u het document D1 "
                "2025-03 555 Peeters Lotte ?"));
}

// Fixture that adds fixed rows to the demo data and drives the real forms. OpenBoek opens the
// chain of screens, FicheVan and Lijnen go on from there, and Find picks up forms that opened by
// themselves. Results are read on the form and again with SQL, so a value that shows on screen but
// wasn't stored is noticed. Book F1 has id 5, which the SQL texts use directly.
class BetalingenTest : public TModuleTest
{
protected:
    BetalingenTest() : TModuleTest("BetalingenTest") {}
    void SetUp() override
    {
        // The base set-up comes first, then the modules, then the rows. The rows are in place
        // before a test opens a form, because the data sets of a form read them on opening.
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // This setting doesn't belong to a form object, so a value left by an earlier test in the
        // same process would still hold. It is therefore set again for each test.
        Frmodbk::DetailboekSnelingave = false;
        // Book F1's documents as the tests count them, without the December ones.
        for (const QString& sql : ZonderLeveringenDemo())
            Exec(sql);
        // Payment documents of book F1 in 2024 and its lock up to 2024-06.
        Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) VALUES "
               "(101, 5, 2024, 2, 1, '2024-02-10'), (102, 5, 2024, 3, 1, '2024-03-01'), (103, 5, 2024, 3, 2, "
               "'2024-03-02'), (104, 5, 2024, 3, 3, '2024-03-03'), (105, 5, 2024, 3, 4, '2024-03-04'), (106, 5, "
               "2024, 3, 5, '2024-03-05'), (107, 5, 2024, 3, 6, '2024-03-06'), (108, 5, 2024, 3, 7, '2024-03-07'), "
               "(109, 5, 2024, 6, 1, '2024-06-10'), (110, 5, 2024, 7, 1, '2024-07-10')"));
        // The rows above carry the hand-written ids 101 to 110, which the generator knows nothing
        // of. Set to 200, it hands out ids beyond them when a test saves a document of its own.
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 200 WHERE GEN_NAAM = 'GEN_PAYMDOC'"));
        // The lock is a limit and not a single month: with 2024 and 6 the book is closed for June
        // 2024 and for what lies before it, such as 2023-12, while 2024-07 is still open.
        Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) VALUES "
               "(50, 5, 1, 2024, 6)"));
        // Invoices of main group 1: 123 and a seven-digit one whose first
        // six digits are those of another, and 555 in two books.
        Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
               "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_STATUS, "
               "CD_DOMICIL) VALUES "
               "(901, 2, 2025, 3, 123, '2025-03-01', '2025-04-01', 1000000, '', 1, 1, 'Peeters', '1', 'Lotte', 'L', "
               "'1', '-'), "
               "(902, 2, 2025, 3, 555, '2025-03-01', '2025-04-01', 500000, '', 1, 1, 'Peeters', '1', 'Lotte', 'L', "
               "'1', '-'), "
               "(903, 3, 2025, 3, 555, '2025-03-01', '2025-04-01', 700000, '', 1, 1, '', '', '', 'P', '1', '-'), "
               "(904, 2, 2025, 3, 1234567, '2025-03-01', '2025-04-01', 250000, '', 2, 2, 'Janssens', '2', 'Wout', "
               "'L', '1', '-'), "
               "(905, 2, 2025, 3, 123456, '2025-03-01', '2025-04-01', 990000, '', 1, 1, 'Peeters', '1', 'Lotte', "
               "'L', '1', '-')"));
        // Same precaution as for the payment documents: the invoices use ids 901 to 905, so the
        // generator is moved past them.
        Exec(S("UPDATE GENERATORS SET GEN_WAARDE = 1000 WHERE GEN_NAAM = 'GEN_COMMDOC'"));
    }

    // Returns the open form of type T, or null when there is none. The loop doesn't stop at a
    // match, so with two such forms open the one that comes last in OpenForms wins. Tests that
    // need a particular form use the pointer returned by OpenFormLink instead.
    template <class T>
    T* Find()
    {
        T* found = nullptr;
        for (TQumoForm* form : FormManager().OpenForms())
            if (auto* t = dynamic_cast<T*>(form))
                found = t;
        return found;
    }

    // Same walk as Find, but counting. It lets a test prove that a form was opened once, which
    // Find can't show.
    template <class T>
    int Count()
    {
        int n = 0;
        for (TQumoForm* form : FormManager().OpenForms())
            n += dynamic_cast<T*>(form) ? 1 : 0;
        return n;
    }

    // The books overview of the menu on main group `hoofdgroep`, on the
    // book, and the chain "Periodes" opens from it.
    void OpenBoek(const char* code, int hoofdgroep = 1)
    {
        // The form is made from its class name, so the cast yields null if that name gives another
        // type. An ASSERT ends this helper and not the test that called it; callers therefore have
        // to check the forms they look up afterwards.
        auto* overzicht = dynamic_cast<ToDBk9Form*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToDBk9Form")));
        ASSERT_NE(overzicht, nullptr);
        overzicht->show();
        // The main group is chosen before the book, since the books searched below are those of
        // the group on which the master browser stands.
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm())) {
            ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        ASSERT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S(code))) << code;
        // One link is enough: on a book with documents the periods, the documents and the fiche
        // open one after the other. On a book without documents the chain ends at the periods.
        overzicht->OpenFormLink(S("Periodes"));
    }

    // The fiche of the period, opened through "Documenten" and "Fiche".
    TfDFinForm* FicheVan(int jaar, int maand)
    {
        // Needs OpenBoek to have run, as it starts from the open periods form. ASSERT can't be
        // used in a function that returns a value, so a failure is noted with EXPECT and null goes
        // back to the caller.
        auto* periodes = Find<ToDPer9Form>();
        EXPECT_NE(periodes, nullptr);
        if (!periodes)
            return nullptr;
        // Year 0 means "leave the list where it stands", which is how a book without periods is
        // handled. Otherwise the two values must follow the order of the field names, year and
        // then month.
        if (jaar > 0) {
            EXPECT_TRUE(periodes->CDSPeriodes->Locate(S("PD_YEAR;PD_MONTH"), QVariantList{jaar, maand}));
        }
        // This opens another documents list beside the one from the chain. The next step goes
        // through the returned pointer, so the fiche belongs to the period just located and not to
        // the latest one.
        auto* documenten = dynamic_cast<ToDFinForm*>(periodes->OpenFormLink(S("Documenten")));
        EXPECT_NE(documenten, nullptr);
        if (!documenten)
            return nullptr;
        return dynamic_cast<TfDFinForm*>(documenten->OpenFormLink(S("Fiche")));
    }

    // A write of a payment document straight through its provider; the
    // server's refusal, empty when accepted.
    QString ServerNieuw(int jaar, int maand)
    {
        // A data set of its own, apart from the forms, so the checks of the screens are left out
        // and a refusal can come from the server alone.
        TQumoClientDataSet doc(S("DSPCommDocFin"), FServer.Connection());
        // With -1 as id the set is opened for adding a document and not for reading an existing
        // one.
        doc.ParamByName(S("PD_ID"))->SetValue(-1);
        doc.Open();
        doc.Append();
        doc.FieldByName(S("PD_DETAILBOOK_FK"))->SetValue(5);
        doc.FieldByName(S("PD_YEAR"))->SetValue(jaar);
        doc.FieldByName(S("PD_MONTH"))->SetValue(maand);
        // In 2024-07 the numbers 1 and 2 are taken when this helper is called, so 99 keeps the
        // outcome from depending on a number already in use.
        doc.FieldByName(S("PD_DOCUMENT"))->SetValue(99);
        doc.FieldByName(S("PD_DATE"))->SetValue(QDate(jaar, maand, 1));
        try {
            // The values above are gathered on the client; Post is where the server's answer
            // arrives, as an exception when it refuses.
            doc.Post();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    // The lines screen of demo payment document 2 (F1, 2025-12).
    TfDFinDetForm* Lijnen()
    {
        // No document is picked here: the chain lands on the last one. The check on id 2 below
        // makes a shift in the demo data show up at this point and not as a puzzling difference in
        // the lines.
        OpenBoek("F1");
        auto* fiche = Find<TfDFinForm>();
        EXPECT_NE(fiche, nullptr);
        if (!fiche)
            return nullptr;
        EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_ID"))->AsInteger(), 2);
        return dynamic_cast<TfDFinDetForm*>(fiche->OpenFormLink(S("Detail")));
    }

    // Clears the field first, so that text from an earlier search doesn't run into the new one.
    // The click handles the whole lookup before it returns: questions and dialogs must be
    // announced before the call, and the lines can be read right after it.
    static void Zoek(TfDFinDetForm* lijnen, const char* tekst)
    {
        lijnen->EDFactuur->clear();
        Typing::Type(lijnen->EDFactuur, S(tekst));
        lijnen->BHaalFactuur->click();
    }

    // Reads the stored lines of a document, one text per line with the parts joined by "|".
    // Amounts come back in ten-thousandths, so 1000000 is 100,00. The order on PDD_ID puts new
    // lines at the end, which lets tests take the list beforehand and append what they expect.
    QStringList Lijnen(int document)
    {
        return Rows(S("SELECT PDD_IDEN_FK, PDD_TYPEIDEN, COALESCE(PDD_INVOICE_FK, ''), PDD_LOCALAMOUNT, "
                      "COALESCE(PDD_NAME, ''), COALESCE(PDD_IDCODE, '') FROM PAYMDET WHERE PDD_PAYMDOCUMENT_FK = %1 "
                      "ORDER BY PDD_ID")
                        .arg(document));
    }
};

} // namespace

// A received payment booked as a user does: "Betalingen|Per betaling" from
// the menu lands on the main group marked as the default, a new statement
// is typed on the fiche, its "Detail" button opens the lines, the invoice
// number fetches the invoice with what is still to pay, and the pupil's open
// invoices no longer list it.
TEST_F(BetalingenTest, APaymentIsBookedFromTheMenuAndLeavesThePupilsOpenInvoices)
{
    // Lists the numbers of pupil 2's open invoices in school 1, as the screen shows them. It
    // builds its forms anew on each call, so the answer after the booking comes from the stored
    // data and not from a list that was still open.
    const auto openstaand = [this] {
        auto* lijst = dynamic_cast<ToLeerlingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("ToLeerlingForm")));
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return QStringList();
        auto* instellingen = dynamic_cast<ToInstellingLLForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen) {
            EXPECT_TRUE(instellingen->CDSInstellingen->Locate(S("IS_ID"), 1));
        }
        EXPECT_TRUE(lijst->CDSPersonen->Locate(S("ID_ID"), 2));
        auto* open = dynamic_cast<ToLLFacOpenForm*>(lijst->OpenFormLink(S("Openstaande facturen")));
        EXPECT_NE(open, nullptr);
        QStringList nummers;
        if (open)
            for (open->CDSDocumenten->First(); !open->CDSDocumenten->Eof(); open->CDSDocumenten->Next())
                nummers << open->CDSDocumenten->FieldByName(S("CD_DOCUMENT"))->AsString();
        // The invoices form goes before the list it was opened from. If it didn't open, the
        // pointer is null and delete does nothing.
        delete open;
        delete lijst;
        return nummers;
    };
    ASSERT_TRUE(openstaand().contains(S("2025120002")));
    // Total less what was paid before, worked out apart from the screen. Without COALESCE an
    // invoice with no payments would give null instead of its full total.
    const qint64 teBetalen =
        Value(S("SELECT CD_SUMTOTAL - COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = "
                "CD_ID), 0) FROM COMMDOC WHERE CD_DOCUMENT = 2025120002"))
            .toLongLong();
    // With nothing left to pay, the invoice would already be off the list and the rest of the test
    // would prove nothing.
    ASSERT_GT(teBetalen, 0);

    // The other tests create the overview directly; this one goes through the menu. The window
    // needs its connection and its menu first, because the action is looked up in that menu
    // afterwards.
    FMain = std::make_unique<TQumoMainForm>();
    FMain->SetConnection(FServer.Connection());
    FMain->ConstructMenu(FormManager().CreateMenuItems());
    FMain->resize(1200, 800);
    FMain->show();
    QAction* entry = FMain->FindScreenAction(S("ToDBk9Form"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* overzicht = Find<ToDBk9Form>();
    ASSERT_NE(overzicht, nullptr);
    auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
    ASSERT_NE(hoofdgroep, nullptr);
    // Read before a Locate is done on the groups, so this is the group on which the browser stands
    // by itself.
    EXPECT_EQ(hoofdgroep->MainDataSet()->FieldByName(S("MG_CODE"))->AsString(), S("BAZ"));
    ASSERT_TRUE(overzicht->CDSDetailboeken->Locate(S("DB_CODE"), S("F1")));
    overzicht->OpenFormLink(S("Periodes"));
    auto* fiche = Find<TfDFinForm>();
    ASSERT_NE(fiche, nullptr);

    // The count is taken beforehand, so the check further on doesn't depend on how many documents
    // the demo data hold.
    const int documenten = Value(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 5")).toInt();
    Trigger(fiche, "ANieuw");
    // The new document isn't saved yet, and "Detail" must be available all the same.
    ASSERT_TRUE(fiche->ADetail->isEnabled());
    fiche->EDOmschrijving->setFocus();
    Typing::Type(fiche->EDOmschrijving, S("Uittreksel 13"));
    // No "ABewaren" comes before this: opening the lines has to save the document itself, because
    // lines refer to it by id. The count therefore rises by one here, and the PD_ID read next is
    // that of the stored document.
    fiche->ADetail->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 5")).toInt(), documenten + 1);
    const qint64 document = fiche->CDSDocument->FieldByName(S("PD_ID"))->AsLargeInt();
    auto* lijnen = Find<TfDFinDetForm>();
    ASSERT_NE(lijnen, nullptr);
    Zoek(lijnen, "2025120002");
    // A new document has no lines of its own, so the whole list is this one line: party 2 of type
    // L, invoice id 2 and the open amount worked out at the start.
    EXPECT_EQ(Lijnen(int(document)), QStringList{S("2|L|2|%1|Janssens|2").arg(teBetalen)});
    EXPECT_FALSE(openstaand().contains(S("2025120002")));
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(BetalingenTest, TheChainLandsOnTheFicheOfTheLastDocumentOnce)
{
    OpenBoek("F1");
    auto* periodes = Find<ToDPer9Form>();
    auto* documenten = Find<ToDFinForm>();
    auto* fiche = Find<TfDFinForm>();
    ASSERT_NE(periodes, nullptr);
    ASSERT_NE(documenten, nullptr);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(periodes->Caption(), S("Fact : Betalingen-Per betaling : periodes"));
    EXPECT_EQ(documenten->Caption(), S("Fact : Betalingen-Per betaling : documenten"));
    EXPECT_EQ(fiche->Caption(), S("Fact : Betalingen-Per betaling : fiche"));
    // Periods are counted and not documents. SetUp accounts for four of the six, 2024-02, 03, 06
    // and 07; its seven documents in 2024-03 make one period.
    EXPECT_EQ(periodes->CDSPeriodes->RecordCount(), 6);
    // The lists weren't moved by the test, so year, month and number show that each opened on its
    // latest entry.
    EXPECT_EQ(periodes->CDSPeriodes->FieldByName(S("PD_YEAR"))->AsInteger(), 2025);
    EXPECT_EQ(periodes->CDSPeriodes->FieldByName(S("PD_MONTH"))->AsInteger(), 12);
    EXPECT_EQ(documenten->CDSDocumenten->FieldByName(S("PD_DOCUMENT"))->AsInteger(), 2);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_ID"))->AsInteger(), 2);
    // 2025-12 lies after the lock on 2024-06, so the fiche carries no text about a closed period.
    EXPECT_EQ(fiche->LBStatus->text(), QString());
    EXPECT_EQ(fiche->DefaultBrowserForm(), S("ToDFinForm"));

    // A second "Documenten" opens no fiche by itself.
    periodes->OpenFormLink(S("Documenten"));
    // There are now two documents lists but still one fiche: the step from list to fiche goes by
    // itself during the first opening and isn't repeated.
    EXPECT_EQ(Count<ToDFinForm>(), 2);
    EXPECT_EQ(Count<TfDFinForm>(), 1);
}

TEST_F(BetalingenTest, ANewDocumentTakesTheNextNumberAndTheLastDayOfAPastMonth)
{
    OpenBoek("F1");
    // Documents 1 to 7 in 2024-03: the next is 8, dated 31 March.
    TfDFinForm* fiche = FicheVan(2024, 3);
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    // Numbers run per book and period: here 7 is the highest and 8 follows, while 2024-02 further
    // on has one document and gives 2.
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DOCUMENT"))->AsInteger(), 8);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DETAILBOOK_FK"))->AsInteger(), 5);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DATE"))->AsDate(), QDate(2024, 3, 31));
    // Drops the new document, so nothing is left half entered on this fiche when the next one is
    // opened, and no extra number is taken in 2024-03.
    fiche->CDSDocument->Cancel();

    // February of a leap year ends on the 29th.
    fiche = FicheVan(2024, 2);
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DOCUMENT"))->AsInteger(), 2);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DATE"))->AsDate(), QDate(2024, 2, 29));
    fiche->CDSDocument->Cancel();
}

TEST_F(BetalingenTest, ABookWithoutDocumentsStartsAtOneInTheCurrentMonth)
{
    // Book A9 is found under main group 0, not under the default group 1, and has id 10.
    OpenBoek("A9", 0);
    auto* periodes = Find<ToDPer9Form>();
    ASSERT_NE(periodes, nullptr);
    EXPECT_TRUE(periodes->CDSPeriodes->IsEmpty());
    EXPECT_EQ(Count<ToDFinForm>(), 0);
    // The fiche opens on the empty list too.
    TfDFinForm* fiche = FicheVan(0, 0);
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "ANieuw");
    const QDate vandaag = QDate::currentDate();
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DOCUMENT"))->AsInteger(), 1);
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DETAILBOOK_FK"))->AsInteger(), 10);
    // There is no period to take over, so year and month come from today. As that month isn't
    // past, the date is today as well and not the last day of the month.
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_YEAR"))->AsInteger(), vandaag.year());
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_MONTH"))->AsInteger(), vandaag.month());
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DATE"))->AsDate(), vandaag);
    // Saved this time, since the stored number and the reread periods list are what is checked
    // next.
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT PD_DOCUMENT FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 10")), QStringList{S("1")});
    // The periods list is read again and stands on the new period.
    EXPECT_EQ(periodes->CDSPeriodes->RecordCount(), 1);
}

TEST_F(BetalingenTest, ALockedPeriodIsRefusedOnScreenAndOnTheServer)
{
    OpenBoek("F1");
    TfDFinForm* fiche = FicheVan(2024, 6);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->LBStatus->text(), S("Periode afgesloten"));
    // The existing document can't be changed or deleted, but "ANieuw" still works in a closed
    // period. The refusal of a new document comes on saving.
    EXPECT_FALSE(Enabled(fiche, "AWijzigen"));
    EXPECT_FALSE(Enabled(fiche, "AVerwijderen"));
    Trigger(fiche, "ANieuw");
    Trigger(fiche, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Deze periode is niet meer toegankelijk"));
    // The refused document is still being entered, so what was typed isn't lost. It has to be
    // cancelled before the lines screen is opened on the existing document.
    EXPECT_EQ(fiche->CDSDocument->State(), dsInsert);
    fiche->CDSDocument->Cancel();
    // The lines screen of a locked document refuses its lines and actions.
    auto* lijnen = dynamic_cast<TfDFinDetForm*>(fiche->OpenFormLink(S("Detail")));
    ASSERT_NE(lijnen, nullptr);
    EXPECT_TRUE(lijnen->Afgesloten());
    EXPECT_FALSE(lijnen->BHaalFactuur->isEnabled());
    EXPECT_FALSE(lijnen->BOpenstaande->isEnabled());
    // On the lines screen adding is switched off beforehand, unlike on the fiche, where the
    // refusal waits until saving.
    EXPECT_FALSE(Enabled(lijnen, "ANieuw"));

    // 2024-07 is open: its new document is saved as number 2.
    fiche = FicheVan(2024, 7);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->LBStatus->text(), QString());
    Trigger(fiche, "ANieuw");
    EXPECT_EQ(fiche->CDSDocument->FieldByName(S("PD_DATE"))->AsDate(), QDate(2024, 7, 31));
    Trigger(fiche, "ABewaren");
    // Back in browse state, so the save went through; in the closed period above the state
    // remained dsInsert after the same two actions.
    EXPECT_EQ(fiche->CDSDocument->State(), dsBrowse);
    EXPECT_EQ(Rows(S("SELECT PD_DOCUMENT FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 5 AND PD_YEAR = 2024 AND PD_MONTH = 7 "
                     "ORDER BY PD_DOCUMENT")),
              (QStringList{S("1"), S("2")}));

    // The server refuses the same, whoever writes.
    EXPECT_EQ(ServerNieuw(2024, 6), S("Deze periode is niet meer toegankelijk"));
    // A period long before the limit, to show that the server compares with it and doesn't look
    // for June 2024 alone.
    EXPECT_EQ(ServerNieuw(2023, 12), S("Deze periode is niet meer toegankelijk"));
    // The same write in an open period is accepted, which shows that the two refusals came from
    // the period and not from the way the helper fills the document.
    EXPECT_EQ(ServerNieuw(2024, 7), QString());
    // Next a line instead of a document. It carries no year or month of its own, so the server has
    // to find the period through document 109, which SetUp placed in 2024-06.
    TQumoClientDataSet lijn(S("DSPCommDetFin"), FServer.Connection());
    lijn.ParamByName(S("PD_ID"))->SetValue(109);
    // Both parameters get the same id, as the report of a single document does in the last test.
    lijn.ParamByName(S("PD_ID2"))->SetValue(109);
    lijn.Open();
    lijn.Append();
    lijn.FieldByName(S("PDD_PAYMDOCUMENT_FK"))->SetValue(109);
    lijn.FieldByName(S("PDD_IDEN_FK"))->SetValue(1);
    lijn.FieldByName(S("PDD_TYPEIDEN"))->SetValue(S("L"));
    lijn.FieldByName(S("PDD_LOCALAMOUNT"))->SetValue(5);
    // Stays empty if Post is accepted, so the comparison below also fails when the server doesn't
    // refuse.
    QString melding;
    try {
        lijn.Post();
    } catch (const Exception& e) {
        melding = e.Message();
    }
    EXPECT_EQ(melding, S("Deze periode is niet meer toegankelijk"));
}

TEST_F(BetalingenTest, AWarningWhenTheDateLeavesThePeriod)
{
    OpenBoek("F1");
    TfDFinForm* fiche = FicheVan(2024, 7);
    ASSERT_NE(fiche, nullptr);
    Trigger(fiche, "AWijzigen");
    fiche->EDDatum->setFocus();
    fiche->EDDatum->clear();
    // The period is 2024-07, and this date falls outside it.
    Typing::Type(fiche->EDDatum, S("05/08/2024"));
    // Qt gives editingFinished when Return is pressed or the focus leaves the field, and typing
    // alone does neither. The signal is therefore sent by hand to start the check.
    emit fiche->EDDatum->editingFinished();
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet, datum verschilt van periode"));
    // The text is a warning; the test then drops the changed date, so the document stays as it
    // was.
    fiche->CDSDocument->Cancel();
}

TEST_F(BetalingenTest, AnInvoiceNumberFetchesItsInvoiceWhole)
{
    TfDFinDetForm* lijnen = Lijnen();
    ASSERT_NE(lijnen, nullptr);
    EXPECT_EQ(lijnen->Caption(), S("Fact : Betalingen-Per betaling : detail"));
    EXPECT_EQ(lijnen->JobData().size(), 22);
    EXPECT_GT(lijnen->JobID(), 0);
    // The demo document already has lines, so they are read first and the new ones are added to
    // this list.
    const QStringList voor = Lijnen(2);

    // Leading zeros don't matter for the search: "00123" finds invoice 123, with id 901.
    Zoek(lijnen, "00123");
    // Seven digits find their own invoice, not the one of their first six.
    Zoek(lijnen, "1234567");
    QStringList verwacht = voor;
    // Neither invoice has a payment yet, so each line gets the full total: 1000000 and 250000, or
    // 100,00 and 25,00.
    verwacht << S("1|L|901|1000000|Peeters|1") << S("2|L|904|250000|Janssens|2");
    EXPECT_EQ(Lijnen(2), verwacht);
    EXPECT_TRUE(lijnen->EDFactuur->text().isEmpty());
    EXPECT_FALSE(lijnen->LBFactuur->text().isEmpty());

    // Two invoices 555: "Neen" on the first asks the second.
    FDialogs.ExpectQuestion(mrNo, S("Wenst u het document D1 2025-03 555"));
    // The questions are announced in the order in which they must come, book D1 before D2. The
    // answer to this one decides that invoice 903 is taken and not 902.
    FDialogs.ExpectQuestion(mrYes, S("Wenst u het document D2 2025-03 555"));
    Zoek(lijnen, "555");
    // The party is 1 of type P. Pupil 1 has the same id with type L, so the type is needed to tell
    // them apart; looking at the id alone would give the wrong name and code.
    verwacht << S("1|P|903|700000|Van Acker|KVA");
    EXPECT_EQ(Lijnen(2), verwacht);

    // A number without an invoice gives a message and leaves the lines as they were, which the
    // second check confirms.
    Zoek(lijnen, "9999");
    EXPECT_EQ(FDialogs.Last().Text, S("Er is geen factuur met nummer 9999 gevonden"));
    EXPECT_EQ(Lijnen(2), verwacht);
}

TEST_F(BetalingenTest, ANameOpensTheInvoiceSearchWithTheScreensJob)
{
    TfDFinDetForm* lijnen = Lijnen();
    ASSERT_NE(lijnen, nullptr);
    QString tekst;
    int job = 0;
    // The search dialog is modal, so the click in the first function doesn't return until the
    // dialog closes. The second function runs while it is open and has to close it, or the test
    // would hang there.
    const bool getoond = Modaldialogs::WithModal<TZoekFactuurForm>([&] { Zoek(lijnen, "Peeters"); },
                                                                   [&](TZoekFactuurForm& zoek) {
                                                                       // Copied while the dialog is open and compared after
                                                                       // it has closed. Closing with "BAnnuleren" means
                                                                       // that no invoice is chosen.
                                                                       tekst = zoek.fFactuur;
                                                                       job = zoek.fJobId;
                                                                       zoek.BAnnuleren->click();
                                                                   });
    EXPECT_TRUE(getoond);
    EXPECT_EQ(tekst, S("Peeters"));
    // The search must get the job id of the lines screen, not one of its own.
    EXPECT_EQ(job, lijnen->JobID());
}

TEST_F(BetalingenTest, OpenItemsOfTheLinesPartyGiveOneLineEach)
{
    TfDFinDetForm* lijnen = Lijnen();
    ASSERT_NE(lijnen, nullptr);
    // A first payment of 30 on invoice 902, by its number, leaves 20 open.
    FDialogs.ExpectQuestion(mrYes, S("Wenst u het document D1 2025-03 555"));
    Zoek(lijnen, "555");
    // Removes the question just answered, so the record of dialogs starts afresh for the rest of
    // the test.
    FDialogs.Clear();
    lijnen->CDSLijnen->Edit();
    // The field takes the amount in euro, while the queries show it in ten-thousandths. For
    // invoice 902 that leaves 500000 - 300000 = 200000.
    lijnen->CDSLijnen->FieldByName(S("PDD_LOCALAMOUNT"))->SetValue(30);
    lijnen->CDSLijnen->Post();
    // Works out apart from the screen what the dialog should offer: pupil 1's invoices whose total
    // differs from the payments, with the remainder. The ORDER BY matters, as the test matches
    // positions in the dialog with rows of this query.
    const QString openSql =
        S("SELECT CD_ID, CD_SUMTOTAL - COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = "
          "CD_ID), 0) FROM COMMDOC JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK JOIN PARMTAB ON P_ID = DB_TYPE_FKP "
          "WHERE CD_IDEN_FK = 1 AND CD_TYPEIDEN = 'L' AND P_CODE = '5' AND CD_SUMTOTAL <> COALESCE((SELECT "
          "SUM(PDD_LOCALAMOUNT) FROM PAYMDET WHERE PDD_INVOICE_FK = CD_ID), 0) ORDER BY CD_YEAR, CD_MONTH, CD_DATE, "
          "CD_DOCUMENT");
    const QStringList open = Rows(openSql);
    // Three items are used up in the first part, and at least one must be left for the second.
    ASSERT_GE(open.size(), 4);
    const QStringList voor = Lijnen(2);

    // Three open items chosen on a new line: three lines with their remainders.
    lijnen->CDSLijnen->Insert();
    // Id and type decide whose invoices are offered. Name and code are filled in too, because they
    // are stored on the lines and return in the expected texts.
    lijnen->CDSLijnen->FieldByName(S("PDD_IDEN_FK"))->SetValue(1);
    lijnen->CDSLijnen->FieldByName(S("PDD_TYPEIDEN"))->SetValue(S("L"));
    lijnen->CDSLijnen->FieldByName(S("LL_NAAM"))->SetValue(S("Peeters"));
    lijnen->CDSLijnen->FieldByName(S("IDCODE"))->SetValue(S("1"));
    int aangeboden = 0;
    QString titel;
    // Only prepared here; it runs once the click below opens the dialog. The findings go to
    // variables outside it, to be checked after the dialog has closed.
    Modaldialogs::OnModal<TSelectItemForm>([&](TSelectItemForm& dialoog) {
        titel = dialoog.windowTitle();
        aangeboden = dialoog.Items()->count();
        for (int i = 0; i < 3; ++i)
            dialoog.Items()->item(i)->setSelected(true);
        dialoog.BOK()->click();
    });
    lijnen->BOpenstaande->click();
    EXPECT_EQ(titel, S("Openstaande"));
    EXPECT_EQ(aangeboden, open.size());
    QStringList verwacht = voor;
    // Each row of the query is id and remainder, so a chosen item must give one stored line with
    // exactly those two. The one new line thus grows into three.
    for (int i = 0; i < 3; ++i) {
        const QStringList rij = open.at(i).split(QLatin1Char('|'));
        verwacht << S("1|L|%1|%2|Peeters|1").arg(rij.at(0), rij.at(1));
    }
    EXPECT_EQ(Lijnen(2), verwacht);

    // On a line being edited only the invoice changes.
    const QStringList nogOpen = Rows(openSql);
    // The query is run again because the three items just paid have dropped out; the first row is
    // now another invoice.
    ASSERT_FALSE(nogOpen.isEmpty());
    lijnen->CDSLijnen->Edit();
    Modaldialogs::OnModal<TSelectItemForm>([&](TSelectItemForm& dialoog) {
        dialoog.Items()->item(0)->setSelected(true);
        dialoog.BOK()->click();
    });
    // Taken before the choice, to show afterwards that the amount wasn't replaced by the remainder
    // of the new invoice.
    const QString bedrag = lijnen->CDSLijnen->FieldByName(S("PDD_LOCALAMOUNT"))->AsString();
    lijnen->BOpenstaande->click();
    const qint64 id = lijnen->CDSLijnen->FieldByName(S("PDD_ID"))->AsLargeInt();
    // The test does no Post after the click, so finding the invoice in the database shows that the
    // choice stored the line itself.
    EXPECT_EQ(Rows(S("SELECT PDD_INVOICE_FK FROM PAYMDET WHERE PDD_ID = %1").arg(id)).value(0),
              nogOpen.at(0).split(QLatin1Char('|')).at(0));
    EXPECT_EQ(lijnen->CDSLijnen->FieldByName(S("PDD_LOCALAMOUNT"))->AsString(), bedrag);
    EXPECT_EQ(Lijnen(2).size(), verwacht.size());
}

TEST_F(BetalingenTest, AnotherPartyClearsTheInvoiceOfTheLine)
{
    TfDFinDetForm* lijnen = Lijnen();
    ASSERT_NE(lijnen, nullptr);
    Zoek(lijnen, "00123");
    // The line just fetched is the current one and holds an invoice. Without that, the null
    // checked below would prove nothing.
    ASSERT_EQ(lijnen->CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->AsInteger(), 901);
    ASSERT_TRUE(lijnen->CDSIdentificaties->Locate(S("ID_ID"), 2)) << "pupil 2 among the parties";
    lijnen->CDSLijnen->Edit();
    lijnen->CDSLijnen->FieldByName(S("PDD_IDEN_FK"))->SetValue(2);
    // Checked before Post: the invoice goes at the moment the party changes, as it belongs to the
    // former one. A payment can't stay linked to another party's invoice.
    EXPECT_TRUE(lijnen->CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->IsNull());
    lijnen->CDSLijnen->Post();
    const qint64 id = lijnen->CDSLijnen->FieldByName(S("PDD_ID"))->AsLargeInt();
    // COALESCE writes a null as -1, which isn't an invoice id, so the empty link can be recognised
    // in the text.
    EXPECT_EQ(Rows(S("SELECT PDD_IDEN_FK, COALESCE(PDD_INVOICE_FK, -1) FROM PAYMDET WHERE PDD_ID = %1").arg(id)),
              QStringList{S("2|-1")});
}

TEST_F(BetalingenTest, ThePaymentsOfAnInvoice)
{
    // Two payments on invoice 901, in documents 102 of 2024-03 and 110 of 2024-07. Together they
    // are 40 + 25 = 65 of the 100 to pay.
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
           "PDD_LOCALAMOUNT) VALUES (501, 102, 1, 'L', 901, 400000), (502, 110, 1, 'L', 901, 250000)"));
    auto* lijst = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("ToDDocSCv5Form")));
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(TQumoDBForm::IsLinkVisible(*lijst->FindFormLink(S("Betalingen"))));
    lijst->deleteLater();
    TQumoClientDataSet factuur(S("DSPZoekFactuur"), FServer.Connection());
    factuur.ParamByName(S("DB_MAINGROUP_FK"))->SetValue(1);
    factuur.ParamByName(S("CD_DOCUMENT"))->SetValue(123);
    factuur.Open();
    ASSERT_EQ(factuur.RecordCount(), 1);
    // What is still open: 1000000 - 400000 - 250000 = 350000, or 35,00. FromRaw takes the amount
    // in ten-thousandths, as stored.
    EXPECT_EQ(factuur.FieldByName(S("VERSCHIL"))->AsCurrency(), Currency::FromRaw(350000));
    auto* form = dynamic_cast<ToPaymDetailForm*>(
        Mgrdock::NewQumoForm(nullptr, S("ToPaymDetailForm"), nullptr));
    ASSERT_NE(form, nullptr);
    // The form is made without a browser to take the invoice from, so the test gives the id
    // itself, before the set is opened.
    form->CDSBetalingen->ParamByName(S("CD_ID"))->SetValue(901);
    form->CDSBetalingen->Open();
    form->show();
    EXPECT_EQ(form->Caption(), S("Fact : Facturen/creditnota's-Per factuur : betalingen"));
    QStringList rijen;
    for (form->CDSBetalingen->First(); !form->CDSBetalingen->Eof(); form->CDSBetalingen->Next())
        rijen << form->CDSBetalingen->FieldByName(S("PD_YEAR"))->AsString() + S("-")
                     + form->CDSBetalingen->FieldByName(S("PD_MONTH"))->AsString() + S(" ")
                     + form->CDSBetalingen->FieldByName(S("PDD_LOCALAMOUNT"))->DisplayText();
    // DisplayText gives the amount as the screen does, with a comma and two decimals: 400000
    // becomes "40,00". The month isn't padded here, hence "2024-3".
    EXPECT_EQ(rijen, (QStringList{S("2024-3 40,00"), S("2024-7 25,00")}));
}

TEST_F(BetalingenTest, TheReportsPrintWithTheirTitlesAndParameters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The doubled quote is SQL for a single one. The title checked below has another sign in its
    // place, so an apostrophe in a book's name is covered.
    Exec(S("UPDATE DETAILBOEK SET DB_DESCRIPTION = 'Betalingen ''t Zonnetje' WHERE DB_ID = 5"));
    OpenBoek("F1");
    auto* overzicht = Find<ToDBk9Form>();
    auto* periodes = Find<ToDPer9Form>();
    auto* fiche = Find<TfDFinForm>();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_NE(periodes, nullptr);
    ASSERT_NE(fiche, nullptr);
    QStringList namen;
    for (const TQumoReportDef& def : periodes->ReportDefs())
        namen << def.Name;
    EXPECT_EQ(namen, (QStringList{S("Totaal per uittreksel"), S("Totaal per uittreksel gedetailleerd"),
                                  S("Betalingen na te zien")}));
    // Exports a report and returns the text of the PDF. The hook catches the parameters on the
    // way. The reports share one file name, so the old file is removed first; otherwise a failed
    // export could pass on the text of the one before.
    const auto afdruk = [&](TQumoForm* form, const char* rapport, QStringList& params) {
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
        const QString pdf = dir.filePath(S("betalingen.pdf"));
        QFile::remove(pdf);
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    };
    QStringList params;
    QString tekst = afdruk(overzicht, "Openstaande betalingen", params);
    EXPECT_EQ(overzicht->RapportTitel(S("Openstaande betalingen")),
              S("Openstaande betalingen - Betalingen ´t Zonnetje (F1)"));
    // The report takes the id of the book on which the overview stands, 5 for F1.
    EXPECT_TRUE(params.contains(S("PD_Detailbook_FK=5"))) << params.join(S("; ")).toStdString();
    EXPECT_TRUE(tekst.contains(S("F1"))) << tekst.toStdString();

    tekst = afdruk(periodes, "Totaal per uittreksel", params);
    // From the periods list the report covers a whole month, so both document parameters are -1
    // while year and month are those of the current period.
    for (const char* p : {"DB_ID=5", "PD_Year=2025", "PD_Month=12", "PD_ID=-1", "PD_ID2=-1",
                          "Titel=Totaal per uittreksel"})
        EXPECT_TRUE(params.contains(S(p))) << p;
    // The documents of the period are listed.
    EXPECT_TRUE(tekst.contains(S("Uittreksel 14"))) << tekst.toStdString();

    tekst = afdruk(fiche, "Totaal uittreksel gedetailleerd", params);
    // From the fiche the same parameters hold the id of the document shown, 2 in both, which
    // narrows the report to that one.
    for (const char* p : {"DB_ID=5", "PD_Year=2025", "PD_Month=12", "PD_ID=2", "PD_ID2=2",
                          "Titel=Totaal uittreksel gedetailleerd"})
        EXPECT_TRUE(params.contains(S(p))) << p;
    // The lines of the document are listed.
    EXPECT_TRUE(tekst.contains(S("Storting zonder mededeling"))) << tekst.toStdString();
}
