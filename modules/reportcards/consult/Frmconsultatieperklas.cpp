/*
 * Lets a user choose a class and a pupil, computes the class's grade sheet and shows, exports or
 * prints it. Choosing a class clears the screen; Fetch then fills one of two sheets, turns to the
 * matching page, loads the pupils and selects the first, and each later change of pupil goes to
 * the frame of the current page. Printing runs in two passes: a request builds a data module with
 * one job, and that module calls back into PrintHandler, which prints through the form's own
 * report functions while FCurrentJob supplies the template, data file and parameters. FKlasID and
 * FLLID hold the current choice, with -1 for none.
 */
#include "consult/Frmconsultatieperklas.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "consult/Frapuntengrid.h"
#include "consult/Frarekenblad.h"
#include "consult/Klasvolger.h"
#include "consult/Rapportexport.h"
#include "pointsmodel/Guireportspreadsheet.h"
#include "printing/Frmafdrukrapporten.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "Basescreens.Rapportutils.h"
#include "Dmafdrukken.h"
#include "Guirekenblad.h"
#include "Pickerbasis.h"
#include "Rapporten.h"

#include "comn/Clientprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Xlsx.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dmqumo.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QMenu>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// These two names register the reports, are compared in DoPrint and go back to the print functions
// through FRapportNaam, so they have to stay the same in all three places.
constexpr auto cDezeLeerling = "Rapport deze leerling";
constexpr auto cHeleKlas = "Rapport hele klas";
constexpr auto cDataNaam = "Punten";

// Sets "name=value" in the list: the line of that name, else a new one.
void ZetParam(QStringList& params, const QString& naam, const QString& waarde)
{
    // The equals sign belongs to the search text, so setting KL_ID leaves a line such as
    // "KL_IDS=3" alone. Case is ignored when matching, but the replaced line takes the spelling
    // passed in.
    const QString begin = naam + QLatin1Char('=');
    for (QString& regel : params)
        if (regel.startsWith(begin, Qt::CaseInsensitive)) {
            regel = begin + waarde;
            // Stops at the first match; a second line with the same name would keep its old value.
            return;
        }
    params << begin + waarde;
}

} // namespace

// ------------------------------------------------------------------ class browser

TConsultatieBrowseKlassenForm::TConsultatieBrowseKlassenForm(QWidget* parent) : TBrowseKlassenMetRapportForm(parent)
{
    SetCaption(S("Rapport Consultatie Overzicht klassen"));
    SetGroup(S("Rapporten"));
}

// ------------------------------------------------------------------ shared

TConsultatieBasisForm::TConsultatieBasisForm(QWidget* parent)
    : TQumoDBForm(parent), FKlassen(std::make_unique<TDataSourceWatch>())
{
    SetDefaultBrowserForm(S("TConsultatieBrowseKlassenForm"));
    CDSKlassen = CreateClientDataSet(S("DSPSelectKLasPerSJenSI"), S("CDSKlassen"));
    CDSKlassen->SetIDField(S("KL_ID"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->Sort(S("KL_CODE"));
    CDSPuntenenModel = CreateClientDataSet(S("DSPKlasPuntenEnModel"), S("CDSPuntenenModel"));
    CDSPuntenenModel->SetReadOnly(true);
    CDSLeerlingen = CreateClientDataSet(S("DSPKlasPuntenLeerlingen"), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("LL_ID"));
    CDSLeerlingen->SetReadOnly(true);
    CDSLeerlingen->Sort(S("LB_KLASNUMMER"));
    // The description is put together on the client for each pupil row; LeerlingChanged reads it
    // for the label beside the look-up.
    CDSLeerlingen->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 150);
    CDSLeerlingen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("LL_OMSCHRIJVING"))
            ->SetValue(LeerlingOmschrijving(d.FieldByName(S("LB_KLASNUMMER"))->Value(),
                                            d.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                            d.FieldByName(S("LL_NAAM"))->AsString(),
                                            d.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString()));
    };

    LEKlas = new TQumoCustomLookupEdit(this);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSKlassen, S("KL_ID"), S("KL_CODE"));
    LEKlas->OnChange = [this] { RunUserAction([this] { KlasChanged(); }); };
    LKlas = new QLabel(this);
    LKlas->setObjectName(S("LKlas"));
    AFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { RunUserAction([this] { Fetch(); }); });
    // Nothing can be fetched until KlasChanged has stored a class.
    AFetch->setEnabled(false);
}

