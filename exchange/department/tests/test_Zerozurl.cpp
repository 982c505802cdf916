// The staff RL shipment: message header, record types, their layouts and
// checks, reading from prepared dataset rows, and (RLIbanWire) the answers
// of the IBAN record that iban_check.py compares with python3-stdnum.

#include "test_Zerozurlhulp.h"

#include "Zerozurl.h"
#include "Zerozurldetail.h"

#include "db/Db.h"
#include "rtl/Win1252.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Rltest;

namespace {

// Read in two ways below: FixtureLines cuts it into rows to feed in, and FixtureBytes gives the
// untouched file that the written result must equal.
const QString FixturePath = Testpaths::Path(Testpaths::DataDir, "/rl/rl_zending.txt");

// Writes the shipment to memory. Comparing these bytes with a second Save after Load is how the
// tests show that reading loses nothing.
QByteArray Save(TZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

// The data is set before the buffer is opened because QBuffer ignores setData on an open buffer.
// Problems in the content are found afterwards in the shipment's Errors, so callers look there.
void Load(TZending& zending, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
}

TRLBerichtHeader* Header(TRLBericht* bericht)
{
    return static_cast<TRLBerichtHeader*>(bericht->GetLine(0));
}

} // namespace

// --- message header ----------------------------------------------------------------------------

TEST(TRLBerichtHeader, RegistrationApplicationWritesElevenZerosAndNeedsNoRegisterNumber)
{
    // Event 21009 is the special case here: the register number is set, but the line must not show
    // it.
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21009, QDate(2023, 9, 1), hs211);
    TRLBerichtHeader* header = Header(bericht);
    header->SetStamboekNummer(98765432109LL);
    const QString line = header->GetLine();
    ASSERT_EQ(line.size(), 210);
    // Record type 0005, version 03, sequence number 000001 and event code 21009 follow each other
    // without separators.
    EXPECT_EQ(line.left(17), QStringLiteral("00050300000121009"));
    // The number set above is replaced by eleven zeros, so the fields behind it stay in their
    // columns.
    EXPECT_EQ(line.mid(17, 11), QStringLiteral("00000000000"));
    EXPECT_EQ(line.mid(28, 13), QStringLiteral("21101.09.2023"));
    EXPECT_EQ(line.mid(41, 7), QStringLiteral("PERS01 "));
    EXPECT_EQ(header->GetFieldCount(), 14);
    EXPECT_EQ(header->GetFieldNames(5), QStringLiteral("StamboekNummer"));
    EXPECT_EQ(header->GetFieldNames(6), QStringLiteral("HoofdStructuur"));
    // Fields are numbered from 1, so index 14, equal to the field count, is the last one: the
    // filler at the end of the line.
    EXPECT_EQ(header->GetFieldNames(14), QStringLiteral("Opvulling"));

    // Here -1 stands for no number. The check accepts that for 21009, while the same value gives
    // an error for 21001 in the Checks test.
    header->SetStamboekNummer(-1);
    EXPECT_EQ(Fouten(*header), QStringList());

    // Any other event writes the number and needs it.
    header->SetSoortgebeurtenis(21001);
    // The number has to be set again because the -1 above replaced it. Only the event code differs
    // from the first half, and now the digits appear in the columns that held zeros.
    header->SetStamboekNummer(98765432109LL);
    EXPECT_EQ(header->GetLine().mid(17, 11), QStringLiteral("98765432109"));
}

TEST(TRLBerichtHeader, Checks)
{
    struct TCase
    {
        int Code;
        qint64 Stamboek;
        QString Bestemming;
        QStringList Fouten;
    };
    // The two destination errors are different: an empty text was never filled in, while "00"
    // means that the school has no workstation set up for it. Each case has at most one fault, so
    // each list holds at most one message.
    const TCase cases[] = {
        {21001, 12345678901LL, QStringLiteral("PERS01"), {}},
        {21001, -1, QStringLiteral("PERS01"), {QStringLiteral("Stamboeknummer is verplicht voor niet RL-9 zending")}},
        {23003, 0, QStringLiteral("PERS01"), {}}, // read as zeros: filled, though empty
        {21001, 1, QStringLiteral("00"), {QStringLiteral("Werkstation personeel is niet ingevuld bij de instelling")}},
        {21001, 1, QString(), {QStringLiteral("Bestemming is niet ingevuld")}},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        TRLBerichtHeader* header = Header(NieuwBericht(zending, c.Code, QDate(2023, 9, 1)));
        header->SetStamboekNummer(c.Stamboek);
        header->SetBestemming(c.Bestemming);
        EXPECT_EQ(Fouten(*header), c.Fouten) << c.Code << " " << c.Stamboek;
    }
}

// --- the message kind ---------------------------------------------------------------------------

