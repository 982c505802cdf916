/*
 * Collects the choices for an import and hands them out through getters; it changes no teaching
 * load itself. The two radio buttons steer the rest: KeuzeGewijzigd sets the empty-first tick,
 * enables or disables the grid and opens the class dataset once it is needed. Ticks land in
 * FGekozen, which GetKlassen copies out, and Bevestig checks the choices before OK closes the
 * dialog. InitDataModule has to run before the class list is opened, because the datasets get
 * their connection there.
 */
#include "Dlglesverdelingimportvakken.h"

#include "Schermdelen.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPLVSelectKlassen";
constexpr auto cSoortUur = "SOUR";

} // namespace

TLesverdelingImportKlassenForm::TLesverdelingImportKlassenForm(QWidget* parent)
    : TQumoDlg(parent), FGekozen(std::make_unique<TIDList>())
{
    setObjectName(S("LesverdelingImportKlassenForm"));
    setWindowTitle(S("Import uit klassen/vakken"));
    FKlassen = FData.CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FSoortUur = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cSoortUur)));

    auto* layout = new QVBoxLayout(this);
    auto* keuze = Named<QGroupBox>(S("RGKeuze"), this);
    auto* keuzes = new QVBoxLayout(keuze);
    auto* knoppen = new QButtonGroup(keuze);
    FRBAlle = Named<QRadioButton>(S("RBAlle"), S("Alle klassen/vakken importeren"), keuze);
    FRBGekozen =
        Named<QRadioButton>(S("RBGekozen"), S("Alleen de volgende klassen/vakken importeren"), keuze);
    knoppen->addButton(FRBAlle);
    knoppen->addButton(FRBGekozen);
    keuzes->addWidget(FRBAlle);
    keuzes->addWidget(FRBGekozen);
    layout->addWidget(keuze);

    FGrid = Schermdelen::Grid(this, "DBGKlassen", FData.CreateDataSource(FKlassen));
    // The ticked classes are a list of ids: nothing is written to the server.
    FGrid->SetCheckList(FGekozen.get(), S("KL_ID"));
    layout->addWidget(FGrid, 1);

    FCBLeegmaken =
        Named<QCheckBox>(S("CBLeegmaken"), S("Lesverdeling &leegmaken alvorens te importeren"), this);
    layout->addWidget(FCBLeegmaken);
    auto* soortUurRij = new QHBoxLayout;
    FCBSoortUur = Named<QCheckBox>(S("CBSoortUur"), S("Soort uur instellen op"), this);
    FLESoortUur = Schermdelen::Keuze(this, "LESoortUur", FSoortUur, "P_ID", "P_CODE");
    // The box starts unticked and toggled fires only on a change, so the starting state is set by
    // hand.
    FLESoortUur->setEnabled(false);
    soortUurRij->addWidget(FCBSoortUur);
    soortUurRij->addWidget(FLESoortUur, 1);
    layout->addLayout(soortUurRij);

    AddOkButton(S("&OK"), S("BOK"), [this] { Bevestig(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    // One connection is enough: the buttons share an exclusive group, so switching either way
    // toggles this one.
    QObject::connect(FRBAlle, &QRadioButton::toggled, this, [this] { KeuzeGewijzigd(); });
    QObject::connect(FCBSoortUur, &QCheckBox::toggled, FLESoortUur, &QWidget::setEnabled);
    // Comes after the connections so that KeuzeGewijzigd runs now, ticking the empty-first box and
    // disabling the grid.
    FRBAlle->setChecked(true);
}

void TLesverdelingImportKlassenForm::InitDataModule(TDMQumo* DM)
{
    FData.SetConnection(DM->GetConnection());
    FSoortUur->Open();
}

void TLesverdelingImportKlassenForm::SetLesVerdelingID(int id)
{
    FLesVerdelingID = id;
    // The ticks belong to the previous simulation's classes and would otherwise end up in the
    // import.
    FGekozen->Clear();
    FKlassen->Close();
    FKlassen->ParamByName(S("LT_ID"))->SetAsInteger(id);
    // With all classes chosen the list stays closed; KeuzeGewijzigd opens it when the user
    // switches to ticking.
    if (FRBGekozen->isChecked())
        FKlassen->Open();
}

void TLesverdelingImportKlassenForm::KeuzeGewijzigd()
{
    const bool alle = FRBAlle->isChecked();
    // Each switch overwrites the user's own tick: on for all classes, off for a selection.
    FCBLeegmaken->setChecked(alle);
    FGrid->setEnabled(!alle);
    if (!alle && !FKlassen->Active() && FLesVerdelingID != -1)
        FKlassen->Open();
}

bool TLesverdelingImportKlassenForm::AlleKlassen() const
{
    return FRBAlle->isChecked();
}

bool TLesverdelingImportKlassenForm::ClearVerdeling() const
{
    return FCBLeegmaken->isChecked();
}

bool TLesverdelingImportKlassenForm::SetSoortUur() const
{
    return FCBSoortUur->isChecked();
}

int TLesverdelingImportKlassenForm::SoortUur() const
{
    return int(FLESoortUur->GetLookupID());
}

void TLesverdelingImportKlassenForm::GetKlassen(TIDList& ids) const
{
    // An untouched list here means all classes, so callers ask AlleKlassen and don't read an empty
    // list as no classes.
    if (AlleKlassen())
        return;
    for (int i = 0; i < FGekozen->Count(); ++i)
        ids.Add(FGekozen->GetID(i));
}

void TLesverdelingImportKlassenForm::Bevestig()
{
    if (SetSoortUur() && SoortUur() == -1)
        Qumoutils::RaiseClientError(S("Gelieve een soort uur te selecteren."));
    if (!AlleKlassen() && FGekozen->Count() == 0)
        Qumoutils::RaiseClientError(S("Gelieve één or meerdere klassen te selecteren voor de import."));
    // Confirmation is asked only when lines would be lost; any answer but yes leaves the dialog
    // open with its choices.
    if (FEmptyLesverdeling || !ClearVerdeling() ||
        Qumodlg::QumoQuestion(S("Huidige gegevens uit de lesverdeling worden verwijderd. Bent u zeker?")) == mrYes)
        accept();
}
