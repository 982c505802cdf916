/*
 * Runs the screen on which a simulation's teaching-load lines are edited, split, imported, counted
 * and mailed. The constructor makes columns and filters first, then the widgets that point to
 * them, and then the columns on show. An editor's change handler passes through Wijzig into the
 * current line and, for the shared part of an assignment, on to its co-assignment lines; it stays
 * in memory until a save. Server work goes the other way: the lines are offered for saving, a job
 * runs on the stored simulation, and OpenLesverdeling reads the result back. The statistics pages
 * count the lines in memory again when they are opened.
 */
#include "Frmlesverdelingdetails.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Dlghidecolumns.h"
#include "Dlglesverdelingvervanging.h"
#include "Dlglijnsplitvolume.h"
#include "Dlgmatchlesverdelinggroepen.h"
#include "Frmlesverdelinggroepen.h"
#include "Frmlijsten.h"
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
#include "rtl/Named.h"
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
#include "widgets/Screenmailer.h"
#include "widgets/Searchcontrol.h"
#include "net/Massmailer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QKeyEvent>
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

#include <cmath>

namespace {

constexpr auto cVergrendeld = "De lesverdeling is vergrendeld: ze kan niet gewijzigd worden.";


} // namespace

namespace Frmlesverdelingdetails {

// Items have the form "caption,width", so "Teller,60" asks for the column Teller with width 60.
// The constructor builds the grid from this list, and DoRestoreQumoFormSettings hands it over
// again as the fallback for a user without saved columns; a change here therefore reaches both.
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

TLesverdelingSimulatieForm::TLesverdelingSimulatieForm(QWidget* parent) : TLesverdelingSimulatieBasisForm(parent, true)
{
    SetCaption(S("Lesverdeling simulatie"));
    SetTabCaption(S("Lesverdeling simulatie"));
    // A new line keeps its row under the filters until another row is
    // chosen.
    FNieuweLijnTotAndereRij = true;
    // With true, a sealed simulation refuses the insert and delete operations themselves, not just
    // the writes to the dataset.
    BewaakLijnen(true);
    // The titular teacher gets a staff list of its own, next to the one of the module. The two
    // look-ups in the editor then each have their own current row, and a search in one does not
    // move the other. It stays empty until LesverdelingGeopend fills it.
    CDSSelectTitularis = CreateClientDataSet(QString(), S("CDSSelectTitularis"));
    CDSSelectSoortUur = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("SOUR")));
    CDSSelectSoortUur->Sort(S("P_Code"));

    // Editing needs three things at once: an unsealed simulation, at least one line on show under
    // the filters, and a selected row that holds a line. With a filter that leaves no lines, the
    // form is not editable although the simulation has some.
    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld() && FToonDetails->Count() > 0 && CurrentDetail(); };

    // The names double as keys: MailReport returns three of them literally to choose the
    // attachment for a mail. Renaming a report here without changing it there leaves the mailing
    // asking for a report that is not registered.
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

    // The order matters. The filter panel's handlers store the plain pointers of the filters, so
    // MaakFilters has to run before MaakSchermdelen; BouwKolommen needs the catalogue of
    // MaakKolommen and the grid that is made with the screen.
    MaakKolommen();
    MaakFilters();
    MaakSchermdelen();
    BouwKolommen(Frmlesverdelingdetails::DefaultKolommen(), {S("Personeelslid omschrijving")});
    // Until the settings are read, the sort key is a column of its own.
    FSortKolommen->Clear();
    // The list is handed a plain pointer, while the unique_ptr of the form keeps the column. The
    // column must therefore stay alive as long as it can be a sort key.
    FSortKolommen->AddKolom(FDefaultSortKolom.get());
    // The value -1 means that no institution, and just below no location, is chosen in the filter
    // panel. InstellingGewijzigd and VestigingGewijzigd compare with these two to recognise a
    // choice that did not change.
    FISID = -1;
    FVPID = -1;
    FMailer = Screenmailer::Create(*this);
    UpdateActions();
}

TLesverdelingSimulatieForm::~TLesverdelingSimulatieForm() = default;

// Runs when the simulation's record has been read and the lines still have to come. The staff list
// is copied as a packet, so the titular teacher's list has the same rows as the module's list at
// this moment, but moves independently of it afterwards.
void TLesverdelingSimulatieForm::LesverdelingGeopend()
{
    CDSSelectTitularis->LoadFromPacket(FDM->CDSLookupPersoneel()->ToPacket());
    SetCaption(S("Lesverdeling simulatie : ") + FDM->Title());
}

// Brings the actions in line with the lock, the current line, the page in front and the lists
// window. The null tests let it run while part of the screen has not been made yet. It does not
// follow changes by itself, so code that alters one of those conditions calls it afterwards.
void TLesverdelingSimulatieForm::UpdateActions()
{
    TLesverdelingBasisForm::UpdateActions();
    // The lists window can be opened from the first page with an open lines dataset, and one at a
    // time: FLijsten is set while it exists, and its destroyed handler clears the pointer and
    // comes back here.
    if (ALijsten)
        ALijsten->setEnabled(CDSLesVerdeling->Active() && PCLesverdeling && PCLesverdeling->currentIndex() == 0
                             && !FLijsten);
    if (ALeerlingGroepen)
        ALeerlingGroepen->setEnabled(!Versleuteld() && CurrentDetail());
    // An index of -1 means that no form to mail has been picked, and there is nothing to send
    // then.
    if (AMailen)
        AMailen->setEnabled(CBMailenFormulier->currentIndex() >= 0);
    UpdateLijnActies();
}

// The controls are emptied without running their change handlers; otherwise each of the nine would
// filter the lines again in turn. The search control for the official subject passes false, so its
// signals are still sent while its handler stays quiet.
void TLesverdelingSimulatieForm::LeegFilterEdits()
{
    for (TQumoLookupEdit* edit : {LEGraad, LEJaar, LEOnderwijsVorm, LEKlas, LEVak, LEPersoneel, LEinstelling,
                                  LEVestigingsplaats})
        WisFilterKeuze(edit);
    WisFilterKeuze(SEOffVak, false);
}

void TLesverdelingSimulatieForm::MaakKolommen()
{
    MaakCatalogus(LijnCatalogus());
    // This column is not part of the catalogue. The constructor uses it as the sort key for the
    // time before the user's settings are read, after which BouwKolommen sets the sort columns
    // from the saved list.
    FDefaultSortKolom = std::make_unique<TLVRefDescrKolom>(S("Personeelslid"), S("personeelslid"), 101);
}

// The filters are made once and live as long as the form; switching one on or off goes through
// FilterAan and does not create or destroy it. The second argument names the line property it
// looks at. Personeelslid has two, one for a chosen person and one for filled in or not, so that
// both conditions can be set together.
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
    MaakSchermBasis(S("TBSimulatie"), S("PCLesverdeling"), [this](QToolBar* tools) {
        AFilterLeegmaken = WerkbalkActie(tools, "AFilterLeegmaken", "Filters &leegmaken",
                                         Basescreens::AdminIcon(abmClearFilter), [this] { FilterLeegmaken(); });
        // This shows or hides the panel and nothing more: a filter that is on keeps working while
        // the panel is hidden.
        AFilter = WerkbalkActie(tools, "AFilter", "&Filters", Basescreens::AdminIcon(ABMFILTER),
                                [this] { PTop->setVisible(!PTop->isVisible()); });
        // After the save the actions are refreshed, since the state they depend on may have
        // changed with it.
        ABewaren = WerkbalkActie(tools, "ABewarenSimulatie", "Sim&ulatie bewaren", Basescreens::AdminIcon(abmSave),
                                 [this] {
                                     SaveSimulatie();
                                     UpdateActions();
                                 });
        ALijsten = Schermdelen::Actie(this, S("Lijsten"), "ALijsten", [this] { OpenLijsten(); });
        tools->addAction(ALijsten);
    });

    auto* extra = Named<QWidget>(S("TSExtra"), PCLesverdeling);
    MaakExtra(extra);
    PCLesverdeling->addTab(extra, S("Extra"));
    // Connected after the pages have been added, so that the change of current page caused by
    // adding the first one does not run it. It is needed because the lists window may be opened
    // from the first page alone.
    connect(PCLesverdeling, &QTabWidget::currentChanged, this, [this](int) { UpdateActions(); });
}

// Fills the panel with two tabs: one for the layout of the lines and one for institution and
// location. The choices on the second tab do more than filter the lines, as they also narrow the
// lists that the first tab offers.
void TLesverdelingSimulatieForm::MaakFilterPaneel(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = Named<QTabWidget>(S("PCFilters"), parent);
    layout->addWidget(tabs);
    auto* indeling = new QWidget(tabs);
    auto* indelingLayout = new QFormLayout(indeling);
    auto* instelling = new QWidget(tabs);
    auto* instellingLayout = new QFormLayout(instelling);
    tabs->addTab(indeling, S("Indeling"));
    tabs->addTab(instelling, S("Instelling/Vestiging"));

    // Makes a look-up with its label and, when a filter is given, a handler that does nothing but
    // set that filter. A null filter leaves OnChange to the caller; the class, the institution and
    // the location use this because their handlers take other or further steps.
    const auto lookup = [this](QFormLayout* form, const char* naam, const char* caption,
                               TQumoClientDataSet* data, const char* id, const char* display,
                               TLVFilterReference* filter) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), form->parentWidget());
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
    // The class filter takes its id here instead of through LookupFilter. Choosing the class with
    // KL_ID 12 sets 12, switches the filter on and filters again; emptying the look-up gives a
    // negative id, which switches it off.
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
    // Same steps as for the class: an id of 0 or more switches the filter on, a negative one means
    // nothing is chosen and takes it off.
    SEOffVak->OnChange = [this] {
        const int id = int(SEOffVak->GetLookupID());
        FFilterOffVak->SetIDWaarde(id);
        FilterAan(FFilterOffVak.get(), id >= 0);
        Refilter();
    };
    indelingLayout->addRow(S("O&ff. Vak"), SEOffVak);
    CBPersoneelslid = Named<QCheckBox>(S("CBPersoneelslid"), S("Personeelslid ingevuld"), indeling);
    // Three states are needed because "not filled in" is a filter too. The middle state stands for
    // no filter and is the starting point; it is set before the signal is connected, so building
    // the panel does not filter.
    CBPersoneelslid->setTristate(true);
    CBPersoneelslid->setCheckState(Qt::PartiallyChecked);
    connect(CBPersoneelslid, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBPersoneelslid, FFilterPersIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBPersoneelslid);
    CBTitularis = Named<QCheckBox>(S("CBTitularis"), S("Titularis ingevuld"), indeling);
    CBTitularis->setTristate(true);
    CBTitularis->setCheckState(Qt::PartiallyChecked);
    connect(CBTitularis, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBTitularis, FFilterTitIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBTitularis);

    LEinstelling = lookup(instellingLayout, "LEinstelling", "&Instelling", FDM->CDSSelectInstelling(), "IS_ID",
                          "IS_CODE", nullptr);
    // The lines are filtered on the new institution first. After that the choices which depend on
    // it are emptied and their lists narrowed.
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

// Translates the three states of a box. Checked keeps the lines where the field is filled in,
// unchecked those where it is empty, and the middle state takes the filter off. In the middle
// state SetToegekend is skipped, so the filter keeps its last value while it is off.
void TLesverdelingSimulatieForm::DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter)
{
    const Qt::CheckState state = box->checkState();
    if (state != Qt::PartiallyChecked)
        filter->SetToegekend(state == Qt::Checked);
    FilterAan(filter, state != Qt::PartiallyChecked);
    Refilter();
}

// Builds the condition for the class list from institution and location; an id of 0 or below
// leaves its part out. Institution 3 with location 7 gives "(IS_ID = 3) and (VP_ID = 7)", location
// 7 alone gives "(VP_ID = 7)", and neither gives an empty filter, which shows the classes
// unrestricted.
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

// Makes the other look-ups in the panel follow the institution. A call with the institution
// already in force returns at once, so the user's choice of location, class, staff member and
// subject is not thrown away for nothing.
void TLesverdelingSimulatieForm::InstellingGewijzigd()
{
    const int id = int(LEinstelling->GetLookupID());
    if (id == FISID)
        return;
    // Stored before the lists are narrowed, because NarrowKlassen reads the institution from this
    // field and not from the look-up.
    FISID = id;
    // These four choices were made from lists of the former institution and may not occur in the
    // new ones, so they are emptied before the lists change.
    for (TQumoLookupEdit* edit : {LEVestigingsplaats, LEKlas, LEPersoneel, LEVak})
        edit->SetLookupID(-1);
    // Goes with the location look-up that was just emptied; a later choice of the same location
    // then counts as a change again.
    FVPID = -1;
    const QString instelling = id > 0 ? S("(IS_ID = %1)").arg(id) : QString();
    FDM->CDSSelectVestigingsPlaats()->MaybeApplyFilter(instelling);
    NarrowKlassen();
    FDM->CDSSelectVak()->MaybeApplyFilter(instelling);
    // The other lists are filtered on the client, but the staff list depends on a query parameter.
    // A new value takes effect when the query is opened again, hence the close before and the open
    // after it.
    TQumoClientDataSet* personeel = FDM->CDSSelectPersoneel();
    personeel->Close();
    personeel->ParamByName(S("IS_ID"))->SetAsInteger(id);
    personeel->Open();
}

// A class may belong to another location than the one just chosen, so the class look-up is emptied
// before its list is narrowed. An unchanged location does nothing and leaves the class alone.
void TLesverdelingSimulatieForm::VestigingGewijzigd()
{
    const int id = int(LEVestigingsplaats->GetLookupID());
    if (id == FVPID)
        return;
    FVPID = id;
    LEKlas->SetLookupID(-1);
    NarrowKlassen();
}

// Reads the user's columns, sort keys and options. BouwKolommen replaces the provisional columns
// and sort key of the constructor. For the automatic save and the import folder the present value
// serves as default, so a missing key changes nothing; the two other options fall back to false.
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
    // The settings can arrive before or after the lines. With an open dataset the lines already
    // stand in the old order and have to be sorted and painted again; without one there is nothing
    // to sort yet.
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

