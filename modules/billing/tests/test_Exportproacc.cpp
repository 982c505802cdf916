// The exports to ProAcc and Venice: the customer file "Klanten.Txt" of the
// pupils, staff and participants, and the invoice files "Verkopen.Txt" and
// "QumoFact.Txt", each screen opened from its menu entry on the demo school
// and its files compared byte for byte.

#include "Moduletest.h"
#include "Typing.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpfacproacc.h"
#include "accounting/Frmexpproacc.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A file's bytes as gtest prints them.
std::string T(const QByteArray& bytes)
{
    // Compares as std::string, so a mismatch prints as text while every byte, line ends included,
    // still counts.
    return bytes.toStdString();
}

// Reads a whole export file. A failed open is recorded with its path but does not stop the test;
// the read then gives no bytes, so callers assert the number of lines before they index into them.
QByteArray Lees(const QString& path)
{
    QFile file(path);
    // ReadOnly without the Text flag hands back the bytes as they are on disk. With Text, a CR LF
    // pair could arrive as a bare LF and the checks on line ends would mean nothing.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A line of `aantal` fields, the given ones filled (numbered from 1).
QStringList Velden(int aantal, std::initializer_list<std::pair<int, const char*>> gevuld)
{
    // Starts with `aantal` null strings, which join as empty fields. Velden(3, {{2, "x"}}) gives
    // "", "x", "", so a test names only the fields it expects to be filled.
    QStringList v(aantal);
    // Field numbers run from 1 and the list from 0, so field 19 lands at index 18. A number below
    // 1 or above `aantal` would fall outside the list. The values are read as UTF-8, which lets
    // the tests write accents directly.
    for (const auto& [veld, waarde] : gevuld)
        v[veld - 1] = QString::fromUtf8(waarde);
    return v;
}

// Builds the expected bytes of a tab-separated line closed by a single CR. Encoding to
// Windows-1252 makes an accented letter one byte, so the comparison covers the character set as
// well as the fields.
QByteArray ProAcc(const QStringList& velden)
{
    return Win1252::Encode(velden.join(QLatin1Char('\t')) + S("\r"));
}

// Builds the expected bytes of a semicolon-separated line closed by CR LF. It does not replace a
// ";" inside a value, so the caller has to pass the name as it must appear in the file, with the
// "." already in it.
QByteArray Venice(const QStringList& velden)
{
    return Win1252::Encode(velden.join(QLatin1Char(';')) + S("\r\n"));
}

// The lines of a file ended by `einde`, each with its end.
QList<QByteArray> Lijnen(const QByteArray& bytes, const QByteArray& einde)
{
    // Cuts at each end marker and keeps the marker with its line. For "ab\rc\r" the first hit is
    // at 2, giving "ab\r" and a new start at 3; the second gives "c\r" and a start at 5, the size.
    QList<QByteArray> lijnen;
    qsizetype van = 0;
    for (qsizetype i = bytes.indexOf(einde); i >= 0; i = bytes.indexOf(einde, van)) {
        lijnen << bytes.mid(van, i + einde.size() - van);
        van = i + einde.size();
    }
    // Bytes after the last marker are not returned as a line but do fail here. An empty file
    // passes with an empty list, which is why callers check the count themselves.
    EXPECT_EQ(van, bytes.size()) << "ends without a line end";
    return lijnen;
}

// Tests the plain functions behind the customer lines, without a server or a form, so a wrong
// field shows up here before the byte comparisons on whole files further down.
TEST(Proaccregels, CodesStreetsAndAccounts)
{
    using namespace Proaccregels;
    // The tag first, then the cut.
    EXPECT_EQ(Klantcode(S(" K "), S("123456789")), S("K1234567"));
    // The limit of eight characters covers tag and number together. Without a tag 123456789 loses
    // only its 9; with the trimmed "K" it loses the 8 as well.
    EXPECT_EQ(Klantcode(QString(), S("123456789")), S("12345678"));
    // A blank goes before the house number and a slash before the box. Each separator disappears
    // with its own part, so a box without a number follows the street directly after the slash.
    EXPECT_EQ(Straatlijn(S("Kerkstraat"), S("12"), S("B")), S("Kerkstraat 12/B"));
    EXPECT_EQ(Straatlijn(S("Kerkstraat"), QString(), S("B")), S("Kerkstraat/B"));
    EXPECT_EQ(Straatlijn(S("Kerkstraat"), QString(), QString()), S("Kerkstraat"));

    // Each row gives an account as entered and the two fields it must lead to. A Belgian IBAN
    // fills both: BE36734012345681 without its first four characters is 734012345681. A foreign
    // one fills only the IBAN, an old account only the twelve digits, and a number that is too
    // short fills neither.
    const struct
    {
        const char* Rekening;
        // Expected in field 19, index 18, in both layouts.
        const char* Veld19;
        // When this is empty the BIC must stay empty as well.
        const char* Iban;
    } gevallen[] = {
        {"BE36734012345681", "734012345681", "BE36734012345681"},
        {"FR7630006000011234567890189", "", "FR7630006000011234567890189"},
        {"734-0123456-81", "734012345681", ""},
        {"12345", "", ""},
        {"", "", ""},
    };
    for (const auto& g : gevallen) {
        // A fresh customer for each row, so no value of the previous account can linger in a field
        // that should be empty.
        TKlant k;
        k.Rekening = S(g.Rekening);
        k.Bic = S("BICBIC");
        for (const bool corporate : {false, true}) {
            // The argument types choose the function under test here, not the helper above that
            // takes a field count.
            const QStringList v = Velden(k, corporate);
            // Stops on a wrong length, since the fixed indexes below would run outside a shorter
            // list. The long layout has 60 fields and the corporate one 56, with IBAN and BIC five
            // places earlier: 46 and 47 instead of 51 and 52.
            ASSERT_EQ(v.size(), corporate ? 56 : 60);
            EXPECT_EQ(v.at(18), S(g.Veld19)) << g.Rekening;
            EXPECT_EQ(v.at(corporate ? 46 : 51), S(g.Iban)) << g.Rekening;
            // The BIC is set for every row but is written only beside an IBAN. Testing the first
            // character of the literal tells whether the row expects one.
            EXPECT_EQ(v.at(corporate ? 47 : 52), *g.Iban ? S("BICBIC") : QString()) << g.Rekening;
        }
    }
    // Every value is cut to its maximum, never padded.
    TKlant lang;
    lang.Naam = QString(40, QLatin1Char('N'));
    lang.Email = QString(60, QLatin1Char('e'));
    // Fifteen digits with dashes. The dashes go first and the cut to 14 comes after, giving
    // 12345678901234; cutting first would leave only eleven digits.
    lang.Domiciliering = S("12-3456-7890-12345");
    const QStringList v = Velden(lang, false);
    EXPECT_EQ(v.at(4), QString(30, QLatin1Char('N')));
    EXPECT_EQ(v.at(14), QString(40, QLatin1Char('e')));
    EXPECT_EQ(v.at(39), S("12345678901234"));
    // Fields 1 and 33 hold fixed values: this customer never set them.
    EXPECT_EQ(v.at(0), S("1"));
    EXPECT_EQ(v.at(32), S("2"));
    // Venice: a ";" inside a field becomes ".", the tabs ";", CR LF.
    EXPECT_EQ(Lijn({S("a;b"), S("c")}, true), QByteArray("a.b;c\r\n"));
    // With tabs as separator the ";" may stay in the field. The accented letter must come out as
    // the single byte E9.
    EXPECT_EQ(Lijn({S("a;b"), S("é")}, false), QByteArray("a;b\t\xE9\r"));
}

// Amounts are whole numbers with four implied decimals, so -10005000 stands for -1000,50. Bedrag
// shows two decimals at all times, Gedetailleerd only as many as the value needs.
TEST(Proaccfacturen, AmountsDatesAndNumbers)
{
    using namespace Proaccfacturen;
    EXPECT_EQ(Bedrag(-10005000), S("-1000,50"));
    EXPECT_EQ(Bedrag(0), S("0,00"));
    // The whole part gets no thousands separators, and of the decimals 2345 only 23 remains.
    EXPECT_EQ(Bedrag(123456789012345), S("12345678901,23"));
    EXPECT_EQ(Bedrag(125), S("0,01"));
    EXPECT_EQ(Gedetailleerd(-10005000), S("-1000,5"));
    // A whole number loses its comma too: 30000 is "3", not "3," or "3,0000".
    EXPECT_EQ(Gedetailleerd(30000), S("3"));
    EXPECT_EQ(Gedetailleerd(12345), S("1,2345"));
    EXPECT_EQ(Gedetailleerd(0), S("0"));
    // Day, month and year in two digits each, so 7 March 2026 becomes 070326.
    EXPECT_EQ(Datum(QDate(2026, 3, 7)), S("070326"));
    // An invalid date leaves the field empty instead of printing zeros.
    EXPECT_EQ(Datum(QDate()), QString());
    // Keeps the last digits, because those tell documents apart: 12345678 in seven places drops
    // the leading 1. A shorter number is not padded, so 42 stays 42.
    EXPECT_EQ(Documentnummer(12345678, 7), S("2345678"));
    EXPECT_EQ(Documentnummer(12345678, 6), S("345678"));
    EXPECT_EQ(Documentnummer(42, 7), S("42"));
    EXPECT_EQ(VeniceVeld(S("De;Smet;")), S("De.Smet."));
}

// Shared by the export tests: it puts known rows in the demo data, loads the modules and offers
// helpers that open a screen and fill it. The expected lines in the tests rest on the values set
// in PrepareServer, so the two have to change together.
class ExportproaccTest : public TModuleTest
{
protected:
    ExportproaccTest() : TModuleTest("ExportproaccTest") {}

    void PrepareServer() override
    {
        // Peeters: a street line of 45 characters, a ";" in her name, a
        // direct-debit number; Maes an old account of 12 digits.
        Exec(S("UPDATE LEERLINGADRES SET LA_STRAAT = 'Sint-Martens-Latemsesteenweg aan de Leiemee' "
               "WHERE LA_ID = 1"));
        // The ";" sits in the name on purpose: tab-separated files must keep it,
        // semicolon-separated ones must turn it into ".".
        Exec(S("UPDATE LEERLING SET LL_NAAM = 'Peeters;Smet' WHERE LL_ID = 1"));
        Exec(S("UPDATE INUIT SET IU_DOMICILIERING = '012345678901' WHERE IU_LEERLING_FK = 1"));
        Exec(S("UPDATE LEERLING SET LL_BANKREKENING = '734-0123456-81' WHERE LL_ID = 3"));
        // Three rubrics on Peeters's invoice.
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 1 WHERE CDD_ID = 1"));
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 2 WHERE CDD_ID IN (2, 3)"));
        // Adds 3 times -333,50, or -1000,50, to the first invoice without touching the total
        // stored on the document. That is why the exports still show 455,00 as its total, which is
        // 380,00 plus 75,00.
        Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, "
               "CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY) VALUES (93101, 1, 300, 'Zwemmen', 3, 30000, "
               "-3335000, 0, -10005000, '2025-11-28')"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // A fatal failure in SetUp makes gtest skip the test body, so no export runs without a
        // folder to write to.
        ASSERT_TRUE(FMap.isValid());
    }

    // Creates the screen by its class name and gives nullptr, with a recorded failure, when it is
    // missing or of another type. The caller must assert on the result before using it.
    template <class T>
    T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr) << T::StaticClassName().toStdString();
        if (!form)
            return nullptr;
        // Climbs from the form to its master browser and on to that one's master, and selects main
        // group 1 there before the form is shown. A null or unrelated master makes the cast give
        // null, and the selection is skipped.
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
            }
        }
        form->show();
        return form;
    }

    // Fills what the customer screens share: institution, folder and date. An ASSERT in a helper
    // leaves only the helper, so after a failed lookup the test goes on with the folder and date
    // unset.
    template <class T>
    void Klanten(T* form, const char* instelling, const QDate& datum)
    {
        ASSERT_TRUE(form->SEInstelling->LookupText(S(instelling)));
        form->EDirectory->setText(FMap.path());
        form->EDatum->setDate(datum);
    }

    // Fills what the invoice screens share. Journal and period are left to the tests, which check
    // the messages for leaving them out. 700000 appears in no expected booking, as every line
    // there gets the account of its rubric.
    template <class T>
    void Facturen(T* form, const char* boek)
    {
        form->ESchooljaar->setText(S("2025"));
        ASSERT_TRUE(form->SEDetailboek->LookupText(S(boek)));
        ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
        form->EDirectory->setText(FMap.path());
        form->EStandaard->setText(S("700000"));
    }

    QString Pad(const char* naam) const { return FMap.path() + QDir::separator() + S(naam); }
    // Keeps the closing separator, because the messages print folder, separator, a blank and then
    // the file name.
    QString Map() const { return FMap.path() + QDir::separator(); }

    // Removed with the fixture, and gtest makes a new fixture for each test, so a file found here
    // was written by the running test.
    QTemporaryDir FMap;
};

