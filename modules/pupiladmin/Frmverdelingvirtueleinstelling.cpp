/*
 * Moves pupils from a virtual institution into a class group of another one, in two stages.
 * Choosing a year, a source and a target refills the dependent lists through parameters, and a
 * list stays closed while one of the values it needs is missing. PlaatsInKlas then turns the
 * ticked pupils into rows of a temporary job, and Verwerken first takes each pupil out of Discimus
 * and runs the job for the rows that are left. FJobID (-1 for no job), FToegevoegd (pupils already
 * placed) and FUitgevoerd (the job has run) tie the stages together. Opkuisen drops the job when
 * the user returns to the first tab after a run, or closes the screen.
 */
#include "Frmverdelingvirtueleinstelling.h"

#include "Adminprefs.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frmleerlingjaaroverdracht.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These indexes must follow the order in which the constructor adds the pages; UpdateActions,
// TabGewisseld and the hiding of the extra page rely on them.
constexpr int cTabDetails = 0;
constexpr int cTabExtra = 1;

// The default removal. With leerling true the pupil is removed, found by pupil, institution and
// school id; otherwise only the enrolment iuID goes and the other ids are not used.
bool StandaardVerwijderen(bool leerling, int llID, int isID, int scID, int iuID)
{
    if (leerling)
        return TLeerlingUitDiscimusWizardForm::DeleteLeerling(DMQumo(), llID, isID, scID);
    return TInuitUitDiscimusWizardForm::DeleteInschrijving(DMQumo(), iuID);
}

// Holds the one removal function that all instances of the form share. It is returned by reference
// so that SetVerwijderUitDiscimus can replace it and Verwerken can call it; the static is filled
// with the default on first use.
TVerdelingVirtueleInstellingForm::TVerwijderUitDiscimus& Verwijderaar()
{
    static TVerdelingVirtueleInstellingForm::TVerwijderUitDiscimus verwijder = &StandaardVerwijderen;
    return verwijder;
}

// Makes a lookup whose GetLookupID gives the value of the field sleutel, while the user sees the
// field tekst. The name also identifies the widget, so keep it stable.
TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel, const char* tekst)
{
    auto* keuze = Named<TQumoLookupEdit>(S(naam), owner);
    keuze->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return keuze;
}

} // namespace

void TVerdelingVirtueleInstellingForm::SetVerwijderUitDiscimus(TVerwijderUitDiscimus verwijder)
{
    // An empty function puts the default back, so Verwerken always has something to call.
    Verwijderaar() = verwijder ? std::move(verwijder) : TVerwijderUitDiscimus(&StandaardVerwijderen);
}

// Builds the filter text for the source list from the conditions that apply, joined with AND. An
// id of -1 adds no condition, and without any condition the result is an empty string, which
// PasFilterToe takes as "no filter". For example, group 12, no package, term "3A" and no placed
// pupils gives just (KG_ID=12), because the term is too short to count.
QString TVerdelingVirtueleInstellingForm::Filter(qint64 klasgroep, qint64 pakket, const QString& term,
                                                 const TIDList& toegevoegd)
{
    QStringList delen;
    if (klasgroep != -1)
        delen << S("(KG_ID=%1)").arg(klasgroep);
    if (pakket != -1)
        delen << S("(VK_ID=%1)").arg(pakket);
    // A term counts from three characters on; "wi" is ignored, "wis" searches the six code and
    // description fields.
    if (term.length() > 2) {
        QString t = term;
        // A quote in the term would end the string literal in the filter, so it is doubled: d'a
        // becomes d''a.
        t.replace(S("'"), S("''"));
        QStringList of;
        for (const char* veld : {"VK_CODE", "VK_OMSCHRIJVING", "KL_CODE", "KL_OMSCHRIJVING", "KG_CODE", "KG_OMSCHRIJVING"})
            of << S("(%1 LIKE '%%2%')").arg(S(veld), t);
        // The outer parentheses keep the OR terms together; without them the surrounding ANDs
        // would bind more tightly and let pupils of other groups through.
        delen << S("(") + of.join(S(" OR ")) + S(")");
    }
    // Pupils that already have a job row are hidden, so they cannot be ticked and placed a second
    // time.
    if (!toegevoegd.IsEmpty())
        delen << S("Not(LL_ID IN (%1))").arg(toegevoegd.GetAsString());
    return delen.join(S(" AND "));
}

