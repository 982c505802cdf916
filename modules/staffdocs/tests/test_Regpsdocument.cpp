// The staff-document module's one ordered registration: the 31 rows with
// their kinds (the two link screens and the dialog), the whole table in
// order with stand-in classes, the two wizards the module holds now under
// "Personeel" however often it starts, and the screen of each document
// type.

#include "Psdocforms.h"
#include "Regpsdocument.h"
#include "rtl/Literal.h"

#include "Moduletest.h"

#include <QHash>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stand in the
// namespace of the Qt types. The macros open that namespace when Qt was built inside one and are
// empty otherwise. In the anonymous namespace below they would not be found, and a failed
// comparison would not show readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Joins the rows with a bar between blanks, so the borders between rows can be told from the bars
// inside a menu path.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// Gives the two registration tests a common view of the form manager: the registrations of this
// module turned into text, and replacement classes for its table. Both tests compare complete
// lists, so a row that is missing, doubled or out of place makes them fail.
class RegpsdocumentTest : public TModuleTest
{
protected:
    RegpsdocumentTest() : TModuleTest("RegpsdocumentTest") {}

    // "kind:class|path|top menu" of the module's registrations, in order.
    static QStringList Registered()
    {
        // The rows keep the order in which the form manager lists them; nothing is sorted, because
        // the order is part of what is tested.
        QStringList rows;
        for (TQumoFormDef* def : FormManager().FormDefs()) {
            // Definitions of other modules in the same form manager are passed over, so they
            // cannot disturb the comparison.
            if (def->Module != S("staffdocs"))
                continue;
            // A kind other than link or dialog is reported as "form".
            const char* kind = def->Kind == TQumoFormKind::fkVelmoraLink ? "link"
                               : def->Kind == TQumoFormKind::fkDialog    ? "dialog"
                                                                          : "form";
            // A screen without a menu entry ends in two bars, as in "form:TDocDetailsForm||". The
            // menu path has bars of its own, so a row may hold more than three parts.
            rows << S(kind) + u':' + def->ClassName() + u'|' + def->MenuPath + u'|' + def->TopMenu;
        }
        return rows;
    }

    static QHash<QString, TQumoFormClass> StandIns()
    {
        // Maps each class name of the table to a factory that makes a bare TQumoForm, so the table
        // can be registered without the real screens. Because the names come from the table
        // itself, no row is left without a class.
        QHash<QString, TQumoFormClass> classes;
        for (const Regpsdocument::TRegistratie& row : Regpsdocument::Registraties())
            classes.insert(S(row.ClassName),
                           TQumoFormClass{S(row.ClassName), [](QWidget* owner) { return new TQumoForm(owner); }});
        return classes;
    }
};

