/*
 * Serves identity card data to screens from one replaceable card source that the whole process
 * shares. Eidcard::Reader hands out that source, which is never available until SetReader installs
 * another. TEIDCardDialog::Execute and TBelgIDFrame::DoCard both ask it in the same order,
 * Available first and then ReadCard, and keep the resulting TEIDCardData for their getters.
 * TEIDFileReader fills that structure from a JSON file. A successful read does not promise an
 * identity: HaveID, HaveAddress and an empty Picture tell which parts came.
 */
#include "devices/Eidcard.h"

#include "comn/Qumoutils.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QSaveFile>
#include <QScopedValueRollback>

IEIDReader::~IEIDReader() = default;

namespace Eidcard {

const char* const NotAvailableText = "Er is geen eID-kaartlezer beschikbaar op dit platform. "
                                     "De gegevens moeten met de hand ingevuld worden.";
const char* const NoCardText = "Er werd geen identiteitskaart gelezen.";

namespace {

// Stands in Current when no other source is set, so callers of Reader need no null test. ReadCard
// leaves its argument untouched.
class TNoReader : public IEIDReader
{
public:
    bool Available() const override { return false; }
    QString UnavailableText() const override { return QString::fromUtf8(NotAvailableText); }
    bool ReadCard(TEIDCardData&) override { return false; }
};

std::shared_ptr<IEIDReader>& Current()
{
    // Built on the first call, so a source can be set or asked for during static initialisation as
    // well.
    static std::shared_ptr<IEIDReader> reader = std::make_shared<TNoReader>();
    return reader;
}

} // namespace

// Null is replaced by a new TNoReader, because Reader dereferences Current without a test.
// Replacing a source gives up the process's share in the old one, so a reference obtained from
// Reader earlier lasts only while someone else still owns that source.
void SetReader(std::shared_ptr<IEIDReader> reader)
{
    Current() = reader ? std::move(reader) : std::make_shared<TNoReader>();
}

IEIDReader& Reader()
{
    return *Current();
}

} // namespace Eidcard

// --- TEIDID

QString TEIDID::GetFirstnamePartOne() const
{
    // simplified trims the ends and folds runs of white space, so one space separates the names. "
    // Jan  Piet Maria" becomes "Jan Piet Maria" with the space at 3: part one is "Jan", part two
    // starts at 4 and is "Piet Maria". A single name has no part two.
    const QString names = FirstNames.simplified();
    const int space = names.indexOf(QLatin1Char(' '));
    return space < 0 ? names : names.left(space);
}

QString TEIDID::GetFirstnamePartTwo() const
{
    const QString names = FirstNames.simplified();
    const int space = names.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : names.mid(space + 1);
}

QString TEIDID::GetHexCardChipNumber() const
{
    return QString::fromLatin1(ChipNumber.toHex()).toUpper();
}

// --- file reader

TEIDFileReader::TEIDFileReader(QString fileName)
    : FFileName(std::move(fileName))
{
}

bool TEIDFileReader::CardPresent() const
{
    // Looks only at the file's existence, not at its content, so ReadCard can still raise after
    // this gave true.
    return !FFileName.isEmpty() && QFileInfo::exists(FFileName);
}

bool TEIDFileReader::ReadCard(TEIDCardData& data)
{
    // Emptied before anything can fail, so a caller never keeps the previous card after false or
    // an exception.
    data = TEIDCardData();
    // No file name means no card and gives false; a name whose file cannot be opened raises
    // instead.
    if (FFileName.isEmpty())
        return false;
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(QStringLiteral("De kaart kan niet gelezen worden: %s"), {file.errorString()});
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject())
        Qumoutils::RaiseClientError(QStringLiteral("De kaart kan niet gelezen worden: %s"), {error.errorString()});
    const QJsonObject root = doc.object();
    // A missing or malformed date gives an invalid QDate, not an error.
    const auto date = [](const QJsonObject& o, const char* name) {
        return QDate::fromString(o.value(QLatin1String(name)).toString(), Qt::ISODate);
    };
    const auto text = [](const QJsonObject& o, const char* name) { return o.value(QLatin1String(name)).toString(); };
    // The flag follows the presence of the key, not its content: an empty "id" object still sets
    // HaveID, with empty fields.
    if (root.contains(QLatin1String("id"))) {
        const QJsonObject o = root.value(QLatin1String("id")).toObject();
        TEIDID& id = data.ID;
        id.CardNumber = text(o, "CardNumber");
        // Two hexadecimal digits make one byte: "0a1b" becomes the bytes 0A and 1B, which
        // GetHexCardChipNumber writes as "0A1B".
        id.ChipNumber = QByteArray::fromHex(text(o, "ChipNumber").toLatin1());
        id.ValidityStart = date(o, "ValidityStart");
        id.ValidityEnd = date(o, "ValidityEnd");
        id.IssuingMunicipality = text(o, "IssuingMunicipality");
        id.NationalNumber = text(o, "NationalNumber");
        id.Surname = text(o, "Surname");
        id.FirstNames = text(o, "FirstNames");
        id.FirstLetterOfThirdGivenName = text(o, "FirstLetterOfThirdGivenName");
        id.Nationality = text(o, "Nationality");
        id.BirthPlace = text(o, "BirthPlace");
        id.BirthDate = date(o, "BirthDate");
        id.Gender = text(o, "Gender");
        id.NobleCondition = text(o, "NobleCondition");
        id.DocumentType = text(o, "DocumentType");
        id.DocumentTypeCode = o.value(QLatin1String("DocumentTypeCode")).toInt();
        id.SpecialStatus = text(o, "SpecialStatus");
        id.Duplicate = text(o, "Duplicate");
        id.SpecialOrganisation = text(o, "SpecialOrganisation");
        id.MemberOfFamily = text(o, "MemberOfFamily");
        data.HaveID = true;
    }
    if (root.contains(QLatin1String("address"))) {
        const QJsonObject o = root.value(QLatin1String("address")).toObject();
        data.Address.StreetAndNumber = text(o, "StreetAndNumber");
        data.Address.Zip = text(o, "Zip");
        data.Address.Municipality = text(o, "Municipality");
        data.HaveAddress = true;
    }
    const QString picture = root.value(QLatin1String("picture")).toString();
    if (!picture.isEmpty()) {
        // Only a file beside the card description, never a path of its own.
        QFile pic(QFileInfo(FFileName).absoluteDir().filePath(QFileInfo(picture).fileName()));
        // The picture is optional: a file that cannot be opened leaves Picture empty and the read
        // still succeeds.
        if (pic.open(QIODevice::ReadOnly))
            data.Picture = pic.readAll();
    }
    return true;
}

