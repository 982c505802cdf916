// The structure schema of a modular pupil on the demo school: schema ZORG
// holds frames for modules 1, 2 and 3 on a 60x40 picture. The pictures of
// the format check were written by ImageMagick (tests/data/schema_fixture.*).

#include "Frmleerlingstructuurschema.h"
#include "Imagehandling.h"
#include "Regpupiladmin.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QFile>

#include <memory>

namespace {

// Splits a colour number with red in the lowest byte, then green, then blue. For 33023, which is
// 0x80FF, red is 0xFF = 255, green is 0x80 = 128 and blue is 0, the orange the first test expects.
QColor Kleur(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class StructuurschemaTest : public TModuleTest
{
protected:
    StructuurschemaTest() : TModuleTest("StructuurschemaTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        // The two datasets are built in memory with the columns these tests fill in. The field
        // definitions come before CreateDataSet, which makes the fields from them.
        FMod.FieldDefs().Add(S("LD_ID"), TFieldType::ftInteger);
        FMod.FieldDefs().Add(S("LD_Module_FK"), TFieldType::ftInteger);
        FMod.FieldDefs().Add(S("LD_Geslaagd"), TFieldType::ftBoolean);
        FMod.FieldDefs().Add(S("LD_Vrijgesteld"), TFieldType::ftBoolean);
        FMod.FieldDefs().Add(S("LD_Volgt"), TFieldType::ftBoolean);
        FMod.FieldDefs().Add(S("NaamModule"), TFieldType::ftString, 50);
        FMod.CreateDataSet();
        FOpl.FieldDefs().Add(S("MO_ID"), TFieldType::ftInteger);
        FOpl.FieldDefs().Add(S("AT_CODE"), TFieldType::ftString, 10);
        FOpl.CreateDataSet();
    }

    // Adds one module row. The id goes into both LD_ID and LD_Module_FK, so a test can speak of
    // module 1, 2 or 3 and match it with the SSI_DATA_FK of a frame.
    void Module(int id, bool geslaagd, bool vrijgesteld, bool volgt)
    {
        FMod.Append();
        FMod.FieldByName(S("LD_ID"))->SetAsInteger(id);
        FMod.FieldByName(S("LD_Module_FK"))->SetAsInteger(id);
        FMod.FieldByName(S("LD_Geslaagd"))->SetAsBoolean(geslaagd);
        FMod.FieldByName(S("LD_Vrijgesteld"))->SetAsBoolean(vrijgesteld);
        FMod.FieldByName(S("LD_Volgt"))->SetAsBoolean(volgt);
        FMod.Post();
    }

    void Opleiding(int module, const char* code)
    {
        FOpl.Append();
        FOpl.FieldByName(S("MO_ID"))->SetAsInteger(module);
        FOpl.FieldByName(S("AT_CODE"))->SetAsString(S(code));
        FOpl.Post();
    }

    // Shows the form first and hands it the datasets afterwards, the modules before the programme
    // rows. A null form is recorded with EXPECT, because ASSERT cannot be used in a function that
    // returns a value; the tests stop on the null themselves.
    TLeerlingStructuurschemaForm* Open()
    {
        auto* form = dynamic_cast<TLeerlingStructuurschemaForm*>(
            Mgrdock::NewQumoForm(nullptr, TLeerlingStructuurschemaForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        Mgrdock::ShowQumoForm(*form);
        form->SetCDSMod(&FMod);
        // Appending leaves the cursor on the last row added, so it goes back to the first row
        // before the form gets the dataset.
        FOpl.First();
        form->SetCDSOpl(&FOpl);
        return form;
    }

    static QList<int> Kleuren(TLeerlingStructuurschemaForm& form)
    {
        QList<int> kleuren;
        for (int i = 0; i < form.Kaders().Count(); ++i)
            kleuren << form.Kaders().GetKader(i)->FColor;
        return kleuren;
    }

    TDataSet FMod;
    TDataSet FOpl;
};

} // namespace

TEST_F(StructuurschemaTest, TheOnlySchemaOpensAtOnceWithItsFramesColouredByTheModules)
{
    Module(1, true, false, true); // followed and passed
    Module(2, false, false, true); // followed
    Module(3, false, false, false); // neither
    Opleiding(1, "");
    TLeerlingStructuurschemaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EStructuurschema->GetLookupID(), 1);
    EXPECT_EQ(form->Editor()->Picture().size(), QSize(60, 40));
    ASSERT_EQ(form->Kaders().Count(), 3);
    // In the order of the modules: 65280 (0x00FF00) is green for passed, 33023 is orange for
    // followed but not passed, 255 is red for neither.
    EXPECT_EQ(Kleuren(*form), (QList<int>{65280, 33023, 255}));
    EXPECT_EQ(form->Kaders().GetKader(1)->Pixels(96), QRect(32, 5, 24, 14));
    // The frame inverts the picture in its colour, half transparent: inside
    // the red frame the white background is no longer white.
    const QImage beeld = form->Editor()->Render();
    EXPECT_NE(beeld.pixelColor(10, 28), QColor(Qt::white));
    // The middle frame covers x 32 to 55 and y 5 to 18, so (40, 30) lies below it. The white there
    // shows that pixels outside the frames keep the colour of the picture.
    EXPECT_EQ(beeld.pixelColor(40, 30), QColor(Qt::white));

    // A programme row with a code makes its module green.
    Opleiding(3, "A1");
    // Handing over the same dataset again makes the form colour its frames anew. Module 3 is
    // neither passed nor followed, so its change from 255 to 65280 comes from the programme row
    // alone.
    form->SetCDSOpl(&FOpl);
    EXPECT_EQ(Kleuren(*form), (QList<int>{65280, 33023, 65280}));
    EXPECT_EQ(Kleur(TLeerlingStructuurschemaForm::clOranje), QColor(255, 128, 0));
}

TEST_F(StructuurschemaTest, TwoSchemasWaitForTheUserAndAMissingPictureStillBuildsFrames)
{
    // The insert names no SS_SCHEMA, so this schema has no picture. Being the second one, it also
    // takes away the automatic choice of the first test.
    Exec(S("INSERT INTO STRUCTUURSCHEMA (SS_ID, SS_CODE, SS_OMSCHRIJVING, SS_SOORTIMAGE) VALUES (2, 'ZORG2', 'Zonder beeld', 0)"));
    // Both frames point at module 1 and lie side by side, at x 0 and x 20 with a width of 10, to
    // show which of the two gets the colour.
    Exec(S("INSERT INTO STRUCTUURSCHEMAITEM (SSI_ID, SSI_STRUCTUURSCHEMA_FK, SSI_DATA_FK, SSI_TYPE, SSI_X, SSI_Y, "
           "SSI_BREEDTE, SSI_HOOGTE) VALUES (10, 2, 1, 1, 0, 0, 10, 10), (11, 2, 1, 1, 20, 0, 10, 10)"));
    Module(1, false, true, false); // exempted
    Opleiding(1, "");
    TLeerlingStructuurschemaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSSchemas->RecordCount(), 2);
    // With two schemas to choose from the lookup stays at -1 and no frames are built. Setting the
    // ID below stands in for the choice of the user and loads the frames.
    EXPECT_EQ(form->EStructuurschema->GetLookupID(), -1);
    EXPECT_EQ(form->Kaders().Count(), 0);
    form->EStructuurschema->SetLookupID(2);
    EXPECT_TRUE(form->Editor()->Picture().isNull());
    // The missing picture does not stop the loading: the frames come from their own table.
    ASSERT_EQ(form->Kaders().Count(), 2);
    // Only the last frame of the module takes its colour.
    EXPECT_EQ(Kleuren(*form), (QList<int>{255, 65280}));
}

TEST_F(StructuurschemaTest, AnUnknownPictureFormatStopsTheSchemaWithItsError)
{
    // Kind 7 lies outside the kinds 0 to 3 that the fixture test reads. The change is made before
    // Open, because the only schema loads as soon as the form has its datasets.
    Exec(S("UPDATE STRUCTUURSCHEMA SET SS_SOORTIMAGE = 7 WHERE SS_ID = 1"));
    Opleiding(1, "");
    TLeerlingStructuurschemaForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The error reaches the user as a dialog and does not escape from Open. Loading stops there,
    // so the item dataset stays closed and no frame exists.
    EXPECT_EQ(FDialogs.Last().Text, S("Ongekend beeld formaat"));
    EXPECT_EQ(form->Kaders().Count(), 0);
    EXPECT_FALSE(form->CDSElementen->Active());
}

// A plain TEST, because reading the blobs needs just a dataset in memory and the fixture files, no
// school.
TEST(StructuurschemaBeelden, TheFixturePicturesOfEveryFormatAreRead)
{
    TDataSet rows;
    rows.FieldDefs().Add(S("SS_SOORTIMAGE"), TFieldType::ftInteger);
    rows.FieldDefs().Add(S("SS_SCHEMA"), TFieldType::ftBlob);
    rows.CreateDataSet();
    // This one row stays in its insert state for the whole test; every case overwrites its two
    // fields.
    rows.Append();
    const std::pair<int, const char*> cases[] = {{0, "png"}, {1, "bmp"}, {2, "jpg"}, {3, "gif"}};
    for (const auto& [kind, ext] : cases) {
        SCOPED_TRACE(ext);
        QFile file(Testpaths::Path(Testpaths::DataDir, "/schema_fixture.") + S(ext));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        rows.FieldByName(S("SS_SOORTIMAGE"))->SetAsInteger(kind);
        rows.FieldByName(S("SS_SCHEMA"))->SetAsBytes(file.readAll());
        std::unique_ptr<QImage> image =
            Imagehandling::CreatePictureFromBlob(rows.FieldByName(S("SS_SOORTIMAGE")), rows.FieldByName(S("SS_SCHEMA")));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), QSize(12, 8));
        const QColor kleur = image->pixelColor(6, 4);
        // The pixel is taken near the middle of the 12x8 picture. JPEG is lossy, so the channels
        // may differ by up to 4 from 0x33, 0x66 and 0xCC.
        EXPECT_NEAR(kleur.red(), 0x33, 4);
        EXPECT_NEAR(kleur.green(), 0x66, 4);
        EXPECT_NEAR(kleur.blue(), 0xCC, 4);
    }
    // The photo screen draws them too: a PNG kind given JPEG bytes fails.
    rows.FieldByName(S("SS_SOORTIMAGE"))->SetAsInteger(0);
    QFile jpg(Testpaths::Path(Testpaths::DataDir, "/schema_fixture.jpg"));
    ASSERT_TRUE(jpg.open(QIODevice::ReadOnly));
    rows.FieldByName(S("SS_SCHEMA"))->SetAsBytes(jpg.readAll());
    // The stored kind decides how the bytes are read, not their content: the same JPEG bytes that
    // load under kind 2 fail under kind 0.
    EXPECT_ANY_THROW(Imagehandling::CreatePictureFromBlob(rows.FieldByName(S("SS_SOORTIMAGE")), rows.FieldByName(S("SS_SCHEMA"))));
}