// Builds the screen in dependency order: datasets first, then the lookups bound to them, then the
// actions, and last the pages and buttons that show them. No dataset is opened here;
// InitDataModule and the choices of the user do that.
TVerdelingVirtueleInstellingForm::TVerdelingVirtueleInstellingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Verdeling uit virtuele instelling"));
    SetTabCaption(S("Verdeling virtuele instelling"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    AddReportDef(S("Verslag Jaaroverdracht"), S("lljaarov.arf"), true);

    CDSSelectJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectJaar"));
    CDSSelectJaar->SetIndexFieldNames(S("SJ_CODE"));
    CDSSelectVanIS = CreateClientDataSet(S("DSPSelectVirtueelIS"), S("CDSSelectVanIS"));
    CDSSelectNaarIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectNaarIS"));
    CDSSelectLeerlingVanIS = CreateClientDataSet(S("DSPSelectLeerlingenVirtueleInstelling"), S("CDSSelectLeerlingVanIS"));
    CDSSelectLeerlingVanIS->SetAutoCommit(false);
    CDSSelectLeerlingVanIS->SetCheckField(S("LL_SELECTED"));
    CDSSelectLeerlingVanIS->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    // The captions are set again after each open, since the list is closed and reopened whenever
    // the year or the source changes.
    CDSSelectLeerlingVanIS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_SELECTED", " "},
                                {"LB_KLASNUMMER", "Nr"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"KL_CODE", "Code klas"},
                                {"KL_OMSCHRIJVING", "Omschrijving klas"},
                                {"KG_CODE", "Code klasgroep"},
                                {"KG_OMSCHRIJVING", "Omschrijving klasgroep"},
                                {"VK_CODE", "Code vakkenpakket"},
                                {"VK_OMSCHRIJVING", "Omschrijving vakkenpakket"}});
        dataSet.FieldByName(S("LL_SELECTED"))->SetReadOnly(false);
    };
    FDSLeerlingen = CreateDataSource(CDSSelectLeerlingVanIS);
    // Ticking a pupil has to reach UpdateActions, because the place action depends on the number
    // of ticks.
    FDSLeerlingen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    CDSSelectVanKlasGroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectVanKlasGroep"));
    Jaaroverdracht::KlasgroepVelden(CDSSelectVanKlasGroep);
    CDSSelectVakkenPakket = CreateClientDataSet(S("DSPSelectVakkenpakket"), S("CDSSelectVakkenPakket"));
    CDSSelectVakkenPakket->SetIndexFieldNames(S("VK_CODE"));
    // Uses the same provider as CDSSelectVanKlasGroep, but as a dataset of its own: source and
    // target each need their own institution parameter and their own current record.
    CDSSelectNaarKlasgroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectNaarKlasgroep"));
    CDSSelectNaarKlasgroep->SetIndexFieldNames(S("KL_CODE"));
    Jaaroverdracht::KlasgroepVelden(CDSSelectNaarKlasgroep);
    CDSSelectLeerlingNaarKlasGroep = CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingNaarKlasGroep"));
    CDSSelectLeerlingNaarKlasGroep->SetReadOnly(true);
    CDSSelectLeerlingNaarKlasGroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LB_KLASNUMMER", "Nr"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
    };
    CDSTempInKlas = CreateClientDataSet(S("DSPTempInKlas"), S("CDSTempInKlas"));
    CDSTempInKlas->SetIndexFieldNames(S("J_ID"));
    // The job table has general-purpose columns, so their meaning on this screen lies in these
    // captions and in the values PlaatsInKlas writes. J_LONGTEXT4 is the column Verwerken checks
    // for errors after the run.
    CDSTempInKlas->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_TEXT3", "Huidige Klas"},
                                {"J_TEXT4", "Nieuwe Klas"},
                                {"J_DATE1", "Vanaf"},
                                {"J_DATE2", "Tot"},
                                {"J_LONGTEXT4", "Opmerking"}});
    };
    FDSTempInKlas = CreateDataSource(CDSTempInKlas);
    // Opening and closing the job table changes whether there is something to process, so the
    // actions are set again on each change of state.
    FDSTempInKlas->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempInKlas);

    FLEVanJaar = Keuze(this, "LEVanJaar", CDSSelectJaar, "SJ_ID", "SJ_CODE");
    FLEVanJaar->OnChange = [this] { RunUserAction([this] { JaarGekozen(); }); };
    FLEInstellingVan = Keuze(this, "LEinstellingVan", CDSSelectVanIS, "IS_ID", "IS_CODE");
    FLEInstellingVan->OnChange = [this] { RunUserAction([this] { VanGekozen(); }); };
    FLEVanKlasgroep = Keuze(this, "LEVanKlasgroep", CDSSelectVanKlasGroep, "KG_ID", "KG_KGKLCODE");
    FLEVanKlasgroep->OnChange = [this] {
        RunUserAction([this] {
            // The chosen id is kept in a field and not read again in PasFilterToe, so that
            // VernieuwLeerlingen can drop the condition by setting the field to -1.
            FFilterKlasgroep = FLEVanKlasgroep->GetLookupID();
            PasFilterToe();
        });
    };
    FLEVanVakkenPakket = Keuze(this, "LEVanVakkenPakket", CDSSelectVakkenPakket, "VK_ID", "VK_CODE");
    FLEVanVakkenPakket->OnChange = [this] {
        RunUserAction([this] {
            FFilterPakket = FLEVanVakkenPakket->GetLookupID();
            PasFilterToe();
        });
    };
    FEFilter = Named<QLineEdit>(S("EFilter"), this);
    connect(FEFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { PasFilterToe(); }); });
    FLEInstellingNaar = Keuze(this, "LEInstellingNaar", CDSSelectNaarIS, "IS_ID", "IS_CODE");
    FLEInstellingNaar->OnChange = [this] { RunUserAction([this] { NaarGekozen(); }); };
    FLENaarKlasGroep = Keuze(this, "LENaarKlasGroep", CDSSelectNaarKlasgroep, "KG_ID", "KG_KGKLOmschrijving");
    FLENaarKlasGroep->OnChange = [this] { RunUserAction([this] { NaarKlasgroepGekozen(); }); };

    FAPlaatsInKlas = Basescreens::NewAction(this, S("&Plaats In Klas"), S("APlaatsInKlas"), [this] { PlaatsInKlas(); });
    FAServerJob = Basescreens::NewAction(this, S("Verwerken"), S("AServerJob"), [this] { Verwerken(); });
    FAAlle = Basescreens::NewAction(this, S("Selecteer &alles"), S("AAlleKlassen"), [this] {
        CDSSelectLeerlingVanIS->SetSelectedField(S("LL_SELECTED"), true);
        UpdateActions();
    });
    FAGeen = Basescreens::NewAction(this, S("Selecteer &niets"), S("AGeenKlassen"), [this] {
        CDSSelectLeerlingVanIS->SetSelectedField(S("LL_SELECTED"), false);
        UpdateActions();
    });

    FPages = Named<QTabWidget>(S("PCMain"), this);
    auto* details = Named<QWidget>(S("TSDetails"), FPages);
    FTSExtra = Named<QWidget>(S("TSExtra"), FPages);
    FPages->addTab(details, S("Details"));
    FPages->addTab(FTSExtra, S("Extra"));
    // The page with the job rows appears once PlaatsInKlas has posted a row.
    FPages->setTabVisible(cTabExtra, false);
    // Connected after the pages are added: the first addTab already changes the current index, and
    // TabGewisseld should only see later switches.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewisseld(index); }); });

    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), details);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FGRLeerlingen->SetReadOnly(true);
    FGRLeerlingen->SetCheckField(S("LL_SELECTED"));
    auto* filter = new QGroupBox(S("Filter"), details);
    auto* filterVorm = new QFormLayout(filter);
    filterVorm->addRow(S("&Klasgroep"), FLEVanKlasgroep);
    filterVorm->addRow(S("Vakkenpakket"), FLEVanVakkenPakket);
    filterVorm->addRow(S("Term"), FEFilter);
    auto* van = new QGroupBox(S("Leerlingen van"), details);
    auto* vanLayout = new QVBoxLayout(van);
    auto* vanVorm = new QFormLayout();
    vanVorm->addRow(S("&Instelling"), FLEInstellingVan);
    vanLayout->addLayout(vanVorm);
    vanLayout->addWidget(FGRLeerlingen, 1);
    vanLayout->addWidget(filter);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAAlle, S("BAlleKlassen")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAGeen, S("BGeenKlassen")));
    knoppen->addStretch(1);
    vanLayout->addLayout(knoppen);

    auto* naar = new QGroupBox(S("Plaatsen in"), details);
    auto* naarLayout = new QVBoxLayout(naar);
    auto* naarVorm = new QFormLayout();
    naarVorm->addRow(S("&Instelling"), FLEInstellingNaar);
    naarVorm->addRow(S("K&lasgroep"), FLENaarKlasGroep);
    naarLayout->addLayout(naarVorm);
    auto* naarGrid = Named<TQumoDBgrid>(S("GRNaarKlasGroep"), naar);
    naarGrid->SetDataSource(CreateDataSource(CDSSelectLeerlingNaarKlasGroep));
    naarGrid->SetReadOnly(true);
    naarLayout->addWidget(naarGrid, 1);
    naarLayout->addWidget(Basescreens::ActionButton(this, FAPlaatsInKlas, S("BPlaatsInKlas")));
    auto* detailsLayout = new QHBoxLayout(details);
    detailsLayout->addWidget(van, 1);
    detailsLayout->addWidget(naar, 1);

    auto* jobGrid = Named<TQumoDBgrid>(S("GRTempInKlas"), FTSExtra);
    jobGrid->SetDataSource(FDSTempInKlas);
    jobGrid->SetReadOnly(true);
    (new QVBoxLayout(FTSExtra))->addWidget(jobGrid);

    auto* boven = new QFormLayout();
    boven->addRow(S("&Jaar"), FLEVanJaar);
    auto* onder = new QHBoxLayout();
    onder->addStretch(1);
    onder->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));
    FAServerJob->setText(S("Ver&werken"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPages, 1);
    layout->addLayout(onder);
    resize(1000, 640);
    UpdateActions();
}

