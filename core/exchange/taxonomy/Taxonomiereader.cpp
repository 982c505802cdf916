/*
 * Parses a taxonomy XML file and builds an object tree from it, and can fetch that file over https
 * first. The parser pushes each event to whichever content handler is current; the filling handler
 * uses the element depth and the model's own property information to decide where an element
 * belongs. It swaps in a skip handler for elements it cannot place, and gets the parser and the
 * depth back at their end. The reader owns parser, model and handlers and joins them on the first
 * load; each load starts from an empty model, so pointers into the earlier one end there.
 */
#include "exchange/taxonomy/Taxonomiereader.h"

#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Taxonomiebase.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "net/Restclient.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Textutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QXmlStreamReader>

namespace Taxonomie {

namespace {

// Element names in the file are matched to the model's names without regard to case. The closing
// of a list without wrapper in endElement is the exception and compares exactly.
bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Guards the static_cast to TTaxonomieChildObject in endElement; a null object counts as no child,
// so callers need no separate test.
bool IsChildObject(const TTaxonomieObject* object)
{
    return object && object->InheritsFrom<TTaxonomieChildObject>();
}

// Gives null both for a null object and for one of another class, so the result serves as test and
// cast in one.
TTaxonomieParentedList* AsParentedList(TTaxonomieObject* object)
{
    return object && object->InheritsFrom<TTaxonomieParentedList>() ? static_cast<TTaxonomieParentedList*>(object)
                                                                    : nullptr;
}

// A download may take long; the whole call is limited all the same.
constexpr int DownloadTimeoutMs = 5 * 60 * 1000;

} // namespace

// ---------------------------------------------------------------------------
// TSaxReader

TSaxReader::TSaxReader() = default;
TSaxReader::~TSaxReader() = default;

void TSaxReader::ParseURL(const QString& AFileName)
{
    // With an error handler set, its fatalError logs and raises, so the second call is reached
    // only when there is none. Either way control does not return, and the code after a call of
    // fatal relies on that.
    const auto fatal = [this](const QString& message) {
        if (FErrorHandler)
            FErrorHandler->fatalError(message);
        Qumoutils::RaiseQumoError(message);
    };

    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        fatal(QStringLiteral("Bestand %1 kan niet gelezen worden: %2").arg(AFileName, file.errorString()));

    QXmlStreamReader xml(&file);
    // Qt's reader never fetches external entities; a document type
    // declaration is refused before any of its declarations could be used.
    bool started = false;
    // FContentHandler is read again for each event, because a handler may have put another in its
    // place during the previous one. Keeping it in a local would send skipped content to the wrong
    // handler.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The document start is reported with the first token that could be read. A file that
        // fails on its very first token yields no handler event, just the error after the loop.
        if (!started && token != QXmlStreamReader::Invalid) {
            started = true;
            FContentHandler->startDocument();
        }
        switch (token) {
        case QXmlStreamReader::DTD:
            fatal(QStringLiteral("Regel %1, kolom %2: een documenttypedeclaratie (DOCTYPE) is niet toegestaan")
                      .arg(xml.lineNumber())
                      .arg(xml.columnNumber()));
            break;
        // The entities built into XML arrive as ordinary text, so what comes here is a reference
        // the parser could not resolve. Passing it over would silently shorten the value around
        // it.
        case QXmlStreamReader::EntityReference:
            fatal(QStringLiteral("Regel %1, kolom %2: onbekende entiteit &%3;")
                      .arg(xml.lineNumber())
                      .arg(xml.columnNumber())
                      .arg(xml.name().toString()));
            break;
        case QXmlStreamReader::StartElement:
            FContentHandler->startElement(xml.name().toString());
            break;
        case QXmlStreamReader::EndElement:
            FContentHandler->endElement(xml.name().toString());
            break;
        case QXmlStreamReader::Characters:
            FContentHandler->characters(xml.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            FContentHandler->endDocument();
            break;
        default:
            break;
        }
    }
    // A syntax error also ends the loop, by way of an Invalid token. The events before it have
    // already been handled by then, so the model may be partly filled; LoadFromFile discards it.
    if (xml.hasError())
        fatal(QStringLiteral("Regel %1, kolom %2: %3")
                  .arg(xml.lineNumber())
                  .arg(xml.columnNumber())
                  .arg(xml.errorString()));
}

// ---------------------------------------------------------------------------
// TQumobaseTaxonomieHandler

TQumobaseTaxonomieHandler::TQumobaseTaxonomieHandler(TComponent* AOwner, TSaxReader* AReader, TTaxonomie* ATaxonomie)
    : TComponent(AOwner)
    , FReader(AReader)
    , FTaxonomie(ATaxonomie)
{
    // Fixed here so that the file reads the same under any regional settings: "1.5" is one and a
    // half, even where the system writes a decimal comma.
    FFormatSettings.DateSeparator = QLatin1Char('-');
    FFormatSettings.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    FFormatSettings.DecimalSeparator = QLatin1Char('.');
    FFormatSettings.ThousandSeparator = QLatin1Char(',');
}

TQumobaseTaxonomieHandler::~TQumobaseTaxonomieHandler() = default;

// Setting the depth back to 0 matters after a load that stopped halfway: the old depth would
// otherwise make the next root element look like a nested one.
void TQumobaseTaxonomieHandler::startDocument()
{
    Log(QStringLiteral("Start inlezen xml document"));
    FCurrentValue.clear();
    FCurrentNode.clear();
    FCurrentDepth = 0;
}

void TQumobaseTaxonomieHandler::endDocument()
{
    Log(QStringLiteral("Einde inlezen xml document"));
}

// The depth is raised before the derived handler looks at it, so the root is at 1. Clearing the
// text means that characters standing before a nested element do not end up in that element's
// value.
void TQumobaseTaxonomieHandler::startElement(const QString& ALocalName)
{
    ++FCurrentDepth;
    FCurrentValue.clear();
    FCurrentNode = ALocalName;
}

void TQumobaseTaxonomieHandler::endElement(const QString&)
{
    --FCurrentDepth;
    FCurrentNode.clear();
}

// Trimming is just for the test; a piece that is kept goes in with its own leading and trailing
// blanks.
void TQumobaseTaxonomieHandler::characters(const QString& AChars)
{
    // Indentation between elements is dropped; a value that the parser
    // delivers in pieces (around a comment or an entity) is joined.
    if (!AChars.trimmed().isEmpty())
        FCurrentValue += AChars;
}

void TQumobaseTaxonomieHandler::Log(const QString& AMsg) const
{
    if (FOnlog)
        FOnlog(AMsg);
}

// The text is formatted only when someone listens, so a reader without a log does not pay for it.
void TQumobaseTaxonomieHandler::Log(const QString& AFormat, std::initializer_list<Sysutils::FormatArg> AArgs) const
{
    if (FOnlog)
        FOnlog(Sysutils::Format(AFormat, AArgs));
}

// ---------------------------------------------------------------------------
// TDavinciTaxonomieContentHandler

TDavinciTaxonomieContentHandler::TDavinciTaxonomieContentHandler(TComponent* AOwner, TSaxReader* AReader,
                                                                 TTaxonomie* ATaxonomie)
    : TQumobaseTaxonomieHandler(AOwner, AReader, ATaxonomie)
{
}

TDavinciTaxonomieContentHandler::~TDavinciTaxonomieContentHandler() = default;

// Has the signature of TTaxonomieContentHandlerClass, so its address can stand for the class when
// a reader chooses its handler. The new object is handed to AOwner.
TQumobaseTaxonomieHandler* TDavinciTaxonomieContentHandler::Create(TComponent* AOwner, TSaxReader* AReader,
                                                                  TTaxonomie* ATaxonomie)
{
    return new TDavinciTaxonomieContentHandler(AOwner, AReader, ATaxonomie);
}

// The three pointers refer to the previous model, which LoadFromFile has already destroyed when it
// calls this. They may be overwritten here but not followed.
void TDavinciTaxonomieContentHandler::SetTaxonomie(TTaxonomie* ATaxonomie)
{
    TQumobaseTaxonomieHandler::SetTaxonomie(ATaxonomie);
    FCurrentList = nullptr;
    FCurrentObject = nullptr;
    FRttiType = nullptr;
}

// The depth picks the step: 1 is the root, 2 a list, 3 an item of that list, 4 and deeper whatever
// lies inside the item. The base call must come first, as it counts this element in.
void TDavinciTaxonomieContentHandler::startElement(const QString& ALocalName)
{
    TQumobaseTaxonomieHandler::startElement(ALocalName);
    if (FCurrentDepth == 1) {
        FCurrentList = nullptr;
        FCurrentObject = nullptr;
        FRttiType = nullptr;
        // FatalError does not return, so nothing below a wrong root is read.
        if (!SameText(ALocalName, QStringLiteral("taxonomie")))
            FatalError(QStringLiteral("Geen geldig taxonomie bestand"));
    } else if (FCurrentDepth == 2) {
        CheckList(ALocalName);
    } else if (FCurrentDepth == 3) {
        CheckObject(ALocalName);
    } else if (FCurrentDepth >= 4) {
        CheckChildObject(ALocalName);
    }
}

// Opening a list leaves no object open, and FRttiType already names the class of the items to
// come. For an unknown list FCurrentList stays as it was, which is null, since the end of the list
// before it cleared it.
void TDavinciTaxonomieContentHandler::CheckList(const QString& ALocalName)
{
    TTaxonomieList* list = FTaxonomie ? FTaxonomie->GetList(ALocalName) : nullptr;
    if (!list) {
        SkipElement(ALocalName, QStringLiteral("Skipping items of list %s"));
        return;
    }
    FCurrentList = list;
    FCurrentObject = nullptr;
    FRttiType = list->ObjectClass();
    Log(QStringLiteral("Start inlezen lijst %s"), {ALocalName});
}

void TDavinciTaxonomieContentHandler::CheckObject(const QString& ALocalName)
{
    if (!FCurrentList || !SameText(ALocalName, NodeName(*FCurrentList->ObjectClass()))) {
        // Only the list's own items belong here; anything else would leave
        // its content without an object to land in.
        SkipElement(ALocalName, QStringLiteral("Skipping element %s"));
        return;
    }
    // The item joins the list before its content is read. The elements that follow fill it in
    // place, through FCurrentObject.
    TTaxonomieObject* item = CreateObject(*FCurrentList->ObjectClass());
    FCurrentList->Add(item);
    SwitchCurrentObject(item);
}

// Tries in turn: an item of the open sub-list, a property holding a sub-list, a property holding a
// child object, and last a scalar. The first two object cases move FCurrentObject inward, and
// endElement moves it back out by comparing names.
void TDavinciTaxonomieContentHandler::CheckChildObject(const QString& ALocalName)
{
    if (!FCurrentObject) {
        SkipElement(ALocalName, QStringLiteral("Skipping element %s"));
        return;
    }

    if (TTaxonomieParentedList* list = AsParentedList(FCurrentObject)) {
        if (SameText(ALocalName, NodeName(*list->ObjectClass()))) {
            TTaxonomieChildObject* item = CreateChild(*list->ObjectClass(), list);
            list->Add(item);
            SwitchCurrentObject(item);
        } else {
            // The property type is the item class here, not the list's: an
            // element other than an item cannot be placed.
            SkipElement(ALocalName, QStringLiteral("Skipping element %s"));
        }
        return;
    }

    // An element that matches no property leaves prop null and falls through to the end; if it
    // carries text, StoreValue logs it. A property without setter cannot receive an object and is
    // treated the same way.
    const TPropInfo* prop = FRttiType ? FRttiType->FindProperty(ALocalName) : nullptr;
    const bool objectProp = prop && prop->Kind == TPropKind::Object && prop->ValueClass && prop->Setter;

    // Has to precede the plain child case: there each element makes a new object that replaces the
    // old one, whereas a sub-list that already exists must be reused so that its earlier items
    // stay.
    if (objectProp && prop->ValueClass->InheritsFrom(TTaxonomieParentedList::StaticClassInfo())) {
        auto* sublist = static_cast<TTaxonomieParentedList*>(prop->ObjectGetter(*FCurrentObject));
        if (!sublist) {
            sublist = static_cast<TTaxonomieParentedList*>(CreateChild(*prop->ValueClass, FCurrentObject));
            // A void pointer carries no type, so the object is first brought to TPersistent*, as
            // for a child object below. Both places must keep to the same type, or the receiver
            // would cast back to the wrong one.
            prop->Setter(*FCurrentObject, QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(sublist))));
        }
        SwitchCurrentObject(sublist);
        // Without a wrapper, one element stands for the list and for an item at once, so both are
        // opened here. Three such elements in a row find the same sub-list the second and third
        // time and leave it with three items.
        if (sublist->ItemsWithoutWrapper() && SameText(ALocalName, NodeName(*sublist->ObjectClass()))) {
            TTaxonomieChildObject* item = CreateChild(*sublist->ObjectClass(), sublist);
            sublist->Add(item);
            SwitchCurrentObject(item);
        }
        return;
    }

    if (objectProp && prop->ValueClass->InheritsFrom(TTaxonomieChildObject::StaticClassInfo())) {
        TTaxonomieChildObject* child = CreateChild(*prop->ValueClass, FCurrentObject);
        // The setter takes the new object and frees the one it replaces.
        prop->Setter(*FCurrentObject, QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(child))));
        SwitchCurrentObject(child);
        return;
    }

    // An element bearing the open child's own name would close that child
    // at its end, taking the following siblings out of their object.
    if (IsChildObject(FCurrentObject) && SameText(ALocalName, FCurrentObject->StartStopNodeName())) {
        SkipElement(ALocalName, QStringLiteral("Skipping element %s"));
        return;
    }
    // A scalar: stored at the element's end.
}

