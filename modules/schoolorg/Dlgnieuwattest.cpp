/*
 * Lets the user pick one of an institution's standard certificates or choose "Ander" for one
 * outside that list. Initialize has to run before the dialog is shown, as it loads the list for
 * one institution and resets the choice. From then on the radio buttons and the lookup report
 * their changes to UpdateControls, which derives the OK button and the name label from their
 * state. BOKClick turns that state into FAttestID, where -1 stands for no standard certificate.
 */
#include "Dlgnieuwattest.h"

#include "Schoolorgutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace {

constexpr auto cStandaardProvider = "DSPSelStandaardAttestenIS";

} // namespace

TNieuwAttestDialog::TNieuwAttestDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Nieuw studiebewijs"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    CDSStandaard = CreateClientDataSet(S(cStandaardProvider), S("CDSStandaard"));
    CDSStandaard->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    RBStandaard = new QRadioButton(S("Standaard studiebewijs"), this);
    RBStandaard->setObjectName(S("RBStandaard"));
    // Checked before the toggled handlers are connected, because UpdateControls uses the label and
    // the OK button, which do not exist yet at this point.
    RBStandaard->setChecked(true);
    layout->addWidget(RBStandaard);
    LEStandaard = new TQumoLookupEdit(this);
    LEStandaard->setObjectName(S("LEStandaard"));
    LEStandaard->SetSearchTitle(S("Selecteer een studiebewijs"));
    LEStandaard->OnChange = [this] { UpdateControls(); };
    LStandaardNaam = new QLabel(this);
    LStandaardNaam->setObjectName(S("LStandaardNaam"));
    auto* standaard = new QHBoxLayout;
    standaard->addWidget(LEStandaard);
    standaard->addWidget(LStandaardNaam, 1);
    layout->addLayout(standaard);
    RBAnder = new QRadioButton(S("Ander"), this);
    RBAnder->setObjectName(S("RBAnder"));
    layout->addWidget(RBAnder);
    connect(RBStandaard, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    // Choosing "Ander" drops the certificate picked earlier, so going back to the standard option
    // starts with an empty lookup and OK disabled.
    connect(RBAnder, &QRadioButton::toggled, this, [this] {
        if (RBAnder->isChecked())
            LEStandaard->SetLookupID(-1);
        UpdateControls();
    });

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    BOK = new QPushButton(S("OK"), this);
    BOK->setObjectName(S("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));
    BAnnuleren = new QPushButton(S("&Annuleren"), this);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    connect(BAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    knoppen->addWidget(BOK);
    knoppen->addWidget(BAnnuleren);
    layout->addLayout(knoppen);
    UpdateControls();
}

TNieuwAttestDialog::~TNieuwAttestDialog() = default;

void TNieuwAttestDialog::Initialize(qint64 instelling)
{
    CDSStandaard->ParamByName(S("IS_ID"))->SetAsLargeInt(instelling);
    // Closed first so that a repeated call reads the rows again for the new IS_ID.
    CDSStandaard->Close();
    CDSStandaard->Open();
    CDSStandaard->ShowOnlyFields({{"AT_CODE", "Code"},
                                  {"AT_NAAMOFFICIEEL", "Naam officieel"},
                                  {"AT_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                  {"AT_CODEDISCIMUS", "Code Discimus"}});
    LEStandaard->SetLookupDataSet(CDSStandaard, S("AT_ID"), S("AT_CODE"));
    LEStandaard->SetLookupID(-1);
    FAttestID = -1;
    UpdateControls();
}

void TNieuwAttestDialog::UpdateControls()
{
    LEStandaard->setEnabled(RBStandaard->isChecked());
    // "Ander" needs no further input, while the standard option needs a picked row: lookup ID 12
    // enables OK, -1 disables it.
    BOK->setEnabled(RBAnder->isChecked() || (RBStandaard->isChecked() && LEStandaard->GetLookupID() != -1));
    // The constructor gets here before the dataset is opened, hence the test on Active. Locate
    // moves the dataset to the picked row, from which the name is then read; without a match the
    // label is emptied.
    if (LEStandaard->GetLookupID() != -1 && CDSStandaard->Active()
        && CDSStandaard->Locate(S("AT_ID"), QVariant(LEStandaard->GetLookupID())))
        LStandaardNaam->setText(CDSStandaard->FieldByName(S("AT_NAAMOFFICIEEL"))->AsString());
    else
        LStandaardNaam->clear();
}

void TNieuwAttestDialog::BOKClick()
{
    if (!BOK->isEnabled())
        return;
    // With "Ander" the result is mrOk together with -1, the same ID that Initialize sets, so only
    // the modal result tells this choice from a cancel.
    FAttestID = RBAnder->isChecked() ? -1 : LEStandaard->GetLookupID();
    SetModalResult(mrOk);
}
