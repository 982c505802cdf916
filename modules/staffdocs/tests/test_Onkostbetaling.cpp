// The bank files of the expense allowances from fixture rows: the SEPA
// document element by element and against the official schema, the
// 128-character records byte for byte, the ordering party of a school and of
// a governing body, the check of the staff accounts, and the checks that
// stop a file before it is written.

#include "Onkostbetaalopdracht.h"
#include "Onkostbetaling.h"
#include "Onkostrijen.h"

#include "Moduletest.h"
#include "Testtools.h"
#include "Xmlschema.h"
#include "formats/Coda128.h"
#include "formats/Sepaoverschrijving.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace Onkostrijen;
using Onkostbetaling::TOpdrachtgever;
using Onkostbetaling::TPersoneelAdres;

// Hour, minute and second each have one digit here, so the expected CreDtTm of 2026-12-17T08:05:09
// also proves the zero padding. The date serves as execution date too.
const QDateTime cAanmaak(QDate(2026, 12, 17), QTime(8, 5, 9));

// Four rows: two to pay (one foreign, without BIC), one of zero, one negative.
QList<TRij> VierRijen()
{
    // Tests pick rows by position: [1] is the zero amount, [2] the negative one and mid(0, 3)
    // drops the foreign account, so the order must stay. The spaces in the first IBAN are
    // deliberate: both files are expected to hold it without them.
    return {{11, "Wouters", "Karel", 12.50, "BE36 7340 1234 5681", "KREDBEBB"},
            {12, "Jacobs", "Ilse", 0, "BE46063000000136", "GKCCBEBB"},
            {13, "Maes", "Sofie", -5, "BE69001000000278", ""},
            {14, "Peeters", "Jan", 100, "DE89370400440532013000", ""}};
}

// The Coda fields differ from the plain ones in the address: Straat has no box, CodaAdres ends in
// "/A". That shows which set a file was filled from: the SEPA test expects "Schoolstraat 12", the
// begin record "Schoolstraat 12/A".
TOpdrachtgever School()
{
    TOpdrachtgever o;
    o.Naam = S("Basisschool De Zonnebloem");
    o.Straat = S("Schoolstraat 12");
    o.Gemeente = S("Gentbrugge");
    o.Land = S("BE");
    o.Postcode = S("9050");
    o.Instellingsnummer = S("012345");
    o.CodaNaam = S("Basisschool De Zonnebloem");
    o.CodaAdres = S("Schoolstraat 12/A");
    o.CodaLokaliteit = S("Gentbrugge");
    o.CodaPostcode = S("9050");
    return o;
}

TPersoneelAdres Adres(qint64 psID)
{
    // The stray spaces around the postcode and the country must be gone in the document: "9000 "
    // and "Gent" become the line "9000 Gent", " BE " becomes BE.
    if (psID == 11)
        return {S("Kerkstraat"), S("4"), S("b"), S("9000 "), S("Gent"), S(" BE ")};
    // Any other staff member gets an address with every part empty, which must leave out the whole
    // PstlAdr element, as for row 14.
    return {};
}

// The file name matters even when nothing is saved: the message id is taken from it without folder
// and extension, so "/tmp/betaling.XML" gives MsgId "betaling".
Onkostbetaling::TSepaGegevens Gegevens(const QString& bestand = S("/tmp/betaling.XML"))
{
    Onkostbetaling::TSepaGegevens g;
    g.Opdrachtgever = School();
    g.DebiteurIban = S("BE36734012345681");
    g.Bic = S("KREDBEBB");
    g.Mededeling = S("Onkosten november");
    g.Bestandsnaam = bestand;
    g.Aanmaak = cAanmaak;
    g.Uitvoering = cAanmaak.date();
    return g;
}

// Every element with a text, as its path below CstmrCdtTrfInitn and the text.
QStringList Elementen(const QByteArray& xml)
{
    QStringList result;
    // The stack of open elements, from the root down to the current one; each start element pushes
    // a name and each end element pops one.
    QStringList pad;
    QString tekst;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pad << r.name().toString();
            // Clearing at each start and end tag keeps a text with its own element: a container
            // whose children had texts adds no entry of its own when it closes.
            tekst.clear();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Whitespace between tags is skipped, so the indentation of the document never counts
            // as a text.
            tekst = r.text().toString();
        } else if (r.isEndElement()) {
            // The first two levels are the same for every entry and are cut off:
            // Document/CstmrCdtTrfInitn/GrpHdr/MsgId is listed as "GrpHdr/MsgId=betaling".
            // Elements without text and attributes do not show up in the list, so tests that care
            // about those look at the raw bytes.
            if (!tekst.isEmpty())
                result << pad.mid(2).join(QLatin1Char('/')) + S("=") + tekst;
            tekst.clear();
            pad.removeLast();
        }
    }
    // The reader is also at its end after a parse error, so without this check a broken document
    // would just give a shorter list.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return result;
}

