/*
 * Fills the shared browse base with the provider, key, columns, sort field and reports for a list
 * of documents; everything is set once in the constructor and the base does the rest.
 */
#include "Frmbrowsedocumenten.h"

#include "Schoolorgutils.h"


TBrowseDocumentenForm::TBrowseDocumentenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPDocumenten"), S("DC_ID"))
{
    SetCaption(S("Struc Hulpschermen documenten overzicht"));
    SetTabCaption(S("Documenten"));
    SetGroup(S("Instellingen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));
    SetColumns({{S("DC_DATUM"), S("Datum")},
                {S("DC_CODE"), S("Type")},
                {S("DC_CODEOMSCHRIJVING"), S("Type omschrijving")},
                {S("DC_OMSCHRIJVING"), S("Omschrijving")},
                {S("DC_MAGBEWERKT"), S("Mag bewerkt")}});
    SetSortField(S("DC_DATUM"));
    // IS_ID links the list to its institution.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    AddReportDef(S("Overzicht documenten"), S("odoc.arf"));
    AddReportDef(S("Overzicht documenten dit jaar"), S("odocsj.arf"));
}
