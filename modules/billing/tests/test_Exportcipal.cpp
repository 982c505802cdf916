// The invoice export to CIPAL/Mercurius on the demo school: the screen from
// its menu entry under the sales books, every document of job 213 written
// as an "intelezenFacturen" file with the pupil or the parent (from the
// parent text job 213 gives each row) as third party, the national numbers
// written only when they hold, the budget code and the book's centre on
// each line, credit notes turned positive, and the zip of printed PDFs.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Testtools.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpfaccipal.h"
#include "files/Zip.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Fixture for the CIPAL tests: SetUp adds the budget centre, the creditor and the national numbers
// to the demo school, Open delivers a filled-in form, the test clicks BExport, and Bestand and
// Documenten find the written file and turn it back into text that can be compared.
class ExportcipalTest : public TModuleTest
{
protected:
    ExportcipalTest() : TModuleTest("ExportcipalTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // A fatal failure inside SetUp makes gtest skip the test body, so no test exports into a
        // folder that could not be made.
        ASSERT_TRUE(FMap.isValid());
        Exec(S("UPDATE DETAILBOEK SET DB_CREDITOR = 'Gemeentelijke Basisschool' WHERE DB_ID IN (2, 4)"));
        // The centre code is split at its dash in the export: 1234-56 comes back as beleidsveld
        // 1234 and beleidsitem 56 on the detail lines of the first test. Changing the code here
        // means changing those two lines there.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9101, 'CNTR', '1234-56', 'Centrum')"));
        Exec(S("UPDATE DETAILBOEK SET DB_CENTER_FKP = 9101 WHERE DB_ID IN (2, 4)"));
        // Lotte's number is one digit short and her father's fails the
        // check; Wout's father has a valid number and an address.
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '1403120024', LL_RIJKSREGISTERNRVADER = '12345678901' "
               "WHERE LL_ID = 1"));
        // Address row 22 is tied to the father here and gets its number and box in the next
        // statement. The first test reads it back as house number 7, box "b 1" and
        // tweedeDerdeExterneId 22, so the three places change together.
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNRVADER = '85073003328', LL_VADERADRES_FK = 22 WHERE LL_ID = 2"));
        Exec(S("UPDATE LEERLINGADRES SET LA_STRAATNR = '7', LA_STRAATBUS = 'b 1' WHERE LA_ID = 22"));
    }

    // Returns a visible form with its choices filled in, or null when the screen cannot be made.
    // It uses EXPECT because ASSERT cannot stand in a function that returns a value, so each test
    // asserts on the pointer itself. The caller owns the form and deletes it.
    TExpFacCIPALForm* Open(const char* boek, const char* periode, const char* jaar)
    {
        auto* form = dynamic_cast<TExpFacCIPALForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExpFacCIPALForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // Two browsers hang above the form: its own master lists the books, and the master of that
        // one lists the main groups. Main group 1 is made current before the lookups below search
        // for a book. If either browser is absent, the Locate is skipped without a failure of its
        // own.
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
            }
        }
        form->show();
        form->ESchooljaar->setText(S(jaar));
        EXPECT_TRUE(form->SEDetailboek->LookupText(S(boek))) << boek;
        EXPECT_TRUE(form->SERekening->LookupText(S(periode))) << periode;
        form->EDirectory->setText(FMap.path());
        return form;
    }

    // Rebuilds the full name the export should use, for book D1 on 1 March 2026
    // factuurInlezenDTOD1-2026-03-01.XML in the temporary folder. The tests also compare it with
    // the path in the closing message, so the separator and the case of the extension (.XML but
    // .zip) count. It takes today's date at the moment of the call.
    QString Bestand(const char* boek, const char* extensie) const
    {
        return FMap.path() + QDir::separator() + S("factuurInlezenDTO") + S(boek) + S("-") +
               QDate::currentDate().toString(S("yyyy-MM-dd")) + S(extensie);
    }

    // Per document the children of its factuurInlezenDTO ("tag text", the
    // lines as "detail/tag text").
    static QList<QStringList> Documenten(const QString& file)
    {
        // A file that cannot be opened gives an empty list, which then fails the size check in the
        // calling test rather than crashing on an index.
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&f);
        QList<QStringList> docs;
        // Stack of the open elements, whose size is the depth: 1 is the root, 2 a
        // factuurInlezenDTO, 3 one of its children and 5 a field of a detail line, two levels
        // below factuurInlezenDetails.
        QStringList pad;
        // The reader also reports the end after a parse error, so a broken file ends the loop with
        // whatever was collected up to there.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                pad << xml.name().toString();
                if (xml.name() == QLatin1String("factuurInlezenDTO"))
                    docs << QStringList();
                // An element outside the expected namespace adds an entry of its own, so the
                // number of documents no longer matches and the tests fail on it.
                if (xml.namespaceUri() != TExpFacCIPALForm::Naamruimte())
                    docs << QStringList{S("<buiten de naamruimte> ") + xml.name().toString()};
                // readElementText consumes the closing tag too, so the end-element branch does not
                // see it and the name has to come off the stack here; otherwise the depth would be
                // wrong for what follows. factuurInlezenDetails is left out because it holds
                // elements, which readElementText treats as an error. An empty element yields its
                // name with a trailing space.
                if (pad.size() == 3 && pad.at(2) != QLatin1String("factuurInlezenDetails")) {
                    docs.last() << pad.at(2) + S(" ") + xml.readElementText();
                    pad.removeLast();
                } else if (pad.size() == 5) {
                    docs.last() << S("detail/") + pad.at(4) + S(" ") + xml.readElementText();
                    pad.removeLast();
                }
            } else if (xml.isEndElement()) {
                pad.removeLast();
            }
        }
        return docs;
    }

    // Joined to a std::string so that gtest prints a readable difference, line by line, when two
    // lists do not match.
    static std::string Tekst(const QStringList& regels) { return regels.join(QLatin1Char('\n')).toStdString(); }

    QTemporaryDir FMap;
};

