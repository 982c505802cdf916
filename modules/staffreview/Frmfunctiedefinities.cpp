/*
 * Manages a catalogue of function definitions and their detail lines, and starts two server jobs
 * from it: copying a definition and making an evaluation questionnaire. The catalogue form opens
 * its list in InitDataModule, filters it with a bit mask kept in the settings, and enables its
 * actions from data source events. Each job first runs a modal dialog, and nothing is sent unless
 * that dialog is accepted. The detail form works on the lines of one definition, given by the
 * parameter FB_ID. Both forms print the same fiche, but choose its template by different rules.
 */
#include "Frmfunctiedefinities.h"

#include "Adminprefs.h"
#include "Functiedefinitieregels.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDefinitieProvider = "DSPFunctieDefinitie";
constexpr auto cDetailsProvider = "DSPFunctieDefinitieDetails";
constexpr auto cSectiesProvider = "DSPGetFunctieBeschrijvingSections";
constexpr auto cReportsProvider = "DSPGetFunctieReports";
// Used twice on purpose: as the FunctieType the list is asked for and as the FB_TYPE of new
// records. The two must stay equal, or a definition added here would carry another type than the
// one the list requests.
constexpr int cFunctieType = 1;
constexpr int cJobCopieren = 275;
constexpr int cJobVragenlijst = 265;
constexpr auto cOverzicht = "Overzicht functiebeschrijvingen";
constexpr auto cOverzichtFile = "ofb.arf";
constexpr auto cFiche = "Fiche functiebeschrijving";
constexpr auto cFicheFile = "ffb.arf";
constexpr auto cGeenFormulier = "Geen formulier ingesteld voor afdruk van functiebeschrijving.";
constexpr auto cVerplicht = "1 of meerdere verplichte velden zijn niet ingevuld!!!";

// A record being added counts as edited too, so callers that test this before Edit() or Post()
// cover both cases.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The module's own layouts while the report folder has none of the name.
QString ReportFile(const QString& file)
{
    // The print system has to be initialised before its manager is asked for. Without a manager
    // the name goes back unchanged, so the caller still gets a file name.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

// Empty when there is no print manager; the browse buttons then store the chosen name in full.
QString LocalReportDir()
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->LocalReportDir() : QString();
}

// The buddy link makes the & letter in the caption move the focus to the editor; a caption without
// & gets no shortcut.
void AddRow(QFormLayout* layout, QWidget* parent, const char* caption, QWidget* editor)
{
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(editor);
    layout->addRow(label, editor);
}

// A maxLength of 0 leaves the editor's own limit in place, as for the numeric order field of the
// detail form.
TQumoDBEdit* Edit(QWidget* parent, const char* name, TDataSource* source, const char* field, int maxLength = 0)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->Bind(source, S(field));
    return edit;
}

} // namespace

// --- the catalogue

