/*
 * Supplies what sets the four kinds of Davinci call list apart; the list handling itself sits in
 * the base form. The constructor hands the base one title, provider and sort order per kind. A
 * single column list per kind then serves two steps: ZetVelden hides the fields outside it and
 * ToonKolommen puts the grid columns in its order. Historiek turns the current row into the
 * provider, heading and parameters for the history of that row's object.
 */
#include "Frmvwodavincicalls.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"

namespace {

struct TLijstDef
{
    const char* Item;
    const char* Provider;
    const char* Sortering;
};

// The rows stand in the order of TSoort, from skCursisten at 0 to skParticipaties at 3. Keep the
// two in step: a row moved here would no longer match the labels and columns chosen by kind.
const TLijstDef cLijsten[] = {
    {"Cursisten", "DSPDavinciCallsPersoon", ""},
    {"Aanmeldingen", "DSPDavinciCallsAanmeldingen", "VWK_CODE;LL_NAAM;LL_VOORNAAM;WC_LAATSTECALL"},
    {"Plaatsingen", "DSPDavinciCallsPlaatsingen", "VWK_CODE;LL_NAAM;LL_VOORNAAM;WC_LAATSTECALL"},
    {"Participaties", "DSPDavinviCallsParticipaties", "VWK_CODE;LL_NAAM;LL_VOORNAAM;IMV_AFKORTING;VWL_DATUM"},
};

// Gives the fields to show for a kind, in display order. The lists are static, so they are built
// once and the returned reference stays valid after the call.
const QStringList& Kolommen(int soort)
{
    static const QStringList cursisten = {
        S("LL_NAAM"),       S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),     S("LL_GEBOORTEDATUM"),
        S("ID_DATA_FK"),    S("WC_TYPE"),        S("WC_STATUS"),              S("WC_FOUT"),
        S("WC_AANMAAKOP"),  S("WC_EERSTECALL"),  S("WC_LAATSTECALL"),         S("PS_RIJKSREGISTERNUMMER"),
        S("PS_NAAM"),       S("PS_VOORNAAM"),    S("WC_ID"),                  S("WC_DISCIMUSID_FK")};
    static const QStringList loopbanen = {
        S("VWK_CODE"),      S("VWK_OMSCHRIJVING"), S("LL_NAAM"),         S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),
        S("LL_GEBOORTEDATUM"), S("VL_VAN"),       S("VL_TOT"),           S("VOO_OMSCHRIJVING"), S("IMV_AFKORTING"),
        S("IMV_OMSCHRIJVING"), S("WC_TYPE"),      S("WC_STATUS"),        S("WC_FOUT"),        S("WC_AANMAAKOP"),
        S("WC_EERSTECALL"), S("WC_LAATSTECALL"),  S("PS_RIJKSREGISTERNUMMER"), S("PS_NAAM"), S("PS_VOORNAAM"),
        S("WC_ID"),         S("ID_ID"),           S("ID_DATA_FK")};
    static const QStringList participaties = {
        S("VWK_CODE"),      S("VWK_OMSCHRIJVING"), S("LL_NAAM"),        S("LL_VOORNAAM"),    S("LL_RIJKSREGISTERNR"),
        S("LL_GEBOORTEDATUM"), S("IMV_AFKORTING"), S("IMV_OMSCHRIJVING"), S("VWL_DATUM"),    S("VWL_VANUUR"),
        S("VWL_TOTUUR"),    S("VWA_CODE"),        S("WC_TYPE"),          S("WC_FOUT"),        S("WC_STATUS"),
        S("WC_AANMAAKOP"),  S("WC_EERSTECALL"),   S("WC_LAATSTECALL"),   S("PS_RIJKSREGISTERNUMMER"), S("PS_NAAM"),
        S("PS_VOORNAAM"),   S("WC_ID"),           S("ID_ID"),            S("ID_DATA_FK")};
    if (soort == TVWODavinciCallsForm::skCursisten)
        return cursisten;
    if (soort == TVWODavinciCallsForm::skParticipaties)
        return participaties;
    // Registrations and placements share this list, and so would a kind that is not named above.
    return loopbanen;
}

} // namespace