TEST_F(RegpsdocumentTest, TheWholeTableIsRegisteredInOrderWithItsLinkScreensAndDialog)
{
    const QList<Regpsdocument::TRegistratie>& rows = Regpsdocument::Registraties();
    // A wrong count ends the test here, before the long comparison below.
    ASSERT_EQ(rows.size(), 31);
    // The row numbers run from 1 without gaps, in table order: row 0 of the list carries number 1.
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].Nummer, i + 1);
    Regpsdocument::RegisterForms(FormManager(), StandIns());
    // Each row with a menu path hangs under this top menu; the rows without one get no suffix.
    const QString p = S("|Personeel");
    EXPECT_EQ(Registered(),
              (QStringList{S("form:TDocumentWizardForm|Documenten|Nieuw document aanmaken") + p,
                           S("form:TDocBrowseInstellingenForm||"),
                           S("form:TDocPerPersoneelForm||"),
                           S("form:TDocumentenPerInstellingForm|Documenten|Overzicht documenten per Instelling") + p,
                           S("form:TDocDetailsForm||"),
                           S("form:TRVAC131AForm||"),
                           S("form:TRVAC131BForm||"),
                           S("form:TDocDetailsC4Form||"),
                           S("form:TRVAC61Form||"),
                           S("form:TRVAC61SVForm||"),
                           S("form:TOvereenkomstForm||"),
                           S("form:TDOOvereenkomstForm||"),
                           S("form:TDienstattestForm||"),
                           S("form:TAL3Form||"),
                           S("form:TAL3BisForm||"),
                           S("form:TPSExternDocumentForm||"),
                           S("form:TPensioenBriefSchoolForm||"),
                           S("form:TUitgesteldeBezoldigingForm||"),
                           S("form:TUitgesteldeBezoldigingHForm||"),
                           S("form:TArbeidsOngevalAangifteForm||"),
                           S("form:TAanvraagZorgkredietForm||"),
                           S("form:TBuSOForm|Documenten|BuSO") + p,
                           S("form:TOnkostenVergoedingPerSchoolForm|Documenten|Onkostenvergoeding per school") + p,
                           S("form:TOnkostenvergoedingPerIMForm|Documenten|Onkostenvergoeding per inrichtende macht")
                               + p,
                           S("link:TDocSignZelfAangemaaktForm|Documenten|Digitaal ondertekenen|Zelf aangemaakt") + p,
                           S("link:TDocSignOpvolgingForm|Documenten|Digitaal ondertekenen|Opvolging") + p,
                           S("form:TOnkostenvergoedingForm||"),
                           S("form:TDocBrowseIMForm||"),
                           S("form:TPersoneelInvulFormulierForm||"),
                           S("dialog:TCodaIMExtraGegevensForm||"),
                           S("form:TDocumentWizardperSGForm|Documenten|Nieuw document per scholengemeenschap "
                             "aanmaken")
                               + p}));
}

TEST_F(RegpsdocumentTest, ThePluginRegistersItsScreensOnceHoweverOftenTheModuleStarts)
{
    // The second load must add nothing. If it registered again, the list below would come out
    // longer than its 31 rows.
    LoadModule("staffdocs");
    LoadModule("staffdocs");
    // Written out in full, so a change to the table has to be made in both tests on purpose.
    const QStringList rows{
        S("form:TDocumentWizardForm|Documenten|Nieuw document aanmaken|Personeel"),
        S("form:TDocBrowseInstellingenForm||"),
        S("form:TDocPerPersoneelForm||"),
        S("form:TDocumentenPerInstellingForm|Documenten|Overzicht documenten per Instelling|Personeel"),
        S("form:TDocDetailsForm||"),
        S("form:TRVAC131AForm||"),
        S("form:TRVAC131BForm||"),
        S("form:TDocDetailsC4Form||"),
        S("form:TRVAC61Form||"),
        S("form:TRVAC61SVForm||"),
        S("form:TOvereenkomstForm||"),
        S("form:TDOOvereenkomstForm||"),
        S("form:TDienstattestForm||"),
        S("form:TAL3Form||"),
        S("form:TAL3BisForm||"),
        S("form:TPSExternDocumentForm||"),
        S("form:TPensioenBriefSchoolForm||"),
        S("form:TUitgesteldeBezoldigingForm||"),
        S("form:TUitgesteldeBezoldigingHForm||"),
        S("form:TArbeidsOngevalAangifteForm||"),
        S("form:TAanvraagZorgkredietForm||"),
        S("form:TBuSOForm|Documenten|BuSO|Personeel"),
        S("form:TOnkostenVergoedingPerSchoolForm|Documenten|Onkostenvergoeding per school|Personeel"),
        S("form:TOnkostenvergoedingPerIMForm|Documenten|Onkostenvergoeding per inrichtende macht|Personeel"),
        S("link:TDocSignZelfAangemaaktForm|Documenten|Digitaal ondertekenen|Zelf aangemaakt|Personeel"),
        S("link:TDocSignOpvolgingForm|Documenten|Digitaal ondertekenen|Opvolging|Personeel"),
        S("form:TOnkostenvergoedingForm||"),
        S("form:TDocBrowseIMForm||"),
        S("form:TPersoneelInvulFormulierForm||"),
        S("dialog:TCodaIMExtraGegevensForm||"),
        S("form:TDocumentWizardperSGForm|Documenten|Nieuw document per scholengemeenschap aanmaken|Personeel")};
    EXPECT_EQ(Registered(), rows);
    EXPECT_EQ(FormManager().ModuleCaption(S("staffdocs")), S("Personeelsdocumenten"));
    // One unload is enough after two loads: no row of the module may remain.
    FormManager().UnloadModule(S("staffdocs"));
    EXPECT_TRUE(Registered().isEmpty());
}

