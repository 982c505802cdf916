#pragma once
// The settings of one outgoing mail server, placed by a settings screen that
// sends mail, with a test mail to check them:
//
//     auto* smtp = new TSMTPSettingsFrame(this);
//     smtp->Init(QStringLiteral("LVS mails"));
//     smtp->LoadSMTPConfig(ini, QStringLiteral("LVSMail"), QStringLiteral("LVS"));
//     ... OK: smtp->ControleVerplichteVelden(QStringLiteral("bij de mailserver"));
//         smtp->SaveSMTPConfig(ini, QStringLiteral("LVSMail"), QStringLiteral("LVS"));
//
// The keys are those of Mailer::LoadSMTPConfig; the password is sealed
// through Secrets together with the caller's password key, so the same key
// must be given for loading. Mail goes out through the framework's mailer:
// STARTTLS, the server's certificate and name always checked.

#include "basescreens_export.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TCustomIniFile;
struct TMailMessage;

class BASESCREENS_EXPORT TSMTPSettingsFrame : public QWidget
{
public:
    explicit TSMTPSettingsFrame(QWidget* parent = nullptr);
    ~TSMTPSettingsFrame() override;

    // Keeps the subject of the frame's own test mail; the labels of the
    // mandatory controls (server and port) become bold.
    void Init(const QString& testSubject);
    void LoadSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey);
    void SaveSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey);
    // Passes when server and port are both empty or both filled; the client
    // error names `location` otherwise.
    void ControleVerplichteVelden(const QString& location);

    // The parts of a test mail; the first two ask the user and raise a
    // client error for an empty or invalid address.
    QString GetSendTo();
    QString GetFrom();
    QString GetBCC() const;
    QString getDisplayName() const;
    // Sends through the server of the frame's boxes and shows "Mail
    // verstuurd"; a failure is the client error "Fout bij versturen mail: ...".
    void SendMail(const TMailMessage& message);

    // The only certificate authorities trusted (a PEM file); empty, the
    // default: the system's.
    void SetCAFile(const QString& file) { FCAFile = file; }

    QLineEdit* EServer() const { return FServer; }
    QLineEdit* EUsername() const { return FUsername; }
    QLineEdit* EPassword() const { return FPassword; }
    QSpinBox* EPoort() const { return FPoort; }
    QLineEdit* EDisplayName() const { return FDisplayName; }
    QLineEdit* EBCC() const { return FBCC; }
    QPushButton* BToonPaswoord() const { return FToonPaswoord; }
    QPushButton* BVerbergPaswoord() const { return FVerbergPaswoord; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    QPushButton* BTestmail() const { return FTestmail; }

private:
    void BLeegmakenClick();
    void BTestmailClick();
    void ShowPassword(bool show);

    QString FTestSubject;
    QString FCAFile;
    QLineEdit* FServer = nullptr;
    QLineEdit* FUsername = nullptr;
    QLineEdit* FPassword = nullptr;
    QSpinBox* FPoort = nullptr;
    QLineEdit* FDisplayName = nullptr;
    QLineEdit* FBCC = nullptr;
    QPushButton* FToonPaswoord = nullptr;
    QPushButton* FVerbergPaswoord = nullptr;
    QPushButton* FLeegmaken = nullptr;
    QPushButton* FTestmail = nullptr;
};
