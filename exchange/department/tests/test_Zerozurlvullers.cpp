// The staff RL fillers on small in-memory datasets shaped like the server's.

#include "test_Zerozurlhulp.h"

#include "Zerozurlvullers.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Rltest;

namespace {

// Carries both halves of a test column: Rij() uses Naam and Type to define it and Waarde to fill
// the one row. Leaving a TVeld out means the column does not exist, while a null Waarde means it
// exists but is empty. The fillers react differently to the two.
struct TVeld
{
    QString Naam;
    TFieldType Type;
    QVariant Waarde; // null: the field is empty
};

// A null pointer gives an empty string column. The tests also use S(naam, nullptr) for columns the
// filler reads as numbers, such as RL1_GELIJKGESTELDVAK.
TVeld S(const char* naam, const char* tekst)
{
    return {QString::fromLatin1(naam), TFieldType::ftString, tekst ? QVariant(QString::fromUtf8(tekst)) : QVariant()};
}
TVeld I(const char* naam, int waarde)
{
    return {QString::fromLatin1(naam), TFieldType::ftInteger, waarde};
}
TVeld F(const char* naam, double waarde)
{
    return {QString::fromLatin1(naam), TFieldType::ftFloat, waarde};
}
// F() takes a double and so cannot express an empty field; this gives the float column without a
// value.
TVeld Fnull(const char* naam)
{
    return {QString::fromLatin1(naam), TFieldType::ftFloat, QVariant()};
}
// An invalid date, as in D(naam, QDate()), becomes an empty date column instead of a stored
// invalid date.
TVeld D(const char* naam, const QDate& datum)
{
    return {QString::fromLatin1(naam), TFieldType::ftDate, datum.isValid() ? QVariant(datum) : QVariant()};
}
// The amount travels as a double and only becomes a Currency in Rij(), so 123.4567 ends up as the
// raw value 1234567.
TVeld C(const char* naam, double bedrag)
{
    return {QString::fromLatin1(naam), TFieldType::ftCurrency, bedrag};
}

// One row of the fields; a later field of the same name replaces an earlier.
std::unique_ptr<TDataSet> Rij(const std::vector<TVeld>& velden)
{
    // Duplicates are resolved before the dataset exists, because a column may be defined only
    // once. Rij(Opdracht({I("RL1_ATO", 3)})) gets one RL1_ATO column, at its first position,
    // holding 3 and not the default 1.
    std::vector<TVeld> uniek;
    for (const TVeld& veld : velden) {
        bool vervangen = false;
        for (TVeld& bestaand : uniek) {
            if (bestaand.Naam == veld.Naam) {
                // Replaces the type along with the value, so an override may also change the
                // column's type.
                bestaand = veld;
                vervangen = true;
            }
        }
        if (!vervangen)
            uniek.push_back(veld);
    }
    auto dataset = std::make_unique<TDataSet>();
    for (const TVeld& veld : uniek) {
        // String columns need a size; 60 is ample for the texts in these tests.
        if (veld.Type == TFieldType::ftString)
            dataset->FieldDefs().Add(veld.Naam, veld.Type, 60);
        else
            dataset->FieldDefs().Add(veld.Naam, veld.Type);
    }
    // All definitions have to be in before the columns are created, and the row has to be open
    // before a field is set. That is why the fields are walked twice: once to define, once to
    // fill.
    dataset->CreateDataSet();
    dataset->Append();
    for (const TVeld& veld : uniek) {
        // Skipping the assignment leaves the field null, which is how the tests offer "no value"
        // to a filler.
        if (veld.Waarde.isNull())
            continue;
        TField* field = dataset->FieldByName(veld.Naam);
        // Currency fields are set through their own setter, so the amount is stored in fixed
        // decimals and not as a double.
        if (veld.Type == TFieldType::ftCurrency)
            field->SetAsCurrency(Currency::FromDouble(veld.Waarde.toDouble()));
        else
            field->SetValue(veld.Waarde);
    }
    dataset->Post();
    return dataset;
}

// Works on its own copy of basis, so shared lists such as Ids stay as they are. Extra fields come
// last, which makes them win over equal names in Rij().
std::vector<TVeld> Plus(std::vector<TVeld> basis, const std::vector<TVeld>& extra)
{
    basis.insert(basis.end(), extra.begin(), extra.end());
    return basis;
}

// These two come back as Private1() and Private2() of the filled line, which ties the line to its
// source record.
const std::vector<TVeld> Ids{I("RL_ID", 4711), I("PS_ID", 815)};

// An assignment as the server delivers it.
std::vector<TVeld> Opdracht(const std::vector<TVeld>& extra)
{
    // The order of joining matters: ids, then defaults, then extra. A test passes only the fields
    // it wants to differ, and those override the defaults.
    return Plus(Plus(Ids, {I("RL1_ATO", 1), S("RL1_MeldingTAO", "+"), S("RL1_KandidaatVevo", "+"),
                           S("RL1_KandidaatHoofdAmbt", "-"), S("RL1_KandidaatTaal", "+"), S("RL1_AANSTELLING", "+"),
                           S("RL1_Graad", "2"), S("RL1_MeldingRW", "R"), F("RL1_uren", 22.5),
                           Fnull("RL1_TBSOBAfstand"), F("RL1_DOUren", 4.5), F("RL1_TBSOB", 4.5),
                           S("RL1_VervangtPErsoneel", "10987654321"), I("RL1_Ambt", 5), I("RL1_VakCode", 1234),
                           S("RL1_GELIJKGESTELDVAK", nullptr), I("RL1_opleidingsVorm", 3), I("RL1_Tivoli", 23),
                           I("RL1_TADD", 1), I("RL1_LeerJaar", 4), I("RL1_HERWAARDERING", 2), I("RL1_DO", 67),
                           I("RL1_VervangtCODEDO", 50), D("RL1_DOEindDatum", QDate(2023, 12, 31)),
                           D("RL1_EindDatum", QDate(2024, 6, 30)), S("RL1_onderwijsVorm", "ASO"),
                           S("RL1_GELIJKGESTELDOV", "NVT"), S("RL1_Richtgraad", "12"), I("RL1_VWOMODULE", 12345678),
                           I("RL1_OSPOFFOPLEIDING", 1234), I("RL1_VWOSTUDIEGEBIED", 5678), I("RL1_MANDAAT", 7)}),
                extra);
}

// Fills one new line of type TLijn from the row and returns it. The filler and its data source
// live only for this call. The two types are separate parameters so that a test can also pair a
// filler with the wrong record. versie 0 keeps the version a new line starts with.
template<class TVuller, class TLijn>
TLijn* Vul(TRLBericht* bericht, TDataSet& dataset, int versie = 0)
{
    TDataSource bron(&dataset);
    TVuller vuller;
    // The name is the prefix of the filler's error messages, as in "Vuller: Kon veld ...".
    vuller.SetName(QStringLiteral("Vuller"));
    vuller.SetDataSource1(&bron);
    auto* lijn = Lijn<TLijn>(bericht);
    // Has to come before VulLijn(), because the filler chooses by version which fields it fills.
    if (versie)
        lijn->SetVersieNummer(versie);
    vuller.VulLijn(*lijn);
    return lijn;
}

// Turns the outcome into text that can be compared: the message of an ELineVuller, or "<geen
// fout>" when nothing was thrown. An exception of another type is not caught and fails the test.
template<class F>
QString FillerError(F&& action)
{
    try {
        action();
    } catch (const ELineVuller& e) {
        return e.Message();
    }
    return QStringLiteral("<geen fout>");
}

} // namespace

