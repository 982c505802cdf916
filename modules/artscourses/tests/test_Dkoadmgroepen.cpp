// The administrative groups of the arts school on the demo school
// (institution 7702): the organised groups of the old decree with their
// end-date check and fees, the follow-up groups and their filters, the
// concordance, the capacities with their filters and the count of pupils
// per capacity (job 453), job 450 and the prints.

#include "Dkoaanbodregels.h"
#include "Frmdkoagconcordantie.h"
#include "Frmdkocapaciteiten.h"
#include "Frmdkovervolgadmgroepen.h"
#include "Frmingadmgroep.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "artscourses/Dkoopleidingsaanbodjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Checks the arts school's groups and capacities, first as pure rules on dates, codes, filters and
// amounts, then on the screens that apply them. The screen tests move the work date across 1
// September 2018, because organised groups stop and capacities begin there. The pupil count fills
// the rows of one job, which are cleaned and made again under the same id, and the wizard uses
// that same count for a single combination. The last tests run the copy job straight on the server
// and open the groups from the institution overview.
constexpr int cKunstacademie = 7702;

// Collects one column in the order of the rows and ends on the first row. A test that needs a
// certain record has to locate it again afterwards.
QStringList Kolom(TDataSet& dataSet, const char* veld)
{
    QStringList waarden;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        waarden << dataSet.FieldByName(S(veld))->AsString();
    dataSet.First();
    return waarden;
}

