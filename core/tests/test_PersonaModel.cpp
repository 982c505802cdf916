// The staff-platform model base on a small model of its own that carries
// every kind of attribute, a nested object, a list and a public property:
// JSON in both key forms against fixtures, and the attribute checks.

#include "persona/PersonaAttributes.h"
#include "persona/PersonaBase.h"

#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace {

using PersonaAttributes::DateGetter;
using PersonaAttributes::DateSetter;
using PersonaAttributes::DateTimeGetter;
using PersonaAttributes::DateTimeSetter;

// ------------------------------------------------------------------ model

class TProefAdres : public TPersonaBase
{
    QUMO_CLASS(TProefAdres)
public:
    QString straatnaam;
    QString huisnummer;
    QString landcode;
};

QUMO_BEGIN_CLASS(TProefAdres, TPersonaBase)
    .String("straatnaam", &TProefAdres::straatnaam, &TProefAdres::straatnaam)
    .String("huisnummer", &TProefAdres::huisnummer, &TProefAdres::huisnummer)
    .String("landcode", &TProefAdres::landcode, &TProefAdres::landcode)
QUMO_END_CLASS

class TProefRegel : public TPersonaBase
{
    QUMO_CLASS(TProefRegel)
public:
    QString naam;
    int aantal = 0;
};

QUMO_BEGIN_CLASS(TProefRegel, TPersonaBase)
    .String("naam", &TProefRegel::naam, &TProefRegel::naam)
    .Int("aantal", &TProefRegel::aantal, &TProefRegel::aantal)
QUMO_END_CLASS

class TProefRegels : public TCollectionOf<TProefRegel>
{
};

class TProefModel : public TPersonaBase
{
    QUMO_CLASS(TProefModel)
public:
    QString tekst;
    QString code;
    QString omschrijving;
    QString opmerking;
    QString patroon;
    QString zoek;
    int aantal = 0;
    // 64 bits wide: FillValid stores 1234567890123, which does not fit in 32 bits.
    qint64 groot = 0;
    double bedrag = 0;
    bool actief = false;
    TGeslacht geslacht = TGeslacht::M;
    QDate geboortedatum;
    QDate begindatum;
    QDate startdatum;
    QDateTime tijdstip;
    QString sleutel; // public: checked, never written

    // Not created on read: may be absent.
    TProefAdres* adres() { return FAdres.get(); }
    // Takes ownership of value and deletes the address held before; null clears it. The comparison
    // guards against passing in the pointer already held, because reset would then delete that
    // object and keep a dangling pointer to it.
    void Setadres(TProefAdres* value)
    {
        if (FAdres.get() != value)
            FAdres.reset(value);
    }
    // Created on first read.
    TProefRegels* regels()
    {
        // Because the list is made here, callers can use regels()->Count() on a new model without
        // a null test, unlike adres(), which may return null.
        if (!FRegels)
            FRegels = std::make_unique<TProefRegels>();
        return FRegels.get();
    }

    // The date properties are registered through member functions, because DateGetter and
    // DateSetter wrap these accessors for the DateTime entries of the class description. The other
    // simple properties point straight at their fields.
    QDate GetGeboortedatum() const { return geboortedatum; }
    void SetGeboortedatum(const QDate& d) { geboortedatum = d; }
    QDate GetBegindatum() const { return begindatum; }
    void SetBegindatum(const QDate& d) { begindatum = d; }
    QDate GetStartdatum() const { return startdatum; }
    void SetStartdatum(const QDate& d) { startdatum = d; }
    QDateTime GetTijdstip() const { return tijdstip; }
    void SetTijdstip(const QDateTime& d) { tijdstip = d; }

private:
    std::unique_ptr<TProefAdres> FAdres;
    std::unique_ptr<TProefRegels> FRegels;
};

