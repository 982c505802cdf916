/*
 * Lists the cabinets a screen may use, lists the documents linked to a record, and moves documents
 * and their contents between local files and the server. Reading goes through client datasets that
 * fill TKasten and TDocumenten, which own their items; changes and file contents go through server
 * jobs, each with a fresh job id. A document needs an id and a stored name before it is saved or
 * uploaded, and ResolveDocumentFileName supplies both when they are lacking. Documents refer to
 * their cabinet by pointer, so the cabinet list has to outlive them.
 */
#include "docs/Mgrdocument.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using Qumoutils::RaiseClientError;

// --- TKast

void TKast::SetExtensies(const QStringList& value)
{
    // Extensions are kept in lower case without the leading dot, the form AllowFileName compares
    // with. " .PDF" becomes "pdf", and blank entries are dropped so that they do not turn an
    // unrestricted cabinet into a restricted one.
    FExtensies.clear();
    for (const QString& e : value) {
        QString ext = e.trimmed().toLower();
        if (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        if (!ext.isEmpty())
            FExtensies << ext;
    }
}

bool TKast::AllowFileName(const QString& fileName) const
{
    // An empty list means that the cabinet accepts every file. Otherwise only the last suffix
    // counts: "scan.tar.GZ" is tested as "gz", and a file without a suffix is refused.
    if (FExtensies.isEmpty())
        return true;
    return FExtensies.contains(QFileInfo(fileName).suffix().toLower());
}

// --- TKasten

TKasten::TKasten() = default;
TKasten::~TKasten() = default;

TKast* TKasten::GetKast(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("Kast %d bestaat niet in de lijst"), {index});
    return FItems.at(size_t(index)).get();
}

