// What a session reads after the login (its rights with those of its
// profiles, its values, contracts and the Discimus settings), and the rule
// that keeps a user to the pupils and staff of his own institutions on
// every write, whichever way the write comes.

#include "Serverfixture.h"

#include <QSqlQuery>

#include <functional>

namespace {

// The message of the first refused row; empty when every row went in.
QString Apply(TEmbeddedSession& session, const char* provider, const QList<TUpdateRecord>& delta)
{
    // A breach of the institution rule comes back as an entry in the result's Errors, so its text
    // is returned here. An EServerError thrown by the call is not caught; the missing form right
    // further down arrives that way and is tested with EXPECT_SERVER_ERROR.
    const TApplyResult result = session.ApplyUpdates(QString::fromLatin1(provider), {}, delta, 0);
    return result.Errors.isEmpty() ? QString() : result.Errors.constFirst().Message;
}

// Runs the call and gives the text of the EServerError it throws, or an empty string when it
// returns normally. Other exceptions pass through and fail the test. Named commands need this, as
// they refuse by throwing instead of through a result.
QString Refusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EServerError& e) {
        return e.Message();
    }
    return {};
}

// Two sessions work side by side: the inherited Session arranges the data and reads back what was
// stored, while Jan makes the writes under test.
class SessieDataTest : public ServerTest
{
protected:
    // The order counts: the user must exist before the staff row can point to him, and his session
    // opens last, with rights, link and rule in place. The table test below also calls this by
    // hand, so it has to stand being run again.
    void SetUp() override
    {
        ServerTest::SetUp();
        // Jan is Bart De Wilde, staff member 2, whose only contract is in
        // institution 1 (the primary school).
        AddUser(QStringLiteral("jan"), {{"TLeerlingBrowseForm", 15},
                                        {"TInUitschrijvingForm", 15},
                                        {"TLoopbaanForm", 15},
                                        {"TLeerlingFicheForm", 15},
                                        {"TPersoneelBrowseForm", 15}});
        // The link from user to staff member is what gives Jan an institution, through that
        // member's contract. If the name were not found, the subquery would give NULL and leave
        // him unlinked without an error.
        Session->Exec(QStringLiteral("UPDATE PERSONEEL SET PS_USER_FK = (SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'jan') "
                                     "WHERE PS_ID = 2"));
        Restrict(true);
        Jan = UserSession(QStringLiteral("jan"));
    }

    // The database keeps users to their own institutions, or not.
    void Restrict(bool on)
    {
        // One switch for both rules: LLBAES holds for pupils and PSBAES for staff, so a test
        // cannot turn off just one of them with this.
        Session->Exec(QStringLiteral("UPDATE PARMTAB SET P_EXTRA = :N WHERE P_TYPE = 'DBPAR' AND P_CODE IN ('LLBAES', 'PSBAES')"),
                      Params({{"N", on ? QStringLiteral("1") : QStringLiteral("0")}}));
    }

    void SetValue(const char* name, const QString& value)
    {
        // Clearing the name first makes a second call replace the value instead of adding a row
        // beside it. The delete goes by name alone and so takes the value from other users too.
        Session->Exec(QStringLiteral("DELETE FROM GEBRUIKERWAARDE WHERE GW_NAAM = :N"), Params({{"N", name}}));
        Session->Exec(QStringLiteral("INSERT INTO GEBRUIKERWAARDE (GW_GB_FK, GW_NAAM, GW_WAARDE) "
                                     "SELECT GB_ID, :N, :V FROM GEBRUIKER WHERE GB_NAAM = 'jan'"),
                      Params({{"N", name}, {"V", value}}));
    }

    // Reads through the administrator's session, so the answer does not depend on what Jan may
    // see. A missing pupil gives "<geen>", which keeps him apart from a pupil with an empty
    // address.
    QString Email(int pupil)
    {
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_EMAIL FROM LEERLING WHERE LL_ID = :ID"), Params({{"ID", pupil}}));
        return q.next() ? q.value(0).toString() : QStringLiteral("<geen>");
    }

    // Empty when the change went in, otherwise the refusal. The address written is the same each
    // time, so callers that want proof read it back with Email.
    QString ChangeEmail(TEmbeddedSession& session, int pupil)
    {
        return Apply(session, "DSPLeerlingen",
                     {Modify(Params({{"LL_ID", pupil}}), Params({{"LL_EMAIL", "nieuw@thuis.be"}}))});
    }

    std::unique_ptr<TEmbeddedSession> Jan;
};

