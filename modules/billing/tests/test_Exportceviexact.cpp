// The invoicing-run export to Cevi and the two-file export to Exact Online
// on the demo school: the screens from their menu entries under the sales
// books, the demo periods of books D1 and C1 fetched, ticked and written,
// the files compared element by element, and the refusals.

#include "Moduletest.h"
#include "accounting/Frmexpfaccevi.h"
#include "accounting/Frmexpfacexact.h"
#include "accounting/Expvelden.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include "comn/Cliconf.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Two account periods of De Zonnebloem for these exports: EXP2526, whose
// documents of books D1 and C1 all lie in 2025 (Noor Maes twice, whose
// father pays part of her D1 invoices, once in July; Fien Mertens, whose
// father is her fiscal payer and who has a bank account; a credit note for
// Wout Janssens, who has none), and EXP2627, whose D1 documents lie in 2026
// and 2027. Kept out of the demo school, whose documents many tests count.
const char* const cPeriodes[] = {
    "INSERT INTO REKENINGPERIODE (AC_ID, AC_YEAR, AC_CODE, AC_DESCRIPTION, AC_LOCKED, AC_MAINGROUP_FK) VALUES\n"
    "    (2101, 2025, 'EXP2526', 'Exportperiode 2025-2026', '-', 1),\n"
    "    (2102, 2026, 'EXP2627', 'Exportperiode 2026-2027', '-', 1)",
    "UPDATE GENERATORS SET GEN_WAARDE = 2102 WHERE GEN_NAAM = 'GEN_REKENINGPERIODE' AND GEN_WAARDE < 2102",
    "INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, CD_SUMTOTAL, CD_OGM,\n"
    "                     CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_ACCOUNT_FK, CD_STATUS,\n"
    "                     CD_DOMICIL) VALUES\n"
    "    (2101, 2, 2025, 7, 2025120201, '2025-07-15', '2025-08-14', 320000, '202512020183', 3, 3, 'Maes', '3', 'Noor',\n"
    "     'L', 2101, '1', '-'),\n"
    "    (2102, 2, 2025, 12, 2025120202, '2025-12-20', '2026-01-19', 82000, '202512020284', 5, 5, 'Mertens', '5', 'Fien',\n"
    "     'L', 2101, '1', '-'),\n"
    "    (2103, 2, 2025, 12, 2025120203, '2025-12-22', '2026-01-21', 150000, '202512020385', 3, 3, 'Maes', '3', 'Noor',\n"
    "     'L', 2101, '1', '-'),\n"
    "    (2104, 4, 2025, 12, 2025140201, '2025-12-23', '2025-12-23', 250000, '202514020162', 2, 2, 'Janssens', '2', 'Wout',\n"
    "     'L', 2101, '1', '-'),\n"
    "    (2105, 2, 2026, 12, 2026120201, '2026-12-15', '2027-01-14', 41000, '202612020180', 1, 1, 'Peeters', '1', 'Lotte',\n"
    "     'L', 2102, '1', '-'),\n"
    "    (2106, 2, 2027, 1, 2027120201, '2027-01-05', '2027-02-04', 41000, '202712020177', 4, 4, 'Jacobs', '4', 'Lars',\n"
    "     'L', 2102, '1', '-')",
    "UPDATE GENERATORS SET GEN_WAARDE = 2106 WHERE GEN_NAAM = 'GEN_COMMDOC' AND GEN_WAARDE < 2106",
    "INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, AR_CODE,\n"
    "                     AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDT_DESCRIPTION,\n"
    "                     CDD_DATEDELIVERY) VALUES\n"
    "    (2101, 2101, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 30000,\n"
    "     100000, 30000, 270000, 'Bosklassen', '2025-07-15'),\n"
    "    (2102, 2101, 200, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 2, 10000,\n"
    "     50000, 0, 50000, 'Middagmaal', '2025-07-15'),\n"
    "    (2103, 2102, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,\n"
    "     20000, 41000, 0, 82000, NULL, '2025-12-20'),\n"
    "    (2104, 2103, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 10000,\n"
    "     150000, 0, 150000, 'Schoolreis', '2025-12-22'),\n"
    "    (2105, 2104, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '2'), NULL, NULL, NULL, 1, 20000,\n"
    "     125000, 0, 250000, 'Schoolreis niet meegegaan', '2025-12-23'),\n"
    "    (2106, 2105, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,\n"
    "     10000, 41000, 0, 41000, NULL, '2026-12-15'),\n"
    "    (2107, 2106, 100, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'), 4, 'WARM', 'Warme maaltijd', 2,\n"
    "     10000, 41000, 0, 41000, NULL, '2027-01-05')",
    "UPDATE GENERATORS SET GEN_WAARDE = 2107 WHERE GEN_NAAM = 'GEN_COMMDET' AND GEN_WAARDE < 2107",
};

// Drives both export screens the way a user does: fetch the documents, tick them, export, then
// read the written files back from a temporary folder. Cevi and Exact open a filled screen, Vink
// sets the ticks, Bestand predicts the file name and Boom flattens the file so that it can be
// compared line by line.
class ExportceviexactTest : public TModuleTest
{
protected:
    ExportceviexactTest() : TModuleTest("ExportceviexactTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // Asserted because without a real folder every later file check would be about the wrong
        // place.
        ASSERT_TRUE(FMap.isValid());
        // Run in the order of the array: periods before the documents that point to them,
        // documents before their lines. The updates in between lift each generator to the highest
        // id inserted, and their condition keeps them from lowering one that is already further.
        for (const char* sql : cPeriodes)
            Exec(S(sql));
    }

