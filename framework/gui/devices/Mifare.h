#pragma once
// MiFare chip cards (pupil and staff cards): reading a card's id in a card
// printer or reader, and ejecting the card.
//
// No MiFare reader driver is available to the program on this platform: the
// default source says so, MiFareAvailable is false (screens disable their
// card buttons) and StartCard raises a client error that says the reader is
// not available. TMiFareListReader serves card ids from a list or a file
// for tests.

#include "qumogui_export.h"

#include <QString>
#include <QStringList>

#include <memory>

class QUMOGUI_EXPORT IMiFareReader
{
public:
    virtual ~IMiFareReader();
    virtual bool Available() const = 0;
    // Takes a card in; raises when none can be read.
    virtual void StartCard() = 0;
    virtual QString CardID() = 0;
    virtual void EndCard(bool eject) = 0;
};

// Serves the ids of a list (or of a text file, one id per line) in turn;
// raises "Geen kaart in de lezer." when they are used up.
class QUMOGUI_EXPORT TMiFareListReader : public IMiFareReader
{
public:
    explicit TMiFareListReader(QStringList cardIDs);
    static std::shared_ptr<TMiFareListReader> FromFile(const QString& fileName);

    bool Available() const override { return true; }
    void StartCard() override;
    QString CardID() override;
    void EndCard(bool eject) override;

    int Ejected() const { return FEjected; }
    int Ended() const { return FEnded; }

private:
    QStringList FIDs;
    int FNext = 0;
    QString FCurrent;
    bool FInReader = false;
    int FEjected = 0;
    int FEnded = 0;
};

namespace Mifare {
QUMOGUI_EXPORT extern const char* const NotAvailableText;
QUMOGUI_EXPORT void SetReader(std::shared_ptr<IMiFareReader> reader);
QUMOGUI_EXPORT IMiFareReader& Reader();
} // namespace Mifare

class QUMOGUI_EXPORT TMiFareCard
{
public:
    TMiFareCard();
    ~TMiFareCard();

    static bool MiFareAvailable();
    bool GetActive() const { return FActive; }
    void SetActive(bool value) { FActive = value; }
    // Takes a card in; raises a client error when no reader is available,
    // the component is not active, or there is no card.
    void StartCard();
    QString GetCardID();
    // Ends the card session; eject puts the card out of the device.
    void EndCard(bool eject);

    // Text the card printer prints on the card (handed to the print options).
    const QString& GetPrinterText() const { return FPrinterText; }
    void SetPrinterText(const QString& value) { FPrinterText = value; }

private:
    bool FActive = false;
    bool FStarted = false;
    QString FPrinterText;
};
