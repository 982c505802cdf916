/*
 * Links rows of a read-only list to a master record through a selection dataset that holds the
 * linked rows. The constructor ties both datasets to one selection manager; Toevoegen and
 * Verwijderen test the form's rights and leave the work to that manager. Scrolling in either
 * dataset, a filter change and each link action end in Bijwerken, which works out again whether
 * the two actions are enabled. InitDataModule opens only the list, because the selection takes its
 * rows by the master key.
 */
#include "Frmofftabellink.h"

#include "Koppeldeel.h"
#include "Offtabelregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TOffTabelLinkForm::TOffTabelLinkForm(QWidget* parent, TOffLinkDef def)
    : TQumoDBForm(parent), FDef(std::move(def)), FManager(std::make_unique<TRecSelectionManager>())
{
    SetGroup(S("Officiële Tabellen"));
    FSelectie = CreateClientDataSet(S(FDef.SelectieProvider), S("CDSSelectie"));
    FSelectie->SetIDField(S(FDef.SelectieID));
    FSelectie->SetConfirmDelete(false);
    // The copy fields bring over values of the list row only; the pointer to the master is filled
    // in here, from the parameter the selection itself was given.
    FSelectie->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S(FDef.MasterVeld))->SetValue(MasterID());
    };
    // A reopened selection may belong to another master, so the title is fetched again. When Titel
    // raises because the master's row is not found, Bijwerken is not reached.
    FSelectie->AfterOpen = [this](TDataSet&) {
        ToonTitel();
        Bijwerken();
    };
    FSelectie->AfterScroll = [this](TDataSet&) { Bijwerken(); };
    TDataSource* selectie = CreateDataSource(FSelectie);
    SetMainDataSource(selectie);
    SetMasterKey(FSelectie, S(FDef.MasterKey));

    FLijst = CreateClientDataSet(S(FDef.LijstProvider), S("CDSLijst"));
    FLijst->SetReadOnly(true);
    FLijst->AfterScroll = [this](TDataSet&) { Bijwerken(); };
    TDataSource* lijst = CreateDataSource(FLijst);

    FManager->SetListDatasource(lijst);
    FManager->SetSelectionDatasource(selectie);
    for (const auto& [van, naar] : std::as_const(FDef.CopyFields))
        FManager->AddCopyField(S(van), S(naar));
    // The order of CopyFields matters: the list field of the first pair is also the key by which
    // the manager recognises a list row.
    FManager->SetUniqueListKey(S(FDef.CopyFields.value(0).first));

    // --- the available rows with their filter
    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* filterRij = new QHBoxLayout;
    FFilter = Named<QLineEdit>(S("EFilter"), links);
    FFilter->setPlaceholderText(S("Filter"));
    FFilterActie = Named<QAction>(S("AFilter"), S("&Filter"), this);
    FFilterActie->setCheckable(true);
    FFilterActie->setEnabled(false);
    auto* filterKnop = Named<QToolButton>(S("BFilter"), links);
    filterKnop->setDefaultAction(FFilterActie);
    filterRij->addWidget(FFilter, 1);
    filterRij->addWidget(filterKnop);
    lv->addLayout(filterRij);
    FLijstGrid = Named<TQumoDBgrid>(S("DBGLijst"), links);
    FLijstGrid->SetDataSource(lijst);
    FLijstGrid->OnDblClick = Guarded([this] { Toevoegen(); });
    lv->addWidget(FLijstGrid, 1);

    // Emptying the edit unchecks the action, and its toggled signal already runs PasFilterToe. The
    // call at the end is needed for the other case: the text changes while the action stays
    // checked.
    connect(FFilter, &QLineEdit::textChanged, this, Guarded([this] {
                const bool tekst = !FFilter->text().isEmpty();
                if (!tekst)
                    FFilterActie->setChecked(false);
                FFilterActie->setEnabled(tekst);
                PasFilterToe();
            }));
    connect(FFilter, &QLineEdit::returnPressed, this, Guarded([this] {
                if (!FFilter->text().isEmpty())
                    FFilterActie->setChecked(true);
            }));
    connect(FFilterActie, &QAction::toggled, this, Guarded([this] { PasFilterToe(); }));

    // --- the buttons between the two lists and the linked rows
    const Koppeldeel::TKoppelDeel koppel =
        Koppeldeel::Maak(this, selectie, [this] { Toevoegen(); }, [this] { Verwijderen(); });
    FToevoegen = koppel.Toevoegen;
    FVerwijderen = koppel.Verwijderen;
    FTitel = koppel.Titel;
    FSelectieGrid = koppel.Selectie;

    FSplitter = Named<QSplitter>(S("SPLinks"), this);
    FSplitter->addWidget(links);
    FSplitter->addWidget(koppel.Deel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter, 1);
    Bijwerken();
}

