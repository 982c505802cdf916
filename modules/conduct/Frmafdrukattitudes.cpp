/*
 * Prints the attitude reports per class: the user ticks classes in a list, gives them a period and
 * prints. The base form owns the lists of classes, periods and report forms, refuses a ticked
 * class without a period and writes the chosen report form to a template file that exists only
 * around a print. The individual form sends one request, which DoPrint turns into a loop over the
 * ticked classes; the summary form runs a job and a print per class. In both, the current row of
 * the class list decides what a print is about, so the walks move that row and put it back.
 */
#include "Frmafdrukattitudes.h"

#include "Adminprefs.h"
#include "Attituderegels.h"
#include "Attitudeschermen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cKlassenProvider = "DSPAttitudeKlassen";
constexpr auto cPeriodesProvider = "DSPAttitudePeriodes";
constexpr auto cFormulierenProvider = "DSPRapportFormulieren";
constexpr auto cAantalKlasProvider = "DSPGetAantalAEKlas";
constexpr auto cAantalJobProvider = "DSPGetAantalAttitudeEvaluaties";
constexpr auto cEvaluatiesProvider = "DSPAttitudeEvaluatiesKlas";
constexpr auto cSamenvattingProvider = "DSPAttitudeSamenvatting";
constexpr auto cInstellingenProvider = "DSPSelectIS";
// The report forms of the individual attitude report.
constexpr auto cFormulierFilter = "RF_TYPE=2";

using Attitudeschermen::ID;

bool Aangevinkt(TDataSet& klassen)
{
    return klassen.FieldByName(S("KL_SELECTED"))->AsString() == S("+");
}

// Walks the classes from the first, the list frozen; its position comes
// back afterwards, also after an error.
void Doorloop(TDataSet& klassen, const std::function<bool()>& perKlas)
{
    const TBookmark positie = klassen.GetBookmark();
    klassen.DisableControls();
    // The row goes back before the controls come on, so the grid does not show the jump. Walks can
    // nest: the individual print starts KlasLus inside its own walk on the same list, and this
    // puts the outer walk's row back.
    const auto terug = qScopeGuard([&klassen, positie] {
        if (klassen.BookmarkValid(positie))
            klassen.GotoBookmark(positie);
        klassen.EnableControls();
    });
    for (klassen.First(); !klassen.Eof(); klassen.Next())
        if (!perKlas())
            break;
}

} // namespace

// ------------------------------------------------------ the period dialog

TSelectPeriodeForm::TSelectPeriodeForm(TDataSource* periodes, QWidget* parent) : TQumoDlg(parent)
{
    // The dialog returns no period itself: the choice is the row that the dataset of periodes
    // stands on after exec, so the caller reads it there and keeps its filter until then.
    setObjectName(S("TSelectPeriodeForm"));
    setWindowTitle(S("Selecteer een periode"));
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRPeriodes"), this);
    FGrid->SetDataSource(periodes);
    FGrid->SetReadOnly(true);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(FGrid, 1);
    AddCancelButton();
    AddOkButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(420, 320);
}

// -------------------------------------------------------------- the base

