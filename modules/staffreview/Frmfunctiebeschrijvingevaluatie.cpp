/*
 * Shows questions in a tree grouped by section and records for a question one choice from a scale
 * plus an explanatory text. FormShow loads the scale, the questions and the stored evaluations, in
 * that order, and then builds the tree. Moving to another question runs BewaarItem before
 * ToonItem, so the editors are posted to FEvaluaties before they are refilled. Posted rows wait
 * there as changes until ApplyUpdates, which the save button and CloseQuery call. FLaden marks the
 * form's own edits so that signal handlers ignore them, while FGewijzigd marks input not yet
 * posted. The quick-fill dialog only collects a choice and section names, which SnelInvullen
 * writes to the matching sections.
 */
#include "Frmfunctiebeschrijvingevaluatie.h"

#include "Recordkeys.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dmqumo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cSchaalProvider = "ParmDropDown";
constexpr auto cSchaalType = "FBER";
constexpr auto cVragenProvider = "DSPSelectFBVragenlijst";
constexpr auto cEvaluatiesProvider = "DSPFBEvaluatieVragen";
constexpr auto cResultaatProvider = "DSPFBEvaluatieResultaat";
constexpr auto cReportFile = "FBEvaluatieResultaat.arf";
constexpr auto cGeenVragen =
    "Er zijn geen secties/vragen voorzien voor deze evaluatie!\r\nDe evaluatie wordt beeindigd...";
constexpr auto cNietVerwerkt = "Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog bewaren?";

// Holds the DUD_ID of a question node, or -1 on a section node, which has no question of its own.
constexpr int RolItem = Qt::UserRole;
// Holds the image number next to the icon, because the number cannot be read back from a drawn
// QIcon.
constexpr int RolImage = Qt::UserRole + 1;

// The tree's pictures: a section, an item not assessed, and one colour per
// assessment image (10 and up); image 0 shows none.
QIcon Icoon(QWidget* widget, int image)
{
    if (image == Opvolgingregels::ImageSectie)
        return widget->style()->standardIcon(QStyle::SP_DirIcon);
    if (image < Opvolgingregels::ImageNietBeoordeeld)
        return {};
    static const QColor kleuren[] = {QColor(0x9e, 0x9e, 0x9e), QColor(0x60, 0x7d, 0x8b), QColor(0x2e, 0x7d, 0x32),
                                     QColor(0xf9, 0xa8, 0x25), QColor(0xc6, 0x28, 0x28), QColor(0x15, 0x65, 0xc0),
                                     QColor(0x6a, 0x1b, 0x9a)};
    // Entry 0 is the colour for not assessed; assessed images cycle through entries 1 to 6.
    // ImageBeoordeeld itself gives 1 + 0 = 1, and ImageBeoordeeld + 7 gives 1 + 7 % 6 = 2, so the
    // index stays inside the seven colours when the scale has more than six images.
    const int index = image == Opvolgingregels::ImageNietBeoordeeld ? 0 : 1 + (image - Opvolgingregels::ImageBeoordeeld) % 6;
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kleuren[index]);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(pixmap);
}

// The owner becomes the Qt parent and so deletes the button; the layout only positions it.
QPushButton* Knop(QWidget* owner, QBoxLayout* layout, const char* caption, const char* name)
{
    auto* knop = Named<QPushButton>(S(name), S(caption), owner);
    layout->addWidget(knop);
    return knop;
}

} // namespace

