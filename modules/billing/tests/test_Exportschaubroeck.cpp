// The claims export to Schaubroeck on the demo school: the screen from its
// menu entry under the sales books, the two states of its buttons, the
// documents of job 213 ticked and written as a "vordering_import" file
// compared element by element (invoices with their lines and budget keys,
// credit notes without lines), the refusals, and the zip of printed PDFs.

#include "Moduletest.h"
#include "Pdftext.h"
#include "accounting/Frmexpfacschaubroeck.h"
#include "accounting/Expvelden.h"
#include "files/Zip.h"
#include "rtl/Literal.h"

#include "Dmqumoadmin.h"
#include "db/Qumoclientdataset.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Every test follows one path: Open builds the screen with book, year, period and target folder,
// "Ophalen" fills the list, Vink or the buttons set the ticks, and "Export" writes a file that
// Bestand names and Boom reads back. A successful export closes the list, so a second export on
// the same form has to start with "Ophalen" again.
class ExportschaubroeckTest : public TModuleTest
{
protected:
    ExportschaubroeckTest() : TModuleTest("ExportschaubroeckTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to export
        // into a folder that could not be made.
        ASSERT_TRUE(FMap.isValid());
        // Book 2 is D1 and book 4 is C1. The export stops when a book has no beneficiary, and the
        // first 15 characters of this name come back as "locatie": "Gemeentelijke B".
        Exec(S("UPDATE DETAILBOEK SET DB_CREDITOR = 'Gemeentelijke Basisschool' WHERE DB_ID IN (2, 4)"));
    }

    // Gives the form ready for "Ophalen", or nullptr when it could not be made. The ASSERT macros
    // of gtest need a void function, so this one only records the failure and each caller tests
    // the pointer itself. The caller owns the form and deletes it.
    TExpFacSchaubroeckForm* Open(const char* boek, const char* periode, const char* jaar, int groep = 1)
    {
        auto* form = dynamic_cast<TExpFacSchaubroeckForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, S("TExpFacSchaubroeckForm")));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // The browser behind the form holds the books and the browser behind that one holds the
        // main groups. The group has to be set before the book is looked up below; book A7 is
        // opened with group 0, the others with 1. If either browser is missing, the step is passed
        // over without a failure.
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), groep));
            }
        }
        form->show();
        // The year goes first: changing it later asks for a new lookup of the period, as the first
        // test does after putting the year back.
        form->ESchooljaar->setText(S(jaar));
        EXPECT_TRUE(form->SEDetailboek->LookupText(S(boek))) << boek;
        EXPECT_TRUE(form->SERekening->LookupText(S(periode))) << periode;
        form->EDirectory->setText(FMap.path());
        return form;
    }

    // Sets the mark on every row, so earlier ticks never add up with the new ones. With
    // {2025120002} that document gets "+" and 2025120001 gets "-". The list must be open. A number
    // that is not in the list is passed over silently, so a test should also check the count or
    // the contents of the export.
    static void Vink(TExpFacSchaubroeckForm* form, std::initializer_list<qint64> documenten)
    {
        TQumoClientDataSet* lijst = form->CDSFactuurLijst;
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            const bool aan = std::find(documenten.begin(), documenten.end(),
                                       lijst->FieldByName(S("J_INTEGER3"))->AsLargeInt()) != documenten.end();
            lijst->Edit();
            lijst->FieldByName(S("RECORDSELECTED"))->SetValue(aan ? S("+") : S("-"));
            lijst->Post();
        }
    }

    // Gives for example "VorderingD1-2025-11-28.XML" in the temporary folder. The date is today's
    // at the moment of the call, so the name fits an export of the same day only. The extension is
    // passed with its dot and in the case the export uses, ".XML" but ".zip", which matters on
    // file systems that tell them apart.
    QString Bestand(const char* boek, const char* extensie) const
    {
        return FMap.path() + QDir::separator() + S("Vordering") + S(boek) + S("-") +
               QDate::currentDate().toString(S("yyyy-MM-dd")) + S(extensie);
    }

    // The file as lines "path text" and "path@attribute value", the
    // moment of export left out.
    static QStringList Boom(const QString& file)
    {
        QFile f(file);
        // A missing file becomes a line of its own, so a comparison fails with a readable
        // difference.
        if (!f.open(QIODevice::ReadOnly))
            return {S("<geen bestand>")};
        QXmlStreamReader xml(&f);
        // "pad" is the stack of open elements: a start element pushes its name and an end element
        // pops it. The text Janssens, read with four names on the stack, becomes
        // "vordering_import/vordering/klant/naam Janssens". The lines keep the order of the
        // document, so comparing two lists also compares the order of the elements.
        QStringList pad, regels;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                pad << xml.name().toString();
                const QString p = pad.join(QLatin1Char('/'));
                // The reader does not report namespace declarations among the attributes, so they
                // are fetched apart and come before the attributes, wherever they stand in the
                // tag. An empty prefix gives "@xmlns", the prefix xsi gives "@xmlns:xsi".
                for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations())
                    regels << p + S("@xmlns") + (ns.prefix().isEmpty() ? QString() : S(":") + ns.prefix().toString()) +
                                  S(" ") + ns.namespaceUri().toString();
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() != QLatin1String("tijdstip"))
                        regels << p + S("@") + a.qualifiedName().toString() + S(" ") + a.value().toString();
                // An element in the right namespace adds nothing here. One outside it adds an
                // extra line, which breaks an exact comparison with the expected list.
                if (xml.namespaceUri() != TExpFacSchaubroeckForm::Naamruimte())
                    regels << p + S(" <buiten de naamruimte>");
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                // Text of blanks only, such as indentation, is left out. An element without text
                // or attributes therefore leaves no line at all, and whether it is present can
                // only be seen in the raw file.
                regels << pad.join(QLatin1Char('/')) + S(" ") + xml.text().toString();
            } else if (xml.isEndElement()) {
                pad.removeLast();
            }
        }
        // A parse error also ends the loop above. The lines read so far stay, followed by the
        // message, so the place where reading stopped can be seen.
        if (xml.hasError())
            regels << S("<fout> ") + xml.errorString();
        return regels;
    }

    // gtest makes a new fixture for each test, so each has its own empty folder, removed with the
    // fixture. A file of one test cannot bring up the overwrite question in another.
    QTemporaryDir FMap;
};