TEST(TRLBericht, EveryMessageIsAnRLMessageAndKnowsItsRecordTypes)
{
    TRLZending zending;
    // The event code doesn't influence the class: a known code and a text that isn't a number both
    // give TRLBericht.
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("23003")) == BerichtClass<TRLBericht>());
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("abcde")) == BerichtClass<TRLBericht>());
    EXPECT_TRUE(zending.CheckNationaliteit(999));
    EXPECT_TRUE(Zerozuzending::FindberichtType(0) == BerichtClass<TRLBericht>());

    // Without a shipment and without a header line the message has no event code to report, and it
    // answers 0.
    TRLBericht bericht(nullptr);
    EXPECT_EQ(bericht.GetSoortGebeurtenis(), 0);
    EXPECT_EQ(bericht.BerichtDescription(), QStringLiteral("RL bericht"));
    // The number in a class name doesn't follow from the record type, for example 2005 is
    // TRL16Lijn and 2070 is TRL13Lijn. The pairs are therefore written out, and a new record type
    // needs its own entry.
    const std::pair<const char*, TZendingLijnClass> types[] = {
        {"0005", LijnClass<TRLBerichtHeader>()}, {"2005", LijnClass<TRL16Lijn>()}, {"2010", LijnClass<TRL5Lijn>()},
        {"2011", LijnClass<TRL6Lijn>()},         {"2020", LijnClass<TRL7Lijn>()},  {"2030", LijnClass<TRL8Lijn>()},
        {"2040", LijnClass<TRL9Lijn>()},         {"2050", LijnClass<TRL10Lijn>()}, {"2060", LijnClass<TRL11Lijn>()},
        {"2070", LijnClass<TRL13Lijn>()},        {"2071", LijnClass<TRL17Lijn>()}, {"2072", LijnClass<TRL18Lijn>()},
        {"2080", LijnClass<TRL14Lijn>()},        {"2100", LijnClass<TRL1Lijn>()},  {"2110", LijnClass<TRL2Lijn>()},
        {"2120", LijnClass<TRL3Lijn>()},         {"2130", LijnClass<TRL4Lijn>()},  {"9995", LijnClass<TBerichtEinde>()},
    };
    for (const auto& [type, lijnClass] : types)
        EXPECT_TRUE(bericht.LineTypeClass(QString::fromLatin1(type)) == lijnClass) << type;
    // An unknown number and a text that isn't a number both give a nil class instead of an
    // exception. Reading depends on that to report a bad record in the shipment's errors.
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("2099")).IsNil());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("20x0")).IsNil());
}

// A record of a type the message does not know is a reading error; the
// message's event code comes from its header.
TEST(TRLBericht, ReadsEventCodeAndRegisterNumberFromTheHeader)
{
    // Two messages with different event codes are written and read back, so a code that stuck from
    // the first message would show up in the second.
    TRLZending zending;
    zending.SetInstellingsNummer(12345);
    TRLBericht* bericht = NieuwBericht(zending, 23003, QDate(2023, 10, 2));
    Lijn<TRL3Lijn>(bericht)->SetOpmerking(QStringLiteral("Een opmerking"));
    Lijn<TBerichtEinde>(bericht);
    TRLBericht* tweede = NieuwBericht(zending, 21009, QDate(2023, 10, 2));
    Lijn<TBerichtEinde>(tweede);
    QByteArray bytes = Save(zending);

    TRLZending gelezen;
    Load(gelezen, bytes);
    EXPECT_TRUE(gelezen.Errors().isEmpty()) << gelezen.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(gelezen.GetBerichtCount(), 2);
    // The dynamic cast proves the class of the message that was read; the event code is then asked
    // from it, not from the header.
    auto* eerste = dynamic_cast<TRLBericht*>(gelezen.GetBericht(0));
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->GetGebeurtenisCode(), 23003);
    // This test never sets the number: it is the one NieuwBericht gave the header, now read back
    // from the text.
    EXPECT_EQ(Header(eerste)->StamboekNummer(), 12345678901LL);
    EXPECT_TRUE(Header(eerste)->Errors().isEmpty());
    EXPECT_EQ(static_cast<TRL3Lijn*>(eerste->GetLine(1))->Opmerking(), QStringLiteral("Een opmerking"));
    EXPECT_EQ(dynamic_cast<TRLBericht*>(gelezen.GetBericht(1))->GetGebeurtenisCode(), 21009);
    EXPECT_EQ(Save(gelezen), bytes);

    // An unknown record type.
    bytes.replace("2120030000", "2099030000");
    // The replacement has the same length, so every column stays where it was and only the record
    // type changes from 2120 to 2099. Any error now comes from the unknown type.
    TRLZending fout;
    Load(fout, bytes);
    EXPECT_FALSE(fout.Errors().isEmpty());
}

// --- layouts ------------------------------------------------------------------------------------

