/*
 * Turns one table of form classes and menu paths into calls on the form manager. Register sets the
 * module's caption, walks the table from top to bottom and then adds the pupil search and the job
 * dialogs, which are no rows of the table. No state is kept between calls: the table is built anew
 * each time and everything goes into the manager passed in.
 */
#include "Regreportcards.h"

#include "Frmleerlingsearch.h"
#include "consult/Frmconsultatieperklas.h"
#include "consult/Frmconsultatiepervak.h"
#include "consult/Frmconsultatiespreiding.h"
#include "consult/Frmpuntenlijst.h"
#include "consult/Frmingegevenpunten.h"
#include "entry/Dlgpuntenboekjobs.h"
#include "entry/Frmbeheercategorieen.h"
#include "entry/Frmpuntenboekbeheer.h"
#include "entry/Frmpuntenbrowse.h"
#include "entry/Frmpuntenverzamelen.h"
#include "entry/Frmpunteningave.h"
#include "forms/Frmrapportformulieren.h"
#include "models/Frmafdrukmodel.h"
#include "models/Frmcopymodellen.h"
#include "models/Frmpuntenmodelaanklas.h"
#include "models/Frmrapbrowse.h"
#include "models/Frmperiodemodel.h"
#include "models/Frmrapportperiodedata.h"
#include "models/Frmtekortenmodel.h"
#include "models/Frmvakkenmodel.h"
#include "models/Frmwegingmodel.h"
#include "models/Frmwizardvakkenmodel.h"
#include "pointsmodel/Frmpuntenmodel.h"
#include "pointsmodel/Frmspreadsheetingroep.h"
#include "printing/Frmafdrukrapporten.h"
#include "printing/Frmafdrukrapportperleerling.h"
#include "printing/Frmmemoperklas.h"
#include "printing/Frmrapportinkast.h"
#include "printing/Frmvaktitularis.h"
#include "widgets/Formmanager.h"
#include "widgets/Searchmanager.h"

#include <QList>

namespace {

// One row of the table. MenuPath points at a string literal, which lives as long as the program,
// so rows can be copied and the list returned by value without anyone owning the text. A null
// pointer would count as an empty path too, since fromUtf8 makes an empty string of it.
struct TScherm
{
    // Filled through FormClass with the screen's type, so a new row also needs the header that
    // declares the type among the includes above.
    TQumoFormClass Class;
    // Empty: in no menu; opened from other screens.
    const char* MenuPath;
};

// Every screen of the module in menu order; a screen joins the table where
// it belongs when it lands.
QList<TScherm> Schermen()
{
    // The order of the rows is the order of the registration calls, and rows of one menu group
    // need not stand together: "Consultatie|Punten verzamelen" comes before the "Afdrukken" rows,
    // the other "Consultatie" rows after them. Moving a row therefore changes when its screen is
    // registered, even if its path stays the same.
    return {
        {FormClass<TWegingModelForm>(), "Modellen|Wegingmodellen"},
        {FormClass<TPeriodeModelForm>(), "Modellen|Periodemodellen"},
        {FormClass<TVakkenModelForm>(), "Modellen|Vakkenmodellen"},
        {FormClass<TVakkenBlokForm>(), ""},
        {FormClass<TVakkenModelVakkenForm>(), ""},
        {FormClass<TVakOnderdelenForm>(), ""},
        {FormClass<TPuntenModelForm>(), "Modellen|Puntenmodellen"},
        {FormClass<TRapportFormulierenForm>(), "Modellen|Rapport formulieren"},
        {FormClass<TAfdrukModelForm>(), "Modellen|Afdrukmodellen"},
        {FormClass<TTekortenModelForm>(), "Modellen|Tekortenmodellen"},
        {FormClass<TPuntenModelAanKlasForm>(), "Modellen|Puntenmodel toekennen aan klas"},
        {FormClass<TRapBrowseInstellingForm>(), ""},
        {FormClass<TBrowsePuntenModelForm>(), ""},
        {FormClass<TBrowsePeriodePUMForm>(), ""},
        {FormClass<TBrowsePeriodeModelForm>(), ""},
        {FormClass<TRapportPeriodeDataForm>(), ""},
        {FormClass<TBrowsePeriodePEMForm>(), ""},
        {FormClass<TBrowseVakOnderdeelPUMForm>(), ""},
        {FormClass<TBrowseVakkenModelForm>(), ""},
        {FormClass<TBrowseVakOnderdeelPVMForm>(), ""},
        {FormClass<TBrowseVakonderdeelKlasForm>(), ""},
        {FormClass<TBrowsePeriodeKlasForm>(), ""},
        {FormClass<TCopyVakkenModelForm>(), "Hulpschermen|Kopiëren vakkenmodellen"},
        {FormClass<TCopyPeriodeModelForm>(), "Hulpschermen|Kopiëren periodemodellen"},
        // Grade entry.
        {FormClass<TPuntenIngavePerKlasForm>(), "Ingave|Punten per klas"},
        {FormClass<TBrowseKlassenMetRapportLLForm>(), "Ingave|Punten per leerling"},
        {FormClass<TBrowseLLPerKlasForm>(), ""},
        {FormClass<TPuntenIngavePerLeerlingForm>(), ""},
        {FormClass<TPuntenIngavePerVakleraarForm>(), "Ingave|Punten per vakleraar"},
        {FormClass<TMemoPerKlasForm>(), "Ingave|Opmerkingen per klas"},
        {FormClass<TBrowsePersForm>(), ""},
        {FormClass<TBrowseKlassenMetRapportForm>(), ""},
        // Collecting grades and printing report cards.
        {FormClass<TPuntenVerzamelenForm>(), "Consultatie|Punten verzamelen"},
        {FormClass<TAfdrukRapportenForm>(), "Afdrukken|Puntenrapport per klas"},
        {FormClass<TAfdrukRapportenPerKlasgroepForm>(), "Afdrukken|Puntenrapport per klasgroep"},
        {FormClass<TAfdrukRapportenPerLeerlingForm>(), "Afdrukken|Puntenrapport per leerling"},
        {FormClass<TRapportInKastPerKlasForm>(), "Hulpschermen|Afgedrukte rapporten in kast plaatsen"},
        // Consulting the grades.
        {FormClass<TConsultatieBrowseKlassenForm>(), ""},
        {FormClass<TConsultatiePerKlasForm>(), "Consultatie|Punten bekijken per leerling"},
        {FormClass<TConsultatiePerVakForm>(), "Consultatie|Punten bekijken per vak"},
        {FormClass<TConsultatiePerPeriodeForm>(), "Consultatie|Punten bekijken per periode"},
        {FormClass<TConsultatieSpreidingForm>(), "Consultatie|Spreiding bekijken per klas"},
        {FormClass<TPuntenLijstForm>(), "Consultatie|Ingegeven punten bekijken per klas"},
        {FormClass<TTekortenLijstForm>(), "Consultatie|Overzicht tekorten bekijken per klas"},
        // Entered points, subject titulars, points books and categories.
        {FormClass<TIngegevenPuntenForm>(), "Consultatie|Overzicht aantal ingegeven punten per klas"},
        {FormClass<TVakTitularisForm>(), "Hulpschermen|Vaktitularis instellen"},
        {FormClass<TVakTitularisInGroepForm>(), "Hulpschermen|Vaktitularis instellen in groep"},
        {FormClass<TSelectTitularissenForm>(), ""},
        {FormClass<TPuntenboekBeheerForm>(), "Puntenboekje|Puntenboekjes beheren"},
        {FormClass<TBrowsePersPuntenboekbeheerForm>(), ""},
        {FormClass<TBeheerCategorieenForm>(), "Puntenboekje|Categorieen beheren"},
        // The subject-model wizard and the older-format sheets in group.
        {FormClass<TWizardVakkenmodelForm>(), "Hulpschermen|Wizard vakkenmodel"},
        {FormClass<TSpreadSheetInGroepForm>(), "Hulpschermen|Rekenbladen in groep"},
    };
}

} // namespace

