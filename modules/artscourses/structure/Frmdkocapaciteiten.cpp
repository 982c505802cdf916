/*
 * Two screens about capacities: one to edit them per institution and school year, one to compare
 * them with the pupil numbers. In the first, five look-ups filter the list and five more edit the
 * current row, on shared look-up data sets; while the filter is on, editing and inserting are off.
 * In the second, Tel runs a server job under a job id and opens the result of that job, and
 * whether the result is open decides what the controls allow. It can be filled by the user through
 * Ophalen or by other code through ShowFromWizard.
 */
#include "Frmdkocapaciteiten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cCapaciteitenProvider = "DSPDKOCapaciteiten";
constexpr auto cOptiesProvider = "DSPDKOSelectINGoptieND";
constexpr auto cVakkenProvider = "DSPDKOSelectIngVak";
constexpr auto cResultaatProvider = "DSPDKOAantalLLPerCapaciteit";
constexpr int cJobLeerlingenPerCapaciteit = 453;

qint64 IdOf(TDataSet& dataSet, const char* veld)
{
    // A null field becomes -1, the same value FilterLeegMaken gives an empty look-up, so rows and
    // filter speak of "none" in the same way.
    TField* field = dataSet.FieldByName(S(veld));
    return field->IsNull() ? -1 : field->Value().toLongLong();
}

// The parts of the capacity screen: filter name, capacity field, caption.
struct TDeel
{
    // Also the key: it makes the component names, such as "LUFilterGraad" and "LUGraad", and is
    // what lijstVan and FilterLookup compare with.
    const char* Naam;
    // The capacity's field that the editor look-up is bound to; the filter look-ups are not bound
    // to any field.
    const char* Veld;
    // Caption above the list, with & marking the shortcut letter that jumps to the look-up.
    const char* Filter;
    const char* Editor;
};
// Both rows of look-ups are made from this table. A part added here also needs a branch in
// lijstVan, which otherwise gives it the subjects, and a line in Filter and in the list's
// OnFilterRecord.
const TDeel cDelen[] = {{"Domein", "DKCA_DKODOMEIN_FKP", "&Domein", "Domein"},
                        {"Optie", "DKCA_DKOOPTIE_FKP", "&Optie", "Optie"},
                        {"Studierichting", "DKCA_DKOSTUDIERICHTING_FKP", "&Studierichting", "Studierichting"},
                        {"Graad", "DKCA_DKOGRAAD_FKP", "&Graad", "Graad"},
                        {"Vak", "DKCA_INGVAK_FK", "Va&k", "Vak"}};

} // namespace

// --- TDKOCapaciteitenForm

