/*
 * Collects the sender data for a Belcotax file, has the writer make it and shows the refused
 * fiches on a second page. The first show fills the edits from the body's row. OK checks the
 * input, builds both header records and passes them with the fiche rows to the writer. FErrorList
 * then decides what follows: empty means a message and accept, otherwise the dialog stays open and
 * the list can be saved. The caller has to set FBedrijfDataset, FFicheDataset and FJobID
 * beforehand, because the checks raise an error when a dataset is absent.
 */
#include "Dlgbelcotax.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "formats/Belcotax.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// DefaultBestandsnaam recognises its own names by this prefix and builds new ones from a literal
// that repeats it, so the two texts must change together.
constexpr auto cStandaardNaam = "onkostenvergoeding";
constexpr auto cFoutenTab = " We tonen de fouten op het 'Belcotax XML: errors' tabblad.";

// An edit with its browse button for a file to save.
QWidget* Bestandsveld(QWidget* owner, QLineEdit*& edit, QToolButton*& knop, const char* objectName,
                      const QString& filter)
{
    // The button takes the edit's object name plus "Kies", for instance "EBestandsnaamKies". Both
    // pointers go back through the reference parameters, so the caller's members are set by this
    // call.
    auto* veld = new QWidget(owner);
    auto* rij = new QHBoxLayout(veld);
    rij->setContentsMargins(0, 0, 0, 0);
    edit = Named<QLineEdit>(S(objectName), veld);
    knop = Named<QToolButton>(S(objectName) + S("Kies"), veld);
    knop->setText(S("..."));
    rij->addWidget(edit, 1);
    rij->addWidget(knop);
    // The handler runs long after this function has returned, so it holds its own copy of the
    // pointer.
    QLineEdit* doel = edit;
    QObject::connect(knop, &QToolButton::clicked, owner, TQumoDlg::Guarded([owner, doel, filter] {
        const QString naam = QFileDialog::getSaveFileName(owner, QString(), doel->text(), filter);
        // A cancelled file dialog returns an empty name; the edit then keeps its text.
        if (!naam.isEmpty())
            doel->setText(naam);
    }));
    return veld;
}

