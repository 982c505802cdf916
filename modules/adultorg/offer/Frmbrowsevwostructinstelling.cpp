/*
 * Sets up three variants of the adult-education institution list, entirely in their constructors.
 * The first two register links to other screens and then show the link bar; the third registers
 * none and adds a column instead. Link targets are class names given as text, so the compiler does
 * not tie them to the forms they open: whoever renames a form must change its string here too. The
 * same goes for the first class, which TVWOAanbodForm names as its default browser.
 */
#include "Frmbrowsevwostructinstelling.h"

#include "Frmbrowseinstelling.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cGroep = "VWO Structuur";

} // namespace

TBrowseVWOStructInstellingForm::TBrowseVWOStructInstellingForm(QWidget* parent) : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("Struc VWO: Overzicht instellingen"));
    SetTabCaption(S("VWO instellingen"));
    SetGroup(S(cGroep));
    AddFormLink(S("Ingerichte opleidingen"), S("Ingerichte opleidingen"), S("TVWOIngOpleidingsVariantForm"));
    AddFormLink(S("Groepen modules"), S("Groepen modules"), S("TVWOSchoolModuleGroepForm"));
    AddFormLink(S("Klassen"), S("Klassen"), S("TVWOKlasForm"));
    AddFormLink(S("Studiebewijzen"), S("Studiebewijzen"), S("TVWOAttestenForm"));
    AddFormLink(S("Lesmaterialen"), S("Lesmaterialen"), S("TVWOMaterialenForm"));
    AddFormLink(S("Lesplaatsen"), S("Lesplaatsen"), S("TVWOLesplaatsenForm"));
    AddFormLink(S("Afwezigheidscodes"), S("Afwezigheidscodes"), S("TVWOAfwezigheidsCodesForm"));
    AddFormLink(S("Modules"), S("Modules"), S("TVWOSchoolModuleForm"));
    ShowLinkBar();
}

TBrowseVWOInstellingStructHulpschermenForm::TBrowseVWOInstellingStructHulpschermenForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("Struc VWO: Hulpschermen - lijst instellingen structuur"));
    SetGroup(S(cGroep));
    AddFormLink(S("Overdracht klassen"), S("Overdracht klassen"), S("TVWOKlasOverdrachtForm"));
    AddFormLink(S("Klas lesmomenten uit regel"), S("Klas lesmomenten uit regel"),
                S("TVWOKlasLesMomentenUitReceptForm"));
    AddFormLink(S("Verwerken lesmomenten"), S("Verwerken lesmomenten"), S("TVWOVerwerkLesmomentenForm"));
    ShowLinkBar();
}

TBrowseVWOStructInstellingDavinciForm::TBrowseVWOStructInstellingDavinciForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("Struc VWO: Davinci - lijst instellingen"));
    SetGroup(S(cGroep));
    // The columns are taken as a copy, so the flags column is added last for this list alone.
    auto columns = Frmbrowseinstelling::InstellingKolommen();
    columns.append({S("IS_FLAGS"), S("Flags")});
    SetColumns(columns);
}
