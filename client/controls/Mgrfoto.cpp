/*
 * Moves the photo of the current record between the photo folder and the screen's photo cabinet,
 * and holds the error and owner helpers that the document manager shares. An upload or download
 * loads the cabinet through CheckKast, tests the user's right on it, and then lists the record's
 * documents, of which the last one counts as the photo. FotoFileName supplies the path on disk and
 * refuses names that lead out of the photo folder. The cabinets are read once per manager, so the
 * form name must be set before the first check.
 */
#include "Mgrfoto.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "files/Zending.h"
#include "widgets/Mainform.h"
#include "widgets/Qumoform.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <typeinfo>

EFotoMgr::~EFotoMgr() = default;

namespace {

// A Windows drive ("C:") or a path from the root.
bool IsAbsoluteName(const QString& name)
{
    // The drive is tested by hand because QDir sees "C:/x.jpg" as a relative path on platforms
    // without drive letters.
    return QDir::isAbsolutePath(name) || (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter());
}

} // namespace

namespace Mgrfoto {

QString OwnerFormName(const QObject* owner)
{
    if (const auto* form = dynamic_cast<const TQumoForm*>(owner))
        return form->ClassName().toUpper();
    if (dynamic_cast<const TQumoMainForm*>(owner))
        return QStringLiteral("TQUMOADMINMAINFORM");
    return QString();
}

QString ErrorText(const std::exception& error)
{
    const QString text = dynamic_cast<const Exception*>(&error) != nullptr
                             ? static_cast<const Exception&>(error).Message()
                             : QString::fromLocal8Bit(error.what());
    // typeid on the reference gives the class that was thrown, not std::exception, so the text
    // starts with the name of the derived error.
    return Zending::ClassNameOf(typeid(error)) + QStringLiteral(": ") + text;
}

// A dataset that is no TQumoClientDataSet, or a null pointer, fails the cast and gets the user of
// the document manager's connection.
int RecordUserID(const TDataSet* dataSet)
{
    if (const auto* cds = dynamic_cast<const TQumoClientDataSet*>(dataSet))
        return cds->GetConnection()->UserID();
    return DocumentManager().GetConnection()->UserID();
}

bool RunRecorded(QString& lastError, const std::function<bool()>& operation)
{
    // Cleared first, so that after a false result an empty text means "no" and a filled one means
    // an error.
    lastError.clear();
    try {
        return operation();
    } catch (const std::exception& e) {
        lastError = ErrorText(e);
        return false;
    }
}

} // namespace Mgrfoto

TCustomFotoManager::TCustomFotoManager(QObject* owner)
    : QObject(owner), FFormName(Mgrfoto::OwnerFormName(owner)), FWatch(std::make_unique<TDataSourceWatch>()),
      FKasten(std::make_unique<TKasten>())
{
}

TCustomFotoManager::~TCustomFotoManager() = default;

void TCustomFotoManager::SetFormName(const QString& name)
{
    FFormName = name;
}

TDataSource* TCustomFotoManager::DataSource() const
{
    return FWatch->Source();
}

void TCustomFotoManager::SetDataSource(TDataSource* source)
{
    FWatch->SetSource(source);
}

bool TCustomFotoManager::CheckKast(bool raise)
{
    // The flag is set last, so an error while reading leads to a new attempt on the next call. A
    // screen without the cabinet is remembered as such, with FKast null.
    if (!FKastenLoaded) {
        DocumentManager().GetSchermKasten(FFormName, *FKasten);
        FKast = FKasten->FindKast(KastNaam());
        FKastenLoaded = true;
    }
    if (!FKast && raise)
        throw EFotoMgr(Sysutils::Format(QStringLiteral("De foto kast is niet beschikbaar in scherm \"%s\""),
                                        {FFormName}));
    return FKast != nullptr;
}

bool TCustomFotoManager::CheckFotoKast()
{
    try {
        return CheckKast(false);
    } catch (const std::exception&) {
        return false;
    }
}

bool TCustomFotoManager::AllowDownload()
{
    // The order matters: FKast may be null, and only a true result of CheckFotoKast allows its
    // use.
    return CheckFotoKast() && FKast->HasRecht(krOphalen);
}

bool TCustomFotoManager::AllowUpload()
{
    return CheckFotoKast() && FKast->HasRecht(krToevoegen);
}

TDataSet& TCustomFotoManager::RecordSet() const
{
    TDataSet* dataSet = FWatch->DataSet();
    if (!dataSet || !dataSet->Active())
        throw EFotoMgr(QStringLiteral("Interne fout: de foto manager heeft geen open gegevens"));
    return *dataSet;
}

