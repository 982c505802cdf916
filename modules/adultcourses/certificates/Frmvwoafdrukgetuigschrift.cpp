/*
 * Prints batches of ticked study certificates from three screens that differ only in how they
 * choose the rows. The base constructor builds the dataset, actions and grid; a screen adds its
 * selection fields, calls VoegActieToe, and supplies KanOphalen and OpenRijen. Control runs from
 * Ophalen to Afdrukken, or from a print command to PrintAction. DoBeforePrint catches the print of
 * "Getuigschrift", runs PrintLus over the rows and cancels the single print that was asked for.
 * FInLus lets the prints from within the loop through, and FGevraagd tells the loop which action
 * was asked.
 */
#include "Frmvwoafdrukgetuigschrift.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwocommonclient.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using namespace Vwoafdrukgetuigschrift;

namespace {

// The per-class and per-teacher screens share this provider, so both set the same three parameters
// in OpenRijen: VWK_ID, IMV_ID and WerkDatum.
constexpr auto cKlasProvider = "DSPVWOGetuigschriftenInKlas";
constexpr auto cPeriodeProvider = "DSPVWOSelectGetuigschrift";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cModVarProvider = "DSPSelectVWOIngModuleVarPeriode";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cPlaatsenProvider = "DSPSelectVPPerIS";
constexpr auto cAttestenProvider = "DSPVWOSelectAttestMetGS";
constexpr auto cShippedReports = ":/adultcourses/certificates/reports";

// Report names are also keys: DoBeforePrint, PrintAction and GetReportFileName compare with this
// one to tell a certificate from the list reports, which print once in the ordinary way.
constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cOverzicht = "Overzicht";
constexpr auto cPVPerKlas = "PV per klas";
constexpr auto cGeenOndertekenaar = "Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd";

// A tick is stored as the text "+"; whatever else the field holds counts as not ticked.
bool Aangevinkt(TDataSet* ds)
{
    return ds->FieldByName(S("VGT_SELECTED"))->AsString() == QLatin1String("+");
}

QDateEdit* NieuweDatum(QWidget* parent, const char* name)
{
    auto* edit = Named<QDateEdit>(S(name), parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    return edit;
}

} // namespace

namespace Vwoafdrukgetuigschrift {

// Only the characters are made fit for a file name; uniqueness is left to UniekeNaam. For example
// "a/b", "NAAM", "VOORNAAM" and "Deel: 1" give "a_b_NAAM-VOORNAAM-Deel_ 1.pdf". Dots stay, so a
// template name keeps its extension inside the result.
QString ExportNaam(const QString& formulier, const QString& naamSort, const QString& voornaamSort,
                   const QString& module)
{
    QString naam = formulier + S("_") + naamSort + S("-") + voornaamSort + S("-") + module;
    for (QChar& c : naam)
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // Trimming comes before the extension is added, so a module name with trailing blanks leaves
    // no gap before ".pdf".
    return naam.trimmed() + S(".pdf");
}

// Names are compared in lower case because Windows treats "A.pdf" and "a.pdf" as one file. With
// "a.pdf" in the set, "A.pdf" becomes "A-2.pdf" and "a-2.pdf" is added; the next "A.pdf" becomes
// "A-3.pdf". The comparison covers the names in the set, not the contents of the folder.
QString UniekeNaam(const QString& naam, QSet<QString>& gebruikt)
{
    QString result = naam;
    const QString stam = naam.endsWith(S(".pdf"), Qt::CaseInsensitive) ? naam.left(naam.size() - 4) : naam;
    for (int i = 2; gebruikt.contains(result.toLower()); ++i)
        result = stam + S("-%1.pdf").arg(i);
    gebruikt.insert(result.toLower());
    return result;
}

// With w = 2023, index 1 gives 1 September 2023 to 30 June 2024, index 2 ends on 31 January 2024,
// and index 3 runs from 1 February to 31 August 2024. Any other index, including -1 for no choice,
// gives the same dates as index 1 but leaves them open to editing.
TPeriode PeriodeKeuze(int index, const QDate& werkdatum)
{
    const int w = Dbchecks::GetSchooljaarStartFrom(werkdatum).year();
    switch (index) {
    case 1:
        return {QDate(w, 9, 1), QDate(w + 1, 6, 30), false};
    case 2:
        return {QDate(w, 9, 1), QDate(w + 1, 1, 31), false};
    case 3:
        return {QDate(w + 1, 2, 1), QDate(w + 1, 8, 31), false};
    default:
        return {QDate(w, 9, 1), QDate(w + 1, 6, 30), true};
    }
}

} // namespace Vwoafdrukgetuigschrift

// --- the shared base

TVWOAfdrukGetuigschriftBasisForm::TVWOAfdrukGetuigschriftBasisForm(QWidget* parent, const QString& provider)
    : TQumoDBForm(parent)
{
    // Runs before the derived part of the screen exists, so nothing here may depend on KanOphalen
    // or the other pure virtual methods. The selection group stays empty until the derived
    // constructor fills it.
    SetGroup(S("Cursisten"));
    FRijen = CreateClientDataSet(provider, S("CDSGetuigschriften"));
    FRijen->SetIDField(S("VGT_ID"));
    FRijen->SetAutoCommit(false);
    FRijen->SetCheckField(S("VGT_SELECTED"));
    // Calculated on the client from one bit of VGT_FLAGS, so the grid can show "+" or "-" for
    // provisional without a column of its own in the data.
    FRijen->AddCalcField(S("VGT_Voorlopig"), TFieldType::ftString, 1);
    FRijen->OnCalcFields = [](TDataSet& ds) {
        const bool voorlopig = (ds.FieldByName(S("VGT_FLAGS"))->AsInteger() & Vwocommonclient::VlagVoorlopig) != 0;
        ds.FieldByName(S("VGT_Voorlopig"))->SetAsString(voorlopig ? S("+") : S("-"));
    };
    // Hangs on AfterOpen because the rows are closed and opened again for each new selection, and
    // the column choice and read-only state have to be applied each time.
    FRijen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VGT_SELECTED", "Afdrukken?"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"LL_GEBOORTEDATUM", "Geboortedatum"},
                           {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                           {"VWK_CODE", "Klas"},
                           {"VOM_CODE", "Module"},
                           {"VOM_OMSCHRIJVING", "Omschrijving module"},
                           {"VAT_CODE", "Attest"},
                           {"VAT_NAAMOFFICIEEL", "Naam attest"},
                           {"VGT_DATUM", "Datum"},
                           {"VGT_Voorlopig", "Voorlopig"},
                           {"VGT_DIPLOMATEKST", "Diplomatekst"},
                           {"VAT_FORMULIER", "Formulier"}});
        // Goes over all fields, not just the displayed ones, so that the tick is the one thing a
        // user can change in a certificate row.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String("VGT_SELECTED"))
                ds.Fields(i)->SetReadOnly(true);
    };
    FDSRijen = CreateDataSource(FRijen);
    // Ticking a row or moving through the rows changes what is allowed, so both events refresh the
    // buttons. They can fire before the buttons are built, which is why UpdateActions first tests
    // FBMain.
    FDSRijen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSRijen->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSRijen);
    Screenrights::NoInsertOrDelete(*this);

    // The file name given here counts only when a row has no VAT_FORMULIER; otherwise
    // GetReportFileName puts the template of the row in its place.
    AddReportDef(S(cGetuigschrift), S("dummy.arf"), true);
    AddFormLink(S("Cursist fiche"), S("Cursist fiche"), S("TVWOFicheCursistForm"));
    AddFormLink(S("Cursist inschrijvingen"), S("Cursist inschrijvingen"), S("TVWOCursistVWOInschrijvingenForm"));
    AddFormLink(S("Cursist getuigschriften"), S("Cursist getuigschriften"), S("TVWOGetuigschriftForm"));

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAAfdrukken = Basescreens::NewAction(this, S("Af&drukken"), S("AAfdrukken"), [this] { Afdrukken(); });
    FALeegmaken = Basescreens::NewAction(this, S("Lee&gmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAlles = Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelecteerAlles"), [this] { AllesSelecteren(true); });
    FANiets = Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelecteerNiets"), [this] { AllesSelecteren(false); });

    auto* layout = new QVBoxLayout(this);
    FSelectie = Named<QGroupBox>(S("GBSelectie"), this);
    FSelectieLayout = new QFormLayout(FSelectie);
    layout->addWidget(FSelectie);
    FActie = Named<QComboBox>(S("CBActie"), this);
    FActie->addItems({S("Afdruk naar printer"), S("Afdrukvoorbeeld op scherm"), S("Export naar PDF")});
    // Set before the signal is connected, so the initial choice does not call UpdateActions while
    // the screen is still being built.
    FActie->setCurrentIndex(ActiePrinter);
    connect(FActie, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });

    auto* tools = Named<QToolBar>(S("TBActies"), this);
    // One button serves two steps: it shows "Ophalen" until the rows are open and "Afdrukken"
    // after that. Ophalen and Leegmaken switch it, and the toolbar therefore has no separate print
    // button.
    FBMain = Basescreens::ActionButton(this, FAOphalen, S("BMain"));
    tools->addWidget(FBMain);
    tools->addAction(FALeegmaken);
    tools->addSeparator();
    tools->addAction(FAAlles);
    tools->addAction(FANiets);
    layout->addWidget(tools);
    FGrid = Named<TQumoDBgrid>(S("GRGetuigschriften"), this);
    FGrid->SetDataSource(FDSRijen);
    FGrid->SetCheckField(S("VGT_SELECTED"));
    layout->addWidget(FGrid, 1);
    FVoortgang = Named<QLabel>(S("LBVoortgang"), this);
    layout->addWidget(FVoortgang);
}

