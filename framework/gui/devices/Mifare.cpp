/*
 * Runs a chip card session against one card source shared by the process: take a card in, ask its
 * id, end the session. TMiFareCard guards that order, since StartCard needs an available source
 * and an active component, and GetCardID needs a started card. The default source raises on both
 * calls, while TMiFareListReader plays ids back from a list and counts the endings.
 */
#include "devices/Mifare.h"

#include "comn/Qumoutils.h"

#include <QFile>

IMiFareReader::~IMiFareReader() = default;

namespace Mifare {

const char* const NotAvailableText = "Er is geen MiFare-kaartlezer beschikbaar op dit platform.";

namespace {

class TNoReader : public IMiFareReader
{
public:
    bool Available() const override { return false; }
    void StartCard() override { Qumoutils::RaiseClientError(QString::fromUtf8(NotAvailableText)); }
    QString CardID() override { Qumoutils::RaiseClientError(QString::fromUtf8(NotAvailableText)); }
    void EndCard(bool) override {}
};

std::shared_ptr<IMiFareReader>& Current()
{
    static std::shared_ptr<IMiFareReader> reader = std::make_shared<TNoReader>();
    return reader;
}

} // namespace

void SetReader(std::shared_ptr<IMiFareReader> reader)
{
    // Null becomes a new TNoReader, since Reader dereferences Current without a test.
    Current() = reader ? std::move(reader) : std::make_shared<TNoReader>();
}

IMiFareReader& Reader()
{
    return *Current();
}

} // namespace Mifare

// --- list reader

TMiFareListReader::TMiFareListReader(QStringList cardIDs)
    : FIDs(std::move(cardIDs))
{
}

std::shared_ptr<TMiFareListReader> TMiFareListReader::FromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Qumoutils::RaiseClientError(QStringLiteral("Het bestand \"%s\" kan niet gelezen worden"), {fileName});
    QStringList ids;
    // Trimming also drops a carriage return, and blank lines are skipped: "A1", "" and " B2 " give
    // the ids A1 and B2.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            ids << line.trimmed();
    return std::make_shared<TMiFareListReader>(ids);
}

void TMiFareListReader::StartCard()
{
    if (FNext >= FIDs.size())
        Qumoutils::RaiseClientError(QStringLiteral("Geen kaart in de lezer."));
    // FNext moves on at once, so an id is served once; with two ids the third StartCard raises.
    FCurrent = FIDs.at(FNext++);
    FInReader = true;
}

QString TMiFareListReader::CardID()
{
    if (!FInReader)
        Qumoutils::RaiseClientError(QStringLiteral("Geen kaart in de lezer."));
    return FCurrent;
}

void TMiFareListReader::EndCard(bool eject)
{
    ++FEnded;
    if (eject)
        ++FEjected;
    FInReader = false;
}

// --- component

TMiFareCard::TMiFareCard() = default;

TMiFareCard::~TMiFareCard()
{
    // Ejects a card whose session is still open. An exception that left a destructor would end the
    // program, hence the catch.
    if (FStarted) {
        try {
            Mifare::Reader().EndCard(true);
        } catch (...) {
            // The card is left in the device; nothing more can be done here.
        }
    }
}

bool TMiFareCard::MiFareAvailable()
{
    return Mifare::Reader().Available();
}

void TMiFareCard::StartCard()
{
    if (!Mifare::Reader().Available())
        Qumoutils::RaiseClientError(QString::fromUtf8(Mifare::NotAvailableText));
    if (!FActive)
        Qumoutils::RaiseClientError(QStringLiteral("De MiFare-kaartlezer is niet actief."));
    // FStarted is set only after the source took the card; if it raises, the destructor has no
    // session to end.
    Mifare::Reader().StartCard();
    FStarted = true;
}

QString TMiFareCard::GetCardID()
{
    if (!FStarted)
        Qumoutils::RaiseClientError(QStringLiteral("Geen kaart in de lezer."));
    return Mifare::Reader().CardID();
}

void TMiFareCard::EndCard(bool eject)
{
    if (!Mifare::Reader().Available())
        return;
    // Cleared before the call, so the destructor does not end the session again when EndCard
    // raises.
    FStarted = false;
    Mifare::Reader().EndCard(eject);
}
