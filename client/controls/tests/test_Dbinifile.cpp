/*
 * Tests an ini-file interface laid over the rows of a dataset, and a form storage that keeps a
 * window's placement and listed properties in such rows. A test makes a dataset for one job, names
 * its section, key and value fields, and passes its raw pointer to the object under test. The
 * fields must be named before the first read or write, because that is when they are looked up.
 * What was stored is then checked through a second dataset that asks the test server afresh.
 */
#include "Dbformstorage.h"
#include "Dbinifile.h"

#include "Testserver.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Stringlist.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The job-data rows of one job make a small settings table: J_SHORTTEXT1
// (10 characters) the section, J_TEXT1 (50) the key, J_EXTRALONGTEXT1 the
// value.
constexpr int JobID = 9001;

// The caller owns the dataset and must keep it alive longer than the TDBInifile built on its raw
// pointer, hence the order of declaration in the tests. It is returned closed, which the
// open-state test depends on.
std::unique_ptr<TQumoClientDataSet> SettingsDataSet()
{
    auto cds = std::make_unique<TQumoClientDataSet>(QStringLiteral("DSPJobData"));
    cds->SetName(QStringLiteral("cdsInstellingen"));
    cds->SetIDField(QStringLiteral("J_ID"));
    cds->SetParamToFields(true);
    cds->ParamByName(QStringLiteral("J_JOBID"))->SetAsInteger(JobID);
    cds->ParamByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
    return cds;
}

void BindFields(TDBInifile& ini)
{
    ini.SetSectionFieldName(QStringLiteral("J_SHORTTEXT1"));
    ini.SetIdentFieldName(QStringLiteral("J_TEXT1"));
    ini.SetValueFieldName(QStringLiteral("J_EXTRALONGTEXT1"));
}

class DbInifile : public ::testing::Test
{
protected:
    // No dataset is handed a server, so the default has to be set before a test opens one.
    void SetUp() override { Server.MakeDefault(); }

    // The rows as the server holds them: "section|key=value" in row order.
    QStringList StoredRows()
    {
        // A dataset of its own, so that the result shows what reached the server and not what the
        // dataset under test holds in memory.
        auto cds = SettingsDataSet();
        cds->Open();
        QStringList rows;
        for (cds->First(); !cds->Eof(); cds->Next())
            rows << cds->FieldByName(QStringLiteral("J_SHORTTEXT1"))->AsString() + QLatin1Char('|')
                        + cds->FieldByName(QStringLiteral("J_TEXT1"))->AsString() + QLatin1Char('=')
                        + cds->FieldByName(QStringLiteral("J_EXTRALONGTEXT1"))->AsString();
        return rows;
    }

    TTestServer Server;
};

} // namespace

TEST_F(DbInifile, WritingAKeyTwiceUpdatesItsOneRowFoundInAnyCase)
{
    auto cds = SettingsDataSet();
    TDBInifile ini(cds.get());
    BindFields(ini);
    EXPECT_EQ(ini.FileName(), QStringLiteral("cdsInstellingen"));

    ini.WriteString(QStringLiteral("Rooster"), QStringLiteral("Kleur"), QStringLiteral("rood"));
    // Matches the row above without regard to case. Only the value changes: the row keeps the
    // spelling of its first write, Rooster and Kleur, as the stored rows below show.
    ini.WriteString(QStringLiteral("ROOSTER"), QStringLiteral("kleur"), QStringLiteral("blauw"));
    ini.WriteInteger(QStringLiteral("Rooster"), QStringLiteral("Breedte"), 800);
    ini.WriteBool(QStringLiteral("Rooster"), QStringLiteral("Groot"), true);

    EXPECT_EQ(ini.ReadString(QStringLiteral("rooster"), QStringLiteral("KLEUR"), QString()), QStringLiteral("blauw"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Rooster"), QStringLiteral("Breedte"), 0), 800);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Rooster"), QStringLiteral("Groot"), false));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("rooster"), QStringLiteral("breedte")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("Rooster")));
    // The posts went to the server as they were made.
    EXPECT_EQ(StoredRows(), QStringList({QStringLiteral("Rooster|Kleur=blauw"), QStringLiteral("Rooster|Breedte=800"),
                                         QStringLiteral("Rooster|Groot=1")}));
}

