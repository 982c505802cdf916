#include "Frmdoelgroep.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDoelgroepenProvider = "DSPTargetGroups";
constexpr auto cDoelgroepProvider = "DSPTargetGroup";
constexpr auto cArtikelLedenProvider = "DSPTargetGroupAR";
constexpr auto cArtikelenProvider = "DSPArtikelen";
constexpr auto cArtikelDoelgroepenProvider = "DSPARTargetGroup1";

using namespace Pricelistconst;

constexpr TDoelgroepSoort cLeerlingen{1, DoelgroepenLeerlingen, "TfDoelgroep1SCForm", "Klasgroepen", "TfDoelgroepIGSCForm",
                                      "Toewijzing klasgroepen", "TGrpToTGSCForm"};
constexpr TDoelgroepSoort cPersoneel{3, DoelgroepenPersoneel, "TfDoelgroep3SCForm", "Personeelsgroepen",
                                     "TfDoelgroepIGPSForm", "", ""};
constexpr TDoelgroepSoort cArtikelen{4, DoelgroepenArtikelen, "TfDoelgroep4SCForm", "Artikelen", "TfDoelgroepARSCForm",
                                     "Toewijzing artikelen", "TArtToTGSCForm"};
constexpr TDoelgroepSoort cCVO{5, DoelgroepenCVO, "TfDoelgroep5SCForm", "Klassen", "ToDoelgroepOspForm",
                               "Toewijzing klassen", "TGrpToTGSCKForm"};
constexpr TDoelgroepSoort cVWO{6, DoelgroepenVWO, "TfDoelgroep6SCForm", "Klassen", "ToDoelgroepVwoForm",
                               "Toewijzing klassen", "TGrpToTGSCVForm"};
constexpr TDoelgroepSoort cDKO{7, DoelgroepenDKO, "TfDoelgroep7SCForm", "Klassen", "ToDoelgroepDkoForm",
                               "Toewijzing klassen", "TGrpToTGSCDForm"};

// "Fact : Organisatie-Doelgroepen-Doelgroepen leerlingen : overzicht"
QString DoelgroepCaption(const QString& naam, const QString& rol)
{
    return S("Fact : Organisatie-Doelgroepen-%1 : %2").arg(naam, rol);
}

void SetDoelgroepLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"GR_CODE", "Code"}, {"GR_DESCRIPTION", "Omschrijving"}});
    dataSet.HideFields({"GR_ID", "GR_MAINGROUP_FK", "GR_TYPE", "GR_CHANGEDBY", "GR_CHANGEDON"});
}

// The list of a kind shows the main group too.
void SetDoelgroepenLabels(TDataSet& dataSet)
{
    SetDoelgroepLabels(dataSet);
    dataSet.SetDisplayLabels({{"MG_CODE", "Hoofdgroep"}, {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
}

bool Editing(TDataSet& dataSet)
{
    return dataSet.Active() && (dataSet.State() == dsEdit || dataSet.State() == dsInsert);
}

// Opens the dataset on the master's main group (0 without one).
void OpenOnMainGroup(const TQumoDBForm& form, TQumoClientDataSet* dataSet)
{
    if (dataSet->Active())
        dataSet->RefreshParam(S("MG_ID"), Hoofdgroepbasis::MasterMainGroupID(form));
    else {
        dataSet->ParamByName(S("MG_ID"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(form));
        dataSet->Open();
    }
}

} // namespace

// --- overviews

ToDoelgroepForm::ToDoelgroepForm(QWidget* parent, const TDoelgroepSoort& soort)
    : THoofdGroepOverzichtForm(parent)
    , FKind(soort.Kind)
{
    SetCaption(DoelgroepCaption(S(soort.Naam), S("overzicht")));
    SetGroup(S(Groep));
    CDSDoelgroepen = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSDoelgroepen"));
    CDSDoelgroepen->SetIDField(S("GR_ID"));
    CDSDoelgroepen->ParamByName(S("GR_TYPE"))->SetValue(soort.Kind);
    CDSDoelgroepen->ParamByName(S("ALLE"))->SetValue(S("0"));
    CDSDoelgroepen->AfterOpen = [](TDataSet& dataSet) { SetDoelgroepenLabels(dataSet); };
    SetHoofdGroepDataSet(CDSDoelgroepen, S("GR_CODE;GR_Description"));
    // Groups are made and changed in the fiche.
    GRDoelgroepen = Ficheoverzicht::Bouw(*this, CDSDoelgroepen, S(soort.FicheClass), S("TBDoelgroepen"),
                                         S("GRDoelgroepen"));
    AddFormLink(S(soort.LedenLink), S(soort.LedenLink), S(soort.LedenClass));
    if (*soort.ToewijzingLink)
        AddFormLink(S(soort.ToewijzingLink), S(soort.ToewijzingLink), S(soort.ToewijzingClass));
}

void ToDoelgroepForm::InitDataModule()
{
    CDSDoelgroepen->Open();
}

ToDoelgroep1SCForm::ToDoelgroep1SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cLeerlingen) {}
ToDoelgroep3SCForm::ToDoelgroep3SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cPersoneel) {}
ToDoelgroep4SCForm::ToDoelgroep4SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cArtikelen) {}
ToDoelgroep5SCForm::ToDoelgroep5SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cCVO) {}
ToDoelgroep6SCForm::ToDoelgroep6SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cVWO) {}
ToDoelgroep7SCForm::ToDoelgroep7SCForm(QWidget* parent) : ToDoelgroepSCForm(parent, cDKO) {}

