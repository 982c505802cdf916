#pragma once
// The values the bank files (SEPA credit transfer and direct debit) take, made
// as the bank accepts them, and the one way those files are saved.
//
//     Bankwaarden::TTekens tekens;
//     xml.writeTextElement("Nm", tekens.Veld(naam, 70));
//     const QString iban = Bankwaarden::Iban(rij.Iban);   // "BE68539007547034"
//     if (!Bankwaarden::GeldigIban(iban)) ... refuse the record
//     xml.writeCharacters(Bankwaarden::Bedrag(bedrag));    // cents: "12.35"
//     Bankwaarden::Afwerken(xml, document);                // raises when broken
//     Bankwaarden::Bewaar(bestand, document);              // whole or not at all
//
// Texts lose the characters a bank file cannot carry (control characters, a
// lone surrogate, U+FFFE/U+FFFF): each becomes a blank and is counted, so the
// screen can say how many it replaced. Cuts never split a character
// (Textcut). Amounts go to whole cents, halves away from zero, before they are
// written or added to a control sum.

#include "schoolcore_export.h"

#include "rtl/Currency.h"

#include <QByteArray>
#include <QString>

class QXmlStreamWriter;

namespace Bankwaarden {

// The texts of one file, with the count of characters replaced by a blank.
class SCHOOLCORE_EXPORT TTekens
{
public:
    // The text with every character a bank file cannot carry replaced by a
    // blank, cut to `maxChars` characters (0: not cut) and trimmed.
    QString Veld(const QString& text, qsizetype maxChars = 0);
    int Vervangen() const noexcept { return FVervangen; }
    void Reset() noexcept { FVervangen = 0; }

private:
    int FVervangen = 0;
};

// "" when nothing was replaced, else the sentence for the user:
// "3 tekens die een bankbestand niet kan bevatten werden door een spatie vervangen."
SCHOOLCORE_EXPORT QString VervangenMelding(int vervangen);

// The account number without blanks, in capitals.
SCHOOLCORE_EXPORT QString Iban(const QString& iban);
// Two letters, two digits and up to 30 letters or digits (the schema's form).
SCHOOLCORE_EXPORT bool GeldigIban(const QString& iban);
// The bank code without blanks, in capitals.
SCHOOLCORE_EXPORT QString Bic(const QString& bic);
// Eight or eleven characters of the schema's form.
SCHOOLCORE_EXPORT bool GeldigBic(const QString& bic);
// The country code trimmed and in capitals; empty when it is not two letters
// (an address may go without it).
SCHOOLCORE_EXPORT QString Land(const QString& land);

// The refusals of a record of a bank file, raised as EQumoError:
// "<file> wordt niet gemaakt: <record> <why>." (`bestand` names the kind of
// file: "Het domiciliëringsbestand").
[[noreturn]] SCHOOLCORE_EXPORT void Weiger(const QString& bestand, const QString& record, const QString& why);
// The value itself, or refused as "heeft geen <what>" when it is empty.
SCHOOLCORE_EXPORT QString Verplicht(const QString& value, const QString& bestand, const QString& record,
                                    const QString& what);
// The compact IBAN, or refused when it has not the schema's form.
SCHOOLCORE_EXPORT QString Rekening(const QString& iban, const QString& bestand, const QString& record);
// The compact BIC, or refused when it has not the schema's form; an empty one
// is refused only when `verplicht`.
SCHOOLCORE_EXPORT QString Bank(const QString& bic, const QString& bestand, const QString& record, bool verplicht);

// To whole cents, halves away from zero.
SCHOOLCORE_EXPORT Currency Centen(Currency amount);
// The amount in cents in its shortest form with a point: 125, 12.5, 0.75.
SCHOOLCORE_EXPORT QString Bedrag(Currency amount);

// Ends the document: raises (EQumoError) when the writer could not write it
// all or what it wrote is not well-formed XML.
SCHOOLCORE_EXPORT void Afwerken(const QXmlStreamWriter& xml, const QByteArray& document);

// Saves the data through a temporary file that replaces the file only when
// all of it was written; raises with the reason otherwise, leaving what was
// there before.
SCHOOLCORE_EXPORT void Bewaar(const QString& fileName, const QByteArray& data);

} // namespace Bankwaarden