namespace Regreportcards {

// The same module name goes with the caption, the screens, the search and the dialogs; a different
// spelling in one of these calls would register that part under another module. Each call repeats
// the whole set, as no earlier call is remembered here.
void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    const QString topMenu = QString::fromLatin1(TopMenu);
    // The loop keeps the temporary list alive until it ends, so the reference to the row stays
    // valid in the body.
    for (const TScherm& scherm : Schermen()) {
        // Paths hold letters outside ASCII, as in "Kopiëren vakkenmodellen"; read as Latin-1, the
        // two UTF-8 bytes of the ë would become two characters in the menu.
        const QString path = QString::fromUtf8(scherm.MenuPath);
        // A screen without a path is registered as well, but then the top menu is left empty too.
        // The row of TVakkenBlokForm passes two empty strings, while "Ingave|Punten per klas"
        // passes that path with "Rapporten".
        manager.RegisterModuleForm(scherm.Class, module, path, path.isEmpty() ? QString() : topMenu);
    }
    // Goes through Searchmanager instead of RegisterModuleForm, because this form is shared
    // between modules; it gets the top menu, its search contexts and a caption, but no menu path.
    Searchmanager::RegisterSharedSearchForm(manager, FormClass<TSearchLeerlingForm>(), module, topMenu,
                                            QString::fromLatin1(LeerlingSearchContexts),
                                            QString::fromLatin1(LeerlingSearchCaption));
    // The scheduled-job dialogs, with the job each configures.
    manager.RegisterDialog(FormClass<TSyncPuntenboekLeerlingenSettingsDialog>(), module).Number = 399;
    // The number is written into the entry that RegisterDialog hands back, so dialog and number
    // belong together on one line: exchanging two numbers would tie each dialog to the other's
    // job.
    manager.RegisterDialog(FormClass<TSchedulePuntenVerzamelenDialog>(), module).Number = 437;
    manager.RegisterDialog(FormClass<TOpkuisenPuntenboekdatabankDialog>(), module).Number = 438;
    // The numbers identify jobs and do not follow the order of registration, so 176 can come after
    // 438.
    manager.RegisterDialog(FormClass<TToekennenVaktitularisInGroepDialog>(), module).Number = 176;
}

} // namespace Regreportcards
