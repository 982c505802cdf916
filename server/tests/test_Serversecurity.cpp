/*
 * Exercises the guards of the embedded server through its sessions: login and password storage,
 * rights on providers, commands and jobs, free SELECT statements, id generation and connections
 * across threads, idle expiry, and which secret columns the catalog's SQL may name. Most tests use
 * the fixture's Server together with its Session, signed in as administrator, to arrange users and
 * rights and to look at the tables behind a refusal. Restricted users are made with AddUser and
 * act through a session of their own, so what is refused to them can be compared with what the
 * administrator sees. Many refusals are recognised by a fragment of the Dutch message, so
 * rewording a server message means changing the expectations here too.
 */
#include "Serverfixture.h"

#include "Freeselect.h"
#include "Passwordhash.h"
#include "Providercatalog.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// --- users and passwords

TEST_F(ServerTest, RefusedLoginsSayTheSameAndSignOut)
{
    AddUser(QStringLiteral("els"));
    auto session = Server->NewSession();
    // The account was made as "els" and signs in as "ELS": user names match regardless of case.
    // The last refused pair below shows that passwords do not.
    const TLoginResult good = session->ValidateUser(QStringLiteral("ELS"), Password(QStringLiteral("els")));
    EXPECT_TRUE(good.Valid);
    EXPECT_FALSE(good.IsAdministrator);
    EXPECT_GT(good.UserID, 0);

    // In order: a wrong password, an empty one, a name that does not exist, nothing at all, and a
    // password in the wrong case. All must give the same text, so that the answer never tells
    // whether the name or the password was wrong.
    const std::pair<const char*, const char*> refused[] = {
        {"els", "verkeerd"}, {"els", ""}, {"niemand", "wachtwoord-els"}, {"", ""}, {"els", "WACHTWOORD-ELS"}};
    // One session serves all pairs. The first pass starts signed in and shows that a refusal ends
    // that login; the later passes show that further refusals leave the session signed out.
    for (const auto& [user, password] : refused) {
        const TLoginResult r = session->ValidateUser(QString::fromLatin1(user), QString::fromLatin1(password));
        EXPECT_FALSE(r.Valid) << user << "/" << password;
        EXPECT_EQ(r.Message, QStringLiteral("Ongeldige gebruikersnaam of wachtwoord"));
        // A refused login ends the earlier one.
        EXPECT_SERVER_ERROR(session->GetUsers(), "Niet aangemeld");
    }
}

TEST_F(ServerTest, PasswordsAreStoredAsSaltedHashes)
{
    // Both users get the same password on purpose: without a salt per user their hashes would be
    // equal and the comparison below would fail.
    Server->CreateUser(QStringLiteral("els"), QStringLiteral("hetzelfde"), false);
    Server->CreateUser(QStringLiteral("jan"), QStringLiteral("hetzelfde"), false);
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT GB_SALT, GB_HASH, GB_ITERATIES FROM GEBRUIKER "
                                               "WHERE GB_NAAM IN ('els', 'jan') ORDER BY GB_NAAM"));
    QList<QByteArray> salts, hashes;
    while (q.next()) {
        salts << q.value(0).toByteArray();
        hashes << q.value(1).toByteArray();
        EXPECT_EQ(q.value(2).toInt(), 1000); // as the fixture asked
    }
    // The at(0) and at(1) below need both rows, so a missing user has to stop the test here
    // instead of running past the end of the lists.
    ASSERT_EQ(hashes.size(), 2);
    EXPECT_NE(salts.at(0), salts.at(1));
    EXPECT_NE(hashes.at(0), hashes.at(1));
    // SHA-256 yields 32 bytes, so this pins the length of the derived key as well as the fact that
    // it is stored raw and not as hexadecimal text.
    EXPECT_EQ(hashes.at(0).size(), 32);
    EXPECT_FALSE(hashes.at(0).contains("hetzelfde"));

    // A known PBKDF2-HMAC-SHA256 vector (RFC 7914, section 11).
    EXPECT_EQ(Passwordhash::Derive(QStringLiteral("passwd"), "salt", 1).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));

    // The duplicate check ignores case as the login does; otherwise "els" and "ELS" could both
    // exist and a login could not tell them apart. The password is long enough, so only the name
    // can cause this refusal.
    EXPECT_SERVER_ERROR(Server->CreateUser(QStringLiteral("ELS"), QStringLiteral("lang-genoeg"), false), "bestaat al");
    EXPECT_SERVER_ERROR(Server->CreateUser(QStringLiteral("piet"), QString(), false), "mag niet leeg zijn");
    // The test's own users, beside the demo school's logins.
    QStringList users = Session->GetUsers();
    // The whole list is compared below, order included, so the demo logins have to go first. A
    // login added to the demo data must be removed here as well. "piet" must be absent, since his
    // creation was refused.
    users.removeAll(QStringLiteral("secretariaat2"));
    users.removeAll(QStringLiteral("smartens"));
    users.removeAll(QStringLiteral("lclaes"));
    EXPECT_EQ(users, (QStringList{"admin", "els", "jan"}));
}

