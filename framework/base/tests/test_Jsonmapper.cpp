/*
 * Checks the mapping between objects with published properties and JSON, in both directions. The
 * model classes publish their properties through class tables; a description built during static
 * initialisation then adds short keys, include rules and creators to them. The tests fill a model,
 * write it, read the text into a fresh object and compare, or feed texts that must be refused and
 * check the message. The descriptions are shared by all tests, so a change to a key or rule there
 * shows up in the expected texts here and in the JSON fixtures.
 */
#include "classes/Classes.h"
#include "classes/Jsonmapper.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

namespace {

// ---------------------------------------------------------------- a model
// Shaped like the staff-platform bodies: short keys, a nested object the
// getter creates, one it does not, an owning list, enumerations by name.

enum class TStatus { GEREGISTREERD, IN_BEHANDELING };
// The order of the enumerators must match the list of names in the class table, which are paired
// by position.
enum class TBerichtType { WAARSCHUWING, INFORMATIE };
enum class TInkomen { GEEN, LAAG, HOOG };

class TPersonenTenLaste : public TPersistent
{
    // The class table below publishes members under a name, and the JSON description refers to
    // that same name.
    QUMO_CLASS(TPersonenTenLaste)
public:
    int aantal_personen = 0;
    int waarvan_invalide = 0;
};

// A property has a name, a getter and a setter. The order of these lines is also the order in
// which members are written.
QUMO_BEGIN_CLASS(TPersonenTenLaste, TPersistent)
    .Int("aantal_personen", &TPersonenTenLaste::aantal_personen, [](TPersonenTenLaste& o, int v) { o.aantal_personen = v; })
    .Int("waarvan_invalide", &TPersonenTenLaste::waarvan_invalide, [](TPersonenTenLaste& o, int v) { o.waarvan_invalide = v; })
QUMO_END_CLASS

class TPartner : public TPersistent
{
    QUMO_CLASS(TPartner)
public:
    TInkomen partner_beroepsinkomen = TInkomen::GEEN;
    bool partner_invalide = false;
};

// The names stand for the values 0, 1 and 2 in that order; inserting an enumerator without its
// name would shift the rest.
QUMO_BEGIN_CLASS(TPartner, TPersistent)
    .Enum<TInkomen>("partner_beroepsinkomen", {"GEEN", "LAAG", "HOOG"}, &TPartner::partner_beroepsinkomen,
                    [](TPartner& o, TInkomen v) { o.partner_beroepsinkomen = v; })
    .Bool("partner_invalide", &TPartner::partner_invalide, [](TPartner& o, bool v) { o.partner_invalide = v; })
QUMO_END_CLASS

class TFiscaleToestand : public TPersistent
{
    QUMO_CLASS(TFiscaleToestand)
public:
    // Created on first read, as the stored models do.
    TPersonenTenLaste* Kinderen()
    {
        // Because the getter creates the object, writing a fresh TFiscaleToestand already shows
        // this member with its zeros, and reading needs no creator for it.
        if (!FKinderen)
            FKinderen = std::make_unique<TPersonenTenLaste>();
        // The caller gets a pointer it does not own; it is valid as long as this TFiscaleToestand
        // lives.
        return FKinderen.get();
    }
    // May stay absent.
    TPartner* Partner() { return FPartner.get(); }
    // Makes a new partner each time. If there was one, it is destroyed, and pointers obtained
    // earlier from Partner are no longer valid.
    TPartner* MaakPartner()
    {
        FPartner = std::make_unique<TPartner>();
        return FPartner.get();
    }
    int zorgbehoevenden = 0;
    bool feitelijk_gescheiden = false;

private:
    std::unique_ptr<TPersonenTenLaste> FKinderen;
    std::unique_ptr<TPartner> FPartner;
};

// An object property has a getter and no setter: the mapper fills the object that the getter
// returns. For the partner this can be null, which is why its description names a creator.
QUMO_BEGIN_CLASS(TFiscaleToestand, TPersistent)
    .Object<TPersonenTenLaste>("kinderen_ten_laste", &TFiscaleToestand::Kinderen)
    .Int("zorgbehoevenden", &TFiscaleToestand::zorgbehoevenden, [](TFiscaleToestand& o, int v) { o.zorgbehoevenden = v; })
    .Object<TPartner>("fiscale_toestand_partner", &TFiscaleToestand::Partner)
    .Bool("feitelijk_gescheiden", &TFiscaleToestand::feitelijk_gescheiden,
          [](TFiscaleToestand& o, bool v) { o.feitelijk_gescheiden = v; })
QUMO_END_CLASS

class TInformatieBericht : public TCollectionItem
{
    QUMO_CLASS(TInformatieBericht)
public:
    QString identificatie;
    QString diagnose;
    // The first enumerator is the starting value, so a list item read from {} is a WAARSCHUWING.
    TBerichtType type = TBerichtType::WAARSCHUWING;
};

QUMO_BEGIN_CLASS(TInformatieBericht, TCollectionItem)
    .String("identificatie", &TInformatieBericht::identificatie, [](TInformatieBericht& o, const QString& v) { o.identificatie = v; })
    .String("diagnose", &TInformatieBericht::diagnose, [](TInformatieBericht& o, const QString& v) { o.diagnose = v; })
    .Enum<TBerichtType>("_type", {"WAARSCHUWING", "INFORMATIE"}, &TInformatieBericht::type,
                        [](TInformatieBericht& o, TBerichtType v) { o.type = v; })
QUMO_END_CLASS

class TInformatieBerichten : public TCollectionOf<TInformatieBericht>
{
};

// The root of the model. The list and the nested object are held by value, so their getters do not
// return null and the mapper can fill them directly.
class TMaakPersoon : public TPersistent
{
    QUMO_CLASS(TMaakPersoon)
public:
    QString persoon_id;
    TStatus aanvraag_status = TStatus::GEREGISTREERD;
    QString stamboeknummer;
    TInformatieBerichten* Informatie() { return &FInformatie; }
    TFiscaleToestand* Fiscaal() { return &FFiscaal; }
    // Zero stands for no date: it is written as null, and null is read back as zero.
    TDateTime begindatum = 0;
    Currency bedrag;

private:
    TInformatieBerichten FInformatie;
    TFiscaleToestand FFiscaal;
};

// The declared order gives the keys A to G in the written text, whatever order a text being read
// uses.
QUMO_BEGIN_CLASS(TMaakPersoon, TPersistent)
    .String("persoon_id", &TMaakPersoon::persoon_id, [](TMaakPersoon& o, const QString& v) { o.persoon_id = v; })
    .Enum<TStatus>("aanvraag_status", {"GEREGISTREERD", "IN_BEHANDELING"}, &TMaakPersoon::aanvraag_status,
                   [](TMaakPersoon& o, TStatus v) { o.aanvraag_status = v; })
    .String("stamboeknummer", &TMaakPersoon::stamboeknummer, [](TMaakPersoon& o, const QString& v) { o.stamboeknummer = v; })
    .Collection<TInformatieBerichten>("informatie", &TMaakPersoon::Informatie)
    .Object<TFiscaleToestand>("fiscale_toestand", &TMaakPersoon::Fiscaal)
    .DateTime("begindatum", &TMaakPersoon::begindatum, [](TMaakPersoon& o, double v) { o.begindatum = v; })
    .Curr("bedrag", &TMaakPersoon::bedrag, [](TMaakPersoon& o, Currency v) { o.bedrag = v; })
QUMO_END_CLASS

// Every kind of value and every include rule.
enum class TType { PC_LAPTOP, GSM_SMARTPHONE, VAST_INTERNET };
enum class TGebruik { NVT, SPLIT_BILL };

class TMultimedia : public TPersistent
{
    QUMO_CLASS(TMultimedia)
public:
    int code = 0;
    TType type = TType::PC_LAPTOP;
    TGebruik soort_gebruik = TGebruik::NVT;
    QString eindmaand;
    // A set of flags by position: bit 0 is SMS, bit 1 MAIL and bit 2 POST, so 0b101 is written as
    // ["SMS","POST"].
    uint kanalen = 0;
    // This must equal the default of 5 in the class table. If the two differed, a fresh object
    // would write teller although its rule leaves out default values.
    qint64 teller = 5;
    int aantal = 0;
    bool actief = false;
    double bijdrage = 0;
    QString geheim;
    QByteArray bijlage;
    TDateTime aangemaakt = 0;
};

// Most entries follow one pattern, with two exceptions. The 5 after the setter of teller is its
// declared default, used by the NotDefault rule and when null is read. The property versie has no
// setter, so it is written but skipped when reading.
QUMO_BEGIN_CLASS(TMultimedia, TPersistent)
    .Int("code", &TMultimedia::code, [](TMultimedia& o, int v) { o.code = v; })
    .Enum<TType>("type", {"PC_LAPTOP", "GSM_SMARTPHONE", "VAST_INTERNET"}, &TMultimedia::type,
                 [](TMultimedia& o, TType v) { o.type = v; })
    .Enum<TGebruik>("soort_gebruik", {"NVT", "SPLIT_BILL"}, &TMultimedia::soort_gebruik,
                    [](TMultimedia& o, TGebruik v) { o.soort_gebruik = v; })
    .String("eindmaand", &TMultimedia::eindmaand, [](TMultimedia& o, const QString& v) { o.eindmaand = v; })
    .Set<uint>("kanalen", {"SMS", "MAIL", "POST"}, &TMultimedia::kanalen, [](TMultimedia& o, uint v) { o.kanalen = v; })
    .Int64("teller", &TMultimedia::teller, [](TMultimedia& o, qint64 v) { o.teller = v; }, 5)
    .Int("aantal", &TMultimedia::aantal, [](TMultimedia& o, int v) { o.aantal = v; })
    .Bool("actief", &TMultimedia::actief, [](TMultimedia& o, bool v) { o.actief = v; })
    .Float("bijdrage", &TMultimedia::bijdrage, [](TMultimedia& o, double v) { o.bijdrage = v; })
    .String("geheim", &TMultimedia::geheim, [](TMultimedia& o, const QString& v) { o.geheim = v; })
    .Binary("bijlage", &TMultimedia::bijlage, [](TMultimedia& o, const QByteArray& v) { o.bijlage = v; })
    .DateTime("aangemaakt", &TMultimedia::aangemaakt, [](TMultimedia& o, double v) { o.aangemaakt = v; })
    .Int("versie", [](const TMultimedia&) { return 3; }, nullptr)
QUMO_END_CLASS

class TMultimediaMelding : public TMultimedia
{
    QUMO_CLASS(TMultimediaMelding)
public:
    QString melding_id;
};

// Its own property comes after the inherited ones, so melding_id is the last member written.
QUMO_BEGIN_CLASS(TMultimediaMelding, TMultimedia)
    .String("melding_id", &TMultimediaMelding::melding_id, [](TMultimediaMelding& o, const QString& v) { o.melding_id = v; })
QUMO_END_CLASS

// The JSON descriptions.
const bool Described = [] {
    // This runs once, during static initialisation, so the keys are in place when the tests start.
    // Letters need to be unique within one class only: A is used again in nested objects.
    Jsonmapper::Describe<TPersonenTenLaste>().Name("aantal_personen", "A").Name("waarvan_invalide", "B").Done();
    Jsonmapper::Describe<TPartner>().Name("partner_beroepsinkomen", "A").Name("partner_invalide", "B").Done();
    // Name replaces the key, while Creates supplies an object when the text has one and the getter
    // returns null.
    Jsonmapper::Describe<TFiscaleToestand>()
        .Name("kinderen_ten_laste", "A")
        .Name("zorgbehoevenden", "B")
        .Name("fiscale_toestand_partner", "p5")
        .Name("feitelijk_gescheiden", "C")
        .Creates("fiscale_toestand_partner", [](TFiscaleToestand& o) { return o.MaakPartner(); })
        .Done();
    Jsonmapper::Describe<TInformatieBericht>().Name("identificatie", "A").Name("diagnose", "B").Name("_type", "C").Done();
    Jsonmapper::Describe<TMaakPersoon>()
        .Name("persoon_id", "A")
        .Name("aanvraag_status", "B")
        .Name("stamboeknummer", "C")
        .Name("informatie", "D")
        .Name("fiscale_toestand", "E")
        .Name("begindatum", "F")
        .Name("bedrag", "G")
        .DateOnly("begindatum")
        .Done();
    // No keys are given, so the members keep their property names in both key forms. Members
    // without a rule, such as code and type, are written even at zero.
    Jsonmapper::Describe<TMultimedia>()
        // Written only when it says something, never read back.
        .When("soort_gebruik", [](const TMultimedia& o, TJsonOperation op) {
            // The answer is false for any operation but writing, and that is what keeps the member
            // from being read.
            return op == TJsonOperation::Writing && o.soort_gebruik != TGebruik::NVT;
        })
        .Include("eindmaand", TJsonInclude::NotNull)
        .Include("aangemaakt", TJsonInclude::NotNull)
        .Include("kanalen", TJsonInclude::NotEmpty)
        .Include("bijlage", TJsonInclude::NotEmpty)
        .Include("teller", TJsonInclude::NotDefault)
        .Include("aantal", TJsonInclude::NotDefault)
        .Include("actief", TJsonInclude::NotDefault)
        .Include("bijdrage", TJsonInclude::NotDefault)
        .Ignore("geheim")
        .Done();
    // A subclass renames an inherited property and keeps its include rule.
    Jsonmapper::Describe<TMultimediaMelding>().Name("eindmaand", "einde").Name("melding_id", "J").Done();
    return true;
}();

// A missing fixture gives a text with the file's name in it, so the failed comparison says what is
// wrong. Trimming removes a line end after the last bracket, which the written text does not have.
QString Fixture(const char* name)
{
    QFile f(Testpaths::Path(Testpaths::DataDir, "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing fixture %1>").arg(QLatin1String(name));
    return QString::fromUtf8(f.readAll()).trimmed();
}

// Expects a fresh object, because Add appends to the list. Most members get a value other than
// their default, so one that is lost on the way makes the comparison fail.
void Fill(TMaakPersoon& p)
{
    p.persoon_id = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    p.aanvraag_status = TStatus::IN_BEHANDELING;
    p.stamboeknummer = QStringLiteral("1234567890");
    // The type of this first item is left at WAARSCHUWING and the second is set to INFORMATIE, so
    // both names occur in the text.
    auto* b1 = p.Informatie()->Add();
    b1->identificatie = QStringLiteral("adres.postcode");
    b1->diagnose = QStringLiteral("Postcode onbekend, adres overgenomen zoals opgegeven");
    auto* b2 = p.Informatie()->Add();
    b2->identificatie = QStringLiteral("1002");
    b2->diagnose = QStringLiteral("Dossier wordt nagekeken (één werkdag)");
    b2->type = TBerichtType::INFORMATIE;
    p.Fiscaal()->Kinderen()->aantal_personen = 2;
    p.Fiscaal()->Kinderen()->waarvan_invalide = 1;
    p.Fiscaal()->zorgbehoevenden = 0;
    p.Fiscaal()->MaakPartner()->partner_beroepsinkomen = TInkomen::LAAG;
    p.Fiscaal()->feitelijk_gescheiden = true;
    p.begindatum = Sysutils::EncodeDate(2024, 9, 1);
    p.bedrag = Currency::FromRaw(1234567); // 123.4567
}

// The parameters are not const because the getters are not; Kinderen may even create its object
// during the comparison.
void ExpectSame(TMaakPersoon& a, TMaakPersoon& b)
{
    EXPECT_EQ(a.persoon_id, b.persoon_id);
    EXPECT_EQ(a.aanvraag_status, b.aanvraag_status);
    EXPECT_EQ(a.stamboeknummer, b.stamboeknummer);
    // Must be fatal: with unequal counts the loop would ask one of the lists for an item it does
    // not have.
    ASSERT_EQ(a.Informatie()->Count(), b.Informatie()->Count());
    for (int i = 0; i < a.Informatie()->Count(); ++i) {
        EXPECT_EQ(a.Informatie()->Items(i)->identificatie, b.Informatie()->Items(i)->identificatie);
        EXPECT_EQ(a.Informatie()->Items(i)->diagnose, b.Informatie()->Items(i)->diagnose);
        EXPECT_EQ(a.Informatie()->Items(i)->type, b.Informatie()->Items(i)->type);
    }
    EXPECT_EQ(a.Fiscaal()->Kinderen()->aantal_personen, b.Fiscaal()->Kinderen()->aantal_personen);
    EXPECT_EQ(a.Fiscaal()->Kinderen()->waarvan_invalide, b.Fiscaal()->Kinderen()->waarvan_invalide);
    // First compares whether both have a partner; the pointers are followed only after that.
    ASSERT_EQ(a.Fiscaal()->Partner() != nullptr, b.Fiscaal()->Partner() != nullptr);
    if (a.Fiscaal()->Partner()) {
        EXPECT_EQ(a.Fiscaal()->Partner()->partner_beroepsinkomen, b.Fiscaal()->Partner()->partner_beroepsinkomen);
    }
    EXPECT_EQ(a.Fiscaal()->feitelijk_gescheiden, b.Fiscaal()->feitelijk_gescheiden);
    EXPECT_EQ(a.begindatum, b.begindatum);
    EXPECT_EQ(a.bedrag, b.bedrag);
}

// Turns an expected error into a text that can be compared. When nothing is raised the result is a
// marker, which fails the comparison and shows why. Exceptions of other types pass through to the
// test.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EJsonMapperError& e) {
        return e.Message();
    }
    return QStringLiteral("<no EJsonMapperError>");
}