// Both are compared with contains, so the server may put more text around them.
const char* const PupilRefused = "Onvoldoende rechten: deze leerling hoort niet bij een instelling";
const char* const StaffRefused = "Onvoldoende rechten: dit personeelslid hoort niet bij een instelling";

TEST_F(SessieDataTest, PupilWritesFollowTheInstitutionsOfTheUser)
{
    // Pupils 1 to 6 are in the primary school only, 13 to 16 in the
    // secondary school only, 7 to 12 went from the one to the other.
    struct TCase
    {
        const char* Name;
        // May be empty when the case needs nothing beyond SetUp. Calling an empty std::function
        // throws, hence the test for it in the loop.
        std::function<void()> Arrange;
        int Pupil;
        bool Allowed;
    };
    // Pupil 13 is refused by default, so each case that lets him through shows its own exemption
    // at work. "5,2" frees him because his institution 2 is in the list, whatever the 5 is; "2,x"
    // does not, although 2 can be read, because one bad entry voids the whole list.
    const TCase cases[] = {
        {"a pupil of his own school", {}, 1, true},
        {"a pupil of another school", {}, 13, false},
        {"a pupil of both schools", {}, 7, true},
        {"his value LLBAES 0 frees him", [this] { SetValue("LLBAES", QStringLiteral("0")); }, 13, true},
        {"LLBAES other than 0 does not", [this] { SetValue("LLBAES", QStringLiteral("1")); }, 13, false},
        {"the other school listed in LLISID", [this] { SetValue("LLISID", QStringLiteral("5,2")); }, 13, true},
        {"a broken LLISID lists nothing", [this] { SetValue("LLISID", QStringLiteral("2,x")); }, 13, false},
        {"the rule switched off", [this] { Restrict(false); }, 13, true},
        {"the rule's value named by the option row",
         [this] {
             // The description of the option row replaces the name under which the user's list is
             // looked up. The "2" stored next must count as a list of institutions, since as a
             // switch a value other than 0 would leave pupil 13 refused.
             Session->Exec(QStringLiteral("UPDATE PARMTAB SET P_OMSCHRIJVING = 'MIJNSCHOLEN' "
                                            "WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
             SetValue("MIJNSCHOLEN", QStringLiteral("2"));
         },
         13, true},
        {"a pupil also in a class of the unknown institution",
         [this] {
             // Class, group and career line go in this order because each names the row before it.
             // Pupil 14 would be refused like 13, but a class in institution 0 is enough to free
             // him.
             Session->Exec(QStringLiteral("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE) "
                                            "VALUES (90, 0, 1, 'X')"));
             Session->Exec(QStringLiteral("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE) VALUES (90, 90, 'X')"));
             Session->Exec(QStringLiteral("UPDATE LOOPBAAN SET LB_KLASGROEP_FK = 90 WHERE LB_ID = 14"));
         },
         14, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // GoogleTest has already run SetUp once for this test; running it again before each case
        // puts the rule back on after a case that switched it off.
        SetUp();
        if (c.Arrange)
            c.Arrange();
        // Read after Arrange and just before the write, so a refused case is compared with the
        // state the write met.
        const QString before = Email(c.Pupil);
        const QString refused = ChangeEmail(*Jan, c.Pupil);
        if (c.Allowed) {
            EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
            // An empty refusal is not enough: the stored address shows that the write really
            // happened.
            EXPECT_EQ(Email(c.Pupil), QStringLiteral("nieuw@thuis.be"));
        } else {
            EXPECT_TRUE(refused.contains(QString::fromUtf8(PupilRefused))) << refused.toStdString();
            EXPECT_EQ(Email(c.Pupil), before);
        }
    }
}

TEST_F(SessieDataTest, EveryWayToWriteAPupilIsChecked)
{
    // A named command.
    const QString command = Refusal([&] {
        Jan->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 13}, {"LL_EMAIL", "x@y.be"}}));
    });
    EXPECT_TRUE(command.contains(QString::fromUtf8(PupilRefused))) << command.toStdString();
    // The same command on his own pupil passes, so the refusal above comes from the pupil and not
    // from the command.
    EXPECT_TRUE(Refusal([&] {
                    Jan->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 1}, {"LL_EMAIL", "x@y.be"}}));
                }).isEmpty());
    EXPECT_EQ(Email(1), QStringLiteral("x@y.be"));

    // Career lines and enrolments of a pupil of another school.
    EXPECT_TRUE(Apply(*Jan, "DSPLoopbaan", {Delete(Params({{"LB_ID", 13}}))}).contains(QString::fromUtf8(PupilRefused)));
    EXPECT_TRUE(Apply(*Jan, "DSPLoopbaan", {Modify(Params({{"LB_ID", 13}}), Params({{"LB_KLASNUMMER", 3}}))})
                    .contains(QString::fromUtf8(PupilRefused)));
    // Moving his own pupil's line into a class of the other school.
    EXPECT_TRUE(Apply(*Jan, "DSPLoopbaan", {Modify(Params({{"LB_ID", 1}}), Params({{"LB_KLASGROEP_FK", 3}}))})
                    .contains(QString::fromUtf8(PupilRefused)));
    // The same career line with another field changed is accepted, so the refusal just before is
    // due to the class it was to move to. Both the present pupil and the new class are checked.
    EXPECT_TRUE(Apply(*Jan, "DSPLoopbaan", {Modify(Params({{"LB_ID", 1}}), Params({{"LB_KLASNUMMER", 4}}))}).isEmpty());

    // An enrolment in the other school is refused, one in his own school not.
    const TUpdateRecord inOther = Insert(Params({{"IU_LEERLING_FK", 1}, {"IU_SCHOOL_FK", 2},
                                                 {"IU_DATUMINSCHRIJVING", QDate(2027, 9, 1)}}));
    EXPECT_TRUE(Apply(*Jan, "DSPLeerlingInUit", {inOther}).contains(QString::fromUtf8(PupilRefused)));
    // The pair shows that an enrolment is judged by the school it names: pupil 1 is Jan's own but
    // may not go into school 2, while pupil 13 is not his and may still come into school 1.
    const TUpdateRecord inOwn = Insert(Params({{"IU_LEERLING_FK", 13}, {"IU_SCHOOL_FK", 1},
                                               {"IU_DATUMINSCHRIJVING", QDate(2027, 9, 1)}}));
    EXPECT_TRUE(Apply(*Jan, "DSPLeerlingInUit", {inOwn}).isEmpty());

    // A new pupil belongs to no institution yet.
    EXPECT_TRUE(Apply(*Jan, "DSPLeerlingen", {Insert(Params({{"LL_NAAM", "Nieuw"}, {"LL_VOORNAAM", "Kind"}}))}).isEmpty());

    // The administrator is never held.
    EXPECT_TRUE(ChangeEmail(*Session, 13).isEmpty());
}

