/*
 * Edits the course units an institution organises and assigns lecturers to them. FIngericht drives
 * the screen: opening it or moving to another row reloads the lecturers through OpenLectoren and
 * the descriptions beside the look-ups. The list is filtered by the work year, by the chosen
 * semester or not at all, and FFilter remembers the last period used. While a row is edited, its
 * semester fills in the dates and its course unit fills in code and description, and
 * IngerichtBeforePost checks the dates before the row is saved. Lecturers are moved between two
 * lists by FManager, under the HIOID for which FLectoren was opened.
 */
#include "Frmhbostrucingolod.h"

#include "Adminprefs.h"
#include "Frmhbostrucinstellingen.h"
#include "Hbokeuzepaneel.h"
#include "Hbosemesters.h"
#include "Hbostructuur.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cIngerichtProvider = "DSPHBOIngOpleidingsOnderdeel";
constexpr auto cSelectProvider = "DSPSelectHBOOpleidingsOnderdeel";
constexpr auto cLectorenProvider = "DSPHBOPersIngOpleidingsOnderdeel";
constexpr auto cKandidatenProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr int cMidden = 87;

// A label beside a look-up: the description of its row.
QLabel* Omschrijving(QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(S(name), parent);
    return label;
}

} // namespace

THBOStrucIngOpleidingsOnderdeelForm::THBOStrucIngOpleidingsOnderdeelForm(QWidget* parent)
    : THBOLijstFicheForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc BVPK Ingerichte Opleidingsonderdelen"));
    SetTabCaption(S("Ingerichte Opleidingsonderdelen"));
    SetDefaultBrowserForm(S(Frmhbostrucinstellingen::StructuurBrowser));

    // The filter and the row's look-up each have their own semester dataset, so choosing in the
    // one does not move the current row of the other.
    FFilterSemesters = Hbosemesters::MaakSemesters(*this, "CDSFilterSemesters");
    FSemesters = Hbosemesters::MaakSemesters(*this, "CDSSemesters");

    FOnderdelen = CreateClientDataSet(S(cSelectProvider), S("CDSOnderdelen"));
    FOnderdelen->SetReadOnly(true);
    FOnderdelen->ParamByName(S("HOID"))->SetValue(-1);
    FOnderdelen->ParamByName(S("HOPARENT"))->SetValue(-1);
    FOnderdelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}});
    };

    // --- the organised units of the institution
    FIngericht = CreateClientDataSet(S(cIngerichtProvider), S("CDSIngericht"));
    FIngericht->SetIDField(S("HIO_ID"));
    FIngericht->SetChangedByField(S("HIO_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("HIO_VERANDERDOP"));
    // The descriptions shown right after opening are looked up in FOnderdelen, so that list has to
    // be open first, also when linking the master opens the units before InitDataModule runs.
    FIngericht->BeforeOpen = [this](TDataSet&) {
        if (!FOnderdelen->Active())
            FOnderdelen->Open();
    };
    FIngericht->AfterOpen = [this](TDataSet&) { IngerichtAfterOpen(); };
    // Lecturers and descriptions belong to the current unit and are renewed at each move to
    // another row.
    FIngericht->AfterScroll = [this](TDataSet&) {
        OpenLectoren();
        ToonOmschrijvingen();
    };
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        // A new unit gets the institution the list was opened for, taken from the query's own
        // parameter, so it belongs with the rows around it.
        dataSet.FieldByName(S("HIO_INSTELLING_FK"))->SetValue(FIngericht->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("HIO_FLAGS"))->SetAsInteger(0);
    };
    FIngericht->AfterInsert = [this](TDataSet&) { IngerichtAfterInsert(); };
    FIngericht->BeforePost = [this](TDataSet& dataSet) { IngerichtBeforePost(dataSet); };
    FDSIngericht = CreateDataSource(FIngericht);
    // Must come before BuildFiche, whose FicheEdit binds its editors to the main data source.
    SetMainDataSource(FDSIngericht);
    SetMasterKey(FIngericht, S("IS_ID"));

    // --- the lecturers of the current unit and the staff to choose from
    FLectoren = CreateClientDataSet(S(cLectorenProvider), S("CDSLectoren"));
    FLectoren->SetIDField(S("HPI_ID"));
    FLectoren->SetChangedByField(S("HPI_VERANDERDDOOR"));
    FLectoren->SetChangedOnField(S("HPI_VERANDERDOP"));
    FLectoren->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    FLectoren->OnNewRecord = [this](TDataSet& dataSet) {
        // A new lecturer row is tied to the unit for which the list was opened. That is why
        // LectorToevoegen refuses to work while HIOID is below 1.
        dataSet.FieldByName(S("HPI_HBOINGOPLONDERDEEL_FK"))->SetValue(FLectoren->ParamByName(S("HIOID"))->Value());
    };
    FDSLectoren = CreateDataSource(FLectoren);

    FKandidaten = CreateClientDataSet(S(cKandidatenProvider), S("CDSKandidaten"));
    FKandidaten->SetReadOnly(true);
    FKandidaten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
        // The choice panel is made after this handler is set, hence the test for null.
        if (FKeuze != nullptr)
            FKeuze->Links()->SetColumnOrder({S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER")});
    };
    FDSKandidaten = CreateDataSource(FKandidaten);

    // Candidates are the list, the unit's lecturers the selection. Choosing someone stores PS_ID
    // in HPI_PERSONEEL_FK; name, first name and number are copied too, so that the new row has
    // something to show in its three columns.
    FManager->SetListDatasource(FDSKandidaten);
    FManager->SetSelectionDatasource(FDSLectoren);
    FManager->SetUniqueListKey(S("PS_ID"));
    FManager->AddCopyField(S("PS_ID"), S("HPI_PERSONEEL_FK"));
    FManager->AddCopyField(S("PS_NAAM"), S("PS_NAAM"));
    FManager->AddCopyField(S("PS_VOORNAAM"), S("PS_VOORNAAM"));
    FManager->AddCopyField(S("PS_STAMBOEKNUMMER"), S("PS_STAMBOEKNUMMER"));

    // --- controls
    FFilterSemester = Named<TQumoCustomLookupEdit>(S("LUFilterSemester"), this);
    FFilterSemester->SetLookupDataSet(FFilterSemesters, S("P_ID"), S("P_CODE"));
    // Set before InitDataModule chooses the first semester, because that choice has to reach the
    // filter through this handler.
    FFilterSemester->OnChange = [this] { FilterSemesterGekozen(); };
    FToonAlles = Named<QCheckBox>(S("CBToonAlles"), S("Toon alles"), this);
    connect(FToonAlles, &QCheckBox::toggled, this, [this] { RunUserAction([this] { ToonAllesGewijzigd(); }); });
    auto* filterRij = new QHBoxLayout();
    auto* filterLabel = new QLabel(S("Semester"), this);
    filterLabel->setBuddy(FFilterSemester->Editor());
    filterRij->addWidget(filterLabel);
    filterRij->addWidget(FFilterSemester);
    filterRij->addWidget(FToonAlles);
    filterRij->addStretch();

    auto* tools = CreateRecordToolBar(S("TBIngericht"));
    auto* grid = Named<TQumoDBgrid>(S("DBGIngericht"), this);
    grid->SetDataSource(FDSIngericht);

    // The fiche is built before the lecturers' tab, and both after the data sources they bind to.
    FFiche = BuildFiche();
    BouwScherm(filterRij, tools, grid, FFiche, BuildLectoren(), S("Lectoren"), S("PCIngericht"));
}

THBOStrucIngOpleidingsOnderdeelForm::~THBOStrucIngOpleidingsOnderdeelForm() = default;

QWidget* THBOStrucIngOpleidingsOnderdeelForm::BuildFiche()
{
    auto* fiche = Named<QWidget>(S("TSFiche"), this);
    auto* form = new QFormLayout(fiche);
    const auto edit = [this, fiche](const char* name, const char* field) { return FicheEdit(fiche, name, field); };
    const auto rij = [](QWidget* links, QWidget* rechts) {
        auto* layout = new QHBoxLayout();
        layout->addWidget(links);
        layout->addWidget(rechts, 1);
        return layout;
    };
    FCode = edit("EDCode", "HIO_CODE");
    form->addRow(S("Code"), FCode);
    form->addRow(S("Omschrijving"), edit("EDOmschrijving", "HIO_BESCHRIJVING"));

    FSemesterLookup = Named<TQumoLookupEdit>(S("LUSemester"), fiche);
    // The row stores P_ID while the user sees and picks P_CODE; the label beside it shows the full
    // description.
    FSemesterLookup->SetLookupDataSet(FSemesters, S("P_ID"), S("P_CODE"));
    FSemesterLookup->Bind(FDSIngericht, S("HIO_HBOSEMESTER_FKP"));
    FSemesterLookup->OnChange = [this] { ToonOmschrijvingen(); };
    FSemesterOmschrijving = Omschrijving(fiche, "LSemesterOmschrijving");
    form->addRow(S("Semester"), rij(FSemesterLookup, FSemesterOmschrijving));

    FOnderdeelLookup = Named<TQumoLookupEdit>(S("LUOpleidingsonderdeel"), fiche);
    FOnderdeelLookup->SetLookupDataSet(FOnderdelen, S("HO_ID"), S("HO_CODE"));
    FOnderdeelLookup->Bind(FDSIngericht, S("HIO_HBOOPLONDERDEEL_FK"));
    FOnderdeelLookup->OnChange = [this] { ToonOmschrijvingen(); };
    FOnderdeelOmschrijving = Omschrijving(fiche, "LOpleidingsonderdeelOmschrijving");
    form->addRow(S("Opleidingsonderdeel"), rij(FOnderdeelLookup, FOnderdeelOmschrijving));

    // A date with its clear and today buttons.
    const auto datum = [this, fiche, form](const char* name, const char* field, const char* caption) {
        auto* date = Named<TQumoDBDateEdit>(S(name), fiche);
        date->Bind(FDSIngericht, S(field));
        // The buttons are named after their date field: DEStartdatum gets DEStartdatumWissen and
        // DEStartdatumVandaag.
        auto* wissen = Named<QToolButton>(S(name) + S("Wissen"), fiche);
        wissen->setText(S("X"));
        wissen->setToolTip(S("Datum wissen"));
        // The handler keeps field as a bare pointer, which holds because the calls below pass
        // string literals.
        connect(wissen, &QToolButton::clicked, this, Guarded([this, field] {
                    if (FIngericht->Active() && !FIngericht->IsEmpty() && !FIngericht->ReadOnly()) {
                        // Edit is called just when the row is not yet being edited or inserted, so
                        // a new row simply stays in its insert.
                        if (!Bewerkt())
                            FIngericht->Edit();
                        FIngericht->FieldByName(S(field))->Clear();
                    }
                }));
        auto* vandaag = Named<QToolButton>(S(name) + S("Vandaag"), fiche);
        vandaag->setText(S("Vandaag"));
        vandaag->setToolTip(S("Datum van vandaag"));
        connect(vandaag, &QToolButton::clicked, this, Guarded([this, field] {
                    if (FIngericht->Active() && !FIngericht->IsEmpty() && !FIngericht->ReadOnly()) {
                        if (!Bewerkt())
                            FIngericht->Edit();
                        // Today by the computer's clock, not the work date that the semester
                        // choice and the candidates go by.
                        FIngericht->FieldByName(S(field))->SetAsDate(QDate::currentDate());
                    }
                }));
        auto* layout = new QHBoxLayout();
        layout->addWidget(date);
        layout->addWidget(wissen);
        layout->addWidget(vandaag);
        layout->addStretch();
        form->addRow(S(caption), layout);
    };
    datum("DEStartdatum", "HIO_STARTDATUM", "Startdatum");
    datum("DEEinddatum", "HIO_EINDDATUM", "Einddatum");
    form->addRow(S("ECTS Code"), edit("EDECTSCode", "HIO_ECTSCODE"));
    return fiche;
}

QWidget* THBOStrucIngOpleidingsOnderdeelForm::BuildLectoren()
{
    FKeuze = Named<THBOKeuzePaneel>(S("TSLectoren"), this, cMidden, 1, 2);
    FKeuze->SetLijsten(S("Beschikbare lectoren"), FDSKandidaten, S("Gekozen lectoren"), FDSLectoren);
    // A double click does the same as the button: on the left it adds, on the right it removes.
    FKeuze->Links()->OnDblClick = Guarded([this] { LectorToevoegen(); });
    FKeuze->Rechts()->OnDblClick = Guarded([this] { LectorVerwijderen(); });
    FToevoegen = FKeuze->AddKnop("BToevoegen", "Toevoegen", ABMRIGHTARROW);
    FVerwijderen = FKeuze->AddKnop("BVerwijderen", "Verwijderen", ABMLEFTARROW);
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { LectorToevoegen(); }));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { LectorVerwijderen(); }));
    // Which button may be used depends on the current row of both lists and on the state of the
    // lecturers, so each of these events checks the buttons again.
    FDSKandidaten->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSLectoren->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSLectoren->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };
    return FKeuze;
}

