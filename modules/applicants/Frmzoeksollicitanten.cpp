/*
 * Builds two screens around a governing body taken from the master browser: a person search from
 * which a new applicant file can be started, and a selection list of applications fetched on
 * request. Both look for a data source with IM_ID when the master is set and read the id from its
 * current row whenever they need it. In the search, typed criteria become query parameters and can
 * travel on to the new file. In the list, a changed criterion re-enables the fetch, Ophalen puts
 * one of two queries behind the shared data source, and moving to another row takes an open
 * applicant file along.
 */
#include "Frmzoeksollicitanten.h"

#include "Frmsollicitanten.h"
#include "Sollicitantafdruk.h"
#include "Sollicitantregels.h"

#include "Adminprefs.h"
#include "Zoekcriteria.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cSearchPersoneel = "SearchPersoneel";
constexpr auto cOverzichtProvider = "DSPSollicitantenOverzicht";
constexpr auto cMetDiplomaProvider = "DSPSollicitantMetDiploma";
constexpr auto cBewijsProvider = "DSPSelectBekwaamheidsBewijs";
constexpr auto cBrowser = "TSollicitantenBrowseIMForm";
constexpr auto cGeenIMID = "Geen INRICHTENDEMACHT-ID gevonden";
// The data of the filtered print: the list as the screen shows it.
constexpr auto cSelectieData = "Selectie";

// The links of both screens: name, class.
constexpr TSearchBaseForm::TLink cLinks[] = {
    {"Fiche", "TSollicitantenFicheForm"},
    {"Diplomas", "TSollicitantDiplomasForm"},
    {"Werkervaring", "TSollicitantWerkErvaringForm"},
    {"Dienstverbanden", "TDienstVerbandForm"},
};

// Gives the IM_ID of the source's current row, or -1 when there is no source, no data set, a
// closed one or no rows. Nothing is cached, so the answer follows the master when its row changes.
int IMVan(TDataSource* bron)
{
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return -1;
    return ds->FieldByName(QStringLiteral("IM_ID"))->AsInteger();
}

} // namespace

// ------------------------------------------------------------------ search and new applicant

