#pragma once
// The fixture of the staff module's tests: the module loaded as the program
// loads it on the demo school (TModuleTest), with two more hooks:
//
//     class VormingenTest : public TStaffModuleTest
//     {
//     protected:
//         VormingenTest() : TStaffModuleTest("VormingenTest") {}
//         void PreparePrefs() override { Adminprefs::FotoMap() = ...; }
//     };

#include "Moduletest.h"

#include <QWidget>

class TStaffModuleTest : public TModuleTest
{
protected:
    using TModuleTest::TModuleTest;

    void SetUp() override
    {
        TModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        PreparePrefs();
        LoadModule("staffadmin");
        if (HasFatalFailure())
            return;
        ModuleLoaded();
    }

    // Preferences beyond the shared ones.
    virtual void PreparePrefs() {}
    // Screens of other modules the test stands in for.
    virtual void ModuleLoaded() {}
    // Every screen closed, newest first (a screen opened from another one
    // goes with it).
    static void CloseForms()
    {
        QList<QPointer<TQumoForm>> forms;
        for (TQumoForm* form : FormManager().OpenForms())
            forms.prepend(form);
        for (const QPointer<TQumoForm>& form : forms)
            delete form.data();
    }
};

// The child of that name, a failure of the test when there is none.
template <class T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