// The look-up lists open before the units whose descriptions come from them. The filter comes
// last: by then the units are open, limited to the work year unless everything is shown, and the
// chosen semester can narrow them.
void THBOStrucIngOpleidingsOnderdeelForm::InitDataModule()
{
    FOnderdelen->Open();
    FSemesters->Open();
    FIngericht->Open();
    // The filter's semester list starts on the semester of the work date,
    // which filters the list on it.
    FFilterSemesters->Open();
    const qint64 semester = Hbosemesters::Voorkeuze(*FFilterSemesters, Adminprefs::WerkDatum().date());
    // If no semester fits the work date, nothing is chosen and the list keeps the filter it opened
    // with.
    if (semester > 0)
        FFilterSemester->SetLookupID(semester);
}

void THBOStrucIngOpleidingsOnderdeelForm::DoSetMasterBrowser(TDataSource* master)
{
    // Opened on an institution: every unit it organised.
    if (master != nullptr)
        FToonAlles->setChecked(true);
    // The box is ticked before this call, so if linking the master opens the units,
    // IngerichtAfterOpen already sees it and sets no filter.
    THBOLijstFicheForm::DoSetMasterBrowser(master);
}

void THBOStrucIngOpleidingsOnderdeelForm::IngerichtAfterOpen()
{
    FIngericht->ShowOnlyFields({{"HIO_CODE", "Code"},
                                {"HIO_BESCHRIJVING", "Omschrijving"},
                                {"HIO_STARTDATUM", "Startdatum"},
                                {"HIO_EINDDATUM", "Einddatum"},
                                {"HIO_OPLONDERDEEL", "Opleidingonderdeel"}});
    FIngericht->FieldByName(S("HIO_HBOSEMESTER_FKP"))->SetDisplayLabel(S("Semester"));
    FIngericht->FieldByName(S("HIO_HBOOPLONDERDEEL_FK"))->SetDisplayLabel(S("Opleidingsonderdeel"));
    FIngericht->FieldByName(S("HIO_ECTSCODE"))->SetDisplayLabel(S("ECTS Code"));
    for (const char* datum : {"HIO_STARTDATUM", "HIO_EINDDATUM"})
        FIngericht->FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Both handlers are set after each open. They return at once unless the row is being edited,
    // so plain browsing never overwrites dates, code or description.
    FIngericht->FieldByName(S("HIO_HBOSEMESTER_FKP"))->OnChange = [this](TField&) { SemesterVanRijGewijzigd(); };
    FIngericht->FieldByName(S("HIO_HBOOPLONDERDEEL_FK"))->OnChange = [this](TField&) { OnderdeelVanRijGewijzigd(); };
    // The first filter is the work year. It is kept in FFilter, so ToonAllesGewijzigd can put it
    // back when the box is cleared and no valid semester is chosen.
    if (!FToonAlles->isChecked()) {
        FFilter = Hbostructuur::PeriodeFilter(Adminprefs::StartOfWerkJaar(), Adminprefs::EndOfWerkJaar());
        Filter(FFilter);
    }
    OpenLectoren();
    ToonOmschrijvingen();
}