QString Vast(const QString& tekst, int breedte)
{
    // The last argument makes it cut as well as pad, so the result has exactly the given width; an
    // empty text gives a field of spaces.
    return tekst.leftJustified(breedte, QLatin1Char(' '), true);
}

QString Getal(qint64 waarde, int breedte)
{
    // Zeros fill from the left: 1250 in 12 positions is "000000001250". A number wider than the
    // field is not cut and would shift the rest of the record.
    return QStringLiteral("%1").arg(waarde, breedte, 10, QLatin1Char('0'));
}

// A record "1" as the format lays it out.
QString Record1(int volgnummer, const char* rekening, qint64 centen, const char* naam, const QString& mededeling)
{
    // The widths add up to 128: 1 + 4 + 8 + 10 + 12 + 12 + 26 + 1 + 53 + 1. The account is put in
    // without padding, so callers must pass exactly its 12 digits.
    return S("1") + Getal(volgnummer, 4) + Vast(QString(), 8) + Vast(QString(), 10) + S(rekening) + Getal(centen, 12)
           + Vast(S(naam), 26) + S("0") + Vast(mededeling, 53) + S("3");
}

QString Record2(int volgnummer, const QString& mededeling)
{
    // Again 128 characters: 1 + 4 + 1 + 26 + 4 + 22 + 53 + 1 + 16. The message field has the same
    // width as in record 1, and the number is that of the record 1 it continues.
    return S("2") + Getal(volgnummer, 4) + S("0") + Vast(QString(), 26) + Vast(QString(), 4) + Vast(QString(), 22)
           + Vast(mededeling, 53) + S("0") + Vast(QString(), 16);
}

QStringList Lijnen(const QString& bestand)
{
    QFile f(bestand);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << bestand.toStdString();
    // Latin-1 turns each byte into one character, so the length of a line in the tests is its
    // length in bytes.
    QStringList lijnen = QString::fromLatin1(f.readAll()).split(S("\r\n"));
    // The closing line end leaves one empty part after the split. Only that one is dropped, so an
    // extra blank line in the file would still change the line count.
    if (!lijnen.isEmpty() && lijnen.last().isEmpty())
        lijnen.removeLast();
    return lijnen;
}

// Fills a new shipment, writes it and reads it back as lines. Since each call starts from an empty
// shipment, a test can call it twice with the same rows and file.
QStringList Coda(TDataSet& rows, const QString& mededeling, const QString& bestand)
{
    TCodaGegevens g;
    g.rekeningnr = S("BE36734012345681");
    g.mededeling = mededeling;
    // The name is needed for the contents as well as for saving: the end record carries its first
    // 12 characters.
    g.bestandsnaam = bestand;
    TCodaZending zending;
    Onkostbetaling::VulCoda(zending, rows, School(), g, QDate(2026, 12, 17));
    zending.SaveToFile(bestand);
    return Lijnen(bestand);
}

} // namespace

