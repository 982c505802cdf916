// Account, display and group names, and the group and team records.

#include "MSGraphTypes.h"
#include "Office365UserData.h"
#include "Qumoo365groep.h"

#include "db/Db.h"
#include "types/Dbchecks.h"

#include <gtest/gtest.h>

#include <QDate>

#include <optional>

using namespace MSGraphTypes;
using G = TOfficeGroeptype;
using OGN = TOpbouwGebruikersNaam;
using OWN = TOpbouwWeergaveNaam;

// --- text functions ------------------------------------------------------------------------

TEST(MSGraphNaming, SplitmailNicknameAndPassword)
{
    struct Mail
    {
        QString address, user, domain;
    };
    for (const Mail& c : std::vector<Mail>{
             {"", "", ""},
             {"jan.peeters@school.be", "jan.peeters", "school.be"},
             {"  jan.peeters  @  school.be ", "jan.peeters", "school.be"},
             {"a@b@c.be", "a", "b@c.be"},
             {"@school.be", "", "school.be"},
         }) {
        const TMSGraphMail m = TMSGraphTypes::Splitmail(c.address);
        EXPECT_EQ(m.Username, c.user) << c.address.toStdString();
        EXPECT_EQ(m.Domain, c.domain) << c.address.toStdString();
    }
    try {
        TMSGraphTypes::Splitmail(QStringLiteral("geen adres"));
        ADD_FAILURE() << "no raise";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Not a valid email: geen adres");
    }

    const std::vector<std::pair<QString, QString>> nicknames = {
        {".Jan Peeters-", "JanPeeters"},
        {"--x--", "-x-"},
        {"..x..", ".x."},
        {"Zoë Dupré-Ünal", "ZoDupr-nal"},
        {"a(b)&c d@e_f", "abcde_f"},
        {"_x_", "_x_"},
        {"", ""},
        {".", ""},
    };
    for (const auto& [in, out] : nicknames)
        EXPECT_EQ(TMSGraphTypes::CreateMailNickName(in), out) << in.toStdString();

    const std::vector<std::tuple<QString, int, QString>> passwords = {
        {"ab", 7, "00000ab7"},
        {"k842_AB", 1, "k842_AB1"},
        {"k842_AB", 12345, "k842_AB12345"},
        {"1234567", 0, "12345670"},
        {"", 42, "00000042"},
    };
    for (const auto& [prefix, id, out] : passwords)
        EXPECT_EQ(TMSGraphTypes::GenerateDefaultPassword(prefix, id), out) << prefix.toStdString() << id;
}