TEST(SchaubroeckRegels, AmountsMessagesNumbersAndTheBankField)
{
    // The raw value counts ten-thousandths: 12345678 is 1234.5678 and is rounded to 1234.57. The
    // last two cases fix the rounding around zero: 0.0040 drops to 0.00, while -0.0050, exactly
    // half a cent, goes away from zero to -0.01.
    EXPECT_EQ(TExpFacDocumentForm::Bedrag(Currency::FromRaw(12345678)), S("1234.57"));
    EXPECT_EQ(TExpFacDocumentForm::Bedrag(Currency::FromRaw(-250000)), S("-25.00"));
    EXPECT_EQ(TExpFacDocumentForm::Bedrag(Currency::FromRaw(40)), S("0.00"));
    EXPECT_EQ(TExpFacDocumentForm::Bedrag(Currency::FromRaw(-50)), S("-0.01"));
    // The twelve digits are split 3, 4 and 5. The eleven of the national number below are split 2,
    // 2, 2, 3 and 2, each with its own separators.
    EXPECT_EQ(TExpFacSchaubroeckForm::Ogm(S("123456789012")), S("+++123/4567/89012+++"));
    EXPECT_EQ(TExpFacSchaubroeckForm::Rijksregister(S("85073003361")), S("85.07.30-033.61"));
    // IBAN and BIC share one field with a blank between them. The leading blank does not reach the
    // IBAN, which is grouped by four; the trailing one stays on the BIC and belongs to the
    // expected value.
    const auto bank = TExpFacDocumentForm::Bankgegevens(S(" BE68539007547034 GKCCBEBB "));
    EXPECT_EQ(bank.Iban, S("BE68 5390 0754 7034"));
    EXPECT_EQ(bank.Account, S("685-3900754-70"));
    EXPECT_EQ(bank.Bic, S("GKCCBEBB "));
}

// The claim of Wout's invoice: what every claim of an invoice holds.
QStringList KlantWout(const char* voornaam, const char* straat, const char* rijksregister)
{
    QStringList r{S("vordering_import/vordering/klant@klant_ref 2"), S("vordering_import/vordering/klant/naam Janssens")};
    // An empty argument means that no line is expected. For Boom an absent element and an empty
    // one look the same, so the test looks at the raw text to tell them apart for the street.
    if (*voornaam)
        r << S("vordering_import/vordering/klant/voornaam ") + S(voornaam);
    if (*straat)
        r << S("vordering_import/vordering/klant/straat ") + S(straat);
    r << S("vordering_import/vordering/klant/huisnummer 2") << S("vordering_import/vordering/klant/postcode 9000")
      << S("vordering_import/vordering/klant/lokaliteit Gent") << S("vordering_import/vordering/klant/land België");
    if (*rijksregister)
        r << S("vordering_import/vordering/klant/rijksregisternummer ") + S(rijksregister);
    r << S("vordering_import/vordering/klant/economische_sector_code 500");
    return r;
}