    // Opens the screen and fills what both exports share. The caller owns the form, which has no
    // parent, and deletes it when done. A failed lookup is reported with the book or period
    // concerned but does not stop the helper; a null result means the screen could not be made.
    template <class T>
    T* Open(const char* klasse, const char* boek, const char* periode, const char* jaar)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // De Zonnebloem's books and periods.
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            // The main groups are two browsers up: the export hangs under the books and the books
            // under the groups. The group is set before the books and periods are looked up.
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
            }
        }
        form->show();
        // The year precedes the period lookup, since the typed year filters the periods: EXP2627
        // can be found under 2026 but not under 2025.
        form->ESchooljaar->setText(S(jaar));
        EXPECT_TRUE(form->SEDetailboek->LookupText(S(boek))) << boek;
        EXPECT_TRUE(form->SERekening->LookupText(S(periode))) << periode;
        form->EDirectory->setText(FMap.path());
        return form;
    }

    TExpFacCeviForm* Cevi(const char* boek, const char* periode, const char* jaar = "2025")
    {
        auto* form = Open<TExpFacCeviForm>("TExpFacCeviForm", boek, periode, jaar);
        // Without this name the Cevi export refuses to run, so it is filled in here; the refusal
        // test empties it again, and the settings test bypasses this helper.
        if (form)
            form->EInterface->setText(S("Zonnebloem"));
        return form;
    }

    TExpFacExactForm* Exact(const char* boek, const char* periode, const char* jaar = "2025")
    {
        return Open<TExpFacExactForm>("TExpFacExactForm", boek, periode, jaar);
    }

    // Makes the ticks match the given document numbers exactly: rows outside the list are set to
    // "-", so ticks from an earlier step don't linger. Works on the fetched list, so the documents
    // must have been fetched first.
    static void Vink(TExpFacLijstForm* form, std::initializer_list<qint64> documenten)
    {
        TQumoClientDataSet* lijst = form->CDSFactuurLijst;
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            const bool aan = std::find(documenten.begin(), documenten.end(),
                                       lijst->FieldByName(S("J_INTEGER3"))->AsLargeInt()) != documenten.end();
            // A dataset row takes a value only between Edit and Post, and posting before moving on
            // stores the tick with its own row.
            lijst->Edit();
            lijst->FieldByName(S("RECORDSELECTED"))->SetValue(aan ? S("+") : S("-"));
            lijst->Post();
        }
    }

    // Rebuilds the name the export is expected to choose: an optional prefix, BKO_, the book and
    // today's date, with nothing between book and date. Exact uses the prefixes VERKOPEN_ and
    // KLANTEN_, Cevi none. Since the name depends on book and day alone, a second export of the
    // same book meets the file of the first.
    QString Bestand(const QString& voor, const char* boek) const
    {
        return FMap.path() + QDir::separator() + voor + S("BKO_") + S(boek) +
               QDate::currentDate().toString(S("yyyy-MM-dd")) + S(".XML");
    }

    // The file as lines "path text" and "path@attribute value", in the
    // order written.
    static QStringList Boom(const QString& file)
    {
        QFile f(file);
        // A missing file becomes a line of its own, so that the comparison fails with a readable
        // reason instead of an empty list.
        if (!f.open(QIODevice::ReadOnly))
            return {S("<geen bestand>")};
        const QByteArray inhoud = f.readAll();
        QXmlStreamReader xml(inhoud);
        // `pad` is the stack of open elements, pushed at a start and popped at an end; joined with
        // slashes it gives the path of the current one. The text 2 inside aantalFacturen thus
        // becomes the line "facturatieRun/aantalFacturen 2".
        QStringList pad, regels;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                pad << xml.qualifiedName().toString();
                const QString p = pad.join(QLatin1Char('/'));
                // The reader reports namespace declarations apart from ordinary attributes, so
                // they need this separate pass or the file's xmlns lines would be missing from the
                // result. They come before the attributes of the same element.
                for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations())
                    regels << p + S("@xmlns") + (ns.prefix().isEmpty() ? QString() : S(":") + ns.prefix().toString()) +
                                  S(" ") + ns.namespaceUri().toString();
                for (const QXmlStreamAttribute& a : xml.attributes())
                    regels << p + S("@") + a.qualifiedName().toString() + S(" ") + a.value().toString();
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                // Text of blanks alone was skipped by the condition, which keeps the indentation
                // between elements out of the list. As a result an element without text,
                // attributes or children leaves no line at all.
                regels << pad.join(QLatin1Char('/')) + S(" ") + xml.text().toString();
            } else if (xml.isEndElement()) {
                pad.removeLast();
            }
        }
        // A malformed file ends the loop early, because the reader counts as being at its end
        // after an error. The lines read so far are kept and the error comes last.
        if (xml.hasError())
            regels << S("<fout> ") + xml.errorString();
        return regels;
    }

    // Turns a list into one multi-line string, so that a failed comparison prints readable text
    // with the differing lines instead of a list object.
    static std::string Tekst(const QStringList& regels) { return regels.join(QLatin1Char('\n')).toStdString(); }

    QTemporaryDir FMap;
};

// The lines of the n-th (from 0) element that begins at a line starting
// with `begin`, up to the next such line or a line starting with `einde`.
QStringList Deel(const QStringList& boom, const QString& begin, int n, const QString& einde = QString())
{
    QStringList deel;
    // Counts the starts seen so far, with -1 for "before the first", so the leading lines match no
    // n from 0 up. A next start raises the count beyond n and so ends the piece; an end line does
    // the same by hand. With n = 1 the lines from the second start up to the third are returned,
    // and with too few starts the result is empty.
    int gezien = -1;
    for (const QString& r : boom) {
        if (r.startsWith(begin))
            ++gezien;
        else if (gezien == n && !einde.isEmpty() && r.startsWith(einde))
            gezien = n + 1;
        if (gezien == n)
            deel << r;
    }
    return deel;
}