void THBOStrucIngOpleidingsOnderdeelForm::Filter(const QString& filter)
{
    // Filtering is switched off while the expression changes and on again afterwards, so the new
    // one is applied in a single step. An empty expression leaves it off and shows every row.
    FIngericht->SetFiltered(false);
    FIngericht->SetFilter(filter);
    FIngericht->SetFiltered(!filter.isEmpty());
}

void THBOStrucIngOpleidingsOnderdeelForm::FilterSemesterGekozen()
{
    const qint64 id = FFilterSemester->GetLookupID();
    // -1 means no semester is chosen. With everything shown the choice is ignored too;
    // ToonAllesGewijzigd reads the semester again once the box is cleared.
    if (id == -1 || FToonAlles->isChecked())
        return;
    const Hbosemesters::TPeriode periode = Hbosemesters::Periode(*FFilterSemesters, id);
    // A semester without a valid period leaves the current filter as it was.
    if (!periode.Valid())
        return;
    FFilter = Hbostructuur::PeriodeFilter(periode.Van, periode.Tot);
    Filter(FFilter);
}

void THBOStrucIngOpleidingsOnderdeelForm::ToonAllesGewijzigd()
{
    if (FToonAlles->isChecked()) {
        // Removes the filter from the dataset but leaves FFilter alone, as it may be needed when
        // the box is cleared.
        Filter(QString());
        FFilterSemester->setEnabled(false);
        return;
    }
    FFilterSemester->setEnabled(true);
    // The period is worked out again from the semester shown. If that gives no valid period, the
    // last remembered filter returns.
    const Hbosemesters::TPeriode periode = Hbosemesters::Periode(*FFilterSemesters, FFilterSemester->GetLookupID());
    if (periode.Valid())
        FFilter = Hbostructuur::PeriodeFilter(periode.Van, periode.Tot);
    Filter(FFilter);
}

