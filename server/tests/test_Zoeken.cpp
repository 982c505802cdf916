// The searches of staff members and pupils, the lists behind the pickers,
// the search columns the server keeps beside a name and the job that adds a
// municipality abroad, on the demo school.

#include "Serverfixture.h"

#include "jobs/Gemeentejobs.h"
#include "rtl/Namekeys.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Reduces the server's answers to plain lists that one EXPECT_EQ can compare. It keeps no state of
// its own: both helpers go through the Session of the base fixture, so they see what the test
// wrote just before.
class ZoekenTest : public ServerTest
{
protected:
    // Gives one text per row, in the order of the server: the value of `field` when given,
    // otherwise surname and first name, as in "Peeters Lotte". `query` chooses between a named
    // query (OpenQuery) and a provider (GetRecords); the entries whose names start with DSP need
    // false here.
    QStringList Names(const QString& entry, const TParamValues& params, bool query = true, const char* field = nullptr)
    {
        const TDataPacket packet = query ? Session->OpenQuery(entry, params) : Session->GetRecords(entry, params);
        QStringList names;
        for (int row = 0; row < packet.Rows.size(); ++row) {
            if (field) {
                names << Value(packet, row, QString::fromLatin1(field)).toString();
                continue;
            }
            // The packet itself tells staff from pupils: with a PS_NAAM column the PS_ names are
            // read, without it the LL_ names.
            const bool staff = FieldIndex(packet, QStringLiteral("PS_NAAM")) >= 0;
            names << Value(packet, row, staff ? QStringLiteral("PS_NAAM") : QStringLiteral("LL_NAAM")).toString() + u' '
                         + Value(packet, row, staff ? QStringLiteral("PS_VOORNAAM") : QStringLiteral("LL_VOORNAAM"))
                               .toString();
        }
        return names;
    }

    // The first row of a statement as a list of its columns; further rows are ignored. Without a
    // row the list is empty, so .at(0) is for statements that surely give one, such as SELECT
    // COUNT(*).
    QVariantList Row(const QString& sql)
    {
        QSqlQuery q = Session->Exec(sql);
        QVariantList values;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i);
        return values;
    }
};

// The expected sound code, as an int inside a QVariant so that it compares with a database value
// and can serve as a search parameter. It comes from Namekeys itself: the tests check that columns
// and searches follow the code, and pairs such as Pieters and Peeters check that two spellings
// share one.
QVariant SoundEx(const char* name)
{
    return int(Namekeys::SoundEx(QString::fromUtf8(name)));
}

} // namespace

// --- the search columns beside a name

TEST_F(ZoekenTest, SortAndSoundExColumnsFollowEveryWriteOfAName)
{
    // The demo's rows have them: a search on what sounds like "Pieters"
    // finds Lotte Peeters.
    EXPECT_EQ(Row(QStringLiteral("SELECT LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM FROM LEERLING WHERE LL_ID = 1")),
              (QVariantList{SoundEx("Pieters"), SoundEx("Lotte")}));

    // A new pupil through the pupils' provider, whatever sort form it sends.
    const qint64 id = Session->GetNewID(QStringLiteral("DSPLeerlingen"));
    const TApplyResult inserted = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Insert(Params({{"LL_ID", id}, {"LL_NAAM", QString::fromUtf8("D'Hondt-Dupré")}, {"LL_VOORNAAM", "Noé"},
                        {"LL_NAAMSORT", "verkeerd"}}))},
        0);
    // Stops here on failure, because the rest of the test reads and changes this pupil.
    ASSERT_EQ(inserted.Applied, 1);
    const QString sql = QStringLiteral(
        "SELECT LL_NAAMSORT, LL_VOORNAAMSORT, LL_SOUNDEXNAAM, LL_SOUNDEXVOORNAAM FROM LEERLING WHERE LL_ID = %1");
    // The sort form is lower case without accents, spaces or punctuation: "D'Hondt-Dupré" gives
    // "dhondtdupre", and the "verkeerd" that was sent is gone.
    EXPECT_EQ(Row(sql.arg(id)), (QVariantList{QStringLiteral("dhondtdupre"), QStringLiteral("noe"),
                                              SoundEx("D'Hondt-Dupré"), SoundEx("Noé")}));

    // A statement that changes the name (a job's path) and one that spoils
    // a search column: the columns follow the name again.
    Session->Exec(QStringLiteral("UPDATE LEERLING SET LL_NAAM = 'Van Damme' WHERE LL_ID = %1").arg(id));
    // Writes the search column alone and leaves the name as it is; the code of "Noé" must come
    // back instead of the 0.
    Session->Exec(QStringLiteral("UPDATE LEERLING SET LL_SOUNDEXVOORNAAM = 0 WHERE LL_ID = %1").arg(id));
    EXPECT_EQ(Row(sql.arg(id)), (QVariantList{QStringLiteral("vandamme"), QStringLiteral("noe"), SoundEx("Van Damme"),
                                              SoundEx("Noé")}));

    // Staff members the same way; an emptied name empties its columns.
    Session->Exec(QStringLiteral("INSERT INTO PERSONEEL (PS_ID, PS_NAAM, PS_VOORNAAM) VALUES (90, 'Maertens', 'Él')"));
    // The stored name is Maertens and the expected code that of Martens, so this also shows that
    // both spellings are found by one search.
    EXPECT_EQ(Row(QStringLiteral("SELECT PS_NAAMSORT, PS_SOUNDEXNAAM, PS_VOORNAAMSORT FROM PERSONEEL WHERE PS_ID = 90")),
              (QVariantList{QStringLiteral("maertens"), SoundEx("Martens"), QStringLiteral("el")}));
    Session->Exec(QStringLiteral("UPDATE PERSONEEL SET PS_VOORNAAM = '' WHERE PS_ID = 90"));
    // The sound code of an emptied name is 0, not what was left of "Él".
    EXPECT_EQ(Row(QStringLiteral("SELECT PS_VOORNAAMSORT, PS_SOUNDEXVOORNAAM FROM PERSONEEL WHERE PS_ID = 90")),
              (QVariantList{QString(""), 0}));
}