// Puts a common path in front of each line, so the expected lists can be written with short names.
QStringList Met(const QString& voor, const QStringList& regels)
{
    QStringList r;
    for (const QString& regel : regels)
        r << voor + regel;
    return r;
}

// Ends in a slash because element names are appended to it directly; the transaction path further
// down has none, since both attributes and child elements follow it.
const QString cFactuur = S("facturatieRun/factuur/");

// Needs no screen or database: the functions tested are static. Raw values have four implied
// decimals, so 12345678 is 1234.5678 and gives 1234.57 at two. Halves move away from zero: -50 is
// -0.0050 and becomes -0.01, while 40 is 0.0040 and becomes 0.00 without a sign problem.
TEST(CeviRegels, NumbersAndHouseNumbers)
{
    const struct
    {
        qint64 Raw;
        int Decimalen;
        const char* Tekst;
    } getallen[] = {{250000, 2, "25.00"},  {-250000, 2, "-25.00"}, {125000, 4, "12.5000"}, {-30000, 4, "-3.0000"},
                    {12345678, 2, "1234.57"}, {40, 2, "0.00"},      {-50, 2, "-0.01"},      {7, 4, "0.0007"},
                    {0, 4, "0.0000"},      {123456789012, 2, "12345678.90"}};
    for (const auto& g : getallen)
        EXPECT_EQ(TExpFacLijstForm::Getal(Currency::FromRaw(g.Raw), g.Decimalen), S(g.Tekst)) << g.Raw;
    // 0.3333 x 3 = 0.9999; 1.2345 x 1.5 rounded to four decimals.
    EXPECT_EQ(TExpFacLijstForm::Product(Currency::FromRaw(3333), Currency::FromRaw(30000)).Raw(), 9999);
    // 12345 times 15000 is 185175000; brought back to four decimals that is 18517.5, which rounds
    // up to 18518, written as 1.8518.
    EXPECT_EQ(TExpFacLijstForm::Getal(TExpFacLijstForm::Product(Currency::FromRaw(12345), Currency::FromRaw(15000)), 4),
              S("1.8518"));
    // What is left of a house number once blanks and letters are gone. Text without digits gives
    // an empty string, on which the invoice test below relies to see the whole element left out.
    EXPECT_EQ(TExpFacLijstForm::Cijfers(S(" 12A ")), S("12"));
    EXPECT_EQ(TExpFacLijstForm::Cijfers(S("12b")), S("12"));
    EXPECT_EQ(TExpFacLijstForm::Cijfers(S("bis")), QString());
    EXPECT_EQ(TExpFacLijstForm::MaybeAddChar(S("C:\\export"), QLatin1Char('\\')), S("C:\\export\\"));
    EXPECT_EQ(TExpFacLijstForm::MaybeAddChar(S("C:\\export\\"), QLatin1Char('\\')), S("C:\\export\\"));
    EXPECT_EQ(TExpFacLijstForm::MaybeAddChar(QString(), QLatin1Char('\\')), QString());
}

