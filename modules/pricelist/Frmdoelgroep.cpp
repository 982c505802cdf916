#include "Frmdoelgroep.h"

#include "Veldrijen.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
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
    auto* source = CreateDataSource(CDSDoelgroepen);
    SetMainDataSource(source);
    // Groups are made and changed in the fiche.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };
    AddFormLink(S("Fiche"), S("&Fiche"), S(soort.FicheClass), true);
    AddFormLink(S(soort.LedenLink), S(soort.LedenLink), S(soort.LedenClass));
    if (*soort.ToewijzingLink)
        AddFormLink(S(soort.ToewijzingLink), S(soort.ToewijzingLink), S(soort.ToewijzingClass));

    GRDoelgroepen = new TQumoDBgrid(this);
    GRDoelgroepen->setObjectName(S("GRDoelgroepen"));
    GRDoelgroepen->SetDataSource(source);
    GRDoelgroepen->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDoelgroepen")));
    layout->addWidget(GRDoelgroepen, 1);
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
    auto* source = CreateDataSource(CDSDoelgroep);
    SetMainDataSource(source);
    SetMasterKey(CDSDoelgroep, S("GR_ID"));

    auto* form = new QFormLayout;
    Veldrijen::Edits(*form, this, source, {{"GR_CODE", "EDCode"}, {"GR_DESCRIPTION", "EDOmschrijving"}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDoelgroep")));
    layout->addLayout(form);
    layout->addStretch(1);
}

TfDoelgroep1SCForm::TfDoelgroep1SCForm(QWidget* parent) : TfDoelgroepForm(parent, 1, S(DoelgroepenLeerlingen)) {}
TfDoelgroep3SCForm::TfDoelgroep3SCForm(QWidget* parent) : TfDoelgroepForm(parent, 3, S(DoelgroepenPersoneel)) {}
TfDoelgroep4SCForm::TfDoelgroep4SCForm(QWidget* parent) : TfDoelgroepForm(parent, 4, S(DoelgroepenArtikelen)) {}
TfDoelgroep5SCForm::TfDoelgroep5SCForm(QWidget* parent) : TfDoelgroepForm(parent, 5, S(DoelgroepenCVO)) {}
TfDoelgroep6SCForm::TfDoelgroep6SCForm(QWidget* parent) : TfDoelgroepForm(parent, 6, S(DoelgroepenVWO)) {}
TfDoelgroep7SCForm::TfDoelgroep7SCForm(QWidget* parent) : TfDoelgroepForm(parent, 7, S(DoelgroepenDKO)) {}

// --- class groups and staff groups

TfDoelgroepIGForm::TfDoelgroepIGForm(QWidget* parent, const TSoort& soort)
    : TQumoDBForm(parent)
{
    SetCaption(S(soort.Caption));
    SetTabCaption(S("Groepen (Voor laatste toestand, druk 'Gegevens hernieuwen')"));
    SetGroup(S(Groep));
    CDSKeuze = CreateClientDataSet(S(soort.ChoiceProvider), S("CDSKeuze"));
    CDSKeuze->SetReadOnly(true);
    CDSLeden = CreateClientDataSet(S(soort.Provider), S("CDSLeden"));
    CDSLeden->SetIDField(S("GRI_ID"));
    CDSLeden->AfterOpen = [label = S(soort.Label)](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.FieldByName(S("GRI_IDENGROUP_FK"))->SetDisplayLabel(label);
        dataSet.HideFields({"GRI_ID", "GRI_TARGETGROUP_FK", "GRI_IDENGROUP_FK", "GRI_CHANGEDBY", "GRI_CHANGEDON"});
    };
    CDSLeden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("GRI_TARGETGROUP_FK"))->SetValue(CDSLeden->ParamByName(S("GR_ID"))->Value());
    };
    CDSLeden->BeforePost = [label = S(soort.Label)](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("GRI_IDENGROUP_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies een %1.").arg(label.toLower()));
    };
    auto* source = CreateDataSource(CDSLeden);
    SetMainDataSource(source);
    SetMasterKey(CDSLeden, S("GR_ID"));

    GRLeden = new TQumoDBgrid(this);
    GRLeden->setObjectName(S("GRLeden"));
    GRLeden->SetDataSource(source);
    GRLeden->setToolTip(S(HintVernieuwen));
    LEGroep = new TQumoLookupEdit(this);
    LEGroep->setObjectName(S("LEGroep"));
    LEGroep->SetLookupDataSet(CDSKeuze, S("IG_ID"), S("IG_CODE"));
    LEGroep->Bind(source, S("GRI_IDENGROUP_FK"));
    LEGroep->SetRecordForm(S(soort.RecordForm));
    LEGroep->OnChange = [this] { GroepChange(); };
    auto* form = new QFormLayout;
    form->addRow(S(soort.Label), LEGroep);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBLeden")));
    layout->addWidget(GRLeden, 1);
    layout->addLayout(form);
}