TEST_F(DbInifile, AMissingKeyGivesTheDefault)
{
    auto cds = SettingsDataSet();
    TDBInifile ini(cds.get());
    BindFields(ini);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("standaard")),
              QStringLiteral("standaard"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("B"), QStringLiteral("x"), 7), 7);
    QString value;
    EXPECT_FALSE(ini.LookupDBValue(QStringLiteral("B"), QStringLiteral("x"), value));
}

TEST_F(DbInifile, LongSectionAndKeyNamesAreCutToTheirFields)
{
    auto cds = SettingsDataSet();
    TDBInifile ini(cds.get());
    BindFields(ini);
    // Leerlingenlijst has 15 characters and J_SHORTTEXT1 holds 10, so Leerlingen is stored;
    // Kolommen fits and stays whole.
    ini.WriteString(QStringLiteral("Leerlingenlijst"), QStringLiteral("Kolommen"), QStringLiteral("naam;klas"));
    EXPECT_EQ(StoredRows(), QStringList{QStringLiteral("Leerlingen|Kolommen=naam;klas")});
    // Another long name with the same first ten characters finds the row.
    EXPECT_EQ(ini.ReadString(QStringLiteral("LEERLINGENoverzicht"), QStringLiteral("kolommen"), QString()),
              QStringLiteral("naam;klas"));
    // The key of 60 is cut to 50 when written. The lookup below has 56 characters and is cut to
    // the same 50; if reading did not shorten names as writing does, long keys would not be found
    // again.
    const QString longKey = QString(60, QLatin1Char('k'));
    ini.WriteString(QStringLiteral("S"), longKey, QStringLiteral("v"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QString(50, QLatin1Char('K')) + QStringLiteral("anders"), QString()),
              QStringLiteral("v"));
}

TEST_F(DbInifile, SectionsAreListedOnceSortedAndSectionsReadAndErased)
{
    auto cds = SettingsDataSet();
    TDBInifile ini(cds.get());
    BindFields(ini);
    ini.WriteString(QStringLiteral("B"), QStringLiteral("k1"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("a"), QStringLiteral("k2"), QStringLiteral("2"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k3"), QStringLiteral("3"));
    ini.WriteString(QStringLiteral("b"), QStringLiteral("k4"), QStringLiteral("4"));

    TStringList sections;
    sections.Add(QStringLiteral("weg"));
    ini.ReadSections(sections);
    // Four rows give two sections, each spelled as in its first row. The order ignores case, as
    // plain character order would put B first. The earlier entry weg is gone, so the list is
    // replaced and not added to.
    EXPECT_EQ(sections.ToQStringList(), QStringList({QStringLiteral("a"), QStringLiteral("B")}));

    // Reading a section adds to the list.
    TStringList keys;
    keys.Add(QStringLiteral("eerder"));
    ini.ReadSection(QStringLiteral("A"), keys);
    EXPECT_EQ(keys.ToQStringList(), QStringList({QStringLiteral("eerder"), QStringLiteral("k2"), QStringLiteral("k3")}));
    TStringList values;
    ini.ReadSectionValues(QStringLiteral("b"), values);
    EXPECT_EQ(values.ToQStringList(), QStringList({QStringLiteral("k1=1"), QStringLiteral("k4=4")}));

    ini.EraseSection(QStringLiteral("a"));
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("K4"));
    // Deleting a key that has no row changes nothing and raises no error.
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("geen"));
    EXPECT_EQ(StoredRows(), QStringList{QStringLiteral("B|k1=1")});
}

TEST_F(DbInifile, ADatasetClosedBeforeFirstUseIsClosedAgain)
{
    auto closed = SettingsDataSet();
    {
        // The inner block ends the TDBInifile before the dataset is checked, since its destructor
        // is what closes the dataset again.
        TDBInifile ini(closed.get());
        BindFields(ini);
        EXPECT_EQ(ini.OpenState(), osUnknown);
        ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QString());
        // OpenState records how the dataset was found at first use, not how it is now: it says
        // osClosed while the dataset is active.
        EXPECT_EQ(ini.OpenState(), osClosed);
        EXPECT_TRUE(closed->Active());
    }
    EXPECT_FALSE(closed->Active());

    auto open = SettingsDataSet();
    open->Open();
    {
        TDBInifile ini(open.get());
        BindFields(ini);
        ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QString());
        // Found open, so the destructor leaves it open for whoever opened it.
        EXPECT_EQ(ini.OpenState(), osOpen);
    }
    EXPECT_TRUE(open->Active());
}

