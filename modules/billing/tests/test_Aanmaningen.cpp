// The reminders of open documents on the demo school, opened from their
// menu entry and driven as a user would: the books preselected, the two
// refusals, the rules a staff book brings, the result built by job 212 only
// after a change, its due dates and addresses, the warning about payments
// that point to no document, a selective run, and closing.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "Adminprefs.h"
#include "reminders/Aanmaningregels.h"
#include "reminders/Frmopenfact.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Drives the screen through its own widgets. The tests address the tabs by index: 0 for the
// general choices, 1 for the groups, 2 for the identifications and 3 for the result. Each step
// depends on the one before, and each test deletes its form.
class AanmaningenTest : public TModuleTest
{
protected:
    AanmaningenTest() : TModuleTest("AanmaningenTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The main group is located in the form two levels up before the screen is shown, because the
    // books offered depend on it: group 1 gives D1 and C1, group 0 gives A5. FDialogs is left
    // alone, so that a test can still check the messages raised while opening.
    TOpenFactForm* Open(int hoofdgroep = 1)
    {
        auto* form = dynamic_cast<TOpenFactForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TOpenFactForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groep->MainDataSet()->Locate(S("MG_ID"), hoofdgroep));
        }
        form->show();
        return form;
    }

    // The result's column of a field, in the order of its rows.
    static QStringList Kolom(TQumoClientDataSet* ds, const char* field)
    {
        QStringList waarden;
        // The walk moves the cursor of the data set and ends on the first row. A row found earlier
        // with Locate is no longer the current one, so a caller that needs it has to locate it
        // again.
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(field))->AsString();
        ds->First();
        return waarden;
    }

    // The result is built on entering tab 3. A QTabWidget signals nothing when its current index
    // is set again, so the step over tab 0 makes sure that there is a change.
    static void Resultaten(TOpenFactForm* form)
    {
        form->PCMain->setCurrentIndex(0);
        form->PCMain->setCurrentIndex(3);
    }

    // The edit is emptied first because the screen opens with a year already in it.
    static void Schooljaar(TOpenFactForm* form, const char* jaar)
    {
        form->EDSchooljaar->clear();
        Typing::Type(form->EDSchooljaar, S(jaar));
    }
};

