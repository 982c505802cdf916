/*
 * Searches for a brother or sister by name and lets the user choose one from a grid. The search
 * action closes the dataset, fills its parameters and opens it again; each opening sets up the
 * columns and runs UpdateActions, which decides whether searching and confirming are possible.
 * After the dialog is confirmed, the caller reads the id and a description of the current row.
 * Both getters read the live dataset, so they need it to be still open.
 */
#include "Dlgiwsearchbroerzus.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectBroerZus = "InschrWSelectBroerZus";

} // namespace

TIWSearchBroerZusDialog::TIWSearchBroerZusDialog(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Broer/zus opzoeken"));
    FList = CreateClientDataSet(QString(), S("CDSSelectBroerzus"));
    FList->SetQueryName(S(cSelectBroerZus));
    FList->SetReadOnly(true);
    // Runs after each search, so the OK button follows the new result: enabled with rows, disabled
    // without.
    FList->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_ID", "Id"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"GEBOORTEPOSTNR", "Geboorte postnr"},
                                  {"GEBOORTEGEMEENTE", "Geboorte gemeente"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_MOEDERNAAM", "Moeder naam"},
                                  {"LL_MOEDERVOORNAAM", "Moeder voornaam"}});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    TDataSource* source = CreateDataSource(FList);
    SetMainDataSource(source);

    FSearchEdit = Named<QLineEdit>(S("ESearchBroerZus"), this);
    auto* label = new QLabel(S("Broer/zus"), this);
    label->setBuddy(FSearchEdit);
    FZoek = Named<QAction>(S("AZoek"), S("&Zoek"), this);
    connect(FZoek, &QAction::triggered, this, Guarded([this] { FillBroerZusParams(); }));
    FZoekButton = Named<QPushButton>(S("BZoek"), S("&Zoek"), this);
    FZoekButton->setDefault(true);
    connect(FZoekButton, &QPushButton::clicked, FZoek, &QAction::trigger);
    // The button copies the enabled state of the action, so UpdateActions only has to set the
    // action.
    connect(FZoek, &QAction::changed, FZoekButton, [this] { FZoekButton->setEnabled(FZoek->isEnabled()); });
    connect(FSearchEdit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    // Enter in the search field follows the same minimum length as the button.
    connect(FSearchEdit, &QLineEdit::returnPressed, FZoek, [this] {
        if (FZoek->isEnabled())
            FZoek->trigger();
    });
    FUitleg = new QLabel(S("Selecteer een broer of zus. De broers en/of zussen van deze geselecteerde leerling zullen "
                           "ook aan de nieuwe leerling toegekend worden als broer/zus."),
                         this);
    FUitleg->setObjectName(S("LUitleg"));
    FUitleg->setWordWrap(true);
    FGrid = Named<TQumoDBgrid>(S("DBGBroerZus"), this);
    FGrid->SetDataSource(source);
    // FOK is created further down; that works because the handler first runs when the user
    // double-clicks. The test keeps a double click on an empty grid from confirming.
    FGrid->OnDblClick = [this] {
        if (FOK->isEnabled())
            SetModalResult(mrOk);
    };

    auto* zoekRij = new QHBoxLayout();
    zoekRij->addWidget(label);
    zoekRij->addWidget(FSearchEdit, 1);
    zoekRij->addWidget(FZoekButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FUitleg);
    layout->addLayout(zoekRij);
    layout->addWidget(FGrid, 1);
    Basescreens::AddOkAnnuleren(this, layout, FOK, FAnnuleren);
    // Enter is meant for searching here, so OK may not become the default button, not even when it
    // gets the focus.
    FOK->setDefault(false);
    FOK->setAutoDefault(false);
    connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Sets the starting state: no text and no open list. It uses FZoek, FSearchEdit, FOK and
    // FList, so it has to come after all of them are created.
    UpdateActions();
    resize(720, 420);
}

TIWSearchBroerZusDialog::~TIWSearchBroerZusDialog() = default;

// A null module, or one without a connection, leaves the connection of the form as it is.
void TIWSearchBroerZusDialog::SetDataModule(TDMQumo* dataModule)
{
    FDataModule = dataModule;
    if (dataModule)
        if (auto connection = dataModule->GetConnection())
            SetConnection(connection);
}

void TIWSearchBroerZusDialog::UpdateActions()
{
    // Searching needs at least three characters: "Ja" keeps it disabled, "Jan" enables it. Spaces
    // count too.
    FZoek->setEnabled(FSearchEdit->text().length() > 2);
    FOK->setEnabled(FList->Active() && !FList->IsEmpty());
}

// The dataset is closed before its parameters change, so that Open runs the query with the new
// values. The typed text isn't passed as it stands but as the sort name that MakeSortName derives
// from it. LLID goes along as the second parameter and is read at each search, so it has to be set
// before the user searches.
void TIWSearchBroerZusDialog::FillBroerZusParams()
{
    FList->Close();
    FList->ParamByName(S("NAAMSORTDEEL"))->SetValue(Dbchecks::MakeSortName(FSearchEdit->text()));
    FList->ParamByName(S("LL_ID"))->SetValue(LLID);
    FList->Open();
}

// Gives the id of the row the cursor is on, or -1 when no search was done or nothing was found;
// callers must test for -1 before using it.
int TIWSearchBroerZusDialog::GetBroerZusID() const
{
    if (!FList->Active() || FList->IsEmpty())
        return -1;
    return FList->FieldByName(S("LL_ID"))->AsInteger();
}

// Puts the first name before the surname and adds the id, as in "An Voorbeeld (ID 12)", which
// tells namesakes apart. It is empty in the same cases where GetBroerZusID gives -1.
QString TIWSearchBroerZusDialog::GetBroerZusDescription() const
{
    if (!FList->Active() || FList->IsEmpty())
        return QString();
    return Sysutils::Format(S("%s %s (ID %d)"), {FList->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                 FList->FieldByName(S("LL_NAAM"))->AsString(),
                                                 FList->FieldByName(S("LL_ID"))->AsInteger()});
}