void TfDoelgroepIGForm::InitDataModule()
{
    CDSKeuze->Open();
    CDSKeuze->Sort(S("IG_CODE;IG_ID"));
}

void TfDoelgroepIGForm::GroepChange()
{
    const qint64 id = LEGroep->GetLookupID();
    if (id < 0 || !Editing(*CDSLeden) || !CDSKeuze->LocateID(id, S("IG_ID")))
        return;
    CDSLeden->FieldByName(S("IG_CODE"))->SetValue(CDSKeuze->FieldByName(S("IG_CODE"))->Value());
    CDSLeden->FieldByName(S("IG_DESCRIPTION"))->SetValue(CDSKeuze->FieldByName(S("IG_DESCRIPTION"))->Value());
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
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Doelgroepen-Doelgroepen artikelen : artikelen"));
    SetGroup(S(Groep));
    CDSArtikelen = CreateClientDataSet(S(cArtikelenProvider), S("CDSArtikelen"));
    CDSArtikelen->SetReadOnly(true);
    CDSLeden = CreateClientDataSet(S(cArtikelLedenProvider), S("CDSLeden"));
    CDSLeden->SetIDField(S("GRA_ID"));
    CDSLeden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"GRA_ARTICLE_FK", "Artikel"},
                                  {"AR_CODE", "Code"},
                                  {"AR_DESCRIPTION", "Omschrijving"},
                                  {"AG_CODE", "Rubriek"},
                                  {"AG_DESCRIPTION", "Omschrijving rubriek"}});
        dataSet.HideFields({"GRA_ID", "GRA_TARGETGROUP_FK", "GRA_ARTICLE_FK", "GRA_CHANGEDBY", "GRA_CHANGEDON"});
    };
    CDSLeden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("GRA_TARGETGROUP_FK"))->SetValue(CDSLeden->ParamByName(S("GR_ID"))->Value());
    };
    CDSLeden->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("GRA_ARTICLE_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies een artikel."));
    };
    auto* source = CreateDataSource(CDSLeden);
    SetMainDataSource(source);
    SetMasterKey(CDSLeden, S("GR_ID"));

    GRLeden = new TQumoDBgrid(this);
    GRLeden->setObjectName(S("GRLeden"));
    GRLeden->SetDataSource(source);
    GRLeden->setToolTip(S(HintVernieuwen));
    LEArtikel = new TQumoLookupEdit(this);
    LEArtikel->setObjectName(S("LEArtikel"));
    LEArtikel->SetLookupDataSet(CDSArtikelen, S("AR_ID"), S("AR_CODE"));
    LEArtikel->Bind(source, S("GRA_ARTICLE_FK"));
    LEArtikel->SetRecordForm(S("TfArtikelForm"));
    LEArtikel->OnChange = [this] { ArtikelChange(); };
    auto* form = new QFormLayout;
    form->addRow(S("Artikel"), LEArtikel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBLeden")));
    layout->addWidget(GRLeden, 1);
    layout->addLayout(form);
}

void TfDoelgroepARSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The articles of the master's main group.
    OpenOnMainGroup(*this, CDSArtikelen);
}

void TfDoelgroepARSCForm::ArtikelChange()
{
    const qint64 id = LEArtikel->GetLookupID();
    if (id < 0 || !Editing(*CDSLeden) || !CDSArtikelen->LocateID(id, S("AR_ID")))
        return;
    for (const char* field : {"AR_CODE", "AR_DESCRIPTION", "AG_CODE", "AG_DESCRIPTION"})
        CDSLeden->FieldByName(S(field))->SetValue(CDSArtikelen->FieldByName(S(field))->Value());
}

// --- target groups of an article

TfARDoelgroepForm::TfARDoelgroepForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Artikelen : doelgroepen"));
    SetGroup(S(Groep));
    CDSKeuze = CreateClientDataSet(S(cDoelgroepenProvider), S("CDSKeuze"));
    CDSKeuze->SetReadOnly(true);
    CDSKeuze->ParamByName(S("GR_TYPE"))->SetValue(4);
    CDSKeuze->ParamByName(S("ALLE"))->SetValue(S("0"));
    CDSDoelgroepen = CreateClientDataSet(S(cArtikelDoelgroepenProvider), S("CDSDoelgroepen"));
    CDSDoelgroepen->SetIDField(S("GRA_ID"));
    CDSDoelgroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"GRA_TARGETGROUP_FK", "Doelgroep"}, {"GR_CODE", "Code"}, {"GR_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"GRA_ID", "GRA_TARGETGROUP_FK", "GRA_ARTICLE_FK", "GRA_CHANGEDBY", "GRA_CHANGEDON"});
    };
    CDSDoelgroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("GRA_ARTICLE_FK"))->SetValue(CDSDoelgroepen->ParamByName(S("AR_ID"))->Value());
    };
    CDSDoelgroepen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("GRA_TARGETGROUP_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies een doelgroep."));
    };
    auto* source = CreateDataSource(CDSDoelgroepen);
    SetMainDataSource(source);
    SetMasterKey(CDSDoelgroepen, S("AR_ID"));

    GRDoelgroepen = new TQumoDBgrid(this);
    GRDoelgroepen->setObjectName(S("GRDoelgroepen"));
    GRDoelgroepen->SetDataSource(source);
    GRDoelgroepen->setToolTip(S(HintVernieuwen));
    LEDoelgroep = new TQumoLookupEdit(this);
    LEDoelgroep->setObjectName(S("LEDoelgroep"));
    LEDoelgroep->SetLookupDataSet(CDSKeuze, S("GR_ID"), S("GR_CODE"));
    LEDoelgroep->Bind(source, S("GRA_TARGETGROUP_FK"));
    LEDoelgroep->SetRecordForm(S("TfDoelgroep4SCForm"));
    LEDoelgroep->OnChange = [this] { DoelgroepChange(); };
    auto* form = new QFormLayout;
    form->addRow(S("Doelgroep"), LEDoelgroep);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDoelgroepen")));
    layout->addWidget(GRDoelgroepen, 1);
    layout->addLayout(form);
}

void TfARDoelgroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    OpenOnMainGroup(*this, CDSKeuze);
}

void TfARDoelgroepForm::DoelgroepChange()
{
    const qint64 id = LEDoelgroep->GetLookupID();
    if (id < 0 || !Editing(*CDSDoelgroepen) || !CDSKeuze->LocateID(id, S("GR_ID")))
        return;
    for (const char* field : {"GR_CODE", "GR_DESCRIPTION"})
        CDSDoelgroepen->FieldByName(S(field))->SetValue(CDSKeuze->FieldByName(S(field))->Value());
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
    auto* source = CreateDataSource(CDSKlassen);
    SetMainDataSource(source);
    SetMasterKey(CDSKlassen, S("GR_ID"));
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