// Call this once the selection fields exist. It ends in UpdateActions, which calls the screen's
// KanOphalen, and that reads those lookup edits; called earlier it would follow a null pointer. It
// also puts the action choice below the rows added so far.
void TVWOAfdrukGetuigschriftBasisForm::VoegActieToe()
{
    auto* label = Buddylabel::Label(S("A&ctie"), FActie, FSelectie);
    FSelectieLayout->addRow(label, FActie);
    UpdateActions();
}

int TVWOAfdrukGetuigschriftBasisForm::Actie() const
{
    return FActie->currentIndex();
}

void TVWOAfdrukGetuigschriftBasisForm::SetActie(int actie)
{
    FActie->setCurrentIndex(actie);
}

// Returns the ticked IDs in row order: with 11 and 13 ticked and 12 not, the result is "11,13".
// Closed rows and rows without a tick both give an empty string.
QString TVWOAfdrukGetuigschriftBasisForm::VGTIDs() const
{
    QStringList ids;
    if (!FRijen->Active())
        return QString();
    // The walk moves the cursor of the same dataset the grid shows, so the controls are switched
    // off and the current row is restored before they are switched on again.
    const TBookmark plaats = FRijen->GetBookmark();
    FRijen->DisableControls();
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next())
        if (Aangevinkt(FRijen))
            ids << FRijen->FieldByName(S("VGT_ID"))->AsString();
    if (FRijen->BookmarkValid(plaats))
        FRijen->GotoBookmark(plaats);
    FRijen->EnableControls();
    return ids.join(u',');
}