TEST(Psdocforms, EveryDocumentTypeHasItsScreen)
{
    using enum TDocType;
    // The description matters for the interruption agreement, where it chooses between two
    // screens, as the checks after the loop show. An empty form name means that the type has no
    // screen.
    const struct
    {
        TDocType Type;
        const char* Omschrijving;
        const char* Form;
    } cases[] = {
        {dtUnknown, "", ""},
        {dtRVAC131A, "", "TRVAC131AForm"},
        {dtRVAC131B, "", "TRVAC131BForm"},
        {dtRVAC4, "", "TDocDetailsC4Form"},
        {dtRVAC61, "", "TRVAC61Form"},
        {dtRVAC61SV, "", "TRVAC61SVForm"},
        {DtOvereenk, "", "TOvereenkomstForm"},
        {dtDienstatt, "", "TDienstattestForm"},
        {dtAL3, "", "TAL3Form"},
        {dtAL3bis, "", "TAL3bisForm"},
        {dtAONG, "", "TArbeidsOngevalAangifteForm"},
        {dtPensas, "", "TPensioenBriefSchoolForm"},
        {dtPensam, "", "TPensioenBriefSchoolForm"},
        {dtUBH, "", "TUitgesteldeBezoldigingHForm"},
        {dtUB, "", "TUitgesteldeBezoldigingForm"},
        {dtDOOvereenk, "Ouderschapsverlof", "TDOOvereenkomstForm"},
        {dtAONGoud, "", "TArbeidsOngevalAangifteForm"},
        {dtBezoldiging, "", "TPersoneelBezoldigingForm"},
        {dtVisualDoc, "", "TPersoneelInvulFormulierForm"},
        {dtArbeidsOngevalPreventie, "", ""},
    };
    // Ties the table to the number of document types, so a new type fails here until it gets a
    // row.
    ASSERT_EQ(std::size(cases), size_t(DocTypeCount));
    for (const auto& c : cases) {
        // Each row is looked up twice, by its type and by its code in lower case, and both roads
        // must lead to the same screen.
        EXPECT_EQ(Psdocforms::DocTypeToForm(c.Type, S(c.Omschrijving)), S(c.Form)) << int(c.Type);
        // By its code, in any case, the same.
        EXPECT_EQ(Psdocforms::DocCodeToForm(Admtypes::GetDocDescription(c.Type).toLower(), S(c.Omschrijving)),
                  S(c.Form))
            << int(c.Type);
    }
    // Only the exact description makes a care-credit request.
    EXPECT_EQ(Psdocforms::DocTypeToForm(dtDOOvereenk, S("Aanvraag zorgkrediet")), S("TAanvraagZorgkredietForm"));
    // A small first letter is enough to fall back on the ordinary interruption screen, and so is
    // the trailing blank in the next check. The description is compared as it stands, without
    // trimming or folding case.
    EXPECT_EQ(Psdocforms::DocTypeToForm(dtDOOvereenk, S("aanvraag zorgkrediet")), S("TDOOvereenkomstForm"));
    EXPECT_EQ(Psdocforms::DocCodeToForm(S("OVKDO"), S("Aanvraag zorgkrediet ")), S("TDOOvereenkomstForm"));
    // An unknown code gives an empty name and raises no error.
    EXPECT_EQ(Psdocforms::DocCodeToForm(S("ONBEKEND"), QString()), QString());
}

} // namespace