TFunctieDefinitiesForm::TFunctieDefinitiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra: Functiedefinities"));
    SetTabCaption(S("Functiedefinities"));
    SetGroup(S("Personeel"));

    FDefinities = CreateClientDataSet(S(cDefinitieProvider), S("CDSDefinities"));
    Recordkeys::SetKeyAndStamp(FDefinities, "FB_");
    FDefinities->ParamByName(S("FunctieType"))->SetAsInteger(cFunctieType);
    // Runs after each open, because the fields are looked up by name and must exist. Everything is
    // hidden first and four columns are shown again, so a field added to the provider later stays
    // out of the grid until it is named here.
    FDefinities->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FB_CODE", "Code"}, {"FB_TITEL", "Titel"}, {"FB_VAN", "Geldig van"}, {"FB_TOT", "tot"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"FB_CODE", "FB_TITEL", "FB_VAN", "FB_TOT"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        dataSet.FieldByName(S("FB_TITEL"))->SetDisplayWidth(50);
    };
    // Gives a new definition values for flags, type and both dates, so that of the four fields
    // BeforePost demands the user has just the code and the title left to type.
    FDefinities->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("FB_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("FB_TYPE"))->SetAsInteger(cFunctieType);
        dataSet.FieldByName(S("FB_VAN"))->SetValue(Adminprefs::WerkDatum().date());
        dataSet.FieldByName(S("FB_TOT"))->SetValue(Admtypes::EndOfZerozu);
    };
    // Values are trimmed before the test, so a title of three spaces is refused like an empty one.
    // The fields are checked in the order listed, and the message carries the caption instead of
    // the field name.
    FDefinities->BeforePost = [](TDataSet& dataSet) {
        for (const auto& [field, caption] : {std::pair{"FB_CODE", "Code"}, std::pair{"FB_TITEL", "Titel"},
                                             std::pair{"FB_VAN", "Geldig van"}, std::pair{"FB_TOT", "Geldig tot"}})
            if (dataSet.FieldByName(S(field))->AsString().trimmed().isEmpty())
                Qumoutils::RaiseClientError(S("%1 is een verplicht veld.").arg(S(caption)));
    };
    // Reads FFilterMask at the moment a record is tested, not a copy of it. That is why
    // SetFilterMask can change the member and then just refresh the filter.
    FDefinities->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Functiedefinitieregels::FilterToont(dataSet.FieldByName(S("FB_FLAGS"))->AsInteger(), FFilterMask);
    };
    FDefinities->SetFiltered(true);
    FDSDefinities = CreateDataSource(FDefinities);
    // These callbacks are attached before the actions are created further down, which is why
    // UpdateActions begins with a test on FCopieer.
    FDSDefinities->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSDefinities->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(FDSDefinities);
    SetFieldsToParams({S("FB_ID")});

    // Two read-only helpers that stay closed until needed: EvaluatieClick loads the sections, and
    // DoBeforePrint loads the detail lines for the fiche.
    FSecties = CreateClientDataSet(S(cSectiesProvider), S("CDSSecties"));
    FSecties->SetReadOnly(true);
    FDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    FDetails->SetReadOnly(true);

    AddFormLink(S("Details"), S("Details"), S("TFunctieDefinitieDetailsForm"), true);
    AddFormLink(S("Competenties"), S("Competenties"), S("TFunctieCompetentiesForm"));
    AddReportDef(S(cOverzicht), S(cOverzichtFile), true);
    AddReportDef(S(cFiche), S(cFicheFile));

    auto* tools = CreateRecordToolBar(S("TBDefinities"));
    FCopieer = Named<QAction>(S("ACopieer"), S("Copieer"), this);
    FCopieer->setToolTip(S("Copieer functiebeshrijving"));
    connect(FCopieer, &QAction::triggered, this, Guarded([this] { CopieerClick(); }));
    tools->addAction(FCopieer);
    // Offered in the screen's action list only, without a button.
    FEvaluatie = Named<QAction>(S("AEvaluatie"), S("Evaluatie..."), this);
    connect(FEvaluatie, &QAction::triggered, this, Guarded([this] { EvaluatieClick(); }));
    addAction(FEvaluatie);
    FFilterButton = Named<QToolButton>(S("BFilter"), this);
    FFilterButton->setText(S("Filter"));
    FFilterButton->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterButton);
    QAction* alle = FFilterMenu->addAction(S("Alle"));
    alle->setObjectName(S("AFilterAlle"));
    // "Alle" is mask 0 and not a level of its own, so it has no check mark and clears every chosen
    // level at once.
    connect(alle, &QAction::triggered, this, Guarded([this] { SetFilterMask(0); }));
    for (const Functiedefinitieregels::TNiveau& niveau : Functiedefinitieregels::Niveaus()) {
        QAction* entry = FFilterMenu->addAction(S(niveau.Menu));
        entry->setObjectName(S("AFilter%1").arg(niveau.Bit));
        entry->setCheckable(true);
        // A checkable action has already changed state when it reports the click, so isChecked()
        // is the new choice. The bit is captured by value because the loop variable is gone by the
        // time the user clicks.
        connect(entry, &QAction::triggered, this, Guarded([this, entry, bit = niveau.Bit] {
                    SetFilterMask(Functiedefinitieregels::FilterNaKeuze(FFilterMask, bit, entry->isChecked()));
                }));
    }
    // The check marks are set again each time the menu opens, since the mask also changes through
    // "Alle" and through restored settings, neither of which touches the entries.
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] { ToonFilterMenu(); });
    FFilterButton->setMenu(FFilterMenu);
    tools->addWidget(FFilterButton);

    auto* grid = Schermdelen::Grid(this, "GDefinities", FDSDefinities);
    // Rows are not edited in the grid but in the fields below it, which share its data source; a
    // double click is free to open the details.
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenFormLink(S("Details")); });

    FPages = Named<QTabWidget>(S("PCDefinitie"), this);
    auto* page = new QWidget(FPages);
    auto* form = new QFormLayout(page);
    AddRow(form, page, "Co&de", Edit(page, "EDCode", FDSDefinities, "FB_CODE", 10));
    AddRow(form, page, "&Titel", Edit(page, "EDTitel", FDSDefinities, "FB_TITEL", 80));
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(page, "EDVan", FDSDefinities, "FB_VAN");
    AddRow(form, page, "Geldig v&an", van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(page, "EDTot", FDSDefinities, "FB_TOT");
    AddRow(form, page, "t&ot", tot);
    auto* niveaus = new QGridLayout;
    int kolom = 0;
    for (const Functiedefinitieregels::TNiveau& niveau : Functiedefinitieregels::Niveaus()) {
        // A level without a box text appears in the filter menu but cannot be ticked on a
        // definition. CBNiveau returns nullptr for such a level.
        if (QString::fromLatin1(niveau.Box).isEmpty())
            continue;
        auto* box = Named<TQumoDBCheckFlags>(S("CBNiveau%1").arg(niveau.Bit), page);
        box->setText(S(niveau.Box));
        box->Bind(FDSDefinities, S("FB_FLAGS"), niveau.Bit);
        // Four boxes to a row. The counter advances for boxes really made, so skipped levels leave
        // no gap: the sixth box has kolom 5 and lands in row 1, column 1.
        niveaus->addWidget(box, kolom / 4, kolom % 4);
        ++kolom;
        FNiveauBoxes << box;
    }
    form->addRow(QString(), niveaus);
    for (const auto& [name, field, caption] :
         {std::tuple{"EDFormulier", "FB_FORMULIER", "Afd&ruk"},
          std::tuple{"EDGepersonaliseerdFormulier", "FB_GEPERSONALISEERDFORMULIER", "Afdruk (pers.)"}}) {
        auto* rij = new QHBoxLayout;
        TQumoDBEdit* edit = Edit(page, name, FDSDefinities, field, 255);
        auto* bladeren = Named<QPushButton>(S(name) + S("Bladeren"), S("..."), page);
        // The field name is captured by value, so each of the two buttons writes to its own
        // template field after the loop has ended.
        connect(bladeren, &QPushButton::clicked, this, Guarded([this, veld = S(field)] {
                    const QString map = LocalReportDir();
                    const QString naam = Qumodlg::OpenFileName(S("Formulier"), map,
                                                               S("Formulier bestanden|*.arf|Alle bestanden|*.*"));
                    if (naam.isEmpty())
                        return;
                    // The record goes into edit mode after a file has been chosen, so cancelling
                    // the file dialog leaves it untouched. The field cannot be assigned while the
                    // record is merely being browsed.
                    if (!Bewerkt(*FDefinities))
                        FDefinities->Edit();
                    // Below the report folder the name is kept relative to it.
                    const QString pad = QFileInfo(naam).absoluteFilePath();
                    // The slash at the end keeps a folder with a similar name from matching. With
                    // report folder /rep, the file /rep/hr/a.arf is stored as hr/a.arf, while
                    // /rep2/a.arf does not start with /rep/ and keeps its full name.
                    const QString basis = map.isEmpty() ? QString() : QFileInfo(map).absoluteFilePath() + u'/';
                    FDefinities->FieldByName(veld)->SetAsString(!basis.isEmpty() && pad.startsWith(basis)
                                                                    ? pad.mid(basis.size())
                                                                    : naam);
                }));
        rij->addWidget(edit, 1);
        rij->addWidget(bladeren);
        auto* label = new QLabel(S(caption), page);
        label->setBuddy(edit);
        form->addRow(label, rij);
    }
    FPages->addTab(page, S("Definitie"));
    // The level, degree, scale and rank of a definition: carried, not edited.
    auto* tweede = new QWidget(FPages);
    auto* tweedeLayout = new QFormLayout(tweede);
    for (const auto& [type, field, caption] : {std::tuple{"PPNIV", "FB_NIVEAU_FKP", "Niveau"},
                                               std::tuple{"PPGRA", "FB_GRAAD_FKP", "Graad"},
                                               std::tuple{"PPSCH", "FB_SCHAAL_FK", "Schaal"},
                                               std::tuple{"PPRNG", "FB_RANG_FK", "Rang"}}) {
        auto* combo = Named<TQumoParamLookupCombo>(S("CB") + S(type), tweede);
        combo->SetParamType(S(type));
        combo->Bind(FDSDefinities, S(field));
        // Disabled, and the page holding these combos is hidden as well; the values stay bound to
        // the record but cannot be changed on this screen.
        combo->setEnabled(false);
        AddRow(tweedeLayout, tweede, caption, combo);
    }
    FPages->addTab(tweede, S("Extra"));
    // Addresses the page by position: 1 is "Extra" as long as it is the second page added. A page
    // inserted before it would be hidden in its place.
    FPages->setTabVisible(1, false);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(tools);
    main->addWidget(grid, 1);
    main->addWidget(FPages);
    resize(860, 620);
    // Sets the starting state: the list is not open yet, so copying and evaluating begin disabled
    // until the data arrives.
    UpdateActions();
}

