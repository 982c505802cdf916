/*
 * Builds the import screen for Dom'80 migration files and runs the import behind its button.
 * BImportClick checks the two boxes, has AsciiRegels turn the whole file into lines, cuts the
 * fixed columns out with Veld and hands the rows to the server in one job; the rename and the
 * closing message follow that call. FExportPath, the folder of the last import with a closing
 * slash, goes through the form settings, prefills the file box and gives KiesBestand its starting
 * point.
 */
#include "bankfiles/Frmimpdom80.h"

#include "Screenrights.h"
#include "checks/Controles.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringConverter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "rtl/Inifiles.h"

namespace {

constexpr int cJobImportIsos = 226;
constexpr int cSoortDom80 = 7;
constexpr auto cOudeSectie = "Migratie Dom80";
constexpr auto cVerwerkt = "Verwerkt";

// The file's text as lines, every character outside ASCII a question mark.
// The file itself is not touched.
QStringList AsciiRegels(const QByteArray& bytes)
{
    // The decoding matters for the columns: a two-byte UTF-8 letter read as Latin-1 would become
    // two characters and shift every field behind it. A byte order mark decides first, then strict
    // UTF-8, and Latin-1 takes the bytes that are not valid UTF-8.
    QString tekst;
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        tekst = decoder.decode(bytes);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        tekst = utf8.decode(bytes);
        if (utf8.hasError())
            tekst = QString::fromLatin1(bytes);
    }
    // Must come before the loop below, which would turn the mark into a question mark; the first
    // line would then no longer start with its record digit.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    for (QChar& ch : tekst)
        if (ch.unicode() > 127)
            ch = QLatin1Char('?');
    // The pairs go first: replacing the lone carriage returns earlier would make two line ends of
    // each pair, and so an empty line between the records.
    tekst.replace(S("\r\n"), S("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList regels = tekst.split(QLatin1Char('\n'));
    // A text that ends in a line break leaves one empty piece after the split. An empty file gives
    // one empty piece too, and so ends as an empty list.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    return regels;
}

// Positions are 1-based, as the bank's layout gives them.
QString Veld(const QString& regel, int van, int breedte)
{
    // Position 36 with width 11 reads the characters 36 to 46. On a line that is too short the
    // result is the part that is there, or empty.
    return regel.mid(van - 1, breedte).trimmed();
}

} // namespace

TImpDom80Form::TImpDom80Form(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Import migratiebestand Dom'80"));
    SetGroup(S("Facturatie"));
    Screenrights::NoRecordChanges(*this);

    auto* tabs = Named<QTabWidget>(S("PCImport"), this);
    auto* pagina = Named<QWidget>(S("TSImport"), tabs);
    tabs->addTab(pagina, S("Import"));
    auto* form = new QFormLayout(pagina);
    EDom80 = new QLineEdit(pagina);
    EDom80->setObjectName(S("EDom80"));
    // The same width as the number that BImportClick reads from position 36 of the creditor line.
    EDom80->setMaxLength(11);
    form->addRow(S("Identificatienr Dom'80"), EDom80);
    EBestand = new QLineEdit(pagina);
    EBestand->setObjectName(S("EBestand"));
    BBestand = new QPushButton(S("..."), pagina);
    BBestand->setObjectName(S("BBestand"));
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EBestand, 1);
    bestand->addWidget(BBestand);
    form->addRow(S("Map met import bestanden"), bestand);
    BImport = new QPushButton(S("Im&port"), pagina);
    BImport->setObjectName(S("BImport"));
    form->addRow(QString(), BImport);
    connect(BBestand, &QPushButton::clicked, this, Guarded([this] { KiesBestand(); }));
    connect(BImport, &QPushButton::clicked, this, Guarded([this] { BImportClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(620, 220);
}

void TImpDom80Form::KiesBestand()
{
    const QString start = EBestand->text().isEmpty() ? FExportPath : EBestand->text();
    const QString gekozen = Qumodlg::OpenFileName(S("Selecteer een tekstbestand"), start, S("Tekstbestanden (*.txt);;Alle bestanden (*)"));
    // A cancelled dialog gives an empty name and leaves the box as it was.
    if (!gekozen.isEmpty() && QFileInfo::exists(gekozen))
        EBestand->setText(QDir::toNativeSeparators(gekozen));
}

void TImpDom80Form::BImportClick()
{
    const QString dom80 = EDom80->text().trimmed();
    const QString bestand = EBestand->text().trimmed();
    if (dom80.isEmpty() || bestand.isEmpty())
        Qumoutils::RaiseClientError(S("Gelieve de nodige velden in te vullen"));
    Controles::ControleIdentificatie(dom80, true);
    // The box may hold just the folder that the restore put there, so a path that exists but is
    // not a file is refused as well.
    QFileInfo info(bestand);
    if (!info.exists() || !info.isFile())
        Qumoutils::RaiseClientError(S("Het bestand %s is niet gevonden."), {bestand});

    Qumostatus::TCursorGuard cursor;
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden: %s"), {bestand, file.errorString()});
    const QStringList regels = AsciiRegels(file.readAll());
    // Closed here because the rename further down works on the same file, and Windows does not
    // rename a file that is still open.
    file.close();

    QVariantList rijen;
    int migraties = 0;
    for (const QString& regel : regels) {
        if (regel.startsWith(QLatin1Char('0'))) {
            // A different number stops the import while the rows are still being gathered, so
            // nothing of the file has been sent yet.
            const QString nummer = Veld(regel, 36, 11);
            if (nummer != dom80)
                Qumoutils::RaiseClientError(S("Identificatienr Dom'80 %s verschilt van nr %s in bestand gevonden"),
                                            {dom80, nummer});
            // Both kinds of line give a row of seven values in the same order. The creditor line
            // fills only the third, the place where a migration line puts its positions 176 to
            // 186.
            rijen << QVariant(QVariantList{QString(), QString(), nummer, QString(), QString(), QString(), QString()});
        } else if (regel.startsWith(QLatin1Char('1'))) {
            ++migraties;
            rijen << QVariant(QVariantList{Veld(regel, 29, 16), Veld(regel, 45, 12), Veld(regel, 176, 11),
                                           Veld(regel, 71, 35), Veld(regel, 106, 35), Veld(regel, 141, 10),
                                           Veld(regel, 151, 25)});
        }
    }
    if (rijen.isEmpty())
        return;
    // Dates travel as a day count from 30 December 1899, so 1 January 1900 is 2.
    const int dag = int(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    const int jobID = GetJobID();
    ExecuteJob(cJobImportIsos, jobID,
               CreateJobData({dag, QVariant(rijen), cSoortDom80, -1, S("2999"), S("12"), -1, -1, -1, -1, 2}));

    FExportPath = info.absolutePath() + QLatin1Char('/');
    const QString nieuw = info.absoluteDir().filePath(S(cVerwerkt) + info.fileName());
    // QFile::rename does not overwrite, so the result of an earlier import of the same file name
    // has to go first.
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    // The job has already run at this point, so a failed rename is reported and does not stop the
    // import as an error.
    if (!QFile::rename(info.absoluteFilePath(), nieuw))
        Qumodlg::ShowMessage(S("De hernoeming van het bestand %1 naar %2 is niet gelukt. De verwerking is voor de rest "
                               "goed verlopen")
                                 .arg(info.absoluteFilePath(), nieuw));
    Qumodlg::ShowMessage(S("De import is gebeurd. Aantal migraties doorlopen : %1").arg(migraties));
}

void TImpDom80Form::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section, S("Dom80"), EDom80->text().trimmed());
    ini.WriteString(section, S("ExportPath"), FExportPath);
}

void TImpDom80Form::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    // Comes before the reads below, so that they can find values which were kept under the old
    // section name.
    MoveOldSettings(ini, S(cOudeSectie), section, {S("Dom80"), S("ExportPath")});
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EDom80->setText(ini.ReadString(section, S("Dom80"), QString()));
    FExportPath = ini.ReadString(section, S("ExportPath"), QString());
    // Either kind of slash counts as the closing one; a stored path without it gets one, as
    // BImportClick also leaves it.
    if (!FExportPath.isEmpty() && !FExportPath.endsWith(QLatin1Char('/')) && !FExportPath.endsWith(QLatin1Char('\\')))
        FExportPath += QLatin1Char('/');
    if (EBestand->text().isEmpty())
        EBestand->setText(FExportPath);
}
