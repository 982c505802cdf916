// The institution-group editor driven through its widgets, with a small
// configuration of the tests' own.

#include "Schermtest.h"

#include "Frminstellinggroepen.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Drives the institution-group editor through a derived form whose configuration has just an
// address and a number. The form copies values between TTestConfig and its two inputs, while the
// base form under test loads, compares and saves them as JSON in IG_CONFIG. The fixture registers
// that form, adds a school that can join, and reads members and columns straight from the server,
// so a test can set the screen's state against what was stored. The group type is a static of the
// form and must be set before the editor is opened.
class TTestConfig : public TInstellingGroepConfig
{
    QUMO_CLASS(TTestConfig)
public:
    QString Url() const { return FUrl; }
    void SetUrl(const QString& value) { FUrl = value; }
    int Aantal() const { return FAantal; }
    void SetAantal(int value) { FAantal = value; }

private:
    // These two initial values are the defaults the tests expect on screen when a group has no
    // configuration, or one that is not loaded.
    QString FUrl = QStringLiteral("https://standaard.example");
    int FAantal = 5;
};

} // namespace

// The names given here are also the keys in the stored JSON: the save test reads back "Url" and
// "Aantal". Renaming one would leave values saved under the old key unread.
QUMO_BEGIN_CLASS(TTestConfig, TInstellingGroepConfig)
    .String("Url", &TTestConfig::Url, &TTestConfig::SetUrl)
    .Int("Aantal", &TTestConfig::Aantal, &TTestConfig::SetAantal, 0) QUMO_END_CLASS

    namespace
{

    // A plain function, so that ConfigClass can hand out its address as the way to make a
    // configuration.
    TInstellingGroepConfig* NewTestConfig()
    {
        return new TTestConfig();
    }

    // A derived editor as a feature package writes one.
    class TTestGroepenForm : public TInstellingGroepenForm
    {
        QUMO_FORM_CLASS(TTestGroepenForm)
    public:
        // Static because the form manager creates the form by its class name, which leaves a test
        // no instance to set beforehand. The value outlives a test, so SetUp puts it back to
        // igtVrijeGroep each time.
        static inline int Type = igtVrijeGroep;

        explicit TTestGroepenForm(QWidget* parent = nullptr) : TInstellingGroepenForm(parent)
        {
            // Giving the panel to the layout's constructor installs the layout on it. The inputs
            // get the panel as parent too, so Qt deletes them with it and the raw pointers need no
            // cleanup.
            auto* layout = new QFormLayout(ConfigPanel());
            FUrl = new QLineEdit(ConfigPanel());
            FUrl->setObjectName(QStringLiteral("EDUrl"));
            // The spin box keeps Qt's default range of 0 to 99 and would clamp a value outside it;
            // the tests set 7, 9 and 11.
            FAantal = new QSpinBox(ConfigPanel());
            FAantal->setObjectName(QStringLiteral("EDAantal"));
            layout->addRow(QStringLiteral("Adres"), FUrl);
            layout->addRow(QStringLiteral("Aantal"), FAantal);
        }

        TInstellingGroepConfigClass ConfigClass() override { return &NewTestConfig; }
        TInstellingGroepType GroepType() override { return TInstellingGroepType(Type); }
        // Mirror of ScreenToConfig. A field added to the configuration has to appear in both and
        // in ConfigChanged; otherwise it is not shown, not saved, or its change goes unnoticed.
        void ConfigToScreen() override
        {
            FUrl->setText(Cfg()->Url());
            FAantal->setValue(Cfg()->Aantal());
        }
        void ScreenToConfig() override
        {
            Cfg()->SetUrl(FUrl->text());
            Cfg()->SetAantal(FAantal->value());
        }
        // Compares without copying, so it can be asked at any moment. After loading, 5 stands
        // against 5 and the answer is false; with 9 typed it is true until ScreenToConfig has run.
        bool ConfigChanged() override
        {
            return FUrl->text() != Cfg()->Url() || FAantal->value() != Cfg()->Aantal();
        }

        QLineEdit* FUrl = nullptr;
        QSpinBox* FAantal = nullptr;