TEST_F(ExportceviexactTest, CeviWritesTheTickedInvoicesAsOneRunWithDebtorsAndLines)
{
    // Noor's house number with a letter, Fien's of letters only.
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAATNR = '12A' WHERE LA_LEERLING_FK = 3"));
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAATNR = 'bis' WHERE LA_LEERLING_FK = 5"));
    auto* form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("TExpFacCeviForm"))->MenuPath,
              S("Extra|Export andere|Export Cevi facturen gedetailleerd"));
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Cevi facturen gedetailleerd"));
    EXPECT_EQ(form->Toepassing, S("ExportFacCevi"));
    EXPECT_TRUE(form->Gedetailleerd);
    // isHidden asks whether the widget itself was hidden, whatever the state of its parents. The
    // memo is among them because it appears only when an export has something to report.
    for (QWidget* w : std::initializer_list<QWidget*>{form->RGIdenCode, form->EDagboek, form->RGTegenboeking,
                                                      form->EStandaard, form->EKlanten, form->EAnalytisch, form->MMemo})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(form->RGKenmerkBijCodeKlant->isHidden());
    EXPECT_EQ(form->EInterface->maxLength(), 15);
    // The first choice names the debtor alone; this test leaves it there and therefore expects no
    // payer block in the file.
    EXPECT_EQ(form->RGDebiteur->ItemIndex(), 0);
    // The sign by which amounts are multiplied: 1 for an invoice book, -1 for the credit note book
    // in the next test.
    EXPECT_EQ(form->gTeken, 1);
    // No list: only "Ophalen".
    EXPECT_TRUE(form->BOphalen->isEnabled());
    for (QPushButton* b : {form->BLeegmaken, form->BAlles, form->BNiets, form->BExport})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    form->BOphalen->click();
    ASSERT_TRUE(form->CDSFactuurLijst->Active());
    EXPECT_EQ(form->CDSFactuurLijst->RecordCount(), 3);
    for (QPushButton* b : {form->BLeegmaken, form->BAlles, form->BNiets, form->BExport})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Nothing ticked refuses; the lists stay.
    form->BNiets->click();
    // Clears the dialogs recorded so far, so that the texts compared after the click are those of
    // this click.
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve een of meerdere facturen te selecteren.")});
    EXPECT_TRUE(form->CDSFactuurLijst->Active());
    // Two of the three documents are ticked. The one left out also belongs to Noor, so its absence
    // shows that the ticks decide, not the customer.
    Vink(form, {2025120201, 2025120202});
    FDialogs.Clear();
    form->BExport->click();
    const QString bestand = Bestand(QString(), "D1");
    EXPECT_EQ(FDialogs.Texts().join(QLatin1Char('\n')).toStdString(),
              S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 2).").arg(bestand).toStdString());
    EXPECT_EQ(form->gTel, 2);
    // The field is hidden and the test never typed in it, yet it holds an account after the run:
    // the export fills the required field itself.
    EXPECT_EQ(form->EStandaard->text(), S("700000"));
    // A successful export closes the list, unlike a refusal. For this reason each further export
    // in these tests starts by fetching again.
    EXPECT_FALSE(form->CDSFactuurLijst->Active());
    EXPECT_TRUE(form->BOphalen->isEnabled());
    const QStringList boom = Boom(bestand);
    const QStringList kop = boom.mid(0, 6);
    EXPECT_EQ(kop.mid(0, 1), QStringList{S("facturatieRun/interface Zonnebloem")});
    // The identification differs from run to run, so only its form is checked. value(1) gives an
    // empty string when the file has fewer lines, which fails here instead of reading out of
    // range.
    EXPECT_TRUE(QRegularExpression(S("^facturatieRun/identificatie \\d+$")).match(kop.value(1)).hasMatch()) << Tekst(kop);
    // The total is that of the ticked invoices: 32.00 + 8.20 = 40.20.
    EXPECT_EQ(kop.mid(2), (QStringList{S("facturatieRun/soortBestand Facturen"),
                                       S("facturatieRun/datumCreatie ") + QDate::currentDate().toString(S("yyyy-MM-dd")),
                                       S("facturatieRun/aantalFacturen 2"),
                                       S("facturatieRun/totaalBedragFacturen 40.20")}));
    // The whole first invoice in the order written. The payment reference 202512020183 is split
    // into groups of 3, 4 and 5 digits, 202/5120/20183, and house number 12A is reduced to 12. The
    // first line shows how a discount arises: 3 times 10.0000 less the amount 27.0000.
    const QStringList noor =
        Met(cFactuur,
            {S("facturatieCode BKO"), S("factuurJaar 2025"), S("factuurNummer 2025120201"),
             S("facturatieDatum 2025-07-15"), S("vervalDatum 2025-08-14"), S("strucMed 202/5120/20183"),
             S("omschrijvingFactuur Exportperiode 2025-2026"), S("isGedomicilieerd false"),
             S("pdfDocument_naam Maes_Noor_2025120201.pdf"), S("totaalBedragFactuur 32.00"),
             S("debiteur/nummerDeb 3"), S("debiteur/naamDeb Maes Noor"), S("debiteur/voornaamDeb Noor"),
             S("debiteur/familienaamDeb Maes"), S("debiteur/straatDeb Dorpsstraat"), S("debiteur/huisNummerDeb 12"),
             S("debiteur/busNummerDeb A"), S("debiteur/postCodeDeb 9000"), S("debiteur/woonplaatsDeb Gent"),
             S("debiteur/landCodeDeb BE"), S("debiteur/taalCodeDeb N"), S("debiteur/kboNummerDeb 14062512275"),
             S("debiteur/typePersoonDeb 1"),
             // 3 at 10.0000 for 27.0000: a discount of 3.0000.
             S("factuurLijn/rubriek UITST"), S("factuurLijn/omschrijvingRubriek Bosklassen"),
             S("factuurLijn/aantal 3.00"), S("factuurLijn/eenheidsprijs 10.0000"),
             S("factuurLijn/kortingBedrag 3.0000"), S("factuurLijn/bedragExclBTW 27.0000"),
             S("factuurLijn/bedragInclBTW 27.0000"),
             // No discount, no element.
             S("factuurLijn/rubriek MAALT"), S("factuurLijn/omschrijvingRubriek Middagmaal"),
             S("factuurLijn/aantal 1.00"), S("factuurLijn/eenheidsprijs 5.0000"),
             S("factuurLijn/bedragExclBTW 5.0000"), S("factuurLijn/bedragInclBTW 5.0000")});
    EXPECT_EQ(Tekst(Deel(boom, cFactuur + S("facturatieCode"), 0)), Tekst(noor));
    // Fien's house number "bis" holds no digits, so the element is left out instead of being
    // written empty; her box number is missing in the same way. The postal code proves that the
    // rest of her address did arrive.
    const QStringList fien = Deel(boom, cFactuur + S("facturatieCode"), 1);
    EXPECT_TRUE(fien.contains(cFactuur + S("debiteur/postCodeDeb 9000"))) << Tekst(fien);
    EXPECT_FALSE(fien.join(QLatin1Char('\n')).contains(S("huisNummerDeb"))) << Tekst(fien);
    EXPECT_FALSE(fien.join(QLatin1Char('\n')).contains(S("busNummerDeb"))) << Tekst(fien);
    EXPECT_FALSE(boom.join(QLatin1Char('\n')).contains(S("betaler")));
    // Written as UTF-8 with its declaration, indented, without namespace.
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as plain text, because the flattened form no longer shows the declaration, the
    // indentation or the line ends.
    const QString tekst = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(tekst.startsWith(S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<facturatieRun>\n    <interface>")))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(S("xmlns")));
    // A second run asks before overwriting; No keeps the file.
    f.close();
    // Emptying the file marks it: had the refused overwrite written anything, the size would no
    // longer be 0. The file is closed first because it was still open for reading.
    QFile::resize(bestand, 0);
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    // The answer is queued before the click, since the question is asked while the click is being
    // handled.
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven ?"));
    form->BExport->click();
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_EQ(FDialogs.Last().Text, S("Het bestand %1 bestaat reeds. Overschrijven ?").arg(bestand));
    EXPECT_EQ(QFileInfo(bestand).size(), 0);
    delete form;
}

TEST_F(ExportceviexactTest, CeviNegatesTheAmountsOfACreditNoteButNotItsUnitPrice)
{
    auto* form = Cevi("C1", "EXP2526");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gTeken, -1);
    form->BOphalen->click();
    form->BAlles->click();
    form->BExport->click();
    const QStringList boom = Boom(Bestand(QString(), "C1"));
    EXPECT_TRUE(boom.contains(S("facturatieRun/totaalBedragFacturen -25.00"))) << Tekst(boom);
    // Narrows the comparison to the amounts and lines. The sign sits on the quantity and not on
    // the price, so the line still multiplies out: -2.00 times 12.5000 is -25.0000.
    EXPECT_EQ(Tekst(boom.filter(QRegularExpression(S("totaalBedragFactuur |factuurLijn/")))),
              Tekst(Met(cFactuur, {S("totaalBedragFactuur -25.00"), S("factuurLijn/rubriek UITST"),
                                   S("factuurLijn/omschrijvingRubriek Schoolreis niet meegegaan"),
                                   S("factuurLijn/aantal -2.00"), S("factuurLijn/eenheidsprijs 12.5000"),
                                   S("factuurLijn/bedragExclBTW -25.0000"), S("factuurLijn/bedragInclBTW -25.0000")})));
    delete form;
}