int TKasten::IndexOfKast(const QString& name) const
{
    // Code and name are both tried per cabinet, so the first cabinet in list order wins, even when
    // it matches by name and a later one matches by code.
    for (int i = 0; i < Count(); ++i) {
        const TKast& kast = *FItems.at(size_t(i));
        if (kast.GetCode().compare(name, Qt::CaseInsensitive) == 0 || kast.GetNaam().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Answers null for an unknown cabinet, where GetKast raises for a wrong index. The list keeps
// ownership, so the pointer is valid until Clear or the end of the list.
TKast* TKasten::FindKast(const QString& code) const
{
    const int index = IndexOfKast(code);
    return index < 0 ? nullptr : FItems.at(size_t(index)).get();
}

TKast* TKasten::Add(std::unique_ptr<TKast> kast)
{
    // The list takes ownership. The returned pointer stays good while more cabinets are added,
    // because the vector moves the unique_ptrs and not the cabinets they hold.
    FItems.push_back(std::move(kast));
    return FItems.back().get();
}

void TKasten::Clear()
{
    FItems.clear();
}

// --- TDocument

void TDocument::SetKast(TKast* kast)
{
    FKast = kast;
    // A null cabinet clears the pointer but leaves the cabinet id as it was, so the document can
    // still be saved under that id.
    if (kast != nullptr)
        FKastID = kast->GetID();
}

QString TDocument::DisplayFileName() const
{
    return FFileName.trimmed().isEmpty() ? FNaam : FFileName;
}

void TDocument::LoadFromDataset(const TDataSet& dataset)
{
    // Each field is optional: a column the dataset lacks leaves the member untouched, while a null
    // id becomes -1 and a null time an invalid QDateTime. Loading into a used document can
    // therefore keep older values for missing columns.
    const auto field = [&](const char* name) { return dataset.FindField(QLatin1String(name)); };
    if (TField* f = field("D_ID"))
        FID = f->IsNull() ? -1 : f->AsLargeInt();
    if (TField* f = field("D_KAST_FK"))
        FKastID = f->IsNull() ? -1 : f->AsInteger();
    if (TField* f = field("D_BRON_FK"))
        FSourceID = f->IsNull() ? -1 : f->AsLargeInt();
    if (TField* f = field("D_NAAM"))
        FNaam = f->AsString();
    if (TField* f = field("D_ORIGINELENAAM"))
        FFileName = f->AsString();
    if (TField* f = field("D_OPSLAGNAAM"))
        FStoredName = f->AsString();
    if (TField* f = field("D_OMSCHRIJVING"))
        FOmschrijving = f->AsString();
    if (TField* f = field("D_REFERENTIE1"))
        FReferentie1 = f->AsString();
    if (TField* f = field("D_REFERENTIE2"))
        FReferentie2 = f->AsString();
    if (TField* f = field("D_AANGEMAAKTDOOR"))
        FAangemaaktDoor = f->IsNull() ? -1 : f->AsInteger();
    if (TField* f = field("D_AANGEMAAKTOP"))
        FAangemaaktOp = f->IsNull() ? QDateTime() : f->Value().toDateTime();
    if (TField* f = field("D_VERANDERDDOOR"))
        FVeranderdDoor = f->AsString();
    if (TField* f = field("D_LAATSTEWIJZIGING"))
        FLaatsteWijziging = f->IsNull() ? QDateTime() : f->Value().toDateTime();
}

// --- TDocumenten

TDocumenten::TDocumenten() = default;
TDocumenten::~TDocumenten() = default;

TDocument* TDocumenten::GetDocument(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("Document %d bestaat niet in de lijst"), {index});
    return FItems.at(size_t(index)).get();
}

TDocument* TDocumenten::Add(std::unique_ptr<TDocument> document)
{
    // Ownership passes to the list here as well; the returned pointer is for further filling only
    // and dies with Clear.
    FItems.push_back(std::move(document));
    return FItems.back().get();
}

void TDocumenten::Clear()
{
    FItems.clear();
}

// --- manager

namespace {

// Server rights bits (read, insert, edit, delete) as the cabinet's rights
// set (fetch, change, add, delete).
int KastRechtenFromServer(int bits)
{
    // Each bit is translated separately, since insert comes before edit on the server side: 5
    // (read and edit) gives krOphalen with krWijzigen. Bits above 8 are ignored.
    int rights = 0;
    if (bits & 1)
        rights |= krOphalen;
    if (bits & 2)
        rights |= krToevoegen;
    if (bits & 4)
        rights |= krWijzigen;
    if (bits & 8)
        rights |= krVerwijderen;
    return rights;
}

QString CleanExtension(const QString& extension)
{
    // Keeps ASCII letters and digits only, in lower case and at most ten of them, so ".PDF" gives
    // "pdf". The result can be empty, which callers have to allow for.
    QString ext;
    for (const QChar c : extension)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            ext.append(c.toLower());
    return ext.left(10);
}

} // namespace

std::shared_ptr<TCustomQumoConnection> TDocumentManager::GetConnection() const
{
    // A connection set on the manager goes before the default one. The default is looked up at
    // each call, so a later change of default is followed.
    return FConnection ? FConnection : Connection::RequireDefault();
}

TCustomQumoConnection& TDocumentManager::Connection() const
{
    if (FConnection)
        return *FConnection;
    return *Connection::RequireDefault();
}

void TDocumentManager::GetSchermKasten(const QString& screenName, TKasten& list, int requiredRights)
{
    // The list is emptied first, so a failing query leaves no cabinets of an earlier screen
    // behind. It also destroys those cabinets, so documents pointing to them must be gone by then.
    list.Clear();
    TQumoClientDataSet cds(QStringLiteral("DSPKastenScherm"), GetConnection());
    cds.ParamByName(QStringLiteral("SCHERM"))->SetValue(screenName.trimmed());
    cds.Open();
    const QString filter = Mgrdocument::GetSchermFilterForKast(screenName);
    // The installed screen filter narrows the rows further and has to be in force before the loop
    // starts. A blank text counts as no filter.
    if (!filter.trimmed().isEmpty()) {
        cds.SetFilter(filter);
        cds.SetFiltered(true);
    }
    for (cds.First(); !cds.Eof(); cds.Next()) {
        auto kast = std::make_unique<TKast>();
        kast->SetID(cds.FieldByName(QStringLiteral("K_ID"))->AsInteger());
        kast->SetCode(cds.FieldByName(QStringLiteral("K_CODE"))->AsString());
        kast->SetNaam(cds.FieldByName(QStringLiteral("K_NAAM"))->AsString());
        kast->SetOmschrijving(cds.FieldByName(QStringLiteral("K_OMSCHRIJVING"))->AsString());
        kast->SetLocatie(cds.FieldByName(QStringLiteral("K_LOCATIE"))->AsString());
        kast->SetURI(cds.FieldByName(QStringLiteral("K_URI"))->AsString());
        kast->SetLinkTable(cds.FieldByName(QStringLiteral("K_LINKTABEL"))->AsString());
        kast->SetLinkField(cds.FieldByName(QStringLiteral("K_LINKVELD"))->AsString());
        // SetExtensies tidies the pieces, so "pdf; .DOCX;" ends up as "pdf" and "docx", and an
        // empty column as no restriction.
        kast->SetExtensies(cds.FieldByName(QStringLiteral("K_EXTENSIES"))->AsString().split(QLatin1Char(';')));
        kast->SetOpties(cds.FieldByName(QStringLiteral("K_OPTIES"))->AsInteger());
        kast->SetRechten(KastRechtenFromServer(cds.FieldByName(QStringLiteral("K_RECHTEN"))->AsInteger()));
        // All the required rights must be present, not just one of them. With requiredRights 0
        // every cabinet passes.
        if ((kast->GetRechten() & requiredRights) == requiredRights)
            list.Add(std::move(kast));
    }
}

qint64 TDocumentManager::GetLink(const TKast& kast, const TDataSet& dataset) const
{
    // A cabinet without a link field and a dataset without that column are the same error: the
    // screen cannot say which record the documents belong to.
    TField* field = kast.GetLinkField().isEmpty() ? nullptr : dataset.FindField(kast.GetLinkField());
    if (field == nullptr)
        RaiseClientError(QStringLiteral("De kast %s heeft het veld %s nodig, maar dat ontbreekt in de gegevens van het scherm"),
                         {kast.GetCode(), kast.GetLinkField()});
    // A null link, as on a record without a key yet, becomes -1, the same value a document uses
    // for a null source.
    return field->IsNull() ? -1 : field->AsLargeInt();
}

void TDocumentManager::GetDocumentenForRecord(const TDataSet& dataset, TKast& kast, TDocumenten& list)
{
    GetDocumentenForSource(kast, GetLink(kast, dataset), list);
}

void TDocumentManager::GetDocumentenForSource(TKast& kast, qint64 sourceID, TDocumenten& list)
{
    list.Clear();
    TQumoClientDataSet cds(QStringLiteral("DSPDocumentenKast"), GetConnection());
    cds.ParamByName(QStringLiteral("K_ID"))->SetValue(kast.GetID());
    cds.ParamByName(QStringLiteral("D_BRON_FK"))->SetValue(sourceID);
    cds.Open();
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // Each document is handed the address of the caller's cabinet, so that cabinet must stay
        // alive as long as the list is used.
        auto document = std::make_unique<TDocument>(&kast);
        document->LoadFromDataset(cds);
        list.Add(std::move(document));
    }
}

void TDocumentManager::ResolveDocumentFileName(TDocument& document, const QString& extension)
{
    // A new id is taken only when the document has none, so resolving again keeps its identity.
    if (document.GetID() <= 0)
        document.SetID(Connection().GetNewID(QStringLiteral("GEN_DOCUMENT")));
    const QString code = document.GetKast() != nullptr ? document.GetKast()->GetCode() : QString::number(document.GetKastID());
    // The id in the name keeps documents of one cabinet apart. A cabinet with code "FACT", id 1234
    // and extension ".PDF" gives "FACT_1234.pdf"; without a usable extension the dot is left out
    // too.
    QString stored = Mgrdocument::SafeFileName(code) + QLatin1Char('_') + QString::number(document.GetID());
    const QString ext = CleanExtension(extension);
    if (!ext.isEmpty())
        stored += QLatin1Char('.') + ext;
    document.SetStoredName(stored);
}

void TDocumentManager::SaveDocument(TDocument& document)
{
    if (document.GetKastID() <= 0)
        RaiseClientError(QStringLiteral("Het document hoort bij geen kast"));
    // After an upload by CopyDocumentToKast both values are already set, so the record is saved
    // under the id its contents were sent with.
    if (document.GetID() <= 0 || document.GetStoredName().isEmpty())
        ResolveDocumentFileName(document, QFileInfo(document.GetFileName()).suffix());
    // The server reads these values by position, so the order may not change without the job on
    // the server changing along.
    const QVariant data = Serverjobs::CreateJobData(
        {document.GetID(), document.GetKastID(), document.GetSourceID(), document.GetNaam(), document.GetFileName(),
         document.GetStoredName(), document.GetOmschrijving(), document.GetReferentie1(), document.GetReferentie2(),
         document.GetAangemaaktDoor(), document.GetAangemaaktOp(), document.GetLaatsteWijziging()});
    Serverjobs::ExecuteJob(Connection(), JobSaveDocument, Serverjobs::GetJobID(Connection()), data);
}

void TDocumentManager::CopyDocumentFromKast(const QString& targetFile, const TDocument& document)
{
    if (document.GetID() <= 0)
        RaiseClientError(QStringLiteral("Het document staat nog niet in de kast"));
    const QString encoded = Serverjobs::ExecuteJob(Connection(), JobGetContents, Serverjobs::GetJobID(Connection()),
                                                   Serverjobs::CreateJobData({document.GetID()}));
    // The job answers with text, so the contents arrive as base64 and are decoded in memory before
    // the target is opened.
    const QByteArray bytes = QByteArray::fromBase64(encoded.toLatin1());
    QSaveFile out(targetFile);
    // QSaveFile writes to a temporary file and replaces the target at commit. The tests run in
    // this order so that an incomplete write is never committed and an existing target keeps its
    // contents on failure.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        RaiseClientError(QStringLiteral("Het bestand \"%s\" kan niet geschreven worden: %s"), {targetFile, out.errorString()});
}

QString TDocumentManager::CopyDocumentToFolder(const QString& folder, const TDocument& document)
{
    QString name = Mgrdocument::SafeFileName(document.DisplayFileName());
    // A display name without a suffix borrows that of the stored name: "foto" with stored name
    // "FACT_12.jpg" is written as "foto.jpg". A suffix already present is left alone.
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo(document.GetStoredName()).suffix().isEmpty())
        name += QLatin1Char('.') + CleanExtension(QFileInfo(document.GetStoredName()).suffix());
    // Both paths are made absolute and cleaned first, because the check below compares them as
    // text. A link at the target is refused as it may lead to a file outside the folder.
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
    // The safe name has no separators, so this only guards later changes.
    if (QFileInfo(target).absolutePath() != root || QFileInfo(target).isSymLink())
        RaiseClientError(QStringLiteral("Ongeldige bestandsnaam \"%s\""), {document.DisplayFileName()});
    CopyDocumentFromKast(target, document);
    return target;
}

