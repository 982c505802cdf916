// What an arts-school pupil owes: the attest ids from the code table, the
// tariff record, and the table of exempt, reduced and full amounts by age,
// with the domain extra beside it.

#include "pupils/Dkobedragberekening.h"

#include "db/Db.h"
#include "rtl/Currency.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Text that does not parse gives an invalid QDate and no error, so a typing mistake in a test date
// would surface only in the results.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

Currency Eur(int cents)
{
    // The raw value counts ten-thousandths, so a cent is 100 of them: Eur(7708) is raw 770800, or
    // 77.08. Widening to qint64 first keeps the multiplication out of int range limits.
    return Currency::FromRaw(qint64(cents) * 100);
}

// The tariff fields, each with an amount no other field has, so a field
// copied into the wrong property shows.
struct TTariefVeld
{
    const char* Naam;
    int Centen;
};
// The last two digits number the entries from 01 to 11, so a wrong amount in a failure tells which
// field it came from: 5109 is the ninth, the reduced youth fee.
constexpr TTariefVeld TariefVelden[] = {
    {"DKG_BEDRAGEXTRAWOORD", 1101},        {"DKG_BEDRAGEXTRAMUZIEK", 1202},
    {"DKG_BEDRAGEXTRADANS", 1303},         {"DKG_BedragVolwassenVolledig", 34004},
    {"DKG_BedragVolwassenReductie", 13505}, {"DKG_BedragVolwassenExtra", 6006},
    {"DKG_BedragVolwassenExtrared", 2507},  {"DKG_BedragJeugdVolledig", 7708},
    {"DKG_BedragJeugdReductie", 5109},      {"DKG_BedragJeugdExtra", 3010},
    {"DKG_BedragJeugdExtraRed", 1511},
};

// Supplies an attest table and a one-record tariff table. The test framework builds a new fixture
// for each test, so a test may edit the tables or move their cursors without affecting another.
class DkoBerekening : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fields have to be defined before CreateDataSet, and the data set has to exist before
        // a record can be appended.
        FAttesten.FieldDefs().Add(QStringLiteral("P_ID"), TFieldType::ftInteger);
        FAttesten.FieldDefs().Add(QStringLiteral("P_Code"), TFieldType::ftString, 10);
        FAttesten.CreateDataSet();
        AddAttest(7, "nvt"); // not the code: the look-up is case-sensitive
        AddAttest(11, "NVT");
        AddAttest(12, "Z");
        // An attest that is neither "NVT" nor "Z" stands for the ordinary case, in which the pupil
        // pays the reduced amounts.
        AddAttest(13, "V");

        for (const TTariefVeld& veld : TariefVelden)
            FTarief.FieldDefs().Add(QString::fromLatin1(veld.Naam), TFieldType::ftCurrency);
        FTarief.CreateDataSet();
        FTarief.Append();
        for (const TTariefVeld& veld : TariefVelden)
            FTarief.FieldByName(QString::fromLatin1(veld.Naam))->SetAsCurrency(Eur(veld.Centen));
        FTarief.Post();
    }

    void AddAttest(int id, const char* code)
    {
        FAttesten.Append();
        FAttesten.FieldByName(QStringLiteral("P_ID"))->SetAsInteger(id);
        FAttesten.FieldByName(QStringLiteral("P_Code"))->SetAsString(QString::fromLatin1(code));
        FAttesten.Post();
    }

    // A calculator loaded as the payment pages load it.
    void Laad(TDKOteBetalenBerekening& b)
    {
        // Age, dates, attest and domain are left alone, so each test sets the ones it depends on
        // before it calls Calculate.
        b.GetReductieAttestIDs(&FAttesten);
        b.GetBedragen(&FTarief);
    }

    TDataSet FAttesten;
    TDataSet FTarief;
};

} // namespace

