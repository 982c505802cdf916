/*
 * Defines the institution overviews from which the absence screens are opened. The base class sets
 * a general caption and group and shows the link bar; each derived constructor runs after it,
 * replaces what differs and passes its links to AddLinks. A link names its target form by class
 * name.
 */
#include "Frmafwbrowseinstellingen.h"
#include "rtl/Literal.h"

TAfwBrowseInstellingenForm::TAfwBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Afwezigheden verzamelen/registers overzicht instellingen"));
    SetGroup(S("Afwezigheden"));
    ShowLinkBar();
}

void TAfwBrowseInstellingenForm::AddLinks(std::initializer_list<std::pair<const char*, const char*>> links)
{
    // The name is passed twice, so the same text serves as both the first and the second argument
    // of AddFormLink.
    for (const auto& [name, formClass] : links)
        AddFormLink(S(name), S(name), S(formClass));
}

TAfwKalBrowseInstForm::TAfwKalBrowseInstForm(QWidget* parent) : TAfwBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Afwezigheden kalenders overzicht instellingen"));
    SetGroup(S("Kalenders"));
    // The form classes are plain strings that the compiler does not check, so renaming a form
    // means changing it here too.
    AddLinks({{"Overzicht", "TKalenderForm"},
              {"Toekennen aan klas", "TKlasKalendersForm"},
              {"Afwezigheidscodes", "TAfwezigheidscodesForm"}});
}

TAfwIngaveBrowseInstForm::TAfwIngaveBrowseInstForm(QWidget* parent) : TAfwBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Afwezigheden ingave overzicht instellingen"));
    SetGroup(S("Ingave Afwezigheden"));
    AddLinks({{"Klassen", "TAfwBrowseKlassenForm"},
              {"Leerlingen", "TAfwBrowseLeerlingenForm"},
              {"In groep", "TAfwezigInGroepForm"}});
}

TAfwProbleemBrowseInstForm::TAfwProbleemBrowseInstForm(QWidget* parent) : TAfwBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Afwezigheden problematische afw overzicht instellingen"));
    SetGroup(S("Problematische Afwezigheden"));
    AddLinks({{"Leerlingen met B-codes", "TTBrowseBCodeLeerlingForm"}});
    // Must repeat the name given to AddLinks exactly; change the two together.
    SetDefaultLink(S("Leerlingen met B-codes"));
}

TAfwConsultBrowseInstellingenForm::TAfwConsultBrowseInstellingenForm(QWidget* parent)
    : TAfwBrowseInstellingenForm(parent)
{
    // No group is set here, so the screen keeps "Afwezigheden" from the base constructor.
    SetCaption(S("LL Afwezigheden consultatie overzicht instellingen"));
    AddLinks({{"Klassen", "TAfwConsultBrowseKlassenForm"},
              {"Leerlingen", "TAfwConsultBrowseLeerlingenForm"},
              {"Meldingen problematische afwezigheden", "TOverzichtMeldingProbAfwForm"},
              {"Opvolging codes", "TOpvolgingCodesForm"},
              {"Tijdsregistraties", "TAanwezigPrikkingForm"}});
}

TAfwRegistratiesBrowseInstForm::TAfwRegistratiesBrowseInstForm(QWidget* parent) : TAfwBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Afwezigheden registraties overzicht instellingen"));
    SetGroup(S("Registraties"));
    // The links are added in the order of this list.
    AddLinks({{"Tijdsvensters", "TTijdsvensterform"}, {"Toekennen aan klas", "TKlasTijdsvensterForm"}});
}
