// The school listing: the fields of a line by position, the older layout of
// payments up to 2003/05, the bank fields from 2009, the February and
// end-of-month dates, the negated amounts, and a whole file read through the
// shipment classes; then the column headers of the salary overview.

#include "staff/Schoollisting.h"

#include "rtl/Currency.h"
#include "Testpaths.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// A line of blanks with the texts at their 1-based positions; from position
// 78 on, `shift` moves them to the left (the older layout).
QString Lijn(std::initializer_list<std::pair<int, const char*>> fields, int shift = 0, int length = 450)
{
    QString s(length, QLatin1Char(' '));
    for (const auto& [pos, text] : fields) {
        const int at = pos - 1 - (pos >= 78 ? shift : 0);
        const QString t = QString::fromLatin1(text);
        s.replace(at, t.size(), t);
    }
    return s.left(length);
}

std::unique_ptr<TListingLijn> Parse(const QString& text)
{
    std::unique_ptr<TListingLijn> lijn(TZendingLijn::Create<TListingLijn>(nullptr, nullptr));
    lijn->SetLine(text);
    return lijn;
}

Currency C(qint64 raw)
{
    return Currency::FromRaw(raw);
}

} // namespace

TEST(Schoollisting, FieldsOfALineOfJune2003AndMay2003)
{
    for (const auto& [maand, shift] : {std::pair{"06", 0}, std::pair{"05", 2}}) {
        const QString text =
            Lijn({{1, "2003"}, {5, maand}, {7, "02"}, {9, "S"}, {10, "D"}, {11, "01234567890"}, {22, "KL"}, {24, "T"},
                  {25, "70010112345"}, {36, "01"}, {38, "SB"}, {40, "E1"}, {42, "20030901"}, {50, "30092003"},
                  {58, "R"}, {59, "12"}, {61, "1"}, {62, "2"}, {63, "3"}, {64, "4"}, {65, "5"}, {66, "501"},
                  {69, "CP"}, {71, shift ? "50125" : "0501250"}, {78, "C"}, {79, "12"}, {81, "06"}, {83, "B"},
                  {84, "0124"}, {88, "0020"}, {92, "A01"}, {95, "X"}, {96, "Y"}, {97, "03000012"}, {105, "0012345"},
                  {112, "0001500"}, {119, "0001000"}, {126, "0000200"}, {133, "0001300"}, {140, "0002200"},
                  {147, "0000500"}, {154, "0200000"}, {161, "0100050"}, {168, "0011000"}, {175, "0000700"},
                  {182, "04050"}, {187, "7"}, {188, "200309"}, {194, "200308"}, {200, "3"}, {201, "ALLER"},
                  {206, "a"}, {207, "b"}, {208, "c"}, {209, "d"}, {210, "123456"}, {216, "311"}, {219, "GEO12"},
                  {224, "ST"}, {226, "w"}, {227, "DT"}, {229, "HD"}, {231, "g"}, {232, "2002"}, {236, "11"},
                  {238, "03"}, {240, "r"}, {241, "CA"}, {243, "03100050"}, {343, "BE1234567890"},
                  {356, "JANSSENS AN"}},
                 shift);
        const auto l = Parse(text);
        SCOPED_TRACE(maand);
        EXPECT_EQ(l->BetalingsJaar(), 2003);
        EXPECT_EQ(l->BetalingsNr(), 2);
        EXPECT_EQ(l->SO(), QLatin1Char('S'));
        EXPECT_EQ(l->DA(), QLatin1Char('D'));
        EXPECT_EQ(l->SchoolNummer(), QStringLiteral("01234567890"));
        EXPECT_EQ(l->Kantlo(), QStringLiteral("KL"));
        EXPECT_EQ(l->TekBeg(), QLatin1Char('T'));
        EXPECT_EQ(l->StamboekNummer(), QStringLiteral("70010112345"));
        EXPECT_EQ(l->Code(), QStringLiteral("01"));
        EXPECT_EQ(l->CodeStockBer(), QStringLiteral("SB"));
        EXPECT_EQ(l->ErrorCode(), QStringLiteral("E1"));
        EXPECT_EQ(l->PeriodeVan(), QDate(2003, 9, 1));
        EXPECT_EQ(l->PeriodeTot(), QDate(2003, 9, 30));
        EXPECT_EQ(l->PeriodeTR(), QLatin1Char('R'));
        EXPECT_EQ(l->Soc(), 12);
        EXPECT_EQ(l->FU() * 10000 + l->TheIndex() * 1000 + l->PTLCode() * 100 + l->PTLKinderen() * 10 + l->BS(), 12345);
        EXPECT_EQ(l->Barema(), QStringLiteral("501"));
        EXPECT_EQ(l->CatPers(), QStringLiteral("CP"));
        EXPECT_EQ(l->Percentage(), C(501250));
        EXPECT_EQ(l->Car(), QLatin1Char('C'));
        EXPECT_EQ(l->AncienJaar(), 12);
        EXPECT_EQ(l->AncienMaand(), 6);
        EXPECT_EQ(l->AncienBEP(), QLatin1Char('B'));
        EXPECT_EQ(l->OpdrachtTeller(), C(125000)); // 012 and four eighths
        EXPECT_EQ(l->OpdrachtNoemer(), 20);
        EXPECT_EQ(l->NRAgent(), QStringLiteral("A01"));
        EXPECT_EQ(l->C5565(), QLatin1Char('X'));
        EXPECT_EQ(l->TekBer(), QLatin1Char('Y'));
        EXPECT_EQ(l->JaarWedde(), C(300001200));
        EXPECT_EQ(l->BrutoMaandWedde(), C(1234500));
        EXPECT_EQ(l->Natura(), C(15000));
        EXPECT_EQ(l->HaardStandToelage(), C(100000));
        EXPECT_EQ(l->FOP(), C(20000));
        EXPECT_EQ(l->RSZ(), C(130000));
        EXPECT_EQ(l->Taks(), C(220000));
        EXPECT_EQ(l->NBVKind(), C(50000));
        EXPECT_EQ(l->LoonGrens(), C(20000000));
        EXPECT_EQ(l->TotaalNetto(), C(10005000));
        EXPECT_EQ(l->BelastBaar(), C(1100000));
        EXPECT_EQ(l->VAREJTVAKG(), C(70000));
        EXPECT_EQ(l->PercentTaks(), C(405000));
        EXPECT_EQ(l->Ind(), 7);
        EXPECT_EQ(l->EindDatum(), QDate(2003, 9, 30));
        EXPECT_EQ(l->DatumMutatie(), QDate(2003, 8, 1));
        EXPECT_EQ(l->SoortMutatie(), 3);
        EXPECT_EQ(l->Allerlei(), QStringLiteral("ALLER"));
        EXPECT_EQ(QString(l->V105()) + l->V106() + l->OA() + l->V0(), QStringLiteral("abcd"));
        EXPECT_EQ(l->InstellingsNummer(), QStringLiteral("123456"));
        EXPECT_EQ(l->HoofdStructuur(), QStringLiteral("311"));
        EXPECT_EQ(l->SCHOOLGEO(), QStringLiteral("GEO12"));
        EXPECT_EQ(l->Statutair(), QStringLiteral("ST"));
        EXPECT_EQ(l->STRWS(), QLatin1Char('w'));
        EXPECT_EQ(l->WSDET(), QStringLiteral("DT"));
        EXPECT_EQ(l->WSHoofdDossier(), QStringLiteral("HD"));
        EXPECT_EQ(l->Geschil(), QLatin1Char('g'));
        EXPECT_EQ(l->OudJaar(), 2002);
        EXPECT_EQ(l->OudeMaand(), 11);
        EXPECT_EQ(l->OudeNR(), 3);
        EXPECT_EQ(l->Rest(), QLatin1Char('r'));
        EXPECT_EQ(l->CAO(), QStringLiteral("CA"));
        EXPECT_EQ(l->JaarWedde100(), C(310005000));
        EXPECT_EQ(l->RekeningNummer(), QStringLiteral("BE1234567890"));
        EXPECT_EQ(l->Titularis(), QStringLiteral("JANSSENS AN").leftJustified(45));
        EXPECT_TRUE(l->SchoolNr().isEmpty());
    }
}