// Defaulted here and not in the header, because there TDataSourceWatch is only declared and a
// unique_ptr needs the complete type to delete it.
TConsultatieBasisForm::~TConsultatieBasisForm() = default;

QString TConsultatieBasisForm::LeerlingOmschrijving(const QVariant& klasnummer, const QString& voornaam,
                                                    const QString& naam, const QString& stamboeknummer)
{
    QString tekst;
    // The number brings its own trailing space, so a pupil without one gives "Lotte Peeters" with
    // no leading blank.
    if (klasnummer.isValid() && !klasnummer.isNull())
        tekst = klasnummer.toString() + S(" ");
    tekst += voornaam + S(" ") + naam;
    if (!stamboeknummer.isEmpty())
        tekst += S(" (") + stamboeknummer + S(")");
    return tekst;
}

void TConsultatieBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the source passed is null; showEvent then finds no source and opens the
    // form's own class list.
    Klasvolger::VolgKlassen(*FKlassen, master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr, *LEKlas,
                            CDSKlassen);
}

QFormLayout* TConsultatieBasisForm::KeuzeMetKlas()
{
    // The layout is returned without a parent, so the caller has to add it to its own layout. The
    // widgets in it already belong to the form.
    auto* keuze = new QFormLayout;
    auto* klas = new QHBoxLayout;
    klas->addWidget(LEKlas);
    klas->addWidget(LKlas, 1);
    klas->addWidget(Basescreens::ActionButton(this, AFetch, S("BFetch")));
    auto* klasLabel = new QLabel(S("&Klas"), this);
    // The buddy is the look-up's inner editor, so the label's shortcut puts the cursor where the
    // user types.
    klasLabel->setBuddy(LEKlas->Editor());
    keuze->addRow(klasLabel, klas);
    return keuze;
}

void TConsultatieBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Waits for the first show, by which time a master browser may have been set. Showing the form
    // again does not reopen a list that is already active.
    if (!FKlassen->Source() && !CDSKlassen->Active())
        RunUserAction([this] { OpenKlassen(); });
}

void TConsultatieBasisForm::OpenKlassen()
{
    // Without a master: the preferred institution's classes of the school
    // year the work date lies in.
    CDSKlassen->ParamByName(S("IS_ID"))->SetValue(Adminprefs::VoorkeurInstelling());
    CDSKlassen->ParamByName(S("STARTDAT"))->SetValue(Adminprefs::WerkDatum().date());
    CDSKlassen->Open();
}

void TConsultatieBasisForm::KlasChanged()
{
    // Runs on each change of the class look-up. The description is refreshed first, even when the
    // class turns out to be the same; the field is looked up with FindField because the look-up's
    // dataset, which may be the master's, need not have it.
    const int klas = int(LEKlas->GetLookupID());
    QString omschrijving;
    if (TDataSet* d = LEKlas->LookupDataSet(); d && d->Active() && klas > 0)
        if (TField* f = d->FindField(S("KL_OMSCHRIJVING")); f && d->Locate(S("KL_ID"), QVariant(klas)))
            omschrijving = f->AsString();
    LKlas->setText(omschrijving);
    // The same class again keeps the fetched sheet and the chosen pupil on screen.
    if (klas == FKlasID)
        return;
    // The new id is stored before the screen is cleared, so ClearKlas and UpdateActions already
    // see the new class. Its grades are not loaded until the user asks for them.
    FKlasID = klas;
    ClearKlas();
    UpdateActions();
}

void TConsultatieBasisForm::UpdateActions()
{
    AFetch->setEnabled(FKlasID != -1);
}

