// The shared record checks: date order and validity periods of fields, the
// old Belgian account number, the staff register number, password strength,
// sort names, address splitting, id lists and the pupil look-up.

#include "types/Dbchecks.h"
#include "rtl/Literal.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace Dbchecks;

namespace {

// Takes yyyy-MM-dd. A text that does not parse gives an invalid QDate and no error, so a typing
// mistake in a case shows only as a failed expectation.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// A local dataset of two date fields, one row.
struct Periode
{
    TDataSet ds;
    // Both pointers refer to fields of ds and are looked up once it has been created. They are
    // usable as long as this Periode lives and are not deleted here.
    TField* vanaf = nullptr;
    TField* tot = nullptr;

    // A null argument leaves its field without a value; the cases use that for a missing begin or
    // end date.
    Periode(const char* van, const char* totIso)
    {
        // The definitions come before CreateDataSet, which builds the dataset from them; only then
        // can FieldByName find the fields.
        ds.FieldDefs().Add(QStringLiteral("VANAF"), TFieldType::ftDate);
        ds.FieldDefs().Add(QStringLiteral("TOT"), TFieldType::ftDate);
        ds.CreateDataSet();
        vanaf = ds.FieldByName(QStringLiteral("VANAF"));
        tot = ds.FieldByName(QStringLiteral("TOT"));
        // DateIsLess quotes these labels in its message, so the expected text further down depends
        // on them.
        vanaf->SetDisplayLabel(QStringLiteral("Begindatum"));
        tot->SetDisplayLabel(QStringLiteral("Einddatum"));
        ds.Append();
        if (van)
            vanaf->SetAsDate(D(van));
        if (totIso)
            tot->SetAsDate(D(totIso));
        // Posting completes the appended row, so the checks read a stored record and not one still
        // being edited.
        ds.Post();
    }
};

} // namespace

// --- dates ---------------------------------------------------------------------------

TEST(RecordchecksDates, DateIsLessNamesBothLabelsAndHonoursAllowEqual)
{
    {
        Periode p("2024-09-01", "2024-09-02");
        EXPECT_NO_THROW(DateIsLess(p.vanaf, p.tot, false));
    }
    {
        // With the same date on both sides the third argument alone decides: true lets the pair
        // pass, false refuses it.
        Periode p("2024-09-01", "2024-09-01");
        EXPECT_NO_THROW(DateIsLess(p.vanaf, p.tot, true));
        try {
            DateIsLess(p.vanaf, p.tot, false);
            FAIL() << "equal dates must be refused";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), S("Datum \"Begindatum\" moet voor datum \"Einddatum\" liggen."));
        }
    }
    {
        // Allowing equal dates does not excuse a begin date that is later: 3 September against 2
        // September still raises.
        Periode p("2024-09-03", "2024-09-02");
        EXPECT_THROW(DateIsLess(p.vanaf, p.tot, true), EDatabaseError);
    }
    {
        // An empty field is the zero date: before any real date.
        Periode p(nullptr, "2024-09-02");
        EXPECT_NO_THROW(DateIsLess(p.vanaf, p.tot, false));
        // The same two fields swapped: 2 September 2024 does not lie before the zero date, so an
        // empty end date is refused here. ValidParamOnDate below treats an empty end as open
        // instead, and the two must not be mixed up.
        EXPECT_THROW(DateIsLess(p.tot, p.vanaf, false), EDatabaseError);
    }
}

// An empty bound leaves the period open on that side, and a filled bound belongs to the period.
// For 2024-09-01 to 2025-06-30 the date 30 June 2025 is valid, while 1 July 2025 and 31 August
// 2024 are not.
TEST(RecordchecksDates, ValidParamOnDateIncludesBothBounds)
{
    struct Case
    {
        const char* vanaf;
        const char* tot;
        const char* datum;
        bool geldig;
    };
    const Case cases[] = {
        {nullptr, nullptr, "1990-01-01", true},
        {"2024-09-01", nullptr, "2024-09-01", true},
        {"2024-09-01", nullptr, "2030-01-01", true},
        {"2024-09-01", nullptr, "2024-08-31", false},
        {nullptr, "2025-06-30", "2025-06-30", true},
        {nullptr, "2025-06-30", "2025-07-01", false},
        {"2024-09-01", "2025-06-30", "2024-09-01", true},
        {"2024-09-01", "2025-06-30", "2025-06-30", true},
        {"2024-09-01", "2025-06-30", "2025-07-01", false},
        {"2024-09-01", "2025-06-30", "2024-08-31", false},
    };
    for (const Case& c : cases) {
        // Each case builds its own dataset, so a bound from the case before cannot linger in a
        // field that should be empty.
        Periode p(c.vanaf, c.tot);
        EXPECT_EQ(ValidParamOnDate(D(c.datum), p.vanaf, p.tot), c.geldig) << c.datum;
    }
}

