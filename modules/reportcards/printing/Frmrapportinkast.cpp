/*
 * Files report PDFs that already exist on disk as documents of the pupils of one class. The screen
 * follows the institution of its master, lets the user choose a class and opens its pupils; the
 * frame then looks up the cabinet with Bind and copies the pupils into its own list with
 * LoadLeerlingen. Files are linked to that list by comparing the names in a folder with the
 * expected names, or one by one with a double click. AExecuteExecute walks the list, finds each
 * linked pupil back in the data set, and renews a matching document or adds a new one.
 */
#include "printing/Frmrapportinkast.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmafdrukken.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "rtl/Inifiles.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlasProvider = "DSPSelectKlas";
constexpr auto cKlasLijstProvider = "DSPLeerlingenKlas";
constexpr auto cAfdrukModelProvider = "DSPSelectAfdrukModelVanKlas";
constexpr auto cSectie = "Settings";

} // namespace

namespace Frmrapportinkast {

// With prefix R_ and pupil id 25 the id form gives R_25.pdf; the class form gives
// R_3A_Naam_Voornaam.pdf. The id case leaves the switch for the last return, which also serves a
// value that matches no case.
QString VerwachteNaam(TRapportNameFormat formaat, const QString& prefix, int llID, const QString& stamboeknr,
                      const QString& klas, const QString& naam, const QString& voornaam)
{
    switch (formaat) {
    case TRapportNameFormat::rnfStamboeknr:
        return prefix + stamboeknr + S(".pdf");
    case TRapportNameFormat::rnfNaamVoornaam:
        return prefix + naam + S("_") + voornaam + S(".pdf");
    case TRapportNameFormat::rnfKlasNaamVoornaam:
        return prefix + klas + S("_") + naam + S("_") + voornaam + S(".pdf");
    case TRapportNameFormat::rnfID:
        break;
    }
    return prefix + QString::number(llID) + S(".pdf");
}

// An id is written without zeros in the expected name, so zeros in a file name must not count. A
// Stamboeknr is text and is compared as it stands.
bool Voorloopnullen(TRapportNameFormat formaat)
{
    return formaat == TRapportNameFormat::rnfID;
}

// Removes zeros directly after the prefix and stops at the first other character: R_0025.pdf with
// prefix length 2 becomes R_25.pdf. Zeros inside the prefix itself are left alone, and the length
// test keeps the index within the text.
QString ZonderVoorloopnullen(const QString& naam, int prefixLengte)
{
    QString result = naam;
    while (prefixLengte < result.size() - 1 && result.at(prefixLengte) == QLatin1Char('0'))
        result.remove(prefixLengte, 1);
    return result;
}

} // namespace Frmrapportinkast

using namespace Frmrapportinkast;

// ------------------------------------------------------------------ pupils

void TLeerlingen::BerekenVerwacht(TRapportNameFormat formaat, const QString& prefix)
{
    FFormaat = formaat;
    // Counts from 1 and points just past the prefix: R_ gives 3. KoppelMap takes 1 off again to
    // get the prefix length.
    FFirstChar = int(prefix.size()) + 1;
    for (TLeerling& ll : FItems)
        ll.FExpected = VerwachteNaam(formaat, prefix, ll.FLL_ID, ll.FStamboeknr, ll.FKlas, ll.FNaam, ll.FVoornaam);
}