// Gives the message of the exception that the work throws, or an empty text when it throws none.
// This lets the tables below compare accepted and refused cases in the same way.
QString Fout(const std::function<void()>& werk)
{
    try {
        werk();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

// --- the rules

TEST(Dkoaanbodregels, AnOrganisedGroupEndsWithTheOldDecree)
{
    const QString melding =
        S("Ingerichte adm. groepen worden niet meer gebruikt vanaf schooljaar 2018. Zie ingericht studieaanbod.");
    // The border lies between 31 August 2018, which is accepted, and 1 September 2018, which is
    // refused. An empty date is a group without end and is accepted as well.
    const struct
    {
        QDate Tot;
        bool Goed;
    } cases[] = {{QDate(2018, 8, 31), true}, {QDate(2019, 6, 30), false}, {QDate(), true}, {QDate(2018, 9, 1), false}};
    for (const auto& c : cases)
        EXPECT_EQ(Fout([&] { Dkoaanbodregels::ControleerIngAdmGroep(c.Tot); }), c.Goed ? QString() : melding)
            << c.Tot.toString().toStdString();
    // Both codes that start with 99 allow their fees to be edited; "9A" shows that a single
    // leading 9 is not enough, and an empty code allows nothing.
    for (const auto& [code, bewerkbaar] : {std::pair{"99X", true}, std::pair{"996605", true}, std::pair{"9A", false},
                                           std::pair{"316601", false}, std::pair{"", false}})
        EXPECT_EQ(Dkoaanbodregels::BedragenBewerkbaar(S(code)), bewerkbaar) << code;
}

TEST(Dkoaanbodregels, TheFiltersOfTheGroupScreens)
{
    EXPECT_EQ(Dkoaanbodregels::AdmGroepFilter(S("316"), S("3"), true),
              S("(AG_HOOFDSTRUCTUUR='316') AND (AG_DKODOMEIN='3')"));
    // With the flag off the domain is left out, even though one is given.
    EXPECT_EQ(Dkoaanbodregels::AdmGroepFilter(S("316"), S("3"), false), S("(AG_HOOFDSTRUCTUUR='316')"));
    // A missing part leaves no loose AND behind, and with both parts missing the filter is empty,
    // which filters nothing.
    EXPECT_EQ(Dkoaanbodregels::AdmGroepFilter(QString(), S("3"), true), S("(AG_DKODOMEIN='3')"));
    EXPECT_EQ(Dkoaanbodregels::AdmGroepFilter(QString(), QString(), true), QString());

    // The typed text is put in capitals and searched in four columns. The outer brackets matter:
    // without them the AND of the domain would bind to the last LIKE only, and groups of other
    // domains would come through.
    const QString piano = S("((AG_CODE LIKE '%PIANO%') or (UPPER(AG_OMSCHRIJVING) LIKE '%PIANO%') or "
                            "(UPPER(AG_OPTIEDESCR) LIKE '%PIANO%') or (UPPER(AG_OPTIEONDERVERDELING) LIKE '%PIANO%'))");
    EXPECT_EQ(Dkoaanbodregels::VervolgFilter(S("piano"), S("3")), piano + S(" AND (AG_DOMEINCODE=3)"));
    EXPECT_EQ(Dkoaanbodregels::VervolgFilter(S("piano"), QString()), piano);
    EXPECT_EQ(Dkoaanbodregels::VervolgFilter(QString(), S("1")), S("(AG_DOMEINCODE=1)"));
    EXPECT_EQ(Dkoaanbodregels::VervolgFilter(QString(), QString()), QString());
    // An apostrophe cannot end the text early.
    EXPECT_TRUE(Dkoaanbodregels::VervolgFilter(S("d'art"), QString()).contains(S("'%D''ART%'")));
    // An unknown button gives an empty code, and VervolgFilter then adds no domain condition.
    const std::pair<const char*, const char*> knoppen[] = {{"M", "3"}, {"W", "4"}, {"D", "2"}, {"O", "5"},
                                                           {"B", "1"}, {"X", ""}};
    for (const auto& [knop, code] : knoppen)
        EXPECT_EQ(Dkoaanbodregels::DomeinVanKnop(S(knop)), S(code)) << knop;
    // Each character is a domain of its own: "23" becomes the two codes '2' and '3'.
    EXPECT_EQ(Dkoaanbodregels::DomeinFilter(S("23")), S("(P_CODE IN ('2','3'))"));
}

TEST(Dkoaanbodregels, TheExtraAmountsGoTogetherWithTheirReason)
{
    const QString melding = S("Extra bedrag leerjaar en reden moeten samen ingevuld of samen leeg zijn.");
    // Either all three are filled or all three are empty, and an amount of 0 counts as empty: {0,
    // 0, no reason} passes, while {15, 0, 17403} fails because the reduced amount is missing.
    const struct
    {
        QVariant Volledig;
        QVariant Reductie;
        QVariant Reden;
        bool Goed;
    } cases[] = {{QVariant(), QVariant(), QVariant(), true},
                 {0, 0, QVariant(), true},
                 {15.0, 10.0, 17403, true},
                 {15.0, QVariant(), QVariant(), false},
                 {15.0, 10.0, QVariant(), false},
                 {0, 0, 17403, false},
                 {15.0, 0, 17403, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Fout([&] { Dkoaanbodregels::ControleerExtraBedragen(c.Volledig, c.Reductie, c.Reden); }),
                  c.Goed ? QString() : melding)
            << c.Volledig.toString().toStdString() << " " << c.Reductie.toString().toStdString() << " "
            << c.Reden.toString().toStdString();
    // One of the two ids is enough. Both 0 and -1 count as not filled in, as the two calls below
    // show with -1 on one side.
    EXPECT_EQ(Fout([] { Dkoaanbodregels::ControleerOpleiding(0, 0); }),
              S("Minstens graad of studierichting is verplicht."));
    EXPECT_EQ(Fout([] { Dkoaanbodregels::ControleerOpleiding(-1, 7752); }), QString());
    EXPECT_EQ(Fout([] { Dkoaanbodregels::ControleerOpleiding(7712, -1); }), QString());
    // The title takes up the grade and the option only when they are given, so no empty commas
    // appear; the flag chooses between available and organised years.
    EXPECT_EQ(Dkoaanbodregels::LeerjarenTitel(true, S("Piano"), S("2"), S("Piano")),
              S("Beschikbare leerjaren voor studieaanbod Piano, GR 2, optie Piano"));
    EXPECT_EQ(Dkoaanbodregels::LeerjarenTitel(false, S("Piano"), QString(), QString()),
              S("Ingerichte leerjaren voor studieaanbod Piano"));
    EXPECT_EQ(Dkoaanbodregels::Lestijden(S("1.5")), S("1,5"));
}

TEST(Dkoaanbodregels, ACandidateCodeFitsTheOtherPartsOfTheCombination)
{
    using Dkoaanbodregels::TCombinatie;
    using Dkoaanbodregels::TKandidaatLijst;
    // Option 1, domain 2; learning path 3, grade 4, study direction 5, section 6.
    const TCombinatie opleiding{2, 1, 0, 3, 0, 0};
    // A 0 in the training is a part not chosen yet and excludes nothing: grade 4 fits although the
    // training has none. The parts that are filled must be equal, except the one the list itself
    // is for, so another learning path is fine in the list of learning paths.
    const struct
    {
        TKandidaatLijst Lijst;
        TCombinatie Rij;
        bool Past;
    } cases[] = {
        {TKandidaatLijst::Graden, {2, 1, 4, 3, 5, 6}, true},
        {TKandidaatLijst::Graden, {2, 1, 4, 9, 5, 6}, false}, // another learning path
        {TKandidaatLijst::Graden, {2, 7, 4, 3, 5, 6}, false}, // another option
        {TKandidaatLijst::Graden, {8, 1, 4, 3, 5, 6}, false}, // another domain
        {TKandidaatLijst::Studierichtingen, {2, 1, 4, 3, 5, 6}, true},
        {TKandidaatLijst::Leertrajecten, {2, 1, 4, 9, 5, 6}, true}, // its own attribute is not compared
        {TKandidaatLijst::Secties, {2, 1, 4, 9, 5, 6}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dkoaanbodregels::KandidaatPast(c.Lijst, opleiding, c.Rij), c.Past) << int(c.Lijst);

    // Groups of a training: domain, option, path equal; the others equal or both empty.
    const TCombinatie piano{7703, 7741, 7712, 17401, 7752, 7731};
    EXPECT_TRUE(Dkoaanbodregels::GroepPast(piano, piano));
    TCombinatie zonderSectie = piano;
    // A section on one side only is a difference: 7731 against -1 does not match. When both sides
    // lack it, as in the last check, they do.
    zonderSectie.Sectie = -1;
    EXPECT_FALSE(Dkoaanbodregels::GroepPast(piano, zonderSectie));
    TCombinatie beide = zonderSectie;
    EXPECT_TRUE(Dkoaanbodregels::GroepPast(zonderSectie, beide));
}

TEST(Dkoaanbodregels, HowFullACapacityIs)
{
    // Zero places would mean a division by zero, so 3 pupils on 0 places count as 300 and 0 on 0
    // as 0. Otherwise the result is a whole percentage: 1 of 3 is 33.
    const struct
    {
        qint64 Aantal;
        qint64 Plaatsen;
        qint64 Percentage;
    } cases[] = {{3, 0, 300}, {19, 20, 95}, {20, 20, 100}, {1, 3, 33}, {0, 0, 0}, {0, 12, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Dkoaanbodregels::Percentage(c.Aantal, c.Plaatsen), c.Percentage) << c.Aantal << "/" << c.Plaatsen;
    // Marked from the threshold on, so 95 against 95 counts. A threshold of 0 turns the marking
    // off, even for 300 percent.
    EXPECT_TRUE(Dkoaanbodregels::Gemarkeerd(95, 95));
    EXPECT_FALSE(Dkoaanbodregels::Gemarkeerd(95, 96));
    EXPECT_FALSE(Dkoaanbodregels::Gemarkeerd(300, 0));
    // Without capacities there is nothing to exceed, so the answer is yes. One full capacity is
    // enough for a no: {1, 1} spoils the list although {0, 12} still has room.
    EXPECT_TRUE(Dkoaanbodregels::CapaciteitOK({}));
    EXPECT_TRUE(Dkoaanbodregels::CapaciteitOK({{0, 12}, {11, 12}}));
    EXPECT_FALSE(Dkoaanbodregels::CapaciteitOK({{0, 12}, {1, 1}}));
    EXPECT_EQ(Fout([] { Dkoaanbodregels::ControleerAantal(-1); }), S("Aantal mag niet negatief zijn"));
    EXPECT_EQ(Fout([] { Dkoaanbodregels::ControleerAantal(0); }), QString());
    // The message is empty when the date is accepted. 31 August 2018 is the last day refused, 1
    // September 2018 the first one accepted.
    EXPECT_EQ(Dkoaanbodregels::CapaciteitDatumMelding(QDate(2018, 8, 31)),
              S("Voor capaciteiten moet de werkdatum liggen op of na 01/09/2018"));
    EXPECT_EQ(Dkoaanbodregels::CapaciteitDatumMelding(QDate(2018, 9, 1)), QString());
}

// --- the screens on the demo school

class DkoadmgroepenTest : public TModuleTest
{
protected:
    DkoadmgroepenTest() : TModuleTest("DkoadmgroepenTest") {}

    // The handlers of both job units are registered here, because the screens and the direct calls
    // below run their jobs on this embedded server.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        Dkoopleidingsaanbodjobs::RegisterDkoopleidingsaanbodJobs(FServer.Server());
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    // Lets a form that closed itself really disappear. A deferred delete posted outside a running
    // event loop is not carried out by processEvents, so it is sent explicitly; it runs three
    // rounds because a deletion can post new events.
    static void Verwerk()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Holds the printed reports of one test and is removed together with the fixture object.
    QTemporaryDir FPdfDir;
};

TEST_F(DkoadmgroepenTest, OrganisedGroupsEndWithTheOldDecreeAndKeepTheirOwnFees)
{
    // A group running into the new decree and one of the school's own ("9A").
    Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_GELDIGVAN, AG_GELDIGTOT, "
           "AG_DKODOMEIN_FKP) VALUES (31691, '316691', 'Muziek - tot 2019', 'S', '1990-09-01', '2019-06-30', 7703), "
           "(31692, '9A0001', 'Muziek - eigen groep', 'S', '1990-09-01', '2018-08-31', 7703)"));
    // A date under the old decree, under which the groups in the table are added.
    Adminprefs::WerkDatum() = QDateTime(QDate(2017, 10, 2), QTime(8, 0));
    // Removes the group if the school already has it, so the count of 1 after adding comes from
    // this test.
    Exec(S("DELETE FROM INGADMGROEP WHERE IAG_ADMGROEP_FK = 31601"));
    auto* form = OpenFromMenu<TIngerichteAdmGroepForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Struc Ingerichte administratieve groepen"));

    const QString melding =
        S("Ingerichte adm. groepen worden niet meer gebruikt vanaf schooljaar 2018. Zie ingericht studieaanbod.");
    const struct
    {
        int Groep;
        bool Bewaard;
    } cases[] = {{31601, true}, {31691, false}, {31692, true}};
    for (const auto& c : cases) {
        // Emptied for each case, since the dialogs are compared as a whole list and the message of
        // group 31691 would otherwise count for 31692 too.
        FDialogs.Clear();
        ASSERT_TRUE(form->CDSLijst()->LocateID(c.Groep, S("AG_ID"))) << c.Groep;
        // Moving the cursor from code is followed by an explicit refresh of the actions, so that
        // AAdd is judged on the group just located.
        form->BijwerkenActies();
        Trigger(form, "AAdd");
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INGADMGROEP WHERE IAG_INSTELLING_FK = 7702 AND IAG_ADMGROEP_FK = %1")
                            .arg(c.Groep))
                      .toInt(),
                  c.Bewaard ? 1 : 0)
            << c.Groep;
        EXPECT_EQ(FDialogs.Texts(), c.Bewaard ? QStringList() : QStringList{melding}) << c.Groep;
    }
    EXPECT_EQ(Rows(S("SELECT IAG_VAN, IAG_TOT FROM INGADMGROEP WHERE IAG_ADMGROEP_FK = 31601")),
              QStringList{S("1990-09-01|2018-08-31")});

    // The new-decree piano group has no end: it saves too, once.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 2), QTime(8, 0));

    // The fees only for the school's own groups.
    const struct
    {
        const char* Code;
        bool Bewerkbaar;
    } codes[] = {{"996605", true}, {"9A0001", false}, {"316601", false}};
    for (const auto& c : codes) {
        // "9A0001" can be found only because the loop above added group 31692. The read-only state
        // is that of the current row, so it is read after each move.
        ASSERT_TRUE(form->CDSSelectie()->Locate(S("AG_CODE"), S(c.Code))) << c.Code;
        EXPECT_EQ(!form->CDSSelectie()->FieldByName(S("IAG_BEDRAGNTOFF"))->ReadOnly(), c.Bewerkbaar) << c.Code;
        EXPECT_EQ(!form->CDSSelectie()->FieldByName(S("IAG_BEDRAGREDUCTIENTOFF"))->ReadOnly(), c.Bewerkbaar) << c.Code;
    }

    // The print of the organised groups, for the group's institution.
    QStringList params;
    // Only copies the parameters that the screen has put together; the list itself is left
    // unchanged, so the report runs as it would for a user.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = FPdfDir.filePath(S("ingadmgroep.pdf"));
    form->ReportExport(S("Overzicht ingerichte adm. groepen"), S("PDF"), pdf, false);
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* t : {"Overzicht ingerichte adm. groepen", "996605", "Muziek - eigen groep"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
}

TEST_F(DkoadmgroepenTest, AGroupNeverFollowsItselfAndTheFiltersTakeBothConditions)
{
    auto* form = OpenFromMenu<TDKOVervolgADMGroepenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO beheer vervolg adm. groepen"));
    ASSERT_TRUE(form->CDSGroepen()->LocateID(31603, S("AG_ID")));
    // The start: group 31603 already has one follow-up, 31601, which must still be there at the
    // end.
    EXPECT_EQ(Kolom(*form->CDSSelectie(), "AG_CODE"), QStringList{S("316601")});

    // Itself: refused; another group: added once.
    ASSERT_TRUE(form->CDSLijst()->LocateID(31603, S("AG_ID")));
    form->BijwerkenActies();
    EXPECT_FALSE(Enabled(form, "AAdd"));
    // Called directly, past the disabled action, to show that the method refuses as well. The
    // query below finds no row from 31603 to itself.
    form->Toevoegen();
    ASSERT_TRUE(form->CDSLijst()->LocateID(31602, S("AG_ID")));
    form->BijwerkenActies();
    Trigger(form, "AAdd");
    // Adding can move the list, so the group is located again before the action is judged; it must
    // now be disabled because this follow-up exists.
    ASSERT_TRUE(form->CDSLijst()->LocateID(31602, S("AG_ID")));
    form->BijwerkenActies();
    EXPECT_FALSE(Enabled(form, "AAdd"));
    EXPECT_EQ(Rows(S("SELECT DAV_TOADMGROEP_FK FROM DKOADMGROEPVERVOLG WHERE DAV_FROMADMGROEP_FK = 31603 "
                     "ORDER BY DAV_TOADMGROEP_FK")),
              (QStringList{S("31601"), S("31602")}));
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // "M" with a text: both conditions; the lists show music groups with it.
    form->DomeinKnop(S("M"))->click();
    Typing::Type(form->EFilterVan(), S("piano"));
    EXPECT_TRUE(form->FilterVan().contains(S("LIKE '%PIANO%'")));
    EXPECT_TRUE(form->FilterVan().endsWith(S(" AND (AG_DOMEINCODE=3)"))) << form->FilterVan().toStdString();
    for (const QString& code : Kolom(*form->CDSGroepen(), "AG_DOMEINCODE"))
        EXPECT_EQ(code, S("3"));
    // The loop above passes on an empty list without checking anything, so there must be at least
    // one group left.
    EXPECT_FALSE(form->CDSGroepen()->IsEmpty());
    // The domain button works on both lists, but the text typed on the left side belongs to that
    // side only.
    EXPECT_EQ(form->FilterNaar(), S("(AG_DOMEINCODE=3)"));
    // A text with an apostrophe filters without error.
    Typing::Type(form->EFilter(), S("d'art"));
    // The text reaches the filter with its apostrophe doubled, so the result is an empty list and
    // not an error.
    EXPECT_TRUE(form->CDSLijst()->IsEmpty());
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();

    // The list of every group's follow-ups.
    const QString pdf = FPdfDir.filePath(S("volg.pdf"));
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    form->ReportExport(S("Lijst volgtijdelijkheid"), S("PDF"), pdf, false);
    // The print is not tied to the group on the screen: -1 is passed in place of a group id, and
    // the text must hold codes of several groups.
    EXPECT_TRUE(params.contains(S("AG_ID=-1"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* t : {"316603", "316311", "316602"})
        EXPECT_TRUE(tekst.contains(S(t))) << t << "\n" << tekst.toStdString();
}

TEST_F(DkoadmgroepenTest, TheConcordanceMapsOldGroupsOntoNewOnes)
{
    auto* form = OpenFromMenu<TDKOAGConcordantieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO administratieve groepen concordantie"));
    // The two columns are read in the same row order, so they can be laid side by side: both old
    // groups map onto the same new one, 316301.
    EXPECT_EQ(Kolom(*form->CDSConcordantie(), "OLDCODE"), (QStringList{S("316199"), S("316601")}));
    EXPECT_EQ(Kolom(*form->CDSConcordantie(), "NEWCODE"), (QStringList{S("316301"), S("316301")}));
}

TEST_F(DkoadmgroepenTest, CapacitiesOnlyUnderTheNewDecreeAndNeverNegative)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2018, 8, 31), QTime(8, 0));
    // Held in a QPointer because the screen may close and delete itself after its message; a plain
    // pointer would then dangle.
    QPointer<TDKOCapaciteitenForm> oud = OpenFromMenu<TDKOCapaciteitenForm>();
    ASSERT_FALSE(oud.isNull());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Voor capaciteiten moet de werkdatum liggen op of na 01/09/2018")});
    Verwerk();
    // Passes both when the form has been deleted and when it has merely left the list of open
    // forms.
    EXPECT_TRUE(oud.isNull() || !FormManager().OpenForms().contains(oud.data()));
    if (oud)
        oud->close();
    Verwerk();
    // The first part left its message in the list, and the next screen must open without any.
    FDialogs.Clear();

    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 10, 2), QTime(8, 0));
    auto* form = OpenFromMenu<TDKOCapaciteitenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Kolom(*form->CDSCapaciteiten(), "DKCA_ID"), (QStringList{S("17401"), S("17402")}));

    ASSERT_TRUE(form->CDSCapaciteiten()->LocateID(17402));
    ASSERT_TRUE(form->EditRecord());
    form->CDSCapaciteiten()->FieldByName(S("DKCA_AANTAL"))->SetValue(-1);
    // The negative number is accepted in the field and refused at the post, so the database still
    // holds 12.
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal mag niet negatief zijn"));
    EXPECT_EQ(Value(S("SELECT DKCA_AANTAL FROM DKOCAPACITEIT WHERE DKCA_ID = 17402")).toInt(), 12);
    // The refused post left the record in edit. It is cancelled before the filters are used, so no
    // unfinished change is carried along.
    form->CancelRecord();

    // No new capacity while filtered; after "Filter leeg maken" again.
    EXPECT_TRUE(form->CanInsert());
    form->FilterLookup(S("Domein"))->SetLookupID(7703);
    EXPECT_EQ(Kolom(*form->CDSCapaciteiten(), "DKCA_ID"), QStringList{S("17401")});
    // Refused while a filter is on; clearing the filter brings back both the insert and the full
    // list.
    EXPECT_FALSE(form->CanInsert());
    form->findChild<QPushButton*>(S("BFilterLeegMaken"))->click();
    EXPECT_EQ(form->FilterLookup(S("Domein"))->GetLookupID(), -1);
    EXPECT_TRUE(form->CanInsert());
    EXPECT_EQ(Kolom(*form->CDSCapaciteiten(), "DKCA_ID"), (QStringList{S("17401"), S("17402")}));
}

