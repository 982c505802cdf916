// The export of the open invoices and credit notes on the demo school, from
// its menu entry under its book browse: the checks before any file is
// touched, the three files compared line by line (overpaid documents left
// out or turned into the opposite journal, renumbering per journal, one
// customer per code and kind, the separator cleaned only with ";", the
// documents without national number apart) and the closing message.

#include "Moduletest.h"
#include "accounting/Frmexpopenstaande.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The header has 25 columns and ends with a separator, as the data lines do. The tests pick
// columns by their index from 0: 6 is the document number, 12 the memo and 16 the customer.
const QString cDocKop = S("#Dagboek;#DagboekType;#DagboekOmschrijving;#DagboekAlgRek;#Jaar;#Maand;#Document;#DocDatum;"
                          "#DocVervaldatum;#DocEindbedrag;#DocOvergeschreven;#DocExternereferentie;#DocMemo;#DocOgm;"
                          "#Rekening;#TypeIndividueel;#Individueel;#Aantal;#Boeking;#Teken;#Bedrag;#Munt;#Koers;"
                          "#BedragLokaal;#ExterneCode;");
// Also 25 columns with a closing separator, so splitting a line gives 26 parts, the last one
// empty.
const QString cIdenKop = S("#Code;#Naam;#Voornaam;#Rijksregister;#TypeIden;#VrijeDatum4;#Geboortedatum;#Kenmerk;"
                           "#AdrVolgnr;#AdrType;#AdrNaam;#AdrVoornaam;#AdrStraat;#AdrStraatNr;#AdrStraatBus;"
                           "#AdrPostcode;#AdrGemeente;#AdrLand;#AdrTaal;#TeleVolgnr;#TeleType;#TeleContactnaam;"
                           "#TeleContactvoornaam;#TeleTel;#TeleEmail;");

// Fixture for the open-documents export: Fixture() adds the books, documents and payments, Open
// makes the screen, Vul fills in valid choices, Exporteer clicks and returns the message, and
// Lines reads a written file back. Each test varies a few choices between Vul and Exporteer.
class ExportopenstaandeTest : public TModuleTest
{
protected:
    ExportopenstaandeTest() : TModuleTest("ExportopenstaandeTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        ASSERT_TRUE(FDir.isValid());
        // Comes after the modules are loaded, because it changes and extends rows in their tables.
        Fixture();
    }

