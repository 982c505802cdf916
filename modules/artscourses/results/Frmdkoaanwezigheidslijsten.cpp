/*
 * Runs two screens around one settings object, the attendance list model, which is stored as text
 * in the memo field IE_MEMO. The first screen edits the models: LaadModel spreads the memo of the
 * current row over the widgets, PasToe keeps their enabled states in step, and SchrijfModel
 * gathers them again before a post. The second screen picks a model, prepares a job with it, shows
 * the teachers or classes to tick, and executes the job just before printing. Both keep their job
 * id and reuse it on a next run, and both choose the report layout by the type of the model.
 */
#include "Frmdkoaanwezigheidslijsten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoaanwlijstregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoaanwlijst.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Stringlist.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cJobAanwezigheidslijsten = 267;
constexpr auto cModellenProvider = "DSPDKOModellenAanwezigheidslijsten";
constexpr auto cLijstProvider = "DSPDKOAanwLijstRijen";
constexpr auto cVoorbeeld = "voorbeeld";
constexpr auto cAanwezigheidslijst = "Aanwezigheidslijst";
constexpr auto cRapportMap = ":/artscourses/results/reports";

// The layout of a model's type in the report folder, else the shipped one.
QString RapportVoorType(const QString& standaard, int type)
{
    // Only the folder of the standard path is kept; the file name comes from the type. The print
    // setup runs before the manager is asked for, and without a manager the path is returned as it
    // is.
    const QString file = QFileInfo(standaard).dir().filePath(Dkoaanwlijstregels::RapportBestand(type));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cRapportMap)) : file;
}

void LeesModel(TDataSet& modellen, TDKOAanwezigheidsLijstModel& model)
{
    // Callers pass a newly made model, so no setting of an earlier row can remain when the memo
    // lacks a line for it.
    TStringList lines;
    lines.SetText(modellen.FieldByName(S("IE_MEMO"))->AsString());
    model.LoadFromStrings(lines);
}

void ModelLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"IE_OMSCHRIJVING", "&Omschrijving"}, {"IE_TYPECODE", "Type"}});
    dataSet.SetGridCaptions({{"IE_OMSCHRIJVING", "Omschrijving"}, {"IE_TYPECODE", "Type"}});
    dataSet.HideFields({"IE_ID", "IE_FLAGS", "IE_MEMO", "IE_TYPE_FKP", "IE_INSTELLING_FK", "IE_SCHOOLJAAR_FK",
                        "IE_VERANDERDDOOR", "IE_VERANDERDOP"});
}

} // namespace

// --- the models