void TDocumentManager::CopyDocumentToKast(const QString& sourceFile, TDocument& document)
{
    if (document.GetKastID() <= 0)
        RaiseClientError(QStringLiteral("Het document hoort bij geen kast"));
    // The extension can be checked only when the cabinet object is attached; with just a cabinet
    // id this test is skipped. It comes before the file is opened, so a refused file is not read
    // and uses up no document id.
    if (document.GetKast() != nullptr && !document.GetKast()->AllowFileName(sourceFile))
        RaiseClientError(QStringLiteral("Extensie %s is niet toegestaan in de kast %s"),
                         {QFileInfo(sourceFile).suffix(), document.GetKast()->GetCode()});
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly))
        RaiseClientError(QStringLiteral("Het bestand \"%s\" kan niet gelezen worden: %s"), {sourceFile, file.errorString()});
    const QByteArray bytes = file.readAll();
    // The id and stored name are set on the caller's document before the upload and stay there if
    // the job raises, so a retry uses the same id.
    if (document.GetID() <= 0 || document.GetStoredName().isEmpty())
        ResolveDocumentFileName(document, QFileInfo(sourceFile).suffix());
    // Only the id, the cabinet and the bytes go along here; the names and other properties reach
    // the server through SaveDocument.
    Serverjobs::ExecuteJob(Connection(), JobPutContents, Serverjobs::GetJobID(Connection()),
                           Serverjobs::CreateJobData({document.GetID(), document.GetKastID(), bytes}));
}