TNieuweSollicitantForm::TNieuweSollicitantForm(QWidget* parent) : TSearchBaseForm(parent)
{
    SetCaption(S("PS Sollicitanten Zoek sollicitant/nieuwe sollicitant"));
    SetTabCaption(S("Zoek sollicitant/Nieuwe sollicitant"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S(cBrowser));
    SetShippedReportFolder(S(":/applicants/reports"));

    TDataSource* source = CreateSearch(cSearchPersoneel);
    // The labels and widths are set after opening, when the columns of the result can be looked up
    // by name, and are applied again on a later open.
    FSearch->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer"},
                                  {"PS_GEBOORTEGEMEENTE", "Geboorteplaats"}});
        dataSet.HideFields({"PS_ID"});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const auto& [field, width] :
             {std::pair{"PS_NAAM", 20}, std::pair{"PS_VOORNAAM", 16}, std::pair{"PS_GEBOORTEDATUM", 12},
              std::pair{"PS_STAMBOEKNUMMER", 13}, std::pair{"PS_RIJKSREGISTERNUMMER", 13},
              std::pair{"PS_GEBOORTEGEMEENTE", 20}})
            dataSet.FieldByName(S(field))->SetDisplayWidth(width);
    };
    SetStatusFields({S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_GEBOORTEDATUM"), S("PS_STAMBOEKNUMMER")});
    CreateLinks(cLinks);

    auto* nieuw = Named<QAction>(S("ANieuweSollicitant"), S("Maak een nieuwe sollicitant"), this);
    connect(nieuw, &QAction::triggered, this, Guarded([this] { MaakNieuweSollicitant(); }));
    FTools->addSeparator();
    FTools->addAction(nieuw);

    auto* paginas = Named<QTabWidget>(S("PCCriteria"), this);
    auto* criteria = new QWidget(paginas);
    // The search knows no id: its edit stays empty and out of sight.
    FID = Edit(criteria, "EID", 9);
    FID->hide();
    FNaam = Edit(criteria, "ENaam", 50);
    FVoornaam = Edit(criteria, "EVoornaam", 50);
    auto* geboorteLabel = Named<QLabel>(S("LGeboorte"), S("&Geboortedatum"), criteria);
    FGeboorte = new TGeboorteCriterium(criteria, geboorteLabel);
    auto* grid = new QGridLayout(criteria);
    AddRow(grid, criteria, 0, "N&aam", FNaam);
    AddRow(grid, criteria, 1, "V&oornaam", FVoornaam);
    grid->addWidget(geboorteLabel, 2, 0);
    grid->addLayout(GeboorteRow(FGeboorte), 2, 1);
    auto* nieuwKnop = Named<QPushButton>(S("BNieuweSollicitant"), S("Maak een nieuwe sollicitant"), criteria);
    // The button triggers the action instead of calling the method, so toolbar and button share
    // one guarded path.
    connect(nieuwKnop, &QPushButton::clicked, nieuw, &QAction::trigger);
    grid->addWidget(nieuwKnop, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    paginas->addTab(criteria, S("&Naam && GeboorteDatum"));

    CreateScreen(paginas, source, false, QSize(800, 560));
    FGrid->SetSearchField(S("PS_NAAM"));

    for (QLineEdit* edit : {FNaam, FVoornaam})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    connect(FGeboorte->CBYearOnly(), &QCheckBox::toggled, this, [this] { UpdateSearch(); });
    Zoekcriteria::SearchOnEnter({FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear()}, FSearchAction);
    // No change signal has come from the empty criteria yet, so the first state is set by hand.
    UpdateSearch();

    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        // Without a current row the print data is asked for person -1; an active but empty search
        // counts as having no row.
        const int psID = FSearch->Active() && !FSearch->IsEmpty() ? FSearch->FieldByName(S("PS_ID"))->AsInteger() : -1;
        Sollicitantafdruk::SchrijfData(*this, dataName, psID, IMID(), Adminprefs::WerkDatum().date(), fileName);
    };
    AddReportDef(S("Sollicitatiefiche"), S("applicants.arf"), true);
}

TNieuweSollicitantForm::~TNieuweSollicitantForm() = default;

// One filled criterion is enough. The names are tested as typed, without trimming, so a single
// space already counts as given.
bool TNieuweSollicitantForm::CriteriaGiven() const
{
    return !FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || FGeboorte->HasValue();
}

void TNieuweSollicitantForm::SetParams()
{
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    // Removes the -1 that MaakNieuweSollicitant may have left in this parameter; otherwise it
    // would go along with the next search on name or birth date.
    FSearch->ParamByName(S("PS_ID"))->Clear();
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
}

void TNieuweSollicitantForm::DoSetMasterBrowser(TDataSource* master)
{
    // The field is assigned before the check, so after a failed attempt it holds null and IMID()
    // answers -1 instead of reading from a previous master. The error comes before the base class
    // is given the new master.
    FIMBron = master ? FindDataSourceWithField(master, S("IM_ID")) : nullptr;
    if (!FIMBron)
        Qumoutils::RaiseClientError(S(cGeenIMID));
    TSearchBaseForm::DoSetMasterBrowser(master);
}

int TNieuweSollicitantForm::IMID() const { return IMVan(FIMBron); }

void TNieuweSollicitantForm::MaakNieuweSollicitant()
{
    // The file follows the search's rows: without a search yet they are
    // none, so it starts from nobody.
    if (!FSearch->Active()) {
        // A search that is already open is left alone, with its rows and its current person; the
        // -1 is used just for opening a closed one.
        FSearch->ParamByName(S("PS_ID"))->SetValue(-1);
        FSearch->Open();
    }
    // DoCreateLinkForm reads this flag while the link form is being made, which is how it tells a
    // new applicant from an ordinary opening of the same "Fiche" link.
    FMaakNieuw = true;
    struct TReset
    {
        // Being a reference, it lets the destructor clear the form's own flag on every way out,
        // also when OpenFormLink throws. A flag left standing would make the next ordinary "Fiche"
        // start a new applicant.
        bool& Vlag;
        ~TReset() { Vlag = false; }
    } reset{FMaakNieuw};
    OpenFormLink(S("Fiche"));
}

void TNieuweSollicitantForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TSearchBaseForm::DoCreateLinkForm(form, link);
    auto* fiche = dynamic_cast<TSollicitantenFicheForm*>(&form);
    // The cast gives null for a form of another class, which then gets no typed values. When just
    // a birth year was entered there is no full date to hand over, so the file receives a null
    // QDate together with the trimmed names.
    if (fiche && FMaakNieuw)
        fiche->SetNieuweSollicitant(FNaam->text().trimmed(), FVoornaam->text().trimmed(),
                                    FGeboorte->YearOnly() ? QDate() : FGeboorte->Date());
}