TFunctieBeschrijvingEvaluatieForm::TFunctieBeschrijvingEvaluatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Eval Evaluatie functiebeschrijving"));
    SetTabCaption(S("Vragenlijst bekijken/invullen"));
    SetGroup(S("Personeel"));

    FSchaal = CreateClientDataSet(S(cSchaalProvider), S("CDSSchaal"));
    FSchaal->ParamByName(S("P_TYPE"))->SetValue(S(cSchaalType));
    FSchaal->SetReadOnly(true);
    // The rows are later read in P_CODE order, and FCodes is filled in that same order.
    FSchaal->Sort(S("P_CODE"));
    FVragen = CreateClientDataSet(S(cVragenProvider), S("CDSVragen"));
    FVragen->SetReadOnly(true);
    FEvaluaties = CreateClientDataSet(S(cEvaluatiesProvider), S("CDSEvaluaties"));
    Recordkeys::SetKeyAndStamp(FEvaluaties, "FBE_");
    // Posting must not send anything by itself: BewaarItem posts on each move between questions,
    // and the user decides on saving later through BewarenClick or CloseQuery.
    FEvaluaties->SetAutoCommit(false);
    FResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    FResultaat->SetReadOnly(true);
    AddUnlistedReportDef(S(ReportName), S(cReportFile));

    FTree = Named<QTreeWidget>(S("TVVragen"), this);
    FTree->setHeaderHidden(true);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // This signal also fires when code changes the selection; BoomGekozen filters those cases out
    // through FLaden.
    connect(FTree, &QTreeWidget::itemSelectionChanged, this, Guarded([this] { BoomGekozen(); }));

    FSectie = Named<QLabel>(S("LSectie"), this);
    FSectie->setWordWrap(true);
    FCode = Named<QLabel>(S("LCode"), this);
    FOmschrijving = Named<QLabel>(S("LOmschrijving"), this);
    FOmschrijving->setWordWrap(true);
    auto* item = new QWidget(this);
    auto* itemLayout = new QFormLayout(item);
    itemLayout->addRow(S("Sectie :"), FSectie);
    itemLayout->addRow(S("Code :"), FCode);
    itemLayout->addRow(S("Omschrijving :"), FOmschrijving);

    FKeuzes = Named<QListWidget>(S("LBAntwoorden"), this);
    // itemChanged fires for changes made by code too. When choice 0 is ticked and the user ticks
    // choice 2, the loop unticks 0, which enters this handler again and returns at once on FLaden.
    // Unticking the only ticked row is allowed and leaves the question without a choice.
    connect(FKeuzes, &QListWidget::itemChanged, this, [this](QListWidgetItem* gewijzigd) {
        if (FLaden)
            return;
        FLaden = true;
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        // One choice at a time.
        if (gewijzigd->checkState() == Qt::Checked)
            for (int i = 0; i < FKeuzes->count(); ++i)
                if (FKeuzes->item(i) != gewijzigd)
                    FKeuzes->item(i)->setCheckState(Qt::Unchecked);
        FGewijzigd = true;
        UpdateButtons();
    });
    FDuiding = Named<QPlainTextEdit>(S("MDuiding"), this);
    // ToonItem clears and fills this editor, which also emits textChanged; without the FLaden test
    // merely showing a question would count as a change.
    connect(FDuiding, &QPlainTextEdit::textChanged, this, [this] {
        if (FLaden)
            return;
        FGewijzigd = true;
        UpdateButtons();
    });
    auto* duiding = new QWidget(this);
    auto* duidingLayout = new QVBoxLayout(duiding);
    duidingLayout->setContentsMargins(0, 0, 0, 0);
    auto* duidingLabel = new QLabel(S("D&uiding :"), duiding);
    duidingLabel->setBuddy(FDuiding);
    duidingLayout->addWidget(duidingLabel);
    duidingLayout->addWidget(FDuiding);

    // The explanation takes half of the answer area, the item panel a
    // quarter of the whole.
    auto* antwoord = Named<QSplitter>(S("SplitterAntwoord"), Qt::Vertical, this);
    antwoord->addWidget(FKeuzes);
    antwoord->addWidget(duiding);
    antwoord->setStretchFactor(0, 1);
    antwoord->setStretchFactor(1, 1);
    auto* rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(item);
    rechts->addWidget(antwoord);
    rechts->setStretchFactor(0, 1);
    rechts->setStretchFactor(1, 3);
    auto* splitter = Named<QSplitter>(S("SplitterVragen"), Qt::Horizontal, this);
    splitter->addWidget(FTree);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);

    auto* knoppen = new QHBoxLayout;
    FVorige = Knop(this, knoppen, "< V&orige", "BVorige");
    FVolgende = Knop(this, knoppen, "Vo&lgende >", "BVolgende");
    knoppen->addStretch(1);
    FSnel = Knop(this, knoppen, "Snel invullen...", "BSnelInvullen");
    FSnel->setToolTip(S("Snel invullen van antwoord per sectie(s)"));
    FAfdruk = Named<QToolButton>(S("BAfdruk"), this);
    FAfdruk->setText(S("Af&druk"));
    FAfdruk->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FAfdruk);
    const QStringList modes{S("Printer"), S("Voorbeeld"), S("PDF")};
    // The position in modes is passed on as the print mode, so the order of the three captions
    // matters and not just their text.
    for (int i = 0; i < modes.size(); ++i) {
        QAction* action = menu->addAction(modes.at(i));
        action->setObjectName(S("AAfdruk") + modes.at(i));
        connect(action, &QAction::triggered, this, Guarded([this, i] { PrintAction(i, S(ReportName)); }));
    }
    FAfdruk->setMenu(menu);
    knoppen->addWidget(FAfdruk);
    FBewaren = Knop(this, knoppen, "Be&waren", "BBewaren");
    FAnnuleren = Knop(this, knoppen, "&Annuleren", "BAnnuleren");
    connect(FVorige, &QPushButton::clicked, this, Guarded([this] { GaNaar(-1); }));
    connect(FVolgende, &QPushButton::clicked, this, Guarded([this] { GaNaar(1); }));
    connect(FSnel, &QPushButton::clicked, this, Guarded([this] { SnelInvullenClick(); }));
    connect(FBewaren, &QPushButton::clicked, this, Guarded([this] { BewarenClick(); }));
    // Only asks the form to close; what happens to pending answers is decided in CloseQuery.
    connect(FAnnuleren, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(knoppen);
    resize(900, 600);
    // The datasets are still closed here, so this starts with the buttons disabled until FormShow
    // has loaded the data.
    UpdateButtons();
}

void TFunctieBeschrijvingEvaluatieForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A show event comes again whenever the form is hidden and shown anew. Loading a second time
    // would reopen FEvaluaties and rebuild the tree in the middle of the user's work, so FormShow
    // runs for the first one only.
    if (FShown)
        return;
    FShown = true;
    RunUserAction([this] { FormShow(); });
}

bool TFunctieBeschrijvingEvaluatieForm::Open() const
{
    // Both datasets are needed: questions without opened evaluations could be shown but not
    // stored.
    return FVragen->Active() && FEvaluaties->Active();
}

void TFunctieBeschrijvingEvaluatieForm::FormShow()
{
    FSchaal->Close();
    FSchaal->Open();
    // FCodes serves twice: BouwSchaal makes the list of choices from it, and ImageVan looks up the
    // picture of an evaluation in it.
    FCodes.clear();
    for (FSchaal->First(); !FSchaal->Eof(); FSchaal->Next())
        FCodes << Opvolgingregels::TSchaalCode{FSchaal->FieldByName(S("P_ID"))->AsInteger(),
                                               FSchaal->FieldByName(S("P_CODE"))->AsString(),
                                               FSchaal->FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                                               FSchaal->FieldByName(S("P_EXTRA"))->AsString()};
    // Without a usable scale the method stops before the questions and evaluations are opened.
    // Open() then stays false, which keeps navigation, quick fill, printing and saving disabled,
    // and CloseQuery lets the form go without a question.
    if (FCodes.isEmpty()) {
        Qumodlg::MessageDlg(S(Opvolgingregels::cGeenSchaal), mtError, {mbOK});
        return;
    }
    FKeuzeLijst = Opvolgingregels::BouwSchaal(FCodes);
    if (!FKeuzeLijst.Volledig()) {
        Qumodlg::MessageDlg(S(Opvolgingregels::cOnvolledigeSchaal), mtError, {mbOK});
        return;
    }
    {
        // Creating the rows and setting their check state emits itemChanged; the flag keeps that
        // from setting FGewijzigd. The scope guard resets it on an exception as well.
        FLaden = true;
        const auto klaar = qScopeGuard([this] { FLaden = false; });
        FKeuzes->clear();
        // Row i of FKeuzes belongs to FKeuzeLijst.IDs at i. BewaarItem, ToonItem and SnelInvullen
        // translate between row and id this way, so the rows must not be sorted or filtered
        // separately.
        for (const QString& keuze : std::as_const(FKeuzeLijst.Keuzes)) {
            auto* rij = new QListWidgetItem(keuze, FKeuzes);
            // Leaving out ItemIsSelectable means a row can be ticked but not highlighted, so the
            // tick is the only sign of a choice.
            rij->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            rij->setCheckState(Qt::Unchecked);
        }
    }

    FVragen->Close();
    FVragen->ParamByName(S("DU_ID"))->SetValue(iDUID);
    FVragen->Open();
    if (!FVragen->Active() || FVragen->IsEmpty()) {
        FVragen->Close();
        FEvaluaties->Close();
        Qumodlg::MessageDlg(S(cGeenVragen), mtWarning, {mbOK});
        // Tells CloseQuery to skip its question, as there is nothing to store.
        FSluitenZonderVraag = true;
        // FormShow runs from within showEvent, so closing is put off until control is back in the
        // event loop instead of closing a form that is still being shown.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    FEvaluaties->Close();
    FEvaluaties->ParamByName(S("EV_ID"))->SetValue(iEVID);
    FEvaluaties->Open();
    // Needs both datasets open, since it walks through FVragen and looks up each question in
    // FEvaluaties.
    BouwBoom();
    if (!FItems.isEmpty())
        ToonItem(FItems.first(), true);
    UpdateButtons();
}

void TFunctieBeschrijvingEvaluatieForm::BouwBoom()
{
    // Clearing the tree can change the selection; the flag keeps BoomGekozen from storing or
    // showing anything meanwhile.
    FLaden = true;
    const auto klaar = qScopeGuard([this] { FLaden = false; });
    FTree->clear();
    FItems.clear();
    // clear() deletes the nodes, so FItems and FHuidig would otherwise keep pointing at freed
    // memory.
    FHuidig = nullptr;
    QTreeWidgetItem* sectie = nullptr;
    QString vorige;
    bool eerste = true;
    for (FVragen->First(); !FVragen->Eof(); FVragen->Next()) {
        const QString code = FVragen->FieldByName(S("DUD_SECTIE_CODE"))->AsString();
        // A new section starts when the code differs from that of the row before, so the grouping
        // depends on the row order: codes A, A, B give two sections, while A, B, A would give
        // three. The eerste flag covers a first row with an empty code, which equals the initial
        // vorige and would otherwise leave sectie null.
        if (eerste || code != vorige) {
            sectie = new QTreeWidgetItem(FTree);
            sectie->setText(0, FVragen->FieldByName(S("DUD_SECTIE_OMSCHR"))->AsString());
            sectie->setData(0, RolItem, -1);
            // Not selectable, so a click on a section does not leave the current question.
            sectie->setFlags(Qt::ItemIsEnabled);
            ZetImage(sectie, Opvolgingregels::ImageSectie);
            sectie->setExpanded(true);
            vorige = code;
            eerste = false;
        }
        auto* node = new QTreeWidgetItem(sectie);
        node->setText(0, FVragen->FieldByName(S("DUD_CODE"))->AsString() + u' '
                             + FVragen->FieldByName(S("DUD_OMSCHRIJVING"))->AsString());
        const int dud = FVragen->FieldByName(S("DUD_ID"))->AsInteger();
        node->setData(0, RolItem, dud);
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Locate also moves FEvaluaties to the row found, and the next line reads the evaluation
        // from that row; hence it is read only when the lookup succeeded.
        const bool beoordeeld = FEvaluaties->Locate(S("FBE_FUNCTIEDETAIL_FK"), dud);
        ZetImage(node, beoordeeld ? ImageVan(FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->AsInteger())
                                  : Opvolgingregels::ImageNietBeoordeeld);
        // A flat list in dataset order, across the sections, which lets GaNaar step from the last
        // question of one section to the first of the next.
        FItems << node;
    }
    FTree->expandAll();
}

int TFunctieBeschrijvingEvaluatieForm::ImageVan(int evaluatieID) const
{
    return Opvolgingregels::AfbeeldingVan(FCodes, evaluatieID);
}

void TFunctieBeschrijvingEvaluatieForm::ZetImage(QTreeWidgetItem* node, int image)
{
    // The number and the icon are set together here so that ImageIndex reports what the tree
    // displays.
    node->setData(0, RolImage, image);
    node->setIcon(0, Icoon(this, image));
}

int TFunctieBeschrijvingEvaluatieForm::ImageIndex(const QTreeWidgetItem* node)
{
    // Gives -1 for a null node, and otherwise the number ZetImage stored.
    return node ? node->data(0, RolImage).toInt() : -1;
}

QTreeWidgetItem* TFunctieBeschrijvingEvaluatieForm::NodeOfItem(int dudID) const
{
    // Searches the question nodes only, so the -1 of a section can never match; a DUD_ID that is
    // not in the tree gives nullptr.
    for (QTreeWidgetItem* node : FItems)
        if (node->data(0, RolItem).toInt() == dudID)
            return node;
    return nullptr;
}

void TFunctieBeschrijvingEvaluatieForm::KiesAntwoord(int index)
{
    // Unticks the others before ticking the new row. An index outside the list, such as -1,
    // therefore just clears the choice. Unless the caller sets FLaden, the change counts as user
    // input in the itemChanged handler.
    for (int i = 0; i < FKeuzes->count(); ++i)
        if (i != index)
            FKeuzes->item(i)->setCheckState(Qt::Unchecked);
    if (index >= 0 && index < FKeuzes->count())
        FKeuzes->item(index)->setCheckState(Qt::Checked);
}

int TFunctieBeschrijvingEvaluatieForm::GekozenAntwoord() const
{
    // Returns the first ticked row, or -1 when none is ticked, which BewaarItem turns into LeegID.
    for (int i = 0; i < FKeuzes->count(); ++i)
        if (FKeuzes->item(i)->checkState() == Qt::Checked)
            return i;
    return -1;
}

void TFunctieBeschrijvingEvaluatieForm::ToonItem(QTreeWidgetItem* node, bool selecteer)
{
    // From here on BewaarItem writes to this node, so the input for the previous one must have
    // been stored before this method is called.
    FHuidig = node;
    FLaden = true;
    // Runs on the early return below too, so a question without a stored evaluation also starts
    // unmodified and with the right buttons. UpdateButtons comes last because it reads FGewijzigd.
    const auto klaar = qScopeGuard([this] {
        FLaden = false;
        FGewijzigd = false;
        UpdateButtons();
    });
    const int dud = node->data(0, RolItem).toInt();
    if (FVragen->Locate(S("DUD_ID"), dud)) {
        FSectie->setText(FVragen->FieldByName(S("DUD_SECTIE_OMSCHR"))->AsString());
        FCode->setText(FVragen->FieldByName(S("DUD_CODE"))->AsString());
        FOmschrijving->setText(FVragen->FieldByName(S("DUD_OMSCHRIJVING"))->AsString());
    }
    // Empties the editors before the lookup; otherwise a question without a stored evaluation
    // would show the answer of the previous one, and BewaarItem would then store it here.
    FDuiding->clear();
    for (int i = 0; i < FKeuzes->count(); ++i)
        FKeuzes->item(i)->setCheckState(Qt::Unchecked);
    // False when the user picked the node in the tree, where it is selected already; true when the
    // move comes from the buttons or from FormShow.
    if (selecteer)
        FTree->setCurrentItem(node);
    if (!FEvaluaties->Active() || !FEvaluaties->Locate(S("FBE_FUNCTIEDETAIL_FK"), dud))
        return;
    const int id = FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->AsInteger();
    // LeegID stands for a row without a choice, so nothing is ticked but its explanation is still
    // shown.
    if (id > 0 && id != FKeuzeLijst.LeegID) {
        // A negative index means that the stored id is not among the choices offered. The message
        // reports it, no row is ticked, and the explanation is filled in all the same.
        const int index = FKeuzeLijst.IndexVan(id);
        if (index < 0)
            Qumodlg::MessageDlg(S("Antwoord index error: \r\n-- Index(%1)\r\n-- MaxIndex(%2)")
                                    .arg(index)
                                    .arg(FKeuzes->count() - 1),
                                mtError, {mbOK});
        else
            FKeuzes->item(index)->setCheckState(Qt::Checked);
    }
    FDuiding->setPlainText(FEvaluaties->FieldByName(S("FBE_DUIDING"))->AsString());
}

void TFunctieBeschrijvingEvaluatieForm::BewaarItem()
{
    // Works on FHuidig and not on the tree selection, because in BoomGekozen the tree has already
    // moved to the new node while the editors still hold the old answer.
    if (!FEvaluaties->Active() || !FHuidig)
        return;
    const int dud = FHuidig->data(0, RolItem).toInt();
    const int keuze = GekozenAntwoord();
    // No ticked row is stored as LeegID. With row 2 ticked, the value is the id at position 2 of
    // IDs.
    const int evaluatie = keuze >= 0 ? FKeuzeLijst.IDs.at(keuze) : FKeuzeLijst.LeegID;
    const QString duiding = FDuiding->toPlainText();
    // Leaves FEvaluaties on the row found; the Delete and Edit below act on that row, so nothing
    // may move the cursor in between.
    const bool bewaard = FEvaluaties->Locate(S("FBE_FUNCTIEDETAIL_FK"), dud);
    // Compares the stored values with the entered ones and picks one of four actions. When no row
    // exists, -1 and an empty text stand in for the stored values, since the cursor is then on no
    // row of this question.
    const Opvolgingregels::TOpslag opslag = Opvolgingregels::Opslag(
        bewaard, bewaard ? FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->AsInteger() : -1,
        bewaard ? FEvaluaties->FieldByName(S("FBE_DUIDING"))->AsString() : QString(), evaluatie, duiding,
        FKeuzeLijst.LeegID);
    switch (opslag) {
    case Opvolgingregels::TOpslag::Niets:
        break;
    case Opvolgingregels::TOpslag::Verwijderen:
        FEvaluaties->Delete();
        ZetImage(FHuidig, Opvolgingregels::ImageNietBeoordeeld);
        break;
    case Opvolgingregels::TOpslag::Bewaren:
        FEvaluaties->Edit();
        FEvaluaties->FieldByName(S("FBE_DUIDING"))->SetAsString(duiding);
        FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->SetAsInteger(evaluatie);
        FEvaluaties->Post();
        ZetImage(FHuidig, ImageVan(evaluatie));
        break;
    case Opvolgingregels::TOpslag::Toevoegen:
        // A new row carries two links, to the question and to the evaluation of this form. Later
        // lookups find it by FBE_FUNCTIEDETAIL_FK, so a second visit to the question edits this
        // row instead of adding another.
        FEvaluaties->Append();
        FEvaluaties->FieldByName(S("FBE_DUIDING"))->SetAsString(duiding);
        FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->SetAsInteger(evaluatie);
        FEvaluaties->FieldByName(S("FBE_FLAGS"))->SetAsInteger(0);
        FEvaluaties->FieldByName(S("FBE_FUNCTIEDETAIL_FK"))->SetAsInteger(dud);
        FEvaluaties->FieldByName(S("FBE_PERSONEELEVALUATIE_FK"))->SetAsInteger(iEVID);
        FEvaluaties->Post();
        ZetImage(FHuidig, ImageVan(evaluatie));
        break;
    }
    // The input is now in the dataset; from here ChangeCount, not this flag, shows whether there
    // is something to save.
    FGewijzigd = false;
}

void TFunctieBeschrijvingEvaluatieForm::BoomGekozen()
{
    if (FLaden)
        return;
    const QList<QTreeWidgetItem*> gekozen = FTree->selectedItems();
    QTreeWidgetItem* node = gekozen.isEmpty() ? nullptr : gekozen.first();
    // Skips an empty selection, the question already shown and nodes that are not questions.
    // Reloading the current question would throw away input not yet posted.
    if (!node || node == FHuidig || !FItems.contains(node))
        return;
    // Must come before ToonItem, which replaces FHuidig and empties the editors.
    BewaarItem();
    ToonItem(node, false);
}

void TFunctieBeschrijvingEvaluatieForm::GaNaar(int stap)
{
    // With five questions and the last one current, 4 + 1 = 5 falls outside the list and nothing
    // happens; the same goes for 0 - 1 = -1 at the start.
    const int index = FItems.indexOf(FHuidig) + stap;
    if (!FEvaluaties->Active() || index < 0 || index >= FItems.size())
        return;
    BewaarItem();
    ToonItem(FItems.at(index), true);
}

void TFunctieBeschrijvingEvaluatieForm::BewarenClick()
{
    // Posts the question on screen first, so that its input takes part in the ChangeCount test
    // below.
    BewaarItem();
    if (FEvaluaties->State() == dsEdit || FEvaluaties->State() == dsInsert)
        FEvaluaties->Post();
    if (FEvaluaties->ChangeCount() > 0)
        FEvaluaties->ApplyUpdates(0);
    UpdateButtons();
}

TCloseQueryResult TFunctieBeschrijvingEvaluatieForm::CloseQuery()
{
    // An inactive FEvaluaties means loading stopped early, so there are no answers to ask about.
    if (FSluitenZonderVraag || !FEvaluaties->Active())
        return TCloseQueryResult::cqDiscard;
    // Posts the question on screen before counting, as otherwise input typed just before closing
    // would not lead to the question. Answering anything but yes leaves the changes unapplied, and
    // the form closes either way.
    RunUserAction([this] { BewaarItem(); });
    if (FEvaluaties->ChangeCount() > 0 && Qumodlg::QumoQuestion(S(cNietVerwerkt)) == mrYes)
        RunUserAction([this] { FEvaluaties->ApplyUpdates(0); });
    // Closing is always allowed.
    return TCloseQueryResult::cqDiscard;
}

void TFunctieBeschrijvingEvaluatieForm::SnelInvullenClick()
{
    if (!Open())
        return;
    QStringList secties;
    // Section captions in tree order. SnelInvullen later compares the chosen ones with the same
    // node texts.
    for (int i = 0; i < FTree->topLevelItemCount(); ++i)
        secties << FTree->topLevelItem(i)->text(0);
    // The dialog gets the same list of choices as FKeuzes, so its index can be used directly on
    // FKeuzeLijst.IDs.
    TFunctieEvalSnelInvullenDialog dialoog(FKeuzeLijst.Keuzes, secties, this);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    SnelInvullen(dialoog.Keuze(), dialoog.GekozenSecties());
}

void TFunctieBeschrijvingEvaluatieForm::SnelInvullen(int keuze, const QStringList& secties)
{
    // Also rejects the -1 that the dialog gives when its list has no current choice.
    if (!Open() || keuze < 0 || keuze >= FKeuzeLijst.IDs.size())
        return;
    const int id = FKeuzeLijst.IDs.at(keuze);
    for (int i = 0; i < FTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* sectie = FTree->topLevelItem(i);
        if (!secties.contains(sectie->text(0)))
            continue;
        for (int j = 0; j < sectie->childCount(); ++j) {
            QTreeWidgetItem* node = sectie->child(j);
            const int dud = node->data(0, RolItem).toInt();
            // An existing row gets only the new evaluation and keeps its explanation; a question
            // without a row gets a new one with an empty explanation. Earlier choices in the
            // chosen sections are overwritten.
            if (FEvaluaties->Locate(S("FBE_FUNCTIEDETAIL_FK"), dud)) {
                FEvaluaties->Edit();
                FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->SetAsInteger(id);
            } else {
                FEvaluaties->Append();
                FEvaluaties->FieldByName(S("FBE_DUIDING"))->SetAsString(QString());
                FEvaluaties->FieldByName(S("FBE_EVALUATIE_FKP"))->SetAsInteger(id);
                FEvaluaties->FieldByName(S("FBE_FLAGS"))->SetAsInteger(0);
                FEvaluaties->FieldByName(S("FBE_FUNCTIEDETAIL_FK"))->SetAsInteger(dud);
                FEvaluaties->FieldByName(S("FBE_PERSONEELEVALUATIE_FK"))->SetAsInteger(iEVID);
            }
            FEvaluaties->Post();
            // The ticks on screen must follow the stored value, or the next BewaarItem would read
            // the old tick and put it back. FLaden keeps this from counting as user input, and
            // text typed in the explanation is left alone.
            if (node == FHuidig) {
                FLaden = true;
                KiesAntwoord(keuze);
                FLaden = false;
            }
            ZetImage(node, ImageVan(id));
        }
    }
    UpdateButtons();
}

void TFunctieBeschrijvingEvaluatieForm::UpdateButtons()
{
    // Handlers connected in the constructor can call this before the buttons exist; FBewaren is
    // created after the other buttons that are used here, except FAnnuleren.
    if (!FBewaren)
        return;
    const bool open = Open();
    // With no current question this is -1, which disables both directions. Of three questions,
    // index 0 allows only next (0 < 2) and index 2 only previous.
    const int index = FItems.indexOf(FHuidig);
    FVorige->setEnabled(open && index > 0);
    FVolgende->setEnabled(open && index >= 0 && index < FItems.size() - 1);
    // ChangeCount covers rows already posted, FGewijzigd the input still in the editors.
    FBewaren->setEnabled(open && (FEvaluaties->ChangeCount() > 0 || FGewijzigd));
    FAnnuleren->setEnabled(FEvaluaties->Active() && !FEvaluaties->IsEmpty());
    FSnel->setEnabled(open);
    FAfdruk->setEnabled(open);
}

// --- printing

bool TFunctieBeschrijvingEvaluatieForm::DoBeforePrint(const QString& reportName)
{
    // Reopened for each print so that the rows fit the current ids. The base class continues only
    // after the data is there.
    FResultaat->Close();
    FResultaat->ParamByName(S("DU_ID"))->SetValue(iDUID);
    FResultaat->ParamByName(S("EV_ID"))->SetValue(iEVID);
    FResultaat->Open();
    return TQumoDBForm::DoBeforePrint(reportName);
}

QString TFunctieBeschrijvingEvaluatieForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // Comes before PrintManager() is asked for; if there is still no manager, the name from the
    // base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

void TFunctieBeschrijvingEvaluatieForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("IS_ID"), QString::number(iInstellingID));
    TDMQumo::SetParamLine(params, S("DU_ID"), QString::number(iDUID));
    TDMQumo::SetParamLine(params, S("EV_ID"), QString::number(iEVID));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TFunctieBeschrijvingEvaluatieForm::ExtraReportDataSets() const
{
    // Hands the report the dataset that DoBeforePrint has just opened.
    return {FResultaat};
}

