#pragma once
// International bank account numbers (IBAN), the old Belgian account number
// inside a Belgian IBAN, and the bank table that gives the BIC of a Belgian
// IBAN from its three-digit bank code.
//
// Every routine works on the compact form of an IBAN (trimmed, ordinary and
// no-break blanks removed, upper case). The check is the ISO 13616 one: only
// A-Z and 0-9, a country code of the IBAN registry with the length the
// registry gives it, two check digits, letters and digits where the
// registry's layout of the country has them, and mod 97-10 remainder 1; for
// "BE" also the Belgian account check of the last twelve digits. The
// registry's table of countries, lengths and layouts ships with the library
// (checks/data/ibanregistry.txt, its source and date in its head).
//
// The bank table lives on the server (BANKBIC, BANKNUMMERS); the session loads
// it once into a TIBANData that screens read and never free.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "comn/Idlist.h"
#include "db/Fieldmap.h"
#include "rtl/Stringlist.h"

#include <QString>

class TDataSet;
class TField;

namespace Bankiban {

// Compact form: trimmed, every blank (also U+00A0, U+2007, U+202F) removed,
// upper case.
SCHOOLCORE_EXPORT QString TrimIban(const QString& iban);
// Upper case, every non-digit replaced by its character code minus 55
// (A = 10 ... Z = 35).
SCHOOLCORE_EXPORT QString IbanAlphaToDigit(const QString& text);
// The decimal number's remainder modulo the modulus, digit by digit, so any
// length fits. A character that is not a digit raises EConvertError.
SCHOOLCORE_EXPORT int CalcMod(const QString& digits, int modulus);
// The IBAN length the registry gives the country code; 0 for a code that is
// not in the registry.
SCHOOLCORE_EXPORT int IbanLengte(const QString& landcode);
// The registry's BBAN layout of the country: one letter per character after
// the check digits, 'n' a digit, 'a' a capital letter, 'c' either; empty
// for a code that is not in the registry.
SCHOOLCORE_EXPORT QString BbanOpbouw(const QString& landcode);
// Empty when valid; otherwise one text naming the rule that failed, checked
// in this order: length above 4, characters, country code, the country's
// length, numeric check digits, the country's layout of letters and digits,
// checksum, Belgian account.
SCHOOLCORE_EXPORT QString TryCheckIban(const QString& iban);
// RaiseQumoError with TryCheckIban's text when it is not empty.
SCHOOLCORE_EXPORT void CheckIban(const QString& iban);
// Groups of four from the left, separated by one blank: the compact form
// without the dashes and dots people type between the groups too.
SCHOOLCORE_EXPORT QString FormatIban(const QString& iban);
// The 12-digit Belgian account number of a Belgian IBAN. Raises Exception
// for anything but a 16-character "BE" IBAN, EQumoError for a bad account.
SCHOOLCORE_EXPORT QString IBANtoBBank(const QString& iban);
// The Belgian IBAN of a 12-digit account number (EQumoError when it is bad).
SCHOOLCORE_EXPORT QString BBankToIBAN(const QString& bban);

} // namespace Bankiban

class TBankTrioFieldMap;

// One row of the bank table: Belgian bank code, bank name, BIC.
class SCHOOLCORE_EXPORT TBankTrio
{
public:
    TBankTrio(int prefix, const QString& bic, const QString& name);

    // The three-digit bank code; a unique negative number for a row without.
    int Prefix() const { return FPrefix; }
    void SetPrefix(int value) { FPrefix = value; }
    const QString& Bank() const { return FBank; }
    void SetBank(const QString& value) { FBank = value; }
    const QString& Bic() const { return FBic; }
    void SetBic(const QString& value) { FBic = value; }
    // Id of the BIC row; -1 when the dataset has none, 0 until loaded.
    int BicID() const { return FBicID; }
    void SetBicID(int value) { FBicID = value; }

    // From the map's current record; absent or null optional fields give -1.
    void LoadFromMap(const TBankTrioFieldMap& map);

    // Statements for a maintenance script that adds this BIC or this bank
    // code to the table. Nothing in the program runs them. The BIC loses its
    // blanks and the name its quotes, so no value can end the quoted text.
    QString AsBICParam() const;
    QString AsNummer() const;

private:
    int FPrefix;
    QString FBank;
    QString FBic;
    int FBicID = 0;
};

// The fields of the bank-table dataset: BI_CODE and BI_BANK required,
// BN_PREFIX and BI_ID optional (nullptr when absent).
class SCHOOLCORE_EXPORT TBankTrioFieldMap : public TFieldMap
{
public:
    explicit TBankTrioFieldMap(TDataSet* dataSet);
    ~TBankTrioFieldMap() override;
    void InitFields() override;

    TField* Code = nullptr;
    TField* Bank = nullptr;
    TField* Prefix = nullptr;
    TField* BicID = nullptr;
};

// The loaded bank table. The prefix list (sorted by bank code) owns the
// trios; the BIC list (sorted, case-insensitive) holds each BIC once with the
// first trio that carried it. Look-ups never raise.
class SCHOOLCORE_EXPORT TIBANData : public TComponent
{
public:
    explicit TIBANData(TComponent* owner = nullptr);
    ~TIBANData() override;

    // Frees every trio and empties both lists.
    void Clear();
    // Replaces the table by the dataset's rows from its current record on.
    // A dataset without BI_CODE or BI_BANK raises its missing-field error.
    void LoadFromDataSet(TDataSet* dataSet);
    void LoadFromMap(TBankTrioFieldMap& map);

    TBankTrio* FindByPrefix(int prefix) const;
    QString BicFromPrefix(int prefix) const;
    TBankTrio* FindByBic(const QString& code) const;
    // The BIC of a Belgian IBAN; empty when it is not Belgian or its bank
    // code is unknown.
    QString BIBANToBIC(const QString& biban) const;

    // Index in bank-code order, 0 .. Count() - 1.
    TBankTrio* BankData(int index) const;
    int Count() const { return FPrefixes.Count(); }
    // Index in BIC order, 0 .. BICCount() - 1.
    TBankTrio* BICData(int index) const;
    int BICCount() const { return FBics.Count(); }

private:
    TIDList FPrefixes;
    TStringList FBics;
};