// Keeps FCurrentObject and FRttiType in step; set them together through here. For a sub-list the
// type is that of its items rather than its own, which is why StoreValue checks the object against
// it.
void TDavinciTaxonomieContentHandler::SwitchCurrentObject(TTaxonomieObject* AObject)
{
    FCurrentObject = AObject;
    if (TTaxonomieParentedList* list = AsParentedList(AObject))
        FRttiType = list->ObjectClass();
    else
        FRttiType = AObject ? &AObject->ClassInfo() : nullptr;
}

// Both depths are set to that of the element just opened. For one at depth 3, its children count
// up to 4 and back, and the end tag met at 3 finishes the skipping. The filling handler sees
// nothing in between, not even that end tag.
void TDavinciTaxonomieContentHandler::SkipElement(const QString& ALocalName, const QString& ALogFormat)
{
    if (!FSkipHandler)
        FatalError(QStringLiteral("Element %1 kan niet overgeslagen worden").arg(ALocalName));
    Log(ALogFormat, {ALocalName});
    FSkipHandler->SetEndSkippingOnDepth(FCurrentDepth);
    FSkipHandler->SetCurrentDepth(FCurrentDepth);
    FReader->SetContentHandler(FSkipHandler);
}

// Needs an open object, which endElement checks beforehand. Text that converts badly raises out of
// the conversion functions and so stops the load, while an unknown or unsettable property costs no
// more than a log line.
void TDavinciTaxonomieContentHandler::StoreValue(const QString& ALocalName)
{
    const TPropInfo* prop = FRttiType ? FRttiType->FindProperty(ALocalName) : nullptr;
    // The open object must be of the class the property belongs to (it is
    // not while a sub-list is open: the property type is then its items').
    if (!prop || !FCurrentObject->InheritsFrom(*FRttiType)) {
        Log(QStringLiteral("property with name %s not found in class %s"), {ALocalName, FCurrentObject->ClassName()});
        return;
    }
    const auto unknownType = [&] {
        Log(QStringLiteral("Unknown property type for class %s and property %s"),
            {FCurrentObject->ClassName(), prop->Name});
    };
    if (!prop->Setter) {
        unknownType();
        return;
    }
    switch (prop->Kind) {
    case TPropKind::DateTime:
        prop->Setter(*FCurrentObject, Sysutils::StrToDate(FCurrentValue, FFormatSettings));
        break;
    case TPropKind::Enumeration:
        // Only the single letter counts as yes: "j" and "J" give 1, while any other text, "ja"
        // included, gives 0. An enumeration that is not such a yes/no property is logged and left
        // alone.
        if (IsTaxonomieBoolProperty(*prop))
            prop->Setter(*FCurrentObject, int(SameText(FCurrentValue, QStringLiteral("j"))));
        else
            unknownType();
        break;
    case TPropKind::Integer:
        prop->Setter(*FCurrentObject, Sysutils::StrToInt(FCurrentValue));
        break;
    case TPropKind::Int64:
        prop->Setter(*FCurrentObject, Sysutils::StrToInt64(FCurrentValue));
        break;
    case TPropKind::Float:
        prop->Setter(*FCurrentObject, Sysutils::StrToFloat(FCurrentValue, FFormatSettings));
        break;
    case TPropKind::String:
        prop->Setter(*FCurrentObject, FCurrentValue);
        break;
    default:
        unknownType();
        break;
    }
}