// True when the whole text converts to a 64-bit integer. "0123456789" passes; an empty text,
// "0123.456.789" and a number too large for 64 bits do not.
bool IsGetal(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

TBelcoTaxForm::TBelcoTaxForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Belcotax bestand voor fiches 281.10 aanmaken"));
    setObjectName(S("TBelcoTaxForm"));
    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));

    auto* fiche = new QWidget(PCMain);
    auto* form = new QFormLayout(fiche);
    SEJaar = new QSpinBox(fiche);
    SEJaar->setObjectName(S("SEJaar"));
    // The range has to precede the value: a new QSpinBox stops at 99 and would clamp a year to
    // that.
    SEJaar->setRange(1900, QDate::currentDate().year());
    SEJaar->setValue(QDate::currentDate().year() - 1);
    form->addRow(S("&Jaar"), SEJaar);
    EOndernemingsnummer = new QLineEdit(fiche);
    EOndernemingsnummer->setObjectName(S("EOndernemingsnummer"));
    // With this mask text() leaves out the blanks, so an untouched edit reads as empty. BOKClick
    // and EditOfVeld rely on that to fall back on the body's row.
    EOndernemingsnummer->setInputMask(S("9999999999;_"));
    form->addRow(S("Ondernemings&nummer"), EOndernemingsnummer);
    ENaam = new QLineEdit(fiche);
    ENaam->setObjectName(S("ENaam"));
    ENaam->setToolTip(S("Naam van de schuldenaar van de inkomsten"));
    form->addRow(S("Naam"), ENaam);
    EAfdeling = new QLineEdit(fiche);
    EAfdeling->setObjectName(S("EAfdeling"));
    EAfdeling->setInputMask(S("9999;_"));
    form->addRow(S("A&fdeling"), EAfdeling);
    EContactpersoon = new QLineEdit(fiche);
    EContactpersoon->setObjectName(S("EContactpersoon"));
    form->addRow(S("&Contactpersoon"), EContactpersoon);
    EEmail = new QLineEdit(fiche);
    EEmail->setObjectName(S("EEmail"));
    form->addRow(S("&Email"), EEmail);
    form->addRow(S("&Bestandsnaam"), Bestandsveld(this, EBestandsnaam, BKiesBestand, "EBestandsnaam",
                                                  S("XML bestanden (*.xml);;Alle bestanden (*.*)")));
    // The pages must be added in the order of TPagina, since pgErrors is used as a tab index.
    PCMain->addTab(fiche, S("Belcotax XML fiche 281.10"));

    auto* fouten = new QWidget(PCMain);
    auto* lijst = new QVBoxLayout(fouten);
    LBErrors = new QListWidget(fouten);
    LBErrors->setObjectName(S("LBErrors"));
    lijst->addWidget(LBErrors, 1);
    auto* opslaan = new QFormLayout();
    opslaan->addRow(S("Errors opslaan als"),
                    Bestandsveld(this, EErrorBestand, BKiesErrorBestand, "EErrorBestand", QString()));
    lijst->addLayout(opslaan);
    BBewaar = new QPushButton(S("Bewaar"), fouten);
    BBewaar->setObjectName(S("BBewaar"));
    lijst->addWidget(BBewaar, 0, Qt::AlignRight);
    PCMain->addTab(fouten, S("Belcotax XML: errors"));
    // Hiding a tab keeps its index, so pgErrors stays valid until BOKClick shows the page.
    PCMain->setTabVisible(pgErrors, false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain, 1);
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    BAnnuleren = AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);

    connect(BBewaar, &QPushButton::clicked, this, Guarded([this] { BBewaarClick(); }));
    // Connected after the year got its first value, so the constructor itself does not compute a
    // file name or ask for the export folder.
    connect(SEJaar, &QSpinBox::valueChanged, this, [this] { SetDefaultBestandsnaam(); });
    resize(560, 360);
}

int TBelcoTaxForm::GetJaar() const
{
    return SEJaar->value();
}

void TBelcoTaxForm::SetJaar(int value)
{
    SEJaar->setValue(value);
}

// Fills the edits on the first show only; a later show keeps what the user typed. The flag is set
// before FormShow runs, so a failure in there is not repeated at the next show.
void TBelcoTaxForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    RunUserAction([this] { FormShow(); });
}

void TBelcoTaxForm::FormShow()
{
    SEJaar->setValue(QDate::currentDate().year() - 1);
    // Needed besides the valueChanged handler: when the spin box already holds last year, setValue
    // emits nothing and the name would stay empty. It also comes before OpenBedrijf, so the name
    // is there even if that raises an error.
    SetDefaultBestandsnaam();
    OpenBedrijf();
    // Keeps the digits only, so "BE 0123.456.789" becomes "0123456789". Without any digit IsGetal
    // fails and the edit is left alone.
    QString cijfers;
    for (const QChar c : Veld("ONDERNEMINGSNUMMER"))
        if (c.isDigit())
            cijfers += c;
    if (IsGetal(cijfers))
        EOndernemingsnummer->setText(cijfers);
    EEmail->setText(Veld("EMAIL"));
    ENaam->setText(Veld("BEDRIJFNAAM"));
}

