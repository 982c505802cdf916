/*
 * Holds the account period and article choices that delivery forms share. A form first makes its
 * read-only sets and then the lookup edits bound to them; VolgBoeken ties the sets to the master's
 * main group, and OpenArtikelen reloads the articles for a target group. No state is kept here
 * between calls: the caller passes in its own sets and edits. An id of -1 stands for no choice.
 */
#include "deliveries/Leveringkeuze.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "documents/Documentregels.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cArtikelProvider = "DSPSelArtikel";
constexpr auto cArtikelProvider2 = "DSPSelArtikel2";
constexpr auto cRekeningVergrendeld = "De gekozen rekeningperiode is vergrendeld en kan dus niet gebruikt worden.\n"
                                      "De gekozen selectie wordt leeg gemaakt.";

} // namespace

namespace Leveringkeuze {

// Reads the id through its text, so the field's own number type does not matter. A missing field,
// a null and text that is no whole number all give -1, so callers need no separate checks.
qint64 IdOf(const TDataSet& dataSet, const char* field)
{
    const TField* veld = dataSet.FindField(S(field));
    if (!veld || veld->IsNull())
        return -1;
    bool ok = false;
    const qint64 waarde = veld->AsString().trimmed().toLongLong(&ok);
    return ok ? waarde : -1;
}

TQumoClientDataSet* MaakRekeningen(TQumoDBForm& form)
{
    TQumoClientDataSet* rekeningen = form.CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    rekeningen->SetReadOnly(true);
    rekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"},
                                  {"AC_LOCKED", "Vergrendeld"}});
    };
    return rekeningen;
}

// The first of the pair is the set limited to a target group, the second the set of all articles.
// Both get the same labels and hidden columns, so the lookup looks alike whichever one is in use.
// The second has its target group parameter fixed at -1.
std::pair<TQumoClientDataSet*, TQumoClientDataSet*> MaakArtikelen(TQumoDBForm& form)
{
    const auto artikelLabels = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AR_CODE", "Code"}, {"AR_DESCRIPTION", "Omschrijving"}, {"AG_CODE", "Rubriek"},
                                  {"AR_PRICE", "Prijs"}});
        dataSet.HideFields({"AR_ID", "AR_ARTICLEGROUP_FK"});
    };
    TQumoClientDataSet* doelgroep = form.CreateClientDataSet(S(cArtikelProvider), S("CDSArtikelenDoelgroep"));
    doelgroep->SetReadOnly(true);
    doelgroep->AfterOpen = artikelLabels;
    TQumoClientDataSet* alle = form.CreateClientDataSet(S(cArtikelProvider2), S("CDSArtikelenAlle"));
    alle->SetReadOnly(true);
    alle->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(-1);
    alle->AfterOpen = artikelLabels;
    return {doelgroep, alle};
}

std::pair<TQumoLookupEdit*, QLabel*> RekeningKeuze(QWidget* pagina, TQumoClientDataSet* rekeningen)
{
    auto* rekening = Named<TQumoLookupEdit>(S("LURekeningperiode"), pagina);
    rekening->SetLookupDataSet(rekeningen, S("AC_ID"), S("AC_CODE"));
    rekening->SetRecordForm(S("TfRekeningForm"));
    auto* omschrijving = Named<QLabel>(S("LBRekeningperiode"), pagina);
    return {rekening, omschrijving};
}

// The edit starts on the full article set; OpenArtikelen binds it to the other one when the
// dossier asks for that.
std::pair<TQumoLookupEdit*, QLabel*> ArtikelKeuze(QWidget* pagina, TQumoClientDataSet* alle)
{
    auto* artikel = Named<TQumoLookupEdit>(S("LUArtikel"), pagina);
    artikel->SetLookupDataSet(alle, S("AR_ID"), S("AR_CODE"));
    artikel->SetRecordForm(S("TfArtikelForm"));
    auto* omschrijving = Named<QLabel>(S("LBArtikel"), pagina);
    return {artikel, omschrijving};
}

// The target group set is used only when an open dossier has a row with "+" in the flag. A closed
// or empty dossier, or one without the field, falls back to all articles.
TQumoClientDataSet* Artikelen(TQumoClientDataSet* dossier, TQumoClientDataSet* doelgroep, TQumoClientDataSet* alle)
{
    if (dossier->Active() && !dossier->IsEmpty() && dossier->FindField(S("DS_USETARGETGROUPAR"))
        && dossier->FieldByName(S("DS_USETARGETGROUPAR"))->AsString().trimmed() == QLatin1String("+"))
        return doelgroep;
    return alle;
}