// FCurrentDepth is still that of the closing element here, since the base call that lowers it
// comes last. The value must be stored before the object is closed, or it would go to the parent.
void TDavinciTaxonomieContentHandler::endElement(const QString& ALocalName)
{
    // An empty element stores nothing, so the property keeps the value the object already had.
    if (FCurrentObject && !FCurrentValue.isEmpty())
        StoreValue(ALocalName);

    if (FCurrentDepth == 2 && FCurrentList) {
        FCurrentList = nullptr;
        FCurrentObject = nullptr;
        FRttiType = nullptr;
    } else if (FCurrentDepth == 3 && FCurrentObject) {
        FCurrentObject = nullptr;
        FRttiType = FCurrentList ? FCurrentList->ObjectClass() : nullptr;
    } else if (FCurrentDepth >= 4 && IsChildObject(FCurrentObject)
               && SameText(FCurrentObject->StartStopNodeName(), ALocalName)) {
        // Goes one level up: from an item to its sub-list, or from a child object or wrapped list
        // to the object holding it. For a list without wrapper the same end tag closes two levels,
        // item to list and list to its owner.
        TTaxonomieObject* parent = static_cast<TTaxonomieChildObject*>(FCurrentObject)->Parent();
        SwitchCurrentObject(parent);
        // A list without wrapper ends with its item: the element carries the
        // list's own name, spelled exactly.
        TTaxonomieParentedList* list = AsParentedList(parent);
        if (list && list->ItemsWithoutWrapper() && list->StartStopNodeName() == ALocalName)
            SwitchCurrentObject(list->Parent());
    }

    TQumobaseTaxonomieHandler::endElement(ALocalName);
    // Without this, the text of an item's last scalar would still be there at the item's own end
    // tag and be stored a second time under the item's name.
    FCurrentValue.clear();
}