// ------------------------------------------------------------------ tests

TEST(Jsonmapper, BothKeyFormsMatchTheFixturesAndReadBack)
{
    ASSERT_TRUE(Described);
    TMaakPersoon original;
    Fill(original);
    const struct {
        const char* Fixture;
        // The first flag chooses between property names and short keys; the other two values are
        // the same for both forms.
        TJsonOptions Options;
    } forms[] = {
        {"json_maakpersoon_namen.json", {true, true, 2}},
        {"json_maakpersoon_sleutels.json", {false, true, 2}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.Fixture);
        const QString text = Jsonmapper::ObjectToJsonString(original, form.Options);
        EXPECT_EQ(text, Fixture(form.Fixture));

        TMaakPersoon copy;
        // Reads from the fixture and not from the text just written, so an error made in both
        // directions cannot cancel out.
        Jsonmapper::JsonStringToObject(Fixture(form.Fixture), copy, form.Options);
        ExpectSame(original, copy);
        // Writing the copy again also covers members that ExpectSame does not compare, such as
        // zorgbehoevenden and partner_invalide.
        EXPECT_EQ(Jsonmapper::ObjectToJsonString(copy, form.Options), text);
    }
    // One line unless asked otherwise; the same members in the same order.
    TJsonOptions compact;
    // With default options the short keys are used and the text has no line breaks.
    const QString line = Jsonmapper::ObjectToJsonString(original, compact);
    EXPECT_TRUE(line.startsWith(QStringLiteral(R"({"A":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","B":"IN_BEHANDELING",)")))
        << line.toStdString();
    // Parsed documents are compared without regard to layout or member order, so the order is
    // checked by the start of the line above.
    EXPECT_EQ(QJsonDocument::fromJson(line.toUtf8()), QJsonDocument::fromJson(Fixture("json_maakpersoon_sleutels.json").toUtf8()));
}

TEST(Jsonmapper, ReadingIgnoresKeyOrderUnknownKeysAndKeyCase)
{
    TMaakPersoon p;
    // The text has unknown members at several depths, two known keys in lower case, and B before A
    // inside the nested object. All known values must still land in the right place.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({
        "nieuw_veld": {"diep": [1, 2, {"x": null}]},
        "g": 12.5,
        "E": {"p5": {"A": "HOOG", "Z": 1}, "A": {"B": 3, "A": 4}},
        "a": "id-1",
        "extra": "genegeerd"
    })"),
                                   p);
    EXPECT_EQ(p.persoon_id, QStringLiteral("id-1"));
    // 12.5 is 125000 ten-thousandths.
    EXPECT_EQ(p.bedrag, Currency::FromRaw(125000));
    EXPECT_EQ(p.Fiscaal()->Kinderen()->aantal_personen, 4);
    EXPECT_EQ(p.Fiscaal()->Kinderen()->waarvan_invalide, 3);
    ASSERT_NE(p.Fiscaal()->Partner(), nullptr); // made by the description's creator
    EXPECT_EQ(p.Fiscaal()->Partner()->partner_beroepsinkomen, TInkomen::HOOG);
    // Written back in declared order, whatever order it came in.
    EXPECT_EQ(Jsonmapper::ObjectToJsonString(*p.Fiscaal()),
              QStringLiteral(R"({"A":{"A":4,"B":3},"B":0,"p5":{"A":"HOOG","B":false},"C":false})"));

    // An empty text, and blanks, change nothing.
    Jsonmapper::JsonStringToObject(QString(), p);
    // Nothing to parse counts as nothing to do, not as malformed JSON.
    Jsonmapper::JsonStringToObject(QStringLiteral(" \n "), p);
    EXPECT_EQ(p.persoon_id, QStringLiteral("id-1"));
}

