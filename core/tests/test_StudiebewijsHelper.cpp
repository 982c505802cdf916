// The option texts of a certificate, from its detail rows.

#include "pupils/StudiebewijsHelper.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Holds detail rows plus the two lookup datasets they point to. One object serves both text
// functions, because the option and the package reference of a row are always the same value.
struct TSpecData
{
    TDataSet Specificaties;
    TDataSet Opties;
    TDataSet Pakketten;

    // Makes one detail row for each reference. A null entry stands for a row without an option,
    // and a number other than 5 or 6 points to nothing.
    explicit TSpecData(const QVariantList& referenties)
    {
        Specificaties.FieldDefs().Add(QStringLiteral("GTS_ID"), TFieldType::ftInteger);
        Specificaties.FieldDefs().Add(QStringLiteral("GTS_BASISOPTIE_FK"), TFieldType::ftInteger);
        Specificaties.FieldDefs().Add(QStringLiteral("GTS_PAKKETBIJBASISOPTIE_FK"), TFieldType::ftInteger);
        Specificaties.CreateDataSet();
        int id = 1;
        for (const QVariant& ref : referenties) {
            Specificaties.Append();
            Specificaties.FieldByName(QStringLiteral("GTS_ID"))->SetAsInteger(id++);
            Specificaties.FieldByName(QStringLiteral("GTS_BASISOPTIE_FK"))->SetValue(ref);
            Specificaties.FieldByName(QStringLiteral("GTS_PAKKETBIJBASISOPTIE_FK"))->SetValue(ref);
            Specificaties.Post();
        }
        Opties.FieldDefs().Add(QStringLiteral("BO_ID"), TFieldType::ftInteger);
        Opties.FieldDefs().Add(QStringLiteral("BO_OMSCHRIJVING"), TFieldType::ftString, 40);
        Opties.FieldDefs().Add(QStringLiteral("BO_ADMGRCLUSTER"), TFieldType::ftString, 20);
        Opties.CreateDataSet();
        Pakketten.FieldDefs().Add(QStringLiteral("PBO_ID"), TFieldType::ftInteger);
        Pakketten.FieldDefs().Add(QStringLiteral("PBO_OMSCHRIJVING"), TFieldType::ftString, 40);
        Pakketten.FieldDefs().Add(QStringLiteral("BO_ADMGRCLUSTER"), TFieldType::ftString, 20);
        Pakketten.CreateDataSet();
        // Fills both lookups with the same two rows, so the two functions must give the same text.
        // Only the prefix differs, except for the cluster column, which has the BO_ name in both.
        for (TDataSet* ds : {&Opties, &Pakketten}) {
            const QString prefix = ds == &Opties ? QStringLiteral("BO_") : QStringLiteral("PBO_");
            // The first name contains a format mark on purpose: it must come through as plain text
            // and not be filled in.
            for (const auto& [oid, naam] : {std::pair{5, "Latijn %s"}, std::pair{6, "Economie"}}) {
                ds->Append();
                ds->FieldByName(prefix + "ID")->SetAsInteger(oid);
                ds->FieldByName(prefix + "OMSCHRIJVING")->SetAsString(QString::fromLatin1(naam));
                ds->FieldByName(QStringLiteral("BO_ADMGRCLUSTER"))->SetAsString(QStringLiteral("C%1").arg(oid));
                ds->Post();
            }
        }
    }
};

// Gives the message of the error raised. A call that raises nothing gives a fixed text instead, so
// it fails the comparison and does not pass unseen.
QString Fout(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("geen fout");
}

} // namespace

TEST(GetuigschriftHelper, TextsFromDetailRows)
{
    // Only 5 and 6 lead to text: the null row and the unknown 7 are passed over without leaving an
    // extra comma.
    TSpecData data({5, QVariant(), 7, 6});
    // Puts the cursor on the third row, so that the check of RecNo below shows that the function
    // returns to where it started.
    data.Specificaties.First();
    data.Specificaties.Next();
    data.Specificaties.Next();
    EXPECT_EQ(TGetuigschriftHelper::GetBasisOptiesTekst(&data.Specificaties, &data.Opties),
              "Latijn %s (C5),Economie (C6)");
    EXPECT_EQ(data.Specificaties.RecNo(), 3);
    // Both datasets must have their controls enabled again, otherwise a screen bound to them would
    // no longer follow.
    EXPECT_FALSE(data.Specificaties.ControlsDisabled());
    EXPECT_FALSE(data.Opties.ControlsDisabled());
    EXPECT_EQ(TGetuigschriftHelper::GetPakketBijBasisOptiesTekst(&data.Specificaties, &data.Pakketten),
              "Latijn %s (C5),Economie (C6)");

    // Rows are not merged: two details with the same option give its text twice.
    TSpecData twee({5, 5});
    EXPECT_EQ(TGetuigschriftHelper::GetBasisOptiesTekst(&twee.Specificaties, &twee.Opties), "Latijn %s (C5),Latijn %s (C5)");
    // When no row leads to an option the result is an empty text, not an error.
    TSpecData geen({QVariant(), 9});
    EXPECT_EQ(TGetuigschriftHelper::GetBasisOptiesTekst(&geen.Specificaties, &geen.Opties), "");
}

TEST(GetuigschriftHelper, Messages)
{
    TSpecData data({5});
    data.Opties.Close();
    EXPECT_EQ(Fout([&] { TGetuigschriftHelper::GetBasisOptiesTekst(&data.Specificaties, &data.Opties); }),
              "Need active aBasisOptieDataSet");
    data.Pakketten.Close();
    EXPECT_EQ(Fout([&] { TGetuigschriftHelper::GetPakketBijBasisOptiesTekst(&data.Specificaties, &data.Pakketten); }),
              "Need active aPakketBijBasisOptieDataSet");
    // The options are still closed from above, yet the message is about the detail rows, so those
    // are checked first.
    EXPECT_EQ(Fout([&] { TGetuigschriftHelper::GetBasisOptiesTekst(nullptr, &data.Opties); }),
              "Need active specificatiesdataset");
    // The pupil-option dataset offered where packages are expected lacks the package description.
    TSpecData open({5});
    EXPECT_EQ(Fout([&] { TGetuigschriftHelper::GetPakketBijBasisOptiesTekst(&open.Specificaties, &open.Opties); }),
              "Need PBO_OMSCHRIJVING");
    // Open and with both other columns, so only the cluster column can be the cause of the
    // message.
    TDataSet zonderCluster;
    zonderCluster.FieldDefs().Add(QStringLiteral("BO_ID"), TFieldType::ftInteger);
    zonderCluster.FieldDefs().Add(QStringLiteral("BO_OMSCHRIJVING"), TFieldType::ftString, 40);
    zonderCluster.CreateDataSet();
    EXPECT_EQ(Fout([&] { TGetuigschriftHelper::GetBasisOptiesTekst(&data.Specificaties, &zonderCluster); }),
              "Need BO_ADMGRCLUSTER");
}
