#pragma once
// One mail template on a settings screen: content type, subject, message
// with merge fields from the catalogue (Basescreenstypes.h) and the
// always-BCC switch, exchanged with a TMailConfig the caller owns, and a
// test mail through the screen's mail-server frame:
//
//     auto* mail = new TMailSettingsFrame(this);
//     mail->Init(QStringLiteral("Mail aan ouders"), cMailFieldsInterventie, QStringLiteral("LVS"), smtpFrame);
//     mail->LoadMailConfig(&config);
//     ... OK: mail->SaveMailConfig(&config);

#include "Basescreenstypes.h"
#include "basescreens_export.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TSMTPSettingsFrame;

class BASESCREENS_EXPORT TMailSettingsFrame : public QWidget
{
public:
    explicit TMailSettingsFrame(QWidget* parent = nullptr);
    ~TMailSettingsFrame() override;

    // The title above the frame, the merge fields offered (in ordinal
    // order), the test subject and the mail-server frame of the test mail.
    void Init(const QString& title, TMailFieldsSet fields, const QString& testSubject,
              TSMTPSettingsFrame* smtpFrame);
    // Nothing happens without a template.
    void LoadMailConfig(const TMailConfig* config);
    // With no type chosen the plain type is chosen first.
    void SaveMailConfig(TMailConfig* config);

    // The subject or the message of the test mail: every merge field of the
    // catalogue, in any letter case, replaced by its description.
    static QString ReplaceMergeFields(QString text);

    QLabel* LTitel() const { return FTitel; }
    QListWidget* LBVelden() const { return FVelden; }
    QComboBox* CBMailType() const { return FMailType; }
    QLineEdit* EOnderwerp() const { return FOnderwerp; }
    QPlainTextEdit* MBericht() const { return FBericht; }
    QCheckBox* CBMailInBCC() const { return FMailInBCC; }
    QPushButton* BVeldOnderwerp() const { return FVeldOnderwerp; }
    QPushButton* BVeldBericht() const { return FVeldBericht; }
    QPushButton* BMailLeegmaken() const { return FMailLeegmaken; }
    QPushButton* BTestMail() const { return FTestMail; }

private:
    QString ChosenMergeField() const;
    void BTestMailClick();

    QString FTestSubject;
    TSMTPSettingsFrame* FSMTPFrame = nullptr;
    QLabel* FTitel = nullptr;
    QListWidget* FVelden = nullptr;
    QComboBox* FMailType = nullptr;
    QLineEdit* FOnderwerp = nullptr;
    QPlainTextEdit* FBericht = nullptr;
    QCheckBox* FMailInBCC = nullptr;
    QPushButton* FVeldOnderwerp = nullptr;
    QPushButton* FVeldBericht = nullptr;
    QPushButton* FMailLeegmaken = nullptr;
    QPushButton* FTestMail = nullptr;
};