TEST_F(ExportceviexactTest, CeviRefusesAnEmptyNameTwoCalendarYearsAndZeroInvoices)
{
    auto* form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    // Both books used in this test are D1, so this one path serves the later exports as well,
    // including that of the other period.
    const QString bestand = Bestand(QString(), "D1");
    // No accounting name.
    form->EInterface->clear();
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve benaming boekhouding in te vullen")});
    EXPECT_FALSE(QFile::exists(bestand));
    // Noor's December invoice whose line totals 0: one placeholder line
    // from its own last row.
    Exec(S("UPDATE COMMDET SET CDD_AMOUNT = 0 WHERE CDD_ID = 2104"));
    form->EInterface->setText(S("Zonnebloem"));
    form->BOphalen->click();
    Vink(form, {2025120203});
    form->BExport->click();
    EXPECT_EQ(Tekst(Deel(Boom(bestand), cFactuur + S("factuurLijn/rubriek"), 0, cFactuur + S("facturatieCode"))),
              Tekst(Met(cFactuur, {S("factuurLijn/rubriek -"), S("factuurLijn/omschrijvingRubriek Schoolreis"),
                                   S("factuurLijn/aantal 1.00"), S("factuurLijn/eenheidsprijs 15.0000"),
                                   S("factuurLijn/kortingBedrag 15.0000"), S("factuurLijn/bedragExclBTW 0.0000"),
                                   S("factuurLijn/bedragInclBTW 0.0000")})));
    // With a total of 0 too it is a zero invoice: no file, the lists stay.
    QFile::remove(bestand);
    Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = 0 WHERE CD_ID = 2103"));
    // Fetched again because the previous success closed the list and because the changed total has
    // to be read from the database.
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("De export kan niet gemaakt worden. Er mogen geen 0-facturen opgenomen worden.")});
    EXPECT_FALSE(QFile::exists(bestand));
    EXPECT_TRUE(form->CDSFactuurLijst->Active());
    delete form;

    // The demo period whose documents lie in 2026 and 2027.
    form = Cevi("D1", "EXP2627", "2026");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    ASSERT_EQ(form->CDSFactuurLijst->RecordCount(), 2);
    // Only the document of 2026 is ticked and the run is refused all the same: the unticked one of
    // 2027 in the fetched list counts too. Ticking a single year is therefore not a way round the
    // rule.
    Vink(form, {2026120201});
    FDialogs.Clear();
    form->BExport->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Type, mtError);
    EXPECT_EQ(FDialogs.Last().Text, S("De export kan niet gemaakt worden. Alle documenten in het exportbestand moeten "
                                      "een documentdatum hebben in hetzelfde kalenderjaar!"));
    EXPECT_FALSE(QFile::exists(bestand));
    delete form;
}

