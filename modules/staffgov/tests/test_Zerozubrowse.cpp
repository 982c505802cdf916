// The lists the staff exchange screens follow, opened as the module
// registers them on the demo school: captions, groups, the entity list's
// parameters and the school communities' columns, order, filter and links.

#include "Frmzerozubrowse.h"
#include "Regstaffgov.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "Datasetkolom.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The lists exist for the form manager once the module is loaded, so SetUp loads it before a test
// asks for a form by class name.
class ZerozuBrowseTest : public TModuleTest
{
protected:
    ZerozuBrowseTest() : TModuleTest("ZerozuBrowseTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        LoadModule("staffgov");
    }

    template <class T>
    T* Open()
    {
        // Opens the list by itself, without the browser next to it that the menu screens get. A
        // null result is reported with the class name and passed on for the caller to assert on.
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoForm(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr) << T::StaticClassName().toStdString();
        return form;
    }
};

TEST_F(ZerozuBrowseTest, TheListsAreRegisteredWithoutMenuUnderTheirCaptions)
{
    const struct
    {
        const char* Class;
        const char* Caption;
        // Null means that the group is not compared for that list, as for the WebZerozu
        // institutions.
        const char* Group;
    } cases[] = {
        {"TZerozuBrowseInstellingenForm", "PS Zerozu overzicht instellingen", "Personeel"},
        {"TPSBrowseWebZerozuInstellingenForm", "PS WebZerozu overzicht instellingen", nullptr},
        {"TZerozuBrowseInstellingsgroepForm", "PS Zerozu overzicht entiteiten", "Personeel"},
        {"TZerozuBrowseSGForm", "PS Zerozu overzicht scholengemeenschappen", "Personeel"},
    };
    for (const auto& c : cases) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(c.Class));
        ASSERT_NE(def, nullptr) << c.Class;
        EXPECT_EQ(def->Module, S("staffgov")) << c.Class;
        // These lists have no menu entry of their own. They are found by class name, as the
        // default browser of other screens for example.
        EXPECT_TRUE(def->MenuPath.isEmpty()) << c.Class;
        // The four classes differ, so they are held through the database form they share, which
        // gives access to the main data set.
        QPointer<TQumoDBForm> form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S(c.Class)));
        ASSERT_TRUE(form) << c.Class;
        EXPECT_EQ(form->Caption(), S(c.Caption)) << c.Class;
        if (c.Group) {
            EXPECT_EQ(form->Group(), S(c.Group)) << c.Class;
        }
        // Creating the form must already have read the data, as nothing here opens the data set.
        // The demo school supplies the rows.
        EXPECT_GT(form->MainDataSet()->RecordCount(), 0) << c.Class;
        form->close();
        delete form.data();
    }
}

TEST_F(ZerozuBrowseTest, TheEntityListAsksEveryTypeAndEverySchoolYear)
{
    QPointer<TZerozuBrowseInstellingsgroepForm> form = Open<TZerozuBrowseInstellingsgroepForm>();
    ASSERT_TRUE(form);
    // Both parameters are -1, which stands for no restriction. Another value would narrow the list
    // and could drop one of the three codes below.
    EXPECT_EQ(form->CDSBrowse()->ParamByName(S("IG_TYPE"))->Value().toInt(), -1);
    EXPECT_EQ(form->CDSBrowse()->ParamByName(S("IG_SCHOOLJAAR_FK"))->Value().toInt(), -1);
    // The demo's free group, its web-report entity and its pedagogical entity.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSBrowse(), "IG_CODE"),
              (QStringList{S("WEBRAP"), S("ZDL-PE"), S("ZONNEDAL")}));
}

TEST_F(ZerozuBrowseTest, TheSchoolCommunitiesListLeavesTheUnknownOneOutInNumberOrder)
{
    // Both rows are added before the form opens, because it reads the list at that moment. With
    // number 000000 this one would come first if the filter let it through.
    Exec(S("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM) VALUES (0, '000000', '?')"));
    // Its number 100200 is lower than the demo's 900123, so it has to come first although it was
    // added later. That separates number order from order of entry.
    Exec(S("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM, SG_NAAMGEBRUIKER, SG_TELEFOON) "
           "VALUES (5, '100200', 'Scholengemeenschap Heuvelland', 'SG Heuvelland', '050 11 22 33')"));
    QPointer<TZerozuBrowseSGForm> form = Open<TZerozuBrowseSGForm>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->TabCaption(), S("Scholengemeenschappen"));
    EXPECT_EQ(form->StatusFields(), (QStringList{S("SG_NUMMER"), S("SG_NAAMOFFICIEEL")}));
    TQumoClientDataSet* cds = form->CDSBrowse();
    EXPECT_TRUE(cds->NamedFilterActive(S("Geen onbekende scholengemeenschap")));
    EXPECT_EQ(Datasetkolom::Waarden(*cds, "SG_NUMMER"), (QStringList{S("100200"), S("900123")}));
    // Puts the cursor on the first row, 100200, whose user name and telephone are read next.
    cds->First();
    EXPECT_EQ(cds->FieldByName(S("SG_NAAMGEBRUIKER"))->AsString(), S("SG Heuvelland"));
    EXPECT_EQ(cds->FieldByName(S("SG_TELEFOON"))->AsString(), S("050 11 22 33"));

    TQumoDBgrid* grid = form->DBGBrowse();
    // The comparison covers order as well as presence, so moving, hiding or adding a column
    // changes the result.
    EXPECT_EQ(grid->VisibleColumns(),
              (QStringList{S("SG_NUMMER"), S("SG_NAAMOFFICIEEL"), S("SG_NAAMGEBRUIKER"), S("P_CODE"),
                           S("SG_POSTBUSZEROZU"), S("SG_TELEFOON"), S("SG_FAX"), S("SG_EMAIL"),
                           S("SG_WEBPAGINA"), S("SG_STRAAT"), S("SG_STRAATNR"), S("SG_STRAATBUS"),
                           S("GM_POSTCODE"), S("GM_DEELGEMEENTE")}));
    // The column is looked up by field name, so this check of the caption does not depend on its
    // position.
    EXPECT_EQ(grid->model()->headerData(grid->ColumnByName(S("SG_NAAMOFFICIEEL")), Qt::Horizontal).toString(),
              S("Officiële naam"));
    EXPECT_TRUE(grid->ReadOnly());

    // The shipment and return-shipment screens per school community are
    // offered there.
    for (const char* name : {"Terugzending verwerken", "Zending aanmaken"}) {
        const TQumoFormLink* link = form->FindFormLink(S(name));
        ASSERT_NE(link, nullptr) << name;
        EXPECT_FALSE(link->Hidden) << name;
    }
    ASSERT_NE(form->FindFormLink(S("WebZerozu zendingen")), nullptr);
    EXPECT_FALSE(form->FindFormLink(S("WebZerozu zendingen"))->Hidden);
    EXPECT_EQ(form->FindFormLink(S("Zending aanmaken"))->FormClassName, S("TRLZendingPerSGForm"));
    EXPECT_EQ(form->FindFormLink(S("Terugzending verwerken"))->FormClassName, S("TRLTerugzendingSGForm"));
    EXPECT_EQ(form->FindFormLink(S("WebZerozu zendingen"))->FormClassName,
              S("TWebZerozuVersturenPersoneelPerSGForm"));
}

} // namespace