// Writes the same keys that DoRestoreQumoFormSettings reads; a new option has to be added in both,
// under the same name and section.
void TLesverdelingSimulatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("AutoSave"), FAutoSave);
    ini.WriteBool(prefs, S("UseGelijkstelVak"), CBImportGelijkstelVak->isChecked());
    ini.WriteBool(prefs, S("ZonderInstelling"), LLgroepenZonderIS);
    // An unknown folder is not written, so an earlier saved one is not replaced by an empty text.
    if (!FLastUniVidoPath.isEmpty())
        ini.WriteString(prefs, S("UniVidoPath"), FLastUniVidoPath);
    SchrijfKolomInstellingen(ini, section);
}

// Supplies the parameters for a report. The staff member comes from the mailing while one runs,
// otherwise from the current line, and is -1 when there is no line or the line has no staff
// member. The base runs last, with these parameters already in the list.
void TLesverdelingSimulatieForm::DoOnGetPrintParams(QStringList& params)
{
    const auto zet = [&params](const QString& naam, const QString& waarde) { ZetParam(params, naam, waarde); };
    zet(S("LT_ID"), QString::number(FDM->LTID()));
    QString psID = S("-1");
    // While mailing, the grid's current line has nothing to do with the person whose attachment is
    // being made; FMailPSID carries that person.
    if (FMail)
        psID = QString::number(FMailPSID);
    else if (TLesVerdelingDetail* line = CurrentDetail())
        psID = QString::number(line->PersoneelsLid()->ID() > 0 ? line->PersoneelsLid()->ID() : -1);
    zet(S("PS_ID"), psID);
    // Without a valid work date the day zero of a TDateTime, 30 December 1899, is used, so that
    // the two school-year functions below still receive a real date.
    const QDate werkdatum = FWerkdatum.isValid() ? FWerkdatum : QDate(1899, 12, 30);
    zet(S("SJ_ID"), QString::number(Dbchecks::GetSchooljaarIDFrom(werkdatum)));
    zet(S("Schooljaar"), QString::number(Dbchecks::GetSchooljaarFrom(werkdatum)));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ---------------------------------------------------------------------------
// The "Extra" tab

namespace {

// One job number serves the operations of this page; the kind in JobArgs tells them apart. Kind 0
// imports from the assignments, 1 copies another simulation, 4 fills in the ATO and 5 is the
// Univido import.
constexpr int cJobLesverdelingAanpassingen = 138;

// Shown to the user next to the button. PasNoemersGraad2Aan carries out this rule, so text and
// code have to change together. A share of exactly one half, which the text leaves open, gets 20
// in the code.
constexpr auto cUitlegGraad2 =
    "De noemers van de personeelsleden die in de tweede graad niet PV lesuren hebben, worden aangepast als ze ook "
    "in de derde graad niet PV lesuren hebben.\n"
    "Als ze in de derde graad meer dan halftijds niet PV uren hebben, wordt de noemer in de tweede graad niet PV "
    "uren aangepast naar 20. Als ze minder dan halftijds hebben, dan wordt de noemer in de tweede graad niet PV "
    "uren op 21 gezet.";

// Explains the ATO button to the user. The scheme is not worked out in this screen: AtoOpvullen
// passes the task to the server job.
constexpr auto cUitlegAto =
    "De ATO van elke lijn zal aangepast worden volgens het volgende schema:\n"
    "Als er een titularis is ingevuld, wordt de ATO op 1 gezet.\n"
    "Als er geen titularis is ingevuld, dan wordt er naar de datum eerste benoeming uit het dienstverband "
    "gekeken.\n"
    "Is deze ingevuld, dan wordt de ATO op 4 gezet, is deze niet ingevuld wordt de ATO op 2 gezet.";

} // namespace

namespace Frmlesverdelingdetails {

// Sets the denominator of second-grade lines to 20 or 21 by the share a person has in the third
// grade, PV lines left out of both. One pass is enough because the lines are sorted per person,
// and it relies on the third grade coming before the second within a person. The result is the
// number of persons with a change, not of lines. The changes are made in memory.
int PasNoemersGraad2Aan(TLesverdelingDetails& lijnen)
{
    // Declared before the two columns, so it is destroyed after them. The columns live on the
    // stack, which is why they are taken out of the list again once the sort is done; the list
    // would otherwise outlive what it points to.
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
    // Closes the person whose lines have been read. It runs at every change of person and once
    // more after the loop, because nothing follows the last person to trigger it. On the first
    // change no person has been read yet and the flag is still false, so nothing is counted.
    const auto sluit = [&] {
        if (gewijzigd)
            ++aangepast;
    };
    for (int i = 0; i < gesorteerd.Count(); ++i) {
        TLesVerdelingDetail& lijn = *gesorteerd.Line(i);
        const int ps = lijn.PersoneelsLid()->ID();
        // Lines without a staff member have no one whose share could be added up.
        if (ps == -1)
            continue;
        // The lines are sorted per person, so another id means that the former person is complete.
        // The share, the third-grade mark and the changed mark start again, or one person's hours
        // would decide the denominator of the next.
        if (ps != huidig) {
            sluit();
            huidig = ps;
            aandeel = 0;
            heeftGraad3 = false;
            gewijzigd = false;
        }
        const QString graadCode = lijn.Graad()->Code();
        const bool pv = lijn.Rubricering()->Code().compare(S("PV"), Qt::CaseInsensitive) == 0;
        // A denominator of 0 is kept out here, as the share below divides by it. Such a line then
        // fails the test for the second grade as well and is left as it is.
        if (graadCode == S("3") && lijn.UrenNoemer() != Currency(0)) {
            if (pv)
                continue;
            // The hours that are not counted are taken off first. A numerator of 14 with 2 extra
            // hours and a denominator of 20 gives (14 - 2) / 20 = 0.6.
            const double deel = (lijn.UrenTeller() - lijn.UrenExtra()).ToDouble() / lijn.UrenNoemer().ToDouble();
            // The sum is rounded to four decimals at every step and kept as a whole number, so the
            // comparison with one half does not depend on floating-point remainders. Two lines of
            // 7/21 give 3333 after the first and 6666 after the second.
            aandeel = qRound64((double(aandeel) / 10000.0 + deel) * 10000.0);
            // Lines whose net share is zero do not count as having third-grade hours; a person
            // with nothing but such lines keeps the second-grade denominators.
            if (deel > 0)
                heeftGraad3 = true;
        } else if (graadCode == S("2") && !pv && heeftGraad3) {
            // The limit 5000 is one half in ten-thousandths. A share of 8/20 gives 4000 and so 21;
            // 12/20 gives 6000 and so 20; exactly 10/20 gives 5000 and also 20.
            const Currency noemer = aandeel < 5000 ? Currency(21) : Currency(20);
            // A line that already has the right denominator is not marked, so it is not saved
            // without need and its person does not enter the count. Someone with two changed lines
            // counts once, as the mark is a flag.
            if (lijn.UrenNoemer() != noemer) {
                lijn.SetUrenNoemer(noemer);
                lijn.SetChanged(true);
                gewijzigd = true;
            }
        }
    }
    // Without this call a change on the last person in the list would be missing from the result.
    sluit();
    return aangepast;
}

} // namespace Frmlesverdelingdetails

// Builds the page with the bulk changes, the imports, the column choice and the export. The work
// itself is in the methods behind the buttons, which run through Guarded like the other user
// actions.
void TLesverdelingSimulatieForm::MaakExtra(QWidget* extra)
{
    auto* extraLayout = new QVBoxLayout(extra);
    const auto uitleg = [](const char* tekst, const char* naam, QWidget* parent) {
        auto* label = Named<QLabel>(S(naam), S(tekst), parent);
        label->setWordWrap(true);
        return label;
    };
    // The action is moved into the guarded handler, so the button owns what it runs and the
    // caller's temporary function need not live on.
    const auto knop = [this](const char* caption, const char* naam, QWidget* parent,
                             std::function<void()> actie) {
        auto* button = Named<QPushButton>(S(naam), S(caption), parent);
        connect(button, &QPushButton::clicked, this, Guarded(std::move(actie)));
        return button;
    };

    auto* inhoud = Named<QGroupBox>(S("GBInhoud"), S("Inhoud bewerken"), extra);
    auto* inhoudLayout = new QGridLayout(inhoud);
    SBGraad2Noemer = knop("Noemer graad 2 aanpassen", "SBGraad2Noemer", inhoud, [this] { Graad2Noemer(); });
    SBATOOpvullen = knop("ATO opvullen", "SBATOOpvullen", inhoud, [this] { AtoOpvullen(); });
    inhoudLayout->addWidget(SBGraad2Noemer, 0, 0, Qt::AlignTop);
    inhoudLayout->addWidget(uitleg(cUitlegGraad2, "LGraad2Noemer", inhoud), 0, 1);
    inhoudLayout->addWidget(SBATOOpvullen, 1, 0, Qt::AlignTop);
    inhoudLayout->addWidget(uitleg(cUitlegAto, "LATOopvullen", inhoud), 1, 1);
    inhoudLayout->setColumnStretch(1, 1);
    extraLayout->addWidget(inhoud);

    auto* importeren = Named<QGroupBox>(S("GBImporteren"), S("Importeren"), extra);
    auto* importLayout = new QGridLayout(importeren);
    SBCopy = knop("Uit andere &lesverdeling...", "SBCopy", importeren, [this] { CopyLesverdeling(); });
    SBCopy->setIcon(Basescreens::AdminIcon(abmCopy));
    SBImportOpdrachten = knop("&Uit opdrachten...", "SBImportOpdrachten", importeren, [this] { ImportOpdrachten(); });
    SBImportOpdrachten->setIcon(Basescreens::AdminIcon(abmImport));
    CBImportGelijkstelVak =
        Named<QCheckBox>(S("CBImportGelijkstelVak"), S("Gebruik gelijkgesteld vak"), importeren);
    CBSetSoortUur = Named<QCheckBox>(S("CBSetSoortUur"), S("Soort uur instellen op"), importeren);
    CBSetSoortUur->setChecked(true);
    LESoortUur = Schermdelen::Keuze(importeren, "LESoortUur", FDM->CDSSelectSoortUur(), "P_ID", "P_CODE");
    LLesuurCurist = new QLabel(importeren);
    LLesuurCurist->setObjectName(S("LLesuurCurist"));
    // Shows the full description beside the short code. The text is emptied when nothing is
    // chosen, when the list is closed or when the id is not in it, so no description of an earlier
    // choice remains.
    LESoortUur->OnChange = [this] {
        const qint64 id = LESoortUur->GetLookupID();
        TQumoClientDataSet* soorten = FDM->CDSSelectSoortUur();
        LLesuurCurist->setText(id >= 0 && soorten->Active() && soorten->Locate(S("P_ID"), id)
                                   ? soorten->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                                   : QString());
    };
    // The look-up can be used while its box is ticked. This matches KiesSoortUur, which ignores
    // the look-up altogether when the box is off.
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

    auto* configuratie = Named<QGroupBox>(S("GBConfiguratie"), S("Simulatie tabblad configuratie"), extra);
    auto* configuratieLayout = new QHBoxLayout(configuratie);
    configuratieLayout->addWidget(knop("&Kolommen verbergen...", "SBHideColumns", configuratie, [this] { KiesKolommen(); }));
    configuratieLayout->addStretch(1);
    extraLayout->addWidget(configuratie);

    auto* exporteren = Named<QGroupBox>(S("GBExporteren"), S("Exporteren"), extra);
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

// The job reads its arguments by position, so the order here is fixed and a value may not be left
// out. The flags are added up: 1 replaces the present lines, 8 sets the kind of hour and 16 uses
// the equated subject; an import with the three together passes 25. The simulation goes along as
// an id, without its lines, which is why callers offer a save first.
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

// Returns -1 when the box is off, meaning that the kind of hour is not set. A ticked box without a
// choice is an error and stops the import by raising, so a caller does not have to tell the two
// apart.
int TLesverdelingSimulatieForm::KiesSoortUur() const
{
    if (!CBSetSoortUur->isChecked())
        return -1;
    const qint64 id = LESoortUur->GetLookupID();
    if (id < 0)
        Qumoutils::RaiseClientError(S("Gelieve een soort uur aan te duiden"));
    return int(id);
}

// Imports lines from the assignments. The kind of hour is checked before anything is saved or
// asked, so a forgotten choice stops the import without side effects.
void TLesverdelingSimulatieForm::ImportOpdrachten()
{
    const int soortUur = KiesSoortUur();
    MaybeSave(true);
    int vlaggen = 0;
    if (CBImportGelijkstelVak->isChecked())
        vlaggen += 16;
    if (soortUur != -1)
        vlaggen += 8;
    // The question is asked when the simulation has stored lines. Yes adds flag 1 so that they are
    // replaced, No leaves the flag out and goes on, and Cancel leaves without running the job.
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
    // The job id -1 goes with a job that runs straight away. Only the copy to another school year
    // works with an id of its own, as it has rows to prepare.
    ExecuteJob(cJobLesverdelingAanpassingen, -1,
               CreateJobData(JobArgs(0, -1, vlaggen, soortUur, true, false)));
    // The job changed the lines on the server, so what is in memory is out of date and is read
    // again in full.
    OpenLesverdeling();
}

// Copies another simulation into this one. Within the same school year one job does it. For
// another year the groups have to be matched first: the job is prepared, the user matches classes,
// groups and lesson units in a dialog, and the same job id is then executed and cleaned.
void TLesverdelingSimulatieForm::CopyLesverdeling()
{
    std::unique_ptr<TSelectLesVerdelingForm> keuze = KiesBronLesverdeling(true);
    if (!keuze)
        return;
    // The answers are copied out before the dialog is destroyed a few lines below; after the reset
    // nothing may be read from it.
    const int bron = keuze->LTID();
    const bool leegmaken = keuze->HuidigeLeegmaken();
    const bool zelfde = keuze->ZelfdeSchooljaar();
    const bool vervangers = keuze->VervangersKopieren();
    keuze.reset();
    MaybeSave(true);
    // The id is fetched once and kept for later copies. Preparing, matching, executing and
    // cleaning have to use the same one, as it ties the prepared rows to this job.
    if (FJobID < 1)
        FJobID = GetJobID();
    // Flag 1 empties the present simulation before the copy. The kind of hour is not touched,
    // hence -1 and no flag 8.
    const QVariant data = CreateJobData(JobArgs(1, bron, leegmaken ? 1 : 0, -1, zelfde, vervangers));
    if (zelfde) {
        ExecuteJob(cJobLesverdelingAanpassingen, FJobID, data);
        OpenLesverdeling();
        return;
    }
    // Puts the rows to be matched ready on the server under this job id. The clean-up object is
    // made right after it, so from here on each way out removes them again.
    PrepareJob(cJobLesverdelingAanpassingen, FJobID, data);
    // Its destructor does the cleaning, so it runs after the execution, after a cancel and after
    // an exception alike. It has to stay declared in the outer block: inside the inner one it
    // would remove the prepared rows before ExecuteJob could use them.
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
        // The form is made by its name, which gives a general form back. The cast checks that it
        // really is the matching dialog; if not, or if nothing came back, the user gets a message
        // instead of a call on a null pointer.
        auto* overzetten = dynamic_cast<TOverzettenGroepenDialoog*>(dialoog.get());
        if (!overzetten)
            Qumoutils::RaiseClientError(S("Het scherm om de groepen over te zetten is niet beschikbaar."));
        overzetten->Init(DMQumo(), FJobID, FDM);
        verder = overzetten->ShowModal() == mrOk;
        // A row the user was still typing in is posted first, because ApplyUpdates sends posted
        // changes. This also happens after a cancel; the rows are then removed with the rest of
        // the prepared job.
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

// Saves first because the job works on the stored lines, and reads everything again afterwards
// because it changes them there.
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
    // The offer to wipe the lines is made for a simulation that is not active, not sealed and not
    // empty. In the other cases no question appears and flag 1 stays off. Cancel ends the import
    // before the file dialog opens.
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
    // The dialog takes over the job with these arguments, so this method has no ExecuteJob of its
    // own; Accepted is the sign that the lines have to be read again.
    dialoog.SetJobArgs(JobArgs(5, -1, vlaggen, soortUur, true, false));
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Keeps the folder without the file name, so that the next import starts where this file was
    // found. A cancelled dialog leaves the remembered folder as it was.
    FLastUniVidoPath = QFileInfo(dialoog.GetFileName()).absolutePath();
    OpenLesverdeling();
}

// Hands the dialog a list of its own with either all lines or those on show under the filters. The
// lines come from memory, so changes that have not been saved yet are part of it.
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

// Works on all lines, also those hidden by a filter. The changes are marked in memory and go to
// the database with the next save. Grid and editor are refreshed because the current line's
// denominator may be among them.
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

// ---------------------------------------------------------------------------
// The line editor under the grid

namespace {

constexpr auto cPuntenblad =
    "Er bestaat reeds een puntenblad voor deze leslijn, wil je de wijziging toch doorvoeren?";
constexpr auto cGeenDienstverband1 = "In deze lesverdelingslijn zitten alleen klas(sen)/klasgroep(en)/leseenheid(en)";
constexpr auto cGeenDienstverband2 = "van instellingen waar het gekozen personeelslid geen dienstverband heeft.";
constexpr auto cNoemer = "Noemer mag niet leeg zijn en moet groter zijn dan 0";
constexpr auto cCoLeerkrachten = "Er zijn %d co-leerkrachten bij deze lijn. ";

QString UrenTekst(Currency uren)
{
    return Sysutils::CurrToStr(uren);
}

// A missing reference and one with a negative id both become -1, the value for nothing chosen, so
// callers may pass null for a form without a current line.
void ZetLookup(TQumoCustomLookupEdit* edit, const TReference* ref)
{
    edit->SetLookupID(ref && ref->ID() >= 0 ? ref->ID() : -1);
}

// An absent or empty reference gives an empty text, so the co-assignment labels are blanked
// instead of keeping what they showed before.
QString Bijschrift(const TReference* ref)
{
    return ref && !ref->IsEmpty() ? ref->Caption() : QString();
}

// A reference from a look-up row by id, as the lines are read: a row not
// found empties code and description and keeps the id it had.
void VulVanLookup(TReference& ref, TDataSet* lookup, int id, const char* idVeld, const char* codeVeld,
                  const char* omschrijvingVeld)
{
    // A closed or missing look-up is treated like a row that is not there. Locate also moves the
    // look-up to the row, and the reads below depend on that position.
    if (!lookup || !lookup->Active() || !lookup->Locate(S(idVeld), id)) {
        ref.SetCode(QString());
        ref.SetDescription(QString());
        return;
    }
    ref.SetID(lookup->FieldByName(S(idVeld))->AsInteger());
    ref.SetCode(lookup->FieldByName(S(codeVeld))->AsString());
    ref.SetDescription(lookup->FieldByName(S(omschrijvingVeld))->AsString());
}

} // namespace

// Builds the editor under the grid: the assignment, the staff and the co-assignment, each in a
// panel of its own so that the assignment can be locked separately. The second half connects the
// controls to the line; the handlers write nothing while Showdetail fills the controls.
void TLesverdelingSimulatieForm::MaakEditor(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    const auto lookup = [](QWidget* parent, const char* naam, TQumoClientDataSet* data, const char* id,
                           const char* display) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), parent);
        edit->SetLookupDataSet(data, S(id), S(display));
        return edit;
    };
    const auto tekst = [](QWidget* parent, const char* naam) {
        auto* edit = Named<QLineEdit>(S(naam), parent);
        return edit;
    };
    const auto label = [](QWidget* parent, const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), parent);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };

    POpdracht = new QWidget(page);
    POpdracht->setObjectName(S("POpdracht"));
    auto* opdracht = new QGridLayout(POpdracht);
    EInstelling = lookup(POpdracht, "EInstelling", FDM->CDSSelectInstelling(), "IS_ID", "IS_CODE");
    EVestigingsplaats =
        lookup(POpdracht, "EVestigingsplaats", FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE");
    EVAK = new TDBSearchControl(POpdracht);
    EVAK->setObjectName(S("EVAK"));
    EVAK->SetDataSource(CreateDataSource(FDM->CDSLookupVak()), S("IV_ID"), S("Code"));
    // The subject screen comes with the official tables; until it is there
    // the control offers its own search.
    EVAK->SetLookupFicheName(S("TOffVakkenForm"));
    ESOORTUUR = lookup(POpdracht, "ESOORTUUR", FDM->CDSSelectSoortUur(), "P_ID", "P_CODE");
    EAANTALUREN = tekst(POpdracht, "EAANTALUREN");
    EVOLLEDIGEUREN = tekst(POpdracht, "EVOLLEDIGEUREN");
    EKlasGroep = tekst(POpdracht, "EKlasGroep");
    // The group is a type, an id and a text together, so it cannot be typed; the button beside it
    // opens the dialog that sets the three.
    EKlasGroep->setReadOnly(true);
    SBKlas = new QPushButton(S("..."), POpdracht);
    SBKlas->setObjectName(S("SBKlas"));
    SBKlas->setMaximumWidth(30);
    ELEERJAAR = lookup(POpdracht, "ELEERJAAR", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE");
    EGRAAD = lookup(POpdracht, "EGRAAD", FDM->CDSSelectGraad(), "P_ID", "P_CODE");
    EONDERWIJSVORM = lookup(POpdracht, "EONDERWIJSVORM", FDM->CDSSelectOnderwijsvorm(), "P_ID", "P_CODE");
    EUrenExtra = tekst(POpdracht, "EUrenExtra");
    EUrenPlage = tekst(POpdracht, "EUrenPlage");
    LRubricering = new QLabel(POpdracht);
    LRubricering->setObjectName(S("LRubricering"));
    opdracht->addWidget(label(POpdracht, "I&nstelling", EInstelling), 0, 0);
    opdracht->addWidget(EInstelling, 0, 1);
    opdracht->addWidget(label(POpdracht, "Vestigingsplaats", EVestigingsplaats), 0, 2);
    opdracht->addWidget(EVestigingsplaats, 0, 3);
    opdracht->addWidget(label(POpdracht, "Va&k", EVAK), 1, 0);
    opdracht->addWidget(EVAK, 1, 1);
    opdracht->addWidget(LRubricering, 1, 2);
    opdracht->addWidget(label(POpdracht, "Le&suur Leerling", ESOORTUUR), 1, 3);
    opdracht->addWidget(ESOORTUUR, 1, 4);
    opdracht->addWidget(label(POpdracht, "U&ren", EAANTALUREN), 2, 0);
    auto* uren = new QHBoxLayout;
    uren->addWidget(EAANTALUREN);
    uren->addWidget(label(POpdracht, "/", EVOLLEDIGEUREN));
    uren->addWidget(EVOLLEDIGEUREN);
    opdracht->addLayout(uren, 2, 1);
    opdracht->addWidget(label(POpdracht, "Groep LL", EKlasGroep), 2, 2);
    auto* groep = new QHBoxLayout;
    groep->addWidget(EKlasGroep, 1);
    groep->addWidget(SBKlas);
    opdracht->addLayout(groep, 2, 3, 1, 2);
    opdracht->addWidget(label(POpdracht, "lj", ELEERJAAR), 3, 0);
    opdracht->addWidget(ELEERJAAR, 3, 1);
    opdracht->addWidget(label(POpdracht, "gr", EGRAAD), 3, 2);
    opdracht->addWidget(EGRAAD, 3, 3);
    opdracht->addWidget(label(POpdracht, "Onderwijsvorm", EONDERWIJSVORM), 4, 0);
    opdracht->addWidget(EONDERWIJSVORM, 4, 1);
    opdracht->addWidget(label(POpdracht, "Niet getelde uren", EUrenExtra), 5, 0);
    opdracht->addWidget(EUrenExtra, 5, 1);
    opdracht->addWidget(label(POpdracht, "Waarvan plage uren", EUrenPlage), 5, 2);
    opdracht->addWidget(EUrenPlage, 5, 3);
    opdracht->setRowStretch(6, 1);
    layout->addWidget(POpdracht, 3);

    PPersoneel = new QWidget(page);
    PPersoneel->setObjectName(S("PPersoneel"));
    auto* personeel = new QFormLayout(PPersoneel);
    EPersoneelslid = lookup(PPersoneel, "EPersoneelslid", FDM->CDSLookupPersoneel(), "PS_ID", "PS_CODE");
    EPersoneelslid->SetRecordForm(S("TPersoneelFicheForm"));
    ETitularis = lookup(PPersoneel, "ETitularis", CDSSelectTitularis, "PS_ID", "PS_CODE");
    ETitularis->SetRecordForm(S("TPersoneelFicheForm"));
    EAdmToestand = lookup(PPersoneel, "EAdmToestand", FDM->CDSSelectAdmToestand(), "P_ID", "P_CODE");
    personeel->addRow(label(PPersoneel, "Perso&neelslid", EPersoneelslid), EPersoneelslid);
    personeel->addRow(label(PPersoneel, "&Titularis", ETitularis), ETitularis);
    personeel->addRow(label(PPersoneel, "A&dm. toestand", EAdmToestand), EAdmToestand);
    layout->addWidget(PPersoneel, 2);

    PCoopdracht = new QWidget(page);
    PCoopdracht->setObjectName(S("PCoopdracht"));
    auto* co = new QFormLayout(PCoopdracht);
    ECoLeerkracht = Named<QCheckBox>(S("ECoLeerkracht"), S("Heeft co- leerkracht"), PCoopdracht);
    LCoPersoneelslid = new QLabel(PCoopdracht);
    LCoPersoneelslid->setObjectName(S("LCoPersoneelslid"));
    LCoTitularis = new QLabel(PCoopdracht);
    LCoTitularis->setObjectName(S("LCoTitularis"));
    co->addRow(ECoLeerkracht);
    co->addRow(S("Co-opdracht met"), LCoPersoneelslid);
    co->addRow(S("Titularis co-opdr."), LCoTitularis);
    layout->addWidget(PCoopdracht, 2);

    // The handlers write into the current line while the user edits.
    const auto refEdit = [this](TQumoCustomLookupEdit* edit, const char* property, bool kopieren, const char* id,
                                const char* code, const char* omschrijving) {
        // The handler runs long after this call has returned, so its arguments are captured by
        // value. The property and field names are string literals and stay valid.
        edit->OnChange = [=, this] { SaveRefLookupEdit(S(property), kopieren, edit, id, code, omschrijving); };
    };
    EInstelling->OnChange = [this] {
        // While the editors are being filled the line is treated as absent, and the handler leaves
        // at once.
        TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
        if (!line)
            return;
        if (line->Vestigingsplaats()->ID() == -1)
            EVestigingsplaats->SetLookupID(-1);
        else
            FDM->CDSSelectVestigingsPlaats()->MaybeApplyFilter(S("IS_ID = %1").arg(EInstelling->GetLookupID()));
        SaveRefLookupEdit(S("Instelling"), true, EInstelling, "IS_ID", "IS_CODE", "IS_NAAMGEBRUIKER");
    };
    refEdit(EVestigingsplaats, "Vestigingsplaats", true, "VP_ID", "VP_CODE", "VP_NAAM");
    refEdit(ESOORTUUR, "LLLesuur", true, "P_ID", "P_CODE", "P_OMSCHRIJVING");
    refEdit(ELEERJAAR, "Leerjaar", true, "P_ID", "P_CODE", "P_OMSCHRIJVING");
    refEdit(EGRAAD, "Graad", true, "P_ID", "P_CODE", "P_OMSCHRIJVING");
    refEdit(EONDERWIJSVORM, "Onderwijsvorm", true, "P_ID", "P_CODE", "P_OMSCHRIJVING");
    // The administrative position is passed with false: unlike the fields above it belongs to the
    // teacher and not to the shared assignment, so the co-assignment lines keep their own.
    refEdit(EAdmToestand, "AdmToestand", false, "P_ID", "P_CODE", "P_OMSCHRIJVING");
    // The check comes before the write. When the user declines or the employment does not fit, it
    // raises and the line keeps its former teacher.
    EPersoneelslid->OnChange = [this] {
        if (!FUserIsChanging || !CurrentDetail())
            return;
        ControleerNieuweWaarde(true, EPersoneelslid->GetLookupID());
        SaveRefLookupEdit(S("PersoneelsLid"), false, EPersoneelslid, "PS_ID", "PS_CODE", "PS_DESCRIPTION");
    };
    ETitularis->OnChange = [this] {
        if (!FUserIsChanging || !CurrentDetail())
            return;
        // False skips the employment check, which applies to the teacher who gives the lesson; the
        // question about an existing score sheet is still asked.
        ControleerNieuweWaarde(false, ETitularis->GetLookupID());
        SaveRefLookupEdit(S("Titularis"), false, ETitularis, "PS_ID", "PS_CODE", "PS_DESCRIPTION");
    };
    EVAK->OnChange = [this] {
        if (!FUserIsChanging || !CurrentDetail())
            return;
        // A subject has no employment to test either, so the score-sheet question is the one check
        // made here. VakGewijzigd does the writing, since three references change with a subject.
        ControleerNieuweWaarde(false, EVAK->GetLookupID());
        VakGewijzigd();
    };

    // The numerator on every change, through the checked setter; the
    // co-assignment lines follow.
    connect(EAANTALUREN, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([&] {
            Wijzig([&](TLesVerdelingDetail& line) {
                const Currency uren = Sysutils::StrToCurrDef(text, Currency(0));
                line.SetUrenTeller(uren);
                for (TLesVerdelingDetail* co : CoLeerkrachten(&line)) {
                    co->SetUrenTeller(uren);
                    co->SetChanged(true);
                }
            });
        });
    });
    // The denominator when it is validated: stored whatever it is.
    connect(EVOLLEDIGEUREN, &QLineEdit::editingFinished, this, [this] {
        RunUserAction([this] {
            // Qt also sends this signal when the user merely passes through the field. The
            // modified flag is set by typing and cleared by setText, so it separates a real change
            // from a line that was only shown.
            if (!EVOLLEDIGEUREN->isModified())
                return;
            // Cleared before the error below can appear: the message takes the focus from the
            // field, which may send the signal once more, and the second run then stops at the
            // test above.
            EVOLLEDIGEUREN->setModified(false);
            // Stays false when Wijzig does not run the change, as with no current line. The error
            // is then left out, because no value was stored to complain about.
            bool gezet = false;
            const Currency noemer = Sysutils::StrToCurrDef(EVOLLEDIGEUREN->text(), Currency(0));
            Wijzig([&](TLesVerdelingDetail& line) {
                line.SetUrenNoemer(noemer);
                for (TLesVerdelingDetail* co : CoLeerkrachten(&line)) {
                    co->SetUrenNoemer(noemer);
                    co->SetChanged(true);
                }
                gezet = true;
            });
            if (gezet && noemer <= Currency(0))
                Qumoutils::RaiseClientError(S(cNoemer));
        });
    });
    // The uncounted hours are those of this teacher alone, so the co-assignment lines do not
    // follow as they do for the numerator. An unreadable text counts as 0, here and for the plage
    // hours below.
    connect(EUrenExtra, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([&] {
            Wijzig([&](TLesVerdelingDetail& line) { line.SetUrenExtra(Sysutils::StrToCurrDef(text, Currency(0))); });
        });
    });
    connect(EUrenPlage, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([&] {
            Wijzig([&](TLesVerdelingDetail& line) { line.SetUrenPlage(Sysutils::StrToCurrDef(text, Currency(0))); });
        });
    });
    // The signal clicked comes from the user alone; the setChecked in Showdetail does not send it.
    // Showing a line with a co-teacher can therefore not create another one.
    connect(ECoLeerkracht, &QCheckBox::clicked, this, [this](bool aan) { RunUserAction([&] { CoLeerkrachtGeklikt(aan); }); });

    ALeerlingGroepen = new QAction(S("Groep leerlingen"), this);
    ALeerlingGroepen->setObjectName(S("ALeerlingGroepen"));
    addAction(ALeerlingGroepen);
    connect(ALeerlingGroepen, &QAction::triggered, this, Guarded([this] { ShowLesGroepDialog(); }));
    // The button goes through the action, so button and action end in ShowLesGroepDialog, which
    // tests the lock and the current line once more.
    connect(SBKlas, &QPushButton::clicked, ALeerlingGroepen, &QAction::trigger);
}