TEST_F(DkoBerekening, NewCalculatorHoldsZeros)
{
    const TDKOteBetalenBerekening b;
    EXPECT_EQ(b.Inschrijvingsgeld(), Currency());
    EXPECT_EQ(b.ExtraDMW(), Currency());
    EXPECT_EQ(b.BedragJeugdVolledig(), Currency());
    // Before a look-up the id is 0, which differs from the -1 that a look-up stores when the code
    // is absent.
    EXPECT_EQ(b.AttestReductieNVT(), 0);
    EXPECT_EQ(b.Leeftijd(), 0);
}

TEST_F(DkoBerekening, LoadsAttestIdsAndTariffs)
{
    TDKOteBetalenBerekening b;
    Laad(b);
    EXPECT_EQ(b.AttestReductieNVT(), 11);
    EXPECT_EQ(b.AttestReductieGeen(), 12);
    // The look-ups share the caller's cursor and do not put it back: "NVT" is sought first, then
    // "Z", which leaves the table on id 12. A caller that needs its old position has to restore
    // it.
    EXPECT_EQ(FAttesten.FieldByName(QStringLiteral("P_ID"))->AsInteger(), 12) << "the cursor moved to the last look-up";

    EXPECT_EQ(b.BEDRAGEXTRAWOORD(), Eur(1101));
    EXPECT_EQ(b.BEDRAGEXTRAMUZIEK(), Eur(1202));
    EXPECT_EQ(b.BEDRAGEXTRADANS(), Eur(1303));
    EXPECT_EQ(b.BedragVolwassenVolledig(), Eur(34004));
    EXPECT_EQ(b.BedragVolwassenReductie(), Eur(13505));
    EXPECT_EQ(b.BedragVolwassenExtra(), Eur(6006));
    EXPECT_EQ(b.BedragVolwassenExtrareductie(), Eur(2507));
    EXPECT_EQ(b.BedragJeugdVolledig(), Eur(7708));
    EXPECT_EQ(b.BedragJeugdReductie(), Eur(5109));
    EXPECT_EQ(b.BedragJeugdExtra(), Eur(3010));
    EXPECT_EQ(b.BedragJeugdExtraReductie(), Eur(1511));
}

TEST_F(DkoBerekening, CodeTableWithoutNvtOrZ)
{
    TDataSet leeg;
    leeg.FieldDefs().Add(QStringLiteral("P_ID"), TFieldType::ftInteger);
    leeg.FieldDefs().Add(QStringLiteral("P_Code"), TFieldType::ftString, 10);
    leeg.CreateDataSet();
    leeg.Append();
    leeg.FieldByName(QStringLiteral("P_ID"))->SetAsInteger(5);
    leeg.FieldByName(QStringLiteral("P_Code"))->SetAsString(QStringLiteral("V"));
    leeg.Post();

    TDKOteBetalenBerekening b;
    b.GetReductieAttestIDs(&leeg);
    // A missing code gives -1 rather than an error, so the calculation goes on with an id that
    // matches no real attest.
    EXPECT_EQ(b.AttestReductieNVT(), -1);
    EXPECT_EQ(b.AttestReductieGeen(), -1);
    b.GetBedragen(&FTarief);
    b.SetLeeftijd(10);

    // Without "Z" no attest exempts; without "NVT" every id of 1 or more reduces.
    for (int attest : {1, 5, 12}) {
        // Id 12 exempted in the fixture's table, but here it reduces like the others: the meaning
        // of an id comes from the loaded table, not from its number.
        b.SetAttestReductieID(attest);
        b.Calculate();
        EXPECT_EQ(b.Inschrijvingsgeld(), Eur(5109)) << "attest " << attest;
        EXPECT_EQ(b.ExtraBedrag(), Eur(1511)) << "attest " << attest;
    }
    // The value -1 now equals both stored ids, yet it must not exempt. Attest values below 1 count
    // as no attest, so the full youth fee of 77.08 is due.
    for (int attest : {0, -1}) {
        b.SetAttestReductieID(attest);
        b.Calculate();
        EXPECT_EQ(b.Inschrijvingsgeld(), Eur(7708)) << "attest " << attest;
    }
}