// --- account numbers ---------------------------------------------------------------------

TEST(RecordchecksAccount, TryCheckAccountNumber)
{
    struct Case
    {
        const char* nummer;
        bool geldig;
    };
    // Twelve digits are wanted: ten for the number and two for its remainder modulo 97. Length is
    // judged after trimming, so the second case passes with its 14 characters while 13 or 11
    // digits fail. A letter or a minus sign fails even when the total length is twelve, so a plain
    // conversion to a number would not be enough as a check.
    const Case cases[] = {
        {"539007547034", true},     // 5390075470 mod 97 = 34
        {" 539007547034 ", true},   // trimmed
        {"539007547035", false},
        {"000000009797", true},     // remainder 0 is written 97
        {"000000009700", false},    // ... never 00
        {"000000009796", false},
        {"5390075470340", false},   // 13 characters
        {"53900754703", false},
        {"53900754A034", false},
        {"-39007547034", false},    // no sign
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TryCheckAccountNumber(S(c.nummer)), c.geldig) << c.nummer;
}

// The standard message shows the number in groups of three, seven and two digits: 539007547035
// becomes 539-0075470-35.
TEST(RecordchecksAccount, CheckAccountNumberRaisesTheGroupedMessage)
{
    EXPECT_NO_THROW(CheckAccountNumber(QStringLiteral("539007547034")));
    try {
        CheckAccountNumber(QStringLiteral("539007547035"));
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Ongeldig bankrekeningnummer: 539-0075470-35"));
    }
    try {
        // A second argument replaces the whole message, so the faulty number no longer appears in
        // it. The one-character input also shows that a number too short to be grouped ends in the
        // same exception type.
        CheckAccountNumber(QStringLiteral("1"), QStringLiteral("Eigen tekst"));
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Eigen tekst"));
    }
}

// --- staff register number ------------------------------------------------------------------

TEST(RecordchecksStamboek, FirstFailingStepDecides)
{
    // 1 850730 03 xx: born 30 July 1985, check digits 185073003 mod 97 = 10.
    const QString lengte = S("De lengte van het stamboeknummer is niet correct!");
    // These are the texts for digits 2 to 7, the last two digits and the first digit. The date
    // goes before the check digits: 18507300399 with birth date 31 July is wrong on both counts
    // and reports the date.
    const QString datum = S("Het stamboeknummer komt niet overeen met de geboortedatum!");
    const QString inhoud = S("Het stamboeknummer bevat een ongeldige inhoud!");
    const QString geslacht = S("Het stamboeknummer komt niet overeen met het geslacht!");
    struct Case
    {
        const char* nummer;
        const char* birth;
        const char* geslacht;
        // An empty text means that the number was accepted; otherwise it is the message of the
        // step that refused it.
        QString fout;
    };
    // An empty number is accepted without further checks. First digit 1 agrees with "M" in either
    // case and clashes with "V", and first digit 3 clashes with "M". An empty or unknown gender
    // skips that step. The numbers starting with 3 and 0 carry their own correct check digits (75
    // and 26), so that the gender step is the one that decides.
    const Case cases[] = {
        {"", "1985-07-30", "M", QString()},
        {"18507300310", "1985-07-30", "M", QString()},
        {"18507300310", "1985-07-30", "m", QString()},
        {"18507300310", "1985-07-30", "", QString()},
        {"18507300310", "1985-07-30", "X", QString()},
        {"1850730034", "1985-07-30", "M", lengte},
        {"185073003100", "1985-07-30", "M", lengte},
        {"18507300310", "1985-07-31", "M", datum},
        {"18507300399", "1985-07-31", "M", datum},   // date before check digits
        {"18507300311", "1985-07-30", "M", inhoud},
        {"18507300310", "1985-07-30", "V", geslacht},
        {"38507300375", "1985-07-30", "M", geslacht}, // 385073003 mod 97 = 75, first digit 3
        {"08507300326", "1985-07-30", "V", QString()}, // begins with 0: gender not checked
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlePersoneelStamboekNummer(S(c.nummer), D(c.birth), S(c.geslacht)), c.fout) << c.nummer;
}