TEST_F(ServerTest, ChangingPasswords)
{
    AddUser(QStringLiteral("els"));
    AddUser(QStringLiteral("jan"));
    auto els = UserSession(QStringLiteral("els"));

    // Three refusals come before the one change that succeeds. That change still gives the
    // original password as the current one, so it would fail if a refused call had stored
    // anything.
    EXPECT_SERVER_ERROR(els->ChangeUserPassword(QStringLiteral("els"), QStringLiteral("fout"), QStringLiteral("nieuw-genoeg")),
                        "Ongeldige gebruikersnaam of wachtwoord");
    EXPECT_SERVER_ERROR(els->ChangeUserPassword(QStringLiteral("els"), Password(QStringLiteral("els")), QString()),
                        "mag niet leeg zijn");
    // The current password given for jan is right, so it is the foreign account that causes the
    // refusal. The new password "x" would be too short as well, yet the answer is about rights:
    // that check comes before the one on length.
    EXPECT_SERVER_ERROR(els->ChangeUserPassword(QStringLiteral("jan"), Password(QStringLiteral("jan")), QStringLiteral("x")),
                        "Onvoldoende rechten");

    els->ChangeUserPassword(QStringLiteral("els"), Password(QStringLiteral("els")), QStringLiteral("nieuw-wachtwoord"));
    // A new session is used so that the result depends on the stored hash alone and not on the
    // login els already has.
    auto other = Server->NewSession();
    EXPECT_FALSE(other->ValidateUser(QStringLiteral("els"), Password(QStringLiteral("els"))).Valid);
    EXPECT_TRUE(other->ValidateUser(QStringLiteral("els"), QStringLiteral("nieuw-wachtwoord")).Valid);
}

// --- login and rights

TEST_F(ServerTest, NothingButTheLoginWorksBeforeLogin)
{
    auto session = Server->NewSession();
    // The lambdas capture the session by reference and run only when called, so the same table
    // serves twice: on a session that never signed in and on one that was closed. Arguments such
    // as an empty parameter list need not make sense, because the login check must answer before
    // they are looked at. A new session call that needs a login belongs in this table.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"GetProviderNames", [&] { session->GetProviderNames(); }},
        {"GetProviderParams", [&] { session->GetProviderParams(QStringLiteral("DSPLeerlingen")); }},
        {"GetRecords", [&] { session->GetRecords(QStringLiteral("DSPLeerlingen"), {}); }},
        {"ApplyUpdates", [&] { session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {}, 0); }},
        {"ExecuteCommand", [&] { session->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), {}); }},
        {"OpenQuery", [&] { session->OpenQuery(QStringLiteral("LeerlingenInKlas"), {}); }},
        {"OpenFreeSelect", [&] { session->OpenFreeSelect(QStringLiteral("SELECT 1"), {}, 1); }},
        {"GetUsers", [&] { session->GetUsers(); }},
        {"ChangeUserPassword", [&] { session->ChangeUserPassword("admin", "geheim-123", "nieuw-geheim"); }},
        {"GetServerDateTime", [&] { session->GetServerDateTime(); }},
        {"GetNewID", [&] { session->GetNewID(QStringLiteral("GEN_LEERLING")); }},
        {"ServerInfoCall", [&] { session->ServerInfoCall(2001, {}); }},
        {"PrepareJob", [&] { session->PrepareJob(14, 1, {}); }},
        {"ExecuteJob", [&] { session->ExecuteJob(14, 1, {}); }},
        {"CleanJob", [&] { session->CleanJob(14, 1, {}); }},
        {"GetFileData", [&] { session->GetFileData(QStringLiteral("x")); }},
        {"SetFileData", [&] { session->SetFileData(QStringLiteral("x"), "y"); }},
    };
    // Every call fails on the same source line, so the trace adds the phase and the name of the
    // call; without it a failure would not show which entry let the call through.
    auto expectRefused = [&](const char* when) {
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(std::string(when) + ": " + name);
            EXPECT_SERVER_ERROR(call(), "Niet aangemeld");
        }
    };
    expectRefused("before login");
    // What a login dialog needs before the user is known.
    EXPECT_EQ(session->GetApplicationName(), QStringLiteral("QUMO Administratie"));
    EXPECT_EQ(session->GetDatabaseNames().size(), 1);

    ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
    // Shows that the login really opened the session. Without this, the refusals after
    // CloseSession could not be put down to the closing.
    EXPECT_NO_THROW(session->GetServerDateTime());
    session->CloseSession();
    expectRefused("after CloseSession");
}

