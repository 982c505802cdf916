/*
 * Translates the calls of IQumoAppServer and their results to and from CBOR messages, for both
 * ends of a connection. A request is a map with id, op, token and args; PeekRequest sizes and
 * identifies it on the stream, DecodeRequest builds the whole tree. The Signatures table fixes the
 * argument kinds per call, and Serve checks against it before calling the server object and
 * encoding its answer. Records travel as positional arrays, so an encoder and its decoder must
 * agree on order and length. Value decoders throw EServerError on a wrong form; the message
 * decoders return false with a reason.
 */
#include "Appservercodec.h"

#include "comn/Qumoutils.h"
#include "rtl/Currency.h"

#include <QCborStreamReader>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QDateTime>

#include <limits>

using Qumoutils::RaiseServerError;

namespace Appservercodec {

namespace {

// EncodeValue and DecodeValue share this pattern, so changing it changes the wire format for both
// ends. It has no zone designator: the clock fields travel as they stand in the value, for example
// 2024-02-29T13:05:00.000.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
constexpr quint64 DateTag = 1004;       // RFC 8943 full-date
constexpr quint64 DateTimeTag = 0;      // RFC 8949 date-time text
// A job-data number of a fixed width: [kind, value] (TypedKind below).
constexpr quint64 TypedTag = 65400;
// A job-data text that is no valid UTF-16 (a lone surrogate, as in a text
// that carries bytes two to a character): its UTF-16LE code units as bytes,
// since CBOR's UTF-8 text would replace such a character.
constexpr quint64 Utf16Tag = 65401;

// Because this does not return, a check can be a bare "if" and the code after it may rely on the
// form. It raises a server error, which DecodeRequest catches and turns into its reason.
[[noreturn]] void BadForm(const QString& what)
{
    RaiseServerError(QStringLiteral("Ongeldig bericht: %s"), {what});
}

// A size of -1 accepts every length; any other size must match exactly. Callers then index fixed
// positions, and an array that is too long is refused too: a parameter of three elements fails
// against 2.
QCborArray ArrayOf(const QCborValue& value, const QString& what, qsizetype size = -1)
{
    if (!value.isArray())
        BadForm(what);
    QCborArray array = value.toArray();
    if (size >= 0 && array.size() != size)
        BadForm(what);
    return array;
}

QString TextOf(const QCborValue& value, const QString& what)
{
    if (!value.isString())
        BadForm(what);
    return value.toString();
}

// A double is refused even when it is whole, such as 3.0. Without the type test, toInteger would
// turn a text into its default, 0.
qint64 IntegerOf(const QCborValue& value, const QString& what)
{
    if (!value.isInteger())
        BadForm(what);
    return value.toInteger();
}

int IntOf(const QCborValue& value, const QString& what)
{
    const qint64 n = IntegerOf(value, what);
    // The range is tested on the 64-bit number, before the cast: 2147483648 is refused here, where
    // a cast would wrap it to a negative int.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        BadForm(what);
    return int(n);
}

bool BoolOf(const QCborValue& value, const QString& what)
{
    if (!value.isBool())
        BadForm(what);
    return value.toBool();
}

// The arguments of every call: S text, I integer (32 bits), P parameters,
// D changes, V a value, B bytes.
const QHash<QString, QByteArray>& Signatures()
{
    // One letter per argument, in call order, so the string's length is also the argument count:
    // "SPDI" for ApplyUpdates is text, parameters, changes, integer. J is job data, read by
    // DecodeJobData. An entry here makes a call known; to be carried out it also needs a branch in
    // Serve.
    static const QHash<QString, QByteArray> signatures{
        {QStringLiteral("GetProviderNames"), ""},
        {QStringLiteral("GetProviderParams"), "S"},
        {QStringLiteral("GetRecords"), "SP"},
        {QStringLiteral("ApplyUpdates"), "SPDI"},
        {QStringLiteral("ExecuteCommand"), "SP"},
        {QStringLiteral("OpenQuery"), "SP"},
        {QStringLiteral("OpenFreeSelect"), "SPI"},
        {QStringLiteral("GetDatabaseNames"), ""},
        {QStringLiteral("SetDatabaseName"), "S"},
        {QStringLiteral("ValidateUser"), "SS"},
        {QStringLiteral("GetUsers"), ""},
        {QStringLiteral("ChangeUserPassword"), "SSS"},
        {QStringLiteral("CloseSession"), ""},
        {QStringLiteral("GetApplicationName"), ""},
        {QStringLiteral("GetServerDateTime"), ""},
        {QStringLiteral("GetNewID"), "S"},
        {QStringLiteral("ServerInfoCall"), "IS"},
        {QStringLiteral("PrepareJob"), "IIJ"},
        {QStringLiteral("ExecuteJob"), "IIJ"},
        {QStringLiteral("ExecuteJobWithResult"), "IIJ"},
        {QStringLiteral("CleanJob"), "IIJ"},
        {QStringLiteral("GetFileData"), "S"},
        {QStringLiteral("SetFileData"), "SB"},
    };
    return signatures;
}

// Success leaves the reason untouched, so callers clear it first and then test the reason. The
// returned map can't tell them, as a valid message may be an empty map.
QCborMap MapOf(const QByteArray& message, QString& reason)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(message, &error);
    // A message that does not parse may leave a half-built map behind:
    // nothing of it is read.
    if (error.error != QCborError::NoError) {
        reason = QStringLiteral("geen geldig CBOR-bericht (%1)").arg(error.errorString());
        return {};
    }
    if (!value.isMap()) {
        reason = QStringLiteral("het bericht is geen tabel");
        return {};
    }
    return value.toMap();
}

} // namespace

