/*
 * Edits one mail template in widgets and copies it to and from a TMailConfig that the caller
 * passes in. Init fills the field list and the type list and must come before LoadMailConfig,
 * because selecting a type needs its items to exist. The field buttons insert the chosen merge
 * field at the cursor of the subject or the message. The test mail takes its text from the
 * widgets, so unsaved edits are included, and its addresses and sending from the mail-server frame
 * given to Init.
 */
#include "Framailsettings.h"

#include "Basescreensconst.h"
#include "Frasmtpsettings.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "net/Mailer.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMailSettingsFrame::TMailSettingsFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(S("MailSettingsFrame"));
    FTitel = Named<QLabel>(S("LTitel"), this);
    QFont bold = FTitel->font();
    bold.setBold(true);
    FTitel->setFont(bold);

    FVelden = Named<QListWidget>(S("LBVelden"), this);
    FMailType = Named<QComboBox>(S("CBMailType"), this);
    FOnderwerp = Named<QLineEdit>(S("EOnderwerp"), this);
    FBericht = Named<QPlainTextEdit>(S("MBericht"), this);
    FMailInBCC = Named<QCheckBox>(S("CBMailInBCC"), S("Mailadressen altijd in BCC"), this);

    // Takes the caption first and the object name second, the reverse of the order in which Named
    // gets them.
    const auto button = [this](const char* caption, const char* name) {
        auto* b = Named<QPushButton>(S(name), S(caption), this);
        return b;
    };
    FVeldOnderwerp = button("Veld toevoegen aan onderw.", "BVeldOnderwerp");
    FVeldBericht = button("Veld toevoegen aan bericht", "BVeldBericht");
    FMailLeegmaken = button("Mail leegmaken", "BMailLeegmaken");
    FTestMail = button("Test mail", "BTestMail");

    auto* fields = new QVBoxLayout;
    fields->addWidget(new QLabel(S("Velden"), this));
    fields->addWidget(FVelden, 1);
    fields->addWidget(FVeldOnderwerp);
    fields->addWidget(FVeldBericht);

    auto* form = new QFormLayout;
    form->addRow(S("Mailtype"), FMailType);
    form->addRow(S("Onderwerp"), FOnderwerp);
    form->addRow(S("Bericht"), FBericht);
    form->addRow(QString(), FMailInBCC);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FMailLeegmaken);
    buttons->addWidget(FTestMail);
    buttons->addStretch();
    form->addRow(QString(), buttons);

    auto* body = new QHBoxLayout;
    body->addLayout(form, 3);
    body->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitel);
    layout->addLayout(body, 1);

    // QLineEdit::insert puts the field at the cursor and replaces a selection; an empty answer is
    // skipped so that a click without a chosen field doesn't wipe the selected text.
    connect(FVeldOnderwerp, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                const QString field = ChosenMergeField();
                if (!field.isEmpty())
                    FOnderwerp->insert(field);
            }));
    connect(FVeldBericht, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
                const QString field = ChosenMergeField();
                if (!field.isEmpty())
                    FBericht->insertPlainText(field);
            }));
    // Clears the message alone; the subject, type and BCC switch stay as they are.
    connect(FMailLeegmaken, &QPushButton::clicked, this, [this] { FBericht->clear(); });
    connect(FTestMail, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BTestMailClick(); }));
}

TMailSettingsFrame::~TMailSettingsFrame() = default;