// Walks one complete assignment through the filler and then repeats it with the same row at
// versions 7 and 5, so that the differences can only come from the version.
TEST(TRL1Vuller, FillsTheAssignment)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1), hs321);
    auto rij = Rij(Opdracht({}));
    auto* lijn = Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij);
    EXPECT_EQ(lijn->Private1(), 4711);
    EXPECT_EQ(lijn->Private2(), 815);
    EXPECT_EQ(lijn->ATO(), 1);
    EXPECT_EQ(lijn->MeldingTAO(), ebTrue);
    EXPECT_EQ(lijn->GeenKandidaatVevo(), ebTrue);
    EXPECT_EQ(lijn->GeenKandidaatHoofdAmbt(), ebEmpty); // "-" does not count
    EXPECT_EQ(lijn->GeenKandidaatTaal(), ebTrue);
    EXPECT_EQ(lijn->VolledigJaar(), ebTrue);
    EXPECT_EQ(lijn->Graad(), QLatin1Char('2'));
    EXPECT_EQ(lijn->MeldingRW(), QLatin1Char('R'));
    EXPECT_EQ(lijn->AantalUren(), 22.5);
    // An empty float gives -1, the value these lines use for "not set"; 0 would be a real
    // distance.
    EXPECT_EQ(lijn->AfstandTBSOB(), -1.0);
    // Eleven digits do not fit in 32 bits, hence the 64-bit literal.
    EXPECT_EQ(lijn->VervangtStamboek(), 10987654321LL);
    EXPECT_EQ(lijn->Vakcodegelijkstelling(), -1);
    EXPECT_EQ(lijn->OnderwijsVorm(), QStringLiteral("ASO"));
    // The row holds "NVT" here, which the filler turns into an empty text instead of copying it.
    EXPECT_EQ(lijn->OnderwijsvormGelijkstelling(), QString());
    EXPECT_EQ(lijn->Richtgraad(), 12);
    EXPECT_EQ(lijn->Pool(), 2);
    EXPECT_EQ(lijn->VervangtDO(), 50);
    EXPECT_EQ(lijn->EindDatumDO(), QDate(2023, 12, 31));
    // Version 6: the adult-education fields, not yet the mandate.
    EXPECT_EQ(lijn->ModuleVWO(), 12345678);
    EXPECT_EQ(lijn->StudiegebiedVWO(), 5678);
    EXPECT_EQ(lijn->MandaatCode(), -1);
    EXPECT_EQ(Fouten(*lijn), QStringList());
    // Checks the written text as well as the properties. The offset is 0-based, so these are the
    // 72nd and 73rd characters.
    EXPECT_EQ(lijn->GetLine().mid(71, 2), QStringLiteral("04"));

    auto* v7 = Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij, 7);
    EXPECT_EQ(v7->MandaatCode(), 7);
    // The row still holds 12345678 for the module, but version 5 leaves it at -1.
    auto* v5 = Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij, 5);
    EXPECT_EQ(v5->ModuleVWO(), -1);
}

