/*
 * Sets up four print screens that share one base form and differ in configuration, print level and
 * progress text. The two pupil screens add a class group list to the base. That list is opened
 * with the master's id and the school year, and stays closed until a master has been set, because
 * the master decides which parameter carries the id. The chosen class group then decides whether
 * the selection may be prepared. AddAfdrukJobs finally turns the ticked rows of the prepared
 * selection into one job for all pupils together.
 */
#include "Frmwebrapafdruk.h"

#include "Dmafdrukken.h"
#include "Optgenrpt.h"
#include "Webrapafdrukregels.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

using namespace Webrapafdrukregels;

namespace {

constexpr auto cKlasText = "Afdrukken klas %d van %d: %s";
constexpr auto cLeerlingText = "Afdrukken Leerling %d van %d: %s";
constexpr auto cBrowseEntiteiten = "TBrowseWebRapInstellingsgroepForm";
constexpr auto cBrowseInstellingen = "TWebRapBrowseInstellingForm";

// Shared by both institution screens, which differ here in the selection provider alone. The id
// and code of the source are read from the IS_ fields of the master.
TWebRapAfdrukConfig InstellingConfig(const char* selectieProvider)
{
    TWebRapAfdrukConfig config;
    config.SitesProvider = S("DSPSelectISPBWebsite");
    config.ModellenProvider = S("DSPWebRapSelectAfdrukmodelInstelling");
    config.SelectieProvider = S(selectieProvider);
    config.BronIDVeld = S("IS_ID");
    config.BronCodeVeld = S("IS_CODE");
    return config;
}

// Sets the selection provider and leaves the other settings at the defaults of
// TWebRapAfdrukConfig.
TWebRapAfdrukConfig LeerlingConfig()
{
    TWebRapAfdrukConfig config;
    config.SelectieProvider = S("DSPWebAfdrukPrepareLeerling");
    return config;
}

} // namespace

// ------------------------------------------------------------------ per class group

TWebRapAfdrukPerKlasgroepForm::TWebRapAfdrukPerKlasgroepForm(QWidget* parent) : TWebRapBaseAfdrukForm(parent)
{
    SetCaption(S("Web rapporten: afdruk rapporten per klasgroep"));
    SetDefaultBrowserForm(S(cBrowseEntiteiten));
}

int TWebRapAfdrukPerKlasgroepForm::AfdrukLevel() const
{
    return AfdrukPerKlasgroep;
}

QString TWebRapAfdrukPerKlasgroepForm::ProgressLabelText() const
{
    return S(cKlasText);
}

TWebRapAfdrukKlasgroepPerInstellingForm::TWebRapAfdrukKlasgroepPerInstellingForm(QWidget* parent)
    : TWebRapBaseAfdrukForm(parent, InstellingConfig("DSPWebAfdrukPrepareKlasgroep"))
{
    SetCaption(S("Web rapporten: afdruk rapporten per klasgroep per instelling"));
    SetDefaultBrowserForm(S(cBrowseInstellingen));
}

int TWebRapAfdrukKlasgroepPerInstellingForm::AfdrukLevel() const
{
    return AfdrukPerKlasgroep;
}

QString TWebRapAfdrukKlasgroepPerInstellingForm::ProgressLabelText() const
{
    return S(cKlasText);
}

// ------------------------------------------------------------------ per pupil

TWebRapAfdrukLeerlingEntiteitForm::TWebRapAfdrukLeerlingEntiteitForm(QWidget* parent)
    : TWebRapAfdrukLeerlingEntiteitForm(parent, LeerlingConfig(), S("DSPWebRapSelectKlasgroepSJenET"))
{
}

