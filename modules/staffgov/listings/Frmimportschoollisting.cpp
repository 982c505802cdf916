/*
 * Imports the payment data of one month from a file, either a salary overview in CSV or a payment
 * tape of fixed-length records, and shows the resulting details. Inlezen picks the reader by
 * FTypeListing; the reader checks the file, lets MaakKop post a header record and starts a job
 * that gets the header's key. Resultaat then opens the details for that key, and either removes
 * the header again or renames the file as processed. FListingID carries the key between these
 * steps, with -1 for no listing, and Resultaat runs after a failed reader as well.
 */
#include "Frmimportschoollisting.h"

#include "Adminprefs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zip.h"
#include "formats/Betaling.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "staff/Schoollisting.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cSchoolListingFiche = "DSPSchoolListingFiche";
constexpr auto cSalarisOverzichtFiche = "DSPSalarisOverzichtFiche";
constexpr auto cDetails = "DSPSchoolListingDetails";
constexpr auto cTypes = "TPSL";
// The form's own section in the settings file, used beside the section that the base class is
// given.
constexpr auto cSection = "schoollisting";
// Names the entry inside the zip and is also sent as a job parameter, so that the job can find the
// entry. Both uses have to stay the same.
constexpr auto cEntry = "SalarisOverzichtBuffer.csv";
// Both the name under which the report is added and the name GetReportFileName compares with.
constexpr auto cReport = "Volledige listing";
constexpr auto cMislukt = "F - Import salarisoverzicht mislukt.";

// The fields of the header line: split at ";", a field in double quotes
// without them.
QStringList Kopvelden(const QString& line)
{
    // The split comes before the quotes are removed, so a column name must not contain a semicolon
    // itself. An empty line gives one empty field, not an empty list.
    QStringList fields = line.split(QLatin1Char(';'));
    for (QString& f : fields) {
        f = f.trimmed();
        // The minimum of two characters keeps a single quote character from counting as both the
        // opening and the closing one. Doubled quotes inside become single ones: "a ""b""" turns
        // into a "b".
        if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
            f = f.mid(1, f.size() - 2).replace(S("\"\""), S("\""));
    }
    return fields;
}

// The first line of a file, without its line end (UTF-8 or Windows-1252).
QString EersteRegel(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden."), {fileName});
    QByteArray line = file.readLine();
    // The file is opened without text mode, so the line still has its line end. The loop takes off
    // a line feed as well as a carriage return with line feed.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The byte order mark would otherwise become part of the first column name when the line is
    // read as Windows-1252.
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The type QString matters here: decode() returns an object that does its work only when it is
    // converted to a string. With auto, hasError() below would be asked before anything was
    // decoded.
    const QString text = utf8.decode(line);
    // Bytes that are not valid UTF-8 mean the line is taken as Windows-1252. An é stored as the
    // single byte E9 before a plain letter is such a case. Pure ASCII reads the same either way.
    return utf8.hasError() ? Win1252::Decode(line) : text;
}

// Both bounds are included, and empty or non-numeric text gives false. Leading zeros are fine:
// "07" counts as 7 for a month, while "13" is refused with 1 to 12.
bool IsNummer(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= minimum && value <= maximum;
}

} // namespace

