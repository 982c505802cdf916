#pragma once
// Checks of the e-mail addresses and mobile numbers that users type on the
// pupil, staff and contact screens. Every check returns a Dutch text that
// names one reason the input is refused (the screens raise it as a client
// error), or an empty text when the input is accepted.

#include "qumodata_export.h"

#include <QString>
#include <QStringList>

// The addresses found in a text typed into an e-mail field, cleaned: blanks
// around each address removed, "Naam <adres>" reduced to the address, a
// "mailto:" in front dropped, the domain in lower case, empty entries and
// repeated addresses (in any letter case) left out.
struct QUMODATA_EXPORT TMailParts
{
    QStringList Addresses;

    // The cleaned addresses joined by ";", the text a field stores.
    QString Address() const;
    int Count() const { return int(Addresses.size()); }
};

class QUMODATA_EXPORT TQumoEmail
{
public:
    // One address, as mail servers accept it in practice: a name of ASCII
    // letters, digits and ! # $ % & ' * + - / = ? ^ _ ` { | } ~ and single
    // dots (not first or last), an "@", and a domain of at least two names of
    // letters, digits and hyphens (not first or last in a name) separated by
    // single dots, the last of at least two letters. Quoted names, addresses
    // in brackets and letters outside ASCII are refused; at most 64
    // characters before the "@", 63 per domain name and 254 in all. The text
    // is checked as it is: blanks around it are refused too.
    static bool ValidEmail(const QString& text);
    static QString CheckEmail(const QString& text);

    // Splits a typed text into its addresses (separated by ";" or ","),
    // cleans and checks each one. Returns true with the addresses in `parts`
    // and an empty `error`, or false with the reason in `error` (naming the
    // address at fault when the text holds several). Without `allowMany` a
    // text with more than one address is refused; a text without any address
    // is refused always. `parts` is cleared first.
    static bool SplitEmail(const QString& address, TMailParts& parts, QString& error, bool allowMany);
};

class QUMODATA_EXPORT TQumoGSM
{
public:
    // A Belgian mobile number: "04" and eight more digits, the second digit
    // 5 to 9 (045x to 049x), or the same without the first 0 after "+32" or
    // "0032" (a "(0)" after the country code is allowed). Blanks, dots,
    // slashes and hyphens between the digits are allowed ("0475 12 34 56",
    // "0475/12.34.56", "+32 475 12-34-56"). Numbers of other countries are
    // refused.
    static QString CheckGSMNummer(const QString& text);
    static bool ValidGSMNummer(const QString& text) { return CheckGSMNummer(text).isEmpty(); }
};
