// The ID-card module's one ordered registration and the rules its screens
// apply: times as "hh:nn", the day fields' captions, the group numbers and
// mask, and when the check of the registrations may run.

#include "Kaartregels.h"
#include "Regbadges.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "comn/Qumoutils.h"
#include "widgets/Formmanager.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Flattens a row to one string so a failed comparison shows it readably. The nine parts are joined
// with bars, and an empty field leaves two bars side by side, as in row 3, which has no top menu.
// MenuPath contains bars of its own, so the result is fit for comparing but can't be split back
// into fields. The last part is F for a plain form and M otherwise.
QString Rij(const Regbadges::TRegistratie& r)
{
    return QStringList{QString::number(r.Nummer), S(r.ClassName), S(r.Caption), S(r.TopMenu), S(r.Group),
                       S(r.TabCaption), S(r.DefaultBrowser), S(r.MenuPath), r.PlainForm ? S("F") : S("M")}
        .join(QLatin1Char('|'));
}

TEST(Regbadges, TheNineteenRowsInTheirOrder)
{
    QStringList rijen;
    for (const Regbadges::TRegistratie& r : Regbadges::Registraties())
        rijen << Rij(r);
    // Comparing the whole list at once pins the number of rows, their order and each field
    // together. Adding, moving or rewording a registration therefore means editing this list in
    // the same way, including the running number at the front of each row.
    EXPECT_EQ(rijen,
              (QStringList{
                  S("1|TCardReaderPerISForm|Struc Keuzelijsten Kaartlezers per instelling|Schoolstructuur|Structuur|"
                    "Kaartlezers|TISKeuzelijstenForm|Keuzelijsten|Kaartlezers|M"),
                  S("2|TTijdsvensterform|Afw Keuzelijsten Tijdsvensters|Leerlingen|Registraties|Tijdvensters|"
                    "TAfwRegistratiesBrowseInstForm|&Afwezigheden|Registraties|Tijdvensters|M"),
                  S("3|TKlasTijdsvensterForm|LL Afwezigheden Registraties Tijdsvenster toekennen aan klas||Registraties|"
                    "Tijdsvenster aan klas toekennen|TAfwRegistratiesBrowseInstForm||M"),
                  S("4|TBrowseLeerlingCardReaderDataForm|LL Tijdsregistraties bekijken|Leerlingen|Leerling|"
                    "Aanwezigheidsregistraties|TAfwBrowseInstellingenForm|&Afwezigheden|Registraties|Tijdsregistraties "
                    "bekijken|M"),
                  S("5|TBrowseLeerlingTimeDataForm|LL Tijdsregistraties bekijken per leerling|Leerlingen|Leerling|"
                    "Tijdsregistraties|TAfwConsultBrowseLeerlingenForm|&Afwezigheden|Registraties|Tijdsregistraties per "
                    "leerling|M"),
                  S("6|TAanwezigPrikkingForm|LL Afwezigheden tijdsregistraties|Leerlingen|Leerlingen|Tijdregistraties|"
                    "TAfwIngaveBrowseInstForm|&Afwezigheden|Registraties|Tijdsregistraties omzetten|M"),
                  S("7|TBrowsePersCardReaderDataForm|PS Tijdsregistraties bekijken per instelling|Personeel|Personeel|"
                    "Tijdsregistraties|TPSBrowseInstellingenForm|&Tijdsregistraties|Tijdsregistraties bekijken|M"),
                  S("8|TBrowsePersTimeDataForm|PS Tijdsregistraties bekijken per personeelslid|Personeel|Personeel|"
                    "Tijdsregistraties|TPersoneelPerInstellingForm|&Tijdsregistraties|Tijdsregistraties per "
                    "personeelslid|M"),
                  S("9|TTelaatRegistratieForm|LL Afwezigheden Telaat Registratie|Leerlingen|Leerlingen|Registratie "
                    "telaat||&Afwezigheden|&Ingave afwezigheden|Registratie Telaat|M"),
                  S("10|TLeerlingIDCardForm|LL Steekkaart Identiteitskaart inlezen||leerling|Identiteitskaart lezen|"
                    "TLeerlingOverzichtForm||M"),
                  S("11|TLeerlingCardDefForm|LL Steekkaart Beheer ID kaarten||Leerling|Beheer ID kaarten|||M"),
                  S("12|TSearchLLIDCardForm|Zoeken Leerling Identiteitskaart inlezen||leerling|Identiteitskaart lezen|"
                    "TLeerlingOverzichtForm||M"),
                  S("13|TSearchLLCardDefForm|Zoeken Leerling Beheer ID kaarten||Leerling|Beheer ID kaarten|||M"),
                  S("14|TPersoneelIDCardForm|PS Steekkaart Identiteitskaart inlezen||Personeel|Identiteitskaart "
                    "lezen|||M"),
                  S("15|TPersoneelCardDefForm|PS Steekkaart Beheer ID kaarten||Personeel|Beheer ID kaarten|||M"),
                  S("16|TSelTijdsvensterform|LL Afwezigheden ingave tijdsregistraties selecteer een tijdvenster||||||M"),
                  S("17|TBeheerCarddataForm|Extra Beheer tijdsregistraties||Structuur|Beheer tijdsregistraties||"
                    "E&xtra|&Onderhoud server|&Beheer tijdsregistraties|F"),
                  S("18|TDKOLeerlingIDCardForm|DKO LL Steekkaart Identiteitskaart inlezen||DKO Leerlingen|"
                    "Identiteitskaart lezen|TDKOLeerlingenForm||M"),
                  S("19|TVWOIDCardForm|VWO Steekkaart Identiteitskaart inlezen|||Identiteitskaart lezen|||M"),
              }));
}