TEST_F(SessieDataTest, StaffWritesFollowTheInstitutionsOfTheUser)
{
    const auto changeEmail = [&](int staff) {
        return Apply(*Jan, "DSPPersoneel", {Modify(Params({{"PS_ID", staff}}), Params({{"PS_EMAIL", "nieuw@school.be"}}))});
    };
    EXPECT_TRUE(changeEmail(2).isEmpty());                                       // himself, institution 1
    EXPECT_TRUE(changeEmail(1).isEmpty());                                       // Katrien: institutions 1 and 2
    EXPECT_TRUE(changeEmail(3).contains(QString::fromUtf8(StaffRefused)));      // Sofie: institution 2 only

    // Without an institution a staff member is free; institution 0 is no
    // exemption for staff.
    Session->Exec(QStringLiteral("INSERT INTO PERSONEEL (PS_ID, PS_NAAM, PS_VOORNAAM) VALUES (60, 'Vrij', 'Zonder')"));
    EXPECT_TRUE(changeEmail(60).isEmpty());
    // This contract takes staff member 60 from free to refused: he now has an institution, and 0
    // is not one of Jan's. A pupil in institution 0 goes free instead.
    Session->Exec(QStringLiteral("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK) "
                                 "VALUES (60, 60, 1, 0)"));
    EXPECT_TRUE(changeEmail(60).contains(QString::fromUtf8(StaffRefused)));

    // PSISID does for staff what LLISID does for pupils: listing 2 opens Sofie. Staff member 60,
    // in institution 0, is not covered by it and needs PSBAES 0, which lifts the rule for this
    // user altogether.
    SetValue("PSISID", QStringLiteral("2"));
    EXPECT_TRUE(changeEmail(3).isEmpty());
    SetValue("PSBAES", QStringLiteral("0"));
    EXPECT_TRUE(changeEmail(60).isEmpty());
}