// For 2023 and export folder "/export", an empty name gives "/export/onkostenvergoeding-2023.xml",
// "/data/onkostenvergoeding-2022.xml" gives "/data/onkostenvergoeding-2023.xml", and
// "/data/eigen.xml" comes back unchanged. The prefix comparison is case-sensitive.
QString TBelcoTaxForm::DefaultBestandsnaam(const QString& current, int jaar, const QString& exportFolder)
{
    const QString naam = S("onkostenvergoeding-%1.xml").arg(jaar);
    if (current.trimmed().isEmpty())
        return QDir(exportFolder).filePath(naam);
    const QFileInfo info(current);
    if (!info.fileName().startsWith(S(cStandaardNaam)))
        return current;
    // QFileInfo::path() returns "." for a bare file name, which would point to the working
    // directory. The separator test sends such a name to the export folder instead.
    const bool heeftMap = current.contains(QLatin1Char('/')) || current.contains(QLatin1Char('\\'));
    return QDir(heeftMap ? info.path() : exportFolder).filePath(naam);
}

void TBelcoTaxForm::SetDefaultBestandsnaam()
{
    EBestandsnaam->setText(DefaultBestandsnaam(EBestandsnaam->text(), SEJaar->value(), ExportMap()));
}

// The folder for new file names: the print manager's export folder, or the user's home folder when
// there is no manager.
QString TBelcoTaxForm::ExportMap() const
{
    // The program's own folder is not writable: the export folder instead.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ExportDir() : QDir::homePath();
}

// Raises an error without a dataset and leaves an open one as it is, so both FormShow and BOKClick
// can call it.
void TBelcoTaxForm::OpenBedrijf() const
{
    if (!FBedrijfDataset)
        Qumoutils::RaiseClientError(S("Er zijn geen gegevens van de inrichtende macht."));
    if (!FBedrijfDataset->Active())
        FBedrijfDataset->Open();
}

// Gives an empty text when no dataset was set.
QString TBelcoTaxForm::Veld(const char* field) const
{
    return FBedrijfDataset ? Veldtekst::Veld(*FBedrijfDataset, field) : QString();
}

// Only a truly empty edit falls back on the row; a text of spaces counts as filled in.
QString TBelcoTaxForm::EditOfVeld(const QLineEdit* edit, const char* field) const
{
    const QString tekst = edit->text();
    return tekst.isEmpty() ? Veld(field) : tekst;
}

// Reads the row without opening it; BOKClick calls OpenBedrijf first. Naam comes from the row
// here, while the text of ENaam goes into AangifteRecord.
TVerzendingBeginRecord TBelcoTaxForm::VerzendingRecord() const
{
    TVerzendingBeginRecord v;
    v.AanmaakDatum = QDate::currentDate();
    v.Naam = Veld("BEDRIJFNAAM");
    v.Straat = Veld("STRAAT");
    v.Nummer = Veld("STRAATNR");
    v.Bus = Veld("STRAATBUS");
    v.Postcode = Veld("POSTNUMMER");
    v.Gemeente = Veld("GEMEENTE");
    v.Telefoon = Veld("TELEFOON");
    v.Email = EditOfVeld(EEmail, "EMAIL");
    v.Contactpersoon = EContactpersoon->text();
    v.Ondernemingsnummer = EditOfVeld(EOndernemingsnummer, "ONDERNEMINGSNUMMER");
    return v;
}

TAangifteBeginRecord TBelcoTaxForm::AangifteRecord() const
{
    TAangifteBeginRecord a;
    a.Ondernemingsnummer = EditOfVeld(EOndernemingsnummer, "ONDERNEMINGSNUMMER");
    a.Afdelingsnummer = EditOfVeld(EAfdeling, "AFDELING");
    a.Naam = EditOfVeld(ENaam, "BEDRIJFNAAM");
    a.Straat = Veld("STRAAT");
    a.Nummer = Veld("STRAATNR");
    a.Bus = Veld("STRAATBUS");
    a.Postcode = Veld("POSTNUMMER");
    a.Gemeente = Veld("GEMEENTE");
    a.Telefoonnummer = Veld("TELEFOON");
    a.ContactPersoon = EContactpersoon->text();
    // The declarant's address is the body's own.
    a.Email = Veld("EMAIL");
    return a;
}

