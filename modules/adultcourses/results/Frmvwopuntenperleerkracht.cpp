/*
 * Narrows the shared points entry to the classes of one teacher. The master browser itself must
 * offer PS_ID, while IS_ID may come from any data source FindDataSourceWithField reaches from it.
 * Both ids are read from the current rows when needed, and ZetKlasParams puts them in the class
 * list's parameters before each opening.
 */
#include "Frmvwopuntenperleerkracht.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

namespace {

constexpr auto cKlassenProvider = "DSPSelectVWOPersoneelKlassen";
constexpr auto cPuntenProvider = "DSPVWOLoopbaanPuntenLeerkracht";
constexpr auto cRights = "TVWOPuntenPerLeerkachtForm";
constexpr auto cMasterBrowser = "TVWOBrowseLeerkrachtenInJaarForm";

} // namespace

TVWOPuntenPerLeerkachtForm::TVWOPuntenPerLeerkachtForm(QWidget* parent)
    : TVWOPuntenForm(parent, cKlassenProvider, cPuntenProvider)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal ingave punten per leerkracht"));
    SetTabCaption(S("Ingave punten voor leerkacht"));
    SetGroup(S("Leerlingen"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));
}

void TVWOPuntenPerLeerkachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOPuntenForm::DoSetMasterBrowser(master);
    TDataSet* ds = master ? master->DataSet() : nullptr;
    if (!ds || !ds->FindField(S("PS_ID")))
        Qumoutils::RaiseClientError(S("Kan de personeels ID niet vinden"));
    FLeerkracht = master;
    // The data sources are kept, not the ids, so a move to another teacher or institution is seen
    // at the next read.
    FInstelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    // The classes follow the teacher; the institution and the school year
    // are set at every open.
    CDSKlassen()->BeforeOpen = [this](TDataSet&) { ZetKlasParams(); };
    // The link comes after the BeforeOpen handler, so an opening caused by the link already has
    // its institution and dates.
    CDSKlassen()->SetMasterdataSource(master, S("PS_ID"));
    if (!CDSKlassen()->Active())
        OpenKlassen();
}

int TVWOPuntenPerLeerkachtForm::PersoneelID() const
{
    TDataSet* ds = FLeerkracht ? FLeerkracht->DataSet() : nullptr;
    // A closed or empty list has no current row to read, hence -1.
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("PS_ID"))->AsInteger() : -1;
}

int TVWOPuntenPerLeerkachtForm::InstellingID() const
{
    TDataSet* ds = FInstelling ? FInstelling->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("IS_ID"))->AsInteger() : -1;
}

void TVWOPuntenPerLeerkachtForm::ZetKlasParams()
{
    // 1 September to 30 June of the work date's school year.
    const int jaar = Adminprefs::WerkJaar();
    CDSKlassen()->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    CDSKlassen()->ParamByName(S("PS_ID"))->SetValue(PersoneelID());
    // A work year of 2023 gives 1 September 2023 to 30 June 2024. The summer months stay out,
    // unlike the period the class screen starts with.
    CDSKlassen()->ParamByName(S("Begindatum"))->SetValue(QDate(jaar, 9, 1));
    CDSKlassen()->ParamByName(S("EindDatum"))->SetValue(QDate(jaar + 1, 6, 30));
}

QString TVWOPuntenPerLeerkachtForm::SluitVraag() const
{
    return S("Er zijn nog wijzigingen die niet verwerkt zijn. \r\nWenst u deze te verwerken alvorens het scherm "
             "te sluiten ?");
}

// A row whose score is cleared therefore gets the description that belongs to 0 instead of an
// empty text.
QString TVWOPuntenPerLeerkachtForm::ScoreTekst(const QVariant& score) const
{
    // An empty score counts as 0.
    return Admtypes::GetScoreOmschrijving(float(score.isNull() ? 0.0 : score.toDouble()));
}
