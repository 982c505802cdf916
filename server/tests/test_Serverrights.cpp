// Signed-in users with too few rights trying what they may not: every call
// is refused with the server's message and leaves the rows as they were.

#include "Serverfixture.h"

#include "Freeselect.h"
#include "jobs/Documentjobs.h"
#include "jobs/Builtinjobs.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

// Throws unless every row was applied, so that a refused row counts as a
// refused call.
void ApplyAll(TEmbeddedSession& session, const char* provider, const QList<TUpdateRecord>& delta,
              const TParamValues& params = {})
{
    // A refused row does not make this call throw; it is only listed in the result, which the next
    // lines turn into an exception.
    const TApplyResult result = session.ApplyUpdates(QString::fromLatin1(provider), params, delta, -1);
    // Only the first error is passed on, so with several rows in the delta the expected message
    // has to be that of the first refused one.
    if (!result.Errors.isEmpty())
        throw EServerError(result.Errors.constFirst().Message);
}

// The call must fail with a server error whose text holds the fragment.
void ExpectRefused(const std::function<void()>& call, const char* fragment)
{
    // Only EServerError counts as a refusal. An exception of another type leaves this function and
    // fails the test by itself.
    try {
        call();
        // Reached only when the call returned normally. The failure is not fatal, so the caller
        // still goes on to compare the rows and shows whether the call changed something.
        ADD_FAILURE() << "not refused";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(fragment))) << e.Message().toStdString();
    }
}

} // namespace

class ServerRightsTest : public ServerTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it sets up the session through which the rows below are inserted.
        ServerTest::SetUp();
        // A document with contents in the pupils' documents cabinet, and
        // service interruptions next to the gender codes.
        Session->Exec(QStringLiteral("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM) "
                                     "VALUES (900, 3, 5, 'verslag.pdf')"));
        // Has the same document and cabinet number as the row above. Document 900 is the one that
        // the cabinet job asks for and that the listing for source 5 finds.
        Session->Exec(QStringLiteral("INSERT INTO DOCUMENTINHOUD (DI_DOCUMENT_ID, DI_KAST_FK, DI_DATA) "
                                     "VALUES (900, 3, X'25504446')"));
        Session->Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
                                     "VALUES (900, 'TPDO', '17', 'Loopbaanonderbreking', 'O')"));
    }

    // Every row of the tables a hostile call could reach, as one text.
    QString Snapshot()
    {
        // Each table gives its name on a line, then one line per row with a bar after each value.
        // Rows are ordered by the first column, so two snapshots of unchanged tables are equal
        // texts whatever order the database would choose.
        QString text;
        for (const char* table : {"LEERLING", "PARMTAB", "JOBDATA", "DOCUMENTEN", "DOCUMENTINHOUD", "FILEDATA",
                                  "PLATFORMLOG", "GENERATORS", "GEBRUIKERRECHT"}) {
            // PostgreSQL draws ids from sequences, which a rollback does not
            // turn back: a refused insert may use up an id there (never one
            // of another generator, never going back).
            const bool drawn = Testsupport::TestOnPostgres() && qstrcmp(table, "GENERATORS") == 0;
            // For the generators on PostgreSQL only the names are taken, as the values may have
            // moved on; GeneratorValues covers those with a looser check.
            QSqlQuery q = Session->Exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                                            .arg(drawn ? QStringLiteral("GEN_NAAM") : QStringLiteral("*"),
                                                 QString::fromLatin1(table)));
            text += QString::fromLatin1(table) + QLatin1Char('\n');
            while (q.next()) {
                for (int i = 0; i < q.record().count(); ++i)
                    text += q.value(i).toString() + QLatin1Char('|');
                text += QLatin1Char('\n');
            }
        }
        return text;
    }

    // Complements Snapshot, which leaves these values out on PostgreSQL. A caller takes them
    // before and after a call and checks that none went back.
    QHash<QString, qint64> GeneratorValues()
    {
        QHash<QString, qint64> values;
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT GEN_NAAM, GEN_WAARDE FROM GENERATORS"));
        while (q.next())
            values.insert(q.value(0).toString(), q.value(1).toLongLong());
        return values;
    }

    // A job of the class list with its rows, run by a user of its own.
    int JobOfOtherUser()
    {
        // The job must be drawn and prepared in jan's own session, since that makes him its owner.
        // His session ends with this method, but the rows stay in JOBDATA for the callers.
        AddUser(QStringLiteral("jan"));
        auto jan = UserSession(QStringLiteral("jan"));
        const int job = int(jan->GetNewID(QStringLiteral("GEN_JOBID")));
        jan->PrepareJob(Builtinjobs::JobKlasSelectielijst, job, QVariantList{1, QDate(2025, 10, 1), 100});
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :J"), Params({{"J", job}}));
        // Without rows, the cases that read or change them would prove nothing, so their presence
        // is checked here.
        EXPECT_TRUE(q.next() && q.value(0).toInt() > 0);
        return job;
    }
};

