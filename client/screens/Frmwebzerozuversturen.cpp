/*
 * Sends zipped files to WebZerozu through server jobs, fetches the returned files and shows an
 * overview of what was sent. The base screen holds the data sets, pages and job steps; the derived
 * screen supplies the chosen institution through HasChoice, RowISID, PrepareJobs and similar
 * overrides. Choosing an institution loads its folders and signer, and only a found signer makes
 * the pages visible. Fetching a list then takes a job id, prepares the job and opens the list on
 * that id, after which the ticked rows are handled one by one. FCallType follows the current page
 * and decides which list and which actions apply, while ResetJob drops the list whenever the page,
 * date or institution changes.
 */
#include "Frmwebzerozuversturen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "types/Admtypescodes.h"
#include "Terugzending.h"
#include "Zerozuzending.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zip.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cZendingenProvider = "DSPWEZendingen";
constexpr auto cTerugZendingenProvider = "DSPWETerugZendingen";
constexpr auto cOverzichtProvider = "DSPWEZOverzicht";
constexpr auto cZerozuMapProvider = "DSPSelectZerozuMap";
constexpr auto cOndertekenaarProvider = "DSPSelectWebZerozuOndertekenaar";
constexpr auto cCountCallsProvider = "DSPWECountCalls";
constexpr auto cGetTerugzendingsIDProvider = "DSPGetTerugzendingsID";
constexpr auto cTerugZendingProvider = "DSPTerugZending";
constexpr auto cTerugZendingResultProvider = "DSPTerugZendingResult";
constexpr auto cNietVerwerktProvider = "DSPTerugzendingNietVerwerkt";
constexpr auto cDocumentenProvider = "DSPDocumenten";
constexpr auto cSelectInstellingProvider = "DSPSelectInstellingSchool";

// WEZ_STATUSZENDING is hidden in the overview grid but has to stay in the data set, because this
// filter reads it.
constexpr auto cFilterNietAfgehandeld = "(WEZ_STATUSZENDING <> 6) and (WEZ_STATUSZENDING <> 8)";
constexpr auto cNietGevonden = "Het zipbestand werd niet gevonden op de aangegeven locatie";
// The page numbers are tab positions and must match the order of the addTab calls in the base
// constructor: overview 0, sending 1, returned files 2.
constexpr int cPageOverzicht = 0;
constexpr int cPageZending = 1;
constexpr int cPageTerugzending = 2;
// Compared with FCallType, which GetCallType fills from TWebZerozuCallType, so the values here and
// in that enumeration must stay equal. SetupPB uses the same numbers for its captions.
constexpr int cCallLaadOp = 0;
constexpr int cCallHaalAf = 3;
constexpr int cCallFouten = 4;
constexpr int cBlockSize = 1024;
constexpr int cMaxMelding = 255;

// A missing data set or column gives an empty string instead of an error, so callers can read
// optional columns without checking first.
QString FieldText(const TDataSet* dataSet, const char* field)
{
    const TField* f = dataSet ? dataSet->FindField(S(field)) : nullptr;
    return f ? f->AsString() : QString();
}

// Gives 0 for a missing data set or column, which the caller cannot tell apart from a stored 0.
int FieldInt(const TDataSet* dataSet, const char* field)
{
    const TField* f = dataSet ? dataSet->FindField(S(field)) : nullptr;
    return f ? f->AsInteger() : 0;
}

QString ExceptionText(const std::exception& e)
{
    // The library's own exceptions carry their message as a QString, which is taken unchanged.
    // Other exceptions only have the bytes of what(), which are decoded with the local 8-bit
    // encoding.
    if (const auto* qumo = dynamic_cast<const Exception*>(&e))
        return qumo->Message();
    return QString::fromLocal8Bit(e.what());
}

// What a row keeps of a failure: the first 255 characters, carriage returns
// as spaces.
QString MeldingText(const QString& message)
{
    // Cutting first is fine for the length, since the replacement is one character for one: a text
    // of 300 characters ends at 255. Line feeds stay, so "\r\n" becomes a space and a line feed.
    QString text = message.left(cMaxMelding);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString WithDelimiter(const QString& folder)
{
    return Adminprefs::WithTrailingSeparator(folder);
}

bool FolderExists(const QString& folder)
{
    // The empty path is refused separately because QDir takes it as the current directory, which
    // would count as an existing folder.
    return !folder.isEmpty() && QDir(folder).exists();
}

QLabel* CaptionLabel(const char* text, QWidget* parent)
{
    return new QLabel(S(text), parent);
}

QLineEdit* FolderEdit(const char* name, QWidget* parent)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    return edit;
}

TQumoDBgrid* Grid(const char* name, TDataSource* source, QWidget* parent)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    return grid;
}

} // namespace

// --- the routines of the unit

namespace Webzerozuversturen {

// An index other than the overview or the returned files gives the upload type, and that includes
// the -1 a tab widget reports when it has no page.
int GetCallType(int pageIndex)
{
    if (pageIndex == cPageOverzicht)
        return int(TWebZerozuCallType::wectOverzicht);
    if (pageIndex == cPageTerugzending)
        return int(TWebZerozuCallType::wectHaalTerugZendingAf);
    return int(TWebZerozuCallType::wectLaadZendingOp);
}

// Drops leading zeros only: "001020" becomes "1020", "000" becomes empty and an empty string stays
// empty.
QString StripNullen(const QString& number)
{
    int i = 0;
    while (i < number.size() && number.at(i) == QLatin1Char('0'))
        ++i;
    return number.mid(i);
}

// Reads into a buffer of the size the file has when it is opened, in blocks of at most 1024 bytes,
// until a block comes back short. A file of 2500 bytes takes reads of 1024, 1024 and 452; one of
// 2048 takes two full reads and then a round that asks for nothing. Failing to open or read raises
// a client error with the file name.
QByteArray FileToByteArray(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand \"%s\" kon niet gelezen worden: %s"),
                                    {fileName, file.errorString()});
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 position = 0;
    for (;;) {
        // The remaining room limits each read, so a file that grows meanwhile cannot write past
        // the end of the buffer.
        const qint64 wanted = std::min<qint64>(cBlockSize, bytes.size() - position);
        const qint64 read = wanted > 0 ? file.read(bytes.data() + position, wanted) : 0;
        if (read < 0)
            Qumoutils::RaiseClientError(S("Het bestand \"%s\" kon niet gelezen worden: %s"),
                                        {fileName, file.errorString()});
        position += read;
        if (read < cBlockSize)
            break;
    }
    // The buffer was allocated uninitialised; when the file turned out shorter than its reported
    // size, this cuts off the part that was never filled.
    bytes.truncate(position);
    return bytes;
}

// Replaces an existing file of that name. A write that takes fewer bytes than offered counts as a
// failure, just like a file that cannot be opened.
void ByteArrayToFile(const QByteArray& bytes, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Qumoutils::RaiseClientError(S("Het bestand \"%s\" kon niet geschreven worden: %s"),
                                    {fileName, file.errorString()});
}

// Gives Base64 in lines of 76 characters with a line break between lines and none after the last.
// For example, 100 bytes become 136 characters, written as a line of 76 and a line of 60. Empty
// input gives an empty string.
QString ByteArrayToString(const QByteArray& bytes)
{
    const QByteArray plain = bytes.toBase64();
    QByteArray lines;
    lines.reserve(plain.size() + plain.size() / 76 * 2);
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        if (i > 0)
            lines.append("\r\n");
        lines.append(plain.mid(i, 76));
    }
    return QString::fromLatin1(lines);
}

QByteArray StrToByteArray(const QString& text)
{
    // Undoes ByteArrayToString: the line breaks are not part of the Base64 data, so they are taken
    // out before decoding.
    QByteArray data = text.toLatin1();
    data.replace('\r', QByteArray()).replace('\n', QByteArray());
    return QByteArray::fromBase64(data);
}

// Splits the answer of the fetch job into a file name and Base64 content. Three parts each end in
// the marker, and the content follows the third. With
// "A*CHECK*\r\nB*CHECK*\r\nC*CHECK*\r\nQUJD\r\n" the name is built from "CB" plus ".zip" and the
// content is "QUJD"; the first part is not used. An empty answer gives an empty result, and a
// missing marker raises a client error.
TFetchedFile ParseFetchText(const QString& text)
{
    TFetchedFile result;
    if (text.isEmpty())
        return result;
    const QString marker = S("*CHECK*");
    QString rest = text;
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = rest.indexOf(marker);
        if (at < 0)
            Qumoutils::RaiseClientError(S("Onverwacht antwoord van WebZerozu: \"*CHECK*\" ontbreekt"));
        parts << rest.left(at);
        rest = rest.mid(at + marker.size());
        // Removes the first line break found in the remaining text, which is the one right after
        // the marker when the answer has that layout. Otherwise it would end up at the front of
        // the next part and so in the file name.
        const qsizetype crlf = rest.indexOf(S("\r\n"));
        if (crlf >= 0)
            rest.remove(crlf, 2);
    }
    result.FileName = Qumoutils::MakeValidfileName(parts.at(2) + parts.at(1)) + S(".zip");
    // The last two characters are dropped as the closing line break. The lower bound of 0 keeps
    // the length from going negative, which left() would take as the whole text.
    result.Content = rest.left(std::max<qsizetype>(0, rest.size() - 2));
    return result;
}