// 97 times 1907970 is 185073090, so the remainder is 0 and the number has to end in 97; ending it
// in 00 is refused. The gender is left empty to keep that step out of the result.
TEST(RecordchecksStamboek, RemainderZeroIsWrittenNinetySeven)
{
    // 185073090 is a multiple of 97.
    EXPECT_EQ(ControlePersoneelStamboekNummer(QStringLiteral("18507309097"), D("1985-07-30"), QString()), QString());
    EXPECT_EQ(ControlePersoneelStamboekNummer(QStringLiteral("18507309000"), D("1985-07-30"), QString()),
              S("Het stamboeknummer bevat een ongeldige inhoud!"));
}

// --- passwords --------------------------------------------------------------------------------

TEST(RecordchecksPassword, SymbolRanges)
{
    // Characters are tested one at a time, so a failure prints the code of the one that was
    // missed. The set is the ASCII punctuation without the apostrophe, plus the acute accent
    // U+00B4.
    for (const QChar c : S("!\"#$%&()*+,-./:;<=>?@[\\]^_`{|}~\u00B4")) {
        EXPECT_TRUE(HasSymbol(QString(c))) << int(c.unicode());
    }
    // The apostrophe, the blank and characters such as é and § do not count as symbols, and
    // neither do letters and digits.
    for (const QChar c : S("'aZ09 \u00E9\u00A7")) {
        EXPECT_FALSE(HasSymbol(QString(c))) << int(c.unicode());
    }
    EXPECT_TRUE(HasDigit(QStringLiteral("ab5")));
    EXPECT_FALSE(HasDigit(QStringLiteral("abc")));
    EXPECT_TRUE(HasUpperCase(QStringLiteral("aBc")));
    // Accented letters count neither as upper nor as lower case, so É cannot supply the upper-case
    // kind that a password lacks.
    EXPECT_FALSE(HasUpperCase(S("abcÉ")));
    EXPECT_TRUE(HasLowerCase(QStringLiteral("ABc")));
    EXPECT_FALSE(HasLowerCase(S("ABCé")));
}

