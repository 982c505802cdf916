#include "Frmpersoneelsearch.h"

#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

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

#include <utility>

namespace {

constexpr auto cSearchPersoneel = "SearchPersoneel";

// The links to the staff file's tabs: name, class.
struct TLink
{
    const char* Name;
    const char* FormClass;
};
constexpr TLink cLinks[] = {
    {"Fiche", "TSearchPersoneelFicheForm"},
    {"Adressen", "TSearchPersoneelAdresForm"},
    {"Gezin", "TSearchPersoneelGezinForm"},
    {"Dienstverband", "TSearchDienstVerbandForm"},
    {"Opdrachten", "TSearchPersoneelOpdrachtenForm"},
    {"Dienstonderbrekingen", "TSearchPersoneelDOForm"},
    {"Diplomas", "TSearchPersoneelDiplomaForm"},
};

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

QLineEdit* Edit(QWidget* owner, const char* name, int maxLength = 0)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(S(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void AddRow(QGridLayout* grid, QWidget* owner, int row, const char* caption, QWidget* field)
{
    auto* label = new QLabel(S(caption), owner);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}

} // namespace

TSearchPersoneelForm::TSearchPersoneelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Zoeken Personeelsleden"));
    SetTabCaption(S("Personeelslid zoeken"));
    SetGroup(S("Zoeken"));

    FSearch = CreateClientDataSet(QString(), S("CDSSearch"));
    FSearch->SetQueryName(S(cSearchPersoneel));
    FSearch->SetReadOnly(true);
    FSearch->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEGEMEENTE", "Geboortegemeente"}});
        dataSet.HideFields({"PS_ID", "PS_RIJKSREGISTERNUMMER"});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const auto& [field, width] : {std::pair{"PS_NAAM", 20}, std::pair{"PS_VOORNAAM", 16},
                                           std::pair{"PS_GEBOORTEDATUM", 12}, std::pair{"PS_STAMBOEKNUMMER", 13},
                                           std::pair{"PS_GEBOORTEGEMEENTE", 20}})
            dataSet.FieldByName(S(field))->SetDisplayWidth(width);
        dataSet.SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
    };
    TDataSource* source = CreateDataSource(FSearch);
    SetMainDataSource(source);
    SetStatusFields({S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_GEBOORTEDATUM"), S("PS_STAMBOEKNUMMER")});

    for (const TLink& link : cLinks)
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), QLatin1String(link.Name) == QLatin1String("Fiche"));

    FSearchAction = new QAction(S("&Zoeken"), this);
    FSearchAction->setObjectName(S("ASearch"));
    connect(FSearchAction, &QAction::triggered, this, Guarded([this] { SearchPersoneel(); }));
    FCloseAction = new QAction(S("&Sluiten"), this);
    FCloseAction->setObjectName(S("AClose"));
    connect(FCloseAction, &QAction::triggered, this, [this] { CloseForm(); });

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBLinks"));
    for (const TLink& link : cLinks) {
        QAction* action = tools->addAction(S(link.Name));
        action->setObjectName(S("A") + S(link.Name));
        connect(action, &QAction::triggered, this, Guarded([this, name = S(link.Name)] {
                    if (FSearch->Active() && !FSearch->IsEmpty())
                        OpenFormLink(name);
                }));
    }

    auto* criteria = new QGroupBox(this);
    FID = Edit(criteria, "EID", 9);
    FNaam = Edit(criteria, "ENaam", 50);
    FVoornaam = Edit(criteria, "EVoornaam", 50);
    auto* geboorteLabel = new QLabel(S("&Geboortedatum"), criteria);
    geboorteLabel->setObjectName(S("LGeboorte"));
    FGeboorte = new TGeboorteCriterium(criteria, geboorteLabel);
    auto* grid = new QGridLayout(criteria);
    AddRow(grid, criteria, 0, "ID", FID);
    AddRow(grid, criteria, 1, "N&aam", FNaam);
    AddRow(grid, criteria, 2, "V&oornaam", FVoornaam);
    grid->addWidget(geboorteLabel, 3, 0);
    auto* geboorte = new QHBoxLayout();
    geboorte->addWidget(FGeboorte->DEGeboorte());
    geboorte->addWidget(FGeboorte->EYear());
    geboorte->addWidget(FGeboorte->CBYearOnly());
    geboorte->addStretch();
    grid->addLayout(geboorte, 3, 1);
    grid->setColumnStretch(1, 1);

    auto* opties = new QGroupBox(S("Zoekopties voor tekstvelden"), this);
    FWholeWord = new QCheckBox(S("Volledig &woord"), opties);
    FWholeWord->setObjectName(S("CBWholeWord"));
    FSoundEx = new QCheckBox(S("&Klinkt als"), opties);
    FSoundEx->setObjectName(S("CBSoundEx"));
    Zoekcriteria::ExcludeEachOther(FWholeWord, FSoundEx);
    auto* optiesLayout = new QVBoxLayout(opties);
    optiesLayout->addWidget(FWholeWord);
    optiesLayout->addWidget(FSoundEx);
    optiesLayout->addStretch();

    auto* zoeken = new QPushButton(S("&Zoeken"), this);
    zoeken->setObjectName(S("BSearch"));
    connect(zoeken, &QPushButton::clicked, FSearchAction, &QAction::trigger);
    connect(FSearchAction, &QAction::changed, zoeken, [this, zoeken] { zoeken->setEnabled(FSearchAction->isEnabled()); });
    auto* sluiten = new QPushButton(S("&Sluiten"), this);
    sluiten->setObjectName(S("BClose"));
    connect(sluiten, &QPushButton::clicked, FCloseAction, &QAction::trigger);

    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GSearch"));
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(source);
    FGrid->SetSearchField(S("PS_NAAM"));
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
    layout->addWidget(tools);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);

    for (QLineEdit* edit : {FNaam, FVoornaam, FID})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    connect(FGeboorte->CBYearOnly(), &QCheckBox::toggled, this, [this] { UpdateSearch(); });
    Zoekcriteria::SearchOnEnter({FID, FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear()}, FSearchAction);
    UpdateSearch();
    resize(760, 520);
}