TEST_F(DkoadmgroepenTest, TheCountCleansItsOneJobBeforeEveryCount)
{
    auto* form = OpenFromMenu<TDKOAantalLLPerCapaciteitForm>();
    ASSERT_NE(form, nullptr);
    form->EDDatum()->setDate(QDate(2026, 10, 2));
    Trigger(form, "AOphalen");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Kept in a variable because it is needed again after the form has been closed.
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    EXPECT_EQ(Kolom(*form->CDSResultaat(), "DKCA_ID"), (QStringList{S("17401"), S("17402")}));
    // The second capacity has 12 places, so one pupil gives 100 / 12 = 8.33, shown as 8.
    EXPECT_EQ(Kolom(*form->CDSResultaat(), "Percentage"), (QStringList{S("100"), S("8")}));
    EXPECT_FALSE(form->EDDatum()->isEnabled());
    // The first capacity stands at 100 percent, and one full capacity is enough for a no.
    EXPECT_FALSE(form->CapaciteitOK());

    // "Leegmaken", then a second count with the same id: its rows once.
    Trigger(form, "AOphalen");
    EXPECT_FALSE(form->CDSResultaat()->Active());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    // The same action fetches and clears in turn: this third trigger is the second count.
    Trigger(form, "AOphalen");
    EXPECT_EQ(form->JobID(), jobID);
    // Two rows and not four: the rows of the first count are gone although the id is the same.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 453").arg(jobID)).toInt(), 2);

    // Bold from the threshold; 0 marks nothing.
    const struct
    {
        int Drempel;
        qint64 Aantal;
        qint64 Plaatsen;
        bool Vet;
    } cases[] = {{95, 19, 20, true}, {96, 19, 20, false}, {0, 3, 0, false}, {100, 3, 0, true}};
    for (const auto& c : cases) {
        form->SEPercentage()->setValue(c.Drempel);
        EXPECT_EQ(form->Vet(c.Aantal, c.Plaatsen), c.Vet) << c.Drempel;
    }
    form->close();
    Verwerk();
    // Closing the form must clean its job, otherwise the rows would stay behind in JOBDATA.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(DkoadmgroepenTest, TheWizardsCountIsForItsCombination)
{
    // Created by its class name and not from the menu, since the wizard's call sets the date and
    // the combination itself.
    QPointer<TQumoForm> form = FormManager().CreateForm(nullptr, TDKOAantalLLPerCapaciteitForm::StaticClassName());
    auto* telling = dynamic_cast<TDKOAantalLLPerCapaciteitForm*>(form.data());
    ASSERT_NE(telling, nullptr);
    // Dance of institution 7702: the dance capacity only, with room.
    telling->ShowFromWizard(QDate(2026, 10, 2), 50, cKunstacademie, 7702, 7742, -1, -1, -1);
    // The threshold stands at 100 and is locked, so in the wizard only a capacity that is full
    // gets marked.
    EXPECT_EQ(telling->SEPercentage()->value(), 100);
    EXPECT_FALSE(telling->SEPercentage()->isEnabled());
    EXPECT_EQ(telling->EDDatum()->date(), QDate(2026, 10, 2));
    EXPECT_EQ(Kolom(*telling->CDSResultaat(), "DKCA_ID"), QStringList{S("17402")});
    EXPECT_TRUE(telling->CapaciteitOK());
    // Piano: full.
    telling->ShowFromWizard(QDate(2026, 10, 2), 50, cKunstacademie, 7703, 7741, 7712, -1, -1);
    // The second call on the same form replaces the result of the first: only the piano capacity
    // is left.
    EXPECT_EQ(Kolom(*telling->CDSResultaat(), "DKCA_ID"), QStringList{S("17401")});
    EXPECT_FALSE(telling->CapaciteitOK());
    // The test created the form itself, so it also deletes it; the QPointer is null if the form
    // has gone in the meantime.
    delete form.data();
}

TEST_F(DkoadmgroepenTest, Job450CopiesTheSubjectsOfAYearToTheOtherYears)
{
    // The first piano year gets a second subject; the copy gives it and the
    // year's subject group to the second year, which has the first subject
    // already.
    Exec(S("INSERT INTO DKOINGOPLEIDINGSAANBODAGDET (DOD_ID, DOD_DKOINGOPLEIDINGSAANBODAG_FK, DOD_INGVAK_FK, "
           "DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS) VALUES (31491, 17401, 7702, 2, 15000, 1)"));
    auto& conn = *FServer.Connection();
    const QString tekst = Serverjobs::ExecuteJob(conn, Dkoopleidingsaanbodjobs::JobKopieerStudieaanbod, 0,
                                                 Serverjobs::CreateJobData({0, 17401}));
    // The number counts what was really added: the new subject and the subject group. The subject
    // that the second year already had is not counted.
    EXPECT_EQ(tekst, S("2 vakken en vakkengroepen gekopieerd"));
    // Used for both years through %1. The columns leave out DOD_ID and the year itself, which
    // differ by nature, so equal results mean equal contents.
    const QString vanJaar = S("SELECT DOD_INGVAK_FK, DOD_DKOINGVAKKENGROEP_FK, DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS "
                              "FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = %1 "
                              "ORDER BY DOD_INGVAK_FK, DOD_DKOINGVAKKENGROEP_FK");
    EXPECT_EQ(Rows(vanJaar.arg(17402)), Rows(vanJaar.arg(17401)));
    // Checks the copied subject by itself as well, with its lesson periods and flags, so two years
    // that are equally wrong would still be noticed.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = 17402 "
                      "AND DOD_INGVAK_FK = 7702 AND DOD_LESTIJDEN = 15000 AND DOD_FLAGS = 1"))
                  .toInt(),
              1);
    // Again: nothing new.
    EXPECT_EQ(Serverjobs::ExecuteJob(conn, Dkoopleidingsaanbodjobs::JobKopieerStudieaanbod, 0,
                                     Serverjobs::CreateJobData({0, 17401})),
              S("0 vakken en vakkengroepen gekopieerd"));
}

