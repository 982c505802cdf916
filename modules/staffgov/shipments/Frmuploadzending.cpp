/*
 * Turns a shipment file on disk into a server document with one row per line. A change of file
 * name or type runs UpdateActions, which decides whether Lezen can be clicked. Lezen splits the
 * file through LeesLijnen, shows the text and checks it, and after those checks takes a document
 * id, runs the job and appends the rows. The institution is located from the header line in the
 * lookup data set that the constructor opens, so that set must be open before a file is read.
 */
#include "Frmuploadzending.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDoctProvider = "ParmDropDown";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cTerugZendingProvider = "DSPTerugZending";
constexpr auto cDocumentenProvider = "DSPDocumenten";

} // namespace

TUploadZendingForm::TUploadZendingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Zerozu Inlezen zendingsbestand naar server"));
    SetTabCaption(S("Inlezen zending"));
    SetGroup(S("Zerozu"));

    FCDSDoct = CreateClientDataSet(S(cDoctProvider), S("CDSDoct"));
    FCDSDoct->SetReadOnly(true);
    FCDSDoct->SetIDField(S("P_ID"));
    // The parameter has to be set before the Open at the end of the constructor, because it
    // selects which kind of code the provider returns.
    FCDSDoct->ParamByName(S("P_TYPE"))->SetAsString(S("DOCT"));
    FCDSDoct->AfterOpen = [](TDataSet& data) {
        data.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        data.HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT", "P_STANDAARD",
                         "P_VERANDERDDOOR", "P_VERANDERDOP"});
    };
    FCDSSelectInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FCDSSelectInstelling->SetReadOnly(true);
    FCDSSelectInstelling->SetIDField(S("IS_ID"));
    FCDSSelectInstelling->AfterOpen = [](TDataSet& data) {
        data.SetDisplayLabels({{"IS_CODE", "Code"},
                               {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                               {"IS_NAAMGEBRUIKER", "Instelling"}});
        data.HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS", "IS_FLAGS2", "IS_MAILTEKSTRL"});
    };
    // The institution list is also the form's main data source, so a Locate on it, in Lezen or in
    // the label handler below, moves the form's current record too.
    SetMainDataSource(CreateDataSource(FCDSSelectInstelling));
    // Stays closed for now: its DC_ID parameter is known once Lezen has a new document id, and
    // Lezen opens and closes the set around each transfer.
    FCDSTerugZending = CreateClientDataSet(S(cTerugZendingProvider), S("CDSTerugZending"));
    FCDSTerugZending->SetIDField(S("EZ_ID"));

    FEBestand = Named<QLineEdit>(S("EBestand"), this);
    FSBBestand = Named<QToolButton>(S("SBBestand"), this);
    FSBBestand->setText(S("..."));
    FLEType = Named<TQumoLookupEdit>(S("LEType"), this);
    FLEType->SetSearchTitle(S("Type"));
    FLEType->SetLookupDataSet(FCDSDoct, S("P_ID"), S("P_CODE"));
    auto* typeLabel = Named<QLabel>(S("LBType"), this);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    // Read-only for the user, since Lezen sets it from the file's header; until then it shows the
    // value from DoSetMasterBrowser.
    FLEInstelling->SetReadOnly(true);
    auto* instellingLabel = Named<QLabel>(S("LBInstelling"), this);
    FBLezen = Named<QPushButton>(S("BLezen"), S("&Lezen"), this);
    FMZending = Named<QPlainTextEdit>(S("MZending"), this);
    FMZending->setReadOnly(true);
    FMZending->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lines of fixed length are readable by column position, hence a fixed-width font and no
    // wrapping. The style hint lets Qt choose another typewriter font where no family of this name
    // exists.
    QFont vast(S("Monospace"));
    vast.setStyleHint(QFont::TypeWriter);
    FMZending->setFont(vast);

    auto* grid = new QGridLayout();
    const auto caption = [this](const char* text, QWidget* buddy) {
        auto* label = new QLabel(S(text), this);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption("&Bestand", FEBestand), 0, 0);
    grid->addWidget(FEBestand, 0, 1, 1, 2);
    grid->addWidget(FSBBestand, 0, 3);
    grid->addWidget(caption("Type", FLEType->Editor()), 1, 0);
    grid->addWidget(FLEType, 1, 1);
    grid->addWidget(typeLabel, 1, 2, 1, 2);
    grid->addWidget(caption("&Instelling", FLEInstelling->Editor()), 2, 0);
    grid->addWidget(FLEInstelling, 2, 1);
    grid->addWidget(instellingLabel, 2, 2, 1, 2);
    grid->addWidget(FBLezen, 3, 1);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(FMZending, 1);

    // An id of -1 means no choice; the label is then emptied, as it is for an id that the list
    // does not hold. UpdateActions follows because "&Lezen" also depends on the type.
    FLEType->OnChange = [this, typeLabel] {
        typeLabel->setText(FLEType->GetLookupID() != -1 && FCDSDoct->Locate(S("P_ID"), FLEType->GetLookupID())
                               ? FCDSDoct->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                               : QString());
        UpdateActions();
    };
    FLEInstelling->OnChange = [this, instellingLabel] {
        const qint64 id = FLEInstelling->GetLookupID();
        instellingLabel->setText(id != -1 && FCDSSelectInstelling->Locate(S("IS_ID"), id)
                                     ? FCDSSelectInstelling->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString()
                                           + S(" ") + FCDSSelectInstelling->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()
                                     : QString());
    };
    // Typing and the setText in Kies both emit textChanged, so Kies needs no update call of its
    // own.
    connect(FEBestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    connect(FSBBestand, &QToolButton::clicked, this, Guarded([this] { Kies(); }));
    connect(FBLezen, &QPushButton::clicked, this, Guarded([this] { Lezen(); }));

    RunUserAction([this] {
        FCDSDoct->Open();
        FCDSSelectInstelling->Open();
    });
    // The name is still empty and equal to FFileName, so no file is tested and "&Lezen" starts
    // disabled.
    UpdateActions();
}

TUploadZendingForm::~TUploadZendingForm() = default;

QWidget* TUploadZendingForm::FindFirstControl()
{
    return FEBestand;
}

// Shows the preferred institution as a starting value. It has no influence on a read: Lezen
// replaces it with the institution of the header.
void TUploadZendingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
}

