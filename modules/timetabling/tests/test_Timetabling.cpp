// The timetabling module as the program loads it: by its name from the
// build's plug-in folder, beside the other modules, on the demo school.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <gtest/gtest.h>

#include <memory>

// Nothing is loaded in the constructor or a set-up: the three tests each call LoadModule
// themselves before they look at the form manager. A new test that searches for a form definition
// has to do the same, because the definitions come from the module's registration.
class TimetablingTest : public TModuleTest
{
protected:
    TimetablingTest() : TModuleTest("TimetablingTest") {}
};

TEST_F(TimetablingTest, TheModuleLoadsByItsName)
{
    // The fixture's helper runs first. The request to the form manager then uses the same name and
    // hands back the module's record by reference, so its state can be read: loaded, with an empty
    // error text.
    LoadModule(Regtimetabling::ModuleName);
    const TQumoModule& module = FormManager().LoadModule(QString::fromLatin1(Regtimetabling::ModuleName));
    EXPECT_TRUE(module.IsLoaded());
    EXPECT_TRUE(module.ErrorText().isEmpty());
}

TEST_F(TimetablingTest, TheSimulationDialogsAreRegisteredWithoutAMenuPlace)
{
    LoadModule(Regtimetabling::ModuleName);
    for (const char* naam : {"TLesVerdelingGroepForm", "TOverzettenGroepenDialoog"}) {
        // Both passes run the same checks, so the trace adds the class name to a failure;
        // otherwise it would not show which dialog failed.
        SCOPED_TRACE(naam);
        const TQumoFormDef* def = FormManager().FindFormDef(S(naam));
        // An assertion rather than an expectation, because the lines below read through this
        // pointer.
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->Kind, TQumoFormKind::fkDialog);
        EXPECT_EQ(def->Module, S("timetabling"));
        EXPECT_TRUE(def->MenuPath.isEmpty());
        // Opened through the form manager, as the simulation screens do.
        std::unique_ptr<TQumoForm> form(FormManager().CreateForm(nullptr, S(naam)));
        ASSERT_NE(form, nullptr);
        // Creating by name has to give the class that was asked for, so the form's own class name
        // is compared with the name passed in.
        EXPECT_EQ(form->ClassName(), S(naam));
    }
    // The staff member's lesson activities open only through the staff
    // list's link: registered without a menu place.
    const TQumoFormDef* perPersoneel = FormManager().FindFormDef(S("TLesActiviteitPerPersForm"));
    ASSERT_NE(perPersoneel, nullptr);
    EXPECT_TRUE(perPersoneel->MenuPath.isEmpty());
    // The path and the top menu are separate fields, so a form without a menu place has to leave
    // both empty.
    EXPECT_TRUE(perPersoneel->TopMenu.isEmpty());
    // The standard-pattern dialog is created directly by its screen.
    EXPECT_EQ(FormManager().FindFormDef(S("TStandaardRoosterForm")), nullptr);
}

