/*
 * Runs one questionnaire by keeping three datasets in step: the definition, its questions and one
 * answer row per question. The answer row the cursor is on decides which question the frame shows;
 * J_INTEGER2 in that row is the VDD_ID looked up among the questions. Leaving a question first
 * writes the frame into that row, then moves the cursor and loads the frame again, whether the
 * move comes from a button or from the tree. Edits stay in the client dataset until Bewaar applies
 * them, executes the job and records the completion time. CloseQuery decides what happens to edits
 * that are still unapplied when the window closes.
 */
#include "Frmpersoonvragenlijst.h"

#include "Frapersoontestvraag.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QScopeGuard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// PrepareJob and ExecuteJob both take this number, together with the same job id and the same pair
// of person test and definition ids; a change to one call has to be made in the other.
constexpr int cJobPersoneelEvaluatie = 258;
constexpr auto cDefinitieProvider = "DSPSelectTestDefinitie";
constexpr auto cVragenProvider = "DSPSelectTestDefinitieVragenlijst";
constexpr auto cAntwoordenProvider = "DSPPersoneeltestVragen";
constexpr auto cAfgelegdOpCommand = "DSPPersoneelTestUpdAfgelegdOp";
constexpr auto cReportName = "Resultaat";
constexpr auto cGeenVragen = "Er zijn geen rubrieken/vragen voorzien in deze test!\r\nDe test wordt beeindigd...";
constexpr auto cNietVerwerkt = "Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?";
// VD_FLAGS
constexpr int cVrijeNavigatie = 2;
constexpr int cGroepTonen = 4;
// Icons of the tree.
constexpr int cIconBeantwoord = 0;
constexpr int cIconVraag = 1;
constexpr int cIconRubriek = 2;
constexpr int cIconGroep = 3;

// An index outside the four constants, such as the -1 a new TTVItem starts with, gives an empty
// icon.
QIcon TreeIcon(int index)
{
    QStyle* style = QApplication::style();
    switch (index) {
    case cIconBeantwoord:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case cIconVraag:
        return style->standardIcon(QStyle::SP_FileIcon);
    case cIconRubriek:
        return style->standardIcon(QStyle::SP_DirIcon);
    case cIconGroep:
        return style->standardIcon(QStyle::SP_DirOpenIcon);
    default:
        return QIcon();
    }
}

// The number in brackets tells the places apart: 2 comes from MarkAnswered, 1 from showing a
// question or from picking one in the tree.
QString NietGevonden(int vddID, int plaats)
{
    return QStringLiteral("Vraag met ID=<%1>,\r\nniet gevonden in CDSTestVragen!!! (%2)").arg(vddID).arg(plaats);
}

} // namespace

// The index is kept next to the icon because NodeOfVraag reads it back as the kind of the node.
// Setting an icon directly with setIcon would leave the two out of step.
void TTVItem::SetImageIndex(int index)
{
    FImageIndex = index;
    setIcon(0, TreeIcon(index));
}

