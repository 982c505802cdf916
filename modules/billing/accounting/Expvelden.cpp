/*
 * Gives the exports their input controls, their file output and null-tolerant reading of fields.
 * An export completes the folder with VolledigeMap before it joins a file name to it, and then
 * writes piece by piece through TBestand or in one go through SchrijfBestand. Failures to open or
 * write go out through RaiseClientError.
 */
#include "accounting/Expvelden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

TExpKeuze::TExpKeuze(QWidget* parent, const char* name, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent)
{
    setObjectName(S(name));
    FGroep = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = Named<QRadioButton>(S(name) + QString::number(i), items.at(i), this);
        // The button's id equals its place in FItems, so ItemIndex can return the checked id. The
        // name gets the same number: "Keuze" gives "Keuze0", "Keuze1" and so on.
        FGroep->addButton(item, i);
        layout->addWidget(item);
        FItems << item;
    }
    SetItemIndex(0);
}

int TExpKeuze::ItemIndex() const
{
    // Gives -1 when there are no items, as nothing is checked then.
    return FGroep->checkedId();
}

void TExpKeuze::SetItemIndex(int index)
{
    // An index out of range, such as a stored 5 with three items, leaves the current choice as it
    // is.
    if (index >= 0 && index < FItems.size())
        FItems.at(index)->setChecked(true);
}

QRadioButton* TExpKeuze::Item(int index) const
{
    return index >= 0 && index < FItems.size() ? FItems.at(index) : nullptr;
}

TExpMap::TExpMap(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FEdit = Named<QLineEdit>(S("EDirectory"), this);
    auto* kies = Named<QPushButton>(S("BDirectory"), S("..."), this);
    layout->addWidget(FEdit, 1);
    layout->addWidget(kies);
    connect(kies, &QPushButton::clicked, this, TQumoDlg::Guarded([this] {
        const QString map = QFileDialog::getExistingDirectory(this, S("Map export"), FEdit->text());
        // Cancelling the dialog gives an empty text, and the typed folder stays.
        if (!map.isEmpty())
            FEdit->setText(QDir::toNativeSeparators(map));
    }));
}

namespace Expvelden {

QLineEdit* Edit(QWidget* parent, const char* name, int lengte, bool cijfers)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    // A maximum of 0 would block all typing, so 0 leaves the control's default limit.
    if (lengte > 0)
        edit->setMaxLength(lengte);
    if (cijfers)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), edit));
    return edit;
}

// TBestand joins folder and name as they are: "/uit" with "a.xml" would become "/uita.xml" without
// the separator added here.
QString VolledigeMap(QLineEdit* edit)
{
    QString map = edit->text();
    const QChar scheiding = QDir::separator();
    if (!map.isEmpty() && !map.endsWith(scheiding)) {
        map += scheiding;
        edit->setText(map);
    }
    return map;
}

TBestand::TBestand(const QString& map, const QString& naam)
    : FFile(map + naam)
{
    // Opening empties an existing file at once, before the first Schrijf.
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(S("Kan bestand %1 niet aanmaken: %2").arg(FFile.fileName(), FFile.errorString()));
}

void TBestand::Schrijf(const QByteArray& bytes)
{
    if (FFile.write(bytes) != bytes.size())
        Qumoutils::RaiseClientError(S("Kan niet schrijven naar %1: %2").arg(FFile.fileName(), FFile.errorString()));
}

void EindeXml(QXmlStreamWriter& xml)
{
    xml.writeEndDocument();
    // The writer remembers an earlier failure, so one check at the end covers the whole document.
    if (xml.hasError())
        Qumoutils::RaiseClientError(S("Het exportbestand kon niet volledig geschreven worden; er werd geen bestand gemaakt."));
}

void SchrijfBestand(const QString& fileName, const QByteArray& inhoud)
{
    QSaveFile bestand(fileName);
    // QSaveFile writes to a temporary file and replaces the target at commit; a failure in an
    // earlier step skips the commit.
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size() || !bestand.commit())
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(fileName));
}

QString Tekst(TDataSet& ds, const char* naam)
{
    TField* veld = ds.FindField(S(naam));
    return veld ? veld->AsString() : QString();
}

// A result of 0 can mean a missing field, a null or a real zero; callers can't tell them apart.
qint64 Getal(TDataSet& ds, const char* naam)
{
    TField* veld = ds.FindField(S(naam));
    return veld && !veld->IsNull() ? veld->AsLargeInt() : 0;
}

qint64 Raw(TDataSet& ds, const char* naam)
{
    TField* veld = ds.FindField(S(naam));
    return veld && !veld->IsNull() ? veld->AsCurrency().Raw() : 0;
}

QDate Dag(TDataSet& ds, const char* naam)
{
    TField* veld = ds.FindField(S(naam));
    return veld && !veld->IsNull() ? veld->AsDate() : QDate();
}

TRijenTerug::TRijenTerug(TQumoClientDataSet* rijen)
    : FRijen(rijen)
{
    FRijen->DisableControls();
}

TRijenTerug::~TRijenTerug()
{
    // Back to the first row before the controls are enabled, so they don't show the move. A closed
    // set skips this, but the enabling still has to match the constructor's disabling.
    if (FRijen->Active())
        FRijen->First();
    FRijen->EnableControls();
}

} // namespace Expvelden
