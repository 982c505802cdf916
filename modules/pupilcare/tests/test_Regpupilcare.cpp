// The module's one ordered registration: the table's rows in their order
// with their menus, the rows the module holds now registered once however
// often it starts, and the plug-in loaded as the program loads it.

#include "Regpupilcare.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QHash>

namespace {

class RegpupilcareTest : public TModuleTest
{
protected:
    RegpupilcareTest() : TModuleTest("RegpupilcareTest") {}

    // Flattens each pupilcare definition to ClassName|MenuPath|TopMenu|Number, in the form
    // manager's order. Four values take three separators, so a fourth pipe in an expected row sits
    // inside a menu value; "TLLOAfwezigForm|||0" is a form without menu path or top menu and with
    // number 0.
    static QStringList Registered()
    {
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("pupilcare"))
                rows << def->ClassName() + S("|") + def->MenuPath + S("|") + def->TopMenu + S("|")
                            + QString::number(def->Number);
        return rows;
    }
};

TEST_F(RegpupilcareTest, TheWholeTableRegistersInOrderWithItsMenus)
{
    // Every row of the table gets a plain TQumoForm under its own class name, so the registration
    // can be checked in full without building the real screens.
    QHash<QString, TQumoFormClass> classes;
    for (const Regpupilcare::TRegistratie& row : Regpupilcare::Registraties())
        classes.insert(S(row.ClassName), TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
    Regpupilcare::RegisterForms(FormManager(), classes);
    const QStringList rows = Registered();
    // The positions below are fixed: a row inserted in the table shifts the ones after it and
    // changes this count.
    ASSERT_EQ(rows.size(), 29);
    EXPECT_EQ(rows.first(), S("TLLOEigenInterventiesForm|Opvolgsysteem|Eigen interventies en begeleidingen|Leerlingen|0"));
    EXPECT_EQ(rows.at(6), S("TLLOIntervBegelInGroep|Opvolgsysteem|Groepsgewijs standaard interventies/begeleidingen "
                            "aanmaken|Leerlingen|0"));
    EXPECT_EQ(rows.at(7), S("TLLOAfwezigForm|||0"));
    EXPECT_EQ(rows.at(21), S("TLLOLeerlingModulesForm|||0"));
    // A prefix check leaves the number at the end of the row open; the last row pins its number,
    // 471, separately.
    EXPECT_TRUE(rows.at(22).startsWith(S("TLVSRollenForm|E&xtra|Leerling Volgsysteem|&Rollen|")));
    EXPECT_TRUE(rows.at(27).startsWith(S("TLLOBeheerIntBegPerLL|E&xtra|Leerling Volgsysteem|Beheer interventies/begeleidingen per leerling|")));
    EXPECT_TRUE(rows.at(28).startsWith(S("TLLOMijnUnreadLeerlingConfigDialog|")));
    EXPECT_TRUE(rows.at(28).endsWith(S("|471")));
}

TEST_F(RegpupilcareTest, TheModuleRegistersItsScreensOnceFromThePluginFolder)
{
    LoadModule("pupilcare");
    const QStringList eerste = Registered();
    EXPECT_TRUE(eerste.contains(S("TLLOInterventieForm|||0")));
    EXPECT_TRUE(eerste.contains(S("TLLOInterventiePerBGForm|||0")));
    Regpupilcare::Initialize(FormManager());
    // Comparing whole lists catches a second registration as an extra row and a changed order as
    // well.
    EXPECT_EQ(Registered(), eerste);
    Regpupilcare::Finalize();
}

} // namespace