TSearchPersoneelForm::~TSearchPersoneelForm() = default;

bool TSearchPersoneelForm::CriteriaGiven() const
{
    return !FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || !FID->text().isEmpty()
        || FGeboorte->HasValue();
}

void TSearchPersoneelForm::UpdateSearch()
{
    FSearchAction->setEnabled(CriteriaGiven());
}

void TSearchPersoneelForm::SetParams()
{
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    TParam* id = FSearch->ParamByName(S("PS_ID"));
    id->Clear();
    if (FCheckedID >= 0)
        id->SetValue(FCheckedID);
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
}

void TSearchPersoneelForm::SearchPersoneel()
{
    FCheckedID = Zoekcriteria::CheckedID(FID);
    FSearch->Close();
    SetParams();
    FSearch->Open();
    if (!FSearch->IsEmpty() && FGrid->isEnabled())
        FGrid->setFocus();
}

TSearchPersoneelFicheForm::TSearchPersoneelFicheForm(QWidget* parent) : TPersoneelFicheForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Fiche"));
}

TSearchPersoneelAdresForm::TSearchPersoneelAdresForm(QWidget* parent) : TPersoneelAdresForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Adressen"));
}

TSearchPersoneelGezinForm::TSearchPersoneelGezinForm(QWidget* parent) : TPersoneelGezinForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Gezin"));
}

TSearchDienstVerbandForm::TSearchDienstVerbandForm(QWidget* parent) : TDienstVerbandForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Dienstverband"));
}

TSearchPersoneelOpdrachtenForm::TSearchPersoneelOpdrachtenForm(QWidget* parent) : TPersoneelOpdrachtenForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Opdrachten"));
}

TSearchPersoneelDOForm::TSearchPersoneelDOForm(QWidget* parent) : TPersoneelDOForm(parent)
{
    SetCaption(S("Zoeken Personeelslid Dienstonderbrekingen"));
}

TSearchPersoneelDiplomaForm::TSearchPersoneelDiplomaForm(QWidget* parent) : TPersoneelDiplomaForm(parent)
{
    SetCaption(S("Zoeken personeelslid diplomas"));
}
