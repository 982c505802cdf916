#include "Frmuurverdelingdetails.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cCoLesuur = "Deze lijn is onderdeel van een co lesuur en kan alleen in de lesverdeling gewijzigd worden";

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

constexpr TKolomDef cCatalogus[] = {
    {"Instelling", 0, 5, "Instelling"},
    {"Instelling omschrijving", 1, 80, "Instelling"},
    {"VP", 0, 3, "vestigingsplaats"},
    {"Vestigingsplaats", 1, 80, "vestigingsplaats"},
    {"Teller", 2, 5, "UrenTeller"},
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
    {"Opmerking", 6, 3, "OpmerkingAanwezig"},
};

} // namespace

namespace Frmuurverdelingdetails {

QStringList DefaultKolommen()
{
    return {S("Instelling omschrijving,150"), S("Vestigingsplaats,120"), S("Teller,60"), S("Noemer,60"),
            S("Ingericht vak omschrijving,120"), S("Leerjaar,50"), S("Graad,50"), S("Rubricering,50"),
            S("Groep type,60"), S("Groep omschrijving,120"), S("Ond.vorm,70"), S("Soort uur,60"),
            S("Opmerking,120")};
}

} // namespace Frmuurverdelingdetails

// ---------------------------------------------------------------------------

TUurverdelingSimulatieForm::TUurverdelingSimulatieForm(QWidget* parent) : TLesverdelingBasisForm(parent, false)
{
    SetCaption(S("Pers Uurverdeling simulatie"));
    SetTabCaption(S("Uurverdeling simulatie"));
    FNieuweLijnTotAndereRij = true;
    // The navigation's changes of the lines dataset become line operations;
    // only the screen's own writes reach the dataset.
    CDSLesVerdeling->BeforeEdit = [this](TDataSet&) {
        if (!FSavingSimulatie)
            throw EAbort();
    };
    CDSLesVerdeling->BeforeInsert = [this](TDataSet&) {
        if (FSavingSimulatie)
            return;
        VoorInsert();
        throw EAbort();
    };
    CDSLesVerdeling->BeforeDelete = [this](TDataSet&) {
        if (FSavingSimulatie)
            return;
        VoorDelete();
        throw EAbort();
    };
    // A locked simulation takes no edit, insert or delete.
    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanInsert = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Versleuteld(); };

    AddReportDef(S("Algemeen lessenrooster"), S("LV_AlgLessenRooster.arf"));
    AddReportDef(S("Overzicht uren per soort"), S("LV_OLKN.arf"));
    AddReportDef(S("Lesverdeling alle klassen"), S("LV_Klas.arf"));

    MaakCatalogus(cCatalogus);
    MaakFilters();
    MaakSchermdelen();
    BouwKolommen(Frmuurverdelingdetails::DefaultKolommen(), {S("Ing.vak")});
    UpdateActions();
}

// Owns: the filters that the shared filter list points to.
TUurverdelingSimulatieForm::~TUurverdelingSimulatieForm()
{
    SilenceData();
    FFilterList->Clear();
}

void TUurverdelingSimulatieForm::MaakFilters()
{
    FFilterInstelling = std::make_unique<TLVFilterReference>(S("Instelling"), S("Instelling"), 10);
    FFilterVestigingsplaats = std::make_unique<TLVFilterReference>(S("Vestigingsplaats"), S("Vestigingsplaats"), 10);
    FFilterGraad = std::make_unique<TLVFilterReference>(S("Graad"), S("Graad"), 10);
    FFilterJaar = std::make_unique<TLVFilterReference>(S("Jaar"), S("Leerjaar"), 10);
    FFilterOndVorm = std::make_unique<TLVFilterReference>(S("Ond.vorm"), S("Onderwijsvorm"), 10);
    FFilterKlas = std::make_unique<TLVFilterKlas>(S("Klas"), S("Klas"), 10);
    FFilterIngVak = std::make_unique<TLVFilterReference>(S("Ing vak"), S("IngVak"), 10);
    FFilterOffVak = std::make_unique<TLVFilterReference>(S("Off vak"), S("OffVak"), 10);
}

