#pragma once
// The printer, the preview window and the export folder of the print
// tests: while it lives, every print and preview of the report output comes
// here (it keeps the options of each print and the PDF text of each
// report) and the print manager exports into a folder of its own.
//
//     TAfdrukApparaten FApparaten;     // a member of the fixture
//     FApparaten.StartPrintManager();  // in its SetUp
//     ... the screen prints ...
//     EXPECT_EQ(FApparaten.Dialoog, (QList<bool>{true, false}));
//     EXPECT_TRUE(FApparaten.Voorbeelden.at(0).contains("Vermeulen"));

#include "Pdftext.h"
#include "report/Appqumoglue.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TAfdrukApparaten : public TReportDevices
{
public:
    TAfdrukApparaten() : FVorige(Reportoutput::Devices()) { Reportoutput::SetDevices(this); }
    ~TAfdrukApparaten() override
    {
        if (TPrintManager* manager = Printmanager::PrintManager())
            manager->SetExportDir(QString());
        Reportoutput::SetDevices(FVorige);
    }
    TAfdrukApparaten(const TAfdrukApparaten&) = delete;
    TAfdrukApparaten& operator=(const TAfdrukApparaten&) = delete;

    bool Print(const TPreparedReport& report, const TPrintOptions& options) override
    {
        Dialoog << options.ShowPrinterSetup;
        Afgedrukt << Tekst(report);
        return true;
    }
    QWidget* Preview(const TPreparedReport& report, QWidget*) override
    {
        Voorbeelden << Tekst(report);
        return nullptr;
    }
    // The print manager made (once the test's settings folder is set: from
    // the fixture's SetUp) with the export folder of this object.
    void StartPrintManager()
    {
        Appqumoglue::MaybeInitAppPrint();
        Printmanager::PrintManager()->SetExportDir(ExportMap());
    }
    // The export folder, a file in it and the files it holds by name.
    QString ExportMap() const { return FDir.filePath(QStringLiteral("export")); }
    QString Export(const QString& naam) const { return QDir(ExportMap()).filePath(naam); }
    QStringList Exports() const { return QDir(ExportMap()).entryList(QDir::Files, QDir::Name); }

    QString DefaultPrinterName() const override { return QStringLiteral("Testprinter"); }
    QStringList PrinterNames() const override { return {QStringLiteral("Testprinter")}; }

    // Per print: whether the printer dialog was asked for.
    QList<bool> Dialoog;
    QStringList Afgedrukt;
    QStringList Voorbeelden;

private:
    QString Tekst(const TPreparedReport& report)
    {
        const QString file = FDir.filePath(QStringLiteral("r%1.pdf").arg(++FTeller));
        Preparedreport::ExportToPDF(report, file);
        return Pdftext::Text(file);
    }

    TReportDevices* FVorige = nullptr;
    QTemporaryDir FDir;
    int FTeller = 0;
};