TImportSchoolListingForm::TImportSchoolListingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Import schoollisting"));
    SetTabCaption(S("Import Schoollisting/Betaaltape"));
    SetGroup(S("Personeel"));

    FCDSTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypes)));
    FCDSTypes->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    };
    FCDSSchoolListingFiche = CreateClientDataSet(S(cSchoolListingFiche), S("CDSSchoolListingFiche"));
    // The prefix given here has to be the one LeesBetaaltape passes to MaakKop for this dataset,
    // and "SO_" below the one from LeesSalarisOverzicht, because MaakKop builds the field names
    // from it.
    Recordkeys::SetKeyAndStamp(FCDSSchoolListingFiche, "SL_");
    // Resultaat deletes the header of a failed import by itself, and the user should not be asked
    // to confirm that.
    FCDSSchoolListingFiche->SetConfirmDelete(false);
    FCDSSalarisOverzichtFiche = CreateClientDataSet(S(cSalarisOverzichtFiche), S("CDSSalarisOverzichtFiche"));
    Recordkeys::SetKeyAndStamp(FCDSSalarisOverzichtFiche, "SO_");
    FCDSSalarisOverzichtFiche->SetConfirmDelete(false);
    FCDSDetails = CreateClientDataSet(S(cDetails), S("CDSSchoolListingDetails"));
    FCDSDetails->SetIDField(S("SLD_ID"));
    FCDSDetails->SetReadOnly(true);
    FCDSDetails->Sort(S("PS_STAMBOEKNUMMER;SLD_BETALINGSJAAR;SLD_BETALINGSMAAND;SLD_BETALINGNUMMER"));
    FCDSDetails->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                             {"PS_NAAM", "Naam"},
                             {"PS_VOORNAAM", "Voornaam"},
                             {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                             {"SC_NAAM", "School"},
                             {"SLD_BETALINGSJAAR", "Betalingsjaar"},
                             {"SLD_BETALINGSMAAND", "Betalingsmaand"},
                             {"SLD_BETALINGNUMMER", "Betalingnummer"},
                             {"SLD_BRUTOMAANDWEDDE", "Bruto maandwedde"},
                             {"SLD_TOTAALNETTO", "Netto"},
                             {"SOORTLISTING", "Soort Listing"}});
        ds.HideFields({"SLD_ID", "SLD_SCHOOLLISTING_FK", "SLD_PERSONEEL_FK", "SLD_SCHOOL_FK", "PS_USER_FK",
                       "SLD_VERANDERDDOOR", "SLD_VERANDERDOP"});
    };
    // Must come before the grid is made, which takes its data from MainDataSource().
    SetMainDataSource(CreateDataSource(FCDSDetails));
    AddReportDef(S(cReport), S("betaaltape.arf"), true);

    FEBestand = Named<QLineEdit>(S("EBestand"), this);
    FSBBestand = Named<QToolButton>(S("SBBestand"), this);
    FSBBestand->setText(S("..."));
    FEJaar = Named<QLineEdit>(S("EJaar"), this);
    FEJaar->setMaxLength(4);
    FEJaar->setMaximumWidth(70);
    // Allows an empty or half-typed year, so that the field can be edited. The range is tested in
    // UpdateActions, and the month below works the same way.
    FEJaar->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d{0,4}")), FEJaar));
    FEMaand = Named<QLineEdit>(S("EMaand"), this);
    FEMaand->setMaxLength(2);
    FEMaand->setMaximumWidth(45);
    FEMaand->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d{0,2}")), FEMaand));
    FEOpmerking = Named<QLineEdit>(S("EOpmerking"), this);
    FEOpmerking->setMaxLength(80);
    FLETypeBetaling = Schermdelen::Keuze(this, "LETypeBetaling", FCDSTypes, "P_ID", "P_CODE");
    FLETypeBetaling->SetSearchTitle(S("Type betaling"));
    FLETypeBetaling->SetRecordForm(S("TParamsForm"));
    auto* typeOmschrijving = Named<QLabel>(S("LBTypeBetaling"), this);
    FCBTypeListing = Named<QComboBox>(S("CBTypeListing"), this);
    // The positions are the values of FTypeListing: 0 is the salary overview and 1 the payment
    // tape. Inlezen and Resultaat compare with these numbers, so another order here needs a change
    // there.
    FCBTypeListing->addItems({S("Salarisoverzicht"), S("Betaaltape")});
    // Done before the signal is connected further on, so the handler does not run for it.
    FCBTypeListing->setCurrentIndex(-1);
    FCBStopScholen = Named<QCheckBox>(S("CBStopScholen"), S("Stoppen bij onbekende sch&olen"), this);
    FCBStopPersoneel =
        Named<QCheckBox>(S("CBStopPersoneel"), S("Stoppen bij onbekende &personeelsleden"), this);
    FBInlezen = Named<QPushButton>(S("BInlezen"), S("Inle&zen"), this);
    FGrid = Named<TQumoDBgrid>(S("GDetails"), this);
    FGrid->SetDataSource(MainDataSource());
    FMLog = Named<QPlainTextEdit>(S("MLog"), this);
    FMLog->setReadOnly(true);

    auto* grid = new QGridLayout();
    // The buddy makes the letter after the ampersand in the caption a shortcut to the input field.
    const auto caption = [this](const char* text, QWidget* buddy) {
        auto* label = new QLabel(S(text), this);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("B&estand", FEBestand), 0, 0);
    grid->addWidget(FEBestand, 0, 1, 1, 3);
    grid->addWidget(FSBBestand, 0, 4);
    auto* jaarMaand = new QHBoxLayout;
    jaarMaand->addWidget(FEJaar);
    jaarMaand->addWidget(new QLabel(S("/"), this));
    jaarMaand->addWidget(FEMaand);
    jaarMaand->addStretch(1);
    grid->addWidget(caption("&Jaar/Maand", FEJaar), 1, 0);
    grid->addLayout(jaarMaand, 1, 1);
    grid->addWidget(caption("Op&merking", FEOpmerking), 1, 2);
    grid->addWidget(FEOpmerking, 1, 3, 1, 2);
    grid->addWidget(caption("Type &betaling", FLETypeBetaling->Editor()), 2, 0);
    grid->addWidget(FLETypeBetaling, 2, 1);
    grid->addWidget(typeOmschrijving, 2, 2, 1, 3);
    grid->addWidget(caption("Type &listing", FCBTypeListing), 3, 0);
    grid->addWidget(FCBTypeListing, 3, 1);
    grid->addWidget(FCBStopScholen, 3, 2);
    grid->addWidget(FCBStopPersoneel, 3, 3);
    grid->addWidget(FBInlezen, 3, 4);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(FGrid, 2);
    layout->addWidget(FMLog, 1);

    // Locate also moves FCDSTypes to the row found, and the description is read from that row.
    // With -1, no choice, Locate is not called and the label is emptied.
    FLETypeBetaling->OnChange = [this, typeOmschrijving] {
        FTypeID = int(FLETypeBetaling->GetLookupID());
        typeOmschrijving->setText(FTypeID != -1 && FCDSTypes->Locate(S("P_ID"), FTypeID)
                                      ? FCDSTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                                      : QString());
        UpdateActions();
    };
    connect(FCBTypeListing, &QComboBox::currentIndexChanged, this, [this](int index) {
        FTypeListing = index == 0 || index == 1 ? index : -1;
        UpdateActions();
    });
    // This signal also comes when the code sets the text, so filling in the year and month on
    // showing, choosing a file or restoring settings updates the button without a separate call.
    for (QLineEdit* edit : {FEBestand, FEJaar, FEMaand})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FSBBestand, &QToolButton::clicked, this, Guarded([this] { Kies(); }));
    connect(FBInlezen, &QPushButton::clicked, this, Guarded([this] { Inlezen(); }));

    RunUserAction([this] { FCDSTypes->Open(); });
    FMLog->clear();
    UpdateActions();
    resize(900, 600);
}

