/*
 * Manages study certificates that were already offered for signing: mailing signers or
 * stakeholders, setting a publication date, printing, deleting and downloading. The chosen action
 * steers everything: which inputs and columns are visible, what Canprepare demands, which provider
 * fills the selection and which branch DoExecute takes. Mailing, publishing and deleting only send
 * the package ids to a job, while printing and downloading fetch the files through Download. The
 * provider must be set in BeforePrepare before the parameters are filled in, since the parameters
 * differ per provider. Viewing and printing use temporary files that are removed afterwards.
 */
#include "Frmdocsignstudiebewijzenbeheer.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Docsign.h"
#include "docs/Mgrdocument.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QUuid>

namespace {

constexpr auto cPrefs = "Prefs";
constexpr auto cExportPath = "ExportPath";
// The value KastControle looks up as K_CODE. Its error message spells the code out separately, so
// both have to change together.
constexpr auto cKastCode = "DOCSI";

// A cleared date edit stands on its minimum, shown empty.
const QDateTime& GeenDatum()
{
    static const QDateTime geen(QDate(1899, 12, 30), QTime(0, 0));
    return geen;
}

QString UniekeNaam()
{
    // A fresh UUID per call keeps temporary files of different documents from overwriting each
    // other.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + S(".pdf");
}

void VerwijderBestanden(const QStringList& bestanden)
{
    // QFile::remove merely returns false for a file that is not there, so the list may hold paths
    // that were never written.
    for (const QString& bestand : bestanden)
        QFile::remove(bestand);
}

} // namespace