// Both conditions must hold: at least eight characters, and three of the kinds upper case, lower
// case, digit and symbol. "Abcdef1" has three kinds but seven characters; "ABCDEFG!" has eight
// characters but two kinds.
TEST(RecordchecksPassword, ThreeOfFourKindsFromEightCharacters)
{
    struct Case
    {
        QString wachtwoord;
        bool sterk;
    };
    const Case cases[] = {
        {QStringLiteral("Abcdefg1"), true},        // upper, lower, digit
        {QStringLiteral("abcdef12"), false},       // two kinds
        {QStringLiteral("abcdef1'"), false},       // the apostrophe is no symbol
        {QStringLiteral("abcdef1!"), true},
        {S("abcdef1\u00B4"), true},               // acute accent
        {QStringLiteral("Abcdef1"), false},        // 7 characters
        {QStringLiteral("ABCDEFG!"), false},
        // Long pass phrases are accepted: no upper limit of 16.
        {QStringLiteral("Abcdefghijklmno1x"), true},                                     // 17
        {QStringLiteral("Correct-Horse-Battery-Staple-") + QString(35, QLatin1Char('x')), true}, // 64
        {QString(200, QLatin1Char('a')) + QStringLiteral("B1"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckStrongPassword(c.wachtwoord), c.sterk) << c.wachtwoord.toStdString();
}

// --- names, codes and texts ------------------------------------------------------------------

TEST(RecordchecksTexts, MakeSortName)
{
    // Capitals become small letters, the accented letters of these cases lose their accent, and
    // blanks and hyphens disappear, so that spelling variants of a name sort together.
    EXPECT_EQ(MakeSortName(S("Van den Broeck-Dupré")), S("vandenbroeckdupre"));
    EXPECT_EQ(MakeSortName(S("ÀÁÂÄ çÇ ÈÉÊË ÌÍÎÏ ñ ÒÓÔÖ ÙÚÛÜ")), S("aaaacceeeeiiiinoooouuuu"));
    // Whatever has no place in the result is dropped, not replaced: the apostrophe, the blank, the
    // digit 2, and also ã, which does not become an a.
    EXPECT_EQ(MakeSortName(S("O'Neill 2ã")), S("oneill"));
}

TEST(RecordchecksTexts, LevensBeschouwingVoorAfdruk)
{
    // The code is matched after trimming, as " 136 " shows. An unknown number, a text that is no
    // number and an empty code give an empty abbreviation and no error.
    const std::pair<const char*, const char*> cases[] = {
        {"52", "CBS"},  {"63", "ECR"},  {"135", "ISL"}, {" 136 ", "ISR"}, {"140", "KGD"}, {"187", "NCZ"},
        {"194", "ORT"}, {"225", "PGD"}, {"418", "ANG"}, {"9999", "VRG"},  {"1", ""},      {"abc", ""},
        {"", ""},
    };
    for (const auto& [code, afkorting] : cases)
        EXPECT_EQ(LevensBeschouwingVoorAfdruk(S(code)), S(afkorting)) << code;
}

TEST(RecordchecksTexts, PaddingAndStripping)
{
    // An empty text stays empty instead of turning into "00000", so a missing code is not padded
    // into one that looks real. A text already longer than the width is not cut.
    EXPECT_EQ(AddZero(QString(), 5), QString());
    EXPECT_EQ(AddZero(QStringLiteral("123"), 5), QStringLiteral("00123"));
    EXPECT_EQ(AddZero(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    EXPECT_EQ(StripZero(QStringLiteral("000120")), QStringLiteral("120"));
    // A text of zeros only loses all of them and becomes empty, not "0", so AddZero cannot restore
    // it afterwards.
    EXPECT_EQ(StripZero(QStringLiteral("000")), QString());
    EXPECT_EQ(RemoveSpaces(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
}

TEST(RecordchecksTexts, IntegerInAndStringInSkipOtherKinds)
{
    // The list mixes kinds on purpose. The int and the qint64 are found as integers, but 3.0 is
    // not, even though it is a whole number. Strings, byte arrays and single characters are found
    // as texts, without regard to case, also for Ü.
    const QVariantList lijst{QStringLiteral("5"), 7, qint64(9), 3.0, QByteArray("Gent"), QChar(u'x'),
                             S("Ürbach")};
    EXPECT_TRUE(IntegerIn(7, lijst));
    EXPECT_TRUE(IntegerIn(9, lijst));
    EXPECT_FALSE(IntegerIn(5, lijst)); // a text
    EXPECT_FALSE(IntegerIn(3, lijst)); // a float
    EXPECT_TRUE(StringIn(QStringLiteral("5"), lijst));
    EXPECT_TRUE(StringIn(QStringLiteral("GENT"), lijst)); // 8-bit text
    EXPECT_TRUE(StringIn(QStringLiteral("X"), lijst));
    EXPECT_TRUE(StringIn(S("ürbach"), lijst));
    EXPECT_FALSE(StringIn(QStringLiteral("7"), lijst)); // an integer
}

// The line is cut from the right. In "Kerkstraat 12/3" the slash separates box 3, then the blank
// separates number 12. In "Kerkstraat/4" no blank remains after the box is taken off, so the
// number is empty. Blanks at the end of the line are ignored.
TEST(RecordchecksTexts, SplitAdres)
{
    struct Case
    {
        const char* lijn;
        const char* straat;
        const char* nummer;
        const char* bus;
    };
    const Case cases[] = {
        {"Kerkstraat 12/3", "Kerkstraat", "12", "3"},
        {"Kerkstraat 12/3  ", "Kerkstraat", "12", "3"},
        // The last blank or slash decides: here the blank before the box.
        {"Kerkstraat 12 / 3", "Kerkstraat 12 /", "3", ""},
        {"Grote Markt 1", "Grote Markt", "1", ""},
        {"Kerkstraat", "Kerkstraat", "", ""},
        {"Kerkstraat/4", "Kerkstraat", "", "4"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        Dbchecks::TAdres adres;
        // A street left from earlier use must be overwritten, also when the line is empty: the
        // last case expects an empty street and not "oud".
        adres.Straat = QStringLiteral("oud");
        SplitAdres(S(c.lijn), adres);
        EXPECT_EQ(adres.Straat, S(c.straat)) << c.lijn;
        EXPECT_EQ(adres.Nummer, S(c.nummer)) << c.lijn;
        EXPECT_EQ(adres.Bus, S(c.bus)) << c.lijn;
    }
}

// --- datasets ----------------------------------------------------------------------------------

namespace {

// Builds three posted pupils; the caller owns the dataset. LL_NAAMSORT exists but is never filled,
// because the sort field test depends only on its presence. There is no such field for the first
// name.
std::unique_ptr<TQumoClientDataSet> Leerlingen()
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("LL_NAAM"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("LL_VOORNAAM"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("LL_GEBOORTEDATUM"), TFieldType::ftDate);
    ds->FieldDefs().Add(QStringLiteral("LL_RIJKSREGISTERNR"), TFieldType::ftString, 11);
    ds->FieldDefs().Add(QStringLiteral("LL_NAAMSORT"), TFieldType::ftString, 40);
    ds->CreateDataSet();
    // Pupil 12 has an empty register number, which lets the look-up test show that an empty search
    // number does not match an empty field.
    const struct
    {
        int id;
        const char* naam;
        const char* voornaam;
        const char* geboren;
        const char* rr;
    } rijen[] = {
        {11, "Peeters", "An", "2015-03-01", "15030100123"},
        {12, "Janssens", "Bart", "2014-05-06", ""},
        {13, "Maes", "Chloé", "2016-07-08", "16070800234"},
    };
    for (const auto& r : rijen) {
        ds->Append();
        ds->FieldByName(QStringLiteral("LL_ID"))->SetAsInteger(r.id);
        ds->FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(S(r.naam));
        ds->FieldByName(QStringLiteral("LL_VOORNAAM"))->SetAsString(S(r.voornaam));
        ds->FieldByName(QStringLiteral("LL_GEBOORTEDATUM"))->SetAsDate(D(r.geboren));
        ds->FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"))->SetAsString(S(r.rr));
        ds->Post();
    }
    return ds;
}

} // namespace

TEST(RecordchecksDataSets, DoLeerlingSortFieldOnlyWhenTheSortFieldExists)
{
    auto ds = Leerlingen();
    // The name is passed by reference and replaced in place. It gets "SORT" appended only when the
    // dataset has a field of that name; otherwise it comes back unchanged, so the caller can sort
    // on it either way.
    QString naam = QStringLiteral("LL_NAAM");
    DoLeerlingSortField(ds.get(), naam);
    EXPECT_EQ(naam, QStringLiteral("LL_NAAMSORT"));
    QString voornaam = QStringLiteral("LL_VOORNAAM");
    DoLeerlingSortField(ds.get(), voornaam); // no LL_VOORNAAMSORT
    EXPECT_EQ(voornaam, QStringLiteral("LL_VOORNAAM"));
    QString ander = QStringLiteral("LL_ID");
    DoLeerlingSortField(ds.get(), ander);
    EXPECT_EQ(ander, QStringLiteral("LL_ID"));
}

TEST(RecordchecksDataSets, FillIDListFindsTheIdFieldAndRestoresThePosition)
{
    auto ds = Leerlingen();
    TIDList lijst;
    // Ids are added to what the list already holds, so 99 must still be in front afterwards.
    lijst.Add(99);

    // Named field, position kept.
    ds->SetRecNo(2);
    FillIDList(lijst, ds.get(), QStringLiteral("LL_ID"), true);
    EXPECT_EQ(lijst.GetAsString(), QStringLiteral("99,11,12,13"));
    EXPECT_EQ(ds->RecNo(), 2);

    // The dataset's IDField; position not kept: back on the first record.
    ds->SetIDField(QStringLiteral("LL_ID"));
    // Starting on the last row proves that the walk begins at the first record: all three ids
    // arrive, not just 13.
    ds->SetRecNo(3);
    TIDList tweede;
    FillIDList(tweede, ds.get(), QString(), false);
    EXPECT_EQ(tweede.GetAsString(), QStringLiteral("11,12,13"));
    EXPECT_EQ(ds->RecNo(), 1);

    // Without IDField: the last key field.
    ds->SetIDField(QString());
    // With no field name and no IDField, the key flag on LL_ID is the only clue left.
    ds->Fields(0)->SetInKey(true);
    TIDList derde;
    FillIDList(derde, ds.get(), QString(), true);
    EXPECT_EQ(derde.GetAsString(), QStringLiteral("11,12,13"));

    // Nothing to go by.
    ds->Fields(0)->SetInKey(false);
    // A new list, because the count of 0 below must show that the exception came before any id was
    // added.
    TIDList vierde;
    try {
        FillIDList(vierde, ds.get(), QString(), true);
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kon ID veld niet bepalen"));
    }
    EXPECT_EQ(vierde.Count(), 0);
}

TEST(RecordchecksDataSets, LookupLeerlingByNumberThenByNameAndBirthDate)
{
    auto ds = Leerlingen();
    // A register number that matches is enough by itself; names and birth date may be empty.
    EXPECT_EQ(LookupLeerling(ds.get(), QStringLiteral("16070800234"), QString(), QString(), QDate()), 13);
    // An unknown number falls back on the name, without regard to case.
    EXPECT_EQ(LookupLeerling(ds.get(), QStringLiteral("00000000000"), QStringLiteral("PEETERS"), QStringLiteral("an"),
                             D("2015-03-01")),
              11);
    EXPECT_EQ(LookupLeerling(ds.get(), QString(), QStringLiteral("janssens"), QStringLiteral("BART"), D("2014-05-06")),
              12);
    // One day off in the birth date is enough to find nobody. The empty register number does not
    // lead to Bart either, although his own is empty; the answer is -1.
    EXPECT_EQ(LookupLeerling(ds.get(), QString(), QStringLiteral("Janssens"), QStringLiteral("Bart"), D("2014-05-07")),
              -1);
    // A null dataset is answered with -1 as well, not with an exception.
    EXPECT_EQ(LookupLeerling(nullptr, QStringLiteral("16070800234"), QString(), QString(), QDate()), -1);
}

TEST(RecordchecksDataSets, VervolledigIRCapaciteitException)
{
    // The explanation starts with a line break because it is appended directly to the server's
    // message.
    const QString uitleg = S("\r\nHet aantal zittende leerlingen moet immers het aantal bezette stoelen weerspiegelen"
                             "\r\nbinnen de contingenten. Als je bijvoorbeeld een capaciteit hebt van 20 indicatorleerlingen"
                             "\r\nen 25 zittende, zullen die 5 extra een stoel bezettten van de niet indicatorleerlingen."
                             "\r\nDus vul je de zittende zo in dat je op 20 indicatorlln uitkomt en de rest neemt een plaats"
                             "\r\nvan de capaciteit van de niet indicatorleerlingen in.");
    // The constant is pinned with its line breaks, since the server error built next carries
    // exactly this text.
    EXPECT_EQ(SErrContingentTeveelZittenden,
              S("Een capaciteit van een contingent mag maar meer zittende leerlingen bevatten\r\n"
                "dan de capaciteit voor het contingent als\r\n"
                "het andere contingent ook evenveel of meer zittende leerlingen heeft dan zijn capaciteit."));
    // The prefix shows that the known text may stand inside a longer message; an exact comparison
    // would miss it.
    EServerError serverfout(QStringLiteral("Fout: ") + SErrContingentTeveelZittenden);
    // The exception is changed in place and the same object comes back. The address comparison
    // proves that no copy was made, which would cut a derived exception down to its base type.
    Exception& zelfde = VervolledigIRCapaciteitException(serverfout);
    EXPECT_EQ(&zelfde, &serverfout);
    EXPECT_EQ(serverfout.Message(), QStringLiteral("Fout: ") + SErrContingentTeveelZittenden + uitleg);

    // An error with another text passes through untouched.
    EServerError andere(QStringLiteral("Iets anders"));
    VervolledigIRCapaciteitException(andere);
    EXPECT_EQ(andere.Message(), QStringLiteral("Iets anders"));
}
