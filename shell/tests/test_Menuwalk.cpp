// Every entry of the program's menus, opened as the user opens it (with the
// list it follows, as the main window does) on the demo school with all
// modules loaded: no screen shows an error, asks a question, or logs a field
// it cannot find, and no list screen opens on empty lists unless it says why.

// The modules are found where the program finds them, beside the build's
// programs: the shell tests name no plug-in folder of their own.

#include "Moduletest.h"

#include "db/Db.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Modulesform.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The log lines of a missing field, from whichever part of the program.
QMutex gLogMutex;
QStringList gMissingFields;
QtMessageHandler gFormerHandler = nullptr;

void RecordMissingField(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("niet gevonden"))) {
        QMutexLocker lock(&gLogMutex);
        gMissingFields << message;
    }
    if (gFormerHandler)
        gFormerHandler(type, context, message);
}

// What a screen says as it opens on the demo school because that is its job,
// and why; any other text a screen shows as it opens is a fault.
struct TOpeningNotice
{
    const char* FormClass;
    const char* TextStart;
    const char* Why;
};
constexpr TOpeningNotice cOpeningNotices[] = {
    {"TOpenFactForm", "Opgelet : binnen hoofdgroep BAZ zijn er nog betalingen",
     "the default main group BAZ holds a payment of book F1 not yet linked to an invoice: the reminders warn first"},
    {"TSaldoForm", "Opgelet : binnen hoofdgroep BAZ zijn er nog betalingen",
     "the same payment: the open amounts per book warn as their books are read"},
    {"TOpvangForm", "Opgelet : binnen hoofdgroep BAZ zijn er nog betalingen",
     "the same payment: the childcare certificates warn as their books are read"},
    {"TImportOffTabellenForm", "Het adres van de officiële tabellen van het departement is niet ingesteld",
     "the demo school names no links list and the program ships the department's address empty: the check on "
     "opening says which setting to fill in"},
    {"TToetsResultatenPerLeergebiedForm", "Periodemodel niet gevonden voor opgegeven werkdatum!!!",
     "the class list opens on De Zonnebloem, which has no test period model of the work date's school year (the "
     "demo's tests are Sint-Michiels's of 2025-2026, and other modules' tests pin De Zonnebloem's period models): "
     "the overview says so as it reads the periods"},
    {"TDKOKlasForm", "Voor klassen vanaf schooljaar 2018 gebruik je het scherm klassen onder menu Nieuw decreet",
     "the work date lies in the new decree: the old decree's class screen says which screen to use and closes"},
    {"TLLOIntervBegelInGroep", "Er zijn geen toegekende groepen gevonden",
     "the walk signs in as the administrator, who has no groups of his own (the demo's group is Sofie Martens's): "
     "the screen says so and offers no role"},
};