bool TVWOAfdrukGetuigschriftBasisForm::AfdrukkenMag() const
{
    return FRijen->Active() && FRijen->GetCheckedCount() > 0;
}

// Fetching and printing exclude each other: "Ophalen" needs closed rows, and the other actions
// need open ones. Ophalen and Afdrukken test the enabled state set here as their precondition, so
// call this after each change that affects it, or they return without doing anything.
void TVWOAfdrukGetuigschriftBasisForm::UpdateActions()
{
    if (!FBMain)
        return;
    const bool open = FRijen->Active();
    FAOphalen->setEnabled(!open && KanOphalen());
    FAAfdrukken->setEnabled(open && Actie() >= 0 && AfdrukkenMag());
    FALeegmaken->setEnabled(open);
    FAAlles->setEnabled(open && !FRijen->IsEmpty());
    FANiets->setEnabled(open && !FRijen->IsEmpty());
}

// If OpenRijen throws, the button is not switched and the screen stays at the fetch step. The
// inner block ends the guard before NaOphalen runs.
void TVWOAfdrukGetuigschriftBasisForm::Ophalen()
{
    if (!FAOphalen->isEnabled())
        return;
    {
        TCursorGuard wacht;
        OpenRijen();
    }
    NaOphalen();
    Basescreens::SwitchAction(FBMain, FAAfdrukken);
    UpdateActions();
}

// The rows close before NaLeegmaken resets the choices, so change handlers that run as a result
// find no open rows to reload.
void TVWOAfdrukGetuigschriftBasisForm::Leegmaken()
{
    FRijen->Close();
    NaLeegmaken();
    Basescreens::SwitchAction(FBMain, FAOphalen);
    UpdateActions();
}

void TVWOAfdrukGetuigschriftBasisForm::AllesSelecteren(bool aan)
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    FRijen->SetSelectedField(S("VGT_SELECTED"), aan);
    UpdateActions();
}

// Starts the run from the screen's own button. It asks for a single print or preview of
// "Getuigschrift"; DoBeforePrint turns that into the loop over all ticked rows. Only the printer
// branch marks certificates as printed; preview and export leave them as they were.
void TVWOAfdrukGetuigschriftBasisForm::Afdrukken()
{
    if (!FAAfdrukken->isEnabled())
        return;
    // Read once, because PrintLus processes events and the combo box could change during the run.
    // The recorded request and the branch taken below must agree.
    const int actie = Actie();
    // Runs before the request is recorded, so a screen can still refuse here by raising an error,
    // without a request left set and before anything has been printed.
    VoorAfdrukken();
    FGevraagd = actie;
    FGevraagdGezet = true;
    // Clears the request on leaving, also when an exception ends the run. A request left set would
    // make PrintAction skip its own handling and would make DoBeforePrint use an old action.
    struct TTerug
    {
        bool& Gezet;
        ~TTerug() { Gezet = false; }
    } terug{FGevraagdGezet};
    if (actie == ActiePrinter) {
        FAfgedrukt.Clear();
        Print(S(cGetuigschrift));
        Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&FAfgedrukt, FRijen);
        FAfgedrukt.Clear();
    } else if (actie == ActieVoorbeeld) {
        Preview(S(cGetuigschrift));
    } else if (actie == ActieExport) {
        // The loop names each file; the name given here is never written.
        ReportExport(S(cGetuigschrift), S("PDF"), S("getuigschrift.pdf"), false);
    }
}

void TVWOAfdrukGetuigschriftBasisForm::PrintAction(int action, const QString& reportName)
{
    // The main window's print commands: what they ask is what the loop does.
    const QString report = reportName.isEmpty() ? DefaultReportName() : reportName;
    // The action numbers 0 to 2 are those of ActiePrinter, ActieVoorbeeld and ActieExport. When a
    // request is already set, a run is in progress and the call goes straight to the base, so a
    // nested call neither clears FAfgedrukt nor marks certificates halfway.
    if (!FGevraagdGezet && (report.isEmpty() || report == S(cGetuigschrift)) && action >= 0 && action <= 2) {
        FGevraagd = action;
        FGevraagdGezet = true;
        struct TTerug
        {
            bool& Gezet;
            ~TTerug() { Gezet = false; }
        } terug{FGevraagdGezet};
        if (action == ActiePrinter)
            FAfgedrukt.Clear();
        // Passes on the name as received, even when it is empty; the resolved name serves only to
        // decide whether certificates are meant.
        TQumoDBForm::PrintAction(action, reportName);
        if (action == ActiePrinter) {
            Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&FAfgedrukt, FRijen);
            FAfgedrukt.Clear();
        }
        return;
    }
    TQumoDBForm::PrintAction(action, reportName);
}

