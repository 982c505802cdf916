/*
 * Builds the class-group screen in two variants from one constructor: the groups of a whole
 * institution and, through the small subclass at the end, the groups of one class. The provider
 * name decides the variant, and with it the key, IS_ID or KL_ID, by which the list follows the
 * master form. The constructor only wires datasets, handlers and controls; rows arrive once
 * DoSetMasterBrowser has tied the lists to a master. A posted change goes straight to the server,
 * while the Diddit button queues a request through a dataset of its own.
 */
#include "Frmkgfiche.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

// Tells the Diddit queue that the id sent along is a KG_ID. The class form queues a KL_ID with 3,
// so the two numbers must stay different.
constexpr int cBronKlasgroep = 4;

// Takes the dataset's BeforeOpen handler, so assigning another one later would drop the date. The
// work date is read at each open rather than once here, so a reopened list follows a changed date.
// A dataset without a WerkDatum parameter is left as it is.
void WerkDatumParam(TQumoClientDataSet* cds)
{
    cds->BeforeOpen = [cds](TDataSet&) {
        if (TParam* param = cds->FindParam(S("WerkDatum")))
            param->SetValue(Adminprefs::WerkDatum().date());
    };
}

} // namespace

TKGFicheForm::TKGFicheForm(QWidget* parent) : TKGFicheForm(parent, S("DSPKGFiche"))
{
}

// The list of one class is the one whose provider takes no institution.