bool TConsultatieBasisForm::LoadKlas(TRekenBlad& nieuw, Repsheet::TReportSpreadSheet& oud)
{
    CDSPuntenenModel->Close();
    CDSPuntenenModel->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSPuntenenModel->Open();
    // The dataset only feeds the load; the guard closes it again when the load throws as well.
    const auto dicht = qScopeGuard([this] { CDSPuntenenModel->Close(); });
    return Basescreens::Rapportutils::LoadModelEnPunten(FKlasID, *CDSPuntenenModel, nieuw, oud);
}

void TConsultatieBasisForm::LoadLeerlingen()
{
    // Closed first so that reopening runs the query with the new class and work date.
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSLeerlingen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSLeerlingen->Open();
}

// ------------------------------------------------------------------ per pupil

TConsultatiePerKlasForm::TConsultatiePerKlasForm(QWidget* parent) : TConsultatieBasisForm(parent)
{
    SetCaption(S("Rapport Consultatie punten per klas"));
    SetTabCaption(S("Consultatie"));
    SetGroup(S("Rapporten"));
    // Both sheets exist as long as the form does and are refilled by each fetch, so the frames can
    // hold plain pointers to them.
    FOud = std::make_unique<TGUIReportSpreadSheet>();
    FNieuw = std::make_unique<TGUIRekenblad>();
    // The file name is a placeholder: during a job GetReportFileName answers with the form file of
    // the chosen model.
    AddReportDef(S(cDezeLeerling), S("dummy.arf"), true);
    AddReportDef(S(cHeleKlas), S("dummy.arf"));
    FDSLeerlingen = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(FDSLeerlingen);
    Screenrights::NoInsertOrDelete(*this);

    CDSSelectRapportModel = CreateClientDataSet(S("DSPSelectAfdrukModelVanKlas"), S("CDSSelectRapportModel"));
    CDSSelectRapportModel->SetIDField(S("MR_ID"));
    CDSSelectRapportModel->SetReadOnly(true);

    LELeerling = new TQumoCustomLookupEdit(this);
    LELeerling->setObjectName(S("LELeerling"));
    LELeerling->SetLookupDataSet(CDSLeerlingen, S("LL_ID"), S("LL_NAAM"));
    LELeerling->setEnabled(false);
    LELeerling->OnChange = [this] { RunUserAction([this] { LeerlingChanged(); }); };
    LLeerling = new QLabel(this);
    LLeerling->setObjectName(S("LLeerling"));

    PCPunten = new QStackedWidget(this);
    PCPunten->setObjectName(S("PCPunten"));
    LNone = Named<QLabel>(
        S("None"), S("Selecteer een klas en een leerling waarvoor punten getoond moeten worden"), this);
    LNone->setAlignment(Qt::AlignCenter);
    // The order in which the pages are added gives them the indexes of TPagina: this one 0, the
    // older kind 1, the current kind 2. Pagina casts the index straight to that enum, so a page
    // put in between would break it.
    PCPunten->addWidget(LNone);

    auto* oud = Named<QWidget>(S("Old"), this);
    FPunten = new TPuntenFrame(oud);
    FPunten->setObjectName(S("FPunten"));
    CBShowRaw = Named<QCheckBox>(S("CBShowRaw"), S("Ongeschaalde punten ook tonen"), oud);
    CBDecimalen = new QComboBox(oud);
    CBDecimalen->setObjectName(S("CBDecimalen"));
    CBDecimalen->addItems({S("0"), S("1"), S("2")});
    CBDecimalen->setCurrentIndex(0);
    connect(CBShowRaw, &QCheckBox::toggled, this, [this](bool aan) {
        FPunten->SetShowRaw(aan);
        FPunten->SetRapport(FPunten->Rapport());
        if (FPunten->Rapport()) {
            // Rebuilding for the other column mapping.
            TGUIReportSpreadSheet* blad = FPunten->Rapport();
            FPunten->SetRapport(nullptr);
            FPunten->SetRapport(blad);
        }
    });
    // Connected after the list is filled and its first entry chosen, so building the form does not
    // run DecimalenChanged.
    connect(CBDecimalen, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { DecimalenChanged(); }); });
    auto* onder = new QHBoxLayout;
    onder->addWidget(CBShowRaw);
    onder->addStretch(1);
    auto* decLabel = new QLabel(S("Aantal decimalen"), oud);
    decLabel->setBuddy(CBDecimalen);
    onder->addWidget(decLabel);
    onder->addWidget(CBDecimalen);
    auto* oudLayout = new QVBoxLayout(oud);
    oudLayout->setContentsMargins(0, 0, 0, 0);
    oudLayout->addWidget(FPunten, 1);
    oudLayout->addLayout(onder);
    PCPunten->addWidget(oud);

    // The older kind's pop-up: the workbook exports.
    AExportDezeLeerling = Basescreens::NewAction(this, S("&Export deze leerling naar Excel"), S("AExportDezeLeerling"),
                                                 [this] { ExportDezeLeerling(); });
    AExportAlleLeerlingen = Basescreens::NewAction(this, S("Exporteer alle leerlingen naar Excel"),
                                                   S("AExportAlleLeerlingen"), [this] { ExportAlleLeerlingen(); });
    FPunten->GPunten->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPunten->GPunten, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(AExportDezeLeerling);
        menu.addAction(AExportAlleLeerlingen);
        menu.exec(FPunten->GPunten->mapToGlobal(pos));
    });

    FrRekenBlad = Named<TRekenbladFrame>(S("New"), this);
    // Paired with DoneFrame in the destructor.
    FrRekenBlad->InitFrame();
    FrRekenBlad->ShowOptions(true);
    PCPunten->addWidget(FrRekenBlad);
    PCPunten->setCurrentIndex(pNone);

    QFormLayout* keuze = KeuzeMetKlas();
    auto* leerling = new QHBoxLayout;
    leerling->addWidget(LELeerling);
    leerling->addWidget(LLeerling, 1);
    auto* llLabel = new QLabel(S("&Leerling"), this);
    llLabel->setBuddy(LELeerling->Editor());
    keuze->addRow(llLabel, leerling);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(PCPunten, 1);
    resize(900, 640);

    // The data file is handed out only while a job is being printed and only for the data name of
    // the grades, in any case. Other requests get an empty name.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (FCurrentJob && dataName.compare(S(cDataNaam), Qt::CaseInsensitive) == 0)
            fileName = FDataFile;
        else
            fileName.clear();
    };
    UpdateActions();
}