// The name must match exactly, case included: "getusers" is unknown.
bool IsKnownCall(const QString& op)
{
    return Signatures().contains(op);
}

// A name outside the list gives false, an unknown one included. GetRecords and ApplyUpdates are
// not counted as long.
bool IsLongCall(const QString& op)
{
    static const QStringList ops{QStringLiteral("OpenFreeSelect"), QStringLiteral("OpenQuery"),
                                 QStringLiteral("ExecuteCommand"), QStringLiteral("PrepareJob"),
                                 QStringLiteral("ExecuteJob"), QStringLiteral("ExecuteJobWithResult"),
                                 QStringLiteral("CleanJob")};
    return ops.contains(op);
}

// The arguments are not checked on this side; their order and kinds must follow Signatures or the
// receiver refuses the request. The token is written even when empty, which DecodeRequest accepts.
QByteArray EncodeRequest(qint64 id, const QString& op, const QString& token, const QCborArray& args)
{
    QCborMap request;
    request.insert(QStringLiteral("id"), id);
    request.insert(QStringLiteral("op"), op);
    request.insert(QStringLiteral("token"), token);
    request.insert(QStringLiteral("args"), args);
    return request.toCborValue().toCbor();
}

namespace {

// What one value takes once decoded: its element in the CBOR tree, and its
// text or bytes in the tree and again as the call's value (a text as UTF-16,
// twice its UTF-8 length). Skips the value; false when the stream is
// broken.
constexpr qint64 cElementCost = 48;

// Walks one value recursively without building it. Small messages can decode large: the array [1,
// 2] is 3 bytes long but counts three elements, 3 * 48 = 144. On success the reader stands just
// past the value.
bool Measure(QCborStreamReader& reader, qint64& cost, int depth)
{
    // Bounds the recursion, so that a message of nothing but nested arrays can't exhaust the
    // stack.
    if (depth > 1024)
        return false;
    cost += cElementCost;
    if (reader.isString() || reader.isByteArray()) {
        // Skipped whole (also a text in chunks), counted by what it took in
        // the message.
        const qint64 factor = reader.isString() ? 3 : 2;
        // The difference in offsets includes the length headers, also those of separate chunks. A
        // text that takes 100 bytes in the message adds 3 * 100 to its 48, so 348; a byte string
        // of that size comes to 248.
        const qint64 start = reader.currentOffset();
        if (!reader.next())
            return false;
        cost += factor * (reader.currentOffset() - start);
        return true;
    }
    if (reader.isArray() || reader.isMap()) {
        if (!reader.enterContainer())
            return false;
        // A map is walked as a flat run of keys and values, so the map {1: 2} counts three
        // elements.
        while (reader.lastError() == QCborError::NoError && reader.hasNext())
            if (!Measure(reader, cost, depth + 1))
                return false;
        return reader.lastError() == QCborError::NoError && reader.leaveContainer();
    }
    // Stepping over a tag lands on the value it labels, which is measured as a further element.
    // The tag itself thus adds 48 of its own.
    if (reader.isTag()) {
        if (!reader.next(1))
            return false;
        return Measure(reader, cost, depth + 1);
    }
    return reader.next();
}

// A short text of the stream (a key, a name); false for anything else,
// which is then skipped and counted.
bool ShortText(QCborStreamReader& reader, QString& text, qint64& cost, qsizetype max)
{
    // The maximum is in UTF-8 bytes, not characters. A refusal here leaves the reader on the value
    // without an error, so the caller can still skip it with Measure. A failure in the loop below
    // does set lastError, and callers tell the two apart by that.
    if (!reader.isString() || !reader.isLengthKnown() || reader.length() > quint64(max))
        return false;
    // The key "op" counts 48 + 3 * 2 = 54, the same factor for text as in Measure.
    cost += cElementCost + 3 * qint64(reader.length());
    text.clear();
    // readString hands out one piece at a time and reports the end separately. Returning after the
    // first piece would leave the reader inside the string, and the next read would go wrong.
    for (;;) {
        const auto part = reader.readString();
        if (part.status == QCborStreamReader::Error)
            return false;
        if (part.status == QCborStreamReader::EndOfString)
            return true;
        text += part.data;
    }
}

} // namespace