TVerdelingVirtueleInstellingForm::~TVerdelingVirtueleInstellingForm() = default;

void TVerdelingVirtueleInstellingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectVanIS->Open();
    CDSSelectNaarIS->Open();
    CDSSelectJaar->Open();
    // The year comes last, as JaarGekozen looks the id up in CDSSelectJaar, which has to be open
    // by then.
    FLEVanJaar->SetLookupID(Adminprefs::WerkJaarID());
}

void TVerdelingVirtueleInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstellingNaar, master);
    UpdateActions();
}

// The reference date of the whole screen: 1 September of the chosen year, so 2024 gives
// 2024-09-01. Without a year the date is invalid; callers must test isValid and pass a null
// parameter instead.
QDate TVerdelingVirtueleInstellingForm::JobDatum() const
{
    return FJaar > 0 ? QDate(FJaar, 9, 1) : QDate();
}

// Turns the chosen year record into the number FJaar by reading its code: "2024" becomes 2024,
// while a code that is not a plain number, like "2024-2025", gives -1 and counts as no year.
void TVerdelingVirtueleInstellingForm::JaarGekozen()
{
    int jaar = -1;
    const qint64 id = FLEVanJaar->GetLookupID();
    if (id >= 0 && CDSSelectJaar->Locate(S("SJ_ID"), id)) {
        bool ok = false;
        const int code = CDSSelectJaar->FieldByName(S("SJ_CODE"))->AsString().trimmed().toInt(&ok);
        jaar = ok ? code : -1;
    }
    // Without a real change the lists are left alone; reloading the pupils would lose the ticks.
    if (jaar == FJaar)
        return;
    // Set before the reloads, which all derive their dates from FJaar.
    FJaar = jaar;
    VernieuwLeerlingen();
    VernieuwLijst(CDSSelectVakkenPakket, FVanIS);
    VernieuwLijst(CDSSelectNaarKlasgroep, FNaarIS);
    UpdateActions();
}