TAfdrukAttitudeBaseForm::TAfdrukAttitudeBaseForm(QWidget* parent, const char* caption, const char* tab)
    : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetTabCaption(S(tab));
    SetGroup(S("Attitudes"));
    FSchooljaar = Adminprefs::WerkJaarID();

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetIDField(S("KL_ID"));
    FKlassen->SetAutoCommit(false);
    FKlassen->SetCheckField(S("KL_SELECTED"));
    FKlassen->AfterOpen = [this](TDataSet& dataSet) {
        // Every field goes out of sight first and four come back, so a field the provider adds
        // later stays hidden. The ids must remain in the dataset: the print parameters and the
        // period filter read them.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Omschrijving"},
                                  {"KL_PERIODECODE", "Periode"},
                                  {"KL_PERIODEKIES", " "}});
        for (const char* veld : {"KL_CODE", "KL_OMSCHRIJVING", "KL_PERIODECODE", "KL_PERIODEKIES"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
        dataSet.FieldByName(S("KL_OMSCHRIJVING"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("KL_PERIODEKIES"))->SetDisplayWidth(3);
        for (const char* veld : {"KL_CODE", "KL_OMSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
        UpdateActions();
    };
    // The column of the button that chooses the period, beside its code.
    FKlassen->AddCalcField(S("KL_PERIODEKIES"), TFieldType::ftString, 3);
    FKlassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);

    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSSelectPeriode"));
    FPeriodes->SetReadOnly(true);
    FPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PE_CODE", "Code"}, {"PE_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"PE_ID", "KL_ID"});
    };
    FDSPeriodes = CreateDataSource(FPeriodes);

    FFormulieren = CreateClientDataSet(S(cFormulierenProvider), S("CDSRapportFormulieren"));
    FFormulieren->SetReadOnly(true);
    FFormulieren->Sort(S("RF_CODE"));
    FFormulieren->SetFilter(S(cFormulierFilter));
    FFormulieren->SetFiltered(true);

    FAttitudes = CreateClientDataSet(S(cEvaluatiesProvider), S("CDSAttitudes"));
    FAttitudes->SetReadOnly(true);

    AddReportDef(S(Rapport), QString(), true);

    // --- controls
    FSelectAll = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectAll"),
                                        [this] { FKlassen->SetSelectedField(S("KL_SELECTED"), true); });
    FSelectNone = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNone"),
                                         [this] { FKlassen->SetSelectedField(S("KL_SELECTED"), false); });
    FAfdrukken = Basescreens::NewAction(this, S("&Afdrukken"), S("AAfdrukken"), [this] { Afdrukken(); });

    auto* boven = new QHBoxLayout();
    auto* rapportLabel = new QLabel(S("&Rapport"), this);
    FRapport = Named<TQumoLookupEdit>(S("ERapport"), this);
    FRapport->SetLookupDataSet(FFormulieren, S("RF_ID"), S("RF_CODE"));
    FRapport->SetSearchTitle(S("Selecteer een rapportformulier"));
    rapportLabel->setBuddy(FRapport->Editor());
    FRapportNaam = Named<QLabel>(S("LRapport"), this);
    FRapport->OnChange = [this] {
        FRapportNaam->setText(FRapport->GetLookupID() > 0 && FFormulieren->Locate(S("RF_ID"), FRapport->GetLookupID())
                                  ? FFormulieren->FieldByName(S("RF_OMSCHRIJVING"))->AsString()
                                  : QString());
        UpdateActions();
    };
    boven->addWidget(rapportLabel);
    boven->addWidget(FRapport);
    boven->addWidget(FRapportNaam, 1);

    FOpties = Named<QWidget>(S("PNOpties"), this);
    auto* opties = new QVBoxLayout(FOpties);
    FMotivaties = Named<QCheckBox>(S("CBMotivaties"), S("&Motivaties ook afdrukken"), FOpties);
    FPersoneel = Named<QCheckBox>(S("CBPersoneel"), S("Namen &personeelsleden ook afdrukken"), FOpties);
    opties->addWidget(FMotivaties);
    opties->addWidget(FPersoneel);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FSelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FSelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAfdrukken, S("BAfdrukken")));

    FGrid = Named<TQumoDBgrid>(S("GRKlassen"), this);
    FGrid->SetDataSource(FDSKlassen);
    FGrid->Model().SetCheckField(S("KL_SELECTED"));
    FGrid->SetButtonColumn(S("KL_PERIODEKIES"), S("..."), [this] { KiesPeriode(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FOpties);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(700, 550);
    // During this constructor the call reaches the base KanAfdrukken, not a derived one, so a
    // derived form's own condition first counts at a later update.
    UpdateActions();
}

TAfdrukAttitudeBaseForm::~TAfdrukAttitudeBaseForm() = default;

// Loads what depends on the institution. The individual form calls this from the class list's own
// BeforeOpen and passes false, because opening that list from inside the event would start the
// event again; the summary form passes true, as its class list follows the institution lookup.
void TAfdrukAttitudeBaseForm::ZetInstelling(qint64 instelling, bool klassenOpenen)
{
    FPeriodes->Close();
    FPeriodes->ParamByName(S("IS_ID"))->SetValue(instelling);
    FPeriodes->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar);
    FPeriodes->Open();
    FFormulieren->RefreshParam(S("IS_ID"), instelling);
    if (klassenOpenen) {
        FKlassen->Close();
        FKlassen->ParamByName(S("IS_ID"))->SetValue(instelling);
        FKlassen->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar);
        FKlassen->Open();
    }
    FRapport->SetLookupID(FRapport->GetLookupID());
    UpdateActions();
}