// Peeters's line in both layouts of the pupils' export.
QStringList PeetersVelden(int aantal, const char* code)
{
    // The values follow from the rows set in PrepareServer. The name still has its ";", which the
    // semicolon test replaces itself.
    QStringList v = Velden(aantal, {{1, "1"}, {5, "Peeters;Smet"}, {6, "Lotte"}, {8, "Sint-Martens-Latemsesteenweg a"},
                                    {9, "9000"}, {10, "Gent"}, {11, "BE"}, {12, "België"}, {13, "09 111 22 33"},
                                    {33, "2"}, {36, "BAZ 30 6A 2026"}, {37, "400000"}, {40, "012345678901"}});
    v[1] = S(code);
    // The street with its number has 45 characters. Field 8 takes the first 30, ending in "a", and
    // field 46 the other 15; the cut falls inside the word "aan" and no character is lost.
    v[45] = S("an de Leiemee 1");
    return v;
}

// Runs three exports on one form: the 60-field layout, the corporate one and the one by register
// number. Choices carry over from run to run, so the third is still corporate.
TEST_F(ExportproaccTest, PupilsGoToProAccOnceEachWithTheirStreetAndAccounts)
{
    auto* form = Open<TExpLLProAccForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export ProAcc-Leerlingen"));
    EXPECT_EQ(form->Toepassing, S("ExportLLProAcc"));
    EXPECT_EQ(form->Sep, S("\t"));
    EXPECT_FALSE(form->EKlanten->isHidden());
    EXPECT_EQ(form->RGProAcc()->ItemIndex(), 0);
    Klanten(form, "BAZ", QDate(2025, 9, 1));
    // The blanks around the account must be trimmed: field 37 is expected as "400000".
    form->EKlanten->setText(S(" 400000 "));
    form->EKenmerk->setText(S("L"));
    // Emptied before each export, so the texts checked afterwards belong to that run alone.
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{Map() + S(" Klanten.txt staat klaar. Aantal leerlingen : 12")});
    const QList<QByteArray> lijnen = Lijnen(Lees(Pad("Klanten.Txt")), "\r");
    // Twelve pupils and the closing line.
    ASSERT_EQ(lijnen.size(), 13);
    // Peeters has two career lines and comes once; the file ends in "99".
    EXPECT_EQ(T(lijnen.last()), T(QByteArray("99\r")));
    // Takes the second field of every line, so a position in `codes` is also the position in
    // `lijnen`. The closing line has no tab and gives an empty string.
    QStringList codes;
    for (const QByteArray& l : lijnen)
        codes << Win1252::Decode(l).section(QLatin1Char('\t'), 1, 1);
    EXPECT_EQ(codes.count(S("L1")), 1);
    // Lines do not follow the pupil number; number 7 comes first, as it does in the list of pupils
    // left out below.
    EXPECT_EQ(codes.first(), S("L7"));
    // Leaves the closing line out. 59 tabs make 60 fields, and the absence of LF shows that the CR
    // stands alone.
    for (const QByteArray& l : lijnen.mid(0, 12)) {
        EXPECT_FALSE(l.contains('\n'));
        EXPECT_EQ(l.count('\t'), 59);
    }
    EXPECT_EQ(T(lijnen.at(codes.indexOf(S("L1")))), T(ProAcc(PeetersVelden(60, "L1"))));
    // A Belgian IBAN, a foreign one and an old account.
    QStringList jacobs = Velden(60, {{1, "1"}, {2, "L4"}, {5, "Jacobs"}, {6, "Lars"}, {8, "Dorpsstraat 4"},
                                     {9, "9000"}, {10, "Gent"}, {11, "BE"}, {12, "België"}, {19, "734012345681"},
                                     {33, "2"}, {36, "BAZ 30 6A 2026"}, {37, "400000"}, {52, "BE36734012345681"},
                                     {53, "KREDBEBB"}});
    EXPECT_EQ(T(lijnen.at(codes.indexOf(S("L4")))), T(ProAcc(jacobs)));
    // The line still ends in its CR, which stays attached to the last field after the split. The
    // fields read here come before it.
    const QStringList willems = Win1252::Decode(lijnen.at(codes.indexOf(S("L6")))).split(QLatin1Char('\t'));
    EXPECT_EQ(willems.at(18), QString());
    EXPECT_EQ(willems.at(51), S("FR7630006000011234567890189"));
    EXPECT_EQ(willems.at(52), S("BNPAFRPP"));
    const QStringList maes = Win1252::Decode(lijnen.at(codes.indexOf(S("L3")))).split(QLatin1Char('\t'));
    // The old account 734-0123456-81 loses its dashes. No IBAN is made from it, so the BIC stays
    // out as well.
    EXPECT_EQ(maes.at(18), S("734012345681"));
    EXPECT_EQ(maes.at(51), QString());
    EXPECT_EQ(maes.at(52), QString());
    EXPECT_EQ(maes.at(7), S("Dorpsstraat 3/A"));

    // Corporate: 56 fields with the IBAN in 47 and 48.
    form->RGProAcc()->Item(1)->setChecked(true);
    FDialogs.Clear();
    form->BExport->click();
    const QList<QByteArray> corporate = Lijnen(Lees(Pad("Klanten.Txt")), "\r");
    // Again 13 lines, so a second export replaces the file and does not add to it.
    ASSERT_EQ(corporate.size(), 13);
    // Finds the pupil at the position of the first run, which relies on both layouts writing the
    // pupils in the same order.
    const QStringList jacobsC = Win1252::Decode(corporate.at(codes.indexOf(S("L4")))).split(QLatin1Char('\t'));
    ASSERT_EQ(jacobsC.size(), 56);
    EXPECT_EQ(jacobsC.at(46), S("BE36734012345681"));
    EXPECT_EQ(jacobsC.at(47), S("KREDBEBB"));

    // By register number the pupils without one are left out and listed.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '1234567' WHERE IU_LEERLING_FK = 1"));
    form->RGIdenCode->Item(1)->setChecked(true);
    FDialogs.Clear();
    form->BExport->click();
    // The list of pupils left out comes first, the message that the file is ready second.
    ASSERT_EQ(FDialogs.Texts().size(), 2);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(
        S("Volgende leerlingen werden niet opgenomen omdat er geen stamboeknummer is gevonden : (7) Claes Marie/(10) "
          "De Smet Jules/")))
        << FDialogs.Texts().at(0).toStdString();
    // With one of the twelve written, eleven are left out. Ten slashes fit a separator between the
    // names with none after the last.
    EXPECT_EQ(FDialogs.Texts().at(0).count(QLatin1Char('/')), 10);
    EXPECT_EQ(FDialogs.Texts().at(1), Map() + S(" Klanten.txt staat klaar. Aantal leerlingen : 1"));
    const QList<QByteArray> stamboek = Lijnen(Lees(Pad("Klanten.Txt")), "\r");
    ASSERT_EQ(stamboek.size(), 2);
    // The tag goes before the register number too; "L" and seven digits just fill the eight
    // characters of a code.
    EXPECT_TRUE(stamboek.first().startsWith("1\tL1234567\t"));
}