TEST(MSGraphNaming, GroupNames)
{
    TO365GroupData data;
    data.Instelling = QStringLiteral("INST");
    data.Klascode = QStringLiteral("3A");
    data.Klasgroep = QStringLiteral("1");
    data.Partitie = QStringLiteral("P");
    data.Leseenheid = QStringLiteral("WIS");
    data.LeerlingGroep = QStringLiteral("Koor");
    TO365GroupData withOffice = data;
    withOffice.InstellingOfficeCode = QStringLiteral("SCH1");
    TO365GroupData spaced = data;
    spaced.Klascode = QStringLiteral("3 A");
    TO365GroupData dashed = data;
    dashed.Klascode = QStringLiteral("-3A");

    struct Case
    {
        const TO365GroupData* data;
        TOpbouwGroepsNaam pattern;
        QString sep;
        G kind;
        QString display, nick;
    };
    using P = TOpbouwGroepsNaam;
    const std::vector<Case> cases = {
        {&data, P::ogrCodeinstellingCodeGroep, "_", G::OGTUnifiedKlasgroepLL, "INST_3A_1_leerlingen",
         "INST_3A_1_leerlingen"},
        {&data, P::ogrCodeGroepCodeInstelling, "_", G::OGTUnifiedKlasgroepLL, "3A_1_INST_leerlingen",
         "3A_1_INST_leerlingen"},
        {&data, P::ogrCode, ".", G::OGTMailSecKlasLL, "3A.leerlingen", "3A.leerlingen"},
        {&spaced, P::ogrCode, "-", G::OGTMailSecKlasLL, "3 A-leerlingen", "3A-leerlingen"},
        {&dashed, P::ogrCode, "-", G::OGTMailSecKlasLL, "-3A-leerlingen", "3A-leerlingen"},
        {&withOffice, P::ogrCodeinstellingCodeGroep, "_", G::OGTMailSecInstellingPS, "SCH1_leerkrachten",
         "SCH1_leerkrachten"},
        {&withOffice, P::ogrCode, "_", G::OGTDistribInstellingOuders, "SCH1_ouders", "SCH1_ouders"},
        {&data, P::ogrCodeGroepCodeInstelling, "_", G::OGTUnifiedInstellingLL, "INST_leerlingen", "INST_leerlingen"},
        {&withOffice, P::ogrCodeinstellingCodeGroep, "-", G::OGTUnifiedLeseenheidPS, "SCH1-3A-P-WIS-leerkrachten",
         "SCH1-3A-P-WIS-leerkrachten"},
        {&data, P::ogrCode, "_", G::OGTDistribKlasOuders, "3A_ouders", "3A_ouders"},
        {&data, P::ogrCode, "_", G::OGTMailSecKlasPS, "3A_leerkrachten", "3A_leerkrachten"},
        {&data, P::ogrCode, "_", G::OGTMailSecLeerlinggroepLL, "Koor_llgroep_lln", "Koor_llgroep_lln"},
        {&data, P::ogrCode, "_", G::OGTUnifiedLeerlingGroepLL, "Koor_llgroep_lln", "Koor_llgroep_lln"},
        {&data, P::ogrCodeinstellingCodeGroep, "_", G::OGTDistribLeerlinggroepOuders, "INST_Koor_llgroep_ouders",
         "INST_Koor_llgroep_ouders"},
        {&withOffice, P::ogrCode, "_", G::OGTMailSecKlasgroepPS, "3A_1_leerkrachten", "3A_1_leerkrachten"},
    };
    for (const Case& c : cases) {
        const TGroupName n = CreateGroepNames(*c.data, c.pattern, c.sep, QStringLiteral("school.be"), c.kind);
        EXPECT_EQ(n.DisplayName, c.display) << int(c.kind);
        EXPECT_EQ(n.MailNickName, c.nick) << int(c.kind);
    }
    TO365GroupData noLeerlingGroep = data;
    noLeerlingGroep.LeerlingGroep.clear();
    const TGroupName empty =
        CreateGroepNames(noLeerlingGroep, P::ogrCode, QStringLiteral("_"), QStringLiteral("d"), G::OGTMailSecLeerlinggroepLL);
    EXPECT_EQ(empty.DisplayName, "_llgroep_lln");
    EXPECT_EQ(empty.MailNickName, "llgroep_lln");

    const auto message = [&](const QString& domain, G kind) {
        try {
            CreateGroepNames(data, P::ogrCode, QStringLiteral("_"), domain, kind);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no raise");
    };
    EXPECT_EQ(message(QString(), G::OGTMailSecKlasLL), "Domein nodig voor creatie groep");
    EXPECT_EQ(message(QStringLiteral("d"), G::OGTEducationClass), "Interne fout: CreateGroepNames: onbekend groeptype");
    EXPECT_EQ(message(QStringLiteral("d"), G::OGTInvalid), "Interne fout: CreateGroepNames: onbekend groeptype");
}

// --- account names ----------------------------------------------------------------------------

namespace {

struct Person
{
    QString naam, voornaam, roepnaam;
};

TOfficeUserData Make(const Person& p, OGN og, OWN od = OWN::ownAchternaamKommaVoornaam,
                     TCommunicatieEntiteitType type = TCommunicatieEntiteitType::cetLeerling, int id = 1234,
                     const QString& code = QString())
{
    return TOfficeUserData(Dbchecks::MakeSortName(p.naam), Dbchecks::MakeSortName(p.voornaam), p.naam, p.voornaam,
                           p.roepnaam, QStringLiteral("school.be"), og, od, type, id, code);
}

} // namespace

TEST(OfficeUserData, NicknameForEveryPattern)
{
    const Person full{"Van den Broeck-Dupré", "Éline Marie", "Lien"};
    const Person noRoep{"Peeters", "Jan", ""};
    const Person noVoornaam{"Peeters", "", ""};
    const Person noNaam{"", "Jan", ""};
    struct Case
    {
        OGN pattern;
        QString full, noRoep, noVoornaam, noNaam;
    };
    const std::vector<Case> cases = {
        {OGN::ognVoornaamPuntAchternaam, "elinemarie.vandenbroeckdupre", "jan.peeters", "peeters", "jan"},
        {OGN::ognAchternaamPuntVoornaam, "vandenbroeckdupre.elinemarie", "peeters.jan", "peeters", "jan"},
        {OGN::ognVoornaamUSAchternaam, "elinemarie_vandenbroeckdupre", "jan_peeters", "peeters", "jan"},
        {OGN::ognAchternaamUSvoornaam, "vandenbroeckdupre_elinemarie", "peeters_jan", "peeters", "jan"},
        {OGN::ognRoepnaamPuntAchternaam, "lien.vandenbroeckdupre", "jan.peeters", "peeters", "jan"},
        {OGN::ognAchternaamPuntRoepnaam, "vandenbroeckdupre.lien", "peeters.jan", "peeters", "jan"},
        {OGN::ognRoepnaamUSAchternaam, "lien_vandenbroeckdupre", "jan_peeters", "peeters", "jan"},
        {OGN::ognAchternaamUSroepnaam, "vandenbroeckdupre_lien", "peeters_jan", "peeters", "jan"},
        {OGN::ognVNPuntAchternaam, "e.vandenbroeckdupre", "j.peeters", "peeters", "j"},
        {OGN::ognVoornaamAchternaam, "elinemarievandenbroeckdupre", "janpeeters", "peeters", "jan"},
        {OGN::ognAchternaamVoornaam, "vandenbroeckdupreelinemarie", "peetersjan", "peeters", "jan"},
        {OGN::ognRoepnaamAchternaam, "lienvandenbroeckdupre", "janpeeters", "peeters", "jan"},
        {OGN::ognAchternaamRoepnaam, "vandenbroeckduprelien", "peetersjan", "peeters", "jan"},
        {OGN::ognVNAchternaam, "evandenbroeckdupre", "jpeeters", "peeters", "j"},
        {OGN::ognID, "LL1234", "LL1234", "LL1234", "LL1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.pattern));
        EXPECT_EQ(Make(full, c.pattern).MailNickname(), c.full);
        EXPECT_EQ(Make(noRoep, c.pattern).MailNickname(), c.noRoep);
        EXPECT_EQ(Make(noVoornaam, c.pattern).MailNickname(), c.noVoornaam);
        EXPECT_EQ(Make(noNaam, c.pattern).MailNickname(), c.noNaam);
    }

    const TOfficeUserData staff = Make(noRoep, OGN::ognID, OWN::ownAchternaamKommaVoornaam,
                                       TCommunicatieEntiteitType::cetPersoneel, 1234);
    EXPECT_EQ(staff.MailNickname(), "PS1234");
    EXPECT_EQ(staff.ExterneUserType(), 10);
    EXPECT_EQ(Make(noRoep, OGN::ognID).ExterneUserType(), 20);

    const TOfficeUserData code = Make(noRoep, OGN::ognPSCODE, OWN::ownAchternaamKommaVoornaam,
                                      TCommunicatieEntiteitType::cetPersoneel, 1, QStringLiteral("JPE"));
    EXPECT_EQ(code.MailNickname(), "JPE");
    // The staff code is taken as given, trimmed only of a separator at an end.
    EXPECT_EQ(Make(noRoep, OGN::ognPSCODE, OWN::ownAchternaamKommaVoornaam, TCommunicatieEntiteitType::cetPersoneel, 1,
                   QStringLiteral("_J.P._"))
                  .MailNickname(),
              "J.P.");
}

TEST(OfficeUserData, StaffCodeErrors)
{
    const Person p{"Peeters", "Jan", ""};
    const auto message = [&](TCommunicatieEntiteitType type, const QString& code) {
        try {
            Make(p, OGN::ognPSCODE, OWN::ownAchternaamKommaVoornaam, type, 1, code);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no raise");
    };
    EXPECT_EQ(message(TCommunicatieEntiteitType::cetPersoneel, QString()),
              "Bij opbouw type PS code moet een code opgegeven worden");
    EXPECT_EQ(message(TCommunicatieEntiteitType::cetLeerling, QString()),
              "Bij opbouw type PS code moet een code opgegeven worden");
    EXPECT_EQ(message(TCommunicatieEntiteitType::cetLeerling, QStringLiteral("JPE")),
              "Opobouw gebruikersnaam met code kan enkel bij entiteit personeel");
}

TEST(OfficeUserData, DisplayNamesUsernameAndPrincipal)
{
    const Person p{"Van den Broeck-Dupré", "Éline Marie", "Lien"};
    const Person noRoep{"Çelik", "Zoë", ""};
    const std::vector<std::tuple<OWN, QString, QString>> cases = {
        {OWN::ownAchternaamKommaVoornaam, "Van den Broeck-Dupré, Éline Marie", "Çelik, Zoë"},
        {OWN::ownAchternaamKommaRoepnaam, "Van den Broeck-Dupré, Lien", "Çelik, Zoë"},
        {OWN::ownAchternaamVoornaam, "Van den Broeck-Dupré Éline Marie", "Çelik Zoë"},
        {OWN::ownAchternaamRoepnaam, "Van den Broeck-Dupré Lien", "Çelik Zoë"},
        {OWN::ownVoornaamAchternaam, "Éline Marie Van den Broeck-Dupré", "Zoë Çelik"},
        {OWN::ownRoepnaamAchternaam, "Lien Van den Broeck-Dupré", "Zoë Çelik"},
    };
    for (const auto& [pattern, withRoep, without] : cases) {
        EXPECT_EQ(Make(p, OGN::ognVoornaamPuntAchternaam, pattern).DisplayName(), withRoep) << int(pattern);
        EXPECT_EQ(Make(noRoep, OGN::ognVoornaamPuntAchternaam, pattern).DisplayName(), without) << int(pattern);
    }

    TOfficeUserData u = Make(noRoep, OGN::ognVoornaamPuntAchternaam);
    EXPECT_EQ(u.Username(), "zoe.celik");
    EXPECT_EQ(u.UserPrincipalName(), "zoe.celik@school.be");
    u.SetUsername(QStringLiteral("zoe.celik2"));
    EXPECT_EQ(u.UserPrincipalName(), "zoe.celik2@school.be");
    EXPECT_EQ(u.MailNickname(), "zoe.celik");
}

// --- group and team records -----------------------------------------------------------------------

namespace {

// A group row with the given columns; std::nullopt stores a null.
struct GroupRow
{
    TDataSet ds;

    GroupRow(const std::vector<std::pair<QString, TFieldType>>& columns,
             const std::vector<std::optional<QVariant>>& values)
    {
        for (const auto& [name, type] : columns)
            ds.FieldDefs().Add(name, type, type == TFieldType::ftString ? 60 : 0);
        ds.CreateDataSet();
        ds.Append();
        for (size_t i = 0; i < columns.size(); ++i)
            if (values[i])
                ds.FieldByName(columns[i].first)->SetValue(*values[i]);
        ds.Post();
    }
};

const std::vector<std::pair<QString, TFieldType>> AllColumns = {
    {"OGR_OMSCHRIJVING", TFieldType::ftString}, {"OGR_NICKNAME", TFieldType::ftString},
    {"MODERATOR", TFieldType::ftString},        {"OGR_GROEPTYPE", TFieldType::ftInteger},
    {"MODERATORSTATUS", TFieldType::ftInteger}, {"OGR_ID", TFieldType::ftInteger},
    {"OGR_GELDIGVAN", TFieldType::ftDate},      {"OGR_GELDIGTOT", TFieldType::ftDate},
    {"OGR_INGVAK_FK", TFieldType::ftInteger},   {"OGR_SCHOOLJAAR_FK", TFieldType::ftInteger},
    {"IV_OFFICIEELVAK_FK", TFieldType::ftInteger}, {"OGR_FLAGS", TFieldType::ftInteger},
    {"SJ_GELDIGTOT", TFieldType::ftDate},       {"SJ_CODE", TFieldType::ftString},
};

} // namespace

TEST(QumoO365Group, FullRow)
{
    GroupRow row(AllColumns, {QVariant("3A_leerlingen"), QVariant("3A_leerlingen"), QVariant("guid-1"), QVariant(5),
                              QVariant(3), QVariant(88), QVariant(QDate(2025, 9, 1)), QVariant(QDate(2026, 6, 30)),
                              QVariant(17), QVariant(2), QVariant(44), QVariant(0b1011), QVariant(QDate(2026, 8, 31)),
                              QVariant("2025")});
    TQumoO365GroupFieldMap map(&row.ds);
    TQumoTeam team;
    team.LoadFromMap(map);
    EXPECT_EQ(team.DisplayName(), "3A_leerlingen");
    EXPECT_EQ(team.MailNickName(), "3A_leerlingen");
    EXPECT_EQ(team.ModeratorGUID(), "guid-1");
    EXPECT_EQ(team.Groeptype(), G::OGTUnifiedKlasLL);
    EXPECT_EQ(team.ModeratorStatus(), TOfficeIDStatusObject::OSOCreated);
    EXPECT_EQ(team.OGRID(), 88);
    EXPECT_TRUE(team.HasVan());
    EXPECT_EQ(team.Van(), QDate(2025, 9, 1));
    EXPECT_TRUE(team.HasTot());
    EXPECT_EQ(team.Tot(), QDate(2026, 6, 30));
    EXPECT_EQ(team.IngVakID(), 17);
    EXPECT_TRUE(team.HasIngVak());
    EXPECT_EQ(team.SchoolJaarID(), 2);
    EXPECT_TRUE(team.HasSchooljaarID());
    EXPECT_EQ(team.OffVakID(), 44);
    EXPECT_TRUE(team.ArchivedTeam());
    EXPECT_TRUE(team.NewTeamsAPi());
    EXPECT_TRUE(team.NameChanged());
    EXPECT_FALSE(team.CreateKanalen());
    EXPECT_EQ(team.Schooljaar(), 2025);
    EXPECT_EQ(team.SchooljaarGeldigTot(), QDate(2026, 8, 31));
}

TEST(QumoO365Group, NullsZerosAndMissingColumnsGiveTheDefaults)
{
    // Every column present but null.
    GroupRow nulls(AllColumns, std::vector<std::optional<QVariant>>(AllColumns.size()));
    // Only a few columns, with zeros where ids go.
    GroupRow zeros({{"OGR_ID", TFieldType::ftInteger},
                    {"OGR_INGVAK_FK", TFieldType::ftInteger},
                    {"IV_OFFICIEELVAK_FK", TFieldType::ftInteger},
                    {"OGR_SCHOOLJAAR_FK", TFieldType::ftInteger}},
                   {QVariant(9), QVariant(0), QVariant(-3), QVariant(0)});
    for (TDataSet* ds : {&nulls.ds, &zeros.ds}) {
        TQumoO365GroupFieldMap map(ds);
        TQumoTeam g;
        g.LoadFromMap(map);
        EXPECT_EQ(g.DisplayName(), "");
        EXPECT_EQ(g.ModeratorGUID(), "");
        EXPECT_EQ(g.Groeptype(), G::OGTInvalid);
        EXPECT_EQ(g.ModeratorStatus(), TOfficeIDStatusObject::OSONew);
        EXPECT_FALSE(g.HasVan());
        EXPECT_FALSE(g.HasTot());
        EXPECT_FALSE(g.Van().isValid());
        EXPECT_EQ(g.IngVakID(), -1);
        EXPECT_FALSE(g.HasIngVak());
        EXPECT_EQ(g.OffVakID(), -1);
        EXPECT_FALSE(g.HasSchooljaarID());
        EXPECT_EQ(g.OGRFlags(), 0);
        EXPECT_EQ(g.Schooljaar(), -1);
        EXPECT_FALSE(g.SchooljaarGeldigTot().isValid());
        EXPECT_FALSE(g.IsOudTeam());
    }
    TQumoO365GroupFieldMap nullMap(&nulls.ds);
    TQumoO365Group g;
    g.LoadFromMap(nullMap);
    EXPECT_EQ(g.OGRID(), -1);
    EXPECT_EQ(g.SchoolJaarID(), -1);
    TQumoO365GroupFieldMap zeroMap(&zeros.ds);
    g.LoadFromMap(zeroMap);
    EXPECT_EQ(g.OGRID(), 9);
    // A school year id is kept as read; only a positive one counts as given.
    EXPECT_EQ(g.SchoolJaarID(), 0);
    EXPECT_NE(nullMap.Groeptype(), nullptr);
    EXPECT_EQ(zeroMap.Groeptype(), nullptr);
}

TEST(QumoO365Group, UnknownKindIsInvalid)
{
    GroupRow row({{"OGR_GROEPTYPE", TFieldType::ftInteger}}, {QVariant(99)});
    TQumoO365GroupFieldMap map(&row.ds);
    TQumoO365Group g;
    g.LoadFromMap(map);
    EXPECT_EQ(g.Groeptype(), G::OGTInvalid);
}

TEST(QumoTeam, OldTeamsAndChannels)
{
    const int thisYear = Dbchecks::GetSchooljaarFrom(QDate::currentDate());
    const auto team = [](const std::optional<QVariant>& code, int flags) {
        auto row = std::make_unique<GroupRow>(
            std::vector<std::pair<QString, TFieldType>>{{"SJ_CODE", TFieldType::ftString},
                                                        {"OGR_FLAGS", TFieldType::ftInteger}},
            std::vector<std::optional<QVariant>>{code, QVariant(flags)});
        TQumoO365GroupFieldMap map(&row->ds);
        auto t = std::make_unique<TQumoTeam>();
        t->LoadFromMap(map);
        return t;
    };
    EXPECT_TRUE(team(QVariant(QString::number(thisYear - 1)), 0)->IsOudTeam());
    EXPECT_FALSE(team(QVariant(QString::number(thisYear)), 0)->IsOudTeam());
    EXPECT_FALSE(team(QVariant(QString::number(thisYear + 1)), 0)->IsOudTeam());
    EXPECT_FALSE(team(std::nullopt, 0)->IsOudTeam());

    EXPECT_TRUE(team(std::nullopt, 0b0110)->CreateKanalen());
    EXPECT_TRUE(team(std::nullopt, 0b1111)->CreateKanalen());
    EXPECT_FALSE(team(std::nullopt, 0b0010)->CreateKanalen());
    EXPECT_FALSE(team(std::nullopt, 0b0100)->CreateKanalen());
    EXPECT_FALSE(team(std::nullopt, 0)->CreateKanalen());
}