TDocsignStudiebewijzenBeheerForm::TDocsignStudiebewijzenBeheerForm(QWidget* parent)
    : TDocsignBaseStudiebewijzenForm(parent)
{
    SetCaption(S("LL Hulpschermen Beheer digitaal ondertekende studiebewijzen"));
    SetTabCaption(S("Beheer digitaal ondertekende"));

    CDSKast = CreateClientDataSet(S("DSPKasten"), S("CDSKast"));
    CDSKast->SetReadOnly(true);

    // The provider follows the action (BeforePrepare); the key is the package.
    CDSSelectie->SetIDField(S("DSP_ID"));
    // Columns can only be arranged while the dataset is open, so this is done after every opening
    // as well as on a change of action.
    CDSSelectie->AfterOpen = [this](TDataSet&) { ToonKolommen(); };

    auto* keuze = qobject_cast<QFormLayout*>(pSelectie->layout());
    cbActie = new QComboBox(pSelectie);
    cbActie->setObjectName(S("cbActie"));
    // The position of each text is the value Actie() returns and is compared with the action
    // constants, so the order here must match theirs.
    cbActie->addItems({S("E-mail ondertekenaars"), S("E-mail belanghebbenden"), S("Instellen publicatiedatum Velmora"),
                       S("Afdrukken"), S("Verwijderen digitale documenten"), S("Downloaden ondertekende studiebewijzen")});
    // Qt selects the first item when a filled list is added to an empty combo box; -1 makes the
    // user choose an action deliberately.
    cbActie->setCurrentIndex(-1);
    keuze->addRow(S("Actie"), cbActie);

    cbResend = new QCheckBox(S("Bij e-mail ook documenten opnemen die reeds verzonden zijn"), pSelectie);
    cbResend->setObjectName(S("cbResend"));
    cbResend->setChecked(true);
    keuze->addRow(QString(), cbResend);

    auto* datumRij = new QWidget(pSelectie);
    auto* datumLayout = new QHBoxLayout(datumRij);
    datumLayout->setContentsMargins(0, 0, 0, 0);
    deSendDate = new QDateTimeEdit(datumRij);
    deSendDate->setObjectName(S("deSendDate"));
    deSendDate->setCalendarPopup(true);
    deSendDate->setDisplayFormat(S("dd/MM/yyyy HH:mm"));
    deSendDate->setMinimumDateTime(GeenDatum());
    // An empty special text would switch the feature off in Qt and show the minimum date, hence
    // the single space.
    deSendDate->setSpecialValueText(S(" "));
    deSendDate->setDateTime(GeenDatum());
    bDatumWissen = new QToolButton(datumRij);
    bDatumWissen->setObjectName(S("bDatumWissen"));
    bDatumWissen->setText(S("Wissen"));
    bDatumVandaag = new QToolButton(datumRij);
    bDatumVandaag->setObjectName(S("bDatumVandaag"));
    bDatumVandaag->setText(S("Vandaag"));
    datumLayout->addWidget(deSendDate, 1);
    datumLayout->addWidget(bDatumWissen);
    datumLayout->addWidget(bDatumVandaag);
    lblSendDate = new QLabel(S("Versturen vanaf"), pSelectie);
    lblSendDate->setObjectName(S("lblSendDate"));
    keuze->addRow(lblSendDate, datumRij);
    connect(bDatumWissen, &QToolButton::clicked, this, Guarded([this] { SetSendDate(QDateTime()); }));
    // "Vandaag" means today at 00:00, not the current time.
    connect(bDatumVandaag, &QToolButton::clicked, this,
            Guarded([this] { SetSendDate(QDateTime(QDate::currentDate(), QTime(0, 0))); }));
    connect(deSendDate, &QDateTimeEdit::dateTimeChanged, this, [this] { UpdateActions(); });

    seBatchnr = new QLineEdit(pSelectie);
    seBatchnr->setObjectName(S("seBatchnr"));
    // The upper bound is the largest 32-bit int, matching the toInt() in DoSetSelectieParams.
    seBatchnr->setValidator(new QIntValidator(0, 2147483647, seBatchnr));
    keuze->addRow(S("&Batchnummer"), seBatchnr);

    DEMap = new QLineEdit(pSelectie);
    DEMap->setObjectName(S("DEMap"));
    lblMap = new QLabel(S("Bewaren in map"), pSelectie);
    lblMap->setObjectName(S("lblMap"));
    keuze->addRow(lblMap, DEMap);
    connect(DEMap, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    pbDownload = new QProgressBar(pSelectie);
    pbDownload->setObjectName(S("pbDownload"));
    pbDownload->setFormat(S("Downloaden documenten"));
    pbDownload->setTextVisible(true);
    pbDownload->hide();
    keuze->addRow(pbDownload);

    AToonDocument = Basescreens::NewAction(this, S("Toon document"), S("AToonDocument"), [this] { ToonDocument(); });
    if (auto* hoofd = qobject_cast<QBoxLayout*>(layout()))
        hoofd->insertWidget(2, Basescreens::ActionButton(this, AToonDocument, S("BToonDocument")), 0, Qt::AlignLeft);

    connect(cbActie, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { ActieGewijzigd(); }); });
    auto* bron = dbgSelection->DataSource();
    if (bron) {
        // The handler already on the data source is kept and called first; simply replacing it
        // would silence whatever it does on a row change.
        const auto vorige = bron->OnDataChange;
        bron->OnDataChange = [this, vorige](TDataSource& ds, TField* f) {
            if (vorige)
                vorige(ds, f);
            UpdateToonDocument();
        };
    }
    // The combo box was set to -1 before its signal was connected, so the initial visibility has
    // to be worked out by this direct call.
    ActieGewijzigd();
}

TDocsignStudiebewijzenBeheerForm::~TDocsignStudiebewijzenBeheerForm() = default;

int TDocsignStudiebewijzenBeheerForm::Actie() const
{
    return cbActie ? cbActie->currentIndex() : -1;
}

void TDocsignStudiebewijzenBeheerForm::SetActie(int index)
{
    // currentIndexChanged is also emitted for changes made in code, so ActieGewijzigd follows by
    // itself when the index really changes.
    cbActie->setCurrentIndex(index);
}

