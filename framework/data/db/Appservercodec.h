#pragma once
// The wire form of the server interface between the client and a network
// application server: every IQumoAppServer call as one CBOR message.
//
// A request is a map {"id": n, "op": call name, "token": session token,
// "args": [arguments in the order of the call]}; the answer is a map
// {"id": n, "ok": true, "result": value} or {"id": n, "ok": false,
// "kind": "server" | "expired" | "login", "error": text for the user}.
// Values keep their type: null, Booleans, integers, doubles, texts, byte
// strings, dates (tag 1004, ISO text), date-times (tag 0, ISO text with
// milliseconds) and lists; any other value cannot be sent.
//
// Both sides check every message before they use it: a message that is no
// well-formed CBOR, lacks a field, or has a field of the wrong type is
// refused as a whole (DecodeRequest, DecodeReply, the Decode functions and
// Serve raise EServerError, or return false, naming what is wrong), so no
// message a peer sends can crash the other side.

#include "qumodata_export.h"
#include "db/Appserver.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

namespace Appservercodec {

// Kinds of a refused call.
inline constexpr char KindServer[] = "server";   // the server refused: its message
inline constexpr char KindExpired[] = "expired"; // the session token is unknown or expired
inline constexpr char KindLogin[] = "login";     // the call needs a signed-in user

// The calls that need no session token.
QUMODATA_EXPORT bool NeedsNoSession(const QString& op);
// Whether op is a call of the server interface.
QUMODATA_EXPORT bool IsKnownCall(const QString& op);
// The calls that may run long (free selects, named queries, jobs, bulk
// changes): the server runs fewer of them at once than it has workers.
QUMODATA_EXPORT bool IsLongCall(const QString& op);

// One request as the server reads it.
struct TRequest
{
    qint64 ID = -1;
    QString Op;
    QString Token;
    QCborArray Args;
};

// One answer as the client reads it.
struct TReply
{
    qint64 ID = -1;
    bool Ok = false;
    QCborValue Result;
    QString Kind;
    QString Error;
};

// What a request says before its arguments are read: the server judges
// on it whether the call may run at all and how much memory decoding it
// takes, before it decodes the arguments.
struct TRequestHead
{
    qint64 ID = -1;
    QString Op;
    QString Token;
    // The first argument when it is a short text (a provider, command,
    // query or file name) or an integer (a job type).
    QString Target;
    qint64 Number = -1;
    // The memory the decoded request takes at most (its values as CBOR
    // values and again as the call's own values).
    qint64 DecodedSize = 0;
};
// Reads the head of a request, skipping over the arguments without keeping
// them; false, with the reason and the id when one was readable, for a
// message that is no request of a known call. DecodeRequest checks the
// rest.
QUMODATA_EXPORT bool PeekRequest(const QByteArray& message, TRequestHead& head, QString& reason);

QUMODATA_EXPORT QByteArray EncodeRequest(qint64 id, const QString& op, const QString& token, const QCborArray& args);
// Decodes a request and checks its fields and the number and types of its
// arguments; false, with the reason in Dutch and the id when one was
// readable (else -1), for anything else.
QUMODATA_EXPORT bool DecodeRequest(const QByteArray& message, TRequest& request, QString& reason);
QUMODATA_EXPORT QByteArray EncodeReply(qint64 id, const QCborValue& result);
QUMODATA_EXPORT QByteArray EncodeRefusal(qint64 id, const char* kind, const QString& message);
// Decodes an answer and checks its fields; false, with the reason, for
// anything else.
QUMODATA_EXPORT bool DecodeReply(const QByteArray& message, TReply& reply, QString& reason);
// Raises EServerError unless the arguments fit the call (number and types).
QUMODATA_EXPORT void CheckArguments(const QString& op, const QCborArray& args);

// Results of one value, checked for their type.
QUMODATA_EXPORT QString DecodeText(const QCborValue& value);
QUMODATA_EXPORT qint64 DecodeInteger(const QCborValue& value);
QUMODATA_EXPORT QByteArray DecodeBytes(const QCborValue& value);

QUMODATA_EXPORT QCborValue EncodeValue(const QVariant& value);
QUMODATA_EXPORT QVariant DecodeValue(const QCborValue& value);
// The data of a server job: as EncodeValue, but numbers of a fixed width
// (8, 16 and 32 bits, signed or not) and amounts (Currency) keep their type,
// as a job's contract may name the type of each element.
QUMODATA_EXPORT QCborValue EncodeJobData(const QVariant& value);
QUMODATA_EXPORT QVariant DecodeJobData(const QCborValue& value);

QUMODATA_EXPORT QCborValue EncodeParams(const TParamValues& params);
QUMODATA_EXPORT TParamValues DecodeParams(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeFields(const QList<TPacketField>& fields);
QUMODATA_EXPORT QList<TPacketField> DecodeFields(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodePacket(const TDataPacket& packet);
QUMODATA_EXPORT TDataPacket DecodePacket(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeDelta(const QList<TUpdateRecord>& delta);
QUMODATA_EXPORT QList<TUpdateRecord> DecodeDelta(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeApplyResult(const TApplyResult& result);
QUMODATA_EXPORT TApplyResult DecodeApplyResult(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeLoginResult(const TLoginResult& result);
QUMODATA_EXPORT TLoginResult DecodeLoginResult(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeJobResult(const TJobResult& result);
QUMODATA_EXPORT TJobResult DecodeJobResult(const QCborValue& value);
QUMODATA_EXPORT QCborValue EncodeStrings(const QStringList& list);
QUMODATA_EXPORT QStringList DecodeStrings(const QCborValue& value);

// Runs one call (op with its encoded arguments) on a server and gives its
// encoded result; raises what the server raises, and EServerError for an
// unknown call or arguments of the wrong form. ValidateUser and
// CloseSession are the caller's to handle around the session token.
QUMODATA_EXPORT QCborValue Serve(IQumoAppServer& server, const QString& op, const QCborArray& args);

} // namespace Appservercodec
