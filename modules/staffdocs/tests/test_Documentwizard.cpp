// The document wizards from their menu entries on the demo school: the
// kinds in their combo box, when "Aanmaken" may be pressed, each kind made
// once by its server job (the job data the server received and the rows it
// made), opening the new document in its screen, the agreement's
// representatives and the service-interruption window, and the community
// wizard's negative source.

#include "Frmdocumentwizard.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"

#include "Embeddedserver.h"
#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "rtl/Inifiles.h"
#include "staffdocs/Psdocumentjobs.h"
#include "Moduletest.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <map>

// GoogleTest looks for PrintTo in the namespace of the printed type. The Qt macros put these
// functions there, also when Qt was built in a namespace of its own, and make failing comparisons
// readable.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int Zonnebloem = 1;
constexpr int SintMichiels = 2;
constexpr int Katrien = 1;
constexpr int Bart = 2;

// A document screen that reads the document's ids, as the detail screens
// do: the wizard fills its parameters from the new document.
class TStandInDocumentForm : public TQumoDBForm
{
public:
    explicit TStandInDocumentForm(QWidget* parent) : TQumoDBForm(parent)
    {
        CDSDocument = CreateClientDataSet(S("DSPPSDocID"), S("CDSDocument"));
        SetMainDataSource(CreateDataSource(CDSDocument));
    }
    TQumoClientDataSet* CDSDocument = nullptr;
};

// The fixture runs the real jobs in an embedded server and records what each of the listed ones
// was sent. A test can therefore compare both sides: the data that left the wizard, and the rows
// that the job made from it.
class DocumentwizardTest : public TModuleTest
{
protected:
    DocumentwizardTest() : TModuleTest("DocumentwizardTest") {}

    void PrepareServer() override { Psdocumentjobs::RegisterPsdocumentJobs(FServer.Server()); }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("staffdocs");
        // What every job of the wizard receives, in order.
        for (int job : {73, 74, 75, 76, 78, 79, 82, 103, 105, 106, 442, 476}) {
            TServerJobHandler handler = FServer.Server().JobHandler(job);
            // The original function is copied out of the handler before it is replaced. The new
            // one holds its own copy, because the handler itself is moved away at the end of the
            // loop body.
            const TServerJobHandler::TExecute execute = handler.Execute;
            handler.Execute = [this, job, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // The data are recorded before the job runs, so a job that fails is still found in
                // the list.
                FJobs.push_back({job, data.toList()});
                return execute(session, jobID, data);
            };
            // Registering under the same number puts the recording handler in place of the
            // original. This works on handlers that PrepareServer registered earlier.
            FServer.Server().RegisterJobHandler(job, std::move(handler));
        }
    }

    // This opens the wizard from its menu entry and fills in the two fields most documents need.
    // Passing -1 leaves a field as the wizard opened it, and null is returned when the wizard did
    // not open.
    template <class T = TDocumentWizardForm>
    T* Wizard(int instelling = Zonnebloem, int personeelslid = Bart)
    {
        auto* wizard = OpenFromMenu<T>();
        if (!wizard)
            return nullptr;
        if (instelling != -1)
            wizard->LUInstelling->SetLookupID(instelling);
        // The staff member comes after the institution, because that field is disabled while no
        // institution has been chosen.
        if (personeelslid != -1)
            wizard->LUPersoneel->SetLookupID(personeelslid);
        return wizard;
    }

    static void Kies(TDocumentWizardForm* wizard, const char* caption)
    {
        const int index = wizard->CBType->findText(S(caption));
        // findText gives -1 for an unknown caption, and selecting -1 would just clear the choice.
        // The assertion stops this helper with the caption in its message; the calling test itself
        // runs on.
        ASSERT_GE(index, 0) << caption;
        wizard->CBType->setCurrentIndex(index);
    }

    // Presses "Aanmaken", which must be enabled.
    void Aanmaken(TDocumentWizardForm* wizard)
    {
        // In Qt, clicking a disabled button does nothing. Without this check a test would fail
        // later, on a missing document, with no hint of the cause.
        ASSERT_TRUE(wizard->BAanmaken->isEnabled());
        wizard->BAanmaken->click();
    }

    // The assigned slots of the last job's data, "index=value".
    QStringList LaatsteJob(int job) const
    {
        EXPECT_FALSE(FJobs.empty());
        if (FJobs.empty())
            return {};
        // The job number is compared as well, so a test notices when the wizard has sent its data
        // to another job.
        EXPECT_EQ(FJobs.back().first, job);
        QStringList slotsOf;
        const QVariantList& data = FJobs.back().second;
        // Empty slots are skipped, but the others keep their own number. A list may thus go from
        // "4=" to "6=", and its positions then no longer equal the slot numbers. Unsigned chars go
        // through toInt, since Qt would otherwise turn them into the character with that code.
        for (int i = 0; i < data.size(); ++i)
            if (data.at(i).isValid())
                slotsOf << QString::number(i) + u'='
                               + (data.at(i).typeId() == QMetaType::UChar ? QString::number(data.at(i).toInt())
                                                                           : data.at(i).toString());
        return slotsOf;
    }

    // The document made: its description, staff member and type code.
    QStringList Document(qint64 docID)
    {
        // The columns come back as one text joined by "|", with an empty place for a missing
        // value. An AL3bis without a staff member gives "1|AL3bis||9|AL3Bis".
        return Rows(S("SELECT DC_INSTELLING_FK, DC_OMSCHRIJVING, PU_PERSONEEL_FK, PU_DOCTYPE, PU_DOCCODE "
                      "FROM INSTELLINGDOCUMENT JOIN PERSONEELDOCUMENT ON PU_DOCUMENT_FK = DC_ID WHERE DC_ID = %1")
                        .arg(docID));
    }

    QString Link(qint64 docID)
    {
        // The detail tables refer to the staff document and not to the institution document whose
        // id the wizard gives. This finds the first from the second.
        return Value(S("SELECT PU_ID FROM PERSONEELDOCUMENT WHERE PU_DOCUMENT_FK = %1").arg(docID)).toString();
    }

    // The codes of the rows the dataset shows.
    static QStringList Codes(TDataSet* dataSet)
    {
        QStringList codes;
        // The walk changes the current row of a dataset that belongs to the wizard. The tests
        // choose their type after calling this, not before.
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            codes << dataSet->FieldByName(S("P_CODE"))->AsString();
        return codes;
    }

    static QStringList Kinds(TDocumentWizardForm* wizard)
    {
        QStringList kinds;
        for (int i = 0; i < wizard->CBType->count(); ++i)
            kinds << wizard->CBType->itemText(i);
        return kinds;
    }

    // The number and data of each recorded job are kept in order of arrival. The tests look mostly
    // at the last one, and use the length to see that nothing was sent.
    std::vector<std::pair<int, QVariantList>> FJobs;
};