TEST_F(DbInifile, AnUnknownFieldNameFailsAtFirstUse)
{
    auto cds = SettingsDataSet();
    TDBInifile ini(cds.get());
    BindFields(ini);
    // The setter accepts a name the dataset lacks; the error comes from the read below.
    ini.SetValueFieldName(QStringLiteral("GEEN_VELD"));
    EXPECT_THROW(ini.ReadString(QStringLiteral("A"), QStringLiteral("B"), QString()), EDatabaseError);
}

TEST_F(DbInifile, FormStorageKeepsPlacementAndPropertiesInTheRows)
{
    auto cds = SettingsDataSet();
    {
        TDBFormStorage storage;
        QWidget form;
        storage.SetForm(&form);
        try {
            storage.SaveFormPlacement();
            FAIL() << "no error";
        } catch (const EStorageError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Cannot create inifile : Dataset not assigned."));
        }
        EXPECT_THROW(storage.RestoreFormPlacement(), EStorageError);
    }

    const auto makeForm = [](QWidget& form) {
        auto* edit = new QLineEdit(&form);
        edit->setObjectName(QStringLiteral("edtFilter"));
        return edit;
    };
    const auto bind = [&cds](TDBFormStorage& storage) {
        storage.SetDataset(cds.get());
        storage.SetSectionFieldName(QStringLiteral("J_SHORTTEXT1"));
        storage.SetIdentFieldName(QStringLiteral("J_TEXT1"));
        storage.SetValueFieldName(QStringLiteral("J_EXTRALONGTEXT1"));
        storage.SetIniSection(QStringLiteral("Lijst"));
        // No child is called geen. Its entry is skipped on saving, leaving no row, and on
        // restoring, without an error.
        storage.SetStoredProps({QStringLiteral("edtFilter.text"), QStringLiteral("geen.text")});
    };
    {
        // This form and its storage are gone after the block, so the second form can get its
        // values only from the rows.
        QWidget form;
        makeForm(form)->setText(QStringLiteral("3A"));
        form.setGeometry(40, 50, 300, 200);
        TDBFormStorage storage(&form);
        bind(storage);
        storage.SaveFormPlacement();
    }
    EXPECT_EQ(StoredRows(), QStringList({QStringLiteral("Lijst|Left=40"), QStringLiteral("Lijst|Top=50"),
                                         QStringLiteral("Lijst|Width=300"), QStringLiteral("Lijst|Height=200"),
                                         QStringLiteral("Lijst|edtFilter.text=3A")}));

    QWidget form;
    QLineEdit* edit = makeForm(form);
    TDBFormStorage storage(&form);
    bind(storage);
    storage.RestoreFormPlacement();
    EXPECT_EQ(edit->text(), QStringLiteral("3A"));
    EXPECT_EQ(form.geometry(), QRect(40, 50, 300, 200));

    // A freed dataset is forgotten.
    storage.Notification(cds.get());
    // The dataset is still alive here; the notification alone makes the storage drop its pointer.
    EXPECT_EQ(storage.DataSet(), nullptr);
}