TEST(Jsonmapper, IncludeAndIgnoreRules)
{
    // The two members without an include rule open each expected text.
    const QString always = QStringLiteral(R"("code":0,"type":"PC_LAPTOP")");
    // Every case starts from a new object, which Setup then changes, so the expected text shows
    // the effect of that change alone.
    const struct {
        const char* What;
        std::function<void(TMultimedia&)> Setup;
        QString Expected;
    } cases[] = {
        {"all at their empty or default value", [](TMultimedia&) {},
         QStringLiteral("{") + always + QStringLiteral(R"(,"versie":3})")},
        {"soort_gebruik NVT left out, another value written",
         [](TMultimedia& m) { m.soort_gebruik = TGebruik::SPLIT_BILL; },
         QStringLiteral("{") + always + QStringLiteral(R"(,"soort_gebruik":"SPLIT_BILL","versie":3})")},
        {"every optional member filled",
         [](TMultimedia& m) {
             m.eindmaand = QStringLiteral("2024-05");
             // Bits 0 and 2 are set, so SMS and POST are written and MAIL is not.
             m.kanalen = 0b101;
             m.teller = 6;
             // The rule compares with the default and does not ask whether the value is positive,
             // so -1 is written.
             m.aantal = -1;
             m.actief = true;
             m.bijdrage = 0.5;
             // The length is given because the first byte is zero. The bits 00000000 11111111
             // split into groups of six as A, P and 8, and one = fills up the last group.
             m.bijlage = QByteArray("\x00\xff", 2);
             // The value must not turn up in the expected text, since this member is ignored
             // altogether.
             m.geheim = QStringLiteral("nooit");
         },
         QStringLiteral("{") + always
             + QStringLiteral(R"(,"eindmaand":"2024-05","kanalen":["SMS","POST"],"teller":6,"aantal":-1,"actief":true,)"
                              R"("bijdrage":0.5,"bijlage":"AP8=","versie":3})")},
        {"a declared default other than zero is left out, zero is not",
         [](TMultimedia& m) { m.teller = 0; },
         QStringLiteral("{") + always + QStringLiteral(R"(,"teller":0,"versie":3})")},
    };
    for (const auto& c : cases) {
        TMultimedia m;
        c.Setup(m);
        EXPECT_EQ(Jsonmapper::ObjectToJsonString(m), c.Expected) << c.What;
    }

    // Reading: the rule that says "not when reading" skips the member; an
    // ignored member is not read either; a read-only one is skipped.
    TMultimedia m;
    Jsonmapper::JsonStringToObject(
        QStringLiteral(R"({"soort_gebruik":"SPLIT_BILL","geheim":"x","versie":99,"teller":0,"eindmaand":"2025-01"})"), m);
    EXPECT_EQ(m.soort_gebruik, TGebruik::NVT);
    EXPECT_EQ(m.geheim, QString());
    // The text held a zero. It is stored as such and not replaced by the declared default of 5.
    EXPECT_EQ(m.teller, 0);
    EXPECT_EQ(m.eindmaand, QStringLiteral("2025-01"));
}