// Owns: the report its frames show; they let go of it before it goes.
TConsultatiePerKlasForm::~TConsultatiePerKlasForm()
{
    // Nothing of the screen answers while its own parts go.
    SilenceData();
    // The sheets are members and go as soon as this body ends, while the frames are child widgets
    // that the QWidget destructor deletes later. Without letting go here, a frame would hold a
    // pointer to a deleted sheet in between.
    FPunten->SetRapport(nullptr);
    FrRekenBlad->DoneFrame();
}

TConsultatiePerKlasForm::TPagina TConsultatiePerKlasForm::Pagina() const
{
    return TPagina(PCPunten->currentIndex());
}

QString TConsultatiePerKlasForm::PaginaNaam() const
{
    return PCPunten->currentWidget()->objectName();
}

void TConsultatiePerKlasForm::ClearKlas()
{
    // The frames drop their sheets before FOud is emptied below, so no repaint reads a sheet that
    // is being cleared.
    FPunten->SetRapport(nullptr);
    FrRekenBlad->SetRapport(nullptr);
    CDSLeerlingen->Close();
    LELeerling->SetLookupID(-1);
    LELeerling->setEnabled(false);
    LLeerling->clear();
    // Reset here too, so the result does not depend on whether the look-up reports its change to
    // LeerlingChanged.
    FLLID = -1;
    FLLNaam.clear();
    FLLVoorNaam.clear();
    FOud->Clear();
    PCPunten->setCurrentIndex(pNone);
}