TKGFicheForm::TKGFicheForm(QWidget* parent, const QString& providerName)
    : TQumoDBForm(parent), FPerKlas(providerName != S("DSPKGFiche"))
{
    SetCaption(S("Struc Organisatie klasgroepen"));
    SetTabCaption(S("Klasgroepen"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    // The class list doubles as the source of KL_CODE and SJ_CODE for KlasChanged, not just as the
    // choices of LEKlas.
    CDSKlassen = CreateClientDataSet(S("DSPSelectKlasPerIS"), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    WerkDatumParam(CDSKlassen);
    CDSVakkenpakket = CreateClientDataSet(S("DSPSelectVakkenpakket"), S("CDSVakkenpakket"));
    CDSVakkenpakket->SetReadOnly(true);
    WerkDatumParam(CDSVakkenpakket);
    CDSKGVVC = Schoolorgutils::CreateISParam(*this, "KGVVC", "CDSKGVVC");
    CDSVrijParam1 = Schoolorgutils::CreateISParam(*this, "KGVP1", "CDSVrijParam1");
    CDSVrijParam2 = Schoolorgutils::CreateISParam(*this, "KGVP2", "CDSVrijParam2");
    CDSActions = CreateClientDataSet(S("DSPDidditActions"), S("CDSActions"));
    CDSActions->SetIDField(S("SQA_ID"));

    CDSKGFiche = CreateClientDataSet(providerName, S("CDSKGFiche"));
    CDSKGFiche->SetIDField(S("KG_ID"));
    CDSKGFiche->Sort(S("KG_CODE"));
    WerkDatumParam(CDSKGFiche);
    // Display settings and the OnChange handler hang on the field objects, so they are set after
    // each open, when the fields are there.
    CDSKGFiche->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KG_CODE", "Code"}, {"KG_OMSCHRIJVING", "Omschrijving"}, {"SJ_CODE", "Schooljaar"},
                                  {"KL_CODE", "Klas"}, {"VK_CODE", "Vakkenpakket"}});
        // Hiding everything first means that a column added to the provider stays out of the grid
        // until it is named in the list below.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"KG_CODE", "KG_OMSCHRIJVING", "SJ_CODE", "KL_CODE", "VK_CODE"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"KG_KLAS_FK", "KG_CODE", "KG_VAKKENPAKKET_FK"});
        dataSet.FieldByName(S("KG_KLAS_FK"))->OnChange = [this](TField&) { KlasChanged(); };
    };
    // In the per-class variant the new group belongs to the class the list was opened for, taken
    // from the KL_ID parameter. In the institution variant the class stays empty, and as a
    // required field the user has to choose it.
    CDSKGFiche->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("KG_FLAGS"))->SetAsInteger(0);
        if (FPerKlas)
            dataSet.FieldByName(S("KG_KLAS_FK"))->SetValue(CDSKGFiche->ParamByName(S("KL_ID"))->Value());
    };
    // Each change goes to the server at once; the rows are read again.
    CDSKGFiche->AfterPost = [this](TDataSet&) {
        // A post that leaves nothing in the change log needs no trip to the server. The 0 is the
        // number of errors tolerated: the first rejected row stops the update.
        if (CDSKGFiche->ChangeCount() > 0)
            CDSKGFiche->ApplyUpdates(0);
        CDSKGFiche->Refresh();
    };
    // Whether the button may be used depends on the current row, so it is worked out again at each
    // move through the list.
    CDSKGFiche->AfterScroll = [this](TDataSet&) { UpdateDiddit(); };
    DSKGFiche = CreateDataSource(CDSKGFiche);
    SetMainDataSource(DSKGFiche);
    SetFieldsToParams({S("KG_ID")});
    AddReportDef(S("Overzicht klasgroepen in klas"), S("kllkg.arf"));
    AddReportDef(S("Overzicht klasgroepen in instelling"), S("inlkg.arf"));
    AddReportDef(S("Overzicht"), S("okg.arf"), true);
    AddReportDef(S("Fiche"), S("fkg.arf"));
    // The report gets an IS_ID only when an institution is known; otherwise the parameter is left
    // out altogether rather than passed empty.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (FInstelling && FInstelling->DataSet())
            params << S("IS_ID=") + FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    };

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBKlasgroep"));
    BDiddit = new QPushButton(S("Naar Diddit sturen"), this);
    BDiddit->setObjectName(S("BDiddit"));
    BDiddit->setEnabled(false);
    connect(BDiddit, &QPushButton::clicked, this, Guarded([this] { BDidditClick(); }));
    tools->addWidget(BDiddit);
    auto* grid = Schermdelen::Grid(this, "GKlasgroepen", DSKGFiche);
    auto* pages = new QTabWidget(this);
    PCKlasgroep = pages;
    pages->setObjectName(S("PCKlasgroep"));
    auto* details = new QWidget(pages);
    auto* form = new QFormLayout(details);
    LEKlas = Schermdelen::Keuze(details, "LEKlas", CDSKlassen, "KL_ID", "KL_CODE");
    LEKlas->Bind(DSKGFiche, S("KG_KLAS_FK"));
    form->addRow(S("&Klas"), LEKlas);
    Schoolorgutils::AddEdit(form, details, "EDCode", DSKGFiche, "KG_CODE", "&Code");
    Schoolorgutils::AddEdit(form, details, "EDOmschrijving", DSKGFiche, "KG_OMSCHRIJVING", "&Omschrijving");
    auto* pakket = Schermdelen::Keuze(details, "LEVakkenpakket", CDSVakkenpakket, "VK_ID", "VK_CODE");
    pakket->Bind(DSKGFiche, S("KG_VAKKENPAKKET_FK"));
    form->addRow(S("&Vakkenpakket"), pakket);
    pages->addTab(details, S("Details"));
    auto* vrij = new QWidget(pages);
    auto* vrijLayout = new QGridLayout(vrij);
    // The two loops share one grid: fields 1 to 3 take rows 0 to 2, and the parameters, placed at
    // i + 2, take rows 3 and 4. A fourth free field would need the second offset raised as well.
    for (int i = 1; i <= 3; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("VELD%1").arg(i), S("VELD%1").arg(i), DSKGFiche,
                                     S("KG_VRIJVELD%1").arg(i));
    TQumoClientDataSet* params[] = {CDSVrijParam1, CDSVrijParam2};
    for (int i = 1; i <= 2; ++i)
        Schoolorgutils::AddFreeParam(vrijLayout, i + 2, S("PARM%1").arg(i), S("PARM%1").arg(i), params[i - 1], DSKGFiche,
                                     S("KG_VRIJPARAM%1_FKP").arg(i));
    pages->addTab(vrij, S("Vrije velden"));

    Schoolorgutils::StackLayout(this, {tools, grid, pages});
}

