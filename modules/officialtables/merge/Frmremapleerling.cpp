/*
 * Leads the user through the merge of two pupil records on four pages. Each search frame runs one
 * of three queries and reports changes through OnChanged, after which the form works out which
 * buttons are enabled. The ids chosen on pages 0 and 1 go to the selection frame, whose signed id
 * lists become parameters of one server job. That job runs with flag 0 for the preview and with
 * flag 1 for the merge, under the same job id, which is cleaned before it is used again and on a
 * reset.
 */
#include "Frmremapleerling.h"

#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "Frmremapllselectie.h"
#include "Remapllregels.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cJobRemapLeerling = 299;
constexpr auto cRights = "TRemapLeerlingForm";

// Indexed by page number: the frame on tab 0 gets the first title, the one on tab 3 the last.
const char* const cTitels[] = {
    "Onderhoud leerlingen stap 1 - Selectie te behouden leerlingfiche",
    "Onderhoud leerlingen stap 2 - Selectie te verwijderen leerlingfiche",
    "Onderhoud leerlingen stap 3 - Selecties",
    "Onderhoud leerlingen stap 4 - Overzicht uit te voeren acties",
};

// The button takes its text, enabled state and click from the action, so giving it another default
// action later changes all three at once. BZoeken and BNext depend on this to serve several steps.
QToolButton* Knop(QWidget* parent, QAction* action, const QString& naam)
{
    auto* knop = Named<QToolButton>(naam, parent);
    knop->setDefaultAction(action);
    knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return knop;
}

// A comma-delimited list as the runtime library's string lists write it:
// an item with a blank, a comma or a quote goes between double quotes.
QString DelimitedText(const QStringList& items)
{
    // A quote inside an item is doubled: the items 12, a b and c"d give 12,"a b","c""d". An empty
    // list gives an empty text.
    QStringList result;
    for (const QString& item : items) {
        if (item.contains(QLatin1Char(' ')) || item.contains(QLatin1Char(',')) || item.contains(QLatin1Char('"')))
            result << S("\"") + QString(item).replace(S("\""), S("\"\"")) + S("\"");
        else
            result << item;
    }
    return result.join(QLatin1Char(','));
}

// Runs after each opening of a search dataset, so the grid looks the same whichever query filled
// it. The fields in the width list are used without a check, so all three queries have to return
// them.
void ZetZoekvelden(TDataSet& d)
{
    d.SetDisplayLabels({{"LL_ID", "Id"},
                        {"LL_NAAM", "Naam"},
                        {"LL_VOORNAAM", "Voornaam"},
                        {"LL_GEBOORTEDATUM", "Geboortedatum"},
                        {"GEBOORTEPOSTNR", "Geboorte postnr"},
                        {"GEBOORTEGEMEENTE", "Geboorte gemeente"},
                        {"LL_RIJKSREGISTERNR", "Rijksregisternummer"}});
    for (const auto& [veld, breedte] : {std::pair{"LL_NAAM", 50}, std::pair{"LL_VOORNAAM", 30},
                                         std::pair{"GEBOORTEPOSTNR", 10}, std::pair{"GEBOORTEGEMEENTE", 50},
                                         std::pair{"LL_RIJKSREGISTERNR", 11}})
        d.FieldByName(QLatin1String(veld))->SetDisplayWidth(breedte);
}

} // namespace

// --- the search frames