TDKOModellenAanwezigheidslijstenForm::TDKOModellenAanwezigheidslijstenForm(QWidget* parent)
    : TQumoDBForm(parent), FModel(std::make_unique<TDKOAanwezigheidsLijstModel>())
{
    SetCaption(S("DKO modellen aanwezigheidslijsten"));
    SetTabCaption(S("Modellen aanwezigheidslijsten"));
    SetGroup(S("DKO"));
    SetDefaultBrowserForm(S("TDKOBrowseSelectieInstellingenForm"));
    SetRightsKey(StaticClassName());

    FTypeMemo = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S("CDSTypeMemo"));
    CDSModellen = CreateClientDataSet(S(cModellenProvider), S("CDSModellen"));
    CDSModellen->SetIDField(S("IE_ID"));
    CDSModellen->SetChangedByField(S("IE_VERANDERDDOOR"));
    CDSModellen->SetChangedOnField(S("IE_VERANDERDOP"));
    CDSModellen->OnNewRecord = [this](TDataSet& dataSet) { NieuwModel(dataSet); };
    // The widgets for breaks, sorting and options are not bound to fields, so each event that
    // changes the current row has to reload them by hand.
    CDSModellen->AfterInsert = [this](TDataSet&) { LaadModel(); };
    CDSModellen->AfterOpen = [this](TDataSet& dataSet) {
        ModelLabels(dataSet);
        dataSet.FieldByName(S("IE_OMSCHRIJVING"))->SetRequired(true);
        dataSet.FieldByName(S("IE_OMSCHRIJVING"))->SetDisplayWidth(30);
        LaadModel();
    };
    CDSModellen->AfterScroll = [this](TDataSet&) { LaadModel(); };
    // A cancel does not move the row, yet the widgets still show the dropped choices; reloading
    // puts the stored memo back on screen.
    CDSModellen->AfterCancel = [this](TDataSet&) { LaadModel(); };
    // This is where the choices on screen reach the row. Until the post they live in the widgets
    // alone.
    CDSModellen->BeforePost = [this](TDataSet&) { SchrijfModel(); };
    FDSModellen = CreateDataSource(CDSModellen);
    SetMainDataSource(FDSModellen);
    CDSLijst = Basescreens::NewReadOnlyDataSet(*this, S(cLijstProvider), S("CDSLijst"));
    AddUnlistedReportDef(S(cVoorbeeld), S("dkoaanwp.arf"));

    AVoorbeeld = Basescreens::NewAction(this, S("Voorbeeld"), S("AVoorbeeld"), [this] { Voorbeeld(); });
    auto* bar = Named<QToolBar>(S("TBModellen"), this);
    bar->addAction(AVoorbeeld);

    auto* grid = Schermdelen::Grid(this, "DBGModellen", FDSModellen);

    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QVBoxLayout(fiche);
    auto* kop = new QFormLayout;
    EOmschrijving = Schermdelen::Veld<TQumoDBEdit>(fiche, "EOmschrijving", FDSModellen, "IE_OMSCHRIJVING");
    // The text itself is bound to its field; PasToe is called here because the preview action
    // depends on the description being filled in.
    connect(EOmschrijving, &QLineEdit::textChanged, this, [this] { PasToe(); });
    auto* omschrijving = Buddylabel::Label(S("&Omschrijving"), EOmschrijving, fiche);
    kop->addRow(omschrijving, EOmschrijving);
    CBType = Named<QComboBox>(S("CBType"), fiche);
    // The order matters: Type() returns the index of this box, which is compared with cLeraar and
    // cKlas, set from the model's type and stored in IE_FLAGS.
    CBType->addItems({S("Leraar"), S("Klas")});
    CBType->setCurrentIndex(-1);
    // Qt sends activated for a choice by the user only, not for setCurrentIndex, so loading a row
    // does not count as a change.
    connect(CBType, &QComboBox::activated, this, [this] {
        RunUserAction([this] {
            // Clearing "Geen " here does not alter what is saved: SchrijfModel starts from 0 and
            // looks at the levels 1 to 5 only.
            RBBladsprong[0]->setChecked(false);
            Gewijzigd();
        });
    });
    auto* type = Buddylabel::Label(S("&Type"), CBType, fiche);
    kop->addRow(type, CBType);
    ficheLayout->addLayout(kop);

    // Builds one titled group of boxes, stores them in the given array and appends them to
    // FCombos. The order of the calls fixes the positions in FCombos: 0 to 4 breaks, 5 to 10
    // sorting, 11 to 14 short extra fields, 15 the long one. VulKeuzes relies on these numbers, so
    // a group added earlier would shift them.
    const auto groep = [&](const QString& titel, QComboBox** combos, int aantal, const char* naam) {
        auto* box = new QGroupBox(titel, fiche);
        auto* layout = new QVBoxLayout(box);
        for (int i = 0; i < aantal; ++i) {
            auto* combo = Named<QComboBox>(S("%1%2").arg(QString::fromLatin1(naam)).arg(i + 1), box);
            // The filter refreshes the list of a box when it gets the focus and clears the box on
            // Escape, Backspace or Delete.
            combo->installEventFilter(this);
            connect(combo, &QComboBox::activated, this, [this] { RunUserAction([this] { Gewijzigd(); }); });
            layout->addWidget(combo);
            combos[i] = combo;
            FCombos << combo;
        }
        return box;
    };
    auto* keuzes = new QHBoxLayout;
    keuzes->addWidget(groep(S("O&nderbrekingen"), CBOnderbreking, 5, "CBOnderbreking"));
    keuzes->addWidget(groep(S("Sortering"), CBSortering, 6, "CBSortering"));
    auto* extra = new QVBoxLayout;
    extra->addWidget(groep(S("Extra velden korte omschrijving"), CBExtraVeld, 4, "CBExtraVeld"));
    extra->addWidget(groep(S("Extra velden lange omschrijving"), CBExtraVeld + 4, 1, "CBExtraVeld"));
    // The helper numbers each group from 1, so this box was just named CBExtraVeld1, like the
    // first short one. The new name makes it unique again and matches its place in the array.
    CBExtraVeld[4]->setObjectName(S("CBExtraVeld5"));
    keuzes->addLayout(extra);
    ficheLayout->addLayout(keuzes);

    auto* bladsprong = new QGroupBox(S("B&ladsprong"), fiche);
    auto* bladLayout = new QHBoxLayout(bladsprong);
    for (int i = 0; i <= 5; ++i) {
        RBBladsprong[i] = new QRadioButton(i == 0 ? S("Geen ") : QString::number(i), bladsprong);
        RBBladsprong[i]->setObjectName(S("RBBladsprong%1").arg(i));
        // The levels and "Geen " uncheck each other by the rules below.
        RBBladsprong[i]->setAutoExclusive(false);
        // The loop takes over the exclusion that was switched off above, for a click only. Code
        // that sets a button with setChecked has to handle the others itself.
        connect(RBBladsprong[i], &QRadioButton::clicked, this, [this, i] {
            RunUserAction([this, i] {
                for (int k = 0; k <= 5; ++k)
                    if (k != i)
                        RBBladsprong[k]->setChecked(false);
                // Without auto-exclusion a click on a checked button unchecks it, so it is set
                // again and a second click on the same level keeps the level.
                RBBladsprong[i]->setChecked(true);
                Gewijzigd();
            });
        });
        bladLayout->addWidget(RBBladsprong[i]);
    }
    ficheLayout->addWidget(bladsprong);

    const auto vink = [&](const QString& titel, const char* naam) {
        auto* box = Named<QCheckBox>(S(naam), titel, fiche);
        connect(box, &QCheckBox::clicked, this, [this] { RunUserAction([this] { Gewijzigd(); }); });
        ficheLayout->addWidget(box);
        return box;
    };
    CBTussenTitel = vink(S("Tussentitel afdrukken"), "CBTussenTitel");
    // This runs after the handler that vink connected, as Qt calls slots in the order of
    // connection. The row has then already been put in edit mode, and the numbering that is
    // cleared here goes along with the next post.
    connect(CBTussenTitel, &QCheckBox::clicked, this, [this](bool aan) {
        RunUserAction([this, aan] {
            if (!aan)
                CBNummering->setChecked(false);
            PasToe();
        });
    });
    CBNummering = vink(S("Nummering over tussentitels"), "CBNummering");
    CBKolomnummering = vink(S("Kolomnummering afdrukken"), "CBKolomnummering");
    CBLeerlingKlasNegeren = vink(S("Leerlingen met klas negeren"), "CBLeerlingKlasNegeren");
    ficheLayout->addStretch(1);

    auto* midden = new QHBoxLayout;
    midden->addWidget(grid, 1);
    midden->addWidget(fiche, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addLayout(midden, 1);
    resize(1000, 640);
    // Both calls need all the widgets above to exist. They give the screen full lists and correct
    // enabled states before any dataset is open.
    VulVolledig();
    PasToe();
}

