/*
 * Builds the pupil-record tabs for free fields, IQ tests, education at home and reports, plus a
 * search variant of the first. The shared base constructor runs first and makes FCDS and FDS, on
 * which the derived constructors hang their dataset handlers and bound controls. Opening waits for
 * InitDataModule, which prepares the helper lists and opens FCDS itself only when no master
 * browser drives the tab. AfterOpen then labels the fields and, where a tab has them, hooks the
 * checks and change handlers of single fields. Rules that need several fields or the caption list
 * run in BeforePost, and a refused value is reported through RaiseClientError.
 */
#include "Frmleerlingdossiertabs.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Fichevelden.h"
#include "Vrijveldcaptions.h"
#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Provider names are plain strings handed to CreateClientDataSet, so the compiler cannot catch a
// misspelled one.
constexpr auto cVrijveldenProvider = "DSPLeerlingVrijvelden";
constexpr auto cIQProvider = "DSPLeerlingIQ";
constexpr auto cAfnemerProvider = "DSPSelectIQAfNemer";
constexpr auto cOAHProvider = "DSPLeerlingOnderwijsAanhuis";
constexpr auto cAdressenProvider = "DSPSelectAdressenExtra";
constexpr auto cVerslagProvider = "DSPLeerlingVerslag";
constexpr auto cCLBProvider = "DSPSelectSchoolHoofdstructuur";

// The button gets its owner as parent, which deletes it with the form. The caller still has to
// connect the click and place the button on a toolbar.
QToolButton* VernieuwKnop(QWidget* owner, const char* hint)
{
    auto* knop = Named<QToolButton>(S("BVernieuwBenamingen"), owner);
    knop->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmRefreshCaption))));
    knop->setToolTip(S(hint));
    return knop;
}

// True for dates in July and August of any year: 30 June gives false, 1 July gives true. An empty
// date is invalid and gives false, so an open-ended period is not refused on this ground.
bool InVakantie(const QDate& datum)
{
    return datum.isValid() && (datum.month() == 7 || datum.month() == 8);
}

} // namespace

// The field names follow from the prefix: "LQ" gives LQ_ID, LQ_VERANDERDDOOR and LQ_VERANDERDOP.
// The dataset must exist before its data source, and both before a derived constructor body runs,
// because those bodies bind their controls to FDS. The master key is LL_ID unless the tab names
// another, as education at home does with IU_ID.
TLeerlingDossierTabForm::TLeerlingDossierTabForm(QWidget* parent, const TTab& tab)
    : TQumoDBForm(parent)
{
    SetCaption(S(tab.Caption));
    SetTabCaption(S(tab.TabCaption));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));
    SetRightsKey(S(tab.RightsKey));
    const QString prefix = S(tab.Prefix);
    FCDS = CreateClientDataSet(S(tab.Provider), S(tab.DataSetName));
    FCDS->SetIDField(prefix + S("_ID"));
    FCDS->SetChangedByField(prefix + S("_VERANDERDDOOR"));
    FCDS->SetChangedOnField(prefix + S("_VERANDERDOP"));
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S(tab.MasterKey));
}

// Returns a new helper by value on each call; the controls it makes are bound to FDS, so nothing
// has to be kept between calls.
TFicheEditors TLeerlingDossierTabForm::Velden()
{
    return TFicheEditors(this, FDS);
}

// --- free fields ------------------------------------------------------------------------