// Reads the reference from a fixed place in the file: 6 bytes are skipped and the next 20 are
// taken, without surrounding blanks. A file that cannot be opened gives an empty reference, and so
// does one of 6 bytes or fewer.
QString GetTerugzendingRef(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(26);
    return QString::fromLatin1(head.mid(6, 20)).trimmed();
}

QString SettingsSectionDefaults()
{
    return S("Defaults");
}

QString SettingsKeyVerwijderZip()
{
    return S("VerwijderZipBestand");
}

} // namespace Webzerozuversturen

using namespace Webzerozuversturen;

// --- the shared screen

TWebZerozuVersturenBase::TWebZerozuVersturenBase(QWidget* parent) : TQumoDBForm(parent)
{
    // The two job lists use SELECTED as their check field. The grids get the same field further
    // down, and the loops that send and fetch recognise a ticked row by the value "+".
    FCDSZending = CreateClientDataSet(S(cZendingenProvider), S("CDSZending"));
    FCDSZending->SetAutoCommit(false);
    FCDSZending->SetCheckField(S("SELECTED"));
    FCDSTerugZendingen = CreateClientDataSet(S(cTerugZendingenProvider), S("CDSTerugZendingen"));
    FCDSTerugZendingen->SetAutoCommit(false);
    FCDSTerugZendingen->SetCheckField(S("SELECTED"));
    FCDSOverzicht = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzicht"));
    FCDSZerozuMap = CreateClientDataSet(S(cZerozuMapProvider), S("CDSZerozuMap"));
    FCDSOndertekenaar = CreateClientDataSet(S(cOndertekenaarProvider), S("CDSOndertekenaar"));
    FCDSCountCalls = CreateClientDataSet(S(cCountCallsProvider), S("CDSCountCalls"));
    FCDSGetTerugzendingsID = CreateClientDataSet(S(cGetTerugzendingsIDProvider), S("CDSGetTerugzendingsID"));
    FCDSTerugzending = CreateClientDataSet(S(cTerugZendingProvider), S("CDSTerugzending"));
    FCDSTerugzending->SetIDField(S("EZ_ID"));
    FCDSTerugzendingResult = CreateClientDataSet(S(cTerugZendingResultProvider), S("CDSTerugzendingResult"));
    FCDSTerugzendingResult->AddCalcField(S("PS_ID"), TFieldType::ftInteger);
    FCDSTerugzendingResult->AddCalcField(S("RL_ID"), TFieldType::ftInteger);
    FCDSTerugzendingResult->AddCalcField(S("J_FOUTINHOUD"), TFieldType::ftString, 160);
    FCDSTerugzendingResult->AddCalcField(S("J_FOUTOMSCHRIJVING"), TFieldType::ftString, 160);
    FCDSTerugzendingResult->AddCalcField(S("J_GEBEURTENISOMSCHRIJVING"), TFieldType::ftString, 100);
    // The result rows come with general columns, and this gives them usable names. Texts split
    // over two columns are joined in order: J_LONGTEXT1 and 2 form the content of the faulty
    // field, 3 and 4 the description. The event code in J_INTEGER8 is turned into its description;
    // a column that is absent counts as 0 or as empty text.
    FCDSTerugzendingResult->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_ID"))->SetAsInteger(FieldInt(&dataSet, "J_INTEGER7"));
        dataSet.FieldByName(S("RL_ID"))->SetAsInteger(FieldInt(&dataSet, "J_INTEGER6"));
        dataSet.FieldByName(S("J_FOUTINHOUD"))
            ->SetAsString(FieldText(&dataSet, "J_LONGTEXT1") + FieldText(&dataSet, "J_LONGTEXT2"));
        dataSet.FieldByName(S("J_FOUTOMSCHRIJVING"))
            ->SetAsString(FieldText(&dataSet, "J_LONGTEXT3") + FieldText(&dataSet, "J_LONGTEXT4"));
        dataSet.FieldByName(S("J_GEBEURTENISOMSCHRIJVING"))
            ->SetAsString(Zerozuzending::GebeurtenisOmschrijving(FieldInt(&dataSet, "J_INTEGER8")));
    };
    FCDSTerugzendingResult->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT5", "Bestandsnaam"},
                                  {"J_INTEGER3", "Bericht volgnummer"},
                                  {"J_INTEGER8", "Gebeurteniscode bericht"},
                                  {"J_GEBEURTENISOMSCHRIJVING", "Gebeurtenis"},
                                  {"J_TEXT1", "Referentie personeelslid"},
                                  {"J_TEXT2", "Naam personeelslid"},
                                  {"J_TEXT3", "Voornaam personeelslid"},
                                  {"J_INTEGER10", "ID foute lijn"},
                                  {"J_INTEGER11", "ID foute veld in lijn"},
                                  {"J_TEXT4", "Naam veld"},
                                  {"J_INTEGER9", "Foutcode"},
                                  {"J_FOUTOMSCHRIJVING", "Fout omschrijving"},
                                  {"J_FOUTINHOUD", "Inhoud foute veld"},
                                  {"J_LONGTEXT5", "Opmerking"},
                                  {"PS_ID", "ID personeelslid"},
                                  {"RL_ID", "ID RL"}});
        // The separate halves of the joined texts and the source numbers are hidden, so the user
        // sees each text once, in its calculated column.
        dataSet.HideFields({"J_ID", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER4", "J_INTEGER5",
                            "J_INTEGER6", "J_INTEGER7", "J_LONGTEXT1", "J_LONGTEXT2", "J_LONGTEXT3", "J_LONGTEXT4",
                            "PS_ID", "RL_ID"});
    };
    FCDSNietVerwerkt = CreateClientDataSet(S(cNietVerwerktProvider), S("CDSNietVerwerkt"));
    FCDSNietVerwerkt->AddCalcField(S("J_NIETVERWERKTFOUT"), TFieldType::ftString, 160);
    FCDSNietVerwerkt->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("J_NIETVERWERKTFOUT"))
            ->SetAsString(FieldText(&dataSet, "J_LONGTEXT1") + FieldText(&dataSet, "J_LONGTEXT2"));
    };
    FCDSNietVerwerkt->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT5", "Bestand"}, {"J_NIETVERWERKTFOUT", "Reden niet verwerkt"}});
        dataSet.HideFields({"J_ID", "J_TYPERECORD", "J_LONGTEXT1", "J_LONGTEXT2"});
    };
    // FToonInstelling is read each time the list opens, not when the handler is set, so its value
    // at that moment decides whether the institution columns show. WEZ_ID is captioned as a
    // question because the grid draws its button in that column.
    FCDSZending->AfterOpen = [this](TDataSet& dataSet) {
        if (!FToonInstelling)
            dataSet.HideFields({"SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"});
        dataSet.SetDisplayLabels({{"SELECTED", " "},
                                  {"DATUM", "Datum"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"FILENAME", "Bestand"},
                                  {"STATUSZENDINGOMSCHR", "Status"},
                                  {"MELDING", "Melding"},
                                  {"WEZ_ID", "Verwijderen?"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"}});
        dataSet.HideFields({"J_ID", "STATUSZENDING", "ZENDINGID", "AANGEMAAKTDOOR", "IS_ID"});
    };
    FCDSTerugZendingen->AfterOpen = [this](TDataSet& dataSet) {
        if (!FToonInstelling)
            dataSet.HideFields({"SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"});
        dataSet.SetDisplayLabels({{"SELECTED", " "},
                                  {"FORMAAT", "Formaat"},
                                  {"DATUM", "Datum"},
                                  {"OMSCHRIJVING", "Omschrijving"},
                                  {"MELDING", "Melding"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"}});
        dataSet.HideFields({"J_ID", "ZENDINGID", "TERUGZENDINGID", "STATUS", "WET_ID", "AANGEMAAKTDOOR", "IS_ID"});
    };
    FCDSOverzicht->AfterOpen = [this](TDataSet& dataSet) {
        if (!FToonInstelling)
            dataSet.HideFields({"SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"});
        dataSet.SetDisplayLabels({{"DC_DATUM", "Datum"},
                                  {"DC_OMSCHRIJVING", "Omschrijving"},
                                  {"P_OMSCHRIJVING", "Status"},
                                  {"WEZ_ZENDINGFILENAME", "Bestand"},
                                  {"WEZ_MELDING", "Melding"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"IS_NAAMGEBRUIKER", "Instelling"},
                                  {"U_NAAM", "Aangemaakt door"}});
        dataSet.HideFields({"WEZ_ID", "WEZ_ZENDINGID", "WEZ_STATUSZENDING", "IS_ID"});
    };
    FCDSOndertekenaar->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_OMSCHRIJVING", "Ondertekenaar"}});
    };
    auto* dsZending = CreateDataSource(FCDSZending);
    auto* dsTerugZendingen = CreateDataSource(FCDSTerugZendingen);
    auto* dsOverzicht = CreateDataSource(FCDSOverzicht);
    auto* dsResult = CreateDataSource(FCDSTerugzendingResult);
    auto* dsNietVerwerkt = CreateDataSource(FCDSNietVerwerkt);

    // Top panel: the choice, the from-date, the status refresh, the signer.
    FPTop = Named<QWidget>(S("PTop"), this);
    auto* top = new QHBoxLayout(FPTop);
    // Stays empty here. The derived constructor lays out its own choice of institution in this
    // panel, so the panel must exist before that constructor runs.
    FPKeuze = Named<QWidget>(S("PKeuze"), FPTop);
    top->addWidget(FPKeuze, 2);
    FDEVanaf = Named<TQumoDBDateEdit>(S("DEVanaf"), FPTop);
    auto* vanaf = CaptionLabel("Vanaf", FPTop);
    vanaf->setBuddy(FDEVanaf);
    top->addWidget(vanaf);
    top->addWidget(FDEVanaf);
    FSBRenew = Named<QToolButton>(S("SBRenew"), FPTop);
    FSBRenew->setToolTip(S("Synchroniseer statussen met WebZerozu"));
    FSBRenew->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmHernieuwen))));
    top->addWidget(FSBRenew);
    top->addWidget(CaptionLabel("Ondertekenaar", FPTop));
    FLOndertekenaar = Named<QLabel>(S("LOndertekenaar"), FPTop);
    top->addWidget(FLOndertekenaar, 1);
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("Ophalen"), FPTop);
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("Leegmaken"), FPTop);
    top->addWidget(FBOphalen);
    top->addWidget(FBLeegmaken);

    // The pages.
    FPCData = Named<QTabWidget>(S("PCData"), this);
    auto* tsOverzicht = Named<QWidget>(S("TSOverzicht"), FPCData);
    auto* overzicht = new QVBoxLayout(tsOverzicht);
    FCBNogNietAfgehandeld = Named<QCheckBox>(
        S("CBNogNietAfgehandeld"), S("Toon enkel zendingen die nog niet afgehandeld zijn"), tsOverzicht);
    FCBNogNietAfgehandeld->setChecked(true);
    FGROverzicht = Grid("GROverzicht", dsOverzicht, tsOverzicht);
    overzicht->addWidget(FCBNogNietAfgehandeld);
    overzicht->addWidget(FGROverzicht, 1);
    // The order in which the three pages are added fixes their index, and the cPage constants rely
    // on it.
    FPCData->addTab(tsOverzicht, S("Overzicht zendingen"));

    auto* tsZending = Named<QWidget>(S("TSZending"), FPCData);
    auto* zending = new QVBoxLayout(tsZending);
    auto* uitleg = new QLabel(
        S("Hier ziet u de zendingsbestanden die nog niet verstuurd werden. Let erop dat de zendingen die je "
          "selecteert ook nog als .zip bestand in de Zerozu map staan. Als je klikt op LAAD OP onderaan, dan worden "
          "de geselecteerde zendingen verstuurd."),
        tsZending);
    uitleg->setObjectName(S("LZendingUitleg"));
    uitleg->setWordWrap(true);
    zending->addWidget(uitleg);
    auto* zendingMap = new QFormLayout();
    FDEZendingenMap = FolderEdit("DEZendingenMap", tsZending);
    zendingMap->addRow(CaptionLabel("Zerozu map", tsZending), FDEZendingenMap);
    zending->addLayout(zendingMap);
    FGRZending = Grid("GRZending", dsZending, tsZending);
    FGRZending->SetCheckField(S("SELECTED"));
    FGRZending->SetReadOnly(false);
    zending->addWidget(FGRZending, 1);
    FPCData->addTab(tsZending, S("Verzenden"));

    auto* tsTerugzending = Named<QWidget>(S("TSTerugzending"), FPCData);
    auto* terug = new QVBoxLayout(tsTerugzending);
    FPCTerugzending = Named<QTabWidget>(S("PCTerugzending"), tsTerugzending);
    FTSTerugzendingAfhalen = Named<QWidget>(S("TSTerugzendingAfhalen"), FPCTerugzending);
    auto* afhalen = new QVBoxLayout(FTSTerugzendingAfhalen);
    FLTerugzendingUitleg = Named<QLabel>(S("LTerugzendingUitleg"), FTSTerugzendingAfhalen);
    FLTerugzendingUitleg->setWordWrap(true);
    afhalen->addWidget(FLTerugzendingUitleg);
    auto* mappen = new QFormLayout();
    FDEGestructureerdMap = FolderEdit("DEGestructureerdMap", FTSTerugzendingAfhalen);
    FDELeesbaarMap = FolderEdit("DELeesbaarMap", FTSTerugzendingAfhalen);
    mappen->addRow(CaptionLabel("map GESTRUCTUREERD", FTSTerugzendingAfhalen), FDEGestructureerdMap);
    mappen->addRow(CaptionLabel("map LEESBAAR", FTSTerugzendingAfhalen), FDELeesbaarMap);
    afhalen->addLayout(mappen);
    FGRTerugZendingen = Grid("GRTerugZendingen", dsTerugZendingen, FTSTerugzendingAfhalen);
    FGRTerugZendingen->SetCheckField(S("SELECTED"));
    FGRTerugZendingen->SetReadOnly(false);
    afhalen->addWidget(FGRTerugZendingen, 1);
    FPCTerugzending->addTab(FTSTerugzendingAfhalen, S("Terugzendingen afhalen"));
    FTSVerwerkt = Named<QWidget>(S("TSVerwerkt"), FPCTerugzending);
    FGRVerwerkt = Grid("GRVerwerkt", dsResult, FTSVerwerkt);
    (new QVBoxLayout(FTSVerwerkt))->addWidget(FGRVerwerkt);
    FPCTerugzending->addTab(FTSVerwerkt, S("Verwerkt"));
    FTSNietVerwerkt = Named<QWidget>(S("TSNietVerwerkt"), FPCTerugzending);
    FGRNietVerwerkt = Grid("GRNietVerwerkt", dsNietVerwerkt, FTSNietVerwerkt);
    (new QVBoxLayout(FTSNietVerwerkt))->addWidget(FGRNietVerwerkt);
    FPCTerugzending->addTab(FTSNietVerwerkt, S("Niet verwerkt"));
    terug->addWidget(FPCTerugzending);
    FPCData->addTab(tsTerugzending, S("Terugzendingen"));

    // Bottom panel.
    FPBottom = Named<QWidget>(S("PBottom"), this);
    auto* bottom = new QHBoxLayout(FPBottom);
    FBSelectAll = Named<QPushButton>(S("BSelectAll"), S("Selecteer alles"), FPBottom);
    FBSelectNone = Named<QPushButton>(S("BSelectNone"), S("Selecteer niets"), FPBottom);
    FLProgress = Named<QLabel>(S("LProgress"), FPBottom);
    FPBProgressVersturen = Named<QProgressBar>(S("PBProgressVersturen"), FPBottom);
    // Hidden until SetupPB shows it for a run; ResetJob hides it again.
    FPBProgressVersturen->hide();
    FBVersturen = Named<QPushButton>(S("BVersturen"), S("Versturen"), FPBottom);
    bottom->addWidget(FBSelectAll);
    bottom->addWidget(FBSelectNone);
    bottom->addWidget(FLProgress);
    bottom->addWidget(FPBProgressVersturen, 1);
    bottom->addWidget(FBVersturen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPTop);
    layout->addWidget(FPCData, 1);
    layout->addWidget(FPBottom);
    // Without a signer the pages are hidden: the top stays on top.
    layout->addStretch();

    // The actions.
    const auto action = [this](const char* name, const char* caption, std::function<void()> run) {
        // Each action belongs to the form and runs its step through Guarded, so the steps report
        // problems by raising a client error rather than by return values.
        auto* a = Named<QAction>(S(name), S(caption), this);
        addAction(a);
        connect(a, &QAction::triggered, this, Guarded(std::move(run)));
        return a;
    };
    FALaadZendingenOp = action("ALaadZendingenOp", "Laad Op", [this] { ALaadZendingenOpExecute(); });
    FAHaalTerugZendingenAf = action("AHaalTerugZendingenAf", "Haal af", [this] { AHaalTerugZendingenAfExecute(); });
    FAOphalen = action("AOphalen", "Ophalen", [this] { AOphalenExecute(); });
    FAUpdate = action("AUpdate", "Doe update zendingen", [this] { AUpdateExecute(); });
    FALeegmaken = action("ALeegmaken", "Leegmaken", [this] { ResetJob(); });
    FASelectAll = action("ASelectAll", "Selecteer alles", [this] { DoSelect(true); });
    FASelectNone = action("ASelectNone", "Selecteer niets", [this] { DoSelect(false); });
    // Has no caption because no button or menu here shows it; the button column of the sending
    // grid triggers it.
    FAWijzigStatus = action("AWijzigStatus", "", [this] { AWijzigStatusExecute(); });
    // Ties a button to an action in both directions: a click triggers the action, and the button
    // follows the action's enabled state. The last line sets the starting state, since the changed
    // signal only comes with a later change.
    const auto button = [this](QAbstractButton* b, QAction* a) {
        connect(b, &QAbstractButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [b, a] { b->setEnabled(a->isEnabled()); });
        b->setEnabled(a->isEnabled());
    };
    button(FSBRenew, FAUpdate);
    button(FBOphalen, FAOphalen);
    button(FBLeegmaken, FALeegmaken);
    button(FBSelectAll, FASelectAll);
    button(FBSelectNone, FASelectNone);
    // The send button is not tied to one action like the others, because its action depends on the
    // page. The click looks up the current one, and does nothing when there is none or it is
    // disabled.
    connect(FBVersturen, &QPushButton::clicked, this, Guarded([this] {
        if (FVersturenAction && FVersturenAction->isEnabled())
            FVersturenAction->trigger();
    }));
    FGRZending->SetButtonColumn(S("WEZ_ID"), S("Status zending op mislukt en opgenomen RL's terug op te versturen zetten"),
                                [this] { FAWijzigStatus->trigger(); });

    // The signal is connected before the start page is chosen below, but PCDataChange returns at
    // once until FFormCreated is set. That is why the start values for the action and the call
    // type are set by hand at the end of this constructor.
    connect(FPCData, &QTabWidget::currentChanged, this, Guarded([this] { PCDataChange(); }));
    // The signal also comes when the user leaves the field without changing it. Comparing with
    // FVanaf prevents such a visit from resetting the job and losing the fetched list.
    connect(FDEVanaf, &QLineEdit::editingFinished, this, Guarded([this] {
                if (FDEVanaf->Date() != FVanaf)
                    DEVanafChange();
            }));
    connect(FCBNogNietAfgehandeld, &QCheckBox::toggled, this, Guarded([this] { FilterOverzicht(); }));
    // AfterOpen is already in use for the captions and does not update the actions, so code that
    // opens one of these lists with new rows calls UpdateActions itself.
    for (TQumoClientDataSet* dataSet : {FCDSZending, FCDSTerugZendingen}) {
        dataSet->AfterClose = [this](TDataSet&) { UpdateActions(); };
        dataSet->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    }
    OnSaveSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) { SaveSettings(ini, section); };
    OnRestoreSettings = [this](TQumoForm&, TCustomIniFile& ini, const QString& section) {
        RestoreSettings(ini, section);
    };
    // The screen never adds nor deletes rows.
    Screenrights::NoInsertOrDelete(*this);

    // Start: the page "Verzenden", the from-date two months back, no
    // signer yet.
    FJobID = -1;
    // Three separate jobs: FJobID for the lists and the sending and fetching, FJobIDRP for the
    // status update and FJobIDTZ for processing the returned files. A value of -1 means that no id
    // has been taken yet.
    FJobIDRP = -1;
    FJobIDTZ = -1;
    FPCData->setCurrentIndex(cPageZending);
    SetVersturenAction(FALaadZendingenOp);
    FCallType = GetCallType(FPCData->currentIndex());
    FDEVanaf->SetDate(QDate::currentDate().addMonths(-2));
    // Kept equal to the edit field, so that the first visit to the field is not seen as a change
    // of date.
    FVanaf = FDEVanaf->Date();
    // Hides the pages and the bottom panel until GetWebZerozuOndertekenaar has found a signer.
    EnableActies(false);
    FProcessTerugzendingen = false;
    InitializeTabTerugzendingen();
    resize(900, 600);
}

