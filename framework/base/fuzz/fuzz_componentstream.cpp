// Feeds arbitrary bytes to both converters of component streams. Besides
// "no crash, no leak, no unbounded recursion" it checks one property: once
// a text has been through the binary form, a second trip changes nothing
// (the first may: a stored name need not be an identifier).

#include "classes/Classes.h"
#include "classes/Componenttext.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        try {
            Componenttext::ObjectTextToBinary(input);
        } catch (const EParserError&) {
        }
        return 0;
    }
    QByteArray text;
    try {
        text = Componenttext::ObjectBinaryToText(input);
    } catch (const EReadError&) {
        return 0;
    }
    // Infinities and NaNs have no text that reads back as a number.
    if (text.contains("Inf") || text.contains("Nan"))
        return 0;
    QByteArray once;
    try {
        once = Componenttext::ObjectBinaryToText(Componenttext::ObjectTextToBinary(text));
    } catch (const EParserError&) {
        return 0; // names that are no identifiers
    }
    if (Componenttext::ObjectBinaryToText(Componenttext::ObjectTextToBinary(once)) != once)
        std::abort();
    return 0;
}
