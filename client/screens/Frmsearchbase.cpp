#include "Frmsearchbase.h"

#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

TSearchBaseForm::TSearchBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
}

TSearchBaseForm::~TSearchBaseForm() = default;

TDataSource* TSearchBaseForm::CreateSearch(const char* queryName)
{
    FSearch = CreateClientDataSet(QString(), S("CDSSearch"));
    FSearch->SetQueryName(S(queryName));
    FSearch->SetReadOnly(true);
    TDataSource* source = CreateDataSource(FSearch);
    SetMainDataSource(source);
    return source;
}

void TSearchBaseForm::CreateLinks(std::span<const TLink> links)
{
    for (const TLink& link : links)
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), QLatin1String(link.Name) == QLatin1String("Fiche"));

    FSearchAction = Named<QAction>(S("ASearch"), S("&Zoeken"), this);
    connect(FSearchAction, &QAction::triggered, this, Guarded([this] { RunSearch(); }));
    FCloseAction = Named<QAction>(S("AClose"), S("&Sluiten"), this);
    connect(FCloseAction, &QAction::triggered, this, Guarded([this] { CloseForm(); }));

    FTools = Named<QToolBar>(S("TBLinks"), this);
    for (const TLink& link : links) {
        QAction* action = FTools->addAction(S(link.Name));
        action->setObjectName(S("A") + QString(S(link.Name)).remove(QLatin1Char(' ')));
        connect(action, &QAction::triggered, this, Guarded([this, name = S(link.Name)] {
                    if (FSearch->Active() && !FSearch->IsEmpty())
                        OpenFormLink(name);
                }));
    }
}

void TSearchBaseForm::CreateScreen(QWidget* criteria, TDataSource* source, bool searchIsDefault, QSize size)
{
    auto* opties = new QGroupBox(S("Zoekopties voor tekstvelden"), this);
    FWholeWord = Named<QCheckBox>(S("CBWholeWord"), S("Volledig &woord"), opties);
    FSoundEx = Named<QCheckBox>(S("CBSoundEx"), S("&Klinkt als"), opties);
    Zoekcriteria::ExcludeEachOther(FWholeWord, FSoundEx);
    auto* optiesLayout = new QVBoxLayout(opties);
    optiesLayout->addWidget(FWholeWord);
    optiesLayout->addWidget(FSoundEx);
    optiesLayout->addStretch();

    auto* zoeken = Named<QPushButton>(S("BSearch"), S("&Zoeken"), this);
    if (searchIsDefault)
        zoeken->setDefault(true);
    connect(zoeken, &QPushButton::clicked, FSearchAction, &QAction::trigger);
    connect(FSearchAction, &QAction::changed, zoeken, [this, zoeken] { zoeken->setEnabled(FSearchAction->isEnabled()); });
    auto* sluiten = Named<QPushButton>(S("BClose"), S("&Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, FCloseAction, &QAction::trigger);

    FGrid = Named<TQumoDBgrid>(S("GSearch"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = Guarded([this] {
        if (FSearch->Active() && !FSearch->IsEmpty())
            OpenDefaultFormLink();
    });

    auto* top = new QHBoxLayout();
    top->addWidget(criteria, 1);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(opties);
    rechts->addStretch();
    rechts->addWidget(zoeken);
    rechts->addWidget(sluiten);
    top->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTools);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    resize(size);
}

void TSearchBaseForm::UpdateSearch()
{
    FSearchAction->setEnabled(CriteriaGiven());
}

void TSearchBaseForm::RunSearch()
{
    BeforeSearch();
    FCheckedID = Zoekcriteria::CheckedID(FID);
    FSearch->Close();
    SetParams();
    FSearch->Open();
    if (!FSearch->IsEmpty() && FGrid->isEnabled())
        FGrid->setFocus();
}

QLineEdit* TSearchBaseForm::Edit(QWidget* owner, const char* name, int maxLength)
{
    auto* edit = Named<QLineEdit>(S(name), owner);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void TSearchBaseForm::AddRow(QGridLayout* grid, QWidget* owner, int row, const char* caption, QWidget* field)
{
    auto* label = new QLabel(S(caption), owner);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

QGridLayout* TSearchBaseForm::PersoonRijen(QWidget* page, QLineEdit*& naam, QLineEdit*& voornaam,
                                          TGeboorteCriterium*& geboorte, int idLength, const char* suffix)
{
    naam = Edit(page, "ENaam");
    voornaam = Edit(page, "EVoornaam");
    auto* geboorteLabel = Named<QLabel>(S("LGeboorte"), S("&Geboortedatum") + S(suffix), page);
    geboorte = new TGeboorteCriterium(page, geboorteLabel);
    FID = Edit(page, "EID", idLength);
    auto* grid = new QGridLayout(page);
    AddRow(grid, page, 0, (std::string("N&aam") + suffix).c_str(), naam);
    AddRow(grid, page, 1, (std::string("V&oornaam") + suffix).c_str(), voornaam);
    grid->addWidget(geboorteLabel, 2, 0);
    grid->addLayout(GeboorteRow(geboorte), 2, 1);
    AddRow(grid, page, 3, "&ID", FID);
    return grid;
}

QHBoxLayout* TSearchBaseForm::GeboorteRow(TGeboorteCriterium* geboorte)
{
    auto* row = new QHBoxLayout();
    row->addWidget(geboorte->DEGeboorte());
    row->addWidget(geboorte->EYear());
    row->addWidget(geboorte->CBYearOnly());
    row->addStretch();
    return row;
}
