// Report forms: column descriptions, forms read from their dataset, and the
// standard forms of an installation in their ini file.
#include "Rapporten.h"
#include "Rapportformulier.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives the saved form as raw bytes, so that a test can pin the layout itself and not only a round
// trip. The buffer writes into the local array, which is declared first and therefore outlives it.
QByteArray Bytes(const TKolombeschrijvingen& kolommen)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    kolommen.SaveToStream(buffer);
    return bytes;
}

// Takes the bytes by value because QBuffer needs an array it can change, while callers pass
// temporaries. Exceptions from the load pass through to the caller's EXPECT_THROW.
void Laad(TKolombeschrijvingen& kolommen, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    kolommen.LoadFromStream(buffer);
}

// Puts the types in column order, so one comparison checks number, order and content together.
QList<TKolomType> Types(const TKolombeschrijvingen& kolommen)
{
    QList<TKolomType> types;
    for (int i = 0; i < kolommen.Count(); ++i)
        types.append(kolommen.Kolom(i)->KolomType());
    return types;
}

QString Fixture(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/forms/") + S(name);
}

// Reads the fixture, changes one form, adds one, and saves to `fileName`.
void SchrijfStandaard(const QString& fileName)
{
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
    QFile::remove(fileName);
    ASSERT_TRUE(QFile::copy(Fixture("stdraps.ini"), fileName));
    // The copy takes over the permissions of the fixture. If that is read-only, saving to the same
    // name further on would fail.
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
    TStandardRapportFormulieren forms;
    forms.LoadFromFile(fileName);
    // A failed ASSERT leaves only this helper, not the test that called it. Index 1 below needs at
    // least two forms.
    ASSERT_EQ(forms.Count(), 3);
    forms.Formulieren(1)->SetOmschrijving(S("Tussentijds rapport (gewijzigd)"));
    // No code is given here. Read back, the form is called "Rapport4": the item name "Rapport"
    // followed by its position counted from one, after the three forms of the fixture.
    TStandardRapportFormulier* extra = forms.Add();
    extra->SetOmschrijving(S("Eindrapport één"));
    extra->SetFileName(S("eind.fr3"));
    forms.SaveToFile(fileName);
}

} // namespace

TEST(Rapportformulier, ColumnStreamBytes)
{
    TKolombeschrijvingen kolommen;
    kolommen.AddKolom(ktPunt);
    kolommen.AddKolom(ktOpmerking);
    kolommen.AddKolom(ktAttitude);
    // Two little-endian 32-bit integers come first, 1 and the column count 3. Then follows one
    // byte per column: 0 for ktPunt, 1 for ktOpmerking, 2 for ktAttitude.
    EXPECT_EQ(Bytes(kolommen), QByteArray::fromHex("01000000" "03000000" "00" "01" "02"));

    // Loading adds to the columns there are.
    TKolombeschrijvingen terug;
    // One column is present beforehand, so that appending (1 + 3 = 4) can be told from replacing
    // (3).
    terug.AddKolom(ktAttitude);
    Laad(terug, Bytes(kolommen));
    EXPECT_EQ(Types(terug), (QList<TKolomType>{ktAttitude, ktPunt, ktOpmerking, ktAttitude}));

    // A short stream, an unknown type or a count beyond the bytes adds
    // nothing.
    EXPECT_THROW(Laad(terug, QByteArray::fromHex("01000000")), EQumoError);
    // The stream above stops before its count, and the four columns from the earlier load are
    // still there.
    EXPECT_EQ(terug.Count(), 4);
    TKolombeschrijvingen fout;
    // Announces two columns, of types 1 and 7. Type 1 is valid, yet it may not stay behind when 7
    // is refused.
    EXPECT_THROW(Laad(fout, QByteArray::fromHex("01000000" "02000000" "01" "07")), ERapporten);
    // Announces five columns while a single type byte follows.
    EXPECT_THROW(Laad(fout, QByteArray::fromHex("01000000" "05000000" "01")), ERapporten);
    EXPECT_EQ(fout.Count(), 0);

    TKolombeschrijving copy;
    copy.Assign(*kolommen.Kolom(2));
    EXPECT_EQ(copy.KolomType(), ktAttitude);
}