TPersoonVragenlijstForm::TPersoonVragenlijstForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Persoon Vragenlijst invullen"));
    FDefinitie = CreateClientDataSet(S(cDefinitieProvider), QStringLiteral("CDSTestDefinitie"));
    FDefinitie->SetReadOnly(true);
    FVragen = CreateClientDataSet(S(cVragenProvider), QStringLiteral("CDSTestVragen"));
    FVragen->SetReadOnly(true);
    FAntwoorden = CreateClientDataSet(S(cAntwoordenProvider), QStringLiteral("CDSAntwoorden"));
    FAntwoorden->SetIDField(QStringLiteral("J_ID"));
    // The answers stay with the screen until they are saved.
    FAntwoorden->SetAutoCommit(false);
    // Only the answers of the rows the job made are written.
    FAntwoorden->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FAntwoorden->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    SetMainDataSource(CreateDataSource(FAntwoorden));
    AddReportDef(S(cReportName), QString(), true);

    FTree = Named<QTreeWidget>(QStringLiteral("TVVragen"), this);
    FTree->setHeaderHidden(true);
    FTree->setItemsExpandable(false);
    FTree->setRootIsDecorated(false);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Expands a node again as soon as something collapses it, so that no question gets hidden
    // under its rubric or group.
    connect(FTree, &QTreeWidget::itemCollapsed, FTree, [](QTreeWidgetItem* item) { item->setExpanded(true); });
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, Guarded([this] { TreeSelectionChanged(); }));

    FFrame = new TPersoonTestVraagFrame(this);
    FFrame->SetPageCaption(TPersoonTestVraagFrame::pgMeerkeuze1, QStringLiteral("Meerkeuze; slechts 1 antwoord"));
    FFrame->SetPageCaption(TPersoonTestVraagFrame::pgMeerkeuzeN,
                           QStringLiteral("Meerkeuze; meerdere antwoorden mogelijk"));
    // The frame reports each change of the answer, because whether Volgende is enabled can depend
    // on the current question being answered.
    FFrame->OnAntwoordChanged = [this] { UpdateButtons(); };

    auto* buttons = new QHBoxLayout();
    FVorige = Basescreens::AddButton(this, buttons, QStringLiteral("< V&orige"), QStringLiteral("BVorige"));
    FVolgende = Basescreens::AddButton(this, buttons, QStringLiteral("Vo&lgende >"), QStringLiteral("BVolgende"));
    buttons->addStretch(1);
    FAfdruk = Named<QToolButton>(QStringLiteral("BAfdruk"), this);
    FAfdruk->setText(QStringLiteral("Af&druk"));
    FAfdruk->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FAfdruk);
    // The position in this list is passed to PrintAction as the kind of output (Printer 0,
    // Voorbeeld 1, PDF 2), so the order matters and not just the texts.
    const QStringList keuzes{QStringLiteral("Printer"), QStringLiteral("Voorbeeld"), QStringLiteral("PDF")};
    for (int i = 0; i < keuzes.size(); ++i) {
        QAction* action = menu->addAction(keuzes.at(i));
        action->setObjectName(QStringLiteral("AAfdruk") + keuzes.at(i));
        connect(action, &QAction::triggered, this, Guarded([this, i] { PrintAction(i, ReportName()); }));
    }
    FAfdruk->setMenu(menu);
    buttons->addWidget(FAfdruk);
    FBewaren = Basescreens::AddButton(this, buttons, QStringLiteral("Be&waren"), QStringLiteral("BBewaren"));
    FAnnuleren = Basescreens::AddButton(this, buttons, QStringLiteral("&Annuleren"), QStringLiteral("BAnnuleren"));
    connect(FVorige, &QPushButton::clicked, this, Guarded([this] { Verplaats([this] { FAntwoorden->Prior(); }); }));
    connect(FVolgende, &QPushButton::clicked, this, Guarded([this] { Verplaats([this] { FAntwoorden->Next(); }); }));
    connect(FBewaren, &QPushButton::clicked, this, Guarded([this] { BBewarenClick(); }));
    connect(FAnnuleren, &QPushButton::clicked, this, Guarded([this] { BAnnulerenClick(); }));

    auto* splitter = Named<QSplitter>(QStringLiteral("SplitterVragen"), Qt::Horizontal, this);
    splitter->addWidget(FTree);
    splitter->addWidget(FFrame);
    // The tree takes a third of the width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(900, 560);
    splitter->setSizes({300, 600});
    // No dataset is open yet, so this first call disables the buttons until FormShow has loaded
    // the rows.
    UpdateButtons();
}

TPersoonVragenlijstForm::~TPersoonVragenlijstForm() = default;

QString TPersoonVragenlijstForm::ReportName()
{
    return S(cReportName);
}

void TPersoonVragenlijstForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A widget can receive more than one show event, for instance after being hidden and shown
    // again. Loading a second time would prepare the job again and fetch the answer rows anew over
    // edits that are not saved.
    if (FShown)
        return;
    FShown = true;
    RunUserAction([this] { FormShow(); });
}

