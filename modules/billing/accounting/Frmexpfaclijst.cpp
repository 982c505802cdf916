/*
 * Carries an export from the ticked documents to the files a derived form writes. BExportClick
 * freezes the ticks in FGeselecteerd and calls MaakExportBestand, which can refresh the rows
 * through HaalRijenOpnieuw and test each one with Geselecteerd. Choosing a book sets the type, the
 * beneficiary and the sign those files use.
 */
#include "accounting/Frmexpfaclijst.h"
#include "accounting/Expvelden.h"
#include "criteria/Velden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

constexpr auto cNietsGevinkt = "Gelieve een of meerdere facturen te selecteren.";
constexpr auto cStandaard7 = "700000";

using Veldtekst::Veld;

} // namespace

TExpFacLijstForm::TExpFacLijstForm(QWidget* parent)
    : TExpFacLijstDeel<TExpFacForm>(parent)
{
    // EStandaard is among the hidden rows, so the user cannot fill it; HaalRijenOpnieuw does so
    // before each job.
    for (QWidget* rij : std::initializer_list<QWidget*>{RGIdenCode, EDagboek, RGTegenboeking, EStandaard, EKlanten,
                                                        EAnalytisch})
        ToonRij(rij, false);

    MaakFactuurLijst();

    // The base's handling of another book first; the lists stay.
    SEDetailboek->OnChange = [this] {
        SEDetailboekChange();
        BoekGekozen();
    };
}

QString TExpFacLijstForm::Getal(Currency value, int decimals)
{
    const qint64 raw = value.Raw();
    const qint64 deler = decimals >= 4 ? 1 : 100;
    const qint64 absoluut = raw < 0 ? -raw : raw;
    // Raw has four decimals. With 2 decimals raw -12350 gives (12350 + 50) / 100 = 124, so -1.24.
    // With 4 the divisor is 1, nothing is rounded, and the result is -1.2350. Raw -49 with 2
    // decimals loses its sign and becomes 0.00.
    const qint64 eenheden = (absoluut + deler / 2) / deler;
    const qint64 schaal = decimals >= 4 ? 10000 : 100;
    return S("%1%2.%3")
        .arg(raw < 0 && eenheden != 0 ? S("-") : QString())
        .arg(eenheden / schaal)
        .arg(eenheden % schaal, decimals >= 4 ? 4 : 2, 10, QLatin1Char('0'));
}

Currency TExpFacLijstForm::Product(Currency a, Currency b)
{
    return a * b;
}

QString TExpFacLijstForm::Cijfers(const QString& text)
{
    QString cijfers;
    for (const QChar c : text.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cijfers += c;
    return cijfers;
}

QString TExpFacLijstForm::MaybeAddChar(const QString& text, QChar c)
{
    return text.isEmpty() || text.endsWith(c) ? text : text + c;
}

QString TExpFacLijstForm::GetIdentificatie() const
{
    return S("BKO_") + SEDetailboek->Text() + QDate::currentDate().toString(S("yyyy-MM-dd"));
}

bool TExpFacLijstForm::CheckBestandsNaam(const QString& fileName)
{
    return !QFileInfo::exists(fileName) ||
           Qumodlg::MessageDlg(Sysutils::Format(S("Het bestand %s bestaat reeds. Overschrijven ?"), {fileName}),
                               mtWarning, mbYesNo) == mrYes;
}

void TExpFacLijstForm::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

void TExpFacLijstForm::BoekGekozen()
{
    const qint64 id = SEDetailboek->GetLookupID();
    // A failed lookup keeps the previous book's values, the sign included.
    if (id == -1 || !CDSDetailboeken->Active() || !CDSDetailboeken->LocateID(id, S("DB_ID")))
        return;
    gDetailboekId = id;
    gTypeDetailboek = Veld(*CDSDetailboeken, "TYPEDETAILBOEK").trimmed();
    gCreditor = Veld(*CDSDetailboeken, "DB_CREDITOR").trimmed();
    gTeken = gTypeDetailboek == QLatin1String("6") ? -1 : 1;
}

void TExpFacLijstForm::BExportClick()
{
    HaalGeselecteerdeDocumentIDsOp();
    if (fGeselecteerdeDocumenten.isEmpty())
        Qumoutils::RaiseClientError(S(cNietsGevinkt));
    // Copied before the export, because the rows are fetched again during it, and as a set because
    // each row is looked up in it.
    FGeselecteerd = QSet<qint64>(fGeselecteerdeDocumenten.cbegin(), fGeselecteerdeDocumenten.cend());
    MaakExportBestand();
    // Also reached when the user declines to overwrite a file, but not when the export throws.
    ResetFactuurlijsten();
}

bool TExpFacLijstForm::HaalRijenOpnieuw()
{
    EStandaard->setText(S(cStandaard7));
    if (GenereerJobData() == -1)
        return false;
    // No rows counts as a stop too, so the caller writes no empty file.
    return HaalFacturenOp() > 0;
}