void TNieuweSollicitantForm::DoOnGetPrintParams(QStringList& params)
{
    // PS_ID is left out altogether when no person is selected, unlike the data file handler, which
    // passes -1 in that case. IM_ID is added in both cases and is -1 when the master has no row.
    if (FSearch->Active() && !FSearch->IsEmpty())
        params << S("PS_ID=%1").arg(FSearch->FieldByName(S("PS_ID"))->AsInteger());
    params << S("IM_ID=%1").arg(IMID());
    TSearchBaseForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------------------ the selection list

TZoekSollicitantenForm::TZoekSollicitantenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Sollicitanten Zoeken naar sollicitanten"));
    SetTabCaption(S("Overzicht sollicitanten"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S(cBrowser));
    SetShippedReportFolder(S(":/applicants/reports"));

    // Both lists get the same calculated fields and handlers from MaakLijst, so one grid can show
    // either. The source starts on FOverzicht, which gives CDSLijst() a data set before the first
    // fetch.
    FOverzicht = MaakLijst(cOverzichtProvider, "CDSSollicitanten");
    FMetDiploma = MaakLijst(cMetDiplomaProvider, "CDSSollicitantMetDiploma");
    FBron = CreateDataSource(FOverzicht);
    SetMainDataSource(FBron);
    FBewijzen = CreateClientDataSet(S(cBewijsProvider), S("CDSSelectBekwaamheidsBewijs"));
    FBewijzen->SetReadOnly(true);
    FNiveaus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DPNI")));
    FNiveaus->SetReadOnly(true);
    FCategorieCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("WSFCC")));
    FCategorieCaptions->SetReadOnly(true);
    for (const TSearchBaseForm::TLink& link : cLinks)
        AddFormLink(S(link.Name), S(link.Name), S(link.FormClass), QLatin1String(link.Name) == QLatin1String("Fiche"));

    auto* criteria = Named<QGroupBox>(S("PNCriteria"), this);
    auto* form = new QFormLayout();
    FWerkdatum = Named<QDateEdit>(S("DEWerkdatum"), criteria);
    FWerkdatum->setCalendarPopup(true);
    // Qt date formats write the month as MM, because mm means minutes there; the field display
    // formats in this file use mm for the month.
    FWerkdatum->setDisplayFormat(S("dd/MM/yyyy"));
    FWerkdatum->setDate(Adminprefs::WerkDatum().date());
    form->addRow(S("&Werkdatum"), FWerkdatum);
    FSolliciteert = Named<QLineEdit>(S("EDSolliciteertVoor"), criteria);
    form->addRow(S("&Soliciteert voor bevat"), FSolliciteert);
    FDiploma = Named<QLineEdit>(S("EDDiploma"), criteria);
    form->addRow(S("&Diploma bevat"), FDiploma);
    FNiveau = Named<TQumoLookupEdit>(S("LUNiveau"), criteria);
    FNiveau->SetLookupDataSet(FNiveaus, S("P_ID"), S("P_OMSCHRIJVING"));
    form->addRow(S("&Niveau"), FNiveau);
    FBewijs = Named<TQumoLookupEdit>(S("LUBekwaamheidsBewijs"), criteria);
    FBewijs->SetLookupDataSet(FBewijzen, S("BB_ID"), S("BB_OMSCHRIJVING"));
    form->addRow(S("&Bekwaamheidsbewijs"), FBewijs);

    auto* boxen = new QGridLayout();
    for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k) {
        // The shortcut of category 10 is its 0, since the 1 is already taken by category 1.
        auto* box = Named<QCheckBox>(S("CBCategorie%1").arg(k),
                                     k == 10 ? S("Categorie 1&0") : S("Categorie &%1").arg(k), criteria);
        // Fills columns of five from top to bottom: category 5 gives row 4, column 0, category 6
        // gives row 0, column 1, and category 10 gives row 4, column 1. An eleventh would land on
        // row 0, column 2, the cell of FDossierOK.
        boxen->addWidget(box, (k - 1) % 5, (k - 1) / 5);
        // The boxes are appended in category order, so category k sits at index k - 1; Ophalen and
        // ApplyCaptions rely on that.
        FCategorieen << box;
        connect(box, &QCheckBox::toggled, this, [this] { Gewijzigd(); });
    }
    FDossierOK = Named<QCheckBox>(S("CBDossierOK"), S("Dossier &OK"), criteria);
    FVoldoet = Named<QCheckBox>(S("CBVoldoet"), S("&Voldoet"), criteria);
    boxen->addWidget(FDossierOK, 0, 2);
    boxen->addWidget(FVoldoet, 1, 2);
    auto* refresh = Named<QPushButton>(S("BRefreshCaptions"), S("Benamingen categorieën ophalen"), criteria);
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshCaptions(); }));
    boxen->addWidget(refresh, 4, 2);

    FOphalen = Named<QAction>(S("AOphalen"), S("&Ophalen"), this);
    connect(FOphalen, &QAction::triggered, this, Guarded([this] { Ophalen(); }));
    auto* ophalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), criteria);
    connect(ophalen, &QPushButton::clicked, FOphalen, &QAction::trigger);
    // The button is a separate widget that merely triggers the action, so it has to copy the
    // enabled state whenever the action changes.
    connect(FOphalen, &QAction::changed, ophalen, [this, ophalen] { ophalen->setEnabled(FOphalen->isEnabled()); });
    boxen->addWidget(ophalen, 3, 2);

    // These signals are connected after the action exists, because Gewijzigd enables it, and after
    // the starting date was filled in, so that the construction itself does not count as a change.
    for (QCheckBox* box : {FDossierOK, FVoldoet})
        connect(box, &QCheckBox::toggled, this, [this] { Gewijzigd(); });
    for (QLineEdit* edit : {FSolliciteert, FDiploma})
        connect(edit, &QLineEdit::textChanged, this, [this] { Gewijzigd(); });
    connect(FWerkdatum, &QDateEdit::dateChanged, this, [this] { Gewijzigd(); });
    FNiveau->OnChange = [this] { Gewijzigd(); };
    FBewijs->OnChange = [this] { Gewijzigd(); };

    auto* criteriaLayout = new QHBoxLayout(criteria);
    criteriaLayout->addLayout(form, 1);
    criteriaLayout->addLayout(boxen, 1);

    auto* links = Named<QToolBar>(S("TBLinks"), this);
    for (const TSearchBaseForm::TLink& link : cLinks) {
        QAction* action = links->addAction(S(link.Name));
        action->setObjectName(S("A") + S(link.Name));
        // The name is copied into the handler, which runs long after the loop has ended. The link
        // needs a current row, so a click on a closed or empty list does nothing.
        connect(action, &QAction::triggered, this, Guarded([this, name = S(link.Name)] {
                    if (CDSLijst()->Active() && !CDSLijst()->IsEmpty())
                        OpenFormLink(name);
                }));
    }

    FGrid = Named<TQumoDBgrid>(S("GRSollicitanten"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FBron);
    FGrid->OnDblClick = Guarded([this] {
        if (CDSLijst()->Active() && !CDSLijst()->IsEmpty())
            OpenDefaultFormLink();
    });

    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        // This data name is answered with the list as fetched, and other names go to
        // Sollicitantafdruk. A list that was never fetched clears the file name, while an open
        // list without rows is still written.
        if (dataName.compare(S(cSelectieData), Qt::CaseInsensitive) == 0) {
            if (!CDSLijst()->Active()) {
                fileName.clear();
                return;
            }
            // A file already present under this name is removed first, so nothing of an earlier
            // print is left when the list is saved.
            QFile::remove(fileName);
            CDSLijst()->SaveToFile(fileName);
            return;
        }
        const int psID =
            CDSLijst()->Active() && !CDSLijst()->IsEmpty() ? CDSLijst()->FieldByName(S("PS_ID"))->AsInteger() : -1;
        // Uses the date chosen on this screen, whereas the search screen, which has no such field,
        // passes the general work date.
        Sollicitantafdruk::SchrijfData(*this, dataName, psID, IMID(), FWerkdatum->date(), fileName);
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(links);
    layout->addWidget(criteria);
    layout->addWidget(FGrid, 1);
    AddReportDef(S("Overzicht selectiebestand"), S("owachtl.arf"), true);
    AddReportDef(S("Overzicht gefilterd selectiebestand"), S("owachtl_filter.arf"));
    AddReportDef(S("Fiche sollicitant"), S("applicants.arf"));
    resize(980, 700);
}