TEST(CipalRegels, TheParentTextIsACommaTextOfNamedValues)
{
    // The quotes surround the whole name=value pair, not the value alone, and a doubled quote
    // inside them stands for one: straatbus=b ""A"" gives b "A". The number has check digits 61
    // where its first nine digits call for 28, and still comes through, since parsing does not
    // judge it.
    const QMap<QString, QString> w = TExpFacCIPALForm::Kommatekst(
        S("RRNouders=85073003361,\"naam=Van den Broeck Jan\",straat=Kerkstraat,\"straatbus=b \"\"A\"\"\",adresFK=12"));
    EXPECT_EQ(w.value(S("RRNouders")), S("85073003361"));
    EXPECT_EQ(w.value(S("naam")), S("Van den Broeck Jan"));
    EXPECT_EQ(w.value(S("straat")), S("Kerkstraat"));
    EXPECT_EQ(w.value(S("straatbus")), S("b \"A\""));
    EXPECT_EQ(w.value(S("adresFK")), S("12"));
    EXPECT_FALSE(w.contains(S("postnummer")));
    // A null text must give an empty map, not one entry with an empty name.
    EXPECT_TRUE(TExpFacCIPALForm::Kommatekst(QString()).isEmpty());
}

TEST(CipalRegels, TheFathersNumbersOfTheTestsPassAndFailTheOutsideCheck)
{
    // Checked with python3-stdnum: the valid number is written, the other
    // not.
    const QString script = S("import sys\nfrom stdnum.be import nn\n"
                             "print(' '.join('1' if nn.is_valid(n) else '0' for n in sys.argv[1:]))\n");
    // The check digits are 97 minus the first nine digits modulo 97: 850730033 leaves 69, so 28
    // holds. For births from 2000 on, a 2 goes in front: 2131102003 leaves 72, so 25 holds.
    // 123456789 leaves 39 and would need 58, not 01.
    QByteArray uit;
    QByteArray fout;
    // Needs a Python with stdnum installed; if the script cannot run, its error output is shown
    // with the failure.
    ASSERT_TRUE(Testtools::Run(Testtools::Python(), QStringList{S("-c"), script, S("85073003328"), S("12345678901"),
                                                                S("13110200325")},
                               uit, &fout))
        << fout.toStdString();
    EXPECT_EQ(QString::fromUtf8(uit).trimmed(), S("1 0 1"));
}

