// The department's API models: the mapping rules, the institution, code-list
// and administrative-group answers, qualifications and structure parts.

#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimeZone>

namespace {

// A base address of the department's length (35 characters).
const char* const cBase = "https://onderwijs-apis.example.test";

// Reads a recorded answer and puts the base address where the file says {BASE}. The links in it
// then start with an address of the length that the mapping drops by default. A missing file is
// reported by name.
QByteArray Fixture(const QString& name, const QString& base = QString::fromLatin1(cBase))
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/deptapi/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << name.toStdString();
    return file.readAll().replace("{BASE}", base.toUtf8());
}

// Maps a body to the model and reports the whole body when no object comes out. The base length
// goes along to FromJson, for answers whose links start with an address of another length.
template <class T>
std::unique_ptr<T> Map(const QByteArray& json, int baseLength = Depbase::DefaultBaseAddressLength)
{
    std::unique_ptr<T> result = Depbase::FromJson<T>(json, baseLength);
    EXPECT_TRUE(result) << json.constData();
    return result;
}

// Runs Python with the input on its standard input and returns what it printed, errors included,
// so that a traceback ends up in the message of the failing test.
QString RunPython(const QStringList& args, const QByteArray& input, int* exitCode = nullptr)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    python.write(input);
    // Closing the channel marks the end of the input. Without it a script that calls
    // sys.stdin.read() would keep waiting until the time limit below.
    python.closeWriteChannel();
    python.waitForFinished(30000);
    if (exitCode)
        *exitCode = python.exitCode();
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

} // namespace

TEST(DepModels, AnswerWithoutMetaStillHasEmptyPagingAndLinks)
{
    // A missing member, a null member and an answer with just an empty list must all end the same
    // way: the child objects exist with default values, so callers can chain the getters without
    // testing for null.
    for (const char* body : {"{}", R"({"meta": null, "links": null})", R"({"content": []})"}) {
        SCOPED_TRACE(body);
        const auto answer = Map<TDepInstellingListResponse>(body);
        ASSERT_NE(answer->meta(), nullptr);
        EXPECT_EQ(answer->meta()->total_elements(), 0);
        EXPECT_FALSE(answer->meta()->last());
        EXPECT_EQ(answer->links()->next()->href(), QString());
        EXPECT_EQ(answer->GetInstellingen()->Count(), 0);
    }
}

