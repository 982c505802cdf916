// The tenant vocabulary: captions and sets against their tables, the JSON
// readers over a fixture, the naming functions with their edge cases, and
// the ISO 8601 reader (also written out for an independent check in Python).

#include "MSGraphTypes.h"

#include "classes/Jsonmapper.h"
#include "rtl/Datetime.h"
#include "rtl/Stringlist.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimeZone>

#include <cmath>
#include <map>

using namespace MSGraphTypes;

namespace {

QJsonObject LoadFixture(const QString& name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

template <typename E>
std::vector<int> Ordinals(const TEnumSet<E>& set)
{
    std::vector<int> result;
    for (E e : set)
        result.push_back(int(e));
    return result;
}

std::vector<int> Ordinals(const TMSGraphCalltypeSet& set)
{
    std::vector<int> result;
    for (int i = 0; i <= 127; ++i)
        if (set.containsOrdinal(i))
            result.push_back(i);
    return result;
}

} // namespace

// --- captions and sets -------------------------------------------------------------------

TEST(MSGraphCaptions, CallKindsMatchTheTableAndAreEmptyElsewhere)
{
    const std::map<int, std::pair<QString, QString>> table = {
        {0, {"Acces token aanvragen", ""}},
        {1, {"Domeinen ophalen", ""}},
        {2, {"Licenties ophalen", ""}},
        {20, {"Creatie - Update gebruiker", "Creatie gebruiker"}},
        {21, {"Creatie - Update gebruiker", ""}},
        {22, {"Verwijderen gebruiker", "Verwijderen gebruiker"}},
        {23, {"Raadplegen gebruiker", ""}},
        {24, {"Paswoord reset", "Paswoord reset"}},
        {25, {"Licentie toekennen", "Licentie toekennen"}},
        {26, {"Licentie verwijderen", "Licentie verwijderen"}},
        {27, {"Licentie raadplegen", ""}},
        {28, {"Account blokkeren", "Account blokkeren"}},
        {29, {"Account activeren", "Account activeren"}},
        {30, {"Ophalen gebruikers", ""}},
        {31, {"Lidmaatschap ophalen", ""}},
        {32, {"Gebruiker in groepen plaatsen", "Gebruiker in groepen plaatsen"}},
        {33, {"Lidmaatschap teams ophalen", ""}},
        {34, {"Toegekende licenties ophalen", ""}},
        {35, {"Domein switch", ""}},
        {40, {"Creatie - update groep", "Creatie groep"}},
        {41, {"Creatie - update groep", ""}},
        {42, {"Verwijderen groep", "Annulatie groep"}},
        {43, {"Ophalen groepsleden", ""}},
        {44, {"Raadplegen groep", ""}},
        {45, {"Ophalen groepen", ""}},
        {46, {"Synchroniseer groepsleden", "Synchroniseer groepsleden"}},
        {47, {"Groepslid toevoegen", ""}},
        {48, {"Groepslid verwijderen", ""}},
        {49, {"Synchroniseer Powershell groepen", ""}},
        {50, {"Ophalen guids groepsleden", ""}},
        {51, {"Auto subscribe members", ""}},
        {60, {"Creatie contact", "Creatie contact"}},
        {61, {"Update contact", "Update contact"}},
        {62, {"Verwijderen contact", "verwijderen contact"}},
        {63, {"Ophalen contacten", ""}},
        {64, {"Synchroniseer powershell contacten", "Synchroniseer Powershell contacten"}},
        {70, {"Creatie education team", ""}},
        {71, {"Update education team", ""}},
        {72, {"Delete education team", ""}},
        {73, {"Raadplegen education team", ""}},
        {74, {"Ophalen education teams", ""}},
        {75, {"Toevoegen leerkracht", ""}},
        {76, {"Verwijderen leerkracht", ""}},
        {77, {"Toevoegen leerling", ""}},
        {78, {"Verwijderen leerling", ""}},
        {79, {"Leerkrachten ophalen", ""}},
        {80, {"Leerkracht Ids ophalen", ""}},
        {81, {"Leerlingen ophalen", ""}},
        {82, {"Leerling Ids ophalen", ""}},
        {83, {"Synchroniseer edu team leerkrachten", ""}},
        {84, {"Synchroniseer edu team leerlingen", ""}},
        {85, {"Team archiveren", "Team archiveren"}},
        {86, {"Team dearchiveren", "Team dearchiveren"}},
        {100, {"Versturen mail", ""}},
    };
    ASSERT_EQ(CMSGraphCallTypes().size(), 101u);
    ASSERT_EQ(CMSGraphGroepCallDescriptions().size(), 101u);
    for (int kind = 0; kind <= 100; ++kind) {
        const auto it = table.find(kind);
        const QString caption = it == table.end() ? QString() : it->second.first;
        const QString action = it == table.end() ? QString() : it->second.second;
        EXPECT_EQ(CMSGraphCallTypes()[kind].toString(), caption) << kind;
        EXPECT_EQ(CMSGraphGroepCallDescriptions()[kind].toString(), action) << kind;
    }
    EXPECT_TRUE(CMSGraphCallTypes()[36].isEmpty());
}

TEST(MSGraphCaptions, CallKindSets)
{
    EXPECT_EQ(Ordinals(OfficeLicenseCalls), (std::vector<int>{25, 26, 27}));
    EXPECT_EQ(Ordinals(OfficeUserCalls), (std::vector<int>{20, 21, 22, 23}));
    EXPECT_EQ(Ordinals(OfficeUserMembershipCalls), (std::vector<int>{31, 32}));
    EXPECT_EQ(Ordinals(OfficeUserGroupCalls), (std::vector<int>{20, 22, 24, 25, 26, 28, 29, 32}));
    EXPECT_EQ(Ordinals(OfficeGroupCalls), (std::vector<int>{40, 41, 42, 46}));
    EXPECT_EQ(Ordinals(OfficeGroupGroupCalls), (std::vector<int>{40, 42, 46}));
    EXPECT_EQ(Ordinals(PowerShellGroupCalls), (std::vector<int>{49}));
    EXPECT_EQ(Ordinals(PowerShellContactsCalls), (std::vector<int>{64}));
    EXPECT_EQ(Ordinals(OfficeDeleteCalls), (std::vector<int>{42}));
    EXPECT_EQ(Ordinals(OfficeCreateCalls), (std::vector<int>{20, 40, 70}));
    EXPECT_EQ(Ordinals(TenantCallTypes), (std::vector<int>{0, 1, 2, 36, 49, 63, 64, 74}));
    EXPECT_EQ(Ordinals(BetaCallTypes), (std::vector<int>{61, 62, 63, 64}));
    // The ordinals the jobs receive.
    EXPECT_EQ(int(TMSGraphCalltype::mgctSendMail), 100);
    EXPECT_EQ(int(TMSGraphCalltype::mgctUnarchiveTeam), 86);
    EXPECT_EQ(int(TMSGraphCalltype::mgctSyncPowershellContacts), 64);
}

TEST(MSGraphCaptions, GroupKindsAndTheirSets)
{
    ASSERT_EQ(cOfficeGroeptype.size(), 25u);
    EXPECT_EQ(cOfficeGroeptype[0].toString(), "Instelling leerlingen (Beveiligingsgroep)");
    EXPECT_EQ(cOfficeGroeptype[17].toString(), "Leerlinggroep ouders (Distri lijst)");
    EXPECT_EQ(cOfficeGroeptype[18].toString(), "Leerlinggroep leerlingen (Office groep)");
    EXPECT_EQ(cOfficeGroeptype[22].toString(), "Leseenheid personeel (Beveiligingsgroep)");
    EXPECT_EQ(cOfficeGroeptype[23].toString(), "Team");
    EXPECT_EQ(cOfficeGroeptype[24].toString(), "Ongeldig");
    EXPECT_EQ(int(TOfficeGroeptype::OGTInvalid), 24);

    const std::vector<std::pair<const char*, std::pair<TEnumSet<TOfficeGroeptype>, std::vector<int>>>> sets = {
        {"SecurityGroups", {SecurityGroups, {0, 4, 8, 12, 16, 19, 20, 21, 22}}},
        {"DistributionLists", {DistributionLists, {2, 6, 10, 14, 17}}},
        {"Unifiedgroups", {Unifiedgroups, {1, 3, 5, 7, 9, 11, 13, 15, 18}}},
        {"OfficeGroepenInstelling", {OfficeGroepenInstelling, {0, 1, 2, 3, 19}}},
        {"OfficeGroepenklas", {OfficeGroepenklas, {4, 5, 6, 7, 20}}},
        {"OfficeGroepenKlasgroep", {OfficeGroepenKlasgroep, {8, 9, 10, 11, 21}}},
        {"OfficeGroepenLesEenheid", {OfficeGroepenLesEenheid, {12, 13, 14, 15, 22}}},
        {"OfficeGroepenLeerlinggroep", {OfficeGroepenLeerlinggroep, {16, 17, 18}}},
        {"OfficeGroepenLeerlingen", {OfficeGroepenLeerlingen, {0, 1, 4, 5, 8, 9, 12, 13, 16, 18}}},
        {"OfficeGroepenPersoneel", {OfficeGroepenPersoneel, {7, 11, 15, 20, 21, 22}}},
        {"OfficegroepenPersoneelIS", {OfficegroepenPersoneelIS, {3, 19}}},
        {"OfficeGroepenLLEntiteit", {OfficeGroepenLLEntiteit, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18}}},
        {"OfficeGroepenPSEntiteit", {OfficeGroepenPSEntiteit, {3, 7, 11, 15, 19, 20, 21, 22}}},
    };
    for (const auto& [name, set] : sets)
        EXPECT_EQ(Ordinals(set.first), set.second) << name;
    // Every standard kind is either a pupil/parent or a staff group.
    EXPECT_EQ(OfficeGroepenLLEntiteit + OfficeGroepenPSEntiteit,
              TEnumSet<TOfficeGroeptype>::Range(TOfficeGroeptype::OGTMailSecInstellingLL,
                                                TOfficeGroeptype::OGTMailSecLeseenheidPS));
}