TWebZerozuVersturenBase::~TWebZerozuVersturenBase() = default;

TSettingsFrameClass TWebZerozuVersturenBase::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TWebZerozuVersturenSettingsFrame>(S("TWebZerozuVersturenSettingsFrame"));
}

void TWebZerozuVersturenBase::SaveSettings(TCustomIniFile& ini, const QString& section)
{
    // The key sits in a section of its own below the form's section: for a section "X" that is
    // "X.Defaults". RestoreSettings builds the same name and must stay in step with this.
    ini.WriteBool(section + S(".") + SettingsSectionDefaults(), SettingsKeyVerwijderZip(), FVerwijderZipBestand);
}

void TWebZerozuVersturenBase::RestoreSettings(TCustomIniFile& ini, const QString& section)
{
    // Without a stored value the setting is false, so the zip files are kept after sending.
    FVerwijderZipBestand =
        ini.ReadBool(section + S(".") + SettingsSectionDefaults(), SettingsKeyVerwijderZip(), false);
}

// Makes the given action the one behind the send button and copies its enabled state. Passing
// null, as the overview page does, disables the button.
void TWebZerozuVersturenBase::SetVersturenAction(QAction* action)
{
    FVersturenAction = action;
    FBVersturen->setEnabled(action && action->isEnabled());
    if (action)
        connect(action, &QAction::changed, FBVersturen, [this, action] {
            // Connections of earlier actions stay in place, so each handler checks that its action
            // is still the current one. Otherwise a change of the upload action would switch the
            // button while the page with returned files is in front.
            if (FVersturenAction == action)
                FBVersturen->setEnabled(action->isEnabled());
        });
}