// Makes one of the two read-only lists. The handlers are shared, so both providers must deliver
// the fields they look up by name, such as PS_NAAM, PS_VOORNAAM and WL_FLAGS; a column that one of
// them lacks needs the FindField treatment given to WE_PUBLICATIEDATUM.
TQumoClientDataSet* TZoekSollicitantenForm::MaakLijst(const char* provider, const char* naam)
{
    TQumoClientDataSet* lijst = CreateClientDataSet(S(provider), S(naam));
    lijst->SetReadOnly(true);
    lijst->SetIDField(S("WL_ID"));
    lijst->AddCalcField(S("WL_NaamVoornaam"), TFieldType::ftString, 101);
    lijst->AddCalcField(S("DossierOK"), TFieldType::ftString, 1);
    for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
        lijst->AddCalcField(S("Cat%1").arg(k), TFieldType::ftString, 1);
    lijst->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("WL_NaamVoornaam"))
            ->SetAsString(dataSet.FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString());
        // The flags are read once per row as a 64-bit value. DossierOK and the Cat columns are
        // each derived from one bit of it, which is why WL_FLAGS itself can be hidden from the
        // grid.
        const qint64 flags = dataSet.FieldByName(S("WL_FLAGS"))->AsLargeInt();
        dataSet.FieldByName(S("DossierOK"))
            ->SetAsString(Qumoutils::Boolchars(Sollicitantregels::HeeftBit(flags, Sollicitantregels::DossierOKBit)));
        for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
            dataSet.FieldByName(S("Cat%1").arg(k))
                ->SetAsString(Qumoutils::Boolchars(
                    Sollicitantregels::HeeftBit(flags, Sollicitantregels::CategorieBit(k))));
    };
    lijst->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"WL_NaamVoornaam", "Naam"},
                                  {"WL_INDIENST", "Ooit in dienst? "},
                                  {"PS_GEBOORTEDATUM", "Geboren op"},
                                  {"WL_Gemeente", "Gemeente (Officieel adres)"},
                                  {"WL_DATUMAANMELDING", "Datum aanmelding"},
                                  {"WL_VOLDOET", "Voldoet"},
                                  {"DossierOK", "Dossier OK"},
                                  {"WL_BESCHIKBAARVANAF", "Beschikbaar vanaf"}});
        for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
            dataSet.FieldByName(S("Cat%1").arg(k))->SetDisplayLabel(S("Cat %1").arg(k));
        dataSet.HideFields({"WL_ID", "WL_FLAGS", "PS_ID", "PS_NAAM", "PS_VOORNAAM", "PS_STAMBOEKNUMMER",
                            "PS_GESLACHT", "PA_GEMEENTE_FK", "WE_ID", "IM_ID"});
        for (const char* veld : {"PS_GEBOORTEDATUM", "WL_DATUMAANMELDING", "WL_BESCHIKBAARVANAF"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        // This column is optional: when the opened result does not have it, its label and format
        // are skipped.
        if (TField* publicatie = dataSet.FindField(S("WE_PUBLICATIEDATUM"))) {
            publicatie->SetDisplayLabel(S("Publicatiedatum"));
            publicatie->SetDisplayFormat(S("dd/mm/yyyy"));
        }
        dataSet.FieldByName(S("WL_NaamVoornaam"))->SetDisplayWidth(28);
    };
    lijst->AfterScroll = [this](TDataSet&) { VolgSelectie(); };
    return lijst;
}