// Every small record type written, its fields at their positions, and read
// back to the same line.
TEST(TRLLijn, LayoutsOfTheSmallRecordTypes)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21001, QDate(2008, 10, 1), hs311);
    auto* rl3 = Lijn<TRL3Lijn>(bericht);
    rl3->SetOpmerking(QStringLiteral("Tekst"));
    auto* rl4 = Lijn<TRL4Lijn>(bericht);
    rl4->SetOntSlagcode(7);
    auto* rl5 = Lijn<TRL5Lijn>(bericht);
    rl5->SetStraat(QStringLiteral("Kerkstraat"));
    rl5->SetNummer(QStringLiteral("12"));
    rl5->SetBus(QStringLiteral("B"));
    rl5->SetPostcode(QStringLiteral("9000"));
    auto* rl6 = Lijn<TRL6Lijn>(bericht);
    rl6->SetStraat(QStringLiteral("Rue Haute"));
    rl6->SetPostcodeBuitenland(QStringLiteral("F-59000"));
    rl6->SetGemeenteNaam(QStringLiteral("Lille"));
    rl6->SetLandCode(QStringLiteral("00111"));
    auto* rl8 = Lijn<TRL8Lijn>(bericht);
    rl8->SetInstellingsNummer(4567);
    rl8->SetHoofdStructuur(hs211);
    rl8->SetGrensbedrag(ebTrue);
    rl8->SetVolledigePrestatie(ebFalse);
    // The hours are written with three decimals and leading zeros: 2 becomes 00002.000.
    auto* rl10 = Lijn<TRL10Lijn>(bericht);
    rl10->SetPlageUren(2);
    auto* rl11 = Lijn<TRL11Lijn>(bericht);
    rl11->SetDatumUitdienst(QDate(2008, 12, 31));
    auto* rl13 = Lijn<TRL13Lijn>(bericht);
    rl13->SetAdmToestand(2);
    rl13->SetBedragPremie(Currency::FromRaw(1234567)); // 123.4567
    rl13->SetTypePremie(3);
    auto* rl14 = Lijn<TRL14Lijn>(bericht);
    rl14->SetIBAN(QStringLiteral("BE68539007547034"));
    rl14->SetBIC(QStringLiteral("GKCCBEBB"));
    // No date is set on this line; it is written as 31.12.2999.
    auto* rl16 = Lijn<TRL16Lijn>(bericht);
    auto* rl18 = Lijn<TRL18Lijn>(bericht);
    rl18->SetRedenStopzetting(QStringLiteral("01"));
    Lijn<TBerichtEinde>(bericht);

    // One piece of text expected in a written line. Pos counts from 1, as columns do, and a record
    // can have several entries.
    struct TVeld
    {
        TZendingLijn* Lijn;
        int Pos;
        QString Tekst;
    };
    // Most texts end in a blank, which also proves that nothing follows the last field. For rl13
    // the text is 2070, version 01, sequence 000008, state 2, amount 000123.46 and type 03: the
    // four-decimal amount 123.4567 is rounded to two decimals.
    const TVeld velden[] = {
        {rl3, 1, QStringLiteral("212003000001Tekst ")},
        {rl4, 1, QStringLiteral("21300300000207  ")},
        {rl5, 1, QStringLiteral("201003000003Kerkstraat")},
        {rl5, 45, QStringLiteral("12   B   9000    ")},
        {rl6, 54, QStringLiteral("      F-59000        Lille")},
        {rl6, 115, QStringLiteral("00111 ")},
        {rl8, 1, QStringLiteral("203003000005004567211JN ")},
        {rl10, 1, QStringLiteral("20500100000600002.000 ")},
        {rl11, 1, QStringLiteral("20600100000731.12.2008 ")},
        {rl13, 1, QStringLiteral("2070010000082000123.4603 ")},
        {rl14, 1, QStringLiteral("208001000009BE68539007547034")},
        {rl14, 47, QStringLiteral("GKCCBEBB    ")},
        {rl16, 1, QStringLiteral("20050100001031.12.2999 ")},
        {rl18, 1, QStringLiteral("20720100001101 ")},
    };
    for (const TVeld& veld : velden) {
        const QString line = veld.Lijn->GetLine();
        // Every record is 210 characters long however few fields it has; mid alone wouldn't notice
        // a line that is too short or too long.
        EXPECT_EQ(line.size(), 210) << veld.Lijn->ClassName().toStdString();
        EXPECT_EQ(line.mid(veld.Pos - 1, veld.Tekst.size()), veld.Tekst) << veld.Lijn->ClassName().toStdString();
    }

    const QByteArray bytes = Save(zending);
    TRLZending gelezen;
    Load(gelezen, bytes);
    ASSERT_TRUE(gelezen.Errors().isEmpty()) << gelezen.Errors().join(QLatin1Char('\n')).toStdString();
    const TBericht* terug = gelezen.GetBericht(0);
    ASSERT_EQ(terug->GetLineCount(), bericht->GetLineCount());
    for (int i = 0; i < terug->GetLineCount(); ++i) {
        // Comparing class names shows that each line came back as its own record class at the same
        // index, which the static casts below depend on.
        EXPECT_EQ(terug->GetLine(i)->ClassName(), bericht->GetLine(i)->ClassName());
        EXPECT_TRUE(terug->GetLine(i)->Errors().isEmpty()) << terug->GetLine(i)->Errors().join(QLatin1Char('\n')).toStdString();
    }
    // The amount lost two decimals in the first write, but writing it again gives the same text,
    // so the bytes still agree.
    EXPECT_EQ(Save(gelezen), bytes);
    // The premium read back is the two-decimal amount, kept to four.
    EXPECT_EQ(static_cast<TRL13Lijn*>(terug->GetLine(8))->BedragPremie(), Currency::FromRaw(1234600));
    EXPECT_EQ(static_cast<TRL8Lijn*>(terug->GetLine(5))->HoofdStructuur(), hs211);
    EXPECT_EQ(static_cast<TRL6Lijn*>(terug->GetLine(4))->GemeenteNaam(), QStringLiteral("Lille"));
}

