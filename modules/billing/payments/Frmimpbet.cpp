/*
 * Two books and a text file are chosen on the form, and the file is sent to the server as one
 * import job. The base form keeps the ids of the payment and invoice book and enables the import
 * action only while both books and a path are filled in. The derived form does the import in a
 * fixed order: check the target groups, take a job id, rebuild the file to fixed records, parse it
 * as a check, run the job, and only then rename the file. A step that fails before the job leaves
 * the file under its own name.
 */
#include "payments/Frmimpbet.h"
#include "Screenrights.h"
#include "books/Hoofdgroep.h"
#include "criteria/Velden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "formats/Betaling.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

constexpr auto cBoekenProvider = "DSPDetailBoeken";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr int cJobImportBetalingen = 463;
constexpr int cRecord = 40;
constexpr auto cVerwerkt = "Verwerkt";
constexpr auto cDoelgroepen = "De doelgroepen van de geselecteerde detailboeken stemmen niet overeen.\r\nWilt u de "
                              "betalingen toch importeren?";
constexpr auto cFouten = "Het betalingsbestand bevat fouten.";

// The books of one type of the main group and the sales side.
void ZetBoeken(TQumoClientDataSet* boeken, const char* type)
{
    boeken->SetReadOnly(true);
    boeken->ParamByName(S("MG_ID"))->SetValue(0);
    boeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    // Both book lists come from the same provider with the same parameters, so this filter alone
    // separates them: type 9 for payments, type 5 for invoices.
    boeken->SetFilter(S("TYPEDETAILBOEK = '%1'").arg(QLatin1String(type)));
    boeken->SetFiltered(true);
    boeken->Sort(S("TYPEDETAILBOEK;DB_CODE"));
}

// A missing field, a null and a text of blanks all come back as an empty string, so a caller
// cannot tell them apart.
QString Tekst(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

} // namespace