QString TWebZerozuVersturenBase::TerugzendingUitleg(bool automatisch) const
{
    return automatisch ? S("Hier ziet u de terugzendingen die klaarstaan om opgehaald te worden. Met de knop HAAL AF "
                           "onderaan haalt u de geselecteerde terugzendingsbestanden op. Deze worden opgeslagen op de "
                           "gekozen locatie. De verdere verwerking gebeurt automatisch.")
                       : S("Hier ziet u de terugzendingen die klaarstaan om opgehaald te worden. Met de knop HAAL AF "
                           "onderaan haalt u de geselecteerde terugzendingsbestanden op. Deze worden opgeslagen op de "
                           "gekozen locatie. De verdere verwerking gebeurt zoals vroeger.");
}

// Brings tabs, explanation and caption in line with FProcessTerugzendingen. It runs in the
// constructor and again when the screen is shown, so a value that a derived screen sets in between
// still takes effect.
void TWebZerozuVersturenBase::InitializeTabTerugzendingen()
{
    FPCTerugzending->setTabVisible(FPCTerugzending->indexOf(FTSVerwerkt), FProcessTerugzendingen);
    FPCTerugzending->setTabVisible(FPCTerugzending->indexOf(FTSNietVerwerkt), FProcessTerugzendingen);
    FPCTerugzending->setTabVisible(FPCTerugzending->indexOf(FTSTerugzendingAfhalen), true);
    FLTerugzendingUitleg->setText(TerugzendingUitleg(FProcessTerugzendingen));
    FAHaalTerugZendingenAf->setText(FProcessTerugzendingen ? S("Haal af en verwerk") : S("Haal af"));
    // The two result tabs have just been hidden, so the one remaining tab is brought to the front.
    if (!FProcessTerugzendingen)
        FPCTerugzending->setCurrentWidget(FTSTerugzendingAfhalen);
}

void TWebZerozuVersturenBase::QumoDBFormShow()
{
    InitializeTabTerugzendingen();
}

// Cleans the sending job on the server. It has to run while the derived object still exists,
// because ResetJob reaches HasChoice through UpdateActions.
void TWebZerozuVersturenBase::QumoDBFormDestroy()
{
    FCDSOverzicht->Close();
    ResetJob();
}

void TWebZerozuVersturenBase::EnableActies(bool enabled)
{
    FPCData->setVisible(enabled);
    FPBottom->setVisible(enabled);
    // Must be set before UpdateActions, which reads FEnabled to decide on the actions.
    FEnabled = enabled;
    UpdateActions();
}

// Expects that the caller has just opened FCDSZerozuMap for its choice; the caller also supplies
// the error text, with the id to fill in. The folder names are expanded with Adminprefs::ZerozuMap
// as base folder and end in a separator, so that file names can be appended directly.
void TWebZerozuVersturenBase::ShowZerozuMappen(const QString& errorFormat, int id)
{
    if (FCDSZerozuMap->IsEmpty())
        Qumoutils::RaiseClientError(errorFormat, {id});
    const auto expand = [this](const char* field) {
        return WithDelimiter(
            Qumoutils::ExpandFilenameBaseDir(FieldText(FCDSZerozuMap, field), Adminprefs::ZerozuMap()));
    };
    FDEZendingenMap->setText(expand("IS_ZEROZUTOSEND"));
    FDEGestructureerdMap->setText(expand("IS_ZEROZURECEIVEG"));
    FDELeesbaarMap->setText(expand("IS_ZEROZURECEIVEL"));
}