TRemapLLSearchFrame::TRemapLLSearchFrame(QWidget* parent)
    : QWidget(parent)
{
    CDSZoekID = FData.CreateClientDataSet(S("DSPRemapLLZoekLeerlingID"), S("CDSZoekID"));
    CDSZoekLike = FData.CreateClientDataSet(S("DSPRemapLLZoekLeerlingLike"), S("CDSZoekLike"));
    CDSZoekExact = FData.CreateClientDataSet(S("DSPRemapLLZoekLeerlingExact"), S("CDSZoekExact"));
    for (TQumoClientDataSet* cds : {CDSZoekID, CDSZoekLike, CDSZoekExact}) {
        cds->SetReadOnly(true);
        cds->AfterOpen = [](TDataSet& d) { ZetZoekvelden(d); };
        // Moving to another row changes GekozenLLID, so the owner has to judge its buttons again.
        // OnChanged is still empty until the form has set it, hence the test.
        cds->AfterScroll = [this](TDataSet&) {
            if (OnChanged)
                OnChanged();
        };
    }
    // Only a starting value: Zoeken points this source at the dataset it has used.
    DSLeerlingen = FData.CreateDataSource(CDSZoekExact);

    auto* layout = new QVBoxLayout(this);
    Title = new TRemapLLTitleFrame(this);
    Title->setObjectName(S("Title"));
    layout->addWidget(Title);

    GBPersonalia = new QGroupBox(S("Personalia"), this);
    GBPersonalia->setObjectName(S("GBPersonalia"));
    auto* form = new QFormLayout(GBPersonalia);
    auto veld = [&](const QString& caption, QWidget* editor, const QString& naam) {
        editor->setObjectName(naam);
        auto* label = new QLabel(caption, GBPersonalia);
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    EVoornaam = new QLineEdit(GBPersonalia);
    veld(S("Voorn&aam"), EVoornaam, S("EVoornaam"));
    ENaam = new QLineEdit(GBPersonalia);
    veld(S("&Naam"), ENaam, S("ENaam"));
    EGeboortedatum = new TQumoDBDateEdit(GBPersonalia);
    veld(S("&Geboortedatum"), EGeboortedatum, S("EGeboortedatum"));
    ERijksregisternummer = new QLineEdit(GBPersonalia);
    veld(S("Rijksregistern&ummer"), ERijksregisternummer, S("ERijksregisternummer"));
    ELeerlingID = new QLineEdit(GBPersonalia);
    veld(S("Leerling &ID"), ELeerlingID, S("ELeerlingID"));
    // Each change of text re-evaluates AZoeken. The action is created further down, so no text may
    // be set in these edits before that.
    for (QLineEdit* edit : {EVoornaam, ENaam, static_cast<QLineEdit*>(EGeboortedatum), ERijksregisternummer, ELeerlingID})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    AZoeken = new QAction(S("&Zoeken met deze gegevens"), this);
    AZoeken->setObjectName(S("AZoeken"));
    connect(AZoeken, &QAction::triggered, this, TQumoForm::Guarded([this] { Zoeken(); }));
    ALeegmaken = new QAction(S("&Leegmaken"), this);
    ALeegmaken->setObjectName(S("ALeegmaken"));
    connect(ALeegmaken, &QAction::triggered, this, TQumoForm::Guarded([this] { Leegmaken(); }));
    BZoeken = Knop(GBPersonalia, AZoeken, S("BZoeken"));
    form->addRow(QString(), BZoeken);
    // Enter in the edits searches (the default button).
    for (QLineEdit* edit : {EVoornaam, ENaam, static_cast<QLineEdit*>(EGeboortedatum), ERijksregisternummer, ELeerlingID})
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            // Enter follows whichever action the button holds at that moment, and does nothing
            // while that action is disabled.
            if (BZoeken->defaultAction()->isEnabled())
                BZoeken->defaultAction()->trigger();
        });
    layout->addWidget(GBPersonalia);

    GRLeerlingen = new TQumoDBgrid(this);
    GRLeerlingen->setObjectName(S("GRLeerlingen"));
    GRLeerlingen->SetDataSource(DSLeerlingen);
    layout->addWidget(GRLeerlingen, 1);
    UpdateActions();
}

bool TRemapLLSearchFrame::ResultatenOpen() const
{
    // FResultaat keeps pointing at its dataset after a Leegmaken, so the pointer alone doesn't
    // tell whether there are results.
    return FResultaat != nullptr && FResultaat->Active();
}