// Checks the starting state before touching anything, then builds one result for 2025. Several
// later tests change one of these defaults and rely on the others being as they are here.
TEST_F(AanmaningenTest, TheScreenOpensFromItsMenuWithItsDefaults)
{
    EXPECT_EQ(FormManager().FindFormDef(S("TOpenFactForm"))->MenuPath, S("Afdruk|Aanmaningen"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Afdruk-Aanmaningen : algemeen"));
    EXPECT_EQ(form->TabCaption(), S("Algemeen"));
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->ClassName(), S("ToOpenFactDbkForm"));
    EXPECT_EQ(boeken->Caption(), S("Fact : Afdruk-Aanmaningen : overzicht detailboeken"));
    // Only the tabs "Algemeen" and "Resultaten" of a run that is not selective.
    EXPECT_TRUE(form->PCMain->isTabVisible(0));
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    EXPECT_FALSE(form->PCMain->isTabVisible(2));
    EXPECT_TRUE(form->PCMain->isTabVisible(3));
    EXPECT_EQ(form->LUFactuurboek->Text(), S("D1"));
    EXPECT_EQ(form->LUCreditboek->Text(), S("C1"));
    EXPECT_EQ(form->SavTypeIden(), S("L"));
    // The school year of the work date (17 December 2026).
    EXPECT_EQ(form->EDSchooljaar->text(), S("2026"));
    EXPECT_EQ(form->LURekeningperiode->GetLookupID(), -1);
    EXPECT_EQ(form->CBVervaldatum->currentText(), S("Nee"));
    EXPECT_FALSE(form->DEVan->isVisible());
    // The range starts on the work date and ends a day later, but it stays hidden and without
    // effect as long as the choice above says "Nee".
    EXPECT_EQ(form->DEVan->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->DETot->date(), QDate(2026, 12, 18));
    EXPECT_EQ(form->CBDocumentenVan->currentText(), S("Alle leerlingen"));
    EXPECT_EQ(form->CBSelectief->currentText(), S("Nee"));
    // A selective run is closed off because the choice is all pupils; it opens for the current
    // pupils only, or for a staff book.
    EXPECT_FALSE(form->CBSelectief->isEnabled());
    EXPECT_EQ(form->DEAfdruk->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->CBVolgorde->currentText(), S("Naam + Factuurnummer"));
    EXPECT_EQ(form->CBBetaalplan->currentText(), S("Ja"));
    EXPECT_EQ(form->EDDetaillijnen->text(), S("24"));
    EXPECT_FALSE(form->LUCriteria->isEnabled());
    // Index 0 switches the range on and shows both dates. It is set back to 1 before the result is
    // built, as a range of 17 to 18 December 2026 would otherwise limit the list.
    form->CBVervaldatum->setCurrentIndex(0);
    EXPECT_TRUE(form->DEVan->isVisible());
    EXPECT_TRUE(form->DETot->isVisible());
    form->CBVervaldatum->setCurrentIndex(1);
    // No row is added or removed in the screen.
    EXPECT_FALSE(form->OnCanInsert(*form));
    EXPECT_FALSE(form->OnCanDelete(*form));

    // The open documents of the school year 2025: Janssens before Peeters,
    // each in the order of the numbers; the paid ones are not there.
    Schooljaar(form, "2025");
    Resultaten(form);
    ASSERT_TRUE(form->CDSResultaat->Active());
    EXPECT_EQ(Kolom(form->CDSResultaat, "J_INTEGER6"),
              (QStringList{S("2025120002"), S("2025140002"), S("2025120001"), S("2025140001"), S("2025140003")}));
    // The label shows the number of rows in the result, here the five documents listed above.
    EXPECT_EQ(form->LBDetaillijnen->text(), S("5"));
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025120001));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_CURRENCY1"))->AsCurrency(), Currency(455));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_CURRENCY3"))->AsCurrency(), Currency(455));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_TEXT1"))->AsString(), S("D1"));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_LONGTEXT1"))->AsString(), S("Peeters Lotte"));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_CURRENCY1"))->DisplayFormat(), S("0.00;'-'0.00;0"));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("J_TEXT1"))->DisplayLabel(), S("Detailboek"));
    EXPECT_FALSE(form->CDSResultaat->FieldByName(S("J_INTEGER3"))->Visible());
    delete form;
}

// D9 is put in the same main group as D1 and has the same document type 5, so both qualify as
// invoice book. D9 wins, and SavTypeIden follows the chosen book from L to D, while the credit
// book stays C1.
TEST_F(AanmaningenTest, TheLaterOfTwoPupilInvoiceBooksIsPreselected)
{
    Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
           "DB_MAINGROUP_FK, DB_PARTACC_FK, DB_NUMBER) VALUES (40, 'D9', 'Facturen DKO', (SELECT P_ID FROM PARMTAB "
           "WHERE P_TYPE = 'DBCM' AND P_CODE = '5'), 'D', 'C', 1, 1, 19)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LUFactuurboek->Text(), S("D9"));
    EXPECT_EQ(form->SavTypeIden(), S("D"));
    EXPECT_EQ(form->LUCreditboek->Text(), S("C1"));
    delete form;
}