TEST(DepModels, HRefDropsTheBaseAddressAndKeepsAtMost150Characters)
{
    const QString base = QString::fromLatin1(cBase);
    ASSERT_EQ(base.size(), 35);
    // 14 characters of path and filter plus 160 times x make 174, more than the 150 that are kept.
    const QString longPath = QStringLiteral("/lijst?filter=") + QString(160, QLatin1Char('x'));
    struct Case
    {
        QString Given;
        QString Expected;
    };
    // The cut is made by length, not by comparing addresses: the first 35 characters go, whatever
    // they are. A text of 35 characters or fewer therefore leaves nothing.
    const Case cases[] = {
        {base + QStringLiteral("/instellingsgegevens/instelling?page=2&size=100"),
         QStringLiteral("/instellingsgegevens/instelling?page=2&size=100")},
        {base, QString()},                                // exactly 35
        {QStringLiteral("https://kort.example"), QString()}, // fewer
        {QString(), QString()},
        {base + longPath, longPath.left(150)},            // 35 + 174: cut after the 185th character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Given.toStdString());
        // A new object for each case, so that an empty result cannot be confused with a value left
        // by the previous case.
        TDepHRef href;
        href.SetHref(c.Given);
        EXPECT_EQ(href.href(), c.Expected);
        EXPECT_LE(href.href().size(), 150);
        // The mapping goes through the same setter.
        const auto links = Map<TDepLinks>(QStringLiteral(R"({"next": {"href": "%1"}})").arg(c.Given).toUtf8());
        EXPECT_EQ(links->next()->href(), c.Expected);
    }
    // Another base address length is dropped as given, for that mapping only.
    const auto links = Map<TDepLinks>(R"({"self": {"href": "https://127.0.0.1:8443/volgende?x=1"}})", 22);
    EXPECT_EQ(links->self()->href(), QStringLiteral("/volgende?x=1"));
    // An object made after that mapping uses 35 again. If the length 22 had stuck, the last 13
    // characters of the base address would still stand in front of "/pad".
    TDepHRef after;
    after.SetHref(base + QStringLiteral("/pad"));
    EXPECT_EQ(after.href(), QStringLiteral("/pad"));
}

TEST(DepModels, InstitutionListReadsEveryKindOfMember)
{
    const auto answer = Map<TDepInstellingListResponse>(Fixture(QStringLiteral("instellingen.json")));
    EXPECT_EQ(answer->meta()->total_elements(), 3);
    EXPECT_TRUE(answer->meta()->first());
    // The fixture's link began with the base address put in by Fixture; what remains is the path
    // with its query.
    EXPECT_EQ(answer->links()->self()->href(), QStringLiteral("/instellingsgegevens/instelling/v2/instelling?size=3"));
    ASSERT_EQ(answer->GetInstellingen()->Count(), 3);

    const TDepInstellingDetail* linde = answer->GetInstellingen()->Items(0);
    EXPECT_EQ(linde->instelling_naam_volledig(), QStringLiteral("Basisschool De Linde"));
    // "Instelling_nummer" with a capital is another key.
    EXPECT_EQ(linde->instelling_nummer(), 100);
    EXPECT_EQ(linde->instelling_busnummer(), QString());
    EXPECT_EQ(linde->instelling_type()->code(), QStringLiteral("BAS"));
    // The getter gives an object even when there is no value to show; the empty code is what tells
    // the caller so.
    EXPECT_EQ(linde->instelling_pedagogische_methode()->code(), QString());
    EXPECT_EQ(linde->instelling_hoofdstructuur()->Count(), 3);
    // The value keeps its milliseconds and its own offset: 3600 seconds is one hour ahead of UTC.
    // Converting it to local time would make these checks depend on the machine's time zone.
    const QDateTime changed = linde->instelling_datum_laatste_wijziging();
    EXPECT_EQ(changed.date(), QDate(2024, 3, 5));
    EXPECT_EQ(changed.time(), QTime(14, 30, 0, 250));
    EXPECT_EQ(changed.offsetFromUtc(), 3600);
    EXPECT_EQ(linde->QumoID(), 0);

    const TDepInstellingDetail* zee = answer->GetInstellingen()->Items(1);
    // Without a zone the text is read as local time, and a date alone as midnight, which is how
    // the expected value is built.
    EXPECT_EQ(zee->instelling_datum_laatste_wijziging(), QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
    EXPECT_TRUE(zee->instelling_hoofdstructuur()->IsEmpty());
}

TEST(DepModels, GetInstellingGivesTheFirstWithTheNumber)
{
    const auto answer = Map<TDepInstellingListResponse>(Fixture(QStringLiteral("instellingen.json")));
    // Tested first, and fatally, because the checks below read through the result.
    ASSERT_NE(answer->GetInstelling(100), nullptr);
    // The addresses are compared, so the result has to be the entry in the list itself and not a
    // copy with the same number. It is valid as long as the answer lives.
    EXPECT_EQ(answer->GetInstelling(100), answer->GetInstellingen()->Items(0));
    EXPECT_EQ(answer->GetInstelling(200)->instelling_naam_volledig(), QStringLiteral("Atheneum Aan Zee"));
    // A number that is not found gives null, which callers have to test before using the result.
    EXPECT_EQ(answer->GetInstelling(300), nullptr);
}

TEST(DepModels, MainStructuresAreSortedAndKeptOnce)
{
    TDepInstellingDetail instelling;
    // Added out of order and with 311 twice: the list sorts while adding and skips the duplicate,
    // which leaves 111, 211, 311.
    for (const char* code : {"311", "211", "311", "111"})
        instelling.AddHoofdstructuur(QString::fromLatin1(code));
    ASSERT_EQ(instelling.Hoofdstructuren()->Count(), 3);
    EXPECT_EQ(instelling.Hoofdstructuren()->Strings(0), QStringLiteral("111"));
    EXPECT_EQ(instelling.Hoofdstructuren()->Strings(1), QStringLiteral("211"));
    EXPECT_EQ(instelling.Hoofdstructuren()->Strings(2), QStringLiteral("311"));

    // The setter takes over this very list instead of copying its strings, as the equal addresses
    // below show. The caller must not delete it afterwards.
    auto* replacement = new TStringList;
    instelling.SetHoofdstructuren(replacement);
    EXPECT_EQ(instelling.GetHoofdstructuren(), replacement);
    instelling.SetHoofdstructuren(replacement); // the same list: kept, not freed
    // Reading the list again after the repeated set shows that it is still alive, and that the
    // three old codes went with the list it replaced.
    EXPECT_EQ(instelling.Hoofdstructuren()->Count(), 0);
}

namespace {

// Tells when the owner freed it.
class TCountedCode : public TDepCodeOmschrijving
{
public:
    // Keeps a reference to the caller's flag, so the flag has to outlive this object.
    explicit TCountedCode(bool& freed) : FFreed(freed) {}
    // Runs when the owner deletes the child through a pointer to the base class.
    ~TCountedCode() override { FFreed = true; }

private:
    bool& FFreed;
};

} // namespace

TEST(DepModels, SettingAChildFreesTheOneItReplaces)
{
    // Declared before the owner: locals are destroyed in reverse order, so the flags still exist
    // if the owner frees a child at the end of the test.
    bool firstFreed = false, secondFreed = false;
    auto owner = std::make_unique<TDepIAGDetail>();
    auto* first = new TCountedCode(firstFreed);
    owner->SetType_buitengewoon(first);
    // Setting the child it already holds must do nothing; deleting before comparing would leave
    // the owner with a dangling pointer.
    owner->SetType_buitengewoon(first);
    EXPECT_FALSE(firstFreed);
    owner->SetType_buitengewoon(new TCountedCode(secondFreed));
    EXPECT_TRUE(firstFreed);
    // The mapping fills the child in place.
    Depbase::JsonToObject(QJsonObject{{QStringLiteral("type_buitengewoon"), QJsonObject{{QStringLiteral("code"), QStringLiteral("7")}}}},
                          *owner);
    // The second child is still there and has received code 7, so pointers to a child taken before
    // a mapping stay valid.
    EXPECT_FALSE(secondFreed);
    EXPECT_EQ(owner->type_buitengewoon()->code(), QStringLiteral("7"));
    // Destroying the owner frees its current child, which completes the ownership: the caller
    // hands over with the setter and never deletes.
    owner.reset();
    EXPECT_TRUE(secondFreed);
}

TEST(DepModels, CodeListKeepsOnlyTheObjectsOfTheArray)
{
    const auto answer = Map<TDepCodeListResponse>(Fixture(QStringLiteral("codelijst_hoofdstructuur.json")));
    // The body is an array at the top level, which this class accepts as its list of items. The
    // order of the array is kept.
    ASSERT_EQ(answer->Items()->Count(), 3);
    EXPECT_EQ(answer->Items()->Items(0)->code(), QStringLiteral("111"));
    EXPECT_EQ(answer->Items()->Items(1)->code(), QStringLiteral("211"));
    EXPECT_EQ(answer->Items()->Items(2)->omschrijving(), QStringLiteral("Gewoon secundair onderwijs"));
    // An object answer fills the same class; an array for another class, or
    // no JSON, gives none.
    EXPECT_TRUE(Depbase::FromJson<TDepCodeListResponse>("{}"));
    // A body that cannot fill the class gives a null pointer without an exception. That differs
    // from a member of the wrong kind inside a usable object, which raises EDepMappingError.
    EXPECT_FALSE(Depbase::FromJson<TDepMeta>("[{}]"));
    EXPECT_FALSE(Depbase::FromJson<TDepMeta>("<html>geen json</html>"));
    EXPECT_FALSE(Depbase::FromJson<TDepMeta>("\"tekst\""));
}

TEST(DepModels, AdministrativeGroupsReadTheirDetailsAndDates)
{
    QByteArray body = Fixture(QStringLiteral("ag_detail.json"));
    // Changed in the raw bytes before the mapping, so the 4711 expected below has to come from
    // reading the JSON number.
    body.replace("999999", "4711");
    const auto groep = Map<TDepAGDetail>(body);
    EXPECT_EQ(groep->administratievegroep_code(), 4711);
    EXPECT_TRUE(groep->administratievegroep_ingericht());
    EXPECT_FALSE(groep->administratievegroep_duaal());
    EXPECT_EQ(groep->administratievegroep_begindatum(), QDateTime(QDate(2024, 9, 1), QTime(0, 0)));
    // An offset of 0 proves nothing on a machine whose local zone is UTC, so the next check also
    // requires that the value is not kept as local time.
    EXPECT_EQ(groep->administratievegroep_einddatum().offsetFromUtc(), 0);
    EXPECT_NE(groep->administratievegroep_einddatum().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(groep->administratievegroep_hoofdstructuur()->code(), QStringLiteral("211"));
    // Here too an absent value is an object with an empty code, not a null pointer.
    EXPECT_EQ(groep->administratievegroep_sectie()->code(), QString());
    EXPECT_EQ(groep->structuuronderdeel()->structuuronderdeel_nummer(), QStringLiteral("SO-123"));

    const auto lijst = Map<TDepIAGListResponse>(Fixture(QStringLiteral("iag_list.json")));
    ASSERT_EQ(lijst->GetBAOIngerichteAdminGroepen()->Count(), 2);
    EXPECT_EQ(lijst->GetBAOIngerichteAdminGroepen()->Items(0)->type_buitengewoon()->code(), QStringLiteral("0"));
    EXPECT_EQ(lijst->GetBAOIngerichteAdminGroepen()->Items(1)->schooljaar(), 2024);
}

// The path in the message leads from the top of the answer to the bad value: keys joined by dots,
// with the index from 0 in brackets. One bad member raises for the whole answer, so no half-filled
// list is returned.
TEST(DepModels, ValuesOfTheWrongKindNameTheirKey)
{
    struct Case
    {
        const char* Body;
        const char* Path;
    };
    // Nothing is converted towards a number, a boolean or a list: "100" and "true" in quotes are
    // refused. So are 1.5, which is not whole, and 3000000000, which is above the 32-bit limit of
    // 2147483647. The second row has its fault in the second entry, hence index 1.
    const Case cases[] = {
        {R"({"content": [{"instelling_nummer": "100"}]})", "content[0].instelling_nummer"},
        {R"({"content": [{}, {"instelling_nummer": 1.5}]})", "content[1].instelling_nummer"},
        {R"({"content": [{"instelling_nummer": 3000000000}]})", "content[0].instelling_nummer"},
        {R"({"content": [{"instelling_type": "BAS"}]})", "content[0].instelling_type"},
        {R"({"content": [{"instelling_hoofdstructuur": {"code": "1"}}]})", "content[0].instelling_hoofdstructuur"},
        {R"({"content": [{"instelling_hoofdstructuur": [1]}]})", "content[0].instelling_hoofdstructuur[0]"},
        {R"({"content": [{"instelling_datum_laatste_wijziging": "05/03/2024"}]})",
         "content[0].instelling_datum_laatste_wijziging"},
        {R"({"meta": {"first": "true"}})", "meta.first"},
        {R"({"content": "geen lijst"})", "content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body);
        // A plain try block and not EXPECT_THROW, because the message has to be inspected. The
        // failure line is reached when no exception came.
        try {
            Depbase::FromJson<TDepInstellingListResponse>(c.Body);
            ADD_FAILURE() << "no error";
        } catch (const EDepMappingError& e) {
            // The quotes are part of the search, so the path has to match from end to end:
            // "content" in quotes is not found in a message about "content[0].instelling_type".
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.Path))))
                << e.Message().toStdString();
        }
    }
    // A text member takes a number as its text; an empty date text is no date.
    const auto instelling = Map<TDepInstellingDetail>(
        R"({"instelling_postcode": 9000, "instelling_huisnummer": true, "instelling_datum_laatste_wijziging": ""})");
    EXPECT_EQ(instelling->instelling_postcode(), QStringLiteral("9000"));
    EXPECT_EQ(instelling->instelling_huisnummer(), QStringLiteral("true"));
    // An empty date gives an invalid date-time without an exception, while "05/03/2024" above
    // raises.
    EXPECT_FALSE(instelling->instelling_datum_laatste_wijziging().isValid());
}

