#pragma once
// The Belgian electronic identity card (eID).
//
// Reading a card needs a card reader and the card middleware, which this
// platform does not offer the program. TEIDCardDialog therefore asks the
// process's card source (Eidcard::SetReader); the default source reports
// that no reader is available, and the dialog tells the user so and returns
// false, so the calling screen simply goes on without card data. Tests and
// demonstrations install TEIDFileReader, which serves a card from a JSON
// file, to run the screens' compare-and-update logic.

#include "qumogui_export.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

// The identity part of a card.
class QUMOGUI_EXPORT TEIDID
{
public:
    QString CardNumber;
    QByteArray ChipNumber;
    QDate ValidityStart;
    QDate ValidityEnd;
    QString IssuingMunicipality;
    QString NationalNumber;
    QString Surname;
    QString FirstNames;     // all given names, as on the card
    QString FirstLetterOfThirdGivenName;
    QString Nationality;
    QString BirthPlace;
    QDate BirthDate;
    QString Gender;         // "M", "V" (or "F", "W" as some cards give)
    QString NobleCondition;
    QString DocumentType;   // as text
    int DocumentTypeCode = 0;
    QString SpecialStatus;
    QString Duplicate;
    QString SpecialOrganisation;
    QString MemberOfFamily;

    // The first given name, and the other given names.
    QString GetFirstnamePartOne() const;
    QString GetFirstnamePartTwo() const;
    // The chip number in upper-case hexadecimal.
    QString GetHexCardChipNumber() const;
};

class QUMOGUI_EXPORT TEIDAddress
{
public:
    QString StreetAndNumber;
    QString Zip;
    QString Municipality;
};

// What one read of a card gave.
struct TEIDCardData
{
    bool HaveID = false;
    TEIDID ID;
    bool HaveAddress = false;
    TEIDAddress Address;
    QByteArray Picture; // JPEG as the card holds it; empty when none
};

// A source of cards.
class QUMOGUI_EXPORT IEIDReader
{
public:
    virtual ~IEIDReader();
    virtual bool Available() const = 0;
    // Why no card can be read (for the user) when not available.
    virtual QString UnavailableText() const = 0;
    // Reads the card in the reader; false when there is none (the user is
    // told by the caller). Errors of the card raise.
    virtual bool ReadCard(TEIDCardData& data) = 0;
    // Whether a card sits in the reader now (screens that wait for a card
    // ask it on a timer); never for a source that is not available.
    virtual bool CardPresent() const { return false; }
};

// Serves the card described by a JSON file: an object with "id" (members
// named as the fields of TEIDID, dates "yyyy-mm-dd", "ChipNumber" in
// hexadecimal), "address" (StreetAndNumber, Zip, Municipality) and
// "picture" (a file name relative to the JSON file). An empty file name
// means no card in the reader.
class QUMOGUI_EXPORT TEIDFileReader : public IEIDReader
{
public:
    explicit TEIDFileReader(QString fileName);
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    bool Available() const override { return true; }
    QString UnavailableText() const override { return QString(); }
    bool ReadCard(TEIDCardData& data) override;
    // A card is in the reader while the file name is set and the file exists.
    bool CardPresent() const override;

private:
    QString FFileName;
};

namespace Eidcard {

QUMOGUI_EXPORT extern const char* const NotAvailableText;
QUMOGUI_EXPORT extern const char* const NoCardText;

// The process's card source; nullptr restores the default (none available).
QUMOGUI_EXPORT void SetReader(std::shared_ptr<IEIDReader> reader);
QUMOGUI_EXPORT IEIDReader& Reader();

} // namespace Eidcard

class QUMOGUI_EXPORT TEIDCardDialog
{
public:
    explicit TEIDCardDialog(QWidget* owner = nullptr);
    ~TEIDCardDialog();

    // Reads a card. False when no reader is available or no card was read;
    // the user is told why, and the caller carries on without card data.
    bool Execute();

    bool GetHaveID() const { return FData.HaveID; }
    const TEIDID& GetEID() const { return FData.ID; }
    bool GetHaveAddress() const { return FData.HaveAddress; }
    const TEIDAddress& GETEIDAddress() const { return FData.Address; }
    bool GetHavePicture() const { return !FData.Picture.isEmpty(); }
    // The photo; a null image when the card gave none.
    QImage GetPicture() const;
    const QByteArray& GetPictureData() const { return FData.Picture; }
    // Writes the photo as the card holds it (JPEG); false when there is none
    // or the file cannot be written.
    bool SavePictureToFile(const QString& fileName) const;

private:
    QWidget* FOwner;
    TEIDCardData FData;
};

// A panel that shows the data of a card that was read. A screen that waits
// for cards (a desk where people put their card in) asks CardPresent on a
// timer, and handles a card only while Reading is clear: DoCard reads the
// card in the reader into the frame, ClearCardData forgets it.
class QUMOGUI_EXPORT TBelgIDFrame : public QWidget
{
public:
    explicit TBelgIDFrame(QWidget* parent = nullptr);
    void ShowCard(const TEIDCardData& data);
    void Clear();
    // The lines shown, for screens that copy them.
    QString Text() const;

    // A card in the reader of the process's card source.
    bool CardPresent() const;
    // Set while DoCard reads a card.
    bool Reading() const { return FReading; }
    // Reads the card in the reader and shows it; false when none was read
    // (no reader, no card). Errors of the card raise, the frame then holds
    // no card.
    bool DoCard();
    // Forgets the card read and shows none.
    void ClearCardData();
    bool HaveCard() const { return FData.HaveID; }
    const TEIDCardData& CardData() const { return FData; }
    const TEIDID& EID() const { return FData.ID; }

private:
    QLabel* FText;
    QLabel* FPicture;
    TEIDCardData FData;
    bool FReading = false;
};
