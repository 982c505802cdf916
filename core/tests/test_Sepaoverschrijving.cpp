// The shared SEPA credit-transfer writer: the document order, what is left
// out when empty, the counts and amounts, checked against the official
// schema.

#include "formats/Sepaoverschrijving.h"

#include "Xmlschema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool Geldig(const QString& pad)
{
    return Xmlschema::Geldig(pad, "/sepa/pain.001.001.03.xsd");
}

TSepaOverschrijvingBestand Bestand()
{
    TSepaOverschrijvingBestand b;
    b.MsgId = QStringLiteral("TERUG2026");
    b.Aanmaak = QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7));
    b.Initiator = QStringLiteral("CVO Zonnedal");
    b.PmtInfId = QStringLiteral("034567");
    b.Uitvoering = QDate(2026, 12, 21);
    b.Debiteur = QStringLiteral("CVO Zonnedal");
    b.DebiteurIban = QStringLiteral("BE36734012345681");
    b.DebiteurBic = QStringLiteral("KREDBEBB");
    return b;
}

TSepaOverschrijving Overschrijving(const char* id, double bedrag)
{
    TSepaOverschrijving o;
    o.EndToEndId = QString::fromLatin1(id);
    o.Bedrag = Currency::FromDouble(bedrag);
    o.Naam = QStringLiteral("Raes Stijn");
    o.Iban = QStringLiteral("BE68539007547034");
    return o;
}

} // namespace

TEST(Sepaoverschrijving, EmptyAddressesAreLeftOutAndTheFileValidates)
{
    QTemporaryDir map;
    TSepaOverschrijvingBestand b = Bestand();
    b.DebiteurAdres.Lijnen = {QStringLiteral("Stationsstraat 40"), QString()};
    TSepaOverschrijving zonder = Overschrijving("97418-1", -25);
    // An address of empty lines and no country is no address.
    zonder.Adres.Lijnen = {QString(), QString()};
    TSepaOverschrijving met = Overschrijving("97420-2", -12.5);
    met.Bic = QStringLiteral(" ABNANL2A ");
    met.Adres.Land = QStringLiteral("NL");
    met.Adres.Lijnen = {QStringLiteral("Dorpsstraat 1"), QStringLiteral("1011 Amsterdam")};
    met.Mededeling = QString(150, QLatin1Char('m'));
    b.Overschrijvingen = {zonder, met};
    const QString pad = map.filePath(QStringLiteral("terug.XML"));
    b.SaveToFile(pad);
    EXPECT_TRUE(Geldig(pad));
    QFile file(pad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<NbOfTxs>2</NbOfTxs>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<CreDtTm>2026-12-20T09:05:07</CreDtTm>")));
    EXPECT_EQ(xml.count(QStringLiteral("<PstlAdr>")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<Ctry>")), 1);
    EXPECT_EQ(xml.count(QStringLiteral("<AdrLine>")), 3);
    EXPECT_EQ(xml.count(QStringLiteral("<CdtrAgt>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<BIC>ABNANL2A</BIC>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InstdAmt Ccy=\"EUR\">25</InstdAmt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InstdAmt Ccy=\"EUR\">12.5</InstdAmt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Ustrd>") + QString(140, QLatin1Char('m')) + QStringLiteral("</Ustrd>")));
    EXPECT_EQ(xml.count(QStringLiteral("<RmtInf>")), 1);

    // No transfers: no payment block.
    b.Overschrijvingen.clear();
    const QString leeg = QString::fromUtf8(b.CreateDocument());
    EXPECT_FALSE(leeg.contains(QStringLiteral("PmtInf")));
    EXPECT_TRUE(leeg.contains(QStringLiteral("<NbOfTxs>0</NbOfTxs>")));
}

TEST(Sepaoverschrijving, AmountsInTheirShortestForm)
{
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(25)), QStringLiteral("25"));
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(12.5)), QStringLiteral("12.5"));
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(1234.05)), QStringLiteral("1234.05"));
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(-0.1)), QStringLiteral("-0.1"));
}