// The list screens that may open empty on the demo school, and why; any
// other list screen whose lists are all read and empty as it opens is a
// fault. A list that waits for a choice first (its data not read yet) and a
// screen without a list (a record or an entry form) are not such screens.
struct TEmptyOnOpening
{
    const char* FormClass;
    const char* Why;
};
constexpr TEmptyOnOpening cEmptyOnOpening[] = {
    {"TJarigeLeerlingenPerISForm", "the pupils whose birthday falls on the work date: on most days none of the demo's"},
    {"TDimonaLeerlingStagesForm", "the Dimona declarations of placements: none until one is sent"},
    {"TBrowseDocumentenForm", "the documents filed in the cabinet: none until one is filed"},
    {"TBrowseDiscimusRaadplegingenForm", "the log of the department's consultations: none until one is made"},
    {"TDiscimusGeweigerdeInschrijvingenForm", "the enrolments the department refused: none until an exchange returns one"},
    {"TVWODimonaCursistStagesForm", "the Dimona declarations of placements: none until one is sent"},
    {"TVWOMijnGroepenForm", "the walk signs in as the administrator, who teaches no groups"},
    {"TVWOMijnCursistenForm", "the walk signs in as the administrator, who teaches no participants"},
    {"TfCipalMessagesForm", "the messages of the accounting export and import: none until one runs"},
    {"TDKOGemaakteTellingenForm", "the counts made: none until the director runs one"},
    {"TPersPerInstellingForm", "the PERS messages sent: none until one is sent"},
    {"TLLOEigenInterventiesForm", "the walk signs in as the administrator, who has no interventions of his own"},
    {"TLLOKlasBegeleiderLeerlingen", "the walk signs in as the administrator, who guides no pupils"},
    {"TLLOKlasBegeleiderLeerlingenPerIS", "the walk signs in as the administrator, who guides no pupils"},
    {"TLLOIntervBegelInGroep", "the walk signs in as the administrator, who has no groups of his own"},
    {"TDidditQueueForm", "the changes waiting to be sent: none when everything went"},
    {"TBrowseLeerlingTimeDataForm", "a pupil's clockings: none until a card reader sends them"},
    {"TAanwezigPrikkingForm", "the clockings still to convert: none until a card reader sends them"},
    {"TBrowsePersTimeDataForm", "a staff member's clockings: none until a card reader sends them"},
    {"TBrowseVWOKlasParticipatiesLeerkrachtForm", "the walk signs in as the administrator, who teaches no classes"},
    {"TLeerlingInLeseenheidForm", "the pupils are fetched once the user has chosen the institution, the partition and "
                                  "the class and clicked \"Ophalen\""},
    {"TDeliberatieForm", "the class council's entry of the certificate of the pupil chosen in the list: the walk's "
                         "first pupil is in the sixth year of the primary school, whose certificate is awarded in June"},
    {"TBrowseHBOLLinInstellingForm", "the nursing pupils of the institution chosen in its list, which opens on De "
                                     "Zonnebloem, a primary school: the demo's are Sint-Michiels's"},
    {"TBrowseTrajectLeerlingenForm", "the pupils in an individual trajectory of the institution chosen in its list, "
                                     "which opens on De Zonnebloem, a primary school: the demo's are Sint-Michiels's"},
    {"TBrowseVWOCursistPerOpleidingForm", "the participants in the work year of the training variant chosen in its "
                                          "list, which opens on the test training 830 of 2028-2029: those of the "
                                          "work year's variants show theirs"},
};

template <typename TList, typename TName>
bool Lists(const TList& list, const QString& formClass, TName name)
{
    for (const auto& entry : list)
        if (formClass == QLatin1String(name(entry)))
            return true;
    return false;
}

// How a screen's lists stand as it opens: no list at all (a record or an
// entry form), one that shows rows, lists that are all open and empty, or
// lists that wait for a choice (their data is not read yet).
enum class TListState { None, Rows, Empty, Waiting };

TListState ListState(const QWidget& screen)
{
    bool empty = false;
    bool waiting = false;
    // The grid has no meta-object of its own: the views, then the grids among them.
    for (const QTableView* view : screen.findChildren<QTableView*>()) {
        const auto* grid = dynamic_cast<const TQumoDBgrid*>(view);
        if (!grid || !grid->isVisibleTo(&screen))
            continue;
        const TDataSet* data = grid->DataSet();
        if (!data || !data->Active())
            waiting = true;
        else if (data->IsEmpty())
            empty = true;
        else
            return TListState::Rows;
    }
    if (waiting)
        return TListState::Waiting;
    return empty ? TListState::Empty : TListState::None;
}

bool IsOpeningNotice(const QString& formClass, const QString& text)
{
    for (const TOpeningNotice& notice : cOpeningNotices)
        if (formClass == QLatin1String(notice.FormClass) && text.startsWith(QString::fromUtf8(notice.TextStart)))
            return true;
    return false;
}

