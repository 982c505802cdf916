#include "Frmlesverdelingdetails.h"

#include "Adminprefs.h"
#include "Dlghidecolumns.h"
#include "Dlgmatchlesverdelinggroepen.h"
#include "Frmselectlesverdeling.h"
#include "exchange/Dlgedtlesverdelingexport.h"
#include "exchange/Dlglesverdelingimportunivido.h"
#include "Iniutils.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Searchcontrol.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

constexpr auto cVergrendeld = "De lesverdeling is vergrendeld: ze kan niet gewijzigd worden.";

constexpr TKolomDef cCatalogus[] = {
    {"Instelling", 0, 5, "Instelling"},
    {"Instelling omschrijving", 1, 80, "Instelling"},
    {"VP", 0, 3, "vestigingsplaats"},
    {"Vestigingsplaats", 1, 80, "vestigingsplaats"},
    {"Personeelslid", 0, 5, "personeelslid"},
    {"Personeelslid omschrijving", 1, 101, "personeelslid"},
    {"Teller", 2, 5, "UrenTeller"},
    {"Niet getelde uren", 3, 5, "UrenExtra"},
    {"Plage uren", 3, 5, "UrenPlage"},
    {"Noemer", 2, 5, "UrenNoemer"},
    {"Off.vak", 0, 8, "offvak"},
    {"Officieel vak omschrijving", 1, 80, "offvak"},
    {"Ing.vak", 0, 8, "ingvak"},
    {"Ingericht vak omschrijving", 1, 80, "ingvak"},
    {"Leerjaar", 0, 10, "Leerjaar"},
    {"Leerjaar omschrijving", 1, 40, "Leerjaar"},
    {"Graad", 0, 10, "Graad"},
    {"Graad omschrijving", 1, 40, "Graad"},
    {"Rubricering", 0, 10, "Rubricering"},
    {"Rubricering omschrijving", 1, 50, "Rubricering"},
    {"Groep omschrijving", 4, 1024, "GroepOmschrijving"},
    {"Groep type", 4, 30, "GroepTypeDisplay"},
    {"Ond.vorm", 0, 10, "Onderwijsvorm"},
    {"Onderwijsvorm", 1, 75, "Onderwijsvorm"},
    {"Soort uur", 0, 10, "LLLesuur"},
    {"Soort uur omschrijving", 1, 1024, "LLLesuur"},
    {"Titularis", 0, 5, "titularis"},
    {"Titularis omschrijving", 1, 101, "titularis"},
    {"Co-les", 5, 2, "coleerkracht"},
    {"Co-opdracht titularis", 4, 101, "coopdrachttitularis"},
    {"Co-opdracht leerkracht", 4, 101, "coopdrachtleerkracht"},
    {"ATO", 0, 10, "AdmToestand"},
    {"Administratieve toestand omschrijving", 1, 75, "AdmToestand"},
    {"Opmerking", 6, 3, "OpmerkingAanwezig"},
};

} // namespace

namespace Frmlesverdelingdetails {

QStringList DefaultKolommen()
{
    return {S("Instelling omschrijving,150"), S("Vestigingsplaats,120"), S("Personeelslid omschrijving,120"),
            S("Teller,60"), S("Noemer,60"), S("Niet getelde uren,100"), S("Plage uren,100"),
            S("Ingericht vak omschrijving,120"), S("Lesdag,100"), S("Van uur,60"), S("Tot uur,60"),
            S("Van datum,60"), S("Tot datum,60"), S("Leerjaar,50"), S("Graad,50"), S("Rubricering,50"),
            S("Groep type,60"), S("Groep omschrijving,120"), S("Lokaal omschrijving,120"), S("Ond.vorm,70"),
            S("Soort uur,60"), S("Titularis omschrijving,120"), S("ATO,50"), S("Opmerking,120"), S("Co-les,3")};
}

} // namespace Frmlesverdelingdetails

// ---------------------------------------------------------------------------