    // An invoice book EF and a credit-note book EC of De Zonnebloem with
    // documents of March 2030: pupil Lotte Peeters (with national number)
    // an invoice of 100.00 of which 120.00 is paid, a credit note of 12.50
    // and an invoice of 25.00; pupil Wout Janssens (no national number, no
    // birth date) an invoice of 50.00 with a ";" in its memo; staff member
    // Katrien Van Acker, whose code "1" is the text of Lotte's id, an
    // invoice of 30.00 of which 10.00 is paid.
    void Fixture()
    {
        // The book type is looked up by its code in PARMTAB, so the test does not depend on the id
        // of that row. Both books go under main group 1, the group that Open makes current; under
        // another group they would not belong to the list being tested.
        for (const auto& [id, code, type] : {std::tuple{9001, "EF", "5"}, std::tuple{9002, "EC", "6"}})
            Exec(S("INSERT INTO DETAILBOEK (DB_ID, DB_CODE, DB_DESCRIPTION, DB_TYPE_FKP, DB_TYPEIDEN, DB_SALESPURCH, "
                   "DB_MAINGROUP_FK, DB_PARTACC_FK, DB_NUMBER) VALUES (%1, '%2', 'Export %2', (SELECT P_ID FROM "
                   "PARMTAB WHERE P_TYPE = 'DBCM' AND P_CODE = '%3'), 'L', 'C', 1, 1, 0)")
                     .arg(id)
                     .arg(S(code), S(type)));
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14031212345' WHERE LL_ID = 1"));
        // A null number and a null birth date give this pupil empty columns in Iden.csv, a line in
        // the messages, and a place in the second file when the test is on national number.
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_GEBOORTEDATUM = NULL WHERE LL_ID = 2"));
        // The staff member shares both the id 1 and the code text "1" with the first pupil, which
        // leaves the kind, P against L, as the thing that tells them apart. An export that grouped
        // customers by code alone would merge the two.
        Exec(S("UPDATE PERSONEEL SET PS_CODE = '1', PS_RIJKSREGISTERNUMMER = '81041412345' WHERE PS_ID = 1"));
        // Amounts are in ten-thousandths, so 1000000 is 100.00, and the credit note is stored as a
        // negative. Due date and memo are pieces of SQL that bring their own quotes, so that NULL
        // can be passed without any.
        const struct
        {
            int Id;
            int Boek;
            int Iden;
            const char* Soort;
            qint64 Bedrag;
            const char* Verval;
            const char* Memo;
        } documenten[] = {
            {9101, 9001, 1, "L", 1000000, "'2030-04-04'", "NULL"},
            {9102, 9001, 2, "L", 500000, "NULL", "'les;sen'"},
            {9103, 9001, 1, "P", 300000, "'2030-04-04'", "NULL"},
            {9104, 9002, 1, "L", -125000, "'2030-03-05'", "NULL"},
            {9105, 9001, 1, "L", 250000, "'2030-04-04'", "NULL"},
        };
        // The id doubles as document number and as the tail of the structured number: 9101 gives
        // 203009101. The expected files rely on this to recognise a document after renumbering.
        // Each arg call fills the lowest placeholder still open, so the calls must stay in the
        // order of the numbers in the text.
        for (const auto& d : documenten)
            Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
                   "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL, CD_MEMO) VALUES (%1, "
                   "%2, 2030, 3, %1, '2030-03-05', %3, %4, '20300%1', %5, %5, '%6', '1', '-', %7)")
                     .arg(d.Id)
                     .arg(d.Boek)
                     .arg(S(d.Verval))
                     .arg(d.Bedrag)
                     .arg(d.Iden)
                     .arg(S(d.Soort), S(d.Memo)));
        Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE) VALUES "
               "(9201, 5, 2030, 3, 9201, '2030-03-10')"));
        // The payments are tied to their invoices by PDD_INVOICE_FK. Invoice 9101 has 120.00 paid
        // on 100.00 and stands at -20.00; invoice 9103 has 10.00 paid on 30.00 and keeps 20.00
        // open. Both therefore show 20 in the export, but on opposite sides.
        Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
               "PDD_LOCALAMOUNT) VALUES (9301, 9201, 1, 'L', 9101, 1200000), (9302, 9201, 1, 'P', 9103, 100000)"));
    }

    // Returns the shown form, which the caller must delete, or null when it could not be made. The
    // menu path is checked here, and so by each test that opens the screen.
    TExpOpenstaandeForm* Open()
    {
        EXPECT_EQ(FormManager().FindFormDef(S("TExpOpenstaandeForm"))->MenuPath, S("Extra|Export Tallix|Openstaande"));
        auto* form =
            dynamic_cast<TExpOpenstaandeForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExpOpenstaandeForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // The conditional guards the second step: without a book browser there is no main group to
        // ask for, and the failure is already recorded on the line above.
        if (auto* hoofdgroep = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // The choices of a run over March 2030 into January 2024.
    void Vul(TExpOpenstaandeForm* form, int hernummering, int test, int scheiding = 0)
    {
        // The first four fields choose which documents are taken, the years and months of 2030.
        // EJaar and EMaand further down are the period they are booked into, January 2024.
        form->EJaarVan->setText(S("2030"));
        form->EMaandVan->setText(S("1"));
        form->EJaarTot->setText(S("2030"));
        form->EMaandTot->setText(S("12"));
        // With -1 no single book is chosen, and documents of both EF and EC end up in the export.
        form->SEDetailboek->SetLookupID(-1);
        // Index 0 is the semicolon and 1 the tab.
        form->CScheidingsteken->setCurrentIndex(scheiding);
        form->EDirectory->setText(FDir.path());
        // Index 0 tests on the customer's code, 1 on the national number.
        form->CTest->setCurrentIndex(test);
        form->EJaar->setText(S("2024"));
        form->EMaand->setText(S("1"));
        form->EKlantenrekening->setText(S("400000"));
        form->EWachtrekening->setText(S("499000"));
        form->EDagboekFactuur->setText(S("VF"));
        form->EDagboekCreditnota->setText(S("VC"));
        // Index 0 is yes and 1 is no, the reverse of what a flag would suggest.
        form->cHernummering->setCurrentIndex(hernummering);
    }

    // Presses "E&xport"; the text of the last dialog it showed.
    QString Exporteer(TExpOpenstaandeForm* form)
    {
        // Clears the earlier dialogs first, so the text returned belongs to this click. A test
        // that expects a question announces it before calling; Verify then reports whatever did
        // not go as announced. Without a dialog the result is a null string.
        FDialogs.Clear();
        form->BExport->click();
        EXPECT_EQ(FDialogs.Verify(), std::string());
        return FDialogs.Count() ? FDialogs.Last().Text : QString();
    }

    QStringList Lines(const char* naam)
    {
        QFile file(QDir(FDir.path()).filePath(S(naam)));
        // A missing file gives one recognisable line, so a comparison fails with a clear text.
        if (!file.open(QIODevice::ReadOnly))
            return {S("<geen bestand>")};
        // The files are Windows-1252, not UTF-8, and must be decoded as such before any
        // comparison.
        const QString tekst = Win1252::Decode(file.readAll());
        EXPECT_TRUE(tekst.endsWith(S("\r\n"))) << naam;
        QStringList lines = tekst.split(S("\r\n"));
        // The text ends with a line break, so split leaves an empty last part, which is dropped
        // here. The check above guards this: without that closing break a real line would be
        // removed.
        lines.removeLast();
        return lines;
    }

    static void ExpectLines(const QStringList& actual, const QStringList& expected)
    {
        EXPECT_EQ(actual.size(), expected.size());
        // Runs to the shorter of the two lists, so a difference in length is reported by the check
        // above and does not read past an end.
        for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
            EXPECT_EQ(actual.at(i).toStdString(), expected.at(i).toStdString()) << "line " << i;
    }

    QTemporaryDir FDir;
};

TEST_F(ExportopenstaandeTest, OpensFromItsMenuUnderTheInvoiceAndCreditNoteBooks)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Export : Documenten openstaande klanten (csv) : export"));
    EXPECT_EQ(form->Group(), S("Documenten openstaande klanten (csv)"));
    auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->ClassName(), S("ToDetailboekSelExpOpenstaandeForm"));
    QStringList codes;
    TDataSet* lijst = boeken->MainDataSet();
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        codes << lijst->FieldByName(S("DB_CODE"))->AsString();
    // The order matters too: the invoice books come first, then the credit-note books, with the
    // added EF and EC each at the end of their group.
    EXPECT_EQ(codes.join(S(",")).toStdString(), "D1,D2,EF,C1,EC");
    // The defaults; the book field lists the browse's books.
    EXPECT_EQ(form->EJaarVan->text(), S("1"));
    EXPECT_EQ(form->EMaandVan->text(), S("1"));
    EXPECT_EQ(form->EJaarTot->text(), S("2999"));
    EXPECT_EQ(form->EMaandTot->text(), S("12"));
    // The booking year defaults to the current year, so the expectation is computed rather than
    // fixed.
    EXPECT_EQ(form->EJaar->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(form->CScheidingsteken->currentText(), S("Puntkomma"));
    EXPECT_EQ(form->CTest->currentText(), S("1 = Zuiver op code testen"));
    EXPECT_EQ(form->cHernummering->currentText(), S("Ja"));
    EXPECT_EQ(form->cHernummering->toolTip(), S("Hernummering documenten maar met behoud van ogm"));
    EXPECT_TRUE(form->SEDetailboek->LookupText(S("EF")));
    EXPECT_EQ(form->SEDetailboek->GetLookupID(), 9001);
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    delete form;
}