QDateTime TDocsignStudiebewijzenBeheerForm::SendDate() const
{
    const QDateTime waarde = deSendDate->dateTime();
    // The minimum stands for "no date" and comes back as an invalid QDateTime, which is what
    // Canprepare tests for.
    return waarde <= GeenDatum() ? QDateTime() : waarde;
}

void TDocsignStudiebewijzenBeheerForm::SetSendDate(const QDateTime& value)
{
    // An invalid value is translated to the minimum, the reverse of SendDate(). The explicit
    // update covers the case where the value stays equal and Qt emits no signal.
    deSendDate->setDateTime(value.isValid() ? value : GeenDatum());
    UpdateActions();
}

void TDocsignStudiebewijzenBeheerForm::ActieGewijzigd()
{
    const int actie = Actie();
    const bool mail = actie == aMailOndertekenaars || actie == aMailBelanghebbenden;
    cbResend->setVisible(mail);
    const bool datum = mail || actie == aPublicatiedatum;
    lblSendDate->setVisible(datum);
    // The parent is the row widget, so the edit and its two buttons appear and disappear together.
    deSendDate->parentWidget()->setVisible(datum);
    lblSendDate->setText(actie == aPublicatiedatum ? S("Publicatiedatum") : S("Versturen vanaf"));
    lblMap->setVisible(actie == aDownloaden);
    DEMap->setVisible(actie == aDownloaden);
    if (QWidget* knop = findChild<QWidget*>(S("BToonDocument")))
        knop->setVisible(actie == aAfdrukken);
    ToonKolommen();
    UpdateToonDocument();
    UpdateActions();
}

void TDocsignStudiebewijzenBeheerForm::ToonKolommen()
{
    if (!CDSSelectie->Active())
        return;
    // The document column is added only for printing, and only when the open dataset really has
    // D_NAAM; the dataset may still come from the provider of another action.
    if (Actie() == aAfdrukken && CDSSelectie->FindField(S("D_NAAM")))
        CDSSelectie->ShowOnlyFields({{"GT_SELECTED", " "},
                                     {"GT_SIGNSTATUS", "Status"},
                                     {"KL_CODE", "Klas"},
                                     {"VP_CODE", "Vest."},
                                     {"LL_NAAM", "Naam"},
                                     {"LL_VOORNAAM", "Voornaam"},
                                     {"AT_CODE", "Studiebewijs"},
                                     {"DSP_PUBLISHDATE", "Gepubliceerd"},
                                     {"DSP_DOCSIGNBATCH_FK", "Batch nummer"},
                                     {"D_NAAM", "Document"}});
    else
        CDSSelectie->ShowOnlyFields({{"GT_SELECTED", " "},
                                     {"GT_SIGNSTATUS", "Status"},
                                     {"KL_CODE", "Klas"},
                                     {"VP_CODE", "Vest."},
                                     {"LL_NAAM", "Naam"},
                                     {"LL_VOORNAAM", "Voornaam"},
                                     {"AT_CODE", "Studiebewijs"},
                                     {"DSP_PUBLISHDATE", "Gepubliceerd"},
                                     {"DSP_DOCSIGNBATCH_FK", "Batch nummer"}});
    // D_NAAM may be absent from the dataset, which is why each field is looked up and tested
    // before it is locked.
    for (const char* veld : {"DSP_DOCSIGNBATCH_FK", "D_NAAM"})
        if (TField* f = CDSSelectie->FindField(S(veld)))
            f->SetReadOnly(true);
}

void TDocsignStudiebewijzenBeheerForm::UpdateToonDocument()
{
    if (!AToonDocument)
        return;
    TField* naam = CDSSelectie->Active() ? CDSSelectie->FindField(S("D_NAAM")) : nullptr;
    // The document can be shown only when the current row carries a document name; an empty list
    // or a provider without D_NAAM disables the action.
    AToonDocument->setEnabled(naam && !CDSSelectie->IsEmpty() && !naam->AsString().isEmpty());
}