TEST(Onkostbetaling, TheSepaFileHoldsOnlyThePositiveRowsInTheOrderOfTheFormat)
{
    auto rows = Rijen(VierRijen());
    rows->Next(); // the current row stays where the user left it
    TSepaOverschrijvingBestand sepa;
    // Filling has to visit every row, whatever the current one is, and then return to it: row 11
    // lies before the cursor and still has to be in the file, while the next check finds the
    // cursor on 12 again.
    Onkostbetaling::VulSepa(sepa, *rows, Gegevens(), Adres);
    EXPECT_EQ(rows->FieldByName(S("PS_ID"))->AsInteger(), 12);
    const QByteArray xml = sepa.CreateDocument();
    // The lists are compared in order because the schema prescribes a sequence of elements.
    // EndToEndId is the staff id with a running number over the paid rows only: row 14 is the
    // fourth row but the second payment, hence "14-2".
    EXPECT_EQ(Elementen(xml),
              (QStringList{S("GrpHdr/MsgId=betaling"),
                           S("GrpHdr/CreDtTm=2026-12-17T08:05:09"),
                           S("GrpHdr/NbOfTxs=2"),
                           S("GrpHdr/InitgPty/Nm=Basisschool De Zonnebloem"),
                           S("PmtInf/PmtInfId=012345"),
                           S("PmtInf/PmtMtd=TRF"),
                           S("PmtInf/BtchBookg=true"),
                           S("PmtInf/PmtTpInf/SvcLvl/Cd=SEPA"),
                           S("PmtInf/ReqdExctnDt=2026-12-17"),
                           S("PmtInf/Dbtr/Nm=Basisschool De Zonnebloem"),
                           S("PmtInf/Dbtr/PstlAdr/Ctry=BE"),
                           S("PmtInf/Dbtr/PstlAdr/AdrLine=Schoolstraat 12"),
                           S("PmtInf/Dbtr/PstlAdr/AdrLine=9050 Gentbrugge"),
                           S("PmtInf/DbtrAcct/Id/IBAN=BE36734012345681"),
                           S("PmtInf/DbtrAgt/FinInstnId/BIC=KREDBEBB"),
                           S("PmtInf/ChrgBr=SLEV"),
                           S("PmtInf/CdtTrfTxInf/PmtId/EndToEndId=11-1"),
                           S("PmtInf/CdtTrfTxInf/Amt/InstdAmt=12.5"),
                           S("PmtInf/CdtTrfTxInf/CdtrAgt/FinInstnId/BIC=KREDBEBB"),
                           S("PmtInf/CdtTrfTxInf/Cdtr/Nm=Wouters Karel"),
                           S("PmtInf/CdtTrfTxInf/Cdtr/PstlAdr/Ctry=BE"),
                           S("PmtInf/CdtTrfTxInf/Cdtr/PstlAdr/AdrLine=Kerkstraat 4 b"),
                           S("PmtInf/CdtTrfTxInf/Cdtr/PstlAdr/AdrLine=9000 Gent"),
                           S("PmtInf/CdtTrfTxInf/CdtrAcct/Id/IBAN=BE36734012345681"),
                           S("PmtInf/CdtTrfTxInf/RmtInf/Ustrd=Onkosten november"),
                           S("PmtInf/CdtTrfTxInf/PmtId/EndToEndId=14-2"),
                           S("PmtInf/CdtTrfTxInf/Amt/InstdAmt=100"),
                           S("PmtInf/CdtTrfTxInf/Cdtr/Nm=Peeters Jan"),
                           S("PmtInf/CdtTrfTxInf/CdtrAcct/Id/IBAN=DE89370400440532013000"),
                           S("PmtInf/CdtTrfTxInf/RmtInf/Ustrd=Onkosten november")}));
    // No empty elements: the payee without BIC has no agent, the one
    // without address no postal address.
    EXPECT_FALSE(xml.contains("<Ctry/>") || xml.contains("<AdrLine/>") || xml.contains("<BIC/>"));
    // The currency is an attribute, which Elementen does not report, so it is checked in the raw
    // bytes.
    EXPECT_TRUE(xml.contains("<InstdAmt Ccy=\"EUR\">12.5</InstdAmt>"));
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:"
                               "tech:xsd:pain.001.001.03\""));

    // The schema check takes a file, so the same document is now saved; the directory is removed
    // with its contents at the end of the test.
    QTemporaryDir dir;
    const QString bestand = dir.filePath(S("betaling.XML"));
    sepa.SaveToFile(bestand);
    EXPECT_TRUE(Xmlschema::Geldig(bestand, "/sepa/pain.001.001.03.xsd"));
}

TEST(Onkostbetaling, AMessageOnlyWhenThereIsOneAndTextsCutToTheirFields)
{
    auto rows = Rijen({{11, "Wouters", "Karel", 1, "BE36734012345681", ""}});
    // 40 characters before the extension, against the 35 the message id may have.
    Onkostbetaling::TSepaGegevens g = Gegevens(S("/tmp/") + QString(40, QLatin1Char('m')) + S(".XML"));
    // A message of spaces only counts as no message, so RmtInf must be absent altogether.
    g.Mededeling = S("   ");
    // The name of the debtor is cut from 80 characters to 70.
    g.Opdrachtgever.Naam = QString(80, QLatin1Char('n'));
    TSepaOverschrijvingBestand sepa;
    Onkostbetaling::VulSepa(sepa, *rows, g, Adres);
    const QStringList e = Elementen(sepa.CreateDocument());
    EXPECT_TRUE(e.contains(S("GrpHdr/MsgId=") + QString(35, QLatin1Char('m'))));
    EXPECT_TRUE(e.contains(S("PmtInf/Dbtr/Nm=") + QString(70, QLatin1Char('n'))));
    EXPECT_FALSE(e.join(QLatin1Char(' ')).contains(S("RmtInf")));
    // Ten characters over the 140 that fit in Ustrd; the rest is dropped, not moved to a second
    // element.
    g.Mededeling = QString(150, QLatin1Char('x'));
    Onkostbetaling::VulSepa(sepa, *rows, g, Adres);
    EXPECT_TRUE(Elementen(sepa.CreateDocument()).contains(S("PmtInf/CdtTrfTxInf/RmtInf/Ustrd=") + QString(140, QLatin1Char('x'))));
}