TLesverdelingSimulatieForm::TLesverdelingSimulatieForm(QWidget* parent) : TLesverdelingBasisForm(parent, true)
{
    SetCaption(S("Lesverdeling simulatie"));
    SetTabCaption(S("Lesverdeling simulatie"));
    // A locked simulation takes no changes; the screen's own writes pass.
    const auto weiger = [this](TDataSet&) {
        if (Versleuteld() && !FSavingSimulatie)
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSLesVerdeling->BeforeInsert = weiger;
    CDSLesVerdeling->BeforeEdit = weiger;
    CDSLesVerdeling->BeforeDelete = weiger;
    CDSSelectTitularis = CreateClientDataSet(QString(), S("CDSSelectTitularis"));
    CDSSelectSoortUur = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("SOUR")));
    CDSSelectSoortUur->Sort(S("P_Code"));

    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld() && FToonDetails->Count() > 0 && CurrentDetail(); };
    OnCanInsert = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Versleuteld(); };

    for (const auto& [naam, bestand] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Algemeen lessenrooster", "LV_AlgLessenRooster.arf"},
             {"Overzicht uren per soort", "LV_OLKN.arf"},
             {"Opdrachten van personeelslid", "LV_OpdrachtPers.arf"},
             {"Opdrachten van personeelslid per soort uur", "LV_LKO.arf"},
             {"Opdrachten van personeelslid per soort uur alle personeelsleden", "LV_LKOAP.arf"},
             {"Lesverdeling alle klassen", "LV_Klas.arf"},
             {"Opdrachten alle personeelsleden", "LV_OpdrachtPersalle.arf"},
             {"Opdrachten personeelslid per soort uur alle actieve lesverdelingen", "PSLV_LKO.arf"}})
        AddReportDef(S(naam), S(bestand));

    MaakKolommen();
    MaakFilters();
    MaakSchermdelen();
    BouwKolommen(Frmlesverdelingdetails::DefaultKolommen(), {S("Personeelslid omschrijving")});
    // Until the settings are read, the sort key is a column of its own.
    FSortKolommen->Clear();
    FSortKolommen->AddKolom(FDefaultSortKolom.get());
    FISID = -1;
    FVPID = -1;
    UpdateActions();
}

// Owns: the filters and the default sort key that the shared lists point to.
TLesverdelingSimulatieForm::~TLesverdelingSimulatieForm()
{
    SilenceData();
    FSortKolommen->Clear();
    FFilterList->Clear();
}

void TLesverdelingSimulatieForm::LesverdelingGeopend()
{
    CDSSelectTitularis->LoadFromPacket(FDM->CDSLookupPersoneel()->ToPacket());
    SetCaption(S("Lesverdeling simulatie : ") + FDM->Title());
}

void TLesverdelingSimulatieForm::UpdateActions()
{
    TLesverdelingBasisForm::UpdateActions();
    if (ALijsten)
        ALijsten->setEnabled(CDSLesVerdeling->Active() && PCLesverdeling && PCLesverdeling->currentIndex() == 0);
}

void TLesverdelingSimulatieForm::LeegFilterEdits()
{
    for (TQumoLookupEdit* edit : {LEGraad, LEJaar, LEOnderwijsVorm, LEKlas, LEVak, LEPersoneel, LEinstelling,
                                  LEVestigingsplaats}) {
        edit->blockSignals(true);
        const auto onChange = std::move(edit->OnChange);
        edit->OnChange = nullptr;
        edit->SetLookupID(-1);
        edit->OnChange = onChange;
        edit->blockSignals(false);
    }
    const auto onChange = std::move(SEOffVak->OnChange);
    SEOffVak->OnChange = nullptr;
    SEOffVak->SetLookupID(-1);
    SEOffVak->OnChange = onChange;
}

void TLesverdelingSimulatieForm::MaakKolommen()
{
    MaakCatalogus(cCatalogus);
    FDefaultSortKolom = std::make_unique<TLVRefDescrKolom>(S("Personeelslid"), S("personeelslid"), 101);
}

void TLesverdelingSimulatieForm::MaakFilters()
{
    FFilterPersoneel = std::make_unique<TLVFilterPersoneel>(S("Personeel"), S("PersoneelsLid"), 10);
    FFilterKlas = std::make_unique<TLVFilterKlas>(S("Klas"), S("Klas"), 10);
    FFilterPersIngevuld = std::make_unique<TLVFilterToegekend>(S("Personeel"), S("Personeelslid"), 10);
    FFilterPersIngevuld->SetKeepKolom(true);
    FFilterTitIngevuld = std::make_unique<TLVFilterToegekend>(S("Titularis"), S("Titularis"), 10);
    FFilterTitIngevuld->SetKeepKolom(true);
    FFilterVak = std::make_unique<TLVFilterReference>(S("Vak"), S("IngVak"), 10);
    FFilterOndVorm = std::make_unique<TLVFilterReference>(S("Ond.vorm"), S("Onderwijsvorm"), 10);
    FFilterJaar = std::make_unique<TLVFilterReference>(S("Jaar"), S("Leerjaar"), 10);
    FFilterGraad = std::make_unique<TLVFilterReference>(S("Graad"), S("Graad"), 10);
    FFilterInstelling = std::make_unique<TLVFilterReference>(S("Instelling"), S("Instelling"), 10);
    FFilterVestigingsplaats = std::make_unique<TLVFilterReference>(S("Vestigingsplaats"), S("Vestigingsplaats"), 10);
    FFilterOffVak = std::make_unique<TLVFilterReference>(S("Officieel vak"), S("OffVak"), 10);
}

