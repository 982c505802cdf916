/*
 * Builds two class lists on top of the shared class browser, differing in provider and in the
 * attendance screen they lead to. The general list sets the columns and a link to the class-wise
 * overview. The teacher's list runs that same setup with its own provider, then swaps in its own
 * default link. Before each opening it binds the logged-in user to the query.
 */
#include "Frmbrowsevwoparticipatieklassen.h"

#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cKlassenProvider = "DSPBrowseVWOKlas";
constexpr auto cLesgeverProvider = "DSPSelectKlassenLesgeverParticipaties";

QList<std::pair<QString, QString>> Kolommen()
{
    return {{S("VWK_CODE"), S("Klas code")},
            {S("VWK_OMSCHRIJVING"), S("Klas omschrijving")},
            {S("VWK_VAN"), S("Van")},
            {S("VWK_TOT"), S("Tot")},
            {S("LK_CODE"), S("Lokaal code")},
            {S("LK_OMSCHRIJVING"), S("Lokaal omschrijving")},
            {S("VOK_CODE"), S("Openklas code")}};
}

} // namespace

TBrowseVWOHulpschermenKlassenForm::TBrowseVWOHulpschermenKlassenForm(QWidget* parent)
    : TBrowseVWOHulpschermenKlassenForm(parent, S(cKlassenProvider))
{
}

TBrowseVWOHulpschermenKlassenForm::TBrowseVWOHulpschermenKlassenForm(QWidget* parent, const QString& providerName)
    : TBrowseVWOKlasForm(parent, providerName)
{
    SetCaption(S("VWO Hulpschermen: Overzicht klassen"));
    SetColumns(Kolommen());
    AddFormLink(S("Participaties"), S("Participaties"), S("TVWOOverzichtParticipatiesForm"));
    SetDefaultLink(S("Participaties"));
    ShowLinkBar();
}

TBrowseVWOKlasParticipatiesLeerkrachtForm::TBrowseVWOKlasParticipatiesLeerkrachtForm(QWidget* parent)
    : TBrowseVWOHulpschermenKlassenForm(parent, S(cLesgeverProvider))
{
    SetCaption(S("VWO Hulpschermen: Klassikaal klassen per leerkracht"));
    AddFormLink(S("Participaties per leerkracht"), S("Participaties per leerkracht"),
                S("TVWOOverzichtParticipatiesPerLeerkrachtForm"));
    // The inherited constructor has already added this link, so the lookup result is used
    // unchecked; renaming it there breaks this line.
    FindFormLink(S("Participaties"))->Hidden = true;
    SetDefaultLink(S("Participaties per leerkracht"));
    ShowLinkBar();
}

void TBrowseVWOKlasParticipatiesLeerkrachtForm::DoBeforeOpen()
{
    TBrowseVWOHulpschermenKlassenForm::DoBeforeOpen();
    // A provider without a UID parameter is tolerated; without a connection the user becomes -1.
    if (TParam* param = CDSBrowse()->FindParam(S("UID")))
        param->SetValue(GetConnection() ? GetConnection()->UserID() : -1);
}
