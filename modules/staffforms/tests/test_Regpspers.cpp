// The PERS-forms module's one ordered registration: the 25 rows in order
// with stand-in classes, the screens the module holds now under "Personeel"
// however often it starts, and a type's screen found under the name its
// type gives whatever the case of the class name.

#include "Regpspers.h"
#include "Qtprint.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include "Moduletest.h"

#include <QHash>

namespace {

class RegpspersTest : public TModuleTest
{
protected:
    RegpspersTest() : TModuleTest("RegpspersTest") {}

    // "class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("staffforms"))
                rows << def->ClassName() + u'|' + def->MenuPath + u'|' + def->TopMenu;
        return rows;
    }

    static QHash<QString, TQumoFormClass> StandIns()
    {
        QHash<QString, TQumoFormClass> classes;
        for (const Regpspers::TRegistratie& row : Regpspers::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }
};

TEST_F(RegpspersTest, TheWholeTableIsRegisteredInOrder)
{
    const QList<Regpspers::TRegistratie>& rows = Regpspers::Registraties();
    ASSERT_EQ(rows.size(), 25);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regpspers::RegisterForms(FormManager(), StandIns());
    const QString p = S("|Personeel");
    EXPECT_EQ(Registered(), (QStringList{S("TPersPerPersoneelForm||"),
                                         S("TPersBrowseInstellingenForm||"),
                                         S("TPersPerInstellingForm|PERS|Overzicht PERS berichten per instelling.") + p,
                                         S("TPersWizardForm|PERS|Nieuwe PERS aanmaken") + p,
                                         S("TPers01Form||"),
                                         S("TPers02Form||"),
                                         S("TPers03Form||"),
                                         S("TPers04Form||"),
                                         S("TPers04InGroepForm|PERS|Pers 4 in groep aanmaken.") + p,
                                         S("TPers05Form||"),
                                         S("TPers05InGroepForm|PERS|Pers 5 in groep aanmaken.") + p,
                                         S("TPers06Form||"),
                                         S("TPers07Form||"),
                                         S("TPers08Form||"),
                                         S("TPers09Form||"),
                                         S("TPers10Form||"),
                                         S("TPers11form||"),
                                         S("TPers12Form||"),
                                         S("TPers13Form||"),
                                         S("TPers14Form||"),
                                         S("TPers15Form||"),
                                         S("TPers16Form||"),
                                         S("TPers16bisForm||"),
                                         S("TPers18Form||"),
                                         S("TPers19BisForm||")}));
    // The Pers 11 screen is spelled with a small f; its type names it with a
    // capital one.
    const QString naam = Admtypes::PersTypeToFormName(TPersType::ptPers11);
    EXPECT_EQ(naam, S("TPers11Form"));
    TQumoFormDef* def = FormManager().FindFormDef(naam);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ClassName(), S("TPers11form"));
    // Every type with a screen finds its row.
    for (int i = 0; i < PersTypeCount; ++i) {
        const auto type = TPersType(i);
        const bool zonder = type == TPersType::ptPers16tris || type == TPersType::ptPers17 || type == TPersType::ptPers19;
        EXPECT_EQ(FormManager().FindFormDef(Admtypes::PersTypeToFormName(type)) != nullptr, !zonder) << i;
    }
}

TEST_F(RegpspersTest, ThePluginRegistersItsScreensOnceHoweverOftenTheModuleStarts)
{
    LoadModule("staffforms");
    LoadModule("staffforms");
    // Every row of the table is the module's own now.
    const QStringList alle = Registered();
    EXPECT_GE(Regpspers::InitializationCount(), 1);
    FormManager().Clear();
    Regpspers::RegisterForms(FormManager(), StandIns());
    EXPECT_EQ(alle, Registered());
    EXPECT_EQ(alle.size(), 25);
}

} // namespace
