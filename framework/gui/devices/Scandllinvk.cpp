/*
 * Gives screens a scanner list and pairs of fingerprint templates from one scanner source shared
 * by the process. LoadScanDLL must succeed first: GetScannerList and GetFingerPrints ask the
 * source only while the Loaded flag is set, and SetScanner and UnloadScanDLL clear it.
 * TFingerScannerFile answers from a JSON file, which it reads anew at each call.
 */
#include "devices/Scandllinvk.h"

#include "comn/Qumoutils.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

IFingerScanner::~IFingerScanner() = default;

// --- file double

TFingerScannerFile::TFingerScannerFile(QString fileName)
    : FFileName(std::move(fileName))
{
}

// Only a file that cannot be opened raises; content that is not a JSON object gives an empty
// object, thus no scanners and no templates.
static QJsonObject ReadScannerFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(QStringLiteral("Het bestand \"%s\" kan niet gelezen worden"), {fileName});
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList TFingerScannerFile::Scanners()
{
    QStringList list;
    for (const QJsonValue& v : ReadScannerFile(FFileName).value(QLatin1String("scanners")).toArray())
        list << v.toString();
    return list;
}

bool TFingerScannerFile::ReadTemplates(const QString& scannerID, QString& template1, QString& template2)
{
    const QJsonObject templates = ReadScannerFile(FFileName).value(QLatin1String("templates")).toObject();
    if (!templates.contains(scannerID))
        return false;
    // An entry with fewer than two elements still gives true: at() beyond the end yields an
    // undefined value, which becomes an empty string.
    const QJsonArray pair = templates.value(scannerID).toArray();
    template1 = pair.at(0).toString();
    template2 = pair.at(1).toString();
    return true;
}

namespace Scandllinvk {

const char* const NotAvailableText = "Er is geen vingerafdruklezer beschikbaar op dit platform.";

namespace {

class TNoScanner : public IFingerScanner
{
public:
    bool Available() const override { return false; }
    QStringList Scanners() override { return {}; }
    bool ReadTemplates(const QString&, QString&, QString&) override { return false; }
};

struct TState
{
    std::shared_ptr<IFingerScanner> Scanner = std::make_shared<TNoScanner>();
    bool Loaded = false;
};

TState& State()
{
    static TState state;
    return state;
}

} // namespace

void SetScanner(std::shared_ptr<IFingerScanner> scanner)
{
    State().Scanner = scanner ? std::move(scanner) : std::make_shared<TNoScanner>();
    // A new source must be loaded again before it is used.
    State().Loaded = false;
}

bool HaveScanDLL()
{
    return State().Scanner->Available();
}

bool ScanDLLLoaded()
{
    return State().Loaded;
}

bool LoadScanDLL(QWidget*)
{
    // Loading is no more than remembering that the source is available; a failed load also clears
    // an earlier one.
    State().Loaded = HaveScanDLL();
    return State().Loaded;
}

void UnloadScanDLL()
{
    State().Loaded = false;
}

void GetScannerList(QStringList& list)
{
    list.clear();
    if (State().Loaded)
        list = State().Scanner->Scanners();
}

bool GetFingerPrints(const QString& scannerID, QString& template1, QString& template2)
{
    // Both are emptied first, so the caller's old templates do not survive a false result.
    template1.clear();
    template2.clear();
    if (!State().Loaded)
        return false;
    return State().Scanner->ReadTemplates(scannerID, template1, template2);
}

} // namespace Scandllinvk