TEST_F(ServerRightsTest, HostileCallsAreRefusedAndChangeNothing)
{
    // Made before the loop, so that jan's rows are already part of the first snapshot and any
    // change to them shows up in a later one.
    const int jansJob = JobOfOtherUser();
    // The lowest row id of the job is enough: the case that changes a row needs one that surely
    // belongs to jan.
    QSqlQuery first = Session->Exec(QStringLiteral("SELECT MIN(J_ID) FROM JOBDATA WHERE J_JOBID = :J"),
                                    Params({{"J", jansJob}}));
    ASSERT_TRUE(first.next());
    const QVariant jansRow = first.value(0);
    // One forbidden call: the rights its user gets, the call itself, and a fragment of the
    // message. The fragment matters, because a call refused for another reason than the intended
    // one would otherwise pass.
    struct Case
    {
        const char* What;
        QList<std::pair<const char*, int>> Rights;
        std::function<void(TEmbeddedSession&)> Call;
        const char* Message;
    };
    // Full rights on the import screen, but none on TParameterForm. It lets a user reach the code
    // table through some providers, so that those cases test the limits of the rows and not a
    // plain lack of rights.
    const QList<std::pair<const char*, int>> officialTables{{"TImportOffTabellenForm", urAll}};
    // Full rights on the pupils. In the free selects it rules out LEERLING as the cause of the
    // refusal, leaving the other table or the function.
    const QList<std::pair<const char*, int>> pupils{{"TLeerlingBrowseForm", urAll}};
    const Case cases[] = {
        {"free select of document contents", {},
         [](TEmbeddedSession& s) { s.OpenFreeSelect(QStringLiteral("SELECT DI_DATA FROM DOCUMENTINHOUD"), {}, 0); },
         "mag de tabel DOCUMENTINHOUD niet lezen"},
        {"free select of document contents, hidden in a sub-select", pupils,
         [](TEmbeddedSession& s) {
             // LEERLING may be read with these rights, so the refusal can only come from the table
             // inside EXISTS. Checking just the outer FROM would let this text through, and the
             // LIKE would then tell something about the contents.
             s.OpenFreeSelect(QStringLiteral("SELECT LL_ID FROM LEERLING WHERE EXISTS "
                                             "(SELECT 1 FROM DOCUMENTINHOUD WHERE DI_DATA LIKE '%PDF%')"),
                              {}, 0);
         },
         "mag de tabel DOCUMENTINHOUD niet lezen"},
        {"free select of the password hashes", pupils,
         [](TEmbeddedSession& s) { s.OpenFreeSelect(QStringLiteral("SELECT GB_HASH FROM GEBRUIKER"), {}, 0); },
         "mag de tabel GEBRUIKER niet lezen"},
        {"free select of another user's job rows", pupils,
         [](TEmbeddedSession& s) { s.OpenFreeSelect(QStringLiteral("SELECT * FROM JOBDATA"), {}, 0); },
         "mag de tabel JOBDATA niet lezen"},
        {"free select of pupils without their read right", {},
         [](TEmbeddedSession& s) { s.OpenFreeSelect(QStringLiteral("SELECT LL_RIJKSREGISTERNR FROM LEERLING"), {}, 0); },
         "mag de tabel LEERLING niet lezen"},
        {"free select calling the tokenizer function", pupils,
         [](TEmbeddedSession& s) { s.OpenFreeSelect(QStringLiteral("SELECT hex(fts3_tokenizer('simple'))"), {}, 0); },
         // PostgreSQL has no such function to refuse.
         TestOnPostgres() ? "Ongeldige opvraging" : "mag de functie fts3_tokenizer niet gebruiken"},
        {"the cabinet job without the cabinet's right", {},
         [](TEmbeddedSession& s) { s.ExecuteJob(Documentjobs::JobGetContents, 0, QVariantList{900}); },
         "Onvoldoende rechten om een document te halen uit in de kast LLDOC"},
        {"provider read without the read right", {},
         [](TEmbeddedSession& s) { s.GetRecords(QStringLiteral("DSPLeerlingen"), {}); },
         "Onvoldoende rechten: lezen voor TLeerlingBrowseForm"},
        {"named query without the read right", {{"TLeerlingFicheForm", urAll}},
         [](TEmbeddedSession& s) { s.OpenQuery(QStringLiteral("LeerlingenInKlas"), Params({{"KL_ID", 1}})); },
         "Onvoldoende rechten: lezen voor TLeerlingBrowseForm"},
        {"file data without the read right", {},
         [](TEmbeddedSession& s) { s.GetFileData(QStringLiteral("instellingen.ini")); },
         "Onvoldoende rechten: lezen voor FILEDATA"},
        {"write of a column the provider does not select", pupils,
         [](TEmbeddedSession& s) {
             // The user may edit pupils in full; it is the column, absent from what the provider
             // selects, that stops the write.
             ApplyAll(s, "DSPLeerlingen", {Modify(Params({{"LL_ID", 5}}), Params({{"LL_FLAGS2", 1}}))});
         },
         "Provider DSPLeerlingen mag de kolom LL_FLAGS2 niet wijzigen"},
        {"insert with a column the provider does not select", pupils,
         [](TEmbeddedSession& s) {
             // The two names are ordinary columns of the provider. One column too many refuses the
             // whole row: it is not dropped silently while the rest is inserted.
             ApplyAll(s, "DSPLeerlingen",
                      {Insert(Params({{"LL_NAAM", "Nieuw"}, {"LL_VOORNAAM", "Kind"}, {"LL_FLAGS2", 255}}))});
         },
         "Provider DSPLeerlingen mag de kolom LL_FLAGS2 niet wijzigen"},
        {"write of the code table through its owner without the owner's right", officialTables,
         [](TEmbeddedSession& s) {
             // The right on the import screen does not carry over to this provider, which asks for
             // the one on TParameterForm.
             ApplyAll(s, "ParmDropDown", {Modify(Params({{"P_ID", 1}}), Params({{"P_OMSCHRIJVING", "Anders"}}))});
         },
         "Onvoldoende rechten: wijzigen voor TParameterForm"},
        {"change of a gender code through the service interruptions", officialTables,
         [](TEmbeddedSession& s) {
             // The provider itself is open to this user, but row 1 is a gender code and lies
             // outside the rows it covers.
             ApplyAll(s, "DSPImportDO", {Modify(Params({{"P_ID", 1}}), Params({{"P_OMSCHRIJVING", "Anders"}}))});
         },
         "Het record valt buiten de rijen die provider DSPImportDO mag wijzigen"},
        {"delete of a gender code through the official parameters", officialTables,
         [](TEmbeddedSession& s) { ApplyAll(s, "DSPParameterOffTab", {Delete(Params({{"P_ID", 2}}))}, Params({{"P_CODE", "GESLACHT"}})); },
         "Het record valt buiten de rijen die provider DSPParameterOffTab mag wijzigen"},
        {"a service interruption moved into the gender codes", officialTables,
         [](TEmbeddedSession& s) {
             // Row 900 has type TPDO and is within the provider's rows before the change; with
             // type GESLACHT it would be outside. Checking only the old row would let it through,
             // so the row as it would become counts too.
             ApplyAll(s, "DSPImportDO", {Modify(Params({{"P_ID", 900}}), Params({{"P_TYPE", "GESLACHT"}}))});
         },
         "Het record valt buiten de rijen die provider DSPImportDO mag wijzigen"},
        {"an insert outside the provider's rows", officialTables,
         [](TEmbeddedSession& s) {
             // There is no old row to check here, so the new values alone decide.
             ApplyAll(s, "DSPImportDO",
                      {Insert(Params({{"P_TYPE", "GESLACHT"}, {"P_CODE", "Z"}, {"P_OMSCHRIJVING", "Zomaar"}}))});
         },
         "Het record valt buiten de rijen die provider DSPImportDO mag wijzigen"},
        {"reading another user's job rows", {},
         [&](TEmbeddedSession& s) { s.GetRecords(QStringLiteral("DSPKlasSelector"), Params({{"JobID", jansJob}})); },
         "horen bij een andere gebruiker"},
        {"changing another user's job rows", {},
         [&](TEmbeddedSession& s) {
             // The delta names only the row and not the job, so the server has to find the owner
             // through the stored row.
             ApplyAll(s, "DSPJobData", {Modify(Params({{"J_ID", jansRow}}), Params({{"J_BOOLEAN1", "+"}}))});
         },
         "horen bij een andere gebruiker"},
        {"adding rows to another user's job", {},
         [&](TEmbeddedSession& s) {
             // Here the row does not exist yet, and the job id in the new values is what leads to
             // the owner.
             ApplyAll(s, "DSPInsertJobdata",
                      {Insert(Params({{"J_JOBID", jansJob}, {"J_JOBTYPE", 14}, {"J_TEXT1", "erbij"}}))});
         },
         "horen bij een andere gebruiker"},
        {"cleaning another user's job", {},
         [&](TEmbeddedSession& s) { s.CleanJob(Builtinjobs::JobKlasSelectielijst, jansJob, {}); },
         "horen bij een andere gebruiker"},
        {"running a job on another user's job id", {},
         [&](TEmbeddedSession& s) {
             // The parameters are those of an ordinary run, for another class; only the id was
             // drawn by someone else.
             s.ExecuteJob(Builtinjobs::JobKlasSelectielijst, jansJob, QVariantList{2, QDate(2025, 10, 1), 100});
         },
         "horen bij een andere gebruiker"},
        {"an id of a table the user may not add to", {{"TLeerlingBrowseForm", urRead | urEdit}},
         [](TEmbeddedSession& s) { s.GetNewID(QStringLiteral("GEN_LEERLING")); },
         "Onvoldoende rechten: toevoegen voor GEN_LEERLING"},
        {"an id through a provider the user may not add to", {{"TLeerlingBrowseForm", urRead | urEdit}},
         [](TEmbeddedSession& s) { s.GetNewID(QStringLiteral("DSPLeerlingen")); },
         "Onvoldoende rechten: toevoegen voor TLeerlingBrowseForm"},
        {"switching the platform log on", {},
         [](TEmbeddedSession& s) { s.ServerInfoCall(1005, QStringLiteral("min=60")); },
         "Onvoldoende rechten: wijzigen voor PLATFORMLOG"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets its own user, gebruiker1, gebruiker2 and so on, so that rights given for
        // one case do not help the next.
        const QString name = QStringLiteral("gebruiker%1").arg(++n);
        AddUser(name, c.Rights);
        auto session = UserSession(name);
        // Taken after AddUser and the sign-in, because the snapshot includes GEBRUIKERRECHT and
        // the rights just given would count as a change.
        const QString before = Snapshot();
        const QHash<QString, qint64> drawn = GeneratorValues();
        ExpectRefused([&] { c.Call(*session); }, c.Message);
        EXPECT_EQ(Snapshot(), before);
        const QHash<QString, qint64> after = GeneratorValues();
        // A generator may advance but not go back: from 57, both 57 and 58 pass and 56 fails. One
        // that has vanished reads as 0, so it fails too if it stood above that.
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            EXPECT_GE(after.value(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST_F(ServerRightsTest, ADemotedOrSwitchedOffUserLosesHisRightsAtOnce)
{
    // Created as an administrator and given no separate rights, so that nothing is left once
    // GB_ADMIN is off.
    Server->CreateUser(QStringLiteral("oud"), Password(QStringLiteral("oud")), true);
    // This one session stays open through both changes below. He does not sign in again, so each
    // refusal shows that the rights are looked up at the call and not remembered from the sign-in.
    auto oud = UserSession(QStringLiteral("oud"));
    EXPECT_EQ(oud->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 40); // the pupils and the adult-education participants
    EXPECT_EQ(oud->OpenFreeSelect(QStringLiteral("SELECT COUNT(*) FROM LEERLING"), {}, 0).Rows.at(0).at(0).toInt(), 40);

    // Written straight to the table, so no call of the server tells the open session about it.
    Session->Exec(QStringLiteral("UPDATE GEBRUIKER SET GB_ADMIN = '-' WHERE GB_NAAM = 'oud'"));
    // One snapshot serves for both halves of the test: GEBRUIKER is not among its tables, so the
    // later update of GB_ACTIEF does not disturb the comparison.
    const QString before = Snapshot();
    EXPECT_SERVER_ERROR(oud->GetRecords(QStringLiteral("DSPLeerlingen"), {}), "Onvoldoende rechten");
    EXPECT_SERVER_ERROR(oud->OpenFreeSelect(QStringLiteral("SELECT COUNT(*) FROM LEERLING"), {}, 0),
                        "mag de tabel LEERLING niet lezen");
    // ApplyAll turns the refused row into an exception, which this check needs; ApplyUpdates alone
    // would return normally.
    EXPECT_SERVER_ERROR(ApplyAll(*oud, "DSPLeerlingen", {Delete(Params({{"LL_ID", 5}}))}),
                        "Onvoldoende rechten: verwijderen voor TLeerlingBrowseForm");
    EXPECT_SERVER_ERROR(oud->ChangeUserPassword(QStringLiteral("admin"), QStringLiteral("geheim-123"),
                                                QStringLiteral("overgenomen")),
                        "Onvoldoende rechten");
    EXPECT_FALSE(oud->IsAdministrator());
    EXPECT_EQ(Snapshot(), before);

    // Switched off: signed out at his next call.
    Session->Exec(QStringLiteral("UPDATE GEBRUIKER SET GB_ACTIEF = '-' WHERE GB_NAAM = 'oud'"));
    // The first call after the switch finds the user inactive, says so by name and signs him out.
    EXPECT_SERVER_ERROR(oud->GetServerDateTime(), "Niet aangemeld: de gebruiker oud is niet meer actief");
    // By now the session is signed out already, so only the general part of the message is asked
    // for.
    EXPECT_SERVER_ERROR(oud->GetServerDateTime(), "Niet aangemeld");
    EXPECT_FALSE(oud->LoggedIn());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerRightsTest, WhatTheRightsDoAllow)
{
    // Look-ups every screen needs are open to every user.
    AddUser(QStringLiteral("els"));
    auto els = UserSession(QStringLiteral("els"));
    // This user has no rights at all, yet gets the three gender codes.
    EXPECT_EQ(els->GetRecords(QStringLiteral("ParmDropDown"), Params({{"P_TYPE", "GESLACHT"}})).Rows.size(), 3);
    EXPECT_FALSE(els->GetRecords(QStringLiteral("DSPSchooljaren"), {}).Rows.isEmpty());
    EXPECT_FALSE(els->GetRecords(QStringLiteral("DSPSelectIS"), {}).Rows.isEmpty());
    EXPECT_EQ(els->ServerInfoCall(2001, {}), QStringLiteral("Discimus=0\nDiscimusUrlLocation=0"));
    // Without the cabinet's right its documents are not listed.
    EXPECT_TRUE(els->GetRecords(QStringLiteral("DSPDocumentenKast"), Params({{"K_ID", 3}, {"D_BRON_FK", 5}})).Rows.isEmpty());
    // Granted while els is signed in. The same request that gave no rows a moment ago now gives
    // one, document 900 of SetUp, without a new sign-in.
    Server->SetUserRights(QStringLiteral("els"), QStringLiteral("KAST:LLDOC"), urRead);
    EXPECT_EQ(els->GetRecords(QStringLiteral("DSPDocumentenKast"), Params({{"K_ID", 3}, {"D_BRON_FK", 5}})).Rows.size(), 1);

    // The import writes its own rows of the code table: official ones and
    // the service interruptions.
    AddUser(QStringLiteral("import"), {{"TImportOffTabellenForm", urAll}});
    auto import = UserSession(QStringLiteral("import"));
    // Asks by the name of a provider instead of a generator; this needs the right to add through
    // that provider, which the import user has.
    const qint64 id = import->GetNewID(QStringLiteral("DSPParameterOffTab"));
    // The parameter P_CODE carries the type, NATIO, while the row's own P_CODE is 150. The new row
    // must match the parameter to be within the provider's rows.
    ApplyAll(*import, "DSPParameterOffTab",
             {Insert(Params({{"P_ID", id}, {"P_TYPE", "NATIO"}, {"P_CODE", "150"}, {"P_OMSCHRIJVING", "België"},
                             {"P_RECORDTYPE", "O"}}))},
             Params({{"P_CODE", "NATIO"}}));
    // The insert leaves out P_ID and P_RECORDTYPE and is still accepted. Row 900 keeps its type
    // here, unlike in the refused case that moves it to the gender codes.
    ApplyAll(*import, "DSPImportDO",
             {Insert(Params({{"P_TYPE", "TPDO"}, {"P_CODE", "18"}, {"P_OMSCHRIJVING", "Verlof"}})),
              Modify(Params({{"P_ID", 900}}), Params({{"P_OMSCHRIJVING", "Loopbaanonderbreking voltijds"}}))});
    // A separate call, so the row is deleted after its change has been applied.
    ApplyAll(*import, "DSPImportDO", {Delete(Params({{"P_ID", 900}}))});
    // The demo school's own interruption codes are written with three digits.
    QSqlQuery q = Session->Exec(
        QStringLiteral("SELECT COUNT(*) FROM PARMTAB WHERE P_TYPE IN ('NATIO', 'TPDO') AND P_CODE IN ('150', '18')"));
    ASSERT_TRUE(q.next());
    // One row for NATIO 150 and one for TPDO 18. Row 900 had code 17 and would not be counted even
    // if it were still there.
    EXPECT_EQ(q.value(0).toInt(), 2);

    // A user's own job: drawn, prepared, read, ticked and cleaned.
    const int job = int(els->GetNewID(QStringLiteral("GEN_JOBID")));
    els->PrepareJob(Builtinjobs::JobKlasSelectielijst, job, QVariantList{1, QDate(2025, 10, 1), 100});
    const TDataPacket rows = els->GetRecords(QStringLiteral("DSPKlasSelector"), Params({{"JobID", job}}));
    ASSERT_FALSE(rows.Rows.isEmpty());
    // The row id comes from the packet just read, so the change goes to a row of her own job.
    ApplyAll(*els, "DSPKlasSelector",
             {Modify(Params({{"J_ID", Value(rows, 0, QStringLiteral("J_ID"))}}), Params({{"J_BOOLEAN1", "+"}}))});
    els->CleanJob(Builtinjobs::JobKlasSelectielijst, job, {});
    // Once clean, the id is nobody's.
    q = Session->Exec(QStringLiteral("SELECT COUNT(*) FROM JOBEIGENAAR WHERE JE_JOBID = :J"), Params({{"J", job}}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    // Reading a cleaned job gives an empty list and not the refusal that another user's job gives.
    EXPECT_TRUE(els->GetRecords(QStringLiteral("DSPKlasSelector"), Params({{"JobID", job}})).Rows.isEmpty());
}

TEST_F(ServerTest, FreeSelectsReadListedTablesAndCallOrdinaryFunctions)
{
    if (TestOnPostgres())
        GTEST_SKIP() << "SQLite's functions and catalog; PostgresTest checks PostgreSQL's";
    // Covers the forms a check could wrongly stop: ordinary and window functions, joins, a
    // sub-select, and a recursive query whose name n is no table of the database and must not be
    // refused as one.
    const char* allowed[] = {
        "SELECT upper(LL_NAAM) || ' ' || substr(LL_VOORNAAM, 1, 1), strftime('%Y', LL_GEBOORTEDATUM), "
        "coalesce(LL_EMAIL, '-'), round(avg(LL_ID) OVER (), 2) FROM LEERLING",
        "SELECT K.KL_CODE, COUNT(*) FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK "
        "JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK GROUP BY K.KL_CODE",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) SELECT COUNT(*) FROM n",
        "SELECT COUNT(*) FROM (SELECT LL_ID FROM LEERLING WHERE LL_GESLACHT = 'V')",
        "SELECT P_CODE FROM PARMTAB WHERE P_TYPE LIKE 'GESL%' ORDER BY P_CODE",
    };
    for (const char* text : allowed)
        EXPECT_NO_THROW(Session->OpenFreeSelect(QString::fromUtf8(text), {}, 0)) << text;

    // Not even the administrator reaches the server's own tables, the
    // schema or the engine.
    const std::pair<const char*, const char*> refused[] = {
        {"SELECT COUNT(*) FROM GEBRUIKER", "mag de tabel GEBRUIKER niet lezen"},
        {"SELECT COUNT(*) FROM DOCUMENTINHOUD", "mag de tabel DOCUMENTINHOUD niet lezen"},
        {"SELECT GEN_WAARDE FROM GENERATORS", "mag de tabel GENERATORS niet lezen"},
        {"SELECT sql FROM sqlite_master", "mag de tabel SQLITE_MASTER niet lezen"},
        {"SELECT * FROM pragma_table_info('GEBRUIKER')", "mag alleen gegevens lezen"},
        {"SELECT fts3_tokenizer('simple')", "mag de functie fts3_tokenizer niet gebruiken"},
        {"SELECT load_extension('/tmp/x')", "mag de functie load_extension niet gebruiken"},
        {"SELECT length(randomblob(1000000000))", "mag de functie randomblob niet gebruiken"},
        {"SELECT length(zeroblob(1000000000))", "mag de functie zeroblob niet gebruiken"},
        {"SELECT sqlite_version()", "mag de functie sqlite_version niet gebruiken"},
    };
    for (const auto& [text, message] : refused) {
        SCOPED_TRACE(text);
        ExpectRefused([&] { Session->OpenFreeSelect(QString::fromUtf8(text), {}, 0); }, message);
    }
    // Texts made on request stop at the length limit.
    EXPECT_TRUE(Session->OpenFreeSelect(QStringLiteral("SELECT printf('%.*c', 100000000, 'x') AS T"), {}, 0)
                    .Rows.at(0)
                    .at(0)
                    .isNull());
    // A million characters still come back whole, while the hundred million above gave NULL, so
    // the limit lies between the two.
    EXPECT_EQ(Session->OpenFreeSelect(QStringLiteral("SELECT length(printf('%.*c', 1000000, 'x'))"), {}, 0)
                  .Rows.at(0)
                  .at(0)
                  .toInt(),
              1000000);
    // Both names are written in another case than usual: capitals do not get a forbidden function
    // through, and do not stop an allowed one.
    EXPECT_FALSE(Freeselect::AllowedFunction(QStringLiteral("FTS3_TOKENIZER")));
    EXPECT_TRUE(Freeselect::AllowedFunction(QStringLiteral("Upper")));

    // The tokenizer cannot be replaced on any connection of the server.
    EXPECT_THROW(Session->Exec(QStringLiteral("SELECT fts3_tokenizer('simple', X'0000000000000000')")), EServerError);
}

TEST_F(ServerRightsTest, AProviderWithSeveralRightsKeysIsReadWithTheRightOnAnyOfThem)
{
    // The lines of a submission: the screen that made it reads them back.
    AddUser(QStringLiteral("kleuters"), {{"TKleuterAanwezighedenZendingForm", urRead}});
    AddUser(QStringLiteral("middelen"), {{"TInlichtingenZendingForm", urRead}});
    AddUser(QStringLiteral("vreemde"), {{"TLeerlingBrowseForm", urRead}});
    // Gives the number of lines. A refused read throws, so 0 means that reading was allowed and
    // the submission has no lines.
    const auto lines = [](TEmbeddedSession& session) {
        return session.GetRecords(QStringLiteral("DSPGetZerozuZendingFromDoc"), Params({{"DC_ID", 1}})).Rows.size();
    };
    EXPECT_EQ(lines(*UserSession(QStringLiteral("kleuters"))), 0);
    EXPECT_EQ(lines(*UserSession(QStringLiteral("middelen"))), 0);
    auto vreemde = UserSession(QStringLiteral("vreemde"));
    EXPECT_SERVER_ERROR(lines(*vreemde), "Onvoldoende rechten");
}

TEST_F(ServerRightsTest, AProviderTakesOnlyTheChangesItDeclaresWhateverTheRights)
{
    // The family row of a pupil is edited through "DSPLeerlingGezin", never
    // added or removed there, not even by an administrator.
    const QString before = Snapshot();
    // Serves both as the record and as the provider's parameter, so the delete below aims at a row
    // within the provider's range and is refused for its kind alone.
    const TParamValues pupil = Params({{"LL_ID", 13}});
    ExpectRefused([&] { ApplyAll(*Session, "DSPLeerlingGezin", {Delete(pupil)}, pupil); },
                  "Provider DSPLeerlingGezin laat niet toe records te verwijderen");
    ExpectRefused(
        [&] {
            ApplyAll(*Session, "DSPLeerlingGezin", {Insert(Params({{"LL_ID", 990013}, {"LL_VADERNAAM", "Nieuw"}}))},
                     pupil);
        },
        "Provider DSPLeerlingGezin laat geen nieuwe records toe");
    EXPECT_EQ(Snapshot(), before);

    // Editing needs the right on one of its keys: the arts-school family
    // screen's, not a read right alone.
    AddUser(QStringLiteral("dkogezin"), {{"TDKOLeerlingGezinForm", urRead | urInsert | urEdit}});
    AddUser(QStringLiteral("lezer"), {{"TDKOLeerlingGezinForm", urRead}});
    AddUser(QStringLiteral("vreemde"), {{"TLeerlingBrowseForm", urRead | urEdit}});
    // Taken again, because the three users added above changed GEBRUIKERRECHT and the first
    // snapshot no longer holds.
    const QString users = Snapshot();
    // The first number is the value the client says it read and the second the new one, so a
    // caller must pass what is stored at that moment.
    const auto wijzig = [&](TEmbeddedSession& session, int from, int to) {
        ApplyAll(session, "DSPLeerlingGezin",
                 {Modify(Params({{"LL_ID", 13}, {"LL_AANTALJONGERE", from}}), Params({{"LL_AANTALJONGERE", to}}))},
                 pupil);
    };
    ExpectRefused([&] { wijzig(*UserSession(QStringLiteral("lezer")), 0, 1); }, "rechten");
    ExpectRefused([&] { wijzig(*UserSession(QStringLiteral("vreemde")), 0, 1); }, "rechten");
    // Pupil 13 still has the value from before, which the next call relies on when it gives 0 as
    // the old one.
    EXPECT_EQ(Snapshot(), users);
    // Goes to 2 and not to 1, so that the value found afterwards can only come from this call and
    // not from one of the refused ones.
    wijzig(*UserSession(QStringLiteral("dkogezin")), 0, 2);
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_AANTALJONGERE FROM LEERLING WHERE LL_ID = 13"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    // The same user keeps to the sibling links of the screen.
    ApplyAll(*UserSession(QStringLiteral("dkogezin")), "DSPLeerlingBroerZus",
             {Insert(Params({{"BZ_VANLL_FK", 13}, {"BZ_NAARLL_FK", 14}}))}, Params({{"LL_ID", 13}, {"LL_ID2", 13}}));
}