// The same pupils as in the tab-separated export, so only the differences count: separator, line
// end, no closing line and the replaced ";".
TEST_F(ExportproaccTest, VeniceWritesCrLfLinesWithoutSemicolonsInFields)
{
    auto* form = Open<TExpLLProAccVeniceForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Venice-Leerlingen"));
    EXPECT_EQ(form->Toepassing, S("ExportLLVenice"));
    EXPECT_EQ(form->Sep, S(";"));
    Klanten(form, "BAZ", QDate(2025, 9, 1));
    form->EKlanten->setText(S("400000"));
    form->EKenmerk->setText(S("L"));
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{Map() + S(" Klanten.txt staat klaar. Aantal leerlingen : 12")});
    const QByteArray bestand = Lees(Pad("Klanten.Txt"));
    const QList<QByteArray> lijnen = Lijnen(bestand, "\r\n");
    // No closing line; every line 60 fields.
    ASSERT_EQ(lijnen.size(), 12);
    for (const QByteArray& l : lijnen)
        EXPECT_EQ(l.count(';'), 59);
    QStringList peeters = PeetersVelden(60, "L1");
    // Only the name differs from the tab version. Replaced in the expectation by hand, since
    // Venice() joins the fields as they are.
    peeters[4] = S("Peeters.Smet");
    EXPECT_TRUE(lijnen.contains(Venice(peeters)));
    EXPECT_FALSE(bestand.contains('\t'));
}

