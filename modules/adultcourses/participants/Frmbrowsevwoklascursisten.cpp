/*
 * Lists the participants of one class, or those who stopped early, in the same grid. The two lists
 * come from different providers: SituatieGewijzigd swaps them when the chosen situation changes,
 * and EigenPeriode supplies the dates that go with it. DoBeforeOpen sets the class again before
 * each open, since the swap may bring fresh parameters. Printing reads the class and the dates
 * back from the query's parameters.
 */
#include "Frmbrowsevwoklascursisten.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Formmanager.h"

namespace {

constexpr auto cProvider = "DSPBrowseVWOCursistPerKlas";
constexpr auto cGestoptProvider = "DSPBrowseVWOCursistVoortijdigGestopt";
constexpr auto cKlassenLijst = "TBrowseVWOKlasForm";
// The number of the situation added in the constructor for those who stopped early. EigenPeriode
// and SituatieGewijzigd both test for it, so that entry has to keep this number.
constexpr int cGestopt = 5;

QString KorteDatum(const QVariant& value)
{
    // A null or absent value gives empty text, so the report parameter is still sent, with nothing
    // after the equals sign.
    return value.isNull() ? QString()
                          : Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(value.toDate()));
}

} // namespace

TBrowseVWOKlasCursistenForm::TBrowseVWOKlasCursistenForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Cursisten in een klas (op werkdatum)"));
    SetTabCaption(S("Cursisten in klas"));
    // The class list the list follows, once a module holds it.
    if (FormManager().FindFormByName(S(cKlassenLijst)) != -1)
        SetDefaultBrowserForm(S(cKlassenLijst));
    SetMasterKey(CDSBrowse(), S("VWK_ID"));
    ShowSituatie(false);
    AddSituatie(S("Toon voortijdig gestopte cursisten"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("VL_VAN"), S("Van")},
                {S("VL_TOT"), S("Tot")},
                {S("VMV_CODE"), S("Module code")},
                {S("VOM_OMSCHRIJVING"), S("Module")},
                {S("VOO_CODE"), S("Opleidingsvariant code")},
                {S("VOO_OMSCHRIJVING"), S("Opleidingsvariant")},
                {S("VO_CODE"), S("Opleiding code")},
                {S("VO_OMSCHRIJVING"), S("Opleiding")},
                {S("VWA_CODE"), S("Toelatingsvoorwaarde")},
                {S("VTA_CODE"), S("Tarief")},
                {S("VL_FINANCIERBAAR"), S("Financierbaar")},
                {S("VWI_BEVAFGEDRUKT"), S("BEV Afgedrukt")},
                {S("VWI_MODELBVV"), S("Model BVV")}});
    SetSortField(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("EE_ID"), S("OE_ID"), S("AG_ID"), S("CU_ID")});
    AddReportDef(S("Klaslijst"), S("VWOCursistenlijst.arf"));
    AddReportDef(S("Telefoon lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Email lijst"), S("VWOKlaslijst.arf"));
    AddReportDef(S("Blanco aanwezigheidslijst"), S("VWOAanwezigheidslijst.arf"));
    AddReportDef(S("RVA C98"), S("rvac98.arf"));
    AddReportDef(S("Etiket"), S("VWOLeerlingEtiket.arf"));
    AddReportDef(S("Klasfoto"), S("VWOKlasfoto.arf"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session && session->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal) {
        AddReportDef(S("edusoperklas"), S("LL_VWOEdusoperklas.arf"));
        AddReportDef(S("edusoperleerling"), S("LL_VWOEdusoperleerling.arf"));
    }
}

// The name alone decides: "Telefoon lijst" gives 3, "Email lijst" gives 4 and "Klaslijst" gives 0.
// The class list screen calls this too, so renaming a report there or here can change what it
// prints.
int TBrowseVWOKlasCursistenForm::LijstType(const QString& reportName)
{
    const QString name = reportName.toLower();
    const bool telefoon = name.contains(S("telefoon"));
    const bool email = name.contains(S("email"));
    // Both words are tested first; otherwise a name with the two of them would stop at 3.
    if (telefoon && email)
        return 7;
    if (telefoon)
        return 3;
    if (email)
        return 4;
    return 0;
}

void TBrowseVWOKlasCursistenForm::EigenPeriode(int item, QDate& begin, QDate& eind) const
{
    // The other situations keep the period of the base class; only the early leavers span the
    // whole work year.
    if (item != cGestopt) {
        TBrowseVWOCursistenForm::EigenPeriode(item, begin, eind);
        return;
    }
    begin = Adminprefs::StartOfWerkJaar();
    eind = Adminprefs::EndOfWerkJaar();
}

void TBrowseVWOKlasCursistenForm::SituatieGewijzigd()
{
    const QString provider = Situatie() == cGestopt ? S(cGestoptProvider) : S(cProvider);
    TQumoClientDataSet* ds = CDSBrowse();
    // With the provider unchanged, only the period can differ, so a plain reload is enough.
    if (ds->ProvName() == provider) {
        Herlaad();
        return;
    }
    // Whether the list was open is noted before the provider changes. A list that was closed stays
    // closed and uses the new provider at its next open.
    const bool open = ds->Active();
    ds->SetProvName(provider);
    if (open)
        ds->Open();
}

void TBrowseVWOKlasCursistenForm::DoBeforeOpen()
{
    // The class of the list's master, also after another provider.
    if (TDataSource* klas = MasterMetVeld(S("VWK_ID")))
        if (klas->DataSet()->Active() && !klas->DataSet()->IsEmpty())
            CDSBrowse()->ParamByName(S("VWK_ID"))->SetValue(klas->DataSet()->FieldByName(S("VWK_ID"))->Value());
    TBrowseVWOCursistenForm::DoBeforeOpen();
}

void TBrowseVWOKlasCursistenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* ds = CDSBrowse();
    // A missing parameter becomes an invalid QVariant, which counts as null, so KorteDatum and
    // toString both turn it into empty text.
    const auto param = [ds](const char* name) -> QVariant {
        TParam* p = ds->FindParam(S(name));
        return p ? p->Value() : QVariant();
    };
    params << S("EINDDatum=") + KorteDatum(param("EINDDATUM")) << S("BeginDatum=") + KorteDatum(param("BEGINDATUM"))
           << S("VWK_ID=") + param("VWK_ID").toString()
           << S("lijsttype=%1").arg(LijstType(HuidigRapport()));
    // The screen's handler sees them all.
    TBrowseVWOCursistenForm::DoOnGetPrintParams(params);
}