bool TRemapLLSearchFrame::ZoekenMogelijk() const
{
    // While results are open a new search is refused; Leegmaken has to close them first. The
    // Rijksregisternummer is not an input of the rule, so typing one has no influence on it.
    return !ResultatenOpen() && Remapllregels::ZoekenMogelijk(ENaam->text(), EVoornaam->text(), EGeboortedatum->Date(),
                                                            ELeerlingID->text());
}

int TRemapLLSearchFrame::GekozenLLID() const
{
    // The form tests for ids above 0, so -1 reads as nothing chosen, both without results and
    // without a row.
    if (!ResultatenOpen() || FResultaat->IsEmpty())
        return -1;
    return FResultaat->FieldByName(S("LL_ID"))->AsInteger();
}

void TRemapLLSearchFrame::UpdateActions()
{
    AZoeken->setEnabled(ZoekenMogelijk());
    ALeegmaken->setEnabled(true);
}

void TRemapLLSearchFrame::SetEditsEnabled(bool enabled)
{
    for (QWidget* edit : {static_cast<QWidget*>(EVoornaam), static_cast<QWidget*>(ENaam),
                          static_cast<QWidget*>(EGeboortedatum), static_cast<QWidget*>(ERijksregisternummer),
                          static_cast<QWidget*>(ELeerlingID)})
        edit->setEnabled(enabled);
}

void TRemapLLSearchFrame::Zoeken()
{
    // The values searched for are kept apart from the edits, because the form later copies them
    // from the first frame into the second.
    FNaam = ENaam->text();
    FVoornaam = EVoornaam->text();
    FGeboortedatum = EGeboortedatum->Date();
    FRijksRegNrText = ERijksregisternummer->text().trimmed();
    const bool rijksregister = Remapllregels::RijksregisternummerGegeven(FRijksRegNrText);
    FRijksRegNr = rijksregister ? FRijksRegNrText.toLongLong() : 0;
    bool isID = false;
    // A text such as 12a is no whole number: isID stays false, FLLID becomes -1 and the search
    // goes by name.
    const int id = ELeerlingID->text().trimmed().toInt(&isID);
    FLLID = isID ? id : -1;
    // Locked while results are shown, so that the edits keep matching the rows in the grid.
    SetEditsEnabled(false);

    // The branches below may pick another dataset, and the old one could no longer be reached
    // through FResultaat to close it.
    if (FResultaat)
        FResultaat->Close();
    // An id overrules the other fields: with 1234 filled in, the names, the date and the
    // Rijksregisternummer are not sent.
    if (isID) {
        FResultaat = CDSZoekID;
        FResultaat->ParamByName(S("LL_ID"))->SetValue(FLLID);
        FResultaat->ParamByName(S("TARGETLLID"))->SetValue(TargetLLID());
    } else {
        // With a valid birth date the query gets LIKE patterns, sound codes and the date. Without
        // one it gets the names as MakeSortName forms them. Both queries also take RijksRegNr and
        // TargetLLID, which are set after the branch.
        if (FGeboortedatum.isValid()) {
            FResultaat = CDSZoekLike;
            FResultaat->ParamByName(S("Voornaam"))->SetValue(Remapllregels::LikePatroon(FVoornaam));
            FResultaat->ParamByName(S("naam"))->SetValue(Remapllregels::LikePatroon(FNaam));
            FResultaat->ParamByName(S("Soundexnaam"))->SetValue(int(Admtypes::GetSoundEx(FNaam)));
            FResultaat->ParamByName(S("Soundexvoornaam"))->SetValue(int(Admtypes::GetSoundEx(FVoornaam)));
            FResultaat->ParamByName(S("Geboortedatum"))->SetValue(FGeboortedatum);
        } else {
            FResultaat = CDSZoekExact;
            FResultaat->ParamByName(S("Voornaam"))->SetValue(Dbchecks::MakeSortName(FVoornaam));
            FResultaat->ParamByName(S("naam"))->SetValue(Dbchecks::MakeSortName(FNaam));
        }
        // The datasets are reused, so the parameter is cleared explicitly; otherwise it would keep
        // the number of an earlier search.
        if (rijksregister)
            FResultaat->ParamByName(S("RijksRegNr"))->SetValue(FRijksRegNrText);
        else
            FResultaat->ParamByName(S("RijksRegNr"))->Clear();
        FResultaat->ParamByName(S("TargetLLID"))->SetValue(TargetLLID());
    }
    DSLeerlingen->SetDataSet(FResultaat);
    FResultaat->Open();
    // An empty result is undone before the message appears: the dataset is closed and the edits
    // are unlocked, so the user can adjust the input and search again without Leegmaken.
    if (FResultaat->IsEmpty()) {
        FResultaat->Close();
        SetEditsEnabled(true);
        UpdateActions();
        if (OnChanged)
            OnChanged();
        Qumodlg::QumoMessage(S("Er zijn geen leerlingen die aan uw selecties voldoen"));
        return;
    }
    // From here on the same button empties the search; Leegmaken gives it AZoeken back.
    BZoeken->setDefaultAction(ALeegmaken);
    UpdateActions();
    if (OnChanged)
        OnChanged();
}

