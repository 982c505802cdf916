#pragma once
// Reads a taxonomy XML file into a fresh taxonomy model, event by event, and
// can first download the published file.
//
//     TDavinciTaxonomieReader reader;
//     reader.SetOnlog([&](const QString& line) { logView->append(line); });
//     reader.LoadFromFile(path);                   // or reader.LoadFromQumoFtp()
//     import.Run(reader.Taxonomie());              // the model lives as long as the reader
//
// The element vocabulary is the model itself (exchange/taxonomy/Taxonomiebase.h):
// the root element is "taxonomie"; at depth 2 an element names a list of the
// root, at depth 3 the list's item, deeper a property of the open object
// (a scalar, a child object or a sub-list). A list the model does not know
// is skipped with all its content, as is an element that these rules do not
// place (inside a list but not its item; inside an item and bearing the
// item's own name). Values are stored at the element's end by the
// property's kind: dates "yyyy-mm-dd", yes/no "j" (any case) for yes,
// numbers with a decimal point. A value that does not convert, a wrong root
// element or XML that is not well-formed stops the load with an exception;
// an unknown property is only logged.
//
// The parser (Qt's stream reader) never loads external entities, and a
// document type declaration is refused outright.
//
// Downloads: over https only, with verified certificates; a redirect is
// followed only to another https address; the answer is limited in size.
// The server comes from the setting "TaxonomieDownloadHost" in the main
// section of the settings file (shipped empty) unless SetDownloadHost names
// one; without it the download stops with a message that names the setting.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

namespace Taxonomie {

class TTaxonomie;
class TTaxonomieList;
class TTaxonomieObject;
class TDavinciTaxonomie;
class TKBITaxonomie;
class TSkipHandler;
class TTaxonomieErrHandler;
class TQumobaseTaxonomieHandler;

// A log line.
using TLogEvent = std::function<void(const QString& ALogMsg)>;

// The event-driven parser: reads a file with Qt's XML stream reader and hands
// each start, end and text event to the content handler of the moment (a
// handler may hand the parser to another one), and its errors to the error
// handler.
class SCHOOLCORE_EXPORT TSaxReader
{
public:
    TSaxReader();
    ~TSaxReader();
    TSaxReader(const TSaxReader&) = delete;
    TSaxReader& operator=(const TSaxReader&) = delete;

    TQumobaseTaxonomieHandler* ContentHandler() const { return FContentHandler; }
    void SetContentHandler(TQumobaseTaxonomieHandler* AHandler) { FContentHandler = AHandler; }
    TTaxonomieErrHandler* ErrorHandler() const { return FErrorHandler; }
    void SetErrorHandler(TTaxonomieErrHandler* AHandler) { FErrorHandler = AHandler; }

    // Parses the file; errors go to the error handler, whose fatalError
    // raises. Exceptions of the handlers pass through.
    void ParseURL(const QString& AFileName);

private:
    TQumobaseTaxonomieHandler* FContentHandler = nullptr;
    TTaxonomieErrHandler* FErrorHandler = nullptr;
};

// What the content handlers share: depth, open element name, gathered text
// and the log.
class SCHOOLCORE_EXPORT TQumobaseTaxonomieHandler : public TComponent
{
public:
    TQumobaseTaxonomieHandler(TComponent* AOwner, TSaxReader* AReader, TTaxonomie* ATaxonomie);
    ~TQumobaseTaxonomieHandler() override;

    const QString& CurrentValue() const { return FCurrentValue; }
    const QString& CurrentNode() const { return FCurrentNode; }
    int CurrentDepth() const { return FCurrentDepth; }
    void SetCurrentDepth(int ADepth) { FCurrentDepth = ADepth; }
    const TLogEvent& OnLog() const { return FOnlog; }
    void SetOnLog(TLogEvent AOnLog) { FOnlog = std::move(AOnLog); }
    TSkipHandler* SkipHandler() const { return FSkipHandler; }
    void SetSkipHandler(TSkipHandler* AHandler) { FSkipHandler = AHandler; }
    TTaxonomie* Taxonomie() const { return FTaxonomie; }
    // The model to fill from now on (not owned).
    virtual void SetTaxonomie(TTaxonomie* ATaxonomie) { FTaxonomie = ATaxonomie; }