void TConsultatiePerKlasForm::Fetch()
{
    if (FKlasID == -1)
        return;
    bool nieuw = false;
    try {
        // Fills one of the two sheets and tells which: true for FNieuw, false for FOud. On failure
        // the empty page comes up, so a half-loaded sheet is not shown, and the error travels on
        // to the caller.
        nieuw = LoadKlas(*FNieuw, *FOud);
    } catch (...) {
        PCPunten->setCurrentIndex(pNone);
        throw;
    }
    // The page has to be turned before a pupil is selected, because LeerlingChanged picks the
    // frame to inform by the current page.
    PCPunten->setCurrentIndex(nieuw ? pNew : pOld);
    LoadLeerlingen();
    // Forgets the pupil so that the selection below counts as a change. Otherwise, fetching again
    // with pupil 7 still selected would make LeerlingChanged return early and the reloaded sheet
    // would not be told its pupil.
    FLLID = -1;
    if (!CDSLeerlingen->IsEmpty()) {
        CDSLeerlingen->First();
        LELeerling->setEnabled(true);
        if (nieuw)
            FrRekenBlad->SetRapport(FNieuw.get());
        else
            FPunten->SetRapport(FOud.get());
        // Comes after SetRapport, so the frame already has its sheet when the pupil arrives. The
        // first row is the first in the order of LB_KLASNUMMER.
        LELeerling->SetLookupID(CDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger());
    } else {
        // A class without pupils still shows its sheet, with no pupil selected.
        LELeerling->setEnabled(true);
        if (nieuw)
            FrRekenBlad->SetRapport(FNieuw.get());
        else
            FPunten->SetRapport(FOud.get());
    }
    // Catches the case where the look-up already held this id and reported no change: FLLID is
    // then still -1 while the look-up has a pupil.
    if (FLLID == -1 && LELeerling->GetLookupID() > 0)
        LeerlingChanged();
}

void TConsultatiePerKlasForm::LeerlingChanged()
{
    const int id = int(LELeerling->GetLookupID());
    // Makes repeated notifications harmless, including the direct call from Fetch.
    if (id == FLLID)
        return;
    FLLID = id;
    LLeerling->clear();
    if (id <= 0)
        return;
    // Locate also moves the dataset, and with it the form's main data source, to this pupil. The
    // names are kept for the workbook and for the name of the exported PDF.
    if (CDSLeerlingen->Active() && CDSLeerlingen->Locate(S("LL_ID"), QVariant(id))) {
        FLLNaam = CDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString();
        FLLVoorNaam = CDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString();
        LLeerling->setText(CDSLeerlingen->FieldByName(S("LL_OMSCHRIJVING"))->AsString());
    }
    if (Pagina() == pNew)
        FrRekenBlad->SetCurrentleerlingID(id);
    else
        FPunten->SetCurrentleerlingID(id);
}

void TConsultatiePerKlasForm::DecimalenChanged()
{
    // The index of the choice is itself the number of decimals, 0 to 2. With nothing selected the
    // index is -1, which would become 255 as a quint8; max turns it into 0.
    FOud->SetDigits(quint8(std::max(0, CBDecimalen->currentIndex())));
    FPunten->Repaint();
}

// ------------------------------------------------------------------ workbook export