// Deleting through the unique_ptr needs the complete model class, which is known here.
TDKOModellenAanwezigheidslijstenForm::~TDKOModellenAanwezigheidslijstenForm() = default;

void TDKOModellenAanwezigheidslijstenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master, or without an institution in it, the screen stays unlinked and its dataset
    // closed.
    TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (!instelling)
        return;
    CDSModellen->SetMasterdataSource(instelling, S("IS_ID"));
    // The models are opened at once only when the institutions are already open; otherwise the
    // link is laid and no query is made here.
    if (instelling->DataSet() && instelling->DataSet()->Active())
        CDSModellen->Open();
}

int TDKOModellenAanwezigheidslijstenForm::TypeMemoID()
{
    // The id is looked up once and kept, so later new records do not query again.
    if (FISMM > 0)
        return FISMM;
    FTypeMemo->Close();
    FTypeMemo->ParamByName(S("P_TYPE"))->SetValue(S("ISMM"));
    FTypeMemo->Open();
    // The code is matched without regard to case. When it is missing an error is raised, and FISMM
    // keeps its old value, so a next attempt looks it up again.
    if (!FTypeMemo->Locate(S("P_CODE"), S("DKOAL"), TLocateOptions{loCaseInsensitive}))
        Qumoutils::RaiseClientError(S("Kon type DKOAL niet vinden voor instellingmemo"));
    FISMM = FTypeMemo->FieldByName(S("P_ID"))->AsInteger();
    return FISMM;
}

int TDKOModellenAanwezigheidslijstenForm::Type() const
{
    return CBType->currentIndex();
}

void TDKOModellenAanwezigheidslijstenForm::NieuwModel(TDataSet& dataSet)
{
    // Fetched before any field is set, because it can raise: a failed lookup then leaves the
    // fields of the new row untouched.
    const int type = TypeMemoID();
    dataSet.FieldByName(S("IE_FLAGS"))->SetValue(0);
    dataSet.FieldByName(S("IE_TYPE_FKP"))->SetValue(type);
    // The institution comes from the parameter the list was queried with, so a new model belongs
    // to the institution whose models are shown.
    dataSet.FieldByName(S("IE_INSTELLING_FK"))->SetValue(CDSModellen->ParamByName(S("IS_ID"))->Value());
    // Without a working year the field is left as it is instead of getting a zero or negative key.
    if (Adminprefs::WerkJaarID() > 0)
        dataSet.FieldByName(S("IE_SCHOOLJAAR_FK"))->SetValue(Adminprefs::WerkJaarID());
}

// Puts the full lists back in the boxes, which VulKeuzes may have shortened. Each box keeps its
// text by looking it up in the new list; a text that is not found, including an empty one without
// an entry, gives index -1. The blocker keeps the refill from sending signals.
void TDKOModellenAanwezigheidslijstenForm::VulVolledig()
{
    const auto vul = [](QComboBox* combo, const QStringList& lijst) {
        const QSignalBlocker blok(combo);
        const QString waarde = combo->currentText();
        combo->clear();
        combo->addItems(lijst);
        combo->setCurrentIndex(combo->findText(waarde));
    };
    for (QComboBox* combo : CBOnderbreking)
        vul(combo, Dkoaanwlijst::Groepering());
    for (QComboBox* combo : CBSortering)
        vul(combo, Dkoaanwlijst::Sortering());
    for (int i = 0; i < 4; ++i)
        vul(CBExtraVeld[i], Dkoaanwlijst::ExtraVeldKort());
    vul(CBExtraVeld[4], Dkoaanwlijst::ExtraVeldLang());
}