TEST(TRLLijn, RubbishAfterTheFieldsIsAReadingError)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21001, QDate(2023, 9, 1));
    auto* rl4 = Lijn<TRL4Lijn>(bericht);
    // The fields of this record fill the first 14 columns, and the 196 after them must be blank.
    // The X at index 200 falls in that part.
    QString line = rl4->GetLine();
    line[200] = QLatin1Char('X');
    // Reading the altered text back doesn't throw: the fault is kept in the line's Errors, and the
    // message quotes only the stray character, without the blanks around it.
    rl4->SetAsString(line);
    ASSERT_EQ(rl4->Errors().size(), 1);
    EXPECT_EQ(rl4->Errors().first(), QStringLiteral("TRL4Lijn : Einde lijn bevat onzin: \"X\" (196 van 210)"));
}

// --- checks -------------------------------------------------------------------------------------

namespace {

// One line with the message it stands in and the messages its check must give. Code, date and main
// structure belong to the message because the rules of a record depend on them.
struct TCheckCase
{
    const char* Naam;
    int Code;
    QDate Datum;
    THoofdStructuur HS;
    // Makes the line inside the message it is given. It runs only in RunCases, after the message
    // exists, so it has to carry its own values.
    std::function<TZendingLijn*(TRLBericht*)> Maak;
    QStringList Fouten;
    // Empty unless a case says otherwise, so a case that lists no warnings fails when one appears.
    QStringList Waarschuwingen = {};
};

// Each case gets its own shipment, so sequence numbers and lines of one case can't affect the
// next. Complete lists are compared, so an extra message or another order fails too. The errors
// are asked for first: nothing else in the loop makes the line check itself before its warnings
// are read.
void RunCases(const std::vector<TCheckCase>& cases)
{
    for (const TCheckCase& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, c.Code, c.Datum, c.HS);
        TZendingLijn* lijn = c.Maak(bericht);
        EXPECT_EQ(Fouten(*lijn), c.Fouten) << c.Naam;
        EXPECT_EQ(lijn->Warnings(), c.Waarschuwingen) << c.Naam;
    }
}

// A day that isn't the first of the month, which the 21028 case in OtherChecks needs for its date
// error.
const QDate D2023(2023, 10, 2);

} // namespace

TEST(TRLLijn, AddressChecks)
{
    // Returns a function that makes the line later. It captures by value because the parameters
    // are gone by the time RunCases calls it; the other makers below work the same way.
    const auto rl6 = [](const char* land, const char* postcode, const char* buitenland, const char* gemeente) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL6Lijn>(b);
            l->SetLandCode(QString::fromLatin1(land));
            l->SetPostcode(QString::fromLatin1(postcode));
            l->SetPostcodeBuitenland(QString::fromLatin1(buitenland));
            l->SetGemeenteNaam(QString::fromLatin1(gemeente));
            return l;
        };
    };
    const QString binnenGeen = QStringLiteral("Bij binnenlands adres, geen postcode of gemeente buitenland");
    const QString binnenPostcode = QStringLiteral("Bij binnenlands adres, postcode verplicht");
    const QString buiten = QStringLiteral("Bij buitenlands adres, postcode en gemeente buitenland verplicht");
    // Country 00150 is domestic. There either foreign field alone is enough for an error, and a
    // missing postcode adds a second one after it. A foreign country needs both the foreign
    // postcode and the town. TRL5Lijn has no country in its case and simply needs the postcode.
    RunCases({
        {"2011 binnenland", 21001, D2023, hs311, rl6("00150", "9000", "", ""), {}},
        {"2011 binnenland met buitenlandse gemeente", 21001, D2023, hs311, rl6("00150", "9000", "", "Lille"),
         {binnenGeen}},
        {"2011 binnenland zonder postcode", 21001, D2023, hs311, rl6("00150", "", "59000", ""),
         {binnenGeen, binnenPostcode}},
        {"2011 buitenland", 21001, D2023, hs311, rl6("00111", "", "59000", "Lille"), {}},
        {"2011 buitenland zonder postcode", 21001, D2023, hs311, rl6("00111", "", "", "Lille"), {buiten}},
        {"2010 zonder postcode", 21001, D2023, hs311, [](TRLBericht* b) { return Lijn<TRL5Lijn>(b); },
         {binnenPostcode}},
    });
}