QString TConsultatiePerKlasForm::VraagExcelBestand()
{
    // Returns an empty name when the user cancels or refuses to overwrite; both exports take that
    // as a stop.
    QString naam = Qumodlg::SaveFileName(S("Bestand om unten te exporteren"), Clientprefs::ExcelExportSaveDir(),
                                         S("Excel bestanden (*.xlsx);;Alle bestanden (*.*)"));
    if (naam.isEmpty())
        return naam;
    // The extension is added before the checks, so the question about replacing concerns the file
    // that will really be written: "punten" becomes "punten.xlsx", while "punten.v2" already has a
    // suffix and stays as it is.
    if (QFileInfo(naam).suffix().isEmpty())
        naam += S(".xlsx");
    if (!QFileInfo(naam).absoluteDir().exists())
        Qumoutils::RaiseClientError(S("De map van %s bestaat niet."), {naam});
    if (QFile::exists(naam) &&
        Qumodlg::MessageDlg(S("%1 bestaat reeds.\r\nWilt u het bestand vervangen?").arg(naam), mtConfirmation,
                            {mbYes, mbNo}) != mrYes)
        return QString();
    // The folder is remembered once the name has passed all checks; a cancelled choice leaves the
    // preference alone.
    Clientprefs::SetExcelExportSaveDir(QFileInfo(naam).absolutePath());
    return naam;
}

bool TConsultatiePerKlasForm::ExportDezeLeerling()
{
    // Set as the last step of the action, so the result is true only after the workbook has been
    // saved.
    bool gedaan = false;
    RunUserAction([this, &gedaan] {
        // Needs a chosen pupil and the page of the older kind, since the export reads FOud.
        if (FLLID <= 0 || Pagina() != pOld)
            return;
        const QString naam = VraagExcelBestand();
        if (naam.isEmpty())
            return;
        TXlsxWorkbook book;
        // The trailing underscore is needed because export is a C++ keyword.
        TReportExport export_;
        export_.Report = FOud.get();
        export_.Book = &book;
        export_.LeerlingNaam = FLLNaam;
        export_.LeerlingVoorNaam = FLLVoorNaam;
        export_.LeerlingID = FLLID;
        export_.Sheet = 0;
        export_.Execute();
        book.SaveToFile(naam);
        gedaan = true;
    });
    return gedaan;
}

bool TConsultatiePerKlasForm::ExportAlleLeerlingen()
{
    bool gedaan = false;
    RunUserAction([this, &gedaan] {
        if (!CDSLeerlingen->Active() || Pagina() != pOld)
            return;
        const QString naam = VraagExcelBestand();
        if (naam.isEmpty())
            return;
        TXlsxWorkbook book;
        TReportExport export_;
        export_.Report = FOud.get();
        // The export walks through the same dataset the screen uses, so its position is noted to
        // be put back.
        const int positie = CDSLeerlingen->RecNo();
        {
            // The inner block ends before the file is saved, so the pupil's row and the grid are
            // restored first, and also when the export throws. A position of 0 or less means there
            // was no row to return to.
            const auto terug = qScopeGuard([this, positie] {
                if (positie > 0)
                    CDSLeerlingen->SetRecNo(positie);
                // The grid shows the chosen pupil again.
                FOud->Punten().SetCurrentLeerlingID(FLLID);
                FPunten->Repaint();
            });
            CDSLeerlingen->First();
            export_.ExportFromDataset(*CDSLeerlingen, book);
        }
        book.SaveToFile(naam);
        gedaan = true;
    });
    return gedaan;
}

// ------------------------------------------------------------------ printing

void TConsultatiePerKlasForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                      const QString& fileName)
{
    // Tells the two passes apart. While PrintHandler prints a job, the request goes on to the base
    // class, which does the real printing; sending it to PrintRapport instead would try to start a
    // new job.
    if (FPrinting) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // A request without a report name means the current pupil. Modes other than print and preview
    // do nothing here.
    const bool dezeLeerling = reportName.isEmpty() || reportName == S(cDezeLeerling);
    if (mode == TPrintMode::pmPrint || mode == TPrintMode::pmPreview)
        PrintRapport(mode == TPrintMode::pmPrint ? 0 : 1, dezeLeerling);
}

void TConsultatiePerKlasForm::PrintRapport(int mode, bool dezeLeerling)
{
    RunUserAction([this, mode, dezeLeerling] { StartRapport(mode, dezeLeerling); });
}