TEST_F(DkoadmgroepenTest, TheInstitutionOverviewOpensTheOrganisedGroups)
{
    // The overview belongs to another module, which has to be loaded before its form can be made
    // by name.
    LoadModule("schoolorg");
    QPointer<TQumoForm> lijst = Mgrdock::NewQumoForm(nullptr, S("TISOrganisatieForm"));
    auto* overzicht = dynamic_cast<TQumoDBForm*>(lijst.data());
    ASSERT_NE(overzicht, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(overzicht->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
    // Filled inside the action below and checked only after it, so it has to live outside the
    // lambda.
    QPointer<TQumoForm> geopend;
    Qumodlg::RunAction([&] { geopend = overzicht->OpenFormLink(S("Ingerichte adm. groepen")); });
    auto* groepen = dynamic_cast<TIngerichteAdmGroepForm*>(geopend.data());
    ASSERT_NE(groepen, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    // The link must pass the institution on: the parameter holds the one that was located in the
    // overview, not just any selection.
    EXPECT_EQ(groepen->CDSSelectie()->ParamByName(S("IS_ID"))->Value().toInt(), cKunstacademie);
    EXPECT_TRUE(Kolom(*groepen->CDSSelectie(), "AG_CODE").contains(S("316601")));
    // The opened form goes first, then the overview it was opened from.
    delete geopend.data();
    delete lijst.data();
}
