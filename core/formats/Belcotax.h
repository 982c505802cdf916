#pragma once
// The tax-fiche file for the tax administration: childcare amounts parents
// paid (fiche 281.86) and staff travel allowances (fiche 281.10), written as
// one UTF-8 XML file from the rows of a server job. Fiches whose data are
// incomplete are reported in the error list and left out; the rest is still
// written. Lengths are counted and texts cut in characters (code points), so
// that a character outside the BMP is never cut in two; characters XML 1.0
// cannot carry are left out of every zone and listed in Warnings.

#include "schoolcore_export.h"

#include "rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class QXmlStreamWriter;
class TField;
class TQumoClientDataSet;

enum class TBelcotaxType
{
    btKinderopvang, // 281.86
    btLoonFiche     // 281.10
};

// The sender of the file.
struct TVerzendingBeginRecord
{
    QDate AanmaakDatum;
    QString Naam;
    QString Straat;
    QString Nummer;
    QString Bus;
    QString Postcode;
    QString Gemeente;
    QString Telefoon;
    QString Email;
    QString Contactpersoon;
    QString Ondernemingsnummer;
};

// The declarant, debtor of the income.
struct TAangifteBeginRecord
{
    QString Ondernemingsnummer;
    QString Afdelingsnummer;
    QString Naam;
    QString Straat;
    QString Nummer;
    QString Bus;
    QString Postcode;
    QString Gemeente;
    QString Telefoonnummer;
    QString ContactPersoon;
    QString Email;
};

class SCHOOLCORE_EXPORT TBelcoTax
{
public:
    TBelcoTax();
    ~TBelcoTax();
    TBelcoTax(const TBelcoTax&) = delete;
    TBelcoTax& operator=(const TBelcoTax&) = delete;

    int BelcotaxJobID() const { return FBelcotaxJobID; }
    void SetBelcotaxJobID(int value) { FBelcotaxJobID = value; }
    int Inkomstenjaar() const { return FInkomstenjaar; }
    void SetInkomstenjaar(int value) { FInkomstenjaar = value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    const QString& Taalcode() const { return FTaalcode; }
    void SetTaalcode(const QString& value) { FTaalcode = value; }
    const TVerzendingBeginRecord& VerzendingBeginRecord() const { return FVerzendingBeginRecord; }
    void SetVerzendingBeginRecord(const TVerzendingBeginRecord& value) { FVerzendingBeginRecord = value; }
    const TAangifteBeginRecord& AangifteBeginRecord() const { return FAangifteBeginRecord; }
    void SetAangifteBeginRecord(const TAangifteBeginRecord& value) { FAangifteBeginRecord = value; }
    int Certificatie() const { return FCertificatie; }
    void SetCertificatie(int value) { FCertificatie = value; }
    const QString& CertificatieNaam() const { return FCertificatieNaam; }
    void SetCertificatieNaam(const QString& value) { FCertificatieNaam = value; }
    const QString& CertificatieOndernemingsnummer() const { return FCertificatieOndernemingsnummer; }
    void SetCertificatieOndernemingsnummer(const QString& value) { FCertificatieOndernemingsnummer = value; }
    const QString& CertificatieStraat() const { return FCertificatieStraat; }
    void SetCertificatieStraat(const QString& value) { FCertificatieStraat = value; }
    const QString& CertificatieNummer() const { return FCertificatieNummer; }
    void SetCertificatieNummer(const QString& value) { FCertificatieNummer = value; }
    const QString& CertificatiePostcode() const { return FCertificatiePostcode; }
    void SetCertificatiePostcode(const QString& value) { FCertificatiePostcode = value; }
    const QString& CertificatieGemeente() const { return FCertificatieGemeente; }
    void SetCertificatieGemeente(const QString& value) { FCertificatieGemeente = value; }

    // Clears Errors and Warnings and writes FileName. True when the file was
    // saved (Errors may still list the fiches that were left out); false when
    // the sender or declarant data were refused, or the document could not be
    // written as well-formed XML (the last error says so; nothing saved). A
    // missing job-data field or a file that cannot be saved raises, and
    // nothing is saved.
    bool CreateBelcotaxXML(TBelcotaxType belcotaxType, TQumoClientDataSet& jobdata, QStringList& errors);

    // What the last file left out: per zone the characters XML cannot carry,
    // with the fiche or record they were in. The caller shows them with the
    // errors; they do not stop the file.
    const QStringList& Warnings() const { return FWarnings; }

    // The number of fiches the last file holds.
    int FicheCount() const { return FFicheCount; }

    // The text rules of the zones, open for the tests of the writer.
    // Trimmed, then cut to `length` characters (code points) when > 0.
    static QString MaybeAdjustLength(const QString& value, int length);
    // Characters (code points) of a text, as the length limits count them.
    static int Lengte(const QString& value);
    static QString MakeAddress(const QString& straat, const QString& nummer, const QString& bus);
    static QString CheckTelefoonNummer(const QString& value);
    static QString CheckTaalCode(const QString& value);
    // A decimal text ("." or "," as separator) in cents, the fraction dropped;
    // raises EConvertError for a text that is not a number.
    static qint64 GetAmountInEuroCent(const QString& value);
    static qint64 GetAmountInEuroCent(Currency value);
    static int NumberOfDaysBetween(const QDate& a, const QDate& b);

private:
    struct TFiche28186;
    struct TFiche28110;

    void AddError(const QString& format, std::initializer_list<QString> args);
    void AddErrorText(const QString& text);
    bool CheckVerzendingNodes();
    bool CheckAangifteNodes();
    void AddVerzendingNodes();
    void AddAangifteNodes();
    void AddFiche28186Nodes(TQumoClientDataSet& jobdata);
    void AddFiche28110Nodes(TQumoClientDataSet& jobdata);
    // Also converts the amount texts of the fiche into cents.
    bool CheckFiche28186(TFiche28186& fiche);
    bool CheckFiche28110(const TFiche28110& fiche);
    void WriteFiche28186(const TFiche28186& fiche, int volgnummer, qint64 totaalControle);
    void WriteFiche28110(const TFiche28110& fiche, int volgnummer, qint64 totaalControle);
    void AddEindrecordsAangifte();
    void AddEindrecordsVerzending();

    QString ZoneText(const QString& name, const QString& value);
    void AddTextElement(const QString& name, const QString& value);
    void MaybeAddTextElement(const QString& name, const QString& value);
    void AddLandwoonplaats(const QString& name, const QString& land);
    void MaybeAddBelgianPostcode(const QString& name, const QString& postcode, const QString& land);
    void MaybeAddForeignPostcode(const QString& name, const QString& postcode, const QString& land);

    int FBelcotaxJobID = 0;
    int FInkomstenjaar = 0;
    QString FFileName;
    QString FTaalcode;
    TVerzendingBeginRecord FVerzendingBeginRecord;
    TAangifteBeginRecord FAangifteBeginRecord;
    int FCertificatie = 0;
    QString FCertificatieNaam;
    QString FCertificatieOndernemingsnummer;
    QString FCertificatieStraat;
    QString FCertificatieNummer;
    QString FCertificatiePostcode;
    QString FCertificatieGemeente;

    std::unique_ptr<QXmlStreamWriter> FXml;
    QStringList* FErrors = nullptr;
    QStringList FWarnings;
    // Where the zones being written belong, for the warnings.
    QString FZoneContext;
    int FFicheCount = 0;
    qint64 FControleTotaal_r8011 = 0;
    qint64 FControleTotaal_r8012 = 0;
};
