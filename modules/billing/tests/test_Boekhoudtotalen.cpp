// The accounting totals and the outstanding amounts per detail book on the
// demo school (main group BAZ with its books D1, D2, C1 and F1, the
// unallocated payment of 25.00 in F1): both screens from their menu
// entries under the main-group selection (and without main groups), the
// book list of job 214, the checks in their order (none runs a job), the
// job data of jobs 214 and 220, the warnings of job 220 and their
// question, the swapped period rows, the titles and the printed PDFs.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "accounting/Frmbkh.h"
#include "accounting/Frmsaldo.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Shared fixture for the tests that need a form and the database. The helpers build on one
// another: Open brings up a screen, Vink and Zet fill in its choices, Pdf exports a report, and
// Resultaat, JobRijen and Param read what that export left behind. Amounts in JOBDATA and in the
// inserted payments are whole numbers of ten-thousandths, so 7750000 is 775.00.
class BoekhoudtotalenTest : public TModuleTest
{
protected:
    BoekhoudtotalenTest() : TModuleTest("BoekhoudtotalenTest") {}
    // Runs before each TEST_F on a new fixture object, so both modules are loaded again for every
    // test.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The screen from its menu entry, on main group `groep` (none: without
    // a selection).
    template <class T>
    T* Open(const char* klasse, int groep = 1)
    {
        // The form is created by class name, so the cast to T is the check that the name gave the
        // expected class. The helper returns a value, which rules out ASSERT_NE here; hence the
        // EXPECT and the explicit return. A caller has to test for null itself, and has to delete
        // the form.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr) << klasse;
        if (!form)
            return nullptr;
        // With main groups switched off there is no master browser, the cast gives null and
        // `groep` is ignored. Otherwise the selection is put on the wanted main group before the
        // form is shown.
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            EXPECT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), groep));
        }
        form->show();
        return form;
    }

    // Clears first, because typing alone would add to the text a field already holds, such as the
    // year the screens start with.
    static void Zet(QLineEdit* edit, const QString& text)
    {
        edit->clear();
        Typing::Type(edit, text);
    }

    // Returns the codes in the order of the dataset, so the comparisons in the tests also check
    // the sorting. The walk moves the cursor of CDSBkh; it is put back on the first row
    // afterwards.
    static QStringList Boeken(TBkhBasisForm* form)
    {
        QStringList codes;
        for (form->CDSBkh->First(); !form->CDSBkh->Eof(); form->CDSBkh->Next())
            codes << form->CDSBkh->FieldByName(S("DB_CODE"))->AsString();
        form->CDSBkh->First();
        return codes;
    }

    // Leaves exactly the given books ticked, whatever was ticked before. The ASSERT_TRUE on an
    // unknown code only leaves this helper: the test itself goes on with the books ticked so far.
    static void Vink(TBkhBasisForm* form, std::initializer_list<const char*> codes)
    {
        form->SelecteerAlles(false);
        for (const char* code : codes) {
            ASSERT_TRUE(form->CDSBkh->Locate(S("DB_CODE"), S(code))) << code;
            form->CDSBkh->Edit();
            // A tick is stored as "+" in J_BOOLEAN1, and it needs Edit before and Post after it to
            // reach the row.
            form->CDSBkh->FieldByName(S("J_BOOLEAN1"))->SetValue(S("+"));
            form->CDSBkh->Post();
        }
    }

    // Looks up a value in a list of "name=value" strings. The "=" is part of the prefix, so asking
    // for "Titel" does not find "Titel2=D1, C1 ". A missing name gives "<geen>", which keeps it
    // apart from a name with an empty value.
    static QString Param(const QStringList& params, const QString& name)
    {
        for (const QString& p : params)
            if (p.startsWith(name + QLatin1Char('=')))
                return p.mid(name.size() + 1);
        return S("<geen>");
    }

    // The result rows of a job under the form's job id.
    QStringList Resultaat(int job, int jobId, const char* velden)
    {
        // Only records of type 2 are read, in the order of J_ID, so the expected lists fix the
        // sequence of the rows as well. Each row comes back as one string with its columns joined
        // by "|".
        return Rows(S("SELECT %1 FROM JOBDATA WHERE J_JOBTYPE = %2 AND J_JOBID = %3 AND J_TYPERECORD = 2 ORDER BY J_ID")
                        .arg(S(velden))
                        .arg(job)
                        .arg(jobId));
    }

    // Tells whether a job has left any rows. The book list stands in JOBDATA under job 214 and the
    // same job id, so type 1 has to be left out: otherwise the count would not be 0 before the
    // first run.
    int JobRijen(int job, int jobId)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1 AND J_JOBID = %2 AND J_TYPERECORD <> 1")
                         .arg(job)
                         .arg(jobId))
            .toInt();
    }

    // Exports a report and returns its text, or an empty string when no file was made, as when a
    // check or a "no" stops the print.
    QString Pdf(TQumoForm* form, const char* rapport)
    {
        // A new number for each export: with a fixed name, the file of an earlier print would
        // still exist and make a refused one look printed.
        const QString file = FDir.filePath(S("%1.pdf").arg(++FTeller));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    }

    // Account periods of main group BAZ with codes that only sort by year:
    // 2023 "12", 2024 "01" and 2024 "12".
    void Periodes()
    {
        // The ids from 9001 up are the ones the tests choose with SetLookupID. By code alone "01"
        // of 2024 would come before "12" of 2023, so a comparison that skips the year gives the
        // wrong answer on these rows.
        Exec(S("INSERT INTO REKENINGPERIODE (AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_MAINGROUP_FK) VALUES "
               "(9001, 2023, '12', 'December 2023', 1), (9002, 2024, '01', 'Januari 2024', 1), "
               "(9003, 2024, '12', 'December 2024', 1)"));
    }

    // Holds the exported PDFs of one test; the directory and its contents are removed when the
    // fixture is destroyed.
    QTemporaryDir FDir;
    // Number of the last export, raised by Pdf before use: the files are 1.pdf, 2.pdf and so on.
    int FTeller = 0;
};