TEST_F(ExportopenstaandeTest, TheChecksComeInTheirOrderAndTouchNoFile)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Each case starts from valid choices and spoils one or two fields. Where two are touched, the
    // message shows which check speaks: an empty folder is reported before an empty year, and an
    // empty credit-note journal is reported although the invoice journal has the full five
    // characters. A field with just spaces counts as empty.
    const struct
    {
        std::function<void(TExpOpenstaandeForm*)> Wijzig;
        const char* Melding;
        // Null where the case does not check the focus, as with the general message about missing
        // fields.
        QWidget* TExpOpenstaandeForm::* Focus;
    } cases[] = {
        {[](TExpOpenstaandeForm* f) { f->EDirectory->clear(); f->EJaarVan->clear(); }, "Gelieve een map aan te duiden",
         reinterpret_cast<QWidget* TExpOpenstaandeForm::*>(&TExpOpenstaandeForm::EDirectory)},
        {[](TExpOpenstaandeForm* f) { f->EMaandTot->clear(); }, "Gelieve de nodige velden in te vullen.", nullptr},
        {[](TExpOpenstaandeForm* f) { f->CTest->setCurrentIndex(-1); }, "Gelieve de nodige velden in te vullen.",
         nullptr},
        {[](TExpOpenstaandeForm* f) { f->EWachtrekening->setText(S("  ")); }, "Gelieve de nodige velden in te vullen.",
         nullptr},
        {[](TExpOpenstaandeForm* f) { f->EDagboekCreditnota->clear(); f->EDagboekFactuur->setText(S("VFACT")); },
         "Gelieve de nodige velden in te vullen.", nullptr},
        {[](TExpOpenstaandeForm* f) { f->EDagboekFactuur->setText(S("VFACT1")); },
         "Lengte code dagboek maximum 5 tekens",
         reinterpret_cast<QWidget* TExpOpenstaandeForm::*>(&TExpOpenstaandeForm::EDagboekFactuur)},
        {[](TExpOpenstaandeForm* f) { f->EDagboekCreditnota->setText(S("VCRED1")); },
         "Lengte code dagboek maximum 5 tekens",
         reinterpret_cast<QWidget* TExpOpenstaandeForm::*>(&TExpOpenstaandeForm::EDagboekCreditnota)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Melding);
        // Fills the form again for every case, so that the damage of the previous one does not
        // carry over.
        Vul(form, 0, 0);
        c.Wijzig(form);
        EXPECT_TRUE(Exporteer(form).contains(S(c.Melding)));
        EXPECT_TRUE(QDir(FDir.path()).isEmpty());
        if (c.Focus) {
            // Asks the window for its focus widget, which also works when the test window is not
            // the active one on the desktop.
            EXPECT_EQ(form->window()->focusWidget(), form->*c.Focus);
        }
    }
    // Five characters pass.
    Vul(form, 0, 0);
    form->EDagboekFactuur->setText(S("VFACT"));
    // Each document makes two bookings, one on the customer account and one on the suspense
    // account, so 5 documents give 10.
    EXPECT_TRUE(Exporteer(form).contains(S("Totaal aantal documenten : 5. Aantal boekingen : 10.")));
    delete form;
}