TEST_F(SessieDataTest, AnAssignmentFollowsTheInstitutionOfItsContract)
{
    // SetUp gives Jan no right on this form. Without it a refusal could come from the missing
    // right instead of the contract's institution, so it is granted first and a new session opened
    // after it.
    Server->SetUserRights(QStringLiteral("jan"), QStringLiteral("TPersoneelOpdrachtenForm"), 15);
    Jan = UserSession(QStringLiteral("jan"));
    const auto changeHours = [&](int assignment) {
        return Apply(*Jan, "DSPOpdrachten", {Modify(Params({{"OP_ID", assignment}}), Params({{"OP_AANTALUREN", 10000}}))});
    };
    // Katrien works in both schools: her assignment in the primary school
    // may be changed, the one in Sint-Michiels not.
    EXPECT_TRUE(changeHours(1).isEmpty());
    // Jan may change Katrien's own row, as she also works in institution 1, yet not this
    // assignment: what counts is the institution of the contract it hangs on, not all those of the
    // staff member.
    EXPECT_TRUE(changeHours(101).contains(QString::fromUtf8(StaffRefused)));
    // Nor may it move there.
    EXPECT_TRUE(Apply(*Jan, "DSPOpdrachten", {Modify(Params({{"OP_ID", 1}}), Params({{"OP_DIENSTVERBAND_FK", 2}}))})
                    .contains(QString::fromUtf8(StaffRefused)));
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT OP_AANTALUREN, OP_DIENSTVERBAND_FK FROM OPDRACHT WHERE OP_ID IN (1, 101) "
                                               "ORDER BY OP_ID"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 10000);
    // Still contract 1, so the refused move left nothing behind, while the hours changed earlier
    // stayed.
    EXPECT_EQ(q.value(1).toInt(), 1);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 60000);
}

TEST_F(SessieDataTest, ASessionReadsItsOwnRightsValuesAndContracts)
{
    // Rights of a profile count on the server and are read by the session.
    Server->CreateProfile(QStringLiteral("Leerkracht"));
    Server->SetProfileRights(QStringLiteral("Leerkracht"), QStringLiteral("TDocumentenForm"), 1);
    // The right goes in as 17 and the session reads it back as 1: the 16 is left out of the rows
    // below.
    Server->SetProfileRights(QStringLiteral("Leerkracht"), QStringLiteral("TLeerlingBrowseForm"), 16 + 1);
    Server->AddUserToProfile(QStringLiteral("jan"), QStringLiteral("Leerkracht"));
    // Jan's session was opened before the profile existed and still gets its rights, so they are
    // read at the time of the call. A form held both ways gives two rows, 15 and 1, which are not
    // merged.
    const TDataPacket rights = Jan->GetRecords(QStringLiteral("DSPMijnProfielRechten"), {});
    QStringList rows;
    for (int i = 0; i < rights.Rows.size(); ++i)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(Value(rights, i, QStringLiteral("PR_PROFIELID")).toInt() == 0 ? QStringLiteral("eigen")
                                                                                        : QStringLiteral("profiel"))
                    .arg(Value(rights, i, QStringLiteral("PR_SLEUTEL")).toString())
                    .arg(Value(rights, i, QStringLiteral("PR_RECHTEN")).toInt());
    EXPECT_EQ(rows, (QStringList{"eigen TInUitschrijvingForm 15", "eigen TLeerlingBrowseForm 15",
                                 "eigen TLeerlingFicheForm 15", "eigen TLoopbaanForm 15",
                                 "eigen TPersoneelBrowseForm 15", "profiel TDocumentenForm 1",
                                 "profiel TLeerlingBrowseForm 1"}));
    // Piet has no rights of his own, so that he can read pupils and not change them rests wholly
    // on the profile's 1.
    AddUser(QStringLiteral("piet"));
    Server->AddUserToProfile(QStringLiteral("piet"), QStringLiteral("Leerkracht"));
    auto piet = UserSession(QStringLiteral("piet"));
    EXPECT_NO_THROW(piet->GetRecords(QStringLiteral("DSPLeerlingen"), {}));
    EXPECT_SERVER_ERROR(ChangeEmail(*piet, 1), "Onvoldoende rechten: wijzigen voor TLeerlingBrowseForm");

    // Values and contracts: his own only.
    SetValue("LLISID", QStringLiteral("2"));
    const TDataPacket values = Jan->GetRecords(QStringLiteral("DSPMijnWaarden"), {});
    EXPECT_EQ(Column(values, QStringLiteral("GW_NAAM")), QStringList{"LLISID"});
    EXPECT_TRUE(piet->GetRecords(QStringLiteral("DSPMijnWaarden"), {}).Rows.isEmpty());
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'jan'"));
    ASSERT_TRUE(q.next());
    const int janID = q.value(0).toInt();
    const TDataPacket contracts = Jan->GetRecords(QStringLiteral("DSPGetUserDienstVerband"), Params({{"U_ID", janID}}));
    EXPECT_EQ(Column(contracts, QStringLiteral("DV_ID")), QStringList{"3"});
    EXPECT_EQ(Column(contracts, QStringLiteral("IS_ID")), QStringList{"1"});
    EXPECT_EQ(Column(contracts, QStringLiteral("PS_ID")), QStringList{"2"});
    // Piet asks with Jan's id and gets nothing: the parameter does not open another user's
    // contracts.
    EXPECT_TRUE(piet->GetRecords(QStringLiteral("DSPGetUserDienstVerband"), Params({{"U_ID", janID}})).Rows.isEmpty());
    // The values are the managers': a user cannot give himself more.
    EXPECT_SERVER_ERROR(
        Apply(*Jan, "DSPGebruikerWaarden", {Insert(Params({{"GW_GB_FK", janID}, {"GW_NAAM", "LLBAES"}, {"GW_WAARDE", "0"}}))}),
        "Onvoldoende rechten");
}

