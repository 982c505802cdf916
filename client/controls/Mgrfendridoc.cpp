/*
 * Keeps files of the current record as documents in a named cabinet and finds, copies, lists and
 * deletes them there. Apart from CheckDocKast and TryUpload, the public operations run inside
 * Mgrfoto::RunRecorded, which turns an exception into false plus LastError. Those that work on
 * documents call CheckKast(true) first, because it sets FKast, and only then ListDocuments, which
 * uses FKast without a test. The document lists are local to a call, except the one
 * RefreshDocumenten keeps for the list view. A call that takes a cabinet name leaves that cabinet
 * selected for the next one.
 */
#include "Mgrfendridoc.h"

#include "Mgrfoto.h"
#include "db/Db.h"
#include "docs/Mgrdocument.h"
#include "rtl/Datetime.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumolistview.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {

// The manager's traces; off unless the rules switch them on
// (QT_LOGGING_RULES="qumo.documenten.debug=true").
Q_LOGGING_CATEGORY(lcDocumenten, "qumo.documenten", QtInfoMsg)

// A folder text as the documents keep it: "/" and "\" alike, with a
// trailing separator.
QString WithSeparator(const QString& folder)
{
    QString text = folder;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The end is tested after the replacement, so "2024\" becomes "2024/" and not "2024//". An
    // empty text becomes "/".
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return text;
}

