/*
 * Describes the module's screens in one constant table and feeds the form manager from it. On
 * initialisation gInitialisatie calls RegisterForms, which pairs the table's rows with the form
 * classes from Klassen by class name. Toepassen reads the same rows later to give an opened form
 * its texts. The class name is therefore the key that ties table, class list and form together,
 * and it has to be spelled identically in all three.
 */
#include "Regbadges.h"

#include "Frmaanwezigprikking.h"
#include "Frmtelaatregistratie.h"
#include "Frmcarddef.h"
#include "Frmidcard.h"
#include "Frmpersoneelidcard.h"
#include "Frmvwoidcard.h"
#include "Frmcardreader.h"
#include "Frmtijdsregistraties.h"
#include "Frmtijdsvenster.h"
#include "rtl/Literal.h"
#include "widgets/Qumodbform.h"
#include "widgets/Moduleinit.h"

namespace Regbadges {

namespace {

// These constants serve both as top menu and as group: in row 6 "Leerlingen" fills both columns,
// so changing the text moves the screen in both places. The menu paths are separate literals and
// do not follow a change here.
constexpr auto cLeerlingen = "Leerlingen";
constexpr auto cPersoneel = "Personeel";
constexpr auto cGroepRegistraties = "Registraties";

// Rows 12 and 13 take group, tab caption and default browse screen from
// their base (rows 10 and 11); row 18 its tab caption.
const QList<TRegistratie> cRegistraties = {
    {1, "TCardReaderPerISForm", "Struc Keuzelijsten Kaartlezers per instelling", "Schoolstructuur", "Structuur",
     "Kaartlezers", "TISKeuzelijstenForm", "Keuzelijsten|Kaartlezers"},
    {2, "TTijdsvensterform", "Afw Keuzelijsten Tijdsvensters", cLeerlingen, cGroepRegistraties, "Tijdvensters",
     "TAfwRegistratiesBrowseInstForm", "&Afwezigheden|Registraties|Tijdvensters"},
    {3, "TKlasTijdsvensterForm", "LL Afwezigheden Registraties Tijdsvenster toekennen aan klas", "", cGroepRegistraties,
     "Tijdsvenster aan klas toekennen", "TAfwRegistratiesBrowseInstForm", ""},
    {4, "TBrowseLeerlingCardReaderDataForm", "LL Tijdsregistraties bekijken", cLeerlingen, "Leerling",
     "Aanwezigheidsregistraties", "TAfwBrowseInstellingenForm", "&Afwezigheden|Registraties|Tijdsregistraties bekijken"},
    {5, "TBrowseLeerlingTimeDataForm", "LL Tijdsregistraties bekijken per leerling", cLeerlingen, "Leerling",
     "Tijdsregistraties", "TAfwConsultBrowseLeerlingenForm", "&Afwezigheden|Registraties|Tijdsregistraties per leerling"},
    {6, "TAanwezigPrikkingForm", "LL Afwezigheden tijdsregistraties", cLeerlingen, cLeerlingen, "Tijdregistraties",
     "TAfwIngaveBrowseInstForm", "&Afwezigheden|Registraties|Tijdsregistraties omzetten"},
    {7, "TBrowsePersCardReaderDataForm", "PS Tijdsregistraties bekijken per instelling", cPersoneel, cPersoneel,
     "Tijdsregistraties", "TPSBrowseInstellingenForm", "&Tijdsregistraties|Tijdsregistraties bekijken"},
    {8, "TBrowsePersTimeDataForm", "PS Tijdsregistraties bekijken per personeelslid", cPersoneel, cPersoneel,
     "Tijdsregistraties", "TPersoneelPerInstellingForm", "&Tijdsregistraties|Tijdsregistraties per personeelslid"},
    {9, "TTelaatRegistratieForm", "LL Afwezigheden Telaat Registratie", cLeerlingen, cLeerlingen, "Registratie telaat",
     "", "&Afwezigheden|&Ingave afwezigheden|Registratie Telaat"},
    {10, "TLeerlingIDCardForm", "LL Steekkaart Identiteitskaart inlezen", "", "leerling", "Identiteitskaart lezen",
     "TLeerlingOverzichtForm", ""},
    {11, "TLeerlingCardDefForm", "LL Steekkaart Beheer ID kaarten", "", "Leerling", "Beheer ID kaarten", "", ""},
    {12, "TSearchLLIDCardForm", "Zoeken Leerling Identiteitskaart inlezen", "", "leerling", "Identiteitskaart lezen",
     "TLeerlingOverzichtForm", ""},
    {13, "TSearchLLCardDefForm", "Zoeken Leerling Beheer ID kaarten", "", "Leerling", "Beheer ID kaarten", "", ""},
    {14, "TPersoneelIDCardForm", "PS Steekkaart Identiteitskaart inlezen", "", cPersoneel, "Identiteitskaart lezen", "",
     ""},
    {15, "TPersoneelCardDefForm", "PS Steekkaart Beheer ID kaarten", "", cPersoneel, "Beheer ID kaarten", "", ""},
    {16, "TSelTijdsvensterform", "LL Afwezigheden ingave tijdsregistraties selecteer een tijdvenster", "", "", "", "",
     ""},
    {17, "TBeheerCarddataForm", "Extra Beheer tijdsregistraties", "", "Structuur", "Beheer tijdsregistraties", "",
     "E&xtra|&Onderhoud server|&Beheer tijdsregistraties", true},
    {18, "TDKOLeerlingIDCardForm", "DKO LL Steekkaart Identiteitskaart inlezen", "", "DKO Leerlingen",
     "Identiteitskaart lezen", "TDKOLeerlingenForm", ""},
    {19, "TVWOIDCardForm", "VWO Steekkaart Identiteitskaart inlezen", "", "", "Identiteitskaart lezen", "", ""},
};

// Stands after cRegistraties because objects in one source file are constructed from top to
// bottom, so the table exists before this object does. The lambda only names the work; nothing is
// registered while the object is being constructed.
TModuleInitialisatie gInitialisatie(ModuleName, [](TFormManager& manager) { RegisterForms(manager); });

} // namespace

// Hands out the table itself, not a copy; the reference stays good as long as the process runs its
// normal course.
const QList<TRegistratie>& Registraties() { return cRegistraties; }

// Looks the row up by name and stops at the first match. A class without a row leaves the form as
// it was, with no error.
void Toepassen(TQumoDBForm& form, const QString& className)
{
    for (const TRegistratie& entry : cRegistraties) {
        // The comparison is case sensitive: "TTijdsvensterform" in row 2 ends in a lower-case
        // "form", unlike "TKlasTijdsvensterForm" in row 3.
        if (className != QLatin1String(entry.ClassName))
            continue;
        form.SetCaption(S(entry.Caption));
        form.SetGroup(S(entry.Group));
        form.SetTabCaption(S(entry.TabCaption));
        // Empty columns are applied as well, so row 9 sets an empty default browse screen instead
        // of keeping an earlier one.
        form.SetDefaultBrowserForm(S(entry.DefaultBrowser));
        return;
    }
}

// Builds the lookup from class name to form class. The order of the classes below has no influence
// on the menus, since a hash keeps no order and the table is what gets walked. A new screen needs
// both a row in the table and its class in this list; with the row alone it is not registered.
QHash<QString, TQumoFormClass> Klassen()
{
    return FormClasses<
        // The card readers, the time windows, the classes' windows and the
        // choice of a window.
        TCardReaderPerISForm, TTijdsvensterform, TKlasTijdsvensterForm, TSelTijdsvensterform,
        // The registrations of a half day turned into absences.
        TAanwezigPrikkingForm,
        // The late-arrival desk.
        TTelaatRegistratieForm,
        // The registrations shown per institution and per person, and their
        // management.
        TBrowseLeerlingCardReaderDataForm, TBrowseLeerlingTimeDataForm, TBrowsePersCardReaderDataForm,
        TBrowsePersTimeDataForm, TBeheerCarddataForm,
        // The cards and fingerprints of a pupil and of a staff member.
        TLeerlingCardDefForm, TSearchLLCardDefForm, TPersoneelCardDefForm,
        // The identity cards read into the records of pupils, arts-school
        // pupils, participants and staff.
        TLeerlingIDCardForm, TSearchLLIDCardForm, TDKOLeerlingIDCardForm, TVWOIDCardForm,
        TPersoneelIDCardForm>();
}

// Taking the classes as a parameter lets a caller register a chosen subset; the overload with the
// manager alone passes the full set from Klassen.
void RegisterForms(TFormManager& manager, const QHash<QString, TQumoFormClass>& classes)
{
    // RegisterTable does the walking and matching; the lambda only decides how one matched row is
    // registered.
    RegisterTable(manager, ModuleName, ModuleCaption, cRegistraties, classes,
                  [&manager](const TRegistratie& entry, const TQumoFormClass& found, const QString& module) {
                      const QString path = S(entry.MenuPath);
                      // A plain form gets no top menu argument because its path already begins
                      // with the menu, as in "E&xtra|&Onderhoud server|&Beheer tijdsregistraties".
                      // Other rows pass TopMenu apart from the path: row 4 gives "Leerlingen" and
                      // a path that starts at "&Afwezigheden". Rows with an empty path take the
                      // second branch too and hand over an empty text.
                      if (entry.PlainForm)
                          manager.RegisterForm(found, module, path);
                      else
                          manager.RegisterModuleForm(found, module, path, S(entry.TopMenu));
                  });
}

void RegisterForms(TFormManager& manager) { RegisterForms(manager, Klassen()); }

// The count lives in gInitialisatie, so this function, Finalize and InitializationCount must all
// go through that one object to agree.
void Initialize(TFormManager& manager) { gInitialisatie.Initialize(manager); }

void Finalize() { gInitialisatie.Finalize(); }

int InitializationCount() { return gInitialisatie.Count(); }

} // namespace Regbadges