// Needs BerekenVerwacht first, for the format and the expected names. Returns the files linked and
// the files without a pupil. Links are added or replaced but not cleared, so a pupil without a
// file in this folder keeps an earlier one.
std::pair<int, int> TLeerlingen::KoppelMap(const QString& map)
{
    int gekoppeld = 0;
    int zonder = 0;
    // In name order, so that of two files for one pupil the same one wins
    // on every machine.
    const QStringList bestanden =
        QDir(map).entryList({S("*.pdf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& bestand : bestanden) {
        // With id names, 025.pdf and 25.pdf both fit pupil 25. Both are counted as linked, and
        // 25.pdf, later in the order, is the one that stays.
        const QString naam = Voorloopnullen(FFormaat) ? ZonderVoorloopnullen(bestand, FFirstChar - 1) : bestand;
        bool gevonden = false;
        // Searches from the end and stops at the first hit, so when two pupils share an expected
        // name the later one in the list gets the file.
        for (int i = Count() - 1; i >= 0; --i) {
            if (FItems[i].FExpected.compare(naam, Qt::CaseInsensitive) == 0) {
                // Simply joined, so the folder must end with a separator; LeesMap sees to that.
                // The file's real name is used, not the one stripped of zeros.
                FItems[i].FFilename = map + bestand;
                gevonden = true;
                break;
            }
        }
        if (gevonden)
            ++gekoppeld;
        else
            ++zonder;
    }
    return {gekoppeld, zonder};
}

// ------------------------------------------------------------------ folder dialog

TGetRapportDirDialog::TGetRapportDirDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Rapporten koppelen aan leerlingen"));
    setObjectName(S("GetRapportDirDialog"));
    EDirectory = new QLineEdit(this);
    EDirectory->setObjectName(S("EDirectory"));
    auto* bladeren = new QToolButton(this);
    bladeren->setText(S("..."));
    connect(bladeren, &QToolButton::clicked, this, TQumoDlg::Guarded([this] {
        const QString map = QFileDialog::getExistingDirectory(this, S("Selecteer map met rapporten"), EDirectory->text());
        // A cancelled choice returns an empty text, and the folder already filled in then stays.
        if (!map.isEmpty())
            EDirectory->setText(map);
    }));
    auto* groep = new QGroupBox(S("Samenstelling bestandsnaam"), this);
    RGBestandsnaam = new QButtonGroup(this);
    auto* groepLayout = new QVBoxLayout(groep);
    // The position of a text becomes the button id, and Formaat casts that id to
    // TRapportNameFormat. The order here must therefore follow the values of the enumeration.
    const char* const items[] = {"Leerling ID", "Stamboeknummer", "Naam_Voornaam", "Klascode_Naam_Voornaam"};
    for (int i = 0; i < 4; ++i) {
        auto* knop = Named<QRadioButton>(QStringLiteral("RB%1").arg(i), S(items[i]), groep);
        RGBestandsnaam->addButton(knop, i);
        groepLayout->addWidget(knop);
    }
    RGBestandsnaam->button(0)->setChecked(true);
    EPrefix = new QLineEdit(this);
    EPrefix->setObjectName(S("EPrefix"));
    auto* map = new QHBoxLayout;
    map->addWidget(EDirectory, 1);
    map->addWidget(bladeren);
    auto* form = new QFormLayout;
    form->addRow(S("Map met rapporten"), map);
    form->addRow(groep);
    form->addRow(S("Voorvoegsel"), EPrefix);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
}

QString TGetRapportDirDialog::Directory() const
{
    return EDirectory->text();
}

void TGetRapportDirDialog::SetDirectory(const QString& value)
{
    EDirectory->setText(value);
}

TRapportNameFormat TGetRapportDirDialog::Formaat() const
{
    const int id = RGBestandsnaam->checkedId();
    // A group without a checked button reports -1, which falls back to the pupil id.
    return id < 0 ? TRapportNameFormat::rnfID : TRapportNameFormat(id);
}

void TGetRapportDirDialog::SetFormaat(TRapportNameFormat value)
{
    // A value without a button leaves the present choice as it is.
    if (QAbstractButton* knop = RGBestandsnaam->button(int(value)))
        knop->setChecked(true);
}

QString TGetRapportDirDialog::Prefix() const
{
    return EPrefix->text();
}

void TGetRapportDirDialog::SetPrefix(const QString& value)
{
    EPrefix->setText(value);
}

// ------------------------------------------------------------------ frame

TRapportInKastFrame::TRapportInKastFrame(QWidget* parent)
    : QWidget(parent), FKasten(std::make_unique<TKasten>()), FDocumenten(std::make_unique<TDocumenten>())
{
    setObjectName(S("RapportInKast"));
    using Basescreens::NewAction;
    AUitMap = NewAction(this, S("Map inlezen"), S("AUitMap"), [this] { AUitMapExecute(); });
    AClear = NewAction(this, S("Leegmaken"), S("AClear"), [this] { AClearExecute(); });
    AGetAfdrukModel = NewAction(this, QString(), S("AGetAfdrukModel"), [this] { AGetAfdrukModelExecute(); });
    AGetAfdrukModel->setToolTip(S("Kies afdrukmodel uit lijst"));
    AGetAfdrukModel->setIcon(Basescreens::AdminIcon(ABMVIEW));
    AExecute = NewAction(this, S("Verwerken"), S("AExecute"), [this] { AExecuteExecute(); });

    GLeerlingen = new QTableWidget(0, 2, this);
    GLeerlingen->setObjectName(S("GLeerlingen"));
    GLeerlingen->setHorizontalHeaderLabels({S("Leerling"), S("Rapport bestandsnaam")});
    GLeerlingen->horizontalHeader()->setStretchLastSection(true);
    GLeerlingen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GLeerlingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(GLeerlingen, &QTableWidget::currentCellChanged, this,
            [this](int row) { FCurrentLeerling = row >= 0 && row < FLeerlingen.Count() ? row : -1; });
    connect(GLeerlingen, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { TQumoForm::RunUserAction([this, row] { KiesBestand(row); }); });
    EAfdrukmodel = new QLineEdit(this);
    EAfdrukmodel->setObjectName(S("EAfdrukmodel"));
    connect(EAfdrukmodel, &QLineEdit::textEdited, this, [this] {
        // A code typed by hand names no print model of the list.
        FAfdrukModelID = -1;
        UpdateActions();
    });
    // Unlike textEdited, this signal also comes when code sets the text. So a code picked from the
    // list refreshes the buttons here without losing its id in the handler above.
    connect(EAfdrukmodel, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    EOmschrijving = new QLineEdit(this);
    EOmschrijving->setObjectName(S("EOmschrijving"));
    connect(EOmschrijving, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    BKiesAfdrukmodel = Basescreens::ActionButton(this, AGetAfdrukModel, S("BKiesAfdrukmodel"));

    auto* model = new QHBoxLayout;
    model->addWidget(EAfdrukmodel, 1);
    model->addWidget(BKiesAfdrukmodel);
    auto* form = new QFormLayout;
    form->addRow(S("Code afdrukmodel"), model);
    form->addRow(S("Omschrijving"), EOmschrijving);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, AUitMap, S("BUitMap")));
    knoppen->addWidget(Basescreens::ActionButton(this, AClear, S("BClear")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, AExecute, S("BExecute")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GLeerlingen, 1);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    UpdateActions();
}

TRapportInKastFrame::~TRapportInKastFrame() = default;

void TRapportInKastFrame::SetCDSAfdrukModel(TDataSet* value)
{
    FAfdrukModelDS = value;
}

QString TRapportInKastFrame::AfdrukModel() const
{
    return EAfdrukmodel->text();
}

void TRapportInKastFrame::SetAfdrukModel(const QString& value)
{
    EAfdrukmodel->setText(value);
}

QString TRapportInKastFrame::Omschrijving() const
{
    return EOmschrijving->text();
}

void TRapportInKastFrame::SetOmschrijving(const QString& value)
{
    EOmschrijving->setText(value);
}

void TRapportInKastFrame::SetLast(const QString& map, TRapportNameFormat formaat, const QString& prefix)
{
    FLastDirectory = map;
    FLastNameFormat = formaat;
    FLastPrefix = prefix;
}

// Must be called again whenever a data set opens or closes or a text changes, since nothing here
// watches them by itself.
void TRapportInKastFrame::UpdateActions()
{
    const bool leerlingen = FLeerlingenDS && FLeerlingenDS->Active();
    AUitMap->setEnabled(leerlingen);
    AClear->setEnabled(leerlingen);
    AGetAfdrukModel->setEnabled(FAfdrukModelDS && FAfdrukModelDS->Active());
    // A text of blanks does not count. Linked files are no condition, because the run passes over
    // pupils without one.
    AExecute->setEnabled(!EAfdrukmodel->text().trimmed().isEmpty() && !EOmschrijving->text().trimmed().isEmpty());
}

void TRapportInKastFrame::Bind(const QString& schermNaam)
{
    if (!FLeerlingenDS)
        return;
    // The results are not used: the lookup is there to have a missing field fail now and not
    // halfway through the pupils.
    for (const char* veld : {"LL_ID", "IU_ID", "LL_Naam", "LL_Voornaam", "IU_Stamboeknummer"})
        FLeerlingenDS->FieldByName(S(veld));
    // FKast comes out of FKasten, so it is let go before that list is emptied and filled again.
    FKast = nullptr;
    FKasten->Clear();
    DocumentManager().GetSchermKasten(schermNaam, *FKasten);
    FKast = FKasten->FindKast(S(Dmafdrukken::KastCode));
    if (!FKast)
        Qumoutils::RaiseClientError(QString::asprintf(Dmafdrukken::_SErrKastNietBeschikbaar, Dmafdrukken::KastCode));
    // New documents get the pupil's IU_ID as their source id, so the cabinet has to be linked to
    // that field of that table.
    if (FKast->GetLinkTable().compare(S("inuit"), Qt::CaseInsensitive) != 0 ||
        FKast->GetLinkField().compare(S("IU_ID"), Qt::CaseInsensitive) != 0) {
        // Dropped before the error is raised, so that a later AExecuteExecute stops at its own
        // test instead of filing in this cabinet.
        FKast = nullptr;
        Qumoutils::RaiseClientError(S(Dmafdrukken::_SErrFoutiefLinkField));
    }
}

void TRapportInKastFrame::LoadLeerlingen()
{
    FLoading = true;
    // Runs on every way out, also when the data set is closed or a field fails, so the table
    // always matches the list as far as it was filled.
    const auto klaar = qScopeGuard([this] {
        FLoading = false;
        ToonLeerlingen();
        UpdateActions();
    });
    // The links live in the list items, so loading again discards the files chosen before.
    FLeerlingen.Clear();
    FCurrentLeerling = -1;
    if (!FLeerlingenDS || !FLeerlingenDS->Active())
        return;
    // Optional, unlike the fields checked in Bind: null when the data set has no such field.
    TField* klas = FLeerlingenDS->FindField(S("KL_Code"));
    for (FLeerlingenDS->First(); !FLeerlingenDS->Eof(); FLeerlingenDS->Next()) {
        TLeerling& ll = FLeerlingen.Add();
        ll.FNaam = FLeerlingenDS->FieldByName(S("LL_Naam"))->AsString();
        ll.FVoornaam = FLeerlingenDS->FieldByName(S("LL_Voornaam"))->AsString();
        ll.FStamboeknr = FLeerlingenDS->FieldByName(S("IU_Stamboeknummer"))->AsString();
        ll.FLL_ID = FLeerlingenDS->FieldByName(S("LL_ID"))->AsInteger();
        ll.FIU_ID = FLeerlingenDS->FieldByName(S("IU_ID"))->AsInteger();
        // An absent or empty class code is replaced by the class given with SetKlas, which
        // therefore has to be called before loading. The code is used for names of the class form.
        ll.FKlas = klas && !klas->AsString().isEmpty() ? klas->AsString() : FKlas;
    }
    // Reached just with an open data set, so a closed one does not bring up this message.
    if (FLeerlingen.Count() == 0)
        Qumodlg::ShowMessage(S("Er zijn geen leerlingen gevonden."));
}

// Row i shows pupil i; KiesBestand and the current pupil rely on that, so the table must not be
// sorted separately. The table owns its items and deletes the one that setItem replaces.
void TRapportInKastFrame::ToonLeerlingen()
{
    GLeerlingen->setRowCount(FLeerlingen.Count());
    for (int i = 0; i < FLeerlingen.Count(); ++i) {
        GLeerlingen->setItem(i, 0, new QTableWidgetItem(FLeerlingen.Items(i).DisplayName()));
        GLeerlingen->setItem(i, 1, new QTableWidgetItem(FLeerlingen.Items(i).FFilename));
    }
}

void TRapportInKastFrame::LeesMap(const QString& map, TRapportNameFormat formaat, const QString& prefix)
{
    // KoppelMap puts the folder directly before the file name; without the separator the paths
    // would be wrong.
    const QString metScheiding = Adminprefs::WithTrailingSeparator(map);
    SetLast(metScheiding, formaat, prefix);
    // Worked out anew at each reading, because the format, the prefix and the pupils may all have
    // changed since the last one.
    FLeerlingen.BerekenVerwacht(formaat, prefix);
    const auto [gekoppeld, zonder] = FLeerlingen.KoppelMap(metScheiding);
    Qumodlg::ShowMessage(QStringLiteral("Er zijn %1 bestanden gekoppeld aan leerlingen,\r\nen %2 bestanden waarvoor geen "
                                        "leerling gevonden is.")
                             .arg(gekoppeld)
                             .arg(zonder));
    ToonLeerlingen();
}

void TRapportInKastFrame::AUitMapExecute()
{
    TGetRapportDirDialog dialoog(this);
    dialoog.SetDirectory(FLastDirectory);
    dialoog.SetFormaat(FLastNameFormat);
    dialoog.SetPrefix(FLastPrefix);
    // Draws the table again however the method ends, also after a cancelled dialog or an error
    // halfway through linking.
    const auto hertekenen = qScopeGuard([this] { ToonLeerlingen(); });
    if (dialoog.exec() != QDialog::Accepted)
        return;
    LeesMap(dialoog.Directory(), dialoog.Formaat(), dialoog.Prefix());
}

void TRapportInKastFrame::AClearExecute()
{
    // Removes the links but keeps the pupils, so another folder can be read without fetching them
    // again.
    for (int i = 0; i < FLeerlingen.Count(); ++i)
        FLeerlingen.Items(i).FFilename.clear();
    ToonLeerlingen();
}

void TRapportInKastFrame::Koppel(int index, const QString& file)
{
    // An index outside the list is ignored, so nothing is linked and the table is not redrawn.
    if (index < 0 || index >= FLeerlingen.Count())
        return;
    FLeerlingen.Items(index).FFilename = file;
    ToonLeerlingen();
}

void TRapportInKastFrame::KiesBestand(int row)
{
    if (row < 0 || row >= FLeerlingen.Count())
        return;
    FCurrentLeerling = row;
    const QString bestand = QFileDialog::getOpenFileName(this, S("Selecteer een rapport bestand"),
                                                         FLeerlingen.Items(row).FFilename,
                                                         S("PDF bestanden (*.pdf);;Alle bestanden (*)"));
    // Cancelling gives an empty name and leaves the existing link. The name is not compared with
    // the expected one here: the user's choice decides.
    if (!bestand.isEmpty() && QFileInfo::exists(bestand))
        Koppel(row, bestand);
}

void TRapportInKastFrame::AGetAfdrukModelExecute()
{
    if (!FAfdrukModelDS || !FAfdrukModelDS->Active())
        return;
    if (!TLookupForm::Execute(this, *FAfdrukModelDS, S("MR_Omschrijving"), S("Kies afdrukmodel uit lijst")))
        return;
    EAfdrukmodel->setText(FAfdrukModelDS->FieldByName(S("MR_Code"))->AsString());
    // Set after the text. Changing the text from code does not fire textEdited, so the id is not
    // put back to -1.
    FAfdrukModelID = FAfdrukModelDS->FieldByName(S("MR_ID"))->AsInteger();
    if (!EOmschrijving->text().isEmpty())
        EOmschrijving->setText(FAfdrukModelDS->FieldByName(S("MR_Omschrijving"))->AsString());
    UpdateActions();
}

void TRapportInKastFrame::AExecuteExecute()
{
    // Without a successful Bind there is no cabinet, and the run stops before anything is copied.
    if (!FKast)
        Qumoutils::RaiseClientError(QString::asprintf(Dmafdrukken::_SErrKastNietBeschikbaar, Dmafdrukken::KastCode));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, also when a pupil is not found and the run ends with
    // an error.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The work year and the code run together: 2024 with code KR1 gives 2024KR1. The same code in
    // another year thus names another document.
    FReferenceJaar = QString::number(Adminprefs::WerkJaar()) + EAfdrukmodel->text();
    // Empty for a code typed by hand. A report filed that way does not match one filed with the
    // print model picked from the list, even if their codes are equal.
    FReferenceModel = FAfdrukModelID == -1 ? QString() : QString::number(FAfdrukModelID);
    const QString omschrijving = EOmschrijving->text();
    int gebruiker = 0;
    // The frame has no user of its own, so it climbs to the nearest form around it; outside such a
    // form the id stays 0.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w)) {
            gebruiker = form->GetUID();
            break;
        }
    for (int i = 0; i < FLeerlingen.Count(); ++i) {
        const TLeerling& ll = FLeerlingen.Items(i);
        if (ll.FFilename.isEmpty())
            continue;
        // GetDocumentenForRecord is handed the data set itself, so it must stand on this pupil. A
        // pupil who is gone ends the whole run; those before him have been dealt with already.
        if (!FLeerlingenDS || !FLeerlingenDS->Locate(S("LL_ID"), QVariant(ll.FLL_ID)))
            Qumoutils::RaiseClientError(QStringLiteral("Leerling met ID %1 niet teruggevonden.").arg(ll.FLL_ID));
        FDocumenten->Clear();
        DocumentManager().GetDocumentenForRecord(*FLeerlingenDS, *FKast, *FDocumenten);
        std::unique_ptr<TDocument> doc;
        // Both references must be equal, while the description may differ in case. The search goes
        // from the end, so of several matches the last one is renewed.
        for (int d = FDocumenten->Count() - 1; d >= 0; --d) {
            TDocument* bestaand = FDocumenten->GetDocument(d);
            if (bestaand->GetReferentie1() == FReferenceJaar && bestaand->GetReferentie2() == FReferenceModel &&
                bestaand->GetOmschrijving().compare(omschrijving, Qt::CaseInsensitive) == 0) {
                // Works on a copy, apart from the list that is cleared for the next pupil. Of the
                // existing document just the time of the last change is set anew.
                doc = std::make_unique<TDocument>(*bestaand);
                doc->SetLaatsteWijziging(QDateTime::currentDateTime());
                break;
            }
        }
        if (!doc) {
            const QDateTime nu = QDateTime::currentDateTime();
            doc = std::make_unique<TDocument>(FKast);
            doc->SetAangemaaktDoor(gebruiker);
            doc->SetAangemaaktOp(nu);
            doc->SetLaatsteWijziging(nu);
            doc->SetFileName(QFileInfo(ll.FFilename).fileName());
            doc->SetReferentie1(FReferenceJaar);
            doc->SetReferentie2(FReferenceModel);
            doc->SetOmschrijving(omschrijving);
            // The value the cabinet links on, as checked in Bind; it ties the document to the
            // pupil.
            doc->SetSourceID(ll.FIU_ID);
        }
        bool gelukt = false;
        // Repeats the copy for as long as it fails and the user answers Yes, for instance after
        // closing the file elsewhere. No skips this pupil and the run goes on with the next.
        for (;;) {
            try {
                DocumentManager().CopyDocumentToKast(ll.FFilename, *doc);
                gelukt = true;
                break;
            } catch (const std::exception& e) {
                QString tekst = S(Dmafdrukken::_SErrCopying);
                tekst.replace(S("%s"), QString::fromUtf8(e.what()));
                if (Qumodlg::MessageDlg(tekst, mtWarning, {mbYes, mbNo}) != mrYes)
                    break;
            }
        }
        // Saved after the copy has succeeded, so a skipped file leaves no new or changed record
        // behind. An error in saving falls outside the retry and ends the run.
        if (gelukt)
            DocumentManager().SaveDocument(*doc);
    }
}

// ------------------------------------------------------------------ screen

TRapportInKastPerKlasForm::TRapportInKastPerKlasForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport in kast per klas"));
    SetTabCaption(S("Rapport in klas"));
    SetGroup(S("Rapport"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    CDSSelectKlas = CreateClientDataSet(S(cKlasProvider), S("CDSSelectKlas"));
    CDSSelectKlas->SetIDField(S("KL_ID"));
    CDSSelectKlas->SetReadOnly(true);
    CDSSelectKlas->Sort(S("KL_CODE"));
    CDSKlasLijst = CreateClientDataSet(S(cKlasLijstProvider), S("CDSKlasLijst"));
    CDSKlasLijst->SetReadOnly(true);
    CDSSelectAfdrukModel = CreateClientDataSet(S(cAfdrukModelProvider), S("CDSSelectAfdrukModel"));
    CDSSelectAfdrukModel->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSKlasLijst));
    Screenrights::NoRecordChanges(*this);

    FEInstelling = Named<QLineEdit>(S("EInstelling"), this);
    FEInstelling->setReadOnly(true);
    auto* klasLookup = new TQumoLookupEdit(this);
    klasLookup->SetRecordForm(S("TKLFicheForm"), {S("IS_ID")});
    LEKlas = klasLookup;
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSSelectKlas, S("KL_ID"), S("KL_CODE"));
    LEKlas->OnChange = [this] { RunUserAction([this] { KlasChanged(); }); };
    FAPrepare = Basescreens::NewAction(this, S("Leerlingen ophalen"), S("APrepare"), [this] { APrepareExecute(); });
    // Enabled by KlasChanged once a class is chosen.
    FAPrepare->setEnabled(false);
    RapportInKast = new TRapportInKastFrame(this);
    RapportInKast->SetCDSLeerlingen(CDSKlasLijst);
    RapportInKast->SetCDSAfdrukModel(CDSSelectAfdrukModel);
    // The frame does not watch this data set itself; both events keep its button for choosing a
    // print model in step with the list.
    CDSSelectAfdrukModel->AfterOpen = [this](TDataSet&) { RapportInKast->UpdateActions(); };
    CDSSelectAfdrukModel->AfterClose = [this](TDataSet&) { RapportInKast->UpdateActions(); };

    auto* form = new QFormLayout;
    auto* isLabel = new QLabel(S("&Instelling"), this);
    isLabel->setBuddy(FEInstelling);
    form->addRow(isLabel, FEInstelling);
    auto* klas = new QHBoxLayout;
    klas->addWidget(LEKlas, 1);
    klas->addWidget(Basescreens::ActionButton(this, FAPrepare, S("BPrepare")));
    auto* klasLabel = new QLabel(S("&Klas"), this);
    klasLabel->setBuddy(LEKlas->Editor());
    form->addRow(klasLabel, klas);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(RapportInKast, 1);
    resize(760, 560);
}