TEST_F(ExportproaccTest, StaffAreWrittenByTheirCodeAndTheSettingsKeepTheLayout)
{
    {
        // Written in a scope of its own before the form is opened, so the form finds layout 1 when
        // it loads its settings.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("ExportPSProAcc"), S("ProAcc"), 1);
        ini.UpdateFile();
    }
    auto* form = Open<TExpPSProAccForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export ProAcc-Personeel"));
    EXPECT_EQ(form->RGProAcc()->ItemIndex(), 1);
    EXPECT_TRUE(form->RGIdenCode->isHidden());
    Klanten(form, "BAZ", QDate(2000, 1, 1));
    FDialogs.Clear();
    form->BExport->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(Map() + S(" Klanten.txt staat klaar. Aantal personeelsleden : ")))
        << FDialogs.Texts().at(0).toStdString();
    const QList<QByteArray> lijnen = Lijnen(Lees(Pad("Klanten.Txt")), "\r");
    ASSERT_GE(lijnen.size(), 2);
    EXPECT_EQ(T(lijnen.last()), T(QByteArray("99\r")));
    // The checks on this person sit behind a condition and would pass unnoticed if the code never
    // turned up. The flag makes its absence a failure.
    bool dewilde = false;
    for (const QByteArray& l : lijnen.mid(0, lijnen.size() - 1)) {
        // Dropping the CR first keeps it out of the last field.
        const QStringList v = Win1252::Decode(l.chopped(1)).split(QLatin1Char('\t'));
        ASSERT_EQ(v.size(), 56);
        // Staff get the bare institution code here, where pupils have further values behind it.
        // They also have no direct-debit number and no second street part.
        EXPECT_EQ(v.at(35), S("BAZ"));
        EXPECT_EQ(v.at(39), QString());
        EXPECT_EQ(v.at(45), QString());
        if (v.at(1) == QLatin1String("BDW")) {
            dewilde = true;
            EXPECT_EQ(v.at(7), S("Molenstraat 17/B"));
            EXPECT_EQ(v.at(18), S("063123456783"));
            EXPECT_EQ(v.at(46), S("BE14063123456783"));
            EXPECT_EQ(v.at(47), S("GKCCBEBB"));
        }
    }
    EXPECT_TRUE(dewilde);
    form->RGProAcc()->Item(0)->setChecked(true);
    form->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // Reads the settings afresh with 1 as default, so a missing key fails just like an unsaved
    // choice.
    EXPECT_EQ(ini.ReadInteger(S("ExportPSProAcc"), S("ProAcc"), 1), 0);
}

