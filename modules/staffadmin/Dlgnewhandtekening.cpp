/*
 * Lets the user pick a signature picture, previews it and writes its bytes to the staff record
 * given by SetPSID. ChooseFile is the gate: it alone fills FData, sets FHandtekeningToegevoegd and
 * enables the save action, and it withdraws all three before looking at a new file.
 * BewaarHandtekening then stores the bytes, after which the form closes with mrOk.
 * ClearHandtekening works on the same dataset and needs no visible form. SetPSID must come before
 * either of them, as the record is fetched by that id.
 */
#include "Dlgnewhandtekening.h"

#include "Recordkeys.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TNewHandtekeningForm::TNewHandtekeningForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Handtekening toevoegen"));
    SetRightsKey(S("TPersoneelFicheForm"));
    FHandtekening = CreateClientDataSet(S("DSPPersoneelHandtekening"), S("CDSPersoneelHandtekening"));
    Recordkeys::SetKeyAndStamp(FHandtekening, "PS_");

    auto* uitleg = new QLabel(S("Kies een afbeelding (max. grootte 50 kb) van een handtekening."), this);
    FBestand = Named<QLineEdit>(S("EDBestand"), this);
    FBestand->setPlaceholderText(S("*.jpg"));
    connect(FBestand, &QLineEdit::editingFinished, this, Guarded([this] { ChooseFile(FBestand->text()); }));
    auto* kies = new QToolButton(this);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] {
                const QString bestand = QFileDialog::getOpenFileName(this, Caption(), QString(),
                                                                     S("Afbeeldingen (*.jpg *.jpeg *.png)"));
                if (!bestand.isEmpty()) {
                    FBestand->setText(bestand);
                    // Called explicitly because setText does not emit editingFinished, the signal
                    // that handles a typed name.
                    ChooseFile(bestand);
                }
            }));
    FAfbeelding = Named<QLabel>(S("IMHandtekening"), this);
    FAfbeelding->setMinimumSize(240, 100);
    FAfbeelding->setVisible(false);
    FBewaar = Named<QAction>(S("ABewaarHandtekening"), S("OK"), this);
    FBewaar->setToolTip(S("Bewaar handtekening"));
    FBewaar->setEnabled(false);
    // If saving raises, the two lines after it are skipped: the form stays open and no mrOk is
    // given.
    connect(FBewaar, &QAction::triggered, this, Guarded([this] {
                BewaarHandtekening();
                SetModalResult(mrOk);
                close();
            }));
    auto* ok = Named<QPushButton>(S("BOK"), S("OK"), this);
    connect(ok, &QPushButton::clicked, FBewaar, &QAction::trigger);
    // The button copies the state of the action, so ChooseFile has to switch the action alone.
    connect(FBewaar, &QAction::changed, ok, [ok, this] { ok->setEnabled(FBewaar->isEnabled()); });
    ok->setEnabled(false);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] {
        SetModalResult(mrCancel);
        close();
    });
    auto* bestandRij = new QHBoxLayout;
    bestandRij->addWidget(FBestand, 1);
    bestandRij->addWidget(kies);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addLayout(bestandRij);
    layout->addWidget(FAfbeelding, 1);
    layout->addLayout(knoppen);
}

TNewHandtekeningForm::~TNewHandtekeningForm() = default;

bool TNewHandtekeningForm::IsPngOrJpeg(const QByteArray& data)
{
    // Compares the eight-byte PNG signature and the first three bytes of a JPEG. The name of the
    // file plays no part, and empty data give false. The form for new staff uses this for the card
    // photo too.
    return data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) || data.startsWith(QByteArray("\xFF\xD8\xFF", 3));
}

void TNewHandtekeningForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    OpenDataSet();
}

void TNewHandtekeningForm::OpenDataSet()
{
    // Closed first, so that opening fetches the record of the current FPSID, even if the dataset
    // was open for another person.
    FHandtekening->Close();
    FHandtekening->ParamByName(S("PS_ID"))->SetValue(FPSID);
    FHandtekening->Open();
}

void TNewHandtekeningForm::ChooseFile(const QString& fileName)
{
    // Withdrawn before any check, so each early return or exception below leaves nothing to save
    // from an earlier choice.
    FHandtekeningToegevoegd = false;
    FData.clear();
    FBewaar->setEnabled(false);
    QString naam = fileName;
    // Drops a single leading backslash: "\map\x.jpg" becomes "map\x.jpg". A network path, which
    // starts with two, is left whole.
    if (naam.startsWith(QLatin1Char('\\')) && !naam.startsWith(S("\\\\")))
        naam.remove(0, 1);
    const QFileInfo info(naam);
    if (naam.isEmpty() || !info.exists()) {
        FAfbeelding->setVisible(false);
        return;
    }
    // The size is checked before reading, so a large file is not loaded. A file of 49999 bytes
    // passes, one of 50000 is refused.
    if (info.size() > MaxBytes) {
        FBestand->clear();
        FAfbeelding->setVisible(false);
        Qumoutils::RaiseClientError(S("Afbeelding mag niet groter dan %s kb zijn."), {S("50")});
    }
    QFile file(naam);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    QImage image;
    // A file that could not be opened leaves data empty and ends here as well. The decoding
    // catches files that start like a picture but are damaged further on.
    if (!IsPngOrJpeg(data) || !image.loadFromData(data)) {
        FAfbeelding->setVisible(false);
        Qumoutils::RaiseClientError(S("Het bestand %s is geen PNG- of JPEG-afbeelding."), {naam});
    }
    // Only the preview is scaled, to fit 240 by 100: a picture of 480 by 100 is shown as 240 by
    // 50. FData keeps the bytes of the file unchanged.
    FAfbeelding->setPixmap(QPixmap::fromImage(image).scaled(FAfbeelding->minimumSize(), Qt::KeepAspectRatio));
    FAfbeelding->setVisible(true);
    FData = data;
    FHandtekeningToegevoegd = true;
    FBewaar->setEnabled(true);
}

void TNewHandtekeningForm::BewaarHandtekening()
{
    if (!FHandtekeningToegevoegd)
        return;
    // showEvent normally opens the dataset, but it is closed when the form was not shown or after
    // an earlier save.
    if (!FHandtekening->Active())
        OpenDataSet();
    try {
        FHandtekening->Edit();
        FHandtekening->FieldByName(S("PS_HANDTEKENING"))->SetAsBytes(FData);
        FHandtekening->Post();
    } catch (const std::exception& error) {
        // A failed Edit or Post can leave the record in edit state; Cancel drops the change before
        // the dataset is closed and the error is passed on with its text.
        if (FHandtekening->State() != dsBrowse)
            FHandtekening->Cancel();
        FHandtekening->Close();
        Qumoutils::RaiseClientError(S("Fout bij toevoegen handtekening: %s"), {QString::fromUtf8(error.what())});
    }
    FHandtekening->Close();
}

void TNewHandtekeningForm::ClearHandtekening()
{
    // Always opened afresh, as the form need not have been shown and FPSID may have changed.
    OpenDataSet();
    try {
        FHandtekening->Edit();
        FHandtekening->FieldByName(S("PS_HANDTEKENING"))->Clear();
        FHandtekening->Post();
    } catch (const std::exception& error) {
        if (FHandtekening->State() != dsBrowse)
            FHandtekening->Cancel();
        FHandtekening->Close();
        Qumoutils::RaiseClientError(S("Fout bij verwijderen handtekening: %s"), {QString::fromUtf8(error.what())});
    }
    FHandtekening->Close();
}
