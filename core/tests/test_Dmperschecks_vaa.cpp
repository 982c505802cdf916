// The benefit-in-kind checker: the code tables it needs, the look-ups that
// refuse at once, every collected rule with its text and the order in which
// they are listed, the reference date of a report, and the type classes.

#include "staff/Dmperschecks.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Dmperschecks;

namespace {

// An ISO date such as 2024-01-15. Text that does not parse gives an invalid QDate instead of an
// error, so a typing mistake in a test date goes unreported here.
QDate D(const char* iso)
{
    return QDate::fromString(QLatin1StringView(iso), Qt::ISODate);
}

// Values go in by position, so their order must follow the field definitions of the table. A
// shorter list leaves the last fields unset, and a longer one asks for fields that do not exist.
void Rij(TDataSet& ds, const QStringList& waarden)
{
    ds.Append();
    for (int i = 0; i < waarden.size(); ++i)
        ds.Fields(i)->SetAsString(waarden.at(i));
    ds.Post();
}

// P_ID becomes an integer because the records refer to it by number; the other columns stay text,
// including years and minimum amounts. The definitions must be complete before CreateDataSet makes
// the table from them.
void Velden(TDataSet& ds, const QStringList& namen)
{
    for (const QString& naam : namen)
        ds.FieldDefs().Add(naam, naam == QLatin1StringView("P_ID") ? TFieldType::ftInteger : TFieldType::ftString, 60);
    ds.CreateDataSet();
}

// The code tables and one benefit record: a company car reported in 2024
// that passes every rule.
struct Voordeel : ::testing::Test
{
    // The checker gets the addresses of the four tables and reads them again at each check. They
    // are declared before it, so that they are destroyed after it.
    TDataSet ato, types, minimumWagen, minimumSolidariteit, vaa;
    std::unique_ptr<TVoordeelAlleAardChecker> checker;