TEST(TRL1Vuller, FlagsOnlyForTheirAdministrativeStates)
{
    struct TCase
    {
        int Ato;
        TZerozuBoolean Tao;
        TZerozuBoolean Kandidaat;
        TZerozuBoolean Jaar;
    };
    // Every row offers "+" for the flags checked here, so an ebEmpty comes from the state alone.
    // States 1 and 2 pass all three kinds, 3 only the full year, 8 and 9 only the missing
    // candidate, and 4 none.
    const TCase cases[] = {
        {1, ebTrue, ebTrue, ebTrue},   {2, ebTrue, ebTrue, ebTrue},   {3, ebEmpty, ebEmpty, ebTrue},
        {4, ebEmpty, ebEmpty, ebEmpty}, {8, ebEmpty, ebTrue, ebEmpty}, {9, ebEmpty, ebTrue, ebEmpty},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1));
        // The extra RL1_ATO replaces the default 1; the rest of the assignment stays equal for
        // each state.
        auto rij = Rij(Opdracht({I("RL1_ATO", c.Ato)}));
        auto* lijn = Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij);
        EXPECT_EQ(lijn->MeldingTAO(), c.Tao) << c.Ato;
        EXPECT_EQ(lijn->GeenKandidaatVevo(), c.Kandidaat) << c.Ato;
        EXPECT_EQ(lijn->GeenKandidaatTaal(), c.Kandidaat) << c.Ato;
        EXPECT_EQ(lijn->VolledigJaar(), c.Jaar) << c.Ato;
    }
}

// "NVT" means not applicable, and each field has its own empty value for it: character code 0 for
// Graad, a space for MeldingRW, an empty text for OnderwijsVorm and -1 for Richtgraad.
TEST(TRL1Vuller, NotApplicableMarkers)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1));
    auto rij = Rij(Opdracht({S("RL1_Graad", "NVT"), S("RL1_MeldingRW", "NVT"), S("RL1_onderwijsVorm", "NVT"),
                             S("RL1_Richtgraad", "NVT"), S("RL1_MeldingTAO", "-")}));
    auto* lijn = Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij);
    EXPECT_EQ(lijn->Graad().unicode(), 0);
    EXPECT_EQ(lijn->MeldingRW(), QLatin1Char(' '));
    EXPECT_EQ(lijn->OnderwijsVorm(), QString());
    EXPECT_EQ(lijn->Richtgraad(), -1);
    EXPECT_EQ(lijn->MeldingTAO(), ebEmpty);
}