TEST(Jsonmapper, SubclassInheritsRulesAndMayRename)
{
    TMultimediaMelding m;
    m.soort_gebruik = TGebruik::SPLIT_BILL;
    m.melding_id = QStringLiteral("m-7");
    // The subclass has no rule for soort_gebruik itself, so its presence shows that the base
    // class's condition is used. The empty eindmaand is left out for the same reason.
    EXPECT_EQ(Jsonmapper::ObjectToJsonString(m),
              QStringLiteral(R"({"code":0,"type":"PC_LAPTOP","soort_gebruik":"SPLIT_BILL","versie":3,"J":"m-7"})"));
    m.eindmaand = QStringLiteral("2024-06");
    EXPECT_TRUE(Jsonmapper::ObjectToJsonString(m).contains(QStringLiteral(R"("einde":"2024-06")")));
    // The base class keeps its own name.
    TMultimedia base;
    base.eindmaand = QStringLiteral("2024-06");
    EXPECT_TRUE(Jsonmapper::ObjectToJsonString(base).contains(QStringLiteral(R"("eindmaand":"2024-06")")));

    // The subclass gave this property a key of its own; in the base class the key is the property
    // name itself, which does not count as a JSON name.
    EXPECT_TRUE(Jsonmapper::HasJsonName(TMultimediaMelding::StaticClassInfo(), QStringLiteral("eindmaand")));
    EXPECT_FALSE(Jsonmapper::HasJsonName(TMultimedia::StaticClassInfo(), QStringLiteral("eindmaand")));
    // The rule was set on the base class and survives the renaming in the subclass. The property
    // is found although it is spelled in capitals.
    EXPECT_EQ(Jsonmapper::MemberOf(TMultimediaMelding::StaticClassInfo(), QStringLiteral("EINDMAAND")).Include,
              TJsonInclude::NotNull);
    // An unknown property raises as soon as Name is called, without waiting for Done or for the
    // first object to be mapped.
    EXPECT_EQ(ErrorOf([] { Jsonmapper::Describe<TMultimedia>().Name("bestaat_niet", "Z"); }),
              QStringLiteral("Klasse TMultimedia heeft geen gepubliceerde eigenschap bestaat_niet."));
}