TEST(Onkostbetaling, TheSepaFileNameEndsInXmlFromTheFirstDotOfItsFilePart)
{
    // Only the file part is searched for a dot: "uit.v2" keeps its own, while "betaling.dec.xml"
    // is cut at the first one and loses both extensions. A name without a folder stays without
    // one.
    const struct
    {
        const char* Gekozen;
        const char* Bestand;
    } cases[] = {
        {"/tmp/uit/betaling.txt", "/tmp/uit/betaling.XML"},
        {"/tmp/uit/betaling", "/tmp/uit/betaling.XML"},
        {"/tmp/uit.v2/betaling", "/tmp/uit.v2/betaling.XML"},
        {"/tmp/uit/betaling.dec.xml", "/tmp/uit/betaling.XML"},
        {"betaling.txt", "betaling.XML"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Onkostbetaling::SepaBestandsnaam(S(c.Gekozen)), S(c.Bestand)) << c.Gekozen;
}

TEST(Onkostbetaling, TheOrderingPartyOfASchoolAndOfAGoverningBody)
{
    TQumoClientDataSet is;
    // All fields are declared up front, also SC_STRAATBUS, which stays without a value until the
    // second half of the school case.
    for (const char* veld : {"IS_NAAMGEBRUIKER", "SC_NAAM", "SC_STRAAT", "SC_STRAATNR", "SC_STRAATBUS",
                             "GM_DEELGEMEENTE", "LN_ISOCODE", "GM_POSTNUMMER", "SC_INSTELLINGSNUMMER"})
        is.FieldDefs().Add(S(veld), TFieldType::ftString, 130);
    is.CreateDataSet();
    is.Append();
    // A user's name of only spaces: the plain name then is the trimmed SC_NAAM, while CodaNaam
    // keeps the two spaces.
    is.FieldByName(S("IS_NAAMGEBRUIKER"))->SetAsString(S("  "));
    is.FieldByName(S("SC_NAAM"))->SetAsString(S(" Basisschool De Zonnebloem "));
    is.FieldByName(S("SC_STRAAT"))->SetAsString(S(" Schoolstraat "));
    is.FieldByName(S("SC_STRAATNR"))->SetAsString(S("12"));
    is.FieldByName(S("GM_DEELGEMEENTE"))->SetAsString(S(" Gentbrugge"));
    is.FieldByName(S("LN_ISOCODE"))->SetAsString(S("BE "));
    // Five characters on purpose: the postcode comes through uncut in both sets of fields.
    is.FieldByName(S("GM_POSTNUMMER"))->SetAsString(S("90501"));
    is.FieldByName(S("SC_INSTELLINGSNUMMER"))->SetAsString(S(" 012345"));
    is.Post();
    // The plain fields come out trimmed, the Coda fields untouched. So " Schoolstraat " and "12"
    // give "Schoolstraat 12" in one and " Schoolstraat  12" in the other, where the stored space
    // and the separator both remain.
    const TOpdrachtgever s = Onkostbetaling::OpdrachtgeverVanInstelling(is);
    EXPECT_EQ(QStringList({s.Naam, s.Straat, s.Gemeente, s.Land, s.Postcode, s.Instellingsnummer}),
              QStringList({S("Basisschool De Zonnebloem"), S("Schoolstraat 12"), S("Gentbrugge"), S("BE"), S("90501"),
                           S("012345")}));
    // The begin record of the 128-character file takes them as stored, the
    // box only when there is one, and no name in place of the user's name.
    EXPECT_EQ(QStringList({s.CodaNaam, s.CodaAdres, s.CodaLokaliteit, s.CodaPostcode}),
              QStringList({S("  "), S(" Schoolstraat  12"), S(" Gentbrugge"), S("90501")}));
    // The same record is changed, so the only difference from the first result is the box, which
    // is added after a slash.
    is.Edit();
    is.FieldByName(S("SC_STRAATBUS"))->SetAsString(S("A"));
    is.Post();
    EXPECT_EQ(Onkostbetaling::OpdrachtgeverVanInstelling(is).CodaAdres, S(" Schoolstraat  12/A"));

    TQumoClientDataSet im;
    // There is no country field here, yet Land is expected to be BE: for a governing body the
    // country does not come from the data.
    for (const char* veld : {"IM_NAAMGEBRUIKER", "IM_STRAAT", "IM_STRAATNR", "IM_STRAATBUS", "IM_GEMEENTE",
                             "IM_POSTNUMMER", "IM_CODE", "IM_NUMMER"})
        im.FieldDefs().Add(S(veld), TFieldType::ftString, 80);
    im.CreateDataSet();
    im.Append();
    im.FieldByName(S("IM_NAAMGEBRUIKER"))->SetAsString(S("Scholengroep Zonnedal"));
    im.FieldByName(S("IM_STRAAT"))->SetAsString(S("Kerkplein"));
    im.FieldByName(S("IM_STRAATNR"))->SetAsString(S("1"));
    im.FieldByName(S("IM_GEMEENTE"))->SetAsString(S("Gentbrugge"));
    im.FieldByName(S("IM_POSTNUMMER"))->SetAsString(S("9050"));
    im.FieldByName(S("IM_CODE"))->SetAsString(S("SGZ"));
    im.FieldByName(S("IM_NUMMER"))->SetAsString(S("123"));
    im.Post();
    // The institution number is made of two fields joined by a dash: "SGZ" and "123" give
    // "SGZ-123".
    TOpdrachtgever b = Onkostbetaling::OpdrachtgeverVanIM(im);
    EXPECT_EQ(QStringList({b.Naam, b.Straat, b.Gemeente, b.Land, b.Postcode, b.Instellingsnummer, b.CodaAdres}),
              QStringList({S("Scholengroep Zonnedal"), S("Kerkplein 1"), S("Gentbrugge"), S("BE"), S("9050"),
                           S("SGZ-123"), S("Kerkplein 1")}));
    im.Edit();
    im.FieldByName(S("IM_STRAATBUS"))->SetAsString(S("3"));
    im.Post();
    b = Onkostbetaling::OpdrachtgeverVanIM(im);
    // For a governing body the box goes into the plain street as well as into CodaAdres.
    EXPECT_EQ(b.Straat, S("Kerkplein 1/3"));
    EXPECT_EQ(b.CodaAdres, S("Kerkplein 1/3"));
}

TEST(Onkostbetaling, TheAccountCheckListsTheStaffWithoutAccountOrBic)
{
    // One row for each outcome: complete, neither account nor BIC, and only the BIC missing.
    // Jacobs therefore has to appear in both lists.
    auto rows = Rijen({{11, "Wouters", "Karel", 10, "BE36734012345681", "KREDBEBB"},
                       {12, "Jacobs", "Ilse", 10, "", ""},
                       {13, "Maes", "Sofie", 10, "BE69001000000278", ""}});
    rows->Last();
    Onkostbetaling::TRekeningControle c = Onkostbetaling::ControleerRekeningen(*rows, true);
    EXPECT_EQ(rows->FieldByName(S("PS_ID"))->AsInteger(), 13);
    EXPECT_FALSE(c.Ok());
    // One message per list that is not empty. Each name in a list is preceded by a line end, so
    // the heading can be put directly in front of it.
    EXPECT_EQ(Onkostbetaling::Meldingen(c),
              (QStringList{S("Volgende peroneelsleden hebben geen bankrekeningnummer:\r\nJacobs Ilse"),
                           S("Volgende personeelsleden hebben geen BIC code:\r\nJacobs Ilse\r\nMaes Sofie")}));
    // Without the BIC check only the account counts.
    c = Onkostbetaling::ControleerRekeningen(*rows, false);
    EXPECT_EQ(c.ZonderRekening, S("\r\nJacobs Ilse"));
    EXPECT_TRUE(c.ZonderBic.isEmpty());

    // With the BIC check off, a dataset without that field is accepted; with it on, the missing
    // field is an error and not a list of names.
    auto zonderBicVeld = Rijen({{11, "Wouters", "Karel", 10, "BE36734012345681", ""}}, false);
    EXPECT_TRUE(Onkostbetaling::ControleerRekeningen(*zonderBicVeld, false).Ok());
    try {
        Onkostbetaling::ControleerRekeningen(*zonderBicVeld, true);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Fout bij controle bankrekeningnrs. Veld niet gevonden"));
    }
}

TEST(Onkostbetaling, TheDebtorIbanPerScreen)
{
    // The variant per school drops the spaces inside the number and the text after it; the one per
    // governing body is shown here only with spaces around the number.
    EXPECT_EQ(Onkostbetaling::DebiteurIbanPerSchool(S("BE36 7340 1234 5681 extra")), S("BE36734012345681"));
    EXPECT_EQ(Onkostbetaling::DebiteurIbanPerIM(S(" BE36734012345681 ")), S("BE36734012345681"));
    // The first one differs from the good account in its last digit only, so its check digits no
    // longer match.
    for (const char* fout : {"BE36734012345682", "", "XX"}) {
        EXPECT_THROW(Onkostbetaling::DebiteurIbanPerSchool(S(fout)), Exception) << fout;
        EXPECT_THROW(Onkostbetaling::DebiteurIbanPerIM(S(fout)), Exception) << fout;
    }
}

TEST(Onkostbetaling, The128CharacterFileCountsOnlyPositiveRowsAndSplitsTheMessage)
{
    QTemporaryDir dir;
    // 53 characters just fill the message field of record 1; one more needs a record 2 for each
    // payment.
    const QString m53 = QString(53, QLatin1Char('a'));
    const QString m54 = m53 + S("b");
    // The foreign account of row 14 is replaced by a Belgian one, since it would stop the whole
    // file.
    auto rows = Rijen(VierRijen().mid(0, 3) << TRij{14, "Peeters", "Jan", 100, "BE46063000000136", ""});
    const QString bestand = dir.filePath(S("onkosten-betaling-dec.txt"));

    QStringList lijnen = Coda(*rows, m53, bestand);
    // A begin record, two payments and an end record. ASSERT, because the lines are indexed below.
    ASSERT_EQ(lijnen.size(), 4);
    for (const QString& lijn : lijnen)
        EXPECT_EQ(lijn.size(), 128) << lijn.toStdString();
    // The account is the IBAN without "BE36", and the amount is in cents: 12.50 becomes 1250.
    EXPECT_EQ(lijnen[1], Record1(1, "734012345681", 1250, "Wouters Karel", m53));
    // Numbers run over the paid rows: the zero and negative rows in between leave no gap.
    EXPECT_EQ(lijnen[2], Record1(2, "063000000136", 10000, "Peeters Jan", m53));
    // The begin record: date, bank code from the account, the account, the
    // ordering party as stored.
    const QString begin = lijnen[0];
    EXPECT_EQ(begin.left(1), S("0"));
    // Day, month and year in two digits each: 17 December 2026 is "171226".
    EXPECT_EQ(begin.mid(5, 6), S("171226"));
    EXPECT_EQ(begin.mid(11, 3), S("734"));
    // Name and address each fill 26 positions: the name has 25 characters and gets one space, the
    // address has 17 and gets nine. The postcode and the municipality follow without a gap.
    EXPECT_TRUE(begin.contains(S("734012345681Basisschool De Zonnebloem Schoolstraat 12/A         9050Gentbrugge")))
        << begin.toStdString();
    // The end record: the file name cut to 12 as its reference.
    EXPECT_EQ(lijnen[3].left(1), S("9"));
    EXPECT_TRUE(lijnen[3].contains(S("onkosten-bet"))) << lijnen[3].toStdString();
    EXPECT_FALSE(lijnen[3].contains(S("onkosten-beta")));

    lijnen = Coda(*rows, m54, bestand);
    // Six lines now: both payments have a record 1 and a record 2, between the begin and the end
    // record.
    ASSERT_EQ(lijnen.size(), 6);
    EXPECT_EQ(lijnen[1], Record1(1, "734012345681", 1250, "Wouters Karel", m53));
    // Only what did not fit goes here, the single "b", under the number of the payment it belongs
    // to.
    EXPECT_EQ(lijnen[2], Record2(1, S("b")));
    EXPECT_EQ(lijnen[3], Record1(2, "063000000136", 10000, "Peeters Jan", m53));
    EXPECT_EQ(lijnen[4], Record2(2, S("b")));
}

TEST(Onkostbetaling, AForeignStaffIbanStopsThe128CharacterFile)
{
    auto rows = Rijen(VierRijen());
    TCodaGegevens g;
    g.rekeningnr = S("BE36734012345681");
    TCodaZending zending;
    // Caught by hand because the text counts too: it must name the account at fault. The error
    // comes while filling, before anything is saved.
    try {
        Onkostbetaling::VulCoda(zending, *rows, School(), g, QDate(2026, 12, 17));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("\"DE89370400440532013000\" is geen geldig Belgisch IBAN nummer"));
    }
}