TEST_F(ServerTest, WritesNeedTheRightOnTheRightsKey)
{
    AddUser(QStringLiteral("els"));
    // Reading and editing are granted, inserting and deleting are not, so each of the last two
    // must be refused under the same key that lets the modification pass.
    Server->SetUserRights(QStringLiteral("els"), QStringLiteral("TLeerlingBrowseForm"), urRead | urEdit);
    // A job handler that does nothing but return an empty result under a rights key els has no
    // right on. A refusal can therefore only come from the check the server makes before it calls
    // Execute.
    TServerJobHandler guarded;
    guarded.Execute = [](TEmbeddedSession&, int, const QVariant&) { return TJobResult{}; };
    guarded.RightsKey = QStringLiteral("TJobForm");
    Server->RegisterJobHandler(9100, guarded);
    auto els = UserSession(QStringLiteral("els"));

    EXPECT_EQ(els->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 40);
    // Kind is left at its default, which is a modification: the refusals elsewhere for such a
    // record speak of "wijzigen". OldValues finds the row, NewValues holds just the columns that
    // change.
    TUpdateRecord modify;
    modify.OldValues = Params({{"LL_ID", 5}});
    modify.NewValues = Params({{"LL_EMAIL", "fien@voorbeeld.be"}});
    EXPECT_EQ(els->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {modify}, 0).Applied, 1);

    TUpdateRecord insert;
    insert.Kind = TUpdateKind::ukInsert;
    insert.NewValues = Params({{"LL_NAAM", "Nieuw"}, {"LL_VOORNAAM", "Kind"}});
    // The batch begins with a modification els may make and ends with an insert she may not. A
    // missing right is thrown for the call as a whole, not returned among the Errors of the result
    // as a failing row would be.
    EXPECT_SERVER_ERROR(els->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {modify, insert}, -1),
                        "Onvoldoende rechten: toevoegen voor TLeerlingBrowseForm");
    TUpdateRecord remove;
    remove.Kind = TUpdateKind::ukDelete;
    remove.OldValues = Params({{"LL_ID", 5}});
    EXPECT_SERVER_ERROR(els->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {remove}, -1),
                        "Onvoldoende rechten: verwijderen voor TLeerlingBrowseForm");
    EXPECT_SERVER_ERROR(els->ApplyUpdates(QStringLiteral("ParmDropDown"), {}, {insert}, -1), "Onvoldoende rechten");
    // The command has a key of its own, TLeerlingFicheForm, so the edit right on the browse form
    // does not help here although both touch the same pupil's address.
    EXPECT_SERVER_ERROR(els->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 5}})),
                        "Onvoldoende rechten: wijzigen voor TLeerlingFicheForm");
    EXPECT_SERVER_ERROR(els->SetFileData(QStringLiteral("x"), "y"), "Onvoldoende rechten");
    EXPECT_SERVER_ERROR(els->ExecuteJob(9100, 1, {}), "Onvoldoende rechten: wijzigen voor TJobForm");
    // The job's scratch rows and the class list are open to every user.
    EXPECT_NO_THROW(els->ExecuteJob(14, 3, QVariantList{1, QDate(2025, 10, 1), 100, QStringLiteral("-")}));

    // Nothing of the refused calls reached the database.
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT COUNT(*) FROM LEERLING"));
    // COUNT(*) gives exactly one row, and value() is only valid once next() has moved to it.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 40); // the pupils and the adult-education participants

    // The key is written in lower case here and in mixed case below, and both must reach the same
    // right. The session of els was opened before the grant, so rights are looked at when a call
    // is made and not fixed at login.
    Server->SetUserRights(QStringLiteral("els"), QStringLiteral("tleerlingficheform"), urEdit);
    EXPECT_EQ(els->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 5}})), 1);
    // Setting 0 withdraws the right granted under the other spelling. If the two were kept as
    // separate entries, the command below would still succeed.
    Server->SetUserRights(QStringLiteral("els"), QStringLiteral("TLeerlingFicheForm"), 0);
    EXPECT_SERVER_ERROR(els->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 5}})),
                        "Onvoldoende rechten");
}

// A screen that shows a record another screen keeps reads it through that
// screen's provider under its own key, and never writes through it.
TEST_F(ServerTest, AReaderKeyReadsAProviderButNeverWrites)
{
    AddUser(QStringLiteral("lien"));
    // The reader key gets edit and insert rights besides read, so the refused write below proves
    // that these never carry over to a provider that merely accepts the key for reading.
    Server->SetUserRights(QStringLiteral("lien"), QStringLiteral("TDKOLesverplaatsingenForm"), urRead | urEdit | urInsert);
    auto lien = UserSession(QStringLiteral("lien"));
    EXPECT_NO_THROW(lien->GetRecords(QStringLiteral("DSPPersoneelFiche"), Params({{"PS_ID", 1}})));
    TUpdateRecord modify;
    modify.OldValues = Params({{"PS_ID", 1}});
    modify.NewValues = Params({{"PS_NAAM", "Anders"}});
    // The message names only the provider's own key, because that is the one that counts for
    // writing. The refused read further on names both keys, joined by "|", since either would have
    // been enough.
    EXPECT_SERVER_ERROR(lien->ApplyUpdates(QStringLiteral("DSPPersoneelFiche"), {}, {modify}, -1),
                        "Onvoldoende rechten: wijzigen voor TPersoneelFicheForm");
    Server->SetUserRights(QStringLiteral("lien"), QStringLiteral("TDKOLesverplaatsingenForm"), 0);
    EXPECT_SERVER_ERROR(lien->GetRecords(QStringLiteral("DSPPersoneelFiche"), Params({{"PS_ID", 1}})),
                        "Onvoldoende rechten: lezen voor TPersoneelFicheForm|TDKOLesverplaatsingenForm");

    // Readers belong to what is read: a command or a generator has none.
    TProviderCatalog catalog;
    // Each text is otherwise a plain catalog entry, for instance "-- command: X" with a rights
    // key, so the readers part is what makes Parse refuse it.
    for (const char* kind : {"command", "generator"})
        EXPECT_SERVER_ERROR(catalog.Parse(QStringLiteral("-- %1: X\n-- rights: A   readers: B\nDELETE FROM T\n").arg(QLatin1String(kind)),
                                          QStringLiteral("t.sql")),
                            "ongeldige readers");
}

