#pragma once
// Fingerprint scanners: the list of scanners and reading two fingerprint
// templates from one.
//
// The scanner library the program used is not available on this platform:
// HaveScanDLL and LoadScanDLL answer false, the scanner list is empty and
// GetFingerPrints gives false, so screens disable their scan button or
// report that no scanner was found. TFingerScannerFile serves scanners and
// templates from a JSON file for tests.

#include "qumogui_export.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

class QUMOGUI_EXPORT IFingerScanner
{
public:
    virtual ~IFingerScanner();
    virtual bool Available() const = 0;
    // Lines "id=description".
    virtual QStringList Scanners() = 0;
    virtual bool ReadTemplates(const QString& scannerID, QString& template1, QString& template2) = 0;
};

// {"scanners": ["S1=Lezer 1", ...], "templates": {"S1": ["t1", "t2"]}}
class QUMOGUI_EXPORT TFingerScannerFile : public IFingerScanner
{
public:
    explicit TFingerScannerFile(QString fileName);
    bool Available() const override { return true; }
    QStringList Scanners() override;
    bool ReadTemplates(const QString& scannerID, QString& template1, QString& template2) override;

private:
    QString FFileName;
};

namespace Scandllinvk {

QUMOGUI_EXPORT extern const char* const NotAvailableText;

// The process's scanner source; nullptr restores the default (none).
QUMOGUI_EXPORT void SetScanner(std::shared_ptr<IFingerScanner> scanner);

QUMOGUI_EXPORT bool HaveScanDLL();
QUMOGUI_EXPORT bool ScanDLLLoaded();
// Loads the scanner library; false (and nothing loaded) when there is none.
QUMOGUI_EXPORT bool LoadScanDLL(QWidget* applicationWindow = nullptr);
QUMOGUI_EXPORT void UnloadScanDLL();
// Fills list with "id=description" lines of the scanners found.
QUMOGUI_EXPORT void GetScannerList(QStringList& list);
// Reads two templates; false when the scanner gave none.
QUMOGUI_EXPORT bool GetFingerPrints(const QString& scannerID, QString& template1, QString& template2);

} // namespace Scandllinvk