    void SetUp() override
    {
        Velden(ato, {QStringLiteral("P_ID"), QStringLiteral("P_CODE")});
        // Id and code are the same here. 99 is absent, for the look-up that must fail, while 5 is
        // present, so that a refusal of 5 comes from the rule on valid codes and not from the
        // look-up.
        for (const char* code : {"1", "2", "4", "5"})
            Rij(ato, {QLatin1StringView(code), QLatin1StringView(code)});
        // A record stores the id, but the rules work on the four-digit code and the messages use
        // the description: id 9 leads to 0009, id 10 to 0010 and "Kosteloze huisvesting".
        Velden(types, {QStringLiteral("P_ID"), QStringLiteral("P_CODE"), QStringLiteral("P_OMSCHRIJVING")});
        Rij(types, {QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("Huisvesting")});
        Rij(types, {QStringLiteral("2"), QStringLiteral("0002"), QStringLiteral("Verwarming")});
        Rij(types, {QStringLiteral("3"), QStringLiteral("0003"), QStringLiteral("Elektriciteit")});
        Rij(types, {QStringLiteral("4"), QStringLiteral("0004"), QStringLiteral("Huisvesting en verwarming")});
        Rij(types, {QStringLiteral("5"), QStringLiteral("0005"), QStringLiteral("Huisvesting en elektriciteit")});
        Rij(types, {QStringLiteral("6"), QStringLiteral("0006"), QStringLiteral("Renteloze lening")});
        Rij(types, {QStringLiteral("7"), QStringLiteral("0007"), QStringLiteral("Andere")});
        Rij(types, {QStringLiteral("9"), QStringLiteral("0009"), QStringLiteral("Bedrijfswagen")});
        Rij(types, {QStringLiteral("10"), QStringLiteral("0010"), QStringLiteral("Kosteloze huisvesting")});
        // Keyed by assessment year, one later than the reference year: a check for 2024 reads the
        // row of 2025, so 1600.50.
        Velden(minimumWagen, {QStringLiteral("P_CODE"), QStringLiteral("P_EXTRA")});
        Rij(minimumWagen, {QStringLiteral("2024"), QStringLiteral("1500.00")});
        Rij(minimumWagen, {QStringLiteral("2025"), QStringLiteral("1600.50")});
        // Keyed by the reference year itself, unlike the car minimums: a check for 2024 reads the
        // row of 2024, so 32.50.
        Velden(minimumSolidariteit, {QStringLiteral("P_CODE"), QStringLiteral("P_EXTRA")});
        Rij(minimumSolidariteit, {QStringLiteral("2023"), QStringLiteral("31.34")});
        Rij(minimumSolidariteit, {QStringLiteral("2024"), QStringLiteral("32.50")});

        auto& defs = vaa.FieldDefs();
        defs.Add(QStringLiteral("VAA_BEGINDATUM"), TFieldType::ftDateTime);
        defs.Add(QStringLiteral("VAA_EINDDATUM"), TFieldType::ftDateTime);
        for (const char* n : {"VAA_FLAGS", "VAA_TYPEVOORDEEL_FKP", "VAA_ADMTOESTAND_FKP", "VAA_PRIVETEBETALEN_FKP",
                              "VAA_TYPEGEBRUIKWAGEN_FKP"})
            defs.Add(QLatin1StringView(n), TFieldType::ftInteger);
        for (const char* n : {"VAA_BEDRAG", "VAA_EIGENBIJDRAGE", "VAA_SOLIDARITEITSBIJDRAGE"})
            defs.Add(QLatin1StringView(n), TFieldType::ftCurrency);
        defs.Add(QStringLiteral("VAA_NUMMERPLAAT"), TFieldType::ftString, 20);
        vaa.CreateDataSet();
        // An empty record is posted first, because Zet only edits the current record and never
        // appends one.
        vaa.Append();
        vaa.Post();
        // The amounts lie above both minimums for 2024: 2000 against 1600.50, and 40 against
        // 32.50. Flag value 1 switches on the rules beyond the date order. Private use and own
        // contribution are not set and stay null.
        Zet("VAA_BEGINDATUM=2024-01-01;VAA_EINDDATUM=2024-12-31;VAA_FLAGS=1;VAA_TYPEVOORDEEL_FKP=9;VAA_ADMTOESTAND_FKP=1;"
            "VAA_BEDRAG=2000;VAA_TYPEGEBRUIKWAGEN_FKP=1;VAA_SOLIDARITEITSBIJDRAGE=40;VAA_NUMMERPLAAT=1-ABC-123");

        checker = std::make_unique<TVoordeelAlleAardChecker>(&ato, &types, &minimumWagen, &minimumSolidariteit);
    }

    // "VELD=waarde;...", empty for null.
    void Zet(const char* opzet)
    {
        // Only the named fields change; all others keep what an earlier call gave them. Successive
        // calls in one test therefore build on each other, and a test has to put back what it no
        // longer wants.
        vaa.Edit();
        for (const QString& deel : QString::fromUtf8(opzet).split(u';', Qt::SkipEmptyParts)) {
            // The type of the field decides how the text is converted: date fields take an ISO
            // date, the others take the text as it is. Amounts are written with a decimal comma,
            // as in 100,01.
            TField* f = vaa.FieldByName(deel.section(u'=', 0, 0));
            const QString waarde = deel.section(u'=', 1);
            if (waarde.isEmpty())
                f->Clear();
            else if (f->DataType() == TFieldType::ftDateTime)
                f->SetAsDateTime(Sysutils::QDateToDateTime(D(waarde.toLatin1().constData())));
            else
                f->SetAsString(waarde);
        }
        vaa.Post();
    }

    // The raised text, or empty.
    std::string Check(TDataSet* ds = nullptr)
    {
        // Only EQumoError is turned into text. Any other exception leaves this helper and fails
        // the test, so an empty result means that the check ended without raising.
        try {
            checker->Check(ds ? ds : &vaa);
        } catch (const EQumoError& e) {
            return e.Message().toStdString();
        }
        return std::string();
    }

