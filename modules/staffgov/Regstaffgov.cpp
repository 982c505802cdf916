/*
 * Joins two lists by class name: an ordered table of screens and a hash from class name to the
 * form class that can be created. Register walks the table, looks each name up in the hash and
 * hands the matches to the form manager, so the table alone decides the order and the hash alone
 * decides which rows take part. RegisteredClasses makes the same join without a manager and
 * returns only the names. A call counter, shared by the whole process, and a lookup in the manager
 * keep a repeated Register from adding the screens twice.
 */
#include "Regstaffgov.h"

#include "Frmbrowseinstelling.h"
#include "rl/Frmaanstellingsdoc.h"
#include "rl/Frmdomeldenalle.h"
#include "rl/Frmrldetails.h"
#include "rl/Frmrllijsten.h"
#include "rl/Frmrlverzamelen.h"
#include "rl/Frmrlwizard.h"
#include "persona/Frmpersonaplage.h"
#include "persona/Frmpersonapersoneel.h"
#include "persona/Frmpersonaoverzicht.h"
#include "persona/Frmpersonaversturen.h"
#include "shipments/Frmrlzending.h"
#include "shipments/Frmrlzendingsg.h"
#include "shipments/Frmrlterugzending.h"
#include "listings/Frmschoollisting.h"
#include "listings/Frmimportschoollisting.h"
#include "shipments/Frmwebzerozupersoneel.h"
#include "shipments/Frmuploadzending.h"
#include "shipments/Frmzerozubrowse.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"

#include <QHash>

#include <functional>

namespace {

// The framework's institution list as the Persona screens of the
// institution level name it for their master.
class TPersonaBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TPersonaBrowseInstellingenForm)
public:
    explicit TPersonaBrowseInstellingenForm(QWidget* parent = nullptr) : TBrowseInstellingenForm(parent)
    {
        // The same text as the caption in this class's row of Registrations(). Register does not
        // pass the row's caption on, so a change to one has to be made in the other too.
        SetCaption(S("PS Persona Overzicht instellingen"));
        SetGroup(S("Personeel"));
    }
};

// How often the registrations ran: a second call on a form manager that
// holds them already does nothing (a manager that was cleared, as between
// tests, gets them again).
int& RegistrationCounter()
{
    // A static inside the function exists from the first call on, whatever order the units are
    // initialised in. There is one counter for the process and not one per manager, which is why
    // Register also asks the manager itself.
    static int counter = 0;
    return counter;
}

// The unit start of the wizard: the earliest validity date of an RL 11.
const bool cWizardStart = [] {
    // The constant is there for its initialiser: the lambda runs once, while the statics of this
    // unit are set up, and stores 1 January 2003 through what EarliestRL11() returns. The value
    // true only gives the constant something to hold.
    TRLWizardForm::EarliestRL11() = QDate(2003, 1, 1);
    return true;
}();