// Goes through the message once, taking the keys in whatever order they come. Apart from the first
// argument the arguments are measured but not compared with the call's signature; DecodeRequest
// does that. When it returns false, head may be partly filled.
bool PeekRequest(const QByteArray& message, TRequestHead& head, QString& reason)
{
    head = TRequestHead();
    reason.clear();
    QCborStreamReader reader(message);
    const auto broken = [&] {
        reason = QStringLiteral("geen geldig CBOR-bericht (%1)").arg(reader.lastError().toString());
        return false;
    };
    if (!reader.isMap()) {
        if (reader.lastError() != QCborError::NoError)
            return broken();
        reason = QStringLiteral("het bericht is geen tabel");
        return false;
    }
    if (!reader.enterContainer())
        return broken();
    // Starts with the element of the outer map itself.
    qint64 cost = cElementCost;
    bool haveID = false;
    bool haveOp = false;
    bool haveArgs = false;
    QSet<QString> seen;
    while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
        QString key;
        // 16 bytes is ample for the four keys known here, so a longer key is treated like one that
        // is no text. Measure then runs twice, for the key and for its value; with one run the
        // value would be taken for the next key.
        if (!ShortText(reader, key, cost, 16)) {
            // A key of another kind: it and its value are skipped.
            if (reader.lastError() != QCborError::NoError || !Measure(reader, cost, 1) || !Measure(reader, cost, 1))
                return broken();
            continue;
        }
        // As a map is read, the first of a key counts.
        const bool first = !seen.contains(key);
        // The key is recorded whatever its value is. With a text under a first "id" and 5 under a
        // second, the second is skipped and the message is refused for its id.
        seen.insert(key);
        if (first && key == QLatin1String("id") && reader.isInteger()) {
            const qint64 id = reader.toInteger();
            // A negative id leaves head.ID at -1 and counts as absent. The refusal waits until the
            // rest has been walked.
            haveID = id >= 0;
            head.ID = haveID ? id : -1;
            cost += cElementCost;
            if (!reader.next())
                return broken();
        } else if (first && key == QLatin1String("op") && reader.isString()) {
            // An op longer than 100 bytes can't be a name from Signatures. It is refused on the
            // spot, so the rest of the message is not walked and DecodedSize is not filled in.
            if (!ShortText(reader, head.Op, cost, 100)) {
                if (reader.lastError() != QCborError::NoError)
                    return broken();
                reason = QStringLiteral("onbekende aanroep");
                return false;
            }
            haveOp = true;
        } else if (first && key == QLatin1String("token") && reader.isString()
                   && ShortText(reader, head.Token, cost, 4096)) {
            // (a longer text is no token of this server: skipped below)
        } else if (first && key == QLatin1String("args") && reader.isArray()) {
            haveArgs = true;
            cost += cElementCost;
            if (!reader.enterContainer())
                return broken();
            bool firstArg = true;
            while (reader.lastError() == QCborError::NoError && reader.hasNext()) {
                // The first argument says what the call is about: an integer goes to Number (the
                // job type of ExecuteJob), a text of up to 200 bytes to Target (the provider of
                // GetRecords). Later arguments are measured and not kept, such as the passwords of
                // ChangeUserPassword.
                if (firstArg && reader.isInteger()) {
                    head.Number = reader.toInteger();
                    cost += cElementCost;
                    if (!reader.next())
                        return broken();
                } else if (!(firstArg && ShortText(reader, head.Target, cost, 200))) {
                    // Reached for later arguments and for a first one that is neither an integer
                    // nor a short text. The error test comes first because ShortText may have
                    // failed halfway through a string.
                    if (reader.lastError() != QCborError::NoError || !Measure(reader, cost, 2))
                        return broken();
                }
                // Cleared even when the first argument suited neither field, so the second can't
                // take its place.
                firstArg = false;
            }
            if (reader.lastError() != QCborError::NoError || !reader.leaveContainer())
                return broken();
        } else if (!Measure(reader, cost, 1)) {
            return broken();
        }
    }
    if (reader.lastError() != QCborError::NoError)
        return broken();
    // From here on the message was readable to its end, so the refusals below still leave the
    // size, and a valid id, in head.
    head.DecodedSize = cost;
    if (!haveID) {
        reason = QStringLiteral("het veld id ontbreekt of is geen getal");
        return false;
    }
    if (!haveOp || !IsKnownCall(head.Op)) {
        reason = haveOp ? QStringLiteral("onbekende aanroep %1").arg(head.Op.left(100))
                        : QStringLiteral("het veld op ontbreekt of is geen tekst");
        return false;
    }
    if (!haveArgs) {
        reason = QStringLiteral("het veld args ontbreekt of is geen lijst");
        return false;
    }
    return true;
}

// Builds the full tree, which may take far more memory than the message. It repeats the checks of
// PeekRequest and so does not depend on it having run.
bool DecodeRequest(const QByteArray& message, TRequest& request, QString& reason)
{
    request = TRequest();
    reason.clear();
    const QCborMap map = MapOf(message, reason);
    if (!reason.isEmpty())
        return false;
    const QCborValue id = map.value(QStringLiteral("id"));
    if (!id.isInteger() || id.toInteger() < 0) {
        reason = QStringLiteral("het veld id ontbreekt of is geen getal");
        return false;
    }
    // Stored before the later checks, so that after a refusal for the op, token or arguments the
    // request still has its ID.
    request.ID = id.toInteger();
    const QCborValue op = map.value(QStringLiteral("op"));
    if (!op.isString()) {
        reason = QStringLiteral("het veld op ontbreekt of is geen tekst");
        return false;
    }
    request.Op = op.toString();
    if (!IsKnownCall(request.Op)) {
        reason = QStringLiteral("onbekende aanroep %1").arg(request.Op.left(100));
        return false;
    }
    const QCborValue token = map.value(QStringLiteral("token"));
    // An absent or null token is accepted and becomes an empty text. Whether the call can do
    // without a session is not judged here; NeedsNoSession answers that.
    if (!token.isUndefined() && !token.isNull() && !token.isString()) {
        reason = QStringLiteral("het veld token is geen tekst");
        return false;
    }
    request.Token = token.toString();
    const QCborValue args = map.value(QStringLiteral("args"));
    if (!args.isArray()) {
        reason = QStringLiteral("het veld args ontbreekt of is geen lijst");
        return false;
    }
    request.Args = args.toArray();
    // The arguments are decoded for the check and the results dropped; request.Args keeps the CBOR
    // form, which Serve decodes again. A wrong form comes back as a reason, in the text of the
    // exception.
    try {
        CheckArguments(request.Op, request.Args);
    } catch (const EServerError& e) {
        reason = e.Message();
        return false;
    }
    return true;
}