// "Openstaande per detailboek per rubriek" begins with the whole name of report 1, so testing the
// short name first would give 1 instead of 3. The "(kopie)" case shows that text after a known
// name is allowed, and an unknown name gives 0.
TEST(SaldoRegels, TheReportNameGivesTheReportCodeLongestNamesFirst)
{
    const std::pair<const char*, int> gevallen[] = {{"Openstaande per detailboek", 1},
                                                    {"Openstaande gedetailleerd per detailboek", 2},
                                                    {"Openstaande per detailboek per rubriek", 3},
                                                    {"Openstaande per rubriek", 4},
                                                    {"Openstaande per detailboek (kopie)", 1},
                                                    {"Aanmaningen", 0}};
    for (const auto& [naam, code] : gevallen)
        EXPECT_EQ(TSaldoForm::Rapportcode(S(naam)), code) << naam;
}

TEST(SaldoRegels, TheWarningsAreGroupedByTypeAndCutAtAThousandCharacters)
{
    using W = TSaldoForm::TWaarschuwing;
    // No warnings give an empty text, without even the closing question.
    EXPECT_EQ(TSaldoForm::Waarschuwingstekst({}), QString());
    // Type 3 and type 4 each get their heading once, above their own rows, with an empty line
    // between the groups. The month is padded to two digits (3 becomes "03"), the document number
    // is not (7 stays "7").
    EXPECT_EQ(TSaldoForm::Waarschuwingstekst({W{3, S("D1"), 2026, 12, 2026120103, S("0,80")},
                                              W{3, S("D1"), 2026, 3, 7, S("-1,00")},
                                              W{4, S("C1"), 2025, 11, 2025140001, S("4,50")}}),
              S("Som niet gelijk aan detail document :\n\n"
                "D1 2026-12 2026120103 (0,80)\n"
                "D1 2026-03 7 (-1,00)\n"
                "\nRubriek Extra op de afdruk bevat de extra betalingen van volgende documenten :\n\n"
                "C1 2025-11 2025140001 (4,50)\n"
                "\n\nVerder ?"));
    // Rows enough for some 1500 characters: the first 1000, "..." and the
    // question.
    QList<W> veel;
    QString volledig = S("Som niet gelijk aan detail document :\n\n");
    while (volledig.size() < 1500) {
        // The size is read before the row is added, so the first document is 2026120000. The line
        // below runs after the addition and therefore subtracts 1 to name the same document.
        veel << W{3, S("D1"), 2026, 12, 2026120000 + veel.size(), S("1,00")};
        volledig += S("D1 2026-12 %1 (1,00)\n").arg(2026120000 + veel.size() - 1);
    }
    const QString tekst = TSaldoForm::Waarschuwingstekst(veel);
    // The heading counts towards the 1000 characters. The question is added after the cut, so a
    // long list cannot push it out of the dialog.
    EXPECT_EQ(tekst, volledig.left(1000) + S("...\n\nVerder ?"));
    // 1000 characters of text, 3 dots and the 10 characters of "\n\nVerder ?" (two line ends and
    // eight characters) make 1013.
    EXPECT_EQ(tekst.size(), 1000 + 3 + 10);
}

// The first argument moves the action up by one, and 99 positions move it up by two: 2 and 3
// become 4 and 5. An ordinary number of positions, such as 4, has no influence.
TEST(BkhRegels, NinetyNinePositionsGroupAllBooks)
{
    EXPECT_EQ(TBkhForm::Actie(0, 0), 2);
    EXPECT_EQ(TBkhForm::Actie(1, 4), 3);
    EXPECT_EQ(TBkhForm::Actie(0, 99), 4);
    EXPECT_EQ(TBkhForm::Actie(1, 99), 5);
}

