/*
 * Leads the user through a stack of pages and gathers the answers in a list of twelve values for a
 * server job. Volgende and Vorige choose the page from the radio buttons, and Toon shows it,
 * loading the class or package list when needed. Before the preview page, Voorbereiden fills the
 * list, has the job prepare its rows and reads them back; Bevestigen then adds the code and
 * description and executes. The job id is fetched at the first show and is used by every job call
 * until closing. The code grid serves two of the pages and corrects its cells as they are typed.
 */
#include "models/Frmwizardvakkenmodel.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassenProvider = "DSPSelectKLasPerSJenSI";
constexpr auto cVakkenpakketProvider = "DSPSelectVakkenPakket";
constexpr auto cJobdataProvider = "DSPJobdataVakonderdelen";
constexpr int cJobVakkenmodel = 94;
// These row counts also fix the length of the lists that Rows() hands to the job: 20 and 10 pairs,
// empty rows included.
constexpr int cBlokRijen = 20;
constexpr int cStandaardRijen = 10;

QRadioButton* Radio(QWidget* parent, QButtonGroup* groep, const char* caption, const char* name)
{
    auto* knop = Named<QRadioButton>(S(name), S(caption), parent);
    groep->addButton(knop);
    return knop;
}

} // namespace

// ====================================================================== TWizardCodeGrid

TWizardCodeGrid::TWizardCodeGrid(QWidget* parent, int rows, int codeLength, int codeWidth, int descriptionWidth)
    : QTableWidget(rows, 2, parent), FCodeLength(codeLength)
{
    setHorizontalHeaderLabels({S("Code"), S("Omschrijving")});
    QStringList nummers;
    for (int i = 1; i <= rows; ++i)
        nummers << QString::number(i);
    setVerticalHeaderLabels(nummers);
    setColumnWidth(0, codeWidth);
    setColumnWidth(1, descriptionWidth);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Gives each cell an item before the signal is connected, so the first filling does not reach
    // CellChanged.
    Clear();
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellChanged(item); });
}

// Puts fresh empty items in all cells; the table owns them and deletes the ones they replace.
// FBusy makes CellChanged return at once meanwhile.
void TWizardCodeGrid::Clear()
{
    FBusy = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            setItem(r, c, new QTableWidgetItem(QString()));
    FBusy = false;
}

// A cell without an item, or a row outside the table, reads as empty text.
QString TWizardCodeGrid::Code(int row) const
{
    return item(row, 0) ? item(row, 0)->text() : QString();
}

QString TWizardCodeGrid::Omschrijving(int row) const
{
    return item(row, 1) ? item(row, 1)->text() : QString();
}

// Codes of only spaces do not count, and neither does a description without a code. The wizard
// uses this to decide whether it may leave a grid page.
bool TWizardCodeGrid::HasCode() const
{
    for (int r = 0; r < rowCount(); ++r)
        if (!Code(r).trimmed().isEmpty())
            return true;
    return false;
}

QVariantList TWizardCodeGrid::Rows() const
{
    QVariantList rows;
    // The inner list is wrapped in a QVariant on purpose: streaming a bare QVariantList would
    // append its elements one by one, giving 40 loose values instead of 20 pairs for the block
    // grid.
    for (int r = 0; r < rowCount(); ++r)
        rows << QVariant(QVariantList{Code(r), Omschrijving(r)});
    return rows;
}

void TWizardCodeGrid::FocusFirst()
{
    setCurrentCell(0, 0);
    setFocus();
}

// Corrects a cell after each change. The code is cut before it is compared, so with length 5
// "WISKUNDE" becomes "WISKU" and is then emptied if another row already holds "WISKU". It is the
// cell just edited that loses its code, not the older one. Empty codes are not compared, so many
// rows may stay blank.
void TWizardCodeGrid::CellChanged(QTableWidgetItem* cell)
{
    if (FBusy)
        return;
    // Writing the corrected text below raises itemChanged again; without this flag the method
    // would call itself.
    FBusy = true;
    QString text = cell->text();
    if (cell->column() == 0) {
        text = text.left(FCodeLength);
        for (int r = 0; r < rowCount() && !text.isEmpty(); ++r)
            if (r != cell->row() && Code(r) == text)
                text.clear();
    } else {
        text = text.left(80);
    }
    if (text != cell->text())
        cell->setText(text);
    FBusy = false;
}