// Brings the frame back to its state before a search. The FTargetLLSelected of the source frame is
// left alone, as the form manages it.
void TRemapLLSearchFrame::Leegmaken()
{
    FNaam.clear();
    FVoornaam.clear();
    FGeboortedatum = QDate();
    FRijksRegNrText.clear();
    FRijksRegNr = 0;
    FLLID = -1;
    if (FResultaat)
        FResultaat->Close();
    SetEditsEnabled(true);
    for (QLineEdit* edit : {EVoornaam, ENaam, static_cast<QLineEdit*>(EGeboortedatum), ERijksregisternummer, ELeerlingID})
        edit->clear();
    ENaam->setFocus();
    BZoeken->setDefaultAction(AZoeken);
    UpdateActions();
    if (OnChanged)
        OnChanged();
}

TRemapLLTargetFrame::TRemapLLTargetFrame(QWidget* parent)
    : TRemapLLSearchFrame(parent)
{
}

TRemapLLSourceFrame::TRemapLLSourceFrame(QWidget* parent)
    : TRemapLLSearchFrame(parent)
{
}

// --- the summary

TRemapLLSamenvattingFrame::TRemapLLSamenvattingFrame(QWidget* parent)
    : QWidget(parent)
{
    CDSLog = FData.CreateClientDataSet(S("DSPRemapLLSelectLog"), S("CDSLog"));
    CDSLog->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    Title = Named<TRemapLLTitleFrame>(S("TitleSamenvatting"), this);
    layout->addWidget(Title);
    MLog = new QPlainTextEdit(this);
    MLog->setObjectName(S("MLog"));
    MLog->setReadOnly(true);
    layout->addWidget(MLog, 1);
}

// Shows the J_MEMO of each row of the job as a line, in the order of the query. The loop starts
// without an Open, so it relies on RefreshParam to open the dataset with the new id.
void TRemapLLSamenvattingFrame::OpenLog(int jobID)
{
    CDSLog->Close();
    CDSLog->RefreshParam(S("J_JOBID"), jobID);
    QStringList regels;
    for (CDSLog->First(); !CDSLog->Eof(); CDSLog->Next())
        regels << CDSLog->FieldByName(S("J_MEMO"))->AsString();
    MLog->setPlainText(regels.join(QLatin1Char('\n')));
}

void TRemapLLSamenvattingFrame::CloseLog()
{
    CDSLog->Close();
    MLog->clear();
}

// --- the screen