TEST(Jsonmapper, ValuesOfEveryKindRoundTrip)
{
    TMultimedia m;
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit in
    // an int.
    m.code = -2147483647 - 1;
    m.type = TType::VAST_INTERNET;
    m.kanalen = 0b111;
    // This is 2 to the power 53 plus 1; a detour through a double would bring back
    // 9007199254740992.
    m.teller = 9007199254740993LL; // beyond a double's exact integers
    // Compared exactly below, so the text must carry enough digits to give the same double.
    m.bijdrage = 0.1;
    m.bijlage = QByteArray(300, '\x7f');
    // The 250 milliseconds are there to show that the fraction of a second is written and read
    // too.
    m.aangemaakt = Sysutils::EncodeDate(2024, 3, 31) + Sysutils::EncodeTime(2, 30, 15, 250);
    TMultimedia back;
    Jsonmapper::JsonStringToObject(Jsonmapper::ObjectToJsonString(m), back);
    EXPECT_EQ(back.code, m.code);
    EXPECT_EQ(back.type, m.type);
    EXPECT_EQ(back.kanalen, m.kanalen);
    EXPECT_EQ(back.teller, m.teller);
    EXPECT_EQ(back.bijdrage, m.bijdrage);
    EXPECT_EQ(back.bijlage, m.bijlage);
    // The value counts days, so 1e-9 is less than a tenth of a millisecond. It absorbs rounding in
    // the day fraction but would not hide a lost millisecond.
    EXPECT_NEAR(back.aangemaakt, m.aangemaakt, 1e-9);

    // Date-times carry their offset, so another zone reads the same moment.
    const QString text = Jsonmapper::ObjectToJsonString(m);
    const QDateTime local = Sysutils::DateTimeToQDateTime(m.aangemaakt);
    EXPECT_TRUE(text.contains(QStringLiteral(R"("aangemaakt":")") + local.toString(Qt::ISODateWithMs) + QLatin1Char('"')))
        << text.toStdString();
    TMultimedia utc;
    // The same moment is written in UTC, with another clock time and offset. Reading has to
    // convert it back to local time to give the same day value.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"aangemaakt":"%1"})").arg(local.toUTC().toString(Qt::ISODateWithMs)), utc);
    EXPECT_NEAR(utc.aangemaakt, m.aangemaakt, 1e-9);

    // Dates: only the date; null is no date.
    TMaakPersoon p;
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"F":"2017-09-01","G":7})"), p);
    EXPECT_EQ(p.begindatum, Sysutils::EncodeDate(2017, 9, 1));
    // A whole number is accepted for an amount.
    EXPECT_EQ(p.bedrag, Currency(7));
    // The description marks this member as a date only, so the time in the text is dropped.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"F":"2017-09-01T13:45:00"})"), p);
    EXPECT_EQ(p.begindatum, Sysutils::EncodeDate(2017, 9, 1));
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"F":null})"), p);
    EXPECT_EQ(p.begindatum, 0.0);
    EXPECT_TRUE(Jsonmapper::ObjectToJsonString(p).contains(QStringLiteral(R"("F":null)")));

    // Enumeration names are matched without regard to case; numbers in
    // floating form are accepted for integers when whole.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"type":"gsm_smartphone","code":42.0,"kanalen":["mail"]})"), m);
    EXPECT_EQ(m.type, TType::GSM_SMARTPHONE);
    EXPECT_EQ(m.code, 42);
    // All three flags were set before. Only MAIL is left, so an array replaces the set and is not
    // added to it.
    EXPECT_EQ(m.kanalen, 0b010u);

    // Null resets a scalar to its default.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"teller":null,"code":null,"type":null,"eindmaand":null})"), m);
    // The default is the 5 declared in the class table and not zero.
    EXPECT_EQ(m.teller, 5);
    EXPECT_EQ(m.code, 0);
    EXPECT_EQ(m.type, TType::PC_LAPTOP);
}