// Puts the choice of a look-up on the current line by way of Wijzig, which marks that line as
// changed and repaints it. With kopieren the co-assignment lines get the same value.
void TLesverdelingSimulatieForm::SaveRefLookupEdit(const QString& property, bool kopieren, TQumoCustomLookupEdit* edit,
                                                   const char* idVeld, const char* codeVeld,
                                                   const char* omschrijvingVeld)
{
    Wijzig([&](TLesVerdelingDetail& line) {
        SaveRefSearch(line, property, kopieren, edit, idVeld, codeVeld, omschrijvingVeld);
    });
}

// Writes one reference, named by its property, from the look-up's chosen row. For the
// co-assignment lines it calls itself with kopieren false, so the copying goes one level deep.
// They are marked here, because Wijzig marks the current line and not them.
void TLesverdelingSimulatieForm::SaveRefSearch(TLesVerdelingDetail& line, const QString& property, bool kopieren,
                                               TQumoCustomLookupEdit* edit, const char* idVeld, const char* codeVeld,
                                               const char* omschrijvingVeld)
{
    if (kopieren)
        for (TLesVerdelingDetail* co : CoLeerkrachten(&line)) {
            SaveRefSearch(*co, property, false, edit, idVeld, codeVeld, omschrijvingVeld);
            co->SetChanged(true);
        }
    // The name is resolved to the line's own reference object, which is then filled in place. This
    // lets one method serve the institution, the year, the grade and the other look-ups.
    ZetReferentie(*Lesverdeling::GetReferenceProp(line, Lesverdeling::LineProperty(property)), edit, idVeld, codeVeld,
                  omschrijvingVeld);
}

