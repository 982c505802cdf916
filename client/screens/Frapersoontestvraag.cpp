#include "Frapersoontestvraag.h"
#include "rtl/Named.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Frapersoontestvraag {

QStringList Regels(const QString& lijst)
{
    QStringList regels = lijst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A text that ends on a line break has no empty last line.
    if (!regels.isEmpty() && regels.constLast().isEmpty())
        regels.removeLast();
    return regels;
}

QString SchrijfDelen(const QStringList& delen, const QStringList& antwoorden)
{
    QString tekst;
    for (int i = 0; i < delen.size(); ++i) {
        const QString antwoord = antwoorden.value(i);
        if (antwoord.isEmpty())
            continue;
        tekst += QLatin1Char('<') + delen.at(i) + QLatin1Char('>') + antwoord + QStringLiteral("</") + delen.at(i)
                 + QLatin1Char('>');
    }
    return tekst;
}

QString LeesDeel(const QString& tekst, const QString& deel)
{
    const QString open = QLatin1Char('<') + deel + QLatin1Char('>');
    const QString sluit = QStringLiteral("</") + deel + QLatin1Char('>');
    const qsizetype begin = tekst.indexOf(open);
    const qsizetype einde = tekst.indexOf(sluit);
    if (begin < 0 || einde < 0)
        return QString();
    const qsizetype van = begin + open.size();
    if (einde <= van)
        return QString();
    return tekst.mid(van, einde - van);
}

bool UitlegBijAntwoord(int tekstBij, int index)
{
    if (index < 0 || index >= TPersoonTestVraagFrame::MaxAntwoorden)
        return false;
    if ((tekstBij & AlleAntwoorden) == AlleAntwoorden)
        return true;
    return (quint32(tekstBij) & (quint32(1) << index)) != 0;
}

QStringList UitlegKeuzes(int regels)
{
    QStringList keuzes{QStringLiteral("Geen enkel antwoord"), QStringLiteral("Alle antwoorden")};
    for (int i = 1; i <= regels && i <= MaxUitlegAntwoorden; ++i)
        keuzes << QStringLiteral("Antwoord - %1").arg(i);
    return keuzes;
}

int UitlegKeuze(int flags, int regels)
{
    if ((flags & AlleAntwoorden) == AlleAntwoorden)
        return 1;
    for (int k = std::min(regels, MaxUitlegAntwoorden); k >= 1; --k)
        if (flags & (1 << (k - 1)))
            return k + 1;
    return 0;
}

int UitlegFlags(int keuze)
{
    if (keuze <= 0)
        return 0;
    if (keuze == 1)
        return AlleAntwoorden;
    return keuze - 2 < MaxUitlegAntwoorden ? 1 << (keuze - 2) : 0;
}

} // namespace Frapersoontestvraag

namespace {

QPlainTextEdit* Memo(QWidget* parent, const QString& name)
{
    auto* memo = Named<QPlainTextEdit>(name, parent);
    return memo;
}

QListWidget* CheckList(QWidget* parent, const QString& name)
{
    auto* list = Named<QListWidget>(name, parent);
    return list;
}

} // namespace