void TLesverdelingSimulatieForm::MaakSchermdelen()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBSimulatie"));
    layout->addWidget(tools);

    const auto actie = [this, tools](const char* naam, const char* caption, TAdminBitmapType glyph,
                                     std::function<void()> handler) {
        auto* a = new QAction(Glyph(glyph), S(caption), this);
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
        tools->addAction(a);
        return a;
    };
    AFilterLeegmaken = actie("AFilterLeegmaken", "Filters &leegmaken", abmClearFilter, [this] { FilterLeegmaken(); });
    AFilter = actie("AFilter", "&Filters", ABMFILTER, [this] { PTop->setVisible(!PTop->isVisible()); });
    ABewaren = actie("ABewarenSimulatie", "Sim&ulatie bewaren", abmSave, [this] {
        SaveSimulatie();
        UpdateActions();
    });
    ALijsten = new QAction(S("Lijsten"), this);
    ALijsten->setObjectName(S("ALijsten"));
    tools->addAction(ALijsten);
    tools->addSeparator();
    tools->addActions(RecordActions());

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    MaakFilterPaneel(PTop);
    PTop->hide();
    layout->addWidget(PTop);

    PCLesverdeling = new QTabWidget(this);
    PCLesverdeling->setObjectName(S("PCLesverdeling"));
    layout->addWidget(PCLesverdeling, 1);

    auto* simulatie = new QSplitter(Qt::Vertical, PCLesverdeling);
    simulatie->setObjectName(S("TSSimulatie"));
    MaakGrid(simulatie);

    PMLijnen = new QMenu(GDetails);
    PMLijnen->setObjectName(S("PMLijnen"));
    for (const char* caption : {"&Lijn kopiëren", "Uitsplitsen volgens volume", "Uitsplitsen volgens groepen",
                                "&Personeelslid vervangen", "Co-leerkracht lijn maken", "Ga naar co-opdracht lijn"})
        PMLijnen->addAction(S(caption))->setEnabled(false);
    PMLijnen->addSeparator();
    MaakSorteerMenu(PMLijnen);

    PCDetail = new QTabWidget(simulatie);
    PCDetail->setObjectName(S("PCDetail"));
    TSOpdracht = new QWidget(PCDetail);
    TSOpdracht->setObjectName(S("TSOpdracht"));
    auto* opdracht = new QFormLayout(TSOpdracht);
    auto* lijn = new QLineEdit(TSOpdracht);
    lijn->setObjectName(S("EDLijn"));
    lijn->setReadOnly(true);
    opdracht->addRow(S("Opdracht"), lijn);
    PCDetail->addTab(TSOpdracht, S("Opdracht"));
    TSOpmerking = new QWidget(PCDetail);
    TSOpmerking->setObjectName(S("TSOpmerking"));
    MaakOpmerking(TSOpmerking);
    PCDetail->addTab(TSOpmerking, S("Opmerking"));
    PCLesverdeling->addTab(simulatie, S("Simulatie"));

    for (const char* tab : {"Statistieken per Personeel", "Statistieken per school", "Statistieken per ingericht vak",
                            "Statistieken per officieel vak"}) {
        auto* pagina = new QWidget(PCLesverdeling);
        auto* paginaLayout = new QVBoxLayout(pagina);
        auto* box = new QCheckBox(S("Statistieken op de gefilterde gegevens"), pagina);
        box->setObjectName(S("CBGefilterd%1").arg(FStatistiekChecks.size() + 1));
        paginaLayout->addWidget(box);
        paginaLayout->addStretch(1);
        FStatistiekChecks << box;
        PCLesverdeling->addTab(pagina, S(tab));
    }

    auto* extra = new QWidget(PCLesverdeling);
    extra->setObjectName(S("TSExtra"));
    MaakExtra(extra);
    PCLesverdeling->addTab(extra, S("Extra"));
    connect(PCLesverdeling, &QTabWidget::currentChanged, this, [this](int) { UpdateActions(); });
}