// For a call without an answer Serve returns an undefined value, which is sent as the result all
// the same.
QByteArray EncodeReply(qint64 id, const QCborValue& result)
{
    QCborMap reply;
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("ok"), true);
    reply.insert(QStringLiteral("result"), result);
    return reply.toCborValue().toCbor();
}

// The kind must be Latin-1 text. DecodeReply refuses a refusal that lacks either the kind or the
// message, so both are written even when empty.
QByteArray EncodeRefusal(qint64 id, const char* kind, const QString& message)
{
    QCborMap reply;
    reply.insert(QStringLiteral("id"), id);
    reply.insert(QStringLiteral("ok"), false);
    reply.insert(QStringLiteral("kind"), QString::fromLatin1(kind));
    reply.insert(QStringLiteral("error"), message);
    return reply.toCborValue().toCbor();
}

bool DecodeReply(const QByteArray& message, TReply& reply, QString& reason)
{
    reply = TReply();
    reason.clear();
    const QCborMap map = MapOf(message, reason);
    if (!reason.isEmpty())
        return false;
    const QCborValue id = map.value(QStringLiteral("id"));
    // The sign is not tested, unlike in DecodeRequest: a refusal of a message without a usable id
    // may come back with -1.
    if (!id.isInteger()) {
        reason = QStringLiteral("het veld id ontbreekt of is geen getal");
        return false;
    }
    reply.ID = id.toInteger();
    const QCborValue ok = map.value(QStringLiteral("ok"));
    if (!ok.isBool()) {
        reason = QStringLiteral("het veld ok ontbreekt of is geen waarheidswaarde");
        return false;
    }
    reply.Ok = ok.toBool();
    if (reply.Ok) {
        // A missing result is no error at this point; it reads as undefined. DecodeValue makes a
        // null of that, while DecodeText and the other typed decoders refuse it.
        reply.Result = map.value(QStringLiteral("result"));
        return true;
    }
    const QCborValue kind = map.value(QStringLiteral("kind"));
    const QCborValue error = map.value(QStringLiteral("error"));
    if (!kind.isString() || !error.isString()) {
        reason = QStringLiteral("een geweigerde aanroep zonder soort of uitleg");
        return false;
    }
    reply.Kind = kind.toString();
    reply.Error = error.toString();
    return true;
}

// Returns normally when the arguments fit the call and throws otherwise. DecodeRequest uses it to
// refuse a message early, Serve to rely on the types afterwards.
void CheckArguments(const QString& op, const QCborArray& args)
{
    const auto it = Signatures().constFind(op);
    if (it == Signatures().constEnd())
        RaiseServerError(QStringLiteral("Onbekende aanroep %s"), {op.left(100)});
    const QByteArray& kinds = it.value();
    // Surplus arguments are refused as well as missing ones. ExecuteJob with two arguments gives
    // "ExecuteJob verwacht 3 argumenten, niet 2".
    if (args.size() != kinds.size())
        BadForm(QStringLiteral("%1 verwacht %2 argumenten, niet %3").arg(op).arg(kinds.size()).arg(args.size()));
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        const QCborValue arg = args.at(i);
        const QString what = QStringLiteral("argument %1 van %2").arg(i + 1).arg(op);
        // The helpers are called for the exception they throw; their results are not used. The
        // parameter, change and job-data decoders go down into nested values, so an error deep
        // inside is found here too.
        switch (kinds.at(i)) {
        case 'S':
            TextOf(arg, what);
            break;
        case 'I':
            IntOf(arg, what);
            break;
        case 'P':
            DecodeParams(arg);
            break;
        case 'D':
            DecodeDelta(arg);
            break;
        case 'V':
            DecodeValue(arg);
            break;
        case 'J':
            DecodeJobData(arg);
            break;
        case 'B':
            if (!arg.isByteArray())
                BadForm(what);
            break;
        }
    }
}

QString DecodeText(const QCborValue& value)
{
    return TextOf(value, QStringLiteral("tekst"));
}

// Takes the full 64-bit range, as the answer of GetNewID needs.
qint64 DecodeInteger(const QCborValue& value)
{
    return IntegerOf(value, QStringLiteral("getal"));
}

QByteArray DecodeBytes(const QCborValue& value)
{
    if (!value.isByteArray())
        BadForm(QStringLiteral("bytes"));
    return value.toByteArray();
}