// From the last description the current cell stays where it is. Without a current cell both row
// and column are -1, which leads to row 0, column 0.
void TWizardCodeGrid::Volgende()
{
    const int row = currentRow();
    const int col = currentColumn();
    if (col == 0)
        setCurrentCell(row, 1);
    else if (row + 1 < rowCount())
        setCurrentCell(row + 1, 0);
}

void TWizardCodeGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Volgende();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// The editor is a child of the viewport, so the centre of its geometry can be passed to indexAt as
// it is. This has to be worked out before the base class closes the editor.
void TWizardCodeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in the editor commits and walks on as Enter on the grid does;
    // an editor closed because the current cell moved away walks no further.
    const bool opHuidige = editor && indexAt(editor->geometry().center()) == currentIndex();
    if (hint == QAbstractItemDelegate::SubmitModelCache && opHuidige) {
        // NoHint, because Volgende picks the next cell itself; the base class should not move as
        // well.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        Volgende();
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

// ====================================================================== TWizardVakkenmodelForm

TWizardVakkenmodelForm::TWizardVakkenmodelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport : Hulpschermen-Wizard vakkenmodel"));
    SetGroup(S("Wizard vakkenmodel"));
    // Kept as the fixed first part: Toon adds the page caption to it each time, so captions do not
    // pile up.
    FTabCaption = S("Wizard vakkenmodel");
    SetTabCaption(FTabCaption);
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    CDSKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->SetIDField(S("KL_ID"));
    CDSKlassen->SetReadOnly(true);
    CDSKlassen->Sort(S("KL_CODE"));
    CDSVakkenpakket = CreateClientDataSet(S(cVakkenpakketProvider), S("CDSVakkenpakket"));
    CDSVakkenpakket->SetIDField(S("VK_ID"));
    CDSVakkenpakket->SetReadOnly(true);
    CDSVakkenpakket->Sort(S("VK_CODE;VK_ID"));
    CDSVakkenpakket->AfterOpen = [](TDataSet& ds) { ds.SetDisplayLabels({{"VK_ADMGROEP_FK", "Adm. groep"}}); };
    CDSJobdata = CreateClientDataSet(S(cJobdataProvider), S("CDSJobdata"));
    CDSJobdata->SetIDField(S("J_ID"));
    CDSJobdata->SetReadOnly(true);
    CDSJobdata->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"J_SHORTTEXT1", "Code"},
                           {"J_LONGTEXT1", "Omschrijving"},
                           {"J_SHORTTEXT2", "Vak"},
                           {"J_LONGTEXT2", "Omschrijving vak"},
                           {"J_SHORTTEXT3", "Vakkenblok"}});
    };
    auto* dsJobdata = CreateDataSource(CDSJobdata);
    SetMainDataSource(dsJobdata);
    Screenrights::NoRecordChanges(*this);

    FPages = Named<QStackedWidget>(S("PCWizard"), this);
    // Adds a page and its caption together. The blocks below must run in the order of TPagina,
    // because Toon uses the enum value as the index in both the stack and FCaptions: pgVakken is
    // 7, so it has to be the eighth page added.
    const auto pagina = [this](const char* caption) {
        auto* page = new QWidget(FPages);
        FPages->addWidget(page);
        FCaptions << S(caption);
        auto* layout = new QVBoxLayout(page);
        auto* titel = new QLabel(S(caption), page);
        QFont font = titel->font();
        font.setBold(true);
        titel->setFont(font);
        layout->addWidget(titel);
        return std::pair<QWidget*, QVBoxLayout*>(page, layout);
    };

    {
        auto [page, layout] = pagina("Klas of vakkenpakket");
        auto* groep = Named<QButtonGroup>(S("RGKlasVakkenpakket"), page);
        RBKlas = Radio(page, groep, "&Klas", "RBKlas");
        RBVakkenpakket = Radio(page, groep, "&Vakkenpakket", "RBVakkenpakket");
        layout->addWidget(RBKlas);
        layout->addWidget(RBVakkenpakket);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Klas");
        LEKlas = Schermdelen::Keuze(page, "LEKlas", CDSKlassen, "KL_ID", "KL_CODE");
        auto* omschrijving = Named<QLabel>(S("LKlasOmschrijving"), page);
        // Locate moves the cursor of the class list to the chosen row, from which the description
        // is read. Without a valid id it is not called and the label is emptied.
        LEKlas->OnChange = [this, omschrijving] {
            omschrijving->setText(LEKlas->GetLookupID() > 0 && CDSKlassen->Locate(S("KL_ID"), LEKlas->GetLookupID())
                                      ? CDSKlassen->FieldByName(S("KL_OMSCHRIJVING"))->AsString()
                                      : QString());
        };
        auto* form = new QFormLayout;
        auto* label = new QLabel(S("&Klas"), page);
        label->setBuddy(LEKlas->Editor());
        auto* rij = new QHBoxLayout;
        rij->addWidget(LEKlas);
        rij->addWidget(omschrijving, 1);
        form->addRow(label, rij);
        layout->addLayout(form);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Vakkenpakket");
        LEVakkenpakket = Schermdelen::Keuze(page, "LEVakkenpakket", CDSVakkenpakket, "VK_ID", "VK_CODE");
        auto* omschrijving = Named<QLabel>(S("LVakkenpakketOmschrijving"), page);
        LEVakkenpakket->OnChange = [this, omschrijving] {
            omschrijving->setText(LEVakkenpakket->GetLookupID() > 0 &&
                                          CDSVakkenpakket->Locate(S("VK_ID"), LEVakkenpakket->GetLookupID())
                                      ? CDSVakkenpakket->FieldByName(S("VK_OMSCHRIJVING"))->AsString()
                                      : QString());
        };
        auto* form = new QFormLayout;
        auto* rij = new QHBoxLayout;
        rij->addWidget(LEVakkenpakket);
        rij->addWidget(omschrijving, 1);
        form->addRow(new QLabel(S("Vakkenpakket"), page), rij);
        layout->addLayout(form);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Vakkenblok");
        auto* groep = Named<QButtonGroup>(S("RGVakkenblok"), page);
        RBEnkeleBlok = Radio(page, groep, "&Een enkele vakkenblok", "RBEnkeleBlok");
        RBMeerdereBlokken = Radio(page, groep, "&Meerdere vakkenblokken", "RBMeerdereBlokken");
        RBEnkeleBlok->setChecked(true);
        layout->addWidget(RBEnkeleBlok);
        layout->addWidget(RBMeerdereBlokken);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Meerdere vakkenblokken");
        auto* groep = Named<QButtonGroup>(S("RGMeerdereVakkenblokken"), page);
        RBIngaveBlokken = Radio(page, groep, "&Ingave code/naam vakkenblokken", "RBIngaveBlokken");
        RBVakkengroepBlokken = Radio(page, groep, "&Vakkengroepen worden vakkenblokken", "RBVakkengroepBlokken");
        RBIngaveBlokken->setChecked(true);
        layout->addWidget(RBIngaveBlokken);
        layout->addWidget(RBVakkengroepBlokken);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Ingave code/naam vakkenblokken");
        SGBlokken = new TWizardCodeGrid(page, cBlokRijen, 5, 120, 320);
        SGBlokken->setObjectName(S("SGBlokken"));
        layout->addWidget(SGBlokken, 1);
    }
    {
        auto [page, layout] = pagina("Resultaat");
        LResultaat = new QLabel(page);
        LResultaat->setObjectName(S("LResultaat"));
        layout->addWidget(LResultaat);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Vakken");
        auto* groep = Named<QButtonGroup>(S("RGVakken"), page);
        RBVakEnOnderdeel = Radio(page, groep, "&Ingericht vak wordt vak en vakonderdeel", "RBVakEnOnderdeel");
        RBGroepIsVak =
            Radio(page, groep, "&Vakkengroep wordt vak en ingericht vak wordt vakonderdeel", "RBGroepIsVak");
        RBStandaardOnderdelen =
            Radio(page, groep, "I&ngericht vak wordt vak met standaardvakonderdelen", "RBStandaardOnderdelen");
        // One button of the group is checked from the start and the group is exclusive, so
        // KeuzeIndex finds a choice for slot 5 of the job data.
        RBVakEnOnderdeel->setChecked(true);
        layout->addWidget(RBVakEnOnderdeel);
        layout->addWidget(RBGroepIsVak);
        layout->addWidget(RBStandaardOnderdelen);
        layout->addStretch(1);
    }
    {
        auto [page, layout] = pagina("Standaardvakonderdelen");
        // Codes here are one character long: "PE" becomes "P", and a second row that starts with
        // "P" loses its code.
        SGStandaard = new TWizardCodeGrid(page, cStandaardRijen, 1, 90, 120);
        SGStandaard->setObjectName(S("SGStandaard"));
        layout->addWidget(SGStandaard, 1);
    }
    {
        auto [page, layout] = pagina("Vakonderdelen");
        GVakonderdelen = new TQumoDBgrid(page);
        GVakonderdelen->setObjectName(S("GVakonderdelen"));
        GVakonderdelen->SetReadOnly(true);
        GVakonderdelen->SetDataSource(dsJobdata);
        layout->addWidget(GVakonderdelen, 1);
    }
    {
        auto [page, layout] = pagina("Vakkenmodel");
        ECode = new QLineEdit(page);
        ECode->setObjectName(S("ECode"));
        ECode->setMaxLength(5);
        EOmschrijving = new QLineEdit(page);
        EOmschrijving->setObjectName(S("EOmschrijving"));
        EOmschrijving->setMaxLength(80);
        auto* form = new QFormLayout;
        form->addRow(S("Code vakkenmodel"), ECode);
        form->addRow(S("Omschrijving"), EOmschrijving);
        layout->addLayout(form);
        layout->addStretch(1);
    }

    using Basescreens::NewAction;
    AVorige = NewAction(this, S("V&orige"), S("AVorige"), [this] { Vorige(); });
    AVolgende = NewAction(this, S("Volgen&de"), S("AVolgende"), [this] { Volgende(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, AVorige, S("BVorige")));
    knoppen->addWidget(Basescreens::ActionButton(this, AVolgende, S("BVolgende")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(knoppen);
    resize(640, 480);
    // Only the page and the back button are set here; the captions follow when showEvent calls
    // Toon.
    FPages->setCurrentIndex(pgBron);
    AVorige->setEnabled(false);
}

TWizardVakkenmodelForm::~TWizardVakkenmodelForm() = default;

int TWizardVakkenmodelForm::Pagina() const
{
    return FPages->currentIndex();
}

// Keeps the data source that has the IS_ID field, which need not be the master itself. Without a
// master it becomes null, and Toon falls back on the preferred institution.
void TWizardVakkenmodelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
}

void TWizardVakkenmodelForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first show starts a job. Hiding and showing again keeps the job id and all answers;
    // if GetJobID throws, the id stays -1 and the next show tries again.
    if (FJobID >= 0)
        return;
    FJobID = GetJobID();
    FJobData = QVariantList();
    // VulJobData assigns by index, so slots 0 to 11 must exist beforehand.
    for (int i = 0; i < 12; ++i)
        FJobData << QVariant(QString());
    SGBlokken->Clear();
    SGStandaard->Clear();
    Toon(pgBron);
    RBKlas->setFocus();
}