// Looks up who signs for the current user and the given institution, taking the first row if there
// are more. The outcome switches the whole screen: a signer shows the pages, no signer hides them
// and raises.
void TWebZerozuVersturenBase::GetWebZerozuOndertekenaar(int isID)
{
    // Cleared before the query, so that a failed lookup cannot leave the previous institution's
    // signer in the arguments of later jobs.
    FOndertekenaarRRnr.clear();
    FOndertekenaarNaam.clear();
    FLOndertekenaar->clear();
    FCDSOndertekenaar->Close();
    FCDSOndertekenaar->ParamByName(S("U_ID"))->SetValue(GetUID());
    FCDSOndertekenaar->ParamByName(S("IS_ID"))->SetValue(isID);
    FCDSOndertekenaar->Open();
    if (FCDSOndertekenaar->IsEmpty()) {
        // Must come before the error, because raising leaves the method and the pages would
        // otherwise stay visible.
        EnableActies(false);
        Qumoutils::RaiseClientError(S("Kon geen ondertekenaar bepalen voor WebZerozu."));
    }
    FCDSOndertekenaar->First();
    FOndertekenaarRRnr = FieldText(FCDSOndertekenaar, "PS_RIJKSREGISTERNUMMER");
    FOndertekenaarNaam = FieldText(FCDSOndertekenaar, "PS_NAAM") + S(" ") + FieldText(FCDSOndertekenaar, "PS_VOORNAAM");
    FLOndertekenaar->setText(FieldText(FCDSOndertekenaar, "PS_OMSCHRIJVING"));
    EnableActies(true);
}

// Reopens the overview for an institution or, through the second id, another choice; the screen of
// one institution passes -1 there. The date comes from FVanaf, so that field must be up to date
// before the call.
void TWebZerozuVersturenBase::OphalenOverzicht(int isID, int sgID)
{
    FCDSOverzicht->Close();
    FCDSOverzicht->ParamByName(S("soortgegevens"))->SetValue(FSoortGegInt);
    FCDSOverzicht->ParamByName(S("isid"))->SetValue(isID);
    FCDSOverzicht->ParamByName(S("SG_ID"))->SetValue(sgID);
    FCDSOverzicht->ParamByName(S("vanaf"))->SetValue(FVanaf);
    FCDSOverzicht->Open();
    FilterOverzicht();
}

void TWebZerozuVersturenBase::FilterOverzicht()
{
    // The expression is set before filtering is switched on and cleared after it is switched off,
    // so the filter is not active with an outdated text. Rows with status 6 or 8 disappear while
    // the box is ticked.
    if (FCBNogNietAfgehandeld->isChecked()) {
        FCDSOverzicht->SetFilter(S(cFilterNietAfgehandeld));
        FCDSOverzicht->SetFiltered(true);
    } else {
        FCDSOverzicht->SetFiltered(false);
        FCDSOverzicht->SetFilter(QString());
    }
}

void TWebZerozuVersturenBase::DEVanafChange()
{
    // The fetched list belongs to the old date, so it is dropped first. FVanaf must then be set
    // before the refresh, because the overview query takes its date from there.
    ResetJob();
    FVanaf = FDEVanaf->Date();
    if (HasChoice())
        RefreshOverzicht();
}

// Switches the screen to another page. The fetched list is dropped, the buttons that work on job
// lists are hidden on the overview, and the send button gets the action of the new page.
void TWebZerozuVersturenBase::PCDataChange()
{
    if (!FFormCreated)
        return;
    ResetJob();
    const int page = FPCData->currentIndex();
    for (QWidget* b : {static_cast<QWidget*>(FBOphalen), static_cast<QWidget*>(FBLeegmaken)})
        b->setVisible(page != cPageOverzicht);
    FBSelectAll->setVisible(page != cPageOverzicht);
    FBSelectNone->setVisible(page != cPageOverzicht);
    FBVersturen->setVisible(page != cPageOverzicht);
    if (page == cPageOverzicht && HasChoice())
        RefreshOverzicht();
    if (page == cPageZending)
        SetVersturenAction(FALaadZendingenOp);
    else if (page == cPageTerugzending)
        SetVersturenAction(FAHaalTerugZendingenAf);
    else
        SetVersturenAction(nullptr);
    // Has to precede UpdateActions, which picks its list by FCallType. The update inside ResetJob
    // above still worked with the type of the previous page.
    FCallType = GetCallType(page);
    UpdateActions();
}

// Returns the screen to the state before a fetch: progress cleared, job rows cleaned on the
// server, both lists closed and the date free again. Safe to repeat, since without a job id the
// cleaning is skipped. After it the next fetch takes a new id.
void TWebZerozuVersturenBase::ResetJob()
{
    FPBProgressVersturen->hide();
    FPBProgressVersturen->setValue(0);
    FLProgress->clear();
    if (FJobID > 0)
        CleanJob(JobWebZerozuZendingen, FJobID);
    FJobID = -1;
    FCDSZending->Close();
    FCDSTerugZendingen->Close();
    // AOphalenExecute locks the date while a list is open, and this is where it is released.
    FDEVanaf->setEnabled(true);
    UpdateActions();
}

void TWebZerozuVersturenBase::UpdateActions()
{
    // Until the screen is made its choice cannot be asked.
    if (!FFormCreated)
        return;
    const auto openNotEmpty = [](TQumoClientDataSet* dataSet) { return dataSet->Active() && !dataSet->IsEmpty(); };
    // On the overview page there is no job list, so the pointer is null and fetching is disabled.
    TQumoClientDataSet* page = FCallType == cCallLaadOp ? FCDSZending
                               : FCallType == cCallHaalAf ? FCDSTerugZendingen
                                                          : nullptr;
    // Fetching is possible only while the list is closed or empty; a filled list must be emptied
    // first. With three rows on the sending page, "Ophalen" is therefore disabled while sending
    // and selecting are enabled.
    FAOphalen->setEnabled(page && FEnabled && !openNotEmpty(page));
    FALeegmaken->setEnabled(FEnabled);
    FAUpdate->setEnabled(HasChoice() && FEnabled);
    if (FCallType == cCallLaadOp || FCallType == cCallHaalAf) {
        // The upload also requires FEnabled; fetching returned files depends on its list alone.
        // The four actions share this one result, which works because only the action of the
        // current page is behind the send button.
        const bool have = openNotEmpty(page) && (FCallType != cCallLaadOp || FEnabled);
        for (QAction* a : {FALaadZendingenOp, FAHaalTerugZendingenAf, FASelectAll, FASelectNone})
            a->setEnabled(have);
    }
    FAWijzigStatus->setEnabled(FEnabled && openNotEmpty(FCDSZending));
}

// Gives an empty job to prepare: a new id when there is none, otherwise the same id after its old
// rows are cleaned. Without the cleaning, rows of the previous fetch could mix with the new ones.
void TWebZerozuVersturenBase::TakeJobID()
{
    if (FJobID < 1)
        FJobID = GetJobID();
    else
        CleanJob(JobWebZerozuZendingen, FJobID);
}

// Works like TakeJobID but for the status update job. ResetJob leaves this id alone, so after the
// first update the same id is reused.
void TWebZerozuVersturenBase::TakeJobIDRP()
{
    if (FJobIDRP < 1)
        FJobIDRP = GetJobID();
    else
        CleanJob(JobWebZerozuScheduler, FJobIDRP);
}

// Builds the arguments of the sending job by position: fifteen values whose order must not change.
// Counted from 0, the call type is at 2, the confirmation at 11 and pos12 at 12, with the signer
// in the last two. Callers pass -1 or an empty text for ids that do not apply, and append further
// values after these: the zip data as the sixteenth, the row's J_ID as the seventeenth. pos12 is a
// QVariant because some callers pass a number and another a bool.
QVariantList TWebZerozuVersturenBase::JobArgs455(int isID, const QString& instellingsNr, int callType, int wezID,
                                                 const QString& zendingID, const QString& terugzendingID, int wetID,
                                                 bool bevestig, const QVariant& pos12) const
{
    return {isID,           FSoortGegInt, callType, StripNullen(instellingsNr), FVanaf,
            wezID,          zendingID,    terugzendingID, -1,                     wetID,
            false,          bevestig,     pos12,    FOndertekenaarRRnr,           FOndertekenaarNaam};
}