// Loads in a fixed order: definition, questions, job, answers, tree. The opener's fields must be
// set before the window is first shown, since they are read here. Without questions it stops
// before a job id is requested.
void TPersoonVragenlijstForm::FormShow()
{
    FDefinitie->RefreshParam(QStringLiteral("VD_ID"), iTestdefinitieID);
    SetCaption(Sysutils::Format(QStringLiteral("Eval %s van vragenlijst [%s]"),
                                {bAlleenLezen ? QStringLiteral("Bekijken") : QStringLiteral("Ingeven"),
                                 FDefinitie->FieldByName(QStringLiteral("VD_CODE"))->AsString()}));
    // The two bits are independent: a VD_FLAGS of 6 (2 + 4) gives free navigation and group nodes,
    // 4 gives group nodes with the fixed order, and 0 gives neither.
    const int flags = FDefinitie->FieldByName(QStringLiteral("VD_FLAGS"))->AsInteger();
    bRandomAccess = (flags & cVrijeNavigatie) != 0;
    bShowGroep = (flags & cGroepTonen) != 0;
    FVragen->RefreshParam(QStringLiteral("VD_ID"), iTestdefinitieID);
    if (FVragen->IsEmpty()) {
        Beeindigen();
        return;
    }
    // A job id that was already filled in is kept; only -1 asks for a new one.
    if (iJobID == -1)
        iJobID = GetJobID();
    // The job must be prepared before the answers are fetched, because it makes the rows that the
    // next refresh reads by JobID.
    PrepareJob(cJobPersoneelEvaluatie, iJobID, CreateJobData({iPersoonTestID, iTestdefinitieID}));
    FAntwoorden->RefreshParam(QStringLiteral("JobID"), iJobID);
    if (FAntwoorden->IsEmpty()) {
        Beeindigen();
        return;
    }
    // Hiding the tree does not make it optional: it is still built, and the code that marks and
    // selects nodes works on it in the same way.
    FTree->setVisible(bAlleenLezen || bRandomAccess);
    BuildTree();
    // Needs the nodes from BuildTree, and leaves FVragen on the last question it looked up.
    // ShowVraagWithID below puts that dataset back on the question being shown.
    MarkAnswered();
    FAntwoorden->First();
    // The tree starts on the first question, as after moving.
    bNextPrevious = true;
    const auto done = qScopeGuard([this] { bNextPrevious = false; });
    ShowVraagWithID(FAntwoorden->FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger());
    UpdateButtons();
}

// Called from within the first showing when there are no questions or no answer rows. The flag
// lets CloseQuery pass without asking anything. With the form as context of the timer, the call is
// dropped if the form is destroyed first.
void TPersoonVragenlijstForm::Beeindigen()
{
    Qumodlg::MessageDlg(S(cGeenVragen), mtWarning, {mbOK});
    FSluitenZonderVraag = true;
    // Closed once the showing is done.
    QTimer::singleShot(0, this, [this] { SetModalResult(mrCancel); });
}

// Makes the tree in one pass over the questions, so it relies on their order: a rubric row has to
// come before its questions, and questions of one group have to be adjacent. FTreeUpdating keeps
// selection signals during the rebuild from being taken as a move by the user.
void TPersoonVragenlijstForm::BuildTree()
{
    FTreeUpdating = true;
    const auto done = qScopeGuard([this] { FTreeUpdating = false; });
    FTree->clear();
    TTVItem* rubriek = nullptr;
    TTVItem* groep = nullptr;
    const TBookmark plaats = FVragen->GetBookmark();
    FVragen->DisableControls();
    for (FVragen->First(); !FVragen->Eof(); FVragen->Next()) {
        const int id = FVragen->FieldByName(QStringLiteral("VDD_ID"))->AsInteger();
        const QString tekst = FVragen->FieldByName(QStringLiteral("VDD_CODE"))->AsString() + QLatin1Char(' ')
                              + FVragen->FieldByName(QStringLiteral("VDD_OMSCHRIJVING"))->AsString();
        // A row with VDD_VRAAG 0 is a rubric. It ends the running group, so the same group name
        // under the next rubric gets a node of its own.
        if (FVragen->FieldByName(QStringLiteral("VDD_VRAAG"))->AsInteger() == 0) {
            rubriek = new TTVItem(id);
            rubriek->setText(0, tekst);
            rubriek->SetImageIndex(cIconRubriek);
            // Without the selectable flag a rubric is enabled but cannot be selected; group nodes
            // get the same flags.
            rubriek->setFlags(Qt::ItemIsEnabled);
            FTree->addTopLevelItem(rubriek);
            groep = nullptr;
            sGroep.clear();
            continue;
        }
        QTreeWidgetItem* ouder = rubriek;
        if (bShowGroep) {
            const QString naam = FVragen->FieldByName(QStringLiteral("VDD_GROEP"))->AsString();
            // A group node is made when the name changes. Within one rubric, questions with the
            // groups X, X, empty, X give a node X with two questions, then a question directly
            // under the rubric, then a second node X with the last one.
            if (naam != sGroep) {
                sGroep = naam;
                groep = nullptr;
                if (!naam.isEmpty()) {
                    groep = new TTVItem(-1);
                    groep->setText(0, naam);
                    groep->SetImageIndex(cIconGroep);
                    groep->setFlags(Qt::ItemIsEnabled);
                    if (rubriek)
                        rubriek->addChild(groep);
                    else
                        FTree->addTopLevelItem(groep);
                }
            }
            if (groep)
                ouder = groep;
        }
        auto* vraag = new TTVItem(id);
        vraag->setText(0, tekst);
        vraag->SetImageIndex(cIconVraag);
        // Questions that come before the first rubric and have no group go to the top level.
        if (ouder)
            ouder->addChild(vraag);
        else
            FTree->addTopLevelItem(vraag);
    }
    FVragen->GotoBookmark(plaats);
    FVragen->EnableControls();
    FTree->expandAll();
}