// --- fiches

TfDoelgroepForm::TfDoelgroepForm(QWidget* parent, int kind, const QString& naam)
    : TQumoDBForm(parent)
{
    SetCaption(DoelgroepCaption(naam, S("fiche")));
    SetGroup(S(Groep));
    CDSDoelgroep = CreateClientDataSet(S(cDoelgroepProvider), S("CDSDoelgroep"));
    CDSDoelgroep->SetIDField(S("GR_ID"));
    CDSDoelgroep->AfterOpen = [](TDataSet& dataSet) { SetDoelgroepLabels(dataSet); };
    CDSDoelgroep->OnNewRecord = [this, kind](TDataSet& dataSet) {
        dataSet.FieldByName(S("GR_MAINGROUP_FK"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(*this));
        dataSet.FieldByName(S("GR_TYPE"))->SetValue(kind);
    };
    CDSDoelgroep->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("GR_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de doelgroep is verplicht."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSDoelgroep, S("GR_ID"));

    auto* form = new QFormLayout;
    Veldrijen::Edits(*form, this, source, {{"GR_CODE", "EDCode"}, {"GR_DESCRIPTION", "EDOmschrijving"}});
    Ficheoverzicht::FicheLayout(*this, S("TBDoelgroep"), form);
}

TfDoelgroep1SCForm::TfDoelgroep1SCForm(QWidget* parent) : TfDoelgroepForm(parent, 1, S(DoelgroepenLeerlingen)) {}
TfDoelgroep3SCForm::TfDoelgroep3SCForm(QWidget* parent) : TfDoelgroepForm(parent, 3, S(DoelgroepenPersoneel)) {}
TfDoelgroep4SCForm::TfDoelgroep4SCForm(QWidget* parent) : TfDoelgroepForm(parent, 4, S(DoelgroepenArtikelen)) {}
TfDoelgroep5SCForm::TfDoelgroep5SCForm(QWidget* parent) : TfDoelgroepForm(parent, 5, S(DoelgroepenCVO)) {}
TfDoelgroep6SCForm::TfDoelgroep6SCForm(QWidget* parent) : TfDoelgroepForm(parent, 6, S(DoelgroepenVWO)) {}
TfDoelgroep7SCForm::TfDoelgroep7SCForm(QWidget* parent) : TfDoelgroepForm(parent, 7, S(DoelgroepenDKO)) {}

// --- linked rows

TDoelgroepKoppelForm::TDoelgroepKoppelForm(QWidget* parent, const TKoppeling& koppeling)
    : TQumoDBForm(parent)
    , FKeuzeID(S(koppeling.KeuzeID))
    , FKopieVelden(koppeling.Velden)
{
    SetCaption(S(koppeling.Caption));
    SetGroup(S(Groep));
    CDSKeuze = CreateClientDataSet(S(koppeling.KeuzeProvider), S(koppeling.KeuzeNaam));
    CDSKeuze->SetReadOnly(true);
    CDSLeden = CreateClientDataSet(S(koppeling.Provider), S(koppeling.RijenNaam));
    const QString prefix = S(koppeling.Prefix);
    const QString eigenaar = S(koppeling.EigenaarVeld);
    const QString keuze = S(koppeling.KeuzeVeld);
    const QString label = S(koppeling.Label);
    CDSLeden->SetIDField(prefix + S("_ID"));
    CDSLeden->AfterOpen = [this, prefix, eigenaar, keuze, label](TDataSet& dataSet) {
        for (const auto& [veld, titel] : FKopieVelden)
            dataSet.FieldByName(S(veld))->SetDisplayLabel(S(titel));
        dataSet.FieldByName(keuze)->SetDisplayLabel(label);
        for (const QString& veld : {prefix + S("_ID"), eigenaar, keuze, prefix + S("_CHANGEDBY"), prefix + S("_CHANGEDON")})
            dataSet.FieldByName(veld)->SetVisible(false);
    };
    CDSLeden->OnNewRecord = [this, eigenaar, master = S(koppeling.MasterVeld)](TDataSet& dataSet) {
        dataSet.FieldByName(eigenaar)->SetValue(CDSLeden->ParamByName(master)->Value());
    };
    CDSLeden->BeforePost = [keuze, label](TDataSet& dataSet) {
        if (dataSet.FieldByName(keuze)->IsNull())
            Qumoutils::RaiseClientError(S("Kies een %1.").arg(label.toLower()));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSLeden, S(koppeling.MasterVeld));

    GRLeden = Named<TQumoDBgrid>(S(koppeling.GridNaam), this);
    GRLeden->SetDataSource(source);
    GRLeden->setToolTip(S(HintVernieuwen));
    LEKeuze = Named<TQumoLookupEdit>(S(koppeling.LookupNaam), this);
    LEKeuze->SetLookupDataSet(CDSKeuze, FKeuzeID, S(koppeling.KeuzeCode));
    LEKeuze->Bind(source, keuze);
    LEKeuze->SetRecordForm(S(koppeling.RecordForm));
    LEKeuze->OnChange = [this] { KeuzeChange(); };
    auto* form = new QFormLayout;
    form->addRow(label, LEKeuze);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S(koppeling.ToolBarNaam)));
    layout->addWidget(GRLeden, 1);
    layout->addLayout(form);
}