void TWebZerozuVersturenBase::AOphalenExecute()
{
    if (!FVanaf.isValid()) {
        Qumodlg::ShowMessage(S("Kies een vanaf datum bovenaan."));
        return;
    }
    const int page = FPCData->currentIndex();
    // The from-date is part of the job's arguments, so it is locked as long as a job list is
    // shown; the overview has no job and leaves it free.
    FDEVanaf->setEnabled(page == cPageOverzicht);
    if (page == cPageOverzicht) {
        RefreshOverzicht();
        return;
    }
    // The order is fixed: PrepareJobs uses the id taken here, and the list below is opened on that
    // same id, so it can only show rows that the job has prepared before.
    TakeJobID();
    PrepareJobs();
    TQumoClientDataSet* dataSet = page == cPageZending ? FCDSZending : FCDSTerugZendingen;
    dataSet->Close();
    dataSet->ParamByName(S("JOBID"))->SetValue(FJobID);
    dataSet->Open();
    UpdateActions();
}

// Asks the server how many calls the job holds for the current call type, as the maximum for the
// progress bar. The ticks are not counted here.
int TWebZerozuVersturenBase::GetCountCalls()
{
    FCDSCountCalls->Close();
    FCDSCountCalls->ParamByName(S("JOBID"))->SetValue(FJobID);
    FCDSCountCalls->ParamByName(S("TypeRecord"))->SetValue(FCallType);
    FCDSCountCalls->Open();
    const int total = FieldInt(FCDSCountCalls, "TOTAAL");
    FCDSCountCalls->Close();
    return total;
}

// Starts the progress display with a caption that suits the call type. With a maximum of 0,
// QProgressBar shows a busy indicator instead of a share.
void TWebZerozuVersturenBase::SetupPB(int maximum)
{
    switch (FCallType) {
    case 0: FProgressLabel = S("Laad zendingen op"); break;
    case 1: FProgressLabel = S("Raadpleeg zendinginfo"); break;
    case 2: FProgressLabel = S("Raadpleeg af te halen terugzendingen"); break;
    case 3: FProgressLabel = S("Haal terugzendingen af"); break;
    default: FProgressLabel = S("Onbekend"); break;
    }
    FPBProgressVersturen->setMaximum(maximum);
    FPBProgressVersturen->setValue(0);
    FPBProgressVersturen->show();
    FLProgress->setText(FProgressLabel);
}

void TWebZerozuVersturenBase::StepPBar()
{
    // QProgressBar ignores values above its maximum, so with more steps than counted calls both
    // bar and label stop at the end. The first of three uploads shows "Laad zendingen op: 1/3".
    FPBProgressVersturen->setValue(FPBProgressVersturen->value() + 1);
    FLProgress->setText(Sysutils::Format(S("%s: %d/%d"), {FProgressLabel, FPBProgressVersturen->value(),
                                                          FPBProgressVersturen->maximum()}));
    // The loops run in the interface thread, so without this the bar and label would not be
    // repainted until the whole run is over.
    QApplication::processEvents();
}

// Records why the current row failed, both in its MELDING column and in the map under its J_ID.
// The map is needed because the list is reloaded after the run, which loses the text in the row. A
// second message for the same J_ID replaces the first.
void TWebZerozuVersturenBase::RowMelding(TQumoClientDataSet* dataSet, QMap<int, QString>& meldingen,
                                         const QString& text)
{
    meldingen.insert(FieldInt(dataSet, "J_ID"), text);
    dataSet->Edit();
    dataSet->FieldByName(S("MELDING"))->SetAsString(text);
    dataSet->Post();
}

// Reloads a list after a run so that it shows the server's state, then puts the messages back by
// J_ID. A row that is no longer in the list is skipped, though its failure still counts in the
// closing message, which gives the size of the map.
void TWebZerozuVersturenBase::RefreshKeepingMeldingen(TQumoClientDataSet* dataSet,
                                                      const QMap<int, QString>& meldingen)
{
    dataSet->CancelUpdates();
    dataSet->Close();
    dataSet->Open();
    if (!meldingen.isEmpty()) {
        dataSet->DisableControls();
        for (auto it = meldingen.cbegin(); it != meldingen.cend(); ++it) {
            if (dataSet->LocateID(it.key(), S("J_ID"))) {
                dataSet->Edit();
                dataSet->FieldByName(S("MELDING"))->SetAsString(it.value());
                dataSet->Post();
            }
        }
        dataSet->First();
        dataSet->EnableControls();
    }
    // Acts on the button and not on its action, so the next change in the action's state decides
    // about the button again.
    FBVersturen->setEnabled(false);
    if (!meldingen.isEmpty())
        Qumodlg::ShowMessage(Sysutils::Format(
            S("%d van de geselecteerde rijen kon(den) niet verwerkt worden; de reden staat in de kolom Melding."),
            {int(meldingen.size())}));
}

// Uploads the ticked files one at a time. Each row stands alone: a failure is noted with
// RowMelding and the loop goes on, so one bad file does not stop the others. Only a missing folder
// stops everything, before anything is sent.
void TWebZerozuVersturenBase::ALaadZendingenOpExecute()
{
    const QString map = WithDelimiter(FDEZendingenMap->text());
    if (!FolderExists(map))
        Qumoutils::RaiseClientError(
            S("Locatie van de zendingsmap niet gevonden, gelieve een bestaande locatie te kiezen"));
    // A tick that is still being edited in the grid is posted first, so that the loop sees it as
    // part of the row.
    if (FCDSZending->State() != dsBrowse)
        FCDSZending->Post();
    SetupPB(GetCountCalls());
    QMap<int, QString> meldingen;
    // Keeps the grid from following the loop through the rows; EnableControls after the loop makes
    // it show the data again.
    FCDSZending->DisableControls();
    FCDSZending->First();
    while (!FCDSZending->Eof()) {
        if (FieldText(FCDSZending, "SELECTED") == S("+")) {
            StepPBar();
            try {
                // Only the name in FILENAME counts, not its path, and its last extension is
                // replaced: "map/a.b.xml" is looked up as "a.b.zip" in the chosen folder.
                const QString zip =
                    map + QFileInfo(FieldText(FCDSZending, "FILENAME")).completeBaseName() + S(".zip");
                if (QFileInfo::exists(zip)) {
                    const QString data = ByteArrayToString(FileToByteArray(zip));
                    const int isID = RowISID();
                    QVariantList args = JobArgs455(isID, RowInstellingsNr(isID), FCallType,
                                                   FieldInt(FCDSZending, "WEZ_ID"), FieldText(FCDSZending, "ZENDINGID"),
                                                   QString(), -1, false, 0);
                    // The zip content goes after the fifteen fixed arguments, as Base64 text in
                    // lines.
                    args << data;
                    ExecuteJob(JobWebZerozuZendingen, FJobID, CreateJobData(args));
                    // Reached only when the job returned without an exception, so a file whose
                    // upload failed stays in the folder and can be sent again.
                    if (FVerwijderZipBestand)
                        QFile::remove(zip);
                } else {
                    RowMelding(FCDSZending, meldingen, S(cNietGevonden));
                }
            } catch (const std::exception& e) {
                const QString message = ExceptionText(e);
                // A file can vanish between the check above and the reading, or the job can report
                // one as missing. These two texts then give the same message as a zip that was not
                // there from the start; other errors are shortened by MeldingText.
                if (message.contains(S("Invalid file name"), Qt::CaseInsensitive)
                    || message.contains(S("specified file was not found"), Qt::CaseInsensitive))
                    RowMelding(FCDSZending, meldingen, S(cNietGevonden));
                else
                    RowMelding(FCDSZending, meldingen, MeldingText(message));
            }
        }
        FCDSZending->Next();
    }
    FCDSZending->EnableControls();
    RefreshKeepingMeldingen(FCDSZending, meldingen);
}

// Unpacks the whole zip into the folder and returns the names of its entries as the zip lists
// them. The reader is local, so it is gone before the caller removes the zip.
QStringList TWebZerozuVersturenBase::UnzipFiles(const QString& zipFile, const QString& folder)
{
    const TZipReader reader(zipFile);
    reader.ExtractAll(folder);
    QStringList names;
    for (const TZipEntryInfo& entry : reader.Entries())
        names << entry.Name;
    return names;
}

