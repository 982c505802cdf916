#pragma once
// The fixture of the nursing module's screen tests: the module loaded (and
// the modules its screens open) on the demo school, a screen opened from
// its menu entry on the nursing school Sint-Michiels of its institution
// list, its controls found by name and the values of a field of every row.

#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"

#include <QStringList>
#include <QWidget>

#include <initializer_list>

class THBOModuleTest : public TModuleTest
{
protected:
    static constexpr int SintMichiels = 2;

    THBOModuleTest(const char* applicationKey, std::initializer_list<const char*> modules)
        : TModuleTest(applicationKey), FModules(modules)
    {
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        for (const char* module : FModules)
            LoadModule(module);
        LoadModule("highered");
    }

    // The screen from its menu entry; one that works per institution with
    // its institution list on Sint-Michiels.
    template <class T>
    T* Open()
    {
        auto* form = OpenFromMenu<T>(true);
        if (form == nullptr)
            return nullptr;
        if (form->MasterBrowserSource() != nullptr) {
            EXPECT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), SintMichiels));
        }
        return form;
    }

    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        T* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The field's text on every row, in order.
    static QStringList Codes(TDataSet* dataSet, const char* field)
    {
        QStringList codes;
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            codes << dataSet->FieldByName(S(field))->AsString();
        return codes;
    }

private:
    QList<const char*> FModules;
};