TLeerlingVrijveldForm::TLeerlingVrijveldForm(QWidget* parent)
    : TLeerlingDossierTabForm(parent, {"LL Steekkaart Vrije Velden", "Vrije Velden", "TLeerlingVrijveldForm",
                                       cVrijveldenProvider, "CDSLeerlingVrijvelden", "LL"})
{
    FCDS->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        // Numbering starts at 1 because the number is part of the field name: LL_VRIJVELD1 to
        // LL_VRIJVELD10, and LL_VRIJPARAM1_FKP to LL_VRIJPARAM5_FKP below.
        for (int i = 1; i <= 10; ++i)
            dataSet.FieldByName(S("LL_VRIJVELD%1").arg(i))->SetDisplayLabel(S("Vrij veld %1").arg(i));
        for (int i = 1; i <= 5; ++i)
            dataSet.FieldByName(S("LL_VRIJPARAM%1_FKP").arg(i))->SetDisplayLabel(S("Vrije parameter %1").arg(i));
        dataSet.SetDisplayLabels({{"LL_NUMMERPLAAT", "&Kenteken voertuig"}, {"LL_URL", "URL"}});
    };
    // The pupil always has exactly one row.
    Screenrights::NoInsertOrDelete(*this);
    // Both caption lists are only created here. They get their connection in InitDataModule,
    // before SetCaptions first reads them.
    FVeldCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLVVC")));
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLFVC")));

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    QToolButton* vernieuw = VernieuwKnop(this, "Benamingen vrije velden ophalen");
    connect(vernieuw, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    bar->addWidget(vernieuw);

    auto* velden = new QFormLayout;
    for (int i = 1; i <= 10; ++i) {
        auto* editor = Named<TQumoDBEdit>(S("EDVRIJVELD%1").arg(i), this);
        editor->Bind(FDS, S("LL_VRIJVELD%1").arg(i));
        // The object name matters: BeforePost finds this label again as LEVRIJVELD plus the field
        // number, to put its current text in an error message. Renaming it here would leave that
        // lookup with a null pointer.
        auto* label = Named<QLabel>(S("LEVRIJVELD%1").arg(i), S("Vrij veld %1").arg(i), this);
        velden->addRow(label, editor);
    }
    auto* params = new QFormLayout;
    for (int i = 1; i <= 5; ++i) {
        auto* combo = Named<TQumoParamLookupCombo>(S("LCVRIJPARAM%1").arg(i), this);
        // Each combo has its own code list, so combo 3 offers the values of LLVP3 and stores the
        // choice in LL_VRIJPARAM3_FKP.
        combo->SetParamType(S("LLVP%1").arg(i));
        combo->Bind(FDS, S("LL_VRIJPARAM%1_FKP").arg(i));
        auto* label = Named<QLabel>(S("LEPARAM%1").arg(i), S("Vrije parameter %1").arg(i), this);
        params->addRow(label, combo);
    }
    Velden().Edit(params, "LL_NUMMERPLAAT", "EDNummerplaat");
    Velden().Edit(params, "LL_URL", "EDURL");
    auto* vlaggen = new QGridLayout;
    // The ten flags share the integer LL_FLAGS and use bits 1 to 10; bit 0 has no box here. The
    // grid fills downwards, five to a column: bit 7 lands in row 6 % 5 = 1, column 6 / 5 = 1.
    // FVlaggen keeps the boxes in bit order, so index 0 holds bit 1.
    for (int bit = 1; bit <= 10; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVLAG%1").arg(bit), this);
        box->setText(S("Vlag %1").arg(bit));
        box->Bind(FDS, S("LL_FLAGS"), bit);
        vlaggen->addWidget(box, (bit - 1) % 5, (bit - 1) / 5);
        FVlaggen << box;
    }
    auto* boven = new QHBoxLayout;
    boven->addLayout(velden);
    boven->addLayout(params);
    boven->addLayout(vlaggen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(boven);
    layout->addStretch();
}

TLeerlingVrijveldForm::~TLeerlingVrijveldForm() = default;

// The connections come first because SetCaptions opens a caption list. Under a master browser the
// dataset is not opened here, since it then follows the row selected there; without one, nothing
// else in this class would open it.
void TLeerlingVrijveldForm::InitDataModule()
{
    FVeldCaptions->SetConnection(GetConnection());
    FVlagCaptions->SetConnection(GetConnection());
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
    SetCaptions();
}

// Captions are applied again on each show, which also rebuilds the lists that BeforePost reads.
// The work goes through RunUserAction because an event handler has no caller of its own to deal
// with an error.
void TLeerlingVrijveldForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

// Both caches are refreshed before SetCaptions runs, so that the labels and the national number
// rule come from the newly read rows.
void TLeerlingVrijveldForm::VernieuwBenamingen()
{
    FVeldCaptions->RefreshCache();
    FVlagCaptions->RefreshCache();
    SetCaptions();
}

// Besides captioning the controls, this fills gArrCode and gArrExtra, two parallel lists in which
// index i describes one caption row. They are emptied first, because this method runs at start, at
// each show and at each refresh, and would otherwise pile up duplicates and outdated rules. Always
// add to both together, as BeforePost reads them with one index.
void TLeerlingVrijveldForm::SetCaptions()
{
    gArrCode.clear();
    gArrExtra.clear();
    FVeldCaptions->Open();
    // The free texts whose caption row asks for a national number check it
    // before the post.
    for (FVeldCaptions->First(); !FVeldCaptions->Eof(); FVeldCaptions->Next()) {
        gArrCode << FVeldCaptions->FieldByName(S("P_CODE"))->AsString().trimmed();
        gArrExtra << FVeldCaptions->FieldByName(S("P_EXTRA"))->AsString().trimmed();
    }
    Vrijveldcaptions::PasLabelNamenToe(*FVeldCaptions, findChildren<QLabel*>());
    Vrijveldcaptions::PasVlagNummersToe(*FVlagCaptions, FVlaggen);
}

// Checks the free texts that the school has marked as national numbers. A row counts only when its
// extra is exactly "RR" and its code is VELD8, VELD9 or VELD10; the comparison is case-sensitive.
// The rules are those gathered by the last SetCaptions, so a changed caption list takes effect
// here only after that has run again.
void TLeerlingVrijveldForm::BeforePost(TDataSet& dataSet)
{
    for (int i = 0; i < gArrCode.size(); ++i) {
        const QString& code = gArrCode.at(i);
        if (gArrExtra.at(i) != S("RR") || (code != S("VELD8") && code != S("VELD9") && code != S("VELD10")))
            continue;
        // Dropping the four letters of "VELD" leaves the field number: VELD8 gives "8" and so
        // LL_VRIJVELD8, VELD10 gives "10" and so LL_VRIJVELD10.
        const QString nummer = code.mid(4);
        const QString waarde = dataSet.FieldByName(S("LL_VRIJVELD") + nummer)->AsString().trimmed();
        // An empty text, or one of spaces only, passes: the mark makes the field a national number
        // but does not make it mandatory. The trimming serves the check only and does not change
        // the stored value.
        if (waarde.isEmpty())
            continue;
        try {
            // The checker reports a bad number by throwing. The error is raised again with the
            // label's text in front, so that the user can see which of the free fields is meant
            // under the name the school gave it.
            TINSZ::ControleINSZNummerErr(waarde);
        } catch (const Exception& error) {
            auto* label = findChild<QLabel*>(S("LEVRIJVELD") + nummer);
            Qumoutils::RaiseClientError(label->text() + S(" : ") + error.Message());
        }
    }
}

// Differs from its parent only in the window caption. Dataset, controls, rights key and the check
// before posting are the inherited ones, so a change to the parent reaches this form too.
TSearchLeerlingVrijveldForm::TSearchLeerlingVrijveldForm(QWidget* parent)
    : TLeerlingVrijveldForm(parent)
{
    SetCaption(S("Zoeken Leerling Vrije Velden"));
}

// --- IQ tests ----------------------------------------------------------------------------

namespace {

// Runs parallel to cScoreNamen: the same index must hold a field and its label, such as index 6
// with LQ_CHCKWANTITATIEVEINTEL and "Gq". The label loop takes its bound from this array, so a
// score added here without a name there would read past the end of the other. The order is also
// that of the editors on screen.
constexpr const char* cScores[] = {
    "LQ_IQTOTAAL",           "LQ_IQVERBAAL",           "LQ_IQPERFORMANCIEEL",        "LQ_IQCONCENTRATIE",
    "LQ_IQANDERE",           "LQ_CHCVLOEIENDEINTEL",   "LQ_CHCKWANTITATIEVEINTEL",   "LQ_CHCGEKRISTALLISEERDEINTEL",
    "LQ_CHCSCHOOLVORDERINGEN", "LQ_CHCKORTETERMGEHEUGEN", "LQ_CHCVISUELEINFVERW",    "LQ_CHCAUDITIEVEINFVERW",
    "LQ_CHCLANGETERMGEHEUGEN", "LQ_CHCVERWERKINGSSNELHEID", "LQ_CHCREACTIESNELHEID"};
constexpr const char* cScoreNamen[] = {
    "IQ totaal", "IQ verbaal", "IQ performancieel", "IQ concentratie", "IQ andere", "Gf", "Gq", "Gc", "Grw",
    "Gsm", "Gv", "Ga", "Glr", "Gs", "Gt"};

} // namespace

TLeerlingIQTestForm::TLeerlingIQTestForm(QWidget* parent)
    : TLeerlingDossierTabForm(parent, {"LL Steekkaart IQ tests", "IQ Tests", "TLeerlingIQTestForm",
                                       cIQProvider, "CDSLeerlingIQ", "LQ"})
{
    // A new test is tied to the pupil through the LL_ID parameter the dataset itself runs on, so
    // it belongs to the same pupil as the rows already shown. Today's date is filled in only when
    // no date is there yet.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LQ_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        if (dataSet.FieldByName(S("LQ_DATUM"))->IsNull())
            dataSet.FieldByName(S("LQ_DATUM"))->SetAsDate(QDate::currentDate());
    };
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LQ_TYPE_FKP", "Type test"}, {"LQ_AFNEMER_FK", "Afnemer"}, {"LQ_DATUM", "Datum"}});
        for (std::size_t i = 0; i < std::size(cScores); ++i) {
            TField* field = dataSet.FieldByName(S(cScores[i]));
            field->SetDisplayLabel(S(cScoreNamen[i]));
            // Refused as soon as the field takes the value.
            field->OnValidate = [](TField& f) {
                if (!f.IsNull() && f.AsInteger() < 0)
                    Qumoutils::RaiseClientError(S("Het getal mag niet kleiner zijn dan 0"));
            };
        }
        for (int i = 1; i <= 3; ++i)
            dataSet.FieldByName(S("LQ_VRIJVELD%1").arg(i))->SetDisplayLabel(S("Vrij veld %1").arg(i));
        dataSet.FieldByName(S("LQ_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.HideFields({"LQ_ID", "LQ_LEERLING_FK", "LQ_VERANDERDDOOR", "LQ_VERANDERDOP"});
    };
    FAfnemers = CreateClientDataSet(S(cAfnemerProvider), S("CDSAfnemer"));
    FAfnemers->SetReadOnly(true);
    FCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LQVVC")));
    AddReportDef(S("Overzicht tests"), S("oiqtest.arf"), true);
    AddReportDef(S("Fiche test"), S("fiqtest.arf"));
    // The reports receive the pupil's id from this handler and not the id of the selected test.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("LL_ID=%1").arg(FCDS->ParamByName(S("LL_ID"))->Value().toString());
    };

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    QToolButton* vernieuw = VernieuwKnop(this, "Benamingen vrije velden ophalen");
    connect(vernieuw, &QToolButton::clicked, this, Guarded([this] { VernieuwBenamingen(); }));
    bar->addWidget(vernieuw);
    auto* links = new QFormLayout;
    Velden().Code(links, "LQ_TYPE_FKP", "TPIQ", "LCTypeTest");
    auto* afnemer = Named<TQumoLookupEdit>(S("LEAfnemer"), this);
    // The editor shows GC_NAAM but stores GC_ID in LQ_AFNEMER_FK. The list behind it is read-only,
    // so this tab can pick from it but not change it.
    afnemer->SetLookupDataSet(FAfnemers, S("GC_ID"), S("GC_NAAM"));
    afnemer->Bind(FDS, S("LQ_AFNEMER_FK"));
    links->addRow(S("Afnemer"), afnemer);
    Velden().Datum(links, "LQ_DATUM", "EDDatum");
    for (int i = 1; i <= 3; ++i) {
        auto* editor = Named<TQumoDBEdit>(S("EDVrijveld%1").arg(i), this);
        editor->Bind(FDS, S("LQ_VRIJVELD%1").arg(i));
        auto* label = Named<QLabel>(S("LBVrijveld%1").arg(i), S("Vrij veld %1").arg(i), this);
        // The tag links the label to its caption row: SetCaptions compares it with the number in
        // the row's code. A label without a tag keeps its text.
        label->setProperty("tag", i);
        links->addRow(label, editor);
    }
    auto* scores = new QFormLayout;
    // The field name serves as the editor's object name as well, which keeps the names unique
    // without a third parallel list.
    for (const char* score : cScores)
        Velden().Edit(scores, score, score);
    auto* grid = Named<TQumoDBgrid>(S("GRIQ"), this);
    grid->SetDataSource(FDS);
    auto* boven = new QHBoxLayout;
    boven->addLayout(links);
    boven->addLayout(scores);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(boven);
    layout->addWidget(grid, 1);
}