// The declaration order is visible outside: PersonaAttributes::Properties returns these properties
// in this order. The field sleutel is left out on purpose, which keeps it out of the JSON; its
// check is attached separately with PublicString.
QUMO_BEGIN_CLASS(TProefModel, TPersonaBase)
    .String("tekst", &TProefModel::tekst, &TProefModel::tekst)
    .String("code", &TProefModel::code, &TProefModel::code)
    .String("omschrijving", &TProefModel::omschrijving, &TProefModel::omschrijving)
    .String("opmerking", &TProefModel::opmerking, &TProefModel::opmerking)
    .String("patroon", &TProefModel::patroon, &TProefModel::patroon)
    .String("zoek", &TProefModel::zoek, &TProefModel::zoek)
    .Int("aantal", &TProefModel::aantal, &TProefModel::aantal)
    .Int64("groot", &TProefModel::groot, &TProefModel::groot)
    .Float("bedrag", &TProefModel::bedrag, &TProefModel::bedrag)
    .Bool("actief", &TProefModel::actief, &TProefModel::actief)
    .Enum<TGeslacht>("geslacht", {"M", "V", "X"}, &TProefModel::geslacht, &TProefModel::geslacht)
    .DateTime("geboortedatum", DateGetter(&TProefModel::GetGeboortedatum), DateSetter(&TProefModel::SetGeboortedatum))
    .DateTime("begindatum", DateGetter(&TProefModel::GetBegindatum), DateSetter(&TProefModel::SetBegindatum))
    .DateTime("startdatum", DateGetter(&TProefModel::GetStartdatum), DateSetter(&TProefModel::SetStartdatum))
    .DateTime("tijdstip", DateTimeGetter(&TProefModel::GetTijdstip), DateTimeSetter(&TProefModel::SetTijdstip))
    .Object<TProefAdres>("adres", &TProefModel::adres)
    .Collection<TProefRegels>("regels", &TProefModel::regels)
QUMO_END_CLASS

const bool proefDescribed = [] {
    // Runs during static initialisation, before the tests use the models. The letters start again
    // at "A" for each class, because a key has to be unique within its own class only.
    Jsonmapper::Describe<TProefAdres>().Name("straatnaam", "A").Name("huisnummer", "B").Name("landcode", "C");
    Jsonmapper::Describe<TProefRegel>().Name("naam", "A").Name("aantal", "B");
    Jsonmapper::Describe<TProefModel>()
        .Name("tekst", "A").Name("code", "B").Name("omschrijving", "C").Name("opmerking", "D")
        .Name("patroon", "E").Name("zoek", "F").Name("aantal", "G").Name("groot", "H").Name("bedrag", "I")
        .Name("actief", "J").Name("geslacht", "K").Name("geboortedatum", "L").Name("begindatum", "M")
        .Name("startdatum", "N").Name("tijdstip", "O").Name("adres", "P").Name("regels", "Q")
        .DateOnly("geboortedatum").DateOnly("begindatum").DateOnly("startdatum")
        .Creates("adres", [](TProefModel& o) {
            // The getter of adres does not create anything, so the reader needs this function to
            // obtain an address to fill. Setadres gives the model ownership, and the pointer
            // returned is merely borrowed.
            o.Setadres(new TProefAdres);
            return o.adres();
        });

    // These rules belong to the nested class. Errors against them are reported as
    // "ProefAdres.straatnaam" and so on, not under the model that holds the address.
    PersonaAttributes::Describe<TProefAdres>()
        .Property("straatnaam", PersonaRequiredAttribute())
        .Property("huisnummer", PersonaMinMaxStringLengthAttribute(1, 5))
        .Property("landcode", PersonaRegExAttribute(QStringLiteral("\\d{3}")));
    // Gives nearly every property a rule, so that each kind of attribute has a case in
    // EachAttributeGivesItsMessages. The second argument of the pattern for patroon lets an empty
    // text pass; zoek lacks it, so an empty zoek is an error. PublicString takes the member
    // pointer as well, because sleutel is not in the class description.
    PersonaAttributes::Describe<TProefModel>()
        .Class(PersonaTableNameAttribute(QStringLiteral("Proef")),
               PersonaFieldDefAttribute(QStringLiteral("extra"), TFieldType::ftDate, 0))
        .Property("tekst", PersonaRequiredAttribute(), PersonaFieldDefAttribute(TFieldType::ftString, 50))
        .Property("code", PersonaRequiredStringOfLengthAttribute(3))
        .Property("omschrijving", PersonaMinMaxStringLengthAttribute(1, 5))
        .Property("opmerking", PersonaMaxStringLengthAttribute(10))
        .Property("patroon", PersonaRegExAttribute(QStringLiteral("^[A-Z]{2}\\d{2}$"), true))
        .Property("zoek", PersonaRegExAttribute(QStringLiteral("\\d{3}")))
        .Property("aantal", PersonaMinMaxAttribute(1, 99))
        .Property("groot", PersonaRequiredAttribute())
        .Property("bedrag", PersonaRequiredAttribute())
        .Property("actief", PersonaRequiredAttribute())
        .Property("geboortedatum", PersonaRequiredTodayOrPastDateAttribute())
        .Property("begindatum", PersonaRequiredTodayOrFutureDateAttribute())
        .Property("startdatum", PersonaRequiredMinDateAttribute(2017, 9, 1))
        .Property("tijdstip", PersonaRequiredAttribute())
        .Property("adres", PersonaRequiredAttribute())
        .PublicString("sleutel", &TProefModel::sleutel, PersonaRequiredStringOfLengthAttribute(36));
    return true;
}();