// The signer found earlier goes in as the last argument. In the result an FICID of -1 means there
// is none, and the callers then stop the print.
void TVWOAfdrukGetuigschriftBasisForm::BepaalOndertekenaar()
{
    FOndertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), InstellingID(), false, FOndertekenaar);
}

// Turns one print request into many. The first call for "Getuigschrift" runs the whole loop and
// returns false, because by then every ticked row has been handled and the original print must not
// follow. Calls made from the loop find FInLus set and return true; without that test the loop
// would start itself again for each row.
bool TVWOAfdrukGetuigschriftBasisForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (FInLus || reportName != S(cGetuigschrift))
        return true;
    if (!FRijen->Active())
        Qumoutils::RaiseClientError(S("Er zijn geen studiebewijzen opgehaald."));
    BepaalOndertekenaar();
    if (FOndertekenaar.FICID == -1)
        Qumoutils::RaiseClientError(S(cGeenOndertekenaar));
    // The report name does not tell which action was asked, so it comes from FGevraagd; when
    // nothing was recorded, the printer is assumed.
    PrintLus(FGevraagdGezet ? FGevraagd : ActiePrinter);
    return false;
}

void TVWOAfdrukGetuigschriftBasisForm::PrintLus(int actie)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    // Declared at function level so that the guard, created only for the printer, lives until the
    // whole loop is done and not just one row.
    std::optional<TPrintOptionsGuard> opties;
    if (actie == ActiePrinter)
        opties.emplace(*manager, true);
    // Each certificate is a print job of its own, so a setup dialog would come back for every row;
    // the run uses the default printer instead.
    manager->Options().ShowPrinterSetup = false;
    manager->Options().PrinterName = manager->GetDefaultPrinterName();
    // Each export run asks for its folder again and starts with no names taken. Other actions
    // leave these fields alone, so Exports() keeps the list of the last export after a later print
    // or preview.
    if (actie == ActieExport) {
        FExports.clear();
        FExportNamen.clear();
        FExportMap.clear();
    }
    // Must be set before the first PrintRij, since DoBeforePrint relies on it to recognise the
    // loop's own prints.
    FInLus = true;
    FRijen->DisableControls();
    const TBookmark plaats = FRijen->GetBookmark();
    // Undoes the loop's state however it ends, including the EAbort of a cancelled file dialog.
    // The cursor goes back before the controls are enabled, so the grid does not first show the
    // last row visited. The bookmark is used only when the rows are open and it is still valid.
    struct TEinde
    {
        TVWOAfdrukGetuigschriftBasisForm* Form;
        TBookmark Plaats;
        ~TEinde()
        {
            Form->FInLus = false;
            if (Form->FRijen->Active() && Form->FRijen->BookmarkValid(Plaats))
                Form->FRijen->GotoBookmark(Plaats);
            Form->FRijen->EnableControls();
            Form->FVoortgang->clear();
        }
    } einde{this, plaats};
    const int aantal = FRijen->RecordCount();
    int nummer = 0;
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        // Counts every row, ticked or not, to match RecordCount: with 5 rows and 2 ticks it still
        // runs to 5 of 5. Processing events lets the label repaint during the loop.
        ++nummer;
        FVoortgang->setText(S("Checking data - %1 of %2").arg(nummer).arg(aantal));
        QApplication::processEvents();
        if (Aangevinkt(FRijen))
            PrintRij(actie);
    }
}

// Handles the row the cursor is on. The print calls take no certificate ID: DoOnGetPrintParams and
// GetReportFileName read it and the template from the current row, so the cursor must not move
// during a call.
void TVWOAfdrukGetuigschriftBasisForm::PrintRij(int actie)
{
    if (actie == ActiePrinter) {
        Print(S(cGetuigschrift));
        // Added after Print has returned, so a print that throws does not put its certificate on
        // the list to be marked.
        FAfgedrukt.Add(FRijen->FieldByName(S("VGT_ID"))->AsInteger());
    } else if (actie == ActieVoorbeeld) {
        Preview(S(cGetuigschrift));
    } else if (actie == ActieExport) {
        QString naam = UniekeNaam(ExportNaam(FRijen->FieldByName(S("VAT_FORMULIER"))->AsString(),
                                             FRijen->FieldByName(S("LL_NAAMSORT"))->AsString(),
                                             FRijen->FieldByName(S("LL_VOORNAAMSORT"))->AsString(),
                                             FRijen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString()),
                                  FExportNamen);
        // An empty folder means that this is the first file of the run. One dialog then settles
        // the folder for all, and later files get their generated names without a question.
        if (FExportMap.isEmpty()) {
            // The first file says where the run writes them all.
            const QString gekozen = Qumodlg::SaveFileName(S("Export naar PDF"), naam, S("PDF-bestanden (*.pdf)"));
            // Cancelling ends the whole run, not just this file; no file has been written yet at
            // this point.
            if (gekozen.isEmpty())
                throw EAbort();
            FExportMap = QFileInfo(gekozen).absolutePath();
            const QString eigen = QFileInfo(gekozen).fileName();
            // When the user picks another name, the proposed one is released for a later
            // certificate and the chosen one is reserved. For example, "x.pdf" changed to "y.pdf"
            // frees "x.pdf", and a later "y.pdf" becomes "y-2.pdf". A difference in case alone
            // keeps the proposed spelling.
            if (eigen.compare(naam, Qt::CaseInsensitive) != 0) {
                FExportNamen.remove(naam.toLower());
                naam = UniekeNaam(eigen, FExportNamen);
            }
        }
        const QString bestand = QDir(FExportMap).filePath(naam);
        ReportExport(S(cGetuigschrift), S("PDF"), bestand, false);
        FExports << bestand;
    }
}