TEST(Schoollisting, BankFieldsOnlyFrom2009)
{
    for (const auto& [jaar, maand, gevuld] : {std::tuple{"2008", "12", false}, std::tuple{"2009", "01", true}}) {
        const auto l = Parse(Lijn({{1, jaar}, {5, maand}, {401, "BE68539007547034"}, {435, "GEBABEBB"}}));
        EXPECT_EQ(l->IBAN(), gevuld ? QStringLiteral("BE68539007547034") : QString()) << jaar;
        EXPECT_EQ(l->BIC(), gevuld ? QStringLiteral("GEBABEBB") : QString()) << jaar;
    }
}

TEST(Schoollisting, DatesAndNegatedAmounts)
{
    const struct
    {
        const char* Code;
        const char* Tot;
        const char* Eind;
        QDate PeriodeTot;
        QDate EindDatum;
        qint64 Bruto;
    } cases[] = {
        {"06", "29022023", "202302", QDate(2023, 2, 28), QDate(2023, 2, 28), -1234500},
        {"57", "31022023", "202402", QDate(2023, 2, 28), QDate(2024, 2, 29), -1234500},
        {"69", "29022024", "202404", QDate(2024, 2, 29), QDate(2024, 4, 30), -1234500},
        {"07", "00002023", "000012", QDate(), QDate(), 1234500},
        {"64", "15122023", "202312", QDate(2023, 12, 15), QDate(2023, 12, 31), -1234500},
    };
    for (const auto& c : cases) {
        // The mutation date right after the end date must not leak into it.
        const auto l = Parse(Lijn({{1, "2023"}, {5, "06"}, {36, c.Code}, {50, c.Tot}, {105, "0012345"},
                                   {161, "0000100"}, {188, c.Eind}, {194, "202311"}}));
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(l->PeriodeTot(), c.PeriodeTot);
        EXPECT_EQ(l->EindDatum(), c.EindDatum);
        EXPECT_EQ(l->BrutoMaandWedde(), C(c.Bruto));
        EXPECT_EQ(l->TotaalNetto(), C(c.Bruto < 0 ? -10000 : 10000));
    }
}

