// The timetabling module as the program loads it: by its name from the
// build's plug-in folder, beside the other modules, on the demo school.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <gtest/gtest.h>

#include <memory>

class TimetablingTest : public TModuleTest
{
protected:
    TimetablingTest() : TModuleTest("TimetablingTest") {}
};

TEST_F(TimetablingTest, TheModuleLoadsByItsName)
{
    LoadModule(Regtimetabling::ModuleName);
    const TQumoModule& module = FormManager().LoadModule(QString::fromLatin1(Regtimetabling::ModuleName));
    EXPECT_TRUE(module.IsLoaded());
    EXPECT_TRUE(module.ErrorText().isEmpty());
}

TEST_F(TimetablingTest, TheSimulationDialogsAreRegisteredWithoutAMenuPlace)
{
    LoadModule(Regtimetabling::ModuleName);
    for (const char* naam : {"TLesVerdelingGroepForm", "TOverzettenGroepenDialoog"}) {
        SCOPED_TRACE(naam);
        const TQumoFormDef* def = FormManager().FindFormDef(S(naam));
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Kind, TQumoFormKind::fkDialog);
        EXPECT_EQ(def->Module, S("timetabling"));
        EXPECT_TRUE(def->MenuPath.isEmpty());
        // Opened through the form manager, as the simulation screens do.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(naam)));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ClassName(), S(naam));
    }
    // The other screens of the module come with their own registrations.
    EXPECT_EQ(FormManager().FindFormDef(S("TLesActiviteitPerPersForm")), nullptr);
    EXPECT_EQ(FormManager().FindFormDef(S("TStandaardRoosterForm")), nullptr);
}