void TDocumentManager::DeleteDocument(const TDocument& document, bool removeFile)
{
    // A document without an id was never given a place on the server, so deleting it does nothing,
    // whereas fetching its contents raises.
    if (document.GetID() <= 0)
        return;
    Serverjobs::ExecuteJob(Connection(), JobDeleteDocument, Serverjobs::GetJobID(Connection()),
                           Serverjobs::CreateJobData({document.GetID(), removeFile}));
}

// --- routines

namespace Mgrdocument {

namespace {

TSchermFilterForKast& Filter()
{
    // Created at first use, so a filter can be installed from static initialisation in another
    // source without depending on its order.
    static TSchermFilterForKast filter;
    return filter;
}

} // namespace

TDocumentManager& DocumentManager()
{
    // One manager for the whole program, created at the first call.
    static TDocumentManager manager;
    return manager;
}

void SetSchermFilterForKast(TSchermFilterForKast filter)
{
    Filter() = std::move(filter);
}

QString GetSchermFilterForKast(const QString& schermKey)
{
    // With no filter installed the answer is empty, which GetSchermKasten takes as no further
    // restriction.
    return Filter() ? Filter()(schermKey) : QString();
}

QString SafeFileName(const QString& name)
{
    QString n = name;
    // Backslashes are turned into slashes first, so that the last part is found for both path
    // styles on every platform: "map\sub/a:b.txt" leaves "a:b.txt", which the loop turns into
    // "a_b.txt".
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    QString out;
    for (const QChar c : n) {
        if (c.unicode() < 32 || QStringLiteral(":*?\"<>|").contains(c))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    out = out.trimmed();
    // Leading dots go after trimming, so ".." cannot remain as a name and no hidden file arises on
    // Unix.
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    // A name of which nothing is left, such as "map/" or "..", becomes "document", so callers
    // always get a non-empty name of at most 200 characters.
    return out.isEmpty() ? QStringLiteral("document") : out.left(200);
}

} // namespace Mgrdocument