TEST_F(ExportcipalTest, EveryInvoiceIsWrittenWithThePupilAsThirdPartyAndTheParentSecond)
{
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("TExpFacCIPALForm"))->MenuPath,
              S("Extra|Export andere|Export CIPAL/Mercurius facturen gedetailleerd"));
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export CIPAL facturen gedetailleerd"));
    EXPECT_EQ(form->Toepassing, S("ExportFacCIPAL"));
    EXPECT_TRUE(form->RGModus->isHidden());
    EXPECT_TRUE(form->EAnalytisch->isHidden());
    EXPECT_TRUE(form->EKenmerk->isHidden());
    // The pupil is the default debtor, so this test leaves the choice alone; the next one sets
    // index 1 for the parent.
    EXPECT_EQ(form->RGDebiteur->ItemIndex(), 0);
    FDialogs.Clear();
    form->BExport->click();
    const QString bestand = Bestand("D1", ".XML");
    EXPECT_EQ(Tekst(FDialogs.Texts()),
              S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 2).").arg(bestand).toStdString());
    // The raw text is checked first, because Documenten keeps neither the XML declaration nor the
    // namespace declarations of the root.
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tekst.startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(tekst.contains(S("<intelezenFacturen xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"") +
                               TExpFacCIPALForm::Naamruimte() + S("\">")))
        << tekst.toStdString();
    const QList<QStringList> docs = Documenten(bestand);
    ASSERT_EQ(docs.size(), 2);
    // The list is compared in order, so it fixes the sequence of the elements as well as their
    // values, and empty ones must be present too. Both national numbers are empty because SetUp
    // made them fail, while the parent's name is still written. The ogmNummer is the document
    // number followed by that number modulo 97: 2025120001 leaves 76.
    const QStringList lotte{S("boekjaar 2025"),
                            S("ogmNummer 202512000176"),
                            S("derdeOrganisatieNrq "),
                            S("derdeRijksregisterNr "),
                            S("derdeVkboNummer "),
                            S("derdeNaam Peeters Lotte"),
                            S("derdeStraat Dorpsstraat"),
                            S("derdeHuisnummer 1"),
                            S("derdeBusnummer "),
                            S("derdePostnummer 9000"),
                            S("derdeGemeente Gent"),
                            S("tweedeDerdeOrganisatieNrq "),
                            S("tweedeDerdeRijksregisterNr "),
                            S("tweedeDerdeVkboNummer "),
                            S("tweedeDerdeNaam Peeters Jan"),
                            S("tweedeDerdeStraat "),
                            S("tweedeDerdeHuisnummer "),
                            S("tweedeDerdeBusnummer "),
                            S("tweedeDerdePostnummer "),
                            S("tweedeDerdeGemeente "),
                            S("nummerFactuur 2025120001"),
                            S("datum 2025-11-28"),
                            S("datumFactuur 2025-11-28"),
                            S("vervaldatumFactuur 2025-12-28"),
                            S("bedrag 455.00"),
                            S("bedragBTW 0,00"),
                            S("infoZone1 "),
                            S("infoZone2 "),
                            S("infoZone3 "),
                            S("omschrijving Schoolfactuur Schooljaar 2025-2026 Peeters Lotte 2025120001"),
                            S("commentaar "),
                            S("dossierAlgemeenObjectId 5000"),
                            S("derdeExterneId 1"),
                            S("dom80 "),
                            S("sepaDirectDebet N"),
                            S("tweedeDerdeExterneId "),
                            S("detail/codeArk "),
                            S("detail/beleidsveld 1234"),
                            S("detail/beleidsitem 56"),
                            S("detail/codeBudgetExtern "),
                            S("detail/budgetcode "),
                            S("detail/aard F"),
                            S("detail/aantal 1.00"),
                            S("detail/eenheidsBedrag 380.00"),
                            S("detail/bedrag 380.00"),
                            S("detail/btwBedrag "),
                            S("detail/btwPercentage "),
                            S("detail/kortingsBedrag "),
                            S("detail/kortingsPercentage "),
                            S("detail/omschrijving Schoolreis"),
                            S("detail/thesaurieCode "),
                            S("detail/datumBetaling ")};
    EXPECT_EQ(Tekst(docs.at(0).mid(0, lotte.size())), Tekst(lotte));
    // The 16 extra entries are one more detail line, as a detail line has 16 fields; the first
    // line takes 380.00 of the 455.00 total.
    EXPECT_EQ(docs.at(0).size(), lotte.size() + 16);
    // Wout's own number, and his father's with his address.
    for (const char* regel :
         {"derdeRijksregisterNr 13110200325", "tweedeDerdeRijksregisterNr 85073003328", "tweedeDerdeNaam Janssens Koen",
          "tweedeDerdeStraat Dorpsstraat", "tweedeDerdeHuisnummer 7", "tweedeDerdeBusnummer b 1",
          "tweedeDerdePostnummer 9000", "tweedeDerdeExterneId 22"})
        EXPECT_TRUE(docs.at(1).contains(S(regel))) << regel << "\n" << Tekst(docs.at(1));
    delete form;
}