// Shows the current row in the widgets. With no row, a new empty model supplies the defaults, so
// the same code also clears the screen.
void TDKOModellenAanwezigheidslijstenForm::LaadModel()
{
    // While this is set, Gewijzigd returns at once, so filling the widgets cannot put the row in
    // edit mode.
    FLaden = true;
    const bool open = CDSModellen->Active() && !CDSModellen->IsEmpty();
    const QString memo = open ? CDSModellen->FieldByName(S("IE_MEMO"))->AsString() : QString();
    FModel = std::make_unique<TDKOAanwezigheidsLijstModel>();
    if (open)
        LeesModel(*CDSModellen, *FModel);
    // The boxes are emptied first, because VulVolledig would otherwise carry the texts of the
    // previous row into the refilled lists.
    for (QComboBox* combo : std::as_const(FCombos))
        combo->setCurrentIndex(-1);
    VulVolledig();
    // The lists must be full at this point: findText gives -1 for a text that is absent, and the
    // box would then stay empty although the model has a value. The model counts its places from
    // 1, the arrays from 0.
    const auto zet = [](QComboBox* combo, const QString& tekst) { combo->setCurrentIndex(combo->findText(tekst)); };
    for (int i = 0; i < 5; ++i)
        zet(CBOnderbreking[i], FModel->GetO(i + 1));
    for (int i = 0; i < 6; ++i)
        zet(CBSortering[i], FModel->GetS(i + 1));
    for (int i = 0; i < 5; ++i)
        zet(CBExtraVeld[i], FModel->GetE(i + 1));
    // A new model has no type until the user chooses one.
    CBType->setCurrentIndex(memo.trimmed().isEmpty() ? -1 : static_cast<int>(FModel->ModelType()));
    // Without a row no button is checked at all; with a row and page break 0 it is "Geen ". Each
    // button is set separately, because they do not exclude each other by themselves.
    for (int i = 0; i <= 5; ++i)
        RBBladsprong[i]->setChecked(open && i == FModel->BladSprong());
    CBTussenTitel->setChecked(FModel->TussenTitel());
    CBNummering->setChecked(FModel->NummeringDoorTussentitel());
    CBKolomnummering->setChecked(FModel->KolomnummeringAfdrukken());
    CBLeerlingKlasNegeren->setChecked(FModel->LeerlingKlasNegeren());
    FLaden = false;
    // Called after the flag is lowered, once all widgets hold the new row, since the enabled
    // states depend on several of them together.
    PasToe();
}

// Handles a change by the user: it puts a browsed row in edit mode and then updates the widgets. A
// row already being edited or inserted keeps its state, and without a row only the widgets are
// updated.
void TDKOModellenAanwezigheidslijstenForm::Gewijzigd()
{
    if (FLaden)
        return;
    if (CDSModellen->Active() && CDSModellen->State() == dsBrowse && !CDSModellen->IsEmpty())
        CDSModellen->Edit();
    PasToe();
}

// Collects the texts of a group of boxes, empty ones included, so that positions match the boxes.
// When behalve is given, that box is left out and the later texts move up one place: leaving out
// the second of five gives four texts.
QStringList TDKOModellenAanwezigheidslijstenForm::Teksten(QComboBox* const* combos, int aantal,
                                                          const QComboBox* behalve) const
{
    QStringList teksten;
    for (int i = 0; i < aantal; ++i)
        if (combos[i] != behalve)
            teksten << combos[i]->currentText();
    return teksten;
}

// Derives the enabled states from what the widgets show now. It does not touch the row, and it can
// be called at any time after the constructor has made the widgets.
void TDKOModellenAanwezigheidslijstenForm::PasToe()
{
    // The old value is put back at the end, so a call during loading does not lower the flag too
    // early.
    const bool vorig = FLaden;
    FLaden = true;
    // The answers are read by position with at(i), so each must hold a flag for each box of its
    // group. That is why no box is left out of the texts here.
    const QList<bool> onderbreking = Dkoaanwlijstregels::KetenOpen(Teksten(CBOnderbreking, 5, nullptr));
    const QList<bool> sortering = Dkoaanwlijstregels::KetenOpen(Teksten(CBSortering, 6, nullptr));
    const QList<bool> extra = Dkoaanwlijstregels::KetenOpen(Teksten(CBExtraVeld, 4, nullptr));
    for (int i = 0; i < 5; ++i)
        CBOnderbreking[i]->setEnabled(onderbreking.at(i));
    for (int i = 0; i < 6; ++i)
        CBSortering[i]->setEnabled(sortering.at(i));
    for (int i = 0; i < 4; ++i)
        CBExtraVeld[i]->setEnabled(extra.at(i));
    // The long extra field is not part of the chain of the four short ones and stays available
    // whatever they hold.
    CBExtraVeld[4]->setEnabled(true);
    RBBladsprong[0]->setEnabled(true);
    // A page break on level k needs a break on that level: button 3 is enabled only when
    // CBOnderbreking[2], the third box, has a text.
    for (int k = 1; k <= 5; ++k)
        RBBladsprong[k]->setEnabled(!CBOnderbreking[k - 1]->currentText().isEmpty());
    CBNummering->setEnabled(CBTussenTitel->isChecked());
    // All five extra fields count here, the long one too. When numbering is not possible the box
    // is also unchecked, so a disabled box cannot pass on a check to the print parameters.
    if (Dkoaanwlijstregels::KolomnummeringMogelijk(Teksten(CBExtraVeld, 5, nullptr))) {
        CBKolomnummering->setEnabled(true);
    } else {
        CBKolomnummering->setChecked(false);
        CBKolomnummering->setEnabled(false);
    }
    // Open for the teacher type, and also while no type is chosen if the low two bits of the
    // stored flags are 0. A new row with flags 0 therefore allows it, as does 4 (4 & 3 = 0), while
    // 1 does not.
    CBLeerlingKlasNegeren->setEnabled(Type() == Dkoaanwlijstregels::cLeraar ||
                                      (Type() < 0 && CDSModellen->Active() && !CDSModellen->IsEmpty() &&
                                       (CDSModellen->FieldByName(S("IE_FLAGS"))->AsInteger() & 3) == 0));
    // A preview posts the row first, and a post needs both the description, a required field, and
    // a type.
    AVoorbeeld->setEnabled(!EOmschrijving->text().trimmed().isEmpty() && Type() >= 0);
    FLaden = vorig;
}