void TUurverdelingSimulatieForm::MaakSchermdelen()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBUurverdeling"));
    layout->addWidget(tools);
    const auto actie = [this, tools](const char* naam, const char* caption, TAdminBitmapType glyph,
                                     std::function<void()> handler) {
        auto* a = new QAction(Glyph(glyph), S(caption), this);
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
        tools->addAction(a);
        return a;
    };
    ABewaren = actie("BBewaren", "Sim&ulatie bewaren", abmSave, [this] {
        SaveSimulatie();
        UpdateActions();
    });
    AFilter = actie("BFilterTonen", "&Filters", ABMFILTER, [this] { PTop->setVisible(!PTop->isVisible()); });
    AFilterLeegmaken = actie("BFilterLeegmaken", "Filters &leegmaken", abmClearFilter, [this] { FilterLeegmaken(); });
    tools->addSeparator();
    tools->addActions(RecordActions());

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    MaakFilterPaneel(PTop);
    PTop->hide();
    layout->addWidget(PTop);

    PCLesverdeling = new QTabWidget(this);
    PCLesverdeling->setObjectName(S("PCLesVerdeling"));
    layout->addWidget(PCLesverdeling, 1);

    auto* simulatie = new QSplitter(Qt::Vertical, PCLesverdeling);
    simulatie->setObjectName(S("TSSimulatie"));
    MaakGrid(simulatie);
    PMLijnen = new QMenu(GDetails);
    PMLijnen->setObjectName(S("PMLijnen"));
    // The line operations come with the line editor.
    for (const char* caption :
         {"&Lijn kopiëren", "Uitsplitsen volgens volume", "Uitsplitsen volgens groepen", "Selectie samenvoegen"})
        PMLijnen->addAction(S(caption))->setEnabled(false);
    PMLijnen->addSeparator();
    MaakSorteerMenu(PMLijnen);

    PCDetail = new QTabWidget(simulatie);
    PCDetail->setObjectName(S("PCDetail"));
    TSOpdracht = new QWidget(PCDetail);
    TSOpdracht->setObjectName(S("TSOpdracht"));
    new QFormLayout(TSOpdracht);
    PCDetail->addTab(TSOpdracht, S("Opdracht"));
    TSOpmerking = new QWidget(PCDetail);
    TSOpmerking->setObjectName(S("TSOpmerking"));
    MaakOpmerking(TSOpmerking);
    PCDetail->addTab(TSOpmerking, S("Opmerking"));
    PCLesverdeling->addTab(simulatie, S("Simulatie"));

    for (const char* tab : {"Statistieken per school", "Statistieken per vak"}) {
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
    const std::pair<const char*, TAdminBitmapType> imports[] = {{"&Uit vakken...", abmImport},
                                                                {"Uit andere &lesverdeling...", abmCopy}};
    for (const auto& [caption, glyph] : imports) {
        auto* knop = new QPushButton(Glyph(glyph), S(caption), extra);
        knop->setObjectName(S("BImport%1").arg(FImportKnoppen.size() + 1));
        extraLayout->addWidget(knop, 0, Qt::AlignLeft);
        FImportKnoppen << knop;
    }
    auto* configuratie = new QGroupBox(S("Simulatie tabblad configuratie"), extra);
    auto* configuratieLayout = new QVBoxLayout(configuratie);
    auto* kolommen = new QPushButton(S("&Kolommen verbergen..."), configuratie);
    kolommen->setObjectName(S("BKolommenVerbergen"));
    connect(kolommen, &QPushButton::clicked, this, Guarded([this] { KiesKolommen(); }));
    configuratieLayout->addWidget(kolommen, 0, Qt::AlignLeft);
    extraLayout->addWidget(configuratie);
    extraLayout->addStretch(1);
    PCLesverdeling->addTab(extra, S("Extra"));
}

void TUurverdelingSimulatieForm::MaakFilterPaneel(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    const auto lookup = [this, parent, form](const char* naam, const char* caption, TQumoClientDataSet* data,
                                             const char* id, const char* display, TLVFilterReference* filter) {
        TQumoLookupEdit* edit = FilterLookup(parent, naam, data, id, display, filter);
        form->addRow(S(caption), edit);
        FFilterEdits << edit;
        return edit;
    };
    lookup("LEinstelling", "&Instelling", FDM->CDSSelectInstelling(), "IS_ID", "IS_CODE", FFilterInstelling.get());
    lookup("LEVestigingsplaats", "V&estigingsplaats", FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE",
           FFilterVestigingsplaats.get());
    lookup("LEGraad", "&Graad", FDM->CDSSelectGraad(), "P_ID", "P_CODE", FFilterGraad.get());
    lookup("LEJaar", "&Jaar", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE", FFilterJaar.get());
    lookup("LEOnderwijsvorm", "&Onderwijsvorm", FDM->CDSSelectOnderwijsvorm(), "P_ID", "P_CODE",
           FFilterOndVorm.get());
    TQumoLookupEdit* klas = lookup("LEKlas", "&Klas", FDM->CDSSelectKlas(), "KL_ID", "KL_CODE", nullptr);
    klas->OnChange = [this, klas] {
        const int id = int(klas->GetLookupID());
        FFilterKlas->SetIDWaarde(id);
        FilterAan(FFilterKlas.get(), id >= 0);
        Refilter();
    };
    lookup("LEIngVak", "Ing Va&k", FDM->CDSSelectVak(), "IV_ID", "IV_CODE", FFilterIngVak.get());
    lookup("LEOffVak", "O&ff. Vak", FDM->CDSSelectOffVak(), "OV_ID", "OV_CODE", FFilterOffVak.get());
}

void TUurverdelingSimulatieForm::LeegFilterEdits()
{
    for (TQumoLookupEdit* edit : std::as_const(FFilterEdits)) {
        edit->blockSignals(true);
        const auto onChange = std::move(edit->OnChange);
        edit->OnChange = nullptr;
        edit->SetLookupID(-1);
        edit->OnChange = onChange;
        edit->blockSignals(false);
    }
}

// --- lines -----------------------------------------------------------------

TLesVerdelingDetail* TUurverdelingSimulatieForm::AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron)
{
    TLesVerdelingDetail* line = AddDetail();
    if (bron) {
        line->SetUrenNoemer(bron->UrenNoemer());
        line->SetUrenTeller(bron->UrenTeller());
        line->SetVanUur(bron->VanUur());
        line->SetTotUur(bron->TotUur());
        line->SetVanDatum(bron->VanDatum());
        line->SetTotDatum(bron->TotDatum());
        line->SetLesdag(bron->Lesdag());
        line->SetOpmerking(bron->Opmerking());
        for (auto ref : {&TLesVerdelingDetail::Onderwijsvorm, &TLesVerdelingDetail::Instelling,
                         &TLesVerdelingDetail::Leerjaar, &TLesVerdelingDetail::Lokaal, &TLesVerdelingDetail::LLLesuur,
                         &TLesVerdelingDetail::Graad, &TLesVerdelingDetail::AdmToestand,
                         &TLesVerdelingDetail::Titularis, &TLesVerdelingDetail::PersoneelsLid,
                         &TLesVerdelingDetail::OffVak, &TLesVerdelingDetail::IngVak,
                         &TLesVerdelingDetail::Vestigingsplaats, &TLesVerdelingDetail::Rubricering})
            (line->*ref)()->AssignRef((bron->*ref)());
        line->SetGroepID(bron->GroepID());
        line->SetGroepType(bron->GroepType());
        line->SetGroepOmschrijving(bron->GroepOmschrijving());
    }
    if (selecteren) {
        DoSortDetails();
        SelectDetail(line);
    }
    ToonDetail();
    GDetails->InvalidateGrid();
    return line;
}