// Shows a page and brings the buttons and captions in line with it. The list of the page is opened
// first, so if that throws the old page stays in view.
void TWizardVakkenmodelForm::Toon(int pagina)
{
    if (pagina == pgKlas || pagina == pgVakkenpakket) {
        // The lists follow the institution of the master browser on the
        // work date.
        const QVariant isID = FMaster && FMaster->DataSet() && FMaster->DataSet()->Active()
                                  ? FMaster->DataSet()->FieldByName(S("IS_ID"))->Value()
                                  : QVariant(Adminprefs::VoorkeurInstelling());
        TQumoClientDataSet* lijst = pagina == pgKlas ? CDSKlassen : CDSVakkenpakket;
        // The two queries name their date parameter differently; both receive the work date.
        const QString datum = pagina == pgKlas ? S("StartDat") : S("Werkdatum");
        // Walking back and forth keeps an open list. It is read again only when the institution
        // has changed, and the date is set anew only then.
        if (!lijst->Active() || lijst->ParamByName(S("IS_ID"))->Value() != isID) {
            lijst->Close();
            lijst->ParamByName(S("IS_ID"))->SetValue(isID);
            lijst->ParamByName(datum)->SetValue(Adminprefs::WerkDatum().date());
            lijst->Open();
        }
    }
    FPages->setCurrentIndex(pagina);
    // There is no way back from the result page, as the model has been made by then.
    AVorige->setEnabled(pagina != pgBron && pagina != pgResultaat);
    AVolgende->setText(pagina == pgVakkenmodel ? S("&Uitvoeren") : S("&Volgende"));
    const QString caption = FTabCaption + S(" - ") + FCaptions.value(pagina);
    SetTabCaption(caption);
    // Looks upward for the nearest tab widget and renames the tab that holds this form. The search
    // ends there even when the form is not a direct page of it, in which case indexOf gives -1 and
    // no text changes.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int index = tabs->indexOf(this);
            if (index >= 0)
                tabs->setTabText(index, caption);
            break;
        }
}