TRemapLeerlingForm::TRemapLeerlingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Onderhoud dubbele leerlingen"));
    SetRightsKey(S(cRights));
    CDSCheckRegistratie = CreateClientDataSet(S("DSPRemapLLCheckRegistratie"), S("CDSCheckRegistratie"));
    CDSCheckRegistratie->SetReadOnly(true);
    CDSeID = CreateClientDataSet(S("DSPRemapLLeID"), S("CDSeID"));
    CDSeID->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    PCPages = new QTabWidget(this);
    PCPages->setObjectName(S("PCPages"));
    TargetFrame = new TRemapLLTargetFrame(PCPages);
    TargetFrame->setObjectName(S("TargetFrame"));
    SourceFrame = new TRemapLLSourceFrame(PCPages);
    SourceFrame->setObjectName(S("SourceFrame"));
    SelectionFrame = new TRemapLLSelectionFrame(PCPages);
    SelectionFrame->setObjectName(S("SelectionFrame"));
    SamenvattingFrame = new TRemapLLSamenvattingFrame(PCPages);
    SamenvattingFrame->setObjectName(S("SamenvattingFrame"));
    PCPages->addTab(TargetFrame, S("Te behouden"));
    PCPages->addTab(SourceFrame, S("Te verwijderen"));
    PCPages->addTab(SelectionFrame, S("Selecties"));
    PCPages->addTab(SamenvattingFrame, S("Overzicht"));
    // With the tabs hidden, the user can change pages only through the buttons, so the checks in
    // their handlers can't be skipped by a click on a tab.
    PCPages->tabBar()->hide();
    layout->addWidget(PCPages, 1);
    TargetFrame->Title->SetCaption(S(cTitels[0]));
    SourceFrame->Title->SetCaption(S(cTitels[1]));
    SelectionFrame->Title->SetCaption(S(cTitels[2]));
    SamenvattingFrame->Title->SetCaption(S(cTitels[3]));
    // UpdateActions uses the actions created below, so neither frame may search or be emptied
    // before those exist.
    TargetFrame->OnChanged = [this] { UpdateActions(); };
    SourceFrame->OnChanged = [this] { UpdateActions(); };

    AVolgende = new QAction(S("Vol&gende"), this);
    AVolgende->setObjectName(S("AVolgende"));
    connect(AVolgende, &QAction::triggered, this, Guarded([this] { VolgendeExecute(); }));
    APreview = new QAction(S("Volgende"), this);
    APreview->setObjectName(S("APreview"));
    connect(APreview, &QAction::triggered, this, Guarded([this] { PreviewExecute(); }));
    AUitvoeren = new QAction(S("Uitvoeren"), this);
    AUitvoeren->setObjectName(S("AUitvoeren"));
    connect(AUitvoeren, &QAction::triggered, this, Guarded([this] { UitvoerenExecute(); }));
    AVorige = new QAction(S("Vo&rige"), this);
    AVorige->setObjectName(S("AVorige"));
    connect(AVorige, &QAction::triggered, this, Guarded([this] { VorigeExecute(); }));
    AReset = new QAction(S("Annuleren en &Nieuwe Leerlingen"), this);
    AReset->setObjectName(S("AReset"));
    connect(AReset, &QAction::triggered, this, Guarded([this] { ResetExecute(); }));

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Knop(this, AReset, S("BReset")));
    knoppen->addStretch();
    knoppen->addWidget(Knop(this, AVorige, S("BVorige")));
    BNext = Knop(this, AVolgende, S("BNext"));
    knoppen->addWidget(BNext);
    layout->addLayout(knoppen);
    UpdateActions();
}

void TRemapLeerlingForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    PCPages->tabBar()->hide();
    // Also fits a screen that was just built: without a job id SchoonJob has no job to clean, and
    // emptying an unused frame does no harm.
    ResetExecute();
}

int TRemapLeerlingForm::Pagina() const
{
    return PCPages->currentIndex();
}

