/*
 * A family of institution lists on one provider, differing only in captions, group and links. The
 * common base sets the tab caption and passes IS_ID on; each derived constructor runs after its
 * base and replaces the texts it needs to change. Forms with links add them all first and then
 * show the link bar.
 */
#include "Frmdkobrowseinstellingen.h"

#include "Adminprefs.h"
#include "Dkobrowseregels.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";

// One link of the bar: the screen is named by its class name as text, so renaming a form class
// means changing the table too.
struct TStructuurLink
{
    const char* Name; // also its caption
    const char* FormClass;
};

// The structure screens of an institution, in the order of the link bar.
constexpr TStructuurLink cStructuurLinks[] = {
    {"Klassen (oud decreet)", "TDKOKlasForm"},
    {"Klassen (nieuw decreet)", "TDKOKlasNDForm"},
    {"Klassengroep", "TDKOKlassenGroepForm"},
    {"Instrumenten", "TDKOInstrumentenForm"},
    {"Inschrijfgelden", "TDKOInschrijfgeldenForm"},
    {"Studiebewijzen", "TDKOStudiebewijzenForm"},
    {"Ingerichte vakken", "TDKOIngVakForm"},
    {"Ingerichte vakkengroepen", "TDKOIngVakkengroepForm"},
};

} // namespace

TDKOInstellingenBrowseBaseForm::TDKOInstellingenBrowseBaseForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S(cInstellingProvider))
{
    SetTabCaption(S("Instellingen DKO"));
    // Set once in the base, so every list below hands the current row's IS_ID to the screens
    // opened from it.
    SetFieldsToParams({S("IS_ID")});
}

TDKOStructBrowseInstellingenForm::TDKOStructBrowseInstellingenForm(QWidget* parent)
    : TDKOInstellingenBrowseBaseForm(parent)
{
    SetCaption(S("Struct overzicht instellingen DKO"));
    SetGroup(S("DKO Structuur"));
    // The work date is read once, while the form is being built; a list that is already open keeps
    // its links when the work date changes afterwards.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    for (const TStructuurLink& link : cStructuurLinks) {
        const QString name = S(link.Name);
        // The two class links are recognised by their caption. A caption changed in the table but
        // not here would show its link under either decree.
        if (name == S("Klassen (oud decreet)") && !Dkobrowseregels::OudDecreetKlassen(werkdatum))
            continue;
        if (name == S("Klassen (nieuw decreet)") && !Dkobrowseregels::NieuwDecreetKlassen(werkdatum))
            continue;
        AddFormLink(name, name, S(link.FormClass));
    }
    ShowLinkBar();
}

TDKOBrowseInstellingenForm::TDKOBrowseInstellingenForm(QWidget* parent) : TDKOInstellingenBrowseBaseForm(parent)
{
    SetCaption(S("Steekkaart overzicht instellingen DKO"));
    SetGroup(S("DKO Leerlingen"));
}

TDKOBrowseZerozuInstellingenForm::TDKOBrowseZerozuInstellingenForm(QWidget* parent)
    : TDKOBrowseInstellingenForm(parent)
{
    // Replaces the caption and group the pupils' list has just set; the tab caption "Instellingen
    // DKO" of the base stays.
    SetCaption(S("DKO Zerozu overzicht instellingen"));
    SetGroup(S("DKO Zerozu"));
    AddFormLink(S("Nieuwe zerozu zending"), S("Nieuwe zerozu zending"), S("TTellingDKOZendingForm"));
    AddFormLink(S("Overzicht gemaakte tellingen"), S("Overzicht gemaakte tellingen"), S("TDKOGemaakteTellingenForm"));
    ShowLinkBar();
}

TDKOBrowseLeerlingInstellingenForm::TDKOBrowseLeerlingInstellingenForm(QWidget* parent)
    : TDKOBrowseInstellingenForm(parent)
{
    SetCaption(S("Steekkaart overzicht LL instellingen DKO"));
}

TDKOBrowseInstellingenPSForm::TDKOBrowseInstellingenPSForm(QWidget* parent) : TDKOInstellingenBrowseBaseForm(parent)
{
    SetCaption(S("DKO PS Overzicht instellingen"));
    SetTabCaption(S("Instellingen DKO"));
    SetGroup(S("DKO Personeel"));
}

TDKOBrowseSelectieInstellingenForm::TDKOBrowseSelectieInstellingenForm(QWidget* parent)
    : TDKOBrowseInstellingenForm(parent)
{
    SetCaption(S("Steekkaart overzicht selectie instellingen DKO"));
    AddFormLink(S("Modellen aanwezigheidslijsten"), S("Modellen aanwezigheidslijsten"),
                S("TDKOModellenAanwezigheidslijstenForm"));
    AddFormLink(S("Aanwezigheidslijsten"), S("Aanwezigheidslijsten"), S("TDKOAanwezigheidslijstenForm"));
    ShowLinkBar();
}