void TUurverdelingSimulatieForm::DeleteDetail(TLesVerdelingDetail* line)
{
    if (!line)
        return;
    // A co-assignment line and its main line belong to the teacher view.
    bool coLesuur = line->CoOpdracht() != nullptr;
    for (int i = 0; i < FAlleDetails->Count() && !coLesuur; ++i)
        coLesuur = FAlleDetails->Details(i)->CoOpdracht() == line;
    if (coLesuur)
        Qumoutils::RaiseClientError(S(cCoLesuur));
    TLesverdelingBasisForm::DeleteDetail(line);
}

void TUurverdelingSimulatieForm::VoorInsert()
{
    if (Qumoclientdataset::ConfirmInsert()
        && Qumodlg::MessageDlg(S("Wilt u een nieuw record inbrengen ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    AddNewDetail(true);
}

void TUurverdelingSimulatieForm::VoorDelete()
{
    const QList<TLesVerdelingDetail*> lijnen =
        FSelection.isEmpty() ? QList<TLesVerdelingDetail*>{CurrentDetail()} : FSelection;
    if (lijnen.isEmpty() || !lijnen.first())
        return;
    if (Qumoclientdataset::ConfirmDeletion()) {
        const QString vraag =
            FSelection.isEmpty() ? S("Wilt u dit record verwijderen ?") : S("Wilt u de geselecteerde records verwijderen ?");
        if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
    }
    for (TLesVerdelingDetail* line : lijnen)
        DeleteDetail(line);
}

bool TUurverdelingSimulatieForm::ConfirmDelete(TDataSet& dataSet)
{
    // The lines' delete asks its own question.
    if (&dataSet == CDSLesVerdeling)
        return true;
    return TLesverdelingBasisForm::ConfirmDelete(dataSet);
}

// --- settings --------------------------------------------------------------

void TUurverdelingSimulatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    QStringList kolommen;
    QStringList sortering;
    LeesKolomInstellingen(ini, section, Frmuurverdelingdetails::DefaultKolommen(), QStringList{S("Ing.vak")},
                          kolommen, sortering);
    FAutoSave = ini.ReadBool(prefs, S("AutoSave"), FAutoSave);
    LLgroepenZonderIS = ini.ReadBool(prefs, S("ZonderInstelling"), false);
    BouwKolommen(kolommen, sortering);
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

void TUurverdelingSimulatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("AutoSave"), FAutoSave);
    ini.WriteBool(prefs, S("ZonderInstelling"), LLgroepenZonderIS);
    SchrijfKolomInstellingen(ini, section);
}

// --- printing --------------------------------------------------------------

bool TUurverdelingSimulatieForm::DoBeforePrint(const QString& reportName)
{
    MaybeSave(false);
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TUurverdelingSimulatieForm::DoOnGetPrintParams(QStringList& params)
{
    ZetParam(params, S("LT_ID"), QString::number(FDM->LTID()));
    QString psID = S("-1");
    if (TLesVerdelingDetail* line = CurrentDetail())
        psID = QString::number(line->PersoneelsLid()->ID() > 0 ? line->PersoneelsLid()->ID() : -1);
    ZetParam(params, S("PS_ID"), psID);
    TQumoDBForm::DoOnGetPrintParams(params);
}