void TDoelgroepKoppelForm::KeuzeChange()
{
    const qint64 id = LEKeuze->GetLookupID();
    if (id < 0 || !Editing(*CDSLeden) || !CDSKeuze->LocateID(id, FKeuzeID))
        return;
    for (const auto& [veld, titel] : FKopieVelden)
        CDSLeden->FieldByName(S(veld))->SetValue(CDSKeuze->FieldByName(S(veld))->Value());
}

// --- class groups and staff groups

TfDoelgroepIGForm::TfDoelgroepIGForm(QWidget* parent, const TSoort& soort)
    : TDoelgroepKoppelForm(parent, {soort.Caption, soort.Provider, "CDSLeden", soort.ChoiceProvider, "CDSKeuze", "GRI",
                                    "GRI_TARGETGROUP_FK", "GR_ID", "GRI_IDENGROUP_FK", "IG_ID", "IG_CODE", soort.Label,
                                    soort.RecordForm, "GRLeden", "LEGroep", "TBLeden",
                                    {{"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}}})
    , LEGroep(LEKeuze)
{
    SetTabCaption(S("Groepen (Voor laatste toestand, druk 'Gegevens hernieuwen')"));
}

void TfDoelgroepIGForm::InitDataModule()
{
    CDSKeuze->Open();
    CDSKeuze->Sort(S("IG_CODE;IG_ID"));
}

TfDoelgroepIGSCForm::TfDoelgroepIGSCForm(QWidget* parent)
    : TfDoelgroepIGForm(parent, {"Fact : Organisatie-Doelgroepen-Doelgroepen leerlingen : klasgroepen", "DSPTargetGroupIG",
                                 "DSPSelIdenGroup", "Klasgroep", "TKGFicheForm"})
{
    CDSKeuze->ParamByName(S("IG_TYPEIDENDETAIL"))->SetValue(S("L"));
}

TfDoelgroepIGPSForm::TfDoelgroepIGPSForm(QWidget* parent)
    : TfDoelgroepIGForm(parent, {"Fact : Organisatie-Doelgroepen-Doelgroepen personeel : personeelsgroepen",
                                 "DSPTargetGroupIGPS", "DSPSelIdenGroupPS", "Personeelsgroep", "TfPersGroepForm"})
{
}

// --- articles of a target group

TfDoelgroepARSCForm::TfDoelgroepARSCForm(QWidget* parent)
    : TDoelgroepKoppelForm(parent, {"Fact : Organisatie-Doelgroepen-Doelgroepen artikelen : artikelen",
                                    cArtikelLedenProvider, "CDSLeden", cArtikelenProvider, "CDSArtikelen", "GRA",
                                    "GRA_TARGETGROUP_FK", "GR_ID", "GRA_ARTICLE_FK", "AR_ID", "AR_CODE", "Artikel",
                                    "TfArtikelForm", "GRLeden", "LEArtikel", "TBLeden",
                                    {{"AR_CODE", "Code"},
                                     {"AR_DESCRIPTION", "Omschrijving"},
                                     {"AG_CODE", "Rubriek"},
                                     {"AG_DESCRIPTION", "Omschrijving rubriek"}}})
    , CDSArtikelen(CDSKeuze)
    , LEArtikel(LEKeuze)
{
}

void TfDoelgroepARSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The articles of the master's main group.
    OpenOnMainGroup(*this, CDSKeuze);
}

// --- target groups of an article

TfARDoelgroepForm::TfARDoelgroepForm(QWidget* parent)
    : TDoelgroepKoppelForm(parent, {"Fact : Basisgegevens-Artikelen : doelgroepen", cArtikelDoelgroepenProvider,
                                    "CDSDoelgroepen", cDoelgroepenProvider, "CDSKeuze", "GRA", "GRA_ARTICLE_FK", "AR_ID",
                                    "GRA_TARGETGROUP_FK", "GR_ID", "GR_CODE", "Doelgroep", "TfDoelgroep4SCForm",
                                    "GRDoelgroepen", "LEDoelgroep", "TBDoelgroepen",
                                    {{"GR_CODE", "Code"}, {"GR_DESCRIPTION", "Omschrijving"}}})
{
    CDSKeuze->ParamByName(S("GR_TYPE"))->SetValue(4);
    CDSKeuze->ParamByName(S("ALLE"))->SetValue(S("0"));
}

void TfARDoelgroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    OpenOnMainGroup(*this, CDSKeuze);
}

// --- classes of kinds 5 to 7

TDoelgroepKlassenForm::TDoelgroepKlassenForm(QWidget* parent, const QString& caption, const QString& provider)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetGroup(S(Groep));
    CDSKlassen = CreateClientDataSet(provider, S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IG_CODE", "Code"}});
        // The VWO classes have a period, the others a class description.
        if (dataSet.FindField(S("VWK_OMSCHRIJVING")))
            dataSet.SetDisplayLabels({{"VWK_OMSCHRIJVING", "Omschrijving"}, {"VWK_VAN", "Van"}, {"VWK_TOT", "Tot"}});
        else
            dataSet.SetDisplayLabels({{"KL_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"GRI_ID"});
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSKlassen, S("GR_ID"));
    GRKlassen = new TQumoDBgrid(this);
    GRKlassen->setObjectName(S("GRKlassen"));
    GRKlassen->SetDataSource(source);
    GRKlassen->SetReadOnly(true);
    GRKlassen->setToolTip(S(HintVernieuwen));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRKlassen, 1);
}

ToDoelgroepOspForm::ToDoelgroepOspForm(QWidget* parent)
    : TDoelgroepKlassenForm(parent, DoelgroepCaption(S(DoelgroepenCVO), S("klassen")), S("DSPSelIdenGroupO"))
{
}
ToDoelgroepVwoForm::ToDoelgroepVwoForm(QWidget* parent)
    : TDoelgroepKlassenForm(parent, DoelgroepCaption(S(DoelgroepenVWO), S("klassen")), S("DSPSelIdenGroupV"))
{
}
ToDoelgroepDkoForm::ToDoelgroepDkoForm(QWidget* parent)
    : TDoelgroepKlassenForm(parent, DoelgroepCaption(S(DoelgroepenDKO), S("klassen")), S("DSPSelIdenGroupD"))
{
}