// Two refusals: no book at all, and an invoice book for pupils next to a credit book for staff. In
// both cases the message appears on the way to tab 3 and the result stays closed.
TEST_F(AanmaningenTest, WithoutBooksOrWithBooksOfTwoKindsNothingIsListed)
{
    auto* form = Open(0);
    ASSERT_NE(form, nullptr);
    // The general main group: pupils' invoices A5 and staff credit notes A6.
    EXPECT_EQ(form->LUFactuurboek->Text(), S("A5"));
    EXPECT_EQ(form->LUCreditboek->GetLookupID(), -1);
    const struct
    {
        const char* Factuur;
        const char* Credit;
        const char* Melding;
    } cases[] = {
        {"", "", "Gelieve een detailboek te selecteren"},
        {"A5", "A6",
         "De detailboeken dienen beide ofwel van het type leerlingen, cursisten ofwel personeelsleden te zijn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Melding);
        // Both fields are emptied for each case, so nothing is left of the preselection or of the
        // case before. An empty text in the table means that the field stays empty.
        form->LUFactuurboek->SetLookupID(-1);
        form->LUCreditboek->SetLookupID(-1);
        if (*c.Factuur) {
            ASSERT_TRUE(form->LUFactuurboek->LookupText(S(c.Factuur)));
        }
        if (*c.Credit) {
            ASSERT_TRUE(form->LUCreditboek->LookupText(S(c.Credit)));
        }
        // Cleared after the books are chosen, so that the last message can only come from entering
        // the result tab.
        FDialogs.Clear();
        Resultaten(form);
        EXPECT_EQ(FDialogs.Last().Text, S(c.Melding));
        EXPECT_FALSE(form->CDSResultaat->Active());
        EXPECT_FALSE(form->TestDetailboek());
    }
    delete form;
}

TEST_F(AanmaningenTest, AStaffBookDisablesTheChoiceOfPupilsAndThePaymentPlans)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The credit book goes first: C1 next to a staff book would be a pair of two kinds, which the
    // screen refuses.
    form->LUCreditboek->SetLookupID(-1);
    ASSERT_TRUE(form->LUFactuurboek->LookupText(S("D2")));
    EXPECT_EQ(form->SavTypeIden(), S("P"));
    EXPECT_FALSE(form->CBDocumentenVan->isEnabled());
    EXPECT_EQ(form->CBBetaalplan->currentText(), S("Nee"));
    EXPECT_FALSE(form->CBBetaalplan->isEnabled());
    // A staff run may always be selective.
    EXPECT_TRUE(form->CBSelectief->isEnabled());
    // Index 0 makes the run selective, which shows the tab of the groups and opens the criteria.
    form->CBSelectief->setCurrentIndex(0);
    EXPECT_TRUE(form->PCMain->isTabVisible(1));
    EXPECT_TRUE(form->LUCriteria->isEnabled());
    // Back to the pupils: choosing them again is possible, a selective run
    // only for the current pupils.
    ASSERT_TRUE(form->LUFactuurboek->LookupText(S("D1")));
    EXPECT_EQ(form->SavTypeIden(), S("L"));
    EXPECT_TRUE(form->CBDocumentenVan->isEnabled());
    EXPECT_TRUE(form->CBBetaalplan->isEnabled());
    // The selective choice of the staff run does not survive the change of book. It falls back to
    // "Nee", and its tab and criteria close with it, because the choice of pupils is still all of
    // them.
    EXPECT_EQ(form->CBSelectief->currentText(), S("Nee"));
    EXPECT_FALSE(form->CBSelectief->isEnabled());
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    EXPECT_FALSE(form->LUCriteria->isEnabled());
    delete form;
}

// LookupText accepts a book of either kind; the check runs when the editor reports that editing is
// finished. The signal is emitted by hand here in place of a user who leaves the field.
TEST_F(AanmaningenTest, ABookOfTheWrongKindIsEmptiedWhenTheUserLeavesItsField)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->LUFactuurboek->LookupText(S("C1")));
    emit form->LUFactuurboek->Editor()->editingFinished();
    EXPECT_EQ(form->LUFactuurboek->GetLookupID(), -1);
    ASSERT_TRUE(form->LUCreditboek->LookupText(S("D1")));
    emit form->LUCreditboek->Editor()->editingFinished();
    EXPECT_EQ(form->LUCreditboek->GetLookupID(), -1);
    // A book of the right kind passes the same check and stays, so the check does not simply empty
    // the field each time.
    ASSERT_TRUE(form->LUCreditboek->LookupText(S("C1")));
    emit form->LUCreditboek->Editor()->editingFinished();
    EXPECT_EQ(form->LUCreditboek->Text(), S("C1"));
    delete form;
}