TEST_F(ExportopenstaandeTest, RenumberingTurnsAnOverpaidInvoiceIntoACreditNoteBooking)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, 0, 0);
    EXPECT_EQ(Exporteer(form), S("Het bestand %1 staat klaar, maar er zijn evenwel meldingen.\r\n\r\nOok Iden.csv dat als "
                             "eerste dient geïmporteerd te worden.\r\n\r\nTotaal aantal documenten : 5. Aantal "
                             "boekingen : 10.")
                               .arg(QDir(FDir.path()).filePath(S("Documenten.csv"))));
    // Invoice 9101 stands at -20, so it moves to journal VC as a credit note of 20 and is numbered
    // after the real credit note 9104. Each journal counts on its own: VC from 2024100001, VF from
    // 2024000001. In VF the customer account 400000 is debited and 499000 credited; in VC it is
    // the other way round. The structured number stays that of the source document, and the ";" in
    // the memo becomes a space.
    ExpectLines(Lines("Documenten.csv"),
              (QStringList{
                  cDocKop,
                  S("VC;VNC;VC;400000;2024;1;2024100001;05/03/2030;05/03/2030;12.5;+;+203009104;;203009104;400000;C;1;0;C;C;"
                    "12.5;EUR;1;12.5;1;"),
                  S("VC;VNC;VC;400000;2024;1;2024100001;05/03/2030;05/03/2030;12.5;+;+203009104;;203009104;499000;;;0;M;D;"
                    "12.5;EUR;1;12.5;;"),
                  S("VC;VNC;VC;400000;2024;1;2024100002;05/03/2030;04/04/2030;20;+;+203009101;;203009101;400000;C;1;0;C;C;"
                    "20;EUR;1;20;1;"),
                  S("VC;VNC;VC;400000;2024;1;2024100002;05/03/2030;04/04/2030;20;+;+203009101;;203009101;499000;;;0;M;D;"
                    "20;EUR;1;20;;"),
                  S("VF;VFA;VF;400000;2024;1;2024000001;05/03/2030;;50;+;+203009102;les sen;203009102;400000;C;2;0;C;D;"
                    "50;EUR;1;50;2;"),
                  S("VF;VFA;VF;400000;2024;1;2024000001;05/03/2030;;50;+;+203009102;les sen;203009102;499000;;;0;M;C;50;"
                    "EUR;1;50;;"),
                  S("VF;VFA;VF;400000;2024;1;2024000002;05/03/2030;04/04/2030;20;+;+203009103;;203009103;400000;C;1;0;C;D;"
                    "20;EUR;1;20;1;"),
                  S("VF;VFA;VF;400000;2024;1;2024000002;05/03/2030;04/04/2030;20;+;+203009103;;203009103;499000;;;0;M;C;"
                    "20;EUR;1;20;;"),
                  S("VF;VFA;VF;400000;2024;1;2024000003;05/03/2030;04/04/2030;25;+;+203009105;;203009105;400000;C;1;0;C;D;"
                    "25;EUR;1;25;1;"),
                  S("VF;VFA;VF;400000;2024;1;2024000003;05/03/2030;04/04/2030;25;+;+203009105;;203009105;499000;;;0;M;C;"
                    "25;EUR;1;25;;"),
              }));
    // With the test on code the second file holds its header alone.
    EXPECT_EQ(Lines("DocumentenZonderRR.csv"), QStringList{cDocKop});
    const QStringList iden = Lines("Iden.csv");
    // Five documents give three customers plus the header, since the first pupil's three documents
    // share one line. The assertion stops the test before the indexes below are used.
    ASSERT_EQ(iden.size(), 4);
    EXPECT_EQ(iden.at(0), cIdenKop);
    // One line per customer in the order met: Lotte, Wout, and Katrien kept
    // apart from Lotte although her code is the same text.
    const QStringList lotte = iden.at(1).split(QLatin1Char(';'));
    const QStringList wout = iden.at(2).split(QLatin1Char(';'));
    const QStringList katrien = iden.at(3).split(QLatin1Char(';'));
    // The birth date appears twice, in #VrijeDatum4 and #Geboortedatum. The eighth column, L or P,
    // is what separates the two customers with code 1.
    EXPECT_EQ(lotte.mid(0, 12), (QStringList{S("1"), S("Peeters"), S("Lotte"), S("14031212345"), S("C"),
                                             S("12/03/2014"), S("12/03/2014"), S("L"), S("1"), S("O"), S("Peeters"),
                                             S("Lotte")}));
    EXPECT_EQ(wout.mid(0, 12), (QStringList{S("2"), S("Janssens"), S("Wout"), QString(), S("C"), QString(), QString(),
                                            S("L"), S("1"), S("O"), S("Janssens"), S("Wout")}));
    EXPECT_EQ(katrien.mid(0, 12), (QStringList{S("1"), S("Van Acker"), S("Katrien"), S("81041412345"), S("C"),
                                               S("14/04/1981"), S("14/04/1981"), S("P"), S("1"), S("O"),
                                               S("Van Acker"), S("Katrien")}));
    for (const QStringList& regel : {lotte, wout, katrien}) {
        // 25 columns plus the empty part after the closing separator. Index 18 is the language, 19
        // to 21 are the sequence number, type and contact name of the telephone block, and that
        // contact name repeats the customer's name.
        ASSERT_EQ(regel.size(), 26);
        EXPECT_EQ(regel.at(18), S("N"));
        EXPECT_EQ(regel.at(19), S("1"));
        EXPECT_EQ(regel.at(20), S("O"));
        EXPECT_EQ(regel.at(21), regel.at(1));
        EXPECT_EQ(regel.at(25), QString());
    }
    // The missing number is reported even though this run tests on code and needs no number to
    // place the document.
    EXPECT_EQ(form->MMeldingen->toPlainText(), S("Geen rijksregister bij Janssens Wout (2)."));
    EXPECT_EQ(form->PCMain->currentIndex(), 1);
    EXPECT_EQ(form->AantalDocumenten(), 5);
    delete form;
}

