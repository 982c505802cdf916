/*
 * Sets up three institution lists whose links lead to the statistics screens, each named by its
 * class name. The general list uses the provider of the shared list, while the two adult-education
 * lists pass their own provider through a common base class. That base class also marks the fields
 * for writing back once the list has opened.
 */
#include "Frmstatbrowseinstelling.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cGroep = "Statistieken";
constexpr auto cOSPInstellingen = "DSPBrowseOSPInstellingen";
constexpr auto cVWOInstellingen = "DSPBrowseVWOInstellingen";
// The link a double click on the general overview opens.
constexpr auto cLeerlingen = "Leerlingen";
constexpr auto cCursisten = "Statistieken cursisten";

} // namespace

TStatBrowseInstellingenForm::TStatBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("Stat Overzicht Instellingen"));
    SetGroup(S(cGroep));
    AddFormLink(S(cLeerlingen), S(cLeerlingen), S("TStatLLPerInstellingForm"));
    AddFormLink(S("Ingerichte uren ambt 6/7"), S("Ingerichte uren ambt 6/7"), S("TStatsPSUrenForm"));
    AddFormLink(S("Personeel - Populatie"), S("Personeel - Populatie"), S("TStatsPSPopulatieForm"));
    // The default link is found by its name, so this must be the name given to AddFormLink above.
    SetDefaultLink(S(cLeerlingen));
    ShowLinkBar();
}

TStatBrowseCVOInstellingenBasis::TStatBrowseCVOInstellingenBasis(QWidget* parent, const QString& providerName)
    : TBrowseInstellingenForm(parent, providerName)
{
    SetGroup(S(cGroep));
}

void TStatBrowseCVOInstellingenBasis::DoAfterOpen()
{
    // The fields exist only once the list is open, hence the marking here and not in the
    // constructor. Fields the list lacks are skipped.
    TQumoClientDataSet* cds = CDSBrowse();
    for (const char* name : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER", "SC_NAAM", "GM_POSTNUMMER",
                             "GM_DEELGEMEENTE", "IS_ID", "SC_GEMEENTE_FK"})
        if (TField* field = cds->FindField(S(name)))
            field->SetInUpdate(true);
    // IS_ID is both written and the key by which a changed row is found again.
    if (TField* id = cds->FindField(S("IS_ID")))
        id->SetInKey(true);
    if (TField* school = cds->FindField(S("SC_ID"))) {
        school->SetDisplayLabel(S("School ID"));
        school->SetVisible(false);
    }
    if (TField* flags = cds->FindField(S("IS_FLAGS")))
        flags->SetDisplayLabel(S("Flags"));
    // The base class comes last and so works on fields that are already marked and labelled.
    TBrowseInstellingenForm::DoAfterOpen();
}

TStatBrowseOSPInstellingenForm::TStatBrowseOSPInstellingenForm(QWidget* parent)
    : TStatBrowseCVOInstellingenBasis(parent, S(cOSPInstellingen))
{
    SetCaption(S("Stat Overzicht CVO instellingen"));
    AddFormLink(S(cCursisten), S(cCursisten), S("TStatCursistenPerInstellingForm"));
    ShowLinkBar();
}

TStatBrowseVWOInstellingenForm::TStatBrowseVWOInstellingenForm(QWidget* parent)
    : TStatBrowseCVOInstellingenBasis(parent, S(cVWOInstellingen))
{
    SetCaption(S("VWO Statistieken: Overzicht VWO instellingen"));
    AddFormLink(S(cCursisten), S(cCursisten), S("TStatVWOCursistenPerInstellingForm"));
    ShowLinkBar();
}