// The checks run before the writer exists, so a refused input leaves the file untouched. They
// count on RaiseClientError not returning: FFicheDataset is dereferenced further down without
// another test.
void TBelcoTaxForm::BOKClick()
{
    if (EContactpersoon->text().isEmpty())
        Qumoutils::RaiseClientError(S("Veld Contactpersoon verplicht in te vullen."));
    OpenBedrijf();
    if (Veld("TELEFOON").trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Het telefoonnummer van de inrichtende macht is niet ingevuld.\r\n"
                                      "Een telefoonnummer voor afzender is vereist in het belcotax bestand."));
    // The row's number matters only when the edit is empty, as EditOfVeld uses it just then. It
    // must be bare digits there, because only FormShow strips punctuation.
    if (EOndernemingsnummer->text().isEmpty() && !IsGetal(Veld("ONDERNEMINGSNUMMER")))
        Qumoutils::RaiseClientError(
            S("Het bedrijfsnummer uit de fiche van de inrichtende macht mag alleen cijfers bevatten."));
    if (!FFicheDataset)
        Qumoutils::RaiseClientError(S("Er zijn geen fiches om in het bestand op te nemen."));

    // The inner block destroys the writer before any message appears or the dialog closes.
    bool gemaakt = false;
    {
        TBelcoTax writer;
        writer.SetBelcotaxJobID(FJobID);
        writer.SetInkomstenjaar(SEJaar->value());
        writer.SetFileName(EBestandsnaam->text());
        writer.SetTaalcode(S("1"));
        writer.SetVerzendingBeginRecord(VerzendingRecord());
        writer.SetAangifteBeginRecord(AangifteRecord());
        // After a failed run the dialog stays open and OK can be pressed again; the old errors
        // must not count for the new run.
        FErrorList.clear();
        gemaakt = writer.CreateBelcotaxXML(TBelcotaxType::btLoonFiche, *FFicheDataset, FErrorList);
    }
    // The error list decides between success and failure; gemaakt only picks the wording of the
    // failure message.
    if (FErrorList.isEmpty()) {
        Qumodlg::ShowMessage(S("Het bestand werd met succes aangemaakt."));
        accept();
        return;
    }
    // The list keeps its selected line and its top line where it can.
    const int geselecteerd = LBErrors->currentRow();
    const QModelIndex boven = LBErrors->indexAt(QPoint(0, 0));
    const int bovenste = boven.isValid() ? boven.row() : -1;
    LBErrors->clear();
    LBErrors->addItems(FErrorList);
    LBErrors->setCurrentRow(geselecteerd >= 0 && geselecteerd < LBErrors->count() ? geselecteerd : 0);
    // Done after the selection, because making a row current can scroll the list itself.
    if (bovenste >= 0 && bovenste < LBErrors->count())
        LBErrors->scrollToItem(LBErrors->item(bovenste), QAbstractItemView::PositionAtTop);
    // "onkostenvergoeding-2023.xml" gives "onkostenvergoeding-2023_Errors.txt".
    EErrorBestand->setText(QString(EBestandsnaam->text()).replace(S(".xml"), S("_Errors.txt")));
    PCMain->setTabVisible(pgErrors, true);
    PCMain->setCurrentIndex(pgErrors);
    Qumodlg::ShowMessage((gemaakt ? S("Niet alle fiches konden gemaakt worden.")
                                  : S("De belcotax-XML kon niet gemaakt worden."))
                         + S(cFoutenTab));
}

// Writes the errors of the last run as UTF-8, one per line. QSaveFile writes to a temporary file
// and replaces the target at commit(), so a failure leaves an existing file intact.
void TBelcoTaxForm::BBewaarClick()
{
    QSaveFile bestand(EErrorBestand->text());
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Text))
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(EErrorBestand->text()));
    bestand.write((FErrorList.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    // commit() also reports an earlier failed write, so this one test covers the write above.
    if (!bestand.commit())
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(EErrorBestand->text()));
    Qumodlg::ShowMessage(S("Errorlijst succesvol bewaard"));
}