TLeerlingIQTestForm::~TLeerlingIQTestForm() = default;

// The connection is set before SetCaptions opens the caption list, and the list behind the lookup
// is opened before the tests that refer to it.
void TLeerlingIQTestForm::InitDataModule()
{
    FCaptions->SetConnection(GetConnection());
    FAfnemers->Open();
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
    SetCaptions();
}

void TLeerlingIQTestForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { SetCaptions(); });
}

void TLeerlingIQTestForm::VernieuwBenamingen()
{
    FCaptions->RefreshCache();
    SetCaptions();
}

// Matches caption rows to labels by number: a row whose code yields 2 sets the text of the label
// tagged 2. Labels without a matching row keep their present text, and if two rows carry the same
// number the later one wins.
void TLeerlingIQTestForm::SetCaptions()
{
    FCaptions->Open();
    FCaptions->First();
    while (!FCaptions->Eof()) {
        const int tag = Vrijveldcaptions::NummerNaPrefix(FCaptions->FieldByName(S("P_CODE"))->AsString().trimmed());
        // A label without the tag property reads as 0, so the test tag > 0 is needed: without it,
        // a code that yields 0 would overwrite all the untagged captions on the form.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->property("tag").toInt() == tag && tag > 0)
                label->setText(FCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
        FCaptions->Next();
    }
}

// --- education at home ---------------------------------------------------------------------

TLeerlingOnderwijsAanHuisForm::TLeerlingOnderwijsAanHuisForm(QWidget* parent)
    : TLeerlingDossierTabForm(parent, {"Leerling onderwijs aan huis", "Onderwijs aan huis",
                                       "TLeerlingOnderwijsAanHuisForm", cOAHProvider,
                                       "CDSLeerlingOnderwijsAanhuis", "LOH", "IU_ID"})
{
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    FCDS->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDS->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    FAdressen = CreateClientDataSet(S(cAdressenProvider), S("CDSAdressen"));
    FAdressen->SetReadOnly(true);
    // This list feeds the lookup for the kind and is narrowed by the start date in VanChanged. The
    // two lists after it serve only to find default values for a new record, since the combos for
    // those fields load their codes by type.
    FSoorten = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("OAHS")));
    FVervolg = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("OAHV")));
    FVerblijf = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("OAHP")));
    AddReportDef(S("Fiche"), S("foah.arf"), true);
    // The report needs two keys: the enrolment from the dataset's own parameter, and IS_ID from
    // whichever source up the master chain carries it. If there is no such source, or its dataset
    // is closed, IS_ID=-1 is passed, so the parameter is present in either case.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IU_ID=%1").arg(FCDS->ParamByName(S("IU_ID"))->Value().toString());
        TDataSource* is = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
        params << S("IS_ID=%1").arg(is != nullptr && is->DataSet() != nullptr && is->DataSet()->Active()
                                        ? is->DataSet()->FieldByName(S("IS_ID"))->AsString()
                                        : S("-1"));
    };

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* form = new QFormLayout;
    Velden().Datum(form, "LOH_VAN", "EDVan");
    Velden().Datum(form, "LOH_TOT", "EDTot");
    Velden().Edit(form, "LOH_UREN", "EDUren");
    Velden().Edit(form, "LOH_AFSTAND", "EDAfstand");
    Velden().Code(form, "LOH_VERVOLG_FKP", "OAHV", "LCVervolg");
    auto* soort = Named<TQumoLookupEdit>(S("LESoort"), this);
    soort->SetLookupDataSet(FSoorten, S("P_ID"), S("P_OMSCHRIJVING"));
    soort->Bind(FDS, S("LOH_SOORT_FKP"));
    form->addRow(S("Soort"), soort);
    Velden().Code(form, "LOH_VERBLIJFPLAATS_FKP", "OAHP", "LCVerblijfplaats");
    auto* adres = Named<TQumoLookupEdit>(S("LEAdres"), this);
    adres->SetLookupDataSet(FAdressen, S("LA_ID"), S("LA_STRAAT"));
    adres->Bind(FDS, S("LOH_ADRES_FK"));
    form->addRow(S("Adres"), adres);
    auto* opnemen = Named<TQumoDBCheckFlags>(S("CBOpnemen"), this);
    opnemen->setText(S("Opne&men in eerstvolgende OAH zending"));
    // The box is bit 0 of LOH_FLAGS. NewRecord sets the whole field to 0, so a new period starts
    // unticked.
    opnemen->Bind(FDS, S("LOH_FLAGS"), 0);
    form->addRow(QString(), opnemen);
    auto* grid = Named<TQumoDBgrid>(S("GROAH"), this);
    grid->SetDataSource(FDS);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(form);
    layout->addWidget(grid, 1);
}