// The unchecked cast holds because FBron is given no other data sets than FOverzicht and
// FMetDiploma, in the constructor and in Ophalen. Keep to that when changing what FBron shows.
TQumoClientDataSet* TZoekSollicitantenForm::CDSLijst() const
{
    return static_cast<TQumoClientDataSet*>(FBron->DataSet());
}

// Opens the lookup data for level and certificate; ApplyCaptions opens its own set. The list of
// applications stays closed until Ophalen runs.
void TZoekSollicitantenForm::InitDataModule()
{
    FBewijzen->Open();
    FNiveaus->Open();
    ApplyCaptions();
}

void TZoekSollicitantenForm::DoSetMasterBrowser(TDataSource* master)
{
    FIMBron = master ? FindDataSourceWithField(master, S("IM_ID")) : nullptr;
    // IM_ID is also a parameter of the list query here, so a master without that field is refused
    // before the base class takes it on.
    if (!FIMBron)
        Qumoutils::RaiseClientError(S(cGeenIMID));
    TQumoDBForm::DoSetMasterBrowser(master);
}

int TZoekSollicitantenForm::IMID() const { return IMVan(FIMBron); }

// The first showing reads the work date again, since it may have changed after construction. Later
// showings return early and so keep a date the user picked.
void TZoekSollicitantenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    {
        // Keeps dateChanged from reaching Gewijzigd, as this is no change by the user. The block
        // ends with the braces, before the captions are applied.
        const QSignalBlocker blocker(FWerkdatum);
        FWerkdatum->setDate(Adminprefs::WerkDatum().date());
    }
    RunUserAction([this] { ApplyCaptions(); });
}

