/*
 * Shows two browse screens under a web-report entity, one for its school-year divisions and one
 * for its subject models, plus a dialog that links a division to the parts of a model. Each form
 * first looks up the entity's data source in its master browser, because query parameters and
 * captions are read from that record. Opening the main dataset then starts a chain: the open
 * handlers open the lookups and the detail datasets, and master links keep the details on the
 * current row. The dialog works on the model form's own datasets, so both windows share one cursor
 * and one set of changes.
 */
#include "Frmwebrapvakkenmodel.h"

#include "Pickerbasis.h"
#include "pupils/WebRapTypes.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDrag>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGroep = "Web rapporten";
constexpr auto cBrowseEntiteiten = "TBrowseWebRapInstellingsgroepForm";
// Used twice: for the list of the divisions form and for the lookup of the subject model form,
// which the assignment dialog also shows.
constexpr auto cIndelingen = "DSPWebRapSelectSchooljaarIndeling";
constexpr auto cPeriodeEvaluatie = "DSPWebRapSelectPeriodeEvaluatie";
constexpr auto cPeriodes = "DSPWebRapPeriodes";
constexpr auto cVakkenModel = "DSPWebRapSelectRapportVakkenModel";
constexpr auto cVakkenBlok = "DSPWebRapVakkenmodelVakkenBlok";
constexpr auto cVak = "DSPWebRapVakkenmodelVak";
constexpr auto cVakonderdelen = "DSPWebRapVakkenmodelVakonderdelen";
constexpr auto cInstellingen = "DSPESInstellingGroepDet";
constexpr auto cSchooljaren = "DSPSelectSchooljaar";
constexpr auto cCreate = "DSPWebRapCreateVakkenModel";

// The owner becomes the parent of the grid, and the name its object name, so the names passed in
// should stay distinct within a form.
TQumoDBgrid* Grid(QWidget* owner, const char* naam, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(naam), owner);
    grid->SetDataSource(source);
    return grid;
}

// Puts a label above a widget. The layout reparents inhoud into the new panel, so the caller may
// create it with another parent first; stretch 1 gives it the height the label does not use.
QWidget* Titel(QWidget* owner, const char* tekst, QWidget* inhoud)
{
    auto* w = new QWidget(owner);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(S(tekst), w));
    l->addWidget(inhoud, 1);
    return w;
}

} // namespace

// ------------------------------------------------------------------ divisions