// Fetches each ticked file in a fixed sequence: get the text, write the zip, unpack it, confirm to
// the server, remove the zip. The names of the unpacked entries are collected with their
// institution for ProcessTerugzendingen. As with uploading, an exception marks its row and the
// loop continues.
void TWebZerozuVersturenBase::HaalTerugzendingenAf(QList<TUnpacked>& names)
{
    if (FCDSTerugZendingen->State() != dsBrowse)
        FCDSTerugZendingen->Post();
    SetupPB(GetCountCalls());
    QMap<int, QString> meldingen;
    FCDSTerugZendingen->DisableControls();
    FCDSTerugZendingen->First();
    while (!FCDSTerugZendingen->Eof()) {
        if (FieldText(FCDSTerugZendingen, "SELECTED") == S("+")) {
            StepPBar();
            // Only the exact format "GESTRUCTUREERD" goes to the first folder; every other value
            // ends up in the readable one.
            const QString folder = FieldText(FCDSTerugZendingen, "FORMAAT") == S("GESTRUCTUREERD")
                                       ? WithDelimiter(FDEGestructureerdMap->text())
                                       : WithDelimiter(FDELeesbaarMap->text());
            const int isID = RowISID();
            const QString nr = RowInstellingsNr(isID);
            const int wetID = FieldInt(FCDSTerugZendingen, "WET_ID");
            try {
                const TJobResult result = ExecuteJobWithResult(
                    JobWebZerozuZendingen, FJobID,
                    CreateJobData(JobArgs455(isID, nr, FCallType, -1, QString(),
                                             FieldText(FCDSTerugZendingen, "TERUGZENDINGID"), wetID, false, 0)));
                // An empty answer means there is nothing to store, so the row is neither confirmed
                // nor given a message.
                if (!result.Text.isEmpty()) {
                    const TFetchedFile fetched = ParseFetchText(result.Text);
                    const QString zip = folder + fetched.FileName;
                    ByteArrayToFile(StrToByteArray(fetched.Content), zip);
                    QStringList unpacked;
                    // When unpacking fails, the zip is removed and the exception passed on to the
                    // outer handler for the row's message. The confirmation below is then not
                    // sent.
                    try {
                        unpacked = UnzipFiles(zip, folder);
                    } catch (...) {
                        QFile::remove(zip);
                        throw;
                    }
                    // Added before the confirmation, so files that are already unpacked are still
                    // processed when confirming throws.
                    for (const QString& name : std::as_const(unpacked))
                        names.append({name, isID});
                    // Confirms with the same call type and WET_ID but with the confirmation flag
                    // set and no id of the returned file. It comes after unpacking, so the server
                    // hears of success only once the files are in the folder.
                    ExecuteJob(JobWebZerozuZendingen, FJobID,
                               CreateJobData(JobArgs455(isID, nr, FCallType, -1, QString(), QString(), wetID, true, 0)));
                    QFile::remove(zip);
                }
            } catch (const std::exception& e) {
                RowMelding(FCDSTerugZendingen, meldingen, MeldingText(ExceptionText(e)));
            }
        }
        FCDSTerugZendingen->Next();
    }
    FCDSTerugZendingen->EnableControls();
    RefreshKeepingMeldingen(FCDSTerugZendingen, meldingen);
}

void TWebZerozuVersturenBase::AHaalTerugZendingenAfExecute()
{
    // Both folders must exist, even when the ticked rows need just one of them; this is checked
    // before the first file is fetched.
    if (!FolderExists(WithDelimiter(FDEGestructureerdMap->text())) || !FolderExists(WithDelimiter(FDELeesbaarMap->text())))
        Qumoutils::RaiseClientError(S("Locatie van (één van) de terugzendingsmappen niet gevonden, gelieve bestaande "
                                      "locaties te kiezen"));
    QList<TUnpacked> names;
    HaalTerugzendingenAf(names);
    if (FProcessTerugzendingen) {
        ProcessTerugzendingen(names);
        ShowProcessTerugzendingenResult();
    }
}

// Gives the document id that belongs to a file name within an institution, or a new id when the
// server knows none. It only supplies the number; no document row is created here.
int TWebZerozuVersturenBase::SearchDocument(const QString& name, int isID)
{
    FCDSGetTerugzendingsID->Close();
    FCDSGetTerugzendingsID->ParamByName(S("bestand"))->SetValue(name);
    FCDSGetTerugzendingsID->ParamByName(S("IS_ID"))->SetValue(isID);
    FCDSGetTerugzendingsID->Open();
    const int id = FCDSGetTerugzendingsID->IsEmpty() ? int(GetConnection()->GetNewID(S(cDocumentenProvider)))
                                                     : FieldInt(FCDSGetTerugzendingsID, "DC_ID");
    FCDSGetTerugzendingsID->Close();
    return id;
}

// Stores the lines of a returned file as rows under the document, numbered from 0 in file order.
// The header gets 0; with two messages of three and two lines, these get 1 to 3 and 4 to 5.
void TWebZerozuVersturenBase::ProcessTerugzending(int docID, TTerugzending& zending)
{
    FCDSTerugzending->Close();
    FCDSTerugzending->ParamByName(S("DC_ID"))->SetValue(docID);
    FCDSTerugzending->Open();
    int volgnummer = 0;
    const auto append = [&](const QString& line) {
        FCDSTerugzending->Append();
        FCDSTerugzending->FieldByName(S("EZ_DOCUMENT_FK"))->SetAsInteger(docID);
        FCDSTerugzending->FieldByName(S("EZ_VOLGNUMMER"))->SetAsInteger(volgnummer++);
        FCDSTerugzending->FieldByName(S("EZ_LIJN"))->SetAsString(line);
        FCDSTerugzending->Post();
    };
    append(zending.ZendingHeader()->GetLine());
    for (int b = 0; b < zending.GetBerichtCount(); ++b) {
        TBericht* bericht = zending.GetBericht(b);
        for (int l = 0; l < bericht->GetLineCount(); ++l)
            append(bericht->GetLine(l)->GetLine());
    }
    FCDSTerugzending->Close();
}

// Hands the unpacked files to the server, each with its own prepare and execute under one shared
// job. The job is cleaned at the start of a later run, so that the result tabs show the latest run
// only.
void TWebZerozuVersturenBase::ProcessTerugzendingen(const QList<TUnpacked>& names)
{
    TCursorGuard cursor;
    TStatusGuard status(S("Overbrengen zending naar server"));
    const QString map = WithDelimiter(FDEGestructureerdMap->text());
    if (FJobIDTZ <= 0)
        FJobIDTZ = GetJobID();
    else
        CleanJob(JobZerozuRLTerugzending, FJobIDTZ);
    for (const TUnpacked& item : names) {
        const QString fileName = map + item.Name;
        const QFileInfo info(fileName);
        // Names are looked up in the structured folder only. Files that were unpacked into another
        // folder are therefore normally not found and skipped here, as are entries of the zip that
        // are folders.
        if (!info.exists() || !info.isFile())
            continue;
        TTerugzending zending;
        const QString referentie = GetTerugzendingRef(fileName);
        const int docID = SearchDocument(item.Name, item.ISID);
        // The same arguments serve for preparing and executing. They identify the document and the
        // file but do not contain its lines.
        const QVariant data = CreateJobData({item.ISID, docID, referentie, info.fileName(), info.lastModified()});
        zending.LoadFromFile(fileName);
        if (zending.GetErrorCount() > 0) {
            QStringList errors;
            for (int i = 0; i < zending.GetErrorCount(); ++i)
                errors << zending.GetError(i);
            Qumodlg::QumoError(S("Er zijn fouten opgetreden bij inlezen van terugzendingsbestand") + S(" \"")
                               + fileName + S("\"\n") + errors.join(S("\n")));
        }
        PrepareJob(JobZerozuRLTerugzending, FJobIDTZ, data);
        // The lines must be stored between the two steps: the job receives only the document id,
        // so they have to be on the server before it is executed.
        ProcessTerugzending(docID, zending);
        ExecuteJob(JobZerozuRLTerugzending, FJobIDTZ, data);
    }
}

// Opens both result lists on the job of the run just done and picks the tab to show. A single row
// among the files that were not processed is enough to bring that tab to the front, with a
// message; otherwise the processed ones are shown.
void TWebZerozuVersturenBase::ShowProcessTerugzendingenResult()
{
    FCDSTerugzendingResult->Close();
    FCDSTerugzendingResult->ParamByName(S("JobID"))->SetValue(FJobIDTZ);
    FCDSTerugzendingResult->Open();
    FCDSNietVerwerkt->Close();
    FCDSNietVerwerkt->ParamByName(S("JobID"))->SetValue(FJobIDTZ);
    FCDSNietVerwerkt->Open();
    if (FCDSNietVerwerkt->IsEmpty()) {
        FPCTerugzending->setCurrentWidget(FTSVerwerkt);
    } else {
        Qumodlg::ShowMessage(S("Er zijn geselecteerde terugzendingsbestanden die niet verwerkt zijn.\nJe kan deze "
                               "raadplegen op het tabblad 'Niet verwerkt'"));
        FPCTerugzending->setCurrentWidget(FTSNietVerwerkt);
    }
}

void TWebZerozuVersturenBase::AUpdateExecute()
{
    // RunStatusJobs passes FJobIDRP, so the id has to be taken first.
    TakeJobIDRP();
    RunStatusJobs();
    Qumodlg::ShowMessage(S("De statussen van de zendingen zijn nu up-to-date."));
    // The open list still shows the old statuses, so it is dropped and the overview is read again.
    // If a status job throws, neither this nor the message is reached.
    ResetJob();
    RefreshOverzicht();
}