TEST(MSGraphCaptions, StatesAndFurtherEnumerations)
{
    const QStringList states = {"Nieuw record",         "Creatie gepland",      "Creatie mislukt", "Creatie ok",
                                "Verwijdering gepland", "Verwijdering mislukt", "Verwijderd",      "Update mislukt"};
    for (int i = 0; i < states.size(); ++i)
        EXPECT_EQ(cOfficeIDStatusObject[i].toString(), states[i]);
    EXPECT_EQ(Ordinals(TeCreerenstatus), (std::vector<int>{0, 1, 2, 6}));
    EXPECT_EQ(Ordinals(CreatedStatus), (std::vector<int>{3, 4, 5, 7}));

    EXPECT_EQ(cMSGraphLogSourceType[0].toString(), "Auzure active directory");
    EXPECT_EQ(cAPIVersion[1].toString(), "beta/");
    EXPECT_EQ(cOfficeIDType[3].toString(), "Contacten");
    EXPECT_EQ(cGetEntiteitFrom[5].toString(), "A");
    EXPECT_EQ(cO365SchedulerLogType[4].toString(), "log");
    EXPECT_EQ(cGroupBeheeerActionDescriptions[3].toString(), "Annuleren O365 klasgroepen voor klassen met 1 klasgroep");
    EXPECT_EQ(cVakantieSyncDate[0].toString(), "30/06/jjjj en 01/09/jjjj");
    EXPECT_EQ(cListGroupTYpes[5].toString(), "Education classes");
    EXPECT_EQ(cScheidingsTekenGroepsnaamDesc[2].toString(), "koppelteken (-)");
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(cInvalidMailChars.data()), 4), ") (&");

    const QStringList patterns = {"voornaam.achternaam", "achternaam.voornaam", "voornaam_achternaam",
                                  "achternaam_voornaam", "roepnaam.achternaam", "achternaam.roepnaam",
                                  "roepnaam_achternaam", "achternaam_roepnaam", "v.achternaam",
                                  "voornaamachternaam",  "achternaamvoornaam",  "roepnaamachternaam",
                                  "achternaamroepnaam",  "eerstelettervoornaamachternaam", "ID", "PersoneelCode"};
    ASSERT_EQ(cOpbouwGebruikersNaam.size(), 16u);
    for (int i = 0; i < patterns.size(); ++i) {
        const QString caption = cOpbouwGebruikersNaam[i].toString();
        EXPECT_EQ(caption.section(QLatin1Char('@'), 0, 0), patterns[i]);
        EXPECT_FALSE(caption.section(QLatin1Char('@'), 1).isEmpty());
    }
}