// Tests a new teacher, titular teacher or subject before it is written. It returns nothing on
// success and raises otherwise, so callers need no test but must call it before they change the
// line.
void TLesverdelingSimulatieForm::ControleerNieuweWaarde(bool personeel, qint64 id)
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line)
        return;
    // Pupils' scores may already hang on this line, hence the question. EAbort stops the action
    // without a further message, as the user has just made the decision.
    if (line->PuntenbladExist()
        && Qumodlg::MessageDlg(S(cPuntenblad), mtWarning, {mbOK, mbCancel}) != mrOk)
        throw EAbort();
    // The employment is tested for a real staff member on a line that has a group. A non-empty
    // answer means that the person has no employment at the institutions of the line. Emptying the
    // teacher, with an id of 0 or below, passes.
    if (personeel && id > 0 && line->GroepID() > 0
        && !FDM->CheckDienstverband(int(id), *line->Instellingen()).isEmpty())
        Qumoutils::RaiseClientError(S(cGeenDienstverband1) + QChar(31) + QChar(10) + S(cGeenDienstverband2));
}

// The subject list is put on the chosen row before the change, because SchrijfVak reads the row
// the list stands on. Line and co-assignment lines are filled from that same row and thus get the
// same official subject and rubric. A negative id empties them.
void TLesverdelingSimulatieForm::VakGewijzigd()
{
    const qint64 id = EVAK->GetLookupID();
    ZoekVak(id);
    Wijzig([&](TLesVerdelingDetail& line) {
        SchrijfVak(line, id);
        for (TLesVerdelingDetail* co : CoLeerkrachten(&line)) {
            SchrijfVak(*co, id);
            co->SetChanged(true);
        }
    });
    // The rubric comes with the subject and has no editor of its own, so its label is set from the
    // line after the write.
    LRubricering->setText(CurrentDetail() ? CurrentDetail()->Rubricering()->Code() : QString());
}

void TLesverdelingSimulatieForm::ToonDetail()
{
    Showdetail(CurrentDetail());
    UpdateActions();
}

// The base sets the general state first and this narrows it further; the other way round the base
// could open the panel again. Teacher and administrative position stay editable on a co-assignment
// line, as these are its own.
void TLesverdelingSimulatieForm::ApplyReadOnly()
{
    TLesverdelingBasisForm::ApplyReadOnly();
    // A co-assignment line's assignment follows its main line.
    const TLesVerdelingDetail* line = CurrentDetail();
    const bool alleenLezen = Versleuteld() || FToonDetails->Count() == 0;
    const bool opdracht = !alleenLezen && !(line && line->CoOpdracht());
    if (POpdracht)
        POpdracht->setEnabled(opdracht);
    if (ECoLeerkracht)
        ECoLeerkracht->setEnabled(opdracht);
}

void TLesverdelingSimulatieForm::ClearEdits()
{
    Showdetail(nullptr);
}

// Fills the editors from a line; null empties them. Between the first and the last control the
// change handlers see FUserIsChanging as false, so showing a line does not mark it as changed.
void TLesverdelingSimulatieForm::Showdetail(TLesVerdelingDetail* line)
{
    // The institution look-up is the first control of the editor to be made; while it is missing,
    // the others are missing too and there is nothing to fill.
    if (!EInstelling)
        return;
    FUserIsChanging = false;
    // Puts the flag back when the method ends, also through an exception. If it stayed false,
    // whatever the user typed later would be ignored without a message.
    struct TTerug
    {
        bool& Vlag;
        ~TTerug() { Vlag = true; }
    } terug{FUserIsChanging};
    ZetLookup(EInstelling, line ? line->Instelling() : nullptr);
    ZetLookup(EVestigingsplaats, line ? line->Vestigingsplaats() : nullptr);
    ZetLookup(EVAK, line ? line->IngVak() : nullptr);
    ZetLookup(ESOORTUUR, line ? line->LLLesuur() : nullptr);
    ZetLookup(ELEERJAAR, line ? line->Leerjaar() : nullptr);
    ZetLookup(EGRAAD, line ? line->Graad() : nullptr);
    ZetLookup(EONDERWIJSVORM, line ? line->Onderwijsvorm() : nullptr);
    ZetLookup(EPersoneelslid, line ? line->PersoneelsLid() : nullptr);
    ZetLookup(ETitularis, line ? line->Titularis() : nullptr);
    ZetLookup(EAdmToestand, line ? line->AdmToestand() : nullptr);
    EAANTALUREN->setText(line ? UrenTekst(line->UrenTeller()) : QString());
    EUrenExtra->setText(line ? UrenTekst(line->UrenExtra()) : QString());
    EUrenPlage->setText(line ? UrenTekst(line->UrenPlage()) : QString());
    EVOLLEDIGEUREN->setText(line ? UrenTekst(line->UrenNoemer()) : QString());
    EKlasGroep->setText(line ? line->GroepOmschrijving() : QString());
    LRubricering->setText(line ? line->Rubricering()->Code() : QString());
    ECoLeerkracht->setChecked(line && line->CoLeerkracht());
    // A line that is itself a co-assignment shows the teacher and the titular teacher of its main
    // line. For a main line or no line both labels are emptied.
    const TLesVerdelingDetail* hoofd = line ? line->CoOpdracht() : nullptr;
    LCoTitularis->setText(hoofd ? Bijschrift(hoofd->Titularis()) : QString());
    LCoPersoneelslid->setText(hoofd ? Bijschrift(hoofd->PersoneelsLid()) : QString());
    MOpmerking->setPlainText(line ? line->Opmerking() : QString());
    const bool alleenLezen = Versleuteld() || FToonDetails->Count() == 0;
    // Repeats the rule of ApplyReadOnly for the line just shown, because moving from a main line
    // to a co-assignment changes what may be edited without any change of the lock.
    POpdracht->setEnabled(!hoofd && !alleenLezen);
    ECoLeerkracht->setEnabled(!hoofd && !alleenLezen);
}

// Finds the lines that point to this one as their main line. It goes through the complete list, so
// co-assignment lines hidden by a filter follow a change too. The result is a list of its own,
// which keeps its length when lines are deleted afterwards.
QList<TLesVerdelingDetail*> TLesverdelingSimulatieForm::CoLeerkrachten(const TLesVerdelingDetail* line) const
{
    QList<TLesVerdelingDetail*> lijnen;
    // This test is more than a guard: ordinary lines have a null main line, so a search for null
    // would return them as if they were co-teachers.
    if (!line)
        return lijnen;
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        if (FAlleDetails->Details(i)->CoOpdracht() == line)
            lijnen << FAlleDetails->Details(i);
    return lijnen;
}

int TLesverdelingSimulatieForm::CountCoLeerkrachten(const TLesVerdelingDetail* line) const
{
    return int(CoLeerkrachten(line).size());
}

// Asks before co-assignment lines are lost and raises EAbort unless the answer is yes. Without
// such lines no question appears. With two of them the text starts with "Er zijn 2 co-leerkrachten
// bij deze lijn." and the caller's question follows.
void TLesverdelingSimulatieForm::CheckCoLeerkrachten(const TLesVerdelingDetail* line, const QString& vraag)
{
    const int n = CountCoLeerkrachten(line);
    if (n > 0
        && Qumodlg::MessageDlg(Sysutils::Format(S(cCoLeerkrachten), {n}) + vraag, mtConfirmation, {mbYes, mbNo})
               != mrYes)
        throw EAbort();
}

// Makes a second line for the same assignment with another teacher still to be chosen. It copies
// the main line, links the copy to it and empties what belongs to the person: teacher, titular
// teacher, administrative position and plage hours.
TLesVerdelingDetail* TLesverdelingSimulatieForm::MaakColeerkracht(TLesVerdelingDetail* line)
{
    if (!line)
        return nullptr;
    line->SetCoLeerkracht(true);
    line->SetChanged(true);
    // Not selected yet: the copy still carries the first teacher at this point. Sorting and
    // selecting follow below, when the line has its final content and its place in the order can
    // be determined.
    TLesVerdelingDetail* co = AddNewDetail(false, line);
    co->SetCoOpdracht(line);
    co->PersoneelsLid()->Clear();
    co->Titularis()->Clear();
    co->AdmToestand()->Clear();
    co->SetUrenPlage(Currency(0));
    co->SetChanged(true);
    DoSortDetails();
    SelectDetail(co);
    ToonDetail();
    GDetails->InvalidateGrid();
    return co;
}