TEST_F(ExportproaccTest, StaffToVeniceAndParticipantsThroughTheirAction)
{
    auto* venice = Open<TExpPSProAccVeniceForm>();
    ASSERT_NE(venice, nullptr);
    EXPECT_EQ(venice->Caption(), S("Fact : Extra-Export andere-Export Venice-Personeel"));
    // Changed while the form is already open: the new name must show up in the file, so the data
    // are read at export time.
    Exec(S("UPDATE PERSONEEL SET PS_NAAM = 'De;Wilde' WHERE PS_ID = 2"));
    Klanten(venice, "BAZ", QDate(2000, 1, 1));
    FDialogs.Clear();
    venice->BExport->click();
    const QByteArray bestand = Lees(Pad("Klanten.Txt"));
    EXPECT_TRUE(bestand.endsWith("\r\n"));
    EXPECT_FALSE(bestand.contains("99\r"));
    // Covers fields 2 to 6 in one go: code, two empty fields, then the name with its ";" replaced,
    // and the first name.
    EXPECT_TRUE(bestand.contains(";BDW;;;De.Wilde;Bart;")) << bestand.toStdString();
    // A foreign IBAN of 13 digits or more: no Belgian number, the IBAN whole.
    Exec(S("UPDATE PERSONEEL SET PS_BANKREKENING = 'DE89370400440532013000', PS_BANKREKENINGBIC = 'COBADEFFXXX' "
           "WHERE PS_ID = 4"));
    ASSERT_TRUE(venice->SEInstelling->LookupText(S("SMZ")));
    FDialogs.Clear();
    venice->BExport->click();
    const QByteArray smz = Lees(Pad("Klanten.Txt"));
    // Finds the record by its first two fields, the fixed 1 and the staff code.
    const qsizetype coppens = smz.indexOf("1;PCO;");
    ASSERT_GE(coppens, 0) << smz.toStdString();
    // Takes the bytes up to the CR LF without including it, so the last field is free of it.
    const QStringList v = Win1252::Decode(smz.mid(coppens, smz.indexOf("\r\n", coppens) - coppens)).split(QLatin1Char(';'));
    ASSERT_EQ(v.size(), 60);
    // The digits of a foreign IBAN must not be mistaken for a Belgian account, however many there
    // are.
    EXPECT_EQ(v.at(18), QString());
    EXPECT_EQ(v.at(51), S("DE89370400440532013000"));
    EXPECT_EQ(v.at(52), S("COBADEFFXXX"));

    auto* form = Open<TExpCursistProAccForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra - Export andere - Export ProAcc - Vwo-cursisten"));
    EXPECT_EQ(form->Toepassing, S("ExportCursistProAcc"));
    EXPECT_TRUE(form->EKlanten->isHidden());
    EXPECT_TRUE(form->RGIdenCode->Item(1)->isHidden());
    // The action waits for a folder, an institution and a date.
    form->EDirectory->clear();
    EXPECT_FALSE(Enabled(form, "AFetch"));
    EXPECT_FALSE(form->BExport->isEnabled());
    ASSERT_TRUE(form->SEInstelling->LookupText(S("ZCV")));
    form->EDatum->setDate(QDate(2000, 1, 1));
    // Institution and date are filled but the folder is not, so the action stays off; the folder
    // below is the last condition.
    EXPECT_FALSE(Enabled(form, "AFetch"));
    form->EDirectory->setText(FMap.path());
    ASSERT_TRUE(Enabled(form, "AFetch"));
    form->EKlanten->setText(S("400001"));
    FDialogs.Clear();
    form->BExport->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(Map() + S(" Klanten.txt staat klaar. Aantal cursisten : ")));
    const QList<QByteArray> lijnen = Lijnen(Lees(Pad("Klanten.Txt")), "\r");
    ASSERT_GE(lijnen.size(), 2);
    EXPECT_EQ(T(lijnen.last()), T(QByteArray("99\r")));
    const QStringList eerste = Win1252::Decode(lijnen.first().chopped(1)).split(QLatin1Char('\t'));
    ASSERT_EQ(eerste.size(), 60);
    // An exact match, blanks included: the code is followed by four here, while staff get it
    // without any.
    EXPECT_EQ(eerste.at(35), S("ZCV    "));
    // The hidden central account is written all the same.
    EXPECT_EQ(eerste.at(36), S("400001"));
    EXPECT_EQ(eerste.at(45), QString());

    // Participants without a register number are named as such.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = NULL WHERE IU_ID = (SELECT VWI_INUIT_FK FROM VWOINSCHRIJVING "
           "WHERE VWI_ID = 97401)"));
    // Set from code, since the choice itself is hidden on this screen.
    form->RGIdenCode->SetItemIndex(1);
    FDialogs.Clear();
    Trigger(form, "AFetch");
    // A message that the file is ready may follow, so only the first text is checked.
    ASSERT_GE(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(
        S("Volgende cursisten werden niet opgenomen omdat er geen stamboeknummer is gevonden : (")))
        << FDialogs.Texts().at(0).toStdString();
}