TEST_F(ExportcipalTest, WithTheParentAsDebtorItsNumberIsWrittenOnlyWhenItHolds)
{
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    form->RGDebiteur->SetItemIndex(1);
    form->BExport->click();
    EXPECT_TRUE(form->Ouder);
    const QList<QStringList> docs = Documenten(Bestand("D1", ".XML"));
    ASSERT_EQ(docs.size(), 2);
    // With the parent as main third party, the second party's national number element must be
    // missing altogether, while its other fields are present but empty. tweedeDerdeExterneId is
    // exempt from that.
    for (const QStringList& doc : docs) {
        for (const QString& r : doc) {
            EXPECT_FALSE(r.startsWith(S("tweedeDerdeRijksregisterNr"))) << r.toStdString();
            if (r.startsWith(S("tweedeDerde")) && !r.startsWith(S("tweedeDerdeExterneId"))) {
                EXPECT_TRUE(r.endsWith(QLatin1Char(' '))) << r.toStdString();
            }
        }
    }
    // The trailing space matters: the element is there without a value, because 12345678901 fails
    // the check. The name on the next line is still written.
    EXPECT_TRUE(docs.at(0).contains(S("derdeRijksregisterNr ")));
    EXPECT_TRUE(docs.at(0).contains(S("derdeNaam Peeters Jan")));
    // In the previous test this same parent, as second party, had an empty street; as debtor a
    // street is written.
    EXPECT_TRUE(docs.at(0).contains(S("derdeStraat Dorpsstraat")));
    EXPECT_TRUE(docs.at(1).contains(S("derdeRijksregisterNr 85073003328")));
    EXPECT_TRUE(docs.at(1).contains(S("derdeNaam Janssens Koen")));
    delete form;
}