QString SameSeparators(const QString& folder)
{
    QString text = folder;
    return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

EDocMgr::~EDocMgr() = default;

// The screen name is taken from the owner once. It is empty when the owner is neither a TQumoForm
// nor the main form; SetFormName then has to supply it before the first operation.
TCustomDocManager::TCustomDocManager(QObject* owner)
    : QObject(owner), FFormName(Mgrfoto::OwnerFormName(owner)), FWatch(std::make_unique<TDataSourceWatch>()),
      FKasten(std::make_unique<TKasten>()), FDocumenten(std::make_unique<TDocumenten>())
{
}

// The header only declares the classes held by the unique_ptr members; deleting them needs the
// full types, which are known here.
TCustomDocManager::~TCustomDocManager() = default;

TDataSource* TCustomDocManager::DataSource() const
{
    return FWatch->Source();
}

void TCustomDocManager::SetDataSource(TDataSource* source)
{
    FWatch->SetSource(source);
}

bool TCustomDocManager::CheckKast(bool raise)
{
    // Case does not count in the comparison: "lldoc" after "LLDOC" keeps the loaded cabinet and
    // reads nothing.
    if (!FKastenLoaded || FLoadedKastNaam.compare(FKastNaam, Qt::CaseInsensitive) != 0) {
        // The main window's cabinets are configured as those of "MainForm".
        const QString screen = FFormName.trimmed().toLower() == QLatin1String("tqumoadminmainform")
                                   ? QStringLiteral("MainForm")
                                   : FFormName;
        // FKast points to a cabinet found in FKasten, so it is cleared before that list is filled
        // anew. If reading raises, no pointer to an earlier cabinet is left.
        FKast = nullptr;
        DocumentManager().GetSchermKasten(screen, *FKasten);
        FKast = FKasten->FindKast(FKastNaam);
        // Noted only after reading succeeded, so that a call after an error reads again. A cabinet
        // that was not found is noted too: asking for it again gives the same answer without a
        // second read.
        FLoadedKastNaam = FKastNaam;
        FKastenLoaded = true;
    }
    if (!FKast && raise)
        throw EDocMgr(Sysutils::Format(QStringLiteral("De kast \"%s\" is niet beschikbaar in scherm \"%s\""),
                                       {FKastNaam, FFormName}));
    return FKast != nullptr;
}

TDataSet& TCustomDocManager::RecordSet() const
{
    TDataSet* dataSet = FWatch->DataSet();
    if (!dataSet || !dataSet->Active())
        throw EDocMgr(QStringLiteral("Interne fout: de documentmanager heeft geen open gegevens"));
    return *dataSet;
}

void TCustomDocManager::ListDocuments(TDocumenten& documents)
{
    DocumentManager().GetDocumentenForRecord(RecordSet(), *FKast, documents);
}

// The folder text must carry its own trailing separator, because only the document's side gets one
// added. A reference "2024" or "2024\" matches the folder "2024/" but not "2024", and an empty
// folder text matches nothing.
bool TCustomDocManager::Matches(const TDocument& document, const QString& name, const QString& pad) const
{
    return (SameText(document.GetNaam(), name) || SameText(document.GetFileName(), name))
        && SameText(WithSeparator(document.GetReferentie2()), SameSeparators(pad));
}

// LastError keeps its earlier text here, since the call does not go through RunRecorded and the
// error is dropped.
bool TCustomDocManager::CheckDocKast()
{
    try {
        return CheckKast(false);
    } catch (const std::exception&) {
        return false;
    }
}

bool TCustomDocManager::HaveDocInKast()
{
    return Mgrfoto::RunRecorded(FLastError, [this] {
        CheckKast(true);
        TDocumenten documents;
        ListDocuments(documents);
        return documents.Count() > 0;
    });
}

// False with an empty LastError means that no document matched; false with a text means that the
// search itself failed.
bool TCustomDocManager::IsDocInKast(const QString& ffilename, const QString& fpad, const QString& fkast)
{
    return Mgrfoto::RunRecorded(FLastError, [&] {
        SetKast(fkast);
        CheckKast(true);
        TDocumenten documents;
        ListDocuments(documents);
        for (int i = 0; i < documents.Count(); ++i)
            if (Matches(*documents.GetDocument(i), ffilename, fpad))
                return true;
        return false;
    });
}

bool TCustomDocManager::DownloadFromKast(const QString& ffilename, const QString& fpad, const QString& fkast,
                                         const QString& ffileto)
{
    return Mgrfoto::RunRecorded(FLastError, [&] {
        SetKast(fkast);
        CheckKast(true);
        TDocumenten documents;
        ListDocuments(documents);
        bool copied = false;
        for (int i = 0; i < documents.Count(); ++i) {
            if (!Matches(*documents.GetDocument(i), ffilename, fpad))
                continue;
            DocumentManager().CopyDocumentFromKast(ffileto, *documents.GetDocument(i));
            copied = true;
        }
        return copied;
    });
}

bool TCustomDocManager::UploadToKast(const QString& ffilename, const QString& fname, const QString& fkast,
                                     const QString& foms, const QString& fer1, const QString& fer2,
                                     const QDateTime& fdlc, int fsourceid, bool keepname)
{
    return Mgrfoto::RunRecorded(FLastError, [&] {
        // The path is read as given (file names are case-sensitive here);
        // the names the cabinet keeps are lower case.
        const QString file = ffilename.trimmed();
        // For "/tmp/Attest.PDF" this gives "attest.pdf", while `file` keeps its capitals for
        // opening the file.
        const QString fileName = QFileInfo(file).fileName().toLower();
        const QString name = fname.trimmed().toLower();
        if (fkast.compare(FKastNaam, Qt::CaseInsensitive) != 0)
            SetKast(fkast);
        CheckKast(true);
        if (!QFileInfo(file).isFile())
            return false;
        TDataSet& record = RecordSet();
        TDocumenten documents;
        ListDocuments(documents);
        // The first document whose name or file name fits is taken. Unlike Matches, this ignores
        // the folder text: the same name under another second reference is the same document, and
        // that reference is overwritten below.
        TDocument* document = nullptr;
        for (int i = 0; i < documents.Count() && !document; ++i) {
            TDocument* candidate = documents.GetDocument(i);
            if (candidate->GetFileName().trimmed().toLower() == name || candidate->GetNaam().trimmed().toLower() == name)
                document = candidate;
        }
        // The list owns the new document, which lives until this function ends. Creator, creation
        // time and source are set only here, so an existing document keeps its own.
        if (!document) {
            document = documents.Add(std::make_unique<TDocument>(FKast));
            document->SetAangemaaktOp(QDateTime::currentDateTime());
            document->SetAangemaaktDoor(Mgrfoto::RecordUserID(&record));
            if (keepname)
                document->SetNaam(name);
            document->SetOmschrijving(foms);
            document->SetSourceID(fsourceid);
            document->SetFileName(fileName);
        } else if (document->GetOmschrijving() != foms) {
            document->SetOmschrijving(foms);
        }
        // Set for new and existing documents alike. The change time is the caller's, not the
        // moment of the upload.
        document->SetReferentie1(fer1);
        document->SetReferentie2(fer2);
        document->SetLaatsteWijziging(fdlc);
        DocumentManager().ResolveDocumentFileName(*document, QFileInfo(file).suffix());
        // The user gave up after an error: LastError stays empty, and the changes made above go
        // with the local list, unsaved.
        if (!TryUpload(file, *document))
            return false;
        DocumentManager().SaveDocument(*document);
        return true;
    });
}

bool TCustomDocManager::TryUpload(const QString& AFileName, TDocument& document)
{
    // Ends only by a return, after a successful copy or on an answer other than Yes.
    for (;;) {
        try {
            DocumentManager().CopyDocumentToKast(AFileName, document);
            return true;
        } catch (const std::exception& e) {
            const QString message = dynamic_cast<const Exception*>(&e) != nullptr
                                        ? static_cast<const Exception&>(e).Message()
                                        : QString::fromLocal8Bit(e.what());
            const QString question = Sysutils::Format(
                QStringLiteral("Er is een fout opgetreden tijdens het kopieren van het document naar de kast:\r\n"
                               "\"%s\"\r\nWilt U opnieuw proberen ?"),
                {message});
            if (Qumodlg::MessageDlg(question, mtWarning, mbYesNo) != mrYes)
                return false;
        }
    }
}

bool TCustomDocManager::RefreshDocumenten(TQumoListView* listView)
{
    // Emptied before the cabinet is checked, so a missing cabinet leaves an empty list and not the
    // rows of an earlier record.
    if (listView)
        listView->Clear();
    return Mgrfoto::RunRecorded(FLastError, [&] {
        CheckKast(true);
        if (!listView)
            return false;
        auto documents = std::make_unique<TDocumenten>();
        ListDocuments(*documents);
        for (int i = 0; i < documents->Count(); ++i) {
            TDocument* document = documents->GetDocument(i);
            listView->AddItem(QString::number(i + 1),
                              {document->GetNaam(), document->GetReferentie1(), document->GetReferentie2(),
                               document->GetLaatsteWijziging().isValid()
                                   ? Sysutils::FormatDateTime(QStringLiteral("c"), document->GetLaatsteWijziging())
                                   : QString(),
                               document->GetOmschrijving()},
                              document);
        }
        // Moving the list's owner leaves the documents where they are, so the pointers given to
        // the items stay valid. The previous list is freed here, after the rows that pointed to it
        // were cleared.
        FDocumenten = std::move(documents);
        return true;
    });
}

// Compares the document's name only, not its uploaded file name as the other searches do. Of two
// documents with the same name, the second stays.
bool TCustomDocManager::DeleteDocument(const QString& FN)
{
    return Mgrfoto::RunRecorded(FLastError, [&] {
        CheckKast(true);
        TDocumenten documents;
        ListDocuments(documents);
        const QString name = FN.trimmed().toLower();
        for (int i = 0; i < documents.Count(); ++i) {
            const TDocument& document = *documents.GetDocument(i);
            if (document.GetNaam().toLower() != name)
                continue;
            bool removeFile = false;
            switch (DocumentManager().GetDeleteMode()) {
            case TDocumentDeleteMode::Vragen:
                removeFile = Qumodlg::MessageDlg(
                                 QStringLiteral("Moet het document ook uit de kast verwijderd worden ?\r\n"
                                                "Druk op 'Nee' als alleen de verwijzing naar het document moet "
                                                "verwijderd worden."),
                                 mtConfirmation, mbYesNo)
                             == mrYes;
                break;
            case TDocumentDeleteMode::Altijd:
                removeFile = true;
                break;
            case TDocumentDeleteMode::Nooit:
                removeFile = false;
                break;
            }
            DocumentManager().DeleteDocument(document, removeFile);
            return true;
        }
        return false;
    });
}

bool TCustomDocManager::DownloadUpdatesFromKast()
{
    FUpdateinfo.clear();
    return Mgrfoto::RunRecorded(FLastError, []() -> bool {
        // Replacing program files from a cabinet compares Windows version
        // resources, which this platform's modules do not carry, and would
        // load code that nothing checked.
        throw EDocMgr(QStringLiteral("Bijwerken van programmamodules uit de kast is niet beschikbaar op dit platform"));
    });
}

// The result tells only whether a module was unloaded: a load returns false even when it succeeds.
bool TCustomDocManager::Handlemodule(const QString& fileName, bool load)
{
    return Mgrfoto::RunRecorded(FLastError, [&] {
        QString base = QFileInfo(fileName.trimmed()).fileName();
        if (!base.endsWith(QLatin1String(".so"), Qt::CaseInsensitive))
            return false;
        // "libfoo.so" is looked up as "libfoo" first and then as "foo", so a module whose own name
        // begins with "lib" is found as well.
        base.chop(3);
        TFormManager& manager = FormManager();
        TQumoModule* module = manager.ModuleByName(base);
        if (!module && base.startsWith(QLatin1String("lib"), Qt::CaseInsensitive)) {
            base = base.mid(3);
            module = manager.ModuleByName(base);
        }
        if (!module)
            return false;
        if (!load) {
            if (module->IsLoaded()) {
                qCDebug(lcDocumenten).noquote() << QStringLiteral("module unloading: ") + base;
                manager.UnloadModule(base);
                return true;
            }
            qCDebug(lcDocumenten).noquote() << QStringLiteral("module niet geladen ") + base;
            return false;
        }
        if (!module->IsLoaded()) {
            manager.LoadModule(base);
            qCDebug(lcDocumenten).noquote() << QStringLiteral("module loading ") + base;
        }
        return false;
    });
}

TFendriDocManager::TFendriDocManager(QObject* owner) : TCustomDocManager(owner)
{
    SetKast(QStringLiteral("KXXL"));
}