TDKOCapaciteitenForm::TDKOCapaciteitenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc DKO: Capaciteiten"));
    SetTabCaption(S("Capaciteiten"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FDomeinen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKDO")));
    FDomeinen->SetName(S("CDSDomeinen"));
    FGraden = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKGR")));
    FGraden->SetName(S("CDSGraden"));
    FStudierichtingen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKRI")));
    FStudierichtingen->SetName(S("CDSStudierichtingen"));
    FOpties = CreateClientDataSet(S(cOptiesProvider), S("CDSOpties"));
    FVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    // Subjects whose official subject is valid on the work date.
    FVakken->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // This test works only once the data set is switched to filtered, which DoSetMasterBrowser
        // does after opening it.
        accept = Dbchecks::ValidParamOnDate(Adminprefs::WerkDatum().date(), dataSet.FieldByName(S("OV_BEGINDATUM")),
                                            dataSet.FieldByName(S("OV_EINDDATUM")));
    };

    FCapaciteiten = CreateClientDataSet(S(cCapaciteitenProvider), S("CDSCapaciteiten"));
    FCapaciteiten->SetIDField(S("DKCA_ID"));
    FCapaciteiten->SetChangedByField(S("DKCA_VERANDERDDOOR"));
    FCapaciteiten->SetChangedOnField(S("DKCA_VERANDERDOP"));
    FCapaciteiten->OnNewRecord = [this](TDataSet& dataSet) {
        // A new capacity takes institution and school year from the parameters the list was loaded
        // with, so it belongs to the same selection as the rows around it.
        dataSet.FieldByName(S("DKCA_INSTELLING_FK"))->SetValue(FCapaciteiten->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DKCA_SCHOOLJAAR_FK"))->SetValue(FCapaciteiten->ParamByName(S("SJ_ID"))->Value());
        dataSet.FieldByName(S("DKCA_AANTAL"))->SetValue(0);
    };
    FCapaciteiten->BeforePost = [](TDataSet& dataSet) {
        // The number is checked just before posting, whichever way it was entered; an empty field
        // arrives as 0.
        Dkoaanbodregels::ControleerAantal(dataSet.FieldByName(S("DKCA_AANTAL"))->Value().toLongLong());
    };
    FCapaciteiten->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        Dkoaanbodregels::TCapaciteitFilter c;
        c.Domein = IdOf(dataSet, "DKCA_DKODOMEIN_FKP");
        c.Optie = IdOf(dataSet, "DKCA_DKOOPTIE_FKP");
        c.Studierichting = IdOf(dataSet, "DKCA_DKOSTUDIERICHTING_FKP");
        c.Graad = IdOf(dataSet, "DKCA_DKOGRAAD_FKP");
        c.Vak = IdOf(dataSet, "DKCA_INGVAK_FK");
        // Filter is read from the look-ups again for every row, so no copy of the choice has to be
        // kept up to date; the list only has to be filtered anew after a change.
        accept = Dkoaanbodregels::CapaciteitPast(Filter(), c);
    };
    FCapaciteiten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DOMEIN", "Domein"},
                                  {"OPTIE", "Optie"},
                                  {"GRAAD", "Graad"},
                                  {"STUDIERICHTING", "Studierichting"},
                                  {"VAK", "Vak"},
                                  {"DKCA_AANTAL", "Aantal"}});
        dataSet.HideFields({"DKCA_ID", "DKCA_INSTELLING_FK", "DKCA_SCHOOLJAAR_FK", "DKCA_DKODOMEIN_FKP",
                            "DKCA_DKOOPTIE_FKP", "DKCA_DKOGRAAD_FKP", "DKCA_DKOSTUDIERICHTING_FKP", "DKCA_INGVAK_FK",
                            "DKCA_VERANDERDDOOR", "DKCA_VERANDERDOP"});
    };
    TDataSource* bron = CreateDataSource(FCapaciteiten);
    SetMainDataSource(bron);
    SetMasterKey(FCapaciteiten, S("IS_ID"));
    // No new capacity while the list is filtered.
    OnCanInsert = [this](TQumoDBForm&) { return !FCapaciteiten->Filtered(); };

    // Gives a part's look-up data set and the field it shows. Grades show P_EXTRA where the other
    // code lists show P_OMSCHRIJVING.
    const auto lijstVan = [this](const QString& naam) -> std::pair<TDataSet*, const char*> {
        if (naam == S("Domein"))
            return {FDomeinen, "P_OMSCHRIJVING"};
        if (naam == S("Optie"))
            return {FOpties, "P_OMSCHRIJVING"};
        if (naam == S("Studierichting"))
            return {FStudierichtingen, "P_OMSCHRIJVING"};
        if (naam == S("Graad"))
            return {FGraden, "P_EXTRA"};
        return {FVakken, "IV_NAAMGEBRUIKER"};
    };

    FTitel = Named<QLabel>(S("LTitel"), this);
    FTitel->setText(S("Capaciteiten voor schooljaar %1").arg(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date())));

    // The filters.
    auto* filters = Named<QGroupBox>(S("GBFilters"), S("Filters"), this);
    auto* fl = new QHBoxLayout(filters);
    for (const TDeel& deel : cDelen) {
        auto* lookup = Named<TQumoLookupEdit>(S("LUFilter%1").arg(S(deel.Naam)), filters);
        const auto [lijst, veld] = lijstVan(S(deel.Naam));
        // Organised subjects have their own key IV_ID; the other four lists use P_ID.
        lookup->SetLookupDataSet(lijst, S(lijst == FVakken ? "IV_ID" : "P_ID"), S(veld));
        // Setting an id from code can fire this as well, which is why FilterLeegMaken raises
        // FLeegMaken around its loop.
        lookup->OnChange = [this] { FilterGewijzigd(); };
        auto* label = Buddylabel::Label(S(deel.Filter), lookup->Editor(), filters);
        fl->addWidget(label);
        fl->addWidget(lookup, 1);
        FFilters.append({S(deel.Naam), lookup});
    }
    auto* leeg = Named<QPushButton>(S("BFilterLeegMaken"), S("Filter leeg maken"), filters);
    connect(leeg, &QPushButton::clicked, this, Guarded([this] { FilterLeegMaken(); }));
    fl->addWidget(leeg);

    auto* grid = Schermdelen::Grid(this, "DBGCapaciteiten", bron);

    // The capacity's editors.
    FEditors = Named<QWidget>(S("PEditors"), this);
    auto* ev = new QFormLayout(FEditors);
    for (const TDeel& deel : cDelen) {
        auto* lookup = Named<TQumoLookupEdit>(S("LU%1").arg(S(deel.Naam)), FEditors);
        const auto [lijst, veld] = lijstVan(S(deel.Naam));
        lookup->SetLookupDataSet(lijst, S(lijst == FVakken ? "IV_ID" : "P_ID"), S(veld));
        lookup->Bind(bron, S(deel.Veld));
        ev->addRow(S(deel.Editor), lookup);
        if (S(deel.Naam) == S("Domein")) {
            // The institution's domains only, while the list is open.
            lookup->OnDropDown = [this](qint64&) {
                // FDomeinCodes comes from the institution's flags, read in DoSetMasterBrowser; the
                // filter is built at every opening of the list, so it uses the latest codes.
                FDomeinen->MaybeApplyFilter(Dkoaanbodregels::DomeinFilter(FDomeinCodes));
            };
            // The filter look-up "Domein" uses the same data set, so the restriction goes as soon
            // as the list closes; left on, it would limit the filter's choices too.
            lookup->OnCloseUp = [this] { FDomeinen->MaybeApplyFilter(QString()); };
        } else if (S(deel.Naam) == S("Optie")) {
            lookup->OnDropDown = [this](qint64&) {
                // Options depend on the domain of the current capacity. Without one the error
                // stops the handler before a filter is made from an empty value; with domain 3 the
                // list gets "(DOMEIN_ID=3)".
                if (!FCapaciteiten->Active() || FCapaciteiten->FieldByName(S("DKCA_DKODOMEIN_FKP"))->IsNull())
                    Qumoutils::RaiseClientError(S("Selecteer eerst een domein."));
                FOpties->MaybeApplyFilter(
                    S("(DOMEIN_ID=%1)").arg(FCapaciteiten->FieldByName(S("DKCA_DKODOMEIN_FKP"))->Value().toLongLong()));
            };
            lookup->OnCloseUp = [this] { FOpties->MaybeApplyFilter(QString()); };
        }
    }
    auto* aantal = Schermdelen::Veld<TQumoDBEdit>(FEditors, "EDAantal", bron, "DKCA_AANTAL");
    ev->addRow(S("Aantal"), aantal);

    auto* tools = CreateRecordToolBar(S("TBRecord"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FTitel);
    layout->addWidget(filters);
    layout->addWidget(grid, 1);
    layout->addWidget(FEditors);
}