// Reloads a list that depends on the reference date and an institution. It must be closed before
// the parameters change, and it is reopened only if both are known; otherwise it stays closed with
// null parameters, which UpdateActions reads as nothing to choose from.
void TVerdelingVirtueleInstellingForm::VernieuwLijst(TQumoClientDataSet* lijst, qint64 instelling)
{
    lijst->Close();
    const QDate datum = JobDatum();
    lijst->ParamByName(S("WerkDatum"))->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
    lijst->ParamByName(S("IS_ID"))->SetValue(instelling == -1 ? QVariant() : QVariant(instelling));
    if (datum.isValid() && instelling != -1)
        lijst->Open();
}

void TVerdelingVirtueleInstellingForm::VanGekozen()
{
    const qint64 id = FLEInstellingVan->GetLookupID();
    if (id == FVanIS)
        return;
    // Checked before any field or filter is touched, so a refused choice leaves the previous
    // source in force.
    if (id != -1 && id == FNaarIS)
        Qumoutils::RaiseClientError(S("De van en naar instellingen moeten verschillend zijn"));
    if (id != -1) {
        // Takes the chosen source out of the target list: id 12 gives the filter IS_ID<>12.
        // NaarGekozen does the same the other way round.
        CDSSelectNaarIS->SetFilter(S("IS_ID<>%1").arg(id));
        CDSSelectNaarIS->SetFiltered(true);
    }
    FVanIS = id;
    // Both go back to -1 before the lookup, so that no school of the previous institution remains
    // if the new one is empty or not found.
    FVanSC = -1;
    FDiscimusSchool = -1;
    if (id != -1 && CDSSelectVanIS->Locate(S("IS_ID"), id)) {
        FVanSC = CDSSelectVanIS->FieldByName(S("SC_ID"))->AsLargeInt();
        const TField* discimus = CDSSelectVanIS->FieldByName(S("IS_DISCIMUSSCHOOL_FK"));
        // The field may be null; -1 then goes to the job as the Discimus school.
        FDiscimusSchool = discimus->IsNull() ? -1 : discimus->AsLargeInt();
    }
    // The reloads come after the ids above are set: the two lists use FVanIS and the pupil list
    // uses FVanSC.
    VernieuwLijst(CDSSelectVanKlasGroep, FVanIS);
    VernieuwLijst(CDSSelectVakkenPakket, FVanIS);
    VernieuwLeerlingen();
    UpdateActions();
}