    // The lines of the raised text (each ended by CR LF).
    std::string Lijnen(const char* opzet)
    {
        // The values stay in the record after the check, so the next call starts from them.
        Zet(opzet);
        return Check();
    }
};

TEST_F(Voordeel, CompanyCarPasses)
{
    EXPECT_EQ(Check(), "");
}

TEST_F(Voordeel, DatasetsAreNeeded)
{
    // Never given fields or created, so it is not active. The checker must treat it the same as a
    // null pointer.
    TDataSet gesloten;
    TVoordeelAlleAardChecker zonderAto(nullptr, &types, &minimumWagen, &minimumSolidariteit);
    // This proves that the check raises. The try block below compares the text, but would pass
    // silently if nothing were raised.
    EXPECT_THROW(zonderAto.Check(&vaa), EQumoError);
    try {
        zonderAto.Check(&vaa);
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Voordeel alle aard checker heeft actieve dataset van type Ato codes nodig"));
    }
    // The first four pointers follow the order of the constructor and the fifth is the record to
    // check. Each row has one unusable dataset, closed or null, and the type name expected in the
    // message.
    const struct
    {
        TDataSet *a, *t, *m, *s, *v;
        const char* type;
    } gevallen[] = {
        {&ato, &gesloten, &minimumWagen, &minimumSolidariteit, &vaa, "Type voordeel codes"},
        {&ato, &types, &minimumWagen, &minimumSolidariteit, &gesloten, "Voordeel alle aard"},
        {&ato, &types, nullptr, &minimumSolidariteit, &vaa, "Minimum jaarbedragen bedrijfswagens"},
        {&ato, &types, &minimumWagen, &gesloten, &vaa, "Minimum bedrag solidariteitsbijdrage"},
    };
    for (const auto& g : gevallen) {
        TVoordeelAlleAardChecker c(g.a, g.t, g.m, g.s);
        try {
            c.Check(g.v);
            ADD_FAILURE() << g.type;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message().toStdString(),
                      std::string("Voordeel alle aard checker heeft actieve dataset van type ") + g.type + " nodig");
        }
    }
}

TEST_F(Voordeel, LookUpsRefuseAtOnce)
{
    // A failed look-up raises its own text at once, without CR LF and without the collected lines:
    // the empty amount would otherwise add some. That amount stays empty for the rest of this
    // test, which makes the later look-ups prove the same.
    EXPECT_EQ(Lijnen("VAA_TYPEVOORDEEL_FKP=99;VAA_BEDRAG="), "Kon type voordeel met id 99 niet vinden");
    Zet("VAA_TYPEVOORDEEL_FKP=9");
    // Without a reference date the year comes from the record: 2030 plus one gives assessment year
    // 2031, which the table lacks.
    EXPECT_EQ(Lijnen("VAA_BEGINDATUM=2030-01-01;VAA_EINDDATUM=2030-12-31"), "Kon aanslagjaar met code 2031 niet vinden");
    Zet("VAA_BEGINDATUM=2024-01-01;VAA_EINDDATUM=2024-12-31");
    EXPECT_EQ(Lijnen("VAA_ADMTOESTAND_FKP=99"), "Kon administratieve toestand met id 99 niet vinden");
    Zet("VAA_ADMTOESTAND_FKP=1");
    // A report of 2022 needs the car minimum of assessment year 2023 and the
    // solidarity minimum of 2022; the tables hold neither.
    checker->SetRLDatum(D("2022-06-01"));
    // The car minimum is looked up before the solidarity minimum, so its message comes first.
    // Adding the row for 2023 lets the same check reach the second look-up, which then fails on
    // 2022.
    EXPECT_EQ(Check(), "Kon aanslagjaar met code 2023 niet vinden");
    Rij(minimumWagen, {QStringLiteral("2023"), QStringLiteral("1400.00")});
    EXPECT_EQ(Check(), "Kon minimumbedrag solidariteitsbijdrage niet bepalen");
}

TEST_F(Voordeel, WithoutTheReportingFlagOnlyTheDates)
{
    // All of these gaps would be refused with the flag on. Code 5 does exist in the table, so the
    // look-up itself succeeds.
    EXPECT_EQ(Lijnen("VAA_FLAGS=0;VAA_BEDRAG=;VAA_NUMMERPLAAT=;VAA_SOLIDARITEITSBIJDRAGE=;VAA_TYPEGEBRUIKWAGEN_FKP=;"
                     "VAA_ADMTOESTAND_FKP=5"),
              "");
    EXPECT_EQ(Lijnen("VAA_EINDDATUM=2023-12-31"), "Begindatum mag niet na einddatum vallen\r\n");
    // An open end is not before the begin.
    EXPECT_EQ(Lijnen("VAA_EINDDATUM="), "");
}