// The booking lines of Peeters's invoice (three rubrics) and Janssens's.
TEST_F(ExportproaccTest, InvoicesGoToProAccAsOneLinePerBooking)
{
    auto* form = Open<TExpFacProAccForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export ProAcc-Facturen boekhoudkundig"));
    EXPECT_EQ(form->Toepassing, S("ExportFacProAcc"));
    EXPECT_TRUE(form->EKlanten->isHidden());
    EXPECT_FALSE(form->EAnalytisch->isHidden());
    EXPECT_EQ(form->EAnalytisch->maxLength(), 15);
    EXPECT_FALSE(form->RGKenmerkBijCodeKlant->isHidden());
    Facturen(form, "D1");
    // Fills the journal so that only the period is missing, which has a message of its own. Below
    // it is the other way round, and the general message appears.
    form->EDagboek->setText(S("12"));
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve Periode bij boekhouding in te vullen")});
    // A refused export must not leave a file behind.
    EXPECT_FALSE(QFile::exists(Pad("Verkopen.Txt")));
    form->EPer->setText(S(" 11 "));
    form->EDagboek->clear();
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    // The journal takes digits only.
    Typing::Type(form->EDagboek, S("1x2"));
    // The text is typed key by key because setText does not pass through a field's validator. Of
    // "1x2" only the digits remain.
    EXPECT_EQ(form->EDagboek->text(), S("12"));
    form->EAnalytisch->setText(S("ANA"));
    FDialogs.Clear();
    form->Export->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    // The total adds up the bookings, not the document totals: 380,00 + 75,00 - 1000,50 + 320,00 =
    // -225,50.
    EXPECT_EQ(FDialogs.Texts().at(0),
              S("Verkopen.txt staat klaar in de gekozen map. Aantal documenten : 2. Totaal bedrag : -225,50. Opgelet : "
                "alvorens te importeren naar de boekhouding, wil eerst voor alle zekerheid een backup maken van uw "
                "boekhouding !"));
    const QList<QByteArray> lijnen = Lijnen(Lees(Pad("Verkopen.Txt")), "\r");
    // Three bookings of the first invoice, one of the second and the closing line.
    ASSERT_EQ(lijnen.size(), 5);
    // Builds an expected booking line. The document total stands in fields 11 to 13 of each line
    // and the booking's own amount in field 29.
    auto lijn = [](const char* soort, const char* code, const char* nummer, const char* totaal, const char* rekening,
                   const char* bedrag, const char* naam, const char* ogm) {
        return ProAcc(Velden(38, {{1, soort}, {2, code}, {3, "12"}, {4, nummer}, {5, "281125"}, {6, "11"},
                                  {8, "281225"}, {9, "EUR"}, {10, "1,000000"}, {11, totaal}, {12, totaal},
                                  {13, totaal}, {27, rekening}, {28, "ANA"}, {29, bedrag}, {30, "0,00"},
                                  {31, "0,00"}, {33, naam}, {35, ogm}}));
    };
    // The first booking of a document has kind 1, the next ones 3. Number 5120001 is the last
    // seven digits of 2025120001, and the message adds two check digits to the full number:
    // 2025120001 modulo 97 is 76.
    EXPECT_EQ(T(lijnen.at(0)), T(lijn("1", "1", "5120001", "455,00", "700100", "380,00", "Peeters;Smet", "202512000176")));
    EXPECT_EQ(T(lijnen.at(1)), T(lijn("3", "1", "5120001", "455,00", "700200", "75,00", "Peeters;Smet", "202512000176")));
    EXPECT_EQ(T(lijnen.at(2)), T(lijn("3", "1", "5120001", "455,00", "701000", "-1000,50", "Peeters;Smet", "202512000176")));
    EXPECT_EQ(T(lijnen.at(3)), T(lijn("1", "2", "5120002", "320,00", "700200", "320,00", "Janssens", "202512000277")));
    EXPECT_EQ(T(lijnen.at(4)), T(QByteArray("99\r")));

    // Credit notes start with kind 2; Corporate moves the message to 26.
    form->RGProAcc->Item(1)->setChecked(true);
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("C1")));
    FDialogs.Clear();
    form->Export->trigger();
    const QList<QByteArray> credit = Lijnen(Lees(Pad("Verkopen.Txt")), "\r");
    ASSERT_EQ(credit.size(), 4);
    const QStringList eerste = Win1252::Decode(credit.first().chopped(1)).split(QLatin1Char('\t'));
    // The corporate layout has 40 fields here against 38, and the amounts of a credit note keep
    // their minus sign.
    ASSERT_EQ(eerste.size(), 40);
    EXPECT_EQ(eerste.at(0), S("2"));
    EXPECT_EQ(eerste.at(10), S("-38,00"));
    EXPECT_EQ(eerste.at(25), S("202514000194"));
    // Field 35, which held the message in the other layout, must now be empty.
    EXPECT_EQ(eerste.at(34), QString());
}

