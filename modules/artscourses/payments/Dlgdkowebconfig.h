#pragma once
// "DKO Webconfiguratie": the arts-school page of the configuration of the
// school's arts-school website (website kind 4): the mail server the
// website sends its lesson-move mails through (section "lesverplaatsing").
// The website reads the password with the key both share; the key is this
// dialog's setting "Wachtwoordsleutel", never written by the program, so
// one installation and its website keep the same one.

#include "Frmwebsiteconfig.h"

class TSMTPSettingsFrame;
class QTabWidget;

// The arts-school website keeps nothing beside its configuration.
class TWebDKOExtraData : public TEXtraWebsiteData
{
};

class TDKOWebConfigDialog : public TWebsiteConfigForm
{
    QUMO_FORM_CLASS(TDKOWebConfigDialog)
public:
    // The key the website decodes the stored password with, when the
    // setting gives none.
    static constexpr auto StandaardSleutel = "dk";
    static constexpr auto Sectie = "lesverplaatsing";

    explicit TDKOWebConfigDialog(QWidget* parent = nullptr);

    TSMTPSettingsFrame* SMTPFrame() const { return FSMTP; }
    const QString& Sleutel() const { return FSleutel; }
    void SetSleutel(const QString& sleutel) { FSleutel = sleutel; }

    void ConfigToScreen(TCustomIniFile& ini) override;
    void ScreenToConfig(TCustomIniFile& ini) override;
    void CheckOK() override;

    // The stored form of a password under a key, and back ("" for a value
    // that is no such form).
    static QString EncodeerWachtwoord(const QString& sleutel, const QString& wachtwoord);
    static QString DecodeerWachtwoord(const QString& sleutel, const QString& opgeslagen);

protected:
    std::unique_ptr<TEXtraWebsiteData> CreateExtraData() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TSMTPSettingsFrame* FSMTP = nullptr;
    QString FSleutel = QString::fromLatin1(StandaardSleutel);
};