TEST_F(ExportcipalTest, CreditNoteLinesAndTotalsTurnPositiveAndTheBudgetCodeComesWithTheLine)
{
    // A credit line of 2 at -12.50 and one of -2 at 12.50.
    Exec(S("UPDATE COMMDET SET CDD_QTY = 20000, CDD_PRICE = -125000, CDD_AMOUNT = -250000 "
           "WHERE CDD_COMMDOCUMENT_FK = 6"));
    // Quantities and amounts are stored in ten-thousandths, so 125000 is 12.50. Both updates keep
    // the total at -25.00 and differ in which factor carries the minus sign.
    Exec(S("UPDATE COMMDET SET CDD_QTY = -20000, CDD_PRICE = 125000, CDD_AMOUNT = -250000 "
           "WHERE CDD_COMMDOCUMENT_FK = 5"));
    auto* form = Open("C1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    form->BExport->click();
    const QList<QStringList> docs = Documenten(Bestand("C1", ".XML"));
    ASSERT_EQ(docs.size(), 3);
    EXPECT_TRUE(docs.at(0).contains(S("bedrag 38.00"))) << Tekst(docs.at(0));
    // Both changed credit notes must give the same four values, wherever the sign was, so it does
    // not matter which of them comes first. A second detail line in either document would add rows
    // and fail the comparison.
    for (int i : {1, 2}) {
        QStringList lijn;
        for (const QString& r : docs.at(i))
            if (r.startsWith(S("detail/aard")) || r.startsWith(S("detail/aantal")) ||
                r.startsWith(S("detail/eenheidsBedrag")) || r.startsWith(S("detail/bedrag")))
                lijn << r;
        EXPECT_EQ(Tekst(lijn), "detail/aard C\ndetail/aantal 2.00\ndetail/eenheidsBedrag 12.50\ndetail/bedrag 25.00")
            << i;
    }
    // The BOEK line of the last credit note books on its rubric's account.
    EXPECT_TRUE(docs.at(2).contains(S("detail/codeArk 701000"))) << Tekst(docs.at(2));
    // The account appears in both fields here, whereas the invoice lines of book D1 leave both
    // empty.
    EXPECT_TRUE(docs.at(2).contains(S("detail/codeBudgetExtern 701000")));
    delete form;
}

TEST_F(ExportcipalTest, ALineWithoutAmountsRefusesTheFileAndThePdfZipHoldsEveryDocument)
{
    // Invoice 2025120002 loses its amounts but keeps its detail rows, and still counts as an
    // invoice without lines in the XML export.
    Exec(S("UPDATE COMMDET SET CDD_QTY = 0, CDD_PRICE = 0, CDD_AMOUNT = 0 WHERE CDD_COMMDOCUMENT_FK = 2"));
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    form->BExport->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text.toStdString(),
              (S("Volgende facturen hebben geen detaillijnen (0-facturen):  2025120002") + QChar(31) + QChar(10) +
               S("De export wordt niet uitgevoerd."))
                  .toStdString());
    EXPECT_FALSE(QFile::exists(Bestand("D1", ".XML")));
    // Index 1 switches to the zip of PDFs. The invoice that blocked the XML file is accepted here,
    // so the message counts two documents.
    form->RGExport->SetItemIndex(1);
    FDialogs.Clear();
    form->BExport->click();
    const QString zip = Bestand("D1", ".zip");
    EXPECT_EQ(Tekst(FDialogs.Texts()),
              S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 2).").arg(zip).toStdString());
    TZipReader lezer(zip);
    QStringList namen;
    for (const TZipEntryInfo& e : lezer.Entries())
        namen << e.Name;
    // An entry name consists of the year, the date as day, month and year, and the structured
    // number: 28112025 is 28 November 2025.
    EXPECT_EQ(Tekst(namen), "2025_28112025_202512000176.pdf\n2025_28112025_202512000277.pdf");
    const QString pad = FMap.filePath(S("lezen.pdf"));
    QFile uit(pad);
    ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
    uit.write(lezer.Read(S("2025_28112025_202512000176.pdf")));
    // Closing flushes the bytes to disk before Pdftext opens the file by its path.
    uit.close();
    EXPECT_TRUE(Pdftext::Text(pad).contains(S("2025120001")));
    // A refused overwrite writes nothing.
    QFile::resize(zip, 0);
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven ?"));
    form->BExport->click();
    EXPECT_EQ(FDialogs.Count(), 1);
    // The zip was cut to zero bytes beforehand, so a size that is still zero proves that answering
    // No left it alone. The single dialog is the question itself, without a closing message.
    EXPECT_EQ(QFileInfo(zip).size(), 0);
    delete form;
}

} // namespace
