/*
 * Edits one address row of a pupil in a form of data-bound fields. The constructor wires the
 * datasets, the data source and the edits while nothing is open yet; InitData then has to supply
 * the connection, the pupil's data source and the ids before a row can show. From there the edits
 * work on the dataset, its state switches the save button, and Opslaan posts the row and accepts
 * the dialog.
 */
#include "Dlgweigeringwijzigadres.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TWeigeringWijzigAdresDialog::TWeigeringWijzigAdresDialog(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("WeigeringWijzigAdresDialog"));
    setWindowTitle(S("Geweigerde inschrijvingen: adres wijzigen"));
    FCDSAdres = FData.CreateClientDataSet(S("DSPLeerlingAdressen"), S("CDSAdres"));
    FCDSAdres->SetIDField(S("LA_ID"));
    FCDSGemeenten = FData.CreateClientDataSet(S("DSPSelectGemeenteLand"), S("CDSGemeenten"));
    FCDSGemeenten->SetReadOnly(true);
    FDSAdres = FData.CreateDataSource(FCDSAdres);
    FDSAdres->OnStateChange = [this](TDataSource&) { UpdateOpslaan(); };

    auto* form = new QFormLayout;
    // The order of these captions fixes the order of FLeerling, which InitData pairs by index with
    // its field names: index 2, Rijksregisternummer, gets LL_RIJKSREGISTERNR.
    for (const char* caption : {"Naam", "Voornaam", "Rijksregisternummer", "Geboortedatum"}) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(caption), this);
        edit->setReadOnly(true);
        FLeerling << edit;
        form->addRow(S(caption), edit);
    }
    const auto veld = [this, form](const char* caption, const char* naam) {
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(naam), this);
        edit->Bind(FDSAdres, S(naam));
        form->addRow(S(caption), edit);
    };
    veld("Straat", "LA_STRAAT");
    veld("Huisnummer", "LA_STRAATNR");
    veld("Bus", "LA_STRAATBUS");
    FGemeente = Named<TQumoLookupEdit>(S("LEGemeente"), this);
    FGemeente->SetLookupDataSet(FCDSGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
    FGemeente->Bind(FDSAdres, S("LA_GEMEENTE_FK"));
    form->addRow(S("Gemeente"), FGemeente);
    // Shares LA_GEMEENTE_FK and the key GM_ID with the field above, so town and postcode are two
    // views of one stored key.
    FPostcode = Named<TQumoLookupEdit>(S("LEPostcode"), this);
    FPostcode->SetLookupDataSet(FCDSGemeenten, S("GM_ID"), S("GM_POSTNUMMER"));
    FPostcode->Bind(FDSAdres, S("LA_GEMEENTE_FK"));
    form->addRow(S("Postcode"), FPostcode);
    veld("Telefoon Ouders", "LA_TELEFOON");

    FOpslaan = AddButton(S("Adres opslaan"), S("BAdresOpslaan"), [this] { Opslaan(); });
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateOpslaan();
}

TWeigeringWijzigAdresDialog::~TWeigeringWijzigAdresDialog() = default;

void TWeigeringWijzigAdresDialog::InitData(const std::shared_ptr<TCustomQumoConnection>& connection,
                                           TDataSource* leerling, int llID, int laID)
{
    FData.SetConnection(connection);
    const char* velden[] = {"LL_NAAM", "LL_VOORNAAM", "LL_RIJKSREGISTERNR", "LL_GEBOORTEDATUM"};
    for (int i = 0; i < FLeerling.size(); ++i)
        FLeerling.at(i)->Bind(leerling, S(velden[i]));
    FCDSGemeenten->Open();
    FCDSAdres->ParamByName(S("LL_ID"))->SetValue(llID);
    FCDSAdres->Open();
    // The dataset is opened per pupil, so the filter narrows his addresses to the one asked for:
    // laID 57 gives "LA_ID = 57".
    FCDSAdres->SetFilter(S("LA_ID = ") + QString::number(laID));
    FCDSAdres->SetFiltered(true);
    UpdateOpslaan();
}

void TWeigeringWijzigAdresDialog::UpdateOpslaan()
{
    FOpslaan->setEnabled(FCDSAdres->Active()
                         && (FCDSAdres->State() == dsEdit || FCDSAdres->State() == dsInsert));
}

void TWeigeringWijzigAdresDialog::Opslaan()
{
    // Without a pending edit there is nothing to post and the dialog just closes. An exception
    // from Post skips accept.
    if (FCDSAdres->State() == dsEdit || FCDSAdres->State() == dsInsert)
        FCDSAdres->Post();
    accept();
}