TEST_F(AanmaningenTest, TheResultIsBuiltAgainOnlyAfterAChange)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Schooljaar(form, "2025");
    // The lowest row number of the job serves as the mark of a run. The same number means that the
    // rows were kept; a higher one means that the old rows are gone and new ones were made. Rows
    // merely added to the old ones would leave it unchanged.
    const auto eerste = [this, form] {
        return Value(S("SELECT MIN(J_ID) FROM JOBDATA WHERE J_JOBTYPE = 212 AND J_JOBID = %1").arg(form->JobId()))
            .toLongLong();
    };
    Resultaten(form);
    const qint64 eersteRun = eerste();
    // False means that the list on show still fits the criteria, so the next visit to tab 3 may
    // keep it.
    EXPECT_FALSE(form->RefreshResultaat());
    // A tick survives visits of the other tabs; no new run.
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025120002));
    form->CDSResultaat->Edit();
    form->CDSResultaat->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSResultaat->Post();
    Resultaten(form);
    EXPECT_EQ(eerste(), eersteRun);
    // Read from the table and not from the grid, which shows that the posted tick has reached the
    // database.
    EXPECT_EQ(Value(S("SELECT J_BOOLEAN1 FROM JOBDATA WHERE J_JOBTYPE = 212 AND J_JOBID = %1 AND J_INTEGER6 = "
                      "2025120002")
                        .arg(form->JobId()))
                  .toString(),
              S("-"));
    // Each change of a criterion builds it anew, ticked again.
    const struct
    {
        const char* Wat;
        std::function<void()> Wijzig;
        QStringList Documenten;
    } cases[] = {
        {"order", [form] { form->CBVolgorde->setCurrentIndex(0); },
         {S("2025120001"), S("2025120002"), S("2025140001"), S("2025140002"), S("2025140003")}},
        {"payment plans", [form] { form->CBBetaalplan->setCurrentIndex(1); },
         {S("2025120001"), S("2025140001"), S("2025140002"), S("2025140003")}},
        {"due date", [form] {
             form->CBBetaalplan->setCurrentIndex(0);
             form->CBVervaldatum->setCurrentIndex(0);
             form->DEVan->setDate(QDate(2025, 12, 1));
             form->DETot->setDate(QDate(2025, 12, 16));
         },
         {S("2025140002")}},
        {"a school year without documents", [form] {
             form->CBVervaldatum->setCurrentIndex(1);
             Schooljaar(form, "2027");
         },
         {}},
    };
    qint64 vorige = eersteRun;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Wat);
        c.Wijzig();
        // The change alone marks the result as out of date, before tab 3 is entered again.
        EXPECT_TRUE(form->RefreshResultaat());
        Resultaten(form);
        EXPECT_EQ(Kolom(form->CDSResultaat, "J_INTEGER6"), c.Documenten);
        // A run without rows has no lowest number: the query gives null, read as 0, which could
        // not be higher than the run before. The comparison and the ticks are therefore skipped
        // for an empty list.
        if (!c.Documenten.isEmpty()) {
            EXPECT_GT(eerste(), vorige);
            vorige = eerste();
            // All ticks joined must equal a row of plus signs of the same length, "++++" for four
            // documents. The tick removed earlier is thus back.
            EXPECT_EQ(Kolom(form->CDSResultaat, "J_BOOLEAN1").join(QString()), QString(c.Documenten.size(), QLatin1Char('+')));
        }
    }
    // Job 212 has its seventeen values, mode 1.
    const QVariantList& w = form->JobData2();
    ASSERT_EQ(w.size(), 17);
    // The first two values are the ids of the books D1 and C1, the third is the school year. It is
    // 2027 because the values are those of the latest run, the last case of the table.
    EXPECT_EQ(w.at(0), QVariant(2));
    EXPECT_EQ(w.at(1), QVariant(4));
    EXPECT_EQ(w.at(2), QVariant(2027));
    EXPECT_EQ(w.at(4), QVariant(2));
    EXPECT_EQ(w.at(8), QVariant(0));
    EXPECT_EQ(w.at(9), QVariant(S("L")));
    EXPECT_EQ(w.at(15), QVariant(1));
    delete form;
}