// Adds the values a report can ask for, as "name=value" lines. Without a current row the three row
// IDs are "-1", so the lines are present in either case.
void TVWOAfdrukGetuigschriftBasisForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const bool rij = FRijen->Active() && !FRijen->IsEmpty();
    for (const char* veld : {"LL_ID", "VGT_ID", "IU_ID"})
        params << S("%1=%2").arg(S(veld), rij ? FRijen->FieldByName(S(veld))->AsString() : S("-1"));
    // The screens use different providers, so a parameter that the row dataset does not have is
    // left out instead of raising an error.
    for (const char* param : {"VWK_ID", "IMV_ID"})
        if (TParam* p = FRijen->FindParam(S(param)))
            params << S("%1=%2").arg(S(param), p->AsString());
    // In the class and teacher screens this parameter holds the date from "Toegekend na", not the
    // work date of the program.
    if (TParam* p = FRijen->FindParam(S("WerkDatum")))
        params << S("Werkdatum=") + p->AsDate().toString(S("dd/MM/yyyy"));
    // Inside the loop VGT_IDS holds just the current certificate, so each print covers one.
    // Outside it, for a list report, it holds all ticked ones. Calling VGTIDs in the loop would
    // put every ticked certificate in each print.
    params << S("IS_ID=%1").arg(InstellingID()) << S("SC_ID=%1").arg(SchoolID())
           << S("VGT_IDS=") + (FInLus ? FRijen->FieldByName(S("VGT_ID"))->AsString() : VGTIDs())
           << S("IC_ID=%1").arg(FOndertekenaar.FICID) << S("DSD_ID=-1") << S("DAT_ID=-1");
}

// Asked again for each print in the loop, so certificates of different attest types in one run
// each get their own template. A blank VAT_FORMULIER keeps the file name from the report
// definition.
QString TVWOAfdrukGetuigschriftBasisForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    // A certificate prints on the template of its attest type.
    if (reportName == S(cGetuigschrift) && FRijen->Active() && !FRijen->IsEmpty()) {
        const QString formulier = FRijen->FieldByName(S("VAT_FORMULIER"))->AsString().trimmed();
        if (!formulier.isEmpty())
            file = formulier;
    }
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

// --- per class

TVWOAfdrukGetuigschriftPerKlasForm::TVWOAfdrukGetuigschriftPerKlasForm(QWidget* parent)
    : TVWOAfdrukGetuigschriftBasisForm(parent, S(cKlasProvider))
{
    // Institution, class and module variant form a chain: a change in one reloads or filters the
    // next through its OnChange handler. Only the class is required for fetching.
    SetCaption(S("VWO Hulpschermen: Klassikaal afdruk getuigschrift"));
    SetTabCaption(S("Afdruk getuigschrift per klas"));
    SetRightsKey(S("TVWOAfdrukGetuigschriftPerKlasForm"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingKlasHulpschermenForm"));
    AddReportDef(S(cOverzicht), S("vwolijstgetuigschriften.arf"));
    AddReportDef(S(cPVPerKlas), S("vwopv_klas.arf"));

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->SetIndexFieldNames(S("VWK_CODE"));
    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), Selectie());
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    SelectieLayout()->addRow(S("&Instelling"), FInstelling);
    FKlas = Named<TQumoLookupEdit>(S("LUKlas"), Selectie());
    FKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    SelectieLayout()->addRow(S("&Klas"), FKlas);
    FModVar = Named<TQumoLookupEdit>(S("LUModVar"), Selectie());
    FModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    FModVar->OnChange = [this] { UpdateActions(); };
    SelectieLayout()->addRow(S("Ing. modulevariant"), FModVar);
    FToegekendNa = NieuweDatum(Selectie(), "DEToegekendNa");
    // Starts one day before the work date: with 15 May as the work date, the field shows 14 May.
    FToegekendNa->setDate(Qumoctrls::Werkdatum().addDays(-1));
    SelectieLayout()->addRow(S("&Toegekend na"), FToegekendNa);
    VoegActieToe();
}

// The institutions are reopened before the lookup is initialised, because the choice is looked up
// in them. The direct call at the end loads classes and variants even if the lookup reports no
// change.
void TVWOAfdrukGetuigschriftPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOAfdrukGetuigschriftBasisForm::DoSetMasterBrowser(master);
    FInstellingen->Close();
    FInstellingen->Open();
    Adminprefs::InitInstellingLookup(FInstelling, master);
    InstellingGewijzigd();
}