    private:
        // The cast holds because ConfigClass names NewTestConfig, which makes nothing but
        // TTestConfig objects.
        TTestConfig* Cfg() { return static_cast<TTestConfig*>(Config()); }
    };

    class InstellingGroepenTest : public SchermTest
    {
    protected:
        void SetUp() override
        {
            // The base goes first: the statements below need the server it sets up.
            SchermTest::SetUp();
            TTestGroepenForm::Type = igtVrijeGroep;
            FormManager().RegisterForm(FormClass<TTestGroepenForm>(), QStringLiteral("tests"), QString());
            // A third school that can join: a nursery school.
            Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                                "VALUES (9101, 'HOOF', '111', 'Gewoon kleuteronderwijs')"));
            // The three rows build on each other: structure 9101 is used by school 3, and school 3
            // by institution 3.
            Exec(QStringLiteral(
                "INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_HOOFDSTRUCTUUR_FKP) "
                "VALUES (3, '034567', 'Kleuterschool Klavertje', 9101)"));
            Exec(QStringLiteral("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK) "
                                "VALUES (3, 'KLA', 'Klavertje', 3)"));
        }

        // Opens the editor by its registered name, on the given connection or with none passed.
        // Tests keep the result in a QPointer, which turns null if the form is deleted.
        TTestGroepenForm* OpenEditor(std::shared_ptr<TCustomQumoConnection> connection = nullptr)
        {
            auto* form = dynamic_cast<TTestGroepenForm*>(FormManager().CreateForm(
                nullptr, QStringLiteral("TTestGroepenForm"), nullptr, std::move(connection)));
            EXPECT_NE(form, nullptr);
            form->show();
            return form;
        }

        // Asks the server rather than the form's dataset, so a change that stayed on the client
        // does not show. Sorting by code makes the result independent of the order in which
        // members joined.
        QStringList Leden(int groep)
        {
            QStringList codes;
            QSqlQuery q = Server->Session()->Exec(
                QStringLiteral(
                    "SELECT IS_CODE FROM INSTELLINGGROEPDET JOIN INSTELLING ON IS_ID = IGD_INSTELLING_FK "
                    "WHERE IGD_INSTELLINGGROEP_FK = %1 ORDER BY IS_CODE")
                    .arg(groep));
            while (q.next())
                codes << q.value(0).toString();
            return codes;
        }

        // Reads one column of one group as text. A missing row gives "<geen rij>" while a NULL
        // gives an empty string, so a test can tell the two apart. The value passes through a byte
        // array because IG_CONFIG holds a blob.
        QString Stored(const QString& column, int groep)
        {
            QSqlQuery q = Server->Session()->Exec(
                QStringLiteral("SELECT %1 FROM INSTELLINGGROEP WHERE IG_ID = %2").arg(column).arg(groep));
            return q.next() ? QString::fromUtf8(q.value(0).toByteArray()) : QStringLiteral("<geen rij>");
        }
    };

    TEST_F(InstellingGroepenTest, MembersAreAddedAndRemovedAsTheServerHoldsThem)
    {
        QPointer<TTestGroepenForm> form = OpenEditor();
        EXPECT_EQ(form->PCGroep()->currentIndex(), 0);
        EXPECT_EQ(form->PCGroep()->tabText(1), QStringLiteral("Deelnemende instellingen"));
        // The member list is not opened along with the form but when its tab is shown.
        EXPECT_FALSE(form->CDSLeden()->Active());

        form->PCGroep()->setCurrentIndex(1);
        ASSERT_TRUE(form->CDSLeden()->Active());
        EXPECT_EQ(form->CDSLeden()->RecordCount(), 2);
        // Only nursery and primary schools can join.
        EXPECT_EQ(form->CDSBeschikbaar()->RecordCount(), 2);

        // BAZ is a member already: it cannot join twice.
        ASSERT_TRUE(
            form->CDSBeschikbaar()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("BAZ"))));
        // Called by hand so that the button's state follows the row just located, without waiting
        // for the application to do it.
        form->UpdateActions();
        EXPECT_FALSE(form->BToevoegen()->isEnabled());
        // The method has to refuse by itself as well, not just through the disabled button.
        EXPECT_FALSE(form->AddMember());

        // Klavertje joins with the button, Sint-Michiels leaves by a double click.
        ASSERT_TRUE(
            form->CDSBeschikbaar()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("KLA"))));
        form->UpdateActions();
        ASSERT_TRUE(form->BToevoegen()->isEnabled());
        form->BToevoegen()->click();
        EXPECT_EQ(Leden(1), (QStringList{"BAZ", "KLA", "SMZ"}));
        ASSERT_TRUE(form->CDSLeden()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("SMZ"))));
        // Calls the grid's double-click handler directly, on the row the dataset stands on.
        form->DBGLeden()->OnDblClick();
        EXPECT_EQ(Leden(1), (QStringList{"BAZ", "KLA"}));
        // The new member row carries what the list showed.
        ASSERT_TRUE(form->CDSLeden()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("KLA"))));
        // The name comes from the list of available institutions and must be filled in without
        // reopening the member list.
        EXPECT_EQ(form->CDSLeden()->FieldByName(QStringLiteral("IS_NAAMGEBRUIKER"))->AsString(),
                  QStringLiteral("Klavertje"));
        EXPECT_EQ(form->CDSLeden()->FieldByName(QStringLiteral("IGD_INSTELLINGGROEP_FK"))->AsInteger(), 1);

        // The member list is changed through the buttons only.
        EXPECT_FALSE(form->DataSetCanEdit(form->CDSLeden()));
        EXPECT_TRUE(form->DataSetCanEdit(form->CDSGroepen()));

        // Back on another tab the member list closes.
        form->PCGroep()->setCurrentIndex(0);
        EXPECT_FALSE(form->CDSLeden()->Active());
        form->close();
    }

    TEST_F(InstellingGroepenTest, NoMemberChangesWhileTheGroupIsEdited)
    {
        QPointer<TTestGroepenForm> form = OpenEditor();
        // What is typed on the fiche is posted when the user leaves it.
        auto* naam = form->findChild<TQumoDBEdit*>(QStringLiteral("EDNaam"));
        ASSERT_NE(naam, nullptr);
        // The change is made in the dataset, and the input on the fiche has to follow it.
        form->CDSGroepen()->Edit();
        form->CDSGroepen()
            ->FieldByName(QStringLiteral("IG_NAAM"))
            ->SetAsString(QStringLiteral("Scholen van Zonnedal en omgeving"));
        EXPECT_EQ(naam->text(), QStringLiteral("Scholen van Zonnedal en omgeving"));
        form->PCGroep()->setCurrentIndex(1);
        // Switching tabs posted the record: the dataset is back in browse state and the server
        // already has the new name.
        EXPECT_EQ(form->CDSGroepen()->State(), dsBrowse);
        EXPECT_EQ(Stored(QStringLiteral("IG_NAAM"), 1), QStringLiteral("Scholen van Zonnedal en omgeving"));

        // While the group is edited (here, from the members tab) nothing joins
        // or leaves, by button or double click.
        form->CDSGroepen()->Edit();
        ASSERT_TRUE(
            form->CDSBeschikbaar()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("KLA"))));
        form->UpdateActions();
        EXPECT_FALSE(form->BToevoegen()->isEnabled());
        EXPECT_FALSE(form->BVerwijderen()->isEnabled());
        // Double clicks do not pass through the buttons, so disabled buttons alone would not stop
        // them.
        form->DBGBeschikbaar()->OnDblClick();
        form->DBGLeden()->OnDblClick();
        EXPECT_EQ(Leden(1), (QStringList{"BAZ", "SMZ"}));
        form->CDSGroepen()->Post();
        // The same double click on the same row now succeeds, which shows that the edit state was
        // what held it back.
        form->DBGBeschikbaar()->OnDblClick();
        EXPECT_EQ(Leden(1), (QStringList{"BAZ", "KLA", "SMZ"}));
        form->close();
    }

    TEST_F(InstellingGroepenTest, ARefusedMemberIsDroppedAgain)
    {
        // The form works on this user's own connection, so the rights given here apply to what it
        // sends to the server.
        Server->CreateUser(QStringLiteral("jan"), {{QStringLiteral("TInstellingGroepenForm"), 1}});
        QPointer<TTestGroepenForm> form = OpenEditor(Server->Login(QStringLiteral("jan")));
        form->PCGroep()->setCurrentIndex(1);
        ASSERT_TRUE(
            form->CDSBeschikbaar()->Locate(QStringLiteral("IS_CODE"), QVariant(QStringLiteral("KLA"))));
        form->UpdateActions();
        form->BToevoegen()->click();
        ASSERT_EQ(Dialogs.Count(), 1);
        // Browse state and a count of 2 show that no half-added row stays behind on the client;
        // the next line checks the same on the server.
        EXPECT_EQ(form->CDSLeden()->State(), dsBrowse);
        EXPECT_EQ(form->CDSLeden()->RecordCount(), 2);
        EXPECT_EQ(Leden(1), (QStringList{"BAZ", "SMZ"}));
        form->close();
    }

    TEST_F(InstellingGroepenTest, TheConfigurationIsSavedAsJsonAndReadBack)
    {
        // The second group has the type this screen shows. The code starts with ZZ so that it
        // comes after the first group, to which First() must return below.
        Exec(QStringLiteral("INSERT INTO INSTELLINGGROEP (IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS) "
                            "VALUES (2, 'ZZTWEEDE', 'Tweede groep', 3, 0)"));
        QPointer<TTestGroepenForm> form = OpenEditor();
        // An empty configuration shows the defaults.
        EXPECT_EQ(form->FUrl->text(), QStringLiteral("https://standaard.example"));
        EXPECT_EQ(form->FAantal->value(), 5);
        form->UpdateActions();
        EXPECT_FALSE(form->ABewaarConfiguratie()->isEnabled());

        form->FUrl->setText(QStringLiteral("https://zonnedal.example"));
        form->UpdateActions();
        ASSERT_TRUE(form->ABewaarConfiguratie()->isEnabled());
        form->ABewaarConfiguratie()->trigger();
        const QJsonObject saved =
            QJsonDocument::fromJson(Stored(QStringLiteral("IG_CONFIG"), 1).toUtf8()).object();
        EXPECT_EQ(saved.value(QStringLiteral("Url")).toString(), QStringLiteral("https://zonnedal.example"));
        // Only the address was changed, yet the number is in the JSON too: the whole configuration
        // is written, defaults included.
        EXPECT_EQ(saved.value(QStringLiteral("Aantal")).toInt(), 5);
        // No UpdateActions call comes in between, so saving itself must leave the action disabled.
        EXPECT_FALSE(form->ABewaarConfiguratie()->isEnabled());

        // A change, then another group: the question; yes saves it.
        form->FAantal->setValue(9);
        // Lined up before the move, since leaving the group is what raises the question.
        Dialogs.ExpectQuestion(mrYes,
                               QStringLiteral("De configuratie werd gewijzigd. Wens je deze te bewaren?"));
        form->CDSGroepen()->Locate(QStringLiteral("IG_CODE"), QVariant(QStringLiteral("ZZTWEEDE")));
        EXPECT_EQ(form->CDSGroepen()->FieldByName(QStringLiteral("IG_CODE"))->AsString(),
                  QStringLiteral("ZZTWEEDE"));
        // The form already stands on the second group, but the 9 must land in the group that was
        // left.
        EXPECT_EQ(QJsonDocument::fromJson(Stored(QStringLiteral("IG_CONFIG"), 1).toUtf8())
                      .object()
                      .value(QStringLiteral("Aantal"))
                      .toInt(),
                  9);
        // The second group has no configuration, so the screen goes back to the default instead of
        // keeping the 9.
        EXPECT_EQ(form->FAantal->value(), 5);

        // No discards; the first group reads back what it holds.
        form->FUrl->setText(QStringLiteral("weg"));
        Dialogs.ExpectQuestion(mrNo, QStringLiteral("De configuratie werd gewijzigd"));
        form->CDSGroepen()->First();
        // An empty string means that the row exists and holds no configuration: the discarded
        // address was not written.
        EXPECT_EQ(Stored(QStringLiteral("IG_CONFIG"), 2), QString());
        EXPECT_EQ(form->FUrl->text(), QStringLiteral("https://zonnedal.example"));
        EXPECT_EQ(form->FAantal->value(), 9);

        // Closing with a change asks too.
        form->FAantal->setValue(11);
        // The answer yes saves while the form closes, so 11 has to be on the server once close()
        // returns.
        Dialogs.ExpectQuestion(mrYes, QStringLiteral("De configuratie werd gewijzigd"));
        form->close();
        EXPECT_EQ(QJsonDocument::fromJson(Stored(QStringLiteral("IG_CONFIG"), 1).toUtf8())
                      .object()
                      .value(QStringLiteral("Aantal"))
                      .toInt(),
                  11);
    }

    TEST_F(InstellingGroepenTest, AConfigurationThatIsNoJsonObjectIsReported)
    {
        // An array is valid JSON but not an object, so this reaches the check on the kind of value
        // and not merely a parse error. It is stored before the form opens, because the first
        // group is loaded on opening.
        Exec(QStringLiteral("UPDATE INSTELLINGGROEP SET IG_CONFIG = CAST('[1, 2]' AS BLOB) WHERE IG_ID = 1"));
        QPointer<TTestGroepenForm> form = OpenEditor();
        ASSERT_EQ(Dialogs.Count(), 1);
        EXPECT_EQ(Dialogs.Last().Text,
                  QStringLiteral("Fout bij laden configuratie. Config bevat geen Json object"));
        // The group shows the defaults and stays as it was.
        EXPECT_EQ(form->FAantal->value(), 5);
        // Reporting the error must not replace the stored text with the defaults now on screen.
        EXPECT_EQ(Stored(QStringLiteral("IG_CONFIG"), 1), QStringLiteral("[1, 2]"));
        form->close();
    }

    TEST_F(InstellingGroepenTest, SisterPlatformGroupsNeitherLoadNorSave)
    {
        // Set before OpenEditor, so that the form picks its groups by this type, stored as 2 in
        // IG_TYPE.
        TTestGroepenForm::Type = igtRapport;
        Exec(QStringLiteral(
            "INSERT INTO INSTELLINGGROEP (IG_ID, IG_CODE, IG_NAAM, IG_TYPE, IG_FLAGS, IG_CONFIG) "
            "VALUES (20, 'RAP', 'Rapporten', 2, 0, CAST('{\"Aantal\": 42}' AS BLOB))"));
        QPointer<TTestGroepenForm> form = OpenEditor();
        // With the demo's web-report entity WEBRAP, which comes after it.
        ASSERT_EQ(form->CDSGroepen()->RecordCount(), 2);
        ASSERT_EQ(form->CDSGroepen()->FieldByName(QStringLiteral("IG_ID"))->AsInteger(), 20);
        // The row holds 42, so seeing the default 5 proves that its configuration was not loaded.
        EXPECT_EQ(form->FAantal->value(), 5);
        // The change makes the save action available; a disabled action would ignore the trigger
        // and no message would come.
        form->FAantal->setValue(7);
        form->UpdateActions();
        form->ABewaarConfiguratie()->trigger();
        ASSERT_EQ(Dialogs.Count(), 1);
        EXPECT_EQ(Dialogs.Last().Text,
                  QStringLiteral(
                      "Configuratie kan niet bewaard worden voor instelling groepen van het type velmora."));
        EXPECT_EQ(Stored(QStringLiteral("IG_CONFIG"), 20), QStringLiteral("{\"Aantal\": 42}"));
        // A new group takes the screen's type.
        form->CDSGroepen()->Append();
        form->CDSGroepen()->FieldByName(QStringLiteral("IG_CODE"))->SetAsString(QStringLiteral("RAP2"));
        form->CDSGroepen()->Post();
        // The id is read from the dataset after the post, and the type is then looked up on the
        // server: 2, though the test never filled it in.
        EXPECT_EQ(Stored(QStringLiteral("IG_TYPE"),
                         form->CDSGroepen()->FieldByName(QStringLiteral("IG_ID"))->AsInteger()),
                  QStringLiteral("2"));
        form->close();
    }

} // namespace