// Searches the whole tree, hidden or not. The test on the icon index is needed because rubrics
// carry a VDD_ID too, and group nodes carry -1, which is also the value of FHuidigeVraag when no
// question is shown; without it, Verplaats could put a question icon on a group. The cast relies
// on the tree holding only TTVItem nodes.
TTVItem* TPersoonVragenlijstForm::NodeOfVraag(int vddID) const
{
    for (QTreeWidgetItemIterator it(FTree); *it; ++it) {
        auto* node = static_cast<TTVItem*>(*it);
        if (node->VDD_ID == vddID && node->ImageIndex() != cIconRubriek && node->ImageIndex() != cIconGroep)
            return node;
    }
    return nullptr;
}

// Sets the starting icons from the stored values, without the frame. After that, Verplaats updates
// the icon of a question when it is left, using the frame's own checks.
void TPersoonVragenlijstForm::MarkAnswered()
{
    const TBookmark plaats = FAntwoorden->GetBookmark();
    FAntwoorden->DisableControls();
    for (FAntwoorden->First(); !FAntwoorden->Eof(); FAntwoorden->Next()) {
        const int id = FAntwoorden->FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger();
        // An answer row whose question is not in the definition is reported and skipped; the other
        // rows are still marked.
        if (!FVragen->Locate(QStringLiteral("VDD_ID"), id)) {
            Qumodlg::QumoError(NietGevonden(id, 2));
            continue;
        }
        bool beantwoord = false;
        switch (FVragen->FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger()) {
        case 1:
        case 2:
            // AsInteger is compared with 0, so a stored 0 does not count as answered for the
            // choice types 1 and 2, whereas -1 is what the frame uses for no choice.
            beantwoord = FAntwoorden->FieldByName(QStringLiteral("J_INTEGER3"))->AsInteger() > 0;
            break;
        case 0:
        case 3:
            // Text of only spaces or line breaks counts as unanswered.
            beantwoord = !FAntwoorden->FieldByName(QStringLiteral("J_MEMO"))->AsString().trimmed().isEmpty();
            break;
        default:
            break;
        }
        if (TTVItem* node = NodeOfVraag(id); node && beantwoord)
            node->SetImageIndex(cIconBeantwoord);
    }
    FAntwoorden->GotoBookmark(plaats);
    FAntwoorden->EnableControls();
}