// A name outside the list gives false, so an unknown call counts as one that needs a session.
bool NeedsNoSession(const QString& op)
{
    static const QStringList ops{QStringLiteral("GetDatabaseNames"), QStringLiteral("SetDatabaseName"),
                                 QStringLiteral("ValidateUser"), QStringLiteral("CloseSession"),
                                 QStringLiteral("GetApplicationName")};
    return ops.contains(op);
}

// The exact type is not kept for every value: an int 5 comes back from DecodeValue as a 64-bit 5,
// and a float as a double. Where the width matters, EncodeJobData is the one to use.
QCborValue EncodeValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QCborValue(QCborValue::Null);
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return QCborValue(value.toLongLong());
    case QMetaType::ULongLong:
        // QCborValue holds its integers as signed 64-bit. Without this test 9223372036854775808
        // would be sent as a negative number.
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            RaiseServerError(QStringLiteral("Het getal %s is te groot om te verzenden"), {value.toString()});
        return QCborValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QCborValue(value.toDouble());
    case QMetaType::QString:
        return QCborValue(value.toString());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QDate:
        // 29 February 2024 travels as the text 2024-02-29 under tag 1004, which keeps it apart
        // from a plain text on the way back.
        return QCborValue(QCborTag(DateTag), value.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return QCborValue(QCborTag(DateTimeTag), value.toDateTime().toString(DateTimeFormat));
    // Comes back from DecodeValue as a QVariantList of texts, since both kinds of list are sent as
    // a plain array.
    case QMetaType::QStringList:
        return EncodeStrings(value.toStringList());
    case QMetaType::QVariantList: {
        QCborArray list;
        // Elements are encoded by the same rules at every depth, and one that can't be sent makes
        // the whole list fail.
        for (const QVariant& v : value.toList())
            list.append(EncodeValue(v));
        return list;
    }
    // A Currency also ends here, as it has no case above. In a data packet it must already be its
    // raw qint64; in job data EncodeJobData deals with it first.
    default:
        RaiseServerError(QStringLiteral("Een waarde van het type %s kan niet naar de server verzonden worden"),
                         {QString::fromLatin1(value.typeName())});
    }
}

// Null and undefined both become an invalid QVariant, which is a null field in a packet. Every
// integer becomes a qint64, whatever type it had at the sender.
QVariant DecodeValue(const QCborValue& value)
{
    switch (value.type()) {
    case QCborValue::Null:
    case QCborValue::Undefined:
        return {};
    case QCborValue::False:
    case QCborValue::True:
        return value.toBool();
    case QCborValue::Integer:
        return value.toInteger();
    case QCborValue::Double:
        return value.toDouble();
    case QCborValue::String:
        return value.toString();
    case QCborValue::ByteArray:
        return value.toByteArray();
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue& v : value.toArray())
            list << DecodeValue(v);
        return list;
    }
    // Qt itself recognises tag 0 on a text it can read as a date-time and reports the type
    // DateTime instead of Tag. The test for the same tag below serves a value that stayed a plain
    // tag.
    case QCborValue::DateTime:
        return QDateTime::fromString(value.taggedValue().toString(), DateTimeFormat);
    case QCborValue::Tag:
        if (value.tag() == QCborTag(DateTag)) {
            const QDate date = QDate::fromString(TextOf(value.taggedValue(), QStringLiteral("datum")), Qt::ISODate);
            // fromString gives an invalid date for something like 2024-02-30, and that is refused
            // instead of being passed on as an empty date.
            if (!date.isValid())
                BadForm(QStringLiteral("datum"));
            return date;
        }
        if (value.tag() == QCborTag(DateTimeTag))
            return QDateTime::fromString(TextOf(value.taggedValue(), QStringLiteral("tijdstip")), DateTimeFormat);
        BadForm(QStringLiteral("onbekend label"));
    // Other types end here, such as the URLs and UUIDs that Qt makes of their own tags. The case
    // above needs no break, because BadForm does not return.
    default:
        BadForm(QStringLiteral("onbekende waarde"));
    }
}

namespace {

// The widths a job's data may name for its numbers, as the job's contract
// gives them; any other value travels as EncodeValue sends it.
enum TypedKind : int
{
    // These numbers are sent in the messages, so both ends must agree on them. A new kind needs a
    // number of its own and a case in DecodeJobData.
    tkInt8 = 1,
    tkUInt8 = 2,
    tkInt16 = 3,
    tkUInt16 = 4,
    tkInt32 = 5,
    tkUInt32 = 6,
    tkCurrency = 7
};

} // namespace