void TDavinciTaxonomieContentHandler::FatalError(const QString& AMsg)
{
    if (FReader && FReader->ErrorHandler())
        FReader->ErrorHandler()->fatalError(AMsg);
    Qumoutils::RaiseQumoError(AMsg);
}

// ---------------------------------------------------------------------------
// TSkipHandler

TSkipHandler::TSkipHandler(TComponent* AOwner, TSaxReader* AReader)
    : TQumobaseTaxonomieHandler(AOwner, AReader, nullptr)
{
}

TSkipHandler::~TSkipHandler() = default;

// Depth decides rather than the name, so an element of the same name nested inside the skipped one
// does not end it early. The base call lowers the depth before it is passed on: skipping at depth
// 2 leaves the filling handler at 1, as if it had seen the end tag itself.
void TSkipHandler::endElement(const QString& ALocalName)
{
    if (FCurrentDepth == FEndSkippingOnDepth && FTaxonomieContentHandler) {
        FReader->SetContentHandler(FTaxonomieContentHandler);
        TQumobaseTaxonomieHandler::endElement(ALocalName);
        FTaxonomieContentHandler->SetCurrentDepth(FCurrentDepth);
        Log(QStringLiteral("End skipping %s. Switching to taxonomie contenthandler again"), {ALocalName});
        return;
    }
    TQumobaseTaxonomieHandler::endElement(ALocalName);
}