TEST_F(ExportopenstaandeTest, WithoutRenumberingTheOverpaidInvoiceIsLeftOutAndNamed)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, 1, 0);
    EXPECT_TRUE(Exporteer(form).contains(S("Totaal aantal documenten : 4. Aantal boekingen : 8.")));
    QStringList nummers;
    for (const QString& line : Lines("Documenten.csv").mid(1))
        nummers << line.section(QLatin1Char(';'), 6, 6);
    // Without renumbering the original numbers remain, each twice for its two bookings. Document
    // 9104 leads because book EC comes before EF, and 9101 is absent.
    EXPECT_EQ(nummers, (QStringList{S("9104"), S("9104"), S("9102"), S("9102"), S("9103"), S("9103"), S("9105"),
                                    S("9105")}));
    // The message gives the stored amount and the paid total, 100 against 120, so the user can
    // find the document that was left out.
    EXPECT_EQ(form->MMeldingen->toPlainText(),
              S("Te veel betaald en daarom niet opgenomen : EF (5) 2030-03 9101 Peeters Lotte (1). Bedrag : 100. "
                "Betaald : 120.\nGeen rijksregister bij Janssens Wout (2)."));
    delete form;
}

TEST_F(ExportopenstaandeTest, OnNationalNumberTheCustomersWithoutOneGoToTheSecondFile)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, 1, 1);
    EXPECT_TRUE(Exporteer(form).contains(S("De documenten van klanten zonder rijksregisternummer staan apart in %1")
                               .arg(QDir(FDir.path()).filePath(S("DocumentenZonderRR.csv")))));
    const QStringList zonder = Lines("DocumentenZonderRR.csv");
    // The header and the two bookings of document 9102, the one document whose customer has no
    // number.
    ASSERT_EQ(zonder.size(), 3);
    // A fixed xxx fills the customer column where the national number would stand.
    EXPECT_EQ(zonder.at(1).section(QLatin1Char(';'), 16, 16), S("xxx"));
    EXPECT_EQ(zonder.at(1).section(QLatin1Char(';'), 6, 6), S("9102"));
    QStringList individueel;
    for (const QString& line : Lines("Documenten.csv").mid(1))
        individueel << line.section(QLatin1Char(';'), 16, 16);
    // The second booking of each document goes to the suspense account and carries no customer, so
    // every other value is empty.
    EXPECT_EQ(individueel, (QStringList{S("14031212345"), QString(), S("81041412345"), QString(), S("14031212345"),
                                        QString()}));
    delete form;
}

