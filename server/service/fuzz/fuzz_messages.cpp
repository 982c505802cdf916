// Feeds arbitrary bytes to the message decoding of both ends of the
// network server: the first byte chooses the end, the rest is the message.
// Even: a request as the server reads it (the message, its fields and every
// argument of the call). Odd: an answer as the client reads it, its result
// read as each kind of result a call can have. Besides "no crash, no leak,
// no unbounded recursion" it checks that a request the server accepts reads
// back the same once encoded again, and that the head the server reads
// before the arguments agrees with it.

#include "db/Appservercodec.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

template <typename F>
void Try(F decode)
{
    try {
        decode();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray message(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QString reason;
    if ((data[0] & 1) == 0) {
        // The head the server reads first agrees with the whole request.
        Appservercodec::TRequestHead head;
        const bool peeked = Appservercodec::PeekRequest(message, head, reason);
        if (!peeked && reason.isEmpty())
            std::abort();
        Appservercodec::TRequest request;
        if (!Appservercodec::DecodeRequest(message, request, reason)) {
            if (reason.isEmpty())
                std::abort();
            return 0;
        }
        if (!peeked || head.ID != request.ID || head.Op != request.Op || head.DecodedSize < message.size())
            std::abort();
        const QByteArray again = Appservercodec::EncodeRequest(request.ID, request.Op, request.Token, request.Args);
        Appservercodec::TRequest second;
        if (!Appservercodec::DecodeRequest(again, second, reason) || second.ID != request.ID
            || second.Op != request.Op || second.Token != request.Token || second.Args.size() != request.Args.size())
            std::abort();
        return 0;
    }
    Appservercodec::TReply reply;
    if (!Appservercodec::DecodeReply(message, reply, reason)) {
        if (reason.isEmpty())
            std::abort();
        return 0;
    }
    const QCborValue& r = reply.Result;
    Try([&] { Appservercodec::DecodePacket(r); });
    Try([&] { Appservercodec::DecodeFields(r); });
    Try([&] { Appservercodec::DecodeApplyResult(r); });
    Try([&] { Appservercodec::DecodeLoginResult(r); });
    Try([&] { Appservercodec::DecodeJobResult(r); });
    Try([&] { Appservercodec::DecodeStrings(r); });
    Try([&] { Appservercodec::DecodeValue(r); });
    Try([&] { Appservercodec::DecodeParams(r); });
    Try([&] { Appservercodec::DecodeDelta(r); });
    Try([&] { Appservercodec::DecodeText(r); });
    Try([&] { Appservercodec::DecodeInteger(r); });
    Try([&] { Appservercodec::DecodeBytes(r); });
    return 0;
}