TQumoLookupEdit* TDKOCapaciteitenForm::FilterLookup(const QString& deel) const
{
    // Finds the look-up by its name in cDelen and gives null for another name. Filter uses the
    // result without a test, so the five names there must stay equal to those in the table.
    for (const auto& [naam, lookup] : FFilters)
        if (naam == deel)
            return lookup;
    return nullptr;
}

Dkoaanbodregels::TCapaciteitFilter TDKOCapaciteitenForm::Filter() const
{
    Dkoaanbodregels::TCapaciteitFilter f;
    f.Domein = FilterLookup(S("Domein"))->GetLookupID();
    f.Optie = FilterLookup(S("Optie"))->GetLookupID();
    f.Studierichting = FilterLookup(S("Studierichting"))->GetLookupID();
    f.Graad = FilterLookup(S("Graad"))->GetLookupID();
    f.Vak = FilterLookup(S("Vak"))->GetLookupID();
    return f;
}

// Switches the editors and then refreshes the record buttons, since OnCanInsert depends on whether
// the list is filtered.
void TDKOCapaciteitenForm::EditorsAan(bool aan)
{
    FEditors->setEnabled(aan);
    UpdateRecordActions();
}

void TDKOCapaciteitenForm::FilterGewijzigd()
{
    if (FLeegMaken)
        return;
    // Any change of the filter closes the editors, even one that empties a look-up. Only
    // FilterLeegMaken opens them again, so clearing the look-ups one by one leaves the list
    // filtered.
    EditorsAan(false);
    if (FCapaciteiten->Active()) {
        // Off and on again, so the rows are tested against the new choice even when the filter was
        // already on.
        FCapaciteiten->SetFiltered(false);
        FCapaciteiten->SetFiltered(true);
    }
    // EditorsAan refreshed the buttons before the filter was switched; this second call lets them
    // follow the new state.
    UpdateRecordActions();
}