// Removes the co-teachers of a line and then returns to that line, since the deletions may have
// moved the selected row. The caller has asked the question already.
void TLesverdelingSimulatieForm::VerwijderCoLeerkracht(TLesVerdelingDetail* line)
{
    if (!line)
        return;
    // Goes from the end to the start so that a removal does not shift lines still to be visited.
    // The second test of the index is there because one DeleteDetail can take more than one line
    // away.
    for (int i = FAlleDetails->Count() - 1; i >= 0; --i)
        if (i < FAlleDetails->Count() && FAlleDetails->Details(i)->CoOpdracht() == line)
            DeleteDetail(FAlleDetails->Details(i));
    // A flag without lines of its own goes with the box.
    if (line->CoLeerkracht()) {
        line->SetCoLeerkracht(false);
        line->SetChanged(true);
    }
    SelectDetail(line);
    ToonDetail();
}

// Called when the user clicks the box. A box that already agrees with the line does nothing.
// Ticking makes a co-assignment line; clearing it asks the question and removes the lines there
// are.
void TLesverdelingSimulatieForm::CoLeerkrachtGeklikt(bool aan)
{
    TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
    if (!line || aan == line->CoLeerkracht())
        return;
    try {
        if (aan) {
            MaakColeerkracht(line);
        } else {
            // A refusal raises EAbort here, before anything is deleted. The handler below then
            // ticks the box again from the line and passes the exception on.
            CheckCoLeerkrachten(line, S("Wilt u deze verwijderen?"));
            VerwijderCoLeerkracht(line);
        }
    } catch (...) {
        // The box shows the line as it is.
        ToonDetail();
        throw;
    }
    UpdateActions();
}

// ---------------------------------------------------------------------------
// Line operations

void TLesverdelingSimulatieForm::MaakLijnActies()
{
    // The handlers receive the line last clicked, which is null for the header or the empty space
    // below the lines; hence the null tests in them.
    const auto actie = [this](const char* naam, const char* caption, std::function<void(TLesVerdelingDetail*)> werk) {
        return LijnActie(naam, caption, std::move(werk));
    };
    ACopyLine = actie("ACopyLine", "&Lijn kopiëren", [this](TLesVerdelingDetail* line) {
        if (TLesVerdelingDetail* kopie = line ? CopyDetail(line, true) : nullptr)
            kopie->SetChanged(true);
        UpdateActions();
    });
    // The dialog divides the line's numerator over a number of volumes; the result is applied when
    // it is accepted.
    ASplitLineByVolume = actie("ASplitLineByVolume", "Uitsplitsen volgens volume", [this](TLesVerdelingDetail* line) {
        if (!line)
            return;
        TLijnSplitsenPerVolumeForm dialoog(this);
        dialoog.SetTotaalUren(line->UrenTeller());
        if (dialoog.exec() != QDialog::Accepted)
            return;
        SplitVolume(line, dialoog.Volumes());
    });
    ASplitByGroup = actie("ASplitByGroup", "Uitsplitsen volgens groepen",
                          [this](TLesVerdelingDetail* line) { SplitGroep(line); });
    AReplace = actie("AReplace", "&Personeelslid vervangen", [this](TLesVerdelingDetail*) { VervangPersoneelslid(); });
    // A line that is a co-assignment itself cannot get one, so a main line and its co-teachers
    // remain one level deep. Methods such as CoLeerkrachten look no further than that level.
    ACoLeerkracht = actie("ACoLeerkracht", "Co-leerkracht lijn maken", [this](TLesVerdelingDetail* line) {
        if (line && !line->CoOpdracht())
            MaakColeerkracht(line);
        UpdateActions();
    });
    AGoCoopdracht = actie("AGoCoopdracht", "Ga naar co-opdracht lijn", [this](TLesVerdelingDetail* line) {
        if (!line || !line->CoOpdracht())
            return;
        SelectDetail(line->CoOpdracht());
        ToonDetail();
    });
    VolgLijnKlikken();

    // This menu appears after a drop with the right button. The numbers given to Drop are its
    // modes: 0 adds a line, 1 changes the line under the mouse and 2 changes the ticked lines.
    PMDragDrop = new QMenu(GDetails);
    PMDragDrop->setObjectName(S("PMDragDrop"));
    mnuToevoegen = PMDragDrop->addAction(S("Toevoegen"));
    mnuToevoegen->setObjectName(S("mnuToevoegen"));
    mnuWijzigenRecord = PMDragDrop->addAction(S("Wijzigen 1 record"));
    mnuWijzigenRecord->setObjectName(S("mnuWijzigenRecord"));
    mnuWijzigenSelectie = PMDragDrop->addAction(S("Wijzigen selectie"));
    mnuWijzigenSelectie->setObjectName(S("mnuWijzigenSelectie"));
    connect(mnuToevoegen, &QAction::triggered, this, Guarded([this] { Drop(0); }));
    connect(mnuWijzigenRecord, &QAction::triggered, this, Guarded([this] { Drop(1); }));
    connect(mnuWijzigenSelectie, &QAction::triggered, this, Guarded([this] { Drop(2); }));
    // The drag events of a scrolling widget arrive at its viewport and not at the widget itself,
    // so both the filter and the acceptance of drops are set there.
    GDetails->viewport()->installEventFilter(this);
    GDetails->viewport()->setAcceptDrops(true);
}

// The menu follows the row last clicked, which RowDetail turns into a line; the header and the
// space below the lines give null and disable it. Going to the main line changes nothing and is
// therefore allowed in a sealed simulation too.
void TLesverdelingSimulatieForm::UpdateLijnActies()
{
    if (!ACopyLine)
        return;
    const TLesVerdelingDetail* line = RowDetail(FLastClickedRow);
    const bool open = line && !Versleuteld();
    ACopyLine->setEnabled(open);
    ASplitLineByVolume->setEnabled(open);
    // Splitting by group needs a line whose group is a lesson group with parts; the other group
    // types have nothing to split.
    ASplitByGroup->setEnabled(open && line->GroepType() == TMijnGroepType::mgtLeerlingGroep);
    AReplace->setEnabled(open);
    ACoLeerkracht->setEnabled(open && !line->CoOpdracht());
    AGoCoopdracht->setEnabled(line && line->CoOpdracht());
}

// The one place where this screen makes a line, blank or as a copy. With selecteren false the
// caller goes on filling the line and does the sorting and selecting itself.
TLesVerdelingDetail* TLesverdelingSimulatieForm::AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron)
{
    TLesVerdelingDetail* line = AddDetail();
    // Marks a blank line as having no group. It comes before the copy, so it does not undo the
    // group taken over from a source line.
    line->SetGroepID(-1);
    if (bron) {
        line->CopyFrom(*bron);
        // The copy starts without co-teachers, because the lines of those still point to the
        // original. A copied flag would promise lines that are not there.
        line->SetCoLeerkracht(false);
    }
    FNewDetail = line;
    line->SetChanged(true);
    // The sort comes before the selection, since the row to select is known once the line has its
    // place.
    if (selecteren) {
        DoSortDetails();
        SelectDetail(line);
        ToonDetail();
    }
    GDetails->InvalidateGrid();
    UpdateActions();
    return line;
}

TLesVerdelingDetail* TLesverdelingSimulatieForm::CopyDetail(const TLesVerdelingDetail* line, bool selecteren)
{
    return AddNewDetail(selecteren, line);
}

// Deletes a line together with its co-assignment lines. The question comes first, so a refusal
// raises EAbort while everything is still in place.
void TLesverdelingSimulatieForm::DeleteDetail(TLesVerdelingDetail* line)
{
    if (!line)
        return;
    CheckCoLeerkrachten(line, S("Wilt u die ook verwijderen ?"));
    // The main line is read before the deletion, because the line can no longer be asked
    // afterwards. When its last co-teacher goes, the main line loses its mark: with two of them
    // the first deletion leaves one and keeps the mark, the second leaves none and clears it.
    const auto verwijder = [this](TLesVerdelingDetail* lijn) {
        TLesVerdelingDetail* hoofd = lijn->CoOpdracht();
        TLesverdelingBasisForm::DeleteDetail(lijn);
        if (hoofd && CountCoLeerkrachten(hoofd) == 0) {
            hoofd->SetCoLeerkracht(false);
            hoofd->SetChanged(true);
        }
    };
    // The co-assignment lines go before their main line. In the other order they would point to a
    // line that is no longer there, and the step above reads that pointer.
    const QList<TLesVerdelingDetail*> co = CoLeerkrachten(line);
    for (auto i = co.size() - 1; i >= 0; --i)
        verwijder(co.at(i));
    verwijder(line);
    GDetails->InvalidateGrid();
    UpdateActions();
}

void TLesverdelingSimulatieForm::VoorDelete()
{
    // Sets the editor state again on each way out, including a refusal by EAbort; after the last
    // line has been deleted the editor has to be locked.
    struct TNaAf
    {
        TLesverdelingSimulatieForm* Form;
        ~TNaAf() { Form->ApplyReadOnly(); }
    } naAf{this};
    // Ticked lines take precedence over the current one; without ticks the current line is meant.
    // The question depends on the user's preference for confirming deletions, but the one about
    // co-teachers in DeleteDetail is asked either way.
    if (FSelection.isEmpty()) {
        TLesVerdelingDetail* line = CurrentDetail();
        if (!line)
            return;
        if (Qumoclientdataset::ConfirmDeletion()
            && Qumodlg::MessageDlg(S("Wilt u dit record verwijderen ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
        DeleteDetail(line);
        return;
    }
    // One question covers the ticked lines together. The loop below keeps taking the first until
    // the selection is empty, and so relies on the deletion taking a line out of the selection. A
    // ticked co-assignment that disappears with its main line is then not visited again, as it
    // would be in a walk over a copy.
    if (Qumoclientdataset::ConfirmDeletion()
        && Qumodlg::MessageDlg(S("Wilt u de geselecteerde records verwijderen ?"), mtConfirmation, {mbYes, mbNo})
               != mrYes)
        return;
    // No to a co-assignment question ends it there: that line and the
    // other ticked lines stay.
    while (!FSelection.isEmpty())
        DeleteDetail(FSelection.first());
}

// Spreads the hours of a line over several lines. The original keeps the last amount and each
// earlier one gets a copy: amounts 4, 3 and 3 make copies with 4 and 3 and leave 3 on the line
// itself. A single amount makes no copy, and an empty list does nothing.
void TLesverdelingSimulatieForm::SplitVolume(TLesVerdelingDetail* line, const QList<Currency>& bedragen)
{
    if (!line || bedragen.isEmpty())
        return;
    for (int i = 0; i + 1 < bedragen.size(); ++i) {
        TLesVerdelingDetail* kopie = AddNewDetail(true, line);
        // Plage and extra hours are set to 0 before the numerator. The copy starts with those of
        // the original, and the model refuses a numerator smaller than the hours it contains.
        kopie->SetUrenPlage(Currency(0));
        kopie->SetUrenExtra(Currency(0));
        kopie->SetUrenTeller(bedragen.at(i));
        kopie->SetChanged(true);
    }
    const Currency laatste = bedragen.last();
    // The hours within the numerator are lowered first, for the same reason. With a last amount of
    // 3, plage 1 and extra 5 become plage 1 and extra 2; plage 4 and extra 2 become plage 3 and
    // extra 0.
    if (line->UrenPlage() > laatste)
        line->SetUrenPlage(laatste);
    if (line->UrenExtra() + line->UrenPlage() > laatste)
        line->SetUrenExtra(laatste - line->UrenPlage());
    line->SetUrenTeller(laatste);
    line->SetChanged(true);
    DoSortDetails();
    GDetails->InvalidateGrid();
    ToonDetail();
}

// The base divides the group; this view supplies the way to copy a line, so that the new lines are
// marked and selected like others made here.
void TLesverdelingSimulatieForm::SplitGroep(TLesVerdelingDetail* line)
{
    SplitsPerGroep(line, [this](TLesVerdelingDetail& lijn) { return AddNewDetail(true, &lijn); });
    ToonDetail();
}

// Asks for one or more teachers to replace the one on the current line. Each starts with the
// line's full numerator, so two teachers on a line of 10 hours both get 10. The order in the
// dialog counts, since the first one takes over the line itself.
void TLesverdelingSimulatieForm::VervangPersoneelslid()
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line)
        return;
    TLesVerdelingVervangingDialog dialoog(this);
    dialoog.setWindowTitle(S("Personeelslid vervangen"));
    dialoog.SetPersoneel(FDM->CDSLookupPersoneel());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const bool titularis = dialoog.HuidigeIsTitularis();
    TIDList gekozen;
    dialoog.GetLeerKrachten(gekozen);
    QList<std::pair<int, Frmlesverdelingdetails::THourO>> leerkrachten;
    for (int i = 0; i < gekozen.Count(); ++i)
        leerkrachten.append({gekozen.GetID(i), Frmlesverdelingdetails::THourO(line->UrenTeller().ToDouble())});
    CreateVervangingen(leerkrachten, titularis);
}

// Gives the current line to the first teacher and makes a copy for each further one. For the
// teachers A, B and C, a copy is made for C, then one for B, and the line itself becomes that of
// A.
void TLesverdelingSimulatieForm::CreateVervangingen(
    const QList<std::pair<int, Frmlesverdelingdetails::THourO>>& leerkrachten, bool titularis)
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line || leerkrachten.isEmpty())
        return;
    // The former teacher is copied by value, because the line's own reference is overwritten in
    // the last round while it may still be needed as titular teacher.
    TReference vorige;
    vorige.AssignRef(line->PersoneelsLid());
    // From the last teacher to the first: the copies are made before the
    // line itself changes.
    for (auto i = leerkrachten.size() - 1; i >= 0; --i) {
        TLesVerdelingDetail* doel = i == 0 ? line : AddNewDetail(true, line);
        // When the dialog says that the present teacher is the titular one, that teacher moves to
        // this field on the new lines, so it stays known who is being replaced.
        if (titularis)
            doel->SetTitularis(&vorige);
        TReference nieuw;
        nieuw.SetID(leerkrachten.at(i).first);
        VulVanLookup(nieuw, FDM->CDSLookupPersoneel(), nieuw.ID(), "PS_ID", "PS_CODE", "PS_DESCRIPTION");
        doel->SetPersoneelsLid(&nieuw);
        // Rounds to four decimals, so 6.66666 becomes 6.6667, before the value is turned into a
        // currency amount.
        doel->SetUrenTeller(Currency::FromDouble(std::round(leerkrachten.at(i).second.FHours * 10000.0) / 10000.0));
        doel->SetChanged(true);
    }
    // A replacement changes teacher and possibly titular teacher, so the lines need filtering
    // again when one of these three filters is on. Once is enough, hence the break. The current
    // line is remembered first, because filtering and sorting may put it in another row.
    for (TLVFilterDetail* filter : std::initializer_list<TLVFilterDetail*>{
             FFilterPersoneel.get(), FFilterPersIngevuld.get(), FFilterTitIngevuld.get()})
        if (FFilterList->GetKolomIndex(filter) >= 0) {
            TLesVerdelingDetail* huidig = CurrentDetail();
            FilterDetails();
            DoSortDetails();
            if (huidig)
                SelectDetail(huidig);
            break;
        }
    GDetails->InvalidateGrid();
    ToonDetail();
}