QString TCustomFotoManager::FotoFileName() const
{
    QString name = RecordSet().FieldByName(FileNameField())->AsString().trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        throw EFotoMgr(Sysutils::Format(QStringLiteral("Er is geen fotobestand opgegeven (%s is leeg)"), {FileNameField()}));
    const QString folder = QDir::cleanPath(QDir(Adminprefs::FotoMap()).absolutePath());
    // Cleaning resolves the ".." steps before the test. With the folder "/srv/foto",
    // "klas\jan.jpg" gives "/srv/foto/klas/jan.jpg", while "../foto2/jan.jpg" gives
    // "/srv/foto2/jan.jpg" and is refused; the "/" added in the comparison is what tells the two
    // folders apart.
    const QString file = QDir::cleanPath(folder + QLatin1Char('/') + name);
    if (IsAbsoluteName(name) || !file.startsWith(folder + QLatin1Char('/')))
        throw EFotoMgr(Sysutils::Format(QStringLiteral("Het fotobestand \"%s\" ligt niet in de fotomap"), {name}));
    return file;
}

bool TCustomFotoManager::HaveFotoInKast()
{
    return Mgrfoto::RunRecorded(FLastError, [this] {
        CheckKast(true);
        TDocumenten documents;
        DocumentManager().GetDocumentenForRecord(RecordSet(), *FKast, documents);
        return documents.Count() > 0;
    });
}

bool TCustomFotoManager::DownloadFromKast()
{
    return Mgrfoto::RunRecorded(FLastError, [this] {
        CheckKast(true);
        if (!FKast->HasRecht(krOphalen))
            throw EFotoMgr(QStringLiteral("U heeft niet voldoende rechten om een foto uit de kast te halen."));
        TDocumenten documents;
        DocumentManager().GetDocumentenForRecord(RecordSet(), *FKast, documents);
        // Tested before the file name is asked for, so a record without a photo gives a plain
        // false even when its file name field is empty.
        if (documents.Count() == 0)
            return false;
        const QString target = QFileInfo(FotoFileName()).absoluteFilePath();
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            Qumoutils::RaiseClientError(QStringLiteral("Failed to create directory \"%s\""), {folder});
        DocumentManager().CopyDocumentFromKast(target, *documents.Last());
        return true;
    });
}

bool TCustomFotoManager::UploadToKast()
{
    return Mgrfoto::RunRecorded(FLastError, [this] {
        CheckKast(true);
        if (!FKast->HasRecht(krToevoegen))
            throw EFotoMgr(QStringLiteral("U heeft niet voldoende rechten om een foto in de kast te zetten."));
        const QString source = FotoFileName();
        if (!FKast->AllowFileName(source)) {
            const QString suffix = QFileInfo(source).suffix();
            throw Exception(Sysutils::Format(QStringLiteral("Extensie %s is niet toegestaan voor de foto kast"),
                                             {suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix}));
        }
        TDataSet& record = RecordSet();
        TDocumenten documents;
        DocumentManager().GetDocumentenForRecord(record, *FKast, documents);
        // An existing photo document is used again and keeps its file name, creator and creation
        // time; only its contents, change time and second reference are renewed.
        TDocument* document = documents.Last();
        if (!document) {
            document = documents.Add(std::make_unique<TDocument>(FKast));
            document->SetReferentie1(QStringLiteral("FOTO"));
            document->SetOmschrijving(QStringLiteral("foto"));
            document->SetSourceID(record.FieldByName(LinkField())->AsInteger());
            document->SetAangemaaktOp(QDateTime::currentDateTime());
            document->SetAangemaaktDoor(Mgrfoto::RecordUserID(&record));
            document->SetFileName(QFileInfo(source).fileName());
            DocumentManager().ResolveDocumentFileName(*document, QFileInfo(source).suffix());
        }
        document->SetLaatsteWijziging(QDateTime::currentDateTime());
        document->SetReferentie2(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        // The contents first: a photo that cannot be read or stored leaves
        // no document without a photo, and a document's record keeps its
        // date when its contents stay as they were.
        DocumentManager().CopyDocumentToKast(source, *document);
        DocumentManager().SaveDocument(*document);
        return true;
    });
}

namespace Mgrfoto {

QString ToonBestand(const QString& naam)
{
    QString bestand = naam.trimmed();
    // One leading backslash is dropped, so "\jan.jpg" counts as a name in the photo folder; a
    // double one is kept. The folder and name are joined below without a separator, so FotoMap()
    // has to end in one.
    if (bestand.startsWith(QLatin1Char('\\')) && !bestand.startsWith(QStringLiteral("\\\\")))
        bestand.remove(0, 1);
    if (bestand.isEmpty())
        return {};
    return QDir::fromNativeSeparators(QDir::isRelativePath(bestand) ? Adminprefs::FotoMap() + bestand : bestand);
}

bool HaalLeerlingFotoUitKast(QObject* owner, const QString& formName, TDataSource* source)
{
    // Lives for this call only, and its LastError goes with it: the caller cannot tell a missing
    // photo from a failed download.
    TLeerlingFotoManager manager(owner);
    manager.SetFormName(formName);
    manager.SetDataSource(source);
    return manager.HaveFotoInKast() && manager.DownloadFromKast();
}

} // namespace Mgrfoto