// --- free selects

TEST_F(ServerTest, AComputedProviderIsReadWithItsRightAndNeverWritten)
{
    // A provider whose rows come from a callback instead of SQL in the catalog. It takes one
    // integer, TOT, and returns the numbers 1 up to TOT: with TOT = 3 the rows are 1, 2 and 3.
    TComputedProvider computed;
    TPacketField tot;
    tot.Name = QStringLiteral("TOT");
    tot.DataType = TFieldType::ftInteger;
    computed.Params = {tot};
    computed.RightsKey = QStringLiteral("TTelForm");
    computed.Rows = [](TEmbeddedSession& session, const TParamValues& params) {
        TDataPacket packet;
        TPacketField getal;
        getal.Name = QStringLiteral("GETAL");
        getal.DataType = TFieldType::ftInteger;
        packet.Fields = {getal};
        // The count of classes itself is not used. The query shows that the session handed to the
        // callback can run SQL while a read is under way, and since COUNT(*) always gives a row,
        // the result is TOT.
        const int count = session.Exec(QStringLiteral("SELECT COUNT(*) FROM KLAS")).next() ? params.value(0).Value.toInt() : 0;
        for (int i = 1; i <= count; ++i)
            packet.Rows.append(QVariantList{i});
        return packet;
    };
    Server->RegisterComputedProvider(QStringLiteral("DSPTel"), computed);
    // A name of the catalog stays the catalog's.
    EXPECT_SERVER_ERROR(Server->RegisterComputedProvider(QStringLiteral("DSPSelectIS"), computed), "bestaat al");

    EXPECT_TRUE(Session->GetProviderNames().contains(QStringLiteral("DSPTel")));
    // Registered as DSPTel and asked for as "dsptel": computed providers are found regardless of
    // case too.
    ASSERT_EQ(Session->GetProviderParams(QStringLiteral("dsptel")).size(), 1);
    const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPTel"), Params({{"TOT", 3}}));
    ASSERT_EQ(rows.Rows.size(), 3);
    // The callback never set ReadOnly on its field, so a client is told that the column cannot be
    // edited without each computed provider having to see to it.
    EXPECT_TRUE(rows.Fields.first().ReadOnly);
    // Asked by the administrator, so it is not a matter of rights: a computed provider has nowhere
    // to write to.
    EXPECT_SERVER_ERROR(Session->ApplyUpdates(QStringLiteral("DSPTel"), {}, {Delete(Params({{"GETAL", 1}}))}, 0),
                        "kan geen wijzigingen bewaren");

    AddUser(QStringLiteral("els"));
    auto els = UserSession(QStringLiteral("els"));
    EXPECT_SERVER_ERROR(els->GetRecords(QStringLiteral("DSPTel"), Params({{"TOT", 1}})),
                        "Onvoldoende rechten: lezen voor TTelForm");
    Server->SetUserRights(QStringLiteral("els"), QStringLiteral("TTelForm"), urRead);
    EXPECT_EQ(els->GetRecords(QStringLiteral("DSPTel"), Params({{"TOT", 1}})).Rows.size(), 1);
}

// The text opens with a comment and ends in ";" and blanks, and neither may get in the way. The
// last argument is the number of rows wanted, where 0 leaves only the server's own limit in force.
TEST_F(ServerTest, FreeSelectReadsWithBoundParameters)
{
    const TDataPacket packet = Session->OpenFreeSelect(
        QStringLiteral("-- leerlingen per geslacht\n"
                       "SELECT LL_GESLACHT, COUNT(*) AS AANTAL, MIN(LL_GEBOORTEDATUM) AS OUDSTE FROM LEERLING "
                       "WHERE LL_NAAM <> :NAAM GROUP BY LL_GESLACHT ORDER BY 1;  "),
        Params({{"NAAM", "Peeters"}}), 0);
    ASSERT_EQ(packet.Rows.size(), 2);
    // 20 and 19 make 39: the 40 rows of the table less the one whose name equals the bound value.
    // A parameter that was not bound would not give these counts.
    EXPECT_EQ(Column(packet, QStringLiteral("AANTAL")), (QStringList{"20", "19"}));
    EXPECT_EQ(packet.Fields.at(1).DataType, TFieldType::ftInteger);

    // A query may also start with WITH. The recursion starts at 1 and adds a row as long as i < 7,
    // so the last step goes from 6 to 7 and seven rows come out.
    const TDataPacket with = Session->OpenFreeSelect(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7) SELECT i FROM n"), {}, 0);
    EXPECT_EQ(with.Rows.size(), 7);
}