void TVWOAfdrukGetuigschriftPerKlasForm::InstellingGewijzigd()
{
    FISID = int(FInstelling->GetLookupID());
    FSCID = Vwocommonclient::SchoolVanInstelling(*FInstellingen, FISID, 0);
    const QDate werkdatum = Qumoctrls::Werkdatum();
    // The filter belongs to a class of the previous institution, so it is removed before the
    // variants are opened for the new one.
    FModVars->SetFiltered(false);
    FModVars->SetFilter(QString());
    for (TQumoClientDataSet* ds : {FKlassen, FModVars}) {
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FISID);
        ds->ParamByName(S("BEGINDATUM"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        ds->ParamByName(S("EINDDATUM"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
        ds->Open();
    }
    // The earlier class and variant IDs belong to the previous institution; clearing them also
    // disables "Ophalen" until a class is chosen again.
    FKlas->SetLookupID(-1);
    FModVar->SetLookupID(-1);
    UpdateActions();
}

// The variants of the whole institution are already loaded, so a class change only filters them:
// class 12 gives "VWK_ID=12". The chosen variant is cleared because it may belong to another
// class.
void TVWOAfdrukGetuigschriftPerKlasForm::KlasGewijzigd()
{
    FModVars->SetFilter(S("VWK_ID=%1").arg(FKlas->GetLookupID()));
    FModVars->SetFiltered(true);
    FModVar->SetLookupID(-1);
    UpdateActions();
}

bool TVWOAfdrukGetuigschriftPerKlasForm::KanOphalen() const
{
    return FKlas->GetLookupID() > 0;
}

// The module variant is optional and goes in as -1 when none is chosen. Parameters are set while
// the dataset is closed, and the new rows come with Open.
void TVWOAfdrukGetuigschriftPerKlasForm::OpenRijen()
{
    TQumoClientDataSet* rijen = CDSGetuigschriften();
    rijen->Close();
    rijen->ParamByName(S("VWK_ID"))->SetValue(FKlas->GetLookupID());
    rijen->ParamByName(S("IMV_ID"))->SetValue(FModVar->GetLookupID() > 0 ? FModVar->GetLookupID() : -1);
    rijen->ParamByName(S("WerkDatum"))->SetValue(FToegekendNa->date());
    rijen->Open();
}

// Without a class KanOphalen is false, so after clearing the user has to choose a class again
// before fetching.
void TVWOAfdrukGetuigschriftPerKlasForm::NaLeegmaken()
{
    FKlas->SetLookupID(-1);
    FModVar->SetLookupID(-1);
}

// --- in a period

TVWOAfdrukGetuigschriftPeriodeForm::TVWOAfdrukGetuigschriftPeriodeForm(QWidget* parent)
    : TVWOAfdrukGetuigschriftBasisForm(parent, S(cPeriodeProvider))
{
    // The institution lookup gets its dataset only in DoSetMasterBrowser, after that dataset is
    // open. Place, attest and date changes all go to Herlaad, so rows that are already open follow
    // the selection.
    SetCaption(S("VWO Hulpschermen: Afdruk getuigschriften in periode"));
    SetTabCaption(S("Afdruk getuigschriften in periode"));
    SetRightsKey(S("TVWOAfdrukGetuigschriftPeriodeForm"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->SetIndexFieldNames(S("IS_CODE"));
    FPlaatsen = CreateClientDataSet(S(cPlaatsenProvider), S("CDSPlaatsen"));
    FPlaatsen->SetReadOnly(true);
    FAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    FAttesten->SetReadOnly(true);

    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), Selectie());
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    SelectieLayout()->addRow(S("&Instelling"), FInstelling);
    FPlaats = Named<TQumoLookupEdit>(S("LUVestigingsplaats"), Selectie());
    FPlaats->SetLookupDataSet(FPlaatsen, S("VP_ID"), S("VP_NAAM"));
    FPlaats->OnChange = [this] { Herlaad(); };
    SelectieLayout()->addRow(S("&Vestigingsplaats"), FPlaats);
    FAttest = Named<TQumoLookupEdit>(S("LUStudiebewijs"), Selectie());
    FAttest->SetLookupDataSet(FAttesten, S("VAT_ID"), S("VAT_CODE"));
    FAttest->OnChange = [this] { Herlaad(); };
    SelectieLayout()->addRow(S("&Studiebewijs"), FAttest);
    FPeriode = Named<QComboBox>(S("CBPeriode"), Selectie());
    FPeriode->addItems({S("Periode"), S("Schooljaar"), S("1e semester"), S("2e semester")});
    SelectieLayout()->addRow(S("&Periode"), FPeriode);
    FVan = NieuweDatum(Selectie(), "DEVan");
    FTot = NieuweDatum(Selectie(), "DETot");
    SelectieLayout()->addRow(S("&Datum van"), FVan);
    SelectieLayout()->addRow(S("&tot"), FTot);
    connect(FPeriode, &QComboBox::currentIndexChanged, this,
            [this](int index) { RunUserAction([this, index] { KiesPeriode(index); }); });
    for (QDateEdit* d : {FVan, FTot})
        connect(d, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { Herlaad(); }); });
    VoegActieToe();
    FPeriode->setCurrentIndex(0);
    // Index 0 is already current after the items were added, so the line above sends no signal;
    // this direct call is what fills the dates and sets their enabled state.
    KiesPeriode(0);
}

void TVWOAfdrukGetuigschriftPeriodeForm::KiesPeriode(int index)
{
    // Changing the combo box comes back here through its signal with the index now equal.
    // Returning at once keeps the work below from being done twice.
    if (FPeriode->currentIndex() != index) {
        FPeriode->setCurrentIndex(index);
        return;
    }
    const TPeriode periode = PeriodeKeuze(index, Qumoctrls::Werkdatum());
    // Each setDate sends dateChanged, which leads to Herlaad. Without the flag open rows would be
    // reloaded twice, the first time with the new start and the old end date.
    FBezig = true;
    FVan->setDate(periode.Van);
    FTot->setDate(periode.Tot);
    FVan->setEnabled(periode.Bewerkbaar);
    FTot->setEnabled(periode.Bewerkbaar);
    FBezig = false;
    // Reloads once, and only if the dates differ from those the rows were opened with. Going from
    // an unedited "Periode" to "Schooljaar" changes just the editability, since both run from 1
    // September to 30 June, so no reload follows.
    TQumoClientDataSet* rijen = CDSGetuigschriften();
    if (rijen->Active()
        && (rijen->ParamByName(S("begindatum"))->AsDate() != periode.Van
            || rijen->ParamByName(S("einddatum"))->AsDate() != periode.Tot))
        OpenRijen();
    UpdateActions();
}

void TVWOAfdrukGetuigschriftPeriodeForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOAfdrukGetuigschriftBasisForm::DoSetMasterBrowser(master);
    FInstellingen->Open();
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    Adminprefs::InitInstellingLookup(FInstelling, master);
    // InstellingGewijzigd does nothing when the ID is unchanged. -2 differs from a real ID and
    // from the -1 of an empty lookup, so the call below does its full work even if the same
    // institution is selected.
    FISID = -2;
    InstellingGewijzigd();
}