bool TAfdrukAttitudeBaseForm::KanAfdrukken() const
{
    return FRapport->GetLookupID() > 0;
}

void TAfdrukAttitudeBaseForm::UpdateActions()
{
    // Events set in the constructor can call this before the buttons exist. FAfdrukken is the last
    // of the three actions made, so testing it covers the other two.
    if (!FAfdrukken)
        return;
    const bool klassen = FKlassen->Active() && !FKlassen->IsEmpty();
    FSelectAll->setEnabled(klassen);
    FSelectNone->setEnabled(klassen);
    FAfdrukken->setEnabled(KanAfdrukken());
}

void TAfdrukAttitudeBaseForm::KiesPeriode()
{
    if (!FKlassen->Active() || FKlassen->IsEmpty())
        return;
    Attituderegels::ZetFilter(*FPeriodes,
                              Attituderegels::KlasPeriodeFilter(FKlassen->FieldByName(S("KL_ID"))->AsLargeInt()));
    // Runs on every way out, also after a cancel or an error; left in place, the filter would hide
    // the other classes' periods. Declared before the dialog, it clears the filter only once the
    // dialog is gone.
    const auto filterWeg = qScopeGuard([this] { Attituderegels::ZetFilter(*FPeriodes, QString()); });
    TSelectPeriodeForm dialog(FDSPeriodes, this);
    const QString huidig = FKlassen->FieldByName(S("KL_PERIODECODE"))->AsString();
    if (!huidig.isEmpty())
        FPeriodes->Locate(S("PE_CODE"), huidig);
    if (dialog.exec() != QDialog::Accepted || FPeriodes->IsEmpty())
        return;
    Attituderegels::ZetPeriode(*FKlassen, *FPeriodes);
    // Copied out first, because VerspreidPeriode filters and moves FPeriodes while it still needs
    // the code. Choosing P2 for 1A also fills 1B if it has no period and owns a P2, while 1C on P1
    // stays as it is.
    const QString code = FPeriodes->FieldByName(S("PE_CODE"))->AsString();
    FKlassen->DisableControls();
    const auto vrij = qScopeGuard([this] { FKlassen->EnableControls(); });
    Attituderegels::VerspreidPeriode(*FKlassen, *FPeriodes, code);
}