TEST_F(ServerTest, FreeSelectRefusesAnythingButOneSelect)
{
    // Besides plain writes, the list has statements that would change the connection itself,
    // second statements hidden behind ";" or a comment, a DELETE behind a WITH, reads of the user
    // and rights tables (directly and in a subquery), a function that loads code, texts without
    // any statement, and a literal that is never closed. Looking at the first word alone would let
    // several of these through.
    const char* refused[] = {
        "INSERT INTO LEERLING (LL_NAAM, LL_VOORNAAM) VALUES ('a', 'b')",
        "DELETE FROM LEERLING",
        "UPDATE LEERLING SET LL_NAAM = 'x'",
        "PRAGMA query_only = 0",
        "ATTACH DATABASE ':memory:' AS x",
        "DROP TABLE LEERLING",
        "SELECT 1; SELECT 2",
        "SELECT 1; DELETE FROM LEERLING",
        "SELECT 1 -- ok\n; -- ok\n DELETE FROM LEERLING",
        "WITH x AS (SELECT 1) DELETE FROM LEERLING",
        "SELECT GB_NAAM, GB_HASH FROM GEBRUIKER",
        "SELECT * FROM LEERLING WHERE LL_ID IN (SELECT GR_GB_FK FROM GEBRUIKERRECHT)",
        "SELECT load_extension('/tmp/x')",
        "",
        "  -- alleen commentaar",
        "SELECT 'onafgesloten",
    };
    for (const char* text : refused)
        EXPECT_THROW(Session->OpenFreeSelect(QString::fromUtf8(text), {}, 10), EServerError) << text;
    EXPECT_SERVER_ERROR(Session->OpenFreeSelect(QStringLiteral("SELECT 1; SELECT 2"), {}, 10),
                        "Alleen één SELECT-opdracht is toegelaten");

    // A ";" inside a literal or comment is no separator.
    EXPECT_EQ(Session->OpenFreeSelect(QStringLiteral("SELECT 'a;b' /* ; */ AS X;"), {}, 10).Rows.at(0).at(0),
              QVariant(QStringLiteral("a;b")));
    // The refused texts included a DROP, an UPDATE and several DELETEs on this table. Its 40 rows
    // are still there, so none of them ran before being refused.
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 40);
    // The write connection is unaffected by the read-only one.
    EXPECT_EQ(Session->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 1}})), 1);
}

TEST_F(ServerTest, FreeSelectRowAndTimeLimits)
{
    // A row count given by the caller cuts the result off at that number without an error. The
    // server's own limit below refuses instead, so that a caller who asked for everything never
    // takes a part for the whole.
    EXPECT_EQ(Session->OpenFreeSelect(QStringLiteral("SELECT LL_ID FROM LEERLING ORDER BY LL_ID"), {}, 5).Rows.size(), 5);

    Server->SetFreeSelectLimits(std::chrono::milliseconds(200), 10);
    EXPECT_SERVER_ERROR(Session->OpenFreeSelect(QStringLiteral("SELECT LL_ID FROM LEERLING"), {}, 0), "meer dan 10 rijen");
    // Ten rows under a limit of ten pass: the limit is the highest number allowed, and only the
    // eleventh row is one too many.
    EXPECT_EQ(Session->OpenFreeSelect(QStringLiteral("SELECT LL_ID FROM LEERLING WHERE LL_ID <= 10"), {}, 0).Rows.size(), 10);
    // This recursion has no end, and COUNT(*) gives no row until it has one, so the row limit can
    // never stop it. Only the limit of 200 milliseconds can.
    EXPECT_SERVER_ERROR(
        Session->OpenFreeSelect(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                               "SELECT COUNT(*) FROM n"),
                                {}, 1),
        "werd afgebroken");
    // The connection works again after an interrupted statement.
    EXPECT_EQ(Session->OpenFreeSelect(QStringLiteral("SELECT 42"), {}, 1).Rows.at(0).at(0).toInt(), 42);
}

TEST(Freeselect, CheckSelectKeepsOneStatement)
{
    // Blanks at both ends and any number of closing semicolons are dropped, while the statement
    // keeps its own case: "  select 1 ;; " becomes "select 1".
    EXPECT_EQ(Freeselect::CheckSelect(QStringLiteral("  select 1 ;; ")), QStringLiteral("select 1"));
    // The leading comment stays in the returned text; it is skipped only to find the first
    // keyword.
    EXPECT_EQ(Freeselect::CheckSelect(QStringLiteral("/* kop */ WITH a AS (SELECT 1) SELECT * FROM a")),
              QStringLiteral("/* kop */ WITH a AS (SELECT 1) SELECT * FROM a"));
    // VALUES gives rows and changes nothing, yet it is refused: a statement has to begin with
    // SELECT or WITH.
    EXPECT_THROW(Freeselect::CheckSelect(QStringLiteral("VALUES (1)")), EServerError);
    EXPECT_THROW(Freeselect::CheckSelect(QStringLiteral("SELECT 1; /* x */ SELECT 2")), EServerError);
}

// --- threads