// Document 1 gets 30 December 1899, day zero of Delphi dates, and must show an empty due date. The
// box is tested with three blanks, which count as none and give "Kerkstraat 5 2000 Antwerpen", and
// with B, which follows the number after a slash: "12/B".
TEST_F(AanmaningenTest, TheRowShowsNoDueDateUpTo1899AndABoxOnlyWhenItHasOne)
{
    Exec(S("UPDATE COMMDOC SET CD_DUEDATE = '1899-12-30' WHERE CD_ID = 1"));
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = 'Kerkstraat', LA_STRAATNR = '5', LA_STRAATBUS = '   ', "
           "LA_POSTNUMMER = '2000', LA_GEMEENTE = 'Antwerpen', LA_GEMEENTE_FK = NULL WHERE LA_LEERLING_FK = 1"));
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = 'Molenweg', LA_STRAATNR = '12', LA_STRAATBUS = 'B', "
           "LA_POSTNUMMER = '9000', LA_GEMEENTE = 'Gent', LA_GEMEENTE_FK = NULL WHERE LA_LEERLING_FK = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Schooljaar(form, "2025");
    Resultaten(form);
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025120001));
    EXPECT_TRUE(form->CDSResultaat->FieldByName(S("Vervaldatum"))->IsNull());
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("Adres"))->AsString(), S("Kerkstraat 5 2000 Antwerpen"));
    ASSERT_TRUE(form->CDSResultaat->Locate(S("J_INTEGER6"), 2025120002));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("Vervaldatum"))->AsDate(), QDate(2025, 12, 28));
    EXPECT_EQ(form->CDSResultaat->FieldByName(S("Adres"))->AsString(), S("Molenweg 12/B 9000 Gent"));
    delete form;
}

// The warning is raised while the screen opens, so the data must be in place before Open. The
// expected text comes from the same function that the rules offer, and its wording is checked
// apart, so both the amounts found by the screen and the text itself are covered.
TEST_F(AanmaningenTest, PaymentsThatPointToNoDocumentAreReportedWithAndWithoutMainGroups)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    const QString metGroepen = Aanmaningregels::Waarschuwing(true, S("BAZ"), S("(F1 : 25)\r\n"), Currency(25));
    EXPECT_TRUE(FDialogs.Texts().contains(metGroepen)) << FDialogs.Texts().join(S("\n|")).toStdString();
    EXPECT_TRUE(metGroepen.startsWith(S("Opgelet : binnen hoofdgroep BAZ zijn er nog betalingen die niet verwijzen "
                                        "naar een factuur of creditnota voor een totaal bedrag van 25 EUR.")))
        << metGroepen.toStdString();
    EXPECT_TRUE(metGroepen.contains(S("Gelieve eventueel eerst af te punten.\r\n\r\n(F1 : 25)\r\n")));
    delete form;

    // A staff payment of the general main group that points to no document.
    FDialogs.Clear();
    // PDD_INVOICE_FK is null, which makes this a payment without a document. Amounts are stored
    // with four decimals: 125000 is 12.5, shown as "12,5" in the message.
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) "
           "VALUES (60, 10, 2025, 12, 1, '2025-12-12')"));
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
           "PDD_LOCALAMOUNT) VALUES (60, 60, 2, 'P', NULL, 125000)"));
    // Switches the main groups off, which selects the wording without a group name.
    Exec(S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-'"));
    form = Open(0);
    ASSERT_NE(form, nullptr);
    const QString zonder = Aanmaningregels::Waarschuwing(false, QString(), S("(A9 : 12,5)\r\n"), Currency::FromRaw(125000));
    EXPECT_TRUE(zonder.startsWith(S("Opgelet : daar zijn nog betalingen die niet verwijzen naar een factuur of "
                                    "creditnota voor een totaal bedrag van 12,5 EUR.")))
        << zonder.toStdString();
    EXPECT_TRUE(FDialogs.Texts().contains(zonder)) << FDialogs.Texts().join(S("\n|")).toStdString();
    delete form;
}