TEST_F(ExportceviexactTest, CeviNamesTheFiscalPayerOrThePartPayerAsBetaler)
{
    // Gives Fien's father the optional details, so that the phone, e-mail and number elements
    // appear in his block. Noor's part payer has none of these and his block leaves them out.
    Exec(S("UPDATE LEERLING SET LL_VADERGSM = '0475 12 34 56', LL_VADEREMAIL = 'bart.jacobs@example.be', "
           "LL_RIJKSREGISTERNRVADER = '85073003328' WHERE LL_ID = 5"));
    auto* form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    // The second choice adds the payer block; the default left it out in the first invoice test.
    form->RGDebiteur->SetItemIndex(1);
    form->BOphalen->click();
    Vink(form, {2025120201, 2025120202});
    FDialogs.Clear();
    form->BExport->click();
    const QStringList boom = Boom(Bestand(QString(), "D1"));
    const QString b = cFactuur + S("betaler/");
    // Noor: the part payer at her father's address; Fien: her father as
    // fiscal payer.
    EXPECT_EQ(Tekst(Deel(boom, b + S("nummerBet"), 0, cFactuur + S("factuurLijn"))), 
              Tekst(Met(b, {S("nummerBet Jan_Maes"), S("naamBet Jan Maes"), S("straatBet Dorpsstraat"),
                            S("huisNummerBet 3"), S("busnummerBet A"), S("postCodeBet 9000"), S("woonplaatsBet Gent"),
                            S("landCodeBet BE"), S("typePersoonBet 1")})));
    EXPECT_EQ(Tekst(Deel(boom, b + S("nummerBet"), 1, cFactuur + S("factuurLijn"))), 
              Tekst(Met(b, {S("nummerBet Jacobs_Bart"), S("naamBet Jacobs Bart"), S("straatBet Brugsesteenweg"),
                            S("huisNummerBet 20"), S("postCodeBet 9030"), S("woonplaatsBet Mariakerke"),
                            S("landCodeBet BE"), S("telefoonBet 0475 12 34 56"), S("emailBet bart.jacobs@example.be"),
                            S("kboNummerBet 85073003328"), S("typePersoonBet 1")})));
    // The payer follows the debtor.
    const QStringList noor = Deel(boom, cFactuur + S("facturatieCode"), 0);
    // indexOf with a pattern wants the whole line to match, hence the .* on both sides. If neither
    // line were found the comparison would be -1 with 0, so it can't succeed by accident.
    EXPECT_EQ(noor.indexOf(QRegularExpression(S(".*betaler/nummerBet.*"))),
              noor.indexOf(QRegularExpression(S(".*debiteur/typePersoonDeb.*"))) + 1);
    delete form;

    // Without her part payer Noor has no payer of a known kind: her second
    // invoice, after Fien's, does not take over Fien's father.
    Exec(S("UPDATE DEELBETALING SET BT_ACTIVE = '-' WHERE BT_LEERLING_FK = 3"));
    form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    form->RGDebiteur->SetItemIndex(1);
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    // The first half of this test already wrote today's file for D1, so the export asks before
    // replacing it.
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven ?"));
    form->BExport->click();
    // The third invoice in the file is Noor's second. Its number is checked first, because the
    // absence of Jacobs would mean nothing on the wrong invoice.
    const QStringList tweede = Deel(Boom(Bestand(QString(), "D1")), cFactuur + S("facturatieCode"), 2);
    EXPECT_TRUE(tweede.contains(cFactuur + S("factuurNummer 2025120203"))) << Tekst(tweede);
    EXPECT_FALSE(tweede.join(QLatin1Char('\n')).contains(S("Jacobs"))) << Tekst(tweede);
    // The payer block is still there, with at least the type of person, although no payer was
    // found.
    EXPECT_TRUE(tweede.contains(cFactuur + S("betaler/typePersoonBet 1"))) << Tekst(tweede);
    delete form;
}

TEST_F(ExportceviexactTest, CeviListsTooLongRubricCodesAndStillWritesTheFile)
{
    // The code has 16 characters, one over the limit of 15. It is entered in small letters and
    // comes out in capitals, in the memo as well as in the file.
    Exec(S("UPDATE RUBRIEK SET AG_CODE = 'uitstappenklas25' WHERE AG_ID = 1"));
    auto* form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    const QString bestand = Bestand(QString(), "D1");
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Het bestand %1 is aangemaakt (3 documenten), maar is echter niet correct : zie onder")
                              .arg(bestand)});
    EXPECT_FALSE(form->MMemo->isHidden());
    // One message per invoice line and not per code: two of the four lines are on this rubric, so
    // the same text appears twice. The file is written with the long code left whole.
    EXPECT_EQ(form->MMemo->toPlainText(), S("- Lengte code artikel UITSTAPPENKLAS25 langer dan 15 tekens\n"
                                            "- Lengte code artikel UITSTAPPENKLAS25 langer dan 15 tekens"));
    EXPECT_EQ(Boom(bestand).count(cFactuur + S("factuurLijn/rubriek UITSTAPPENKLAS25")), 2);
    // The next export starts with an empty, hidden memo.
    Exec(S("UPDATE RUBRIEK SET AG_CODE = 'UITST' WHERE AG_ID = 1"));
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven ?"));
    form->BExport->click();
    // The memo was visible after the run before; a correct export must both empty and hide it, or
    // the old messages would seem to belong to the new file.
    EXPECT_TRUE(form->MMemo->isHidden());
    EXPECT_TRUE(form->MMemo->toPlainText().isEmpty());
    delete form;
}

TEST_F(ExportceviexactTest, CeviKeepsTheAccountingNameInItsSettings)
{
    auto* form = Cevi("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    form->EInterface->setText(S("Boekh2025"));
    form->SaveFormSettings();
    // Opened after the save, because the file is read into memory on construction. The section is
    // the screen's own key, so the name is stored for this export alone.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("ExportFacCevi"), S("Interface"), QString()), S("Boekh2025"));
    delete form;
    // Opened through the bare helper: Cevi would type Zonnebloem into the field and hide whether
    // the saved name was read back.
    form = Open<TExpFacCeviForm>("TExpFacCeviForm", "D1", "EXP2526", "2025");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EInterface->text(), S("Boekh2025"));
    delete form;
}

const QString cTransactie = S("eExact/GLTransactions/GLTransaction");

// Builds the expected lines of one booking, in the order written. The unit price goes under
// Amount, the line total under ForeignAmount and the quantity under Rate. Type is 5 for an invoice
// line, the default, and 6 for a credit note line; `lijn` counts from 0 within its transaction.
QStringList TransactieLijn(int lijn, const char* datum, const char* maand, const char* rekening, const char* verval,
                           const char* kostenplaats, const char* prijs, const char* totaal, const char* aantal,
                           const char* ogm, const char* type = "5")
{
    QStringList r{S("@type ") + S(type), S("@linetype 0"), S("@line ") + QString::number(lijn), S("@status 20"),
                  S("/Date ") + S(datum), S("/VATType S"), S("/FinYear@number 2025"),
                  S("/FinPeriod@number ") + S(maand), S("/GLAccount@code ") + S(rekening), S("/DueDate ") + S(verval)};
    // An empty cost centre means the element is expected to be absent, not empty.
    if (*kostenplaats)
        r << S("/Costcenter@code ") + S(kostenplaats);
    r << S("/Amount/Currency@code BE") << S("/Amount/Value ") + S(prijs) << S("/ForeignAmount/Currency@code BE")
      << S("/ForeignAmount/Value ") + S(totaal) << S("/ForeignAmount/Rate ") + S(aantal)
      << S("/References/PaymentReference ") + S(ogm);
    return Met(cTransactie + S("/GLTransactionLine"), r);
}