TEST_F(DkoBerekening, AgeFromTheSchoolYearStart)
{
    // Born 1 October 2007: 17 in the school year that started in 2024,
    // 18 in the one that starts on 1 September 2025.
    struct Case
    {
        const char* inschrijving;
        int leeftijd;
        int inschrijvingsgeld;
        int extra;
    };
    // On 1 September 2025 the pupil has not yet turned 18, but the expected age is 18, which is
    // 2025 minus 2007. A day earlier the school year of 2024 still applies, and 2024 minus 2007
    // gives 17. The one day moves the fee from 77.08 to 340.04.
    const Case cases[] = {
        {"2025-08-31", 17, 7708, 3010},
        {"2025-09-01", 18, 34004, 6006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inschrijving);
        // Each case needs its own calculator, because an age once derived is kept: a shared one
        // would carry 17 into the second case.
        TDKOteBetalenBerekening b;
        Laad(b);
        b.Setgeboortedatum(D("2007-10-01"));
        b.SetInschrijfdatum(D(c.inschrijving));
        b.Calculate();
        EXPECT_EQ(b.Leeftijd(), c.leeftijd);
        EXPECT_EQ(b.Inschrijvingsgeld(), Eur(c.inschrijvingsgeld));
        EXPECT_EQ(b.ExtraBedrag(), Eur(c.extra));
    }
}

TEST_F(DkoBerekening, AgeSetByTheCallerWins)
{
    TDKOteBetalenBerekening b;
    Laad(b);
    b.Setgeboortedatum(D("1980-01-01"));
    b.SetInschrijfdatum(D("2025-09-01"));
    // The dates alone would make an adult of 45, so the youth fee proves that Calculate does not
    // derive an age when one has been set.
    b.SetLeeftijd(17);
    b.Calculate();
    EXPECT_EQ(b.Leeftijd(), 17);
    EXPECT_EQ(b.Inschrijvingsgeld(), Eur(7708)) << "youth amounts whatever the dates say";
}

TEST_F(DkoBerekening, SecondCalculateKeepsTheDerivedAge)
{
    TDKOteBetalenBerekening b;
    Laad(b);
    b.Setgeboortedatum(D("2007-10-01"));
    b.SetInschrijfdatum(D("2025-08-31"));
    b.Calculate();
    ASSERT_EQ(b.Leeftijd(), 17);

    // On a new calculator this date gives 18 and the adult fee. Here the first call has already
    // filled in the age, which from then on counts like one set by the caller, so changing a date
    // has no effect on the amounts.
    b.SetInschrijfdatum(D("2025-09-01"));
    b.Calculate();
    EXPECT_EQ(b.Leeftijd(), 17) << "the age derived by the first call stays";
    EXPECT_EQ(b.Inschrijvingsgeld(), Eur(7708));
}

