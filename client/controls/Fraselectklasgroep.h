#pragma once
// A grid of the classes or class groups of an institution on the work date.
//
//     auto* fra = new TSelectKLasGroepFrame(this);
//     fra->SetCaptionSelect(QStringLiteral("Over&zicht bestaande %s%s"));
//     fra->ApplySettings();                        // after the preferences
//     fra->CDSSelectKlasGroep->ParamByName("IS_ID")->SetValue(isID);
//     fra->CDSSelectKlasGroep->ParamByName("WerkDatum")->SetValue(werkdatum);
//     fra->CDSSelectKlasGroep->Open();
//
// The caption is formatted with the word (Klas or Klasgroep, after the
// preference ToonKlasGroepen) and its plural ending (sen or en).

#include "uicontrols_export.h"
#include "widgets/Screendata.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class UICONTROLS_EXPORT TSelectKLasGroepFrame : public QWidget
{
public:
    explicit TSelectKLasGroepFrame(QWidget* parent = nullptr);
    ~TSelectKLasGroepFrame() override;

    const QString& CaptionSelect() const { return FCaptionSelect; }
    void SetCaptionSelect(const QString& caption) { FCaptionSelect = caption; }
    void ApplySettings();

    QGroupBox* GBKlasGroep;
    TQumoDBgrid* GSelectKlasGroep;
    TQumoClientDataSet* CDSSelectKlasGroep;
    TDataSource* DSSelectKlasGroep;

private:
    QString FCaptionSelect;
    // The frame's datasets and sources, on its screen's connection.
    TScreenData FData{this};
};