// Loads the frame for a question. FAntwoorden must already be on the row of that question, because
// the answer is read from the current row without a lookup; only FVragen is positioned here.
void TPersoonVragenlijstForm::ShowVraagWithID(int vddID)
{
    if (!FVragen->Locate(QStringLiteral("VDD_ID"), vddID)) {
        // With -1, GetDataFromFrame does nothing, so the answer that is still in the frame from an
        // earlier question cannot end up in the row of this one.
        FHuidigeVraag = -1;
        Qumodlg::QumoError(NietGevonden(vddID, 1));
        return;
    }
    FHuidigeVraag = vddID;
    FFrame->sVraag = FVragen->FieldByName(QStringLiteral("VDD_OMSCHRIJVING"))->AsString();
    FFrame->iTypeVraag = FVragen->FieldByName(QStringLiteral("VDD_TYPEVRAAG"))->AsInteger();
    FFrame->sDetails = Frapersoontestvraag::Regels(FVragen->FieldByName(QStringLiteral("VDD_LIJST"))->AsString());
    FFrame->iTekstBij = FVragen->FieldByName(QStringLiteral("VDD_FLAGS"))->AsInteger();
    FFrame->bVerplicht = FVragen->FieldByName(QStringLiteral("VDD_VERPLICHT"))->AsString() == QLatin1String("+");
    FFrame->bAlleenLezen = bAlleenLezen;
    FFrame->sAntwoordTekst = FAntwoorden->FieldByName(QStringLiteral("J_MEMO"))->AsString();
    TField* antwoord = FAntwoorden->FieldByName(QStringLiteral("J_INTEGER3"));
    // A null answer becomes -1 so the frame can tell it from a stored 0. GetDataFromFrame turns -1
    // back into null.
    FFrame->iAntwoordInteger = antwoord->IsNull() ? -1 : antwoord->AsInteger();
    FFrame->Load(true);
    // Only set while moving or starting up. The tree then follows the question, and FTreeUpdating
    // keeps that selection from starting another move.
    if (bNextPrevious) {
        FTreeUpdating = true;
        const auto done = qScopeGuard([this] { FTreeUpdating = false; });
        if (TTVItem* node = NodeOfVraag(vddID))
            FTree->setCurrentItem(node);
    }
}

// Judges the answer in the frame, not the one in the dataset, so it only holds for the question
// being shown and must be called before another one is loaded. An unknown question type counts as
// unanswered.
bool TPersoonVragenlijstForm::Beantwoord() const
{
    switch (FFrame->iTypeVraag) {
    case 0:
        return FFrame->CheckAntwoordTekstOK();
    case 1:
    case 2:
        return FFrame->CheckAntwoordIntegerOK();
    case 3:
        return FFrame->CheckAntwoordDeelOK();
    default:
        return false;
    }
}

// Writes to whichever answer row is current, so it has to run before the cursor moves. The post
// stays local; it only raises the change count that Bewaar and CloseQuery look at.
void TPersoonVragenlijstForm::GetDataFromFrame()
{
    if (FHuidigeVraag < 0 || !FAntwoorden->Active() || FAntwoorden->IsEmpty())
        return;
    FFrame->Save();
    TField* integer = FAntwoorden->FieldByName(QStringLiteral("J_INTEGER3"));
    TField* memo = FAntwoorden->FieldByName(QStringLiteral("J_MEMO"));
    // Starts from the stored value, so the text types 0 and 3 leave J_INTEGER3 as it is.
    QVariant nieuwInteger = integer->Value();
    QVariant nieuwMemo;
    switch (FFrame->iTypeVraag) {
    case 1:
    case 2:
        nieuwInteger = FFrame->iAntwoordInteger == -1 ? QVariant() : QVariant(FFrame->iAntwoordInteger);
        nieuwMemo = FFrame->sAntwoordTekst;
        break;
    case 0:
    case 3:
        nieuwMemo = FFrame->sAntwoordTekst;
        break;
    default:
        Qumodlg::QumoError(QStringLiteral("GetDataFromFrame\r\nFoutieve waarde <%1>\r\nvoor VDD_TYPEVRAAG.AsInteger")
                               .arg(FFrame->iTypeVraag));
        return;
    }
    // An answer the user left as it was changes nothing.
    const bool zelfdeInteger = integer->IsNull() == nieuwInteger.isNull()
                               && (nieuwInteger.isNull() || integer->AsInteger() == nieuwInteger.toInt());
    if (zelfdeInteger && memo->AsString() == nieuwMemo.toString())
        return;
    FAntwoorden->Edit();
    if (nieuwInteger.isNull())
        integer->Clear();
    else
        integer->SetAsInteger(nieuwInteger.toInt());
    // An emptied text is stored as null, not as an empty string.
    if (nieuwMemo.toString().isEmpty())
        memo->Clear();
    else
        memo->SetAsString(nieuwMemo.toString());
    FAntwoorden->Post();
}