TEST_F(SessieDataTest, DiscimusAnswerComesFromTheServersSettings)
{
    EXPECT_EQ(Jan->ServerInfoCall(2001, QStringLiteral("sessie")), QStringLiteral("Discimus=0\nDiscimusUrlLocation=0"));
    Server->SetServerSetting(QStringLiteral("Discimus"), QStringLiteral("1"));
    Server->SetServerSetting(QStringLiteral("DiscimusUrlLocation"), QStringLiteral("1"));
    // The same session gives the new values, so the answer is made from the settings at each call
    // and not kept from the login.
    EXPECT_EQ(Jan->ServerInfoCall(2001, {}), QStringLiteral("Discimus=1\nDiscimusUrlLocation=1"));
    Session->Exec(QStringLiteral("DELETE FROM SERVERINSTELLING WHERE SI_NAAM = 'Discimus'"));
    // A setting without a row drops out of the answer; it does not fall back to 0.
    EXPECT_EQ(Jan->ServerInfoCall(2001, {}), QStringLiteral("DiscimusUrlLocation=1"));
    EXPECT_SERVER_ERROR(Server->SetServerSetting(QStringLiteral(" "), QStringLiteral("1")), "heeft een naam nodig");
}

// The lists and counts are exact and mostly in order, so a row added to the demo data in one of
// these tables has to be added here too.
TEST_F(SessieDataTest, DemoSchoolHoldsWhatTheSessionReads)
{
    const auto rows = [&](const char* provider, const TParamValues& params = {}) {
        return Session->GetRecords(QString::fromLatin1(provider), params);
    };
    const TDataPacket colours = rows("DSPInstColorCodes");
    EXPECT_EQ(Column(colours, QStringLiteral("IS_ID")), (QStringList{"0", "1", "2", "7701", "7702", "33101", "95301"}));
    EXPECT_EQ(Column(colours, QStringLiteral("IS_CODE")).first(), QStringLiteral("?"));
    // The unknown institution is no school to choose.
    EXPECT_EQ(Column(rows("DSPSelectIS"), QStringLiteral("IS_ID")), (QStringList{"1", "2", "7701", "95301", "7702", "33101"}));
    // 2017 of the old decree, 2025, 2026 and the year after the work year.
    EXPECT_EQ(rows("DSPSelectSJ").Rows.size(), 4);
    // The sixteen roles of pupil tracking, the first four held by the demo's users.
    EXPECT_EQ(Column(rows("DSPLVSSelectRol"), QStringLiteral("LVR_CODE")).mid(0, 4), (QStringList{"LKR", "TIT", "ZORG", "DIR"}));
    EXPECT_EQ(rows("DSPLVSSelectRol").Rows.size(), 16);
    EXPECT_EQ(rows("DSPSelectBankPrefix").Rows.size(), 8);
    EXPECT_EQ(Column(rows("DSPNEWDBParams"), QStringLiteral("DBP_ID")), QStringList{"1"});
    EXPECT_EQ(Column(rows("ParmDropDown", Params({{"P_TYPE", "LLOO"}})), QStringLiteral("P_CODE")),
              (QStringList{"MOEDERVELD", "VADERVELD"}));
    EXPECT_EQ(Column(rows("ParmDropDown", Params({{"P_TYPE", "ATTQ"}})), QStringLiteral("P_CODE")),
              (QStringList{"A0", "A1", "A2", "A3"}));
    EXPECT_EQ(Column(rows("ParmDropDown", Params({{"P_TYPE", "DBPAR"}})), QStringLiteral("P_CODE")),
              (QStringList{"DIMPROD", "DIMTEST", "LLBAES", "LVSNIV", "MAGDAPROD", "MAGDATEST", "PLAFONFV", "PSBAES",
                           "TEAMVIEWERURL"}));
    // The assignment test leans on Katrien having these two contracts, one in each school.
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT COUNT(*) FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

} // namespace