TEST_F(ExportopenstaandeTest, WithTabsTheSemicolonStaysAndAnExistingFileIsAskedAbout)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, 0, 0, 1);
    EXPECT_TRUE(Exporteer(form).contains(S("Totaal aantal documenten : 5.")));
    const QStringList lines = Lines("Documenten.csv");
    // One header and two lines for each of the five documents.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines.at(0).startsWith(S("#Dagboek\t#DagboekType\t")));
    EXPECT_TRUE(lines.at(0).endsWith(S("#ExterneCode\t")));
    EXPECT_EQ(lines.at(5).section(QLatin1Char('\t'), 12, 12), S("les;sen"));

    // No keeps the files as they were.
    const QString naam = QDir(FDir.path()).filePath(S("Documenten.csv"));
    // Switches back to the semicolon, so that a file written after all would differ from the one
    // with tabs and the comparison below would show it.
    Vul(form, 0, 0, 0);
    FDialogs.ExpectQuestion(mrNo, S("Het bestand %1 bestaat reeds. Overschrijven ?").arg(naam));
    form->BExport->click();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(Lines("Documenten.csv"), lines);
    FDialogs.ExpectQuestion(mrYes, S("bestaat reeds"));
    EXPECT_TRUE(Exporteer(form).contains(S("Totaal aantal documenten : 5.")));
    // The semicolon header proves that answering Yes really replaced the file with tabs.
    EXPECT_EQ(Lines("Documenten.csv").at(0), cDocKop);
    delete form;
}

