#pragma once
// The configuration of the teachers' website: the print platform to which
// the site exports its users and cards (section "Printing" of the site's
// configuration) and the campuses whose rooms can be reserved (section
// "Reservaties" and the site's detail rows). The configuration is the ini
// text kept with the website on the server.

#include "widgets/Qumoform.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class TMailConfig;
class TMailSettingsFrame;
class TSMTPSettingsFrame;
class QPushButton;
class QRadioButton;
class TCustomIniFile;
class TDataSource;
class TQumoClientDataSet;

// The print platforms a site can export to, in their stored numbers.
enum class TPrintPlatform { onbekend, qumo, canon, ricoh, papercut };

namespace Structuurconst {
QString TypePrinterDesc(TPrintPlatform platform);
bool IsSelectablePrintPlatform(TPrintPlatform platform);
} // namespace Structuurconst

class TLeerkrachtWebConfigDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TLeerkrachtWebConfigDialog)
public:
    explicit TLeerkrachtWebConfigDialog(QWidget* parent = nullptr);
    ~TLeerkrachtWebConfigDialog() override;

    // Reads the website's configuration and detail rows.
    void LoadWebsite(int websiteID);
    int WebsiteID() const { return FWebsiteID; }

    void ConfigToScreen(TCustomIniFile& ini);
    void ScreenToConfig(TCustomIniFile& ini);
    // The reminder mails of the reservations (the website's extra data).
    void ExtraToScreen(TCustomIniFile& ini);
    void ScreenToExtra(TCustomIniFile& ini);
    void TestMail();
    void AddAdres(bool bcc);
    // The checks of OK (client errors), in their order.
    void CheckOK();
    // The checks of the reminder mails, skipped while they are not active.
    void CheckReminders();
    // OK: checks, stores the configuration and the campuses, tells the user the site must restart.
    void OKClick();
    void ClearPrintSettings();
    void AddCampus();
    void RemoveCampus();

    QComboBox* CBPlatform() const { return FCBPlatform; }
    QLineEdit* EPrintUserID() const { return FEPrintUserID; }
    QComboBox* CBVersie() const { return FCBVersie; }
    QComboBox* CBFormaat() const { return FCBFormaat; }
    QComboBox* CBKaartType() const { return FCBKaartType; }
    QComboBox* CBLDAPLogin() const { return FCBLDAPLogin; }
    QComboBox* CBHostLogin() const { return FCBHostLogin; }
    QCheckBox* CKUTF8() const { return FCKUTF8; }
    QRadioButton* RBDecimaal() const { return FRBDecimaal; }
    QRadioButton* RBHexadecimaal() const { return FRBHexadecimaal; }
    QCheckBox* CKO365() const { return FCKO365; }
    QCheckBox* CKAutoExport() const { return FCKAutoExport; }
    QCheckBox* CKStaff() const { return FCKStaff; }
    QCheckBox* CKStaffPrint() const { return FCKStaffPrint; }
    QLineEdit* ELDAPID() const { return FELDAPID; }
    QListWidget* LBExtraCC() const { return FLBExtraCC; }
    QComboBox* CBTenant() const { return FCBTenant; }
    TSMTPSettingsFrame* SMTPFrame() const { return FSMTPFrame; }
    // The six templates in the order of their names (MailNames).
    TMailSettingsFrame* MailFrame(int index) const { return FMailFrames[index]; }
    static const QStringList& MailNames();
    QCheckBox* CKMailActief() const { return FCKMailActief; }
    QLineEdit* EAfzender() const { return FEAfzender; }
    QCheckBox* CKVerzonden() const { return FCKVerzonden; }
    QComboBox* CBVersturenNaar() const { return FCBVersturenNaar; }
    QListWidget* LBCC() const { return FLBCC; }
    QListWidget* LBBCC() const { return FLBBCC; }
    QLineEdit* EReply() const { return FEReply; }
    QPlainTextEdit* EAfsluiter() const { return FEAfsluiter; }
    QLineEdit* ENieuwAdres() const { return FENieuwAdres; }
    TQumoClientDataSet* CDSCampussen() const { return FCDSCampussen; }
    TQumoClientDataSet* CDSGeselecteerd() const { return FCDSGeselecteerd; }

private:
    int FWebsiteID = -1;
    TQumoClientDataSet* FCDSWebsite = nullptr;
    TQumoClientDataSet* FCDSCampussen = nullptr;
    TQumoClientDataSet* FCDSGeselecteerd = nullptr;
    std::unique_ptr<TDataSource> FDSCampussen;
    std::unique_ptr<TDataSource> FDSGeselecteerd;

    QComboBox* FCBPlatform = nullptr;
    QLineEdit* FEPrintUserID = nullptr;
    QComboBox* FCBVersie = nullptr;
    QComboBox* FCBFormaat = nullptr;
    QComboBox* FCBKaartType = nullptr;
    QComboBox* FCBLDAPLogin = nullptr;
    QComboBox* FCBHostLogin = nullptr;
    QCheckBox* FCKUTF8 = nullptr;
    QRadioButton* FRBDecimaal = nullptr;
    QRadioButton* FRBHexadecimaal = nullptr;
    QCheckBox* FCKO365 = nullptr;
    QCheckBox* FCKAutoExport = nullptr;
    QCheckBox* FCKStaff = nullptr;
    QCheckBox* FCKStaffPrint = nullptr;
    QLineEdit* FELDAPID = nullptr;
    QListWidget* FLBExtraCC = nullptr;
    TQumoClientDataSet* FCDSTenants = nullptr;
    TSMTPSettingsFrame* FSMTPFrame = nullptr;
    TMailSettingsFrame* FMailFrames[6] = {};
    QComboBox* FCBTenant = nullptr;
    QCheckBox* FCKMailActief = nullptr;
    QLineEdit* FEAfzender = nullptr;
    QCheckBox* FCKVerzonden = nullptr;
    QComboBox* FCBVersturenNaar = nullptr;
    QListWidget* FLBCC = nullptr;
    QListWidget* FLBBCC = nullptr;
    QLineEdit* FEReply = nullptr;
    QPlainTextEdit* FEAfsluiter = nullptr;
    QLineEdit* FENieuwAdres = nullptr;
};