// The list is opened here and not in the constructor, after the base class has prepared its part.
void TFunctieDefinitiesForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FDefinities->Open();
}

TQumoDBCheckFlags* TFunctieDefinitiesForm::CBNiveau(int bit) const
{
    for (TQumoDBCheckFlags* box : FNiveauBoxes)
        if (box->Bit() == bit)
            return box;
    return nullptr;
}

// Works on a closed list too, as when settings are restored before the data is opened: the mask is
// then just stored, and the filter handler uses it once records are read.
void TFunctieDefinitiesForm::SetFilterMask(int mask)
{
    FFilterMask = mask;
    if (FDefinities->Active())
        FDefinities->RefreshFilter();
    UpdateActions();
}

// Turns the mask back into check marks, bit by bit. Mask 5 is 1 + 4, so the entries of bits 0 and
// 2 are checked and the others cleared.
void TFunctieDefinitiesForm::ToonFilterMenu()
{
    for (const Functiedefinitieregels::TNiveau& niveau : Functiedefinitieregels::Niveaus())
        if (QAction* entry = FFilterMenu->findChild<QAction*>(S("AFilter%1").arg(niveau.Bit)))
            entry->setChecked((FFilterMask & (1 << niveau.Bit)) != 0);
}

void TFunctieDefinitiesForm::UpdateActions()
{
    if (!FCopieer)
        return;
    const bool rijen = FDefinities->Active() && !FDefinities->IsEmpty();
    FCopieer->setEnabled(rijen);
    // Evaluating needs a record that is not being edited, as the job receives just the id and
    // would not know of values still being typed. EvaluatieClick repeats these conditions itself.
    FEvaluatie->setEnabled(rijen && !Bewerkt(*FDefinities));
}