// The common path of both buttons and the tree. The old answer is stored and its icon set while
// the frame and the cursor are still on the old question; only then does the move run, and the
// frame is loaded from the row it ends on. When viewing, the answers and icons are left alone.
void TPersoonVragenlijstForm::Verplaats(const std::function<void()>& move)
{
    if (!bAlleenLezen) {
        GetDataFromFrame();
        if (TTVItem* node = NodeOfVraag(FHuidigeVraag))
            node->SetImageIndex(Beantwoord() ? cIconBeantwoord : cIconVraag);
    }
    move();
    bNextPrevious = true;
    const auto done = qScopeGuard([this] { bNextPrevious = false; });
    ShowVraagWithID(FAntwoorden->FieldByName(QStringLiteral("J_INTEGER2"))->AsInteger());
    UpdateButtons();
}

void TPersoonVragenlijstForm::TreeSelectionChanged()
{
    if (FTreeUpdating || !FAntwoorden->Active())
        return;
    auto* node = static_cast<TTVItem*>(FTree->currentItem());
    // Ignores group nodes (-1) and the question already on screen, which needs no storing or
    // reloading.
    if (!node || node->VDD_ID < 0 || node->VDD_ID == FHuidigeVraag)
        return;
    const int id = node->VDD_ID;
    Verplaats([this, id] {
        if (!FAntwoorden->Locate(QStringLiteral("J_INTEGER2"), id))
            Qumodlg::QumoError(NietGevonden(id, 1));
    });
}

// Sets all buttons from the cursor position, the mode and the answer in the frame. With five rows
// in fixed order and a mandatory question on row 3, Volgende waits for an answer and Bewaren and
// Afdruk are off. On row 5 Volgende is off, Afdruk is on, and Bewaren is on if bBewaarResultaat is
// set.
void TPersoonVragenlijstForm::UpdateButtons()
{
    const bool rijen = FAntwoorden->Active() && !FAntwoorden->IsEmpty();
    const bool laatste = rijen && FAntwoorden->RecNo() == FAntwoorden->RecordCount();
    // Free navigation (the definition's VD_FLAGS) lets a question be left
    // unanswered and printed; the question's own VDD_FLAGS only says which
    // answers ask for explanation.
    const bool verder = bAlleenLezen || bRandomAccess || !FFrame->bVerplicht || Beantwoord();
    FVorige->setEnabled(rijen && FAntwoorden->RecNo() > 1);
    FVolgende->setEnabled(rijen && !laatste && verder);
    // When viewing, the button is gone; in a window that saves nothing it stays visible but
    // disabled.
    FBewaren->setVisible(!bAlleenLezen);
    FBewaren->setEnabled(bBewaarResultaat && FDefinitie->Active() && FVragen->Active() && FAntwoorden->Active()
                         && (bRandomAccess || laatste));
    FAnnuleren->setEnabled(rijen);
    FAfdruk->setEnabled(rijen && (bAlleenLezen || bRandomAccess || laatste));
}

