/*
 * Shows the external documents of one enrolment in a grid with edit fields below it, and opens the
 * location of the current one. The constructor wires everything to one data set, whose handlers
 * give a new row its enrolment, set up the fields after opening and check a row before it is
 * posted. The categories come from a second data set that InitDataModule opens. The button and the
 * action share one path to AOpenenExecute, which hands the trimmed location to the desktop.
 */
#include "Frmllexternedocumenten.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLeerlingExternDocument";
constexpr auto cCategorieen = "LXCA";

} // namespace

TLLExterneDocumentenForm::TLLExterneDocumentenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Externe documenten"));
    SetTabCaption(S("Externe documenten"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TInUitschrijvingForm"));
    SetSaveOnPrint(true);

    FCategorieen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cCategorieen)));
    FDocumenten = CreateClientDataSet(S(cProvider), S("CDSLeerlingExternDocument"));
    FDocumenten->SetIDField(S("EL_ID"));
    // A new document belongs to the enrolment of the list.
    FDocumenten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("EL_INUIT_FK"))->SetValue(FDocumenten->ParamByName(S("IU_ID"))->Value());
    };
    // Matches EL_CATEGORIE_FKP with P_ID in the category table and yields its P_CODE: a document
    // with category id 7 shows the code of the row whose P_ID is 7. FCategorieen must therefore be
    // created before this call.
    FDocumenten->AddLookupField(S("EL_CATEGORIE"), TFieldType::ftString, 10, S("EL_CATEGORIE_FKP"), FCategorieen,
                                S("P_ID"), S("P_CODE"));
    FDocumenten->Sort(S("EL_DATUM"));
    FDocumenten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"EL_ID", "ID"},
                                  {"EL_INUIT_FK", "Inschrijving ID"},
                                  {"EL_DATUM", "Datum"},
                                  {"EL_CATEGORIE_FKP", "Categorie ID"},
                                  {"EL_OMSCHRIJVING", "Omschrijving"},
                                  {"EL_URI", "Locatie"},
                                  {"EL_VERANDERDDOOR", "Veranderd door"},
                                  {"EL_VERANDERDOP", "Veranderd op"},
                                  {"EL_CATEGORIE", "Categorie"}});
        // The raw category id is hidden because the lookup column EL_CATEGORIE shows the code in
        // its place.
        dataSet.HideFields({"EL_ID", "EL_INUIT_FK", "EL_CATEGORIE_FKP", "EL_VERANDERDDOOR", "EL_VERANDERDOP"});
        for (const char* name : {"EL_CATEGORIE_FKP", "EL_OMSCHRIJVING", "EL_URI"})
            dataSet.FieldByName(S(name))->SetRequired(true);
        dataSet.FieldByName(S("EL_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // The first check that fails raises its message, so the user sees one problem at a time.
    // Trimming serves the test only: a description of three spaces is refused, while this handler
    // leaves the spaces around a real text as they are.
    FDocumenten->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("EL_CATEGORIE_FKP"))->AsInteger() <= 0)
            Qumoutils::RaiseClientError(S("Kies de categorie van het document."));
        if (dataSet.FieldByName(S("EL_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van het document is verplicht."));
        if (dataSet.FieldByName(S("EL_URI"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De locatie van het document is verplicht."));
    };
    FSource = CreateDataSource(FDocumenten);
    SetMainDataSource(FSource);
    // IU_ID is also the parameter that OnNewRecord reads for a new document, so the name must stay
    // the same in both places.
    SetMasterKey(FDocumenten, S("IU_ID"));

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    FGrid = Named<TQumoDBgrid>(S("GRDocumenten"), this);
    FGrid->SetDataSource(FSource);

    auto* datum = Named<TQumoDBDateEdit>(S("EDatum"), this);
    datum->Bind(FSource, S("EL_DATUM"));
    auto* categorie = Named<TQumoParamLookupCombo>(S("CBCategorie"), this);
    // The combo uses the same code table as the lookup column, so the id chosen here can be found
    // again by the grid.
    categorie->SetParamType(S(cCategorieen));
    categorie->Bind(FSource, S("EL_CATEGORIE_FKP"));
    auto* omschrijving = Named<TQumoDBEdit>(S("EOmschrijving"), this);
    omschrijving->Bind(FSource, S("EL_OMSCHRIJVING"));
    auto* locatie = Named<TQumoDBEdit>(S("ELocatie"), this);
    locatie->Bind(FSource, S("EL_URI"));
    FOpenen = Named<QAction>(S("AOpenen"), S("&Openen"), this);
    connect(FOpenen, &QAction::triggered, this, Guarded([this] { AOpenenExecute(); }));
    auto* openen = Named<QPushButton>(S("BOpenen"), S("&Openen"), this);
    // The button has no handler of its own; triggering the action keeps its errors inside the same
    // Guarded wrapper.
    connect(openen, &QPushButton::clicked, FOpenen, &QAction::trigger);
    auto* locatieRij = new QHBoxLayout;
    locatieRij->addWidget(locatie, 1);
    locatieRij->addWidget(openen);

    auto* form = new QFormLayout;
    form->addRow(S("&Datum"), datum);
    form->addRow(S("&Categorie"), categorie);
    form->addRow(S("O&mschrijving"), omschrijving);
    form->addRow(S("&Locatie"), locatieRij);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addLayout(form);
    resize(700, 480);
}

void TLLExterneDocumentenForm::InitDataModule()
{
    FCategorieen->Open();
}

void TLLExterneDocumentenForm::AOpenenExecute()
{
    if (!FDocumenten->Active() || FDocumenten->IsEmpty())
        return;
    // A location of only blanks counts as none and ends quietly, just as an empty or closed list
    // does above.
    const QString locatie = FDocumenten->FieldByName(S("EL_URI"))->AsString().trimmed();
    if (locatie.isEmpty())
        return;
    // The result is an error text; an empty one means that there is nothing to report.
    const QString fout = Desktop::OpenLocation(locatie);
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
}