TEST(Schoollisting, AShortLineLeavesTheLaterFieldsEmpty)
{
    const auto l = Parse(Lijn({{1, "2023"}, {5, "06"}, {36, "01"}, {71, "0500000"}, {78, "X"}}, 0, 80));
    EXPECT_EQ(l->Percentage(), C(500000));
    EXPECT_EQ(l->Car(), QLatin1Char('X'));
    EXPECT_EQ(l->AncienBEP(), QChar(0));
    EXPECT_EQ(l->OpdrachtTeller(), C(0));
    EXPECT_EQ(l->JaarWedde(), C(0));
    EXPECT_FALSE(l->EindDatum().isValid());
    EXPECT_TRUE(l->Titularis().isEmpty());
    EXPECT_TRUE(l->GetLine().isEmpty());
    EXPECT_EQ(l->LineType(), QStringLiteral("LISTINGLIJN"));
    // InitLine clears what a line set.
    l->InitLine();
    EXPECT_EQ(l->BetalingsJaar(), 0);
    EXPECT_EQ(l->Percentage(), C(0));
    EXPECT_TRUE(l->Code().isEmpty());
    EXPECT_EQ(l->Car(), QChar());
}

TEST(Schoollisting, AFileIsOneMessageAndBadDatesAreLineErrors)
{
    TSchoolListing listing;
    EXPECT_EQ(listing.LineLength(), 450);
    EXPECT_EQ(listing.LineSeparator(), QByteArray("\n"));
    listing.LoadFromFile(Testpaths::Path(Testpaths::DataDir, "/listing/schoollisting.txt"));
    EXPECT_TRUE(listing.FirstSeen());
    ASSERT_EQ(listing.GetBerichtCount(), 1);
    TBericht* bericht = listing.GetBericht(0);
    EXPECT_EQ(bericht->BerichtDescription(), QStringLiteral("Schoollisting"));
    ASSERT_EQ(bericht->GetLineCount(), 3);
    const auto* eerste = dynamic_cast<TListingLijn*>(bericht->GetLine(0));
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->StamboekNummer(), QStringLiteral("70010112345"));
    EXPECT_EQ(eerste->OpdrachtTeller(), C(200000));
    EXPECT_EQ(eerste->BrutoMaandWedde(), C(25000000));
    EXPECT_EQ(eerste->IBAN(), QStringLiteral("BE68539007547034"));
    // The third line has 31 June in it.
    EXPECT_EQ(listing.GetErrorCount(), 1);
    EXPECT_TRUE(listing.GetError(0).startsWith(QStringLiteral("Lijn 3"))) << listing.GetError(0).toStdString();
}

