// The statistics module's one ordered registration: the eight rows with
// their menus, the rows the module holds now, one registration however
// often the module initialises, the plug-in loaded as the program loads it,
// and the three institution overviews with their lists and links.

#include "Frmstatbrowseinstelling.h"
#include "Regfigures.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"

#include <QHash>
#include <QPointer>

namespace {

// The fixture loads no module by itself, so each test decides how the registration happens: from
// the table, through Initialize or by loading the plug-in.
class RegfiguresTest : public TModuleTest
{
protected:
    RegfiguresTest() : TModuleTest("RegfiguresTest") {}

    // "class|top menu|path" of the module's registrations, in order.
    static QStringList Registered()
    {
        QStringList rows;
        // Both conditions are needed: the form manager may hold forms of other modules and other
        // kinds, and the tests compare the complete list. Its order is kept, since the order of
        // registration is part of what is tested.
        for (TQumoFormDef* def : FormManager().FormDefs())
            if (def->Module == S("figures") && def->Kind == TQumoFormKind::fkModuleForm)
                rows << def->ClassName() + S("|") + def->TopMenu + S("|") + def->MenuPath;
        return rows;
    }

    // Gives every class name of the table a plain TQumoForm as its factory, so that the table can
    // be registered and checked without the real screens. A created form gets the owner passed in.
    static QHash<QString, TQumoFormClass> StandIns()
    {
        QHash<QString, TQumoFormClass> classes;
        for (const Regfigures::TRegistratie& row : Regfigures::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }

    // The links the form declares, as "name=class", in the form's order; Offered gives the names
    // of those it actually offers.
    static QStringList Links(const TQumoDBForm& form)
    {
        QStringList links;
        for (const TQumoFormLink& link : form.FormLinks())
            links << link.Name + S("=") + link.FormClassName;
        return links;
    }

    static QStringList Offered(const TQumoDBForm& form)
    {
        QStringList offered;
        for (const TQumoFormLink* link : form.OfferedFormLinks())
            offered << link->Name;
        return offered;
    }

    template <class T>
    T* Open()
    {
        // The QPointer turns null if the form is destroyed while the action still runs. With no
        // form, or one of another class, the cast gives nullptr, so callers assert first and print
        // the dialog texts to show the reason.
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, T::StaticClassName(), nullptr); });
        return dynamic_cast<T*>(form.data());
    }
};

TEST_F(RegfiguresTest, TheWholeTableIsRegisteredInOrderOnceItsClassesExist)
{
    const QList<Regfigures::TRegistratie>& rows = Regfigures::Registraties();
    ASSERT_EQ(rows.size(), 8);
    // The table numbers its rows from 1, without gaps and in order.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regfigures::RegisterForms(FormManager(), StandIns());
    EXPECT_EQ(Registered(), (QStringList{S("TStatBrowseInstellingenForm||"),
                                         S("TStatBrowseOSPInstellingenForm||"),
                                         S("TStatBrowseVWOInstellingenForm||"),
                                         S("TStatLLPerInstellingForm|Leerlingen|Statistieken|Ingeschreven Leerlingen"),
                                         S("TStatsPSUrenForm|Personeel|Statistieken|Ingerichte uren voor ambt 6/7"),
                                         S("TStatsPSPopulatieForm|Personeel|Statistieken|Samenstelling Personeel"),
                                         S("TStatVWOCursistenPerInstellingForm|VWO|Statistieken|Ingeschreven cursisten"),
                                         S("TOLAPStatsForm|Schoolstructuur|Hulpschermen|Statistieken")}));
}

TEST_F(RegfiguresTest, TheScreensThatExistAreRegisteredOnceHoweverOftenTheModuleStarts)
{
    // The count is kept outside the fixture, so it must be 0 here for the 2 below to mean the two
    // calls of this test.
    ASSERT_EQ(Regfigures::InitializationCount(), 0);
    Regfigures::Initialize(FormManager());
    // The eight rows of the table, followed by a ninth form without a menu, which is reached
    // through a link of an overview.
    const QStringList rows{S("TStatBrowseInstellingenForm||"),
                           S("TStatBrowseOSPInstellingenForm||"),
                           S("TStatBrowseVWOInstellingenForm||"),
                           S("TStatLLPerInstellingForm|Leerlingen|Statistieken|Ingeschreven Leerlingen"),
                           S("TStatsPSUrenForm|Personeel|Statistieken|Ingerichte uren voor ambt 6/7"),
                           S("TStatsPSPopulatieForm|Personeel|Statistieken|Samenstelling Personeel"),
                           S("TStatVWOCursistenPerInstellingForm|VWO|Statistieken|Ingeschreven cursisten"),
                           S("TOLAPStatsForm|Schoolstructuur|Hulpschermen|Statistieken"),
                           S("TStatCursistenPerInstellingForm||")};
    EXPECT_EQ(Registered(), rows);
    // A second start raises the count but must add no rows, or every menu entry would appear
    // twice.
    Regfigures::Initialize(FormManager());
    EXPECT_EQ(Regfigures::InitializationCount(), 2);
    EXPECT_EQ(Registered(), rows);
    // Unloading removes the forms and sets the count back to 0, so that a later start registers
    // everything afresh.
    FormManager().UnloadModule(S("figures"));
    EXPECT_EQ(Regfigures::InitializationCount(), 0);
    EXPECT_TRUE(Registered().isEmpty());
}