TLeerlingOnderwijsAanHuisForm::~TLeerlingOnderwijsAanHuisForm() = default;

// The kinds must be open before the periods, because VanChanged does nothing while that list is
// closed. The other two lists need only a connection here; NewRecord asks them for their defaults.
void TLeerlingOnderwijsAanHuisForm::InitDataModule()
{
    FVervolg->SetConnection(GetConnection());
    FVerblijf->SetConnection(GetConnection());
    FSoorten->Open();
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

// The periods hang on the enrolment, but the addresses belong to the pupil. The pupil's source is
// therefore looked up along the master chain by LL_ID instead of using the direct master. If none
// is found, the address list's master is left as it was.
void TLeerlingOnderwijsAanHuisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* leerling = FindDataSourceInChain(master, S("LL_ID"));
    if (leerling != nullptr)
        FAdressen->SetMasterdataSource(leerling, S("LL_ID"));
}

// Runs at each opening of the dataset and hooks the checks on single values, which fire when a
// field takes a value. Rules that compare fields or look at the finished record are in BeforePost.
void TLeerlingOnderwijsAanHuisForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LOH_VAN", "Van"},
                              {"LOH_TOT", "Tot"},
                              {"LOH_UREN", "Aantal uren"},
                              {"LOH_AFSTAND", "Afstand"},
                              {"LOH_VERVOLG_FKP", "Vervolg"},
                              {"LOH_SOORT_FKP", "Soort"},
                              {"LOH_VERBLIJFPLAATS_FKP", "Verblijfplaats"}});
    dataSet.HideFields({"LOH_ID", "LOH_INUIT_FK", "LOH_ADRES_FK", "LOH_FLAGS", "LOH_VERANDERDDOOR", "LOH_VERANDERDOP"});
    dataSet.FieldByName(S("LOH_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("LOH_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Accepts 1 to 4 hours: 0 and 5 are refused, each with its own message. An empty value passes,
    // so the field can be left open or cleared.
    dataSet.FieldByName(S("LOH_UREN"))->OnValidate = [](TField& f) {
        if (f.IsNull())
            return;
        if (f.AsInteger() <= 0)
            Qumoutils::RaiseClientError(S("Het aantal uren moet groter zijn dan nul"));
        if (f.AsInteger() > 4)
            Qumoutils::RaiseClientError(S("Het aantal uren moet kleiner zijn dan 5"));
    };
    // A distance of 0 or less is refused at entry, while empty is allowed. A fraction such as 12.5
    // gets through here and is stopped only in BeforePost.
    dataSet.FieldByName(S("LOH_AFSTAND"))->OnValidate = [](TField& f) {
        if (f.IsNull())
            return;
        if (f.AsFloat() <= 0)
            Qumoutils::RaiseClientError(S("De afstand moet groter zijn dan nul"));
        if (f.AsFloat() > 999)
            Qumoutils::RaiseClientError(S("De afstand moet kleiner zijn dan 999"));
    };
    dataSet.FieldByName(S("LOH_VAN"))->OnChange = [this](TField&) { VanChanged(); };
}

// Fills what a new period needs before the user types: the enrolment key, cleared flags and the
// default codes. The kind is left empty on purpose of order: its default depends on the start
// date, so VanChanged supplies it.
void TLeerlingOnderwijsAanHuisForm::NewRecord(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LOH_INUIT_FK"))->SetValue(FCDS->ParamByName(S("IU_ID"))->Value());
    dataSet.FieldByName(S("LOH_FLAGS"))->SetAsInteger(0);
    // A record can be started while a list has no connection of its own yet; asking for a default
    // needs one, so it is supplied here. A connection that is already set is left alone.
    if (FVervolg->OwnConnection() == nullptr)
        FVervolg->SetConnection(GetConnection());
    if (FVerblijf->OwnConnection() == nullptr)
        FVerblijf->SetConnection(GetConnection());
    // GetDefaultID gives -1 when there is no default. That value must not reach the record, where
    // it would stand as a key, so the field then stays empty.
    if (const qint64 id = FVervolg->GetDefaultID(); id != -1)
        dataSet.FieldByName(S("LOH_VERVOLG_FKP"))->SetAsLargeInt(id);
    if (const qint64 id = FVerblijf->GetDefaultID(); id != -1)
        dataSet.FieldByName(S("LOH_VERBLIJFPLAATS_FKP"))->SetAsLargeInt(id);
}

// Keeps the list of kinds in step with the start date. The range runs from the date to that same
// date, leaving the kinds valid on that one day; clearing the date lifts the filter.
void TLeerlingOnderwijsAanHuisForm::VanChanged()
{
    if (!FSoorten->Active())
        return;
    const QDate van = FCDS->FieldByName(S("LOH_VAN"))->AsDate();
    if (van.isValid())
        FSoorten->SetFilterDates(van, van);
    else
        FSoorten->ClearFilterDates();
    TField* soort = FCDS->FieldByName(S("LOH_SOORT_FKP"));
    // The default is filled in only for a record being inserted whose kind is still empty, so
    // changing the date never replaces a choice already made. Locate searches the filtered list,
    // which means a default that is not valid on the start date is not used.
    if (FCDS->State() == dsInsert && soort->IsNull()) {
        const qint64 standaard = FSoorten->GetDefaultID();
        if (standaard != -1 && FSoorten->Locate(S("P_ID"), standaard))
            soort->SetAsLargeInt(standaard);
    }
}

// Final checks on the whole period; the first one that fails is the one reported. Only the two end
// dates are tested against the holidays, so 20 June to 5 September passes. Equal dates pass too,
// which allows a period of one day, and the order is compared only when both dates are filled in.
void TLeerlingOnderwijsAanHuisForm::BeforePost(TDataSet& dataSet)
{
    const QDate van = dataSet.FieldByName(S("LOH_VAN"))->AsDate();
    const QDate tot = dataSet.FieldByName(S("LOH_TOT"))->AsDate();
    if (InVakantie(tot))
        Qumoutils::RaiseClientError(S("De tot datum mag niet in de vakantie liggen"));
    if (InVakantie(van))
        Qumoutils::RaiseClientError(S("De van datum mag niet in de vakantie liggen"));
    if (van.isValid() && tot.isValid() && van > tot)
        Qumoutils::RaiseClientError(S("De begindatum moet voor de einddatum liggen"));
    TField* afstand = dataSet.FieldByName(S("LOH_AFSTAND"));
    // The cast cuts off the fraction: 12.5 becomes 12 and differs, so it is refused, while 12.0
    // stays equal and passes.
    if (!afstand->IsNull() && afstand->AsFloat() != double(qint64(afstand->AsFloat())))
        Qumoutils::RaiseClientError(S("Afstand mag geen decimalen bevatten."));
}

// --- reports ------------------------------------------------------------------------------

TLeerlingVerslagForm::TLeerlingVerslagForm(QWidget* parent)
    : TLeerlingDossierTabForm(parent, {"LL Steekkaart Verslagen", "Verslagen", "TLeerlingVerslagForm",
                                       cVerslagProvider, "CDSVerslag", "LLV"})
{
    // Makes bit 0 of LLV_FLAGS available as a yes/no column. It is computed from the flags and not
    // entered, so the flags remain the single source.
    FCDS->AddCalcField(S("LLV_UITDISCIMUS"), TFieldType::ftBoolean, 0);
    FCDS->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LLV_UITDISCIMUS"))->SetAsBoolean((dataSet.FieldByName(S("LLV_FLAGS"))->AsInteger() & 1) != 0);
    };
    // Zeroed flags mark a report typed in here as not coming from Discimus, which keeps it
    // editable after it has been posted.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LLV_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S("LLV_FLAGS"))->SetAsInteger(0);
    };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LLV_GELDIGVAN", "Geldig van"},
                                  {"LLV_DATUMONDERTEKENING", "Datum ondertekening"},
                                  {"LLV_IDENTIFICATIE", "Identificatie Creon"},
                                  {"LLV_CLB_FK", "CLB"},
                                  {"LLV_TYPEVERSLAG_FKP", "Type verslag"},
                                  {"LLV_INSCHRIJFNIVEAU_FKP", "Inschrijvingsniveau"},
                                  {"LLV_TYPEBO_FKP", "Type BO"},
                                  {"LLV_OPLEIDINGSVORM_FKP", "Opleidingsvorm"},
                                  {"LLV_UITDISCIMUS", "Uit Discimus"}});
        dataSet.HideFields({"LLV_ID", "LLV_LEERLING_FK", "LLV_FLAGS", "LLV_VERANDERDDOOR", "LLV_VERANDERDOP"});
        dataSet.FieldByName(S("LLV_GELDIGVAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("LLV_DATUMONDERTEKENING"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // A change of start date narrows the report types and a change of level narrows the forms,
        // so both lists fit the record while it is being edited.
        dataSet.FieldByName(S("LLV_GELDIGVAN"))->OnChange = [this](TField&) { FilterTypes(); };
        dataSet.FieldByName(S("LLV_INSCHRIJFNIVEAU_FKP"))->OnChange = [this](TField&) { FilterOpleidingsvormen(); };
        Toestand();
    };
    // The filters were set for the row just left. They are lifted on a move so that the lookups
    // can still find the type and form of the new row, even if those fall outside the earlier
    // filter.
    FCDS->AfterScroll = [this](TDataSet&) {
        Toestand();
        FiltersUit();
    };
    FCDS->AfterInsert = [this](TDataSet&) { Toestand(); };
    FCDS->AfterPost = [this](TDataSet&) { FiltersUit(); };
    OnCanEdit = [this](TQumoDBForm&) { return !UitDiscimus(); };
    FCLBs = CreateClientDataSet(S(cCLBProvider), S("CDSCLB"));
    FCLBs->SetReadOnly(true);
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TLLV")));
    FNiveaus = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLVI")));
    FVormen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("KGOV")));

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* form = new QFormLayout;
    FDiscimusControls << Velden().Edit(form, "LLV_IDENTIFICATIE", "EDIdentificatie");
    FDiscimusControls << Velden().Datum(form, "LLV_GELDIGVAN", "EDGeldigVan");
    FDiscimusControls << Velden().Datum(form, "LLV_DATUMONDERTEKENING", "EDOndertekening");
    // Makes a lookup editor, adds its row to the form and registers it in FDiscimusControls, so
    // Toestand locks it along with the rest. The result is returned for callers that also hook the
    // drop-down. Capturing by reference is fine here because the lambda is used only within this
    // constructor.
    const auto lookup = [&](TDataSet* lijst, const char* id, const char* display, const char* field,
                            const char* name, const char* caption) {
        auto* edit = Named<TQumoLookupEdit>(S(name), this);
        edit->SetLookupDataSet(lijst, S(id), S(display));
        edit->Bind(FDS, S(field));
        form->addRow(S(caption), edit);
        FDiscimusControls << edit;
        return edit;
    };
    lookup(FCLBs, "SC_ID", "SC_NAAM", "LLV_CLB_FK", "LECLB", "CLB");
    auto* typeBO = Velden().Code(form, "LLV_TYPEBO_FKP", "TPBO", "LCTypeBO");
    typeBO->SetExcludedCodes({S("00")});
    FDiscimusControls << typeBO;
    TQumoLookupEdit* vorm = lookup(FVormen, "P_ID", "P_OMSCHRIJVING", "LLV_OPLEIDINGSVORM_FKP", "LEOpleidingsvorm",
                                   "Opleidingsvorm");
    // The filters are set again when a list drops down, because AfterScroll and AfterPost have
    // lifted them and no field need have changed since.
    vorm->OnDropDown = [this](qint64&) { FilterOpleidingsvormen(); };
    lookup(FNiveaus, "P_ID", "P_OMSCHRIJVING", "LLV_INSCHRIJFNIVEAU_FKP", "LEInschrijfniveau", "Inschrijvingsniveau");
    TQumoLookupEdit* type = lookup(FTypes, "P_ID", "P_OMSCHRIJVING", "LLV_TYPEVERSLAG_FKP", "LETypeVerslag",
                                   "Type verslag");
    type->OnDropDown = [this](qint64&) { FilterTypes(); };
    auto* opgeheven = Named<TQumoDBCheckFlags>(S("CBOpgeheven"), this);
    opgeheven->setText(S("Opgeheven"));
    // Bit 1 of LLV_FLAGS, beside bit 0 for the Discimus mark: a value of 3 means both are set, 2
    // only this one.
    opgeheven->Bind(FDS, S("LLV_FLAGS"), 1);
    form->addRow(QString(), opgeheven);
    FDiscimusControls << opgeheven;
    auto* uitDiscimus = Named<TQumoDBCheckFlags>(S("CBUitDiscimus"), this);
    uitDiscimus->setText(S("Uit Discimus"));
    uitDiscimus->Bind(FDS, S("LLV_FLAGS"), 0);
    // Shows the mark only. The box is disabled here and deliberately absent from
    // FDiscimusControls, since Toestand would otherwise enable it for a locally entered report.
    uitDiscimus->setEnabled(false);
    form->addRow(QString(), uitDiscimus);
    auto* grid = Named<TQumoDBgrid>(S("GRVerslag"), this);
    grid->SetDataSource(FDS);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(form);
    layout->addWidget(grid, 1);
}