void TAfdrukAttitudeBaseForm::CheckVoorAfdruk()
{
    // A tick or period still being edited is posted first, so that the check and the later walk
    // see it.
    if (FKlassen->State() == dsEdit || FKlassen->State() == dsInsert)
        FKlassen->Post();
    FKlassen->DisableControls();
    const auto vrij = qScopeGuard([this] { FKlassen->EnableControls(); });
    // Only ticked classes count, and one of them can stop the whole print: with 1A complete and 1B
    // not, nothing is printed for 1A either.
    const QString klas = Attituderegels::KlasZonderPeriode(*FKlassen);
    if (!klas.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Er werd geen periode geselecteerd voor klas %1.").arg(klas));
}

// The current class's parameters; the event sees them all.
void TAfdrukAttitudeBaseForm::DoOnGetPrintParams(QStringList& params)
{
    // Read from the current row, so a walk must stand on the class when it calls Print. A null
    // field goes out as -1.
    params << S("KL_ID=") + QString::number(ID(FKlassen, "KL_ID"))
           << S("DM_ID=") + QString::number(ID(FKlassen, "DM_ID"))
           << S("PE_ID=") + QString::number(ID(FKlassen, "KL_PERIODEID"));
    ExtraPrintParams(params);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The chosen report form becomes the template of this print.
void TAfdrukAttitudeBaseForm::SchrijfSjabloon()
{
    // An earlier template goes first, so this form has one at most. The Locate below also puts
    // FFormulieren on the chosen form, and the write takes RF_FORMULIER from that row.
    VerwijderSjabloon();
    if (FRapport->GetLookupID() <= 0 || !FFormulieren->Locate(S("RF_ID"), FRapport->GetLookupID()))
        Qumoutils::RaiseClientError(S("Kies eerst een rapportformulier."));
    Appqumoglue::MaybeInitAppPrint();
    const QString map = Adminprefs::WithTrailingSeparator(Printmanager::PrintManager()->LocalReportDir());
    QDir().mkpath(map);
    QString naam;
    {
        // Only the unique name is wanted: the temporary file is made in the report folder and
        // deletes itself at the end of this block. A name such as kQzRtw then becomes kQzRtw.arf
        // in the same folder.
        QTemporaryFile tijdelijk(map + S("XXXXXX"));
        tijdelijk.setAutoRemove(true);
        if (!tijdelijk.open())
            Qumoutils::RaiseClientError(QStringLiteral("Kon geen tijdelijk bestand maken in %1.").arg(map));
        naam = tijdelijk.fileName();
    }
    QFile::remove(naam);
    const QFileInfo info(naam);
    naam = info.absolutePath() + u'/' + info.completeBaseName() + S(".arf");
    QFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly))
        Qumoutils::RaiseClientError(QStringLiteral("Kon het bestand %1 niet schrijven.").arg(naam));
    bestand.write(FFormulieren->FieldByName(S("RF_FORMULIER"))->AsBytes());
    bestand.close();
    // Set last, after the file is written and closed, so a failure to open it leaves FSjabloon
    // empty and GetReportFileName falls back to the inherited name.
    FSjabloon = naam;
}

void TAfdrukAttitudeBaseForm::VerwijderSjabloon()
{
    // Several paths that end a print call this, sometimes one after the other: clearing the name
    // makes a second call do nothing.
    if (!FSjabloon.isEmpty())
        QFile::remove(FSjabloon);
    FSjabloon.clear();
}