void TZoekSollicitantenForm::Gewijzigd()
{
    FGewijzigd = true;
    FOphalen->setEnabled(true);
}

// Turns the criteria into parameters, chooses the list that can answer them, and opens it behind
// FBron. The old rows stay visible until then, because a changed criterion enables the action
// without fetching anything.
void TZoekSollicitantenForm::Ophalen()
{
    QList<int> categorieen;
    for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
        if (FCategorieen.at(k - 1)->isChecked())
            categorieen << k;
    const qint64 masker = Sollicitantregels::FlagMasker(categorieen, FDossierOK->isChecked());
    const QString zoekterm = Sollicitantregels::ZoekTekst(FSolliciteert->text());
    const QString diploma = Sollicitantregels::DiplomaTekst(FDiploma->text());
    const qint64 niveau = FNiveau->GetLookupID();
    const qint64 bewijs = FBewijs->GetLookupID();
    // The choice depends on level, certificate and the diploma text as typed, not on the search
    // pattern made from it.
    TQumoClientDataSet* lijst =
        Sollicitantregels::MetDiploma(niveau, bewijs, FDiploma->text()) ? FMetDiploma : FOverzicht;
    // The list that is not chosen is closed, so at most one of the two holds rows. The chosen one
    // is closed as well before its parameters change, so that Open runs the query with the new
    // values.
    for (TQumoClientDataSet* andere : {FOverzicht, FMetDiploma})
        if (andere != lijst && andere->Active())
            andere->Close();
    lijst->Close();
    lijst->ParamByName(S("IM_ID"))->SetValue(IMID());
    lijst->ParamByName(S("DATUMVAN"))->SetValue(FWerkdatum->date());
    lijst->ParamByName(S("FLAGS"))->SetValue(masker);
    lijst->ParamByName(S("zoekterm"))->SetValue(zoekterm);
    // A pattern of two percent signs has no text between them, so it is reported to the query as
    // having no search term. The diploma pattern below is handled the same way.
    lijst->ParamByName(S("nozoekterm"))->SetValue(Qumoutils::Boolchars(zoekterm == QLatin1String("%%")));
    lijst->ParamByName(S("voldoet"))->SetValue(FVoldoet->isChecked() ? 1 : 0);
    lijst->ParamByName(S("dossierok"))->SetValue(FDossierOK->isChecked() ? 1 : 0);
    if (lijst == FMetDiploma) {
        // Every negative lookup result is passed as -1, while zero and up pass unchanged: -3
        // becomes -1, 0 stays 0 and 12 stays 12.
        lijst->ParamByName(S("niveau"))->SetValue(niveau >= 0 ? niveau : -1);
        lijst->ParamByName(S("bewijs"))->SetValue(bewijs >= 0 ? bewijs : -1);
        lijst->ParamByName(S("zoekdiploma"))->SetValue(diploma);
        lijst->ParamByName(S("nozoekdiploma"))->SetValue(Qumoutils::Boolchars(diploma == QLatin1String("%%")));
    }
    // The source is switched before the list opens, so that CDSLijst(), and through it
    // VolgSelectie, already sees the new list if opening it fires AfterScroll.
    if (FBron->DataSet() != lijst) {
        FBron->SetDataSet(lijst);
        UpdateRecordActions();
    }
    lijst->Open();
    // Reached after a successful open. If Open throws, the action stays enabled and the user can
    // try again with the same criteria.
    FGewijzigd = false;
    FOphalen->setEnabled(false);
}