TEST(TRLLijn, PlageHourChecks)
{
    const auto uren = [](double value) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL10Lijn>(b);
            l->SetPlageUren(value);
            return l;
        };
    };
    // One date on each side of the change of 1 September 2011, and one case below tests that day
    // itself.
    const QDate okt2011(2011, 10, 1);
    const QDate okt2010(2010, 10, 1);
    const auto fout = [](const char* tekst) { return QStringList{QString::fromUtf8(tekst)}; };
    // For event 21014, secondary education accepts 2 hours but not 3 in October 2010, and only 1
    // of the values 1, 2 and 3 in October 2011. Nursery and primary education accept 3 in 2011,
    // and primary refuses 2. The 1.4 case passes under the 2010 rule, so the number needn't be
    // whole. Event 21016 lets 7 hours through, but the rule about the kind of education still
    // applies to it.
    RunCases({
        {"lager 2011, 2 uur", 21014, okt2011, hs211, uren(2), fout("Incorrect aantal plage-uren: 2,000")},
        {"lager 2011, 3 uur", 21014, okt2011, hs211, uren(3), {}},
        {"kleuter 2011, 3 uur", 21014, okt2011, hs121, uren(3), {}},
        {"lager 2011, 1 uur", 21014, okt2011, hs211, uren(1), {}},
        {"secundair 2011, 1 uur", 21014, okt2011, hs311, uren(1), {}},
        {"secundair 2011, 2 uur", 21014, okt2011, hs311, uren(2), fout("Incorrect aantal plage-uren: 2,000")},
        {"secundair 2011, 3 uur", 21014, okt2011, hs311, uren(3), fout("Incorrect aantal plage-uren: 3,000")},
        {"secundair 2010, 2 uur", 21014, okt2010, hs311, uren(2), {}},
        {"secundair 2010, 1,4 uur rondt af", 21014, okt2010, hs311, uren(1.4), {}},
        {"secundair 2010, 3 uur", 21014, okt2010, hs311, uren(3), fout("Incorrect aantal plage-uren: 3,000")},
        {"1 september 2011 is de nieuwe regel", 21014, QDate(2011, 9, 1), hs311, uren(2),
         fout("Incorrect aantal plage-uren: 2,000")},
        {"andere gebeurtenis telt de uren niet", 21016, okt2011, hs311, uren(7), {}},
        {"hoger onderwijs", 21016, okt2011, hs411, uren(1),
         fout("Plage uren mogen alleen gemeld worden bij basis en secundair onderwijs")},
        {"CLB", 21014, okt2011, hsCLB, uren(1),
         fout("Plage uren mogen alleen gemeld worden bij basis en secundair onderwijs")},
    });
}

TEST(TRLLijn, CumulationChecks)
{
    // Institution 0 or -1 means work outside education, a real number such as 4567 work inside it;
    // that choice decides which of the other fields are required or refused.
    const auto cumul = [](int instelling, THoofdStructuur hs, TZerozuBoolean grens, TZerozuBoolean volledig) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL8Lijn>(b);
            l->SetInstellingsNummer(instelling);
            l->SetHoofdStructuur(hs);
            l->SetGrensbedrag(grens);
            l->SetVolledigePrestatie(volledig);
            return l;
        };
    };
    // The last day on which a cumulation could be reported; one case uses the day after it to get
    // the refusal.
    const QDate voor(2009, 8, 31);
    // Outside education a main structure is refused and both booleans must be filled, where
    // ebFalse counts as filled and only ebEmpty is missing. Inside education the main structure is
    // required and the booleans may stay empty. A stop, event 21007, needs an empty line:
    // institution 0 counts as empty there, but -1 and ebFalse don't.
    RunCases({
        {"buiten onderwijs", 21006, voor, hs311, cumul(0, hsOnbekend, ebTrue, ebFalse), {}},
        {"vanaf 1/9/2009", 21006, QDate(2009, 9, 1), hs311, cumul(0, hsOnbekend, ebTrue, ebFalse),
         {QStringLiteral("Vanaf 1/9/2009 kan geen cumulatie meer worden gemeld.")}},
        {"buiten onderwijs, alles fout", 21006, voor, hs311, cumul(-1, hs311, ebEmpty, ebEmpty),
         {QStringLiteral("Hoofdstructuur niet toegelaten bij cumul buiten onderwijs."),
          QStringLiteral("Grensbedrag is vereist bij cumul buiten onderwijs."),
          QStringLiteral("Volledige prestatie is vereist bij cumul buiten onderwijs.")}},
        {"binnen onderwijs", 21006, voor, hs311, cumul(4567, hs211, ebEmpty, ebEmpty), {}},
        {"binnen onderwijs zonder hoofdstructuur", 21006, voor, hs311, cumul(4567, hsOnbekend, ebEmpty, ebEmpty),
         {QStringLiteral("Hoofdstructuur is verplicht bij cumul binnen het onderwijs.")}},
        {"stopzetting leeg", 21007, voor, hs311, cumul(0, hsOnbekend, ebEmpty, ebEmpty), {}},
        {"stopzetting niet leeg", 21007, voor, hs311, cumul(0, hsOnbekend, ebFalse, ebEmpty),
         {QStringLiteral("RL8 Annulatie moet lege lijn bevatten")}},
        {"stopzetting zonder instelling (-1)", 21007, voor, hs311, cumul(-1, hsOnbekend, ebEmpty, ebEmpty),
         {QStringLiteral("RL8 Annulatie moet lege lijn bevatten")}},
    });
}