TEST_F(Voordeel, CompanyCarWithoutItsDataListsFiveLines)
{
    // An empty amount counts as below both limits and gives two lines, one for the general minimum
    // of 1 and one for the car minimum. An empty solidarity contribution gives only the line that
    // it is required, not the one about its minimum.
    EXPECT_EQ(Lijnen("VAA_BEDRAG=;VAA_NUMMERPLAAT=;VAA_TYPEGEBRUIKWAGEN_FKP=;VAA_SOLIDARITEITSBIJDRAGE="),
              "Jaarlijks waardevoordeel moet minstens 1 zijn\r\n"
              "Jaarlijks waardevoordeel moet minstens 1600.50 zijn\r\n"
              "Type gebruik moet ingevuld zijn  bij dit type voordeel\r\n"
              "Solidariteitsbijdrage is verplicht voor dit type voordeel\r\n"
              "Nummerplaat is verplicht bij dit type voordeel\r\n");
}

TEST_F(Voordeel, EveryRuleInItsOrder)
{
    // Everything a housing benefit may not have, with a begin after its end.
    EXPECT_EQ(Lijnen("VAA_TYPEVOORDEEL_FKP=1;VAA_BEGINDATUM=2024-01-15;VAA_EINDDATUM=2024-01-14;VAA_ADMTOESTAND_FKP=5;"
                     "VAA_EIGENBIJDRAGE=61"),
              "Begindatum mag niet na einddatum vallen\r\n"
              "Bedrag mag niet ingevuld zijn voor dit type voordeel\r\n"
              "Begindatum moet vallen op de eerste dag van de maand\r\n"
              "Einddatum moet de laatste dag van de maand zijn\r\n"
              "Administratieve toestand moet een geldige ato code bevatten\r\n"
              "Soort gebruik is verplicht in te geven bij dit type voordeel\r\n"
              "Eigen bijdrage voor Huisvesting mag niet groter zijn dan 60\r\n"
              "Type gebruik is niet toegestaan bij dit type voordeel\r\n"
              "Solidariteitsbijdrage is niet toegestaan bij dit type\r\n"
              "Nummerplaat is niet toegestaan bij dit type voordeel\r\n");
    // A loan: private use and an own contribution of a type without one.
    EXPECT_EQ(Lijnen("VAA_TYPEVOORDEEL_FKP=7;VAA_BEGINDATUM=2024-01-01;VAA_EINDDATUM=2024-12-31;VAA_ADMTOESTAND_FKP=2;"
                     "VAA_BEDRAG=;VAA_PRIVETEBETALEN_FKP=1;VAA_EIGENBIJDRAGE=5;VAA_TYPEGEBRUIKWAGEN_FKP=;"
                     "VAA_SOLIDARITEITSBIJDRAGE=;VAA_NUMMERPLAAT="),
              "Soort gebruik is niet toegstaan bij dit type voordeel\r\n"
              "Eigen bijdrage is niet toegstaan bij dit type voordeel\r\n");
    // Private use and own contribution are cleared because the previous step left them filled. An
    // amount of 0 is then the single fault: this type takes an amount, but of at least 1.
    EXPECT_EQ(Lijnen("VAA_TYPEVOORDEEL_FKP=6;VAA_PRIVETEBETALEN_FKP=;VAA_EIGENBIJDRAGE=;VAA_BEDRAG=0"),
              "Jaarlijks waardevoordeel moet minstens 1 zijn\r\n");
}