TEST(TRL1Vuller, AMissingFieldFailsWhileBinding)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1));
    std::vector<TVeld> velden;
    // Drops the column itself instead of emptying it. The line's starting version does not use the
    // mandate, yet binding still asks for its column, so a dataset must deliver every required
    // column whatever the version.
    for (const TVeld& veld : Opdracht({}))
        if (veld.Naam != QLatin1String("RL1_MANDAAT"))
            velden.push_back(veld);
    auto rij = Rij(velden);
    EXPECT_EQ(FillerError([&] { Vul<TRL1Vuller, TRL1Lijn>(bericht, *rij); }),
              QStringLiteral("Vuller: Kon veld \"RL1_MANDAAT\" niet vinden."));
    // The ids are needed by every filler.
    auto zonderIds = Rij({S("RL18_REDENSTOPZETTING", "01")});
    EXPECT_EQ(FillerError([&] { Vul<TRL18Vuller, TRL18Lijn>(bericht, *zonderIds); }),
              QStringLiteral("Vuller: Kon veld \"RL_ID\" niet vinden."));
    // A line of another record type.
    auto rij18 = Rij(Plus(Ids, {S("RL18_REDENSTOPZETTING", "01")}));
    // The row has all the columns this filler needs, so only the line's type can cause the error.
    // The text of the message is left open.
    EXPECT_NE(FillerError([&] { Vul<TRL18Vuller, TRL17Lijn>(bericht, *rij18); }), QStringLiteral("<geen fout>"));
}

TEST(TRL2Vuller, FillsTheServiceInterruption)
{
    struct TCase
    {
        const char* Prestatie;
        int Kinderen;
        QChar VerwachtePrestatie;
        int VerwachteKinderen;
    };
    // The letter and the number of children are judged separately. "J" and "N" pass, anything else
    // becomes the null character, and a count of 0 becomes -1.
    const TCase cases[] = {
        {"J", 2, QLatin1Char('J'), 2},
        {"N", 1, QLatin1Char('N'), 1},
        {"X", 0, QChar(), -1}, // another letter is no answer; 0 children is none
        {nullptr, 0, QChar(), -1},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 23003, QDate(2023, 10, 2));
        // Puts a strike of 0 days next to empty strike hours: the 0 has to stay 0.0 and the empty
        // field has to become -1. The number of children differs from this, as there a 0 counts as
        // not set.
        auto rij = Rij(Plus(Ids, {F("RL2_StakingDagen", 0), Fnull("RL2_StakingUren"), I("RL2_AantalKinderen", c.Kinderen),
                                  I("RL2_DAGMiskraam", 181), D("RL2_DatumArbeidsOngeval", QDate()),
                                  D("RL2_EindDatum", QDate(2024, 1, 28)), D("RL2_BevallingEffectief", QDate(2023, 10, 1)),
                                  D("RL2_BevallingVermoedelijk", QDate(2023, 10, 20)),
                                  D("RL2_DatumMiskraam", QDate(2023, 10, 1)), S("RL2_OPDRACHTGEVER", "Stad Gent"),
                                  S("RL2_BevallingPrestatie", c.Prestatie)}));
        auto* lijn = Vul<TRL2Vuller, TRL2Lijn>(bericht, *rij);
        // The last case streams a null pointer; gtest prints that as "(null)" instead of reading
        // through it.
        EXPECT_EQ(lijn->PrestatieBevalling(), c.VerwachtePrestatie) << c.Prestatie;
        EXPECT_EQ(lijn->AantalKinderen(), c.VerwachteKinderen);
        EXPECT_EQ(lijn->StakingDagen(), 0.0);
        EXPECT_EQ(lijn->StakingUren(), -1.0);
        EXPECT_EQ(lijn->MiskraamDag(), 181);
        EXPECT_EQ(lijn->EindDatum(), QDate(2024, 1, 28));
        EXPECT_EQ(lijn->VermoedelijkeBevalling(), QDate(2023, 10, 20));
        EXPECT_FALSE(lijn->DatumArbeidsOngeval().isValid());
        EXPECT_EQ(lijn->OpdrachtGever(), QStringLiteral("Stad Gent"));
    }
}

