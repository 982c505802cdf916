/*
 * Provides the common search dialog for people by name, first name and birth date: criteria on
 * top, a grid with the rows found, and OK or cancel below. Search runs the hooks in a fixed order,
 * CheckCriteria and then SetSearchParams, before it opens the named query. BOKClick hands the
 * current row to TakeResults, or calls NoResults when there is none. Derived dialogs add criteria
 * and results by overriding these hooks, and callers can preset fNaam and fVoornaam to have the
 * search run at the first show.
 */
#include "Frmzoeknaambase.h"

#include "Pickerbasis.h"
#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TZoekNaamBaseForm::TZoekNaamBaseForm(QWidget* parent, const QString& queryName) : TQumoDBForm(parent)
{
    FSearch = CreateClientDataSet(QString(), QStringLiteral("CDSSearch"));
    FSearch->SetQueryName(queryName);
    FSearch->SetReadOnly(true);
    TDataSource* source = CreateDataSource(FSearch);
    SetMainDataSource(source);

    FCriteria = new QGridLayout();
    FNaam = Named<QLineEdit>(QStringLiteral("ENaam"), this);
    FVoornaam = Named<QLineEdit>(QStringLiteral("EVoornaam"), this);
    auto* naamLabel = new QLabel(QStringLiteral("Naam "), this);
    naamLabel->setBuddy(FNaam);
    auto* voornaamLabel = new QLabel(QStringLiteral("Voornaam"), this);
    voornaamLabel->setBuddy(FVoornaam);
    FGeboorteLabel = Named<QLabel>(QStringLiteral("LGeboorte"), QStringLiteral("Geboortedatum"), this);
    FGeboorte = new TGeboorteCriterium(this, FGeboorteLabel);
    FWholeWord = Named<QCheckBox>(QStringLiteral("CBWholeWord"), QStringLiteral("Volledig woord"), this);
    FSoundEx = Named<QCheckBox>(QStringLiteral("CBSoundEx"), QStringLiteral("Klinkt als"), this);
    Zoekcriteria::ExcludeEachOther(FWholeWord, FSoundEx);

    FCriteria->addWidget(naamLabel, 0, 0);
    FCriteria->addWidget(FNaam, 0, 1);
    FCriteria->addWidget(FWholeWord, 0, 2);
    FCriteria->addWidget(voornaamLabel, 1, 0);
    FCriteria->addWidget(FVoornaam, 1, 1);
    FCriteria->addWidget(FSoundEx, 1, 2);
    FCriteria->addWidget(FGeboorteLabel, 2, 0);
    auto* geboorte = new QHBoxLayout();
    geboorte->addWidget(FGeboorte->DEGeboorte());
    geboorte->addWidget(FGeboorte->EYear());
    geboorte->addStretch();
    FCriteria->addLayout(geboorte, 2, 1);
    FCriteria->addWidget(FGeboorte->CBYearOnly(), 2, 2);
    FCriteria->setColumnStretch(1, 1);

    FZoeken = Named<QAction>(QStringLiteral("AZoeken"), QStringLiteral("&Zoeken"), this);
    connect(FZoeken, &QAction::triggered, this, Guarded([this] { Search(); }));
    FZoekenButton = Named<QPushButton>(QStringLiteral("BZoeken"), QStringLiteral("Z&oeken"), this);
    FZoekenButton->setDefault(true);
    connect(FZoekenButton, &QPushButton::clicked, FZoeken, &QAction::trigger);
    // A QPushButton does not follow an action by itself, so the enabled state is copied at each
    // change of the action. Without this the button would stay clickable with no criteria filled
    // in.
    connect(FZoeken, &QAction::changed, FZoekenButton, [this] { FZoekenButton->setEnabled(FZoeken->isEnabled()); });

    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGSearch"), this);
    FGrid->SetDataSource(source);
    // A double click on the grid ends the dialog in the same way as OK, with the current row as
    // result.
    FGrid->OnDblClick = Guarded([this] { BOKClick(); });

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FZoekenButton);
    buttons->addStretch();
    FOK = Basescreens::AddButton(this, buttons, QStringLiteral("O&K"), QStringLiteral("BOK"));
    FAnnuleren = Basescreens::AddButton(this, buttons, QStringLiteral("&Annuleren"), QStringLiteral("BAnnuleren"));
    connect(FOK, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FCriteria);
    layout->addWidget(FGrid, 1);
    layout->addLayout(buttons);

    for (QLineEdit* edit : {FNaam, FVoornaam})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearchEnabled(); });
    FGeboorte->OnChange = [this] { UpdateSearchEnabled(); };
    Zoekcriteria::SearchOnEnter({FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear()}, FZoeken);
    UpdateSearchEnabled();
    resize(720, 480);
}

TZoekNaamBaseForm::~TZoekNaamBaseForm() = default;

bool TZoekNaamBaseForm::CriteriaGiven() const
{
    return !FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || FGeboorte->HasValue();
}

void TZoekNaamBaseForm::UpdateSearchEnabled()
{
    // CriteriaGiven is virtual, so criteria of a derived dialog count as well, but that dialog
    // must call this method itself when its own edits change.
    FZoeken->setEnabled(CriteriaGiven());
}

// Fills only the parameters for the criteria of this class. An override calls this first and then
// adds its own.
void TZoekNaamBaseForm::SetSearchParams(TQumoClientDataSet& dataSet)
{
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    Zoekcriteria::SetNameParams(dataSet, QStringLiteral("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(dataSet, QStringLiteral("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(dataSet);
}

void TZoekNaamBaseForm::Search()
{
    // Comes before the dataset is closed, so a check that throws leaves the earlier list on
    // screen. The close is needed because the query only runs with new parameters when it is
    // opened again.
    CheckCriteria();
    FSearch->Close();
    SetSearchParams(*FSearch);
    FSearch->Open();
    // With no rows the focus stays where it was, so the user can correct the criteria straight
    // away.
    if (!FSearch->IsEmpty() && FGrid->isEnabled())
        FGrid->setFocus();
}

void TZoekNaamBaseForm::BOKClick()
{
    // The dataset is inactive when OK is pressed before any search, and empty when nothing was
    // found. Both end in NoResults and still close with mrOk, so mrOk alone does not mean that
    // somebody was chosen. Cancel calls neither hook.
    if (FSearch->Active() && !FSearch->IsEmpty())
        TakeResults(*FSearch);
    else
        NoResults();
    SetModalResult(mrOk);
}

void TZoekNaamBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Centring and the preset search happen at the first show only; when the dialog is shown
    // again, the typed criteria and the list stay as they were.
    if (FShown)
        return;
    FShown = true;
    Basescreens::CenterOnMainWindow(*this);
    if (fNaam.isEmpty() && fVoornaam.isEmpty())
        return;
    // Setting the texts fires textChanged, which also enables the search action. With fNaam "Jans"
    // and an empty fVoornaam the list is searched on "Jans" at once, without a click.
    FNaam->setText(fNaam);
    FVoornaam->setText(fVoornaam);
    RunUserAction([this] { Search(); });
}