// ---------------------------------------------------------------------------
// TTaxonomieErrHandler

TTaxonomieErrHandler::TTaxonomieErrHandler(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TTaxonomieErrHandler::~TTaxonomieErrHandler() = default;

void TTaxonomieErrHandler::error(const QString&)
{
    // Recoverable errors do not stop the read.
}

// Raises whether or not a log is attached; callers count on it not returning.
void TTaxonomieErrHandler::fatalError(const QString& AMsg)
{
    if (FOnlog)
        FOnlog(AMsg);
    Qumoutils::RaiseQumoError(AMsg);
}

void TTaxonomieErrHandler::ignorableWarning(const QString& AMsg)
{
    if (FOnlog)
        FOnlog(AMsg);
}

// ---------------------------------------------------------------------------
// TTaxonomieReader

QString TTaxonomieReader::DownloadHostKey()
{
    return QStringLiteral("TaxonomieDownloadHost");
}

TTaxonomieReader::TTaxonomieReader(TComponent* AOwner)
    : TComponent(AOwner)
    , FReader(std::make_unique<TSaxReader>())
{
}

TTaxonomieReader::~TTaxonomieReader()
{
    // The handlers (owned components) outlive this body; they must not
    // reach the parser or the model any more.
    FReader->SetContentHandler(nullptr);
    FReader->SetErrorHandler(nullptr);
}

// Runs once, as all three handlers are made together and the first one serves as the mark. They
// belong to this component, so the plain pointers need no delete. The content and skip handlers
// must know each other before parsing starts, or an unplaced element could not be skipped.
void TTaxonomieReader::EnsureHandlers()
{
    if (FTaxonomieContenthandler)
        return;
    // Made here rather than in the constructor: the classes come from the
    // virtual class functions of the concrete reader.
    FTaxonomieContenthandler = ContenhandlerClass()(this, FReader.get(), GetTaxonomie());
    FSkipContentHandler = new TSkipHandler(this, FReader.get());
    FTaxonomieContenthandler->SetSkipHandler(FSkipContentHandler);
    FSkipContentHandler->SetTaxonomieContentHandler(FTaxonomieContenthandler);
    FErrHandler = new TTaxonomieErrHandler(this);
    FReader->SetContentHandler(FTaxonomieContenthandler);
    FReader->SetErrorHandler(FErrHandler);
    // A log set before the first load is still known to the reader alone; this passes it to the
    // new handlers. The argument is a copy, so moving it back into FOnlog loses nothing.
    SetOnlog(FOnlog);
}

void TTaxonomieReader::SetOnlog(TLogEvent AOnLog)
{
    FOnlog = std::move(AOnLog);
    if (FTaxonomieContenthandler)
        FTaxonomieContenthandler->SetOnLog(FOnlog);
    if (FSkipContentHandler)
        FSkipContentHandler->SetOnLog(FOnlog);
    if (FErrHandler)
        FErrHandler->SetOnLog(FOnlog);
}

// Resetting FTaxonomie and calling this is how LoadFromFile gets an empty model. The class is
// checked before the object is made, as the static_cast itself would not notice a wrong one.
TTaxonomie* TTaxonomieReader::GetTaxonomie()
{
    if (!FTaxonomie) {
        const TClassInfo& cls = TaxonomieClass();
        if (!cls.InheritsFrom(TTaxonomie::StaticClassInfo()))
            Qumoutils::RaiseQumoError(QStringLiteral("Klasse %s is geen taxonomie"), {cls.ClassName()});
        FTaxonomie.reset(static_cast<TTaxonomie*>(cls.Create()));
    }
    return FTaxonomie.get();
}

void TTaxonomieReader::LoadFromFile(const QString& AFileName, bool ADeleteFileAfterReading)
{
    EnsureHandlers();
    // The handler must be given the new model in the same step, since the old one that it points
    // to is gone after the reset.
    const auto freshModel = [this] {
        FTaxonomie.reset();
        FTaxonomieContenthandler->SetTaxonomie(GetTaxonomie());
    };
    // Comes before the file name is checked, so a wrong name leaves an empty model too and not the
    // result of an earlier load.
    freshModel();
    FFilename = AFileName;
    const QFileInfo info(AFileName);
    // A directory is refused as well, because it exists but is not a file.
    if (AFileName.isEmpty() || !info.exists() || !info.isFile())
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid filename %s"), {AFileName});

    // A load that failed earlier may have stopped inside a skipped list.
    FReader->SetContentHandler(FTaxonomieContenthandler);
    try {
        FReader->ParseURL(AFileName);
    } catch (...) {
        // Half a taxonomy must not reach an import.
        freshModel();
        FReader->SetContentHandler(FTaxonomieContenthandler);
        throw;
    }
    // Reached after a good read only; a file that failed to load stays on disk for inspection,
    // even when deletion was asked for.
    if (ADeleteFileAfterReading)
        QFile::remove(AFileName);
}

void TTaxonomieReader::Log(const QString& AMsg) const
{
    if (FOnlog)
        FOnlog(AMsg);
}

QString TTaxonomieReader::DownloadServer(const QString& explicitHost, const QString& what)
{
    QString section = Mgrapp::ApplicationManager().ApplicationKey();
    if (section.isEmpty())
        section = QStringLiteral("CSQumoAdmin");
    QString host = explicitHost.trimmed();
    if (host.isEmpty()) {
        try {
            const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
            host = ini->ReadString(section, DownloadHostKey(), QString()).trimmed();
        } catch (const Exception&) {
            // No settings file to read: the same as an empty setting.
        }
    }
    if (host.isEmpty())
        Qumoutils::RaiseQumoError(
            QStringLiteral("Er is geen server ingesteld om %s van te downloaden. Vul de instelling \"%s\" "
                           "in de sectie \"%s\" van het instellingenbestand in."),
            {what, DownloadHostKey(), section});
    if (host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        QString subject = what;
        // Puts a capital at the start of the sentence, "de taxonomie" becoming "De taxonomie"; an
        // empty text has no first character to change.
        if (!subject.isEmpty())
            subject[0] = subject[0].toUpper();
        Qumoutils::RaiseQumoError(
            QStringLiteral("%s wordt alleen over https gedownload; de instelling \"%s\" noemt een "
                           "onbeveiligd adres (%s)."),
            {subject, DownloadHostKey(), host});
    }
    if (!host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        host.prepend(QStringLiteral("https://"));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

// DownloadServer has cut the trailing slashes, so exactly one slash separates host and location.
QString TTaxonomieReader::DownloadURL() const
{
    return DownloadServer(FDownloadHost, QStringLiteral("de taxonomie")) + QLatin1Char('/') + FtpLocation();
}

// The transfer is an https request, whatever the name and log lines say. Afterwards FileName()
// gives the path of the temporary file, which no longer exists.
void TTaxonomieReader::LoadFromQumoFtp()
{
    // Resolved first, so that a missing or refused server setting raises before a temporary file
    // is made.
    const QString location = DownloadURL();

    QTemporaryFile temp(QDir::tempPath() + QStringLiteral("/taxonomie-XXXXXX.xml"));
    if (!temp.open())
        Qumoutils::RaiseQumoError(QStringLiteral("Er kon geen tijdelijk bestand gemaakt worden voor de taxonomie: %s"),
                                  {temp.errorString()});
    const QString tempName = temp.fileName();
    // Runs on each way out, exceptions included. After a good load LoadFromFile has already
    // deleted the file, and the second removal simply finds nothing.
    const auto removeTemp = qScopeGuard([&] {
        temp.close();
        QFile::remove(tempName);
    });

    TQumoRestClient client;
    client.SetAccept(QStringLiteral("application/xml, text/xml;q=0.9, */*;q=0.8"));
    client.SetMaxRedirects(5);
    client.SetMaxResponseSize(FMaxDownloadSize);
    client.SetTimeout(DownloadTimeoutMs);
    if (!FDownloadCAFile.isEmpty())
        client.SetCAFile(FDownloadCAFile);

    Log(QStringLiteral("Start downloading from ftp: ") + location);
    TQumoRestResponse response;
    try {
        response = client.Get(location);
    } catch (const ENetError& error) {
        // Also a redirect to a plain-http address: the client refuses it.
        Log(error.Message());
        // Turns the network error into the same kind of exception as the other failures here, so
        // callers need not know the client's own error class.
        Qumoutils::RaiseQumoError(QStringLiteral("Het downloaden van de taxonomie is mislukt: %s"), {error.Message()});
    }
    // Anything outside 200 to 299 stops here, so that an error page is not parsed as if it were a
    // taxonomy.
    if (response.StatusCode() < 200 || response.StatusCode() >= 300) {
        const QString message = Sysutils::Format(QStringLiteral("Het downloaden van de taxonomie is mislukt: %s "
                                                                "antwoordde %d %s"),
                                                 {location, response.StatusCode(), response.StatusText()});
        Log(message);
        Qumoutils::RaiseQumoError(message);
    }
    Log(QStringLiteral("End downloading from ftp"));

    // The bytes are written undecoded, leaving the parser to apply the encoding the XML declares.
    // The flush belongs to the check: a full disk may show up only then, and the file is about to
    // be read through another handle.
    if (temp.write(response.RawBytes()) != response.RawBytes().size() || !temp.flush())
        Qumoutils::RaiseQumoError(QStringLiteral("De taxonomie kon niet in %s geschreven worden: %s"),
                                  {tempName, temp.errorString()});
    temp.close();
    LoadFromFile(tempName, true);
}

// ---------------------------------------------------------------------------
// The two readers

TDavinciTaxonomieReader::~TDavinciTaxonomieReader() = default;

TTaxonomieReader* TDavinciTaxonomieReader::Create(TComponent* AOwner)
{
    return new TDavinciTaxonomieReader(AOwner);
}

TTaxonomieContentHandlerClass TDavinciTaxonomieReader::ContenhandlerClass() const
{
    return &TDavinciTaxonomieContentHandler::Create;
}

const TClassInfo& TDavinciTaxonomieReader::TaxonomieClass() const
{
    return TDavinciTaxonomie::StaticClassInfo();
}

QString TDavinciTaxonomieReader::FtpLocation() const
{
    return QStringLiteral("fetchfile.php?ID=1437");
}

// The cast holds because TaxonomieClass above fixes the class GetTaxonomie creates. This hides the
// base method rather than overriding it, so a call through TTaxonomieReader gives the general
// type. The pointer is good until the next load.
TDavinciTaxonomie* TDavinciTaxonomieReader::Taxonomie()
{
    return static_cast<TDavinciTaxonomie*>(GetTaxonomie());
}

TKBITaxonomieReader::~TKBITaxonomieReader() = default;

TTaxonomieReader* TKBITaxonomieReader::Create(TComponent* AOwner)
{
    return new TKBITaxonomieReader(AOwner);
}

// Shares the other reader's handler, which takes lists, items and properties from the model's
// class information. The two readers differ in model class and download location alone.
TTaxonomieContentHandlerClass TKBITaxonomieReader::ContenhandlerClass() const
{
    return &TDavinciTaxonomieContentHandler::Create;
}

const TClassInfo& TKBITaxonomieReader::TaxonomieClass() const
{
    return TKBITaxonomie::StaticClassInfo();
}

QString TKBITaxonomieReader::FtpLocation() const
{
    return QStringLiteral("fetchfile.php?ID=1494");
}

// As with the other reader, the cast depends on TaxonomieClass; change the two together.
TKBITaxonomie* TKBITaxonomieReader::Taxonomie()
{
    return static_cast<TKBITaxonomie*>(GetTaxonomie());
}

} // namespace Taxonomie