TRapportInKastPerKlasForm::~TRapportInKastPerKlasForm() = default;

void TRapportInKastPerKlasForm::InitDataModule()
{
}

void TRapportInKastPerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Made at the first call and used again when the master is replaced.
    if (!FMasterInstelling)
        FMasterInstelling = std::make_unique<TDataSourceWatch>();
    // A missing, closed or empty master counts as -1. The lists are reloaded just when the id
    // differs from FISID, so the many events of a browser do not reopen them, while the code shown
    // is refreshed each time there is a record.
    const auto volg = [this] {
        TDataSet* ds = FMasterInstelling->DataSet();
        const int isID = ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("IS_ID"))->AsInteger() : -1;
        if (isID != FISID)
            RunUserAction([this, isID] { InstellingChanged(isID); });
        if (ds && ds->Active() && !ds->IsEmpty())
            if (TField* code = ds->FindField(S("IS_CODE")))
                FEInstelling->setText(code->AsString());
    };
    FMasterInstelling->OnEvent = [this, volg](TDataEvent, TField*) {
        if (FMasterInstelling->Source()) // not while the list goes
            volg();
    };
    FMasterInstelling->SetSource(master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr);
    // Takes over the present record outright instead of waiting for an event. If SetSource already
    // caused one, the comparison with FISID makes this pass harmless.
    volg();
}