namespace {

class OnkostbetalingTest : public TModuleTest
{
protected:
    OnkostbetalingTest() : TModuleTest("OnkostbetalingTest") {}

    // The details go by reference because SchrijfSepa puts the final file name back into them. The
    // ordering party and the addresses are passed as functions.
    bool Sepa(TDataSet& rows, TCodaGegevens& g)
    {
        return Onkostbetaalopdracht::SchrijfSepa(rows, g, S("BE36734012345681"), [] { return School(); }, Adres);
    }

    // Each test gets its own fixture object and so its own empty directory, which the checks for
    // "no file written" rely on.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(OnkostbetalingTest, TheSepaFileGetsItsNameAndAnExistingOneIsOnlyOverwrittenOnYes)
{
    auto rows = Rijen(VierRijen());
    TCodaGegevens g;
    g.BIC = S("KREDBEBB");
    g.mededeling = S("Onkosten");
    g.bestandsnaam = FDir.filePath(S("betaling.txt"));
    ASSERT_TRUE(Sepa(*rows, g));
    const QString bestand = FDir.filePath(S("betaling.XML"));
    EXPECT_EQ(g.bestandsnaam, bestand);
    EXPECT_TRUE(Xmlschema::Geldig(bestand, "/sepa/pain.001.001.03.xsd"));

    // Emptying the file makes its size the evidence: still 0 after No, larger than 0 after Yes.
    QFile(bestand).open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The answer has to be set before the call that asks the question.
    FDialogs.ExpectQuestion(mrNo, S("Het bestand bestaat reeds. Overschrijven ?"));
    EXPECT_FALSE(Sepa(*rows, g));
    EXPECT_EQ(QFileInfo(bestand).size(), 0);
    FDialogs.ExpectQuestion(mrYes, S("Het bestand bestaat reeds. Overschrijven ?"));
    EXPECT_TRUE(Sepa(*rows, g));
    EXPECT_GT(QFileInfo(bestand).size(), 0);
    FDialogs.Clear();
}

TEST_F(OnkostbetalingTest, AWrongBicOrStaffIbanOrNoPositiveAmountWritesNoFile)
{
    const struct
    {
        const char* Geval;
        const char* Bic;
        QList<TRij> Rijen;
        const char* Melding; // empty: an error
    } cases[] = {
        {"bic", "KRED", VierRijen(), ""},
        {"staff iban", "KREDBEBB", {{11, "Wouters", "Karel", 10, "BE36734012345682", ""}}, ""},
        {"zero and negative", "KREDBEBB", {VierRijen()[1], VierRijen()[2]},
         "Er is geen vergoeding met een bedrag groter dan nul; er werd geen bestand aangemaakt."},
    };
    for (const auto& c : cases) {
        // The rows, the details and the recorded dialogs are new for each case, so Texts() holds
        // only what this case showed.
        auto rows = Rijen(c.Rijen);
        TCodaGegevens g;
        g.BIC = S(c.Bic);
        g.bestandsnaam = FDir.filePath(S("%1.txt").arg(S(c.Geval)));
        FDialogs.Clear();
        // Tests the first character: an empty text means that an exception is expected, otherwise
        // a refusal with this message and a false result.
        if (*c.Melding) {
            EXPECT_FALSE(Sepa(*rows, g)) << c.Geval;
            EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Melding)}) << c.Geval;
        } else {
            EXPECT_THROW(Sepa(*rows, g), Exception) << c.Geval;
        }
        // Checked after every case on the whole directory, so a file under another name or
        // extension would be noticed as well.
        EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty()) << c.Geval;
    }
    // The 128-character file the same: nothing for rows without an amount,
    // nothing for a foreign account.
    auto nul = Rijen({VierRijen()[1]});
    TCodaGegevens g;
    g.rekeningnr = S("BE36734012345681");
    g.bestandsnaam = FDir.filePath(S("coda.txt"));
    FDialogs.Clear();
    EXPECT_FALSE(Onkostbetaalopdracht::SchrijfCoda(*nul, g, School()));
    EXPECT_EQ(FDialogs.Texts(), QStringList{Onkostbetaling::GeenBedragMelding()});
    // The ordering account in g is a valid one, so the refusal comes from the German account of
    // row 14.
    auto buitenland = Rijen(VierRijen());
    EXPECT_THROW(Onkostbetaalopdracht::SchrijfCoda(*buitenland, g, School()), Exception);
    EXPECT_TRUE(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
    FDialogs.Clear();
}