TEST(TRLAVuller, OnePostcodeFieldForHomeAndAbroad)
{
    // The address is the same in every row and only the country code differs, so the country alone
    // decides where "59000" ends up.
    const auto adres = [](const char* land) {
        return Rij(Plus(Ids, {S("RLA_STRAAT", "Kerkstraat"), S("RLA_BUSNR", "B"), S("RLA_NUMMER", "12"),
                              S("RLA_POSTCODE", "59000"), S("RLA_LAND", land), S("RLA_GEMEENTE", "Lille")}));
    };
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21001, QDate(2023, 9, 1));
    auto thuis = adres("00150");
    // Country 00150 takes the domestic route: the postcode goes to Postcode(), and the
    // municipality stays empty although the row names one.
    auto* binnen = Vul<TRL6Vuller, TRL6Lijn>(bericht, *thuis);
    EXPECT_EQ(binnen->Postcode(), QStringLiteral("59000"));
    EXPECT_EQ(binnen->PostcodeBuitenland(), QString());
    EXPECT_EQ(binnen->GemeenteNaam(), QString());
    EXPECT_EQ(binnen->LandCode(), QStringLiteral("00150"));
    EXPECT_EQ(binnen->Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(binnen->Nummer(), QStringLiteral("12"));
    EXPECT_EQ(binnen->Bus(), QStringLiteral("B"));

    auto frankrijk = adres("00111");
    // Any shift of the postcode to its foreign field has to bring the municipality's name along,
    // and the line's check then has no errors.
    auto* buiten = Vul<TRL6Vuller, TRL6Lijn>(bericht, *frankrijk);
    EXPECT_EQ(buiten->Postcode(), QString());
    EXPECT_EQ(buiten->PostcodeBuitenland(), QStringLiteral("59000"));
    EXPECT_EQ(buiten->GemeenteNaam(), QStringLiteral("Lille"));
    EXPECT_EQ(Fouten(*buiten), QStringList());

    // The 2010 record has no foreign fields: its postcode stays empty abroad.
    auto* rl5 = Vul<TRL5Vuller, TRL5Lijn>(bericht, *frankrijk);
    EXPECT_EQ(rl5->Postcode(), QString());
    EXPECT_EQ(Fouten(*rl5), QStringList{QStringLiteral("Bij binnenlands adres, postcode verplicht")});
}

TEST(TRL7Vuller, FillsCivilStatusAndLeavesDisabilityOutOfDependants)
{
    const auto rij = Rij(Plus(Ids, {S("RL7_PARTNERINKOMEN", "J"), S("RL7_BURGSTAAT", "2"), I("RL7_ANDEREGEHAND", 0),
                                    I("RL7_ANDERE", 1), I("RL7_KIND", 2), S("RL7_KINDGEHAND", nullptr),
                                    I("RL7_65PLUS", 0), I("RL7_65PLUSGEHAND", 0),
                                    D("RL7_PARTNEROVERLIJDENSDATUM", QDate()),
                                    D("RL7_PARTNERGEBOORTEDATUM", QDate(1980, 1, 1)), S("RL7_PARTNERGDONBEKEND", "+"),
                                    S("RL7_PARTNERNAAM", "Janssens"), S("RL7_PARTNERVOORNAAM", "Els"),
                                    S("RL7_PARTNERBEROEP", "Verpleegster"), S("RL7_PARTNERGEHAND", "-"),
                                    S("RL7_PERSONEELSLIDGEHAND", "+")}));
    TRLZending zending;
    auto* lijn = Vul<TRL7Vuller, TRL7Lijn>(NieuwBericht(zending, 21004, QDate(2023, 9, 1)), *rij);
    EXPECT_EQ(lijn->Burgerlijkestaat(), QLatin1Char('2'));
    EXPECT_EQ(lijn->PartnerInkomen(), QLatin1Char('J'));
    EXPECT_EQ(lijn->Kinderen(), 2);
    // The column exists but is empty, so the count is -1; the 0 to 2 of the other counts are real
    // answers.
    EXPECT_EQ(lijn->InvalideKinderen(), -1);
    EXPECT_TRUE(lijn->GeboortedatumOnbekend());
    // Here "-" is a real no and gives ebFalse, while the RL1 flags turn "-" into ebEmpty.
    EXPECT_EQ(lijn->PartnerInvalide(), ebFalse);
    EXPECT_EQ(lijn->Invalide(), ebTrue);
    // With the "+" for an unknown birth date only the year is written: 1980-01-01 becomes
    // "00.00.1980".
    EXPECT_EQ(lijn->GetLine().mid(109, 10), QStringLiteral("00.00.1980"));
    // The same row in a message with code 21005 instead of 21004 leaves the person's own
    // disability empty, so the filler looks at the event code of the message too.
    auto* tenLaste = Vul<TRL7Vuller, TRL7Lijn>(NieuwBericht(zending, 21005, QDate(2023, 9, 1)), *rij);
    EXPECT_EQ(tenLaste->Invalide(), ebEmpty);
}