TEST_F(Voordeel, OwnContributionLimits)
{
    // Two kinds of limit. Types with an amount (6 and 9) compare the contribution with that
    // amount: 100 on 100 passes, 100,01 does not. The housing and energy types have a fixed
    // ceiling, which may itself be reached: 60 passes and 60,01 or 61 is refused.
    const struct
    {
        const char* opzet;
        const char* verwacht;
    } gevallen[] = {
        {"VAA_TYPEVOORDEEL_FKP=6;VAA_BEDRAG=100;VAA_EIGENBIJDRAGE=100", ""},
        {"VAA_TYPEVOORDEEL_FKP=6;VAA_BEDRAG=100;VAA_EIGENBIJDRAGE=100,01",
         "Eigen bijdrage moet kleiner zijn dan jaarlijks waarde voordeel\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=9;VAA_BEDRAG=2000;VAA_EIGENBIJDRAGE=2000,01;VAA_TYPEGEBRUIKWAGEN_FKP=1;"
         "VAA_SOLIDARITEITSBIJDRAGE=40;VAA_NUMMERPLAAT=1-ABC-123",
         "Eigen bijdrage moet kleiner zijn dan jaarlijks waarde voordeel\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=1;VAA_PRIVETEBETALEN_FKP=1;VAA_EIGENBIJDRAGE=60", ""},
        {"VAA_TYPEVOORDEEL_FKP=1;VAA_PRIVETEBETALEN_FKP=1;VAA_EIGENBIJDRAGE=61",
         "Eigen bijdrage voor Huisvesting mag niet groter zijn dan 60\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=10;VAA_PRIVETEBETALEN_FKP=1;VAA_EIGENBIJDRAGE=60,01",
         "Eigen bijdrage voor Kosteloze huisvesting mag niet groter zijn dan 60\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=2;VAA_EIGENBIJDRAGE=72", ""},
        {"VAA_TYPEVOORDEEL_FKP=2;VAA_EIGENBIJDRAGE=73", "Eigen bijdrage voor Verwarming mag niet groter zijn dan 72\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=3;VAA_EIGENBIJDRAGE=37", "Eigen bijdrage voor Elektriciteit mag niet groter zijn dan 36\r\n"},
        {"VAA_TYPEVOORDEEL_FKP=5;VAA_EIGENBIJDRAGE=36", ""},
        {"VAA_TYPEVOORDEEL_FKP=4;VAA_PRIVETEBETALEN_FKP=1;VAA_EIGENBIJDRAGE=49",
         "Eigen bijdrage voor Huisvesting en verwarming mag niet groter zijn dan 48\r\n"},
    };
    for (const auto& g : gevallen) {
        // Clears what the previous row may have left, since Zet keeps unnamed fields. The dates,
        // the flag and the administrative code stay as SetUp made them, so a line in the result
        // can only come from the row itself.
        Zet("VAA_BEDRAG=;VAA_PRIVETEBETALEN_FKP=;VAA_EIGENBIJDRAGE=;VAA_TYPEGEBRUIKWAGEN_FKP=;VAA_SOLIDARITEITSBIJDRAGE=;"
            "VAA_NUMMERPLAAT=");
        EXPECT_EQ(Lijnen(g.opzet), g.verwacht) << g.opzet;
    }
}

TEST_F(Voordeel, MinimumsOfTheReferenceYear)
{
    // 2024: the car minimum of assessment year 2025 and the solidarity
    // minimum of 2024, read with "." whatever the user's settings.
    EXPECT_EQ(Lijnen("VAA_BEDRAG=1600,49;VAA_SOLIDARITEITSBIJDRAGE=32,49"),
              "Jaarlijks waardevoordeel moet minstens 1600.50 zijn\r\n"
              "Solidariteitsbijdrage moet minstens 32.50 zijn voor jaar 2024\r\n");
    // Exactly the minimum is enough; one cent less was refused just above.
    EXPECT_EQ(Lijnen("VAA_BEDRAG=1600,50;VAA_SOLIDARITEITSBIJDRAGE=32,50"), "");
    // A report of 2023 looks at the minimums of 2023.
    checker->SetRLDatum(D("2023-12-01"));
    // The record is still dated 2024, so the reference date wins over it: 2023 leads to the car
    // row of 2024 (1500.00) and the solidarity row of 2023 (31.34).
    EXPECT_EQ(Lijnen("VAA_BEDRAG=1500;VAA_SOLIDARITEITSBIJDRAGE=31,34"), "");
    EXPECT_EQ(Lijnen("VAA_BEDRAG=1499,99;VAA_SOLIDARITEITSBIJDRAGE=31,33"),
              "Jaarlijks waardevoordeel moet minstens 1500.00 zijn\r\n"
              "Solidariteitsbijdrage moet minstens 31.34 zijn voor jaar 2023\r\n");
    // A minimum that is no number never refuses.
    checker->SetRLDatum(QDate());
    // With the reference date cleared the year is 2024 again, so this is the row the next check
    // reads. Its text gets a comma, which does not read as a number.
    minimumSolidariteit.Locate(QStringLiteral("P_CODE"), QStringLiteral("2024"));
    minimumSolidariteit.Edit();
    minimumSolidariteit.FieldByName(QStringLiteral("P_EXTRA"))->SetAsString(QStringLiteral("32,50"));
    minimumSolidariteit.Post();
    // The contribution is 0 and not empty, because an empty one would be refused as missing
    // whatever the minimum.
    EXPECT_EQ(Lijnen("VAA_BEDRAG=2000;VAA_SOLIDARITEITSBIJDRAGE=0"), "");
}

