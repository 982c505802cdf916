#pragma once
// One picture of an owner kept in the database (an institution's stamp or
// logo): shows it, takes a new PNG or JPEG file up to a maximum size, and
// saves, cancels or deletes it.
//
//     FStempel = new TFrameImageDB(this, this);              // on a TQumoDBForm
//     FStempel->SetMaxSize(100);                              // kilobytes
//     FStempel->InitFrame(TSourceType::stInstelling, instellingID, TImageType::itStempel);
//
// The picture is the row of provider "DSPImage" for the owner and kind.
// Choosing a file that is too large ("Afbeelding mag niet groter dan %s kb
// zijn.") leaves the stored picture as it was.

#include "basescreens_export.h"
#include "types/Admtypescodes.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;

class BASESCREENS_EXPORT TFrameImageDB : public QWidget
{
public:
    explicit TFrameImageDB(TQumoDBForm* form, QWidget* parent = nullptr);
    ~TFrameImageDB() override;

    // The largest file accepted, in kilobytes (set before InitFrame).
    void SetMaxSize(int kilobytes) { FMaxSize = kilobytes; }
    int MaxSize() const { return FMaxSize; }
    void InitFrame(TSourceType sourcetype, int sourceid, TImageType imagetype);

    // The chooser's filter, as the platform's file dialogs write it.
    static QString FileFilter();
    // The user chose a file (the chooser's work after it closed).
    void FileChosen(const QString& fileName);

    void BBewarenClick();
    void BAnnulerenClick();
    void BVerwijderenClick();

    TQumoClientDataSet* CDSImage() const { return FCDSImage; }
    // The picture shown; null when none.
    bool HasPicture() const;
    const QString& ChosenFile() const { return FFileName; }

    QLabel* LGrootte = nullptr;
    QLabel* IMAfbeelding = nullptr;
    QToolButton* BKies = nullptr;
    QPushButton* BBewaren = nullptr;
    QPushButton* BAnnuleren = nullptr;
    QPushButton* BVerwijderen = nullptr;

private:
    void ShowImage();
    void UpdateButtons();

    TQumoClientDataSet* FCDSImage = nullptr;
    TDataSource* FDSImage = nullptr;
    TSourceType sourcetype = TSourceType::stInstelling;
    int sourceid = -1;
    TImageType imagetype = TImageType::itStempel;
    int FMaxSize = 0;
    QString FFilter;
    QString FFileName;
};