TWebRapSchooljaarIndelingen::TWebRapSchooljaarIndelingen(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Web rapporten: Schooljaar indelingen"));
    SetTabCaption(S("Schooljaar indelingen"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(cBrowseEntiteiten));

    CDSWebRapSelectSchooljaarIndeling = CreateClientDataSet(S(cIndelingen), S("CDSWebRapSelectSchooljaarIndeling"));
    CDSWebRapSelectSchooljaarIndeling->SetIDField(S("SI_ID"));
    CDSWebRapSelectSchooljaarIndeling->SetReadOnly(true);
    CDSWebRapSelectSchooljaarIndeling->Sort(S("SI_CODE"));
    // The handler uses LPanel and CDSSynthesePeriodes, which are created further down, so this
    // dataset must not be opened before the constructor has finished. The panel text is rebuilt at
    // each open because the entity may be a different one by then. The detail is opened only once;
    // after that its master link makes it follow the current division.
    CDSWebRapSelectSchooljaarIndeling->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SI_CODE", "Code"}, {"SI_OMSCHRIJVING", "Omschrijving"}, {"JE_AANTALPERIODES", "# Periodes"}});
        dataSet.HideFields({"SI_ID", "SI_FLAGS", "SI_INSTELLINGGROEP_FK", "SI_VERANDERDDOOR", "SI_VERANDERDOP", "JE_ID",
                            "JE_FLAGS"});
        LPanel->setText(PanelText());
        if (!CDSSynthesePeriodes->Active())
            CDSSynthesePeriodes->Open();
    };
    auto* indelingen = CreateDataSource(CDSWebRapSelectSchooljaarIndeling);
    SetMainDataSource(indelingen);
    SetRecordDescriptionEvent(CDSWebRapSelectSchooljaarIndeling, [](TDataSet&) { return S("Schooljaar indelingen"); });
    SetMasterKey(CDSWebRapSelectSchooljaarIndeling, S("IG_ID"));

    CDSSynthesePeriodes = CreateClientDataSet(S(cPeriodeEvaluatie), S("CDSSynthesePeriodes"));
    CDSSynthesePeriodes->SetIDField(S("PEV_ID"));
    CDSSynthesePeriodes->SetReadOnly(true);
    CDSSynthesePeriodes->Sort(S("PEV_VOLGORDE"));
    CDSSynthesePeriodes->AddCalcField(S("PEV_DRTotalenMetGroeiCijfer"), TFieldType::ftBoolean);
    CDSSynthesePeriodes->AddCalcField(S("PEV_EXTotalenMetGroeiCijfer"), TFieldType::ftBoolean);
    // Unpacks two bits of PEV_FLAGS into boolean columns for the grid: 1 gives only the DR column,
    // 2 only the EX column and 3 both. PEV_FLAGS itself is hidden once the dataset is open.
    CDSSynthesePeriodes->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("PEV_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("PEV_DRTotalenMetGroeiCijfer"))->SetValue((flags & 1) != 0);
        dataSet.FieldByName(S("PEV_EXTotalenMetGroeiCijfer"))->SetValue((flags & 2) != 0);
    };
    // Second step of the chain: the evaluation periods open the periods below them, so opening the
    // divisions fills all three levels.
    CDSSynthesePeriodes->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PEV_CODE", "Code"}, {"PEV_OMSCHRIJVING", "Omschrijving"}, {"PEV_AANTALDW", "Aantal DW"},
                                  {"PEV_AANTALEX", "Aantal Ex"}});
        dataSet.HideFields({"PEV_ID", "PEV_JAAREVALUATIE_FK", "PEV_FLAGS"});
        if (!CDSPeriodes->Active())
            CDSPeriodes->Open();
    };
    // The link runs over JE_ID, the key of the year evaluation in the division row, and not over
    // SI_ID. JE_ID must therefore stay in the result of the divisions query even though its column
    // is hidden.
    CDSSynthesePeriodes->SetMasterdataSource(indelingen, S("JE_ID"));
    auto* synthese = CreateDataSource(CDSSynthesePeriodes);

    CDSPeriodes = CreateClientDataSet(S(cPeriodes), S("CDSPeriodes"));
    CDSPeriodes->SetIDField(S("ID"));
    CDSPeriodes->SetReadOnly(true);
    // Twenty characters hold the longest text TypePeriode returns, "Periodeevaluatien" with 17. A
    // longer type name needs a wider field.
    CDSPeriodes->AddCalcField(S("TypePeriode"), TFieldType::ftString, 20);
    CDSPeriodes->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("TypePeriode"))->SetAsString(TypePeriode(dataSet.FieldByName(S("PERIODETYPE"))->AsInteger()));
    };
    CDSPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CODE", "Code"}, {"OMSCHRIJVING", "Omschrijving"}, {"TypePeriode", "Type"}});
        dataSet.HideFields({"ID", "PEVID", "PERIODETYPE", "VERANDERDDOOR", "VERANDERDOP"});
    };
    CDSPeriodes->SetMasterdataSource(synthese, S("PEV_ID"));
    auto* periodes = CreateDataSource(CDSPeriodes);

    LPanel = Named<QLabel>(S("PTop"), this);
    auto* tabs = Named<QTabWidget>(S("PCIndeling"), this);
    auto* fiche = new QWidget(tabs);
    auto* ficheLayout = new QVBoxLayout(fiche);
    auto* velden = new QFormLayout;
    // Builds a read-only edit bound to one field of the current division and named after it, so
    // SI_CODE gives EDSI_CODE.
    const auto edit = [&](const char* veld) {
        auto* e = Named<TQumoDBEdit>(S("ED") + S(veld), fiche);
        e->Bind(indelingen, S(veld));
        e->setReadOnly(true);
        return e;
    };
    velden->addRow(S("Code"), edit("SI_CODE"));
    velden->addRow(S("Omschrijving"), edit("SI_OMSCHRIJVING"));
    velden->addRow(S("# Periodes"), edit("JE_AANTALPERIODES"));
    // The two year flags come from one JE_FLAGS field, each check box bound with its own bit
    // number. They are disabled because this screen only displays the division.
    for (const auto& [naam, bit] : {std::pair{"DRJaarGroeiCijfer", 0}, std::pair{"EXJaarGroeiCijfer", 1}}) {
        auto* vlag = Named<TQumoDBCheckFlags>(S("CB") + S(naam), fiche);
        vlag->setText(S(naam));
        vlag->Bind(indelingen, S("JE_FLAGS"), bit);
        vlag->setEnabled(false);
        velden->addRow(QString(), vlag);
    }
    ficheLayout->addWidget(new QLabel(S("Tabel Schooljaarindeling en jaarevaluatie"), fiche));
    ficheLayout->addLayout(velden);
    ficheLayout->addStretch(1);
    tabs->addTab(fiche, S("Fiche"));
    auto* perioden = new QSplitter(Qt::Vertical, tabs);
    perioden->addWidget(Titel(perioden, "Tabel Periode evaluatie", Grid(perioden, "GSynthesePeriodes", synthese)));
    perioden->addWidget(Titel(perioden, "Tabel Dagelijkswerk en Examen", Grid(perioden, "GPeriodes", periodes)));
    tabs->addTab(perioden, S("Syntheseperiodes - Periode evaluatie"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(Grid(splitter, "GIndelingen", indelingen));
    splitter->addWidget(tabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LPanel);
    layout->addWidget(splitter, 1);
    resize(860, 600);
}

// Turns the number of a period type into its display text by cutting the three-letter prefix, so
// entry 3, "perDW", becomes "DW". The table follows the order of TWebRapPeriodeType and must grow
// with it, since the upper bound is taken from perEX. A number outside the range gives an empty
// text instead of reading past the table.
QString TWebRapSchooljaarIndelingen::TypePeriode(int periodeType)
{
    static const char* const namen[] = {"perUnknown", "perJaarevaluatie", "perPeriodeevaluatien", "perDW", "perEX"};
    if (periodeType < 0 || periodeType > int(TWebRapPeriodeType::perEX))
        return QString();
    return S(namen[periodeType]).mid(3);
}

// Finds the sources for the entity code and the school year before the inherited call, so
// PanelText has them when the data opens. A master without one of the fields is reported as an
// internal error.
void TWebRapSchooljaarIndelingen::DoSetMasterBrowser(TDataSource* master)
{
    FCodeSource = FindDataSourceWithField(master, S("IG_CODE"));
    if (!FCodeSource)
        Qumoutils::RaiseClientError(S("Interne fout: kon veld IG_CODE niet vinden"));
    // The year is taken from the same dataset as the code when it has that field, so both texts
    // describe one record. Only otherwise is the rest of the master chain searched.
    FJaarSource = FCodeSource->DataSet() && FCodeSource->DataSet()->FindField(S("IG_SCHOOLJAAR"))
                      ? FCodeSource
                      : FindDataSourceWithField(master, S("IG_SCHOOLJAAR"));
    if (!FJaarSource)
        Qumoutils::RaiseClientError(S("Interne fout: kon veld IG_SCHOOLJAAR niet vinden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Gives an empty text as long as one of the two sources or its dataset is absent, so the panel can
// be filled before a master is set.
QString TWebRapSchooljaarIndelingen::PanelText() const
{
    if (!FCodeSource || !FJaarSource || !FCodeSource->DataSet() || !FJaarSource->DataSet())
        return QString();
    return S("  Schooljaar indelingen entiteit %1, schooljaar %2")
        .arg(FCodeSource->DataSet()->FieldByName(S("IG_CODE"))->AsString(),
             FJaarSource->DataSet()->FieldByName(S("IG_SCHOOLJAAR"))->AsString());
}

// ------------------------------------------------------------------ subject models

TWebRapVakkenModelForm::TWebRapVakkenModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Web rapporten: vakkenmodel"));
    SetTabCaption(S("Vakkenmodel"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(cBrowseEntiteiten));

    CDSInstellingen = CreateClientDataSet(S(cInstellingen), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSSelectSchooljaar = CreateClientDataSet(S(cSchooljaren), S("CDSSelectSchooljaar"));
    CDSSelectSchooljaar->SetReadOnly(true);
    CDSCreateVakkenModel = CreateClientDataSet(S(cCreate), S("CDSCreateVakkenModel"));
    CDSCreateVakkenModel->SetReadOnly(true);

    CDSVakkenModel = CreateClientDataSet(S(cVakkenModel), S("CDSVakkenModel"));
    CDSVakkenModel->SetIDField(S("RVM_ID"));
    CDSVakkenModel->SetReadOnly(true);
    CDSVakkenModel->Sort(S("RVM_SCHOOLJAAR_FK;RVM_CODE"));
    // Lookup fields replace the hidden foreign keys by readable codes: RVM_INSTELLING_FK is
    // matched with IGD_INSTELLING_FK and shows IS_CODE. The lookup datasets have to be open by the
    // time the rows are read, which BeforeOpen below takes care of.
    CDSVakkenModel->AddLookupField(S("Instelling"), TFieldType::ftString, 10, S("RVM_INSTELLING_FK"), CDSInstellingen,
                                   S("IGD_INSTELLING_FK"), S("IS_CODE"));
    CDSVakkenModel->AddLookupField(S("RVM_SCHOOLJAAR"), TFieldType::ftString, 5, S("RVM_SCHOOLJAAR_FK"),
                                   CDSSelectSchooljaar, S("SJ_ID"), S("SJ_CODE"));
    // The institutions depend on the entity, so they are closed and fetched again with the current
    // IG_ID at each open of the models. The school years take no parameter here and stay open
    // after the first time.
    CDSVakkenModel->BeforeOpen = [this](TDataSet&) {
        if (FMaster && FMaster->DataSet()) {
            CDSInstellingen->Close();
            CDSInstellingen->ParamByName(S("IG_ID"))->SetValue(FMaster->DataSet()->FieldByName(S("IG_ID"))->Value());
            CDSInstellingen->Open();
        }
        if (!CDSSelectSchooljaar->Active())
            CDSSelectSchooljaar->Open();
    };
    CDSVakkenModel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RVM_CODE", "Code"}, {"RVM_OMSCHRIJVING", "Omschrijving"}, {"RVM_SCHOOLJAAR", "Schooljaar"}});
        dataSet.HideFields({"RVM_ID", "RVM_FLAGS", "RVM_INSTELLING_FK", "RVM_SCHOOLJAAR_FK", "RVM_VERANDERDDOOR",
                            "RVM_VERANDERDOP"});
        // Opens the three details that are not open yet. Opening the parts also opens the
        // divisions lookup through their own BeforeOpen. The null test covers an open that happens
        // before the details have been created.
        for (TQumoClientDataSet* detail : {CDSVakkenblok, CDSVak, CDSVakOnderdeel})
            if (detail && !detail->Active())
                detail->Open();
        UpdateActions();
    };
    DSVakkenModel = CreateDataSource(CDSVakkenModel);
    SetMainDataSource(DSVakkenModel);
    SetRecordDescriptionEvent(CDSVakkenModel, [](TDataSet&) { return S("Vakkenmodellen"); });
    SetMasterKey(CDSVakkenModel, S("IG_ID"));
    AddFormLink(S("Afdrukmodellen"), S("Afdrukmodellen"), S("TWebRapAfdrukModelForm"));

    // Common setup for the subject blocks and the subjects: sorted on their sequence field and
    // limited to the current model through RVM_ID. The parts are set up separately, because they
    // also need a key field, a lookup and write access.
    const auto detail = [this](const char* provider, const char* naam, const char* volgorde) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(provider), S(naam));
        cds->Sort(S(volgorde));
        cds->SetMasterdataSource(DSVakkenModel, S("RVM_ID"));
        return cds;
    };
    CDSVakkenblok = detail(cVakkenBlok, "CDSVakkenblok", "RVL_VOLGORDE");
    CDSVakkenblok->SetReadOnly(true);
    CDSVak = detail(cVak, "CDSVak", "RVV_VOLGORDE");
    CDSVak->SetReadOnly(true);

    CDSRapTrisSelectSchooljaarIndeling = CreateClientDataSet(S(cIndelingen), S("CDSRapTrisSelectSchooljaarIndeling"));
    CDSRapTrisSelectSchooljaarIndeling->SetIDField(S("SI_ID"));
    CDSRapTrisSelectSchooljaarIndeling->SetReadOnly(true);
    CDSRapTrisSelectSchooljaarIndeling->Sort(S("SI_CODE"));
    // Limits the divisions to the school year and the entity of the master record. Without a
    // master the parameters are left as they are, so FMaster should be set before the first open.
    CDSRapTrisSelectSchooljaarIndeling->BeforeOpen = [this](TDataSet&) {
        if (FMaster && FMaster->DataSet()) {
            CDSRapTrisSelectSchooljaarIndeling->ParamByName(S("SJ_ID"))
                ->SetValue(FMaster->DataSet()->FieldByName(S("IG_SCHOOLJAAR_FK"))->Value());
            CDSRapTrisSelectSchooljaarIndeling->ParamByName(S("IG_ID"))
                ->SetValue(FMaster->DataSet()->FieldByName(S("IG_ID"))->Value());
        }
    };
    CDSRapTrisSelectSchooljaarIndeling->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SI_CODE", "Code"}, {"SI_OMSCHRIJVING", "Omschrijving"}, {"JE_AANTALPERIODES", "# Periodes"}});
        dataSet.HideFields({"SI_ID", "SI_FLAGS", "SI_INSTELLINGGROEP_FK", "SI_VERANDERDDOOR", "SI_VERANDERDOP", "JE_ID",
                            "JE_FLAGS"});
    };

    // Unlike the other datasets of this form it is not set read-only: the assignment dialog writes
    // RVO_SCHOOLJAARINDELING_FK in it.
    CDSVakOnderdeel = CreateClientDataSet(S(cVakonderdelen), S("CDSVakOnderdeel"));
    CDSVakOnderdeel->SetIDField(S("RVO_ID"));
    CDSVakOnderdeel->Sort(S("RVO_VOLGORDE"));
    CDSVakOnderdeel->AddLookupField(S("SJIndelingCode"), TFieldType::ftString, 5, S("RVO_SCHOOLJAARINDELING_FK"),
                                    CDSRapTrisSelectSchooljaarIndeling, S("SI_ID"), S("SI_CODE"));
    // The lookup must be open first, otherwise SJIndelingCode has no rows to find its code in.
    CDSVakOnderdeel->BeforeOpen = [this](TDataSet&) {
        if (!CDSRapTrisSelectSchooljaarIndeling->Active())
            CDSRapTrisSelectSchooljaarIndeling->Open();
    };
    CDSVakOnderdeel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RVO_VOLGORDE", "Volgorde"}, {"RVO_CODE", "Code"}, {"RVO_OMSCHRIJVING", "Omschrijving"},
                                  {"RVO_GEWICHT", "Gewicht"}, {"SJIndelingCode", "Code schooljaar indeling"}});
        dataSet.HideFields({"RVO_ID", "RVO_RAPPORTVAKKENMODEL_FK", "RVO_RAPPORTVAKKENVAK_FK", "RVO_INGERICHTVAK_FK",
                            "RVO_SCHOOLJAARINDELING_FK", "RVO_VERANDERDDOOR", "RVO_VERANDERDOP"});
        UpdateActions();
    };
    CDSVakOnderdeel->SetMasterdataSource(DSVakkenModel, S("RVM_ID"));
    DSVakOnderdeel = CreateDataSource(CDSVakOnderdeel);

    ACreate = Basescreens::NewAction(this, S("Vakkenmodellen aanmaken voor schooljaar"), S("ACreate"),
                                     [this] { MaakVakkenModellen(); });
    AAssign = Basescreens::NewAction(this, S("&Schooljaarindeling toekennen"), S("AAssign"), [this] { KenToe(); });
    auto* tools = new QToolBar(this);
    tools->addAction(ACreate);
    tools->addAction(AAssign);
    auto* tabs = Named<QTabWidget>(S("PCDetails"), this);
    tabs->addTab(Grid(tabs, "GVakkenblok", CreateDataSource(CDSVakkenblok)), S("Vakkenblok"));
    tabs->addTab(Grid(tabs, "GVak", CreateDataSource(CDSVak)), S("Vakken"));
    tabs->addTab(Grid(tabs, "GVakOnderdeel", DSVakOnderdeel), S("VakOnderdelen"));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(Grid(splitter, "GVakkenModel", DSVakkenModel));
    splitter->addWidget(tabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(900, 620);
    UpdateActions();
}