// --- professional qualifications

TEST(DepBeroepskwalificaties, DateTextsReadDayMonthYearByPosition)
{
    // Three outcomes are told apart: a date, a null date when the text is too short to be one, and
    // an exception when a text of full length does not convert.
    struct Case
    {
        const char* Text;
        QDate Expected;
        bool Raises;
    };
    // Characters 1-2 are the day, 4-5 the month and 7-10 the year; the separators between them are
    // not looked at, so "31/12/2024" and "31.12.2024" read alike. "31-02-2024" has the right form
    // but no such day exists, so it raises, whereas "1-2-2024" is too short and gives a null date.
    const Case cases[] = {
        {"31-12-2024", QDate(2024, 12, 31), false},
        {"31/12/2024", QDate(2024, 12, 31), false},
        {"31.12.2024", QDate(2024, 12, 31), false},
        {"2024-12-31", QDate(), true}, // characters 4-5 are "4-"
        {"", QDate(), false},
        {"1-2-2024", QDate(), false},  // 8 characters
        {"31-12-24", QDate(), false},
        {"31-02-2024", QDate(), true},
        {"ab-12-2024", QDate(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TDepBeroepsKwalificatieVersie versie;
        // The setters take any text, even one that cannot be read; the conversion and its
        // exception come when the date getters are called. Both dates follow the same rule.
        versie.SetErkenningsdatum(QString::fromLatin1(c.Text));
        versie.SetEinddatum(QString::fromLatin1(c.Text));
        if (c.Raises) {
            EXPECT_THROW(versie.GetErkenningsdatumD(), EConvertError);
            EXPECT_THROW(versie.GetEindDatumD(), EConvertError);
        } else {
            EXPECT_EQ(versie.GetErkenningsdatumD(), c.Expected);
            EXPECT_EQ(versie.GetEindDatumD(), c.Expected);
        }
    }
}

TEST(DepBeroepskwalificaties, ListCountsPartialQualificationsOverAllVersions)
{
    const auto answer = Map<TDepBeroepsKwalificatiesListResponse>(Fixture(QStringLiteral("beroepskwalificaties.json")));
    EXPECT_EQ(answer->totaal_versies(), 5);
    ASSERT_EQ(answer->gegevens()->Count(), 2);
    // The partial qualifications are added up over the versions of both entries, not counted once
    // for each entry.
    EXPECT_EQ(answer->gegevens()->GetdeelkwalificiatieCount(), 7);

    const TDepBeroepskwalificatieVersies* kok = answer->gegevens()->Items(0);
    EXPECT_EQ(kok->laatst_erkende_versie()->GetErkenningsdatumD(), QDate(2024, 12, 31));
    ASSERT_EQ(kok->versies()->Count(), 3);
    const TDepBeroepsKwalificatieVersie* eerste = kok->versies()->First();
    EXPECT_EQ(eerste->vks_niveau(), 4);
    EXPECT_EQ(eerste->GetEindDatumD(), QDate(2020, 8, 31));
    EXPECT_EQ(eerste->domeinen()->First()->pad()->First()->domein(), QStringLiteral("Voeding"));
    // A version without a readable date gives a null date here, so callers have to test it before
    // comparing or showing it.
    EXPECT_EQ(kok->versies()->Items(1)->GetErkenningsdatumD(), QDate());
    EXPECT_TRUE(answer->gegevens()->Items(1)->geschrapt());
    // Versions in answer order.
    EXPECT_EQ(answer->gegevens()->Items(1)->versies()->Last()->versie_nr_lang(), QStringLiteral("BK00022-2"));

    // A list without entries adds up to 0.
    TBeroepskwalificatieversiesList empty;
    EXPECT_EQ(empty.GetdeelkwalificiatieCount(), 0);
}

TEST(DepBeroepskwalificaties, DescriptionWithoutCompetencesAndWithCapitalisedKeys)
{
    const auto answer = Map<TDepBeroepskwalificaDetailResponse>(Fixture(QStringLiteral("beroepskwalificatie_detail.json")));
    EXPECT_EQ(answer->totalItems(), 1);
    const TDepBeroepsKwalificatieDetail* detail = answer->beroepskwalificatie();
    // The competences are checked for null first: a missing block has to leave an empty list, so
    // that callers can loop over it without a test.
    ASSERT_NE(detail->competenties(), nullptr);
    EXPECT_EQ(detail->competenties()->Count(), 0);
    EXPECT_EQ(detail->erkenningsjaar(), 2024);
    EXPECT_EQ(detail->synoniemen()->Count(), 2);
    EXPECT_EQ(detail->omgevingscontext()->Count(), 0);
    ASSERT_EQ(detail->attesten()->Count(), 1);
    // Keys are matched with their capitals, so a getter with a capital stands for a key that is
    // written that way in the answer.
    EXPECT_EQ(detail->attesten()->First()->Beroepsuitoefening_type(), QStringLiteral("Vereist"));
    EXPECT_EQ(detail->attesten()->First()->Beroepsuitoefening(), QStringLiteral("Hygiëneattest"));
    EXPECT_EQ(detail->attesten()->First()->combinaties()->First()->regelgeving(), QStringLiteral("KB 2013"));
    EXPECT_EQ(detail->autonomie()->First()->waardes()->First()->waarde(), QStringLiteral("binnen de keuken"));
    // Members of the version chain are read too.
    EXPECT_EQ(detail->versie_nr_lang(), QStringLiteral("BK00011-3"));
    // The inherited getter works on the detail as well and converts the date text by the same
    // positions as for a version.
    EXPECT_EQ(detail->GetErkenningsdatumD(), QDate(2024, 12, 31));
}

// --- structure parts

TEST(DepStructuuronderdelen, TreeIsReadAndCounted)
{
    // The tree goes from groups to structure parts to their details. The counting methods are
    // called on the list of groups and add up everything below it, so a change in the fixture
    // shifts several totals at once.
    const auto page = Map<TDepStructuurOnderdeelGroepListRespons>(Fixture(QStringLiteral("sr_tree.json")));
    const TStructuuronderdeelgroepen* groepen = page->GetSRGroepen();
    ASSERT_EQ(groepen->Count(), 2);
    // Totals over both groups together, not the numbers of the first one.
    EXPECT_EQ(groepen->StructuuronderdelenCount(), 3);
    EXPECT_EQ(groepen->StructuurOnderdeelDetailsCount(), 3);
    EXPECT_EQ(groepen->StructuurOnderdeelParamsCount(), 7); // 1 + 2 + 1 + 2, and P2's one main structure
    EXPECT_EQ(groepen->OpleidingsTrajectenCount(), 3);
    EXPECT_EQ(groepen->StudiebekrachtigingenCount(), 3);
    EXPECT_EQ(groepen->DetailItemsCount(), 10); // (2 + 1 + 3) + (0 + 2 + 0) + (1 + 0 + 1)

    const TDepStructuurOnderdeel* p1 = groepen->First()->structuuronderdelen()->First();
    // Exact comparison is possible because 1.5 has an exact binary value; a coefficient such as
    // 0.1 would need care.
    EXPECT_EQ(p1->coefficient(), 1.5);
    EXPECT_EQ(p1->begindatum(), QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
    EXPECT_EQ(p1->leerjaren()->First()->einddatum().date(), QDate(2024, 6, 30));
    EXPECT_EQ(p1->leerjaren()->First()->omschrijving(), QStringLiteral("Eerste"));
    const TDepStructuurOnderdeelDetail* d1 = p1->structuuronderdeel_details()->First();
    EXPECT_EQ(d1->verplichte_contexten()->aantal(), 2);
    EXPECT_EQ(d1->studiebekrachtigingen()->First()->beroepskwalificatie()->beroepskwalificatie_nr(),
              QStringLiteral("BK00011"));
    EXPECT_EQ(d1->beroepskwalificaties()->First()->ParmIDvolledig(), 0);

    // A detail without "verplichte_contexten" still has an empty block.
    const TDepStructuurOnderdeelDetail* d2 = p1->structuuronderdeel_details()->Last();
    EXPECT_EQ(d2->verplichte_contexten()->code(), QString());
    EXPECT_EQ(d2->verplichte_contexten()->aantal(), 0);
    EXPECT_EQ(d2->verplichte_contexten()->contexten()->Count(), 0);
}

TEST(DepStructuuronderdelen, EmptyTreeCountsNothing)
{
    // Built without any mapping: a list straight from its constructor can be counted too, and
    // every total is 0.
    TStructuuronderdeelgroepen groepen;
    EXPECT_EQ(groepen.StructuuronderdelenCount(), 0);
    EXPECT_EQ(groepen.StructuurOnderdeelDetailsCount(), 0);
    EXPECT_EQ(groepen.StructuurOnderdeelParamsCount(), 0);
    EXPECT_EQ(groepen.OpleidingsTrajectenCount(), 0);
    EXPECT_EQ(groepen.StudiebekrachtigingenCount(), 0);
    EXPECT_EQ(groepen.DetailItemsCount(), 0);
}

TEST(DepStructuuronderdelen, OnlyTheDepartmentsSpellingOfTheGroupsKeyFills)
{
    // The key that fills the list is "structuurondeel_groepen", without the "der" of the full
    // word, while the number inside each group does use the full word. The key in the code has to
    // keep this spelling.
    const auto misspelt = Map<TDepStructuurOnderdeelGroepListRespons>(
        R"({"structuurondeel_groepen": [{"structuuronderdeel_groep_nummer": "A"}]})");
    EXPECT_EQ(misspelt->GetSRGroepen()->Count(), 1);
    // The full spelling is an unknown key. It is skipped without an error and leaves an empty
    // list, so a wrong key name shows up as missing groups and not as an exception.
    const auto full = Map<TDepStructuurOnderdeelGroepListRespons>(
        R"({"structuuronderdeel_groepen": [{"structuuronderdeel_groep_nummer": "A"}]})");
    EXPECT_EQ(full->GetSRGroepen()->Count(), 0);
    // A small whole number stays within its range.
    EXPECT_THROW(Depbase::FromJson<TDepVerplichteContext>(R"({"aantal": 40000})"), EDepMappingError);
}

// --- checks against outside tools

// Date-time texts read as Python's datetime.fromisoformat reads them
// (milliseconds kept of the fractions).
TEST(DepModels, IsoDateTimesAgreeWithPython)
{
    // For each of the three dates the date alone plus 5 times by 5 zones, so 26 texts for a date
    // and 78 in all.
    QStringList texts;
    for (const char* date : {"2024-02-29", "1999-12-31", "2025-01-01"}) {
        texts << QString::fromLatin1(date);
        for (const char* time : {"00:00:00", "13:45:07", "23:59:59.5", "08:30:15.123456", "12:00"})
            for (const char* zone : {"", "Z", "+02:00", "-05:30", "+0100"})
                texts << QStringLiteral("%1T%2%3").arg(QString::fromLatin1(date), QString::fromLatin1(time),
                                                       QString::fromLatin1(zone));
    }
    // Prints one line of eight fields for each text. "2024-02-29T08:30:15.123456-05:30" gives
    // "2024 2 29 8 30 15 123 -19800": the microseconds are cut, not rounded, to milliseconds, and
    // the offset is in seconds. Z is rewritten first because not every Python accepts it in
    // fromisoformat.
    const QString script = QStringLiteral(
        "import sys\n"
        "from datetime import datetime\n"
        "for line in sys.stdin.read().split('\\n'):\n"
        "    if not line: continue\n"
        "    t = line.replace('Z', '+00:00')\n"
        "    d = datetime.fromisoformat(t)\n"
        "    off = d.utcoffset()\n"
        "    print(d.year, d.month, d.day, d.hour, d.minute, d.second, d.microsecond // 1000,\n"
        "          'naive' if off is None else int(off.total_seconds()))\n");
    int exitCode = -1;
    const QString output = RunPython({QStringLiteral("-c"), script}, texts.join(QLatin1Char('\n')).toUtf8(), &exitCode);
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The lines are matched to the texts by index, so the numbers have to agree before the loop,
    // or lines[i] could run past the end.
    ASSERT_EQ(lines.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        const QStringList f = lines[i].split(QLatin1Char(' '));
        const QDateTime dt = Depbase::ParseIsoDateTime(texts[i]);
        ASSERT_TRUE(dt.isValid());
        EXPECT_EQ(dt.date(), QDate(f[0].toInt(), f[1].toInt(), f[2].toInt()));
        EXPECT_EQ(dt.time(), QTime(f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt()));
        // A text without a zone has no offset in Python and has to be local time here; with a zone
        // the offset itself is compared, so a value converted to another zone would fail even at
        // the same moment.
        if (f[7] == QLatin1String("naive"))
            EXPECT_EQ(dt.timeSpec(), Qt::LocalTime);
        else
            EXPECT_EQ(dt.offsetFromUtc(), f[7].toInt());
    }
    // Refused for different reasons: a day, month, hour or offset out of range, a year of two
    // digits, a word, and text left over after a complete time. ParseIsoDateTime answers with an
    // invalid value and does not raise; the exception with the key comes from the mapping.
    for (const char* bad : {"2024-02-30", "2024-13-01", "24-01-01", "2024-01-01T25:00", "2024-01-01T10:00+25:00",
                            "gisteren", "2024-01-01T10:00:00 extra"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Depbase::ParseIsoDateTime(QString::fromLatin1(bad)).isValid());
    }
}

TEST(DepModels, EveryFixtureIsJsonToPython)
{
    const QDir folder(Testpaths::Path(Testpaths::DataDir, "/deptapi"));
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Without this check an empty or wrongly located folder would pass, since the loop would have
    // nothing to do.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        int exitCode = -1;
        // json.tool gets the path as argument and reads the file itself, so the standard input
        // stays empty. It sees the file before {BASE} is filled in, which means the file has to be
        // valid JSON as stored. Invalid JSON gives a non-zero exit code.
        const QString output = RunPython({QStringLiteral("-m"), QStringLiteral("json.tool"), folder.filePath(name)}, {},
                                         &exitCode);
        EXPECT_EQ(exitCode, 0) << output.toStdString();
    }
}