// Opens the lecturers of the current unit. With no unit, or one still being inserted, the
// parameter becomes -1; the other methods take any value below 1 as a sign that there is no saved
// unit to add lecturers to.
void THBOStrucIngOpleidingsOnderdeelForm::OpenLectoren()
{
    const QVariant id = FIngericht->Active() && !FIngericht->IsEmpty() && FIngericht->State() != dsInsert
                            ? FIngericht->FieldByName(S("HIO_ID"))->Value()
                            : QVariant(-1);
    // Closed before the parameter changes and opened again after, so the rows shown match the new
    // HIOID.
    FLectoren->Close();
    FLectoren->ParamByName(S("HIOID"))->SetValue(id);
    FLectoren->Open();
    UpdateKnoppen();
}

void THBOStrucIngOpleidingsOnderdeelForm::IngerichtAfterInsert()
{
    FIngericht->FieldByName(S("HIO_HBOOPLONDERDEEL_FK"))->Clear();
    FIngericht->FieldByName(S("HIO_ECTSCODE"))->Clear();
    // A new row is filled in on the fiche, so that tab comes to the front with the cursor in the
    // code.
    ToonFiche();
    FCode->setFocus();
}

// Copies the period of the chosen semester into the row's dates, where the user can still change
// them. Without a semester the dates are emptied and the course unit cannot be chosen, because its
// code and description are built from the semester's code.
void THBOStrucIngOpleidingsOnderdeelForm::SemesterVanRijGewijzigd()
{
    if (!Bewerkt())
        return;
    const Hbosemesters::TPeriode periode =
        Hbosemesters::Periode(*FSemesters, FIngericht->FieldByName(S("HIO_HBOSEMESTER_FKP"))->AsLargeInt());
    TField* start = FIngericht->FieldByName(S("HIO_STARTDATUM"));
    TField* einde = FIngericht->FieldByName(S("HIO_EINDDATUM"));
    // The null test stands beside Valid() so that an empty field always takes the clearing branch.
    if (periode.Valid() && !FIngericht->FieldByName(S("HIO_HBOSEMESTER_FKP"))->IsNull()) {
        // A semester may lack one of its two dates; that date then becomes null in the row instead
        // of an invalid one.
        start->SetValue(periode.Van.isValid() ? QVariant(periode.Van) : QVariant());
        einde->SetValue(periode.Tot.isValid() ? QVariant(periode.Tot) : QVariant());
        FOnderdeelLookup->setEnabled(true);
    } else {
        start->Clear();
        einde->Clear();
        FOnderdeelLookup->setEnabled(false);
    }
    ToonOmschrijvingen();
}