// The lines of the root element in the order Boom gives them: first the namespaces, then the
// attributes as they stand in the file, without "tijdstip".
const QStringList cKop{
    S("vordering_import@xmlns http://www.schaubroeck.be/vordering_import/0100"),
    S("vordering_import@xmlns:xsi http://www.w3.org/2001/XMLSchema-instance"),
    S("vordering_import@locatie Gemeentelijke B"),
    S("vordering_import@toepassing QumoAd"),
    S("vordering_import@boekhouding_modus BBC"),
    S("vordering_import@xsi:schemaLocation http://www.schaubroeck.be/vordering_import/0100 vordering_import_0100.xsd")};

// The lines of one detail. Delivery date, VAT amount and VAT book code are fixed, so it only fits
// a line delivered on 2025-11-28 without VAT.
QStringList Detail(const char* omschrijving, const char* bedrag)
{
    return {S("vordering_import/vordering/vordering_detail/leveringsdatum 2025-11-28"),
            S("vordering_import/vordering/vordering_detail/omschrijving ") + S(omschrijving),
            S("vordering_import/vordering/vordering_detail/bedragexbtw ") + S(bedrag),
            S("vordering_import/vordering/vordering_detail/btwbedrag 0.00"),
            S("vordering_import/vordering/vordering_detail/btwboekcode GEEN")};
}