// Refills one break or sorting box with the choices that fit the type and the other boxes. It runs
// when the box gets the focus, so the list reflects the latest choices elsewhere.
void TDKOModellenAanwezigheidslijstenForm::VulKeuzes(QComboBox* combo)
{
    QStringList lijst;
    const int index = FCombos.indexOf(combo);
    if (index < 0 || index >= 11)
        return; // the extra fields keep their full lists
    if (index < 5) {
        // The box itself is left out, so its own text is not counted among the others. For a
        // break, the sorting and extra fields are passed along as well.
        QStringList andere = Teksten(CBOnderbreking, 5, combo) + Teksten(CBSortering, 6, nullptr) +
                             Teksten(CBExtraVeld, 5, nullptr);
        lijst = Dkoaanwlijstregels::OnderbrekingKeuzes(Type(), andere);
    } else {
        // For a sorting box only the breaks and the other sorting boxes are passed. The third
        // sorting box, at 5 + 2 = 7 in FCombos, comes here.
        QStringList andere = Teksten(CBOnderbreking, 5, nullptr) + Teksten(CBSortering, 6, combo);
        lijst = Dkoaanwlijstregels::SorteringKeuzes(Type(), andere);
    }
    const QSignalBlocker blok(combo);
    const QString waarde = combo->currentText();
    combo->clear();
    combo->addItems(lijst);
    // The text is chosen again by its value, as its index may differ in the new list. When it is
    // no longer offered the box becomes empty.
    combo->setCurrentIndex(combo->findText(waarde));
}

bool TDKOModellenAanwezigheidslijstenForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && FCombos.contains(combo)) {
        if (event->type() == QEvent::FocusIn) {
            VulKeuzes(combo);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                RunUserAction([this, combo] {
                    // Setting the index by code does not send activated, so the change has to be
                    // reported by hand in the next step.
                    combo->setCurrentIndex(-1);
                    Gewijzigd();
                });
                // The key stops here, so neither the box nor the screen acts on it a second time.
                // The focus event above is passed on, because the box needs it itself.
                return true;
            }
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Gathers the widgets into the model and writes it to the memo of the row. It runs before each
// post, so an error raised here keeps the row from being posted.
void TDKOModellenAanwezigheidslijstenForm::SchrijfModel()
{
    for (int i = 0; i < 5; ++i)
        FModel->SetO(i + 1, CBOnderbreking[i]->currentText());
    for (int i = 0; i < 6; ++i)
        FModel->SetS(i + 1, CBSortering[i]->currentText());
    for (int i = 0; i < 5; ++i)
        FModel->SetE(i + 1, CBExtraVeld[i]->currentText());
    // Level 0 stands when no level from 1 to 5 is checked, whether "Geen " is checked or not.
    int bladsprong = 0;
    for (int k = 1; k <= 5; ++k)
        if (RBBladsprong[k]->isChecked())
            bladsprong = k;
    FModel->SetBladSprong(bladsprong);
    // Checked before the memo and the flags are written, so a row without a type keeps its stored
    // settings and stays open for the user to complete.
    if (Type() < 0)
        Qumoutils::RaiseClientError(S("Gelieve een type voor het model te kiezen"));
    FModel->SetModelType(Type() == Dkoaanwlijstregels::cKlas ? mtKlas : mtLeraar);
    FModel->SetTussenTitel(CBTussenTitel->isChecked());
    FModel->SetNummeringDoorTussentitel(CBNummering->isChecked());
    FModel->SetKolomnummeringAfdrukken(CBKolomnummering->isChecked());
    FModel->SetLeerlingKlasNegeren(CBLeerlingKlasNegeren->isChecked());
    TStringList lines;
    FModel->SaveToStrings(lines);
    CDSModellen->FieldByName(S("IE_MEMO"))->SetAsString(lines.Text());
    // The type is stored a second time outside the memo, where it can be read without parsing the
    // text.
    CDSModellen->FieldByName(S("IE_FLAGS"))->SetValue(Type());
}

void TDKOModellenAanwezigheidslijstenForm::Voorbeeld()
{
    TCursorGuard wacht;
    // Posting runs SchrijfModel, so the memo holds the choices on screen before the job is given
    // the id of the row.
    if (CDSModellen->State() == dsEdit || CDSModellen->State() == dsInsert)
        CDSModellen->Post();
    // An id of -1 means that no job was made yet. Later previews clean up and take over the same
    // id; CleanJob needs the data of the previous run, so FJobData may be replaced only after it.
    if (FJobID == -1) {
        FJobID = GetJobID();
    } else {
        CleanJob(cJobAanwezigheidslijsten, FJobID, FJobData);
        AdoptJob(cJobAanwezigheidslijsten, FJobID);
    }
    // The third value is 1 here and 0 in Ophalen, the only fixed difference between the two sets
    // of job data.
    FJobData = CreateJobData({CDSModellen->ParamByName(S("IS_ID"))->Value(),
                              CDSModellen->FieldByName(S("IE_ID"))->AsInteger(), 1,
                              Adminprefs::WerkDatum().date()});
    PrepareJob(cJobAanwezigheidslijsten, FJobID, FJobData);
    ExecuteJob(cJobAanwezigheidslijsten, FJobID, FJobData);
    // The rows are fetched after the job has run and before the preview opens, because the report
    // prints from this dataset.
    CDSLijst->RefreshParam(S("J_JOBID"), FJobID);
    Preview(S(cVoorbeeld));
}

void TDKOModellenAanwezigheidslijstenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(CDSModellen->ParamByName(S("IS_ID"))->Value().toString())
           << S("jobid=%1").arg(FJobID)
           << S("KolomnummeringAfdrukken=") + Dkoaanwlijstregels::BooleanTekst(CBKolomnummering->isChecked());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TDKOModellenAanwezigheidslijstenForm::GetReportFileName(const QString& reportName)
{
    // The base class supplies the path for the report name, and the type on screen then decides
    // the file. The preview is offered only with a type chosen, so the type is not negative there.
    return RapportVoorType(TQumoDBForm::GetReportFileName(reportName), Type());
}

TDataSet* TDKOModellenAanwezigheidslijstenForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSLijst;
}