TEST(TRLLijn, OutOfServiceChecks)
{
    // The date comes in by reference but is copied into the returned function. That copy is
    // needed, since the temporary dates in the table no longer exist when RunCases makes the line.
    const auto uitDienst = [](const QDate& datum) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL11Lijn>(b);
            l->SetDatumUitdienst(datum);
            return l;
        };
    };
    const QDate d(2010, 9, 1);
    // Events 21016 and 21017 need a date, and it has to lie after the validity date of the
    // message. Event 21018 refuses one and is correct without it. The 2002 case has a good date
    // but fails on the year of the message.
    RunCases({
        {"indienst met datum", 21016, d, hs311, uitDienst(QDate(2011, 6, 30)), {}},
        {"voor 2003", 21016, QDate(2002, 12, 31), hs311, uitDienst(QDate(2003, 6, 30)),
         {QStringLiteral("RL 11 kan slechts na 1/1/2003")}},
        {"uitdiensttreding met datum", 21018, d, hs311, uitDienst(QDate(2011, 6, 30)),
         {QStringLiteral("Datum uit dienst kan maar bij gebeurteniscode 21016 en 21017")}},
        {"datum voor geldigheidsdatum", 21017, d, hs311, uitDienst(QDate(2010, 8, 31)),
         {QStringLiteral("Datum uit dienst moet na geldigheidsdatum")}},
        {"zonder datum", 21016, d, hs311, uitDienst(QDate()),
         {QStringLiteral("Datum uit dienst verplicht bij gebeurteniscode 21016 en 21017")}},
        {"uitdiensttreding zonder datum", 21018, d, hs311, uitDienst(QDate()), {}},
    });
}

TEST(TRLLijn, OutOfServiceSkipsTheCommonLineCheck)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21018, QDate(2010, 9, 1));
    auto* lijn = Lijn<TRL11Lijn>(bericht);
    // Seven digits for a field of six. The check of this record doesn't complain about it, and the
    // same number in TRL16Lijn below gives one error, which shows that the number really is wrong.
    lijn->SetVolgNummer(1234567); // too long for its field
    EXPECT_EQ(Fouten(*lijn), QStringList());
    auto* andere = Lijn<TRL16Lijn>(bericht);
    andere->SetVolgNummer(1234567);
    EXPECT_EQ(Fouten(*andere).size(), 1);
}

TEST(TRLLijn, PremiumChecks)
{
    const auto premie = [](int adm, double bedrag, int type) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL13Lijn>(b);
            l->SetAdmToestand(adm);
            l->SetBedragPremie(Currency::FromDouble(bedrag));
            l->SetTypePremie(type);
            return l;
        };
    };
    const QString type3 = QStringLiteral("Type premie moet 3 zijn voor deze hoofdstructuur");
    RunCases({
        {"secundair", 21001, D2023, hs311, premie(2, 100, 3), {}},
        {"zonder bedrag", 21001, D2023, hs311, premie(2, 0, 3), {QStringLiteral("Bedrag premie moet ingevuld zijn")}},
        {"secundair, toestand 1", 21001, D2023, hs312, premie(1, 100, 3), {QStringLiteral("Adm. Toestand moet 2 zijn")}},
        {"secundair, type 1", 21001, D2023, hs321, premie(2, 100, 1), {type3}},
        // Every type but 3 is refused, not only 1 and 2.
        {"secundair, type 4", 21001, D2023, hs311, premie(2, 100, 4), {type3}},
        {"secundair, geen type", 21001, D2023, hs311, premie(2, 100, -1), {type3}},
        {"hoger", 21001, D2023, hs411, premie(4, 100, 2), {}},
        {"universiteit, toestand 3, type 3", 21001, D2023, hs511, premie(3, 100, 3),
         {QStringLiteral("Adm. Toestand moet 1,2 of 4 zijn"),
          QStringLiteral("Type premie moet 1 of 2 zijn voor deze hoofdstructuur")}},
        {"lager", 21001, D2023, hs211, premie(2, 100, 3),
         {QStringLiteral("Premie is niet mogelijk voor hoofdstructuur 211")}},
        {"onbekend", 21001, D2023, hsOnbekend, premie(2, 100, 3),
         {QStringLiteral("Premie is niet mogelijk voor hoofdstructuur ???")}},
    });
}

TEST(TRLLijn, IbanChecks)
{
    const auto iban = [](const char* nummer, const char* bic) {
        return [=](TRLBericht* b) {
            auto* l = Lijn<TRL14Lijn>(b);
            l->SetIBAN(QString::fromLatin1(nummer));
            l->SetBIC(QString::fromLatin1(bic));
            return l;
        };
    };
    // This text is expected in the warnings column of a case, not among its errors: a wrong
    // account number doesn't stop the record.
    const QStringList ongeldig{QStringLiteral("IBAN bevat een ongeldig bankrekeningnummer")};
    // The last two digits of a Belgian account number are the first ten modulo 97. For
    // 539007547034, 5390075470 modulo 97 is 34, so the first number is right and the one ending in
    // 35 gets the warning. The same wrong digits behind FR give nothing. A missing IBAN or BIC is
    // an error with one shared message.
    RunCases({
        {"geldig", 21011, D2023, hs311, iban("BE68539007547034", "GKCCBEBB"), {}},
        {"rekening ongeldig", 21011, D2023, hs311, iban("BE68539007547035", "GKCCBEBB"), {}, ongeldig},
        // Not Belgian: its digits are not looked at.
        {"Nederlands", 21011, D2023, hs311, iban("NL91ABNA0417164300", "ABNANL2A"), {}},
        {"buitenlands met Belgische cijfers", 21011, D2023, hs311, iban("FR68539007547035", "BNPAFRPP"), {}},
        {"zonder BIC", 21011, D2023, hs311, iban("BE68539007547034", ""),
         {QStringLiteral("IBAN en BIC zijn verplichte velden")}},
        {"zonder IBAN", 21011, D2023, hs311, iban("", "GKCCBEBB"),
         {QStringLiteral("IBAN en BIC zijn verplichte velden")}},
    });
}