void TFunctieDefinitiesForm::CopieerClick()
{
    if (!FDefinities->Active() || FDefinities->IsEmpty())
        return;
    TFunctieDefinitieCopieerDialog dialog(this);
    // The dialog starts with the current code and title. Leaving code "ABC" as it is makes the
    // search below find the definition being copied, so the user has to choose another code.
    dialog.SetCode(FDefinities->FieldByName(S("FB_CODE"))->AsString());
    dialog.SetTitel(FDefinities->FieldByName(S("FB_TITEL"))->AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString code = dialog.Code();
    const QString titel = dialog.Titel();
    // Id and type are read before the search, which moves the cursor away from the current record.
    const qint64 huidig = FDefinities->FieldByName(S("FB_ID"))->AsLargeInt();
    const int type = FDefinities->FieldByName(S("FB_TYPE"))->AsInteger();
    // Every definition the list holds counts, also those the filter hides.
    bool bestaat = false;
    // Keeps the grid and the fields from following the cursor through the whole list. It has to be
    // paired with EnableControls on the way out, which therefore comes before the message and the
    // early return.
    FDefinities->DisableControls();
    FDefinities->SetFiltered(false);
    // A code is taken when both code and type match, and the comparison is case-sensitive. After a
    // hit the cursor still moves one record on, which does no harm because Locate below restores
    // the position by id.
    for (FDefinities->First(); !FDefinities->Eof() && !bestaat; FDefinities->Next())
        bestaat = FDefinities->FieldByName(S("FB_CODE"))->AsString() == code
                  && FDefinities->FieldByName(S("FB_TYPE"))->AsInteger() == type;
    // The filter goes back on before the record is located, so the position is found in the list
    // as the user sees it.
    FDefinities->SetFiltered(true);
    FDefinities->Locate(S("FB_ID"), QVariant(huidig));
    FDefinities->EnableControls();
    if (bestaat) {
        Qumodlg::MessageDlg(S("Code '") + code + S("' bestaat reeds !!!"), mtWarning, {mbOK});
        return;
    }
    ExecuteJob(cJobCopieren, -1, CreateJobData({int(huidig), code, titel}));
    FDefinities->Refresh();
    // Returns to the definition that was copied, not to the new copy.
    FDefinities->Locate(S("FB_ID"), QVariant(huidig));
}

void TFunctieDefinitiesForm::EvaluatieClick()
{
    if (!FDefinities->Active() || FDefinities->IsEmpty() || Bewerkt(*FDefinities))
        return;
    const int id = FDefinities->FieldByName(S("FB_ID"))->AsInteger();
    FSecties->RefreshParam(S("FB_ID"), id);
    QList<TFunctieSectie> secties;
    for (FSecties->First(); !FSecties->Eof(); FSecties->Next())
        secties.append({FSecties->FieldByName(S("P_ID"))->AsLargeInt(), FSecties->FieldByName(S("P_CODE"))->AsString(),
                        FSecties->FieldByName(S("P_OMSCHRIJVING"))->AsString(), true});
    FSecties->Close();
    TFunctieBeschrijvingToVragenLijstOptionsForm dialog(this);
    dialog.SetSecties(secties);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The order of these values matters: definition id, option mask, answers, section ids,
    // question.
    ExecuteJob(cJobVragenlijst, -1,
               CreateJobData({id, dialog.Opties(), dialog.Antwoorden(), dialog.GekozenSecties(), dialog.Vraagstelling()}));
}

bool TFunctieDefinitiesForm::DoBeforePrint(const QString& reportName)
{
    // What is being typed is printed too.
    if (Bewerkt(*FDefinities))
        FDefinities->Post();
    // Detail lines are loaded for the fiche alone; the overview does without them. With no current
    // definition the id is -1, so lines of a definition printed earlier are not reused.
    if (reportName.compare(S(cFiche), Qt::CaseInsensitive) == 0)
        FDetails->RefreshParam(S("FB_ID"), FDefinities->Active() && !FDefinities->IsEmpty()
                                               ? FDefinities->FieldByName(S("FB_ID"))->Value()
                                               : QVariant(-1));
    return TQumoDBForm::DoBeforePrint(reportName);
}

// The fiche uses the template named in the definition itself and falls back on the default when
// that field is empty or holds only spaces. The detail form is stricter and raises an error in
// that case.
QString TFunctieDefinitiesForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cFiche), Qt::CaseInsensitive) == 0 && FDefinities->Active() && !FDefinities->IsEmpty()) {
        const QString eigen = FDefinities->FieldByName(S("FB_FORMULIER"))->AsString().trimmed();
        if (!eigen.isEmpty())
            return ReportFile(eigen);
    }
    return ReportFile(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TFunctieDefinitiesForm::ExtraReportDataSets() const
{
    return {FDetails};
}

void TFunctieDefinitiesForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S(Functiedefinitieregels::FilterKey), FFilterMask);
}

void TFunctieDefinitiesForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the read, so that a mask kept under the old section name is found in the
    // new one. When neither has a value the mask becomes 0, the same as "Alle".
    MoveOldSettings(ini, S(Functiedefinitieregels::OudeFilterSectie), section, {S(Functiedefinitieregels::FilterKey)});
    // Goes through SetFilterMask instead of assigning the member, so a list that is already open
    // is filtered again at once.
    SetFilterMask(ini.ReadInteger(section, S(Functiedefinitieregels::FilterKey), 0));
}

// --- the detail lines

TFunctieDefinitieDetailsForm::TFunctieDefinitieDetailsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra: Functiedefinities - details"));
    SetTabCaption(S("Functiebeschrijvingdetails"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(TFunctieDefinitiesForm::StaticClassName());

    FDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    Recordkeys::SetKeyAndStamp(FDetails, "FBD_");
    FDetails->AddCalcField(S("FBD_AARD"), TFieldType::ftString, 50);
    // FBD_AARD is not stored: it is the text for the number in FBD_TYPERECORD. The combo box below
    // takes its texts from the same function, so grid and editor use the same words.
    FDetails->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("FBD_AARD"))->SetAsString(
            Admtypes::FunctieAard(dataSet.FieldByName(S("FBD_TYPERECORD"))->AsInteger()));
    };
    FDetails->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FBD_SECTIENIVEAU", "Volgorde"},
                                  {"SECTIE_CODE", "Sectie"},
                                  {"SECTIE_OMSCHRIJVING", "Omschrijving sectie"},
                                  {"FBD_CODE", "Code"},
                                  {"FBD_OMSCHRIJVING", "Omschrijving"},
                                  {"FBD_AARD", "Aard"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name :
             {"FBD_SECTIENIVEAU", "SECTIE_CODE", "SECTIE_OMSCHRIJVING", "FBD_CODE", "FBD_OMSCHRIJVING", "FBD_AARD"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        dataSet.FieldByName(S("FBD_OMSCHRIJVING"))->SetDisplayWidth(50);
    };
    // Counted before the insert, so the line being added is not included. OnNewRecord, which runs
    // later, derives the new line's order number from this count.
    FDetails->BeforeInsert = [this](TDataSet& dataSet) { FLijnen = dataSet.RecordCount(); };
    FDetails->OnNewRecord = [this](TDataSet& dataSet) {
        // Ties the new line to the definition whose lines are loaded, taken from the same
        // parameter the query uses. It works for the first line too, when there is no other line
        // to copy the key from.
        dataSet.FieldByName(S("FBD_FUNCTIE_FK"))->SetValue(FDetails->ParamByName(S("FB_ID"))->Value());
        dataSet.FieldByName(S("FBD_TYPERECORD"))->SetAsInteger(0);
        dataSet.FieldByName(S("FBD_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("FBD_SECTIENIVEAU"))->SetAsInteger(Functiedefinitieregels::NieuweVolgorde(FLijnen));
    };
    FDetails->BeforePost = [](TDataSet& dataSet) {
        // Ids start above 0 here; a section that was never chosen reads as 0 and is refused along
        // with negative values.
        if (dataSet.FieldByName(S("FBD_SECTIETYPE_FKP"))->AsLargeInt() <= 0)
            Qumoutils::RaiseClientError(S("Sectie is een verplicht veld."));
    };
    auto* source = CreateDataSource(FDetails);
    SetMainDataSource(source);
    SetMasterKey(FDetails, S("FB_ID"));
    FDefinitie = CreateClientDataSet(S(cReportsProvider), S("CDSFormulieren"));
    FDefinitie->SetReadOnly(true);
    AddReportDef(S(cFiche), S(cFicheFile), true);

    auto* tools = CreateRecordToolBar(S("TBDetails"));
    auto* grid = Schermdelen::Grid(this, "GDetails", source);
    grid->SetReadOnly(true);
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    AddRow(form, panel, "&Volgorde", Edit(panel, "EDVolgorde", source, "FBD_SECTIENIVEAU"));
    auto* sectie = Schermdelen::Codelijst(panel, "CBSectie", "FBTS", source, "FBD_SECTIETYPE_FKP");
    AddRow(form, panel, "&Sectie", sectie);
    AddRow(form, panel, "Code", Edit(panel, "EDCode", source, "FBD_CODE", 10));
    auto* omschrijving = Schermdelen::Veld<TQumoDBMemo>(panel, "MOmschrijving", source, "FBD_OMSCHRIJVING");
    AddRow(form, panel, "Omschrijving", omschrijving);
    auto* aard = Named<TQumoDBComboBox>(S("CBAard"), panel);
    QStringList aarden, waarden;
    for (int i = 0; i < Admtypes::FunctieAardCount(); ++i) {
        aarden << Admtypes::FunctieAard(i);
        // The position in the list is the stored number, so the first text goes with 0, which is
        // also what a new line gets. Changing the order of the texts would change the meaning of
        // existing lines.
        waarden << QString::number(i);
    }
    aard->SetItems(aarden, waarden);
    aard->Bind(source, S("FBD_TYPERECORD"));
    AddRow(form, panel, "Aard", aard);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(tools);
    main->addWidget(grid, 1);
    main->addWidget(panel);
    resize(860, 600);
}

// The id comes from the query parameter and not from a line, so it is known even when the
// definition has no lines. It is -1 if the parameter does not exist.
qint64 TFunctieDefinitieDetailsForm::FunctieID() const
{
    const TParam* param = FDetails->FindParam(S("FB_ID"));
    return param ? param->AsLargeInt() : -1;
}

void TFunctieDefinitieDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    // Passes the definition's id to the report, so that it prints the same definition as the one
    // on screen.
    TDMQumo::SetParamLine(params, S("FB_ID"), QString::number(FunctieID()));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TFunctieDefinitieDetailsForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cFiche), Qt::CaseInsensitive) != 0)
        return ReportFile(TQumoDBForm::GetReportFileName(reportName));
    // Always the definition's own template.
    FDefinitie->RefreshParam(S("FB_ID"), FunctieID());
    // The field is read only when a row came back; a missing row and a blank template name both
    // end as an empty text and raise the same error.
    const QString formulier =
        FDefinitie->IsEmpty() ? QString() : FDefinitie->FieldByName(S("FB_FORMULIER"))->AsString().trimmed();
    if (formulier.isEmpty())
        Qumoutils::RaiseClientError(S(cGeenFormulier));
    return ReportFile(formulier);
}