// Fills code and description from the chosen course unit, each combined with the code of the row's
// semester by SemesterTekst. Choosing another unit overwrites what was typed in those two fields,
// and clearing the unit empties them.
void THBOStrucIngOpleidingsOnderdeelForm::OnderdeelVanRijGewijzigd()
{
    if (!Bewerkt())
        return;
    TField* onderdeel = FIngericht->FieldByName(S("HIO_HBOOPLONDERDEEL_FK"));
    TField* code = FIngericht->FieldByName(S("HIO_CODE"));
    TField* beschrijving = FIngericht->FieldByName(S("HIO_BESCHRIJVING"));
    // Two fields asked for at once come back as one list in the order of their names: first
    // HO_CODE, then HO_BESCHRIJVING. No matching unit gives a null value.
    const QVariant unit = onderdeel->IsNull()
                              ? QVariant()
                              : FOnderdelen->Lookup(S("HO_ID"), onderdeel->Value(), S("HO_CODE;HO_BESCHRIJVING"));
    if (unit.isNull()) {
        code->Clear();
        beschrijving->Clear();
    } else {
        const QString semester =
            Hbosemesters::Periode(*FSemesters, FIngericht->FieldByName(S("HIO_HBOSEMESTER_FKP"))->AsLargeInt()).Code;
        const QVariantList waarden = unit.toList();
        // value(0) and value(1) give an empty value when the list is too short, where indexing
        // would fail.
        code->SetAsString(Hbostructuur::SemesterTekst(semester, waarden.value(0).toString()));
        beschrijving->SetAsString(Hbostructuur::SemesterTekst(semester, waarden.value(1).toString()));
    }
    ToonOmschrijvingen();
}