TEST_F(ExportceviexactTest, ExactWritesTheTransactionsAndEachCustomerOnce)
{
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAATNR = '12b' WHERE LA_LEERLING_FK = 3"));
    auto* form = Exact("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("TExpFacExactForm"))->MenuPath, S("Extra|Export andere|Export Exact Online"));
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Exact Online"));
    EXPECT_EQ(form->Toepassing, S("ExportFacExact"));
    EXPECT_TRUE(form->Gedetailleerd);
    // The same input fields are hidden as for Cevi, but here the list has no memo.
    for (QWidget* w : std::initializer_list<QWidget*>{form->RGIdenCode, form->EDagboek, form->RGTegenboeking,
                                                      form->EStandaard, form->EKlanten, form->EAnalytisch})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    form->BOphalen->click();
    ASSERT_EQ(form->CDSFactuurLijst->RecordCount(), 3);
    form->BAlles->click();
    FDialogs.Clear();
    form->BExport->click();
    const QString transacties = Bestand(S("VERKOPEN_"), "D1");
    const QString klanten = Bestand(S("KLANTEN_"), "D1");
    EXPECT_EQ(FDialogs.Texts().join(QLatin1Char('\n')).toStdString(),
              S("De bestanden %1 en %2 staan klaar.\r\nAantal documenten : 3. Aantal boekingen : 4.\r\n\r\nGelieve "
                "eerst het bestand van de klanten op te laden, en daarna dat van de transacties.")
                  .arg(transacties, klanten)
                  .toStdString());
    EXPECT_EQ(form->gTelDocumenten, 3);
    // One booking per invoice line: Noor's first invoice has two, the other two documents have one
    // each, which makes 4.
    EXPECT_EQ(form->gTelBoekingen, 4);
    EXPECT_FALSE(form->CDSFactuurLijst->Active());
    const QStringList boom = Boom(transacties);
    QStringList verwacht{S("eExact@xmlns:xsi http://www.w3.org/2001/XMLSchema-instance"),
                         S("eExact@xsi:noNamespaceSchemaLocation eExact-XML.xsd")};
    verwacht << Met(cTransactie, {S("@entry 2025120201"), S("/TransactionType@number 20"), S("/Journal@code 2"),
                                  S("/Date 2025-07-15"), S("/Account@code 3"), S("/Account/Name Maes Noor")})
             // July as 07; the cost centre of the first row on both lines.
             << TransactieLijn(0, "2025-07-15", "07", "UITST", "2025-08-14", "KP–Uitstappen ?", "10.0000", "27.0000",
                               "3.00", "202512020183")
             << TransactieLijn(1, "2025-07-15", "07", "MAALT", "2025-08-14", "KP–Uitstappen ?", "5.0000", "5.0000",
                               "1.00", "202512020183")
             << Met(cTransactie, {S("@entry 2025120202"), S("/TransactionType@number 20"), S("/Journal@code 2"),
                                  S("/Date 2025-12-20"), S("/Account@code 5"), S("/Account/Name Mertens Fien")})
             << TransactieLijn(0, "2025-12-20", "12", "MAALT", "2026-01-19", "KP-Maaltijden", "4.1000", "8.2000",
                               "2.00", "202512020284");
    // Only as many lines as expected are compared, so the third document is left to the rubric
    // check below, which spans all four bookings.
    EXPECT_EQ(Tekst(boom.mid(0, verwacht.size())), Tekst(verwacht));
    // The rubric of the second line is its own.
    EXPECT_EQ(boom.filter(S("GLAccount@code")),
              Met(cTransactie + S("/GLTransactionLine/GLAccount@code "), {S("UITST"), S("MAALT"), S("MAALT"), S("UITST")}));

    const QStringList accounts = Boom(klanten);
    const QString a = S("eExact/Accounts/Account");
    const QStringList vlaggen = Met(a, {S("/IsSupplier 0"), S("/CanDropShip 0"), S("/IsBlocked 0"), S("/IsReseller 0"),
                                        S("/IsSales 1"), S("/IsPurchase 0")});
    // The complete customers file. Noor has two invoices but is written once, at her first, and
    // Fien follows. House number 12b is written as 12 with the box behind it, and the bank account
    // block is there for Fien alone, as Noor has none.
    QStringList klantenVerwacht{S("eExact@xmlns:xsi http://www.w3.org/2001/XMLSchema-instance"),
                                S("eExact@xsi:noNamespaceSchemaLocation eExact-XML.xsd")};
    // Noor without bank account, 12b as 12; Fien's empty box leaves the
    // line ending in her number.
    klantenVerwacht << Met(a, {S("@code 3"), S("@searchcode 3"), S("@status C"), S("/Name Maes Noor"),
                               S("/Email els.maes@example.be")})
                    << vlaggen
                    << Met(a, {S("/Address@type VIS"), S("/Address/AddressLine1 Dorpsstraat 12 A"),
                               S("/Address/PostalCode 9000"), S("/Address/City Gent"), S("/Address/Country@code BE")})
                    << Met(a, {S("@code 5"), S("@searchcode 5"), S("@status C"), S("/Name Mertens Fien")})
                    << vlaggen
                    << Met(a, {S("/Address@type VIS"), S("/Address/AddressLine1 Dorpsstraat 5"),
                               S("/Address/PostalCode 9000"), S("/Address/City Gent"), S("/Address/Country@code BE"),
                               S("/BankAccount@code Iban"), S("/BankAccount/Country@code BE"),
                               S("/BankAccount/IBAN BE44734055555545")});
    EXPECT_EQ(Tekst(accounts), Tekst(klantenVerwacht));
    // Every account a transaction books on is in the customers file.
    for (const QString& r : boom.filter(cTransactie + S("/Account@code ")))
        EXPECT_TRUE(accounts.contains(a + S("@code ") + r.section(QLatin1Char(' '), 1))) << r.toStdString();
    delete form;
}

TEST_F(ExportceviexactTest, ExactWritesACreditNoteWithNegativeAmountsAndAnUnsignedRate)
{
    auto* form = Exact("C1", "EXP2526");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->gTeken, -1);
    form->BOphalen->click();
    form->BAlles->click();
    form->BExport->click();
    const QStringList boom = Boom(Bestand(S("VERKOPEN_"), "C1"));
    // The first two lines describe the root and are skipped. Unlike in the Cevi file, the price
    // takes the sign and the quantity does not: 2.00 times -12.5000 is -25.0000. The transaction
    // type stays 20; the line type 6 is what marks the credit note.
    EXPECT_EQ(Tekst(boom.mid(2)),
              Tekst(Met(cTransactie, {S("@entry 2025140201"), S("/TransactionType@number 20"), S("/Journal@code 4"),
                                      S("/Date 2025-12-23"), S("/Account@code 2"), S("/Account/Name Janssens Wout")}) +
                    TransactieLijn(0, "2025-12-23", "12", "UITST", "2025-12-23", "KP–Uitstappen ?", "-12.5000",
                                   "-25.0000", "2.00", "202514020162", "6")));
    const QStringList klanten = Boom(Bestand(S("KLANTEN_"), "C1"));
    EXPECT_TRUE(klanten.contains(S("eExact/Accounts/Account@code 2"))) << Tekst(klanten);
    // Wout has no bank account, so the block is left out altogether.
    EXPECT_FALSE(klanten.join(QLatin1Char('\n')).contains(S("BankAccount"))) << Tekst(klanten);
    delete form;
}