void TDKOCapaciteitenForm::FilterLeegMaken()
{
    // Every look-up empties before the filter goes: no filtering in between.
    FLeegMaken = true;
    for (const auto& [naam, lookup] : std::as_const(FFilters))
        lookup->SetLookupID(-1);
    FLeegMaken = false;
    // The filter must be off before EditorsAan runs, because the refresh in there would otherwise
    // still find the list filtered and keep inserting closed.
    FCapaciteiten->SetFiltered(false);
    EditorsAan(true);
}

void TDKOCapaciteitenForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* flags = master ? FindDataSourceWithField(master, S("IS_FLAGS")) : nullptr;
    TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    // Both fields are checked before anything is opened, so an unsuitable master leaves the data
    // sets as they were. Without a master both checks are skipped.
    if (master && !flags)
        Qumoutils::RaiseClientError(S("Interne fout: veld %1 niet gevonden").arg(S("Instelling vlaggen")));
    if (master && !instelling)
        Qumoutils::RaiseClientError(S("Interne fout: veld %1 niet gevonden").arg(S("Instelling ID")));
    if (flags && flags->DataSet())
        FDomeinCodes = Dkocommon::GetIngerichteStudierichtingenInstelling(
            flags->DataSet()->FieldByName(S("IS_FLAGS"))->AsInteger());
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Set before the base takes over the master, so the year is ready when the list is loaded;
    // OnNewRecord copies this value into new rows.
    FCapaciteiten->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(werkdatum));
    FDomeinen->Open();
    // Grades and study directions get the work date as filter dates. The domains do not; they are
    // narrowed to the institution when the editor's list drops down.
    for (TQumoParamClientDataset* codes : {FGraden, FStudierichtingen}) {
        codes->Open();
        codes->SetFilterDates(werkdatum, werkdatum, werkdatum);
    }
    if (instelling) {
        FOpties->SetMasterdataSource(instelling, S("IS_ID"));
        FOpties->Open();
        FVakken->SetMasterdataSource(instelling, S("IS_ID"));
        FVakken->Open();
        // Turns on the date test set up in the constructor, leaving the subjects whose official
        // subject is valid on the work date.
        FVakken->SetFiltered(true);
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TDKOCapaciteitenForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    // An empty message means the work date allows this screen; otherwise the user sees the message
    // and the screen closes.
    const QString melding = Dkoaanbodregels::CapaciteitDatumMelding(Adminprefs::WerkDatum().date());
    if (melding.isEmpty())
        return;
    Qumodlg::MessageDlg(melding, mtInformation, {mbOK}, 0);
    // The form is still inside its creation event, so closing waits for the next turn of the event
    // loop. With the form as context, the call lapses if the form is gone by then.
    QTimer::singleShot(0, this, [this] { close(); });
}

// --- TDKOAantalLLPerCapaciteitForm