TEST(TRLLijn, OtherChecks)
{
    // Records with only a few rules are tested together. Dismissal codes 8 and 9 lie on both sides
    // of the limit: 8 passes and 9 is refused.
    RunCases({
        {"lege opmerking", 21001, D2023, hs311, [](TRLBericht* b) { return Lijn<TRL3Lijn>(b); },
         {QStringLiteral("Lege opmerkingen zijn niet toegestaan.")}},
        {"ontslagcode 9", 21018, D2023, hs311,
         [](TRLBericht* b) {
             auto* l = Lijn<TRL4Lijn>(b);
             l->SetOntSlagcode(9);
             return l;
         },
         {QStringLiteral("Ongeldige waarde voor Ontslagcode: 9")}},
        {"ontslagcode 8", 21018, D2023, hs311,
         [](TRLBericht* b) {
             auto* l = Lijn<TRL4Lijn>(b);
             l->SetOntSlagcode(8);
             return l;
         },
         {}},
        {"deeltijds, versie 2", 21001, D2023, hs311,
         [](TRLBericht* b) {
             auto* l = Lijn<TRL16Lijn>(b);
             // The new line already has a version of its own; changing it to 2 is the only fault
             // in this case.
             l->SetVersieNummer(2);
             return l;
         },
         {QStringLiteral("Ongeldige recordversie: 2")}},
        {"stopzetting VAA", 21028, QDate(2023, 10, 1), hs311,
         [](TRLBericht* b) {
             auto* l = Lijn<TRL18Lijn>(b);
             l->SetRedenStopzetting(QStringLiteral("01"));
             return l;
         },
         {}},
        {"stopzetting VAA, reden 2, niet de eerste", 21028, D2023, hs311,
         [](TRLBericht* b) {
             // Three faults at once: the reason, the version and, through D2023, the date. All
             // three are reported in a fixed order, so the check doesn't stop at the first one.
             auto* l = Lijn<TRL18Lijn>(b);
             l->SetRedenStopzetting(QStringLiteral("02"));
             l->SetVersieNummer(3);
             return l;
         },
         {QStringLiteral("Ongeldige recordversie: 3"), QStringLiteral("Reden stopzetting moet 01 zijn"),
          QStringLiteral("Geldigheidsdatum moet 1ste van de maand zijn")}},
        {"IBAN versie 3", 21011, D2023, hs311,
         [](TRLBericht* b) {
             auto* l = Lijn<TRL14Lijn>(b);
             // IBAN and BIC are both correct, so that only the version is left to complain about.
             l->SetIBAN(QStringLiteral("BE68539007547034"));
             l->SetBIC(QStringLiteral("GKCCBEBB"));
             l->SetVersieNummer(3);
             return l;
         },
         {QStringLiteral("Ongeldige recordversie: 3")}},
    });
}

// --- reading from the server's rows -------------------------------------------------------------