// Every check passes.
void FillValid(TProefModel& m)
{
    // Today satisfies both the today-or-past rule of geboortedatum and the today-or-future rule of
    // begindatum. A fixed date could not keep meeting the second one.
    const QDate today = QDate::currentDate();
    m.tekst = QStringLiteral("Tekst \"met\" é");
    m.code = QStringLiteral("ABC");
    // Two characters, within the allowed length of 1 to 5.
    m.omschrijving = QStringLiteral("12");
    m.opmerking = QStringLiteral("kort");
    m.patroon = QStringLiteral("BE12");
    // The pattern \d{3} has no anchors, so three digits anywhere in the text are enough.
    m.zoek = QStringLiteral("nr 123");
    m.aantal = 50;
    m.groot = 1234567890123LL;
    m.bedrag = 12.5;
    m.actief = true;
    m.geslacht = TGeslacht::X;
    m.geboortedatum = today;
    m.begindatum = today;
    // Exactly the minimum date, which passes; the day before, 31 August 2017, is one of the
    // failing cases.
    m.startdatum = QDate(2017, 9, 1);
    m.tijdstip = QDateTime(QDate(2024, 3, 1), QTime(10, 30));
    // Exactly the 36 characters that the rule asks for. The "public property" case chops one off
    // to make it fail.
    m.sleutel = QString(36, QLatin1Char('k'));
    auto* adres = new TProefAdres;
    adres->straatnaam = QStringLiteral("Kerkstraat");
    adres->huisnummer = QStringLiteral("12");
    adres->landcode = QStringLiteral("150");
    // From here on the model owns the address, so it must not be deleted by the caller.
    m.Setadres(adres);
    auto* r1 = m.regels()->Add();
    r1->naam = QStringLiteral("een");
    r1->aantal = 1;
    auto* r2 = m.regels()->Add();
    r2->naam = QStringLiteral("twee");
    r2->aantal = 2;
}

// A model whose dates are fixed, for the fixtures.
void FillFixed(TProefModel& m)
{
    // FillValid takes geboortedatum and begindatum from the current day, which would make the JSON
    // differ from day to day. These two are replaced; the other values are constant already. Once
    // 1 September 2024 has passed, begindatum no longer meets its today-or-future rule, so this
    // model serves the JSON tests and not the checks.
    FillValid(m);
    m.geboortedatum = QDate(1980, 2, 29);
    m.begindatum = QDate(2024, 9, 1);
}