void TLesverdelingSimulatieForm::MaakFilterPaneel(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(S("PCFilters"));
    layout->addWidget(tabs);
    auto* indeling = new QWidget(tabs);
    auto* indelingLayout = new QFormLayout(indeling);
    auto* instelling = new QWidget(tabs);
    auto* instellingLayout = new QFormLayout(instelling);
    tabs->addTab(indeling, S("Indeling"));
    tabs->addTab(instelling, S("Instelling/Vestiging"));

    const auto lookup = [this](QFormLayout* form, const char* naam, const char* caption, TQumoClientDataSet* data,
                               const char* id, const char* display, TLVFilterReference* filter) {
        auto* edit = new TQumoLookupEdit(form->parentWidget());
        edit->setObjectName(S(naam));
        edit->SetLookupDataSet(data, S(id), S(display));
        form->addRow(S(caption), edit);
        if (filter)
            edit->OnChange = [this, edit, filter] { LookupFilter(edit, filter); };
        return edit;
    };
    LEGraad = lookup(indelingLayout, "LEGraad", "&Graad", FDM->CDSSelectGraad(), "P_ID", "P_CODE", FFilterGraad.get());
    LEJaar = lookup(indelingLayout, "LEJaar", "&Jaar", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE", FFilterJaar.get());
    LEOnderwijsVorm = lookup(indelingLayout, "LEOnderwijsVorm", "&Onderwijsvorm", FDM->CDSSelectOnderwijsvorm(), "P_ID",
                             "P_CODE", FFilterOndVorm.get());
    LEKlas = lookup(indelingLayout, "LEKlas", "K&las", FDM->CDSSelectKlas(), "KL_ID", "KL_CODE", nullptr);
    LEKlas->OnChange = [this] {
        const int id = int(LEKlas->GetLookupID());
        FFilterKlas->SetIDWaarde(id);
        FilterAan(FFilterKlas.get(), id >= 0);
        Refilter();
    };
    LEVak = lookup(indelingLayout, "LEVak", "Ing V&ak", FDM->CDSSelectVak(), "IV_ID", "IV_CODE", FFilterVak.get());
    LEPersoneel = lookup(indelingLayout, "LEPersoneel", "&Personeelslid", FDM->CDSSelectPersoneel(), "PS_ID", "PS_CODE",
                         FFilterPersoneel.get());
    SEOffVak = new TDBSearchControl(indeling);
    SEOffVak->setObjectName(S("SEOffVak"));
    SEOffVak->SetLookupDataSet(FDM->CDSSelectOffVak(), S("OV_ID"), S("OV_CODE"));
    SEOffVak->OnChange = [this] {
        const int id = int(SEOffVak->GetLookupID());
        FFilterOffVak->SetIDWaarde(id);
        FilterAan(FFilterOffVak.get(), id >= 0);
        Refilter();
    };
    indelingLayout->addRow(S("O&ff. Vak"), SEOffVak);
    CBPersoneelslid = new QCheckBox(S("Personeelslid ingevuld"), indeling);
    CBPersoneelslid->setObjectName(S("CBPersoneelslid"));
    CBPersoneelslid->setTristate(true);
    CBPersoneelslid->setCheckState(Qt::PartiallyChecked);
    connect(CBPersoneelslid, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBPersoneelslid, FFilterPersIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBPersoneelslid);
    CBTitularis = new QCheckBox(S("Titularis ingevuld"), indeling);
    CBTitularis->setObjectName(S("CBTitularis"));
    CBTitularis->setTristate(true);
    CBTitularis->setCheckState(Qt::PartiallyChecked);
    connect(CBTitularis, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBTitularis, FFilterTitIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBTitularis);

    LEinstelling = lookup(instellingLayout, "LEinstelling", "&Instelling", FDM->CDSSelectInstelling(), "IS_ID",
                          "IS_CODE", nullptr);
    LEinstelling->OnChange = [this] {
        LookupFilter(LEinstelling, FFilterInstelling.get());
        InstellingGewijzigd();
    };
    LEVestigingsplaats = lookup(instellingLayout, "LEVestigingsplaats", "V&estigingsplaats",
                                FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE", nullptr);
    LEVestigingsplaats->OnChange = [this] {
        LookupFilter(LEVestigingsplaats, FFilterVestigingsplaats.get());
        VestigingGewijzigd();
    };
}

void TLesverdelingSimulatieForm::DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter)
{
    const Qt::CheckState state = box->checkState();
    if (state != Qt::PartiallyChecked)
        filter->SetToegekend(state == Qt::Checked);
    FilterAan(filter, state != Qt::PartiallyChecked);
    Refilter();
}

void TLesverdelingSimulatieForm::NarrowKlassen()
{
    QString filter;
    if (FISID > 0)
        filter = S("(IS_ID = %1)").arg(FISID);
    const int vp = int(LEVestigingsplaats->GetLookupID());
    if (vp > 0)
        filter = filter.isEmpty() ? S("(VP_ID = %1)").arg(vp) : filter + S(" and (VP_ID = %1)").arg(vp);
    FDM->CDSSelectKlas()->MaybeApplyFilter(filter);
}

void TLesverdelingSimulatieForm::InstellingGewijzigd()
{
    const int id = int(LEinstelling->GetLookupID());
    if (id == FISID)
        return;
    FISID = id;
    for (TQumoLookupEdit* edit : {LEVestigingsplaats, LEKlas, LEPersoneel, LEVak})
        edit->SetLookupID(-1);
    FVPID = -1;
    const QString instelling = id > 0 ? S("(IS_ID = %1)").arg(id) : QString();
    FDM->CDSSelectVestigingsPlaats()->MaybeApplyFilter(instelling);
    NarrowKlassen();
    FDM->CDSSelectVak()->MaybeApplyFilter(instelling);
    TQumoClientDataSet* personeel = FDM->CDSSelectPersoneel();
    personeel->Close();
    personeel->ParamByName(S("IS_ID"))->SetAsInteger(id);
    personeel->Open();
}

void TLesverdelingSimulatieForm::VestigingGewijzigd()
{
    const int id = int(LEVestigingsplaats->GetLookupID());
    if (id == FVPID)
        return;
    FVPID = id;
    LEKlas->SetLookupID(-1);
    NarrowKlassen();
}

void TLesverdelingSimulatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    QStringList lijst;
    QStringList sorteerLijst;
    LeesKolomInstellingen(ini, section, Frmlesverdelingdetails::DefaultKolommen(),
                          QStringList{S("Personeelslid omschrijving")}, lijst, sorteerLijst);
    FAutoSave = ini.ReadBool(prefs, S("AutoSave"), FAutoSave);
    LLgroepenZonderIS = ini.ReadBool(prefs, S("ZonderInstelling"), false);
    CBImportGelijkstelVak->setChecked(ini.ReadBool(prefs, S("UseGelijkstelVak"), false));
    BouwKolommen(lijst, sorteerLijst);
    FLastUniVidoPath = ini.ReadString(prefs, S("UniVidoPath"), FLastUniVidoPath);
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

void TLesverdelingSimulatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("AutoSave"), FAutoSave);
    ini.WriteBool(prefs, S("UseGelijkstelVak"), CBImportGelijkstelVak->isChecked());
    ini.WriteBool(prefs, S("ZonderInstelling"), LLgroepenZonderIS);
    if (!FLastUniVidoPath.isEmpty())
        ini.WriteString(prefs, S("UniVidoPath"), FLastUniVidoPath);
    SchrijfKolomInstellingen(ini, section);
}

