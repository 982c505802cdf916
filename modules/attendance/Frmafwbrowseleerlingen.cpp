/*
 * Lists the enrolled pupils of one institution on the work date and links each row to screens
 * about that pupil. One protected constructor builds both the entry list and the consultation
 * list; its flag chooses the links. The consultation class then overrides the caption and the
 * default browser, and adds a report that gets the current pupil's keys.
 */
#include "Frmafwbrowseleerlingen.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TAfwBrowseLeerlingenForm::TAfwBrowseLeerlingenForm(QWidget* parent) : TAfwBrowseLeerlingenForm(parent, false) {}

TAfwBrowseLeerlingenForm::TAfwBrowseLeerlingenForm(QWidget* parent, bool consultatie)
    : TBrowseBasisForm(parent, S("DSPBrowseLLPerInstelling"), S("LL_ID"))
{
    SetCaption(S("LL Afwezigheden ingave overzicht ingeschreven leerlingen"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Ingeschreven leerlingen"));
    SetDefaultBrowserForm(S("TAfwIngaveBrowseInstForm"));
    // The rows follow the institution of the master row through this key.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LB_KLASNUMMER"), S("Klasnummer")},
                {S("KL_CODE"), S("Klas")},
                {S("KG_CODE"), S("Groep")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum inschrijving")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")}});
    SetSortField(S("KL_CODE"));
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("LB_ID")});
    AddFormLink(S("Afwezigheden"), S("Afwezigheden"),
                S(consultatie ? "TConsultLeerlingAfwezigForm" : "TLeerlingAfwezigForm"), true);
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    // The follow-up link belongs to the entry list; a consultation gets two links instead of
    // three.
    if (!consultatie)
        AddFormLink(S("Opvolging Discimus Aanwezigheden"), S("Opvolging Discimus Aanwezigheden"),
                    S("TOpvolgingAanwezighedenPerLeerlingForm"));
    ShowLinkBar();
}

void TAfwBrowseLeerlingenForm::DoBeforeOpen()
{
    // Both date parameters take the same day. They are set at each open, so a changed work date
    // counts from the next open on.
    CDSBrowse()->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSBrowse()->ParamByName(S("Werkdatum2"))->SetValue(Adminprefs::WerkDatum().date());
}

TAfwConsultBrowseLeerlingenForm::TAfwConsultBrowseLeerlingenForm(QWidget* parent)
    : TAfwBrowseLeerlingenForm(parent, true)
{
    SetCaption(S("LL Afwezigheden consultatie overzicht ingeschreven lln"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));
    AddReportDef(S("Overzicht afwezigheden"), S("ollafw.arf"), true);
}

void TAfwConsultBrowseLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    TAfwBrowseLeerlingenForm::DoOnGetPrintParams(params);
    TQumoClientDataSet* rij = CDSBrowse();
    // Without a current row the report gets -1 for both keys instead of an empty value.
    const bool heeftRij = rij->Active() && !rij->IsEmpty();
    params << S("LL_ID=") + (heeftRij ? rij->FieldByName(S("LL_ID"))->AsString() : S("-1"))
           << S("IU_ID=") + (heeftRij ? rij->FieldByName(S("IU_ID"))->AsString() : S("-1"));
}