bool TDocsignStudiebewijzenBeheerForm::Canprepare()
{
    // cbActie is null until the constructor has created it, and Actie() then gives -1.
    if (!TDocsignBaseStudiebewijzenForm::Canprepare() || !cbActie)
        return false;
    // Each action has its own precondition: a date for mailing and publishing, the delete right
    // for deleting, a non-blank folder for downloading. Printing needs nothing beyond the base
    // conditions, and no action at all gives false.
    switch (Actie()) {
    case aMailOndertekenaars:
    case aMailBelanghebbenden:
    case aPublicatiedatum:
        return SendDate().isValid();
    case aAfdrukken:
        return true;
    case aVerwijderen:
        return (RightsMask() & RightDelete) != 0;
    case aDownloaden:
        return !DEMap->text().trimmed().isEmpty();
    default:
        return false;
    }
}

void TDocsignStudiebewijzenBeheerForm::KastControle()
{
    // The location is looked up once per screen. A failed lookup leaves it empty, so the next
    // attempt asks again.
    if (!FKastLocatie.isEmpty())
        return;
    CDSKast->Close();
    CDSKast->ParamByName(S("K_CODE"))->SetValue(S(cKastCode));
    CDSKast->Open();
    if (CDSKast->IsEmpty()) {
        CDSKast->Close();
        Qumoutils::RaiseClientError(S("Kon kast met code DOCSI niet bepalen"));
    }
    // Where the cabinet keeps its files is the server's business: the
    // location only names it.
    QString locatie = CDSKast->FieldByName(S("K_URI"))->AsString().trimmed();
    if (locatie.isEmpty())
        locatie = S("kast://") + CDSKast->FieldByName(S("K_CODE"))->AsString();
    if (!locatie.endsWith(QLatin1Char('/')))
        locatie += QLatin1Char('/');
    CDSKast->Close();
    FKastLocatie = locatie;
}

// Publishing and deleting share one provider, as do printing and downloading. The last two first
// make sure that the cabinet exists, so a missing one is reported before anything is listed.
void TDocsignStudiebewijzenBeheerForm::BeforePrepare()
{
    QString provider;
    switch (Actie()) {
    case aMailOndertekenaars:
        provider = S("DSPSelectDocsignResendSigners");
        break;
    case aMailBelanghebbenden:
        provider = S("DSPSelectDocsignResendSH");
        break;
    case aPublicatiedatum:
    case aVerwijderen:
        provider = S("DSPSelectDocsignPublishDate");
        break;
    case aAfdrukken:
    case aDownloaden:
        KastControle();
        provider = S("DSPSelectDocsignPrintGT");
        break;
    default:
        Qumoutils::RaiseClientError(S("Actie nog niet ondersteund"));
    }
    CDSSelectie->SetProvName(provider);
    // The parameters belong to the provider just set; DoSetSelectieParams looks them up by name
    // afterwards, so this order matters.
    CDSSelectie->FetchParams();
}

void TDocsignStudiebewijzenBeheerForm::DoSetSelectieParams()
{
    const int actie = Actie();
    // "alles" is set for the two mail actions only, the ones for which the resend box is visible.
    if (actie == aMailOndertekenaars || actie == aMailBelanghebbenden)
        CDSSelectie->ParamByName(S("alles"))->SetValue(cbResend->isChecked() ? 1 : 0);
    // An empty batch number is sent as 0, because toInt() gives 0 for text that is no number.
    CDSSelectie->ParamByName(S("Batchnr"))->SetValue(seBatchnr->text().trimmed().toInt());
}