// The counterpart of VanGekozen for the target. PlaatsInKlas disables this lookup once a row
// exists, so the target institution stays the same for the life of a job.
void TVerdelingVirtueleInstellingForm::NaarGekozen()
{
    const qint64 id = FLEInstellingNaar->GetLookupID();
    if (id == FNaarIS)
        return;
    if (id != -1 && id == FVanIS)
        Qumoutils::RaiseClientError(S("De van en naar instellingen moeten verschillend zijn"));
    if (id != -1) {
        CDSSelectVanIS->SetFilter(S("IS_ID<>%1").arg(id));
        CDSSelectVanIS->SetFiltered(true);
    }
    FNaarIS = id;
    FNaarSC = -1;
    if (id != -1 && CDSSelectNaarIS->Locate(S("IS_ID"), id))
        FNaarSC = CDSSelectNaarIS->FieldByName(S("SC_ID"))->AsLargeInt();
    VernieuwLijst(CDSSelectNaarKlasgroep, FNaarIS);
    // A class group belongs to one institution, so the old choice is dropped. The field is cleared
    // before the lookup, so a change event from the lookup finds nothing left to do.
    FNaarKlasgroep = -1;
    FLENaarKlasGroep->SetLookupID(-1);
    VernieuwNaarLeerlingen();
    UpdateActions();
}

void TVerdelingVirtueleInstellingForm::NaarKlasgroepGekozen()
{
    const qint64 id = FLENaarKlasGroep->GetLookupID();
    if (id == -1 || id == FNaarKlasgroep) {
        UpdateActions();
        return;
    }
    FNaarKlasgroep = id;
    VernieuwNaarLeerlingen();
    UpdateActions();
}

// Shows the pupils who are in the target group on the reference date. As in VernieuwLijst, the
// list stays closed until both the group and the date are known.
void TVerdelingVirtueleInstellingForm::VernieuwNaarLeerlingen()
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingNaarKlasGroep;
    lijst->Close();
    const QDate datum = JobDatum();
    lijst->ParamByName(S("KG_ID"))->SetValue(FNaarKlasgroep == -1 ? QVariant() : QVariant(FNaarKlasgroep));
    lijst->ParamByName(S("WerkDatum"))->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
    if (FNaarKlasgroep != -1 && datum.isValid())
        lijst->Open();
}