TEST_F(ServerTest, TwoThreadsDrawDistinctIdsFromOneGenerator)
{
    constexpr int perThread = 40;
    // Each thread writes only to the list at its own index, so no lock is needed; the main thread
    // reads them after both joins.
    QList<qint64> ids[2];
    QStringList failures[2];
    auto work = [&](int t) {
        // An exception that leaves a thread's function ends the whole process through
        // std::terminate, and gtest would report nothing. It is kept as text and checked on the
        // main thread instead.
        try {
            auto session = Server->NewSession();
            if (!session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid)
                throw EServerError(QStringLiteral("login"));
            for (int i = 0; i < perThread; ++i) {
                const qint64 id = session->GetNewID(QStringLiteral("GEN_LEERLING"));
                TUpdateRecord insert;
                insert.Kind = TUpdateKind::ukInsert;
                // Every other row leaves the id to the server's generator.
                insert.NewValues = Params({{"LL_NAAM", QStringLiteral("Draad%1").arg(t)}, {"LL_VOORNAAM", i}});
                // Even values of i insert the id just drawn, odd ones let the server choose while
                // the drawn id stays unused. Both ways must take from the same generator, or an id
                // chosen by the server could collide with one handed out to the other thread.
                if (i % 2 == 0)
                    insert.NewValues << TParamValue{QStringLiteral("LL_ID"), id};
                const TApplyResult r = session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {insert}, 0);
                // value(0) gives an empty error when the list is empty, so a row that was not
                // applied and carries no message still counts as a failure.
                if (r.Applied != 1)
                    failures[t] << r.Errors.value(0).Message;
                ids[t] << id;
            }
        } catch (const Exception& e) {
            failures[t] << e.Message();
        }
    };
    std::thread a(work, 0);
    std::thread b(work, 1);
    a.join();
    b.join();
    EXPECT_TRUE(failures[0].isEmpty()) << failures[0].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(failures[1].isEmpty()) << failures[1].join(QLatin1Char('|')).toStdString();
    QSet<qint64> distinct;
    for (const auto& list : ids)
        for (qint64 id : list)
            distinct.insert(id);
    // Two threads of 40 draws make 80 ids. A set drops duplicates, so a single id handed out twice
    // would leave 79.
    EXPECT_EQ(distinct.size(), 2 * perThread);

    // The 40 rows that were there plus 80 new ones make 120. The distinct count must be equal,
    // which also covers the ids the server chose itself and that appear in neither list.
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT LL_ID) FROM LEERLING"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 40 + 2 * perThread);
    EXPECT_EQ(q.value(1).toInt(), 40 + 2 * perThread);
}

TEST_F(ServerTest, ThreadsThatEndTakeTheirConnectionsAlong)
{
    // 1000 calls (PostgreSQL, whose connections take longer to open: 48),
    // each from a thread of its own that ends after it, eight at a time:
    // connections follow the threads, not the calls.
    const int calls = TestOnPostgres() ? 48 : 1000;
    // Both totals are multiples of eight, 125 rounds or 6, so the loop makes exactly the intended
    // number of calls. A value that does not divide them would make a few more.
    constexpr int together = 8;
    std::atomic<int> failures{0};
    std::atomic<int> highest{0};
    for (int done = 0; done < calls; done += together) {
        std::vector<std::thread> threads;
        for (int t = 0; t < together; ++t) {
            threads.emplace_back([&] {
                try {
                    Session->GetServerDateTime();
                    int seen = Server->OpenConnectionCount();
                    // Raises the maximum without a lock. When another thread changes it in
                    // between, the exchange fails and loads the newer value into known, so the
                    // loop either tries again or stops because that value is already as high as
                    // seen.
                    int known = highest.load();
                    while (seen > known && !highest.compare_exchange_weak(known, seen)) {
                    }
                } catch (const Exception&) {
                    ++failures;
                }
            });
        }
        // Joining inside the round is what keeps at most eight threads alive at a time; the bound
        // on the highest count below rests on it.
        for (std::thread& thread : threads)
            thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    // The keeper of the in-memory database and this thread's connection
    // stay; the threads' went with them.
    EXPECT_LE(Server->OpenConnectionCount(), 2);
    // The two lasting connections plus one for each of the eight running threads make ten. A
    // higher count would mean that connections outlive their threads.
    EXPECT_LE(highest.load(), 2 + together);
}

TEST_F(ServerTest, PasswordsAreLongEnoughAndHashedWithTheCurrentCount)
{
    EXPECT_SERVER_ERROR(Server->CreateUser(QStringLiteral("piet"), QStringLiteral("kort"), false),
                        "minstens 8 tekens");
    AddUser(QStringLiteral("els"));
    auto els = UserSession(QStringLiteral("els"));
    // Seven characters, one short of the minimum, with the right current password, so that only
    // the length can be refused. Changing a password keeps the same rule as creating a user.
    EXPECT_SERVER_ERROR(els->ChangeUserPassword(QStringLiteral("els"), Password(QStringLiteral("els")),
                                                QStringLiteral("1234567")),
                        "Het wachtwoord moet minstens 8 tekens lang zijn");

    // A hash of an older, lower count still verifies and is made again with
    // the current count when its user signs in.
    auto iterations = [&] {
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT GB_ITERATIES, GB_HASH FROM GEBRUIKER WHERE GB_NAAM = 'els'"));
        EXPECT_TRUE(q.next());
        return std::pair<int, QByteArray>(q.value(0).toInt(), q.value(1).toByteArray());
    };
    const auto [oldCount, oldHash] = iterations();
    EXPECT_EQ(oldCount, 1000);
    // This changes no stored row. The count is kept with each hash, so the existing one is still
    // verified with its own 1000 rounds.
    Server->SetPasswordIterations(2000);
    // The server has the plain password only at the moment of a login, and only a correct one may
    // be hashed again. Doing so after a refusal would replace the user's password by whatever was
    // typed.
    EXPECT_FALSE(Server->NewSession()->ValidateUser(QStringLiteral("els"), QStringLiteral("verkeerd!")).Valid);
    EXPECT_EQ(iterations().first, 1000) << "a refused login changes nothing";
    EXPECT_TRUE(UserSession(QStringLiteral("els"))->LoggedIn());
    const auto [newCount, newHash] = iterations();
    EXPECT_EQ(newCount, 2000);
    EXPECT_NE(newHash, oldHash);
    // The second sign-in is checked against the new hash, which shows that it was made from the
    // same password and stored together with its matching count.
    EXPECT_TRUE(UserSession(QStringLiteral("els"))->LoggedIn());

    // A server left at the standard hashes with today's recommended count.
    TEmbeddedServer standard(QStringLiteral(":memory:"));
    // This server has a database of its own and never gets the lower count that the fixture asks
    // for to keep the other tests quick, so the row shows the default.
    standard.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    auto session = standard.NewSession();
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123")).Valid);
    QSqlQuery q = session->Exec(QStringLiteral("SELECT GB_ITERATIES FROM GEBRUIKER"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 600000);
    EXPECT_EQ(Passwordhash::Iterations, 600000);
}

// --- sessions left unused

TEST_F(ServerTest, AnIdleSessionExpiresUntilTheNextLogin)
{
    AddUser(QStringLiteral("els"));
    auto session = Server->NewSession();
    int reported = 0;
    // The handler only counts, so that the test can tell how often the expiry was reported and
    // that an ordinary refusal does not report one.
    session->SetSessionExpiredHandler([&] { ++reported; });
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("els"), Password(QStringLiteral("els"))).Valid);
    // Margins wide enough for a machine under load: each call comes well
    // within the idle time after the one before, together they outlast it.
    Server->SetSessionIdleTime(std::chrono::milliseconds(1000));
    // Use keeps it alive.
    for (int i = 0; i < 4; ++i) {
        // Four pauses of 300 ms make 1200 ms, more than the idle time of 1000 ms. The session
        // survives only if each call starts the idle time again.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_NO_THROW(session->GetServerDateTime());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    // Every call until the next login answers "expired" and reports it.
    EXPECT_THROW(session->GetUsers(), ESessionExpired);
    EXPECT_THROW(session->GetServerDateTime(), ESessionExpired);
    // Two calls, two reports: the handler runs for each refused call and not once for each expiry,
    // so a client's handler has to cope with being called repeatedly.
    EXPECT_EQ(reported, 2);
    // The same session object takes the new login; an expired session need not be replaced.
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("els"), Password(QStringLiteral("els"))).Valid);
    EXPECT_NO_THROW(session->GetServerDateTime());
    // A closed session is only "not signed in".
    session->CloseSession();
    EXPECT_SERVER_ERROR(session->GetUsers(), "Niet aangemeld");
    EXPECT_EQ(reported, 2);
    Server->SetSessionIdleTime(std::chrono::milliseconds(0));
}