TVWODavinciCallsForm::TVWODavinciCallsForm(QWidget* parent) : TVWODavinciCallsBaseForm(parent)
{
    SetCaption(S("VWO Davinci: overzicht calls"));
    SetTabCaption(S("Overzicht calls"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingenDavinciForm"));
    QList<TLijst> lijsten;
    for (const TLijstDef& def : cLijsten)
        lijsten.append({S(def.Item), S(def.Provider), S(def.Sortering)});
    AddLijsten(lijsten);
}

// Sets the field captions, formats and visibility for one kind. The first set of labels holds for
// each kind; the switch adds those whose wording depends on it, such as ID_DATA_FK, which is a
// participant, a career or a participation by turns.
void TVWODavinciCallsForm::ZetVelden(TDataSet& ds, int soort)
{
    ds.SetDisplayLabels({{"WC_ID", "Id webservicecall"},
                         {"WC_AANMAAKOP", "Aanmaakop"},
                         {"WC_CALLTYPE", "Calltype"},
                         {"WC_CALLSTATUS", "Callstatus"},
                         {"WC_CALLFOUTCODE", "Callfoutcode"},
                         {"WC_EERSTECALL", "Eerstecall"},
                         {"WC_LAATSTECALL", "Laatstecall"},
                         {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer verzender"},
                         {"PS_NAAM", "Naam verzender"},
                         {"PS_VOORNAAM", "Voornaam verzender"},
                         {"ID_TYPE", "Type"},
                         {"ID_STATUSOBJECT", "Statusobject"},
                         {"LL_NAAM", "Naam"},
                         {"LL_VOORNAAM", "Voornaam"},
                         {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                         {"LL_GEBOORTEDATUM", "Geboortedatum"},
                         {"WC_STATUS", "Status"},
                         {"WC_FOUT", "Resultaat"},
                         {"WC_TYPE", "Soort call"}});
    switch (soort) {
    case skCursisten:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Leerling ID"}});
        break;
    case skAanmeldingen:
    case skPlaatsingen:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Loopbaan ID"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VMV_CODE", "Module var Code"},
                             {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                             {"VWK_CODE", "Klascode"},
                             {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                             {"IMV_AFKORTING", "Ing. modulevar afkorting"},
                             {"IMV_OMSCHRIJVING", "ing. modulevar omschrijving"}});
        break;
    // Participations come here as the default, so a kind added to TSoort needs its own case: this
    // branch reads the lesson hours by name and counts on the data set having them.
    default:
        ds.SetDisplayLabels({{"ID_DATA_FK", "Participatie ID"},
                             {"VWK_CODE", "Klas code"},
                             {"IMV_AFKORTING", "Ing. mod. var. afkorting"},
                             {"IMV_OMSCHRIJVING", "Ing. mod. var.  omschrijving"},
                             {"VWL_DATUM", "Les datum"},
                             {"VWL_VANUUR", "Vanuur"},
                             {"VWL_TOTUUR", "Totuur"},
                             {"VWA_CODE", "Participatie code"}});
        // In this format nn stands for the minutes, so five past nine shows as 09:05.
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        break;
    }
    const QStringList& kolommen = Kolommen(soort);
    // Visibility is set both ways for every field, so a column that is to appear must be in
    // Kolommen; a label alone does not show it. VMV_CODE, for instance, gets a caption above but
    // stays hidden.
    for (int i = 0; i < ds.FieldCount(); ++i)
        ds.Fields(i)->SetVisible(kolommen.contains(ds.Fields(i)->FieldName()));
}

// The order belongs to the grid and the visibility to the fields, hence a step apart from
// ZetVelden, with the same list behind both.
void TVWODavinciCallsForm::ToonKolommen(int soort)
{
    Grid()->SetColumnOrder(Kolommen(soort));
}

// Describes the history of the current row. With no open list or no rows the result stays as
// constructed, without provider or heading, because there is no row to read fields from.
TVWODavinciCallsForm::THistoriek TVWODavinciCallsForm::Historiek() const
{
    THistoriek h;
    TQumoClientDataSet* rijen = ActiveCDS();
    if (!rijen->Active() || rijen->IsEmpty())
        return h;
    const auto veld = [rijen](const char* naam) { return rijen->FieldByName(S(naam))->AsString(); };
    const int soort = Soort();
    if (soort == skParticipaties) {
        // A participation is one lesson, so its heading also names the module variant and the day:
        // 5 March 2024 is written as 05/03/2024.
        h.Provider = S("DSPDavinciSynPart");
        h.Header = Sysutils::Format(S("Davinci communicatie voor cursist %s %s, modulevar %s, datum %s"),
                                    {veld("LL_NAAM"), veld("LL_VOORNAAM"), veld("IMV_AFKORTING"),
                                     rijen->FieldByName(S("VWL_DATUM"))->AsDate().toString(S("dd/MM/yyyy"))});
    } else {
        // Registrations and placements share one history provider; participants have their own.
        h.Provider = soort == skCursisten ? S("DSPDavinciPersoon") : S("DSPDavinciAanmelding");
        h.Header = Sysutils::Format(S("Davinci communicatie voor cursist %s %s"), {veld("LL_NAAM"), veld("LL_VOORNAAM")});
    }
    // The parameters travel as one comma-separated text: institution 12 and object 345 give
    // "SC_ID=12,ID_ID=345". ID_ID has to be in the data of each list, also in that of the
    // participants, where it is not a shown column.
    h.Params = S("SC_ID=") + QString::number(SCID()) + S(",ID_ID=") + veld("ID_ID");
    return h;
}