// Both classes go through the same steps by way of their common base TBkhBasisForm. The test
// starts on main group 2 and then moves the selection to 1 with the form still open, to show that
// the book list follows.
TEST_F(BoekhoudtotalenTest, BothScreensOpenFromTheirMenuUnderTheMainGroupsWithTheirBooks)
{
    const struct
    {
        const char* Klasse;
        const char* Menu;
    } schermen[] = {{"TBkhForm", "Boekhoudkundige totalen"}, {"TSaldoForm", "Openstaande per detailboek"}};
    for (const auto& s : schermen) {
        SCOPED_TRACE(s.Klasse);
        EXPECT_EQ(FormManager().FindFormDef(S(s.Klasse))->MenuPath, S("Afdruk|") + S(s.Menu));
        FDialogs.Clear();
        auto* form = Open<TBkhBasisForm>(s.Klasse, 2);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("Fact : Afdruk-") + S(s.Menu));
        ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToHoofdGroepSelForm"));
        EXPECT_EQ(form->MG_ID(), 2);
        EXPECT_EQ(form->MG_Code(), S("SMZ"));
        // The direct-debit and payment-order demo books BD1, BD2, BC1 and BF1
        // are of this main group too.
        EXPECT_EQ(Boeken(form),
                  QStringList({S("BD1"), S("BD2"), S("D3"), S("OPV"), S("BC1"), S("BF1"), S("OPB")}));
        EXPECT_EQ(form->PCMain->tabText(0), S("Detailboeken"));
        EXPECT_EQ(form->PCMain->tabText(1), S("Andere selecties"));
        EXPECT_EQ(form->EDSchooljaar->text(), S("2026"));
        EXPECT_EQ(form->DEAfdruk->date(), QDate::currentDate());
        // Kept in a variable because it is compared after the change of main group and used once
        // more when the form is gone.
        const int job = form->JobId();
        ASSERT_GT(job, 0);
        // Another main group brings its books under the same job.
        auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        EXPECT_EQ(form->MG_ID(), 1);
        EXPECT_EQ(form->JobId(), job);
        EXPECT_EQ(Boeken(form), QStringList({S("D1"), S("D2"), S("C1"), S("F1")}));
        // Four rows, not eleven: the seven books of the first main group were replaced, not added
        // to. The job type is 214 for both screens, so the outstanding screen keeps its book list
        // there too, although its report is job 220.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 214 AND J_JOBID = %1").arg(job)).toInt(), 4);
        // Only the tick changes; "alles" and "niets" tick every row.
        EXPECT_TRUE(form->CDSBkh->FieldByName(S("DB_CODE"))->ReadOnly());
        form->BTAlles->click();
        EXPECT_EQ(form->GetickteBoeken(), QStringList({S("D1"), S("D2"), S("C1"), S("F1")}));
        form->BTNiets->click();
        EXPECT_EQ(form->GetickteBoeken(), QStringList());
        // The form has to be destroyed before the count below, since its closing is what removes
        // the rows.
        delete form;
        // Closing cleans the job.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    }
}

TEST_F(BoekhoudtotalenTest, TheOutstandingScreenWarnsAboutUnallocatedPaymentsAfterEachFill)
{
    FDialogs.Clear();
    auto* form = Open<TSaldoForm>("TSaldoForm", 1);
    ASSERT_NE(form, nullptr);
    // At least one dialog is asked for and only the last is compared, so the test does not depend
    // on how many fills the opening takes.
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text,
              S("Opgelet : binnen hoofdgroep BAZ zijn er nog betalingen die niet verwijzen naar een factuur of "
                "creditnota voor een totaal bedrag van 25,00 EUR. Zie het programma Betalingen-Per betaling-Afdruk "
                "openstaande betalingen.\n\nGelieve eventueel eerst af te punten.\n\n(F1 : 25,00)\n"));
    // Main group SMZ has none.
    FDialogs.Clear();
    // Moving the selection fills the screen again. The dialogs were cleared just before, so a
    // count of 0 belongs to this fill alone.
    auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 2));
    EXPECT_EQ(FDialogs.Count(), 0);
    delete form;
}