QList<TDataSet*> TFunctieDefinitieDetailsForm::ExtraReportDataSets() const
{
    return {};
}

// --- the copy dialog

TFunctieDefinitieCopieerDialog::TFunctieDefinitieCopieerDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Extra: Functiedefinitie copieren"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    FCode = Named<QLineEdit>(S("ECode"), this);
    FCode->setMaxLength(MaxCode);
    FTitel = Named<QLineEdit>(S("ETitel"), this);
    FTitel->setMaxLength(MaxTitel);
    AddRow(form, this, "&Code", FCode);
    AddRow(form, this, "&Titel", FTitel);
    layout->addLayout(form);
    // The button calls OKClick instead of closing the dialog itself, which lets the check there
    // keep the dialog open.
    FOK = AddOkButton(S("OK"), S("BOK"), [this] { OKClick(); });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Trimmed here, so the check in OKClick and the caller see the same value: "  A1 " is handed over
// as "A1", and a code of spaces counts as empty.
QString TFunctieDefinitieCopieerDialog::Code() const { return FCode->text().trimmed(); }
QString TFunctieDefinitieCopieerDialog::Titel() const { return FTitel->text().trimmed(); }
void TFunctieDefinitieCopieerDialog::SetCode(const QString& code) { FCode->setText(code); }
void TFunctieDefinitieCopieerDialog::SetTitel(const QString& titel) { FTitel->setText(titel); }