void TWebZerozuVersturenBase::AWijzigStatusExecute()
{
    const int status = FieldInt(FCDSZending, "STATUSZENDING");
    // Only rows with status -1 or 7 may be changed; any other value raises before a job is run.
    if (status != -1 && status != 7)
        Qumoutils::RaiseClientError(
            S("Wijzigen status naar mislukt kan enkel voor zending met status\nte versturen of fout bij versturen"));
    const int isID = RowISID();
    QVariantList args = JobArgs455(isID, RowInstellingsNr(isID), cCallFouten, FieldInt(FCDSZending, "WEZ_ID"),
                                   QString(), QString(), -1, false, 2);
    // The empty text fills the place where an upload has its zip data, so that J_ID lands in the
    // seventeenth position.
    args << QString() << FieldInt(FCDSZending, "J_ID");
    ExecuteJob(JobWebZerozuZendingen, FJobID, CreateJobData(args));
    // Discards local changes in the list and reads it again on the same job id, which shows the
    // row's new status. Ticks that were only set locally go with it.
    FCDSZending->CancelUpdates();
    FCDSZending->Close();
    FCDSZending->Open();
    UpdateActions();
}

// Works on the list of the current call type; on the overview page it does nothing.
void TWebZerozuVersturenBase::DoSelect(bool selected)
{
    if (FCallType == cCallLaadOp)
        FCDSZending->SetSelectedField(S("SELECTED"), selected);
    else if (FCallType == cCallHaalAf)
        FCDSTerugZendingen->SetSelectedField(S("SELECTED"), selected);
}

// --- the screen of one institution

TWebZerozuVersturenForm::TWebZerozuVersturenForm(QWidget* parent) : TWebZerozuVersturenBase(parent)
{
    SetCaption(S("WebZerozu zendingen"));
    SetDefaultBrowserForm(S("TBrowseWebZerozuInstellingenForm"));
    auto* keuze = new QHBoxLayout(FPKeuze);
    keuze->setContentsMargins(0, 0, 0, 0);
    FLEinstelling = Named<TQumoLookupEdit>(S("LEinstelling"), FPKeuze);
    FLEinstelling->SetSearchTitle(S("Instelling"));
    // Opened without an institution list, the user chooses from every
    // institution; a master's list replaces it (InitInstellingLookup).
    FCDSSelectInstelling = CreateClientDataSet(S(cSelectInstellingProvider), S("CDSSelectInstelling"));
    // The column shown to the user is IS_CODE, while the id behind it is IS_ID, the value that
    // LEinstellingChange reads back.
    FLEinstelling->SetLookupDataSet(FCDSSelectInstelling, S("IS_ID"), S("IS_CODE"));
    auto* caption = CaptionLabel("Instelling", FPKeuze);
    caption->setBuddy(FLEinstelling->Editor());
    keuze->addWidget(caption);
    keuze->addWidget(FLEinstelling, 1);
    FLEinstelling->OnChange = Guarded([this] { LEinstellingChange(); });
    // From here on HasChoice can be answered by this class, so UpdateActions and PCDataChange stop
    // returning early. The call that follows makes up for the updates skipped during construction.
    FFormCreated = true;
    UpdateActions();
}

// Owns: the sending job's rows on the server.
TWebZerozuVersturenForm::~TWebZerozuVersturenForm()
{
    // Called from this destructor and not from the base one, where the overrides of this class
    // would no longer be reachable. An exception must not leave a destructor, since that ends the
    // program, so it is swallowed.
    try {
        QumoDBFormDestroy();
    } catch (const std::exception&) { // the jobs are cleaned when the screen closes as well
    }
}

void TWebZerozuVersturenForm::InitDataModule()
{
    TWebZerozuVersturenBase::InitDataModule();
    CDSOndertekenaar()->ParamByName(S("U_ID"))->SetValue(GetUID());
    // Opened here rather than in the constructor, after the base class has done its own
    // initialisation.
    FCDSSelectInstelling->Open();
}

void TWebZerozuVersturenForm::DoSetMasterBrowser(TDataSource* master)
{
    TWebZerozuVersturenBase::DoSetMasterBrowser(master);
    FMaster = master;
    // Without a master the look-up keeps the list set in the constructor.
    if (!master)
        return;
    Adminprefs::InitInstellingLookup(FLEinstelling, master);
}

void TWebZerozuVersturenForm::showEvent(QShowEvent* event)
{
    TWebZerozuVersturenBase::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show requested by the program sets up the tabs again.
    if (!event->spontaneous())
        QumoDBFormShow();
}

// Loads everything that depends on the institution, in this order: folders, signer, overview. The
// first two raise when the server has nothing for it, and the steps after that are then skipped.
void TWebZerozuVersturenForm::LEinstellingChange()
{
    const qint64 id = FLEinstelling->GetLookupID();
    // Emptied before anything can raise, so the folders of the previous institution do not remain
    // on screen with a new choice.
    DEZendingenMap()->clear();
    DEGestructureerdMap()->clear();
    DELeesbaarMap()->clear();
    if (id == -1) {
        FISID = -1;
        FSCNr.clear();
    } else {
        // Set before the queries, because RefreshOverzicht and the job arguments take the
        // institution from FISID.
        FISID = int(id);
        TDataSet* list = FLEinstelling->LookupDataSet();
        FSCNr = FieldText(list, "SC_INSTELLINGSNUMMER");
        // Folders, signer, overview.
        CDSZerozuMap()->Close();
        CDSZerozuMap()->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSZerozuMap()->ParamByName(S("SG_ID"))->SetValue(-1);
        CDSZerozuMap()->Open();
        ShowZerozuMappen(S("Kon geen zerozumap bepalen voor instelling %d"), FISID);
        GetWebZerozuOndertekenaar(FISID);
        RefreshOverzicht();
    }
    BOphalen()->setEnabled(id != -1 && FEnabled);
    BLeegmaken()->setEnabled(id != -1 && FEnabled);
    // The fetched list belongs to the previous institution, so its job is cleaned and the list
    // closed.
    ResetJob();
}

bool TWebZerozuVersturenForm::HasChoice() const
{
    // An id of -1 means that no institution is chosen; the status update and the refreshes depend
    // on this answer.
    return FISID != -1;
}

// The argument is ignored, because in this screen every row belongs to the one chosen institution.
// The base class still asks per row, as it does with RowISID.
QString TWebZerozuVersturenForm::RowInstellingsNr(int) const
{
    return FSCNr;
}

int TWebZerozuVersturenForm::RowISID() const
{
    return FISID;
}

void TWebZerozuVersturenForm::PrepareJobs()
{
    // Prepares the job for the whole institution, so no row ids are given: the numbers are -1 and
    // the texts empty. FCallType decides which of the two lists the job prepares.
    PrepareJob(JobWebZerozuZendingen, FJobID,
               CreateJobData(JobArgs455(FISID, FSCNr, FCallType, -1, QString(), QString(), -1, false, false)));
}

void TWebZerozuVersturenForm::RunStatusJobs()
{
    ExecuteJob(JobWebZerozuScheduler, FJobIDRP, CreateJobData({FISID, FOndertekenaarRRnr, FOndertekenaarNaam}));
}

void TWebZerozuVersturenForm::RefreshOverzicht()
{
    // Protects callers that do not check HasChoice themselves, such as the fetch and status update
    // steps.
    if (FISID != -1)
        OphalenOverzicht(FISID, -1);
}

// --- the settings page

TWebZerozuVersturenSettingsFrame::TWebZerozuVersturenSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    FCBVerwijderZipBestand =
        Named<QCheckBox>(S("CBVerwijderZipBestand"), S("Verwijder zendingsbestand (zip) na versturen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCBVerwijderZipBestand);
    layout->addStretch();
}

TWebZerozuVersturenSettingsFrame::~TWebZerozuVersturenSettingsFrame() = default;

QString TWebZerozuVersturenSettingsFrame::GetTabCaption()
{
    return S("WebZerozu zendingen");
}

void TWebZerozuVersturenSettingsFrame::Load()
{
    // Without a form of this type the box keeps its state; Save then writes nothing and Modified
    // reports no change.
    if (auto* form = FormAs<TWebZerozuVersturenBase>())
        FCBVerwijderZipBestand->setChecked(form->VerwijderZipBestand());
}

void TWebZerozuVersturenSettingsFrame::Save()
{
    // Changes only the value in the open form. It reaches the ini file later, when the form's
    // SaveSettings runs.
    if (auto* form = FormAs<TWebZerozuVersturenBase>())
        form->SetVerwijderZipBestand(FCBVerwijderZipBestand->isChecked());
}

bool TWebZerozuVersturenSettingsFrame::Modified()
{
    auto* form = FormAs<TWebZerozuVersturenBase>();
    return form && form->VerwijderZipBestand() != FCBVerwijderZipBestand->isChecked();
}