// Only the registration test uses this fixture, because it loads the module and works with the
// form manager. The other tests call static tables and functions and need no such setup, so they
// use plain TEST.
class RegbadgesTest : public TModuleTest
{
protected:
    RegbadgesTest() : TModuleTest("RegbadgesTest") {}
};

// Follows one life of the registration: load, inspect, initialize a second time, finalize once,
// then create forms. The steps depend on each other, since the counts expected below assume that
// loading has initialized the module exactly once.
TEST_F(RegbadgesTest, TheModuleRegistersItsScreensInTheTablesOrderOnce)
{
    LoadModule("badges");
    QStringList defs;
    // The form manager may also hold definitions of other modules, so only those marked "badges"
    // are collected. They are kept in the manager's own order, which has to equal the table's
    // order.
    for (TQumoFormDef* def : FormManager().FormDefs())
        if (def->Module == S("badges"))
            defs << def->ClassName() + S("|") + def->TopMenu + S("|") + def->MenuPath;
    // A screen without a menu entry ends in two bars, as both TopMenu and MenuPath are empty.
    // TBeheerCarddataForm also shows two bars after its name, but there only TopMenu is empty and
    // the menu path follows.
    EXPECT_EQ(defs,
              (QStringList{S("TCardReaderPerISForm|Schoolstructuur|Keuzelijsten|Kaartlezers"),
                           S("TTijdsvensterform|Leerlingen|&Afwezigheden|Registraties|Tijdvensters"),
                           S("TKlasTijdsvensterForm||"),
                           S("TBrowseLeerlingCardReaderDataForm|Leerlingen|&Afwezigheden|Registraties|Tijdsregistraties "
                             "bekijken"),
                           S("TBrowseLeerlingTimeDataForm|Leerlingen|&Afwezigheden|Registraties|Tijdsregistraties per "
                             "leerling"),
                           S("TAanwezigPrikkingForm|Leerlingen|&Afwezigheden|Registraties|Tijdsregistraties omzetten"),
                           S("TBrowsePersCardReaderDataForm|Personeel|&Tijdsregistraties|Tijdsregistraties bekijken"),
                           S("TBrowsePersTimeDataForm|Personeel|&Tijdsregistraties|Tijdsregistraties per personeelslid"),
                           S("TTelaatRegistratieForm|Leerlingen|&Afwezigheden|&Ingave afwezigheden|Registratie Telaat"),
                           S("TLeerlingIDCardForm||"),
                           S("TLeerlingCardDefForm||"),
                           S("TSearchLLIDCardForm||"),
                           S("TSearchLLCardDefForm||"),
                           S("TPersoneelIDCardForm||"),
                           S("TPersoneelCardDefForm||"),
                           S("TSelTijdsvensterform||"),
                           S("TBeheerCarddataForm||E&xtra|&Onderhoud server|&Beheer tijdsregistraties"),
                           S("TDKOLeerlingIDCardForm||"),
                           S("TVWOIDCardForm||")}));
    // Row 17 is the one row marked F in the table, and this checks that the mark arrives in the
    // form manager as the form kind.
    EXPECT_EQ(FormManager().FindFormDef(S("TBeheerCarddataForm"))->Kind, TQumoFormKind::fkForm);
    EXPECT_EQ(Regbadges::InitializationCount(), 1);
    // A repeated call must raise the counter from 1 to 2 without adding definitions: the count
    // below stays at 19, not 38.
    Regbadges::Initialize(FormManager());
    EXPECT_EQ(Regbadges::InitializationCount(), 2);
    int count = 0;
    for (TQumoFormDef* def : FormManager().FormDefs())
        count += def->Module == S("badges") ? 1 : 0;
    EXPECT_EQ(count, 19);
    // Balances the extra Initialize above. The definitions must survive this single call, because
    // the loop below still looks them up and creates forms from them.
    Regbadges::Finalize();
    // Each screen carries the caption, group and tab caption of its row.
    for (const char* klasse : {"TCardReaderPerISForm", "TTijdsvensterform", "TAanwezigPrikkingForm",
                               "TSearchLLCardDefForm", "TBrowseLeerlingTimeDataForm", "TDKOLeerlingIDCardForm",
                               "TSearchLLIDCardForm", "TPersoneelIDCardForm", "TVWOIDCardForm"}) {
        // The lookup result is used directly, so the names in the list have to be registered class
        // names. The unique_ptr deletes each form at the end of its pass, before the next one is
        // created.
        std::unique_ptr<TQumoForm> form(FormManager().FindFormDef(S(klasse))->FormClass.Create(nullptr));
        // The table is searched by class name, so the expected texts come from the row itself and
        // are not repeated here.
        for (const Regbadges::TRegistratie& r : Regbadges::Registraties())
            if (S(r.ClassName) == S(klasse)) {
                EXPECT_EQ(form->Caption(), S(r.Caption));
                EXPECT_EQ(form->Group(), S(r.Group));
                EXPECT_EQ(form->TabCaption(), S(r.TabCaption));
                // The default browser is read through TQumoDBForm, so a class added to the list
                // must derive from it. TBeheerCarddataForm, the plain form, is not in the list.
                EXPECT_EQ(dynamic_cast<TQumoDBForm*>(form.get())->DefaultBrowserForm(), S(r.DefaultBrowser));
            }
    }
}

