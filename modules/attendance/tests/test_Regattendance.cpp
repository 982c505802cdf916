// The absences module as the program loads it: its registrations, the lists
// its screens open from, and the login events that open the parents'
// reports when the preference "Openen na login" asks for them, on the demo
// school.

#include "Frmafwingavedoorouder.h"
#include "Frmbrowsebasis.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

class AttendanceTest : public TModuleTest
{
protected:
    AttendanceTest() : TModuleTest("AttendanceTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
    }

    static QStringList OpenClasses()
    {
        QStringList names;
        for (const TQumoForm* form : FormManager().OpenForms())
            names << form->ClassName();
        return names;
    }

    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }
};

TEST_F(AttendanceTest, RegistersTheScreensWithoutMenuAndTwoLoginEvents)
{
    for (const char* name : {"TAfwBrowseInstellingenForm", "TAfwIngaveBrowseInstForm", "TAfwBrowseInstellingsGroepForm",
                             "TAfwIngaveDoorOuderISForm", "TAfwIngaveDoorOuderIGForm"}) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(name));
        ASSERT_NE(def, nullptr) << name;
        EXPECT_EQ(def->Module, S("attendance")) << name;
        EXPECT_EQ(def->MenuPath, QString()) << name;
    }
    EXPECT_EQ(FormManager().LoginEventNames(), (QStringList{"AfwIngaveDoorOuderIS", "AfwIngaveDoorOuderIG"}));
}

TEST_F(AttendanceTest, ThePreferenceDecidesWhichScreenOpensAfterLogin)
{
    struct TCase
    {
        TShowAfterLogin Voorkeur;
        QStringList Open;
        QStringList Afwezigheden;
    };
    const TCase cases[] = {
        {salNone, {}, {}},
        // De Zonnebloem heads the institution list.
        {salAfwIDOIS, {"TAfwIngaveDoorOuderISForm", "TAfwIngaveBrowseInstForm"}, {"2", "3", "1"}},
        // The group of both schools.
        {salAfwIDOIG, {"TAfwIngaveDoorOuderIGForm", "TAfwBrowseInstellingsGroepForm"}, {"2", "3", "1", "4", "6", "5"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Voorkeur));
        Adminprefs::ShowAfterLogin() = c.Voorkeur;
        FormManager().RunLoginEvents();
        EXPECT_EQ(OpenClasses(), c.Open);
        if (!c.Open.isEmpty()) {
            // The screen, then the list it follows.
            auto* form = dynamic_cast<TAfwIngaveDoorOuderForm*>(FormManager().OpenForms().first());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->Caption(), S("LL Afwezigheden ingegeven door ouder"));
            EXPECT_EQ(form->GetMasterBrowserForm(), FormManager().OpenForms().last());
            EXPECT_EQ(Column(*form->CDSAfwezigheden(), "AF_ID"), c.Afwezigheden);
        }
        for (TQumoForm* form : FormManager().OpenForms())
            delete form;
    }
}

TEST_F(AttendanceTest, TheGroupListNamesTheTypeOfEachGroup)
{
    // Groups of every type and school year, the demo school's free group
    // among them.
    FServer.Session()->Exec(S("INSERT INTO INSTELLINGGROEP (IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS, IG_SCHOOLJAAR_FK) "
                              "VALUES (11, 'BINGEL', 'Bingel', 0, 0, 2), (12, 'VREEMD', 'Onbekend type', 9, 0, NULL)"));
    auto* list = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwBrowseInstellingsGroepForm")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("LL Afwezigheden Overzicht Instellingsgroepen"));
    EXPECT_EQ(list->TabCaption(), S("Instellingsgroepen"));
    EXPECT_EQ(list->Group(), S("Afwezigheden"));
    EXPECT_EQ(Column(*list->CDSBrowse(), "IG_CODE"), (QStringList{"BINGEL", "VREEMD", "ZONNEDAL"}));
    EXPECT_EQ(Column(*list->CDSBrowse(), "IG_TYPEDESC"), (QStringList{"Bingel", "", "Vrije groep"}));
    EXPECT_EQ(list->CDSBrowse()->FieldByName(S("IG_TYPEDESC"))->DisplayLabel(), S("Type"));
}

} // namespace