// Replaces the default box texts with the stored descriptions. It can be repeated, as it opens the
// set just when needed and starts from its first row. A category without a row keeps its text, and
// with two rows for one category the last wins.
void TZoekSollicitantenForm::ApplyCaptions()
{
    if (!FCategorieCaptions->Active())
        FCategorieCaptions->Open();
    for (FCategorieCaptions->First(); !FCategorieCaptions->Eof(); FCategorieCaptions->Next()) {
        const int k = Sollicitantregels::CategorieNummer(FCategorieCaptions->FieldByName(S("P_CODE"))->AsString());
        // A code that gives a number outside the range is passed over, as it has no box; number 3,
        // for instance, sets the box at index 2.
        if (k >= 1 && k <= Sollicitantregels::AantalCategorieen)
            FCategorieen.at(k - 1)->setText(FCategorieCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// The cache is renewed first, because ApplyCaptions does not reload a set that is already open.
void TZoekSollicitantenForm::RefreshCaptions()
{
    FCategorieCaptions->RefreshCache();
    ApplyCaptions();
}

// Runs after each row change of a list and moves the open applicant file to the same application.
// FFiche is a QPointer and turns null when that form is destroyed, so a closed file ends the
// following. With an empty list the file keeps what it showed.
void TZoekSollicitantenForm::VolgSelectie()
{
    TQumoClientDataSet* lijst = CDSLijst();
    if (!FFiche || !lijst->Active() || lijst->IsEmpty())
        return;
    FFiche->ToonSollicitatie(lijst->FieldByName(S("WL_ID"))->AsInteger());
}

void TZoekSollicitantenForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* fiche = dynamic_cast<TSollicitantenFicheForm*>(&form)) {
        FFiche = fiche;
        // The current row was selected before this form existed, so no scroll event will announce
        // it; the new file is brought to it at once.
        VolgSelectie();
    }
}

void TZoekSollicitantenForm::DoOnGetPrintParams(QStringList& params)
{
    // The date goes along as text, day first with two digits for day and month, and is the one on
    // screen now, even if it was changed after the last fetch.
    params << S("DATUMVAN=%1").arg(FWerkdatum->date().toString(S("dd/MM/yyyy")));
    params << S("IM_ID=%1").arg(IMID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