TEST(MSGraphCaptions, ResponseDescriptions)
{
    const std::vector<std::pair<int, QString>> cases = {
        {0, "Request mislukt"},   {200, "OK"},          {204, "OK"},
        {201, "Gecreëerd"},       {202, "Geaccepteerd"}, {203, "Onbekende status"},
        {404, "Requested resource bestaat niet"},       {410, "Gevraagde bron niet langer beschikbaar"},
        {411, "A Content-Length header is required on the request"},
        {429, "Too Many Requests"}, {509, "Bandwidth Limit Exceeded"}, {502, "Onbekende status"},
        {-1, "Onbekende status"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(GetMSGraphResponseDescription(status), text) << status;
}

// --- JSON readers -----------------------------------------------------------------------------

TEST(MSGraphJsonReaders, ScalarReaders)
{
    const QJsonObject o = LoadFixture(QStringLiteral("readers.json"));
    ASSERT_FALSE(o.isEmpty());
    struct Case
    {
        const char* member;
        QString text;
        int asInt;
        qint64 asInt64;
        bool asBool;
    };
    const Case cases[] = {
        {"absent", "", -1, -1, false},
        {"nullMember", "", -1, -1, false},
        {"displayName", "Jan Peeters", -1, -1, false},
        {"count", "12", 12, 12, false},
        {"bigId", "9007199254740993", -1, Q_INT64_C(9007199254740993), false},
        {"ratio", "1.5", -1, -1, false},
        {"negative", "-7", -7, -7, false},
        {"enabled", "true", -1, -1, true},
        {"disabled", "false", -1, -1, false},
        {"enabledText", "true", -1, -1, true},
        {"capitalTrue", "True", -1, -1, false},
        {"numberText", "42", 42, 42, false},
        {"badNumber", "12a", -1, -1, false},
        {"nested", "", -1, -1, false},
        {"list", "", -1, -1, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.member);
        EXPECT_EQ(TMSGraphTypes::JStringToString(o, name), c.text) << c.member;
        EXPECT_EQ(TMSGraphTypes::JIntToInt(o, name), c.asInt) << c.member;
        EXPECT_EQ(TMSGraphTypes::JStringToInt64(o, name), c.asInt64) << c.member;
        EXPECT_EQ(TMSGraphTypes::JStringToBool(o, name), c.asBool) << c.member;
    }
}

TEST(MSGraphJsonReaders, ListReaders)
{
    const QJsonObject o = LoadFixture(QStringLiteral("readers.json"));
    ASSERT_FALSE(o.isEmpty());

    TStringList list(QStringList{QStringLiteral("kept")});
    TMSGraphTypes::JStringListToStringList(list, o, QStringLiteral("list"));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list[2], "b c");
    EXPECT_EQ(list[3], "3");
    EXPECT_EQ(list[4], "true");
    EXPECT_EQ(TMSGraphTypes::JStringListToString(o, QStringLiteral("list")), "a,\"b c\",3,true");

    // Absent, null and empty members leave the list as it was.
    for (const char* member : {"absent", "nullMember", "emptyList"}) {
        TStringList unchanged(QStringList{QStringLiteral("x")});
        TMSGraphTypes::JStringListToStringList(unchanged, o, QString::fromLatin1(member));
        EXPECT_EQ(unchanged.Count(), 1) << member;
        EXPECT_EQ(TMSGraphTypes::JStringListToString(o, QString::fromLatin1(member)), "") << member;
    }

    // A member of another kind than an array is reported, not dropped.
    for (const char* member : {"displayName", "nested", "count", "enabled"}) {
        TStringList l;
        try {
            TMSGraphTypes::JStringListToStringList(l, o, QString::fromLatin1(member));
            ADD_FAILURE() << member << " did not raise";
        } catch (const EMSGraphException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Fout bij parsen %1. Niet de verwachte array structuur")
                                       .arg(QString::fromLatin1(member)));
        }
        EXPECT_EQ(l.Count(), 0);
        EXPECT_THROW(TMSGraphTypes::JStringListToString(o, QString::fromLatin1(member)), EMSGraphException);
    }

    // Comma text replaces the entries; an empty or absent member leaves them.
    TStringList comma(QStringList{QStringLiteral("old")});
    TMSGraphTypes::JStringToStringList(comma, QStringLiteral("commaText"), o);
    EXPECT_EQ(comma.Count(), 3);
    EXPECT_EQ(comma[0], "x");
    EXPECT_EQ(comma[2], "z w");
    TMSGraphTypes::JStringToStringList(comma, QStringLiteral("absent"), o);
    EXPECT_EQ(comma.Count(), 3);
}