void TMailSettingsFrame::Init(const QString& title, TMailFieldsSet fields, const QString& testSubject,
                              TSMTPSettingsFrame* smtpFrame)
{
    FTitel->setText(title);
    FTestSubject = testSubject;
    FSMTPFrame = smtpFrame;
    FVelden->clear();
    for (int i = 0; i < cMailFieldCount; ++i) {
        const auto field = TMailFieldTypes(i);
        if (!Basescreenstypes::Contains(fields, field))
            continue;
        auto* item = new QListWidgetItem(Basescreensconst::MailFieldDescription(field), FVelden);
        // The row number can't serve as the ordinal, because fields outside the set are skipped:
        // with ordinals 0 and 3 offered, row 1 carries 3. ChosenMergeField reads this value back.
        item->setData(Qt::UserRole, i);
    }
    FMailType->clear();
    // The item order must equal the values of TContentType: load, save and test mail cast between
    // the index and the enum without a lookup.
    FMailType->addItem(Basescreenstypes::ContentTypeName(ctTextPlain));
    FMailType->addItem(Basescreenstypes::ContentTypeName(ctTextHTML));
    // No type is selected until a template is loaded or the user picks one; clearing and refilling
    // alone would leave the first item selected.
    FMailType->setCurrentIndex(-1);
}

void TMailSettingsFrame::LoadMailConfig(const TMailConfig* config)
{
    if (!config)
        return;
    FMailType->setCurrentIndex(int(config->ContentType()));
    FOnderwerp->setText(config->Subject());
    FBericht->setPlainText(config->Msg());
    FMailInBCC->setChecked(config->MailInBCC());
}

void TMailSettingsFrame::SaveMailConfig(TMailConfig* config)
{
    // Comes before the null check, so the combo box falls back to plain even when there is no
    // template to write to. It also keeps index -1 out of the cast to TContentType below.
    if (FMailType->currentIndex() < 0)
        FMailType->setCurrentIndex(int(ctTextPlain));
    if (!config)
        return;
    config->SetMsg(FBericht->toPlainText());
    config->SetSubject(FOnderwerp->text());
    config->SetContentType(TContentType(FMailType->currentIndex()));
    config->SetMailInBCC(FMailInBCC->isChecked());
}

QString TMailSettingsFrame::ReplaceMergeFields(QString text)
{
    // Runs over the whole catalogue, not just the fields offered in the list, so a field typed by
    // hand or left from an older text is replaced too.
    for (int i = 0; i < cMailFieldCount; ++i) {
        const auto field = TMailFieldTypes(i);
        text.replace(Basescreenstypes::MergeFieldText(field), Basescreensconst::MailFieldDescription(field),
                     Qt::CaseInsensitive);
    }
    return text;
}

QString TMailSettingsFrame::ChosenMergeField() const
{
    const QListWidgetItem* item = FVelden->currentItem();
    // A Qt list can have a current item that isn't selected, for instance after a deselect; that
    // counts as no choice and gives an empty string.
    if (!item || !item->isSelected())
        return QString();
    return Basescreenstypes::MergeFieldText(TMailFieldTypes(item->data(Qt::UserRole).toInt()));
}

void TMailSettingsFrame::BTestMailClick()
{
    if (!FSMTPFrame)
        Qumoutils::RaiseClientError(S("Fout bij versturen mail: geen mailserver ingesteld"));
    TMailMessage message;
    // Covers just the reading of the addresses, whose errors get the prefix here. SendMail stays
    // outside, otherwise its own prefixed message would get the prefix twice.
    try {
        message.To << TMailAddress{FSMTPFrame->GetSendTo(), QString()};
        message.From = TMailAddress{FSMTPFrame->GetFrom(), FSMTPFrame->getDisplayName()};
        for (const QString& address : Mailer::SplitAddressList(FSMTPFrame->GetBCC()))
            message.Bcc << TMailAddress{address, QString()};
    } catch (const std::exception& e) {
        Qumoutils::RaiseClientError(S("Fout bij versturen mail: ") + QString::fromUtf8(e.what()));
    }
    message.Subject = ReplaceMergeFields(FOnderwerp->text());
    const QString body = ReplaceMergeFields(FBericht->toPlainText());
    // One of the two bodies is filled. With no type chosen the index is -1 and the text goes out
    // as plain, without changing the combo box as SaveMailConfig does.
    if (FMailType->currentIndex() == int(ctTextHTML))
        message.HtmlBody = body;
    else
        message.PlainBody = body;
    FSMTPFrame->SendMail(message); // raises "Fout bij versturen mail: ..." itself
}
