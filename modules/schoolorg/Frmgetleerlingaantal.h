#pragma once
// The yearly pupil counts sent to the maker of the program: the server
// counts the enrolled pupils per institution and main structure on today's
// date (job 107); the counts go out by the first channel that works (the
// remote service, an HTTPS request, a mail). When none works the user is
// told to fax the printed counts.
//
// The hosts, addresses and the count password are settings (section
// "LeerlingenAantallen" of the settings file) without built-in values:
// "RemoteURL", "HttpURL" (https only), "TellingPwd" (sealed), "MailTo" and
// the mail server as Mailer::LoadSMTPConfig reads it.

#include "widgets/Qumodbform.h"

#include <QStringList>

#include <functional>

class QAction;
class TDataSet;
class TQumoClientDataSet;

class TGetLeerlingAantalForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGetLeerlingAantalForm)
public:
    explicit TGetLeerlingAantalForm(QWidget* parent = nullptr);
    ~TGetLeerlingAantalForm() override;

    // The message text of the rows, in their order.
    static QStringList ComposeText(TDataSet& rows);

    void Ophalen();
    void Doorsturen();

    QAction* AOphalen() const { return FAOphalen; }
    QAction* ADoorsturen() const { return FADoorsturen; }
    TQumoClientDataSet* CDSLLnAantal() const { return FCDSLLnAantal; }
    int JobID() const { return FJobID; }
    bool Verstuurd() const { return FVerstuurd; }

    // The three channels in order; each raises when it fails. Tests put
    // their own peers behind them through the settings.
    void SendRemote(const QStringList& text);
    void SendHttp(const QStringList& text);
    void SendMail(const QStringList& text);
    // The texts each attempt sent, for the log and for tests.
    const QList<QStringList>& Attempts() const { return FAttempts; }

protected:
    void InitDataModule() override;
    void GetGlobalParams(QStringList& params) override;

private:
    void UpdateActions();

    TQumoClientDataSet* FCDSLLnAantal = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FADoorsturen = nullptr;
    int FJobID = -1;
    bool FVerstuurd = false;
    QList<QStringList> FAttempts;
};
