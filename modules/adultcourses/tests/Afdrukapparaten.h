#pragma once
// The printer and the preview window of the print tests: while it lives,
// every print and preview of the report output comes here; it keeps the
// options of each print and the PDF text of each report.
//
//     TAfdrukApparaten FApparaten;     // a member of the fixture
//     ... the screen prints ...
//     EXPECT_EQ(FApparaten.Dialoog, (QList<bool>{true, false}));
//     EXPECT_TRUE(FApparaten.Voorbeelden.at(0).contains("Vermeulen"));

#include "Pdftext.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TAfdrukApparaten : public TReportDevices
{
public:
    TAfdrukApparaten() : FVorige(Reportoutput::Devices()) { Reportoutput::SetDevices(this); }
    ~TAfdrukApparaten() override { Reportoutput::SetDevices(FVorige); }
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
