#pragma once
// The fixture of the billing master-data tests: the demo school with the
// module loaded as the program loads it, and helpers to drive its screens.

#include "Moduletest.h"
#include "rtl/Literal.h"

#include <QPushButton>

#include <gtest/gtest.h>

class TPricelistTest : public TModuleTest
{
protected:
    TPricelistTest() : TModuleTest("PricelistTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
    }

    template <class T>
    static T* C(QWidget* form, const char* name)
    {
        T* child = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static void Click(QWidget* form, const char* button)
    {
        auto* b = C<QPushButton>(form, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
    }

    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // Switches main groups of the dossier on or off (the screens read it
    // when they open).
    void UseMainGroups(bool on) { Exec(on ? S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '+'") : S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-'")); }

    // The screen as the menu opens it, with the list it follows.
    template <class T>
    T* OpenFromMenu()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        form->show();
        return dynamic_cast<T*>(form);
    }
};