void TFunctieDefinitieCopieerDialog::OKClick()
{
    // On a missing value the dialog stays open with the text as typed; accept() is reached when
    // both are filled.
    if (Code().isEmpty() || Titel().isEmpty()) {
        Qumodlg::MessageDlg(S(cVerplicht), mtWarning, {mbOK});
        return;
    }
    accept();
}

// --- the questionnaire's options

TFunctieBeschrijvingToVragenLijstOptionsForm::TFunctieBeschrijvingToVragenLijstOptionsForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Aanmaak vragenlijst voor evaluatie Functiebeschrijving"));
    auto* layout = new QVBoxLayout(this);
    auto* antwoordenLabel =
        new QLabel(S("&Mogelijke antwoorden: (1 per lijn, \"Niet van toepassing\" wordt automatisch toegevoegd)"), this);
    FAntwoorden = Named<QPlainTextEdit>(S("MAntwoorden"), this);
    antwoordenLabel->setBuddy(FAntwoorden);
    layout->addWidget(antwoordenLabel);
    layout->addWidget(FAntwoorden);
    auto* sectiesLabel = new QLabel(S("&Secties op te nemen in vragenlijst:"), this);
    FLijst = Named<QListWidget>(S("LBSecties"), this);
    sectiesLabel->setBuddy(FLijst);
    // Copies each check mark into the section at the same position, so the list rows and FSecties
    // must keep the same order and must not be sorted separately.
    connect(FLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int rij = FLijst->row(item);
        if (rij >= 0 && rij < FSecties.size())
            FSecties[rij].Geselecteerd = item->checkState() == Qt::Checked;
    });
    layout->addWidget(sectiesLabel);
    layout->addWidget(FLijst);
    auto* vraagLabel = new QLabel(S("Vraagstelling:"), this);
    FVraag = Named<QLineEdit>(S("EVraag"), Functiedefinitieregels::StandaardVraagstelling(), this);
    vraagLabel->setBuddy(FVraag);
    layout->addWidget(vraagLabel);
    layout->addWidget(FVraag);
    const char* opties[] = {"&Rubrieken aanmaken voor secties", "&Vrije navigatie door vragen toestaan",
                            "A&lle vragen verplicht te beantwoorden", "M&eer uitleg toestaan bij laatste antwoord",
                            "Alleen Secties evalueren"};
    // The position in opties is the bit number, the index in FOpties and the digit in the object
    // name. Opties, SetOpties and the exclusion of 0 and 4 all rely on it, so captions cannot
    // simply be rearranged.
    for (int bit = 0; bit < 5; ++bit) {
        auto* box = Named<QCheckBox>(S("CBOptie%1").arg(bit), S(opties[bit]), this);
        layout->addWidget(box);
        FOpties << box;
    }
    // A heading per section and evaluating the sections only exclude each other.
    for (int bit : {0, 4})
        connect(FOpties.at(bit), &QCheckBox::toggled, this, [this, bit] { Uitsluiten(bit); });
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// Handles both directions of the pair. Checking box 0 clears and disables box 4; clearing box 0
// enables box 4 again without checking it. If clearing the other box makes it signal in turn, that
// nested call finds it unchecked and merely enables this one, so the calls stop there.
void TFunctieBeschrijvingToVragenLijstOptionsForm::Uitsluiten(int bit)
{
    QCheckBox* ander = FOpties.at(bit == 0 ? 4 : 0);
    const bool aan = FOpties.at(bit)->isChecked();
    if (aan)
        ander->setChecked(false);
    ander->setEnabled(!aan);
}