void TUploadZendingForm::Kies()
{
    // Cancelling the dialog returns an empty name, and the earlier one is then kept.
    const QString name = QFileDialog::getOpenFileName(this, S("Zendingsbestand"), FEBestand->text());
    if (!name.isEmpty())
        FEBestand->setText(name);
}

// "&Lezen" needs an existing file (tested again only when the name changed)
// and a document type.
void TUploadZendingForm::UpdateActions()
{
    const QString name = FEBestand->text();
    if (name != FFileName) {
        FFileName = name;
        FReadEnabled = !name.isEmpty() && QFileInfo(name).isFile();
    }
    FBLezen->setEnabled(FReadEnabled && !FLEType->Text().isEmpty());
}

// Latin-1 maps one byte to one character, so the length of a line equals its bytes in the file.
// For example "AB\r\nCD\r\n" splits into "AB\r", "CD\r" and "", and gives "AB" and "CD"; an empty
// file gives an empty list. Blank lines before the end are kept and fail the length check in
// Lezen.
QStringList TUploadZendingForm::LeesLijnen(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Kan het bestand \"%s\" niet lezen."), {fileName});
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

void TUploadZendingForm::Lezen()
{
    const QStringList lines = LeesLijnen(FEBestand->text());
    // Filled before the checks, so that the user can look at the file when one of them raises an
    // error.
    FMZending->setPlainText(lines.join(QLatin1Char('\n')));
    // All lines are checked before anything goes to the server, so a wrong length stops the read
    // without a new document. The index counts from 0, as EZ_VOLGNUMMER does.
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).size() != LijnLengte)
            Qumoutils::RaiseClientError(S("Lengte van lijn %d (%d) is niet 210."), {i, int(lines.at(i).size())});
    // For an empty file value(0) yields an empty string instead of failing, and the isEmpty test
    // below raises the error before any Locate is tried.
    const QString header = lines.value(0);
    const QString nummer = header.left(6);
    if (lines.isEmpty() || !FCDSSelectInstelling->Locate(S("SC_INSTELLINGSNUMMER"), nummer))
        Qumoutils::RaiseClientError(S("Kon de instelling van de zending (%s) niet vinden."), {nummer});
    // Taken from the record on which the Locate above stopped, so nothing may move the data set in
    // between.
    FISID = FCDSSelectInstelling->FieldByName(S("IS_ID"))->AsInteger();
    FLEInstelling->SetLookupID(FISID);
    // Offset 6 is the seventh character. The 20 characters are passed on with their padding
    // blanks, untrimmed.
    Freferentie = header.mid(6, 20);

    {
        TCursorGuard cursor;
        TStatusGuard status(S("Overbrengen zending naar server"));
        // The id is drawn on the client because the job and the rows both need it: the job gets it
        // as a parameter and each row refers to it in EZ_DOCUMENT_FK. The job therefore runs
        // before the first row is posted.
        FDocID = int(GetConnection()->GetNewID(S(cDocumentenProvider)));
        ExecuteJob(JobUploadZending, 0, CreateJobData({FISID, FDocID, FLEType->Text(), Freferentie}));
        // Close comes before the new DC_ID, so that Open fetches with this document's id, also
        // when an earlier read broke off and left the set open.
        FCDSTerugZending->Close();
        FCDSTerugZending->ParamByName(S("DC_ID"))->SetAsInteger(FDocID);
        FCDSTerugZending->Open();
        for (int i = 0; i < lines.size(); ++i) {
            FCDSTerugZending->Append();
            FCDSTerugZending->FieldByName(S("EZ_DOCUMENT_FK"))->SetAsInteger(FDocID);
            FCDSTerugZending->FieldByName(S("EZ_VOLGNUMMER"))->SetAsInteger(i);
            FCDSTerugZending->FieldByName(S("EZ_LIJN"))->SetAsString(lines.at(i));
            FCDSTerugZending->Post();
        }
        FCDSTerugZending->Close();
    }
    // Shown after the block has ended, when the wait cursor and the status text are gone. An
    // exception during the transfer skips it.
    Qumodlg::MessageDlg(S("Zending met succes naar server overgebracht."), mtInformation, {mbOK});
}
