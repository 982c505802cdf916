#include "Dlglesverdelingimportunivido.h"

#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

constexpr int cJobLesverdelingAanpassingen = 138;
constexpr int cBestandWaarde = 11;

} // namespace

TLesverdelingImportUnividoDlg::TLesverdelingImportUnividoDlg(TQumoForm* lesverdelingForm)
    : TQumoDlg(lesverdelingForm), FLesverdelingForm(lesverdelingForm)
{
    setObjectName(S("TLesverdelingImportUnividoDlg"));
    setWindowTitle(S("Lesverdeling importeren uit Univido"));
    auto* layout = new QVBoxLayout(this);
    FPages = Named<QStackedWidget>(S("PCImport"), this);
    layout->addWidget(FPages);

    auto* selectie = Named<QWidget>(S("TSSelectie"), FPages);
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addWidget(new QLabel(S("Selecteer het Univido export bestand...."), selectie));
    auto* bestandRij = new QHBoxLayout;
    EBestand = new QLineEdit(selectie);
    EBestand->setObjectName(S("EBestand"));
    bestandRij->addWidget(EBestand, 1);
    auto* kies = Schermdelen::Knop(selectie, S("..."), "BKiesBestand", [this] { KiesBestand(); });
    bestandRij->addWidget(kies);
    selectieLayout->addLayout(bestandRij);
    CBHernoemen = Named<QCheckBox>(S("CBHernoemen"), S("Bestand hernoemen na import"), selectie);
    CBHernoemen->setChecked(true);
    selectieLayout->addWidget(CBHernoemen);
    selectieLayout->addStretch(1);
    auto* selectieKnoppen = new QHBoxLayout;
    selectieKnoppen->addStretch(1);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), selectie);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    auto* start = Named<QPushButton>(S("bOK"), S("&Start import"), selectie);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, Guarded([this] { bOKClick(); }));
    selectieKnoppen->addWidget(annuleren);
    selectieKnoppen->addWidget(start);
    selectieLayout->addLayout(selectieKnoppen);
    FPages->addWidget(selectie);

    auto* fouten = Named<QWidget>(S("TSFouten"), FPages);
    auto* foutenLayout = new QVBoxLayout(fouten);
    LEinde = new QLabel(S("Einde import... lijnen hieronder zijn niet geïmporteerd"), fouten);
    LEinde->setObjectName(S("LEinde"));
    foutenLayout->addWidget(LEinde);
    MFouten = new QPlainTextEdit(fouten);
    MFouten->setObjectName(S("MFouten"));
    MFouten->setReadOnly(true);
    foutenLayout->addWidget(MFouten, 1);
    auto* foutenKnoppen = new QHBoxLayout;
    foutenKnoppen->addStretch(1);
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("&Sluiten"), fouten);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    foutenKnoppen->addWidget(sluiten);
    foutenLayout->addLayout(foutenKnoppen);
    FPages->addWidget(fouten);

    resize(560, 360);
    SetPlacement(TDialogPlacement::Screen);
}

void TLesverdelingImportUnividoDlg::SetInitialDir(const QString& folder)
{
    FInitialDir = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QCoreApplication::applicationDirPath();
}

QString TLesverdelingImportUnividoDlg::GetFileName() const
{
    return EBestand->text().trimmed();
}

void TLesverdelingImportUnividoDlg::SetFileName(const QString& fileName)
{
    EBestand->setText(fileName);
}

void TLesverdelingImportUnividoDlg::KiesBestand()
{
    const QString start = GetFileName().isEmpty() ? FInitialDir : QFileInfo(GetFileName()).absolutePath();
    const QString bestand = Qumodlg::OpenFileName(S("Selecteer het Univido export bestand"), start,
                                                  S("Txt files (*.txt)"));
    if (!bestand.isEmpty())
        EBestand->setText(QDir::toNativeSeparators(bestand));
}

QString TLesverdelingImportUnividoDlg::ReadText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return Win1252::Decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void TLesverdelingImportUnividoDlg::CheckFile(const QStringList& lines)
{
    if (lines.isEmpty())
        Qumoutils::RaiseClientError(S("Bestand bevat geen importlijnen"));
    for (int i = 0; i < lines.size(); ++i) {
        QStringList velden = lines.at(i).split(QLatin1Char(';'));
        if (!velden.isEmpty() && velden.constLast().isEmpty())
            velden.removeLast();
        const int lijn = i + 1;
        if (velden.size() != 5)
            Qumoutils::RaiseClientError(S("Lijn %d bevat een ongeldig aantal velden"), {lijn});
        if (velden.at(0).isEmpty() || velden.at(0).size() > 10)
            Qumoutils::RaiseClientError(S("Personeelscode van lijn %d bevat een ongeldige lengte"), {lijn});
        if (velden.at(2).isEmpty() || velden.at(2).size() > 10)
            Qumoutils::RaiseClientError(S("Vakcode van lijn %d bevat een ongeldige lengte"), {lijn});
    }
}

void TLesverdelingImportUnividoDlg::bOKClick()
{
    const QString bestand = GetFileName();
    if (bestand.isEmpty() || !QFileInfo(bestand).isFile())
        Qumoutils::RaiseClientError(S("Ongeldige bestandsnaam"));
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(S("Ongeldige bestandsnaam"));
    const QString tekst = ReadText(file.readAll());
    file.close();
    // The lines as a text reader sees them: a last line end adds no line.
    QString genormaliseerd = tekst;
    genormaliseerd.replace(S("\r\n"), S("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lijnen = genormaliseerd.split(QLatin1Char('\n'));
    if (!lijnen.isEmpty() && lijnen.constLast().isEmpty())
        lijnen.removeLast();
    CheckFile(lijnen);

    QVariantList args = FJobArgs;
    while (args.size() <= cBestandWaarde)
        args << QString();
    args[cBestandWaarde] = tekst;
    const TJobResult result = FLesverdelingForm->ExecuteJobWithResult(cJobLesverdelingAanpassingen, -1,
                                                                      TQumoForm::CreateJobData(args));
    if (!result.Text.isEmpty())
        MFouten->appendPlainText(result.Text);
    if (MFouten->toPlainText().isEmpty()) {
        MFouten->appendPlainText(S("Taak voltooid zonder fouten"));
        LEinde->setText(LEinde->text() + S("geen fouten"));
    }
    FPages->setCurrentIndex(1);
    if (CBHernoemen->isChecked()) {
        const QFileInfo info(bestand);
        const QString nieuw = info.absoluteDir().filePath(
            info.completeBaseName() + S("_") + QDateTime::currentDateTime().toString(S("yyyy_MM_dd_HH_mm_ss")) +
            S(".done"));
        if (!QFile::rename(bestand, nieuw))
            Qumoutils::RaiseClientError(S("Het bestand %s kon niet hernoemd worden."), {bestand});
    }
}