// Lets the user choose the pupils of the current line. The lock is tested here again because the
// dialog can be reached by button and by action.
void TLesverdelingSimulatieForm::ShowLesGroepDialog()
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line || Versleuteld())
        return;
    if (KiesLeerlingGroep(*line)) {
        EKlasGroep->setText(line->GroepOmschrijving());
        // The co-assignment lines share the main line's pupils.
        for (TLesVerdelingDetail* co : CoLeerkrachten(line)) {
            // Type, id and description describe one group together, so a co-assignment line takes
            // over the three at once; taking one alone would leave it with a mixed group.
            co->SetGroepType(line->GroepType());
            co->SetGroepID(line->GroepID());
            co->SetGroepOmschrijving(line->GroepOmschrijving());
            co->SetChanged(true);
        }
        GDetails->InvalidateGrid();
    }
    InvalidateRow();
    UpdateActions();
}

// ---------------------------------------------------------------------------
// The lists window and dropping its rows on the lines

void TLesverdelingSimulatieForm::OpenLijsten()
{
    // One lists window at a time, and none without open lines, as its rows are meant to be dropped
    // on them.
    if (FLijsten || !CDSLesVerdeling->Active())
        return;
    FLijsten = new TLijstenForm(this);
    FLijsten->init(FDM->CDSLookupPersoneel(), FDM->CDSLookupVak(), FDM->CDSLookupAdmGroep(), FDM->CDSLookupEenheid(),
                   FDM->CDSLookupVestigingsPlaats(), false);
    // The user can close the window at any moment. Both pointers are cleared then, as the grid
    // last dragged from was part of it; the drop menu would otherwise still refer to a grid that
    // no longer exists.
    connect(FLijsten, &QObject::destroyed, this, [this] {
        FLijsten = nullptr;
        FDropFromGrid = nullptr;
        UpdateActions();
    });
    // Both mouse buttons may start a drag: the left one changes a line directly, the right one
    // opens the menu with choices.
    for (auto pagina : {TLijstenForm::pgPersoneel, TLijstenForm::pgVakken, TLijstenForm::pgVestigingsplaatsen})
        FLijsten->Grid(pagina)->SetDragOut(Qt::LeftButton | Qt::RightButton);
    FLijsten->show();
    UpdateActions();
}

// Finds the list from which the dragged data comes. A drag from elsewhere, or with no lists window
// open, gives null, which AcceptDrop refuses.
TQumoDBgrid* TLesverdelingSimulatieForm::DragBron(const QMimeData* data) const
{
    if (!FLijsten || !data)
        return nullptr;
    for (auto pagina : {TLijstenForm::pgPersoneel, TLijstenForm::pgVakken, TLijstenForm::pgAdmGroepen,
                        TLijstenForm::pgEenheden, TLijstenForm::pgVestigingsplaatsen}) {
        TQumoDBgrid* grid = FLijsten->Grid(pagina);
        if (grid && grid->IsDragDataOf(data))
            return grid;
    }
    return nullptr;
}

// Decides whether a drop is possible, both while dragging and at the drop itself. Subjects and
// staff are accepted anywhere on the grid. A location has to belong to the institution of the
// line, which can be judged at once for the left button alone; for the right button DropOp settles
// it in the menu.
bool TLesverdelingSimulatieForm::AcceptDrop(TQumoDBgrid* bron, int row, bool rechts) const
{
    if (!FLijsten || Versleuteld() || !bron)
        return false;
    if (bron != FLijsten->Grid(TLijstenForm::pgVestigingsplaatsen))
        return true;
    if (rechts)
        return true;
    // Outside the lines there is no institution to compare, so a location is refused there. The
    // location meant is the current row of the lists window, which is the one being dragged.
    const TLesVerdelingDetail* line = RowDetail(row);
    TQumoClientDataSet* plaatsen = FLijsten->Data(TLijstenForm::pgVestigingsplaatsen);
    return line && plaatsen && plaatsen->Active() && !plaatsen->IsEmpty()
           && line->Instelling()->ID() == plaatsen->FieldByName(S("IS_ID"))->AsInteger();
}

bool TLesverdelingSimulatieForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape takes back the choice of form. The index becomes -1, which through the signal of the
    // box disables the mailing. The event is cast to a key event after its type has been tested,
    // which the order of the conditions guarantees.
    if (watched == CBMailenFormulier && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CBMailenFormulier->setCurrentIndex(-1);
        return true;
    }
    if (GDetails && watched == GDetails->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Enter and move events both derive from QDropEvent, so one cast serves the two types.
            auto* drag = static_cast<QDropEvent*>(event);
            int col = -1;
            int row = -1;
            GDetails->MouseToCell(drag->position().toPoint(), col, row);
            TQumoDBgrid* bron = DragBron(drag->mimeData());
            const bool rechts = bron && (bron->DragButton() == Qt::RightButton);
            if (AcceptDrop(bron, row, rechts))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // The event is finished here, accepted or not; passing it on would let the grid's
            // viewport judge it a second time.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            int col = -1;
            int row = -1;
            const QPoint pos = drop->position().toPoint();
            GDetails->MouseToCell(pos, col, row);
            TQumoDBgrid* bron = DragBron(drop->mimeData());
            const bool rechts = bron && (bron->DragButton() == Qt::RightButton);
            // The conditions are tested once more, because the pointer can have reached another
            // line since the last move.
            if (!AcceptDrop(bron, row, rechts)) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // The work runs as a user action. The position is translated to the screen, as the
            // pop-up menu needs it there while the event gives it relative to the viewport.
            RunUserAction([&] { DropOp(bron, row, rechts, GDetails->viewport()->mapToGlobal(pos)); });
            return true;
        }
        default:
            break;
        }
    }
    return TLesverdelingBasisForm::eventFilter(watched, event);
}

// The left button changes the line under the mouse at once, and does nothing beside the lines. The
// right button opens the menu. Line and grid are kept in fields because popup returns immediately
// and the choice reaches Drop later.
void TLesverdelingSimulatieForm::DropOp(TQumoDBgrid* bron, int row, bool rechts, const QPoint& globalPos)
{
    if (Versleuteld() || !FLijsten)
        return;
    FDroppedOnDetail = RowDetail(row);
    FDropFromGrid = bron;
    if (!rechts) {
        if (FDroppedOnDetail)
            Drop(1);
        return;
    }
    const bool personeel = bron == FLijsten->Grid(TLijstenForm::pgPersoneel);
    TDataSet* data = bron->DataSource() ? bron->DataSource()->DataSet() : nullptr;
    // The institution of the dragged row, or -1 when its list has none. It serves the comparison
    // for locations below.
    FDropInstelling = -1;
    if (!personeel && data && data->Active() && !data->IsEmpty() && data->FindField(S("IS_ID")))
        FDropInstelling = data->FieldByName(S("IS_ID"))->AsInteger();
    // A location cannot make a new line, so that item disappears. Changing one line needs the same
    // institution on that line, and changing the selection needs it on each ticked line: one line
    // of another institution disables the item. Without ticked lines it stays enabled, but Drop
    // then has nothing to change.
    if (bron == FLijsten->Grid(TLijstenForm::pgVestigingsplaatsen)) {
        mnuToevoegen->setVisible(false);
        mnuWijzigenRecord->setEnabled(FDroppedOnDetail && FDroppedOnDetail->Instelling()->ID() == FDropInstelling);
        bool allemaal = true;
        for (const TLesVerdelingDetail* line : std::as_const(FSelection))
            allemaal = allemaal && line->Instelling()->ID() == FDropInstelling;
        mnuWijzigenSelectie->setEnabled(allemaal);
    } else {
        // The menu is one object used again and again, so what an earlier drop of a location hid
        // or disabled has to be restored.
        mnuToevoegen->setVisible(true);
        mnuWijzigenRecord->setEnabled(true);
        mnuWijzigenSelectie->setEnabled(true);
    }
    PMDragDrop->popup(globalPos);
}

// Carries out one of the modes 0, 1 and 2 with the row last dragged. The tests are repeated since
// the lists window may have closed between opening the menu and the choice.
void TLesverdelingSimulatieForm::Drop(int mode)
{
    if (!FDropFromGrid || Versleuteld())
        return;
    switch (mode) {
    case 0: {
        // Added without selecting it. The line gets its content from the drop first, and then the
        // sort can give it its place.
        TLesVerdelingDetail* line = AddNewDetail(false);
        UpdateDetailFromDrop(line);
        DoSortDetails();
        SelectDetail(line);
        break;
    }
    case 1:
        UpdateDetailFromDrop(FDroppedOnDetail);
        break;
    default: {
        // Works on a copy of the selection, so the loop does not depend on the list staying the
        // same. The ticks are removed afterwards, so that a next operation does not touch these
        // lines by accident.
        const QList<TLesVerdelingDetail*> lijnen = FSelection;
        for (TLesVerdelingDetail* line : lijnen)
            UpdateDetailFromDrop(line);
        FSelection.clear();
        break;
    }
    }
    GDetails->InvalidateGrid();
    ToonDetail();
}

// Writes the current row of the dragged list into the line; which list it is decides which fields
// change. A null line, a closed list or an empty one leaves everything as it was.
void TLesverdelingSimulatieForm::UpdateDetailFromDrop(TLesVerdelingDetail* line)
{
    if (!line || !FDropFromGrid || !FLijsten)
        return;
    TDataSet* data = FDropFromGrid->DataSource() ? FDropFromGrid->DataSource()->DataSet() : nullptr;
    if (!data || !data->Active() || data->IsEmpty())
        return;
    // A row not in the look-up keeps the id the line had, without texts.
    const auto vul = [](TReference& ref, TDataSet* lookup, int id, const char* idVeld, const char* codeVeld,
                        const char* omschrijvingVeld) {
        if (lookup && lookup->Active() && lookup->Locate(S(idVeld), id))
            ref.SetID(id);
        VulVanLookup(ref, lookup, id, idVeld, codeVeld, omschrijvingVeld);
    };
    if (FDropFromGrid == FLijsten->Grid(TLijstenForm::pgPersoneel)) {
        const int id = data->FieldByName(S("PS_ID"))->AsInteger();
        // The lists window tells whether a dropped person is meant as teacher or as titular
        // teacher.
        TReference* ref = FLijsten->PersAsTitularis() ? line->Titularis() : line->PersoneelsLid();
        vul(*ref, FDM->CDSLookupPersoneel(), id, "PS_ID", "PS_CODE", "PS_DESCRIPTION");
    } else if (FDropFromGrid == FLijsten->Grid(TLijstenForm::pgVakken)) {
        const int id = data->FieldByName(S("IV_ID"))->AsInteger();
        TQumoClientDataSet* vakken = FDM->CDSLookupVak();
        // One subject row fills two references, the organised and the official subject. Both are
        // looked up by IV_ID, which also lands as id on the official one; the lines below replace
        // it with the real OV_ID and so have to come after these calls.
        vul(*line->IngVak(), vakken, id, "IV_ID", "IV_CODE", "IV_NAAMGEBRUIKER");
        vul(*line->OffVak(), vakken, id, "IV_ID", "OV_CODE", "OV_OMSCHRIJVING");
        if (vakken->Active() && vakken->Locate(S("IV_ID"), id))
            line->OffVak()->SetID(vakken->FieldByName(S("OV_ID"))->AsInteger());
        TField* rubriek = data->FindField(S("OV_RUBRICERING_FKP"));
        // The rubric comes from the dragged list. A subject without one clears it, as the rubric
        // of the former subject would no longer fit.
        if (!rubriek || rubriek->IsNull())
            line->Rubricering()->Clear();
        else
            vul(*line->Rubricering(), FDM->CDSSelectRubricering(), rubriek->AsInteger(), "P_ID", "P_CODE",
                "P_OMSCHRIJVING");
    } else if (FDropFromGrid == FLijsten->Grid(TLijstenForm::pgVestigingsplaatsen)) {
        vul(*line->Vestigingsplaats(), FDM->CDSLookupVestigingsPlaats(), data->FieldByName(S("VP_ID"))->AsInteger(),
            "VP_ID", "VP_CODE", "VP_NAAM");
    } else {
        // For the other lists nothing is written, and the return comes before the line is marked
        // as changed.
        return;
    }
    line->SetChanged(true);
    GDetails->InvalidateGrid();
    UpdateActions();
}

// ---------------------------------------------------------------------------
// Statistics pages and the mailing of assignments

namespace {

constexpr auto cPersonelslid = "Personelslid";
constexpr auto cMailTitel = "Afdruk Opdrachten";

// Rounds to four decimals: 0.66667 becomes 0.6667. It keeps small floating-point remainders from
// deciding whether someone still lacks hours.
double Rond4(double waarde)
{
    return std::round(waarde * 10000.0) / 10000.0;
}

} // namespace