// The public constructor and the institution screen both come through here, so a change to the
// class group controls reaches both pupil screens. The query behind klasgroepenProvider must have
// a parameter with the name given to SetSourceFields, plus SJ_ID.
TWebRapAfdrukLeerlingEntiteitForm::TWebRapAfdrukLeerlingEntiteitForm(QWidget* parent, const TWebRapAfdrukConfig& config,
                                                                     const QString& klasgroepenProvider)
    : TWebRapBaseAfdrukForm(parent, config)
{
    SetCaption(S("Web rapporten: afdruk rapporten per leerling"));
    SetTabCaption(S("Afdruk leerling rapport"));
    SetDefaultBrowserForm(S(cBrowseEntiteiten));
    // Names the fields without marking the source as set, so OpenKlasgroepen still does nothing
    // until a master has arrived.
    SetSourceFields(S("IG_ID"), S("IG_CODE"), S("IG_ID"), 1);

    CDSKlasgroepen = CreateClientDataSet(klasgroepenProvider, S("CDSKlasgroepen"));
    CDSKlasgroepen->SetIDField(S("KG_ID"));
    CDSKlasgroepen->SetReadOnly(true);
    // The lookup shows one text field, so class and group code are joined: class 3A with group 1
    // reads "3A;1".
    CDSKlasgroepen->AddCalcField(S("KLASGROEP"), TFieldType::ftString, 20);
    CDSKlasgroepen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("KLASGROEP"))
            ->SetAsString(dataSet.FieldByName(S("KL_CODE"))->AsString() + S(";") +
                          dataSet.FieldByName(S("KG_CODE"))->AsString());
    };

    auto* rij = new QWidget(UpperPanel());
    LEKlasgroep = new TQumoCustomLookupEdit(rij);
    LEKlasgroep->setObjectName(S("LEKlasgroep"));
    LEKlasgroep->SetLookupDataSet(CDSKlasgroepen, S("KG_ID"), S("KLASGROEP"));
    LKlasgroep = new QLabel(rij);
    LKlasgroep->setObjectName(S("LKlasgroep"));
    // Locate puts the list on the chosen row, from which the description is read. Without a
    // choice, or when the id is not in the list, the label is emptied.
    LEKlasgroep->OnChange = [this] {
        const bool gekozen = KlasgroepID() > 0 && CDSKlasgroepen->Locate(S("KG_ID"), QVariant(KlasgroepID()));
        LKlasgroep->setText(gekozen ? CDSKlasgroepen->FieldByName(S("KG_OMSCHRIJVING"))->AsString() : QString());
        UpdateActions();
    };
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LEKlasgroep);
    layout->addWidget(LKlasgroep, 1);
    AddUpperRow(S("Kl&asgroep"), rij, LEKlasgroep->Editor());
    UpdateActions();
}

int TWebRapAfdrukLeerlingEntiteitForm::KlasgroepID() const
{
    // The edit does not exist yet during the first part of the constructor, hence the check for
    // null.
    return LEKlasgroep ? int(LEKlasgroep->GetLookupID()) : -1;
}

// Only stores the values. The flag also feeds BronIsEntiteit: 1 gives true, 0 gives false.
void TWebRapAfdrukLeerlingEntiteitForm::SetSourceFields(const QString& idField, const QString& codeField,
                                                        const QString& paramName, int vlag)
{
    FSourceID = idField;
    FSourceCode = codeField;
    FSourceParam = paramName;
    FBronVlag = vlag;
}

void TWebRapAfdrukLeerlingEntiteitForm::SetSource()
{
    SetSourceFields(S("IG_ID"), S("IG_CODE"), S("IG_ID"), 1);
    FSourceSet = true;
}

// FSourceSet is lowered first, so that a school year change or opened sites during the base call
// cannot query the class groups with a half-set source. After SetSource the list is opened once.
void TWebRapAfdrukLeerlingEntiteitForm::QumoDBFormSetMasterBrowser(TDataSource* master)
{
    FSourceSet = false;
    TWebRapBaseAfdrukForm::QumoDBFormSetMasterBrowser(master);
    SetSource();
    OpenKlasgroepen();
}

// The class groups depend on the school year, so their list is queried again after the base has
// handled the change.
void TWebRapAfdrukLeerlingEntiteitForm::LESchooljaarPropertiesChange()
{
    TWebRapBaseAfdrukForm::LESchooljaarPropertiesChange();
    OpenKlasgroepen();
}

void TWebRapAfdrukLeerlingEntiteitForm::SitesOpened()
{
    OpenKlasgroepen();
}

// Parameters are filled while the dataset is closed, so the query runs with the current source and
// year. Does nothing as long as the source is not set.
void TWebRapAfdrukLeerlingEntiteitForm::OpenKlasgroepen()
{
    if (!FSourceSet || !CDSKlasgroepen)
        return;
    CDSKlasgroepen->Close();
    CDSKlasgroepen->ParamByName(FSourceParam)->SetValue(BronID());
    CDSKlasgroepen->ParamByName(S("SJ_ID"))->SetValue(SchooljaarID());
    CDSKlasgroepen->Open();
    // A class group of another year is no choice any more.
    LEKlasgroep->SetLookupID(LEKlasgroep->GetLookupID());
    UpdateActions();
}

int TWebRapAfdrukLeerlingEntiteitForm::AfdrukLevel() const
{
    return AfdrukPerLeerling;
}