namespace {

// Gives the lines without their line ends. A file that can't be opened gives an empty list, which
// the count of seven in the test then catches.
QList<QByteArray> FixtureLines()
{
    QFile file(FixturePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Splitting after the final line feed leaves an empty last element, which is removed.
    // "a\r\nb\r\n" gives "a\r", "b\r" and "", and in the end "a" and "b". Every line must end in
    // CR and LF, since the last byte is cut off without looking at it.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1); // CR
    return lines;
}

// Returns a text that no shipment writes when the file can't be opened, so the comparison fails
// visibly instead of matching two empty results.
QByteArray FixtureBytes()
{
    QFile file(FixturePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The fixture holds two documents as the server prepares them: a bank-account
// change with its IBAN record, and a maternity leave (service interruption 3)
// reported in October 2023, as the server prepares them.
TEST(TRLZending, ReadsPreparedRowsChecksAndWritesTheFile)
{
    TVasteDatum vandaag(QDate(2023, 10, 5));
    const QList<QByteArray> lines = FixtureLines();
    ASSERT_EQ(lines.size(), 7);
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("EZ_ID"), TFieldType::ftInteger);
    // As wide as a complete record, so that no line is cut.
    rows.FieldDefs().Add(QStringLiteral("EZ_LIJN"), TFieldType::ftString, 210);
    rows.FieldDefs().Add(QStringLiteral("EZ_VOLGNUMMER"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE1"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE2"), TFieldType::ftInteger);
    // Defined but never filled: the reader finds the field and gets a null from it.
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE3"), TFieldType::ftInteger);
    rows.CreateDataSet();
    // The rows go in from last to first. EZ_VOLGNUMMER, like EZ_ID, still gives the position in
    // the file, so the messages can only come out right if the reader follows the numbers and not
    // the order of the rows.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EZ_ID"))->SetAsInteger(100 + i);
        // The file holds Windows-1252 bytes, while the field takes text as the database would give
        // it. The final comparison shows that writing turns it back into the same bytes.
        rows.FieldByName(QStringLiteral("EZ_LIJN"))->SetAsString(Win1252::Decode(lines.at(i)));
        rows.FieldByName(QStringLiteral("EZ_VOLGNUMMER"))->SetAsInteger(i + 1);
        // A different value for each row makes it possible to trace a line back to its row after
        // reading.
        rows.FieldByName(QStringLiteral("EZ_PRIVATE1"))->SetAsInteger(500 + i);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE2"))->SetAsInteger(77);
        rows.Post();
    }

    TRLZending zending;
    zending.SetInstellingsNummer(12345);
    zending.ReadFromDataset(rows);
    ASSERT_TRUE(zending.Errors().isEmpty()) << zending.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(zending.GetBerichtCount(), 2);

    auto* bank = dynamic_cast<TRLBericht*>(zending.GetBericht(0));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->GetGebeurtenisCode(), 21011);
    auto* rl14 = dynamic_cast<TRL14Lijn*>(bank->GetLine(1));
    ASSERT_NE(rl14, nullptr);
    EXPECT_EQ(rl14->IBAN(), QStringLiteral("BE68539007547035"));
    // 502 is 500 + 2, so this line kept the private number of the third line in the file, although
    // the rows were added in reverse.
    EXPECT_EQ(rl14->Private1(), 502);

    auto* verlof = dynamic_cast<TRLBericht*>(zending.GetBericht(1));
    ASSERT_NE(verlof, nullptr);
    EXPECT_EQ(verlof->GetGebeurtenisCode(), 23003);
    auto* rl2 = dynamic_cast<TRL2Lijn*>(verlof->GetLine(1));
    ASSERT_NE(rl2, nullptr);
    // This code stands for the service interruption 3 of the maternity leave; the expected date of
    // birth and number of children below are read from the same line.
    EXPECT_EQ(rl2->DOCode(), 3);
    EXPECT_EQ(rl2->VersieNummer(), 5);
    EXPECT_EQ(rl2->VermoedelijkeBevalling(), QDate(2023, 11, 20));
    EXPECT_EQ(rl2->AantalKinderen(), 1);

    // The account check digits of the IBAN are wrong: a warning, no error.
    EXPECT_EQ(zending.Check(), 0);
    // Warnings are counted apart from the errors, for which Check returned 0. The one warning is
    // then found again on the IBAN line itself.
    EXPECT_EQ(zending.CheckWarningCount(), 1);
    EXPECT_EQ(rl14->Warnings(), QStringList{QStringLiteral("IBAN bevat een ongeldig bankrekeningnummer")});
    EXPECT_TRUE(rl2->Errors().isEmpty()) << rl2->Errors().join(QLatin1Char('\n')).toStdString();

    // The shipment is written after the check and must equal the file byte for byte, including the
    // wrong account number: checking reports a problem but doesn't change a value.
    EXPECT_EQ(Save(zending), FixtureBytes());
}

// --- comparison with python3-stdnum -------------------------------------------------------------

// iban_check.py writes Belgian IBANs, one a line; this writes, for each,
// whether the IBAN record warns about its account number.
TEST(RLIbanWire, WritesOurAnswers)
{
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/rliban");
    // Without the generated file the test is skipped, not failed, so the suite can also run
    // without the Python script. If the file exists but can't be opened, that is a failure.
    QFile inputs(folder + QStringLiteral("/ibans.txt"));
    if (!inputs.exists())
        GTEST_SKIP() << "no generated inputs";
    ASSERT_TRUE(inputs.open(QIODevice::ReadOnly));
    QByteArray out;
    int count = 0;
    for (const QByteArray& raw : inputs.readAll().split('\n')) {
        // Trimming removes a carriage return if there is one; the empty element after the last
        // line feed is then skipped and not counted.
        const QString iban = QString::fromLatin1(raw).trimmed();
        if (iban.isEmpty())
            continue;
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 21011, QDate(2023, 10, 2));
        auto* lijn = Lijn<TRL14Lijn>(bericht);
        lijn->SetIBAN(iban);
        // A fixed BIC, because the record gives an error when either of the two is missing and
        // only the judgement on the account number is wanted.
        lijn->SetBIC(QStringLiteral("GKCCBEBB"));
        // Check has to run before the two lists are read: the warning decides the answer, and an
        // error means that the record refused the IBAN for some other reason.
        lijn->Check();
        EXPECT_TRUE(lijn->Errors().isEmpty()) << iban.toStdString();
        // One line per IBAN: the IBAN, a tab, then 0 for no warning or 1 for a warning.
        out += iban.toLatin1() + '\t' + (lijn->Warnings().isEmpty() ? "0" : "1") + '\n';
        ++count;
    }
    // Guards against a comparison that succeeds on next to nothing. With 100 IBANs or fewer the
    // test ends here and answers.txt isn't written.
    ASSERT_GT(count, 100);
    QFile answers(folder + QStringLiteral("/answers.txt"));
    // Truncate clears the answers of an earlier run, so a shorter result leaves no old lines at
    // the end.
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write(out);
}