// Keeps the width of numbers, which EncodeValue drops: an int 5 is sent as the pair [5, 5] under
// TypedTag, the kind tkInt32 and then the number, and DecodeJobData makes an int of it again. A
// qint64 needs no pair, since a plain integer already decodes to that type.
QCborValue EncodeJobData(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QCborValue(QCborValue::Null);
    const auto typed = [&value](TypedKind kind, qint64 number) {
        return QCborValue(QCborTag(TypedTag), QCborArray{int(kind), number});
    };
    const int type = value.metaType().id();
    if (type == QMetaType::SChar || type == QMetaType::Char)
        return typed(tkInt8, value.toLongLong());
    if (type == QMetaType::UChar)
        return typed(tkUInt8, value.toLongLong());
    if (type == QMetaType::Short)
        return typed(tkInt16, value.toLongLong());
    if (type == QMetaType::UShort)
        return typed(tkUInt16, value.toLongLong());
    if (type == QMetaType::Int)
        return typed(tkInt32, value.toLongLong());
    if (type == QMetaType::UInt)
        return typed(tkUInt32, value.toLongLong());
    // Currency is no built-in Qt type and has no constant to compare with, so the meta types are
    // compared. It travels in units of 1/10000: 12.34 is sent as 123400.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return typed(tkCurrency, value.value<Currency>().Raw());
    // Must be handled before EncodeValue gets the value. That would encode the elements by its own
    // rules, and numbers inside a list would lose their widths.
    if (type == QMetaType::QVariantList) {
        QCborArray list;
        for (const QVariant& v : value.toList())
            list.append(EncodeJobData(v));
        return list;
    }
    // Valid text takes the ordinary route through EncodeValue. Only a text that UTF-8 can't
    // represent is sent as bytes.
    if (type == QMetaType::QString && !value.toString().isValidUtf16()) {
        const QString text = value.toString();
        QByteArray units;
        units.reserve(text.size() * 2);
        // Low byte first: the lone surrogate 0xD83D becomes the bytes 3D D8.
        for (const QChar c : text) {
            units.append(char(c.unicode() & 0xFF));
            units.append(char(c.unicode() >> 8));
        }
        return QCborValue(QCborTag(Utf16Tag), units);
    }
    return EncodeValue(value);
}

// Reverses EncodeJobData. Lists are taken first and element by element, so typed numbers are
// recognised at every depth; whatever has neither of the two job-data tags goes to DecodeValue.
QVariant DecodeJobData(const QCborValue& value)
{
    if (value.isArray()) {
        QVariantList list;
        for (const QCborValue& v : value.toArray())
            list << DecodeJobData(v);
        return list;
    }
    if (value.isTag() && value.tag() == QCborTag(Utf16Tag)) {
        // Two bytes make one code unit, so an odd number of bytes can't be such a text.
        if (!value.taggedValue().isByteArray() || value.taggedValue().toByteArray().size() % 2 != 0)
            BadForm(QStringLiteral("tekst"));
        const QByteArray units = value.taggedValue().toByteArray();
        QString text(units.size() / 2, QChar(0));
        // The bytes 3D D8 give 0x3D | 0xD8 << 8 = 0xD83D again. The casts to quint8 matter where
        // char is signed: 0xD8 would otherwise be widened to a negative number and spoil the upper
        // bits.
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t(quint8(units.at(2 * i)) | quint8(units.at(2 * i + 1)) << 8));
        return text;
    }
    if (!value.isTag() || value.tag() != QCborTag(TypedTag))
        return DecodeValue(value);
    const QCborArray pair = ArrayOf(value.taggedValue(), QStringLiteral("getal van een vaste breedte"), 2);
    const qint64 kind = IntegerOf(pair.at(0), QStringLiteral("soort getal"));
    const qint64 number = IntegerOf(pair.at(1), QStringLiteral("getal"));
    // Throws when the number is outside the range, so the casts below can't cut anything off: 300
    // sent as tkUInt8 is refused and does not become 44.
    const auto fits = [number](qint64 low, qint64 high) {
        if (number < low || number > high)
            BadForm(QStringLiteral("getal buiten bereik"));
    };
    switch (kind) {
    case tkInt8:
        fits(-128, 127);
        return QVariant::fromValue<qint8>(qint8(number));
    case tkUInt8:
        fits(0, 255);
        return QVariant::fromValue<quint8>(quint8(number));
    case tkInt16:
        fits(-32768, 32767);
        return QVariant::fromValue<qint16>(qint16(number));
    case tkUInt16:
        fits(0, 65535);
        return QVariant::fromValue<quint16>(quint16(number));
    case tkInt32:
        fits(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        return QVariant(int(number));
    case tkUInt32:
        fits(0, std::numeric_limits<quint32>::max());
        return QVariant(uint(number));
    case tkCurrency:
        // Needs no range check, as the raw value of a Currency uses the full 64 bits.
        return QVariant::fromValue(Currency::FromRaw(number));
    default:
        BadForm(QStringLiteral("soort getal"));
    }
}

QCborValue EncodeParams(const TParamValues& params)
{
    QCborArray list;
    // Pairs in an array, not a map, so that the order of the parameters and any repeated name
    // survive the trip.
    for (const TParamValue& p : params)
        list.append(QCborArray{p.Name, EncodeValue(p.Value)});
    return list;
}

TParamValues DecodeParams(const QCborValue& value)
{
    TParamValues params;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("parameters"))) {
        const QCborArray pair = ArrayOf(item, QStringLiteral("parameter"), 2);
        params << TParamValue{TextOf(pair.at(0), QStringLiteral("naam van een parameter")), DecodeValue(pair.at(1))};
    }
    return params;
}