TPersoonTestVraagFrame::TPersoonTestVraagFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FraPersoonTestVraag"));
    FPageCaptions = {QStringLiteral("Vraag / antwoord"), QStringLiteral("Meerkeuze: 1 antwoord"),
                     QStringLiteral("Meerkeuze: Meerdere antwoorden"),
                     QStringLiteral("Vraag met uitgesplitst antwoord")};

    FVraagPanel = Named<QWidget>(QStringLiteral("PVraag"), this);
    FVraag = Named<QLabel>(QStringLiteral("LVraag"), FVraagPanel);
    FVraag->setWordWrap(true);
    FVraag->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FVraag->setTextFormat(Qt::PlainText);
    FVerplicht = Named<QLabel>(QStringLiteral("LVerplicht"), FVraagPanel);
    FType = Named<QLabel>(QStringLiteral("LTypeVraag"), FVraagPanel);
    auto* info = new QHBoxLayout();
    info->addWidget(new QLabel(QStringLiteral("Verplicht:"), FVraagPanel));
    info->addWidget(FVerplicht);
    info->addSpacing(24);
    info->addWidget(new QLabel(QStringLiteral("Type:"), FVraagPanel));
    info->addWidget(FType);
    info->addStretch(1);
    auto* vraagLayout = new QVBoxLayout(FVraagPanel);
    vraagLayout->addWidget(FVraag, 1);
    vraagLayout->addLayout(info);

    // The pages are switched by the type, never by the user.
    FPages = Named<QStackedWidget>(QStringLiteral("PCTypeVraag"), this);
    FAntwoord = Memo(FPages, QStringLiteral("MAntwoord"));
    FMeerkeuze1 = CheckList(FPages, QStringLiteral("LBMeerkeuze1"));
    FMeerkeuzeN = CheckList(FPages, QStringLiteral("LBMeerkeuzeN"));
    FDelen = Named<QTabWidget>(QStringLiteral("PCDelen"), FPages);
    FPages->addWidget(FAntwoord);
    FPages->addWidget(FMeerkeuze1);
    FPages->addWidget(FMeerkeuzeN);
    FPages->addWidget(FDelen);

    FTekstBijPanel = Named<QGroupBox>(QStringLiteral("PTekstBij"), QStringLiteral("Meer uitleg"), this);
    FTekstBij = Memo(FTekstBijPanel, QStringLiteral("MTekstBij"));
    auto* bijLayout = new QVBoxLayout(FTekstBijPanel);
    bijLayout->addWidget(FTekstBij);
    FTekstBijPanel->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The question takes a third of the frame's height.
    layout->addWidget(FVraagPanel, 1);
    layout->addWidget(FPages, 2);
    layout->addWidget(FTekstBijPanel, 1);

    for (QListWidget* list : {FMeerkeuze1, FMeerkeuzeN}) {
        connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) { ItemChanged(list, item); });
        connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { ItemClicked(list, item); });
    }
    connect(FAntwoord, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
    connect(FTekstBij, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
}

TPersoonTestVraagFrame::~TPersoonTestVraagFrame() = default;

QString TPersoonTestVraagFrame::PageCaption(int page) const
{
    return FPageCaptions.value(page);
}

void TPersoonTestVraagFrame::SetPageCaption(int page, const QString& caption)
{
    if (page >= 0 && page < FPageCaptions.size())
        FPageCaptions[page] = caption;
}

QListWidget* TPersoonTestVraagFrame::AntwoordLijst() const
{
    switch (iTypeVraag) {
    case 1:
        return FMeerkeuze1;
    case 2:
        return FMeerkeuzeN;
    default:
        return nullptr;
    }
}

QPlainTextEdit* TPersoonTestVraagFrame::EUAntwoord(int index) const
{
    return FDeelAntwoorden.value(index);
}

void TPersoonTestVraagFrame::Load(bool toonAntwoord)
{
    FLoading = true;
    const auto done = qScopeGuard([this] { FLoading = false; });
    FAntwoord->clear();
    FTekstBij->clear();
    FMeerkeuze1->clear();
    FMeerkeuzeN->clear();
    FDelen->clear();
    qDeleteAll(FDeelAntwoorden);
    FDeelAntwoorden.clear();
    FTekstBijPanel->setVisible(bAlleenLezen && iTypeVraag != 0 && !sAntwoordTekst.isEmpty());
    FAntwoord->setReadOnly(bAlleenLezen);
    FTekstBij->setReadOnly(bAlleenLezen);
    FMeerkeuze1->setEnabled(!bAlleenLezen);
    FMeerkeuzeN->setEnabled(!bAlleenLezen);

    FVraag->setText(sVraag);
    FVerplicht->setText(bVerplicht ? QStringLiteral("JA") : QStringLiteral("NEE"));
    FType->setText(PageCaption(iTypeVraag));
    if (iTypeVraag >= 0 && iTypeVraag < FPages->count())
        FPages->setCurrentIndex(iTypeVraag);

    switch (iTypeVraag) {
    case 0:
        if (toonAntwoord)
            FAntwoord->setPlainText(sAntwoordTekst);
        break;
    case 1:
    case 2: {
        QListWidget* list = AntwoordLijst();
        for (const QString& regel : std::as_const(sDetails)) {
            auto* item = new QListWidgetItem(regel, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        if (toonAntwoord && iAntwoordInteger != -1) {
            const quint32 mask = quint32(iAntwoordInteger);
            for (int i = 0; i < list->count() && i < MaxAntwoorden; ++i)
                if (mask & (quint32(1) << i))
                    list->item(i)->setCheckState(Qt::Checked);
            if (list->count() > 0)
                list->setCurrentRow(0);
            FTekstBij->setPlainText(sAntwoordTekst);
        }
        break;
    }
    case 3:
        for (int i = 0; i < sDetails.size(); ++i) {
            QPlainTextEdit* memo = Memo(FDelen, QStringLiteral("EUAntwoord%1").arg(i));
            memo->setReadOnly(bAlleenLezen);
            if (toonAntwoord)
                memo->setPlainText(Frapersoontestvraag::LeesDeel(sAntwoordTekst, sDetails.at(i)));
            connect(memo, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
            FDelen->addTab(memo, sDetails.at(i));
            FDeelAntwoorden.append(memo);
        }
        break;
    default:
        break;
    }
}

int TPersoonTestVraagFrame::CheckedMask() const
{
    const QListWidget* list = AntwoordLijst();
    quint32 mask = 0;
    for (int i = 0; list && i < list->count() && i < MaxAntwoorden; ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            mask |= quint32(1) << i;
    return int(mask);
}

void TPersoonTestVraagFrame::Save()
{
    switch (iTypeVraag) {
    case 0:
        sAntwoordTekst = FAntwoord->toPlainText();
        break;
    case 1:
    case 2:
        iAntwoordInteger = CheckedMask();
        sAntwoordTekst = FTekstBij->toPlainText();
        break;
    case 3: {
        QStringList antwoorden;
        for (const QPlainTextEdit* memo : std::as_const(FDeelAntwoorden))
            antwoorden << memo->toPlainText();
        sAntwoordTekst = Frapersoontestvraag::SchrijfDelen(sDetails, antwoorden);
        break;
    }
    default:
        break;
    }
}

bool TPersoonTestVraagFrame::CheckAntwoordTekstOK() const
{
    return !FAntwoord->toPlainText().trimmed().isEmpty();
}

bool TPersoonTestVraagFrame::CheckAntwoordIntegerOK() const
{
    return CheckedMask() > 0;
}

bool TPersoonTestVraagFrame::CheckAntwoordDeelOK() const
{
    for (const QPlainTextEdit* memo : std::as_const(FDeelAntwoorden))
        if (!memo->toPlainText().isEmpty())
            return true;
    return false;
}

void TPersoonTestVraagFrame::ItemChanged(QListWidget* list, QListWidgetItem* item)
{
    if (FLoading)
        return;
    if (list == FMeerkeuze1 && item->checkState() == Qt::Checked) {
        // One answer only: checking one unchecks the others.
        const QSignalBlocker blocker(list);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i) != item)
                list->item(i)->setCheckState(Qt::Unchecked);
        list->viewport()->update();
    }
    ShowTekstBij(list, item);
    Changed();
}

void TPersoonTestVraagFrame::ItemClicked(QListWidget* list, QListWidgetItem* item)
{
    if (!FLoading)
        ShowTekstBij(list, item);
}

void TPersoonTestVraagFrame::ShowTekstBij(QListWidget* list, QListWidgetItem* item)
{
    const int index = list->row(item);
    FTekstBijPanel->setVisible(Frapersoontestvraag::UitlegBijAntwoord(iTekstBij, index));
}

void TPersoonTestVraagFrame::Changed()
{
    if (!FLoading && OnAntwoordChanged)
        OnAntwoordChanged();
}