void OpenArtikelen(TQumoLookupEdit* artikel, TQumoClientDataSet* artikelen, TQumoClientDataSet* alle,
                   qint64 doelgroepA)
{
    // The old choice is cleared first, because its article may not occur in the newly read set.
    // The parameter is set between close and open so that the open uses it, and the edit is bound
    // last, to a set that already holds its rows.
    artikel->SetLookupID(-1);
    artikelen->Close();
    artikelen->ParamByName(S("DB_TARGETGROUPA_FK"))->SetValue(artikelen == alle ? -1 : doelgroepA);
    artikelen->Open();
    artikel->SetLookupDataSet(artikelen, S("AR_ID"), S("AR_CODE"));
}

void ToonArtikel(TQumoLookupEdit* artikel, QLabel* omschrijving, TQumoClientDataSet* artikelen)
{
    const qint64 id = artikel->GetLookupID();
    // LocateID also moves the set to the chosen article, which is why the description can be read
    // straight from the current row. No choice, a closed set or an unknown id empties the label.
    omschrijving->setText(id != -1 && artikelen->Active() && artikelen->LocateID(id, S("AR_ID"))
                              ? artikelen->FieldByName(S("AR_DESCRIPTION"))->AsString()
                              : QString());
}

void RekeningGekozen(TQumoLookupEdit* rekening, QLabel* omschrijving, TQumoClientDataSet* rekeningen)
{
    const qint64 id = rekening->GetLookupID();
    const bool gevonden = id != -1 && rekeningen->LocateID(id, S("AC_ID"));
    omschrijving->setText(gevonden ? rekeningen->FieldByName(S("AC_DESCRIPTION"))->AsString() : QString());
    // The row found above is still current, so this tests the lock of the chosen period itself. An
    // unlocked period, or none, ends here without a message.
    if (!gevonden || rekeningen->FieldByName(S("AC_LOCKED"))->AsString().trimmed() != QLatin1String("+"))
        return;
    Qumodlg::ShowMessage(S(cRekeningVergrendeld));
    rekening->SetLookupID(-1);
    rekening->setFocus();
}

void VolgBoeken(TQumoDBForm& form, TDataSource* master, TQumoClientDataSet* rekeningen,
                TQumoClientDataSet* doelgroep, TQumoClientDataSet* alle, TQumoLookupEdit* rekening,
                const QLineEdit* schooljaar)
{
    // Without a master, or without a source that has MG_ID, a null source is passed on.
    TDataSource* hoofdgroep = master ? form.FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {rekeningen, doelgroep, alle});
    if (TQumoForm* browse = form.GetMasterBrowserForm())
        browse->SetGroup(form.Group());
    // The school year is read from the edit once, at the moment of this call.
    Rekeningperiodes::VolgSchooljaar(*rekeningen, rekening, schooljaar->text());
}

// True means the type is refused and the user has already been told, so the caller only has to
// stop. Types other than O, V and D give false without a message.
bool NogNietBeschikbaar(const QString& typeIden)
{
    const char* tekst = typeIden == QLatin1String("O")   ? "Nog niet beschikbaar mbt CVO"
                        : typeIden == QLatin1String("V") ? "Nog niet beschikbaar mbt VWO"
                        : typeIden == QLatin1String("D") ? "Nog niet beschikbaar mbt DKO"
                                                         : nullptr;
    if (!tekst)
        return false;
    Qumodlg::ShowMessage(S(tekst));
    return true;
}

bool Afgesloten(TQumoClientDataSet& slot, qint64 boek, const QLineEdit* jaar, const QLineEdit* maand)
{
    const Documentregels::Afsluiting laatste = Boekafsluiting::VanBoek(slot, boek);
    // Year and month become one month count, so the comparison also holds across a new year. With
    // a last closing of 2024/3 (24291), 2024/3 counts as closed, 2024/4 (24292) as open and
    // 2023/12 (24288) as closed. Text that is no number counts as 0.
    return jaar->text().toInt() * 12 + maand->text().toInt() <= laatste.Jaar * 12 + laatste.Maand;
}

} // namespace Leveringkeuze