QCborValue EncodeFields(const QList<TPacketField>& fields)
{
    QCborArray list;
    for (const TPacketField& f : fields) {
        // One bit per property: a required key field that can be written gives 1 + 4 = 5.
        const int flags = (f.Required ? 1 : 0) | (f.ReadOnly ? 2 : 0) | (f.InKey ? 4 : 0);
        // The data type is sent as its position in TFieldType, so ftInteger is 2. Inserting or
        // moving an enumerator changes what existing messages mean.
        list.append(QCborArray{f.Name, int(f.DataType), f.Size, flags});
    }
    return list;
}

QList<TPacketField> DecodeFields(const QCborValue& value)
{
    QList<TPacketField> fields;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("velden"))) {
        const QCborArray f = ArrayOf(item, QStringLiteral("veld"), 4);
        TPacketField field;
        field.Name = TextOf(f.at(0), QStringLiteral("veldnaam"));
        const qint64 type = IntegerOf(f.at(1), QStringLiteral("veldtype"));
        // ftBlob is the upper limit because it is the last enumerator. A type added after it is
        // refused until this line names the new last one.
        if (type < 0 || type > qint64(TFieldType::ftBlob))
            BadForm(QStringLiteral("veldtype"));
        field.DataType = TFieldType(type);
        field.Size = IntOf(f.at(2), QStringLiteral("veldgrootte"));
        const qint64 flags = IntegerOf(f.at(3), QStringLiteral("veldkenmerken"));
        // Flags 5 sets Required and InKey and leaves ReadOnly false. Higher bits are ignored.
        field.Required = flags & 1;
        field.ReadOnly = flags & 2;
        field.InKey = flags & 4;
        fields << field;
    }
    return fields;
}

QCborValue EncodePacket(const TDataPacket& packet)
{
    QCborArray rows;
    // Rows hold bare values without names; a value belongs to the field at the same position. A
    // row whose length differs from the field list is sent as it is and refused by DecodePacket.
    for (const QVariantList& row : packet.Rows) {
        QCborArray values;
        for (const QVariant& v : row)
            values.append(EncodeValue(v));
        rows.append(values);
    }
    return QCborArray{EncodeFields(packet.Fields), rows};
}

TDataPacket DecodePacket(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("datapakket"), 2);
    TDataPacket packet;
    packet.Fields = DecodeFields(parts.at(0));
    for (const QCborValue& row : ArrayOf(parts.at(1), QStringLiteral("rijen"))) {
        const QCborArray values = ArrayOf(row, QStringLiteral("rij"));
        // Code that finds a column with FieldIndex uses the result as an index into the row, so
        // every row must have as many values as there are fields.
        if (values.size() != packet.Fields.size())
            BadForm(QStringLiteral("rij met een verkeerd aantal velden"));
        QVariantList decoded;
        decoded.reserve(values.size());
        for (const QCborValue& v : values)
            decoded << DecodeValue(v);
        packet.Rows << decoded;
    }
    return packet;
}

QCborValue EncodeDelta(const QList<TUpdateRecord>& delta)
{
    QCborArray list;
    for (const TUpdateRecord& r : delta)
        list.append(QCborArray{int(r.Kind), EncodeParams(r.OldValues), EncodeParams(r.NewValues)});
    return list;
}

QList<TUpdateRecord> DecodeDelta(const QCborValue& value)
{
    QList<TUpdateRecord> delta;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("wijzigingen"))) {
        const QCborArray r = ArrayOf(item, QStringLiteral("wijziging"), 3);
        const qint64 kind = IntegerOf(r.at(0), QStringLiteral("soort wijziging"));
        // ukDelete must stay the last enumerator for this limit to hold. Without the test, an
        // unknown number would be cast to a kind that no code expects.
        if (kind < 0 || kind > qint64(TUpdateKind::ukDelete))
            BadForm(QStringLiteral("soort wijziging"));
        delta << TUpdateRecord{TUpdateKind(kind), DecodeParams(r.at(1)), DecodeParams(r.at(2))};
    }
    return delta;
}

QCborValue EncodeApplyResult(const TApplyResult& result)
{
    QCborArray errors;
    for (const TApplyError& e : result.Errors)
        errors.append(QCborArray{e.Index, e.Message});
    // Gives [number applied, [[index, message], ...]]. The index is the place of the refused
    // change in the delta, so the client can only use it with the list it sent.
    return QCborArray{result.Applied, errors};
}

TApplyResult DecodeApplyResult(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("resultaat"), 2);
    TApplyResult result;
    result.Applied = IntOf(parts.at(0), QStringLiteral("aantal bewaard"));
    for (const QCborValue& item : ArrayOf(parts.at(1), QStringLiteral("fouten"))) {
        const QCborArray e = ArrayOf(item, QStringLiteral("fout"), 2);
        result.Errors << TApplyError{IntOf(e.at(0), QStringLiteral("fout")), TextOf(e.at(1), QStringLiteral("fout"))};
    }
    return result;
}

QCborValue EncodeLoginResult(const TLoginResult& result)
{
    // The order valid, user id, administrator, message is the contract with DecodeLoginResult. The
    // first and third are both booleans, so swapping them would pass its type checks unnoticed.
    return QCborArray{result.Valid, result.UserID, result.IsAdministrator, result.Message};
}