TOffTabelLinkForm::~TOffTabelLinkForm() = default;

void TOffTabelLinkForm::InitDataModule()
{
    FLijst->Open();
}

// Starts at the browser's master source and looks for the one that has the key field; without a
// master browser there is nothing to search.
TDataSource* TOffTabelLinkForm::MasterBron() const
{
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, S(FDef.MasterKey)) : nullptr;
}

// Reads the selection's parameter and not the master's current row, so the answer fits the linked
// rows on the screen. A missing parameter and a null value both give -1.
int TOffTabelLinkForm::MasterID() const
{
    TParam* param = FSelectie->ParamByName(S(FDef.MasterKey));
    return param && !param->Value().isNull() ? param->Value().toInt() : -1;
}

void TOffTabelLinkForm::Toevoegen()
{
    // A double click on the list comes here directly and not through the action, so the right is
    // tested again.
    if (!CanInsert())
        return;
    FManager->SelectCurrent();
    Bijwerken();
}

void TOffTabelLinkForm::Verwijderen()
{
    if (!CanDelete())
        return;
    FManager->UnSelectCurrent();
    Bijwerken();
}

void TOffTabelLinkForm::PasFilterToe()
{
    if (!FFilterActie->isChecked()) {
        FLijst->SetFiltered(false);
        FLijst->OnFilterRecord = nullptr;
    } else {
        const QString tekst = FFilter->text();
        const QString code = S(FDef.LijstCode);
        const QString omschrijving = S(FDef.LijstOmschrijving);
        const bool zonderHoofdletters = FDef.OmschrijvingZonderHoofdletters;
        // The handler holds copies of the text and field names, so it keeps filtering on the old
        // text until PasFilterToe installs a new one.
        FLijst->OnFilterRecord = [tekst, code, omschrijving, zonderHoofdletters](TDataSet& dataSet, bool& accept) {
            accept = Offtabelregels::FilterPast(tekst, dataSet.FieldByName(code)->AsString(),
                                                dataSet.FieldByName(omschrijving)->AsString(), zonderHoofdletters);
        };
        // Setting it again applies the new text.
        FLijst->SetFiltered(false);
        FLijst->SetFiltered(true);
    }
    Bijwerken();
}

void TOffTabelLinkForm::Bijwerken()
{
    // The dataset handlers are attached before the actions exist; an event during construction has
    // nothing to enable yet.
    if (!FToevoegen)
        return;
    FToevoegen->setEnabled(CanInsert() && FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(CanDelete() && FManager->GetAllowUnSelectCurrent());
}

void TOffTabelLinkForm::ToonTitel()
{
    const QString titel = Titel();
    FTitel->setText(titel);
    FTitel->setVisible(!titel.isEmpty());
}

void TOffTabelLinkForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    if (!FSplitter->sizes().isEmpty())
        ini.WriteInteger(section + S(".Layout"), S("Left"), FSplitter->sizes().at(0));
}

void TOffTabelLinkForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    QList<int> maten = FSplitter->sizes();
    const int links = ini.ReadInteger(section + S(".Layout"), S("Left"), -1);
    // A missing setting reads as -1 and a collapsed left part was saved as 0; both keep the
    // present layout.
    if (links <= 0 || maten.size() != 2)
        return;
    const int totaal = maten.at(0) + maten.at(1);
    maten[0] = links;
    // The total width is kept: with 400 and 600 on screen, a saved 300 gives 300 and 700. A saved
    // 1200 exceeds the total of 1000, and the right part then gets 1 instead of a negative size.
    maten[1] = qMax(totaal - links, 1);
    FSplitter->setSizes(maten);
}