TEST(Jsonmapper, NestedObjectsAndLists)
{
    TMaakPersoon p;
    // This item must be gone after reading: the count below is 3 and not 4.
    p.Informatie()->Add()->diagnose = QStringLiteral("oud");
    // An array replaces the list's items.
    Jsonmapper::JsonStringToObject(
        QStringLiteral(R"({"D":[{"A":"1","C":"INFORMATIE"},{"B":"tweede"},{}]})"), p);
    // Fatal, because the lines after it ask for items by index.
    ASSERT_EQ(p.Informatie()->Count(), 3);
    EXPECT_EQ(p.Informatie()->Items(0)->type, TBerichtType::INFORMATIE);
    EXPECT_EQ(p.Informatie()->Items(1)->diagnose, QStringLiteral("tweede"));
    // An empty object still makes an item, with the values of a new one.
    EXPECT_EQ(p.Informatie()->Items(2)->type, TBerichtType::WAARSCHUWING);
    // null keeps the list; [] empties it.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"D":null})"), p);
    EXPECT_EQ(p.Informatie()->Count(), 3);
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"D":[]})"), p);
    EXPECT_EQ(p.Informatie()->Count(), 0);

    // A collection on its own is an array.
    TInformatieBerichten list;
    // The list is the root here, so the text starts with a bracket and there is no key around it.
    Jsonmapper::JsonStringToObject(QStringLiteral(R"([{"A":"x"},{"A":"y","C":"INFORMATIE"}])"), list);
    EXPECT_EQ(Jsonmapper::ObjectToJsonString(list),
              QStringLiteral(R"([{"A":"x","B":"","C":"WAARSCHUWING"},{"A":"y","B":"","C":"INFORMATIE"}])"));

    // An absent optional object is written as null and, without automatic
    // creation, stays absent on reading.
    TFiscaleToestand f;
    EXPECT_TRUE(Jsonmapper::ObjectToJsonString(f).contains(QStringLiteral(R"("p5":null)")));
    // With creation switched off, the creator given for p5 is not called. The partner's data is
    // then skipped without an error, and reading goes on with the next member.
    TJsonOptions noCreate;
    noCreate.AutoCreateObjects = false;
    Jsonmapper::JsonStringToObject(QStringLiteral(R"({"p5":{"A":"LAAG"},"A":{"A":1}})"), f, noCreate);
    EXPECT_EQ(f.Partner(), nullptr);
    EXPECT_EQ(f.Kinderen()->aantal_personen, 1); // its getter makes this one
}