TEST_F(ServerTest, TheLoginNamesAreForThoseWhoManageUsers)
{
    // els has rights on another screen and beheer on the user screen, and neither is an
    // administrator. So it is the key TGebruikersForm that opens the list, not just having some
    // right.
    AddUser(QStringLiteral("els"), {{"TLeerlingBrowseForm", 15}});
    AddUser(QStringLiteral("beheer"), {{"TGebruikersForm", 1}});
    EXPECT_SERVER_ERROR(UserSession(QStringLiteral("els"))->GetUsers(), "Onvoldoende rechten");
    EXPECT_TRUE(UserSession(QStringLiteral("beheer"))->GetUsers().contains(QStringLiteral("els")));
    EXPECT_TRUE(Session->GetUsers().contains(QStringLiteral("beheer")));
}

TEST_F(ServerTest, AJobIdHandedOutNeverMeetsRowsOfAnother)
{
    AddUser(QStringLiteral("els"), {{"TLeerlingBrowseForm", 15}});
    auto els = UserSession(QStringLiteral("els"));
    // Writes one job row as the administrator, whoever the id belongs to. A refused row comes back
    // in Errors and is not thrown, so the callers below look at the result.
    const auto insert = [&](qint64 job) {
        TUpdateRecord r;
        r.Kind = TUpdateKind::ukInsert;
        r.NewValues = Params({{"J_JOBID", job}, {"J_JOBTYPE", 1}});
        return Session->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {r}, 0);
    };
    const qint64 first = Session->GetNewID(QStringLiteral("GEN_JOBID"));
    // The administrator writes rows for the id that comes next: it is his
    // now, and the next user to draw an id passes it over.
    EXPECT_TRUE(insert(first + 1).Errors.isEmpty());
    const qint64 drawn = els->GetNewID(QStringLiteral("GEN_JOBID"));
    // If first is 10, the administrator has taken 11 by writing to it, so els gets 12. Had she
    // been given 11, her job would have run on top of his rows.
    EXPECT_EQ(drawn, first + 2);
    els->PrepareJob(14, int(drawn), QVariantList{1, QDate(2025, 10, 1), 0});
    // Where ids are used only by whom they were handed to, naming an id
    // nobody drew is refused.
    Server->SetJobIdsHandedOutOnly(true);
    // Nobody drew this id. In a batch the refusal is an error of the row, while PrepareJob below
    // throws it for the whole call.
    const TApplyResult squat = insert(drawn + 5);
    ASSERT_EQ(squat.Errors.size(), 1);
    EXPECT_TRUE(squat.Errors.at(0).Message.contains(QStringLiteral("niet aan u uitgereikt"))) << squat.Errors.at(0).Message.toStdString();
    EXPECT_SERVER_ERROR(els->PrepareJob(14, int(drawn + 6), QVariantList{1, QDate(2025, 10, 1), 0}), "niet aan u uitgereikt");
    // The administrator drew this id himself at the start, so he may still use it under the
    // stricter rule.
    EXPECT_TRUE(insert(first).Errors.isEmpty());
}

TEST(ProviderCatalog, SecretColumnsAreNeverSent)
{
    // Tokens, passwords, client secrets, certificates and keys stay on the
    // server: no provider, query or command names them, and none reads
    // their tables with "*". The one exception is the screen that keeps an
    // institution's certificates, keys and platform key (the institution
    // fiche and its certificate dialog, which store them in the form every
    // client of the database reads): its providers name them, and only a
    // user with the fiche's rights reads them.
    TProviderCatalog catalog;
    catalog.LoadResources();
    // Names to look for in the SQL of the catalog. A new column that holds a secret is guarded
    // only once it is added here.
    const QStringList secrets = {
        QStringLiteral("AAD_REFRESHTOKEN"), QStringLiteral("AAD_ACCESSTOKEN"), QStringLiteral("AAD_POWERSHELLPASSWORD"),
        QStringLiteral("AAD_CLIENTSECRET"), QStringLiteral("AAD_ACCESSTOKENCLIENT"), QStringLiteral("IS_CERTIFICAAT"),
        QStringLiteral("IS_PRIVATEKEY"), QStringLiteral("IS_DIDDITKEY"), QStringLiteral("IS_DIDDITGUID"),
        QStringLiteral("MAA_CERTIFICAATTEST"), QStringLiteral("MAA_PRIVATEKEYTEST"), QStringLiteral("MAA_CERTIFICAATPROD"),
        QStringLiteral("MAA_PRIVATEKEYPROD"), QStringLiteral("SSL_PRIVATEKEY")};
    // The exception holds for these columns in these providers only: DSPISFiche may name
    // IS_DIDDITKEY, but IS_PRIVATEKEY in it would still fail.
    const QHash<QString, QStringList> keptBy = {
        {QStringLiteral("DSPISCertificaat"), {QStringLiteral("IS_CERTIFICAAT"), QStringLiteral("IS_PRIVATEKEY")}},
        {QStringLiteral("DSPISFiche"), {QStringLiteral("IS_DIDDITKEY"), QStringLiteral("IS_DIDDITGUID")}},
        {QStringLiteral("DSPMAGDAAansluiting"),
         {QStringLiteral("MAA_CERTIFICAATTEST"), QStringLiteral("MAA_PRIVATEKEYTEST"), QStringLiteral("MAA_CERTIFICAATPROD"),
          QStringLiteral("MAA_PRIVATEKEYPROD")}}};
    // An exception for a provider that was renamed or removed would go unnoticed, and one under a
    // broader key would show the secrets to more users, so both the entry and its rights key are
    // checked.
    for (auto it = keptBy.cbegin(); it != keptBy.cend(); ++it) {
        const TCatalogEntry* entry = catalog.Find(TCatalogKind::ckProvider, it.key());
        ASSERT_NE(entry, nullptr) << it.key().toStdString();
        EXPECT_EQ(entry->RightsKey, QStringLiteral("TISFicheForm")) << it.key().toStdString();
    }
    // Finds "SELECT *" and "SELECT x.*" that read from one of the two tables, across line breaks.
    // Excluding ";" keeps a star in one statement from being paired with a FROM in the next.
    const QRegularExpression starOfSecretTable(
        QStringLiteral("SELECT\\s+(\\w+\\.)?\\*[^;]*\\bFROM\\s+(INSTELLING|AZUREAD)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    int checked = 0;
    for (const TCatalogKind kind : {TCatalogKind::ckProvider, TCatalogKind::ckQuery, TCatalogKind::ckCommand}) {
        for (const QString& name : catalog.Names(kind)) {
            const TCatalogEntry* entry = catalog.Find(kind, name);
            ASSERT_NE(entry, nullptr);
            ++checked;
            for (const QString& secret : secrets) {
                // A name that is not in keptBy gives an empty list and so no exception; queries
                // and commands never have one.
                if (kind == TCatalogKind::ckProvider && keptBy.value(name).contains(secret))
                    continue;
                // Asking whether a secret is there sends only the answer.
                QString sql = entry->Sql;
                // Works on a copy, from which "IS_PRIVATEKEY IS NOT NULL AS X" leaves only " AS
                // X". Any other mention of the column stays and fails below. The search is for a
                // part of the text, so a longer name that contains a secret's name fails too.
                sql.remove(QRegularExpression(QStringLiteral("\\b%1\\s+IS\\s+(NOT\\s+)?NULL\\b").arg(secret),
                                              QRegularExpression::CaseInsensitiveOption));
                EXPECT_FALSE(sql.contains(secret, Qt::CaseInsensitive)) << name.toStdString() << " names " << secret.toStdString();
            }
            EXPECT_FALSE(starOfSecretTable.match(entry->Sql).hasMatch()) << name.toStdString();
        }
    }
    // With an empty catalog the loops would check nothing and the test would pass, so a minimum
    // number of entries is required.
    EXPECT_GT(checked, 100);
}
