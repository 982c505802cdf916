#include "Frmleerlingbrowse.h"

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLeerlingen";
constexpr auto cRightsKey = "TLeerlingBrowseForm";

// A national register (or bis) number: 11 digits whose last two are 97 minus
// the first nine modulo 97, with a "2" in front of the nine for those born
// from 2000 on.
bool ValidINSZ(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char(' '))
            return false;
    if (digits.size() != 11)
        return false;
    const qint64 base = digits.left(9).toLongLong();
    const int check = digits.right(2).toInt();
    return 97 - base % 97 == check || 97 - (2000000000LL + base) % 97 == check;
}

void Centre(QWidget* dialog)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace

TLeerlingBrowseForm::TLeerlingBrowseForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Leerlingen overzicht"));
    SetRightsKey(QString::fromLatin1(cRightsKey));
    FLeerlingen = CreateClientDataSet(QString::fromLatin1(cProvider));
    FSource = CreateDataSource(FLeerlingen);
    SetMainDataSource(FSource);

    // A list to look at: refreshing and printing, no editing in the grid.
    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(QStringLiteral("AVernieuwen")));
    tools->addAction(RecordAction(QStringLiteral("AAfdrukken")));
    tools->addSeparator();
    auto* discimus = tools->addAction(QStringLiteral("Discimus live raadplegen"));
    discimus->setObjectName(QStringLiteral("ADiscimusLive"));
    connect(discimus, &QAction::triggered, this, Guarded([this] { DiscimusLiveRaadplegen(false); }));
    auto* internaat = tools->addAction(QStringLiteral("Discimus voor internaten live raadplegen"));
    internaat->setObjectName(QStringLiteral("ADiscimusLiveInternaat"));
    connect(internaat, &QAction::triggered, this, Guarded([this] { DiscimusLiveRaadplegen(true); }));
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(QStringLiteral("GRLeerlingen"));
    FGrid->SetDataSource(FSource);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FGrid);
    resize(900, 520);
}

void TLeerlingBrowseForm::InitDataModule()
{
    FLeerlingen->Open();
    FLeerlingen->SetDisplayLabels({
        {"LL_NAAM", "Naam"},         {"LL_VOORNAAM", "Voornaam"},    {"KL_CODE", "Klas"},
        {"LL_GESLACHT", "Geslacht"}, {"LL_GEBOORTEDATUM", "Geboren"}, {"LA_STRAAT", "Straat"},
        {"LA_HUISNUMMER", "Nr"},     {"LA_POSTNUMMER", "Postnr"},    {"LA_GEMEENTE", "Gemeente"},
        {"LL_EMAIL", "E-mail"},      {"LL_GSM", "GSM"},              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
    });
    FLeerlingen->HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_FLAGS", "LL_VERANDERDDOOR",
                             "LL_VERANDERDOP"});
    // The class next to the name, as on a class list.
    const int klas = FGrid->ColumnByName(QStringLiteral("KL_CODE"));
    const int voornaam = FGrid->ColumnByName(QStringLiteral("LL_VOORNAAM"));
    if (klas >= 0 && voornaam >= 0) {
        QHeaderView* header = FGrid->horizontalHeader();
        const int from = header->visualIndex(klas);
        const int after = header->visualIndex(voornaam);
        header->moveSection(from, from > after ? after + 1 : after);
    }
}

QString TLeerlingBrowseForm::CurrentINSZ() const
{
    const QString number = FLeerlingen->FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"))->AsString().trimmed();
    return ValidINSZ(number) ? number : QString();
}

void TLeerlingBrowseForm::DiscimusLiveRaadplegen(bool internaat)
{
    if (!FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    const int pupil = FLeerlingen->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
    const QString name = FLeerlingen->FieldByName(QStringLiteral("LL_NAAM"))->AsString() + QStringLiteral(" ")
                         + FLeerlingen->FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString();
    const TParam* institution = FLeerlingen->FindParam(QStringLiteral("IS_ID"));
    const int isid = institution != nullptr && !institution->IsNull() ? institution->AsInteger() : -1;
    TDiscimusLiveDialogBase* dialog = nullptr;
    if (internaat)
        dialog = TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(
            this, pupil, -1, isid, QStringLiteral("Discimus voor internaten live raadplegen - ") + name,
            TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles, CurrentINSZ());
    else
        dialog = TRaadPleegDiscimusDialog::CreateWithINSZ(this, pupil, -1, isid,
                                                          QStringLiteral("Discimus live raadplegen - ") + name,
                                                          TDiscimusLiveCallTaak::DLCTaakDumpLeerling, CurrentINSZ());
    Centre(dialog);
    dialog->ShowModal();
}
