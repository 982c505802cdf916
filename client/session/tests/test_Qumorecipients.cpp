// Message recipient types: registration, and the pupils' preferred numbers
// and addresses read from the embedded server's named queries.
#include "Qumorecipients.h"

#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QProcess>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <tuple>
#include <typeindex>

namespace {

using namespace Qumorecipients;

TEST(RecipientTypes, RegisteredInOrderWithCodesKindsAndDescriptions)
{
    // The manager is global and another test may have changed its descriptions; clearing and
    // registering again brings back the standard ones.
    RecipientManager().Clear();
    RegisterRecipientTypes();
    RegisterRecipientTypes(); // a second run keeps one entry per code
    const TMessageKind sms = TMessageKind::mkSMS;
    const TMessageKind mail = TMessageKind::mkEmail;
    // The rows stand in registration order, which is why LLVOORKEURSMS comes after the staff types
    // and not beside its e-mail counterpart. The last column tells whether the type has a
    // collection factory; only the two preference types do, and these can give several recipients
    // for one pupil.
    const std::tuple<const char*, std::type_index, TMessageKind, QString, bool> expected[] = {
        {"KCSMS", typeid(TKlasContactpersoonSMSRecipient), sms, QStringLiteral("Contactpersonen"), false},
        {"KCEMAIL", typeid(TKlasContactpersoonEMailRecipient), mail, QStringLiteral("Contactpersonen"), false},
        {"LLSMS", typeid(TLeerlingSMSRecipient), sms, QStringLiteral("Leerling"), false},
        {"LLVADERSMS", typeid(TLeerlingVaderSMSRecipient), sms, QStringLiteral("Vader Leerling"), false},
        {"LLMOEDERSMS", typeid(TLeerlingMoederSMSRecipient), sms, QStringLiteral("Moeder Leerling"), false},
        {"LLEMAIL", typeid(TLeerlingEmailRecipient), mail, QStringLiteral("Leerling"), false},
        {"LLVADEREMAIL", typeid(TLeerlingVaderEmailRecipient), mail, QStringLiteral("Vader Leerling"), false},
        {"LLMOEDEREMAIL", typeid(TLeerlingMoederEmailRecipient), mail, QStringLiteral("Moeder Leerling"), false},
        {"LLVOOGDEMAIL", typeid(TLeerlingVoogdEmailRecipient), mail, QStringLiteral("Voogd Leerling"), false},
        {"LLVOORKEUREMAIL", typeid(TLeerlingVoorkeurEmailRecipient), mail, QStringLiteral("Voorkeur e-mail(s) leerling"), true},
        {"PSSMS", typeid(TPersoneelSMSRecipient), sms, QStringLiteral("Personeelslid"), false},
        {"PSPARTNERSMS", typeid(TPersoneelPartnerSMSRecipient), sms, QStringLiteral("Partner Personeelslid"), false},
        {"PSEMAIL", typeid(TPersoneelEmailRecipient), mail, QStringLiteral("Personeelslid"), false},
        {"PSEMAILPRIVE", typeid(TPersoneelEmailPriveRecipient), mail, QStringLiteral("Personeelslid privé"), false},
        {"LLVOORKEURSMS", typeid(TLeerlingVoorkeurSMSRecipient), sms, QStringLiteral("Voorkeur GSM(s) leerling"), true},
        {"EASMS", typeid(TExternAdresSMSRecipient), sms, QStringLiteral("Extern adres"), false},
        {"EAEmail", typeid(TExternAdresEmailRecipient), mail, QStringLiteral("Extern adres"), false},
    };
    const QList<TRecipientType>& types = RecipientManager().Types();
    // An assertion and not an expectation, because the loop uses the same index in both lists and
    // would run past the end of the shorter one.
    ASSERT_EQ(types.size(), std::size(expected));
    for (qsizetype i = 0; i < types.size(); ++i) {
        const auto& [code, cls, kind, description, collection] = expected[i];
        SCOPED_TRACE(code);
        EXPECT_EQ(types[i].Code, QLatin1String(code)); // exact spelling, "EAEmail" too
        EXPECT_EQ(types[i].Class, cls);
        EXPECT_EQ(types[i].Kind, kind);
        EXPECT_EQ(types[i].Description, description);
        EXPECT_EQ(bool(types[i].CollectionFactory), collection);
    }
}

TEST(RecipientTypes, MapsNameTheirTablesAndFields)
{
    // An empty text in a row means that the map must return an empty name for that item, not that
    // the check is skipped.
    struct TRow
    {
        std::unique_ptr<TRecipientMap> Map;
        QString Table, ID, First, Last, Address;
    };
    // The types that read through a named query have no table name. The external addresses have no
    // first name field, and the plain pupil map has no address field.
    TRow rows[] = {
        {std::make_unique<TLeerlingSMSRecipient>(), "LEERLING", "LL_ID", "LL_VOORNAAM", "LL_NAAM", "LL_GSM"},
        {std::make_unique<TLeerlingVoogdEmailRecipient>(), "LEERLING", "LL_ID", "LL_VOORNAAM", "LL_NAAM", "LL_VOOGDEMAIL"},
        {std::make_unique<TLeerlingRecipient>(), "LEERLING", "LL_ID", "LL_VOORNAAM", "LL_NAAM", ""},
        {std::make_unique<TPersoneelPartnerSMSRecipient>(), "PERSONEEL", "PS_ID", "PS_VOORNAAM", "PS_NAAM", "LL_PARTNERTELEFOON"},
        {std::make_unique<TPersoneelEmailPriveRecipient>(), "PERSONEEL", "PS_ID", "PS_VOORNAAM", "PS_NAAM", "PS_EMAILPRIVE"},
        {std::make_unique<TExternAdresSMSRecipient>(), "EXTERNADRES", "EA_ID", "", "EA_NAAM", "EA_GSM"},
        {std::make_unique<TExternAdresEmailRecipient>(), "EXTERNADRES", "EA_ID", "", "EA_NAAM", "EA_EMAIL"},
        {std::make_unique<TKlasContactpersoonEMailRecipient>(), "", "KC_ID", "PS_VOORNAAM", "PS_NAAM", "PS_EMAIL"},
        {std::make_unique<TLeerlingVoorkeurSMSRecipientMap>(), "", "LL_ID", "LL_VOORNAAM", "LL_NAAM", "LL_GSM"},
        {std::make_unique<TLeerlingVoorkeurEmailRecipientMap>(), "", "LL_ID", "LL_VOORNAAM", "LL_NAAM", "LL_EMAIL"},
    };
    for (const TRow& r : rows) {
        SCOPED_TRACE(r.Address.toStdString());
        EXPECT_EQ(r.Map->GetTableName(), r.Table);
        EXPECT_EQ(r.Map->GetFieldName(rfID), r.ID);
        EXPECT_EQ(r.Map->GetFieldName(rfFirstName), r.First);
        EXPECT_EQ(r.Map->GetFieldName(rfLastName), r.Last);
        EXPECT_EQ(r.Map->GetFieldName(rfAddress), r.Address);
    }
    // GetSQL returns the name of a query kept on the server, not SQL text. OpenRecipientQuery
    // takes names of the same form.
    EXPECT_EQ(TKlasContactpersoonSMSRecipient().GetSQL(), QStringLiteral("RecipientsKlasContactpersoonSMS"));
    EXPECT_EQ(TLeerlingVoorkeurEmailRecipientMap().GetSQL(), QStringLiteral("RecipientsLeerlingVoorkeurEmail"));
}

TEST(RecipientTypes, ParentsCaptionsRenameTheFourParentTypes)
{
    RecipientManager().Clear();
    RegisterRecipientTypes();
    // Has to come after registration, since it changes the descriptions of types already in the
    // manager. Each caption gets " leerling" behind it: "Ouder 1" gives "Ouder 1 leerling" for
    // both the text message and the e-mail type.
    SetLeerlingGezinRecipientCaptions(QStringLiteral("Ouder 1"), QStringLiteral("Ouder 2"));
    const auto description = [](const char* code) {
        // The result of FindType is used without a check, so the lambda takes registered codes
        // only.
        return RecipientManager().FindType(QLatin1String(code))->Description;
    };
    EXPECT_EQ(description("LLVADERSMS"), QStringLiteral("Ouder 1 leerling"));
    EXPECT_EQ(description("LLVADEREMAIL"), QStringLiteral("Ouder 1 leerling"));
    EXPECT_EQ(description("LLMOEDERSMS"), QStringLiteral("Ouder 2 leerling"));
    EXPECT_EQ(description("LLMOEDEREMAIL"), QStringLiteral("Ouder 2 leerling"));
    EXPECT_EQ(description("LLVOOGDEMAIL"), QStringLiteral("Voogd Leerling"));
    EXPECT_EQ(description("LLSMS"), QStringLiteral("Leerling"));
}

// --- the pupils on the embedded server --------------------------------------------------

class PreferredRecipients : public testing::Test
{
protected:
    // Adds pupils, addresses and accounts under fixed ids to the demo school. This runs before
    // each test, so every test needs a server that does not hold these rows yet. The 90x pupils
    // serve the text message cases and the 91x pupils the e-mail cases.
    void SetUp() override
    {
        FServer.MakeDefault();
        RecipientManager().Clear();
        RegisterRecipientTypes();
        // The official address ("O") and the father's own ("AP") are codes of the demo school.
        Exec("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_FLAGS, LL_GSM, LL_VADERGSM, LL_MOEDERGSM, "
             "LL_NOODTELEFOON, LL_EMAIL, LL_VADEREMAIL, LL_MOEDEREMAIL, LL_VOOGDEMAIL) VALUES "
             // father and mother by text message, home telephone known
             "(901, 'Aerts', 'An', 3145728, '0470000001', '0471000001', '0472000001', '09 900 00 01', '', '', '', ''),"
             // emergency number only
             "(902, 'Bosmans', 'Bo', 4194304, '0470000002', '', '', '09 900 00 02', '', '', '', ''),"
             // no flags: own number with the emergency note
             "(903, 'Claes', 'Cas', 0, '0470000003', '', '', '09 900 00 03', '', '', '', ''),"
             // own and father flagged, father's number empty
             "(904, 'Dewulf', 'Dirk', 1572864, '0470000004', '', '', '', '', '', '', ''),"
             // only the father flagged, his number empty
             "(905, 'Engels', 'Eva', 1048576, '0470000005', NULL, '', '', '', '', '', ''),"
             // e-mail: both parents flagged, father's address empty, school account
             "(911, 'Fierens', 'Fien', 100663296, '', '', '', '', 'fien@thuis.be', '', 'moeder@thuis.be', ''),"
             // e-mail: nothing at all
             "(912, 'Goossens', 'Gust', 0, '', '', '', '', 'gust@thuis.be', 'v@thuis.be', '', ''),"
             // e-mail: own and guardian
             "(913, 'Hermans', 'Hanne', 150994944, '', '', '', '', 'hanne@thuis.be', '', '', 'voogd@thuis.be'),"
             // e-mail: no flags, only a school account
             "(914, 'Jacobs', 'Jo', 0, '', '', '', '', '', '', '', '')");
        // The address types are looked up by code because their ids belong to the demo data. Pupil
        // 901 gets an official address and so a home telephone; 903 gets one of another type,
        // whose number must not appear.
        Exec("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_TELEFOON) VALUES "
             "(9901, 901, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'O'), '09 111 11 11'),"
             "(9902, 903, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPAD' AND P_CODE = 'AP'), '09 444 44 44')");
        // Value 8 is the bit that counts: 9 is 8 + 1 and has it, 8 has it, and 7 is 4 + 2 + 1 and
        // does not.
        Exec("INSERT INTO OFFICECOMMENTITEIT (OCE_ID, OCE_NAAM, OCE_FLAGSBIS) VALUES "
             "(9100, 'Leerlingen', 9), (9101, 'Zonder', 7), (9102, 'Ook', 8)");
        // For pupil 911 the two lowest ids are the ones to be passed over, 8999 for its type and
        // 9000 for its entity. A query that just took the lowest id would therefore fail. Of the
        // two that qualify, 9001 has to win over 9003.
        Exec("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, OFF_DOMAIN) VALUES "
             "(8999, 911, 1, 9100, 'personeel', 'school.be'),"  // not a pupil account
             "(9000, 911, 0, 9101, 'zonderbit', 'school.be')," // entity without bit value 8
             "(9001, 911, 0, 9100, 'fien.fierens', 'school.be'),"
             "(9003, 911, 0, 9102, 'later', 'school.be'),"
             "(9004, 914, 0, 9102, 'jo.jacobs', 'school.be')");
    }

