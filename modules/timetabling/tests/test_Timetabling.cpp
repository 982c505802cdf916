// The timetabling module as the program loads it: by its name from the
// build's plug-in folder, beside the other modules, on the demo school.

#include "Moduletest.h"
#include "Regtimetabling.h"

#include <gtest/gtest.h>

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