QString TWebRapAfdrukLeerlingEntiteitForm::ProgressLabelText() const
{
    return S(cLeerlingText);
}

// Turns "none chosen" (-1) into 0, the value for a job without a class group.
int TWebRapAfdrukLeerlingEntiteitForm::JobKlasgroep() const
{
    return KlasgroepID() > 0 ? KlasgroepID() : 0;
}

// Adds the choice of a class group to the base's own conditions.
bool TWebRapAfdrukLeerlingEntiteitForm::CanPrepare() const
{
    return TWebRapBaseAfdrukForm::CanPrepare() && KlasgroepID() > 0;
}

void TWebRapAfdrukLeerlingEntiteitForm::AddAfdrukJobs(int mode)
{
    if (!CDSSelection->Active() || !Drukker())
        return;
    const int positie = CDSSelection->RecNo();
    CDSSelection->DisableControls();
    // Runs on each way out, including the early returns below. The position is restored only when
    // that row still exists, and the controls are enabled again in any case.
    const auto terug = qScopeGuard([this, positie] {
        if (positie > 0 && positie <= CDSSelection->RecordCount())
            CDSSelection->SetRecNo(positie);
        CDSSelection->EnableControls();
    });
    // The pupils in the order of the list; the model, class and grades of
    // the first of them.
    QList<int> leerlingen;
    int model = -1, jobRij = -1, klasgroep = -1, klas = -1;
    QString modelCode, klasgroepCode, klasCode, punten;
    for (CDSSelection->First(); !CDSSelection->Eof(); CDSSelection->Next()) {
        if (!Geselecteerd(*CDSSelection))
            continue;
        // The first ticked pupil stands for the whole job. With pupils 12, 15 and 18 ticked, the
        // list becomes those three ids, while model, class and grades come from the row of 12.
        if (leerlingen.isEmpty()) {
            model = IntOf(*CDSSelection, "RA_ID");
            jobRij = IntOf(*CDSSelection, "J_ID");
            klasgroep = IntOf(*CDSSelection, "KG_ID");
            klas = IntOf(*CDSSelection, "KL_ID");
            modelCode = StrOf(*CDSSelection, "RA_CODE");
            klasgroepCode = StrOf(*CDSSelection, "KG_CODE");
            klasCode = StrOf(*CDSSelection, "KL_CODE");
            punten = StrOf(*CDSSelection, "J_MEMO");
        }
        leerlingen << IntOf(*CDSSelection, "LL_ID");
    }
    // Without a ticked pupil or without grades there is nothing to print, and no job is made.
    if (leerlingen.isEmpty() || punten.isEmpty())
        return;
    const TJobMode jobMode = TJobMode(mode);
    // The cabinet is checked in this one mode, and the question follows only when something is
    // already there. A refusal leaves before a job is added.
    if (jobMode == TJobMode::jmNaarKast && BestaatInKast(klas, modelCode, model, leerlingen) && !BevestigOverschrijven())
        return;
    TReportPrintJob* job = Drukker()->AddLLJob(klas, klasgroep, IDLijst(leerlingen), jobRij, model);
    job->SetDescription(Omschrijving(GetCodeSource(), klasCode, modelCode, Klasdatum()));
    job->SetSortField(Optgenrpt::GetReportSortField(SortIndex(), QLatin1Char(',')));
    job->SetJSONWebData(punten);
    job->SetMode(jobMode);
    // The other modes write no file, so they get no file name.
    if (jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport)
        job->SetExportFile(ExportBestand(ExportMap(), klasCode, klasgroepCode, modelCode));
}

TWebRapAfdrukLeerlingInstellingForm::TWebRapAfdrukLeerlingInstellingForm(QWidget* parent)
    : TWebRapAfdrukLeerlingEntiteitForm(parent, InstellingConfig("DSPWebAfdrukPrepareLeerling"),
                                        S("DSPWebRapSelectKlasgroepSJenIS"))
{
    SetCaption(S("Web rapporten: afdruk rapporten per leerling in instelling"));
    SetDefaultBrowserForm(S(cBrowseInstellingen));
    // Replaces the entity fields that the base constructor has just set.
    SetSourceFields(S("IS_ID"), S("IS_CODE"), S("IS_ID"), 0);
}

// Called again for each new master, so it has to repeat the institution's fields. It must mark the
// source as set, or the class groups would never open.
void TWebRapAfdrukLeerlingInstellingForm::SetSource()
{
    SetSourceFields(S("IS_ID"), S("IS_CODE"), S("IS_ID"), 0);
    MarkSourceSet();
}