// Reloads the pupils of the source school for the chosen school year. Unlike the other lists it
// takes the begin and end date of the year record, and the school id instead of the institution
// id; if one of the three is missing, the list stays closed.
void TVerdelingVirtueleInstellingForm::VernieuwLeerlingen()
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanIS;
    lijst->Close();
    QDate begin;
    QDate einde;
    // FJaar came from SJ_CODE in JaarGekozen, so its text finds the same record again. If it is
    // not found, both dates stay invalid and the list is not opened.
    if (FJaar > 0 && CDSSelectJaar->Locate(S("SJ_CODE"), QString::number(FJaar))) {
        begin = CDSSelectJaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        einde = CDSSelectJaar->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
    }
    lijst->ParamByName(S("BeginSchooljaar"))->SetValue(begin.isValid() ? QVariant(begin) : QVariant());
    lijst->ParamByName(S("EindeSchooljaar"))->SetValue(einde.isValid() ? QVariant(einde) : QVariant());
    lijst->ParamByName(S("SC_ID"))->SetValue(FVanSC == -1 ? QVariant() : QVariant(FVanSC));
    if (begin.isValid() && einde.isValid() && FVanSC != -1)
        lijst->Open();
    // The filter in force stays until a filter control changes.
    FFilterKlasgroep = -1;
    FFilterPakket = -1;
    if (lijst->Active())
        PasFilterToe();
}

// Applies the group, package, term and already placed pupils together. It must run after each
// change to one of these, including FToegevoegd. Filtering is switched off while the text changes,
// and stays off when there is no condition.
void TVerdelingVirtueleInstellingForm::PasFilterToe()
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanIS;
    const QString filter = Filter(FFilterKlasgroep, FFilterPakket, FEFilter->text(), FToegevoegd);
    lijst->SetFiltered(false);
    lijst->SetFilter(filter);
    lijst->SetFiltered(!filter.isEmpty());
    UpdateActions();
}

void TVerdelingVirtueleInstellingForm::UpdateActions()
{
    // Dataset events may arrive while the constructor is still running, before the actions and
    // pages exist.
    if (!FAPlaatsInKlas)
        return;
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanIS;
    const bool leerlingen = lijst->Active() && !lijst->IsEmpty();
    // Placing needs the details page in front, a target group, an open and filled group list, and
    // at least one ticked pupil.
    FAPlaatsInKlas->setEnabled(FPages->currentIndex() == cTabDetails && FNaarKlasgroep != -1
                               && CDSSelectNaarKlasgroep->Active() && !CDSSelectNaarKlasgroep->IsEmpty()
                               && lijst->Active() && lijst->GetCheckedCount() > 0);
    // A job runs once: after Verwerken the rows remain visible as a result, but cannot be
    // processed again.
    FAServerJob->setEnabled(CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !FUitgevoerd);
    FAAlle->setEnabled(leerlingen);
    FAGeen->setEnabled(leerlingen);
}

