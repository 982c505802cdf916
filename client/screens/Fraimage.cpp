#include "Fraimage.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

constexpr auto cImageProvider = "DSPImage";

// The chooser's filter as the settings of the screens write it: a caption,
// "|", the patterns separated by ";".
QString DelphiFilter()
{
    return QStringLiteral("Image files|*.png;*.jpg;*.jpeg");
}

} // namespace

TFrameImageDB::TFrameImageDB(TQumoDBForm* form, QWidget* parent)
    : QWidget(parent ? parent : form)
{
    setObjectName(QStringLiteral("TFrameImageDB"));
    FCDSImage = form->CreateClientDataSet(QString::fromLatin1(cImageProvider), QStringLiteral("CDSImage"));
    FCDSImage->SetIDField(QStringLiteral("IM_ID"));
    FCDSImage->SetChangedByField(QStringLiteral("IM_VERRANDERDDOOR"));
    FCDSImage->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(QStringLiteral("IM_SOURCE_FK"))->SetAsInteger(sourceid);
        ds.FieldByName(QStringLiteral("IM_SOURCETYPE"))->SetAsInteger(int(sourcetype));
        ds.FieldByName(QStringLiteral("IM_IMAGETYPE"))->SetAsInteger(int(imagetype));
    };
    FDSImage = form->CreateDataSource(FCDSImage);
    FDSImage->AddObserver([this](TDataEvent event, TField*) {
        if (event == deUpdateState || event == deDataSetChange)
            UpdateButtons();
    });

    auto* layout = new QGridLayout(this);
    LGrootte = new QLabel(this);
    LGrootte->setObjectName(QStringLiteral("LGrootte"));
    BKies = new QToolButton(this);
    BKies->setObjectName(QStringLiteral("BKies"));
    BKies->setText(QStringLiteral("..."));
    IMAfbeelding = new QLabel(this);
    IMAfbeelding->setObjectName(QStringLiteral("IMAfbeelding"));
    IMAfbeelding->setMinimumSize(120, 120);
    IMAfbeelding->setAlignment(Qt::AlignCenter);
    IMAfbeelding->setFrameShape(QFrame::StyledPanel);
    BBewaren = new QPushButton(QStringLiteral("&Bewaren"), this);
    BBewaren->setObjectName(QStringLiteral("BBewaren"));
    BAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    BAnnuleren->setObjectName(QStringLiteral("BAnnuleren"));
    BVerwijderen = new QPushButton(QStringLiteral("Verwijderen"), this);
    BVerwijderen->setObjectName(QStringLiteral("BVerwijderen"));
    layout->addWidget(LGrootte, 0, 0, 1, 3);
    layout->addWidget(BKies, 0, 3);
    layout->addWidget(IMAfbeelding, 1, 0, 1, 4);
    layout->addWidget(BBewaren, 2, 0);
    layout->addWidget(BAnnuleren, 2, 1);
    layout->addWidget(BVerwijderen, 2, 2);

    connect(BKies, &QToolButton::clicked, this, [this] {
        const QString fileName = QFileDialog::getOpenFileName(this, QString(), FFileName, FFilter);
        if (!fileName.isEmpty())
            Qumodlg::RunAction([this, fileName] { FileChosen(fileName); });
    });
    connect(BBewaren, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { BBewarenClick(); }); });
    connect(BAnnuleren, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { BAnnulerenClick(); }); });
    connect(BVerwijderen, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { BVerwijderenClick(); }); });
    UpdateButtons();
}

TFrameImageDB::~TFrameImageDB() = default;

QString TFrameImageDB::FileFilter()
{
    const QString filter = DelphiFilter();
    const int bar = filter.indexOf(QLatin1Char('|'));
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1).replace(QLatin1Char(';'), QLatin1Char(' '))
        + QLatin1Char(')');
}

void TFrameImageDB::InitFrame(TSourceType asourcetype, int asourceid, TImageType aimagetype)
{
    LGrootte->setText(QStringLiteral("Kies een afbeelding (max. grootte ") + QString::number(FMaxSize)
                      + QStringLiteral(" kb)."));
    FFilter = FileFilter();
    if (FCDSImage->Active() && sourcetype == asourcetype && sourceid == asourceid && imagetype == aimagetype)
        return;
    FCDSImage->Close();
    sourcetype = asourcetype;
    sourceid = asourceid;
    imagetype = aimagetype;
    FCDSImage->ParamByName(QStringLiteral("SourceID"))->SetAsInteger(sourceid);
    FCDSImage->ParamByName(QStringLiteral("SourceType"))->SetAsInteger(int(sourcetype));
    FCDSImage->ParamByName(QStringLiteral("ImageType"))->SetAsInteger(int(imagetype));
    FCDSImage->Open();
    ShowImage();
}

void TFrameImageDB::ShowImage()
{
    IMAfbeelding->clear();
    if (!FCDSImage->Active() || FCDSImage->IsEmpty())
        return;
    const QByteArray bytes = FCDSImage->FieldByName(QStringLiteral("IM_IMAGE"))->AsBytes();
    if (bytes.isEmpty())
        return;
    QPixmap picture;
    if (picture.loadFromData(bytes))
        IMAfbeelding->setPixmap(picture);
}

bool TFrameImageDB::HasPicture() const
{
    return !IMAfbeelding->pixmap().isNull();
}

void TFrameImageDB::FileChosen(const QString& fileName)
{
    const QFileInfo info(fileName);
    const qint64 kilobytes = std::llround(std::nearbyint(double(info.size()) / 1024.0));
    if (kilobytes > FMaxSize)
        Qumoutils::RaiseClientError(QStringLiteral("Afbeelding mag niet groter dan %1 kb zijn.").arg(FMaxSize));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(QStringLiteral("Het bestand %1 kan niet gelezen worden.").arg(fileName));
    const QByteArray bytes = file.readAll();
    if (!FCDSImage->Active())
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout CDSImage niet open."));
    QPixmap picture;
    picture.loadFromData(bytes);
    IMAfbeelding->setPixmap(picture);
    if (FCDSImage->IsEmpty())
        FCDSImage->Append();
    else if (FCDSImage->State() == dsBrowse)
        FCDSImage->Edit();
    FCDSImage->FieldByName(QStringLiteral("IM_IMAGE"))->SetAsBytes(bytes);
    FFileName = fileName;
    UpdateButtons();
}

void TFrameImageDB::BBewarenClick()
{
    FCDSImage->Post();
    FFileName.clear();
    UpdateButtons();
}

void TFrameImageDB::BAnnulerenClick()
{
    FCDSImage->Cancel();
    ShowImage();
    FFileName.clear();
    UpdateButtons();
}

void TFrameImageDB::BVerwijderenClick()
{
    FCDSImage->Delete();
    IMAfbeelding->clear();
    UpdateButtons();
}

void TFrameImageDB::UpdateButtons()
{
    const TDataSetState state = FCDSImage->State();
    const bool editing = state == dsEdit || state == dsInsert;
    BBewaren->setEnabled(editing);
    BAnnuleren->setEnabled(editing);
    BVerwijderen->setEnabled(state == dsBrowse && !FCDSImage->IsEmpty());
}