// FMaster is set before anything is opened, because the BeforeOpen handlers take their parameters
// from it. The parts are opened here only if the models are already open; otherwise AfterOpen of
// the models does it.
void TWebRapVakkenModelForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster = FindDataSourceWithField(master, S("IG_ID"));
    if (!FMaster)
        Qumoutils::RaiseClientError(S("Interne fout: veld IG_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!CDSRapTrisSelectSchooljaarIndeling->Active())
        CDSRapTrisSelectSchooljaarIndeling->Open();
    if (CDSVakkenModel->Active() && !CDSVakOnderdeel->Active())
        CDSVakOnderdeel->Open();
    UpdateActions();
}

// The year is optional, hence FindField: a master without IG_SCHOOLJAAR gives an empty text, and
// the action caption then simply ends without a year.
QString TWebRapVakkenModelForm::Schooljaar() const
{
    if (!FMaster || !FMaster->DataSet())
        return QString();
    TField* jaar = FMaster->DataSet()->FindField(S("IG_SCHOOLJAAR"));
    return jaar ? jaar->AsString() : QString();
}

// Called from the open handlers, from the master change and at the end of the constructor. The
// test on ACreate lets it run before the actions exist. Assigning needs at least one part and edit
// rights.
void TWebRapVakkenModelForm::UpdateActions()
{
    if (!ACreate)
        return;
    ACreate->setText(S("Vakkenmodellen aanmaken voor schooljaar ") + Schooljaar());
    // The server allows it to the top administrator alone.
    ACreate->setEnabled(GetConnection() && GetUID() == 0 && FMaster != nullptr);
    AAssign->setEnabled(CDSVakOnderdeel->Active() && !CDSVakOnderdeel->IsEmpty() && CanEdit());
}

// Asks the server to create the models for the entity and then reloads the list. The user and
// master are tested again here, so the rule does not depend on the action being disabled.
void TWebRapVakkenModelForm::MaakVakkenModellen()
{
    if (GetUID() != 0 || !FMaster)
        return;
    if (Qumodlg::MessageDlg(S("Aanmaken vakkenmodellen gebeurt normaal via web. Toch aanmaken?"), mtConfirmation,
                            {mbYes, mbNo}) != mrYes)
        return;
    CDSCreateVakkenModel->Close();
    CDSCreateVakkenModel->ParamByName(S("IG_ID"))->SetValue(FMaster->DataSet()->FieldByName(S("IG_ID"))->Value());
    // Opened for its effect on the server only: the result is closed unread. Closing it beforehand
    // makes sure the new IG_ID is used and the request is really sent again.
    CDSCreateVakkenModel->Open();
    CDSCreateVakkenModel->Close();
    // A close and open fetches the models anew, so the ones just created appear; the handlers of
    // the dataset run again as well.
    CDSVakkenModel->Close();
    CDSVakkenModel->Open();
    if (!CDSVakOnderdeel->Active())
        CDSVakOnderdeel->Open();
}

// Opens the dialog on the live datasets of this form, so an assignment shows in the parts grid
// behind it without a reload. The label joins code and description: "M1" and "Basis" give
// "M1-Basis".
void TWebRapVakkenModelForm::KenToe()
{
    if (!CDSVakOnderdeel->Active() || CDSVakOnderdeel->IsEmpty())
        return;
    const QString label =
        CDSVakkenModel->FieldByName(S("RVM_CODE"))->AsString() + S("-") + CDSVakkenModel->FieldByName(S("RVM_OMSCHRIJVING"))->AsString();
    TRapportAssignSJIndelingToVakkenModelDlg dlg(this, CDSRapTrisSelectSchooljaarIndeling, CDSVakOnderdeel, label);
    dlg.exec();
}

// ------------------------------------------------------------------ the assignment dialog

TRapportAssignSJIndelingToVakkenModelDlg::TRapportAssignSJIndelingToVakkenModelDlg(QWidget* parent,
                                                                                   TQumoClientDataSet* indelingen,
                                                                                   TQumoClientDataSet* onderdelen,
                                                                                   const QString& label)
    : TQumoDlg(parent), FIndelingen(indelingen), FOnderdelen(onderdelen)
{
    setWindowTitle(S("Schooljaarindeling toekennen voor vakkenmodel ") + label);
    setObjectName(S("RapportAssignSJIndelingToVakkenModelDlg"));
    // The dialog has its own data sources but only borrows the datasets, which must outlive it.
    // Moving through a grid here therefore also moves the current row in the form.
    FDelen = std::make_unique<TDataSource>(onderdelen);
    FIndeling = std::make_unique<TDataSource>(indelingen);
    TDataSource* delen = FDelen.get();
    TDataSource* indeling = FIndeling.get();
    FLinks = new QWidget(this);
    GVakonderdelen = Grid(FLinks, "GVakonderdelen", delen);
    auto* links = new QVBoxLayout(FLinks);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(new QLabel(label, FLinks));
    links->addWidget(new QLabel(S("Vakonderdelen"), FLinks));
    links->addWidget(GVakonderdelen, 1);
    auto* rechts = new QWidget(this);
    GSchooljaarIndelingen = Grid(rechts, "GSchooljaarIndelingen", indeling);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(new QLabel(S("Schooljaarindelingen"), rechts));
    rechtsLayout->addWidget(GSchooljaarIndelingen, 1);
    BAlle = new QPushButton(S("Geselecteerde schooljaarindeling toekennen aan alle vakonderdelen"), rechts);
    BAlle->setObjectName(S("BAlle"));
    connect(BAlle, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { KenToeAanAlle(); }); });
    rechtsLayout->addWidget(BAlle);

    // A division dragged onto a part, or double clicked for the current part.
    GVakonderdelen->AcceptDragsFrom(GSchooljaarIndelingen);
    // The division is remembered before the drag starts, because exec returns only when the drag
    // has ended and the drop handler needs the key during that time.
    GSchooljaarIndelingen->OnStartDrag = [this](TQumoDBgrid& grid) {
        PakOp();
        auto* drag = new QDrag(&grid);
        drag->setMimeData(grid.CreateDragData());
        drag->exec(Qt::CopyAction);
    };
    // A drop outside the rows, or without a division picked up, is ignored. The target row is made
    // current first, since ZetIndeling writes to the current part and not to a given row.
    GVakonderdelen->OnDragDrop = [this](TQumoDBgrid&, int row) {
        if (row < 0 || FOpgepakt <= 0)
            return;
        GVakonderdelen->GotoRow(row);
        ZetIndeling(FOpgepakt);
    };
    GSchooljaarIndelingen->OnDblClick = [this] {
        Qumodlg::RunAction([this] {
            if (FIndelingen->Active() && !FIndelingen->IsEmpty())
                ZetIndeling(FIndelingen->FieldByName(S("SI_ID"))->AsInteger());
        });
    };

    auto* layout = new QVBoxLayout(this);
    auto* panelen = new QHBoxLayout;
    panelen->addWidget(FLinks);
    panelen->addWidget(rechts, 1);
    layout->addLayout(panelen, 1);
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    resize(900, 500);
    SetPlacement(TDialogPlacement::Screen);
}