TKGFicheForm::~TKGFicheForm() = default;

// Sets the institution and the lookup lists first and the group list after them, so that the
// choices are tied to the right institution before rows are shown. Without a master the group list
// gets a null source and is not opened here.
void TKGFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    Schoolorgutils::FollowInstelling(FInstelling, {CDSKlassen, CDSVakkenpakket, CDSKGVVC, CDSVrijParam1, CDSVrijParam2});
    // The captions come from CDSKGVVC, so this has to follow the call that ties that list to the
    // institution. It covers the whole tab control, which holds the VELD and PARM controls.
    if (FInstelling)
        Schoolorgutils::ApplyLabelCaptions(*PCKlasgroep, *CDSKGVVC, S("Kon label \"%s\" niet vinden."));
    // The list of all class groups follows the institution, the list of
    // one class that class.
    const QString key = FPerKlas ? S("KL_ID") : S("IS_ID");
    // Only a master that has the key field can drive the list. For example, the per-class variant
    // under a master without KL_ID finds no source.
    TDataSource* source = master ? FindDataSourceWithField(master, key) : nullptr;
    CDSKGFiche->SetMasterdataSource(source, key);
    if (source && !CDSKGFiche->Active())
        CDSKGFiche->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    // Needed even though AfterScroll does the same: when the list was not opened above, the button
    // must still be set to match.
    UpdateDiddit();
}

// Copies the code and school year of the chosen class into the row, so that the grid shows them
// before the rows are read again from the server. It writes to the current row and runs from the
// OnChange of KG_KLAS_FK.
void TKGFicheForm::KlasChanged()
{
    TField* klas = CDSKGFiche->FieldByName(S("KG_KLAS_FK"));
    if (klas->IsNull()) {
        CDSKGFiche->FieldByName(S("KL_CODE"))->Clear();
        return;
    }
    if (!CDSKlassen->Active())
        return;
    // The search is skipped when the class list already stands on the chosen class. With KL_ID 12
    // chosen and the list on 12 there is no Locate; with the list on 7 it moves to 12. If 12 is
    // not in the list, the row keeps the texts it had.
    if (CDSKlassen->FieldByName(S("KL_ID"))->Value() != klas->Value()
        && !CDSKlassen->Locate(S("KL_ID"), klas->Value()))
        return;
    CDSKGFiche->FieldByName(S("KL_CODE"))->SetValue(CDSKlassen->FieldByName(S("KL_CODE"))->Value());
    CDSKGFiche->FieldByName(S("SJ_CODE"))->SetValue(CDSKlassen->FieldByName(S("SJ_CODE"))->Value());
}

// The order of the tests matters: the field is looked at only when the list is open and has a row.
// Only the text "+" counts as yes, so an empty value leaves the button off.
void TKGFicheForm::UpdateDiddit()
{
    BDiddit->setEnabled(CDSKGFiche->Active() && !CDSKGFiche->IsEmpty()
                        && CDSKGFiche->FieldByName(S("IS_HEEFTDIDDIT"))->AsString() == S("+"));
}

// Works on the current row and depends on UpdateDiddit having enabled the button for it. The
// message confirms that the request was queued, not that the group has been sent.
void TKGFicheForm::BDidditClick()
{
    Schoolorgutils::QueueDidditAction(*CDSActions, S("U"), cBronKlasgroep, CDSKGFiche->FieldByName(S("KG_ID"))->Value(),
                                      CDSKGFiche->FieldByName(S("IS_ID"))->Value(), QDateTime::currentDateTime());
    Qumodlg::ShowMessage(S("Synchronisatie actie is aangemaakt om deze klasgroep op te sturen naar Diddit"));
}

TKGFichePerKlasForm::TKGFichePerKlasForm(QWidget* parent) : TKGFicheForm(parent, S("DSPKGFichePerKlas"))
{
    SetCaption(S("Struc Organisatie klasgroepen per klas"));
    // The class is fixed by the master and filled in by OnNewRecord, so the user may see it but
    // not move a group to another class.
    LEKlas->SetReadOnly(true);
}