TEST_F(DkoBerekening, AttestsAndAgesGiveTheirAmounts)
{
    struct Case
    {
        const char* naam;
        int attest;
        int leeftijd;
        int inschrijvingsgeld;
        int extra;
    };
    // The attest picks full, reduced or zero, and the age picks the youth or adult column, with 17
    // the last youth age and 18 the first adult one. Attest 13 thus gives 51.09 and 15.11 at 17,
    // but 135.05 and 25.07 at 18.
    const Case cases[] = {
        {"no attest, youth", 0, 12, 7708, 3010},
        {"attest -1, adult", -1, 18, 34004, 6006},
        {"the NVT attest, youth", 11, 12, 7708, 3010},
        {"the NVT attest, adult", 11, 40, 34004, 6006},
        {"reduction, youth", 13, 17, 5109, 1511},
        {"reduction, adult", 13, 18, 13505, 2507},
        {"the attest coded \"nvt\" is no NVT", 7, 18, 13505, 2507},
        {"exempt, youth", 12, 12, 0, 0},
        {"exempt, adult", 12, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        TDKOteBetalenBerekening b;
        Laad(b);
        b.SetAttestReductieID(c.attest);
        b.SetLeeftijd(c.leeftijd);
        b.Calculate();
        EXPECT_EQ(b.Inschrijvingsgeld(), Eur(c.inschrijvingsgeld));
        EXPECT_EQ(b.ExtraBedrag(), Eur(c.extra));
    }
}

TEST_F(DkoBerekening, DomainExtraWhateverAgeOrAttest)
{
    struct Case
    {
        int domein;
        int extraDMW;
    };
    // Domains 2, 3 and 4 take the dance, music and word extras; any other number tried here, 0 and
    // -1 included, gives zero and no error.
    const Case cases[] = {{2, 1303}, {3, 1202}, {4, 1101}, {1, 0}, {5, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // No attest, the exempting one and a reducing one: the domain extra has no reduced form
        // and is not waived by an exemption.
        for (int attest : {0, 12, 13}) {
            TDKOteBetalenBerekening b;
            Laad(b);
            b.SetDomein(c.domein);
            b.SetAttestReductieID(attest);
            b.SetLeeftijd(30);
            b.Calculate();
            EXPECT_EQ(b.ExtraDMW(), Eur(c.extraDMW)) << "domein " << c.domein << " attest " << attest;
        }
    }

    // An exempt pupil of music owes nothing but the music extra.
    TDKOteBetalenBerekening b;
    Laad(b);
    b.SetDomein(3);
    b.SetAttestReductieID(12);
    b.SetLeeftijd(9);
    b.Calculate();
    EXPECT_EQ(b.Inschrijvingsgeld(), Currency());
    EXPECT_EQ(b.ExtraBedrag(), Currency());
    EXPECT_EQ(b.ExtraDMW(), Eur(1202));
}

TEST_F(DkoBerekening, ResultsAreResetBeforeEachCalculation)
{
    TDKOteBetalenBerekening b;
    Laad(b);
    b.SetDomein(2);
    b.SetLeeftijd(12);
    b.Calculate();
    ASSERT_EQ(b.ExtraDMW(), Eur(1303));
    // Both changes lead to zero amounts, so 13.03 or 77.08 left over from the first call would
    // show. Unlike a derived age, the results do not survive into the next calculation.
    b.SetDomein(1);
    b.SetAttestReductieID(12);
    b.Calculate();
    EXPECT_EQ(b.ExtraDMW(), Currency());
    EXPECT_EQ(b.Inschrijvingsgeld(), Currency());
}

TEST_F(DkoBerekening, AmountsAreCopiedUnrounded)
{
    FTarief.Edit();
    // Raw 771234 is 77.1234, finer than a cent. Rounding to cents anywhere between the field and
    // the result would give raw 771200 and fail the comparison.
    FTarief.FieldByName(QStringLiteral("DKG_BedragJeugdVolledig"))->SetAsCurrency(Currency::FromRaw(771234));
    FTarief.Post();
    TDKOteBetalenBerekening b;
    Laad(b);
    b.SetLeeftijd(8);
    b.Calculate();
    EXPECT_EQ(b.Inschrijvingsgeld(), Currency::FromRaw(771234));
}

TEST_F(DkoBerekening, MissingTariffFieldRaisesAfterTheFieldsBeforeIt)
{
    // The same record without the adult full fee (the fourth field).
    TDataSet tarief;
    for (const TTariefVeld& veld : TariefVelden) {
        // Both loops have to skip the same name. If the second did not, FieldByName would raise
        // here in the preparation, outside the try block that expects the error.
        if (QLatin1String(veld.Naam) != QLatin1String("DKG_BedragVolwassenVolledig"))
            tarief.FieldDefs().Add(QString::fromLatin1(veld.Naam), TFieldType::ftCurrency);
    }
    tarief.CreateDataSet();
    tarief.Append();
    for (const TTariefVeld& veld : TariefVelden) {
        if (QLatin1String(veld.Naam) != QLatin1String("DKG_BedragVolwassenVolledig"))
            tarief.FieldByName(QString::fromLatin1(veld.Naam))->SetAsCurrency(Eur(veld.Centen));
    }
    tarief.Post();

    TDKOteBetalenBerekening b;
    // One cent differs from both the initial zero and the tariff's 77.08, so it shows whether the
    // copying got as far as this field.
    b.SetBedragJeugdVolledig(Eur(1));
    try {
        b.GetBedragen(&tarief);
        FAIL() << "no error for the missing field";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Veld 'DKG_BedragVolwassenVolledig' niet gevonden"));
    }
    // Amounts are copied one by one and not rolled back. After the error the calculator holds a
    // mixture: the three extras are new, the rest is as it was before the call.
    EXPECT_EQ(b.BEDRAGEXTRAWOORD(), Eur(1101));
    EXPECT_EQ(b.BEDRAGEXTRAMUZIEK(), Eur(1202));
    EXPECT_EQ(b.BEDRAGEXTRADANS(), Eur(1303));
    EXPECT_EQ(b.BedragVolwassenReductie(), Currency()) << "fields after the missing one are not copied";
    EXPECT_EQ(b.BedragJeugdVolledig(), Eur(1));
}

TEST_F(DkoBerekening, AdministrativeGroupAmounts)
{
    TDataSet ag;
    ag.FieldDefs().Add(QStringLiteral("DOA_EXTRABEDRAGVOLLEDIG"), TFieldType::ftCurrency);
    ag.FieldDefs().Add(QStringLiteral("DOA_EXTRABEDRAGREDUCTIE"), TFieldType::ftCurrency);
    ag.FieldDefs().Add(QStringLiteral("DOA_REDEN_FKP"), TFieldType::ftInteger);
    ag.CreateDataSet();
    ag.Append();
    ag.FieldByName(QStringLiteral("DOA_EXTRABEDRAGVOLLEDIG"))->SetAsCurrency(Eur(2500));
    ag.FieldByName(QStringLiteral("DOA_EXTRABEDRAGREDUCTIE"))->SetAsCurrency(Eur(1250));
    ag.FieldByName(QStringLiteral("DOA_REDEN_FKP"))->SetAsInteger(42);
    ag.Post();

    TDKOteBetalenBerekening b;
    Laad(b);
    b.GetBedragenAG(&ag);
    EXPECT_EQ(b.BedragExtraAG(), Eur(2500));
    EXPECT_EQ(b.BedragExtraAGRed(), Eur(1250));
    EXPECT_EQ(b.RedenExtraBedragAG(), 42);

    // Held for the caller only: the results do not change.
    b.SetLeeftijd(12);
    // The group's 25.00 is not added to the extra, which stays at the youth amount of 30.10. A
    // caller that wants to charge it has to add BedragExtraAG itself.
    b.Calculate();
    EXPECT_EQ(b.ExtraBedrag(), Eur(3010));

    // Without the reason field the load fails partway, after the amounts have been read.
    TDataSet zonderReden;
    zonderReden.FieldDefs().Add(QStringLiteral("DOA_EXTRABEDRAGVOLLEDIG"), TFieldType::ftCurrency);
    zonderReden.FieldDefs().Add(QStringLiteral("DOA_EXTRABEDRAGREDUCTIE"), TFieldType::ftCurrency);
    zonderReden.CreateDataSet();
    zonderReden.Append();
    zonderReden.FieldByName(QStringLiteral("DOA_EXTRABEDRAGVOLLEDIG"))->SetAsCurrency(Eur(99));
    zonderReden.Post();
    EXPECT_THROW(b.GetBedragenAG(&zonderReden), EDatabaseError);
    // The full amount is already replaced by 0.99 while the reason is still 42 from the earlier
    // load, so after an error the two no longer belong to the same record.
    EXPECT_EQ(b.BedragExtraAG(), Eur(99));
    EXPECT_EQ(b.RedenExtraBedragAG(), 42);
}