// Last step before the row is saved: first the check of the dates, then the text for the list. If
// the check raises an error, the text is not written.
void THBOStrucIngOpleidingsOnderdeelForm::IngerichtBeforePost(TDataSet& dataSet)
{
    TField* semester = dataSet.FieldByName(S("HIO_HBOSEMESTER_FKP"));
    // Without a semester an empty period is passed on; its Valid() goes along, so the check can
    // tell whether there are semester dates to compare with, next to the bounds of the work year.
    const Hbosemesters::TPeriode periode =
        semester->IsNull() ? Hbosemesters::TPeriode{} : Hbosemesters::Periode(*FSemesters, semester->AsLargeInt());
    Hbostructuur::CheckPeriode(dataSet.FieldByName(S("HIO_STARTDATUM"))->AsDate(),
                               dataSet.FieldByName(S("HIO_EINDDATUM"))->AsDate(), periode.Van, periode.Tot,
                               periode.Valid(), Adminprefs::StartOfWerkJaar(), Adminprefs::EndOfWerkJaar());
    const QVariantList unit = FOnderdelen
                                  ->Lookup(S("HO_ID"), dataSet.FieldByName(S("HIO_HBOOPLONDERDEEL_FK"))->Value(),
                                           S("HO_CODE;HO_BESCHRIJVING"))
                                  .toList();
    // HIO_OPLONDERDEEL is the column the list shows for the course unit, so it has to follow
    // HIO_HBOOPLONDERDEEL_FK here. If the unit is not found, both parts are empty strings.
    dataSet.FieldByName(S("HIO_OPLONDERDEEL"))
        ->SetAsString(Hbostructuur::OpleidingsonderdeelTekst(unit.value(0).toString(), unit.value(1).toString()));
}