TEST_F(Voordeel, ReferenceDateDecidesTheFirstOfTheMonth)
{
    // Type 2 needs whole months and has no amount, so the car data is cleared to leave the begin
    // date as the only possible fault.
    Zet("VAA_TYPEVOORDEEL_FKP=2;VAA_BEDRAG=;VAA_TYPEGEBRUIKWAGEN_FKP=;VAA_SOLIDARITEITSBIJDRAGE=;VAA_NUMMERPLAAT=;"
        "VAA_BEGINDATUM=2024-01-15");
    EXPECT_EQ(Check(), "Begindatum moet vallen op de eerste dag van de maand\r\n");
    // The same begin of 15 January passes with a reference date of 1 March 2024 and is refused
    // with 2 March, which pins the change to a single day.
    checker->SetRLDatum(D("2024-03-01"));
    EXPECT_EQ(Check(), "");
    checker->SetRLDatum(D("2024-03-02"));
    EXPECT_EQ(Check(), "Begindatum moet vallen op de eerste dag van de maand\r\n");
    checker->SetRLDatum(QDate());
    // The last day is that of the actual month: 2024 is a leap year, so 29 February passes and 28
    // February does not.
    EXPECT_EQ(Lijnen("VAA_BEGINDATUM=2024-02-01;VAA_EINDDATUM=2024-02-29"), "");
    EXPECT_EQ(Lijnen("VAA_EINDDATUM=2024-02-28"), "Einddatum moet de laatste dag van de maand zijn\r\n");
}

TEST(VoordeelTypes, ClassesOfTheTypeCodes)
{
    using C = TVoordeelAlleAardChecker;
    // The expected answers per type code, in the order of the calls below. One column serves both
    // the begin and the end of the month, since the two functions must agree for each code.
    const struct
    {
        const char* type;
        bool bedrag, prive, bijdrage, wagen, maanden;
    } gevallen[] = {
        {"0001", false, true, true, false, true},   {"0002", false, false, true, false, true},
        {"0003", false, false, true, false, true},  {"0004", false, true, true, false, true},
        {"0005", false, false, true, false, true},  {"0006", true, false, true, false, false},
        {"0007", false, false, false, false, false}, {"0009", true, false, true, true, false},
        {"0010", false, true, true, false, true},   {"", false, false, false, false, false},
        // A part of a code is found in the list; the company car is the code
        // itself.
        {"009", true, false, true, false, false},   {"0009 ", false, false, false, false, false},
    };
    // The empty code deserves attention: a plain substring search finds empty text in any list,
    // yet each function must answer false for it. A trailing space also makes a code unknown, as
    // nothing is trimmed.
    for (const auto& g : gevallen) {
        const QString t = QString::fromLatin1(g.type);
        EXPECT_EQ(C::BedragAllowed(t), g.bedrag) << g.type;
        EXPECT_EQ(C::PriveGebruikAllowed(t), g.prive) << g.type;
        EXPECT_EQ(C::EigenBijdrageAllowed(t), g.bijdrage) << g.type;
        EXPECT_EQ(C::IsBedrijsWagenType(t), g.wagen) << g.type;
        EXPECT_EQ(C::NeedEersteMaandBegindatum(t), g.maanden) << g.type;
        EXPECT_EQ(C::NeedLaatsteMaandEindDatum(t), g.maanden) << g.type;
    }
}

} // namespace