TEST_F(ExportceviexactTest, ExactRefusesNothingTickedAndARefusedOverwriteWritesNeitherFile)
{
    auto* form = Exact("D1", "EXP2526");
    ASSERT_NE(form, nullptr);
    const QString transacties = Bestand(S("VERKOPEN_"), "D1");
    const QString klanten = Bestand(S("KLANTEN_"), "D1");
    // A freshly fetched list has no ticks, so exporting straight away is the case of nothing
    // selected.
    form->BOphalen->click();
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve een of meerdere facturen te selecteren.")});
    EXPECT_FALSE(QFile::exists(transacties));
    EXPECT_FALSE(QFile::exists(klanten));
    EXPECT_TRUE(form->CDSFactuurLijst->Active());
    // Only the customers file is there: the refusal keeps both as they were.
    {
        QFile f(klanten);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // No new fetch is needed here, because the refusal before left the list open.
    form->BAlles->click();
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven ?"));
    form->BExport->click();
    // One question only, for the file that exists. The transactions file is absent, so a refusal
    // about the customers file must also prevent that one from being created.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het bestand %1 bestaat reeds. Overschrijven ?").arg(klanten)});
    EXPECT_FALSE(QFile::exists(transacties));
    EXPECT_EQ(QFileInfo(klanten).size(), 0);
    // Both there: Yes to the first and No to the second writes neither.
    {
        QFile f(transacties);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    form->BOphalen->click();
    form->BAlles->click();
    FDialogs.Clear();
    // The answers are used in the order queued: Yes for the first file, No for the second. Both
    // files keeping size 0 proves that all questions are put before anything is written; otherwise
    // the first file would have been replaced already.
    FDialogs.ExpectQuestion(mrYes, S("Overschrijven ?"));
    FDialogs.ExpectQuestion(mrNo, S("Overschrijven ?"));
    form->BExport->click();
    EXPECT_EQ(FDialogs.Count(), 2);
    EXPECT_EQ(QFileInfo(transacties).size(), 0);
    EXPECT_EQ(QFileInfo(klanten).size(), 0);
    delete form;
}

TEST_F(ExportceviexactTest, TheDemoSchoolsPeriodExportsToBothPackages)
{
    // The demo credit notes of C1 all lie in 2025.
    auto* cevi = Cevi("C1", "SJ2526");
    ASSERT_NE(cevi, nullptr);
    cevi->BOphalen->click();
    ASSERT_EQ(cevi->CDSFactuurLijst->RecordCount(), 3);
    cevi->BAlles->click();
    FDialogs.Clear();
    cevi->BExport->click();
    const QString bestand = Bestand(QString(), "C1");
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Het bestand %1 staat klaar in de aangeduide map (Aantal documenten : 3).").arg(bestand)});
    EXPECT_TRUE(Boom(bestand).contains(S("facturatieRun/aantalFacturen 3")));
    delete cevi;
    auto* exact = Exact("D1", "SJ2526");
    ASSERT_NE(exact, nullptr);
    exact->BOphalen->click();
    exact->BAlles->click();
    exact->BExport->click();
    EXPECT_EQ(exact->gTelDocumenten, 2);
    const QStringList klanten = Boom(Bestand(S("KLANTEN_"), "D1"));
    // The two invoices belong to different pupils, so two customers are expected. The blank at the
    // end of the search text restricts the count to the code attribute of the accounts themselves.
    EXPECT_EQ(klanten.filter(S("eExact/Accounts/Account@code ")).size(), 2) << Tekst(klanten);
    delete exact;
}

} // namespace