// --- dialog

TEIDCardDialog::TEIDCardDialog(QWidget* owner)
    : FOwner(owner)
{
}

TEIDCardDialog::~TEIDCardDialog() = default;

bool TEIDCardDialog::Execute()
{
    // Drops the card of an earlier Execute first, so the getters show nothing old when this one
    // fails or raises.
    FData = TEIDCardData();
    IEIDReader& reader = Eidcard::Reader();
    if (!reader.Available()) {
        Qumodlg::ShowMessage(reader.UnavailableText());
        return false;
    }
    if (!reader.ReadCard(FData)) {
        FData = TEIDCardData();
        Qumodlg::ShowMessage(QString::fromUtf8(Eidcard::NoCardText));
        return false;
    }
    return true;
}

QImage TEIDCardDialog::GetPicture() const
{
    // The bytes are decoded anew at each call; empty or undecodable data leaves the image null.
    QImage image;
    image.loadFromData(FData.Picture);
    return image;
}

bool TEIDCardDialog::SavePictureToFile(const QString& fileName) const
{
    if (FData.Picture.isEmpty())
        return false;
    // QSaveFile writes to a temporary file that commit puts in place of the target. The tests run
    // from left to right, so a failed open or a short write skips commit and an existing target
    // keeps its content.
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(FData.Picture) == FData.Picture.size() && file.commit();
}

// --- frame

TBelgIDFrame::TBelgIDFrame(QWidget* parent)
    : QWidget(parent)
    , FText(new QLabel(this))
    , FPicture(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FPicture);
    layout->addWidget(FText, 1);
    // Card texts are shown literally; with the label's automatic format a value that looks like
    // markup would be rendered as such.
    FText->setTextFormat(Qt::PlainText);
    Clear();
}

// Only shows the data: FData stays as it was, so HaveCard and EID do not follow a direct call.
// DoCard stores the card before it calls this.
void TBelgIDFrame::ShowCard(const TEIDCardData& data)
{
    QStringList lines;
    if (data.HaveID) {
        const TEIDID& id = data.ID;
        lines << QStringLiteral("Naam: %1").arg(id.Surname) << QStringLiteral("Voornamen: %1").arg(id.FirstNames)
              << QStringLiteral("Geboren: %1 te %2").arg(id.BirthDate.toString(QStringLiteral("dd/MM/yyyy")), id.BirthPlace)
              << QStringLiteral("Geslacht: %1").arg(id.Gender)
              << QStringLiteral("Rijksregisternummer: %1").arg(id.NationalNumber)
              << QStringLiteral("Nationaliteit: %1").arg(id.Nationality)
              << QStringLiteral("Kaartnummer: %1").arg(id.CardNumber);
    }
    // This form of arg fills all markers in one pass, so a "%2" within the street text is not
    // replaced by the postal code.
    if (data.HaveAddress)
        lines << QStringLiteral("Adres: %1, %2 %3").arg(data.Address.StreetAndNumber, data.Address.Zip, data.Address.Municipality);
    FText->setText(lines.join(QLatin1Char('\n')));
    QPixmap pixmap;
    if (!data.Picture.isEmpty() && pixmap.loadFromData(data.Picture))
        FPicture->setPixmap(pixmap);
    else
        FPicture->clear();
}

void TBelgIDFrame::Clear()
{
    FText->setText(QStringLiteral("Geen kaart gelezen"));
    FPicture->clear();
}

QString TBelgIDFrame::Text() const
{
    return FText->text();
}

bool TBelgIDFrame::CardPresent() const
{
    const IEIDReader& reader = Eidcard::Reader();
    return reader.Available() && reader.CardPresent();
}

bool TBelgIDFrame::DoCard()
{
    // Forgets the old card before the read, so the frame holds none when the read gives false or
    // raises.
    ClearCardData();
    IEIDReader& reader = Eidcard::Reader();
    if (!reader.Available())
        return false;
    // Puts FReading back on each way out, also when ReadCard raises; otherwise a screen that waits
    // for it to clear would stop handling cards.
    const QScopedValueRollback<bool> reading(FReading, true);
    TEIDCardData data;
    // Stricter than the dialog: a card with only an address or a picture counts as not read here.
    if (!reader.ReadCard(data) || !data.HaveID)
        return false;
    // data is moved from here, so ShowCard gets FData.
    FData = std::move(data);
    ShowCard(FData);
    return true;
}

void TBelgIDFrame::ClearCardData()
{
    FData = TEIDCardData();
    Clear();
}
