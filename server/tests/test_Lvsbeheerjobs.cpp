// The server's rules on the roles and types of pupil tracking, on every
// write whichever provider it comes through, and the combinations of the
// pupils' types served under the name the adult-education follow-up uses.

#include "Serverfixture.h"
#include "jobs/Lvsbeheerjobs.h"

#include <QSqlQuery>

namespace {

QString Apply(TEmbeddedSession& session, const char* provider, const TUpdateRecord& record, const TParamValues& params = {})
{
    const TApplyResult result = session.ApplyUpdates(QString::fromLatin1(provider), params, {record}, 0);
    return result.Errors.isEmpty() ? QString() : result.Errors.constFirst().Message;
}

TUpdateRecord Wijzig(const char* key, const QVariant& id, const char* field, const QVariant& oud, const QVariant& nieuw)
{
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukModify;
    r.OldValues = Params({{key, id}, {field, oud}});
    r.NewValues = Params({{field, nieuw}});
    return r;
}

QVariant Waarde(TEmbeddedSession& session, const QString& sql)
{
    QSqlQuery q = session.Exec(sql);
    return q.next() ? q.value(0) : QVariant();
}

TEST_F(ServerTest, TheCodeOfAnOfficialRoleStaysWhateverProviderChangesIt)
{
    // Role 5 is official, role 11 is not.
    EXPECT_TRUE(Apply(*Session, "DSPLVSRollen", Wijzig("LVR_ID", 5, "LVR_CODE", "CLB", "CLB2"))
                    .contains(QString::fromUtf8(Lvsbeheerjobs::OfficieleCodeRefused)));
    EXPECT_EQ(Waarde(*Session, QStringLiteral("SELECT LVR_CODE FROM LVSROL WHERE LVR_ID = 5")).toString(), QStringLiteral("CLB"));
    EXPECT_EQ(Apply(*Session, "DSPLVSRollen", Wijzig("LVR_ID", 5, "LVR_OMSCHRIJVING", "CLB-medewerker", "CLB")), QString());
    EXPECT_EQ(Apply(*Session, "DSPLVSRollen", Wijzig("LVR_ID", 11, "LVR_CODE", "ROL11", "MENTOR")), QString());
    EXPECT_EQ(Waarde(*Session, QStringLiteral("SELECT LVR_CODE FROM LVSROL WHERE LVR_ID = 11")).toString(),
              QStringLiteral("MENTOR"));
}

TEST_F(ServerTest, NoRoleBothWritesAndOnlyReadsAType)
{
    // Type 1 is written by roles 1 and 3 (mask 10); role 3 reading it too is refused.
    const QString refused = Apply(*Session, "DSPLVSInterventieTypes", Wijzig("LVT_ID", 1, "LVT_LEESROLLEN", 0, 8));
    EXPECT_TRUE(refused.contains(QStringLiteral("Lezen en schrijven kan niet beide gezet zijn voor Zorgco"))) << refused.toStdString();
    EXPECT_EQ(Waarde(*Session, QStringLiteral("SELECT LVT_LEESROLLEN FROM LVSTYPE WHERE LVT_ID = 1")).toInt(), 0);
    EXPECT_EQ(Apply(*Session, "DSPLVSInterventieTypes", Wijzig("LVT_ID", 1, "LVT_LEESROLLEN", 0, 4)), QString());
    // A type of another kind is outside the provider's rows.
    EXPECT_FALSE(Apply(*Session, "DSPLVSInterventieTypes", Wijzig("LVT_ID", 3, "LVT_CODE", "LEER", "X")).isEmpty());
}

TEST_F(ServerTest, ThePupilsCombinationsShareTheAdultEducationsProviderName)
{
    const auto codes = [this](const TParamValues& params) {
        QStringList rows;
        for (const QVariantList& row : Session->GetRecords(QStringLiteral("DSPLVSTypeCombinaties"), params).Rows)
            rows << row.at(1).toString() + QLatin1Char('/') + row.at(2).toString();
        return rows;
    };
    // Without VOLGSYSTEEM: the adult-education rows, parent and child.
    EXPECT_EQ(codes(Params({{"PARENT_ID", 98102}})), (QStringList{QStringLiteral("98102/98101"), QStringLiteral("98102/98103")}));
    const TParamValues leerlingen = Params({{"TYPERECORD", 2}, {"C_TYPERECORD", 1}, {"PARENT_ID", 13341}, {"VOLGSYSTEEM", 1}});
    EXPECT_EQ(codes(leerlingen), (QStringList{QStringLiteral("13341/98101"), QStringLiteral("13341/98102")}));

    TUpdateRecord r;
    r.Kind = TUpdateKind::ukInsert;
    r.NewValues = Params({{"LVC_PARENT_FK", 13341}, {"LVC_CHILD_FK", 98103}, {"LVC_TYPERECORD", 1}});
    EXPECT_EQ(Apply(*Session, "DSPLVSTypeCombinaties", r, leerlingen), QString());
    EXPECT_EQ(Waarde(*Session, QStringLiteral("SELECT COUNT(*) FROM LVSTYPECOMBINATIE WHERE LVC_PARENT_FK = 13341")).toInt(), 3);
    EXPECT_EQ(Waarde(*Session, QStringLiteral("SELECT COUNT(*) FROM VWOLVSCOMBINATIE WHERE LVC_PARENT_FK = 13341")).toInt(), 0);
    // A child is listed once per parent.
    EXPECT_FALSE(Apply(*Session, "DSPLVSTypeCombinaties", r, leerlingen).isEmpty());
}

} // namespace
