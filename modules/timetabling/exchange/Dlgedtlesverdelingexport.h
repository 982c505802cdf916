#pragma once
// The EDT teaching-load export: the dialog that keeps the database-wide
// configuration (hour splits for any subject or for one organised subject,
// organised subjects left out, the class-partition code written for class
// groups) and writes the lines of a simulation to "EDTExport.csv", and the
// list of the errors and warnings the export found.
//
//     TEDTLesvExpConfig dialog(form);
//     dialog.InitForm(form->GetConnection(), ltID, lines);
//     if (dialog.exec() == QDialog::Accepted) ...   // OK also after "Toch exporteren"

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLineEdit;
class QListWidget;
class TCustomQumoConnection;
class TLesVerdelingDetail;
class TLesverdelingDetails;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

enum class TConfigType : int { ctCommon = 0, ctSpecific = 1, ctExcluded = 2, ctKGPartitie = 3 };

// One line of the file, its ten fields in the file's order.
struct TEDTLesverdelingExport
{
    QString Duur;
    QString Frequentie;
    QString VakCode;
    QString VakOmschrijving;
    QString LeerkrachtNaam;
    QString Klas;
    QString LeerkrachtVoornaam;
    QString Lokaal;
    QString CoTeaching;
    QString Vestiging;
};

namespace Edtlesverdelingexport {

// The file's header line.
QString Kopregel();
// The fields joined by ";", a ";" inside a value written as a blank.
QString Regel(const TEDTLesverdelingExport& lijn);
// A lesson's length: whole minutes of hours × 50, as "1u40".
QString Duur(Currency uren);

} // namespace Edtlesverdelingexport

class TEDTLesvExpErrorsAndWarnings : public TQumoDlg
{
public:
    TEDTLesvExpErrorsAndWarnings(QWidget* parent, const QStringList& errors, const QStringList& warnings);

    // The lines the list shows.
    QStringList Lijnen() const;
    void Bewaar();

private:
    QListWidget* FLijst = nullptr;
};

class TEDTLesvExpConfig : public TQumoDlg
{
public:
    explicit TEDTLesvExpConfig(QWidget* parent = nullptr);

    void InitForm(const std::shared_ptr<TCustomQumoConnection>& connection, int ltID,
                  const TLesverdelingDetails& details);

    void AAddCommonConfigExecute();
    void AAddSpecificConfigExecute();
    void AAddExcludedIngVakConfigExecute();
    void ADeleteCommonConfigExecute();
    void ADeleteSpecificConfigExecute();
    void ADeleteExcludedIngVakConfigExecute();
    void AExportDataExecute();
    // The class-partition field left with a text.
    void KlasPartitieVerlaten();

    TQumoClientDataSet* Config(TConfigType type) const { return FConfig[int(type)]; }
    const QStringList& Errors() const { return FErrors; }
    const QStringList& Warnings() const { return FWarnings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TInvoer
    {
        QLineEdit* Uren = nullptr;
        QLineEdit* Verdeling = nullptr;
        TQumoLookupEdit* Vak = nullptr;
    };
    void Voegtoe(TConfigType type);
    void Verwijder(TConfigType type);
    void CheckConfig(TConfigType type, Currency& uren, QString& verdeling);
    void OpenConfig();
    void SluitConfig();
    void Heropen(TQumoClientDataSet* data, int id);
    void ToonKlasPartitie();
    // The split of the line: specific for its subject and hours, else common.
    QString ZoekVerdeling(const TLesVerdelingDetail& lijn) const;
    bool Uitgesloten(const TLesVerdelingDetail& lijn) const;
    QString Omschrijving(const TLesVerdelingDetail& lijn) const;
    void Controleer(const TEDTLesverdelingExport& regel, const TLesVerdelingDetail& lijn, bool coLeerkrachten,
                    bool& omschrijvingFout, bool& omschrijvingWaarschuwing);
    void SchrijfBestand();

    int FLTID = -1;
    QList<TLesVerdelingDetail*> FDetails;
    QStringList FErrors;
    QStringList FWarnings;
    TQumoClientDataSet* FConfig[4] = {};
    TQumoClientDataSet* CDSVakken = nullptr;
    TQumoClientDataSet* CDSVakkenUitsluiten = nullptr;
    TQumoClientDataSet* CDSKlaspartities = nullptr;
    TQumoClientDataSet* CDSExport = nullptr;
    TQumoClientDataSet* CDSCoLeerkrachten = nullptr;
    TQumoClientDataSet* CDSEqualNames = nullptr;
    TQumoClientDataSet* CDSLesgroep = nullptr;
    TQumoDBgrid* FGrids[3] = {};
    TInvoer FInvoer[3];
    QLineEdit* EBestand = nullptr;
    QLineEdit* EKlasPartitie = nullptr;
    QCheckBox* CBConfiguratie = nullptr;
    TScreenData FData{this};
};