// Takes one form through two exports to the same file: first a single invoice compared line by
// line, then both invoices over the first file, where only what the second customer adds is
// checked.
TEST_F(ExportschaubroeckTest, TheTickedInvoicesAreWrittenAsClaimsWithTheirCustomersAndLines)
{
    // Wout without first name, national number and street, his invoice of
    // March; Lotte's box.
    Exec(S("UPDATE LEERLING SET LL_VOORNAAM = '', LL_RIJKSREGISTERNR = '' WHERE LL_ID = 2"));
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = '' WHERE LA_LEERLING_FK = 2"));
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAATBUS = 'B2' WHERE LA_ID = 1"));
    Exec(S("UPDATE COMMDOC SET CD_MONTH = 3 WHERE CD_ID = 2"));
    // With the option off no line may carry "analytische_codes", which the end of this test
    // checks. It is set before the form is opened; the next test does the same with the option on.
    FDM->GetDBParams().SetAnalytischeCodeInRubriek(false);
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("TExpFacSchaubroeckForm"))->MenuPath,
              S("Extra|Export andere|Export Alfa Schaubroeck facturen gedetailleerd"));
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Schaubroeck facturen gedetailleerd"));
    EXPECT_EQ(form->Toepassing, S("ExportFacSchaubroeck"));
    EXPECT_TRUE(form->Gedetailleerd);
    EXPECT_TRUE(form->EDagboek->isHidden());
    EXPECT_TRUE(form->EKlanten->isHidden());
    EXPECT_FALSE(form->EAnalytisch->isHidden());
    EXPECT_EQ(form->RGExport->ItemIndex(), 0);
    // No list: only "Ophalen".
    EXPECT_TRUE(form->BOphalen->isEnabled());
    // Without a list only fetching makes sense; with a list it is the other way round, and
    // "Ophalen" stays off until the list is emptied.
    for (QPushButton* b : {form->BLeegmaken, form->BAlles, form->BNiets, form->BExport})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    form->BOphalen->click();
    ASSERT_TRUE(form->CDSFactuurLijst->Active());
    EXPECT_EQ(form->CDSFactuurLijst->RecordCount(), 2);
    EXPECT_FALSE(form->BOphalen->isEnabled());
    for (QPushButton* b : {form->BLeegmaken, form->BAlles, form->BNiets, form->BExport})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Another school year empties the lists.
    form->ESchooljaar->setText(S("2026"));
    EXPECT_FALSE(form->CDSFactuurLijst->Active());
    EXPECT_TRUE(form->BOphalen->isEnabled());
    form->ESchooljaar->setText(S("2025"));
    // The change of year also touches the period, so it is looked up again before fetching.
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
    form->BOphalen->click();
    // Both buttons are clicked here, but the ticks that count for the export come from Vink, which
    // writes every row anew.
    form->BAlles->click();
    form->BNiets->click();
    Vink(form, {2025120002});
    // Drops earlier messages, so that the comparison below sees those of the export alone.
    FDialogs.Clear();
    form->BExport->click();
    const QString bestand = Bestand("D1", ".XML");
    EXPECT_EQ(FDialogs.Texts().join(QLatin1Char('\n')).toStdString(),
              S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 1).").arg(bestand).toStdString());
    EXPECT_EQ(form->gTel, 1);
    // A successful export closes the list and puts the buttons back in their first state.
    EXPECT_FALSE(form->CDSFactuurLijst->Active());
    EXPECT_TRUE(form->BOphalen->isEnabled());
    QStringList verwacht = cKop;
    // The month in the reference follows CD_MONTH, set to 3 above and written as "03", and not the
    // document date in November. The message 202512000277 appears grouped as +++202/5120/00277+++.
    verwacht << S("vordering_import/vordering@vor_ref 2025-03 2025120002")
             << S("vordering_import/vordering@totaalbedrag 320.00") << KlantWout("", "", "")
             << S("vordering_import/vordering/ogm +++202/5120/00277+++")
             << S("vordering_import/vordering/documentdatum 2025-11-28")
             << S("vordering_import/vordering/vervaldatum 2025-12-28")
             << S("vordering_import/vordering/te_domicilieren false") << Detail("Middagmalen", "320.00");
    EXPECT_EQ(Boom(bestand).join(QLatin1Char('\n')).toStdString(), verwacht.join(QLatin1Char('\n')).toStdString());
    // The empty street is an empty element; the root's attributes in their
    // order.
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tekst.startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("<straat></straat>")) || tekst.contains(S("<straat/>"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("busnummer")));
    // Checked on the raw text, because Boom leaves out the moment of export and moves the
    // namespaces to the front, so it cannot show the order of the attributes.
    EXPECT_TRUE(QRegularExpression(
                    S("<vordering_import tijdstip=\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\" locatie=\"Gemeentelijke B\" "
                      "toepassing=\"QumoAd\" boekhouding_modus=\"BBC\" "
                      "xmlns=\"http://www.schaubroeck.be/vordering_import/0100\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xsi:schemaLocation=\"http://www.schaubroeck.be/vordering_import/0100 vordering_import_0100.xsd\">"))
                    .match(tekst)
                    .hasMatch())
        << tekst.toStdString();
    // Both ticked: Lotte's box and first name, the lines of both.
    form->BOphalen->click();
    form->BAlles->click();
    // The second export on the same day has the same file name and so asks before overwriting. The
    // answer must be lined up before the click that brings up the question.
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven ?"));
    form->BExport->click();
    EXPECT_EQ(form->gTel, 2);
    const QStringList boom = Boom(bestand);
    EXPECT_TRUE(boom.contains(S("vordering_import/vordering/klant/busnummer B2")));
    EXPECT_TRUE(boom.contains(S("vordering_import/vordering/klant/voornaam Lotte")));
    EXPECT_TRUE(boom.contains(S("vordering_import/vordering/klant/rijksregisternummer 14.03.12-002.46")));
    // One line is from Wout's invoice, as the full comparison above showed, so the other two
    // belong to Lotte's.
    EXPECT_EQ(boom.count(S("vordering_import/vordering/vordering_detail/btwboekcode GEEN")), 3);
    EXPECT_FALSE(boom.join(QLatin1Char('\n')).contains(S("analytische_codes")));
    delete form;
}

TEST_F(ExportschaubroeckTest, WithTheRubricOptionEveryLineCarriesTheBudgetKeysOfItsRubric)
{
    FDM->GetDBParams().SetAnalytischeCodeInRubriek(true);
    auto* form = Open("D1", "SJ2627", "2026");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    Vink(form, {2026120101});
    form->BExport->click();
    const QStringList boom = Boom(Bestand("D1", ".XML"));
    // The path ends in a slash, so cutting it off leaves the element name and its value, such as
    // "actie ACT-UITST".
    const QString p = S("vordering_import/vordering/vordering_detail/analytische_codes/");
    QStringList codes;
    for (const QString& r : boom)
        if (r.startsWith(p))
            codes << r.mid(p.size());
    // Two invoice lines, each with the keys of its own rubric, in file order. The first has seven;
    // the second has six, since it has no "investeringsenveloppe" and the element is then left
    // out.
    EXPECT_EQ(codes, QStringList({S("actie ACT-UITST"), S("beleidsitem 0800-00"), S("algemene_rekening 700100"),
                                  S("budgettaire_entiteit BE1"), S("budgethouder Directie"),
                                  S("investeringsenveloppe IE2025"), S("kostenplaats KP–Uitstappen ?"),
                                  S("actie ACT-MAALT"), S("beleidsitem 0800-01"), S("algemene_rekening 700200"),
                                  S("budgettaire_entiteit BE1"), S("budgethouder Keuken"), S("kostenplaats KP-Maaltijden")}))
        << boom.join(QLatin1Char('\n')).toStdString();
    delete form;
}