namespace Frmlesverdelingdetails {

// Shows what a person still lacks for a full assignment, as hours in six denominators. A total of
// 0.5 leaves 0.5, which gives 10/20, 10.5/21, 11/22, 12/24, 14.5/29 and 16/32. A full or exceeded
// assignment gives an empty text; thanks to the rounding, a remainder of 0.00001 also counts as
// full.
QString UrenNodig(double totaalPonderatie)
{
    const double x = Rond4(1.0 - totaalPonderatie);
    if (x <= 0)
        return QString();
    return Sysutils::Format(S("%3.1f/20 - %3.1f/21 - %3.1f/22 - %3.1f/24 - %3.1f/29 - %3.1f/32"),
                            {Rond4(x * 20), Rond4(x * 21), Rond4(x * 22), Rond4(x * 24), Rond4(x * 29), Rond4(x * 32)});
}

} // namespace Frmlesverdelingdetails

// Makes the statistics, then the filters for their details, then the pages that show them. Nothing
// is counted here; that waits until a page is opened.
void TLesverdelingSimulatieForm::MaakStatistieken()
{
    using namespace Lesverdeling;
    FStatPersoneel = std::make_unique<TLVStatistiekPers>();
    FStatPersoneel->AddKolom(S("Personeelslid"), S("Personeelslid"), 107, false);
    // The order gives the order of the grid's columns. The hours needed must stay last, because
    // CalcStatsPers writes them into the last column and ToonPersDetails reads them from there.
    for (const char* extra : {KeyPonderatie, KeyPonderatie10000, KeyPlageUren, KeyUrenTitularis, KeyUrenNietGepresteerd,
                              KeyPonderatieNietGepresteerd, KeyPonderatieNietGepresteerd10000, KeyTotaalPonderatie,
                              KeyTotaalPonderatie10000, KeyUrenNodig})
        FStatPersoneel->Extras().Add(S(extra));
    for (auto* stat : {&FStatPersPrest, &FStatPersNietPrest}) {
        *stat = std::make_unique<TLVStatistiek>();
        (*stat)->AddKolom(S("ingvak"), S("Ingericht vak"), 91, true);
        (*stat)->Kolommen().Add<TLVCurrencyKolom>(S("Noemer"), S("UrenNoemer"), 3);
    }
    FStatGraad = PerInstelling(120, "Graad", "Graad");
    FStatOndVorm = PerInstelling(120, "Onderwijsvorm", "Onderwijsvorm");
    FStatLeerjaar = PerInstelling(90, "Leerjaar", "Leerjaar", 50);
    FStatRubricering = PerInstelling(120, "Rubricering", "Rubricering");
    FStatSoortUur = PerInstelling(120, "Soort lesuur", "LLLesuur");
    FStatSoortUur->Extras().Add(S(KeyToegekendeUren));
    // Allotted hours are not on the lines, so they cannot be summed while counting. They are
    // filled in afterwards from the hour package, and CalcStatsSchool uses them to colour the
    // rows.
    FStatSoortUur->OnAfterCalc = [this](TLVStatistiek& stat) { ToegekendPerSoortUur(stat); };
    FStatSchool = PerInstelling(120);
    FStatSchool->Extras().Add(S(KeyPlageUren));
    FStatSchool->Extras().Add(S(KeyToegekendeUren));
    // Runs for the lines counted in a row and adds up their plage hours, next to the hours that
    // the statistic sums itself.
    FStatSchool->OnExtraCalc = [](TLesVerdelingDetail& line, TLVStatistiekDetail& rij) {
        rij.AddToExtraValue(S(Lesverdeling::KeyPlageUren), line.UrenPlage().ToDouble());
    };
    FStatSchool->OnAfterCalc = [this](TLVStatistiek& stat) { ToegekendPerSchool(stat); };
    FStatIngVak = PerInstelling(120);
    FStatIngVak->AddKolom(S("IngVak"), S("Ingericht vak"), 91, true);
    FStatIngVak->Kolommen().Add<TLVRefCodeKolom>(S("Rubricering"), S("Rubricering"), 10);
    FStatOffVak = PerInstelling(120);
    FStatOffVak->AddKolom(S("OffVak"), S("Officieel vak"), 90, false);
    FStatOffVak->Kolommen().Add<TLVRefCodeKolom>(S("Rubricering"), S("Rubricering"), 10);
    for (auto* stat : {&FStatIngVakDetails, &FStatOffVakDetails}) {
        *stat = std::make_unique<TLVStatistiek>();
        (*stat)->AddKolom(S("Personeelslid"), S(cPersonelslid), 90, false);
    }
    // These filters serve the detail grids. They are asked directly with IsFiltered and are not
    // added to the filter list, so choosing a row in a statistic does not hide lines on the first
    // page.
    FFilterPersoneelsLid = std::make_unique<TLVFilterReference>(S("Personeel"), S("PersoneelsLid"), 10);
    FFilterTitularis = std::make_unique<TLVFilterReference>(S("Personeel"), S("Titularis"), 10);
    FFilterGepresteerd = std::make_unique<TLVFilterGepresteerd>(S("Gepresteerd"), S("-"), 5);
    FFilterGepresteerd->SetGepresteerd(true);
    FFilterNietGepresteerd = std::make_unique<TLVFilterGepresteerd>(S("Gepresteerd"), S("-"), 5);
    FFilterNietGepresteerd->SetGepresteerd(false);
    FFilterStatInstelling = std::make_unique<TLVFilterReference>(S("Intselling"), S("Instelling"), 10);
    FFilterIngVak = std::make_unique<TLVFilterReference>(S("Ingericht vak"), S("IngVak"), 10);
    FFilterStatOffVak = std::make_unique<TLVFilterReference>(S("Officieel vak"), S("OffVak"), 10);

    // The layout is created with the box as parent and thereby becomes its layout. The casts to
    // QVBoxLayout further on rely on it being of this type.
    const auto groep = [](QWidget* parent, const char* caption) {
        auto* box = new QGroupBox(S(caption), parent);
        new QVBoxLayout(box);
        return box;
    };
    const auto label = [](QWidget* parent, const char* naam) {
        auto* l = Named<QLabel>(S(naam), parent);
        return l;
    };
    // The boxes are also collected in FStatistiekChecks, which gives the base one list for
    // handling them together.
    const auto filterBox = [this](QWidget* parent, const char* naam) {
        auto* box = Named<QCheckBox>(S(naam), S("Statistieken op de gefilterde gegevens"), parent);
        FStatistiekChecks << box;
        return box;
    };

    // Per staff member.
    auto* pers = Named<QWidget>(S("TSStatPers"), PCLesverdeling);
    auto* persLayout = new QVBoxLayout(pers);
    auto* kop = new QHBoxLayout;
    LPSSummaryPS_OMSCHRIJVING = label(pers, "LPSSummaryPS_OMSCHRIJVING");
    LPS_PONDERATIETOTAAL10000 = label(pers, "LPS_PONDERATIETOTAAL10000");
    LPS_URENNODIG = label(pers, "LPS_URENNODIG");
    kop->addWidget(new QLabel(S("Personeelslid"), pers));
    kop->addWidget(LPSSummaryPS_OMSCHRIJVING);
    kop->addWidget(new QLabel(S("Ponderatie"), pers));
    kop->addWidget(LPS_PONDERATIETOTAAL10000);
    kop->addWidget(new QLabel(S("Benodigde uren:"), pers));
    kop->addWidget(LPS_URENNODIG);
    kop->addStretch(1);
    persLayout->addLayout(kop);
    auto* overzicht = groep(pers, "Overzicht ponderatie per personeelslid");
    GStatPers = MaakStatGrid(overzicht, "GStatPers");
    overzicht->layout()->addWidget(GStatPers);
    persLayout->addWidget(overzicht, 2);
    auto* details = new QHBoxLayout;
    auto* prest = groep(pers, "Details gepresteerd");
    LPS_PONDERATIE10000 = label(prest, "LPS_PONDERATIE10000");
    auto* prestKop = new QHBoxLayout;
    prestKop->addWidget(new QLabel(S("Ponderatie"), prest));
    prestKop->addWidget(LPS_PONDERATIE10000, 1);
    static_cast<QVBoxLayout*>(prest->layout())->addLayout(prestKop);
    GStatPersPrest = MaakStatGrid(prest, "GStatPersPrest");
    prest->layout()->addWidget(GStatPersPrest);
    auto* nietPrest = groep(pers, "Details niet gepresteerd");
    LPS_PONDERATIENG10000 = label(nietPrest, "LPS_PONDERATIENG10000");
    auto* nietKop = new QHBoxLayout;
    nietKop->addWidget(new QLabel(S("Ponderatie"), nietPrest));
    nietKop->addWidget(LPS_PONDERATIENG10000, 1);
    static_cast<QVBoxLayout*>(nietPrest->layout())->addLayout(nietKop);
    GStatPersNietPrest = MaakStatGrid(nietPrest, "GStatPersNietPrest");
    nietPrest->layout()->addWidget(GStatPersNietPrest);
    details->addWidget(prest);
    details->addWidget(nietPrest);
    persLayout->addLayout(details, 1);
    auto* onder = new QHBoxLayout;
    CBPerPersFiltered = filterBox(pers, "CBPerPersFiltered");
    onder->addWidget(CBPerPersFiltered);
    onder->addStretch(1);
    onder->addWidget(new QLabel(S("Keuze te mailen formulier"), pers));
    CBMailenFormulier = new QComboBox(pers);
    CBMailenFormulier->setObjectName(S("CBMailenFormulier"));
    // The position of an item is what MailReport translates into a report, so a new item or
    // another order has to be followed there.
    CBMailenFormulier->addItems({S("opdrachten"), S("opdrachten per soort uur"),
                                 S("opdrachten per soort uur alle actieve lesverdelingen")});
    // Starts without a choice, which keeps the mailing disabled until the user picks a form. The
    // event filter lets Escape return to this state.
    CBMailenFormulier->setCurrentIndex(-1);
    CBMailenFormulier->installEventFilter(this);
    onder->addWidget(CBMailenFormulier);
    AMailen = new QAction(S("Mailen"), this);
    AMailen->setObjectName(S("AMailen"));
    addAction(AMailen);
    connect(AMailen, &QAction::triggered, this, Guarded([this] { Mailen(); }));
    auto* mailen = new QToolButton(pers);
    mailen->setDefaultAction(AMailen);
    onder->addWidget(mailen);
    PBTransfer = new QProgressBar(pers);
    PBTransfer->setObjectName(S("PBTransfer"));
    PBTransfer->hide();
    onder->addWidget(PBTransfer);
    persLayout->addLayout(onder);
    // Connected after the box has been filled, so the changes of index while building have no
    // effect.
    connect(CBMailenFormulier, &QComboBox::currentIndexChanged, this, [this](int) { UpdateActions(); });
    PCLesverdeling->addTab(pers, S("Statistieken per Personeel"));

    // Per institution.
    auto* school = Named<QWidget>(S("TSStatSchool"), PCLesverdeling);
    auto* schoolLayout = new QGridLayout(school);
    const auto schoolGrid = [&](int rij, int kolom, const char* caption, const char* naam) {
        auto* box = groep(school, caption);
        QTableWidget* grid = MaakStatGrid(box, naam);
        box->layout()->addWidget(grid);
        schoolLayout->addWidget(box, rij, kolom);
        return grid;
    };
    GStatLeerjaar = schoolGrid(0, 0, "Totaal uren per leerjaar", "GStatLeerjaar");
    GStatGraad = schoolGrid(0, 1, "Totaal uren per graad", "GStatGraad");
    GStatOndVorm = schoolGrid(0, 2, "Totaal uren per onderwijsvorm", "GStatOndVorm");
    GStatSchool = schoolGrid(1, 0, "Totaal uren per instelling", "GStatSchool");
    GStatRubricering = schoolGrid(1, 1, "Totaal uren per rubricering", "GStatRubricering");
    GStatSoortUur = schoolGrid(1, 2, "Totaal uren per soort", "GStatSoortUur");
    CBPerSchoolFiltered = filterBox(school, "CBPerSchoolFiltered");
    schoolLayout->addWidget(CBPerSchoolFiltered, 2, 0, 1, 3);
    PCLesverdeling->addTab(school, S("Statistieken per school"));

    // Per organised and per official subject, each with its drill-down.
    const auto vakPagina = [&](const char* naam, const char* tab, const char* caption, const char* gridNaam,
                               const char* detailCaption, const char* omschrijvingNaam, const char* urenNaam,
                               const char* detailNaam, const char* boxNaam, QTableWidget*& grid,
                               QTableWidget*& detail, QLabel*& omschrijving, QLabel*& uren,
                               QCheckBox*& filterbox) {
        auto* pagina = Named<QWidget>(S(naam), PCLesverdeling);
        auto* layout = new QGridLayout(pagina);
        auto* lijst = groep(pagina, caption);
        grid = MaakStatGrid(lijst, gridNaam);
        lijst->layout()->addWidget(grid);
        layout->addWidget(lijst, 0, 0);
        auto* detailBox = groep(pagina, "Details");
        auto* form = new QFormLayout;
        omschrijving = label(detailBox, omschrijvingNaam);
        uren = label(detailBox, urenNaam);
        form->addRow(S(detailCaption), omschrijving);
        form->addRow(S("Uren"), uren);
        static_cast<QVBoxLayout*>(detailBox->layout())->addLayout(form);
        detail = MaakStatGrid(detailBox, detailNaam);
        detailBox->layout()->addWidget(detail);
        layout->addWidget(detailBox, 0, 1);
        filterbox = filterBox(pagina, boxNaam);
        layout->addWidget(filterbox, 1, 0, 1, 2);
        PCLesverdeling->addTab(pagina, S(tab));
    };
    vakPagina("TSStatIngVak", "Statistieken per ingericht vak", "Uren per ingericht vak", "GStatIngvak", "Ingericht vak",
              "DBIVOmschrijving", "DBIVUren", "GStatIngVakDetails", "CBPerIngVakFiltered", GStatIngvak,
              GStatIngVakDetails, DBIVOmschrijving, DBIVUren, CBPerIngVakFiltered);
    vakPagina("TSStatOffVak", "Statistieken per officieel vak", "Uren per officieel vak", "GStatOffVak",
              "Officieel vak", "DBOVomschrijving", "DBOVUren", "GStatOffVakDetails", "CBPerOffVakFiltered",
              GStatOffVak, GStatOffVakDetails, DBOVomschrijving, DBOVUren, CBPerOffVakFiltered);

    connect(CBPerPersFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsPers(); }));
    connect(CBPerSchoolFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsSchool(); }));
    connect(CBPerIngVakFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsIngVak(); }));
    connect(CBPerOffVakFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsOffVak(); }));
    // Choosing another row shows its details. The handler ignores the cell numbers it gets and
    // reads the current row from the grid, as the direct call after a count does.
    connect(GStatPers, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { RunUserAction([this] { ToonPersDetails(); }); });
    connect(GStatIngvak, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { RunUserAction([this] { ToonVakDetails(false); }); });
    connect(GStatOffVak, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { RunUserAction([this] { ToonVakDetails(true); }); });
    // Counts a statistic when its page comes to the front, so changes made on the first page are
    // included without recounting at every edit. Pages are recognised by object name, which keeps
    // working when the order of the tabs changes. Without a page the name is empty and nothing
    // runs.
    connect(PCLesverdeling, &QTabWidget::currentChanged, this, [this](int index) {
        RunUserAction([this, index] {
            const QString naam = PCLesverdeling->widget(index) ? PCLesverdeling->widget(index)->objectName() : QString();
            if (naam == S("TSStatPers"))
                CalcStatsPers();
            else if (naam == S("TSStatSchool"))
                CalcStatsSchool();
            else if (naam == S("TSStatIngVak"))
                CalcStatsIngVak();
            else if (naam == S("TSStatOffVak"))
                CalcStatsOffVak();
        });
    });
}