namespace Impbetaling {

// Gives records of 40 bytes, each closed by one LF. A length that is a multiple of 41 (82 bytes,
// or 0) is returned untouched, without decoding.
QByteArray Herbouw(const QByteArray& bytes)
{
    if (bytes.size() % (cRecord + 1) == 0)
        return bytes;
    // UTF-8 is tried first because it can fail: a lone 0xE9 followed by a letter is invalid there,
    // and the bytes are then read as Windows-1252, which takes that byte as é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (utf8.hasError())
        tekst = Win1252::Decode(bytes);
    tekst.replace(S("\r\n"), S("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray uit;
    for (const QString& regel : tekst.split(QLatin1Char('\n'))) {
        // Also drops the piece after the last line end, which would otherwise be padded into a
        // record of 40 blanks.
        if (regel.isEmpty())
            continue;
        QByteArray lijn = Win1252::Encode(regel);
        // The width counts encoded bytes, so padding comes after encoding: a line of 37 bytes gets
        // 3 spaces and fills 41 with its LF. A longer line keeps its length.
        if (lijn.size() < cRecord)
            lijn.append(QByteArray(cRecord - lijn.size(), ' '));
        uit += lijn + '\n';
    }
    return uit;
}

} // namespace Impbetaling

TImpBetForm::TImpBetForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact.: Extra-Import betalingen"));
    SetDefaultBrowserForm(S("ToHoofdGroepSelForm"));
    Screenrights::NoRecordChanges(*this);

    CDSBetaalboeken = CreateClientDataSet(S(cBoekenProvider), S("CDSBetaalboeken"));
    ZetBoeken(CDSBetaalboeken, "9");
    CDSFactuurboeken = CreateClientDataSet(S(cBoekenProvider), S("CDSFactuurboeken"));
    ZetBoeken(CDSFactuurboeken, "5");
    // Books read again: both choices start over.
    CDSFactuurboeken->AfterOpen = [this](TDataSet&) {
        // The two edits are created further down, so this data set must not be opened before they
        // exist.
        SEBetalingen->SetLookupID(-1);
        SEFacturen->SetLookupID(-1);
    };
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    SEBetalingen = new TQumoLookupEdit(this);
    SEBetalingen->setObjectName(S("SEBetalingen"));
    SEBetalingen->SetLookupDataSet(CDSBetaalboeken, S("DB_ID"), S("DB_CODE"));
    SEBetalingen->SetRecordForm(S("TfDetailboekSCForm"));
    LBBetalingen = new QLabel(this);
    LBBetalingen->setObjectName(S("LBBetalingen"));
    SEBetalingen->OnChange = [this] { BoekGekozen(SEBetalingen, CDSBetaalboeken, LBBetalingen, FBetaalboekId); };
    form->addRow(S("Detailboek betalingen"), Velden::Paar(this, SEBetalingen, LBBetalingen));
    SEFacturen = new TQumoLookupEdit(this);
    SEFacturen->setObjectName(S("SEFacturen"));
    SEFacturen->SetLookupDataSet(CDSFactuurboeken, S("DB_ID"), S("DB_CODE"));
    SEFacturen->SetRecordForm(S("TfDetailboekSCForm"));
    LBFacturen = new QLabel(this);
    LBFacturen->setObjectName(S("LBFacturen"));
    SEFacturen->OnChange = [this] { BoekGekozen(SEFacturen, CDSFactuurboeken, LBFacturen, FFactuurboekId); };
    form->addRow(S("Detailboek facturen"), Velden::Paar(this, SEFacturen, LBFacturen));
    EBestand = new QLineEdit(this);
    EBestand->setObjectName(S("EBestand"));
    BBestand = new QPushButton(S("..."), this);
    BBestand->setObjectName(S("BBestand"));
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EBestand, 1);
    bestand->addWidget(BBestand);
    form->addRow(S("Importbestand"), bestand);
    layout->addLayout(form);
    AImport = new QAction(S("Import"), this);
    AImport->setObjectName(S("AImport"));
    BImport = new QPushButton(S("Import"), this);
    BImport->setObjectName(S("BImport"));
    layout->addWidget(BImport, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(BBestand, &QPushButton::clicked, this, Guarded([this] { KiesBestand(); }));
    connect(AImport, &QAction::triggered, this, Guarded([this] { Importeer(); }));
    connect(BImport, &QPushButton::clicked, AImport, &QAction::trigger);
    // A button does not follow the enabled state of an action it merely triggers, so the state is
    // copied at each change.
    connect(AImport, &QAction::changed, this, [this] { BImport->setEnabled(AImport->isEnabled()); });
    connect(EBestand, &QLineEdit::textChanged, this, [this] { AImportUpdate(); });
    AImportUpdate();
    resize(640, 220);
}

void TImpBetForm::InitDataModule()
{
    CDSBetaalboeken->Open();
    // Opened last, because its AfterOpen clears the choice in both edits.
    CDSFactuurboeken->Open();
}

void TImpBetForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A form gets a show event each time it reappears; the dossier is opened at the first one
    // only.
    if (FGetoond)
        return;
    FGetoond = true;
    if (!CDSDossier->Active())
        CDSDossier->Open();
}

void TImpBetForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSBetaalboeken, CDSFactuurboeken});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

// Shared by both edits; the reference says which id is written. LocateID also moves the data set
// to the chosen row, from which the description is read. Without a valid choice the id becomes -1,
// which keeps the import disabled.
void TImpBetForm::BoekGekozen(TQumoLookupEdit* keuze, TQumoClientDataSet* boeken, QLabel* label, qint64& id)
{
    const qint64 gekozen = keuze->GetLookupID();
    const bool ok = gekozen > 0 && boeken->Active() && boeken->LocateID(gekozen, S("DB_ID"));
    id = ok ? gekozen : -1;
    label->setText(ok ? boeken->FieldByName(S("DB_DESCRIPTION"))->AsString() : QString());
    AImportUpdate();
}

void TImpBetForm::AImportUpdate()
{
    AImport->setEnabled(FBetaalboekId >= 1 && FFactuurboekId >= 1 && !EBestand->text().trimmed().isEmpty());
}