void TConsultatiePerKlasForm::StartRapport(int mode, bool dezeLeerling)
{
    // FDrukker is set while a job runs, so a second request during it, for example from an open
    // preview, is ignored.
    if (FKlasID == -1 || FDrukker)
        return;
    if (dezeLeerling && FLLID <= 0)
        Qumoutils::RaiseClientError(S("Selecteer eerst een leerling."));
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSelectRapportModel->Close();
    CDSSelectRapportModel->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSSelectRapportModel->ParamByName(S("KL_ID"))->SetValue(FKlasID);
    CDSSelectRapportModel->Open();
    {
        // Closes the list of models on every way out: no model, a cancelled dialog or a choice.
        // That is why the id and code are copied to members inside this block.
        const auto dicht = qScopeGuard([this] { CDSSelectRapportModel->Close(); });
        if (CDSSelectRapportModel->IsEmpty())
            Qumoutils::RaiseClientError(S("Geen afdrukmodel beschikbaar voor klas ") + LEKlas->Text());
        TSelectAfdrukForm kiezer(this, CDSSelectRapportModel);
        if (kiezer.exec() != QDialog::Accepted || CDSSelectRapportModel->IsEmpty())
            return;
        // The row that is current after the dialog is the chosen model.
        FMRID = CDSSelectRapportModel->FieldByName(S("MR_ID"))->AsInteger();
        FMRCode = CDSSelectRapportModel->FieldByName(S("MR_CODE"))->AsString();
    }

    auto drukker = std::make_unique<TAfdrukDataModule>();
    drukker->OnPrintReport = [this](TAfdrukDataModule*, TReportPrintJob* job, bool& cancel) {
        PrintHandler(job, cancel);
    };
    drukker->InitDatamodule(DMQumo());
    // When the form works on a connection of its own, the data module's datasets have to use it
    // too, or the report would read through another one.
    if (const auto& eigen = FindOwnConnection())
        for (TQumoClientDataSet* cds : {drukker->CDSFormulier(), drukker->CDSKlasLeerlingen(),
                                        drukker->CDSKlasGroepLeerlingen(), drukker->CDSPuntenenModel(),
                                        drukker->CDSVakOnderdeelDMaps(), drukker->CDSTitularis(),
                                        drukker->CDSWebFormulier()})
            cds->SetConnection(eigen);
    drukker->SetWerkDatum(werkdatum);
    TReportPrintJob* job = drukker->AddJob(FKlasID, -1, -1, FMRID);
    job->SetDescription(LEKlas->Text());
    job->SetSortField(S("LB_KLASNUMMER"));
    // The number is cast straight to TJobMode, so the modes PrintRapport accepts have to keep
    // matching that enum.
    job->SetMode(TJobMode(mode));
    // For the whole class no pupil ids are set, and the filter built in DoOnGetPrintParams then
    // stays empty.
    if (dezeLeerling)
        job->SetLLIDS(QString::number(FLLID));
    if (TJobMode(mode) == TJobMode::jmExport) {
        Appqumoglue::MaybeInitAppPrint();
        const QString map = Adminprefs::WithTrailingSeparator(Printmanager::PrintManager()->ExportDir());
        QDir().mkpath(map);
        // Pupil 7, Lotte Peeters, with model code A1 gives "Rapport-7-Peeters-Lotte-A1.pdf"; for a
        // class its look-up text takes the place of the id and names.
        const QString wie = dezeLeerling ? QString::number(FLLID) + S("-") + FLLNaam + S("-") + FLLVoorNaam
                                         : LEKlas->Text();
        job->SetExportFile(map + S("Rapport-") + wie + S("-") + FMRCode + S(".pdf"));
    }
    FRapportNaam = S(dezeLeerling ? cDezeLeerling : cHeleKlas);
    // A plain pointer that only marks the running job; the local unique_ptr owns the module. The
    // guard is declared after that owner, so it runs first and FDrukker is null again before the
    // module is deleted.
    FDrukker = drukker.get();
    const auto klaar = qScopeGuard([this] { FDrukker = nullptr; });
    drukker->PreparePrinting();
    // Calls PrintHandler for the job. The module goes when this function returns, so the work has
    // to be finished within this call.
    drukker->Printjobs(true);
}

