/*
 * Lets the user tick classes of one training and has a server job check their participants'
 * prerequisites, with the outcome drawn as a tree. Institution, dates and training feed Ophalen,
 * which fills the grid; ControleVoorvereisten sends the ticked rows to the job, reads the result
 * rows back under FJobID and builds the tree from them. A change of any input closes the classes
 * and empties the tree, so neither outlives the choices it was made with. The tree, the grid and
 * the result dataset are tied by the IMV_ID of a class: LeesKnoop reads it from a node, and a
 * participant screen opens only when all three agree.
 */
#include "Frmvwocontrolevoorvereisten.h"

#include "Screenrights.h"
#include "Vwodatumbereik.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Vwovoorvereistenboom;

namespace {

constexpr auto cRights = "TVWOControleVoorvereistenInGroepForm";
constexpr auto cMasterBrowser = "TBrowseVWOCursInstellingForm";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cOpleidingenProvider = "DSPVWOVerificatieIngerichteOpleidingen";
constexpr auto cKlassenProvider = "DSPVWOContrVoorverSelectKlassen";
constexpr auto cResultaatProvider = "DSPIWVWOVoorvereistenCheck";
constexpr auto cShippedReports = ":/adultcourses/results/reports";
constexpr auto cSection = "Settings";
constexpr auto cReport = "Controle Voorvereisten";
constexpr int cJobVoorvereisten = 317;
// The fourth item of the job data: the check of classes.
constexpr int cVormKlassen = 1;

// What a tree node carries.
constexpr int cRolID = Qt::UserRole;
// Both roles are set on column 0 of each tree item when the tree is filled; LeesKnoop takes its
// ids from cRolID.
constexpr int cRolSoort = Qt::UserRole + 1;

// The texts of a list of ids, one per line.
QString Regels(const QList<qint64>& ids)
{
    // The ids 3 and 17 become "3", a line break and "17", without a break at the end; an empty
    // list gives an empty text.
    QStringList regels;
    for (const qint64 id : ids)
        regels << QString::number(id);
    return regels.join(QLatin1Char('\n'));
}

} // namespace