void TDocsignStudiebewijzenBeheerForm::DoExecute()
{
    TDocsignBaseStudiebewijzenForm::DoExecute();
    switch (Actie()) {
    case aMailOndertekenaars:
    case aMailBelanghebbenden:
    case aPublicatiedatum:
        MailEnPublicatie();
        break;
    case aAfdrukken:
        Afdrukken();
        break;
    case aVerwijderen:
        Verwijderen();
        break;
    case aDownloaden: {
        // The list is needed only as working space here; the files stay in the chosen folder under
        // readable names.
        QList<TDownload> lijst;
        Download(lijst, DEMap->text().trimmed(), false);
        break;
    }
    default:
        Qumoutils::RaiseClientError(S("Unsupported"));
    }
}

void TDocsignStudiebewijzenBeheerForm::DoClear()
{
    TDocsignBaseStudiebewijzenForm::DoClear();
    // The provider is chosen anew by the next BeforePrepare, so none is kept after clearing.
    CDSSelectie->SetProvName(QString());
    UpdateToonDocument();
}

QList<qint64> TDocsignStudiebewijzenBeheerForm::GekozenPakketten()
{
    // Walks the rows the dataset shows at that moment and returns to the first one, so filtering
    // must be done before the call.
    QList<qint64> pakketten;
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next())
        pakketten << CDSSelectie->FieldByName(S("DSP_ID"))->AsLargeInt();
    CDSSelectie->First();
    return pakketten;
}

namespace {

QString IdTekst(const QList<qint64>& ids)
{
    QStringList teksten;
    for (const qint64 id : ids)
        teksten << QString::number(id);
    // Ids 12 and 15 become "12,15", the form in which the jobs receive their packages.
    return teksten.join(QLatin1Char(','));
}

} // namespace

void TDocsignStudiebewijzenBeheerForm::MailEnPublicatie()
{
    const QList<qint64> pakketten = GekozenPakketten();
    if (pakketten.isEmpty())
        return;
    const int actie = Actie();
    TDocSignMailJobdataRequest aanvraag;
    aanvraag.PackageIDs = IdTekst(pakketten);
    // Person type 1 stands for signers, 2 for stakeholders and 0 for a publication date, where no
    // one is mailed. The first job value below makes the matching split: 3 to publish, 2 to mail.
    aanvraag.PersonType = actie == aMailOndertekenaars ? 1 : actie == aMailBelanghebbenden ? 2 : 0;
    aanvraag.Date = SendDate();
    ExecuteJob(JobDocsignPakketten, -1, CreateJobData({actie == aPublicatiedatum ? 3 : 2, aanvraag.ToJsonString()}));
    Qumodlg::ShowMessage(actie == aPublicatiedatum ? S("De publicatiedatum werd aangepast.")
                                                   : S("De documenten werden klaargezet om door te sturen."));
}

void TDocsignStudiebewijzenBeheerForm::Verwijderen()
{
    const QList<qint64> pakketten = GekozenPakketten();
    if (pakketten.isEmpty())
        return;
    // The request is put together before the question is asked, but nothing is sent until the user
    // confirms.
    TDocSignMailJobdataRequest aanvraag;
    aanvraag.PackageIDs = IdTekst(pakketten);
    aanvraag.PersonType = 0;
    aanvraag.Date = QDateTime::currentDateTime();
    const TModalResult antwoord = Qumodlg::QuestionDlgDefault(
        S("Verwijderen digitale documenten"),
        S("De digitale documenten zullen verwijderd worden uit de Qumo kast\r\nen bij Digitaal ondertekenen "
          "Vlaanderen. Deze actie is onomkeerbaar.\r\nBent u zeker?"),
        mtConfirmation, {{mrYes, S("Ja, verwijderen")}, {mrNo, S("Neen, taak afbreken")}}, mrNo);
    // "Neen" is the default button, and any answer other than an explicit yes leaves the documents
    // alone.
    if (antwoord != mrYes)
        return;
    ExecuteJob(JobDocsignPakketten, -1, CreateJobData({4, aanvraag.ToJsonString()}));
    Qumodlg::ShowMessage(S("De documenten werden klaargezet om te verwijderen."));
}

