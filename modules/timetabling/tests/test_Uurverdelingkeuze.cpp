// The choice of an hour distribution of an institution and the settings
// page "Uurverdeling", which no screen opens yet: made directly on the demo
// school with hour distributions of the test's own.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "import/Frauurverdelingdetailssettings.h"
#include "import/Frmselectuurverdeling.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// PrepareServer puts four hour distributions on the server before a test runs, and Rijen turns
// what the choice form lists into text, so that one comparison covers content, flags and order.
// Both tests construct the form or page themselves instead of opening it from a menu.
class UurverdelingKeuzeTest : public TModuleTest
{
protected:
    UurverdelingKeuzeTest() : TModuleTest("UurverdelingKeuzeTest") {}

    // Row 4 belongs to institution 1 and may not show up for institution 2. Row 3 lies in school
    // year 1, so the year filter has something to drop. The flag pairs +-, -+ and -- differ per
    // row, which would expose two swapped columns.
    void PrepareServer() override
    {
        Exec(S("INSERT INTO UURVERDELINGSIMULATIE (UV_ID, UV_INSTELLING_FK, UV_SCHOOLJAAR_FK, UV_OMSCHRIJVING, UV_ACTIEF, "
               "UV_VERSLEUTELD) VALUES (1, 2, 2, 'Uren 2026', '+', '-'), (2, 2, 2, 'Variant 2026', '-', '+'), "
               "(3, 2, 1, 'Uren 2025', '-', '-'), (4, 1, 2, 'Andere school', '+', '-')"));
    }

    // Walks the dataset to its end and leaves the cursor there, so a test has to Locate a row
    // before it chooses one.
    static QStringList Rijen(TSelectuurVerdelingForm& keuze)
    {
        QStringList rijen;
        TQumoClientDataSet* data = keuze.CDSUurverdelingen;
        for (data->First(); !data->Eof(); data->Next())
            rijen << data->FieldByName(S("UV_OMSCHRIJVING"))->AsString() + S("|")
                         + data->FieldByName(S("UV_SCHOOLJAAR"))->AsString() + S("|")
                         + data->FieldByName(S("UV_ACTIEF"))->AsString()
                         + data->FieldByName(S("UV_VERSLEUTELD"))->AsString();
        return rijen;
    }
};

} // namespace

TEST_F(UurverdelingKeuzeTest, TheChoiceShowsTheInstitutionsDistributionsOfTheYearAndKeepsTheChosenOne)
{
    LoadModule(Regtimetabling::ModuleName);
    EXPECT_EQ(FormManager().FindFormDef(S("TSelectuurVerdelingForm")), nullptr);
    TSelectuurVerdelingForm keuze;
    EXPECT_EQ(keuze.Caption(), S("Selecteer een uurverdeling"));
    keuze.SetISID(2);
    // The year codes come from the database, so the expected rows hold whatever codes the demo
    // school uses.
    const QString jaar2026 = Value(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = 2")).toString();
    const QString jaar2025 = Value(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = 1")).toString();
    EXPECT_EQ(Rijen(keuze), (QStringList{S("Uren 2026|") + jaar2026 + S("|+-"), S("Variant 2026|") + jaar2026 + S("|-+"),
                                         S("Uren 2025|") + jaar2025 + S("|--")}));
    keuze.SetSJID(2);
    EXPECT_EQ(keuze.CDSUurverdelingen->ParamByName(S("FilterSJ"))->Value().toInt(), 1);
    keuze.SetHideID(1);
    // Year 2 leaves rows 1 and 2, and hiding 1 leaves the variant.
    EXPECT_EQ(Rijen(keuze), QStringList{S("Variant 2026|") + jaar2026 + S("|-+")});
    keuze.SetSJID(-1);
    EXPECT_EQ(keuze.CDSUurverdelingen->ParamByName(S("FilterSJ"))->Value().toInt(), 0);
    // The hidden row stays hidden when the year is released: three rows less row 1 makes two.
    EXPECT_EQ(Rijen(keuze).size(), 2);

    EXPECT_EQ(keuze.UVID(), -1);
    auto* leegmaken = keuze.findChild<QCheckBox*>(S("CBLeegmaken"));
    ASSERT_NE(leegmaken, nullptr);
    EXPECT_EQ(leegmaken->text(), S("&Huidige uurverdeling leegmaken"));
    leegmaken->setChecked(true);
    // Row 3 is of the other year and can be found here because the year filter was lifted above.
    ASSERT_TRUE(keuze.CDSUurverdelingen->Locate(S("UV_ID"), 3));
    keuze.findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(keuze.UVID(), 3);
    EXPECT_TRUE(keuze.HuidigeLeegmaken());
}

TEST_F(UurverdelingKeuzeTest, TheSettingsPageOffersTheLevelAndKeepsNothing)
{
    TUurVerdelingDetailsSettingsframe pagina;
    EXPECT_EQ(pagina.GetTabCaption(), S("Uurverdeling"));
    QStringList keuzes;
    for (auto* knop : pagina.findChildren<QRadioButton*>())
        keuzes << knop->text();
    EXPECT_EQ(keuzes, (QStringList{S("Klas"), S("Klasgroepen"), S("Leseenheden")}));
    EXPECT_TRUE(pagina.findChild<QRadioButton*>(S("RBKlas"))->isChecked());
    // Moves away from the default first, so a Load that put RBKlas back would fail the last check.
    pagina.findChild<QRadioButton*>(S("RBLeseenheden"))->setChecked(true);
    pagina.Save();
    pagina.Load();
    EXPECT_TRUE(pagina.findChild<QRadioButton*>(S("RBLeseenheden"))->isChecked());
}
