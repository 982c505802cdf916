/*
 * Lets the user pick one model from a lookup and closes with OK only when that model is found in
 * the dataset. The constructor builds the widgets and the dataset; Init has to follow before the
 * dialog is run, since it sets the connection and loads the models.
 */
#include "Dlgselectevaluatiemodel.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cModellenProvider = "DSPDKOSelectEvaluatieModel";

} // namespace

TSelectEvaluatiemodelForm::TSelectEvaluatiemodelForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Selecteer evaluatiemodel"));
    setObjectName(S("SelectEvaluatiemodelForm"));
    FModellen = FData.CreateClientDataSet(S(cModellenProvider), S("CDSSelectModellen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Selecteer het model dat aan de evaluatiefiche dient te worden gekoppeld."), this));
    auto* rij = new QHBoxLayout;
    auto* label = new QLabel(S("EvaluatieM&odel"), this);
    LEModel = new TQumoCustomLookupEdit(this);
    LEModel->setObjectName(S("LEModel"));
    LEModel->SetLookupDataSet(FModellen, S("DEM_ID"), S("DEM_OMSCHRIJVING"));
    LEModel->OnChange = [this] { UpdateOK(); };
    label->setBuddy(LEModel);
    rij->addWidget(label);
    rij->addWidget(LEModel, 1);
    layout->addLayout(rij);

    BOK = AddOkButton(S("&Ok"), S("BOK"), [this] {
        // Locate puts the dataset on the chosen row, where the caller reads the model after OK.
        // Without a choice, or when the row is not found, the dialog stays open.
        const qint64 id = ModelID();
        if (id < 0 || !FModellen->Locate(S("DEM_ID"), id))
            return;
        accept();
    });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    UpdateOK();
}

void TSelectEvaluatiemodelForm::Init(const std::shared_ptr<TCustomQumoConnection>& connection, int sjID, int isID)
{
    FData.SetConnection(connection);
    // The refresh comes after the connection is set. The lookup is then emptied, so no id of an
    // earlier list stays chosen.
    FModellen->RefreshParamPair(S("IS_ID"), isID, S("SJ_ID"), sjID);
    LEModel->SetLookupID(-1);
    UpdateOK();
}

qint64 TSelectEvaluatiemodelForm::ModelID() const { return LEModel->GetLookupID(); }

void TSelectEvaluatiemodelForm::UpdateOK() { BOK->setEnabled(ModelID() >= 0); }