TEST(MSGraphJsonReaders, DatesAreReadAsUtc)
{
    const QJsonObject o = LoadFixture(QStringLiteral("readers.json"));
    ASSERT_FALSE(o.isEmpty());
    const TDateTime expected = Sysutils::EncodeDate(2024, 5, 1) + Sysutils::EncodeTime(10, 15, 30, 0);
    EXPECT_NEAR(TMSGraphTypes::JStringToDate(o, QStringLiteral("created")), expected, 1e-9);
    EXPECT_NEAR(TMSGraphTypes::JStringToDate(o, QStringLiteral("createdOffset")), expected, 1e-9);
    EXPECT_EQ(TMSGraphTypes::JStringToDate(o, QStringLiteral("dateOnly")), Sysutils::EncodeDate(2024, 5, 1));
    EXPECT_EQ(TMSGraphTypes::JStringToDate(o, QStringLiteral("absent")), 0.0);
    EXPECT_EQ(TMSGraphTypes::JStringToDate(o, QStringLiteral("nullMember")), 0.0);
    EXPECT_THROW(TMSGraphTypes::JStringToDate(o, QStringLiteral("badDate")), EConvertError);
    EXPECT_THROW(TMSGraphTypes::JStringToDate(o, QStringLiteral("displayName")), EConvertError);
}