void TVWOAfdrukGetuigschriftPeriodeForm::InstellingGewijzigd()
{
    const int instelling = int(FInstelling->GetLookupID());
    if (instelling == FISID)
        return;
    FISID = instelling;
    FSCID = Vwocommonclient::SchoolVanInstelling(*FInstellingen, FISID, 0);
    // The open rows belong to the previous institution, so they are closed and the screen goes
    // back to the fetch step. The main button and action are private to the base, hence the search
    // by object name; the names must match those in the base constructor.
    CDSGetuigschriften()->Close();
    Basescreens::SwitchAction(findChild<QToolButton*>(S("BMain")), findChild<QAction*>(S("AOphalen")));
    // Keeps Herlaad out while both lookups are reloaded and reset; UpdateActions runs once when
    // the new state is complete.
    FBezig = true;
    for (TQumoClientDataSet* ds : {FPlaatsen, FAttesten}) {
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FISID);
        ds->Open();
    }
    FPlaats->SetLookupID(-1);
    FAttest->SetLookupID(-1);
    FBezig = false;
    UpdateActions();
}

// Before the first fetch a changed choice only refreshes the buttons; once rows are open, it
// fetches them again at once. FBezig marks changes made by the code itself, which must not trigger
// this.
void TVWOAfdrukGetuigschriftPeriodeForm::Herlaad()
{
    if (FBezig)
        return;
    if (CDSGetuigschriften()->Active())
        OpenRijen();
    UpdateActions();
}

// Only the attest type is required; the place may stay empty and then goes to the query as -1.
bool TVWOAfdrukGetuigschriftPeriodeForm::KanOphalen() const
{
    return FAttest->GetLookupID() > 0;
}

void TVWOAfdrukGetuigschriftPeriodeForm::OpenRijen()
{
    TQumoClientDataSet* rijen = CDSGetuigschriften();
    rijen->Close();
    rijen->ParamByName(S("IS_ID"))->SetValue(FISID);
    rijen->ParamByName(S("VAT_ID"))->SetValue(FAttest->GetLookupID());
    rijen->ParamByName(S("VP_ID"))->SetValue(FPlaats->GetLookupID() > 0 ? FPlaats->GetLookupID() : -1);
    // KiesPeriode compares these two parameters with the chosen period to decide on a reload, so
    // they have to hold the dates the rows were really opened with.
    rijen->ParamByName(S("begindatum"))->SetValue(FVan->date());
    rijen->ParamByName(S("einddatum"))->SetValue(FTot->date());
    rijen->Open();
}

void TVWOAfdrukGetuigschriftPeriodeForm::NaLeegmaken()
{
    FBezig = true;
    FPlaats->SetLookupID(-1);
    FAttest->SetLookupID(-1);
    FBezig = false;
}

// --- per teacher

TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm(QWidget* parent)
    : TVWOAfdrukGetuigschriftBasisForm(parent, S(cKlasProvider))
{
    // The class cannot be chosen here: the lookup is read-only and follows the teacher's class
    // list. Its dataset is that list itself, so it is attached in DoSetMasterBrowser. The variant
    // lookup has no change handler, as its choice plays no part in fetching.
    SetCaption(S("VWO Hulpschermen: Afdrukken studiebewijzen per leerkracht"));
    SetTabCaption(S("Afdruk studiebewijzen per leerkracht"));
    SetRightsKey(S("TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm"));
    SetDefaultBrowserForm(S("TBrowseVWOKlasStudiebewijzenLeerkrachtForm"));
    AddReportDef(S(cOverzicht), S("vwolijstgetuigschriften.arf"));

    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);
    FKlas = Named<TQumoLookupEdit>(S("LUKlas"), Selectie());
    FKlas->SetReadOnly(true);
    SelectieLayout()->addRow(S("&Klas"), FKlas);
    FModVar = Named<TQumoLookupEdit>(S("LUModVar"), Selectie());
    FModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    SelectieLayout()->addRow(S("Ing. modulevariant"), FModVar);
    FToegekendNa = NieuweDatum(Selectie(), "DEToegekendNa");
    FToegekendNa->setDate(Qumoctrls::Werkdatum().addDays(-1));
    SelectieLayout()->addRow(S("&Toegekend na"), FToegekendNa);
    VoegActieToe();
}