TImportSchoolListingForm::~TImportSchoolListingForm() = default;

QWidget* TImportSchoolListingForm::FindFirstControl()
{
    return FEBestand;
}

void TImportSchoolListingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first showing fills in the year and month of the working date. On later ones the
    // values that the user typed stay.
    if (FShown)
        return;
    FShown = true;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FEJaar->setText(QString::number(werkdatum.year()));
    // Pads the month to two digits with a zero: March becomes "03".
    FEMaand->setText(S("%1").arg(werkdatum.month(), 2, 10, QLatin1Char('0')));
}

void TImportSchoolListingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString own = S(cSection);
    ini.WriteString(own, S("Initialdir"), FInitialDir);
    // The two check boxes, the year and the month are stored as they stand on the screen, without
    // a test of their range.
    ini.WriteBool(own, S("CheckIS"), FCBStopScholen->isChecked());
    ini.WriteBool(own, S("CheckPS"), FCBStopPersoneel->isChecked());
    ini.WriteString(own, S("Jaar"), FEJaar->text());
    ini.WriteString(own, S("Maand"), FEMaand->text());
}

void TImportSchoolListingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString own = S(cSection);
    // Each default is the current value, so a key that is absent from the settings leaves its
    // field as it was.
    FInitialDir = ini.ReadString(own, S("Initialdir"), FInitialDir);
    FCBStopScholen->setChecked(ini.ReadBool(own, S("CheckIS"), FCBStopScholen->isChecked()));
    FCBStopPersoneel->setChecked(ini.ReadBool(own, S("CheckPS"), FCBStopPersoneel->isChecked()));
    FEJaar->setText(ini.ReadString(own, S("Jaar"), FEJaar->text()));
    FEMaand->setText(ini.ReadString(own, S("Maand"), FEMaand->text()));
}

