#pragma once
// The mass mailer of a screen: mails that carry a screen's reports go out
// through the program's mail server, and what the mailer shows goes through
// the program's dialogs.
//
//     std::unique_ptr<TQumoMassMailer> mm = Screenmailer::Create(*this);
//     if (!mm->HasDirectMailer(QStringLiteral("Versturen kan enkel via:")))
//         return;
//     mm->StartSending();
//     mm->Addrecipient(adres, voornaam, naam, true);
//     mm->CreateAtt(QStringLiteral("Melding Fiche"), QStringLiteral("PDF"), true, QStringLiteral("pdf"), "x.pdf");
//     mm->ShowExample(false, false);
//     if (mm->ExampleConfirmed())
//         mm->SendMail();
//     mm->StopSending();
//
// The mail server is the one of the preference page "Berichten versturen"
// (Prefpages::MailSection, the keys of Mailer::LoadSMTPConfig); without a
// server the mailer offers no direct channel. The
// example is shown in a question "Deze mail versturen?" (Yes sends); an
// attachment is the screen's report exported to PDF.

#include "qumogui_export.h"
#include "net/Mailer.h"

#include <memory>

class TQumoForm;
class TQumoMassMailer;

namespace Screenmailer {

// The mail server of the settings file; not configured when the section
// has no server.
QUMOGUI_EXPORT TSMTPSettings LoadSettings();
// Writes it (the settings page of the mail server, tests).
QUMOGUI_EXPORT void SaveSettings(const TSMTPSettings& settings);

// A mailer for the screen, its hooks set as the header says.
QUMOGUI_EXPORT std::unique_ptr<TQumoMassMailer> Create(TQumoForm& screen);

} // namespace Screenmailer