TDKOAantalLLPerCapaciteitForm::TDKOAantalLLPerCapaciteitForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Aantal leerlingen per capaciteit"));
    SetTabCaption(S("Leerlingen per capaciteit"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseLeerlingInstellingenForm"));

    FResultaat = Basescreens::NewReadOnlyDataSet(*this, S(cResultaatProvider), S("CDSResultaat"));
    FResultaat->AddCalcField(S("Percentage"), TFieldType::ftLargeint);
    FResultaat->OnCalcFields = [](TDataSet& dataSet) {
        // Calculated per row with the same rule that Vet uses, so the column and the bold rows
        // cannot disagree; empty numbers count as 0.
        dataSet.FieldByName(S("Percentage"))
            ->SetValue(Dkoaanbodregels::Percentage(dataSet.FieldByName(S("AANTAL"))->Value().toLongLong(),
                                                   dataSet.FieldByName(S("CAPACITEIT"))->Value().toLongLong()));
    };
    FResultaat->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DOMEIN", "Domein"},
                                  {"OPTIE", "Optie"},
                                  {"GRAAD", "Graad"},
                                  {"STUDIERICHTING", "Studierichting"},
                                  {"IV_NAAMGEBRUIKER", "Vak"},
                                  {"CAPACITEIT", "Capaciteit"},
                                  {"AANTAL", "Aantal"},
                                  {"Percentage", "Percentage"}});
        dataSet.HideFields({"J_ID", "DKCA_ID"});
    };
    TDataSource* bron = CreateDataSource(FResultaat);
    SetMainDataSource(bron);
    SetReadOnly(true);

    auto* boven = new QHBoxLayout;
    auto* datumLabel = new QLabel(S("Situatie bekijken op:"), this);
    FDatum = Named<QDateTimeEdit>(S("DTDatum"), QDateTime::currentDateTime(), this);
    FDatum->setCalendarPopup(true);
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    datumLabel->setBuddy(FDatum);
    // One action does both jobs: an open result is cleared, a closed one is fetched.
    // StaatBijwerken keeps the captions in step with that.
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] {
        if (FResultaat->Active())
            Leegmaken();
        else
            Ophalen();
    });
    FOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    // The button triggers the action instead of calling Ophalen itself, so both follow the same
    // choice.
    connect(FOphalen, &QPushButton::clicked, FAOphalen, &QAction::trigger);
    auto* drempelLabel = new QLabel(S("Capaciteiten waarvan meer dan"), this);
    FDrempel = Named<QSpinBox>(S("SEPercentage"), this);
    FDrempel->setRange(0, 100);
    drempelLabel->setBuddy(FDrempel);
    // The threshold changes only the font, so repainting is enough and no new count is needed. The
    // grid is created further down, hence the test.
    connect(FDrempel, &QSpinBox::valueChanged, this, [this] {
        if (FGrid)
            FGrid->viewport()->update();
    });
    boven->addWidget(datumLabel);
    boven->addWidget(FDatum);
    boven->addWidget(FOphalen);
    boven->addWidget(drempelLabel);
    boven->addWidget(FDrempel);
    boven->addWidget(new QLabel(S("% gevuld is markeren"), this));
    boven->addStretch(1);

    FGrid = Schermdelen::Grid(this, "DBGResultaat", bron);
    // Reads the values of the row being painted, not of the current record. An empty variant
    // leaves the grid's normal font.
    FGrid->Model().OnGetRowFont = [this](const TGridRow& row) -> QVariant {
        if (!Vet(row.Value(S("AANTAL")).toLongLong(), row.Value(S("CAPACITEIT")).toLongLong()))
            return QVariant();
        QFont font = FGrid->font();
        font.setBold(true);
        return font;
    };

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FGrid, 1);
    StaatBijwerken();
}

bool TDKOAantalLLPerCapaciteitForm::Vet(qint64 aantal, qint64 capaciteit) const
{
    return Dkoaanbodregels::Gemarkeerd(Dkoaanbodregels::Percentage(aantal, capaciteit), FDrempel->value());
}

void TDKOAantalLLPerCapaciteitForm::StaatBijwerken()
{
    // The open result is the only state: while it is there, date and threshold are locked, so the
    // rows keep belonging to the date shown. Filled by ShowFromWizard, both stay locked and the
    // button disappears.
    const bool resultaat = FResultaat->Active();
    const QString tekst = resultaat ? S("Leegmaken") : S("&Ophalen");
    FAOphalen->setText(tekst);
    FOphalen->setText(tekst);
    FDatum->setEnabled(!resultaat && !FVanWizard);
    FDrempel->setEnabled(!resultaat && !FVanWizard);
    FOphalen->setVisible(!FVanWizard);
}