void TConsultatiePerKlasForm::PrintHandler(TReportPrintJob* job, bool& cancel)
{
    cancel = false;
    FPrinting = true;
    FCurrentJob = job;
    // One pupil's card prints from that pupil's rows only.
    FDataFile = Rapportafdrukhulp::BeperkDataFile(job->DataFile(), S("LL_ID"),
                                                  Rapportafdrukhulp::Getallen(job->LLIDS()));
    // The restricted data file is removed only when it is a different file from the job's own,
    // which is not this form's to delete. Clearing the job and FPrinting returns DoPrint to its
    // first pass.
    const auto klaar = qScopeGuard([this, job] {
        if (!FDataFile.isEmpty() && FDataFile != job->DataFile())
            QFile::remove(FDataFile);
        FDataFile.clear();
        FCurrentJob = nullptr;
        FPrinting = false;
    });
    switch (job->Mode()) {
    case TJobMode::jmPrint:
        Print(FRapportNaam);
        break;
    case TJobMode::jmPreview:
        Preview(FRapportNaam);
        break;
    case TJobMode::jmExport:
        // Writes to the path StartRapport put in the job.
        ReportExport(FRapportNaam, S("pdf"), job->ExportFile(), false);
        break;
    default:
        break;
    }
}

QString TConsultatiePerKlasForm::GetReportFileName(const QString& reportName)
{
    // The template comes from the job's model; outside a job, or when the model has no form, the
    // registered name applies.
    if (FCurrentJob && FCurrentJob->AfdrukModel() && FCurrentJob->AfdrukModel()->Formulier())
        return FCurrentJob->AfdrukModel()->Formulier()->FileName();
    return TConsultatieBasisForm::GetReportFileName(reportName);
}

void TConsultatiePerKlasForm::DoOnGetPrintParams(QStringList& params)
{
    // Day zero of Delphi dates, standing for no date. It is written as 30/12/1899 for the report
    // and as 12/30/1899 in the SQL parameters.
    const QDate nul(1899, 12, 30);
    params << S("RapportFilter=") << S("RapportOrderBy=LL_NAAM,LL_VOORNAAM") << S("PrintAfwezigheden=0")
           << S("PrintAfwezighedenVanaf=") + nul.toString(S("dd/MM/yyyy"))
           << S("PrintAfwezighedenTot=") + nul.toString(S("dd/MM/yyyy"))
           << S("SQLPrintAfwezighedenVanaf=") + nul.toString(S("MM/dd/yyyy"))
           << S("SQLPrintAfwezighedenTot=") + nul.toString(S("MM/dd/yyyy"));
    // The defaults above are in the list already, so ZetParam replaces their lines and adds names
    // that are not there yet.
    if (TReportPrintJob* job = FCurrentJob) {
        // Only the numbers the job holds reach the template's query.
        QStringList ids;
        for (int id : Rapportafdrukhulp::Getallen(job->LLIDS()))
            ids << QString::number(id);
        // Ids 7 and 12 give "AND (LL_ID IN (7,12))", which starts with AND so that it can follow
        // an existing condition. Without ids the filter stays empty, because an empty IN list is
        // not valid SQL.
        if (!ids.isEmpty())
            ZetParam(params, S("RapportFilter"), S("AND (LL_ID IN (%1))").arg(ids.join(QLatin1Char(','))));
        ZetParam(params, S("KL_ID"), QString::number(job->Klas()));
        ZetParam(params, S("MR_ID"), QString::number(job->ModelID()));
        // Splits at the first equals sign only, so a remark that contains one stays whole: "X=a=b"
        // sets X to "a=b".
        for (const QString& regel : Rapportafdrukhulp::OpmerkingParams(*job))
            ZetParam(params, regel.section(QLatin1Char('='), 0, 0), regel.section(QLatin1Char('='), 1));
    }
    // The base class comes last and so receives the completed list.
    TConsultatieBasisForm::DoOnGetPrintParams(params);
}