    virtual void startDocument();
    virtual void endDocument();
    virtual void startElement(const QString& ALocalName);
    virtual void endElement(const QString& ALocalName);
    virtual void characters(const QString& AChars);

    void Log(const QString& AMsg) const;
    void Log(const QString& AFormat, std::initializer_list<Sysutils::FormatArg> AArgs) const;

protected:
    QString FCurrentValue;
    QString FCurrentNode;
    TLogEvent FOnlog;
    TSkipHandler* FSkipHandler = nullptr;
    int FCurrentDepth = 0;
    TSaxReader* FReader;
    TTaxonomie* FTaxonomie;
    // Dates "yyyy-mm-dd", decimal point.
    TFormatSettings FFormatSettings;
};

// The class type of the content handlers: how a reader makes its handler.
using TTaxonomieContentHandlerClass = TQumobaseTaxonomieHandler* (*)(TComponent* AOwner, TSaxReader* AReader,
                                                                     TTaxonomie* ATaxonomie);

// Fills a model (either taxonomy) from the events.
class SCHOOLCORE_EXPORT TDavinciTaxonomieContentHandler : public TQumobaseTaxonomieHandler
{
public:
    TDavinciTaxonomieContentHandler(TComponent* AOwner, TSaxReader* AReader, TTaxonomie* ATaxonomie);
    ~TDavinciTaxonomieContentHandler() override;
    static TQumobaseTaxonomieHandler* Create(TComponent* AOwner, TSaxReader* AReader, TTaxonomie* ATaxonomie);

    void SetTaxonomie(TTaxonomie* ATaxonomie) override;
    void startElement(const QString& ALocalName) override;
    void endElement(const QString& ALocalName) override;

    TTaxonomieList* CurrentList() const { return FCurrentList; }
    TTaxonomieObject* CurrentObject() const { return FCurrentObject; }

private:
    void CheckList(const QString& ALocalName);
    void CheckObject(const QString& ALocalName);
    void CheckChildObject(const QString& ALocalName);
    void SwitchCurrentObject(TTaxonomieObject* AObject);
    void StoreValue(const QString& ALocalName);
    // Hands the parser to the skip handler until the open element ends.
    void SkipElement(const QString& ALocalName, const QString& ALogFormat);
    [[noreturn]] void FatalError(const QString& AMsg);

    TTaxonomieList* FCurrentList = nullptr;
    TTaxonomieObject* FCurrentObject = nullptr;
    // The class whose properties the open element may name.
    const TClassInfo* FRttiType = nullptr;
};

// Swallows an element with all its content, then hands the parser back.
class SCHOOLCORE_EXPORT TSkipHandler : public TQumobaseTaxonomieHandler
{
public:
    TSkipHandler(TComponent* AOwner, TSaxReader* AReader);
    ~TSkipHandler() override;

    int EndSkippingOnDepth() const { return FEndSkippingOnDepth; }
    void SetEndSkippingOnDepth(int ADepth) { FEndSkippingOnDepth = ADepth; }
    TQumobaseTaxonomieHandler* TaxonomieContentHandler() const { return FTaxonomieContentHandler; }
    void SetTaxonomieContentHandler(TQumobaseTaxonomieHandler* AHandler) { FTaxonomieContentHandler = AHandler; }

    void endElement(const QString& ALocalName) override;

private:
    int FEndSkippingOnDepth = 0;
    TQumobaseTaxonomieHandler* FTaxonomieContentHandler = nullptr;
};

// The parser's errors: an error is passed over, a warning logged, a fatal
// error logged and raised (EQumoError), which stops the load.
class SCHOOLCORE_EXPORT TTaxonomieErrHandler : public TComponent
{
public:
    explicit TTaxonomieErrHandler(TComponent* AOwner);
    ~TTaxonomieErrHandler() override;

    const TLogEvent& OnLog() const { return FOnlog; }
    void SetOnLog(TLogEvent AOnLog) { FOnlog = std::move(AOnLog); }