void TImportSchoolListingForm::Kies()
{
    // The dialog starts in the remembered directory, or at the file name already entered when
    // there is none. Cancelling gives an empty name and keeps the field.
    const QString name = Qumodlg::OpenFileName(S("Schoollisting"), FInitialDir.isEmpty() ? FEBestand->text() : FInitialDir,
                                               S("Alle bestanden (*)"));
    if (!name.isEmpty())
        FEBestand->setText(name);
}

// "Inle&zen": an existing file (tested again only when the name changed),
// a year from 1992, a month from 1 to 12 and a payment type.
void TImportSchoolListingForm::UpdateActions()
{
    const QString name = FEBestand->text();
    // Keeps typing in the other fields from going to the disk each time. A file that appears or
    // disappears under an unchanged name is therefore not noticed here; both readers deal with
    // that again when they start.
    if (name != FLastFileName) {
        FLastFileName = name;
        FLastCheck = !name.isEmpty() && QFileInfo(name).isFile();
    }
    FBInlezen->setEnabled(FLastCheck && IsNummer(FEJaar->text(), 1992, 9999) && IsNummer(FEMaand->text(), 1, 12)
                          && FTypeID != -1);
}

void TImportSchoolListingForm::Log(const QString& line)
{
    FMLog->appendPlainText(line);
}

// Returns an empty string when the header line is right, otherwise the text for the log. The count
// is tested first because the loop reads the fields up to AantalVelden - 1 by index.
QString TImportSchoolListingForm::ControleerStructuur(const QString& kopregel)
{
    const QStringList velden = Kopvelden(kopregel);
    if (velden.size() != AantalVelden)
        return Sysutils::Format(S("Foutief aantal velden in importbestand: %d i.p.v. %d"),
                                {int(velden.size()), AantalVelden});
    QString gevonden;
    QString verwacht;
    // Starts at 1, so the name of the first column is not compared. All wrong names are collected,
    // so that one message lists them together with the names expected in their places.
    for (int i = 1; i < AantalVelden; ++i) {
        const auto veld = TSalarisOverzichtVeld(i);
        if (TSalarisOverzicht::FieldNameIsValid(velden.at(i), veld))
            continue;
        gevonden += S("'") + velden.at(i) + S("', ");
        verwacht += S("'")
                    + (TSalarisOverzicht::MultipleFieldNamesPossible(veld)
                           ? TSalarisOverzicht::GetSalarisOverzichtPossibleFieldNames(veld)
                           : TSalarisOverzicht::GetSalarisOverzichtFieldName(veld))
                    + S("' , ");
    }
    if (gevonden.isEmpty())
        return {};
    // Takes the comma and space after the last name off both lists.
    gevonden.chop(2);
    verwacht.chop(2);
    return Sysutils::Format(S("Foute veldna(a)m(en) in importbestand: %s (verwacht: %s)"), {gevonden, verwacht});
}

// Makes records of exactly RecordLengte bytes, the line feed included, out of a tape whose lines
// have another length or line end. Lines that are too long are not cut; LeesBetaaltape has the
// result checked by TSchoolListing.
QByteArray TImportSchoolListingForm::HerschrijfBetaaltape(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QString text;
    if (data.startsWith("\xEF\xBB\xBF")) {
        data.remove(0, 3);
        text = QString::fromUtf8(data);
    } else {
        text = Win1252::Decode(data);
    }
    QByteArray result;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The split leaves an empty part after the last line feed, which would otherwise become a
        // record of spaces.
        if (line.isEmpty())
            continue;
        // Encoded before it is measured, because the length counts in Windows-1252 bytes: an é is
        // one byte here but two in UTF-8. A line of 3 bytes then gets RecordLengte - 4 spaces,
        // plus the line feed.
        QByteArray record = Win1252::Encode(line);
        if (record.size() < RecordLengte - 1)
            record.append(QByteArray(RecordLengte - 1 - record.size(), ' '));
        result += record;
        result += '\n';
    }
    return result;
}

void TImportSchoolListingForm::Inlezen()
{
    TCursorGuard cursor;
    // Forgets the previous import. Without it a reader that stops early would leave the old key in
    // place, and Resultaat would treat that listing as the new one.
    FListingID = -1;
    try {
        if (FTypeListing == 0)
            LeesSalarisOverzicht();
        else if (FTypeListing == 1)
            LeesBetaaltape();
    } catch (...) {
        // A reader can fail after its header was posted, so the result is handled first, which
        // removes a header without details. The same exception then goes on to the caller.
        Resultaat();
        throw;
    }
    Resultaat();
}