    void Exec(const char* sql) { FServer.Session()->Exec(QString::fromUtf8(sql)); }

    // A screen's list that holds only the pupils' ids.
    static std::unique_ptr<TQumoClientDataSet> IDsOnly(const QString& field, const QList<qint64>& ids)
    {
        // The field has to be defined before CreateDataSet makes the dataset from the definitions.
        // With no flags, names or numbers in it, whatever else ends up in the recipients must have
        // been read from the server.
        auto ds = std::make_unique<TQumoClientDataSet>();
        ds->FieldDefs().Add(field, TFieldType::ftLargeint);
        ds->CreateDataSet();
        for (const qint64 id : ids) {
            ds->Append();
            ds->FieldByName(field)->SetAsLargeInt(id);
            ds->Post();
        }
        return ds;
    }

    using TRows = QList<std::tuple<qint64, QString, QString, QString>>;
    // Runs the whole path a screen uses: a dataset with ids goes in, the manager finds the type by
    // its code, and the recipients come out as plain rows. The rows keep their order, so comparing
    // them also checks the order of the recipients.
    static TRows Collect(const QString& code, const QString& idField, const QList<qint64>& ids)
    {
        auto ds = IDsOnly(idField, ids);
        TRecipients out;
        RecipientManager().CollectRecipients(code, *ds, nullptr, out);
        TRows rows;
        for (int i = 0; i < out.Count(); ++i) {
            // The pointer is good only as long as the local list exists, so the values are copied
            // into the row before the function returns.
            const TRecipient* r = out.GetRecipient(i);
            rows.append({r->GetID(), r->GetName(), r->GetAddress(), r->GetRemark()});
        }
        return rows;
    }