QList<TDataSet*> TDKOModellenAanwezigheidslijstenForm::ExtraReportDataSets() const
{
    return {CDSLijst};
}

// --- the lists

TDKOAanwezigheidslijstenForm::TDKOAanwezigheidslijstenForm(QWidget* parent)
    : TQumoDBForm(parent), FModel(std::make_unique<TDKOAanwezigheidsLijstModel>())
{
    SetCaption(S("Aanwezigheidslijsten"));
    SetTabCaption(S("Aanwezigheidslijsten"));
    SetGroup(S("DKO"));
    SetDefaultBrowserForm(S("TDKOBrowseSelectieInstellingenForm"));
    SetRightsKey(StaticClassName());

    CDSModellen = Basescreens::NewReadOnlyDataSet(*this, S(cModellenProvider), S("CDSModellen"));
    // Makes the dataset of one of the two selection lists. The flag is captured by value, because
    // AfterOpen runs long after the constructor and this helper have ended.
    const auto lijst = [this](const char* provider, const char* naam, bool klassen) {
        auto* cds = CreateClientDataSet(S(provider), S(naam));
        cds->SetIDField(S("J_ID"));
        cds->AfterOpen = [this, klassen](TDataSet& dataSet) {
            if (klassen)
                dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                          {"KL_CODE", "Klas"},
                                          {"KL_OMSCHRIJVING", "Omschrijving"},
                                          {"PS_NAAM", "Naam"},
                                          {"PS_VOORNAAM", "Voornaam"},
                                          {"VP_CODE", "Vestiging"},
                                          {"IV_NAAMGEBRUIKER", "Vak"}});
            else
                dataSet.SetDisplayLabels(
                    {{"J_BOOLEAN1", "?"}, {"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}});
            dataSet.HideFields({"J_ID"});
            // The select actions depend on whether the open list has rows, so they are judged
            // again at each open and close.
            UpdateActies();
        };
        cds->AfterClose = [this](TDataSet&) { UpdateActies(); };
        return cds;
    };
    CDSleraars = lijst("DSPDKOAanwLijstPersoneel", "CDSleraars", false);
    CDSklassen = lijst("DSPDKOAanwLijstKlassen", "CDSklassen", true);
    FDSleraars = CreateDataSource(CDSleraars);
    FDSklassen = CreateDataSource(CDSklassen);
    CDSLijst = Basescreens::NewReadOnlyDataSet(*this, S(cLijstProvider), S("CDSLijst"));
    AddReportDef(S(cAanwezigheidslijst), S("dkoaanwp.arf"), true);
    SetSaveOnPrint(true);
    // Printing first has to save the ticks and execute the job; the result of VoorAfdrukken tells
    // the print code whether there is anything to print.
    OnBeforePrint = [this](TQumoForm&, const QString&) { return VoorAfdrukken(); };

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    ALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    AAllesSelecteren =
        Basescreens::NewAction(this, S("A&lles selecteren"), S("AAllesSelecteren"), [this] { AllesSelecteren(true); });
    ANietsSelecteren =
        Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { AllesSelecteren(false); });

    auto* keuze = new QWidget(this);
    auto* keuzeLayout = new QFormLayout(keuze);
    LEInstelling = new TQumoLookupEdit(keuze);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGewijzigd(); }); };
    auto* instelling = Buddylabel::Label(S("&Instelling"), LEInstelling->Editor(), keuze);
    keuzeLayout->addRow(instelling, LEInstelling);
    LEModel = Schermdelen::Keuze(keuze, "LEModel", CDSModellen, "IE_ID", "IE_OMSCHRIJVING");
    LEModel->SetSearchTitle(S("Selecteer een model"));
    LEModel->OnChange = [this] { UpdateActies(); };
    auto* model = Buddylabel::Label(S("M&odel"), LEModel->Editor(), keuze);
    keuzeLayout->addRow(model, LEModel);

    auto* bar = Named<QToolBar>(S("TBAanwezigheidslijsten"), this);
    // One button serves two actions: it offers fetching until a list is shown and emptying after
    // that. SwitchAction exchanges them.
    BActie = Basescreens::ActionButton(bar, AOphalen, S("BActie"));
    bar->addWidget(BActie);
    bar->addSeparator();
    bar->addAction(AAllesSelecteren);
    bar->addAction(ANietsSelecteren);

    Tabs = Named<QTabWidget>(S("PCLijsten"), this);
    const auto tab = [this](const char* titel, TDataSource* bron, const char* naam) {
        auto* pagina = new QWidget(Tabs);
        auto* layout = new QVBoxLayout(pagina);
        auto* grid = Named<TQumoDBgrid>(S(naam), pagina);
        grid->SetDataSource(bron);
        // The ticks are kept in this field of the rows, the same one that AllesSelecteren sets, so
        // clicks and the select actions work on the same data.
        grid->SetCheckField(S("J_BOOLEAN1"));
        layout->addWidget(grid);
        Tabs->addTab(pagina, S(titel));
        return pagina;
    };
    TSLeraars = tab("Leraars", FDSleraars, "DBGLeraars");
    TSKlassen = tab("Klassen", FDSklassen, "DBGKlassen");
    LHelp = new QLabel(S("Maak een selectie en druk dan op 'Afdrukken' of 'Afdrukvoorbeeld' in de knoppenbalk"), this);
    LHelp->setObjectName(S("LHelp"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(keuze);
    layout->addWidget(Tabs, 1);
    layout->addWidget(LHelp);
    // Without a list shown the choices stay at the top.
    layout->addStretch(0);
    resize(900, 600);
    // Starts without a list. Both calls need the pages, the lookups and the actions made above.
    ToonTab(nullptr);
    UpdateActies();
}

TDKOAanwezigheidslijstenForm::~TDKOAanwezigheidslijstenForm() = default;

void TDKOAanwezigheidslijstenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    // The lookup shares the dataset of the browser. It is linked even when that dataset is closed,
    // but a preselection needs an open one with a current institution.
    if (instelling && instelling->DataSet())
        LEInstelling->SetLookupDataSet(instelling->DataSet(), S("IS_ID"), S("IS_CODE"));
    if (instelling && instelling->DataSet() && instelling->DataSet()->Active()) {
        const QVariant id = instelling->DataSet()->FieldByName(S("IS_ID"))->Value();
        if (!id.isNull())
            LEInstelling->SetLookupID(id.toLongLong());
    }
}