TEST_F(BoekhoudtotalenTest, WithoutMainGroupsTheScreensUseMainGroupZeroAndFillAtOnce)
{
    // Has to be changed before a form is opened, because it decides whether the form gets a master
    // browser at all.
    Exec(S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-'"));
    // An unallocated payment of the general books.
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) VALUES "
           "(9001, 10, 2026, 12, 1, '2026-12-01')"));
    // No PDD_INVOICE_FK is given, which makes this an unallocated payment. 123400 is the 12,34 EUR
    // expected in the warning, reported under book A9.
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_LOCALAMOUNT) VALUES "
           "(9001, 9001, 1, 'P', 123400)"));
    FDialogs.Clear();
    auto* form = Open<TSaldoForm>("TSaldoForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm(), nullptr);
    EXPECT_FALSE(form->UsesMainGroups());
    EXPECT_EQ(form->MG_ID(), 0);
    EXPECT_EQ(Boeken(form), QStringList({S("A5"), S("A7"), S("A6"), S("A9")}));
    // Exactly one warning: without a selection to move, the list is filled once, on opening.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(
        S("Opgelet : daar zijn nog betalingen die niet verwijzen naar een factuur of creditnota voor een totaal "
          "bedrag van 12,34 EUR.")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S("(A9 : 12,34)\n")));
    form->SelecteerAlles(true);
    // With every book ticked and no main group to name, the subtitle becomes this fixed text;
    // under a main group its code is used instead.
    EXPECT_EQ(form->Subtitel(), S("(Alle detailboeken)"));
    delete form;
    auto* bkh = Open<TBkhForm>("TBkhForm");
    ASSERT_NE(bkh, nullptr);
    EXPECT_EQ(bkh->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(Boeken(bkh), QStringList({S("A5"), S("A7"), S("A6"), S("A9")}));
    delete bkh;
}

// Each step repairs just the one thing the previous message complained about, so the next message
// shows which check follows. A refused print also brings the tab page with the missing input to
// the front.
TEST_F(BoekhoudtotalenTest, TheAccountingTotalsCheckBooksAndPeriodsInTurnWithoutRunningTheJob)
{
    // Inserted before the form is opened, so that the period lookups can offer these rows.
    Periodes();
    auto* form = Open<TBkhForm>("TBkhForm", 1);
    ASSERT_NE(form, nullptr);
    // The choices as they are shown.
    EXPECT_EQ(form->CBGroepering->currentText(), S("7-rekening"));
    EXPECT_EQ(form->CBBedragen->currentText(), S("Verkopen per rekeningperiode"));
    EXPECT_EQ(form->CBSociaal->currentText(), S("Ja"));
    EXPECT_EQ(form->CBDubieus->currentText(), S("Ja"));
    // The school year narrows the periods and clears both choices.
    form->LUVanaf->SetLookupID(1891);
    Zet(form->EDSchooljaar, S("2023"));
    // -1 stands for no choice. Only the inserted period of 2023 remains in the list after this.
    EXPECT_EQ(form->LUVanaf->GetLookupID(), -1);
    EXPECT_EQ(form->CDSRekening->RecordCount(), 1);
    form->EDSchooljaar->clear();
    // An empty school year lifts the restriction: the three inserted periods and three of the demo
    // school.
    EXPECT_EQ(form->CDSRekening->RecordCount(), 6);

    // Prints and returns the last message, or "<afgedrukt>" if no dialog came up. Clearing first
    // keeps a message of an earlier step from being read again.
    const auto druk = [&] {
        FDialogs.Clear();
        Pdf(form, "Afdruk overzicht");
        return FDialogs.Count() ? FDialogs.Last().Text : S("<afgedrukt>");
    };
    EXPECT_EQ(druk(), S("Gelieve minstens één detailboek te selecteren"));
    EXPECT_EQ(form->PCMain->currentIndex(), TBkhBasisForm::pgDetailboeken);
    Vink(form, {"D1", "C1"});
    EXPECT_EQ(druk(), S("Gelieve de verplichte velden in te vullen"));
    EXPECT_EQ(form->PCMain->currentIndex(), TBkhBasisForm::pgSelecties);
    form->LUVanaf->SetLookupID(9003);
    EXPECT_EQ(form->LBVanaf->text(), S("December 2024"));
    // With only the first period filled in the message stays the same: both ends are required.
    EXPECT_EQ(druk(), S("Gelieve de verplichte velden in te vullen"));
    // The same codes in one year: "12" after "01".
    form->LUTot->SetLookupID(9002);
    // Both periods are of 2024, so the codes decide: "12" comes after "01" and the range is
    // refused.
    form->LUVanaf->SetLookupID(9003);
    EXPECT_EQ(druk(), S("Rekeningperiode Vanaf ligt na Rekeningperiode Tot"));
    EXPECT_EQ(JobRijen(214, form->JobId()), 0);
    // The start year is still null after all these refusals, so the job data are not filled in
    // before the checks have passed.
    EXPECT_TRUE(form->JobData().at(1).isNull());
    // Another year first: 2023 "12" to 2024 "01" passes.
    form->LUVanaf->SetLookupID(9001);
    // The years are compared first: 2023 lies before 2024, and the codes "12" and "01" no longer
    // matter.
    EXPECT_EQ(druk(), S("<afgedrukt>"));
    // Positions 1 to 4 hold year and code of the first and of the last period, position 5 the
    // number of grouping positions and position 10 the action, here 2 because nothing was typed or
    // changed.
    const QVariantList& data = form->JobData();
    EXPECT_EQ(data.at(0).toInt(), 1);
    EXPECT_EQ(data.at(1).toInt(), 2023);
    EXPECT_EQ(data.at(2).toString(), S("12"));
    EXPECT_EQ(data.at(3).toInt(), 2024);
    EXPECT_EQ(data.at(4).toString(), S("01"));
    EXPECT_EQ(data.at(5).toInt(), 0);
    EXPECT_EQ(data.at(6).toInt(), 0);
    EXPECT_EQ(data.at(8).toInt(), 0);
    EXPECT_EQ(data.at(10).toInt(), 2);
    delete form;
}