TEST_F(DocumentwizardTest, TheComboOffersTheFifteenKindsAlphabetically)
{
    auto* wizard = Wizard(-1, -1);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->DocTypes().Count(), 15);
    const QStringList kinds = Kinds(wizard);
    // The whole list is compared in order, so a kind that is added, renamed or sorted differently
    // shows up here.
    EXPECT_EQ(kinds,
              (QStringList{S("AL3"),
                           S("AL3bis"),
                           S("Dienstattest"),
                           S("Overeenkomst"),
                           S("Overeenkomst dienstonderbreking"),
                           S("Pensioenaanvraag - Brief aan Inrichtende macht"),
                           S("Pensioenaanvraag - Brief ministerie"),
                           S("RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren"),
                           S("RVA C131B - Verklaring van arbeid als leerkracht"),
                           S("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs"),
                           S("RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking"),
                           S("RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische "
                             "bijstand of ouderschapsverlof"),
                           S("Uitgestelde bezoldiging"),
                           S("Uitgestelde bezoldiging - hoofdambt in school"),
                           S("Verklaring arbeidsongeval")}));
    // The drop-down has room for as many lines as there are kinds, so the full choice can be seen
    // without scrolling.
    EXPECT_EQ(wizard->CBType->maxVisibleItems(), 15);
    // Nothing is preselected: no kind, and -1 for the institution. The validity date is filled in,
    // and returns as slot 4 of the job data in the tests below.
    EXPECT_EQ(wizard->CBType->currentIndex(), -1);
    EXPECT_EQ(wizard->SourceID(), -1);
    EXPECT_EQ(wizard->EDDatum->Date(), QDate(2026, 12, 17));
    // Without an institution nobody can be chosen.
    EXPECT_FALSE(wizard->LUPersoneel->isEnabled());
    wizard->LUInstelling->SetLookupID(Zonnebloem);
    EXPECT_TRUE(wizard->LUPersoneel->isEnabled());
    // Choosing the institution both enables the field and loads the people it can offer.
    EXPECT_TRUE(wizard->CDSPersoneel->Locate(S("PS_ID"), Bart));
}

// Each kind is tried without and with a staff member, and then without a date. The kinds that stay
// disabled are completed afterwards with the inputs of their own page.
TEST_F(DocumentwizardTest, AanmakenIsEnabledPerKind)
{
    auto* wizard = Wizard(Zonnebloem, -1);
    ASSERT_NE(wizard, nullptr);
    // The two flags give the expected state of "Aanmaken" before and after a staff member is
    // chosen. They apply while the page of the kind still has its initial inputs.
    const struct
    {
        const char* Kind;
        bool ZonderPersoneelslid;
        bool MetPersoneelslid;
    } cases[] = {
        {"AL3", true, true},
        {"AL3bis", true, true},
        {"RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren", false, true},
        {"RVA C131B - Verklaring van arbeid als leerkracht", false, true},
        {"Uitgestelde bezoldiging", false, true},
        {"Uitgestelde bezoldiging - hoofdambt in school", false, true},
        // These need their page's inputs as well.
        {"RVA C4 - Bewijs van werkloosheid-arbeidsbewijs", false, false},
        {"RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking", false, false},
        {"Verklaring arbeidsongeval", false, false},
        {"Pensioenaanvraag - Brief aan Inrichtende macht", false, false},
        {"Dienstattest", false, false},
        {"Overeenkomst", false, false},
        {"Overeenkomst dienstonderbreking", false, false},
        // Never.
        {"Pensioenaanvraag - Brief ministerie", false, false},
    };
    for (const auto& c : cases) {
        // The previous pass ended with Bart chosen, so the field is cleared first. Otherwise the
        // first check of the next kind would already have a staff member.
        wizard->LUPersoneel->SetLookupID(-1);
        Kies(wizard, c.Kind);
        EXPECT_EQ(wizard->BAanmaken->isEnabled(), c.ZonderPersoneelslid) << c.Kind;
        wizard->LUPersoneel->SetLookupID(Bart);
        EXPECT_EQ(wizard->BAanmaken->isEnabled(), c.MetPersoneelslid) << c.Kind;
        // A cleared validity date disables every kind.
        wizard->EDDatum->SetDate(QDate());
        EXPECT_FALSE(wizard->BAanmaken->isEnabled()) << c.Kind;
        // The date is put back for the next kind and for the checks after the loop, which also
        // rely on Bart having stayed chosen.
        wizard->EDDatum->SetDate(QDate(2026, 12, 17));
    }
    // The page inputs complete them.
    Kies(wizard, "RVA C4 - Bewijs van werkloosheid-arbeidsbewijs");
    // One of the radio buttons is enough for the C4; no signer has been chosen at this point.
    wizard->RBDepartement->setChecked(true);
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    Kies(wizard, "RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking");
    wizard->EDBeginLBO->SetDate(QDate(2027, 1, 1));
    // An interruption needs both its dates. With the begin date alone the button stays disabled.
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->EDEindeLBO->SetDate(QDate(2027, 6, 30));
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    Kies(wizard, "Verklaring arbeidsongeval");
    wizard->EDDatumOngeval->SetDate(QDate(2026, 12, 15));
    // The date of the accident is sufficient. Its time may be left empty.
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    Kies(wizard, "Pensioenaanvraag - Brief aan Inrichtende macht");
    wizard->EDPensioenVanaf->SetDate(QDate(2027, 9, 1));
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    Kies(wizard, "Dienstattest");
    wizard->CBGeenDetails->setChecked(true);
    // With this box ticked the certificate gives no periods, so no dates are asked.
    EXPECT_TRUE(wizard->BAanmaken->isEnabled());
    // Unticked again, the certificate runs to 31/12/2999 and needs its start.
    wizard->CBGeenDetails->setChecked(false);
    EXPECT_EQ(wizard->EDTotEnMet->Date(), QDate(2999, 12, 31));
    // The end date has been filled in, but the start is still empty, and that disables the button
    // again.
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    Kies(wizard, "Pensioenaanvraag - Brief ministerie");
    // The ministry letter can be chosen and has its own page, yet "Aanmaken" stays disabled even
    // with the institution, Bart and the date filled in.
    EXPECT_EQ(wizard->PCDetails->currentWidget(), wizard->TSPensioenMinisterie);
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
}