QString ReadFixture(const char* name)
{
    // A file that cannot be opened yields a text with its name. A comparison with the expected
    // JSON then fails and shows which fixture is absent.
    QFile f(Testpaths::Path(Testpaths::DataDir, "/persona/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(ontbreekt: %1)").arg(QLatin1String(name));
    // The fixtures are one line, with the date-time as written in local time.
    QString text = QString::fromUtf8(f.readAll()).trimmed();
    // Fills the placeholder from the same local moment that FillValid gives to tijdstip, 1 March
    // 2024 at 10:30. Change both together, or the comparisons with the fixtures fail.
    text.replace(QStringLiteral("{TIJDSTIP}"),
                 QDateTime(QDate(2024, 3, 1), QTime(10, 30)).toString(Qt::ISODateWithMs));
    return text;
}

// Compares b against a, where a is the reference: it must have an address, since only b is tested
// for null. An ASSERT in this helper leaves the helper alone, and the calling test goes on with
// its next statement.
void ExpectSameModel(TProefModel& a, TProefModel& b)
{
    EXPECT_EQ(a.tekst, b.tekst);
    EXPECT_EQ(a.code, b.code);
    EXPECT_EQ(a.aantal, b.aantal);
    EXPECT_EQ(a.groot, b.groot);
    EXPECT_DOUBLE_EQ(a.bedrag, b.bedrag);
    EXPECT_EQ(a.actief, b.actief);
    EXPECT_EQ(a.geslacht, b.geslacht);
    EXPECT_EQ(a.geboortedatum, b.geboortedatum);
    EXPECT_EQ(a.begindatum, b.begindatum);
    EXPECT_EQ(a.startdatum, b.startdatum);
    EXPECT_EQ(a.tijdstip, b.tijdstip);
    ASSERT_NE(b.adres(), nullptr);
    EXPECT_EQ(a.adres()->straatnaam, b.adres()->straatnaam);
    EXPECT_EQ(a.adres()->landcode, b.adres()->landcode);
    // Stops here when the counts differ, because the loop runs to the count of a and would
    // otherwise index b beyond its end.
    ASSERT_EQ(b.regels()->Count(), a.regels()->Count());
    for (int i = 0; i < a.regels()->Count(); ++i) {
        EXPECT_EQ(a.regels()->Items(i)->naam, b.regels()->Items(i)->naam);
        EXPECT_EQ(a.regels()->Items(i)->aantal, b.regels()->Items(i)->aantal);
    }
    // Whatever the fields above miss, the texts show.
    EXPECT_EQ(a.ToJsonString(true), b.ToJsonString(true));
}

// ------------------------------------------------------------------ JSON

TEST(PersonaModelJson, WritesBothKeyFormsAsTheFixtures)
{
    TProefModel m;
    FillFixed(m);
    // For writing, false gives the short keys such as "A" and true gives the property names.
    EXPECT_EQ(m.ToJsonString(false), ReadFixture("proefmodel_compact.json"));
    EXPECT_EQ(m.ToJsonString(true), ReadFixture("proefmodel_names.json"));
}

TEST(PersonaModelJson, ReadsEachFormBackWithItsFlag)
{
    TProefModel original;
    FillFixed(original);

    TProefModel compact;
    // The flag has the opposite sense from ToJsonString: here true means that the text has the
    // short keys, whereas there true asks for the names. What ToJsonString(false) wrote is
    // therefore read back with true.
    compact.FromJsonString(ReadFixture("proefmodel_compact.json"), true);
    ExpectSameModel(original, compact);

    TProefModel names;
    names.FromJsonString(ReadFixture("proefmodel_names.json"), false);
    ExpectSameModel(original, names);

    // The public property never travels.
    EXPECT_TRUE(compact.sleutel.isEmpty());
    EXPECT_FALSE(original.ToJsonString(true).contains(QStringLiteral("sleutel")));
}

TEST(PersonaModelJson, TheOtherFormsKeysAreNotRead)
{
    TProefModel m;
    // The names form is read as if it had short keys. No key matches, which is not an error: the
    // model keeps its initial values, such as 0 for aantal and no address.
    m.FromJsonString(ReadFixture("proefmodel_names.json"), true);
    EXPECT_TRUE(m.tekst.isEmpty());
    EXPECT_EQ(m.aantal, 0);
    EXPECT_EQ(m.adres(), nullptr);
}

TEST(PersonaModelJson, EmptyTextChangesNothing)
{
    TProefModel m;
    FillFixed(m);
    // The model is filled first, so that a reset to initial values by the empty text would show up
    // in the comparison.
    const QString before = m.ToJsonString(true);
    m.FromJsonString(QString(), true);
    m.FromJsonString(QString(), false);
    EXPECT_EQ(m.ToJsonString(true), before);
}

TEST(PersonaModelJson, TextThatDoesNotFitRaisesTheMappersError)
{
    const struct
    {
        // Each text breaks one rule of reading. The flag beside it says which key form the text
        // uses; with the wrong flag the key would be skipped as unknown and the faulty value never
        // looked at.
        const char* text;
        bool compact;
    } cases[] = {
        {"{\"A\": 5}", true},                        // a number for a text
        {"{\"aantal\": \"vijf\"}", false},           // a text for an integer
        {"{\"K\": \"Q\"}", true},                    // not a member of the enumeration
        {"{\"geboortedatum\": \"29/02/1980\"}", false}, // not the platform's date form
        {"{\"P\": [1]}", true},                      // a list for an object
        {"{\"regels\": {}}", false},                 // an object for a list
        {"[1, 2]", true},                            // not an object
        {"{\"A\": \"x\"", true},                     // malformed
    };
    for (const auto& c : cases) {
        // A new model for each text, so that nothing read before an error carries over into the
        // next case.
        TProefModel m;
        // The exact type counts: an exception unrelated to EJsonMapperError fails the case as
        // well. The streamed text tells which case it was.
        EXPECT_THROW(m.FromJsonString(QString::fromUtf8(c.text), c.compact), EJsonMapperError) << c.text;
    }
}

TEST(PersonaModelJson, FromJsonValueCreatesNestedObjectsOnlyWhenAsked)
{
    const QJsonObject value = QJsonDocument::fromJson(ReadFixture("proefmodel_compact.json").toUtf8()).object();

    TProefModel without;
    // The second argument selects the short keys, the third whether absent nested objects may be
    // created. With false, the address in the JSON is skipped without an error while the plain
    // properties are still read.
    without.FromJsonValue(value, true, false);
    EXPECT_EQ(without.tekst, QStringLiteral("Tekst \"met\" é"));
    EXPECT_EQ(without.adres(), nullptr);
    // A list is created on first read, so its items come along anyway.
    EXPECT_EQ(without.regels()->Count(), 2);

    TProefModel with;
    with.FromJsonValue(value, true, true);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(with.adres(), nullptr);
    EXPECT_EQ(with.adres()->straatnaam, QStringLiteral("Kerkstraat"));

    TProefModel names;
    names.FromJsonValue(QJsonDocument::fromJson(ReadFixture("proefmodel_names.json").toUtf8()).object(), false, true);
    // Both models were read through FromJsonValue, one from each key form, and must come out the
    // same.
    ExpectSameModel(with, names);

    // A missing value leaves the object as it is.
    TProefModel kept;
    FillFixed(kept);
    const QString before = kept.ToJsonString(false);
    // A default QJsonValue is null and the next line passes an undefined one. Both count as
    // missing, even though creating nested objects is allowed, and neither clears what the model
    // holds.
    kept.FromJsonValue(QJsonValue(), true, true);
    kept.FromJsonValue(QJsonValue(QJsonValue::Undefined), false, true);
    EXPECT_EQ(kept.ToJsonString(false), before);
}

// ------------------------------------------------------------------ checks

QStringList Diagnoses(TQumoCheckVraagResult& result, const QString& identificatie)
{
    // Collects the diagnoses for one identification in the order in which they were reported.
    // Errors of other properties are left out, so a caller that wants to rule those out must also
    // compare the total count.
    QStringList found;
    for (int i = 0; i < result.fouten()->Count(); ++i) {
        TFoutBericht* f = result.fouten()->Items(i);
        if (f->identificatie() == identificatie)
            found.append(f->diagnose());
        // Applies to each error in the result, including those that do not match the
        // identification.
        EXPECT_TRUE(f->type().isEmpty());
    }
    return found;
}

// The slashes are literal in a QDate format, so this text does not follow the format settings. It
// matches the messages as long as the date separator in those settings is a slash.
QString Dmy(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

TEST(PersonaChecks, AValidModelHasNoErrors)
{
    TProefModel m;
    FillValid(m);
    TQumoCheckVraagResult result;
    m.ValidateAttributes(&result);
    // Gathers each error as "identification: diagnosis", so that a failure shows which rule was
    // broken and not just that there was one.
    QStringList all;
    for (int i = 0; i < result.fouten()->Count(); ++i)
        all << result.fouten()->Items(i)->identificatie() + QStringLiteral(": ") + result.fouten()->Items(i)->diagnose();
    EXPECT_TRUE(all.isEmpty()) << all.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(result.HasErrors());
}

TEST(PersonaChecks, EachAttributeGivesItsMessages)
{
    const QDate today = QDate::currentDate();
    // The text of a missing date in the today-or-future message: the absent value is carried as
    // this day. It lies in the past, so a missing begindatum breaks both the required rule and the
    // date rule, while a missing geboortedatum breaks the required rule only.
    const QString zero = QStringLiteral("30/12/1899");
    struct Case
    {
        const char* what;
        // Makes one deviation from a valid model; what it changes decides which messages are
        // expected.
        std::function<void(TProefModel&)> change;
        // The class name without its leading T, a dot and the property name: TProefModel and tekst
        // give "ProefModel.tekst".
        QString identificatie;
        // The order counts. An empty code, for example, gives the required message first and the
        // length message second. An empty list means that the changed value must pass.
        QStringList expected;
    };
    // Length rules are tried on both sides of their bounds: for omschrijving, 5 characters pass
    // and 6 fail with "(6)" in the message. The range of aantal is tried at 0, 1, 99 and 100. The
    // case for numbers and Booleans changes three properties but names just groot; the total count
    // in the loop covers bedrag and actief.
    const Case cases[] = {
        {"required text", [](TProefModel& m) { m.tekst.clear(); }, "ProefModel.tekst", {"Waarde is verplicht"}},
        {"required object", [](TProefModel& m) { m.Setadres(nullptr); }, "ProefModel.adres", {"Waarde is verplicht"}},
        {"required date-time", [](TProefModel& m) { m.tijdstip = QDateTime(); }, "ProefModel.tijdstip",
         {"Waarde is verplicht"}},
        {"numbers and Booleans pass", [](TProefModel& m) { m.groot = 0; m.bedrag = 0; m.actief = false; },
         "ProefModel.groot", {}},
        {"maximum of min-max", [](TProefModel& m) { m.omschrijving = QStringLiteral("123456"); },
         "ProefModel.omschrijving", {"Maximale veldlengte 5 overschreden (6)"}},
        {"minimum of min-max", [](TProefModel& m) { m.omschrijving.clear(); }, "ProefModel.omschrijving",
         {"Minimale veldlengte 1 niet bereikt (0)"}},
        {"bounds of min-max pass", [](TProefModel& m) { m.omschrijving = QStringLiteral("12345"); },
         "ProefModel.omschrijving", {}},
        {"maximum", [](TProefModel& m) { m.opmerking = QString(11, QLatin1Char('x')); }, "ProefModel.opmerking",
         {"Maximale veldlengte 10 overschreden (11)"}},
        {"exact length", [](TProefModel& m) { m.code = QStringLiteral("AB"); }, "ProefModel.code",
         {"veldlengte moet exact 3 lang zijn"}},
        {"exact length, empty", [](TProefModel& m) { m.code.clear(); }, "ProefModel.code",
         {"Waarde is verplicht", "veldlengte moet exact 3 lang zijn"}},
        {"pattern with anchors", [](TProefModel& m) { m.patroon = QStringLiteral("XBE12"); }, "ProefModel.patroon",
         {"veld voldoet niet aan tekenreeks formaat ^[A-Z]{2}\\d{2}$"}},
        {"pattern, empty allowed", [](TProefModel& m) { m.patroon.clear(); }, "ProefModel.patroon", {}},
        {"pattern without anchors matches inside", [](TProefModel& m) { m.zoek = QStringLiteral("ab1234cd"); },
         "ProefModel.zoek", {}},
        {"pattern without anchors, no match", [](TProefModel& m) { m.zoek = QStringLiteral("12a"); },
         "ProefModel.zoek", {"veld voldoet niet aan tekenreeks formaat \\d{3}"}},
        {"pattern, empty not allowed", [](TProefModel& m) { m.zoek.clear(); }, "ProefModel.zoek",
         {"veld voldoet niet aan tekenreeks formaat \\d{3}"}},
        {"today or past: tomorrow", [today](TProefModel& m) { m.geboortedatum = today.addDays(1); },
         "ProefModel.geboortedatum", {"Datum moet vandaag of verleden zijn (" + Dmy(today.addDays(1)) + ")"}},
        {"today or past: yesterday", [today](TProefModel& m) { m.geboortedatum = today.addDays(-1); },
         "ProefModel.geboortedatum", {}},
        {"today or past: missing", [](TProefModel& m) { m.geboortedatum = QDate(); }, "ProefModel.geboortedatum",
         {"Waarde is verplicht"}},
        {"today or future: yesterday", [today](TProefModel& m) { m.begindatum = today.addDays(-1); },
         "ProefModel.begindatum", {"Datum moet vandaag of toekomst zijn (" + Dmy(today.addDays(-1)) + ")"}},
        {"today or future: tomorrow", [today](TProefModel& m) { m.begindatum = today.addDays(1); },
         "ProefModel.begindatum", {}},
        {"today or future: missing", [](TProefModel& m) { m.begindatum = QDate(); }, "ProefModel.begindatum",
         {"Waarde is verplicht", "Datum moet vandaag of toekomst zijn (" + zero + ")"}},
        {"minimum date: day before", [](TProefModel& m) { m.startdatum = QDate(2017, 8, 31); },
         "ProefModel.startdatum", {"Datum moet na 01/09/2017 vallen"}},
        {"minimum date: missing", [](TProefModel& m) { m.startdatum = QDate(); }, "ProefModel.startdatum",
         {"Waarde is verplicht", "Datum moet na 01/09/2017 vallen"}},
        {"range: 0", [](TProefModel& m) { m.aantal = 0; }, "ProefModel.aantal",
         {"Waarde 0 moet minimum 1 of maximum 99 zijn"}},
        {"range: 1", [](TProefModel& m) { m.aantal = 1; }, "ProefModel.aantal", {}},
        {"range: 99", [](TProefModel& m) { m.aantal = 99; }, "ProefModel.aantal", {}},
        {"range: 100", [](TProefModel& m) { m.aantal = 100; }, "ProefModel.aantal",
         {"Waarde 100 moet minimum 1 of maximum 99 zijn"}},
        {"public property", [](TProefModel& m) { m.sleutel.chop(1); }, "ProefModel.sleutel",
         {"veldlengte moet exact 36 lang zijn"}},
        {"nested object names its own class", [](TProefModel& m) { m.adres()->straatnaam.clear(); },
         "ProefAdres.straatnaam", {"Waarde is verplicht"}},
        {"nested object, length", [](TProefModel& m) { m.adres()->huisnummer = QStringLiteral("123456"); },
         "ProefAdres.huisnummer", {"Maximale veldlengte 5 overschreden (6)"}},
    };
    for (const Case& c : cases) {
        TProefModel m;
        // Starts from a model that passes all checks, so that the errors found can only come from
        // the change that follows. FillValid must run first, or it would overwrite that change.
        FillValid(m);
        c.change(m);
        TQumoCheckVraagResult result;
        m.ValidateAttributes(&result);
        // Compares the messages of the named property; the total count below then shows that the
        // change caused no errors elsewhere.
        EXPECT_EQ(Diagnoses(result, c.identificatie), c.expected) << c.what;
        // Nothing else failed.
        EXPECT_EQ(result.fouten()->Count(), c.expected.size()) << c.what;
    }
}

TEST(PersonaChecks, DatesInMessagesUseTheUsersDateSeparator)
{
    // A reference to the shared settings, not a copy: the messages follow the change only when it
    // is made in the object they read.
    TFormatSettings& fs = DefaultFormatSettings();
    const QChar saved = fs.DateSeparator;
    fs.DateSeparator = QLatin1Char('-');
    TProefModel m;
    FillValid(m);
    m.startdatum = QDate(2017, 8, 31);
    TQumoCheckVraagResult result;
    m.ValidateAttributes(&result);
    // The message texts were built during ValidateAttributes, so the separator can be put back
    // before they are examined. Later tests expect dates with the usual separator.
    fs.DateSeparator = saved;
    EXPECT_EQ(Diagnoses(result, QStringLiteral("ProefModel.startdatum")),
              QStringList{QStringLiteral("Datum moet na 01-09-2017 vallen")});
}

TEST(PersonaChecks, ErrorsAreCollectedNotRaised)
{
    TProefModel m; // nothing filled: many checks fail
    TQumoCheckVraagResult result;
    EXPECT_NO_THROW(m.ValidateAttributes(&result));
    // The properties tekst, omschrijving, zoek and aantal give one error each and the empty code
    // gives two, which makes six before the dates and the address are counted.
    EXPECT_GT(result.fouten()->Count(), 5);
    // Errors in the data go into the result, but a missing result object is a mistake of the
    // caller and does raise.
    EXPECT_THROW(m.ValidateAttributes(nullptr), EQumoError);
}

TEST(PersonaChecks, MetadataKeepsAncestryAndClassAttributes)
{
    const QList<TPersonaPropMeta> props = PersonaAttributes::Properties(TProefModel::StaticClassInfo());
    QStringList names;
    for (const auto& p : props)
        names << p.Name();
    // Published first, in declaration order, then the public one.
    EXPECT_EQ(names.first(), QStringLiteral("tekst"));
    EXPECT_EQ(names.last(), QStringLiteral("sleutel"));
    // The property sleutel was added with PublicString and is not part of the class description,
    // so it is marked as not published.
    EXPECT_FALSE(props.last().Published);

    for (const auto& p : props) {
        if (p.Name() == QStringLiteral("startdatum")) {
            // Both startdatum and tijdstip are registered as DateTime properties, but only the
            // first is a pure date; the flag keeps them apart.
            EXPECT_TRUE(p.IsDate);
            // The description gives startdatum a PersonaRequiredMinDateAttribute and nothing else.
            // Finding it under these two types shows that the search also accepts the types an
            // attribute descends from.
            EXPECT_NE(p.Find<PersonaRequiredAttribute>(), nullptr); // through its ancestry
            EXPECT_NE(p.Find<PersonaCheckAttribute>(), nullptr);
        }
        if (p.Name() == QStringLiteral("tijdstip")) {
            EXPECT_FALSE(p.IsDate);
        }
        if (p.Name() == QStringLiteral("omschrijving")) {
            // Found by way of the PersonaMinMaxStringLengthAttribute that omschrijving was given.
            EXPECT_NE(p.Find<PersonaMaxStringLengthAttribute>(), nullptr);
        }
        if (p.Name() == QStringLiteral("tekst")) {
            const auto* field = p.Find<PersonaFieldDefAttribute>();
            // Ends the test when the attribute is absent, because the following lines dereference
            // the pointer.
            ASSERT_NE(field, nullptr);
            // The form used on a property takes just a type and a size, so the field name stays
            // empty. The form used on the class names its field, as "extra" shows further down.
            EXPECT_TRUE(field->FieldName().isEmpty());
            EXPECT_EQ(field->FieldType(), TFieldType::ftString);
            EXPECT_EQ(field->FieldSize(), 50);
        }
    }
    // Attributes of the class itself are kept apart from those of its properties: the field
    // definition found here is the one for "extra", not the one on tekst.
    const TPersonaAttributeList cls = PersonaAttributes::ClassAttributes(TProefModel::StaticClassInfo());
    const auto* table = PersonaAttributes::Find<PersonaTableNameAttribute>(cls);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableName(), QStringLiteral("Proef"));
    const auto* extra = PersonaAttributes::Find<PersonaFieldDefAttribute>(cls);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->FieldName(), QStringLiteral("extra"));

    // A description naming a property the class does not publish is refused.
    EXPECT_THROW(PersonaAttributes::Describe<TProefModel>().Property("bestaatniet", PersonaRequiredAttribute()),
                 EPropertyError);
}

} // namespace