// Gives the position of the first checked button in the array, or -1 when none is checked. The
// position goes to the job as a number, so the order of the array matters.
int TWizardVakkenmodelForm::KeuzeIndex(QRadioButton* const* knoppen, int aantal) const
{
    for (int i = 0; i < aantal; ++i)
        if (knoppen[i]->isChecked())
            return i;
    return -1;
}

// Goes to the next page that the answers call for; a page whose condition is not met simply stays.
// A class with a single block, and subjects that become subject and part, runs 0, 1, 3, 7, 9, 10,
// 6. The longest way for a package is 0, 2, 3, 4, 5, 7, 8, 9, 10, 6.
void TWizardVakkenmodelForm::Volgende()
{
    switch (Pagina()) {
    case pgBron:
        Toon(RBKlas->isChecked() ? pgKlas : pgVakkenpakket);
        break;
    case pgKlas:
    case pgVakkenpakket: {
        TQumoClientDataSet* lijst = Pagina() == pgKlas ? CDSKlassen : CDSVakkenpakket;
        TQumoLookupEdit* look = Pagina() == pgKlas ? LEKlas : LEVakkenpakket;
        // Taken from the parameter the list was opened with, so the job gets the institution whose
        // rows the user chose from, even if the master has moved since.
        FInstelling = lijst->ParamByName(S("IS_ID"))->Value().toInt();
        if (!look->Text().trimmed().isEmpty() && look->GetLookupID() > 0)
            Toon(pgVakkenblok);
        break;
    }
    case pgVakkenblok:
        Toon(RBMeerdereBlokken->isChecked() ? pgMeerdere : pgVakken);
        break;
    case pgMeerdere:
        if (RBVakkengroepBlokken->isChecked()) {
            Toon(pgVakken);
        } else {
            Toon(pgBlokken);
            // Focus comes after Toon, once the grid's page is the one in view.
            SGBlokken->FocusFirst();
        }
        break;
    case pgBlokken:
        if (SGBlokken->HasCode())
            Toon(pgVakken);
        break;
    case pgResultaat:
        // Starts another round with the same job id; the earlier answers and grid contents are
        // still there.
        Toon(pgBron);
        break;
    case pgVakken:
        if (RBVakEnOnderdeel->isChecked() || RBGroepIsVak->isChecked()) {
            // The preparation runs before the page change, so an exception leaves the user on this
            // page instead of showing an old preview.
            Voorbereiden();
            Toon(pgVakonderdelen);
        } else {
            Toon(pgStandaard);
            SGStandaard->FocusFirst();
        }
        break;
    case pgStandaard:
        if (SGStandaard->HasCode()) {
            Voorbereiden();
            Toon(pgVakonderdelen);
        }
        break;
    case pgVakonderdelen:
        Toon(pgVakkenmodel);
        ECode->setFocus();
        break;
    case pgVakkenmodel:
        Bevestigen();
        break;
    }
}