bool TLesverdelingSimulatieForm::DoBeforePrint(const QString& reportName)
{
    MaybeSave(false);
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TLesverdelingSimulatieForm::DoOnGetPrintParams(QStringList& params)
{
    const auto zet = [&params](const QString& naam, const QString& waarde) { ZetParam(params, naam, waarde); };
    zet(S("LT_ID"), QString::number(FDM->LTID()));
    QString psID = S("-1");
    if (FMail)
        psID = QString::number(FMailPSID);
    else if (TLesVerdelingDetail* line = CurrentDetail())
        psID = QString::number(line->PersoneelsLid()->ID() > 0 ? line->PersoneelsLid()->ID() : -1);
    zet(S("PS_ID"), psID);
    const QDate werkdatum = FWerkdatum.isValid() ? FWerkdatum : QDate(1899, 12, 30);
    zet(S("SJ_ID"), QString::number(Dbchecks::GetSchooljaarIDFrom(werkdatum)));
    zet(S("Schooljaar"), QString::number(Dbchecks::GetSchooljaarFrom(werkdatum)));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ---------------------------------------------------------------------------
// The "Extra" tab

namespace {

constexpr int cJobLesverdelingAanpassingen = 138;

constexpr auto cUitlegGraad2 =
    "De noemers van de personeelsleden die in de tweede graad niet PV lesuren hebben, worden aangepast als ze ook "
    "in de derde graad niet PV lesuren hebben.\n"
    "Als ze in de derde graad meer dan halftijds niet PV uren hebben, wordt de noemer in de tweede graad niet PV "
    "uren aangepast naar 20. Als ze minder dan halftijds hebben, dan wordt de noemer in de tweede graad niet PV "
    "uren op 21 gezet.";

constexpr auto cUitlegAto =
    "De ATO van elke lijn zal aangepast worden volgens het volgende schema:\n"
    "Als er een titularis is ingevuld, wordt de ATO op 1 gezet.\n"
    "Als er geen titularis is ingevuld, dan wordt er naar de datum eerste benoeming uit het dienstverband "
    "gekeken.\n"
    "Is deze ingevuld, dan wordt de ATO op 4 gezet, is deze niet ingevuld wordt de ATO op 2 gezet.";

} // namespace

namespace Frmlesverdelingdetails {

int PasNoemersGraad2Aan(TLesverdelingDetails& lijnen)
{
    TLVKolomLijst kolommen;
    TLVRefIDKolom personeel(S("PersoneelID"), S("Personeelslid"), 10);
    TLVGraad3Kolom graad(S("Graad3"), S("graad"), 1);
    kolommen.AddKolom(&personeel);
    kolommen.AddKolom(&graad);
    TSortList gesorteerd;
    Dmlesverdelingsimulatie::SortDetails(lijnen, kolommen, gesorteerd);
    // The shared co-assignment key stays; the two columns of here go.
    kolommen.Delete(&personeel);
    kolommen.Delete(&graad);

    int aangepast = 0;
    int huidig = -1;
    qint64 aandeel = 0; // ten-thousandths
    bool heeftGraad3 = false;
    bool gewijzigd = false;
    const auto sluit = [&] {
        if (gewijzigd)
            ++aangepast;
    };
    for (int i = 0; i < gesorteerd.Count(); ++i) {
        TLesVerdelingDetail& lijn = *gesorteerd.Line(i);
        const int ps = lijn.PersoneelsLid()->ID();
        if (ps == -1)
            continue;
        if (ps != huidig) {
            sluit();
            huidig = ps;
            aandeel = 0;
            heeftGraad3 = false;
            gewijzigd = false;
        }
        const QString graadCode = lijn.Graad()->Code();
        const bool pv = lijn.Rubricering()->Code().compare(S("PV"), Qt::CaseInsensitive) == 0;
        if (graadCode == S("3") && lijn.UrenNoemer() != Currency(0)) {
            if (pv)
                continue;
            const double deel = (lijn.UrenTeller() - lijn.UrenExtra()).ToDouble() / lijn.UrenNoemer().ToDouble();
            aandeel = qRound64((double(aandeel) / 10000.0 + deel) * 10000.0);
            if (deel > 0)
                heeftGraad3 = true;
        } else if (graadCode == S("2") && !pv && heeftGraad3) {
            const Currency noemer = aandeel < 5000 ? Currency(21) : Currency(20);
            if (lijn.UrenNoemer() != noemer) {
                lijn.SetUrenNoemer(noemer);
                lijn.SetChanged(true);
                gewijzigd = true;
            }
        }
    }
    sluit();
    return aangepast;
}

} // namespace Frmlesverdelingdetails

void TLesverdelingSimulatieForm::MaakExtra(QWidget* extra)
{
    auto* extraLayout = new QVBoxLayout(extra);
    const auto uitleg = [](const char* tekst, const char* naam, QWidget* parent) {
        auto* label = new QLabel(S(tekst), parent);
        label->setObjectName(S(naam));
        label->setWordWrap(true);
        return label;
    };
    const auto knop = [this](const char* caption, const char* naam, QWidget* parent, std::function<void()> actie) {
        auto* button = new QPushButton(S(caption), parent);
        button->setObjectName(S(naam));
        connect(button, &QPushButton::clicked, this, Guarded(std::move(actie)));
        return button;
    };

    auto* inhoud = new QGroupBox(S("Inhoud bewerken"), extra);
    inhoud->setObjectName(S("GBInhoud"));
    auto* inhoudLayout = new QGridLayout(inhoud);
    SBGraad2Noemer = knop("Noemer graad 2 aanpassen", "SBGraad2Noemer", inhoud, [this] { Graad2Noemer(); });
    SBATOOpvullen = knop("ATO opvullen", "SBATOOpvullen", inhoud, [this] { AtoOpvullen(); });
    inhoudLayout->addWidget(SBGraad2Noemer, 0, 0, Qt::AlignTop);
    inhoudLayout->addWidget(uitleg(cUitlegGraad2, "LGraad2Noemer", inhoud), 0, 1);
    inhoudLayout->addWidget(SBATOOpvullen, 1, 0, Qt::AlignTop);
    inhoudLayout->addWidget(uitleg(cUitlegAto, "LATOopvullen", inhoud), 1, 1);
    inhoudLayout->setColumnStretch(1, 1);
    extraLayout->addWidget(inhoud);

    auto* importeren = new QGroupBox(S("Importeren"), extra);
    importeren->setObjectName(S("GBImporteren"));
    auto* importLayout = new QGridLayout(importeren);
    SBCopy = knop("Uit andere &lesverdeling...", "SBCopy", importeren, [this] { CopyLesverdeling(); });
    SBCopy->setIcon(Glyph(abmCopy));
    SBImportOpdrachten = knop("&Uit opdrachten...", "SBImportOpdrachten", importeren, [this] { ImportOpdrachten(); });
    SBImportOpdrachten->setIcon(Glyph(abmImport));
    CBImportGelijkstelVak = new QCheckBox(S("Gebruik gelijkgesteld vak"), importeren);
    CBImportGelijkstelVak->setObjectName(S("CBImportGelijkstelVak"));
    CBSetSoortUur = new QCheckBox(S("Soort uur instellen op"), importeren);
    CBSetSoortUur->setObjectName(S("CBSetSoortUur"));
    CBSetSoortUur->setChecked(true);
    LESoortUur = new TQumoLookupEdit(importeren);
    LESoortUur->setObjectName(S("LESoortUur"));
    LESoortUur->SetLookupDataSet(FDM->CDSSelectSoortUur(), S("P_ID"), S("P_CODE"));
    LLesuurCurist = new QLabel(importeren);
    LLesuurCurist->setObjectName(S("LLesuurCurist"));
    LESoortUur->OnChange = [this] {
        const qint64 id = LESoortUur->GetLookupID();
        TQumoClientDataSet* soorten = FDM->CDSSelectSoortUur();
        LLesuurCurist->setText(id >= 0 && soorten->Active() && soorten->Locate(S("P_ID"), id)
                                   ? soorten->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                                   : QString());
    };
    connect(CBSetSoortUur, &QCheckBox::toggled, LESoortUur, &QWidget::setEnabled);
    SPImportUniVido = knop("Uit Univido", "SPImportUniVido", importeren, [this] { ImportUnivido(); });
    importLayout->addWidget(SBCopy, 0, 0);
    importLayout->addWidget(SBImportOpdrachten, 1, 0);
    importLayout->addWidget(CBImportGelijkstelVak, 1, 1);
    importLayout->addWidget(CBSetSoortUur, 2, 0);
    importLayout->addWidget(LESoortUur, 2, 1);
    importLayout->addWidget(LLesuurCurist, 2, 2);
    importLayout->addWidget(SPImportUniVido, 3, 0);
    importLayout->setColumnStretch(2, 1);
    extraLayout->addWidget(importeren);

    auto* configuratie = new QGroupBox(S("Simulatie tabblad configuratie"), extra);
    configuratie->setObjectName(S("GBConfiguratie"));
    auto* configuratieLayout = new QHBoxLayout(configuratie);
    configuratieLayout->addWidget(knop("&Kolommen verbergen...", "SBHideColumns", configuratie, [this] { KiesKolommen(); }));
    configuratieLayout->addStretch(1);
    extraLayout->addWidget(configuratie);

    auto* exporteren = new QGroupBox(S("Exporteren"), extra);
    exporteren->setObjectName(S("GBExporteren"));
    auto* exportLayout = new QHBoxLayout(exporteren);
    SBEDTLesverdelingExport = knop("      EDT-export               ", "SBEDTLesverdelingExport", exporteren,
                                   [this] { EdtExport(); });
    rbEDTLesverdelingExportAll = new QRadioButton(S("Alle details exporteren"), exporteren);
    rbEDTLesverdelingExportAll->setObjectName(S("rbEDTLesverdelingExportAll"));
    rbEDTLesverdelingExportAll->setChecked(true);
    rbEDTLesverdelingExportFiltered = new QRadioButton(S("Alleen gefilterde details exporteren"), exporteren);
    rbEDTLesverdelingExportFiltered->setObjectName(S("rbEDTLesverdelingExportFiltered"));
    exportLayout->addWidget(SBEDTLesverdelingExport);
    exportLayout->addWidget(rbEDTLesverdelingExportAll);
    exportLayout->addWidget(rbEDTLesverdelingExportFiltered);
    exportLayout->addStretch(1);
    extraLayout->addWidget(exporteren);
    extraLayout->addStretch(1);

    // Disabled while the simulation is sealed; the Univido import and the
    // export stay available.
    FImportKnoppen << SBATOOpvullen << SBGraad2Noemer << SBCopy << SBImportOpdrachten;
}

QVariantList TLesverdelingSimulatieForm::JobArgs(int soort, int bron, int vlaggen, int soortUur,
                                                 bool zelfdeSchooljaar, bool vervangers) const
{
    return {FDM->LTID(),
            bron,
            soort,
            vlaggen,
            Sysutils::QDateToDateTime(GetWerkDatum()),
            -1,
            -1,
            QString(),
            soortUur,
            Qumoutils::Boolchars(zelfdeSchooljaar),
            Qumoutils::Boolchars(vervangers),
            QString()};
}

int TLesverdelingSimulatieForm::KiesSoortUur() const
{
    if (!CBSetSoortUur->isChecked())
        return -1;
    const qint64 id = LESoortUur->GetLookupID();
    if (id < 0)
        Qumoutils::RaiseClientError(S("Gelieve een soort uur aan te duiden"));
    return int(id);
}

void TLesverdelingSimulatieForm::ImportOpdrachten()
{
    const int soortUur = KiesSoortUur();
    MaybeSave(true);
    int vlaggen = 0;
    if (CBImportGelijkstelVak->isChecked())
        vlaggen += 16;
    if (soortUur != -1)
        vlaggen += 8;
    if (CDSLesVerdeling->RecordCount() > 0) {
        switch (Qumodlg::MessageDlg(S("Bestaande gegevens overschrijven ?"), mtInformation, mbYesNoCancel, 0)) {
        case mrCancel:
            return;
        case mrYes:
            vlaggen += 1;
            break;
        default:
            break;
        }
    }
    ExecuteJob(cJobLesverdelingAanpassingen, -1,
               CreateJobData(JobArgs(0, -1, vlaggen, soortUur, true, false)));
    OpenLesverdeling();
}

void TLesverdelingSimulatieForm::CopyLesverdeling()
{
    MaybeSave(true);
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(this, S("TSelectLesVerdelingForm")));
    auto* keuze = dynamic_cast<TSelectLesVerdelingForm*>(made.get());
    if (!keuze)
        Qumoutils::RaiseClientError(S("Het scherm om een lesverdeling te kiezen is niet beschikbaar."));
    keuze->SetISID(FDM->InstellingID());
    keuze->SetSJID(FDM->SchoolJaarID());
    keuze->SetAllowChangeSchooljaar(true);
    keuze->SetHideID(FDM->LTID());
    if (keuze->ShowModal() != mrOk)
        return;
    const int bron = keuze->LTID();
    const bool leegmaken = keuze->HuidigeLeegmaken();
    const bool zelfde = keuze->ZelfdeSchooljaar();
    const bool vervangers = keuze->VervangersKopieren();
    made.reset();
    MaybeSave(true);
    if (FJobID < 1)
        FJobID = GetJobID();
    const QVariant data = CreateJobData(JobArgs(1, bron, leegmaken ? 1 : 0, -1, zelfde, vervangers));
    if (zelfde) {
        ExecuteJob(cJobLesverdelingAanpassingen, FJobID, data);
        OpenLesverdeling();
        return;
    }
    PrepareJob(cJobLesverdelingAanpassingen, FJobID, data);
    struct TOpruimen
    {
        TLesverdelingSimulatieForm* Form;
        ~TOpruimen()
        {
            // The prepared rows go also when the user cancelled.
            Form->RunUserAction([this] { Form->CleanJob(cJobLesverdelingAanpassingen, Form->FJobID, QVariant()); });
        }
    } opruimen{this};
    bool verder = false;
    {
        std::unique_ptr<TQumoForm> dialoog(FormManager().CreateForm(this, S("TOverzettenGroepenDialoog")));
        auto* overzetten = dynamic_cast<TOverzettenGroepenDialoog*>(dialoog.get());
        if (!overzetten)
            Qumoutils::RaiseClientError(S("Het scherm om de groepen over te zetten is niet beschikbaar."));
        overzetten->Init(DMQumo(), FJobID, FDM);
        verder = overzetten->ShowModal() == mrOk;
        for (TQumoClientDataSet* copy : {FDM->CDSCopyKlas(), FDM->CDSCopyKlasgroep(), FDM->CDSCopyLeseenheid()}) {
            if (copy->State() == TDataSetState::dsEdit || copy->State() == TDataSetState::dsInsert)
                copy->Post();
            if (copy->Active())
                copy->ApplyUpdates(0);
        }
    }
    if (!verder)
        return;
    ExecuteJob(cJobLesverdelingAanpassingen, FJobID, data);
    OpenLesverdeling();
}

void TLesverdelingSimulatieForm::AtoOpvullen()
{
    MaybeSave(true);
    ExecuteJob(cJobLesverdelingAanpassingen, -1, CreateJobData(JobArgs(4, -1, 0, -1, true, false)));
    OpenLesverdeling();
}

void TLesverdelingSimulatieForm::ImportUnivido()
{
    MaybeSave(true);
    const int soortUur = KiesSoortUur();
    int vlaggen = soortUur != -1 ? 8 : 0;
    if (!FDM->Actief() && !Versleuteld() && CDSLesVerdeling->RecordCount() > 0) {
        switch (Qumodlg::MessageDlg(S("Huidige lesverdelingdetails wissen?"), mtInformation, mbYesNoCancel, 0)) {
        case mrCancel:
            return;
        case mrYes:
            vlaggen += 1;
            break;
        default:
            break;
        }
    }
    TLesverdelingImportUnividoDlg dialoog(this);
    dialoog.SetInitialDir(FLastUniVidoPath);
    dialoog.SetJobArgs(JobArgs(5, -1, vlaggen, soortUur, true, false));
    if (dialoog.exec() != QDialog::Accepted)
        return;
    FLastUniVidoPath = QFileInfo(dialoog.GetFileName()).absolutePath();
    OpenLesverdeling();
}

void TLesverdelingSimulatieForm::EdtExport()
{
    TLesverdelingDetails lijnen;
    const TLesverdelingDetails& bron =
        rbEDTLesverdelingExportAll->isChecked() ? *FAlleDetails : *FToonDetails;
    for (int i = 0; i < bron.Count(); ++i)
        lijnen.AddDetail(bron.Details(i));
    TEDTLesvExpConfig dialoog(this);
    dialoog.InitForm(GetConnection(), FDM->LTID(), lijnen);
    if (dialoog.exec() == QDialog::Accepted)
        Qumodlg::ShowMessage(S("De EDT-export werd succesvol uitgevoerd"));
}

void TLesverdelingSimulatieForm::Graad2Noemer()
{
    const int n = Frmlesverdelingdetails::PasNoemersGraad2Aan(*FAlleDetails);
    if (n == 0)
        Qumodlg::ShowMessage(S("Er werden geen opdrachten aangepast."));
    else
        Qumodlg::ShowMessage(Sysutils::Format(S("Voor %d personeelsleden werden opdrachten aangepast."), {n}));
    GDetails->InvalidateGrid();
    ToonDetail();
    UpdateActions();
}