void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TVWOAfdrukGetuigschriftBasisForm::DoSetMasterBrowser(master);
    TDataSet* klassen = master ? master->DataSet() : nullptr;
    // FISID and FSCID are fields of the class list here, not numbers as in the other two screens,
    // so InstellingID and SchoolID read the list's current row at each call. Without a master
    // FISID is null and the error stops the method before klassen is used.
    FISID = klassen ? klassen->FindField(S("IS_ID")) : nullptr;
    if (!FISID)
        Qumoutils::RaiseClientError(S("Kan ID instelling niet vinden"));
    FSCID = klassen->FindField(S("SC_ID"));
    if (!FSCID)
        Qumoutils::RaiseClientError(S("Kan ID school niet vinden"));
    FKlas->SetLookupDataSet(klassen, S("VWK_ID"), S("VWK_CODE"));
    // The class follows the teacher's class list.
    if (!FKlassen)
        FKlassen = CreateDataSource(klassen);
    // Follows the class list only while no certificates are open, so fetched rows keep the class
    // they were fetched for. The comparison of IDs keeps a change within the same class from
    // clearing the chosen variant.
    FKlassen->OnDataChange = [this](TDataSource&, TField*) {
        if (!CDSGetuigschriften()->Active() && FKlas->GetLookupID() != KlasID()) {
            FIMV = -1;
            FKlas->SetLookupID(KlasID());
            FModVars->SetFilter(S("VWK_ID=%1").arg(KlasID()));
            FModVar->SetLookupID(-1);
        }
        UpdateActions();
    };
    const QDate werkdatum = Qumoctrls::Werkdatum();
    // With w = 2023 the variants are those between 1 September 2023 and 30 June 2024.
    const int w = Dbchecks::GetSchooljaarStartFrom(werkdatum).year();
    FModVars->Close();
    FModVars->ParamByName(S("IS_ID"))->SetValue(FISID->AsInteger());
    FModVars->ParamByName(S("BEGINDATUM"))->SetValue(QDate(w, 9, 1));
    FModVars->ParamByName(S("EINDDATUM"))->SetValue(QDate(w + 1, 6, 30));
    FModVars->Open();
    // Sets the starting filter for the current row of the class list; later moves go through the
    // handler above.
    FModVars->SetFilter(S("VWK_ID=%1").arg(KlasID()));
    FModVars->SetFiltered(true);
    FKlas->SetLookupID(KlasID());
    FIMV = -1;
    UpdateActions();
}

// Gives -1 when there is no list, it is closed or it has no rows. That value also goes into the
// variant filter, as "VWK_ID=-1", and makes KanOphalen false once the lookup holds it.
int TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::KlasID() const
{
    TDataSource* master = MasterBrowserSource();
    TDataSet* klassen = master ? master->DataSet() : nullptr;
    if (!klassen || !klassen->Active() || klassen->IsEmpty())
        return -1;
    return klassen->FieldByName(S("VWK_ID"))->AsInteger();
}

// Before a master is set the answer is -1, and 0 for the school, the same starting values as in
// the other two screens.
int TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::InstellingID() const
{
    return FISID ? FISID->AsInteger() : -1;
}

int TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::SchoolID() const
{
    return FSCID ? FSCID->AsInteger() : 0;
}

bool TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::KanOphalen() const
{
    return FKlas->GetLookupID() > 0;
}

void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::OpenRijen()
{
    TQumoClientDataSet* rijen = CDSGetuigschriften();
    rijen->Close();
    rijen->ParamByName(S("VWK_ID"))->SetValue(FKlas->GetLookupID());
    // The module-variant choice does not narrow the rows here.
    rijen->ParamByName(S("IMV_ID"))->SetValue(FIMV);
    rijen->ParamByName(S("WerkDatum"))->SetValue(FToegekendNa->date());
    rijen->Open();
}

// The fetched rows belong to these choices, so they stay locked until Leegmaken. The list type is
// spelled out because the pointers have different types and a plain brace list would not compile.
void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::NaOphalen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{FKlas, FModVar, FToegekendNa})
        w->setEnabled(false);
}

// Unlocks the choices but keeps their values, unlike the other two screens, so the same class can
// be fetched again straight away.
void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::NaLeegmaken()
{
    for (QWidget* w : std::initializer_list<QWidget*>{FKlas, FModVar, FToegekendNa})
        w->setEnabled(true);
    FIMV = 0;
}

// Finds the signer before the run starts, so a missing one stops "Afdrukken" before the first
// print. The flag tells BepaalOndertekenaar that this step is done.
void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::VoorAfdrukken()
{
    FOndertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), InstellingID(), false, FOndertekenaar);
    if (FOndertekenaar.FICID == -1)
        Qumoutils::RaiseClientError(S(cGeenOndertekenaar));
    FOndertekenaarBepaald = true;
}

void TVWOStudiebewijzenAfdrukkenPerLeerkrachtForm::BepaalOndertekenaar()
{
    // Determined at the start of "Af&drukken" for the master's institution;
    // the loop asks no more. The main window's print commands determine it
    // when the print is caught.
    if (FOndertekenaarBepaald) {
        // The flag works once: the print started by this "Afdrukken" uses it up, and a later print
        // command from the main window looks for the signer again.
        FOndertekenaarBepaald = false;
        return;
    }
    TVWOAfdrukGetuigschriftBasisForm::BepaalOndertekenaar();
}
