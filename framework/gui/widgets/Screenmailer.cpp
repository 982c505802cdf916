/*
 * Gives a screen a mass mailer with its hooks filled in, and moves the mail server settings
 * between the settings file and the mailer. LoadSettings and SaveSettings use the same section and
 * password key, so what one writes the other reads back. Create reads the settings once, at the
 * moment the mailer is made.
 */
#include "widgets/Screenmailer.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "net/Massmailer.h"
#include "report/Reportoutput.h"
#include "rtl/Inifiles.h"
#include "widgets/Qumodlg.h"
#include "widgets/Prefpages.h"
#include "widgets/Qumoform.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>

namespace {

// Removes the temporary PDF whatever happens.
struct TRemoveFile
{
    QString FileName;
    ~TRemoveFile() { QFile::remove(FileName); }
};

} // namespace

namespace Screenmailer {

TSMTPSettings LoadSettings()
{
    TSMTPSettings settings;
    const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
    Mailer::LoadSMTPConfig(*ini, Prefpages::MailSection(), Prefpages::MailPasswordKey(), settings);
    return settings;
}

void SaveSettings(const TSMTPSettings& settings)
{
    const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
    Mailer::SaveSMTPConfig(*ini, Prefpages::MailSection(), Prefpages::MailPasswordKey(), settings);
    ini->UpdateFile();
}

std::unique_ptr<TQumoMassMailer> Create(TQumoForm& screen)
{
    auto mailer = std::make_unique<TQumoMassMailer>(LoadSettings());
    mailer->OnShowMessage = [](const QString& text) { Qumodlg::ShowMessage(text); };
    mailer->OnConfirmExample = [](const QString& example, bool, QString&, QStringList&) {
        // Any result but mrYes counts as a refusal.
        return Qumodlg::MessageDlg(QStringLiteral("Voorbeeld mail"),
                                   example + QStringLiteral("\n\nDeze mail versturen?"), mtConfirmation,
                                   TMsgDlgButtons{mbYes, mbNo})
               == mrYes;
    };
    mailer->OnShowResult = [](const QString& title, const QStringList& lines) {
        Qumodlg::ShowMessage(title + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    };
    // The mailer can outlive the screen: the guarded pointer turns null when the screen is
    // deleted, and the hook then gives an empty attachment.
    QPointer<TQumoForm> owner(&screen);
    mailer->OnCreateAttachment = [owner](const QString& reportName, const QString& format, bool embedFonts) {
        if (!owner)
            return QByteArray();
        // The attachment's own choice of embedded fonts, for its export only.
        const bool fonts = Reportoutput::ExportEmbeddedFonts();
        // Puts the earlier choice back on every way out, also when ReportExport throws.
        const auto terug = qScopeGuard([fonts] { Reportoutput::SetExportEmbeddedFonts(fonts); });
        Reportoutput::SetExportEmbeddedFonts(embedFonts);
        const QString base = Qumoutils::GetTempFileName(QString(), QStringLiteral("mail"));
        QFile::remove(base);
        // Declared before the QFile below, so it is destroyed after it: the file is closed by the
        // time it is removed, which Windows requires.
        TRemoveFile pdf{base + QStringLiteral(".pdf")};
        owner->ReportExport(reportName, format.isEmpty() ? QStringLiteral("PDF") : format, pdf.FileName, false);
        QFile file(pdf.FileName);
        // Empty also when the export left no file that can be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    return mailer;
}

} // namespace Screenmailer
