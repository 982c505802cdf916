#include "Frmlesverdelingdetails.h"

#include "Adminprefs.h"
#include "Dlghidecolumns.h"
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
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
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
    auto* extraLayout = new QVBoxLayout(extra);
    for (const char* caption : {"ATO opvullen", "Noemer graad 2 aanpassen", "Uit andere &lesverdeling...",
                                "&Uit opdrachten..."}) {
        auto* knop = new QPushButton(S(caption), extra);
        knop->setObjectName(S("BImport%1").arg(FImportKnoppen.size() + 1));
        if (FImportKnoppen.size() == 2)
            knop->setIcon(Glyph(abmCopy));
        else if (FImportKnoppen.size() == 3)
            knop->setIcon(Glyph(abmImport));
        extraLayout->addWidget(knop, 0, Qt::AlignLeft);
        FImportKnoppen << knop;
    }
    CBGelijkgesteldVak = new QCheckBox(S("Gebruik gelijkgesteld vak"), extra);
    CBGelijkgesteldVak->setObjectName(S("CBGelijkgesteldVak"));
    extraLayout->addWidget(CBGelijkgesteldVak);
    auto* kolommen = new QPushButton(S("&Kolommen verbergen..."), extra);
    kolommen->setObjectName(S("BKolommenVerbergen"));
    connect(kolommen, &QPushButton::clicked, this, Guarded([this] { KiesKolommen(); }));
    extraLayout->addWidget(kolommen, 0, Qt::AlignLeft);
    extraLayout->addStretch(1);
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
    CBGelijkgesteldVak->setChecked(ini.ReadBool(prefs, S("UseGelijkstelVak"), false));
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
    ini.WriteBool(prefs, S("UseGelijkstelVak"), CBGelijkgesteldVak->isChecked());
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