// The ticked pupils get a row in the job; they leave the department's
// register only when the job runs.
void TVerdelingVirtueleInstellingForm::PlaatsInKlas()
{
    TCursorGuard wacht;
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanIS;
    // The loop reads the fields of the target group from the record found here, so nothing in it
    // may move CDSSelectNaarKlasgroep.
    if (!CDSSelectNaarKlasgroep->Locate(S("KG_ID"), FNaarKlasgroep))
        return;
    TIDList ids;
    // The ticked ids are copied first, because the loop itself moves the cursor of the list with
    // Locate. The controls are disabled so that the grid does not follow each move.
    lijst->GetChecked(ids, S("LL_ID"));
    lijst->DisableControls();
    const QDate datum = JobDatum();
    for (int i = 0; i < ids.Count(); ++i) {
        if (!lijst->Locate(S("LL_ID"), ids.GetID(i)))
            continue;
        // The job is made with the first pupil that is really placed. Later clicks add to the same
        // job: three pupils and then two more give five rows under one FJobID, until Opkuisen
        // resets it. CleanJob goes before the open, so the table starts without rows for that id.
        if (FJobID == -1) {
            FJobID = GetJobID();
            FUitgevoerd = false;
            CleanJob(JobVerdelen, FJobID, QVariant());
            CDSTempInKlas->Close();
            CDSTempInKlas->ParamByName(S("JobID"))->SetValue(FJobID);
            CDSTempInKlas->Open();
        }
        TDataSet* kg = CDSSelectNaarKlasgroep;
        CDSTempInKlas->Append();
        const auto zet = [this](const char* veld, const QVariant& waarde) {
            CDSTempInKlas->FieldByName(S(veld))->SetValue(waarde);
        };
        zet("J_JOBID", FJobID);
        zet("J_JOBTYPE", JobVerdelen);
        zet("J_TYPERECORD", 0);
        // Verwerken reads the pupil id from J_INTEGER1, the enrolment id from J_INTEGER6 and the
        // names from J_TEXT1 and J_TEXT2, so these columns must match on both sides.
        zet("J_INTEGER1", lijst->FieldByName(S("LL_ID"))->Value());
        zet("J_INTEGER2", lijst->FieldByName(S("LB_ID"))->Value());
        zet("J_INTEGER6", lijst->FieldByName(S("IU_ID"))->Value());
        zet("J_INTEGER3", FNaarIS);
        // The group is stored per row, so one job can spread pupils over several groups of the
        // target institution.
        zet("J_INTEGER4", FNaarKlasgroep);
        zet("J_INTEGER5", 0);
        zet("J_INTEGER7", kg->FieldByName(S("KG_VAKKENPAKKET_FK"))->Value());
        zet("J_INTEGER8", kg->FieldByName(S("VK_ADMGROEP_FK"))->Value());
        zet("J_BOOLEAN1", S("+"));
        zet("J_TEXT1", lijst->FieldByName(S("LL_NAAM"))->Value());
        zet("J_TEXT2", lijst->FieldByName(S("LL_VOORNAAM"))->Value());
        // Class code and group code with a space between them: "3A" and "2" are shown as "3A 2".
        zet("J_TEXT3", lijst->FieldByName(S("KL_CODE"))->AsString() + S(" ") + lijst->FieldByName(S("KG_CODE"))->AsString());
        zet("J_TEXT4", kg->FieldByName(S("KG_KGKLOmschrijving"))->Value());
        zet("J_DATE1", lijst->FieldByName(S("LB_VAN"))->Value());
        // The register number decides, when the job runs, what leaves the register.
        zet("J_SHORTTEXT1", lijst->FieldByName(S("IU_STAMBOEKNUMMER"))->Value());
        zet("J_DATE3", datum.isValid() ? QVariant(datum) : QVariant());
        zet("J_DATE4", datum.isValid() ? QVariant(datum) : QVariant());
        CDSTempInKlas->Post();
        // Only noted here; the filter is applied after the loop, once all ticked pupils have been
        // located.
        FToegevoegd.Add(ids.GetID(i));
        FPages->setTabVisible(cTabExtra, true);
        // The job gets a single target institution when it is run, so that choice is locked as
        // soon as there is a row.
        FLEInstellingNaar->setEnabled(false);
    }
    lijst->EnableControls();
    PasFilterToe();
}