TLeerlingVerslagForm::~TLeerlingVerslagForm() = default;

// The helper lists are opened before the reports, whose scroll and change handlers filter them and
// look up codes in them. The first list is limited to rows with SC_HOOFDSTRUCTUUR equal to C00.
void TLeerlingVerslagForm::InitDataModule()
{
    FCLBs->Open();
    FCLBs->SetFilter(S("(SC_HOOFDSTRUCTUUR = 'C00')"));
    FCLBs->SetFiltered(true);
    FTypes->Open();
    FNiveaus->Open();
    FVormen->Open();
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

// The dataset must be open and hold a row before the flag can be read; otherwise the answer is
// false. OnCanEdit and Toestand both build on this.
bool TLeerlingVerslagForm::UitDiscimus() const
{
    return FCDS->Active() && !FCDS->IsEmpty() && (FCDS->FieldByName(S("LLV_FLAGS"))->AsInteger() & 1) != 0;
}

// Enables the editors or locks them according to the current row, and refreshes the record actions
// to match. During an insert they are free whatever the flags hold, so a new record can be filled
// in even when the row before it was locked.
void TLeerlingVerslagForm::Toestand()
{
    const bool vrij = !UitDiscimus() || FCDS->State() == dsInsert;
    for (QWidget* control : FDiscimusControls)
        control->setEnabled(vrij);
    UpdateRecordActions();
}

// Limits the report types to those valid on the start date, using that date as both ends of the
// range. The list is closed before the range changes and opened again after it. Without a start
// date, or with the reports closed, all dates are allowed.
void TLeerlingVerslagForm::FilterTypes()
{
    const QDate van = FCDS->Active() ? FCDS->FieldByName(S("LLV_GELDIGVAN"))->AsDate() : QDate();
    FTypes->Close();
    if (van.isValid())
        FTypes->SetFilterDates(van, van);
    else
        FTypes->ClearFilterDates();
    FTypes->Open();
}

// The level decides which forms can be chosen: BAO leaves only code 0, SO leaves everything except
// 0. Any other code, or none, gives an empty filter, which removes the restriction.
void TLeerlingVerslagForm::FilterOpleidingsvormen()
{
    const qint64 niveau = FCDS->Active() ? FCDS->FieldByName(S("LLV_INSCHRIJFNIVEAU_FKP"))->AsLargeInt() : -1;
    const QString code = FNiveaus->CodeFromID(niveau);
    QString filter;
    if (code == S("BAO"))
        filter = S("P_CODE = '0'");
    else if (code == S("SO"))
        filter = S("P_CODE<>'0'");
    FVormen->MaybeApplyFilter(filter);
}

// Lifts both restrictions at once, so the lookups can show rows whose type or form lies outside
// what could be chosen for the record last edited.
void TLeerlingVerslagForm::FiltersUit()
{
    FTypes->ClearFilterDates();
    FVormen->MaybeApplyFilter(QString());
}