// Counts per staff member and fills the grid, with the hours needed added as text. The filter box
// decides whether all lines or those on show are counted.
void TLesverdelingSimulatieForm::CalcStatsPers()
{
    FStatPersoneel->Bereken(StatLijnen(CBPerPersFiltered));
    ShowStatistiek(*GStatPers, *FStatPersoneel);
    const int nodig = GStatPers->columnCount() - 1;
    for (int r = 0; r < FStatPersoneel->GetCount(); ++r) {
        const double totaal = FStatPersoneel->Details(r)->ExtraValues(S(Lesverdeling::KeyTotaalPonderatie));
        // Replaces what the general display put in this cell: the hours needed are a text with six
        // fractions and not one number. The grid takes ownership of the new item and removes the
        // old one.
        GStatPers->setItem(r, nodig, new QTableWidgetItem(Frmlesverdelingdetails::UrenNodig(totaal)));
    }
    // Selects the first row when none was chosen, so the details are not empty on the first visit;
    // an existing choice stays.
    if (FStatPersoneel->GetCount() > 0 && GStatPers->currentRow() < 0)
        GStatPers->setCurrentCell(0, 0);
    // Called directly as well, because after a new count the row number can be the same while its
    // content differs, and the grid then sends no signal.
    ToonPersDetails();
}

void TLesverdelingSimulatieForm::ToonPersDetails()
{
    const int rij = GStatPers->currentRow();
    // Covers both no chosen row and the single empty row which the grid shows for an empty
    // statistic: row 0 exists there, but the statistic has nothing at that place.
    if (rij < 0 || rij >= FStatPersoneel->GetCount()) {
        for (QLabel* l : {LPSSummaryPS_OMSCHRIJVING, LPS_URENNODIG, LPS_PONDERATIETOTAAL10000, LPS_PONDERATIE10000,
                          LPS_PONDERATIENG10000})
            l->clear();
        for (QTableWidget* grid : {GStatPersPrest, GStatPersNietPrest}) {
            grid->clearContents();
            grid->setRowCount(1);
        }
        return;
    }
    using namespace Lesverdeling;
    const TLVStatistiekDetail& stat = *FStatPersoneel->Details(rij);
    LPSSummaryPS_OMSCHRIJVING->setText(stat.DisplayValues(0));
    const QTableWidgetItem* nodig = GStatPers->item(rij, GStatPers->columnCount() - 1);
    LPS_URENNODIG->setText(nodig ? nodig->text() : QString());
    LPS_PONDERATIETOTAAL10000->setText(Sysutils::FloatToStr(stat.ExtraValues(S(KeyTotaalPonderatie10000))));
    LPS_PONDERATIE10000->setText(Sysutils::FloatToStr(stat.ExtraValues(S(KeyPonderatie10000))));
    LPS_PONDERATIENG10000->setText(Sysutils::FloatToStr(stat.ExtraValues(S(KeyPonderatieNietGepresteerd10000))));
    // The same id goes into two filters. The performed hours are searched on the teacher of a
    // line, the ones not performed on its titular teacher, since a replaced person is found in
    // that second field.
    const int ps = stat.DisplayID(0);
    FFilterPersoneelsLid->SetIDWaarde(ps);
    FFilterTitularis->SetIDWaarde(ps);
    // Uses the same box as the overview, so that the details are drawn from the same lines as the
    // totals above them.
    const TLesverdelingDetails& lijnen = StatLijnen(CBPerPersFiltered);
    TLesverdelingDetails gepresteerd;
    TLesverdelingDetails nietGepresteerd;
    for (int i = 0; i < lijnen.Count(); ++i) {
        TLesVerdelingDetail* line = lijnen.Details(i);
        if (FFilterPersoneelsLid->IsFiltered(*line) && FFilterGepresteerd->IsFiltered(*line))
            gepresteerd.AddDetail(line);
        if (FFilterTitularis->IsFiltered(*line) && FFilterNietGepresteerd->IsFiltered(*line))
            nietGepresteerd.AddDetail(line);
    }
    FStatPersPrest->Bereken(gepresteerd);
    ShowStatistiek(*GStatPersPrest, *FStatPersPrest);
    FStatPersNietPrest->Bereken(nietGepresteerd);
    ShowStatistiek(*GStatPersNietPrest, *FStatPersNietPrest);
}

// Counts six statistics over the same lines and shows each in its grid.
void TLesverdelingSimulatieForm::CalcStatsSchool()
{
    const TLesverdelingDetails& lijnen = StatLijnen(CBPerSchoolFiltered);
    const std::pair<TLVStatistiek*, QTableWidget*> stats[] = {
        {FStatGraad.get(), GStatGraad},           {FStatOndVorm.get(), GStatOndVorm},
        {FStatLeerjaar.get(), GStatLeerjaar},     {FStatRubricering.get(), GStatRubricering},
        {FStatSoortUur.get(), GStatSoortUur},     {FStatSchool.get(), GStatSchool}};
    for (const auto& [stat, grid] : stats) {
        stat->Bereken(lijnen);
        ShowStatistiek(*grid, *stat);
    }
    // Colouring comes after the display, since it paints cells that ShowStatistiek creates anew.
    // These two are the statistics that have allotted hours to compare with.
    KleurToegekend(*GStatSoortUur, *FStatSoortUur);
    KleurToegekend(*GStatSchool, *FStatSchool);
}

void TLesverdelingSimulatieForm::CalcStatsIngVak()
{
    FStatIngVak->Bereken(StatLijnen(CBPerIngVakFiltered));
    ShowStatistiek(*GStatIngvak, *FStatIngVak);
    if (FStatIngVak->GetCount() > 0 && GStatIngvak->currentRow() < 0)
        GStatIngvak->setCurrentCell(0, 0);
    // Called also when the selected row did not change, as its lines may have changed with the new
    // count.
    ToonVakDetails(false);
}

void TLesverdelingSimulatieForm::CalcStatsOffVak()
{
    FStatOffVak->Bereken(StatLijnen(CBPerOffVakFiltered));
    ShowStatistiek(*GStatOffVak, *FStatOffVak);
    if (FStatOffVak->GetCount() > 0 && GStatOffVak->currentRow() < 0)
        GStatOffVak->setCurrentCell(0, 0);
    ToonVakDetails(true);
}

// Shows the lines behind the chosen row, for the organised or the official subject; the parameter
// picks the widgets, statistics and filter of that page. A row outside the statistic, such as the
// empty row of an empty count, clears the details.
void TLesverdelingSimulatieForm::ToonVakDetails(bool officieel)
{
    TLVStatistiek& stat = officieel ? *FStatOffVak : *FStatIngVak;
    QTableWidget* grid = officieel ? GStatOffVak : GStatIngvak;
    TLVStatistiek& details = officieel ? *FStatOffVakDetails : *FStatIngVakDetails;
    QTableWidget* detailGrid = officieel ? GStatOffVakDetails : GStatIngVakDetails;
    QLabel* omschrijving = officieel ? DBOVomschrijving : DBIVOmschrijving;
    QLabel* uren = officieel ? DBOVUren : DBIVUren;
    TLVFilterReference* vakFilter = officieel ? FFilterStatOffVak.get() : FFilterIngVak.get();
    const int rij = grid->currentRow();
    if (rij < 0 || rij >= stat.GetCount()) {
        omschrijving->clear();
        uren->clear();
        detailGrid->clearContents();
        detailGrid->setRowCount(1);
        return;
    }
    const TLVStatistiekDetail& gekozen = *stat.Details(rij);
    // Column 0 of these statistics is the institution and column 1 the subject, in the order in
    // which MaakStatistieken added them.
    omschrijving->setText(gekozen.DisplayValues(1));
    uren->setText(Sysutils::CurrToStr(gekozen.Uren()));
    // Both the institution and the subject have to match. The same subject in two institutions
    // makes two rows, and filtering on the subject alone would mix their lines.
    FFilterStatInstelling->SetIDWaarde(gekozen.DisplayID(0));
    vakFilter->SetIDWaarde(gekozen.DisplayID(1));
    const TLesverdelingDetails& lijnen = StatLijnen(officieel ? CBPerOffVakFiltered : CBPerIngVakFiltered);
    TLesverdelingDetails vanVak;
    for (int i = 0; i < lijnen.Count(); ++i)
        if (FFilterStatInstelling->IsFiltered(*lijnen.Details(i)) && vakFilter->IsFiltered(*lijnen.Details(i)))
            vanVak.AddDetail(lijnen.Details(i));
    details.Bereken(vanVak);
    ShowStatistiek(*detailGrid, details);
}

// Translates the chosen form to a report name as registered in the constructor. Without a choice
// the text is empty, and Mailen stops on that.
QString TLesverdelingSimulatieForm::MailReport() const
{
    switch (CBMailenFormulier->currentIndex()) {
    case 0:
        return S("Opdrachten van personeelslid");
    case 1:
        return S("Opdrachten van personeelslid per soort uur");
    case 2:
        return S("Opdrachten personeelslid per soort uur alle actieve lesverdelingen");
    default:
        return QString();
    }
}

// Sends each person in the staff statistic a mail with their own assignments as a PDF. The
// recipients are the rows of the last count, so the filter box of that page also limits who gets a
// mail.
void TLesverdelingSimulatieForm::Mailen()
{
    const QString rapport = MailReport();
    if (rapport.isEmpty())
        return;
    if (Qumodlg::MessageDlg(S("Klik op OK als u het geselecteerde formulier naar") + QLatin1Char('\r')
                                + S("de personeelsleden uit deze lijst wil versturen"),
                            mtConfirmation, {mbOK, mbCancel})
        != mrOk)
        return;
    TQumoMassMailer& mm = *FMailer;
    // One run at a time.
    if (mm.Sending() || !mm.HasDirectMailer(S("Elektronisch versturen kan enkel via:")))
        return;
    Qumostatus::PushCursor(Qt::WaitCursor);
    // From here on DoOnGetPrintParams takes the person from FMailPSID and not from the grid.
    // TKlaar turns it off again; if it stayed on, ordinary prints would keep using the mailing's
    // person.
    FMail = true;
    mm.StartSending();
    PBTransfer->setRange(0, FStatPersoneel->GetCount());
    PBTransfer->setValue(0);
    PBTransfer->show();
    // Ends the run on each way out: the last mail, a rejected example or an exception. The wait
    // cursor is taken away before the result is shown, as the user has to answer that window.
    struct TKlaar
    {
        TLesverdelingSimulatieForm* Form;
        TQumoMassMailer& MM;
        ~TKlaar()
        {
            MM.StopSending();
            Form->PBTransfer->hide();
            Form->FMail = false;
            Form->FMailPSID = -1;
            Qumostatus::PopCursor();
            Form->RunUserAction([this] { MM.ShowMailResult(S(cMailTitel)); });
        }
    } klaar{this, mm};
    TQumoClientDataSet* personeel = FDM->CDSLookupPersoneel();
    for (int r = 0; r < FStatPersoneel->GetCount(); ++r) {
        FMailPSID = -1;
        PBTransfer->setValue(r + 1);
        // Lets the progress bar paint during the run. Clicks are handled too, so Mailen can be
        // started again at this moment; the test on Sending at the top stops that second run.
        QApplication::processEvents();
        // Set before the attachment is made, because the report asks for its parameters during
        // CreateAtt and gets this person.
        FMailPSID = FStatPersoneel->Details(r)->DisplayID(0);
        QString email;
        QString voornaam;
        QString naam;
        if (personeel->Active() && personeel->Locate(S("PS_ID"), FMailPSID)) {
            email = personeel->FieldByName(S("PS_EMAIL"))->AsString();
            voornaam = personeel->FieldByName(S("PS_VOORNAAM"))->AsString();
            naam = personeel->FieldByName(S("PS_NAAM"))->AsString();
        }
        mm.Addrecipient(email, voornaam, naam, true);
        mm.SetSubject(Sysutils::Format(S("Opdrachten - %s %s"), {voornaam.trimmed(), naam.trimmed()}));
        mm.SetBody({S("Beste,"), QString(),
                    Sysutils::Format(S("Gelieve in bijlage de opdrachten voor %s %s te vinden."),
                                     {voornaam.trimmed(), naam.trimmed()})});
        mm.CreateAtt(rapport, S("PDF"), true, S("pdf"), S("Opdrachten.pdf"));
        // Until an example has been confirmed the prepared mail is shown to the user before it
        // goes out. A rejection ends the loop before this mail is sent; after a confirmation the
        // following mails pass without being shown.
        if (!mm.ExampleConfirmed())
            mm.ShowExample(false, false);
        if (!mm.ExampleConfirmed())
            break;
        mm.SendMail();
    }
}