TEST_F(ExportschaubroeckTest, CreditNotesAreClaimsWithoutLinesThatNameTheMessageToCredit)
{
    auto* form = Open("C1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    form->BAlles->click();
    form->BExport->click();
    EXPECT_EQ(form->gTel, 3);
    const QStringList boom = Boom(Bestand("C1", ".XML"));
    // This element occurs once in each claim, so counting it counts the claims in the file, next
    // to the form's own counter.
    EXPECT_EQ(boom.count(S("vordering_import/vordering/te_domicilieren false")), 3);
    QStringList crediteren, totalen;
    for (const QString& r : boom) {
        // The path holds no blank, so section from the first blank on gives the whole value, even
        // when the value itself contains blanks.
        if (r.startsWith(S("vordering_import/vordering/ogm_te_crediteren_vordering ")))
            crediteren << r.section(QLatin1Char(' '), 1);
        if (r.startsWith(S("vordering_import/vordering@totaalbedrag ")))
            totalen << r.section(QLatin1Char(' '), 1);
    }
    EXPECT_EQ(crediteren.size(), 3);
    for (const QString& r : boom) {
        // The blank at the end of the prefix keeps "ogm_te_crediteren_vordering" out. A credit
        // note that has an "ogm" must carry a message that also occurs among those to credit.
        if (r.startsWith(S("vordering_import/vordering/ogm "))) {
            EXPECT_TRUE(crediteren.contains(r.section(QLatin1Char(' '), 1))) << r.toStdString();
        }
    }
    // The amounts keep their minus sign, and the list also fixes the order of the claims.
    EXPECT_EQ(totalen, QStringList({S("-38.00"), S("-16.00"), S("-25.00")}));
    EXPECT_FALSE(boom.join(QLatin1Char('\n')).contains(S("vordering_detail")));
    delete form;
}

TEST_F(ExportschaubroeckTest, AnInvoiceWithoutLinesRefusesTheFileAndABookWithoutBeneficiaryStops)
{
    // Adds a third invoice to book D1 with total 0. Its only line, inserted below, has quantity,
    // price and amount 0, and the export treats such an invoice as one without lines.
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
           "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_ACCOUNT_FK) VALUES "
           "(9001, 2, 2025, 11, 2025120009, '2025-11-29', '2025-12-29', 0, '202512000996', 1, 1, 'Peeters', '1', "
           "'Lotte', 'L', 1)"));
    Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, CDD_QTY, CDD_PRICE, "
           "CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY) VALUES (9001, 9001, 1, 'Niets', 0, 0, 0, 0, '2025-11-29')"));
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    ASSERT_EQ(form->CDSFactuurLijst->RecordCount(), 3);
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    // Exactly one message: the refusal is not followed by the one that says the file is ready.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Volgende facturen hebben geen detaillijnen (0-facturen):  2025120009") + QChar(31) +
                                        QChar(10) + S("De export wordt niet uitgevoerd."));
    EXPECT_FALSE(QFile::exists(Bestand("D1", ".XML")));
    // The lists stay; unticked, the invoice is no longer in the way.
    EXPECT_TRUE(form->CDSFactuurLijst->Active());
    // Only the invoice of 0 loses its tick. It stays in the list, which shows that the check looks
    // at ticked documents only.
    Vink(form, {2025120001, 2025120002});
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(form->gTel, 2);
    EXPECT_TRUE(QFile::exists(Bestand("D1", ".XML")));
    delete form;

    // Takes away the beneficiary that SetUp gave to book C1, before the form is opened on that
    // book.
    Exec(S("UPDATE DETAILBOEK SET DB_CREDITOR = NULL WHERE DB_ID = 4"));
    form = Open("C1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wil Begunstigde invullen bij definitie Detailboek (zie tabblad Voet).")});
    EXPECT_FALSE(QFile::exists(Bestand("C1", ".XML")));
    delete form;
}

