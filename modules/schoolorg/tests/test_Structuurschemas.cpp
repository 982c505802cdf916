// The structure schemas of secondary and adult education on the demo
// school: a picture read in with its format (checked by the file's
// signature), an unknown extension stored as 255 and refused for display,
// and a new schema of the screen's kind.

#include "Datasetkolom.h"
#include "Frmstructuurschemas.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the two schema screens against the demo database: what ends up in the form's dataset, on
// its picture label and in the STRUCTUURSCHEMA table. SetUp loads the module before a test creates
// a form by its class name. Beeld draws pictures and saves them in a temporary directory, and the
// forms read them back through ImageInlezen.
class StructuurschemasTest : public TModuleTest
{
protected:
    StructuurschemasTest() : TModuleTest("StructuurschemasTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    template <class T>
    T* Open()
    {
        // The manager makes forms by name, so the result is cast back to the wanted type. A form
        // of another type gives null, which is why the tests assert the pointer before using it.
        return dynamic_cast<T*>(FormManager().CreateForm(nullptr, T::StaticClassName()));
    }

    QString Beeld(const char* naam, const char* formaat)
    {
        // A plain picture of 30 by 20; the width of 30 is what the test looks for on the label
        // afterwards.
        QImage beeld(30, 20, QImage::Format_RGB32);
        beeld.fill(Qt::blue);
        const QString pad = FDir.filePath(S(naam));
        EXPECT_TRUE(beeld.save(pad, formaat)) << naam;
        return pad;
    }

    QTemporaryDir FDir;
};

TEST_F(StructuurschemasTest, APictureIsStoredWithTheFormatOfItsFile)
{
    auto* form = Open<TStructuurSchemasForm>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSSchemas->Locate(S("SS_CODE"), QVariant(S("ZORG"))));
    struct TCase {
        const char* Naam;
        const char* Formaat;
        int Soort;
        QByteArray Signatuur;
    };
    // The capital .BMP and the long .jpeg show that neither the case nor the spelling of the
    // extension changes the kind.
    const TCase cases[] = {
        {"schema.png", "PNG", 0, QByteArray("\x89PNG", 4)},
        {"schema.BMP", "BMP", 1, QByteArray("BM")},
        {"schema.jpeg", "JPG", 2, QByteArray("\xFF\xD8\xFF", 3)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        form->ImageInlezen(Beeld(c.Naam, c.Formaat));
        EXPECT_EQ(form->CDSSchemas->FieldByName(S("SS_SOORTIMAGE"))->AsInteger(), c.Soort);
        EXPECT_TRUE(form->CDSSchemas->FieldByName(S("SS_SCHEMA"))->AsBytes().startsWith(c.Signatuur));
        ASSERT_NE(form->IMSchema->pixmap().isNull(), true);
        EXPECT_EQ(form->IMSchema->pixmap().width(), 30);
    }
    // The three pictures replaced one another on the same unposted row, so the table gets the kind
    // of the last one, 2.
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Value(S("SELECT SS_SOORTIMAGE FROM STRUCTUURSCHEMA WHERE SS_CODE = 'ZORG'")).toInt(), 2);

    // Another extension is kept as 255 and cannot be shown.
    const QString tif = FDir.filePath(S("schema.tif"));
    // The copy holds valid PNG data under another extension, so the 255 below can come from the
    // name alone.
    ASSERT_TRUE(QFile::copy(FDir.filePath(S("schema.png")), tif));
    EXPECT_THROW(form->ImageInlezen(tif), std::exception);
    EXPECT_EQ(form->CDSSchemas->FieldByName(S("SS_SOORTIMAGE"))->AsInteger(), 255);
    EXPECT_TRUE(form->IMSchema->pixmap().isNull());
    // The 255 is already on the row when the exception comes, so the edit has to be dropped.
    form->CancelRecord();
}

TEST_F(StructuurschemasTest, EachKindKeepsItsOwnSchemas)
{
    auto* vwo = Open<TVWOStructuurSchemasForm>();
    ASSERT_NE(vwo, nullptr);
    // The demo's adult-education schema, with its picture; the secondary
    // school's schema is not among them.
    EXPECT_EQ(Datasetkolom::Waarden(*vwo->CDSSchemas, "SS_CODE"), QStringList{S("TALEN")});
    EXPECT_FALSE(vwo->IMSchema->pixmap().isNull());
    ASSERT_TRUE(vwo->InsertRecord());
    EXPECT_TRUE(vwo->IMSchema->pixmap().isNull());
    vwo->CDSSchemas->FieldByName(S("SS_CODE"))->SetAsString(S("VWO1"));
    vwo->CDSSchemas->FieldByName(S("SS_OMSCHRIJVING"))->SetAsString(S("Opleidingen Nederlands"));
    vwo->ImageInlezen(Beeld("vwo.png", "PNG"));
    ASSERT_TRUE(vwo->PostRecord());
    // The test sets no SS_TYPE itself: the 1 on VWO1 comes from the screen, and it keeps the row
    // out of the other form, which still counts one schema.
    EXPECT_EQ(Rows(S("SELECT SS_CODE, SS_TYPE FROM STRUCTUURSCHEMA ORDER BY SS_CODE")),
              (QStringList{"TALEN|1", "VWO1|1", "ZORG|0"}));
    auto* secundair = Open<TStructuurSchemasForm>();
    ASSERT_NE(secundair, nullptr);
    EXPECT_EQ(secundair->CDSSchemas->RecordCount(), 1);
}

} // namespace