// Retraces the way taken by reading the same radio buttons as Volgende. A branch changed in one
// method has to be changed in the other, or going back lands on a page that was skipped.
void TWizardVakkenmodelForm::Vorige()
{
    switch (Pagina()) {
    case pgKlas:
    case pgVakkenpakket:
        Toon(pgBron);
        break;
    case pgVakkenblok:
        Toon(RBKlas->isChecked() ? pgKlas : pgVakkenpakket);
        break;
    case pgVakken:
        if (RBMeerdereBlokken->isChecked() && RBIngaveBlokken->isChecked()) {
            Toon(pgBlokken);
            SGBlokken->FocusFirst();
        } else if (RBMeerdereBlokken->isChecked()) {
            Toon(pgMeerdere);
        } else {
            Toon(pgVakkenblok);
        }
        break;
    case pgVakonderdelen:
        if (RBStandaardOnderdelen->isChecked()) {
            Toon(pgStandaard);
            SGStandaard->FocusFirst();
        } else {
            Toon(pgVakken);
        }
        break;
    // The remaining pages follow directly on the one before: several blocks 4 to 3, typed blocks 5
    // to 4, standard parts 8 to 7, the model 10 to 9. The first page stays put, and on the result
    // page the action is disabled.
    default:
        if (Pagina() > pgBron)
            Toon(Pagina() - 1);
        break;
    }
}