void TRemapLeerlingForm::ToonPagina(int pagina)
{
    PCPages->setCurrentIndex(pagina);
    // One button serves all pages: it moves on from pages 0 and 1, previews on page 2 and executes
    // on page 3. UpdateActions comes last because it reads the current page.
    BNext->setDefaultAction(pagina == 2 ? APreview : pagina == 3 ? AUitvoeren : AVolgende);
    UpdateActions();
}

void TRemapLeerlingForm::UpdateActions()
{
    const int pagina = PCPages->currentIndex();
    const int target = TargetFrame->GekozenLLID();
    const int source = SourceFrame->GekozenLLID();
    // The two records must differ: with 12 to keep, choosing 12 again on page 1 leaves the button
    // disabled.
    AVolgende->setEnabled((pagina == 0 && target > 0) || (pagina == 1 && source > 0 && source != target));
    // Page 2 has no step back; other pupils are chosen from there through AReset.
    AVorige->setEnabled(pagina == 1 || pagina == 3);
    AReset->setEnabled(TargetFrame->ResultatenOpen());
    // These need no condition here, since BNext offers each of them on its own page only and
    // PreviewExecute checks the selection when it runs.
    APreview->setEnabled(true);
    AUitvoeren->setEnabled(true);
}

void TRemapLeerlingForm::VolgendeExecute()
{
    // The method is public and can be called without the button, so the state is tested again.
    if (!AVolgende->isEnabled())
        return;
    if (Pagina() == 0) {
        // Emptying comes first, as it would wipe the copied values. What is copied are the search
        // values of page 0, not the row picked there. The id stays out: in Zoeken it would
        // overrule the names.
        SourceFrame->Leegmaken();
        SourceFrame->ENaam->setText(TargetFrame->FNaam);
        SourceFrame->EVoornaam->setText(TargetFrame->FVoornaam);
        SourceFrame->ERijksregisternummer->setText(TargetFrame->FRijksRegNrText);
        SourceFrame->EGeboortedatum->SetDate(TargetFrame->FGeboortedatum);
        // Has to be set before the user searches on page 1, because Zoeken passes it to the query
        // through TargetLLID.
        SourceFrame->FTargetLLSelected = TargetFrame->GekozenLLID();
        ToonPagina(1);
        return;
    }
    // Init reads the datasets by these two ids, so both are set before it runs.
    SelectionFrame->FTargetLLID = TargetFrame->GekozenLLID();
    SelectionFrame->FSourceLLID = SourceFrame->GekozenLLID();
    SelectionFrame->Init();
    // Needs the schools that Init has just read, and runs before the page changes, so that an
    // error raised here keeps the wizard on page 1.
    ControleerRegistratie();
    ToonPagina(2);
}

void TRemapLeerlingForm::ControleerRegistratie()
{
    const QSet<int> scholen = SelectionFrame->TargetScholen();
    CDSCheckRegistratie->Close();
    CDSCheckRegistratie->RefreshParam(S("ll_id"), SelectionFrame->FSourceLLID);
    // The first row that blocks ends the check with an error.
    for (CDSCheckRegistratie->First(); !CDSCheckRegistratie->Eof(); CDSCheckRegistratie->Next())
        if (Remapllregels::BlokkeertRegistratie(CDSCheckRegistratie->FieldByName(S("ID_TYPE"))->AsInteger(),
                                                CDSCheckRegistratie->FieldByName(S("ID_STATUSOBJECT"))->AsInteger(),
                                                CDSCheckRegistratie->FieldByName(S("ID_SCHOOL_FK"))->AsInteger(), scholen))
            Qumoutils::RaiseClientError(S(Remapllregels::Geregistreerd));
}

void TRemapLeerlingForm::PreviewExecute()
{
    if (!SelectionFrame->ControleOK()) {
        Qumodlg::QumoMessage(S("Er zijn fouten gevonden in de selectie.\nGelieve deze te verbeteren alvorens verder te gaan."));
        return;
    }
    // The log is read by the id that BouwEnVoerUit has left in fJobID, so this order is fixed.
    BouwEnVoerUit(0);
    SamenvattingFrame->OpenLog(fJobID);
    ToonPagina(3);
}