// A new header of the listing in the fiche dataset: the first day of the
// month, the year, month, remark and payment type.
void TImportSchoolListingForm::MaakKop(TQumoClientDataSet* fiche, const char* prefix, const char* soort)
{
    const QString p = QString::fromLatin1(prefix);
    const int jaar = FEJaar->text().trimmed().toInt();
    const int maand = FEMaand->text().trimmed().toInt();
    fiche->Close();
    // The key -1 stands for no listing, so the dataset is opened for a new header and not for an
    // existing one. Closing it first lets the new parameter value take effect.
    fiche->ParamByName(p + S("ID"))->SetAsInteger(-1);
    fiche->Open();
    fiche->Append();
    fiche->FieldByName(p + S("SOORT"))->SetAsString(QString::fromLatin1(soort));
    // Relies on the ranges that UpdateActions demands before the button works: 2024 and 3 give 1
    // March 2024, whereas month 13 would give an invalid date.
    fiche->FieldByName(p + S("DATUM"))->SetAsDate(QDate(jaar, maand, 1));
    fiche->FieldByName(p + S("JAAR"))->SetAsInteger(jaar);
    fiche->FieldByName(p + S("MAAND"))->SetAsInteger(maand);
    fiche->FieldByName(p + S("OPMERKING"))->SetAsString(FEOpmerking->text());
    fiche->FieldByName(p + S("TYPE_FKP"))->SetAsInteger(FTypeID);
    fiche->Post();
    // Read after Post, from the record just stored. From here on Resultaat can find the listing,
    // or delete its header.
    FListingID = fiche->FieldByName(p + S("ID"))->AsInteger();
}

// The checks of the input and the header line come before MaakKop, so a file refused there leaves
// no header behind. Each refusal returns with FListingID still at -1.
void TImportSchoolListingForm::LeesSalarisOverzicht()
{
    FMLog->clear();
    Log(S("I - Controle ingave velden..."));
    const QString bestand = FEBestand->text();
    if (bestand.isEmpty() || FEJaar->text().trimmed().isEmpty() || FEMaand->text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve de velden Bestand, Jaar en Maand in te vullen"));
        Log(S("E - Ingave velden niet volledig/correct."));
        return;
    }
    Log(S("I - Ingave velden OK."));
    Log(S("I - Controle importbestand..."));
    if (!QFileInfo(bestand).isFile()) {
        Qumodlg::ShowMessage(Sysutils::Format(S("Het bestand %s is niet gevonden."), {bestand}));
        Log(S("E - Importbestand niet gevonden."));
        return;
    }
    Log(S("I - Importbestand OK."));
    const QString kopregel = EersteRegel(bestand);
    Log(S("I - Nakijken structuur importbestand..."));
    const QString fout = ControleerStructuur(kopregel);
    if (!fout.isEmpty()) {
        Log(S("E - ") + fout);
        return;
    }
    Log(S("I - Structuur importbestand OK"));
    const qint64 grootte = QFileInfo(bestand).size();
    // Counts in millions of bytes, rounded: 19,500,000 bytes gives 20 and shows the message,
    // 19,499,999 gives 19 and does not. The message only announces the duration; the import goes
    // on after it.
    const int mb = int(std::lround(double(grootte) / 1000000.0));
    if (mb >= 20)
        Qumodlg::ShowMessage(Sysutils::Format(S("Het importeren kan enige minuten duren (importbestand %d MB)"), {mb}));

    Log(S("I - Gegevens van CSV bestand ophalen..."));
    FJobID = GetJobID();
    // Has to come before the job, which receives the header's key. If the file cannot be opened
    // below, the exception reaches Inlezen, and Resultaat deletes this header.
    MaakKop(FCDSSalarisOverzichtFiche, "SO_", "SO");
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden."), {bestand});
    TZipWriter zip;
    zip.AddData(S(cEntry), file.readAll());
    // A zip file ends with its directory of entries, so the writer is closed before its data is
    // taken.
    zip.Close();
    Log(S("I - Importeren van gegevens..."));
    // The values go by position: the switch for unknown staff members comes before the one for
    // unknown schools, the reverse of their order on the screen.
    ExecuteJob(JobSalarisOverzicht, FJobID,
               CreateJobData({FListingID, zip.Data(), S(cEntry), FCBStopPersoneel->isChecked(),
                              FCBStopScholen->isChecked()}));
}