TEST(Jsonmapper, QtJsonValuesRoundTrip)
{
    TMaakPersoon original;
    Fill(original);
    // Only the key form differs from the default options. Reading has to use the same form as
    // writing.
    TJsonOptions names;
    names.PropertyNames = true;
    const QJsonValue value = Jsonmapper::ObjectToJsonValue(original, names);
    ASSERT_TRUE(value.isObject());
    // A missing key gives an undefined value, and toInt makes that 0, so a wrong path fails the
    // comparison without a crash.
    EXPECT_EQ(value[QStringLiteral("fiscale_toestand")][QStringLiteral("kinderen_ten_laste")][QStringLiteral("aantal_personen")].toInt(), 2);
    TMaakPersoon copy;
    Jsonmapper::JsonValueToObject(value, copy, names);
    ExpectSame(original, copy);
    // An undefined value is treated like an empty text: the object stays as it was.
    Jsonmapper::JsonValueToObject(QJsonValue(QJsonValue::Undefined), copy, names);
    EXPECT_EQ(copy.persoon_id, original.persoon_id);
}

TEST(Jsonmapper, MalformedTextRaisesWithItsPositionAndChangesNothing)
{
    const struct {
        const char* Text;
        // Positions count characters from 1. In {"A":} the closing bracket is the sixth character
        // and the first that does not fit. The é counts as one, so the text containing it gives 10
        // and not 11.
        int Position;
    } cases[] = {
        {"{", 1},
        {R"({"A":})", 6},
        {R"({"A" "x"})", 8}, // the end of the token that does not fit
        {R"({"A":"open)", 10},
        {R"({"A":tru})", 9},
        {R"({"A":"é",})", 10},
        {R"({"A":1} x)", 9},
    };
    for (const auto& c : cases) {
        TMaakPersoon p;
        p.persoon_id = QStringLiteral("blijft");
        EXPECT_EQ(ErrorOf([&] { Jsonmapper::JsonStringToObject(QString::fromUtf8(c.Text), p); }).toStdString(),
                  QStringLiteral("Ongeldige JSON-tekst: fout bij teken %1.").arg(c.Position).toStdString())
            << c.Text;
        // Some of these texts hold a complete member A before the error. That the old value
        // remains shows that the whole text is parsed before anything is assigned.
        EXPECT_EQ(p.persoon_id, QStringLiteral("blijft"));
    }
}