TEST_F(ExportproaccTest, VeniceWritesOneRecordPerDocumentWithTheOppositeSign)
{
    auto* form = Open<TExpFacProAccVeniceForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Venice-Facturen"));
    EXPECT_EQ(form->Toepassing, S("ExportFacVenice"));
    EXPECT_TRUE(form->EAnalytisch->isHidden());
    EXPECT_TRUE(form->RGKenmerkBijCodeKlant->isHidden());
    Facturen(form, "D1");
    form->EPer->setText(S("11"));
    // This journal accepts more than digits; its ";" has to become "." like the one in a name.
    form->EDagboek->setText(S("VK;1"));
    FDialogs.Clear();
    form->Export->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    // The sign is reversed only in the file. The message gives the same total as the other invoice
    // export.
    EXPECT_TRUE(FDialogs.Texts().at(0).contains(S("Aantal documenten : 2. Totaal bedrag : -225,50.")));
    const QList<QByteArray> records = Lijnen(Lees(Pad("Verkopen.Txt")), "\r\n");
    // One record per document and no closing line. Thirteen fields about the document come first,
    // then account, reversed amount and name for each booking, then "End": 13 + 3 x 3 + 1 = 23
    // fields for the first invoice.
    ASSERT_EQ(records.size(), 2);
    // Nine line fields; the name's ";" written as "." (and the journal's).
    EXPECT_EQ(T(records.at(0)), T(Venice({S("1"), S("F"), S("VK.1"), S("120001"), S("281125"), S("11"), S("281225"),
                                     S("EUR"), S("1,000000"), S("455,00"), S("455,00"), S("0,00"), S("202512000176"),
                                     S("700100"), S("-380,00"), S("Peeters.Smet"), S("700200"), S("-75,00"),
                                     S("Peeters.Smet"), S("701000"), S("1000,50"), S("Peeters.Smet"), S("End")})));
    // A single booking gives 13 + 3 + 1 = 17 fields. The number keeps six digits here: 120002 out
    // of 2025120002.
    EXPECT_EQ(T(records.at(1)), T(Venice({S("2"), S("F"), S("VK.1"), S("120002"), S("281125"), S("11"), S("281225"),
                                     S("EUR"), S("1,000000"), S("320,00"), S("320,00"), S("0,00"), S("202512000277"),
                                     S("700200"), S("-320,00"), S("Janssens"), S("End")})));

    // Credit notes: the total negated, the lines as they are.
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("C1")));
    FDialogs.Clear();
    form->Export->trigger();
    const QList<QByteArray> credit = Lijnen(Lees(Pad("Verkopen.Txt")), "\r\n");
    ASSERT_EQ(credit.size(), 3);
    // Two bytes go, as this line end is CR LF.
    const QStringList eerste = Win1252::Decode(credit.first().chopped(2)).split(QLatin1Char(';'));
    ASSERT_EQ(eerste.size(), 17);
    EXPECT_EQ(eerste.at(1), S("C"));
    // The stored total of -38,00 is written as 38,00, while the amount of the booking at index 14
    // stays negative.
    EXPECT_EQ(eerste.at(9), S("38,00"));
    EXPECT_EQ(eerste.at(14), S("-38,00"));
}