bool TAfdrukAttitudeBaseForm::DoBeforePrint(const QString& reportName)
{
    // The template is written before the inherited step, so its file name is known from there on.
    // Other reports keep their own file.
    if (reportName == S(Rapport))
        SchrijfSjabloon();
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TAfdrukAttitudeBaseForm::DoAfterPrint(const QString& reportName)
{
    const auto weg = qScopeGuard([this] { VerwijderSjabloon(); });
    TQumoDBForm::DoAfterPrint(reportName);
}

QString TAfdrukAttitudeBaseForm::GetReportFileName(const QString& reportName)
{
    if (reportName == S(Rapport) && !FSjabloon.isEmpty()) {
        // The handler gets a copy to change, so FSjabloon keeps the name of the file that
        // VerwijderSjabloon must delete.
        QString naam = FSjabloon;
        if (OnGetReportFileName)
            OnGetReportFileName(*this, naam);
        return naam;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

// Ticks and chosen periods are edits in the class list that serve the print, and the list does not
// commit by itself, so closing discards them.
TCloseQueryResult TAfdrukAttitudeBaseForm::CloseQuery()
{
    return TCloseQueryResult::cqDiscard;
}

QList<TDataSet*> TAfdrukAttitudeBaseForm::ExtraReportDataSets() const
{
    return {FAttitudes};
}

// ------------------------------------------------ the individual report

TAfdrukAttitudeIndividueelForm::TAfdrukAttitudeIndividueelForm(QWidget* parent)
    : TAfdrukAttitudeBaseForm(parent, "Rapport Afdrukken attituderapport individueel",
                              "Afdruk individueel attituderapport")
{
    SetDefaultBrowserForm(S("TBrowseAttitudeInstellingenKlassenForm"));
    CDSAttitudes()->SetProvName(S(cEvaluatiesProvider));
    FAlle = Named<QRadioButton>(S("RBAlleAttitudes"), S("Alle a&ttitudes"), OptiePaneel());
    FAlle->setChecked(true);
    FHoogste = Named<QRadioButton>(S("RBAlleenHoogste"), S("Alleen &hoogste"), OptiePaneel());
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(FAlle);
    keuze->addWidget(FHoogste);
    keuze->addStretch(1);
    // The cast relies on the base constructor giving the option panel a vertical box; index 0 puts
    // this row above the two checkboxes.
    static_cast<QVBoxLayout*>(OptiePaneel()->layout())->insertLayout(0, keuze);
    CBMotivaties()->setChecked(true);
    CBPersoneel()->setChecked(true);
    // The staff names follow the motivations on every click.
    connect(CBMotivaties(), &QCheckBox::clicked, this, [this] { CBPersoneel()->setChecked(CBMotivaties()->isChecked()); });
    FAantal = CreateClientDataSet(S(cAantalKlasProvider), S("CDSGetAantalAEKlas"));
    // Just before the classes open, the periods and report forms are loaded for the same
    // institution, so the period button offers rows that match. Until a master is set there is
    // nothing to load.
    CDSKlassen()->BeforeOpen = [this](TDataSet&) {
        if (FInstelling && FInstelling->DataSet())
            ZetInstelling(ID(FInstelling->DataSet(), "IS_ID"), false);
    };
}

void TAfdrukAttitudeIndividueelForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the class list is linked or opened, since its BeforeOpen handler and the print
    // parameters read the institution from here. A master without IS_ID ends in an error.
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (!FInstelling || !FInstelling->DataSet())
        Qumoutils::RaiseClientError(S("Instelling niet gevonden."));
    Attitudeschermen::CheckAttitudes();
    TAfdrukAttitudeBaseForm::DoSetMasterBrowser(master);
    // The master's institution and school year give the classes.
    CDSKlassen()->SetMasterdataSource(FInstelling, S("IS_ID;SJ_ID"));
    if (!CDSKlassen()->Active())
        CDSKlassen()->Open();
}

void TAfdrukAttitudeIndividueelForm::Afdrukken()
{
    CheckVoorAfdruk();
    TQumoClientDataSet* tellen = FAantal;
    TDataSet& klassen = *CDSKlassen();
    // AANTAL only decides whether there is anything to print. With three ticked classes counting
    // 0, 4 and 2, the walk passes the first and calls Print at the second; that one request goes
    // through KlasLus, so walking on would print the whole series again.
    Doorloop(klassen, [&] {
        if (!Aangevinkt(klassen))
            return true;
        tellen->Close();
        tellen->ParamByName(S("KL_ID"))->SetValue(klassen.FieldByName(S("KL_ID"))->Value());
        tellen->ParamByName(S("PE_ID"))->SetValue(klassen.FieldByName(S("KL_PERIODEID"))->Value());
        tellen->Open();
        if (tellen->FieldByName(S("AANTAL"))->AsInteger() <= 0)
            return true;
        // The class loop prints every ticked class; the walk ends here.
        const auto weg = qScopeGuard([this] { VerwijderSjabloon(); });
        Print(S(Rapport));
        return false;
    });
}

bool TAfdrukAttitudeIndividueelForm::DoBeforePrint(const QString& reportName)
{
    if (!TAfdrukAttitudeBaseForm::DoBeforePrint(reportName))
        return false;
    // Without FLus this is the outer request, which prints no class itself, so evaluations are
    // fetched only for the prints that KlasLus starts.
    if (FLus && reportName == S(Rapport))
        CDSAttitudes()->RefreshParamPair(S("KL_ID"), ID(CDSKlassen(), "KL_ID"), S("PE_ID"),
                                         ID(CDSKlassen(), "KL_PERIODEID"));
    return true;
}

// A print of the report runs the class loop: every ticked class is printed
// (or previewed) with its own parameters; the request itself prints
// nothing.
void TAfdrukAttitudeIndividueelForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                             const QString& fileName)
{
    // Print and Preview inside KlasLus come back here with FLus on and take the normal way;
    // without this test the loop would start itself again.
    if (FLus || reportName != S(Rapport)) {
        TAfdrukAttitudeBaseForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    KlasLus(reportName, mode, format, fileName);
    // Reached only when the loop ended without an error; it tells DoAfterPrint that the next call
    // closes the outer request.
    FLusGedaan = true;
}

void TAfdrukAttitudeIndividueelForm::DoAfterPrint(const QString& reportName)
{
    // Reads and clears the flag in one step. The outer request printed nothing, so it skips the
    // inherited step; the prints of the classes come here with the flag off and do run it.
    if (std::exchange(FLusGedaan, false)) {
        VerwijderSjabloon();
        return;
    }
    TAfdrukAttitudeBaseForm::DoAfterPrint(reportName);
}

void TAfdrukAttitudeIndividueelForm::KlasLus(const QString& reportName, TPrintMode mode, const QString& format,
                                             const QString& fileName)
{
    Q_UNUSED(format);
    Q_UNUSED(fileName);
    FLus = true;
    // Stays null for a preview, so the guard pops print options only when they were pushed.
    TPrintManager* pm = nullptr;
    if (mode == TPrintMode::pmPrint) {
        Appqumoglue::MaybeInitAppPrint();
        pm = Printmanager::PrintManager();
        pm->PushPrintOptions(true);
        // Every class goes to the default printer, without asking.
        pm->Options().ShowPrinterSetup = false;
        pm->Options().PrinterName = pm->GetDefaultPrinterName();
    }
    // Also after an error: the flag, the options and no template left.
    const auto klaar = qScopeGuard([this, pm] {
        FLus = false;
        if (pm)
            pm->PopPrintOptions();
        VerwijderSjabloon();
    });
    TDataSet& klassen = *CDSKlassen();
    Doorloop(klassen, [&] {
        if (!Aangevinkt(klassen))
            return true;
        if (mode == TPrintMode::pmPrint)
            Print(reportName);
        else if (mode == TPrintMode::pmPreview)
            Preview(reportName);
        return true;
    });
}

void TAfdrukAttitudeIndividueelForm::ExtraPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(FInstelling ? ID(FInstelling->DataSet(), "IS_ID") : -1)
           << S("DrukMotivaties=") + Attituderegels::Vlag(CBMotivaties()->isChecked())
           << S("DrukPersoneel=") + Attituderegels::Vlag(CBPersoneel()->isChecked())
           << S("DrukAlleAttitudes=") + Attituderegels::Vlag(FAlle->isChecked());
}

// --------------------------------------------------- the summary report

TAfdrukAttitudeInGroepForm::TAfdrukAttitudeInGroepForm(QWidget* parent)
    : TAfdrukAttitudeBaseForm(parent, "Rapport Afdrukken attituderapport samenvatting per klas",
                              "Afdruk attituderapport samenvatting per klas")
{
    SetDefaultBrowserForm(S("TBrowseAttitudeInstellingenForm"));
    CDSAttitudes()->SetProvName(S(cSamenvattingProvider));
    FAantal = CreateClientDataSet(S(cAantalJobProvider), S("CDSGetAantalAttitudeEvaluaties"));
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSSelectInstelling"));
    FInstellingen->SetReadOnly(true);

    auto* rij = new QHBoxLayout();
    auto* label = new QLabel(S("&Instelling"), OptiePaneel());
    FInstelling = Named<TQumoLookupEdit>(S("EInstelling"), OptiePaneel());
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    label->setBuddy(FInstelling->Editor());
    rij->addWidget(label);
    rij->addWidget(FInstelling);
    rij->addStretch(1);
    static_cast<QVBoxLayout*>(OptiePaneel()->layout())->insertLayout(0, rij);
    CBMotivaties()->setChecked(false);
    CBPersoneel()->setChecked(false);
}

void TAfdrukAttitudeInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TAfdrukAttitudeBaseForm::DoSetMasterBrowser(master);
    FInstellingen->SetMasterdataSource(nullptr, QString());
    if (!FInstellingen->Active())
        FInstellingen->Open();
    Attitudeschermen::CheckAttitudes();
    // Attached before InitInstellingLookup, so that an institution chosen there already loads its
    // periods, report forms and classes.
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

void TAfdrukAttitudeInGroepForm::InstellingGewijzigd()
{
    // Remembers the institution whose classes are in the list; ExtraPrintParams passes this id to
    // the report.
    FInstellingID = FInstelling->GetLookupID();
    ZetInstelling(FInstellingID, true);
}

bool TAfdrukAttitudeInGroepForm::KanAfdrukken() const
{
    // The null test covers a call made before the constructor has created the lookup.
    return TAfdrukAttitudeBaseForm::KanAfdrukken() && FInstelling && FInstelling->GetLookupID() > 0;
}

void TAfdrukAttitudeInGroepForm::Afdrukken()
{
    CheckVoorAfdruk();
    TDataSet& klassen = *CDSKlassen();
    Doorloop(klassen, [&] {
        if (!Aangevinkt(klassen))
            return true;
        // Class, period and option mask, in that order; motivations without staff names give 1,
        // both give 3. Unlike the individual report, each class gets a job and a print of its own,
        // so the walk goes on.
        FJobData = {klassen.FieldByName(S("KL_ID"))->Value(), klassen.FieldByName(S("KL_PERIODEID"))->Value(),
                    Attituderegels::AfdrukOpties(CBMotivaties()->isChecked(), CBPersoneel()->isChecked())};
        if (FJobID != -1)
            CleanJob(JobAfdrukAttitudes, FJobID, FJobData);
        FJobID = GetJobID();
        ExecuteJob(JobAfdrukAttitudes, FJobID, FJobData);
        // The job must have run before its rows are counted. FJobID has to stay the same during
        // Print, because DoBeforePrint and ExtraPrintParams read it.
        FAantal->RefreshParam(S("JobID"), FJobID);
        if (FAantal->FieldByName(S("AANTAL"))->AsInteger() > 0) {
            // A print that fails leaves no template behind.
            const auto weg = qScopeGuard([this] { VerwijderSjabloon(); });
            Print(S(Rapport));
        }
        return true;
    });
}

bool TAfdrukAttitudeInGroepForm::DoBeforePrint(const QString& reportName)
{
    if (!TAfdrukAttitudeBaseForm::DoBeforePrint(reportName))
        return false;
    if (reportName == S(Rapport))
        CDSAttitudes()->RefreshParam(S("JobID"), FJobID);
    return true;
}

void TAfdrukAttitudeInGroepForm::ExtraPrintParams(QStringList& params)
{
    params << S("JobID=") + QString::number(FJobID) << S("IS_ID=") + QString::number(FInstellingID)
           << S("Drukmotivaties=") + Attituderegels::Vlag(CBMotivaties()->isChecked())
           << S("DrukPersoneel=") + Attituderegels::Vlag(CBPersoneel()->isChecked());
}