// The steps build on each other: the last answer goes from the frame into its row, the rows go to
// the server, the job processes them, and only then is the completion time set. An error in one
// step raises an exception, so the later ones do not run. Without changes nothing is sent and the
// completion time stays as it was.
void TPersoonVragenlijstForm::Bewaar()
{
    if (!bAlleenLezen)
        GetDataFromFrame();
    if (!bBewaarResultaat || FAntwoorden->ChangeCount() == 0)
        return;
    // No errors are tolerated; the message of the first one is shown to the user.
    if (FAntwoorden->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(FAntwoorden->LastApplyErrors().value(0).Message);
    const QString result =
        ExecuteJob(cJobPersoneelEvaluatie, iJobID, CreateJobData({iPersoonTestID, iTestdefinitieID}));
    // The job reports failure by returning a text; an empty result means it succeeded.
    if (!result.isEmpty())
        Qumoutils::RaiseClientError(result);
    GetConnection()->Server().ExecuteCommand(
        S(cAfgelegdOpCommand),
        {{QStringLiteral("PET_ID"), iPersoonTestID},
         {QStringLiteral("PET_AFGELEGDOP"), QDateTime::currentDateTime()}});
}

void TPersoonVragenlijstForm::BBewarenClick()
{
    // Must come before the flag is set: if saving raises an error, the window stays open and
    // CloseQuery still guards the answers.
    Bewaar();
    FSluitenZonderVraag = true;
    SetModalResult(mrOk);
}

void TPersoonVragenlijstForm::BAnnulerenClick()
{
    // Cancelling drops the changes without the question that closing the window in another way
    // would ask.
    FSluitenZonderVraag = true;
    SetModalResult(mrCancel);
}

// Decides whether the window may close: cqDiscard lets it go, cqCancel keeps it open. It is also
// reached after the buttons, which have set FSluitenZonderVraag because the decision was already
// made there.
TCloseQueryResult TPersoonVragenlijstForm::CloseQuery()
{
    if (FSluitenZonderVraag)
        return TCloseQueryResult::cqDiscard;
    // The answer on screen is not in the dataset until the user moves on, so it is stored first;
    // otherwise a change to just this question would be missed by the count below.
    if (!bAlleenLezen)
        RunUserAction([this] { GetDataFromFrame(); });
    if (!bBewaarResultaat || !FAntwoorden->Active() || FAntwoorden->ChangeCount() == 0)
        return TCloseQueryResult::cqDiscard;
    // Any reply other than yes closes the window and drops the answers.
    if (Qumodlg::QumoQuestion(S(cNietVerwerkt)) != mrYes)
        return TCloseQueryResult::cqDiscard;
    // A save that fails keeps the screen open with the answers.
    return RunUserAction([this] { Bewaar(); }) ? TCloseQueryResult::cqDiscard : TCloseQueryResult::cqCancel;
}

// The report form comes from the definition itself (VD_FORMULIER), so it can differ per
// questionnaire. Other report names, or a definition that is not loaded yet, go to the base class.
QString TPersoonVragenlijstForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cReportName), Qt::CaseInsensitive) != 0 || !FDefinitie->Active())
        return TQumoDBForm::GetReportFileName(reportName);
    return Basescreens::ReportFileOrShipped(FDefinitie->FieldByName(QStringLiteral("VD_FORMULIER"))->AsString());
}

// The job id is -1 until FormShow has obtained one, so these lines only identify the rows on
// screen after the first showing.
void TPersoonVragenlijstForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, QStringLiteral("PET_ID"), QString::number(iPersoonTestID));
    TDMQumo::SetParamLine(params, QStringLiteral("JobID"), QString::number(iJobID));
    TDMQumo::SetParamLine(params, QStringLiteral("IS_ID"), QString::number(iInstellingID));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The answers are already the main data source of the form; these two are what the report needs
// besides them.
QList<TDataSet*> TPersoonVragenlijstForm::ExtraReportDataSets() const
{
    return {FDefinitie, FVragen};
}

namespace Frmpersoonvragenlijst {

void OpenTest(TQumoForm& owner, QPointer<TPersoonVragenlijstForm>& venster, int vdID,
              const std::function<TPersoonVragenlijstForm*(QWidget*)>& maak)
{
    // A window that is already open keeps its own definition; vdID is not applied to it.
    if (venster) {
        venster->show();
        venster->raise();
        return;
    }
    // The result is used without a check, so maak must return a window. Passing the owner as
    // parent ties its lifetime to the owner, and Qt::Window still makes it a separate window.
    TPersoonVragenlijstForm* form = maak(&owner);
    // Closing destroys the form, which resets the QPointer in venster to null, so the next call
    // makes a new window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::Window);
    // The connection and the fields are set before show, since the first showing starts the
    // loading at once and reads them.
    form->SetConnection(owner.GetConnection());
    form->iInstellingID = -1;
    form->iTestdefinitieID = vdID;
    form->iPersoonTestID = -1;
    form->bAlleenLezen = false;
    form->bBewaarResultaat = false;
    form->InitializeForm();
    venster = form;
    form->show();
}

} // namespace Frmpersoonvragenlijst