TEST(TRL9Vuller, AccountNumberOnlyBeforeVersionFiveAndOptional)
{
    // Holds everything the filler requires except the account number, so that the column can be
    // added or left out below.
    const std::vector<TVeld> identiteit =
        Plus(Ids, {S("RL9_GEBOORTEDATUMONGEKEND", "-"), S("RL9_GESLACHT", "V"),
                   S("RL9_RIJKSREGISTERNUMMER", "72031512345"), I("RL9_NATIONALITEITSCODE", 150),
                   D("RL9_GEBOORTEDATUM", QDate(1972, 3, 15)), D("RL9_DATUMINDIENST", QDate(1995, 9, 1)),
                   D("RL9_DATUMUITDIENST", QDate()), S("RL9_VOORNAAMTWEEDE", "Marie"), S("RL9_VOORNAAMEERSTE", "An"),
                   S("RL9_STRAATNAAM", "Kerkstraat"), S("RL9_BUSNUMMER", "A"), S("RL9_FAMILIENAAM", "Peeters"),
                   S("RL9_HUISNUMMER", "1"), S("RL9_POSTNUMMER", "9000")});
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21016, QDate(2023, 9, 1));
    auto metRekening = Rij(Plus(identiteit, {S("RL9_REKENINGNUMMER", "123456789012")}));
    auto zonder = Rij(identiteit);

    auto* v4 = Vul<TRL9Vuller, TRL9Lijn>(bericht, *metRekening, 4);
    EXPECT_EQ(v4->RekeningNummer(), 123456789012LL);
    EXPECT_EQ(v4->Geslacht(), QLatin1Char('V'));
    EXPECT_EQ(v4->Naam(), QStringLiteral("Peeters"));
    EXPECT_EQ(v4->AndereVoornaam(), QStringLiteral("Marie"));
    EXPECT_EQ(v4->Nationaliteit(), 150);
    EXPECT_EQ(v4->DatumIndienst(), QDate(1995, 9, 1));
    EXPECT_FALSE(v4->GeboortedatumOnbekend());
    // A missing account column gives -1 instead of the binding error other columns cause. The
    // extra parentheses keep the comma between the template arguments from splitting the macro's
    // argument.
    EXPECT_EQ((Vul<TRL9Vuller, TRL9Lijn>(bericht, *zonder, 4)->RekeningNummer()), -1);
    // The column is there, but the line's starting version no longer takes the account number.
    EXPECT_EQ((Vul<TRL9Vuller, TRL9Lijn>(bericht, *metRekening)->RekeningNummer()), -1);
}

TEST(TRL14Vuller, IbanAndBicAreOptional)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21011, QDate(2023, 9, 1));
    auto met = Rij(Plus(Ids, {S("RL14_IBAN", "BE68539007547034"), S("RL14_BIC", "GKCCBEBB")}));
    auto* lijn = Vul<TRL14Vuller, TRL14Lijn>(bericht, *met);
    EXPECT_EQ(lijn->IBAN(), QStringLiteral("BE68539007547034"));
    EXPECT_EQ(lijn->BIC(), QStringLiteral("GKCCBEBB"));
    // Neither column exists. Filling succeeds all the same, and it is the line's check that
    // reports the missing values, in one error for both.
    auto zonder = Rij(Ids);
    auto* leeg = Vul<TRL14Vuller, TRL14Lijn>(bericht, *zonder);
    EXPECT_EQ(leeg->IBAN(), QString());
    EXPECT_EQ(Fouten(*leeg), QStringList{QStringLiteral("IBAN en BIC zijn verplichte velden")});
}