    TTestServer FServer;
};

TEST_F(PreferredRecipients, TextMessageCasesByTheFamilyFlags)
{
    // The flags add up per pupil. 901 has 3145728 = 1048576 (father) + 2097152 (mother), 902 has
    // 4194304 (emergency number), 904 has 1572864 = 524288 (own) + 1048576 (father) and 905 has
    // the father alone. Only 903 has no flag and falls back to the own number. 905 does not,
    // although 0470000005 is known: a flag that leads to no number still counts as a choice.
    const TRows expected = {
        {901, "Aerts (Vader)", "0471000001", "Thuistel: 09 111 11 11"},
        {901, "Aerts (Moeder)", "0472000001", "Thuistel: 09 111 11 11"},
        {902, "Bosmans (Noodtelefoon)", "09 900 00 02", ""},
        // an address of another type gives no home telephone
        {903, "Claes", "0470000003", "Noodtel: 09 900 00 03"},
        // a flagged case without a number adds nobody (904's father, 905)
        {904, "Dewulf", "0470000004", ""},
    };
    // The recipients follow the order of the ids passed in, and within a pupil the own number
    // comes before the parents and the father before the mother.
    EXPECT_EQ(Collect(QStringLiteral("LLVOORKEURSMS"), QStringLiteral("LL_ID"), {901, 902, 903, 904, 905}), expected);
}

TEST_F(PreferredRecipients, EmailCasesWithTheSchoolAccount)
{
    // 911 has 100663296 = 33554432 + 67108864 for the two parents; the father's address is empty,
    // so only the mother remains. 913 has 150994944 = 16777216 + 134217728 for own and guardian.
    // 912 has no flags and gives nobody, although two addresses are known: unlike text messages,
    // e-mail has no fallback to the own address. The school account needs no flag, as 914 shows.
    const TRows expected = {
        {911, "Fierens (Moeder)", "moeder@thuis.be", ""},
        // the lowest pupil account whose entity has bit value 8
        {911, "Fierens (Office365)", "fien.fierens@school.be", ""},
        {913, "Hermans", "hanne@thuis.be", ""},
        {913, "Hermans (Voogd)", "voogd@thuis.be", ""},
        {914, "Jacobs (Office365)", "jo.jacobs@school.be", ""},
    };
    EXPECT_EQ(Collect(QStringLiteral("LLVOORKEUREMAIL"), QStringLiteral("LL_ID"), {911, 912, 913, 914}), expected);
}

TEST_F(PreferredRecipients, QueryReturnsOnlyTheBoundIdsAndMakesTheAccountWritable)
{
    // Calls the query directly, without the manager. Three other pupils of the fixture have e-mail
    // data too, so a single record shows that the ids limit the result.
    auto rows = Recipients::OpenRecipientQuery(QStringLiteral("RecipientsLeerlingVoorkeurEmail"), {914});
    ASSERT_EQ(rows->RecordCount(), 1);
    // The query puts the address together from user name and domain, "jo.jacobs" and "school.be".
    EXPECT_EQ(rows->FieldByName(QStringLiteral("OFFICE365EMAIL"))->AsString(), QStringLiteral("jo.jacobs@school.be"));
    TLeerlingVoorkeurEmailRecipientMap map;
    EXPECT_FALSE(map.MissingFields(*rows));
    // Links the map to the fields of this dataset, so it must come before Office365Email is asked
    // for, and the dataset has to outlive the use of that field.
    map.InitFields(rows.get());
    ASSERT_NE(map.Office365Email(), nullptr);
    EXPECT_FALSE(map.Office365Email()->ReadOnly());

    // An empty id list is valid and gives an empty result, neither an error nor all pupils.
    auto none = Recipients::OpenRecipientQuery(QStringLiteral("RecipientsLeerlingVoorkeurSMS"), {});
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(PreferredRecipients, ClassContactPersonsOfTheDemoSchool)
{
    // These persons belong to the demo school and are not added by SetUp, so a change in the demo
    // data can break this test. The ids are those of KC_ID, not of the staff member.
    const TRows sms = {{1, "Van Acker", "0475 10 20 30", ""}, {2, "De Wilde", "0476 40 50 60", ""}};
    EXPECT_EQ(Collect(QStringLiteral("KCSMS"), QStringLiteral("KC_ID"), {1, 2}), sms);
    const TRows mail = {{2, "De Wilde", "bart.dewilde@zonnedal.be", ""}};
    EXPECT_EQ(Collect(QStringLiteral("KCEMAIL"), QStringLiteral("KC_ID"), {2}), mail);
}

TEST_F(PreferredRecipients, DatasetWithoutPupilIdIsNotOffered)
{
    // Both datasets hold one row, so it is the name of the id field that decides and not whether
    // there is data.
    auto withID = IDsOnly(QStringLiteral("LL_ID"), {901});
    auto without = IDsOnly(QStringLiteral("PS_ID"), {1});
    EXPECT_TRUE(TLeerlingVoorkeurSMSRecipient().HandlesDataset(*withID));
    EXPECT_TRUE(TLeerlingVoorkeurEmailRecipient().HandlesDataset(*withID));
    EXPECT_FALSE(TLeerlingVoorkeurSMSRecipient().HandlesDataset(*without));
    EXPECT_FALSE(TLeerlingVoorkeurEmailRecipient().HandlesDataset(*without));
    // Asks the manager for the types it would offer, so the refusal is checked not only on the
    // type itself but also in the list a screen receives.
    const auto codes = [](const TDataSet& ds, TMessageKind kind) {
        QStringList result;
        for (const TRecipientType* t : RecipientManager().TypesForDataset(ds, kind))
            result << t->Code;
        return result;
    };
    EXPECT_TRUE(codes(*withID, TMessageKind::mkSMS).contains(QStringLiteral("LLVOORKEURSMS")));
    EXPECT_FALSE(codes(*without, TMessageKind::mkSMS).contains(QStringLiteral("LLVOORKEURSMS")));
    EXPECT_FALSE(codes(*without, TMessageKind::mkEmail).contains(QStringLiteral("LLVOORKEUREMAIL")));
    // An id list alone lacks the preference fields: they come from the server.
    EXPECT_TRUE(TLeerlingVoorkeurSMSRecipientMap().MissingFields(*withID));
}

// --- the query-value encoding against Python's urllib --------------------------------------

TEST(EncodeSpecParam, MatchesPythonQuoteWithNothingSafe)
{
    // Covers separators, a space, accented letters, a character of four UTF-8 bytes, a line break
    // and a null string.
    QStringList samples = {QStringLiteral("a&b"), QStringLiteral("p+w d"), QStringLiteral("Émile Dupré"),
                           QStringLiteral("ça va? #1 50% ~x_y.z-"), QString::fromUtf8("emoji \xF0\x9F\x98\x80 ok"),
                           QStringLiteral("line\r\nnext"), QString()};
    QString punctuation;
    // Takes every printable ASCII character that is no letter or digit, the space included, so no
    // reserved character depends on being remembered in the samples.
    for (char c = 0x20; c < 0x7F; ++c)
        if (!QChar(c).isLetterOrNumber())
            punctuation.append(QLatin1Char(c));
    samples << punctuation;
    // Single characters of two and three UTF-8 bytes: à has two, € and 中 have three.
    for (const char16_t c : {u'à', u'ë', u'ñ', u'ß', u'€', u'中'})
        samples << QString(QChar(c));

    QJsonArray input;
    for (const QString& s : samples)
        input.append(s);
    QProcess python;
    // Without safe='' Python would leave the slash as it is. JSON in both directions keeps line
    // breaks and quotes inside the samples intact.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import json,sys,urllib.parse as u;"
                                                       "print(json.dumps([u.quote(s, safe='') for s in json.load(sys.stdin)]))")});
    ASSERT_TRUE(python.waitForStarted());
    python.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    // json.load reads until the end of its input, so the script would keep waiting if the channel
    // stayed open.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(10000));
    const QJsonArray quoted = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // A script that fails prints no JSON, which parses to an empty array. The sizes then differ
    // and Python's own error text is shown, before the loop could compare with missing entries.
    ASSERT_EQ(quoted.size(), samples.size()) << python.readAllStandardError().toStdString();
    for (qsizetype i = 0; i < samples.size(); ++i)
        EXPECT_EQ(EncodeSpecParam(samples[i]), quoted[i].toString()) << samples[i].toStdString();
    // A fixed example that can be read without Python: & is byte 26 and + is byte 2B in
    // hexadecimal. Left as they are, & would end the value in a query and + could be read as a
    // space.
    EXPECT_EQ(EncodeSpecParam(QStringLiteral("a&b+c")), QStringLiteral("a%26b%2Bc"));
}

} // namespace