// Runs the job in two steps: the removal from Discimus pupil by pupil, then the placement of all
// remaining rows at once. A pupil whose removal fails loses the job row and returns to the source
// list, while the others go on.
void TVerdelingVirtueleInstellingForm::Verwerken()
{
    TCursorGuard wacht;
    FPages->setTabVisible(cTabExtra, true);
    FPages->setCurrentIndex(cTabExtra);
    // First out of the department's register; a pupil that cannot leave it
    // is not moved.
    struct TRij
    {
        qint64 JID;
        int LL;
        int IU;
        QString Stamboek;
        QString Naam;
        QString Voornaam;
    };
    // The rows are copied before anything is deleted, since deleting from CDSTempInKlas while
    // walking through it would shift the cursor.
    QList<TRij> rijen;
    for (CDSTempInKlas->First(); !CDSTempInKlas->Eof(); CDSTempInKlas->Next()) {
        const int iu = CDSTempInKlas->FieldByName(S("J_INTEGER6"))->AsInteger();
        const QString stamboek = CDSTempInKlas->FieldByName(S("J_SHORTTEXT1"))->AsString().trimmed();
        rijen << TRij{CDSTempInKlas->FieldByName(S("J_ID"))->AsLargeInt(), CDSTempInKlas->FieldByName(S("J_INTEGER1"))->AsInteger(),
                      iu, stamboek, CDSTempInKlas->FieldByName(S("J_TEXT1"))->AsString(),
                      CDSTempInKlas->FieldByName(S("J_TEXT2"))->AsString()};
    }
    for (const TRij& rij : std::as_const(rijen)) {
        // The third character of the register number decides: "AB5" removes the pupil, "AB4" only
        // the enrolment. The length test protects at(2); a number that is empty or shorter than
        // three characters falls under the enrolment case.
        const bool leerling = rij.Stamboek.length() >= 3 && rij.Stamboek.at(2) == QLatin1Char('5');
        bool gelukt = false;
        try {
            gelukt = Verwijderaar()(leerling, rij.LL, int(FVanIS), int(FVanSC), rij.IU);
        } catch (const std::exception&) {
            gelukt = false;
        }
        if (gelukt)
            continue;
        const QString tekst = leerling ? S("Leerling %1 %2 kon niet verwijderd worden uit Discimus en wordt op dit moment niet "
                                           "in de klas geplaatst.\r\nWe gaan nu verder met de andere leerlingen")
                                       : S("Inschrijving Leerling %1 %2 kon niet verwijderd worden uit Discimus en wordt op "
                                           "dit moment niet in de klas geplaatst.\r\nWe gaan nu verder met de andere "
                                           "leerlingen");
        Qumodlg::MessageDlg(tekst.arg(rij.Naam, rij.Voornaam), mtWarning, {mbOK}, 0);
        // Found by the row's own id, since the cursor can be anywhere by now. Without the row, the
        // job does not place this pupil.
        if (CDSTempInKlas->Locate(S("J_ID"), rij.JID))
            CDSTempInKlas->Delete();
        // Makes the pupil visible again in the source list when PasFilterToe runs below, so the
        // placement can be tried again.
        FToegevoegd.Remove(rij.LL);
    }
    PasFilterToe();
    // Cuts the grid and the state events off from the table while the job runs and the rows are
    // reloaded; both ways out below must switch it on again.
    FDSTempInKlas->SetEnabled(false);
    try {
        // If no pupil could be removed, there are no rows left and no job is started.
        if (!CDSTempInKlas->IsEmpty())
            ExecuteJob(JobVerdelen, FJobID, CreateJobData({FNaarIS, FNaarSC, FDiscimusSchool}));
    } catch (...) {
        // A run that fails also counts as done: the rows are reloaded to show how far it came,
        // processing stays disabled, and going back to the details page cleans up the job. The
        // error itself is passed on.
        CDSTempInKlas->Close();
        CDSTempInKlas->Open();
        FDSTempInKlas->SetEnabled(true);
        FUitgevoerd = true;
        UpdateActions();
        throw;
    }
    // The job reports its errors in the stored rows, so the table has to be reopened to see them.
    CDSTempInKlas->Close();
    CDSTempInKlas->Open();
    FDSTempInKlas->SetEnabled(true);
    FUitgevoerd = true;
    bool fout = false;
    // Stops at the first row with a remark, which leaves the grid on that row; without errors the
    // cursor returns to the top.
    for (CDSTempInKlas->First(); !CDSTempInKlas->Eof(); CDSTempInKlas->Next())
        if (!CDSTempInKlas->FieldByName(S("J_LONGTEXT4"))->AsString().isEmpty()) {
            fout = true;
            break;
        }
    if (fout)
        Qumodlg::MessageDlg(S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"), mtError, {mbOK}, 0);
    else
        CDSTempInKlas->First();
    UpdateActions();
}

// Deletes the job's rows and puts the screen back to the state without a job: extra page hidden,
// target institution free, FJobID at -1 so the next placement starts a new job. It can be called
// without a job, and then only resets the screen.
void TVerdelingVirtueleInstellingForm::Opkuisen()
{
    if (FJobID != -1) {
        try {
            CleanJob(JobVerdelen, FJobID, QVariant());
        } catch (...) {
            CDSTempInKlas->Close();
            FPages->setTabVisible(cTabExtra, false);
            FLEInstellingNaar->setEnabled(true);
            FJobID = -1;
            FUitgevoerd = false;
            throw;
        }
    }
    CDSTempInKlas->Close();
    FPages->setTabVisible(cTabExtra, false);
    FLEInstellingNaar->setEnabled(true);
    FJobID = -1;
    FUitgevoerd = false;
}

void TVerdelingVirtueleInstellingForm::TabGewisseld(int index)
{
    // Only after a run does going back to the details page clear the job; before that the rows are
    // kept, so the user can look at them and add more pupils. Both pupil lists are reloaded
    // because the run may have changed who is where.
    if (index == cTabDetails && FUitgevoerd) {
        Opkuisen();
        VernieuwLeerlingen();
        VernieuwNaarLeerlingen();
    }
    UpdateActions();
}

// Passes the job id to the report, which is -1 when there is no job. After Opkuisen the rows are
// gone, so a report has to be printed before leaving the extra page.
void TVerdelingVirtueleInstellingForm::DoOnGetPrintParams(QStringList& params)
{
    // The report lists the job's rows.
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The base class decides first; if it refuses, the job is kept. Otherwise the temporary rows are
// deleted, including those of a job that was never run.
bool TVerdelingVirtueleInstellingForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { Opkuisen(); });
    return true;
}