void TDocsignStudiebewijzenBeheerForm::Afdrukken()
{
    FTijdelijk.clear();
    QList<TDownload> lijst;
    // Download enters every path in lijst before it fetches the first file. When a fetch fails
    // halfway, this clean-up therefore still knows the files already written.
    const auto opruimen = [&] {
        for (const TDownload& d : std::as_const(lijst))
            FTijdelijk << d.Pad;
        VerwijderBestanden(FTijdelijk);
    };
    try {
        Download(lijst, Qumoutils::GetTempDirectory(), true);
        bool eerste = true;
        for (const TDownload& d : std::as_const(lijst)) {
            // A missing file is skipped without using up eerste, so the printer dialog appears
            // with the first file that is really printed. A false result from printing ends the
            // run, and the clean-up still follows.
            if (!QFileInfo::exists(d.Pad))
                continue;
            // The printer dialog only before the first: the others follow it.
            if (!TPDFViewerForm::PrintPdfFile(d.Pad, eerste))
                break;
            eerste = false;
        }
    } catch (...) {
        opruimen();
        throw;
    }
    opruimen();
}

QString TDocsignStudiebewijzenBeheerForm::DownloadNaam(const QStringList& delen)
{
    // Pupil names come from outside: every character a file name may not
    // carry becomes "_", so the file always lands in the chosen folder.
    QString naam = delen.join(QLatin1Char('_'));
    // Parts "2023-2024", "6A", "De/Smet", "An" and "X1" give "2023-2024_6A_De_Smet_An_X1.pdf".
    // Control characters below 32 are replaced in the same way.
    for (QChar& c : naam)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // The loop repeats until no double dot is left: "a...b" first becomes "a_.b" and then stops.
    while (naam.contains(S("..")))
        naam.replace(S(".."), S("_"));
    const int punt = naam.lastIndexOf(QLatin1Char('.'));
    if (punt >= 0)
        naam.truncate(punt);
    while (naam.startsWith(QLatin1Char('.')))
        naam.remove(0, 1);
    // When nothing but blanks remains, a fixed name is used so that the file is not called just
    // ".pdf".
    if (naam.trimmed().isEmpty())
        naam = S("document");
    return naam + S(".pdf");
}

void TDocsignStudiebewijzenBeheerForm::HaalDocument(qint64 documentID, const QString& pad)
{
    TDocumentManager documenten;
    documenten.SetConnection(GetConnection());
    TDocument document;
    document.SetID(documentID);
    documenten.CopyDocumentFromKast(pad, document);
}