TEST(MSGraphJsonReaders, InvalidIsoTextsRaise)
{
    for (const char* text : {"2024-02-30", "2024-05-01T24:00:00Z", "2024-05-01T10:61", "2024-5-1",
                             "2024-05-01T10:15:30+25:00", "2024-05-01Z"}) {
        QJsonObject o{{QStringLiteral("d"), QString::fromLatin1(text)}};
        EXPECT_THROW(TMSGraphTypes::JStringToDate(o, QStringLiteral("d")), EConvertError) << text;
    }
}

// Writes a generated table of ISO 8601 texts with the milliseconds since
// 1970 (UTC) that JStringToDate gives; check_iso8601.py compares them with
// Python's datetime.fromisoformat.
TEST(Iso8601Wire, WriteTable)
{
    const QString dir = Testpaths::Path(Testpaths::BinaryDir, "/iso8601");
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile file(dir + QStringLiteral("/dates.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    QTextStream out(&file);

    const QStringList dates = {"1899-12-29", "1899-12-30", "1900-03-01", "1970-01-01", "2000-02-29",
                               "2023-12-31", "2024-02-29", "2024-03-31", "2024-10-27", "2038-01-19", "2099-12-31"};
    const QStringList times = {"", "T00:00", "T10:15", "T10:15:30", "T23:59:59", "T10:15:30.5", "T10:15:30.123",
                               "T10:15:30.123456", "T23:59:59.9996", "T06:00:00.0001"};
    const QStringList zones = {"", "Z", "+02:00", "-05:30", "+00:00", "+14:00"};
    int count = 0;
    for (const QString& d : dates) {
        for (const QString& t : times) {
            for (const QString& z : zones) {
                if (t.isEmpty() && !z.isEmpty())
                    continue; // an offset needs a time
                const QString text = d + t + z;
                QJsonObject o{{QStringLiteral("d"), text}};
                const TDateTime value = TMSGraphTypes::JStringToDate(o, QStringLiteral("d"));
                const QDateTime wall = Sysutils::DateTimeToQDateTime(value);
                // The wall-clock value is UTC: read it back as such.
                const QDateTime utc(wall.date(), wall.time(), QTimeZone::utc());
                out << text << '\t' << utc.toMSecsSinceEpoch() << '\n';
                ++count;
            }
        }
    }
    EXPECT_GT(count, 500);
}

// The PowerShell error-mail settings travel as JSON by their published names.
TEST(MSGraphTypesClasses, PowershellErrorConfigRoundTripsThroughJson)
{
    TAzureADPowershellErrorConfig config;
    config.SetFrom(QStringLiteral("sync@school.be"));
    config.Set_To(QStringLiteral("ict@school.be"));
    config.SetBCC(QStringLiteral("archief@school.be"));
    const QString json = Jsonmapper::ObjectToJsonString(config);
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("From")).toString(), "sync@school.be");
    EXPECT_EQ(o.value(QStringLiteral("_To")).toString(), "ict@school.be");

    TAzureADPowershellErrorConfig back;
    Jsonmapper::JsonStringToObject(json, back);
    EXPECT_EQ(back._To(), "ict@school.be");
    EXPECT_EQ(back.CC(), "");
    EXPECT_EQ(back.BCC(), "archief@school.be");
}