// English words a user must never read, and where the check looks: labels,
// buttons, group boxes, tabs, and the headers and first rows of lists.
const QRegularExpression cEnglish(QStringLiteral("\\b(True|False|loaded|built in|BasisOnly|Page\\d+|Checksum)\\b"));

// A "&" a label shows as it stands: one without a buddy that is no "&&".
bool ShowsAmpersand(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    return rest.contains(QLatin1Char('&'));
}

// Texts the program shows as they are named, and why.
struct TShownName
{
    const char* Text;
    const char* Why;
};
constexpr TShownName cShownNames[] = {
    {"BasisOnly", "the institution list's filter for primary schools is offered under the name the screens that "
                  "open the list switch it on by"},
};

bool IsShownName(const QString& text)
{
    for (const TShownName& name : cShownNames)
        if (text == QLatin1String(name.Text))
            return true;
    return false;
}

void CheckText(const QString& where, const QString& text, bool literal, QStringList& found)
{
    if (text.isEmpty() || IsShownName(text))
        return;
    const QRegularExpressionMatch match = cEnglish.match(text);
    if (match.hasMatch())
        found << where + QStringLiteral(": \"") + text + QStringLiteral("\" (Engels: ") + match.captured(1)
                     + QLatin1Char(')');
    if (literal && ShowsAmpersand(text))
        found << where + QStringLiteral(": \"") + text + QStringLiteral("\" toont een &");
}

// What the user sees of a screen: the texts of its visible widgets.
QStringList VisibleTextProblems(QWidget* root)
{
    QStringList found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                              + widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
                CheckText(where, label->text(), !label->buddy(), found);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            CheckText(where, button->text(), false, found);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            CheckText(where, box->title(), false, found);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                CheckText(where, tabs->tabText(i), false, found);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            QAbstractItemModel* model = view->model();
            if (!model)
                continue;
            for (int c = 0; c < model->columnCount(); ++c) {
                CheckText(where, model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), true, found);
                for (int r = 0; r < qMin(model->rowCount(), 20); ++r)
                    CheckText(where, model->index(r, c).data(Qt::DisplayRole).toString(), false, found);
            }
        }
    }
    found.removeDuplicates();
    return found;
}

class MenuwalkTest : public TModuleTest
{
protected:
    MenuwalkTest() : TModuleTest("MenuwalkTest") {}
    // The server jobs and computed providers the program's server has.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
};