TEST(Onkostbetaling, TheFixturesAccountsBanksAndEnterpriseNumbersAreSound)
{
    // Checked with python3-stdnum, so that the tests' refusals come from
    // the one account that is wrong on purpose.
    const QStringList ibans{S("BE36734012345681"), S("BE46063000000136"), S("BE69001000000278"),
                            S("DE89370400440532013000"), S("BE14063123456783"), S("BE66363000000343"),
                            S("BE71096123456769")};
    const QStringList bics{S("KREDBEBB"), S("GKCCBEBB"), S("GEBABEBB"), S("BBRUBEBB")};
    // Prints the values that fail, each recognised by its prefix, so no output means all is well.
    // The last check is the reverse: the account that is wrong on purpose must be refused, or it
    // would prove nothing in the other tests.
    const QString script = S("import sys\nfrom stdnum import iban, bic\nfrom stdnum.be import vat\n"
                             "a = sys.argv[1:]\n"
                             "bad = [n for n in a if n.startswith('IBAN:') and not iban.is_valid(n[5:])]\n"
                             "bad += [n for n in a if n.startswith('BIC:') and not bic.is_valid(n[4:])]\n"
                             "bad += [n for n in a if n.startswith('VAT:') and not vat.is_valid(n[4:])]\n"
                             "bad += [] if not iban.is_valid('BE36734012345682') else ['wrong one valid']\n"
                             "print(' '.join(bad))\n");
    // With -c the script finds its own arguments from sys.argv[1] on. The enterprise number is
    // given in both notations, with and without dots.
    QStringList args{S("-c"), script, S("VAT:0403170701"), S("VAT:0403.170.701")};
    for (const QString& n : ibans)
        args << S("IBAN:") + n;
    for (const QString& n : bics)
        args << S("BIC:") + n;
    QByteArray uit;
    QByteArray fout;
    // Without a working Python that has stdnum this test fails; it is not skipped.
    ASSERT_TRUE(Testtools::Run(Testtools::Python(), args, uit, &fout)) << fout.toStdString();
    EXPECT_EQ(QString::fromUtf8(uit).trimmed(), QString());
}