// --- the searches

TEST_F(ZoekenTest, PupilSearchFiltersOnlyOnTheCriteriaGiven)
{
    struct Case
    {
        const char* What;
        TParamValues Params;
        QStringList Expected;
    };
    // Criteria given together must all hold: "van" alone finds two pupils, with LL_ID 14 just one
    // of them. NAAMSORT compares the whole sort name, the parameters ending in DEEL a part of it
    // at any place: "e" finds Ella, but also Warre and Kobe, where it comes last.
    const Case cases[] = {
        {"sound-alike name", Params({{"SOUNDEXNAAM", SoundEx("Pieters")}}), {"Peeters Lotte"}},
        {"sound-alike first name", Params({{"SOUNDEXVOORNAAM", SoundEx("Noor")}}), {"Aerts Nore", "Maes Noor"}},
        {"whole sort name", Params({{"NAAMSORT", "vandamme"}}), {"Van Damme Zita"}},
        {"part of the sort name", Params({{"NAAMSORTDEEL", "van"}}), {"Van Damme Zita", "Van den Broeck Warre"}},
        {"name and id", Params({{"NAAMSORTDEEL", "van"}, {"LL_ID", 14}}), {"Van den Broeck Warre"}},
        {"birth date", Params({{"GEBOORTEDATUM", QDate(2013, 9, 14)}}), {"Mertens Fien"}},
        {"birth year and first name", Params({{"GEBOORTEJAAR", 2012}, {"VOORNAAMSORTDEEL", "e"}}),
         {"Vermeulen Ella", "Van den Broeck Warre", "Verstraete Hanne", "Aerts Nore", "Pauwels Kobe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A copy, since the case is const and sorting changes the list. Both sides are sorted
        // because the order of the search is not tested here; a pupil found twice still fails, as
        // the lists then differ in length.
        QStringList expected = c.Expected;
        QStringList found = Names(QStringLiteral("ZoekLeerling"), c.Params);
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
    // Nothing asked: every pupil, once, with the official address.
    const TDataPacket all = Session->OpenQuery(QStringLiteral("ZoekLeerling"), {});
    EXPECT_EQ(all.Rows.size(), 40); // the pupils and the adult-education participants
    const TDataPacket noor = Session->OpenQuery(QStringLiteral("ZoekLeerling"), Params({{"LL_ID", 3}}));
    // Value reads row 0 below, so the test stops here unless there is exactly one row.
    ASSERT_EQ(noor.Rows.size(), 1);
    EXPECT_EQ(Value(noor, 0, QStringLiteral("LA_STRAATBUS")).toString(), QStringLiteral("A"));
    EXPECT_EQ(Value(noor, 0, QStringLiteral("GM_DEELGEMEENTE")).toString(), QStringLiteral("Gent"));
}

TEST_F(ZoekenTest, StaffSearchListsEachStaffMemberOnceWithTheOfficialAddress)
{
    // Katrien Van Acker has an official and a mail address.
    const TDataPacket all = Session->OpenQuery(QStringLiteral("ZoekPersoneelslid"), {});
    // Joining the addresses without choosing the official one would list Katrien twice and give
    // more than 6 rows.
    ASSERT_EQ(all.Rows.size(), 6);
    const TDataPacket katrien = Session->OpenQuery(QStringLiteral("ZoekPersoneelslid"), Params({{"NAAMSORT", "vanacker"}}));
    ASSERT_EQ(katrien.Rows.size(), 1);
    EXPECT_EQ(Value(katrien, 0, QStringLiteral("PA_STRAAT")).toString(), QStringLiteral("Lindenlaan"));
    EXPECT_EQ(Value(katrien, 0, QStringLiteral("GM_POSTNUMMER")).toString(), QStringLiteral("9030"));

    EXPECT_EQ(Names(QStringLiteral("ZoekPersoneelslid"), Params({{"SOUNDEXNAAM", SoundEx("Maertens")}})),
              QStringList{"Martens Sofie"});
    EXPECT_EQ(Names(QStringLiteral("ZoekPersoneelslid"), Params({{"GEBOORTEJAAR", 1976}})),
              QStringList{"De Wilde Bart"});
    // Each criterion alone finds somebody, Martens Sofie and De Wilde Bart. Together they find
    // nobody, which shows that they are combined with "and", not "or".
    EXPECT_TRUE(Names(QStringLiteral("ZoekPersoneelslid"),
                      Params({{"SOUNDEXNAAM", SoundEx("Maertens")}, {"GEBOORTEJAAR", 1976}}))
                    .isEmpty());
}

TEST_F(ZoekenTest, WholeDatabaseSearchJoinsEnrolmentsOnlyForTheirCriteria)
{
    struct Case
    {
        const char* What;
        TParamValues Params;
        int Rows;
    };
    // The counts also catch repeated rows: a join with the enrolments that nobody asked for would
    // list a pupil once per enrolment and exceed 40. The day narrows the enrolments, from 12
    // pupils of school 1 to the 6 enrolled on 1 October 2026. Case makes no difference ("6a",
    // "PEETERS"), but a whole name must match completely: "Peet" finds 0.
    const Case cases[] = {
        {"nothing asked: each pupil and participant once", {}, 40},
        {"school 1 on a day after the first year", Params({{"SC_ID", 1}, {"WERKDATUM", QDate(2026, 10, 1)}}), 6},
        {"school 1, also who left", Params({{"SC_ID", 1}}), 12},
        {"class code in other case, two school years", Params({{"KL_CODE", "6a"}}), 12},
        {"class code and school", Params({{"KL_CODE", "1"}, {"SC_ID", 2}, {"WERKDATUM", QDate(2025, 10, 1)}}), 8},
        {"a parent's name contained", Params({{"OUDERNAAMDEEL", "vermeul"}}), 2},
        {"a parent's whole name", Params({{"OUDERNAAM", "PEETERS"}}), 1},
        {"a parent's whole first name", Params({{"OUDERVOORNAAM", "sara"}}), 2},
        {"part of a name is no whole name", Params({{"OUDERNAAM", "Peet"}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Session->OpenQuery(QStringLiteral("SearchLeerling"), c.Params).Rows.size(), c.Rows);
    }
    const TDataPacket lotte = Session->OpenQuery(QStringLiteral("SearchLeerling"), Params({{"LL_ID", 1}}));
    ASSERT_EQ(lotte.Rows.size(), 1);
    EXPECT_EQ(Value(lotte, 0, QStringLiteral("LL_GEBOORTEGEMEENTE")).toString(), QStringLiteral("Gent"));
    // The mother's own surname, not the Peeters of her child.
    EXPECT_EQ(Value(lotte, 0, QStringLiteral("LL_MOEDERNAAM")).toString(), QStringLiteral("Claes"));
}

TEST_F(ZoekenTest, SiblingListsNeverHoldThePupilItself)
{
    // LL_ID works the other way round than in ZoekLeerling: there it keeps pupil 14 alone, here it
    // leaves him out. Of the two names with "van", Van Damme Zita remains.
    EXPECT_EQ(Names(QStringLiteral("InschrWSelectBroerZus"), Params({{"NAAMSORTDEEL", "van"}, {"LL_ID", 14}})),
              QStringList{"Van Damme Zita"});
    // Without LL_ID there is nobody to leave out and both stay.
    EXPECT_EQ(Names(QStringLiteral("InschrWSelectBroerZus"), Params({{"NAAMSORTDEEL", "van"}})).size(), 2);
    // Recorded from Seppe's side, listed from both.
    EXPECT_EQ(Names(QStringLiteral("DSPSelectBroerZus"), Params({{"LL_ID", 6}}), false), QStringList{"Vermeulen Ella"});
    // The reverse of the line above: 6 is Seppe and 13 is Ella, and each gets the other although
    // one link is recorded.
    EXPECT_EQ(Names(QStringLiteral("DSPSelectBroerZus"), Params({{"LL_ID", 13}}), false), QStringList{"Willems Seppe"});
    EXPECT_TRUE(Names(QStringLiteral("DSPSelectBroerZus"), Params({{"LL_ID", 1}}), false).isEmpty());

    // A registration's candidates: born on the day, or with the number
    // unless the number was refused.
    EXPECT_EQ(Names(QStringLiteral("DSPInschrWLeerlingInschrijf"), Params({{"Geboortedatum", QDate(2014, 3, 12)}}), false),
              QStringList{"Peeters Lotte"});
    EXPECT_EQ(Names(QStringLiteral("DSPInschrWLeerlingInschrijf"), Params({{"Rijksregnr", "14031200246"}}), false),
              QStringList{"Peeters Lotte"});
    // The refusal takes the number away as a criterion, and no birth date is given. The list must
    // then be empty, not hold all pupils.
    EXPECT_TRUE(
        Names(QStringLiteral("DSPInschrWLeerlingInschrijf"), Params({{"Rijksregnr", "14031200246"}, {"WeigertRR", "+"}}), false)
            .isEmpty());
}

TEST_F(ZoekenTest, StaffInServiceFollowsInstitutionGoverningBodyAndDate)
{
    // Ann Smets left the primary school in 2020.
    Session->Exec(QStringLiteral("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, "
                                 "DV_VAN, DV_TOT) VALUES (50, 5, 1, 1, '2010-09-01', '2020-06-30')"));
    struct Case
    {
        const char* Provider;
        TParamValues Params;
        int Rows;
    };
    // The contract added above runs from 1 September 2010 to 30 June 2020, so Ann counts on 1
    // October 2015 (4) but not on 1 October 2025 (3). Without a day, former staff count too (4),
    // unless Actief is "+" (3). A null IS_ID lifts the limit to one institution and gives all 6.
    const Case cases[] = {
        {"DSPSelectHuidigPersoneelInDienst", Params({{"IS_ID", 1}, {"WerkDatum", QDate(2025, 10, 1)}}), 3},
        {"DSPSelectHuidigPersoneelInDienst", Params({{"IS_ID", 1}, {"WerkDatum", QDate(2015, 10, 1)}}), 4},
        {"DSPSelectHuidigPersoneelInDienst", Params({{"IS_ID", 1}}), 4},
        {"DSPSelectHuidigPersoneelInDienst", Params({{"IS_ID", 1}, {"Actief", "+"}}), 3},
        {"DSPSelectHuidigPersoneelInDienst", Params({{"IS_ID", QVariant()}, {"WerkDatum", QDate(2025, 10, 1)}}), 6},
        {"DSPSelectHuidigPersoneelInDienstIM", Params({{"IS_ID", 1}, {"WerkDatum", QDate(2025, 10, 1)}}), 6},
        {"DSPBrowsePersoneelIM", Params({{"IM_ID", 1}, {"Actief", "+"}}), 6},
        {"DSPBrowsePersoneelIM", Params({{"IM_ID", 2}}), 0},
        // The demo's school group holds the schools of every staff member.
        {"DSPBrowsePersoneelSG", Params({{"SG_ID", 1}}), 6},
        {"DSPBrowsePersoneelSG", Params({{"SG_ID", 2}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Provider);
        EXPECT_EQ(Session->GetRecords(QString::fromLatin1(c.Provider), c.Params).Rows.size(), c.Rows);
    }
    const TDataPacket contracten = Session->GetRecords(QStringLiteral("DSPSelectDienstVerband"), Params({{"PS_ID", 1}}));
    // Column keeps the order of the rows, so the order of the contracts is tested as well.
    EXPECT_EQ(Column(contracten, QStringLiteral("IS_CODE")), (QStringList{"BAZ", "SMZ"}));
    // Institution numbers are text: as numbers they would lose their leading zero.
    EXPECT_EQ(Column(contracten, QStringLiteral("SC_INSTELLINGSNUMMER")), (QStringList{"012345", "023456"}));
}

// --- job 245

TEST_F(ZoekenTest, ForeignMunicipalityIsAddedOnlyForAnOfficialCountry)
{
    using Gemeentejobs::JobBuitenlandseGemeenteToevoegen;
    // Runs the job without a preparation, hence job ID -1, and returns its answer: an empty text
    // when the municipality was added, otherwise "F" followed by the reason. The order of the four
    // values is what the job expects.
    const auto add = [this](qint64 id, const char* naam, const char* postcode, int land) {
        return Session->ExecuteJob(JobBuitenlandseGemeenteToevoegen, -1,
                                   QVariantList{id, QString::fromUtf8(naam), QString::fromUtf8(postcode), land});
    };
    const qint64 id = Session->GetNewID(QStringLiteral("DSPGemeente"));
    EXPECT_EQ(add(id, "Köln", "50667", 4), QString());
    // The last three columns are not in the job data: the job fills them in itself, with the
    // session's user as the one who made the change.
    EXPECT_EQ(Row(QStringLiteral("SELECT GM_DEELGEMEENTE, GM_POSTNUMMER, GM_LAND_FK, GM_NISCODE, GM_RECORDTYPE, "
                                 "GM_VERANDERDDOOR FROM GEMEENTE WHERE GM_ID = %1")
                      .arg(id)),
              (QVariantList{QString::fromUtf8("Köln"), QStringLiteral("50667"), 4, QStringLiteral("00103"),
                            QStringLiteral("E"), QStringLiteral("admin")}));
    const TDataPacket metLand = Session->GetRecords(QStringLiteral("DSPSelectGemeenteLand"), {});
    EXPECT_TRUE(Column(metLand, QStringLiteral("GM_DEELGEMEENTE")).contains(QString::fromUtf8("Köln")));

    // Refusals the user reads: "F" and the reason; nothing is added.
    const int before = Row(QStringLiteral("SELECT COUNT(*) FROM GEMEENTE")).at(0).toInt();
    struct Case
    {
        const char* Naam;
        const char* Postcode;
        int Land;
        const char* Reason;
    };
    // Spaces alone count as no name. The postcode must be new within its country, whatever the
    // name: "Keulen" is refused because Köln was added above with 50667 in country 4, so that case
    // depends on the first call.
    const Case cases[] = {
        {"  ", "1000", 4, "FDe naam van de gemeente is verplicht."},
        {"Bonn", "", 4, "FDe postcode van de gemeente is verplicht."},
        {"Brussel", "1000", 1, "FAan het land België kunnen geen gemeentes toegevoegd worden."},
        {"Ergens", "1", 6, "FAan het land Onbepaald kunnen geen gemeentes toegevoegd worden."},
        {"Thuis", "1", 7, "FAan het land Eigen land van de school kunnen geen gemeentes toegevoegd worden."},
        {"Keulen", "50667", 4, "FDe postcode 50667 bestaat reeds in Duitsland."},
        {"Nergens", "1", 99, "FHet land met ID 99 bestaat niet."},
    };
    // A new ID for each case, so that the refusal comes from the rule under test and not from an
    // ID already in use.
    for (const Case& c : cases)
        EXPECT_EQ(add(Session->GetNewID(QStringLiteral("DSPGemeente")), c.Naam, c.Postcode, c.Land),
                  QString::fromUtf8(c.Reason));
    EXPECT_EQ(Row(QStringLiteral("SELECT COUNT(*) FROM GEMEENTE")).at(0).toInt(), before);
    // Name, postcode and country would do here, but the ID is Köln's. That is raised as a server
    // error, not returned as an "F" text.
    EXPECT_SERVER_ERROR(add(id, "Bonn", "53111", 4), "bestaat reeds");

    // Adding takes the rights of the municipalities' screen.
    AddUser(QStringLiteral("secretariaat"), {{"TLeerlingBrowseForm", 15}});
    auto user = UserSession(QStringLiteral("secretariaat"));
    // This user is already refused an ID, so the next call takes a fixed 500 to show that the job
    // checks the rights itself.
    EXPECT_SERVER_ERROR(user->GetNewID(QStringLiteral("DSPGemeente")), "Onvoldoende rechten");
    EXPECT_SERVER_ERROR(user->ExecuteJob(JobBuitenlandseGemeenteToevoegen, -1, QVariantList{500, "Bonn", "53111", 4}),
                        "rechten");
}