TEST(Jsonmapper, WrongTypesNameTheKeyPath)
{
    const struct {
        const char* Text;
        // The path joins keys with dots and puts list positions, counted from 0, in square
        // brackets: D[1].C is member C of the second item. The root has no key and is called
        // (hoofdobject). The number 2147483648 is one above the largest int, so its type is right
        // but its range is not.
        const char* Message;
    } cases[] = {
        {R"({"E":{"A":{"A":"twee"}}})",
         "JSON-waarde 'E.A.A' heeft het verkeerde type: verwacht een geheel getal, gevonden een tekst."},
        {R"({"D":[{"A":"1"},{"C":"FOUT"}]})", "JSON-waarde 'D[1].C' is ongeldig: 'FOUT' is geen van WAARSCHUWING, INFORMATIE."},
        {R"({"D":{"A":"1"}})", "JSON-waarde 'D' heeft het verkeerde type: verwacht een lijst, gevonden een object."},
        {R"({"E":[]})", "JSON-waarde 'E' heeft het verkeerde type: verwacht een object, gevonden een lijst."},
        {R"({"E":{"C":1}})", "JSON-waarde 'E.C' heeft het verkeerde type: verwacht true of false, gevonden een geheel getal."},
        {R"({"E":{"B":2.5}})", "JSON-waarde 'E.B' heeft het verkeerde type: verwacht een geheel getal, gevonden een getal."},
        {R"({"E":{"B":2147483648}})", "JSON-waarde 'E.B' is ongeldig: 2147483648 ligt buiten het bereik -2147483648..2147483647."},
        {R"({"A":12})", "JSON-waarde 'A' heeft het verkeerde type: verwacht een tekst, gevonden een geheel getal."},
        {R"({"F":"1 september"})", "JSON-waarde 'F' is ongeldig: '1 september' is geen datum in de vorm jjjj-mm-dd of jjjj-mm-ddTuu:mm:ss."},
        {R"({"G":"12"})", "JSON-waarde 'G' heeft het verkeerde type: verwacht een getal, gevonden een tekst."},
        {R"({"G":1e300})", "JSON-waarde 'G' is ongeldig: 1e+300 past niet in een bedrag."},
        {R"([1])", "JSON-waarde '(hoofdobject)' heeft het verkeerde type: verwacht een object, gevonden een lijst."},
    };
    for (const auto& c : cases) {
        TMaakPersoon p;
        // Both sides are turned into std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(ErrorOf([&] { Jsonmapper::JsonStringToObject(QString::fromUtf8(c.Text), p); }).toStdString(),
                  std::string(c.Message))
            << c.Text;
    }
    TMultimedia m;
    EXPECT_EQ(ErrorOf([&] { Jsonmapper::JsonStringToObject(QStringLiteral(R"({"bijlage":"!!"})"), m); }),
              QStringLiteral("JSON-waarde 'bijlage' is ongeldig: geen geldige base64-tekst."));
    // A set is an array of names; the index in the path points at the element that is not one.
    EXPECT_EQ(ErrorOf([&] { Jsonmapper::JsonStringToObject(QStringLiteral(R"({"kanalen":["SMS",3]})"), m); }),
              QStringLiteral("JSON-waarde 'kanalen[1]' heeft het verkeerde type: verwacht de naam van een waarde, gevonden een geheel getal."));
    // A scoped enumeration has int underneath, so it can hold 7 although no enumerator has that
    // value. Writing must raise, as there is no name to put in the text.
    m.type = static_cast<TType>(7);
    EXPECT_EQ(ErrorOf([&] { Jsonmapper::ObjectToJsonString(m); }),
              QStringLiteral("JSON-waarde 'type' is ongeldig: 7 is geen waarde van de opsomming."));
}

} // namespace