// The module's screens in the order of their registration, each with its
// menu place; a row whose class the module does not have yet stays out.
TEST_F(TimetablingTest, TheRegistrationsStandInTheirOrderWithTheirMenuPlaces)
{
    // One expected row. Nummer defaults to 0, so the rows that stop after the dialog flag expect
    // number 0; three scheduler and job dialogs give their own: 440, 441 and 486.
    struct TRij
    {
        const char* Naam;
        const char* Pad;
        const char* Menu;
        bool Dialoog;
        int Nummer = 0;
    };
    // The position counts, since the rows are compared by index. A new registration must be put at
    // the same place here and in the list of names further down. Two empty texts stand for a form
    // without a menu place.
    const TRij verwacht[] = {
        {"TLesuurForm", "Keuzelijsten|Lesuren", "Schoolstructuur", false},
        {"TLesEenheidForm", "Organisatie en studieaanbod|Leseenheden", "Schoolstructuur", false},
        {"TLesEenheidInGroepForm", "Hulpschermen|Leseenheden in groep aanmaken", "Schoolstructuur", false},
        {"TExportEDTForm", "Hulpschermen|Export gegevens naar EDT", "Schoolstructuur", false},
        {"TImportEDTForm", "Hulpschermen|Import gegevens vanuit EDT", "Schoolstructuur", false},
        {"TLesVerdelingForm", "Lesverdelingen|Lesverdelingen", "Personeel", false},
        {"TDiffLesverdelingForm", "Lesverdelingen|Verschil tussen lesverdelingen", "Personeel", false},
        {"TLesGroepForm", "Lesverdelingen|Lesgroepen", "Personeel", false},
        {"TLeerlingInLeseenheidForm", "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen over leseenheden verdelen",
         "Leerlingen", false},
        {"TKlasPartitiesForm", "Organisatie en studieaanbod|Klaspartities", "Schoolstructuur", false},
        {"TBeheerAgendaForm", "Beheer agenda", "E&xtra", false},
        {"TLesEenheidPerKlasForm", "", "", false},
        {"TLesActiviteitPerKlasForm", "", "", false},
        {"TBrowseLesVerdelingInstellingenForm", "", "", false},
        {"TLesVerdelingScholenForm", "", "", false},
        {"TLesverdelingSimulatieForm", "", "", false},
        {"TUurverdelingSimulatieForm", "", "", false},
        {"TLesverdelingOverzichtForm", "", "", false},
        {"Tlesverdelingvervangingform", "", "", false},
        {"TSelectLesVerdelingForm", "", "", false},
        {"TUurroosterForm", "", "", false},
        {"TImportLesverdelingTijdenForm", "", "", false},
        {"TKlasPartitieDetailsForm", "", "", false},
        {"TLesVerdelingGroepForm", "", "", true},
        {"TOverzettenGroepenDialoog", "", "", true},
        {"TAgendaTriggersSchedulerDialog", "", "", true, 440},
        {"TAgendaActionsSchedulerDialog", "", "", true, 441},
        {"TAgendaNazichtJobDialog", "", "", true, 486},
        {"TVervangingWizardDialog", "", "", true},
    };
    const auto rijen = Regtimetabling::Registraties();
    // This has to stop the test when the sizes differ: the loop below runs to the size of the
    // registrations but also indexes the expected rows, and one registration too many would read
    // past the end of that array.
    ASSERT_EQ(rijen.size(), std::size(verwacht));
    for (size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(verwacht[i].Naam);
        // The fields are C strings, so their texts are compared, not their addresses. This
        // comparison also tells a null pointer from an empty text: a row without a menu place must
        // hold "" to match.
        EXPECT_STREQ(rijen[i].ClassName, verwacht[i].Naam);
        EXPECT_STREQ(rijen[i].MenuPath, verwacht[i].Pad);
        EXPECT_STREQ(rijen[i].TopMenu, verwacht[i].Menu);
        EXPECT_EQ(rijen[i].Dialog, verwacht[i].Dialoog);
        EXPECT_EQ(rijen[i].Nummer, verwacht[i].Nummer);
    }

    LoadModule(Regtimetabling::ModuleName);
    // A lower bound, so that the result does not depend on how often the module was registered
    // before this test ran in the same process.
    EXPECT_GE(Regtimetabling::InitCount(), 1);
    // What the module registered stands as its row says, in the row order.
    QStringList geregistreerd;
    // The walk follows the rows, not the form manager's own storage, so the collected names stand
    // in row order. What the comparison after the loop adds is which rows had a usable class.
    for (const Regtimetabling::TRegistratie& rij : rijen) {
        const TQumoFormDef* def = FormManager().FindFormDef(S(rij.ClassName));
        // A row whose class is not valid must not leave a definition behind either. The continue
        // then skips the assertion below, which would end the test for such a row.
        if (!Regtimetabling::ModuleClass(S(rij.ClassName)).IsValid()) {
            EXPECT_EQ(def, nullptr) << rij.ClassName;
            continue;
        }
        ASSERT_NE(def, nullptr) << rij.ClassName;
        geregistreerd << S(rij.ClassName);
        EXPECT_EQ(def->Module, S("timetabling"));
        EXPECT_EQ(def->MenuPath, S(rij.MenuPath)) << rij.ClassName;
        EXPECT_EQ(def->TopMenu, S(rij.TopMenu)) << rij.ClassName;
        // The kind is reduced to dialog or not, so a row with Dialog false accepts any kind other
        // than fkDialog.
        EXPECT_EQ(def->Kind == TQumoFormKind::fkDialog, rij.Dialog) << rij.ClassName;
        EXPECT_EQ(def->Number, rij.Nummer) << rij.ClassName;
    }
    // The names are the same 29 as in the expected rows, so at present each row needs a valid
    // class. If a class dropped out of the module, the loop above would accept it silently and
    // this comparison would fail.
    EXPECT_EQ(geregistreerd, (QStringList{S("TLesuurForm"), S("TLesEenheidForm"), S("TLesEenheidInGroepForm"),
                                          S("TExportEDTForm"), S("TImportEDTForm"),
                                          S("TLesVerdelingForm"), S("TDiffLesverdelingForm"), S("TLesGroepForm"), S("TLeerlingInLeseenheidForm"), S("TKlasPartitiesForm"), S("TBeheerAgendaForm"),
                                          S("TLesEenheidPerKlasForm"),
                                          S("TLesActiviteitPerKlasForm"),
                                          S("TBrowseLesVerdelingInstellingenForm"), S("TLesVerdelingScholenForm"),
                                          S("TLesverdelingSimulatieForm"),
                                          S("TUurverdelingSimulatieForm"),
                                          S("TLesverdelingOverzichtForm"),
                                          S("Tlesverdelingvervangingform"),
                                          S("TSelectLesVerdelingForm"), S("TUurroosterForm"), S("TImportLesverdelingTijdenForm"), S("TKlasPartitieDetailsForm"),
                                          S("TLesVerdelingGroepForm"),
                                          S("TOverzettenGroepenDialoog"), S("TAgendaTriggersSchedulerDialog"),
                                          S("TAgendaActionsSchedulerDialog"), S("TAgendaNazichtJobDialog"),
                                          S("TVervangingWizardDialog")}));
    // A second run keeps what the first registered.
    const int keren = Regtimetabling::InitCount();
    // Registration is called directly here, past the module loading. The counter must rise by
    // exactly one, which shows that the call did run, while the definition found afterwards still
    // has its menu path.
    Regtimetabling::Register(FormManager());
    EXPECT_EQ(Regtimetabling::InitCount(), keren + 1);
    EXPECT_EQ(FormManager().FindFormDef(S("TLesVerdelingForm"))->MenuPath, S("Lesverdelingen|Lesverdelingen"));
}