TEST_F(ExportopenstaandeTest, AFolderThatCannotTakeTheFilesIsReportedAndTheChoicesAreKept)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vul(form, 0, 0);
    // A folder below the temporary one that was not made. The export has to report it and may not
    // create it, as the existence check after the click confirms.
    const QString map = QDir(FDir.path()).filePath(S("bestaat-niet"));
    form->EDirectory->setText(map);
    EXPECT_TRUE(Exporteer(form).contains(S("kan niet aangemaakt worden")));
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_EQ(form->EDirectory->text(), map);
    // The count stays at zero, so a failed run does not show documents as exported.
    EXPECT_EQ(form->AantalDocumenten(), 0);
    delete form;
}

TEST_F(ExportopenstaandeTest, TheChoicesComeBackWithTheScreen)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The three lists are set to index 1, away from what a new screen shows, and the year differs
    // from its default of 1. Values that merely fell back to their defaults would therefore fail
    // the checks below.
    Vul(form, 1, 1, 1);
    // The choices are saved before the form is deleted, and the second form is a new object, so
    // what it shows can only come from the stored settings.
    form->SaveFormSettings();
    delete form;
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EJaarVan->text(), S("2030"));
    EXPECT_EQ(form->EDirectory->text(), FDir.path());
    EXPECT_EQ(form->CTest->currentIndex(), 1);
    EXPECT_EQ(form->CScheidingsteken->currentIndex(), 1);
    EXPECT_EQ(form->EJaar->text(), S("2024"));
    EXPECT_EQ(form->EKlantenrekening->text(), S("400000"));
    EXPECT_EQ(form->EDagboekCreditnota->text(), S("VC"));
    EXPECT_EQ(form->cHernummering->currentText(), S("Nee"));
    delete form;
}

} // namespace
