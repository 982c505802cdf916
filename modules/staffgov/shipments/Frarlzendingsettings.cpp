/*
 * Edits what a shipment screen does once a shipment was made without errors, through check boxes,
 * a copy count and a mail text that mirror properties of that screen. Load copies the values from
 * the screen into the controls, Save writes them back and Modified compares the two. Each of the
 * three finds out with FormAs which of the two screens it serves and passes it to a template, so
 * both screens must offer the same getters and setters. The mail text is converted on the way: LF
 * line ends in the memo, CR LF in the screen.
 */
#include "Frarlzendingsettings.h"

#include "Frmrlzending.h"
#include "Frmrlzendingsg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TRLZendingSettingsFrame::TRLZendingSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TRLZendingSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* group = Named<QGroupBox>(S("GBNaAanmaak"), S("Na foutloze aanmaak zending"), this);
    auto* box = new QVBoxLayout(group);
    // Adds a box to the group at once, so the order of the calls is the order on the page.
    const auto check = [group, box](const char* name, const QString& text) {
        auto* cb = Named<QCheckBox>(S(name), text, group);
        box->addWidget(cb);
        return cb;
    };
    FCBPrintContents = check("CBPrintContents", S("&Overzicht opgenomen berichten afdrukken"));
    FCBPrintRL = check("CBPrintRL", S("Officiele &layout opgenomen berichten afdrukken"));
    FSECopies = Named<QSpinBox>(S("SECopies"), group);
    // A spin box clamps what it is given: a stored count of 0 shows as 1, and 12 shows as 10.
    FSECopies->setRange(1, 10);
    FSECopies->setValue(1);
    auto* copiesLabel = new QLabel(S("&Aantal exemplaren"), group);
    copiesLabel->setBuddy(FSECopies);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesLabel);
    copiesRow->addWidget(FSECopies);
    copiesRow->addStretch(1);
    box->addLayout(copiesRow);
    FCBMailRL = check("CBMailRL", S("RL's mailen"));
    auto* mailLabel = new QLabel(S("Inhoud mail (%s %s is de naam van het personeelslid)"), group);
    FMMailInhoud = Named<QPlainTextEdit>(S("MMailInhoud"), group);
    FMMailInhoud->setPlainText(S("Beste,\n\nGelieve in bijlage de RL voor %s %s te vinden.\n    "));
    mailLabel->setBuddy(FMMailInhoud);
    box->addWidget(mailLabel);
    box->addWidget(FMMailInhoud, 1);
    FCBSignRl = check("CBSignRl", S("RL versturen voor digitale ondertekening"));
    layout->addWidget(group, 1);
    // The clicked signal comes from the user only; setChecked does not raise it, which is why
    // LoadFrom calls EnableCopies itself.
    connect(FCBPrintRL, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { EnableCopies(); }));
    connect(FCBMailRL, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { EnableCopies(); }));
}

TRLZendingSettingsFrame::~TRLZendingSettingsFrame() = default;

QString TRLZendingSettingsFrame::GetTabCaption()
{
    return S("RL Zending");
}

void TRLZendingSettingsFrame::EnableCopies()
{
    FSECopies->setEnabled(FCBPrintRL->isChecked());
}

QString TRLZendingSettingsFrame::MailText() const
{
    // The memo gives its lines joined by LF, so two lines "a" and "b" leave here as "a", CR LF,
    // "b".
    QString text = FMMailInhoud->toPlainText();
    text.replace(QLatin1Char('\n'), S("\r\n"));
    return text;
}

// Both shipment screens keep the same settings.
template <class F> void TRLZendingSettingsFrame::LoadFrom(F* form)
{
    FCBPrintContents->setChecked(form->PrintContents());
    FCBPrintRL->setChecked(form->PrintRL());
    FSECopies->setValue(form->Copies());
    FCBMailRL->setChecked(form->MailRL());
    QString text = form->MailInhoud();
    // Undoes the conversion of MailText, so that a text nobody touched compares equal again in
    // ModifiedFrom.
    text.replace(S("\r\n"), S("\n"));
    FMMailInhoud->setPlainText(text);
    FCBSignRl->setChecked(form->SignRl());
    EnableCopies();
}

template <class F> void TRLZendingSettingsFrame::SaveTo(F* form)
{
    form->SetPrintContents(FCBPrintContents->isChecked());
    form->SetPrintRL(FCBPrintRL->isChecked());
    form->SetCopies(FSECopies->value());
    form->SetMailRL(FCBMailRL->isChecked());
    form->SetMailInhoud(MailText());
    form->SetSignRl(FCBSignRl->isChecked());
}

// Compares with the live screen and keeps no copy of the loaded values.
template <class F> bool TRLZendingSettingsFrame::ModifiedFrom(F* form)
{
    return FCBPrintContents->isChecked() != form->PrintContents() ||
           FCBPrintRL->isChecked() != form->PrintRL() || FSECopies->value() != form->Copies() ||
           FCBMailRL->isChecked() != form->MailRL() || MailText() != form->MailInhoud() ||
           FCBSignRl->isChecked() != form->SignRl();
}

void TRLZendingSettingsFrame::Load()
{
    TFormSettingsFrame::Load();
    // For a form of neither class only the inherited part runs and the controls keep their initial
    // values.
    if (auto* form = FormAs<TRLZendingForm>())
        LoadFrom(form);
    else if (auto* sg = FormAs<TRLZendingPerSGForm>())
        LoadFrom(sg);
}

void TRLZendingSettingsFrame::Save()
{
    TFormSettingsFrame::Save();
    if (auto* form = FormAs<TRLZendingForm>())
        SaveTo(form);
    else if (auto* sg = FormAs<TRLZendingPerSGForm>())
        SaveTo(sg);
}

bool TRLZendingSettingsFrame::Modified()
{
    if (auto* form = FormAs<TRLZendingForm>())
        return ModifiedFrom(form);
    if (auto* sg = FormAs<TRLZendingPerSGForm>())
        return ModifiedFrom(sg);
    return false;
}