// Without metModel all twelve slots are filled; with it slots 0 to 6 keep what was last prepared,
// so the job is executed with the choices the preview was made from. Those cannot be out of date,
// because every way forward to the preview passes through Voorbereiden.
void TWizardVakkenmodelForm::VulJobData(bool metModel)
{
    if (!metModel) {
        const bool klas = RBKlas->isChecked();
        // Only the chosen source gets an id, the other slot becomes 0: class 12 gives 12 and 0,
        // package 12 gives 0 and 12. A look-up filled in earlier for the other source therefore
        // does not count.
        FJobData[0] = klas ? LEKlas->GetLookupID() : 0;
        FJobData[1] = klas ? 0 : LEVakkenpakket->GetLookupID();
        FJobData[2] = RBMeerdereBlokken->isChecked() ? 1 : 0;
        // Filled from its own button, whatever slot 2 says: it can be 1 while a single block is
        // chosen.
        FJobData[3] = RBVakkengroepBlokken->isChecked() ? 1 : 0;
        FJobData[4] = SGBlokken->Rows();
        QRadioButton* const vakken[] = {RBVakEnOnderdeel, RBGroepIsVak, RBStandaardOnderdelen};
        FJobData[5] = KeuzeIndex(vakken, 3);
        FJobData[6] = SGStandaard->Rows();
    }
    FJobData[7] = ECode->text().trimmed();
    FJobData[8] = EOmschrijving->text().trimmed();
    FJobData[9] = Adminprefs::StartOfWerkJaar();
    FJobData[10] = Adminprefs::EndOfWerkJaar();
    FJobData[11] = FInstelling;
}

// Coming back with other answers prepares again under the same job id, hence the clean first. On
// the first pass the code and description are still empty, as their page comes after the preview.
void TWizardVakkenmodelForm::Voorbereiden()
{
    VulJobData(false);
    CleanJob(cJobVakkenmodel, FJobID, CreateJobData(FJobData));
    PrepareJob(cJobVakkenmodel, FJobID, CreateJobData(FJobData));
    // The preview has to be closed and opened again to fetch the rows just prepared; an open
    // dataset would go on showing the former ones.
    CDSJobdata->Close();
    CDSJobdata->ParamByName(S("J_JobId"))->SetValue(FJobID);
    CDSJobdata->Open();
}

// With an empty code or description nothing happens and the page stays. The result page is shown
// only after ExecuteJob returns, so when that throws the user is still on the model page and can
// try again.
void TWizardVakkenmodelForm::Bevestigen()
{
    if (ECode->text().trimmed().isEmpty() || EOmschrijving->text().trimmed().isEmpty())
        return;
    VulJobData(true);
    ExecuteJob(cJobVakkenmodel, FJobID, CreateJobData(FJobData));
    Toon(pgResultaat);
    LResultaat->setText(Sysutils::Format(S("Het vakkenmodel %s is met succes aangemaakt"), {ECode->text()}));
}

bool TWizardVakkenmodelForm::CanClose()
{
    // A wizard that was never shown has no job to clean. Closing goes on whether or not the
    // cleaning succeeds, since the catch falls through to the return of true.
    if (FJobID >= 0) {
        try {
            CleanJob(cJobVakkenmodel, FJobID, CreateJobData(FJobData));
        } catch (const std::exception& e) {
            Qumodlg::QumoMessage(QString::fromUtf8(e.what()));
        }
    }
    return true;
}
