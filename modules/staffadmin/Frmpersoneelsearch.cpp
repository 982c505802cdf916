/*
 * Builds the staff search screen on top of TSearchBaseForm and supplies the two things that are
 * specific to it: when there is something to search for, and how the typed criteria become query
 * parameters. The constructor creates the query first, then the criteria fields, then the screen
 * around them, and finally connects each field to UpdateSearch. SetParams later reads the same
 * fields and fills the parameters of FSearch. The small classes at the end reuse the existing
 * staff tabs under a search caption.
 */
#include "Frmpersoneelsearch.h"

#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr auto cSearchPersoneel = "SearchPersoneel";

// The links to the staff file's tabs: name, class.
constexpr TSearchBaseForm::TLink cLinks[] = {
    {"Fiche", "TSearchPersoneelFicheForm"},
    {"Adressen", "TSearchPersoneelAdresForm"},
    {"Gezin", "TSearchPersoneelGezinForm"},
    {"Dienstverband", "TSearchDienstVerbandForm"},
    {"Opdrachten", "TSearchPersoneelOpdrachtenForm"},
    {"Dienstonderbrekingen", "TSearchPersoneelDOForm"},
    {"Diplomas", "TSearchPersoneelDiplomaForm"},
};

} // namespace

TSearchPersoneelForm::TSearchPersoneelForm(QWidget* parent) : TSearchBaseForm(parent)
{
    SetCaption(S("Zoeken Personeelsleden"));
    SetTabCaption(S("Personeelslid zoeken"));
    SetGroup(S("Zoeken"));

    TDataSource* source = CreateSearch(cSearchPersoneel);
    // Runs after the query opens, because the fields it labels, hides and sizes are looked up in
    // the open result. Sorting on name and then first name is also set here.
    FSearch->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEGEMEENTE", "Geboortegemeente"}});
        // These columns stay in the result for the code but are not shown in the grid.
        dataSet.HideFields({"PS_ID", "PS_RIJKSREGISTERNUMMER"});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const auto& [field, width] : {std::pair{"PS_NAAM", 20}, std::pair{"PS_VOORNAAM", 16},
                                           std::pair{"PS_GEBOORTEDATUM", 12}, std::pair{"PS_STAMBOEKNUMMER", 13},
                                           std::pair{"PS_GEBOORTEGEMEENTE", 20}})
            dataSet.FieldByName(S(field))->SetDisplayWidth(width);
        dataSet.SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
    };
    SetStatusFields({S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_GEBOORTEDATUM"), S("PS_STAMBOEKNUMMER")});

    // The links refer to the tab forms by class name as text, so renaming one of the TSearch...
    // classes means changing its entry in cLinks too.
    CreateLinks(cLinks);

    auto* criteria = new QGroupBox(this);
    FID = Edit(criteria, "EID", 9);
    FNaam = Edit(criteria, "ENaam", 50);
    FVoornaam = Edit(criteria, "EVoornaam", 50);
    auto* geboorteLabel = Named<QLabel>(S("LGeboorte"), S("&Geboortedatum"), criteria);
    FGeboorte = new TGeboorteCriterium(criteria, geboorteLabel);
    auto* grid = new QGridLayout(criteria);
    AddRow(grid, criteria, 0, "ID", FID);
    AddRow(grid, criteria, 1, "N&aam", FNaam);
    AddRow(grid, criteria, 2, "V&oornaam", FVoornaam);
    grid->addWidget(geboorteLabel, 3, 0);
    grid->addLayout(GeboorteRow(FGeboorte), 3, 1);
    grid->setColumnStretch(1, 1);

    // FGrid is used right after this call, and the criteria box must already be filled when it is
    // passed in.
    CreateScreen(criteria, source, false, QSize(760, 520));
    FGrid->SetSearchField(S("PS_NAAM"));

    for (QLineEdit* edit : {FNaam, FVoornaam, FID})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    // Switching between a full date and a year changes the criterion without any typing, so the
    // check box needs its own connection next to OnChange.
    connect(FGeboorte->CBYearOnly(), &QCheckBox::toggled, this, [this] { UpdateSearch(); });
    Zoekcriteria::SearchOnEnter({FID, FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear()}, FSearchAction);
    // Sets the starting state for empty criteria; the connections above react only to later
    // changes.
    UpdateSearch();
}

TSearchPersoneelForm::~TSearchPersoneelForm() = default;

// One filled field is enough. The text is not trimmed, so a single space in the name field already
// counts as a criterion.
bool TSearchPersoneelForm::CriteriaGiven() const
{
    return !FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || !FID->text().isEmpty()
        || FGeboorte->HasValue();
}

// Every parameter is set again for each search, so no criterion from an earlier search lingers.
// Both names share the whole-word and SoundEx choices.
void TSearchPersoneelForm::SetParams()
{
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    TParam* id = FSearch->ParamByName(S("PS_ID"));
    id->Clear();
    // A negative FCheckedID means no id, and the parameter stays null after the Clear above. Zero
    // or more is passed on: 0 is sent as 0, -1 is not sent.
    if (FCheckedID >= 0)
        id->SetValue(FCheckedID);
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
}

// Like the six constructors below, this changes only the caption; loading, editing and rights come
// from the base tab. A separate class is what lets the tab be opened from a search beside the same
// tab opened from a list.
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

// Inherits the renewal and replacement actions of TPersoneelOpdrachtenForm, so a change to those
// also affects assignments opened from a search.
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