void TRapportInKastPerKlasForm::InstellingChanged(int isID)
{
    FISID = isID;
    // Print models are chosen per class, so they go together with the old class list; KlasChanged
    // opens them again.
    CDSSelectAfdrukModel->Close();
    CDSSelectKlas->Close();
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSSelectKlas->ParamByName(S("STARTDAT"))->SetValue(Adminprefs::WerkDatum().date());
    CDSSelectKlas->Open();
    // The chosen class came from the list that was just replaced, so the choice is emptied.
    LEKlas->SetLookupID(-1);
}

void TRapportInKastPerKlasForm::KlasChanged()
{
    FKLID = int(LEKlas->GetLookupID());
    FAPrepare->setEnabled(FKLID > 0);
    // Closed before the test, so that without a class no print models of the previous one can be
    // picked. The pupils are not fetched here but in APrepareExecute.
    CDSSelectAfdrukModel->Close();
    if (FKLID <= 0)
        return;
    CDSSelectAfdrukModel->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSSelectAfdrukModel->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSSelectAfdrukModel->Open();
}

void TRapportInKastPerKlasForm::APrepareExecute()
{
    if (FKLID <= 0)
        return;
    CDSKlasLijst->Close();
    CDSKlasLijst->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSKlasLijst->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSKlasLijst->Open();
    // The order counts: Bind checks the fields of the opened pupils and finds the cabinet by the
    // name of this screen, SetKlas supplies the class code to fall back on, and LoadLeerlingen
    // uses it. If Bind fails, the list is not loaded.
    RapportInKast->Bind(ClassName());
    RapportInKast->SetKlas(LEKlas->Text());
    RapportInKast->LoadLeerlingen();
}

void TRapportInKastPerKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // These are the values of the last folder actually read, since LeesMap records them; a
    // cancelled dialog does not change them.
    ini.WriteInteger(section, S("Formaat"), int(RapportInKast->LastNameFormat()));
    ini.WriteString(section, S("Directory"), RapportInKast->LastDirectory());
    ini.WriteString(section, S("Prefix"), RapportInKast->LastPrefix());
}

void TRapportInKastPerKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Comes before the reading below, so that values under the old section are found in the new
    // one.
    MoveOldSettings(ini, S(cSectie), section, {S("Formaat"), S("Directory"), S("Prefix")});
    int formaat = ini.ReadInteger(section, S("Formaat"), 0);
    // The radio buttons run from 0 to 3. A stored 7 would be cast to a format without a button, so
    // it becomes 0, the pupil id.
    if (formaat < 0 || formaat > 3)
        formaat = 0;
    RapportInKast->SetLast(ini.ReadString(section, S("Directory"), QString()), TRapportNameFormat(formaat),
                           ini.ReadString(section, S("Prefix"), QString()));
}
