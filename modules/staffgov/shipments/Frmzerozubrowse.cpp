/*
 * Turns shared browse forms into the lists for the staff exchange by setting them up in their
 * constructors. Three of the four adjust a specialised base, setting a caption, a group or a fixed
 * parameter after the base constructor has run. The school community list rests on the plain
 * browse base, to which it passes a data source name and key field, so it has to supply columns,
 * sorting, status fields, filter and links itself. The classes hold no data of their own; what is
 * set here is kept by the base.
 */
#include "Frmzerozubrowse.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"

TZerozuBrowseInstellingenForm::TZerozuBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Zerozu overzicht instellingen"));
    SetGroup(S("Personeel"));
}

TPSBrowseWebZerozuInstellingenForm::TPSBrowseWebZerozuInstellingenForm(QWidget* parent)
    : TBrowseWebZerozuInstellingenForm(parent)
{
    SetCaption(S("PS WebZerozu overzicht instellingen"));
}

TZerozuBrowseInstellingsgroepForm::TZerozuBrowseInstellingsgroepForm(QWidget* parent)
    : TBrowseInstellingsgroepForm(parent)
{
    SetCaption(S("PS Zerozu overzicht entiteiten"));
    SetGroup(S("Personeel"));
    // The school year's parameter is the base's (-1: every year).
    SetParamValue(S("IG_TYPE"), -1);
}

TZerozuBrowseSGForm::TZerozuBrowseSGForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPOScholenGemeenschap"), S("SG_ID"))
{
    SetCaption(S("PS Zerozu overzicht scholengemeenschappen"));
    SetTabCaption(S("Scholengemeenschappen"));
    SetGroup(S("Personeel"));
    SetSortField(S("SG_NUMMER"));
    SetStatusFields({S("SG_NUMMER"), S("SG_NAAMOFFICIEEL")});
    SetColumns({{S("SG_NUMMER"), S("Nummer")},
                {S("SG_NAAMOFFICIEEL"), S("Officiële naam")},
                {S("SG_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("P_CODE"), S("Soort")},
                {S("SG_POSTBUSZEROZU"), S("Postbus Zerozu")},
                {S("SG_TELEFOON"), S("Telefoon")},
                {S("SG_FAX"), S("Fax")},
                {S("SG_EMAIL"), S("E-mail")},
                {S("SG_WEBPAGINA"), S("Webpagina")},
                {S("SG_STRAAT"), S("Straat")},
                {S("SG_STRAATNR"), S("Nr")},
                {S("SG_STRAATBUS"), S("Bus")},
                {S("GM_POSTCODE"), S("Postcode")},
                {S("GM_DEELGEMEENTE"), S("Deelgemeente")}});
    // The row with id 0 stands for the unknown community; this condition keeps it out of the list.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende scholengemeenschap"), S("SG_ID <> 0"), true, 0, true);
    const struct
    {
        const char* Name;
        const char* FormClass;
    } links[] = {
        {"Zending aanmaken", "TRLZendingPerSGForm"},
        {"Terugzending verwerken", "TRLTerugzendingSGForm"},
        {"WebZerozu zendingen", "TWebZerozuVersturenPersoneelPerSGForm"},
    };
    for (const auto& link : links) {
        // The link's name is also the key FindFormLink uses in the next statement, so adding comes
        // before looking up.
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass));
        // A screen no module registered yet keeps its link out of sight.
        FindFormLink(S(link.Name))->Hidden = !FormManager().FindFormDef(S(link.FormClass));
    }
}