void TDKOAantalLLPerCapaciteitForm::Tel(int instelling, const QDate& datum, const QVariantList& ids)
{
    // One job id for the screen's life, cleaned before every count.
    if (FJobID > 0)
        CleanJob(cJobLeerlingenPerCapaciteit, FJobID, QVariant());
    else
        FJobID = GetJobID();
    // The old result closes before the job runs and opens again with the job id afterwards, so the
    // grid never shows rows of the previous count as new ones.
    FResultaat->Close();
    QVariantList data{instelling, datum};
    // Appends the five ids as separate values, not as one nested list: institution, date, five ids
    // and the closing flag make eight values in a fixed order.
    data << ids;
    data << true;
    ExecuteJob(cJobLeerlingenPerCapaciteit, FJobID, CreateJobData(data));
    FResultaat->ParamByName(S("JobID"))->SetValue(FJobID);
    FResultaat->Open();
    FResultaat->First();
}

void TDKOAantalLLPerCapaciteitForm::Ophalen()
{
    if (!FDatum->dateTime().isValid())
        return;
    // The five -1 values take the places where ShowFromWizard passes domain, option, grade, study
    // direction and subject, in that order.
    Tel(FInstelling, FDatum->date(), {-1, -1, -1, -1, -1});
    // A count without rows is closed again, so StaatBijwerken treats it as no result and the user
    // can pick another date at once.
    if (FResultaat->IsEmpty())
        FResultaat->Close();
    StaatBijwerken();
}

void TDKOAantalLLPerCapaciteitForm::Leegmaken()
{
    FResultaat->Close();
    // The job's data is cleaned up but FJobID is kept, so the next count uses the same number.
    if (FJobID > 0)
        CleanJob(cJobLeerlingenPerCapaciteit, FJobID, QVariant());
    StaatBijwerken();
}

void TDKOAantalLLPerCapaciteitForm::ShowFromWizard(const QDate& calcDate, int percent, int isID, int domeinID,
                                                   int optieID, int graadID, int studierichtingID, int ingVakID)
{
    Q_UNUSED(percent);
    // Set before StaatBijwerken runs at the end, which locks the fields and hides the button on
    // account of it.
    FVanWizard = true;
    FInstelling = isID;
    // The threshold goes to the top of its range, whatever percentage the caller passes.
    FDrempel->setValue(100);
    FDatum->setDate(calcDate);
    // Grade comes before study direction here, unlike in cDelen, where it is the other way round.
    // An empty result stays open after this call, and CapaciteitOK accepts it.
    Tel(isID, calcDate, {domeinID, optieID, graadID, studierichtingID, ingVakID});
    StaatBijwerken();
}

bool TDKOAantalLLPerCapaciteitForm::CapaciteitOK() const
{
    // No result or no rows means there is no capacity to exceed, so the answer is yes.
    if (!FResultaat->Active() || FResultaat->IsEmpty())
        return true;
    // From the current row to the end.
    QList<std::pair<qint64, qint64>> rijen;
    // Tel leaves the data set on the first row, so right after a count the loop covers every row.
    // The bookmark brings the user's row back afterwards.
    const TBookmark plaats = FResultaat->GetBookmark();
    FResultaat->DisableControls();
    for (; !FResultaat->Eof(); FResultaat->Next())
        rijen.append({FResultaat->FieldByName(S("AANTAL"))->Value().toLongLong(),
                      FResultaat->FieldByName(S("CAPACITEIT"))->Value().toLongLong()});
    // Back to the old row before the controls are switched on, so the grid does not show the walk
    // through the rows.
    FResultaat->GotoBookmark(plaats);
    FResultaat->EnableControls();
    return Dkoaanbodregels::CapaciteitOK(rijen);
}

void TDKOAantalLLPerCapaciteitForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Takes the institution for Ophalen from the master's current row. Without a master, or with a
    // closed one, FInstelling keeps its earlier value, such as the one ShowFromWizard gave.
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr)
        if (instelling->DataSet() && instelling->DataSet()->Active())
            FInstelling = instelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
}