TEST_F(ExportproaccTest, TheDetailedExportWritesEveryArticleLine)
{
    // Gives the second pupil a box, to be seen as "Dorpsstraat 2/B2" in the last article line.
    Exec(S("UPDATE LEERLINGADRES SET LA_STRAATBUS = 'B2' WHERE LA_ID = 2"));
    auto* form = Open<TExpFacProAccCommForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export ProAcc-Facturen gedetailleerd"));
    EXPECT_EQ(form->Toepassing, S("ExportFacProAcc"));
    // Checks in one loop the fields this screen does not use; the object name tells which one
    // failed.
    for (QWidget* verborgen : std::initializer_list<QWidget*>{form->EDagboek, form->EAnalytisch, form->RGTegenboeking,
                                                              form->RGKenmerkBijCodeKlant, form->EKlanten})
        EXPECT_TRUE(verborgen->isHidden()) << verborgen->objectName().toStdString();
    Facturen(form, "D1");
    FDialogs.Clear();
    form->Export->trigger();
    // The job's own count must agree with the number of documents in the message.
    EXPECT_EQ(form->JobData.at(5), QVariant(2));
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("QumoFact.txt staat klaar in de gekozen map. Aantal documenten : 2. Opgelet : alvorens te "
                            "importeren naar de facturatie, wil eerst voor alle zekerheid een backup maken van uw "
                            "facturatiedossier !")});
    const QList<QByteArray> lijnen = Lijnen(Lees(Pad("QumoFact.Txt")), "\r");
    // Four article lines and the closing line.
    ASSERT_EQ(lijnen.size(), 5);
    auto lijn = [](const char* soort, const char* nummer, const char* code, const char* ogm, const char* rubriek,
                   const char* omschrijving, const char* aantal, const char* prijs, const char* rekening,
                   const char* naam, const char* voornaam, const char* straat) {
        // Quantity and unit price go in fields 20 and 21 without superfluous zeros; there is no
        // line amount among the filled fields.
        QStringList v = Velden(39, {{1, soort}, {2, "F"}, {3, "FACT"}, {4, nummer}, {5, code}, {6, "281125"},
                                    {7, ogm}, {9, "EUR"}, {10, "1"}, {11, "2"}, {14, "281225"}, {18, rubriek},
                                    {19, omschrijving}, {20, aantal}, {21, prijs}, {22, "0"}, {23, "0"},
                                    {24, rekening}, {31, naam}, {32, voornaam}, {34, straat}, {35, "9000"},
                                    {36, "Gent"}, {37, "BE"}, {38, "België"}});
        // A tab also follows the last field, so the 39 fields are closed by 39 tabs before the CR.
        return Win1252::Encode(v.join(QLatin1Char('\t')) + S("\t\r"));
    };
    EXPECT_EQ(T(lijnen.at(0)), T(lijn("1", "5120001", "1", "202512000176", "UITST", "Schoolreis", "1", "380", "700100",
                                 "Peeters;Smet", "Lotte", "Sint-Martens-Latemsesteenweg a")));
    EXPECT_EQ(T(lijnen.at(1)), T(lijn("3", "5120001", "1", "202512000176", "MAALT", "Werkboek", "3", "25", "700200",
                                 "Peeters;Smet", "Lotte", "Sint-Martens-Latemsesteenweg a")));
    // The price is -333,5 and the quantity 3. Only the first 30 characters of the street are
    // expected; the rest has no field in this line.
    EXPECT_EQ(T(lijnen.at(2)), T(lijn("3", "5120001", "1", "202512000176", "BOEK", "Zwemmen", "3", "-333,5", "701000",
                                 "Peeters;Smet", "Lotte", "Sint-Martens-Latemsesteenweg a")));
    EXPECT_EQ(T(lijnen.at(3)), T(lijn("1", "5120002", "2", "202512000277", "MAALT", "Middagmalen", "2", "160", "700200",
                                 "Janssens", "Wout", "Dorpsstraat 2/B2")));
    EXPECT_EQ(T(lijnen.at(4)), T(QByteArray("99\r")));
}

} // namespace