// The key is what the class itself reports as its name, and it has to equal the ClassName text of
// the table exactly, upper and lower case included. A new screen therefore needs two additions: an
// entry here and a row in Registrations(). With the entry alone it is not registered, since both
// users of this hash walk the table. Each call builds a new hash, so callers fetch it once and
// keep it.
QHash<QString, TQumoFormClass> BuiltClasses()
{
    return {{TRLWizardForm::StaticClassName(), FormClass<TRLWizardForm>()},
            {TPersonaBrowseInstellingenForm::StaticClassName(), FormClass<TPersonaBrowseInstellingenForm>()},
            {TZerozuBrowseInstellingenForm::StaticClassName(), FormClass<TZerozuBrowseInstellingenForm>()},
            {TPSBrowseWebZerozuInstellingenForm::StaticClassName(), FormClass<TPSBrowseWebZerozuInstellingenForm>()},
            {TZerozuBrowseInstellingsgroepForm::StaticClassName(), FormClass<TZerozuBrowseInstellingsgroepForm>()},
            {TZerozuBrowseSGForm::StaticClassName(), FormClass<TZerozuBrowseSGForm>()},
            {TRLZendingForm::StaticClassName(), FormClass<TRLZendingForm>()},
            {TRLPerPersoneelForm::StaticClassName(), FormClass<TRLPerPersoneelForm>()},
            {TRLPerInstellingForm::StaticClassName(), FormClass<TRLPerInstellingForm>()},
            {TRLPerInstellingsgroepForm::StaticClassName(), FormClass<TRLPerInstellingsgroepForm>()},
            {TRLDetailsForm::StaticClassName(), FormClass<TRLDetailsForm>()},
            {TRLVerzamelenForm::StaticClassName(), FormClass<TRLVerzamelenForm>()},
            {TPSPersonaVersturenMeldingenPerISForm::StaticClassName(), FormClass<TPSPersonaVersturenMeldingenPerISForm>()},
            {TPSPersonaVersturenMeldingenPerIGForm::StaticClassName(), FormClass<TPSPersonaVersturenMeldingenPerIGForm>()},
            {TPSPersonaVersturenMeldingenPerSGForm::StaticClassName(), FormClass<TPSPersonaVersturenMeldingenPerSGForm>()},
            {TPSPersonaVersturenMeldingenPerIMForm::StaticClassName(), FormClass<TPSPersonaVersturenMeldingenPerIMForm>()},
            {TPersonaPlageMeldingInGroepForm::StaticClassName(), FormClass<TPersonaPlageMeldingInGroepForm>()},
            {TAanstellingsDocVersturenISForm::StaticClassName(), FormClass<TAanstellingsDocVersturenISForm>()},
            {TAanstellingsDocVersturenSGForm::StaticClassName(), FormClass<TAanstellingsDocVersturenSGForm>()},
            {TDOMeldenAlleInstellingenForm::StaticClassName(), FormClass<TDOMeldenAlleInstellingenForm>()},
            {TWebZerozuVersturenPersoneelForm::StaticClassName(), FormClass<TWebZerozuVersturenPersoneelForm>()},
            {TWebZerozuVersturenPersoneelPerSGForm::StaticClassName(), FormClass<TWebZerozuVersturenPersoneelPerSGForm>()},
            {TRaadpleegWebZerozuScheduleConfigDialog::StaticClassName(), FormClass<TRaadpleegWebZerozuScheduleConfigDialog>()},
            {TUploadZendingForm::StaticClassName(), FormClass<TUploadZendingForm>()},
            {TPersonaPersoneelForm::StaticClassName(), FormClass<TPersonaPersoneelForm>()},
            {TPersonaOverzichtMeldingenPerISForm::StaticClassName(), FormClass<TPersonaOverzichtMeldingenPerISForm>()},
            {TPersonaOverzichtMeldingenPerIGForm::StaticClassName(), FormClass<TPersonaOverzichtMeldingenPerIGForm>()},
            {TPersonaOverzichtMeldingenPerSGForm::StaticClassName(), FormClass<TPersonaOverzichtMeldingenPerSGForm>()},
            {TPersonaOverzichtMeldingenPerIMForm::StaticClassName(), FormClass<TPersonaOverzichtMeldingenPerIMForm>()},
            {TRLZendingPerSGForm::StaticClassName(), FormClass<TRLZendingPerSGForm>()},
            {TRLTerugzendingForm::StaticClassName(), FormClass<TRLTerugzendingForm>()},
            {TRLTerugzendingSGForm::StaticClassName(), FormClass<TRLTerugzendingSGForm>()},
            {TBrowseSchoolListingForm::StaticClassName(), FormClass<TBrowseSchoolListingForm>()},
            {TSchoolListingperInstellingForm::StaticClassName(), FormClass<TSchoolListingperInstellingForm>()},
            {TPSBrowseInstellingenSchoollistingForm::StaticClassName(), FormClass<TPSBrowseInstellingenSchoollistingForm>()},
            {TSchoolListingDetailsForm::StaticClassName(), FormClass<TSchoolListingDetailsForm>()},
            {TImportSchoolListingForm::StaticClassName(), FormClass<TImportSchoolListingForm>()}};
}

} // namespace