// The selection runs in three steps, each fed by the one before: ticked groups give the
// identifications, ticked identifications give the documents. Each tick has to be posted before
// the next tab is opened.
TEST_F(AanmaningenTest, ASelectiveRunListsTheDocumentsOfTheTickedIdentificationsOnly)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Schooljaar(form, "2025");
    // Index 0 is the choice of the current pupils, which is what opens the selective run.
    form->CBDocumentenVan->setCurrentIndex(0);
    ASSERT_TRUE(form->CBSelectief->isEnabled());
    form->CBSelectief->setCurrentIndex(0);
    ASSERT_TRUE(form->PCMain->isTabVisible(1));
    form->PCMain->setCurrentIndex(1);
    // Loads the groups; tab 1 must be visible and the run selective by then.
    ASSERT_TRUE(form->Opladen());
    ASSERT_TRUE(form->CDSGroepen->Active());
    ASSERT_GT(form->CDSGroepen->RecordCount(), 0);
    // The group of Lotte and Wout.
    const qint64 groep = Value(S("SELECT LB_KLASGROEP_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                 "WHERE IU_LEERLING_FK = 1 AND LB_VAN <= '2026-12-17' AND LB_TOT >= '2026-12-17'"))
                             .toLongLong();
    ASSERT_TRUE(form->CDSGroepen->Locate(S("IG_ID"), groep));
    form->CDSGroepen->Edit();
    form->CDSGroepen->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
    form->CDSGroepen->Post();
    // The new tick makes the list of identifications out of date, so it is built when tab 2 is
    // entered.
    EXPECT_TRUE(form->RefreshIden());
    form->PCMain->setCurrentIndex(2);
    ASSERT_TRUE(form->CDSIdentificaties->Active());
    ASSERT_TRUE(form->CDSIdentificaties->Locate(S("ID_ID"), 2));
    // Identification 2 is Wout. Unticking him removes 2025120002 and 2025140002 from the result,
    // and the three documents of Lotte remain.
    form->CDSIdentificaties->Edit();
    form->CDSIdentificaties->FieldByName(S("J_BOOLEAN1"))->SetValue(S("-"));
    form->CDSIdentificaties->Post();
    EXPECT_TRUE(form->RefreshResultaat());
    form->PCMain->setCurrentIndex(3);
    EXPECT_EQ(Kolom(form->CDSResultaat, "J_INTEGER6"), (QStringList{S("2025120001"), S("2025140001"), S("2025140003")}));

    // Another choice of pupils drops the selection.
    FDialogs.Clear();
    form->PCMain->setCurrentIndex(0);
    // The groups and identifications were chosen for the current pupils, so with another choice
    // the run goes back to "Nee" and hides the tab of the groups.
    form->CBDocumentenVan->setCurrentIndex(2);
    EXPECT_EQ(form->CBSelectief->currentText(), S("Nee"));
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    delete form;
}

TEST_F(AanmaningenTest, ClosingCleansTheRowsOfAllThreeJobs)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Schooljaar(form, "2025");
    Resultaten(form);
    const int job = form->JobId();
    // Makes sure that there is something to clean; without rows at this point the zero after
    // closing would prove nothing.
    ASSERT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 212").arg(job)).toInt(), 0);
    ASSERT_TRUE(form->close());
    // No job type in this condition, so rows of any job under this number would be found.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM FACTAFDRUK WHERE TN_JOBID = %1").arg(job)).toInt(), 0);
    delete form;
}

} // namespace