void TRemapLeerlingForm::UitvoerenExecute()
{
    // The selection is not checked again: page 3 is shown only by PreviewExecute, after ControleOK
    // has passed.
    BouwEnVoerUit(1);
    Qumodlg::QumoMessage(S("Samenvoegen leerlingen met succes uitgevoerd"));
    ResetExecute();
}

void TRemapLeerlingForm::VorigeExecute()
{
    if (Pagina() == 1) {
        // The results of page 0 are still open, so the earlier choice still stands.
        ToonPagina(0);
    } else if (Pagina() == 3) {
        // The preview's job goes; the next preview takes a new one.
        SchoonJob();
        SamenvattingFrame->CloseLog();
        ToonPagina(2);
    }
}

void TRemapLeerlingForm::SchoonJob()
{
    // An id of 0 or less means there is no job. Setting -1 afterwards makes a second call harmless
    // and lets the next run ask for a new id.
    if (fJobID > 0)
        CleanJob(cJobRemapLeerling, fJobID);
    fJobID = -1;
}

void TRemapLeerlingForm::ResetExecute()
{
    SchoonJob();
    TargetFrame->Leegmaken();
    SourceFrame->Leegmaken();
    // Leegmaken doesn't touch this id, so without this line it would keep the former pupil until
    // page 1 is entered again.
    SourceFrame->FTargetLLSelected = -1;
    SelectionFrame->Clear();
    SamenvattingFrame->CloseLog();
    ToonPagina(0);
    BNext->setDefaultAction(AVolgende);
    UpdateActions();
}

void TRemapLeerlingForm::BouwEnVoerUit(int flag)
{
    fExecuteJob = flag == 1;
    // If the preview got id 501, the merge finds 501 in fJobID, cleans what the preview left and
    // runs under the same id. After VorigeExecute or a reset the id is -1 and a new one is taken.
    if (fJobID <= 0) {
        fJobID = GetJobID();
    } else {
        CleanJob(cJobRemapLeerling, fJobID);
        // Cleaned when the screen closes, like a new one.
        AdoptJob(cJobRemapLeerling, fJobID);
    }
    TIDList adressen, inschrijvingen, loopbanen, osp, vwo;
    // Each list holds the items of both pupils, with the sign telling kept from dropped. Nodes of
    // other kinds are not sent.
    SelectionFrame->FillList(adressen, Remapllregels::nkAdres);
    SelectionFrame->FillList(inschrijvingen, Remapllregels::nkInschrijving);
    SelectionFrame->FillList(loopbanen, Remapllregels::nkLoopbaan);
    SelectionFrame->FillList(osp, Remapllregels::nkOspInschrijving);
    SelectionFrame->FillList(vwo, Remapllregels::nkVwoInschrijving);
    QStringList chips;
    CDSeID->Close();
    CDSeID->RefreshParam(S("LL_ID"), SelectionFrame->FTargetLLID);
    for (CDSeID->First(); !CDSeID->Eof(); CDSeID->Next())
        chips << CDSeID->FieldByName(S("LLE_CHIPNUMMER"))->AsString();
    CDSeID->Close();
    // Without rows the job gets "0" as chip list instead of an empty text.
    if (chips.isEmpty())
        chips << S("0");
    // The values carry no names, so their order is what identifies them: the pupil to keep, the
    // pupil to remove, the five lists, the flag and the chips.
    ExecuteJob(cJobRemapLeerling, fJobID,
               CreateJobData({SelectionFrame->FTargetLLID, SelectionFrame->FSourceLLID, adressen.GetAsString(),
                              inschrijvingen.GetAsString(), loopbanen.GetAsString(), osp.GetAsString(),
                              vwo.GetAsString(), flag, DelimitedText(chips)}));
}