void TDocsignStudiebewijzenBeheerForm::Download(QList<TDownload>& lijst, const QString& map, bool uniekeNamen)
{
    // An empty path is tested separately because QDir would take it for the current directory.
    // mkpath creates missing folders and also succeeds when the folder already exists.
    if (map.isEmpty() || !QDir().mkpath(map))
        Qumoutils::RaiseClientError(S("Kan docuemnten niet aanmaken. Map %s bestaat niet."), {map});
    // root is made absolute and cleaned so that it can be compared as text with the folder of each
    // file below.
    const QString root = QDir::cleanPath(QDir(map).absolutePath());
    Qumostatus::PushCursor();
    try {
        lijst.clear();
        // This first pass only plans: it fills lijst with names and target paths. Fetching starts
        // when the whole list is complete, so an invalid name stops the run before any file is
        // written.
        for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
            const QString naam = uniekeNamen
                ? UniekeNaam()
                : DownloadNaam({LESchooljaar->Text(), CDSSelectie->FieldByName(S("KL_CODE"))->AsString(),
                                CDSSelectie->FieldByName(S("LL_NAAM"))->AsString(),
                                CDSSelectie->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                CDSSelectie->FieldByName(S("AT_CODE"))->AsString()});
            const QString pad = QDir::cleanPath(root + QLatin1Char('/') + naam);
            // The folder of the finished path must be exactly root; a name that leads into a
            // subfolder or out of root raises an error.
            if (QFileInfo(pad).absolutePath() != root)
                Qumoutils::RaiseClientError(S("Ongeldige bestandsnaam \"%s\""), {naam});
            const QString document = CDSSelectie->FieldByName(S("D_NAAM"))->AsString();
            const qint64 id = CDSSelectie->FieldByName(S("D_ID"))->AsLargeInt();
            auto it = std::find_if(lijst.begin(), lijst.end(), [&](const TDownload& d) { return d.Naam == document; });
            // There is one entry per D_NAAM: a repeated name replaces the path and id of the
            // earlier row instead of adding a second fetch.
            if (it != lijst.end()) {
                it->Pad = pad;
                it->DocumentID = id;
            } else {
                lijst << TDownload{document, id, pad};
            }
        }
        CDSSelectie->First();
        pbDownload->setMaximum(int(lijst.size()));
        pbDownload->setValue(0);
        pbDownload->show();
        try {
            for (const TDownload& d : std::as_const(lijst)) {
                HaalDocument(d.DocumentID, d.Pad);
                pbDownload->setValue(pbDownload->value() + 1);
            }
        } catch (...) {
            // The inner handler hides the progress bar and the outer one restores the cursor; both
            // pass the error on to the caller.
            pbDownload->hide();
            throw;
        }
        pbDownload->hide();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
}

// Shows the document of the current row through a temporary file. ShowModal holds the method until
// the viewer is closed, and the viewer is deleted before its file is removed.
void TDocsignStudiebewijzenBeheerForm::ToonDocument()
{
    if (!CDSSelectie->Active() || CDSSelectie->IsEmpty())
        return;
    const QString naam = CDSSelectie->FieldByName(S("D_NAAM"))->AsString();
    if (naam.isEmpty())
        return;
    KastControle();
    const QString pad = QDir(Qumoutils::GetTempDirectory()).filePath(UniekeNaam());
    try {
        HaalDocument(CDSSelectie->FieldByName(S("D_ID"))->AsLargeInt(), pad);
        if (QFileInfo::exists(pad)) {
            auto* viewer = Named<TPDFViewerForm>(S("PDFViewer"), this);
            viewer->SetFileName(pad);
            viewer->setWindowState(viewer->windowState() | Qt::WindowMaximized);
            viewer->ShowModal();
            delete viewer;
        } else {
            Qumodlg::ShowMessage(S("Er was een probleem met het downloaden van het document."));
        }
    } catch (...) {
        // A failed fetch may leave part of a file behind, so it is removed on this path too.
        QFile::remove(pad);
        throw;
    }
    QFile::remove(pad);
}

void TDocsignStudiebewijzenBeheerForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDocsignBaseStudiebewijzenForm::DoRestoreQumoFormSettings(ini, section);
    // The old setting has to be moved before it is read, since the next line looks only in the
    // section ending in ".Prefs".
    MoveOldSettings(ini, S(cPrefs), section + S(".Prefs"), {S(cExportPath)});
    const QString map = ini.ReadString(section + S(".Prefs"), S(cExportPath), QString());
    // A saved folder that no longer exists, or an empty setting, is replaced by the program's own
    // folder, so the field starts out filled.
    DEMap->setText(!map.isEmpty() && QFileInfo(map).isDir() ? map : QCoreApplication::applicationDirPath());
}

void TDocsignStudiebewijzenBeheerForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TDocsignBaseStudiebewijzenForm::DoSaveQumoFormSettings(ini, section);
    // The text is stored as typed; whether the folder exists is tested when the settings are
    // restored.
    ini.WriteString(section + S(".Prefs"), S(cExportPath), DEMap->text());
}