TRapportAssignSJIndelingToVakkenModelDlg::~TRapportAssignSJIndelingToVakkenModelDlg() = default;

// Remembers the key of the current division, or -1 if there is none; the drop handler accepts only
// keys above zero.
void TRapportAssignSJIndelingToVakkenModelDlg::PakOp()
{
    FOpgepakt = FIndelingen->Active() && !FIndelingen->IsEmpty() ? FIndelingen->FieldByName(S("SI_ID"))->AsInteger() : -1;
}

// Writes the division into the current part. Edit is called only from the browse state, so a part
// already being edited stays in that edit and its other changes are posted along with this one.
void TRapportAssignSJIndelingToVakkenModelDlg::ZetIndeling(int siID)
{
    if (FOnderdelen->State() == TDataSetState::dsBrowse)
        FOnderdelen->Edit();
    FOnderdelen->FieldByName(S("RVO_SCHOOLJAARINDELING_FK"))->SetValue(siID);
    FOnderdelen->Post();
}

// Gives all parts of the current model the selected division as one batch. The settings of the
// shared dataset are saved first and put back by the guard on every way out, since the form goes
// on using it.
void TRapportAssignSJIndelingToVakkenModelDlg::KenToeAanAlle()
{
    if (!FIndelingen->Active() || FIndelingen->IsEmpty() || !FOnderdelen->Active())
        return;
    const int siID = FIndelingen->FieldByName(S("SI_ID"))->AsInteger();
    const bool commit = FOnderdelen->AutoCommit();
    const QString index = FOnderdelen->IndexFieldNames();
    const int positie = FOnderdelen->RecNo();
    FOnderdelen->DisableControls();
    // With automatic commit off, the posts in the loop are collected and sent together by
    // ApplyUpdates, which allows them to be cancelled together as well.
    FOnderdelen->SetAutoCommit(false);
    // The loop runs without a sort order. If the grid were sorted on the division, a posted row
    // could move to another place and Next could skip rows or meet them twice.
    FOnderdelen->SetIndexFieldNames(QString());
    // The order matters: the position was counted in the sorted list, so the index is restored
    // before the record number. The controls come last, so the grids do not follow the loop but
    // refresh at the final row. An empty list has no valid position and skips that step. The guard
    // stands outside the try block, so after a failure it runs once the changes have been
    // cancelled.
    const auto terug = qScopeGuard([this, commit, index, positie] {
        FOnderdelen->SetAutoCommit(commit);
        FOnderdelen->SetIndexFieldNames(index);
        if (positie > 0 && positie <= FOnderdelen->RecordCount())
            FOnderdelen->SetRecNo(positie);
        FOnderdelen->EnableControls();
    });
    try {
        for (FOnderdelen->First(); !FOnderdelen->Eof(); FOnderdelen->Next()) {
            FOnderdelen->Edit();
            FOnderdelen->FieldByName(S("RVO_SCHOOLJAARINDELING_FK"))->SetValue(siID);
            FOnderdelen->Post();
        }
        FOnderdelen->ApplyUpdates(0);
    } catch (...) {
        // A failure may leave a row in edit; that edit is dropped first, then the rows already
        // posted but still pending. The exception is passed on so the caller can report it.
        if (FOnderdelen->State() != TDataSetState::dsBrowse)
            FOnderdelen->Cancel();
        FOnderdelen->CancelUpdates();
        throw;
    }
}

// Keeps the parts panel at half the dialog, 450 of 900 pixels at the initial size. The right panel
// has the stretch factor and takes what remains.
void TRapportAssignSJIndelingToVakkenModelDlg::resizeEvent(QResizeEvent* event)
{
    TQumoDlg::resizeEvent(event);
    FLinks->setFixedWidth(width() / 2);
}
