#pragma once
// The pupil card above every follow-up view of one pupil: who the pupil is
// (name, birth date, address, school, class, parents with their occupation
// and mobile number), the gender icon and the photo.
//
// The card reads one row of "DSPLLOLeerlingData" for a pupil in a school,
// always at the application's work date; showing the same pupil, school and
// work date again reads nothing. A photo that cannot be read leaves the
// no-photo image (or nothing, by preference) and, when the photos may come
// from the cabinet, asks the cabinet once after the configured delay.
// Nothing of the photo is ever reported to the user.

#include <QString>
#include <QWidget>

class QLabel;
class QTimer;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBForm;

class TLLOleerlingFicheFrame : public QWidget
{
public:
    // The card's datasets are the screen's (its prints read them).
    TLLOleerlingFicheFrame(TQumoDBForm* form, QWidget* parent);

    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum);
    // The photo at the right edge, the mobile numbers up to it.
    void LayoutFoto();

    TQumoClientDataSet* CDSLLOLeerlingData() const { return FCDS; }
    TDataSource* DSLLOLeerlingData() const { return FDS; }
    QLabel* IMFotoLL() const { return FFoto; }
    QLabel* IMNoFoto() const { return FNoFoto; }
    QLabel* ImgMan() const { return FMan; }
    QLabel* ImgVrouw() const { return FVrouw; }
    QTimer* FotoTimer() const { return FTimer; }
    // The class name given to the photo manager as its screen.
    QString HostClassName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CalcFields();
    void ToonGegevens();
    void LaadFoto();
    bool LaadFotoBestand();
    void FotoTimerTimer();

    TQumoDBForm* FForm;
    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    QLabel* FNaam = nullptr;
    QLabel* FGeboorte = nullptr;
    QLabel* FAdres = nullptr;
    QLabel* FGemeente = nullptr;
    QLabel* FSchool = nullptr;
    QLabel* FKlas = nullptr;
    QLabel* FVader = nullptr;
    QLabel* FMoeder = nullptr;
    QLabel* FVaderGSM = nullptr;
    QLabel* FMoederGSM = nullptr;
    QLabel* FFoto = nullptr;
    QLabel* FNoFoto = nullptr;
    QLabel* FMan = nullptr;
    QLabel* FVrouw = nullptr;
    QTimer* FTimer = nullptr;
};