void TImportSchoolListingForm::LeesBetaaltape()
{
    const QString bestand = FEBestand->text();
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden."), {bestand});
    QByteArray bytes = file.readAll();
    file.close();
    // A size that is a whole number of records is passed on unchanged, and so is an empty file.
    // Any other size means line ends or line lengths that first have to be rewritten.
    if (bytes.size() % RecordLengte != 0)
        bytes = HerschrijfBetaaltape(bytes);
    TSchoolListing listing;
    // The buffer reads straight from bytes and does not copy it, so bytes must not change until
    // the listing is loaded.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    listing.LoadFromStream(buffer);
    // The listing is loaded only to count its errors; the job gets the bytes themselves. Stopping
    // here comes before MaakKop, so there is no header to remove.
    if (listing.GetErrorCount() > 0) {
        Qumodlg::MessageDlg(Sysutils::Format(S("Het zendingsbestand bevat %d fouten."), {listing.GetErrorCount()}),
                            mtError, {mbOK});
        return;
    }
    MaakKop(FCDSSchoolListingFiche, "SL_", "SL");
    // The options are added up as bits: 8 is always set, 2 stops at unknown staff members and 4 at
    // unknown schools. Both boxes checked gives 14, none gives 8.
    const int vlaggen =
        8 + (FCBStopPersoneel->isChecked() ? 2 : 0) + (FCBStopScholen->isChecked() ? 4 : 0);
    ExecuteJob(JobBetaaltape, -1, CreateJobData({FListingID, vlaggen, Betalingsbestand::Inpakken(bytes)}));
    // Reached only when the job raised no exception. The directory is where Kies starts the next
    // time, and it is saved with the settings.
    FInitialDir = QFileInfo(bestand).absolutePath();
}

void TImportSchoolListingForm::Resultaat()
{
    FCDSDetails->Close();
    FCDSDetails->ParamByName(S("SL_ID"))->SetAsInteger(FListingID);
    // The same two codes that MaakKop writes as the kind of listing, here chosen by FTypeListing.
    FCDSDetails->ParamByName(S("SL_TYPE"))->SetAsString(FTypeListing == 0 ? S("SO") : S("SL"));
    // With -1 the details stay closed, which the next test counts as a failed import, just like an
    // open dataset without rows.
    if (FListingID != -1)
        FCDSDetails->Open();
    if (!FCDSDetails->Active() || FCDSDetails->IsEmpty()) {
        if (FListingID != -1) {
            TQumoClientDataSet* fiche = FTypeListing == 0 ? FCDSSalarisOverzichtFiche : FCDSSchoolListingFiche;
            // Removes the header that MaakKop posted, on which the dataset still stands, so that
            // no listing without details remains.
            if (fiche->Active() && !fiche->IsEmpty())
                fiche->Delete();
            FListingID = -1;
        }
        Log(S(cMislukt));
        return;
    }
    Log(S("I - Import salarisoverzicht geslaagd."));
    Log(S("I - Hernoemen CSV bestand..."));
    const QFileInfo info(FEBestand->text());
    const QString oud = info.filePath();
    // The file stays in its directory and gets the word in front of its name: loon.csv becomes
    // Verwerktloon.csv.
    const QString nieuw = QDir(info.absolutePath()).filePath(S("Verwerkt") + info.fileName());
    // QFile::rename does not overwrite, so the result of an earlier import of the same name is
    // removed first. A rename that fails is only reported, since the data is already imported.
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    if (!QFile::rename(oud, nieuw))
        Qumodlg::ShowMessage(Sysutils::Format(
            S("De hernoeming van het bestand %s naar %s is niet gelukt. De verwerking is voor de rest goed verlopen"),
            {oud, nieuw}));
}

void TImportSchoolListingForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The parameter still holds the key that Resultaat set last, so the report covers the listing
    // shown in the grid. If the parameter is not found, the value after the equals sign is empty.
    const TParam* sl = FCDSDetails->FindParam(S("SL_ID"));
    params << S("SL_ID=%1").arg(sl ? sl->AsString() : QString());
}

QString TImportSchoolListingForm::GetReportFileName(const QString& reportName)
{
    if (reportName != S(cReport))
        return TQumoDBForm::GetReportFileName(reportName);
    // Called before the print manager is asked for. When there is none, the bare file name is
    // returned; otherwise the manager chooses between its own report file and the one shipped in
    // the resources.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(S("betaaltape.arf"), S(":/staffgov/reports")) : S("betaaltape.arf");
}