// Shows one of the two pages and hides the other, or hides the whole tab widget for a null tab.
// With null neither comparison holds, so both pages are hidden as well.
void TDKOAanwezigheidslijstenForm::ToonTab(QWidget* tab)
{
    Tabs->setTabVisible(Tabs->indexOf(TSLeraars), tab == TSLeraars);
    Tabs->setTabVisible(Tabs->indexOf(TSKlassen), tab == TSKlassen);
    Tabs->setVisible(tab != nullptr);
    if (tab)
        Tabs->setCurrentWidget(tab);
}

// Resets the screen for another institution: the model, the lists and the button go back to the
// state before fetching, because they belong to the old one. The job id is kept, so the next
// Ophalen can clean up that job.
void TDKOAanwezigheidslijstenForm::InstellingGewijzigd()
{
    FISID = static_cast<int>(LEInstelling->GetLookupID());
    FSCID = -1;
    // The lookup only gives an id, so the row is located before its SC_ID is read. When a
    // condition fails, -1 remains. FindField comes last and covers a dataset without that field.
    if (TDataSet* lijst = LEInstelling->LookupDataSet(); lijst && lijst->Active() && FISID > 0 &&
                                                          lijst->Locate(S("IS_ID"), FISID) && lijst->FindField(S("SC_ID")))
        FSCID = lijst->FieldByName(S("SC_ID"))->AsInteger();
    CDSModellen->RefreshParam(S("IS_ID"), FISID);
    LEModel->SetLookupID(-1);
    CDSleraars->Close();
    CDSklassen->Close();
    // Cleared after the lists are closed, so that UpdateActies offers fetching again once a model
    // is chosen.
    FGetoond = nullptr;
    ToonTab(nullptr);
    LHelp->setVisible(false);
    Basescreens::SwitchAction(BActie, AOphalen);
    UpdateActies();
}

