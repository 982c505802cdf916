/*
 * Lets the user pick an existing pupil from a list that the caller opens, or declare the pupil
 * new. UpdateOK holds the one rule for confirming; the radio buttons and the watch on the list
 * call it again when its inputs change. The choice lands in FLeerlingID before SetModalResult is
 * called, so the caller reads it once the dialog has returned, and -1 there stands for a new pupil
 * or a cancelled dialog.
 */
#include "Dlgiwsearchleerling.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingInschrijf = "DSPInschrWLeerlingInschrijf";

} // namespace

TIWSearchLeerlingDialog::TIWSearchLeerlingDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Selectie leerling"));
    FLeerlingen = CreateClientDataSet(S(cLeerlingInschrijf), S("cdsLeerling"));
    FLeerlingen->SetIDField(S("LL_ID"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "Leerling ID"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"GEBOORTEPOSTNR", "Postnr geboortegemeente"},
                                  {"GEBOORTEGEMEENTE", "Geboortegemeente"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_BISNUMMER", "Bisnummer"}});
        dataSet.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_SOUNDEXNAAM", "LL_SOUNDEXVOORNAAM"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    TDataSource* source = CreateDataSource(FLeerlingen);
    SetMainDataSource(source);
    // Opening, closing or filtering the list changes what OK may do.
    FWatch = std::make_unique<TDataSourceWatch>();
    FWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetChange || event == deUpdateState)
            UpdateOK();
    };
    FWatch->SetSource(source);

    FBestaand = Named<QRadioButton>(S("RBBestaand"), S("Bestaande leerling:"), this);
    // Checked before the toggled signals are connected below: UpdateOK uses FOKAction, which does
    // not exist yet at this point.
    FBestaand->setChecked(true);
    FNieuw = Named<QRadioButton>(S("RBNew"), S("Leerling is nieuw"), this);
    for (QRadioButton* button : {FBestaand, FNieuw})
        connect(button, &QRadioButton::toggled, this, [this] { UpdateOK(); });
    FGrid = Named<TQumoDBgrid>(S("DBGLeerling"), this);
    FGrid->SetDataSource(source);
    // Confirms directly, without AOKExecute: the current row wins even if the pupil was marked as
    // new, and the radio button is moved to match. A double click on a closed or empty list has no
    // row to read and is ignored.
    FGrid->OnDblClick = [this] {
        if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
            return;
        FBestaand->setChecked(true);
        FLeerlingID = FLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
        SetModalResult(mrOk);
    };

    FOKAction = Named<QAction>(S("AOK"), S("&OK"), this);
    connect(FOKAction, &QAction::triggered, this, Guarded([this] { AOKExecute(); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBestaand);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FNieuw);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FOK = Basescreens::AddButton(this, buttons, S("&OK"), S("BOK"), true);
    FAnnuleren = Basescreens::AddButton(this, buttons, S("&Annuleren"), S("BAnnuleren"));
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, FOKAction, &QAction::trigger);
    connect(FOKAction, &QAction::changed, FOK, [this] { FOK->setEnabled(FOKAction->isEnabled()); });
    connect(FAnnuleren, &QPushButton::clicked, this, Guarded([this] {
        FLeerlingID = -1;
        SetModalResult(mrCancel);
    }));
    // Comes after the changed connection above. The list starts closed with FBestaand checked, so
    // this disables the action, and the button follows through that signal; called earlier, it
    // would leave the button enabled.
    UpdateOK();
    resize(720, 400);
}

TIWSearchLeerlingDialog::~TIWSearchLeerlingDialog() = default;

void TIWSearchLeerlingDialog::InitConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    SetConnection(std::move(connection));
}

void TIWSearchLeerlingDialog::UpdateOK()
{
    const bool rows = FLeerlingen->Active() && !FLeerlingen->IsEmpty();
    FOKAction->setEnabled(FNieuw->isChecked() || (FBestaand->isChecked() && rows));
}

void TIWSearchLeerlingDialog::AOKExecute()
{
    // Evaluated again at the moment of confirming, so the ID below is not read from a list that
    // was closed or emptied meanwhile.
    UpdateOK();
    if (!FOKAction->isEnabled())
        return;
    FLeerlingID = FNieuw->isChecked() ? -1 : FLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
    SetModalResult(mrOk);
}