TEST_F(RegfiguresTest, ThePluginPutsItsEntriesUnderLeerlingenPersoneelVWOAndSchoolstructuur)
{
    LoadModule("figures");
    // The second load is deliberate: the menu below must still hold each entry once.
    LoadModule("figures");
    QStringList menu;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems())
        if (item.Module == S("figures"))
            menu << item.TopMenu + S("|") + item.MenuPath + S("=") + item.FormClassName;
    // Five entries for nine registrations: the three overviews and the participants' screen have
    // no top menu and so give no menu item.
    EXPECT_EQ(menu, (QStringList{S("Leerlingen|Statistieken|Ingeschreven Leerlingen=TStatLLPerInstellingForm"),
                                 S("Personeel|Statistieken|Ingerichte uren voor ambt 6/7=TStatsPSUrenForm"),
                                 S("Personeel|Statistieken|Samenstelling Personeel=TStatsPSPopulatieForm"),
                                 S("VWO|Statistieken|Ingeschreven cursisten=TStatVWOCursistenPerInstellingForm"),
                                 S("Schoolstructuur|Hulpschermen|Statistieken=TOLAPStatsForm")}));
    EXPECT_EQ(Registered().size(), 9);
    EXPECT_EQ(FormManager().ModuleCaption(S("figures")), S("Statistieken"));
}

TEST_F(RegfiguresTest, TheOverviewsListTheirInstitutionsWithTheirLinks)
{
    Regfigures::RegisterForms(FormManager());
    auto* overzicht = Open<TStatBrowseInstellingenForm>();
    ASSERT_NE(overzicht, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(overzicht->Caption(), S("Stat Overzicht Instellingen"));
    EXPECT_EQ(Links(*overzicht), (QStringList{S("Leerlingen=TStatLLPerInstellingForm"),
                                              S("Ingerichte uren ambt 6/7=TStatsPSUrenForm"),
                                              S("Personeel - Populatie=TStatsPSPopulatieForm")}));
    EXPECT_EQ(Offered(*overzicht), (QStringList{S("Leerlingen"), S("Ingerichte uren ambt 6/7"), S("Personeel - Populatie")}));
    EXPECT_EQ(overzicht->DefaultLink(), S("Leerlingen"));
    // Locate tells whether a record is in the list: institution 2 is, and the id 0 is not.
    EXPECT_TRUE(overzicht->MainDataSet()->Locate(S("IS_ID"), 2));
    EXPECT_FALSE(overzicht->MainDataSet()->Locate(S("IS_ID"), 0));

    // The adult-education overviews list the centres and lead to their
    // participant statistics.
    auto* osp = Open<TStatBrowseOSPInstellingenForm>();
    ASSERT_NE(osp, nullptr);
    EXPECT_EQ(osp->Caption(), S("Stat Overzicht CVO instellingen"));
    EXPECT_EQ(Links(*osp), QStringList{S("Statistieken cursisten=TStatCursistenPerInstellingForm")});
    EXPECT_EQ(Offered(*osp), QStringList{S("Statistieken cursisten")});
    // The centre 7701 is listed and the school 2 of the general overview is not, which shows that
    // this list is narrowed to the centres.
    EXPECT_TRUE(osp->MainDataSet()->Locate(S("IS_ID"), 7701));
    EXPECT_FALSE(osp->MainDataSet()->Locate(S("IS_ID"), 2));
    auto* vwo = Open<TStatBrowseVWOInstellingenForm>();
    ASSERT_NE(vwo, nullptr);
    EXPECT_EQ(vwo->Caption(), S("VWO Statistieken: Overzicht VWO instellingen"));
    EXPECT_EQ(Links(*vwo), QStringList{S("Statistieken cursisten=TStatVWOCursistenPerInstellingForm")});
    TDataSet* centra = vwo->MainDataSet();
    EXPECT_TRUE(centra->Locate(S("IS_ID"), 7701));
    // The school's id travels with each row but is hidden from the user, so it is checked on the
    // field and not on the screen.
    TField* school = centra->FieldByName(S("SC_ID"));
    EXPECT_EQ(school->DisplayLabel(), S("School ID"));
    EXPECT_FALSE(school->Visible());
    EXPECT_EQ(centra->FieldByName(S("IS_FLAGS"))->DisplayLabel(), S("Flags"));
    EXPECT_TRUE(centra->FieldByName(S("IS_ID"))->InKey());
    // IS_ID is both in the key and among the update fields; the name is streamed so that a failure
    // tells which field it was.
    for (const char* name : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER", "SC_NAAM", "GM_POSTNUMMER",
                             "GM_DEELGEMEENTE", "IS_ID", "SC_GEMEENTE_FK"})
        EXPECT_TRUE(centra->FieldByName(S(name))->InUpdate()) << name;
}

} // namespace