TEST(Onkostbetaling, TheLastFileDataAreKeptBelowTheScreensSection)
{
    QTemporaryDir dir;
    TMemIniFile ini(dir.filePath(S("qumo.ini")));
    TCodaGegevens g{S("BE36734012345681"), S("/tmp/betaling.XML"), S("Onkosten"), S("KREDBEBB"), 1};
    // The last argument tells whether the BIC is kept as well. The data go to a section named
    // after the screen with ".vorige" behind it.
    Codagegevens::Schrijf(ini, S("TOnkostenvergoedingPerIMForm"), g, false);
    EXPECT_EQ(ini.ReadString(S("TOnkostenvergoedingPerIMForm.vorige"), S("Rekening"), QString()), g.rekeningnr);
    // Getting the default "geen" back proves that no BIC was written, not even an empty one.
    EXPECT_EQ(ini.ReadString(S("TOnkostenvergoedingPerIMForm.vorige"), S("BIC"), S("geen")), S("geen"));
    TCodaGegevens terug;
    // Filled in beforehand to show that reading without the BIC leaves the caller's value alone.
    terug.BIC = S("blijft");
    Codagegevens::Lees(ini, S("TOnkostenvergoedingPerIMForm"), terug, false);
    EXPECT_EQ(QStringList({terug.rekeningnr, terug.bestandsnaam, terug.mededeling, terug.BIC}),
              QStringList({g.rekeningnr, g.bestandsnaam, g.mededeling, S("blijft")}));
    EXPECT_EQ(terug.CodaType, 1);
    // The screen per school keeps the BIC too; nothing kept reads empty.
    Codagegevens::Schrijf(ini, S("TOnkostenVergoedingPerSchoolForm"), g, true);
    Codagegevens::Lees(ini, S("TOnkostenVergoedingPerSchoolForm"), terug, true);
    EXPECT_EQ(terug.BIC, S("KREDBEBB"));
    // A section with nothing but a Type of 7. The texts left in terug from the previous read must
    // become empty, and the type must come back as 0, not as 7 or the earlier 1.
    ini.WriteInteger(S("Leeg.vorige"), S("Type"), 7);
    Codagegevens::Lees(ini, S("Leeg"), terug, true);
    EXPECT_EQ(QStringList({terug.rekeningnr, terug.bestandsnaam, terug.mededeling, terug.BIC}),
              QStringList({QString(), QString(), QString(), QString()}));
    EXPECT_EQ(terug.CodaType, 0);
}