void TFunctieBeschrijvingToVragenLijstOptionsForm::SetSecties(const QList<TFunctieSectie>& secties)
{
    FSecties = secties;
    // While the rows are built, setting flags and check states would signal itemChanged and write
    // back into the list being walked through. The signals are blocked until the function ends.
    const QSignalBlocker block(FLijst);
    FLijst->clear();
    for (TFunctieSectie& sectie : FSecties) {
        // Every section starts checked, whatever mark the caller passed in, so that the flag
        // agrees with the check mark set below.
        sectie.Geselecteerd = true;
        auto* item = new QListWidgetItem(sectie.Omschrijving, FLijst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

// Reads the flags kept in FSecties and not the list widget. With nothing checked the id list is
// empty, and the dialog does not prevent that.
QString TFunctieBeschrijvingToVragenLijstOptionsForm::GekozenSecties() const
{
    TIDList ids;
    for (const TFunctieSectie& sectie : FSecties)
        if (sectie.Geselecteerd)
            ids.Add(int(sectie.ID));
    return ids.GetAsString();
}

int TFunctieBeschrijvingToVragenLijstOptionsForm::Opties() const
{
    return Functiedefinitieregels::OptieMask(FOpties.at(0)->isChecked(), FOpties.at(1)->isChecked(),
                                             FOpties.at(2)->isChecked(), FOpties.at(3)->isChecked(),
                                             FOpties.at(4)->isChecked());
}

// Bits are applied from low to high, so of two excluding options the higher wins. Mask 17 is 1 +
// 16: box 0 is checked first, then box 4 is checked and clears box 0, leaving just box 4. Bits
// above the last box are ignored.
void TFunctieBeschrijvingToVragenLijstOptionsForm::SetOpties(int opties)
{
    for (int bit = 0; bit < FOpties.size(); ++bit)
        FOpties.at(bit)->setChecked((opties & (1 << bit)) != 0);
}

// Returned exactly as typed, one answer per line with the line breaks inside the text; blank lines
// are not removed here.
QString TFunctieBeschrijvingToVragenLijstOptionsForm::Antwoorden() const { return FAntwoorden->toPlainText(); }
void TFunctieBeschrijvingToVragenLijstOptionsForm::SetAntwoorden(const QString& antwoorden)
{
    FAntwoorden->setPlainText(antwoorden);
}
// Unlike the code and title of the copy dialog, the question is not trimmed or checked, so an
// emptied field gives an empty text.
QString TFunctieBeschrijvingToVragenLijstOptionsForm::Vraagstelling() const { return FVraag->text(); }
void TFunctieBeschrijvingToVragenLijstOptionsForm::SetVraagstelling(const QString& vraag) { FVraag->setText(vraag); }