TEST(SalarisOverzicht, ColumnNames)
{
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovBETALING),
              QStringLiteral("BETALING"));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovASC), QStringLiteral("ASC"));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovTYPEVAA),
              QStringLiteral("TYPE VAA"));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovJBSOLIDARITEITSBIJDRAGE),
              QStringLiteral("JB_SOLIDARITEITSBIJDRAGE"));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovHS), QStringLiteral("H/S"));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld::sovRSZWG), QStringLiteral("RSZWG"));
    EXPECT_EQ(int(TSalarisOverzichtVeld::sovRSZWG), 66);
    EXPECT_TRUE(TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld(67)).isEmpty());

    EXPECT_TRUE(TSalarisOverzicht::MultipleFieldNamesPossible(TSalarisOverzichtVeld::sovASC));
    EXPECT_FALSE(TSalarisOverzicht::MultipleFieldNamesPossible(TSalarisOverzichtVeld::sovGEHASC));
    for (const char* naam : {"ASC", "zorg/asc", "ZORG/ASC"})
        EXPECT_TRUE(TSalarisOverzicht::FieldNameIsValid(QString::fromLatin1(naam), TSalarisOverzichtVeld::sovASC));
    EXPECT_FALSE(TSalarisOverzicht::FieldNameIsValid(QStringLiteral("ZORG"), TSalarisOverzichtVeld::sovASC));
    EXPECT_FALSE(TSalarisOverzicht::FieldNameIsValid(QString(), TSalarisOverzichtVeld::sovASC));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtPossibleFieldNames(TSalarisOverzichtVeld::sovASC),
              QStringLiteral("(ASC of ZORG/ASC)"));
    // A column without alternatives accepts its own header, not an empty one.
    EXPECT_TRUE(TSalarisOverzicht::FieldNameIsValid(QStringLiteral("pers-naam"), TSalarisOverzichtVeld::sovPERSNAAM));
    EXPECT_FALSE(TSalarisOverzicht::FieldNameIsValid(QString(), TSalarisOverzichtVeld::sovPERSNAAM));
    EXPECT_FALSE(TSalarisOverzicht::FieldNameIsValid(QStringLiteral("PERS-STRAAT"), TSalarisOverzichtVeld::sovPERSNAAM));
    EXPECT_EQ(TSalarisOverzicht::GetSalarisOverzichtPossibleFieldNames(TSalarisOverzichtVeld::sovPERSNAAM),
              QStringLiteral("PERS-NAAM"));
}