TEST(Rapportformulier, ColumnTypeNames)
{
    // Upper and lower case are treated alike in these names.
    EXPECT_EQ(Rapportformulier::StrToKolomType(S("opmerking")), ktOpmerking);
    EXPECT_EQ(Rapportformulier::StrToKolomType(S("PUNT")), ktPunt);
    EXPECT_EQ(Rapportformulier::StrToKolomType(S("Attitude")), ktAttitude);
    // Spaces are not trimmed: "Punt " with a trailing space is refused, just like the empty name.
    for (const char* bad : {"Cijfer", "", "Punt "}) {
        try {
            Rapportformulier::StrToKolomType(S(bad));
            // Reached only when the conversion did not throw; the loop then goes on with the next
            // name.
            ADD_FAILURE() << bad;
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), S("Ongeldig kolom type:"));
        }
    }
}

TEST(Rapportformulier, FormFromItsDataset)
{
    TKolombeschrijvingen kolommen;
    kolommen.AddKolom(ktPunt);
    kolommen.AddKolom(ktAttitude);

    TQumoClientDataSet data;
    data.FieldDefs().Add(S("RF_ID"), TFieldType::ftInteger);
    data.FieldDefs().Add(S("RF_CODE"), TFieldType::ftString, 10);
    data.FieldDefs().Add(S("RF_OMSCHRIJVING"), TFieldType::ftString, 50);
    data.FieldDefs().Add(S("RF_KOLOM"), TFieldType::ftBlob);
    data.FieldDefs().Add(S("RF_FORMULIER"), TFieldType::ftBlob);
    data.CreateDataSet();
    data.Append();
    data.FieldByName(S("RF_ID"))->SetAsInteger(12);
    data.FieldByName(S("RF_CODE"))->SetAsString(S("RAP1"));
    data.FieldByName(S("RF_OMSCHRIJVING"))->SetAsString(S("Rapport eerste graad"));
    kolommen.SaveToBlobField(*data.FieldByName(S("RF_KOLOM")));
    data.FieldByName(S("RF_FORMULIER"))->SetAsBytes(QByteArray("<template/>"));
    data.Post();
    // The second record fills in the code alone; its other fields stay null.
    data.Append();
    data.FieldByName(S("RF_CODE"))->SetAsString(S("LEEG"));
    data.Post();

    // Looks up the fields once, after CreateDataSet has made them, and serves both records below.
    // There is no options column here, so that pointer stays null.
    TRapportFormulierFieldMap map(&data);
    EXPECT_EQ(map.OptiesField, nullptr);
    TRapportFormulier form;
    // The cursor is still on the record posted last, so it has to go back to the first.
    data.First();
    form.LoadFromDataset(data, map);
    EXPECT_EQ(form.ID(), 12);
    EXPECT_EQ(form.Code(), S("RAP1"));
    EXPECT_EQ(form.Omschrijving(), S("Rapport eerste graad"));
    EXPECT_EQ(Types(form.Kolommen()), (QList<TKolomType>{ktPunt, ktAttitude}));
    EXPECT_EQ(form.Formulier(), QByteArray("<template/>"));
    // Read again, the columns are the record's, not twice as many.
    form.LoadFromDataset(data, map);
    // Loading a record replaces the columns, whereas LoadFromStream on the column list itself
    // appends; without that difference there would be four here.
    EXPECT_EQ(form.Kolommen().Count(), 2);

    // A record without id, columns or template.
    data.Next();
    // The same form object is reused on purpose: anything left over from RAP1 would show up in the
    // checks below.
    form.LoadFromDataset(data, map);
    // A null id reads as -1, so it differs from an id of 0.
    EXPECT_EQ(form.ID(), -1);
    EXPECT_EQ(form.Code(), S("LEEG"));
    EXPECT_EQ(form.Omschrijving(), QString());
    EXPECT_EQ(form.Kolommen().Count(), 0);
    EXPECT_TRUE(form.Formulier().isEmpty());

    TRapportFormulier other;
    other.SetKolommen(kolommen);
    // Emptying the source shows that SetKolommen made a copy of the columns.
    kolommen.Clear();
    EXPECT_EQ(other.Kolommen().Count(), 2);
}