TEST_F(BoekhoudtotalenTest, TheSalesPerAccountPeriodPerLedgerAccountArePrinted)
{
    auto* form = Open<TBkhForm>("TBkhForm", 1);
    ASSERT_NE(form, nullptr);
    // The screen starts with school year 2026, which narrows the lookups. The two periods chosen
    // below are of different years, so the restriction has to go first.
    form->EDSchooljaar->clear();
    Vink(form, {"D1", "C1"});
    ASSERT_TRUE(form->LUVanaf->LookupText(S("SJ2526")));
    ASSERT_TRUE(form->LUTot->LookupText(S("SJ2627")));
    // This text takes the place of the ledger account in the result, as the "Diversen" rows below
    // show.
    Zet(form->EDDiversen, S("Diversen"));
    Zet(form->EDPosities, S("1"));
    const QString pdf = Pdf(form, "Afdruk overzicht");
    EXPECT_EQ(FDialogs.Count(), 0);
    // One letter of the code groups D1 apart from C1.
    EXPECT_EQ(Resultaat(214, form->JobId(), "J_TEXT1, J_TEXT2, J_TEXT3, J_CURRENCY1"),
              QStringList({S("C|SJ2526|701000|-250000"), S("C|SJ2526|Diversen|-540000"),
                           S("D|SJ2526|Diversen|7750000"), S("D|SJ2627|700100|246000"),
                           S("D|SJ2627|700200|205000")}));
    const QStringList params = form->AfdrukParameters();
    EXPECT_EQ(Param(params, S("Titel")), S("Verkopen per rekeningperiode"));
    EXPECT_EQ(Param(params, S("Datum")), form->DEAfdruk->text());
    EXPECT_EQ(Param(params, S("FrmAmt")), S("#,###,##0.00"));
    EXPECT_EQ(Param(params, S("JobId")), QString::number(form->JobId()));
    EXPECT_TRUE(pdf.contains(S("Verkopen per rekeningperiode"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("700100"))) << pdf.toStdString();
    // The 7750000 of group D. The three D rows add up to 8201000, or 820.10: the five documents of
    // 455.00, 320.00, 16.40, 8.20 and 20.50.
    EXPECT_TRUE(pdf.contains(S("775,00"))) << pdf.toStdString();
    delete form;
}

TEST_F(BoekhoudtotalenTest, NinetyNinePositionsWithPaymentsPerMonthSendActionFive)
{
    // The payment of 8.20 on an invoice of 12.30 and 4.10 spreads by the
    // lines' shares; a payment of kind "SOC" stays out on request.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9001, 'PAYM', 'SOC', "
           "'Sociale tussenkomst')"));
    // 10000 is 1.00, paid on document 1898, and the last value points to the kind "SOC" added
    // above.
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
           "PDD_LOCALAMOUNT, PDD_PAYMENT_FKP) VALUES (9001, 1891, 8, 'L', 1898, 10000, 9001)"));
    auto* form = Open<TBkhForm>("TBkhForm", 1);
    ASSERT_NE(form, nullptr);
    form->EDSchooljaar->clear();
    Vink(form, {"F1"});
    ASSERT_TRUE(form->LUVanaf->LookupText(S("SJ2526")));
    ASSERT_TRUE(form->LUTot->LookupText(S("SJ2627")));
    form->CBBedragen->setCurrentIndex(1);
    form->CBGroepering->setCurrentIndex(1);
    // 99 is not a length here: it puts all books in one group, named "Alle detailboeken" in the
    // result.
    Zet(form->EDPosities, S("99"));
    const QString pdf = Pdf(form, "Afdruk overzicht");
    EXPECT_EQ(form->JobData().at(10).toInt(), 5);
    EXPECT_EQ(form->JobData().at(5).toInt(), 99);
    EXPECT_EQ(form->JobData().at(6).toInt(), 1);
    // The payment of 8.20 covers half of 16.40, so it gives 6.15 to the line of 12.30 (UITST) and
    // 2.05 to the line of 4.10 (MAALT). Together the rows make 29.70: this 8.20, the 20.50 of the
    // document paid in full and the 1.00 of kind "SOC".
    EXPECT_EQ(Resultaat(214, form->JobId(), "J_TEXT1, J_TEXT2, J_TEXT3, J_LONGTEXT1, J_CURRENCY1"),
              QStringList({S("Alle detailboeken|2026-12|MAALT|Maaltijden|112500"),
                           S("Alle detailboeken|2026-12|UITST|Uitstappen|184500")}));
    EXPECT_EQ(Param(form->AfdrukParameters(), S("Titel")), S("Betalingen per maand"));
    EXPECT_TRUE(pdf.contains(S("Betalingen per maand"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(S("Alle detailboeken"))) << pdf.toStdString();
    form->CBSociaal->setCurrentIndex(1);
    Pdf(form, "Afdruk overzicht");
    // Without the "SOC" payment MAALT drops by its 1.00, from 112500 to 102500. There are two rows
    // and not four, so a second print under the same job id replaces the rows of the first.
    EXPECT_EQ(Resultaat(214, form->JobId(), "J_TEXT3, J_CURRENCY1"),
              QStringList({S("MAALT|102500"), S("UITST|184500")}));
    delete form;
}

// As in the test of the accounting totals, one error is repaired at a time. The order is: last
// period complete, months from 1 to 12, years, year with month, and only then the books.
TEST_F(BoekhoudtotalenTest, TheOutstandingChecksComeInTheirOrderAndRunNoJob)
{
    auto* form = Open<TSaldoForm>("TSaldoForm", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CBInclusief->currentText(), S("Ja"));
    EXPECT_EQ(form->CBBeperkt->currentText(), S("Ja"));
    EXPECT_EQ(form->EDTotJaar->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(form->EDTotMaand->text(), QString::number(QDate::currentDate().month()));
    EXPECT_EQ(form->EDVanJaar->text(), S("0"));
    EXPECT_EQ(form->EDVanMaand->text(), S("1"));
    const auto druk = [&] {
        FDialogs.Clear();
        Pdf(form, "Openstaande per detailboek");
        return FDialogs.Count() ? FDialogs.Last().Text : S("<afgedrukt>");
    };
    form->EDTotJaar->clear();
    EXPECT_EQ(druk(), S("Gelieve 'Tot met jaar en maand' volledig in te vullen"));
    Zet(form->EDTotJaar, S("2026"));
    Zet(form->EDTotMaand, S("13"));
    EXPECT_EQ(druk(), S("Maand is niet correct ingevuld"));
    Zet(form->EDTotMaand, S("12"));
    // The second choice brings the first period into play. It also fills its fields from the last
    // period, so they are typed after this line and not before it.
    form->CBInclusief->setCurrentIndex(1);
    // Month 0 tries the lower limit, on the first period; the 13 above tried the upper limit, on
    // the last one.
    Zet(form->EDVanMaand, S("0"));
    EXPECT_EQ(druk(), S("Maand is niet correct ingevuld"));
    Zet(form->EDVanMaand, S("1"));
    Zet(form->EDVanJaar, S("2027"));
    EXPECT_EQ(druk(), S("Vanaf jaar > Tot met jaar"));
    Zet(form->EDVanJaar, S("2026"));
    // The years are now equal, so only the months can decide: 12 against 11.
    Zet(form->EDTotMaand, S("11"));
    Zet(form->EDVanMaand, S("12"));
    EXPECT_EQ(druk(), S("Vanaf jaar en maand > Tot met jaar en maand"));
    // September to November is a valid range, which leaves the missing books as the only
    // complaint.
    Zet(form->EDVanMaand, S("9"));
    EXPECT_EQ(druk(), S("Gelieve minstens één detailboek te selecteren"));
    EXPECT_EQ(form->PCMain->currentIndex(), TBkhBasisForm::pgDetailboeken);
    // Still empty after seven refused prints: the list is filled only once every check has passed.
    EXPECT_TRUE(form->JobData2().isEmpty());
    EXPECT_EQ(JobRijen(220, form->JobId()), 0);
    // A year that is no number is the run-time library's conversion error.
    Vink(form, {"D3"});
    Zet(form->EDVanJaar, S("20x6"));
    // Called directly and not through an export, so the exception reaches the test. A book is
    // ticked first, so that the bad year is the only thing wrong.
    EXPECT_ANY_THROW(form->Controles());
    delete form;
}

TEST_F(BoekhoudtotalenTest, ChoosingNoEarlierPeriodsShowsTheFirstMonthBeforeTheLast)
{
    auto* form = Open<TSaldoForm>("TSaldoForm", 2);
    ASSERT_NE(form, nullptr);
    Zet(form->EDTotJaar, S("2026"));
    Zet(form->EDTotMaand, S("3"));
    // A QTabWidget hides the pages that are not current, so isVisibleTo would be false for every
    // field on this page if it were not brought to the front.
    form->PCMain->setCurrentIndex(TBkhBasisForm::pgSelecties);
    // The row of the first month stands below that of the last one, and hidden, as long as earlier
    // periods are included.
    EXPECT_GT(form->VanafRij(), form->TotRij());
    EXPECT_FALSE(form->EDVanJaar->isVisibleTo(form));
    form->CBInclusief->setCurrentIndex(1);
    EXPECT_LT(form->VanafRij(), form->TotRij());
    EXPECT_TRUE(form->EDVanJaar->isVisibleTo(form));
    // The first period starts out equal to the last one, 2026 and 3, so the range is valid before
    // anything is typed.
    EXPECT_EQ(form->EDVanJaar->text(), S("2026"));
    EXPECT_EQ(form->EDVanMaand->text(), S("3"));
    Zet(form->EDVanMaand, S("1"));
    EXPECT_EQ(form->Titel(S("Openstaande per rubriek")), S("Openstaande per rubriek (2026-01 2026-03)"));
    form->CBInclusief->setCurrentIndex(0);
    EXPECT_GT(form->VanafRij(), form->TotRij());
    EXPECT_FALSE(form->EDVanJaar->isVisibleTo(form));
    // Going back to the first choice discards the typed period and restores 0 and 1. The title
    // then shows "-" where the first period stood.
    EXPECT_EQ(form->EDVanJaar->text(), S("0"));
    EXPECT_EQ(form->EDVanMaand->text(), S("1"));
    EXPECT_EQ(form->Titel(S("Openstaande per rubriek")), S("Openstaande per rubriek (- 2026-03)"));
    delete form;
}

TEST_F(BoekhoudtotalenTest, TheOutstandingPerBookIsPrintedWithTitleAndSubtitle)
{
    FDialogs.Clear();
    auto* form = Open<TSaldoForm>("TSaldoForm", 1);
    ASSERT_NE(form, nullptr);
    // Opening on main group BAZ brings up the warning about the unallocated payment; left in place
    // it would spoil the count of 0 after the print.
    FDialogs.Clear();
    Vink(form, {"D1", "C1"});
    Zet(form->EDTotJaar, S("2026"));
    Zet(form->EDTotMaand, S("12"));
    const QString pdf = Pdf(form, "Openstaande per detailboek");
    EXPECT_EQ(FDialogs.Count(), 0);
    // Positions 0 to 3 are year and month of the first and the last period, 4 is the account
    // period (-1 for none), 5 the limit on payments and 7 the report code. The 0 and 1 in front
    // are the hidden fields' values for "from the beginning".
    const QVariantList& data = form->JobData2();
    ASSERT_EQ(data.size(), 8);
    EXPECT_EQ(data.at(0).toInt(), 0);
    EXPECT_EQ(data.at(1).toInt(), 1);
    EXPECT_EQ(data.at(2).toInt(), 2026);
    EXPECT_EQ(data.at(3).toInt(), 12);
    EXPECT_EQ(data.at(4).toLongLong(), -1);
    EXPECT_TRUE(data.at(5).toBool());
    EXPECT_EQ(data.at(6).toInt(), 1);
    EXPECT_EQ(data.at(7).toInt(), 1);
    // D1: 455.00 and 320.00 open, 16.40 half paid, 8.20 open, 20.50 paid in
    // full and left out; C1: three credit notes.
    EXPECT_EQ(Resultaat(220, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3"),
              QStringList({S("C1|-790000|0|-790000"), S("D1|7996000|82000|7914000")}));
    const QStringList params = form->AfdrukParameters(S("Openstaande per detailboek"));
    EXPECT_EQ(Param(params, S("Titel")), S("Openstaande per detailboek (- 2026-12)"));
    // The ticked books in the order of the list, with a space at the end that belongs to the
    // value.
    EXPECT_EQ(Param(params, S("Titel2")), S("D1, C1 "));
    EXPECT_EQ(Param(params, S("J_JobId")), QString::number(form->JobId()));
    EXPECT_TRUE(pdf.contains(S("Openstaande per detailboek (- 2026-12)"))) << pdf.toStdString();
    // D1 has 455.00 + 320.00 + 16.40 + 8.20 = 799.60 in documents, less 8.20 paid: 791.40.
    EXPECT_TRUE(pdf.contains(S("791,40")) && pdf.contains(S("-79,00"))) << pdf.toStdString();
    // Every book ticked: the main group's code; an account period in the
    // title.
    form->SelecteerAlles(true);
    ASSERT_TRUE(form->LURekening->LookupText(S("SJ2627")));
    const QString alle = Pdf(form, "Openstaande gedetailleerd per detailboek");
    EXPECT_EQ(form->JobData2().at(7).toInt(), 2);
    EXPECT_EQ(form->JobData2().at(4).toLongLong(), 1891);
    EXPECT_EQ(Param(form->AfdrukParameters(S("Openstaande gedetailleerd per detailboek")), S("Titel2")),
              S("Detailboeken hoofdgroep BAZ "));
    EXPECT_TRUE(alle.contains(S("Openstaande gedetailleerd per detailboek (- 2026-12) (SJ2627)"))) << alle.toStdString();
    // Every book is ticked, but the account period leaves two documents of D1: the 8.20 still open
    // on 16.40 and the unpaid 8.20.
    EXPECT_EQ(Resultaat(220, form->JobId(), "J_TEXT1, J_INTEGER3, J_CURRENCY3"),
              QStringList({S("D1|2026120102|82000"), S("D1|2026120103|82000")}));
    const int job = form->JobId();
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(BoekhoudtotalenTest, OnlyThePaymentsOfThePeriodsCountWhenLimitedToThem)
{
    // The statement of December booked in January.
    Exec(S("UPDATE PAYMDOC SET PD_YEAR = 2027, PD_MONTH = 1 WHERE PD_ID = 1891"));
    auto* form = Open<TSaldoForm>("TSaldoForm", 1);
    ASSERT_NE(form, nullptr);
    Vink(form, {"D1"});
    Zet(form->EDTotJaar, S("2026"));
    Zet(form->EDTotMaand, S("12"));
    Pdf(form, "Openstaande per detailboek");
    EXPECT_TRUE(form->JobData2().at(5).toBool());
    // January 2027 lies after the last period, so the payments of that statement do not count. The
    // document of 20.50 is open again: 799.60 + 20.50 = 820.10, with 0 paid.
    EXPECT_EQ(Resultaat(220, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3"),
              QStringList({S("D1|8201000|0|8201000")}));
    form->CBBeperkt->setCurrentIndex(1);
    Pdf(form, "Openstaande per detailboek");
    EXPECT_FALSE(form->JobData2().at(5).toBool());
    // Without the limit the later payments count as well, and the amounts are again those of the
    // ordinary print: 799.60, 8.20 and 791.40.
    EXPECT_EQ(Resultaat(220, form->JobId(), "J_TEXT1, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3"),
              QStringList({S("D1|7996000|82000|7914000")}));
    delete form;
}

// The changed total makes document 2026120103 9.00 against lines of 8.20, hence the 0,80. In the
// result MAALT holds that 9.00 and the 2.05 share of the open 8.20, together 110500; UITST holds
// the other 6.15. The 775.00 stands under an empty rubric.
TEST_F(BoekhoudtotalenTest, ThePerRubricReportSendsCodeThreeAndAsksAboutItsWarnings)
{
    // A document whose lines do not add up, one paid beyond its total.
    Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = 90000 WHERE CD_ID = 1898"));
    // 25.00 paid on the document of 20.50 leaves the 4,50 that the warning reports and that the
    // result shows as -45000 under "Extra".
    Exec(S("UPDATE PAYMDET SET PDD_LOCALAMOUNT = 250000 WHERE PDD_ID = 1891"));
    FDialogs.Clear();
    auto* form = Open<TSaldoForm>("TSaldoForm", 1);
    ASSERT_NE(form, nullptr);
    Vink(form, {"D1"});
    Zet(form->EDTotJaar, S("2026"));
    Zet(form->EDTotMaand, S("12"));
    const char* rapport = "Openstaande per detailboek per rubriek";
    const QString vraag = S("Som niet gelijk aan detail document :\n\nD1 2026-12 2026120103 (0,80)\n"
                            "\nRubriek Extra op de afdruk bevat de extra betalingen van volgende documenten :\n\n"
                            "D1 2026-12 2026120101 (4,50)\n\n\nVerder ?");
    FDialogs.Clear();
    // The answer has to be set before the export, because the question comes up while Pdf is still
    // running.
    FDialogs.ExpectQuestion(mrNo, S("Verder ?"));
    // "No" stops the print before a file is written, so Pdf returns an empty string.
    EXPECT_EQ(Pdf(form, rapport), QString());
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, vraag);
    EXPECT_EQ(FDialogs.Last().Type, mtInformation);
    // Filled in even though the print was declined: the question comes after the job data are set.
    EXPECT_EQ(form->JobData2().at(7).toInt(), 3);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("Verder ?"));
    const QString pdf = Pdf(form, rapport);
    EXPECT_TRUE(pdf.contains(S("Openstaande per detailboek per rubriek (- 2026-12)"))) << pdf.toStdString();
    // Per rubric: the open 8.20 of 12.30 and 4.10 spread by their shares, the
    // overpaid 4.50 under "Extra".
    EXPECT_EQ(Resultaat(220, form->JobId(), "J_TEXT1, J_TEXT2, J_CURRENCY3"),
              QStringList({S("D1||7750000"), S("D1|Extra|-45000"), S("D1|MAALT|110500"), S("D1|UITST|61500")}));
    delete form;
}

} // namespace