    void error(const QString& AMsg);
    [[noreturn]] void fatalError(const QString& AMsg);
    void ignorableWarning(const QString& AMsg);

private:
    TLogEvent FOnlog;
};

class TTaxonomieReader;
using TTaxonomieReaderClass = TTaxonomieReader* (*)(TComponent* AOwner);

// Reads one taxonomy file into the model it owns.
class SCHOOLCORE_EXPORT TTaxonomieReader : public TComponent
{
public:
    // The name of the download-server setting, in the main section of the
    // settings file.
    static QString DownloadHostKey();
    // The https address of the maker's download server: `host` when given,
    // else the setting DownloadHostKey() of the settings file's main
    // section. Without one, or with a plain http address, raises a message
    // that names the setting and `what` is downloaded ("de taxonomie").
    static QString DownloadServer(const QString& host, const QString& what);
    // The largest download accepted (bytes).
    static constexpr qint64 DefaultMaxDownloadSize = qint64(256) * 1024 * 1024;

    explicit TTaxonomieReader(TComponent* AOwner = nullptr);
    ~TTaxonomieReader() override;

    // The class of content handler, model and the download location (path
    // and query on the download server) of the taxonomy.
    virtual TTaxonomieContentHandlerClass ContenhandlerClass() const = 0;
    virtual const TClassInfo& TaxonomieClass() const = 0;
    virtual QString FtpLocation() const = 0;

    const TLogEvent& OnLog() const { return FOnlog; }
    // Also given to the content, skip and error handlers.
    void SetOnlog(TLogEvent AOnLog);
    // The model, made on first use.
    TTaxonomie* GetTaxonomie();
    TTaxonomie* Taxonomie() { return GetTaxonomie(); }
    const QString& FileName() const { return FFilename; }

    // Replaces the model by a fresh, empty one and fills it from the file;
    // raises "Invalid filename %s" when there is no such file. When
    // ADeleteFileAfterReading, the file is deleted after a good read. A read
    // that fails leaves an empty model.
    void LoadFromFile(const QString& AFileName, bool ADeleteFileAfterReading = false);
    // Downloads the file from the download server into a temporary file,
    // loads it and removes the temporary file, also when anything fails.
    void LoadFromQumoFtp();

    // The download server ("host" or "host:port", optionally with https://);
    // empty takes the setting.
    const QString& DownloadHost() const { return FDownloadHost; }
    void SetDownloadHost(const QString& AHost) { FDownloadHost = AHost; }
    // Extra certificate authorities (PEM) trusted for the download.
    const QString& DownloadCAFile() const { return FDownloadCAFile; }
    void SetDownloadCAFile(const QString& APath) { FDownloadCAFile = APath; }
    qint64 MaxDownloadSize() const { return FMaxDownloadSize; }
    void SetMaxDownloadSize(qint64 ABytes) { FMaxDownloadSize = ABytes; }
    // The whole address LoadFromQumoFtp reads; raises EQumoError when no
    // download server is set.
    QString DownloadURL() const;

private:
    void EnsureHandlers();
    void Log(const QString& AMsg) const;

    std::unique_ptr<TSaxReader> FReader;
    TTaxonomieErrHandler* FErrHandler = nullptr;
    TQumobaseTaxonomieHandler* FTaxonomieContenthandler = nullptr;
    TSkipHandler* FSkipContentHandler = nullptr;
    std::unique_ptr<TTaxonomie> FTaxonomie;
    TLogEvent FOnlog;
    QString FFilename;
    QString FDownloadHost;
    QString FDownloadCAFile;
    qint64 FMaxDownloadSize = DefaultMaxDownloadSize;
};

class SCHOOLCORE_EXPORT TDavinciTaxonomieReader : public TTaxonomieReader
{
public:
    using TTaxonomieReader::TTaxonomieReader;
    ~TDavinciTaxonomieReader() override;
    static TTaxonomieReader* Create(TComponent* AOwner);

    TTaxonomieContentHandlerClass ContenhandlerClass() const override;
    const TClassInfo& TaxonomieClass() const override;
    QString FtpLocation() const override;
    TDavinciTaxonomie* Taxonomie();
};

class SCHOOLCORE_EXPORT TKBITaxonomieReader : public TTaxonomieReader
{
public:
    using TTaxonomieReader::TTaxonomieReader;
    ~TKBITaxonomieReader() override;
    static TTaxonomieReader* Create(TComponent* AOwner);

    TTaxonomieContentHandlerClass ContenhandlerClass() const override;
    const TClassInfo& TaxonomieClass() const override;
    QString FtpLocation() const override;
    TKBITaxonomie* Taxonomie();
};

} // namespace Taxonomie
