#include "Frasmtpsettings.h"

#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "net/Mailer.h"
#include "rtl/Inifiles.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// Controls with this tag are mandatory.
constexpr auto cTag = "tag";

bool IsEmpty(const QWidget* control)
{
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return spin->value() <= 0;
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().isEmpty();
    return true;
}

} // namespace

TSMTPSettingsFrame::TSMTPSettingsFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(S("SMTPSettingsFrame"));
    auto* form = new QFormLayout;
    const auto edit = [this](const char* name) {
        auto* e = Named<QLineEdit>(S(name), this);
        return e;
    };
    FServer = edit("EServer");
    FServer->setProperty(cTag, 1);
    FUsername = edit("EUsername");
    FPassword = edit("EPassword");
    FPassword->setEchoMode(QLineEdit::Password);
    FPoort = Named<QSpinBox>(S("EPoort"), this);
    FPoort->setRange(0, 65535);
    FPoort->setProperty(cTag, 1);
    FDisplayName = edit("EDisplayName");
    FBCC = edit("EBCC");

    FToonPaswoord = Named<QPushButton>(S("BToonPaswoord"), S("Toon"), this);
    FToonPaswoord->setToolTip(S("Paswoord tonen"));
    FVerbergPaswoord = Named<QPushButton>(S("BVerbergPaswoord"), S("Verberg"), this);
    FVerbergPaswoord->setToolTip(S("Paswoord verbergen"));
    FVerbergPaswoord->hide();
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(FPassword, 1);
    passwordRow->addWidget(FToonPaswoord);
    passwordRow->addWidget(FVerbergPaswoord);

    const auto row = [this, form](const char* caption, QWidget* control, QLayout* layout = nullptr) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(control);
        if (layout)
            form->addRow(label, layout);
        else
            form->addRow(label, control);
    };
    row("SMTP Server", FServer);
    row("Username (email)", FUsername);
    row("Paswoord", FPassword, passwordRow);
    row("Poort", FPoort);
    row("Weergavenaam verzender", FDisplayName);
    row("Elke mail in BCC naar", FBCC);

    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("SMTP settings leegmaken"), this);
    FTestmail = Named<QPushButton>(S("BTestmail"), S("Testmail connectie"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FLeegmaken);
    buttons->addWidget(FTestmail);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(FToonPaswoord, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { ShowPassword(true); }));
    connect(FVerbergPaswoord, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { ShowPassword(false); }));
    connect(FLeegmaken, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BLeegmakenClick(); }));
    connect(FTestmail, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BTestmailClick(); }));
}

TSMTPSettingsFrame::~TSMTPSettingsFrame() = default;

void TSMTPSettingsFrame::Init(const QString& testSubject)
{
    FTestSubject = testSubject;
    for (QLabel* label : findChildren<QLabel*>()) {
        QFont font = label->font();
        font.setBold(label->buddy() && label->buddy()->property(cTag).toInt() == 1);
        label->setFont(font);
    }
}

void TSMTPSettingsFrame::LoadSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey)
{
    if (!ini.SectionExists(section))
        return;
    TSMTPSettings settings;
    Mailer::LoadSMTPConfig(ini, section, passwordKey, settings);
    FServer->setText(settings.Host);
    FUsername->setText(settings.UserName);
    FPassword->setText(settings.Password);
    FPoort->setValue(settings.Port);
    FDisplayName->setText(settings.DisplayName);
    FBCC->setText(settings.Bcc);
}

void TSMTPSettingsFrame::SaveSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey)
{
    TSMTPSettings settings;
    settings.Host = FServer->text();
    settings.UserName = FUsername->text();
    settings.Password = FPassword->text();
    settings.Port = FPoort->value();
    settings.DisplayName = FDisplayName->text();
    settings.Bcc = FBCC->text();
    Mailer::SaveSMTPConfig(ini, section, passwordKey, settings);
}

void TSMTPSettingsFrame::ControleVerplichteVelden(const QString& location)
{
    // In the order of the controls on the frame.
    const QList<QWidget*> mandatory{FServer, FPoort};
    bool allEmpty = true;
    for (const QWidget* control : mandatory)
        allEmpty = allEmpty && IsEmpty(control);
    if (allEmpty)
        return; // no mail server at all is allowed
    for (const QWidget* control : mandatory) {
        const auto* spin = qobject_cast<const QSpinBox*>(control);
        const auto* edit = qobject_cast<const QLineEdit*>(control);
        if ((spin && (spin->text().isEmpty() || spin->value() < 0)) || (edit && edit->text().isEmpty()))
            Qumoutils::RaiseClientError(S("Kijk de verplichte velden na %s"), {location});
    }
}

QString TSMTPSettingsFrame::GetSendTo()
{
    const QString address = Qumodlg::InputBox(S("Mail versturen naar"), S("Geef een mailadres in"), QString());
    if (address.isEmpty() || !TQumoEmail::CheckEmail(address).isEmpty())
        Qumoutils::RaiseClientError(S("Ongeldig mailadres: %s"), {address});
    return address;
}

QString TSMTPSettingsFrame::GetFrom()
{
    QString address = FUsername->text();
    if (address.isEmpty())
        address = Qumodlg::InputBox(S("Afzender mailadres"), S("Geef een afzender mailadres in"), QString());
    if (address.isEmpty() || !TQumoEmail::CheckEmail(address).isEmpty())
        Qumoutils::RaiseClientError(S("Ongeldig afzender mailadres: %s"), {address});
    return address;
}

QString TSMTPSettingsFrame::GetBCC() const
{
    return FBCC->text();
}

QString TSMTPSettingsFrame::getDisplayName() const
{
    return FDisplayName->text();
}

void TSMTPSettingsFrame::SendMail(const TMailMessage& message)
{
    TSMTPSettings settings;
    settings.Host = FServer->text();
    settings.Port = FPoort->value();
    settings.Security = TMailSecurity::StartTls;
    if (!FUsername->text().isEmpty()) {
        settings.UserName = FUsername->text();
        settings.Password = FPassword->text();
    }
    settings.SenderAddress = message.From.Address;
    settings.DisplayName = message.From.Name;
    settings.CAFile = FCAFile;
    try {
        TCursorGuard cursor;
        Mailer::SendMail(settings, message);
    } catch (const EMailError& e) {
        Qumoutils::RaiseClientError(e.Message()); // already "Fout bij versturen mail: ..."
    } catch (const std::exception& e) {
        Qumoutils::RaiseClientError(S("Fout bij versturen mail: ") + QString::fromUtf8(e.what()));
    }
    Qumodlg::ShowMessage(S("Mail verstuurd"));
}

void TSMTPSettingsFrame::BLeegmakenClick()
{
    for (QLineEdit* edit : {FServer, FUsername, FPassword, FDisplayName, FBCC})
        edit->clear();
    FPoort->setValue(0);
}

void TSMTPSettingsFrame::BTestmailClick()
{
    TMailMessage message;
    message.To << TMailAddress{GetSendTo(), QString()};
    message.From = TMailAddress{GetFrom(), getDisplayName()};
    for (const QString& address : Mailer::SplitAddressList(GetBCC()))
        message.Bcc << TMailAddress{address, QString()};
    message.Subject = S("Onderwerp %1").arg(FTestSubject);
    message.PlainBody = S("Testmail %1").arg(FTestSubject);
    SendMail(message);
}

void TSMTPSettingsFrame::ShowPassword(bool show)
{
    FPassword->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    FToonPaswoord->setVisible(!show);
    FVerbergPaswoord->setVisible(show);
}