TEST_F(MenuwalkTest, EveryMenuEntryOpensItsScreenOnTheDemoSchool)
{
    // The Diddit synchronisation on (bit 0), as at a school that uses it: its
    // management screen closes itself otherwise.
    Exec(QStringLiteral("UPDATE DBPARAMS SET DBP_SYNCFLAG = DBP_SYNCFLAG + 1 WHERE DBP_CODE = 'DBPAR'"));
    FDM->LoadDBParams();
    for (const char* module : {"pupiladmin", "attendance", "schoolorg", "reportcards", "staffadmin", "timetabling", "staffgov", "pupilgov", "adultcourses", "pricelist", "billing", "adultorg", "conduct", "highered", "figures", "artscourses", "staffdocs", "staffforms", "pupilcare", "officialtables", "testscores", "learnsync", "artsassess", "badges", "staffreview", "onlinereports", "cloudaccounts", "applicants"})
        LoadModule(module);
    const QList<TQumoMenuItem> menu = FormManager().CreateMenuItems({});
    ASSERT_GT(menu.size(), 100);

    // The module navigator calls each module by its Dutch caption.
    {
        TFModules navigator;
        navigator.CreateBarPager(menu);
        QStringList captions = navigator.Captions();
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Afwezigheden"), QStringLiteral("Attitudes"), QStringLiteral("BVPK"), QStringLiteral("DKO Evaluatie"), QStringLiteral("Deeltijds kunstonderwijs"), QStringLiteral("Diddit"), QStringLiteral("Evaluatie personeel"), QStringLiteral("Facturatie"),
                                         QStringLiteral("Facturatie basisgegevens"), QStringLiteral("ID kaarten"), QStringLiteral("Leerling Volgsysteem"), QStringLiteral("Leerlingen"),
                                         QStringLiteral("Leerlingen departement"), QStringLiteral("Lesverdelingen"), QStringLiteral("Office 365"), QStringLiteral("Officiële Tabellen"), QStringLiteral("PERS formulieren"), QStringLiteral("Personeel"), QStringLiteral("Personeel departement"), QStringLiteral("Personeelsdocumenten"),
                                         QStringLiteral("Rapporten"), QStringLiteral("Schoolstructuur"), QStringLiteral("Sollicitanten"), QStringLiteral("Statistieken"),
                                         QStringLiteral("Toetsen"), QStringLiteral("VWO Structuur"), QStringLiteral("Volwassenenonderwijs"), QStringLiteral("Web Rapporten")}));
        EXPECT_EQ(navigator.Modules().size(), captions.size());
    }

    // Every entry has a caption of its own and a place of its own.
    QStringList places;
    for (const TQumoMenuItem& item : menu) {
        EXPECT_NE(item.Caption, item.FormClassName) << item.MenuPath.toStdString();
        QString place = item.TopMenu + QLatin1Char('|') + item.MenuPath;
        place.remove(QLatin1Char('&'));
        EXPECT_FALSE(places.contains(place)) << place.toStdString();
        places << place;
    }

    // A window a screen shows modally at its start is closed as the user
    // would close it, and noted.
    QStringList modals;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&modals] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modals << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    closer.start();
    gFormerHandler = qInstallMessageHandler(RecordMissingField);

    QStringList problems;
    for (const TQumoMenuItem& item : menu) {
        SCOPED_TRACE(item.FormClassName.toStdString());
        if (qEnvironmentVariableIsSet("QUMO_MENUWALK_TRACE"))
            fprintf(stderr, "menu walk: %s\n", qPrintable(item.FormClassName));
        FDialogs.Clear();
        modals.clear();
        {
            QMutexLocker lock(&gLogMutex);
            gMissingFields.clear();
        }
        QPointer<TQumoForm> form;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, item.FormClassName);
            form->show();
        });
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QString entry = item.TopMenu + QLatin1Char('|') + item.MenuPath + QStringLiteral(" (") +
                              item.FormClassName + QStringLiteral("): ");
        // A screen may close itself after its opening notice.
        bool notice = false;
        for (const QString& text : FDialogs.Texts()) {
            if (IsOpeningNotice(item.FormClassName, text))
                notice = true;
            else
                problems << entry + text;
        }
        if (!form && !notice)
            problems << entry + QStringLiteral("opent niet");
        const std::string unexpected = FDialogs.Verify();
        if (!unexpected.empty())
            problems << entry + QString::fromStdString(unexpected);
        {
            QMutexLocker lock(&gLogMutex);
            for (const QString& line : std::as_const(gMissingFields))
                problems << entry + line;
        }
        // The screen and the lists it opened go, as when the user closes them.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* screen : FormManager().OpenForms())
            open << screen;
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            if (screen && screen->isVisible())
                for (const QString& text : VisibleTextProblems(screen))
                    problems << entry + text;
        if (form && form->isVisible()) {
            const TListState lists = ListState(*form);
            const bool mayBeEmpty =
                Lists(cEmptyOnOpening, item.FormClassName, [](const TEmptyOnOpening& e) { return e.FormClass; });
            if (lists == TListState::Empty && !mayBeEmpty)
                problems << entry + QStringLiteral("de lijst is leeg bij het openen");
        }
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            if (screen)
                screen->hide();
        QApplication::processEvents();
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            delete screen.data();
        for (int i = 0; i < 2; ++i)
            QApplication::processEvents();
        FDialogs.Clear();
    }
    qInstallMessageHandler(gFormerHandler);
    gFormerHandler = nullptr;
    closer.stop();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace
