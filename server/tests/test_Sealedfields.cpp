// Fields a provider declares sealed: stored sealed, read as whether one is
// set, kept by a write of the placeholder; the POM account's shared key and
// its job 496 for the user with id 0 only.

#include "Serverfixture.h"

#include "Providercatalog.h"
#include "jobs/Pomjobs.h"
#include "net/Secrets.h"

#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The user's key of the sealed values lives in a folder of the test.
class TKeyFolder
{
public:
    // The former value must be read before it is overwritten, since the destructor puts it back.
    // The variable belongs to the whole process, so a test creates this object before it seals
    // anything and keeps it until the last value has been opened.
    TKeyFolder()
    {
        FFormer = qgetenv("QUMO_CONFIG_DIR");
        qputenv("QUMO_CONFIG_DIR", FDir.path().toUtf8());
    }
    ~TKeyFolder()
    {
        // qgetenv gives an empty array for a variable that was not set, so empty means that it has
        // to be removed again rather than set to an empty text.
        if (FFormer.isEmpty())
            qunsetenv("QUMO_CONFIG_DIR");
        else
            qputenv("QUMO_CONFIG_DIR", FFormer);
    }

private:
    // Removes the folder with its contents when destroyed. Members go after the destructor's body
    // has run, so the variable no longer points to the folder by the time it disappears.
    QTemporaryDir FDir;
    QByteArray FFormer;
};

// Reads the column straight from the table, past the provider that would show a placeholder. A
// column name cannot be bound, so it is put into the text and must be a literal of the test; the
// id is bound. A missing row and a NULL both give an empty text, which is how the tests below see
// that nothing was written.
QString Stored(TEmbeddedSession& session, const char* column, int id = 1)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT %1 FROM POMSENDER WHERE POM_ID = :ID").arg(QLatin1String(column)),
                               {{QStringLiteral("ID"), id}});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

TEST(ProviderCatalog, ASealedFieldBelongsToAnEditableProvider)
{
    TProviderCatalog catalog;
    // The table and key lines are what make this provider editable; the second catalog below
    // leaves them out.
    catalog.Parse(QStringLiteral("-- provider: DSPGeheim\n"
                                 "-- table: T   key: T_ID\n"
                                 "-- fields: T_SLEUTEL varchar(50) sealed\n"
                                 "SELECT T_ID, T_SLEUTEL FROM T\n"),
                  QStringLiteral("test.sql"));
    const TCatalogEntry* p = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("DSPGeheim"));
    ASSERT_NE(p, nullptr);
    // Asked in lower case while the declaration has capitals: the name of a field is matched
    // without regard to case.
    EXPECT_TRUE(p->IsSealed(QStringLiteral("t_sleutel")));
    EXPECT_FALSE(p->IsSealed(QStringLiteral("T_ID")));
    EXPECT_FALSE(p->FieldTypes.at(0).ReadOnly);

    // The same sealed field without a table and key. Such a provider has nowhere to write the
    // value, so Parse throws instead of accepting the declaration.
    TProviderCatalog lijst;
    EXPECT_THROW(lijst.Parse(QStringLiteral("-- provider: DSPLijst\n-- fields: T_SLEUTEL varchar(50) sealed\n"
                                            "SELECT T_SLEUTEL FROM T\n"),
                             QStringLiteral("x.sql")),
                 EServerError);
}

TEST_F(ServerTest, ASealedFieldIsStoredSealedAndReadOnlyAsSet)
{
    TKeyFolder keys;
    // Each call fetches the account again, so a check sees what the server gives after the last
    // write and not an earlier packet.
    const auto read = [this] {
        const TDataPacket packet = Session->GetRecords(QStringLiteral("DSPPomSender"), Params({{"POM_ID", 1}}));
        EXPECT_EQ(packet.Rows.size(), 1);
        return packet;
    };
    // The demo account has no password yet.
    EXPECT_EQ(Value(read(), 0, QStringLiteral("POM_PASSWORD")).toString(), QString());

    // The old values hold the empty password as it was read, and no old bucket key at all; both
    // new secrets are accepted in one record.
    TApplyResult result = Session->ApplyUpdates(
        QStringLiteral("DSPPomSender"), Params({{"POM_ID", 1}}),
        {Modify(Params({{"POM_ID", 1}, {"POM_PASSWORD", ""}}),
                Params({{"POM_ID", 1}, {"POM_PASSWORD", "Zeer-Geheim"}, {"POM_BUCKETSECRETACCESSKEY", "Sleutel"}}))},
        0);
    // The streamed message is evaluated only when the assertion fails, so at(0) is not reached on
    // an empty list. Stopping here keeps the later checks from reading values that were never
    // written.
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.at(0).Message.toStdString();
    // Kept as stored, because the write of the placeholder further on must leave exactly this text
    // behind.
    const QString sealed = Stored(*Session, "POM_PASSWORD");
    EXPECT_TRUE(Secrets::IsSealed(sealed)) << sealed.toStdString();
    EXPECT_EQ(Secrets::Open(sealed), QStringLiteral("Zeer-Geheim"));
    EXPECT_EQ(Secrets::Open(Stored(*Session, "POM_BUCKETSECRETACCESSKEY")), QStringLiteral("Sleutel"));
    const TDataPacket packet = read();
    EXPECT_EQ(Value(packet, 0, QStringLiteral("POM_PASSWORD")).toString(),
              QString::fromLatin1(Providercatalog::SealedPlaceholder));
    EXPECT_EQ(Value(packet, 0, QStringLiteral("POM_BUCKETSECRETACCESSKEY")).toString(),
              QString::fromLatin1(Providercatalog::SealedPlaceholder));

    // The placeholder keeps the secret; another value replaces it, whatever
    // the client says it read.
    const TParamValues placeholder = Params({{"POM_ID", 1}, {"POM_PASSWORD", Providercatalog::SealedPlaceholder}});
    result = Session->ApplyUpdates(QStringLiteral("DSPPomSender"), {},
                                   {Modify(placeholder, Params({{"POM_ID", 1},
                                                                {"POM_PASSWORD", Providercatalog::SealedPlaceholder},
                                                                {"POM_BUCKET", "andere-bucket"}}))},
                                   0);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.at(0).Message.toStdString();
    // Compared as stored and not opened: had the placeholder been taken for a password, another
    // text would stand here. The bucket name from the same record did change, so the record was
    // not simply skipped.
    EXPECT_EQ(Stored(*Session, "POM_PASSWORD"), sealed);
    EXPECT_EQ(Stored(*Session, "POM_BUCKET"), QStringLiteral("andere-bucket"));
    // The old values still claim the placeholder, though the column holds a sealed text. That
    // difference must not count as a conflict with another user's change.
    result = Session->ApplyUpdates(QStringLiteral("DSPPomSender"), {},
                                   {Modify(placeholder, Params({{"POM_ID", 1}, {"POM_PASSWORD", "Nieuw"}}))}, 0);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.at(0).Message.toStdString();
    EXPECT_EQ(Secrets::Open(Stored(*Session, "POM_PASSWORD")), QStringLiteral("Nieuw"));

    // No list of the accounts or their batches carries it.
    for (const char* provider : {"DSPPomSenders", "DSPPomBatches"}) {
        const TDataPacket list = Session->GetRecords(QString::fromLatin1(provider),
                                                     Params({{"MG_ID", 1}, {"POM_ID", 1}}));
        // Looks in every cell for both forms of the secret: a sealed text, and "Nieuw", the
        // password in force since the last write.
        for (const QVariantList& row : list.Rows)
            for (const QVariant& value : row)
                EXPECT_FALSE(Secrets::IsSealed(value.toString()) || value.toString() == QStringLiteral("Nieuw"))
                    << provider;
    }
}

TEST_F(ServerTest, OnlyTheUserWithIdZeroReachesTheSharedKeyAndTheBankAccountUpdate)
{
    TKeyFolder keys;
    // He gets rights on both forms, so what is refused below depends on his id and not on a
    // missing right.
    AddUser(QStringLiteral("klerk"), {{"TfPomSenderForm", 15}, {"TfPomDeliveryReportForm", 15}});
    auto klerk = UserSession(QStringLiteral("klerk"));
    const TParamValues account = Params({{"POM_ID", 1}});
    // Reading is not an error for him; the account exists but comes back without a row.
    EXPECT_TRUE(klerk->GetRecords(QStringLiteral("DSPPomSharedKey"), account).Rows.isEmpty());
    // The refusal of a row comes back in the result and is not thrown, hence the check on both
    // counts: nothing applied, one error.
    const TApplyResult refused = klerk->ApplyUpdates(
        QStringLiteral("DSPPomSharedKey"), account,
        {Modify(Params({{"POM_ID", 1}}), Params({{"POM_ID", 1}, {"POM_SHAREDKEY", "van-de-klerk"}}))}, -1);
    EXPECT_EQ(refused.Applied, 0);
    EXPECT_EQ(refused.Errors.size(), 1);
    EXPECT_EQ(Stored(*Session, "POM_SHAREDKEY"), QString());
    // Nor can he write it through the account itself.
    EXPECT_EQ(klerk->ApplyUpdates(QStringLiteral("DSPPomSender"), account,
                                  {Modify(Params({{"POM_ID", 1}}),
                                          Params({{"POM_ID", 1}, {"POM_SHAREDKEY", "van-de-klerk"}}))},
                                  -1)
                  .Applied,
              0);
    EXPECT_EQ(Stored(*Session, "POM_SHAREDKEY"), QString());

    // The same change to the same account, now by the session with id 0, shows that the refusals
    // above were about the user and not the record.
    const TApplyResult applied = Session->ApplyUpdates(
        QStringLiteral("DSPPomSharedKey"), account,
        {Modify(Params({{"POM_ID", 1}}), Params({{"POM_ID", 1}, {"POM_SHAREDKEY", "van-de-beheerder"}}))}, 0);
    ASSERT_TRUE(applied.Errors.isEmpty()) << applied.Errors.at(0).Message.toStdString();
    EXPECT_EQ(Secrets::Open(Stored(*Session, "POM_SHAREDKEY")), QStringLiteral("van-de-beheerder"));

    // The mode is the last parameter of the job; a batch reference is filled in for mode 1 only
    // and stays empty for mode 2.
    const auto data = [](int mode) {
        return QVariantList{mode == 1 ? QStringLiteral("BATCH-2026-11-001") : QString(), QStringLiteral("sintmichiel"),
                            QString(), QDateTime::currentDateTime(), QDate(2026, 12, 1), QDate(2026, 12, 17),
                            QStringLiteral("1234567890"), QStringLiteral("4711"), mode};
    };
    const int job = klerk->GetNewID(QStringLiteral("GEN_JOBID"));
    EXPECT_SERVER_ERROR(klerk->ExecuteJob(Pomjobs::JobPomRapporten, job, data(2)), "Alleen de gebruiker met id 0");
    // With mode 1 the clerk gets past the check on the id and stops at the next one, the missing
    // link. So only mode 2 is kept for the user with id 0.
    EXPECT_SERVER_ERROR(klerk->ExecuteJob(Pomjobs::JobPomRapporten, job, data(1)), "niet gekoppeld");
    // Draws an id of its own, because a job id belongs to the user who drew it and the clerk's
    // would be refused for that reason.
    const int eigen = Session->GetNewID(QStringLiteral("GEN_JOBID"));
    EXPECT_SERVER_ERROR(Session->ExecuteJob(Pomjobs::JobPomRapporten, eigen, data(2)), "niet gekoppeld");
}