void TImpBetForm::KiesBestand()
{
    // The folder of the last import is used only while no path is filled in.
    const QString start = EBestand->text().isEmpty() ? FStartmap : EBestand->text();
    const QString gekozen =
        Qumodlg::OpenFileName(S("Selecteer een tekstbestand"), start, S("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    if (!gekozen.isEmpty() && QFileInfo::exists(gekozen))
        EBestand->setText(QDir::toNativeSeparators(gekozen));
}

bool TImpBetForm::DoelgroepenAanvaard()
{
    // Both data sets are put back on the chosen books, since the fields below are read from the
    // current row.
    if (!CDSBetaalboeken->LocateID(FBetaalboekId, S("DB_ID")) || !CDSFactuurboeken->LocateID(FFactuurboekId, S("DB_ID")))
        return false;
    const QString factuur = Tekst(*CDSFactuurboeken, "DB_TARGETGROUPI_FK");
    // One match is enough: invoice group 12 passes against payment groups 7 and 12, but against 7
    // and 8 the user is asked.
    if (factuur == Tekst(*CDSBetaalboeken, "DB_TARGETGROUPA_FK") || factuur == Tekst(*CDSBetaalboeken, "DB_TARGETGROUPI_FK"))
        return true;
    // Any answer other than Ja stops the import.
    return Qumodlg::QuestionDlg(Qumodlg::TypeCaption(mtWarning), S(cDoelgroepen), mtWarning,
                                {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
           == mrYes;
}

// Called once per attempt, after the target groups are accepted, so a refused question takes no
// job id.
void TImpBetForm::NieuweJob()
{
    FJobId = GetJobID();
    FVerwerkt = false;
}

void TImpBetForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Map"), FStartmap);
}

void TImpBetForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    FStartmap = ini.ReadString(section, S("Map"), QString());
}

TImpBetRemmicomForm::TImpBetRemmicomForm(QWidget* parent)
    : TImpBetForm(parent)
{
    SetCaption(S("Fact : Extra-Import betalingen uit Remmicom"));
    SetGroup(S("Facturatie"));
}

void TImpBetRemmicomForm::Importeer()
{
    AImportUpdate();
    if (!AImport->isEnabled())
        return;
    if (!DoelgroepenAanvaard())
        return;
    NieuweJob();
    const QFileInfo info(EBestand->text().trimmed());
    QByteArray inhoud;
    {
        Qumostatus::TCursorGuard cursor;
        QFile file(info.absoluteFilePath());
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden."), {info.absoluteFilePath()});
        inhoud = Impbetaling::Herbouw(file.readAll());
    }
    // The buffer reads the same bytes that are packed for the job below, so what is checked is
    // what is sent.
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::ReadOnly);
    TBetaling betaling;
    betaling.LoadFromStream(buffer);
    // One error rejects the whole file before anything is sent.
    if (betaling.GetErrorCount() > 0) {
        Qumodlg::MessageDlg(S(cFouten), mtError, {mbOK}, 0);
        return;
    }
    {
        Qumostatus::TCursorGuard cursor;
        // The values carry no names, so their order matters.
        ExecuteJob(cJobImportBetalingen, JobId(),
                   CreateJobData({BetaalboekId(), info.fileName(), Betalingsbestand::Inpakken(inhoud), FactuurboekId()}));
    }
    SetVerwerkt(true);
    ZetStartmap(info.absolutePath());
    const QString oud = info.absoluteFilePath();
    // The prefix is put before the name in the same folder: mei.txt becomes Verwerktmei.txt.
    const QString nieuw = info.absoluteDir().filePath(S(cVerwerkt) + info.fileName());
    // QFile::rename does not overwrite, so an earlier file of that name has to go first.
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    // The job has already run here, so a failed rename is only reported.
    if (!QFile::rename(oud, nieuw))
        Qumodlg::ShowMessage(Sysutils::Format(S("De hernoeming van het bestand %s naar %s is niet gelukt. De verwerking "
                                                "is voor de rest goed verlopen"),
                                              {oud, nieuw}));
    Qumodlg::ShowMessage(S("Einde import betalingen"));
}