namespace Regstaffgov {

// The list is made at the first call and lives until the process ends, so callers may keep the
// reference. The rows hold bare pointers to string literals and own nothing.
const QList<TRegistration>& Registrations()
{
    // The order of the rows is the order of registration, so moving a row moves its screen. In a
    // path the bar separates the menu levels: "Zerozu|Nieuwe zending aanmaken|per instelling" and
    // "Zerozu|Nieuwe zending aanmaken|per scholengemeenschap" share their first two levels and
    // differ in the last. The texts must stay equal up to the bar for that. A row that leaves out
    // the fourth value is a form, because Dialog is false by default.
    static const QList<TRegistration> rows{
        {"TRLPerPersoneelForm", "PS Steekkaart Overzicht RL's per personeelslid", ""},
        {"TRLPerInstellingForm", "PS Zerozu Overzicht RL documenten per instelling", "Zerozu|Overzicht RL berichten per instelling."},
        {"TRLPerInstellingsgroepForm", "PS Zerozu Overzicht RL documenten per entiteit", "Zerozu|Overzicht RL berichten per entiteit"},
        {"TRLWizardForm", "PS Zerozu RLWizard", "Zerozu|Nieuwe RL aanmaken"},
        {"TRLVerzamelenForm", "PS Zerozu Verzamelen mogelijke RLs per instelling", "Zerozu|Overzicht mogelijk aan te maken RL berichten."},
        {"TRLZendingForm", "PS Zerozu zending aanmaken", "Zerozu|Nieuwe zending aanmaken|per instelling"},
        {"TRLZendingPerSGForm", "PS Zerozu zendingen aanmaken per scholengemeenschap", "Zerozu|Nieuwe zending aanmaken|per scholengemeenschap"},
        {"TRLDetailsForm", "PS Steekkaart/Zerozu Bekijken details RL", ""},
        {"TZerozuBrowseInstellingenForm", "PS Zerozu overzicht instellingen", ""},
        {"TZerozuBrowseInstellingsgroepForm", "PS Zerozu overzicht entiteiten", ""},
        {"TPSBrowseWebZerozuInstellingenForm", "PS WebZerozu overzicht instellingen", ""},
        {"TZerozuBrowseSGForm", "PS Zerozu overzicht scholengemeenschappen", ""},
        {"TRLTerugzendingForm", "PS Zerozu Inlezen en verwerken terugzending", "Zerozu|Zerozu terugzending verwerken|per instelling"},
        {"TRLTerugzendingSGForm", "PS Zerozu Inlezen en verwerken terugzending (scholengemeenschap)", "Zerozu|Zerozu terugzending verwerken|per scholengemeenschap"},
        {"TDOMeldenAlleInstellingenForm", "PS Melden dienstonderbreking voor alle instellingen", ""},
        {"TBrowseSchoolListingForm", "PS Overzicht schoollistings", "Schoollisting|Overzicht listings laatste jaar"},
        {"TImportSchoolListingForm", "PS Import schoollisting", "Schoollisting|Import listing"},
        {"TSchoolListingDetailsForm", "PS Schoollisting details", ""},
        {"TPersonaPersoneelForm", "PS Steekkaart Persona", ""},
        {"TPersonaBrowseInstellingenForm", "PS Persona Overzicht instellingen", ""},
        {"TWebZerozuVersturenPersoneelForm", "PS WebZerozu personeelszendingen", "Zerozu|WebZerozu Zendingen|per instelling"},
        {"TWebZerozuVersturenPersoneelPerSGForm", "PS WebZerozu personeelszendingen (scholengemeenschap)", "Zerozu|WebZerozu Zendingen|per scholengemeenschap"},
        {"TRaadpleegWebZerozuScheduleConfigDialog", "Raadpleeg WebZerozu zendingen", "", true},
        {"TAanstellingsDocVersturenISForm", "PS Zerozu Aanstellingsdocumenten versturen (Instelling)", "Zerozu|Aanstellingsdocumenten versturen|per instelling"},
        {"TAanstellingsDocVersturenSGForm", "PS Zerozu Aanstellingsdocumenten versturen (Scholengemeenschap)", "Zerozu|Aanstellingsdocumenten versturen|per scholengemeenschap"},
        {"TPSBrowseInstellingenSchoollistingForm", "PS Schoollistings overzicht instellingen", ""},
        {"TSchoolListingperInstellingForm", "PS Overzicht schoollisting per instelling", "Schoollisting|Overzicht listings per instelling"},
        {"TPSPersonaVersturenMeldingenPerISForm", "PS Persona versturen meldingen per instelling", "Persona|Verzenden meldingen|Instelling"},
        {"TPSPersonaVersturenMeldingenPerIGForm", "PS Persona versturen meldingen per instellingsgroep", "Persona|Verzenden meldingen|Instellingsgroep"},
        {"TPSPersonaVersturenMeldingenPerSGForm", "PS Persona versturen meldingen per scholengemeenschap", "Persona|Verzenden meldingen|Scholengemeenschap"},
        {"TPSPersonaVersturenMeldingenPerIMForm", "PS Persona versturen meldingen per inrichtende macht", "Persona|Verzenden meldingen|Inrichtende Macht"},
        {"TPersonaOverzichtMeldingenPerISForm", "PS Persona Overzicht meldingen per instelling", "Persona|Overzicht meldingen|Instelling"},
        {"TPersonaOverzichtMeldingenPerIGForm", "PS Persona Overzicht meldingen per instellingsgroep", "Persona|Overzicht meldingen|Instellingsgroep"},
        {"TPersonaOverzichtMeldingenPerSGForm", "PS Persona Overzicht meldingen per scholengemeenschap", "Persona|Overzicht meldingen|Scholengemeenschap"},
        {"TPersonaOverzichtMeldingenPerIMForm", "PS Persona Overzicht meldingen per inrichtende macht", "Persona|Overzicht meldingen|Inrichtende Macht"},
        {"TPersonaPlageMeldingInGroepForm", "PS Persona Aanmaken melding plage uren in groep", "Persona|Aanmaken melding Plage-uren in groep"},
        // Our own entry for the upload screen, which no other screen opens.
        {"TUploadZendingForm", "PS Zerozu Inlezen zendingsbestand naar server", "Zerozu|Inlezen zendingsbestand"},
    };
    return rows;
}

// Works from the table and the hash only, so the answer is the same before and after Register has
// run. The names come in table order and include the dialog, which has a row like the forms.
QStringList RegisteredClasses()
{
    // Fetched once before the loop, because a call inside it would build the whole hash again for
    // each row.
    const QHash<QString, TQumoFormClass> built = BuiltClasses();
    QStringList classes;
    for (const TRegistration& row : Registrations())
        if (built.contains(QString::fromLatin1(row.ClassName)))
            classes << QString::fromLatin1(row.ClassName);
    return classes;
}

// Expects a manager that either holds all of these screens or none of them, since one screen
// stands for the whole set in the test below.
void Register(TFormManager& manager)
{
    // The counter goes up on each call, also on one that returns here. First call: 0 > 0 is false,
    // so the manager is not asked and the registrations run. Second call: 1 > 0 is true, and
    // finding the wizard means the set is there, so nothing is added. If the manager was cleared
    // the wizard is not found and the set is registered again. The wizard must keep its row and
    // its hash entry, or this test can no longer recognise a filled manager.
    if (RegistrationCounter()++ > 0 && manager.FindFormDef(TRLWizardForm::StaticClassName()))
        return;
    // The same module name goes with the caption and with each form and dialog below, which ties
    // them to one module.
    const QString module = QString::fromLatin1(ModuleName);
    manager.SetModuleCaption(module, QString::fromUtf8(ModuleCaption));
    // Has to stay alive and unchanged during the loop, because the iterators found below point
    // into it.
    const QHash<QString, TQumoFormClass> built = BuiltClasses();
    for (const TRegistration& row : Registrations()) {
        const auto it = built.constFind(QString::fromLatin1(row.ClassName));
        // A row without a class is passed over without a message, and the rows after it keep their
        // order. A misspelt ClassName shows itself in the same way: the screen is simply absent.
        if (it == built.constEnd())
            continue;
        // A dialog is registered by number instead of by menu path, so its MenuPath is not read.
        // The number is one constant for this branch: a second row with Dialog set would receive
        // 456 as well and needs a number of its own first.
        if (row.Dialog) {
            manager.RegisterDialog(*it, module).Number = DialogWebZerozuScheduler;
            continue;
        }
        const QString path = QString::fromUtf8(row.MenuPath);
        // Without a path the top menu is left empty too, so that the form is known to the manager
        // but gets no menu entry. TRLDetailsForm is such a row. With a path the entry goes under
        // "Personeel", which is why the paths in the table do not start with that word.
        if (path.isEmpty())
            manager.RegisterModuleForm(*it, module, QString(), QString());
        else
            manager.RegisterModuleForm(*it, module, path, QString::fromLatin1(TopMenu));
    }
}

} // namespace Regstaffgov
