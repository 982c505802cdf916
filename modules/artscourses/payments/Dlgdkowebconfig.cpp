/*
 * Puts the mail server settings on a tab of the website configuration and moves them between the
 * configuration and the screen. The frame loads and saves the whole section; the password is then
 * handled once more here, XOR-encoded with FSleutel. A change of key must therefore come before
 * ConfigToScreen, and saving must use the key the website has.
 */
#include "Dlgdkowebconfig.h"

#include "Frasmtpsettings.h"
#include "Xorencoding.h"
#include "Newparts.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cWachtwoord = "smtpPassword";
constexpr auto cSleutelSetting = "Wachtwoordsleutel";

} // namespace

TDKOWebConfigDialog::TDKOWebConfigDialog(QWidget* parent) : TWebsiteConfigForm(parent)
{
    SetCaption(S("DKO Webconfiguratie"));
    auto* paginas = Named<QTabWidget>(S("PCPaginas"), this);
    FSMTP = Named<TSMTPSettingsFrame>(S("FRSMTPLesverplaatsing"), paginas);
    FSMTP->Init(S("Test connectie lesverplaatsing mail"));
    paginas->addTab(FSMTP, S("Lesverplaatsing"));
    PageLayout()->addWidget(paginas);
    resize(640, 480);
}

std::unique_ptr<TEXtraWebsiteData> TDKOWebConfigDialog::CreateExtraData()
{
    return std::make_unique<TWebDKOExtraData>();
}

void TDKOWebConfigDialog::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TWebsiteConfigForm::DoRestoreQumoFormSettings(ini, section);
    // A missing or empty setting leaves the key as it is: the default, or the one given by
    // SetSleutel.
    const QString sleutel = ini.ReadString(section, S(cSleutelSetting), QString());
    if (!sleutel.isEmpty())
        FSleutel = sleutel;
}

QString TDKOWebConfigDialog::EncodeerWachtwoord(const QString& sleutel, const QString& wachtwoord)
{
    // No password is stored as an empty value, which DecodeerWachtwoord gives back as empty
    // without decoding.
    if (wachtwoord.isEmpty())
        return QString();
    return Xorencoding::XorEncode(sleutel.toUtf8(), wachtwoord.toUtf8());
}

QString TDKOWebConfigDialog::DecodeerWachtwoord(const QString& sleutel, const QString& opgeslagen)
{
    if (opgeslagen.isEmpty())
        return QString();
    try {
        return QString::fromUtf8(Xorencoding::XorDecode(sleutel.toUtf8(), opgeslagen));
    } catch (const std::exception&) {
        // Not a value of this form: the user types the password again.
        return QString();
    }
}

void TDKOWebConfigDialog::ConfigToScreen(TCustomIniFile& ini)
{
    // The frame loads first, so that the password text set after it is the one that stays on the
    // screen.
    FSMTP->LoadSMTPConfig(ini, S(Sectie), FSleutel);
    // The website decodes the password itself: it is kept in the form it reads.
    FSMTP->EPassword()->setText(DecodeerWachtwoord(FSleutel, ini.ReadString(S(Sectie), S(cWachtwoord), QString())));
}

void TDKOWebConfigDialog::ScreenToConfig(TCustomIniFile& ini)
{
    FSMTP->SaveSMTPConfig(ini, S(Sectie), FSleutel);
    // Written after the frame has saved, so this encoded form is what remains under the key.
    ini.WriteString(S(Sectie), S(cWachtwoord), EncodeerWachtwoord(FSleutel, FSMTP->EPassword()->text()));
}

void TDKOWebConfigDialog::CheckOK()
{
    FSMTP->ControleVerplichteVelden(S("(Lesverplaatsing - SMTP settings)"));
}
