/*
 * Completes a row that the caller has already started inserting, and posts it. Init checks and
 * keeps the dataset, the role list and the code field drive whether OK is enabled, and AOKExecute
 * writes both values, posts and rereads the dataset. The dataset stays the caller's and has to
 * outlive the dialog's use of it. Cancelling only sets mrCancel, so the pending insert is left for
 * the caller to deal with.
 */
#include "Dlgkoppelleerling.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "types/Admtypescodes.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The roles a user can have to a pupil, by their names ("Onbekend" is not
// offered).
constexpr std::pair<TUserKoppelingRol, const char*> cRollen[] = {
    {TUserKoppelingRol::Vader, "Vader"},           {TUserKoppelingRol::Moeder, "Moeder"},
    {TUserKoppelingRol::Voogd, "Voogd"},           {TUserKoppelingRol::Plusvader, "Plusvader"},
    {TUserKoppelingRol::Plusmoeder, "Plusmoeder"}, {TUserKoppelingRol::Grootvader, "Grootvader"},
    {TUserKoppelingRol::Grootmoeder, "Grootmoeder"}, {TUserKoppelingRol::Andere, "Andere"},
};

} // namespace

TKoppelLeerlingDlg::TKoppelLeerlingDlg(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Leerling koppelen aan gebruiker"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    FRol = Named<QComboBox>(S("CBRol"), this);
    FRol->setEditable(false);
    FKoppelcode = Named<QLineEdit>(S("EKoppelcode"), this);
    FOK = Named<QAction>(S("AOK"), S("&OK"), this);
    connect(FOK, &QAction::triggered, this, Guarded([this] { AOKExecute(); }));
    connect(FRol, &QComboBox::currentIndexChanged, this, [this] { UpdateOK(); });
    connect(FKoppelcode, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    connect(ok, &QPushButton::clicked, FOK, &QAction::trigger);
    // A plain push button does not follow an action by itself, so the enabled state is copied on
    // each change.
    connect(FOK, &QAction::changed, ok, [ok, this] { ok->setEnabled(FOK->isEnabled()); });
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* form = new QFormLayout;
    form->addRow(S("Rol tot de leerling:"), FRol);
    form->addRow(S("Koppelcode leerling:"), FKoppelcode);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    // Must come after the connections above: disabling the action here is what also disables the
    // button at the start.
    UpdateOK();
}

void TKoppelLeerlingDlg::Init(TDataSet* dataSet)
{
    if (dataSet == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: dataset not asisgned"));
    if (dataSet->State() != dsInsert)
        Qumoutils::RaiseClientError(S("Dataset moet in insertmode zijn"));
    FDataSet = dataSet;
    VulRollen();
}

void TKoppelLeerlingDlg::showEvent(QShowEvent* event)
{
    TQumoForm::showEvent(event);
    VulRollen();
}

void TKoppelLeerlingDlg::VulRollen()
{
    // The choice is remembered before clear() because the list is rebuilt on Init and again on
    // each showing.
    const QVariant gekozen = FRol->currentData();
    FRol->clear();
    for (const auto& [rol, naam] : cRollen)
        FRol->addItem(S(naam), int(rol));
    // Qt selects the first item when an empty list is filled. Looking up the old choice restores
    // it, or gives -1 when there was none, so that "Vader" is never preselected and the user has
    // to choose.
    FRol->setCurrentIndex(FRol->findData(gekozen));
    UpdateOK();
}

void TKoppelLeerlingDlg::UpdateOK()
{
    FOK->setEnabled(FRol->currentIndex() >= 0 && !FKoppelcode->text().isEmpty());
}

void TKoppelLeerlingDlg::AOKExecute()
{
    if (FDataSet == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: dataset not asisgned. Call Init"));
    FDataSet->FieldByName(S("UK_ROL"))->SetValue(FRol->currentData());
    FDataSet->FieldByName(S("LL_KOPPELCODE"))->SetAsString(FKoppelcode->text());
    // If Post raises, the lines below are skipped and the dialog gets no mrOk, so the user can
    // correct the code and try again.
    FDataSet->Post();
    // Linked controls are held still while the dataset is closed and reopened to read the posted
    // row back. Each DisableControls needs its EnableControls, hence the call on the error path
    // too.
    FDataSet->DisableControls();
    try {
        FDataSet->Close();
        FDataSet->Open();
    } catch (...) {
        FDataSet->EnableControls();
        throw;
    }
    FDataSet->EnableControls();
    SetModalResult(mrOk);
}
