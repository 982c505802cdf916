#include "Frmkleuteraanwezigheden.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Sluitvraag.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLijstProvider = "DSPLeerlingAantalAanwezigeDagen";
constexpr auto cHalveDagen = "LB_AANWEZIGHEDEN";

} // namespace

int TKleuterAanwezighedenForm::Minimum(int schooljaar)
{
    return schooljaar >= 2017 ? 250 : 220;
}

QColor TKleuterAanwezighedenForm::Kleur(const QVariant& halveDagen, int schooljaar)
{
    const int waarde = halveDagen.isNull() ? 0 : halveDagen.toInt();
    return waarde < Minimum(schooljaar) ? QColor(Qt::red) : QColor();
}

TKleuterAanwezighedenForm::TKleuterAanwezighedenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Voorbereiden telling kleuteraanwezigheden"));
    SetTabCaption(S("Ingeven kleuters aantal halve dagen aanwezig"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S(Rapport), S("AantalHalveDagenAanw.arf"), true);

    CDSSelectInstelling = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSSelectInstelling"));
    CDSSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    CDSAanwezigheden = CreateClientDataSet(S(cLijstProvider), S("CDSAanwezigheden"));
    CDSAanwezigheden->SetIDField(S("LB_ID"));
    CDSAanwezigheden->SetIndexFieldNames(S("KL_CODE;LL_NAAM;LL_VOORNAAM"));
    CDSAanwezigheden->SetAutoCommit(false);
    CDSAanwezigheden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"},
                                  {"LB_AANWEZIGHEDEN", "Aantal halve dagen"},
                                  {"KG_CODE", "Klasgroep"},
                                  {"KG_OMSCHRIJVING", "Omschrijving klasgroep"},
                                  {"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Omschrijving klas"},
                                  {"J_MAX", "Max mogelijk"},
                                  {"J_AFWEZIG", "Aantal afwezigheden"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "LB_ID", "LB_VERANDERDOP", "LB_VERANDERDDOOR"});
        if (!Adminprefs::GebruikKlasGroepen())
            dataSet.HideFields({"KG_CODE", "KG_OMSCHRIJVING"});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(true);
        dataSet.FieldByName(S(cHalveDagen))->SetReadOnly(false);
        TField* afwezig = dataSet.FieldByName(S("J_AFWEZIG"));
        afwezig->SetReadOnly(false);
        // The absences give the half days present.
        afwezig->OnChange = [](TField& veld) {
            TDataSet* rij = veld.DataSet();
            if (veld.IsNull())
                return;
            rij->FieldByName(S(cHalveDagen))
                ->SetAsInteger(rij->FieldByName(S("J_MAX"))->AsInteger() - veld.AsInteger());
        };
    };
    CDSAanwezigheden->BeforePost = [](TDataSet& dataSet) {
        const TField* afwezig = dataSet.FieldByName(S("J_AFWEZIG"));
        if (!afwezig->IsNull() && afwezig->AsInteger() < 0)
            Qumoutils::RaiseClientError(S("Aantal dagen afwezig moet groter zijn als nul"));
    };
    FDSAanwezigheden = CreateDataSource(CDSAanwezigheden);
    FDSAanwezigheden->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSAanwezigheden->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSAanwezigheden);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(CDSSelectInstelling, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(CDSSelectSJ, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };

    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FAProcess = Basescreens::NewAction(this, S("&Verwerken"), S("AProcess"), [this] { Verwerken(); });
    FAClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    FABereken = Basescreens::NewAction(this, S("Bereken aanwezigheden uit ingegeven afwezigheden"), S("ABereken"),
                                       [this] { Berekenen(); });

    FGRAanwezigheden = Named<TQumoDBgrid>(S("GRAanwezigheden"), this);
    FGRAanwezigheden->SetDataSource(FDSAanwezigheden);
    FGRAanwezigheden->SetReadOnly(false);
    FGRAanwezigheden->SetEditColumn(S(cHalveDagen));
    FGRAanwezigheden->SetEditColumn(S("J_AFWEZIG"));
    // Below the minimum the number of half days is marked red.
    FGRAanwezigheden->Model().OnGetCellDecoration = [this](const TGridRow& row, const TField& field) -> QVariant {
        if (field.FieldName().compare(S(cHalveDagen), Qt::CaseInsensitive) != 0)
            return {};
        const QColor kleur = Kleur(row.Value(S(cHalveDagen)), FSJCode);
        return kleur.isValid() ? QVariant(kleur) : QVariant();
    };

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    keuze->addRow(instelling, FLEInstelling);
    auto* jaar = new QLabel(S("&Schooljaar"), this);
    jaar->setBuddy(FLESchooljaar);
    keuze->addRow(jaar, FLESchooljaar);
    FBOphalen = Basescreens::ActionButton(this, FAFetch, S("BOphalen"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(Basescreens::ActionButton(this, FAClear, S("BLeegmaken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FABereken, S("BBereken")));
    knoppen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(FGRAanwezigheden, 1);
    resize(900, 600);
    UpdateActions();
}

TKleuterAanwezighedenForm::~TKleuterAanwezighedenForm() = default;

void TKleuterAanwezighedenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectInstelling->Open();
    CDSSelectSJ->Open();
    FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    SchooljaarGekozen();
}

void TKleuterAanwezighedenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingGekozen();
}

void TKleuterAanwezighedenForm::SchooljaarGekozen()
{
    FSchooljaarID = FLESchooljaar->GetLookupID();
    FSJCode = 0;
    FVan = QDate();
    FTot = QDate();
    if (FSchooljaarID >= 0 && CDSSelectSJ->Active() && CDSSelectSJ->Locate(S("SJ_ID"), FSchooljaarID)) {
        bool ok = false;
        const int code = CDSSelectSJ->FieldByName(S("SJ_CODE"))->AsString().trimmed().toInt(&ok);
        FSJCode = ok ? code : 0;
        FVan = CDSSelectSJ->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FTot = CDSSelectSJ->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
    }
    UpdateActions();
}

void TKleuterAanwezighedenForm::InstellingGekozen()
{
    FSchoolID = FLEInstelling->GetLookupID();
    FInstellingID = -1;
    if (FSchoolID >= 0) {
        // The master list follows the school chosen; its institution counts.
        TDataSource* master = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
        TDataSet* lijst = master ? master->DataSet() : nullptr;
        if (lijst && lijst->Active() && lijst->FindField(S("SC_ID"))) {
            if (lijst->FieldByName(S("SC_ID"))->AsLargeInt() != FSchoolID)
                lijst->Locate(S("SC_ID"), FSchoolID);
            if (!lijst->IsEmpty() && lijst->FieldByName(S("SC_ID"))->AsLargeInt() == FSchoolID)
                FInstellingID = lijst->FieldByName(S("IS_ID"))->AsLargeInt();
        }
        if (FInstellingID < 0 && CDSSelectInstelling->Active() && CDSSelectInstelling->Locate(S("SC_ID"), FSchoolID))
            FInstellingID = CDSSelectInstelling->FieldByName(S("IS_ID"))->AsLargeInt();
    }
    UpdateActions();
}

void TKleuterAanwezighedenForm::UpdateActions()
{
    if (!FAFetch)
        return;
    TQumoClientDataSet* lijst = CDSAanwezigheden;
    const bool open = lijst->Active();
    const bool gevuld = open && !lijst->IsEmpty();
    FAFetch->setEnabled(FSchooljaarID >= 0 && FSchoolID >= 0 && FInstellingID >= 0);
    FAProcess->setEnabled(gevuld && HasPendingChanges());
    FAClear->setEnabled(open);
    FABereken->setEnabled(gevuld);
    Basescreens::SwitchAction(FBOphalen, open ? FAProcess : FAFetch);
}

QVariant TKleuterAanwezighedenForm::JobData() const
{
    return CreateJobData({FInstellingID, FVan, FTot, S("+")});
}

void TKleuterAanwezighedenForm::Ophalen()
{
    if (FSchooljaarID < 0 || FInstellingID < 0)
        return;
    TCursorGuard wacht;
    CDSAanwezigheden->Close();
    if (FJobID < 1)
        FJobID = GetJobID();
    else
        CleanJob(JobBerekenen, FJobID, 0);
    PrepareJob(JobBerekenen, FJobID, JobData());
    CDSAanwezigheden->ParamByName(S("SC_ID"))->SetValue(FSchoolID);
    CDSAanwezigheden->ParamByName(S("StartJaar"))->SetValue(FSJCode - 6);
    CDSAanwezigheden->ParamByName(S("BeginDatum"))->SetValue(FVan);
    CDSAanwezigheden->ParamByName(S("EindDatum"))->SetValue(FTot);
    CDSAanwezigheden->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSAanwezigheden->Open();
    UpdateActions();
}

void TKleuterAanwezighedenForm::Verwerken()
{
    TQumoClientDataSet* lijst = CDSAanwezigheden;
    if (lijst->State() == dsEdit)
        lijst->Post();
    lijst->ApplyUpdates(0);
    UpdateActions();
}

void TKleuterAanwezighedenForm::Leegmaken()
{
    TQumoClientDataSet* lijst = CDSAanwezigheden;
    if (lijst->State() == dsEdit || lijst->State() == dsInsert)
        lijst->Cancel();
    if (lijst->Active())
        lijst->CancelUpdates();
    lijst->Close();
    UpdateActions();
}

void TKleuterAanwezighedenForm::Berekenen()
{
    if (Qumodlg::MessageDlg(S("Alle reeds ingegeven getallen zullen overschreven worden.\r\nWilt u verder gaan ?"),
                            mtConfirmation, {mbYes, mbNo}, 0)
        != mrYes)
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* lijst = CDSAanwezigheden;
    const QVariant huidig = lijst->IsEmpty() ? QVariant() : lijst->FieldByName(S("LB_ID"))->Value();
    if (lijst->State() == dsEdit)
        lijst->Cancel();
    ExecuteJob(JobBerekenen, FJobID, JobData());
    lijst->CancelUpdates();
    lijst->Close();
    lijst->Open();
    if (!huidig.isNull())
        lijst->Locate(S("LB_ID"), huidig);
    UpdateActions();
}

void TKleuterAanwezighedenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FInstellingID) << S("JobID=%1").arg(FJobID) << S("SJ_CODE=%1").arg(FSJCode);
    TQumoDBForm::DoOnGetPrintParams(params);
}

TCloseQueryResult TKleuterAanwezighedenForm::CloseQuery()
{
    if (!HasPendingChanges())
        return TCloseQueryResult::cqDiscard;
    return Sluitvraag::Antwoord(Qumodlg::MessageDlg(
        S("U hebt gegevens gewijzigd maar niet verwerkt.\r\nAls u het scherm nu sluit, gaan deze "
          "wijzigingen verloren.\r\nWilt u de wijzigen verwerken ?"),
        mtWarning, {mbYes, mbNo, mbCancel}, 0));
}

bool TKleuterAanwezighedenForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID != -1)
        RunUserAction([this] { CleanJob(JobBerekenen, FJobID, QVariant()); });
    return true;
}