TEST(Kaartregels, TimesAreShownAndTypedAsHoursAndMinutes)
{
    // A time without a date is stored on 30 December 1899, day zero of the Delphi date type, so
    // 08:25 becomes that day at 8:25.
    EXPECT_EQ(Kaartregels::TijdWaarde(S("08:25")), QVariant(QDateTime(QDate(1899, 12, 30), QTime(8, 25))));
    EXPECT_EQ(Kaartregels::TijdWaarde(S(" 8:05")), QVariant(QDateTime(QDate(1899, 12, 30), QTime(8, 5))));
    // An untouched mask and an empty string both mean that no time was entered. They give a null
    // value and not midnight or an error.
    EXPECT_TRUE(Kaartregels::TijdWaarde(S("  :  ")).isNull());
    EXPECT_TRUE(Kaartregels::TijdWaarde(QString()).isNull());
    // The three inputs fail for different reasons: an hour out of range, a minute out of range,
    // and letters in place of digits.
    for (const char* fout : {"25:00", "08:61", "ab:cd"}) {
        try {
            Kaartregels::TijdWaarde(S(fout));
            // Reached only when no exception was thrown, which would otherwise let a wrongly
            // accepted time pass unnoticed.
            ADD_FAILURE() << fout;
        } catch (const EQumoError& e) {
            // The message quotes the text as it was typed.
            EXPECT_EQ(e.Message(), S("'%1' is geen geldige tijd").arg(S(fout)));
        }
    }
    EXPECT_EQ(Kaartregels::TijdTekst(QDateTime(QDate(1899, 12, 30), QTime(13, 5))), S("13:05"));
    // A null value is shown as an empty string, not as the blank mask "  :  ".
    EXPECT_EQ(Kaartregels::TijdTekst(QVariant()), QString());
    // What the job receives of a masked edit.
    const struct
    {
        const char* Getypt;
        // The result is always five characters wide in these cases. Hours are padded on the left,
        // so "8:05" becomes " 8:05", while minutes are padded on the right, so "12:3" becomes
        // "12:3 " and is not turned into 12:03.
        const char* Tekst;
    } maskers[] = {{"", "  :  "}, {":", "  :  "}, {"8:05", " 8:05"}, {"08:05", "08:05"}, {"12:3", "12:3 "}};
    for (const auto& m : maskers)
        EXPECT_EQ(Kaartregels::MaskTekst(S(m.Getypt)), S(m.Tekst)) << m.Getypt;
}