// The order matters here: datasets come first, then the actions, then the controls bound to them.
// UpdateActions comes last because it reads the class dataset, both lookups, the from date and the
// actions, which must all exist by then.
TVWOControleVoorvereistenInGroepForm::TVWOControleVoorvereistenInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Controle Voorvereisten in groep"));
    SetTabCaption(S("Controle Voorvereisten In Groep"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FOpleidingen->SetIndexFieldNames(S("VO_CODE"));

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    // The ticks stay on the screen.
    FKlassen->SetAutoCommit(false);
    FKlassen->SetCheckField(S("selectie"));
    FKlassen->SetIndexFieldNames(S("VOM_CODE;VWK_CODE"));
    FKlassen->AddCalcField(S("IMV_Cursuscode"), TFieldType::ftString, 10);
    // The course code is IMV_ID in hexadecimal, padded with zeros to the ten characters of the
    // field: 4660 becomes "0000001234" and 255 becomes "00000000ff".
    FKlassen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("IMV_Cursuscode"))
            ->SetAsString(S("%1").arg(ds.FieldByName(S("IMV_ID"))->AsLargeInt(), 10, 16, QLatin1Char('0')));
    };
    FKlassen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"selectie", " "},
                           {"VWK_CODE", "Klas"},
                           {"IMV_Cursuscode", "Cursuscode"},
                           {"IMV_LESVAN", "Les van"},
                           {"IMV_LESTOT", "Les tot"},
                           {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                           {"IMV_VERIFICATIEDATUM", "Verificatiedatum"},
                           {"VOM_CODE", "Code Module"},
                           {"VOM_OMSCHRIJVING", "Omschrijving Module"}});
        // Only the tick may be edited. Every other stored field is made read only, each time the
        // dataset opens; calculated fields are passed over.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String("selectie") && !ds.Fields(i)->IsCalculated())
                ds.Fields(i)->SetReadOnly(true);
    };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    Screenrights::NoInsertOrDelete(*this);

    FResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    FResultaat->SetReadOnly(true);
    FResultaat->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    FResultaat->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FResultaat->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    // The participant screens hang on this dataset as their master, so each result row carries the
    // participant, institution and SC_ID under the names LL_ID, IS_ID and SC_ID. The participant
    // comes from J_INTEGER3; the other two are the screen's current choice and not part of the
    // job's row.
    FResultaat->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("LL_ID"))->SetAsInteger(ds.FieldByName(S("J_INTEGER3"))->AsInteger());
        ds.FieldByName(S("IS_ID"))->SetAsInteger(FIS_ID);
        ds.FieldByName(S("SC_ID"))->SetAsInteger(FSC_ID);
    };
    FDSResultaat = CreateDataSource(FResultaat);

    // The texts double as keys: FindFormLink looks a link up by its text, and KnoopDubbelklik
    // opens "Cursist fiche" by that same text. Change one of them in all places together.
    const std::pair<const char*, const char*> links[] = {
        {"Cursist fiche", "TVWOFicheCursistForm"},
        {"Bezochte scholen", "TVWOCursistInuitForm"},
        {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
        {"Loopbanen", "TVWOLoopbaanForm"},
        {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
        {"Curriculum andere scholen", "TCursistAndereCurriculaForm"},
        {"Vrijstellingen", "TVWOVrijstellingenForm"},
        {"Vrijstellingen CVO", "TOSPVrijstellingenForm"},
        {"KBI uitwisseling", "TVWOCursistKBIForm"},
        {"LED Studiebewijzen", "TVWOCursistLEDForm"},
        {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm"}};
    for (const auto& [naam, klasse] : links) {
        AddFormLink(S(naam), S(naam), S(klasse), QLatin1String(naam) == QLatin1String("Cursist fiche"));
        TQumoFormLink* link = FindFormLink(S(naam));
        // With the result as master, a linked screen follows the current result row and not the
        // grid row. DoBeforeCreateLinkForm therefore moves the result to the right row first.
        link->MasterSource = FDSResultaat;
        link->ReadOnly = QLatin1String(naam) == QLatin1String("LED Studiebewijzen");
    }

    AddReportDef(S(cReport), S("VWOControleVoorvereisten.arf"), true);

    // --- actions
    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    ALeegmaken = Basescreens::NewAction(this, S("L&eegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    ASelectieAlles = Basescreens::NewAction(this, S("Selectie &Alles"), S("ASelectieAlles"), [this] { SelectieAlles(true); });
    ASelectieNiets = Basescreens::NewAction(this, S("Selectie &Niets"), S("ASelectieNiets"), [this] { SelectieAlles(false); });
    AControleVoorvereisten = Basescreens::NewAction(this, S("Con&trole voorvereisten"), S("AControleVoorvereisten"),
                                                    [this] { ControleVoorvereisten(); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QWidget(this);
    auto* form = new QGridLayout(kop);
    LEInstelling = new TQumoLookupEdit(kop);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { InstellingChange(); };
    auto* lInstelling = Buddylabel::Label(S("&Instelling"), LEInstelling->Editor(), kop);
    form->addWidget(lInstelling, 0, 0);
    form->addWidget(LEInstelling, 0, 1, 1, 3);
    DEVan = Basescreens::DateBox(kop, S("DEVan"));
    DETot = Basescreens::DateBox(kop, S("DETot"));
    // Both date boxes react to each change of their text, so a half-typed date already closes the
    // class list. FVullen holds this back while the saved range is being put in, where DatumChange
    // follows once for both dates.
    for (TQumoDBDateEdit* d : {DEVan, DETot})
        connect(d, &QLineEdit::textChanged, this, [this] {
            if (!FVullen)
                RunUserAction([this] { DatumChange(); });
        });
    auto* lVan = Buddylabel::Label(S("&Van"), DEVan, kop);
    auto* lTot = Buddylabel::Label(S("&Tot"), DETot, kop);
    form->addWidget(lVan, 1, 0);
    form->addWidget(DEVan, 1, 1);
    form->addWidget(lTot, 1, 2);
    form->addWidget(DETot, 1, 3);
    LEOpleiding = new TQumoLookupEdit(kop);
    LEOpleiding->setObjectName(S("LEOpleiding"));
    LEOpleiding->SetLookupDataSet(FOpleidingen, S("VO_ID"), S("VO_OMSCHRIJVING"));
    LEOpleiding->OnChange = [this] { OpleidingChange(); };
    auto* lOpleiding = Buddylabel::Label(S("VWO &Opleiding"), LEOpleiding->Editor(), kop);
    form->addWidget(lOpleiding, 2, 0);
    form->addWidget(LEOpleiding, 2, 1, 1, 3);
    CBEnkelOntbrekend = new QCheckBox(S("Toon enkel klassen met ontbrekende voorvereisten"), kop);
    CBEnkelOntbrekend->setObjectName(S("CBEnkelOntbrekend"));
    // The tick is set before the signal is connected. The handler empties the tree, and FBoom is
    // not created until further down.
    CBEnkelOntbrekend->setChecked(true);
    // The setting is used while the tree is built, so a tree already shown would no longer fit it.
    // It is emptied, and the check has to be run again to see the other view.
    connect(CBEnkelOntbrekend, &QCheckBox::toggled, this, [this] { LeegBoom(); });
    form->addWidget(CBEnkelOntbrekend, 3, 0, 1, 4);
    layout->addWidget(kop);

    auto* knoppen = new QHBoxLayout();
    BOphalen = Basescreens::ActionButton(this, AOphalen, S("BOphalen"));
    // The action's own text has its shortcut on the O, which the label of the training also uses;
    // the button takes the H instead.
    BOphalen->setText(S("Op&halen"));
    knoppen->addWidget(BOphalen);
    knoppen->addWidget(Basescreens::ActionButton(this, ASelectieAlles, S("BSelectieAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, ASelectieNiets, S("BSelectieNiets")));
    knoppen->addWidget(Basescreens::ActionButton(this, AControleVoorvereisten, S("BControleVoorvereisten")));
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    GRKlassen = new TQumoDBgrid(splitter);
    GRKlassen->setObjectName(S("GRKlassen"));
    GRKlassen->SetDataSource(FDSKlassen);
    GRKlassen->SetCheckField(S("selectie"));
    GRKlassen->SetColumnOrder({S("selectie"), S("VWK_CODE"), S("IMV_Cursuscode"), S("IMV_LESVAN"), S("IMV_LESTOT"),
                               S("IMV_REGISTRATIEMOMENT"), S("IMV_VERIFICATIEDATUM"), S("VOM_CODE"),
                               S("VOM_OMSCHRIJVING")});
    FBoom = Named<QTreeWidget>(S("TVResultaat"), splitter);
    FBoom->setHeaderHidden(true);
    // A single click moves the grid to the class of the node; a double click also opens the
    // participant's screen.
    connect(FBoom, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* knoop) { RunUserAction([this, knoop] { KnoopGekozen(knoop); }); });
    connect(FBoom, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* knoop) { RunUserAction([this, knoop] { KnoopDubbelklik(knoop); }); });
    layout->addWidget(splitter, 1);
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::Koppel(LEInstelling, *FInstellingen, master);
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::InstellingChange()
{
    // FIS_ID and FSC_ID are set before anything else because OpenOpleidingen and the calculated
    // result fields read them. FSC_ID stays -1 when nothing is chosen, when the institution is not
    // in the open list, or when its SC_ID is null.
    FIS_ID = int(LEInstelling->GetLookupID());
    FSC_ID = -1;
    if (FIS_ID != -1 && FInstellingen->Active() && FInstellingen->Locate(S("IS_ID"), FIS_ID)) {
        TField* sc = FInstellingen->FieldByName(S("SC_ID"));
        FSC_ID = sc->IsNull() ? -1 : sc->AsInteger();
    }
    SluitKlassen();
    OpenOpleidingen();
    // The trainings depend on the institution, so the old choice is dropped. DatumChange, in
    // contrast, reloads the list and leaves the chosen training alone.
    LEOpleiding->SetLookupID(-1);
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::DatumChange()
{
    SluitKlassen();
    OpenOpleidingen();
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::OpleidingChange()
{
    SluitKlassen();
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::OpenOpleidingen()
{
    // The list is closed first, so it stays closed when there is no institution or no valid from
    // date. Only the from date decides which trainings are listed; the end date plays no part.
    FOpleidingen->Close();
    if (FIS_ID == -1 || !DEVan->Date().isValid())
        return;
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FOpleidingen->ParamByName(S("datum"))->SetValue(DEVan->Date());
    FOpleidingen->Open();
}

void TVWOControleVoorvereistenInGroepForm::SluitKlassen()
{
    // This is the one way back to the state before fetching: tree empty, classes closed, and the
    // shared button on Ophalen again. Ophalen turns that button into the clear button once it has
    // found classes.
    LeegBoom();
    FKlassen->Close();
    Basescreens::SwitchAction(BOphalen, AOphalen);
    // The caption is set again after the switch, to keep the H as shortcut instead of the one in
    // the action's text.
    BOphalen->setText(S("Op&halen"));
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::LeegBoom()
{
    FBoom->clear();
}

void TVWOControleVoorvereistenInGroepForm::UpdateActions()
{
    // Everything that works on classes needs at least one fetched row. Fetching needs an
    // institution, a valid from date and a training; the end date may stay empty, as Ophalen then
    // fills in a far date.
    const bool klassen = FKlassen->Active() && !FKlassen->IsEmpty();
    AOphalen->setEnabled(LEInstelling->GetLookupID() != -1 && DEVan->Date().isValid()
                         && LEOpleiding->GetLookupID() != -1);
    ALeegmaken->setEnabled(klassen);
    ASelectieAlles->setEnabled(klassen);
    ASelectieNiets->setEnabled(klassen);
    AControleVoorvereisten->setEnabled(klassen);
}

void TVWOControleVoorvereistenInGroepForm::Ophalen()
{
    // The method is public and can be called without the action, so it checks the action's state
    // itself. That state stands for the presence of all required input.
    if (!AOphalen->isEnabled())
        return;
    LeegBoom();
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FKlassen->ParamByName(S("DatumVan"))->SetValue(DEVan->Date());
    // Without a valid end date the range is open: 31 December 2999 takes its place.
    // ControleVoorvereisten uses the same date, so that the job checks the range the classes were
    // fetched for.
    FKlassen->ParamByName(S("DatumTot"))->SetValue(DETot->Date().isValid() ? DETot->Date() : QDate(2999, 12, 31));
    FKlassen->ParamByName(S("VOID"))->SetValue(LEOpleiding->GetLookupID());
    FKlassen->Open();
    // When no class is found the button stays on Ophalen, as there is nothing to clear.
    if (!FKlassen->IsEmpty()) {
        FKlassen->First();
        Basescreens::SwitchAction(BOphalen, ALeegmaken);
    }
    UpdateActions();
}

void TVWOControleVoorvereistenInGroepForm::Leegmaken()
{
    // Only the classes and the tree go; institution, dates and training stay filled in for a next
    // fetch.
    SluitKlassen();
}

void TVWOControleVoorvereistenInGroepForm::SelectieAlles(bool aan)
{
    if (!FKlassen->Active() || FKlassen->IsEmpty())
        return;
    // Setting or removing all ticks makes the shown result one of another selection, so the tree
    // is emptied first.
    LeegBoom();
    FKlassen->SetSelectedField(S("selectie"), aan);
}

void TVWOControleVoorvereistenInGroepForm::ControleVoorvereisten()
{
    if (!FKlassen->Active() || FKlassen->IsEmpty())
        return;
    // The screen keeps one job id for its whole life and uses it again for each check. The rows of
    // the previous run are removed first, since otherwise they would be read back together with
    // the new ones.
    if (FJobID != -1)
        CleanJob(cJobVoorvereisten, FJobID, CreateJobData({}));
    LeegBoom();
    // A tick that is still being edited has to be in the row before the loop reads it.
    FKlassen->CheckBrowseMode();
    QList<qint64> klassen;
    QList<qint64> varianten;
    QHash<qint64, QString> klasTeksten;
    // The loop walks through the whole dataset, so the current row is remembered and the grid kept
    // still meanwhile; both are restored afterwards.
    const int rij = FKlassen->RecNo();
    FKlassen->DisableControls();
    for (FKlassen->First(); !FKlassen->Eof(); FKlassen->Next()) {
        const qint64 imv = FKlassen->FieldByName(S("IMV_ID"))->AsLargeInt();
        // The text is kept for each fetched class, ticked or not, under its IMV_ID. Should two
        // rows share that id, the last text stays.
        klasTeksten.insert(imv, KlasTekst(FKlassen->FieldByName(S("VWK_CODE"))->AsString(),
                                          FKlassen->FieldByName(S("VOM_OMSCHRIJVING"))->AsString()));
        if (FKlassen->FieldByName(S("selectie"))->AsString() != QLatin1String("+"))
            continue;
        // Both lists grow together, so the same position in each means the same class. Ticked rows
        // with VWK_ID 12 and 15 and IMV_ID 301 and 307 give the job "12, 15" and "301, 307", one
        // id per line.
        klassen << FKlassen->FieldByName(S("VWK_ID"))->AsLargeInt();
        varianten << imv;
    }
    if (rij > 0)
        FKlassen->SetRecNo(rij);
    FKlassen->EnableControls();
    // Without a tick no job is started and no job id is requested; the tree remains empty.
    if (klassen.isEmpty())
        return;
    // The id is requested at the first check that has ticked classes and then kept.
    if (FJobID == -1)
        FJobID = GetJobID();
    {
        // The guard lives in this block only, so the hourglass covers the job and not the reading
        // of its result.
        TCursorGuard wacht(crHourGlass);
        // The job reads its data by position, so the order of these items is fixed.
        ExecuteJob(cJobVoorvereisten, FJobID,
                   CreateJobData({Regels(klassen), Regels(varianten), FIS_ID, cVormKlassen, DEVan->Date(),
                                  DETot->Date().isValid() ? DETot->Date() : QDate(2999, 12, 31)}));
    }
    // The result is closed and opened again to see the rows of this run, even though the job id is
    // often the same as before.
    FResultaat->Close();
    FResultaat->ParamByName(S("jobid"))->SetValue(FJobID);
    FResultaat->Open();
    QList<TRij> rijen;
    // J_INTEGER4 is the class, by its IMV_ID, and J_INTEGER3 the participant.
    // DoBeforeCreateLinkForm searches on the same two fields.
    for (FResultaat->First(); !FResultaat->Eof(); FResultaat->Next())
        rijen << TRij{FResultaat->FieldByName(S("J_TYPERECORD"))->AsInteger(),
                      FResultaat->FieldByName(S("J_INTEGER4"))->AsLargeInt(),
                      FResultaat->FieldByName(S("J_INTEGER3"))->AsLargeInt(),
                      FResultaat->FieldByName(S("J_LONGTEXT3"))->AsString(),
                      FResultaat->FieldByName(S("J_MEMO"))->AsString()};
    FResultaat->First();
    // Bouw receives plain rows and asks for the class texts through the function; an id that is
    // not in the table gives an empty text.
    const QList<TKnoop> boom =
        Bouw(rijen, [&klasTeksten](qint64 imv) { return klasTeksten.value(imv); }, CBEnkelOntbrekend->isChecked());
    // A std::function is used because the lambda calls itself for the children and captures its
    // own variable by reference. Without a parent the item goes in at the top level of the tree.
    const std::function<void(const TKnoop&, QTreeWidgetItem*)> voegToe = [&](const TKnoop& knoop,
                                                                             QTreeWidgetItem* ouder) {
        auto* item = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(FBoom);
        item->setText(0, knoop.Tekst);
        item->setData(0, cRolID, knoop.ID);
        item->setData(0, cRolSoort, int(knoop.Soort));
        for (const TKnoop& kind : knoop.Kinderen)
            voegToe(kind, item);
    };
    for (const TKnoop& knoop : boom)
        voegToe(knoop, nullptr);
    FBoom->expandAll();
}

// The kind of a node is read from the start of its text, "Klas" or "Cursist", so a change of those
// texts in the tree breaks this reading. Both results start at -1 and stay so for a null node. A
// "Cursist" node with id 88 under a "Klas" node with id 301 gives variant 301 and participant 88.
void TVWOControleVoorvereistenInGroepForm::LeesKnoop(QTreeWidgetItem* knoop, qint64& variant, qint64& cursist) const
{
    variant = -1;
    cursist = -1;
    if (!knoop)
        return;
    const auto id = [](QTreeWidgetItem* item) { return item ? item->data(0, cRolID).toLongLong() : qint64(-1); };
    // A missing item counts as no match, which lets the tests below be used on a top-level node
    // without a parent.
    const auto begint = [](QTreeWidgetItem* item, const char* tekst) {
        return item && item->text(0).startsWith(QLatin1String(tekst));
    };
    QTreeWidgetItem* ouder = knoop->parent();
    if (begint(knoop, "Klas")) {
        variant = id(knoop);
    } else if (begint(knoop, "Cursist")) {
        cursist = id(knoop);
        if (begint(ouder, "Klas"))
            variant = id(ouder);
    } else if (begint(ouder, "Cursist")) {
        cursist = id(knoop);
        if (begint(ouder->parent(), "Klas"))
            variant = id(ouder->parent());
    } else if (begint(ouder, "Klas")) {
        // Another node directly below a class stands for the class alone; the participant stays
        // -1, so a double click on it opens nothing.
        variant = id(ouder);
    }
}

void TVWOControleVoorvereistenInGroepForm::KnoopGekozen(QTreeWidgetItem* knoop)
{
    qint64 variant = -1;
    qint64 cursist = -1;
    LeesKnoop(knoop, variant, cursist);
    // Moving the grid is more than a convenience: a participant screen is refused when the grid
    // stands on another class than the tree.
    if (variant != -1 && FKlassen->Active())
        FKlassen->Locate(S("IMV_ID"), variant);
}

void TVWOControleVoorvereistenInGroepForm::KnoopDubbelklik(QTreeWidgetItem* knoop)
{
    qint64 variant = -1;
    qint64 cursist = -1;
    LeesKnoop(knoop, variant, cursist);
    // A node without a participant, such as a class, has no screen to open.
    if (cursist == -1)
        return;
    // The grid goes to the class of the node first, as DoBeforeCreateLinkForm compares the two.
    KnoopGekozen(knoop);
    OpenFormLink(S("Cursist fiche"));
}

void TVWOControleVoorvereistenInGroepForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    // A participant's screen opens only for the participant selected in the
    // tree, of the class selected in the grid, on his result row.
    qint64 variant = -1;
    qint64 cursist = -1;
    LeesKnoop(FBoom->currentItem(), variant, cursist);
    if (cursist == -1 || variant == -1 || !FKlassen->Active() || FKlassen->IsEmpty()
        || FKlassen->FieldByName(S("IMV_ID"))->AsLargeInt() != variant || !FResultaat->Active())
        throw EAbort();
    bool gevonden = false;
    // The search also does the positioning: it stops on the first row of this participant in this
    // class, and the linked screen takes its keys from that row. The class has to match too, since
    // a participant can be enrolled in several of the checked classes.
    for (FResultaat->First(); !FResultaat->Eof(); FResultaat->Next())
        if (FResultaat->FieldByName(S("J_INTEGER3"))->AsLargeInt() == cursist
            && FResultaat->FieldByName(S("J_INTEGER4"))->AsLargeInt() == variant) {
            gevonden = true;
            break;
        }
    if (!gevonden)
        throw EAbort();
    // The base class gets its turn only once the result stands on the right row.
    TQumoDBForm::DoBeforeCreateLinkForm(link);
}

bool TVWOControleVoorvereistenInGroepForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // A print that the base class lets through also stores the settings of the screen, the date
    // range among them.
    SaveFormSettings();
    return true;
}

void TVWOControleVoorvereistenInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the class selected in the grid, or -1 when there is none. The job id is
    // passed along as well and is -1 as long as no check has run.
    const qint64 imv =
        FKlassen->Active() && !FKlassen->IsEmpty() ? FKlassen->FieldByName(S("IMV_ID"))->AsLargeInt() : -1;
    params << S("IMV_ID=%1").arg(imv) << S("SC_ID=%1").arg(FSC_ID) << S("vanafdatum=") + DEVan->text()
           << S("totdatum=") + DETot->text() << S("jobid=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOControleVoorvereistenInGroepForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // The print manager is asked for only after this initialisation. When there is still none, the
    // file name of the base class is used as it is; otherwise the manager may fall back on the
    // shipped report.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

QList<TDataSet*> TVWOControleVoorvereistenInGroepForm::ExtraReportDataSets() const
{
    // The report can use the job's result next to the classes, which are the main data of the
    // screen.
    return {FResultaat};
}

void TVWOControleVoorvereistenInGroepForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The range has a section of its own below that of the form: a section "X" gives "X.Settings".
    // Restoring builds the name in the same way and must stay equal to this.
    const QString sectie = section + S(".") + S(cSection);
    Vwodatumbereik::Save(ini, sectie, DEVan->Date(), DETot->Date());
}

void TVWOControleVoorvereistenInGroepForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString sectie = section + S(".") + S(cSection);
    // Filling two boxes would otherwise close the classes and reload the trainings for each change
    // of text, the first time with only half of the range in place. DatumChange does it once,
    // after both dates are in.
    FVullen = true;
    Vwodatumbereik::Restore(ini, sectie, *DEVan, *DETot);
    FVullen = false;
    DatumChange();
}