// --- the quick fill

TFunctieEvalSnelInvullenDialog::TFunctieEvalSnelInvullenDialog(const QStringList& keuzes, const QStringList& secties,
                                                               QWidget* parent)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Snel invullen evaluatie functiebeschrijving"));
    auto* layout = new QVBoxLayout(this);
    FAntwoord = Named<QComboBox>(S("CBAntwoord"), this);
    FAntwoord->addItems(keuzes);
    // Without choices there is no current row, and Keuze() then returns -1.
    FAntwoord->setCurrentIndex(keuzes.isEmpty() ? -1 : 0);
    auto* antwoordLabel = new QLabel(S("A&ntwoord :"), this);
    antwoordLabel->setBuddy(FAntwoord);
    layout->addWidget(antwoordLabel);
    layout->addWidget(FAntwoord);
    FSecties = Named<QListWidget>(S("LBSecties"), this);
    for (const QString& sectie : secties) {
        auto* rij = new QListWidgetItem(sectie, FSecties);
        rij->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Starts with every section ticked, so accepting straight away fills the whole
        // questionnaire.
        rij->setCheckState(Qt::Checked);
    }
    auto* sectiesLabel = new QLabel(S("&Selecteer secties :"), this);
    sectiesLabel->setBuddy(FSecties);
    layout->addWidget(sectiesLabel);
    layout->addWidget(FSecties, 1);
    auto* keuzeKnoppen = new QHBoxLayout;
    auto* alles = Named<QPushButton>(S("BAlles"), S("A&lles"), this);
    alles->setEnabled(!secties.isEmpty());
    auto* niets = Named<QPushButton>(S("BNiets"), S("N&iets"), this);
    niets->setEnabled(!secties.isEmpty());
    connect(alles, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { Alles(true); }); });
    connect(niets, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { Alles(false); }); });
    keuzeKnoppen->addWidget(alles);
    keuzeKnoppen->addWidget(niets);
    keuzeKnoppen->addStretch(1);
    layout->addLayout(keuzeKnoppen);
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// The position in the list passed to the constructor, not an id; the form does the translation.
int TFunctieEvalSnelInvullenDialog::Keuze() const { return FAntwoord->currentIndex(); }

void TFunctieEvalSnelInvullenDialog::SetKeuze(int index) { FAntwoord->setCurrentIndex(index); }

// Returns captions instead of positions, in list order; the result is empty when nothing is
// ticked, and SnelInvullen then changes nothing.
QStringList TFunctieEvalSnelInvullenDialog::GekozenSecties() const
{
    QStringList secties;
    for (int i = 0; i < FSecties->count(); ++i)
        if (FSecties->item(i)->checkState() == Qt::Checked)
            secties << FSecties->item(i)->text();
    return secties;
}

void TFunctieEvalSnelInvullenDialog::Alles(bool aan)
{
    for (int i = 0; i < FSecties->count(); ++i)
        FSecties->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}
