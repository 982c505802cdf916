// The model blob against an independent zlib reader and writer (Python's
// zlib module). PuntenmodelWire.Schrijf writes a model's stream and its blob;
// check_zlib.py checks that the blob inflates to the stream and writes the
// stream compressed by Python; PuntenmodelWire.LeesPython loads that blob.
// These cases run only in that CTest chain (the normal run leaves out *Wire.*).

#include "Puntenmodel.h"
#include "test_PuntenmodelHulp.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testpaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString WireMap()
{
    return Testpaths::Path(Testpaths::BinaryDir, "/puntenmodel_wire");
}

// Enough of everything that the stream is not trivially small.
void WireModel(TPuntenFixture& fx, TPuntenModel& model)
{
    fx.Koppel(model, {voTotaal, voBlok, voVak, voOmschrijvingCol, voCodeCol}, {poCodeRow, poOmschrijvingRow});
    fx.Bouw(model);
    model.GetCell(1, 3)->SetFormula(QStringLiteral("PUNT('O11','P1')*2"));
    model.GetCell(2, 4)->Formatting().SetShortageCharBefore(QStringLiteral("("));
    model.Options().SetCommonCode(QStringLiteral("Const Naam = 'Ré';"));
}

QByteArray LeesBestand(const QString& naam)
{
    QFile file(naam);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void SchrijfBestand(const QString& naam, const QByteArray& bytes)
{
    QFile file(naam);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(PuntenmodelWire, Schrijf)
{
    TPuntenFixture fx;
    TPuntenModel model;
    WireModel(fx, model);
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("MU_MODEL"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    model.SaveToBlobField(*ds.FieldByName(QStringLiteral("MU_MODEL")));
    ds.Post();

    ASSERT_TRUE(QDir().mkpath(WireMap()));
    SchrijfBestand(WireMap() + QStringLiteral("/model.stream"), ModelStroom(model));
    SchrijfBestand(WireMap() + QStringLiteral("/model.blob"), ds.FieldByName(QStringLiteral("MU_MODEL"))->AsBytes());
}

TEST(PuntenmodelWire, LeesPython)
{
    // Outside its CTest chain there is nothing to read.
    if (!QFile::exists(WireMap() + QStringLiteral("/python.blob")))
        GTEST_SKIP() << "python.blob ontbreekt: draait alleen na check_zlib.py";
    const QByteArray stroom = LeesBestand(WireMap() + QStringLiteral("/model.stream"));
    const QByteArray blob = LeesBestand(WireMap() + QStringLiteral("/python.blob"));
    ASSERT_FALSE(stroom.isEmpty());
    ASSERT_FALSE(blob.isEmpty());

    TQumoClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("MU_MODEL"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("MU_MODEL"))->SetAsBytes(blob);
    ds.Post();

    TPuntenFixture fx;
    TPuntenModel model;
    model.Cols().SetPeriodeDefs(&fx.Periodes);
    model.Rows().SetVakkenModel(&fx.Vakken);
    model.LoadFromBlobField(*ds.FieldByName(QStringLiteral("MU_MODEL")));
    EXPECT_EQ(ModelStroom(model), stroom);
    EXPECT_EQ(model.GetCell(1, 3)->OwnFormula(), QStringLiteral("PUNT('O11','P1')*2"));
    EXPECT_EQ(model.Options().CommonCode(), QStringLiteral("Const Naam = 'Ré';"));
    EXPECT_EQ(model.Cols().Items(2)->PeriodeDef(), fx.P1);
}
