/*
 * Sets up a detail-book browse narrowed to delivery books and carries one quick-entry switch
 * through it. Restoring the form settings fills the switch, saving writes it back, and opening the
 * identification list copies it into that form. The switch lives outside the form object, so
 * instances of both classes share one value.
 */
#include "deliveries/Frmoidenlevdbk.h"
#include "deliveries/Frmoidenlevsc.h"

#include "books/Frmodbk.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cLeveringen = "(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')";
constexpr auto cSectie = "Detailboek";
constexpr auto cSnelingave = "Snelingave";

} // namespace

ToIdenLevDbkForm::ToIdenLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Per identificatie : overzicht detailboeken"),
           S("Leveringen per identificatie"));
    FilterBoeken(S(cLeveringen));
}

TSettingsFrameClass ToIdenLevDbkForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDetailboekPrefsFrame>(S("TDetailboekPrefsFrame"));
}

void ToIdenLevDbkForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    ToDetailboekSelForm::DoCreateLinkForm(form, link);
    // Other link forms fail the cast and are left alone. The list receives the value the switch
    // holds at this moment.
    if (auto* identificaties = dynamic_cast<ToIdenLevSCForm*>(&form))
        identificaties->SetSnelingave(Frmoidenlevdbk::DetailboekSnelingave);
}

void ToIdenLevDbkForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ToDetailboekSelForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(cSectie), S(cSnelingave), Frmoidenlevdbk::DetailboekSnelingave);
}

void ToIdenLevDbkForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    ToDetailboekSelForm::DoRestoreQumoFormSettings(ini, section);
    // The current value doubles as the default, so settings without the key leave the switch as it
    // was.
    Frmoidenlevdbk::DetailboekSnelingave =
        ini.ReadBool(S(cSectie), S(cSnelingave), Frmoidenlevdbk::DetailboekSnelingave);
}

ToIdenLevDbkSCForm::ToIdenLevDbkSCForm(QWidget* parent)
    : ToIdenLevDbkForm(parent)
{
    AddFormLink(S("Identificaties"), S("&Identificaties"), S("ToIdenLevSCForm"), true);
}