// Four kinds are made one after another in the same wizard. Each is followed from the slots of its
// job to the detail rows, which the job fills from Bart's assignment.
TEST_F(DocumentwizardTest, TheUnemploymentFormsTakeTheStaffMembersAssignments)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren");
    Aanmaken(wizard);
    const qint64 c131a = wizard->DocID();
    // The first five slots have the same meaning for the jobs in this file: source, document id,
    // type number, staff member and validity date. Here that is institution 1, type 1 and Bart,
    // who is 2.
    EXPECT_EQ(LaatsteJob(74), S("0=1|1=%1|2=1|3=2|4=2026-12-17").arg(c131a).split(u'|'));
    // Seven slots are sent although five are filled. The last two are empty and therefore do not
    // show in the list above.
    EXPECT_EQ(FJobs.back().second.size(), 7);
    // The order matters: first the notice about the replacement of these forms, then the message
    // that the document was made.
    EXPECT_EQ(FDialogs.Texts(),
              (QStringList{S("Ter info: Vanaf heden worden documenten C131A en C131B vervangen door een RL16."),
                           S("Het document RVAC131A werd met succes aangemaakt.")}));
    EXPECT_EQ(Document(c131a),
              (QStringList{S("1|RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren|2|1|RVAC131A")}));
    // The demo gives Bart one assignment, which fills the first set of columns. The empty RVA_Q2
    // at the end shows that no second set was filled.
    EXPECT_EQ(Rows(S("SELECT RVA_DATUMOPMAAK, RVA_AANVANGSDATUM1, RVA_Q1, RVA_S1, RVA_FUNCTIE1, RVA_Q2 FROM RVAC131A "
                     "WHERE RVA_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(c131a))),
              (QStringList{S("2026-12-17|2001-09-01|240000|240000|Leraar lager onderwijs|")}));

    // The messages of the first document are removed, so the count of two below belongs to the
    // C131B alone.
    FDialogs.Clear();
    Kies(wizard, "RVA C131B - Verklaring van arbeid als leerkracht");
    Aanmaken(wizard);
    const qint64 c131b = wizard->DocID();
    EXPECT_EQ(LaatsteJob(75), S("0=1|1=%1|2=2|3=2|4=2026-12-17").arg(c131b).split(u'|'));
    EXPECT_EQ(FDialogs.Count(), 2);
    // Month 12 and year 2026 are taken from the validity date, 17 December 2026, and stored as
    // numbers of their own.
    EXPECT_EQ(Rows(S("SELECT RVB_MAAND, RVB_JAAR, RVB_AANVANGSDATUM1, RVB_EINDDATUM1, RVB_Q1 FROM RVAC131B "
                     "WHERE RVB_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(c131b))),
              (QStringList{S("12|2026|2001-09-01|2999-12-31|240000")}));

    Kies(wizard, "RVA C4 - Bewijs van werkloosheid-arbeidsbewijs");
    // The signers: the director linked to Bart.
    EXPECT_EQ(wizard->CDSOndertekenaars->RecordCount(), 1);
    wizard->LUOndertekenaar->SetLookupID(Bart);
    wizard->RBInrichtendeMacht->setChecked(true);
    Aanmaken(wizard);
    const qint64 c4 = wizard->DocID();
    // Slot 6 is the signer, Bart, and slot 7 the choice of the radio buttons, 1 for the governing
    // body. Slot 5 is empty. The row below holds the same two values as "1|2".
    EXPECT_EQ(LaatsteJob(73), S("0=1|1=%1|2=3|3=2|4=2026-12-17|6=2|7=1").arg(c4).split(u'|'));
    EXPECT_EQ(Rows(S("SELECT RV4_ONDERNEMINGSNUMMERTYPE, RV4_HANDTEKENINGVAN_FK, RV4D_INDEX, RV4D_FUNCTIE, RV4D_Q "
                     "FROM RVAC4 JOIN RVAC4DETAIL ON RV4D_RVAC4_FK = RV4_ID WHERE RV4_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(c4))),
              (QStringList{S("1|2|1|Leraar lager onderwijs|240000")}));

    Kies(wizard, "RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische bijstand of "
                 "ouderschapsverlof");
    wizard->EDBeginLBO->SetDate(QDate(2027, 1, 1));
    wizard->EDEindeLBO->SetDate(QDate(2027, 6, 30));
    Aanmaken(wizard);
    const qint64 c61 = wizard->DocID();
    // Slots 6 and 7 are the begin and end of the interruption, and slot 8 is the kind of C61: 2
    // for the SV form. It returns as RV6_TYPE in the row below.
    EXPECT_EQ(LaatsteJob(76), S("0=1|1=%1|2=5|3=2|4=2026-12-17|6=2027-01-01|7=2027-06-30|8=2").arg(c61).split(u'|'));
    EXPECT_EQ(Rows(S("SELECT RV6_TYPE, RV6_VAN, RV6_TOT, RV6_URENVOLTIJDS, RV6_URENWERK FROM RVAC61 "
                     "WHERE RV6_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(c61))),
              (QStringList{S("2|2027-01-01|2027-06-30|1440|1440")}));
    // section with 3 drops the first three parts: "1|...|2|5|RVAC61SV" becomes "5|RVAC61SV". The
    // long description is thereby left out of the comparison.
    EXPECT_EQ(Document(c61).value(0).section(u'|', 3), S("5|RVAC61SV"));
    Kies(wizard, "RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking");
    // The dates need not be entered again, since both C61 kinds share the same fields and the
    // values above are still there.
    Aanmaken(wizard);
    EXPECT_EQ(LaatsteJob(76).value(2), S("2=4"));
    // Slot 8 stands at position 7 of the list, because the empty slot 5 is skipped. The same job
    // 76 receives type 4 and form 1 this time.
    EXPECT_EQ(LaatsteJob(76).value(7), S("8=1"));
    EXPECT_EQ(Document(wizard->DocID()).value(0).section(u'|', 3), S("4|RVAC61"));
}

// The AL3bis belongs to the institution and not to one person, so it can be made with the staff
// field empty.
TEST_F(DocumentwizardTest, AL3AndAL3bisNeedNoStaffMember)
{
    auto* wizard = Wizard(Zonnebloem, -1);
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "AL3bis");
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    // The missing staff member travels as -1 in slot 3. The job stores it as no value, as the
    // empty third column below shows, and not as a reference to -1.
    EXPECT_EQ(LaatsteJob(82), S("0=1|1=%1|2=9|3=-1|4=2026-12-17|6=false|7=true").arg(doc).split(u'|'));
    EXPECT_EQ(Document(doc), (QStringList{S("1|AL3bis||9|AL3Bis")}));
    // The statement holds the hours of the institution's assignments.
    EXPECT_EQ(Rows(S("SELECT AL3_TYPE, AL3D_PERSONEEL_FK, AL3D_UREN FROM AL3 JOIN AL3DETAIL ON AL3D_AL3_FK = AL3_ID "
                     "WHERE AL3_DOCUMENT_FK = %1 ORDER BY AL3D_PERSONEEL_FK")
                       .arg(doc)),
              (QStringList{S("1|1|120000"), S("1|2|240000")}));
}

// These documents have no table with a column per value. The wizard sends its inputs as
// "name=value" lines in one comma-separated text, and the job stores them in PO_DATA.
TEST_F(DocumentwizardTest, TheGeneralDocumentsKeepTheirValuesAsLines)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Pensioenaanvraag - Brief aan Inrichtende macht");
    wizard->EDPensioenVanaf->SetDate(QDate(2027, 9, 1));
    wizard->EDInDienstAls->setText(S("leraar"));
    wizard->RBDefinitief->setChecked(true);
    Aanmaken(wizard);
    const qint64 pensioen = wizard->DocID();
    // Dates inside this text are day numbers counted from 30 December 1899: 1 September 2027 is
    // 46631. Ticked and unticked choices are written as "+" and "-".
    const QString lijst = S("PensioenIngang=46631,PensioenOntSlag=0,PensioenTijdelijk=-,PensioenDefinitief=+,"
                            "PensioenIndienstAls=leraar");
    EXPECT_EQ(LaatsteJob(103), (S("0=1|1=%1|2=11|3=2|4=2026-12-17|6=1|7=").arg(pensioen) + lijst).split(u'|'));
    // The commas of the job data have become line ends, with one after the last line too. The
    // order of the names stays the same.
    EXPECT_EQ(Rows(S("SELECT PO_TYPE, PO_SOURCE_FK, PO_DATA FROM PERSONEELALGDOCUMENT WHERE PO_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(pensioen))),
              (QStringList{S("1|1|PensioenIngang=46631\r\nPensioenOntSlag=0\r\nPensioenTijdelijk=-\r\n"
                             "PensioenDefinitief=+\r\nPensioenIndienstAls=leraar\r\n")}));

    Kies(wizard, "Uitgestelde bezoldiging");
    wizard->CBAndereActiviteit->setChecked(true);
    wizard->EDOverheidsdienst->setText(S("Stad Gent"));
    wizard->EDAmbtUitgeoefend->setText(S("gemeenteraadslid"));
    Aanmaken(wizard);
    const qint64 ub = wizard->DocID();
    // A line with a space in it is put between quotes as a whole, as in "OverheidsDienst=Stad
    // Gent". Lines without a space stay bare.
    EXPECT_EQ(LaatsteJob(105),
              (S("0=1|1=%1|2=14|3=2|4=2026-12-17|6=3|7=").arg(ub)
               + S("AndereActiviteit=+,\"OverheidsDienst=Stad Gent\",OverheidsAmbt=gemeenteraadslid"))
                  .split(u'|'));
    // The text is read through a string list, so each value is found by its name. That leaves room
    // for the line that the job adds itself.
    TStringList lijnen;
    lijnen.SetText(Value(S("SELECT PO_DATA FROM PERSONEELALGDOCUMENT WHERE PO_PERSONEELDOCUMENT_FK = %1").arg(Link(ub)))
                       .toString());
    EXPECT_EQ(lijnen.Values(S("OverheidsDienst")), S("Stad Gent"));
    // The job adds the functions of the staff member's assignments.
    EXPECT_EQ(lijnen.Values(S("Ambten")), S("\"Leraar lager onderwijs\""));
    EXPECT_EQ(Document(ub), (QStringList{S("1|Uitgestelde bezoldiging|2|14|UB")}));

    Kies(wizard, "Uitgestelde bezoldiging - hoofdambt in school");
    wizard->EDBedragInkomsten->setText(S("1200"));
    Aanmaken(wizard);
    // Both kinds of deferred salary use job 105 and differ in slot 6: 3 for the first, 4 for this
    // one. The empty slot 5 puts it at position 5.
    EXPECT_EQ(LaatsteJob(105).value(5), S("6=4"));
    // The other activity ticked for the previous document does not travel with this kind: it is
    // sent as "-", without the service and the function entered then.
    EXPECT_EQ(LaatsteJob(105).value(6), S("7=AndereActiviteit=-,Inkomsten=1200"));
}

// Beside its link to the staff document, the declaration stores the staff member himself. The test
// also reads it back through the query for the ids, and tries an impossible time.
TEST_F(DocumentwizardTest, TheAccidentDeclarationIsLinkedToTheStaffMember)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Verklaring arbeidsongeval");
    wizard->EDDatumOngeval->SetDate(QDate(2026, 12, 15));
    wizard->EDTijdOngeval->setText(S("1045"));
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    // The four digits "1045" are sent as a time, 10:45:00.000, apart from the date of the accident
    // in slot 6.
    EXPECT_EQ(LaatsteJob(476), S("0=1|1=%1|2=10|3=2|4=2026-12-17|6=2026-12-15|7=10:45:00.000").arg(doc).split(u'|'));
    EXPECT_EQ(FJobs.back().second.size(), 10);
    // The table holds the time together with the date of the accident, not with today's date. The
    // prevention reference is still empty in a new declaration.
    EXPECT_EQ(Rows(S("SELECT AOA_PERSONEEL_FK, AOA_ONGEVALDATUM, AOA_TIJDONGEVAL, AOA_ARBEIDSONGEVALPREVENTIE_FK "
                     "FROM ARBEIDSONGEVALAANGIFTE WHERE AOA_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(doc))),
              (QStringList{S("2|2026-12-15|2026-12-15T10:45:00.000|")}));
    // The accident screens read the declaration's ids through the link.
    TQumoClientDataSet ids(S("DSPPSDocID"), FServer.Connection());
    // The parameter must be set before Open, since it decides which document the query reads.
    ids.ParamByName(S("DC_ID"))->SetValue(doc);
    ids.Open();
    EXPECT_EQ(ids.FieldByName(S("PS_ID"))->AsInteger(), Bart);
    EXPECT_EQ(ids.FieldByName(S("IS_ID"))->AsInteger(), Zonnebloem);
    EXPECT_EQ(ids.FieldByName(S("P_CODE"))->AsString(), S("AONG"));
    // A time that is no time stops the creation.
    const int jobs = int(FJobs.size());
    wizard->EDTijdOngeval->setText(S("2599"));
    // The button is still enabled, because the time is not part of the conditions for it. It is
    // tested on the click, before anything goes to the server.
    wizard->BAanmaken->click();
    EXPECT_EQ(int(FJobs.size()), jobs);
    EXPECT_EQ(FDialogs.Last().Text, S("'25:99' is geen geldige tijd"));
}

// The representative may be a contact who is not linked to a staff member. That costs a warning,
// not the document. The test then compares W types with V types, which ask for different fields.
TEST_F(DocumentwizardTest, AnAgreementWarnsAboutAnUnlinkedRepresentativeAndIsStillMade)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Overeenkomst");
    // De Zonnebloem is basic education: its types are those of P_EXTRA 1.
    const QStringList types = Codes(wizard->CDSTypeOvereenkomst);
    EXPECT_EQ(types, (QStringList{S("VRP3"), S("VRP4"), S("VRP5"), S("WRP3"), S("WRP4")}));
    // Both representatives of the governing body.
    EXPECT_EQ(wizard->CDSContactIM->RecordCount(), 2);
    // A type starting with W works with the assignments of the staff member, so their box is shown
    // and the field for a function is hidden.
    ASSERT_TRUE(wizard->LUTypeOvereenkomst->LookupText(S("WRP3")));
    EXPECT_TRUE(wizard->GBOpdrachten->isVisibleTo(wizard));
    EXPECT_FALSE(wizard->LUAmbt->isVisibleTo(wizard));
    wizard->EDDatumOvereenkomst->SetDate(QDate(2026, 12, 1));
    wizard->EDMetBegindatum->SetDate(QDate(2026, 9, 1));
    // Both dates are there, but no representative has been chosen yet. The choice in the next line
    // is what enables the button.
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->LUVertegenwoordigerIM->SetLookupID(1881);
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    // Slot 6 is the id of the type and slot 7 its code, followed by the two dates. Slot 10, the
    // function, is empty for a W type. The representative travels by name in slot 11, and 0 in
    // slot 12 says that no staff member belongs to it.
    EXPECT_EQ(LaatsteJob(78), S("0=1|1=%1|2=6|3=2|4=2026-12-17|5=false|6=133304|7=WRP3|8=2026-12-01|9=2026-09-01|"
                                "11=Pieter Van Damme|12=0")
                                  .arg(doc)
                                  .split(u'|'));
    ASSERT_EQ(FDialogs.Count(), 2);
    // The warning comes first and does not ask anything; the message of success follows it.
    EXPECT_EQ(FDialogs.Records().at(0).Type, mtWarning);
    EXPECT_TRUE(FDialogs.Records().at(0).Text.endsWith(S("\"Schoolstructuur - Inrichtende macht - Contactpersonen\"")));
    EXPECT_EQ(FDialogs.Last().Text, S("Het document OVEREENK werd met succes aangemaakt."));
    // The 0 of the unlinked representative is stored as no signer, while the name is kept. The
    // hours come from Bart's assignment.
    EXPECT_EQ(Rows(S("SELECT OK_TYPE_FKP, OK_DATUMOVEREENKOMST, OK_CONTACTPERSOON, OK_HANDTEKENINGVAN_FK, OKD_UREN "
                     "FROM OVEREENKOMST JOIN OVEREENKOMSTDETAIL ON OKD_OVEREENKOMST_FK = OK_ID "
                     "WHERE OK_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(doc))),
              (QStringList{S("133304|2026-12-01|Pieter Van Damme||240000")}));

    // A linked representative gives no warning; a V type asks the function.
    FDialogs.Clear();
    ASSERT_TRUE(wizard->LUTypeOvereenkomst->LookupText(S("VRP3")));
    EXPECT_TRUE(wizard->LUAmbt->isVisibleTo(wizard));
    EXPECT_FALSE(wizard->GBOpdrachten->isVisibleTo(wizard));
    // A V type can do without the date of the agreement: the button becomes enabled below while
    // this field is still empty, and slot 8 is missing from the job data.
    wizard->EDDatumOvereenkomst->SetDate(QDate());
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->LUAmbt->SetLookupID(8101);
    wizard->LUVertegenwoordigerIM->SetLookupID(133301);
    Aanmaken(wizard);
    // The hidden begin date still travels; the server takes the function.
    EXPECT_EQ(LaatsteJob(78).mid(5), (QStringList{S("5=false"), S("6=133301"), S("7=VRP3"), S("9=2026-09-01"),
                                                   S("10=8101"), S("11=Bart De Wilde"), S("12=2")}));
    // The chosen function is stored instead of an assignment, so the detail row has no hours.
    EXPECT_EQ(Rows(S("SELECT OKD_AMBT_FK, OKD_UREN FROM OVEREENKOMST JOIN OVEREENKOMSTDETAIL "
                     "ON OKD_OVEREENKOMST_FK = OK_ID WHERE OK_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(wizard->DocID()))),
              (QStringList{S("8101|")}));
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Het document OVEREENK werd met succes aangemaakt.")}));

    // VRP5 takes the community's representative instead.
    ASSERT_TRUE(wizard->LUTypeOvereenkomst->LookupText(S("VRP5")));
    EXPECT_TRUE(wizard->LUVertegenwoordigerSG->isVisibleTo(wizard));
    EXPECT_FALSE(wizard->LUVertegenwoordigerIM->isVisibleTo(wizard));
    // The representative chosen before sits in a field that is now hidden and no longer counts.
    // The one of the community has to be chosen as well.
    EXPECT_FALSE(wizard->BAanmaken->isEnabled());
    wizard->LUVertegenwoordigerSG->SetLookupID(1);
    Aanmaken(wizard);
    // The community's representative travels in the same slots 11 and 12 as the one of the
    // governing body. Slot 8 is empty, so slot 11 stands at position 10.
    EXPECT_EQ(LaatsteJob(78).mid(10), (QStringList{S("11=Bart De Wilde"), S("12=2")}));
}

// Sint-Michiels has another main structure than De Zonnebloem. The same kind of document therefore
// offers a different set of types, with none in common.
TEST_F(DocumentwizardTest, AgreementTypesFollowTheInstitutionsMainStructure)
{
    auto* wizard = Wizard(SintMichiels, -1);
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Overeenkomst");
    const QStringList types = Codes(wizard->CDSTypeOvereenkomst);
    EXPECT_EQ(types, (QStringList{S("VRP6"), S("WTBWSO")}));
}

TEST_F(DocumentwizardTest, TheServiceCertificateTakesThePeriodsOfTheAssignments)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Dienstattest");
    // The mandated person of the governing body.
    ASSERT_EQ(wizard->CDSContactIM->RecordCount(), 1);
    // The same dataset of contacts gave two rows for an agreement. It depends on the kind of
    // document, so it is checked again before a person is chosen.
    wizard->LUGemandateerde->SetLookupID(1);
    wizard->LUHandtekening->SetLookupID(3);
    wizard->EDVanaf->SetDate(QDate(2026, 9, 1));
    wizard->EDTotEnMet->SetDate(QDate(2026, 12, 31));
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    // The mandated person is sent by name in slot 8, the signer by id in slot 9. The two dates
    // stand in slots 6 and 7.
    EXPECT_EQ(LaatsteJob(79), S("0=1|1=%1|2=7|3=2|4=2026-12-17|5=false|6=2026-09-01|7=2026-12-31|"
                                "8=Hilde Verbruggen|9=3")
                                  .arg(doc)
                                  .split(u'|'));
    // Bart's assignment runs from 2001 to 2999, but the period is cut to the dates of the
    // certificate. From 1 September to 31 December is 30 + 31 + 30 + 31 = 122 days.
    EXPECT_EQ(Rows(S("SELECT DA_GEMANDATEERDEIM, DA_HANDTEKENINGVAN, DAD_VAN, DAD_TOT, DAD_DAGEN, DAD_AMBT_FK "
                     "FROM DIENSTATTEST JOIN DIENSTATTESTDETAIL ON DAD_DIENSTATTEST_FK = DA_ID "
                     "WHERE DA_PERSONEELDOCUMENT_FK = %1")
                       .arg(Link(doc))),
              (QStringList{S("Hilde Verbruggen|3|2026-09-01|2026-12-31|122|8101")}));
}

// The page looks for interruptions around the validity date and narrows them by the chosen type. A
// care credit becomes a request made by job 442, the other type tried here an agreement made by
// job 106.
TEST_F(DocumentwizardTest, TheServiceInterruptionPageAsksItsWindowAndMakesACareCreditRequest)
{
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    Kies(wizard, "Overeenkomst dienstonderbreking");
    EXPECT_EQ(wizard->EDDatumDO->Date(), QDate(2026, 12, 17));
    // The window reaches 7 days to either side of the validity date: 17 December gives 10 to 24
    // December.
    EXPECT_EQ(wizard->CDSSelectDO->ParamByName(S("BeginDatum"))->AsDate(), QDate(2026, 12, 10));
    EXPECT_EQ(wizard->CDSSelectDO->ParamByName(S("EindDatum"))->AsDate(), QDate(2026, 12, 24));
    EXPECT_TRUE(wizard->CDSSelectDO->IsEmpty());
    // The care credit starts next school year: another validity date asks again.
    wizard->EDDatum->SetDate(QDate(2027, 9, 6));
    EXPECT_EQ(wizard->CDSSelectDO->ParamByName(S("BeginDatum"))->AsDate(), QDate(2027, 8, 30));
    EXPECT_EQ(wizard->CDSSelectDO->ParamByName(S("EindDatum"))->AsDate(), QDate(2027, 9, 13));
    // The window now runs from 30 August to 13 September 2027. The care credit starts on 1
    // September, so it falls inside.
    EXPECT_EQ(wizard->CDSSelectDO->RecordCount(), 1);
    const QStringList types = Codes(wizard->CDSTypeOvereenkomst);
    EXPECT_EQ(types, (QStringList{S("ALDFR"), S("AZKR"), S("GLBO"), S("OV"), S("VLBO"), S("VVP2K"), S("VVP50+")}));
    // Parental leave covers no care credit.
    ASSERT_TRUE(wizard->LUTypeDO->LookupText(S("OV")));
    // Choosing a type narrows the interruptions to those it covers, so the care credit disappears
    // here and returns when its own type is chosen below.
    EXPECT_TRUE(wizard->CDSSelectDO->IsEmpty());
    ASSERT_TRUE(wizard->LUTypeDO->LookupText(S("AZKR")));
    EXPECT_EQ(wizard->DOTypeCode(), S("AZKR"));
    EXPECT_EQ(wizard->CDSSelectDO->RecordCount(), 1);
    wizard->LUDienstonderbreking->SetLookupID(133301);
    wizard->LUVertegenwoordigerDO->SetLookupID(133301);
    // The date of the agreement is moved away from the validity date, which shows below that the
    // two travel separately: 2027-09-06 in slot 4 and day number 46619, 20 August 2027, in
    // DatumOK.
    wizard->EDDatumDO->SetDate(QDate(2027, 8, 20));
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    EXPECT_EQ(LaatsteJob(442), S("0=1|1=%1|2=15|3=2|4=2027-09-06|6=6|7=DO_ID=133301,\"OmschrijvingDO=Zorgkrediet "
                                 "voltijds\",CodeDO=197,DatumOK=46619")
                                   .arg(doc)
                                   .split(u'|'));
    // The description is not the caption of the combo box, as it is for most kinds: a care credit
    // is called a request.
    EXPECT_EQ(Document(doc), (QStringList{S("1|Aanvraag zorgkrediet|2|15|OVKDO")}));
    TStringList lijnen;
    lijnen.SetText(
        Value(S("SELECT PO_DATA FROM PERSONEELALGDOCUMENT WHERE PO_PERSONEELDOCUMENT_FK = %1").arg(Link(doc))).toString());
    // The wizard did not send this line; the job adds the start of the interruption. Day number
    // 46631 is 1 September 2027.
    EXPECT_EQ(lijnen.Values(S("DO_VAN")), S("46631"));
    EXPECT_EQ(lijnen.Values(S("CodeDO")), S("197"));

    // Any other type is an agreement on the interruption, by job 106; the
    // chosen care credit is none of its interruptions.
    ASSERT_TRUE(wizard->LUTypeDO->LookupText(S("GLBO")));
    wizard->CBDOOverslaan->setChecked(true);
    wizard->LUVertegenwoordigerDO->SetLookupID(1881);
    Aanmaken(wizard);
    // The care credit is still chosen but does not belong to the new type. The creation stops with
    // this message, and the last job recorded is still the 442 of the request.
    EXPECT_EQ(FDialogs.Last().Text, S("Kon de dienstonderbreking niet terugvinden "));
    EXPECT_EQ(FJobs.back().first, 442);
    // Clearing the choice lets the agreement be made, as the details are skipped anyway.
    wizard->LUDienstonderbreking->SetLookupID(-1);
    Aanmaken(wizard);
    const qint64 agreement = wizard->DocID();
    // The ticked box gives "true" in slot 5. The agreement date stands in slot 8 as a real date,
    // not as a day number, and the unlinked representative again gives 0 in slot 12.
    EXPECT_EQ(LaatsteJob(106), S("0=1|1=%1|2=15|3=2|4=2027-09-06|5=true|6=133312|7=GLBO|8=2027-08-20|9=0|10=0|"
                                 "11=Pieter Van Damme|12=0|13=-1")
                                   .arg(agreement)
                                   .split(u'|'));
    EXPECT_EQ(Rows(S("SELECT OK_TYPE_FKP, OK_VAN FROM OVEREENKOMST WHERE OK_PERSONEELDOCUMENT_FK = %1").arg(Link(agreement))),
              (QStringList{S("133312|")}));
}

TEST_F(DocumentwizardTest, TheNewDocumentOpensInTheScreenOfItsType)
{
    FormManager().RegisterModuleForm(
        TQumoFormClass{S("TDocDetailsC4Form"), [](QWidget* owner) { return new TStandInDocumentForm(owner); }},
        S("staffdocs"), QString(), QString());
    auto* wizard = Wizard();
    ASSERT_NE(wizard, nullptr);
    wizard->CBNieuwOpenen->setChecked(true);
    Kies(wizard, "RVA C4 - Bewijs van werkloosheid-arbeidsbewijs");
    wizard->RBDepartement->setChecked(true);
    int newDocs = 0;
    // The callback counts the documents made. It is set before the first click, and runs for a
    // document with a screen as well as for one without.
    wizard->OnNewDoc = [&newDocs](TDocumentWizardForm&) { ++newDocs; };
    Aanmaken(wizard);
    EXPECT_EQ(newDocs, 1);
    // When the new document is to be opened, the message of success is left out.
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    TStandInDocumentForm* screen = nullptr;
    for (TQumoForm* form : FormManager().OpenForms())
        if (form->ClassName() == S("TDocDetailsC4Form"))
            screen = dynamic_cast<TStandInDocumentForm*>(form);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CDSDocument->ParamByName(S("DC_ID"))->AsLargeInt(), wizard->DocID());
    // The screen takes its ids from the wizard's own data source, which is how the new document's
    // id reached its parameter.
    EXPECT_EQ(screen->MasterBrowserSource(), wizard->DSPSDOCID);
    // A type whose screen no module registered opens nothing and says so.
    Kies(wizard, "AL3");
    Aanmaken(wizard);
    EXPECT_EQ(newDocs, 2);
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
}

// The staff member is fixed before an institution is known, as happens when the wizard starts from
// a person. The choice of institution is then checked against that person.
TEST_F(DocumentwizardTest, APresetStaffMemberOutsideTheInstitutionIsRefused)
{
    auto* wizard = Wizard(-1, -1);
    ASSERT_NE(wizard, nullptr);
    wizard->SetPSID(Bart);
    EXPECT_FALSE(wizard->LUPersoneel->isEnabled());
    wizard->LUInstelling->SetLookupID(Zonnebloem);
    // Bart is filled in as soon as an institution he belongs to is chosen. Until then his id is
    // just remembered.
    EXPECT_EQ(wizard->LUPersoneel->GetLookupID(), Bart);
    wizard->LUInstelling->SetLookupID(SintMichiels);
    EXPECT_EQ(FDialogs.Last().Text, S("Personeelslid behoort niet tot deze instelling."));
}

TEST_F(DocumentwizardTest, APresetInstitutionIsFixedAndShowDocsIsKept)
{
    {
        // The setting is written before the wizard is opened, because it is read at that moment.
        // UpdateFile is needed to put it on disk, as a TMemIniFile works in memory.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteBool(S("DocWizard"), S("ShowDocs"), true);
        ini.UpdateFile();
    }
    auto* wizard = Wizard(-1, -1);
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->CBNieuwOpenen->isChecked());
    wizard->SetSourceID(SintMichiels);
    // The preset institution is filled in and cannot be changed. Its governing body and its staff
    // follow as they would after a choice by hand.
    EXPECT_EQ(wizard->LUInstelling->GetLookupID(), SintMichiels);
    EXPECT_FALSE(wizard->LUInstelling->isEnabled());
    EXPECT_EQ(wizard->IMID(), 1);
    EXPECT_TRUE(wizard->LUPersoneel->isEnabled());
    wizard->CBNieuwOpenen->setChecked(false);
    wizard->SaveFormSettings();
    // The default passed here is true. A false can therefore come only from the file, which proves
    // that the cleared box was saved.
    EXPECT_TRUE(TMemIniFile(Cliconf::GetSettingsIniFileName()).ReadBool(S("DocWizard"), S("ShowDocs"), true) == false);
}

// The jobs are called directly, without the wizard, so the test shows that the server itself
// checks the right. Calls that are refused must not leave a document behind.
TEST_F(DocumentwizardTest, TheJobsNeedTheWizardsRight)
{
    FServer.CreateUser(S("secretariaat"));
    auto connection = FServer.Login(S("secretariaat"));
    // These are the seven slots that the wizard sends for a C131A, the last two empty. The id
    // 99990 is chosen by the test, to look for the document afterwards.
    const QVariantList data{1, 99990, 1, Bart, QDate(2026, 12, 17), QVariant(), QVariant()};
    for (int job : {74, 103}) {
        try {
            // Job 103 needs nine slots, so two values are added to the list. For job 74 the list
            // is sent as it is.
            connection->AppServer()->ExecuteJob(job, -1, job == 74 ? QVariant(data) : QVariant(data + QVariantList{1, 2}));
            ADD_FAILURE() << job;
        } catch (const EServerError& e) {
            EXPECT_TRUE(e.Message().startsWith(S("Onvoldoende rechten"))) << e.Message().toStdString();
        }
    }
    // An invalid value means that the query found no row, so neither of the refused jobs made the
    // document.
    EXPECT_FALSE(Value(S("SELECT DC_ID FROM INSTELLINGDOCUMENT WHERE DC_ID = 99990")).isValid());
    // With the wizard's right the same data make the document.
    const int gebruiker = FServer.CreateUser(S("personeelsdienst"), {{S("TDocumentWizardForm"), urAll}});
    Q_UNUSED(gebruiker);
    // The data are the same as in the refused call. The right to the wizard's form is what makes
    // the difference.
    FServer.Login(S("personeelsdienst"))->AppServer()->ExecuteJob(74, -1, data);
    EXPECT_EQ(Document(99990), (QStringList{S("1|RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren|2|1|RVAC131A")}));
}

// In this wizard the first field holds a community of schools instead of an institution. Its id is
// sent as a negative source, so the jobs can tell the two apart.
TEST_F(DocumentwizardTest, TheCommunityWizardSendsMinusTheCommunity)
{
    auto* wizard = OpenFromMenu<TDocumentWizardperSGForm>();
    ASSERT_NE(wizard, nullptr);
    const QStringList kinds = Kinds(wizard);
    EXPECT_EQ(kinds, (QStringList{S("Dienstattest"), S("Overeenkomst")}));
    wizard->LUInstelling->SetLookupID(1);
    EXPECT_TRUE(wizard->CDSPersoneel->Locate(S("PS_ID"), Bart));
    wizard->LUPersoneel->SetLookupID(Bart);
    Kies(wizard, "Overeenkomst");
    // The community's first institution is basic education, and the
    // community offers only its own types.
    const QStringList types = Codes(wizard->CDSTypeOvereenkomst);
    EXPECT_EQ(types, (QStringList{S("WRP3"), S("WRP4")}));
    ASSERT_TRUE(wizard->LUTypeOvereenkomst->LookupText(S("WRP4")));
    // With the details skipped no start date is needed; the type, the date and the representative
    // are enough to enable the button.
    wizard->CBDetailsOverslaan->setChecked(true);
    wizard->EDDatumOvereenkomst->SetDate(QDate(2026, 12, 1));
    wizard->LUVertegenwoordigerIM->SetLookupID(133301);
    Aanmaken(wizard);
    const qint64 doc = wizard->DocID();
    // Community 1 becomes source -1. This must not be confused with the -1 that SourceID() gives
    // in the ordinary wizard when no institution has been chosen.
    EXPECT_EQ(LaatsteJob(78).value(0), S("0=-1"));
    // The document is stored under both: the community itself, and the community's first
    // institution, which also has id 1 in the demo school.
    EXPECT_EQ(Rows(S("SELECT DC_INSTELLING_FK, DC_SCHOLENGEMEENSCHAP_FK, PU_PERSONEEL_FK FROM INSTELLINGDOCUMENT "
                     "JOIN PERSONEELDOCUMENT ON PU_DOCUMENT_FK = DC_ID WHERE DC_ID = %1")
                       .arg(doc)),
              (QStringList{S("1|1|2")}));
    // The certificate's signers are the community's contacts.
    Kies(wizard, "Dienstattest");
    EXPECT_TRUE(wizard->CDSISContactpersonen->Locate(S("GC_ID"), 1));
}

} // namespace