TLoginResult DecodeLoginResult(const QCborValue& value)
{
    const QString what = QStringLiteral("aanmelding");
    const QCborArray parts = ArrayOf(value, what, 4);
    TLoginResult result;
    result.Valid = BoolOf(parts.at(0), what);
    result.UserID = IntOf(parts.at(1), what);
    result.IsAdministrator = BoolOf(parts.at(2), what);
    result.Message = TextOf(parts.at(3), what);
    return result;
}

QCborValue EncodeJobResult(const TJobResult& result)
{
    return QCborArray{result.Text, result.Status};
}

TJobResult DecodeJobResult(const QCborValue& value)
{
    const QString what = QStringLiteral("jobresultaat");
    const QCborArray parts = ArrayOf(value, what, 2);
    TJobResult result;
    result.Text = TextOf(parts.at(0), what);
    const qint64 status = IntegerOf(parts.at(1), what);
    // Status is a single byte. 256 would become 0 in the cast and read as another status, so it is
    // refused.
    if (status < 0 || status > 255)
        BadForm(what);
    result.Status = quint8(status);
    return result;
}

QCborValue EncodeStrings(const QStringList& list)
{
    QCborArray array;
    for (const QString& s : list)
        array.append(s);
    return array;
}

QStringList DecodeStrings(const QCborValue& value)
{
    QStringList list;
    // One element that is no text makes the whole list fail; it is not skipped or converted.
    for (const QCborValue& v : ArrayOf(value, QStringLiteral("lijst")))
        list << TextOf(v, QStringLiteral("lijst"));
    return list;
}

// Runs one call and gives its result in CBOR form. Exceptions of the server object are not caught
// here, so the caller has to turn them into a refusal.
QCborValue Serve(IQumoAppServer& server, const QString& op, const QCborArray& args)
{
    // Comes first because the helpers below do not check: toString gives an empty text for a wrong
    // type, and number casts to int without a range test.
    CheckArguments(op, args);
    const auto text = [&](int i) { return args.at(i).toString(); };
    const auto number = [&](int i) { return int(args.at(i).toInteger()); };
    if (op == QLatin1String("GetProviderNames"))
        return EncodeStrings(server.GetProviderNames());
    if (op == QLatin1String("GetProviderParams"))
        return EncodeFields(server.GetProviderParams(text(0)));
    if (op == QLatin1String("GetRecords"))
        return EncodePacket(server.GetRecords(text(0), DecodeParams(args.at(1))));
    if (op == QLatin1String("ApplyUpdates"))
        return EncodeApplyResult(
            server.ApplyUpdates(text(0), DecodeParams(args.at(1)), DecodeDelta(args.at(2)), number(3)));
    if (op == QLatin1String("ExecuteCommand"))
        return server.ExecuteCommand(text(0), DecodeParams(args.at(1)));
    if (op == QLatin1String("OpenQuery"))
        return EncodePacket(server.OpenQuery(text(0), DecodeParams(args.at(1))));
    if (op == QLatin1String("OpenFreeSelect"))
        return EncodePacket(server.OpenFreeSelect(text(0), DecodeParams(args.at(1)), number(2)));
    if (op == QLatin1String("GetDatabaseNames"))
        return EncodeStrings(server.GetDatabaseNames());
    if (op == QLatin1String("SetDatabaseName")) {
        server.SetDatabaseName(text(0));
        // An empty return is an undefined CBOR value, the answer of the calls that have no result.
        return {};
    }
    if (op == QLatin1String("GetUsers"))
        return EncodeStrings(server.GetUsers());
    if (op == QLatin1String("ChangeUserPassword")) {
        server.ChangeUserPassword(text(0), text(1), text(2));
        return {};
    }
    if (op == QLatin1String("GetApplicationName"))
        return server.GetApplicationName();
    if (op == QLatin1String("GetServerDateTime"))
        return EncodeValue(server.GetServerDateTime());
    if (op == QLatin1String("GetNewID"))
        return server.GetNewID(text(0));
    if (op == QLatin1String("ServerInfoCall"))
        return server.ServerInfoCall(number(0), text(1));
    if (op == QLatin1String("PrepareJob")) {
        // Job data goes through DecodeJobData, not DecodeValue, so the job receives its numbers in
        // the widths the client gave them.
        server.PrepareJob(number(0), number(1), DecodeJobData(args.at(2)));
        return {};
    }
    if (op == QLatin1String("ExecuteJob"))
        return server.ExecuteJob(number(0), number(1), DecodeJobData(args.at(2)));
    if (op == QLatin1String("ExecuteJobWithResult"))
        return EncodeJobResult(server.ExecuteJobWithResult(number(0), number(1), DecodeJobData(args.at(2))));
    if (op == QLatin1String("CleanJob")) {
        server.CleanJob(number(0), number(1), DecodeJobData(args.at(2)));
        return {};
    }
    if (op == QLatin1String("GetFileData"))
        return server.GetFileData(text(0));
    if (op == QLatin1String("SetFileData")) {
        server.SetFileData(text(0), args.at(1).toByteArray());
        return {};
    }
    // ValidateUser and CloseSession pass the check above but have no branch here, so they end in
    // this refusal like an unknown name.
    RaiseServerError(QStringLiteral("Onbekende aanroep %s"), {op});
}

} // namespace Appservercodec