TEST(Kaartregels, TheThirtyDayFieldsWithTheirCaptions)
{
    const QList<Kaartregels::TDagVeld>& velden = Kaartregels::DagVelden();
    // Five days, two halves of the day and three moments give 30 fields. This is an ASSERT because
    // the indexes below, up to 29, would be out of range in a shorter list.
    ASSERT_EQ(velden.size(), 30);
    const auto rij = [](const Kaartregels::TDagVeld& v) { return v.Veld + S("|") + v.GridCaption + S("|") + v.Label; };
    EXPECT_EQ(rij(velden.at(0)), S("TV_D1VMSTARTSCAN|Ma VM Vanaf|D1VM Vanaf"));
    EXPECT_EQ(rij(velden.at(1)), S("TV_D1VMSTARTLES|Ma VM Start|D1VM Start"));
    EXPECT_EQ(rij(velden.at(5)), S("TV_D1NMEINDELES|Ma NM Einde|D1NM Einde"));
    // The samples fit an order of day, then half, then moment: the index is (day - 1) * 6, plus 3
    // for NM, plus 0, 1 or 2 for STARTSCAN, STARTLES or EINDELES. Day 3 NM STARTSCAN gives 12 + 3
    // + 0 = 15, and day 5 NM EINDELES gives 24 + 3 + 2 = 29.
    EXPECT_EQ(rij(velden.at(15)), S("TV_D3NMSTARTSCAN|Wo NM Vanaf|D3NM Vanaf"));
    EXPECT_EQ(rij(velden.at(29)), S("TV_D5NMEINDELES|Vr NM Einde|D5NM Einde"));
    EXPECT_EQ(Kaartregels::TypeFilter(1), S("TV_TYPE = 1"));
    EXPECT_EQ(Kaartregels::KlasFilter(true), S("KL_TIJDSVENSTER_FK is not null"));
    // Without the restriction the filter is an empty string, not a condition that is true for
    // every row.
    EXPECT_EQ(Kaartregels::KlasFilter(false), QString());
}

TEST(Kaartregels, GroupNumbersAndTheirMask)
{
    const struct
    {
        const char* Code;
        // Surrounding spaces and letter case don't matter, and the number may have more than one
        // digit. A different prefix, a missing number or a non-digit after the prefix gives 99,
        // which keeps it apart from the valid group 0.
        int Nummer;
    } codes[] = {{"GROEP0", 0}, {" GROEP9 ", 9}, {"GROEP12", 12}, {"groep3", 3}, {"GROEPX", 99}, {"LEZER1", 99}, {"GROEP", 99}};
    for (const auto& c : codes)
        EXPECT_EQ(Kaartregels::GroepNummer(S(c.Code)), c.Nummer) << c.Code;
    // Position i in the list sets bit i, so groups 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(Kaartregels::GroepMasker({true, false, true}), 5);
    // Group 9 alone gives 2 to the power 9, which is 512.
    EXPECT_EQ(Kaartregels::GroepMasker({false, false, false, false, false, false, false, false, false, true}), 512);
    EXPECT_EQ(Kaartregels::GroepCode(7), S("GROEP7"));
    // The menu accelerator sign is dropped and the rest, including the slash, stays as it is.
    EXPECT_EQ(Kaartregels::GroepTekst(S("&Aanwezigheden / te laat")), S("Aanwezigheden / te laat"));
}

TEST(Kaartregels, TheCheckNeedsItsChoicesAndInTypedModeAllThreeTimes)
{
    // Unfilled times are given as the blank mask, the form MaskTekst returns for an empty edit,
    // and not as empty strings.
    const QStringList leeg = {S("  :  "), S("  :  "), S("  :  ")};
    const QStringList twee = {S("08:00"), S("08:25"), S("  :  ")};
    const QStringList drie = {S("08:00"), S("08:25"), S("12:00")};
    const struct
    {
        int Instelling;
        bool Code, Datum, KlasVensters;
        QStringList Tijden;
        // The check may run when the institution is not 0, code and date are chosen, and either
        // the class windows are used or all three times are filled in. With class windows the
        // times may stay blank; without them two of the three are not enough. The last three cases
        // each drop one of the basic choices while the rest is complete.
        bool Mogelijk;
    } gevallen[] = {
        {2, true, true, true, leeg, true},   {2, true, true, false, leeg, false}, {2, true, true, false, twee, false},
        {2, true, true, false, drie, true},  {0, true, true, true, leeg, false},  {2, false, true, true, leeg, false},
        {2, true, false, true, drie, false},
    };
    // The rows have no names, so a failure prints all the inputs to show which case it was.
    for (const auto& g : gevallen)
        EXPECT_EQ(Kaartregels::NakijkenMogelijk(g.Instelling, g.Code, g.Datum, g.KlasVensters, g.Tijden), g.Mogelijk)
            << g.Instelling << g.Code << g.Datum << g.KlasVensters << g.Tijden.join(u'|').toStdString();
}

} // namespace