void THBOStrucIngOpleidingsOnderdeelForm::TweedeTabGetoond()
{
    // After an insert the lecturers may still stand on -1. The base class lets this tab open once
    // the row is no longer being edited, so the id of the saved unit can be taken now.
    if (FLectoren->ParamByName(S("HIOID"))->Value().toInt() < 1)
        OpenLectoren();
    TDataSource* master = MasterBrowserSource();
    TDataSet* instelling = master != nullptr ? master->DataSet() : nullptr;
    if (instelling != nullptr && instelling->Active() && instelling->FindField(S("IS_ID")) != nullptr) {
        // The candidates are read again each time the tab is shown, so they follow the institution
        // and the work date of that moment. Without an active institution dataset the list stays
        // as it is.
        FKandidaten->Close();
        FKandidaten->ParamByName(S("IS_ID"))->SetValue(instelling->FieldByName(S("IS_ID"))->Value());
        FKandidaten->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        FKandidaten->Open();
    }
    UpdateKnoppen();
}

// Reads the look-ups rather than the row's fields, so the text also follows a choice just made
// there. An id of 0 or less, or one that is not found, empties the label.
void THBOStrucIngOpleidingsOnderdeelForm::ToonOmschrijvingen()
{
    const qint64 semester = FSemesterLookup->GetLookupID();
    FSemesterOmschrijving->setText(
        semester > 0 ? FSemesters->Lookup(S("P_ID"), semester, S("P_OMSCHRIJVING")).toString() : QString());
    const qint64 onderdeel = FOnderdeelLookup->GetLookupID();
    FOnderdeelOmschrijving->setText(
        onderdeel > 0 ? FOnderdelen->Lookup(S("HO_ID"), onderdeel, S("HO_BESCHRIJVING")).toString() : QString());
}

void THBOStrucIngOpleidingsOnderdeelForm::LectorToevoegen()
{
    // A double click gets here even when the button is disabled, so the test for a saved unit is
    // repeated.
    if (FLectoren->ParamByName(S("HIOID"))->Value().toInt() < 1)
        return;
    Hbokeuzepaneel::VoegGeselecteerdeToe(*FKeuze->Links(), *FManager);
    UpdateKnoppen();
}

void THBOStrucIngOpleidingsOnderdeelForm::LectorVerwijderen()
{
    FManager->UnSelectCurrent();
    UpdateKnoppen();
}

void THBOStrucIngOpleidingsOnderdeelForm::UpdateKnoppen()
{
    // Opening the lecturers can call this before the buttons are made. FVerwijderen is the last of
    // the two, so once it exists, FToevoegen does too.
    if (FVerwijderen == nullptr)
        return;
    // Both buttons need a saved unit. After that the manager decides, for the current candidate
    // and the current lecturer, whether the move is allowed.
    const bool opRij = FLectoren->Active() && FLectoren->ParamByName(S("HIOID"))->Value().toInt() >= 1;
    FToevoegen->setEnabled(opRij && FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(opRij && FManager->GetAllowUnSelectCurrent());
}