// Exports the same kind of list as a zip and reads each PDF back, to see that an entry holds the
// document its name stands for.
TEST_F(ExportschaubroeckTest, ThePdfZipHoldsThePrintedDocumentOfEachTickedInvoice)
{
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
           "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_ACCOUNT_FK) VALUES "
           "(9001, 2, 2025, 11, 2025120009, '2025-11-29', '2025-12-29', 0, '202512000996', 1, 1, 'Peeters', '1', "
           "'Lotte', 'L', 1)"));
    Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, CDD_QTY, CDD_PRICE, "
           "CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY) VALUES (9001, 9001, 1, 'Niets', 0, 0, 0, 0, '2025-11-29')"));
    auto* form = Open("D1", "SJ2526", "2025");
    ASSERT_NE(form, nullptr);
    // Choice 1 writes the zip with PDFs; the choice at opening is 0, the XML file.
    form->RGExport->SetItemIndex(1);
    form->BOphalen->click();
    // Document 2025120009 is the invoice of 0 that the XML export refuses. As a PDF it is accepted
    // and counted, so the message below speaks of 2 documents.
    Vink(form, {2025120002, 2025120009});
    FDialogs.Clear();
    form->BExport->click();
    const QString zip = Bestand("D1", ".zip");
    EXPECT_EQ(FDialogs.Texts().join(QLatin1Char('\n')).toStdString(),
              S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 2).").arg(zip).toStdString());
    TZipReader lezer(zip);
    QStringList namen;
    for (const TZipEntryInfo& e : lezer.Entries())
        namen << e.Name;
    // A name is built from the year, the document date as day, month, year, and the payment
    // message: 2025, 28112025 and 202512000277. The joined text also fixes the order of the
    // entries.
    EXPECT_EQ(namen.join(QLatin1Char(' ')).toStdString(), "2025_28112025_202512000277.pdf 2025_29112025_202512000996.pdf");
    const struct
    {
        const char* Naam;
        const char* Document;
    } pdfs[] = {{"2025_28112025_202512000277.pdf", "2025120002"}, {"2025_29112025_202512000996.pdf", "2025120009"}};
    for (const auto& p : pdfs) {
        // Each entry is written over the same work file, because the text is read from a path. It
        // must be closed first, so that all bytes are on disk before they are read.
        const QString pad = FMap.filePath(S("lezen.pdf"));
        QFile uit(pad);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        uit.write(lezer.Read(S(p.Naam)));
        uit.close();
        const QString tekst = Pdftext::Text(pad);
        EXPECT_TRUE(tekst.contains(S(p.Document))) << p.Naam << ": " << tekst.toStdString();
        // The printed file itself went into the zip only.
        EXPECT_FALSE(QFile::exists(FMap.filePath(S(p.Naam))));
    }
    const QStringList params = form->AfdrukParameters();
    // The list compares whole entries: "RapportFilter=" must stand there with nothing behind it,
    // and the blank after the name of the beneficiary counts too.
    EXPECT_TRUE(params.contains(S("RapportFilter=")));
    EXPECT_TRUE(params.contains(S("VerkoopAankoop=C")));
    EXPECT_TRUE(params.contains(S("Begunstigde=Gemeentelijke Basisschool "))) << params.join(S("|")).toStdString();
    // A refused overwrite writes nothing.
    QFile::resize(zip, 0);
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven ?"));
    form->BExport->click();
    // The question itself is the only dialog and counts as a warning; no message follows that a
    // file is ready.
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(QFileInfo(zip).size(), 0);
    delete form;
}

// Runs on the beneficiary in the demo data, since SetUp only fills in books 2 and 4. Here too
// "locatie" holds its first 15 characters, "Scholengroep Zo".
TEST_F(ExportschaubroeckTest, TheDemoStaffInvoiceBookWithItsBeneficiaryExportsAsItIs)
{
    // The general book A7 of the demo school names its beneficiary.
    auto* form = Open("A7", "ALG2526", "2025", 0);
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    ASSERT_TRUE(form->CDSFactuurLijst->Active());
    form->BAlles->click();
    form->BExport->click();
    EXPECT_EQ(form->gTel, 1);
    const QStringList boom = Boom(Bestand("A7", ".XML"));
    EXPECT_TRUE(boom.contains(S("vordering_import@locatie Scholengroep Zo"))) << boom.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boom.contains(S("vordering_import/vordering@totaalbedrag 120.00")));
    delete form;
}

} // namespace