TEST(Rapportformulier, DatasetWithoutColumnsAndTemplate)
{
    TQumoClientDataSet data;
    data.FieldDefs().Add(S("RF_ID"), TFieldType::ftInteger);
    data.FieldDefs().Add(S("RF_CODE"), TFieldType::ftString, 10);
    data.FieldDefs().Add(S("RF_OMSCHRIJVING"), TFieldType::ftString, 50);
    data.CreateDataSet();
    data.Append();
    data.FieldByName(S("RF_ID"))->SetAsInteger(3);
    data.FieldByName(S("RF_CODE"))->SetAsString(S("WEB"));
    data.FieldByName(S("RF_OMSCHRIJVING"))->SetAsString(S("Webrapport"));
    data.Post();

    TRapportFormulierFieldMap map(&data);
    EXPECT_EQ(map.KolomBeschrijvingField, nullptr);
    EXPECT_EQ(map.FormulierField, nullptr);
    TRapportFormulier form;
    // Values set beforehand make it visible whether the load touches columns and template when
    // their fields are absent.
    form.Kolommen().AddKolom(ktOpmerking);
    form.SetFormulier(QByteArray("oud"));
    form.LoadFromDataset(data, map);
    EXPECT_EQ(form.ID(), 3);
    EXPECT_EQ(form.Code(), S("WEB"));
    EXPECT_EQ(form.Omschrijving(), S("Webrapport"));
    // Without the fields the form keeps what it had.
    EXPECT_EQ(form.Kolommen().Count(), 1);
    // Compare FormFromItsDataset: a field that exists but is null empties the template, a field
    // that does not exist leaves it alone.
    EXPECT_EQ(form.Formulier(), QByteArray("oud"));
    form.ClearFormulier();
    EXPECT_TRUE(form.Formulier().isEmpty());

    // The three first fields are required.
    TQumoClientDataSet partial;
    // Only RF_ID exists, so the code and description cannot be found and the constructor of the
    // map throws.
    partial.FieldDefs().Add(S("RF_ID"), TFieldType::ftInteger);
    partial.CreateDataSet();
    EXPECT_THROW(TRapportFormulierFieldMap bad(&partial), EDatabaseError);
}

TEST(Rapportformulier, StandardFormsReadAndWritten)
{
    TStandardRapportFormulieren forms;
    forms.LoadFromFile(Fixture("stdraps.ini"));
    // An ASSERT, because the indexes 0 to 2 below are valid only with three forms.
    ASSERT_EQ(forms.Count(), 3);
    EXPECT_EQ(forms.ListName(), S("Rapporten"));
    EXPECT_EQ(forms.ItemName(), S("Rapport"));
    EXPECT_EQ(forms.Formulieren(0)->Code(), S("ATTEST"));
    EXPECT_EQ(forms.Formulieren(0)->Omschrijving(), S("Attest einde schooljaar"));
    EXPECT_EQ(forms.Formulieren(0)->FileName(), S("attest.fr3"));
    // The backslash of the path is passed on as it stands, not turned into a slash.
    EXPECT_EQ(forms.Formulieren(1)->FileName(), S("rapporten\\tussen.fr3"));
    // A section without "Path".
    EXPECT_EQ(forms.Formulieren(2)->Code(), S("ZONDERPAD"));
    EXPECT_EQ(forms.Formulieren(2)->FileName(), QString());
    EXPECT_EQ(forms.Formulieren(2)->GetSectionName(), S("ZONDERPAD"));

    QTemporaryDir dir;
    const QString file = dir.filePath(S("stdraps.ini"));
    SchrijfStandaard(file);
    TStandardRapportFormulieren terug;
    terug.LoadFromFile(file);
    // Three forms from the fixture plus the added one. This also stops the test if the helper gave
    // up early, since its ASSERT does not end this test.
    ASSERT_EQ(terug.Count(), 4);
    EXPECT_EQ(terug.Formulieren(1)->Omschrijving(), S("Tussentijds rapport (gewijzigd)"));
    EXPECT_EQ(terug.Formulieren(3)->Code(), S("Rapport4"));
    EXPECT_EQ(terug.Formulieren(3)->Omschrijving(), S("Eindrapport één"));
    EXPECT_EQ(terug.Formulieren(3)->FileName(), S("eind.fr3"));
}

// Writes the ini that check_stdraps.py reads with Python's configparser.
TEST(RapportformulierWire, StandardFormsIni)
{
    // QFile::copy does not create directories, so the target directory must exist before the
    // helper runs.
    QDir().mkpath(Testpaths::Path(Testpaths::BinaryDir, "/forms"));
    // Written to the build directory and not to a temporary one, because the file has to survive
    // this process.
    SchrijfStandaard(Testpaths::Path(Testpaths::BinaryDir, "/forms/stdraps.ini"));
}