TEST(TRL17Vuller, TypeOfUseDefaultsToDoubleZero)
{
    // Only the type of use varies: an empty field has to become "00", while "2" is passed on as it
    // is, without a leading zero.
    const auto voordeel = [](const char* typeGebruik) {
        return Rij(Plus(Ids, {S("RL17_TypeVAA", "1"), Fnull("RL17_Bedrag"), F("RL17_EigenBijdrage", 60.0),
                              Fnull("RL17_SolidariteitsBijdrage"), D("RL17_Einddatum", QDate(2024, 4, 30)),
                              I("RL17_ATO", 1), S("RL17_AanduidingOnderzoeker", "-"),
                              S("RL17_PriveGebruikTeBetalen", "N"), S("RL17_TypeGebruik", typeGebruik),
                              S("RL17_Nummerplaat", nullptr)}));
    };
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21030, QDate(2023, 9, 1));
    auto zonder = voordeel(nullptr);
    auto* lijn = Vul<TRL17Vuller, TRL17Lijn>(bericht, *zonder);
    EXPECT_EQ(lijn->TypeGebruik(), QStringLiteral("00"));
    // An empty amount becomes -1, as with the numbers, so that a benefit of 0 stays distinct from
    // no amount.
    EXPECT_EQ(lijn->BedragVaa(), Currency(-1));
    EXPECT_EQ(lijn->EigenBijdrage(), Currency(60));
    EXPECT_EQ(lijn->AanduidingOnderzoeker(), ebFalse);
    EXPECT_EQ(lijn->PriveGebruikTebetalen(), QLatin1Char('N'));
    EXPECT_EQ(Fouten(*lijn), QStringList());
    auto met = voordeel("2");
    EXPECT_EQ((Vul<TRL17Vuller, TRL17Lijn>(bericht, *met)->TypeGebruik()), QStringLiteral("2"));
}

TEST(TRLVuller, SmallerRecords)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21016, QDate(2023, 9, 1));
    // One row serves seven record types. A filler binds only the columns it knows, so the others
    // do no harm.
    auto rij = Rij(Plus(Ids, {I("RL4_ONTSLAGCODE", 3), S("RL8_GRENSBEDRAG", "+"), S("RL8_VOLLPRESTBUITENONDW", "-"),
                              S("RL8_SCHOOL", "4567"), S("RL8_HOOFDSTRUCTUUR", " 211 "), I("RL10_PLAGEUREN", 2),
                              D("RL11_DATUMUITDIENST", QDate(2024, 8, 31)), I("RL13_ADMTOESTAND", 2),
                              I("RL13_TYPEPREMIE", 3), C("RL13_BEDRAGPREMIE", 123.4567),
                              D("RL16_EINDDATUM", QDate(2024, 1, 31)), S("RL18_REDENSTOPZETTING", "01")}));
    EXPECT_EQ((Vul<TRL4Vuller, TRL4Lijn>(bericht, *rij)->OntSlagcode()), 3);
    auto* rl8 = Vul<TRL8Vuller, TRL8Lijn>(bericht, *rij);
    EXPECT_EQ(rl8->Grensbedrag(), ebTrue);
    EXPECT_EQ(rl8->VolledigePrestatie(), ebFalse);
    EXPECT_EQ(rl8->InstellingsNummer(), 4567);
    // The code is stored with spaces around it; " 211 " still has to be recognised as hs211.
    EXPECT_EQ(rl8->HoofdStructuur(), hs211);
    EXPECT_EQ((Vul<TRL10Vuller, TRL10Lijn>(bericht, *rij)->PlageUren()), 2.0);
    EXPECT_EQ((Vul<TRL11Vuller, TRL11Lijn>(bericht, *rij)->DatumUitdienst()), QDate(2024, 8, 31));
    auto* rl13 = Vul<TRL13Vuller, TRL13Lijn>(bericht, *rij);
    // Currency counts in ten-thousandths, so raw 1234567 is exactly 123.4567 and the comparison
    // has no rounding in it.
    EXPECT_EQ(rl13->BedragPremie(), Currency::FromRaw(1234567));
    EXPECT_EQ(rl13->AdmToestand(), 2);
    EXPECT_EQ(rl13->TypePremie(), 3);
    EXPECT_EQ((Vul<TRL16Vuller, TRL16Lijn>(bericht, *rij)->Datum()), QDate(2024, 1, 31));
    auto* rl18 = Vul<TRL18Vuller, TRL18Lijn>(bericht, *rij);
    EXPECT_EQ(rl18->RedenStopzetting(), QStringLiteral("01"));
    EXPECT_EQ(rl18->Private1(), 4711);
    EXPECT_EQ(rl18->Private2(), 815);
}