// Fetches the list to tick for the chosen model. It only prepares the job; executing it waits for
// VoorAfdrukken, when the ticks are known.
void TDKOAanwezigheidslijstenForm::Ophalen()
{
    TCursorGuard wacht;
    FModelID = static_cast<int>(LEModel->GetLookupID());
    // Locate also puts the dataset on the row whose memo is read next. An unknown model raises
    // here, before the job or the screen is changed.
    if (!CDSModellen->Active() || !CDSModellen->Locate(S("IE_ID"), FModelID))
        Qumoutils::RaiseClientError(S("Could not find model %1").arg(FModelID));
    // The settings are fixed at this moment. Printing uses this copy and FModelID, so choosing
    // another model afterwards does not affect the list already shown.
    FModel = std::make_unique<TDKOAanwezigheidsLijstModel>();
    LeesModel(*CDSModellen, *FModel);
    if (FJobID == -1) {
        FJobID = GetJobID();
    } else {
        // The earlier job is cleaned with the data it was made with, and its id is taken over for
        // the new run. This has to come before FJobData is replaced.
        CleanJob(cJobAanwezigheidslijsten, FJobID, FJobData);
        AdoptJob(cJobAanwezigheidslijsten, FJobID);
    }
    FJobData = CreateJobData({FISID, FModelID, 0, Adminprefs::WerkDatum().date()});
    PrepareJob(cJobAanwezigheidslijsten, FJobID, FJobData);
    const bool klas = FModel->ModelType() == mtKlas;
    // The type of the model decides between classes and teachers; the dataset, the page and the
    // main data source must all follow the same choice.
    FGetoond = klas ? CDSklassen : CDSleraars;
    ToonTab(klas ? TSKlassen : TSLeraars);
    // The rows are selected by job id, so they can be loaded only after PrepareJob has been called
    // for it.
    FGetoond->RefreshParam(S("J_JOBID"), FJobID);
    LHelp->setVisible(true);
    SetMainDataSource(klas ? FDSklassen : FDSleraars);
    Basescreens::SwitchAction(BActie, ALeegmaken);
    UpdateActies();
}

// Goes back to choosing a model. The job itself stays, since its id and data are needed to clean
// it up at the next fetch.
void TDKOAanwezigheidslijstenForm::Leegmaken()
{
    LEModel->SetLookupID(-1);
    // Closing already calls UpdateActies through AfterClose, while FGetoond is still set. The call
    // at the end corrects the actions once it is null.
    if (FGetoond)
        FGetoond->Close();
    FGetoond = nullptr;
    LHelp->setVisible(false);
    ToonTab(nullptr);
    Basescreens::SwitchAction(BActie, AOphalen);
    UpdateActies();
}

void TDKOAanwezigheidslijstenForm::AllesSelecteren(bool selecteren)
{
    if (FGetoond && FGetoond->Active())
        FGetoond->SetSelectedField(S("J_BOOLEAN1"), selecteren);
}

void TDKOAanwezigheidslijstenForm::UpdateActies()
{
    const bool rijen = FGetoond && FGetoond->Active() && !FGetoond->IsEmpty();
    // Fetching is blocked while a list is shown, so the user has to empty it before starting with
    // another model.
    AOphalen->setEnabled(LEModel->GetLookupID() > 0 && !FGetoond);
    ALeegmaken->setEnabled(FGetoond != nullptr);
    AAllesSelecteren->setEnabled(rijen);
    ANietsSelecteren->setEnabled(rijen);
}

// Makes the rows for the report from the ticked list and returns false when there is no job, no
// open list or an empty one.
bool TDKOAanwezigheidslijstenForm::VoorAfdrukken()
{
    if (FJobID == -1 || !FGetoond || !FGetoond->Active() || FGetoond->IsEmpty())
        return false;
    TCursorGuard wacht;
    // The last tick may still be in an unposted row; without this post it would be missing from
    // the updates sent next.
    if (FGetoond->State() == dsEdit || FGetoond->State() == dsInsert)
        FGetoond->Post();
    // The order is fixed: the ticks are sent, the job is executed on them, and only then are the
    // rows for the report read.
    FGetoond->ApplyUpdates(0);
    ExecuteJob(cJobAanwezigheidslijsten, FJobID, FJobData);
    CDSLijst->RefreshParam(S("J_JOBID"), FJobID);
    return true;
}

void TDKOAanwezigheidslijstenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID) << S("IE_ID=%1").arg(FModelID) << S("IS_ID=%1").arg(FISID)
           << S("KolomnummeringAfdrukken=") + Dkoaanwlijstregels::BooleanTekst(FModel->KolomnummeringAfdrukken());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TDKOAanwezigheidslijstenForm::GetReportFileName(const QString& reportName)
{
    // The model's own type is translated to the constant that the report rules use. Anything other
    // than a class model gets the teacher layout, as in Ophalen.
    return RapportVoorType(TQumoDBForm::GetReportFileName(reportName),
                           FModel->ModelType() == mtKlas ? Dkoaanwlijstregels::cKlas : Dkoaanwlijstregels::cLeraar);
}

TDataSet* TDKOAanwezigheidslijstenForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSLijst;
}

QList<TDataSet*> TDKOAanwezigheidslijstenForm::ExtraReportDataSets() const
{
    return {CDSLijst};
}
